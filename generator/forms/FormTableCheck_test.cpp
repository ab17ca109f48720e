// The check of a form's tables: non-table items, the load order of the tables with their
// reference counts and texts, circles reported once, and the ten tables a form holds.

#include "generator/forms/FormWriterTesting.h"

#include "model/ModelService.h"
#include "testing/SavedValue.h"
#include "generator/MatterRecords.h"

#include <gtest/gtest.h>

namespace {

struct RowSpec
{
    long item;
    long equalTo;
    const char* reset;
};

struct OrderCase
{
    const char* what;
    std::vector<RowSpec> rows;
    long result;
    std::vector<long> tables;
    std::vector<long> flags;
    std::vector<const char*> texts;
    bool circle;
};

class FormTableCheckTest : public FormWriterTest
{
protected:
    // Tables 1, 2, 3 and 4 with the members 11-13, 21-22, 31-32 and 41; 12 and 22 are auto keys;
    // 50 belongs to a plain object.
    void AddTables()
    {
        for (long table : {1, 2, 3, 4})
            Object(table, ("T" + IntToTextValue(table)).GetString(), "Database Table");
        Object(5, "Plain", "Object");
        for (long member : {11, 12, 13, 21, 22, 31, 32, 41, 50})
            Object(member, ("M" + IntToTextValue(member)).GetString(), "long", "long");
        for (long member : {11, 12, 13})
            Member(1, member);
        for (long member : {21, 22})
            Member(2, member);
        for (long member : {31, 32})
            Member(3, member);
        Member(4, 41);
        Member(5, 50);
        for (CGenMatterRecord* link : GeneratorFixture::Records(G().m_pMemberList))
            if (MemberLinkMemberIdOf(*link) == 12 || MemberLinkMemberIdOf(*link) == 22)
                SetMemberLinkKeyFlags(*link, 0x40);
    }

    long Check(CCodeGenerator::FormTables& tables)
    {
        return G().CheckFormEqualToResetCycles(90, &tables.nonTableCount, tables.nonTableIds, &tables.tableCount,
                                               tables.tableIds, tables.tableFlags, tables.tableNames);
    }
};

const CString kCircle = "Error ! The form (id = 90 ) has two items, \n"
                        "their 'database Equale-To' and 'reset' values are pointing to each other or circle.1.\n";

TEST_F(FormTableCheckTest, TheWorkedOrdersAndCircles)
{
    const std::vector<OrderCase> cases = {
        {"a table referring to itself", {{11, -1, ""}, {12, 13, ""}}, 1, {1}, {0}, {",,"}, false},
        {"B before A", {{11, 21, ""}, {21, -1, ""}}, 1, {2, 1}, {1, 0}, {",,1,", ","}, false},
        {"slot order B, A", {{21, 11, ""}, {11, -1, ""}}, 1, {1, 2}, {1, 0}, {",,2,", ","}, false},
        {"slot order A, C, B", {{11, -1, ""}, {31, 12, ""}, {32, 21, ""}, {21, -1, ""}}, 1, {1, 2, 3}, {2, 1, 0},
         {",,3,3,", ",,3,", ","}, false},
        {"slot order C, A, B", {{31, 21, ""}, {32, 11, ""}, {11, -1, ""}, {21, -1, ""}}, 1, {1, 2, 3}, {1, 1, 0},
         {",,3,", ",,3,", ","}, false},
        {"A and B pointing at each other", {{11, -1, ""}, {21, -1, ""}, {12, 22, ""}, {22, 11, ""}}, 0, {2}, {0},
         {","}, true},
        {"a reference into a table without a slot", {{11, 41, ""}}, 0, {1}, {0}, {","}, true},
        {"resets with a blank or a semicolon name nothing",
         {{11, -1, ""}, {12, -1, " :22"}, {13, -1, ":22;"}, {21, -1, ""}}, 1, {1, 2}, {0, 0}, {",,", ",,"}, false},
        {"the reset of a table's first item is not followed", {{11, -1, ":22"}, {21, -1, ""}}, 1, {1, 2}, {0, 0},
         {",,", ",,"}, false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        const int logged = CountOf(m_model.LogText(), "circle.1.");
        AddTables();
        for (const RowSpec& row : c.rows)
            Row(90, row.item, "EditBox", row.equalTo, row.reset);
        CCodeGenerator::FormTables tables;
        EXPECT_EQ(Check(tables), c.result);
        ASSERT_EQ(tables.tableCount, (long)c.tables.size());
        for (size_t i = 0; i < c.tables.size(); ++i) {
            EXPECT_EQ(tables.tableIds[i], c.tables[i]) << i;
            EXPECT_EQ(tables.tableFlags[i], c.flags[i]) << i;
            EXPECT_EQ(tables.tableNames[i], c.texts[i]) << i;
        }
        EXPECT_EQ(G().m_bDataError, c.circle ? 1 : 0);
        std::vector<CString> boxes = m_model.BoxTexts();
        if (c.circle) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], kCircle);
            EXPECT_EQ(CountOf(m_model.LogText(), "circle.1."), logged + 1);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
}

// Shown and logged in English also with the native-language interface.
TEST_F(FormTableCheckTest, ACircleThroughAnAutoKeyResetNamesTheItemsToMend)
{
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 1;
    AddTables();
    Row(90, 11, "EditBox");
    Row(90, 21, "EditBox");
    Row(90, 13, "EditBox", 21);
    Row(90, 22, "EditBox", -1, ":12");
    CCodeGenerator::FormTables tables;
    EXPECT_EQ(Check(tables), 0);
    std::vector<CString> boxes = m_model.BoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], kCircle + "Try to delete a reset definition of object list: " +
                            theModelService.RefreshIdListNames(":22;"));
    // Logged once, with the same text.
    CString log = m_model.LogText();
    EXPECT_GE(log.Find("Try to delete a reset definition"), 0);
    EXPECT_EQ(CountOf(log, "circle.1."), 1);
}

TEST_F(FormTableCheckTest, NonTableItemsAndItemsThatHoldNoData)
{
    AddTables();
    Row(90, 50, "EditBox");
    Row(90, 11, "ComboBox");
    GeneratorFixture::SetFormItemColumn(90, 11, "Button_Attribute", "'a;b'");
    Row(90, 12, "Button OK");
    Row(90, 13, "Directory Tree");
    Row(90, 21, "ListBox");
    CCodeGenerator::FormTables tables;
    EXPECT_EQ(Check(tables), 1);
    EXPECT_EQ(tables.nonTableCount, 2);
    EXPECT_EQ(tables.nonTableIds, (std::vector<long>{50, 11}));
    ASSERT_EQ(tables.tableCount, 1);
    EXPECT_EQ(tables.tableIds[0], 2);
}

TEST_F(FormTableCheckTest, AnEleventhTableIsReportedOnceAndLeftOut)
{
    for (long table = 1; table <= 12; ++table) {
        Object(table, ("T" + IntToTextValue(table)).GetString(), "Database Table");
        Object(100 + table, ("M" + IntToTextValue(table)).GetString(), "long", "long");
        Member(table, 100 + table);
        Row(90, 100 + table, "EditBox");
    }
    CCodeGenerator::FormTables tables;
    EXPECT_EQ(Check(tables), 1);
    EXPECT_EQ(tables.tableCount, 10);
    EXPECT_EQ(tables.tableIds[9], 10);
    std::vector<CString> boxes = m_model.BoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error ! The form (id = 90 ) shows members of more than ten database tables;\n"
                        "the items of the table (id = 11 ) and of later tables are left out.\n");
    EXPECT_GE(m_model.LogText().Find("more than ten database tables"), 0);
    EXPECT_EQ(G().m_bDataError, 1);
}

TEST_F(FormTableCheckTest, TheWritingRunsSingleReadGivesEachFormItsOwnRowsInListOrder)
{
    // The rows of two forms interleaved, and a form without rows.
    Row(90, 13, "EditBox", 21, ":12");
    Row(91, 40, "ListBox");
    Row(90, 11, "ComboBox");
    GeneratorFixture::SetFormItemColumn(90, 11, "Form_Picture", "'a.ico'");
    Row(91, 41, "EditBox");
    Row(90, 12, "Button OK");
    auto text = [](const std::vector<CCodeGenerator::CFormItemRow>& rows) {
        CString all;
        for (const CCodeGenerator::CFormItemRow& row : rows)
            all += IntToTextValue(row.itemId) + " " + row.itemType + " " + IntToTextValue(row.equalTo) + " " +
                   row.resetData + " " + row.picture + ";";
        return all;
    };
    const CString own90 = text(G().FormItemRows(90)), own91 = text(G().FormItemRows(91));
    EXPECT_EQ(own90, "13 EditBox 21 :12 ;11 ComboBox -1  a.ico;12 Button OK -1  ;");
    EXPECT_EQ(own91, "40 ListBox -1  ;41 EditBox -1  ;");
    G().m_writingRun.active = TRUE;
    EXPECT_EQ(text(G().FormItemRows(90)), own90);
    EXPECT_EQ(text(G().FormItemRows(91)), own91);
    EXPECT_TRUE(G().FormItemRows(92).empty());
    G().m_writingRun = CCodeGenerator::CWritingRunCache();
}

} // namespace
