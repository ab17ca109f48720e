#pragma once
// CShellServices: what the code below the shell asks of the main window. The definition forms,
// the directories, the designer, the web capture and the generator open one another's windows
// and use the status bar's progress through it, so that none of them needs the main frame's own
// header. The main frame implements it and installs itself once its window is made (and takes
// itself out when it goes); Shell() answers the main frame the program runs with, or null while
// there is none (headless runs that make no main window), where the callers do nothing.

#include "platform/core/String.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/StatusBar.h"

class CMatterObject;
class CProcessObject;
class CView;

class CShellServices
{
public:
    // Makes the active view of the active child store its pending edits into the model.
    virtual void CommitActiveView() = 0;
    // Lays the status bar's progress control over its pane 2 with the range and the step.
    virtual void CreateStatusProgress(int lower, int upper, int step) = 0;
    // The status bar's progress control; null while it has no window.
    virtual CProgressCtrl* StatusProgress() = 0;
    // The openers of the model's windows: each answers the view (NULL when the window could not
    // be made); the model objects handed over belong to the window from then on. An id of -1
    // makes a new element and writes its id back.
    virtual CView* OpenObjectForm(long& id) = 0;
    virtual CView* OpenProcessForm(long& id, int unused = 0) = 0;
    virtual CView* OpenActorForm(long& id) = 0;
    virtual CView* OpenRelationForm(long& id) = 0;
    virtual CView* OpenSubProcessUsageList(long& id) = 0;
    virtual void OpenProcessWorkflow(CProcessObject* pProcess, long nSelect) = 0;
    virtual CView* OpenFormDesigner(int kind, CString text, CMatterObject* pForm, int nPageNo) = 0;
    virtual void OpenFormWebPage(CString address, CMatterObject* pForm, int nItem1, int nItem2, int nMode) = 0;
    virtual void OpenCalculationView(CProcessObject* pProcess, CMatterObject* pForm, long nNumber) = 0;

protected:
    ~CShellServices() = default;
};

// The main window's services, or null while the program has no main window.
CShellServices* Shell();
// Makes the shell Shell() answers (not owned); nullptr takes it away.
void InstallShell(CShellServices* pShell);

// The status bar of the main frame (a program-wide object, not a frame member): the directories
// and editors write their notes into its panes.
extern CStatusBar theStatusBar;
