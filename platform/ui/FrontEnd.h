#pragma once
// The front end's side of the window layer. The window records stay the truth; a front end (the
// on-screen one in platform/qt) shows them and is told of every change to a record as it happens,
// so it never has to look for changes. With no front end attached each notification is one test
// of a pointer, and the layer behaves exactly as without it.

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Geometry.h"
#include "platform/ui/Messages.h"

// What changed in a window record.
enum class WindowChange
{
    None,
    Created,     // the record exists (class, style, rectangle, parent); sent before WM_NCCREATE
    Destroyed,   // sent before the record leaves the table
    Geometry,    // rectangle, or the size of its client area (frame styles, menu, scroll bars)
    Visibility,  // WS_VISIBLE, maximized or minimized
    Enabled,     // WS_DISABLED
    Text,        // the window text
    Style,       // style or extended style
    Focus,       // the window got the keyboard focus (or, for NULL, nobody has it)
    Activation,  // the top-level window became the active one
    ZOrder,      // the order among its siblings, or its parent
    Scroll,      // the range, page or position of one of its scroll bars
    Items,       // the lines of a list or combo box
    Selection,   // the selection of a list, combo box or edit
    Check,       // a button's check or pushed state
    TreeItems,   // the items, expansion or selection of a tree control
    Font,        // WM_SETFONT
    State,       // other state of a control's class (an edit's text by typing, a progress bar)
    Invalidated, // part of the window needs painting
    Caret,       // the window's caret was created, moved, shown, hidden or destroyed
    Capture,     // the window took or lost the mouse capture
};

class CDisplayList;

class CFrontEnd
{
public:
    virtual ~CFrontEnd() = default;
    virtual void WindowChanged(HWND hWnd, WindowChange change) = 0;
    // The dialog base units of a dialog font: its average character width and its height in
    // pixels, as the screen draws the font.
    virtual CSize DialogBaseUnits(const LOGFONT& font) = 0;
    // A window's drawing as its device context ends: a CPaintDC's with the update rectangle it
    // painted (client coordinates), a CClientDC's (lpUpdate NULL) drawn at once over what the
    // window shows. A front end that shows no drawing ignores it.
    virtual void WindowPainted(HWND, const CDisplayList&, LPCRECT) {}
    // The program pauses on purpose (AfxWaitPainted): the front end paints what needs painting
    // now and holds the person's input back until the pause ends.
    virtual void KeepPainted() {}
    // The window is shown as its record now is at once, before the program goes on (a status
    // bar's pane written with an immediate update), not at the next idle paint.
    virtual void PaintNow(HWND) {}
    // The cursor changed (SetCursor); the front end shows the busy cursor while one is set.
    virtual void CursorChanged() {}
    // A window shifted what it shows inside a rectangle of its client area by (dx, dy) pixels
    // (ScrollWindow with a rectangle); the strip it uncovered is invalidated and painted next.
    virtual void WindowScrolled(HWND, int, int, LPCRECT) {}
    // The height of a vertical scroll bar's thumb as the screen's style draws it.
    virtual int VerticalThumbHeight() { return 17; }
    // Renders a window as the screen shows it, frame and children included, into pixels (rows top
    // to bottom, 0x00RRGGBB); FALSE when the front end shows no such window.
    virtual BOOL RenderWindow(HWND, BitmapPixels&) { return FALSE; }
};

namespace afx_detail {
extern CFrontEnd* g_pFrontEnd;
}

// Attaches the front end (NULL detaches). The caller keeps it alive while attached.
void AfxAttachFrontEnd(CFrontEnd* pFrontEnd);
inline CFrontEnd* AfxGetFrontEnd()
{
    return afx_detail::g_pFrontEnd;
}
inline void AfxNotifyFrontEnd(HWND hWnd, WindowChange change)
{
    if (afx_detail::g_pFrontEnd && change != WindowChange::None)
        afx_detail::g_pFrontEnd->WindowChanged(hWnd, change);
}

// What a message handled by a window's class behaviour may have changed of what the window shows
// (None for messages that only read or that change nothing visible).
WindowChange AfxChangeOfMessage(UINT message);
