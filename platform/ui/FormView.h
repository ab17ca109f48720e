#pragma once
// CFormView: a scroll view whose window is built from a dialog template: the controls of the
// template inside a child window the size of the frame's pane, scrolling when the frame is smaller.
// Data exchange fills the controls at the first update; Tab, Enter and Esc work as in a dialog.

#include "platform/ui/ScrollView.h"

class CFormView : public CScrollView
{
    DECLARE_DYNAMIC(CFormView)

public:
    explicit CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

    UINT GetTemplateID() const { return m_nIDTemplate; }
    // FALSE when the template does not exist.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, void* pContext = nullptr) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Scrolls the view so that the control (or the child of the view holding it) shows, as far as
    // the window lets it; a control that shows already leaves the view where it is.
    void ScrollToControl(HWND hCtl);

protected:
    UINT m_nIDTemplate;
};
