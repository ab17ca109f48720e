#pragma once
// CComponentListDlg: keeps a list of model elements ("name:id" entries separated by ";") in a
// list box with Add and Delete. The caller sets the members, runs the dialog and on IDOK reads
// m_strList back. Add picks one element with the new-or-existing chooser; in component mode
// (objects with m_bComponentClosure) it adds the chosen database table or form together with
// every table and form that it needs, tables first.
//
// The template comes from the dialog-template table (3010, or 13010 when the caller wrote the
// native one there before constructing the dialog).

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Messages.h"

class CListBox;

class CComponentListDlg : public CDialog
{
public:
    // The dialog's entry of the dialog-template table.
    static constexpr int kTemplateEntry = 16;

    explicit CComponentListDlg(CWnd* pParent = nullptr);

    CString m_strTitle;
    CString m_strList;
    // 1 objects, 2 processes, 3 actors: the element kind handed to the chooser.
    int m_nElementKind = 0;
    // With element kind 1: Add takes the component closure of the chosen element.
    BOOL m_bComponentClosure = FALSE;
    // Add replaces the whole list by the new entry.
    BOOL m_bSingleEntry = FALSE;
    // The chooser offers only existing elements.
    BOOL m_bPickOnly = FALSE;

    // The entries that one Add in component mode takes for the chosen element, given the list as
    // it stands: database tables first, then forms, each group newest first; elements already
    // listed are left out. Returns 0 (with its message, entries empty) when the chosen element is
    // no database table and no form.
    int CollectComponentClosure(CString list, long nChosenID, CString chosenName, CString& entries);

protected:
    BOOL OnInitDialog() override;

    void OnAdd();
    void OnDelete();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    CListBox* List() const;

    CBrush m_brush;

    DECLARE_MESSAGE_MAP()
};
