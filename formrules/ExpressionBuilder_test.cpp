// The expression builder opened from the form rules, and the circularity check of reset values.

#include "formrules/FormStore.h"

#include "formrules/StatementEditor.h"
#include "expression/coding/ProgramCodingDlg.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "testing/DialogScript.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace {

void SetReset(long form, long item, LPCTSTR reset)
{
    CString sql;
    sql.Format("UPDATE FORM_SUBMATTER SET ResetData = '%s' WHERE FormingMatter_ID = %ld AND SubMatter_ID = %ld", reset,
               form, item);
    ExecuteModelSql(sql);
}

} // namespace

class ExpressionBuilder : public EnglishTest
{
protected:
    ExpressionBuilder()
    {
        AddObjectRow(500, "Order Form", "Form");
        AddObjectRow(61, "Save", "Button Save");
        AddObjectRow(62, "Amount", "Integer");
    }
    ModelFixture m_model;
};

TEST_F(ExpressionBuilder, TheBuilderGetsItsParametersAndTheTextComesBackOnlyWhenAccepted)
{
    struct Case
    {
        int button;
        BOOL accepted;
        const char* result;
    };
    const Case cases[] = {{IDCANCEL, TRUE, "a > 1"}, {IDOK, TRUE, "a > 2"}, {IDOK, FALSE, "a > 1"}};
    for (const Case& c : cases) {
        DialogScript dialogs;
        dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
            ASSERT_NE(dlg.m_pParams, nullptr);
            const CData_Reset_Program_DisplayDoc& doc = *dlg.m_pParams;
            EXPECT_EQ(doc.GetTitle(), "Set hiding");
            EXPECT_EQ(doc.m_nTargetKind, -2);
            ASSERT_NE(doc.m_pForm, nullptr);
            EXPECT_EQ(doc.m_pForm->m_nMatterID, 500);
            EXPECT_EQ(doc.m_nElementId, 62);
            EXPECT_EQ(doc.m_strItemName, "Amount");
            EXPECT_EQ(doc.m_strGivenText, "a > 1");
            EXPECT_EQ(doc.m_bKeepNameIds, 1);
            EXPECT_EQ(doc.m_strKindText, "Condition");
            EXPECT_EQ(dlg.m_strText, "a > 1") << "the builder starts from the given text";
            dlg.m_strText = "a > 2"; // the user's edit
            dlg.m_bReturnText = c.accepted;
            dlg.EndDialog(c.button);
        });
        EXPECT_EQ(theFormStore.EditExpressionInBuilder(-2, "", 500, 62, "Amount", "Set hiding", "a > 1", "Condition", 1),
                  c.result);
    }
}

TEST_F(ExpressionBuilder, TheStatementEditorRunsTheBuilderOnItsObjectAndGivesTheTextOnlyOnOk)
{
    long formId = 500;
    std::unique_ptr<CMatterObject> pForm(CMatterObject::LoadOrCreate(formId));
    ASSERT_NE(pForm, nullptr);
    struct Case
    {
        int button;
        BOOL returnText; // OK's flag, which only the form rules' opener follows
        const char* result;
    };
    const Case cases[] = {{IDCANCEL, TRUE, "a = 1"}, {IDOK, TRUE, "a = 2"}, {IDOK, FALSE, "a = 2"}};
    for (const Case& c : cases) {
        DialogScript dialogs;
        dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
            ASSERT_NE(dlg.m_pParams, nullptr);
            const CData_Reset_Program_DisplayDoc& doc = *dlg.m_pParams;
            EXPECT_EQ(doc.GetTitle(), "Code");
            EXPECT_EQ(doc.m_nTargetKind, -8);
            EXPECT_EQ(doc.m_pForm, pForm.get());
            EXPECT_EQ(doc.m_nElementId, 301);
            EXPECT_EQ(doc.m_strItemName, "Ship");
            EXPECT_EQ(doc.m_strGivenText, "a = 1");
            EXPECT_EQ(doc.m_bKeepNameIds, 1);
            EXPECT_EQ(doc.m_strKindText, "Statement") << "a process is written as statements";
            dlg.m_strText = "a = 2";
            dlg.m_bReturnText = c.returnText;
            dlg.EndDialog(c.button);
        });
        EXPECT_EQ(RunStatementEditor(-8, "", pForm.get(), 301, "Ship", "Code", "a = 1", "Process", 1), c.result);
    }

    // A Chinese user gets the Chinese template from both openers.
    NativeLanguageMode = 1;
    int runs = 0;
    DialogScript dialogs;
    const auto cancel = [&](CProgramCodingDlg& dlg) {
        ++runs;
        dlg.EndDialog(IDCANCEL);
    };
    dialogs.Add<CProgramCodingDlg>(cancel, 13007);
    dialogs.Add<CProgramCodingDlg>(cancel, 13007);
    EXPECT_EQ(RunStatementEditor(-7, "", nullptr, 4, "", "State", "x > 0", "Condition", 0), "x > 0");
    EXPECT_EQ(theFormStore.EditExpressionInBuilder(-2, "", 500, 62, "Amount", "Set hiding", "a > 1", "Condition", 1),
              "a > 1");
    EXPECT_EQ(runs, 2);
    NativeLanguageMode = 0;
}

TEST_F(ExpressionBuilder, ARunTargetIsAStatementForButtonsAndTheDataTypeForOtherItems)
{
    struct Case
    {
        long code;
        long item;
        const char* kind;
        const char* kindWord;
    };
    const Case cases[] = {
        {-4, 61, "Process", "Statement"}, {-4, 62, "Process", "Integer"}, {-4, 99, "Process", ""},
        {-1, 62, "Process", "Statement"}, {-4, 62, "Condition", "Condition"}, {-4, 62, "Integer", "Integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.item << " " << c.kind);
        CString seen = "(not run)";
        DialogScript dialogs;
        dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
            seen = dlg.m_pParams->m_strKindText;
            EXPECT_EQ(dlg.m_pParams->m_pForm, nullptr) << "no form given";
            dlg.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(theFormStore.EditExpressionInBuilder(c.code, "", -1, c.item, "", "Run", "x", c.kind, 0), "x");
        EXPECT_EQ(seen, c.kindWord);
    }
}

TEST_F(ExpressionBuilder, AResetValueMayNotNameAnItemWhoseResetValueNamesIt)
{
    // 71 uses 72, 72 uses 73, 75 uses itself; 76 names an item whose id begins with 72.
    for (long item : {71, 72, 73, 74, 75, 76}) {
        AddObjectRow(item, "Item", "Integer");
        AddFormItemRow(500, item, "EditBox");
    }
    SetReset(500, 71, "B:72 + 1");
    SetReset(500, 72, "C:73*2");
    SetReset(500, 75, ":75 + 1");
    SetReset(500, 76, ":720");
    SetReset(600, 74, ":72"); // another form's item
    struct Case
    {
        long item;
        const char* reset;
        BOOL allowed;
    };
    const Case cases[] = {
        {72, "A:71 - 1", FALSE}, {72, "D:74", TRUE},  {73, "A:71", TRUE}, // one step only
        {75, ":75 * 2", FALSE},  {72, ":710", TRUE},  {73, "B:72", FALSE}, {72, "E:76", TRUE},
    };
    const CString english = "Error! This reset definition makes a circular problem:\n"
                            "\tthis item's reseted value contains 'some' item,\n"
                            "\tbut the 'some' item's reseted value also contains this item.\n "
                            "Please check, and change your 'reset' definition";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.reset);
        if (!c.allowed)
            m_boxes.Answer(IDOK);
        const size_t before = m_boxes.Boxes().size();
        EXPECT_EQ(theModelService.CheckResetCircularDefinition(500, c.item, c.reset), c.allowed);
        EXPECT_EQ(m_boxes.Boxes().size(), before + (c.allowed ? 0 : 1));
        if (!c.allowed) {
            EXPECT_EQ(m_boxes.LastText(), english);
        }
    }
    CString logged = english;
    logged.Replace("\n", "\r\n");
    EXPECT_NE(ReadFileBytes(theApp.m_strModelPath + "_Log").find(std::string(logged.Str())), std::string::npos);

    NativeLanguageMode = 1;
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.CheckResetCircularDefinition(500, 72, "A:71"));
    EXPECT_EQ(m_boxes.LastText(), "出错! 这个'重置新值'的定义造成一个循环定义错误:\n"
                                  "\t定义A项的值用了B项，而定义B项的值又用了A项的值,\n"
                                  "\t合起来，定义A项的值是使用了A项本身的值.不行!\n "
                                  "请修改这个'重置新值'的定义");
}
