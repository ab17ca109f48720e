#include "formrules/FormStore.h"

#include "testing/OrvoTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

namespace {

struct Lists
{
    CString conditions, actions, waiting, operation;
    bool operator==(const Lists&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Lists& l)
{
    return out << "[" << (LPCTSTR)l.conditions << "] [" << (LPCTSTR)l.actions << "] [" << (LPCTSTR)l.waiting << "] ["
               << (LPCTSTR)l.operation << "]";
}

Lists Split(const CString& text)
{
    Lists l{"old", "old", "old", "old"};
    theFormStore.SplitIfStatement(text, l.conditions, l.actions, l.waiting, l.operation);
    return l;
}

} // namespace

class RuleStatements : public OrvoTest
{
protected:
    RuleStatements()
    {
        AddObjectRow(7, "Age", "Integer");
        AddObjectRow(9, "Total", "Number");
        AddObjectRow(12, "Order", "Form");
    }
    ModelFixture m_model;
};

TEST_F(RuleStatements, RuleTextsSplitIntoFourParallelLists)
{
    struct Case
    {
        LPCTSTR text;
        Lists lists;
    };
    const Case cases[] = {
        {"", {"", "", "", ""}},
        {"  \r\n\t ", {"", "", "", ""}},
        {"if (Age:7 > 1) .Order:12; Total:9", {"Age:7 > 1;;", "Order:12;Total:9;", ";;", "Yes;;"}},
        {"if (Old Name:7 > 1)..:12", {"Age:7 > 1;", "Order:12;", "Yes;", ";"}}, // names refreshed
        {"f(a; b)", {";", "f(a; b);", ";", ";"}},
        {"x = \"a;b\"; y", {";;", "x = \"a;b\";y;", ";;", ";;"}},
        {"ifx; y", {";", "y;", ";", ";"}},          // "if" without "(": dropped
        {"if", {";", "if;", ";", ";"}},
        {"if (a > 1 b", {"", "", "", ""}},          // no closing bracket: dropped whole
        {"if (a; b)", {";", "b);", ";", ";"}},      // ";" before ")": dropped up to it
        {"if (a \\& b) x; y", {";;", "b) x;y;", ";;", ";;"}},
        {"a\nb", {";;", "a;b;", ";;", ";;"}},
        {"a\nb; c", {";;", "a\nb;c;", ";;", ";;"}}, // a later ";" keeps the line feed inside
        {"a \\& ;b", {";;", "a;b;", ";;", ";;"}},   // an empty action adds nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(Split(c.text), c.lists) << c.text;
}

TEST_F(RuleStatements, ComposingWritesTheRuleTextAndTheCodeOfPlainStatements)
{
    struct Case
    {
        Lists lists;
        long object;
        LPCTSTR rule;
        LPCTSTR code;
    };
    const Case cases[] = {
        {{"Age:7 > 1;", "5;", "", ""}, 9, "if ( Age:7 > 1)\t5\\&\r\n", "if ( Age:7>1)\tTotal:9 = 5;\r\n"},
        // A shorter condition list makes later statements unconditional; an empty action skips
        // its whole pass.
        {{"Age:7 > 1", "5;;7", ";Yes", ""}, 9, "if ( Age:7 > 1)\t5\\&\r\n    7\\&\r\n",
         "if ( Age:7>1)\tTotal:9 = 5;\r\n    Total:9 = 7;\r\n"},
        {{";", "Order:12;Order:12;", ";Yes;", "Yes;"}, 9, "    .Order:12\\&\r\n    ..Order:12\\&\r\n", "        "},
        {{"", "5;", "", ""}, 0, "    5\\&\r\n", "    "},
        {{"", "5;", "", ""}, -1, "    5\\&\r\n", "    "},
        {{"", "5\\&6", "", ""}, 44, "    5\\&\r\n    6\\&\r\n", "     = 5;\r\n     = 6;\r\n"}, // no row
    };
    for (const Case& c : cases) {
        CString rule = "old";
        const CString code = theFormStore.TranslateConditionToIfCode(rule, c.lists.conditions, c.lists.actions,
                                                                     c.lists.waiting, c.lists.operation, c.object);
        EXPECT_EQ(rule, CString(c.rule)) << c.lists;
        EXPECT_EQ(code, CString(c.code)) << c.lists;
    }
}

TEST_F(RuleStatements, AConditionTheCheckerRejectsIsReportedAndStillComposed)
{
    m_boxes.Answer(IDOK);
    CString rule;
    const CString code = theFormStore.TranslateConditionToIfCode(rule, "x > 0;", "5;", "", "", 9);
    EXPECT_EQ(rule, CString("if ( x > 0)\t5\\&\r\n"));
    EXPECT_EQ(code.Left(5), CString("if ( "));
    EXPECT_EQ(code.Right(16), CString(")\tTotal:9 = 5;\r\n"));
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
}

TEST_F(RuleStatements, ComposedTextsSplitBackIntoTheirLists)
{
    const Lists lists[] = {
        {"Age:7 > 1;;;", "Order:12;Total:9;f(a, \"b\");", ";Yes;;", "Yes;;;"},
        {";", "5;", ";", ";"},
    };
    for (const Lists& l : lists) {
        CString rule;
        theFormStore.TranslateConditionToIfCode(rule, l.conditions, l.actions, l.waiting, l.operation, 9);
        EXPECT_EQ(Split(rule), l) << (LPCTSTR)rule;
    }
}
