#pragma once
// CDesignStrategyDlg: records in the model whether the project is designed in class order. Each of
// its two buttons writes the choice into the project information row (when there is one) and into
// the application, and closes the dialog; Esc changes nothing.

#include "platform/ui/Dialog.h"

class CDesignStrategyDlg : public CDialog
{
public:
    explicit CDesignStrategyDlg(CWnd* pParent = nullptr);

    int m_bClassOrder = 0;

protected:
    void OnClassOrder();
    void OnNoOrder();
    // Writes the choice and closes with IDOK.
    void Choose(int bClassOrder);

    DECLARE_MESSAGE_MAP()
};
