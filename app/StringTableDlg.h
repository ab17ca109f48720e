#pragma once
// CStringTableDlg: the string table of the model (STRING_TABLE rows), in which a string is
// defined or chosen. The caller presets m_strEntryName, the name shown and selected at opening.

#include "platform/ui/Dialog.h"

// STUB: the string table editor is not built; the dialog says so and always ends with
// IDCANCEL, so no string is chosen.
class CStringTableDlg : public CDialog
{
public:
    // The template comes from the dialog-template table.
    explicit CStringTableDlg(CWnd* pParent = nullptr);

    CString m_strEntryName;

protected:
    void OnOK() override;
};
