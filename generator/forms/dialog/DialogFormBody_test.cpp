// The class of a dialog form through the recording hook: the three parameter texts of a dialog
// without items, the settings read from the model, the reset function's escaping and the failure
// paths; then the rows of the item passes (grids, groups and command maps, trees and list
// locations, run targets, the Enter key and login checks, control functions, button targets).

#include "generator/forms/dialog/DialogFormBody.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "generator/GenMatterRecord.h"
#include "generator/PatternRecording.h"
#include "generator/forms/FormWriterTesting.h"
#include "platform/core/Path.h"
#include "testing/Golden.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

const char kHeader[] = "\\DialogForm\\GeneralForm_Dlg_File\\GeneralFormDlgH";
const char kSource[] = "\\DialogForm\\GeneralForm_Dlg_File\\GeneralFormDlgCPP";
const char kReset[] = "\\Data_Calcularion\\Reset_Form_Function_Body";

class DialogFormBodyTest : public FormWriterTest
{
protected:
    using Body = CCodeGenerator::DialogFormBody;
    using Target = CCodeGenerator::DialogButtonTarget;

    void SetUp() override
    {
        FormWriterTest::SetUp();
        ExecuteModelSql("DELETE FROM Form_And_Transfer");
        G().m_strOutputFolder = m_output.Path();
        G().m_strProjectName = "Sales";
        for (CObList** list : {&G().m_pDataTypeList})
            if (*list)
                while (!(*list)->IsEmpty())
                    delete (*list)->RemoveHead();
        if (!G().m_pDataTypeList)
            G().m_pDataTypeList = new CObList(10);
        G().m_strEnterKeyAddInOnOK = "\r\nEnterKeyAddInOnOK =;\r\n";
        G().m_nGridCount = 0;
    }

    // The dialog Order_5 (form id 5) as the driver hands it over; the driver's blocks name their
    // place so that a golden text shows where each lands.
    std::unique_ptr<Body> MakeBody(long formId = 5)
    {
        auto body = std::make_unique<Body>();
        body->baseName = "Order_5";
        body->classBase = "Order_5Dlg";
        body->stem = "ORDER_5DLG";
        body->identifier = "Order_5DlgForm";
        body->dialogId = "IDD_ORDER_5DLG_DIALOG";
        body->controlId = "IDC_ORDER_5DLG_FORM";
        body->name = "Order";
        body->showName = "Order form";
        body->formId = formId;
        body->initialClean = 1;
        body->keyControlBlock = "\r\nKeyControl_ChangeKillfocus(1,2,3,4,5,6)\r\n";
        body->autoKeyBlock = "\r\n[autoKey]\r\n";
        body->filterBlock = "\r\n[filter]\r\n";
        body->extensionPageBlock = "\r\n[extensionPage]\r\n";
        body->setListBlock = "\r\n[setList]\r\n";
        body->finalValueBlock = "\r\n[finalValue]\r\n";
        body->presetValueBlock = "\r\n[presetValue]\r\n";
        body->loadSaveBlocks = "[loadSave]\r\n";
        body->parentListBlock = "\r\n[parentList]\r\n";
        body->includeLines = "\r\nsIncludeAddInOneFormDlgFile(1)\r\n#include \"stdafx.h\";\r\n";
        body->headerIncludes = "IncludeAddInFormDlg_HFile(1)\r\n";
        body->parentClassNames = "ClassNames_Of_ParentMatterInFormDlg(1, 2)\r\n\r\n";
        return body;
    }

    long Write(Body& body) { return G().WriteDialogFormBody(body); }
    void SetUpBody(Body& body) { G().SetUpDialogFormBody(body); }
    // Drops the item records a case made.
    void ClearItems()
    {
        while (!G().m_pFormItemList->IsEmpty())
            delete G().m_pFormItemList->RemoveHead();
    }
    void FirstPass(Body& body)
    {
        G().SetUpDialogFormBody(body);
        G().RunDialogFirstItemPass(body);
    }
    void TargetPass(Body& body) { G().RunDialogTargetPass(body); }
    void ControlPass(Body& body) { G().RunDialogControlFunctionPass(body); }
    void Resolve(Body& body, const CGenMatterRecord& item, Target& target)
    {
        G().ResolveDialogButtonTarget(body, item, target);
    }
    void MainPass(Body& body) { G().RunDialogMainItemPass(body); }

    // The recorded call of a pattern; null when it did not run.
    static const RecordedExpansion* CallOf(const PatternRecording& recording, const char* pattern)
    {
        for (const RecordedExpansion& call : recording.calls)
            if (PatternRecording::KeyOf(call.patternName) == pattern)
                return &call;
        return nullptr;
    }

    // The block's rows: the text after its heading.
    static CString RowsOf(const CString& block, const CString& heading) { return block.Mid(heading.GetLength()); }

    CGenMatterRecord* DataType(LPCTSTR name)
    {
        auto* type = new CGenMatterRecord;
        type->m_strText1 = name;
        G().m_pDataTypeList->AddTail(type);
        return type;
    }
    void Transfer(long form, LPCTSTR list)
    {
        auto* record = new CGenMatterRecord;
        record->m_nNumber1 = form;
        record->m_strText1 = list;
        G().m_pFormTransferList->AddTail(record);
    }

    // A login button on the fixture's form 30, with no items to check.
    void AddSmallModelLoginButton()
    {
        AddObjectRow(33, "Sign In", "Button Login");
        AddFormItemRow(30, 33, "Button Login");
    }

    TempFolder m_output;
};

namespace {

std::string Bytes(const CString& text) { return std::string(text.GetString(), text.GetLength()); }

// ---- The class: texts, settings, expansions ----

TEST_F(DialogFormBodyTest, ADialogWithoutItemsGivesItsThreeGoldenParameterTexts)
{
    PatternRecording recording;
    recording.result = [](const CString&) { return CString("reset();"); };
    auto body = MakeBody();
    EXPECT_EQ(Write(*body), 1);
    ASSERT_EQ(recording.calls.size(), 3u);
    // Header first, then the reset function, then the source.
    EXPECT_EQ(PatternRecording::KeyOf(recording.calls[0].patternName), kHeader);
    EXPECT_EQ(PatternRecording::KeyOf(recording.calls[1].patternName), kReset);
    EXPECT_EQ(PatternRecording::KeyOf(recording.calls[2].patternName), kSource);
    EXPECT_EQ(recording.calls[0].outputPath, m_output.Path() + "\\Order_5Dlg.h");
    EXPECT_EQ(recording.calls[1].outputPath, "");
    EXPECT_EQ(recording.calls[2].outputPath, m_output.Path() + "\\Order_5Dlg.cpp");
    const CString text = "==== header\r\n" + recording.calls[0].parameterText + "==== reset body\r\n" +
                         recording.calls[1].parameterText + "==== source\r\n" + recording.calls[2].parameterText;
    EXPECT_GOLDEN(Bytes(text), "DialogFormBody_without_items.txt");
    const CString& source = recording.calls[2].parameterText;
    EXPECT_GE(source.Find("\r\nCreateButtonNameID = ;\r\nCreateSetName = ;\r\n"), 0);
    EXPECT_GE(source.Find("Reset_Form_Function_Body = reset()\\;;\r\n\r\n"), 0);
    for (const CString& t : {recording.calls[0].parameterText, source}) {
        EXPECT_GE(t.Find("Process_Is_WaitingForm = ;\r\n"), 0);
        EXPECT_GE(t.Find("\r\nOnCommandInMsgMapOfFormFile(1, 2, 3, 4, 5, 6,7,8,9,10)\r\n\r\n"
                         "\r\nOnCommandInMsgMapOfFormFile222(1, 2, 3, 4, 5, 6, 7, 8, 9)\r\n\r\n"
                         "\r\nOnCommandInMsgMapOfFormGrid(1, 2, 3, 4, 5, 6)\r\n\r\n"),
                  0);
    }
    EXPECT_EQ(G().m_bDataError, 0);
}

TEST_F(DialogFormBodyTest, AWaitingFormCallsItsProcessInBothTexts)
{
    PatternRecording recording;
    auto body = MakeBody();
    body->waitingFormId = 40;
    ASSERT_EQ(Write(*body), 1);
    for (const char* pattern : {kHeader, kSource})
        EXPECT_GE(CallOf(recording, pattern)->parameterText.Find(
                      "Process_Is_WaitingForm = longtocstring(Process_Is_WaitingForm);\r\n"),
                  0)
            << pattern;
}

TEST_F(DialogFormBodyTest, TheTotalHeadMarkIsOneWhenTheItemsNameTwoTables)
{
    struct Case
    {
        std::vector<long> tables;
        const char* mark;
    };
    const Case cases[] = {{{}, "0"}, {{-1, -1}, "0"}, {{7, 7, -1, 7}, "0"}, {{7, -1, 8}, "1"}, {{-1, 9, 0, 3}, "1"}};
    for (const Case& c : cases) {
        ExecuteModelSql("DELETE FROM FORM_SUBMATTER");
        long item = 100;
        for (long table : c.tables) {
            // Forms other than the dialog count too.
            AddFormItemRow(item % 2 ? 5 : 6, item, "EditBox");
            GeneratorFixture::SetFormItemColumn(item % 2 ? 5 : 6, item, "Database_TableID", IntToText((int)table));
            ++item;
        }
        PatternRecording recording;
        auto body = MakeBody();
        ASSERT_EQ(Write(*body), 1);
        EXPECT_GE(CallOf(recording, kSource)->parameterText.Find("DialogForm_NoTotalHead_Control = " +
                                                                 CString(c.mark) + ";\r\n"),
                  0)
            << c.tables.size() << " " << c.mark;
    }
}

TEST_F(DialogFormBodyTest, ADesignGridOverTheLimitIsTakenAsUnsetAndWrittenBack)
{
    struct Case
    {
        long columns, rows;
        const char* text;
        long storedColumns, storedRows;
    };
    const Case cases[] = {
        {1001, 3, "FormPhalanx_Cols = 0;\r\nFormPhalanx_Rows = 0;\r\nDialogForm_Allow_ComboBox_Edit = 1;\r\n", 0, 0},
        {1000, 3, "FormPhalanx_Cols = 1000;\r\nFormPhalanx_Rows = 3;\r\nDialogForm_Allow_ComboBox_Edit = 1;\r\n", 1000,
         3},
        {4, 1001, "FormPhalanx_Cols = 0;\r\nFormPhalanx_Rows = 0;\r\n", 0, 0},
    };
    for (const Case& c : cases) {
        ExecuteModelSql("DELETE FROM Form_And_Transfer");
        CString sql;
        sql.Format("INSERT INTO Form_And_Transfer (FormingMatter_ID, RowCharNo, Line_Number, Form_Use_Database) "
                   "VALUES (5, %ld, %ld, 1)",
                   c.columns, c.rows);
        ExecuteModelSql(sql);
        PatternRecording recording;
        auto body = MakeBody();
        ASSERT_EQ(Write(*body), 1);
        EXPECT_GE(CallOf(recording, kSource)->parameterText.Find(c.text), 0) << c.columns << " " << c.rows;
        CFormAndTransferSet stored(theModelDatabase.m_pDatabase);
        stored.m_strFilter = "FormingMatter_ID = 5";
        stored.Open();
        ASSERT_FALSE(stored.IsEOF());
        EXPECT_EQ(stored.m_RowCharNo, c.storedColumns);
        EXPECT_EQ(stored.m_Line_Number, c.storedRows);
        stored.Close();
    }
    // Without a row: an empty permission and no grid.
    ExecuteModelSql("DELETE FROM Form_And_Transfer");
    PatternRecording recording;
    auto body = MakeBody();
    ASSERT_EQ(Write(*body), 1);
    EXPECT_GE(CallOf(recording, kSource)->parameterText.Find(
                  "FormPhalanx_Cols = 0;\r\nFormPhalanx_Rows = 0;\r\nDialogForm_Allow_ComboBox_Edit = ;\r\n"),
              0);
}

TEST_F(DialogFormBodyTest, EverySemicolonOfTheResetFunctionIsEscapedOnce)
{
    PatternRecording recording;
    recording.result = [](const CString& name) {
        return PatternRecording::KeyOf(name) == kReset ? CString("a = 1; b = 2\\; c\\&") : CString();
    };
    auto body = MakeBody();
    ASSERT_EQ(Write(*body), 1);
    EXPECT_GE(CallOf(recording, kSource)->parameterText.Find("Reset_Form_Function_Body = a = 1\\; b = 2\\; c\\;;\r\n"),
              0);
}

TEST_F(DialogFormBodyTest, TheReturnVariablesAreNamedByTheObjectsThatExist)
{
    Object(12, "Total_Sum", "Number", "double");
    Transfer(5, "Total:12;Count:15");
    auto body = MakeBody();
    SetUpBody(*body);
    ASSERT_EQ(body->returnVariables.size(), 2u);
    EXPECT_EQ(body->returnVariables[0].name, "Total_Sum");
    EXPECT_EQ(body->returnVariables[0].idText, "12");
    EXPECT_EQ(body->returnVariables[0].className, "double");
    EXPECT_EQ(body->returnVariables[1].name, "Count");
    EXPECT_EQ(body->returnVariables[1].idText, "15");
    EXPECT_EQ(body->returnVariables[1].className, "");
}

TEST_F(DialogFormBodyTest, AFailingExpansionEndsTheClassAsItsPlaceAsks)
{
    struct Case
    {
        const char* failing;
        long result;
        size_t calls;
        int error;
    };
    const Case cases[] = {{kHeader, 0, 1, 1}, {kSource, 0, 3, 1}, {kReset, 1, 3, 0}};
    for (const Case& c : cases) {
        G().m_bDataError = 0;
        PatternRecording recording;
        recording.writeFiles = true;
        recording.fails = [&c](const CString& name) { return PatternRecording::KeyOf(name) == c.failing; };
        recording.partial = [](const CString&) { return CString("partial"); };
        recording.result = [](const CString&) { return CString("text"); };
        auto body = MakeBody();
        EXPECT_EQ(Write(*body), c.result) << c.failing;
        EXPECT_EQ(recording.calls.size(), c.calls) << c.failing;
        EXPECT_EQ(G().m_bDataError, c.error) << c.failing;
        EXPECT_GE(m_model.LogText().Find(CString("The pattern '") + c.failing), 0) << c.failing;
        if (c.failing == kReset) {
            EXPECT_GE(CallOf(recording, kSource)->parameterText.Find("Reset_Form_Function_Body = ;\r\n"), 0);
        }
        // The header stays written when the source fails.
        EXPECT_EQ(AfxIsRegularFile(m_output.Path() + "\\Order_5Dlg.h"), c.failing != kHeader) << c.failing;
    }
}

TEST_F(DialogFormBodyTest, TheDialogDiffersFromTheFormViewOnTheSameItems)
{
    Object(31, "Amount", "Number", "double");
    Item(5, 31, "EditBox", -1, "Amount")->m_nNumber13 = 4;
    PatternRecording recording;
    G().m_bodyGeneratorCalls.clear();
    G().WriteFormViewFiles(5, 0, 1, "Order_5", "Order", "Order form", "folder", nullptr, 0, -1);
    G().WriteDialogFormFiles(5, 0, 1, "Order_5", "Order", "Order form", "folder", nullptr, 0, -1);
    ASSERT_EQ(G().m_bodyGeneratorCalls.size(), 2u);
    const std::vector<CString>& view = G().m_bodyGeneratorCalls[0].second;
    const std::vector<CString>& dialog = G().m_bodyGeneratorCalls[1].second;
    const RecordedExpansion* viewSource = CallOf(recording, "\\FormView\\GeneralForm_Doc_View_File\\GeneralFormViewCPP");
    const RecordedExpansion* dialogSource = CallOf(recording, kSource);
    ASSERT_TRUE(viewSource && dialogSource);

    // The leading "1" flags of the first row after a heading.
    auto ones = [](const CString& text, const CString& heading) {
        const int at = text.Find(heading);
        if (at < 0)
            return -1;
        int n = 0;
        for (int i = at + heading.GetLength(); i < text.GetLength() && text[i] == '1'; ++i)
            ++n;
        return n;
    };
    auto has = [](const CString& text, const CString& part) { return CString(text.Find(part) >= 0 ? "yes" : "no"); };
    struct Row
    {
        const char* what;
        CString view, dialog;
    };
    const CString& v = viewSource->parameterText;
    const CString& d = dialogSource->parameterText;
    const CString command = "OnCommandInMsgMapOfFormFile(1, 2, 3, 4, 5, 6,7,8,9,10)\r\n";
    const CString command222 = "OnCommandInMsgMapOfFormFile222(1, 2, 3, 4, 5, 6, 7, 8, 9)\r\n";
    const Row rows[] = {
        {"inputs", IntToText((int)view.size()), IntToText((int)dialog.size())},
        {"template id", view[3], dialog[3]},
        {"control id", view[4], dialog[4]},
        {"flags of the command row", IntToText(ones(v, command)), IntToText(ones(d, command))},
        {"flags of the second command row", IntToText(ones(v, command222)), IntToText(ones(d, command222))},
        {"form view control heading", has(v, "AllControlFunctionDefinitionInFormViewFile("),
         has(d, "AllControlFunctionDefinitionInFormViewFile(")},
        {"dialog control heading", has(v, "AllControlFunctionDefinitionInFormDlgFile("),
         has(d, "AllControlFunctionDefinitionInFormDlgFile(")},
        {"dialog button functions", has(v, "ButtonFunctionDefinitionInFormDlgFile = "),
         has(d, "ButtonFunctionDefinitionInFormDlgFile = ")},
        {"dialog item values", has(v, "FormItemValueDefinitionListInFormDlgFile("),
         has(d, "FormItemValueDefinitionListInFormDlgFile(")},
    };
    const Row expected[] = {
        {"inputs", "25", "26"},
        {"template id", "IDD_ORDER_5VIEW_FORM", "IDD_ORDER_5DLG_DIALOG"},
        {"control id", "IDC_ORDER_5VIEW_FORM", "IDC_ORDER_5DLG_FORM"},
        {"flags of the command row", "51", "50"},
        {"flags of the second command row", "51", "50"},
        {"form view control heading", "yes", "no"},
        {"dialog control heading", "no", "yes"},
        {"dialog button functions", "no", "yes"},
        {"dialog item values", "no", "yes"},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(rows[i].view, expected[i].view) << rows[i].what;
        EXPECT_EQ(rows[i].dialog, expected[i].dialog) << rows[i].what;
    }
}

// ---- Grids, groups and command maps ----

TEST_F(DialogFormBodyTest, GroupsGridsAndCommandRows)
{
    Object(31, "Amount", "Number", "double")->m_strText11 = "Amount shown";
    Object(32, "Price", "Number", "double")->m_strText11 = "Price shown";
    Object(41, "Col_A", "Number", "long")->m_strText11 = "A";
    Object(42, "Col_B", "Number", "long")->m_strText11 = "B";
    Object(43, "Col_C", "Number", "long")->m_strText11 = "C";
    auto* amount = Item(5, 31, "EditBox", -1, "Amount");
    amount->m_nNumber13 = 5;
    amount->m_nNumber9 = 0x2;
    amount->m_nNumber4 = 32;
    amount->m_nNumber5 = 1;
    auto* price = Item(5, 32, "EditBox", -1, "Price");
    price->m_nNumber13 = 5;
    price->m_nNumber9 = 0x2;
    price->m_strText7 = "TRUE"; // hidden: no data
    for (long id : {41, 42, 43})
        Item(5, id, "Grid Table", -1, "Col")->m_nNumber13 = 7;
    Item(6, 31, "EditBox", -1, "Other")->m_nNumber13 = 9; // another form
    G().m_nGridCount = 1;
    G().m_strGridClasses[0] = "COrderLineSet";
    for (int j = 0; j < 30; ++j)
        G().m_nGridColumnItems[0][j] = j < 3 ? 41 + j : -1;
    G().m_strGridColumnNames[0][0] = "Col_A";
    G().m_strGridColumnNames[0][1] = "Col_B";
    G().m_strGridColumnNames[0][2] = "Col_C";

    auto body = MakeBody();
    FirstPass(*body);
    EXPECT_EQ(RowsOf(G().m_strOnGridGroupIdBlock, "\r\nOnGridGroupID(1)\r\n"), "5;\r\n7;\r\n");
    EXPECT_EQ(RowsOf(G().m_strOnGridGroupBlock, "\r\nOnGridGroup(1, 2, 3, 4)\r\n"),
              "5; EditBox; Amount; 31;\r\n5; EditBox; Price; 32;\r\n7; Grid Table; Col; 41;\r\n"
              "7; Grid Table; Col; 42;\r\n7; Grid Table; Col; 43;\r\n");
    EXPECT_EQ(RowsOf(body->gridTableRows, "\r\nOnGridTableInFile(1, 2, 3, 4, 5, 6 )\r\n"),
              "COrderLineSet;41;41;Col_A;A;0;\r\nCOrderLineSet;41;42;Col_B;B;1;\r\nCOrderLineSet;41;43;Col_C;C;2;\r\n");
    EXPECT_EQ(RowsOf(G().m_strGridTableBlock, "\r\nGrid_Table_Of_FormFile(GridTable_ID)\r\n"), "41;\r\n42;\r\n43;\r\n");
    const CString ones('1', 50);
    EXPECT_EQ(RowsOf(G().m_strOnCommandBlock, "\r\nOnCommandInMsgMapOfFormFile(1, 2, 3, 4, 5, 6,7,8,9,10)\r\n"),
              ones + "; Order_5DlgForm; EditBox; Amount; 31; double; 1;\r\nAmount shown; ; ;\r\n" + ones +
                  "; Order_5DlgForm; EditBox; Price; 32; double; 0;\r\nPrice shown; ; ;\r\n" + ones +
                  "; Order_5DlgForm; Grid Table; Col_A; 41; long; 0;\r\nA; ; ;\r\n");
    EXPECT_EQ(RowsOf(G().m_strOnCommand222Block, "\r\nOnCommandInMsgMapOfFormFile222(1, 2, 3, 4, 5, 6, 7, 8, 9)\r\n"),
              ones + "; Order_5DlgForm; EditBox; Amount; 31; double; 0; 0; 0; \r\n" + ones +
                  "; Order_5DlgForm; EditBox; Price; 32; double; 0; 0; 0; \r\n" + ones +
                  "; Order_5DlgForm; Grid Table; Col_A; 41; long; 0; 0; 0; \r\n");
    // Every grid row is closed with the equal-to item and the alignment.
    EXPECT_EQ(RowsOf(G().m_strOnCommandGridBlock, "\r\nOnCommandInMsgMapOfFormGrid(1, 2, 3, 4, 5, 6)\r\n"),
              "Order_5DlgForm; EditBox; Amount; 31; 32; 1;\r\nOrder_5DlgForm; EditBox; Price; 32; -1; 0;\r\n"
              "Order_5DlgForm; Grid Table; Col_A; 41; -1; 0;\r\n");
    EXPECT_EQ(CountOf(body->headerIncludes, "#include \"_CommonOpenSource.h\";\r\n"), 1);
}

TEST_F(DialogFormBodyTest, AButtonPictureGivesItsKindAndResourceId)
{
    struct Case
    {
        const char* picture;
        const char* fields;
    };
    const Case cases[] = {
        {"C:\\Pictures\\Buttons\\Save Icon.ico", "Icon; IDR_RESOURCE__SAVE_ICON__ICON;"},
        {"pictures/Print.BMP", "Bitmap; IDR_RESOURCE__PRINT__BITMAP;"},
        {"Logo.jpg", "JPEG; IDR_RESOURCE__LOGO__JPEG;"},
        {"anim.gif", "gif; IDR_RESOURCE__ANIM;"},
        {"C:\\Pictures\\NoDot", "; ;"},
        {"", "; ;"},
    };
    Object(50, "Save", "Button Save")->m_strText11 = "Save";
    for (const Case& c : cases) {
        ExecuteModelSql("DELETE FROM FORM_SUBMATTER");
        AddFormItemRow(5, 50, "Button Save");
        GeneratorFixture::SetFormItemColumn(5, 50, "Form_Picture", GeneratorFixture::SqlText(c.picture));
        ClearItems();
        Item(5, 50, "Button Save", -1, "Save");
        G().m_bUsesPictureButtons = 0;
        auto body = MakeBody();
        FirstPass(*body);
        EXPECT_GE(G().m_strOnCommandBlock.Find("\r\nSave; " + CString(c.fields) + "\r\n"), 0)
            << c.picture << "\n" << G().m_strOnCommandBlock;
        const bool picture = CString(c.fields) != "; ;";
        EXPECT_EQ(G().m_bUsesPictureButtons, picture ? 1 : 0) << c.picture;
        EXPECT_EQ(CountOf(body->headerIncludes, "#include \"_BtnST.h\";\r\n"), picture ? 1 : 0) << c.picture;
    }
}

TEST_F(DialogFormBodyTest, EditWindowsAddTheirIncludesOnceAndNoRows)
{
    Object(60, "Script", "Text");
    Object(61, "Notes", "Text");
    Item(5, 60, "Edit Window", -1, "Script");
    Item(5, 61, "Edit Window", -1, "Notes");
    Item(5, 62, "Label", -1, "Title");
    auto body = MakeBody();
    FirstPass(*body);
    EXPECT_EQ(body->scrollMark, "1");
    EXPECT_EQ(CountOf(body->includeLines, "#include \"_coloreditwnd.h\";\r\n"), 1);
    EXPECT_GE(body->includeLines.Find("#include \"_coloreditwnd.h\";\r\n#include \"_colorizer.h\";\r\n"
                                      "#include \"_scripttext.h\";\r\n#include \"_undoframe.h\";\r\n"
                                      "#include \"_CommonOpenSource.h\";\r\n//#include \"_memdc.h\";\r\n"
                                      "#include \"_grammarcolorizer.h\";\r\n#include \"_scrolldialog.h\";\r\n"),
              0);
    EXPECT_EQ(G().m_strOnGridGroupIdBlock, "\r\nOnGridGroupID(1)\r\n");
    EXPECT_EQ(G().m_strOnCommandBlock, "\r\nOnCommandInMsgMapOfFormFile(1, 2, 3, 4, 5, 6,7,8,9,10)\r\n");
}

// ---- Trees and list locations ----

TEST_F(DialogFormBodyTest, ATreeDefinesItsLevelsAndSendsIntoTheReturnVariables)
{
    Object(70, "Region", "Text", "CString");
    Object(71, "City", "Text", "CString");
    Object(72, "Street", "Text", "CString");
    Object(73, "Place", "Database Table");
    Object(74, "Zip", "Text", "CString");
    Object(80, "Tree", "Directory Tree");
    Object(90, "First", "Text", "CString");
    Object(91, "Second", "Text", "CString");
    Object(92, "Third", "Text", "CString");
    Member(73, 70);
    Member(73, 71);
    Member(73, 74);
    Transfer(5, "First:90;Second:91;Third:92");
    auto* tree = Item(5, 80, "Directory Tree", -1, "Tree");
    tree->m_strText9 = "Region:70;City:71;Street:72";
    tree->m_nNumber4 = 74;
    tree->m_nNumber7 = 73;
    // The empty middle entry takes variable 2; the entry without ":" takes none.
    tree->m_strText2 = "A:70; ;no colon;C:71";
    auto* second = Item(5, 81, "Directory Tree", -1, "Tree2");
    Object(81, "Tree2", "Directory Tree");
    second->m_strText9 = "Region:70;Region:70;City:71";
    second->m_nNumber4 = -1;
    second->m_nNumber7 = 73;

    auto body = MakeBody();
    FirstPass(*body);
    EXPECT_EQ(RowsOf(body->treeDefinitions,
                     "\r\nTreeSetValueDefinitionListInFormDlgFile(1,2,3,4,5,6,7,8,9,10,11,12,13,14)\r\n"),
              "80; CPlaceSet; Region; 70; CString; City; 71; CString; Street; 72; CString; Zip; 74; CString;\r\n"
              // One object at two levels fills the first only.
              "81; CPlaceSet; Region; 70; CString; ; 70; ; City; 71; CString; ; -1; ;\r\n");
    EXPECT_EQ(RowsOf(body->treeSendValues, "\r\nTreeSendValueInFormDlgFile(1, 2, 3, 4, 5, 6, 7)\r\n"),
              "80  ;First  ;90  ;CString  ;Region  ;70  ;CString  ;\r\n"
              "80  ;Third  ;92  ;CString  ;City  ;71  ;CString  ;\r\n");
    EXPECT_EQ(CountOf(body->includeLines, "#include \"PlaceSet.h\";\r\n"), 1);
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

TEST_F(DialogFormBodyTest, ATreeWithFewerThanThreeLevelsIsReportedAndStillWritten)
{
    Object(70, "Region", "Text", "CString");
    Object(80, "Tree", "Directory Tree");
    auto* tree = Item(5, 80, "Directory Tree", -1, "Tree");
    tree->m_strText9 = "Region:70;City:71";
    tree->m_nNumber4 = -1;
    tree->m_nNumber7 = -1;
    auto body = MakeBody();
    FirstPass(*body);
    const CString message = "Error! the tree control (ID= 80) data is wrong";
    EXPECT_EQ(m_model.BoxTexts(), (std::vector<CString>{message}));
    EXPECT_GE(m_model.LogText().Find(message), 0);
    EXPECT_EQ(G().m_bDataError, 0);
    EXPECT_EQ(RowsOf(body->treeDefinitions,
                     "\r\nTreeSetValueDefinitionListInFormDlgFile(1,2,3,4,5,6,7,8,9,10,11,12,13,14)\r\n"),
              "80; ; Region; 70; CString; ; ; ; ; ; ; ; -1; ;\r\n");
}

TEST_F(DialogFormBodyTest, AListWhoseResetPointsIntoAnotherListGetsALocationRow)
{
    Object(100, "Customers", "Database Table");
    Object(101, "Name", "Text", "CString");
    Object(110, "Region", "Text", "CString");
    Object(111, "Country", "Text", "CString");
    Member(100, 101);
    auto* digits = Item(5, 110, "ComboBox", -1, "Region");
    digits->m_strText6 = "Customers: 101";
    auto* letters = Item(5, 111, "ComboBox", -1, "Country");
    letters->m_strText6 = "Customers: Name";
    auto body = MakeBody();
    FirstPass(*body);
    EXPECT_EQ(RowsOf(body->listResetSources, "\r\nListRest_GetLocation_From_AnotherList(1,2)\r\n"),
              "Region_110;CObject__100Set;\r\n");
}

// ---- Run targets, the Enter key, login checks ----

TEST_F(DialogFormBodyTest, TheFirstTenRunTargetsAndTheLastEnterKeyButtonCount)
{
    for (long i = 0; i < 11; ++i) {
        auto* add = Item(5, 200 + i, "Button Add", -1, "Add");
        add->m_strText9 = "target";
        add->m_nNumber7 = 300 + i;
    }
    Item(5, 220, "Button OK", -1, "Ok")->m_nNumber9 = 0x10;
    Item(5, 221, "Button Save", -1, "Save")->m_nNumber9 = 0x10;
    auto body = MakeBody();
    TargetPass(*body);
    ASSERT_EQ(body->runTargets.size(), 10u);
    EXPECT_EQ(body->runTargets.front(), 300);
    EXPECT_EQ(body->runTargets.back(), 309);
    EXPECT_EQ(G().m_strEnterKeyAddInOnOK, "\r\nEnterKeyAddInOnOK =;\r\nOn_Save_221();\r\n");
}

TEST_F(DialogFormBodyTest, LoginListsWriteTheirChecksAndSomeEndThePass)
{
    Object(12, "User_Name", "Text");
    Object(34, "Password", "Text");
    struct Case
    {
        const char* list;
        const char* rows;
        bool stops;
    };
    const Case cases[] = {
        {":12;\r\n:34", "400; 7; User_Name_12;\r\n400; 7; Password_34;\r\n", false},
        {"Name:12;Nobody:99;Word:34", "400; 7; User_Name_12;\r\n400; 7; Password_34;\r\n", false},
        {"", "", true},
        {"Name:12;Word:34;", "400; 7; User_Name_12;\r\n400; 7; Password_34;\r\n", true},
        {"Name:12;Word", "400; 7; User_Name_12;\r\n", true},
    };
    for (const Case& c : cases) {
        ClearItems();
        G().m_strEnterKeyAddInOnOK = "\r\nEnterKeyAddInOnOK =;\r\n";
        auto* login = Item(5, 400, "Button Login", -1, "Login");
        login->m_strText2 = c.list;
        login->m_nNumber7 = 7;
        auto* add = Item(5, 401, "Button Add", -1, "Add");
        add->m_strText9 = "target";
        add->m_nNumber7 = 8;
        Item(5, 402, "Button OK", -1, "Ok")->m_nNumber9 = 0x10;
        auto body = MakeBody();
        TargetPass(*body);
        EXPECT_EQ(RowsOf(body->checkSameData, "\r\nFormCheckTheSameData(1, 2, 3)\r\n"), c.rows) << c.list;
        EXPECT_EQ(body->runTargets.size(), c.stops ? 0u : 1u) << c.list;
        EXPECT_EQ(G().m_strEnterKeyAddInOnOK.Find("On_Ok_402();") >= 0, !c.stops) << c.list;
    }
}

TEST_F(DialogFormBodyTest, AnEmptyLoginListIsAnErrorOfThePreparationAlready)
{
    // The fixture's dialog with a login button that names nothing to check: the run is flagged
    // before any class is written, so the pass never sees an empty list from a real model.
    AddSmallModelLoginButton();
    m_model.ClearBoxes();
    auto generator = m_model.Prepare("Sales");
    EXPECT_EQ(generator->m_bDataError, 1);
    bool reported = false;
    for (const CString& box : m_model.BoxTexts())
        reported = reported || box.Find("Error  ! the 'Button Login' (id=33) must be appointed two items") == 0;
    EXPECT_TRUE(reported);
}

// ---- Control functions ----

TEST_F(DialogFormBodyTest, TypedItemsGetControlFunctionRows)
{
    DataType("Text");
    DataType("Number");
    Object(100, "Customers", "Database Table")->m_strText5 = "Customers";
    Object(12, "Region", "Text", "CString");
    Object(13, "Amount", "Number", "double");
    Object(14, "Untyped", "Picture Kind");
    Object(15, "Loose", "Text", "CString");
    Member(100, 12);
    auto* region = Item(5, 12, "ComboBox_2", -1, "Region");
    region->m_strText4 = "Database Table";
    region->m_strText5 = "Clerk;Manager";
    region->m_strText7 = "FALSE";
    region->m_strText8 = "TRUE";
    region->m_nNumber9 = 0x2 | 0x4;
    Item(5, 13, "EditBox", -1, "Amount");
    Item(5, 14, "Picture", -1, "Untyped");
    Item(5, 15, "Grid Table", -1, "Loose")->m_strText4 = "Database Table";
    auto body = MakeBody();
    ControlPass(*body);
    EXPECT_EQ(RowsOf(body->controlFunctions,
                     "\r\nAllControlFunctionDefinitionInFormDlgFile(1,2,3,4,5,6,7,8,9,10, 11, 12, 13, 14,15)\r\n"),
              "Order_5DlgForm; Order_5Dlg; CCustomersSet; Customers; Region; 12; CComboBox; CString; ComboBox_2; 1; "
              "1; FALSE; TRUE; IDC_ORDER_5DLG_FORM_REGION_12; Clerk$Manager; \r\n"
              "Order_5DlgForm; Order_5Dlg;  ; ; Amount; 13; CObList; double; EditBox; 0; 0; ; ; "
              "IDC_ORDER_5DLG_FORM_AMOUNT_13; ; \r\n"
              "Order_5DlgForm; Order_5Dlg;  ; ; Loose; 15; CGridTable; CString; Grid Table; 0; 0; ; ; "
              "IDC_ORDER_5DLG_FORM_LOOSE_15; ; \r\n");
}

// ---- Button targets and select rules ----

TEST_F(DialogFormBodyTest, EachTargetKindIsReachedItsOwnWay)
{
    Object(5, "Order", "Dialog");
    Object(20, "Browse", "Form");
    Object(21, "Pick", "Dialog");
    Object(22, "Customers", "Database Table")->m_strText11 = "Customer list";
    // Ids the model database does not hold, so that refreshing the list keeps its labels.
    Object(912, "Total_Sum", "Number", "double");
    Object(24, "Plain", "Dialog");
    Transfer(21, "Total:912;Count:915;Third:977");
    Transfer(24, "NoColonHere");
    struct Case
    {
        const char* kind;
        long target;
        long flags;
        const char* runs;
        const char* targetClass;
        const char* setClass;
        size_t variables;
    };
    const Case cases[] = {
        {"Button Open", 20, 0x1000, "", "theApp.OnBrowse_20ViewForm()", "", 0},
        {"Button Open", 5, 0x1000, "", "COrder_5View", "", 0},
        {"Button Open", 21, 0x2000, "", "CPick_21Dlg", "", 3},
        {"Button Open", 21, 0x2000, "", "CPick_21Dlg", "", 3},
        {"Button Delete", 22, 0, "run()", "", "CCustomersSet", 0},
        {"Button Store", 22, 0, "run()", "", "", 0},
        {"Button Select", 23, 0, "", "", "", 0},
        {"Button Open", 24, 0x2000, "", "CPlain_24Dlg", "", 0},
    };
    auto body = MakeBody();
    body->tableIds = {22};
    body->tableNames = {"customers check"};
    long id = 500;
    for (const Case& c : cases) {
        Object(id, "Btn", c.kind);
        auto* button = Item(5, id, c.kind, -1, "Btn");
        button->m_nNumber7 = c.target;
        button->m_nNumber9 = c.flags;
        button->m_strText3 = c.runs;
        button->m_strText2 = "Filter";
        Target target;
        Resolve(*body, *button, target);
        EXPECT_EQ(target.targetClass, c.targetClass) << c.kind << " " << c.target;
        EXPECT_EQ(target.setClass, c.setClass) << c.kind << " " << c.target;
        EXPECT_EQ(target.returnVariables.size(), c.variables) << c.kind << " " << c.target;
        if (CString(c.setClass) == "CCustomersSet") {
            EXPECT_EQ(target.showName, "Customer list");
            EXPECT_EQ(target.checkText, "customers check");
        }
        if (c.variables) {
            EXPECT_EQ(target.returnVariables[0].name, "Total_Sum");
            // An id the model does not hold keeps the label the refreshed list gives it.
            EXPECT_EQ(target.returnVariables[1].idText, "915");
            EXPECT_EQ(target.returnVariables[1].className, "");
            EXPECT_EQ(target.returnVariables[2].idText, "977");
        }
        ++id;
    }
    EXPECT_EQ(CountOf(body->includeLines, "#include \"Pick_21Dlg.h\";\r\n"), 1);
    EXPECT_EQ(CountOf(body->includeLines, "#include \"Order_5View.h\";\r\n#include \"Order_5Doc.h\";\r\n"), 1);
    // The Store and the Select of a deleted target write their rules.
    EXPECT_EQ(RowsOf(body->selectRules, "\r\nFormButtonSelectRule(1,2,3,4,5)\r\n"),
              "CCustomersSet;505;Btn_505;Filter;Button Store; \r\n;506;Btn_506;Filter;Button Select; \r\n");
}

TEST_F(DialogFormBodyTest, TheMainPassLeavesTheItemBlocksAtTheirHeadings)
{
    Object(21, "Pick", "Dialog");
    Object(30, "Open", "Button Open");
    auto* button = Item(5, 30, "Button Open", -1, "Open");
    button->m_nNumber7 = 21;
    button->m_nNumber9 = 0x2000;
    auto body = MakeBody();
    MainPass(*body);
    const auto fresh = MakeBody();
    EXPECT_EQ(body->buttonFunctions, fresh->buttonFunctions);
    EXPECT_EQ(body->resetAssignments, fresh->resetAssignments);
    EXPECT_EQ(body->itemDeclarations, fresh->itemDeclarations);
    EXPECT_EQ(CountOf(body->includeLines, "#include \"Pick_21Dlg.h\";\r\n"), 1);
}

} // namespace
