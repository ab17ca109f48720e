#pragma once
// CCreateFilesDlg: the "Create Files:" window of the generation run. Its first timer tick, 100 ms
// after it opens, has the generator write the whole project, showing in its two text lines what
// is being written, and then ends it with OK. A Cancel counts only before that tick; the
// template's Cancel button is hidden and disabled.

#include "platform/ui/Dialog.h"

class CCodeGenerator;

class CCreateFilesDlg : public CDialog
{
public:
    explicit CCreateFilesDlg(CWnd* pParent = nullptr);

    // Shown as the caption when not empty.
    CString m_strCaption;
    int m_bFirstTick = 0;
    CCodeGenerator* m_pGenerator = nullptr;
    // 1: the first tick writes the project.
    int m_bRun = 0;
    int m_bCancelled = 0;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnExitCommand();

    DECLARE_MESSAGE_MAP()
};
