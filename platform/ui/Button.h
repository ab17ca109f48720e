#pragma once
// CButton: push buttons, check boxes, radio buttons and group boxes. A click (by the mouse, the
// space bar or BM_CLICK) toggles an automatic check box, checks an automatic radio button and
// unchecks the others of its group, and then sends BN_CLICKED. Setting a check by program sends
// nothing. A button of style BS_OWNERDRAW (also when set later) is drawn by its class's DrawItem:
// its parent's WM_DRAWITEM is handed on to it.

#include "platform/ui/Wnd.h"

class CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)

public:
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCheck() const { return (int)SendMessage(BM_GETCHECK); }
    void SetCheck(int nCheck) { SendMessage(BM_SETCHECK, (WPARAM)nCheck); }
    UINT GetState() const { return (UINT)SendMessage(BM_GETSTATE); }
    void SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, bHighlight); }
    UINT GetButtonStyle() const { return GetStyle() & 0xFF; }
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE) { SendMessage(BM_SETSTYLE, nStyle, bRedraw); }

    // Draws an owner-drawn button: the device context, its rectangle and the button's state
    // (ODS_SELECTED while pressed, ODS_FOCUS, ODS_DISABLED) are in the structure.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
