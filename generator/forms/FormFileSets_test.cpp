// The file set of a form view and a dialog form through the recording hook: project and make
// entries, ids, the inputs the body generators get, the application's include, commands and
// rows, and a failing resource text.

#include "generator/CodeGenerator.h"

#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/PatternRecording.h"
#include "testing/Golden.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

// The names of the inputs of the form view's body generator; the dialog's has the set-list block
// after the extension-page block.
const char* const kViewInputs[] = {"stem", "identifier", "class base", "dialog id", "control id", "name",
                                   "show name", "form id", "initial clean", "base name", "table ids",
                                   "table count", "table reference texts", "key-control block", "auto-key block",
                                   "filter block", "extension-page block", "final-value block",
                                   "preset-value block", "joined text", "parent-list block", "include text",
                                   "header-include block", "class-names block", "waiting-form id"};

class FormFileSetTest : public EnglishTest
{
protected:
    // The small model with the dialog 'Pick Dialog' (35) on the menu showing the table's key, and
    // the order form's size.
    void SetUp() override
    {
        EnglishTest::SetUp();
        m_model.AddSmallModel();
        AddObjectRow(35, "Pick Dialog", "Dialog On Menu");
        AddMemberRow(12, 35);
        AddFormItemRow(35, 21, "EditBox");
        ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
        ExecuteModelSql("UPDATE Matter SET X = 300, Y = 200 WHERE Matter_ID = 35");
        m_generator = m_model.Prepare("Sales");
        m_model.ClearBoxes();
        // Those who may use the dialog.
        auto* transfer = new CGenMatterRecord;
        SetFormTransferForm(*transfer, 35);
        SetFormTransferUsedBy(*transfer, "Administrator;Clerk");
        G().m_pFormTransferList->AddTail(transfer);
    }

    CCodeGenerator& G() { return *m_generator; }

    long WriteView(const CString& base, long onMenu = 1, long waiting = -1)
    {
        return G().WriteFormViewFiles(30, 12, 0, base, "Order Form", "Order Form", "folder", nullptr, onMenu, waiting);
    }
    long WriteDialog(const CString& base, long onMenu = 1)
    {
        return G().WriteDialogFormFiles(35, 12, 0, base, "Pick Dialog", "Pick Dialog", "folder", nullptr, onMenu, -1);
    }

    const std::vector<CString>& LastBodyInputs() { return G().m_bodyGeneratorCalls.back().second; }

    // The recorded expansions of the application patterns, each with its parameter text.
    CString ApplicationExpansions(const PatternRecording& recording)
    {
        CString text;
        for (const RecordedExpansion& call : recording.calls)
            if (call.patternName.Find("AppFile_Include") >= 0 || call.patternName.Find("GeneralForm_Call") >= 0)
                text += "[" + PatternRecording::KeyOf(call.patternName) + "]\r\n" + call.parameterText;
        return text;
    }

    GeneratorFixture m_model;
    std::unique_ptr<CCodeGenerator> m_generator;
};

TEST_F(FormFileSetTest, AFormViewAndADialogGiveTheirGoldenTexts)
{
    PatternRecording recording;
    const int before = G().m_nSourceFiles;
    EXPECT_EQ(WriteView("Order_Form_30"), 1);
    EXPECT_EQ(G().m_nSourceFiles, before + 2);
    EXPECT_EQ(WriteDialog("Pick_Dialog_35"), 1);
    EXPECT_EQ(G().m_nSourceFiles, before + 3);
    EXPECT_EQ(G().m_strEnterKeyAddInOnOK, "\r\nEnterKeyAddInOnOK =;\r\n");
    EXPECT_EQ(G().m_bDataError, 0) << m_model.LogText() << (m_model.BoxTexts().empty() ? CString() : m_model.BoxTexts()[0]);

    CString text = G().m_strSourceHFiles + G().m_strSourceCPPFiles + G().m_strMakeFileHFile + G().m_strMakeFileCPPFile;
    ASSERT_EQ(G().m_bodyGeneratorCalls.size(), 2u);
    for (const auto& [name, inputs] : G().m_bodyGeneratorCalls) {
        const bool dialog = name == "GenerateDialogFormBody";
        EXPECT_EQ(inputs.size(), dialog ? 26u : 25u);
        text += "\r\n==== " + name + "\r\n";
        for (size_t i = 0, named = 0; i < inputs.size(); ++i) {
            CString label = dialog && i == 17 ? CString("set-list block") : CString(kViewInputs[named++]);
            text += "---- " + IntToText((int)i + 1) + " " + label + ": " + inputs[i] + "\r\n";
        }
    }
    text += "\r\n==== application\r\n" + G().m_strIncludeAddInAppFile + G().m_strAppHFileOnCommandInMsgMap +
            G().m_strAppFileOnCommandInMsgMap + G().m_strAppFileFunctionDefinition_FormView +
            G().m_strAppFileFunctionDefinition_DialogOnMenu + G().m_strMenuFormCommandList;
    text += "\r\n==== expansions\r\n" + ApplicationExpansions(recording);
    EXPECT_GOLDEN(std::string(text.GetString(), text.GetLength()), "FormFileSets_view_and_dialog.txt");
}

TEST_F(FormFileSetTest, TheFormViewsFiveParameterTexts)
{
    // One set, so that any change to a row of the order form shows as one difference. The
    // quantity gets its data type, and a button opens the pick dialog waiting for it.
    auto* type = new CGenMatterRecord;
    SetDataTypeName(*type, "long");
    SetDataTypeClassName(*type, "long");
    SetDataTypeInitialValue(*type, "0");
    G().m_pDataTypeList->AddTail(type);
    GeneratorFixture::AddObjectRecord(G(), 36, "Pick", "Button Open", "BOOL");
    auto* button = new CGenMatterRecord;
    SetFormItemForm(*button, 30);
    SetFormItemId(*button, 36);
    SetFormItemEqualTo(*button, -1);
    SetFormItemContainer(*button, -1);
    SetFormItemTargetForm(*button, 35);
    SetFormItemFlags(*button, 0x2800);
    SetFormItemGroup(*button, 36);
    SetFormItemKind(*button, "Button Open");
    SetFormItemRunText(*button, "..Pick_Dialog:35(Quantity:31)");
    SetFormItemName(*button, "Pick");
    G().m_pFormItemList->AddTail(button);
    PatternRecording recording;
    EXPECT_EQ(WriteView("Order_Form_30"), 1);
    CString text;
    for (const RecordedExpansion& call : recording.calls)
        if (call.patternName.Find("GeneralForm_Doc_View_File") >= 0 || call.patternName.Find("Reset_Form") >= 0 ||
            call.patternName.Find("GeneralForm_Button") >= 0)
            text += "==== " + PatternRecording::KeyOf(call.patternName) + "\r\n" + call.parameterText;
    EXPECT_GOLDEN(std::string(text.GetString(), text.GetLength()), "FormFileSets_form_view_texts.txt");
}

TEST_F(FormFileSetTest, NamesAndIdsOfTheBaseName)
{
    struct Case
    {
        const char* base;
        bool dialog;
        const char* stem;
        const char* identifier;
        const char* dialogId;
        const char* controlId;
        const char* templateLine;
        const char* commandLine;
    };
    const Case cases[] = {
        {"Customer_12", false, "CUSTOMER_12VIEW", "Customer_12ViewForm", "IDD_CUSTOMER_12VIEW_FORM",
         "IDC_CUSTOMER_12VIEW_FORM", "Dialog_Menu_Template = IDR_CUSTOMER_12VIEW_TMPL;",
         "FormViewCommand = ID_CUSTOMER_12VIEW_FORM;"},
        {"Sales Order_7", false, "SALES ORDER_7VIEW", "SalesOrder_7ViewForm", "IDD_SALES ORDER_7VIEW_FORM",
         "IDC_SALES ORDER_7VIEW_FORM", "Dialog_Menu_Template = IDR_SALES ORDER_7VIEW_TMPL;",
         "FormViewCommand = ID_SALES ORDER_7VIEW_FORM;"},
        {"Pick_35", true, "PICK_35DLG", "Pick_35DlgForm", "IDD_PICK_35DLG_DIALOG", "IDC_PICK_35DLG_FORM",
         "Dialog_Menu_Template = IDR_PICK_35DLG_TMPL;", "FormDlgCommand = ID_PICK_35DLG_FORM;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        PatternRecording recording;
        EXPECT_EQ(c.dialog ? WriteDialog(c.base) : WriteView(c.base), 1);
        const std::vector<CString>& inputs = LastBodyInputs();
        EXPECT_EQ(inputs[0], c.stem);
        EXPECT_EQ(inputs[1], c.identifier);
        EXPECT_EQ(inputs[3], c.dialogId);
        EXPECT_EQ(inputs[4], c.controlId);
        EXPECT_EQ(inputs[9], c.base);
        CString expansions = ApplicationExpansions(recording);
        EXPECT_GE(expansions.Find(c.templateLine), 0) << expansions;
        EXPECT_GE(expansions.Find(c.commandLine), 0) << expansions;
        CString file = CString("SOURCE=.\\") + c.base + (c.dialog ? "Dlg.cpp" : "View.cpp");
        EXPECT_GE(G().m_strSourceCPPFiles.Find(file), 0);
    }
}

TEST_F(FormFileSetTest, AWaitingFormIncludesTheMessageQueueOnlyWhenTheModelHasOne)
{
    for (const char* queue : {"", "Form_Message_QueueSet"}) {
        SCOPED_TRACE(queue);
        PatternRecording recording;
        G().m_strMessageTableSet = queue;
        EXPECT_EQ(WriteView("Order_Form_30", 0, 30), 1);
        const CString& include = LastBodyInputs()[21];
        if (*queue)
            EXPECT_GE(include.Find("#include \"Form_Message_QueueSet.h\";\r\n"), 0) << include;
        else
            EXPECT_LT(include.Find("Form_Message_Queue"), 0) << include;
        EXPECT_EQ(LastBodyInputs()[24], "30");
    }
}

TEST_F(FormFileSetTest, AFailingResourceTextFlagsTheRunAndKeepsTheEntries)
{
    PatternRecording recording;
    recording.fails = [](const CString& name) { return name.Find("\\Resource\\") >= 0; };
    EXPECT_EQ(WriteView("Order_Form_30"), 0);
    EXPECT_EQ(G().m_bDataError, 1);
    EXPECT_GE(G().m_strSourceHFiles.Find("SOURCE=.\\Order_Form_30Doc.h"), 0);
    EXPECT_EQ(G().m_bodyGeneratorCalls.size(), 1u);
}

// ---- The application's include and command of a form ----

TEST_F(FormFileSetTest, CommandRowsOnAndOffTheMenu)
{
    struct Case
    {
        bool dialog;
        int onMenu;
        long processOpen;
        long width, height;
        const char* row;
        bool mapped;
        bool menuRow;
    };
    G().m_strProjectName = "Sales";
    G().m_strLoginUserDeclaration = "Shop OShop__10";
    const Case cases[] = {
        {false, 1, -1, 968, 6910, "Sales; Order Form; 30; Order_Form_30ViewForm; Order_Form_30View; IDR_T; "
                                  "Order_Form_30Doc; 729; 4986; Shop; OShop__10; ;1;;Shown;\r\n", true, true},
        {false, 0, 30, 0, 0, "Sales; Order Form; 30; Order_Form_30ViewForm; Order_Form_30View; IDR_T; "
                             "Order_Form_30Doc; 0; 0; Shop; OShop__10; ;;30;Shown;\r\n", true, false},
        {true, 1, -1, 100, 100, "Sales; Pick Dialog; 35; Pick_35DlgForm; Pick_35Dlg; IDR_T; ; 75; 72; Shop; "
                                "OShop__10; Administrator$Clerk;1;;\r\n", true, true},
        {true, 0, -1, 100, 100, "Sales; Pick Dialog; 35; Pick_35DlgForm; Pick_35Dlg; IDR_T; ; 75; 72; Shop; "
                                "OShop__10; Administrator$Clerk;;;\r\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        PatternRecording recording;
        const CString section = G().m_strAppHFileOnCommandInMsgMap, map = G().m_strAppFileOnCommandInMsgMap;
        const CString menu = G().m_strMenuFormCommandList;
        CString& rows = c.dialog ? G().m_strAppFileFunctionDefinition_DialogOnMenu
                                 : G().m_strAppFileFunctionDefinition_FormView;
        const CString rowsBefore = rows;
        BOOL done = c.dialog ? G().AddDialogMenuCommand(35, "Pick_35DlgForm", "Pick_35Dlg", "IDR_T", "", "Pick Dialog",
                                                        "Shown", "ID_C", c.width, c.height, c.onMenu, c.processOpen)
                             : G().AddFormViewMenuCommand(30, "Order_Form_30ViewForm", "Order_Form_30View", "IDR_T",
                                                          "Order_Form_30Doc", "Order Form", "Shown", "ID_C", c.width,
                                                          c.height, c.onMenu, c.processOpen);
        EXPECT_TRUE(done);
        EXPECT_EQ(rows, rowsBefore + c.row);
        const char* key = c.dialog ? "\\DialogForm\\GeneralForm_Call_The_Form_Dlg\\Form_Dlg_Command_In_App_"
                                   : "\\FormView\\GeneralForm_Call_The_Form_View\\Form_View_Command_In_App_";
        EXPECT_EQ(G().m_strAppHFileOnCommandInMsgMap,
                  section + (c.mapped ? CString("expanded ") + key + "HFile_MsgSection" : CString()));
        EXPECT_EQ(G().m_strAppFileOnCommandInMsgMap,
                  map + (c.mapped ? CString("expanded ") + key + "CppFile_MsgMap" : CString()));
        EXPECT_EQ(G().m_strMenuFormCommandList, menu + (c.menuRow ? "Shown;ID_C;\r\n" : ""));
        ASSERT_EQ(recording.calls.size(), 2u);
        EXPECT_EQ(recording.calls[1].parameterText, CString("FormMatter") + (c.dialog ? "Dlg" : "View") +
                                                        "FormCommand = " + (c.dialog ? "Pick_35DlgForm" : "Order_Form_30ViewForm") +
                                                        ";\r\nForm" + (c.dialog ? "Dlg" : "View") + "Command = ID_C;\r\n");
    }
}

TEST_F(FormFileSetTest, AFailingExpansionAppendsWhatWentBeforeIt)
{
    for (const char* failing : {"HFile_MsgSection", "CppFile_MsgMap"}) {
        SCOPED_TRACE(failing);
        PatternRecording recording;
        recording.fails = [failing](const CString& name) { return name.Find(failing) >= 0; };
        G().m_bDataError = 0;
        const CString section = G().m_strAppHFileOnCommandInMsgMap, map = G().m_strAppFileOnCommandInMsgMap;
        const CString rows = G().m_strAppFileFunctionDefinition_FormView, menu = G().m_strMenuFormCommandList;
        EXPECT_FALSE(G().AddFormViewMenuCommand(30, "F", "V", "IDR_T", "D", "Order Form", "Shown", "ID_C", 0, 0, 1, -1));
        EXPECT_EQ(G().m_bDataError, 1);
        EXPECT_EQ(G().m_strAppHFileOnCommandInMsgMap != section, CString(failing) == "CppFile_MsgMap");
        EXPECT_EQ(G().m_strAppFileOnCommandInMsgMap, map);
        EXPECT_EQ(G().m_strAppFileFunctionDefinition_FormView, rows);
        EXPECT_EQ(G().m_strMenuFormCommandList, menu);
    }
    PatternRecording recording;
    recording.fails = [](const CString&) { return true; };
    const CString include = G().m_strIncludeAddInAppFile;
    EXPECT_FALSE(G().AddDialogAppInclude("IDR_T", 35, "Pick_35"));
    EXPECT_EQ(G().m_strIncludeAddInAppFile, include);
}

TEST_F(FormFileSetTest, AZeroDrawingScaleCountsAsOne)
{
    SavedValue<double> scaleX(theApp.m_dScaleX);
    theApp.m_dScaleX = 0;
    PatternRecording recording;
    const CString rows = G().m_strAppFileFunctionDefinition_DialogOnMenu;
    EXPECT_TRUE(G().AddDialogMenuCommand(35, "F", "V", "IDR_T", "", "Pick Dialog", "Shown", "ID_C", 968, 0, 0, -1));
    EXPECT_GE(G().m_strAppFileFunctionDefinition_DialogOnMenu.Find("; 729; 0; "), rows.GetLength());
    EXPECT_GE(m_model.LogText().Find("The drawing scale is 0"), 0);
}

} // namespace
