// The kinds of captured submit buttons, from their captions and names.

#include "browser/CaptureFixture_test.h"
#include "platform/core/Path.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

CString ReadLogFile(const CString& path)
{
    std::ifstream file(std::string(NormalizePath(path)), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str().c_str();
}

}  // namespace

TEST_F(CaptureFixture, ButtonKindsComeFromCaptionWordsThenNameWords)
{
    CWebCaptureSink& sink = Show("<p></p>");
    sink.m_scan.formSlots.resize(1);
    struct Case
    {
        const char* caption;
        const char* name;
        BOOL bound;  // a bound input box was met before
        long table;  // the page's table
        const char* kind;
        int steps;
        int wordTransfer;
    } cases[] = {
        {"Login Message", "b", FALSE, -1, "Button Login Message", 5, 0},
        {"LOGIN", "b", FALSE, -1, "Button Login", 5, 0},
        {"Create", "b", FALSE, -1, "Button Create", 5, 0},
        {"create", "b", FALSE, customer, "Button Save", 5, 0},
        {"Add", "b", FALSE, orders, "Button Save", 5, 0},
        {"Save Existed", "b", FALSE, -1, "Button Save Existed", 5, 0},
        {"Loading...", "b", FALSE, -1, "Button Load", 5, 0},
        {"loaded", "b", FALSE, -1, "Button Load", 5, 0},
        {"Search All", "b", FALSE, -1, "Button Select All", 5, 0},
        {"Search", "b", FALSE, -1, "Button Select", 5, 0},
        {"Selecting", "b", FALSE, -1, "Button Select", 5, 0},
        {"Select Deleted", "b", FALSE, -1, "Button Select Deleting", 5, 0},
        {"Delete Record", "b", FALSE, -1, "Button Delete Record", 5, 0},
        {"Check Out", "b", FALSE, -1, "Button Checkout", 5, 0},
        {"CLEAN DATABASE", "b", FALSE, -1, "Button Clean Database", 5, 0},
        {"Go_search", "b", FALSE, -1, "Button Select", 5, 0},
        {"to_x_load", "b", FALSE, -1, "Button Load", 5, 0},
        {"To Next Page", "b", FALSE, -1, "Button Transfer", 1, 1},
        {"Please Send Message", "b", FALSE, -1, "Button Make Message", 5, 0},
        {"Open Message", "b", FALSE, -1, "Button Open Message", 1, 0},
        {"Read Message", "b", FALSE, -1, "Button Make Message", 5, 0},
        {"Remove", "b", FALSE, -1, "Button Delete Record", 5, 0},
        {"Replace Item", "b", FALSE, -1, "Button Delete Record", 5, 0},
        {"clean table record", "b", FALSE, -1, "Button Clean Database", 5, 0},
        {" Save", "b", FALSE, customer, "Button Save", 5, 0},
        {" Save", "b", FALSE, -1, "Button Create", 5, 0},
        {"Edit", "b", FALSE, -1, "Button Create", 5, 0},
        {"Show All", "b", FALSE, -1, "Button Select All", 5, 0},
        {"Retrieve", "b", FALSE, -1, "Button Load", 5, 0},
        {"Reset", "b", FALSE, -1, "Button Reset", 1, 0},
        {"Reset Form", "b", FALSE, -1, "Button Reset", 5, 0},
        {"OK", "Ok1", FALSE, -1, "Button Transfer", 1, 0},
        {"OK", "Ok1", TRUE, -1, "Button Create", 5, 0},
        {"OK", "Ok1", TRUE, customer, "Button Save", 5, 0},
        {"Sign in to see more", "b", FALSE, -1, "Button Transfer", 1, 0},
        {"OK", "Login1", FALSE, -1, "Button Login", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        sink.m_bBoundInputSeen = c.bound;
        CaptureSourceTableId = c.table;
        sink.m_scan.bWordTransfer = 0;
        sink.ChooseButtonKind(c.caption, c.name, 0);
        EXPECT_EQ(sink.m_scan.strButtonSequence[0], c.kind);
        EXPECT_EQ(sink.m_scan.nButtonSteps, c.steps);
        EXPECT_EQ(sink.m_bSingleStepButton, c.steps == 1);
        EXPECT_EQ(sink.m_scan.bWordTransfer, c.wordTransfer);
    }
    EXPECT_FALSE(sink.m_bKindAdjusted);
}

TEST_F(CaptureFixture, ATransferOfAKeyFormBecomesALoadWithOneNote)
{
    CWebCaptureSink& sink = Show("<p></p>");
    sink.m_scan.formSlots.resize(2);
    sink.m_scan.formSlots[0].bFormKeyBox = 1;
    sink.m_scan.formSlots[0].strFormId = "77";
    const CString log = m_model.ModelPath() + "_Log";
    const CString before = ReadLogFile(log);
    // The form without a key box keeps its transfer.
    sink.ChooseButtonKind("To Next", "b", 1);
    EXPECT_EQ(sink.m_scan.strButtonSequence[0], "Button Transfer");
    sink.ChooseButtonKind("To Next", "b", 0);
    EXPECT_EQ(sink.m_scan.strButtonSequence[0], "Button Load");
    EXPECT_EQ(sink.m_scan.nButtonSteps, 5);
    EXPECT_FALSE(sink.m_bSingleStepButton);
    EXPECT_TRUE(sink.m_bKindAdjusted);
    const CString added = ReadLogFile(log).Mid(before.GetLength());
    const CString note = "It is better to use a 'Button Load' instead of 'Button Transfer' as a first operation in "
                         "the web form (id=77).";
    EXPECT_NE(added.Find("Note. This form has 'Equal_To_Data' or 'KeyWord' text box"), -1);
    EXPECT_NE(added.Find(note), -1);
    EXPECT_EQ(added.Find(note, added.Find(note) + 1), -1);
    // Once a plain input box was met the transfer stays.
    sink.m_bNoPlainInputSeen = FALSE;
    sink.ChooseButtonKind("To Next", "b", 0);
    EXPECT_EQ(sink.m_scan.strButtonSequence[0], "Button Transfer");
}
