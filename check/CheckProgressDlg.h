#pragma once
// CCheckProgressDlg: the small window of a model check. Its 100 ms timer runs one step of the
// checker per tick (control 463 shows the step, 464 the detail); it ends with OK after the last
// step, or when the user cancels and confirms, or when a step failed.

#include "platform/ui/Dialog.h"

class CModelChecker;

class CCheckProgressDlg : public CDialog
{
public:
    explicit CCheckProgressDlg(CWnd* pParent = nullptr);

    BOOL m_bBusy = FALSE;
    BOOL m_bStop = FALSE;
    CModelChecker* m_pChecker = nullptr;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()
};
