// Defining an item or the form by double click: the view's tables and a snapshot of the form are
// read again, the item definition dialog is filled with the item's values and its choices, and
// after the dialog the item, its submit target and the form's return list take the user's
// definition. Every double click on an item ends by saving the whole form and checking the item's
// row.

#include "designer/FormingMatterView.h"

#include "common/OneOf.h"
#include "dialogs/FormItemDefinitionDlg.h"
#include "common/ResourceStrings.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "designer/DesignerText.h"
#include "formrules/FormStore.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "model/ModelObject.h"
#include "platform/db/SqlQuote.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "resource.h"

#include <algorithm>
#include <set>

namespace {

// The entry of the item definition dialog that names its template.
const int kFormItemDefinitionItemDialogEntry = 7;

CModelItem* FormItemDefinitionAddChoice(CObList* pList, long id, const CString& name, const CString& second,
                      const CString& third = CString(), long parentId = -1, long flag = 0)
{
    auto* pEntry = new CModelItem;
    pEntry->m_nID = id;
    pEntry->m_strName = name;
    pEntry->m_strSecondText = second;
    pEntry->m_strThirdText = third;
    pEntry->m_nParentID = parentId;
    pEntry->m_nFlag = flag;
    pList->AddTail(pEntry);
    return pEntry;
}

CString DisplayName(const CString& showName, const CString& name)
{
    return showName.IsEmpty() ? name : showName;
}

// The number a typed reference names: the text after its first colon, or the whole text without
// one; -1 when that is no whole number.
long QuietNumber(CString text)
{
    text.Trim();
    long value = -1;
    if (text.IsEmpty() || !IsIntegerText(text) || !TryTextToLong(text, value))
        return -1;
    return value;
}

// A Matter row's show name and data type; FALSE when there is no row.
BOOL ReadMatter(long id, CString& showName, CString& dataType)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(id);
    set.Open(-1, 0, 0);
    const BOOL found = !set.IsEOF();
    if (found) {
        showName = set.m_FormShow_Name;
        dataType = set.m_Data_Type;
    }
    set.Close();
    return found;
}

// The show name typed in the dialog: the item and its object's row take it at once (the form's
// save writes the object row of display-only items only); an emptied field gives back the name.
// Double quotes become single ones, since the name is written into the generated program's texts.
void TakeTypedShowName(CFormSubMatterObject* pItem, CString typed)
{
    typed.Trim();
    typed.Replace("\"", "'");
    if (typed.IsEmpty())
        typed = pItem->Name;
    if (typed == pItem->FormShow_Name)
        return;
    pItem->FormShow_Name = typed;
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(pItem->SubMatter_ID);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
        set.m_FormShow_Name = typed;
        set.Update();
    }
    set.Close();
}

// The kinds whose link shows the owner table when the owner is one.
BOOL LinksToOwnerTable(const CString& kind)
{
    return IsOneOf(kind, {"Button Create", "Button Delete", "Button Delete Record", "Button Select Deleting",
                          "Button Select Changing", "Button Input", "Button Output", "Button Clean Database",
                          "Button Login", "Button Make Message", "Directory Tree"}) ||
           BeginsWith(kind, "Button Select");
}

// The link of an item normalised by its kind.
long NormalisedLink(const CFormSubMatterObject* pItem)
{
    const CString& kind = pItem->Item_Type;
    if (IsOneOf(kind, {"Directory Tree", "Button Login", "Button Make Message"}))
        return pItem->Run_A_Dialog_Form;
    if (IsOneOf(kind, {"Button Clean", "Button Cancel", "Button Close", "Button Exit"}))
        return -1;
    if (!BeginsWith(kind, "EditBox") && !BeginsWith(kind, "ListBox") && !BeginsWith(kind, "Grid Table") &&
        !BeginsWith(kind, "ComboBox") && !BeginsWith(kind, "Button") && kind != "Edit Window")
        return -1;
    if (IsOneOf(kind, {"Button OK", "Button Create", "Button Load", "Button Move", "Button Replace", "Button Run",
                       "Button Display All", "Button Open Message"}) ||
        BeginsWith(kind, "Button Save"))
        return pItem->FormingMatter_ID;
    return pItem->Run_A_Dialog_Form;
}

// Whether a target form is offered to an item kind (kind 2 is a web page).
BOOL AdmitsTargetForm(const CString& kind, long formId, int formKind, long thisForm)
{
    if (IsOneOf(kind, {"Button Add", "Button Change", "Button Make Message", "Button Open Message",
                       "Button Select Changing", "Button Input", "Button Output"}) ||
        BeginsWith(kind, "Button Transfer"))
        return formId != thisForm;
    if (BeginsWith(kind, "Edit"))
        return formKind == 1 || formId == thisForm;
    if (kind == "Button Open")
        return formKind == 2 || formId != thisForm;
    return TRUE;
}

} // namespace

int CFormingMatterView::FindMatter(long id) const
{
    auto found = std::find(m_anMatterIds.begin(), m_anMatterIds.end(), id);
    return found == m_anMatterIds.end() ? -1 : (int)(found - m_anMatterIds.begin());
}

void CFormingMatterView::OnLButtonDblClk(UINT, CPoint point)
{
    for (CFormSubMatterObject* pCopy : {&thePreviousSelectedItem, &theSelectedItem}) {
        ClearSelectionCopy(*pCopy);
        pCopy->m_bFromDatabaseTable = FALSE;
    }
    if (!(theApp.m_nWorkingPhase & 2) && !(theApp.m_nWorkingPhase & 32))
        return;
    CFormingMatterDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->m_pFormObject)
        return;
    CPoint p = point;
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        dc.DPtoLP(&p);
    }
    ::SetCursor(WaitCursor);
    CObList& items = pDoc->m_listItems;
    const POSITION hit = HitTestItem(p.x, p.y);
    CFormSubMatterObject* pItem = hit ? static_cast<CFormSubMatterObject*>(items.GetAt(hit)) : nullptr;
    if (hit && !pItem) {
        Default();
        ::SetCursor(ArrowCursor);
        return;
    }
    if (pItem) {
        const CString id = DecimalText(pItem->SubMatter_ID);
        if (pItem->Item_Type == "Button Web" && pItem->Run_A_Dialog_Form < 0 && pItem->Run_Process_Form_Dialog.IsEmpty())
            AfxMessageBox("Caution! your button ( its id = " + id + " ) " +
                          "did not set a link to a web page for setting data.");
        else if (pItem->Item_Type == "Button Delete" && pItem->Run_A_Dialog_Form < 0)
            AfxMessageBox("Caution! your button 'Delete ' ( its id = " + id + " ) " + "did not link to a table.");
        else if (pItem->Item_Type == "Button Delete Record" && pItem->Run_A_Dialog_Form < 0)
            AfxMessageBox("Caution! your button 'Delete Record' ( its id = " + id + " ) " +
                          "did not link to a table.");
    }
    RebuildModelTables(TRUE);

    FormSnapshot snapshot;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(FormId());
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            FormSnapshot::Row row;
            row.id = set.m_SubMatter_ID;
            row.itemType = set.m_Item_Type;
            row.filterRule = set.m_Filter_Rule;
            snapshot.rows.push_back(row);
        }
        set.Close();
    }
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        auto* pEach = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        if (pEach->Item_Type == "Button Save New")
            snapshot.pSaveNew = pEach;
        if (pEach->Item_Type != "Button Save New" && pEach->Item_Type != "Button Create" &&
            BeginsWith(pEach->Data_Type, "Database Auto Key"))
            snapshot.autoKeyItems.push_back(pEach->SubMatter_ID);
    }
    m_nLastFormTableId = 0;
    m_strLastFormTableName.Empty();
    m_strLastFormTableShowName.Empty();
    // A data item without a name ends the double click here: nothing is saved or repainted.
    if (!CollectFormTables(&snapshot, pItem ? pItem->SubMatter_ID : -1))
        return;

    if (pItem && RealFormViewMode && !IsShownCondition(pItem->Condition_Of_Hiding) &&
        !(DynamicButtonTestMode && !pItem->m_bHiddenNow)) {
        DefineForm(snapshot);
        return;
    }
    if (!pItem) {
        DefineForm(snapshot);
        return;
    }
    const long itemId = pItem->SubMatter_ID;
    if (itemId <= 0) {
        AfxMessageBox(LoadResString(IDS_PROCESS_DELETED));
    } else {
        if (pItem->Data_Type == "Button Make Message" && pItem->Run_A_Dialog_Form == -1)
            LinkMakeMessageButton(pItem);
        if (!DefineItem(pItem, snapshot))
            return;
    }
    EndItemDefinition(itemId);
}

void CFormingMatterView::LinkMakeMessageButton(CFormSubMatterObject* pItem)
{
    std::vector<CString> names(SUBMIT_PAIR_CAPACITY), values(SUBMIT_PAIR_CAPACITY);
    int count = 0;
    long tableId = -1;
    CString text;
    theModelService.ParseSubmitSequence("Button Make Message", names.data(), values.data(), count, tableId, text);
    if (tableId <= -1)
        return;
    CString matched;
    theModelService.MatchNamesToMembers(1, tableId, matched, text);
    pItem->Run_A_Dialog_Form = tableId;
    pItem->Same_Database_Data = matched;
    pItem->Form_Special = text;
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(pItem->FormingMatter_ID) + " AND   SubMatter_ID= " +
                      DecimalText(pItem->SubMatter_ID);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
        set.m_Run_A_Dialog_Form = tableId;
        set.m_Same_Database_Data = StripLabelNames(0, matched);
        set.m_Form_Special = text;
        set.Update();
    }
    set.Close();
}

BOOL CFormingMatterView::DefineItem(CFormSubMatterObject* pItem, FormSnapshot& snapshot)
{
    CFormingMatterDoc* pDoc = GetDocument();
    CObList& items = pDoc->m_listItems;
    const long formId = FormId();
    DialogIdTable[kFormItemDefinitionItemDialogEntry] = IDD_FORM_ITEM_DEFINITION;
    CFormItemDefinitionDlg dlg;

    dlg.m_pFormObject = pDoc->m_pFormObject;
    dlg.m_pItemList = &items;
    dlg.m_strDialogReturnVariables = theModelService.RefreshIdListNames(pDoc->m_strDialogReturnVariables);
    dlg.m_strItemName = pItem->Name;
    dlg.m_strNativeName = pItem->FormShow_Name;
    dlg.m_strProgrammingName = pItem->Programming_Object_Name;
    dlg.m_nItemId = pItem->SubMatter_ID;
    dlg.m_nBoxWidth = pItem->RowCharNo;
    dlg.m_nBoxHeight = pItem->Line_Number;
    dlg.m_strHidingCondition = pItem->Condition_Of_Hiding.IsEmpty() ? CString("FALSE") : pItem->Condition_Of_Hiding;
    dlg.m_strUnableCondition = pItem->Condition_Of_Unable.IsEmpty() ? CString("FALSE") : pItem->Condition_Of_Unable;
    dlg.m_strFilterRule = theModelService.ExpandMatterIds(FALSE, pItem->Filter_Rule, 0);
    dlg.m_bManualFilter = pItem->Manually_Set_Filter;
    dlg.m_strItemType = pItem->Item_Type;
    dlg.m_strDataType = pItem->Data_Type;
    {
        CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Data_Type = '" + SqlQuote(pItem->Data_Type) + "'";
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            dlg.m_strClassName = set.m_Class_Name;
        set.Close();
    }
    dlg.m_strSameDatabaseData = theModelService.GetTextWithNames(pItem->Same_Database_Data, 0);
    if (IsOneOf(pItem->Data_Type, {"Submit", "submit", "SUBMIT"}))
        pItem->Allow_Change_Value = pItem->Allow_Empty_Value = TRUE;
    dlg.m_bAllowChangeValue = pItem->Allow_Change_Value;
    dlg.m_bAllowEmptyValue = pItem->Allow_Empty_Value;

    dlg.m_strRunAfterClose = pItem->Run_Process_Form_Dialog;
    theFormStore.SplitIfStatement(dlg.m_strRunAfterClose, dlg.m_strRunCondition, dlg.m_strRunProcess,
                                  dlg.m_strRunFormWaiting, dlg.m_strRunFormOperation);
    theModelService.ConvertIdsToNames(dlg.m_strRunProcess, 1);
    {
        CString ruleText = pItem->Run_Process_Form_Dialog;
        const CString code =
            theFormStore.TranslateConditionToIfCode(ruleText, dlg.m_strRunCondition, dlg.m_strRunProcess,
                                                    dlg.m_strRunFormWaiting, dlg.m_strRunFormOperation,
                                                    pItem->SubMatter_ID);
        if (!BeginsWith(pItem->Data_Type, "Button"))
            dlg.m_strResetData = dlg.m_strRunAfterCloseCode = code;
    }

    CMatterObject* pForm = pDoc->m_pFormObject;
    dlg.m_strFormDataType = pForm->m_strDataType;
    dlg.m_nFormId = pForm->m_nMatterID;
    dlg.m_strFormName = pForm->m_strName;
    dlg.m_strFormShowName = pForm->m_strShowName;
    dlg.m_nDefinedItemId = pItem->SubMatter_ID;
    dlg.m_strGroupId = pItem->Group_ID;
    dlg.m_nAlignText = pItem->Align_Text;
    dlg.m_nItemTop = pItem->Y1;

    if (pItem->Equal_To_Data > -1) {
        BOOL found = FALSE;
        if (pItem->Item_Type != "Button Create") {
            for (POSITION pos = items.GetHeadPosition(); pos && !found;) {
                auto* pEach = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
                if (IsFormDataItem(pEach) && pEach->SubMatter_ID == pItem->Equal_To_Data) {
                    dlg.m_strEqualToObject =
                        DisplayName(pEach->FormShow_Name, pEach->Name) + ":" + DecimalText(pItem->Equal_To_Data);
                    found = TRUE;
                }
            }
        } else {
            for (int t = 0; t < m_nDatabaseTableCount && !found; ++t)
                if (m_anDatabaseTableIds[t] == pItem->Equal_To_Data) {
                    dlg.m_strEqualToObject =
                        DisplayName(m_astrDatabaseTableShowNames[t], m_astrDatabaseTableNames[t]) + ":" +
                        DecimalText(pItem->Equal_To_Data);
                    found = TRUE;
                }
        }
        if (found) {
            dlg.m_strResetData.Empty();
            dlg.m_strRunAfterCloseCode.Empty();
        } else {
            pItem->Equal_To_Data = -1;
        }
    }
    dlg.m_bLimitedData = pItem->Equal_To_Data > -1;
    dlg.m_bFromFile = (pItem->Item_Type == "Picture" || BeginsWith(pItem->Item_Type, "Button") ||
                       BeginsWith(pItem->Item_Type, "ComboBox") || pItem->Item_Type == "Radio Button") &&
                      !pItem->Form_Picture.IsEmpty();
    pItem->ResetData.TrimRight();
    theModelService.ConvertIdsToNames(pItem->ResetData, 1);
    dlg.m_bResetValue = !pItem->ResetData.IsEmpty();
    dlg.m_bTableMemberItem = FALSE;

    pItem->Run_A_Dialog_Form = NormalisedLink(pItem);
    if (pItem->Run_A_Dialog_Form > -1) {
        {
            CFormSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "FormingMatter_ID = " + DecimalText(pItem->FormingMatter_ID) + " AND   SubMatter_ID= " +
                              DecimalText(pItem->SubMatter_ID);
            set.Open(-1, 0, 0);
            if (!set.IsEOF()) {
                set.Edit();
                set.m_Run_A_Dialog_Form = pItem->Run_A_Dialog_Form;
                set.m_Same_Database_Data = StripLabelNames(0, pItem->Same_Database_Data);
                set.m_Form_Special = StripLabelNames(0, pItem->Form_Special);
                set.Update();
            }
            set.Close();
        }
        CString showName, dataType;
        if (ReadMatter(pItem->Run_A_Dialog_Form, showName, dataType))
            dlg.m_strDialogForm = dlg.m_strInitialDialogForm = showName + ":" + DecimalText(pItem->Run_A_Dialog_Form);
    }
    dlg.m_strFormSpecial = theModelService.GetTextWithNames(pItem->Form_Special, 1);
    dlg.m_strFileName = pItem->Form_Picture;
    dlg.m_strItemFunction = pItem->Item_Function;

    dlg.m_nOwnerId = snapshot.ownerId;
    dlg.m_strOwnerDataType.Empty();
    dlg.m_bOwnerIsTable = FALSE;
    if (snapshot.ownerId > -1) {
        CString showName, dataType;
        if (ReadMatter(snapshot.ownerId, showName, dataType)) {
            dlg.m_strOwnerDataType = dataType;
            if (IsDatabaseTableType(dataType)) {
                dlg.m_bOwnerIsTable = TRUE;
                if (LinksToOwnerTable(pItem->Item_Type)) {
                    // The link shown before stays on offer beside the owner table's text.
                    dlg.m_strOldDialogForm = dlg.m_strDialogForm;
                    dlg.m_strDialogForm = showName + ":" + DecimalText(snapshot.ownerId);
                }
            }
        }
    }
    const CString& itemType = dlg.m_strItemType;
    dlg.m_bTableMemberItem = !BeginsWith(itemType, "Button") && !BeginsWith(itemType, "EditBox") &&
                             !BeginsWith(itemType, "ListBox") && !BeginsWith(itemType, "ComboBox") &&
                             !BeginsWith(itemType, "Grid Table") && dlg.m_bOwnerIsTable;
    for (const FormSnapshot::Row& row : snapshot.rows)
        if (row.id == pItem->SubMatter_ID) {
            dlg.m_strFilterRule = theModelService.ExpandMatterIds(FALSE, row.filterRule, 0);
            break;
        }
    if (dlg.m_strFilterRule.IsEmpty())
        pItem->Manually_Set_Filter = dlg.m_bManualFilter = FALSE;

    // The terms of conditions: TRUE, FALSE and each check box and radio button with its negation.
    DeleteAllObjects(dlg.m_pConditionTermList);
    DeleteAllObjects(dlg.m_pRadioButtonList);
    FormItemDefinitionAddChoice(dlg.m_pConditionTermList, -1, "TRUE", "TRUE");
    FormItemDefinitionAddChoice(dlg.m_pConditionTermList, -1, "FALSE", "FALSE");
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        auto* pEach = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        if (pEach->Item_Type != "CheckBox" && pEach->Item_Type != "Radio Button")
            continue;
        const CString id = DecimalText(pEach->SubMatter_ID);
        const CString name = pEach->Name + ":" + id, shown = pEach->FormShow_Name + ":" + id;
        for (CObList* pList : {dlg.m_pConditionTermList, dlg.m_pRadioButtonList}) {
            if (pList == dlg.m_pRadioButtonList && pEach->Item_Type != "Radio Button")
                continue;
            FormItemDefinitionAddChoice(pList, pEach->SubMatter_ID, name, shown);
            FormItemDefinitionAddChoice(pList, pEach->SubMatter_ID, "! (" + name + ")", "! (" + shown + ")");
        }
    }

    // The data choices: the table items of the form, the tables' other members, the other data
    // items, the buttons and the constants.
    DeleteAllObjects(dlg.m_pAutoKeyList);
    DeleteAllObjects(dlg.m_pDataItemList);
    for (int t = 0; t < m_nFormTableCount; ++t) {
        const CString tableId = DecimalText(m_anFormTableIds[t]);
        for (const TableItem& c : m_tableItems[t]) {
            const CString id = DecimalText(c.nId);
            const CString name = "(Database Table) " + m_astrFormTableNames[t] + ":" + tableId + "::    " + c.strName +
                                 " :" + id;
            const CString shown = "(Database Table) " + m_astrFormTableShowNames[t] + ":" + tableId + "::    " +
                                  c.strShowName + " :" + id;
            FormItemDefinitionAddChoice(dlg.m_pDataItemList, c.nId, name, shown, c.strClassName, m_anFormTableIds[t], c.nTop);
            if (c.nAuto)
                FormItemDefinitionAddChoice(dlg.m_pAutoKeyList, c.nId, name, shown, c.strClassName, m_anFormTableIds[t], c.nTop);
        }
    }
    if (!snapshot.otherMembers.empty()) {
        std::set<long> entered;
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            const CString& type = set.m_Data_Type;
            if (IsOneOf(type, {"Label", "Folder", "fold", "Section", "Database", "Database Table"}) ||
                BeginsWith(type, "Button") || BeginsWith(type, "Form") || BeginsWith(type, "Dialog") ||
                BeginsWith(type, "Web") || BeginsWith(type, "Submit") || entered.count(set.m_Matter_ID))
                continue;
            for (const auto& pair : snapshot.otherMembers) {
                if (pair.second != set.m_Matter_ID)
                    continue;
                auto table = std::find(m_anFormTableIds.begin(), m_anFormTableIds.end(), pair.first);
                if (table == m_anFormTableIds.end())
                    continue;
                const size_t t = table - m_anFormTableIds.begin();
                const CString tableId = DecimalText(pair.first), id = DecimalText(set.m_Matter_ID);
                FormItemDefinitionAddChoice(dlg.m_pDataItemList, set.m_Matter_ID,
                          "(Database Table) " + m_astrFormTableNames[t] + ":" + tableId + "::    " + set.m_Name +
                              " :" + id,
                          "(Database Table) " + m_astrFormTableShowNames[t] + ":" + tableId + "::    " +
                              set.m_FormShow_Name + " :" + id,
                          theFormStore.GetDataTypeClassName(type), pair.first);
                entered.insert(set.m_Matter_ID);
                break;
            }
        }
        set.Close();
    }
    // An item's buttons stand with four blanks after "::" and each also negated.
    AddOtherAndButtonChoices(dlg, snapshot, ")    ::    ", TRUE);
    const struct
    {
        const char* text;
        const char* className;
    } constants[] = {{"TRUE", "BOOL"}, {"FALSE", "BOOL"}, {"0", "int"}, {"1", "int"}, {"-1", "int"}};
    for (const auto& constant : constants)
        FormItemDefinitionAddChoice(dlg.m_pDataItemList, 0, constant.text, CString(), constant.className);

    DeleteAllObjects(dlg.m_pDatabaseTableList);
    for (int t = 0; t < m_nDatabaseTableCount; ++t) {
        const CString id = DecimalText(m_anDatabaseTableIds[t]);
        FormItemDefinitionAddChoice(dlg.m_pDatabaseTableList, m_anDatabaseTableIds[t], m_astrDatabaseTableNames[t] + ":" + id,
                  m_astrDatabaseTableShowNames[t] + ":" + id);
    }
    DeleteAllObjects(dlg.m_pFormTableList);
    for (int t = 0; t < m_nFormTableCount; ++t) {
        const CString id = DecimalText(m_anFormTableIds[t]);
        FormItemDefinitionAddChoice(dlg.m_pFormTableList, m_anFormTableIds[t], m_astrFormTableNames[t] + ":" + id,
                  m_astrFormTableShowNames[t] + ":" + id);
    }
    DeleteAllObjects(dlg.m_pTargetFormList);
    for (int f = 0; f < m_nFormCount; ++f) {
        if (!AdmitsTargetForm(itemType, m_anFormIds[f], m_anFormKinds[f], formId))
            continue;
        const CString id = DecimalText(m_anFormIds[f]);
        FormItemDefinitionAddChoice(dlg.m_pTargetFormList, m_anFormIds[f], m_astrFormNames[f] + ":" + id,
                  m_astrFormShowNames[f] + ":" + id);
    }

    // The order of the form's data: its tables, each after the tables it takes values from.
    m_nDataOrderCount = 0;
    m_nDataOrderTableCount = 0;
    std::fill(std::begin(m_anDataOrderTableIds), std::end(m_anDataOrderTableIds), -1L);
    if (dlg.m_nFormId > -1 && dlg.m_nOwnerId > -1) {
        int unboundCount = 0, orderCount = 0;
        int unbound[100] = {}, order[10], dependentCounts[10] = {};
        std::fill(std::begin(order), std::end(order), -1);
        CString dependentTexts[10];
        theFormStore.CollectFormDataObjects(dlg.m_nFormId, &unboundCount, unbound, &orderCount, order,
                                            dependentCounts, dependentTexts);
        m_nDataOrderCount = std::min(unboundCount, 100);
        std::copy(unbound, unbound + m_nDataOrderCount, m_anDataOrderIds);
        m_nDataOrderTableCount = std::min(orderCount, 10);
        std::copy(order, order + 10, m_anDataOrderTableIds);
    }
    if (dlg.m_nFormId > -1 && BeginsWith(dlg.m_strDataType, "Database Auto Key") && dlg.m_nOwnerId > -1 &&
        dlg.m_nOwnerId == m_anDataOrderTableIds[0] && dlg.m_strEqualToObject.IsEmpty())
        AfxMessageBox(CString("This EditBox data has data type 'Database Auto Key', and need load unique recored.\n") +
                      "If you do not want to load all record for this database table,\n" +
                      "you need set the 'this item initial value' in the following definition form!");
    {
        CSubmitTargetsSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "SubMatterID = " + DecimalText(pItem->SubMatter_ID);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            dlg.m_strTargetAddress = set.m_Target_Address;
            dlg.m_strSendDataList = theModelService.GetTextWithNames(set.m_Send_Same_Data_List, 0);
            dlg.m_strTargetDataList = set.m_Target_Data_List;
        }
        set.Close();
    }

    const long clickedId = pItem->SubMatter_ID;
    if (dlg.DoModal() != IDOK)
        return TRUE;

    // The item the dialog defined; a list that no longer holds it, or a dialog that names another
    // item, gets nothing of the dialog.
    pItem = nullptr;
    for (POSITION pos = items.GetHeadPosition(); pos && !pItem;) {
        auto* pEach = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        if (pEach->SubMatter_ID == clickedId)
            pItem = pEach;
    }
    if (!pItem || dlg.m_nItemId != pItem->SubMatter_ID) {
        AfxMessageBox("Show me this case ZZZ !!!");
        return TRUE;
    }
    {
        CSubmitTargetsSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "SubMatterID = " + DecimalText(dlg.m_nDefinedItemId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Target_Address = dlg.m_strTargetAddress;
            set.m_Send_Same_Data_List = theModelService.KeepColonParts(dlg.m_strSendDataList);
            set.m_Target_Data_List = dlg.m_strTargetDataList;
            set.Update();
        }
        set.Close();
    }
    if (pItem->Item_Type.IsEmpty())
        return FALSE;
    if (BeginsWith(dlg.m_strItemType, "Button") && dlg.m_strItemType != pItem->Item_Type)
        pItem->Item_Type = pItem->Name = pItem->Data_Type = dlg.m_strItemType;
    pItem->Programming_Object_Name = dlg.m_strProgrammingName;
    TakeTypedShowName(pItem, dlg.m_strNativeName);
    pItem->RowCharNo = dlg.m_nBoxWidth;
    pItem->Line_Number = dlg.m_nBoxHeight;
    if (BeginsWith(pItem->Item_Type, "EditBox") || BeginsWith(pItem->Item_Type, "Radio Button") ||
        BeginsWith(pItem->Item_Type, "CheckBox"))
        pItem->Line_Number = 1;
    else if ((BeginsWith(pItem->Item_Type, "ListBox") || BeginsWith(pItem->Item_Type, "Grid Table")) &&
             pItem->Line_Number == 1)
        pItem->Line_Number = 16;
    pItem->Filter_Rule = dlg.m_strFilterRule;
    pItem->Manually_Set_Filter = dlg.m_bManualFilter;
    pItem->Item_Type = dlg.m_strItemType;
    pItem->Same_Database_Data = StripLabelNames(0, dlg.m_strSameDatabaseData);
    pItem->Allow_Change_Value = dlg.m_bAllowChangeValue;
    pItem->ResetData = dlg.m_strResetData;
    pItem->ResetData.TrimRight();
    if (!pItem->ResetData.IsEmpty() && (BeginsWith(pItem->Item_Type, "ListBox") ||
                                        BeginsWith(pItem->Item_Type, "ComboBox") ||
                                        BeginsWith(pItem->Item_Type, "Grid Table")))
        pItem->Allow_Change_Value = FALSE;
    pItem->Allow_Empty_Value = dlg.m_bAllowEmptyValue;
    pItem->Run_Process_Form_Dialog = dlg.m_strRunAfterClose;
    pItem->FormingMatter_ID = dlg.m_nFormId;
    pItem->Condition_Of_Hiding = dlg.m_strHidingCondition;
    pItem->Condition_Of_Unable = dlg.m_strUnableCondition;
    pItem->Align_Text = dlg.m_nAlignText;
    pItem->Form_Special = dlg.m_strFormSpecial;
    pItem->Form_Picture = dlg.m_strFileName;
    pItem->Item_Function = dlg.m_strItemFunction;

    // Numbers typed in the dialog are read quietly: a text that is no number links nothing.
    if (dlg.m_bManualFilter) {
        pItem->Equal_To_Data = -1;
    } else {
        const int colon = dlg.m_strEqualToObject.Find(':');
        if (colon >= 0)
            dlg.m_strEqualToObject = dlg.m_strEqualToObject.Mid(colon + 1);
        pItem->Equal_To_Data = QuietNumber(dlg.m_strEqualToObject);
    }
    const CString& kind = dlg.m_strItemType;
    if (BeginsWith(kind, "EditBox") || BeginsWith(kind, "ComboBox") || kind == "Edit Window" ||
        ((BeginsWith(kind, "ListBox") || BeginsWith(kind, "Grid Table")) && dlg.m_bOwnerIsTable) ||
        IsOneOf(kind, {"Directory Tree", "Button Login", "Button Make Message"}))
        dlg.m_strDialogForm = dlg.m_strInitialDialogForm;
    {
        const int colon = dlg.m_strDialogForm.Find(':');
        pItem->Run_A_Dialog_Form = colon < 0 ? -1 : QuietNumber(dlg.m_strDialogForm.Mid(colon + 1));
    }

    // The automatic key of a form that saves new records.
    if (dlg.m_nFormId > -1 && pItem->SubMatter_ID > -1) {
        CFormSubMatterObject* pSaveNew = nullptr;
        if (pItem->Item_Type == "Button Save New")
            pSaveNew = pItem;
        else if (snapshot.pSaveNew && snapshot.pSaveNew != pItem)
            pSaveNew = snapshot.pSaveNew;
        long keyId = -1;
        if (m_nDataOrderTableCount > 0 && !snapshot.autoKeyItems.empty()) {
            CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Matter_ID = " + DecimalText(m_anDataOrderTableIds[0]);
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext())
                if (std::find(snapshot.autoKeyItems.begin(), snapshot.autoKeyItems.end(), set.m_SubMatter_ID) !=
                    snapshot.autoKeyItems.end())
                    keyId = set.m_SubMatter_ID;
            set.Close();
        }
        if (pSaveNew && keyId > -1)
            RegisterAutoKeyReturn(keyId, pSaveNew->SubMatter_ID);
    }

    // The load note: the form loads its top table whole when none of its items has a preset value.
    std::set<long> tables, tableItems;
    for (POSITION pos = dlg.m_pDataItemList->GetHeadPosition(); pos;) {
        auto* pEntry = static_cast<CModelItem*>(dlg.m_pDataItemList->GetNext(pos));
        if (pEntry->m_nFlag >= 0 || pEntry->m_nParentID <= 0)
            continue;
        if (pEntry->m_nParentID != dlg.m_nOwnerId && pEntry->m_nFlag < dlg.m_nItemTop)
            continue;
        const int k = FindMatter(pEntry->m_nParentID);
        if (k < 0 || !IsDatabaseTableType(m_astrMatterDataTypes[k]))
            continue;
        tables.insert(pEntry->m_nParentID);
        tableItems.insert(pEntry->m_nID);
    }
    if (tables.size() == 1) {
        BOOL hasLoad = FALSE, hasInitial = FALSE;
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            auto* pEach = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
            if (pEach->Item_Type == "Button Load")
                hasLoad = TRUE;
            if (pEach->Equal_To_Data > -1 && tableItems.count(pEach->SubMatter_ID))
                hasInitial = TRUE;
        }
        if (hasLoad && !hasInitial &&
            AfxMessageBox("Note: This form's top position table items have no initial 'Eualt-To' value. \n" +
                              CString("So, this table items suppose to be loaded full data (not empty).\n") +
                              "Please see the Matter definition form (id = " + DecimalText(formId) + " ).",
                          MB_YESNO) == IDNO) {
            // Every key item loads by its own value; the rows change together or not at all.
            const BOOL written = CModelObject::WriteInTransaction([&] {
                for (POSITION pos = items.GetHeadPosition(); pos;) {
                    auto* pEach = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
                    if (!BeginsWith(pEach->Data_Type, "Database Auto Key") &&
                        !BeginsWith(pEach->Data_Type, "Database Key"))
                        continue;
                    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
                    set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId) +
                                      " AND SubMatter_ID = " + DecimalText(pEach->SubMatter_ID);
                    set.Open(-1, 0, 0);
                    if (!set.IsEOF()) {
                        set.Edit();
                        set.m_Equal_To_Data = pEach->SubMatter_ID;
                        set.Update();
                    }
                    set.Close();
                }
            });
            if (written)
                for (POSITION pos = items.GetHeadPosition(); pos;) {
                    auto* pEach = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
                    if (BeginsWith(pEach->Data_Type, "Database Auto Key") || BeginsWith(pEach->Data_Type, "Database Key"))
                        pEach->Equal_To_Data = pEach->SubMatter_ID;
                }
        }
    }
    return TRUE;
}

void CFormingMatterView::EndItemDefinition(long itemId)
{
    CFormingMatterDoc* pDoc = GetDocument();
    const long formId = FormId();
    Default();
    pDoc->m_bModified = TRUE;
    pDoc->SaveToDatabase();

    std::vector<FormSnapshot::Row> formRows;
    std::vector<long> formRowEquals;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            FormSnapshot::Row row;
            row.id = set.m_SubMatter_ID;
            row.itemType = set.m_Item_Type;
            formRows.push_back(row);
        }
        set.Close();
    }
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
    if (itemId >= 0)
        set.m_strFilter += " AND SubMatter_ID = " + DecimalText(itemId);
    set.Open(-1, 0, 0);
    for (; !set.IsEOF(); set.MoveNext()) {
        const CString id = DecimalText(set.m_SubMatter_ID);
        if (set.m_Item_Type == "Button Clean Database" && set.m_Run_A_Dialog_Form < 0) {
            AfxMessageBox("Warning! A 'Button Clean Database' (id = " + id +
                          ") did not set its 'delete all record for the following table'.\n" +
                          "Please go to 'Form Item Definition' to set the table name.");
            set.Close();
            return;
        }
        if ((BeginsWith(set.m_Item_Type, "ListBox") || BeginsWith(set.m_Item_Type, "Grid Table")) &&
            set.m_Equal_To_Data == set.m_SubMatter_ID) {
            BOOL addOrMove = FALSE;
            long loadId = -1;
            for (const FormSnapshot::Row& row : formRows) {
                if (row.itemType == "Button Add" || row.itemType == "Button Move")
                    addOrMove = TRUE;
                if (row.itemType == "Button Load" && loadId < 0)
                    loadId = row.id;
            }
            if (!addOrMove && loadId >= 0)
                AfxMessageBox("Remind! Table column (id = " + id +
                              "), which is designed presets 'limited value' (point). \n " +
                              "Edit box it is not, it can not be the user with the keys to enter any value. \n " +
                              "So: button 'Load' (id = " + DecimalText(loadId) + ") may bring trouble! ");
        }
    }
    set.Close();
    Invalidate(TRUE);
}

void CFormingMatterView::DefineForm(FormSnapshot& snapshot)
{
    CFormingMatterDoc* pDoc = GetDocument();
    CMatterObject* pForm = pDoc->m_pFormObject;
    DialogIdTable[kFormItemDefinitionItemDialogEntry] = IDD_FORM_ITEM_DEFINITION;
    CFormItemDefinitionDlg dlg;
    PrepareFormDefinition(dlg, snapshot);
    if (dlg.DoModal() == IDOK) {
        pForm->m_strDataType = dlg.m_strItemType;
        pForm->m_strName = dlg.m_strItemName;
        pForm->m_strShowName = dlg.m_strNativeName.IsEmpty() ? dlg.m_strItemName : dlg.m_strNativeName;
        pForm->m_strProgrammingName = dlg.m_strProgrammingName;
    }
    Default();
    pDoc->m_bModified = TRUE;
    pDoc->SaveToDatabase();
    Invalidate(TRUE);
}

void CFormingMatterView::AddOtherAndButtonChoices(CFormItemDefinitionDlg& dlg, const FormSnapshot& snapshot,
                                                  const CString& buttonSeparator, BOOL bNegatedButtons)
{
    for (const TableItem& other : m_otherItems) {
        const int k = FindMatter(other.nId);
        if (k < 0)
            continue;
        const CString id = DecimalText(other.nId);
        FormItemDefinitionAddChoice(dlg.m_pDataItemList, other.nId, m_astrMatterNames[k] + " :" + id,
                  m_astrMatterShowNames[k] + " :" + id, theFormStore.GetDataTypeClassName(m_astrMatterDataTypes[k]),
                  -1, -1);
    }
    for (const FormSnapshot::Row& row : snapshot.rows) {
        const int k = FindMatter(row.id);
        if (!BeginsWith(row.itemType, "Button") || k < 0)
            continue;
        const CString id = DecimalText(row.id), kind = "(" + row.itemType + buttonSeparator;
        const CString className = theFormStore.GetDataTypeClassName(m_astrMatterDataTypes[k]);
        FormItemDefinitionAddChoice(dlg.m_pDataItemList, row.id, kind + m_astrMatterNames[k] + " :" + id,
                  kind + m_astrMatterShowNames[k] + " :" + id, className);
        if (bNegatedButtons)
            FormItemDefinitionAddChoice(dlg.m_pDataItemList, row.id, kind + "! " + m_astrMatterNames[k] + " :" + id,
                      kind + "! " + m_astrMatterShowNames[k] + " :" + id, className);
    }
}

void CFormingMatterView::PrepareFormDefinition(CFormItemDefinitionDlg& dlg, FormSnapshot& snapshot)
{
    CFormingMatterDoc* pDoc = GetDocument();
    CMatterObject* pForm = pDoc->m_pFormObject;
    dlg.m_pFormObject = pForm;
    dlg.m_pItemList = &pDoc->m_listItems;
    dlg.m_strHidingCondition = dlg.m_strUnableCondition = "FALSE";
    dlg.m_strFormDataType = dlg.m_strItemType = dlg.m_strDataType = pForm->m_strDataType;
    dlg.m_nFormId = dlg.m_nOwnerId = dlg.m_nItemId = pForm->m_nMatterID;
    dlg.m_strFormName = dlg.m_strItemName = pForm->m_strName;
    dlg.m_strFormShowName = dlg.m_strNativeName = pForm->m_strShowName;
    dlg.m_strProgrammingName = pForm->m_strProgrammingName;
    dlg.m_bLimitedData = dlg.m_bResetValue = dlg.m_bTableMemberItem = dlg.m_bOwnerIsTable = FALSE;
    DeleteAllObjects(dlg.m_pAutoKeyList);
    DeleteAllObjects(dlg.m_pDataItemList);

    // The members of the form's tables, with the top of the item that shows each (0 for none).
    {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            auto table = std::find(m_anFormTableIds.begin(), m_anFormTableIds.end(), set.m_Matter_ID);
            const int k = FindMatter(set.m_SubMatter_ID);
            if (table == m_anFormTableIds.end() || k < 0)
                continue;
            const size_t t = table - m_anFormTableIds.begin();
            const CString tableId = DecimalText(set.m_Matter_ID), id = DecimalText(set.m_SubMatter_ID);
            CString tablePart, tableShownPart;
            if (FindMatter(set.m_Matter_ID) >= 0) {
                tablePart = "(Database Table)  " + m_astrFormTableNames[t] + ":" + tableId + " ::    ";
                tableShownPart = "(Database Table)  " + m_astrFormTableShowNames[t] + ":" + tableId + " ::    ";
            }
            long top = 0;
            for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
                auto* pEach = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
                if (pEach->SubMatter_ID == set.m_SubMatter_ID) {
                    top = pEach->Y1;
                    break;
                }
            }
            FormItemDefinitionAddChoice(dlg.m_pDataItemList, set.m_SubMatter_ID, tablePart + m_astrMatterNames[k] + " :" + id,
                      tableShownPart + m_astrMatterShowNames[k] + " :" + id,
                      theFormStore.GetDataTypeClassName(m_astrMatterDataTypes[k]), set.m_Matter_ID, top);
        }
        set.Close();
    }
    // The form's buttons stand with three blanks after "::", without the negated entry.
    AddOtherAndButtonChoices(dlg, snapshot, ")    ::   ", FALSE);
    // Only the items of this form are offered.
    for (POSITION pos = dlg.m_pDataItemList->GetHeadPosition(); pos;) {
        const POSITION at = pos;
        auto* pEntry = static_cast<CModelItem*>(dlg.m_pDataItemList->GetNext(pos));
        if (std::none_of(snapshot.rows.begin(), snapshot.rows.end(),
                         [&](const FormSnapshot::Row& row) { return row.id == pEntry->m_nID; })) {
            dlg.m_pDataItemList->RemoveAt(at);
            delete pEntry;
        }
    }
}
