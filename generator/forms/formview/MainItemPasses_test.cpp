// The reset order and the main item passes of a form view: the view header, reset body and view
// source of forms made for each case through the recording hook, then the rows of each per-item
// step (radio groups and button classes, reset values, declarations, combo boxes filled from a
// table and constant lists) and their failures.

#include "generator/forms/formview/FormViewBody.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "generator/PatternRecording.h"
#include "generator/forms/FormWriterTesting.h"
#include "generator/MatterRecords.h"
#include "testing/Golden.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class FormViewPassesTest : public FormWriterTest
{
protected:
    using Body = CCodeGenerator::FormViewBody;

    void SetUp() override
    {
        FormWriterTest::SetUp();
        Clear();
    }

    // No form rows, no lists, no boxes, and none of the objects a test adds (ids from 100).
    void Clear()
    {
        Reset();
        ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID >= 100");
        DeleteObjects(G().m_pDataTypeList);
        G().m_pDataTypeList = new CObList(10);
        DataType("Double", "double", "0");
        G().m_nDeleteButtonCount = 0;
        G().m_nDeleteButtonFormIds.clear();
        G().m_nDeleteButtonTargetIds.clear();
        G().m_nDeleteButtonItemIds.clear();
        for (CObList** list : {&G().m_pProcessPlacementList, &G().m_pProcessActorList, &G().m_pProcessCallList}) {
            DeleteObjects(*list);
            *list = new CObList(10);
        }
        G().m_bRunStopped = 0;
    }

    std::unique_ptr<Body> NewBody(long formId = 7)
    {
        auto body = std::make_unique<Body>();
        body->stem = "ORDERS_7VIEW";
        body->identifier = "Orders_7ViewForm";
        body->classBase = "Orders_7View";
        body->controlId = "IDC_ORDERS_7VIEW_FORM";
        body->baseName = "Orders_7";
        body->formId = formId;
        body->includeLines = "\r\nsIncludeAddInOneFormViewFile(1)\r\n";
        return body;
    }
    void Order(Body& body) { G().OrderFormViewResets(body); }
    void OrderEntries(std::vector<CCodeGenerator::FormResetEntry>& entries, BOOL bareIdsRead)
    {
        G().OrderFormResetEntries(7, bareIdsRead, entries);
    }
    void Run(Body& body) { G().RunFormViewMainItemPasses(body); }
    void ConstantRows(Body& body, const CGenMatterRecord& item, long objectId, const CString& attribute)
    {
        G().AddFormViewConstantRows(body, item, *G().FindObjectRecord(objectId), attribute);
    }
    // The reset order and the passes over a fresh body of form 7.
    std::unique_ptr<Body> Passes()
    {
        auto body = NewBody();
        Order(*body);
        Run(*body);
        return body;
    }

    long Generate()
    {
        long tableIds[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        CString tableNames[10];
        return G().GenerateFormViewBody(
            "ORDERS_7VIEW", "Orders_7ViewForm", "Orders_7View", "IDD_ORDERS_7VIEW_FORM", "IDC_ORDERS_7VIEW_FORM",
            "Orders", "Orders Form", 7, 1, "Orders_7", tableIds, 0, tableNames,
            "\r\nKeyControl_ChangeKillfocus(1,2,3,4,5,6)\r\n", "\r\nSetName_Filter_Of_Load_Save_AutoKey_Name_ID(1,2)\r\n",
            "\r\nSetName_Filter_Of_Load_Save(1,2,3,4,5,6,7)\r\n", "\r\nSet_Extension_Page_Of_Load_Save(1,2,3)\r\n",
            "\r\nSet_SomeObject_WithFinalValue_AtFinalTime(1,2,3,4,5,6,7,8,9,10,11)\r\n",
            "\r\nSet_SomeObject_WithPreSetValue_AtSavingTime(1,2,3,4,5,6,7,8,9,10,11)\r\n",
            "\r\nFormNonTableObjectItem_Of_Load_Save(1,2,3,4,5,6)\r\n\r\n", "\r\nParentLiseNameInFormViewCPPFile(1)\r\n",
            "\r\nsIncludeAddInOneFormViewFile(1)\r\n", "IncludeAddInFormView_HFile(1)\r\n",
            "ClassNames_Of_ParentMatterInFormView(1, 2)\r\n", -1);
    }

    void DataType(LPCTSTR name, LPCTSTR className, LPCTSTR initial)
    {
        auto* type = new CGenMatterRecord;
        SetDataTypeName(*type, name);
        SetDataTypeClassName(*type, className);
        SetDataTypeInitialValue(*type, initial);
        G().m_pDataTypeList->AddTail(type);
    }

public:
    // The case tables make their records through these.
    using FormWriterTest::G;
    using FormWriterTest::Member;
    using FormWriterTest::Object;

    // An object of the model (its Matter row too) and its record, of data type Double.
    CGenMatterRecord* Typed(long id, LPCTSTR name, LPCTSTR className = "double", LPCTSTR dataType = "Double")
    {
        m_model.AddObject(id, name, dataType, name);
        CGenMatterRecord* object = Object(id, name, dataType, className);
        SetObjectFormShowName(*object, CString(name) + " Shown");
        return object;
    }

    // An item of form 7 with its FORM_SUBMATTER row; a reset value goes to both, wrapped in the
    // item's function in the record as the preparation wraps it.
    CGenMatterRecord* FormItem(long id, LPCTSTR kind, const CString& reset = CString(), const CString& function = "")
    {
        Row(7, id, kind, -1, reset);
        if (!function.IsEmpty())
            GeneratorFixture::SetFormItemColumn(7, id, "Item_Function", GeneratorFixture::SqlText(function));
        CGenMatterRecord* item = Item(7, id, kind);
        SetFormItemTargetForm(*item, -1);
        SetFormItemResetExpression(*item, reset.IsEmpty() || function.IsEmpty() ? reset : function + "(" + reset + ")");
        if (const CGenMatterRecord* object = G().FindObjectRecord(id))
            SetFormItemName(*item, ObjectNameOf(*object));
        return item;
    }

    // An item of form 7 that opens something: its target, the target-kind flags and a run text.
    CGenMatterRecord* Opener(long id, LPCTSTR kind, long target, long flags, const CString& runText = CString())
    {
        if (!G().FindObjectRecord(id))
            Typed(id, ("Item" + IntToText((int)id)).GetString());
        CGenMatterRecord* item = FormItem(id, kind);
        SetFormItemTargetForm(*item, target);
        SetFormItemFlags(*item, flags);
        SetFormItemGroup(*item, id);
        SetFormItemRunText(*item, runText);
        return item;
    }
    // A process class record: id, call text, class, name and the object at its root.
    void Process(long id, LPCTSTR call, LPCTSTR className, LPCTSTR name, long root = -1, long classObject = -1)
    {
        auto* process = new CGenMatterRecord;
        SetProcessClassId(*process, id);
        SetProcessClassRootObject(*process, root);
        SetProcessClassObjectId(*process, classObject);
        SetProcessClassCallText(*process, call);
        SetProcessClassName(*process, className);
        SetProcessClassProcessName(*process, name);
        G().m_pProcessPlacementList->AddTail(process);
    }
    // A Form_And_Transfer record: form, return list, users.
    void Transfer(long form, LPCTSTR returns, LPCTSTR users = "")
    {
        auto* transfer = new CGenMatterRecord;
        SetFormTransferForm(*transfer, form);
        SetFormTransferReturnList(*transfer, returns);
        SetFormTransferUsedBy(*transfer, users);
        G().m_pFormTransferList->AddTail(transfer);
    }
    // The class parameters each item of the passes handed to its function, in pass order.
    static std::vector<CString> ClassParameters(const PatternRecording& recording)
    {
        std::vector<CString> texts;
        for (const RecordedExpansion& call : recording.calls)
            texts.push_back(call.parameterText);
        return texts;
    }
    CString RunRows(const CString& runText)
    {
        CGenMatterRecord item;
        SetFormItemId(item, 100);
        SetFormItemRunText(item, runText);
        CString includes, rows;
        G().AddFormRunStatementRows(item, includes, rows);
        return rows + "includes: " + includes;
    }
    CString TransferCode(const CString& call, const CString& id, const CString& arguments)
    {
        return G().FormCallTransferCode(call, id, arguments);
    }
    CString ArgumentText(const CString& id, const CString& arguments)
    {
        return G().FormCallArgumentText(id, arguments);
    }
    void ReturnedRows(const CGenMatterRecord& item, const CCodeGenerator::FormReturnedValueInputs& in,
                      CCodeGenerator::FormReturnedValueRows& rows)
    {
        G().AddFormReturnedValueRows(item, in, rows);
    }
    void TableMembers(Body& body) { G().AddFormViewTableMembersWithoutItems(body); }

protected:
    // The order in which the items were declared, as their variable names.
    static CString DeclarationOrder(const Body& body)
    {
        CString order;
        CString rows = body.itemDeclarations;
        for (int at = rows.Find(";  "); at >= 0; at = rows.Find(";  ", at + 1)) {
            const int end = rows.Find(';', at + 3);
            order += (order.IsEmpty() ? "" : " ") + rows.Mid(at + 3, end - at - 3);
        }
        return order;
    }

    static std::string Bytes(const CString& text) { return std::string(text.GetString(), text.GetLength()); }
};

namespace {

// ---- The reset order and the passes ----

TEST_F(FormViewPassesTest, TheResetOrderAndThePassesOfEachForm)
{
    struct Case
    {
        const char* title;
        std::function<void(FormViewPassesTest&)> make;
        const char* order;  // the declared items in order
        size_t reports;     // boxes shown and log entries
    };
    const Case cases[] = {
        {"no reset data: one pass in list order",
         [](FormViewPassesTest& t) {
             t.Typed(101, "A");
             t.Typed(102, "B");
             t.FormItem(101, "EditBox");
             t.FormItem(102, "EditBox");
         },
         "A_101 B_102", 0},
        {"A reads B: B in the first pass, A in the second",
         [](FormViewPassesTest& t) {
             t.Typed(101, "A");
             t.Typed(102, "B");
             t.FormItem(101, "EditBox", "B:102 * 2");
             t.FormItem(102, "EditBox", "5");
         },
         "B_102 A_101", 0},
        {"a chain of three read backwards",
         [](FormViewPassesTest& t) {
             t.Typed(101, "A");
             t.Typed(102, "B");
             t.Typed(103, "C");
             t.FormItem(101, "EditBox", "B:102 + 1");
             t.FormItem(102, "EditBox", "C:103 + 1");
             t.FormItem(103, "EditBox", "7");
         },
         "C_103 B_102 A_101", 0},
        {"a circle: written once each, reported once",
         [](FormViewPassesTest& t) {
             t.Typed(101, "A");
             t.Typed(102, "B");
             t.FormItem(101, "EditBox", "B:102 + 1");
             t.FormItem(102, "EditBox", "A:101 + 1");
         },
         "A_101 B_102", 1},
        {"an entry without item: logged, the rest written in list order",
         [](FormViewPassesTest& t) {
             t.Typed(101, "A");
             t.Typed(102, "B");
             t.FormItem(101, "EditBox", "B:102 + 1");
             Row(7, 109, "EditBox", -1, "4");
             Row(7, 102, "EditBox", -1, "Ghost:109");
             t.Typed(109, "Ghost");
         },
         "A_101", 1},
        {"frames, labels and pictures write nothing; a button only its class row",
         [](FormViewPassesTest& t) {
             t.Typed(101, "Frame");
             t.Typed(102, "Caption");
             t.Typed(103, "Logo");
             t.Typed(104, "Save");
             t.FormItem(101, "GroupBox");
             t.FormItem(102, "Label_Title");
             t.FormItem(103, "Picture");
             t.FormItem(104, "Button Save");
         },
         "", 0},
    };
    CString golden;
    for (const Case& c : cases) {
        Clear();
        c.make(*this);
        G().m_strOutputFolder = "out";
        G().m_strEnterKeyAddInOnOK = "\r\nEnterKeyAddInOnOK =;\r\n";
        PatternRecording recording;
        const int logged = CountOf(m_model.LogText(), "Error!");
        ASSERT_EQ(Generate(), 1) << c.title;
        // The files' texts follow the functions of the form's buttons.
        ASSERT_GE(recording.calls.size(), 5u) << c.title;
        const size_t files = recording.calls.size() - 5;
        EXPECT_EQ(m_model.BoxTexts().size(), c.reports) << c.title;
        EXPECT_EQ(CountOf(m_model.LogText(), "Error!") - logged, (int)c.reports) << c.title << m_model.LogText();
        EXPECT_EQ(G().m_bDataError, c.reports ? 1 : 0) << c.title << m_model.LogText();
        golden += CString("######## ") + c.title + "\r\n";
        for (size_t i : {files + 2, files + 3, files + 4})
            golden += "==== " + PatternRecording::KeyOf(recording.calls[i].patternName) + "\r\n" +
                      recording.calls[i].parameterText;
        // The order of the declarations, once more without the other texts.
        Clear();
        c.make(*this);
        EXPECT_EQ(DeclarationOrder(*Passes()), c.order) << c.title;
    }
    EXPECT_GOLDEN(Bytes(golden), "MainItemPasses_forms.txt");
}

TEST_F(FormViewPassesTest, TheResetEntriesOfTheForm)
{
    Typed(101, "A");
    Typed(102, "B");
    Typed(103, "C");
    Typed(1010, "Other");
    FormItem(101, "EditBox", "  C:103 / 3 ", "Round");
    FormItem(102, "EditBox", "", "Round"); // a function without reset value: no entry
    FormItem(103, "EditBox", "Other:1010 + 1"); // reads 1010, not 101
    auto body = NewBody();
    Order(*body);
    ASSERT_EQ(body->resetEntries.size(), 2u);
    EXPECT_EQ(body->resetEntries[0].idText, "103");
    EXPECT_EQ(body->resetEntries[1].idText, "101");
    EXPECT_EQ(body->resetEntries[1].expression, "Round(C:103 / 3)");
}

TEST_F(FormViewPassesTest, WhatCountsAsReadingAnotherEntry)
{
    struct Case
    {
        const char* expression; // of the first entry; the second is item 12
        BOOL bareIdsRead;
        const char* order;
    };
    const Case cases[] = {
        {"B:12 * 2", FALSE, "12 10"},  {"2 * B:12", FALSE, "12 10"}, {"B:123 + 1", FALSE, "10 12"},
        {"B:12x", FALSE, "10 12"},     {"12 + 1", FALSE, "10 12"},   {"12 + 1", TRUE, "12 10"},
        {"x12 + 1", TRUE, "10 12"},    {"B : 12", FALSE, "10 12"},
    };
    for (const Case& c : cases) {
        std::vector<CCodeGenerator::FormResetEntry> entries = {{10, "10", c.expression}, {12, "12", "1"}};
        OrderEntries(entries, c.bareIdsRead);
        EXPECT_EQ(entries[0].idText + " " + entries[1].idText, c.order) << c.expression << " " << c.bareIdsRead;
    }
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

TEST_F(FormViewPassesTest, TheDeleteTargetsAreThoseOfTheFormsOwnButtons)
{
    G().m_nDeleteButtonCount = 3;
    G().m_nDeleteButtonItemIds = {50, 51, 52};
    G().m_nDeleteButtonFormIds = {7, 8, 7};
    G().m_nDeleteButtonTargetIds = {12, 30, 40};
    EXPECT_EQ(Passes()->deleteTargets, ",12,40,");
    G().m_nDeleteButtonFormIds = {8, 8, 8};
    EXPECT_EQ(Passes()->deleteTargets, "");
}

// ---- Radio groups and button classes ----

TEST_F(FormViewPassesTest, RadioGroupsAndButtonClasses)
{
    Typed(101, "Red");
    Typed(102, "Green");
    Typed(104, "Save");
    FormItem(101, "Radio Button");
    GeneratorFixture::SetFormItemColumn(7, 101, "Form_Picture", GeneratorFixture::SqlText("word:3"));
    FormItem(102, "Radio Button");                      // an empty group picture
    FormItem(103, "Radio Button");                      // no object record
    CGenMatterRecord* save = FormItem(104, "Button Save");
    SetFormItemName(*save, "");                         // named after its object
    CGenMatterRecord* bare = Item(7, 105, "Button OK"); // neither name nor object
    SetFormItemTargetForm(*bare, -1);
    PatternRecording recording;
    auto body = Passes();
    EXPECT_EQ(FormItemNameOf(*save), "Save");
    EXPECT_EQ(body->radioGroups, "\r\nRadioButtonGroup(1, 2)\r\nword:3; Red_101;\r\n; Green_102;\r\n\r\n");
    EXPECT_EQ(body->buttonClassNames, "\r\nClassNames_Of_Button_On_FormDialog(1, 2, 3, 4, 5)\r\n"
                                      "Button Save; BOOL; Save; 104; 0; \r\n"
                                      "Button OK; BOOL; ; 105; 0; \r\n");
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

// ---- Reset values ----

TEST_F(FormViewPassesTest, TheResetRowsOfEachKindOfValue)
{
    struct Case
    {
        const char* title;
        const char* reset;
        const char* kind;
        const char* ownerType;
    };
    const Case cases[] = {
        {"a single number", "5", "EditBox", ""},
        {"a division", "A:101/2", "EditBox", ""},
        {"two statements", "A:101 = 1\\&B:102 = 2", "EditBox", ""},
        {"a condition", "if(A:101 > 1) 2", "EditBox", ""},
        {"a field of a table", "A:101 + 1", "EditBox", "Database Table"},
        {"a combo box filled from a table", "A:101 + 1", "ComboBox", "FillData_ComboBox Database Table"},
        {"a call of a user function", "g(A:101)", "EditBox", ""},
        {"a text the checker cannot translate", "*", "EditBox", ""},
    };
    ExecuteModelSql("DELETE FROM USER_FUNCTION_TYPE_DEFINITION");
    m_model.Model().AddRow<CUser_Function_Type_DefinitionSet>([](CUser_Function_Type_DefinitionSet& s) {
        s.m_Function_Name = "g";
        s.m_Return_Value_Class = "Double";
        s.m_String_To_Parameter_Classes = "Double";
        s.m_New_Function_Name = "g_New";
        s.m_Parameter_Number = 1;
    });
    CString golden;
    for (const Case& c : cases) {
        Clear();
        m_model.ClearBoxes();
        Typed(100, "Table", "CString", "Database Table");
        Typed(101, "A");
        Typed(102, "B");
        Member(100, 102);
        CGenMatterRecord* item = FormItem(102, c.kind, c.reset);
        SetFormItemOwnerType(*item, c.ownerType);
        SetFormItemFlags(*item, 0x2);
        FormItem(101, "EditBox");
        G().m_bDataError = 0;
        auto body = NewBody();
        body->runTargets = {102};
        Order(*body);
        Run(*body);
        golden += CString("==== ") + c.title + ": " + c.reset + " (" + c.kind + ")\r\nerror flag: " +
                  IntToText(G().m_bDataError) + "\r\n" + body->resetAssignments + body->takeValues + "\r\n" +
                  body->resetNoListVar + body->resetCalculations + body->resetItemNames + body->resetItems;
        for (const CString& box : m_model.BoxTexts())
            golden += "box: " + box + "\r\n";
    }
    EXPECT_GOLDEN(Bytes(golden), "MainItemPasses_reset_rows.txt");
}

TEST_F(FormViewPassesTest, AnItemWithoutObjectKeepsItsResetRowsAligned)
{
    FormItem(101, "EditBox", "5");
    auto body = Passes();
    EXPECT_EQ(body->resetAssignments, "\r\nResetValueAssignment(1, 2, 3, 4, 5, 6, 7, 8, 9, 10,11)\r\n"
                                      "IDC_ORDERS_7VIEW_FORM; ; ; ; 0; 101; EditBox; 1; 5; 0; 5;\r\n ");
    EXPECT_EQ(body->takeValues, "\r\nTakeAValueAssignment(1,2,3)\r\n; 101; 1; ");
    EXPECT_EQ(CountOf(body->resetNoListVar, "; "), 4);
    EXPECT_EQ(body->resetNoListVar.Find("\r\n; 101; 1;"), (int)CString("\r\nResetValueCalculation_NoListVar(1, 2, 3, 4, 5)").GetLength());
    EXPECT_GE(m_model.LogText().Find("(id = 101)"), 0);
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

// ---- Declarations of ordinary items ----

TEST_F(FormViewPassesTest, TheDeclarationsOfOrdinaryItems)
{
    Typed(100, "Customer", "CString", "Database Table");
    SetObjectFormShowName(*Object(12, "Age", "Integer", "int"), "Age in years");
    SetObjectFormShowName(*Object(13, "Name", "Double", "CString"), "Name");
    Member(100, 13);
    DataType("Integer", "int", "0");
    FormItem(12, "EditBox");
    SetFormItemOwnerType(*FormItem(13, "EditBox"), "Database Table");
    auto body = Passes();
    EXPECT_EQ(body->itemDeclarations, "\r\nFormItemDeclareListInFormViewHFile(1, 2)\r\nint;  Age_12;\r\n"
                                      "double;  Name_13;\r\n");
    EXPECT_EQ(body->matterShowNameId, "\r\nMatterShowNameID_InFormViewFile(1,2,3)\r\nAge;  12;  Age in years;\r\n"
                                      "Name;  13;  Name;\r\n");
    // The first four fields name the table's record set only for a member of a table; the last
    // is the name the object shows, as the shown-name list has it.
    EXPECT_EQ(body->itemValueDefinitions,
              "\r\nFormItemValueDefinitionListInFormViewFile(1,2,3,4,5,6,7,8,9,10,11,12,13,14)\r\n"
              " ;  Age;  12;  EditBox;  CObList; ;  int;  Integer;  0;;  ;  ;\r\n  ;  Age in years;\r\n"
              "CCustomerSet;  Name;  13;  EditBox;  CObList; Database Table;  double;  Double;  0;CString;  ;  ;\r\n"
              "  ;  Name;\r\n");
    EXPECT_EQ(body->declaredItemIds, (std::vector<long>{12, 13}));
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

TEST_F(FormViewPassesTest, AnItemWhoseDataTypeIsMissingIsNotDeclared)
{
    Typed(101, "A", "double", "double"); // differs from the type "Double" in case only
    FormItem(101, "EditBox");
    auto body = Passes();
    const CString message = "Error! The object (id = 101) its data type: 'double' did not existed in database table "
                            "'CUserDataTypeDefinitionSet'";
    ASSERT_EQ(m_model.BoxTexts().size(), 1u);
    EXPECT_EQ(m_model.BoxTexts()[0], message);
    EXPECT_GE(m_model.LogText().Find(message), 0);
    EXPECT_EQ(body->itemDeclarations, "\r\nFormItemDeclareListInFormViewHFile(1, 2)\r\n");
    EXPECT_TRUE(body->declaredItemIds.empty());

    // With no data type at all nothing is told and nothing written.
    Clear();
    m_model.ClearBoxes();
    DeleteObjects(G().m_pDataTypeList);
    G().m_pDataTypeList = new CObList(10);
    Typed(101, "A");
    FormItem(101, "EditBox");
    body = Passes();
    EXPECT_TRUE(m_model.BoxTexts().empty());
    EXPECT_EQ(body->itemDeclarations, "\r\nFormItemDeclareListInFormViewHFile(1, 2)\r\n");
}

// ---- Combo boxes filled from a table ----

TEST_F(FormViewPassesTest, CombosFilledFromATable)
{
    Typed(100, "Customer", "CString", "Database Table");
    Typed(157, "Name", "CString");
    Member(100, 157);
    Typed(120, "Order", "CString", "Database Table");
    for (long id : {101, 102, 103}) {
        Typed(id, ("Pick" + IntToText((int)id)).GetString(), "CString");
        Member(120, id);
        CGenMatterRecord* combo = FormItem(id, "ComboBox");
        SetFormItemOwnerType(*combo, "FillData_ComboBox Database Table");
        GeneratorFixture::SetFormItemColumn(7, id, "Button_Attribute1", GeneratorFixture::SqlText("Customer: 157 "));
    }
    SetObjectClassName(*G().FindObjectRecord(101), "CCustomerSet"); // a class outside the twelve
    // 102 equals 157, 103 equals an id that names no object.
    for (CGenMatterRecord* item : GeneratorFixture::Records(G().m_pFormItemList)) {
        if (FormItemIdOf(*item) == 102)
            SetFormItemEqualTo(*item, 157);
        if (FormItemIdOf(*item) == 103) {
            SetFormItemEqualTo(*item, 999);
            SetFormItemFlags(*item, 0x2 | 0x100);
        }
    }
    auto body = Passes();
    CString text = body->itemDeclarations + body->matterShowNameId + body->itemValueDefinitions + body->databaseData +
                   body->dataMapControls + body->nonEditBoxFunctions + body->editBoxFunctions + body->includeLines;
    for (const CString& box : m_model.BoxTexts())
        text += "box: " + box + "\r\n";
    EXPECT_GOLDEN(Bytes(text), "MainItemPasses_database_combos.txt");
    EXPECT_EQ(CountOf(body->includeLines, "#include \"CustomerSet.h\";\r\n"), 1);
    EXPECT_EQ(m_model.BoxTexts().size(), 1u);
    EXPECT_TRUE(m_model.LogText().IsEmpty());
}

TEST_F(FormViewPassesTest, AComboWithAButtonAttributeListsItsConstants)
{
    Typed(100, "Customer", "CString", "Database Table");
    Typed(101, "Pick", "CString");
    Member(100, 101);
    CGenMatterRecord* combo = FormItem(101, "ComboBox");
    SetFormItemOwnerType(*combo, "FillData_ComboBox Database Table");
    GeneratorFixture::SetFormItemColumn(7, 101, "Button_Attribute", GeneratorFixture::SqlText("Red;Blue  "));
    GeneratorFixture::SetFormItemColumn(7, 101, "Button_Attribute1", GeneratorFixture::SqlText("Customer:101"));
    auto body = Passes();
    EXPECT_EQ(body->databaseData, "\r\nSet_DatabaseData_In_List_ComboBox(1,2,3,4,5,6,7)\r\n");
    EXPECT_EQ(body->constants, "\r\nSet_Constants_In_List_ComboBox(1,2,3,4)\r\n0; Pick; 101; ComboBox;\r\n");
    EXPECT_EQ(body->constantNames, "\r\nSet_Constants_In_List_ComboBox_ItsNames(1, 2, 3, 4, 5)\r\n"
                                   "101;  Red;  ;  ;0;\r\n101;  Blue;  ;  ;0;\r\n");
}

// ---- Constant rows ----

TEST_F(FormViewPassesTest, TheConstantRowsOfAList)
{
    struct Case
    {
        const char* attribute;
        const char* rows; // the ItsNames rows
    };
    const Case cases[] = {
        {"Red;Green*;Blue", "101;  Red;  ;  ;0;\r\n101;  Green;  ;  ;1;\r\n101;  Blue;  ;  ;0;\r\n"},
        {"Star\\*;*", "101;  Star*;  ;  ;0;\r\n101;  ;  ;  ;1;\r\n"},
        {"1..10;1..x;5", "101;  1..10;  1;  10;0;\r\n101;  1..x;  ;  ;0;\r\n101;  5;  ;  ;0;\r\n"},
        {"\"Big one\";;x;", "101;  Big one;  ;  ;0;\r\n101;  ;  ;  ;0;\r\n101;  x;  ;  ;0;\r\n"},
        {"a;b\r\nc;d", "101;  a\\;b;  ;  ;0;\r\n101;  c;  ;  ;0;\r\n101;  d;  ;  ;0;\r\n"},
        {"", ""},
    };
    for (const Case& c : cases) {
        Clear();
        Typed(101, "Colour", "CString");
        FormItem(101, "ComboBox_Other");
        // The list item reaches the constant rows the way the database combo and list sources do.
        auto body = NewBody();
        const CGenMatterRecord* item = (CGenMatterRecord*)G().m_pFormItemList->GetHead();
        ConstantRows(*body, *item, 101, c.attribute);
        EXPECT_EQ(body->constantNames, "\r\nSet_Constants_In_List_ComboBox_ItsNames(1, 2, 3, 4, 5)\r\n" +
                                           CString(c.rows))
            << c.attribute;
        EXPECT_EQ(body->constants.Find("0; Colour; 101; ComboBox_Other;\r\n") >= 0, *c.attribute != 0) << c.attribute;
    }
}

TEST_F(FormViewPassesTest, TheFormsListOfAModelWithThreeForms)
{
    for (long form : {7, 8, 9}) {
        Typed(100 + form, ("Form" + IntToText((int)form)).GetString(), "CString", "Form");
        SetObjectShowName(*G().FindObjectRecord(100 + form), "Form " + IntToText((int)form));
    }
    Typed(101, "Pick", "CString");
    // Items of forms 107, 108 and 109, several of each, and of a form without object.
    for (long form : {107, 108, 107, 109, 108, 555})
        Item(form, 1, "EditBox");
    CGenMatterRecord* list = FormItem(101, "ListBox_Filled_Form");
    SetFormItemFlags(*list, 0x200);
    auto body = NewBody();
    ConstantRows(*body, *list, 101, "ignored;values");
    EXPECT_EQ(body->constants, "\r\nSet_Constants_In_List_ComboBox(1,2,3,4)\r\n0; Pick;  101; ListBox_Filled_Form;\r\n");
    EXPECT_EQ(body->constantNames, "\r\nSet_Constants_In_List_ComboBox_ItsNames(1, 2, 3, 4, 5)\r\n"
                                   "101;  Form 7:107;  ;  ;  0;\r\n101;  Form 8:108;  ;  ;  0;\r\n"
                                   "101;  Form 9:109;  ;  ;  0;\r\n");
}

// ---- List sources ----

TEST_F(FormViewPassesTest, WhereAListGetsItsRows)
{
    struct Case
    {
        const char* title;
        const char* kind;      // of the item and of its FORM_SUBMATTER row
        const char* rowKind;
        const char* attribute; // Button_Attribute and Button_Attribute1
        const char* source;
        long equalTo;          // -1, or the item itself (0)
        const char* rows;      // Set_DatabaseData_In_List_ComboBox
        BOOL constants;        // Set_Constants_In_List_ComboBox has a row
        BOOL processRow;       // the application's process block got a row
    };
    const Case cases[] = {
        {"a combo on City:57", "ComboBox", "ComboBox", "", "City:57 ", -1,
         "CCustomerSet; 12; City; 57; Pick; 101; ComboBox;\r\n", FALSE, FALSE},
        {"a list on City: 57", "ListBox", "ListBox", "", "Town: 57", -1,
         "CCustomerSet; 12; City; 57; Pick; 101; ListBox;\r\n", FALSE, FALSE},
        {"a list filled by a process", "ListBox_Filled_Process", "ListBox_Filled_Process", "1::Sell", "", -1, "",
         FALSE, TRUE},
        {"constants win over the column", "ComboBox", "ComboBox", "Red;Blue", "City:57", -1, "", TRUE, FALSE},
        {"an edit box equal to itself", "EditBox", "EditBox", "", "City:57", 0, "", FALSE, FALSE},
        {"a source without ':'", "ComboBox", "ComboBox", "", "City57", -1, "", FALSE, FALSE},
        {"a source with 12a", "ComboBox", "ComboBox", "", "City:12a", -1, "", FALSE, FALSE},
        {"a column of no table", "ComboBox", "ComboBox", "", "Note:58", -1, "", FALSE, FALSE},
    };
    for (const Case& c : cases) {
        Clear();
        Object(12, "Customer", "Database Table", "CString");
        Object(13, "Memo", "Object", "CString");
        Object(57, "City", "Double", "CString");
        Object(58, "Note", "Double", "CString");
        Member(12, 57);
        Member(13, 58);
        Process(1, "Sell", "COrder", "Sell");
        Typed(101, "Pick", "CString");
        CGenMatterRecord* item = FormItem(101, c.kind);
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Item_Type = '" + CString(c.rowKind) + "' WHERE SubMatter_ID = 101");
        GeneratorFixture::SetFormItemColumn(7, 101, "Button_Attribute", GeneratorFixture::SqlText(c.attribute));
        GeneratorFixture::SetFormItemColumn(7, 101, "Button_Attribute1", GeneratorFixture::SqlText(c.source));
        if (c.equalTo == 0)
            SetFormItemEqualTo(*item, 101);
        const CString processBlock = G().m_strAppFileFunctionDefinition_Process;
        auto body = Passes();
        EXPECT_EQ(body->databaseData, "\r\nSet_DatabaseData_In_List_ComboBox(1,2,3,4,5,6,7)\r\n" + CString(c.rows))
            << c.title;
        EXPECT_EQ(CountOf(body->includeLines, "#include \"CustomerSet.h\";\r\n"), *c.rows ? 1 : 0) << c.title;
        EXPECT_EQ(body->constants != "\r\nSet_Constants_In_List_ComboBox(1,2,3,4)\r\n", c.constants) << c.title;
        EXPECT_EQ(G().m_strAppFileFunctionDefinition_Process != processBlock, c.processRow) << c.title;
        EXPECT_TRUE(m_model.BoxTexts().empty()) << c.title;
    }
}

TEST_F(FormViewPassesTest, ThreeListsOnOneTableIncludeItsRecordSetOnce)
{
    Object(12, "Customer", "Database Table", "CString");
    Object(57, "City", "Double", "CString");
    Member(12, 57);
    for (long id : {101, 102, 103}) {
        Typed(id, ("Pick" + IntToText((int)id)).GetString(), "CString");
        FormItem(id, id == 102 ? "ListBox" : id == 103 ? "Grid Table" : "ComboBox");
        GeneratorFixture::SetFormItemColumn(7, id, "Button_Attribute1", GeneratorFixture::SqlText("City:57"));
    }
    auto body = Passes();
    EXPECT_EQ(body->databaseData, "\r\nSet_DatabaseData_In_List_ComboBox(1,2,3,4,5,6,7)\r\n"
                                  "CCustomerSet; 12; City; 57; Pick101; 101; ComboBox;\r\n"
                                  "CCustomerSet; 12; City; 57; Pick102; 102; ListBox;\r\n"
                                  "CCustomerSet; 12; City; 57; Pick103; 103; Grid Table;\r\n");
    EXPECT_EQ(CountOf(body->includeLines, "CustomerSet.h"), 1);
}

// ---- Value, data map and control rows ----

TEST_F(FormViewPassesTest, TheValueAndControlRowsOfEachKindOfItem)
{
    struct Case
    {
        const char* title;
        std::function<void(FormViewPassesTest&)> make;
    };
    const Case cases[] = {
        {"a plain int edit box of the form",
         [](FormViewPassesTest& t) {
             t.Member(7, 101);
             t.FormItem(101, "EditBox");
         }},
        {"a combo box of list mode _Execution",
         [](FormViewPassesTest& t) {
             t.Member(7, 101);
             SetFormItemFlags(*t.FormItem(101, "ComboBox"), 0x2 | 0x100);
         }},
        {"a grid after an execution list of its container, and one in another",
         [](FormViewPassesTest& t) {
             t.Member(7, 101);
             t.Member(7, 102);
             t.Member(8, 103);
             CGenMatterRecord* other = t.FormItem(103, "ListBox");
             SetFormItemContainer(*other, 8);
             CGenMatterRecord* list = t.FormItem(102, "ListBox");
             SetFormItemContainer(*list, 7);
             SetFormItemFlags(*list, 0x100);
             SetFormItemName(*list, "Choice");
             t.FormItem(101, "Grid Table");
             t.Typed(104, "Lone");
             t.Member(9, 104);
             t.FormItem(104, "Grid Table"); // no execution list in its container
         }},
        {"a hiding condition TRUE gives 0 without reset value",
         [](FormViewPassesTest& t) {
             t.Member(7, 101);
             CGenMatterRecord* item = t.FormItem(101, "EditBox");
             SetFormItemFlags(*item, 0x2);
             SetFormItemHidingCondition(*item, "TRUE");
             t.Member(7, 102);
             SetFormItemFlags(*t.FormItem(102, "EditBox"), 0x2); // shown and enabled: 1
         }},
        {"a class outside the accepted list",
         [](FormViewPassesTest& t) {
             t.Member(7, 101);
             SetObjectClassName(*t.G().FindObjectRecord(101), "CMoney");
             t.FormItem(101, "EditBox");
         }},
        {"an object of no container, and an Equal-To naming no object",
         [](FormViewPassesTest& t) {
             SetFormItemEqualTo(*t.FormItem(101, "EditBox"), 999);
             t.Member(7, 102);
             SetFormItemEqualTo(*t.FormItem(102, "EditBox"), 101);
         }},
    };
    CString golden;
    for (const Case& c : cases) {
        Clear();
        m_model.ClearBoxes();
        DataType("Integer", "int", "0");
        for (long form : {7, 8, 9}) {
            CGenMatterRecord* container = Object(form, ("Form" + IntToText((int)form)).GetString(), "Form", "CForm");
            SetObjectInstanceName(*container, "theForm" + IntToText((int)form));
        }
        Typed(101, "Age", "int", "Integer");
        Typed(102, "Size", "int", "Integer");
        Typed(103, "Far", "int", "Integer");
        c.make(*this);
        auto body = Passes();
        golden += CString("==== ") + c.title + "\r\n" + body->itemValueDefinitions + body->dataMapControls +
                  body->editBoxFunctions + body->nonEditBoxFunctions;
        for (const CString& box : m_model.BoxTexts())
            golden += "box: " + box + "\r\n";
    }
    EXPECT_GOLDEN(Bytes(golden), "MainItemPasses_value_rows.txt");
}

// ---- Targets of buttons and select rules ----

TEST_F(FormViewPassesTest, WhatAButtonFindsOutAboutItsTarget)
{
    struct Case
    {
        const char* title;
        std::function<void(FormViewPassesTest&)> make;
        const char* lines;    // lines of the first item's class parameters
        const char* includes; // the include lines added
    };
    const Case cases[] = {
        {"the form view Orders_31",
         [](FormViewPassesTest& t) {
             t.Object(31, "Orders", "Form");
             t.Opener(101, "Button Open", 31, 0x1000);
         },
         "Dialog_Or_FormView_Type = Form;\r\nItemType = Button Open;\r\n"
         "DialogFormView_Process = theApp.OnOrders_31ViewForm();\r\n",
         ""},
        {"the dialog Pick_40, twice",
         [](FormViewPassesTest& t) {
             t.Object(40, "Pick", "Dialog");
             t.Opener(101, "Button Open", 40, 0x2000);
             t.Opener(102, "Button Run", 40, 0x2000);
         },
         "Dialog_Or_FormView_Type = Dialog;\r\nItemType = Button Open;\r\nDialogFormView_Process = CPick_40Dlg;\r\n",
         "#include \"Pick_40Dlg.h\";\r\n"},
        {"the form itself",
         [](FormViewPassesTest& t) {
             t.Object(7, "Orders", "Form");
             t.Opener(101, "Button Open", 7, 0x1000);
         },
         "DialogFormView_Process = COrders_7View;\r\n",
         "#include \"Orders_7View.h\";\r\n#include \"Orders_7Doc.h\";\r\n"},
        {"a web form that the run writes",
         [](FormViewPassesTest& t) {
             t.Object(50, "Shop", "Web Form");
             t.Opener(101, "Button Web", 50, 0x8000);
             t.G().m_nSubmitItemId = 50;
         },
         "DialogFormView_Process = CShop_50WebForm;\r\n", "#include \"Shop_50WebForm.h\";\r\n"},
        // A desktop program's browser button opens the form's page; the form has no class there.
        {"a web form that the run does not write",
         [](FormViewPassesTest& t) {
             t.Object(50, "Shop", "Web Form");
             t.Opener(101, "Button Web", 50, 0x8000);
             t.G().m_nSubmitItemId = -1;
         },
         "DialogFormView_Process = CShop_50WebForm;\r\nRun_A_Dialog_Form_SHowName", ""},
        // Its function gets the page of the form's submit row, the file name alone.
        {"a web form with its page",
         [](FormViewPassesTest& t) {
             t.Object(50, "Shop", "Web Form");
             t.Opener(101, "Button Web", 50, 0x8000);
             ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, FormShow_Name) VALUES (150, 'Shop Page', "
                             "'C:\\site\\WWW\\shop.htm')");
             ExecuteModelSql("DELETE FROM WEB_SUBMIT WHERE Submit_Form_Matter_ID = 50");
             ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) "
                             "VALUES (150, 50, '')");
         },
         "\r\nWeb_Page_File = shop.htm;\r\n", ""},
        {"a Button Delete on the table Stock, with a run text",
         [](FormViewPassesTest& t) {
             SetObjectFormShowName(*t.Object(60, "Stock", "Database Table"), "Stock in hand");
             t.Opener(101, "Button Delete", 60, 0, "Refresh");
         },
         "DialogFormView_Process = ;\r\nRun_A_Dialog_Form_SHowName = Stock in hand;\r\nProcess = CStockSet;\r\n"
         "Process_Class = ;\r\nProcess_Set_PriorityMatters_UserNos = Stock ref;\r\n",
         ""},
        {"a Button Store on a table with a run text",
         [](FormViewPassesTest& t) {
             t.Object(60, "Stock", "Database Table");
             t.Opener(101, "Button Store", 60, 0, "Refresh");
         },
         "Run_A_Dialog_Form_SHowName = ;\r\nProcess = ;\r\n", ""},
        {"a target that names no object",
         [](FormViewPassesTest& t) { t.Opener(101, "Button Open", 999, 0); },
         "Dialog_Or_FormView_Type = ;\r\nItemType = Button Open;\r\nDialogFormView_Process = ;\r\n"
         "Run_A_Dialog_Form_SHowName = ;\r\nProcess = ;\r\n",
         ""},
    };
    for (const Case& c : cases) {
        Clear();
        c.make(*this);
        auto body = NewBody();
        body->tableIds = {60};
        body->tableNames = {"Stock ref"};
        const CString includes = body->includeLines;
        PatternRecording recording;
        Order(*body);
        Run(*body);
        ASSERT_FALSE(recording.calls.empty()) << c.title;
        EXPECT_GE(recording.calls[0].parameterText.Find(c.lines), 0) << c.title << "\n" << recording.calls[0].parameterText;
        EXPECT_EQ(body->includeLines, includes + c.includes) << c.title;
    }
}

TEST_F(FormViewPassesTest, SelectRulesAndReturnListsKeepTheLastOnes)
{
    Object(60, "Stock", "Database Table");
    Object(61, "Parts", "Database Table");
    Object(40, "Pick", "Dialog");
    Transfer(40, "");
    Transfer(40, "Code:107;Qty:108");
    Transfer(40, "Never:109");
    Typed(107, "Code");
    Typed(108, "Qty");
    SetFormItemRule(*Opener(101, "Button Select", 60, 0), "Price > 3");
    SetFormItemRule(*Opener(102, "Button Select Deleting", 61, 0), "Qty < 1");
    Opener(103, "Button Delete Record", 999, 0); // a target that is gone: the last class stays
    Opener(104, "Button Open", 40, 0x2000);
    Opener(105, "Button OK", -1, 0);              // no target: no rule, the list stays
    PatternRecording recording;
    auto body = Passes();
    EXPECT_EQ(body->selectRules, "\r\nFormButtonSelectRule(1,2,3,4,5)\r\n"
                                 "CStockSet;101;Item101_101;Price > 3;Button Select; \r\n"
                                 "CPartsSet;102;Item102_102;Qty < 1;Button Select Deleting; \r\n"
                                 "CPartsSet;103;Item103_103;;Button Delete Record; \r\n");
    EXPECT_EQ(body->selectSetName, "CPartsSet");
    EXPECT_EQ(body->selectNameId, "Item103_103");
    EXPECT_EQ(body->selectRule, "");
    EXPECT_EQ(body->targetReturnList, "Code:107;Qty:108");
    // Every button got one function, in pass order, with the select texts as they stood.
    const std::vector<CString> texts = ClassParameters(recording);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_GE(texts[0].Find("ButtonSelectSetName = CStockSet;\r\nButtonSelectNameID = Item101_101;\r\n"
                            "ButtonSelectRule = Price > 3;\r\n"),
              0);
    EXPECT_GE(texts[4].Find("ButtonSelectSetName = CPartsSet;\r\n"), 0);
    EXPECT_EQ(CountOf(body->buttonFunctions, "expanded "), 5);
}

// ---- Run statements ----

TEST_F(FormViewPassesTest, TheRowsOfRunStatements)
{
    struct Case
    {
        const char* runText;
        const char* rows; // the rows, then the include lines
    };
    const Case cases[] = {
        {"if(Amount:12 > 100) 7::Approve(); ..Pick:40(Customer:5)",
         "100; Process; Amount_12 > 100; COrder; Approve; Approve it; 7; Clerk:3\\;Boss:4; ; \r\n"
         "100; Dialog_As_Waiting; ; CPick; Pick; Pick one; 40; Sales\\;Desk; ; \r\n"
         "includes: #include \"Order.h\";\r\n#include \"Pick_40Dlg.h\";\r\n"},
        {"Refresh", "100; Command; ; ; Refresh; Refresh; -1; ; ; \r\nincludes: "},
        {"x::Run; -::Run;Pick:4x", "includes: "},
        {".Orders:31", "100; Form_As_Process; ; COrders; Orders; Orders list; 31; ; ; \r\nincludes: "},
        {"..Orders:31", "100; Form_As_Waiting; ; COrders; Orders; Orders list; 31; ; ; \r\n"
                        "includes: #include \"Orders_31View.h\";\r\n"},
        {"^Pick:40;Ghost:77;Item:55", "100; Dialog_As_Process; ; CPick; Pick; Pick one; 40; Sales\\;Desk; ; \r\n"
                                      "100; ; ; ; ; ; 77; ; ; \r\n100; Button; ; CItem; Item; Item shown; 55; ; ; \r\n"
                                      "includes: #include \"Pick_40Dlg.h\";\r\n"},
        {"Refresh;", "100; Command; ; ; Refresh; Refresh; -1; ; ; \r\nincludes: "},
        {"if (A:1 > (2)) Go ; ;", "100; Command; A_1 > (2); ; Go; Go; -1; ; ; \r\nincludes: "},
        // A web form has no view in the program: waiting for one includes nothing.
        {"..Shop:33", "100; Web_Form_As_Waiting; ; CShop; Shop; Shop page; 33; ; ; \r\nincludes: "},
        // A program command is its own code: trimmed, its ";" written "\;" so the row stays whole.
        {"8::Beep; 9::Press",
         "100; Process; ; ; MessageBeep(0)\\;; MessageBeep(0)\\;; 8; ; ; \r\n"
         "100; Process; ; ; On_Item_55()\\;; 55::Item; 9; ; ; \r\nincludes: "},
    };
    Object(12, "Order", "Object");
    SetObjectShowName(*Object(40, "Pick", "Dialog", "CPick"), "Pick one");
    SetObjectShowName(*Object(31, "Orders", "Form", "COrders"), "Orders list");
    SetObjectShowName(*Object(55, "Item", "Button Save", "CItem"), "Item shown");
    SetObjectShowName(*Object(33, "Shop", "Web Form", "CShop"), "Shop page");
    Process(7, "Approve", "COrder", "Approve it", 12);
    Process(8, "MessageBeep(0);", "", "MessageBeep(0);");
    Process(9, "On_Item_55();\r\n", "", "55::Item");
    for (POSITION pos = G().m_pProcessPlacementList->GetHeadPosition(); pos;) {
        auto* process = static_cast<CGenMatterRecord*>(G().m_pProcessPlacementList->GetNext(pos));
        if (ProcessClassIdOf(*process) == 8 || ProcessClassIdOf(*process) == 9)
            SetProcessClassCategory(*process, "Program Command");
    }
    Transfer(40, "", "Sales;Desk");
    auto* actors = new CGenMatterRecord;
    SetProcessActorProcess(*actors, 7);
    SetProcessActorList(*actors, "Clerk:3;Boss:4");
    G().m_pProcessActorList->AddTail(actors);
    for (const Case& c : cases)
        EXPECT_EQ(RunRows(c.runText), c.rows) << c.runText;
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

TEST_F(FormViewPassesTest, TheTransferCodeOfCalls)
{
    ExecuteModelSql("DELETE FROM User_Data_Type_Definition WHERE Data_Type IN ('TText', 'TInt', 'TLong', 'TTime')");
    AddDataTypeRow("TText", "CString");
    AddDataTypeRow("TInt", "int");
    AddDataTypeRow("TLong", "long");
    AddDataTypeRow("TTime", "CTime");
    m_model.AddObject(105, "Cust Code", "TText", "CustCode");
    m_model.AddObject(106, "Count", "TLong", "Count");
    m_model.AddObject(107, "Code", "TText", "Code");
    m_model.AddObject(108, "Qty", "TInt", "Qty");
    m_model.AddObject(109, "When", "TTime", "When");
    AddReturnVariablesRow(140, "Code:107;Qty:108");
    AddReturnVariablesRow(141, "When:109");
    AddReturnVariablesRow(142, "Code:107;Qty");
    AddFormItemRow(140, 108, "ComboBox_Execution");
    struct Case
    {
        const char* title;
        const char* id;
        const char* arguments;
    };
    const Case cases[] = {
        {"two arguments", "140", "CustCode:105, Count:106"},
        {"one argument", "140", "CustCode:105"},
        {"an empty first argument", "140", " , Count:106"},
        {"three arguments", "140", "CustCode:105, Count:106, Count:106"},
        {"a return variable without id", "142", "CustCode:105, Count:106"},
        {"an argument without id", "140", "CustCode"},
        {"CTime from CString", "141", "CustCode:105"},
        {"CTime from long", "141", "Count:106"},
        {"no return variables", "143", "CustCode:105"},
    };
    CString golden;
    for (const Case& c : cases)
        golden += CString("==== ") + c.title + "\r\n" + TransferCode("Pick", c.id, c.arguments) + "\r\n";
    EXPECT_GOLDEN(Bytes(golden), "MainItemPasses_transfer_code.txt");
    EXPECT_TRUE(m_model.BoxTexts().empty());

    // A form view that is handed values needs its view's class where the code fills it; one opened
    // without values, or whose values cannot be handed, needs nothing.
    Object(140, "Pick", "Form", "CPick");
    const CString viewInclude = "includes: #include \"Pick_140View.h\";\r\n";
    EXPECT_EQ(RunRows("Pick:140(CustCode:105)").Right(viewInclude.GetLength()), viewInclude);
    EXPECT_EQ(RunRows("Pick:140").Right(12), CString("\r\nincludes: "));
    EXPECT_EQ(RunRows("Pick:140(CustCode:105, Count:106, Count:106)").Right(12), CString("\r\nincludes: "));
}

TEST_F(FormViewPassesTest, TheArgumentsOfAProcessCall)
{
    Process(7, "Approve", "COrder", "Approve it");
    EXPECT_EQ(ArgumentText("7", "x"), "");
    auto* box = new CGenMatterRecord;
    SetWorkflowBoxCalled(*box, 7);
    SetWorkflowBoxParameterValues(*box, "a, b");
    G().m_pProcessCallList->AddTail(box);
    EXPECT_EQ(ArgumentText("7", ""), "a, b,");
    EXPECT_EQ(ArgumentText("7", "c"), "c,");
    EXPECT_EQ(ArgumentText("-1", ""), "");
    EXPECT_EQ(G().m_bRunStopped, 0);
}

TEST_F(FormViewPassesTest, ARunThatStopsOnATypeListWritesNoFiles)
{
    // The typed-variable check has ended the run: the form stops after its item, and the tool
    // stays up.
    Typed(101, "A");
    Typed(102, "B");
    Opener(101, "Button Run", -1, 0, "7::Approve");
    FormItem(102, "EditBox");
    G().StopOnUnreducedList("a; b");
    G().m_strOutputFolder = "out";
    PatternRecording recording;
    EXPECT_EQ(Generate(), 0);
    EXPECT_TRUE(recording.calls.empty());
    EXPECT_EQ(m_model.BoxTexts().size(), 1u);
}

// ---- Returned values ----

TEST_F(FormViewPassesTest, TheReturnedValueRowsOfAnItem)
{
    struct Case
    {
        const char* title;
        const char* kind;
        long flags;
        long target;
        const char* own;     // the form's return list
        const char* special; // the item's own entries
        const char* targetList;
        const char* same;    // the item's same-data entries
    };
    const Case cases[] = {
        {"a process target", "Button Run", 0x4000, 40, "A:121", "X:131", "A:121", "X:131"},
        {"a form view of another form", "Button Open", 0x1000, 31, "A:121", "X:131", "A:121", "X:131"},
        {"two objects of one table, to a dialog", "Button Open", 0x2000, 40, "A:121;B:122", "X:131;Y:132",
         "A:121;B:122", "X:131;Y:132"},
        {"an edit box is plain", "EditBox", 0x2000, 40, "A:121", "X:131", "A:121", "X:131"},
        {"entries without ':' or id keep the previous one", "Button Open", 0x8000, 50, "A:121;Bad;C:x",
         "X:131;Y;Z:132", "A:121;Bad", "X:131;Y"},
        {"the form itself, lists of unequal length", "Button Open", 0x1000, 7, "A:121;B:122;C:123", "X:131",
         "A:121", "X:131;Y:132"},
    };
    CString golden;
    for (const Case& c : cases) {
        Clear();
        Object(60, "Stock", "Database Table");
        Object(61, "Memo", "Object");
        for (long id : {121, 122, 123})
            Object(id, ("R" + IntToText((int)id)).GetString(), "Double", "long");
        Object(131, "X", "Double", "long");
        Object(132, "Y", "Double", "CString");
        Member(60, 121);
        Member(60, 122);
        Member(61, 123);
        SetFormItemFlags(*Item(7, 121, "EditBox"), 0x4);
        Item(8, 131, "EditBox");
        Row(7, 121, "EditBox", 121); // points to itself: a pass to the form itself marks it
        CGenMatterRecord* item = Item(7, 101, c.kind);
        SetFormItemTargetForm(*item, c.target);
        SetFormItemFlags(*item, c.flags);
        SetFormItemSpecial(*item, c.special);
        SetFormItemSameData(*item, c.same);
        CCodeGenerator::FormReturnedValueInputs in;
        in.formId = 7;
        in.classBase = "Orders_7View";
        in.ownReturnList = c.own;
        in.targetReturnList = c.targetList;
        in.targetClass = "CPick_40Dlg";
        in.tableIds = {60};
        in.tableNames = {"Stock ref"};
        CCodeGenerator::FormReturnedValueRows rows;
        G().m_strDbItemPointsToSelf = G().m_strDbItemNotPointsToSelf = "x";
        ReturnedRows(*item, in, rows);
        golden += CString("==== ") + c.title + "\r\n" + rows.acceptClassRows + "--\r\n" + rows.acceptRows + "--\r\n" +
                  rows.passClassRows + "--\r\n" + rows.passRows + "marks: " + G().m_strDbItemPointsToSelf + " " +
                  G().m_strDbItemNotPointsToSelf + "\r\n";
    }
    EXPECT_GOLDEN(Bytes(golden), "MainItemPasses_returned_values.txt");
}

TEST_F(FormViewPassesTest, LongReturnListsAreReadToTheirEnd)
{
    Object(60, "Stock", "Database Table");
    CString own, special;
    for (long id = 1000; id < 1150; ++id) {
        Object(id, ("R" + IntToText((int)id)).GetString(), "Double", "long");
        Member(60, id);
        own += (own.IsEmpty() ? "" : ";") + ("R:" + IntToText((int)id));
        special += (special.IsEmpty() ? "" : ";") + ("S:" + IntToText((int)id));
    }
    CGenMatterRecord* item = Item(7, 101, "Button Open");
    SetFormItemTargetForm(*item, 40);
    SetFormItemFlags(*item, 0x2000);
    SetFormItemSpecial(*item, special);
    SetFormItemSameData(*item, special);
    CCodeGenerator::FormReturnedValueInputs in;
    in.formId = 7;
    in.ownReturnList = own;
    in.targetReturnList = own;
    in.tableIds = {60};
    in.tableNames = {"Stock ref"};
    CCodeGenerator::FormReturnedValueRows rows;
    ReturnedRows(*item, in, rows);
    EXPECT_EQ(CountOf(rows.acceptRows, "\r\n"), 150);
    EXPECT_EQ(CountOf(rows.passRows, "\r\n"), 150);
    EXPECT_GE(rows.acceptRows.Find("R1149  ;1149  ;"), 0);
    EXPECT_EQ(rows.acceptClassRows, "CStockSet;Stock ref;\r\n");
}

// ---- Function texts ----

TEST_F(FormViewPassesTest, EveryOpenerAddsOneFunctionInPassOrder)
{
    Object(40, "Pick", "Dialog");
    Typed(101, "Save");
    Typed(102, "Code", "CString");
    Typed(103, "Kind", "CString");
    Typed(104, "Go");
    Opener(101, "Button Select", -1, 0);
    Opener(102, "EditBox", 40, 0x2000);
    Opener(103, "ComboBox", -1, 0); // opens nothing: no function
    Opener(104, "Button Run", -1, 0);
    PatternRecording recording;
    recording.result = [](const CString& name) {
        return name.Find("ButtonFunctionRun") >= 0 ? CString() : CString("void f() { g(); h(); }");
    };
    auto body = Passes();
    ASSERT_EQ(recording.calls.size(), 3u);
    EXPECT_GE(recording.calls[1].patternName.Find("TextboxChangeFunctionInFormViewFile"), 0);
    EXPECT_EQ(body->buttonFunctions, "\r\nButtonFunctionDefinitionInFormViewFile = \r\n"
                                     "void f() { g(); h(); }\r\n\r\n");
    EXPECT_EQ(body->textBoxChangeFunctions, "\r\nTextboxChangeFunctionInFormViewFile(1, 2, 3, 4)\r\n"
                                            "Code; 102; CString; void f() { g()\\; h()\\; };\r\n");
    // The base name loses only the last "V" of its class base.
    EXPECT_GE(recording.calls[0].parameterText.Find("FormMatterView = Orders_7View;\r\nFormView_NameID = Orders_7;"),
              0);
    Clear();
    Typed(101, "Save");
    Opener(101, "Button Save", -1, 0);
    auto vbody = NewBody();
    vbody->classBase = "VAT_7View";
    recording.calls.clear();
    Order(*vbody);
    Run(*vbody);
    ASSERT_EQ(recording.calls.size(), 1u);
    EXPECT_GE(recording.calls[0].parameterText.Find("FormView_NameID = VAT_7;"), 0);
}

// ---- Table members without items ----

TEST_F(FormViewPassesTest, TheMembersOfTheFormsTablesWithoutItems)
{
    SetObjectInstanceName(*Object(60, "Stock", "Database Table", "CStock"), "theStock");
    SetObjectInstanceName(*Object(61, "Parts", "Database Table", "CParts"), "theParts");
    Typed(121, "Shown");
    Typed(122, "Listed", "CString");
    Typed(123, "Plain");
    SetObjectDataType(*Typed(124, "Untyped"), "Nothing");
    Member(60, 121);
    Member(60, 122);
    Member(60, 123);
    Member(60, 124);
    Member(61, 123);
    Member(61, 123); // a link that stands twice
    SetFormItemOwnerType(*FormItem(121, "EditBox"), "Database Table");
    CGenMatterRecord* combo = FormItem(122, "ComboBox");
    SetFormItemOwnerType(*combo, "FillData_ComboBox Database Table");
    auto body = NewBody();
    body->tableIds = {60, 61};
    body->tableNames = {"", ""};
    Order(*body);
    Run(*body);
    TableMembers(*body);
    EXPECT_GOLDEN(Bytes(body->matterShowNameId + body->nonItemDeclarations + body->nonItemValueDefinitions),
                  "MainItemPasses_table_members.txt");

    // Without tables the two blocks keep their bare headings.
    auto bare = NewBody();
    const CString shown = bare->matterShowNameId;
    TableMembers(*bare);
    EXPECT_EQ(bare->matterShowNameId, shown);
    EXPECT_EQ(bare->nonItemDeclarations, "\r\nNonFormItemDeclareListInFormViewHFile(1, 2, 3)\r\n");
    EXPECT_EQ(bare->nonItemValueDefinitions, "\r\nNonFormItemValueDefinitionListInFormViewFile(1,2,3,4,5,6,7,8,9,10)\r\n");
}

} // namespace
