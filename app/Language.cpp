// The language commands of the application: the switch between native-language and English
// resources, and the switch of native-name display in the trees, workflows and form designer.

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Wnd.h"

namespace {

// Forms, the form designer and the workflow views rebuild their texts when they next look.
void RequestRefresh(COrvoApp& app)
{
    app.m_bObjectFormRefresh = 1;
    app.m_bDesignerRefresh = 1;
    app.m_bWorkflowRefresh = 1;
}

} // namespace

void COrvoApp::OnShowNativeLanguage()
{
    NativeLanguageMode = !NativeLanguageMode;
    RequestRefresh(*this);
    if (CWnd* pMainWnd = AfxGetMainWnd()) {
        // The default menu that start-up loaded, on the maximised main window.
        ::SetMenu(pMainWnd->m_hWnd, m_hDefaultMenu);
        m_nCmdShow = SW_SHOWMAXIMIZED;
        pMainWnd->ShowWindow(m_nCmdShow);
        pMainWnd->UpdateWindow();
    }
}

void COrvoApp::OnUpdateShowNativeLanguage(CCmdUI* pCmdUI)
{
    // The menu item is always shown disabled.
    pCmdUI->Enable(FALSE);
}

void COrvoApp::OnToggleNativeNames()
{
    NativeNameDisplay = !NativeNameDisplay;
    RequestRefresh(*this);
}

void COrvoApp::OnUpdateToggleNativeNames(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(NativeNameDisplay == 1 ? 1 : 0);
}
