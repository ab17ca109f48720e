// Every relative link of the README and the documents under docs/ leads somewhere: to a file that
// exists and, where the link names a heading (#anchor), to a heading of that page.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The page's text without its code: fenced blocks, indented blocks and `spans` hold examples, not
// links.
std::vector<std::string> ProseLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    bool fenced = false;
    while (std::getline(in, line)) {
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
            continue;
        }
        if (fenced || line.rfind("    ", 0) == 0)
            continue;
        std::string prose;
        bool code = false;
        for (char c : line) {
            if (c == '`')
                code = !code;
            else if (!code)
                prose += c;
        }
        lines.push_back(prose);
    }
    return lines;
}

// The anchor a heading gets: lower case, punctuation dropped (letters of any script, digits,
// blanks, '-' and '_' kept), blanks made '-'; a repeated heading gets "-1", "-2", ...
std::set<std::string> HeadingAnchors(const std::string& text)
{
    std::set<std::string> anchors;
    std::map<std::string, int> seen;
    for (const std::string& line : ProseLines(text)) {
        if (line.empty() || line[0] != '#')
            continue;
        size_t start = line.find_first_not_of('#');
        if (start == std::string::npos || line[start] != ' ')
            continue;
        std::string slug;
        for (size_t i = start + 1; i < line.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(line[i]);
            if (c >= 0x80 || std::isalnum(c) || c == '-' || c == '_')
                slug += static_cast<char>(c >= 0x80 ? c : std::tolower(c));
            else if (c == ' ')
                slug += '-';
        }
        int& count = seen[slug];
        anchors.insert(count == 0 ? slug : slug + "-" + std::to_string(count));
        ++count;
    }
    return anchors;
}

std::vector<fs::path> DocumentPages(const fs::path& root)
{
    std::vector<fs::path> pages{root / "README.md"};
    if (fs::is_directory(root / "docs"))
        for (const auto& entry : fs::recursive_directory_iterator(root / "docs"))
            if (entry.is_regular_file() && entry.path().extension() == ".md")
                pages.push_back(entry.path());
    return pages;
}

// "file:line: link" for every link of the page that leads nowhere.
std::vector<std::string> BrokenLinks(const fs::path& page)
{
    static const std::regex link(R"(\[[^\]]*\]\(([^)\s]+)\))");
    std::vector<std::string> broken;
    const std::vector<std::string> lines = ProseLines(ReadText(page));
    for (size_t n = 0; n < lines.size(); ++n) {
        for (std::sregex_iterator it(lines[n].begin(), lines[n].end(), link), end; it != end; ++it) {
            const std::string target = (*it)[1];
            if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0)
                continue;
            const size_t hash = target.find('#');
            const std::string file = target.substr(0, hash);
            const fs::path to = file.empty() ? page : page.parent_path() / file;
            bool ok = fs::exists(to);
            if (ok && hash != std::string::npos) {
                ok = to.extension() == ".md" &&
                     HeadingAnchors(ReadText(to)).count(target.substr(hash + 1)) == 1;
            }
            if (!ok)
                broken.push_back(page.string() + ": " + target);
        }
    }
    return broken;
}

}  // namespace

TEST(DocumentLinks, HeadingAnchorsFollowTheHeadings)
{
    const std::set<std::string> anchors = HeadingAnchors(
        "# Orvo\n## Quick start\n## What it does not do\n    # not a heading\n"
        "## Build times and what keeps them short\n## Saving\n## Saving\n### `orvo.sh` and 中文\n");
    const std::set<std::string> expected{"orvo", "quick-start", "what-it-does-not-do",
        "build-times-and-what-keeps-them-short", "saving", "saving-1", "-and-中文"};
    EXPECT_EQ(anchors, expected);
}

TEST(DocumentLinks, ReadmeAndDocumentsLinkToWhatExists)
{
    const fs::path root = ORVO_SOURCE_DIR;
    const std::vector<fs::path> pages = DocumentPages(root);
    ASSERT_FALSE(pages.empty());
    std::vector<std::string> broken;
    for (const fs::path& page : pages) {
        const std::vector<std::string> found = BrokenLinks(page);
        broken.insert(broken.end(), found.begin(), found.end());
    }
    std::string list;
    for (const std::string& b : broken)
        list += "\n  " + b;
    EXPECT_TRUE(broken.empty()) << "links that lead nowhere:" << list;
}

TEST(DocumentLinks, ABrokenLinkIsFound)
{
    const fs::path folder = fs::temp_directory_path() / "orvo-document-links";
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        std::ofstream(folder / "a.md") << "# A page\n## Its part\n";
        std::ofstream(folder / "b.md")
            << "[fine](a.md) [part](a.md#its-part) [self](#b) `[code](gone.md)`\n"
               "[gone](gone.md) [no part](a.md#other)\n# B\n";
    }
    const std::vector<std::string> broken = BrokenLinks(folder / "b.md");
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_NE(broken[0].find("gone.md"), std::string::npos);
    EXPECT_NE(broken[1].find("a.md#other"), std::string::npos);
    fs::remove_all(folder);
}
