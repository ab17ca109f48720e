#include "platform/ui/ComboBoxEx.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/VirtualKeys.h"

IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)

BEGIN_MESSAGE_MAP(CComboBoxEx, CComboBox)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BOOL CComboBoxEx::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CComboBox::Create(dwStyle, rect, pParentWnd, nID);
}

int CComboBoxEx::InsertItem(const COMBOBOXEXITEM* pCBItem)
{
    if (!pCBItem || !(pCBItem->mask & CBEIF_TEXT))
        return CB_ERR;
    const LPCTSTR text = pCBItem->pszText ? pCBItem->pszText : "";
    return pCBItem->iItem < 0 ? AddString(text) : InsertString((int)pCBItem->iItem, text);
}

CString CComboBoxEx::GetEditText() const
{
    CString text;
    GetWindowText(text);
    return text;
}

void CComboBoxEx::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN) {
        // The frame takes the typed address as its OK command.
        CWnd* pFrame = GetParentFrame();
        if (pFrame)
            pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, 0), (LPARAM)m_hWnd);
        return;
    }
    CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}
