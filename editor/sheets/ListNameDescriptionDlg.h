#pragma once
// CListNameDescriptionDlg: a small chooser that lists names and shows beside them the description
// of the selected one, and returns the row the user accepted. Each name has an entry text in the
// caller's parallel array: when the entry is the path of a function sheet in the program's
// library, the description is the sheet's description; any other entry (an initial value, a
// note) is itself the description. The dialog reads files only.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

class CListNameDescriptionDlg : public CDialog
{
public:
    // names: joined with ";". entries: the caller's array of at least nEntryCount texts, in the
    // order of the names; it must outlive the dialog. The template comes from the dialog-template
    // table (the native one when a caller wrote it).
    CListNameDescriptionDlg(CString names, int nEntryCount, CString* pEntries, CWnd* pParent = nullptr);
    ~CListNameDescriptionDlg() override;

    CString m_strDescription;
    CString m_strNames;
    // The selected row (the index of its entry); -1 before any selection.
    int m_nSelection = -1;
    int m_nEntryCount;
    CString* m_pEntries;
    // Window title, label of the description and text of Accept; empty keeps the template's.
    CString m_strCaption;
    CString m_strLabel;
    CString m_strAcceptText;
    CBrush m_brush;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSelchangeNameList();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()
};

// TRUE when the text names a file under the program folder's "Library" folder (after links and
// ".." are resolved): only such entries are read as sheets.
BOOL IsLibraryFilePath(const CString& text);
