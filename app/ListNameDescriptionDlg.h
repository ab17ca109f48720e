#pragma once
// CListNameDescriptionDlg: picks one entry of a list of names given as one text separated by ";".
// The first entry starts chosen. For an entry whose index is below the entry count, the box below
// the list shows the "[%Description]" section of the file that the entry's text names, or the
// text itself when no such file can be read; with a count of 0 no description is shown. After
// DoModal, m_nChosen holds the index of the chosen entry (-1 for none).

#include "platform/ui/Dialog.h"

class CListNameDescriptionDlg : public CDialog
{
public:
    // texts holds at least count entries (it may be NULL when count is 0); the dialog does not
    // keep the pointer beyond DoModal.
    CListNameDescriptionDlg(CString names, int count, CString* texts, CWnd* pParent = nullptr);

    CString m_strCaption;
    // The label above the description and the accept button's text; empty keeps the template's.
    CString m_strDescriptionLabel;
    CString m_strAcceptText;
    int m_nChosen = -1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelectionChange();
    void ShowDescription(int index);

    CString m_strNames;
    int m_nCount;
    CString* m_pTexts;

    DECLARE_MESSAGE_MAP()
};
