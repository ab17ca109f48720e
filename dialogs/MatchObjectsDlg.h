#pragma once
// CMatchObjectsDlg: shows two name lists side by side whose selections move together, line for
// line, so that the user can see which names match before confirming. On IDOK the selected texts
// of both lists are in m_strFirstName and m_strSecondName.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

class CListBox;

class CMatchObjectsDlg : public CDialog
{
public:
    explicit CMatchObjectsDlg(CWnd* pParent = nullptr);

    // The names, separated by ";".
    CString m_strFirstList;
    CString m_strSecondList;
    CString m_strFirstName;
    CString m_strSecondName;
    CBrush m_brush;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnFirstListChange();
    void OnSecondListChange();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()
};
