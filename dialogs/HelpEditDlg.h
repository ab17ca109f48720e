#pragma once
// CHelpEditDlg: the program's general text window ("Help & Edit"): shows a long text in a
// multi-line box and, unless m_bReadOnly is set, lets the user change it. On IDOK the caller reads
// m_strText. While read-only every change of the box is undone at once.

#include "platform/ui/Dialog.h"

class CHelpEditDlg : public CDialog
{
public:
    explicit CHelpEditDlg(CWnd* pParent = nullptr);

    CString m_strText;
    // The caption; an empty title keeps the template's.
    CString m_strTitle = "Help Edit File";
    BYTE m_bReadOnly = 0;
    BYTE m_bHideCancel = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeText();

    DECLARE_MESSAGE_MAP()
};
