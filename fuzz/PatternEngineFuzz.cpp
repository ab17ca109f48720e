// Fuzz target pattern_engine: one expansion of the pattern engine.
//
// Input: the pattern text, then a line "%%PARAMETERS%%", then the parameter text (without that
// line, all of it is the pattern and the parameter text is empty). An options line may come
// first (see FuzzSupport.h); besides the shared words:
//   pattern-file   the pattern is read from a file, as installed patterns are, instead of being
//                  handed over as a built-in text
//   output-file    the expansion writes an output file instead of a result string
// Every run must end (the engine's guards and budget), report failure only as its result and
// error texts, and leave nothing behind in memory.

#include "fuzz/FuzzSupport.h"
#include "generator/PatternEngine.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The same guards and budget at a twentieth of their size: this build runs the engine about
    // twenty times slower, and an input that runs into a guard must still end within a second.
    static const bool limitsLowered = [] {
        CPatternEngine::Limits& limits = CPatternEngine::s_limits;
        limits.maxWhilePasses /= 20;
        limits.maxTotalWhilePasses /= 20;
        limits.maxTotalLoopBodies /= 20;
        limits.maxProducedBytes /= 20;
        limits.maxExpandedTexts /= 20;
        return true;
    }();
    (void)limitsLowered;
    CFuzzInput input(data, size);
    std::string_view pattern, parameters;
    CFuzzInput::SplitAtMarkerLine(input.Content(), "%%PARAMETERS%%", pattern, parameters);
    CString patternName, builtInText{std::string(pattern)}, outputPath;
    if (input.HasOption("pattern-file")) {
        patternName = FuzzFolder() + "pattern.txt";
        WriteFuzzFile(patternName, pattern);
        builtInText.Empty();
    }
    if (input.HasOption("output-file"))
        outputPath = FuzzFolder() + "output.txt";

    try {
        auto engine = std::make_unique<CPatternEngine>("Fuzz_Pattern");
        CString result;
        engine->GenerateFromPattern(patternName, CString{std::string(parameters)}, outputPath, &result, builtInText);
    } catch (const FuzzProgramExit&) {
    }
    return 0;
}
