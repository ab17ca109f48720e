// The report of a form's button show and hide rules: start buttons, the buttons their values show
// and (during a dynamic button test) hide, evaluated compound conditions and the depth limit.

#include "formrules/FormStore.h"

#include "dialogs/HelpEditDlg.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "designer/FormingMatterView.h"
#include "model/MatterObject.h"
#include "testing/DialogScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <memory>

namespace {

const CString kIndent(' ', 32);

// A button item of form 500 with its hiding condition and the values it gives.
void AddHidingButton(long id, LPCTSTR name, LPCTSTR hiding, LPCTSTR special = "")
{
    AddObjectRow(id, name, "Button");
    AddFormItemRow(500, id, "Button Run");
    CString sql;
    sql.Format("UPDATE FORM_SUBMATTER SET Condition_Of_Hiding = '%s', Form_Special = '%s' WHERE SubMatter_ID = %ld",
               hiding, special, id);
    ExecuteModelSql(sql);
}

} // namespace

class ButtonShowingRules : public EnglishTest
{
protected:
    ButtonShowingRules()
    {
        AddObjectRow(500, "Order Form", "Form");
        for (long id = 51; id <= 58; ++id)
            AddObjectRow(id, "Flag", "BOOL");
        AddReturnVariablesRow(500, ":57;:58");
    }
    // The report as the dialog shows it; the dialog's read-only flag goes to readOnly.
    CString Report(int* readOnly = nullptr)
    {
        std::unique_ptr<CFormingMatterDoc> pDoc(
            static_cast<CFormingMatterDoc*>(RUNTIME_CLASS(CFormingMatterDoc)->CreateObject()));
        long form = 500;
        pDoc->m_pFormObject = CMatterObject::LoadOrCreate(form);
        CString shown = "(no dialog)";
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& dlg) {
            shown = dlg.m_strText;
            if (readOnly)
                *readOnly = dlg.m_bReadOnly;
            dlg.EndDialog(IDOK);
        });
        theFormStore.ShowButtonShowingRules(pDoc.get(), -1, "");
        return shown;
    }
    ModelFixture m_model;
    SavedValue<int> m_mode{DynamicButtonTestMode};
    SavedValue<int> m_phase{theApp.m_nWorkingPhase};
};

TEST_F(ButtonShowingRules, AStartButtonListsTheButtonsItsValuesShowAndInTheTestModeHide)
{
    AddHidingButton(81, "A", "FALSE", "TRUE");
    AddHidingButton(82, "B", "!:57");
    AddHidingButton(83, "C", "!(:57)");
    AddHidingButton(84, "D", ":57");
    AddHidingButton(85, "E", ""); // neither a start button nor a child
    AddHidingButton(86, "Z", "0");
    struct Case
    {
        int mode;
        int language;
        CString report;
    };
    const Case cases[] = {
        {0, 0,
         "SHOW START BUTTON  A:81\r\n" + kIndent + "[GOT VALUE :57 ]  SHOW BUTTON  B:82\r\n\r\n" + kIndent +
             "[GOT VALUE :57 ]  SHOW BUTTON  C:83\r\n\r\n\r\n"
             "SHOW START BUTTON  Z:86\r\n\r\n"},
        {1, 0,
         "SHOW START BUTTON  A:81\r\n" + kIndent + "[GOT VALUE :57 ]  SHOW BUTTON  B:82\r\n\r\n" + kIndent +
             "[GOT VALUE :57 ]  SHOW BUTTON  C:83\r\n\r\n" + kIndent +
             "[GOT VALUE :57 ]  HIDING BUTTON  D:84\r\n\r\n\r\n"
             "SHOW START BUTTON  Z:86\r\n\r\n"},
        {1, 1,
         "展示领头按钮  A:81\r\n" + kIndent + "[按下上述按钮，会获得值 :57 ]  此值会展示按钮 B:82\r\n\r\n" + kIndent +
             "[按下上述按钮，会获得值 :57 ]  此值会展示按钮 C:83\r\n\r\n" + kIndent +
             "[按下上述按钮，会获得值 :57 ]  此值会隐藏按钮 D:84\r\n\r\n\r\n"
             "展示领头按钮  Z:86\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << c.language);
        DynamicButtonTestMode = c.mode;
        NativeLanguageMode = c.language;
        EXPECT_EQ(Report(), c.report);
        EXPECT_EQ(DynamicButtonTestMode, 0) << "the report ends the dynamic button test";
    }
}

TEST_F(ButtonShowingRules, AFalseValueShowsTheButtonsHiddenByThePlainReference)
{
    AddHidingButton(81, "A", "FALSE", "FALSE");
    AddHidingButton(82, "B", "!:57");
    AddHidingButton(84, "D", ":57");
    AddHidingButton(85, "E", "(:57)");
    DynamicButtonTestMode = 1;
    EXPECT_EQ(Report(), "SHOW START BUTTON  A:81\r\n" + kIndent + "[GOT VALUE !:57 ]  HIDING BUTTON  B:82\r\n\r\n" +
                            kIndent + "[GOT VALUE !:57 ]  SHOW BUTTON  D:84\r\n\r\n" + kIndent +
                            "[GOT VALUE !:57 ]  SHOW BUTTON  E:85\r\n\r\n\r\n");
}

TEST_F(ButtonShowingRules, CompoundConditionsAreEvaluatedForStartButtonsOnlyAndChainsEndAtLevelThree)
{
    ExecuteModelSql("UPDATE Form_And_Transfer SET Dialog_Return_Variables = ':51;:52;:53;:54;:57;:58'");
    AddHidingButton(81, "A", "FALSE", "TRUE;;;;TRUE");
    AddHidingButton(82, "B", "!:51", ";TRUE");
    AddHidingButton(83, "C", "!:52", ";;TRUE;;;TRUE");
    AddHidingButton(84, "D", "!:53", ";;;TRUE");
    AddHidingButton(85, "E", "!:54");
    AddHidingButton(87, "G", "!:57 && !:58"); // stored with blanks: they are removed before the test
    EXPECT_EQ(Report(), "SHOW START BUTTON  A:81\r\n" + kIndent + "[GOT VALUE :51 ]  SHOW BUTTON  B:82\r\n" + kIndent +
                            kIndent + "[GOT VALUE :52 ]  SHOW BUTTON  C:83\r\n" + kIndent + kIndent + kIndent +
                            "[GOT VALUE :53 ]  SHOW BUTTON  D:84\r\n\r\n\r\n\r\n" + kIndent +
                            "[GOT VALUE :57 ] [ IF !( !:57&&!:58  ) ]  SHOW BUTTON  G:87\r\n\r\n\r\n");
}

TEST_F(ButtonShowingRules, TheReportIsReadOnlyInTheDesigningPhase)
{
    AddHidingButton(81, "A", "FALSE");
    for (int phase : {2, 32}) {
        theApp.m_nWorkingPhase = phase;
        int readOnly = -1;
        EXPECT_EQ(Report(&readOnly), "SHOW START BUTTON  A:81\r\n\r\n");
        EXPECT_EQ(readOnly, phase == 2 ? 1 : 0);
    }
    ExecuteModelSql("DELETE FROM FORM_SUBMATTER");
    EXPECT_EQ(Report(), "") << "a form without start buttons shows an empty text";
}
