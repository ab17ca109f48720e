// The form item pass: one form item record and one web item record for every item of every
// designed form (of the submit form alone in a web run), with the item's numbers, flags, value
// and run texts, names, reset expression, format, conditions and checks; after the pass each
// form's data filters of one table are joined.

#include "generator/CodeGenerator.h"
#include "generator/FormItemRowSets.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "common/RepairTransaction.h"
#include "model/ModelService.h"
#include "platform/core/ObList.h"

#include <memory>

// What the form side reads of every form, whichever form a web run submits: the data the forms
// return, the submit addresses and the form store's checks of the whole model.
void CCodeGenerator::PrepareFormChecks()
{
    IndexObjectsAndMembers();
    ReadFormTransfers();
    CheckSubmitAddresses();

    // The form store's own checks report through their boxes and GenerationErrorText.
    theModelService.SyncWebItemNameWithSubmitForm();
    theModelService.CheckFormButtonDefinitions(1);
    theModelService.CheckButtonFinalProcesses();
}

void CCodeGenerator::PrepareFormItems()
{
    // (Made anew: the generator of a web run's entry has records of its own.)
    IndexObjectsAndMembers();
    m_loginButtons.clear();
    m_itemFilters.clear();
    m_formItemTables.clear();

    m_pFormItemList = new CObList(10);
    m_pFormItemDetailList = new CObList(10);
    CFormItemPassRowSet rows(theModelDatabase.m_pDatabase);
    // A web run reads the items of its submit form only (in the order of the whole table). Any
    // other run reads them all, and keeps what its writing run reads of them: the pass and the
    // checks after it write no column of CFormItemRow, and the row is kept before the pass
    // changes its buffer.
    m_pPreparedFormReads.reset();
    CRunFormReads* prepared = nullptr;
    if (m_nSubmitItemId > 0) {
        rows.m_strFilter = "FormingMatter_ID = " + IntToText((int)m_nSubmitItemId);
    } else if (!m_pSharedFormReads) {
        m_pPreparedFormReads = std::make_shared<CRunFormReads>();
        prepared = m_pPreparedFormReads.get();
    }
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if (m_nSubmitItemId > 0 && rows.m_FormingMatter_ID != m_nSubmitItemId)
            continue;
        if (prepared)
            prepared->formItemsOfForm[rows.m_FormingMatter_ID].push_back(FormItemRowOf(rows));
        if (rows.m_Database_TableID > -1)
            m_formItemTables[rows.m_FormingMatter_ID] = rows.m_Database_TableID;
        auto item = std::make_unique<CGenMatterRecord>();
        auto web = std::make_unique<CGenMatterRecord>();
        ReadFormItemRecord(rows, item.get(), web.get());
        PrepareItemValueTexts(rows, item.get());
        PrepareItemRunText(rows, item.get());
        PrepareItemNames(rows, item.get(), web.get());
        m_pFormItemDetailList->AddHead(web.release());
        m_pFormItemList->AddTail(item.release());
    }
    rows.Close();
    if (prepared)
        prepared->formItemsRead = TRUE;
    StepProgress(8);
    DistributeItemFilters();
}

void CCodeGenerator::EditFormItemRow(long formId, long itemId, const std::function<void(CFormSubMatterSet&)>& edit)
{
    CRepairTransaction repair;
    CFormSubMatterSet stored(theModelDatabase.m_pDatabase);
    stored.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId) + " AND SubMatter_ID = " + IntToText((int)itemId);
    stored.Open();
    if (!stored.IsEOF()) {
        stored.Edit();
        edit(stored);
        stored.Update();
    }
    stored.Close();
    repair.Commit();
}

// The item's numbers and flags from its row, the repair of an always shown item with a reset
// value that may be changed, and the number kinds with a fixed count of decimals.
void CCodeGenerator::ReadFormItemRecord(CFormItemPassRowSet& row, CGenMatterRecord* item, CGenMatterRecord* web)
{
    SetFormItemForm(*item, row.m_FormingMatter_ID);
    SetFormItemDetailForm(*web, row.m_FormingMatter_ID);
    SetFormItemDetailItem(*web, row.m_SubMatter_ID);
    SetFormItemDetailWebElement(*web, row.m_Web_SubMatter_ID);
    SetFormItemDetailWidth(*web, row.m_Wide_No);
    SetFormItemDetailHeight(*web, row.m_High_No);
    SetFormItemKind(*item, row.m_Item_Type);
    SetFormItemRule(*item, row.m_Filter_Rule);
    SetFormItemId(*item, row.m_SubMatter_ID);
    SetFormItemLineCount(*item, row.m_Line_Number);
    SetFormItemEqualTo(*item, row.m_Equal_To_Data);
    SetFormItemWebElement(*item, row.m_Web_SubMatter_ID);
    SetFormItemPage(*item, row.m_Form_PageNo);
    // The item's group; an item of no group of numbers is a group of its own. The checks tell the
    // designer's own default buttons by it.
    long group = 0;
    if (!IsIntegerText(row.m_Group_ID) || !TryTextToLong(row.m_Group_ID, group)) {
        row.m_Group_ID = IntToText((int)row.m_SubMatter_ID);
        group = row.m_SubMatter_ID;
    }
    SetFormItemGroup(*item, group);

    // A list or button equal to itself has nothing to be equal to; the row buffer forgets it too.
    const CString& kind = row.m_Item_Type;
    if (kind.Left(8) != "ComboBox" && kind.Left(4) != "Edit" && row.m_Equal_To_Data == row.m_SubMatter_ID) {
        SetFormItemEqualTo(*item, -1);
        SetFormItemRule(*item, CString());
        row.m_Equal_To_Data = -1;
        row.m_Filter_Rule.Empty();
    }

    SetFormItemAlign(*item, row.m_Align_Text);
    SetFormItemContainer(*item, -1);
    SetFormItemTargetForm(*item, row.m_Run_A_Dialog_Form);
    SetFormItemLeft(*item, row.m_X1);
    SetFormItemRight(*item, row.m_X2);
    long flags = 0;
    if (row.m_Allow_Change_Value) {
        CString reset = row.m_ResetData;
        reset.TrimRight();
        const CString& hiding = row.m_Condition_Of_Hiding;
        if (reset.IsEmpty()) {
            flags |= 0x2;
        } else if (hiding == "FALSE" || hiding == "false" || hiding == "False" || hiding == "0") {
            // Always shown with a reset value: the value cannot be the user's, so the model
            // row stops offering it for change.
            EditFormItemRow(row.m_FormingMatter_ID, row.m_SubMatter_ID,
                            [](CFormSubMatterSet& stored) { stored.m_Allow_Change_Value = FALSE; });
        }
    }
    if (row.m_Allow_Empty_Value)
        flags |= 0x4;
    if (!row.m_Button_Attribute.IsEmpty() && kind.Left(6) == "Button" && row.m_Button_Attribute.Find("VK_RETURN") >= 0)
        flags |= 0x10;
    if (row.m_Align_Text == 0)
        flags |= 0x20;
    else if (row.m_Align_Text == 1)
        flags |= 0x40;
    else if (row.m_Align_Text == 2)
        flags |= 0x80;
    if (FormItemTargetFormOf(*item) > -1)
        if (CGenMatterRecord* opened = FindObject(FormItemTargetFormOf(*item))) {
            const CString& type = ObjectDataTypeOf(*opened);
            if (type == "Form On Menu")
                flags |= 0x1800;
            else if (type.Left(4) == "Form")
                flags |= 0x1000;
            else if (type == "Dialog On Menu")
                flags |= 0x2800;
            else if (type.Left(6) == "Dialog")
                flags |= 0x2000;
            else if (type.Left(8) == "Web Form")
                flags |= 0x8000;
        }
    SetFormItemFlags(*item, flags);

    if (kind.Left(7) == "EditBox")
        SetFormItemLineCount(*item, 1);
    static const char* const kNumberKinds[] = {"EditBox_2", "EditBox_4", "ComboBox_2", "ComboBox_4",
                                               "ListBox_2", "ListBox_4", "Grid Table_2", "Grid Table_4"};
    for (const char* numberKind : kNumberKinds)
        if (kind == numberKind && FindObject(FormItemIdOf(*item))) {
            SetFormItemRunText(*item, "double");
            SetFormItemOwnerType(*item, "double");
            break;
        }
}
