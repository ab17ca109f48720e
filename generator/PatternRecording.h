#pragma once
// Helper of the generators' tests: while a PatternRecording lives, every expansion of the pattern
// engine is recorded (pattern name, parameter text, output path) instead of run. An expansion
// gives a canned text (in file mode only when writeFiles is set); one may be made to fail with an
// error text of its own, and chosen patterns may be left to the engine.

#include "common/FileUtilities.h"
#include "common/RunFiles.h"
#include "generator/PatternEngine.h"

#include <cstdio>

#include <functional>
#include <vector>

struct RecordedExpansion
{
    CString patternName;
    CString parameterText;
    CString outputPath;
};

class PatternRecording
{
public:
    PatternRecording()
    {
        m_recorder = [this](const CString& patternName, const CString& parameterText, const CString& outputPath,
                            CString* resultText, CString* errorText) -> BOOL {
            if (expands && expands(patternName))
                return -1;
            calls.push_back({patternName, parameterText, outputPath});
            if (fails && fails(patternName)) {
                *errorText = failureText;
                if (partial)
                    *resultText = partial(patternName);
                return FALSE;
            }
            CString text = result ? result(patternName) : CString("expanded ") + KeyOf(patternName);
            if (outputPath.IsEmpty())
                *resultText = text;
            else if (writeFiles) {
                // Noted as the engine notes the files it writes.
                if (!WriteFileText(outputPath, text))
                    return FALSE;
                NoteRunFile(outputPath);
            }
            return TRUE;
        };
        m_previous = CPatternEngine::s_pRecorder;
        CPatternEngine::s_pRecorder = &m_recorder;
    }
    ~PatternRecording() { CPatternEngine::s_pRecorder = m_previous; }
    PatternRecording(const PatternRecording&) = delete;
    PatternRecording& operator=(const PatternRecording&) = delete;

    // The part of a pattern name after "\Project Frames" (the key the built-in store knows), or
    // the whole name when it has none.
    static CString KeyOf(const CString& patternName)
    {
        int at = patternName.Find("\\Project Frames");
        return at < 0 ? patternName : patternName.Mid(at + 15);
    }

    std::vector<RecordedExpansion> calls;
    // The string-mode result of a pattern; "expanded " and its key when not set.
    std::function<CString(const CString& patternName)> result;
    // The patterns whose expansion fails, with failureText as the engine's error text.
    std::function<bool(const CString& patternName)> fails;
    CString failureText = "1) Error happened when using the pattern";
    // The text a failing expansion leaves in the result text (none when not set).
    std::function<CString(const CString& patternName)> partial;
    // The patterns the engine expands as usual, unrecorded.
    std::function<bool(const CString& patternName)> expands;
    // Whether a file-mode expansion writes its canned text into its output file.
    bool writeFiles = false;

private:
    static BOOL WriteFileText(const CString& path, const CString& text)
    {
        FILE* file = OpenFileCreatingDirectories(path, "wb");
        if (!file)
            return FALSE;
        BOOL ok = std::fwrite(text.GetString(), 1, text.GetLength(), file) == (size_t)text.GetLength();
        return std::fclose(file) == 0 && ok;
    }

    CPatternEngine::ExpansionRecorder m_recorder;
    CPatternEngine::ExpansionRecorder* m_previous = nullptr;
};
