#include "dialogs/DefinedNameDlgs.h"

#include "dialogs/ConfirmCancel.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <algorithm>
#include <set>
#include <type_traits>

BEGIN_MESSAGE_MAP(CDefinedNameDlg, CDialog)
    ON_BN_CLICKED(IDC_DN_DELETE, OnDelete)
    ON_CBN_SELCHANGE(IDC_DN_CATEGORY, OnCategoryPicked)
    ON_CBN_EDITCHANGE(IDC_DN_CATEGORY, OnCategoryTyped)
    ON_CBN_SELCHANGE(IDC_DN_CLASS, OnClassPicked)
    ON_CBN_EDITCHANGE(IDC_DN_CLASS, OnClassTyped)
    ON_CBN_SELCHANGE(IDC_DN_ITEM, OnItemPicked)
    ON_CBN_EDITCHANGE(IDC_DN_ITEM, OnItemTyped)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

const int kMostCategories = 1000;
const int kMostClasses = 100;

// Runs work with the record set of the dialog's table.
template <class TWork>
void WithNameSet(BOOL bSystem, TWork work)
{
    if (bSystem) {
        CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
        work(set);
    } else {
        CUserDefinedNameSet set(theModelDatabase.m_pDatabase);
        work(set);
    }
}

CComboBox* Combo(CWnd* pDlg, int nID)
{
    return static_cast<CComboBox*>(pDlg->GetDlgItem(nID));
}

} // namespace

CDefinedNameDlg::CDefinedNameDlg(UINT nIDTemplate, BOOL bSystem, LPCTSTR lpszTitle, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_strTitle(lpszTitle), m_bSystem(bSystem)
{
}

CUserDefinedNameDlg::CUserDefinedNameDlg(CWnd* pParent)
    : CDefinedNameDlg(IDD_USER_DEFINED_NAMES, FALSE, "User Defined Name Dialog", pParent)
{
}

CSystemDefinedNameDlg::CSystemDefinedNameDlg(CWnd* pParent)
    : CDefinedNameDlg(IDD_SYSTEM_DEFINED_NAMES, TRUE, "System Defined Name Dialog", pParent)
{
}

std::vector<CString> CDefinedNameDlg::KnownCategories() const
{
    if (!m_bSystem)
        return {"Include File", "Net Host", "Initial Value"};
    return {"Process Global Variable Prefix", "Process Local Variable Postfix", "Process Parameter Name",
            "Program Command End Symbol", "Object Storage Type", "Access Type", "Constant Definition Category",
            "Process Parameter Needs Prefix Symbol", "Object Defined In Class Needs Prefix Symbol",
            "Workflow Unique Begin State", "Workflow Default End State"};
}

void CDefinedNameDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_DN_ITEM, m_strItem);
    DDX_CBString(pDX, IDC_DN_CATEGORY, m_strCategory);
    DDX_CBString(pDX, IDC_DN_CLASS, m_strItemClass);
}

CString CDefinedNameDlg::RowFilter(BOOL bClass, BOOL bItem) const
{
    CString filter = "List_Name = '" + SqlQuote(m_strCategory) + "'";
    if (bClass)
        filter += " AND Class_Name = '" + SqlQuote(m_strItemClass) + "'";
    if (bItem)
        filter += " AND Item_Name = '" + SqlQuote(m_strItem) + "'";
    return filter;
}

CString CDefinedNameDlg::PickedText(int nID)
{
    CComboBox* pBox = Combo(this, nID);
    CString text;
    if (pBox->GetCurSel() >= 0)
        pBox->GetLBText(pBox->GetCurSel(), text);
    return text;
}

int CDefinedNameDlg::Ask(UINT nID, UINT nType)
{
    CString text;
    text.LoadString(m_bSystem && NativeLanguageMode ? nID + 10000 : nID);
    return AfxMessageBox(text, nType);
}

void CDefinedNameDlg::ShowAcceptDelete(BOOL bShow)
{
    GetDlgItem(IDOK)->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_DN_DELETE)->ShowWindow(bShow && !m_bHideDelete ? SW_SHOW : SW_HIDE);
}

BOOL CDefinedNameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    GetDlgItem(IDCANCEL)->ShowWindow(SW_SHOW);
    ShowAcceptDelete(!m_strCategory.IsEmpty() && !m_strItemClass.IsEmpty());
    GetDlgItem(IDC_DN_CATEGORY)->EnableWindow(!m_bFixedCategory);
    GetDlgItem(IDC_DN_CLASS)->EnableWindow(FALSE);
    GetDlgItem(IDC_DN_ITEM)->EnableWindow(FALSE);

    // Categories: rows without one are removed; each other category is offered once.
    CComboBox* pCategories = Combo(this, IDC_DN_CATEGORY);
    pCategories->ResetContent();
    std::set<CString> categories;
    BOOL bAnyRow = FALSE;
    WithNameSet(m_bSystem, [&](auto& set) {
        if (!set.Open())
            return;
        for (; !set.IsEOF(); set.MoveNext()) {
            bAnyRow = TRUE;
            CString category = set.m_List_Name;
            category.Trim();
            if (category.IsEmpty()) {
                theApp.WriteLog("A row without a category was removed from " + set.GetDefaultSQL() +
                                " (item '" + set.m_Item_Name + "').");
                set.Delete();
                continue;
            }
            if ((int)categories.size() < kMostCategories && categories.insert(set.m_List_Name).second)
                pCategories->AddString(set.m_List_Name);
        }
        set.Close();
    });
    const std::vector<CString> known = KnownCategories();
    if (bAnyRow)
        for (const CString& category : known)
            if (!categories.count(category))
                pCategories->AddString(category);
    const BOOL bKnown = std::find(known.begin(), known.end(), m_strCategory) != known.end();
    const BOOL bShowCategory = categories.count(m_strCategory) || (bAnyRow && bKnown);
    if (!bShowCategory)
        m_strCategory.Empty();

    // Classes: Class_Source rows without a class name are removed.
    CComboBox* pClasses = Combo(this, IDC_DN_CLASS);
    pClasses->ResetContent();
    std::set<CString> classes;
    {
        CClassSourceSet set(theModelDatabase.m_pDatabase);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext()) {
                CString name = set.m_Class_Name;
                name.Trim();
                if (name.IsEmpty()) {
                    theApp.WriteLog("A class source row without a class name was removed from Class_Source.");
                    set.Delete();
                    continue;
                }
                if ((int)classes.size() < kMostClasses && classes.insert(set.m_Class_Name).second)
                    pClasses->AddString(set.m_Class_Name);
            }
            set.Close();
        }
    }
    if (!classes.count(m_strItemClass))
        m_strItemClass.Empty();
    UpdateData(FALSE);
    FillItems();
    return TRUE;
}

void CDefinedNameDlg::FillItems()
{
    CComboBox* pItems = Combo(this, IDC_DN_ITEM);
    if (m_strCategory.IsEmpty()) {
        GetDlgItem(IDC_DN_CLASS)->EnableWindow(FALSE);
        pItems->EnableWindow(FALSE);
        ShowAcceptDelete(FALSE);
        return;
    }
    if (!m_bSystem) {
        GetDlgItem(IDC_DN_CLASS)->EnableWindow(TRUE);
        GetDlgItem(IDC_DN_DELETE)->ShowWindow(m_bHideDelete ? SW_HIDE : SW_SHOW);
        if (m_strItemClass.IsEmpty())
            GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
        m_strItem.Empty();
    } else {
        GetDlgItem(IDC_DN_CLASS)->EnableWindow(!m_strItem.IsEmpty() && !m_bFixedClass);
        if (m_strItemClass.IsEmpty())
            ShowAcceptDelete(FALSE);
    }
    pItems->ResetContent();
    const CString filter = RowFilter(!m_bSystem && !m_strItemClass.IsEmpty(), FALSE);
    WithNameSet(m_bSystem, [&](auto& set) {
        set.m_strFilter = filter;
        if (!set.Open())
            return;
        for (; !set.IsEOF(); set.MoveNext())
            pItems->AddString(set.m_Item_Name);
        set.Close();
    });
    pItems->SetWindowText(m_strItem);
    pItems->EnableWindow(TRUE);
}

void CDefinedNameDlg::TakeRowClass()
{
    GetDlgItem(IDC_DN_CLASS)->EnableWindow(!m_strItem.IsEmpty() && !m_bFixedClass);
    if (m_strItem.IsEmpty()) {
        ShowAcceptDelete(FALSE);
        return;
    }
    ShowAcceptDelete(TRUE);
    const CString filter = RowFilter(FALSE, TRUE);
    WithNameSet(m_bSystem, [&](auto& set) {
        set.m_strFilter = filter;
        if (!set.Open())
            return;
        if (!set.IsEOF())
            m_strItemClass = set.m_Class_Name;
        set.Close();
    });
    Combo(this, IDC_DN_CLASS)->SetWindowText(m_strItemClass);
}

void CDefinedNameDlg::OnCategoryPicked()
{
    m_strCategory = PickedText(IDC_DN_CATEGORY);
    m_strItem.Empty();
    FillItems();
    if (m_bSystem) {
        CComboBox* pItems = Combo(this, IDC_DN_ITEM);
        if (pItems->GetCount() > 0) {
            pItems->SetCurSel(0);
            pItems->GetLBText(0, m_strItem);
        }
        TakeRowClass();
    }
}

void CDefinedNameDlg::OnCategoryTyped()
{
    GetDlgItemText(IDC_DN_CATEGORY, m_strCategory);
    m_strItem.Empty();
    FillItems();
}

void CDefinedNameDlg::OnClassPicked()
{
    m_strItemClass = PickedText(IDC_DN_CLASS);
    if (!m_bSystem)
        FillItems();
}

void CDefinedNameDlg::OnClassTyped()
{
    // Classes are picked, never typed.
    Combo(this, IDC_DN_CLASS)->SetWindowText(m_strItemClass);
}

void CDefinedNameDlg::OnItemPicked()
{
    m_strItem = PickedText(IDC_DN_ITEM);
    if (m_bSystem)
        TakeRowClass();
}

void CDefinedNameDlg::OnItemTyped()
{
    GetDlgItemText(IDC_DN_ITEM, m_strItem);
    ShowAcceptDelete(!m_bSystem || !m_strItem.IsEmpty());
}

void CDefinedNameDlg::OnOK()
{
    UpdateData(TRUE);
    if (m_strCategory.IsEmpty() || m_strItem.IsEmpty()) {
        CString text;
        text.LoadString(m_bSystem && NativeLanguageMode ? IDS_ITEM_NAME_NOTHING + 10000 : IDS_ITEM_NAME_NOTHING);
        AfxMessageBox(text, MB_OK);
        return;
    }
    const BOOL bAnyItem = m_bSystem && m_strCategory == "Process Global Variable Prefix";
    const CString filter = RowFilter(FALSE, !bAnyItem);
    int result = 0; // 0 stays open, IDOK closes
    WithNameSet(m_bSystem, [&](auto& set) {
        set.m_strFilter = filter;
        if (!set.Open())
            return;
        if (set.IsEOF()) {
            if (Ask(IDS_ADD_IT_QUESTION, MB_YESNO) == IDYES) {
                set.AddNew();
                set.m_List_Name = m_strCategory;
                set.m_Class_Name = m_strItemClass;
                set.m_Item_Name = m_strItem;
                set.Update();
                result = IDOK;
            }
            set.Close();
            return;
        }
        for (; !set.IsEOF(); set.MoveNext())
            if (set.m_Item_Name == m_strItem)
                break;
        if (!set.IsEOF() && set.m_Class_Name != m_strItemClass) {
            CString text;
            text.LoadString(IDS_CHANGE_IT_QUESTION);
            if (AfxMessageBox(text, MB_YESNO) == IDYES) {
                set.Edit();
                set.m_List_Name = m_strCategory;
                set.m_Item_Name = m_strItem;
                set.m_Class_Name = m_strItemClass;
                set.Update();
                result = IDOK;
            } else if ((theApp.m_nWorkingPhase & 32) == 0) {
                text.LoadString(IDS_TECHNICAL_PHASE_ONLY);
                AfxMessageBox(text, MB_OK);
            }
        } else {
            result = IDOK;
        }
        set.Close();
    });
    if (result == IDOK)
        EndDialog(IDOK);
}

void CDefinedNameDlg::OnDelete()
{
    if (m_bSystem && (theApp.m_nWorkingPhase & 32) == 0) {
        UpdateData(FALSE);
        CString text;
        text.LoadString(IDS_TECHNICAL_PHASE_ONLY);
        AfxMessageBox(text, MB_OK);
        return;
    }
    UpdateData(TRUE);
    const CString filter = RowFilter(!m_strItemClass.IsEmpty(), TRUE);
    BOOL bFound = FALSE;
    WithNameSet(m_bSystem, [&](auto& set) {
        set.m_strFilter = filter;
        if (set.Open()) {
            bFound = !set.IsEOF();
            set.Close();
        }
    });
    if (!bFound) {
        Ask(IDS_NOT_FOUND_TRY_AGAIN, MB_OK);
        return;
    }
    if (m_bSystem) {
        // A prefix or postfix stays while variables of its kind exist.
        struct Guard
        {
            const char* category;
            const char* filter;
            UINT message;
        };
        const Guard guards[] = {
            {"Process Global Variable Prefix", "Is_Local_Variable = 0 AND Is_Defined_Constant = 0",
             IDS_DELETE_GLOBAL_VARIABLES_FIRST},
            {"Process Local Variable Postfix", "Is_Local_Variable = 1 AND Is_Defined_Constant = 0",
             IDS_DELETE_LOCAL_VARIABLES_FIRST},
        };
        for (const Guard& guard : guards) {
            if (m_strCategory != guard.category)
                continue;
            CProcessVariableSet variables(theModelDatabase.m_pDatabase);
            variables.m_strFilter = guard.filter;
            const BOOL bInUse = variables.Open() && !variables.IsEOF();
            if (variables.IsOpen())
                variables.Close();
            if (bInUse) {
                Ask(guard.message, MB_OK);
                theApp.LogStringResource(guard.message);
                return;
            }
        }
    }
    if (Ask(IDS_DELETE_ORIGINAL_QUESTION, MB_YESNO) != IDYES)
        return;
    WithNameSet(m_bSystem, [&](auto& set) {
        set.m_strFilter = filter;
        if (!set.Open())
            return;
        if (!set.IsEOF())
            set.Delete();
        set.Close();
    });
    EndDialog(IDOK);
}

void CDefinedNameDlg::OnCancel()
{
    if (m_bSystem) {
        ConfirmCancel(this);
        return;
    }
    CString text;
    text.LoadString(IDS_CONFIRM_CANCEL);
    if (AfxMessageBox(text, MB_YESNO) == IDYES)
        EndDialog(IDCANCEL);
}

HBRUSH CDefinedNameDlg::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}
