#pragma once
// CKeyboardFunctionDlg: the keyboard keys that press a form's buttons. Four lists side by side
// show the bindings one row each (target button, key, key type, modifier); the combos below them
// make a new row with Add, and Remove takes the selected row out of all four. The caller fills
// the four ";" lists and the button list before DoModal and reads the lists after IDOK.

#include "platform/ui/Dialog.h"

class CListBox;

class CKeyboardFunctionDlg : public CDialog
{
public:
    explicit CKeyboardFunctionDlg(CWnd* pParent = nullptr);

    // Every button of the form as Item_Type + ":" + SubMatter_ID, joined by ";".
    CString m_strButtonList;
    // The bindings, one position per binding in each list.
    CString m_strTargetList;
    CString m_strKeyList;
    CString m_strTypeList;
    CString m_strModifierList;
    // 0 form view, 1 dialog, 2 web form; every kind is offered the same keys.
    int m_nFormKind = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnAdd();
    void OnRemove();
    void OnTargetChange();
    void OnKeyChange();
    void OnTypeChange();
    void OnModifierChange();
    // Selects the row in all four lists.
    void SelectRow(int row);
    CListBox* List(int column) const;

    DECLARE_MESSAGE_MAP()
};
