#include "platform/ui/Static.h"

#include "platform/ui/BitmapResource.h"
#include "platform/ui/ControlProcs.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowStyles.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

namespace {

class StaticProc : public WindowClassProc
{
public:
    LRESULT WindowProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_NCHITTEST:
            return (w.style & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
        case WM_LBUTTONUP:
            if (w.style & SS_NOTIFY)
                AfxNotifyParent(w.hWnd, STN_CLICKED);
            return 0;
        case WM_LBUTTONDBLCLK:
            if (w.style & SS_NOTIFY)
                AfxNotifyParent(w.hWnd, STN_DBLCLK);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case STM_SETICON: {
            HICON old = m_hIcon;
            m_hIcon = (HICON)wParam;
            return (LRESULT)old;
        }
        case STM_GETICON:
            return (LRESULT)m_hIcon;
        case WM_PAINT: {
            // A picture static paints the resource its text names (or the icon set on it); a
            // name no resource has paints nothing. Other statics are drawn by the screen itself.
            const UINT type = w.style & SS_TYPEMASK;
            if (type != SS_ICON && type != SS_BITMAP)
                break;
            const HWND hWnd = w.hWnd;
            const CString name = w.text;
            CPaintDC dc(CWnd::FromHandle(hWnd));
            CRect client;
            ::GetClientRect(hWnd, &client);
            if (m_hIcon)
                dc.DrawIcon(0, 0, m_hIcon);
            else if (!name.IsEmpty())
                AfxDrawResourcePicture(dc, name, type == SS_ICON, client);
            return 0;
        }
        }
        return DefaultProc(w, message, wParam, lParam);
    }

private:
    HICON m_hIcon = nullptr;
};

} // namespace

std::unique_ptr<WindowClassProc> AfxNewStaticProc()
{
    return std::make_unique<StaticProc>();
}

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}
