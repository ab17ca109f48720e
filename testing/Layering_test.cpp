// The layers of docs/dev/architecture.md hold in the code: no product file includes a header of a
// layer above its own, except the includes the page lists as exceptions, each with its reason.
// An exception that no file needs any more must leave the list, so that it stays short and true.
#include <gtest/gtest.h>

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

struct Layering
{
    std::map<std::string, int> layerOfFolder;                 // "model" -> 3
    std::map<std::pair<std::string, std::string>, std::string> exceptions; // (folder, header) -> reason
};

std::vector<std::string> TableCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    std::getline(in, cell, '|');
    while (std::getline(in, cell, '|'))
        cells.push_back(cell);
    return cells;
}

std::vector<std::string> CodeSpans(const std::string& text)
{
    std::vector<std::string> spans;
    static const std::regex code("`([^`]+)`");
    for (std::sregex_iterator it(text.begin(), text.end(), code), end; it != end; ++it)
        spans.push_back((*it)[1]);
    return spans;
}

// The layer table: rows "| 3. model | `model/`, `formrules/` | ..."; the exceptions table under
// "## Exceptions": rows "| `model/` | `diagram/GraphicsContainer.h` | reason |".
Layering ReadLayering(const fs::path& page)
{
    Layering layering;
    std::ifstream in(page);
    std::string line;
    bool inExceptions = false;
    static const std::regex layerRow(R"(^\|\s*(\d+)\.)");
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0)
            inExceptions = line == "## Exceptions";
        if (line.rfind("|", 0) != 0)
            continue;
        const std::vector<std::string> cells = TableCells(line);
        std::smatch m;
        if (!inExceptions && std::regex_search(line, m, layerRow) && cells.size() >= 2) {
            for (const std::string& folder : CodeSpans(cells[1]))
                if (!folder.empty() && folder.back() == '/')
                    layering.layerOfFolder[folder.substr(0, folder.size() - 1)] = std::stoi(m[1]);
        } else if (inExceptions && cells.size() >= 3) {
            const std::vector<std::string> from = CodeSpans(cells[0]);
            const std::vector<std::string> header = CodeSpans(cells[1]);
            if (from.size() == 1 && header.size() == 1 && from[0].back() == '/')
                layering.exceptions[{from[0].substr(0, from[0].size() - 1), header[0]}] = cells[2];
        }
    }
    return layering;
}

bool IsProductFile(const fs::path& file)
{
    const std::string name = file.filename().string();
    const std::string ext = file.extension().string();
    if (ext != ".h" && ext != ".cpp")
        return false;
    if (name.find("_test.") != std::string::npos)
        return false;
    for (const auto& part : file)
        if (part == "testdata")
            return false;
    return true;
}

struct UpwardInclude
{
    std::string file;
    std::string folder;
    std::string header;
};

// Every include of a product file under the layered folders that names a header of a higher layer.
std::vector<UpwardInclude> UpwardIncludes(const fs::path& root, const Layering& layering)
{
    std::vector<UpwardInclude> found;
    static const std::regex include(R"re(^\s*#\s*include\s+"(([^/"]+)/[^"]+)")re");
    for (const auto& [folder, layer] : layering.layerOfFolder) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !IsProductFile(fs::relative(entry.path(), root)))
                continue;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                std::smatch m;
                if (!std::regex_search(line, m, include))
                    continue;
                const auto to = layering.layerOfFolder.find(m[2]);
                if (to != layering.layerOfFolder.end() && to->second > layer)
                    found.push_back({fs::relative(entry.path(), root).string(), folder, m[1]});
            }
        }
    }
    return found;
}

std::vector<std::string> LayeringFaults(const fs::path& root, const Layering& layering)
{
    std::vector<std::string> faults;
    std::set<std::pair<std::string, std::string>> used;
    for (const UpwardInclude& up : UpwardIncludes(root, layering)) {
        const std::pair<std::string, std::string> key{up.folder, up.header};
        if (layering.exceptions.count(key))
            used.insert(key);
        else
            faults.push_back(up.file + " includes " + up.header + " of a higher layer");
    }
    for (const auto& [key, reason] : layering.exceptions) {
        if (!used.count(key))
            faults.push_back("the exception " + key.first + "/ -> " + key.second + " is no longer needed");
        if (reason.find_first_not_of(" ") == std::string::npos)
            faults.push_back("the exception " + key.first + "/ -> " + key.second + " gives no reason");
    }
    return faults;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

}  // namespace

TEST(Layering, ThePageGivesEveryProductFolderALayer)
{
    const Layering layering = ReadLayering(fs::path(ORVO_SOURCE_DIR) / "docs/dev/architecture.md");
    const std::map<std::string, int>& layers = layering.layerOfFolder;
    for (const char* folder : {"platform", "common", "model", "formrules", "dialogs", "diagram", "workflow",
                               "designer", "forms", "editor", "expression", "browser", "books", "check",
                               "generator", "app"})
        EXPECT_EQ(layers.count(folder), 1u) << folder;
    ASSERT_EQ(layers.count("platform") + layers.count("app"), 2u);
    for (const auto& [folder, layer] : layers) {
        EXPECT_LE(layers.at("platform"), layer) << folder;
        EXPECT_GE(layers.at("app"), layer) << folder;
    }
}

TEST(Layering, NoIncludeRunsUpwardButTheListedExceptions)
{
    const fs::path root = ORVO_SOURCE_DIR;
    const Layering layering = ReadLayering(root / "docs/dev/architecture.md");
    const std::vector<std::string> faults = LayeringFaults(root, layering);
    EXPECT_TRUE(faults.empty()) << "against the layers of docs/dev/architecture.md:" << Lines(faults);
}

TEST(Layering, AnUpwardIncludeAndAStaleExceptionAreFound)
{
    const fs::path root = fs::temp_directory_path() / "orvo-layering";
    fs::remove_all(root);
    fs::create_directories(root / "low/sub");
    fs::create_directories(root / "high/testdata");
    std::ofstream(root / "low/sub/A.cpp") << "#include \"high/B.h\"\n#include \"low/C.h\"\n";
    std::ofstream(root / "low/A_test.cpp") << "#include \"high/B.h\"\n";
    std::ofstream(root / "high/B.h") << "#include \"low/C.h\"\n";
    std::ofstream(root / "high/testdata/D.h") << "#include \"top/E.h\"\n";
    Layering layering;
    layering.layerOfFolder = {{"low", 1}, {"high", 2}};
    std::vector<std::string> faults = LayeringFaults(root, layering);
    ASSERT_EQ(faults.size(), 1u) << Lines(faults);
    EXPECT_EQ(faults[0], (fs::path("low/sub/A.cpp").string() + " includes high/B.h of a higher layer"));

    layering.exceptions[{"low", "high/B.h"}] = " the reason";
    layering.exceptions[{"low", "high/Gone.h"}] = " another";
    faults = LayeringFaults(root, layering);
    ASSERT_EQ(faults.size(), 1u) << Lines(faults);
    EXPECT_NE(faults[0].find("high/Gone.h is no longer needed"), std::string::npos);
    fs::remove_all(root);
}
