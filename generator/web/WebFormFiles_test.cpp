// The file set of the run's web form through the recording hook: project and make entries, the
// inputs its body generator gets, its control member rows, the application's include, commands
// and row, and a body that fails without changing the writer's result.

#include "generator/CodeGenerator.h"

#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/PatternRecording.h"
#include "testing/Golden.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

namespace {

const char* const kWebInputs[] = {"stem", "identifier", "class base", "dialog id", "control id", "name",
                                  "show name", "form id", "initial clean", "base name", "table ids", "table count",
                                  "table reference texts", "key-control block", "auto-key block", "filter block",
                                  "extension-page block", "set-list block", "final-value block",
                                  "preset-value block", "joined text", "parent-list block", "include text",
                                  "header-include block", "class-names block", "waiting-form id"};

class WebFormFilesTest : public EnglishTest
{
protected:
    // The small model with the web form 'CustomerWeb' (40) of the page customer.htm (45) showing
    // the table's key, on the menu.
    void SetUp() override
    {
        EnglishTest::SetUp();
        m_model.AddSmallModel();
        AddObjectRow(40, "CustomerWeb", "Web Form");
        AddMemberRow(12, 40);
        AddFormItemRow(40, 21, "EditBox");
        // The page the form is captured from.
        AddObjectRow(45, "customer.htm", "Web Page");
        ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\customer.htm' WHERE Matter_ID = 45");
        ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) "
                        "VALUES (45, 40, '')");
        ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
        ExecuteModelSql("UPDATE Matter SET X = 300, Y = 200 WHERE Matter_ID = 40");
        m_generator = m_model.Prepare("Sales");
        G().m_nSubmitItemId = 40;
        m_model.ClearBoxes();
        auto* transfer = new CGenMatterRecord;
        SetFormTransferForm(*transfer, 40);
        SetFormTransferUsedBy(*transfer, "Administrator;Clerk");
        G().m_pFormTransferList->AddTail(transfer);
        G().m_strOutputFolder = m_output.Path();
    }

    CCodeGenerator& G() { return *m_generator; }

    long WriteWeb(long onMenu = 1)
    {
        return G().WriteWebFormFiles(40, 12, 0, "CustomerWeb_40", "CustomerWeb", "Customer page", "folder", nullptr,
                                     onMenu, -1);
    }

    GeneratorFixture m_model;
    std::unique_ptr<CCodeGenerator> m_generator;
    TempFolder m_output;
};

TEST_F(WebFormFilesTest, TheWebFormGivesItsEntriesInputsAndApplicationTexts)
{
    PatternRecording recording;
    const int before = G().m_nSourceFiles;
    const CString menuBefore = G().m_strMenuFormCommandList;
    EXPECT_EQ(WriteWeb(), 1);
    EXPECT_EQ(G().m_nSourceFiles, before + 1);
    EXPECT_EQ(G().m_strMenuFormCommandList, menuBefore);

    CString text = G().m_strSourceHFiles + G().m_strSourceCPPFiles + G().m_strMakeFileHFile + G().m_strMakeFileCPPFile;
    ASSERT_FALSE(G().m_bodyGeneratorCalls.empty());
    const auto& [name, inputs] = G().m_bodyGeneratorCalls.back();
    EXPECT_EQ(name, "GenerateWebFormBody");
    ASSERT_EQ(inputs.size(), 26u);
    text += "\r\n==== " + name + "\r\n";
    for (size_t i = 0; i < inputs.size(); ++i)
        text += "---- " + IntToText((int)i + 1) + " " + kWebInputs[i] + ": " + inputs[i] + "\r\n";
    text += "\r\n==== application\r\n" + G().m_strIncludeAddInAppFile + G().m_strAppHFileOnCommandInMsgMap +
            G().m_strAppFileOnCommandInMsgMap + G().m_strAppFileFunctionDefinition_WebForm;
    text += "\r\n==== expansions\r\n";
    for (const RecordedExpansion& call : recording.calls)
        if (call.patternName.Find("AppFile_Include") >= 0 || call.patternName.Find("GeneralForm_Call") >= 0 ||
            call.patternName.Find("GeneralForm_WebForm_File") >= 0 || call.patternName.Find("Reset_Form") >= 0)
            text += "[" + PatternRecording::KeyOf(call.patternName) + "]\r\n" + call.parameterText;
    EXPECT_GOLDEN(std::string(text.GetString(), text.GetLength()), "WebFormFiles_customer.txt");
}

TEST_F(WebFormFilesTest, AFailingBodyLeavesTheWritersResultAndTheMenuRowOffTheMenu)
{
    PatternRecording recording;
    recording.fails = [](const CString& pattern) { return pattern.Find("GeneralFormWebFormH") >= 0; };
    const CString mapBefore = G().m_strAppFileOnCommandInMsgMap;
    const CString sectionBefore = G().m_strAppHFileOnCommandInMsgMap;
    EXPECT_EQ(WriteWeb(0), 1);
    EXPECT_EQ(G().m_bDataError, 1);
    // Not on the menu: no command mapped, the row still written with an empty on-menu field.
    EXPECT_EQ(G().m_strAppFileOnCommandInMsgMap, mapBefore);
    EXPECT_EQ(G().m_strAppHFileOnCommandInMsgMap, sectionBefore);
    const CString& rows = G().m_strAppFileFunctionDefinition_WebForm;
    EXPECT_EQ(rows.Right(24), "Administrator$Clerk;;;\r\n");
}

} // namespace
