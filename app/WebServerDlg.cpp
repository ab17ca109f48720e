#include "app/WebServerDlg.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CWebServerDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_WS_SERVER, OnServerPicked)
    ON_CBN_EDITCHANGE(IDC_WS_DRIVER, OnDriverTyped)
    ON_BN_CLICKED(IDC_WS_SAVE, OnSave)
    ON_BN_CLICKED(IDC_WS_CLOSE, OnCloseButton)
END_MESSAGE_MAP()

namespace {

template <class TSet, class TDlg>
void TakeRow(const TSet& set, TDlg& dlg)
{
    dlg.m_strWebServerName = set.m_Web_Server_Product;
    dlg.m_strUid = set.m_UID;
    dlg.m_strPassword = set.m_PWD;
    dlg.m_strPasswordConfirm = set.m_PWD;
    dlg.m_strDriver = set.m_Database_Driver;
    dlg.m_strDsn = set.m_DSN;
    dlg.m_strDbq = set.m_DBQ;
    dlg.m_strServerHost = set.m_Server_Host_Name;
    dlg.m_strDatabaseDirectory = set.m_DB_Located_Directory;
    dlg.m_strHtmlDirectory = set.m_HTML_Located_Directory;
}

} // namespace

CWebServerDlg::CWebServerDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[57], pParent) {}

void CWebServerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_WS_UID, m_strUid);
    DDX_Text(pDX, IDC_WS_PASSWORD, m_strPassword);
    DDX_Text(pDX, IDC_WS_PASSWORD_CONFIRM, m_strPasswordConfirm);
    DDX_CBString(pDX, IDC_WS_SERVER, m_strWebServerName);
    DDX_CBString(pDX, IDC_WS_DRIVER, m_strDriver);
    DDX_Text(pDX, IDC_WS_DSN, m_strDsn);
    DDX_Text(pDX, IDC_WS_DBQ, m_strDbq);
    DDX_Text(pDX, IDC_WS_SERVER_HOST, m_strServerHost);
    DDX_CBString(pDX, IDC_WS_DB_DIRECTORY, m_strDatabaseDirectory);
    DDX_Text(pDX, IDC_WS_HTML_DIRECTORY, m_strHtmlDirectory);
}

BOOL CWebServerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto fill = [this](int id, std::initializer_list<LPCTSTR> entries) {
        auto* pBox = static_cast<CComboBox*>(GetDlgItem(id));
        for (LPCTSTR entry : entries)
            pBox->AddString(entry);
    };
    fill(IDC_WS_DRIVER, {"Microsoft Access Driver (*.mdb)", "MS SQL Server", "MySQL ODBC 3.51 Driver"});
    fill(IDC_WS_DB_DIRECTORY, {"publicly-accessible directory         ( full path:  cgi-bin/db )",
                               "non-publicly-accessible directory  ( full path:  ../db )"});
    fill(IDC_WS_IMPLICIT_COMMIT, {"Yes", "No"});
    fill(IDC_WS_USER_COMMIT, {"Yes", "No"});
    fill(IDC_WS_READ_ONLY, {"off", "on"});
    fill(IDC_WS_EXCLUSIVE, {"off", "on"});
    fill(IDC_WS_CF_MX, {"not selected", "selected"});
    auto* pServers = static_cast<CComboBox*>(GetDlgItem(IDC_WS_SERVER));
    CODBC_DatabaseSet set(theModelDatabase.m_pDatabase);
    if (set.Open()) {
        for (int line = 0; !set.IsEOF(); set.MoveNext(), ++line) {
            pServers->InsertString(line, set.m_Web_Server_Product);
            TakeRow(set, *this);
        }
        set.Close();
    }
    UpdateData(FALSE);
    return TRUE;
}

void CWebServerDlg::OnServerPicked()
{
    const int picked = static_cast<CComboBox*>(GetDlgItem(IDC_WS_SERVER))->GetCurSel();
    if (picked < 0)
        return;
    CODBC_DatabaseSet set(theModelDatabase.m_pDatabase);
    if (set.Open()) {
        for (int line = 0; !set.IsEOF() && line <= picked; set.MoveNext(), ++line)
            if (line == picked)
                TakeRow(set, *this);
        set.Close();
    }
    UpdateData(FALSE);
}

void CWebServerDlg::OnDriverTyped()
{
    // Only the listed drivers: typing is undone.
    CString driver = m_strDriver;
    GetDlgItem(IDC_WS_DRIVER)->SetWindowText(driver);
}

CString CWebServerDlg::CheckEntries() const
{
    if (m_strPasswordConfirm != m_strPassword)
        return "The password and its confirm are not the same";
    if (m_strWebServerName.IsEmpty())
        return "The 'Web Server Name' can not be an empty string";
    if (m_strDriver.IsEmpty())
        return "The  'Database Driver' can not be an empty string";
    if (m_strDsn.IsEmpty())
        return "The 'DSN' can not be an empty string";
    if (m_strDbq.IsEmpty())
        return "The 'DBQ' can not be an empty string";
    if (m_strDatabaseDirectory.IsEmpty() || m_strHtmlDirectory.IsEmpty())
        return "The 'Databse Located Directory' can not be an empty string";
    if (m_strServerHost.IsEmpty())
        return "The 'Server Host Name' can not be an empty string";
    return CString();
}

void CWebServerDlg::OnSave()
{
    UpdateData(TRUE);
    const CString refusal = CheckEntries();
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal, MB_OK);
        return;
    }
    if (AfxMessageBox("This 'Web Server' definition will be changed! Do you really want to change the definition ?",
                      MB_YESNO) != IDYES) {
        UpdateData(FALSE);
        return;
    }
    CODBC_DatabaseSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Web_Server_Product = '" + SqlQuote(m_strWebServerName) + "'";
    if (!set.Open())
        return;
    if (set.IsEOF())
        set.AddNew();
    else
        set.Edit();
    set.m_UID = m_strUid;
    set.m_PWD = m_strPassword;
    set.m_Web_Server_Product = m_strWebServerName;
    set.m_Database_Driver = m_strDriver;
    set.m_DSN = m_strDsn;
    set.m_DBQ = m_strDbq;
    set.m_Server_Host_Name = m_strServerHost;
    set.m_DB_Located_Directory = m_strDatabaseDirectory;
    set.m_HTML_Located_Directory = m_strHtmlDirectory;
    set.Update();
    set.Close();
    EndDialog(IDOK);
}

void CWebServerDlg::OnCloseButton()
{
    UpdateData(TRUE);
    EndDialog(IDOK);
}
