// The dialog-template table and the language commands.

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UserActions.h"
#include "resource.h"

#include <gtest/gtest.h>

namespace {

// Read before any test runs: the table is constant-initialised, so this sees its first value.
const int g_entry31AtStart = DialogIdTable[31];

// A dialog that takes its template from its entry, as the name input dialog does (entry 14).
class CReadsEntryDlg : public CDialog
{
public:
    CReadsEntryDlg() : CDialog((UINT)DialogIdTable[14]) { ResetDialogIdTable(); }
};

// A dialog with a fixed template that still resets the table, as the HTML book dialog (entry 21).
class CConstantEntryDlg : public CDialog
{
public:
    CConstantEntryDlg() : CDialog(163u) { ResetDialogIdTable(); }
};

class LanguageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetDialogIdTable();
        m_nativeLanguage = NativeLanguageMode;
        m_nativeNames = NativeNameDisplay;
        theApp.m_bObjectFormRefresh = theApp.m_bDesignerRefresh = theApp.m_bWorkflowRefresh = 0;
    }
    void TearDown() override
    {
        NativeLanguageMode = m_nativeLanguage;
        NativeNameDisplay = m_nativeNames;
        ResetDialogIdTable();
    }
    int m_nativeLanguage = 0;
    int m_nativeNames = 0;
};

} // namespace

TEST_F(LanguageTest, EntryThirtyOneStartsNativeAndTheResetWritesTheDefaults)
{
    EXPECT_EQ(g_entry31AtStart, 10123);
    for (int& entry : DialogIdTable)
        entry = 1;
    ResetDialogIdTable();
    const std::pair<int, int> samples[] = {{0, 117}, {3, 184}, {14, 125}, {20, 141}, {31, 123}, {51, 2097}, {59, 171}, {60, 3121}};
    for (const auto& s : samples)
        EXPECT_EQ(DialogIdTable[s.first], s.second) << "entry " << s.first;
}

TEST_F(LanguageTest, AWrittenEntryHoldsForExactlyOneConstruction)
{
    DialogIdTable[14] = 10125;
    CReadsEntryDlg first;
    CReadsEntryDlg second;
    EXPECT_EQ(first.GetTemplateID(), 10125u);
    EXPECT_EQ(second.GetTemplateID(), 125u);
    EXPECT_EQ(DialogIdTable[14], 125);
}

TEST_F(LanguageTest, AClassWithAConstantTemplateIgnoresItsEntry)
{
    DialogIdTable[21] = 10163;
    CConstantEntryDlg dlg;
    EXPECT_EQ(dlg.GetTemplateID(), 163u);
    EXPECT_EQ(DialogIdTable[21], 163);
}

TEST_F(LanguageTest, ShowNativeLanguageFlipsTheFlagButItsMenuItemStaysDisabled)
{
    NativeLanguageMode = 1;
    EXPECT_FALSE(AfxQueryCommandState(&theApp, ID_VIEW_NATIVE_LANGUAGE).bEnabled);
    EXPECT_FALSE(UserCommand(ID_VIEW_NATIVE_LANGUAGE));
    EXPECT_EQ(NativeLanguageMode, 1);

    theApp.OnShowNativeLanguage();
    EXPECT_EQ(NativeLanguageMode, 0);
    EXPECT_EQ(theApp.m_bObjectFormRefresh + theApp.m_bDesignerRefresh + theApp.m_bWorkflowRefresh, 3);
    theApp.OnShowNativeLanguage();
    EXPECT_EQ(NativeLanguageMode, 1);
}

TEST_F(LanguageTest, ToggleNativeNamesFlipsTheDisplayAndShowsItsCheck)
{
    NativeNameDisplay = 1;
    EXPECT_EQ(AfxQueryCommandState(&theApp, ID_TOGGLE_NATIVE_NAMES).nCheck, 1);
    EXPECT_TRUE(UserCommand(ID_TOGGLE_NATIVE_NAMES));
    EXPECT_EQ(NativeNameDisplay, 0);
    EXPECT_EQ(theApp.m_bObjectFormRefresh + theApp.m_bDesignerRefresh + theApp.m_bWorkflowRefresh, 3);
    EXPECT_EQ(AfxQueryCommandState(&theApp, ID_TOGGLE_NATIVE_NAMES).nCheck, 0);
    EXPECT_EQ(NativeLanguageMode, m_nativeLanguage);
}
