// The patterns of a form view: its document and view files, its reset function, the functions of
// its buttons and boxes and its entries in the application, expanded by the engine over the
// parameter texts that a customer form with a button of every kind and a form without items
// give; and the generated files of the customer form.

#include "generator/CodeGenerator.h"

#include "common/TextConversions.h"
#include "generator/PatternRecording.h"
#include "testing/Golden.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Every pattern a form view expands.
std::set<std::string> FormViewPatternKeys()
{
    std::set<std::string> keys = {
        "\\FormView\\GeneralForm_Doc_View_File\\GeneralFormDocH",
        "\\FormView\\GeneralForm_Doc_View_File\\GeneralFormDocCPP",
        "\\FormView\\GeneralForm_Doc_View_File\\GeneralFormViewH",
        "\\FormView\\GeneralForm_Doc_View_File\\GeneralFormViewCPP",
        "\\Data_Calcularion\\Reset_Form_Function_Body",
        "\\FormView\\GeneralForm_Button\\TextboxChangeFunctionInFormViewFile",
        "\\FormView\\GeneralForm_Button\\TextboxChangeFunctionInSameFormViewFile",
        "\\FormView\\GeneralForm_Call_The_Form_View\\Form_View_Command_In_App_CppFile_MsgMap",
        "\\FormView\\GeneralForm_Call_The_Form_View\\Form_View_Command_In_App_HFile_MsgSection",
        "\\FormView\\AppFile_Include\\DialogFormDocView_Include_InCPPFile",
    };
    std::vector<const char*> words = FormButtonPatternWords();
    words.push_back("ANYNEWBUTTON");
    for (const char* word : words)
        keys.insert(std::string("\\FormView\\GeneralForm_Button\\ButtonFunction") + word + "DefinitionInFormViewFile");
    return keys;
}

class FormViewPatternsTest : public EnglishTest
{
protected:
    // The customer form with a button of every kind, and a form without items.
    void SetUp() override
    {
        EnglishTest::SetUp();
        AddCustomerFormWithEveryButton("Form", "Customer Form", "Empty Form");
        m_generator = m_model.Prepare("Shop");
        m_model.ClearBoxes();
    }

    CCodeGenerator& G() { return *m_generator; }

    long WriteView(long formId, const CString& name)
    {
        const CString base = name + "_" + IntToText((int)formId);
        CString programmingName = base;
        programmingName.Replace(" ", "_");
        return G().WriteFormViewFiles(formId, 40, 0, programmingName, name, name, "folder", nullptr, 1, -1);
    }

    GeneratorFixture m_model;
    std::unique_ptr<CCodeGenerator> m_generator;
};

TEST_F(FormViewPatternsTest, EveryPatternExpandsOverTheCustomerFormAndAFormWithoutItems)
{
    // The parameter texts first; the engine then expands them without the recording.
    std::vector<RecordedExpansion> calls;
    {
        PatternRecording recording;
        ASSERT_EQ(WriteView(60, "Customer Form"), 1);
        ASSERT_EQ(WriteView(80, "Empty Form"), 1);
        calls = recording.calls;
    }

    ExpectEveryPatternExpands(calls, FormViewPatternKeys());
}

TEST_F(FormViewPatternsTest, TheFilesOfTheCustomerForm)
{
    // Only the two forms' own files: the application texts are golden in the file-set test.
    TempFolder output;
    G().m_strOutputFolder = output.Path();
    ASSERT_EQ(WriteView(60, "Customer Form"), 1);
    std::string files;
    for (const char* name : {"Customer_Form_60Doc.h", "Customer_Form_60Doc.cpp", "Customer_Form_60View.h",
                             "Customer_Form_60View.cpp"}) {
        std::ifstream in(TextBytes(output.Path() + "/" + name), std::ios::binary);
        ASSERT_TRUE(in) << name;
        files += std::string("==== ") + name + "\n" +
                 std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_GOLDEN(files, "FormViewPatterns_customer_form.txt");
    // Text values of a filter go through the converter, never between bare quotes, and the column is
    // named as its table names it, quoted.
    EXPECT_NE(files.find("SqlQuoteName(CCustomerSet::Column_Customer_Name) + \" = '\" + "
                         "theCnv.Quote_String(Customer_Name_51) + \"'\""),
              std::string::npos);
}

} // namespace
