// The buttons of the process modular-codes dialog that reach outside the process: Create A
// Modular saves the function as a library sheet, the two Add buttons take an include line or a
// net host from the model's name lists, Compile Testing writes the function with its
// declarations into a test source of the project, and the software-product button appends a
// line that starts a program of the software library.
#include "editor/modular/ProcessModularCodesDlg.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "common/NameTidy.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextFiles.h"
#include "editor/modular/ModularRows.h"
#include "editor/sheets/FunctionSheet.h"
#include "editor/sheets/SheetChoices.h"
#include "model/ModelRows.h"
#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

namespace {

// The text of the compile-test file: the include lines, the step's variables, one variable per
// parameter, then the program codes as they are held.
CString CompileTestText(const CString& includeFiles, long nWorkflowProcessId, long nStepTag,
                        const CString& functionCall, const CString& programCodes)
{
    CString text;
    CString includes = includeFiles;
    while (!includes.IsEmpty()) {
        const int end = includes.Find(';');
        CString item = end >= 0 ? includes.Left(end) : includes;
        includes = end >= 0 ? includes.Mid(end + 1) : CString();
        item.Trim();
        if (!item.IsEmpty())
            text += item + kLineEnd;
    }
    text += kLineEnd;

    ForEachModelRow<CProcessVariableSet>(StepVariableFilter(nWorkflowProcessId, nStepTag > 0),
                                         [&](CProcessVariableSet& set) {
                                             CString type =
                                                 StepVariableType(set.m_Class_Name, set.m_Class_ObjectID, TRUE);
                                             type.Trim();
                                             text += "    " + type + " " + set.m_Variable_Name + ";" + kLineEnd;
                                             return true;
                                         });

    const CString stem = ParameterNameStem();
    CString parameters = functionCall;
    const int open = parameters.Find('(');
    if (open >= 0) {
        parameters = parameters.Mid(open + 1);
        const int close = parameters.ReverseFind(')');
        parameters = close >= 0 ? parameters.Left(close) : CString();
    }
    for (int number = 1;; ++number) {
        const int end = parameters.Find(',');
        CString type = end >= 0 ? parameters.Left(end) : parameters;
        type.Trim();
        if (end < 0 && type.IsEmpty())
            break;
        CString line;
        line.Format("    %s %s%d;", (LPCTSTR)type, (LPCTSTR)stem, number);
        text += line + kLineEnd;
        if (end < 0)
            break;
        parameters = parameters.Mid(end + 1);
    }
    return text + kLineEnd + programCodes;
}

} // namespace

void CProcessModularCodesDlg::OnCreateModular()
{
    FunctionSheet sheet;
    sheet.ParameterTypes = m_strFunctionCall;
    sheet.Description = m_strModularDescription;
    sheet.ProgramCodes = m_strProgramCodes;
    sheet.ReturnType = m_strReturnType;
    sheet.IncludeSources = m_strIncludeFiles;
    sheet.NetHost = m_strNetHost;
    SaveFunctionSheetAs(sheet);
}

void CProcessModularCodesDlg::OnAddIncludeFile()
{
    if (AddIncludeLineFromModel(List(IDC_PMC_INCLUDES), m_pChoiceList))
        ListBoxToText(m_strIncludeFiles, List(IDC_PMC_INCLUDES), ";");
}

void CProcessModularCodesDlg::OnChooseNetHost()
{
    CString host;
    if (ChooseNetHostFromModel(m_pChoiceList, host))
        m_strNetHost = host;
    UpdateData(FALSE);
}

void CProcessModularCodesDlg::OnCompileTesting()
{
    // The folder is made when missing: writing the test file is what the button is for. The file
    // is replaced whole, so a failed write leaves the last one as it was.
    const CString folder = theApp.m_strProjectFolder + "\\Code Testing";
    if (!AfxIsDirectory(folder))
        AfxCreateDirectory(folder);
    const CString text =
        CompileTestText(m_strIncludeFiles, m_nWorkflowProcessId, m_nStepTag, m_strFunctionCall, m_strProgramCodes);
    CReplacementFile file;
    if (!file.Open(folder + "\\CodeGrammarTestedFile.cpp") || !WriteTextToFile(text, file.GetStream()) ||
        !file.Commit()) {
        file.Abandon();
        AfxMessageBox("Can't open that file", MB_OK);
    }
}

void CProcessModularCodesDlg::OnAddSoftwareProduct()
{
    CFileDialog dialog(TRUE, "Software", "*.exe;*.*", OFN_HIDEREADONLY,
                       theApp.MakeFileFilter("Software Product", ".exe", ""));
    const CString startFolder = ProgramDirectory + "\\Library\\Software Lib";
    dialog.m_ofn.lpstrTitle = "Select an executable software name!";
    dialog.m_ofn.lpstrInitialDir = startFolder;
    CString path;
    if (dialog.DoModal() == IDOK)
        path = dialog.GetPathName();

    // Only the program's name reaches the generated code: it is started from the generated
    // application's own "Software Lib" folder.
    int separator = path.ReverseFind('\\');
    if (separator < 0)
        separator = path.ReverseFind('/');
    if (separator >= 0) {
        const CString name = path.Mid(separator + 1);
        if (name.FindOneOf("\"\\") >= 0) {
            AfxMessageBox("The program name '" + name +
                              "' holds a double quote or a backslash, which would break the program codes; it is not "
                              "added.",
                          MB_OK);
        } else {
            m_strProgramCodes += "\r\n\tWinExec(\"Software Lib\\\\" + name + "\", SW_NORMAL);";
        }
    }
    UpdateData(FALSE);
}
