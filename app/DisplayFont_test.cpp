// The display-font dialog of the application: View > Directory Font and the other display fonts.

#include "app/MainFrameTestSupport_test.h"

#include "platform/ui/FontDialog.h"
#include "platform/ui/UserActions.h"
#include "testing/DialogScript.h"

#include <gtest/gtest.h>

#include <cstring>

using DisplayFontTest = MainFrameTest;

// OK replaces the font object and colour of the one display font; a later Cancel, even after
// choices in the dialog, leaves font and colour as they are.
TEST_F(DisplayFontTest, DirectoryFontChangesTheTreesFontOnOkOnly)
{
    CFont* pTreeFont = theApp.m_pDisplayFont[0];
    CFont* pWorkflowFont = theApp.m_pDisplayFont[1];
    const LONG workflowHeight = theApp.m_lfDisplayFont[1].lfHeight;
    DialogScript dialogs;
    dialogs.Add<CFontDialog>([](CFontDialog&) {
        UserType(cmb3, "14");
        UserSelect(cmb4, 9); // Red
        UserClick(IDOK);
    });
    ASSERT_TRUE(UserCommand(ID_DIRECTORY_FONT));
    EXPECT_EQ(theApp.m_lfDisplayFont[0].lfHeight, -19);
    EXPECT_EQ(theApp.m_crDisplayFont[0], RGB(255, 0, 0));
    ASSERT_NE(theApp.m_pDisplayFont[0], nullptr);
    EXPECT_NE(theApp.m_pDisplayFont[0], pTreeFont);
    LOGFONT made = {};
    theApp.m_pDisplayFont[0]->GetLogFont(&made);
    EXPECT_EQ(std::memcmp(&made, &theApp.m_lfDisplayFont[0], sizeof made), 0);
    EXPECT_EQ(theApp.m_pDisplayFont[1], pWorkflowFont);
    EXPECT_EQ(theApp.m_lfDisplayFont[1].lfHeight, workflowHeight);

    CFont* pChosen = theApp.m_pDisplayFont[0];
    const LOGFONT chosen = theApp.m_lfDisplayFont[0];
    dialogs.Add<CFontDialog>([](CFontDialog&) {
        UserType(cmb1, "Courier New");
        UserSelect(cmb4, 0);
        UserClick(IDCANCEL);
    });
    ASSERT_TRUE(UserCommand(ID_DIRECTORY_FONT));
    EXPECT_EQ(theApp.m_pDisplayFont[0], pChosen);
    EXPECT_EQ(std::memcmp(&chosen, &theApp.m_lfDisplayFont[0], sizeof chosen), 0);
    EXPECT_EQ(theApp.m_crDisplayFont[0], RGB(255, 0, 0));
}

// Each index has its own font; an index past the four display fonts opens nothing.
TEST_F(DisplayFontTest, ChooseDisplayFontWorksOnItsOwnIndexOnly)
{
    CFont* pTreeFont = theApp.m_pDisplayFont[0];
    DialogScript dialogs;
    dialogs.Add<CFontDialog>([](CFontDialog&) {
        UserType(cmb1, "Times New Roman");
        UserClick(IDOK);
    });
    theApp.ChooseDisplayFont(2);
    EXPECT_STREQ(theApp.m_lfDisplayFont[2].lfFaceName, "Times New Roman");
    EXPECT_STREQ(theApp.m_lfDisplayFont[0].lfFaceName, "Arial");
    EXPECT_EQ(theApp.m_pDisplayFont[0], pTreeFont);
    // No script is waiting: a dialog opened here would fail the test.
    theApp.ChooseDisplayFont(4);
    theApp.ChooseDisplayFont(-1);
}
