#include "platform/ui/FormView.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowRecord.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BOOL CFormView::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       void* pContext)
{
    const ResDialogTemplate* tmpl = AfxGetResourceTable().FindDialog(m_nIDTemplate);
    if (!tmpl || !pParentWnd)
        return FALSE;
    CSize baseUnits = AfxGetDialogBaseUnits(AfxDialogFontOf(*tmpl));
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
    return IsDialogMessage(m_hWnd, pMsg);
}
