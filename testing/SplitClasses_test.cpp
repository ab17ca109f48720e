// A class whose members are defined in more than one file lists those files in its header, so a
// reader finds all of it from the declaration. The list is a comment block of one plain form:
//
//   // Files of CWorkflowView:
//   //   workflow/WorkflowView.cpp (members, life cycle, window messages)
//   //   workflow/WorkflowDrawing.cpp (boxes, captions, overlays)
//
// each line a path from the source root, optionally followed by what the file holds. The test
// fails on a file that defines members of a split class its header does not list, and on a
// listed file that no longer exists or no longer defines any of the class's members.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The sample program is a program of its own: its classes may share names with the tool's. The
// sources under app/shared/ are compiled into both.
std::vector<std::string> ProgramsOf(const std::string& relative)
{
    if (relative.rfind("sample/", 0) == 0)
        return {"sample"};
    if (relative.rfind("app/shared/", 0) == 0)
        return {"orvo", "sample"};
    return {"orvo"};
}

struct ClassKey
{
    std::string program;
    std::string name;
    bool operator<(const ClassKey& other) const
    {
        return std::tie(program, name) < std::tie(other.program, other.name);
    }
};

bool IsScanned(const fs::path& relative)
{
    const std::string ext = relative.extension().string();
    if (ext != ".h" && ext != ".cpp")
        return false;
    if (relative.filename().string().find("_test.") != std::string::npos)
        return false;
    const std::string top = relative.begin()->string();
    if (top == "testing" || top == "docs" || top.rfind("build", 0) == 0 || top.rfind(".", 0) == 0)
        return false;
    for (const auto& part : relative)
        if (part == "testdata")
            return false;
    return true;
}

std::vector<std::string> SourceFiles(const fs::path& root)
{
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        if (it->is_directory()) {
            const std::string top = relative.begin()->string();
            if (top == ".git" || top.rfind("build", 0) == 0)
                it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && IsScanned(relative))
            files.push_back(relative.generic_string());
    }
    return files;
}

// The outermost class named by a definition at the start of a line: a member function
// ("void CFoo::Bar(", "CFoo::~CFoo("), a static data member ("int CFoo::s_n = 0;") or a nested
// type defined out of the class ("struct CFoo::Inner : Base").
std::string DefinedClass(const std::string& line)
{
    static const std::regex function(
        R"(^(?:[A-Za-z_][\w:<>,*& ]*?[\s*&])?([A-Z]\w*)::(?:[A-Z]\w*::)*(?:~?\w+|operator\b[^(]*)\s*\()");
    static const std::regex data(R"(^[A-Za-z_][\w:<>,*& ]*\s([A-Z]\w*)::(?:[A-Z]\w*::)*\w+\s*(?:=|\[|\{|;))");
    static const std::regex nested(R"(^(?:struct|class)\s+([A-Z]\w*)::\w+)");
    if (line.rfind("return", 0) == 0)
        return {};
    std::smatch m;
    if (std::regex_search(line, m, nested) || std::regex_search(line, m, function) ||
        std::regex_search(line, m, data))
        return m[1];
    return {};
}

struct Tree
{
    std::map<ClassKey, std::set<std::string>> definingFiles;
    std::map<ClassKey, std::set<std::string>> headers;       // where "class CFoo" is defined
    std::map<ClassKey, std::vector<std::string>> listed;     // the header's "Files of" block
};

Tree ReadTree(const fs::path& root)
{
    Tree tree;
    static const std::regex classHead(R"(^\s*(?:class|struct)\s+(?:\w+\s+)?([A-Z]\w*)\s*(?:final\s*)?(?::[^:].*|\{.*)?$)");
    static const std::regex listHead(R"(^//\s*Files of ([A-Z]\w*):\s*$)");
    static const std::regex listLine(R"(^//\s+([\w./-]+\.(?:cpp|h))\b)");
    for (const std::string& file : SourceFiles(root)) {
        const std::vector<std::string> programs = ProgramsOf(file);
        const bool header = fs::path(file).extension() == ".h";
        std::ifstream in(root / file);
        std::string line;
        std::string listing;                 // the class whose list is being read
        while (std::getline(in, line)) {
            std::smatch m;
            if (!listing.empty()) {
                if (std::regex_search(line, m, listLine)) {
                    for (const std::string& program : programs)
                        tree.listed[{program, listing}].push_back(m[1]);
                    continue;
                }
                listing.clear();
            }
            if (header && std::regex_search(line, m, listHead)) {
                listing = m[1];
                for (const std::string& program : programs)
                    tree.listed[{program, listing}];
                continue;
            }
            if (header && line.find(';') == std::string::npos && std::regex_search(line, m, classHead))
                for (const std::string& program : programs)
                    tree.headers[{program, m[1]}].insert(file);
            const std::string defined = DefinedClass(line);
            for (const std::string& program : programs)
                if (!defined.empty())
                    tree.definingFiles[{program, defined}].insert(file);
        }
    }
    return tree;
}

TEST(SplitClasses, ReadsDefinitionsAndIgnoresCallsAndDeclarations)
{
    EXPECT_EQ(DefinedClass("void CWorkflowView::OnDraw(CDC* pDC)"), "CWorkflowView");
    EXPECT_EQ(DefinedClass("CTreeView::~CTreeView()"), "CTreeView");
    EXPECT_EQ(DefinedClass("std::vector<CString> CCodeGenerator::Names(int n) const"), "CCodeGenerator");
    EXPECT_EQ(DefinedClass("CDisplayList& CDisplayList::operator=(const CDisplayList& other)"), "CDisplayList");
    EXPECT_EQ(DefinedClass("DWORD CMainFrame::s_nMergeWaitLimit = 10;"), "CMainFrame");
    EXPECT_EQ(DefinedClass("struct CCodeGenerator::WebFormBody : FormBodyInputs"), "CCodeGenerator");
    EXPECT_EQ(DefinedClass("BOOL CCodeGenerator::Inner::Run()"), "CCodeGenerator");
    EXPECT_EQ(DefinedClass("    CScrollView::OnSize(nType, cx, cy);"), "");
    EXPECT_EQ(DefinedClass("// CTreeView::OnDraw paints the tree"), "");
    EXPECT_EQ(DefinedClass("return CWnd::OnCreate(p);"), "");
}

TEST(SplitClasses, EachHeaderListsAllFilesOfItsClass)
{
    const fs::path root = ORVO_SOURCE_DIR;
    const Tree tree = ReadTree(root);
    int split = 0;
    for (const auto& [key, allFiles] : tree.definingFiles) {
        // Members defined in the class's own header (templates, inline members) need no listing.
        std::set<std::string> files = allFiles;
        const auto declared = tree.headers.find(key);
        if (declared != tree.headers.end() && declared->second.size() == 1)
            files.erase(*declared->second.begin());
        if (files.size() < 2 && !tree.listed.count(key))
            continue;
        ++split;
        const auto header = tree.headers.find(key);
        if (header == tree.headers.end() || header->second.size() != 1) {
            ADD_FAILURE() << key.name << " is defined in " << files.size()
                          << " files but no single header declares it";
            continue;
        }
        const auto listed = tree.listed.find(key);
        if (listed == tree.listed.end()) {
            ADD_FAILURE() << *header->second.begin() << " has no \"// Files of " << key.name
                          << ":\" list, and " << files.size() << " files define its members";
            continue;
        }
        const std::set<std::string> listedSet(listed->second.begin(), listed->second.end());
        for (const std::string& file : files)
            EXPECT_TRUE(listedSet.count(file))
                << file << " defines members of " << key.name << " but "
                << *header->second.begin() << " does not list it";
        for (const std::string& file : listed->second) {
            if (!fs::exists(root / file))
                ADD_FAILURE() << *header->second.begin() << " lists " << file
                              << " for " << key.name << ", which no longer exists";
            else
                EXPECT_TRUE(files.count(file)) << *header->second.begin() << " lists " << file
                                               << ", which defines no member of " << key.name;
        }
    }
    EXPECT_GT(split, 20) << "the scan found almost no split classes: is ORVO_SOURCE_DIR right?";
}

} // namespace
