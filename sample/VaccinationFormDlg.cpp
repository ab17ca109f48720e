#include "VaccinationFormDlg.h"

#include "resource.h"

CVaccinationFormDlg::CVaccinationFormDlg(CWnd* pParent) : CDialog(IDD_VACCINATION_FORM, pParent)
{
}

// STUB: the form's grid and record handling; until they come it only offers to close.
BOOL CVaccinationFormDlg::OnInitDialog()
{
    return CDialog::OnInitDialog();
}
