// The body of a form view: the five parameter texts of a form through the recording hook, the
// files and their failures, and the rows each of the set-up and the first three item passes
// writes, over small forms made for each case.

#include "generator/forms/formview/FormViewBody.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "generator/PatternRecording.h"
#include "generator/forms/FormWriterTesting.h"
#include "generator/MatterRecords.h"
#include "testing/Golden.h"
#include "platform/core/Path.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class FormViewBodyTest : public FormWriterTest
{
protected:
    using Body = CCodeGenerator::FormViewBody;

    void ReadSourceSettings(long formId, CString& combo, CString& totalHead)
    {
        G().ReadFormSourceSettings(formId, combo, totalHead);
    }

    // The working state of form 7, "Orders_7", as the file-set writer hands it over.
    std::unique_ptr<Body> NewBody(long formId = 7)
    {
        auto body = std::make_unique<Body>();
        body->stem = "ORDERS_7VIEW";
        body->identifier = "Orders_7ViewForm";
        body->classBase = "Orders_7View";
        body->baseName = "Orders_7";
        body->formId = formId;
        body->includeLines = "\r\nsIncludeAddInOneFormViewFile(1)\r\n";
        body->headerIncludes = "IncludeAddInFormView_HFile(1)\r\n";
        return body;
    }
    void SetUpBody(Body& body) { G().SetUpFormViewBody(body); }
    void FirstPass(Body& body) { G().RunFormViewFirstItemPass(body); }
    void SecondPass(Body& body) { G().RunFormViewSecondItemPass(body); }
    void ThirdPass(Body& body) { G().RunFormViewThirdItemPass(body); }

    // The body of form 7 with the inputs the file-set writer would give a form without tables.
    long Generate(long formId = 7, const CString& parentList = "\r\nParentLiseNameInFormViewCPPFile(1)\r\n",
                  long waitingFormId = -1)
    {
        long tableIds[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        CString tableNames[10];
        const CString base = "Orders_" + IntToText((int)formId);
        CString stem = base + "View";
        stem.MakeUpper();
        return G().GenerateFormViewBody(
            stem, base + "ViewForm", base + "View", "IDD_" + stem + "_FORM", "IDC_" + stem + "_FORM", "Orders",
            "Orders Form", formId, 1, base, tableIds, 0, tableNames, "\r\nKeyControl_ChangeKillfocus(1,2,3,4,5,6)\r\n",
            "\r\nSetName_Filter_Of_Load_Save_AutoKey_Name_ID(1,2)\r\n", "\r\nSetName_Filter_Of_Load_Save(1,2,3,4,5,6,7)\r\n",
            "\r\nSet_Extension_Page_Of_Load_Save(1,2,3)\r\n",
            "\r\nSet_SomeObject_WithFinalValue_AtFinalTime(1,2,3,4,5,6,7,8,9,10,11)\r\n",
            "\r\nSet_SomeObject_WithPreSetValue_AtSavingTime(1,2,3,4,5,6,7,8,9,10,11)\r\n",
            "\r\nFormNonTableObjectItem_Of_Load_Save(1,2,3,4,5,6)\r\n\r\n", parentList,
            "\r\nsIncludeAddInOneFormViewFile(1)\r\n#include \"stdafx.h\";\r\n", "IncludeAddInFormView_HFile(1)\r\n",
            "ClassNames_Of_ParentMatterInFormView(1, 2)\r\n", waitingFormId);
    }

    // Each expansion: its pattern, the name of its output file and its parameter text.
    static CString Expansions(const PatternRecording& recording)
    {
        CString text;
        for (const RecordedExpansion& call : recording.calls) {
            const CString& path = call.outputPath;
            const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
            text += "==== " + PatternRecording::KeyOf(call.patternName) + " -> " + path.Mid(slash + 1) + "\r\n" +
                    call.parameterText;
        }
        return text;
    }

    CGenMatterRecord* DataType(LPCTSTR name)
    {
        auto* type = new CGenMatterRecord;
        SetDataTypeName(*type, name);
        G().m_pDataTypeList->AddTail(type);
        return type;
    }
};

namespace {

// ---- The frame and the files ----

TEST_F(FormViewBodyTest, AFormWithoutItemsGivesEveryBlockAsItsHeading)
{
    TempFolder output;
    G().m_strOutputFolder = output.Path();
    G().m_strEnterKeyAddInOnOK = "\r\nEnterKeyAddInOnOK =;\r\n";
    PatternRecording recording;
    EXPECT_EQ(Generate(), 1);
    EXPECT_EQ(G().m_bDataError, 0) << m_model.LogText();
    EXPECT_GOLDEN(TextBytes(Expansions(recording)), "FormViewBody_form_without_items.txt");
    // The used-by block has no rows of its own: it reaches the view source bare.
    ASSERT_EQ(recording.calls.size(), 5u);
    EXPECT_GE(recording.calls[4].parameterText.Find(
                  "\r\nButtonUsedByDefinitionInFormViewFile(1,2,3)\r\n\r\n\r\nButtonUsedBy_Get_Position"),
              0);
}

TEST_F(FormViewBodyTest, ASecondFormStartsFromTheHeadingsAndTheParentListChangesNothing)
{
    G().m_strOutputFolder = "out";
    G().m_strEnterKeyAddInOnOK = "\r\nEnterKeyAddInOnOK =;\r\n";
    PatternRecording first;
    ASSERT_EQ(Generate(7, "\r\nParentLiseNameInFormViewCPPFile(1)\r\nOne;\r\n"), 1);
    const CString alone = Expansions(first);
    first.calls.clear();

    // Form 8 fills the generator's blocks; form 7 then gets the same texts as before.
    Object(40, "Price", "Money");
    Object(41, "Grid", "Money");
    SetFormItemGroup(*Item(8, 40, "EditBox", -1, "Price"), 40);
    SetFormItemGroup(*Item(8, 41, "Grid Table", -1, "Grid"), 41);
    ASSERT_EQ(Generate(8), 1);
    EXPECT_GE(G().m_strOnCommandBlock.Find("Price"), 0);
    first.calls.clear();
    G().m_strEnterKeyAddInOnOK = "\r\nEnterKeyAddInOnOK =;\r\n";
    ASSERT_EQ(Generate(7, "\r\nParentLiseNameInFormViewCPPFile(1)\r\nTwo;\r\nThree;\r\n"), 1);
    EXPECT_EQ(TextBytes(Expansions(first)), TextBytes(alone));
}

TEST_F(FormViewBodyTest, TheFilesAreWrittenInOrderAndAFailureStopsTheForm)
{
    struct Case
    {
        const char* failing; // the pattern that fails, "" for none
        long result;
        int errorFlag;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"", 1, 0, {"Orders_7Doc.h", "Orders_7Doc.cpp", "Orders_7View.h", "Orders_7View.cpp"}},
        {"GeneralFormDocH", 0, 1, {}},
        {"GeneralFormViewH", 0, 1, {"Orders_7Doc.h", "Orders_7Doc.cpp"}},
        {"GeneralFormViewCPP", 0, 1, {"Orders_7Doc.h", "Orders_7Doc.cpp", "Orders_7View.h"}},
        // The reset function is no file: without it the view source is still written.
        {"Reset_Form_Function_Body", 1, 0, {"Orders_7Doc.h", "Orders_7Doc.cpp", "Orders_7View.h", "Orders_7View.cpp"}},
    };
    for (const Case& c : cases) {
        TempFolder output;
        G().m_strOutputFolder = output.Path();
        G().m_bDataError = 0;
        const CString logBefore = m_model.LogText();
        PatternRecording recording;
        recording.writeFiles = true;
        const CString failing = c.failing;
        recording.fails = [&](const CString& name) { return !failing.IsEmpty() && name.Find(failing) >= 0; };
        EXPECT_EQ(Generate(), c.result) << c.failing;
        EXPECT_EQ(G().m_bDataError, c.errorFlag) << c.failing;
        std::vector<std::string> written;
        for (const char* name : {"Orders_7Doc.h", "Orders_7Doc.cpp", "Orders_7View.h", "Orders_7View.cpp"})
            if (AfxIsRegularFile(output.Path() + "/" + name))
                written.push_back(name);
        EXPECT_EQ(written, c.files) << c.failing;
        // A failing file is one log entry naming its pattern and the engine's reason.
        const CString logged = m_model.LogText().Mid(logBefore.GetLength());
        EXPECT_EQ(CountOf(logged, "==========  "), c.errorFlag) << c.failing;
        if (c.errorFlag) {
            EXPECT_GE(logged.Find(CString(c.failing) + "' of the form view 'Orders_7' failed:"), 0) << logged;
            EXPECT_GE(logged.Find(recording.failureText), 0) << logged;
        }
        if (CString(c.failing) == "Reset_Form_Function_Body") {
            ASSERT_EQ(recording.calls.size(), 5u);
            EXPECT_GE(recording.calls[4].parameterText.Find("GeneralFormControl = IDC_ORDERS_7VIEW_FORM;\r\n\r\n"
                                                            "Reset_Form_Function_Body = ;\r\n"),
                      0);
        }
        EXPECT_TRUE(m_model.BoxTexts().empty()) << c.failing;
    }
}

TEST_F(FormViewBodyTest, EveryTextOpensWithTheWebSettingAndTheResetBodyIsEscaped)
{
    G().m_strOutputFolder = "out";
    for (int web : {0, 1}) {
        G().m_bWebProgram = web;
        PatternRecording recording;
        recording.result = [](const CString& name) {
            return name.Find("Reset_Form") >= 0 ? CString("a = 1; b = 2;") : CString("x");
        };
        ASSERT_EQ(Generate(), 1);
        ASSERT_EQ(recording.calls.size(), 5u);
        const char* const patterns[] = {"GeneralFormDocH", "GeneralFormDocCPP", "GeneralFormViewH",
                                        "Reset_Form_Function_Body", "GeneralFormViewCPP"};
        for (size_t i = 0; i < 5; ++i) {
            const RecordedExpansion& call = recording.calls[i];
            EXPECT_GE(call.patternName.Find(patterns[i]), 0) << i;
            EXPECT_EQ(call.parameterText.Find("Project_Is_WebApplication = " + IntToText(web) + ";\r\n"), 0) << i;
            EXPECT_EQ(call.outputPath.IsEmpty(), i == 3) << i;
            if (i != 3) {
                EXPECT_GE(call.parameterText.Find("\r\nForm_Is_Web = ;\r\n"), 0) << i;
            }
        }
        EXPECT_GE(recording.calls[4].parameterText.Find("Reset_Form_Function_Body = a = 1\\; b = 2\\;;\r\n"), 0);
    }
}

TEST_F(FormViewBodyTest, TheSettingsOfTheViewHeaderAndSource)
{
    struct Case
    {
        const char* what;
        std::function<void(CCodeGenerator&)> arrange;
        long waitingFormId;
        std::vector<std::string> header; // lines of the view header
        std::vector<std::string> source; // lines of the view source
    };
    const Case cases[] = {
        {"no message queue, no waiting form", [](CCodeGenerator&) {}, -1,
         {"Have_Form_Message_QueueSet = 0;\r\nFormMessageCenterSet =;\r\nProcess_Is_WaitingForm = ;\r\n"},
         {"Have_Form_Message_QueueSet = 0;\r\nFormMessageCenterSet =;\r\n", "Process_Is_WaitingForm = ;\r\n",
          "FormPhalanx_Cols = 0;\r\nFormPhalanx_Rows = 0;\r\nDialogForm_Allow_ComboBox_Edit = ;\r\n"
          "DialogForm_NoTotalHead_Control = 0;\r\n"}},
        {"a message queue and a waiting form",
         [](CCodeGenerator& g) {
             g.m_bMessageTable = 1;
             g.m_strMessageTableSet = "Form_Message_QueueSet";
         },
         7,
         {"Have_Form_Message_QueueSet = 1;\r\nFormMessageCenterSet = Form_Message_QueueSet;\r\n"
          "Process_Is_WaitingForm = longtocstring(Process_Is_WaitingForm);\r\n"},
         {"Have_Form_Message_QueueSet = 1;\r\nFormMessageCenterSet = Form_Message_QueueSet;\r\n",
          "Process_Is_WaitingForm = longtocstring(Process_Is_WaitingForm);\r\n"}},
        {"a design grid of 1000 by 1000 is kept",
         [](CCodeGenerator&) {
             ExecuteModelSql("INSERT INTO Form_And_Transfer (FormingMatter_ID, RowCharNo, Line_Number, "
                             "Form_Use_Database) VALUES (7, 1000, 1000, 1)");
         },
         -1, {},
         {"FormPhalanx_Cols = 1000;\r\nFormPhalanx_Rows = 1000;\r\nDialogForm_Allow_ComboBox_Edit = 1;\r\n"}},
        {"1001 columns are unset, a negative count passes",
         [](CCodeGenerator&) {
             ExecuteModelSql("INSERT INTO Form_And_Transfer (FormingMatter_ID, RowCharNo, Line_Number, "
                             "Form_Use_Database) VALUES (7, 1001, 4, 0)");
             ExecuteModelSql("INSERT INTO Form_And_Transfer (FormingMatter_ID, RowCharNo, Line_Number, "
                             "Form_Use_Database) VALUES (8, -3, 5, 0)");
         },
         -1, {}, {"FormPhalanx_Cols = 0;\r\nFormPhalanx_Rows = 0;\r\nDialogForm_Allow_ComboBox_Edit = 0;\r\n"}},
        {"two other forms on two tables make a total head",
         [](CCodeGenerator&) {
             AddFormItemRow(20, 201, "EditBox");
             GeneratorFixture::SetFormItemColumn(20, 201, "Database_TableID", "31");
             AddFormItemRow(21, 211, "EditBox");
             GeneratorFixture::SetFormItemColumn(21, 211, "Database_TableID", "32");
         },
         -1, {}, {"DialogForm_NoTotalHead_Control = 1;\r\n"}},
        {"the login actors' class, object and include, the include once",
         [](CCodeGenerator& g) {
             g.m_strLoginUserVariable = "theStaff.m_Name";
             g.m_strLoginUserDeclaration = "CStaff theStaff";
             g.m_strLoginUserInclude = "#include \"stdafx.h\"";
         },
         -1, {},
         {"Login_User_Actor = theStaff.m_Name;\r\n",
          "Class_For_Login_User_Actors = CStaff;\r\nObject_For_Login_User_Actors = theStaff;\r\n"
          "HFile_For_Login_User_Actors = #include \"stdafx.h\";\r\n",
          "\r\nsIncludeAddInOneFormViewFile(1)\r\n#include \"stdafx.h\";\r\n\r\nCreateButtonNameID = ;\r\n"}},
    };
    for (const Case& c : cases) {
        Reset();
        ExecuteModelSql("DELETE FROM Form_And_Transfer");
        G().m_strOutputFolder = "out";
        G().m_strEnterKeyAddInOnOK = "\r\nEnterKeyAddInOnOK =;\r\n";
        c.arrange(G());
        PatternRecording recording;
        ASSERT_EQ(Generate(7, "\r\nParentLiseNameInFormViewCPPFile(1)\r\n", c.waitingFormId), 1) << c.what;
        ASSERT_EQ(recording.calls.size(), 5u) << c.what;
        for (const std::string& line : c.header)
            EXPECT_GE(recording.calls[2].parameterText.Find(line.c_str()), 0) << c.what << ": " << line;
        for (const std::string& line : c.source)
            EXPECT_GE(recording.calls[4].parameterText.Find(line.c_str()), 0) << c.what << ": " << line;
    }

    // A grid over the limit is written back to the model as 0 by 0.
    ExecuteModelSql("DELETE FROM Form_And_Transfer");
    ExecuteModelSql("INSERT INTO Form_And_Transfer (FormingMatter_ID, RowCharNo, Line_Number) VALUES (7, 4, 1001)");
    PatternRecording recording;
    ASSERT_EQ(Generate(), 1);
    CFormAndTransferSet stored(theModelDatabase.m_pDatabase);
    stored.m_strFilter = "FormingMatter_ID = 7";
    stored.Open();
    ASSERT_FALSE(stored.IsEOF());
    EXPECT_EQ(stored.m_RowCharNo, 0);
    EXPECT_EQ(stored.m_Line_Number, 0);
    stored.Close();
}

// Within a writing run the forms' design settings come from one read of the table for the run:
// each form gets what its own read outside a run gives, a grid over the limit is still written
// back as unset (and the run's entry, which the dialog templates read later, with it), and a
// form without a row keeps the settings unset.
TEST_F(FormViewBodyTest, AWritingRunReadsTheFormsSettingsOnceWithTheSameResults)
{
    auto arrange = [] {
        ExecuteModelSql("DELETE FROM Form_And_Transfer");
        ExecuteModelSql("INSERT INTO Form_And_Transfer (FormingMatter_ID, RowCharNo, Line_Number, Form_Use_Database) "
                        "VALUES (7, 1000, 1000, 1), (8, 1001, 4, 1), (8, 3, 3, 0), (9, -3, 5, 0)");
    };
    auto read = [this](long formId) {
        CString combo, totalHead;
        ReadSourceSettings(formId, combo, totalHead);
        return combo + "/" + IntToText(G().m_nPhalanxCols) + "/" + IntToText(G().m_nPhalanxRows);
    };
    const long forms[] = {7, 8, 8, 9, 10};
    std::vector<CString> outside, inside;
    arrange();
    for (long form : forms)
        outside.push_back(read(form));
    arrange();
    G().m_writingRun = CCodeGenerator::CWritingRunCache();
    G().m_writingRun.active = TRUE;
    for (long form : forms) {
        inside.push_back(read(form));
        const CCodeGenerator::CWritingRunCache::CFormDesignSettings* kept = G().RunFormDesignSettings(form);
        CFormAndTransferSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "FormingMatter_ID = " + IntToText((int)form);
        row.Open();
        ASSERT_EQ(kept != nullptr, !row.IsEOF()) << form;
        if (kept) {
            EXPECT_EQ(kept->rowCharNo, row.m_RowCharNo) << form;
            EXPECT_EQ(kept->lineNumber, row.m_Line_Number) << form;
        }
        row.Close();
    }
    G().m_writingRun = CCodeGenerator::CWritingRunCache();
    EXPECT_EQ(inside, outside);
    EXPECT_EQ(outside, (std::vector<CString>{"1/1000/1000", "1/0/0", "1/0/0", "0/-3/5", "/0/0"}));
    CFormAndTransferSet stored(theModelDatabase.m_pDatabase);
    stored.m_strFilter = "FormingMatter_ID = 8";
    stored.Open();
    ASSERT_FALSE(stored.IsEOF());
    EXPECT_EQ(stored.m_RowCharNo, 0);
    EXPECT_EQ(stored.m_Line_Number, 0);
    stored.Close();
}

TEST_F(FormViewBodyTest, AFailingResetFunctionLeavesItsSettingEmpty)
{
    G().m_strOutputFolder = "out";
    PatternRecording recording;
    recording.fails = [](const CString& name) { return name.Find("Reset_Form_Function_Body") >= 0; };
    recording.partial = [](const CString&) { return CString("half; done"); };
    ASSERT_EQ(Generate(), 1);
    ASSERT_EQ(recording.calls.size(), 5u);
    EXPECT_GE(recording.calls[4].parameterText.Find("\r\nReset_Form_Function_Body = ;\r\nInitial_Form_Is_Clean"), 0);
    EXPECT_EQ(G().m_bDataError, 0);
}

// ---- The set-up ----

TEST_F(FormViewBodyTest, TheReturnVariablesOfTheForm)
{
    struct Case
    {
        const char* list;
        std::vector<std::vector<CString>> entries; // name, id text, class
    };
    const Case cases[] = {
        {"", {}},
        // Object 12 exists, 15 does not.
        {"Qty:12;Note:15", {{"Quantity", "12", "long"}, {"Note", "15", ""}}},
        // An entry without ":" joins the next one; object 3 names it.
        {"a:1;b;c:3", {{"a", "1", ""}, {"Three", "3", "CString"}}},
        {"a:1;b", {{"a", "1", ""}}},
        {"\"x:y\":1;c:4", {{"\"x:y\"", "1", ""}, {"c", "4", ""}}},
    };
    Object(12, "Quantity", "", "long");
    Object(3, "Three", "", "CString");
    for (const Case& c : cases) {
        DeleteObjects(G().m_pFormTransferList);
        G().m_pFormTransferList = new CObList(10);
        auto* transfer = new CGenMatterRecord;
        SetFormTransferForm(*transfer, 7);
        SetFormTransferReturnList(*transfer, c.list);
        G().m_pFormTransferList->AddTail(transfer);
        auto body = NewBody();
        SetUpBody(*body);
        std::vector<std::vector<CString>> entries;
        for (const CCodeGenerator::FormReturnVariable& variable : body->returnVariables)
            entries.push_back({variable.name, variable.idText, variable.className});
        EXPECT_EQ(entries, c.entries) << c.list;
        EXPECT_EQ(body->refreshedReturnVariables.IsEmpty(), CString(c.list).IsEmpty()) << c.list;
    }
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

TEST_F(FormViewBodyTest, AGridGivesOneRowPerColumn)
{
    SetObjectFormShowName(*Object(40, "Code", "", "CString"), "Item Code");
    G().m_nGridCount = 1;
    G().m_strGridClasses[0] = "CGrid_40";
    const int columns[] = {40, 41, 42, -1};
    for (int j = 0; j < 4; ++j) {
        G().m_nGridColumnItems[0][j] = columns[j];
        G().m_strGridColumnNames[0][j] = "Col" + IntToText(j);
        G().m_strGridColumnTexts[0][j] = "Text" + IntToText(j);
    }
    auto body = NewBody();
    SetUpBody(*body);
    EXPECT_EQ(body->gridTableRows, "\r\nOnGridTableInFile(1, 2, 3, 4, 5, 6 )\r\n"
                                   "CGrid_40;40;40;Col0;Item Code;0;\r\n"
                                   "CGrid_40;40;41;Col1;Text1;1;\r\n"
                                   "CGrid_40;40;42;Col2;Text2;2;\r\n");
    // A grid whose thirty columns are all used stops at the last.
    for (int j = 0; j < 30; ++j)
        G().m_nGridColumnItems[0][j] = 100 + j;
    auto full = NewBody();
    SetUpBody(*full);
    EXPECT_EQ(CountOf(full->gridTableRows, "CGrid_40;100;"), 30);
}

// ---- The first item pass ----

TEST_F(FormViewBodyTest, EditWindowsAddTheirIncludesOnce)
{
    for (long id : {50, 51, 52}) {
        Object(id, "Script", "");
        Item(7, id, "Edit Window", -1, "Script");
    }
    auto body = NewBody();
    SetUpBody(*body);
    FirstPass(*body);
    EXPECT_EQ(body->editWindowMark, "1");
    EXPECT_EQ(body->headerIncludes, "IncludeAddInFormView_HFile(1)\r\n#include \"_coloreditwnd.h\";\r\n"
                                    "#include \"_grammarcolorizer.h\";\r\n");
    EXPECT_EQ(body->includeLines, "\r\nsIncludeAddInOneFormViewFile(1)\r\n#include \"_colorizer.h\";\r\n"
                                  "#include \"_scripttext.h\";\r\n#include \"_undoframe.h\";\r\n"
                                  "#include \"_CommonOpenSource.h\";\r\n//#include \"_memdc.h\";\r\n"
                                  "#include \"_scrolldialog.h\";\r\n");
    // The script window belongs to no group and has no command rows.
    EXPECT_EQ(G().m_strOnGridGroupBlock, "\r\nOnGridGroup(1, 2, 3, 4)\r\n");
    EXPECT_EQ(G().m_strOnCommandBlock, "\r\nOnCommandInMsgMapOfFormFile(1, 2, 3, 4, 5, 6,7,8,9,10)\r\n");
}

TEST_F(FormViewBodyTest, AGridOfThreeColumnsAndAGroupOfTwo)
{
    for (long id : {40, 41, 42}) {
        Object(id, ("Col" + IntToText((int)id)).GetString(), "", "long");
        SetFormItemGroup(*Item(7, id, "Grid Table", -1, ("Col" + IntToText((int)id)).GetString()), id);
    }
    SetObjectFormShowName(*Object(60, "First", "", "CString"), "First Name");
    Object(61, "Last", "", "CString");
    SetFormItemGroup(*Item(7, 60, "EditBox", -1, "First"), 9);
    SetFormItemGroup(*Item(7, 61, "EditBox", -1, "Last"), 9);
    SetFormItemGroup(*Item(7, 62, "EditBox", -1, "NoObject"), 62);
    auto* size = new CGenMatterRecord;
    SetFormItemDetailForm(*size, 7);
    SetFormItemDetailItem(*size, 60);
    SetFormItemDetailWidth(*size, 120);
    SetFormItemDetailHeight(*size, 24);
    G().m_pFormItemDetailList->AddTail(size);
    G().m_nGridCount = 1;
    const int columns[] = {40, 41, 42, -1};
    for (int j = 0; j < 4; ++j)
        G().m_nGridColumnItems[0][j] = columns[j];

    auto body = NewBody();
    SetUpBody(*body);
    FirstPass(*body);
    const CString ones('1', 51);
    EXPECT_EQ(G().m_strGridTableBlock, "\r\nGrid_Table_Of_FormFile(GridTable_ID)\r\n40;\r\n41;\r\n42;\r\n");
    EXPECT_EQ(G().m_strOnGridGroupIdBlock, "\r\nOnGridGroupID(1)\r\n40;\r\n41;\r\n42;\r\n9;\r\n62;\r\n");
    EXPECT_EQ(G().m_strOnGridGroupBlock, "\r\nOnGridGroup(1, 2, 3, 4)\r\n40; Grid Table; Col40; 40;\r\n"
                                         "41; Grid Table; Col41; 41;\r\n42; Grid Table; Col42; 42;\r\n"
                                         "9; EditBox; First; 60;\r\n9; EditBox; Last; 61;\r\n"
                                         "62; EditBox; NoObject; 62;\r\n");
    // Only the grid's left-most column and the items with an object have command rows.
    EXPECT_EQ(G().m_strOnCommandBlock, "\r\nOnCommandInMsgMapOfFormFile(1, 2, 3, 4, 5, 6,7,8,9,10)\r\n" + ones +
                                           "; Orders_7ViewForm; Grid Table; Col40; 40; long; 0; ; ; ;\r\n" + ones +
                                           "; Orders_7ViewForm; EditBox; First; 60; CString; 0; First Name; ; ;\r\n" +
                                           ones + "; Orders_7ViewForm; EditBox; Last; 61; CString; 0; ; ; ;\r\n");
    EXPECT_EQ(G().m_strOnCommand222Block, "\r\nOnCommandInMsgMapOfFormFile222(1, 2, 3, 4, 5, 6, 7, 8, 9)\r\n" + ones +
                                              "; Orders_7ViewForm; Grid Table; Col40; 40; long; 0; 0; 0; \r\n" + ones +
                                              "; Orders_7ViewForm; EditBox; First; 60; CString; 0; 0; 0; \r\n" + ones +
                                              "; Orders_7ViewForm; EditBox; Last; 61; CString; 0; 0; 0; \r\n");
    EXPECT_EQ(G().m_strOnCommandGridBlock, "\r\nOnCommandInMsgMapOfFormGrid(1, 2, 3, 4, 5, 6)\r\n"
                                           "Orders_7ViewForm; Grid Table; Col40; 40; 0; 0;\r\n"
                                           "Orders_7ViewForm; EditBox; First; 60; 120; 24;\r\n"
                                           "Orders_7ViewForm; EditBox; Last; 61; 0; 0;\r\n");
    EXPECT_EQ(CountOf(body->headerIncludes, "_CommonOpenSource.h"), 1);
}

TEST_F(FormViewBodyTest, TheNoResetFieldOfTheCommandRows)
{
    struct Case
    {
        const char* kind;
        long flags;
        const char* hidden;
        const char* field;
    };
    const Case cases[] = {
        {"EditBox", 0x2, "FALSE", "1"},    // visible, enabled, no reset data
        {"EditBox", 0x0, "FALSE", "0"},    // with a reset value
        {"EditBox", 0x2, "TRUE", "0"},     // always hidden
        {"ComboBox_2", 0x2, "FALSE", "1"}, //
        {"CheckBox", 0x2, "FALSE", "0"},   // not a box that takes a value
    };
    for (const Case& c : cases) {
        Reset();
        Object(60, "Value", "");
        CGenMatterRecord* item = Item(7, 60, c.kind, -1, "Value");
        SetFormItemFlags(*item, c.flags);
        SetFormItemHidingCondition(*item, c.hidden);
        SetFormItemDisableCondition(*item, "FALSE");
        auto body = NewBody();
        SetUpBody(*body);
        FirstPass(*body);
        EXPECT_GE(G().m_strOnCommandBlock.Find("; " + CString(c.kind) + "; Value; 60; ; " + c.field + "; "), 0)
            << c.kind << " " << c.flags << " " << c.hidden;
    }
}

TEST_F(FormViewBodyTest, ThePictureOfAButtonGivesItsKindAndResourceId)
{
    struct Case
    {
        const char* picture; // null: no FORM_SUBMATTER row
        const char* kind;
        const char* id;
    };
    const Case cases[] = {
        {"C:\\pictures\\Save Icon.ICO", "Icon", "IDR_RESOURCE__SAVE_ICON__ICON"},
        {"res/logo.bmp", "Bitmap", "IDR_RESOURCE__LOGO__BITMAP"},
        {"photo.Jpeg", "JPEG", "IDR_RESOURCE__PHOTO__JPEG"},
        {"anim.gif", "gif", "IDR_RESOURCE__ANIM"},
        {"pictures\\noextension", "", ""},
        {"", "", ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        Reset();
        G().m_bUsesPictureButtons = 0;
        Object(65, "Save", "");
        Item(7, 65, "Button Save", -1, "Save");
        if (c.picture) {
            Row(7, 65, "Button Save");
            GeneratorFixture::SetFormItemColumn(7, 65, "Form_Picture", GeneratorFixture::SqlText(c.picture));
        }
        auto body = NewBody();
        SetUpBody(*body);
        FirstPass(*body);
        const char* label = c.picture ? c.picture : "(no row)";
        EXPECT_GE(G().m_strOnCommandBlock.Find("; Save; 65; ; 0; ; " + CString(c.kind) + "; " + c.id + ";\r\n"), 0)
            << label << G().m_strOnCommandBlock;
        const bool picture = *c.kind != 0;
        EXPECT_EQ(G().m_bUsesPictureButtons, picture ? 1 : 0) << label;
        EXPECT_EQ(body->headerIncludes.Find("#include \"_BtnST.h\";\r\n") >= 0, picture) << label;
    }
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

TEST_F(FormViewBodyTest, APictureNameOfDoubleByteCharactersGetsTheConvertersMessage)
{
    Object(65, "Save", "");
    Item(7, 65, "Button Save", -1, "Save");
    Row(7, 65, "Button Save");
    GeneratorFixture::SetFormItemColumn(7, 65, "Form_Picture", GeneratorFixture::SqlText("\xE5\x9B\xBE.ico"));
    auto body = NewBody();
    SetUpBody(*body);
    FirstPass(*body);
    ASSERT_EQ(m_model.BoxTexts().size(), 1u);
    EXPECT_EQ(m_model.BoxTexts()[0].Left(18), "Error In Convert !");
    EXPECT_GE(G().m_strOnCommandBlock.Find("; Icon; IDR_RESOURCE__\xE5\x9B\xBE__ICON;\r\n"), 0);
}

TEST_F(FormViewBodyTest, TheDirectoryTreeDefinitions)
{
    struct Case
    {
        const char* definition;
        size_t boxes; // reports, and the number question of an empty id
        const char* row;
    };
    const Case cases[] = {
        {"Area:5;Town:6;Street:7", 0, "70; CPlacesSet; Area; 5; CArea; Town; 6; CTown; Street; 7; CStreet; Chosen; 90; CChosen;\r\n"},
        {"Area:5;Town:6", 1, "70; CPlacesSet; Area; 5; CArea; ; ; ; ; ; ; Chosen; 90; CChosen;\r\n"},
        {"Area:5;Town:6;", 2, "70; CPlacesSet; Area; 5; CArea; Town; 6; CTown; ; ; ; Chosen; 90; CChosen;\r\n"},
        {"Area 5", 1, "70; CPlacesSet; ; ; ; ; ; ; ; ; ; Chosen; 90; CChosen;\r\n"},
    };
    int reportsBefore = 0;
    for (const Case& c : cases) {
        Reset();
        Object(5, "Area", "", "CArea");
        Object(6, "Town", "", "CTown");
        Object(7, "Street", "", "CStreet");
        Object(80, "Places", "");
        Object(90, "Chosen", "", "CChosen");
        Object(70, "Tree", "");
        CGenMatterRecord* tree = Item(7, 70, "Directory Tree", -1, "Tree");
        SetFormItemSpecial(*tree, c.definition);
        SetFormItemEqualTo(*tree, 90);
        SetFormItemTargetForm(*tree, 80);
        auto body = NewBody();
        SetUpBody(*body);
        FirstPass(*body);
        EXPECT_EQ(body->treeDefinitions,
                  "\r\nTreeSetValueDefinitionListInFormViewFile(1,2,3,4,5,6,7,8,9,10,11,12,13,14)\r\n" + CString(c.row))
            << c.definition;
        const std::vector<CString> boxes = m_model.BoxTexts();
        ASSERT_EQ(boxes.size(), c.boxes) << c.definition;
        const CString report = "Error! the tree control (ID= 70) data is wrong";
        if (c.boxes > 0) {
            EXPECT_EQ(boxes[0], report);
        }
        if (c.boxes > 1) {
            EXPECT_GE(boxes[1].Find("does not represent a number"), 0) << boxes[1];
        }
        // Each report is also one log entry.
        EXPECT_EQ(CountOf(m_model.LogText(), report) - reportsBefore, c.boxes > 0 ? 1 : 0) << c.definition;
        reportsBefore = CountOf(m_model.LogText(), report);
        EXPECT_EQ(CountOf(body->includeLines, "#include \"PlacesSet.h\";\r\n"), 1);
    }
}

TEST_F(FormViewBodyTest, TheValuesATreeSends)
{
    struct Case
    {
        const char* filter;
        const char* rows;
    };
    const Case cases[] = {
        // Object 99 is no member of anything: it takes no return variable.
        {"m:50;x:99;m:51", "70  ;r0  ;100  ;  ;Fifty  ;50  ;CFifty  ;\r\n70  ;r1  ;101  ;  ;FiftyOne  ;51  ;  ;\r\n"},
        {"m:50;;m:51", "70  ;r0  ;100  ;  ;Fifty  ;50  ;CFifty  ;\r\n70  ;r2  ;102  ;  ;FiftyOne  ;51  ;  ;\r\n"},
        // After an entry without ":" only the first id of the rest is read.
        {"m:50;oops;m:51;m:50", "70  ;r0  ;100  ;  ;Fifty  ;50  ;CFifty  ;\r\n70  ;r1  ;101  ;  ;FiftyOne  ;51  ;  ;\r\n"},
    };
    for (const Case& c : cases) {
        Reset();
        Object(60, "Box", "");
        Object(50, "Fifty", "", "CFifty");
        Object(51, "FiftyOne", "");
        Member(60, 50);
        Member(60, 51);
        Object(70, "Tree", "");
        CGenMatterRecord* tree = Item(7, 70, "Directory Tree", -1, "Tree");
        SetFormItemSpecial(*tree, "A:50;B:51;C:60");
        SetFormItemRule(*tree, c.filter);
        auto* transfer = new CGenMatterRecord;
        SetFormTransferForm(*transfer, 7);
        SetFormTransferReturnList(*transfer, "r0:100;r1:101;r2:102");
        G().m_pFormTransferList->AddTail(transfer);
        auto body = NewBody();
        SetUpBody(*body);
        FirstPass(*body);
        EXPECT_EQ(body->treeSendValues, "\r\nTreeSendValueInFormViewFile(1, 2, 3, 4, 5, 6, 7)\r\n" + CString(c.rows))
            << c.filter;
    }
}

TEST_F(FormViewBodyTest, WhereAListsResetValueComesFrom)
{
    Object(3, "Orders", "Database Table");
    Object(12, "Kind", "");
    Member(3, 12);
    Object(4, "Box", "");
    Object(13, "Amount", "");
    Member(4, 13);
    Object(75, "Pick", "");
    Object(76, "Choice", "");
    Object(77, "Other", "");
    SetObjectInTable(*Object(78, "Inner", ""), 1); // a field of a table itself
    SetFormItemResetExpression(*Item(7, 75, "ComboBox", -1, "Pick"), "Kind:12");
    SetFormItemResetExpression(*Item(7, 76, "ListBox", -1, "Choice"), "Amount: 13");
    SetFormItemResetExpression(*Item(7, 77, "ListBox", -1, "Other"), "Amount:abc");
    SetFormItemResetExpression(*Item(7, 78, "Grid Table_2", -1, "Inner"), "Kind:12");
    SetFormItemResetExpression(*Item(7, 79, "EditBox", -1, "Text"), "Kind:12");
    auto body = NewBody();
    SetUpBody(*body);
    FirstPass(*body);
    EXPECT_EQ(body->listResetSources, "\r\nListRest_GetLocation_From_AnotherList(1,2)\r\n"
                                      "Pick_75;CObject__3Set;\r\nChoice_76;Amount_13;\r\n");
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

// ---- The second and third item passes ----

TEST_F(FormViewBodyTest, RunTargetsEnterKeyAndLoginChecks)
{
    // Twelve buttons open twelve forms; the second opens the first one's form again.
    for (long i = 0; i < 13; ++i) {
        CGenMatterRecord* button = Item(7, 100 + i, "Button Open", -1, "Open");
        SetFormItemTargetForm(*button, i == 1 ? 200 : 200 + i);
        SetFormItemSpecial(*button, "Orders");
    }
    SetFormItemTargetForm(*Item(7, 151, "Button Open", -1, "Plain"), 300); // no special text: opens nothing
    SetFormItemTargetForm(*Item(7, 152, "Button Run", -1, "Elsewhere"), 301);
    SetFormItemTargetForm(*Item(8, 153, "Button Open", -1, "OtherForm"), 302);
    SetFormItemFlags(*Item(7, 81, "Button OK", -1, "Ok"), 0x10);
    SetFormItemFlags(*Item(7, 82, "Button Save", -1, "Go"), 0x10 | 0x20);
    Object(21, "User_Name", "");
    Object(22, "Password", "");
    CGenMatterRecord* login = Item(7, 90, "Button Login", -1, "Login");
    SetFormItemTargetForm(*login, 95);
    SetFormItemRule(*login, "User Name:21;Password:22");
    SetFormItemRule(*Item(7, 91, "Button Login", -1, "Empty"), "  ");
    G().m_strEnterKeyAddInOnOK = "\r\nEnterKeyAddInOnOK =;\r\n";

    auto body = NewBody();
    SetUpBody(*body);
    SecondPass(*body);
    EXPECT_EQ(body->runTargets, (std::vector<long>{200, 202, 203, 204, 205, 206, 207, 208, 209, 210}));
    EXPECT_EQ(G().m_strEnterKeyAddInOnOK, "\r\nEnterKeyAddInOnOK =;\r\nOn_Go_82();\r\n");
    EXPECT_EQ(body->checkSameData, "\r\nFormCheckTheSameData(1, 2, 3)\r\n90; 95; User_Name_21;\r\n90; 95; Password_22;\r\n");
}

TEST_F(FormViewBodyTest, AFormWithoutEnterKeyButtonKeepsTheHeading)
{
    Item(7, 81, "Button OK", -1, "Ok");
    SetFormItemFlags(*Item(8, 82, "Button OK", -1, "Elsewhere"), 0x10);
    G().m_strEnterKeyAddInOnOK = "\r\nEnterKeyAddInOnOK =;\r\n";
    auto body = NewBody();
    SetUpBody(*body);
    SecondPass(*body);
    EXPECT_EQ(G().m_strEnterKeyAddInOnOK, "\r\nEnterKeyAddInOnOK =;\r\n");
    EXPECT_TRUE(body->runTargets.empty());
}

TEST_F(FormViewBodyTest, TheControlRowsOfTypedItems)
{
    DataType("Money");
    CGenMatterRecord* orders = Object(3, "Orders", "Database Table");
    SetObjectInstanceName(*orders, "theOrders");
    CGenMatterRecord* box = Object(4, "Box", "Form Group");
    SetObjectInstanceName(*box, "theBox");
    Object(31, "Amount", "Money", "double");
    Member(3, 31);
    Object(32, "Kind", "Money", "CString");
    Member(4, 32);
    Object(33, "Loose", "Money", "long");
    Object(34, "Untyped", "No Such Type", "long");
    Object(35, "Places", "Money");
    Object(36, "Lines", "Money");

    CGenMatterRecord* amount = Item(7, 31, "EditBox", 3, "Amount");
    SetFormItemOwnerType(*amount, "Database Table");
    SetFormItemFlags(*amount, 0x2 | 0x4);
    SetFormItemUsedBy(*amount, "Clerk;Manager");
    SetFormItemHidingCondition(*amount, "FALSE");
    SetFormItemDisableCondition(*amount, "x > 1");
    SetFormItemOwnerType(*Item(7, 32, "ComboBox", 4, "Kind"), "Form Group");
    Item(7, 33, "ListBox_2", -1, "Loose");
    Item(7, 34, "EditBox", -1, "Untyped");
    Item(7, 35, "Directory Tree", -1, "Places");
    Item(7, 36, "Grid Table", -1, "Lines");
    Item(7, 37, "EditBox", -1, "NoObject");

    auto body = NewBody();
    SetUpBody(*body);
    ThirdPass(*body);
    EXPECT_EQ(body->controlFunctions,
              "\r\nAllControlFunctionDefinitionInFormViewFile(1,2,3,4,5,6,7,8,9,10, 11, 12, 13, 14,15)\r\n"
              "Orders_7ViewForm; Orders_7View; COrdersSet; theOrders; Amount; 31; CObList; double; EditBox; 1; 1; "
              "FALSE; x > 1; IDC_ORDERS_7VIEW_FORM_AMOUNT_31; Clerk$Manager; \r\n"
              "Orders_7ViewForm; Orders_7View;  ; theBox; Kind; 32; CComboBox; CString; ComboBox; 0; 0; ; ; "
              "IDC_ORDERS_7VIEW_FORM_KIND_32; ; \r\n"
              "Orders_7ViewForm; Orders_7View;  ; ; Loose; 33; CListBox; long; ListBox_2; 0; 0; ; ; "
              "IDC_ORDERS_7VIEW_FORM_LOOSE_33; ; \r\n"
              "Orders_7ViewForm; Orders_7View;  ; ; Places; 35; CTreeCtrl; ; Directory Tree; 0; 0; ; ; "
              "IDC_ORDERS_7VIEW_FORM_PLACES_35; ; \r\n"
              "Orders_7ViewForm; Orders_7View;  ; ; Lines; 36; CGridTable; ; Grid Table; 0; 0; ; ; "
              "IDC_ORDERS_7VIEW_FORM_LINES_36; ; \r\n");
}

} // namespace
