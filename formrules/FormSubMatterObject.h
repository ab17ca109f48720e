#pragma once
// CFormSubMatterObject: one item of a designed form in memory, its FORM_SUBMATTER row joined with
// the Matter row of the object the item shows. Created with new by the code that fills it and
// owned by the object list that holds it. Texts that hold object references (conditions, reset
// data, value lists, rule texts) are kept in display form, the object's name before each ":".

#include "model/ModelItem.h"
#include "platform/core/String.h"

// The columns and flags of an item, kept apart from the object base so that an item can be
// copied (the designer keeps copies of the selected item and of each row as stored).
struct FormSubMatterFields
{
    long FormSubMatter_Tag = -1;
    long SubMatter_ID = 0;
    long Web_SubMatter_ID = -1;
    CString Name;
    CString Programming_Object_Name;
    CString FormShow_Name;
    CString Description;
    CString Data_Type;
    CString Special_Initial_Value;
    CString Private_Type;
    CString Object_Storage;
    CString Attribute;
    int NodeOpened = 1;
    int X = 450;
    int Y = 300;
    long FormingMatter_ID = -1;
    long Owner_Matter_ID = -1;
    CString Item_Type = "EditBox";
    long RowCharNo = 0;
    long Line_Number = 1;
    long Align_Text = 0;
    BOOL Manually_Set_Filter = FALSE;
    CString Condition_Of_Hiding = "FALSE";
    CString Condition_Of_Unable = "FALSE";
    long Equal_To_Data = -1;
    CString ResetData;
    CString Filter_Rule;
    CString Styles;
    CString Form_Color;
    CString Form_Picture;
    int Form_PageNo = 0;
    CString Item_Function;
    CString Form_Font;
    CString Same_Database_Data;
    BOOL Allow_Change_Value = TRUE;
    BOOL Allow_Empty_Value = TRUE;
    CString Button_Attribute;
    CString Button_Attribute1;
    CString Button_Attribute2;
    CString Group_ID;
    CString Button_Used_By;
    CString Run_Process_Form_Dialog;
    long Run_A_Dialog_Form = -1;
    long Database_TableID = -1;
    CString Form_Special;
    // The name the browser's item definition gave the item (its object row keeps the old one).
    CString Edited_Name;
    long Wide_No = 0;
    long High_No = 0;
    // Whether the item is hidden and disabled now, as the button conditions and presses give it.
    BOOL m_bHiddenNow = FALSE;
    BOOL m_bUnableNow = FALSE;
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    // The item's object is a member of an object other than the form; that owner is a database
    // table object.
    BOOL m_bFromOtherObject = FALSE;
    BOOL m_bFromDatabaseTable = FALSE;
    // The program class of the item's data type.
    CString m_strClassName;
    // A button's pressed state while button rules are tried: 1 pressed, 0 not, -1 undecided.
    int m_nValueState = 0;
};

class CFormSubMatterObject : public CModelLink, public FormSubMatterFields
{
public:
    CFormSubMatterObject() = default;
    CFormSubMatterObject(const CFormSubMatterObject& other) : CModelLink(), FormSubMatterFields(other)
    {
        m_nTag = other.m_nTag;
    }
    CFormSubMatterObject& operator=(const CFormSubMatterObject& other)
    {
        FormSubMatterFields::operator=(other);
        m_nTag = other.m_nTag;
        return *this;
    }
    ~CFormSubMatterObject() override = default;
};
