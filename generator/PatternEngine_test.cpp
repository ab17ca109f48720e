// The pattern engine as a whole: where the pattern comes from, the two output modes, the parameter
// text, variables and group-data loops, and the bounds that keep a faulty pattern from running
// away.

#include "generator/PatternEngineTesting.h"

#include "common/Globals.h"
#include "testing/OrvoTest.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SavedValue.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <string>

namespace {

// Each test starts in the English interface and puts back the language it found.
using PatternEngineTest = EnglishTest;

TEST_F(PatternEngineTest, ReadsTheParameterText)
{
    CheckCases({
        {"escaped semicolon", "[$#a#]", "a = x\\;y ;", TRUE, "[x;y]", {}},
        {"value over lines", "[$#a#]", "a = line1\r\nline2\r\n;", TRUE, "[line1\r\nline2]", {}},
        {"empty name dropped", "[$#a#]", " = v;\r\na = 1;", TRUE, "[1]", {}},
        {"first of two wins", "[$#a#]", "a = 1;\r\na = 2;", TRUE, "[1]", {}},
        {"value to the end", "[$#a#]", "a = 1\\;", TRUE, "[1;]", {}},
        {"parameter refers to parameter", "[$#a#]", "a = <$#b#>;\r\nb = x;", TRUE, "[<x>]", {}},
        {"cell kept as written", "$#/F(c)\r\n[$#c#]$#/", "F(c)\r\n$#b#;\r\n\r\nb = x;", TRUE, "[$#b#]", {}},
        {"function ends at an empty line", "$#/F(c)\r\n$#c#,$#/[$#b#]", "F(x)\r\n1;\r\n2;\r\n\r\nb = 3;", TRUE, "1,2,[3]", {}},
        {"entry on the next line is a row", "$#/F(c)\r\n$#c#,$#/", "F(x)\r\n1;\r\nb = 3;", TRUE, "1,b = 3,", {}},
        {"row completed on the next line", "$#/F(a,b)\r\n$#a#-$#b#,$#/", "F(x,y)\r\n1;\r\n2;", TRUE, "1-2,", {}},
        {"error 1 leaves no file", "x", "F(x,y)\r\n1;\r\n\r\n2;", FALSE, "", {1}},
        {"error 2 leaves no file", "x", "F(a,b,c,d,e)\r\n1;2;3;4;\r\n", FALSE, "", {2}},
    });
    // A ";" before any "=" or "(" ends the reading: b is never defined.
    m_boxes.Answer(IDOK);
    PatternRun run = RunPattern("$#b#", "a = 1;\r\n;\r\nb = 2;");
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.errors, std::vector<int>{12});
}

TEST_F(PatternEngineTest, ATextReadAgainGivesWhatReadingItGaveFirst)
{
    // Engines expanding one text share what reading it gave: a value a statement changes in one
    // expansion is the text's own again in the next, and the table's rows stay whole.
    const CString text = "a = first;\r\nT(c)\r\n1;\r\n2;\r\n\r\n";
    const CString pattern = "[$#a#]%#Y0632C/a%#W5276F/changed%#/[$#a#]$#/T(c)\r\n$#c#,$#/";
    for (int run = 0; run < 2; ++run) {
        PatternRun again = RunPattern(pattern, text);
        EXPECT_TRUE(again.ok) << again.errorText.GetString();
        EXPECT_EQ(again.output, CString("[first][changed]1,2,")) << "run " << run;
    }
    NativeLanguageMode = 1; // another language flag: another text
    EXPECT_EQ(RunPattern("$#ShowNameInNativeLanguage#", text).output, CString("1"));
    NativeLanguageMode = 0;
    EXPECT_EQ(RunPattern("$#ShowNameInNativeLanguage#", text).output, CString("0"));
}

TEST_F(PatternEngineTest, ParameterTextErrorsTouchNoFile)
{
    WriteFileBytes("existing.txt", "earlier output");
    auto engine = std::make_unique<CPatternEngine>("P");
    CString result;
    EXPECT_FALSE(engine->GenerateFromPattern("", "F(a,b)\r\n1;\r\n", "existing.txt", &result, "x"));
    EXPECT_EQ(CString(ReadFileBytes("existing.txt")), CString("earlier output"));
}

TEST_F(PatternEngineTest, ExpandsVariablesAndLoops)
{
    const char* rows = "Name = param;\r\nT(a,b)\r\n1;x;\r\n2;y;\r\n\r\nU(c)\r\nu1;\r\nu2;\r\n\r\nEmpty(e)\r\n\r\n";
    CheckCases({
        {"loop argument hides a parameter", "$#/T(Name,b)\r\n$#Name#$#/ $#Name#", rows, TRUE, "12 param", {}},
        {"fewer arguments name the first columns", "$#/U(k)\r\n$#k#;$#/", rows, TRUE, "u1;u2;", {}},
        {"nested loops see outer cells", "$#/T(a,b)\r\n$#/U(c)\r\n$#a#$#c# $#/|$#/", rows, TRUE, "1u1 1u2 |2u1 2u2 |", {}},
        {"loop without rows", "<$#/Empty(e)\r\n$#e#$#/>", rows, TRUE, "<>", {}},
        {"plain hashes in a loop body", "$#/U(c)\r\n#$#c#$/#x|$#/", rows, TRUE, "#u1$/#x|#u2$/#x|", {}},
        {"parameter in a loop body", "$#/U(c)\r\n$#c#=$#Name#,$#/", rows, TRUE, "u1=param,u2=param,", {}},
        {"line break after the end mark dropped", "$#/U(c)\r\n$#c#$#/  \r\nend", rows, TRUE, "u1u2end", {}},
        {"error 5 on the argument count", "a$#/T(a)\r\n$#a#$#/", rows, FALSE, "", {5}},
        {"error 3 without a header", "a$#/None(a)\r\n$#a#$#/", rows, FALSE, "", {3, 3}, "a"},
        {"error 3 on a call over lines", "a$#/T(a,\r\nb)\r\n$#a#$#/", rows, FALSE, "", {3}, "a"},
        {"error 6 without an end mark", "a$#/U(c)\r\n$#c#", rows, FALSE, "", {6}, "a"},
        {"error 7 without the matching end mark", "a$#/U(c)\r\n$#/U(c)\r\n$#c#$#/", rows, FALSE, "", {7}, "a"},
        {"error 8 on a variable running into a construct", "a$#b$#c#", rows, FALSE, "", {8}, "a"},
        {"error 9 on an empty name", "a$##", rows, FALSE, "", {9}, "a"},
        {"a failing row leaves the rows before", "$#/U(c)\r\n$#c#%#X1273I/$#c#==u2%#Y3464T/$#/None(x)\r\n$#/%#Z0378E/%#/$#/",
         rows, FALSE, "", {3, 3}, "u1u2"},
    });
}

TEST_F(PatternEngineTest, MissingVariableShowsTheMessageOnce)
{
    m_boxes.Answer(IDOK);
    PatternRun run = RunPattern("ab$#Missing #cd", "a = 1;", "missing.txt");
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.errors, std::vector<int>{12});
    EXPECT_EQ(run.output, CString("ab"));
    EXPECT_EQ(m_boxes.Texts(), std::vector<CString>{"Probably, you can not find the variable: \"Missing\" its value !"});
    EXPECT_NE(run.errorText.Find("we can not find the definitionin of variable 'Missing'"), -1);
}

TEST_F(PatternEngineTest, StopsAParameterThatExpandsItself)
{
    for (const char* parameters : {"a = [$#a#];", "a = $#b#;\r\nb = x$#a#;"}) {
        PatternRun run = RunPattern("$#a#", parameters);
        EXPECT_FALSE(run.ok) << parameters;
        EXPECT_EQ(run.errors, std::vector<int>{60}) << parameters;
    }
}

TEST_F(PatternEngineTest, TablesNeverRunPastTheirCapacity)
{
    auto table = [](int rows) {
        CString text = "Rows(a,b,c,d,e)\r\n";
        for (int r = 0; r < rows; ++r)
            text += "1;2;3;4;5;\r\n";
        return text + "\r\n";
    };
    // The field-function table grows with its text: a large model's make-file list holds a row a
    // file, past the thousand rows of a small table.
    PatternRun large = RunPattern("$#/Rows(a,b,c,d,e)\r\n$#/%#X7543L/%#/", table(2500));
    EXPECT_TRUE(large.ok) << large.errorText.GetString();
    EXPECT_EQ(large.output, CString("2500"));
    {
        // At its bound the header and the data rows fill the table and the end row takes the
        // last place; one row more is error 63.
        SavedValue<int> bound(CPatternEngine::s_limits.maxFieldRows);
        CPatternEngine::s_limits.maxFieldRows = 1000;
        PatternRun full = RunPattern("$#/Rows(a,b,c,d,e)\r\n$#/%#X7543L/%#/", table(998));
        EXPECT_TRUE(full.ok) << full.errorText.GetString();
        EXPECT_EQ(full.output, CString("998"));
        PatternRun fullThenEntry = RunPattern("$#b#", table(998) + "b = 1;\r\n");
        EXPECT_TRUE(fullThenEntry.ok) << fullThenEntry.errorText.GetString();
        EXPECT_EQ(fullThenEntry.output, CString("1"));
        PatternRun over = RunPattern("x", table(999));
        EXPECT_FALSE(over.ok);
        EXPECT_EQ(over.errors, std::vector<int>{63});
    }

    CString pairs;
    for (int i = 0; i < 998; ++i)
        pairs += "v" + CString(std::to_string(i)) + " = " + CString(std::to_string(i)) + ";\r\n";
    PatternRun pairsFull = RunPattern("$#v997#", pairs); // with ShowNameInNativeLanguage: 999 pairs
    EXPECT_TRUE(pairsFull.ok);
    EXPECT_EQ(pairsFull.output, CString("997"));
    PatternRun pairsOver = RunPattern("x", pairs + "w = 1;");
    EXPECT_EQ(pairsOver.errors, std::vector<int>{62});
    PatternRun declaredOver = RunPattern("%#Y3891V/w%#/", pairs);
    EXPECT_EQ(declaredOver.errors, std::vector<int>{62});

    CString columns = "Wide(c0";
    for (int c = 1; c < 99; ++c)
        columns += ",c" + CString(std::to_string(c));
    PatternRun wide = RunPattern("x", columns + ")\r\n");
    EXPECT_EQ(wide.errors, std::vector<int>{64});
    PatternRun fits = RunPattern("x", columns.Left(columns.ReverseFind(',')) + ")\r\n");
    EXPECT_TRUE(fits.ok);

    CString nested, closing;
    for (int level = 0; level < 101; ++level) {
        nested += "$#/One(a)\r\n";
        closing += "$#/";
    }
    PatternRun deep = RunPattern(nested + "x" + closing, "One(a)\r\n1;\r\n\r\n");
    EXPECT_FALSE(deep.ok);
    EXPECT_EQ(deep.errors, std::vector<int>{65});
}

TEST_F(PatternEngineTest, ShowsTheLanguageFlagAsAParameter)
{
    EXPECT_EQ(RunPattern("$#ShowNameInNativeLanguage#", "").output, CString("0"));
    NativeLanguageMode = 1;
    EXPECT_EQ(RunPattern("$#ShowNameInNativeLanguage#", "").output, CString("1"));
}

TEST_F(PatternEngineTest, CopiesTextWithoutConstructsUnchanged)
{
    CheckCases({
        {"no hash", "plain text\r\n", "", TRUE, "plain text\r\n", {}},
        {"hash at the start", "#1 and # 2 and a#b", "", TRUE, "#1 and # 2 and a#b", {}},
        {"hash after slash marks", "$/#x and %/#y", "", TRUE, "$/#x and %/#y", {}},
        {"empty pattern", "", "", TRUE, "", {}},
    });
}

TEST_F(PatternEngineTest, ReadsPatternFilesAndFailsWithoutThem)
{
    WriteFileBytes("pattern_one", "one $#ShowNameInNativeLanguage#");
    WriteFileBytes("pattern_two__PATTERN", "two");
    auto expand = [](const CString& name, const CString& outputPath, CString* errors = nullptr) {
        auto engine = std::make_unique<CPatternEngine>(name);
        CString result;
        BOOL ok = engine->GenerateFromPattern(name, "", outputPath, &result, "");
        if (errors)
            *errors = engine->GetLastErrorText();
        return ok ? result : CString("failed");
    };
    EXPECT_EQ(expand("pattern_one", ""), CString("one 0"));
    EXPECT_EQ(expand("pattern_two", ""), CString("two"));
    EXPECT_EQ(expand("", ""), CString());

    CString errors;
    // The error texts never say "pattern": the second name tried reads "__REMAIN".
    EXPECT_EQ(expand("no_such_file", "never_made.txt", &errors), CString("failed"));
    EXPECT_EQ(errors, CString("13. The File Does Not Exist Or Could Not Be Read: no_such_file__REMAIN\n"));
    EXPECT_FALSE(AfxFileExists("never_made.txt"));
    EXPECT_EQ(expand("no_such__REMAIN", "", &errors), CString("failed"));
    EXPECT_EQ(errors, CString("13. The File Does Not Exist Or Could Not Be Read: no_such__REMAIN\n"));
    NativeLanguageMode = 1;
    EXPECT_EQ(expand("no_such_file", "", &errors), CString("failed"));
    EXPECT_EQ(errors, CString("13. 下面的文件不存在: no_such_file__REMAIN\n也要重新写 orvs.rc 文件."));
    NativeLanguageMode = 0;

    // An empty pattern still makes its (empty) output file, in folders made for it.
    EXPECT_EQ(expand("", "made/on/demand/out.txt"), CString());
    EXPECT_TRUE(AfxFileExists("made/on/demand/out.txt"));

    // A file standing where a folder should be: the output cannot be made.
    WriteFileBytes("blocker", "x");
    EXPECT_EQ(expand("pattern_one", "blocker/out.txt", &errors), CString("failed"));
    // What could not be written and why comes first; the folder and the system's reason follow.
    EXPECT_EQ(errors, "The file 'blocker/out.txt' could not be written: " + CString(std::strerror(ENOTDIR)) +
                          ".\n14. The File Does Not Exist Or Could Not Be Read: blocker/out.txt\nThe folder: "
                          "blocker\nThe reason: " + CString(std::strerror(ENOTDIR)));
}

TEST_F(PatternEngineTest, ReportsAnOutputThatCouldNotBeWritten)
{
    auto engine = std::make_unique<CPatternEngine>("P");
    CString result;
    EXPECT_FALSE(engine->GenerateFromPattern("", "", "/dev/full", &result, CString('x', 70000)));
}

TEST_F(PatternEngineTest, ClearsTheResultStringFirst)
{
    auto engine = std::make_unique<CPatternEngine>("P");
    CString result = "old";
    ASSERT_TRUE(engine->GenerateFromPattern("", "", "", &result, "new"));
    EXPECT_EQ(result, CString("new"));
}

TEST_F(PatternEngineTest, ExpandsLongPatternsFromFilesInPieces)
{
    // More than two windows of text, with constructs near the start, beyond the pass-through
    // point and at the very end; file mode writes the output in several pieces.
    CString filler('a', 900000);
    CString pattern = "$#v#" + filler + "$#v#" + filler + "b" + filler + "$#v#";
    WriteFileBytes("long_pattern", pattern.Str());
    CString expected = "X" + filler + "X" + filler + "b" + filler + "X";
    for (const char* outputPath : {"", "long_output.txt"}) {
        auto engine = std::make_unique<CPatternEngine>("long_pattern");
        CString result;
        ASSERT_TRUE(engine->GenerateFromPattern("long_pattern", "v = X;", outputPath, &result, ""));
        CString output = *outputPath ? CString(ReadFileBytes(outputPath)) : result;
        EXPECT_EQ(output.GetLength(), expected.GetLength());
        EXPECT_TRUE(output == expected);
    }
}

TEST_F(PatternEngineTest, StopOutsideALoopEndsTheExpansion)
{
    // Nothing left to read: success. An unescaped "$#/" further on: the expansion goes on there
    // and fails on it.
    CheckCases({
        {"stop at the end", "ab%#Y1206B/%#/cd", "", TRUE, "ab", {}},
        {"stop with an escaped loop mark", "ab%#Y1206B/%#/c\\$#/d", "", TRUE, "ab", {}},
        {"stop before a loop mark", "ab%#Y1206B/%#/cd$#/ ef", "", FALSE, "ab", {3, 3}, "ab"},
    });
    WriteFileBytes("stopping_pattern", "ab%#Y1206B/%#/" + std::string(1000000, 'c'));
    auto engine = std::make_unique<CPatternEngine>("stopping_pattern");
    CString result;
    EXPECT_FALSE(engine->GenerateFromPattern("stopping_pattern", "", "", &result, ""));
    EXPECT_EQ(result, CString("ab"));
}

TEST_F(PatternEngineTest, WritesTheDebugFileInTheCurrentFolder)
{
    CPatternEngine engine;
    WriteFileBytes("_Error__GeneralFormDlgCPP_", "older");
    engine.WriteDebugFile("a = 1;", "Error__GeneralFormDlgCPP");
    EXPECT_EQ(CString(ReadFileBytes("_Error__GeneralFormDlgCPP_")), CString("a = 1;"));
    engine.WriteDebugFile("", "");
    EXPECT_TRUE(AfxFileExists("_debug_debug_debug_debug_"));
    EXPECT_EQ(CString(ReadFileBytes("_debug_debug_debug_debug_")), CString());

    WriteFileBytes("_blocked", "x");
    engine.WriteDebugFile("data", "blocked/name");
    EXPECT_EQ(engine.GetLastErrorText(), CString("18. The File Does Not Exist And Can Not Be Read: \n_blocked/name_"));
}

TEST_F(PatternEngineTest, ReadsMoreTextOnlyFromAPatternFile)
{
    CPatternEngine engine;
    WriteFileBytes("more_text", "more");
    FILE* file = AfxFopen("more_text", "rb");
    CString target = "x";
    EXPECT_FALSE(engine.ReadMoreText(file, nullptr, 0, target, 0, "built in"));
    EXPECT_TRUE(engine.ReadMoreText(file, nullptr, 0, target, 0, ""));
    EXPECT_EQ(target, CString("xmore"));
    EXPECT_FALSE(engine.ReadMoreText(file, nullptr, 0, target, 0, ""));
    std::fclose(file);
    CString full('y', 999990);
    EXPECT_FALSE(engine.ReadMoreText(nullptr, nullptr, 0, full, 0, ""));
}

} // namespace

// One expansion has one budget of WHILE passes, loop bodies, text produced and texts expanded, so
// that a faulty pattern fails within a second or two instead of running for hours.
TEST_F(PatternEngineTest, ABudgetEndsARunawayExpansion)
{
    // An outer WHILE that never ends around an inner WHILE of 99,999 passes.
    const CString nestedWhiles = "%#Z4810W/1%#W1853B/%#Y0632C/j%#W5276F/0%#/%#Z4810W/$#j#<99999%#W1853B/"
                                 "%#Z1437I/j%#Z7448E/$#j#+1%#/%#/%#/";
    // A WHILE that never ends and lengthens a variable at every pass.
    const CString lengthening = "%#Z4810W/1%#W1853B/%#Y0632C/j%#W5276F/$#j#x%#/%#/";
    // Group-data loops nested 20 deep over a table of two rows.
    CString deepLoops;
    for (int level = 0; level < 20; ++level)
        deepLoops += "$#/Two(a)\r\n";
    deepLoops += "$#a#";
    for (int level = 0; level < 20; ++level)
        deepLoops += "$#/";
    // Each variable expands the next one twice: 2^40 expansions of empty texts.
    CString fanOut;
    for (int i = 0; i < 40; ++i)
        fanOut += "v" + CString(std::to_string(i)) + " = $#v" + CString(std::to_string(i + 1)) + "#$#v" +
                  CString(std::to_string(i + 1)) + "#;\r\n";
    fanOut += "v40 = ;\r\n";

    struct Case { const char* what; CString pattern; CString parameters; int error; };
    const Case cases[] = {
        {"nested WHILE statements", nestedWhiles, "j = 0;", 68},
        {"nested group-data loops", deepLoops, "Two(a)\r\nx;\r\ny;\r\n\r\n", 69},
        {"a value that grows at every pass", lengthening, "j = ;", 70},
        {"variables that expand each other twice", "$#v0#", fanOut, 71},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        PatternRun run = RunPattern("<" + c.pattern, c.parameters, "runaway.txt");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_FALSE(run.ok) << c.what;
        EXPECT_EQ(run.errors, std::vector<int>{c.error}) << c.what << ": " << run.errorText.GetString();
        EXPECT_TRUE(run.fileExists) << c.what;
        std::printf("%s: stopped after %.2f s\n", c.what, seconds);
    }
}
