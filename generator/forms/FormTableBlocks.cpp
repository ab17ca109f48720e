// The blocks through which a form's class loads, checks, filters, deletes and pages the records
// of its tables, the classes of the objects that contain its items, and its waiting items.

#include "generator/CodeGenerator.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "common/OneOf.h"
#include "model/GenMatterRecord.h"
#include "generator/forms/FormTexts.h"
#include "generator/ObjectRecords.h"

#include <algorithm>

// Object records: number 1 the id, 4 the outermost owner; text 1 the programming name, 4 the
// class, 5 the object name, 7 the data type. Member links: number 1 the container, 2 the member,
// 5 the member kind (256 a folder), 7 the container is a table, 9 the key kind; text 2 the
// member's name, 10 its class, 11 the container's data type, 12 the table's key condition.
// Table records: number 1 the id; text 3 the key filter, 5 the key variable, 6 the key name.
// Form items: number 1 the form, 2 the item, 4 Equal-To, 6 the container, 12 the page; text 1
// the kind, 2 the filter, 10 the programming name.

long CCodeGenerator::BuildFormTableBlocks(long formId, CString, long tableCount, long* tableIds, long* tableFlags,
                                          CString* tableNames, CString* keyControlBlock, CString* autoKeyBlock,
                                          CString* filterBlock, CString* deleteBlock, CString* extensionPageBlock,
                                          CString* includeText, CString* headerIncludeBlock, CString* classNamesBlock,
                                          CString* waitingMessageBlock)
{
    std::vector<CGenMatterRecord*> items;
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList))
        if (FormItemFormOf(*item) == formId)
            items.push_back(item);
    CRecordView links = RecordsOf(m_pMemberList);

    // 1. The objects that contain the form's items.
    std::vector<long> handled;
    for (CGenMatterRecord* item : items) {
        const CString& kind = FormItemKindOf(*item);
        if (kind.Left(6) == "Button" || kind.Left(5) == "Label" || kind == "Picture" || kind == "GroupBox")
            continue;
        const long owner = FormItemContainerOf(*item);
        if (owner <= -1 || Contains(handled, owner))
            continue;
        handled.push_back(owner);
        CGenMatterRecord* container = FindObjectRecord(owner);
        if (!container)
            continue;
        *classNamesBlock += ObjectClassNameOf(*container) + ";" + ObjectInstanceNameOf(*container) + ";\r\n";
        if (CGenMatterRecord* outer = FindObjectRecord(ObjectRootIdOf(*container)))
            AddIncludeLine(*headerIncludeBlock, "#include \"" + ObjectNameOf(*outer) + ".h\"");
        for (CGenMatterRecord* link : MemberLinksOfOwner(ObjectIdOf(*container))) {
            const CString& containerKind = MemberLinkContainerTypeOf(*link);
            if ((MemberLinkFlagsOf(*link) & 0x100) &&
                (containerKind.Left(4) == "Form" || containerKind.Left(6) == "Dialog" || containerKind == "Web Form"))
                *classNamesBlock += MemberLinkMemberClassNameOf(*link) + ";\r\n" + MemberLinkMemberNameOf(*link) + ";\r\n";
        }
    }

    // 2. The tables that fill the form's lists, combo boxes and grids.
    std::vector<long> listTables;
    for (const CFormItemRow& row : FormItemRows(formId)) {
        const CString& kind = row.itemType;
        if (row.tableId >= 1 &&
            (kind.Left(8) == "ComboBox" || kind.Left(7) == "ListBox" || kind.Left(10) == "Grid Table") &&
            !Contains(listTables, row.tableId))
            listTables.push_back(row.tableId);
    }

    // 3. The key members of those tables.
    for (CGenMatterRecord* link : listTables.empty() ? CRecordView() : links) {
        if (MemberLinkContainerIsTable(*link) != 1 || !Contains(listTables, MemberLinkContainerIdOf(*link)))
            continue;
        const CString& condition = MemberLinkKeyConditionOf(*link);
        CString tail = condition;
        int at = condition.Find("&&");
        if (at >= 0)
            tail = condition.Mid(at + 2);
        tail.TrimLeft();
        *keyControlBlock += IntToText((int)MemberLinkContainerIdOf(*link)) + "; " + IntToText((int)MemberLinkMemberIdOf(*link)) + "; " +
                            MemberLinkMemberNameOf(*link) + "; " + condition + "; " + tail + "; " +
                            ((MemberLinkKeyFlagsOf(*link) & 0x67) ? "1;\r\n" : "0;\r\n");
    }

    // 4. The form's tables.
    CRecordView tables = RecordsOf(m_pTableList);
    for (long k = 0; k < tableCount; ++k) {
        CGenMatterRecord* table = nullptr;
        for (CGenMatterRecord* object : ObjectRecordsOfId(tableIds[k]))
            if (ObjectDataTypeOf(*object).Left(14) == "Database Table") {
                table = object;
                break;
            }
        if (!table)
            continue;
        const CString idText = IntToText((int)ObjectIdOf(*table));
        const CString set = "C" + ObjectNameOf(*table) + "Set";
        AddIncludeLine(*includeText, "#include \"" + ObjectNameOf(*table) + "Set.h\"");
        *deleteBlock += set + ";\r\n";
        *filterBlock += idText + ";  " + set + ";  " + IntToText((int)tableFlags[k]) + "; ";
        BOOL paged = FALSE;
        for (CGenMatterRecord* item : items)
            if (FormItemContainerOf(*item) == tableIds[k] && FormItemPageOf(*item) == 1) {
                paged = TRUE;
                break;
            }
        *extensionPageBlock += idText + ";" + set + ";" + (paged ? "1;\r\n" : "0;\r\n");
        *filterBlock += tableNames[k] + "; ";
        CString itemFilter;
        for (CGenMatterRecord* item : items)
            if (FormItemContainerOf(*item) == tableIds[k] && !FormItemRuleOf(*item).IsEmpty() && FormItemKindOf(*item).Left(6) != "Button") {
                itemFilter = FormItemRuleOf(*item);
                break;
            }
        *filterBlock += itemFilter + "; ";
        CGenMatterRecord* keys = nullptr;
        for (CGenMatterRecord* candidate : tables)
            if (TableIdOf(*candidate) == ObjectIdOf(*table)) {
                keys = candidate;
                break;
            }
        if (keys) {
            *filterBlock += TableKeyFilterOf(*keys) + "; " + TableKeyVariableOf(*keys) + ";\r\n";
            *autoKeyBlock += TableKeyVariableOf(*keys) + "; " + TableKeyNameOf(*keys) + ";";
        } else {
            // A table without its key record would leave the row open for the next one to run
            // into: it is closed with empty fields, and the log names the table.
            *filterBlock += "; ;\r\n";
            theApp.WriteLog("The database table (id = " + idText + " ) of the form (id = " +
                            IntToText((int)formId) + " ) has no key filter; its filter row is written without one.");
        }
    }

    // 5. The items that wait for a message value (Equal-To themselves).
    for (CGenMatterRecord* item : items) {
        if (FormItemEqualToOf(*item) != FormItemIdOf(*item))
            continue;
        CString ownerName, className;
        int matches = 0;
        for (CGenMatterRecord* object : RecordsOf(m_pObjectList)) {
            if (ObjectIdOf(*object) == FormItemContainerOf(*item)) {
                ownerName = ObjectNameOf(*object);
                ++matches;
            }
            if (ObjectIdOf(*object) == FormItemIdOf(*item)) {
                className = ObjectClassNameOf(*object);
                ++matches;
            }
            if (matches >= 2)
                break;
        }
        *waitingMessageBlock += ownerName + "__" + IntToText((int)FormItemContainerOf(*item)) + "; " + FormItemNameOf(*item) + "; " +
                                className + ";\r\n";
    }
    return 1;
}
