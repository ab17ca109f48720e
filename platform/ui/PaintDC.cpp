#include "platform/ui/PaintDC.h"

#include "platform/ui/FrontEnd.h"
#include "platform/ui/Wnd.h"

namespace {

std::function<void(HWND, const CDisplayList&)>& PaintObserver()
{
    static std::function<void(HWND, const CDisplayList&)> observer;
    return observer;
}

HWND SafeHandle(CWnd* pWnd)
{
    return pWnd ? pWnd->m_hWnd : nullptr;
}

// The front end paints what the context drew, when there is a front end and a window.
void HandOver(CWnd* pWnd, const CDisplayList& list, LPCRECT lpUpdate)
{
    if (CFrontEnd* pFrontEnd = AfxGetFrontEnd())
        if (HWND hWnd = SafeHandle(pWnd))
            pFrontEnd->WindowPainted(hWnd, list, lpUpdate);
}

} // namespace

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd), m_ps{m_hDC, TRUE, RECT{0, 0, 0, 0}}
{
    if (HWND hWnd = SafeHandle(m_pWnd)) {
        ::GetUpdateRect(hWnd, &m_ps.rcPaint, TRUE);
        m_pWnd->ValidateRect(nullptr);
        SetSurfaceBounds(m_ps.rcPaint);
    }
}

void AfxSetPaintObserver(std::function<void(HWND, const CDisplayList&)> observer)
{
    PaintObserver() = std::move(observer);
}

CPaintDC::~CPaintDC()
{
    if (PaintObserver())
        if (HWND hWnd = SafeHandle(m_pWnd))
            PaintObserver()(hWnd, GetDisplayList());
    HandOver(m_pWnd, GetDisplayList(), &m_ps.rcPaint);
}

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    if (HWND hWnd = SafeHandle(m_pWnd)) {
        RECT client;
        ::GetClientRect(hWnd, &client);
        SetSurfaceBounds(client);
    }
}

CClientDC::~CClientDC()
{
    HandOver(m_pWnd, GetDisplayList(), nullptr);
}
