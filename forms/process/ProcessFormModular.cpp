// The Process Design Form: the modular a process calls. Go To Modular Library runs the modular-
// codes dialog on the form's modular data; Description Edit reads the edited description as the
// requirement of the function, searches the modular library for it and links the chosen sheet;
// Delete The Linked Modular unlinks it again.

#include "forms/process/ProcessDesignView.h"

#include "dialogs/HelpEditDlg.h"
#include "common/FunctionLibrary.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "editor/modular/ModularRows.h"
#include "editor/modular/ProcessModularCodesDlg.h"
#include "editor/sheets/FunctionSheet.h"
#include "editor/sheets/ListNameDescriptionDlg.h"
#include "formrules/FormStore.h"
#include "forms/process/ProcessFormControls.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "model/ProcessObject.h"
#include "platform/db/DBException.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

enum : int
{
    kProcessFormModularPhaseDesigning = 2,
    kProcessFormModularPhaseAssembling = 4,
    kProcessFormModularPhaseTechnical = 32,
};

// The most variables a description may quote; the type array holds one more (the message).
const int kMaxQuotedVariables = 10;

const char kLibraryFolderPart[] = "\\Library\\Modular Lib";
const char kProcessFormModularDocumentMarker[] = "//## Document ##//";

BOOL IsModularCategory(const CString& category)
{
    return category == "Library Modular" || category == "Modular Coding";
}

// Replaces every occurrence until none is left (a replacement may make a new one).
void ProcessFormModularReplaceAll(CString& text, const char* what, const char* by)
{
    while (text.Find(what) >= 0)
        text.Replace(what, by);
}

// The call the dialog receives: without an assignment in front, cut after its last ")", with the
// blanks inside its parentheses removed; a "Modular Coding" call only from its "(" on.
CString ReducedCall(const CString& call, const CString& category)
{
    CString reduced = call;
    const int equals = call.Find('=');
    if (equals > 0)
        reduced = call.Mid(equals + 1);
    reduced.Trim();
    if (category == "Modular Coding") {
        const int open = call.Find('(');
        if (open <= 0)
            return reduced;
        reduced = call.Mid(open);
    }
    const int close = reduced.ReverseFind(')');
    reduced = close < 0 ? CString() : reduced.Left(close + 1);
    ProcessFormModularReplaceAll(reduced, "( ", "(");
    ProcessFormModularReplaceAll(reduced, " ,", ",");
    ProcessFormModularReplaceAll(reduced, ", ", ",");
    ProcessFormModularReplaceAll(reduced, " )", ")");
    reduced.Trim();
    return reduced;
}

// The text before the first "=", trimmed (the whole text when it has none).
CString BeforeEquals(const CString& text)
{
    const int equals = text.Find('=');
    CString before = equals < 0 ? text : text.Left(equals);
    before.Trim();
    return before;
}

// Finds what in the text where no digit follows it, so that "_Var1" is not found in "_Var12".
int FindUnlessDigitFollows(const CString& text, const CString& what)
{
    for (int at = text.Find(what); at >= 0; at = text.Find(what, at + 1)) {
        const int after = at + what.GetLength();
        if (after >= text.GetLength() || text[after] < '0' || text[after] > '9')
            return at;
    }
    return -1;
}

// The path of a stored modular file name. A name that begins with "\" or "/" lies under the
// library and may not climb out of it with ".."; any other stored path is taken only when it
// names a sheet. Empty when the name is refused.
CString ResolveStoredSheet(CString name)
{
    name.TrimLeft();
    if (name.IsEmpty())
        return CString();
    if (name[0] == '\\' || name[0] == '/') {
        CString segments = name;
        segments.Replace('\\', '/');
        for (int start = 0; start <= segments.GetLength();) {
            int slash = segments.Find('/', start);
            if (slash < 0)
                slash = segments.GetLength();
            if (segments.Mid(start, slash - start) == "..")
                return CString();
            start = slash + 1;
        }
        return ProgramDirectory + "\\Library" + name;
    }
    return name.GetLength() >= 8 && name.Right(8) == ".modular" ? name : CString();
}

// Sets Function_Parameter_Values of every step of the process: the step of the tag gets the
// whole text, every other step its first datum (or, with bFirstOnly FALSE, the same text).
void SetStepParameterValues(long processId, long stepTag, const CString& text, BOOL bOthersFirstOnly)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    if (!pDatabase)
        return;
    CString first = text;
    const int semicolon = text.Find(';');
    if (semicolon >= 0)
        first = text.Left(semicolon);
    first.TrimLeft();
    // A process of many steps: one statement for the other steps and one for this step.
    const CString steps = " WHERE Sub_Process_ID = " + IntToText((int)processId);
    const CString step = " AND Tag = " + IntToText((int)stepTag);
    const CString others = " AND Tag <> " + IntToText((int)stepTag);
    const CString update = "UPDATE WORKFLOW_PROCESS SET Function_Parameter_Values = '";
    try {
        if (bOthersFirstOnly) {
            pDatabase->ExecuteSQL(update + SqlQuote(first) + "'" + steps + others);
            pDatabase->ExecuteSQL(update + SqlQuote(text) + "'" + steps + step);
        } else {
            pDatabase->ExecuteSQL(update + SqlQuote(text) + "'" + steps);
        }
    } catch (CDBException* e) {
        AfxMessageBox("The parameter data of the steps could not be stored: " + e->m_strError, MB_OK);
        e->Delete();
    }
}

} // namespace

// ---- Go To Modular Library ----

void CProcessDesignView::OnGoToModularLibrary()
{
    if (!(theApp.m_nWorkingPhase & (kProcessFormModularPhaseDesigning | kProcessFormModularPhaseAssembling | kProcessFormModularPhaseTechnical)) || !m_pProcess)
        return;
    const CString keptCategory = m_strCategory;
    if (!m_strFunctionCall.IsEmpty()) {
        if (NativeLanguageMode)
            AfxMessageBox("因为函数已经选好不是空的，接下去我们限于去为此函数的每一个参量选定它的参量值.", MB_OK);
        else
            AfxMessageBox(CString("Because， the function has been selected is not empty, \n") +
                              "it follows that we limited to this function selected for each parameter its parameter value.",
                          MB_OK);
    }
    DialogIdTable[9] = NativeLanguageMode ? 10220 : 220;
    CProcessModularCodesDlg dlg;
    CProcessObject* p = m_pProcess;
    dlg.m_strCaption = "Assign A Modular For A Process:";
    dlg.m_bStepOfOtherClass = p->IsStepOfOtherClass(p->m_nProcessID, p->m_nStepTag);
    dlg.m_bModified = p->m_bModified;
    dlg.m_nProcessId = p->m_nProcessID;
    dlg.m_nStepTag = p->m_nStepTag;
    dlg.m_nWorkflowProcessId = m_nWorkflowProcessId;
    dlg.m_strFunctionCall = ReducedCall(m_strFunctionCall, m_strCategory);
    dlg.m_strModularDescription = m_strLinkedModularDescription;
    dlg.m_strModularFileName = m_strModularFileName;
    dlg.m_strReturnType = m_strReturnedType;
    dlg.m_strNetHost = m_strNetHost;
    dlg.m_strIncludeFiles = m_strIncludeFiles;
    dlg.m_strProgramCodes = m_strProgramCodes;
    dlg.m_strParameterData = m_strParameterDataText;
    dlg.m_strUsedVariables = m_strSendVariablesText;
    dlg.m_strResultVariables = m_strRetrieveVariablesText;
    dlg.m_strCheckingVariables = m_strCheckingVariablesText;
    dlg.m_strConditions = m_strEndConditionsText;
    dlg.m_strConditionStates = m_strExitStateLinksText;
    dlg.m_strTechnicalDescription = m_strTechnicalDescription;
    dlg.m_strCategory = m_strCategory;
    if (m_role.bModularDialogGetsDescription)
        dlg.m_strProcessDescription = m_strDescription;
    dlg.m_strProcessName = m_strName;

    m_bIgnoreActivation = 1;
    const int result = dlg.DoModal();
    m_bIgnoreActivation = 0;
    if (result == IDCANCEL) {
        m_strCategory = keptCategory;
        UpdateFormData(FALSE);
        return;
    }

    const int open = dlg.m_strFunctionCall.Find('(');
    if (open >= 0) {
        m_strFunctionCall = m_strProgrammingName + dlg.m_strFunctionCall.Mid(open);
    } else {
        // A bare name is the one parameter of the call.
        CString bare = dlg.m_strFunctionCall;
        bare.Trim();
        if (m_role.bBareFunctionKeptWithoutProgrammingName && m_strProgrammingName.IsEmpty())
            m_strFunctionCall = bare;
        else
            m_strFunctionCall = m_strProgrammingName + "(" + bare + ")";
    }
    m_strNetHost = dlg.m_strNetHost;
    p->m_strNetHost = m_strNetHost;
    m_strProgramCodes = dlg.m_strProgramCodes;
    m_strIncludeFiles = dlg.m_strIncludeFiles;
    p->m_strIncludeSource = m_strIncludeFiles;
    FillListBoxFromText(m_strIncludeFiles, List(IDC_PD_INCLUDE_FILES), ";");
    p->m_strPlanningDate = m_strCompletedDate;
    p->m_nPlanDays = m_nPlannedDays;
    p->m_dDoneRate = m_dRequiredDays;
    p->m_dOutlay = m_dBudget;
    p->m_strStaffEquipment = m_strStaffEquipment;
    p->m_nDayStaffAmount = m_nDailyStaff;
    FillParameterRows();
    p->m_strMethodFunction = m_strFunctionCall;
    m_strLinkedModularDescription = dlg.m_strModularDescription;
    p->m_strFunctionDescription = m_strLinkedModularDescription;
    m_strModularFileName = dlg.m_strModularFileName;
    p->m_strModularFileName = m_strModularFileName;
    m_strReturnedType = dlg.m_strReturnType;
    p->m_strReturnType = m_strReturnedType;
    p->m_strReturnSuccess = m_strReturnSuccess;
    p->m_strReturnError = m_strReturnError;
    m_strEndConditionsText = dlg.m_strConditions;
    FillListBoxFromText(m_strEndConditionsText, List(IDC_PD_END_CONDITIONS), ";");
    m_strExitStateLinksText = dlg.m_strConditionStates;
    FillListBoxFromText(m_strExitStateLinksText, List(IDC_PD_EXIT_LINKS), ";");
    m_strParameterDataText = dlg.m_strParameterData;
    FillListBoxFromText(m_strParameterDataText, List(IDC_PD_PARAMETER_DATA), ";");
    if (theApp.m_nWorkingPhase & (kProcessFormModularPhaseDesigning | kProcessFormModularPhaseTechnical)) {
        const BOOL bCode = p->m_strCategory == "Program Coding" || p->m_strCategory == "Program Command";
        m_strSendVariablesText = theModelService.GetProcessCommandText(p->m_nProcessID, bCode ? -1 : p->m_nStepTag,
                                                                       m_strParameterDataText, FALSE);
        m_strRetrieveVariablesText.Empty();
    } else {
        m_strSendVariablesText = dlg.m_strUsedVariables;
        m_strRetrieveVariablesText = dlg.m_strResultVariables;
    }
    FillListBoxFromText(m_strSendVariablesText, List(IDC_PD_SEND), ";");
    FillListBoxFromText(m_strRetrieveVariablesText, List(IDC_PD_RETRIEVE), ";");
    m_strCheckingVariablesText = dlg.m_strCheckingVariables;
    FillListBoxFromText(m_strCheckingVariablesText, List(IDC_PD_CHECKING), ";");
    p->m_bModified = dlg.m_bModified;
    ApplyCategoryLayout();
    UpdateFormData(FALSE);
}

// ---- Delete The Linked Modular ----

void CProcessDesignView::OnDeleteLinkedModular()
{
    if (!m_pProcess)
        return;
    CProcessObject* p = m_pProcess;
    {
        CString question;
        question.LoadString(NativeLanguageMode ? IDS_DELETE_ORIGINAL_QUESTION + 10000 : IDS_DELETE_ORIGINAL_QUESTION);
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return;
    }
    // A form item that runs the process keeps the modular: its line holds "<id>::" after a blank,
    // a tab or a line start.
    if (m_role.bDeleteLinkedChecksFormItems) {
        const CString call = " " + IntToText((int)p->m_nProcessID) + "::";
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext()) {
                CString text = " " + set.m_Run_Process_Form_Dialog;
                text.Replace("\t", " ");
                text.Replace("\n", "\n  ");
                if (text.Find(call) < 0)
                    continue;
                const CString message = CString("你必须先删除当前的进程") + "\"" + m_strName + "\"" + " 在窗体 (编号= " +
                                        IntToText((int)set.m_FormingMatter_ID) + ") 的控件(编号= " +
                                        IntToText((int)set.m_SubMatter_ID) + ") 定义里的使用\n";
                set.Close();
                AfxMessageBox(message, MB_OK);
                return;
            }
            set.Close();
        }
    }

    m_strNetHost.Empty();
    m_strIncludeFiles.Empty();
    m_strLinkedModularDescription.Empty();
    m_strModularFileName.Empty();
    m_strProgramCodes.Empty();
    m_strParameterDataText.Empty();
    m_strFunctionCall.Empty();
    p->m_strProgramCodes.Empty();
    p->m_strMethodFunction.Empty();
    for (int id : {IDC_PD_PARAMETERS, IDC_PD_PARAMETER_DATA, IDC_PD_INCLUDE_FILES})
        if (CListBox* pList = List(id))
            pList->ResetContent();
    UpdateFormData(FALSE);

    const BOOL bOtherClass = p->IsStepOfOtherClass(p->m_nProcessID, p->m_nStepTag);
    EnableControl(IDC_PD_DELETE_LINKED, FALSE);
    if (!IsModularCategory(m_strCategory))
        ShowControl(IDC_PD_DELETE_LINKED, FALSE);
    else if (!bOtherClass)
        ShowControl(IDC_PD_DELETE_LINKED, TRUE);

    // The other steps of the process lose their data at once; this step's goes with the Save.
    if (m_role.bDeleteLinkedChecksFormItems && !bOtherClass) {
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Sub_Process_ID = " + IntToText((int)p->m_nProcessID) +
                          " AND Tag <> " + IntToText((int)p->m_nStepTag);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext()) {
                set.Edit();
                set.m_Function_Parameter_Values.Empty();
                set.Update();
            }
            set.Close();
        }
    }
    FillCategoryCombo();
    ApplyCategoryLayout();
    UpdateFormData(FALSE);
    p->m_bModified = TRUE;
}

// ---- Reading a linked sheet ----

void CProcessDesignView::ReadLinkedModular(CString path, CString parameterTypes, CString* pTypes, int nTypes)
{
    if (!m_pProcess)
        return;
    CProcessObject* p = m_pProcess;
    FunctionSheet sheet;
    const FunctionSheetResult result = ReadFunctionSheet(path, sheet);
    if (result == SheetCannotOpen) {
        ReportSheetFileFailure(path);
        return;
    }
    // A sheet without its headings is not a sheet: nothing is taken and nothing said.
    if (result != SheetRead)
        return;
    if (sheet.StringTableHeading)
        m_bStringTableModular = TRUE;

    CObList variables(10);
    if (m_bStringTableModular)
        CollectUsableVariables(&variables, parameterTypes, pTypes, nTypes);
    m_strParameterDataText.Empty();
    m_strSendVariablesText.Empty();
    m_strRetrieveVariablesText.Empty();
    std::vector<bool> used(variables.GetCount(), false);
    CString types;
    const auto join = [](CString& text, const CString& item) {
        if (!text.IsEmpty())
            text += ";";
        text += item;
    };
    for (int start = 0; start <= sheet.ParameterTypes.GetLength();) {
        int comma = sheet.ParameterTypes.Find(',', start);
        if (comma < 0)
            comma = sheet.ParameterTypes.GetLength();
        CString type = sheet.ParameterTypes.Mid(start, comma - start);
        start = comma + 1;
        type.Trim();
        if (type.IsEmpty())
            continue;
        const BOOL bResult = type.Right(1) == "*" || type.Right(1) == "&";
        if (!types.IsEmpty())
            types += ",";
        types += type;
        CString& variableText = bResult ? m_strRetrieveVariablesText : m_strSendVariablesText;
        if (!m_strAutoModularParameters.IsEmpty()) {
            m_strParameterDataText = m_strAutoModularParameters;
            variableText = m_strAutoModularParameters;
            continue;
        }
        // Each variable serves one parameter at most.
        int k = 0;
        for (POSITION pos = variables.GetHeadPosition(); pos; ++k) {
            auto* pEntry = static_cast<CModelItem*>(variables.GetNext(pos));
            if (used[k])
                continue;
            CString datum;
            if (theModelService.MatchParameterClasses(type, ">", pEntry->m_strName, datum)) {
                join(m_strParameterDataText, datum);
                join(variableText, pEntry->m_strSecondText);
                used[k] = true;
                break;
            }
        }
    }
    DeleteAllObjects(&variables);

    if (m_bNoSubProcesses && !m_strParameterDataText.IsEmpty()) {
        // The developing worker's form and row say "Modular Coding", the process and the combo
        // "Library Modular".
        const CString rowCategory = m_role.bModularUsesStepVariables ? "Library Modular" : "Modular Coding";
        p->m_strCategory = "Library Modular";
        m_strCategory = rowCategory;
        if (CComboBox* pCombo = Combo(IDC_PD_CATEGORY))
            pCombo->SetWindowText(p->m_strCategory);
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Process_ID= " + IntToText((int)p->m_nProcessID);
        if (set.Open()) {
            if (!set.IsEOF()) {
                set.Edit();
                set.m_Process_Category = rowCategory;
                set.Update();
            }
            set.Close();
        }
    }
    FillListBoxFromText(m_strParameterDataText, List(IDC_PD_PARAMETER_DATA), ";");
    FillListBoxFromText(m_strSendVariablesText, List(IDC_PD_SEND), ";");
    FillListBoxFromText(m_strRetrieveVariablesText, List(IDC_PD_RETRIEVE), ";");
    p->m_bModified = TRUE;
    m_bModified = TRUE;
    m_strFunctionCall = m_strProgrammingName + "(" + types + ")";
    p->m_strMethodFunction = m_strFunctionCall;

    CString returnType = sheet.ReturnType;
    returnType.Trim();
    if (returnType.IsEmpty())
        returnType = "bool";
    if (m_strReturnedType.IsEmpty())
        m_strReturnedType = "bool";
    if (returnType != m_strReturnedType) {
        // The parameter side is taken; the form shows it before it says why the rest is not.
        FillParameterRows();
        UpdateFormData(FALSE);
        CString message;
        AfxFormatString2(message, IDS_SHEET_RETURN_TYPE_DIFFERS, returnType, m_strReturnedType);
        AfxMessageBox(message, MB_OK);
        return;
    }
    m_strNetHost = sheet.NetHost;
    m_strIncludeFiles = sheet.IncludeSources;
    m_strLinkedModularDescription = sheet.Description;
    m_strProgramCodes = sheet.ProgramCodes;
    m_strReturnedType = returnType;
    FillParameterRows();
    UpdateFormData(FALSE);
}

// ---- Automatic choice of a modular ----

void CProcessDesignView::CollectUsableVariables(CObList* pVariables, const CString& parameterTypes, CString* pTypes,
                                                int nTypes)
{
    CProcessObject* p = m_pProcess;
    if (m_role.bModularUsesStepVariables)
        theModelService.CollectStepVariables(p->m_nProcessID, p->m_nStepTag, m_strDescription, pVariables,
                                             parameterTypes, pTypes, nTypes);
    else
        theModelService.CollectProcessVariables(p->m_nProcessID, p->m_nStepTag, m_strDescription, pVariables);
}

void CProcessDesignView::AutoChooseModular(CString parameterTypes, CString* pTypes, int nTypes)
{
    if (!m_pProcess)
        return;
    CProcessObject* p = m_pProcess;
    CString technical = m_strTechnicalDescription;
    technical.Trim();
    CString search = technical;
    const int lineEnd = technical.Find('\n');
    if (lineEnd >= 0) {
        CString first = technical.Left(lineEnd);
        CString second = technical.Mid(lineEnd + 1);
        const int secondEnd = second.Find('\n');
        if (secondEnd >= 0)
            second = second.Left(secondEnd);
        first.TrimRight("\r");
        second.TrimRight("\r");
        search = first + " " + second;
    }

    // Every matching sheet is scored and the best are offered, highest score first (equal scores
    // in the search's order).
    std::vector<CString> paths;
    std::vector<double> foundScores;
    const int leftOut = FindBestMatchingAlgorithms(ModularLibraryFolder(), parameterTypes, search,
                                                   LIBRARY_SEARCH_MAX_RESULTS, paths, foundScores);
    const int count = (int)paths.size();
    if (count <= 0) {
        if (search.IsEmpty())
            return;
        if (NativeLanguageMode)
            AfxMessageBox(CString("没能自动找到'符合当前的进程设计要求的软件模块'! 自动寻找失败.\n") +
                              "你应检查一下你的进程设计要求是否合理;\n" +
                              "或者用人工方法寻找一下你需要的软件模块，看看它是否存在.\n\n?" +
                              "特别注意!!! 请把各个有独立意义的‘中文词组’或‘中英文词组’间，留一空格.\n" +
                              "例如把词语 \"送China信息\" 写成 \"送 China 信息\"，这样电脑容易看懂.",
                          MB_OK);
        else
            AfxMessageBox(CString("Did not automatically find a software modular that meets the design requirements of "
                                  "the current process. Automatically searching  is failure.\n") +
                              "You should check your process design requirements are reasonable;\n" +
                              "Or use artificial means to find what you need software modules, to see if it exists.",
                          MB_OK);
        return;
    }

    const BOOL bPhase = (theApp.m_nWorkingPhase & (kProcessFormModularPhaseDesigning | kProcessFormModularPhaseTechnical)) != 0;
    if (!bPhase || p->IsStepOfOtherClass(p->m_nProcessID, p->m_nStepTag)) {
        if (m_strParameterDataText.IsEmpty() && !m_strModularFileName.IsEmpty() && bPhase) {
            const CString path = ResolveStoredSheet(m_strModularFileName);
            if (path.IsEmpty())
                ReportSheetFileFailure(m_strModularFileName);
            else
                ReadLinkedModular(path, parameterTypes, pTypes, nTypes);
        }
        return;
    }

    CString chosen;
    const CString question = NativeLanguageMode
                                 ? "你想为当前的进程(说明书)自动选择一个模块(填入说明书)，而不是人工选择 ?"
                                 : "Do you want auto choose a modular instead of manualy to choose ?";
    if (AfxMessageBox(question, MB_YESNO) == IDYES) {
        if (!m_strLinkedModularDescription.IsEmpty() && !m_strModularFileName.IsEmpty()) {
            chosen = ResolveStoredSheet(m_strModularFileName);
            if (chosen.IsEmpty()) {
                ReportSheetFileFailure(m_strModularFileName);
                return;
            }
        } else {
            chosen = paths[0];
        }
    } else {
        CString names;
        for (int i = 0; i < count; ++i) {
            CString name = paths[i];
            const int at = name.Find(kLibraryFolderPart);
            if (at >= 0)
                name = name.Mid(at + (int)strlen(kLibraryFolderPart));
            names += (i ? ";" : "") + name;
        }
        if (leftOut > 0) {
            CString note;
            note.Format("%d more matching modulars were left out; the best %d are listed.", leftOut, count);
            AfxMessageBox(note, MB_OK);
        }
        CListNameDescriptionDlg dlg(names, count, paths.data());
        DialogIdTable[47] = NativeLanguageMode ? 13011 : 3011;
        m_bIgnoreActivation = 1;
        const int result = dlg.DoModal();
        m_bIgnoreActivation = 0;
        if (result != IDOK || dlg.m_nSelection < 0 || dlg.m_nSelection >= count)
            return;
        chosen = paths[dlg.m_nSelection];
    }

    CString relative;
    const int at = chosen.Find(kLibraryFolderPart);
    if (at >= 0)
        relative = chosen.Mid(chosen.Find("\\Modular Lib", at));
    if (!m_strLinkedModularDescription.IsEmpty() && !relative.IsEmpty() && relative == m_strModularFileName) {
        if (m_role.bModularUsesStepVariables)
            AfxMessageBox("Program Need Not Do The Following Dedundant Function!!!", MB_OK);
        CObList variables(10);
        CollectUsableVariables(&variables, parameterTypes, pTypes, nTypes);
        DeleteAllObjects(&variables);
        return;
    }
    m_strModularFileName = relative.IsEmpty() ? chosen : relative;
    SetStepParameterValues(p->m_nProcessID, p->m_nStepTag, CString(), FALSE);
    ReadLinkedModular(chosen, parameterTypes, pTypes, nTypes);
    SetStepParameterValues(p->m_nProcessID, p->m_nStepTag, m_strParameterDataText, TRUE);
}

// ---- Description Edit ----

void CProcessDesignView::AnalyseDescription(const CString& text, CString& parameterTypes, CString* pTypes,
                                            int& nTypes, CString& quoted)
{
    // Only the first paragraph is read: it ends at an empty line or at a rule line.
    CString s = FullWidthToAscii(text);
    s.TrimRight();
    CString taken;
    BOOL bStarted = FALSE;
    for (int start = 0; start <= s.GetLength();) {
        int end = s.Find('\n', start);
        if (end < 0)
            end = s.GetLength();
        CString line = s.Mid(start, end - start);
        start = end + 1;
        line.TrimRight();
        if (line.IsEmpty()) {
            if (bStarted)
                break;
            continue;
        }
        const CString lead = line.Left(4);
        if (lead == "----" || lead == "____" || lead == "====" || lead == "//##" || lead == "////")
            break;
        taken += " " + line;
        bStarted = TRUE;
    }
    s = taken;

    m_strAutoModularParameters.Empty();
    quoted.Empty();
    parameterTypes = "CString";
    pTypes[0] = "CString";
    nTypes = 1;
    if (m_role.bNewDescriptionSplitsQuotes) {
        SplitAtQuotes(s);
    } else {
        s.Replace("\xE2\x80\x9C", "\"");
        s.Replace("\xE2\x80\x9D", "\"");
        s.Replace("\xE2\x80\x98", "'");
        s.Replace("\xE2\x80\x99", "'");
    }
    m_strTechnicalDescription.Empty();
    const int open = s.Find('"');
    if (open >= 0) {
        const CString head = s.Left(open);
        m_strTechnicalDescription = head;
        parameterTypes = "UINT";
        pTypes[0] = "UINT";
        s = s.Mid(open + 1);
        const int close = s.Find('"');
        if (close < 0) {
            parameterTypes = "CString";
            pTypes[0] = "CString";
            m_strAutoModularParameters = "(CString) \"\"";
        } else {
            quoted = s.Left(close);
            s = s.Mid(close + 1);
            if (quoted.Find('\'') < 0) {
                parameterTypes = "CString";
                pTypes[0] = "CString";
                m_strAutoModularParameters = "(CString) \"" + quoted + "\"";
            } else {
                int k = 0;
                CString dropped;
                for (int from = 0;;) {
                    const int a = quoted.Find('\'', from);
                    if (a < 0)
                        break;
                    const int b = quoted.Find('\'', a + 1);
                    if (b < 0)
                        break;
                    from = b + 1;
                    CString word = quoted.Mid(a + 1, b - a - 1);
                    word.Trim();
                    if (k == kMaxQuotedVariables) {
                        dropped += (dropped.IsEmpty() ? "" : ", ") + word;
                        continue;
                    }
                    ++k;
                    m_strTechnicalDescription = head + (k == 1   ? " with one variable "
                                                        : k == 2 ? " with two variables "
                                                                 : " with more variables ");
                    const CString type = theFormStore.GetWordCppType(word);
                    parameterTypes += "," + type;
                    pTypes[k] = type;
                    nTypes = k + 1;
                }
                if (!dropped.IsEmpty())
                    AfxMessageBox("A description may quote at most 10 variables; these are left out: " + dropped,
                                  MB_OK);
            }
        }
    }
    m_strTechnicalDescription += s;
}

void CProcessDesignView::ApplyMessageCaptions()
{
    CString caption;
    {
        CStringTableSet set(theModelDatabase.m_pDatabase);
        set.m_strSort = "String_Value";
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext())
                caption = set.m_String_Caption;
            set.Close();
        }
    }
    // Each placeholder maps once: "%10" goes before "%1" can take its head.
    for (int i = 10; i >= 1; --i) {
        CString from, to;
        from.Format("%%%d", i);
        to.Format("_Var%d", i + 1);
        caption.Replace(from, to);
    }
    const CString heading = NativeLanguageMode ? "展示信息：\r\n\r\n" : "Display message：\r\n\r\n";
    const CString data = m_strParameterDataText;
    int n = 0;
    for (int start = 0; start <= data.GetLength();) {
        int end = data.Find(';', start);
        if (end < 0)
            end = data.GetLength();
        CString entry = data.Mid(start, end - start);
        start = end + 1;
        ++n;
        entry.Trim();
        const int close = entry.ReverseFind(')');
        CString name = close < 0 ? entry : entry.Mid(close + 1);
        name.Trim();
        CString marker;
        marker.Format("_Var%d", n);
        CString text = m_strLinkedModularDescription;
        CString head;
        const int at = FindUnlessDigitFollows(text, marker);
        if (at >= 0) {
            head = text.Left(at);
            text = text.Mid(at);
        } else if (text.Left(heading.GetLength()) != heading) {
            // The heading goes in front once, not once for every datum.
            head = heading;
        }
        CString segment = text, rest;
        const int semicolon = text.Find(';');
        if (semicolon >= 0) {
            segment = text.Left(semicolon);
            rest = text.Mid(semicolon);
        }
        if (!segment.IsEmpty() && BeforeEquals(segment) == marker)
            segment = "\"" + caption + "\"";
        CString linked = head + segment + rest;
        ReplaceUnlessDigitFollows(linked, marker, name);
        m_strLinkedModularDescription = linked;
        m_pProcess->m_strFunctionDescription = linked;
    }
}

void CProcessDesignView::OnEditDescription()
{
    if (!m_pProcess)
        return;
    if (!(theApp.m_nWorkingPhase & kProcessFormModularPhaseDesigning)) {
        UpdateFormData(FALSE);
        ShowString(IDS_MODEL_DESIGN_PHASE_ONLY, FALSE);
        return;
    }
    CProcessObject* p = m_pProcess;
    m_bDescriptionShown = FALSE;
    UpdateFormData(FALSE);
    CString text = m_strDescription;
    CString document;
    const int marker = text.Find(kProcessFormModularDocumentMarker);
    if (marker >= 0) {
        document = text.Mid(marker);
        text = text.Left(marker);
    }
    const CString old = text;
    if (p->m_subProcessList.IsEmpty())
        m_bNoSubProcesses = TRUE;

    ResetDialogIdTable();
    int result;
    {
        CHelpEditDlg dlg;
        dlg.m_strText = text;
        dlg.m_strTitle = "Process Definition Edit";
        m_bIgnoreActivation = 1;
        result = dlg.DoModal();
        m_bIgnoreActivation = 0;
        text = dlg.m_strText;
    }
    if (result == IDOK) {
        if (text == old)
            return;
        text = NormalizeLineEnds(text);
        text.Replace("\xE2\x80\x98", "'");
        text.Replace("\xE2\x80\x99", "'");
        m_strAutoModularParameters.Empty();

        // An emptied description may start the process's definition over.
        CString blank = text;
        blank.Trim();
        if (blank.IsEmpty() && (!m_strFunctionCall.IsEmpty() || !m_strModularFileName.IsEmpty() ||
                                !m_strLinkedModularDescription.IsEmpty() || !m_strParameterDataText.IsEmpty())) {
            if (AfxMessageBox(CString("Note: this process's description.\n") +
                                  "It will cause to initialize the process's definition even used in other workflow.\n",
                              MB_YESNO) != IDYES) {
                m_strDescription = old + document;
                UpdateFormData(FALSE);
                return;
            }
            ClearProcessDefinition();
        }

        if (!old.IsEmpty())
            OnDeleteLinkedModular();
        CString linked = m_strLinkedModularDescription;
        linked.TrimRight();
        m_strLinkedModularDescription = linked;
        if (!linked.IsEmpty()) {
            // The developing worker's new text waits until the linked module goes.
            if (!m_role.bNewDescriptionWarnsLinkedModular)
                return;
            AfxMessageBox("Warning! the Function_Description is not empty", MB_OK);
        }
        theApp.WriteLog("Process (ID= " + IntToText((int)p->m_nProcessID) + ") Design Description has been changed.");
        text.TrimRight();
        text += "\r\n\t\r\n";
        m_strDescription = text + document;
        m_strDescription.Trim();

        if (!(text == old && (!m_strLinkedModularDescription.IsEmpty() || !m_strProgramCodes.IsEmpty()))) {
            CString types, quoted;
            CString typeArray[kMaxQuotedVariables + 1];
            int nTypes = 0;
            AnalyseDescription(text, types, typeArray, nTypes, quoted);
            if (m_bNoSubProcesses || IsModularCategory(m_strCategory)) {
                AutoChooseModular(types, typeArray, nTypes);
                if (!m_strAutoModularParameters.IsEmpty() && !quoted.IsEmpty())
                    m_strLinkedModularDescription = "\"" + quoted + "\"";
            }
        }
    }
    if (m_bStringTableModular && (theApp.m_nWorkingPhase & (kProcessFormModularPhaseDesigning | kProcessFormModularPhaseTechnical)))
        ApplyMessageCaptions();
    ApplyCategoryLayout();
    UpdateFormData(FALSE);
    p->m_bModified = TRUE;
}

void CProcessDesignView::ClearProcessDefinition()
{
    CProcessObject* p = m_pProcess;
    m_strTechnicalDescription.Empty();
    m_strParameterDataText.Empty();
    m_strSendVariablesText.Empty();
    m_strRetrieveVariablesText.Empty();
    for (int id : {IDC_PD_PARAMETER_DATA, IDC_PD_SEND, IDC_PD_RETRIEVE})
        if (CListBox* pList = List(id))
            pList->ResetContent();
    // The form keeps what the row now holds, so that its Save does not bring the old back.
    m_strFunctionCall = m_strProgrammingName + "()";
    m_strIncludeFiles.Empty();
    m_strNetHost.Empty();
    m_strProgramCodes.Empty();
    m_strLinkedModularDescription.Empty();
    m_strReturnedType.Empty();
    m_strReturnSuccess.Empty();
    m_strReturnError.Empty();
    p->m_strMethodFunction = m_strFunctionCall;
    p->m_strIncludeSource.Empty();
    p->m_strNetHost.Empty();
    p->m_strProgramCodes.Empty();
    p->m_strFunctionDescription.Empty();
    p->m_strReturnType.Empty();
    p->m_strReturnSuccess.Empty();
    p->m_strReturnError.Empty();
    FillParameterRows();

    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    const BOOL bTransaction = pDatabase && pDatabase->BeginTrans();
    const CString id = IntToText((int)p->m_nProcessID);
    {
        CProcessSet set(pDatabase);
        set.m_strFilter = "Process_ID = " + id;
        if (set.Open()) {
            if (!set.IsEOF()) {
                set.Edit();
                set.m_Method_Function = set.m_Programming_Name + "()";
                set.m_Include_Source.Empty();
                set.m_Net_Host.Empty();
                set.m_Program_Codes.Empty();
                set.m_Function_Description.Empty();
                set.m_Method_Return_Type.Empty();
                set.m_Method_Return_Success.Empty();
                set.m_Method_Return_Error.Empty();
                set.Update();
            }
            set.Close();
        }
    }
    {
        CWorkflowSubProcessSet set(pDatabase);
        set.m_strFilter = "Sub_Process_ID = " + id;
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext()) {
                set.Edit();
                set.m_Function_May_Use_Variables.Empty();
                set.m_Function_Parameter_Values.Empty();
                set.m_Function_Return_Value_Variables.Empty();
                set.Update();
            }
            set.Close();
        }
    }
    if (bTransaction)
        pDatabase->CommitTrans();
}
