#pragma once
// CListTextDlg: edits one multi-line text (the constants of a list, for example). On IDOK the
// caller reads m_strText.

#include "platform/ui/Dialog.h"

class CListTextDlg : public CDialog
{
public:
    explicit CListTextDlg(CWnd* pParent = nullptr);

    CString m_strTitle;
    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
