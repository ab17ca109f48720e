#include "platform/ui/Dialog.h"

#include "platform/ui/ControlProcs.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UiChecks.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WindowTable.h"
#include "platform/gdi/TextMetrics.h"

#include <cstring>
#include <map>
#include <typeinfo>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

const int kBaseUnitX = 6;
const int kBaseUnitY = 13;

// The class behaviour of dialogs: the default button, control colours, focus kept across
// deactivation, and WM_CLOSE meaning Cancel.
class DialogProc : public WindowClassProc
{
public:
    LRESULT WindowProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case DM_GETDEFID:
            return MAKELRESULT(DefaultId(w), DC_HASDEFID);
        case DM_SETDEFID:
            m_defId = (UINT)wParam;
            return TRUE;
        case WM_CLOSE: {
            HWND hCancel = GetDlgItem(w.hWnd, IDCANCEL);
            PostMessage(w.hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)hCancel);
            return 0;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (AfxIsSelfOrDescendant(w.hWnd, GetFocus()))
                    m_hLastFocus = GetFocus();
                return 0;
            }
            if (!AfxIsSelfOrDescendant(w.hWnd, GetFocus())) {
                HWND hFocus = IsWindow(m_hLastFocus) ? m_hLastFocus : GetNextDlgTabItem(w.hWnd, nullptr, FALSE);
                SetFocus(hFocus ? hFocus : w.hWnd);
            }
            return 0;
        case WM_GETDLGCODE:
            return 0;
        }
        return DefaultProc(w, message, wParam, lParam);
    }

private:
    // The default button: one set by DM_SETDEFID, else the push button with BS_DEFPUSHBUTTON,
    // else IDOK.
    UINT DefaultId(const WindowRecord& w) const
    {
        if (m_defId)
            return m_defId;
        for (HWND child : w.children) {
            WindowRecord* c = AfxFindWindow(child);
            if (c && c->className.CompareNoCase("BUTTON") == 0 && (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                return c->nID;
        }
        return IDOK;
    }

    UINT m_defId = 0;
    HWND m_hLastFocus = nullptr;
};

bool IsPushButton(HWND hWnd)
{
    return (::SendMessage(hWnd, WM_GETDLGCODE) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// Sends the click of a dialog button the way Enter and Esc do.
void ClickButton(HWND hDlg, UINT nID)
{
    HWND hButton = GetDlgItem(hDlg, (int)nID);
    if (hButton && !::IsWindowEnabled(hButton)) {
        MessageBeep(0);
        return;
    }
    SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)hButton);
}

} // namespace

std::unique_ptr<WindowClassProc> AfxNewDialogProc()
{
    return std::make_unique<DialogProc>();
}

void AfxMapDialogRect(LPRECT lpRect)
{
    AfxMapDialogRect(lpRect, CSize(kBaseUnitX, kBaseUnitY));
}

void AfxMapDialogRect(LPRECT lpRect, CSize baseUnits)
{
    lpRect->left = lpRect->left * baseUnits.cx / 4;
    lpRect->right = lpRect->right * baseUnits.cx / 4;
    lpRect->top = lpRect->top * baseUnits.cy / 8;
    lpRect->bottom = lpRect->bottom * baseUnits.cy / 8;
}

LOGFONT AfxDialogFontOf(const ResDialogTemplate& tmpl)
{
    LOGFONT lf = {};
    int points = tmpl.fontSize > 0 ? tmpl.fontSize : 8;
    // Points at 96 pixels per inch, as a negative character height.
    lf.lfHeight = -((points * 96 + 36) / 72);
    lf.lfWeight = FW_NORMAL;
    CString face = tmpl.fontFace.IsEmpty() ? CString("MS Sans Serif") : tmpl.fontFace;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    lf.lfCharSet = DEFAULT_CHARSET;
    for (int i = 0; i < face.GetLength(); ++i)
        if ((unsigned char)face[i] > 127)
            lf.lfCharSet = GB2312_CHARSET; // the native faces are the Chinese ones
    return lf;
}

CSize AfxGetDialogBaseUnits(const LOGFONT& font)
{
    if (CFrontEnd* pFrontEnd = AfxGetFrontEnd())
        return pFrontEnd->DialogBaseUnits(font);
    return CSize(kBaseUnitX, kBaseUnitY);
}

bool AfxIsTextLabel(const ResDialogControl& control)
{
    if (control.className.CompareNoCase("STATIC") != 0 || control.text.IsEmpty())
        return false;
    const UINT type = control.style & SS_TYPEMASK;
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
}

CString AfxLabelShownText(const ResDialogControl& control)
{
    if (control.style & SS_NOPREFIX)
        return control.text;
    CString shown;
    for (int i = 0; i < control.text.GetLength(); ++i) {
        if (control.text[i] == '&' && i + 1 < control.text.GetLength())
            ++i;
        shown += control.text[i];
    }
    return shown;
}

bool AfxLabelFits(const ResDialogTemplate& tmpl, const ResDialogControl& control, CSize baseUnits)
{
    CTextMeasure* pMeasure = AfxGetTextMeasure();
    const LOGFONT font = AfxDialogFontOf(tmpl);
    auto width = [&](const CString& text) {
        return pMeasure ? pMeasure->TextWidth(font, text, text.GetLength())
                        : AfxTextWidth(AfxGetFontMetrics(font.lfFaceName, font.lfHeight), text, text.GetLength());
    };
    const int lineHeight = pMeasure ? pMeasure->Metrics(font).height : AfxGetFontMetrics(font.lfFaceName, font.lfHeight).height;
    CRect r(control.x, control.y, control.x + control.cx, control.y + control.cy);
    AfxMapDialogRect(&r, baseUnits);
    // A pixel to spare: the screen lays text out in fractions of a pixel.
    const int room = r.Width() - 1;
    const CString text = AfxLabelShownText(control);
    const UINT type = control.style & SS_TYPEMASK;
    const int lines = std::max(1, r.Height() / std::max(1, lineHeight));
    if (lines == 1 || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) {
        // Each line the text breaks itself into stands alone.
        int start = 0;
        for (int i = 0; i <= text.GetLength(); ++i)
            if (i == text.GetLength() || text[i] == '\n') {
                CString line = text.Mid(start, i - start);
                line.Remove('\r');
                if (width(line) > room)
                    return false;
                start = i + 1;
            }
        return true;
    }
    // Words wrap onto the lines the height holds; a word wider than a line does not fit.
    int used = 1;
    CString current;
    int start = 0;
    for (int i = 0; i <= text.GetLength(); ++i) {
        const bool end = i == text.GetLength();
        if (!end && text[i] != ' ' && text[i] != '\n')
            continue;
        CString word = text.Mid(start, i - start);
        word.Remove('\r');
        CString joined = current.IsEmpty() ? word : current + " " + word;
        if (width(joined) <= room) {
            current = joined;
        } else {
            if (width(word) > room)
                return false;
            ++used;
            current = word;
        }
        if (!end && text[i] == '\n') {
            ++used;
            current.Empty();
        }
        start = i + 1;
    }
    return used <= lines;
}

CSize AfxTemplateBaseUnits(const ResDialogTemplate& tmpl)
{
    CSize units = AfxGetDialogBaseUnits(AfxDialogFontOf(tmpl));
    if (!AfxGetFrontEnd())
        return units;
    // Widened a pixel at a time, at most a quarter, until the labels show whole; a label that still
    // does not fit then is cut as it was drawn.
    const int widest = units.cx + std::max(1, (int)(units.cx + 3) / 4);
    for (const ResDialogControl& c : tmpl.controls)
        if (AfxIsTextLabel(c))
            while (units.cx < widest && !AfxLabelFits(tmpl, c, units))
                ++units.cx;
    return units;
}

// The font object of a dialog font; dialogs share them for the program's life, as they share
// their templates. The handles are never deleted: the table of drawing objects may be gone by the
// time static objects are destroyed.
static HFONT DialogFontHandle(const LOGFONT& lf)
{
    static auto* fonts = new std::map<std::pair<CString, LONG>, HFONT>;
    HFONT& hFont = (*fonts)[{CString(lf.lfFaceName), lf.lfHeight}];
    if (!hFont)
        hFont = CreateFontIndirect(&lf);
    return hFont;
}

BOOL IsDialogMessage(HWND hDlg, MSG* lpMsg)
{
    if (!lpMsg || !AfxIsSelfOrDescendant(hDlg, lpMsg->hwnd))
        return FALSE;
    if (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_CHAR)
        return FALSE;
    UINT code = (UINT)SendMessage(lpMsg->hwnd, WM_GETDLGCODE, lpMsg->wParam, (LPARAM)lpMsg);
    if (code & DLGC_WANTALLKEYS)
        return FALSE;
    if (lpMsg->message == WM_CHAR) {
        // Enter, Esc and Tab were handled as keys; their characters go nowhere.
        return lpMsg->wParam == '\r' || lpMsg->wParam == 27 || (lpMsg->wParam == '\t' && !(code & DLGC_WANTTAB));
    }
    switch (lpMsg->wParam) {
    case VK_RETURN: {
        HWND hFocus = GetFocus();
        if (hFocus && AfxIsSelfOrDescendant(hDlg, hFocus) && IsPushButton(hFocus))
            ClickButton(hDlg, (UINT)GetDlgCtrlID(hFocus));
        else
            ClickButton(hDlg, LOWORD(SendMessage(hDlg, DM_GETDEFID)));
        return TRUE;
    }
    case VK_ESCAPE:
        ClickButton(hDlg, IDCANCEL);
        return TRUE;
    case VK_TAB:
        if (code & DLGC_WANTTAB)
            return FALSE;
        {
            HWND hNext = GetNextDlgTabItem(hDlg, GetFocus(), GetKeyState(VK_SHIFT) < 0);
            if (hNext) {
                SetFocus(hNext);
                if (SendMessage(hNext, WM_GETDLGCODE) & DLGC_HASSETSEL)
                    SendMessage(hNext, EM_SETSEL, 0, (LPARAM)-1);
            }
        }
        return TRUE;
    }
    return FALSE;
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_pParentWnd(pParentWnd), m_nIDTemplate(nIDTemplate)
{
    m_nIDHelp = nIDTemplate;
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd) : m_pParentWnd(pParentWnd), m_lpszTemplateName(lpszTemplateName)
{
    if (IS_INTRESOURCE(lpszTemplateName))
        m_nIDTemplate = m_nIDHelp = (UINT)(UINT_PTR)lpszTemplateName;
}

CDialog::~CDialog()
{
    if (m_hWnd)
        DestroyWindow();
}

const ResDialogTemplate* CDialog::GetDialogTemplate() const
{
    return AfxGetResourceTable().FindDialog(m_nIDTemplate);
}

BOOL CDialog::CreateFromTemplate(HWND hWndParent)
{
    const ResDialogTemplate* tmpl = GetDialogTemplate();
    if (!tmpl)
        return FALSE;
    // Dialog units become pixels with the base units of the dialog's font: fixed headless, measured
    // from the real font on screen, so that a template looks as it was drawn.
    LOGFONT font = AfxDialogFontOf(*tmpl);
    m_sizeBaseUnits = AfxTemplateBaseUnits(*tmpl);
    HFONT hFont = DialogFontHandle(font);
    CRect rect(tmpl->x, tmpl->y, tmpl->x + tmpl->cx, tmpl->y + tmpl->cy);
    AfxMapDialogRect(&rect, m_sizeBaseUnits);
    DWORD style = tmpl->style & ~WS_VISIBLE;
    DWORD exStyle = tmpl->exStyle | ((tmpl->style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    // The template's rectangle is the client area; the frame and caption go around it.
    CREATESTRUCT cs = {nullptr, nullptr, nullptr, hWndParent, rect.Height(), rect.Width(), rect.top, rect.left, (LONG)style,
                       tmpl->caption, AFX_DIALOG_CLASS, exStyle};
    if (!AfxCreateWindow(cs, this))
        return FALSE;
    SendMessage(WM_SETFONT, (WPARAM)hFont, FALSE);
    CRect insets = AfxNonClientInsets(m_hWnd);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, rect.Width() + insets.left + insets.right, rect.Height() + insets.top + insets.bottom,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!(style & WS_CHILD))
        CenterWindow();
    if (!AfxCreateTemplateControls(m_hWnd, *tmpl, m_sizeBaseUnits)) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL AfxCreateTemplateControls(HWND hWnd, const ResDialogTemplate& tmpl, CSize baseUnits)
{
    HFONT hFont = DialogFontHandle(AfxDialogFontOf(tmpl));
    for (const ResDialogControl& c : tmpl.controls) {
        CRect r(c.x, c.y, c.x + c.cx, c.y + c.cy);
        AfxMapDialogRect(&r, baseUnits);
        CREATESTRUCT ccs = {nullptr, nullptr, reinterpret_cast<HMENU>((UINT_PTR)c.id), hWnd, r.Height(), r.Width(), r.top, r.left,
                            (LONG)(c.style | WS_CHILD), c.text, c.className, c.exStyle};
        HWND hCtl = AfxCreateWindow(ccs, nullptr);
        if (!hCtl)
            return FALSE;
        ::SendMessage(hCtl, WM_SETFONT, (WPARAM)hFont, FALSE);
    }
    return TRUE;
}

HFONT AfxDialogFontHandle(const ResDialogTemplate& tmpl)
{
    return DialogFontHandle(AfxDialogFontOf(tmpl));
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult)
{
    if (m_nFlags & WF_MODALLOOP)
        EndModalLoop(nResult);
    else
        m_nModalResult = nResult;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
        return IsDialogMessage(m_hWnd, pMsg);
    return FALSE;
}

// Opening: the template's controls exist, WM_INITDIALOG fills them, and the focus goes to the first
// control that takes it when OnInitDialog returns TRUE.
static BOOL InitDialogWindow(CDialog* pDlg)
{
    HWND hWnd = pDlg->m_hWnd;
    if (pDlg->SendMessage(WM_INITDIALOG, 0, 0) && IsWindow(hWnd)) {
        HWND hFirst = GetNextDlgTabItem(hWnd, nullptr, FALSE);
        if (hFirst) {
            SetFocus(hFirst);
            if (SendMessage(hFirst, WM_GETDLGCODE) & DLGC_HASSETSEL)
                SendMessage(hFirst, EM_SETSEL, 0, (LPARAM)-1);
        }
    }
    return IsWindow(hWnd);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = m_nIDHelp = nIDTemplate;
    m_pParentWnd = pParentWnd;
    CWnd* pParent = pParentWnd ? pParentWnd : AfxGetMainWnd();
    if (!CreateFromTemplate(pParent ? pParent->m_hWnd : nullptr))
        return FALSE;
    if (!InitDialogWindow(this))
        return FALSE;
    const ResDialogTemplate* tmpl = GetDialogTemplate();
    if (tmpl && (tmpl->style & WS_VISIBLE))
        ShowWindow(SW_SHOW);
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    CWnd* pParent = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : AfxGetMainWnd();
    HWND hParent = pParent ? pParent->m_hWnd : nullptr;
    // The owner is disabled while the dialog runs, and comes back whatever way the dialog ends.
    bool disabledParent = hParent && ::IsWindowEnabled(hParent);
    if (disabledParent)
        ::EnableWindow(hParent, FALSE);
    struct Restore
    {
        CDialog* pDlg;
        HWND hParent;
        bool enable;
        ~Restore()
        {
            pDlg->m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
            if (enable && IsWindow(hParent))
                ::EnableWindow(hParent, TRUE);
            if (pDlg->m_hWnd) {
                pDlg->ShowWindow(SW_HIDE);
                if (IsWindow(hParent))
                    ::SetActiveWindow(hParent);
                pDlg->DestroyWindow();
            }
        }
    } restore{this, hParent, disabledParent};

    m_nModalResult = -1;
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    if (!CreateFromTemplate(hParent))
        return -1;
    if (!InitDialogWindow(this))
        return m_nModalResult;
    if (!ContinueModal())
        return m_nModalResult;
    ShowWindow(SW_SHOW);
    AfxRunModalLoop(this);
    return m_nModalResult;
}

void CDialog::NextDlgCtrl() const
{
    HWND hNext = ::GetNextDlgTabItem(m_hWnd, ::GetFocus(), FALSE);
    if (hNext)
        ::SetFocus(hNext);
}

void CDialog::PrevDlgCtrl() const
{
    HWND hPrev = ::GetNextDlgTabItem(m_hWnd, ::GetFocus(), TRUE);
    if (hPrev)
        ::SetFocus(hPrev);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (!pWndCtrl)
        return;
    pWndCtrl->SetFocus();
    if (pWndCtrl->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL)
        pWndCtrl->SendMessage(EM_SETSEL, 0, (LPARAM)-1);
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    AfxMapDialogRect(lpRect, m_sizeBaseUnits);
}
