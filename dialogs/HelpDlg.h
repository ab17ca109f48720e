#pragma once
// CHelpDlg: shows a help text in the program's colouring script editor inside a resizable,
// scrolling dialog. Typing is blocked unless the caller clears m_bReadOnly; on IDOK m_strText
// holds the editor's whole text, its lines joined by line feeds.

#include "dialogs/ScrollingDlg.h"
#include "platform/edit/ColorEditHooks.h"
#include "platform/edit/ColorEditWnd.h"
#include "platform/edit/Colorizer.h"
#include "platform/gdi/GdiObject.h"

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
    // The editor's colorizer, the one the program's colour edit hooks give (the tool's grammar
    // colorizer); declared before the editor, so that it outlives it.
    std::unique_ptr<CColorizer> m_pColorizer = ColorEditNewColorizer();
    std::unique_ptr<CColorEditWnd> m_pEditor;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()
};
