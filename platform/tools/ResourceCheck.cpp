// The build's check of a resource folder: reads every file under the folder as the program will
// embed it, parses the id headers and scripts, and prints each fault as "path:line: error: reason".
// The exit code is 1 when there is a fault, so a broken script stops the build.
//
// usage: orvo_rccheck <resource folder>

#include "platform/ui/Resources.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_names;
std::vector<std::string> g_contents;
std::vector<AfxEmbeddedFile> g_files;

} // namespace

// The program table of this tool: the files read from the folder.
const AfxEmbeddedFile* AfxGetEmbeddedFiles(size_t* count)
{
    *count = g_files.size();
    return g_files.data();
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvo_rccheck <resource folder>\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path folder = argv[1];
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file())
            continue;
        std::string name = fs::relative(it->path(), folder).generic_string();
        if (name.empty() || name[0] == '.' || name.find("/.") != std::string::npos)
            continue; // hidden files are not embedded
        g_names.push_back(name);
    }
    if (error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    // The build embeds the files in this order too.
    std::sort(g_names.begin(), g_names.end());
    for (const std::string& name : g_names) {
        std::ifstream in(folder / name, std::ios::binary);
        g_contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (size_t i = 0; i < g_names.size(); ++i)
        g_files.push_back({g_names[i].c_str(), g_contents[i].data(), g_contents[i].size()});

    CResourceTable table;
    if (table.Parse(g_files.data(), g_files.size()))
        return 0;
    for (const ResourceError& fault : table.GetErrors()) {
        ResourceError shown = fault;
        shown.file = (folder / fault.file.GetString()).generic_string().c_str();
        std::fprintf(stderr, "%s\n", shown.Text().GetString());
    }
    return 1;
}
