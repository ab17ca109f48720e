#include "app/StringTableDlg.h"

#include "common/Globals.h"

namespace {

const int kDialogIdEntry = 58;

} // namespace

CStringTableDlg::CStringTableDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kDialogIdEntry], pParent)
{
    ResetDialogIdTable();
}

void CStringTableDlg::OnOK()
{
    EndDialog(IDCANCEL);
}
