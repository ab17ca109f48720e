#pragma once
// CNameInputDlg: the program's one-line prompt for a name or value. The caller sets the members,
// runs it modally and on IDOK reads m_strName, trimmed. OK (and Enter, even while OK is hidden)
// refuses an empty name with "Wrong! Name is empty." unless m_bNoNameCheck is set, and the dialog
// stays; in the English interface it accepts only a legal identifier, and a refused name leads to
// the confirm-cancel question; a caller's judge (m_judge) may refuse a name too, and the dialog
// stays. The Cancel button asks too; Esc cancels at once.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

#include <functional>

class CNameInputDlg : public CDialog
{
public:
    // The template comes from the dialog-template table (the native one when a caller wrote it).
    explicit CNameInputDlg(CWnd* pParent = nullptr);

    CString m_strName;
    CString m_strTitle;
    CString m_strPrompt;
    // Screen place of the dialog; a negative m_nLeft keeps the default place, and a negative
    // m_nTop counts by its absolute value.
    int m_nLeft = -1;
    int m_nTop = -1;
    int m_bNoNameCheck = 0;
    // When set, judges the name at OK: a refusal it gives is shown and the dialog stays open for
    // the name to be corrected.
    std::function<CString(const CString& name)> m_judge;
    CBrush m_brush;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnChangeName();
    void OnClickedOk();
    void OnClickedCancel();

    DECLARE_MESSAGE_MAP()
};
