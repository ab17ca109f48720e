#pragma once
// The choice of one user function, by category and then by name, with its call template and its
// description. The opener hands over the tables and reads m_nCategory and m_nFunction after IDOK.

#include "platform/ui/Dialog.h"

// A function's entry in the opener's tables: category * 1000 + position in its category.
#define FUNCTIONS_PER_CATEGORY 1000

class CPasteFunctionDlg : public CDialog
{
public:
    explicit CPasteFunctionDlg(CWnd* pParent = nullptr);

    CString m_strCategory;
    CString m_strFunction;
    CString m_strInsertText;
    CString m_strDescription;
    // The category names, joined by ";".
    CString m_strCategories;
    // Per category: its function names joined by ";". Per function (category * 1000 +
    // position): its description and its call template. Owned by the opener.
    const CString* m_pFunctionLists = nullptr;
    const CString* m_pDescriptions = nullptr;
    const CString* m_pInsertTexts = nullptr;
    int m_nCategory = -1;
    int m_nFunction = -1;

    void OnSelchangeCategoryList();
    void OnSelchangeFunctionList();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
