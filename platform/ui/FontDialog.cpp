#include "platform/ui/FontDialog.h"

#include "platform/gdi/TextMetrics.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowStyles.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

BEGIN_MESSAGE_MAP(CFontDialog, CDialog)
    ON_CBN_SELCHANGE(cmb1, OnChoiceChanged)
    ON_CBN_EDITCHANGE(cmb1, OnChoiceChanged)
    ON_CBN_SELCHANGE(cmb2, OnChoiceChanged)
    ON_CBN_SELCHANGE(cmb3, OnChoiceChanged)
    ON_CBN_EDITCHANGE(cmb3, OnChoiceChanged)
    ON_BN_CLICKED(chx1, OnChoiceChanged)
    ON_BN_CLICKED(chx2, OnChoiceChanged)
END_MESSAGE_MAP()

namespace {

const char* const kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};
const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct NamedColor
{
    const char* name;
    COLORREF color;
};
const NamedColor kColors[] = {
    {"Black", RGB(0, 0, 0)},        {"Maroon", RGB(128, 0, 0)},   {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},    {"Navy", RGB(0, 0, 128)},     {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},     {"Gray", RGB(128, 128, 128)}, {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},        {"Lime", RGB(0, 255, 0)},     {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},       {"Fuchsia", RGB(255, 0, 255)}, {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},
};

// Tenths of a point as the size box shows them: "12", or "10.5".
CString SizeText(int tenths)
{
    CString text;
    if (tenths % 10 == 0)
        text.Format("%d", tenths / 10);
    else
        text.Format("%d.%d", tenths / 10, tenths % 10);
    return text;
}

// A size as typed: whole points or one decimal, 1 to 1638 points; 0 for anything else.
int ParseSize(CString text)
{
    text.Trim();
    int tenths = 0;
    int i = 0;
    const int length = text.GetLength();
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        tenths = tenths * 10 + (text[i] - '0');
        if (tenths > 1638)
            return 0;
    }
    if (i == 0)
        return 0;
    tenths *= 10;
    if (i < length && text[i] == '.') {
        ++i;
        if (i < length && text[i] >= '0' && text[i] <= '9')
            tenths += text[i++] - '0';
    }
    if (i != length || tenths < 10 || tenths > 16380)
        return 0;
    return tenths;
}

// The size of a font description in tenths of a point at 96 pixels an inch, rounded to half
// points; 0 when the description leaves the height to the font.
int TenthsOfHeight(const LOGFONT& lf)
{
    LONG pixels = lf.lfHeight;
    if (pixels > 0) {
        // A cell height: the character height is what is left without the internal leading.
        const FontMetrics& metrics = AfxGetFontMetrics(lf.lfFaceName, pixels);
        pixels = metrics.height - metrics.internalLeading;
    } else {
        pixels = -pixels;
    }
    const long halfPoints = ((long)pixels * 144 + 48) / 96;
    return (int)(halfPoints * 5);
}

int StyleOf(const LOGFONT& lf)
{
    return (lf.lfWeight >= 600 ? 2 : 0) + (lf.lfItalic ? 1 : 0);
}

} // namespace

CFontDialog::CFontDialog(LPLOGFONT lplfInitial, DWORD dwFlags, CDC*, CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    m_cf.Flags = dwFlags;
    if (lplfInitial) {
        // The caller's description is the one the dialog reads and, on OK, writes.
        m_lf = *lplfInitial;
        m_cf.lpLogFont = lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    } else {
        m_cf.lpLogFont = &m_lf;
    }
}

void CFontDialog::GetCurrentFont(LPLOGFONT lplf) const
{
    if (lplf)
        *lplf = *m_cf.lpLogFont;
}

CString CFontDialog::GetFaceName() const
{
    return CString(m_cf.lpLogFont->lfFaceName);
}

int CFontDialog::GetWeight() const
{
    return m_cf.lpLogFont->lfWeight;
}

BOOL CFontDialog::IsItalic() const
{
    return m_cf.lpLogFont->lfItalic != 0;
}

BOOL CFontDialog::IsUnderline() const
{
    return m_cf.lpLogFont->lfUnderline != 0;
}

BOOL CFontDialog::IsStrikeOut() const
{
    return m_cf.lpLogFont->lfStrikeOut != 0;
}

const ResDialogTemplate* CFontDialog::GetDialogTemplate() const
{
    return &m_template;
}

INT_PTR CFontDialog::DoModal()
{
    // The layout, in dialog units, made afresh so that the flags of the moment show.
    m_template = ResDialogTemplate();
    m_template.cx = 276;
    m_template.cy = 120;
    m_template.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    m_template.caption = "Font";
    auto& controls = m_template.controls;
    const auto Control = AfxCommonDialogControl;
    const DWORD list = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
    controls.push_back(Control("STATIC", "&Font:", stc1, 7, 7, 98, 9, SS_LEFT));
    controls.push_back(Control("COMBOBOX", "", cmb1, 7, 17, 98, 76, list | CBS_SORT));
    controls.push_back(Control("STATIC", "Font st&yle:", stc2, 111, 7, 74, 9, SS_LEFT));
    controls.push_back(Control("COMBOBOX", "", cmb2, 111, 17, 74, 76, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP));
    controls.push_back(Control("STATIC", "&Size:", stc3, 191, 7, 36, 9, SS_LEFT));
    controls.push_back(Control("COMBOBOX", "", cmb3, 191, 17, 36, 76, list));
    controls.push_back(Control("BUTTON", "OK", IDOK, 233, 17, 36, 14, BS_DEFPUSHBUTTON | WS_TABSTOP));
    controls.push_back(Control("BUTTON", "Cancel", IDCANCEL, 233, 34, 36, 14, BS_PUSHBUTTON | WS_TABSTOP));
    if (m_cf.Flags & CF_EFFECTS) {
        controls.push_back(Control("BUTTON", "Effects", grp1, 7, 40, 98, 72, BS_GROUPBOX));
        controls.push_back(Control("BUTTON", "Stri&keout", chx1, 13, 52, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP));
        controls.push_back(Control("BUTTON", "&Underline", chx2, 13, 66, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP));
        controls.push_back(Control("STATIC", "&Color:", stc4, 13, 82, 80, 9, SS_LEFT));
        controls.push_back(Control("COMBOBOX", "", cmb4, 13, 92, 86, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP));
    }
    controls.push_back(Control("BUTTON", "Sample", grp2, 111, 40, 158, 72, BS_GROUPBOX));
    controls.push_back(Control("STATIC", "AaBbYyZz", stc5, 117, 52, 146, 54, SS_CENTER | SS_CENTERIMAGE));
    return CDialog::DoModal();
}

BOOL CFontDialog::OnInitDialog()
{
    const LOGFONT& lf = m_lf;
    CComboBox* pFaces = static_cast<CComboBox*>(GetDlgItem(cmb1));
    for (LPCTSTR face : AfxGetFontFaceNames())
        pFaces->AddString(face);
    if (lf.lfFaceName[0]) {
        int found = pFaces->FindStringExact(-1, lf.lfFaceName);
        if (found >= 0)
            pFaces->SetCurSel(found);
        else
            SetDlgItemText(cmb1, lf.lfFaceName);
    }

    CComboBox* pStyles = static_cast<CComboBox*>(GetDlgItem(cmb2));
    for (const char* style : kStyles)
        pStyles->AddString(style);
    m_nInitialStyle = StyleOf(lf);
    pStyles->SetCurSel(m_nInitialStyle);

    CComboBox* pSizes = static_cast<CComboBox*>(GetDlgItem(cmb3));
    for (int size : kSizes)
        pSizes->AddString(SizeText(size * 10));
    const int tenths = TenthsOfHeight(lf);
    m_strInitialSize = tenths > 0 ? SizeText(tenths) : CString();
    int found = m_strInitialSize.IsEmpty() ? -1 : pSizes->FindStringExact(-1, m_strInitialSize);
    if (found >= 0)
        pSizes->SetCurSel(found);
    else
        SetDlgItemText(cmb3, m_strInitialSize);

    if (m_cf.Flags & CF_EFFECTS) {
        CheckDlgButton(chx1, lf.lfStrikeOut ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(chx2, lf.lfUnderline ? BST_CHECKED : BST_UNCHECKED);
        CComboBox* pColors = static_cast<CComboBox*>(GetDlgItem(cmb4));
        int selected = -1;
        for (const NamedColor& named : kColors) {
            int index = pColors->AddString(named.name);
            pColors->SetItemData(index, named.color);
            if (named.color == m_cf.rgbColors)
                selected = index;
        }
        if (selected < 0) {
            // A colour of the caller's own stays on offer, so that OK keeps it.
            selected = pColors->AddString("Custom");
            pColors->SetItemData(selected, m_cf.rgbColors);
        }
        pColors->SetCurSel(selected);
    }
    OnChoiceChanged();
    return TRUE;
}

BOOL CFontDialog::ReadChoice(LOGFONT& lf, int& tenths, COLORREF& color, BOOL bReport)
{
    lf = m_lf;
    CString face;
    GetDlgItemText(cmb1, face);
    face.Trim();
    if (face.IsEmpty() || face.GetLength() >= LF_FACESIZE) {
        if (bReport)
            AfxMessageBox("There is no font with that name.\nChoose a font from the list of fonts.", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
    std::memcpy(lf.lfFaceName, face.GetString(), (size_t)face.GetLength());

    CString size;
    GetDlgItemText(cmb3, size);
    size.Trim();
    if (size != m_strInitialSize || m_strInitialSize.IsEmpty()) {
        tenths = ParseSize(size);
        if (tenths == 0) {
            if (bReport)
                AfxMessageBox("Size must be between 1 and 1638 points.", MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        lf.lfHeight = -(LONG)(((long)tenths * 96 + 360) / 720);
    } else {
        tenths = TenthsOfHeight(m_lf);
    }

    const int style = static_cast<CComboBox*>(GetDlgItem(cmb2))->GetCurSel();
    if (style >= 0 && style != m_nInitialStyle) {
        lf.lfWeight = style >= 2 ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = (style & 1) ? 1 : 0;
    }

    color = m_cf.rgbColors;
    if (m_cf.Flags & CF_EFFECTS) {
        lf.lfStrikeOut = IsDlgButtonChecked(chx1) ? 1 : 0;
        lf.lfUnderline = IsDlgButtonChecked(chx2) ? 1 : 0;
        CComboBox* pColors = static_cast<CComboBox*>(GetDlgItem(cmb4));
        const int index = pColors->GetCurSel();
        if (index >= 0)
            color = (COLORREF)pColors->GetItemData(index);
    }
    return TRUE;
}

void CFontDialog::OnChoiceChanged()
{
    LOGFONT lf;
    int tenths = 0;
    COLORREF color = 0;
    if (!ReadChoice(lf, tenths, color, FALSE))
        return;
    // The sample takes the new font before the old one goes, so it never holds a deleted one.
    CFont font;
    CWnd* pSample = GetDlgItem(stc5);
    if (!pSample || !font.CreateFontIndirect(&lf))
        return;
    pSample->SetFont(&font);
    m_sampleFont.Attach(font.Detach());
}

void CFontDialog::OnOK()
{
    LOGFONT lf;
    int tenths = 0;
    COLORREF color = 0;
    if (!ReadChoice(lf, tenths, color, TRUE))
        return;
    m_lf = lf;
    *m_cf.lpLogFont = lf;
    m_cf.iPointSize = tenths;
    m_cf.rgbColors = color;
    EndDialog(IDOK);
}
