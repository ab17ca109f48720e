// Reading the next operator: bracket lists, calls and the identification of the called function.

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "expression/checker/ConditionExpressionChecker.h"
#include "expression/checker/ExpressionChecker.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What one GetNextOperator call gives.
struct NextOperator
{
    CString expr;
    CString op;
    int priority = -7;
    CString kind;
    CString result;
    CString left;
    CString right;
    CString operand;
    CString head;
    CString params[CHECKER_LIST_SIZE];
    CString args[CHECKER_LIST_SIZE];
    CString bracket;
    CString separator;
    int count = -7;

    std::vector<CString> Args() const { return std::vector<CString>(args, args + count); }
    std::vector<CString> Params() const
    {
        std::vector<CString> list;
        for (const CString& p : params)
            if (!p.IsEmpty())
                list.push_back(p);
        return list;
    }
};

NextOperator ReadNext(CExpressionCheckerBase& checker, const CString& text)
{
    NextOperator n;
    n.expr = text;
    checker.GetNextOperator(n.expr, n.op, &n.priority, n.kind, n.result, n.left, n.right, n.operand, n.head,
                            n.params, n.args, n.bracket, n.separator, &n.count, FALSE);
    return n;
}

class NextOperatorTest : public EnglishTest
{
protected:
    ModelFixture m_model;

    // The table keeps parameter classes only for a function with a parameter number.
    void AddFunction(const char* name, const char* result, const char* params)
    {
        m_model.AddRow<CUser_Function_Type_DefinitionSet>([&](CUser_Function_Type_DefinitionSet& s) {
            s.m_Function_Name = name;
            s.m_Parameter_Number = *params ? 1 : 0;
            s.m_Return_Value_Class = result;
            s.m_String_To_Parameter_Classes = params;
        });
    }
    // Reads the text with the checker and gives the message boxes it showed, answering each.
    std::vector<CString> Messages(CExpressionCheckerBase& checker, const CString& text, NextOperator* pResult,
                                  size_t expected)
    {
        for (size_t i = 0; i < expected; ++i)
            m_boxes.Answer(IDOK);
        size_t before = m_boxes.Boxes().size();
        *pResult = ReadNext(checker, text);
        std::vector<CString> texts = m_boxes.Texts();
        return std::vector<CString>(texts.begin() + (long)before, texts.end());
    }
};

} // namespace

TEST_F(NextOperatorTest, SplitsArgumentsSubscriptsAndStatementsOffTheirBrackets)
{
    struct Case
    {
        const char* text;
        std::vector<CString> entries;
        const char* rest;
    };
    const Case cases[] = {
        {"sin()", {}, ""},
        {"f(a, )", {"a"}, ""},
        {"f(,a)", {"", "a"}, ""},
        {"f(g(a,b),c) + 1", {"g(a,b)", "c"}, " + 1"},
        {"f(\"a,b\") * 2", {"\"a,b\""}, " * 2"},
        {"f( a , b )", {" a ", " b"}, ""},
        // The item separator ends the list, and goes with it.
        {"f(a\\&b)", {"a"}, "b)"},
        {"f(a, b\\&c)", {"a", " b"}, "c)"},
        {"f(a)+b\\&c", {"a"}, "+b\\&c"},
        {"a[i][j]", {"i"}, "[j]"},
        {"a[]", {""}, ""},
        // A block and a plain bracket leave the text as it was.
        {"{ x = 1; y = 2; }", {" x = 1", " y = 2", " "}, " x = 1; y = 2; }"},
        {"(a + b) * c", {}, "a + b) * c"},
    };
    CExpressionChecker checker;
    checker.m_bShowMessage = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NextOperator n = ReadNext(checker, c.text);
        EXPECT_EQ(n.Args(), c.entries);
        EXPECT_EQ(n.expr, c.rest);
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(NextOperatorTest, KnowsEveryConversionFunctionUnderItsNameAndItsMacroForm)
{
    struct Row
    {
        const char* name;
        const char* macro;
        const char* parameter;
        const char* result;
    };
    const Row rows[] = {
        {"theCnv.Integer_To_String", "_IINTEGER_TO_STRING", "long", "CString"},
        {"theCnv.Integer_To_BOOL", "_IINTEGER_TO_BOOL", "long", "BOOL"},
        {"theCnv.Integer_To_Char", "_IINTEGER_TO_CHAR", "long", "char"},
        {"theCnv.Integer_To_Long", "_IINTEGER_TO_LONG", "long", "long"},
        {"theCnv.Integer_To_Double", "_IINTEGER_TO_DOUBLE", "long", "double"},
        {"theCnv.Char_To_String", "_CHAR_TO_STRING", "char", "CString"},
        {"theCnv.Char_To_BOOL", "_CHAR_TO_BOOL", "char", "BOOL"},
        {"theCnv.Char_To_Integer", "_CHAR_TO_INTEGER", "char", "long"},
        {"theCnv.Char_To_Long", "_CHAR_TO_LONG", "char", "long"},
        {"theCnv.Char_To_Double", "_CHAR_TO_DOUBLE", "char", "double"},
        {"theCnv.BOOL_To_String", "_BOOL_TO_STRING", "BOOL", "CString"},
        {"theCnv.BOOL_To_Char", "_BOOL_TO_CHAR", "BOOL", "char"},
        {"theCnv.BOOL_To_Integer", "_BOOL_TO_INTEGER", "BOOL", "long"},
        {"theCnv.BOOL_To_Long", "_BOOL_TO_LONG", "BOOL", "long"},
        {"theCnv.BOOL_To_Double", "_BOOL_TO_DOUBLE", "BOOL", "double"},
        {"theCnv.Long_To_String", "_LONG_TO_STRING", "long", "CString"},
        {"theCnv.Long_To_BOOL", "_LONG_TO_BOOL", "long", "BOOL"},
        {"theCnv.Long_To_Integer", "_LONG_TO_INTEGER", "long", "long"},
        {"theCnv.Long_To_Char", "_LONG_TO_CHAR", "long", "char"},
        {"theCnv.Long_To_Double", "_LONG_TO_DOUBLE", "long", "double"},
        {"theCnv.Double_To_String", "_DOUBLE_TO_STRING", "double", "CString"},
        {"theCnv.Double_To_BOOL", "_DOUBLE_TO_BOOL", "double", "BOOL"},
        {"theCnv.Double_To_Integer", "_DOUBLE_TO_INTEGER", "double", "long"},
        {"theCnv.Double_To_Char", "_DOUBLE_TO_CHAR", "double", "char"},
        {"theCnv.Double_To_Long", "_DOUBLE_TO_LONG", "double", "long"},
        {"theCnv.String_To_Integer", "_STRING_TO_INTEGER", "CString", "long"},
        {"theCnv.String_To_BOOL", "_STRING_TO_BOOL", "CString", "BOOL"},
        {"theCnv.String_To_Double", "_STRING_TO_DOUBLE", "CString", "double"},
        {"theCnv.String_To_Char", "_STRING_TO_CHAR", "CString", "char"},
        {"theCnv.String_To_Long", "_STRING_TO_LONG", "CString", "long"},
        {"theCnv.String_To_DateTime", "_STRING_TO_DATETIME", "CString", "CTime"},
        {"theCnv.DateTime_To_String", "_DATETIME_TO_STRING", "CTime", "CString"},
    };
    CExpressionChecker checker;
    for (const Row& row : rows) {
        for (const char* name : {row.name, row.macro}) {
            SCOPED_TRACE(name);
            NextOperator n = ReadNext(checker, CString(name) + "(x) + 1");
            EXPECT_EQ(n.Params(), std::vector<CString>{row.parameter});
            EXPECT_EQ(n.result, row.result);
            EXPECT_EQ(n.Args(), std::vector<CString>{"x"});
        }
    }
    // Only these spellings: a macro of an Integer source has a doubled I.
    m_boxes.Answer(IDOK).Answer(IDOK);
    EXPECT_TRUE(ReadNext(checker, "_INTEGER_TO_LONG(x)").Params().empty());
    EXPECT_EQ(m_boxes.Boxes().size(), 2u);
}

TEST_F(NextOperatorTest, GivesTheTableEntryOfThePlainOperator)
{
    CExpressionChecker checker;
    NextOperator plus = ReadNext(checker, "a + b");
    EXPECT_EQ(plus.op, "+");
    EXPECT_EQ(plus.priority, 60);
    EXPECT_EQ(plus.kind, "xfy");
    EXPECT_EQ(plus.left, "int,long,double,CString");
    EXPECT_EQ(plus.count, 0);
    EXPECT_EQ(plus.expr, " b");
    // A bracket behind a name is a call: no kind, and the separator of its arguments.
    NextOperator call = ReadNext(checker, " theCnv.Long_To_String( n ) + 1");
    EXPECT_EQ(call.head, "theCnv.Long_To_String(");
    EXPECT_EQ(call.kind, "");
    EXPECT_EQ(call.priority, 20);
    EXPECT_EQ(call.separator, ",");
    EXPECT_EQ(call.Args(), std::vector<CString>{" n"});
    NextOperator bracket = ReadNext(checker, "(a)");
    EXPECT_EQ(bracket.kind, "f");
    // At the end of the text nothing is read and nothing is reported.
    NextOperator end = ReadNext(checker, "");
    EXPECT_EQ(end.op, "");
    EXPECT_EQ(end.kind, "");
    EXPECT_EQ(end.priority, -7);
    EXPECT_EQ(end.count, 0);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(NextOperatorTest, ReportsUnclosedBracketsAndUnknownOperatorsOnce)
{
    struct Case
    {
        const char* text;
        bool condition;
        int native;
        const char* message;
    };
    const Case cases[] = {
        {"theCnv.Long_To_String(a", false, 0, "Error! the symbol  '('  is redudant."},
        {"(a + b", false, 0, "Error! the symbol  '('  is redudant."},
        {"a[i", false, 0, "Error! the symbol  '['  is redudant."},
        {"{ x = 1", false, 0, "Error! the symbol  '{'  is redudant."},
        {"a => b", false, 0, "Error! this operator  '=>'  is wrong."},
        {"(a + b", false, 1, "Error! the symbol  '('  is redudant."},
        {"(a + b", true, 0, "Error! the symbol  '('  is redudant."},
        {"(a + b", true, 1, "出错! 这个符号  '('  是多余的."},
        {"a[i", true, 1, "出错! 这个符号  '['  是多余的."},
        {"{ x = 1", true, 1, "出错! 这个符号  '{'  是多余的."},
        {"a => b", true, 1, "Error! this operator  '=>'  is wrong."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.condition ? " condition" : "") + (c.native ? " native" : ""));
        NativeLanguageMode = c.native;
        CExpressionChecker expression;
        CConditionExpressionChecker condition;
        CExpressionCheckerBase& checker = c.condition ? (CExpressionCheckerBase&)condition : expression;
        NextOperator n;
        EXPECT_EQ(Messages(checker, c.text, &n, 1), std::vector<CString>{c.message});
        EXPECT_EQ(checker.m_bShowMessage, 0);
        // The second time the checker stays silent.
        EXPECT_TRUE(Messages(checker, c.text, &n, 0).empty());
    }
    CExpressionChecker checker;
    NextOperator n;
    Messages(checker, "theCnv.Long_To_String(a", &n, 1);
    EXPECT_EQ(n.Args(), std::vector<CString>{"a"});
    EXPECT_EQ(n.expr, "");
}

TEST_F(NextOperatorTest, IdentifiesTheCalledFunctionAndCautionsAboutUnknownCalls)
{
    AddFunction("Area", "Double", "Double, Double");
    AddFunction("Label", "String", "");
    AddFunction("O'Neil", "String", "String");
    long process = m_model.AddRow<CProcessSet>([](CProcessSet& s) {
        s.m_Name = "Calc";
        s.m_Programming_Name = "Calc_Total";
        s.m_Method_Function = "Calc( long a, double b ) ";
        s.m_Method_Return_Type = "Double";
    });
    const CString id = IntToText((int)process);
    auto caution1 = [](const CString& name, int count) {
        return "Caution1 ! the function '" + name + "' which has " + IntToText(count) +
               " parameters does not existed in our function definition list.";
    };
    auto caution = [](const CString& name, int count) {
        return "Caution ! the function '" + name + "' which has " + IntToText(count) +
               " parameters does not existed in our function definition list.";
    };
    struct Case
    {
        CString text;
        std::vector<CString> params;
        CString result;
        std::vector<CString> expressionMessages;
        std::vector<CString> conditionMessages;
    };
    const Case cases[] = {
        {"theCnv.Long_To_String(a, b)", {"long"}, "CString", {caution1("theCnv.Long_To_String", 2)},
         {caution1("theCnv.Long_To_String", 2)}},
        {"_IINTEGER_TO_LONG(a)", {"long"}, "long", {}, {}},
        {"_DATETIME_TO_STRING(t)", {"CTime"}, "CString", {}, {}},
        // Conversion names are compared with case.
        {"theCnv.long_to_string(a)", {}, "", {caution1("theCnv.long_to_string", 1), caution("theCnv.long_to_string", 1)},
         {caution("theCnv.long_to_string", 1)}},
        {"Area(x, y)", {"Double", "Double"}, "double", {}, {}},
        // The call check wants the name exactly; the match by name, as the table compares it, does not.
        {"area(x, y)", {"double", "double"}, "double", {caution1("area", 2)}, {}},
        {"O'Neil(x)", {"String"}, "CString", {}, {}},
        {"O'Neil(x, y)", {"String"}, "CString", {caution1("O'Neil", 2)}, {caution1("O'Neil", 2)}},
        // A function without parameter classes fits only a call without arguments.
        {"Label()", {}, "CString", {}, {}},
        {"Label(x)", {}, "CString", {caution1("Label", 1), caution("Label", 1)}, {caution("Label", 1)}},
        // Processes are called by their label or by their id and name.
        {"Calc:" + id + "(x, y)", {"long a", "double b"}, "double", {}, {}},
        {id + "::Calc(x)", {"long a", "double b"}, "double", {caution1("Calc_Total", 1)}, {caution1("Calc_Total", 1)}},
        {"Calc:ab(x)", {}, "", {caution1("Calc:ab", 1), caution("Calc:ab", 1)}, {caution("Calc:ab", 1)}},
        {"Calc:99999(x)", {}, "", {caution1("Calc:99999", 1), caution("Calc:99999", 1)}, {caution("Calc:99999", 1)}},
    };
    for (const Case& c : cases) {
        for (int condition = 0; condition < 2; ++condition) {
            SCOPED_TRACE(c.text + (condition ? " (condition checker)" : ""));
            CExpressionChecker expression;
            CConditionExpressionChecker conditionChecker;
            CExpressionCheckerBase& checker = condition ? (CExpressionCheckerBase&)conditionChecker : expression;
            const std::vector<CString>& expected = condition ? c.conditionMessages : c.expressionMessages;
            NextOperator n;
            EXPECT_EQ(Messages(checker, c.text, &n, expected.size()), expected);
            EXPECT_EQ(n.Params(), c.params);
            EXPECT_EQ(n.result, c.result);
            // Cautions leave the next error free to be shown.
            EXPECT_EQ(checker.m_bShowMessage, 1);
        }
    }
}

TEST_F(NextOperatorTest, TheExpressionCheckerReadsAnIfConditionAsATruthValue)
{
    for (const char* text : {"if(a > b) x = 1;", "if (a > b) x = 1;", "if  (a > b) x = 1;"}) {
        SCOPED_TRACE(text);
        CExpressionChecker checker;
        NextOperator n = ReadNext(checker, text);
        EXPECT_EQ(n.Args(), std::vector<CString>{"a > b"});
        EXPECT_EQ(n.Params(), std::vector<CString>{"BOOL"});
        EXPECT_EQ(n.expr, " x = 1;");
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
    // The condition checker knows no conditional: "if" is a function it cannot find.
    CConditionExpressionChecker condition;
    NextOperator n;
    EXPECT_EQ(Messages(condition, "if (a > b)", &n, 1),
              std::vector<CString>{"Caution ! the function 'if' which has 1 parameters does not existed in our function "
                                   "definition list."});
}

TEST_F(NextOperatorTest, ASignAfterALabelIsAnOperatorAndNoProcessId)
{
    CExpressionChecker checker;
    NextOperator n = ReadNext(checker, "Calc:-(x)");
    EXPECT_EQ(n.operand, "Calc:");
    EXPECT_EQ(n.op, "-");
    EXPECT_EQ(n.result, "int,long,double");
    EXPECT_EQ(n.expr, "(x)");
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(NextOperatorTest, TheConditionCheckerCautionsInTheNativeLanguage)
{
    NativeLanguageMode = 1;
    CConditionExpressionChecker checker;
    NextOperator n;
    EXPECT_EQ(Messages(checker, "theCnv.Long_To_String(a, b)", &n, 1),
              std::vector<CString>{"警告 ! 这个函数进程 'theCnv.Long_To_String' 使用了 2个参数，这样的函数进程不存在于我们的函数定义列表里.\n"
                                   "你须要修改或者暂时删除这个函数进程的使用."});
    EXPECT_EQ(Messages(checker, "nothing(a)", &n, 1),
              std::vector<CString>{"注意！函数 'nothing' 它有1 参数不存在于我们的功能定义列表中."});
    // The expression checker speaks English whatever the language.
    CExpressionChecker expression;
    EXPECT_EQ(Messages(expression, "nothing()", &n, 1),
              std::vector<CString>{"Caution ! the function 'nothing' which has 0 parameters does not existed in our function definition list."});
}

TEST_F(NextOperatorTest, MatchesUserFunctionsByNameAndRecognisedParameterClasses)
{
    AddFunction("Mix", "Integer", "String,  Double, Integer");
    AddFunction("Odd", "Char", "String,Number");
    AddFunction("When", "Time", "Time, Date");
    struct Case
    {
        const char* name;
        int args;
        BOOL match;
        std::vector<CString> params;
        const char* result;
    };
    const Case cases[] = {
        {"Mix", 3, TRUE, {"CString", "double", "long"}, "long"},
        {"Mix", 2, FALSE, {"CString", "double", "long"}, "long"},
        {"Odd", 2, FALSE, {"CString"}, "char"},
        {"Odd", 1, TRUE, {"CString"}, "char"},
        {"When", 2, TRUE, {"CTime", "CTime"}, "Time"},
        {"Nobody", 0, FALSE, {}, "kept"},
        {"O'Neil", 0, FALSE, {}, "kept"},
    };
    CExpressionChecker checker;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString params[CHECKER_LIST_SIZE];
        CString result = "kept";
        EXPECT_EQ(checker.MatchUserFunction(c.name, c.args, params, result), c.match);
        std::vector<CString> got;
        for (const CString& p : params)
            if (!p.IsEmpty())
                got.push_back(p);
        EXPECT_EQ(got, c.params);
        EXPECT_EQ(result, c.result);
    }
}

TEST_F(NextOperatorTest, FailsACallWithMoreArgumentsThanTheListHolds)
{
    CString twenty = "theCnv.Long_To_String(a1";
    for (int i = 2; i <= 20; ++i)
        twenty += ", a" + IntToText(i);
    CExpressionChecker checker;
    NextOperator n;
    m_boxes.Answer(IDOK);
    ReadNext(checker, twenty + ")");
    EXPECT_EQ(m_boxes.LastText(), "Caution1 ! the function 'theCnv.Long_To_String' which has 20 parameters does not "
                                  "existed in our function definition list.");
    EXPECT_FALSE(checker.m_bLimitExceeded);

    CExpressionChecker longer;
    m_boxes.Answer(IDOK);
    n = ReadNext(longer, twenty + ", a21) + x");
    EXPECT_TRUE(longer.m_bLimitExceeded);
    EXPECT_EQ(n.count, CHECKER_LIST_SIZE);
    EXPECT_EQ(n.args[19], " a20");
    EXPECT_EQ(n.expr, " + x");
    EXPECT_EQ(m_boxes.LastText(),
              "Error! the list of  'theCnv.Long_To_String('  has more than 20 items; the checker reads at most 20.");
    EXPECT_EQ(longer.m_bShowMessage, 0);
}
