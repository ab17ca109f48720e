#pragma once
// The two name list dialogs: CUserDefinedNameDlg maintains User_Name_List_Definition (the
// designer's own lists, such as "Include File", "Net Host" and "Initial Value"),
// CSystemDefinedNameDlg maintains System_Defined_Name (the program settings by category). Each row
// is one item of a category, optionally tied to a class. The twins share CDefinedNameDlg; where
// they differ, the system dialog's rules are marked by m_bSystem.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

#include <vector>

class CDefinedNameDlg : public CDialog
{
public:
    CDefinedNameDlg(UINT nIDTemplate, BOOL bSystem, LPCTSTR lpszTitle, CWnd* pParent);

    CString m_strItem;
    CString m_strCategory;
    CString m_strItemClass;
    int m_bHideDelete = 0;
    int m_bFixedCategory = 0;
    int m_bFixedClass = 0;
    CBrush m_brush;
    CString m_strTitle;

    // The categories offered even before the table has a row of them.
    std::vector<CString> KnownCategories() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDelete();
    void OnCategoryPicked();
    void OnCategoryTyped();
    void OnClassPicked();
    void OnClassTyped();
    void OnItemPicked();
    void OnItemTyped();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    void FillItems();
    // The system dialog after a category or item pick: the buttons and the class of the row.
    void TakeRowClass();
    void ShowAcceptDelete(BOOL bShow);
    // "List_Name = '<category>'" with the class and item conditions asked for, quoted.
    CString RowFilter(BOOL bClass, BOOL bItem) const;
    CString PickedText(int nID);
    int Ask(UINT nID, UINT nType);

    const BOOL m_bSystem;

    DECLARE_MESSAGE_MAP()
};

class CUserDefinedNameDlg : public CDefinedNameDlg
{
public:
    explicit CUserDefinedNameDlg(CWnd* pParent = nullptr);
};

class CSystemDefinedNameDlg : public CDefinedNameDlg
{
public:
    explicit CSystemDefinedNameDlg(CWnd* pParent = nullptr);
};
