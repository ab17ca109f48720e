#pragma once
// CHelpDlg: shows a help text in the program's script editor inside a resizable, scrolling dialog.
// The editor is read-only unless the caller clears m_bReadOnly; on IDOK m_strText holds the
// editor's whole text, its lines joined by line feeds.

#include "app/ScrollingDlg.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/Edit.h"

#include <memory>

class CHelpDlg : public CScrollingDlg
{
public:
    explicit CHelpDlg(CWnd* pParent = nullptr);
    ~CHelpDlg() override;

    CString m_strText;
    BYTE m_bReadOnly = 1;
    CBrush m_brush;
    CString m_strTitle;
    HICON m_hIcon = nullptr;
    // STUB: a plain multi-line edit stands in for the colouring script editor and its keyword
    // colouring (the "Keywords.ini" words), which come with the script editor.
    std::unique_ptr<CEdit> m_pEditor;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()
};
