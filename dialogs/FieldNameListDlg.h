#pragma once
// CFieldNameListDlg: up to 20 names typed one per line, each with a box that marks the one field
// whose value allows no duplicates, and a display of the automatic key field that a new database
// table gets while no field is marked. With an empty automatic key name it is a plain name list.
// The caller sets the members, runs it modally and after OK reads m_nFieldCount and that many
// leading entries of m_strFieldNames and m_bNoDuplicate; names of new members are judged before OK
// closes the dialog (m_nMembersOf). Esc and the close box end it with IDCANCEL at once, and the
// caller then writes nothing.

#include "platform/ui/Dialog.h"

class CFieldNameListDlg : public CDialog
{
public:
    enum { kMaxFields = 20 };

    // The template comes from the dialog-template table (the native one when a caller wrote it).
    explicit CFieldNameListDlg(CWnd* pParent = nullptr);

    CString m_strFieldNames[kMaxFields];
    int m_bNoDuplicate[kMaxFields] = {};
    CString m_strTitle;
    // Empty: the table gets no automatic key, and the dialog only lists names.
    CString m_strAutoKeyName = "Database Auto Key Name";
    // The number of leading non-empty names; -1 until the dialog has run.
    int m_nFieldCount = -1;
    // The object whose new members the names become (a table's fields, an object's members): the
    // names that cannot become code there (TypedNewObjectNameRefusals) are told in one box when OK
    // would close the dialog, and it stays open for them to be corrected, so that no name of a
    // refused list is made. -1: the names are not judged.
    long m_nMembersOf = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnDestroy();

    // Removes leading blanks from every name and counts the names before the first empty one.
    void CountFieldNames();
    // Shows the automatic key while no counted name carries the mark.
    void ShowAutoKey(BOOL bShow);
    // TRUE when the counted names are refused (m_nMembersOf), after the box that tells why.
    BOOL RefusesNames();

    DECLARE_MESSAGE_MAP()
};
