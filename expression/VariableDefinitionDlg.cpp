#include "expression/VariableDefinitionDlg.h"

#include "common/Globals.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalScripts.h"
#include "resource.h"

namespace {

// The dialogs' editing is not built: a user who opens one is told so, and nothing is stored.
// A scripted user (a test playing the dialog) still gets the dialog.
BOOL EndWhenNotBuilt(CDialog& dialog, LPCTSTR what)
{
    if (CModalScripts::Instance().Has(dialog))
        return FALSE;
    AfxMessageBox(CString("The ") + what + " dialog is not built yet; nothing is stored.", MB_OK);
    dialog.EndDialog(IDCANCEL);
    return TRUE;
}

} // namespace

CVariableDefinitionDlg::CVariableDefinitionDlg(CWnd* pParent)
    : CDialog(NativeLanguageMode ? IDD_VARIABLE_DEFINITION + 10000 : IDD_VARIABLE_DEFINITION, pParent)
{
}

BOOL CVariableDefinitionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    EndWhenNotBuilt(*this, "variable definition");
    return TRUE;
}

CProgramConstantDlg::CProgramConstantDlg(CWnd* pParent) : CDialog(IDD_PROGRAM_CONSTANT, pParent)
{
}

BOOL CProgramConstantDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    EndWhenNotBuilt(*this, "constant definition");
    return TRUE;
}
