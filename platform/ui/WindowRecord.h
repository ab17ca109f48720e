#pragma once
// The system side of a window: what a window handle stands for. The record holds the state every
// window has (class, id, styles, rectangle, text, parent, children) and the behaviour of its window
// class (a WindowClassProc, which keeps a control's own state). The CWnd object attached to it is
// the class library's side; a window made without one gets one of its class on first use.

#include "platform/core/String.h"
#include "platform/gdi/Geometry.h"
#include "platform/ui/Messages.h"

#include <memory>
#include <vector>

class CWnd;
class WindowClassProc;

// Range, page and position of a scroll bar (a window's own bars and scroll-bar controls alike).
struct ScrollState
{
    int nMin = 0;
    int nMax = 100;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;

    // Applies the members fMask names; the position is kept inside the range. Returns the position.
    int Set(const SCROLLINFO& info);
    void Get(SCROLLINFO& info) const;
    // The largest position the page allows.
    int Limit() const;
};

struct WindowRecord
{
    WindowRecord();
    ~WindowRecord();

    HWND hWnd = nullptr;
    CString className;
    UINT nID = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    CRect rect; // window rectangle in the parent's client coordinates (screen for top-level windows)
    CString text;
    HWND hParent = nullptr;
    HWND hOwner = nullptr;
    std::vector<HWND> children; // in z-order, first on top
    CWnd* pWnd = nullptr;                // the attached object
    std::unique_ptr<CWnd> pAutoWnd;      // an object the layer made for the window, owned here
    std::unique_ptr<WindowClassProc> proc;
    HFONT hFont = nullptr;
    HMENU hMenu = nullptr;
    HICON hIcon[2] = {nullptr, nullptr};
    LONG_PTR userData = 0;
    ScrollState scroll[2]; // SB_HORZ, SB_VERT; a scroll-bar control uses its own bar's slot
    bool invalid = false;  // needs painting
    CRect update;          // while invalid: the part that needs painting, client coordinates
    bool maximized = false;
    bool minimized = false;
    bool destroying = false;

    bool IsChild() const { return (style & 0x40000000L) != 0; }
};

// Whether the window is of the named class ("Button", a dialog's class, ...), in any letter case
// as window class names are.
inline bool WindowClassIs(const WindowRecord& w, const char* name)
{
    return w.className.CompareNoCase(name) == 0;
}

// The behaviour of a window class: what DefWindowProc does for windows of that class. Controls keep
// their state in their class object.
class WindowClassProc
{
public:
    virtual ~WindowClassProc() = default;
    virtual LRESULT WindowProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam);

    // The behaviour every window shares: text, closing, cursors, colours, activation.
    static LRESULT DefaultProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam);
};

// The class behaviour for a class name: the controls' classes ("BUTTON", "EDIT", "STATIC",
// "LISTBOX", "COMBOBOX", "SCROLLBAR", "SysTreeView32", "msctls_progress32"), the dialog class,
// and the plain behaviour for every other name. Names compare without regard to case.
std::unique_ptr<WindowClassProc> AfxNewWindowClassProc(const CString& className);
// The class library object for a window of that class (CEdit for "EDIT", ...), made when a window
// without an object is first used through one.
std::unique_ptr<CWnd> AfxNewWindowObject(const CString& className);

// The dialog class name.
#define AFX_DIALOG_CLASS "#32770"
