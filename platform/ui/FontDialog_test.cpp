// The font dialog answered by scripts, as the display-font choices are in the system's tests.

#include "platform/ui/FontDialog.h"

#include "platform/ui/ComboBox.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

LOGFONT BoldArial(LONG height)
{
    LOGFONT lf = {};
    lf.lfHeight = height;
    lf.lfWeight = FW_BOLD;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

CString Text(CDialog& dlg, int nID)
{
    CString text;
    dlg.GetDlgItemText(nID, text);
    return text;
}

} // namespace

// The dialog shows the caller's description and colour; OK with nothing changed gives them back
// exactly, also a height that is no whole point size and a colour of the caller's own.
TEST(FontDialog, ShowsTheCallersFontAndGivesItBackUnchanged)
{
    LOGFONT lf = BoldArial(-15);
    lf.lfUnderline = 1;
    const LOGFONT before = lf;
    DialogScript dialogs;
    dialogs.Add<CFontDialog>([](CFontDialog& dlg) {
        EXPECT_EQ(Text(dlg, cmb1), "Arial");
        EXPECT_EQ(Text(dlg, cmb2), "Bold");
        EXPECT_EQ(Text(dlg, cmb3), "11.5");
        EXPECT_EQ(Text(dlg, cmb4), "Custom");
        EXPECT_EQ(dlg.IsDlgButtonChecked(chx1), (UINT)BST_UNCHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(chx2), (UINT)BST_CHECKED);
        UserClick(IDOK);
    });
    CFontDialog dlg(&lf, CF_SCREENFONTS | CF_EFFECTS);
    dlg.m_cf.rgbColors = RGB(1, 2, 3);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(std::memcmp(&lf, &before, sizeof lf), 0);
    EXPECT_EQ(dlg.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(dlg.GetSize(), 115);

    // Without effects there are no effect controls.
    dialogs.Add<CFontDialog>([](CFontDialog& dlg) {
        EXPECT_EQ(dlg.GetDlgItem(cmb4), nullptr);
        EXPECT_EQ(dlg.GetDlgItem(chx1), nullptr);
        UserClick(IDOK);
    });
    CFontDialog plain(&lf, CF_SCREENFONTS);
    EXPECT_EQ(plain.DoModal(), IDOK);
}

// A choice goes into the caller's description and colour, and the sample shows it.
TEST(FontDialog, OkWritesTheChoiceIntoTheCallersDescription)
{
    LOGFONT lf = BoldArial(-16);
    DialogScript dialogs;
    dialogs.Add<CFontDialog>([](CFontDialog& dlg) {
        UserType(cmb1, "Courier New");
        UserSelect(cmb2, 1); // Italic
        UserType(cmb3, "14");
        UserClick(chx1);
        UserSelect(cmb4, 9); // Red
        LOGFONT sample = {};
        CFont::FromHandle((HFONT)dlg.GetDlgItem(stc5)->SendMessage(WM_GETFONT))->GetLogFont(&sample);
        EXPECT_STREQ(sample.lfFaceName, "Courier New");
        EXPECT_EQ(sample.lfHeight, -19);
        UserClick(IDOK);
    });
    CFontDialog dlg(&lf);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(lf.lfFaceName, "Courier New");
    EXPECT_EQ(lf.lfHeight, -19);
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfStrikeOut, 1);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(dlg.GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(dlg.GetSize(), 140);
    EXPECT_TRUE(dlg.IsItalic());
    EXPECT_FALSE(dlg.IsBold());
}

// Cancel leaves the description alone; a face or size no font can have is refused with a message
// and the dialog stays open.
TEST(FontDialog, CancelKeepsTheFontAndBadChoicesAreRefused)
{
    LOGFONT lf = BoldArial(-16);
    const LOGFONT before = lf;
    {
        DialogScript dialogs;
        dialogs.Add<CFontDialog>([](CFontDialog&) {
            UserType(cmb1, "Courier New");
            UserType(cmb3, "20");
            UserClick(IDCANCEL);
        });
        CFontDialog cancelled(&lf);
        EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
        EXPECT_EQ(std::memcmp(&lf, &before, sizeof lf), 0);
    }
    struct Case
    {
        const char* face;
        const char* size;
        const char* message;
    };
    const Case cases[] = {
        {"", "12", "There is no font with that name.\nChoose a font from the list of fonts."},
        {"Arial", "0", "Size must be between 1 and 1638 points."},
        {"Arial", "1639", "Size must be between 1 and 1638 points."},
        {"Arial", "12pt", "Size must be between 1 and 1638 points."},
        {"Arial", "", "Size must be between 1 and 1638 points."},
    };
    for (const Case& c : cases) {
        DialogScript dialogs;
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        dialogs.Add<CFontDialog>([&c](CFontDialog& dlg) {
            UserType(cmb1, c.face);
            UserType(cmb3, c.size);
            UserClick(IDOK);
            EXPECT_TRUE(dlg.IsWindowVisible()) << c.face << "/" << c.size;
            UserClick(IDCANCEL);
        });
        CFontDialog dlg(&lf);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(boxes.LastText(), c.message);
        EXPECT_EQ(std::memcmp(&lf, &before, sizeof lf), 0) << c.face << "/" << c.size;
    }
}
