// File > Code Generator: the Window Software command from the name question to the end, and the
// kinds of software that come later.

#include "common/OrvoApp.h"

#include "dialogs/NameInputDlg.h"
#include "dialogs/ProgramDirectoryDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "generator/CodeGenerator.h"
#include "generator/CreateFilesDlg.h"
#include "generator/PatternRecording.h"
#include "platform/core/Path.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class GeneratorCommandsTest : public OrvoTest
{
protected:
    GeneratorCommandsTest() : m_projectFolder(theApp.m_strProjectFolder), m_language(NativeLanguageMode)
    {
        theApp.m_strProjectFolder = m_output.Path();
        m_model.AddSmallModel();
        ExecuteModelSql("UPDATE PROJECT_INFO SET Project_Name = 'Old Name'");
    }

    CString StoredName()
    {
        CProjectInfoSet info(theModelDatabase.m_pDatabase);
        info.Open();
        CString name = info.IsEOF() ? CString() : info.m_Project_Name;
        info.Close();
        return name;
    }

    void AnswerName(const CString& name)
    {
        m_dialogs.Add<CNameInputDlg>([name](CNameInputDlg&) {
            UserType(IDC_NAME_EDIT, name);
            UserClick(IDC_NAME_OK);
        });
    }

    TempFolder m_output;
    GeneratorFixture m_model;
    DialogScript m_dialogs;
    SavedValue<CString> m_projectFolder;
    SavedValue<int> m_language;
};

TEST_F(GeneratorCommandsTest, CancelAnEmptyOrADoubleByteNameEndSilently)
{
    struct Case
    {
        const char* what;
        const char* name; // null: Cancel
    };
    const Case cases[] = {{"cancel", nullptr}, {"empty", ""}, {"double-byte", "订单"}};
    NativeLanguageMode = 1; // the name check of the English interface would refuse these first
    for (const Case& c : cases) {
        if (c.name)
            AnswerName(c.name);
        else
            m_dialogs.Add<CNameInputDlg>([](CNameInputDlg&) { UserClick(IDC_NAME_CANCEL); });
        m_model.ClearBoxes();
        theApp.OnGenerateWindowSoftware();
        // Only the confirm-cancel question of the name dialog was asked.
        EXPECT_LE(m_model.BoxTexts().size(), 1u) << c.what;
        EXPECT_EQ(StoredName(), "Old Name") << c.what;
        EXPECT_FALSE(AfxFileExists(m_output.Path() + "/Old Name")) << c.what;
    }
}

TEST_F(GeneratorCommandsTest, ABlankBecomesAnUnderscoreInTheProjectAndStaysInTheFolder)
{
    NativeLanguageMode = 1;
    AnswerName("New Shop");
    CString suggested;
    m_dialogs.Add<CProgramDirectoryDlg>([&suggested](CProgramDirectoryDlg& dlg) {
        suggested = dlg.m_strInitialDir;
        UserClick(IDC_PROGRAM_DIRECTORY_OK);
    });
    m_dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
    m_model.m_nYesNoAnswer = IDYES; // the menu question, then: end without a build
    // A form item never placed on its form is removed once the run is over (its object is gone,
    // so the form's resources pass it by).
    ExecuteModelSql("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type, X1, X2, Y1, Y2) "
                    "VALUES (30, 99, 'Edit', 0, 0, 0, 0)");
    const char* unplaced = "X1 = 0 AND X2 = 0 AND Y1 = 0 AND Y2 = 0";
    ASSERT_GT(m_model.Model().CountRows("FORM_SUBMATTER", unplaced), 0);
    // The record sets are expanded; the application's frame patterns give canned texts.
    PatternRecording frames;
    frames.writeFiles = true;
    frames.expands = [](const CString& name) { return name.Find("\\Table Set\\") >= 0; };
    theApp.OnGenerateWindowSoftware();
    EXPECT_EQ(m_model.Model().CountRows("FORM_SUBMATTER", unplaced), 0);
    EXPECT_EQ(suggested, m_output.Path() + "\\New Shop");
    EXPECT_EQ(StoredName(), "New Shop");
    EXPECT_TRUE(AfxIsRegularFile(m_output.Path() + "/New Shop/_IP_Address_User_PositionSet.h"));
    std::vector<CString> boxes = m_model.BoxTexts();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().Find("Encoding process has been completed，"), 0) << boxes.back();
    EXPECT_GE(boxes.back().Find(m_output.Path() + "\\New Shop\\ \n"), 0) << boxes.back();
    // The data source is named after the cleaned project name.
    EXPECT_TRUE(AfxIsRegularFile(m_output.Path() + "/New Shop/db/Database_DefaultName.mdb"));
    EXPECT_EQ(theApp.m_pCodeGenerator, nullptr);
}

TEST_F(GeneratorCommandsTest, ModelErrorsSkipTheGenerationAndAreShown)
{
    // A project name that every generated project uses as a file name is a model error.
    AnswerName("Resource");
    m_model.ClearBoxes();
    // No folder is asked for (a folder dialog would fail the test): the generation is skipped.
    theApp.OnGenerateWindowSoftware();
    std::vector<CString> boxes = m_model.BoxTexts();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Data error can not create software !");
    EXPECT_FALSE(AfxFileExists(m_output.Path() + "/Resource"));
}

TEST_F(GeneratorCommandsTest, TheOtherKindsSayTheyComeLaterAndWriteNothing)
{
    void (COrvoApp::*commands[])() = {&COrvoApp::OnGenerateClassSet,          &COrvoApp::OnGenerateServerServices,
                                      &COrvoApp::OnGenerateStatementTesting,  &COrvoApp::OnGenerateGroupDataTesting,
                                      &COrvoApp::OnGenerateGlobalStateTesting, &COrvoApp::OnGenerateRemoteControl};
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        for (auto command : commands) {
            m_model.ClearBoxes();
            (theApp.*command)();
            ASSERT_EQ(m_model.BoxTexts().size(), 1u);
            EXPECT_GE(m_model.BoxTexts()[0].Find(native ? "以后才有" : "comes later"), 0) << m_model.BoxTexts()[0];
        }
    }
    EXPECT_EQ(StoredName(), "Old Name");
}

} // namespace
