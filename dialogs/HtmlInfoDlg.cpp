#include "dialogs/HtmlInfoDlg.h"

#include "common/Globals.h"
#include "platform/ui/DataExchange.h"
#include "resource.h"

CHtmlInfoDlg::CHtmlInfoDlg(CWnd* pParent) : CDialog((UINT)IDD_HTML_INFO, pParent)
{
    ResetDialogIdTable();
}

void CHtmlInfoDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_HTML_NAME, m_strName);
    DDX_Text(pDX, IDC_HTML_TYPE, m_strType);
    DDX_Text(pDX, IDC_HTML_VALUE, m_strValue);
    DDX_Text(pDX, IDC_HTML_TAG, m_strTag);
    DDX_Text(pDX, IDC_HTML_ID, m_strId);
    DDX_Text(pDX, IDC_HTML_ACTION, m_strAction);
    DDX_Text(pDX, IDC_HTML_METHOD, m_strMethod);
    DDX_Text(pDX, IDC_HTML_ONSUBMIT, m_strOnSubmit);
}

BOOL CHtmlInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_HTML_DATA_OBJECT, m_strDataObject);
    // The labels name what the element's attributes stand for.
    if (m_strTag == "TEXTAREA")
        SetDlgItemText(IDC_HTML_ACTION_LABEL, "Href:");
    if (m_strTag == "INPUT" && (m_strType == "TEXT" || m_strType == "text" || m_strType == "Text"))
        SetDlgItemText(IDC_HTML_METHOD_LABEL, "Button:");
    if (m_bDatabaseData)
        SetDlgItemText(IDC_HTML_DATA_OBJECT_LABEL, "Its data is the same as following database data : ");
    UpdateData(FALSE);
    return TRUE;
}
