#pragma once
// CProcessDirectoryDlg: picks one element of a directory tree shown as an indented list. A row is
// unfolded and folded by a double click ("+" folded, "-" unfolded, a blank or "*" a leaf); Expand
// shows every item once as a flat sorted list and Unexpand goes back. DoModal answers IDOK (Open
// or Enter), IDCANCEL (Close), IDC_LIST_NEW (New), IDC_LIST_DELETE (Delete) or 3 when the list box
// refused a row; m_pSelectedItem is the chosen item or NULL (always NULL after New). The opener
// builds and owns the tree.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

class CListBox;
class CModelItemTree;
class CModelTreeItem;

// The pick mode in which only leaves (rows marked "*") may be opened or deleted.
#define PROCESS_DIRECTORY_LEAVES_ONLY 2

class CProcessDirectoryDlg : public CDialog
{
public:
    explicit CProcessDirectoryDlg(CWnd* pParent = nullptr);

    CModelTreeItem* m_pSelectedItem = nullptr;
    CModelItemTree* m_pTree = nullptr;
    CString m_strTitle;
    int m_nPickMode = 0;
    BOOL m_bFlatList = FALSE;
    CBrush m_brush;
    // The template makes New and Delete hidden; an opener that acts on them shows them.
    BOOL m_bShowNewDelete = FALSE;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnListDoubleClick();
    void OnListSetFocus();
    void OnNew();
    void OnDelete();
    void OnExpand();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // Removes the rows of the item's shown descendants; rowText is the item's row in its "+"
    // form, nStart the row from which they are looked for.
    void CollapseItem(CListBox* pList, const CString& rowText, CModelTreeItem* pItem, int nStart);

    CListBox* List();
    // Adds the roots with their markers ("+" for a root with children; with bAllMarked every
    // root gets "+"); FALSE when the list box refused a row.
    BOOL AddRootRows(BOOL bAllMarked);
    // The shown label of an item: its second text, which takes the name when it is empty.
    static CString Label(CModelTreeItem* pItem);
    // Whether the selected row may be opened or deleted in the pick mode; else the message.
    BOOL SelectedRowMayBeChosen(UINT nRefusal);

    DECLARE_MESSAGE_MAP()
};
