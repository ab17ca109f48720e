#include "dialogs/SelectOneDlg.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "platform/sys/TickClock.h"
#include "platform/gdi/DC.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <algorithm>

#include <set>

namespace {

const int kSelectOneDialogIdEntry = 53;
// The width a caption's title bar gives its icon and buttons besides the text, in pixels.
const int kCaptionButtonsRoom = 120;

// The id of an entry: the text after its first (or last) colon, trimmed on the right, when that
// is a whole number. FALSE for an entry without a colon or with anything else after it.
BOOL TryEntryId(const CString& entry, bool afterLastColon, long& id)
{
    int colon = afterLastColon ? entry.ReverseFind(':') : entry.Find(':');
    if (colon < 0)
        return FALSE;
    CString text = entry.Mid(colon + 1);
    text.TrimRight();
    return !text.IsEmpty() && IsIntegerText(text) && TryTextToLong(text, id);
}

// Member names that a form never shows: the web page's address fields and its buttons.
bool IsHiddenMemberName(const CString& name)
{
    return name == "_IP_Address" || name == "_IP_Time" || name == "_IP_Not_Permit" || name.Left(6) == "Button";
}

// The names of the object's members, in the order of the Matter table.
void ListMemberNames(CListBox* pListBox, long nObjectID)
{
    std::set<long> members;
    CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
    links.m_strFilter = "Matter_ID = " + IntToText((int)nObjectID);
    links.Open();
    for (; !links.IsEOF(); links.MoveNext())
        members.insert(links.m_SubMatter_ID);
    links.Close();
    if (members.empty())
        return;
    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext()) {
        if (members.count(objects.m_Matter_ID) && !IsHiddenMemberName(objects.m_Name))
            pListBox->AddString(objects.m_Name);
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CSelectOneDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_SELECT_ONE_LIST, OnSelectionChange)
    ON_LBN_DBLCLK(IDC_SELECT_ONE_LIST, OnDoubleClick)
    ON_BN_CLICKED(IDC_SELECT_ONE_ACCEPT, OnClickedAccept)
    ON_BN_CLICKED(IDC_SELECT_ONE_CANCEL, OnClickedCancel)
END_MESSAGE_MAP()

CSelectOneDlg::CSelectOneDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kSelectOneDialogIdEntry], pParent)
{
    ResetDialogIdTable();
}

BOOL CSelectOneDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_strTitle.IsEmpty())
        m_strTitle = "Select one:";
    SetWindowText(m_strTitle);
    CListBox* pList = static_cast<CListBox*>(GetDlgItem(IDC_SELECT_ONE_LIST));
    FillListBoxFromText(m_strNameList, pList, ";");
    {
        // Every entry shows whole (the root-class list's new root folder is a long one): the name
        // list widens to its longest entry, the columns and buttons beside it move along, and the
        // window widens with them.
        CClientDC dc(pList);
        CFont* pOldFont = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
        int widest = 0;
        for (int i = 0; i < pList->GetCount(); ++i) {
            CString entry;
            pList->GetText(i, entry);
            widest = std::max(widest, (int)dc.GetTextExtent(entry).cx);
        }
        if (pOldFont)
            dc.SelectObject(pOldFont);
        CRect list, listClient;
        pList->GetWindowRect(&list);
        pList->GetClientRect(&listClient);
        const int grow = widest + 8 - listClient.Width();
        if (grow > 0) {
            ScreenToClient(&list);
            pList->SetWindowPos(nullptr, 0, 0, list.Width() + grow, list.Height(), SWP_NOMOVE | SWP_NOZORDER);
            for (int nID : {IDC_SELECT_ONE_DESCRIPTION_LABEL, IDC_SELECT_ONE_DESCRIPTION, IDC_SELECT_ONE_COMPARE_LABEL,
                            IDC_SELECT_ONE_COMPARE, IDC_SELECT_ONE_ACCEPT, IDC_SELECT_ONE_CANCEL}) {
                CWnd* pItem = GetDlgItem(nID);
                if (!pItem)
                    continue;
                CRect r;
                pItem->GetWindowRect(&r);
                ScreenToClient(&r);
                pItem->SetWindowPos(nullptr, r.left + grow, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            }
            CRect window;
            GetWindowRect(&window);
            SetWindowPos(nullptr, 0, 0, window.Width() + grow, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
        }
    }
    {
        // A long caption (the root-class list's) is given room beside the title bar's buttons: the
        // window widens, the controls stay where they are.
        CClientDC dc(this);
        CFont* pOldFont = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
        const int needed = dc.GetTextExtent(m_strTitle).cx + kCaptionButtonsRoom;
        if (pOldFont)
            dc.SelectObject(pOldFont);
        CRect window;
        GetWindowRect(&window);
        if (window.Width() < needed)
            SetWindowPos(nullptr, 0, 0, needed, window.Height(), SWP_NOMOVE | SWP_NOZORDER);
    }
    SetDlgItemText(IDC_SELECT_ONE_NAME_LABEL, m_strNameLabel);
    SetDlgItemText(IDC_SELECT_ONE_DESCRIPTION_LABEL, m_strDescriptionLabel);
    FillListBoxFromText(m_strCompareList, static_cast<CListBox*>(GetDlgItem(IDC_SELECT_ONE_COMPARE)), ";");
    int count = pList->GetCount();
    if (count > 0) {
        pList->SetCurSel(m_nSelectedIndex >= 0 && m_nSelectedIndex < count ? m_nSelectedIndex : count - 1);
        GetDlgItem(IDC_SELECT_ONE_ACCEPT)->ShowWindow(SW_SHOW);
    } else {
        GetDlgItem(IDC_SELECT_ONE_ACCEPT)->ShowWindow(SW_HIDE);
    }
    if (m_bHideCancel)
        GetDlgItem(IDC_SELECT_ONE_CANCEL)->ShowWindow(SW_HIDE);
    DescribeSelection();
    return TRUE;
}

void CSelectOneDlg::DescribeSelection()
{
    CListBox* pList = static_cast<CListBox*>(GetDlgItem(IDC_SELECT_ONE_LIST));
    CListBox* pDescription = static_cast<CListBox*>(GetDlgItem(IDC_SELECT_ONE_DESCRIPTION));
    m_nSelectedID = -1;
    m_nSelectedIndex = pList->GetCurSel();
    pDescription->ResetContent();
    if (m_nSelectedIndex < 0)
        return;
    CString entry;
    pList->GetText(m_nSelectedIndex, entry);
    if (!TryEntryId(entry, false, m_nSelectedID))
        return;
    try {
        ListMemberNames(pDescription, m_nSelectedID);
    } catch (CDBException* e) {
        // The members are only shown for reference: without them the choice still works.
        e->Delete();
    }
}

void CSelectOneDlg::OnSelectionChange()
{
    GetDlgItem(IDC_SELECT_ONE_ACCEPT)->ShowWindow(SW_SHOW);
    DescribeSelection();
}

void CSelectOneDlg::OnClickedAccept()
{
    m_nSelectedID = -1;
    CListBox* pList = static_cast<CListBox*>(GetDlgItem(IDC_SELECT_ONE_LIST));
    int sel = pList->GetCurSel();
    if (sel < 0) {
        AfxMessageBox("Caution! Please select one.");
        return;
    }
    CString entry;
    pList->GetText(sel, entry);
    // An entry whose id is not a number gives no id; it never stops the program.
    TryEntryId(entry, true, m_nSelectedID);
    Sleep(500);
    EndDialog(IDOK);
}

void CSelectOneDlg::OnDoubleClick()
{
    m_nSelectedID = -1;
    CListBox* pList = static_cast<CListBox*>(GetDlgItem(IDC_SELECT_ONE_LIST));
    m_nSelectedIndex = pList->GetCurSel();
    if (m_nSelectedIndex >= 0) {
        CString entry;
        pList->GetText(m_nSelectedIndex, entry);
        TryEntryId(entry, false, m_nSelectedID);
    }
    EndDialog(IDOK);
}

void CSelectOneDlg::OnClickedCancel()
{
    EndDialog(IDCANCEL);
}
