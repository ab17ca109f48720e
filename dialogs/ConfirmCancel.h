#pragma once
// The confirm-cancel step of the shared dialogs: before a dialog is cancelled the user is asked
// "Are You Sure To Cancel  ?" (Yes/No, in the interface's language). Yes ends the dialog with
// IDCANCEL; No leaves it open as it was.

#include "platform/core/Types.h"

class CDialog;

// Asks and, on Yes, ends the dialog with IDCANCEL. TRUE when the dialog was ended.
BOOL ConfirmCancel(CDialog* pDialog);
