#include "workflow/ProcessDirectoryDlg.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "model/ModelItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CProcessDirectoryDlg, CDialog)
    ON_LBN_DBLCLK(IDC_ELEMENT_LIST, OnListDoubleClick)
    ON_LBN_SETFOCUS(IDC_ELEMENT_LIST, OnListSetFocus)
    ON_BN_CLICKED(IDC_LIST_NEW, OnNew)
    ON_BN_CLICKED(IDC_LIST_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_PD_EXPAND, OnExpand)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

const char kIndent[] = "   ";

// The part of a row up to and including its first "+" (the whole row when it has none).
CString UpToPlus(const CString& row)
{
    const int plus = row.Find('+');
    return plus < 0 ? row : row.Left(plus + 1);
}

// Puts the row back with a new marker at the place of the old one, with its item, selected.
int ProcessDirectoryReplaceRow(CListBox* pList, int nRow, const CString& text, CModelTreeItem* pItem)
{
    pList->DeleteString(nRow);
    const int nAt = pList->InsertString(nRow, text);
    if (nAt >= 0) {
        pList->SetItemDataPtr(nAt, pItem);
        pList->SetCurSel(nAt);
    }
    return nAt;
}

} // namespace

CProcessDirectoryDlg::CProcessDirectoryDlg(CWnd* pParent) : CDialog(IDD_PROCESS_DIRECTORY, pParent)
{
    ResetDialogIdTable();
}

CListBox* CProcessDirectoryDlg::List()
{
    return static_cast<CListBox*>(GetDlgItem(IDC_ELEMENT_LIST));
}

CString CProcessDirectoryDlg::Label(CModelTreeItem* pItem)
{
    if (pItem->m_strSecondText.IsEmpty())
        pItem->m_strSecondText = pItem->m_strName;
    return pItem->m_strSecondText;
}

BOOL CProcessDirectoryDlg::AddRootRows(BOOL bAllMarked)
{
    CListBox* pList = List();
    if (!m_pTree)
        return TRUE;
    CObList roots;
    m_pTree->CollectRoots(&roots);
    BOOL bAdded = TRUE;
    for (POSITION pos = roots.GetHeadPosition(); pos && bAdded;) {
        CModelTreeItem* pRoot = static_cast<CModelTreeItem*>(roots.GetNext(pos));
        const CString marker = bAllMarked || !pRoot->m_childList.IsEmpty() ? "+" : "";
        const int nAt = pList->AddString(marker + Label(pRoot));
        bAdded = nAt >= 0;
        if (bAdded)
            pList->SetItemDataPtr(nAt, pRoot);
    }
    // The roots belong to the tree, not to this list.
    roots.RemoveAll();
    return bAdded;
}

BOOL CProcessDirectoryDlg::OnInitDialog()
{
    SetWindowText(m_strTitle);
    List()->ResetContent();
    if (!AddRootRows(FALSE)) {
        EndDialog(3);
        return TRUE;
    }
    List()->SetCurSel(0);
    if (m_bShowNewDelete) {
        GetDlgItem(IDC_LIST_NEW)->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_LIST_DELETE)->ShowWindow(SW_SHOW);
    }
    return CDialog::OnInitDialog();
}

void CProcessDirectoryDlg::OnListDoubleClick()
{
    if (m_bFlatList)
        return;
    CListBox* pList = List();
    const int nRow = pList->GetCurSel();
    if (nRow < 0)
        return;
    m_pSelectedItem = static_cast<CModelTreeItem*>(pList->GetItemDataPtr(nRow));
    if (!m_pSelectedItem)
        return;
    CString row;
    pList->GetText(nRow, row);
    CString trimmed = row;
    trimmed.TrimLeft(' ');
    if (trimmed.IsEmpty())
        return;
    CModelTreeItem* pItem = m_pSelectedItem;
    if (trimmed[0] == '+') {
        const CString prefix = kIndent + UpToPlus(row);
        CString unfolded = row;
        unfolded.SetAt(row.Find('+'), '-');
        const int nAt = ProcessDirectoryReplaceRow(pList, nRow, unfolded, pItem);
        if (nAt < 0) {
            EndDialog(3);
            return;
        }
        for (POSITION pos = pItem->m_childList.GetHeadPosition(); pos;) {
            CModelTreeItem* pChild = static_cast<CModelTreeItem*>(pItem->m_childList.GetNext(pos));
            CString childPrefix = prefix;
            if (pChild->m_childList.IsEmpty())
                childPrefix.SetAt(childPrefix.GetLength() - 1, m_nPickMode == PROCESS_DIRECTORY_LEAVES_ONLY ? '*' : ' ');
            const int nChild = pList->InsertString(nAt + 1, childPrefix + Label(pChild));
            if (nChild < 0) {
                EndDialog(3);
                return;
            }
            pList->SetItemDataPtr(nChild, pChild);
        }
    } else if (trimmed[0] == '-') {
        CString folded = row;
        folded.SetAt(row.Find('-'), '+');
        const int nAt = ProcessDirectoryReplaceRow(pList, nRow, folded, pItem);
        if (nAt < 0) {
            EndDialog(3);
            return;
        }
        CollapseItem(pList, folded, pItem, nAt);
    }
}

void CProcessDirectoryDlg::CollapseItem(CListBox* pList, const CString& rowText, CModelTreeItem* pItem, int nStart)
{
    const CString plusPrefix = kIndent + UpToPlus(rowText);
    CString minusPrefix = plusPrefix;
    minusPrefix.SetAt(minusPrefix.GetLength() - 1, '-');
    CString leafPrefix = plusPrefix;
    leafPrefix.SetAt(leafPrefix.GetLength() - 1, m_nPickMode == PROCESS_DIRECTORY_LEAVES_ONLY ? '*' : ' ');
    for (POSITION pos = pItem->m_childList.GetHeadPosition(); pos;) {
        CModelTreeItem* pChild = static_cast<CModelTreeItem*>(pItem->m_childList.GetNext(pos));
        const CString label = Label(pChild);
        int nFound = pList->FindStringExact(nStart, plusPrefix + label);
        if (nFound >= 0) {
            pList->DeleteString(nFound);
            continue;
        }
        nFound = pList->FindStringExact(nStart, minusPrefix + label);
        if (nFound >= 0) {
            pList->DeleteString(nFound);
            CollapseItem(pList, plusPrefix + label, pChild, nFound > 0 ? nFound - 1 : -1);
            continue;
        }
        nFound = pList->FindStringExact(nStart, leafPrefix + label);
        if (nFound >= 0)
            pList->DeleteString(nFound);
    }
}

void CProcessDirectoryDlg::OnExpand()
{
    CListBox* pList = List();
    pList->ResetContent();
    if (!m_bFlatList) {
        if (m_pTree)
            for (CModelTreeItem* pItem = m_pTree->GetFirst(); pItem; pItem = m_pTree->GetNext()) {
                if (m_nPickMode == PROCESS_DIRECTORY_LEAVES_ONLY && !pItem->m_childList.IsEmpty())
                    continue;
                const int nAt = pList->AddString(pItem->m_strName);
                if (nAt < 0) {
                    EndDialog(3);
                    return;
                }
                pList->SetItemDataPtr(nAt, pItem);
            }
        pList->SetCurSel(0);
        m_bFlatList = TRUE;
        GetDlgItem(IDC_PD_EXPAND)->SetWindowText("Unexpand");
    } else {
        if (!AddRootRows(TRUE)) {
            EndDialog(3);
            return;
        }
        pList->SetCurSel(0);
        m_bFlatList = FALSE;
        GetDlgItem(IDC_PD_EXPAND)->SetWindowText("Expand");
    }
}

BOOL CProcessDirectoryDlg::SelectedRowMayBeChosen(UINT nRefusal)
{
    CListBox* pList = List();
    const int nRow = pList->GetCurSel();
    if (nRow < 0 || m_bFlatList || m_nPickMode != PROCESS_DIRECTORY_LEAVES_ONLY)
        return TRUE;
    CString row;
    pList->GetText(nRow, row);
    if (row.Find('*') >= 0)
        return TRUE;
    CString text;
    text.LoadString(nRefusal);
    text.Replace("%1", "");
    AfxMessageBox(text, MB_OK);
    return FALSE;
}

void CProcessDirectoryDlg::OnOK()
{
    if (!SelectedRowMayBeChosen(IDS_CANNOT_OPEN_PROCESS_FORM_HERE))
        return;
    const int nRow = List()->GetCurSel();
    m_pSelectedItem = nRow < 0 ? nullptr : static_cast<CModelTreeItem*>(List()->GetItemDataPtr(nRow));
    EndDialog(IDOK);
}

void CProcessDirectoryDlg::OnNew()
{
    UpdateData(TRUE);
    m_pSelectedItem = nullptr;
    EndDialog(IDC_LIST_NEW);
}

void CProcessDirectoryDlg::OnDelete()
{
    if (!SelectedRowMayBeChosen(IDS_FAILED_TO_DELETE))
        return;
    const int nRow = List()->GetCurSel();
    m_pSelectedItem = nRow < 0 ? nullptr : static_cast<CModelTreeItem*>(List()->GetItemDataPtr(nRow));
    EndDialog(IDC_LIST_DELETE);
}

void CProcessDirectoryDlg::OnListSetFocus()
{
    const BOOL bSelected = List()->GetCurSel() >= 0;
    GetDlgItem(IDOK)->EnableWindow(bSelected);
    GetDlgItem(IDC_LIST_DELETE)->EnableWindow(bSelected);
}

HBRUSH CProcessDirectoryDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}
