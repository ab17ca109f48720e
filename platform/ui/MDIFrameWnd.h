#pragma once
// The multiple-document frame: a main frame whose pane is the MDI client, a window that holds the
// child frames of the documents. One child is active at a time; its view gets the commands first,
// and its template's menu replaces the frame's own while it is active. On switching, the old
// child's view hears of its deactivation before the new child's view of its activation.

#include "platform/ui/FrameWnd.h"

#include <memory>
#include <vector>

class CMDIChildWnd;

#define AFX_MDICLIENT_CLASS "MDICLIENT"

class CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CMDIFrameWnd)

public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* pParentWnd = nullptr,
                   CCreateContext* pContext = nullptr) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);

    // The active child frame; *pbMaximized tells whether it fills the client.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDINext();
    void MDIPrev();
    void MDIDestroy(CWnd* pWnd);
    // Shows hMenu in the frame (NULL: the frame's own menu); returns the menu shown before.
    CMenu* MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu);

    CFrameWnd* GetActiveFrame() override;
    // The active child's view.
    CView* GetActiveView() const override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // Keys go through the active child's accelerators first, then the frame's; the command goes to
    // the frame, which routes it through the child.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Asks the document of every child whether its frame may close; FALSE at the first refusal.
    BOOL CanCloseAllChildren();
    // The Window menu lists the open document windows below its own entries, the active one
    // checked (refreshed as the menu opens); choosing one activates it.
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    // Closing the frame (or the session ending) asks every child's document, not only the active one.
    void OnClose();
    BOOL OnQueryEndSession();
    void OnDestroy();

    HWND m_hWndMDIClient = nullptr;

protected:
    std::unique_ptr<CWnd> m_pClient;
    // The document windows the Window menu lists, in its order.
    std::vector<HWND> m_windowList;

    DECLARE_MESSAGE_MAP()
};

class CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIChildWnd)

public:
    // Made inside the client of pParentWnd (the main window when NULL); the menu is the template's.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* pParentWnd = nullptr,
                   CCreateContext* pContext = nullptr) override;
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void MDIDestroy();
    void MDIMaximize();
    void MDIRestore();
    // The first showing places the window inside the MDI area (PlaceInsideClient).
    void ActivateFrame(int nCmdShow = -1) override;
    // Places the window at `wanted` (in the MDI area's client coordinates) as far as the area lets
    // it: moved inside it, and cut to its size where it is larger, so that the person sees its
    // caption and can reach all of it (a form view scrolls what the cut hides). The window keeps
    // wanting that rectangle and follows the area as it grows or shrinks, until something else
    // moves or sizes it.
    void PlaceInsideClient(const CRect& wanted);
    // The MDI area changed size: a maximized window fills it again, a placed one is placed again
    // from what it wants.
    void FollowClient();
    // The main frame translates the child's keys.
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }

    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    void OnDestroy();

    HMENU m_hMenuShared = nullptr;

protected:
    // The window's rectangle in the MDI area: what it wants and where it was placed.
    CRect RectInClient() const;
    CRect m_rectWanted;
    CRect m_rectPlaced;
    bool m_bPlaced = false;

    DECLARE_MESSAGE_MAP()
};
