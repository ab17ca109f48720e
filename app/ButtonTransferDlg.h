#pragma once
// CButtonTransferDlg: the Button Transfer Definition dialog, in which a button that leads to
// another web page gets its target address and the data it sends along. The caller presets the
// members, runs the dialog and writes the members back to its rows.

#include "platform/ui/Dialog.h"

// STUB: the dialog's own editing (its target chooser, transfer list and automatic completion) is
// not built; it says so and ends with IDCANCEL, leaving every member as the caller preset it.
class CButtonTransferDlg : public CDialog
{
public:
    explicit CButtonTransferDlg(CWnd* pParent = nullptr);

    // Shown as "Target Web Page Address:".
    CString m_strTargetAddress;
    // The data object of the workflow's process (or the form) and the button item.
    long m_nFormId = -1;
    long m_nButtonId = -1;
    // One line per transfer: an item name, "    -->  " and a target name.
    CString m_strTransferList;
    CString m_strTargetDataList;
    CString m_strListCaption;
    // The button kind text, e.g. "Button Transfer".
    CString m_strButtonKind;
    // In automatic mode the dialog completes its definition and closes itself.
    int m_bAutomaticMode = 0;

protected:
    // In automatic mode there is nothing to complete: the dialog ends at once, as after Cancel.
    BOOL OnInitDialog() override;
    // Nothing was built, so nothing is accepted.
    void OnOK() override;
};
