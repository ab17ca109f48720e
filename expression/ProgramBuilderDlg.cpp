#include "expression/ProgramBuilderDlg.h"

#include "resource.h"

CProgramBuilderDlg::CProgramBuilderDlg(CWnd* pParent) : CDialog(IDD_PROGRAM_BUILDER, pParent)
{
}

void CProgramBuilderDlg::OnOK()
{
    EndDialog(IDCANCEL);
}
