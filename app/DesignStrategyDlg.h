#pragma once
// CDesignStrategyDlg: records in the model whether the project is designed in class order.
//
// STUB: only the dialog with its fixed template; its two buttons, which write the choice into the
// model and the application, come with the design strategy dialog. Esc closes it.

#include "platform/ui/Dialog.h"

class CDesignStrategyDlg : public CDialog
{
public:
    explicit CDesignStrategyDlg(CWnd* pParent = nullptr);

    int m_bClassOrder = 0;
};
