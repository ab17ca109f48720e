#pragma once
// CBuildProgressDlg: the small window shown while make builds a generated program. It first looks
// at the build after 200 ms (a build that ends at once shows its window that long rather than
// flashing it); from then on it ends with OK as soon as the build's process has ended: the end
// posts the window a message and wakes the message loop, whatever the person does meanwhile.
// Cancel ends the build's process group first and ends the window with Cancel.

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
    LRESULT OnBuildEnded(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
