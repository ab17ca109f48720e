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
        type->m_strText1 = name;
        type->m_strText2 = className;
        type->m_strText3 = initial;
        G().m_pDataTypeList->AddTail(type);
    }

public:
    // An object of the model (its Matter row too) and its record, of data type Double.
    CGenMatterRecord* Typed(long id, LPCTSTR name, LPCTSTR className = "double", LPCTSTR dataType = "Double")
    {
        m_model.AddObject(id, name, dataType, name);
        CGenMatterRecord* object = Object(id, name, dataType, className);
        object->m_strText11 = CString(name) + " Shown";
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
        item->m_nNumber7 = -1;
        item->m_strText6 = reset.IsEmpty() || function.IsEmpty() ? reset : function + "(" + reset + ")";
        if (const CGenMatterRecord* object = G().FindObjectRecord(id))
            item->m_strText10 = object->m_strText1;
        return item;
    }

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
        ASSERT_EQ(recording.calls.size(), 5u) << c.title;
        EXPECT_EQ(m_model.BoxTexts().size(), c.reports) << c.title;
        EXPECT_EQ(CountOf(m_model.LogText(), "Error!") - logged, (int)c.reports) << c.title << m_model.LogText();
        EXPECT_EQ(G().m_bDataError, c.reports ? 1 : 0) << c.title << m_model.LogText();
        golden += CString("######## ") + c.title + "\r\n";
        for (size_t i : {2, 3, 4})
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
    save->m_strText10 = "";                             // named after its object
    CGenMatterRecord* bare = Item(7, 105, "Button OK"); // neither name nor object
    bare->m_nNumber7 = -1;
    auto body = Passes();
    EXPECT_EQ(save->m_strText10, "Save");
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
        item->m_strText4 = c.ownerType;
        item->m_nNumber9 = 0x2;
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
    Object(12, "Age", "Integer", "int")->m_strText11 = "Age in years";
    Object(13, "Name", "Double", "CString")->m_strText11 = "Name";
    Member(100, 13);
    DataType("Integer", "int", "0");
    FormItem(12, "EditBox");
    FormItem(13, "EditBox")->m_strText4 = "Database Table";
    auto body = Passes();
    EXPECT_EQ(body->itemDeclarations, "\r\nFormItemDeclareListInFormViewHFile(1, 2)\r\nint;  Age_12;\r\n"
                                      "double;  Name_13;\r\n");
    EXPECT_EQ(body->matterShowNameId, "\r\nMatterShowNameID_InFormViewFile(1,2,3)\r\nAge;  12;  Age in years;\r\n"
                                      "Name;  13;  Name;\r\n");
    // The rows stay open after their first four fields for the item's value fields.
    EXPECT_EQ(body->itemValueDefinitions,
              "\r\nFormItemValueDefinitionListInFormViewFile(1,2,3,4,5,6,7,8,9,10,11,12,13)\r\n"
              " ;  Age;  12;  EditBox;  CCustomerSet;  Name;  13;  EditBox;  ");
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
        combo->m_strText4 = "FillData_ComboBox Database Table";
        GeneratorFixture::SetFormItemColumn(7, id, "Button_Attribute1", GeneratorFixture::SqlText("Customer: 157 "));
    }
    G().FindObjectRecord(101)->m_strText4 = "CCustomerSet"; // a class outside the twelve
    // 102 equals 157, 103 equals an id that names no object.
    for (CGenMatterRecord* item : GeneratorFixture::Records(G().m_pFormItemList)) {
        if (item->m_nNumber2 == 102)
            item->m_nNumber4 = 157;
        if (item->m_nNumber2 == 103) {
            item->m_nNumber4 = 999;
            item->m_nNumber9 = 0x2 | 0x100;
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
    combo->m_strText4 = "FillData_ComboBox Database Table";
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
        G().FindObjectRecord(100 + form)->m_strText9 = "Form " + IntToText((int)form);
    }
    Typed(101, "Pick", "CString");
    // Items of forms 107, 108 and 109, several of each, and of a form without object.
    for (long form : {107, 108, 107, 109, 108, 555})
        Item(form, 1, "EditBox");
    CGenMatterRecord* list = FormItem(101, "ListBox_Filled_Form");
    list->m_nNumber9 = 0x200;
    auto body = NewBody();
    ConstantRows(*body, *list, 101, "ignored;values");
    EXPECT_EQ(body->constants, "\r\nSet_Constants_In_List_ComboBox(1,2,3,4)\r\n0; Pick;  101; ListBox_Filled_Form;\r\n");
    EXPECT_EQ(body->constantNames, "\r\nSet_Constants_In_List_ComboBox_ItsNames(1, 2, 3, 4, 5)\r\n"
                                   "101;  Form 7:107;  ;  ;  0;\r\n101;  Form 8:108;  ;  ;  0;\r\n"
                                   "101;  Form 9:109;  ;  ;  0;\r\n");
}

} // namespace
