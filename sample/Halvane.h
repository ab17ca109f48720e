#pragma once
// The Halvane program: a generated one-table application. Its application object sets up the data
// source and the database, then opens the main frame with one empty document window; the work is
// done by the forms opened from the Form menu.

#include "platform/ui/MessageMap.h"
#include "platform/ui/WinApp.h"

class CCmdUI;

class CHalvaneApp : public CWinApp
{
public:
    CHalvaneApp();

    BOOL InitInstance() override;

    void OnAppAbout();
    void OnFormVaccinationForm();
    void OnUpdateFormVaccinationForm(CCmdUI* pCmdUI);

    // The quiet flag handed to the next list form; nothing sets it, so forms show their messages.
    int m_bQuietForm = 0;

    DECLARE_MESSAGE_MAP()
};

extern CHalvaneApp theApp;
