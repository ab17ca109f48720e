#pragma once
// CCreateFilesDlg: the "Create Files:" window of the generation run. Its first timer tick, 100 ms
// after it opens, runs the work it was given (the generator writing the whole project), which
// shows in the window's two text lines what is being written, and then ends it with OK. A Cancel
// counts only before that tick; the template's Cancel button is hidden and disabled.

#include "platform/ui/Dialog.h"

#include <functional>

class CCreateFilesDlg : public CDialog
{
public:
    explicit CCreateFilesDlg(CWnd* pParent = nullptr);

    // Shown as the caption when not empty.
    CString m_strCaption;
    int m_bFirstTick = 0;
    // Run on the first tick with the title line and the line below it; nothing runs when empty.
    std::function<void(CWnd* pTitle, CWnd* pLine)> m_work;
    int m_bCancelled = 0;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnExitCommand();

    DECLARE_MESSAGE_MAP()
};
