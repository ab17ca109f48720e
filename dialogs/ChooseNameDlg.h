#pragma once
// CChooseNameDlg: picks one entry of a first list while two more lists are shown beside it for
// comparison. Picking is allowed in the Designing and Technical Specification phases only. On
// IDOK the caller reads the entry's name, second text, id (-1 when nothing was picked) and first
// extra text. Cancel and Esc ask before they close.

#include "platform/core/ObList.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

class CChooseNameDlg : public CDialog
{
public:
    explicit CChooseNameDlg(CWnd* pParent = nullptr);

    CString m_strTitle;
    // CModelItemEx entries of the caller; the second and third lists may be NULL.
    CObList* m_pFirstList = nullptr;
    CObList* m_pSecondList = nullptr;
    CObList* m_pThirdList = nullptr;
    CString m_strName;
    CString m_strText;
    long m_nID = -1;
    CString m_strNote;
    CBrush m_brush;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSelectionChange();
    void OnDoubleClick();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    // TRUE in the two phases that may pick; otherwise the warning is shown and FALSE returned.
    BOOL CheckPhase();

    DECLARE_MESSAGE_MAP()
};
