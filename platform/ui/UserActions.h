#pragma once
// The user's hands: what a person does at the screen, turned into the messages Windows would send.
// Tests and modal scripts act through these calls, and so does the on-screen front end, so both
// drive the same code paths. Each action delivers its input through the message queue (so
// PreTranslateMessage, dialog keys and accelerators see it) and handles what it caused before it
// returns. Controls are named by id within the active window (the innermost modal dialog, or the
// active top-level window), searched through its child windows; or by handle.
//
// An action a user could not do (the control is hidden or disabled, or lies in a window a modal
// dialog disables) changes nothing and returns FALSE. An id that names no control is a fault of
// the caller (UiChecks.h).

#include "platform/core/String.h"
#include "platform/gdi/Geometry.h"
#include "platform/ui/Messages.h"

// The window user actions go to.
HWND AfxGetUserWindow();
// A control of the user window by id (searched through child windows), or NULL.
HWND AfxFindUserControl(int nID);

// Clicks into a text box (edit, or a combo box's edit part), selects its text and types text in
// its place, character by character; an empty text deletes the old one. A list-only combo box
// picks the line that the first character begins. Any other window is clicked into (at its top
// left corner) unless it has the focus, and gets each character as its key press, or as an input
// method delivers it when no key types it; nothing is selected first.
BOOL UserType(HWND hCtl, LPCTSTR text);
BOOL UserType(int nID, LPCTSTR text);
// Clicks a button (or a control's middle).
BOOL UserClick(HWND hCtl);
BOOL UserClick(int nID);
// Picks line nIndex of a list box or of a combo box's list.
BOOL UserSelect(HWND hCtl, int nIndex);
BOOL UserSelect(int nID, int nIndex);
// Clicks an item of a tree control.
BOOL UserSelect(HWND hCtl, HTREEITEM hItem);
BOOL UserSelect(int nID, HTREEITEM hItem);
// The client point of line nIndex of a list box, scrolled into view first as a user would.
CPoint AfxListLinePoint(HWND hList, int nIndex);
// Double-clicks line nIndex of a list box (-1: the blank area under its last line, FALSE when the
// lines fill the box), or an item of a tree control.
BOOL UserDoubleClick(HWND hCtl, int nIndex);
BOOL UserDoubleClick(int nID, int nIndex);
BOOL UserDoubleClick(int nID, HTREEITEM hItem);
// Presses and releases a key on the window with the focus; nModifiers holds MK_SHIFT, MK_CONTROL
// and AFX_MK_ALT for the keys held meanwhile.
#define AFX_MK_ALT 0x1000
BOOL UserKey(UINT nVirtKey, UINT nModifiers = 0);
// Presses a key and holds it (a modifier kept down while the mouse works): the window with the
// focus gets WM_KEYDOWN, and GetAsyncKeyState reports the key down until UserKeyUp, whatever
// other actions press and release meanwhile.
BOOL UserKeyDown(UINT nVirtKey);
BOOL UserKeyUp(UINT nVirtKey);
// A mouse message at a screen point, to the window there (or the window that holds the capture):
// WM_MOUSEMOVE, WM_LBUTTONDOWN, ... nFlags holds the MK_ keys; button state follows the message.
BOOL UserMouse(UINT message, POINT screenPoint, UINT nFlags = 0);
// The same at a point in the client area of a window. A press first activates a window that is not
// active (its top-level window, or its document window in an MDI area), as a click does on
// Windows; a press above the client area of a window with a caption lands on its caption and only
// activates it. UserClick and UserDoubleClick activate the same way.
BOOL UserMouse(HWND hWnd, UINT message, POINT clientPoint, UINT nFlags = 0);
// A press of a mouse button on what a window shows that the screen handles itself (a page the
// browser engine shows over a page view): the window is activated as a press on it activates it
// (see UserMouse), and gets no mouse message. FALSE when the window is gone or the press was eaten.
BOOL UserMouseActivate(HWND hWnd);
// A menu or accelerator command to the main window (to the application when there is none). FALSE
// when the command is disabled, has no handler, or its window is disabled.
BOOL UserCommand(UINT nID);
// The desktop ends the session: the main window is asked (WM_QUERYENDSESSION), then told whether
// the session ends (WM_ENDSESSION). TRUE when it agreed.
BOOL UserEndSession();

// Lets time pass while the program waits for input: the tick clock moves on and every timer that
// falls due fires in turn, with the queue handled after each.
void AdvanceClock(DWORD dwMilliseconds);
