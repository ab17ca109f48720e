// The files of a web form through the recording hook: the three parameter texts of a form
// without items and of a customer form, the settings read from the model, the reset function's
// escaping, the target page and the failure paths; then the rows of the submit processes, the web
// pages and transfer buttons, the first item pass, the target pass and the control function rows;
// last the file set the run's writer makes around them.

#include "generator/web/WebFormBodyTesting.h"
#include "generator/MatterRecords.h"

namespace {

// ---- The three texts, the settings and the failures ----

TEST_F(WebFormBodyTest, AWebFormWithoutItemsGivesItsThreeGoldenTextsAndTheSummary)
{
    PatternRecording recording;
    recording.result = [](const CString&) { return CString("x = 1;"); };
    G().m_strAppWebFormText = "earlier";
    auto body = MakeBody();
    EXPECT_EQ(Write(*body), 1);
    ASSERT_EQ(recording.calls.size(), 3u);
    // Header first, then the reset function, then the source.
    EXPECT_EQ(PatternRecording::KeyOf(recording.calls[0].patternName), kWebHeader);
    EXPECT_EQ(PatternRecording::KeyOf(recording.calls[1].patternName), kWebReset);
    EXPECT_EQ(PatternRecording::KeyOf(recording.calls[2].patternName), kWebSource);
    EXPECT_EQ(recording.calls[0].outputPath, m_output.Path() + "\\Order_5WebForm.h");
    EXPECT_EQ(recording.calls[1].outputPath, "");
    EXPECT_EQ(recording.calls[2].outputPath, m_output.Path() + "\\Order_5WebForm.cpp");
    const CString text = "==== header\r\n" + recording.calls[0].parameterText + "==== reset body\r\n" +
                         recording.calls[1].parameterText + "==== source\r\n" + recording.calls[2].parameterText +
                         "==== summary\r\n" + G().m_strAppWebFormText;
    EXPECT_GOLDEN(TextBytes(text), "WebFormBody_without_items.txt");
    EXPECT_EQ(G().m_strHavePointToSelfLine, "_HavePointToSelf_Data = 0 ;\r\n");
    EXPECT_EQ(G().m_bDataError, 0);

    // A form that is not the run's submit form leaves the summary as it was.
    G().m_nSubmitItemId = 9;
    G().m_strAppWebFormText = "earlier";
    auto other = MakeBody();
    EXPECT_EQ(Write(*other), 1);
    EXPECT_EQ(G().m_strAppWebFormText, "earlier");
}

TEST_F(WebFormBodyTest, TheWebServerKindChoosesTheServerLines)
{
    struct Case
    {
        int kind;
        const char* header;
        const char* source;
    };
    const CString dirs = "Web_HTML_Located_Directory = my_html;\r\n\r\nWeb_HTML_Public_Directory = htdocs/my_html;\r\n\r\n";
    const Case cases[] = {
        {0, "Is_Apache_Web_Server = TRUE ;\r\n\r\nIs_Client_Application = TRUE ;\r\n\r\n", nullptr},
        {1, "Is_Apache_Web_Server = TRUE ;\r\n\r\nIs_Client_Application = FALSE ;\r\n\r\n", nullptr},
        {2, "Is_Apache_Web_Server = FALSE ;\r\n\r\nIs_Client_Application = FALSE ;\r\n\r\n", nullptr},
        {7, "", nullptr},
    };
    for (const Case& c : cases) {
        G().m_nWebServerKind = c.kind;
        Texts texts = WriteTexts();
        const CString lines = c.header;
        if (lines.IsEmpty()) {
            for (const CString* text : {&texts.header, &texts.source})
                for (const char* word : {"Is_Apache_Web_Server", "Is_Client_Application", "Web_HTML_"})
                    EXPECT_LT(text->Find(word), 0) << c.kind << " " << word;
            continue;
        }
        EXPECT_GE(texts.header.Find("\r\n\r\n" + lines + "\r\nSubmitItemUsedBy"), 0) << c.kind;
        EXPECT_LT(texts.header.Find("Web_HTML_"), 0) << c.kind;
        // In the source the lines come twice, each time with the two folders.
        EXPECT_EQ(CountOf(texts.source, lines + dirs), 2) << c.kind;
    }
}

TEST_F(WebFormBodyTest, TheSettingsLinesFollowTheModel)
{
    // Message centre: its own spacing in each text.
    Texts texts = WriteTexts();
    EXPECT_GE(texts.header.Find("\r\nFormMessageCenterSet =;\r\n\r\nWeb_Form_Has_A_Self_Transfer =;\r\n\r\n"), 0);
    EXPECT_GE(texts.source.Find("\r\nFormMessageCenterSet =;\r\n\r\nsIncludeAddIn"), 0);
    G().m_strMessageTableSet = "CMessage_QueueSet";
    texts = WriteTexts();
    EXPECT_GE(texts.header.Find("\r\nFormMessageCenterSet = CMessage_QueueSet;\r\n\r\n"), 0);
    EXPECT_GE(texts.source.Find("\r\nFormMessageCenterSet = CMessage_QueueSet;\r\n\r\nsIncludeAddIn"), 0);

    // Waiting form: only a positive value marks it.
    for (long waiting : {0L, -1L, 5L}) {
        PatternRecording recording;
        auto body = MakeBody();
        body->waitingFormId = waiting;
        Write(*body);
        const CString line = waiting > 0 ? "Process_Is_WaitingForm = longtocstring(Process_Is_WaitingForm);\r\n"
                                         : "Process_Is_WaitingForm = ;\r\n";
        EXPECT_GE(CallOf(recording, kWebHeader)->parameterText.Find(line), 0) << waiting;
        EXPECT_GE(CallOf(recording, kWebSource)->parameterText.Find(line), 0) << waiting;
    }

    // The design grid: 1000 is used, 1001 is written back as 0 and 0.
    SetTransfer(5, 1000, 5);
    texts = WriteTexts();
    EXPECT_GE(texts.source.Find("FormPhalanx_Cols = 1000;\r\nFormPhalanx_Rows = 5;\r\n"
                                "DialogForm_Allow_ComboBox_Edit = 1;\r\n"),
              0);
    ExecuteModelSql("UPDATE Form_And_Transfer SET RowCharNo = 1001 WHERE FormingMatter_ID = 5");
    texts = WriteTexts();
    EXPECT_GE(texts.source.Find("FormPhalanx_Cols = 0;\r\nFormPhalanx_Rows = 0;\r\n"), 0);
    {
        CFormAndTransferSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "FormingMatter_ID = 5";
        row.Open();
        ASSERT_FALSE(row.IsEOF());
        EXPECT_EQ(row.m_RowCharNo, 0);
        EXPECT_EQ(row.m_Line_Number, 0);
        row.Close();
    }

    // Two tables anywhere in the model give the total-head mark.
    EXPECT_GE(texts.source.Find("DialogForm_NoTotalHead_Control = 0;"), 0);
    AddFormItemRow(77, 701, "EditBox");
    AddFormItemRow(78, 702, "EditBox");
    GeneratorFixture::SetFormItemColumn(77, 701, "Database_TableID", "40");
    GeneratorFixture::SetFormItemColumn(78, 702, "Database_TableID", "41");
    texts = WriteTexts();
    EXPECT_GE(texts.source.Find("DialogForm_NoTotalHead_Control = 1;"), 0);

    // The login actors' header joins a list that has lines, once.
    // (The HFile_For_Login_User_Actors line names it too.)
    G().m_strMessageTableSet.Empty();
    G().m_strLoginUserInclude = "#include \"Clerk.h\"";
    G().m_strLoginUserDeclaration = "CClerk__7 OClerk__7";
    texts = WriteTexts();
    EXPECT_GE(texts.source.Find("\r\nClass_For_Login_User_Actors = CClerk__7;\r\nObject_For_Login_User_Actors = "
                                "OClerk__7;\r\nHFile_For_Login_User_Actors = #include \"Clerk.h\";\r\n"),
              0);
    EXPECT_GE(texts.source.Find("FormMessageCenterSet =;\r\n\r\nsIncludeAddInOneFormWebFormFile(1)\r\n#include "
                                "\"stdafx.h\";\r\n#include \"Clerk.h\";\r\n\r\nCreateButtonNameID"),
              0);
    {
        PatternRecording recording;
        auto body = MakeBody();
        body->includeLines.Empty();
        Write(*body);
        EXPECT_GE(CallOf(recording, kWebSource)->parameterText.Find("FormMessageCenterSet =;\r\n\r\nCreateButtonNameID"), 0);
    }
    {
        PatternRecording recording;
        auto body = MakeBody();
        body->includeLines += "#include \"Clerk.h\";\r\n";
        Write(*body);
        EXPECT_EQ(CountOf(CallOf(recording, kWebSource)->parameterText, "#include \"Clerk.h\""), 2);
    }

    // The reset function: every ";" escaped, "\&" written as "\;".
    texts = WriteTexts("a = 1; b = c\\&d;");
    EXPECT_GE(texts.source.Find("\r\nReset_Form_Function_Body = a = 1\\; b = c\\;d\\;;\r\n"), 0);
}

TEST_F(WebFormBodyTest, TheTargetPageIsItsFileNameOnly)
{
    struct Case
    {
        const char* page;
        const char* line; // null: no line
    };
    const Case cases[] = {
        {"c:\\pages\\order.htm", "order.htm"}, {"pages/order.htm", "order.htm"}, {"order.htm", "order.htm"},
        {"pages/", nullptr},                   {"../", nullptr},                 {"..", nullptr},
        {"a/b\\ c.htm", "c.htm"},
    };
    m_model.AddObject(150, "Order page", "Web Page", "Order_page");
    SetWebSubmit(150, 5);
    for (const Case& c : cases) {
        ExecuteModelSql("UPDATE Matter SET FormShow_Name = " + QuotedSqlText(c.page) + " WHERE Matter_ID = 150");
        Texts texts = WriteTexts();
        if (c.line) {
            EXPECT_GE(texts.source.Find("\r\nHave_Form_Message_QueueSet = 0;\r\nTarget_WebPage_File = " +
                                        CString(c.line) + ";\r\nFormMessageCenterSet"),
                      0)
                << c.page;
        } else {
            EXPECT_LT(texts.source.Find("Target_WebPage_File"), 0) << c.page;
        }
    }
    // No WEB_SUBMIT row of the form: no line.
    ExecuteModelSql("DELETE FROM WEB_SUBMIT");
    EXPECT_LT(WriteTexts().source.Find("Target_WebPage_File"), 0);
}

TEST_F(WebFormBodyTest, AFailingRunEndsTheFormAsItsKindSays)
{
    // The header: no source, the flag, 0, the summary as it was, the data beside the files.
    {
        PatternRecording recording;
        recording.fails = [](const CString& name) { return PatternRecording::KeyOf(name) == kWebHeader; };
        G().m_strAppWebFormText = "earlier";
        auto body = MakeBody();
        EXPECT_EQ(Write(*body), 0);
        EXPECT_EQ(recording.calls.size(), 1u);
        EXPECT_EQ(G().m_bDataError, 1);
        EXPECT_EQ(G().m_strAppWebFormText, "earlier");
        EXPECT_GE(m_model.LogText().Find(recording.failureText), 0);
        EXPECT_GE(m_model.LogText().Find("Error__GeneralFormWebFormH"), 0);
        EXPECT_TRUE(m_model.BoxTexts().empty());
    }
    // The source: after the summary.
    G().m_bDataError = 0;
    {
        PatternRecording recording;
        recording.fails = [](const CString& name) { return PatternRecording::KeyOf(name) == kWebSource; };
        auto body = MakeBody();
        EXPECT_EQ(Write(*body), 0);
        EXPECT_EQ(recording.calls.size(), 3u);
        EXPECT_EQ(G().m_bDataError, 1);
        EXPECT_EQ(G().m_strAppWebFormText.Left(24), "WebFormName = Order_5;\r\n");
    }
    // The reset function: an empty value, no flag.
    G().m_bDataError = 0;
    {
        PatternRecording recording;
        recording.fails = [](const CString& name) { return PatternRecording::KeyOf(name) == kWebReset; };
        recording.partial = [](const CString&) { return CString("half;"); };
        auto body = MakeBody();
        EXPECT_EQ(Write(*body), 1);
        EXPECT_GE(CallOf(recording, kWebSource)->parameterText.Find("\r\nReset_Form_Function_Body = ;\r\n"), 0);
        EXPECT_EQ(G().m_bDataError, 0);
    }
}

// ---- The submit processes ----

TEST_F(WebFormBodyTest, SubmitProcessesGiveTheirRowsAndBeginStates)
{
    const CString processHead = "\r\nFormProcessDefinitionInFormWebFormFile(1,2,3,4)\r\n";
    const CString usedByHead = "\r\nSubmitItemUsedByDefinitionInFormWebFormFile(1,2,3,4,5,6,7,8)\r\n";
    Typed(120, "Save", "", "Button Submit");
    Typed(121, "User_Name", "CString", "Text");
    AddDataTypeRow("Text", "CString");
    CGenMatterRecord* item = WebItem(120, "Button Submit");
    Row(5, 121, "EditBox");
    GeneratorFixture::SetFormItemColumn(5, 120, "Web_SubMatter_ID", "900");
    SetFormItemRule(*item, "rule");
    SetFormItemUsedBy(*item, "Clerk;Boss");
    SetFormItemDisableCondition(*item, "Age_3 > 1 \"x\"");
    AddSubmitFormRow(150, 5, 900, "Order");
    m_model.AddProcess(300, "Submit Order", "Submit", "Submit_Order");
    ProcessLink(300, 5);
    // Another category and another form's process are not looked at.
    m_model.AddProcess(301, "Other", "submitting", "Submit_Order");
    ProcessLink(301, 5);
    ProcessLink(300, 6);

    struct Case
    {
        const char* title;
        int beginStates;
        int boxes;
        const char* state;
    };
    const Case cases[] = {{"no begin state", 0, 0, "Initial"},
                          {"two begin states", 2, 1, "Ready"},
                          {"three begin states", 3, 2, "Ready"}};
    m_model.AddState(40, 120, "Ready");
    m_model.AddState(41, 120, "Late");
    for (const Case& c : cases) {
        ExecuteModelSql("DELETE FROM WORKFLOW_PROCESS_LINK_BY_STATE");
        for (int n = 0; n < c.beginStates; ++n)
            ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS_LINK_BY_STATE (Tag, WorkflowProcess_ID, PreviousProcessTag, "
                            "WorkflowState_Tag) VALUES (" +
                            IntToText(n + 1) + ", 120, 1, " + IntToText(40 + n) + ")");
        m_model.ClearBoxes();
        auto body = MakeBody();
        EXPECT_TRUE(Submit(*body)) << c.title;
        EXPECT_EQ(body->formProcesses, processHead + "Save ;Save_120 ;Submit_Order ;" + c.state + " ;\r\n") << c.title;
        EXPECT_EQ(body->submitUsedBy,
                  usedByHead + "Save_120 ;rule ;Clerk$Boss ;Age_3 > 1 \"x\" ;Age > 1 \\\"x\\\" ; ;User_Name_121 ; ;\r\n")
            << c.title;
        EXPECT_EQ((int)m_model.BoxTexts().size(), c.boxes) << c.title;
        if (c.boxes) {
            EXPECT_EQ(m_model.BoxTexts()[0], "Error! Not allow two 'beging-state's in this workflow (id = 120)Please "
                                             "delete other 'beging-state' and only remain one 'beging-state'.");
        }
    }

    // A user name that is no text is told; the row is still written.
    ExecuteModelSql("DELETE FROM WORKFLOW_PROCESS_LINK_BY_STATE");
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Number' WHERE Matter_ID = 121");
    AddDataTypeRow("Number", "long");
    m_model.ClearBoxes();
    auto body = MakeBody();
    EXPECT_TRUE(Submit(*body));
    ASSERT_EQ(m_model.BoxTexts().size(), 1u);
    EXPECT_EQ(m_model.BoxTexts()[0], "Error! the object 'User_Name' (id=121)  data type must be a 'string'.");
    EXPECT_EQ(G().m_bDataError, 0);
}

TEST_F(WebFormBodyTest, TheTwoSubmitErrorsEndTheFormWithoutFiles)
{
    m_model.AddProcess(300, "Submit Order", "Submit", "Submit_Order");
    ProcessLink(300, 5);
    struct Case
    {
        const char* title;
        const char* informal;
        const char* box;
    };
    const Case cases[] = {
        {"no element", "12x",
         "Error! The submit relative to submit button only has a name ''Submit_Order'.\nIt has no its "
         "'Submit_Sub_Matter_ID' in a sub_tree of the form."},
        {"no item of the element", "12",
         "Error! The submit relative to submit button only has a 'Web_SubMatter_ID' = '12'.\nIt has no its "
         "'SubMatter_ID' in database data on form."},
    };
    for (const Case& c : cases) {
        m_model.SetProcessText(300, "Informal_Spec", c.informal);
        m_model.ClearBoxes();
        G().m_bDataError = 0;
        PatternRecording recording;
        auto body = MakeBody();
        EXPECT_EQ(Write(*body), 0) << c.title;
        EXPECT_TRUE(recording.calls.empty()) << c.title;
        EXPECT_EQ(G().m_bDataError, 1) << c.title;
        ASSERT_EQ(m_model.BoxTexts().size(), 1u) << c.title;
        EXPECT_EQ(m_model.BoxTexts()[0], c.box) << c.title;
    }
}

// ---- Web pages and transfer buttons ----

TEST_F(WebFormBodyTest, WebPagesAndTransferButtonsGiveTheirRows)
{
    m_model.AddActor(60, "Clerk");
    SetObjectFormShowName(*Typed(150, "Orders page", "", "Web Page"), "C:\\site\\WWW\\shop\\orders.htm  ");
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\shop\\orders.htm' WHERE Matter_ID = 150");
    SetWebSubmit(150, 8, "");
    SetWebSubmit(150, 9, "Old:60;Boss:61");
    SetObjectFormShowName(*Typed(151, "Bare page", "", "Web Page"), "bare.htm");
    Object(40, "Shop", "Database Table");
    Typed(130, "Customer_Name");
    Typed(131, "Order_Customer");
    Member(40, 130);
    Object(41, "OrderTable", "Database");
    Member(41, 131);
    struct Target
    {
        long sent, target;
        const char* address;
    };
    const Target targets[] = {{130, 131, "C:\\site\\WWW\\shop\\orders.htm"},
                              {130, 0, "site/WWW/a.htm"},
                              {130, 131, "C:\\pages\\a.htm"}};
    for (const Target& t : targets) {
        auto* record = new CGenMatterRecord;
        SetSubmitTargetForm(*record, 5);
        SetSubmitTargetItem(*record, 125);
        SetSubmitTargetSentItem(*record, t.sent);
        SetSubmitTargetTargetItem(*record, t.target);
        SetSubmitTargetSentVariable(*record, "Customer_Name_130");
        SetSubmitTargetSentClass(*record, "CString");
        SetSubmitTargetTargetName(*record, "Customer ");
        SetSubmitTargetAddress(*record, t.address);
        SetSubmitTargetFormat(*record, "receive");
        G().m_pSubmitTargetList->AddTail(record);
    }
    auto* other = new CGenMatterRecord;
    SetSubmitTargetForm(*other, 6);
    G().m_pSubmitTargetList->AddTail(other);

    auto body = MakeBody();
    Pages(*body);
    EXPECT_GOLDEN(TextBytes(body->messagePages + body->transferTargets), "WebFormPages_rows.txt");
}

// ---- The first item pass ----

TEST_F(WebFormBodyTest, TheFirstPassWritesIncludesGroupsCommandsAndPictures)
{
    Typed(110, "Script", "CString");
    Typed(111, "Script2", "CString");
    Typed(112, "Browse", "", "Button Web");
    Typed(113, "Name", "CString");
    Typed(114, "Save", "", "Button Save");
    Typed(115, "Logo", "", "Button Open");
    Typed(116, "Plain", "", "Button Close");
    Typed(117, "Caption", "", "Label");
    Typed(118, "Lines", "CGridTable", "Grid Table");
    Typed(119, "Hidden", "CString");
    WebItem(110, "Edit Window");
    WebItem(111, "Edit Window");
    WebItem(112, "Button Web");
    CGenMatterRecord* name = WebItem(113, "EditBox");
    SetFormItemFlags(*name, 0x2);
    SetFormItemEqualTo(*name, 113); // points at itself
    SetFormItemGroup(*name, 7);
    SetFormItemGroup(*WebItem(114, "Button Save"), 7);
    WebItem(115, "Button Open");
    GeneratorFixture::SetFormItemColumn(5, 114, "Form_Picture", GeneratorFixture::SqlText("c:\\pics\\Save Icon.ICO"));
    GeneratorFixture::SetFormItemColumn(5, 115, "Form_Picture", GeneratorFixture::SqlText("logo.png"));
    WebItem(116, "Button Close");
    GeneratorFixture::SetFormItemColumn(5, 116, "Form_Picture", GeneratorFixture::SqlText("nodot"));
    WebItem(117, "Label");
    WebItem(118, "Grid Table");
    CGenMatterRecord* hidden = WebItem(119, "EditBox");
    SetFormItemFlags(*hidden, 0x2);
    SetFormItemHidingCondition(*hidden, "TRUE");
    // The name's element is wider and higher.
    auto* web = new CGenMatterRecord;
    SetFormItemDetailForm(*web, 5);
    SetFormItemDetailItem(*web, 113);
    SetFormItemDetailWidth(*web, 30);
    SetFormItemDetailHeight(*web, 2);
    G().m_pFormItemDetailList->AddHead(web);
    // The grid of 118 with all thirty columns.
    G().m_nGridCount = 1;
    G().m_strGridClasses[0] = "CLinesSet";
    for (int c = 0; c < 30; ++c) {
        G().m_nGridColumnItems[0][c] = c == 0 ? 118 : 1000 + c;
        G().m_strGridColumnNames[0][c] = "Col" + IntToText(c);
        G().m_strGridColumnTexts[0][c] = "Caption" + IntToText(c);
    }
    G().m_bUsesPictureButtons = 0;

    auto body = MakeBody();
    body->includeLines += "#include \"_IEHtmlView.h\";\r\n";
    FirstPass(*body);
    // The eight editor lines once, no second browser set.
    EXPECT_EQ(CountOf(body->includeLines, "_coloreditwnd.h"), 1);
    EXPECT_EQ(CountOf(body->includeLines, "//#include \"_memdc.h\";\r\n"), 1);
    EXPECT_EQ(CountOf(body->includeLines, "_IEHtmlDoc.h"), 0);
    EXPECT_EQ(body->scrollMark, "1");
    EXPECT_EQ(CountOf(body->gridTableRows, ";\r\n"), 30);
    EXPECT_EQ(G().m_strHavePointToSelfLine, "_HavePointToSelf_Data = 1 ;\r\n");
    EXPECT_EQ(G().m_bUsesPictureButtons, 1);
    const CString text = "==== includes\r\n" + body->includeLines + "==== header includes\r\n" + body->headerIncludes +
                         "==== grid rows" + body->gridTableRows + "==== blocks" + G().m_strOnGridGroupIdBlock +
                         G().m_strOnGridGroupBlock + G().m_strOnCommandBlock + G().m_strOnCommand222Block +
                         G().m_strOnCommandGridBlock + G().m_strGridTableBlock;
    EXPECT_GOLDEN(TextBytes(text), "WebFormFirstPass_rows.txt");

    // Not the submit form: no item points at itself. Two browser buttons give the browser's five
    // lines once.
    G().m_nSubmitItemId = 9;
    Item(5, 112, "Button Web");
    auto other = MakeBody();
    FirstPass(*other);
    EXPECT_EQ(G().m_strHavePointToSelfLine, "_HavePointToSelf_Data = 0 ;\r\n");
    for (const char* header : {"_IEHtmlView.h", "_IEHtmlDoc.h", "_IEHtmlFrm.h", "_IEHtmlDocument2.h", "_IEHtmlObj.h"})
        EXPECT_EQ(CountOf(other->includeLines, header), 1) << header;
}

TEST_F(WebFormBodyTest, TreesAndListLocationsGiveTheirRows)
{
    Object(40, "Shop", "Database Table");
    Typed(130, "Area");
    Typed(131, "Region");
    Typed(132, "Item");
    Member(40, 130);
    Member(40, 131);
    Typed(140, "Tree", "CTreeCtrl");
    Typed(141, "Picks", "CListBox");
    Typed(142, "Letters", "CListBox");
    struct Case
    {
        const char* title;
        const char* levels;
        const char* rule;
        int boxes;
        int flag;
    };
    const Case cases[] = {
        {"three levels", "Area:130; Region:131; Item:132", "a:130;;b:131", 0, 0},
        {"bare ids", "130;131;132", "c;a:130;b:131", 0, 0},
        {"one level", "Area:130", "", 1, 0},
        {"a level that is no number", "Area:x1;Region:131;Item:132", "", 1, 1},
        {"a rule entry that is no number", "130;131;132", "a:zz", 1, 1},
        {"same object thrice", "130;130;130", "", 0, 0},
    };
    G().m_pFormTransferList->AddTail([] {
        auto* transfer = new CGenMatterRecord;
        SetFormTransferForm(*transfer, 5);
        SetFormTransferReturnList(*transfer, "First:130;Second:131;Third:132");
        return transfer;
    }());
    CString text;
    for (const Case& c : cases) {
        ClearItemsOfForm();
        CGenMatterRecord* tree = WebItem(140, "Directory Tree");
        SetFormItemSpecial(*tree, c.levels);
        SetFormItemRule(*tree, c.rule);
        SetFormItemEqualTo(*tree, 132);
        SetFormItemTargetForm(*tree, 40);
        m_model.ClearBoxes();
        G().m_bDataError = 0;
        auto body = MakeBody();
        ReadReturns(*body);
        FirstPass(*body);
        EXPECT_EQ((int)m_model.BoxTexts().size(), c.boxes) << c.title;
        EXPECT_EQ(G().m_bDataError, c.flag) << c.title;
        text += CString("==== ") + c.title + "\r\n" + body->treeDefinitions + body->treeSendValues +
                body->includeLines;
        for (const CString& box : m_model.BoxTexts())
            text += "box: " + box + "\r\n";
    }
    EXPECT_GE(m_model.LogText().Find("Error! the tree control (ID= 140) data is wrong"), 0);

    // List locations: from a table's field, from another object, none for letters.
    ClearItemsOfForm();
    Object(42, "Loose", "Group");
    Typed(133, "Other");
    Member(42, 133);
    SetFormItemResetExpression(*WebItem(141, "ListBox"), "Area:130");
    SetFormItemResetExpression(*WebItem(142, "ComboBox"), "Other:133");
    SetObjectInTable(*Typed(143, "Grid"), 0);
    SetFormItemResetExpression(*WebItem(143, "Grid Table"), "Region:abc");
    auto body = MakeBody();
    FirstPass(*body);
    text += "==== list locations" + body->listResetSources;
    EXPECT_GOLDEN(TextBytes(text), "WebFormTrees_rows.txt");
}

// ---- The target pass and the control functions ----

TEST_F(WebFormBodyTest, TheTargetPassKeepsTargetsTheEnterKeyAndSameDataRows)
{
    Typed(130, "Name");
    Typed(131, "Password");
    for (long id = 160; id < 171; ++id) {
        Typed(id, ("Add" + IntToText((int)id)).GetString(), "", "Button Add");
        CGenMatterRecord* add = WebItem(id, "Button Add");
        SetFormItemSpecial(*add, "list");
        SetFormItemTargetForm(*add, id == 161 ? 60 : 40 + id); // 160 and 161 open the same form
    }
    SetFormItemFlags(*WebItem(160, "Button Add"), 0x10); // a second item of 160 with the Enter key
    Typed(171, "Enter", "", "Button OK");
    SetFormItemFlags(*WebItem(171, "Button OK"), 0x10);
    Typed(172, "Login", "", "Button Login");
    CGenMatterRecord* login = WebItem(172, "Button Login");
    SetFormItemRule(*login, "Name:130; Password:131; Nobody:999; bare; Bad:q7");
    SetFormItemTargetForm(*login, 77);
    Typed(173, "Check", "", "Button Check");
    WebItem(173, "Button Check"); // an empty rule ends the pass
    Typed(174, "Move", "", "Button Move");
    CGenMatterRecord* move = WebItem(174, "Button Move");
    SetFormItemSpecial(*move, "list");
    SetFormItemTargetForm(*move, 99);

    auto body = MakeBody();
    TargetPass(*body);
    const std::vector<long> wanted = {200, 60, 202, 203, 204, 205, 206, 207, 208, 209};
    EXPECT_EQ(body->runTargets, wanted);
    EXPECT_EQ(G().m_strEnterKeyAddInOnOK, "\r\nEnterKeyAddInOnOK =;\r\nOn_Enter_171();\r\n");
    EXPECT_EQ(body->checkSameData,
              "\r\nFormCheckTheSameData(1, 2, 3)\r\n172; 77; Name_130;\r\n172; 77; Password_131;\r\n");
    // "q7" is told naming the button, logged and flagged; the program does not ask.
    ASSERT_EQ(m_model.BoxTexts().size(), 1u);
    EXPECT_EQ(m_model.BoxTexts()[0], "Error! the item (ID= 172) data is wrong");
    EXPECT_EQ(G().m_bDataError, 1);

    // A Move without list and a tree without rule open nothing; a check button without rule ends
    // the pass before the Move after it.
    ClearItemsOfForm();
    SetFormItemTargetForm(*WebItem(174, "Button Move"), 91);
    Typed(175, "Tree", "", "Directory Tree");
    SetFormItemTargetForm(*WebItem(175, "Directory Tree"), 92);
    WebItem(173, "Button Check");
    CGenMatterRecord* later = WebItem(174, "Button Move");
    SetFormItemSpecial(*later, "list");
    SetFormItemTargetForm(*later, 93);
    auto second = MakeBody();
    TargetPass(*second);
    EXPECT_TRUE(second->runTargets.empty());
    EXPECT_EQ(G().m_strEnterKeyAddInOnOK, "\r\nEnterKeyAddInOnOK =;\r\nOn_Enter_171();\r\n");
}

TEST_F(WebFormBodyTest, ControlFunctionRowsAndButtonUserChecks)
{
    DataType("Text", "CString");
    DataType("Number", "long");
    Object(40, "Orders", "Database Table");
    Typed(130, "CustomerName");
    Member(40, 130);
    Typed(131, "Untyped", "", "Nothing");
    struct Case
    {
        const char* title;
        std::vector<std::pair<const char*, const char*>> fields; // programming name, class text
        const char* usedBy;
        int web;
        const char* positionSet;
        int nameKey;
    };
    const Case cases[] = {
        {"id and name", {{"User_Id", "long"}, {"User_Name", "CString"}}, "Clerk ;Boss  ", 1, "CStaffSet", 1},
        {"no user fields", {}, "Clerk", 1, "CStaffSet", 1},
        {"no user fields and no login set", {}, "Clerk", 1, "", 0},
        {"two user names", {{"User_Name", "CString"}, {"user_name", "CString"}}, "Clerk", 1, "CStaffSet", 1},
        {"an id that is text, a name that is a number", {{"User_Id", "CString"}, {"User_Name", "long"}}, "Clerk", 1,
         "CStaffSet", 1},
        {"no login set", {{"User_Name", "CString"}}, "Clerk", 1, "", 0},
        {"a login set without keys", {{"User_Name", "CString"}}, "Clerk", 1, "CStaffSet", 0},
        {"not a web program", {{"User_Name", "CString"}}, "Clerk", 0, "CStaffSet", 1},
    };
    CString text;
    for (const Case& c : cases) {
        ClearItemsOfForm();
        ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID >= 180");
        CGenMatterRecord* name = WebItem(130, "ComboBox");
        SetFormItemOwnerType(*name, "Database Table Orders");
        SetFormItemFlags(*name, 0x6);
        SetFormItemUsedBy(*name, c.usedBy);
        WebItem(131, "EditBox");
        long id = 180;
        for (const auto& [field, className] : c.fields) {
            Typed(id, field, className);
            WebItem(id, "EditBox");
            ++id;
        }
        G().m_bWebProgram = c.web;
        G().m_strPositionSetName = c.positionSet;
        G().m_bPositionSetUserNameIsKey = c.nameKey;
        G().m_bPositionSetUserIdIsKey = 0;
        m_model.ClearBoxes();
        auto body = MakeBody();
        ControlPass(*body);
        text += CString("==== ") + c.title + body->controlFunctions + body->buttonUsedBy;
        for (const CString& box : m_model.BoxTexts())
            text += "box: " + box + "\r\n";
        while (id-- > 180)
            delete G().m_pObjectList->RemoveTail();
    }
    EXPECT_GOLDEN(TextBytes(text), "WebFormControlFunctions_rows.txt");
}

} // namespace
