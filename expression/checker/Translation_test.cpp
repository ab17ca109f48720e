// Whole translations through both checkers, over a small model that types the operands.

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "expression/checker/CheckerTestModel.h"
#include "expression/checker/ConditionExpressionChecker.h"
#include "expression/checker/ExpressionChecker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What one translation gave.
struct Translation
{
    CString text;
    CString cls;
    int success = -7;
    std::vector<CString> boxes;
};

class TranslationTest : public CheckerModelTest
{
protected:
    long m_price = -1; // an object of data type Double
    long m_title = -1; // an object of data type String
    long m_done = -1;  // an object of data type Boolean
    long m_shown = -1; // another one
    long m_process = -1;

    void SetUp() override
    {
        CheckerModelTest::SetUp();
        m_price = AddMatter("Price", "Double");
        m_title = AddMatter("Title", "String");
        m_done = AddMatter("Done", "Boolean");
        m_shown = AddMatter("Shown", "Boolean");
        m_process = m_model.AddRow<CProcessSet>([](CProcessSet& s) { s.m_Name = "Ship"; });
        AddVariable(m_process, "g_name", "CString");
        AddVariable(m_process, "g_count", "long");
        AddVariable(m_process, "g_rate", "double");
        AddFunction("Neg", "Double", "Double", 1);
        AddFunction("Tax", "Double", "Double,Integer", 2);
    }

    Translation Run(CExpressionCheckerBase& checker, const CString& text, const CString& expected,
                    std::vector<int> answers = {})
    {
        for (int a : answers)
            m_boxes.Answer(a);
        size_t before = m_boxes.Boxes().size();
        Translation t;
        t.text = text;
        t.cls = expected;
        t.success = 1;
        CString result = checker.TranslateExpression(-1, t.text, t.cls, FALSE, &t.success, 0);
        EXPECT_EQ(result, t.text);
        std::vector<CString> texts = m_boxes.Texts();
        t.boxes.assign(texts.begin() + (long)before, texts.end());
        return t;
    }
    Translation Expression(const CString& text, const CString& expected, std::vector<int> answers = {},
                           bool knownProcess = true)
    {
        CExpressionChecker checker;
        if (knownProcess)
            checker.m_strProcessId = IntToText((int)m_process);
        Translation t = Run(checker, text, expected, answers);
        EXPECT_EQ(checker.m_nOperatorTop, -1) << text;
        EXPECT_EQ(checker.m_nOperandTop, -1) << text;
        return t;
    }
    Translation Condition(const CString& text, const CString& expected, std::vector<int> answers = {})
    {
        CConditionExpressionChecker checker;
        checker.m_strProcessId = IntToText((int)m_process);
        return Run(checker, text, expected, answers);
    }
};

// One translation and what it must give.
struct Case
{
    CString text;
    CString expected;
    std::vector<int> answers;
    CString result;
    CString cls;
    int success;
    std::vector<CString> boxes;
};

void Check(const Case& c, const Translation& t)
{
    SCOPED_TRACE(c.text);
    EXPECT_EQ(t.text, c.result);
    EXPECT_EQ(t.cls, c.cls);
    EXPECT_EQ(t.success, c.success);
    EXPECT_EQ(t.boxes, c.boxes);
}

const CString kQuestion = "A single symbol '=' will be changed to the logic symbole \"==\". Are you sure?";

CString Corrected(const CString& item, const CString& stepText)
{
    return "ERrror!  the item  '" + item + "'  in  an expression  \"" + stepText + "\",\n" +
           "its data type is not in required type set 'Statement'.Some error has been corrected. Please check again.";
}

CString LostRightItem(const CString& op, const CString& text)
{
    return "Error! the operator  '" + op + "'  lost a right-side item in expression '" + text + "'.";
}

CString LostRightItemAtEnd(const CString& op)
{
    return "Error! the operator  '" + op + "'  lost a right-side item  in expression '" + op + "'.";
}

} // namespace

TEST_F(TranslationTest, ReducesOperatorsIntoStatementsAndExpressions)
{
    const std::vector<Case> cases = {
        // An assignment to a text where a statement is required: the "=" is taken for a comparison
        // once the designer agrees.
        {"g_name = b", "Statement", {IDOK, IDYES}, "g_name==b", "Statement", 1, {Corrected("g_name=b", " b"), kQuestion}},
        {"g_name = b", "Statement", {IDOK, IDNO}, "g_name=b", "Statement", 1, {Corrected("g_name=b", " b"), kQuestion}},
        {"g_name = b+(c==d)", "Statement", {IDOK, IDYES}, "g_name==b+(c==d)", "Statement", 1,
         {"Error!  the item  'c==d'  in  an expression  \"d)\",\nits data type is not in required type set 'statement'.",
          kQuestion}},
        // Only a single "=" outside the literals is doubled.
        {"g_name = b + \"x=y\"", "Statement", {IDOK, IDYES}, "g_name==b+\"x=y\"", "Statement", 1,
         {"Error!  the item  '\"x=y\"'  in  an expression  \" \"x=y\"\",\nits data type is not in required type set "
          "'statement'.",
          kQuestion}},
        {"g_name = b+(c<=d)", "Statement", {IDOK, IDYES}, "g_name==b+(c<=d)", "Statement", 1,
         {"Error!  the item  'c<=d'  in  an expression  \"d)\",\nits data type is not in required type set 'statement'.",
          kQuestion}},
        // A leading sign.
        {"-x", "", {}, "-x", "", 1, {}},
        {"+x", "", {IDOK}, "+x", "", 1, {LostRightItem("+", "+x")}},
        {"* a", "", {IDOK}, "*a(", "", 1, {LostRightItem("*", "* a")}},
        // A text that ends with an infix operator gets an empty bracket as its right operand and
        // fails: it is not a finished expression.
        {"a +", "", {IDOK}, "a+(", "", 0, {LostRightItemAtEnd("+")}},
        {"a *", "", {IDOK}, "a*(", "", 0, {LostRightItemAtEnd("*")}},
        {"g_count >", "BOOL", {IDOK}, "g_count>(", "BOOL", 0, {LostRightItemAtEnd(">")}},
        // Brackets and separators.
        {"(a, b)", "", {}, "(a,b)", "", 1, {}},
        {"()", "", {IDOK}, "()", "", 1, {"Error! there are no items for operators '(' and its following ')]}'."}},
        {")", "", {IDOK}, ")", "", 1, {LostRightItem(")", ")")}},
        {"(", "", {IDOK}, "(", "", 1, {"Error! the symbol  '('  is redudant."}},
        // Equal priorities reduce from the left; an assignment followed by ";" is marked true or false.
        {"a - b - c", "", {}, "a-b-c", "", 1, {}},
        {"x = 1;", "", {}, "x=1;", "BOOL", 1, {}},
        {"x = 1", "", {}, "x=1", "long", 1, {}},
        // A call of two arguments, each converted to its parameter's class.
        {"Tax(g_rate, g_count)", "double", {}, "Tax(g_rate,theCnv.Long_To_Integer(g_count))", "double", 1, {}},
        // The operand in front of a comparison is not asked to be true or false; the comparison is.
        {"g_count < 3", "BOOL", {}, "g_count<3", "BOOL", 1, {}},
        {"g_name == \"x\" && g_count > 2", "BOOL", {}, "g_name==\"x\"&&g_count>2", "BOOL", 1, {}},
        {"g_count + g_rate", "double", {}, "theCnv.Long_To_Double(g_count)+g_rate", "double", 1, {}},
        {"g_count", "CString", {}, "theCnv.Long_To_String(g_count)", "CString", 1, {}},
        // The script editor's text ends in a NUL.
        {CString("g_count + 1\0", 12), "", {}, "g_count+1", "long", 1, {}},
    };
    for (const Case& c : cases)
        Check(c, Expression(c.text, c.expected, c.answers));
}

TEST_F(TranslationTest, ReturnsClassWordsAndEmptyTextsUntouched)
{
    for (const char* text : {"", "int", "double", "char", "BOOL", "bool", "CString", "CTime"}) {
        SCOPED_TRACE(text);
        CExpressionChecker checker;
        CString expr = text, cls = "long";
        int success = 7;
        EXPECT_EQ(checker.TranslateExpression(-1, expr, cls, FALSE, &success, 0), text);
        EXPECT_EQ(expr, text);
        EXPECT_EQ(cls, "long");
        EXPECT_EQ(success, 7);
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(TranslationTest, KeepsTheFirstFailureAndShowsOnlyTheFirstMessage)
{
    const CString noClass = "Caution! the data 'q'  does not have its desired data type ''.\n"
                            "Please go back ! to correct the error data: q";
    const std::vector<Case> cases = {
        // A class word with a leading blank, and "long" alone, are translated.
        {" int", "", {}, "int", "", 1, {}},
        {"long", "", {}, "long", "", 1, {}},
        {"x = 1; y = 2;", "", {}, "x=1;y=2;", "BOOL", 1, {}},
        // A rejected operand fails the translation, also when good steps follow; its operator is
        // lost with it, and later failures show nothing.
        {"q + 1", "", {IDOK}, "1", "long", 0, {noClass}},
        {"q + r * 2", "", {IDOK}, "2", "long", 0, {noClass}},
    };
    for (const Case& c : cases)
        Check(c, Expression(c.text, c.expected, c.answers, c.text[0] != 'q'));
}

TEST_F(TranslationTest, StopsWhereTheStacksWouldOverflowOrOperatorsStayOpen)
{
    const CString deepBrackets = CString('(', 101) + "1" + CString(')', 101);
    CString deepCalls;
    for (int i = 0; i < 150; ++i)
        deepCalls += "Neg(";
    deepCalls += "1" + CString(')', 150);
    struct Stop
    {
        CString text;
        CString message;
    };
    const Stop stops[] = {
        {deepBrackets, "Error! the expression is too long to be checked: more than 100 items wait on its operand stack."},
        {deepCalls, "Error! the expression is nested too deeply to be checked: more than 100 levels."},
        // An infix operator with no operand on either side can never be reduced.
        {"*", LostRightItem("*", "*")},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.text.Left(20));
        for (const char* kind : {"expression", "condition"}) {
            CExpressionChecker expression;
            CConditionExpressionChecker condition;
            CExpressionCheckerBase& checker = *kind == 'e' ? (CExpressionCheckerBase&)expression : condition;
            checker.m_strProcessId = IntToText((int)m_process);
            m_boxes.Answer(IDOK);
            size_t before = m_boxes.Boxes().size();
            Translation t = Run(checker, s.text, "");
            EXPECT_EQ(t.success, 0) << kind;
            EXPECT_EQ(m_boxes.Boxes().size(), before + 1) << kind;
            EXPECT_EQ(m_boxes.LastText(), s.message) << kind;
            EXPECT_EQ(checker.m_nOperatorTop, -1) << kind;
            EXPECT_EQ(checker.m_nOperandTop, -1) << kind;
        }
    }
}

TEST_F(TranslationTest, OnlyTheConditionCheckerKeepsTheExpectedClassThroughComparisons)
{
    Check({"", "", {}, "g_rate<1;g_count", "long", 1, {}}, Expression("g_rate < 1; g_count", "BOOL"));
    Check({"", "", {}, "g_rate<theCnv.Long_To_Double(1);g_count", "BOOL", 1, {}}, Condition("g_rate < 1; g_count", "BOOL"));
}

TEST_F(TranslationTest, TheConditionCheckerFoldsKnownTruthValuesAndIntegers)
{
    const CString done = Ref("Done", m_done);   // known true
    const CString shown = Ref("Shown", m_shown); // known false
    const CString price = Ref("Price", m_price); // open
    const std::vector<Case> cases = {
        {"TRUE || x", "BOOL", {}, "TRUE", "BOOL", 1, {}},
        {"x || TRUE", "BOOL", {}, "TRUE", "BOOL", 1, {}},
        {"x && FALSE", "BOOL", {}, "FALSE", "BOOL", 1, {}},
        {"FALSE && x", "BOOL", {}, "FALSE", "BOOL", 1, {}},
        // A literal that does not decide the whole leaves the other operand.
        {"FALSE || x", "BOOL", {}, "x", "BOOL", 1, {}},
        {"x && TRUE", "BOOL", {}, "x", "BOOL", 1, {}},
        {"TRUE && TRUE", "BOOL", {}, "TRUE", "BOOL", 1, {}},
        {"x || y", "BOOL", {}, "x||y", "BOOL", 1, {}},
        {done + " || x", "BOOL", {}, "TRUE", "BOOL", 1, {}},
        {shown + " && x", "BOOL", {}, "FALSE", "BOOL", 1, {}},
        {done + " && " + shown, "BOOL", {}, "FALSE", "BOOL", 1, {}},
        {price + " > 2 && x", "BOOL", {}, price + ">theCnv.Long_To_Double(2)&&x", "BOOL", 1, {}},
        // Brackets around a truth literal vanish; other brackets stay.
        {"(1)", "BOOL", {}, "TRUE", "BOOL", 1, {}},
        {"(false)", "BOOL", {}, "FALSE", "BOOL", 1, {}},
        {"(" + done + ")", "BOOL", {}, "TRUE", "BOOL", 1, {}},
        {"(x)", "BOOL", {}, "(x)", "", 1, {}},
        {"{1}", "BOOL", {}, "{1}", "BOOL", 1, {}},
        {"!TRUE", "BOOL", {}, "FALSE", "BOOL", 1, {}},
        {"!0", "BOOL", {}, "TRUE", "BOOL", 1, {}},
        {"!(0)", "BOOL", {}, "TRUE", "BOOL", 1, {}},
        {"!x", "BOOL", {}, "!x", "BOOL", 1, {}},
        // Integer arithmetic and comparisons.
        {"3 + 4", "", {}, "7", "long", 1, {}},
        {"7 / 2", "", {}, "3.0", "long", 1, {}},
        {"7 / 0", "", {}, "7/0", "long", 1, {}},
        {"3 < 4", "BOOL", {}, "TRUE", "BOOL", 1, {}},
        {"4 == 3", "BOOL", {}, "FALSE", "BOOL", 1, {}},
        {"2147483647 + 1", "", {}, "2147483647+1", "long", 1, {}},
        {"3 += 4", "", {IDOK}, "3", "long", 1,
         {"ERrror!  the item  '3'  in  an expression  \"3 += 4\",\nits data type is not in required type set 'Statement'."}},
    };
    int ids[] = {(int)m_done, (int)m_shown, (int)m_price};
    int values[] = {1, 0, 2};
    for (const Case& c : cases) {
        CConditionExpressionChecker checker;
        checker.m_strProcessId = IntToText((int)m_process);
        checker.m_pnValueIds = ids;
        checker.m_pnValues = values;
        checker.m_nValueCount = 3;
        Check(c, Run(checker, c.text, c.expected, c.answers));
    }
}

TEST_F(TranslationTest, TheConditionCheckerCorrectsAnAssignmentInTheNativeLanguage)
{
    NativeLanguageMode = 1;
    const CString title = Ref("Title", m_title);
    const CString text = title + " = g_name";
    Translation t = Condition(text, "BOOL", {IDOK, IDYES});
    EXPECT_EQ(t.text, title + "==g_name");
    EXPECT_EQ(t.cls, "BOOL");
    const std::vector<CString> boxes = {
        "错误！该项目的  '" + title + "=g_name'  在表达句里  \"" + text + "\",\n其数据类型是不是所需的类型集 'Statement'.\n\n"
            "部分错误已经改正. 请再仔细检查一次, 看看是否再有错误.",
        kQuestion};
    EXPECT_EQ(t.boxes, boxes);
}

// Conditions and values as the form rules and the generators hand them over.
TEST_F(TranslationTest, TranslatesTheTextsOfFormRulesThroughBothCheckers)
{
    AddFunction("Greeting", "String", "String", 1);
    const CString done = Ref("Done", m_done);
    const CString price = Ref("Price", m_price);
    const CString stale = Ref("Cost", m_price);
    struct Row
    {
        CString text;
        CString expected;
        CString expression; // the expression checker's result
        CString exprClass;
        CString condition; // the condition checker's result, with Done known true
        CString condClass;
    };
    const Row rows[] = {
        {done + " && " + stale + " > 10", "BOOL", done + "&&" + price + ">10", "BOOL",
         stale + ">theCnv.Long_To_Double(10)", "BOOL"},
        {"!" + done + " || g_count == 0", "BOOL", "!" + done + "||g_count==0", "BOOL", "g_count==0", "BOOL"},
        {price + " * g_count", "double", price + "*theCnv.Long_To_Double(g_count)", "double", price + "*g_count",
         "double"},
        {"theCnv.Long_To_String(g_count) + g_name", "CString", "theCnv.Long_To_String(g_count)+g_name", "CString",
         "theCnv.Long_To_String(g_count)+g_name", "CString"},
        {"Greeting(g_name) + \"!\"", "CString", "Greeting(g_name)+\"!\"", "CString", "Greeting(g_name)+\"!\"", "CString"},
        {"Tax(" + price + ", 2) * 1.5", "double", "Tax(" + price + ",2)*1.5", "double", "Tax(" + price + ",2)*1.5", "double"},
        {"Tax(" + price + ", 2) > 1.5", "BOOL", "Tax(" + price + ",2)>1.5", "BOOL", "Tax(" + price + ",2)>1.5", "BOOL"},
        {"Greeting(g_name) == \"hi\"", "BOOL", "Greeting(g_name)==\"hi\"", "BOOL", "Greeting(g_name)==\"hi\"", "BOOL"},
    };
    int ids[] = {(int)m_done};
    int values[] = {1};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Translation e = Expression(r.text, r.expected);
        EXPECT_EQ(e.text, r.expression);
        EXPECT_EQ(e.cls, r.exprClass);
        EXPECT_EQ(e.success, 1);
        EXPECT_TRUE(e.boxes.empty());
        CConditionExpressionChecker checker;
        checker.m_strProcessId = IntToText((int)m_process);
        checker.m_pnValueIds = ids;
        checker.m_pnValues = values;
        checker.m_nValueCount = 1;
        Translation c = Run(checker, r.text, r.expected);
        EXPECT_EQ(c.text, r.condition);
        EXPECT_EQ(c.cls, r.condClass);
        EXPECT_EQ(c.success, 1);
        EXPECT_TRUE(c.boxes.empty());
    }
}
