#include "app/DesignStrategyDlg.h"

#include "common/Globals.h"
#include "resource.h"

CDesignStrategyDlg::CDesignStrategyDlg(CWnd* pParent) : CDialog((UINT)IDD_DESIGN_STRATEGY, pParent)
{
    ResetDialogIdTable();
}
