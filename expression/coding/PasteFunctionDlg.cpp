#include "expression/coding/PasteFunctionDlg.h"
#include "resource.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageMap.h"

namespace {

const int kPasteFunctionDialogIdEntry = 24;

} // namespace

BEGIN_MESSAGE_MAP(CPasteFunctionDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_PASTE_FUNCTION_CATEGORIES, OnSelchangeCategoryList)
    ON_LBN_SELCHANGE(IDC_PASTE_FUNCTION_FUNCTIONS, OnSelchangeFunctionList)
END_MESSAGE_MAP()

CPasteFunctionDlg::CPasteFunctionDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kPasteFunctionDialogIdEntry], pParent)
{
    ResetDialogIdTable();
}

void CPasteFunctionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_LBString(pDX, 23158, m_strFunction);
    DDX_Text(pDX, 23161, m_strInsertText);
    DDX_Text(pDX, 23203, m_strDescription);
}

BOOL CPasteFunctionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* pCategories = (CListBox*)GetDlgItem(23157);
    FillListBoxFromText(m_strCategories, pCategories, ";");
    if (pCategories != nullptr && !m_strCategories.IsEmpty()) {
        pCategories->SetCurSel(0);
        m_nCategory = pCategories->GetCurSel();
        pCategories->GetText(m_nCategory, m_strCategory);
        if (m_pFunctionLists != nullptr && m_nCategory >= 0)
            FillListBoxFromText(m_pFunctionLists[m_nCategory], (CListBox*)GetDlgItem(23158), ";");
        m_strInsertText = m_strCategory;
    }
    UpdateData(FALSE);
    return TRUE;
}

void CPasteFunctionDlg::OnSelchangeCategoryList()
{
    auto* pCategories = (CListBox*)GetDlgItem(23157);
    m_nCategory = pCategories->GetCurSel();
    m_strCategory.Empty();
    if (m_nCategory >= 0)
        pCategories->GetText(m_nCategory, m_strCategory);
    m_nFunction = -1;
    auto* pFunctions = (CListBox*)GetDlgItem(23158);
    if (m_pFunctionLists != nullptr && m_nCategory >= 0)
        FillListBoxFromText(m_pFunctionLists[m_nCategory], pFunctions, ";");
    else
        pFunctions->ResetContent();
    m_strFunction.Empty();
    m_strInsertText = m_strCategory;
    UpdateData(FALSE);
}

void CPasteFunctionDlg::OnSelchangeFunctionList()
{
    auto* pFunctions = (CListBox*)GetDlgItem(23158);
    m_nFunction = pFunctions->GetCurSel();
    m_strFunction.Empty();
    if (m_nFunction >= 0)
        pFunctions->GetText(m_nFunction, m_strFunction);
    if (m_nCategory >= 0 && m_nFunction >= 0) {
        const int index = m_nCategory * FUNCTIONS_PER_CATEGORY + m_nFunction;
        if (m_pDescriptions != nullptr)
            m_strDescription = m_pDescriptions[index];
        if (m_pInsertTexts != nullptr)
            m_strInsertText = m_pInsertTexts[index];
    }
    UpdateData(FALSE);
}
