#pragma once
// CComboBoxEx: the extended combo box, here an address box: a drop-down list with an edit part.
// A user's pick from the list sends CBN_SELENDOK (and CBN_SELCHANGE) as a combo box does; Enter
// typed into its edit part sends IDOK to its frame, which reads the edit text.

#include "platform/ui/ComboBox.h"

#define CBEIF_TEXT 0x00000001u

struct COMBOBOXEXITEM
{
    UINT mask = 0;
    INT_PTR iItem = -1;  // -1: at the end
    LPCTSTR pszText = nullptr;
};

class CComboBoxEx : public CComboBox
{
    DECLARE_DYNAMIC(CComboBoxEx)

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int InsertItem(const COMBOBOXEXITEM* pCBItem);
    // The text of the edit part.
    CString GetEditText() const;
    // The height of the edit part (the combo box's height when closed).
    int GetEditHeight() const { return s_cyEdit; }
    static const int s_cyEdit = 21;

    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

protected:
    DECLARE_MESSAGE_MAP()
};
