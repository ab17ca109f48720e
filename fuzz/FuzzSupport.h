#pragma once
// What the fuzz targets share: the options line of an input, its division into parts, message
// boxes answered from the input, the program's exit hook turned into an exception that the
// target catches, and a temporary folder of the process for targets that read or write files.
//
// An input may begin with an options line, "%%OPTIONS" and words separated by blanks; without
// one the whole input is the content and every option has its default. The words every target
// knows:
//   answer=N   message boxes are answered with their button N (0 the first, wrapping round);
//              without it the button is chosen from a hash of the input, box after box
//   native     the interface language is the native one (Chinese), as NativeLanguageMode = 1
// Each target names its own further words in its header.

#include "platform/core/String.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the exit hook throws inside a target: the program would have ended with this code.
struct FuzzProgramExit
{
    int code;
};

class CFuzzInput
{
public:
    // Reads the options line off the input and prepares the process for one run: message boxes
    // answered as the options or the input choose (the records of earlier runs dropped), the
    // exit hook throwing FuzzProgramExit, the interface language set.
    CFuzzInput(const uint8_t* data, size_t size);

    // The input without its options line.
    std::string_view Content() const { return m_content; }
    bool HasOption(std::string_view word) const;

    // Splits the text at its first line that holds only `marker` (a CR before the line feed is
    // allowed): `before` ends before the line break that precedes the marker line, `after` starts
    // behind the marker line. Without such a line, before is the whole text, after is empty and
    // the result is false.
    static bool SplitAtMarkerLine(std::string_view text, std::string_view marker, std::string_view& before,
                                  std::string_view& after);
    // Splits the text at every NUL byte: a text without NUL is one part.
    static std::vector<std::string_view> SplitAtNul(std::string_view text);

private:
    std::string_view m_content;
    std::vector<std::string> m_options;
};

// A folder of this process under the temporary folder, made on first use and removed when the
// process ends, "/" at its end.
const CString& FuzzFolder();
// Writes the bytes to the file (replacing it); aborts when it cannot, since the target would
// then test nothing.
void WriteFuzzFile(const CString& path, std::string_view bytes);
// The bytes of a file; empty when it cannot be read.
std::string ReadFuzzFile(const CString& path);
