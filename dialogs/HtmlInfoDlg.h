#pragma once
// CHtmlInfoDlg: shows the attributes of one element of a captured web page. The caller fills the
// members and runs it; nothing typed into it is read back.

#include "platform/ui/Dialog.h"

class CHtmlInfoDlg : public CDialog
{
public:
    explicit CHtmlInfoDlg(CWnd* pParent = nullptr);

    CString m_strName;
    CString m_strType;
    CString m_strValue;
    CString m_strTag;
    CString m_strId;
    CString m_strAction;
    CString m_strMethod;
    CString m_strOnSubmit;
    // The data object's name and number joined by ":".
    CString m_strDataObject;
    int m_bDatabaseData = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
