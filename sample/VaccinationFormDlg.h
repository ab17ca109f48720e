#pragma once
// The list form of the vaccination records.

#include "platform/ui/Dialog.h"

// STUB: the list form with its grid and entry form; it opens on its template and ends with Cancel.
class CVaccinationFormDlg : public CDialog
{
public:
    explicit CVaccinationFormDlg(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    // Messages of the form are not shown while set.
    int m_bQuiet = 0;
};
