// The checker object: its operator table, in both checkers, and its fixed stacks.

#include "expression/checker/ConditionExpressionChecker.h"
#include "expression/checker/ExpressionChecker.h"
#include "testing/OrvoTest.h"

#include <gtest/gtest.h>

TEST(ExpressionChecker, StartsWithItsTableFilledAndBothStacksEmpty)
{
    CExpressionChecker expression;
    CConditionExpressionChecker condition;
    EXPECT_EQ(expression.m_nOperatorCount, 48);
    EXPECT_EQ(condition.m_nOperatorCount, 47);
    for (CExpressionCheckerBase* checker : {(CExpressionCheckerBase*)&expression, (CExpressionCheckerBase*)&condition}) {
        EXPECT_EQ(checker->m_nOperatorTop, -1);
        EXPECT_EQ(checker->m_nOperandTop, -1);
        EXPECT_EQ(checker->m_bShowMessage, 1);
        EXPECT_EQ(checker->m_strProcessId, "-1");
        EXPECT_EQ(checker->m_strSpareId, "-1");
        EXPECT_EQ(checker->m_strOperator[0], "{");
    }
    EXPECT_EQ(expression.m_strOperator[47], "if");
    EXPECT_EQ(expression.m_strKind[47], "fxy");
    EXPECT_EQ(condition.m_strOperator[46], "CTime");
}

TEST(ExpressionChecker, LooksSymbolsUpInTheFirstRowThatHoldsThem)
{
    CExpressionChecker checker;
    int cast = checker.FindOperatorRow("long");
    ASSERT_EQ(cast, 41);
    EXPECT_EQ(checker.m_strKind[cast], "fy");
    EXPECT_EQ(checker.m_nPriority[cast], 10);
    EXPECT_EQ(checker.m_strRightTypes[cast], "long");
    EXPECT_EQ(checker.FindOperatorRow("=>"), -1);
    // The conditional is known by its head, never by a symbol lookup.
    EXPECT_EQ(checker.FindOperatorRow("if"), -1);
    EXPECT_EQ(checker.m_nPriority[checker.FindOperatorRow("=")], 100);
    EXPECT_EQ(checker.m_nPriority[checker.FindOperatorRow("^=")], 100);
    // Bit operators bind more tightly than arithmetic; "]" and "}" are looser than ")".
    EXPECT_LT(checker.m_nPriority[checker.FindOperatorRow("<<")], checker.m_nPriority[checker.FindOperatorRow("*")]);
    EXPECT_GT(checker.m_nPriority[checker.FindOperatorRow("}")], checker.m_nPriority[checker.FindOperatorRow(")")]);
}

TEST(ExpressionChecker, TheConditionCheckerDiffersOnlyInItsTruthRows)
{
    struct Row
    {
        const char* symbol;
        const char* left;
        const char* right;
        const char* result;
        const char* conditionLeft;
        const char* conditionRight;
        const char* conditionResult;
    };
    const Row rows[] = {
        {"==", "int,long,double,CString", "int,long,double,CString", "", "", "", "BOOL"},
        {"!=", "int,long,double,CString", "int,long,double,CString", "", "", "", "BOOL"},
        {"<", "int,long,double,CTime", "int,long,double,CTime", "", "int,long,double,CTime", "int,long,double,CTime", "BOOL"},
        {">=", "int,long,double,CTime", "int,long,double,CTime", "", "int,long,double,CTime", "int,long,double,CTime", "BOOL"},
        {"&&", "BOOL", "BOOL", "BOOL", "BOOL,int,long", "BOOL,int,long", "BOOL"},
        {"||", "BOOL", "BOOL", "BOOL", "BOOL,int,long", "BOOL,int,long", "BOOL"},
        {"!", "", "BOOL", "BOOL", "", "BOOL,int,long", "BOOL"},
        {"=", "", "int,long,double,CString", "Statement", "", "", "Statement"},
        // Rows that stay the same.
        {">>", "char,int,long", "char,int,long", "char,int,long", "char,int,long", "char,int,long", "char,int,long"},
        {"-", "int,long,double", "int,long,double", "int,long,double", "int,long,double", "int,long,double", "int,long,double"},
        {"++", "char,int,long,double", "long", "char,int,long,double", "char,int,long,double", "long", "char,int,long,double"},
        {"CTime", "", "CTime", "CTime", "", "CTime", "CTime"},
    };
    CExpressionChecker expression;
    CConditionExpressionChecker condition;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.symbol);
        int e = expression.FindOperatorRow(r.symbol);
        int c = condition.FindOperatorRow(r.symbol);
        ASSERT_GE(e, 0);
        ASSERT_EQ(c, e);
        EXPECT_EQ(expression.m_strLeftTypes[e], r.left);
        EXPECT_EQ(expression.m_strRightTypes[e], r.right);
        EXPECT_EQ(expression.m_strResultTypes[e], r.result);
        EXPECT_EQ(condition.m_strLeftTypes[c], r.conditionLeft);
        EXPECT_EQ(condition.m_strRightTypes[c], r.conditionRight);
        EXPECT_EQ(condition.m_strResultTypes[c], r.conditionResult);
        EXPECT_EQ(condition.m_nPriority[c], expression.m_nPriority[e]);
        EXPECT_EQ(condition.m_strKind[c], expression.m_strKind[e]);
    }
}

class CheckerStacks : public OrvoTest
{
};

TEST_F(CheckerStacks, RefuseAPushBeyondTheirHundredEntries)
{
    CExpressionChecker checker;
    for (int i = 0; i < CHECKER_STACK_SIZE; ++i) {
        ASSERT_TRUE(checker.PushOperand("x", "long"));
        ASSERT_TRUE(checker.PushOperator("+", 60, "xfy", "", "", i));
    }
    EXPECT_FALSE(checker.m_bLimitExceeded);
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(checker.PushOperand("y", "long"));
    EXPECT_FALSE(checker.PushOperator("-", 60, "xfy", "", "", 0));
    EXPECT_TRUE(checker.m_bLimitExceeded);
    EXPECT_EQ(checker.m_nOperandTop, CHECKER_STACK_SIZE - 1);
    EXPECT_EQ(checker.m_nOperatorTop, CHECKER_STACK_SIZE - 1);
    EXPECT_EQ(checker.m_strOperandText[CHECKER_STACK_SIZE - 1], "x");
    // One message for the translation, the first.
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.LastText(),
              "Error! the expression is too long to be checked: more than 100 items wait on its operand stack.");
    EXPECT_EQ(checker.m_bShowMessage, 0);
}
