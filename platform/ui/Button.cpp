#include "platform/ui/Button.h"

#include "platform/ui/ControlProcs.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowStyles.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

namespace {

class ButtonProc : public WindowClassProc
{
public:
    LRESULT WindowProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        UINT type = w.style & BS_TYPEMASK;
        switch (message) {
        case BM_GETCHECK:
            return IsCheckable(type) ? m_check : 0;
        case BM_SETCHECK:
            if (IsCheckable(type))
                m_check = (int)wParam;
            return 0;
        case BM_GETSTATE:
            return m_check | (m_pushed ? BST_PUSHED : 0) | (GetFocus() == w.hWnd ? BST_FOCUS : 0);
        case BM_SETSTATE:
            m_pushed = wParam != 0;
            RedrawOwnerDrawn(w);
            return 0;
        case BM_SETSTYLE:
            w.style = (w.style & ~0xFFFFu) | (DWORD)(wParam & 0xFFFF);
            return 0;
        case BM_CLICK:
            if (IsWindowEnabled(w.hWnd)) {
                HWND hWnd = w.hWnd;
                SendMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
                SendMessage(hWnd, WM_LBUTTONUP, 0, 0);
            }
            return 0;
        case WM_NCHITTEST:
            return type == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (type == BS_GROUPBOX)
                return 0;
            if (message == WM_LBUTTONDBLCLK && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON || (w.style & BS_NOTIFY))) {
                AfxNotifyParent(w.hWnd, BN_DOUBLECLICKED);
                return 0;
            }
            m_pushed = true;
            RedrawOwnerDrawn(w);
            {
                HWND hWnd = w.hWnd;
                SetFocus(hWnd);
                SetCapture(hWnd);
            }
            return 0;
        case WM_LBUTTONUP: {
            bool wasPushed = m_pushed;
            m_pushed = false;
            RedrawOwnerDrawn(w);
            HWND hWnd = w.hWnd;
            if (GetCapture() == hWnd)
                ReleaseCapture();
            CRect client;
            GetClientRect(hWnd, &client);
            if (wasPushed && (lParam == 0 || client.PtInRect(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))))
                Click(w);
            return 0;
        }
        case WM_KEYDOWN:
            if (wParam == VK_SPACE)
                m_pushed = true;
            return 0;
        case WM_KEYUP:
            if (wParam == VK_SPACE && m_pushed) {
                m_pushed = false;
                Click(w);
            }
            return 0;
        case WM_SETFOCUS:
            RedrawOwnerDrawn(w);
            if (w.style & BS_NOTIFY)
                AfxNotifyParent(w.hWnd, BN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            m_pushed = false;
            RedrawOwnerDrawn(w);
            if (w.style & BS_NOTIFY)
                AfxNotifyParent(w.hWnd, BN_KILLFOCUS);
            return 0;
        case WM_PAINT:
            if (type != BS_OWNERDRAW)
                break;
            PaintOwnerDrawn(w);
            return 0;
        case WM_GETDLGCODE:
            switch (type) {
            case BS_PUSHBUTTON:
                return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            case BS_DEFPUSHBUTTON:
                return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON:
                return DLGC_BUTTON | DLGC_RADIOBUTTON;
            case BS_GROUPBOX:
                return DLGC_STATIC;
            }
            return DLGC_BUTTON;
        }
        return DefaultProc(w, message, wParam, lParam);
    }

private:
    // An owner-drawn button asks its parent to draw it (WM_DRAWITEM), which hands the request on
    // to the button's own class (CButton::DrawItem).
    void PaintOwnerDrawn(WindowRecord& w)
    {
        const HWND hWnd = w.hWnd;
        const HWND hParent = w.hParent;
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.CtlID = w.nID;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = (m_pushed ? ODS_SELECTED : 0) | (GetFocus() == hWnd ? ODS_FOCUS : 0) |
                         (IsWindowEnabled(hWnd) ? 0 : ODS_DISABLED);
        item.hwndItem = hWnd;
        CPaintDC dc(CWnd::FromHandle(hWnd));
        item.hDC = dc.GetSafeHdc();
        ::GetClientRect(hWnd, &item.rcItem);
        if (hParent)
            SendMessage(hParent, WM_DRAWITEM, (WPARAM)item.CtlID, (LPARAM)&item);
    }

    // An owner-drawn button shows its pressed and focused looks: it is drawn again when they change.
    static void RedrawOwnerDrawn(const WindowRecord& w)
    {
        if ((w.style & BS_TYPEMASK) == BS_OWNERDRAW)
            InvalidateRect(w.hWnd, nullptr, TRUE);
    }

    static bool IsCheckable(UINT type)
    {
        return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE ||
               type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
    }

    void Click(WindowRecord& w)
    {
        HWND hWnd = w.hWnd;
        switch (w.style & BS_TYPEMASK) {
        case BS_AUTOCHECKBOX:
            m_check = m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
            break;
        case BS_AUTO3STATE:
            m_check = (m_check + 1) % 3;
            break;
        case BS_AUTORADIOBUTTON:
            UncheckGroup(w);
            m_check = BST_CHECKED;
            break;
        }
        AfxNotifyParent(hWnd, BN_CLICKED);
    }

    // Unchecks the other automatic radio buttons of the button's group.
    static void UncheckGroup(WindowRecord& w)
    {
        if (!w.hParent)
            return;
        HWND hDlg = w.hParent;
        for (HWND h = GetNextDlgGroupItem(hDlg, w.hWnd, FALSE); h && h != w.hWnd; h = GetNextDlgGroupItem(hDlg, h, FALSE)) {
            if ((GetWindowLong(h, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                SendMessage(h, BM_SETCHECK, BST_UNCHECKED);
        }
    }

    int m_check = BST_UNCHECKED;
    bool m_pushed = false;
};

} // namespace

std::unique_ptr<WindowClassProc> AfxNewButtonProc()
{
    return std::make_unique<ButtonProc>();
}

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT)
{
    // A class that makes its buttons owner-drawn draws them.
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}
