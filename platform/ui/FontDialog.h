#pragma once
// CFontDialog: the dialog in which the user chooses a font: its face (cmb1), style (cmb2), size
// in points (cmb3) and, with CF_EFFECTS, strikeout (chx1), underline (chx2) and colour (cmb4), with
// a sample (stc5) in the chosen font. Headless it is a dialog of the window layer like every other,
// laid out by the class itself: a modal script answers it as a user would (UserSelect(cmb1, 2),
// UserType(cmb3, "14"), UserClick(IDOK)); with no script it ends with IDCANCEL. On screen the front
// end shows it as it shows every dialog.
//
// The faces offered are those the text measures know. A typed face that is not in the list is
// taken as typed. Sizes are points, whole or with one decimal, from 1 to 1638.
//
// The description goes in and out through m_cf.lpLogFont: the caller's LOGFONT when one was given
// to the constructor (OK writes the choice into it; Cancel leaves it alone), else m_lf. The colour
// goes in and out through m_cf.rgbColors.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Resources.h"

// The flags of CHOOSEFONT that the layer honours; the others are accepted and mean nothing here.
#define CF_SCREENFONTS 0x00000001u
#define CF_PRINTERFONTS 0x00000002u
#define CF_BOTH (CF_SCREENFONTS | CF_PRINTERFONTS)
#define CF_INITTOLOGFONTSTRUCT 0x00000040u
#define CF_EFFECTS 0x00000100u
#define CF_FORCEFONTEXIST 0x00010000u

// The settings of a font dialog, under Windows' names.
struct CHOOSEFONT
{
    DWORD lStructSize = sizeof(CHOOSEFONT);
    HWND hwndOwner = nullptr;
    HDC hDC = nullptr;
    LPLOGFONT lpLogFont = nullptr;
    int iPointSize = 0; // out: the chosen size in tenths of a point
    DWORD Flags = 0;
    COLORREF rgbColors = 0;
};

class CFontDialog : public CDialog
{
    DECLARE_DYNAMIC(CFontDialog)

public:
    explicit CFontDialog(LPLOGFONT lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;

    // The choice after OK.
    void GetCurrentFont(LPLOGFONT lplf) const;
    CString GetFaceName() const;
    int GetSize() const { return m_cf.iPointSize; } // tenths of a point
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const;
    BOOL IsBold() const { return GetWeight() >= FW_BOLD; }
    BOOL IsItalic() const;
    BOOL IsUnderline() const;
    BOOL IsStrikeOut() const;

    CHOOSEFONT m_cf;
    LOGFONT m_lf = {};

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    const ResDialogTemplate* GetDialogTemplate() const override;
    // Shows the sample in the font the controls describe.
    void OnChoiceChanged();

private:
    // The description the controls hold; FALSE when the face or size is not one a font can have
    // (with bReport, after a message saying so).
    BOOL ReadChoice(LOGFONT& lf, int& tenths, COLORREF& color, BOOL bReport);

    ResDialogTemplate m_template;
    CFont m_sampleFont;
    // The size and style the dialog showed at first: left as they were, they keep the caller's
    // height and weight exactly.
    CString m_strInitialSize;
    int m_nInitialStyle = 0;

    DECLARE_MESSAGE_MAP()
};
