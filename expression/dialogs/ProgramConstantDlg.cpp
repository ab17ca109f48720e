// The program constant dialog: category, name, value, origin and conditions of one constant.

#include "expression/dialogs/ProgramConstantDlg.h"

#include "dialogs/ConfirmCancel.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/ResourceStrings.h"
#include "expression/dialogs/VariableDefinitionDlg.h"
#include "model/ModelItem.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

namespace {

// The template is fixed: the dialog has no native twin.
const UINT kProgramConstantTemplate = 225;

const UINT kPromptConstantName = 1371;
const UINT kPromptConstantValue = 1372;
const UINT kConditionSeparatorRefused = 1373;
const UINT kNameTitle = 1404;

void FillFromSystemList(CComboBox* pCombo, LPCTSTR listName)
{
    pCombo->ResetContent();
    CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = CString("List_Name = '") + listName + "'";
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        pCombo->AddString(set.m_Item_Name);
    set.Close();
}

} // namespace

BEGIN_MESSAGE_MAP(CProgramConstantDlg, CDialog)
    ON_BN_CLICKED(IDC_CONSTANT_ADD_NAME, OnAddConstName)
    ON_BN_CLICKED(IDC_CONSTANT_ADD_VALUE, OnAddValue)
    ON_BN_CLICKED(IDC_CONSTANT_ADD_INCLUDE_FILE, OnAddIncludeFile)
    ON_BN_CLICKED(IDC_CONSTANT_ADD_NET_HOST, OnAddNetHost)
    ON_BN_CLICKED(IDC_CONSTANT_DELETE_CONDITION, OnDeleteCondition)
    ON_CBN_SELCHANGE(IDC_CONSTANT_CATEGORY, OnSelchangeCategory)
    ON_CBN_SELCHANGE(IDC_CONSTANT_CONNECTIVE, OnSelchangeConnective)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CProgramConstantDlg::CProgramConstantDlg(CWnd* pParent) : CDialog(kProgramConstantTemplate, pParent)
{
}

void CProgramConstantDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBStringExact(pDX, 901, m_strCategory);
    DDX_Text(pDX, 902, m_strConstName);
    DDX_Text(pDX, 903, m_strValue);
    DDX_Text(pDX, 891, m_strIncludeFile);
    DDX_Text(pDX, 730, m_strNetHost);
    DDX_Text(pDX, 906, m_nProcessId);
    DDX_CBStringExact(pDX, 907, m_strConnective);
}

BOOL CProgramConstantDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillFromSystemList((CComboBox*)GetDlgItem(901), "Constant Definition Category");
    GetDlgItem(901)->SetWindowText(m_strCategory);
    auto* pConnectives = (CComboBox*)GetDlgItem(907);
    FillFromSystemList(pConnectives, "Constant Definition Condition Head Word");
    pConnectives->SetCurSel(-1);
    UpdateControls();
    UpdateData(FALSE);
    return TRUE;
}

void CProgramConstantDlg::UpdateControls()
{
    FillListBoxFromText(m_strConditions, (CListBox*)GetDlgItem(900), ";");
    const BOOL bCategory = !m_strCategory.IsEmpty();
    GetDlgItem(650)->ShowWindow(bCategory ? SW_SHOW : SW_HIDE);
    GetDlgItem(902)->EnableWindow(bCategory);
    const BOOL bName = !m_strConstName.IsEmpty();
    for (int id : {890, 892, 893, 641})
        GetDlgItem(id)->ShowWindow(bName ? SW_SHOW : SW_HIDE);
    for (int id : {903, 891, 730, 907, 900})
        GetDlgItem(id)->EnableWindow(bName);
}

void CProgramConstantDlg::OnSelchangeCategory()
{
    auto* pCategories = (CComboBox*)GetDlgItem(901);
    const int selected = pCategories ? pCategories->GetCurSel() : -1;
    m_strCategory.Empty();
    if (selected >= 0)
        pCategories->GetLBText(selected, m_strCategory);
    UpdateData(FALSE);
    GetDlgItem(650)->ShowWindow(SW_SHOW);
}

void CProgramConstantDlg::OnAddConstName()
{
    CNameInputDlg input;
    input.m_strPrompt.LoadString(InterfaceLanguageId(kPromptConstantName));
    input.m_strName = m_strConstName;
    if (input.DoModal() == IDOK) {
        CString programmingName;
        // A refused name (its message has been shown) leaves everything as it was.
        if (!MakeProgrammingName(input.m_strName, programmingName))
            return;
        programmingName.Trim();
        m_strConstName = programmingName;
        UpdateData(FALSE);
    }
    UpdateControls();
}

void CProgramConstantDlg::OnAddValue()
{
    CNameInputDlg input;
    input.m_strPrompt.LoadString(InterfaceLanguageId(kPromptConstantValue));
    input.m_strName = m_strValue;
    input.m_bNoNameCheck = 1;
    if (input.DoModal() == IDOK) {
        m_strValue = input.m_strName;
        UpdateData(FALSE);
    }
    UpdateControls();
}

void CProgramConstantDlg::OnAddIncludeFile()
{
    CString chosen;
    if (ChooseFromUserNameList("Include File", "Choose An Include File", chosen)) {
        m_strIncludeFile = chosen;
        UpdateData(FALSE);
    }
    UpdateControls();
}

void CProgramConstantDlg::OnAddNetHost()
{
    CString chosen;
    if (ChooseFromUserNameList("Net Host", "Choose A Net Host Name", chosen)) {
        m_strNetHost = chosen;
        UpdateData(FALSE);
    }
    UpdateControls();
}

void CProgramConstantDlg::OnDeleteCondition()
{
    auto* pList = (CListBox*)GetDlgItem(900);
    const int selected = pList->GetCurSel();
    if (selected < 0)
        return;
    pList->DeleteString(selected);
    ListBoxToText(m_strConditions, pList, ";");
}

void CProgramConstantDlg::OnSelchangeConnective()
{
    auto* pConnectives = (CComboBox*)GetDlgItem(907);
    const int selected = pConnectives->GetCurSel();
    m_strConnective.Empty();
    if (selected >= 0)
        pConnectives->GetLBText(selected, m_strConnective);
    UpdateData(FALSE);
    if (m_strConnective.IsEmpty())
        return;

    CNameInputDlg input;
    input.m_strTitle.LoadString(InterfaceLanguageId(kNameTitle));
    input.m_strPrompt = m_strConnective;
    input.m_bNoNameCheck = 1;
    if (input.DoModal() != IDOK)
        return;
    // The list's separator cannot stand inside one condition.
    if (input.m_strName.Find(';') >= 0) {
        AfxMessageBox(InterfaceLanguageId(kConditionSeparatorRefused), MB_OK);
        return;
    }
    // Every condition ends with the separator, also after a deletion left the last one bare.
    if (!m_strConditions.IsEmpty() && m_strConditions.Right(1) != ";")
        m_strConditions += ";";
    m_strConditions += m_strConnective + "  " + input.m_strName + ";";
    FillListBoxFromText(m_strConditions, (CListBox*)GetDlgItem(900), ";");
    UpdateData(FALSE);
}

HBRUSH CProgramConstantDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}

void CProgramConstantDlg::OnCancel()
{
    ConfirmCancel(this);
}
