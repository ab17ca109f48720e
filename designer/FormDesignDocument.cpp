// The form's design document (SET-VALUE > Document): a summary of what the form does at each time
// of its life, then one block per item with every property the designer stored in it, the data
// that flows between items and the notes of where other items use it. The text is shown, appended
// to the form's ".doc" file of the definition book, and its summary kept in the form object's
// description after the document marker.

#include "designer/FormingMatterView.h"

#include "common/OneOf.h"
#include "dialogs/HelpEditDlg.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ListText.h"
#include "common/NameTidy.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextFiles.h"
#include "designer/DesignerGlobals.h"
#include "designer/DesignerText.h"
#include "designer/FormItemRules.h"
#include "model/HtmlBookPages.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <vector>

namespace {

// Everything from this marker on in a Matter description is document text.
const char* const kFormDesignDocumentMarker = "//## Document ##//";
const int kFormDesignDocumentMarkerLength = 18;

// One item of the form as the document describes it.
struct DocumentEntry
{
    long id = -1;
    CString key; // ":" + id + ";"
    CString displayName;
    CFormSubMatterObject* pItem = nullptr;
    CString description;
    CString crossReferences;
    BOOL bButtonLoad = FALSE;
};

// The entries of a ";" list: each ";" closes one, a last one without ";" counts when not empty.
std::vector<CString> ListEntries(const CString& list)
{
    std::vector<CString> entries = SplitList(list);
    if (!entries.empty() && entries.back().IsEmpty())
        entries.pop_back();
    return entries;
}

// The cross references of one run: the item table, the return-value list and the note rules.
class CrossReferences
{
public:
    CrossReferences(std::vector<DocumentEntry>& entries, const CString& returnValues)
        : m_entries(entries)
    {
        for (CString entry : ListEntries(returnValues)) {
            entry.TrimRight();
            m_returnValues.push_back(entry);
        }
    }

    // Whether the list text names the entry: its key in the text with a ";" added.
    static BOOL Names(CString text, const DocumentEntry& entry)
    {
        text.TrimRight();
        return (text + ";").Find(entry.key) >= 0;
    }
    static void Note(DocumentEntry& entry, const CString& text) { entry.crossReferences += text + " )" + kLineEnd; }
    // Every entry the text names gets the note; one entry may be left out.
    void NoteNamed(const CString& text, const CString& note, long excludedId = -2)
    {
        for (DocumentEntry& entry : m_entries)
            if (entry.id != excludedId && Names(text, entry))
                Note(entry, note);
    }
    // The entries of the list paired with the return-value list by position: every item the
    // return value at the same position refers to gets the note.
    void NoteByPosition(const CString& list, const CString& note)
    {
        const size_t count = std::min(ListEntries(list).size(), m_returnValues.size());
        for (size_t k = 0; k < count; ++k) {
            const int colon = m_returnValues[k].Find(':');
            if (colon < 0)
                continue;
            CString idText = m_returnValues[k].Mid(colon + 1);
            idText.Trim();
            for (DocumentEntry& entry : m_entries)
                if (idText == DecimalText(entry.id))
                    Note(entry, note);
        }
    }

private:
    std::vector<DocumentEntry>& m_entries;
    std::vector<CString> m_returnValues;
};

// The name or show name of an object's row; empty when there is none.
CString MatterText(long id, BOOL bShowName)
{
    CString name, showName;
    ReadMatterRow(id, &name, nullptr, &showName, nullptr);
    return bShowName ? showName : name;
}

} // namespace

void CFormingMatterView::OnSetValueDocument()
{
    ::SetCursor(WaitCursor);
    WriteFormDesignDocument();
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::AppendDataFlowLines(CString listA, CString direction, CString listB, CString& description,
                                             CString heading, CString suffix)
{
    if (direction != "<--" && direction != "-->")
        return;
    std::vector<CString> itemsA, itemsB;
    SplitParallelLists(listA, listB, itemsA, itemsB);
    description += heading + kLineEnd;
    for (size_t n = 0; n < itemsA.size() && n < itemsB.size(); ++n) {
        if (itemsB[n].IsEmpty())
            continue;
        if (direction == "<--")
            description += "\t" + itemsA[n] + "  <-- " + itemsB[n] + "        " + suffix + kLineEnd;
        else
            description += "\t" + itemsB[n] + "  --> " + itemsA[n] + "        " + suffix + kLineEnd;
    }
}

void CFormingMatterView::WriteFormDesignDocument()
{
    CFormingMatterDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->m_pFormObject)
        return;
    const long formId = FormId();
    const BOOL bChinese = NativeLanguageMode == 1;

    // 1. The item table and the opening values.
    std::vector<DocumentEntry> entries;
    struct OpeningValue
    {
        long id;
        CString dataType;
        long equalTo;
    };
    std::vector<OpeningValue> openingValues;
    std::vector<long> openingTables;
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        DocumentEntry entry;
        entry.id = pItem->SubMatter_ID;
        entry.key = ":" + DecimalText(entry.id) + ";";
        entry.displayName = pItem->Name;
        entry.pItem = pItem;
        entries.push_back(entry);
        if (pItem->FormingMatter_ID == formId && pItem->Equal_To_Data > -1) {
            openingValues.push_back({pItem->SubMatter_ID, pItem->Data_Type, pItem->Equal_To_Data});
            openingTables.push_back(pItem->Database_TableID);
        }
    }

    // 2. The form's return values, with current names.
    CString returnValues;
    {
        CFormAndTransferSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            returnValues = theModelService.RefreshIdListNames(set.m_Dialog_Return_Variables);
        set.Close();
    }
    CrossReferences references(entries, returnValues);

    // 3. The item descriptions.
    CString beginning, receiving, resetting, preSend, open, run, loadFilters, filterRules;
    for (size_t i = 0; i < entries.size(); ++i) {
        CFormSubMatterObject& item = *entries[i].pItem;
        if (item.FormingMatter_ID == formId) {
            const CString id = DecimalText(item.SubMatter_ID);
            const long equalTo = item.Equal_To_Data, target = item.Run_A_Dialog_Form;
            const CString& kind = item.Item_Type;
            CString d;
            item.ResetData.TrimRight();
            item.Button_Used_By.TrimRight();
            item.Form_Special.TrimRight();
            if (!item.Button_Attribute.IsEmpty() && !BeginsWith(kind, "Button")) {
                d += "[Pre-Set Constants]:" + CString(kLineEnd) + "\t" + item.Button_Attribute + kLineEnd;
                beginning += "   [Pre-Set Constants]:" + CString(kLineEnd) + "\t" + item.Button_Attribute + kLineEnd;
            }
            if (!item.Button_Attribute1.IsEmpty()) {
                d += "[Pre-Set Database Values]:" + CString(kLineEnd) + "\t" + item.Button_Attribute1 + kLineEnd;
                beginning += "   [Pre-Set Database Values]:" + CString(kLineEnd) + "\t" + item.Button_Attribute1 + kLineEnd;
            }
            if (equalTo > -1) {
                const CString from = equalTo == item.SubMatter_ID
                                         ? CString("\tfrom itself existed value on this form.")
                                         : "\tfrom this form's item ( id = " + DecimalText(equalTo) + " )";
                d += "[Search value for opening a database]:" + CString(kLineEnd) + from + kLineEnd;
                beginning += "   [Equal-To-Value for opening a database]:  (" + item.Name + ":" + id + ")" + kLineEnd + from +
                             kLineEnd;
            } else if (std::find(openingTables.begin(), openingTables.end(), item.Database_TableID) ==
                           openingTables.end() &&
                       (BeginsWith(item.Data_Type, "Database Key") || BeginsWith(item.Data_Type, "Database Auto Key"))) {
                d += "[This item is a database table key word, but it and all others did not set 'Equle_To_Data']:  it "
                     "may load all records whan form/dialog is open." +
                     CString(kLineEnd);
                beginning += "   [This item is a database table key word, but did not set 'Equle_To_Data']:  it will "
                             "load all records whan form/dialog is open." +
                             CString(kLineEnd);
            }
            d += "[Item Type]:" + CString(kLineEnd) + "\t'" + kind + "'" + kLineEnd + "[Date Type]:" + kLineEnd + "\t'" +
                 item.Data_Type + "'" + kLineEnd;
            if (kind == "Directory Tree") {
                if (equalTo > -1) {
                    d += "[Send Its Selected Data]:" + CString(kLineEnd) + "\tto an object (id = " + DecimalText(equalTo) + ")" +
                         kLineEnd;
                } else {
                    for (const OpeningValue& value : openingValues) {
                        if (value.equalTo != item.SubMatter_ID || value.dataType != "Directory Tree")
                            continue;
                        const CString from = "\tfrom an 'Directory Tree' (id = " + DecimalText(value.id) + ")";
                        d += "[Receive a Data]:" + CString(kLineEnd) + from + kLineEnd;
                        receiving += "  *[Receive a Data]:  (" + item.Name + ":" + id + ")" + kLineEnd + from + kLineEnd;
                        break;
                    }
                }
            }
            if (!item.ResetData.IsEmpty()) {
                CString value = item.ResetData;
                value.Trim();
                std::vector<CString> parts;
                int at = value.Find("&&");
                parts.push_back(at < 0 ? value : value.Left(at));
                while (at >= 0 && !parts.back().IsEmpty() && parts.size() < 100) {
                    CString rest = value.Mid(at + 2);
                    rest.TrimLeft();
                    const int next = rest.Find("&&");
                    parts.push_back("&&" + (next < 0 ? rest : rest.Left(next)));
                    value = rest;
                    at = next;
                }
                d += "\t[Reset value]:" + CString(kLineEnd);
                resetting += "\t[Reset value]:  (" + item.FormShow_Name + ":" + id + ") ";
                for (CString part : parts) {
                    if (part.IsEmpty())
                        break;
                    part.TrimRight();
                    d += "=  " + part + kLineEnd;
                    resetting += "=  " + part + kLineEnd;
                    references.NoteNamed(part, "  In a reset value:  for item ( id = " + id);
                }
            }
            if (!BeginsWith(kind, "Button") && !BeginsWith(kind, "Form") && !BeginsWith(kind, "Dialog") &&
                !BeginsWith(kind, "Web Page") && !BeginsWith(kind, "Label") && !BeginsWith(kind, "GroupBox")) {
                if (!item.Allow_Empty_Value)
                    d += "[Allow empty value]:" + CString(kLineEnd) + "\t'No'" + kLineEnd;
                if (!item.Allow_Change_Value)
                    d += "[Allow typing data]:" + CString(kLineEnd) + "\t'No'" + kLineEnd;
            }
            if (item.Condition_Of_Hiding != "FALSE")
                d += "[Hiding]:" + CString(kLineEnd) + "\t" + item.Condition_Of_Hiding + kLineEnd;
            if (item.Condition_Of_Unable != "FALSE")
                d += "[Unenable]:" + CString(kLineEnd) + "\t" + item.Condition_Of_Unable + kLineEnd;
            if (equalTo > -1 && !item.Filter_Rule.IsEmpty()) {
                const int bracket = item.Filter_Rule.Find(']');
                if (bracket >= 0 && item.Filter_Rule.Left(bracket).Find(':') < 0)
                    item.Filter_Rule = item.Filter_Rule.Left(bracket) + ":" + id + item.Filter_Rule.Mid(bracket);
            }
            if (target == -1 && kind == "Button Login") {
                AfxMessageBox("Note： this login button can not work without its associated database !", MB_OK);
            } else if (target > -1 && kind == "Button Login") {
                d += "[User Password Message Is In The following Database Table]:" + CString(kLineEnd) + "\t" +
                     MatterText(target, FALSE) + ":" + DecimalText(target) + kLineEnd +
                     "\t[Its a record has the same data as the followings] " + kLineEnd + "\t    " +
                     theModelService.GetTextWithNames(item.Same_Database_Data, 0) + kLineEnd;
            } else if (target > -1 && (kind == "Button Select" || kind == "Button Select Deleting")) {
                d += "[Select Rule]: ( of Database table '" + MatterText(target, TRUE) + ":" + DecimalText(target) + "' )" +
                     kLineEnd + "\t" + theModelService.GetTextWithNames(item.Filter_Rule, 0) + kLineEnd;
            } else if (!item.Filter_Rule.IsEmpty()) {
                const CString rule = theModelService.GetTextWithNames(item.Filter_Rule, 0);
                d += "[Filter Rule]:" + CString(kLineEnd) + "\t" + rule + kLineEnd;
                filterRules += "\t" + rule + kLineEnd;
            }
            if (equalTo > -1 && !item.Filter_Rule.IsEmpty())
                loadFilters += "\t" + item.FormShow_Name + " (id= " + id + ") has been used for Button Load filter." + kLineEnd;
            if (!item.Button_Used_By.IsEmpty())
                d += "[Use by]:" + CString(kLineEnd) + "\t" + theModelService.ExpandActorIds(2, item.Button_Used_By) + kLineEnd;

            CString data;
            if (!item.Same_Database_Data.IsEmpty())
                data += "\t( send data 'm_Same_Database_Data' ) " + item.Same_Database_Data + kLineEnd;
            if (!item.Form_Special.IsEmpty())
                data += "\t( receive data 'm_Form_Special' ) " + item.Form_Special + kLineEnd;
            const BOOL bSends = !item.Same_Database_Data.IsEmpty() || !item.Form_Special.IsEmpty();
            if (BeginsWith(kind, "Button Select")) {
                if (!item.Filter_Rule.IsEmpty()) {
                    const CString text = CString(kLineEnd) + "[Button Select Rule]:" + "( id = " + id + " )" + kLineEnd + "\t" +
                                         item.Filter_Rule + kLineEnd + kLineEnd;
                    d += text;
                    open += text;
                }
            } else if (target > -1 && IsOneOf(kind, {"Button Add", "Button Change", "Button Run"})) {
                if (target != item.FormingMatter_ID) {
                    d += "[This button to open]:" + CString(kLineEnd) + "\ta form/dialog with ( id = " + DecimalText(target) +
                         " )" + kLineEnd + data;
                    open += "  *The button ( id = " + id + ") to open:" + "\ta form (its id = " + DecimalText(target) + " )" +
                            kLineEnd + data;
                }
            } else if (target > -1 && bSends &&
                       (BeginsWith(kind, "Button Transfer") || BeginsWith(kind, "Button Save") ||
                        IsOneOf(kind, {"Button Output", "Button Store", "Button Store_Transfer", "Button Move",
                                       "Button Replace", "Button OK", "Button Login", "Button Load", "Button Open",
                                       "Button Display All", "Button Create", "Button Delete", "Button Delete Record",
                                       "Button Clean Database", "Button Send", "Button Open Message",
                                       "Button Make Message", "Button Submit", "Button Search", "Button Send Mail"}))) {
                d += "\t[This button pre-send data or finally receive data]:" + data;
                preSend += "  button ( ID = " + id + " )" + data;
            }
            if (target > -1) {
                const CString table = DecimalText(target) + " )" + kLineEnd;
                if (kind == "Button Select Deleting")
                    d += "[This button to Select Deleting]:" + CString(kLineEnd) + "\trecords of database table ( id = " + table;
                else if (kind == "Button Delete")
                    d += "[This button to delete]:" + CString(kLineEnd) + "\tone line data of database table ( id = " + table;
                else if (kind == "Button Delete Record")
                    d += "[This button to delete]:" + CString(kLineEnd) + "\tone line record of database table ( id = " + table;
            }
            if (BeginsWith(kind, "Button") && !item.Run_Process_Form_Dialog.IsEmpty()) {
                CString shown = item.Run_Process_Form_Dialog, indented = item.Run_Process_Form_Dialog;
                shown.Replace("\n", "\n\t");
                indented.Replace("\n", "\n        ");
                d += "\t[This button to run]:" + CString(kLineEnd) + "\t" + shown + kLineEnd + kLineEnd;
                run += "\tThe button ( id = " + id + ") to run processes:" + kLineEnd + "        " + indented + kLineEnd + kLineEnd;
                references.NoteNamed(item.Run_Process_Form_Dialog, "  In 'Run Process Form Dialog':  for item ( id = " + id);
            }
            // The target text of the returned data's lines.
            const CString targetText =
                target > -1 ? "    (on " + MatterText(target, FALSE) + ":" + DecimalText(target) + ")" : CString();
            if (!item.Form_Special.IsEmpty() && kind == "Picture") {
                d += "[This picture's file]:" + CString(kLineEnd) + "\t'" + item.Form_Special + "'" + kLineEnd;
            } else if (!item.Form_Special.IsEmpty() && kind == "Radio Button") {
                d += "[Group with]:" + CString(kLineEnd) + "\t'" + item.Form_Special + "'" + kLineEnd;
            } else if (BeginsWith(kind, "EditBox") || kind == "Edit Window") {
                if (!item.Form_Special.IsEmpty() && target > -1) {
                    AppendDataFlowLines(returnValues, "<--", item.Form_Special, d, "[Set returned data]:", targetText);
                    const CString note = "  In EditBox 'return data':  for item ( id = " + id;
                    references.NoteNamed(item.Form_Special, note);
                    references.NoteByPosition(item.Form_Special, note);
                }
            } else if (kind == "Directory Tree") {
                AppendDataFlowLines(returnValues, "-->", item.Same_Database_Data, d, "[Send same data]:", "");
                const CString sendNote = "  In Directtory Tree 'send same data':  for item ( id = " + id;
                references.NoteNamed(item.Same_Database_Data, sendNote, item.SubMatter_ID);
                references.NoteByPosition(item.Same_Database_Data, sendNote);
                AppendDataFlowLines("Parent_ID;ID;Name", "<--", item.Form_Special, d,
                                    "[Get tree data from the database table (id ='" + DecimalText(target) + "')]:", "");
                const CString setNote = "  In Directtory Tree 'refering set data':  for item ( id = " + item.Name + ":" + id;
                references.NoteNamed(item.Form_Special, setNote);
                references.NoteByPosition(item.Form_Special, setNote);
            } else if (BeginsWith(kind, "Button Transfer")) {
                CString address, carried;
                {
                    CSubmitTargetsSet set(theModelDatabase.m_pDatabase);
                    set.m_strFilter = "SubMatterID = " + id;
                    set.Open(-1, 0, 0);
                    if (!set.IsEOF()) {
                        address = set.m_Target_Address;
                        carried = set.m_Send_Same_Data_List;
                    }
                    set.Close();
                }
                d += "[Transfer To The following Web Form]:" + CString(kLineEnd) + "\t" + address + kLineEnd;
                if (!carried.IsEmpty())
                    d += "\t[carry to with the same data]" + CString(kLineEnd) + "\t    " +
                         theModelService.RefreshIdListNames(carried) + kLineEnd;
                else
                    d += "\t(no any data being carried to.)";
            } else if (!item.Same_Database_Data.IsEmpty() &&
                       IsOneOf(kind, {"Button Select Changing", "Button Input", "Button Output", "Button Web",
                                      "Button OK", "Button Create", "Button Move", "Button Replace", "Button Open",
                                      "Button Make Message", "Button Open Message"})) {
                references.NoteNamed(item.Same_Database_Data, "\tIn a button's 'send data':  to see item ( id = " + id);
                if (target == item.FormingMatter_ID)
                    references.NoteByPosition(item.Same_Database_Data, "  In button 'send data':  for item ( id = " + id);
                for (DocumentEntry& entry : entries) {
                    if (!CrossReferences::Names(item.Form_Special, entry))
                        continue;
                    if (bChinese)
                        entry.crossReferences += "\t在按键 (它的编号 = " + id + " ) 定义的'返回值'里使用" + kLineEnd;
                    else
                        CrossReferences::Note(entry, "\tIn a button's 'return data':  to see item ( id = " + id);
                }
                references.NoteByPosition(item.Form_Special, "  In button 'return data':  for item ( id = " + id);
            } else if (!item.Form_Special.IsEmpty() &&
                       (BeginsWith(kind, "Button Save") ||
                        IsOneOf(kind, {"Button Login", "Button Delete", "Button Delete Record", "Button OK",
                                       "Button Close", "Button Load", "Button Search", "Button Select",
                                       "Button Select Deleting", "Button Clean Database", "Button Create"}))) {
                references.NoteNamed(item.Form_Special, "\tIn a button's 'finishing data':  to see item ( id = " + id);
            }
            entries[i].description = d;
            entries[i].bButtonLoad = BeginsWith(kind, "Button Load");
        }
        // The conditions of every item, also of one of another form, name the items they test.
        const CString id = DecimalText(item.SubMatter_ID);
        for (DocumentEntry& entry : entries) {
            if (LabelListsShareId(entry.key, item.Condition_Of_Hiding))
                CrossReferences::Note(entry, "  In EditBox 'Condition of Hding':  for item ( id = " + id);
            if (LabelListsShareId(entry.key, item.Condition_Of_Unable))
                CrossReferences::Note(entry, "  In EditBox 'Condition of Unable':  for item ( id = " + id);
        }
    }

    // 4. The filters of the Button Load buttons.
    for (DocumentEntry& entry : entries)
        if (entry.bButtonLoad)
            entry.description += CString(bChinese ? "[筛选规则使用了]:" : "[Filter ]:") + kLineEnd + loadFilters +
                                 (bChinese ? "[筛选/选择 规则]:" : "[Select/Filter Rule ]:") + kLineEnd + filterRules;

    // 5. The whole form, or the selected item when it is shown.
    const CString& selectedHiding = theSelectedItem.Condition_Of_Hiding;
    const BOOL bWholeForm = theSelectedItem.Name.IsEmpty() || theSelectedItem.SubMatter_ID <= 0 ||
                            (selectedHiding != "FALSE" && selectedHiding != "0" && RealFormViewMode != 0);

    // 6. The dialog.
    ResetDialogIdTable();
    CHelpEditDlg dlg(nullptr);
    dlg.m_strTitle = bChinese ? "本窗体设计文件摘要" : "This Form Main Description:";
    dlg.m_bHideCancel = 1;
    dlg.m_strText.Empty();

    // 7. The item objects' descriptions: the earlier document part goes from each row, and the
    // item in memory takes the new one.
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            auto found = std::find_if(entries.begin(), entries.end(),
                                      [&](const DocumentEntry& entry) { return entry.id == set.m_Matter_ID; });
            if (found == entries.end())
                continue;
            DocumentEntry& entry = *found;
            set.Edit();
            entry.displayName = set.m_FormShow_Name;
            if (!entry.crossReferences.IsEmpty())
                entry.description += "[Used By Other Items]:" + CString(kLineEnd) + entry.crossReferences;
            const CString userText = set.m_Description;
            const int marker = userText.Find(kFormDesignDocumentMarker);
            if (marker >= 0)
                set.m_Description = userText.Left(marker);
            set.Update();
            CString kept = userText;
            if (marker >= 0) {
                kept = userText.Left(marker + kFormDesignDocumentMarkerLength) + kLineEnd;
            } else {
                kept.TrimRight();
                kept += CString(kLineEnd) + kLineEnd + kFormDesignDocumentMarker + kLineEnd;
            }
            entry.pItem->Description = kept + entry.description;
            if (!bWholeForm && entry.id == theSelectedItem.SubMatter_ID)
                dlg.m_strText = entry.description;
        }
        set.Close();
    }

    if (bWholeForm) {
        // 8. The summary, also kept in the form object's description.
        CString summary = CString(bChinese ? "              设计完成窗体的主要功能总结 " : "              Summary Of Major Functions ") +
                          kLineEnd + CString('*', 55) + kLineEnd + kLineEnd +
                          (bChinese ? "【 窗体各时刻操作情况介绍 】\r\n" : "[[form function introduction begin]]");
        summary += CString(bChinese ? "\r\n【 在窗体打开时刻以及其后, 由指定值下载记录 】" : "\r\n [ At Beginning Time, do ]") + kLineEnd +
                   beginning;
        summary += CString(bChinese ? "\r\n【 在窗体打开后到关闭前之间, 自动置值 】" : "\r\n [ At Middle Time, do ]") + kLineEnd +
                   receiving + resetting;
        if (!preSend.IsEmpty())
            summary += CString(bChinese ? "\r\n【 按钮操作之前先能预送数据，回收最终结果数据 】"
                                        : "\r\n [ At Middle Time, Button May pre-Send Data And Receive Final Data ]") +
                       kLineEnd + preSend + kLineEnd;
        if (!open.IsEmpty())
            summary += CString(bChinese ? "\r\n【 按钮能去访问其它窗体 】" : "\r\n [ At Middle Time, Button May Open Other Dialog ]") +
                       kLineEnd + open + kLineEnd;
        if (!run.IsEmpty())
            summary += CString(bChinese ? "\r\n【 按钮结束时跳去执行进程 】 " : "\r\n [ At Middle Time, Button Finishing To Run Processes ] ") +
                       kLineEnd + "       " + run;
        summary += "\r\n\r\n";
        dlg.m_strText = summary;
        {
            CMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Matter_ID = " + DecimalText(formId);
            set.Open(-1, 0, 0);
            if (!set.IsEOF()) {
                CString text = set.m_Description;
                const int marker = text.Find(kFormDesignDocumentMarker);
                if (marker >= 0)
                    text = text.Left(marker + kFormDesignDocumentMarkerLength) + "\r\n\r\n";
                else
                    text += CString(kFormDesignDocumentMarker) + " \r\n\r\n";
                set.Edit();
                set.m_Description = text + summary;
                set.Update();
            }
            set.Close();
        }
        // 9. One block per item.
        for (const DocumentEntry& entry : entries)
            dlg.m_strText += CString('=', 55) + kLineEnd + CString('-', 32) + "  " + entry.displayName + ":" +
                             DecimalText(entry.id) + "  " + CString('-', 32) + " " + kLineEnd + entry.description;
    }

    // 10. The definition book keeps every whole-form run (only without a selection).
    if (theSelectedItem.SubMatter_ID < 0) {
        CString folder = BookProjectFolder();
        if (!AfxFileExists(folder))
            AfxCreateDirectory(folder);
        folder += "\\Form_Dialog_Definition_Book";
        if (!AfxFileExists(folder))
            AfxCreateDirectory(folder);
        const CString path =
            folder + "\\" + FileSafeName(pDoc->m_pFormObject->m_strName) + "_" + DecimalText(formId) + ".doc";
        if (FILE* file = AfxFopen(path, "a+b")) {
            WriteTextToFile(dlg.m_strText, file);
            fclose(file);
        }
    }

    // 11. Shown read-only.
    dlg.m_bReadOnly = 1;
    dlg.DoModal();
}
