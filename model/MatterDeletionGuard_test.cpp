#include "model/ModelService.h"

#include "common/Globals.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

void AddProcessRow(long id, LPCTSTR name, LPCTSTR category)
{
    CString sql;
    sql.Format("INSERT INTO PROCESS (Process_ID, Name, Process_Category) VALUES (%ld, '%s', '%s')", id, name, category);
    ExecuteModelSql(sql);
}

void AddProcessItemRow(long process, long item, long matter, long equalTo, LPCTSTR reset, LPCTSTR filter)
{
    CString sql;
    sql.Format("INSERT INTO PROCESS_SUBMATTER (Process_ID, SubMatter_ID, Matter_ID, Equal_To_Data, ResetData, "
               "Filter_Rule) VALUES (%ld, %ld, %ld, %ld, '%s', '%s')",
               process, item, matter, equalTo, reset, filter);
    ExecuteModelSql(sql);
}

void AddStateRow(long tag, long workflow, LPCTSTR condition)
{
    CString sql;
    sql.Format("INSERT INTO WORKFLOW_STATE (Tag, WorkflowProcess_ID, Condition) VALUES (%ld, %ld, '%s')", tag, workflow,
               condition);
    ExecuteModelSql(sql);
}

class MatterDeletionGuard : public EnglishTest
{
protected:
    // The first message the guard shows (empty when it lets the object go) and its answer.
    CString FirstMessage(long id, BOOL bFullCheck, BOOL* pAnswer = nullptr)
    {
        MessageBoxScript boxes;
        // Every refusal is one OK box; the guard may show none.
        CMessageBoxService::Instance().SetPresenter([](const MessageBoxRecord&) { return IDOK; });
        BOOL answer = theModelService.CanDeleteMatter(id, bFullCheck);
        CMessageBoxService::Instance().SetPresenter(nullptr);
        if (pAnswer)
            *pAnswer = answer;
        EXPECT_EQ(answer, boxes.Boxes().empty()) << id;
        return boxes.Boxes().empty() ? CString() : boxes.Boxes().front().text;
    }
    ModelFixture model;
};

// One object per kind of use: the message that refuses it, by the start of its text.
TEST_F(MatterDeletionGuard, EachUseRefusesWithItsOwnMessage)
{
    AddObjectRow(50, "Entry", "Web Form");
    AddObjectRow(51, "Entry item", "EditBox");
    AddMemberRow(50, 51);
    AddObjectRow(20, "Order form", "Form View");
    AddProcessRow(900, " 20 :: Order", "Program Form");
    AddProcessItemRow(901, 70, 30, -1, "", "");
    AddProcessItemRow(902, 31, -1, -1, "", "");
    AddProcessItemRow(903, 71, -1, -1, "1 + :32", "");
    AddProcessItemRow(904, 72, -1, -1, "", "Amount > :33");
    AddProcessItemRow(905, 73, -1, 34, "", "");
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (906, 35)");
    AddProcessRow(907, "36::Save", "Button Process");
    ExecuteModelSql("INSERT INTO SUBMIT_TARGETS (FormingMatterID, SubMatterID, Send_Same_Data_List) VALUES "
                    "(908, 1, ';5;37;')");
    ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS (Sub_Process_ID, WorkflowProcess_ID, Tag, Function_Parameter_Values) "
                    "VALUES (3, 909, 4, 'a:38;b:2')");
    AddStateRow(6, 910, "x:39 > 1");
    AddObjectRow(60, "Page", "Web Page");
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (911, 60)");
    AddObjectRow(61, "Used page", "Web Page");
    AddProcessItemRow(912, 74, 61, -1, "", "");
    AddObjectRow(40, "Free", "Text");

    const struct
    {
        long id;
        const char* start; // empty: may be deleted
    } cases[] = {
        {50, "Caution! a web page is a whole loaded data struction.\nYou may delete the entire web page,\n"},
        {51, "Caution! a web page is a whole loaded data struction."},
        {20, "Caution! This object (form or dialog) has been used as process (id = 900)\n"
             "You must delete that process first before to delete this object."},
        {30, "Worning! the object (id = 30) have been usedin the definition of process (id = 901)\n"
             "you must delete this  object in the definition of process !"},
        {31, "Warning! the object has been used in 'Equanto Initial Value' definition of item (id = 31)  "
             " in the process (id = 902)\n"},
        {32, "Worning! the object has been used in 'Reset Value' definition of item (id = 32)  "
             " in the process (id = 903)\nyou must this object !"},
        {33, "Worning! the object (id = 33) has been used in 'Filter Rule' definition\nof item (id = 72)  "},
        {34, "Warning! the object (id = 34) has been used in 'Equanto Initial Value' definition\n"
             "of object (id = 73)   in the process (id = 905)\nyou must delete this object (id = 34)!"},
        {35, "Caution! the object (id = 35)  has been used as a class for a process (id = 906). \n"},
        {36, "Caution! the object (id = 36)  has been used as a 'Button Process' for a process (id = 907). \n"},
        {37, "Caution! the object (id = 37)  has been used as a button definition of Web process (id = 908). \n"},
        {38, "Caution! the object (id = 38)  has been used \nin the 'Function Parameter Values' (Tag = 4) \n"
             "in a workflow process (ID = 909) \n"},
        {39, "Caution! the object (id = 39)  has been used \nin a condition of state (Tag = 6) \n"
             "in a workflow process (ID = 910) \nYou must change the condition first."},
        {60, ""},
        {61, "Worning! the object (id = 61)"},
        {40, ""},
    };
    for (BOOL bFull : {TRUE, FALSE})
        for (const auto& c : cases) {
            CString message = FirstMessage(c.id, bFull);
            EXPECT_EQ(message.Left((int)strlen(c.start)), c.start) << c.id << " full " << bFull;
            EXPECT_EQ(message.IsEmpty(), *c.start == 0) << c.id;
        }
}

TEST_F(MatterDeletionGuard, IdsAreMatchedWholeInNamesListsAndConditions)
{
    AddProcessRow(900, "12::Save", "Button Process");
    for (long id : {1L, 123L})
        EXPECT_EQ(FirstMessage(id, FALSE), "") << id;
    EXPECT_NE(FirstMessage(12, FALSE).Find("'Button Process'"), -1);
    ExecuteModelSql("DELETE FROM PROCESS");

    AddObjectRow(12, "Order", "Form View");
    AddProcessRow(901, "12 :: Order", "Program Dialog Waiting");
    EXPECT_NE(FirstMessage(12, FALSE).Find("(form or dialog)"), -1);
    AddObjectRow(1, "Other form", "Dialog");
    EXPECT_EQ(FirstMessage(1, FALSE), "");
    ExecuteModelSql("DELETE FROM PROCESS");

    ExecuteModelSql("INSERT INTO SUBMIT_TARGETS (FormingMatterID, SubMatterID, Send_Same_Data_List) VALUES "
                    "(908, 1, '12;5;')");
    EXPECT_EQ(FirstMessage(12, FALSE), "");
    ExecuteModelSql("UPDATE SUBMIT_TARGETS SET Send_Same_Data_List = ';5;12;'");
    EXPECT_NE(FirstMessage(12, FALSE).Find("Web process (id = 908)"), -1);
    ExecuteModelSql("DELETE FROM SUBMIT_TARGETS");

    // A later occurrence counts although an earlier one is a longer id.
    AddStateRow(6, 910, "a:123 > 0 AND b:12 = 1");
    EXPECT_NE(FirstMessage(12, FALSE).Find("condition of state (Tag = 6)"), -1);
    EXPECT_EQ(FirstMessage(1, FALSE), "");
}

TEST_F(MatterDeletionGuard, TheNativeInterfaceShowsItsOwnText)
{
    SavedValue<int> mode{NativeLanguageMode};
    NativeLanguageMode = 1;
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (906, 35)");
    CString message = FirstMessage(35, TRUE);
    EXPECT_NE(message.Find("注意"), -1);
    EXPECT_NE(message.Find("906"), -1);
}

} // namespace
