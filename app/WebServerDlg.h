#pragma once
// CWebServerDlg: maintains ODBC_Database, one row per web server product on which a generated web
// application may run: its database's data source, the server host and the folders of the
// database and the HTML documents. SAVE checks the starred fields and writes the row of the
// server name; CLOSE leaves. The password is stored as typed (the generator writes it into the
// data source), shown as a password box.

#include "platform/ui/Dialog.h"

class CWebServerDlg : public CDialog
{
public:
    // The template comes from the dialog-template table (entry 57).
    explicit CWebServerDlg(CWnd* pParent = nullptr);

    CString m_strUid;
    CString m_strPassword;
    CString m_strPasswordConfirm;
    CString m_strWebServerName;
    CString m_strDriver;
    CString m_strDsn;
    CString m_strDbq;
    CString m_strServerHost;
    CString m_strDatabaseDirectory;
    CString m_strHtmlDirectory;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnServerPicked();
    void OnDriverTyped();
    void OnSave();
    void OnCloseButton();
    // The first refusal of the entries, or an empty text when they may be saved.
    CString CheckEntries() const;

    DECLARE_MESSAGE_MAP()
};
