// The class of a dialog form through the recording hook: the three parameter texts of a dialog
// without items, the settings read from the model, the reset function's escaping and the failure
// paths; then the rows of the item passes (grids, groups and command maps, trees and list
// locations, run targets, the Enter key and login checks, control functions, button targets).

#include "generator/forms/dialog/DialogFormBody.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/PatternRecording.h"
#include "generator/forms/FormWriterTesting.h"
#include "platform/core/Path.h"
#include "testing/Golden.h"
#include "testing/ProgramExit.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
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
        SetDataTypeName(*type, name);
        G().m_pDataTypeList->AddTail(type);
        return type;
    }
    void Transfer(long form, LPCTSTR list)
    {
        auto* record = new CGenMatterRecord;
        SetFormTransferForm(*record, form);
        SetFormTransferReturnList(*record, list);
        G().m_pFormTransferList->AddTail(record);
    }

    // A login button on the fixture's form 30, with no items to check.
    void AddSmallModelLoginButton()
    {
        AddObjectRow(33, "Sign In", "Button Login");
        AddFormItemRow(30, 33, "Button Login");
    }

public:
    // The case tables of the main pass make their records through these.
    using FormWriterTest::G;
    using FormWriterTest::Member;
    using FormWriterTest::Object;

    // No form rows, no item lists, no boxes and none of the objects a case adds (ids from 100);
    // the data type Double.
    void Clear()
    {
        Reset();
        ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID >= 100");
        while (!G().m_pDataTypeList->IsEmpty())
            delete G().m_pDataTypeList->RemoveHead();
        AddDataType("Double", "double", "0");
        G().m_nDeleteButtonCount = 0;
        G().m_bRunStopped = 0;
        G().m_bDataError = 0;
        G().m_nDeleteButtonFormIds.clear();
        G().m_nDeleteButtonTargetIds.clear();
        m_model.ClearBoxes();
    }
    void AddDataType(LPCTSTR name, LPCTSTR className, LPCTSTR initial)
    {
        CGenMatterRecord* type = DataType(name);
        SetDataTypeClassName(*type, className);
        SetDataTypeInitialValue(*type, initial);
    }
    // An object of the model (its Matter row too) and its record.
    CGenMatterRecord* Typed(long id, LPCTSTR name, LPCTSTR className = "double", LPCTSTR dataType = "Double")
    {
        m_model.AddObject(id, name, dataType, name);
        CGenMatterRecord* object = Object(id, name, dataType, className);
        SetObjectFormShowName(*object, CString(name) + " Shown");
        return object;
    }
    // An item of the dialog (form 5) with its FORM_SUBMATTER row; a reset value goes to both.
    CGenMatterRecord* DlgItem(long id, LPCTSTR kind, const CString& reset = CString())
    {
        Row(5, id, kind, -1, reset);
        CGenMatterRecord* item = Item(5, id, kind);
        SetFormItemTargetForm(*item, -1);
        SetFormItemResetExpression(*item, reset);
        if (const CGenMatterRecord* object = G().FindObjectRecord(id))
            SetFormItemName(*item, ObjectNameOf(*object));
        return item;
    }
    // The dialog's body after the main pass.
    std::unique_ptr<Body> Passed()
    {
        auto body = MakeBody();
        MainPass(*body);
        return body;
    }

protected:
    TempFolder m_output;
};

namespace {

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
    EXPECT_GOLDEN(TextBytes(text), "DialogFormBody_without_items.txt");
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

TEST_F(DialogFormBodyTest, TheLoginActorsClassAndObjectComeFromTheLoginDeclaration)
{
    G().m_strLoginUserDeclaration = "CStaff theStaff";
    G().m_strLoginUserInclude = "#include \"Staff.h\"";
    PatternRecording recording;
    auto body = MakeBody();
    ASSERT_EQ(Write(*body), 1);
    EXPECT_GE(CallOf(recording, kSource)->parameterText.Find(
                  "Class_For_Login_User_Actors = CStaff;\r\nObject_For_Login_User_Actors = theStaff;\r\n"
                  "HFile_For_Login_User_Actors = #include \"Staff.h\";\r\n"),
              0);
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
    SetFormItemGroup(*Item(5, 31, "EditBox", -1, "Amount"), 4);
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
    SetObjectFormShowName(*Object(31, "Amount", "Number", "double"), "Amount shown");
    SetObjectFormShowName(*Object(32, "Price", "Number", "double"), "Price shown");
    SetObjectFormShowName(*Object(41, "Col_A", "Number", "long"), "A");
    SetObjectFormShowName(*Object(42, "Col_B", "Number", "long"), "B");
    SetObjectFormShowName(*Object(43, "Col_C", "Number", "long"), "C");
    auto* amount = Item(5, 31, "EditBox", -1, "Amount");
    SetFormItemGroup(*amount, 5);
    SetFormItemFlags(*amount, 0x2);
    SetFormItemEqualTo(*amount, 32);
    SetFormItemAlign(*amount, 1);
    auto* price = Item(5, 32, "EditBox", -1, "Price");
    SetFormItemGroup(*price, 5);
    SetFormItemFlags(*price, 0x2);
    SetFormItemHidingCondition(*price, "TRUE"); // hidden: no data
    for (long id : {41, 42, 43})
        SetFormItemGroup(*Item(5, id, "Grid Table", -1, "Col"), 7);
    SetFormItemGroup(*Item(6, 31, "EditBox", -1, "Other"), 9); // another form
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
    SetObjectFormShowName(*Object(50, "Save", "Button Save"), "Save");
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
    // The dialog's class holds the edit windows: its header includes their class once.
    EXPECT_EQ(CountOf(body->headerIncludes, "#include \"_coloreditwnd.h\";\r\n"), 1);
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
    SetFormItemSpecial(*tree, "Region:70;City:71;Street:72");
    SetFormItemEqualTo(*tree, 74);
    SetFormItemTargetForm(*tree, 73);
    // The empty middle entry takes variable 2; the entry without ":" takes none.
    SetFormItemRule(*tree, "A:70; ;no colon;C:71");
    auto* second = Item(5, 81, "Directory Tree", -1, "Tree2");
    Object(81, "Tree2", "Directory Tree");
    SetFormItemSpecial(*second, "Region:70;Region:70;City:71");
    SetFormItemEqualTo(*second, -1);
    SetFormItemTargetForm(*second, 73);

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
    SetFormItemSpecial(*tree, "Region:70;City:71");
    SetFormItemEqualTo(*tree, -1);
    SetFormItemTargetForm(*tree, -1);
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
    SetFormItemResetExpression(*digits, "Customers: 101");
    auto* letters = Item(5, 111, "ComboBox", -1, "Country");
    SetFormItemResetExpression(*letters, "Customers: Name");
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
        SetFormItemSpecial(*add, "target");
        SetFormItemTargetForm(*add, 300 + i);
    }
    SetFormItemFlags(*Item(5, 220, "Button OK", -1, "Ok"), 0x10);
    SetFormItemFlags(*Item(5, 221, "Button Save", -1, "Save"), 0x10);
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
        SetFormItemRule(*login, c.list);
        SetFormItemTargetForm(*login, 7);
        auto* add = Item(5, 401, "Button Add", -1, "Add");
        SetFormItemSpecial(*add, "target");
        SetFormItemTargetForm(*add, 8);
        SetFormItemFlags(*Item(5, 402, "Button OK", -1, "Ok"), 0x10);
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
    SetObjectInstanceName(*Object(100, "Customers", "Database Table"), "Customers");
    Object(12, "Region", "Text", "CString");
    Object(13, "Amount", "Number", "double");
    Object(14, "Untyped", "Picture Kind");
    Object(15, "Loose", "Text", "CString");
    Member(100, 12);
    auto* region = Item(5, 12, "ComboBox_2", -1, "Region");
    SetFormItemOwnerType(*region, "Database Table");
    SetFormItemUsedBy(*region, "Clerk;Manager");
    SetFormItemHidingCondition(*region, "FALSE");
    SetFormItemDisableCondition(*region, "TRUE");
    SetFormItemFlags(*region, 0x2 | 0x4);
    Item(5, 13, "EditBox", -1, "Amount");
    Item(5, 14, "Picture", -1, "Untyped");
    SetFormItemOwnerType(*Item(5, 15, "Grid Table", -1, "Loose"), "Database Table");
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
    SetObjectFormShowName(*Object(22, "Customers", "Database Table"), "Customer list");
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
        SetFormItemTargetForm(*button, c.target);
        SetFormItemFlags(*button, c.flags);
        SetFormItemRunText(*button, c.runs);
        SetFormItemRule(*button, "Filter");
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

// ---- The main pass: order, reset values, data rows, lists, runs, returned values, members ----

// The item variables in the order the declarations were written.
CString DeclarationOrder(const CString& rows)
{
    CString order;
    for (int at = rows.Find(";  "); at >= 0; at = rows.Find(";  ", at + 1)) {
        const int end = rows.Find(';', at + 3);
        order += (order.IsEmpty() ? "" : " ") + rows.Mid(at + 3, end - at - 3);
    }
    return order;
}

TEST_F(DialogFormBodyTest, TheItemsAreWrittenAfterTheItemsTheirResetValuesRead)
{
    struct Case
    {
        const char* title;
        std::function<void(DialogFormBodyTest&)> make;
        const char* order;
        size_t reports;
    };
    const Case cases[] = {
        {"A reads C, C reads B; D without reset value at its place",
         [](DialogFormBodyTest& t) {
             for (long id : {101, 102, 103, 104})
                 t.Typed(id, CString(char('A' + id - 101)).GetString());
             t.DlgItem(101, "EditBox", "C:103 + 1");
             t.DlgItem(102, "EditBox");
             t.DlgItem(103, "EditBox", "B:102 * 2");
             t.DlgItem(104, "EditBox");
         },
         "B_102 C_103 D_104 A_101", 0},
        {"an id alone counts as a read",
         [](DialogFormBodyTest& t) {
             t.Typed(101, "A");
             t.Typed(102, "B");
             t.DlgItem(101, "EditBox", "102 + 1");
             t.DlgItem(102, "EditBox", "5");
         },
         "B_102 A_101", 0},
        {"a circle: each written once, one report",
         [](DialogFormBodyTest& t) {
             t.Typed(101, "A");
             t.Typed(102, "B");
             t.DlgItem(101, "EditBox", "B:102 + 1");
             t.DlgItem(102, "EditBox", "A:101 + 1");
         },
         "A_101 B_102", 1},
        {"an entry no item carries: one report, the rest in list order",
         [](DialogFormBodyTest& t) {
             t.Typed(101, "A");
             t.Typed(102, "B");
             t.DlgItem(101, "EditBox", "B:102 + 1");
             Row(5, 109, "EditBox", -1, "4");
             t.DlgItem(102, "EditBox", "7");
         },
         "B_102 A_101", 1},
    };
    for (const Case& c : cases) {
        Clear();
        c.make(*this);
        G().m_bDataError = 0;
        auto body = Passed();
        EXPECT_EQ(DeclarationOrder(body->itemDeclarations), c.order) << c.title;
        EXPECT_EQ(m_model.BoxTexts().size(), c.reports) << c.title;
        EXPECT_EQ(G().m_bDataError, c.reports ? 1 : 0) << c.title;
        if (c.reports) {
            EXPECT_GE(m_model.LogText().Find("Error! The reset values of the items"), 0) << c.title;
        }
    }
}

TEST_F(DialogFormBodyTest, TheResetRowsOfEachKindOfValue)
{
    struct Case
    {
        const char* title;
        const char* reset;
    };
    const Case cases[] = {
        {"a sum", "A:101 + 1"},
        {"a condition: not translated, braces replaced", "if(A:101 > 1) {{2}}"},
        {"one statement ending in ';'", "A:101 + 1;"},
        {"a ';' in the middle", "A:101 = 1;B:102 = 2"},
        {"a trailing separator", "A:101 + 1\\&"},
        {"an assignment", "B:102 = A:101"},
        {"a division", "A:101/2"},
        {"a function taking a list", "h(A:101)"},
        {"a text the checker cannot translate", "*"},
    };
    ExecuteModelSql("DELETE FROM USER_FUNCTION_TYPE_DEFINITION");
    m_model.Model().AddRow<CUser_Function_Type_DefinitionSet>([](CUser_Function_Type_DefinitionSet& s) {
        s.m_Function_Name = "h";
        s.m_Return_Value_Class = "Double";
        s.m_String_To_Parameter_Classes = "List";
        s.m_New_Function_Name = "h_New";
        s.m_Parameter_Number = 1;
    });
    CString golden;
    for (const Case& c : cases) {
        Clear();
        Typed(100, "Table", "CString", "Database Table");
        Typed(101, "A");
        Typed(102, "B");
        Member(100, 102);
        DlgItem(101, "EditBox");
        SetFormItemFlags(*DlgItem(102, "EditBox", c.reset), 0x2);
        G().m_bDataError = 0;
        auto body = Passed();
        golden += CString("==== ") + c.title + ": " + c.reset + "\r\nerror flag: " + IntToText(G().m_bDataError) +
                  "\r\n" + body->resetAssignments + body->takeValues + "\r\n" + body->resetNoListVar +
                  body->resetCalculations + body->resetItemNames + body->resetItems;
        for (const CString& box : m_model.BoxTexts())
            golden += "box: " + box + "\r\n";
    }
    // An item whose object is gone keeps its rows, with empty object fields.
    Clear();
    DlgItem(103, "EditBox", "7");
    auto body = Passed();
    golden += "==== no object\r\n" + body->resetAssignments + body->takeValues + "\r\n" + body->resetNoListVar;
    EXPECT_GOLDEN(TextBytes(golden), "DialogMainPass_reset_rows.txt");
}

TEST_F(DialogFormBodyTest, ButtonsGetTheirClassRowsAndTheDeleteTargets)
{
    Clear();
    Typed(101, "Remove");
    Typed(102, "Drop");
    SetFormItemName(*DlgItem(101, "Button Delete"), CString());
    DlgItem(102, "Button Delete");
    G().m_nDeleteButtonCount = 3;
    G().m_nDeleteButtonFormIds = {5, 6, 5};
    G().m_nDeleteButtonTargetIds = {7, 8, 9};
    auto body = Passed();
    EXPECT_EQ(body->deleteTargets, ",7,9,");
    // The button without a stem takes its object's name.
    EXPECT_EQ(RowsOf(body->buttonClassNames, "\r\nClassNames_Of_Button_On_FormDialog(1, 2, 3, 4, 5)\r\n"),
              "Button Delete; BOOL; Remove; 101; 0; \r\nButton Delete; BOOL; Drop; 102; 0; \r\n");
    EXPECT_EQ(DeclarationOrder(body->itemDeclarations), "");
    Clear();
    EXPECT_EQ(Passed()->deleteTargets, "");
}

TEST_F(DialogFormBodyTest, TheDataRowsOfEachKindOfItem)
{
    Clear();
    AddDataType("Text", "CString", "\"\"");
    AddDataType("Odd", "float", "0");
    Typed(100, "Stock", "CStock", "Database Table");
    Typed(101, "Price");
    Typed(102, "Sum");
    Typed(103, "Count");
    Typed(105, "Choice");
    Typed(106, "Frame");
    Typed(107, "Caption");
    Typed(108, "Logo");
    Typed(109, "Save");
    Typed(110, "Cost", "double", "Money");
    Typed(111, "Tree", "CTreeCtrl", "Text");
    Typed(112, "Total");
    Typed(114, "Ratio", "float", "Odd");
    Typed(115, "Pick", "CString", "Text");
    Member(100, 101);
    Member(100, 115);
    auto* price = DlgItem(101, "EditBox");
    SetFormItemOwnerType(*price, "Database Table");
    SetFormItemFlags(*price, 0x2);
    SetFormItemEqualTo(*DlgItem(102, "EditBox"), 112);
    SetFormItemEqualTo(*DlgItem(103, "EditBox"), 113);
    DlgItem(104, "EditBox");
    DlgItem(105, "Radio Button");
    GeneratorFixture::SetFormItemColumn(5, 105, "Form_Picture", "'Group1:1'");
    DlgItem(106, "GroupBox");
    DlgItem(107, "Label_Title");
    DlgItem(108, "Picture");
    DlgItem(109, "Button Save");
    DlgItem(110, "EditBox");
    DlgItem(111, "Directory Tree");
    DlgItem(114, "EditBox");
    auto* pick = DlgItem(115, "ComboBox");
    SetFormItemOwnerType(*pick, "Database Table");
    SetFormItemFlags(*pick, 0x102);
    PatternRecording recording;
    auto body = Passed();
    CString golden;
    for (const CString* block : {&body->itemDeclarations, &body->matterShowNameId, &body->itemValueDefinitions,
                                 &body->dataMapControls, &body->editBoxFunctions, &body->nonEditBoxFunctions,
                                 &body->radioGroups})
        golden += *block + "----";
    for (const CString& box : m_model.BoxTexts())
        golden += "\r\nbox: " + box;
    EXPECT_GOLDEN(TextBytes(golden), "DialogMainPass_data_rows.txt");
    // The missing data type is told and logged once, the odd class told only.
    EXPECT_EQ(m_model.BoxTexts().size(), 2u);
    EXPECT_EQ(CountOf(m_model.LogText(), "did not existed"), 1);
    EXPECT_EQ(G().m_bDataError, 0);
}

TEST_F(DialogFormBodyTest, TheRowsThatFillALIst)
{
    struct Case
    {
        const char* title;
        const char* kind;
        const char* constants;
        const char* reference;
        long flags;
    };
    const Case cases[] = {
        {"constants with a default and a range", "ComboBox", "Red; Green*; 1..10", "", 0},
        {"a trailing ';'", "ListBox", "a;b;", "", 0},
        {"';;'", "ListBox", "a;;b", "", 0},
        {"no integer after '..'", "ListBox", "5..x", "", 0},
        {"an escaped star", "ListBox", "x\\*;*", "", 0},
        {"an escaped semicolon", "ListBox", "a\\;b;c", "", 0},
        {"a table field, twice", "ComboBox", "", "Name:121", 0},
        {"the model's forms", "ListBox", "", "", 0x200},
        {"a process-filled list", "ListBox_Filled_Process", "7::Approve", "", 0},
    };
    CString golden;
    for (const Case& c : cases) {
        Clear();
        Object(5, "Order", "Dialog", "COrder");
        Typed(120, "Customer", "CCustomer", "Database Table");
        Typed(121, "Name", "CString", "Double");
        Member(120, 121);
        Object(130, "Other", "Form", "COther");
        Object(140, "Third", "Dialog", "CThird");
        for (long id : {101, 102}) {
            Typed(id, ("L" + IntToText((int)id)).GetString());
            SetFormItemFlags(*DlgItem(id, c.kind), c.flags);
            GeneratorFixture::SetFormItemColumn(5, id, "Button_Attribute", GeneratorFixture::SqlText(c.constants));
            GeneratorFixture::SetFormItemColumn(5, id, "Button_Attribute1", GeneratorFixture::SqlText(c.reference));
            if (CString(c.reference).IsEmpty())
                break;
        }
        // Forms 140 and 130 have items, in that order; a form without items is not listed.
        Item(140, 141, "EditBox");
        Item(130, 131, "EditBox");
        Item(140, 142, "EditBox");
        G().m_strAppFileFunctionDefinition_Process.Empty();
        auto body = Passed();
        golden += CString("==== ") + c.title + "\r\n" + body->constants + body->constantNames + body->databaseData +
                  body->includeLines + "\r\n";
    }
    EXPECT_GOLDEN(TextBytes(golden), "DialogMainPass_list_rows.txt");
}

TEST_F(DialogFormBodyTest, TheRunRowsOfAButton)
{
    Clear();
    ExecuteModelSql("DELETE FROM User_Data_Type_Definition WHERE Data_Type IN ('TText', 'TTime')");
    AddDataTypeRow("TText", "CString");
    AddDataTypeRow("TTime", "CTime");
    m_model.AddObject(105, "Cust Code", "TText", "CustCode");
    m_model.AddObject(106, "Count", "Double", "Count");
    m_model.AddObject(107, "Code", "TText", "Code");
    m_model.AddObject(109, "When", "TTime", "When");
    SetObjectShowName(*Object(140, "Pick", "Dialog", "CPick"), "Pick one");
    SetObjectShowName(*Object(150, "Web", "Web Form", "CWeb"), "Web one");
    Object(12, "Order", "Object");
    AddReturnVariablesRow(140, "Code:107");
    AddReturnVariablesRow(141, "When:109");
    Object(141, "Times", "Dialog", "CTimes");
    Transfer(140, "");
    auto* users = static_cast<CGenMatterRecord*>(G().m_pFormTransferList->GetTail());
    SetFormTransferUsedBy(*users, "Sales;Desk");
    auto* process = new CGenMatterRecord;
    SetProcessClassId(*process, 7);
    SetProcessClassRootObject(*process, 12);
    SetProcessClassCallText(*process, "Approve");
    SetProcessClassName(*process, "COrder");
    SetProcessClassProcessName(*process, "Approve it");
    G().m_pProcessPlacementList->AddTail(process);
    auto* step = new CGenMatterRecord;
    SetWorkflowBoxCalled(*step, 7);
    SetWorkflowBoxParameterValues(*step, "a; b");
    G().m_pProcessCallList->AddTail(step);
    for (long id : {7, 150}) {
        auto* actors = new CGenMatterRecord;
        SetProcessActorProcess(*actors, id);
        SetProcessActorList(*actors, id == 7 ? "Clerk:3;Boss:4" : "Guest:9");
        G().m_pProcessActorList->AddTail(actors);
    }
    struct Case
    {
        const char* title;
        const char* runText;
    };
    const Case cases[] = {
        {"a waiting dialog under a condition, then a process",
         "if(Amount:12 > 1) ..Pick:140(CustCode:105); 7::Approve"},
        {"no parameter list", "Pick:140"},
        {"two parameters for one return variable", "Pick:140(CustCode:105, CustCode:105)"},
        {"CString to CTime", "Pick:141(CustCode:105)"},
        {"CTime to CString", "Pick:140(When:109)"},
        {"an empty first parameter", "Pick:140( , CustCode:105)"},
        {"a web form's actors", "Web:150"},
        {"the same dialog twice", "Pick:140;^Pick:140"},
        {"an unclosed condition", "if(Amount:12 > 1 Pick:140"},
    };
    CString golden;
    for (const Case& c : cases) {
        ExecuteModelSql("DELETE FROM FORM_SUBMATTER WHERE FormingMatter_ID = 5");
        while (!G().m_pFormItemList->IsEmpty())
            delete G().m_pFormItemList->RemoveHead();
        Typed(101, "Go");
        SetFormItemRunText(*DlgItem(101, "Button Run"), c.runText);
        PatternRecording recording;
        auto body = Passed();
        golden += CString("==== ") + c.title + ": " + c.runText + "\r\n" +
                  RowsOf(body->runStatements, "\r\nButtonToRunProcessFormDialog(1, 2, 3, 4, 5, 6, 7, 8, 9)\r\n") +
                  "includes: " + RowsOf(body->includeLines, "\r\nsIncludeAddInOneFormDlgFile(1)\r\n") + "\r\n";
        ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID = 101");
    }
    EXPECT_GOLDEN(TextBytes(golden), "DialogMainPass_run_rows.txt");
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

// A parameter or return variable whose id is no number: the number question comes up; Yes
// writes the row without transfer code, No stops the run (and only the run: Orvo stays open with
// the model as it is).
TEST_F(DialogFormBodyTest, AnIdThatIsNoNumberAsksWhetherToGoOn)
{
    struct Case
    {
        const char* runText;
        const char* returnVariables;
        int answer;
        const char* asked; // the text the question names
        bool stopped;      // No: the run ends, with the error flag
    };
    const Case cases[] = {
        {"Pick:140(CustCode:x5)", "Code:107", IDYES, "x5", false},
        {"Pick:140(CustCode:105)", "Code:x7", IDYES, "x7", false},
        {"Pick:140(CustCode:x5)", "Code:107", IDNO, "x5", true},
    };
    for (const Case& c : cases) {
        Clear();
        ExecuteModelSql("DELETE FROM User_Data_Type_Definition WHERE Data_Type = 'TText'");
        AddDataTypeRow("TText", "CString");
        m_model.AddObject(105, "Cust Code", "TText", "CustCode");
        m_model.AddObject(107, "Code", "TText", "Code");
        Object(140, "Pick", "Dialog", "CPick");
        ExecuteModelSql("DELETE FROM Form_And_Transfer WHERE FormingMatter_ID = 140");
        AddReturnVariablesRow(140, c.returnVariables);
        ExecuteModelSql("DELETE FROM FORM_SUBMATTER WHERE FormingMatter_ID = 5");
        Typed(101, "Go");
        SetFormItemRunText(*DlgItem(101, "Button Run"), c.runText);
        m_model.m_nYesNoAnswer = c.answer;
        std::unique_ptr<Body> body;
        const int exitCode = CatchProgramExit([&] { body = Passed(); });
        EXPECT_EQ(exitCode, -1) << c.runText;
        EXPECT_EQ(G().m_bRunStopped != 0, c.stopped) << c.runText;
        EXPECT_EQ(G().m_bDataError != 0, c.stopped) << c.runText;
        const std::vector<CString> boxes = m_model.BoxTexts();
        ASSERT_EQ(boxes.size(), 1u) << c.runText;
        EXPECT_EQ(boxes[0], CString("Error ! The following string does not represent a number: ") + c.asked +
                                "\nDo you want continue ?");
        if (!c.stopped) {
            EXPECT_EQ(RowsOf(body->runStatements, "\r\nButtonToRunProcessFormDialog(1, 2, 3, 4, 5, 6, 7, 8, 9)\r\n"),
                      CString("101; Dialog; ; CPick; Pick; Pick; 140; ; ; \r\n"));
        }
        m_model.m_nYesNoAnswer = IDYES;
    }
}

TEST_F(DialogFormBodyTest, TheValuesHandedToAndFromTheOpenedForm)
{
    struct Case
    {
        const char* title;
        const char* kind;
        long flags;
        long target;
        const char* special;
        const char* same;
    };
    const Case cases[] = {
        {"no opened form", "Button Save", 0, -1, "X:131", "X:131"},
        {"the form itself", "Button Open", 0x1000, 5, "X:131;Y:132", ""},
        {"two pairs of one table", "Button Open", 0x2000, 40, "X:131;Y:132", "X:131;Y:132"},
        {"an owner that is no table, lists of unequal length", "Button Open", 0x2000, 40, "X:131;Y:132;Z:133",
         "X:131"},
        {"a list item's function", "ComboBox", 0x2000, 40, "X:131", "X:131"},
    };
    CString golden;
    for (const Case& c : cases) {
        Clear();
        Object(60, "Stock", "Database Table");
        Object(61, "Memo", "Object");
        Object(40, "Pick", "Dialog");
        for (long id : {121, 122, 123})
            Object(id, ("R" + IntToText((int)id)).GetString(), "Double", "long");
        Object(131, "X", "Double", "long");
        Object(132, "Y", "Double", "CString");
        Member(60, 121);
        Member(60, 122);
        Member(61, 123);
        Transfer(5, "A:121;B:122;C:123");
        Transfer(40, "A:121;B:122;C:123");
        Typed(101, "Go", "CString", "Text");
        AddDataType("Text", "CString", "\"\"");
        CGenMatterRecord* item = DlgItem(101, c.kind);
        SetFormItemTargetForm(*item, c.target);
        SetFormItemFlags(*item, c.flags);
        SetFormItemSpecial(*item, c.special);
        SetFormItemSameData(*item, c.same);
        auto body = MakeBody();
        body->tableIds = {60};
        body->tableNames = {"Stock ref"};
        PatternRecording recording;
        recording.result = [](const CString&) { return CString("f(); g();"); };
        SetUpBody(*body);
        MainPass(*body);
        golden += CString("==== ") + c.title + "\r\n";
        for (const RecordedExpansion& call : recording.calls)
            golden += "-- " + PatternRecording::KeyOf(call.patternName) + "\r\n" + call.parameterText;
        golden += "-- functions\r\n" + body->buttonFunctions + body->textBoxChangeFunctions;
    }
    EXPECT_GOLDEN(TextBytes(golden), "DialogMainPass_returned_values.txt");
}

TEST_F(DialogFormBodyTest, TheMembersOfTheTablesThatNoItemShows)
{
    struct Case
    {
        const char* title;
        std::vector<long> tables;
    };
    const Case cases[] = {{"no used tables", {}}, {"one table", {100}}, {"a table twice", {100, 100}}};
    CString golden;
    for (const Case& c : cases) {
        Clear();
        Typed(100, "Stock", "CStock", "Database Table");
        Typed(101, "Price");
        Typed(102, "Amount");
        Typed(103, "Loose", "CLoose", "Untyped");
        for (long id : {101, 102, 103})
            SetMemberLinkInstanceName(*Member(100, id), "OStock");
        DlgItem(101, "EditBox");
        auto body = MakeBody();
        body->tableIds = c.tables;
        body->tableNames.assign(c.tables.size(), "ref");
        MainPass(*body);
        golden += CString("==== ") + c.title + "\r\n" + body->radioGroups + body->matterShowNameId +
                  body->nonItemDeclarations + body->nonItemValueDefinitions;
    }
    EXPECT_GOLDEN(TextBytes(golden), "DialogMainPass_table_members.txt");
}

} // namespace
