// Calls of user calculation functions in reset values: each kind of value as the rows of the three
// calculation blocks (one golden file for the table of cases), and the look-ups of a function's
// definition and of the conversion one of its parameters wants.

#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "generator/forms/FormWriterTesting.h"
#include "testing/Golden.h"

#include <gtest/gtest.h>

namespace {

class UserFunctionCallsTest : public FormWriterTest
{
protected:
    void SetUp() override
    {
        FormWriterTest::SetUp();
        ExecuteModelSql("DELETE FROM USER_FUNCTION_TYPE_DEFINITION");
        Function("f", "Double", "Double, Integer", "f_New");
        Function("g", "Double", "Long", "g_New");
        Function("k3", "Long", "Integer, Long, Double", "k3_New");
        Function("dt", "Double", "Integer, DateTime", "dt_New");
        Function("now", "DateTime", "", "now_New");
        Function("h", "Double", "String_List", "h_New", TRUE);
        Function("_STRING_TO_DOUBLE", "Double", "String", "_STRING_TO_DOUBLE");

        // Amount is a field of the table Orders and shown on form 7 as an edit box, Kind as a
        // combo box; Loose is shown on no form; no object has the id 99.
        Object(3, "Orders", "Database Table");
        Object(31, "Amount", "Money", "double");
        Member(3, 31);
        Object(32, "Kind", "Money", "CString");
        Object(33, "Loose", "Money", "long");
        Item(7, 31, "EditBox", 3, "Amount");
        Item(7, 32, "ComboBox", -1, "Kind");
        Item(8, 33, "ListBox", -1, "Loose");
    }

    void Function(const char* name, const char* result, const char* parameters, const char* newName,
                  BOOL fullList = FALSE)
    {
        m_model.Model().AddRow<CUser_Function_Type_DefinitionSet>([&](CUser_Function_Type_DefinitionSet& s) {
            s.m_Function_Name = name;
            s.m_Return_Value_Class = result;
            s.m_String_To_Parameter_Classes = parameters;
            s.m_New_Function_Name = newName;
            s.m_Full_List_Parameter = fullList;
            s.m_Parameter_Number = 2;
        });
    }

    struct Translation
    {
        CString expression, fullList = "0";
        CString calculations, itemNames, items;
        int calls = 1, references = 1;
        BOOL result = FALSE;
    };

    Translation Translate(const CString& expression, const CString& valueType, int firstCall = 1)
    {
        Translation t;
        t.expression = expression;
        t.calls = firstCall;
        t.result = G().TranslateItemFunctionExpression("20", "Total", valueType, "IDC_ORDERS_7VIEW_FORM", 7,
                                                      &t.calls, &t.expression, &t.fullList, &t.calculations,
                                                      &t.itemNames, &t.items, &t.references);
        return t;
    }
};

TEST_F(UserFunctionCallsTest, EachKindOfResetValueGivesItsRows)
{
    struct Case
    {
        const char* title;
        const char* expression;
        const char* valueType;
    };
    const Case cases[] = {
        {"neither call nor reference", "2 * 3", "double"},
        {"a bracketed sum times a reference", "(2 + 3) * Amount:31", "double"},
        {"a call inside a call", "f(g(Amount:31), 2)", "double"},
        {"three arguments, then the next call", "k3(Amount:31, 2, Kind:32) + g(4)", "long"},
        {"empty parentheses", "now() + 1", "CString"},
        {"a conversion of theCnv", "theCnv.String_To_Double(Kind:32)", "double"},
        {"a DateTime parameter", "dt(1, g(Amount:31))", "int"},
        {"references to no object and to no item of the form", "g(Ghost:99) + g(Loose:33)", "CString"},
        {"a function that takes the full list", "h(Amount:31)", "BOOL"},
        {"a reference outside the calls of a value of another type", "g(2) * Amount:31", "CTime"},
        {"an unknown function", "unknown(Amount:31)", "double"},
        {"one argument too many", "g(1, Amount:31)", "long"},
    };
    CString text;
    for (const Case& c : cases) {
        m_model.ClearBoxes();
        const Translation t = Translate(c.expression, c.valueType);
        EXPECT_TRUE(t.result) << c.title;
        text += CString("==== ") + c.title + ": " + c.expression + " (" + c.valueType + ")\r\n";
        text += "expression: " + t.expression + "\r\nfull list: " + t.fullList + "\r\ncalls: " + IntToText(t.calls) +
                "\r\nreferences: " + IntToText(t.references) + "\r\n";
        for (const CString& box : m_model.BoxTexts())
            text += "box: " + box + "\r\n";
        text += "ResetValueCalculation\r\n" + t.calculations + "ResetValueCalculation_Items_VarName\r\n" +
                t.itemNames + "ResetValueCalculation_Items\r\n" + t.items;
    }
    EXPECT_GOLDEN(std::string(text.GetString(), text.GetLength()), "UserFunctionCalls_cases.txt");
}

TEST_F(UserFunctionCallsTest, ProblemsAreToldAndLoggedAndTheTranslationGoesOn)
{
    Translation unknown = Translate("unknown(Amount:31)", "double");
    EXPECT_EQ(unknown.expression, "theCnv.String_To_Double{{_sNumber1}}");
    EXPECT_GE(m_model.LogText().Find("Error! The function: 'unknown' has not existed in user function definition "
                                     "database. Please check it."),
              0);
    EXPECT_GE(m_model.LogText().Find("Error! The dimention of a function in 'unknown(Amount:31)'   in different "
                                     "with its definition in model."),
              0);

    // A call left open is closed at the end of the text after the scan has told of it.
    m_model.ClearBoxes();
    Translation open = Translate("g(Amount:31", "long");
    EXPECT_EQ(open.expression, "theCnv.String_To_Long{{_sNumber1}}");
    EXPECT_EQ(m_model.BoxTexts().size(), 1u);
    EXPECT_EQ(open.itemNames, "IDC_ORDERS_7VIEW_FORM;  7;  1;  g_New;  theCnv.String_To_Long(_sVar1);\r\n");
    EXPECT_EQ(m_generator->m_bDataError, 0);
}

TEST_F(UserFunctionCallsTest, TheCountersRunOnFromWhereTheCallerLeftThem)
{
    Translation t = Translate("g(Amount:31)", "long", 5);
    EXPECT_EQ(t.expression, "theCnv.String_To_Long{{_sNumber5}}");
    EXPECT_EQ(t.calls, 6);
    EXPECT_EQ(t.references, 2);
}

TEST_F(UserFunctionCallsTest, TheDefinitionOfAFunctionAndTheConversionsOfItsParameters)
{
    BOOL notLibrary = 0, fullList = 1;
    long count = 0;
    CString result, classes = "kept", newName = "x";
    EXPECT_EQ(G().LookupUserFunction("nothing", &notLibrary, &result, &fullList, &count, &classes, &newName), 1);
    EXPECT_EQ(notLibrary, 1);
    EXPECT_EQ(result, "Double");
    EXPECT_EQ(fullList, 0);
    EXPECT_EQ(classes, "kept");
    EXPECT_EQ(newName, "");
    EXPECT_EQ(G().LookupUserFunction("theCnv.String_To_Double", &notLibrary, &result, &fullList, &count, &classes,
                                     &newName),
              2);
    EXPECT_EQ(classes, "String");
    EXPECT_EQ(newName, "_STRING_TO_DOUBLE");
    // A quote in a name ends nothing in the look-up.
    EXPECT_EQ(G().LookupUserFunction("g' OR '1'='1", &notLibrary, &result, &fullList, &count, &classes, &newName), 1);
    EXPECT_EQ(newName, "");

    Function("all", "Double", "Integer, Long, BOOL, Char, Double, DateTime, String, Money", "");
    struct Case
    {
        const char* function;
        int position;
        const char* conversion;
    };
    const Case cases[] = {
        {"all", 1, "theCnv.String_To_Integer"}, {"all", 2, "theCnv.String_To_Long"},
        {"all", 3, "theCnv.String_To_BOOL"},    {"all", 4, "theCnv.String_To_Char"},
        {"all", 5, "theCnv.String_To_Double"},  {"all", 6, "theCnv.String_To_DateTime"},
        {"all", 7, ""},                         {"all", 8, "Money"},
        {"all", 12, "Money"},                   {"missing", 1, "left alone"},
    };
    for (const Case& c : cases) {
        CString conversion = "left alone";
        G().GetParameterConversion(c.function, c.position, &conversion);
        EXPECT_EQ(conversion, c.conversion) << c.function << " " << c.position;
    }
}

} // namespace
