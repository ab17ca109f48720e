#include "dialogs/NewMultiExistedDlg.h"

#include "dialogs/ConfirmCancel.h"
#include "dialogs/FieldNameListDlg.h"
#include "dialogs/PickLists.h"
#include "common/DataTypeClass.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "common/ResourceStrings.h"
#include "model/ModelItem.h"
#include "model/ModelObject.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"
#include "platform/core/KeyText.h"
#include "platform/core/StringList.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/WinApp.h"
#include "resource.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The entry of the dialog-template table that names this dialog's template.
const int kDialogIdEntry = 17;

// The directory a tree kind shows (see COrvoApp::GetDirectoryContainer): the object directory
// for objects, the process directory for processes, the actor directory for actors.
int TreeKindOfElement(int nElementKind)
{
    switch (nElementKind) {
    case 1: return 1;
    case 2: return 0;
    case 3: return 2;
    default: return -1;
    }
}

// The text up to the last colon (the whole text when it has none).
CString BeforeLastColon(const CString& text)
{
    int colon = text.ReverseFind(':');
    return colon < 0 ? text : text.Left(colon);
}

// The element's name in a tree item's label, by the kind of directory: a process label that
// begins with '<' names no element; an object label that ends in a class mark ("<<Class:>>")
// carries a further colon before it.
CString NameInLabel(int nTreeKind, CString label)
{
    CString name;
    if (nTreeKind == 0) {
        CString front = label;
        front.TrimLeft();
        if (front.Left(1) != "<")
            name = BeforeLastColon(label);
    } else if (nTreeKind == 1) {
        label.TrimRight();
        name = label.Right(1) == ">" ? BeforeLastColon(BeforeLastColon(label)) : BeforeLastColon(label);
    } else {
        label.TrimRight();
        name = BeforeLastColon(label);
    }
    name.Trim();
    return name;
}

// A find text that is a colon and digits names one element id.
BOOL IsIdFindText(const CString& text, long& id)
{
    if (text.GetLength() < 2 || text[0] != ':')
        return FALSE;
    for (int i = 1; i < text.GetLength(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return FALSE;
    }
    return TryTextToLong(text.Mid(1), id);
}

// The form in which the find history keeps a tree item.
CString HandleText(HTREEITEM hItem)
{
    CString text;
    text.Format("%lx", (unsigned long)(uintptr_t)hItem);
    return text;
}

// "Error: No selection." shown and written to the error log.
void ReportNoSelection()
{
    UINT nID = NativeLanguageMode != 0 ? IDS_NO_SELECTION + 10000 : IDS_NO_SELECTION;
    AfxMessageBox(nID);
    theApp.LogStringResource(nID);
}

} // namespace

BEGIN_MESSAGE_MAP(CNewMultiExistedDlg, CScrollingDlg)
    ON_BN_CLICKED(IDC_NME_ACCEPT, OnAccept)
    ON_BN_CLICKED(IDC_NME_NEW_RADIO, OnNewChoice)
    ON_BN_CLICKED(IDC_NME_EXISTING_RADIO, OnExistingChoice)
    ON_EN_CHANGE(IDC_NME_NEW_NAME, OnNewNameChange)
    ON_LBN_SELCHANGE(IDC_NME_LIST, OnListSelectionChange)
    ON_EN_SETFOCUS(IDC_NME_FIND_TEXT, OnFindTextFocus)
    ON_EN_CHANGE(IDC_NME_FIND_TEXT, OnFindTextChange)
    ON_BN_CLICKED(IDC_NME_FIND_NEXT, OnFindNext)
    ON_BN_CLICKED(IDC_NME_FIND_PREVIOUS, OnFindPrevious)
    ON_NOTIFY(TVN_SELCHANGED, IDC_NME_TREE, OnTreeSelectionChanged)
    ON_NOTIFY(NM_CLICK, IDC_NME_TREE, OnTreeClick)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CNewMultiExistedDlg::CNewMultiExistedDlg(int nElementKind, CWnd* pParent)
    : CScrollingDlg((UINT)DialogIdTable[kDialogIdEntry], pParent), m_nElementKind(nElementKind)
{
    ResetDialogIdTable();
    PickedElementCount = -1;
    m_hIcon = AfxGetApp() ? AfxGetApp()->LoadIcon(1) : nullptr;
}

void CNewMultiExistedDlg::DoDataExchange(CDataExchange* pDX)
{
    CScrollingDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NME_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_NME_NEW_NAME, m_strNewName);
    DDX_Text(pDX, IDC_NME_FIND_TEXT, m_strSearchText);
    DDX_Text(pDX, IDC_NME_ID, m_strIdText);
    DDX_Text(pDX, IDC_NME_NAME_LABEL, m_strNameLabel);
}

CTreeCtrl* CNewMultiExistedDlg::Tree() const
{
    return static_cast<CTreeCtrl*>(GetDlgItem(IDC_NME_TREE));
}

CListBox* CNewMultiExistedDlg::List() const
{
    return static_cast<CListBox*>(GetDlgItem(IDC_NME_LIST));
}

void CNewMultiExistedDlg::ShowAccept(BOOL bShow)
{
    ShowControl(IDC_NME_ACCEPT, bShow);
}

BOOL CNewMultiExistedDlg::IsListShown() const
{
    return m_bUseList != 0 && ((m_bNewAllowed == 1 && m_nChoice == 1) || (m_bNewAllowed == 0 && m_nChoice == 0));
}

BOOL CNewMultiExistedDlg::IsTreeShown() const
{
    return m_nChoice == 1 && !(m_bNewAllowed == 1 && m_bUseList != 0);
}

void CNewMultiExistedDlg::WriteControls()
{
    m_bWritingControls = TRUE;
    UpdateData(FALSE);
    m_bWritingControls = FALSE;
}

BOOL CNewMultiExistedDlg::OnInitDialog()
{
    CScrollingDlg::OnInitDialog();
    if (m_nPreselectID > -1)
        m_nChoice = 1;
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    if (m_nChoice == 0 && m_bNewAllowed == 1 && m_bUseList == 0)
        m_strResultName = m_strNewName;
    else if (m_nChoice == 1)
        m_strResultName = m_strSearchText;

    try {
        ReadFirstModelValue("List_Name = 'Object Defined In Class Needs Prefix Symbol'", &CSystemDefinedNameSet::m_Item_Name,
                            m_strPrefixSymbol);
    } catch (CDBException* e) {
        e->Delete();
    }
    SetWindowText(m_strTitle);

    if (m_bFixedChoice == 1) {
        ShowControl(IDC_NME_CHOICE_GROUP, FALSE);
        ShowControl(IDC_NME_NEW_RADIO, FALSE);
        ShowControl(IDC_NME_EXISTING_RADIO, FALSE);
        SetDlgItemText(IDC_NME_DESCRIPTION_LABEL, m_strDescriptionLabel);
        ShowControl(IDC_NME_DESCRIPTION_LABEL, FALSE);
    } else {
        SetDlgItemText(IDC_NME_EXISTING_RADIO, m_strExistingRadioText);
        SetDlgItemText(IDC_NME_NEW_RADIO, m_strNewRadioText);
    }

    // The caller's entries; the last whose second text holds the preselect text is selected (an
    // empty preselect text is held by every text).
    if (m_pItemList != nullptr && !m_pItemList->IsEmpty()) {
        FillListWithItems(List(), m_pItemList, m_bAddSorted, FALSE);
        CModelItem* pPreselected = nullptr;
        for (POSITION pos = m_pItemList->GetHeadPosition(); pos != nullptr;) {
            CModelItem* pItem = static_cast<CModelItem*>(m_pItemList->GetNext(pos));
            if (pItem->m_strSecondText.Find(m_strPreselectText) >= 0)
                pPreselected = pItem;
        }
        for (int i = 0; pPreselected != nullptr && i < List()->GetCount(); ++i) {
            if (List()->GetItemDataPtr(i) == pPreselected)
                List()->SetCurSel(i);
        }
    }
    if (m_nChoice != 1) {
        int line = List()->FindString(-1, m_strNewName);
        if (line >= 0)
            List()->SetCurSel(line);
        WriteControls();
    }

    m_nTreeKind = TreeKindOfElement(m_nElementKind);
    ShowControl(IDC_NME_LIST, m_nTreeKind < 0);
    ShowControl(IDC_NME_TREE, m_nTreeKind >= 0);
    if (m_nTreeKind >= 0)
        FillTree();

    if (m_nChoice == 0)
        OnNewChoice();
    else if (m_nChoice == 1)
        OnExistingChoice();
    ApplyVisibility();

    if (m_nPreselectID > 0) {
        m_strNewName = ":" + DecimalText(m_nPreselectID);
        OnFindNext();
        m_strSearchText = m_strNewName;
        WriteControls();
    }
    return TRUE;
}

void CNewMultiExistedDlg::ApplyVisibility()
{
    BOOL bAccept = FALSE;
    const BOOL bNew = IsNewShown();
    for (int nID : {IDC_NME_NEW_NAME, IDC_NME_DESCRIPTION_LABEL, IDC_NME_DESCRIPTION})
        ShowControl(nID, bNew);
    if (bNew) {
        CString name = m_strNewName;
        name.TrimLeft();
        bAccept = !name.IsEmpty();
        ShowControl(IDC_NME_FIND_TEXT, FALSE);
        ShowControl(IDC_NME_ID, FALSE);
    }

    const BOOL bList = IsListShown();
    ShowControl(IDC_NME_LIST, bList);
    if (bList) {
        bAccept = List()->GetCurSel() >= 0;
        for (int nID : {IDC_NME_NEW_NAME, IDC_NME_DESCRIPTION, IDC_NME_FIND_TEXT, IDC_NME_DESCRIPTION_LABEL, IDC_NME_ID})
            ShowControl(nID, FALSE);
    }

    const BOOL bTree = IsTreeShown();
    // The find field's label (the caller's "Process:" and the like) goes with its field, so that
    // the new choice shows no label beside nothing.
    for (int nID : {IDC_NME_TREE, IDC_NME_FIND_TEXT, IDC_NME_NAME_LABEL, IDC_NME_ID, IDC_NME_FIND_NEXT, IDC_NME_FIND_PREVIOUS})
        ShowControl(nID, bTree);
    if (bTree)
        bAccept = !m_strSearchText.IsEmpty();

    // With nothing to choose from there is nothing to accept either.
    ShowAccept(bAccept);
    CheckDlgButton(IDC_NME_NEW_RADIO, m_nChoice == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_NME_EXISTING_RADIO, m_nChoice == 1 ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_NME_TREE)->EnableWindow(m_nChoice == 1);
}

void CNewMultiExistedDlg::OnOK()
{
}

void CNewMultiExistedDlg::OnCancel()
{
    ConfirmCancel(this);
}

void CNewMultiExistedDlg::OnNewChoice()
{
    m_nChoice = 0;
    m_strIdText = "-1";
    ApplyVisibility();
    if (m_bNewAllowed != 1)
        return;
    GetDlgItem(IDC_NME_NEW_NAME)->EnableWindow(m_bMultiNew != 1);
    if (!m_strNewName.IsEmpty() || m_bMultiNew == 1)
        ShowAccept(TRUE);
    if (m_bMultiNew == 1)
        CreateMultiNewMembers();
}

void CNewMultiExistedDlg::CreateMultiNewMembers()
{
    CFieldNameListDlg names(this);
    names.m_strAutoKeyName.Empty();
    names.m_strTitle = NativeLanguageMode != 0 ? "列出新加进的物件名：" : "Add new non-database object data";
    names.m_nMembersOf = m_nParentID;
    for (int i = 0; i < PickedElementCount && i < CFieldNameListDlg::kMaxFields; ++i)
        names.m_strFieldNames[i] = PickedElementNames[i];
    // Esc leaves without a member: nothing is written.
    if (names.DoModal() != IDOK)
        names.m_nFieldCount = 0;

    // The names counted when the list closed with OK are created, as one edit: all
    // of them are committed together or none (a failure or a kill never keeps a part of the
    // list). A member that could not be saved does not enter the multi-selection list.
    const CString parentId = DecimalText(m_nParentID);
    std::vector<std::pair<long, CString>> created;
    const BOOL written = CModelObject::WriteInTransaction([&] {
        for (int i = 0; i < names.m_nFieldCount; ++i) {
            const CString name = names.m_strFieldNames[i];
            CString className;
            const CString dataType = theApp.GuessDataTypeFromName(name, className);
            long id = -1;
            // A name with Chinese characters has no programming name of its own: the member
            // service names the member by its id (Object__<id>), which no member of another run
            // of the list has.
            CString identifier = HasDoubleByteChars(name) ? CString() : name;
            const BOOL saved =
                identifier.IsEmpty()
                    ? theModelService.FindOrCreateMember(1, nullptr, parentId, &id, &identifier, name, dataType, "", 0)
                    : theModelService.SaveMemberObject(1, parentId, &id, &identifier, name, dataType, "", 0);
            if (saved)
                created.emplace_back(id, name);
        }
    });
    if (!written) {
        created.clear();
        const CString text = NativeLanguageMode != 0 ? CString("新物件无法写入模型，一个也没有保存。")
                                                     : CString("The new objects could not be written into the model; "
                                                               "none of them was kept.");
        theApp.WriteLog(text);
        AfxMessageBox(text, MB_OK);
    }
    int nCreated = 0;
    for (const auto& [id, name] : created) {
        PickedElementIds[nCreated] = id;
        PickedElementNames[nCreated] = name;
        ++nCreated;
        m_strNewName = name;
        m_strSearchText = name;
        m_nResultID = id;
        WriteControls();
    }
    PickedElementCount = nCreated;
}

void CNewMultiExistedDlg::OnExistingChoice()
{
    m_nChoice = 1;
    ApplyVisibility();
    m_strIdText = DecimalText(m_nRootID);
    HTREEITEM hItem = FindTreeItem([&](HTREEITEM h) { return Tree()->GetItemText(h).Find(m_strIdText) >= 0; },
                                   std::set<HTREEITEM>());
    if (hItem != nullptr) {
        Tree()->Expand(hItem, TVE_EXPAND);
        Tree()->SelectItem(hItem);
    }
    m_hFoundItem = nullptr;
    TreeFindHistory.RemoveAll();
}

void CNewMultiExistedDlg::OnNewNameChange()
{
    if (m_bWritingControls)
        return;
    UpdateData(TRUE);
    ApplyVisibility();
}

void CNewMultiExistedDlg::OnListSelectionChange()
{
    ApplyVisibility();
}

void CNewMultiExistedDlg::OnFindTextFocus()
{
    TreeFindHistory.RemoveAll();
    m_hFoundItem = nullptr;
    m_strIdText = "-1";
}

// The find text travels in m_strNewName, which Find Next searches for.
void CNewMultiExistedDlg::OnFindTextChange()
{
    if (m_bWritingControls)
        return;
    ShowAccept(FALSE);
    UpdateData(TRUE);
    m_strNewName = m_strSearchText;
}

template <class TTest>
HTREEITEM CNewMultiExistedDlg::FindTreeItem(TTest test, const std::set<HTREEITEM>& excluded) const
{
    // Depth first: an item, then its children, then its following siblings.
    const CTreeCtrl* pTree = Tree();
    std::vector<HTREEITEM> pending;
    for (HTREEITEM h = pTree->GetRootItem(); h != nullptr; h = pTree->GetNextSiblingItem(h))
        pending.push_back(h);
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        HTREEITEM hItem = pending.back();
        pending.pop_back();
        if (!excluded.count(hItem) && test(hItem))
            return hItem;
        std::vector<HTREEITEM> children;
        for (HTREEITEM h = pTree->GetChildItem(hItem); h != nullptr; h = pTree->GetNextSiblingItem(h))
            children.push_back(h);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

HTREEITEM CNewMultiExistedDlg::FindItemOfHistoryEntry(const CString& entry) const
{
    return FindTreeItem([&](HTREEITEM h) { return HandleText(h) == entry; }, std::set<HTREEITEM>());
}

void CNewMultiExistedDlg::SelectFoundItem(HTREEITEM hItem)
{
    m_hFoundItem = hItem;
    Tree()->SelectItem(hItem);
    Tree()->EnsureVisible(hItem);
}

void CNewMultiExistedDlg::OnFindNext()
{
    const CString kept = m_strSearchText;

    // After Back To Previous the history is walked forward first.
    HTREEITEM hNext = FindHistoryNeighbour(TRUE);
    if (hNext != nullptr) {
        SelectFoundItem(hNext);
    } else if (!m_strNewName.IsEmpty()) {
        CString findText = m_strNewName;
        findText.Trim();
        long id = -1;
        const BOOL bById = IsIdFindText(findText, id);
        std::set<HTREEITEM> found;
        if (m_hFoundItem != nullptr) {
            for (POSITION pos = TreeFindHistory.GetHeadPosition(); pos != nullptr;) {
                if (HTREEITEM h = FindItemOfHistoryEntry(TreeFindHistory.GetNext(pos)))
                    found.insert(h);
            }
        }
        HTREEITEM hMatch = FindTreeItem(
            [&](HTREEITEM h) {
                if (bById)
                    return (long)Tree()->GetItemData(h) == id;
                return Tree()->GetItemText(h).Find(findText) >= 0;
            },
            found);
        if (hMatch != nullptr) {
            TreeFindHistory.AddTail(HandleText(hMatch));
            SelectFoundItem(hMatch);
        }
    }

    RestoreFindTexts(kept, kept);
}

void CNewMultiExistedDlg::OnFindPrevious()
{
    HTREEITEM hPrevious = FindHistoryNeighbour(FALSE);
    if (hPrevious == nullptr)
        return;
    const CString searchText = m_strSearchText;
    const CString newName = m_strNewName;
    SelectFoundItem(hPrevious);
    RestoreFindTexts(searchText, newName);
}

HTREEITEM CNewMultiExistedDlg::FindHistoryNeighbour(BOOL bForward) const
{
    if (TreeFindHistory.IsEmpty() || m_hFoundItem == nullptr)
        return nullptr;
    POSITION pos = TreeFindHistory.Find(HandleText(m_hFoundItem));
    if (pos == nullptr)
        return nullptr;
    if (bForward)
        TreeFindHistory.GetNext(pos);
    else
        TreeFindHistory.GetPrev(pos);
    return pos != nullptr ? FindItemOfHistoryEntry(TreeFindHistory.GetAt(pos)) : nullptr;
}

// The selection of a found item put the item's name into the texts; the find texts come back.
void CNewMultiExistedDlg::RestoreFindTexts(const CString& searchText, const CString& newName)
{
    m_strSearchText = searchText;
    m_strNewName = newName;
    WriteControls();
    ShowAccept(FALSE);
    UpdateData(TRUE);
}

void CNewMultiExistedDlg::OnTreeSelectionChanged(NMHDR*, LRESULT* pResult)
{
    TakeTreeSelection();
    *pResult = 0;
}

// The click is told before the selection moves: the item is still the one selected before.
void CNewMultiExistedDlg::OnTreeClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    m_nSelectEvents = 0;
    CTreeCtrl* pTree = Tree();
    HTREEITEM hItem = pTree->GetSelectedItem();
    if (hItem != nullptr && pTree->ItemHasChildren(hItem))
        PickedElementCount = -1;
    UpdateData(TRUE);
    m_hFoundItem = nullptr;
    TreeFindHistory.RemoveAll();
    if (hItem == nullptr)
        return;
    m_strSelectedLabel = pTree->GetItemText(hItem);
    m_nSelectedID = (long)pTree->GetItemData(hItem);
    m_strSelectedIdText = DecimalText(m_nSelectedID);
    m_strIdText = m_strSelectedIdText;
    m_strNewName = m_strSelectedLabel;
    TakeTreeSelection();
}

void CNewMultiExistedDlg::TakeTreeSelection()
{
    CTreeCtrl* pTree = Tree();
    HTREEITEM hItem = pTree->GetSelectedItem();
    if (hItem != nullptr) {
        // A folder suspends the collection; a leaf takes it up again.
        if (pTree->ItemHasChildren(hItem))
            PickedElementCount = -1;
        else if (PickedElementCount == -1)
            PickedElementCount = 0;

        m_strSelectedLabel = pTree->GetItemText(hItem);
        m_nSelectedID = (long)pTree->GetItemData(hItem);
        m_strSelectedIdText = DecimalText(m_nSelectedID);
        m_strIdText = m_strSelectedIdText;

        // An object of a data type with a class shows the class beside its id.
        if (m_nTreeKind == 1) {
            try {
                const CString dataType = theModelDatabase.GetMatterDataType(m_strSelectedIdText);
                const CString className = dataType.IsEmpty() ? CString() : GetDataTypeClass(dataType);
                if (!className.IsEmpty())
                    m_strSelectedIdText += " <<" + className + m_strPrefixSymbol + ">>";
            } catch (CDBException* e) {
                e->Delete();
            }
        }
        m_strSearchText = NameInLabel(m_nTreeKind, m_strSelectedLabel);
        m_strIdText = m_strSelectedIdText;

        // Leaves selected one after another under one parent collect into the multi-selection
        // list; a leaf under another parent starts it again.
        if (m_nSelectEvents >= 1 && PickedElementCount > -1) {
            m_nSelectEvents = 0;
            HTREEITEM hParent = pTree->GetParentItem(hItem);
            if (hParent != m_hCollectParent) {
                PickedElementCount = 0;
                m_hCollectParent = hParent;
            }
            CString name = BeforeLastColon(m_strSelectedLabel);
            name.Trim();
            // A caller may have set any count: the table's end bounds the look-up.
            BOOL bListed = FALSE;
            for (int i = 0; i < PickedElementCount && i < PICKED_ELEMENT_MAX; ++i)
                bListed = bListed || PickedElementIds[i] == m_nSelectedID;
            if (!bListed && PickedElementCount < PICKED_ELEMENT_MAX) {
                PickedElementIds[PickedElementCount] = m_nSelectedID;
                PickedElementNames[PickedElementCount] = name;
                ++PickedElementCount;
            }
        }
        m_strResultName = m_strSearchText;
        WriteControls();
    }
    ++m_nSelectEvents;
    ApplyVisibility();
}

void CNewMultiExistedDlg::OnAccept()
{
    UpdateData(TRUE);
    m_strNewName = AfxTrimName(m_strNewName);
    CString name;
    if (m_bNewAllowed == 1 && m_nChoice == 0 && m_bMultiNew == 0) {
        if (m_bNoCheck != 1) {
            if (m_strNewName.IsEmpty())
                return;
            if (NativeLanguageMode == 0 && !theApp.CheckIdentifier(m_strNewName))
                return;
        }
        name = m_strNewName;
        m_strSearchText = name;
        m_nResultID = -1;
    } else if (m_bUseList != 0 && ((m_bNewAllowed == 0 && m_nChoice == 0) || (m_bNewAllowed == 1 && m_nChoice == 1))) {
        const CModelItem* pItem = GetSelectedItem(List());
        if (pItem == nullptr) {
            ReportNoSelection();
            return;
        }
        m_nResultID = pItem->m_nID < 0 ? -1 : pItem->m_nID;
        name = GetShownText(pItem);
    } else {
        if (m_bNoCheck != 1 && m_strSearchText.IsEmpty())
            return;
        HTREEITEM hItem = Tree()->GetSelectedItem();
        if (hItem == nullptr) {
            ReportNoSelection();
            return;
        }
        name = m_strSearchText;
        // Multi-new mode keeps the id of the last member object it created.
        if (m_bMultiNew != 1) {
            const long id = (long)Tree()->GetItemData(hItem);
            m_nResultID = id < 0 ? -1 : id;
        }
    }
    m_strIdText = DecimalText(m_nResultID);
    m_strResultName = AfxTrimName(name);
    m_strSearchText = m_strResultName;
    NativeNameDisplay = HasDoubleByteChars(m_strResultName) ? 1 : 0;
    WriteControls();
    EndDialog(IDOK);
}

HBRUSH CNewMultiExistedDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CScrollingDlg::OnCtlColor(pDC, pWnd, nCtlColor);
    if (HBRUSH hBrush = MakeListCtlColorBrush(pDC, nCtlColor, &m_brush, nullptr))
        return hBrush;
    // The dialog and its other controls take the colour of the directory shown.
    COLORREF color = RGB(152, 255, 204);
    switch (m_nTreeKind) {
    case 0: color = RGB(204, 255, 255); break;
    case 1: color = RGB(255, 255, 204); break;
    case 2: color = RGB(255, 204, 255); break;
    default: break;
    }
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(color);
    return (HBRUSH)m_brush.GetSafeHandle();
}

void SetChooserKindWord(CNewMultiExistedDlg& chooser, const CString& word)
{
    chooser.m_strKindWord = word;
    AfxFormatString1(chooser.m_strNewRadioText, InterfaceLanguageId(IDS_NEW_ELEMENT), word);
    AfxFormatString1(chooser.m_strExistingRadioText, InterfaceLanguageId(IDS_EXISTING_ELEMENT), word);
}
