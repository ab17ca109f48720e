// The main frame's commands that belong to no document window: Cut, Copy and Paste on the focused
// window, the family tools (the merge and export programs beside this one), the export to Rich Text
// Format, the help file and the debug thread.

#include "app/MainFrame.h"

#include "dialogs/NameInputDlg.h"
#include "dialogs/OrvoFormView.h"
#include "app/shared/MainFrameEdit.h"
#include "common/FileUtilities.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "common/TextScan.h"
#include "platform/core/Path.h"
#include "platform/db/DBException.h"
#include "platform/sys/Process.h"
#include "platform/sys/Thread.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinThread.h"
#include "resource.h"

#include <cstdio>

namespace {

const char kMergeTool[] = "QelMerge.EXE";
const char kExportTool[] = "QelExport.EXE";
const char kMergeExchange[] = "_QelTmp.qel";
const char kMergeMarker[] = "_QelMerge.qel";

// Whether a database file holds a model: it opens and its object table reads.
BOOL OpensAsModel(const CString& path)
{
    CDatabase db;
    try {
        db.Open(nullptr, FALSE, TRUE, "ODBC;DRIVER=SQLite3;Database=" + NormalizePath(path) + ";");
        db.ExecuteSQL("SELECT COUNT(*) FROM Matter");
        db.Close();
        return TRUE;
    } catch (CDBException* e) {
        e->Delete();
        return FALSE;
    }
}

// Waits on the clock while the windows go on: pumps the pending messages between steps.
void PumpAndSleep(DWORD dwMilliseconds)
{
    AfxPumpPendingMessages();
    Sleep(dwMilliseconds);
}

UINT DebugThread(LPVOID)
{
    return 0;
}

} // namespace

DWORD CMainFrame::s_nMergeWaitLimit = 10 * 60 * 1000;

void ReportWinExecError(UINT code)
{
    if (code >= 32)
        return;
    CString message;
    message.Format("WinExec failed; error code = %d", (int)code);
    switch (code) {
    case 0:
        message += " \nThe system is out of memory or resources.";
        break;
    case 2:
        message += " \nThe specified file was not found.";
        break;
    case 3:
        message += " \nThe specified path was not found.";
        break;
    case 11:
        message += " \nThe .EXE file is invalid (non-Win32 .EXE or error in .EXE image).";
        break;
    default:
        break;
    }
    AfxMessageBox(message, MB_OK);
}

void CMainFrame::OnEditCut()
{
    SendToFocusWithText(WM_CUT);
}

BOOL CMainFrame::FamilyToolPresent(LPCTSTR fileName)
{
    // The lookup in the folder matches the name without regard to case.
    return AfxIsRegularFile(NormalizePath(theApp.m_strProgramFolder + fileName));
}

void CMainFrame::OnMergeProject()
{
    ReportWinExecError(WinExec(QuotePathForCommandLine(theApp.m_strProgramFolder + kMergeTool) + " ExecOnlyOnce", SW_SHOWNORMAL));
}

void CMainFrame::OnUpdateMergeProject(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FamilyToolPresent(kMergeTool) && !ModelIsOpen());
}

void CMainFrame::OnExportProject()
{
    ReportWinExecError(WinExec(QuotePathForCommandLine(theApp.m_strProgramFolder + kExportTool) + " ExecOnlyOnce", SW_SHOWNORMAL));
}

void CMainFrame::OnUpdateExportProject(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FamilyToolPresent(kExportTool) && !ModelIsOpen());
}

void CMainFrame::OnUpdateImportRemainedFile(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FamilyToolPresent(kMergeTool) && ModelIsOpen());
}

void CMainFrame::OnImportRemainedFile()
{
    CFileDialog fileDlg(FALSE, "PPF", "*.PPF", 0, "Process REMAINED File (*.PPF) |*.PPF| All Files (*.*) |*.*||");
    if (fileDlg.DoModal() != IDOK)
        return;
    CNameInputDlg nameDlg;
    nameDlg.m_strTitle.LoadString(IDS_IMPORT_FORM_TITLE);
    nameDlg.m_strPrompt.LoadString(IDS_IMPORT_FORM_PROMPT);
    if (nameDlg.DoModal() != IDOK)
        return;
    CString formName = nameDlg.m_strName;
    if (formName.IsEmpty() || !theApp.CheckIdentifier(formName))
        return;
    CString ppfPath = fileDlg.GetPathName();

    CWaitCursor wait;
    CommitActiveView();
    theApp.SaveDirectoryDiagrams();
    theModelDatabase.Close();
    if (theApp.m_strWorkingCopyPath.IsEmpty())
        return;

    // The merge tool works on a copy; a copy that failed or a tool that did not start ends the
    // import with the working copy as it was.
    CString exchange = theApp.m_strProgramFolder + kMergeExchange;
    if (!AfxCopyFile(theApp.m_strWorkingCopyPath, exchange, FALSE)) {
        AfxMessageBox(IDS_MIRROR_IMPORT_FAILED, MB_OK);
        theApp.LogStringResource(IDS_MIRROR_IMPORT_FAILED);
        return;
    }
    CString commandLine = QuotePathForCommandLine(theApp.m_strProgramFolder + kMergeTool) + " " +
                          QuotePathForCommandLine(exchange) + ";" + QuotePathForCommandLine(ppfPath) + ";(" + formName + ")";
    CProgramRun run;
    UINT started = AfxStartProgram(commandLine, &run);
    ReportWinExecError(started);
    if (started < 32)
        return;

    // The exchange file is the tool's until it has ended and its busy marker is gone; taking it
    // back earlier could bring a half-merged model.
    PumpAndSleep(3000);
    CString marker = theApp.m_strProgramFolder + kMergeMarker;
    DWORD begin = GetTickCount();
    for (;;) {
        BOOL ended = run.WaitForEnd(100);
        if (ended && !AfxFileExists(marker))
            break;
        if (GetTickCount() - begin >= s_nMergeWaitLimit) {
            AfxMessageBox("The merge tool has not finished; the model is left as it was before the import.", MB_OK);
            return;
        }
        PumpAndSleep(1000);
    }

    // The merged file comes back through a copy beside the working copy, and only when it is a
    // model; the working copy is replaced only then.
    CString merged = theApp.m_strWorkingCopyPath + "_Merged";
    if (!CopyFromModelFile(exchange, merged) || !OpensAsModel(merged)) {
        AfxDeleteFile(merged);
        AfxMessageBox("The merge tool left no model; the model is left as it was before the import.", MB_OK);
        return;
    }
    if (!AfxCopyFile(merged, theApp.m_strWorkingCopyPath, FALSE)) {
        AfxDeleteFile(merged);
        AfxMessageBox(IDS_MIRROR_IMPORT_FAILED, MB_OK);
        theApp.LogStringResource(IDS_MIRROR_IMPORT_FAILED);
        return;
    }
    AfxDeleteFile(merged);
}

void CMainFrame::OnExportRtf()
{
    CMDIChildWnd* pChild = MDIGetActive();
    if (!pChild || !dynamic_cast<COrvoFormView*>(pChild->GetActiveView()))
        return;
    CString title;
    title.LoadString(IDS_EXPORT_RTF_TITLE);
    CFileDialog dlg(FALSE, "RTF", "*.RTF", OFN_OVERWRITEPROMPT, "Rich Text Format (*.RTF) |*.RTF| All Files (*.*) |*.*||");
    dlg.m_ofn.lpstrTitle = title;
    if (dlg.DoModal() != IDOK)
        return;
    CString path = dlg.GetPathName();
    FILE* file = AfxFopen(path, "wb");
    if (!file) {
        CString message;
        AfxFormatString1(message, IDS_CANNOT_CREATE_FILE, path);
        AfxMessageBox(message, MB_OK);
        theApp.WriteLog(message);
        return;
    }
    std::fclose(file);
}

void CMainFrame::OnHelpFile()
{
    theApp.EditHelpFile("_MainFrame_Help_File.help");
}

void CMainFrame::OnDebug()
{
    AfxBeginThread(DebugThread, nullptr, THREAD_PRIORITY_NORMAL, 4096);
}

void CMainFrame::OnUpdateDebug(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ModelIsOpen());
}
