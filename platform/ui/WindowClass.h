#pragma once
// Window classes a program registers itself. A registered class gives its windows the shared
// default behaviour (text, closing, colours) with the class's cursor; a dialog template's CONTROL
// statement that names it makes a window of it, to which the program attaches its own object
// (DDX_Control, SubclassDlgItem). The built-in classes (the controls and the dialog class) keep
// their own rules and cannot be registered over.

#include "platform/core/String.h"
#include "platform/ui/Messages.h"

// Class styles.
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_GLOBALCLASS 0x4000

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef WORD ATOM;

struct WNDCLASS
{
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCTSTR lpszMenuName;
    LPCTSTR lpszClassName;
};
typedef WNDCLASS* LPWNDCLASS;

// Registers a class under its name (compared without regard to case); 0 when the name is empty,
// already registered, or the name of a built-in class. The class's procedure, when it is not
// DefWindowProc, receives every message of a window that has no object of its own.
ATOM RegisterClass(const WNDCLASS* lpWndClass);
BOOL UnregisterClass(LPCTSTR lpClassName, HINSTANCE hInstance);
// Fills lpWndClass with a registered class (its name pointing at the registry's copy); FALSE when
// no class of the name is registered.
BOOL GetClassInfo(HINSTANCE hInstance, LPCTSTR lpClassName, LPWNDCLASS lpWndClass);
// The class library's registration: TRUE when the class is registered, also when it already was.
BOOL AfxRegisterClass(WNDCLASS* lpWndClass);
