// Bringing the two operands of a binary operator to one class.

#include "expression/checker/ConditionExpressionChecker.h"
#include "expression/checker/ExpressionChecker.h"
#include "testing/SystemEnglishTest.h"

#include <gtest/gtest.h>

namespace {

struct Operands
{
    CString leftText;
    CString leftType;
    CString rightText;
    CString rightType;
};

// Puts left operand, operator and right operand on the checker's operand stack, matches them as
// the reduction does, and gives back the two operands.
Operands Match(CExpressionCheckerBase& checker, const CString& op, const Operands& in, const CString& expression,
               BOOL dates)
{
    checker.PushOperand(in.leftText, in.leftType);
    checker.PushOperand(op, "");
    checker.PushOperand(in.rightText, in.rightType);
    checker.MatchOperandTypes(op, 1, expression, dates);
    return {checker.m_strOperandText[0], checker.m_strOperandType[0], checker.m_strOperandText[2],
            checker.m_strOperandType[2]};
}

void ExpectOperands(const Operands& got, const Operands& want)
{
    EXPECT_EQ(got.leftText, want.leftText);
    EXPECT_EQ(got.leftType, want.leftType);
    EXPECT_EQ(got.rightText, want.rightText);
    EXPECT_EQ(got.rightType, want.rightType);
}

class OperandBalancing : public EnglishTest
{
};

} // namespace

TEST_F(OperandBalancing, PromotesTheWeakerOperandToTheStrongerClass)
{
    struct Case
    {
        const char* op;
        Operands in;
        BOOL dates;
        Operands out;
    };
    const Case cases[] = {
        {"+", {"a", "double", "5", "long"}, 0, {"a", "double", "5", "double"}},
        {"+", {"a", "double", "n", "long"}, 0, {"a", "double", "theCnv.Long_To_Double(n)", "double"}},
        {"+", {"n", "long", "a", "double"}, 0, {"theCnv.Long_To_Double(n)", "double", "a", "double"}},
        {"-", {"s", "CString", "a", "double"}, 0, {"theCnv.String_To_Double(s)", "double", "a", "double"}},
        {"+", {"i", "int", "n", "long"}, 0, {"theCnv.Integer_To_Long(i)", "long", "n", "long"}},
        {"+", {"7", "int", "n", "long"}, 0, {"7", "long", "n", "long"}},
        {"+", {"b", "BOOL", "c", "char"}, 0, {"theCnv.BOOL_To_Char(b)", "char", "c", "char"}},
        {"+", {"i", "int", "s", "CString"}, 0, {"i", "int", "theCnv.String_To_Integer(s)", "int"}},
        {"&&", {"b", "BOOL", "s", "CString"}, 0, {"b", "BOOL", "theCnv.String_To_BOOL(s)", "BOOL"}},
        // The kind of operator does not matter here.
        {"=", {"s", "CString", "n", "long"}, 0, {"theCnv.String_To_Long(s)", "long", "n", "long"}},
        // A date met by a text becomes text, written only when dates are converted.
        {"<", {"t", "CTime", "s", "CString"}, 0, {"t", "CString", "s", "CString"}},
        {"<", {"t", "CTime", "s", "CString"}, 1, {"theCnv.DateTime_To_String(t)", "CString", "s", "CString"}},
        // Synonyms first: Integer against Long is int against long.
        {"+", {"a", "Integer", "b", "Long"}, 0, {"theCnv.Integer_To_Long(a)", "long", "b", "long"}},
        {"+", {"a", "string", "b", "String"}, 0, {"a", "CString", "b", "CString"}},
        {"+", {"a", "bool", "b", "boolean"}, 0, {"a", "BOOL", "b", "BOOL"}},
        // Pairs without a rule stay as they are.
        {"+", {"t", "CTime", "d", "double"}, 0, {"t", "CTime", "d", "double"}},
        {"+", {"x", "Statement", "d", "double"}, 0, {"x", "statement", "d", "double"}},
        // An operator in the right operand that binds more tightly is reduced first.
        {"+", {"a", "double", "b * c", "long"}, 0, {"a", "double", "b * c", "long"}},
        {"*", {"a", "double", "b + c", "long"}, 0, {"a", "double", "theCnv.Long_To_Double(b + c)", "double"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.in.leftType) + " " + c.op + " " + c.in.rightType + " " + c.in.rightText);
        CExpressionChecker checker;
        Operands got = c.in;
        checker.BalanceOperandTypes(c.op, &got.leftText, &got.leftType, &got.rightText, &got.rightType, c.dates);
        ExpectOperands(got, c.out);
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(OperandBalancing, MatchesTheOperandsByTheKindOfOperator)
{
    struct Case
    {
        const char* op;
        Operands in;
        const char* expression;
        BOOL dates;
        Operands expression_;
        Operands condition;
    };
    const Case cases[] = {
        // Assignments: the right operand takes the left operand's class.
        {"=", {"s", "CString", "n", "long"}, "s = n", 0,
         {"s", "CString", "theCnv.Long_To_String(n)", "CString"}, {"s", "CString", "theCnv.Long_To_String(n)", "CString"}},
        {"=", {"n", "long", "s", "CString"}, "n = s", 0,
         {"n", "long", "theCnv.String_To_Long(s)", "long"}, {"n", "long", "theCnv.String_To_Long(s)", "long"}},
        {"=", {"t", "CTime", "s", "CString"}, "t = s", 1,
         {"t", "CTime", "theCnv.String_To_DateTime(s)", "CTime"}, {"t", "CTime", "theCnv.String_To_DateTime(s)", "CTime"}},
        {"=", {"s", "CString", "t", "CTime"}, "s = t", 1,
         {"s", "CString", "theCnv.DateTime_To_String(t)", "CString"}, {"s", "CString", "t", "CString"}},
        {"=", {"n", "long", "d", "double"}, "n = d", 0,
         {"n", "long", "theCnv.Double_To_Long(d)", "long"}, {"n", "long", "(long) d", "double"}},
        {"<<=", {"n", "long", "b", "BOOL"}, "n <<= b", 0,
         {"n", "long", "theCnv.BOOL_To_Long(b)", "long"}, {"n", "long", "theCnv.BOOL_To_Long(b)", "BOOL"}},
        // Other operators: dates over texts, texts over everything else.
        {"<", {"s", "CString", "t", "CTime"}, "s < t", 0, {"s", "CTime", "t", "CTime"}, {"s", "CTime", "t", "CTime"}},
        {"+", {"n", "long", "s", "CString"}, "n + s", 0,
         {"theCnv.Long_To_String(n)", "CString", "s", "CString"}, {"theCnv.Long_To_String(n)", "CString", "s", "CString"}},
        {"-", {"n", "long", "d", "double"}, "n - d", 0,
         {"n", "long", "theCnv.Double_To_Long(d)", "long"}, {"n", "long", "(long) d", "double"}},
        // "==" and "!=" bring integral operands to long or char.
        {"==", {"a", "int", "b", "double"}, "a == b", 0,
         {"a", "int", "theCnv.Double_To_Long(b)", "long"}, {"a", "int", "(long) b", "long"}},
        {"==", {"a", "double", "b", "long"}, "a == b", 0,
         {"theCnv.Double_To_Long(a)", "long", "b", "long"}, {"(long) a", "long", "b", "long"}},
        {"!=", {"c", "char", "d", "double"}, "c != d", 0,
         {"c", "char", "theCnv.Double_To_Char(d)", "char"}, {"c", "char", "(char) d", "char"}},
        {"==", {"d", "double", "b", "BOOL"}, "d == b", 0, {"d", "double", "b", "BOOL"}, {"d", "double", "b", "BOOL"}},
        {"==", {"n", "long", "n", "long"}, "n == n", 0, {"n", "long", "n", "long"}, {"n", "long", "n", "long"}},
        // The expression checker waits for an operator that binds more tightly; the condition
        // checker does not look ahead.
        {"+", {"n", "long", "d", "double"}, "d * 2", 0, {"n", "long", "d", "double"}, {"n", "long", "(long) d", "double"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.in.leftType) + " " + c.op + " " + c.in.rightType);
        CExpressionChecker expression;
        ExpectOperands(Match(expression, c.op, c.in, c.expression, c.dates), c.expression_);
        CConditionExpressionChecker condition;
        ExpectOperands(Match(condition, c.op, c.in, c.expression, c.dates), c.condition);
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(OperandBalancing, ADateComparedWithANumberIsReported)
{
    CExpressionChecker checker;
    m_boxes.Answer(IDOK);
    ExpectOperands(Match(checker, "<", {"t", "CTime", "d", "double"}, "t < d", 0), {"t", "CTime", "d", "CTime"});
    EXPECT_EQ(m_boxes.Texts(), std::vector<CString>{"Error!  the item  'd'  in  an expression  \"t < d\",\n"
                                                    "its data type is not in required type set 'CTime'."});
}
