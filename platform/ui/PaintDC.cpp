#include "platform/ui/PaintDC.h"

#include "platform/ui/Wnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    if (m_pWnd && m_pWnd->m_hWnd)
        m_pWnd->ValidateRect(nullptr);
}

CPaintDC::~CPaintDC() = default;
