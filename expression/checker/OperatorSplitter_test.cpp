// The splitter: where a text's first operator is, and what stands in front of it and after it.

#include "expression/checker/ExpressionChecker.h"

#include <gtest/gtest.h>

TEST(OperatorSplitter, CutsTheTextAtItsFirstOperator)
{
    struct Case
    {
        const char* text;
        const char* operand;
        const char* op;
        const char* head;
        const char* bracket;
        const char* separator; // "?" when it stays as the caller set it
        const char* rest;
    };
    const Case cases[] = {
        {"abc", "abc", "", "", "", "?", ""},
        // Operators written together run into one the table does not hold.
        {"a =-b", "a ", "=-", "=-", "", "?", "b"},
        {"a << b", "a ", "<<", "<<", "", "?", " b"},
        {"a <<= b", "a ", "<<=", "<<=", "", "?", " b"},
        {"a != b", "a ", "!=", "!=", "", "?", " b"},
        {"a ==b", "a ", "==", "==", "", "?", "b"},
        {"!a", "", "!", "!", "!", "?", "a"},
        {"~ a", "", "~", "~", "~", "?", " a"},
        // A tab is no operand character: between operands it is an operator.
        {"a\tb", "a", "\t", "\t", "", "?", "b"},
        {"sin(x) + 1", "", "(", "sin(", "(", "?", "x) + 1"},
        {"a[i]", "", "[", "a[", "[", "?", "i]"},
        {"a+(b)", "a", "+", "+", "", "?", "(b)"},
        {"a, b", "a", ",", ",", ",", ",", " b"},
        {"x = 1; y", "x ", "=", "=", "", "?", " 1; y"},
        {"1; y", "1", ";", ";", ";", ";", " y"},
        {"b)", "b", ")", ")", ")", "?", ""},
        // Literals are passed over whole.
        {"\"a+b, c\" + c", "\"a+b, c\" ", "+", "+", "", "?", " c"},
        {"\"say \\\"hi\\\" + x\" + c", "\"say \\\"hi\\\" + x\" ", "+", "+", "", "?", " c"},
        {"'+' + c", "'+' ", "+", "+", "", "?", " c"},
        {"'\\n' || d", "'\\n' ", "||", "||", "", "?", " d"},
        {"'中' + c", "'中' ", "+", "+", "", "?", " c"},
        {"'a", "'a", "", "", "", "?", ""},
        {"\"open + x", "\"open ", "+", "+", "", "?", " x"},
        // A character of several bytes is never split and belongs to the operand on either side.
        {"价格+1", "价格", "+", "+", "", "?", "1"},
        {"x=价格", "x", "=", "=", "", "?", "价格"},
        {"a +", "a ", "+", "+", "", "?", ""},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        CString op = "old", operand = "old", head = "old", bracket = "old", separator = "?";
        CExpressionChecker::SplitAtOperator(text, op, operand, head, bracket, separator, FALSE);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(operand, c.operand);
        EXPECT_EQ(op, c.op);
        EXPECT_EQ(head, c.head);
        EXPECT_EQ(bracket, c.bracket);
        EXPECT_EQ(separator, c.separator);
        EXPECT_EQ(text, c.rest);
    }
}
