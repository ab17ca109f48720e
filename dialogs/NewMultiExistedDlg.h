#pragma once
// CNewMultiExistedDlg: the one place where the user either types the name of a new model element
// or picks an existing one, from entries the caller hands in or from the directory tree of
// objects, processes or actors, with Find Next and Back To Previous over the tree.
//
// The caller constructs it with the element kind (1 object, 2 process, 3 actor, 5 workflow state;
// any other kind is a plain list of the caller's entries), sets the members its use needs, runs it
// and after IDOK reads m_strResultName and m_nResultID (-1 for a new element), and where needed
// m_strDescription, m_strIdText and the multi-selection list of Globals.h (PickedElementCount
// entries of PickedElementNames and PickedElementIds). A caller that wants that list collected
// from the tree sets PickedElementCount to 0 after construction, which sets it to -1.
//
// What shows follows m_bNewAllowed (N), m_bUseList (L) and m_nChoice (C): the new name for N 1
// and C 0; the caller's list for L 1 with N 1 and C 1, or with N 0 and C 0; the tree with its
// find controls for C 1 otherwise. In multi-new mode (m_bMultiNew) the new choice asks for up to
// 20 names and creates a member object of m_nParentID for each at once.

#include "common/DialogControls.h"
#include "dialogs/ScrollingDlg.h"
#include "platform/core/ObList.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"

#include <set>

class CTreeCtrl;
class CListBox;
class CGraphicsContainer;
class CGraphicsObject;

// Files of CNewMultiExistedDlg:
//   diagram/ChooserTree.cpp (the directory tree)
//   dialogs/NewMultiExistedDlg.cpp
class CNewMultiExistedDlg : public CScrollingDlg
{
public:
    // The template comes from the dialog-template table (the native one when a caller wrote it).
    explicit CNewMultiExistedDlg(int nElementKind, CWnd* pParent = nullptr);

    CString m_strDescription;
    CString m_strNewName;
    CString m_strSearchText;
    CString m_strIdText = "-1";
    CString m_strNameLabel;
    int m_nChoice = 0;
    int m_bNewAllowed = 1;
    int m_bUseList = 0;
    int m_bMultiNew = 0;
    int m_bFixedChoice = 0;
    CString m_strDescriptionLabel;
    // CModelItem entries of the caller for the list; the caller owns them.
    CObList* m_pItemList = nullptr;
    // CModelItem entries whose second text is appended to the tree label of the element of their
    // id; the caller owns them.
    CObList* m_pMarkedList = nullptr;
    CString m_strResultName;
    // Not read by the dialog: callers fill the radio captions from it.
    CString m_strKindWord;
    CString m_strTitle;
    CString m_strNewRadioText;
    CString m_strExistingRadioText;
    long m_nResultID = -1;
    // -1: the whole directory; otherwise only this element and what lies below it.
    long m_nRootID = -1;
    // The object under which multi-new mode creates its member objects.
    long m_nParentID = -1;
    // Above -1: opens on the existing choice; above 0: also finds and selects this element.
    long m_nPreselectID = -1;
    // Tree levels shown (1: top items only); 0 or -1 show every level.
    int m_nTreeDepth = -1;
    // 1: Accept takes an empty name and checks no identifier.
    int m_bNoCheck = 0;
    CString m_strPrefixSymbol;
    int m_bAddSorted = 0;
    // The last list entry whose second text holds this is selected at opening.
    CString m_strPreselectText;
    int m_nElementKind;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // IDOK from anywhere but Accept does nothing.
    void OnOK() override;
    // Asks before it ends the dialog.
    void OnCancel() override;

    void OnAccept();
    void OnNewChoice();
    void OnExistingChoice();
    void OnNewNameChange();
    void OnListSelectionChange();
    void OnFindTextFocus();
    void OnFindTextChange();
    void OnFindNext();
    void OnFindPrevious();
    void OnTreeSelectionChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    // Shows and hides the controls of the current choice, and Accept by what it needs.
    void ApplyVisibility();
    // The members into the controls. The class library locks out the controls' notifications
    // meanwhile; the edit-change handlers here do the same through m_bWritingControls.
    void WriteControls();
    void FillTree();
    void InsertTreeNode(CGraphicsContainer* pContainer, CGraphicsObject* pNode, HTREEITEM hParent, int nDepth,
                        std::set<CGraphicsObject*>& inserted);
    // The selection-change steps: the element's name and id, and the multi-selection list.
    void TakeTreeSelection();
    // Creates a member object of m_nParentID for each name of the field name list.
    void CreateMultiNewMembers();
    // The first item, depth first from the first top item, that passes the test and is not
    // excluded; NULL when none does.
    template <class TTest>
    HTREEITEM FindTreeItem(TTest test, const std::set<HTREEITEM>& excluded) const;
    // The tree item whose handle text is the history entry; NULL when the tree holds none.
    HTREEITEM FindItemOfHistoryEntry(const CString& entry) const;
    // Selects a found item and makes it the item the find buttons go on from.
    void SelectFoundItem(HTREEITEM hItem);
    // The item of the history entry after (bForward) or before the found item's; NULL when there
    // is none or the tree does not hold it.
    HTREEITEM FindHistoryNeighbour(BOOL bForward) const;
    // After a find: the texts as they were before it, written to the controls, Accept hidden.
    void RestoreFindTexts(const CString& searchText, const CString& newName);

    CTreeCtrl* Tree() const;
    CListBox* List() const;
    void ShowControl(int nID, BOOL bShow) { ShowDlgControl(this, nID, bShow); }
    void ShowAccept(BOOL bShow);
    BOOL IsNewShown() const { return m_bNewAllowed == 1 && m_nChoice == 0; }
    BOOL IsListShown() const;
    BOOL IsTreeShown() const;

    // 1 object directory, 0 process directory, 2 actor directory, -1 no tree.
    int m_nTreeKind = -1;
    CImageList m_imageList;
    CBrush m_brush;
    HICON m_hIcon = nullptr;
    CString m_strSelectedLabel;
    long m_nSelectedID = -1;
    CString m_strSelectedIdText;
    HTREEITEM m_hFoundItem = nullptr;
    int m_nSelectEvents = 0;
    HTREEITEM m_hCollectParent = nullptr;
    BOOL m_bWritingControls = FALSE;

    DECLARE_MESSAGE_MAP()
};

// Gives the chooser its kind word and the "New ..." and "Existing ..." radio captions made of it,
// in the interface's language.
void SetChooserKindWord(CNewMultiExistedDlg& chooser, const CString& word);
