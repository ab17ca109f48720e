// Conditions and integer expressions, driven through the IF and CALCULATE statements so that the
// operands are expanded as in any pattern.

#include "generator/PatternEngineTesting.h"

#include <gtest/gtest.h>

namespace {

const char* const kVariables =
    "x = 5;\r\nf = 0;\r\ng = 1;\r\nn = 3+4;\r\na = abc;\r\nb = ABC;\r\nempty1 = ;\r\nempty2 = ;\r\nslash = 1/2;\r\n"
    "Rows(v)\r\n1;\r\n2;\r\n\r\n";

TEST(PatternExpressions, CalculatesIntegerExpressions)
{
    struct Case { const char* expression; const char* value; }; // nullptr: the calculation fails
    const Case cases[] = {
        {"1+2*3", "7"},   {"(1+2)*3", "9"},  {"7/2", "3"},      {"-7/2", "-3"},    {"-5", "-5"},
        {"2*(-3)", "-6"}, {"2*-3", nullptr}, {"2+-3", nullptr}, {"10-4-3", "3"},   {"((1+2", "3"},
        {"1+2)", "3"},    {"3.9+1", "4"},    {" 2 * 3 ", "6"},  {"$#x#*$#x#", "25"}, {"$#n#*2", "11"},
        {"2147483647+1", "-2147483648"},     {"1/0", nullptr},  {"abc+1", nullptr}, {"abc", nullptr},
        {"", nullptr},    {"1+", nullptr},   {"1|2", nullptr},  {"1+2)+3", nullptr},
        // A statement inside an operand is one operand, whatever its body holds.
        {"%#W4529C/2*3%#/+1", "7"},
    };
    for (const Case& c : cases) {
        PatternRun run = RunPattern(CString("%#W4529C/") + c.expression + "%#/", kVariables);
        if (c.value) {
            EXPECT_TRUE(run.ok) << c.expression << ": " << run.errorText.GetString();
            EXPECT_EQ(run.output, CString(c.value)) << c.expression;
        } else {
            EXPECT_FALSE(run.ok) << c.expression << " gave " << run.output.GetString();
        }
    }
}

TEST(PatternExpressions, EvaluatesConditions)
{
    struct Case { const char* condition; int truth; }; // -1: the condition is wrong
    const Case cases[] = {
        {"$#x#>-1", 1},          {"$#x#<-1", 0},        {"$#x#=05", 1},         {"$#x#==05", 0},
        {"$#x#==5", 1},          {"$#n#>6", 1},         {"$#n#", 0},            {"$#a#==$#b#", 0},
        {"$#a#==abc", 1},        {"$#empty1#==$#empty2#", 1},                   {"!$#f#", 1},
        {"!$#g#", 0},            {"!!$#f#", -1},        {"!(!$#f#)", 0},        {"!(!$#g#)", 1},
        {"1|0", 1},              {"0|1", 1},            {"0|2", 0},             {"0&2", 0},
        {"1&2", 1},              {"~0", 1},             {"1<=2", -1},           {"1>=2", -1},
        {"1!=2", -1},            {"!0&0", 0},           {"!1==2", 1},           {"1+1=2", 1},
        {"(1|0)&(0|1)", 1},      {"$#slash#=0", 1},     {"2", 1},               {"0", 0},
        {"", 0},                 {"$#a#", 0},           {"$#a#<1", -1},         {"<1", -1},
        {"p#q==p#q", 1},
        {"%#W3589E/ $#a# %#W5782Q/abc%#/", 1},
        {"%#W4529C/1+2%#/==3", 1},
        {"$#/Rows(v)\r\n$#v#$#/==12", 1},
    };
    for (const Case& c : cases) {
        CString pattern = CString("%#X1273I/") + c.condition + "%#Y3464T/T%#Z0378E/F%#/";
        PatternRun run = RunPattern(pattern, kVariables);
        if (c.truth < 0) {
            EXPECT_FALSE(run.ok) << c.condition;
            EXPECT_EQ(run.errors, std::vector<int>{16}) << c.condition;
        } else {
            EXPECT_TRUE(run.ok) << c.condition << ": " << run.errorText.GetString();
            EXPECT_EQ(run.output, c.truth ? CString("T") : CString("F")) << c.condition;
        }
    }
}

TEST(PatternExpressions, NotesALoneHashAndKeepsItInTheOperand)
{
    PatternRun run = RunPattern("%#X1273I/p#q==p#q%#Y3464T/T%#Z0378E/F%#/", "");
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.output, CString("T"));
    EXPECT_NE(run.errorText.Find("Note ! Find a special symbol '#' in the expression: \np"), -1);
    EXPECT_TRUE(run.errors.empty());
}

TEST(PatternExpressions, EvaluatesTheConditionOfALoopBodyWithEveryRowsValues)
{
    // The rows share where the condition's operators stand but not its values; the note of a lone
    // "#" is given for every row.
    const char* const rows = "x = 5;\r\nRows(v)\r\n1;\r\n2;\r\n3;\r\n\r\n";
    struct Case { const char* condition; const char* output; int notes; };
    const Case cases[] = {
        {"$#v#==2&$#x#>4|$#v#==3", "FTT", 0},
        {"($#v#=1|$#v#=3)&!($#v#==2)", "TFT", 0},
        {"p#$#v#==p#2", "FTF", 6}, // two lone "#" in every row
        {"%#W4529C/$#v#*2%#/>3", "FTT", 0},
    };
    for (const Case& c : cases) {
        CString pattern = CString("$#/Rows(v)\r\n%#X1273I/") + c.condition + "%#Y3464T/T%#Z0378E/F%#/$#/";
        PatternRun run = RunPattern(pattern, rows);
        ASSERT_TRUE(run.ok) << c.condition << ": " << run.errorText.GetString();
        EXPECT_EQ(run.output, CString(c.output)) << c.condition;
        int notes = 0;
        for (int at = run.errorText.Find("Note ! Find a special symbol"); at >= 0;
             at = run.errorText.Find("Note ! Find a special symbol", at + 1))
            ++notes;
        EXPECT_EQ(notes, c.notes) << c.condition;
    }
}

} // namespace
