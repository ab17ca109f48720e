// The function of one form item through the recording hook: the pattern of each item kind, the
// parameter texts of a form-view button and a dialog item, the message-queue include, the
// "Process" message and a failing expansion.

#include "generator/CodeGenerator.h"

#include "common/Globals.h"
#include "common/TextConversions.h"
#include "generator/PatternEngine.h"
#include "generator/PatternRecording.h"
#include "generator/forms/FormWriterTesting.h"
#include "testing/Golden.h"
#include "testing/SavedValue.h"
#include "platform/core/Path.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The inputs of one call; the texts not set here name their place ("[22]") so that a golden
// text shows where each one lands.
struct ItemCall
{
    CString kind = "Button Save";
    CString targetKind = "Form";
    CString targetClass = "COrders_7View";
    int textBoxMode = 0;
};

class ItemClassParametersTest : public FormWriterTest
{
protected:
    BOOL Call(BOOL dialog, const ItemCall& call, CString* functionText, CString* includeText)
    {
        auto place = [](int n) { return "[" + IntToText(n) + "]"; };
        auto block = [](int n) { return "\r\nBlock" + IntToText(n) + "(1)\r\nrow" + IntToText(n) + ";\r\n"; };
        auto fn = dialog ? &CCodeGenerator::BuildDialogClassParameters : &CCodeGenerator::BuildFormViewClassParameters;
        return (G().*fn)(30, "Orders_7", "Orders_7View", 31, 4, "Amount", call.kind, call.targetKind,
                         call.targetClass, place(10), place(11), place(12), place(13), ",12,40,", place(15),
                         place(16), place(17), place(18), place(19), functionText, "IDC_ORDERS_7VIEW_FORM", block(22),
                         block(23), block(24), block(25), block(26), block(27), block(28), block(29), block(30),
                         block(31), block(32), call.textBoxMode, place(34), place(35), place(36), place(37), "1",
                         includeText, block(40), nullptr);
    }
};

TEST_F(ItemClassParametersTest, EachItemKindTakesThePatternOfItsFamily)
{
    struct Case
    {
        const char* kind;
        int textBoxMode;
        const char* targetClass;
        BOOL dialog;
        const char* pattern;
    };
    const Case cases[] = {
        {"Button Search", 0, "", FALSE, "\\FormView\\GeneralForm_Button\\ButtonFunctionLoadDefinitionInFormViewFile"},
        {"Button Display All", 0, "", FALSE,
         "\\FormView\\GeneralForm_Button\\ButtonFunctionOpenDefinitionInFormViewFile"},
        {"Button Delete", 1, "", TRUE, "\\DialogForm\\GeneralForm_Button\\ButtonFunctionDeleteLineDefinitionInFormDlgFile"},
        {"Button Make Message", 0, "", FALSE,
         "\\FormView\\GeneralForm_Button\\ButtonFunctionSetDefinitionInFormViewFile"},
        {"EditBoxPassword", 1, "CCustomer_9View", FALSE,
         "\\FormView\\GeneralForm_Button\\TextboxChangeFunctionInFormViewFile"},
        {"Grid Table_2", 1, "COrders_7View", FALSE,
         "\\FormView\\GeneralForm_Button\\TextboxChangeFunctionInSameFormViewFile"},
        {"ListBox", 1, "COrders_7View", TRUE, "\\DialogForm\\GeneralForm_Button\\TextboxChangeFunctionInSameFormDlgFile"},
        {"ComboBox", 0, "COrders_7View", FALSE,
         "\\FormView\\GeneralForm_Button\\ButtonFunctionProcessDefinitionInFormViewFile"},
        {"CheckBox", 1, "COrders_7View", TRUE, "\\DialogForm\\GeneralForm_Button\\ButtonFunctionProcessDefinitionInFormDlgFile"},
        // Names the built-in store does not hold: they are read from pattern files.
        {"Button Transfer Self", 0, "", FALSE,
         "\\FormView\\GeneralForm_Button\\ButtonFunctionTransferSelfDefinitionInFormViewFile"},
        {"Button Output", 0, "", FALSE, "\\FormView\\GeneralForm_Button\\ButtonFunctionOutputDefinitionInFormViewFile"},
        {"Button ANYNEWBUTTON", 0, "", FALSE,
         "\\FormView\\GeneralForm_Button\\ButtonFunctionANYNEWBUTTONDefinitionInFormViewFile"},
        {"Button ANYNEWBUTTON", 0, "", TRUE,
         "\\DialogForm\\GeneralForm_Button\\ButtonFunctionANYNEWBUTTONDefinitionInFormViewFile"},
        {"Button Transfer Self", 0, "", TRUE,
         "\\DialogForm\\GeneralForm_Button\\ButtonFunctionTransferSelfDefinitionInFormDlgFile"},
    };
    for (const Case& c : cases) {
        PatternRecording recording;
        ItemCall call;
        call.kind = c.kind;
        call.textBoxMode = c.textBoxMode;
        call.targetClass = c.targetClass;
        CString function = "before|";
        CString include;
        EXPECT_TRUE(Call(c.dialog, call, &function, &include)) << c.kind;
        ASSERT_EQ(recording.calls.size(), 1u) << c.kind;
        EXPECT_EQ(recording.calls[0].patternName, ProgramDirectory + "\\Language\\Project Frames" + c.pattern) << c.kind;
        EXPECT_EQ(recording.calls[0].outputPath, "") << c.kind;
        EXPECT_EQ(function, "before|expanded " + CString(c.pattern)) << c.kind;
    }
    EXPECT_EQ(G().m_bDataError, 0);
}

TEST_F(ItemClassParametersTest, AButtonAndADialogItemGiveTheirGoldenParameterTexts)
{
    PatternRecording recording;
    G().m_strOnGridGroupIdBlock = "\r\nOnGridGroupID(1)\r\n4;\r\n";
    G().m_strOnGridGroupBlock = "\r\nOnGridGroup(1, 2, 3, 4)\r\n4; Button Save; Amount; 31;\r\n";
    G().m_strButtonUsedBy_Get_Position_From_UserNameID = "\r\nButtonUsedBy_Get_Position_From_UserNameID(1,2,3,4,5,6)\r\n";
    G().m_strDbItemPointsToSelf = "1";
    CString function, include;
    ASSERT_TRUE(Call(FALSE, ItemCall(), &function, &include));
    ItemCall dialogItem;
    dialogItem.kind = "EditBox";
    dialogItem.textBoxMode = 1;
    dialogItem.targetKind = "Dialog";
    ASSERT_TRUE(Call(TRUE, dialogItem, &function, &include));
    ASSERT_EQ(recording.calls.size(), 2u);
    const CString text = "==== form view button\r\n" + recording.calls[0].parameterText + "==== dialog item\r\n" +
                         recording.calls[1].parameterText;
    EXPECT_GOLDEN(std::string(text.GetString(), text.GetLength()), "ItemClassParameters_button_and_dialog.txt");
    // The dialog's name and target kind share one line.
    EXPECT_GE(recording.calls[1].parameterText.Find("Name = Amount;  Dialog_Or_FormView_Type = Dialog;\r\n"), 0);
    EXPECT_EQ(include, "");
    // The engine still reads both values of the shared line.
    recording.expands = [](const CString& name) { return name.IsEmpty(); };
    auto engine = std::make_unique<CPatternEngine>();
    CString result;
    ASSERT_TRUE(engine->GenerateFromPattern("", recording.calls[1].parameterText, "", &result,
                                            "$#Name#|$#Dialog_Or_FormView_Type#|$#ItemType#"));
    EXPECT_EQ(result, "Amount|Dialog|EditBox");
}

TEST_F(ItemClassParametersTest, TwoMessageButtonsAddTheQueueIncludeOnce)
{
    PatternRecording recording;
    ItemCall call;
    call.kind = "Button Make Message";
    CString function, include = "\r\nLoadSave(1)\r\n";
    ASSERT_TRUE(Call(FALSE, call, &function, &include));
    ASSERT_TRUE(Call(FALSE, call, &function, &include));
    EXPECT_EQ(include, "\r\nLoadSave(1)\r\n#include \"Form_Message_QueueSet.h\";\r\n");
}

TEST_F(ItemClassParametersTest, AProcessTargetIsAnnouncedOncePerCallBeforeThePattern)
{
    PatternRecording recording;
    std::vector<size_t> boxesAtExpansion;
    recording.result = [&](const CString&) {
        boxesAtExpansion.push_back(m_model.BoxTexts().size());
        return CString("f");
    };
    ItemCall call;
    call.kind = "Button Run";
    call.targetKind = "Process";
    CString function, include;
    ASSERT_TRUE(Call(FALSE, call, &function, &include));
    call.targetKind = "Form";
    ASSERT_TRUE(Call(FALSE, call, &function, &include));
    EXPECT_EQ(m_model.BoxTexts(), (std::vector<CString>{"Process"}));
    EXPECT_EQ(boxesAtExpansion, (std::vector<size_t>{1, 1}));
}

TEST_F(ItemClassParametersTest, AFailingExpansionLeavesItsDataInTheOutputFolder)
{
    TempFolder output;
    G().m_strOutputFolder = output.Path();
    PatternRecording recording;
    recording.fails = [](const CString& name) { return name.Find("ButtonFunctionSave") >= 0; };
    recording.partial = [](const CString&) { return CString("void OnSave("); };
    CString function = "before|", include;
    EXPECT_FALSE(Call(FALSE, ItemCall(), &function, &include));

    EXPECT_EQ(function, "before|void OnSave(");
    EXPECT_EQ(G().m_bDataError, 1);
    const CString message = "Error ! please see the REMAINED File: "
                            "\\FormView\\GeneralForm_Button\\ButtonFunctionSaveDefinitionInFormViewFile  and its data "
                            "in Error__ButtonFunctionSaveDefinitionInFormViewFile";
    EXPECT_EQ(m_model.BoxTexts(), (std::vector<CString>{message}));
    EXPECT_GE(m_model.LogText().Find(message), 0);
    const CString debugFile = output.Path() + "/_Error__ButtonFunctionSaveDefinitionInFormViewFile_";
    ASSERT_TRUE(AfxIsRegularFile(debugFile));
    ASSERT_EQ(recording.calls.size(), 1u);
    EXPECT_EQ(CString(ReadFileBytes(debugFile)), recording.calls[0].parameterText);
}

TEST_F(ItemClassParametersTest, APatternFileThatIsMissingTakesTheFailurePath)
{
    // No pattern files at all: the names the store does not hold have nowhere to come from.
    TempFolder program, output;
    SavedValue<CString> programDirectory(ProgramDirectory);
    ProgramDirectory = program.Path();
    G().m_strOutputFolder = output.Path();
    ItemCall call;
    call.kind = "Button Output";
    CString function, include;
    EXPECT_FALSE(Call(FALSE, call, &function, &include));
    EXPECT_EQ(G().m_bDataError, 1);
    EXPECT_TRUE(AfxIsRegularFile(output.Path() + "/_Error__ButtonFunctionOutputDefinitionInFormViewFile_"));
}

} // namespace
