#include "workflow/VariableLists.h"

#include "dialogs/ListOpenDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/ResourceStrings.h"
#include "expression/dialogs/ProgramConstantDlg.h"
#include "expression/dialogs/VariableDefinitionDlg.h"
#include "forms/process/ProcessDesignView.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <memory>

namespace {

enum class Kind { Local, Global, Constant };

Kind VariableListsKindOf(int nLocal, int nConstant)
{
    if (nConstant == 1)
        return Kind::Constant;
    return nLocal == 1 ? Kind::Local : Kind::Global;
}

CString FirstSystemName(const char* listName)
{
    CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = CString("List_Name = '") + listName + "'";
    set.Open();
    CString value = set.IsEOF() ? CString() : set.m_Item_Name;
    set.Close();
    return value;
}

// The text of one list entry.
CString VariableListsEntryText(const CProcessVariableSet& set, Kind kind)
{
    if (kind == Kind::Constant)
        return set.m_Class_Name + "  " + set.m_Variable_Name + "    " + set.m_Initial_Value;
    CString text = "( " + set.m_Class_Name;
    if (set.m_Class_ObjectID > 0)
        text += ":" + IntToText(set.m_Class_ObjectID);
    text += " )   " + set.m_Variable_Name;
    if (!set.m_Initial_Value.IsEmpty())
        text += "  =  " + set.m_Initial_Value;
    return text;
}

// Loads the row of the Var_ID into the record; FALSE when it is gone (the record stays as it was).
BOOL LoadVariable(long nVarId, CProcessVariableObject& record)
{
    CProcessVariableSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Var_ID = " + IntToText(nVarId);
    set.Open();
    const BOOL bFound = !set.IsEOF();
    if (bFound) {
        record.m_nRowTag = set.m_Tag;
        record.m_nSecondID = set.m_Var_ID;
        record.m_strClassName = set.m_Class_Name;
        record.m_nClassObjectID = set.m_Class_ObjectID;
        record.m_strVariableName = set.m_Variable_Name;
        record.m_strProgrammingName = set.m_Variable_Programming_Name;
        record.m_strSourceFile = set.m_Source_File;
        record.m_strNetHost = set.m_Net_Host;
        record.m_strDefinitionCondition = set.m_Constant_Definition_Condition;
        record.m_strInitialValue = set.m_Initial_Value;
        record.m_nProcessID = set.m_Process_ID;
        record.m_bIsLocal = set.m_Is_Local_Variable;
        record.m_bIsConstant = set.m_Is_Defined_Constant;
    }
    set.Close();
    return bFound;
}

// A fresh record of the kind for the process.
void FreshRecord(CProcessVariableObject& record, long nProcessId, Kind kind)
{
    record.m_nSecondID = -1;
    record.m_nRowTag = -1;
    record.m_nProcessID = nProcessId;
    record.m_bIsLocal = kind == Kind::Local;
    record.m_bIsConstant = kind == Kind::Constant;
}

// Deletes the variable after the use check and the question; a message id variable's message
// strings go with it. FALSE when nothing was deleted.
void DeleteVariable(long nVarId, int nLocal, int nConstant)
{
    CProcessVariableObject record;
    if (!LoadVariable(nVarId, record))
        return;
    if (theModelService.WarnVariableUsage(record.m_strVariableName, record.m_strVariableName, nLocal, nConstant, TRUE))
        return;
    CString shown = record.m_strClassName;
    if (record.m_nClassObjectID > 0)
        shown += ":" + IntToText(record.m_nClassObjectID);
    shown += "    " + record.m_strVariableName + "  =  " + record.m_strInitialValue;
    CString question;
    AfxFormatString1(question, InterfaceLanguageId(IDS_DELETE_ITEM_QUESTION), shown);
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;

    // The row and the message strings it names go together: a failure leaves both.
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    const BOOL bTransaction = pDatabase->BeginTrans();
    int nStrings = 0;
    try {
        CProcessVariableSet set(pDatabase);
        set.m_strFilter = "Var_ID = " + IntToText(nVarId);
        set.Open();
        if (!set.IsEOF())
            set.Delete();
        set.Close();
        if (record.m_strClassName == "UINT" && !record.m_strInitialValue.IsEmpty()) {
            CStringTableSet strings(pDatabase);
            strings.m_strFilter =
                "StringTable_Category = 'message' AND String_Name = '" + SqlQuote(record.m_strInitialValue) + "'";
            strings.Open();
            for (; !strings.IsEOF(); strings.MoveNext()) {
                strings.Delete();
                ++nStrings;
            }
            strings.Close();
        }
        if (bTransaction)
            pDatabase->CommitTrans();
    } catch (...) {
        if (bTransaction)
            pDatabase->Rollback();
        throw;
    }
    if (nStrings > 0)
        AfxMessageBox(NativeLanguageMode ? "在 '字符串表' 中已删除了一个字符串! " : "A string was deleted in 'String Table' ! ",
                      MB_OK);
}

// The duplicate rule: the message of the first row that the new name collides with, 0 when none.
UINT FindNameConflict(const CString& storedName, long nVarId, long nProcessId, Kind kind)
{
    CProcessVariableSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Variable_Name = '" + SqlQuote(storedName) + "'";
    set.Open();
    UINT nMessage = 0;
    for (; !set.IsEOF() && nMessage == 0; set.MoveNext()) {
        // Names compare as the model compares them: without regard to case, like the filter.
        if (set.m_Var_ID == nVarId)
            continue;
        const BOOL bRowLocal = set.m_Is_Local_Variable && !set.m_Is_Defined_Constant;
        if (kind == Kind::Local && bRowLocal && set.m_Process_ID != nProcessId)
            continue; // local variables of other processes may share the name
        if (set.m_Is_Defined_Constant)
            nMessage = IDS_SAME_AS_CONSTANT;
        else if (set.m_Is_Local_Variable)
            nMessage = IDS_SAME_AS_LOCAL_VARIABLE;
        else
            nMessage = IDS_SAME_AS_GLOBAL_VARIABLE;
    }
    set.Close();
    return nMessage;
}

} // namespace

void GetVariableNameAffixes(CString& prefix, CString& postfix)
{
    prefix = FirstSystemName("Process Global Variable Prefix");
    postfix = FirstSystemName("Process Local Variable Postfix");
}

long ShowVariableDefinitionList(long nProcessId, int nLocal, int nConstant)
{
    const Kind kind = VariableListsKindOf(nLocal, nConstant);
    CString prefix, postfix;
    GetVariableNameAffixes(prefix, postfix);

    CString filter;
    if (kind == Kind::Local)
        filter = "Is_Local_Variable = 1 AND Is_Defined_Constant = 0 AND Process_ID = " + IntToText(nProcessId);
    else if (kind == Kind::Global)
        filter = "Is_Local_Variable = 0 AND Is_Defined_Constant = 0";
    else
        filter = "Is_Defined_Constant = 1 AND Process_ID = " + IntToText(nProcessId);

    CString title;
    if (kind == Kind::Local)
        title = NativeLanguageMode ? "局部变量的定义名单" : "Local Variable Definition List";
    else if (kind == Kind::Global)
        title = NativeLanguageMode ? "全局变量定义列表" : "Global Variable Definition List";
    else
        title.LoadString(InterfaceLanguageId(IDS_DEFINITION_LIST));

    // Each Open, New or Delete shows the list again; its last answer is the result.
    for (;;) {
        CObList entries(10);
        {
            CProcessVariableSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = filter;
            set.Open();
            for (; !set.IsEOF(); set.MoveNext()) {
                auto* pEntry = new CModelItem;
                pEntry->m_nID = set.m_Var_ID;
                pEntry->m_strName = pEntry->m_strSecondText = VariableListsEntryText(set, kind);
                entries.AddTail(pEntry);
            }
            set.Close();
        }
        DialogIdTable[13] = NativeLanguageMode ? 10112 : 112;
        CListOpenDlg dlg;
        dlg.m_strTitle = title;
        dlg.m_pItemList = &entries;
        const INT_PTR nResult = dlg.DoModal();
        const long nSelected = dlg.m_pSelectedItem && nResult != IDC_LIST_NEW ? dlg.m_pSelectedItem->m_nID : -1;
        DeleteAllObjects(&entries);

        if (nResult == IDOK) {
            CProcessVariableObject record;
            FreshRecord(record, nProcessId, kind);
            LoadVariable(nSelected, record);
            if (kind == Kind::Global) {
                record.m_strFurtherText1 = prefix;
                const int at = prefix.IsEmpty() ? -1 : record.m_strVariableName.Find(prefix);
                if (at >= 0)
                    record.m_strVariableName = record.m_strVariableName.Mid(at + prefix.GetLength());
            } else if (kind == Kind::Local) {
                record.m_strFurtherText2 = postfix;
                const int at = postfix.IsEmpty() ? -1 : record.m_strVariableName.Find(postfix);
                if (at >= 0)
                    record.m_strVariableName = record.m_strVariableName.Left(at);
            }
            EditVariableDefinition(&record, nLocal, nConstant, FALSE);
        } else if (nResult == IDC_LIST_NEW) {
            CProcessVariableObject record;
            FreshRecord(record, nProcessId, kind);
            if (kind == Kind::Global)
                record.m_strFurtherText1 = prefix;
            else if (kind == Kind::Local)
                record.m_strFurtherText2 = postfix;
            EditVariableDefinition(&record, nLocal, nConstant, FALSE);
        } else if (nResult == IDC_LIST_DELETE) {
            if (nSelected < 1)
                return -1;
            DeleteVariable(nSelected, nLocal, nConstant);
        } else {
            return nSelected;
        }
    }
}

BOOL EditVariableDefinition(CProcessVariableObject* pRecord, int nLocal, int nConstant, BOOL bSkipDialog)
{
    if (!pRecord)
        return FALSE;
    const Kind kind = VariableListsKindOf(nLocal, nConstant);
    CString name, storedName, programmingName, initialValue, className, sourceFile, netHost, condition;
    long nClassObjectId = -1, nProcessId = pRecord->m_nProcessID;
    BOOL bLocal = FALSE, bConstant = FALSE;

    if (kind != Kind::Constant) {
        DialogIdTable[10] = NativeLanguageMode == 1 ? 10217 : 217;
        CVariableDefinitionDlg dlg;
        dlg.m_strTitle = NativeLanguageMode ? "变量的定义" : "Variable Definition";
        dlg.m_strClassName = pRecord->m_strClassName;
        dlg.m_strVariableName = pRecord->m_strVariableName;
        dlg.m_strNamePrefix = pRecord->m_strFurtherText1;
        dlg.m_strNameSuffix = pRecord->m_strFurtherText2;
        dlg.m_strProgrammingName = pRecord->m_strProgrammingName;
        dlg.m_strInitialValue = pRecord->m_strInitialValue;
        dlg.m_strNetHost = pRecord->m_strNetHost;
        dlg.m_strIncludeFile = pRecord->m_strSourceFile;
        dlg.m_strConstantCondition = pRecord->m_strDefinitionCondition;
        dlg.m_nObjectId = pRecord->m_nClassObjectID;
        dlg.m_nProcessId = pRecord->m_nProcessID;
        dlg.m_bLocalVariable = pRecord->m_bIsLocal;
        dlg.m_bDefinedConstant = pRecord->m_bIsConstant;
        if (!bSkipDialog && dlg.DoModal() != IDOK)
            return FALSE;
        name = dlg.m_strVariableName;
        storedName = dlg.FullName();
        programmingName = dlg.m_strProgrammingName;
        initialValue = dlg.m_strInitialValue;
        className = dlg.m_strClassName;
        sourceFile = dlg.m_strIncludeFile;
        netHost = dlg.m_strNetHost;
        condition = dlg.m_strConstantCondition;
        nClassObjectId = dlg.m_nObjectId;
        nProcessId = dlg.m_nProcessId;
        bLocal = dlg.m_bLocalVariable;
        bConstant = dlg.m_bDefinedConstant;
    } else {
        CProgramConstantDlg dlg;
        dlg.m_strConstName = pRecord->m_strVariableName;
        dlg.m_strValue = pRecord->m_strInitialValue;
        dlg.m_strCategory = pRecord->m_strClassName;
        dlg.m_strConditions = pRecord->m_strDefinitionCondition;
        dlg.m_strIncludeFile = pRecord->m_strSourceFile;
        dlg.m_strNetHost = pRecord->m_strNetHost;
        dlg.m_nProcessId = pRecord->m_nProcessID;
        if (dlg.DoModal() != IDOK)
            return FALSE;
        name = storedName = programmingName = dlg.m_strConstName;
        initialValue = dlg.m_strValue;
        className = dlg.m_strCategory;
        condition = dlg.m_strConditions;
        sourceFile = dlg.m_strIncludeFile;
        netHost = dlg.m_strNetHost;
        nProcessId = dlg.m_nProcessId;
        bConstant = TRUE;
    }

    if (name.IsEmpty()) {
        AfxMessageBox(InterfaceLanguageId(IDS_ITEM_NAME_NOTHING));
        return FALSE;
    }
    const long nVarId = pRecord->m_nSecondID;
    if (const UINT nConflict = FindNameConflict(storedName, nVarId, nProcessId, kind)) {
        AfxMessageBox(InterfaceLanguageId(nConflict));
        return FALSE;
    }

    CProcessVariableSet set(theModelDatabase.m_pDatabase);
    if (nVarId > 0) {
        if (kind != Kind::Constant) {
            const CString oldStored = pRecord->m_strFurtherText1 + pRecord->m_strVariableName + pRecord->m_strFurtherText2;
            if (oldStored != storedName)
                theModelService.WarnVariableUsage(oldStored, storedName, nLocal, 0, FALSE);
        }
        set.m_strFilter = "Var_ID = " + IntToText(nVarId);
        set.Open();
        if (set.IsEOF()) {
            set.Close();
            return FALSE;
        }
        set.Edit();
    } else {
        set.m_strFilter = "Var_ID = -1";
        set.Open();
        set.AddNew();
    }
    set.m_Class_Name = className;
    set.m_Variable_Name = storedName;
    set.m_Variable_Programming_Name = programmingName;
    set.m_Initial_Value = initialValue;
    set.m_Source_File = sourceFile;
    set.m_Net_Host = netHost;
    set.m_Constant_Definition_Condition = condition;
    set.m_Process_ID = nProcessId;
    if (kind == Kind::Constant) {
        set.m_Class_ObjectID = -1;
        set.m_Is_Local_Variable = FALSE;
        set.m_Is_Defined_Constant = TRUE;
    } else {
        set.m_Class_ObjectID = nClassObjectId;
        set.m_Is_Local_Variable = bLocal;
        set.m_Is_Defined_Constant = bConstant;
        // An object used as the class gives way to the class its data type names.
        if (nClassObjectId > 0) {
            CMatterSet object(theModelDatabase.m_pDatabase);
            object.m_strFilter = "Matter_ID = " + IntToText(nClassObjectId);
            object.Open();
            const CString dataType = object.IsEOF() ? CString() : object.m_Data_Type;
            object.Close();
            if (!dataType.IsEmpty()) {
                CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
                types.m_strFilter = "Data_Type = '" + SqlQuote(dataType) + "'";
                types.Open();
                const CString typeClass = types.IsEOF() ? CString() : types.m_Class_Name;
                types.Close();
                if (!typeClass.IsEmpty()) {
                    set.m_Class_Name = typeClass;
                    set.m_Class_ObjectID = -1;
                }
            }
        }
    }
    set.Update();
    set.Close();
    return TRUE;
}
