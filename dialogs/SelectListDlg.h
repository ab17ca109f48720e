#pragma once
// CSelectListDlg: picks a model element from a list kept in the caller's order, or, in data-type
// mode, a user data type from a drop-down list. Entries in use by a workflow state ("used/linked
// by state") cannot be picked. DoModal answers IDOK, IDCANCEL, or 3 when the list box refused a
// line; on IDOK the caller reads m_strDataType in data-type mode and m_pSelectedItem otherwise.

#include "platform/core/ObList.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

class CModelItem;

class CSelectListDlg : public CDialog
{
public:
    explicit CSelectListDlg(CWnd* pParent = nullptr);

    CString m_strTitle;
    // The caller's CModelItem entries; an entry without a second text gets its name as one.
    CObList* m_pItemList = nullptr;
    int m_bDataTypeMode = 0;
    CModelItem* m_pSelectedItem = nullptr;
    CString m_strDataType;
    CBrush m_brush;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSelectionChange();
    void OnDoubleClick();
    void OnDataTypeChange();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    // The selected line's element into m_pSelectedItem; Select is enabled when it may be picked.
    // FALSE when no line or a line in use by a workflow state is selected.
    BOOL TakeSelection();

    DECLARE_MESSAGE_MAP()
};
