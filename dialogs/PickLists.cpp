#include "dialogs/PickLists.h"

#include "model/ModelItem.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Messages.h"

CString GetShownText(const CModelItem* pItem)
{
    return pItem->m_strSecondText.IsEmpty() ? pItem->m_strName : pItem->m_strSecondText;
}

BOOL IsLinkedByState(const CModelItem* pItem)
{
    const CString& name = pItem->m_strName;
    return name.Mid(name.ReverseFind(')') + 1).Find("used/linked by state") >= 0;
}

BOOL FillListWithItems(CListBox* pListBox, CObList* pItems, BOOL bSorted, BOOL bFillSecondText)
{
    if (!pItems)
        return TRUE;
    int index = 0;
    for (POSITION pos = pItems->GetHeadPosition(); pos;) {
        CModelItem* pItem = static_cast<CModelItem*>(pItems->GetNext(pos));
        if (bFillSecondText && pItem->m_strSecondText.IsEmpty())
            pItem->m_strSecondText = pItem->m_strName;
        int at = bSorted ? pListBox->AddString(GetShownText(pItem)) : pListBox->InsertString(index, GetShownText(pItem));
        if (at < 0)
            return FALSE;
        pListBox->SetItemDataPtr(at, pItem);
        index = at + 1;
    }
    return TRUE;
}

CModelItem* GetSelectedItem(CListBox* pListBox)
{
    int sel = pListBox->GetCurSel();
    return sel < 0 ? nullptr : static_cast<CModelItem*>(pListBox->GetItemDataPtr(sel));
}

HBRUSH MakeListCtlColorBrush(CDC* pDC, UINT nCtlColor, CBrush* pBrush, HBRUSH hDefault)
{
    if (nCtlColor != CTLCOLOR_EDIT && nCtlColor != CTLCOLOR_LISTBOX)
        return hDefault;
    if (pDC)
        pDC->SetBkMode(TRANSPARENT);
    pBrush->DeleteObject();
    pBrush->CreateSolidBrush(GetSysColor(COLOR_INFOBK));
    return (HBRUSH)pBrush->GetSafeHandle();
}
