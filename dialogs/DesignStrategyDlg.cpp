#include "dialogs/DesignStrategyDlg.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CDesignStrategyDlg, CDialog)
    ON_BN_CLICKED(IDC_CLASS_ORDER_DESIGNING, OnClassOrder)
    ON_BN_CLICKED(IDC_NO_ORDER_DESIGNING, OnNoOrder)
END_MESSAGE_MAP()

CDesignStrategyDlg::CDesignStrategyDlg(CWnd* pParent) : CDialog((UINT)IDD_DESIGN_STRATEGY, pParent)
{
    ResetDialogIdTable();
}

void CDesignStrategyDlg::OnClassOrder()
{
    Choose(1);
}

void CDesignStrategyDlg::OnNoOrder()
{
    Choose(0);
}

void CDesignStrategyDlg::Choose(int bClassOrder)
{
    m_bClassOrder = bClassOrder;
    try {
        CProjectInfoSet set(theModelDatabase.m_pDatabase);
        if (set.Open()) {
            if (!set.IsEOF()) {
                set.Edit();
                set.m_Process_TopDownDesign = bClassOrder ? TRUE : FALSE;
                set.Update();
            }
            set.Close();
        }
    } catch (CDBException* e) {
        theApp.WriteLog(e->m_strError);
        e->Delete();
    }
    theApp.m_bNoOrderDesigning = bClassOrder ? 0 : 1;
    CDialog::OnOK();
}
