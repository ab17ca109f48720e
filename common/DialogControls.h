#pragma once
// Reaching a form's or dialog's controls by id, shared by the definition forms and dialogs. A
// control the window does not have (or of another class) gives null, and showing or enabling it
// does nothing.

#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Wnd.h"

inline CListBox* DlgListBox(const CWnd* pWindow, int nID)
{
    return dynamic_cast<CListBox*>(pWindow->GetDlgItem(nID));
}

inline CComboBox* DlgComboBox(const CWnd* pWindow, int nID)
{
    return dynamic_cast<CComboBox*>(pWindow->GetDlgItem(nID));
}

inline void ShowDlgControl(const CWnd* pWindow, int nID, BOOL bShow)
{
    if (CWnd* pControl = pWindow->GetDlgItem(nID))
        pControl->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

inline void EnableDlgControl(const CWnd* pWindow, int nID, BOOL bEnable)
{
    if (CWnd* pControl = pWindow->GetDlgItem(nID))
        pControl->EnableWindow(bEnable);
}
