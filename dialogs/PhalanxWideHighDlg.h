#pragma once
// CPhalanxWideHighDlg: the number of columns and rows of a grid table shown as a phalanx. The
// caller sets the item's current size and its id (-1 for no grid table item) and reads the size
// back after IDOK. Typing a size in one box sets the other box along with it: 0 makes both 0, and
// a first size makes an empty other box the same.

#include "platform/ui/Dialog.h"

class CPhalanxWideHighDlg : public CDialog
{
public:
    // The template comes from the dialog-template table (entry 60).
    explicit CPhalanxWideHighDlg(CWnd* pParent = nullptr);

    long m_nColumns = 0;
    long m_nRows = 0;
    int m_nGridItemId = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnEditColumns();
    void OnEditRows();
    // The rule of both boxes: nValue is the member of the box typed into, nOther the other one.
    void ApplyTypedSize(long& nValue, long& nOther);

    DECLARE_MESSAGE_MAP()
};
