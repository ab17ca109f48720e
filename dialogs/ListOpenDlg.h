#pragma once
// CListOpenDlg: picks a model element from an alphabetical list and chooses what to do with it.
// DoModal answers IDOK (Open, Enter or a double-click), IDC_LIST_NEW (New), IDC_LIST_DELETE
// (Delete), IDCANCEL (Close or Esc), or 3 when the list box refused a line; for every answer
// m_pSelectedItem is the element of the selected line, or NULL. The caller owns the list.

#include "platform/core/ObList.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

class CModelItem;

class CListOpenDlg : public CDialog
{
public:
    explicit CListOpenDlg(CWnd* pParent = nullptr);

    CString m_strTitle;
    // The caller's CModelItem entries; an entry without a second text gets its name as one.
    CObList* m_pItemList = nullptr;
    CModelItem* m_pSelectedItem = nullptr;
    CBrush m_brush;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSelectionChange();
    void OnClickedNew();
    void OnClickedDelete();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    // The selected line's element into m_pSelectedItem.
    void TakeSelection();

    DECLARE_MESSAGE_MAP()
};
