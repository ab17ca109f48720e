// How fast a keystroke answers in the colour edit window: 2,000 characters typed through UserKey
// (key down, the character, key up, each an undo step with its notification) into line 25,000 of
// a 50,000-line text, with a paint after each; next to the same characters set into the line with
// SetLineText and painted. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_coloredit_typing

#include "benchmarks/ColorEditBenchmarkHost.h"
#include "platform/ui/UserActions.h"

#include <benchmark/benchmark.h>

namespace {

using namespace coloredit_bench;

constexpr int kTypedLine = 25000;
constexpr int kCharacters = 2000;

// The keys typed: letters, digits, blanks and the letters of grammar words, as a person types.
UINT KeyAt(int i)
{
    static const char keys[] = "IF NCOUNT1 RETURN TRUE X2 ";
    char c = keys[i % (int)(sizeof keys - 1)];
    return c == ' ' ? VK_SPACE : (UINT)c;
}

// The editor with the long text, the focus, and the caret at the start of the typed line.
struct TypingHost : Editor
{
    TypingHost()
    {
        editor->SetText(MakeText());
        editor->ClearUndo();
        editor->SetFocus();
        Reset();
    }
    void Reset()
    {
        editor->SetLineText(MakeLine(kTypedLine), kTypedLine, TRUE, TRUE);
        editor->ScrollToLine(kTypedLine - 5);
        editor->SetSel(0, kTypedLine, 0, kTypedLine);
        editor->UpdateWindow();
    }
};

void SetPerCharacter(benchmark::State& state)
{
    state.counters["per_character"] =
        benchmark::Counter((double)state.iterations() * kCharacters, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TypeThroughUserKey(benchmark::State& state)
{
    TypingHost host;
    for (auto _ : state) {
        for (int i = 0; i < kCharacters; ++i) {
            UserKey(KeyAt(i));
            host.editor->UpdateWindow();
        }
        state.PauseTiming();
        host.Reset();
        state.ResumeTiming();
    }
    SetPerCharacter(state);
}
BENCHMARK(BM_TypeThroughUserKey)->Unit(benchmark::kMillisecond);

void BM_SetLineTextPerCharacter(benchmark::State& state)
{
    TypingHost host;
    for (auto _ : state) {
        CString line = MakeLine(kTypedLine);
        CString typed;
        for (int i = 0; i < kCharacters; ++i) {
            UINT key = KeyAt(i);
            typed += (char)(key == VK_SPACE ? ' ' : key + ('a' - 'A') * (key >= 'A' && key <= 'Z'));
            host.editor->SetLineText(typed + line, kTypedLine, FALSE, TRUE);
            host.editor->UpdateWindow();
        }
        state.PauseTiming();
        host.Reset();
        state.ResumeTiming();
    }
    SetPerCharacter(state);
}
BENCHMARK(BM_SetLineTextPerCharacter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
