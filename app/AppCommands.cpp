// The application's definition, view, check and help commands that belong to no document window,
// with their update rules by working phase.
#include "common/OrvoApp.h"

#include "dialogs/DefinedNameDlgs.h"
#include "app/MainFrame.h"
#include "common/RegistryValues.h"
#include "dialogs/UserDataTypeDlg.h"
#include "app/WebServerDlg.h"
#include "books/HtmlBookDlg.h"
#include "check/CheckProgressDlg.h"
#include "check/ModelChecker.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/PageInBrowser.h"
#include "editor/sheets/ModularSheetDlg.h"
#include "platform/core/StdioFile.h"
#include "platform/sys/Process.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

namespace {

BOOL ModelOpen()
{
    return theModelDatabase.m_pDatabase && theModelDatabase.m_pDatabase->IsOpen();
}

BOOL TechnicalPhase()
{
    return (theApp.m_nWorkingPhase & 32) != 0;
}

// Outside the Technical Specification phase: message 1688 and FALSE.
BOOL RequireTechnicalPhase()
{
    if (TechnicalPhase())
        return TRUE;
    CString text;
    text.LoadString(IDS_TECHNICAL_PHASE_ONLY);
    AfxMessageBox(text, MB_OK);
    return FALSE;
}

} // namespace

void COrvoApp::OnCheckDefinitionForms()
{
    CString title;
    title.LoadString(IDS_CHECK_RESULT_SAVE_TITLE);
    CFileDialog dlg(FALSE, "HTM", "*.htm", OFN_OVERWRITEPROMPT, "HTML File (*.htm)|*.htm|All Files (*.*)|*.*||");
    dlg.m_ofn.lpstrTitle = title;
    if (dlg.DoModal() != IDOK)
        return;
    if (m_pMainFrame)
        m_pMainFrame->CommitActiveView();
    CModelChecker checker(dlg.GetPathName());
    if (!checker.m_bOk)
        return;
    {
        CCheckProgressDlg progress(nullptr);
        progress.m_pChecker = &checker;
        progress.DoModal();
    }
    checker.CloseReport();
    CString reportPath;
    checker.GetReportPath(reportPath);
    CString reason;
    if (!ShowPageInBrowser(reportPath, reason)) {
        CString text;
        AfxFormatString1(text, NativeLanguageMode ? 10000 + IDS_CHECK_REPORT_NOT_SHOWN : IDS_CHECK_REPORT_NOT_SHOWN,
                         reportPath);
        AfxMessageBox(text + "\n\n" + reason, MB_OK);
    }
}

void COrvoApp::OnHtmlDocument()
{
    CHtmlBookDlg dlg(nullptr);
    dlg.DoModal();
}

void COrvoApp::OnProjectInformation()
{
    ShowProjectInformation();
}

void COrvoApp::OnUserDefinedCategory()
{
    CUserDefinedNameDlg dlg;
    dlg.m_strTitle = "User Defined Category-List And Its Elements";
    dlg.DoModal();
}

void COrvoApp::OnClassSource()
{
    CUserDataTypeDlg dlg;
    dlg.m_strTitle = "Class Resource Definition";
    dlg.m_bDataTypeView = FALSE;
    dlg.m_bClassOnly = TRUE;
    dlg.DoModal();
}

void COrvoApp::OnSystemSymbolNaming()
{
    if (!RequireTechnicalPhase())
        return;
    CSystemDefinedNameDlg dlg;
    dlg.m_strTitle = "System Symbol Defition\xEF\xBC\x9A";
    dlg.DoModal();
    LoadSystemDefinedNames();
}

void COrvoApp::OnUserDataType()
{
    if (!RequireTechnicalPhase())
        return;
    CUserDataTypeDlg dlg;
    dlg.m_strTitle = "User designedData Type";
    dlg.m_bDataTypeView = TRUE;
    dlg.DoModal();
}

void COrvoApp::OnOdbcDatabaseDriver()
{
    CWebServerDlg dlg;
    dlg.DoModal();
}

void COrvoApp::OnModularSheet()
{
    ResetDialogIdTable();
    CModularSheetDlg dlg(nullptr);
    dlg.m_strCaption = "Edit Program Modular (Function) Sheet";
    dlg.DoModal();
}

void COrvoApp::OnSyntaxChecking()
{
    m_bSyntaxChecking = m_bSyntaxChecking == 0 ? 1 : 0;
}

void COrvoApp::OnPrintSetup()
{
    OnFilePrintSetup();
}

void COrvoApp::OnUpdateTechnicalOnly(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TechnicalPhase());
}

void COrvoApp::OnUpdateProjectInformation(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ModelOpen() && (m_nWorkingPhase & (2 | 16)) != 0);
}

void COrvoApp::OnUpdateModelOpen(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ModelOpen());
}

void COrvoApp::OnUpdateUserDataType(CCmdUI* pCmdUI)
{
    SaveReminderPending = 0;
    pCmdUI->Enable(TechnicalPhase());
}

void COrvoApp::OnUpdateGenerateCommands(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ModelOpen() && (m_nWorkingPhase & 2) == 0);
}

void COrvoApp::OnUpdateAlwaysDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void COrvoApp::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
