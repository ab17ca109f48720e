#include "model/ModelService.h"

#include "testing/SystemModelRows.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

namespace {

// Form 100 opens form 300 with its item 200. Form 300 shows Total (21) and a label; form 100
// shows Name (31) and buttons.
class TransferLines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddObjectRow(21, "Total", "Number");
        AddObjectRow(22, "Total caption", "Label");
        AddObjectRow(31, "Name", "Text");
        AddFormItemRow(300, 22, "Label");
        AddFormItemRow(300, 21, "Edit");
        AddFormItemRow(100, 31, "Edit");
        AddReturnVariablesRow(100, "Total;Count");
        AddReturnVariablesRow(300, "Name;Phone");
    }

    ModelFixture m_model;
};

} // namespace

TEST_F(TransferLines, LinesOfEachModeAndItemKind)
{
    AddFormItemRow(100, 200, "Button Open");
    AddFormItemRow(100, 201, "Button Login");
    AddFormItemRow(100, 202, "Directory Tree");
    struct Case { long other; int mode; long item; const char* keep; const char* sendBefore; const char* lines;
                  const char* receiveAfter; const char* sendAfter; };
    const Case cases[] = {
        // Receive: every own return variable with an arrow, then a line of one blank.
        {300, 0, 200, nullptr, "kept", "Total    <-- Total:21;Count    <-- ; ", "Total:21;;", "kept"},
        // Nothing matched: ten blanks stand for each missing entry.
        {-1, 0, 200, nullptr, "kept",
         "Total    <--           ;Count    <--           ;           ", "", "kept"},
        // Send: the matched own items against the other form's return variables.
        {300, 1, 200, nullptr, "old", "Name:31    -->  Name;    --> Phone", "old", "Name:31;;"},
        {300, 1, 201, "", "", "              -->  User_Name;              --> Password", "old", ""},
        {300, 1, 202, "", "Name:31", "Name:31    -->  Total;              --> Count", "old", "Name:31"},
    };
    for (const Case& c : cases) {
        CString receive = "old", send = c.sendBefore;
        EXPECT_EQ(theModelService.BuildTransferLines(c.other, 100, c.mode, c.item, receive, send, c.keep), c.lines)
            << c.item << " mode " << c.mode;
        EXPECT_EQ(receive, c.receiveAfter) << c.item << " mode " << c.mode;
        EXPECT_EQ(send, c.sendAfter) << c.item << " mode " << c.mode;
    }
}

TEST_F(TransferLines, NamesMatchTheMostAlikeDataItem)
{
    AddObjectRow(23, "Total", "Number"); // a second item of the same name
    AddObjectRow(24, "Ok", "Button OK");
    AddFormItemRow(300, 24, "Button OK");
    AddObjectRow(40, "Customer", "Folder");
    AddMemberRow(40, 31);
    AddMemberRow(40, 22);
    AddObjectRow(41, "abx", "Text");
    AddMemberRow(50, 41);
    struct Case { int kind; long id; const char* names; const char* matched; };
    const Case cases[] = {
        {0, 300, "Total:9;  Count; ;Ok", "Total:21;;;;"},    // buttons and labels are no data items
        {1, 40, "Name;Total caption;Zip", "Name:31;Total caption:22;;"},
        // A score of 2 is enough for a name shorter than 4 characters.
        {1, 50, "abc;abcd", "abx:41;;"},
        {0, -1, "Total", ""},
    };
    for (const Case& c : cases) {
        CString matched = "old";
        theModelService.MatchNamesToItems(c.kind, c.id, matched, c.names);
        EXPECT_EQ(matched, c.matched) << c.names;
    }
    // Of two items with the name, the later exact one is taken.
    AddFormItemRow(300, 23, "Edit");
    CString matched;
    theModelService.MatchNamesToItems(0, 300, matched, "Total");
    EXPECT_EQ(matched, "Total:23;");
}
