#pragma once
// The class behaviours of the built-in window classes, each defined beside its control's class.

#include "platform/ui/WindowRecord.h"

std::unique_ptr<WindowClassProc> AfxNewStaticProc();
std::unique_ptr<WindowClassProc> AfxNewButtonProc();
std::unique_ptr<WindowClassProc> AfxNewEditProc();
std::unique_ptr<WindowClassProc> AfxNewListBoxProc();
std::unique_ptr<WindowClassProc> AfxNewComboBoxProc();
std::unique_ptr<WindowClassProc> AfxNewScrollBarProc();
std::unique_ptr<WindowClassProc> AfxNewProgressProc();
std::unique_ptr<WindowClassProc> AfxNewTreeProc();
std::unique_ptr<WindowClassProc> AfxNewDialogProc();

// Copies a text into a WM_GETTEXT-style buffer of nMax bytes (NUL included), never splitting a
// character; returns the bytes copied.
LRESULT AfxCopyTextOut(const CString& text, WPARAM nMax, LPARAM buffer);

// A private message: the user picks item wParam from a combo box's dropped list.
#define WM_AFX_COMBOPICK 0x0390
