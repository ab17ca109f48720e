#pragma once
// CSelectOneDlg: picks one entry of a list of labels (a name, a colon and an object id), showing
// the member names of the object that the selected entry names. On a result other than IDCANCEL
// the caller reads m_nSelectedID (-1 when the entry carries no id) and m_nSelectedIndex.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

class CSelectOneDlg : public CDialog
{
public:
    explicit CSelectOneDlg(CWnd* pParent = nullptr);

    // Empty means "Select one:".
    CString m_strTitle;
    // The entries, separated by ";".
    CString m_strNameList;
    CString m_strCompareList;
    CString m_strNameLabel = "Selecting Name:";
    CString m_strDescriptionLabel = "Description:";
    // In: the line to select at opening (the last line when out of range); out: the picked line.
    int m_nSelectedIndex = -1;
    int m_bHideCancel = 0;
    long m_nSelectedID = -1;

protected:
    BOOL OnInitDialog() override;
    void OnSelectionChange();
    void OnDoubleClick();
    void OnClickedAccept();
    void OnClickedCancel();

    // Takes the selected entry's id and lists the names of its object's members.
    void DescribeSelection();

    DECLARE_MESSAGE_MAP()
};
