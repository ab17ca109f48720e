// The statements of the pattern language, each as a table of patterns with what they produce in
// string mode, what they leave in the output file and the errors they report.

#include "generator/PatternEngineTesting.h"

#include "testing/MessageBoxScript.h"
#include "testing/OrvoTest.h"

#include <gtest/gtest.h>

namespace {

const char* const kRows = "F(a)\r\n1;\r\n2;\r\n3;\r\n\r\nG(g)\r\ng1;\r\ng2;\r\n\r\nEmpty(e)\r\n\r\n";

class PatternStatementsTest : public OrvoTest
{
};

TEST_F(PatternStatementsTest, DispatchesStatementsByTheirCodes)
{
    CheckCases({
        {"nested IF cut at its own end", "%#X1273I/1%#Y3464T/a%#X1273I/0%#Y3464T/b%#Z0378E/c%#/d%#Z0378E/e%#/f", "", TRUE, "acdf", {}},
        {"unknown code dropped", "a%#Q1111Q/x%#X1273I/y%#/z%#/b", "", TRUE, "ab", {}},
        {"comment block on its own lines", "a\r\n%#W8635C/\r\ncomment\r\n%#/\r\nb", "", TRUE, "a\r\nb", {}},
        {"spaces alone after the end stay", "a%#W8635C/c%#/  b", "", TRUE, "a  b", {}},
        {"dropped statement", "a%#X6992I/anything%#/b", "", TRUE, "ab", {}},
        {"row number statement opens a level", "%#W8635C/%#Y7893L/%#/%#/x", "", TRUE, "x", {}},
        {"stray marker", "a%#Y3464T/b", "", TRUE, "a3464T/b", {}},
        {"loops do not count for the nesting", "%#X1273I/1%#Y3464T/$#/F(a)\r\n$#a#$#/%#Z0378E/%#/", kRows, TRUE, "123", {}},
        {"error 13 without an end mark", "a%#Q1111Q/x", "", FALSE, "", {13}, "a"},
        {"error 14 on a lone end mark", "a%#/b", "", FALSE, "", {14}, "a"},
        {"error 14 without a slash", "a%#b", "", FALSE, "", {14}, "a"},
    });
}

TEST_F(PatternStatementsTest, FindsBlockEndsAtDepthZero)
{
    CPatternEngine engine("P");
    CString text = "a%#X1273I/b%#Y3464T/c%#/%#Y3464T/d%#/";
    EXPECT_EQ(engine.FindBlockEnd(nullptr, nullptr, &text, "%#Y3464T/", CString()), 24);
    EXPECT_EQ(engine.FindBlockEnd(nullptr, nullptr, &text, "%#/", CString()), 34);
    CString plain = "no constructs";
    EXPECT_EQ(engine.FindBlockEnd(nullptr, nullptr, &plain, "%#/", CString()), -1);
    EXPECT_TRUE(engine.GetLastErrorText().IsEmpty());
    CString closed = "a%#/b";
    EXPECT_EQ(engine.FindBlockEndQuiet(nullptr, nullptr, &closed, "%#Z0378E/", CString()), -1);
    EXPECT_TRUE(engine.GetLastErrorText().IsEmpty());
    EXPECT_EQ(engine.FindBlockEnd(nullptr, nullptr, &closed, "%#Z0378E/", CString()), -1);
    EXPECT_EQ(PatternErrorNumbers(engine.GetLastErrorText()), std::vector<int>{55});
}

TEST_F(PatternStatementsTest, ExpandsIfStatements)
{
    const char* example = "%#X1273I/$#c#%#Y3464T/\r\nline\r\n%#Z0378E/\r\n%#/\r\nnext";
    CheckCases({
        {"worked example, true", example, "c = 1;", TRUE, "line\r\nnext", {}},
        {"worked example, false", example, "c = 0;", TRUE, "next", {}},
        {"empty then-text", "%#X1273I/1%#Y3464T/%#Z0378E/x%#/", "", TRUE, "", {}},
        {"spaces before text stay", "%#X1273I/1%#Y3464T/  x%#Z0378E/%#/", "", TRUE, "  x", {}},
        {"one line break dropped", "%#X1273I/0%#Y3464T/%#Z0378E/\n\r\nx%#/", "", TRUE, "\r\nx", {}},
        {"unchosen errors unnoticed", "%#X1273I/1%#Y3464T/ok%#Z0378E/%#X1273I/bad%#/%#/", "", TRUE, "ok", {}},
        {"errors 55 and 17", "a%#X1273I/1%#Y3464T/T%#/", "", FALSE, "", {55, 17}, "T%#/a"},
        {"errors 55 and 19", "a%#X1273I/0%#Y3464T/T%#/", "", FALSE, "", {55, 19}, "T%#/a"},
        {"errors 55 and 21", "a%#X1273I/1T%#/", "", FALSE, "", {55, 21}, "1T%#/a"},
        {"error 16", "a%#X1273I/1<=2%#Y3464T/T%#Z0378E/F%#/", "", FALSE, "", {16}, "a"},
        {"shift in the condition", "a%#X1273I/\"<<\"%#Y3464T/T%#Z0378E/F%#/", "", FALSE, "", {}, "a"},
    });
    PatternRun run = RunPattern("%#X1273I/1<<2%#Y3464T/T%#Z0378E/F%#/", "");
    EXPECT_EQ(run.errorText, CString("Error: The condition expression '1<<2' is wrong in the following IF statement ! \n1<<2%#Y3464T/T%#Z0378E/F%#/"));
}

TEST_F(PatternStatementsTest, RepeatsIfStatementsOverLoopRows)
{
    // The rows of a loop share where the statements of its body end: rows that take other
    // branches, nested statements and loops inside a row must each find their own parts.
    CheckCases({
        {"rows take either branch", "$#/F(a)\r\n%#X1273I/$#a#==2%#Y3464T/[two]%#Z0378E/<$#a#>%#/;$#/", kRows, TRUE,
         "<1>;[two];<3>;", {}},
        {"nested statements in both branches",
         "$#/F(a)\r\n%#X1273I/$#a#==1%#Y3464T/one%#Z0378E/%#X1273I/$#a#==2%#Y3464T/two%#Z0378E/three%#/%#/,$#/", kRows,
         TRUE, "one,two,three,", {}},
        {"two statements in one body",
         "$#/F(a)\r\n%#X1273I/$#a#==1%#Y3464T/x%#Z0378E/y%#/%#X1273I/$#a#==3%#Y3464T/z%#Z0378E/-%#/$#/", kRows, TRUE,
         "x-y-yz", {}},
        {"a loop inside a statement of a loop",
         "$#/G(g)\r\n%#X1273I/1%#Y3464T/$#g#:$#/F(a)\r\n%#X1273I/$#a#==2%#Y3464T/[$#a#]%#Z0378E/$#a#%#/$#/%#Z0378E/%#/;$#/",
         kRows, TRUE, "g1:1[2]3;g2:1[2]3;", {}},
        {"an error in every row stops the first", "$#/F(a)\r\n<$#a#>%#X1273I/$#a#==2%#Y3464T/T%#/$#/", kRows, FALSE, "", {55, 19},
         "T%#/<1>"},
    });
}

TEST_F(PatternStatementsTest, StopsRowsAndLoops)
{
    CheckCases({
        {"stop inside a loop", "$#/F(a)\r\n$#a#%#X1273I/$#a#==2%#Y3464T/%#Y1206B/%#/after%#Z0378E/,%#/$#/\r\nend", kRows, TRUE, "1,2end", {}},
        {"stop skips to a nested loop", "$#/G(x)\r\n$#x#%#Y1206B/%#/skipped$#/F(a)\r\n<$#a#>$#/;$#/", kRows, TRUE,
         "g1<1><2><3>;g2<1><2><3>;", {}},
        {"stop in a calculation", "a%#W4529C/%#Y1206B/%#/1%#/b", "", TRUE, "a", {}},
        {"stop in an upper-case text", "%#X3692U/ab%#Y1206B/%#/cd%#/x", "", TRUE, "AB", {}},
        {"stop in a while body", "$#/F(a)\r\n%#Z4810W/1%#W1853B/<$#a#>%#Y1206B/%#/%#/$#/|", kRows, TRUE, "<1>|", {}},
    });
}

TEST_F(PatternStatementsTest, RepeatsWhileStatements)
{
    CheckCases({
        {"counter", "%#Z4810W/$#i#<3%#W1853B/\r\n<$#i#>%#Z1437I/$#i#%#Z7448E/$#i#+1%#/\r\n%#/", "i = 0;", TRUE, "<0><1><2>", {}},
        {"false at once", "%#Z4810W/0%#W1853B/x%#/", "", TRUE, "", {}},
        {"body trimmed once", "%#Z4810W/$#i#<2%#W1853B/ x \r\n%#Z1437I/i%#Z7448E/$#i#+1%#/ %#/", "i = 0;", TRUE, "x \r\nx \r\n", {}},
        {"nested", "%#Z4810W/$#i#<2%#W1853B/%#Z1437I/i%#Z7448E/$#i#+1%#/%#Y0632C/j%#W5276F/0%#/"
                   "%#Z4810W/$#j#<2%#W1853B/$#i#$#j#,%#Z1437I/j%#Z7448E/$#j#+1%#/%#/%#/",
         "i = 0;\r\nj = 0;", TRUE, "10,11,20,21,", {}},
        {"error 27 after two passes", "%#Z4810W/10/(2-$#i#)>0%#W1853B/<$#i#>%#Z1437I/i%#Z7448E/$#i#+1%#/%#/", "i = 0;", FALSE,
         "", {27}, "<0><1>"},
        {"errors 55 and 28", "a%#Z4810W/1%#/", "", FALSE, "", {55, 28}, "1%#/a"},
        {"shift in the condition", "a%#Z4810W/1>>2%#W1853B/x%#/", "", FALSE, "", {}, "a"},
    });
}

TEST_F(PatternStatementsTest, EndsAWhileThatNeverEnds)
{
    PatternRun run = RunPattern("a%#Z4810W/1%#W1853B/x%#/", "", "endless.txt");
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.errors, std::vector<int>{61});
    EXPECT_EQ(run.output, "a" + CString('x', CPatternEngine::kMaxWhilePasses));
}

TEST_F(PatternStatementsTest, DeclaresVariables)
{
    CheckCases({
        {"three names", "%#Y3891V/ Total , Count,Name %#/%#Y0632C/Count%#W5276F/5%#/[$#Total#$#Count#$#Name#]", "", TRUE, "[5]", {}},
        {"inner blanks", "%#Y3891V/my var%#/%#Y0632C/my var%#W5276F/v%#/[$#my var#]", "", TRUE, "[v]", {}},
        {"trailing comma", "%#Y3891V/a,%#/[$#a#]", "", TRUE, "[]", {}},
        {"empty list", "%#Y3891V/%#/x", "", TRUE, "x", {}},
        {"declared again", "%#Y3891V/a%#/[$#a#]", "a = first;", TRUE, "[first]", {}},
    });
    m_boxes.Answer(IDOK);
    PatternRun run = RunPattern("%#Y3891V/Total,,Count%#/[$#Total#]$#Count#", "");
    EXPECT_FALSE(run.ok);
    EXPECT_NE(run.errorText.Find("Error ! The following string can not represent a variable: ,Count"), -1);
    EXPECT_EQ(run.errors, std::vector<int>{12});
}

TEST_F(PatternStatementsTest, ReducesInverseConversions)
{
    CheckCases({
        {"inverse pair", "%#X1346R/ theCnv.Long_To_String(theCnv.String_To_Long($#v#));\r\n%#/", "v = m_x;", TRUE, "m_x;", {}},
        {"blank between the closing parentheses", "%#X1346R/theCnv.A_To_B(theCnv.B_To_A(x) ) + 1%#/", "", TRUE, "x + 1", {}},
        {"nested call argument", "%#X1346R/theCnv.A_To_B(theCnv.B_To_A(f(x)))%#/", "", TRUE, "f(x)", {}},
        {"two arguments", "%#X1346R/theCnv.A_To_B(theCnv.B_To_A(x), y)%#/", "", TRUE, "theCnv.A_To_B(theCnv.B_To_A(x), y)", {}},
        {"no inverse", "%#X1346R/theCnv.Long_To_String(theCnv.Double_To_Long(x))%#/", "", TRUE,
         "theCnv.Long_To_String(theCnv.Double_To_Long(x))", {}},
        {"case counts", "%#X1346R/theCnv.Long_To_String(theCnv.String_To_long(x))%#/", "", TRUE,
         "theCnv.Long_To_String(theCnv.String_To_long(x))", {}},
        {"cast in front", "%#X1346R/(int)theCnv.A_To_B(theCnv.B_To_A(x))%#/", "", TRUE, "(int)theCnv.A_To_B(theCnv.B_To_A(x))", {}},
        {"quoted dot", "%#X1346R/\"a.b\"theCnv.A_To_B(theCnv.B_To_A(x))%#/", "", TRUE, "\"a.b\"theCnv.A_To_B(theCnv.B_To_A(x))", {}},
        {"no parenthesis", "%#X1346R/plain%#/", "", TRUE, "plain", {}},
        {"empty", "%#X1346R/ %#/x", "", TRUE, "x", {}},
    });
}

TEST_F(PatternStatementsTest, TransformsExpandedTexts)
{
    MessageBoxScript boxes;
    CheckCases({
        {"upper", "%#X3692U/\r\n $#t# \r\n%#/", "t = Order_Item2;", TRUE, "ORDER_ITEM2", {}},
        {"programming name", "%#Y1663P/Order Item%#/", "", TRUE, "Order_Item", {}},
        // A label's Chinese name stays in the control's identifier, without a word.
        {"programming name with Chinese", "%#Y1663P/IDC_F_$#n#_8%#/", "n = 备注;", TRUE, "IDC_F_备注_8", {}},
        {"calculate", "%#W4529C/2*3+1%#/", "", TRUE, "7", {}},
        {"calculate fails", "a%#W4529C/2*%#/", "", FALSE, "", {}},
    });
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{});
}

TEST_F(PatternStatementsTest, ReadsTheStateOfLoops)
{
    CheckCases({
        {"row numbers", "$#/F(a)\r\n%#Y7893L/%#/,$#/", kRows, TRUE, "1,2,3,", {}},
        {"line break after the statement stays", "$#/G(g)\r\n%#Y7893L/%#/\r\n$#/", kRows, TRUE, "1\r\n2\r\n", {}},
        {"inner row count", "$#/G(g)\r\n$#/F(a)\r\n$#/%#X7543L/%#/;$#/", kRows, TRUE, "3;3;", {}},
        {"inner row count after an empty loop", "$#/Empty(e)\r\n$#/%#X7543L/%#/", kRows, TRUE, "0", {}},
        {"separator between rows", "$#/F(a)\r\n%#X1273I/%#X7834Q/0%#/%#Y3464T/%#Z0378E/,%#/$#a#%#W7832E/1%#/$#/", kRows, TRUE, "1,2,3", {}},
        {"loop variable reset per loop", "$#/G(g)\r\n$#/F(a)\r\n%#Z6342L/%#/%#W7832E/x%#/$#/;$#/", kRows, TRUE, "0xx;0xx;", {}},
        {"empty loop variable", "$#/G(g)\r\n%#W7832E/%#/%#X7834Q/ %#/$#/", kRows, TRUE, "11", {}},
        {"error 81", "a%#W7832E/x", "", FALSE, "", {81}, "a"},
        {"error 82", "a%#X7834Q/x", "", FALSE, "", {82}, "a"},
    });
}

TEST_F(PatternStatementsTest, TestsAndCutsTexts)
{
    const char* date = "f = Order_Date;\r\nn = 5;";
    CheckCases({
        {"contains", "%#X2348F/Date%#Y7683I/$#f#%#/", date, TRUE, "1", {}},
        {"contains, case counts", "%#X2348F/date%#Y7683I/$#f#%#/", date, TRUE, "0", {}},
        {"contains nothing", "%#X2348F/%#Y7683I/abc%#/", date, TRUE, "1", {}},
        {"left", "%#Z7849L/3%#W1853B/Customer%#/", date, TRUE, "Cus", {}},
        {"right", "%#W0336R/4%#W1853B/Customer%#/", date, TRUE, "omer", {}},
        {"right beyond the text", "%#W0336R/20%#W1853B/Customer%#/", date, TRUE, "Customer", {}},
        {"left beyond the text", "%#Z7849L/20%#W1853B/Customer%#/", date, TRUE, "Customer", {}},
        {"negative count", "%#W0336R/-1%#W1853B/Customer%#/", date, TRUE, "", {}},
        {"count from a variable", "%#Z7849L/ $#n# %#W1853B/Customer%#/", date, TRUE, "Custo", {}},
        {"nested separator", "%#Z7849L/%#Z4810W/0%#W1853B/x%#/2%#W1853B/abc%#/", date, TRUE, "ab", {}},
        {"wide characters are never split", "%#Z7849L/3%#W1853B/中文%#/|%#W0336R/2%#W1853B/a中%#/", date, TRUE, "中|中", {}},
        {"count is no number", "a%#Z7849L/x%#W1853B/Customer%#/", date, FALSE, "", {67}, "a"},
        {"reader errors 55 and 59", "%#X2348F/a%#/", date, TRUE, "1", {55, 59}, "a%#/1"},
    });
}

TEST_F(PatternStatementsTest, MatchesValuesAndConditions)
{
    const char* example = "%#W3476M/$#Kind#\r\n%#X8454C/Table%#Z2656G/\r\nT\r\n%#X8454C/View%#Z2656G/\r\nV\r\n%#Z2656G/\r\nD\r\n%#/";
    const char* counts = "%#X4659S/\r\n%#Y6789I/$#Count#>10%#Z2656G/\r\nmany\r\n%#X8454C/$#Count#>0%#Z2656G/\r\nsome\r\n%#Z2656G/\r\nnone\r\n%#/";
    CheckCases({
        {"worked example, second case", example, "Kind = View;", TRUE, "V\r\n", {}},
        {"worked example, first case", example, "Kind = Table;", TRUE, "T\r\n", {}},
        {"worked example, default", example, "Kind = Other;", TRUE, "D\r\n", {}},
        {"value with blanks", "%#W3476M/Long%#X8454C/ Long %#Z2656G/yes%#X8454C/long%#Z2656G/no%#/", "", TRUE, "yes", {}},
        {"case counts", "%#W3476M/Long%#X8454C/long%#Z2656G/no%#/", "", TRUE, "", {}},
        {"empty subject", "%#W3476M/%#X8454C/%#Z2656G/empty%#/", "", TRUE, "empty", {}},
        {"no cases, no default", "%#W3476M/$#Missing#%#/x", "", TRUE, "x", {}},
        {"no cases, default", "%#W3476M/$#Missing#%#Z2656G/D%#/", "", TRUE, "D", {}},
        {"first case wins", "%#W3476M/a%#X8454C/a%#Z2656G/1%#X8454C/$#Missing#%#Z2656G/2%#/", "", TRUE, "1", {}},
        {"condition case", "%#W3476M/x%#Y6789I/5%#Z2656G/yes%#/", "", TRUE, "yes", {}},
        {"nested match", "%#W3476M/a%#X8454C/a%#Z2656G/<%#W3476M/b%#X8454C/c%#Z2656G/C%#Z2656G/B%#/>%#X8454C/b%#Z2656G/no%#/", "",
         TRUE, "<B>", {}},
        {"error 29", "pre%#W3476M/a%#X8454C/a%#/", "", FALSE, "", {29}, "pre"},
        {"conditions: many", counts, "Count = 20;", TRUE, "many\r\n", {}},
        {"conditions: some", counts, "Count = 5;", TRUE, "some\r\n", {}},
        {"conditions: none", counts, "Count = 0;", TRUE, "none\r\n", {}},
        {"condition head runs once without output", "%#X4659S/%#Y0632C/v%#W5276F/set%#/head%#Y6789I/1%#Z2656G/[$#v#]%#/", "v = ;",
         TRUE, "[set]", {}},
        {"error 35", "pre%#X4659S/%#Y6789I/1%#/", "", FALSE, "", {35}, "pre"},
    });
}

TEST_F(PatternStatementsTest, CopiesValuesIntoVariables)
{
    const char* names = "ClassName = ;\r\nTableName = Customer;\r\nCount = 4;\r\nv = old;";
    CheckCases({
        {"worked example", "%#Y0632C/$#ClassName#%#W5276F/C$#TableName#%#/[$#ClassName#]", names, TRUE, "[CCustomer]", {}},
        {"name without its closing hash", "%#Y0632C/$#Count%#W5276F/7%#/[$#Count#]", names, TRUE, "[7]", {}},
        {"trailing line break kept", "%#Y0632C/v%#W5276F/ x\r\n%#/[$#v#]", names, TRUE, "[x\r\n]", {}},
        {"stop leaves the variable", "$#/F(a)\r\n%#Y0632C/v%#W5276F/$#a#%#Y1206B/%#/%#/$#/[$#v#]", (std::string(names) + "\r\n" + kRows).c_str(),
         TRUE, "[old]", {}},
        {"error 44 for Count#", "a%#Y0632C/Count#%#W5276F/7%#/", names, FALSE, "", {44}, "a"},
        {"error 44, case counts", "a%#Y0632C/count%#W5276F/7%#/", names, FALSE, "", {44}, "a"},
        {"error 42", "a%#Y0632C/%#W5276F/7%#/", names, FALSE, "", {42}, "a"},
        {"error 91", "a%#Y0632C/%#Z6342L/%#/%#W5276F/7%#/", names, FALSE, "", {91}, "a"},
        {"errors 55 and 45", "a%#Y0632C/v%#/", names, FALSE, "", {55, 45}, "v%#/a"},
        {"count up", "%#Z1437I/$#Count#%#Z7448E/$#Count# + 1%#/[$#Count#]", names, TRUE, "[5]", {}},
        {"error 49 before the value", "%#Z1437I/Nope%#Z7448E/%#Y0632C/v%#W5276F/new%#/1%#/", names, FALSE, "", {49}},
        {"failed calculation keeps the value", "a%#Z1437I/Count%#Z7448E/1+%#/", names, FALSE, "", {}},
        {"loop variable is no name here", "a%#Z1437I/%#Z6342L/%#/%#Z7448E/1%#/", names, FALSE, "", {49}, "a"},
        {"error 46", "a%#Z1437I/%#Z7448E/1%#/", names, FALSE, "", {46}, "a"},
        {"errors 55 and 50", "a%#Z1437I/v%#/", names, FALSE, "", {55, 50}, "v%#/a"},
    });
}

TEST_F(PatternStatementsTest, ComparesTexts)
{
    CheckCases({
        {"ends ignored", "%#W3589E/ a b \r\n%#W5782Q/a b%#/", "", TRUE, "1", {}},
        {"case counts", "%#W3589E/ab%#W5782Q/AB%#/", "", TRUE, "0", {}},
        {"empty sides", "%#W3589E/%#W5782Q/%#/", "", TRUE, "1", {}},
        {"right side runs after the left", "%#W3589E/$#v#%#W5782Q/%#Y0632C/v%#W5276F/new%#/old%#/", "v = old;", TRUE, "1", {}},
        {"stop in the left side", "%#W3589E/%#Y1206B/%#/%#W5782Q/x%#/", "", TRUE, "", {}},
        {"errors 55 and 54", "a%#W3589E/x%#/", "", FALSE, "", {55, 54}, "x%#/a"},
        {"error 51 after the left side failed", "a%#W3589E/$##%#W5782Q/x%#/", "", FALSE, "", {9, 51}, "a"},
    });
}

} // namespace
