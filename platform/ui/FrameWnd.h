#pragma once
// CFrameWnd: a top-level window with a menu bar whose commands go to the active view first (and
// through it to its document), then to the frame, then to the application. The document and view
// classes plug in through GetRoutingView.

#include "platform/ui/Wnd.h"

class CFrameWnd : public CWnd
{
    DECLARE_DYNAMIC(CFrameWnd)

public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Enables each menu item by its update handler, or by whether a command handler exists.
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    // The accelerator table that keys are translated with.
    void SetAccelerators(UINT nIDResource) { m_nIDAccelerators = nIDResource; }

    BOOL m_bAutoMenuEnable = TRUE;

protected:
    // The command target that commands reach before the frame: the active view.
    virtual CCmdTarget* GetRoutingView() const { return nullptr; }

    UINT m_nIDAccelerators = 0;

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;
};

// Turns a key message into the command of an accelerator of the table nIDResource; sends it to
// hWnd as WM_COMMAND. TRUE when it did; a disabled window takes no accelerators.
BOOL AfxTranslateAccelerator(HWND hWnd, UINT nIDResource, MSG* pMsg);
