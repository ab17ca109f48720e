#include "app/ProgramCodingDlg.h"

#include "common/Globals.h"

IMPLEMENT_DYNCREATE(CData_Reset_Program_DisplayDoc, CDocument)

namespace {

const int kDialogIdEntry = 8;

} // namespace

CProgramCodingDlg::CProgramCodingDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kDialogIdEntry], pParent)
{
    ResetDialogIdTable();
}

BOOL CProgramCodingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pParams != nullptr) {
        m_strText = m_pParams->m_strGivenText;
        m_strKind = m_pParams->m_strKindText == "Program Coding" ? CString("Statement") : m_pParams->m_strKindText;
    }
    SetWindowText(m_strTitle);
    return TRUE;
}
