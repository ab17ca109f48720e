// A small outside program for the tests of headless runs: a main window with the sample's menu;
// File > New asks a Yes/No question, Help > About runs the About box. It links the package's
// program entry like any generated program.

#include "platform/ui/Dialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WinApp.h"
#include "resource.h"

class CProbeApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        CFrameWnd* pFrame = new CFrameWnd;
        if (!pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW)) {
            delete pFrame;
            return FALSE;
        }
        m_pMainWnd = pFrame;
        pFrame->ShowWindow(SW_SHOW);
        return TRUE;
    }
    void OnFileNew() { AfxMessageBox("Make a new record?", MB_YESNO); }
    void OnAppAbout()
    {
        CDialog about(IDD_ABOUTBOX);
        about.DoModal();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProbeApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

CProbeApp theApp;
