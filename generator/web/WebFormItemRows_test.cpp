// The main item pass of a web form through the recording hook: the rows of each kind of value
// item with the members of the form's tables that no item shows, the order of the reset values,
// the list fillings, the buttons' targets, run rows, transfers and functions, and the pattern of
// each button kind with the message, store and failure paths of the button function.

#include "generator/web/WebFormBodyTesting.h"

#include "platform/core/Path.h"
#include "testing/SystemModelRows.h"
#include "generator/MatterRecords.h"

#include <chrono>
#include <cstdio>

namespace {

const char kButtonFolder[] = "\\WebForm\\GeneralForm_Button\\";

CString Blocks(std::initializer_list<const CString*> blocks)
{
    CString text;
    for (const CString* block : blocks)
        text += *block;
    return text;
}

// ---- Value items and table members ----

TEST_F(WebFormBodyTest, EachKindOfValueItemGivesItsRowsAndTheTableMembersTheirs)
{
    DataType("Text", "CString");
    DataType("Number", "long");
    DataType("Flag", "BOOL");
    DataType("Tree", "CTreeCtrl");
    Object(40, "Orders", "Database Table");
    Object(41, "Countries", "Database Table");
    Typed(130, "Customer");
    Typed(139, "Phone");
    Member(40, 130);
    Member(40, 139);
    Typed(134, "CountryName");
    Member(41, 134);
    Typed(131, "Secret");
    Typed(132, "Colour");
    Typed(133, "Country");
    Typed(135, "Paid", "BOOL", "Flag");
    Typed(136, "Small");
    Typed(137, "Large");
    Typed(138, "Folders", "CTreeCtrl", "Tree");

    // An edit box of the table, shown by a web element of the page.
    CGenMatterRecord* customer = WebItem(130, "EditBox");
    SetFormItemOwnerType(*customer, "Database Table Orders");
    SetFormItemFlags(*customer, 0x6);
    auto* element = static_cast<CGenMatterRecord*>(G().m_pFormItemDetailList->GetTail());
    SetFormItemDetailWebElement(*element, 7);
    SetFormItemDetailElementName(*element, "customer_name");
    SetFormItemHidingCondition(*WebItem(131, "EditBoxPassword"), "TRUE");
    // A combo box of constants, equal to the customer.
    CGenMatterRecord* colour = WebItem(132, "ComboBox");
    SetFormItemEqualTo(*colour, 130);
    GeneratorFixture::SetFormItemColumn(5, 132, "Button_Attribute", GeneratorFixture::SqlText("Red; Green*; 1..10"));
    // A list filled from a column of another table, in execution mode.
    CGenMatterRecord* country = WebItem(133, "ListBox");
    SetFormItemFlags(*country, 0x100);
    GeneratorFixture::SetFormItemColumn(5, 133, "Button_Attribute1", GeneratorFixture::SqlText("Name:134"));
    WebItem(135, "CheckBox");
    for (long radio : {136, 137}) {
        WebItem(radio, "Radio Button");
        GeneratorFixture::SetFormItemColumn(5, radio, "Form_Picture", GeneratorFixture::SqlText("Size:1"));
    }
    WebItem(138, "Directory Tree");
    WebItem(140, "Label");

    auto body = MakeBody();
    body->tableIds = {40};
    body->tableNames = {"Orders rows"};
    body->selfPointingIds = ";";
    ItemRows(*body);
    const CString text = Blocks({&body->itemDeclarations, &body->matterShowNameId, &body->itemValueDefinitions,
                                 &body->webItemDefinitions, &body->dataMapControls, &body->editBoxFunctions,
                                 &body->nonEditBoxFunctions, &body->radioGroups, &body->constants,
                                 &body->constantNames, &body->databaseData, &body->includeLines,
                                 &body->nonItemDeclarations, &body->nonItemValueDefinitions});
    EXPECT_GOLDEN(TextBytes(text), "WebFormItemRows_values.txt");
    // The table member on the form gets no row of its own; the other one gets one in each block.
    EXPECT_EQ(CountOf(body->nonItemDeclarations, "Customer_130"), 0);
    EXPECT_EQ(CountOf(body->nonItemDeclarations, "Phone_139"), 1);
    EXPECT_EQ(CountOf(body->includeLines, "CountriesSet.h"), 1);
    // A value item of the submit form that does not point at itself receives data.
    EXPECT_EQ(G().m_strReceivingDataLine, "_Receiving_NoPointToSelf_Data = 1 ;\r\n");
    EXPECT_EQ(G().m_bDataError, 0);
}

TEST_F(WebFormBodyTest, AnObjectWithoutDataTypeIsToldAndGetsNoValueRows)
{
    DataType("Text", "CString");
    Typed(130, "Customer", "CString", "Nothing");
    WebItem(130, "EditBox");
    auto body = MakeBody();
    ItemRows(*body);
    EXPECT_EQ(body->itemDeclarations, "\r\nFormItemDeclareListInFormWebFormHFile(1, 2)\r\n");
    ASSERT_EQ(m_model.BoxTexts().size(), 1u);
    EXPECT_EQ(m_model.BoxTexts()[0],
              "Error! The datatype: 'Nothing' did not existed in database table 'CUserDataTypeDefinitionSet'");
    EXPECT_EQ(G().m_bDataError, 0);
}

// ---- The reset order ----

TEST_F(WebFormBodyTest, ResetValuesComeAfterTheItemsTheyReadAndNeverHang)
{
    struct Case
    {
        const char* title;
        const char* resetA; // of Total (150), before Price (151) in the item list
        const char* resetB;
        bool extraEntry;    // a reset value of an item the run does not hold
        const char* order;  // the items of the take-value rows
        int error;
        size_t boxes;
    };
    const Case cases[] = {
        {"no reads", "1", "2", false, "Total Price", 0, 0},
        {"Total reads Price", "Price:151 * 2", "5", false, "Price Total", 0, 0},
        {"a circle of two", "Price:151 + 1", "Total:150 + 1", false, "", 1, 1},
        {"a missing item is dropped", "Price:151 * 2", "5", true, "Price Total", 0, 0},
    };
    for (const Case& c : cases) {
        ClearItemsOfForm();
        ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID >= 150");
        G().m_bDataError = 0;
        m_model.ClearBoxes();
        DataType("Number", "long");
        Typed(150, "Total", "long", "Number");
        Typed(151, "Price", "long", "Number");
        for (auto [id, reset] : {std::pair<long, const char*>{150, c.resetA}, {151, c.resetB}}) {
            SetFormItemResetExpression(*WebItem(id, "EditBox"), reset);
            GeneratorFixture::SetFormItemColumn(5, id, "ResetData", GeneratorFixture::SqlText(reset));
        }
        if (c.extraEntry) {
            AddFormItemRow(5, 152, "EditBox");
            GeneratorFixture::SetFormItemColumn(5, 152, "ResetData", GeneratorFixture::SqlText("Total:150"));
        }
        auto body = MakeBody();
        ItemRows(*body);
        EXPECT_EQ(G().m_bDataError, c.error) << c.title;
        EXPECT_EQ(m_model.BoxTexts().size(), c.boxes) << c.title;
        // Both items are written once, whatever the order.
        EXPECT_EQ(CountOf(body->takeValues, "Total; 150;"), 1) << c.title;
        EXPECT_EQ(CountOf(body->takeValues, "Price; 151;"), 1) << c.title;
        if (*c.order) {
            const bool totalFirst = body->takeValues.Find("Total;") < body->takeValues.Find("Price;");
            EXPECT_EQ(totalFirst, CString(c.order) == "Total Price") << c.title;
            EXPECT_EQ(body->resetAssignments.Find("; Total; ") < body->resetAssignments.Find("; Price; "), totalFirst)
                << c.title;
        }
        while (G().m_pObjectList->GetCount() > 0 &&
               ObjectIdOf(*static_cast<CGenMatterRecord*>(G().m_pObjectList->GetTail())) >= 150)
            delete G().m_pObjectList->RemoveTail();
        while (!G().m_pDataTypeList->IsEmpty())
            delete G().m_pDataTypeList->RemoveTail();
    }
}

TEST_F(WebFormBodyTest, TheResetRowsOfAPlainValueACallAndARejectedText)
{
    struct Case
    {
        const char* title;
        const char* reset;
        int error;
    };
    const Case cases[] = {
        {"a plain value", "Price:151 * 2", 0},
        {"a call of a user function", "g(Price:151)", 0},
        {"a text the checker cannot translate", "*", 1},
    };
    ExecuteModelSql("DELETE FROM USER_FUNCTION_TYPE_DEFINITION");
    m_model.Model().AddRow<CUser_Function_Type_DefinitionSet>([](CUser_Function_Type_DefinitionSet& s) {
        s.m_Function_Name = "g";
        s.m_Return_Value_Class = "Double";
        s.m_String_To_Parameter_Classes = "Double";
        s.m_New_Function_Name = "g_New";
        s.m_Parameter_Number = 1;
    });
    DataType("Number", "double");
    Typed(150, "Total", "double", "Number");
    Typed(151, "Price", "double", "Number");
    CString golden;
    for (const Case& c : cases) {
        ClearItemsOfForm();
        m_model.ClearBoxes();
        G().m_bDataError = 0;
        CGenMatterRecord* total = WebItem(150, "EditBox");
        SetFormItemResetExpression(*total, c.reset);
        SetFormItemFlags(*total, 0x2);
        WebItem(151, "EditBox");
        auto body = MakeBody();
        body->runTargets = {150};
        ItemRows(*body);
        EXPECT_EQ(G().m_bDataError, c.error) << c.title;
        golden += CString("==== ") + c.title + ": " + c.reset + "\r\n" + body->resetAssignments + body->takeValues +
                  "\r\n" + body->resetNoListVar + body->resetCalculations + body->resetItemNames + body->resetItems;
        for (const CString& box : m_model.BoxTexts())
            golden += "box: " + box + "\r\n";
    }
    EXPECT_GOLDEN(TextBytes(golden), "WebFormItemRows_resets.txt");
}

TEST_F(WebFormBodyTest, TheResetFunctionGetsItsAssignmentsSortedTheHeaderAsThePassWroteThem)
{
    const CString head = "\r\nResetValueAssignment(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)\r\n";
    // The pass writes Price before Total, which reads it; the header takes the rows as written,
    // the reset function the rows laid out again by the sort.
    DataType("Number", "long");
    Typed(150, "Total", "long", "Number");
    Typed(151, "Price", "long", "Number");
    for (auto [id, reset] : {std::pair<long, const char*>{150, "Price:151 * 2"}, {151, "5"}}) {
        SetFormItemResetExpression(*WebItem(id, "EditBox"), reset);
        GeneratorFixture::SetFormItemColumn(5, id, "ResetData", GeneratorFixture::SqlText(reset));
    }
    auto body = MakeBody();
    ItemRows(*body);
    const CString written = body->resetAssignments;
    ASSERT_EQ(written.Left(head.GetLength()), head);
    EXPECT_LT(written.Find("; Price; "), written.Find("; Total; "));
    EXPECT_GE(HeaderText(*body).Find(written + "\r\n\r\n" + body->takeValues + "\r\n\r\n"), 0);
    const CString reset = ResetText(*body);
    EXPECT_GE(reset.Find(";\r\n" + head + "IDC_ORDER_5WEBFORM_FORM;  ;  long;  Price;  "), 0);
    EXPECT_LT(reset.Find(";  Price;  "), reset.Find(";  Total;  "));
    EXPECT_LT(reset.Find(written), 0);

    // A row that names a later row's item in its seventh field goes after it in the reset
    // function only.
    const CString rows = head + "F; ; long; Total; 0; 150; x:Price; 1; a; 0; Price:151;\r\n "
                                "F; ; long; Price; 0; 151; EditBox; 1; b; 0; 5;\r\n ";
    body->resetAssignments = rows;
    EXPECT_GE(HeaderText(*body).Find(rows + "\r\n\r\n"), 0);
    EXPECT_GE(ResetText(*body).Find(";\r\n" + head +
                                    "F;  ;  long;  Price;  0;  151;  EditBox;  1;  b;  0;  5;\r\n"
                                    "F;  ;  long;  Total;  0;  150;  x:Price;  1;  a;  0;  Price:151;\r\n\r\n\r\n"
                                    "Has_ScrollDialog = "),
              0);
}

// ---- List fillings ----

TEST_F(WebFormBodyTest, ListsOfConstantsFormsAndProcesses)
{
    struct Case
    {
        const char* title;
        const char* kind;
        const char* list;
        long flags;
        const char* names; // the ItsNames rows
        bool processRow;
    };
    const Case cases[] = {
        {"three words, the second the default, a range", "ComboBox", "Red; Green*; 1..10", 0,
         "132;  Red;  ;  ;  0;\r\n132;  Green;  ;  ;  1;\r\n132;  1..10;  1;  10;  0;\r\n", false},
        {"an escaped ';' stays in its entry", "ComboBox", "A\\;B; C", 0, "132;  A\\;B;  ;  ;  0;\r\n132;  C;  ;  ;  0;\r\n",
         false},
        {"a trailing ';', an escaped star, a range that is no integer", "ListBox", "x\\*; 3..y;", 0,
         "132;  x*;  ;  ;  0;\r\n132;  3..y;  ;  ;  0;\r\n", false},
        {"two ';' alone", "ListBox", ";;", 0, "132;  ;  ;  ;  0;\r\n132;  ;  ;  ;  0;\r\n", false},
        {"the model's forms", "ListBox_Filled_Form", "ignored", 0x200, "132;  Order page:5;  ;  ;  0;\r\n", false},
        {"a process list", "ListBox_Filled_Process", "1::Sell", 0, "", true},
    };
    DataType("Text", "CString");
    SetObjectShowName(*Object(5, "Order", "Web Form"), "Order page");
    Typed(132, "Colour");
    auto* process = new CGenMatterRecord;
    SetProcessClassId(*process, 1);
    SetProcessClassCallText(*process, "Sell");
    SetProcessClassName(*process, "COrder");
    SetProcessClassProcessName(*process, "Sell");
    if (!G().m_pProcessPlacementList)
        G().m_pProcessPlacementList = new CObList(10);
    G().m_pProcessPlacementList->AddTail(process);
    for (const Case& c : cases) {
        ClearItemsOfForm();
        CGenMatterRecord* item = WebItem(132, c.kind);
        SetFormItemFlags(*item, c.flags);
        GeneratorFixture::SetFormItemColumn(5, 132, "Button_Attribute", GeneratorFixture::SqlText(c.list));
        const CString processBlock = G().m_strAppFileFunctionDefinition_Process;
        auto body = MakeBody();
        ItemRows(*body);
        EXPECT_EQ(body->constantNames, "\r\nSet_Constants_In_List_ComboBox_ItsNames(1, 2, 3, 4, 5)\r\n" + CString(c.names))
            << c.title;
        EXPECT_EQ(G().m_strAppFileFunctionDefinition_Process != processBlock, c.processRow) << c.title;
    }
}

// ---- Buttons ----

TEST_F(WebFormBodyTest, ButtonsGetTheirTargetsRunRowsTransfersAndFunctions)
{
    PatternRecording recording;
    recording.result = [](const CString& pattern) { return "function of " + PatternRecording::KeyOf(pattern); };
    DataType("Text", "CString");
    DataType("Money", "double");
    Object(60, "Sheet", "Form");
    Object(61, "Invoice", "Dialog");
    Object(62, "Survey", "Web Form");
    Object(63, "Menu", "Form On Menu");
    Object(40, "Customers", "Database Table");
    Typed(112, "Amount", "double", "Money");
    Typed(120, "Total", "double", "Money");
    Member(40, 120);
    // The dialog hands back its Total into the form's Amount.
    auto* transfer = new CGenMatterRecord;
    SetFormTransferForm(*transfer, 61);
    SetFormTransferReturnList(*transfer, "Total:120;");
    G().m_pFormTransferList->AddTail(transfer);
    struct Button
    {
        long id;
        const char* name;
        const char* kind;
        long target;
        long flags;
        const char* run;
    };
    const Button buttons[] = {
        {170, "ToSheet", "Button Open", 60, 0x1000, ""},
        {171, "ToInvoice", "Button OK", 61, 0x2000, ""},
        {172, "ToSurvey", "Button Transfer", 62, 0x8000, ""},
        {173, "ToMenu", "Button Run", 63, 0x1800, ""},
        {174, "Find", "Button Select", 40, 0, ""},
        {175, "Approve", "Button Run", -1, 0, "if(Amount:112 > 100) 7::Approve(); ..Invoice:61(Amount:112)"},
        {176, "Gone", "Button Open", 99, 0x2000, ""},
        {177, "Again", "Button Open", 61, 0x2000, ""},
        {178, "Lost", "Button Select", 98, 0, ""},
    };
    for (const Button& b : buttons) {
        Typed(b.id, b.name);
        CGenMatterRecord* item = WebItem(b.id, b.kind);
        SetFormItemTargetForm(*item, b.target);
        SetFormItemFlags(*item, b.flags);
        SetFormItemRunText(*item, b.run);
        // The dialog's Total comes back into Amount; Amount goes to the dialog's Total.
        if (b.id == 171) {
            SetFormItemSpecial(*item, "Total:120;");
            SetFormItemSameData(*item, "Amount:112;");
        }
    }
    // An edit box that opens the dialog changes the form through its own function.
    CGenMatterRecord* box = WebItem(112, "EditBox");
    SetFormItemTargetForm(*box, 61);
    SetFormItemFlags(*box, 0x2000);

    auto body = MakeBody();
    body->tableIds = {40};
    body->tableNames = {"Customers rows"};
    body->refreshedReturnVariables = "Amount:112;";
    ItemRows(*body);
    CString text = Blocks({&body->includeLines, &body->selectRules, &body->runStatements, &body->buttonFunctions,
                           &body->textBoxChangeFunctions});
    for (const RecordedExpansion& call : recording.calls)
        text += "==== " + PatternRecording::KeyOf(call.patternName) + "\r\n" + call.parameterText;
    EXPECT_GOLDEN(TextBytes(text), "WebFormItemRows_buttons.txt");
    // One function per button and box; the dialog's header is included once for three items.
    EXPECT_EQ(recording.calls.size(), 10u);
    EXPECT_EQ(CountOf(body->includeLines, "#include \"Invoice_61Dlg.h\""), 1);
    EXPECT_EQ(CountOf(body->includeLines, "Gone"), 0);
    EXPECT_EQ(CountOf(body->selectRules, "CCustomersSet;174;Find_174;;Button Select; \r\n"), 1);
    // A select button whose target is gone names no record set, and the log says so.
    EXPECT_EQ(CountOf(body->selectRules, "\r\n;178;Lost_178;;Button Select; \r\n"), 1);
    EXPECT_GE(m_model.LogText().Find("The target (id = 98)"), 0);
    // A dialog that is gone is logged too, and nothing of it is included or handed on.
    EXPECT_GE(m_model.LogText().Find("The target (id = 99) of the item 'Gone' (id = 176) on the web form (id = 5) "
                                     "no longer exists."),
              0);
}

TEST_F(WebFormBodyTest, ARunStatementOfAnObjectNoLongerThereIsLoggedAndLeftOut)
{
    // A call of an object the model no longer holds would not build: the statement gets no row,
    // the log names it, and the statements around it are written.
    struct Case
    {
        const char* run;
        const char* rows;
        bool logged;
    };
    const Case cases[] = {
        {"Gone:97", "", true},
        {"..Gone:97; Close", "180; Command; ; ; Close; Close; -1; ; ; \r\n", true},
        {"if(Amount:112 > 1) ^Gone:97(Amount:112); ..Invoice:61",
         "180; Dialog_As_Waiting; ; ; Invoice; Invoice; 61; ; ; \r\n", true},
        {"Invoice:61; x:y", "180; Dialog; ; ; Invoice; Invoice; 61; ; ; \r\n", false},
    };
    PatternRecording recording;
    Object(61, "Invoice", "Dialog");
    Typed(112, "Amount");
    Typed(180, "Go");
    for (const Case& c : cases) {
        ClearItemsOfForm();
        const int logged = m_model.LogText().GetLength();
        SetFormItemRunText(*WebItem(180, "Button Run"), c.run);
        auto body = MakeBody();
        ItemRows(*body);
        EXPECT_EQ(body->runStatements, "\r\nButtonToRunProcessFormDialog(1, 2, 3, 4, 5, 6, 7, 8, 9)\r\n" + CString(c.rows))
            << c.run;
        const CString log = m_model.LogText().Mid(logged);
        EXPECT_EQ(log.Find("The object (id = 97) that the statement '") >= 0, c.logged) << c.run;
        EXPECT_EQ(CountOf(body->includeLines, "Gone"), 0) << c.run;
        if (CString(c.run).Left(3) == "if(") {
            EXPECT_GE(log.Find("the statement 'if(Amount:112 > 1) ^Gone:97(Amount:112)' of the item (id = 180) on "
                               "the form (id = 5) runs no longer exists; the statement is left out."),
                      0);
        }
    }
}

TEST_F(WebFormBodyTest, MoreThanAHundredTransferPairsAreAllKept)
{
    PatternRecording recording;
    DataType("Text", "CString");
    Object(61, "Invoice", "Dialog");
    Typed(112, "Amount");
    Typed(171, "ToInvoice");
    CString own, special;
    for (int k = 0; k < 120; ++k) {
        own += "Amount:112;";
        special += "Total:" + IntToText(200 + k) + ";";
    }
    CGenMatterRecord* button = WebItem(171, "Button OK");
    SetFormItemTargetForm(*button, 61);
    SetFormItemFlags(*button, 0x2000);
    SetFormItemSpecial(*button, special);
    auto body = MakeBody();
    body->refreshedReturnVariables = own;
    ItemRows(*body);
    ASSERT_EQ(recording.calls.size(), 1u);
    EXPECT_EQ(CountOf(recording.calls[0].parameterText, "  ;171  ;Amount  ;112  ;"), 120);
    EXPECT_GE(recording.calls[0].parameterText.Find("  ;319  ;"), 0);
}

TEST_F(WebFormBodyTest, ThePatternOfEachButtonKind)
{
    struct Case
    {
        const char* kind;
        int listItem;
        int mode;
        const char* target;
        const char* pattern;
    };
    const Case cases[] = {
        {"Button OK", 0, 1, "", "ButtonFunctionOKDefinitionInFormWebFormFile"},
        {"Button Search", 0, 1, "", "ButtonFunctionLoadDefinitionInFormWebFormFile"},
        {"Button Display All", 0, 1, "", "ButtonFunctionOpenDefinitionInFormWebFormFile"},
        {"Button Select All", 0, 1, "", "ButtonFunctionSelectDefinitionInFormWebFormFile"},
        {"Button Store", 0, 1, "", "ButtonFunctionSelectChangingDefinitionInFormWebFormFile"},
        {"Button Delete", 0, 1, "", "ButtonFunctionDeleteLineDefinitionInFormWebFormFile"},
        {"Button Transfer", 0, 1, "", "ButtonFunctionTransferDefinitionInFormWebFormFile"},
        {"Button Transfer", 0, 2, "", "ButtonFunctionTransferDefinitionInFormWebFormFile"},
        {"Button Transfer", 0, 0, "", "ButtonFunctionTransferDefinitionInFormWebFormFileNoBackCall"},
        {"Button Transfer Self", 0, 0, "", "ButtonFunctionTransferSelfDefinitionInFormWebFormFile"},
        {"Button ANYNEWBUTTON", 0, 1, "", "ButtonFunctionANYNEWBUTTONDefinitionInFormViewFile"},
        {"Button Unknown", 0, 1, "", "ButtonFunctionProcessDefinitionInFormWebFormFile"},
        {"ComboBox", 0, 1, "", "ButtonFunctionProcessDefinitionInFormWebFormFile"},
        {"ComboBox", 1, 1, "CInvoice_61Dlg", "TextboxChangeFunctionInFormWebFormFile"},
        {"EditBoxPassword", 1, 1, "COrder_5WebForm", "TextboxChangeFunctionInSameFormWebFormFile"},
        {"CheckBox", 1, 1, "", "ButtonFunctionProcessDefinitionInFormWebFormFile"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCodeGenerator::WebFormButtonPatternName(c.kind, c.listItem, c.mode, "Order_5WebForm", c.target),
                  CString(kButtonFolder) + c.pattern)
            << c.kind << " " << c.listItem << " " << c.mode;
}

TEST_F(WebFormBodyTest, AMessageButtonWithoutTableAndAFailingExpansion)
{
    PatternRecording recording;
    recording.fails = [](const CString& pattern) { return pattern.Find("Save") >= 0; };
    recording.partial = [](const CString&) { return CString("half"); };
    auto call = [&](const char* kind, CString& function, CString& includes) {
        return G().GenerateWebFormButtonFunction(
            5, "Order_5", "Order_5WebForm", 80, 80, "Send", kind, "", "", "", "", "", "", "", "", "", "", "", "",
            &function, "IDC_ORDER_5WEBFORM_FORM", "", "", "", "", "", "", "", "", "", "", "", "", 0, "", "", "", "",
            "", "", "", 1, &includes, "");
    };

    // The button names no message form.
    AddFormItemRow(5, 80, "Button Make Message");
    GeneratorFixture::SetFormItemColumn(5, 80, "Run_A_Dialog_Form", "-1");
    CString function, includes;
    EXPECT_EQ(call("Button Make Message", function, includes), 1);
    ASSERT_EQ(m_model.BoxTexts().size(), 1u); // the definition message, and no number question
    EXPECT_EQ(m_model.BoxTexts()[0],
              "Error! the 'Button Make Message'  (id=80)  do not have a correct definition.\n"
              "Please open the form definition on which there is a button 'Button Make Message:80.\n'"
              "Double click the button to open its definition, then click the radio button 'Check the following "
              "unique record in its database'.");
    EXPECT_EQ(G().m_bDataError, 1);
    ASSERT_EQ(recording.calls.size(), 1u);
    EXPECT_GE(recording.calls[0].parameterText.Find(
                  "Form_Message_Queue_Table = ;\r\nForm_Message_Queue_Table_ID = ;\r\n"),
              0);
    EXPECT_EQ(includes, "");

    G().m_bDataError = 0;
    m_model.ClearBoxes();
    function = "before ";
    EXPECT_EQ(call("Button Save", function, includes), 0);
    EXPECT_EQ(function, "before half");
    EXPECT_EQ(G().m_bDataError, 1);
    ASSERT_EQ(m_model.BoxTexts().size(), 1u);
    EXPECT_EQ(m_model.BoxTexts()[0], "Error ! please see the REMAINED File: \\WebForm\\GeneralForm_Button\\"
                                     "ButtonFunctionSaveDefinitionInFormWebFormFile  and its data in "
                                     "Error__ButtonFunctionSaveDefinitionInFormWebFormFile");
    // The parameter text is kept beside the generated files.
    EXPECT_TRUE(AfxIsRegularFile(m_output.Path() + "/_Error__ButtonFunctionSaveDefinitionInFormWebFormFile_"));
}

// ---- On demand: a form of 200 items on 10 tables ----

// Run with --gtest_also_run_disabled_tests; prints the time of one body through the recording
// engine.
TEST_F(WebFormBodyTest, DISABLED_BenchmarkAFormOfTwoHundredItemsOnTenTables)
{
    PatternRecording recording;
    DataType("Text", "CString");
    auto body = MakeBody();
    for (long t = 0; t < 10; ++t) {
        const long table = 400 + t;
        Object(table, ("Table" + IntToText((int)t)).GetString(), "Database Table");
        body->tableIds.push_back(table);
        body->tableNames.push_back("rows");
        for (long c = 0; c < 20; ++c) {
            const long id = 1000 + t * 20 + c;
            Typed(id, ("Field" + IntToText((int)id)).GetString());
            Member(table, id);
            CGenMatterRecord* item = WebItem(id, c == 19 ? "Button Save" : c % 4 == 0 ? "ComboBox" : "EditBox");
            SetFormItemOwnerType(*item, "Database Table");
            SetFormItemFlags(*item, 0x6);
        }
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Write(*body), 1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("GenerateWebFormBody, 200 items on 10 tables: %.3f s\n", seconds);
    EXPECT_LT(seconds, 0.5);
}

} // namespace
