#pragma once
// Record sets of some columns of the form items (FORM_SUBMATTER, thirty-nine columns), for the
// readers that walk every item of the model: the driver copies every cell it fetches.

#include "common/ModelColumnsSet.h"

// The columns a writing run keeps of every form item (CCodeGenerator::CFormItemRow): twenty,
// leaving out five long texts.
class CFormItemRowSet : public CModelColumnsSet
{
public:
    explicit CFormItemRowSet(CDatabase* pDatabase) : CModelColumnsSet(pDatabase, "FORM_SUBMATTER") {}
    void ExchangeColumns(CFieldExchange* pFX) override
    {
        RFX_Long(pFX, "FormingMatter_ID", m_FormingMatter_ID);
        RFX_Long(pFX, "SubMatter_ID", m_SubMatter_ID);
        RFX_Long(pFX, "Web_SubMatter_ID", m_Web_SubMatter_ID);
        RFX_Text(pFX, "Item_Type", m_Item_Type, 255);
        RFX_Long(pFX, "Line_Number", m_Line_Number);
        RFX_Long(pFX, "Align_Text", m_Align_Text);
        RFX_Text(pFX, "Condition_Of_Hiding", m_Condition_Of_Hiding, 255);
        RFX_Text(pFX, "Condition_Of_Unable", m_Condition_Of_Unable, 255);
        RFX_Long(pFX, "Equal_To_Data", m_Equal_To_Data);
        RFX_Text(pFX, "ResetData", m_ResetData, 32000);
        RFX_Text(pFX, "Styles", m_Styles, 255);
        RFX_Text(pFX, "Button_Attribute", m_Button_Attribute, 32000);
        RFX_Int(pFX, "X1", m_X1);
        RFX_Int(pFX, "Y1", m_Y1);
        RFX_Int(pFX, "X2", m_X2);
        RFX_Int(pFX, "Y2", m_Y2);
        RFX_Text(pFX, "Form_Picture", m_Form_Picture, 255);
        RFX_Text(pFX, "Item_Function", m_Item_Function, 255);
        RFX_Long(pFX, "Database_TableID", m_Database_TableID);
        RFX_Long(pFX, "Wide_No", m_Wide_No);
    }

    long m_FormingMatter_ID = -1, m_SubMatter_ID = -1, m_Web_SubMatter_ID = -1;
    CString m_Item_Type;
    long m_Line_Number = 1, m_Align_Text = 0;
    CString m_Condition_Of_Hiding = "FALSE", m_Condition_Of_Unable = "FALSE";
    long m_Equal_To_Data = -1;
    CString m_ResetData, m_Styles, m_Button_Attribute;
    int m_X1 = 0, m_Y1 = 0, m_X2 = 0, m_Y2 = 0;
    CString m_Form_Picture, m_Item_Function;
    long m_Database_TableID = -1, m_Wide_No = 0;
};

// The columns the form item pass reads: the writing run's, which the pass keeps for it, and eleven
// more of its own; eight of the row's columns stay unread.
class CFormItemPassRowSet : public CFormItemRowSet
{
public:
    explicit CFormItemPassRowSet(CDatabase* pDatabase) : CFormItemRowSet(pDatabase) {}
    void ExchangeColumns(CFieldExchange* pFX) override
    {
        CFormItemRowSet::ExchangeColumns(pFX);
        RFX_Text(pFX, "Filter_Rule", m_Filter_Rule, 32000);
        RFX_Text(pFX, "Same_Database_Data", m_Same_Database_Data, 32000);
        RFX_Bool(pFX, "Allow_Change_Value", m_Allow_Change_Value);
        RFX_Bool(pFX, "Allow_Empty_Value", m_Allow_Empty_Value);
        RFX_Text(pFX, "Button_Used_By", m_Button_Used_By, 255);
        RFX_Text(pFX, "Run_Process_Form_Dialog", m_Run_Process_Form_Dialog, 32000);
        RFX_Long(pFX, "Run_A_Dialog_Form", m_Run_A_Dialog_Form);
        RFX_Text(pFX, "Form_Special", m_Form_Special, 32000);
        RFX_Int(pFX, "Form_PageNo", m_Form_PageNo);
        RFX_Long(pFX, "High_No", m_High_No);
        RFX_Text(pFX, "Group_ID", m_Group_ID, 255);
    }

    CString m_Filter_Rule, m_Same_Database_Data;
    BOOL m_Allow_Change_Value = TRUE, m_Allow_Empty_Value = TRUE;
    CString m_Button_Used_By, m_Run_Process_Form_Dialog;
    long m_Run_A_Dialog_Form = -1;
    CString m_Form_Special;
    int m_Form_PageNo = 0;
    long m_High_No = 0;
    CString m_Group_ID;
};
