#include "platform/ui/FormView.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowRecord.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BOOL CFormView::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       void* pContext)
{
    const ResDialogTemplate* tmpl = AfxGetResourceTable().FindDialog(m_nIDTemplate);
    if (!tmpl || !pParentWnd)
        return FALSE;
    CSize baseUnits = AfxTemplateBaseUnits(*tmpl);
    CRect total(0, 0, tmpl->cx, tmpl->cy);
    AfxMapDialogRect(&total, baseUnits);
    // The template's own frame, caption and popup style belong to a dialog, not to a pane.
    DWORD style = (dwStyle | WS_CHILD) & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME);
    CREATESTRUCT cs = {nullptr, nullptr, reinterpret_cast<HMENU>((UINT_PTR)nID), pParentWnd->m_hWnd, rect.bottom - rect.top,
                       rect.right - rect.left, rect.top, rect.left, (LONG)(style & ~WS_VISIBLE), lpszWindowName,
                       AFX_DIALOG_CLASS, 0};
    if (!AfxCreateWindow(cs, this))
        return FALSE;
    SendMessage(WM_SETFONT, (WPARAM)AfxDialogFontHandle(*tmpl), FALSE);
    // On failure the window stays for the caller to destroy (which deletes the view).
    if (!AfxCreateTemplateControls(m_hWnd, *tmpl, baseUnits))
        return FALSE;
    SetScrollSizes(MM_TEXT, total.Size());
    JoinContext(pContext);
    if (style & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

void CFormView::OnDraw(CDC*) {}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    if (!IsDialogMessage(m_hWnd, pMsg))
        return FALSE;
    // Tab may have moved the keyboard to a control the window's edges hide.
    if (m_hWnd && ::IsWindow(m_hWnd))
        ScrollToControl(::GetFocus());
    return TRUE;
}

void CFormView::ScrollToControl(HWND hCtl)
{
    if (!hCtl || hCtl == m_hWnd || !::IsChild(m_hWnd, hCtl))
        return;
    // The control's own rectangle when it is a direct child, else that of the child holding it.
    while (::GetParent(hCtl) != m_hWnd)
        hCtl = ::GetParent(hCtl);
    CRect r;
    ::GetWindowRect(hCtl, &r);
    ScreenToClient(&r);
    CRect client;
    GetClientRect(&client);
    CPoint pos = GetDeviceScrollPosition();
    CPoint to = pos;
    for (int axis = 0; axis < 2; ++axis) {
        const int low = axis ? r.top : r.left, high = axis ? r.bottom : r.right;
        const int extent = axis ? client.Height() : client.Width();
        int& p = axis ? to.y : to.x;
        if (high > extent)
            p += std::min(high - extent, low);
        else if (low < 0)
            p += low;
    }
    if (to != pos)
        ScrollToPosition(to);
}
