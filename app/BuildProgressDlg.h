#pragma once
// CBuildProgressDlg: the small window shown while make builds a generated program. It ends with
// OK once the build's process has ended (looked at every 200 ms); Cancel ends the build's process
// group first and ends the window with Cancel.

#include "platform/ui/Dialog.h"

class CProgramRun;

class CBuildProgressDlg : public CDialog
{
public:
    explicit CBuildProgressDlg(CProgramRun* pRun, CWnd* pParent = nullptr);

    CProgramRun* m_pRun;
    // The name of the program being built, shown in the caption.
    CString m_strProgram;
    int m_bCancelled = 0;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()
};
