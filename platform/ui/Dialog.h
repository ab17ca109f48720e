#pragma once
// CDialog: a dialog built from a template of the resource scripts. DoModal creates it, sends
// WM_INITDIALOG (OnInitDialog fills the controls through data exchange), then runs the modal loop
// until EndDialog; the result is what EndDialog was given. Headless, the loop hands the dialog to
// the modal script a test (or program) installed for its class; see ModalScripts.h.
// In a dialog, Enter goes to the default button and Esc to IDCANCEL, as Windows does.

#include "platform/ui/MessageBox.h"
#include "platform/ui/Wnd.h"

struct ResDialogTemplate;

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // The template the dialog is made from.
    UINT GetTemplateID() const { return m_nIDTemplate; }

    virtual INT_PTR DoModal();
    // A modeless dialog.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void SetDefID(UINT nID) { SendMessage(DM_SETDEFID, nID); }
    DWORD GetDefID() const { return (DWORD)SendMessage(DM_GETDEFID); }
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void MapDialogRect(LPRECT lpRect) const;

    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    // The template the dialog is made from: the resource of the template id; a dialog that lays
    // itself out (the file dialog) gives its own. NULL when there is none.
    virtual const ResDialogTemplate* GetDialogTemplate() const;
    // The dialog and its controls from the template; FALSE when the template does not exist.
    BOOL CreateFromTemplate(HWND hWndParent);

    UINT m_nIDTemplate = 0;
    LPCTSTR m_lpszTemplateName = nullptr;
    // The base units the template was laid out with (the fixed ones until it is made).
    CSize m_sizeBaseUnits = CSize(6, 13);

    DECLARE_MESSAGE_MAP()
};

// Dialog units to pixels, with the fixed base units of the dialog font (6 by 13 pixels).
void AfxMapDialogRect(LPRECT lpRect);
// The same with given base units (average character width and height of the dialog font).
void AfxMapDialogRect(LPRECT lpRect, CSize baseUnits);
// The font a template's dialog and controls use: its FONT statement, else MS Sans Serif 8.
LOGFONT AfxDialogFontOf(const ResDialogTemplate& tmpl);
// The controls of a template, made as children of hWnd with the dialog font; FALSE when one fails.
BOOL AfxCreateTemplateControls(HWND hWnd, const ResDialogTemplate& tmpl, CSize baseUnits);
// The font handle the windows of a template share.
HFONT AfxDialogFontHandle(const ResDialogTemplate& tmpl);
// The base units of a dialog font: the front end's measure of it when one is attached, else the
// fixed 6 by 13 pixels, so that headless layouts are the same on every machine.
CSize AfxGetDialogBaseUnits(const LOGFONT& font);
// The keyboard of a dialog: Tab and Shift+Tab move the focus, Enter clicks the default button (or
// the focused push button), Esc sends IDCANCEL. TRUE when the message was a dialog key.
BOOL IsDialogMessage(HWND hDlg, MSG* lpMsg);
