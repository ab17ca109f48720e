// The patterns of a form view: its document and view files, its reset function, the functions of
// its buttons and boxes and its entries in the application, expanded by the engine over the
// parameter texts that a customer form with a button of every kind and a form without items
// give; and the generated files of the customer form.

#include "generator/CodeGenerator.h"

#include "common/Globals.h"
#include "common/TextConversions.h"
#include "formrules/FormStore.h"
#include "generator/GenMatterRecord.h"
#include "generator/PatternEngine.h"
#include "generator/PatternRecording.h"
#include "testing/Golden.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// The button kinds of the customer form; "Button Process" stands for every kind without a
// pattern of its own.
const char* const kButtonKinds[] = {
    "Button OK",     "Button Save",        "Button Save New", "Button Save Existed", "Button Login",
    "Button Load",   "Button Select Deleting", "Button Delete Record", "Button Clean Database",
    "Button Select", "Button Clean",       "Button Create",   "Button Cancel",       "Button Close",
    "Button Add",    "Button Delete",      "Button Change",   "Button Transfer",     "Button Transfer Self",
    "Button Input",  "Button Output",      "Button Open",     "Button Web",          "Button Submit",
    "Button Move",   "Button Replace",     "Button Exit",     "Button ANYNEWBUTTON", "Button Run",
    "Button Make Message", "Button Process"};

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
    for (const char* word : {"OK", "Save", "SaveNew", "SaveExisted", "Login", "Load", "SelectDeleting",
                             "DeleteRecord", "CleanDatabase", "Select", "Clean", "Create", "Cancel", "Close", "Add",
                             "DeleteLine", "Change", "Transfer", "Input", "Open", "Web", "Submit", "Move", "Replace",
                             "Exit", "Run", "Process", "TransferSelf", "Output", "Set", "ANYNEWBUTTON"})
        keys.insert(std::string("\\FormView\\GeneralForm_Button\\ButtonFunction") + word + "DefinitionInFormViewFile");
    return keys;
}

std::string Bytes(const CString& text) { return std::string(text.GetString(), text.GetLength()); }

class FormViewPatternsTest : public EnglishTest
{
protected:
    // The customer form (60) on the table Customer (50) of the database Depot (40): the
    // customer's name and age, an age doubled by a reset value, a box that opens the dialog Pick
    // (70) and one that opens the form itself, and a button of every kind. The form 80 has no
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
        AddObjectRow(60, "Customer Form", "Form");
        AddObjectRow(61, "Double_Age", "Long");
        AddObjectRow(62, "Note", "Text");
        AddObjectRow(63, "Again", "Text");
        AddObjectRow(70, "Pick", "Dialog");
        AddObjectRow(80, "Empty Form", "Form");
        for (long member : {61L, 62L, 63L})
            AddMemberRow(60, member);
        AddFormItemRow(60, 51, "EditBox");
        AddFormItemRow(60, 52, "EditBox");
        AddFormItemRow(60, 61, "EditBox");
        GeneratorFixture::SetFormItemColumn(60, 61, "ResetData", "'Age:52*2'");
        // A box keeps the form it opens only with a special text.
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
            // The select and delete buttons name their table.
            if (CString(kind).Find("Select") >= 0 || CString(kind) == "Button Delete Record")
                GeneratorFixture::SetFormItemColumn(60, id, "Run_A_Dialog_Form", "50");
            ++id;
        }
        ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
        ExecuteModelSql("UPDATE Matter SET X = 300, Y = 200 WHERE Matter_ID IN (60, 70, 80)");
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

    const std::set<std::string> wanted = FormViewPatternKeys();
    std::map<std::string, int> expanded;
    for (const RecordedExpansion& call : calls) {
        const std::string key = Bytes(PatternRecording::KeyOf(call.patternName));
        if (!wanted.count(key))
            continue;
        CString result, error;
        EXPECT_TRUE(Expand(call, result, error)) << key << ":\n" << error << "\nover\n" << call.parameterText;
        ++expanded[key];
    }
    for (const std::string& key : wanted)
        EXPECT_GT(expanded[key], 0) << key << " was not expanded";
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
        std::ifstream in(Bytes(output.Path() + "/" + name), std::ios::binary);
        ASSERT_TRUE(in) << name;
        files += std::string("==== ") + name + "\n" +
                 std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_GOLDEN(files, "FormViewPatterns_customer_form.txt");
    // Text values of a filter go through the converter, never between bare quotes.
    EXPECT_NE(files.find("\"[Customer_Name] = '\" + theCnv.Quote_String(Customer_Name_51) + \"'\""), std::string::npos);
}

} // namespace
