// Loading a form's items into item records, and the first shown and enabled state that the
// conditions naming the form's buttons give them.

#include "formrules/FormStore.h"

#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "formrules/FormSubMatterObject.h"
#include "formrules/ItemReferences.h"
#include "model/ModelService.h"
#include "platform/core/ObList.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The model-wide look-ups of one load: the first owner of every member object, the database
// table objects and the program class of every data type (the first row of a type counts).
struct LoadTables
{
    std::unordered_map<long, long> ownerOfMember;
    std::unordered_set<long> databaseTables;
    std::unordered_map<std::string, CString> classOfType;
};

void ReadLoadTables(LoadTables& tables)
{
    CMatterSubMatterSet members(theModelDatabase.m_pDatabase);
    members.Open();
    for (; !members.IsEOF(); members.MoveNext())
        tables.ownerOfMember.emplace(members.m_SubMatter_ID, members.m_Matter_ID);
    members.Close();

    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext())
        if (objects.m_Data_Type.Left(14) == "Database Table")
            tables.databaseTables.insert(objects.m_Matter_ID);
    objects.Close();

    CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
    types.Open();
    for (; !types.IsEOF(); types.MoveNext())
        tables.classOfType.emplace(types.m_Data_Type.Str(), types.m_Class_Name);
    types.Close();
}

// Conditions are kept with the names before the ids and without blanks.
CString ConditionForItems(CString condition)
{
    theModelService.ConvertIdsToNames(condition, 0);
    condition.Remove(' ');
    return condition;
}

CString WithNames(CString text)
{
    theModelService.ConvertIdsToNames(text, 0);
    return text;
}

void FillFromRows(CFormSubMatterObject& item, const CMatterSet& object, const CFormSubMatterSet& row)
{
    item.FormSubMatter_Tag = row.m_Tag;
    item.SubMatter_ID = object.m_Matter_ID;
    item.Web_SubMatter_ID = row.m_Web_SubMatter_ID;
    item.Name = object.m_Name;
    item.Programming_Object_Name = object.m_Programming_Object_Name;
    item.FormShow_Name = object.m_FormShow_Name.IsEmpty() ? object.m_Name : object.m_FormShow_Name;
    item.Description = object.m_Description;
    item.Data_Type = object.m_Data_Type;
    item.Special_Initial_Value = object.m_Special_Initial_Value;
    item.Private_Type = object.m_Private_Type;
    item.Object_Storage = object.m_Object_Storage;
    item.Attribute = object.m_Attribute;
    item.NodeOpened = object.m_NodeOpened;
    item.X = object.m_X;
    item.Y = object.m_Y;

    item.FormingMatter_ID = row.m_FormingMatter_ID;
    item.Item_Type = row.m_Item_Type;
    item.RowCharNo = row.m_RowCharNo;
    item.Line_Number = row.m_Line_Number;
    item.Align_Text = row.m_Align_Text;
    item.Manually_Set_Filter = row.m_Manually_Set_Filter;
    item.Condition_Of_Hiding = ConditionForItems(row.m_Condition_Of_Hiding);
    item.Condition_Of_Unable = ConditionForItems(row.m_Condition_Of_Unable);
    item.Equal_To_Data = row.m_Equal_To_Data;
    item.ResetData = WithNames(row.m_ResetData);
    item.Filter_Rule = row.m_Filter_Rule;
    theModelService.ConvertIdsToProgrammingNames(item.Filter_Rule, 0);
    item.Styles = row.m_Styles;
    item.Form_Color = row.m_Form_Color;
    item.Form_Picture = row.m_Form_Picture;
    item.Form_Font = row.m_Form_Font;
    item.Form_PageNo = row.m_Form_PageNo;
    item.Item_Function = row.m_Item_Function;
    item.Same_Database_Data = WithNames(row.m_Same_Database_Data);
    item.Allow_Change_Value = row.m_Allow_Change_Value;
    item.Allow_Empty_Value = row.m_Allow_Empty_Value;
    item.Button_Attribute = row.m_Button_Attribute;
    item.Button_Used_By = row.m_Button_Used_By;
    item.Run_Process_Form_Dialog = row.m_Run_Process_Form_Dialog;
    if (!item.Run_Process_Form_Dialog.IsEmpty())
        theModelService.ConvertIdsToNames(item.Run_Process_Form_Dialog, 0);
    item.Run_A_Dialog_Form = row.m_Run_A_Dialog_Form;
    item.Form_Special = WithNames(row.m_Form_Special);
    item.X1 = row.m_X1;
    item.Y1 = row.m_Y1;
    item.X2 = row.m_X2;
    item.Y2 = row.m_Y2;
    item.m_nValueState = -1;
    item.m_bHiddenNow = FALSE;
    item.m_bUnableNow = FALSE;
}

// A button as the conditions of the items refer to it.
struct ButtonReferences
{
    CFormSubMatterObject* button;
    CString hiding;
    ItemReferenceTexts refs;
};

} // namespace

void CFormStore::LoadFormItems(long /*nItemId*/, long nFormId, CObList* pItems)
{
    LoadTables tables;
    ReadLoadTables(tables);

    DeleteAllObjects(pItems);

    CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = "FormingMatter_ID = " + DecimalText(nFormId);
    rows.Open();
    CMatterSet object(theModelDatabase.m_pDatabase);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        object.m_strFilter = "Matter_ID = " + DecimalText(rows.m_SubMatter_ID);
        object.Open();
        if (object.IsEOF()) {
            // The item's object is gone: its place on the form goes with it.
            object.Close();
            rows.Delete();
            continue;
        }
        auto* item = new CFormSubMatterObject;
        FillFromRows(*item, object, rows);
        object.Close();

        auto owner = tables.ownerOfMember.find(item->SubMatter_ID);
        item->Owner_Matter_ID = owner == tables.ownerOfMember.end() ? -1 : owner->second;
        item->m_bFromOtherObject = item->Owner_Matter_ID != nFormId;
        item->m_bFromDatabaseTable = item->m_bFromOtherObject && item->Owner_Matter_ID >= 0 &&
                                     tables.databaseTables.count(item->Owner_Matter_ID) != 0;
        auto typeClass = tables.classOfType.find(item->Data_Type.Str());
        if (typeClass != tables.classOfType.end())
            item->m_strClassName = typeClass->second;
        pItems->AddTail(item);
    }
    rows.Close();

    ApplyButtonConditions(pItems);
}

void CFormStore::ApplyButtonConditions(CObList* pItems)
{
    std::vector<ButtonReferences> buttons;
    for (POSITION pos = pItems->GetHeadPosition(); pos;) {
        auto* item = static_cast<CFormSubMatterObject*>(pItems->GetNext(pos));
        if (item->Item_Type.Left(6) != "Button")
            continue;
        ButtonReferences& button = buttons.emplace_back();
        button.button = item;
        button.hiding = item->Condition_Of_Hiding;
        button.hiding.Remove(' ');
        button.refs = MakeItemReferenceTexts(item->SubMatter_ID);
    }

    for (const ButtonReferences& button : buttons) {
        for (POSITION pos = pItems->GetHeadPosition(); pos;) {
            auto* item = static_cast<CFormSubMatterObject*>(pItems->GetNext(pos));
            if (item == button.button) {
                item->m_nValueState = -1;
                if (IsTrueText(button.hiding))
                    item->m_bHiddenNow = 1;
                else if (IsFalseText(button.hiding))
                    item->m_bHiddenNow = 0;
            }
            if (item->Condition_Of_Hiding == button.refs.plain)
                item->m_bHiddenNow = 0;
            else if (item->Condition_Of_Hiding == button.refs.negated || item->Condition_Of_Hiding == button.refs.bracket)
                item->m_bHiddenNow = 1;
            if (item->Condition_Of_Unable == button.refs.plain)
                item->m_bUnableNow = 0;
            else if (item->Condition_Of_Unable == button.refs.negated || item->Condition_Of_Unable == button.refs.bracket)
                item->m_bUnableNow = 1;
        }
    }
}
