#include "platform/ui/CmdUI.h"

#include "platform/ui/CmdTarget.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu) {
        if (!m_pSubMenu)
            m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther) {
        m_pOther->EnableWindow(bOn);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu) {
        if (!m_pSubMenu)
            m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther) {
        m_pOther->SendMessage(BM_SETCHECK, (WPARAM)nCheck);
    }
}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    if (m_pMenu) {
        if (!m_pSubMenu) {
            UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
            m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | (state & ~(UINT)MF_POPUP), m_nID, lpszText);
        }
    } else if (m_pOther) {
        m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (!pTarget)
        return FALSE;
    m_bEnableChanged = FALSE;
    BOOL bResult = pTarget->OnCmdMsg(m_nID, (int)CN_UPDATE_COMMAND_UI, this, nullptr);
    if (!bResult && bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info = {nullptr, nullptr};
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return bResult;
}

void CTestCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
}

void CTestCmdUI::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
}

void CTestCmdUI::SetRadio(BOOL bOn)
{
    m_nCheck = bOn ? 1 : 0;
}

void CTestCmdUI::SetText(LPCTSTR lpszText)
{
    m_bTextSet = TRUE;
    m_strText = lpszText;
}

CommandState AfxQueryCommandState(CCmdTarget* pTarget, UINT nID)
{
    CommandState state;
    if (!pTarget)
        return state;
    CTestCmdUI ui;
    ui.m_nID = nID;
    AFX_CMDHANDLERINFO info = {nullptr, nullptr};
    state.bHandled = pTarget->OnCmdMsg(nID, CN_COMMAND, nullptr, &info);
    // As a menu does: a command without update handler is enabled exactly when it has a handler.
    ui.DoUpdate(pTarget, TRUE);
    state.bEnabled = ui.m_bEnabled;
    state.nCheck = ui.m_nCheck;
    state.bTextSet = ui.m_bTextSet;
    state.strText = ui.m_strText;
    return state;
}

CommandState AfxQueryCommandState(UINT nID)
{
    CCmdTarget* pTarget = AfxGetMainWnd();
    if (!pTarget)
        pTarget = AfxGetApp();
    return AfxQueryCommandState(pTarget, nID);
}
