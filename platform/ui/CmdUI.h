#pragma once
// CCmdUI: the request to a command's update handler to enable, check or name the menu item or
// control that issues the command. CTestCmdUI only records what the handler asked for: the window
// layer uses it before routing a menu command (a disabled command never runs) and to answer
// "what state would this command show" (menus on screen, tests).

#include "platform/core/String.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI
{
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    // Hands the request on to the next target of the route.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's update handler; without one, disables the item when bDisableIfNoHndler is
    // set and no command handler exists either. Returns TRUE when an update handler answered.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;          // position in m_pMenu
    CMenu* m_pMenu = nullptr;   // the menu whose item is updated, or NULL
    CMenu* m_pSubMenu = nullptr;
    CWnd* m_pOther = nullptr;   // the control that issues the command, or NULL
    UINT m_nIndexMax = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
};

class CTestCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCTSTR lpszText) override;

    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    BOOL m_bTextSet = FALSE;
    CString m_strText;
};

// The state a command shows: asks the route of the main window (or the application when there is
// none) as a menu would before it opens. bHandled tells whether a command handler exists.
struct CommandState
{
    BOOL bHandled = FALSE;
    BOOL bEnabled = FALSE;
    int nCheck = 0;
    BOOL bTextSet = FALSE;
    CString strText;
};
CommandState AfxQueryCommandState(UINT nID);
// The same question to one target.
CommandState AfxQueryCommandState(CCmdTarget* pTarget, UINT nID);
