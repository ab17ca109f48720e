#pragma once
// The change handler that many dialogs share for edits that only display their member: the
// dialog's stored values go back into its controls, so whatever was typed is undone at once.

class CDialog;

void RefreshControls(CDialog* pDialog);
