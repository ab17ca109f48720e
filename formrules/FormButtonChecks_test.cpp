#include "formrules/FormStore.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

namespace {

// An item of a form with the columns the checks read.
void AddItem(long form, long item, LPCTSTR itemType, long table, long equalTo, long otherFormTable = -1)
{
    AddFormItemRow(form, item, itemType);
    CString sql;
    sql.Format("UPDATE FORM_SUBMATTER SET Database_TableID = %ld, Equal_To_Data = %ld, Run_A_Dialog_Form = %ld "
               "WHERE FormingMatter_ID = %ld AND SubMatter_ID = %ld",
               table, equalTo, otherFormTable, form, item);
    ExecuteModelSql(sql);
}

} // namespace

class FormButtonChecks : public OrvoTest
{
protected:
    ModelFixture m_model;
    SavedValue<int> m_language{NativeLanguageMode};
    SavedValue<int> m_phase{theApp.m_nWorkingPhase};
    SavedValue<CString> m_errors{GenerationErrorText};
};

TEST_F(FormButtonChecks, SequenceDeletionFollowsTheFormsTablesAndEndsOnCyclesAndItemsWithoutTable)
{
    NativeLanguageMode = 0;
    AddItem(100, 21, "EditBox", 20, 10); // table 20 takes a value from table 10 on the same form
    AddItem(100, 31, "EditBox", 30, 20);
    AddItem(100, 11, "EditBox", 10, 30); // back to table 10
    AddItem(100, 41, "EditBox", -1, 20); // no table of its own
    AddItem(100, 51, "EditBox", 50, -1, 30);   // a use on the same form
    AddItem(200, 61, "Button Load", 60, -1, 30); // buttons do not count
    EXPECT_TRUE(theFormStore.CheckSequenceDeletion("", 100, 10));
    EXPECT_TRUE(m_boxes.Boxes().empty());

    AddItem(200, 71, "EditBox", 35, -1, 30); // another form takes a value from table 30
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theFormStore.CheckSequenceDeletion("", 100, 10));
    EXPECT_EQ(m_boxes.LastText(), CString("Error! Deleting a sequence set's records (the sets ID=10;20;30).\r\n"
                                          "But a related data of set 35can not get value\tby 'Equale To', So, it need "
                                          "be deleted also.\r\n"
                                          "For clear view and avoid from error, please remove all deleting record in "
                                          "one form/dialog!"));

    NativeLanguageMode = 1;
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theFormStore.CheckSequenceDeletion("", 100, 30));
    EXPECT_EQ(m_boxes.LastText(),
              CString("出错! 在一个窗体上已经设计了一个要删除一系列数据库表的记录 (此系列表的ID是 30) 的操作.\r\n"
                      "但在另外一个窗体 ( 编号 =200上有一个的数据库表 ( 编号 =35,\r\n"
                      "它的记录中某项的指定值是来自于上述一个已被删除的数据表 ( 编号 =30), 这种设计不合理, 要防止. \r\n"
                      "为了使产品的使用者操作明白不误，请把紧密相连的数据库记录的'连续删除'的要求，设计在一个窗体上，以避免使用者遗漏. "));
}

TEST_F(FormButtonChecks, DataLinesUsedByRuleTextsOrPassedToReturnVariablesAreKept)
{
    NativeLanguageMode = 0;
    AddReturnVariablesRow(100, "a:24; b:25");
    struct Case
    {
        LPCTSTR rule;
        BOOL canDelete;
    };
    const Case cases[] = {
        {"", TRUE},
        {"Amount:25,x", FALSE},
        {"f(Amount:25)", FALSE},
        {"Amount:25;x", FALSE},
        {"x = Amount:25  ", FALSE},
        {"Amount:25 + 1", TRUE},
        {"Amount:25+1", TRUE},
        {"Amount:250", TRUE},
        {"Form:100(x:1; )", TRUE},    // an empty argument at b's place passes nothing
        {"Form:100(x:1, y:3)", FALSE}, // y goes to b:25
        {"Form:101(x:1, y:3)", TRUE},  // another form's call
    };
    for (const Case& c : cases) {
        if (!c.canDelete)
            m_boxes.Answer(IDOK);
        EXPECT_EQ(theFormStore.CanDeleteDataLine(100, 7, c.rule, "Amount:25 "), c.canDelete) << c.rule;
    }
    const std::vector<CString> texts = m_boxes.Texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], CString("Caution! This deleting this data line: 'Amount:25 ' has been used \n"
                                "in definition of item ( id=  7 ) on  a Form-Dialog ( id= 100 ).\n"
                                "You must change that definition first before deleting this data line."));
    EXPECT_EQ(texts[4], CString("Caution! This deleting this data line: 'Amount:25 ' has been used \n"
                                "in definition of item ( id=  7 ) on  a Form-Dialog ( id= 100 ).\n"
                                "Data (ID= 3)  will send value to (ID= 25).You must change that definition first "
                                "before deleting this data line."));

    NativeLanguageMode = 1;
    m_boxes.Answer(IDOK).Answer(IDOK);
    EXPECT_FALSE(theFormStore.CanDeleteDataLine(100, 7, "Amount:25", "Amount:25"));
    EXPECT_FALSE(theFormStore.CanDeleteDataLine(100, 7, "Form:100(x:1, y:3)", "25"));
    EXPECT_EQ(m_boxes.Texts()[5], CString("注意! 要删除的数据 'Amount:25' 已被用于窗体 ( 编号= 100) 里项目 ( 编号= 7) 的定义中.\n"
                                          "你必须首先删除此数据在那些定义中的使用.(注12)"));
    EXPECT_EQ(m_boxes.Texts()[6],
              CString("注意! 要删除的数据 '25' 已被用于窗体 ( 编号= 100) 里项目按钮 ( 编号= 7) 的结束操作的定义:\n"
                      "本视体的结束数据 ( 编号= 3) 转送值给另一视体( 编号= :100) 里的数据 ( 编号= 25).\n"
                      "因此你要改动数据 ( 编号= 25)，你必须要先删除此数据在那些结束操作的定义中的使用.(注7)"));
}

TEST_F(FormButtonChecks, SelectButtonsWarnAboutDependentTablesOnlyInTheSpecificationPhase)
{
    NativeLanguageMode = 0;
    AddItem(100, 60, "Button Select", 10, -1);
    AddItem(100, 61, "EditBox", 10, 62);
    AddItem(100, 63, "EditBox", 10, 64);
    AddItem(100, 65, "EditBox", 10, 65); // takes its value from itself
    AddItem(100, 66, "EditBox", 10, 67);
    AddItem(100, 62, "EditBox", 20, -1);
    AddItem(100, 64, "EditBox", 20, -1);
    AddItem(100, 67, "EditBox", -1, -1); // no table: independent
    const CString ruleWarning = "Warning! A 'Button Select' (id = 60) did not set its loading 'Select Rule'.\n"
                                "Please choose 'SET-VALUE' on the menu bar, and set its loading 'Select Rule'.";
    const CString dependentWarning =
        "Warning! \r\n(1) This form/dialod (ID=100) owns multi database tables. Some table's input data might depend "
        "on other table data.\r\nIf your selected table is not a independent database table, i.e. its input record "
        "are depended on other table data, \r\n(2) Then you must clearly understand that your 'select rule' has "
        "handled such possibly input record. \r\nButton (ID=60) needs select an other database table which located "
        "at top level on form.";

    theApp.m_nWorkingPhase = 2 | 32;
    GenerationErrorText = "Earlier.";
    m_boxes.Answer(IDOK).Answer(IDOK).Answer(IDOK);
    EXPECT_TRUE(theFormStore.CheckSelectButtonRule(100, 60, "Button Select Deleting", 10));
    EXPECT_EQ(m_boxes.Texts(), (std::vector<CString>{dependentWarning, dependentWarning, ruleWarning}));
    EXPECT_EQ(GenerationErrorText, "Earlier.\r\n ======================= \r\n" + ruleWarning);

    theApp.m_nWorkingPhase = 2;
    m_boxes.Answer(IDOK);
    EXPECT_TRUE(theFormStore.CheckSelectButtonRule(100, 60, "Button Select", 10));
    EXPECT_EQ(m_boxes.Texts().size(), 4u);

    // Other kinds, other forms and buttons with a select rule are left alone.
    EXPECT_TRUE(theFormStore.CheckSelectButtonRule(100, 60, "Button Selec", 10));
    EXPECT_TRUE(theFormStore.CheckSelectButtonRule(-1, 60, "Button Select", 10));
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Filter_Rule = 'Key:61 > 0' WHERE SubMatter_ID = 60");
    EXPECT_TRUE(theFormStore.CheckSelectButtonRule(100, 60, "Button Select", 10));
    EXPECT_EQ(m_boxes.Texts().size(), 4u);

    NativeLanguageMode = 1;
    m_boxes.Answer(IDOK);
    EXPECT_TRUE(theFormStore.CheckSelectButtonRule(100, 66, "Button Select", 10));
    EXPECT_EQ(m_boxes.LastText(), CString("警告!  按钮‘选择' ( 编号 = 66) 没有设置它的加载 '选择规则'.\n"
                                          "请选择选单栏上的 '预先设定'，并设置其装载的'选择规则'."));
}
