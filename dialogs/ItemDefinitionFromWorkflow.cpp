// The definition of a form's button opened from its node in a workflow diagram: the form's items
// are loaded, the catalogue gives the dialog its choices, and after OK the item record takes the
// dialog's values and the form's top table may be set to load by its keys.

#include "dialogs/ItemDefinitionRecord.h"
#include "common/OneOf.h"
#include "formrules/FormStore.h"

#include "dialogs/FormItemDefinitionDlg.h"
#include "common/ResourceStrings.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "formrules/FormSubMatterObject.h"
#include "formrules/FormCatalogue.h"
#include "model/MatterObject.h"
#include "model/ModelObject.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "platform/core/ObList.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <memory>
#include <set>

namespace {

CFormSubMatterObject* FindItem(CObList& items, long itemId)
{
    for (POSITION pos = items.GetHeadPosition(); pos != nullptr;) {
        auto* item = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        if (item->SubMatter_ID == itemId)
            return item;
    }
    return nullptr;
}

// The Matter row's show name and data type; FALSE when there is no row.
BOOL ItemDefinitionFromWorkflowReadObject(long id, CString& showName, CString& dataType)
{
    CMatterSet object(theModelDatabase.m_pDatabase);
    object.m_strFilter = "Matter_ID = " + DecimalText(id);
    object.Open();
    const BOOL found = !object.IsEOF();
    if (found) {
        showName = object.m_FormShow_Name;
        dataType = object.m_Data_Type;
    }
    object.Close();
    return found;
}

CModelItem* NewChoice(CObList* pList, const CString& text, const CString& display, long id, long tableId = -1,
                      long position = 0)
{
    auto* pChoice = new CModelItem;
    pChoice->m_strName = text;
    pChoice->m_strSecondText = display;
    pChoice->m_nID = id;
    pChoice->m_nParentID = tableId;
    pChoice->m_nFlag = position;
    pList->AddTail(pChoice);
    return pChoice;
}

// The number after the colon of a reference as the id it names: the last colon or the first; -1
// when there is no colon, nothing after it, or no decimal id.
long ReferenceId(const CString& reference, BOOL lastColon)
{
    const int colon = lastColon ? reference.ReverseFind(':') : reference.Find(':');
    if (colon < 0)
        return -1;
    CString idText = reference.Mid(colon + 1);
    idText.Trim();
    long id = -1;
    if (!IsIntegerText(idText) || !TryTextToLong(idText, id))
        return -1;
    return id;
}

// The button or box's own link to a form or dialog, by its kind.
long NormalizedDialogTarget(const CFormSubMatterObject& record)
{
    const CString& type = record.Item_Type;
    if (type == "Directory Tree")
        return record.Run_A_Dialog_Form;
    if (IsOneOf(type, {"Button Clean", "Button Cancel", "Button Close", "Button Exit"}))
        return -1;
    if (type.Left(7) != "EditBox" && type.Left(7) != "ListBox" && type.Left(10) != "Grid Table" &&
        type.Left(8) != "ComboBox" && type.Left(6) != "Button" && type != "Edit Window")
        return -1;
    if (IsOneOf(type, {"Button Web", "Button OK", "Button Create", "Button Move", "Button Replace", "Button Run",
                       "Button Display All", "Button Make Message", "Button Open Message"}))
        return record.FormingMatter_ID;
    return record.Run_A_Dialog_Form;
}

// The kinds whose dialog reference is the owner table when the owner is one.
BOOL TakesOwnerTableReference(const CString& type)
{
    return IsOneOf(type, {"Button Create", "Button Delete", "Button Delete Record", "Button Input", "Button Output",
                          "Button Clean Database", "Button Login", "Button Make Message", "Directory Tree"}) ||
           type.Left(13) == "Button Select";
}

int FindObject(const CFormStore& store, const CFormCatalogue& catalogue, long id)
{
    for (int k = 0; k < catalogue.m_nObjects; ++k)
        if (store.m_ObjectIds[k] == id)
            return k;
    return -1;
}

void FillConditionLists(CFormItemDefinitionDlg& dlg, CObList& items)
{
    NewChoice(dlg.m_pConditionTermList, "TRUE", "TRUE", -1);
    NewChoice(dlg.m_pConditionTermList, "FALSE", "", -1);
    for (POSITION pos = items.GetHeadPosition(); pos != nullptr;) {
        const auto* record = static_cast<const CFormSubMatterObject*>(items.GetNext(pos));
        const CString& type = record->Item_Type;
        if (type != "CheckBox" && type != "Radio Button" && type.Left(6) != "Button")
            continue;
        const CString id = DecimalText(record->SubMatter_ID);
        const CString text = record->Name + ":" + id, display = record->FormShow_Name + ":" + id;
        const CString negated = "! (" + record->Name + ":" + id + ")";
        NewChoice(dlg.m_pConditionTermList, text, display, record->SubMatter_ID);
        NewChoice(dlg.m_pConditionTermList, negated, "", record->SubMatter_ID);
        if (type == "Radio Button") {
            NewChoice(dlg.m_pRadioButtonList, text, display, record->SubMatter_ID);
            NewChoice(dlg.m_pRadioButtonList, negated, "", record->SubMatter_ID);
        }
    }
}

void FillValueSourceList(const CFormStore& store, const CFormCatalogue& catalogue, CObList* pList)
{
    for (int t = 0; t < store.m_nFormTables; ++t) {
        const CString tableId = DecimalText(store.m_FormTableIds[t]);
        for (int c = 0; c < store.m_ColumnCounts[t]; ++c) {
            const int k = t * FORM_STORE_TABLE_COLUMNS + c;
            const CString columnId = DecimalText(store.m_ColumnIds[k]);
            NewChoice(pList,
                      "(Database Table) " + store.m_FormTableNames[t] + ":" + tableId + "::    " + store.m_ColumnNames[k] +
                          " :" + columnId,
                      "(Database Table) " + store.m_FormTableShowNames[t] + ":" + tableId + "::    " +
                          store.m_ColumnShowNames[k] + " :" + columnId,
                      store.m_ColumnIds[k], store.m_FormTableIds[t], store.m_ColumnTops[k]);
        }
    }
    for (int i = 0; i < store.m_nOtherItems; ++i) {
        const int k = FindObject(store, catalogue, store.m_OtherItemIds[i]);
        if (k < 0)
            continue;
        const CString id = DecimalText(store.m_OtherItemIds[i]);
        NewChoice(pList, store.m_ObjectNames[k] + " :" + id, store.m_ObjectShowNames[k] + " :" + id,
                  store.m_OtherItemIds[i], -1, -1);
    }
    for (const CFormCatalogue::FormRow& row : catalogue.m_formRows) {
        if (row.itemType.Left(6) != "Button")
            continue;
        const int k = FindObject(store, catalogue, row.itemId);
        if (k < 0)
            continue;
        const CString id = DecimalText(row.itemId), kind = "(" + row.itemType + ")    ::    ";
        NewChoice(pList, kind + store.m_ObjectNames[k] + " :" + id, kind + store.m_ObjectShowNames[k] + " :" + id,
                  row.itemId);
        NewChoice(pList, kind + "! " + store.m_ObjectNames[k] + " :" + id,
                  kind + "! " + store.m_ObjectShowNames[k] + " :" + id, row.itemId);
    }
    // Only items of the form can give the value.
    std::set<long> formItems;
    for (const CFormCatalogue::FormRow& row : catalogue.m_formRows)
        formItems.insert(row.itemId);
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;) {
        const POSITION current = pos;
        CObject* pEntry = pList->GetNext(pos);
        if (formItems.count(static_cast<CModelItem*>(pEntry)->m_nID) == 0) {
            pList->RemoveAt(current);
            delete pEntry;
        }
    }
    for (const char* constant : {"TRUE", "FALSE", "0", "1", "-1"})
        NewChoice(pList, constant, constant, 0);
}

void FillTargetList(const CFormStore& store, const CFormCatalogue& catalogue, const CFormSubMatterObject& record,
                    CObList* pList)
{
    const CString& type = record.Item_Type;
    auto add = [&](int id, const CString& name, const CString& showName) {
        NewChoice(pList, name + ":" + DecimalText(id), showName + ":" + DecimalText(id), id);
    };
    if (type == "Directory Tree") {
        for (int k = 0; k < catalogue.m_nDatabaseTables; ++k)
            add(store.m_DatabaseTableIds[k], store.m_DatabaseTableNames[k], store.m_DatabaseTableShowNames[k]);
    } else if (IsOneOf(type, {"Button Login", "Button Create", "Button Delete", "Button Delete Record",
                              "Button Clean Database"}) ||
               type.Left(13) == "Button Select") {
        for (int t = 0; t < store.m_nFormTables; ++t)
            add(store.m_FormTableIds[t], store.m_FormTableNames[t], store.m_FormTableShowNames[t]);
    } else if (IsOneOf(type, {"Button Add", "Button Open", "Button Change", "Button Input", "Button Output",
                              "Button Web", "Button OK", "Button Move", "Button Replace", "Button Run",
                              "Button Display All", "Button Make Message", "Button Open Message"}) ||
               type.Left(15) == "Button Transfer") {
        for (int k = 0; k < catalogue.m_nForms; ++k)
            if (store.m_FormKinds[k] == 1 && store.m_FormIds[k] != record.FormingMatter_ID)
                add(store.m_FormIds[k], store.m_FormNames[k], store.m_FormShowNames[k]);
    } else {
        for (int k = 0; k < catalogue.m_nForms; ++k)
            add(store.m_FormIds[k], store.m_FormNames[k], store.m_FormShowNames[k]);
    }
}

void WarnAboutUnlinkedButton(const CFormSubMatterObject& record)
{
    const CString id = DecimalText(record.SubMatter_ID);
    if (IsOneOf(record.Item_Type, {"Button Add", "Button Change", "Button Web", "Button Move", "Button Replace",
                                   "Button Run", "Button Display All", "Button Open", "Button Make Message",
                                   "Button Open Message"}) &&
        record.Run_A_Dialog_Form < 0 && record.Run_Process_Form_Dialog.IsEmpty())
        TellUser("Caution! your button ( its id = " + id + " ) " + "does nothing (not link to a dialog).");
    else if (record.Item_Type == "Button Select Deleting" && record.Run_A_Dialog_Form < 0)
        TellUser(NativeLanguageMode ? "注意! 你的 按钮‘删除’ ( its id = " + id + " ) " + "还没有链接一个数据库."
                                         : "Caution! your button ' Delete ' ( its id = " + id + " ) " +
                                               "did not link to a table.");
}

void SetItemTemplate()
{
    DialogIdTable[7] = NativeLanguageMode ? IDD_FORM_ITEM_DEFINITION + 10000 : IDD_FORM_ITEM_DEFINITION;
}

} // namespace

void CopyItemDefinitionFields(const CFormItemDefinitionDlg& dlg, CFormSubMatterObject& record)
{
    record.FormShow_Name = dlg.m_strNativeName;
    record.RowCharNo = dlg.m_nBoxWidth;
    record.Line_Number = dlg.m_nBoxHeight;
    record.Filter_Rule = dlg.m_strFilterRule;
    record.Manually_Set_Filter = dlg.m_bManualFilter;
    record.Item_Type = dlg.m_strItemType;
    record.Same_Database_Data = dlg.m_strSameDatabaseData;
    record.Allow_Change_Value = dlg.m_bAllowChangeValue;
    record.Allow_Empty_Value = dlg.m_bAllowEmptyValue;
    record.Run_Process_Form_Dialog = dlg.m_strRunAfterClose;
    record.ResetData = dlg.m_strResetData;
    record.ResetData.TrimRight();
    record.FormingMatter_ID = dlg.m_nFormId;
    record.Condition_Of_Hiding = dlg.m_strHidingCondition;
    record.Condition_Of_Unable = dlg.m_strUnableCondition;
    record.Align_Text = dlg.m_nAlignText;
    record.Form_Special = dlg.m_strFormSpecial;
}

void CopyItemDefinitionIntoRecord(const CFormItemDefinitionDlg& dlg, CFormSubMatterObject& record)
{
    record.Name = dlg.m_strItemName;
    CopyItemDefinitionFields(dlg, record);

    const CString& type = record.Item_Type;
    const BOOL listKind = type.Left(7) == "ListBox" || type.Left(8) == "ComboBox" || type.Left(10) == "Grid Table";
    if (dlg.m_bLimitedData) {
        const int colon = dlg.m_strEqualToObject.ReverseFind(':');
        CString rest = colon < 0 ? CString() : dlg.m_strEqualToObject.Mid(colon + 1);
        rest.Trim();
        record.Equal_To_Data = ReferenceId(dlg.m_strEqualToObject, TRUE);
        if (rest.IsEmpty())
            record.Filter_Rule.Empty();
    } else if (!(listKind && !dlg.m_bOwnerIsTable)) {
        record.Equal_To_Data = -1;
    }

    // A box's link is the one prepared for it: what the dialog shows of the owner table is no link.
    CString dialogReference = dlg.m_strDialogForm;
    if (type.Left(7) == "EditBox" || type == "Edit Window" || (dlg.m_bOwnerIsTable && listKind))
        dialogReference = dlg.m_strInitialDialogForm;
    record.Run_A_Dialog_Form = ReferenceId(dialogReference, FALSE);
}

namespace {

// When the form's top table has no item with a value source and the form loads data, the
// designer may have the key items load by their own values.
void OfferKeyLoadingOfTopTable(const CFormStore& store, CObList& items, const CFormSubMatterObject& record,
                               CObList* pValueSources, const CFormCatalogue& catalogue, long formId)
{
    const long ownerId = catalogue.m_nOwnerId;
    std::set<long> tables, tableItems;
    for (POSITION pos = pValueSources->GetHeadPosition(); pos != nullptr;) {
        const auto* entry = static_cast<const CModelItem*>(pValueSources->GetNext(pos));
        if (entry->m_nFlag >= 0)
            continue;
        if (entry->m_nParentID > 0 && entry->m_nParentID != ownerId && entry->m_nFlag < record.Y1)
            continue;
        const int k = FindObject(store, catalogue, entry->m_nParentID);
        if (k < 0 || store.m_ObjectDataTypes[k].Left(14) != "Database Table")
            continue;
        tables.insert(entry->m_nParentID);
        tableItems.insert(entry->m_nID);
    }
    if (tables.size() != 1)
        return;
    BOOL hasSource = FALSE, loads = FALSE;
    for (POSITION pos = items.GetHeadPosition(); pos != nullptr;) {
        const auto* item = static_cast<const CFormSubMatterObject*>(items.GetNext(pos));
        if (item->Equal_To_Data >= 0 && tableItems.count(item->SubMatter_ID) != 0)
            hasSource = TRUE;
        if (item->Item_Type.Left(4) == "Load")
            loads = TRUE;
    }
    if (hasSource || !loads)
        return;
    const CString question =
        NativeLanguageMode ? CString("注意：这幅窗体的处于最高位置的一个数据库表，没有预置用于取指定值的项.\n"
                                     "所以，这个窗体设计为'刚打开就已加载完整的数据'. 请查一下，这样设计是否有必要 ?\n")
                           : "Note: This form's top position table items have no initial 'Eualt-To' value. \n"
                             "So, this table items suppose to be loaded full data (not empty).\n"
                             "Please see the Matter definition form (id = " +
                                 DecimalText(formId) + " ).";
    if (TellUser(question, MB_YESNO) != IDNO)
        return;
    // Every key item takes its own value; the rows change together or not at all.
    CModelObject::WriteInTransaction([&] {
        for (POSITION pos = items.GetHeadPosition(); pos != nullptr;) {
            auto* item = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
            if (item->Data_Type.Left(17) != "Database Auto Key" && item->Data_Type.Left(12) != "Database Key")
                continue;
            item->Equal_To_Data = item->SubMatter_ID;
            CFormSubMatterSet row(theModelDatabase.m_pDatabase);
            row.m_strFilter = "FormingMatter_ID = " + DecimalText(item->FormingMatter_ID) +
                              " AND SubMatter_ID = " + DecimalText(item->SubMatter_ID);
            row.Open();
            if (!row.IsEOF()) {
                row.Edit();
                row.m_Equal_To_Data = item->SubMatter_ID;
                row.Update();
            }
            row.Close();
        }
    });
}

} // namespace

void CFormStore::OpenItemDefinitionFromWorkflow(long itemId, long processId)
{
    (void)processId;
    if (itemId < 0)
        return;
    // A button that belongs to no object has no form to open (an empty object would be made for
    // it otherwise).
    CString ownerType;
    long formId = theModelService.GetOwnerMatter(itemId, ownerType);
    if (formId < 0)
        return;
    std::unique_ptr<CMatterObject> pForm(CMatterObject::LoadOrCreate(formId));
    if (!pForm)
        return;
    CObList items(10);
    struct ItemsOwner
    {
        CObList& list;
        ~ItemsOwner() { DeleteAllObjects(&list); }
    } itemsOwner{items};
    LoadFormItems(itemId, formId, &items);
    SetCursor(WaitCursor);

    CFormSubMatterObject* record = FindItem(items, itemId);
    // A stale node names an item its form no longer holds: there is nothing to define.
    if (record == nullptr && !items.IsEmpty())
        return;
    if (record != nullptr)
        WarnAboutUnlinkedButton(*record);

    CFormCatalogue catalogue;
    BuildItemDefinitionCatalogue(itemId, formId, &items, catalogue);

    CString resetProgram;
    {
        CFormAndTransferSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        row.Open();
        if (!row.IsEOF())
            resetProgram = theModelService.RefreshIdListNames(row.m_Reset_Program);
        row.Close();
    }

    if (items.IsEmpty()) {
        // The form's own definition.
        SetItemTemplate();
        CFormItemDefinitionDlg dlg;
        dlg.m_strHidingCondition = dlg.m_strUnableCondition = "FALSE";
        dlg.m_nItemId = dlg.m_nFormId = dlg.m_nOwnerId = formId;
        dlg.m_strItemName = dlg.m_strFormName = pForm->m_strName;
        dlg.m_strNativeName = dlg.m_strFormShowName = pForm->m_strShowName;
        dlg.m_strItemType = dlg.m_strDataType = dlg.m_strFormDataType = pForm->m_strDataType;
        dlg.m_bLimitedData = dlg.m_bResetValue = dlg.m_bOwnerIsTable = dlg.m_bTableMemberItem = FALSE;
        dlg.m_pFormObject = pForm.get();
        dlg.m_pItemList = &items;
        if (dlg.DoModal() == IDOK)
            pForm->m_strDataType = dlg.m_strItemType;
        return;
    }
    if (record->SubMatter_ID <= 0) {
        TellUser(LoadResString(IDS_PROCESS_DELETED));
        return;
    }

    SetItemTemplate();
    CFormItemDefinitionDlg dlg;
    dlg.m_nItemId = record->SubMatter_ID;
    dlg.m_strItemName = record->Name;
    dlg.m_strNativeName = record->FormShow_Name;
    dlg.m_nBoxWidth = record->RowCharNo;
    dlg.m_nBoxHeight = record->Line_Number;
    dlg.m_strHidingCondition = record->Condition_Of_Hiding.IsEmpty() ? CString("FALSE") : record->Condition_Of_Hiding;
    dlg.m_strUnableCondition = record->Condition_Of_Unable.IsEmpty() ? CString("FALSE") : record->Condition_Of_Unable;
    dlg.m_bManualFilter = record->Manually_Set_Filter;
    dlg.m_strItemType = record->Item_Type;
    dlg.m_strDataType = record->Data_Type;
    dlg.m_bAllowChangeValue = record->Allow_Change_Value;
    dlg.m_bAllowEmptyValue = record->Allow_Empty_Value;

    // The rule text in its canonical form, its actions with current names.
    CString conditions, actions, waiting, operations;
    SplitIfStatement(record->Run_Process_Form_Dialog, conditions, actions, waiting, operations);
    theModelService.ConvertIdsToNames(actions, 1);
    CString ruleText = record->Run_Process_Form_Dialog;
    TranslateConditionToIfCode(ruleText, conditions, actions, waiting, operations, 0);
    dlg.m_strRunAfterClose = ruleText;
    dlg.m_strRunCondition = conditions;
    dlg.m_strRunProcess = actions;
    dlg.m_strRunFormWaiting = waiting;
    dlg.m_strRunFormOperation = operations;

    // The value source.
    BOOL sourceFound = FALSE;
    if (record->Equal_To_Data >= 0) {
        if (record->Data_Type != "Button Create") {
            for (const CFormCatalogue::DataItem& item : catalogue.m_dataItems)
                if (item.id == record->Equal_To_Data) {
                    dlg.m_strEqualToObject = item.name + ":" + DecimalText(item.id);
                    sourceFound = TRUE;
                    break;
                }
        } else {
            for (int k = 0; k < catalogue.m_nDatabaseTables; ++k)
                if (m_DatabaseTableIds[k] == record->Equal_To_Data) {
                    const CString& name =
                        m_DatabaseTableShowNames[k].IsEmpty() ? m_DatabaseTableNames[k] : m_DatabaseTableShowNames[k];
                    dlg.m_strEqualToObject = name + ":" + DecimalText(record->Equal_To_Data);
                    sourceFound = TRUE;
                    break;
                }
        }
        if (!sourceFound)
            record->Equal_To_Data = -1;
    }
    dlg.m_bLimitedData = record->Equal_To_Data >= 0;
    if (!sourceFound) {
        CString resetData = record->ResetData;
        resetData.TrimRight();
        dlg.m_strResetData = dlg.m_strResetDataCopy = resetData;
    }
    dlg.m_bResetValue = !record->ResetData.IsEmpty();
    for (const CFormCatalogue::FormRow& row : catalogue.m_formRows)
        if (row.itemId == record->SubMatter_ID) {
            dlg.m_strFilterRule = row.filterRule;
            break;
        }
    dlg.m_bFromFile =
        (record->Item_Type == "Picture" || record->Item_Type == "Radio Button") && !record->Form_Picture.IsEmpty();

    // The form or dialog the item opens.
    record->Run_A_Dialog_Form = NormalizedDialogTarget(*record);
    if (record->Run_A_Dialog_Form >= 0) {
        CString showName, dataType;
        if (ItemDefinitionFromWorkflowReadObject(record->Run_A_Dialog_Form, showName, dataType))
            dlg.m_strDialogForm = dlg.m_strInitialDialogForm = showName + ":" + DecimalText(record->Run_A_Dialog_Form);
    }

    dlg.m_strSameDatabaseData = record->Same_Database_Data;
    dlg.m_nAlignText = record->Align_Text;
    dlg.m_strFormSpecial = record->Form_Special;
    dlg.m_nItemTop = record->Y1;
    dlg.m_strFormDataType = pForm->m_strDataType;
    dlg.m_nFormId = record->FormingMatter_ID;
    dlg.m_strFormName = pForm->m_strName;
    dlg.m_strFormShowName = pForm->m_strShowName;
    dlg.m_pFormObject = pForm.get();
    dlg.m_strResetProgram = resetProgram;

    // The owner of the item's object.
    const long ownerId = catalogue.m_nOwnerId;
    CString ownerShowName, ownerDataType;
    if (ownerId >= 0)
        ItemDefinitionFromWorkflowReadObject(ownerId, ownerShowName, ownerDataType);
    dlg.m_nOwnerId = ownerId;
    dlg.m_strOwnerDataType = ownerDataType;
    const CString& type = record->Item_Type;
    dlg.m_bOwnerIsTable = ownerDataType.Left(14) == "Database Table";
    if (dlg.m_bOwnerIsTable && TakesOwnerTableReference(type)) {
        dlg.m_strOldDialogForm = dlg.m_strDialogForm;
        dlg.m_strDialogForm = ownerShowName + ":" + DecimalText(ownerId);
    }
    dlg.m_bTableMemberItem = (dlg.m_bOwnerIsTable && type.Left(6) != "Button") || type == "Button Web";
    dlg.m_pItemList = &items;

    FillConditionLists(dlg, items);
    FillValueSourceList(*this, catalogue, dlg.m_pDataItemList);
    FillTargetList(*this, catalogue, *record, dlg.m_pTargetFormList);

    // An auto key of the form's first table loads one record only when it has a value source.
    if (dlg.m_nFormId >= 0 && dlg.m_strDataType.Left(17) == "Database Auto Key" && ownerId >= 0) {
        m_nUnboundItems = 0;
        m_nTableOrder = 0;
        for (int& table : m_TableOrder)
            table = -1;
        int dependentCounts[FORM_STORE_TABLE_ORDER] = {};
        CString dependentTexts[FORM_STORE_TABLE_ORDER];
        CollectFormDataObjects(dlg.m_nFormId, &m_nUnboundItems, m_UnboundItemIds, &m_nTableOrder, m_TableOrder,
                               dependentCounts, dependentTexts);
        if (m_TableOrder[0] == ownerId && (dlg.m_strEqualToObject == "-1" || dlg.m_strEqualToObject.IsEmpty()))
            TellUser("This EditBox data has data type 'Database Auto Key', and need load unique recored.\n"
                          "If you do not want to load all record for this database table,\n"
                          "you need set the 'this item initial value' in the following definition form!");
    }

    if (dlg.DoModal() != IDOK)
        return;

    record = FindItem(items, itemId);
    if (record == nullptr || record->Item_Type.IsEmpty())
        return;
    if (record->SubMatter_ID != dlg.m_nItemId) {
        // The dialog answered for another item: nothing of it belongs to this record.
        TellUser("Show me this case ZZZ !!!");
        return;
    }
    CopyItemDefinitionIntoRecord(dlg, *record);
    OfferKeyLoadingOfTopTable(*this, items, *record, dlg.m_pDataItemList, catalogue, formId);
}
