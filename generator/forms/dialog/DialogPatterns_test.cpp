// The patterns of a dialog form: its header and source, its reset function, the functions of its
// buttons and boxes and its entries in the application, expanded by the engine over the parameter
// texts that a customer dialog with a button of every kind and a dialog without items give.

#include "generator/CodeGenerator.h"

#include "common/TextConversions.h"
#include "generator/PatternRecording.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratorFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Every pattern a dialog expands.
std::set<std::string> DialogPatternKeys()
{
    std::set<std::string> keys = {
        "\\DialogForm\\GeneralForm_Dlg_File\\GeneralFormDlgH",
        "\\DialogForm\\GeneralForm_Dlg_File\\GeneralFormDlgCPP",
        "\\Data_Calcularion\\Reset_Form_Function_Body",
        "\\DialogForm\\GeneralForm_Button\\TextboxChangeFunctionInFormDlgFile",
        "\\DialogForm\\GeneralForm_Button\\TextboxChangeFunctionInSameFormDlgFile",
        "\\DialogForm\\GeneralForm_Button\\ButtonFunctionANYNEWBUTTONDefinitionInFormViewFile",
    };
    for (const char* word : FormButtonPatternWords())
        keys.insert(std::string("\\DialogForm\\GeneralForm_Button\\ButtonFunction") + word + "DefinitionInFormDlgFile");
    return keys;
}

class DialogPatternsTest : public EnglishTest
{
protected:
    // The customer dialog with a button of every kind, and a dialog without items.
    void SetUp() override
    {
        EnglishTest::SetUp();
        AddCustomerFormWithEveryButton("Dialog", "Customer Dialog", "Empty Dialog");
        m_generator = m_model.Prepare("Shop");
        m_model.ClearBoxes();
    }

    long WriteDialog(long formId, const CString& name)
    {
        CString programmingName = name + "_" + IntToText((int)formId);
        programmingName.Replace(" ", "_");
        return m_generator->WriteDialogFormFiles(formId, 40, 0, programmingName, name, name, "folder", nullptr, 1, -1);
    }

    GeneratorFixture m_model;
    std::unique_ptr<CCodeGenerator> m_generator;
};

TEST_F(DialogPatternsTest, EveryPatternExpandsOverTheCustomerDialogAndADialogWithoutItems)
{
    // The parameter texts first; the engine then expands them without the recording.
    std::vector<RecordedExpansion> calls;
    {
        PatternRecording recording;
        ASSERT_EQ(WriteDialog(60, "Customer Dialog"), 1);
        ASSERT_EQ(WriteDialog(80, "Empty Dialog"), 1);
        calls = recording.calls;
    }
    ExpectEveryPatternExpands(calls, DialogPatternKeys());
}

} // namespace
