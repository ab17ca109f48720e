// The expression builder's operands: the item selected last, a user function's call, and a choice
// from the data variable list (which may add rows to the model on the way).

#include "expression/coding/PasteFunctionDlg.h"
#include "expression/coding/ProgramCodingDlg.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "designer/DesignerGlobals.h"
#include "formrules/FormStore.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <map>
#include <set>
#include <vector>

namespace {

// The cast a value of class v needs to stand where class p is expected; empty when none.
CString NarrowingCast(const CString& v, const CString& p)
{
    const bool narrows = (v == "double" && (p == "long" || p == "int" || p == "char")) ||
                         (v == "long" && (p == "int" || p == "char")) || (v == "int" && p == "char");
    return narrows ? "(" + p + ") " : CString();
}

CString MapReturnClass(const CString& cls)
{
    if (cls == "Integer" || cls == "int" || cls == "long")
        return "long";
    if (cls == "Double" || cls == "double")
        return "double";
    if (cls == "Char" || cls == "char")
        return "char";
    if (cls == "BOOL" || cls == "bool")
        return "BOOL";
    if (cls == "String" || cls == "CString")
        return "CString";
    if (cls == "Date" || cls == "CTime")
        return "CTime";
    return cls;
}

// The class of a data type, or the data type itself when it has no class row.
CString ProgramCodingPasteClassOfDataType(const CString& dataType)
{
    CString cls = dataType;
    CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
    types.m_strFilter = "Data_Type = '" + SqlQuote(dataType) + "'";
    if (types.Open() && !types.IsEOF())
        cls = types.m_Class_Name;
    types.Close();
    return cls;
}

const int kMaxCategories = 20;

} // namespace

void CProgramCodingDlg::PasteSelectedName(BOOL bInParens)
{
    StopPadTimer();
    if (theSelectedItem.Item_Type == "Label") {
        AfxMessageBox("Caution!  A label can not be a variable in any expression.\n", MB_OK);
        StartPadTimer();
        return;
    }
    if (theSelectedItem.Name.IsEmpty()) {
        StartPadTimer();
        return;
    }
    // The selection's Matter_ID is its SubMatter_ID.
    const long id = theSelectedItem.SubMatter_ID;
    const CString v = ProgramCodingPasteClassOfDataType(theModelDatabase.GetMatterDataType(IntToText((int)id)));
    CString text = NarrowingCast(v, m_strPlaceholderClass) + theSelectedItem.Name + ":" + IntToText((int)id);
    if (m_pParams != nullptr && !m_pParams->m_bKeepNameIds)
        theModelService.ConvertIdsToProgrammingNames(text, 0);
    if (!bInParens) {
        SelectPlaceholderAtAnchor();
        InsertTemplate(text + " ", 1);
    } else {
        InsertTemplate("(" + text + " ) ", 3);
    }
    StartPadTimer();
}

void CProgramCodingDlg::OnPasteSelectedName()
{
    if (m_pEditor->m_bReadOnly)
        OnToggleManualEdit();
    m_pEditor->m_bReadOnly = 0;
    m_pEditor->SendMessage(WM_CHAR, ' ', 0);
    PasteSelectedName(FALSE);
    m_bTimerOn = TRUE;
}

void CProgramCodingDlg::OnPasteSelectedNameInParens()
{
    PasteSelectedName(TRUE);
    m_bTimerOn = TRUE;
}

void CProgramCodingDlg::OnFunctionOperate()
{
    PasteFunction(FALSE);
}

void CProgramCodingDlg::OnFunctionInParens()
{
    PasteFunction(TRUE);
}

void CProgramCodingDlg::PasteFunction(BOOL bInParens)
{
    StopPadTimer();
    // The tables keep the index category * 1000 + position: each category's block of 1000 entries
    // is laid out when the category is met, and the dialog reads them by index.
    std::vector<CString> categories;
    std::map<CString, int> categoryIndex;
    std::vector<CString> lists;
    std::vector<int> counts;
    std::vector<CString> insertTexts, descriptionTexts, classes;
    std::map<CString, BOOL> fits;
    bool dropped = false;
    {
        CUser_Function_Type_DefinitionSet functions(theModelDatabase.m_pDatabase);
        functions.Open();
        for (; !functions.IsEOF(); functions.MoveNext()) {
            if ((int)categories.size() >= kMaxCategories)
                break;
            const CString cls = MapReturnClass(functions.m_Return_Value_Class);
            auto fit = fits.find(cls);
            if (fit == fits.end())
                fit = fits.emplace(cls, IsPlaceholderOfClass(cls)).first;
            if (!fit->second)
                continue;
            CString category = functions.m_Function_Category;
            category.Trim();
            auto known = categoryIndex.find(category);
            if (known == categoryIndex.end()) {
                known = categoryIndex.emplace(category, (int)categories.size()).first;
                categories.push_back(category);
                lists.emplace_back();
                counts.push_back(0);
                const size_t size = categories.size() * FUNCTIONS_PER_CATEGORY;
                insertTexts.resize(size);
                descriptionTexts.resize(size);
                classes.resize(size);
            }
            const int c = known->second;
            if (counts[c] >= FUNCTIONS_PER_CATEGORY) {
                dropped = true;
                continue;
            }
            if (!lists[c].IsEmpty())
                lists[c] += ";";
            lists[c] += functions.m_Function_Name;
            const size_t index = (size_t)c * FUNCTIONS_PER_CATEGORY + counts[c];
            CString params = functions.m_String_To_Parameter_Classes;
            params.TrimRight();
            CString call = params.IsEmpty() ? functions.m_Function_Name + "()"
                                            : functions.m_Function_Name + "(<<" + params + ">>)";
            call.Remove('*');
            call.Remove('&');
            call.Replace(",", ">>,<<");
            insertTexts[index] = call;
            descriptionTexts[index] = functions.m_Description;
            classes[index] = cls;
            ++counts[c];
        }
        functions.Close();
    }
    if (dropped)
        theApp.WriteLog("Paste Function: a category holds more than 1000 fitting functions; the rest are not listed.");

    const int categoryCount = (int)categories.size();
    if (insertTexts.empty()) {
        insertTexts.resize(FUNCTIONS_PER_CATEGORY);
        descriptionTexts.resize(FUNCTIONS_PER_CATEGORY);
        classes.resize(FUNCTIONS_PER_CATEGORY);
    }
    CString categoryText;
    for (int c = 0; c < categoryCount; ++c)
        categoryText += (c > 0 ? ";" : "") + categories[c];

    if (NativeLanguageMode == 1)
        DialogIdTable[24] = 13012;
    CPasteFunctionDlg dlg;
    dlg.m_strCategories = categoryText;
    dlg.m_pFunctionLists = lists.empty() ? nullptr : lists.data();
    dlg.m_pDescriptions = descriptionTexts.data();
    dlg.m_pInsertTexts = insertTexts.data();
    if (dlg.DoModal() == IDOK && dlg.m_nCategory >= 0 && dlg.m_nFunction >= 0) {
        const size_t index = (size_t)dlg.m_nCategory * FUNCTIONS_PER_CATEGORY + dlg.m_nFunction;
        if (index >= insertTexts.size()) {
            StartPadTimer();
            return;
        }
        const CString ins = insertTexts[index];
        const int p = DbcsLength(ins.Left(std::max(ins.Find('('), 0)));
        const int length = DbcsLength(ins);
        const CString cast = NarrowingCast(classes[index], m_strPlaceholderClass);
        if (!bInParens)
            InsertTemplate(cast + ins, length - p - 3);
        else
            InsertTemplate("(" + cast + ins + " ) ", length - p);
    }
    StartPadTimer();
}

// ---- The data variable list ----

void CProgramCodingDlg::OnDropdownVariableList()
{
    m_strVariableList.Empty();
    UpdateData(FALSE);
}

void CProgramCodingDlg::AddDefaultFormItem(long formId, long itemId)
{
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "1 = 0";
    set.Open();
    set.AddNew();
    set.m_FormingMatter_ID = formId;
    set.m_SubMatter_ID = itemId;
    set.m_Web_SubMatter_ID = -1;
    set.m_Item_Type = "EditBox";
    set.m_RowCharNo = 26;
    set.m_Line_Number = 1;
    set.m_Align_Text = 0;
    set.m_Manually_Set_Filter = FALSE;
    set.m_Condition_Of_Hiding = "TRUE";
    set.m_Condition_Of_Unable = "FALSE";
    set.m_Equal_To_Data = -1;
    set.m_Run_A_Dialog_Form = -1;
    set.m_X1 = 0;
    set.m_X2 = 100;
    set.m_Y1 = -1;
    set.m_Y2 = -31;
    set.m_Form_PageNo = 0;
    set.m_Allow_Change_Value = TRUE;
    set.m_Allow_Empty_Value = TRUE;
    for (CString* text : {&set.m_ResetData, &set.m_Filter_Rule, &set.m_Styles, &set.m_Same_Database_Data,
                          &set.m_Button_Attribute, &set.m_Button_Attribute1, &set.m_Button_Attribute2, &set.m_Group_ID,
                          &set.m_Button_Used_By, &set.m_Run_Process_Form_Dialog, &set.m_Form_Special, &set.m_Form_Color,
                          &set.m_Form_Picture, &set.m_Item_Function, &set.m_Form_Font})
        text->Empty();
    set.Update();
    set.Close();
}

namespace {

bool FormHasItemRow(long formId, const CString& idText)
{
    CFormSubMatterSet items(theModelDatabase.m_pDatabase);
    items.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId) + " AND SubMatter_ID = " + idText;
    const bool found = items.Open() && !items.IsEOF();
    items.Close();
    return found;
}

bool MatterExists(const CString& idText)
{
    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.m_strFilter = "Matter_ID = " + idText;
    const bool found = objects.Open() && !objects.IsEOF();
    objects.Close();
    return found;
}

// Names the checker knows without an object: the arguments, the line number, the administrator
// and process variables.
bool IsSpecialName(const CString& name)
{
    if (name == "_LINE_" || name == "administrator")
        return true;
    if (name.Left(5) == "_argv") {
        const CString digits = name.Mid(5);
        return IsIntegerText(digits) && TextToLong(digits) >= 0 && TextToLong(digits) <= 10;
    }
    return name.Left(2) == "g_" || (name.GetLength() > 2 && name.Right(2) == "_L");
}

} // namespace

void CProgramCodingDlg::OnSelchangeVariableList()
{
    const long formId = FormId();
    auto* pList = (CComboBox*)GetDlgItem(23289);
    CString entry;
    const int selected = pList != nullptr ? pList->GetCurSel() : -1;
    if (selected >= 0)
        pList->GetLBText(selected, entry);
    m_strVariableList = theModelService.ExpandMatterIds(FALSE, entry, 0);
    UpdateData(FALSE);

    long objectId = -1;
    const int colon = m_strVariableList.Find(':');
    if (colon >= 0) {
        CString idText = m_strVariableList.Mid(colon + 1);
        idText.Trim();
        if (IsIntegerText(idText)) {
            objectId = TextToLong(idText);
            CString returns;
            {
                CFormAndTransferSet transfer(theModelDatabase.m_pDatabase);
                transfer.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
                if (transfer.Open() && !transfer.IsEOF())
                    returns = transfer.m_Dialog_Return_Variables;
                transfer.Close();
            }
            returns += ";";
            if (returns.Find(":" + idText + ";") < 0 && (MatterExists(idText) || FormHasItemRow(formId, idText)))
                theFormStore.AddDialogReturnVariable(formId, idText);
        }
    }
    if (m_strVariableList.IsEmpty())
        return;

    if (m_strVariableList[0] == '<') {
        CNewMultiExistedDlg chooser(1);
        chooser.m_strTitle.LoadString(NativeLanguageMode == 1 ? IDS_CHOOSE_OBJECT_DATA + 10000 : IDS_CHOOSE_OBJECT_DATA);
        chooser.m_bNewAllowed = 0;
        chooser.m_nChoice = 1;
        if (chooser.DoModal() != IDOK || chooser.m_nResultID < 0)
            return;
        objectId = chooser.m_nResultID;
        m_strVariableList = chooser.m_strResultName + ":" + IntToText((int)objectId);
        long tableId = -1;
        {
            CMatterSubMatterSet members(theModelDatabase.m_pDatabase);
            members.m_strFilter = "SubMatter_ID = " + IntToText((int)objectId);
            if (members.Open() && !members.IsEOF())
                tableId = members.m_Matter_ID;
            members.Close();
        }
        CString tableName;
        bool isTable = false;
        {
            CMatterSet table(theModelDatabase.m_pDatabase);
            table.m_strFilter = "Matter_ID = " + IntToText((int)tableId);
            if (table.Open() && !table.IsEOF() && table.m_Data_Type.Left(14) == "Database Table") {
                isTable = true;
                tableName = table.m_Name;
            }
            table.Close();
        }
        if (!isTable)
            return;
        const CString tableText = IntToText((int)tableId);
        bool known = false;
        for (int i = 0; i < m_pParams->m_nTableIdCount && !known; ++i)
            known = m_pParams->m_strTableIds[i] == tableText;
        if (!known) {
            if (m_pParams->m_nTableIdCount < BUILDER_TABLE_IDS)
                m_pParams->m_strTableIds[m_pParams->m_nTableIdCount++] = tableText;
            if (AfxMessageBox("Caution! the selected data '" + m_strVariableList +
                                  " is belong to a new database table,\n" + "but the new database '" + tableName + ":" +
                                  tableText + " does not ocurred on oour current web form.\n" +
                                  "Do you want accept the selected data also add it on the web page ?",
                              MB_YESNO) == IDNO)
                return;
            if (AfxMessageBox("Are you sure! the selected data '" + m_strVariableList +
                                  "will be added into the web form database as a new data ?",
                              MB_YESNO) == IDNO)
                return;
            m_nSelectedId = tableId;
            if (!FormHasItemRow(formId, IntToText((int)objectId)))
                AddDefaultFormItem(formId, objectId);
        }
    } else if (objectId <= 0) {
        std::set<long> items;
        {
            CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
            rows.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
            rows.Open();
            for (; !rows.IsEOF() && items.size() < 200; rows.MoveNext())
                items.insert(rows.m_SubMatter_ID);
            rows.Close();
        }
        const int last = m_strVariableList.ReverseFind(':');
        const CString name = last >= 0 ? m_strVariableList.Left(last) : m_strVariableList;
        objectId = -1;
        if (!name.IsEmpty()) {
            CMatterSet objects(theModelDatabase.m_pDatabase);
            objects.m_strFilter = "Name = '" + SqlQuote(name) + "'";
            objects.Open();
            for (; !objects.IsEOF() && objectId < 0; objects.MoveNext())
                if (items.count(objects.m_Matter_ID))
                    objectId = objects.m_Matter_ID;
            objects.Close();
        }
        if (objectId < 0 && !IsSpecialName(m_strVariableList) && theApp.IsQualifiedName(m_strVariableList) &&
            AfxMessageBox("Are you sure! the selected data '" + m_strVariableList +
                              "will be added into the object directory",
                          MB_YESNO) == IDYES) {
            // The object, its membership in the form's object and its item, together or not at all.
            CDatabase* pDb = theModelDatabase.m_pDatabase;
            pDb->BeginTrans();
            long newId = -1;
            {
                CMatterSet objects(pDb);
                objects.m_strFilter = "1 = 0";
                objects.Open();
                objects.AddNew();
                objects.m_Name = m_strVariableList;
                objects.m_Programming_Object_Name = m_strVariableList;
                objects.m_FormShow_Name = m_strVariableList;
                objects.m_Data_Type = "Text";
                objects.m_Private_Type = "public";
                objects.m_Object_Storage = "automatic";
                objects.m_Description.Empty();
                objects.m_Attribute.Empty();
                objects.m_Special_Initial_Value.Empty();
                objects.m_X = 0;
                objects.m_Y = 0;
                objects.m_NodeOpened = FALSE;
                if (objects.Update())
                    newId = objects.GetLastInsertedKey();
                objects.Close();
            }
            if (newId < 0) {
                pDb->Rollback();
            } else {
                m_strSelectedName = m_strVariableList;
                if (HasDoubleByteChars(m_strVariableList))
                    m_strVariableList = MakeElementProgramName(m_strVariableList, newId, 1);
                CMatterSubMatterSet members(pDb);
                members.m_strFilter = "1 = 0";
                members.Open();
                members.AddNew();
                members.m_Matter_ID = formId;
                members.m_SubMatter_ID = newId;
                members.Update();
                members.Close();
                AddDefaultFormItem(formId, newId);
                pDb->CommitTrans();
            }
        }
    }

    // The insertion.
    if (m_pEditor->m_bReadOnly)
        OnToggleManualEdit();
    m_pEditor->m_bReadOnly = 0;
    m_pEditor->SendMessage(WM_CHAR, ' ', 0);
    StopPadTimer();
    SelectPlaceholderAtAnchor();
    InsertTemplate(m_strVariableList + " ", 1);
    StartPadTimer();
}
