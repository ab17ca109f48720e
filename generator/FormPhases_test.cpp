// The form phases of the model preparation over object lists made by the tests: form transfers,
// item records and flags, value and run texts, names, reset expressions, conditions and filters,
// the button checks and repairs, submit targets, web page users and table key conditions.

#include "generator/CodeGenerator.h"

#include "dialogs/SelectOneDlg.h"
#include "common/Globals.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "testing/DialogScript.h"
#include "testing/OrvoTest.h"
#include "testing/SystemGeneratorFixture.h"
#include "resource.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Fixture = GeneratorFixture;

class FormItemPassTest : public OrvoTest
{
protected:
    void SetUp() override { m_model.EmptyAllTables(); }

    // A Matter row with its programming name, so that the model's label texts can name it.
    static void AddMatterRow(long id, LPCTSTR name, LPCTSTR programmingName, LPCTSTR dataType)
    {
        CString sql;
        sql.Format("INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Programming_Object_Name, Data_Type) "
                   "VALUES (%ld, '%s', '%s', '%s', '%s')",
                   id, name, name, programmingName, dataType);
        ExecuteModelSql(sql);
    }

    // Builds the generator, then runs the form phases over the object records the test adds.
    template <typename AddRecords>
    std::unique_ptr<CCodeGenerator> Run(AddRecords addRecords, long submitItemId = -1)
    {
        auto generator = m_model.Prepare("Sales", submitItemId);
        Fixture::ClearObjectLists(*generator);
        addRecords(*generator);
        m_model.ClearBoxes();
        Fixture::RunFormPhases(*generator);
        return generator;
    }

    static CGenMatterRecord* Item(CCodeGenerator& generator, long id)
    {
        for (CGenMatterRecord* item : Fixture::Records(generator.m_pFormItemList))
            if (FormItemIdOf(*item) == id)
                return item;
        ADD_FAILURE() << "no item " << id;
        static CGenMatterRecord none;
        return &none;
    }

    static void Set(long form, long item, LPCTSTR column, const CString& value)
    {
        Fixture::SetFormItemColumn(form, item, column, Fixture::SqlText(value));
    }
    static void SetNumber(long form, long item, LPCTSTR column, long value)
    {
        Fixture::SetFormItemColumn(form, item, column, IntToText((int)value));
    }

    GeneratorFixture m_model;
};

const CString kDuplicateError = "Error! In the form (ID= 30)\nhas two same 'Return Variable' (ID= 4).\n"
                                "You need to delete the last one.";

TEST_F(FormItemPassTest, FormTransfersListEachReturnedObjectOnceAndReportTheDuplicate)
{
    AddObjectRow(30, "Order Form", "Form On Menu");
    AddReturnVariablesRow(30, "  Qty:4; 4 ;77;Price:3;x");
    AddReturnVariablesRow(60, "");
    CString ids;
    for (long id = 1000; id <= 1200; ++id)
        ids += (ids.IsEmpty() ? "" : ";") + IntToText((int)id);
    AddReturnVariablesRow(60, ids);

    auto generator = Run([](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 3, "Price");
        Fixture::AddObjectRecord(g, 4, "Qty");
        for (long id = 1000; id <= 1200; ++id)
            Fixture::AddObjectRecord(g, id, "V");
    });

    auto transfers = Fixture::Records(generator->m_pFormTransferList);
    ASSERT_EQ(transfers.size(), 3u);
    EXPECT_EQ(FormTransferFormOf(*transfers[0]), 30);
    EXPECT_EQ(FormTransferReturnListOf(*transfers[0]), "Qty:4;Price:3");
    EXPECT_EQ(FormTransferShowNameOf(*transfers[0]), "Order Form");
    EXPECT_EQ(FormTransferDataTypeOf(*transfers[0]), "Form On Menu");
    EXPECT_EQ(FormTransferReturnListOf(*transfers[1]), "");
    // Every one of 201 return variables is kept.
    EXPECT_EQ(CString(FormTransferReturnListOf(*transfers[2])).Replace(";", ";"), 200);
    const CString notANumber = "Error! In the form (ID= 30)\nthe 'Return Variable' 'x' has no number as its id.";
    EXPECT_EQ(m_model.BoxTexts(), (std::vector<CString>{notANumber, kDuplicateError}));
    EXPECT_EQ(generator->m_bDataError, 1);
    EXPECT_GE(m_model.LogText().Find(kDuplicateError.Left(25)), 0);
}

TEST_F(FormItemPassTest, ItemRecordsCarryTheRowsNumbersAndFlags)
{
    struct FlagCase
    {
        long item;
        const char* kind;
        const char* openedKind; // the kind of the object the item opens, or null
        long align;
        BOOL allowChange, allowEmpty;
        const char* attribute;
        long wantFlags;
    } cases[] = {
        {41, "Button Open", "Form On Menu", 0, FALSE, FALSE, "", 0x1800 | 0x20},
        {42, "Button Open", "Form View", 1, FALSE, FALSE, "", 0x1000 | 0x40},
        {43, "Button Open", "Dialog On Menu", 2, FALSE, FALSE, "", 0x2800 | 0x80},
        {44, "Button Open", "Dialog", 3, FALSE, FALSE, "", 0x2000},
        {45, "Button Open", "Web Form Page", 3, FALSE, FALSE, "", 0x8000},
        {46, "Button OK", nullptr, 3, FALSE, FALSE, "Key VK_RETURN", 0x10},
        {47, "EditBox", nullptr, 3, FALSE, FALSE, "VK_RETURN", 0},
        {48, "EditBox", nullptr, 3, TRUE, TRUE, "", 0x2 | 0x4},
    };
    for (const FlagCase& test : cases) {
        AddFormItemRow(30, test.item, test.kind);
        SetNumber(30, test.item, "Align_Text", test.align);
        SetNumber(30, test.item, "Allow_Change_Value", test.allowChange);
        SetNumber(30, test.item, "Allow_Empty_Value", test.allowEmpty);
        Set(30, test.item, "Button_Attribute", test.attribute);
        if (test.openedKind)
            SetNumber(30, test.item, "Run_A_Dialog_Form", test.item + 100);
    }
    // Always shown with a reset value: the model row no longer offers the value for change.
    AddFormItemRow(30, 49, "EditBox");
    Set(30, 49, "ResetData", "1");
    SetNumber(30, 49, "Align_Text", 3);
    // Hidden at times: the row stays.
    AddFormItemRow(30, 50, "EditBox");
    Set(30, 50, "ResetData", "1");
    Set(30, 50, "Condition_Of_Hiding", "X:48 > 1");
    // Items equal to themselves: a combo box keeps it, a list box loses it and its filter.
    AddFormItemRow(30, 52, "ComboBox");
    SetNumber(30, 52, "Equal_To_Data", 52);
    AddFormItemRow(30, 53, "ListBox");
    SetNumber(30, 53, "Equal_To_Data", 53);
    Set(30, 53, "Filter_Rule", "X:48 > 1");
    AddFormItemRow(30, 54, "EditBox_2");
    SetNumber(30, 54, "Line_Number", 3);
    SetNumber(30, 54, "Web_SubMatter_ID", 90);
    SetNumber(30, 54, "Form_PageNo", 2);
    SetNumber(30, 54, "X1", 7);
    SetNumber(30, 54, "X2", 9);
    SetNumber(30, 54, "Wide_No", 11);
    SetNumber(30, 54, "High_No", 12);
    AddFormItemRow(31, 55, "ListBox");

    auto generator = Run([&](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 30, "Orders", "Form");
        for (const FlagCase& test : cases) {
            Fixture::AddObjectRecord(g, test.item, "Item");
            if (test.openedKind)
                Fixture::AddObjectRecord(g, test.item + 100, "Opened", test.openedKind);
        }
        for (long id : {48, 49, 50, 52, 53, 54, 55})
            Fixture::AddObjectRecord(g, id, "Item", "", "long");
    });

    for (const FlagCase& test : cases)
        EXPECT_EQ(FormItemFlagsOf(*Item(*generator, test.item)), test.wantFlags) << test.item;
    EXPECT_EQ(FormItemFlagsOf(*Item(*generator, 49)) & 0x2, 0);
    EXPECT_EQ(m_model.Model().CountRows("FORM_SUBMATTER", "SubMatter_ID = 49 AND Allow_Change_Value = 0"), 1);
    EXPECT_EQ(m_model.Model().CountRows("FORM_SUBMATTER", "SubMatter_ID = 50 AND Allow_Change_Value = 0"), 0);
    EXPECT_EQ(FormItemEqualToOf(*Item(*generator, 52)), 52);
    EXPECT_EQ(FormItemEqualToOf(*Item(*generator, 53)), -1);
    EXPECT_EQ(FormItemRuleOf(*Item(*generator, 53)), "");
    CGenMatterRecord* edit = Item(*generator, 54);
    EXPECT_EQ(FormItemFormOf(*edit), 30);
    EXPECT_EQ(FormItemLineCountOf(*edit), 1);
    EXPECT_EQ(FormItemContainerOf(*edit), -1);
    EXPECT_EQ(FormItemLeftOf(*edit), 7);
    EXPECT_EQ(FormItemRightOf(*edit), 9);
    EXPECT_EQ(FormItemWebElementOf(*edit), 90);
    EXPECT_EQ(FormItemPageOf(*edit), 2);
    EXPECT_EQ(FormItemKindOf(*edit), "EditBox");
    // Web items stand in reverse row order, form items in row order.
    auto webItems = Fixture::Records(generator->m_pFormItemDetailList);
    ASSERT_EQ(webItems.size(), 14u);
    EXPECT_EQ(FormItemDetailItemOf(*webItems[0]), 55);
    EXPECT_EQ(FormItemDetailWebElementOf(*webItems[1]), 90);
    EXPECT_EQ(FormItemDetailWidthOf(*webItems[1]), 11);
    EXPECT_EQ(FormItemDetailHeightOf(*webItems[1]), 12);
    EXPECT_EQ(FormItemIdOf(*Fixture::Records(generator->m_pFormItemList).back()), 55);

    // A run for one submit form makes records of its items only.
    auto single = Run([](CCodeGenerator& g) { Fixture::AddObjectRecord(g, 55, "Item", "", "long"); }, 31);
    auto items = Fixture::Records(single->m_pFormItemList);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(FormItemIdOf(*items[0]), 55);
}

TEST_F(FormItemPassTest, ValueTextsFollowTheItemKind)
{
    AddMatterRow(3, "Unit Price", "Price", "Number");
    AddMatterRow(61, "User", "UserName", "Text");
    AddMatterRow(62, "Pass", "Password", "Text");
    struct ValueCase
    {
        long item;
        const char* kind;
        const char* filter;
        const char* same;
        const char* want;
    } cases[] = {
        {41, "Button Select", "", "", "TRUE"},
        {42, "Button Select Deleting", "", "", "FALSE"},
        {43, "Button Select All", "Price:3 > 2", "", "TRUE"},
        {44, "Button Clean Database", "x", "", "TRUE"},
        {45, "Button Login", "", "User:61;Pass:62", "User:61;Pass:62"},
        {46, "Button Login", "", "", ""},
        {47, "Button Print", "", ":61", "User:61"},
        {48, "EditBox", "Unit Price:3 > 2 && :3 < 9", "", "Price_3 > 2 && Price_3 < 9"},
    };
    for (const ValueCase& test : cases) {
        AddFormItemRow(30, test.item, test.kind);
        Set(30, test.item, "Filter_Rule", test.filter);
        Set(30, test.item, "Same_Database_Data", test.same);
        SetNumber(30, test.item, "Run_A_Dialog_Form", 8);
    }
    // Button Change: the values of this form whose keys the opened form returns.
    AddReturnVariablesRow(30, "Qty:4;Price:3");
    AddReturnVariablesRow(70, "B:72");
    AddFormItemRow(30, 49, "Button Change");
    SetNumber(30, 49, "Run_A_Dialog_Form", 70);
    Set(30, 49, "Form_Special", ":71;:72");
    AddFormItemRow(30, 50, "Button Change");
    SetNumber(30, 50, "Run_A_Dialog_Form", 71);
    Set(30, 50, "Form_Special", ":71;:72");

    // Equal-To by the type of the item the value comes from.
    struct EqualCase
    {
        long item;
        const char* type;
        const char* want;
    } equals[] = {
        {81, "CString", "SqlQuoteName(\"Amount\") + \" = '\" + theCnv.Quote_String(Source_181) +  \"'\""},
        {82, "CTime", "SqlQuoteName(\"Amount\") + \" = '\" + theCnv.Quote_String(Source_182) +  \"'\""},
        {83, "int", "SqlQuoteName(\"Amount\") + \" = \" + theCnv.Integer_To_String(Source_183)"},
        {84, "long", "SqlQuoteName(\"Amount\") + \" = \" + theCnv.Long_To_String(Source_184)"},
        {85, "BOOL", "SqlQuoteName(\"Amount\") + \" = \" + theCnv.BOOL_To_String(Source_185)"},
        {86, "char", "SqlQuoteName(\"Amount\") + \" = \" + theCnv.Char_To_String(Source_186)"},
        {87, "double", "SqlQuoteName(\"Amount\") + \" = \" + theCnv.Double_To_String(Source_187)"},
        {88, "float", "Price_3 > 1"},
    };
    for (const EqualCase& test : equals) {
        AddFormItemRow(30, test.item, "EditBox");
        SetNumber(30, test.item, "Equal_To_Data", test.item + 100);
        Set(30, test.item, "Filter_Rule", ":3 > 1");
    }

    auto generator = Run([&](CCodeGenerator& g) {
        for (const ValueCase& test : cases)
            Fixture::AddObjectRecord(g, test.item, "Item");
        for (const EqualCase& test : equals) {
            Fixture::AddObjectRecord(g, test.item, "Amount", "", test.type);
            Fixture::AddObjectRecord(g, test.item + 100, "Source", "", test.type);
        }
    });

    for (const ValueCase& test : cases)
        EXPECT_EQ(FormItemRuleOf(*Item(*generator, test.item)), test.want) << test.item;
    EXPECT_EQ(FormItemRuleOf(*Item(*generator, 49)), "Unit Price:3");
    EXPECT_EQ(FormItemRuleOf(*Item(*generator, 50)), "");
    for (const EqualCase& test : equals)
        EXPECT_EQ(FormItemRuleOf(*Item(*generator, test.item)), test.want) << test.type;
    const CString loginError = "Error  ! the 'Button Login' (id=46) must be appointed two items to check as a user "
                               "name and a password.\nYou should define them for the 'Button Login' in a form (id=30).";
    auto boxes = m_model.BoxTexts();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), loginError), boxes.end());
    EXPECT_EQ(generator->m_bDataError, 1);
}

TEST_F(FormItemPassTest, DeleteButtonsWithoutATableAndInvalidSelectRules)
{
    AddMatterRow(3, "Unit Price", "Price", "Number");
    AddFormItemRow(30, 41, "Button Delete");
    AddFormItemRow(30, 42, "Button Delete Record");
    // The form store's own check asks for the record button's table (once a run): none is given.
    DialogScript dialogs;
    for (int run = 0; run < 2; ++run)
        dialogs.Add<CSelectOneDlg>([](CSelectOneDlg&) { UserClick(IDC_SELECT_ONE_CANCEL); });
    auto generator = Run([](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 41, "Remove");
        Fixture::AddObjectRecord(g, 42, "Drop");
    });
    const CString deleteCaution = "Caution! A 'Button Delete' (id = 41 ) has not set its 'deleting database table' name.";
    const CString recordError = "Caution! A 'Button Delete Record' (id = 42 ) has not set its 'deleting database table' name.";
    auto boxes = m_model.BoxTexts();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), deleteCaution), boxes.end());
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), recordError), boxes.end());
    EXPECT_EQ(m_model.LogText().Find(deleteCaution), -1);
    EXPECT_EQ(generator->m_bDataError, 1);

    // A select rule the checker cannot read is logged and fails the run.
    m_model.EmptyAllTables();
    AddMatterRow(3, "Unit Price", "Price", "Number");
    AddFormItemRow(30, 43, "Button Select");
    SetNumber(30, 43, "Run_A_Dialog_Form", 8);
    Set(30, 43, "Filter_Rule", "*");
    auto select = Run([](CCodeGenerator& g) { Fixture::AddObjectRecord(g, 3, "Price", "", "double"); });
    EXPECT_EQ(select->m_bDataError, 1);
    EXPECT_GE(m_model.LogText().Find("*"), 0);
}

TEST_F(FormItemPassTest, RunTextsTakeTheCurrentNames)
{
    AddMatterRow(3, "Unit Price", "Price", "Number");
    AddFormItemRow(30, 41, "Button Run");
    Set(30, 41, "Run_Process_Form_Dialog", "Old:3;:3");
    auto generator = Run([](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 3, "Price");
        Fixture::AddObjectRecord(g, 41, "Run");
    });
    EXPECT_EQ(FormItemRunTextOf(*Item(*generator, 41)), "Price:3;Price:3");
}

TEST_F(FormItemPassTest, ResetExpressionsKeepTheValueOfAnAssignmentToTheItem)
{
    AddMatterRow(3, "Price", "Price", "Number");
    AddMatterRow(4, "Qty", "Qty", "Number");
    AddMatterRow(6, "Total", "Total", "Number");
    struct ResetCase
    {
        long item;
        const char* reset;
        const char* function;
        const char* want;
    } cases[] = {
        {4, "Qty:4 = Qty:4 + 1", "", " Qty:4 + 1"},
        {5, "Qty:4 = Qty:4 + 1", "", "Qty:4 = Qty:4 + 1"},
        {6, "if (Qty:4 > 1) Total:6 = 2", "", "if (Qty:4 > 1) Total:6 = 2"},
        {7, "Price:3", "Round", "Round(Price:3)"},
        {8, "Round(Price:3)", "Round", "Round(Round(Price:3))"},
        {9, "", " Round", "Round()"},
        {11, "a;b\\&c\\;d", "", "a\\&b\\&c\\&d"},
        {12, "Sum(Qty:4,_LINE_)", "", "Sum(Qty:4,_nCrnSel_Of_COrdersSet)"},
        {13, "Sum(Qty:4,_LINE_ )", "", "Sum(Qty:4,_nCrnSel_Of_COrdersSet)"},
        {14, "Sum(Qty:4, _LINE_)", "", "Sum(Qty:4,_nCrnSel_Of_COrdersSet)"},
        {15, "Sum(Qty:4, _LINE_ )", "", "Sum(Qty:4,_nCrnSel_Of_COrdersSet)"},
        {16, "Sum(Qty:4,_LINE_,)", "", "Sum(Qty:4,_nCrnSel_Of_COrdersSet,"},
    };
    for (const ResetCase& test : cases) {
        AddFormItemRow(30, test.item, "EditBox");
        Set(30, test.item, "ResetData", test.reset);
        Set(30, test.item, "Item_Function", test.function);
    }
    // A hidden grid is generated as a list, formatted as its kind says.
    AddFormItemRow(30, 25, "Grid Table_2");
    Set(30, 25, "Condition_Of_Hiding", "TRUE");

    auto generator = Run([&](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 20, "Orders", "Database Table");
        for (const ResetCase& test : cases) {
            Fixture::AddObjectRecord(g, test.item, test.item == 8 ? "Cost" : "Item", "", "long");
            Fixture::AddMemberRecord(g, 20, test.item);
        }
        Fixture::AddObjectRecord(g, 3, "Price", "", "double");
        Fixture::AddObjectRecord(g, 25, "Grid", "", "long");
        Fixture::AddMemberRecord(g, 20, 25);
    });

    for (const ResetCase& test : cases)
        EXPECT_EQ(FormItemResetExpressionOf(*Item(*generator, test.item)), test.want) << test.item;
    const CString doubled = "Caution! See the definition of the item 'Cost' in form (ID=30).\n"
                            "It has a reset value expression 'Round(Round(Price:3))'.\n"
                            "Please design the two same function symbols in one resetting data box.";
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{doubled});
    EXPECT_EQ(generator->m_bDataError, 1);
    EXPECT_EQ(m_model.LogText().Find("Round(Round"), -1);
    CGenMatterRecord* grid = Item(*generator, 25);
    EXPECT_EQ(FormItemKindOf(*grid), "ListBox");
    EXPECT_EQ(FormItemResetExpressionOf(*grid), "_DECIMAL_FORMAT_S_(Grid:25,2)");
    EXPECT_EQ(FormItemOwnerTypeOf(*grid), "Database Table");
    EXPECT_EQ(FormItemContainerOf(*grid), 20);
    EXPECT_EQ(FormItemNameOf(*grid), "Grid");
}

TEST_F(FormItemPassTest, ConditionsBecomeGeneratedCodeWithItemVariables)
{
    AddMatterRow(3, "Unit Price", "Price", "Number");
    AddMatterRow(99, "Gone", "Gone", "Number");
    struct ConditionCase
    {
        long item;
        const char* hiding;
        const char* want;
    } cases[] = {
        {41, "", "FALSE"},
        {42, "true", "TRUE"},
        {43, "Unit Price:3 > 2", "Price_3>2"},
        {44, "Unit Price:3 > 2 && Unit Price:3 < 9", "Price_3>2&&Price_3<9"},
        {45, "Gone:99 > 1 && Gone:99 < 5", ""},
    };
    for (const ConditionCase& test : cases) {
        AddFormItemRow(30, test.item, "EditBox");
        Set(30, test.item, "Condition_Of_Hiding", test.hiding);
    }
    Set(30, 41, "Condition_Of_Unable", "Unit Price:3 == 1");

    auto generator = Run([&](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 3, "Price", "", "double");
        Fixture::AddObjectRecord(g, 30, "Order", "Form");
        for (const ConditionCase& test : cases) {
            Fixture::AddObjectRecord(g, test.item, "Item", "", "long");
            Fixture::AddMemberRecord(g, 30, test.item);
        }
    });

    for (const ConditionCase& test : cases)
        EXPECT_EQ(FormItemHidingConditionOf(*Item(*generator, test.item)), test.want) << test.item;
    EXPECT_EQ(FormItemDisableConditionOf(*Item(*generator, 41)), "Price_3==1");
    EXPECT_EQ(FormItemDisableConditionOf(*Item(*generator, 42)), "FALSE");
    const CString deleted = "Error! In the Hiding-Condition of item (id= 45 ) on form ( id= 30 ) \r\n"
                            "some id (= 99 ) did not exist its object,  Please chech it first before continue to code.\n";
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{deleted});
    EXPECT_EQ(generator->m_bDataError, 1);
}

TEST_F(FormItemPassTest, WebItemsTakeTheNameOfTheirElementInTheCapturedPage)
{
    ExecuteModelSql("DELETE FROM SUBMIT_FORM");
    // The captured page 70 holds the elements 90 (twice: the first row names it) and 92; an
    // element of the page without an object keeps the column's -1.
    AddSubmitFormRow(70, 30, 90, "qty_field");
    AddSubmitFormRow(70, 30, 90, "qty_again");
    AddSubmitFormRow(70, 30, -1, "page_title");
    struct WebCase
    {
        long item;
        long element;      // Web_SubMatter_ID
        const char* want;  // the web item's name in the page
    } cases[] = {
        {41, 90, "qty_field"},  // the page's name
        {42, 91, "Price Box"},  // not in the page: the element object's shown name
        {43, -1, ""},           // no element: no name, not that of the page's unbound element
        {44, 93, ""},           // neither in the page nor an object
    };
    for (const WebCase& test : cases) {
        AddFormItemRow(30, test.item, "EditBox");
        SetNumber(30, test.item, "Web_SubMatter_ID", test.element);
    }
    auto generator = Run([&](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 20, "Orders", "Database Table");
        Fixture::AddObjectRecord(g, 90, "WebQty", "", "", "Qty Box");
        Fixture::AddObjectRecord(g, 91, "WebPrice", "", "", "Price Box");
        for (const WebCase& test : cases) {
            Fixture::AddObjectRecord(g, test.item, "Field", "", "long");
            if (test.item != 44)
                Fixture::AddMemberRecord(g, 20, test.item);
        }
    });
    for (const WebCase& test : cases) {
        CGenMatterRecord* web = nullptr;
        for (CGenMatterRecord* record : Fixture::Records(generator->m_pFormItemDetailList))
            if (FormItemDetailItemOf(*record) == test.item)
                web = record;
        ASSERT_NE(web, nullptr) << test.item;
        EXPECT_EQ(FormItemDetailElementNameOf(*web), test.want) << test.item;
        EXPECT_EQ(FormItemDetailWebElementOf(*web), test.element) << test.item;
        // The programming name of the item's object, from its member record or, without one, its own.
        EXPECT_EQ(FormItemDetailNameOf(*web), "Field") << test.item;
    }
}

TEST_F(FormItemPassTest, MoveButtonsTakeTheListItemsOfTheirFormsGroups)
{
    AddMatterRow(3, "Unit Price", "Price", "Number");
    AddMatterRow(11, "Quantity", "Qty", "Long");
    AddMatterRow(12, "Choices", "Choices", "Text");
    AddMatterRow(13, "Lines", "Lines", "Text");
    AddMatterRow(14, "Colours", "Colours", "Text");
    // The form returns four variables; the list box and the grid share the edit box's group.
    AddReturnVariablesRow(30, "Q:11;C:12;L:13;K:14");
    const struct
    {
        long item;
        const char* kind;
        const char* group;
    } items[] = {{11, "EditBox", "G"}, {12, "ListBox", "G"}, {13, "Grid Table", "G"}, {14, "ComboBox", "H"}};
    for (const auto& item : items) {
        AddFormItemRow(30, item.item, item.kind);
        Set(30, item.item, "Group_ID", item.group);
    }
    const struct
    {
        long item;
        const char* kind;
        const char* special;
        const char* want; // text 9: the list with the objects' names
    } buttons[] = {
        {41, "Button Move", ":3;;", "Unit Price:3;Choices:12;Lines:13"},
        {42, "Button Move", ";:3", ";Unit Price:3;Lines:13"}, // the edit box is no list item
        {43, "Button Move", "", ""},
        {44, "Button Replace", ":3;;", "Unit Price:3;;"}, // only a move button takes the list items
    };
    for (const auto& button : buttons) {
        AddFormItemRow(30, button.item, button.kind);
        Set(30, button.item, "Form_Special", button.special);
    }
    auto generator = Run([&](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 3, "Price", "", "double");
        for (const auto& item : items)
            Fixture::AddObjectRecord(g, item.item, "Item", "", "long");
        for (const auto& button : buttons)
            Fixture::AddObjectRecord(g, button.item, "Mover");
    });
    for (const auto& button : buttons)
        EXPECT_EQ(FormItemSpecialOf(*Item(*generator, button.item)), button.want) << button.item;
    // The model keeps the list as the designer wrote it.
    EXPECT_EQ(m_model.Model().CountRows("FORM_SUBMATTER", "SubMatter_ID = 41 AND Form_Special = ':3;;'"), 1);
}

TEST_F(FormItemPassTest, FiltersOfOneFormAndTableAreJoined)
{
    const struct
    {
        long form, item;
        const char* filter;
    } rows[] = {{30, 21, " x > 1"}, {30, 22, "y < 2"}, {31, 23, "z = 3"}, {30, 24, ""}};
    for (const auto& row : rows) {
        AddFormItemRow(row.form, row.item, "EditBox");
        Set(row.form, row.item, "Filter_Rule", row.filter);
    }
    auto generator = Run([&](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 20, "Orders", "Database Table");
        for (const auto& row : rows) {
            Fixture::AddObjectRecord(g, row.item, "Field", "", "long");
            Fixture::AddMemberRecord(g, 20, row.item);
        }
    });
    const CString joined = "x > 1\r\n\t\t\t\t\t\t\t+ \" AND \" + y < 2";
    EXPECT_EQ(FormItemRuleOf(*Item(*generator, 21)), joined);
    EXPECT_EQ(FormItemRuleOf(*Item(*generator, 22)), joined);
    EXPECT_EQ(FormItemRuleOf(*Item(*generator, 24)), joined);
    EXPECT_EQ(FormItemRuleOf(*Item(*generator, 23)), "z = 3");
}

bool HasBox(const std::vector<CString>& boxes, const CString& text)
{
    return std::find(boxes.begin(), boxes.end(), text) != boxes.end();
}

TEST_F(FormItemPassTest, ButtonChecksReportWhatAButtonLacks)
{
    struct ButtonRow
    {
        long item;
        const char* kind;
        long target;
        const char* special;
    } rows[] = {
        {41, "Button Add", -1, ""},     {42, "Button Open", 70, ""},     {43, "Button Delete Record", -1, ""},
        {44, "Directory Tree", -1, ""}, {45, "EditBox", -1, ""},        {46, "EditBox", -1, ""},
        {47, "Button Delete", -1, ""},  {48, "Button Delete", -1, ""},  {49, "Grid Table", -1, ""},
        {57, "EditBox", -1, ""},
    };
    AddMatterRow(70, "Pick", "Pick", "Dialog");
    for (const ButtonRow& row : rows) {
        AddFormItemRow(30, row.item, row.kind);
        SetNumber(30, row.item, "Run_A_Dialog_Form", row.target);
    }
    SetNumber(30, 45, "Equal_To_Data", 46);
    SetNumber(30, 46, "Equal_To_Data", 45);
    Set(30, 47, "Group_ID", "49");
    Set(30, 48, "Group_ID", "57");
    // The form store clears the dialog of an add button without returned data; an open button keeps it.
    // Another form: save and load buttons without database data, and 51 linked delete buttons.
    AddFormItemRow(40, 58, "Button Save New");
    AddFormItemRow(40, 59, "Button Load");
    for (long id = 100; id <= 150; ++id) {
        AddFormItemRow(40, id, "Button Delete");
        SetNumber(40, id, "Run_A_Dialog_Form", 20);
    }
    // A third form holds database data through an item's table: its save button stays.
    AddFormItemRow(80, 160, "EditBox");
    SetNumber(80, 160, "Database_TableID", 20);
    AddFormItemRow(80, 161, "Button Save New");
    DialogScript dialogs;
    for (int run = 0; run < 2; ++run)
        dialogs.Add<CSelectOneDlg>([](CSelectOneDlg&) { UserClick(IDC_SELECT_ONE_CANCEL); });

    auto generator = Run([&](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 30, "Order", "Form");
        Fixture::AddObjectRecord(g, 70, "Pick", "Dialog");
        for (const ButtonRow& row : rows) {
            Fixture::AddObjectRecord(g, row.item, row.item == 57 ? "_Self_Transfer" : "Item", "",
                                     row.item == 46 ? "CString" : "long");
            Fixture::AddMemberRecord(g, 30, row.item);
        }
    });

    auto boxes = m_model.BoxTexts();
    EXPECT_TRUE(HasBox(boxes, "Caution  ! your ' Button Add ' ( its id = 41 ) did not link to a dialog.You may "
                              "delete it or fix it."));
    EXPECT_FALSE(HasBox(boxes, "Caution! your 'Button Add' ( its id = 41 ) did not define its returned data.\n"
                               "The generated codes will not be a complete project.\n"));
    EXPECT_TRUE(HasBox(boxes, "Caution! your 'Button Open' ( its id = 42 ) did not define its returned data.\n"
                              "The generated codes will not be a complete project.\n"));
    EXPECT_TRUE(HasBox(boxes, "Caution  ! your button 'Delete Record' ( its id = 43 ) did not link to a table.\n"));
    EXPECT_TRUE(HasBox(boxes, "Caution! A 'Button Delete Record' (id = 43 ) has not set its 'deleting database "
                              "table' name."));
    EXPECT_TRUE(HasBox(boxes, "Caution ! your ' Directory Tree ' ( its id = 44 ) did not define completely.\n"
                              "The generated codes will not be a complete project.\n"));
    for (auto [item, limit] : {std::pair{45, 46}, std::pair{46, 45}})
        EXPECT_TRUE(HasBox(boxes, "Error! in the form (ID = 30), \nthe item (ID = " + IntToText(item) +
                                      ") has a limited from the item (ID = " + IntToText(limit) +
                                      ").\nA problem is:  their data type are not the same. You must change their "
                                      "data type to be the same.\n"))
            << item;
    for (long id : {58, 59})
        EXPECT_TRUE(HasBox(boxes, "Warning! In this form has no database data. So this 'Button Save' (ID= " +
                                      IntToText(id) + " ) is useless.\nYou need delete it or add database data on "
                                                      "the form ! "));
    EXPECT_FALSE(HasBox(boxes, "Warning! In this form has no database data. So this 'Button Save' (ID= 161 ) is "
                               "useless.\nYou need delete it or add database data on the form ! "));
    EXPECT_EQ(generator->m_bDataError, 1);

    // Buttons that cannot work are hidden; a delete button in a grid group stays.
    for (auto [item, hidden] : {std::pair{41, "TRUE"}, std::pair{42, "FALSE"}, std::pair{47, "FALSE"},
                                std::pair{48, "TRUE"}, std::pair{58, "TRUE"}, std::pair{59, "TRUE"},
                                std::pair{161, "FALSE"}})
        EXPECT_EQ(FormItemHidingConditionOf(*Item(*generator, item)), hidden) << item;
    EXPECT_EQ(generator->m_nDeleteButtonCount, 51);
    ASSERT_EQ(generator->m_nDeleteButtonItemIds.size(), 51u);
    EXPECT_EQ(generator->m_nDeleteButtonItemIds[50], 150);
    EXPECT_EQ(generator->m_nDeleteButtonFormIds[50], 40);
    EXPECT_EQ(generator->m_nDeleteButtonTargetIds[50], 20);
    EXPECT_EQ(generator->m_strSelfTransferItem, "_Self_Transfer_57");
}

TEST_F(FormItemPassTest, SelectRulesReachTheFieldsOfTheButtonsTable)
{
    AddMatterRow(31, "Amount", "Amount", "Number");
    AddMatterRow(12, "Name", "Name", "Text");
    AddMatterRow(13, "Born", "Born", "Date");
    AddFormItemRow(30, 41, "Button Select");
    SetNumber(30, 41, "Run_A_Dialog_Form", 8);
    Set(30, 41, "Filter_Rule", "Amount:31 == Name:12 && Born:13 == Born:13");
    auto generator = Run([](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 8, "Orders", "Database Table");
        Fixture::AddObjectRecord(g, 9, "Person", "Form");
        Fixture::AddObjectRecord(g, 31, "Amount", "", "CString");
        Fixture::AddObjectRecord(g, 12, "Name", "", "CString");
        Fixture::AddObjectRecord(g, 13, "Born", "", "CTime");
        Fixture::AddObjectRecord(g, 41, "Find", "", "");
        Fixture::AddMemberRecord(g, 8, 31);
        Fixture::AddMemberRecord(g, 9, 12);
        Fixture::AddMemberRecord(g, 9, 13);
        Fixture::AddMemberRecord(g, 9, 41);
    });
    CString rule = FormItemRuleOf(*Item(*generator, 41));
    EXPECT_GE(rule.Find("pCOrdersSet->m_Amount"), 0) << rule;
    EXPECT_GE(rule.Find("Name_12"), 0) << rule;
    EXPECT_GE(rule.Find("theCnv.String_To_DateTime(Born_13)"), 0) << rule;
    EXPECT_EQ(rule.Find(":"), -1) << rule;
}

TEST_F(FormItemPassTest, LoginButtonsGetTheTableOfTheirFormsItems)
{
    AddFormItemRow(50, 51, "Button Login");
    Set(50, 51, "Same_Database_Data", ":61;:62");
    AddFormItemRow(50, 61, "EditBox");
    AddFormItemRow(50, 62, "EditBox");
    // A login form whose items belong to two tables.
    AddFormItemRow(52, 53, "Button Login");
    Set(52, 53, "Same_Database_Data", ":61;:64");
    AddFormItemRow(52, 61, "EditBox");
    AddFormItemRow(52, 64, "EditBox");
    // A login form without table items.
    AddFormItemRow(54, 55, "Button Login");
    Set(54, 55, "Same_Database_Data", ":56");
    AddFormItemRow(54, 56, "EditBox");

    auto generator = Run([](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 60, "Users", "Database Table");
        Fixture::AddObjectRecord(g, 63, "Staff", "Database Table");
        Fixture::AddObjectRecord(g, 50, "Login", "Form");
        for (long id : {51, 53, 55, 56})
            Fixture::AddObjectRecord(g, id, "Field", "", "CString"), Fixture::AddMemberRecord(g, 50, id);
        for (long id : {61, 62, 64})
            Fixture::AddObjectRecord(g, id, "Field", "", "CString");
        Fixture::AddMemberRecord(g, 60, 61);
        Fixture::AddMemberRecord(g, 60, 62);
        Fixture::AddMemberRecord(g, 63, 64);
    });

    EXPECT_EQ(FormItemTargetFormOf(*Item(*generator, 51)), 60);
    EXPECT_EQ(m_model.Model().CountRows("FORM_SUBMATTER", "SubMatter_ID = 51 AND Run_A_Dialog_Form = 60"), 1);
    EXPECT_EQ(m_model.Model().CountRows("FORM_SUBMATTER", "SubMatter_ID = 53 AND Run_A_Dialog_Form = 60"), 1);
    auto missing = [](long id) {
        return "Error! A 'Button Login' (id = " + IntToText((int)id) +
               " ) has not set its 'login database table' name.\nThe generated codes will not be a complete "
               "project.\nYou should go back and fix this problem.";
    };
    auto boxes = m_model.BoxTexts();
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), missing(53)), 1);
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), missing(55)), 1);
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), missing(51)), 0);
    EXPECT_EQ(m_model.Model().CountRows("FORM_SUBMATTER", "SubMatter_ID = 55 AND Run_A_Dialog_Form = -1"), 1);
}

TEST_F(FormItemPassTest, TheDisplayAllButtonMarksItsPlaceInTheReturnedData)
{
    AddReturnVariablesRow(30, "X:5;Y:99;Btn:7");
    AddReturnVariablesRow(31, "X:5");
    AddFormItemRow(30, 7, "Button Display All");
    AddFormItemRow(31, 8, "Button Display All");
    auto generator = Run([](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 5, "Xpos");
        Fixture::AddObjectRecord(g, 7, "Btn");
        Fixture::AddObjectRecord(g, 8, "All");
    });
    auto transfers = Fixture::Records(generator->m_pFormTransferList);
    ASSERT_EQ(transfers.size(), 2u);
    EXPECT_EQ(FormTransferReturnListOf(*transfers[0]), "Xpos:5;Btn:7");
    EXPECT_EQ(FormItemSpecialOf(*Item(*generator, 7)), "; !Btn:7");
    // A button missing from the list is added at its end.
    EXPECT_EQ(FormTransferReturnListOf(*transfers[1]), "Xpos:5;All:8");
    EXPECT_EQ(FormItemSpecialOf(*Item(*generator, 8)), "; !All:8");
}

// ---- Submit targets, web page users and table key conditions ----

void AddSubmitTarget(long form, long item, LPCTSTR sent, LPCTSTR target, LPCTSTR received)
{
    CString sql;
    sql.Format("INSERT INTO SUBMIT_TARGETS (FormingMatterID, SubMatterID, Send_Same_Data_List, Target_Data_List, "
               "Receive_Data_List, Target_Address, Target_Type) VALUES (%ld, %ld, %s, %s, %s, 'Orders:20', 'Page')",
               form, item, Fixture::SqlText(sent).GetString(), Fixture::SqlText(target).GetString(),
               Fixture::SqlText(received).GetString());
    ExecuteModelSql(sql);
}

void AddWebSubmit(long page, LPCTSTR usedBy)
{
    CString sql;
    sql.Format("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Page_Used_By) VALUES (%ld, %s)", page,
               Fixture::SqlText(usedBy).GetString());
    ExecuteModelSql(sql);
}

TEST_F(FormItemPassTest, SubmitTargetsGiveOneRecordPerTargetEntry)
{
    ExecuteModelSql("DELETE FROM SUBMIT_TARGETS");
    AddMatterRow(5, "Qty", "Qty", "Number");
    AddSubmitTarget(30, 1, ":5", "  {a;b} ", "whole");
    AddSubmitTarget(30, 2, "Qty:5 ", "T1:11; {x} T2:12;T3:13", " (fmt); ;");
    AddSubmitTarget(30, 3, ":54", "Day:14", "");
    AddFormItemRow(30, 54, "EditBox_mmyy");
    auto generator = Run([](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 5, "Qty", "", "long");
        Fixture::AddObjectRecord(g, 11, "Target", "", "double");
        Fixture::AddObjectRecord(g, 54, "Day", "", "CTime");
    });

    auto records = Fixture::Records(generator->m_pSubmitTargetList);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(SubmitTargetSentItemOf(*records[0]), -1);
    EXPECT_EQ(SubmitTargetFormatOf(*records[0]), "whole");
    EXPECT_EQ(SubmitTargetTargetListOf(*records[0]), "");
    EXPECT_EQ(SubmitTargetTargetClassOf(*records[0]), "");

    const CGenMatterRecord& first = *records[1];
    EXPECT_EQ(SubmitTargetItemOf(first), 2);
    EXPECT_EQ(SubmitTargetSentItemOf(first), 5);
    EXPECT_EQ(SubmitTargetTargetItemOf(first), 11);
    EXPECT_EQ(SubmitTargetSentVariableOf(first), "Qty_5");
    EXPECT_EQ(SubmitTargetSentClassOf(first), "long");
    EXPECT_EQ(SubmitTargetTargetNameOf(first), "T1");
    EXPECT_EQ(SubmitTargetFormatOf(first), "fmt");
    EXPECT_EQ(SubmitTargetTargetListOf(first), "T1:11;T2:12;T3:13");
    EXPECT_EQ(SubmitTargetTypeOf(first), "Page");
    EXPECT_EQ(SubmitTargetTargetClassOf(first), "double");
    for (size_t i : {2u, 3u}) {
        EXPECT_EQ(SubmitTargetSentItemOf(*records[i]), -1) << i;
        EXPECT_EQ(SubmitTargetTargetItemOf(*records[i]), -1) << i;
        EXPECT_EQ(SubmitTargetSentVariableOf(*records[i]) + SubmitTargetSentClassOf(*records[i]) +
                      SubmitTargetTargetNameOf(*records[i]),
                  "")
            << i;
        EXPECT_EQ(SubmitTargetTargetClassOf(*records[i]), "CString") << i;
    }
    // An empty receive format takes the mask of the sent item.
    EXPECT_EQ(SubmitTargetFormatOf(*records[4]), "mmyy");
    EXPECT_EQ(SubmitTargetSentClassOf(*records[4]), "CTime");
}

TEST_F(FormItemPassTest, ASentIdThatIsNoNumberIsAnErrorWithoutAQuestion)
{
    ExecuteModelSql("DELETE FROM SUBMIT_TARGETS");
    AddSubmitTarget(30, 2, "Qty:x12", "T1:11", "");
    auto generator = Run([](CCodeGenerator&) {});
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{"Error! The submit target of the item (ID= 2) in the form "
                                                        "(ID= 30)\nsends 'Qty:x12' to 'T1:11', but an id is no number."});
    EXPECT_EQ(generator->m_bDataError, 1);
    auto records = Fixture::Records(generator->m_pSubmitTargetList);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(SubmitTargetSentItemOf(*records[0]), -1);
}

TEST_F(FormItemPassTest, WebPagesKeepTheirLastNamedUsers)
{
    ExecuteModelSql("DELETE FROM WEB_SUBMIT");
    AddMatterRow(80, "Shop Page", "Shop", "Web Page");
    AddWebSubmit(81, "");
    AddWebSubmit(80, "");
    AddWebSubmit(81, "Clerk");
    AddWebSubmit(81, "");
    auto generator = Run([](CCodeGenerator&) {});
    auto pages = Fixture::Records(generator->m_pWebPageUserList);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(WebPageUserPageOf(*pages[0]), 81);
    EXPECT_EQ(WebPageUserShowNameOf(*pages[0]), "");
    EXPECT_EQ(WebPageUserUsedByOf(*pages[0]), "Clerk");
    EXPECT_EQ(WebPageUserPageOf(*pages[1]), 80);
    EXPECT_EQ(WebPageUserShowNameOf(*pages[1]), "Shop Page");
}

TEST_F(FormItemPassTest, KeyedTablesGiveTheirMembersTheKeyCondition)
{
    auto generator = Run([](CCodeGenerator& g) {
        Fixture::AddObjectRecord(g, 20, "Orders", "Database Table");
        Fixture::AddObjectRecord(g, 21, "OrderNo", "Database Auto Key", "long");
        Fixture::AddObjectRecord(g, 22, "Customer", "Database Key", "CString");
        Fixture::AddObjectRecord(g, 23, "Note", "Text", "CString");
        Fixture::AddObjectRecord(g, 25, "Log", "Database Table");
        Fixture::AddObjectRecord(g, 26, "Line", "Text", "CString");
        Fixture::AddObjectRecord(g, 27, "Batch", "Database Table");
        Fixture::AddObjectRecord(g, 28, "BatchNo", "Database Auto Key", "long");
        for (long id : {21, 22, 23})
            Fixture::AddMemberRecord(g, 20, id);
        Fixture::AddMemberRecord(g, 25, 26);
        Fixture::AddMemberRecord(g, 27, 28);
    });
    auto members = Fixture::Records(generator->m_pMemberList);
    ASSERT_EQ(members.size(), 5u);
    for (int i : {0, 1, 2})
        EXPECT_EQ(MemberLinkKeyConditionOf(*members[i]), "_nTotal_Of_COrdersSet > 1 && OrderNo_21 > 0 && Customer_22!=\"\"");
    EXPECT_EQ(MemberLinkKeyConditionOf(*members[3]), "");
    EXPECT_EQ(MemberLinkKeyConditionOf(*members[4]), "_nTotal_Of_CBatchSet > 1 && BatchNo_28 > 0");
}

} // namespace
