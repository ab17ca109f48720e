// Every relative link of the README and the documents under docs/ leads somewhere: to a file that
// exists and, where the link names a heading (#anchor), to a heading of that page. Every path, test
// program and command the pages give exists too: a path of the source tree in backticks, a test
// program named to ctest (-R), a program of the build (build/bin/...) and a mode of ./orvo.sh.
#include <gtest/gtest.h>

#include <algorithm>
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

// ---- The paths, test programs and commands the pages give ----

// What the pages may name: the ctest names of the build, what the CMake files make in the program
// folder (the programs, the sdk) and the modes of ./orvo.sh.
struct KnownNames
{
    std::set<std::string> tests;
    std::set<std::string> programs;
    std::set<std::string> modes;
};

std::set<std::string> Matches(const std::string& text, const std::regex& pattern)
{
    std::set<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        names.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    return names;
}

KnownNames ReadKnownNames(const fs::path& root, const fs::path& build)
{
    KnownNames known;
    static const std::regex test(R"(add_test\(\[=\[([^\]]+)\]=\]|add_test\(([\w.-]+))");
    for (const auto& entry : fs::recursive_directory_iterator(build))
        if (entry.is_regular_file() && entry.path().filename() == "CTestTestfile.cmake")
            known.tests.merge(Matches(ReadText(entry.path()), test));
    // A program, or what the build installs in the program folder beside them (the sdk).
    static const std::regex program(R"(add_executable\(([\w.-]+)|\$\{ORVO_PROGRAM_DIR\}/([\w.-]+))");
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it.depth() == 0 && it->is_directory() && (name.rfind("build", 0) == 0 || name[0] == '.'))
            it.disable_recursion_pending();
        else if (it->is_regular_file() && (name == "CMakeLists.txt" || it->path().extension() == ".cmake"))
            known.programs.merge(Matches(ReadText(it->path()), program));
    }
    static const std::regex mode(R"("\$mode" = (\w+)|\n  (\w+)\))");
    known.modes = Matches(ReadText(root / "orvo.sh"), mode);
    return known;
}

// Whether the path, perhaps with '*' in its last part or a <placeholder>, names something of the
// tree: a placeholder's part and what follows stand for any name, so the folder before it must be
// there.
bool PathExists(const fs::path& root, const std::string& path)
{
    fs::path at = root;
    std::istringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.find('<') != std::string::npos || part == "...")
            return fs::is_directory(at);
        if (part.find('*') != std::string::npos) {
            std::string pattern;
            for (char c : part)
                pattern += c == '*' ? std::string(".*") : std::isalnum((unsigned char)c) ? std::string(1, c)
                                                                                            : std::string("\\") + c;
            if (!fs::is_directory(at))
                return false;
            for (const auto& entry : fs::directory_iterator(at))
                if (std::regex_match(entry.path().filename().string(), std::regex(pattern)))
                    return true;
            return false;
        }
        at /= part;
    }
    return fs::exists(at);
}

// "page: name" for every path of the source tree, test program, program of the build and mode of
// ./orvo.sh the page names that is not there. A path counts when it stands alone in backticks and
// begins with a folder of the source tree (build folders aside); a test program when it follows
// -R on a line that runs ctest or ./orvo.sh (each of the alternatives of a pattern).
std::vector<std::string> MissingNames(const fs::path& root, const std::string& page, const std::string& text,
                                      const KnownNames& known)
{
    std::vector<std::string> missing;
    static const std::regex span(R"(`([^`\n]+)`)");
    static const std::regex path(R"(([\w.-]+)(/[\w.*<>-]*)+|([\w.-]+)/\.\.\.)");
    static const std::regex program(R"(\bbuild/bin/(\w[\w.-]*))");
    for (std::sregex_iterator it(text.begin(), text.end(), span), end; it != end; ++it) {
        const std::string code = (*it)[1];
        std::smatch m;
        if (std::regex_match(code, m, program)) {
            if (!known.programs.count(m[1]))
                missing.push_back(page + ": the program " + code);
            continue;
        }
        if (!std::regex_match(code, path))
            continue;
        const std::string first = code.substr(0, code.find('/'));
        if (first.rfind("build", 0) == 0 || !fs::is_directory(root / first))
            continue;
        if (!PathExists(root, code))
            missing.push_back(page + ": the path " + code);
    }
    std::istringstream lines(text);
    std::string line;
    static const std::regex testName(R"(\s-R\s+['"]?([^\s'"`]+))");
    static const std::regex mode(R"(\./orvo\.sh\s+(\w+))");
    while (std::getline(lines, line)) {
        if (line.find("ctest") == std::string::npos && line.find("orvo.sh") == std::string::npos)
            continue;
        for (std::sregex_iterator it(line.begin(), line.end(), testName), end; it != end; ++it) {
            std::string names = (*it)[1];
            if (names.find('<') != std::string::npos)
                continue;
            std::string name;
            std::istringstream alternatives(names);
            while (std::getline(alternatives, name, '|')) {
                name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return std::string("^$()").find(c) != std::string::npos; }),
                           name.end());
                if (!known.tests.count(name))
                    missing.push_back(page + ": the test program " + name);
            }
        }
        for (std::sregex_iterator it(line.begin(), line.end(), mode), end; it != end; ++it)
            if (!known.modes.count((*it)[1]))
                missing.push_back(page + ": the command ./orvo.sh " + (*it)[1].str());
    }
    return missing;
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

TEST(DocumentLinks, ThePathsTestProgramsAndCommandsOfTheDocumentsExist)
{
    const fs::path root = ORVO_SOURCE_DIR;
    const KnownNames known = ReadKnownNames(root, ORVO_BINARY_DIR);
    ASSERT_TRUE(known.tests.count("test_testing"));
    ASSERT_TRUE(known.programs.count("orvo"));
    ASSERT_TRUE(known.modes.count("test"));
    std::vector<std::string> missing;
    for (const fs::path& page : DocumentPages(root)) {
        const std::vector<std::string> found =
            MissingNames(root, fs::relative(page, root).generic_string(), ReadText(page), known);
        missing.insert(missing.end(), found.begin(), found.end());
    }
    std::string list;
    for (const std::string& m : missing)
        list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "named in the documents, but not there:" << list;
}

TEST(DocumentLinks, AMissingPathTestProgramOrCommandIsFound)
{
    const fs::path root = fs::temp_directory_path() / "orvo-document-paths";
    fs::remove_all(root);
    fs::create_directories(root / "model");
    fs::create_directories(root / "fuzz/corpus");
    std::ofstream(root / "model/Shape.h") << "";
    std::ofstream(root / "model/Shape.cpp") << "";
    KnownNames known;
    known.tests = {"test_model", "test_app"};
    known.programs = {"orvo"};
    known.modes = {"test", "run"};
    const std::string page =
        "Fine: `model/Shape.h`, `model/Shape.*`, `model/`, `fuzz/corpus/<name>/`, `build/bin/orvo`,\n"
        "`build/screenshots/x.png`, `build/bin/...`, `db/Gone.mdb` (no folder of the tree), `a text`.\n"
        "    ctest --test-dir build -R test_model    # and -R '^(test_model|test_app)$'\n"
        "    ./orvo.sh run\n"
        "Missing: `model/Gone.h`, `model/Gone.*`, `build/bin/orvo_gone`,\n"
        "    ctest --test-dir build -R test_gone\n"
        "    ./orvo.sh tests -R '^(test_app|test_none)$'\n";
    const std::vector<std::string> missing = MissingNames(root, "page.md", page, known);
    EXPECT_EQ(missing, (std::vector<std::string>{"page.md: the path model/Gone.h",
                                                 "page.md: the path model/Gone.*",
                                                 "page.md: the program build/bin/orvo_gone",
                                                 "page.md: the test program test_gone",
                                                 "page.md: the test program test_none",
                                                 "page.md: the command ./orvo.sh tests"}));
    fs::remove_all(root);
}
