// The build's check of resource scripts. It reads the files as the program will embed them, parses
// the id headers and scripts, and prints each fault as "path:line: error: reason". The exit code
// is 1 when there is a fault, so a broken script stops the build.
//
// usage: orvo_rccheck <resource folder> [<name>=<path> ...]
//   checks every file under the folder, each under its path relative to the folder; the extra
//   files (such as the standard command ids header) join them under the names given.
// usage: orvo_rccheck --app <output.cpp> <script.rc> [<name>=<path> ...]
//   checks one program's script with its id headers (the extra files) and the files the script
//   names, read relative to the script's folder, and writes the source that embeds exactly those
//   files into the program, with a dependency file (<output.cpp>.d) for the build.

#include "platform/ui/Resources.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The files of the check: names and contents stay put while the table points into them.
struct LoadedFile
{
    std::string name;
    fs::path path;
    std::string content;
};
std::deque<LoadedFile> g_loaded;
std::vector<AfxEmbeddedFile> g_files;

bool ReadWhole(const fs::path& path, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

const LoadedFile* Load(const std::string& name, const fs::path& path)
{
    std::string content;
    if (!fs::is_regular_file(path) || !ReadWhole(path, content))
        return nullptr;
    g_loaded.push_back({name, path, std::move(content)});
    return &g_loaded.back();
}

void RebuildTable()
{
    g_files.clear();
    for (const LoadedFile& file : g_loaded)
        g_files.push_back({file.name.c_str(), file.content.data(), file.content.size()});
}

// "name=path" arguments: the extra files.
bool LoadExtras(int argc, char** argv, int first)
{
    for (int i = first; i < argc; ++i) {
        std::string arg = argv[i];
        size_t eq = arg.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::fprintf(stderr, "orvo_rccheck: expected <name>=<path>, found \"%s\"\n", argv[i]);
            return false;
        }
        if (!Load(arg.substr(0, eq), arg.substr(eq + 1))) {
            std::fprintf(stderr, "%s: cannot be read\n", arg.substr(eq + 1).c_str());
            return false;
        }
    }
    return true;
}

int ReportFaults(const CResourceTable& table)
{
    for (const ResourceError& fault : table.GetErrors()) {
        ResourceError shown = fault;
        for (const LoadedFile& file : g_loaded)
            if (file.name == fault.file.GetString())
                shown.file = file.path.generic_string().c_str();
        std::fprintf(stderr, "%s\n", shown.Text().GetString());
    }
    return 1;
}

int CheckFolder(int argc, char** argv)
{
    const fs::path folder = argv[1];
    std::vector<std::string> names;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file())
            continue;
        std::string name = fs::relative(it->path(), folder).generic_string();
        if (name.empty() || name[0] == '.' || name.find("/.") != std::string::npos)
            continue; // hidden files are not embedded
        names.push_back(name);
    }
    if (error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    // The build embeds the files in this order too.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        Load(name, folder / name);
    if (!LoadExtras(argc, argv, 2))
        return 1;
    RebuildTable();
    CResourceTable table;
    if (table.Parse(g_files.data(), g_files.size()))
        return 0;
    return ReportFaults(table);
}

// The assembler lines that embed one file (the same form the build's folder embedding uses).
std::string EmbedLines(const std::string& symbol, const fs::path& path)
{
    const std::string quoted = fs::absolute(path).generic_string();
    return "asm(\".section .rodata\\n.balign 16\\n.global " + symbol + "\\n" + symbol + ":\\n.incbin \\\"" + quoted +
           "\\\"\\n.global " + symbol + "_end\\n" + symbol + "_end:\\n.byte 0\\n.previous\\n\");\n" +
           "extern \"C\" const char " + symbol + "[];\nextern \"C\" const char " + symbol + "_end[];\n";
}

int CheckProgramScript(int argc, char** argv)
{
    const fs::path output = argv[2];
    const fs::path script = argv[3];
    const fs::path folder = script.parent_path();
    if (!Load(script.filename().generic_string(), script)) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[3]);
        return 1;
    }
    if (!LoadExtras(argc, argv, 4))
        return 1;
    RebuildTable();
    CResourceTable table;
    // A file the script names is read from disk when the script asks for it; only these are
    // embedded beside the script and its headers.
    std::deque<AfxEmbeddedFile> named;
    table.SetFileSource([&](const std::string& name) -> const AfxEmbeddedFile* {
        for (const AfxEmbeddedFile& known : named)
            if (name == known.name)
                return &known;
        const LoadedFile* file = Load(name, folder / name);
        if (!file)
            return nullptr;
        named.push_back({file->name.c_str(), file->content.data(), file->content.size()});
        return &named.back();
    });
    if (!table.Parse(g_files.data(), g_files.size()))
        return ReportFaults(table);

    std::ostringstream source, entries, sizes, depends;
    source << "// Generated by the build: the embedded resource files.\n#include \"platform/core/Embedded.h\"\n";
    depends << fs::absolute(output).generic_string() << ":";
    size_t index = 0;
    for (const LoadedFile& file : g_loaded) {
        if (fs::absolute(file.path).generic_string().find_first_of("\"\\\n") != std::string::npos) {
            std::fprintf(stderr, "%s: a quote, backslash or line break in the path cannot be embedded\n", file.path.c_str());
            return 1;
        }
        std::string symbol = "afx_app_res_" + std::to_string(index);
        source << EmbedLines(symbol, file.path);
        std::string name;
        for (char c : file.name) {
            if (c == '"' || c == '\\')
                name += '\\';
            name += c;
        }
        entries << "        {\"" << name << "\", " << symbol << ", 0},\n";
        sizes << "    files[" << index << "].size = (size_t)(" << symbol << "_end - " << symbol << ");\n";
        std::string dep = fs::absolute(file.path).generic_string();
        std::string escaped;
        for (char c : dep) {
            if (c == ' ')
                escaped += '\\';
            escaped += c;
        }
        depends << " " << escaped;
        ++index;
    }
    source << "const AfxEmbeddedFile* AfxGetEmbeddedFiles(size_t* count)\n{\n    static AfxEmbeddedFile files[] = {\n"
           << entries.str() << "        {nullptr, nullptr, 0}};\n"
           << sizes.str() << "    *count = " << index << ";\n    return files;\n}\n";
    depends << "\n";
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << source.str();
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    std::ofstream dep(output.string() + ".d", std::ios::binary | std::ios::trunc);
    dep << depends.str();
    return dep ? 0 : 1;
}

} // namespace

// The program table of this tool: none; the check hands its files to the parser itself.
const AfxEmbeddedFile* AfxGetEmbeddedFiles(size_t* count)
{
    *count = 0;
    return nullptr;
}

int main(int argc, char** argv)
{
    if (argc >= 4 && std::string(argv[1]) == "--app")
        return CheckProgramScript(argc, argv);
    if (argc >= 2 && std::string(argv[1]) != "--app")
        return CheckFolder(argc, argv);
    std::fprintf(stderr, "usage: orvo_rccheck <resource folder> [<name>=<path> ...]\n"
                         "       orvo_rccheck --app <output.cpp> <script.rc> [<name>=<path> ...]\n");
    return 2;
}
