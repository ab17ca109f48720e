#include "platform/ui/ControlProcs.h"

#include "platform/gdi/SysColor.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Static.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/Wnd.h"

#include <cstring>
#include <map>

namespace {

struct ClassEntry
{
    const char* name;
    std::unique_ptr<WindowClassProc> (*newProc)();
    std::unique_ptr<CWnd> (*newObject)();
};

template <class T>
std::unique_ptr<CWnd> NewObject()
{
    return std::make_unique<T>();
}

std::unique_ptr<WindowClassProc> NewDefaultProc()
{
    return std::make_unique<WindowClassProc>();
}

const ClassEntry kClasses[] = {
    {"STATIC", &AfxNewStaticProc, &NewObject<CStatic>},
    {"BUTTON", &AfxNewButtonProc, &NewObject<CButton>},
    {"EDIT", &AfxNewEditProc, &NewObject<CEdit>},
    {"LISTBOX", &AfxNewListBoxProc, &NewObject<CListBox>},
    {"COMBOBOX", &AfxNewComboBoxProc, &NewObject<CComboBox>},
    {"SCROLLBAR", &AfxNewScrollBarProc, &NewObject<CScrollBar>},
    {"msctls_progress32", &AfxNewProgressProc, &NewObject<CProgressCtrl>},
    {"SysTreeView32", &AfxNewTreeProc, &NewObject<CTreeCtrl>},
    {AFX_DIALOG_CLASS, &AfxNewDialogProc, &NewObject<CWnd>},
};

const ClassEntry* FindClass(const CString& className)
{
    for (const ClassEntry& entry : kClasses) {
        if (className.CompareNoCase(entry.name) == 0)
            return &entry;
    }
    return nullptr;
}

// The colours a window class paints a control with when its parent does not choose.
HBRUSH DefaultControlColors(UINT message, HDC hDC)
{
    CDC* pDC = CDC::FromHandle(hDC);
    bool window = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    if (pDC) {
        pDC->SetTextColor(GetSysColor(window ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
        pDC->SetBkColor(GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
    }
    return GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE);
}

// A class a program registered, keyed by its upper-cased name.
struct RegisteredClass
{
    WNDCLASS wc;
    CString name; // the name as registered; wc.lpszClassName points here
};

std::map<CString, RegisteredClass>& Registered()
{
    static std::map<CString, RegisteredClass> classes;
    return classes;
}

const RegisteredClass* FindRegistered(LPCTSTR lpClassName)
{
    if (!lpClassName)
        return nullptr;
    CString key(lpClassName);
    key.MakeUpper();
    auto it = Registered().find(key);
    return it == Registered().end() ? nullptr : &it->second;
}

// The behaviour of a registered class: the class's own procedure when it has one, which reaches
// the shared default behaviour through DefWindowProc; the class's cursor in the client area.
class RegisteredClassProc : public WindowClassProc
{
public:
    RegisteredClassProc(WNDPROC proc, HCURSOR hCursor) : m_proc(proc), m_hCursor(hCursor) {}

    LRESULT WindowProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (m_proc && m_proc != &::DefWindowProc && m_depth == 0) {
            // DefWindowProc called from inside the class's procedure comes back here and takes
            // the default behaviour.
            ++m_depth;
            HWND hWnd = w.hWnd;
            LRESULT result = m_proc(hWnd, message, wParam, lParam);
            --m_depth;
            return result;
        }
        if (message == WM_SETCURSOR && m_hCursor && (short)LOWORD(lParam) == HTCLIENT) {
            if (w.hParent && SendMessage(w.hParent, WM_SETCURSOR, wParam, lParam))
                return TRUE;
            SetCursor(m_hCursor);
            return TRUE;
        }
        return DefaultProc(w, message, wParam, lParam);
    }

private:
    WNDPROC m_proc;
    HCURSOR m_hCursor;
    int m_depth = 0;
};

} // namespace

ATOM RegisterClass(const WNDCLASS* lpWndClass)
{
    if (!lpWndClass || !lpWndClass->lpszClassName || !*lpWndClass->lpszClassName)
        return 0;
    CString name(lpWndClass->lpszClassName);
    if (FindClass(name) || FindRegistered(name))
        return 0;
    CString key(name);
    key.MakeUpper();
    RegisteredClass& entry = Registered()[key];
    entry.name = name;
    entry.wc = *lpWndClass;
    entry.wc.lpszClassName = entry.name.GetString();
    entry.wc.lpszMenuName = nullptr;
    // Atoms of program classes lie where Windows puts them: from 0xC000 up.
    return (ATOM)(0xC000 + Registered().size());
}

BOOL UnregisterClass(LPCTSTR lpClassName, HINSTANCE)
{
    if (!FindRegistered(lpClassName))
        return FALSE;
    CString key(lpClassName);
    key.MakeUpper();
    Registered().erase(key);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCTSTR lpClassName, LPWNDCLASS lpWndClass)
{
    const RegisteredClass* entry = FindRegistered(lpClassName);
    if (!entry || !lpWndClass)
        return FALSE;
    *lpWndClass = entry->wc;
    return TRUE;
}

BOOL AfxRegisterClass(WNDCLASS* lpWndClass)
{
    WNDCLASS existing;
    if (lpWndClass && GetClassInfo(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing))
        return TRUE;
    return RegisterClass(lpWndClass) != 0;
}

std::unique_ptr<WindowClassProc> AfxNewWindowClassProc(const CString& className)
{
    if (const ClassEntry* entry = FindClass(className))
        return entry->newProc();
    if (const RegisteredClass* registered = FindRegistered(className))
        return std::make_unique<RegisteredClassProc>(registered->wc.lpfnWndProc, registered->wc.hCursor);
    return NewDefaultProc();
}

std::unique_ptr<CWnd> AfxNewWindowObject(const CString& className)
{
    const ClassEntry* entry = FindClass(className);
    return entry ? entry->newObject() : std::make_unique<CWnd>();
}

LRESULT AfxCopyTextOut(const CString& text, WPARAM nMax, LPARAM buffer)
{
    char* out = reinterpret_cast<char*>(buffer);
    if (!out || nMax == 0)
        return 0;
    int length = WholeCharPrefixLength(text, (int)nMax - 1);
    std::memcpy(out, text.GetString(), (size_t)length);
    out[length] = '\0';
    return length;
}

LRESULT WindowClassProc::WindowProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultProc(w, message, wParam, lParam);
}

LRESULT WindowClassProc::DefaultProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hWnd = w.hWnd;
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_SETTEXT:
        w.text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        return TRUE;
    case WM_GETTEXT:
        return AfxCopyTextOut(w.text, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return w.text.GetLength();
    case WM_SETFONT:
        w.hFont = (HFONT)wParam;
        return 0;
    case WM_GETFONT:
        return (LRESULT)w.hFont;
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessage(hWnd, WM_CLOSE);
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT:
        w.invalid = false;
        return 0;
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_NCACTIVATE:
        return TRUE;
    case WM_ACTIVATE:
        // An activated window takes the focus unless it already holds it inside.
        if (LOWORD(wParam) != WA_INACTIVE && !AfxIsSelfOrDescendant(hWnd, GetFocus()))
            SetFocus(hWnd);
        return 0;
    case WM_SETCURSOR:
        // A parent may choose the cursor for its children first.
        if (w.hParent && SendMessage(w.hParent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        if ((short)LOWORD(lParam) == HTCLIENT)
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return FALSE;
    case WM_RBUTTONUP: {
        // The right button's release asks for the context menu at its screen point, and
        // Shift+F10 or the menu key at no point (-1, -1), as on Windows.
        POINT screen = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        ClientToScreen(hWnd, &screen);
        SendMessage(hWnd, WM_CONTEXTMENU, (WPARAM)hWnd, MAKELPARAM(screen.x, screen.y));
        return 0;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if ((wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0) || wParam == VK_APPS)
            SendMessage(hWnd, WM_CONTEXTMENU, (WPARAM)hWnd, (LPARAM)-1);
        return 0;
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
        // Unhandled, these go up to the parent.
        if (w.hParent)
            return SendMessage(w.hParent, message, wParam, lParam);
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)DefaultControlColors(message, (HDC)wParam);
    case WM_MOUSEACTIVATE:
        // A document window clicked anywhere (its caption or what lies in it) comes forward in
        // its MDI area; the frame's active view and menu follow its activation.
        if (w.exStyle & WS_EX_MDICHILD) {
            if (w.hParent && (HWND)SendMessage(w.hParent, WM_MDIGETACTIVE, 0, 0) != hWnd)
                SendMessage(w.hParent, WM_MDIACTIVATE, (WPARAM)hWnd, 0);
            return MA_ACTIVATE;
        }
        // Otherwise the parent decides first, as on Windows; its answer stands.
        if (w.hParent)
            if (LRESULT answer = SendMessage(w.hParent, WM_MOUSEACTIVATE, wParam, lParam))
                return answer;
        return MA_ACTIVATE;
    }
    return 0;
}
