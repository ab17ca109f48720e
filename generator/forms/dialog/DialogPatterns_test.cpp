// The patterns of a dialog form: its header and source, its reset function, the functions of its
// buttons and boxes and its entries in the application, expanded by the engine over the parameter
// texts that a customer dialog with a button of every kind and a dialog without items give.

#include "generator/CodeGenerator.h"

#include "common/Globals.h"
#include "common/TextConversions.h"
#include "formrules/FormStore.h"
#include "generator/PatternEngine.h"
#include "generator/PatternRecording.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The button kinds of the customer dialog; "Button Process" stands for every kind without a
// pattern of its own.
const char* const kButtonKinds[] = {
    "Button OK",     "Button Save",        "Button Save New", "Button Save Existed", "Button Login",
    "Button Load",   "Button Select Deleting", "Button Delete Record", "Button Clean Database",
    "Button Select", "Button Clean",       "Button Create",   "Button Cancel",       "Button Close",
    "Button Add",    "Button Delete",      "Button Change",   "Button Transfer",     "Button Transfer Self",
    "Button Input",  "Button Output",      "Button Open",     "Button Web",          "Button Submit",
    "Button Move",   "Button Replace",     "Button Exit",     "Button ANYNEWBUTTON", "Button Run",
    "Button Make Message", "Button Process"};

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
    for (const char* word : {"OK", "Save", "SaveNew", "SaveExisted", "Login", "Load", "SelectDeleting",
                             "DeleteRecord", "CleanDatabase", "Select", "Clean", "Create", "Cancel", "Close", "Add",
                             "DeleteLine", "Change", "Transfer", "Input", "Open", "Web", "Submit", "Move", "Replace",
                             "Exit", "Run", "Process", "TransferSelf", "Output", "Set"})
        keys.insert(std::string("\\DialogForm\\GeneralForm_Button\\ButtonFunction") + word + "DefinitionInFormDlgFile");
    return keys;
}

std::string Bytes(const CString& text) { return std::string(text.GetString(), text.GetLength()); }

class DialogPatternsTest : public EnglishTest
{
protected:
    // The customer dialog (60) on the table Customer (50) of the database Depot (40): the
    // customer's name and age, an age doubled by a reset value, a box that opens the dialog Pick
    // (70) and one that opens the dialog itself, and a button of every kind. The dialog 80 has no
    // items.
    void SetUp() override
    {
        EnglishTest::SetUp();
        AddObjectRow(40, "Depot", "Database");
        AddObjectRow(50, "Customer", "Database Table");
        AddObjectRow(51, "Customer_Name", "Database Key Text");
        AddObjectRow(52, "Age", "Long");
        AddMemberRow(40, 50);
        AddMemberRow(50, 51);
        AddMemberRow(50, 52);
        AddObjectRow(60, "Customer Dialog", "Dialog");
        AddObjectRow(61, "Double_Age", "Long");
        AddObjectRow(62, "Note", "Text");
        AddObjectRow(63, "Again", "Text");
        AddObjectRow(70, "Pick", "Dialog");
        AddObjectRow(80, "Empty Dialog", "Dialog");
        for (long member : {61L, 62L, 63L})
            AddMemberRow(60, member);
        AddFormItemRow(60, 51, "EditBox");
        AddFormItemRow(60, 52, "EditBox");
        AddFormItemRow(60, 61, "EditBox");
        GeneratorFixture::SetFormItemColumn(60, 61, "ResetData", "'Age:52*2'");
        AddFormItemRow(60, 62, "EditBox");
        GeneratorFixture::SetFormItemColumn(60, 62, "Run_A_Dialog_Form", "70");
        GeneratorFixture::SetFormItemColumn(60, 62, "Form_Special", "'Note:62'");
        AddFormItemRow(60, 63, "EditBox");
        GeneratorFixture::SetFormItemColumn(60, 63, "Run_A_Dialog_Form", "60");
        GeneratorFixture::SetFormItemColumn(60, 63, "Form_Special", "'Again:63'");
        long id = 100;
        for (const char* kind : kButtonKinds) {
            CString name = kind + 7;
            name.Replace(" ", "_");
            AddObjectRow(id, name, kind);
            AddMemberRow(60, id);
            AddFormItemRow(60, id, kind);
            if (CString(kind).Find("Select") >= 0 || CString(kind) == "Button Delete Record")
                GeneratorFixture::SetFormItemColumn(60, id, "Run_A_Dialog_Form", "50");
            ++id;
        }
        ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
        ExecuteModelSql("UPDATE Matter SET X = 300, Y = 200 WHERE Matter_ID IN (60, 70, 80)");
        m_generator = m_model.Prepare("Shop");
        m_model.ClearBoxes();
    }

    long WriteDialog(long formId, const CString& name)
    {
        CString programmingName = name + "_" + IntToText((int)formId);
        programmingName.Replace(" ", "_");
        return m_generator->WriteDialogFormFiles(formId, 40, 0, programmingName, name, name, "folder", nullptr, 1, -1);
    }

    // What the engine gives for one recorded expansion; FALSE with its error text on a failure.
    static BOOL Expand(const RecordedExpansion& call, CString& result, CString& error)
    {
        const CString key = PatternRecording::KeyOf(call.patternName);
        CString builtIn = theFormStore.LoadBuiltInPattern(1, CString(), -1, key, 0);
        auto engine = std::make_unique<CPatternEngine>(key);
        BOOL ok = engine->GenerateFromPattern(ProgramDirectory + "\\Language\\Project Frames" + key,
                                              call.parameterText, CString(), &result, builtIn);
        error = engine->GetLastErrorText();
        return ok;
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

    const std::set<std::string> wanted = DialogPatternKeys();
    std::map<std::string, int> expanded;
    for (const RecordedExpansion& call : calls) {
        const std::string key = Bytes(PatternRecording::KeyOf(call.patternName));
        if (!wanted.count(key))
            continue;
        CString result, error;
        // The failing pattern names itself.
        EXPECT_TRUE(Expand(call, result, error)) << key << ":\n" << error << "\nover\n" << call.parameterText;
        ++expanded[key];
    }
    for (const std::string& key : wanted)
        EXPECT_GT(expanded[key], 0) << key << " was not expanded";
}

} // namespace
