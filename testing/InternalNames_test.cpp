// The libraries are compiled as a unity build: the sources of a batch follow one another in one
// translation unit, so what one source keeps to itself (a file-scope `static`, or anything in its
// anonymous namespace) meets what every other source of the batch keeps to itself. Two such names
// with one signature stop the build; two with different parameters silently become overloads, and
// a call meant for one source's helper can bind to the other's. Batches change whenever a source
// is added, so the rule is kept for the whole library: no two sources of one library define one
// name with internal linkage. The build writes each library's sources to a list
// (internal-name-sources.tsv in the build folder); this test reads every source of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace internalnames {
namespace {

bool IsIdentifierChar(char c)
{
    return std::isalnum((unsigned char)c) || c == '_';
}

// The source with its comments, string and character literals and preprocessor lines blanked out,
// so that only code is left to read (a literal becomes an empty one, a comment a blank).
std::string CodeOnly(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    const size_t n = text.size();
    bool lineStart = true;
    size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\n') {
            out += c;
            lineStart = true;
            ++i;
            continue;
        }
        if (lineStart && (c == ' ' || c == '\t')) {
            out += c;
            ++i;
            continue;
        }
        if (lineStart && c == '#') {
            // A directive runs to the end of its line, continued lines included.
            while (i < n && text[i] != '\n')
                i += text[i] == '\\' && i + 1 < n ? 2 : 1;
            continue;
        }
        lineStart = false;
        if (text.compare(i, 2, "//") == 0) {
            while (i < n && text[i] != '\n')
                ++i;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
            out += ' ';
        } else if (c == 'R' && i + 1 < n && text[i + 1] == '"' && (i == 0 || !IsIdentifierChar(text[i - 1]))) {
            const size_t open = text.find('(', i + 2);
            const std::string close = ")" + text.substr(i + 2, open == std::string::npos ? 0 : open - i - 2) + "\"";
            const size_t end = open == std::string::npos ? std::string::npos : text.find(close, open);
            i = end == std::string::npos ? n : end + close.size();
            out += "\"\"";
        } else if (c == '"' || (c == '\'' && (i == 0 || !std::isxdigit((unsigned char)text[i - 1])))) {
            // A quote after a hexadecimal digit is a digit separator (0x1'0000), not a literal.
            size_t j = i + 1;
            while (j < n && text[j] != c && text[j] != '\n')
                j += text[j] == '\\' ? 2 : 1;
            i = j + 1;
            out += c == '"' ? "\"\"" : "0";
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string Squeezed(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (std::isspace((unsigned char)c)) {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::vector<std::string> Identifiers(const std::string& text)
{
    std::vector<std::string> words;
    for (size_t i = 0; i < text.size();) {
        if (IsIdentifierChar(text[i]) && !std::isdigit((unsigned char)text[i])) {
            size_t j = i;
            while (j < text.size() && IsIdentifierChar(text[j]))
                ++j;
            words.push_back(text.substr(i, j - i));
            i = j;
        } else {
            ++i;
        }
    }
    return words;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The words that can stand last before a declarator's parenthesis or end without naming anything.
const std::set<std::string> kNotNames = {"auto", "bool", "char", "class", "const", "constexpr", "double",
    "enum", "extern", "float", "inline", "int", "long", "namespace", "operator", "return", "short", "signed",
    "static", "struct", "template", "thread_local", "typedef", "typename", "union", "unsigned", "using",
    "void", "volatile"};

// The name a file-scope declaration or definition introduces, where it has internal linkage: it
// stands in an anonymous namespace, or it is declared `static`. Empty for anything else.
std::string InternalName(std::string statement, bool inAnonymousNamespace)
{
    statement = Squeezed(statement);
    // A template's parameter list goes first: its names are not the declaration's.
    if (StartsWith(statement, "template")) {
        int depth = 0;
        size_t i = statement.find('<');
        for (; i != std::string::npos && i < statement.size(); ++i) {
            if (statement[i] == '<')
                ++depth;
            else if (statement[i] == '>' && --depth == 0)
                break;
        }
        statement = i == std::string::npos || i >= statement.size() ? "" : Squeezed(statement.substr(i + 1));
    }
    if (statement.empty())
        return "";
    const std::vector<std::string> firstWords = Identifiers(statement.substr(0, statement.find_first_of("(=[{:;<")));
    const bool isStatic = std::find(firstWords.begin(), firstWords.end(), "static") != firstWords.end();
    if (!inAnonymousNamespace && !isStatic)
        return "";
    if (StartsWith(statement, "using namespace") || StartsWith(statement, "static_assert") ||
        StartsWith(statement, "extern"))
        return "";
    if (StartsWith(statement, "using ")) {
        const std::vector<std::string> words = Identifiers(statement.substr(6, statement.find('=')));
        return statement.find('=') == std::string::npos || words.empty() ? "" : words.front();
    }
    if (StartsWith(statement, "typedef ")) {
        const std::vector<std::string> words = Identifiers(statement);
        return words.size() > 1 ? words.back() : "";
    }
    for (const char* key : {"struct ", "class ", "union ", "enum class ", "enum struct ", "enum "}) {
        if (StartsWith(statement, key)) {
            // An unnamed enum (`enum : int {`) has no name of its own; its enumerators are its scope's.
            const std::string rest = statement.substr(std::string(key).size());
            const std::vector<std::string> words = Identifiers(rest.substr(0, rest.find_first_of(":({")));
            return words.empty() || kNotNames.count(words.front()) ? "" : words.front();
        }
    }
    // A function or a variable: the last word before its parameter list, initialiser or array
    // bound. Operators are left out (their name is the type's), and so is anything whose last
    // word is a keyword.
    std::string head = statement.substr(0, statement.find_first_of("(=[{;"));
    const std::vector<std::string> words = Identifiers(head);
    if (words.empty() || std::find(words.begin(), words.end(), "operator") != words.end())
        return "";
    return kNotNames.count(words.back()) ? "" : words.back();
}

// Every name with internal linkage that a source defines or declares at file scope.
std::vector<std::string> InternalNamesOf(const std::string& source)
{
    enum Scope { AnonymousNamespace, NamedNamespace, Other };
    const std::string code = CodeOnly(source);
    std::vector<std::string> names;
    std::vector<Scope> scopes;
    std::string statement;
    auto atFileScope = [&] {
        return std::all_of(scopes.begin(), scopes.end(), [](Scope s) { return s != Other; });
    };
    auto inAnonymous = [&] { return std::find(scopes.begin(), scopes.end(), AnonymousNamespace) != scopes.end(); };
    auto take = [&](const std::string& text) {
        const std::string name = InternalName(text, inAnonymous());
        if (!name.empty())
            names.push_back(name);
    };
    for (char c : code) {
        if (c == '{') {
            Scope scope = Other;
            if (atFileScope()) {
                const std::string s = Squeezed(statement);
                const std::vector<std::string> words = Identifiers(s);
                if (!words.empty() && (words[0] == "namespace" || (words.size() > 1 && words[0] == "inline" &&
                                                                     words[1] == "namespace")))
                    scope = words.back() == "namespace" ? AnonymousNamespace : NamedNamespace;
                else if (s == "extern \"\"")
                    scope = NamedNamespace;
                else
                    take(s);
            }
            scopes.push_back(scope);
            statement.clear();
        } else if (c == '}') {
            if (!scopes.empty())
                scopes.pop_back();
            statement.clear();
        } else if (c == ';') {
            if (atFileScope())
                take(statement);
            statement.clear();
        } else if (atFileScope()) {
            statement += c;
        }
    }
    return names;
}

struct Clash
{
    std::string library;
    std::string name;
    std::set<std::string> sources;
};

// The names that more than one source of a library keeps to itself. `sources` maps each library
// to its source files; the paths are reported relative to `root`.
std::vector<Clash> ClashesOf(const std::map<std::string, std::vector<fs::path>>& sources, const fs::path& root)
{
    std::vector<Clash> clashes;
    for (const auto& [library, files] : sources) {
        std::map<std::string, std::set<std::string>> where;
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            for (const std::string& name : InternalNamesOf(text.str()))
                where[name].insert(fs::relative(file, root).generic_string());
        }
        for (const auto& [name, files] : where)
            if (files.size() > 1)
                clashes.push_back({library, name, files});
    }
    return clashes;
}

std::string Describe(const std::vector<Clash>& clashes)
{
    std::string text;
    for (const Clash& clash : clashes) {
        text += clash.library + ": `" + clash.name + "` is defined with internal linkage in";
        for (const std::string& source : clash.sources)
            text += " " + source;
        text += "\n";
    }
    return text;
}

struct FileOfTwo
{
    fs::path folder;
    FileOfTwo() : folder(fs::temp_directory_path() / ("internal-names-" + std::to_string(::getpid())))
    {
        fs::create_directories(folder);
    }
    ~FileOfTwo() { fs::remove_all(folder); }
    fs::path Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }
};

TEST(InternalNames, EachKindOfFileScopeNameIsReadAndNothingElse)
{
    struct Case { const char* source; std::vector<std::string> names; };
    const Case cases[] = {
        {"static int Twice(int n) { return 2 * n; }", {"Twice"}},
        {"static const char* const kEnd = \"\\r\\n\";", {"kEnd"}},
        {"static CString Texts[4];", {"Texts"}},
        {"namespace {\nbool BeginsWith(const CString& a, const CString& b)\n{\n    return a.Find(b) == 0;\n}\n}",
         {"BeginsWith"}},
        {"namespace {\nstruct Row { int id; };\nenum class Kind { A, B };\nenum : int { kFirst = 1 };\nusing Rows = std::vector<Row>;\n"
         "constexpr int kSlots = 13;\ntemplate <typename T> T Larger(T a, T b) { return a < b ? b : a; }\n}",
         {"Row", "Kind", "Rows", "kSlots", "Larger"}},
        {"namespace {\nconst std::map<int, int> kMap = {{1, 2}};\nint Count(), Other;\n}", {"kMap", "Count"}},
        // Names with external linkage, and names inside functions and classes, are a source's to share.
        {"int Shared(int n) { static int calls = 0; return n + ++calls; }", {}},
        {"namespace orvo { int Public(); }\nclass CThing { static int Member(); };\nint CThing::Member() { return 1; }", {}},
        {"extern \"C\" { int CEntry(void); }\nstatic_assert(sizeof(int) == 4, \"int\");", {}},
        {"namespace {\nusing namespace std;\nbool operator<(const A& a, const A& b);\n}", {}},
        // Comments, literals and directives hold no code.
        {"// static int Comment();\n/* static int Block(); */\n#define STATIC static int Macro()\n"
         "const char* text = \"static int Quoted();\";\nconst char* raw = R\"(static int Raw();)\";", {}},
        {"int bits = 0x1'0000;\nstatic int AfterSeparator();", {"AfterSeparator"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InternalNamesOf(c.source), c.names) << c.source;
}

TEST(InternalNames, APlantedPairOfOneLibraryIsNamedWithBothSources)
{
    FileOfTwo files;
    // The pair a batch would silently make overloads of: one name, other parameters.
    const fs::path first = files.Write("First.cpp", "static bool IsNameChar(char c) { return c == '_'; }\n");
    const fs::path second = files.Write("Second.cpp", "namespace {\nbool IsNameChar(wchar_t c)\n{\n    return c > 127;\n}\n}\n");
    const fs::path other = files.Write("Other.cpp", "namespace {\nint IsNameChar(int c) { return c; }\n}\n");
    const std::vector<Clash> clashes = ClashesOf({{"orvo_one", {first, second}}, {"orvo_two", {other}}}, files.folder);
    ASSERT_EQ(clashes.size(), 1u) << Describe(clashes);
    EXPECT_EQ(Describe(clashes), "orvo_one: `IsNameChar` is defined with internal linkage in First.cpp Second.cpp\n");
}

TEST(InternalNames, NoTwoSourcesOfALibraryKeepOneNameToThemselves)
{
    const fs::path list = fs::path(ORVO_BINARY_DIR) / "internal-name-sources.tsv";
    std::ifstream in(list);
    ASSERT_TRUE(in) << "the build writes " << list;
    std::map<std::string, std::vector<fs::path>> sources;
    std::string line;
    size_t count = 0;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || !fs::path(line.substr(tab + 1)).has_extension() ||
            fs::path(line.substr(tab + 1)).extension() != ".cpp")
            continue;
        sources[line.substr(0, tab)].push_back(line.substr(tab + 1));
        ++count;
    }
    // Every library of the unity build is listed, with its sources.
    for (const char* library : {"orvo_platform", "orvo_html", "orvo_qt", "orvo_system"})
        EXPECT_FALSE(sources[library].empty()) << library;
    EXPECT_GT(count, 400u);
    const std::vector<Clash> clashes = ClashesOf(sources, ORVO_SOURCE_DIR);
    EXPECT_TRUE(clashes.empty()) << Describe(clashes);
}

} // namespace
} // namespace internalnames
