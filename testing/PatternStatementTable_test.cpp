// The pattern reference's table of statements says in how many shipped pattern files each
// statement appears ("92 files", "1 file", "none"): the counts are those of the files under
// data/program/Language/Project Frames/, so a pattern changed without its page fails here.
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct StatementRow
{
    std::vector<std::string> codes; // "X1273I/", ...
    std::string count;              // as the page gives it: "92 files", "1 file" or "none"
};

// The rows of the page's tables whose first cell holds statement codes and whose last cell is
// a count of files.
std::vector<StatementRow> StatementRows(const std::string& page)
{
    static const std::regex codeCell("`([A-Z][0-9]{4}[A-Z]/)`");
    static const std::regex countCell(R"(^ *(none|1 file|[0-9]+ files) *$)");
    std::vector<StatementRow> rows;
    std::istringstream in(page);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("| `", 0) != 0)
            continue;
        const size_t firstEnd = line.find(" | ");
        const size_t lastStart = line.rfind(" | ");
        if (firstEnd == std::string::npos || lastStart == firstEnd)
            continue;
        const std::string first = line.substr(2, firstEnd - 2);
        std::string last = line.substr(lastStart + 3);
        if (!last.empty() && last.back() == '|')
            last.pop_back();
        std::smatch count;
        if (!std::regex_match(last, count, countCell))
            continue;
        StatementRow row;
        for (auto it = std::sregex_iterator(first.begin(), first.end(), codeCell); it != std::sregex_iterator(); ++it)
            row.codes.push_back((*it)[1]);
        row.count = count[1];
        if (!row.codes.empty())
            rows.push_back(row);
    }
    return rows;
}

// How the page writes a count of files.
std::string CountText(int files)
{
    return files == 0 ? "none" : files == 1 ? "1 file" : std::to_string(files) + " files";
}

} // namespace

TEST(PatternStatementTable, CountsTheShippedFilesThatUseEachStatement)
{
    const fs::path root = ORVO_SOURCE_DIR;
    const std::vector<StatementRow> rows = StatementRows(ReadFileBytes((root / "docs/generation/patterns.md").c_str()));
    ASSERT_GE(rows.size(), 20u) << "the table of statements was not found";
    std::vector<std::string> patterns;
    for (const auto& entry : fs::recursive_directory_iterator(root / "data/program/Language/Project Frames"))
        if (entry.is_regular_file())
            patterns.push_back(ReadFileBytes(entry.path().c_str()));
    ASSERT_FALSE(patterns.empty());
    for (const StatementRow& row : rows) {
        int files = 0;
        for (const std::string& pattern : patterns)
            for (const std::string& code : row.codes)
                if (pattern.find("%#" + code) != std::string::npos) {
                    ++files;
                    break;
                }
        EXPECT_EQ(row.count, CountText(files)) << row.codes.front();
    }
}
