#include "app/MainFrame.h"

#include "app/AutoSaveDlg.h"
#include "dialogs/OrvoFormView.h"
#include "browser/IEHtmlView.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "model/MatterObject.h"
#include "designer/FormingMatterView.h"
#include "diagram/TreeDoc.h"
#include "diagram/TreeView.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Resources.h"
#include "platform/ui/VirtualKeys.h"
#include "resource.h"
#include "workflow/WorkflowView.h"

#include <cstring>

CStatusBar theStatusBar;
HHOOK KeyboardHookHandle = nullptr;
int SaveReminderPending = 0;

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_CLOSE()
    ON_WM_QUERYENDSESSION()
    ON_WM_ENDSESSION()
    ON_WM_TIMER()
    ON_UPDATE_COMMAND_UI(IDS_MAIN_NOTICE, OnUpdateNotice)
    ON_COMMAND(ID_SET_AUTO_SAVE, OnSetAutoSave)
    ON_UPDATE_COMMAND_UI(ID_SET_AUTO_SAVE, OnUpdateSetAutoSave)
    ON_COMMAND(ID_CLOSE_ALL, OnCloseAll)
    ON_UPDATE_COMMAND_UI(ID_DIRECTORY_MATTERS, OnUpdateMatterDirectory)
    ON_UPDATE_COMMAND_UI(ID_DIRECTORY_PROCESSES, OnUpdateModelCommand)
    ON_UPDATE_COMMAND_UI(ID_DIRECTORY_ACTORS, OnUpdateModelCommand)
    ON_UPDATE_COMMAND_UI(ID_SAVE_PROJECT_AS, OnUpdateModelCommand)
    ON_UPDATE_COMMAND_UI(ID_CLOSE_PROJECT, OnUpdateModelCommand)
    ON_UPDATE_COMMAND_UI(ID_GENERATE_WINDOW_SOFTWARE, OnUpdateModelCommand)
    ON_COMMAND(ID_DATABASE_GENERATOR, OnToolsGenerator)
    ON_UPDATE_COMMAND_UI(ID_DATABASE_GENERATOR, OnUpdateModelCommand)
    ON_COMMAND(ID_INTERNET_GENERATOR, OnToolsGenerator)
    ON_UPDATE_COMMAND_UI(ID_INTERNET_GENERATOR, OnUpdateModelCommand)
    ON_COMMAND(ID_CREATE_COMPONENTS, OnCreateComponents)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_MERGE_PROJECT, OnMergeProject)
    ON_UPDATE_COMMAND_UI(ID_MERGE_PROJECT, OnUpdateMergeProject)
    ON_COMMAND(ID_EXPORT_PROJECT, OnExportProject)
    ON_UPDATE_COMMAND_UI(ID_EXPORT_PROJECT, OnUpdateExportProject)
    ON_COMMAND(ID_IMPORT_REMAINED_FILE, OnImportRemainedFile)
    ON_UPDATE_COMMAND_UI(ID_IMPORT_REMAINED_FILE, OnUpdateImportRemainedFile)
    ON_COMMAND(ID_EXPORT_RTF, OnExportRtf)
    ON_COMMAND(ID_HELP_FILE, OnHelpFile)
    ON_COMMAND(ID_TOOLS_DEBUG, OnDebug)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_DEBUG, OnUpdateDebug)
    ON_COMMAND(ID_DIRECTORY_MATTERS, OnObjectDirectory)
    ON_COMMAND(ID_DIRECTORY_PROCESSES, OnProcessDirectory)
    ON_COMMAND(ID_DIRECTORY_ACTORS, OnActorDirectory)
    ON_COMMAND(ID_SIMPLE_PROCESS_DIRECTORY, OnSimpleProcessDirectory)
    ON_COMMAND(ID_OBJECT_LIST, OnObjectList)
    ON_COMMAND(ID_PROCESS_LIST, OnProcessList)
    ON_COMMAND(ID_ACTOR_LIST, OnActorList)
    ON_COMMAND(ID_RELATION_LIST, OnRelationList)
END_MESSAGE_MAP()

namespace {

// The panes of the status bar: the message pane, the notice, the pane under the progress control.
const UINT kIndicators[] = {ID_SEPARATOR, IDS_MAIN_NOTICE, ID_SEPARATOR};

// The heights of the four display fonts: directory trees, workflow diagrams, form designer, spare.
const LONG kDisplayFontHeights[4] = {-16, -16, -15, -14};

const char kSaveReminder[] = "Now, you can choose the menu [File/Save Project] to save the project design document, or\n"
                             "Option menu [file]/code generator] to generate a variety of software products.";

} // namespace

CMainFrame::CMainFrame() = default;

BOOL CMainFrame::ModelIsOpen()
{
    return theModelDatabase.m_pDatabase && theModelDatabase.m_pDatabase->IsOpen();
}

CMainFrame::~CMainFrame()
{
    if (Shell() == this)
        InstallShell(nullptr);
    // The display fonts live as long as the frame that made them.
    for (int i = 0; i < 4; ++i) {
        delete theApp.m_pDisplayFont[i];
        theApp.m_pDisplayFont[i] = nullptr;
    }
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!theStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR))
        return -1;
    if (!theStatusBar.SetIndicators(kIndicators, 3))
        return -1;
    theStatusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH, 0);

    for (int i = 0; i < 4; ++i) {
        LOGFONT& lf = theApp.m_lfDisplayFont[i];
        std::memset(&lf, 0, sizeof lf);
        lf.lfHeight = kDisplayFontHeights[i];
        lf.lfWeight = 700;
        lf.lfCharSet = 1;
        std::strcpy(lf.lfFaceName, "Arial");
        delete theApp.m_pDisplayFont[i];
        theApp.m_pDisplayFont[i] = new CFont;
        theApp.m_pDisplayFont[i]->CreateFontIndirect(&lf);
    }

    KeyboardHookHandle = SetWindowsHookEx(WH_KEYBOARD, KeyboardHookProc, AfxGetResourceHandle(), GetCurrentThreadId());
    if (!KeyboardHookHandle)
        return -1;
    // From here on the layers below the shell open their windows through this frame.
    InstallShell(this);
    return 0;
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && ((DWORD)lParam & 0x80000000u) != 0 && (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0) {
        if (wParam == 'C' || wParam == 'V') {
            CWnd* pFocus = CWnd::GetFocus();
            if (pFocus && pFocus->IsKindOf(RUNTIME_CLASS(CEdit))) {
                if (wParam == 'C') {
                    if (pFocus->GetWindowTextLength() > 0)
                        pFocus->SendMessage(WM_COPY);
                } else {
                    // The edit box has pasted on the press of the key already (its own Ctrl+V);
                    // pasting again here would insert the clipboard twice. What is left is to
                    // count the edit as changed.
                    pFocus->SendMessage(EM_SETMODIFY, TRUE);
                }
            }
        }
    }
    return CallNextHookEx(KeyboardHookHandle, code, wParam, lParam);
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case ID_CLOSE_PROJECT:
    case ID_SAVE_PROJECT:
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
    case ID_EDIT_PASTE:
        break;
    default:
        CommitActiveView();
    }
    return CMDIFrameWnd::OnCommand(wParam, lParam);
}

void CMainFrame::CommitActiveView()
{
    CMDIChildWnd* pChild = MDIGetActive();
    if (!pChild)
        return;
    CView* pView = pChild->GetActiveView();
    if (!pView)
        return;
    if (auto* pForm = dynamic_cast<COrvoFormView*>(pView)) {
        if (pForm->SaveToModel())
            PublishModelStore(pForm->m_nVersion);
    }
    if (auto* pTree = dynamic_cast<CTreeView*>(pView)) {
        // The Object directory's view is asked twice; the second call finds nothing left to store.
        int rounds = dynamic_cast<CTreeInheritTypeView*>(pView) ? 2 : 1;
        for (int i = 0; i < rounds; ++i) {
            CTreeDoc* pDoc = pTree->GetTreeDoc();
            if (pDoc && pDoc->SaveDeletions())
                PublishModelStore(pTree->m_nModelVersion);
        }
    }
    if (auto* pWorkflow = dynamic_cast<CWorkflowView*>(pView)) {
        auto* pDoc = dynamic_cast<CWorkflowDoc*>(pWorkflow->GetDocument());
        if (pDoc && pDoc->SaveToDatabase())
            PublishModelStore(pWorkflow->m_nModelVersion);
    }
    if (auto* pDesigner = dynamic_cast<CFormingMatterView*>(pView)) {
        auto* pDoc = dynamic_cast<CFormingMatterDoc*>(pDesigner->GetDocument());
        if (pDoc && pDoc->SaveToDatabase())
            PublishModelStore(pDesigner->m_nModelVersion);
    }
}

BOOL CMainFrame::CloseAllChildren()
{
    // Each destruction activates the next child; a child that refuses to go would loop forever,
    // so stop when the same child is still active.
    CMDIChildWnd* pPrevious = nullptr;
    while (CMDIChildWnd* pChild = MDIGetActive()) {
        if (pChild == pPrevious)
            break;
        pPrevious = pChild;
        // A form with unsaved work may keep its window (its question answered so).
        if (!pChild->CanCloseFrameOf(pChild->GetActiveDocument()))
            return FALSE;
        ::SendMessage(m_hWndMDIClient, WM_MDIDESTROY, (WPARAM)pChild->m_hWnd, 0);
    }
    return TRUE;
}

void CMainFrame::SetStatusText(UINT nID)
{
    CString text;
    if (!AfxLoadStringResource(nID, text))
        return;
    theStatusBar.SetPaneText(0, text);
    theStatusBar.UpdateWindow();
}

CProgressCtrl* CMainFrame::StatusProgress()
{
    return m_wndProgress.GetSafeHwnd() ? &m_wndProgress : nullptr;
}

void CMainFrame::CreateStatusProgress(int lower, int upper, int step)
{
    CRect rect;
    theStatusBar.GetItemRect(2, &rect);
    if (m_wndProgress.m_hWnd)
        m_wndProgress.DestroyWindow();
    if (!m_wndProgress.Create(WS_CHILD | WS_VISIBLE, rect, &theStatusBar, MAIN_STATUS_PROGRESS_ID))
        return;
    m_wndProgress.SetRange((short)lower, (short)upper);
    m_wndProgress.SetStep(step);
}

CString CMainFrame::ComposePhaseText() const
{
    CString text = theApp.m_strProgramTitle;
    if (!ModelIsOpen())
        return text;
    static const struct
    {
        int bit;
        const char* label;
    } kPhases[] = {{1, " Management Phase "},  {2, " Designing  Phase"},     {4, " Assembling  Phase"},
                   {8, " Validation  Phase"}, {16, " Ducumentation  Phase"}, {32, " Specification  Phase"}};
    CString label;
    for (const auto& phase : kPhases)
        if (theApp.m_nWorkingPhase & phase.bit) {
            label = phase.label;
            break;
        }
    return text + " (" + label + ")";
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent) {
    case MAIN_TIMER_AUTOSAVE:
        theApp.m_bAutoBackup = 1;
        if (ModelIsOpen() && ++m_nAutoSaveTicks >= 2) {
            m_nAutoSaveTicks = 0;
            theApp.m_bAutoSaveRequest = 1;
        }
        break;
    case MAIN_TIMER_PHASE_TEXT:
        ComposePhaseText();
        break;
    case MAIN_TIMER_SAVE_REMINDER: {
        // Timers fire inside the box's own loop: while one reminder is open, no second one.
        static bool s_bReminderOpen = false;
        if (SaveReminderPending == 1 && !s_bReminderOpen) {
            s_bReminderOpen = true;
            AfxMessageBox(kSaveReminder, MB_OK);
            s_bReminderOpen = false;
        }
        break;
    }
    default:
        break;
    }
    Default();
}

void CMainFrame::OnClose()
{
    // The question comes while every window still stands: Cancel leaves everything as it was.
    const int answer = theApp.AskSaveModel();
    if (answer == IDCANCEL)
        return;
    // A form that stayed open to keep its work stops the program's end; the windows close (and
    // commit what they hold) before the model is saved as answered.
    if (!CloseAllChildren())
        return;
    if (theApp.ConfirmSaveModel(answer) == IDCANCEL)
        return;
    if (theWebPageFrame) {
        CFrameWnd* pWebFrame = theWebPageFrame;
        theWebPageFrame = nullptr;
        CloseWebPageFrame(pWebFrame);
    }
    // No browser window outlives the main one.
    CIEHtmlFrame::CloseAll();
    if (KeyboardHookHandle) {
        UnhookWindowsHookEx(KeyboardHookHandle);
        KeyboardHookHandle = nullptr;
    }
    CMDIFrameWnd::OnClose();
}

BOOL CMainFrame::OnQueryEndSession()
{
    if (!CMDIFrameWnd::OnQueryEndSession())
        return FALSE;
    return theApp.ConfirmSaveModel() != IDCANCEL;
}

void CMainFrame::OnEndSession(BOOL bEnding)
{
    CMDIFrameWnd::OnEndSession(bEnding);
    if (bEnding)
        theApp.CloseModel();
}

void CMainFrame::OnUpdateNotice(CCmdUI* pCmdUI)
{
    CString notice;
    AfxLoadStringResource(IDS_MAIN_NOTICE, notice);
    pCmdUI->SetText(notice);
    pCmdUI->Enable(TRUE);
}

void CMainFrame::OnSetAutoSave()
{
    CAutoSaveDlg dlg;
    dlg.m_nMinutes = theApp.m_nAutoBackupMinutes;
    dlg.m_bAutoBackup = theApp.m_bAutoBackup;
    if (dlg.DoModal() != IDOK)
        return;
    theApp.m_nAutoBackupMinutes = dlg.m_nMinutes;
    theApp.m_bAutoBackup = dlg.m_bAutoBackup;
}

void CMainFrame::OnUpdateSetAutoSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable((theApp.m_nWorkingPhase & 2) == 0);
}

void CMainFrame::OnCloseAll()
{
    CloseAllChildren();
    SaveReminderPending = 1;
    AfxMessageBox(CString(kSaveReminder) + "Note, if you did not save designed file, your new designing result would be lost.",
                  MB_OK);
}

void CMainFrame::OnUpdateModelCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ModelIsOpen());
}

void CMainFrame::OnUpdateMatterDirectory(CCmdUI* pCmdUI)
{
    SaveReminderPending = 0;
    pCmdUI->Enable(ModelIsOpen());
}

