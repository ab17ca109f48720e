// The form designer's document: loading a form's items from FORM_SUBMATTER joined with Matter,
// and writing them back.

#include "designer/FormingMatterView.h"

#include "common/LabelText.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "designer/DesignerText.h"
#include "formrules/FormStore.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "common/NameTidy.h"
#include "model/MatterObject.h"
#include "model/ModelObject.h"
#include "model/ModelService.h"
#include "platform/db/DBException.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

IMPLEMENT_DYNCREATE(CFormingMatterDoc, CDocument)

namespace {

// The Matter columns an item takes from its object.
struct MatterRow
{
    CString name, programmingName, showName, description, dataType, specialInitial, privateType, storage,
        attribute;
    int nodeOpened = 1;
    long x = 0, y = 0;
};

// The columns a save writes, compared: an item whose columns equal its row's copy is not written.
BOOL SameRowColumns(const CFormSubMatterObject& a, const CFormSubMatterObject& b)
{
    return a.SubMatter_ID == b.SubMatter_ID && a.Web_SubMatter_ID == b.Web_SubMatter_ID && a.X1 == b.X1 &&
           a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2 && a.Item_Type == b.Item_Type &&
           a.RowCharNo == b.RowCharNo && a.Line_Number == b.Line_Number && a.Align_Text == b.Align_Text &&
           a.Manually_Set_Filter == b.Manually_Set_Filter && a.Condition_Of_Hiding == b.Condition_Of_Hiding &&
           a.Condition_Of_Unable == b.Condition_Of_Unable && a.Equal_To_Data == b.Equal_To_Data &&
           a.Filter_Rule == b.Filter_Rule && a.ResetData == b.ResetData && a.Styles == b.Styles &&
           a.Form_Color == b.Form_Color && a.Form_Picture == b.Form_Picture && a.Form_PageNo == b.Form_PageNo &&
           a.Item_Function == b.Item_Function && a.Form_Font == b.Form_Font &&
           a.Same_Database_Data == b.Same_Database_Data && a.Allow_Change_Value == b.Allow_Change_Value &&
           a.Allow_Empty_Value == b.Allow_Empty_Value && a.Button_Attribute == b.Button_Attribute &&
           a.Button_Attribute1 == b.Button_Attribute1 && a.Button_Attribute2 == b.Button_Attribute2 &&
           a.Group_ID == b.Group_ID && a.Run_A_Dialog_Form == b.Run_A_Dialog_Form &&
           a.Button_Used_By == b.Button_Used_By && a.Run_Process_Form_Dialog == b.Run_Process_Form_Dialog &&
           a.Database_TableID == b.Database_TableID && a.Form_Special == b.Form_Special && a.Name == b.Name &&
           a.FormShow_Name == b.FormShow_Name && a.Description == b.Description;
}

// Combo boxes, list boxes and group boxes of one line are kept four lines high.
void ApplyLineRules(CFormSubMatterObject* pItem)
{
    if ((IsComboBoxKind(pItem->Item_Type) || IsListBoxKind(pItem->Item_Type) || pItem->Item_Type == "GroupBox") &&
        pItem->Line_Number == 1) {
        pItem->Line_Number = 4;
        pItem->RowCharNo = 16;
    }
}

} // namespace

BOOL IsEditBoxKind(const CString& kind) { return BeginsWith(kind, "EditBox"); }
BOOL IsListKind(const CString& kind) { return BeginsWith(kind, "List"); }
BOOL IsListBoxKind(const CString& kind) { return BeginsWith(kind, "ListBox"); }
BOOL IsComboBoxKind(const CString& kind) { return BeginsWith(kind, "ComboBox"); }
BOOL IsGridKind(const CString& kind) { return BeginsWith(kind, "Grid Table"); }
BOOL IsCheckBoxKind(const CString& kind) { return BeginsWith(kind, "CheckBox"); }
BOOL IsRadioButtonKind(const CString& kind) { return BeginsWith(kind, "Radio Button"); }
BOOL IsButtonKind(const CString& kind) { return BeginsWith(kind, "Button"); }
BOOL IsDatabaseTableType(const CString& dataType) { return BeginsWith(dataType, "Database Table"); }

BOOL IsDisplayOnlyKind(const CString& kind)
{
    return kind == "Label" || kind == "GroupBox" || kind == "Picture" || IsButtonKind(kind);
}

BOOL IsFormDataItem(const CFormSubMatterObject* pItem)
{
    return !BeginsWith(pItem->Item_Type, "Label") && !BeginsWith(pItem->Item_Type, "Picture") &&
           !IsButtonKind(pItem->Item_Type) && pItem->Item_Type != "GroupBox";
}

BOOL IsShownCondition(const CString& condition)
{
    return condition == "FALSE" || condition == "!TRUE" || condition == "false" || condition == "0";
}

long FormIdOfDocument(const CFormingMatterDoc* pDoc)
{
    return pDoc != nullptr && pDoc->m_pFormObject != nullptr ? pDoc->m_pFormObject->m_nMatterID : -1;
}

CFormingMatterDoc::~CFormingMatterDoc()
{
    DeleteAllObjects(&m_listItems);
    delete m_pFormObject;
}

int CFormingMatterDoc::LoadForm()
{
    LoadItems();
    const long formId = m_pFormObject->m_nMatterID;
    if (m_pFormObject->Load(formId) == 2)
        return 2;
    // What was loaded is what the row says now.
    m_formIdentitySeen.bRead = false;
    TakeFormIdentityFromModel();
    CFormAndTransferSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        m_strUsedBy = set.m_Used_By;
        m_strDialogReturnVariables = set.m_Dialog_Return_Variables;
        m_nFormUseDatabase = set.m_Form_Use_Database;
    }
    set.Close();
    return 3;
}

void CFormingMatterDoc::LoadItems()
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    const long formId = m_pFormObject->m_nMatterID;
    const CString formFilter = "FormingMatter_ID = " + DecimalText(formId);

    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = formFilter;
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            if (set.m_SubMatter_ID == formId)
                m_pFormObject->m_nFormRowTag = set.m_Tag;
        set.Close();
    }
    m_anMemberIds.clear();
    m_anMemberOwnerIds.clear();
    {
        CMatterSubMatterSet set(pDb);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            m_anMemberIds.push_back(set.m_SubMatter_ID);
            m_anMemberOwnerIds.push_back(set.m_Matter_ID);
        }
        set.Close();
    }
    // One walk of Matter serves both the table objects and the items' own rows.
    std::vector<long> tableIds;
    std::unordered_map<long, MatterRow> matters;
    {
        CMatterSet set(pDb);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            if (IsDatabaseTableType(set.m_Data_Type))
                tableIds.push_back(set.m_Matter_ID);
            MatterRow& row = matters[set.m_Matter_ID];
            row.name = set.m_Name;
            row.programmingName = set.m_Programming_Object_Name;
            row.showName = set.m_FormShow_Name;
            row.description = set.m_Description;
            row.dataType = set.m_Data_Type;
            row.specialInitial = set.m_Special_Initial_Value;
            row.privateType = set.m_Private_Type;
            row.storage = set.m_Object_Storage;
            row.attribute = set.m_Attribute;
            row.nodeOpened = set.m_NodeOpened;
            row.x = set.m_X;
            row.y = set.m_Y;
        }
        set.Close();
    }
    std::vector<std::pair<CString, CString>> classes;
    {
        CUserDataTypeDefinitionSet set(pDb);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            classes.emplace_back(set.m_Data_Type, set.m_Class_Name);
        set.Close();
    }
    DeleteAllObjects(&m_listItems);
    m_rowCopies.clear();

    CFormSubMatterSet set(pDb);
    set.m_strFilter = formFilter;
    set.Open(-1, 0, 0);
    for (; !set.IsEOF(); set.MoveNext()) {
        auto found = matters.find(set.m_SubMatter_ID);
        if (found == matters.end()) {
            // The item's object is gone: its row goes too.
            set.Delete();
            continue;
        }
        const MatterRow& m = found->second;
        auto* pItem = new CFormSubMatterObject;
        pItem->SubMatter_ID = set.m_SubMatter_ID;
        pItem->Name = m.name;
        pItem->Programming_Object_Name = m.programmingName;
        pItem->FormShow_Name = m.showName.IsEmpty() ? m.name : m.showName;
        pItem->Description = m.description;
        pItem->Data_Type = m.dataType;
        pItem->Special_Initial_Value = m.specialInitial;
        pItem->Private_Type = m.privateType;
        pItem->Object_Storage = m.storage;
        pItem->Attribute = m.attribute;
        pItem->NodeOpened = m.nodeOpened;
        pItem->X = (int)m.x;
        pItem->Y = (int)m.y;

        pItem->FormSubMatter_Tag = set.m_Tag;
        pItem->Web_SubMatter_ID = set.m_Web_SubMatter_ID;
        pItem->FormingMatter_ID = set.m_FormingMatter_ID;
        pItem->Item_Type = set.m_Item_Type;
        pItem->RowCharNo = set.m_RowCharNo;
        pItem->Line_Number = set.m_Line_Number;
        pItem->Align_Text = set.m_Align_Text;
        pItem->Manually_Set_Filter = set.m_Manually_Set_Filter;
        pItem->Condition_Of_Hiding = set.m_Condition_Of_Hiding.IsEmpty() ? CString("FALSE") : set.m_Condition_Of_Hiding;
        pItem->Condition_Of_Unable = set.m_Condition_Of_Unable.IsEmpty() ? CString("FALSE") : set.m_Condition_Of_Unable;
        theModelService.ConvertIdsToNames(pItem->Condition_Of_Hiding, 0);
        theModelService.ConvertIdsToNames(pItem->Condition_Of_Unable, 0);
        // Blanks are not part of a condition: names with blanks are held without them.
        pItem->Condition_Of_Hiding = WithoutBlanks(pItem->Condition_Of_Hiding);
        pItem->Condition_Of_Unable = WithoutBlanks(pItem->Condition_Of_Unable);
        pItem->Equal_To_Data = set.m_Equal_To_Data;
        pItem->ResetData = set.m_ResetData;
        theModelService.ConvertIdsToNames(pItem->ResetData, 0);
        pItem->Filter_Rule = set.m_Filter_Rule;
        theModelService.ConvertIdsToProgrammingNames(pItem->Filter_Rule, 0);
        pItem->Styles = set.m_Styles;
        pItem->Form_Color = set.m_Form_Color;
        pItem->Form_Picture = set.m_Form_Picture;
        pItem->Form_PageNo = set.m_Form_PageNo;
        pItem->Item_Function = set.m_Item_Function;
        pItem->Form_Font = set.m_Form_Font;
        pItem->Same_Database_Data = set.m_Same_Database_Data;
        theModelService.ConvertIdsToNames(pItem->Same_Database_Data, 0);
        pItem->Allow_Change_Value = set.m_Allow_Change_Value;
        pItem->Allow_Empty_Value = set.m_Allow_Empty_Value;
        pItem->Button_Attribute = set.m_Button_Attribute;
        pItem->Button_Attribute1 = set.m_Button_Attribute1;
        pItem->Button_Attribute2 = set.m_Button_Attribute2;
        pItem->Group_ID = set.m_Group_ID;
        pItem->Button_Used_By = set.m_Button_Used_By;
        pItem->Run_Process_Form_Dialog = set.m_Run_Process_Form_Dialog;
        theModelService.ConvertIdsToNames(pItem->Run_Process_Form_Dialog, 0);
        pItem->Run_A_Dialog_Form = set.m_Run_A_Dialog_Form;
        pItem->Database_TableID = set.m_Database_TableID;
        pItem->Form_Special = set.m_Form_Special;
        theModelService.ConvertIdsToNames(pItem->Form_Special, 0);
        pItem->Wide_No = set.m_Wide_No;
        pItem->High_No = set.m_High_No;
        pItem->X1 = set.m_X1;
        pItem->Y1 = set.m_Y1;
        pItem->X2 = set.m_X2;
        pItem->Y2 = set.m_Y2;

        if (set.m_Button_Attribute.Find("VK_RETURN") >= 0) {
            m_nEnterButtonId = pItem->SubMatter_ID;
            m_strEnterButtonType = set.m_Item_Type;
        }
        auto member = std::find(m_anMemberIds.begin(), m_anMemberIds.end(), pItem->SubMatter_ID);
        if (member != m_anMemberIds.end()) {
            const long owner = m_anMemberOwnerIds[member - m_anMemberIds.begin()];
            pItem->Owner_Matter_ID = owner;
            pItem->m_bFromOtherObject = owner != formId;
            if (owner >= 0 && pItem->m_bFromOtherObject &&
                std::find(tableIds.begin(), tableIds.end(), owner) != tableIds.end())
                pItem->m_bFromDatabaseTable = TRUE;
        }
        for (const auto& entry : classes)
            if (entry.first == pItem->Data_Type) {
                pItem->m_strClassName = entry.second;
                break;
            }
        m_listItems.AddTail(pItem);
        m_rowCopies[pItem->FormSubMatter_Tag] = *pItem;
    }
    set.Close();
    theFormStore.ApplyButtonConditions(&m_listItems);
}

BOOL CFormingMatterDoc::SaveToDatabase()
{
    if (!m_bModified || !m_pFormObject)
        return FALSE;
    // A save is one change of the model: the item rows and the form's own row are committed
    // together, so that a failure or a kill never keeps new items under the form's old name. When
    // the model refuses, the window keeps its items as unsaved, with their rows as they were.
    const std::map<long, CFormSubMatterObject> rowCopies = m_rowCopies;
    std::vector<std::pair<CFormSubMatterObject*, long>> tags;
    for (POSITION pos = m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(m_listItems.GetNext(pos));
        tags.emplace_back(pItem, pItem->FormSubMatter_Tag);
    }
    const BOOL written = CModelObject::WriteInTransaction([this] {
        WriteItemRows();
        if (!m_pFormObject->SaveToDatabase())
            throw new CDBException(AFX_SQL_ERROR, "", "The form's own row could not be written.");
    });
    if (!written) {
        m_rowCopies = rowCopies;
        for (const auto& [pItem, tag] : tags)
            pItem->FormSubMatter_Tag = tag;
        // Inside a larger edit the failure undoes that edit too, which tells the user.
        if (m_bInsideEdit)
            return FALSE;
        const CString text = NativeLanguageMode
                                 ? "表单 '" + m_pFormObject->m_strName + "' 无法写入模型，这次保存的内容一项也没有保存。"
                                 : "The form '" + m_pFormObject->m_strName +
                                       "' could not be written into the model; nothing of this save was kept.";
        theApp.WriteLog(text);
        AfxMessageBox(text, MB_OK);
        return FALSE;
    }
    m_bModified = FALSE;
    m_pFormObject->m_bModified = FALSE;
    return TRUE;
}

void CFormingMatterDoc::WriteItemColumns(CFormSubMatterSet& set, CFormSubMatterObject* pItem, BOOL bNewRow,
                                         long storedTableId)
{
    set.m_FormingMatter_ID = m_pFormObject->m_nMatterID;
    set.m_SubMatter_ID = pItem->SubMatter_ID;
    set.m_Web_SubMatter_ID = pItem->Web_SubMatter_ID;
    set.m_X1 = pItem->X1;
    set.m_Y1 = pItem->Y1;
    set.m_X2 = pItem->X2;
    set.m_Y2 = pItem->Y2;
    set.m_Item_Type = pItem->Item_Type;
    ApplyLineRules(pItem);
    set.m_RowCharNo = pItem->RowCharNo;
    set.m_Line_Number = pItem->Line_Number;
    if (IsEditBoxKind(pItem->Item_Type) || IsCheckBoxKind(pItem->Item_Type) || IsRadioButtonKind(pItem->Item_Type))
        set.m_Line_Number = 1;
    else if ((IsListBoxKind(pItem->Item_Type) || IsGridKind(pItem->Item_Type)) && set.m_RowCharNo == 1)
        set.m_Line_Number = 16;
    set.m_Align_Text = pItem->Align_Text;
    set.m_Manually_Set_Filter = pItem->Manually_Set_Filter;
    set.m_Condition_Of_Hiding = StripLabelNames(0, pItem->Condition_Of_Hiding);
    set.m_Condition_Of_Unable = StripLabelNames(0, pItem->Condition_Of_Unable);
    if (bNewRow || storedTableId > -1) {
        set.m_Equal_To_Data = pItem->Equal_To_Data;
        set.m_Filter_Rule = StripLabelNames(0, pItem->Filter_Rule);
    }
    set.m_ResetData = StripLabelNames(0, pItem->ResetData);
    set.m_Styles = pItem->Styles;
    set.m_Form_Color = pItem->Form_Color;
    set.m_Form_Picture = pItem->Form_Picture;
    set.m_Form_PageNo = pItem->Form_PageNo;
    set.m_Item_Function = pItem->Item_Function;
    set.m_Form_Font = pItem->Form_Font;
    set.m_Same_Database_Data = StripLabelNames(0, pItem->Same_Database_Data);
    set.m_Allow_Change_Value = pItem->Allow_Change_Value;
    set.m_Allow_Empty_Value = pItem->Allow_Empty_Value;
    set.m_Button_Attribute = pItem->Button_Attribute;
    set.m_Button_Attribute1 = pItem->Button_Attribute1;
    set.m_Button_Attribute2 = pItem->Button_Attribute2;
    set.m_Group_ID = pItem->Group_ID;
    set.m_Run_A_Dialog_Form = pItem->Run_A_Dialog_Form;
    set.m_Button_Used_By = pItem->Button_Used_By;
    set.m_Run_Process_Form_Dialog = StripLabelNames(0, pItem->Run_Process_Form_Dialog);
    set.m_Database_TableID = pItem->Database_TableID;
    set.m_Form_Special = StripLabelNames(0, pItem->Form_Special);
}

void CFormingMatterDoc::WriteItemRows()
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    const long formId = m_pFormObject->m_nMatterID;

    std::vector<long> tags;
    CFormSubMatterObject* pReference = nullptr;
    for (POSITION pos = m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(m_listItems.GetNext(pos));
        tags.push_back(pItem->FormSubMatter_Tag);
        pReference = pItem;
    }
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            if (pReference && set.m_Equal_To_Data == pReference->SubMatter_ID &&
                (IsListKind(set.m_Item_Type) || IsGridKind(set.m_Item_Type))) {
                set.Edit();
                set.m_Item_Type = "EditBox";
                set.Update();
                auto copy = m_rowCopies.find(set.m_Tag);
                if (copy != m_rowCopies.end())
                    copy->second.Item_Type = "EditBox";
            }
            // Only a row this window loaded or wrote is its own to delete: a row another window
            // added since is not an item removed here.
            if (std::find(tags.begin(), tags.end(), set.m_Tag) == tags.end() && m_rowCopies.count(set.m_Tag)) {
                m_rowCopies.erase(set.m_Tag);
                set.Delete();
            }
        }
        set.Close();
    }
    for (POSITION pos = m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(m_listItems.GetNext(pos));
        auto copy = m_rowCopies.find(pItem->FormSubMatter_Tag);
        // The line rules change the item itself, written or not.
        ApplyLineRules(pItem);
        if (pItem->FormSubMatter_Tag > -1 && copy != m_rowCopies.end() && SameRowColumns(*pItem, copy->second))
            continue;
        CFormSubMatterSet set(pDb);
        BOOL bNewRow = TRUE;
        long storedTableId = -1;
        if (pItem->FormSubMatter_Tag > -1) {
            set.m_strFilter = "Tag = " + DecimalText(pItem->FormSubMatter_Tag);
            set.Open(-1, 0, 0);
            if (!set.IsEOF()) {
                bNewRow = FALSE;
                storedTableId = set.m_Database_TableID;
                set.Edit();
            }
        } else {
            set.m_strFilter = "FormingMatter_ID = -1";
            set.Open(-1, 0, 0);
        }
        if (bNewRow)
            set.AddNew();
        WriteItemColumns(set, pItem, bNewRow, storedTableId);
        set.Update();
        if (bNewRow)
            pItem->FormSubMatter_Tag = set.GetLastInsertedKey();
        set.Close();
        m_rowCopies[pItem->FormSubMatter_Tag] = *pItem;

        if (IsDisplayOnlyKind(pItem->Data_Type)) {
            CMatterSet matter(pDb);
            matter.m_strFilter = "Matter_ID = " + DecimalText(pItem->SubMatter_ID);
            matter.Open(-1, 0, 0);
            if (!matter.IsEOF()) {
                matter.Edit();
                matter.m_Name = pItem->Name;
                matter.m_FormShow_Name = pItem->FormShow_Name;
                matter.m_Description = pItem->Description;
                matter.Update();
            }
            matter.Close();
        }
    }
}

void CFormingMatterDoc::WriteItemRectangles()
{
    // One transaction for the rows of one repaint.
    theModelDatabase.m_pDatabase->BeginTrans();
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID  = " + DecimalText(m_pFormObject->m_nMatterID);
    set.Open(-1, 0, 0);
    for (; !set.IsEOF(); set.MoveNext()) {
        for (POSITION pos = m_listItems.GetHeadPosition(); pos;) {
            auto* pItem = static_cast<CFormSubMatterObject*>(m_listItems.GetNext(pos));
            if (pItem->SubMatter_ID != set.m_SubMatter_ID)
                continue;
            // A rectangle this window did not change stays as the row has it.
            auto copy = m_rowCopies.find(set.m_Tag);
            if (copy != m_rowCopies.end() && copy->second.X1 == pItem->X1 && copy->second.Y1 == pItem->Y1 &&
                copy->second.X2 == pItem->X2 && copy->second.Y2 == pItem->Y2)
                break;
            set.Edit();
            set.m_X1 = pItem->X1;
            set.m_X2 = pItem->X2;
            set.m_Y1 = pItem->Y1;
            set.m_Y2 = pItem->Y2;
            set.Update();
            if (copy != m_rowCopies.end()) {
                copy->second.X1 = pItem->X1;
                copy->second.Y1 = pItem->Y1;
                copy->second.X2 = pItem->X2;
                copy->second.Y2 = pItem->Y2;
            }
            break;
        }
    }
    set.Close();
    theModelDatabase.m_pDatabase->CommitTrans();
}

void CFormingMatterDoc::TakeFormIdentityFromModel()
{
    if (!m_pFormObject)
        return;
    FormIdentity row;
    CString programmingName;
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + DecimalText(m_pFormObject->m_nMatterID);
        set.Open(-1, 0, 0);
        if (set.IsEOF()) {
            set.Close();
            return;
        }
        row = {set.m_Name, set.m_FormShow_Name, set.m_Data_Type, set.m_Description, true};
        programmingName = set.m_Programming_Object_Name;
        set.Close();
    }
    if (m_formIdentitySeen.bRead) {
        CMatterObject& form = *m_pFormObject;
        const FormIdentity& seen = m_formIdentitySeen;
        CString trimmedName = row.name;
        trimmedName.Trim();
        if (row.name != seen.name && !trimmedName.IsEmpty()) {
            form.m_strName = row.name;
            form.m_strProgrammingName = programmingName;
        }
        if (row.showName != seen.showName)
            form.m_strShowName = row.showName;
        if (row.dataType != seen.dataType)
            form.m_strDataType = row.dataType;
        if (row.description != seen.description)
            form.m_strDescription = row.description;
    }
    m_formIdentitySeen = row;
}
