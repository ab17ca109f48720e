#pragma once
// The multiple-document frame: a main frame whose pane is the MDI client, a window that holds the
// child frames of the documents. One child is active at a time; its view gets the commands first,
// and its template's menu replaces the frame's own while it is active. On switching, the old
// child's view hears of its deactivation before the new child's view of its activation.

#include "platform/ui/FrameWnd.h"

#include <memory>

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
    // Closing the frame (or the session ending) asks every child's document, not only the active one.
    void OnClose();
    BOOL OnQueryEndSession();
    void OnDestroy();

    HWND m_hWndMDIClient = nullptr;

protected:
    std::unique_ptr<CWnd> m_pClient;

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
    void ActivateFrame(int nCmdShow = -1) override;
    // The main frame translates the child's keys.
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }

    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    void OnDestroy();

    HMENU m_hMenuShared = nullptr;

protected:
    DECLARE_MESSAGE_MAP()
};
