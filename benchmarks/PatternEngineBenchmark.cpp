// How fast the pattern engine fills a file from a field-function table: a group-data loop over a
// table of a thousand rows (a header and 998 rows of five cells), expanded
// 20 times with a fresh engine each time as the generators do, next to the same text built by
// plain string appends. Built with the tests, run by hand:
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

std::vector<std::array<CString, 5>> MakeRows()
{
    std::vector<std::array<CString, 5>> rows;
    for (int r = 0; r < kDataRows; ++r) {
        CString n(std::to_string(r));
        rows.push_back({"Field_" + n, r % 2 ? CString("CString") : CString("long"), "m_field" + n,
                        CString(std::to_string(r % 255 + 1)), r % 3 ? CString("0") : CString("\"\"")});
    }
    return rows;
}

CString MakeParameters(const std::vector<std::array<CString, 5>>& rows)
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

CString Append(const std::vector<std::array<CString, 5>>& rows)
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

void PatternEngineLoop(benchmark::State& state)
{
    const CString parameters = MakeParameters(MakeRows());
    for (auto _ : state) {
        for (int i = 0; i < kExpansions; ++i) {
            CString result = Expand(parameters);
            benchmark::DoNotOptimize(result);
        }
    }
}

void PlainAppends(benchmark::State& state)
{
    const auto rows = MakeRows();
    // Both build the same text.
    if (Append(rows) != Expand(MakeParameters(rows)))
        std::abort();
    for (auto _ : state) {
        for (int i = 0; i < kExpansions; ++i) {
            CString result = Append(rows);
            benchmark::DoNotOptimize(result);
        }
    }
}

} // namespace

BENCHMARK(PatternEngineLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainAppends)->Unit(benchmark::kMillisecond);
