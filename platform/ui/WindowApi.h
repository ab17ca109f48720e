#pragma once
// The window functions on handles, with the Windows names and rules the system relies on: a
// message sent is handled before the call returns (and may re-enter), focus moves with
// WM_KILLFOCUS then WM_SETFOCUS, a hidden or disabled window keeps its place in the tree.
// Coordinates are pixels; the screen is 1024 by 768.

#include "platform/core/String.h"
#include "platform/gdi/Geometry.h"
#include "platform/ui/Messages.h"

HWND CreateWindowEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam);
BOOL DestroyWindow(HWND hWnd);
BOOL IsWindow(HWND hWnd);

LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam = 0, LPARAM lParam = 0);
// The class behaviour alone, past the window's message map.
LRESULT DefWindowProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);

HWND GetParent(HWND hWnd);
HWND SetParent(HWND hWndChild, HWND hWndNewParent);
HWND GetWindow(HWND hWnd, UINT uCmd);
HWND GetDlgItem(HWND hDlg, int nIDDlgItem);
int GetDlgCtrlID(HWND hWnd);
BOOL IsChild(HWND hWndParent, HWND hWnd);
LONG_PTR GetWindowLong(HWND hWnd, int nIndex);
LONG_PTR SetWindowLong(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount);

BOOL ShowWindow(HWND hWnd, int nCmdShow);
BOOL IsWindowVisible(HWND hWnd);
BOOL IsIconic(HWND hWnd);
BOOL IsZoomed(HWND hWnd);
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL IsWindowEnabled(HWND hWnd);
// TRUE when a user could reach the window: it and all its parents are shown and enabled.
BOOL AfxIsWindowReachable(HWND hWnd);

HWND SetFocus(HWND hWnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hWnd);
HWND GetActiveWindow();
HWND SetCapture(HWND hWnd);
HWND GetCapture();
BOOL ReleaseCapture();

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL MoveWindow(HWND hWnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint);
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags);
BOOL ClientToScreen(HWND hWnd, POINT* lpPoint);
BOOL ScreenToClient(HWND hWnd, POINT* lpPoint);
int MapWindowPoints(HWND hWndFrom, HWND hWndTo, POINT* lpPoints, UINT cPoints);
// The deepest shown window under a screen point, skipping windows that let clicks through.
HWND WindowFromPoint(POINT Point);
// The widths of a window's frame, caption, menu bar and scroll bars on each side.
CRect AfxNonClientInsets(HWND hWnd);
// Where a window that wants the rectangle `wanted` lies inside `area` (both in the same
// coordinates): where it wants while it fits; else moved in from the far edges, and cut to the
// area's size when it is larger, so its top left corner is always inside.
CRect AfxFitRectInside(const RECT& wanted, const RECT& area);

BOOL SetWindowText(HWND hWnd, LPCTSTR lpString);
int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount);
int GetWindowTextLength(HWND hWnd);
CString AfxGetWindowText(HWND hWnd);
// Sets the text only when it differs, as data exchange does, so an unchanged value sends no
// change notification.
void AfxSetWindowText(HWND hWnd, LPCTSTR lpszNew);

BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase);
// The rectangle around the parts invalidated since the window was last painted; FALSE when none.
BOOL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase);
BOOL ValidateRect(HWND hWnd, LPCRECT lpRect);
BOOL UpdateWindow(HWND hWnd);

int SetScrollInfo(HWND hWnd, int nBar, const SCROLLINFO* lpsi, BOOL bRedraw);
BOOL GetScrollInfo(HWND hWnd, int nBar, LPSCROLLINFO lpsi);
int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw);
int GetScrollPos(HWND hWnd, int nBar);
BOOL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw);
BOOL GetScrollRange(HWND hWnd, int nBar, int* lpMinPos, int* lpMaxPos);
BOOL ShowScrollBar(HWND hWnd, int wBar, BOOL bShow);

BOOL SetMenu(HWND hWnd, HMENU hMenu);
HMENU GetMenu(HWND hWnd);
BOOL DrawMenuBar(HWND hWnd);

int GetSystemMetrics(int nIndex);

// The metrics of the non-client parts of windows and their fonts.
struct NONCLIENTMETRICS
{
    UINT cbSize;
    int iBorderWidth;
    int iScrollWidth;
    int iScrollHeight;
    int iCaptionWidth;
    int iCaptionHeight;
    LOGFONT lfCaptionFont;
    int iSmCaptionWidth;
    int iSmCaptionHeight;
    LOGFONT lfSmCaptionFont;
    int iMenuWidth;
    int iMenuHeight;
    LOGFONT lfMenuFont;
    LOGFONT lfStatusFont;
    LOGFONT lfMessageFont;
};
#define SPI_GETNONCLIENTMETRICS 0x0029
// The system parameters the layer knows: SPI_GETNONCLIENTMETRICS fills a NONCLIENTMETRICS whose
// cbSize (and uiParam) is its size, with fixed metrics and the dialog font for every text (the same
// answer on every machine, so that what the program measures does not depend on the desktop).
// FALSE for any other parameter or size.
BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);
BOOL MessageBeep(UINT uType);
BOOL Beep(DWORD dwFreq, DWORD dwDuration);

// Dialog-item shortcuts.
BOOL SetDlgItemText(HWND hDlg, int nIDDlgItem, LPCTSTR lpString);
UINT GetDlgItemText(HWND hDlg, int nIDDlgItem, LPTSTR lpString, int nMaxCount);
BOOL SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned);
UINT GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned);
LRESULT SendDlgItemMessage(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck);
UINT IsDlgButtonChecked(HWND hDlg, int nIDButton);
BOOL CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
// The next (or previous) control with WS_TABSTOP that is shown and enabled, wrapping around.
HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
// The next (or previous) control of the WS_GROUP group of hCtl that is shown and enabled.
HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);

// Sends WM_COMMAND with a control's notification code to its parent.
void AfxNotifyParent(HWND hCtl, UINT nCode);

// Keyboard and mouse messages carry the tick of their making and the cursor position.
DWORD GetMessageTime();

class CWnd;
// Makes a window of cs for pWnd (or, with NULL, for an object of its class made on first use):
// attaches the object before WM_NCCREATE so that its message map sees the creation messages.
HWND AfxCreateWindow(CREATESTRUCT& cs, CWnd* pWnd);
// The top-level window a window lies in (itself for a top-level window).
HWND AfxGetTopLevel(HWND hWnd);
// TRUE when hWnd is hAncestor or lies inside it.
BOOL AfxIsSelfOrDescendant(HWND hAncestor, HWND hWnd);

class CDC;
// The brush a control is painted with, as painting asks for it: the control's parent receives the
// WM_CTLCOLOR message of the control's kind (a dialog is asked for itself) and sets the colours on
// pDC. A read-only or disabled edit box asks as a static text does, as in Windows.
HBRUSH AfxGetControlColors(HWND hCtl, CDC* pDC);
