// The survey of the web project outline: every model table it needs is read once, whole, in
// table order; the survey keeps ids and texts and writes nothing back.

#include "generator/web/WebOutlineSurvey.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/DataTypeKinds.h"

#include <algorithm>

namespace {

// Reads every row of a record set, in table order, with the filter given.
template <class TSet, class Fn>
void ForEachRow(const CString& filter, Fn&& fn)
{
    TSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = filter;
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext())
        fn(rows);
    rows.Close();
}

// The next element of a ';' list (the whole rest when no ';' is left); the list loses it.
CString WebOutlineSurveyTakeElement(CString& list)
{
    const int semicolon = list.Find(';');
    CString element;
    if (semicolon < 0) {
        element = list;
        list.Empty();
    } else {
        element = list.Left(semicolon);
        list = list.Mid(semicolon + 1);
    }
    return element;
}

} // namespace

CString BuildWebOutlineMapping(CString sendList, CString targetList)
{
    sendList.TrimRight();
    targetList.TrimRight();
    CString mapping;
    while (!sendList.IsEmpty()) {
        CString source = WebOutlineSurveyTakeElement(sendList);
        source.Trim();
        if (source.IsEmpty()) {
            WebOutlineSurveyTakeElement(targetList);
            continue;
        }
        const int colon = source.Find(':');
        source = colon < 0 ? CString() : source.Left(colon);
        CString target = WebOutlineSurveyTakeElement(targetList);
        target.Trim();
        const int open = target.Find('(');
        const CString targetName = open < 0 ? target : target.Left(open);
        const CString entry = source.IsEmpty() || source == targetName ? target : source + "|" + target;
        mapping += mapping.IsEmpty() ? entry : ";" + entry;
    }
    return mapping;
}

const CWebOutlinePage* CWebOutlineSurvey::FindPage(long pageId) const
{
    for (const CWebOutlinePage& page : m_pages)
        if (page.pageId == pageId)
            return &page;
    return nullptr;
}

void CWebOutlineSurvey::Collect()
{
    // 1. Submit objects, tables and pages.
    ForEachRow<CMatterSet>("", [&](CMatterSet& row) {
        const CString& type = row.m_Data_Type;
        if (type == "submit" || type == "Submit" || type == "SUBMIT")
            m_submitObjects.push_back({row.m_Matter_ID, row.m_Name});
        if (type.Left(14) == "Database Table") {
            CWebOutlineTable table;
            table.tableId = row.m_Matter_ID;
            m_tables.push_back(table);
        }
        if (type == "Web Page") {
            CWebOutlinePage page;
            page.pageId = row.m_Matter_ID;
            page.showName = row.m_FormShow_Name;
            m_pages.push_back(page);
        }
    });

    // 2. The items of every form.
    ForEachRow<CFormSubMatterSet>("", [&](CFormSubMatterSet& row) {
        auto form = std::find_if(m_forms.begin(), m_forms.end(),
                                 [&](const Form& f) { return f.formId == row.m_FormingMatter_ID; });
        if (form == m_forms.end()) {
            m_forms.push_back({row.m_FormingMatter_ID, {}});
            form = m_forms.end() - 1;
        }
        CWebOutlineItem item;
        item.itemId = row.m_SubMatter_ID;
        item.formId = row.m_FormingMatter_ID;
        item.web = row.m_Web_SubMatter_ID > -1;
        for (const SubmitObject& submit : m_submitObjects)
            if (submit.id == item.itemId) {
                item.submit = TRUE;
                item.submitName = submit.name;
                break;
            }
        item.resetText = row.m_ResetData;
        item.allowEmpty = row.m_Allow_Empty_Value;
        form->items.push_back(item);
    });

    // 3. Table columns and page children.
    ForEachRow<CMatterSubMatterSet>("", [&](CMatterSubMatterSet& row) {
        for (CWebOutlineTable& table : m_tables)
            if (table.tableId == row.m_Matter_ID) {
                table.columns.push_back({row.m_SubMatter_ID, FALSE});
                break;
            }
        for (CWebOutlinePage& page : m_pages)
            if (page.pageId == row.m_Matter_ID)
                page.children.push_back(row.m_SubMatter_ID);
    });

    // 4. Key flags: in the first table that holds the column.
    ForEachRow<CMatterSet>("", [&](CMatterSet& row) {
        if (!IsKeyOrAutoDataType(row.m_Data_Type))
            return;
        for (CWebOutlineTable& table : m_tables)
            for (CWebOutlineTable::Column& column : table.columns)
                if (column.id == row.m_Matter_ID) {
                    column.key = TRUE;
                    return;
                }
    });

    // 5. The items and buttons of the forms on each page.
    ForEachRow<CMatterSubMatterSet>("", [&](CMatterSubMatterSet& row) {
        for (CWebOutlinePage& page : m_pages) {
            if (page.pageId != row.m_Matter_ID)
                continue;
            for (const Form& form : m_forms) {
                if (form.formId != row.m_SubMatter_ID)
                    continue;
                for (CWebOutlineItem item : form.items) {
                    item.formId = form.formId;
                    page.items.push_back(item);
                    if (item.submit)
                        page.buttons.push_back({item.itemId, item.submitName, form.formId, -1});
                }
            }
        }
    });

    // 6.-7. Submit processes and their objects.
    ForEachRow<CProcessSet>("Process_Category = 'submit' OR Process_Category = 'Submit'", [&](CProcessSet& row) {
        const int underscore = row.m_Name.ReverseFind('_');
        m_submitProcesses.push_back(
            {row.m_Process_ID, underscore < 0 ? row.m_Name : row.m_Name.Mid(underscore + 1), -1});
    });
    ForEachRow<CProcessMatterSet>("", [&](CProcessMatterSet& row) {
        for (SubmitProcess& process : m_submitProcesses)
            if (process.processId == row.m_Process_ID) {
                process.objectId = row.m_Matter_ID;
                break;
            }
    });

    // 8. The process of each button: same form object and the name's tail.
    for (CWebOutlinePage& page : m_pages)
        for (CWebOutlineButton& button : page.buttons)
            for (const SubmitProcess& process : m_submitProcesses)
                if (button.formId == process.objectId && button.name == process.nameTail)
                    button.submitProcess = process.processId;

    // 9. Main pages: the page with most of a table's columns, a key column among them.
    for (CWebOutlinePage& page : m_pages)
        page.owner = -1;
    for (CWebOutlineTable& table : m_tables) {
        int best = 0;
        CWebOutlinePage* chosen = nullptr;
        for (CWebOutlinePage& page : m_pages) {
            int count = 0;
            BOOL key = FALSE;
            for (const CWebOutlineItem& item : page.items)
                for (const CWebOutlineTable::Column& column : table.columns)
                    if (column.id == item.itemId) {
                        ++count;
                        key = key || column.key;
                    }
            if (key && count > best) {
                best = count;
                chosen = &page;
            }
        }
        if (chosen) {
            table.mainPage = chosen->pageId;
            table.mainPageName = chosen->showName;
            chosen->owner = 0;
        }
    }

    // 10. Key texts.
    ForEachRow<CMatterSet>("", [&](CMatterSet& row) {
        if (!IsKeyOrAutoDataType(row.m_Data_Type))
            return;
        for (CWebOutlineTable& table : m_tables) {
            if (table.mainPage == -1)
                continue;
            BOOL holds = FALSE;
            for (const CWebOutlineTable::Column& column : table.columns)
                holds = holds || column.id == row.m_Matter_ID;
            if (!holds)
                continue;
            table.keyText = "(" + row.m_Name + ")";
            const CWebOutlinePage* page = FindPage(table.mainPage);
            if (row.m_Data_Type.Left(12) == "Database Aut" && page)
                for (const CWebOutlineItem& item : page->items)
                    if (item.itemId == row.m_Matter_ID) {
                        if (!item.web)
                            table.keyText = "()";
                        break;
                    }
        }
    });

    // 11. Further pages.
    for (size_t t = 0; t < m_tables.size(); ++t) {
        CWebOutlineTable& table = m_tables[t];
        for (CWebOutlinePage& page : m_pages) {
            int count = 0;
            BOOL key = FALSE;
            for (const CWebOutlineItem& item : page.items) {
                if (!item.web)
                    continue;
                for (const CWebOutlineTable::Column& column : table.columns)
                    if (column.id == item.itemId) {
                        ++count;
                        key = key || column.key;
                    }
            }
            if (count == 0)
                continue;
            if (page.owner == -1) {
                table.furtherPages.push_back({page.pageId, page.showName});
                page.owner = (int)t;
            } else if (page.owner > 0 && key) {
                for (CWebOutlineTable::Slot& slot : m_tables[page.owner].furtherPages)
                    if (slot.pageId == page.pageId) {
                        slot.pageId = -1;
                        slot.showName.Empty();
                    }
                table.furtherPages.push_back({page.pageId, page.showName});
                page.owner = (int)t;
            }
        }
    }

    // 12. Free pages.
    for (const CWebOutlinePage& page : m_pages) {
        BOOL listed = FALSE;
        for (const CWebOutlineTable& table : m_tables) {
            listed = listed || table.mainPage == page.pageId;
            for (const CWebOutlineTable::Slot& slot : table.furtherPages)
                listed = listed || slot.pageId == page.pageId;
        }
        if (!listed)
            m_freePages.push_back({page.pageId, page.showName});
    }

    // 13. Transfers of web forms, on every page that holds the form.
    ForEachRow<CSubmitTargetsSet>("", [&](CSubmitTargetsSet& row) {
        if (row.m_FormType != "Web Form")
            return;
        BOOL known = FALSE;
        for (const Form& form : m_forms)
            known = known || form.formId == row.m_FormingMatterID;
        if (!known)
            return;
        CString file = row.m_Target_Address;
        int cut = file.ReverseFind('/');
        if (cut < 0)
            cut = file.ReverseFind('\\');
        if (cut >= 0)
            file = file.Mid(cut + 1);
        for (CWebOutlinePage& page : m_pages)
            for (long child : page.children)
                if (child == row.m_FormingMatterID) {
                    CWebOutlineTarget target;
                    target.submittingItem = row.m_SubMatterID;
                    target.targetFile = file;
                    target.mapping = BuildWebOutlineMapping(row.m_Send_Same_Data_List, row.m_Target_Data_List);
                    page.targets.push_back(target);
                }
    });

    // The first entry (pages in order, entries in order) that a test picks.
    auto firstTarget = [&](auto&& test) -> CWebOutlineTarget* {
        for (CWebOutlinePage& page : m_pages)
            for (CWebOutlineTarget& target : page.targets)
                if (test(target))
                    return &target;
        return nullptr;
    };
    // 14.-16. Command processes, their parents and the titles.
    ForEachRow<CProcessSet>("", [&](CProcessSet& row) {
        const int marks = row.m_Name.Find("::");
        if (marks < 0 || !IsIntegerText(row.m_Name.Left(marks)))
            return;
        const long item = TextToLong(row.m_Name.Left(marks));
        if (CWebOutlineTarget* target = firstTarget([&](const CWebOutlineTarget& t) { return t.submittingItem == item; }))
            target->commandProcess = row.m_Process_ID;
    });
    ForEachRow<CProcessSubProcessSet>("", [&](CProcessSubProcessSet& row) {
        if (CWebOutlineTarget* target =
                firstTarget([&](const CWebOutlineTarget& t) { return t.commandProcess == row.m_Sub_ID; }))
            target->parentProcess = row.m_Process_ID;
    });
    ForEachRow<CProcessSet>("", [&](CProcessSet& row) {
        const int at = row.m_Name.Find("Process_");
        if (at < 0)
            return;
        if (CWebOutlineTarget* target =
                firstTarget([&](const CWebOutlineTarget& t) { return t.parentProcess == row.m_Process_ID; }))
            target->title = row.m_Name.Mid(at + 8);
    });
}
