// The handlers of the parameter list (768), the parameter numbers (845) and the data list (769)
// of the process modular-codes dialog, the edits that only some categories may type into, the
// program-codes builder, the colours, the help files and the sheet editor. Row i of the three
// lists belongs to parameter i.
#include "editor/modular/ProcessModularCodesDlg.h"

#include "dialogs/NameInputDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "editor/modular/ModularRows.h"
#include "expression/builder/ProgramBuilderDlg.h"
#include "model/ModelItem.h"
#include "model/ModelObject.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <set>

namespace {

const int kParameterHandlersDesigningPhase = 2;
const int kNameInputEntry = 14;

// Replaces the text of a row that exists.
void ParameterHandlersReplaceRow(CListBox* pList, int row, const CString& text)
{
    if (row < 0 || row >= pList->GetCount())
        return;
    pList->DeleteString(row);
    pList->InsertString(row, text);
}

// The object the process works in: the first ancestor process that has a PROCESS_MATTER row
// gives it; -1 when the climb ends without one (or comes round to a process met before).
long ContextObjectOfParents(long nProcessId)
{
    std::set<long> visited{nProcessId};
    long current = nProcessId;
    for (;;) {
        CString filter;
        filter.Format("Sub_ID = %ld AND Process_ID > 0", current);
        long parent = -1;
        if (!ReadFirstModelValue(filter, &CProcessSubProcessSet::m_Process_ID, parent) || !visited.insert(parent).second)
            return -1;
        long matter = -1;
        filter.Format("Process_ID = %ld", parent);
        if (ReadFirstModelValue(filter, &CProcessMatterSet::m_Matter_ID, matter))
            return matter;
        current = parent;
    }
}

// The datum of an object picked from the object tree: "(" + class + ")  " + name + ":" + id,
// the class being that of the object's data type, or its name and id, with the prefix symbol.
CString ObjectDatum(long nMatterId, const CString& name, const CString& prefixSymbol)
{
    CString idText;
    idText.Format("%ld", nMatterId);
    CString type;
    CString dataType;
    if (ReadFirstModelValue("Matter_ID = " + idText, &CMatterSet::m_Data_Type, dataType)) {
        type = ClassOfDataType(dataType);
        if (type.IsEmpty())
            type = name + ":" + idText;
        type += prefixSymbol;
    }
    return "(" + type + ")  " + name + ":" + idText;
}

} // namespace

CString CProcessModularCodesDlg::ListText(int nID, LPCTSTR separator) const
{
    CString text;
    ListBoxToText(text, List(nID), separator);
    return text;
}

void CProcessModularCodesDlg::ClearOtherStepsParameterValues()
{
    CString filter;
    filter.Format("Sub_Process_ID = %ld", m_nProcessId);
    const BOOL bCleared = CModelObject::WriteInTransaction([&] {
        CWorkflowSubProcessSet steps(theModelDatabase.m_pDatabase);
        steps.m_strFilter = filter;
        steps.Open();
        for (; !steps.IsEOF(); steps.MoveNext()) {
            if (steps.m_Tag == m_nStepTag || steps.m_Function_Parameter_Values.IsEmpty())
                continue;
            steps.Edit();
            steps.m_Function_Parameter_Values.Empty();
            steps.Update();
        }
        steps.Close();
    });
    if (!bCleared) {
        const CString message =
            "The parameter data of the other workflow steps of this process could not be cleared; they may no longer "
            "fit its parameters.";
        AfxMessageBox(message, MB_OK);
        theApp.WriteLog(message);
    }
}

void CProcessModularCodesDlg::OnInsertParameter()
{
    // The collector empties the list without deleting the entries, which the dialog owns.
    DeleteAllObjects(m_pChoiceList);
    theModelService.CollectProcessVariables(m_nProcessId, m_nStepTag, "", m_pChoiceList);
    CNewMultiExistedDlg chooser(1);
    chooser.m_strTitle.LoadString(NativeLanguageMode == 1 ? IDS_CHOOSE_OBJECT_DATA + 10000 : IDS_CHOOSE_OBJECT_DATA);
    chooser.m_strNewRadioText = "Object:";
    chooser.m_nChoice = 0;
    chooser.m_bNewAllowed = 0;
    chooser.m_bUseList = 1;
    chooser.m_pItemList = m_pChoiceList;
    chooser.m_bNoCheck = 1;
    if (chooser.DoModal() == IDOK) {
        const CString chosen = chooser.m_strResultName;
        CString type;
        const int close = chosen.Find(')');
        if (close > 0) {
            type = chosen.Left(close);
            type.Trim();
            if (type.Left(1) == "(")
                type = type.Mid(1);
            type.TrimLeft();
        }
        CListBox* pTypes = List(IDC_PMC_PARAMETER_TYPES);
        CListBox* pData = List(IDC_PMC_PARAMETER_DATA);
        const int selected = pTypes->GetCurSel();
        const int at = pTypes->GetCount() == 0 ? 0 : selected < 0 ? pTypes->GetCount() : selected;
        pTypes->InsertString(at, type);
        while (pData->GetCount() < at)
            pData->AddString("");
        pData->InsertString(at, chosen);
        m_bModified = TRUE;
        ClearOtherStepsParameterValues();
    }
    RefreshParameterNumbers();
    UpdateData(FALSE);
}

void CProcessModularCodesDlg::OnDeleteParameter()
{
    CString question;
    question.LoadString(NativeLanguageMode == 1 ? IDS_DELETE_ORIGINAL_QUESTION + 10000 : IDS_DELETE_ORIGINAL_QUESTION);
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    CListBox* pTypes = List(IDC_PMC_PARAMETER_TYPES);
    CListBox* pData = List(IDC_PMC_PARAMETER_DATA);
    const int selected = pTypes->GetCurSel();
    if (selected >= 0) {
        pTypes->DeleteString(selected);
        if (selected < pData->GetCount())
            pData->DeleteString(selected);
    } else {
        while (pData->GetCount() > pTypes->GetCount())
            pData->DeleteString(pData->GetCount() - 1);
    }
    ClearOtherStepsParameterValues();
    RefreshParameterNumbers();
}

void CProcessModularCodesDlg::OnAddData()
{
    const long context = ContextObjectOfParents(m_nProcessId);

    DeleteAllObjects(m_pChoiceList);
    ForEachModelRow<CProcessVariableSet>(StepVariableFilter(m_nWorkflowProcessId, m_nWorkflowProcessId > 0),
                                         [&](CProcessVariableSet& set) {
                                             CString type = set.m_Class_Name;
                                             if (set.m_Class_ObjectID > 0) {
                                                 CString idText;
                                                 idText.Format(": %ld", (long)set.m_Class_ObjectID);
                                                 type += idText;
                                             }
                                             CModelItem* pEntry = new CModelItem;
                                             pEntry->m_nID = set.m_Tag;
                                             pEntry->m_strName = "(" + type + ")  " + set.m_Variable_Name;
                                             pEntry->m_strSecondText = pEntry->m_strName;
                                             m_pChoiceList->AddHead(pEntry);
                                             return true;
                                         });
    const CString prefixSymbol = ObjectPrefixSymbol();
    CObList labels(10);
    FillObjectClassLabels(&labels, prefixSymbol);

    CNewMultiExistedDlg chooser(1);
    chooser.m_strNewRadioText = "Local, Global Variable:";
    chooser.m_strExistingRadioText = "Existed Data Object:";
    chooser.m_nChoice = 0;
    chooser.m_bNewAllowed = 0;
    chooser.m_bUseList = 1;
    chooser.m_pItemList = m_pChoiceList;
    chooser.m_pMarkedList = &labels;
    const UINT native = NativeLanguageMode == 1 ? 10000 : 0;
    chooser.m_strNameLabel.LoadString(IDS_MODULAR_DATA_OBJECT_LABEL + native);
    chooser.m_nRootID = -1;
    chooser.m_nPreselectID = context;
    chooser.m_bNoCheck = 1;
    chooser.m_strNewName = "Ob_" + m_strProcessName;
    chooser.m_strTitle.LoadString(IDS_SELECT_DATA_OBJECT + native);
    const INT_PTR answer = chooser.DoModal();
    DeleteAllObjects(&labels);
    if (answer != IDOK) {
        RefreshParameterNumbers();
        m_bModified = TRUE;
        return;
    }

    CString datum;
    if (chooser.m_nChoice == 0)
        datum = chooser.m_strResultName;
    else if (chooser.m_nResultID > 0)
        datum = ObjectDatum(chooser.m_nResultID, chooser.m_strResultName, prefixSymbol);
    datum.TrimLeft();
    if (datum.Left(1) != "(")
        return;

    CString type = datum.Mid(1);
    const int close = type.Find(')');
    if (close >= 0)
        type = type.Left(close);
    CListBox* pTypes = List(IDC_PMC_PARAMETER_TYPES);
    CListBox* pData = List(IDC_PMC_PARAMETER_DATA);
    const int row = pTypes->GetCount();
    pTypes->AddString(type);
    m_strFunctionCall = "(" + ListText(IDC_PMC_PARAMETER_TYPES, ",") + ")";
    UpdateData(FALSE);
    while (pData->GetCount() < row)
        pData->AddString("");
    if (row < pData->GetCount())
        ParameterHandlersReplaceRow(pData, row, datum);
    else
        pData->AddString(datum);
    RefreshParameterNumbers();
    m_bModified = TRUE;
}

void CProcessModularCodesDlg::OnDeleteData()
{
    CListBox* pData = List(IDC_PMC_PARAMETER_DATA);
    const int selected = pData->GetCurSel();
    if (selected < 0)
        return;
    CString datum;
    pData->GetText(selected, datum);
    ParameterHandlersReplaceRow(pData, selected, "");
    if (!datum.IsEmpty()) {
        CString placeholder;
        placeholder.Format("_Var%d", selected + 1);
        ReplaceUnlessDigitFollows(m_strModularDescription, datum, placeholder);
        SetDlgItemText(IDC_PMC_MODULAR_DESCRIPTION, m_strModularDescription);
    }
    ApplyCategoryLayout();
}

// The rows of the parameter types, numbers and data stay selected in step.
namespace {

void MirrorSelection(CWnd* pDialog, int changed)
{
    const int row = static_cast<CListBox*>(pDialog->GetDlgItem(changed))->GetCurSel();
    for (int id : {IDC_PMC_PARAMETER_TYPES, IDC_PMC_PARAMETER_DATA, IDC_PMC_PARAMETER_NUMBERS}) {
        if (id == changed)
            continue;
        CListBox* pList = static_cast<CListBox*>(pDialog->GetDlgItem(id));
        pList->SetCurSel(row >= 0 && row < pList->GetCount() ? row : -1);
    }
}

} // namespace

void CProcessModularCodesDlg::OnSelchangeParameterTypes()
{
    MirrorSelection(this, IDC_PMC_PARAMETER_TYPES);
}

void CProcessModularCodesDlg::OnSelchangeParameterData()
{
    MirrorSelection(this, IDC_PMC_PARAMETER_DATA);
}

void CProcessModularCodesDlg::OnSelchangeParameterNumbers()
{
    MirrorSelection(this, IDC_PMC_PARAMETER_NUMBERS);
}

void CProcessModularCodesDlg::OnDblclkParameterType()
{
    if (m_strCategory == "Library Modular")
        return;
    CListBox* pTypes = List(IDC_PMC_PARAMETER_TYPES);
    const int selected = pTypes->GetCurSel();
    const int row = selected >= 0 ? selected : pTypes->GetCount();
    CString old;
    if (row < pTypes->GetCount())
        pTypes->GetText(row, old);

    DialogIdTable[kNameInputEntry] = NativeLanguageMode == 1 ? 10125 : 125;
    CNameInputDlg input;
    input.m_strName = old;
    input.m_bNoNameCheck = 1;
    if (NativeLanguageMode == 1)
        input.m_strPrompt = "參量类型:";
    if (input.DoModal() != IDOK || RemoveBlanks(input.m_strName).IsEmpty())
        return;

    if (row < pTypes->GetCount())
        ParameterHandlersReplaceRow(pTypes, row, input.m_strName);
    else
        pTypes->AddString(input.m_strName);
    pTypes->SetCurSel(row);
    m_strFunctionCall = "(" + ListText(IDC_PMC_PARAMETER_TYPES, ",") + ")";
    if (input.m_strName != old)
        ParameterHandlersReplaceRow(List(IDC_PMC_PARAMETER_DATA), row, "");
    RefreshParameterNumbers();
    UpdateData(FALSE);
}

void CProcessModularCodesDlg::OnDblclkParameterData()
{
    if ((theApp.m_nWorkingPhase & kParameterHandlersDesigningPhase) && m_strCategory == "Library Modular")
        return;
    OnAssignData();
}

void CProcessModularCodesDlg::OnChangeFunctionOrNetHost()
{
    if (m_strCategory != "Modular Coding")
        UpdateData(FALSE);
}

void CProcessModularCodesDlg::OnChangeModularDescription()
{
    UpdateData(m_strCategory == "Modular Coding");
}

void CProcessModularCodesDlg::OnEditProgramCodes()
{
    CString section;
    ReadFirstModelValue("List_Name = 'Statement Section Name'", &CSystemDefinedNameSet::m_Item_Name, section);
    m_strParameterData = ListText(IDC_PMC_PARAMETER_DATA, ",");

    CProgramBuilderDlg builder;
    builder.m_nProcessId = m_nProcessId;
    builder.m_nStepTag = m_nStepTag;
    builder.m_bCallerFlag = 1;
    // The process's variables and the parameters of the call.
    builder.m_nSourceFlags = BUILDER_SOURCE_PROCESS | BUILDER_SOURCE_PARAMETERS;
    builder.m_strParameterTypes = "(" + ListText(IDC_PMC_PARAMETER_TYPES, ",") + ")";
    builder.m_strCallerText1 = m_strParameterData;
    builder.m_strCallerText2 = m_strUsedVariables;
    builder.m_strCallerText3 = m_strResultVariables;
    builder.m_strSecondNamedVariables = m_strCheckingVariables;
    builder.m_strSection = "[" + section + "]";
    builder.m_strProgram = m_strProgramCodes;
    if (builder.DoModal() == IDCANCEL)
        return;
    m_strProgramCodes = builder.m_strProgram;
    m_strProgramCodes.TrimRight(" \t\r\n");
    UpdateData(FALSE);
}

HBRUSH CProcessModularCodesDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CScrollingDlg::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brushBackground);
}

void CProcessModularCodesDlg::OnHelp()
{
    CString filter;
    filter.Format("WorkflowProcess_ID = %ld", m_nProcessId);
    CString file;
    if (HasRowWhere<CWorkflowSubProcessSet>(filter))
        file = "_Process_SpecificationDlg_Help_File.help";
    else if (m_strCategory == "Modular Coding")
        file = "_Manual_Coding_Specification_Help_File.help";
    else if (m_strCategory != "Program Command" && m_strCategory.Left(12) != "Program Form" &&
             m_strCategory.Left(14) != "Program Dialog" && m_strCategory.Left(16) != "Process Web Page")
        file = "_Library_Function_Specification_Help_File.help";
    if (!file.IsEmpty())
        theApp.EditHelpFile(file);
}

void CProcessModularCodesDlg::OnDesignNewModular()
{
    theApp.OnModularSheet();
}
