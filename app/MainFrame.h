#pragma once
// CMainFrame: the program's one top-level window, the MDI frame in which every document window of
// the model opens. Besides the frame it carries the window-level machinery the whole program leans
// on: the status bar with its message, notice and progress panes, the four display fonts, the
// keyboard hook that gives every edit box Ctrl+C and Ctrl+V, the rule that the active view writes
// its pending edits into the model before a command runs, the three timers, closing, and the
// commands that belong to no document window (edit commands, family tools, RTF export, help,
// debug).

#include "common/ShellServices.h"
#include "platform/ui/Hook.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/StatusBar.h"

class CCmdUI;
class CMatterObject;
class CProcessObject;
class CView;

// Ids of the frame's status bar and of the progress control laid over its pane 2.
#define MAIN_STATUS_PROGRESS_ID 100
// The frame's timers: the auto-save request (60 s), the phase text (6 s), the save reminder (30 s).
#define MAIN_TIMER_AUTOSAVE 1
#define MAIN_TIMER_PHASE_TEXT 2
#define MAIN_TIMER_SAVE_REMINDER 3

// Files of CMainFrame:
//   app/CreateComponents.cpp
//   app/MainFrame.cpp
//   app/MainFrameCommands.cpp
//   app/ModelWindows.cpp
//   app/shared/MainFrameEdit.cpp
class CMainFrame : public CMDIFrameWnd, public CShellServices
{
    DECLARE_DYNAMIC(CMainFrame)

public:
    CMainFrame();
    ~CMainFrame() override;

    // The commit rule: every command but Close Project, Save Project, Cut, Copy and Paste chosen
    // from a menu first makes the active view store its edits; then the usual dispatch.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Makes the active view of the active child store its pending edits into the model.
    void CommitActiveView() override;
    // Destroys every child window, the active one first each time; FALSE when a form kept its
    // window open (its close question answered so).
    BOOL CloseAllChildren();
    // Shows the string resource nID in pane 0 at once; a missing string changes nothing.
    void SetStatusText(UINT nID);
    // Lays m_wndProgress over pane 2 with the range lower..upper (16-bit) and the step; the
    // caller steps it and destroys its window when done.
    void CreateStatusProgress(int lower, int upper, int step) override;
    CProgressCtrl* StatusProgress() override;
    // ---- The model's windows: each opener makes a document, a frame and a view and answers the
    // view (NULL when the window could not be made); the model objects handed over belong to
    // the window from then on ----
    // The definition forms; an id of -1 makes a new element and writes its id back.
    CView* OpenObjectForm(long& id) override;
    CView* OpenProcessForm(long& id, int unused = 0) override;
    CView* OpenActorForm(long& id) override;
    CView* OpenRelationForm(long& id) override;
    // The list of the workflows in which the process is a sub-process.
    CView* OpenSubProcessUsageList(long& id) override;
    // The workflow diagram of the process, selecting the state or object of the number (-1 or 0:
    // the process's object).
    void OpenProcessWorkflow(CProcessObject* pProcess, long nSelect) override;
    CView* OpenFormDesigner(int kind, CString text, CMatterObject* pForm, int nPageNo) override;
    // The web page of a form; an empty page file name asks for one.
    void OpenFormWebPage(CString address, CMatterObject* pForm, int nItem1, int nItem2, int nMode) override;
    void OpenCalculationView(CProcessObject* pProcess, CMatterObject* pForm, long nNumber) override;
    // Picks an element of the kind (1 to 4) and opens its definition form.
    void PickAndOpenElement(int kind);
    void OnObjectDirectory();
    void OnProcessDirectory();
    void OnActorDirectory();
    // The three directory windows an opened project shows: processes, actors, objects.
    void OpenDirectoryWindows();
    void OnSimpleProcessDirectory();
    void OnObjectList() { PickAndOpenElement(1); }
    void OnProcessList() { PickAndOpenElement(2); }
    void OnActorList() { PickAndOpenElement(3); }
    void OnRelationList() { PickAndOpenElement(4); }
    // The text of the program title with the working phase; shown nowhere.
    CString ComposePhaseText() const;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSysColorChange() {}
    void OnClose();
    BOOL OnQueryEndSession();
    void OnEndSession(BOOL bEnding);
    void OnTimer(UINT_PTR nIDEvent);

    void OnUpdateNotice(CCmdUI* pCmdUI);
    void OnSetAutoSave();
    void OnUpdateSetAutoSave(CCmdUI* pCmdUI);
    void OnCloseAll();
    void OnUpdateModelCommand(CCmdUI* pCmdUI);
    // Tools > Database Design/Sevice Generator and Internet Design/Generator: offered while a
    // model is open, and they do nothing yet.
    void OnToolsGenerator() {}
    void OnUpdateMatterDirectory(CCmdUI* pCmdUI);
    void OnCreateComponents();

    // Edit commands on the focused window, family tools, RTF export, help and debug.
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnMergeProject();
    void OnUpdateMergeProject(CCmdUI* pCmdUI);
    void OnExportProject();
    void OnUpdateExportProject(CCmdUI* pCmdUI);
    void OnImportRemainedFile();
    void OnUpdateImportRemainedFile(CCmdUI* pCmdUI);
    void OnExportRtf();
    void OnHelpFile();
    void OnDebug();
    void OnUpdateDebug(CCmdUI* pCmdUI);

    CProgressCtrl m_wndProgress;
    int m_nAutoSaveTicks = 0;

    // How long Import REMAINED File waits for the merge tool before it gives up, in milliseconds.
    static DWORD s_nMergeWaitLimit;

protected:
    // Whether the model database is open (its connection is made).
    static BOOL ModelIsOpen();
    // Whether a family tool's program lies in the program folder (the name compared case-blind).
    static BOOL FamilyToolPresent(LPCTSTR fileName);

    DECLARE_MESSAGE_MAP()
};

// The thread keyboard hook that the frame installs; NULL when none is installed.
extern HHOOK KeyboardHookHandle;
// 1 while the save reminder of timer 3 is due.
extern int SaveReminderPending;

// The keyboard hook: on the release of Ctrl+C a focused edit box with text copies its selection;
// on the release of Ctrl+V the focused edit box (which pasted on the press) counts as changed. The
// key always goes on.
LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
// Shows the message for a failed program start (a code below 32); nothing for a start.
void ReportWinExecError(UINT code);
