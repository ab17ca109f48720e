// How fast the pattern engine fills a file from a field-function table: a group-data loop over a
// table of a thousand rows (a header and 998 rows of five cells), expanded 20 times with a fresh
// engine each time as the generators do, next to the same texts built by plain string appends.
// Each expansion reads a parameter text of its own, as the files of a generation do
// (PatternEngineOwnTexts); the engine keeps the last text it read, so the same text expanded 20
// times is read once (PatternEngineSameText). Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_patterns

#include "generator/PatternEngine.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kDataRows = 998;
constexpr int kExpansions = 20;

const char* const kPattern = "$#/Fields(Name,Type,Member,Size,Default)\r\n"
                             "    $#Type# $#Member#; // $#Name#, $#Size#, $#Default#\r\n"
                             "$#/";

using Rows = std::vector<std::array<CString, 5>>;

// The rows of the text of expansion `text`: each text names its fields apart from the others'.
Rows MakeRows(int text)
{
    Rows rows;
    const CString prefix = "Field_" + CString(std::to_string(text)) + "_";
    for (int r = 0; r < kDataRows; ++r) {
        CString n(std::to_string(r));
        rows.push_back({prefix + n, r % 2 ? CString("CString") : CString("long"), "m_field" + n,
                        CString(std::to_string(r % 255 + 1)), r % 3 ? CString("0") : CString("\"\"")});
    }
    return rows;
}

std::vector<Rows> MakeAllRows()
{
    std::vector<Rows> all;
    for (int i = 0; i < kExpansions; ++i)
        all.push_back(MakeRows(i));
    return all;
}

CString MakeParameters(const Rows& rows)
{
    CString text = "Fields(Name,Type,Member,Size,Default)\r\n";
    for (const auto& row : rows)
        text += row[0] + ";" + row[1] + ";" + row[2] + ";" + row[3] + ";" + row[4] + ";\r\n";
    return text + "\r\n";
}

CString Expand(const CString& parameters)
{
    auto engine = std::make_unique<CPatternEngine>("Fields");
    CString result;
    if (!engine->GenerateFromPattern("", parameters, "", &result, kPattern))
        std::abort();
    return result;
}

CString Append(const Rows& rows)
{
    CString result;
    for (const auto& row : rows) {
        result += "    ";
        result += row[1];
        result += " ";
        result += row[2];
        result += "; // ";
        result += row[0];
        result += ", ";
        result += row[3];
        result += ", ";
        result += row[4];
        result += "\r\n";
    }
    return result;
}

// 20 expansions, each of a text of its own.
void PatternEngineOwnTexts(benchmark::State& state)
{
    std::vector<CString> texts;
    for (const Rows& rows : MakeAllRows())
        texts.push_back(MakeParameters(rows));
    for (auto _ : state) {
        for (const CString& parameters : texts) {
            CString result = Expand(parameters);
            benchmark::DoNotOptimize(result);
        }
    }
}

// 20 expansions of one text: the engine reads it once.
void PatternEngineSameText(benchmark::State& state)
{
    const CString parameters = MakeParameters(MakeRows(0));
    for (auto _ : state) {
        for (int i = 0; i < kExpansions; ++i) {
            CString result = Expand(parameters);
            benchmark::DoNotOptimize(result);
        }
    }
}

// The 20 texts of PatternEngineOwnTexts built by plain appends.
void PlainAppends(benchmark::State& state)
{
    const std::vector<Rows> all = MakeAllRows();
    // Both build the same texts.
    for (const Rows& rows : all)
        if (Append(rows) != Expand(MakeParameters(rows)))
            std::abort();
    for (auto _ : state) {
        for (const Rows& rows : all) {
            CString result = Append(rows);
            benchmark::DoNotOptimize(result);
        }
    }
}

} // namespace

BENCHMARK(PatternEngineOwnTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(PatternEngineSameText)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainAppends)->Unit(benchmark::kMillisecond);
