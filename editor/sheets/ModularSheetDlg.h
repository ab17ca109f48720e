#pragma once
// CModularSheetDlg: the dialog in which a user writes one function sheet by hand and saves it into
// the function library, or loads a sheet to look at it or save it under another name. It changes
// nothing in the model; its only output is the sheet file that Save writes.
//
// The edits display the stored members: the buttons change the members, and every handler that
// refreshes puts the members back into the controls, so text typed into an edit lasts only until
// the next refresh (Add of the parameter types is the one handler that reads the controls first).
// The two lists are the working copies of m_strParameterTypes (joined with ",") and
// m_strIncludeSources (joined with ";"); the types list shows "UINT" at the start, which the
// member only takes over at the first change of the list.

#include "platform/core/ObList.h"
#include "platform/ui/Dialog.h"

class CListBox;

class CModularSheetDlg : public CDialog
{
public:
    // The template comes from the dialog-template table (the native one when a caller wrote it).
    explicit CModularSheetDlg(CWnd* pParent = nullptr);
    ~CModularSheetDlg() override;

    CString m_strReturnType = "bool";
    CString m_strNetHost;
    CString m_strProgramCodes;
    CString m_strDescription;
    CString m_strIncludeSources;
    CString m_strParameterTypes;
    // The entries offered by the net-host and include choosers; the dialog owns them.
    CObList* m_pEntryList;
    // The window title, set by the caller.
    CString m_strCaption;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnChangeReturnType();
    void OnAddParameterType();
    void OnEditDescription();
    void OnEditProgramCodes();
    void DoNothing();
    void OnAddLibrary();
    void OnChooseNetHost();
    void OnSave();
    void OnDeleteParameterType();
    void OnDeleteIncludeSource();
    void OnLoadSheet();
    void OnAddInclude();

    CListBox* TypeList() const;
    CListBox* IncludeList() const;
    // Edits a stored text in the text window; OK stores it with CR LF line ends.
    void EditStoredText(CString& text);
    // Asks 1114 and, on Yes, deletes the selected row of the list and joins the member again.
    void DeleteSelectedRow(CListBox* pList, CString& member, LPCTSTR separator);

    DECLARE_MESSAGE_MAP()
};
