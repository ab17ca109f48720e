// The item definition of a captured page: Show Setting (23157) and command 23122 open the form
// item definition dialog on the item clicked last, filled from the page document's item, with the
// choice lists of the form (other items, table groups, forms, constants). On OK the edited
// settings go back into the document's item; the form's top table may then have its key items
// made self-referenced. Command 23122 first groups the form's data items by their tables; on a
// page without items it defines the web form itself.

#include "browser/IEHtmlView.h"

#include "dialogs/FormItemDefinitionDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/OneOf.h"
#include "common/DataTypeKinds.h"
#include "designer/DesignerGlobals.h"
#include "formrules/FormSubMatterObject.h"
#include "dialogs/ItemDefinitionRecord.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <vector>

namespace {

const int kShowSettingItemDialogEntry = 7;

struct DataItem
{
    long id;
    CString name, showName;
    long top;
};

struct FormRow
{
    long id;
    CString type, filterRule;
};

std::vector<DataItem> DataItemsOf(CObList& items)
{
    std::vector<DataItem> out;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        auto* p = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        if (IsDataItemKind(p->Item_Type))
            out.push_back({p->SubMatter_ID, p->Name, p->FormShow_Name, p->Y1});
    }
    return out;
}

std::vector<FormRow> FormRowsOf(long formId)
{
    std::vector<FormRow> rows;
    ForEachModelRow<CFormSubMatterSet>("FormingMatter_ID = " + DecimalText(formId), [&](CFormSubMatterSet& set) {
        rows.push_back({set.m_SubMatter_ID, set.m_Item_Type, set.m_Filter_Rule});
        return true;
    });
    return rows;
}

CModelItem* ShowSettingAddChoice(CObList* pList, long id, const CString& name, const CString& native, long parent = -1,
                      long flag = 0)
{
    auto* p = new CModelItem();
    p->m_nID = id;
    p->m_strName = name;
    p->m_strSecondText = native;
    p->m_nParentID = parent;
    p->m_nFlag = flag;
    pList->AddTail(p);
    return p;
}

CString ShowSettingAfterColon(const CString& text, BOOL bLast)
{
    const int at = bLast ? text.ReverseFind(':') : text.Find(':');
    return at < 0 ? CString() : text.Mid(at + 1);
}

// A stored id from a "name:id" text: -1 for no number (never the number question).
long IdOrNone(CString text)
{
    text.Trim();
    return !text.IsEmpty() && IsIntegerText(text) ? TextToLong(text) : -1;
}

CFormSubMatterObject* FindBySubMatter(CObList& items, long id)
{
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        auto* p = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        if (p->SubMatter_ID == id)
            return p;
    }
    return nullptr;
}

}  // namespace

void CIEHtmlView::OnShowSetting()
{
    const CFormSubMatterObject& clicked = theSelectedItem;
    if (clicked.Name.IsEmpty() || clicked.Web_SubMatter_ID < 0) {
        AfxMessageBox("Caution! you need click a selected node first.", MB_OK);
        return;
    }
    CIEHtmlDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    CFormSubMatterObject* pItem = nullptr;
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos && !pItem;) {
        auto* p = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (p->Web_SubMatter_ID == clicked.Web_SubMatter_ID)
            pItem = p;
    }
    if (!pItem) {
        AfxMessageBox("Caution! you need check the selected node definition.", MB_OK);
        return;
    }
    RunItemDefinition(pItem, FALSE, -1);
}

void CIEHtmlView::OnDefineClickedItem()
{
    const CFormSubMatterObject& clicked = theSelectedItem;
    if (clicked.SubMatter_ID <= 0) {
        AfxMessageBox(CString("The box in form you have choosen has not set its object name in 'Object Directory'\n") +
                          "Please 'Double Click' the box to set its object first if it can be done.",
                      MB_OK);
        return;
    }
    CIEHtmlDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    BeginWaitCursor();
    CFormSubMatterObject* pItem = FindBySubMatter(pDoc->m_listItems, clicked.SubMatter_ID);
    if (pItem) {
        const CString& type = pItem->Item_Type;
        const CString id = DecimalText(pItem->SubMatter_ID);
        if (IsOneOf(type, {"Button Add", "Button Change", "Button Web", "Button Move", "Button Replace", "Button Run",
                         "Button Open", "Button Make Message", "Button Open Message"}) &&
            pItem->Run_A_Dialog_Form < 0 && pItem->Run_Process_Form_Dialog.IsEmpty())
            AfxMessageBox("Caution! your button ( its id = " + id + " ) " + "does nothing (not link to a dialog).", MB_OK);
        else if (type == "Button Select Deleting" && pItem->Run_A_Dialog_Form < 0)
            AfxMessageBox(NativeLanguageMode == 1
                              ? "注意! 你的 按钮‘删除’ ( its id = " + id + " ) " + "还没有链接一个数据库."
                              : "Caution! your button ' Delete ' ( its id = " + id + " ) " + "did not link to a table.",
                          MB_OK);
    }
    FillCaches(TRUE);
    const std::vector<DataItem> dataItems = DataItemsOf(pDoc->m_listItems);

    // The data items by owning table; those of no cached table are free.
    m_nGroupCount = 0;
    m_groupTableIds.clear();
    m_groupTableNames.clear();
    m_groupTableShowNames.clear();
    m_groupItemCounts.clear();
    m_groupItemIds.clear();
    m_groupItemNames.clear();
    m_groupItemShowNames.clear();
    m_groupItemTops.clear();
    m_nFreeItemCount = 0;
    m_freeItemIds.clear();
    long owner = -1;
    ForEachModelRow<CMatterSubMatterSet>("", [&](CMatterSubMatterSet& set) {
        if (pItem && set.m_SubMatter_ID == pItem->SubMatter_ID)
            owner = set.m_Matter_ID;
        const auto data = std::find_if(dataItems.begin(), dataItems.end(),
                                       [&](const DataItem& d) { return d.id == set.m_SubMatter_ID; });
        if (data == dataItems.end())
            return true;
        const auto table = std::find(m_tableIds.begin(), m_tableIds.end(), set.m_Matter_ID);
        if (table == m_tableIds.end()) {
            m_freeItemIds.push_back(set.m_SubMatter_ID);
            ++m_nFreeItemCount;
            return true;
        }
        auto group = std::find(m_groupTableIds.begin(), m_groupTableIds.end(), set.m_Matter_ID);
        size_t g = (size_t)(group - m_groupTableIds.begin());
        if (group == m_groupTableIds.end()) {
            const size_t t = (size_t)(table - m_tableIds.begin());
            m_groupTableIds.push_back(set.m_Matter_ID);
            m_groupTableNames.push_back(m_tableNames[t]);
            m_groupTableShowNames.push_back(m_tableShowNames[t]);
            m_groupItemCounts.push_back(0);
            m_groupItemIds.emplace_back();
            m_groupItemNames.emplace_back();
            m_groupItemShowNames.emplace_back();
            m_groupItemTops.emplace_back();
            g = m_groupTableIds.size() - 1;
            ++m_nGroupCount;
        }
        m_groupItemIds[g].push_back(data->id);
        m_groupItemNames[g].push_back(data->name);
        m_groupItemShowNames[g].push_back(data->showName);
        m_groupItemTops[g].push_back(data->top);
        ++m_groupItemCounts[g];
        return true;
    });
    EndWaitCursor();
    if (pDoc->m_listItems.IsEmpty()) {
        RunFormDefinition();
        return;
    }
    if (!pItem) {
        // Items, but none of the clicked one: nothing to define.
        AfxMessageBox("Caution! you need check the selected node definition.", MB_OK);
        return;
    }
    RunItemDefinition(pItem, TRUE, owner);
}

void CIEHtmlView::RunItemDefinition(CFormSubMatterObject* pItem, BOOL bGrouping, long nGroupOwner)
{
    CIEHtmlDoc* pDoc = GetDocument();
    CMatterObject* pForm = pDoc->m_pPageObject;
    CFormSubMatterObject& i = *pItem;
    const long itemId = i.SubMatter_ID;
    // The rows of the form that holds the item (the capture writes its form's id into them).
    const long formRowsId = i.FormingMatter_ID >= 0 ? i.FormingMatter_ID : (pForm ? pForm->m_nMatterID : -1);
    const std::vector<DataItem> dataItems = DataItemsOf(pDoc->m_listItems);
    const std::vector<FormRow> formRows = FormRowsOf(formRowsId);

    DialogIdTable[kShowSettingItemDialogEntry] = NativeLanguageMode == 1 ? 13004 : 3004;
    CFormItemDefinitionDlg dlg(this);
    dlg.m_strItemName = i.Name;
    if (!bGrouping)
        dlg.m_strProgrammingName = i.Programming_Object_Name;
    dlg.m_strNativeName = i.FormShow_Name;
    dlg.m_nItemId = dlg.m_nDefinedItemId = itemId;
    dlg.m_nBoxWidth = i.RowCharNo;
    dlg.m_nBoxHeight = i.Line_Number;
    dlg.m_strHidingCondition = i.Condition_Of_Hiding.IsEmpty() ? CString("FALSE") : i.Condition_Of_Hiding;
    dlg.m_strUnableCondition = i.Condition_Of_Unable.IsEmpty() ? CString("FALSE") : i.Condition_Of_Unable;
    dlg.m_bManualFilter = i.Manually_Set_Filter;
    dlg.m_strItemType = i.Item_Type;
    dlg.m_strDataType = i.Data_Type;
    if (!bGrouping)
        ReadFirstModelValue("Data_Type = '" + SqlQuote(i.Data_Type) + "'", &CUserDataTypeDefinitionSet::m_Class_Name,
                            dlg.m_strClassName);
    dlg.m_strDialogReturnVariables = theModelService.RefreshIdListNames(pDoc->m_strDialogReturnVariables);
    dlg.m_strSameDatabaseData = i.Same_Database_Data;
    dlg.m_bAllowChangeValue = i.Allow_Change_Value;
    dlg.m_bAllowEmptyValue = i.Allow_Empty_Value;
    dlg.m_strRunAfterClose = i.Run_Process_Form_Dialog;
    if (pForm) {
        dlg.m_strFormDataType = pForm->m_strDataType;
        dlg.m_strFormName = pForm->m_strName;
        dlg.m_strFormShowName = pForm->m_strShowName;
    }
    dlg.m_nFormId = i.FormingMatter_ID;
    dlg.m_nAlignText = i.Align_Text;
    dlg.m_nItemTop = i.Y1;
    dlg.m_pFormObject = pForm;
    dlg.m_pItemList = &pDoc->m_listItems;
    dlg.m_strFormSpecial = i.Form_Special;
    if (bGrouping) {
        dlg.m_strGroupId = i.Group_ID;
    } else {
        dlg.m_strItemFunction = i.Item_Function;
        dlg.m_strFileName = i.Form_Picture;
    }

    // The item's first value: another data item of the page (a table for a create button).
    if (i.Equal_To_Data > -1) {
        BOOL bFound = FALSE;
        if (i.Data_Type != "Button Create") {
            for (const DataItem& d : dataItems)
                if (d.id == i.Equal_To_Data) {
                    dlg.m_strEqualToObject = (d.showName.IsEmpty() ? d.name : d.showName) + ":" + DecimalText(d.id);
                    dlg.m_strResetData.Empty();
                    dlg.m_strResetDataCopy.Empty();
                    bFound = TRUE;
                    break;
                }
        } else {
            const auto t = std::find(m_tableIds.begin(), m_tableIds.end(), i.Equal_To_Data);
            if (t != m_tableIds.end()) {
                const size_t k = (size_t)(t - m_tableIds.begin());
                dlg.m_strEqualToObject =
                    (m_tableShowNames[k].IsEmpty() ? m_tableNames[k] : m_tableShowNames[k]) + ":" + DecimalText(*t);
                bFound = TRUE;
            }
        }
        if (!bFound)
            i.Equal_To_Data = -1;
    } else {
        i.Equal_To_Data = -1;
    }
    dlg.m_bLimitedData = i.Equal_To_Data > -1;

    // File and reset data.
    const CString kind = i.Item_Type;
    const BOOL bFileKind = bGrouping ? kind == "Picture" || kind == "Radio Button"
                                     : kind == "Picture" || kind == "Radio Button" || kind.Left(6) == "Button" ||
                                           kind.Left(8) == "ComboBox";
    dlg.m_bFromFile = bFileKind && !i.Form_Picture.IsEmpty();
    i.ResetData.TrimRight();
    if (i.Equal_To_Data < 0)
        dlg.m_strResetData = dlg.m_strResetDataCopy = i.ResetData;
    dlg.m_bResetValue = !i.ResetData.IsEmpty();
    dlg.m_bTableMemberItem = FALSE;

    // The form the item runs.
    const CString& type = dlg.m_strItemType;
    if (type == "Directory Tree") {
    } else if (IsOneOf(type, {"Button Clean", "Button Cancel", "Button Close", "Button Exit"})) {
        i.Run_A_Dialog_Form = -1;
    } else if (type.Left(7) != "EditBox" && type.Left(7) != "ListBox" && type.Left(10) != "Grid Table" &&
               type.Left(8) != "ComboBox" && type.Left(6) != "Button" && type != "Edit Window") {
        i.Run_A_Dialog_Form = -1;
    } else if (IsOneOf(type, {"Button Web", "Button OK", "Button Create", "Button Move", "Button Replace", "Button Run",
                            "Button Make Message", "Button Open Message"}) ||
               (!bGrouping && type.Left(11) == "Button Save")) {
        i.Run_A_Dialog_Form = i.FormingMatter_ID;
    }
    if (i.Run_A_Dialog_Form > -1) {
        CString shown;
        if (ReadFirstModelValue("Matter_ID = " + DecimalText(i.Run_A_Dialog_Form), &CMatterSet::m_FormShow_Name, shown))
            dlg.m_strDialogForm = dlg.m_strInitialDialogForm = shown + ":" + DecimalText(i.Run_A_Dialog_Form);
    }
    dlg.m_nOwnerId = bGrouping ? nGroupOwner : i.Owner_Matter_ID;
    dlg.m_bOwnerIsTable = bGrouping ? FALSE : i.m_bFromDatabaseTable;
    dlg.m_strOwnerDataType.Empty();
    if (dlg.m_nOwnerId > -1) {
        CString ownerType, ownerShown;
        BOOL bRow = FALSE;
        ForEachModelRow<CMatterSet>("Matter_ID = " + DecimalText(dlg.m_nOwnerId), [&](CMatterSet& set) {
            ownerType = set.m_Data_Type;
            ownerShown = set.m_FormShow_Name;
            bRow = TRUE;
            return false;
        });
        if (bRow) {
            dlg.m_strOwnerDataType = ownerType;
            if (ownerType.Left(14) == "Database Table") {
                dlg.m_bOwnerIsTable = TRUE;
                if (IsOneOf(type, {"Button Create", "Button Delete", "Button Delete Record", "Button Select Deleting",
                                 "Button Select Changing", "Button Input", "Button Output", "Button Clean Database",
                                 "Button Login", "Button Make Message", "Directory Tree"}) ||
                    type.Left(13) == "Button Select") {
                    dlg.m_strOldDialogForm = dlg.m_strDialogForm;
                    dlg.m_strDialogForm = ownerShown + ":" + DecimalText(dlg.m_nOwnerId);
                }
            } else {
                dlg.m_bOwnerIsTable = FALSE;
            }
        }
    }
    dlg.m_bTableMemberItem = (type.Left(6) != "Button" && dlg.m_bOwnerIsTable) || type == "Button Web";

    // The filter rule of the item's row.
    for (const FormRow& row : formRows)
        if (row.id == itemId)
            dlg.m_strFilterRule = row.filterRule;
    if (!bGrouping && dlg.m_strFilterRule.IsEmpty())
        i.Manually_Set_Filter = dlg.m_bManualFilter = FALSE;

    // Choice lists. The dialog owns every list's entries, so the radio buttons get copies.
    ShowSettingAddChoice(dlg.m_pConditionTermList, -1, "TRUE", "TRUE");
    ShowSettingAddChoice(dlg.m_pConditionTermList, -1, "FALSE", "");
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* p = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (p->Item_Type != "CheckBox" && p->Item_Type != "Radio Button" && p->Item_Type.Left(6) != "Button")
            continue;
        const CString label = p->Name + ":" + DecimalText(p->SubMatter_ID);
        const CString native = p->FormShow_Name + ":" + DecimalText(p->SubMatter_ID);
        ShowSettingAddChoice(dlg.m_pConditionTermList, p->SubMatter_ID, label, native);
        ShowSettingAddChoice(dlg.m_pConditionTermList, p->SubMatter_ID, "! (" + label + ")", "");
        if (p->Item_Type == "Radio Button") {
            ShowSettingAddChoice(dlg.m_pRadioButtonList, p->SubMatter_ID, label, native);
            ShowSettingAddChoice(dlg.m_pRadioButtonList, p->SubMatter_ID, "! (" + label + ")", "");
        }
    }
    CObList* pValues = dlg.m_pDataItemList;
    for (size_t g = 0; g < m_groupTableIds.size(); ++g)
        for (size_t k = 0; k < m_groupItemIds[g].size(); ++k) {
            const CString tail = ":" + DecimalText(m_groupTableIds[g]) + "::    ";
            ShowSettingAddChoice(pValues, m_groupItemIds[g][k],
                      "(Database Table) " + m_groupTableNames[g] + tail + m_groupItemNames[g][k] + " :" +
                          DecimalText(m_groupItemIds[g][k]),
                      "(Database Table) " + m_groupTableShowNames[g] + tail + m_groupItemShowNames[g][k] + " :" +
                          DecimalText(m_groupItemIds[g][k]),
                      m_groupTableIds[g], m_groupItemTops[g][k]);
        }
    auto cached = [&](long id) -> int {
        const auto it = std::find(m_matterIds.begin(), m_matterIds.end(), id);
        return it == m_matterIds.end() ? -1 : (int)(it - m_matterIds.begin());
    };
    for (long id : m_freeItemIds) {
        const int k = cached(id);
        if (k >= 0)
            ShowSettingAddChoice(pValues, id, m_matterNames[(size_t)k] + " :" + DecimalText(id), m_matterShowNames[(size_t)k] + " :" + DecimalText(id),
                      -1, -1);
    }
    for (const FormRow& row : formRows) {
        const int k = row.type.Left(6) == "Button" ? cached(row.id) : -1;
        if (k < 0)
            continue;
        const CString head = "(" + row.type + ")    ::    ";
        const CString id = " :" + DecimalText(row.id);
        ShowSettingAddChoice(pValues, row.id, head + m_matterNames[(size_t)k] + id, head + m_matterShowNames[(size_t)k] + id);
        ShowSettingAddChoice(pValues, row.id, head + "! " + m_matterNames[(size_t)k] + id,
                  head + "! " + m_matterShowNames[(size_t)k] + id);
    }
    for (POSITION pos = pValues->GetHeadPosition(); pos;) {
        const POSITION at = pos;
        auto* p = static_cast<CModelItem*>(pValues->GetNext(pos));
        if (std::none_of(formRows.begin(), formRows.end(), [&](const FormRow& r) { return r.id == p->m_nID; })) {
            pValues->RemoveAt(at);
            delete p;
        }
    }
    for (const char* constant : {"TRUE", "FALSE", "0", "1", "-1"})
        ShowSettingAddChoice(pValues, 0, constant, "");

    auto addTables = [&](CObList* pList) {
        for (size_t t = 0; t < m_tableIds.size(); ++t)
            ShowSettingAddChoice(pList, m_tableIds[t], m_tableNames[t] + ":" + DecimalText(m_tableIds[t]),
                      m_tableShowNames[t] + ":" + DecimalText(m_tableIds[t]));
    };
    auto addGroups = [&](CObList* pList) {
        for (size_t g = 0; g < m_groupTableIds.size(); ++g)
            ShowSettingAddChoice(pList, m_groupTableIds[g], m_groupTableNames[g] + ":" + DecimalText(m_groupTableIds[g]),
                      m_groupTableShowNames[g] + ":" + DecimalText(m_groupTableIds[g]));
    };
    auto addForms = [&](BOOL bDialogsOnly) {
        const long ownForm = pForm ? pForm->m_nMatterID : -1;
        for (size_t f = 0; f < m_formIds.size(); ++f) {
            if (bDialogsOnly && (m_formIsDialog[f] != 1 || m_formIds[f] == ownForm))
                continue;
            ShowSettingAddChoice(dlg.m_pTargetFormList, m_formIds[f], m_formNames[f] + ":" + DecimalText(m_formIds[f]),
                      m_formShowNames[f] + ":" + DecimalText(m_formIds[f]));
        }
    };
    if (!bGrouping) {
        if (type == "Directory Tree" || type.Left(8) == "ComboBox")
            addTables(dlg.m_pDatabaseTableList);
        if (IsOneOf(type, {"Button Login", "Button Create", "Button Select", "Button Select Deleting",
                         "Button Delete Record", "Button Clean Database", "Button Delete"}))
            addGroups(dlg.m_pFormTableList);
        else
            addForms(IsOneOf(type, {"Button Add", "Button Open", "Button Change", "Button Select Changing", "Button OK",
                                  "Button Create", "Button Move", "Button Replace", "Button Run",
                                  "Button Make Message", "Button Open Message"}) ||
                     type.Left(15) == "Button Transfer");
    } else if (type == "Directory Tree") {
        addTables(dlg.m_pTargetFormList);
    } else if (IsOneOf(type, {"Button Login", "Button Create", "Button Select Deleting", "Button Delete Record",
                            "Button Clean Database", "Button Delete"}) ||
               type.Left(13) == "Button Select") {
        addGroups(dlg.m_pTargetFormList);
    } else {
        addForms(IsOneOf(type, {"Button Add", "Button Open", "Button Change", "Button Select Changing", "Button Input",
                              "Button Output", "Button Web", "Button OK", "Button Create", "Button Move",
                              "Button Replace", "Button Run", "Button Make Message", "Button Open Message"}) ||
                 type.Left(15) == "Button Transfer");
    }

    // The value links of the form's tables; a unique auto key without a first value loads all rows.
    const BOOL bAutoKey = dlg.m_strDataType.Left(17) == "Database Auto Key";
    const BOOL bRunCheck = bGrouping ? dlg.m_nFormId > -1 && bAutoKey && dlg.m_nOwnerId > -1
                                     : dlg.m_nFormId > -1 && dlg.m_nOwnerId > -1;
    if (bRunCheck) {
        m_nChainItemCount = m_nChainTableCount = 0;
        m_chainItemIds.clear();
        m_chainTableIds.clear();
        std::vector<int> counts;
        std::vector<CString> texts;
        const int found = CheckValueLinkCycles(dlg.m_nFormId, m_nChainItemCount, m_chainItemIds, m_nChainTableCount,
                                               m_chainTableIds, counts, texts);
        const long first = m_chainTableIds.empty() ? -1 : m_chainTableIds[0];
        const BOOL bNoValue = dlg.m_strEqualToObject.IsEmpty() || (bGrouping && dlg.m_strEqualToObject == "-1");
        // After a circle (already reported) the order says nothing about the first table.
        if (found == 1 && dlg.m_nFormId > -1 && bAutoKey && dlg.m_nOwnerId == first && bNoValue)
            AfxMessageBox(CString("This EditBox data has data type 'Database Auto Key', and need load unique recored.\n") +
                              "If you do not want to load all record for this database table,\n" +
                              "you need set the 'this item initial value' in the following definition form!",
                          MB_OK);
    }

    if (dlg.DoModal() != IDOK)
        return;

    // Write-back into the document's item.
    CFormSubMatterObject* pBack = FindBySubMatter(pDoc->m_listItems, itemId);
    if (!pBack || pBack->Item_Type.IsEmpty())
        return;
    if (pBack->SubMatter_ID != dlg.m_nItemId) {
        // The dialog speaks of another item: nothing is written for either.
        AfxMessageBox("The item definition came back for the item id " + DecimalText(dlg.m_nItemId) + ", not for the item id " +
                          DecimalText(pBack->SubMatter_ID) + "; nothing was written.",
                      MB_OK);
        return;
    }
    CFormSubMatterObject& b = *pBack;
    if (bGrouping) {
        b.Name = dlg.m_strItemName;
    } else {
        b.Edited_Name = dlg.m_strItemName;
        b.Programming_Object_Name = dlg.m_strProgrammingName;
        b.Form_Picture = dlg.m_strFileName;
        b.Item_Function = dlg.m_strItemFunction;
    }
    CopyItemDefinitionFields(dlg, b);
    const CString& newType = dlg.m_strItemType;
    const BOOL bListKind =
        newType.Left(7) == "ListBox" || newType.Left(8) == "ComboBox" || newType.Left(10) == "Grid Table";
    if (bGrouping) {
        if (dlg.m_bLimitedData) {
            const CString& object = dlg.m_strEqualToObject;
            CString tail = object.Find(':') < 0 ? CString() : ShowSettingAfterColon(object, TRUE);
            tail.Trim();
            b.Equal_To_Data = IdOrNone(tail);
            if (tail.IsEmpty()) {
                b.Equal_To_Data = -1;
                b.Filter_Rule.Empty();
            }
        } else if (!(bListKind && !dlg.m_bOwnerIsTable)) {
            b.Equal_To_Data = -1;
        }
    } else if (dlg.m_bManualFilter) {
        b.Equal_To_Data = -1;
    } else {
        const CString& object = dlg.m_strEqualToObject;
        b.Equal_To_Data = IdOrNone(object.Find(':') < 0 ? object : ShowSettingAfterColon(object, FALSE));
    }
    if (newType.Left(7) == "EditBox" || newType == "Edit Window" || (!bGrouping && newType == "Directory Tree") ||
        (dlg.m_bOwnerIsTable && bListKind))
        dlg.m_strDialogForm = dlg.m_strInitialDialogForm;
    b.Run_A_Dialog_Form = dlg.m_strDialogForm.Find(':') < 0 ? -1 : IdOrNone(ShowSettingAfterColon(dlg.m_strDialogForm, FALSE));

    // The top table: loaded whole when none of its items takes a first value.
    std::vector<long> topTables, topIds;
    for (POSITION pos = dlg.m_pDataItemList->GetHeadPosition(); pos;) {
        auto* p = static_cast<CModelItem*>(dlg.m_pDataItemList->GetNext(pos));
        if (p->m_nFlag >= 0)
            continue;
        const int k = cached(p->m_nParentID);
        if (k < 0 || m_matterDataTypes[(size_t)k].Left(14) != "Database Table")
            continue;
        if (p->m_nParentID > 0 && p->m_nParentID != dlg.m_nOwnerId && p->m_nFlag < dlg.m_nItemTop)
            continue;
        if (topTables.empty() || topTables[0] == p->m_nParentID) {
            if (topTables.empty())
                topTables.push_back(p->m_nParentID);
            topIds.push_back(p->m_nID);
        } else if (std::find(topTables.begin(), topTables.end(), p->m_nParentID) == topTables.end()) {
            topTables.push_back(p->m_nParentID);
        }
    }
    if (topTables.size() != 1)
        return;
    BOOL bHasValue = FALSE, bHasLoad = FALSE;
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* p = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (std::find(topIds.begin(), topIds.end(), p->SubMatter_ID) != topIds.end() && p->Equal_To_Data > -1)
            bHasValue = TRUE;
        if (p->Item_Type.Left(4) == "Load")
            bHasLoad = TRUE;
    }
    if (bHasValue || !bHasLoad)
        return;
    const long formId = pForm ? pForm->m_nMatterID : -1;
    const CString question =
        NativeLanguageMode == 1
            ? CString("注意：这幅窗体的处于最高位置的一个数据库表，它的项目没有设置用于取指定的值.\n") +
                  "所以，这个窗体设计为'刚打开就已加载完整的数据'. 请查一下，这样设计是否有必要 ?\n"
            : "Note: This form's top position table items have no initial 'Eualt-To' value. \n" +
                  CString("So, this table items suppose to be loaded full data (not empty).\n") +
                  "Please see the Matter definition form (id = " + DecimalText(formId) + " ).";
    if (AfxMessageBox(question, MB_YESNO) == IDYES)
        return;
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* p = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (p->Data_Type.Left(17) != "Database Auto Key" && p->Data_Type.Left(12) != "Database Key")
            continue;
        p->Equal_To_Data = p->SubMatter_ID;
        // The item's own form holds its row.
        const long rowForm = p->FormingMatter_ID >= 0 ? p->FormingMatter_ID : formId;
        ForEachModelRow<CFormSubMatterSet>(
            "FormingMatter_ID = " + DecimalText(rowForm) + " AND SubMatter_ID = " + DecimalText(p->SubMatter_ID),
            [&](CFormSubMatterSet& set) {
                set.Edit();
                set.m_Equal_To_Data = p->SubMatter_ID;
                set.Update();
                return false;
            });
    }
}

void CIEHtmlView::RunFormDefinition()
{
    CIEHtmlDoc* pDoc = GetDocument();
    CMatterObject* pForm = pDoc ? pDoc->m_pPageObject : nullptr;
    if (!pForm)
        return;
    DialogIdTable[kShowSettingItemDialogEntry] = NativeLanguageMode == 1 ? 13004 : 3004;
    CFormItemDefinitionDlg dlg(this);
    dlg.m_pFormObject = pForm;
    dlg.m_pItemList = &pDoc->m_listItems;
    dlg.m_strHidingCondition = dlg.m_strUnableCondition = "FALSE";
    dlg.m_strFormDataType = dlg.m_strItemType = dlg.m_strDataType = pForm->m_strDataType;
    dlg.m_nFormId = dlg.m_nOwnerId = dlg.m_nItemId = pForm->m_nMatterID;
    dlg.m_strFormName = dlg.m_strItemName = pForm->m_strName;
    dlg.m_strFormShowName = dlg.m_strNativeName = pForm->m_strShowName;
    dlg.m_bLimitedData = dlg.m_bResetValue = dlg.m_bTableMemberItem = dlg.m_bOwnerIsTable = FALSE;
    DeleteAllObjects(dlg.m_pAutoKeyList);
    DeleteAllObjects(dlg.m_pDataItemList);
    for (const FormRow& row : FormRowsOf(pForm->m_nMatterID)) {
        if (row.type.Left(6) != "Button")
            continue;
        const auto it = std::find(m_matterIds.begin(), m_matterIds.end(), row.id);
        if (it == m_matterIds.end())
            continue;
        const size_t k = (size_t)(it - m_matterIds.begin());
        const CString head = "(" + row.type + ")    ::   ";
        ShowSettingAddChoice(dlg.m_pDataItemList, row.id, head + m_matterNames[k] + " :" + DecimalText(row.id),
                  head + m_matterShowNames[k] + " :" + DecimalText(row.id));
    }
    if (dlg.DoModal() == IDOK)
        pForm->m_strDataType = dlg.m_strItemType;
}
