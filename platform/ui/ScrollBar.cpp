#include "platform/ui/ScrollBar.h"

#include "platform/ui/ControlProcs.h"
#include "platform/ui/WindowStyles.h"

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {

class ScrollBarProc : public WindowClassProc
{
public:
    LRESULT WindowProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        ScrollState& bar = w.scroll[0];
        switch (message) {
        case SBM_GETPOS:
            return bar.nPos;
        case SBM_SETPOS: {
            int old = bar.nPos;
            SCROLLINFO si = {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, (int)wParam, 0};
            bar.Set(si);
            return old;
        }
        case SBM_SETRANGE:
        case SBM_SETRANGEREDRAW: {
            SCROLLINFO si = {sizeof(SCROLLINFO), SIF_RANGE, (int)wParam, (int)lParam, 0, 0, 0};
            bar.Set(si);
            return bar.nPos;
        }
        case SBM_GETRANGE:
            if (wParam)
                *reinterpret_cast<int*>(wParam) = bar.nMin;
            if (lParam)
                *reinterpret_cast<int*>(lParam) = bar.nMax;
            return 0;
        case SBM_SETSCROLLINFO:
            return lParam ? bar.Set(*reinterpret_cast<SCROLLINFO*>(lParam)) : bar.nPos;
        case SBM_GETSCROLLINFO:
            if (!lParam)
                return FALSE;
            bar.Get(*reinterpret_cast<SCROLLINFO*>(lParam));
            return TRUE;
        case WM_LBUTTONDOWN: {
            // The arrows lie at the ends (16 pixels), the page areas between them and the thumb.
            bool vertical = (w.style & SBS_VERT) != 0;
            CRect client;
            GetClientRect(w.hWnd, &client);
            int length = vertical ? client.Height() : client.Width();
            int at = vertical ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
            int range = bar.nMax - bar.nMin;
            int thumb = 16 + (range > 0 ? (length - 48) * (bar.nPos - bar.nMin) / range : 0);
            UINT code = at < 16 ? SB_LINEUP : at >= length - 16 ? SB_LINEDOWN : at < thumb ? SB_PAGEUP : at >= thumb + 16 ? SB_PAGEDOWN : SB_THUMBPOSITION;
            m_pending = code;
            Notify(w, code);
            return 0;
        }
        case WM_LBUTTONUP:
            if (m_pending != (UINT)-1) {
                m_pending = (UINT)-1;
                Notify(w, SB_ENDSCROLL);
            }
            return 0;
        }
        return DefaultProc(w, message, wParam, lParam);
    }

private:
    static void Notify(WindowRecord& w, UINT code)
    {
        if (!w.hParent)
            return;
        UINT message = (w.style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
        SendMessage(w.hParent, message, MAKEWPARAM(code, w.scroll[0].nPos), (LPARAM)w.hWnd);
    }

    UINT m_pending = (UINT)-1;
};

} // namespace

std::unique_ptr<WindowClassProc> AfxNewScrollBarProc()
{
    return std::make_unique<ScrollBarProc>();
}

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SCROLLBAR", nullptr, dwStyle, rect, pParentWnd, nID);
}
