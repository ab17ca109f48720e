#include "testing/Golden.h"

#include "testing/TempFolder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A few bytes from an offset, with control and non-ASCII bytes escaped so the message shows them.
std::string Excerpt(const std::string& bytes, size_t offset)
{
    const size_t length = 24;
    if (offset >= bytes.size())
        return "<end>";
    std::string out = "\"";
    for (size_t i = offset; i < bytes.size() && i < offset + length; ++i) {
        unsigned char c = (unsigned char)bytes[i];
        char escaped[8];
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + (char)c;
        else if (c < 0x20 || c >= 0x7F) {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else
            out += (char)c;
    }
    out += offset + length < bytes.size() ? "\"..." : "\"";
    return out;
}

bool UpdateRequested()
{
    const char* update = std::getenv("ORVO_UPDATE_GOLDEN");
    return update && std::strcmp(update, "1") == 0;
}

} // namespace

std::string DescribeFirstDifference(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return std::string();
    size_t offset = std::mismatch(expected.begin(), expected.begin() + (long)std::min(expected.size(), actual.size()),
                                  actual.begin()).first - expected.begin();
    size_t line = 1 + (size_t)std::count(expected.begin(), expected.begin() + (long)offset, '\n');
    return "first difference at byte " + std::to_string(offset) + " (line " + std::to_string(line) +
           "): expected " + Excerpt(expected, offset) + ", actual " + Excerpt(actual, offset) +
           "; expected " + std::to_string(expected.size()) + " bytes, actual " + std::to_string(actual.size());
}

std::string GoldenFilePath(const char* testSource, const char* name)
{
    std::string source = testSource;
    // A compiler (or a compiler cache) may name the source relative to the build folder, where
    // it ran; the test itself runs in a folder of its own.
    if (!source.empty() && source[0] != '/')
        source = std::string(ORVO_BUILD_DIR) + "/" + source;
    size_t slash = source.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".") : source.substr(0, slash);
    return folder + "/testdata/" + name;
}

::testing::AssertionResult MatchesGoldenFile(const char* testSource, const char* name, const std::string& actual)
{
    std::string path = GoldenFilePath(testSource, name);
    if (UpdateRequested()) {
        if (!WriteFileBytes(path.c_str(), actual))
            return ::testing::AssertionFailure() << "cannot write golden file " << path;
        return ::testing::AssertionSuccess() << "golden file " << path << " written";
    }
    FILE* probe = std::fopen(path.c_str(), "rb");
    if (!probe)
        return ::testing::AssertionFailure() << "golden file " << path
                                             << " does not exist; run the test with ORVO_UPDATE_GOLDEN=1 to write it";
    std::fclose(probe);
    std::string difference = DescribeFirstDifference(ReadFileBytes(path.c_str()), actual);
    if (difference.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "golden file " << path << " differs: " << difference
                                         << " (ORVO_UPDATE_GOLDEN=1 rewrites it)";
}
