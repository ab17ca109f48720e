#pragma once
// Helpers of the pattern engine's tests: one expansion in string mode or in file mode, with what
// it produced, what it left in the output file and the numbers of the errors it reported.

#include "generator/PatternEngine.h"
#include "platform/core/Path.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

struct PatternRun
{
    BOOL ok = FALSE;
    CString output;        // the result string (string mode) or the output file (file mode)
    BOOL fileExists = FALSE;
    CString errorText;
    std::vector<int> errors; // the numbers of the reported errors, in order
};

inline std::vector<int> PatternErrorNumbers(const CString& errorText)
{
    std::vector<int> numbers;
    static const std::regex numbered(R"((\d+)\) Error happened when using the )");
    const std::string& text = errorText.Str();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), numbered); it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stoi((*it)[1]));
    return numbers;
}

// Expands `pattern` (handed in as the built-in text) with `parameters`. With an output path the
// expansion runs in file mode and the run's output is what the file holds afterwards.
inline PatternRun RunPattern(const CString& pattern, const CString& parameters, const CString& outputPath = CString(),
                             const CString& patternName = CString())
{
    PatternRun run;
    auto engine = std::make_unique<CPatternEngine>("Test_Pattern");
    CString result = "left over from an earlier run";
    if (!outputPath.IsEmpty())
        AfxDeleteFile(outputPath);
    run.ok = engine->GenerateFromPattern(patternName, parameters, outputPath, &result, pattern);
    run.errorText = engine->GetLastErrorText();
    run.errors = PatternErrorNumbers(run.errorText);
    if (outputPath.IsEmpty()) {
        run.output = result;
    } else {
        run.fileExists = AfxFileExists(outputPath);
        run.output = ReadFileBytes(outputPath);
    }
    return run;
}

// Each case runs in string mode and in file mode. `left` is what file mode leaves in the output
// file; nullptr when it is the same as the string mode's output.
struct EngineCase
{
    const char* name;
    const char* pattern;
    const char* parameters;
    BOOL ok;
    const char* output;
    std::vector<int> errors;
    const char* left = nullptr;
};

inline void CheckCases(const std::vector<EngineCase>& cases)
{
    for (const EngineCase& c : cases) {
        for (int fileMode = 0; fileMode < 2; ++fileMode) {
            PatternRun run = RunPattern(c.pattern, c.parameters, fileMode ? CString("case_output.txt") : CString());
            const char* expected = fileMode && c.left ? c.left : c.output;
            EXPECT_EQ(run.ok, c.ok) << c.name << (fileMode ? " (file)" : " (string)") << ": " << run.errorText.GetString();
            EXPECT_EQ(run.output, CString(expected)) << c.name << (fileMode ? " (file)" : " (string)");
            EXPECT_EQ(run.errors, c.errors) << c.name << (fileMode ? " (file)" : " (string)") << ": " << run.errorText.GetString();
        }
    }
}

