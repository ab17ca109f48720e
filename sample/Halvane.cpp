#include "Halvane.h"

#include "AppDatabase.h"
#include "AppUtility.h"
#include "ChildFrame.h"
#include "HalvaneAboutDlg.h"
#include "HalvaneDoc.h"
#include "HalvaneView.h"
#include "MainFrame.h"
#include "VaccinationFormDlg.h"
#include "resource.h"

#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MessageMap.h"

CHalvaneApp theApp;

BEGIN_MESSAGE_MAP(CHalvaneApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FORM_VACCINATION_FORM, OnFormVaccinationForm)
    ON_UPDATE_COMMAND_UI(ID_FORM_VACCINATION_FORM, OnUpdateFormVaccinationForm)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CHalvaneApp::CHalvaneApp()
{
}

BOOL CHalvaneApp::InitInstance()
{
    AfxEnableControlContainer();
    SetRegistryKey("HalvaneAsRegistryKey");
    LoadStdProfileSettings(4);

    CMultiDocTemplate* pDocTemplate = new CMultiDocTemplate(IDR_GENERATYPE, RUNTIME_CLASS(CHalvaneDoc),
                                                            RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CHalvaneView));
    AddDocTemplate(pDocTemplate);

    // Also makes the program folder the current directory, where the database set-up looks.
    theAppUtility.GetProgramFolder();
    theAppDatabase.SetupDatabase("HalvaneApp_1");

    CMainFrame* pMainFrame = new CMainFrame;
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        delete pMainFrame;
        return FALSE;
    }
    m_pMainWnd = pMainFrame;

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;

    m_nCmdShow = SW_SHOWMAXIMIZED;
    pMainFrame->ShowWindow(m_nCmdShow);
    pMainFrame->UpdateWindow();
    return TRUE;
}

void CHalvaneApp::OnAppAbout()
{
    CHalvaneAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

void CHalvaneApp::OnFormVaccinationForm()
{
    CVaccinationFormDlg form(nullptr);
    form.m_bQuiet = m_bQuietForm;
    m_bQuietForm = 0;
    form.DoModal();
}

void CHalvaneApp::OnUpdateFormVaccinationForm(CCmdUI*)
{
}
