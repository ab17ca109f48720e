#pragma once
// CAutoSaveDlg: File > Set Project Auto Saving. Shows the auto-save interval in minutes (1 to
// 999) while automatic saving is on; the caller fills and reads m_bAutoBackup and m_nMinutes.
// Cancel asks the confirm-cancel question.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

class CAutoSaveDlg : public CDialog
{
public:
    explicit CAutoSaveDlg(CWnd* pParent = nullptr);

    int m_bAutoBackup = 0;
    UINT m_nMinutes = 0;
    CBrush m_brush;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()
};
