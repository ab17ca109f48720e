#include "DataTypingFormDlg.h"

#include "AppUtility.h"
#include "resource.h"

#include "platform/gdi/SysColor.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"

#include <cmath>
#include <cstring>

namespace {

const char* const kDateFormat = "%b %d %Y %I:%M:%S %p";

// A "Times New Roman" font of normal weight and the given height.
void MakeFormFont(CFont& font, int nHeight)
{
    LOGFONT lf = {};
    lf.lfHeight = nHeight;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "Times New Roman");
    font.DeleteObject();
    font.CreateFontIndirect(&lf);
}

} // namespace

HBRUSH AfxHalvaneFormColor(CDC* pDC, UINT nCtlColor, CBrush& brush)
{
    pDC->SetBkMode(TRANSPARENT);
    COLORREF color = nCtlColor == CTLCOLOR_EDIT || nCtlColor == CTLCOLOR_LISTBOX ? GetSysColor(COLOR_INFOBK) : RGB(152, 255, 204);
    brush.DeleteObject();
    brush.CreateSolidBrush(color);
    return (HBRUSH)brush.GetSafeHandle();
}

void CFormSizeMemory::Open(CWnd* pForm)
{
    CRect client;
    pForm->GetClientRect(&client);
    const UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (nBaseWidth == 0 && nBaseHeight == 0) {
        nInitialWidth = client.Width();
        nInitialHeight = client.Height();
        pForm->SetWindowPos(nullptr, 0, 0, nInitialWidth, nInitialHeight, flags);
        pForm->GetClientRect(&client);
        nBaseWidth = client.Width();
        nBaseHeight = client.Height();
    }
    pForm->SetWindowPos(nullptr, 0, 0, (int)(nInitialWidth * dScaleX), (int)(nInitialHeight * dScaleY), flags);
}

void CFormSizeMemory::Close(CWnd* pForm)
{
    CRect client;
    pForm->GetClientRect(&client);
    if (nBaseWidth <= 0 || nBaseHeight <= 0)
        return;
    double scaleX = (double)client.Width() / nBaseWidth;
    double scaleY = (double)client.Height() / nBaseHeight;
    if (std::fabs(scaleX - dScaleX) >= 0.02)
        dScaleX = scaleX;
    if (std::fabs(scaleY - dScaleY) >= 0.02)
        dScaleY = scaleY;
}

CFormSizeMemory CDataTypingFormDlg::s_size;
const char* const CDataTypingFormDlg::kProducts[2] = {"Vaxigen 20", "Immuno Plus"};
const char* const CDataTypingFormDlg::kClinicSite = "Halvane Clinic";

BEGIN_MESSAGE_MAP(CDataTypingFormDlg, CDialog)
    ON_BN_CLICKED(IDC_CLOSE_FORM, OnCloseForm)
    ON_BN_CLICKED(IDC_CANCEL_TYPING, OnCancelForm)
    ON_EN_CHANGE(IDC_RECORD_ID, OnChangeRecordId)
    ON_EN_CHANGE(IDC_NAME, OnChangeName)
    ON_EN_CHANGE(IDC_CLINIC_SITE, OnChangeClinicSite)
    ON_EN_CHANGE(IDC_DATE, OnChangeDate)
    ON_EN_SETFOCUS(IDC_RECORD_ID, OnSetFocusField)
    ON_EN_SETFOCUS(IDC_NAME, OnSetFocusField)
    ON_EN_SETFOCUS(IDC_CLINIC_SITE, OnSetFocusField)
    ON_EN_SETFOCUS(IDC_DATE, OnSetFocusField)
    ON_EN_KILLFOCUS(IDC_DATE, OnKillFocusDate)
    ON_LBN_SETFOCUS(IDC_PRODUCT, OnSetFocusProduct)
    ON_LBN_SELCHANGE(IDC_PRODUCT, OnSelChangeProduct)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDataTypingFormDlg::CDataTypingFormDlg() : CDialog(IDD_DATA_TYPING_FORM, nullptr)
{
    m_strDate = CTime::GetCurrentTime().Format(kDateFormat);
    for (CObList*& pList : m_pChoiceLists)
        pList = new CObList(10);
    m_pRow = new CRecordRowBuffer;
}

CDataTypingFormDlg::~CDataTypingFormDlg()
{
    for (CObList* pList : m_pChoiceLists)
        theAppUtility.DeleteAllAndList(pList);
    delete m_pRow;
}

void CDataTypingFormDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_RECORD_ID, m_lRecordId);
    DDX_Text(pDX, IDC_NAME, m_strName);
    // The list box's window text carries the product across exchanges; its selection is the
    // choice the user sees.
    DDX_Text(pDX, IDC_PRODUCT, m_strProduct);
    DDX_Text(pDX, IDC_CLINIC_SITE, m_strClinicSite);
    DDX_Text(pDX, IDC_DATE, m_strDate);
}

void CDataTypingFormDlg::WriteControls()
{
    BOOL bWasWriting = m_bWriting;
    m_bWriting = TRUE;
    UpdateData(FALSE);
    m_bWriting = bWasWriting;
}

BOOL CDataTypingFormDlg::OnInitDialog()
{
    s_size.Open(this);

    m_bWriting = TRUE;
    CDialog::OnInitDialog();
    m_bWriting = FALSE;

    MakeFormFont(m_buttonFont, 20);
    MakeFormFont(m_fieldFont, 18);
    for (int id : {IDC_CLOSE_FORM, IDC_CANCEL_TYPING})
        GetDlgItem(id)->SetFont(&m_buttonFont, TRUE);
    for (int id : {IDC_RECORD_ID, IDC_NAME, IDC_PRODUCT, IDC_CLINIC_SITE, IDC_DATE})
        GetDlgItem(id)->SetFont(&m_fieldFont, TRUE);

    auto* pProducts = static_cast<CListBox*>(GetDlgItem(IDC_PRODUCT));
    for (int i = 0; i < 2; i++) {
        theAppUtility.InsertAt(m_pChoiceLists[2], i, new CFieldValueItem(kProducts[i]));
        pProducts->InsertString(i, kProducts[i]);
    }
    m_nProductCount = 2;
    m_nProductIndex = -1;
    theAppUtility.InsertAt(m_pChoiceLists[3], 0, new CFieldValueItem(kClinicSite));
    m_strClinicSite = kClinicSite;
    m_nClinicSiteCount = 1;
    m_nClinicSiteIndex = -1;

    WriteControls();
    WriteControls();
    return TRUE;
}

void CDataTypingFormDlg::OnOK()
{
    // Enter does not close the form; Close does.
}

void CDataTypingFormDlg::CopyToRowBuffer()
{
    *m_pRow->pId = m_lRecordId;
    *m_pRow->pName = m_strName;
    *m_pRow->pProduct = m_strProduct;
    *m_pRow->pClinicSite = m_strClinicSite;
    *m_pRow->pDate = theAppUtility.ParseDateTime(m_strDate);
}

void CDataTypingFormDlg::SyncFields(BOOL bTwice)
{
    for (int i = 0; i < (bTwice ? 2 : 1); i++) {
        CopyToRowBuffer();
        WriteControls();
    }
}

void CDataTypingFormDlg::RefreshProductChoice()
{
    UpdateProductEntry(m_nProductIndex);
}

void CDataTypingFormDlg::UpdateProductEntry(int nIndex)
{
    if (nIndex < 0)
        return;
    m_nProductCount = m_pChoiceLists[2]->GetCount();
    auto* pProducts = static_cast<CListBox*>(GetDlgItem(IDC_PRODUCT));
    pProducts->DeleteString((UINT)nIndex);
    pProducts->InsertString(nIndex, m_strProduct);
    pProducts->SetCurSel(nIndex);
    ReplaceProductChoice(nIndex);
    WriteControls();
}

void CDataTypingFormDlg::ReplaceProductChoice(int nIndex)
{
    CObject* pOld = nullptr;
    theAppUtility.GetAt(m_pChoiceLists[2], nIndex, pOld);
    theAppUtility.ReplaceAt(m_pChoiceLists[2], nIndex, new CFieldValueItem(m_strProduct));
    delete pOld;
    auto* pProducts = static_cast<CListBox*>(GetDlgItem(IDC_PRODUCT));
    pProducts->DeleteString((UINT)nIndex);
    pProducts->InsertString(nIndex, m_strProduct);
    pProducts->SetCurSel(nIndex);
}

void CDataTypingFormDlg::SelectProduct(int nIndex, BOOL bSynchronise)
{
    m_nProductCount = m_pChoiceLists[2]->GetCount();
    if (nIndex < 0 || m_nProductCount == 0)
        return;
    if (nIndex >= m_nProductCount)
        nIndex = m_nProductCount - 1;
    auto* pProducts = static_cast<CListBox*>(GetDlgItem(IDC_PRODUCT));
    pProducts->SetCurSel(nIndex);
    pProducts->GetText(nIndex, m_strProduct);
    m_nProductIndex = nIndex;
    if (bSynchronise) {
        SyncFields(TRUE);
        RefreshProductChoice();
    }
    CopyToRowBuffer();
}

BOOL CDataTypingFormDlg::RefreshControls()
{
    WriteControls();
    return TRUE;
}

void CDataTypingFormDlg::RefreshSequence()
{
    SyncFields(TRUE);
    RefreshProductChoice();
    CopyToRowBuffer();
}

template <class T>
void CDataTypingFormDlg::EditRule(T& member)
{
    if (m_bWriting)
        return;
    T old = member;
    if (!UpdateData(TRUE)) {
        member = old;
        WriteControls();
        return;
    }
    RefreshSequence();
}

void CDataTypingFormDlg::OnCloseForm()
{
    UpdateData(TRUE);
    if (AfxMessageBox("Do you want close this form ?", MB_YESNO) != IDYES)
        return;
    CopyToRowBuffer();
    SyncFields(TRUE);
    RefreshProductChoice();
    CopyToRowBuffer();
    CDialog::OnOK();
}

void CDataTypingFormDlg::OnCancelForm()
{
    if (AfxMessageBox("Do you want close this dialog form ?", MB_YESNO) == IDYES)
        EndDialog(IDCANCEL);
}

void CDataTypingFormDlg::OnChangeRecordId()
{
    CString text;
    GetDlgItemText(IDC_RECORD_ID, text);
    if (text == "-" || text == "+")
        return;
    EditRule(m_lRecordId);
}

void CDataTypingFormDlg::OnChangeName()
{
    EditRule(m_strName);
}

void CDataTypingFormDlg::OnChangeClinicSite()
{
    EditRule(m_strClinicSite);
}

void CDataTypingFormDlg::OnChangeDate()
{
    EditRule(m_strDate);
}

void CDataTypingFormDlg::OnSetFocusField()
{
    if (!m_bWriting)
        RefreshSequence();
}

void CDataTypingFormDlg::OnSetFocusProduct()
{
    if (!m_bWriting)
        RefreshSequence();
}

void CDataTypingFormDlg::OnKillFocusDate()
{
    CString old = m_strDate;
    if (!UpdateData(TRUE)) {
        m_strDate = old;
        WriteControls();
        return;
    }
    CString message = theAppUtility.CheckDateFormat(m_strDate, "Time");
    message.TrimRight();
    if (!message.IsEmpty())
        AfxMessageBox(message, MB_OK);
    else
        RefreshSequence();
}

void CDataTypingFormDlg::OnSelChangeProduct()
{
    int nIndex = static_cast<CListBox*>(GetDlgItem(IDC_PRODUCT))->GetCurSel();
    m_nProductIndex = nIndex;
    if (nIndex >= 0) {
        SelectProduct(nIndex, TRUE);
        RefreshControls();
    }
}

HBRUSH CDataTypingFormDlg::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    return AfxHalvaneFormColor(pDC, nCtlColor, m_brush);
}

void CDataTypingFormDlg::OnDestroy()
{
    s_size.Close(this);
    CDialog::OnDestroy();
}
