// The enciphering step of the built-in pattern store. For every catalogue entry whose plain
// pattern file lies in the pattern folder ("<folder>/<family folder>/<name>"), it writes the
// enciphered text to "patterns/<identifier>.txt" of the resource folder, with the key read from
// "patterns/StoreKey.txt" there (the one place the key is kept), and writes the resource script
// "Patterns.rc" that names them and the key resource. With --check it writes nothing and fails
// when a file differs from what it would write.
//
// usage: orvo_patterncipher <pattern folder> <resource folder> [--check]

#include "generator/store/PatternCatalogue.h"
#include "generator/store/PatternCipher.h"
#include "platform/core/Embedded.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace fs = std::filesystem;

// The tool has no resources of its own.
const AfxEmbeddedFile* AfxGetEmbeddedFiles(size_t* count)
{
    *count = 0;
    return nullptr;
}

namespace {

BOOL ReadBytes(const fs::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return FALSE;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return TRUE;
}

BOOL WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), (std::streamsize)bytes.size());
    return out.good();
}

} // namespace

int main(int argc, char** argv)
{
    const bool check = argc == 4 && std::string(argv[3]) == "--check";
    if (argc != 3 && !check) {
        std::fprintf(stderr, "usage: orvo_patterncipher <pattern folder> <resource folder> [--check]\n");
        return 2;
    }
    const fs::path patternFolder = argv[1];
    const fs::path resourceFolder = argv[2];
    const fs::path storeFolder = resourceFolder / "patterns";

    std::string key;
    if (!ReadBytes(storeFolder / "StoreKey.txt", key)) {
        std::fprintf(stderr, "%s: cannot read the store key\n", (storeFolder / "StoreKey.txt").c_str());
        return 1;
    }

    // What the store's files must hold: name below the resource folder -> bytes.
    std::map<std::string, std::string> wanted;
    std::string script =
        "// The built-in pattern store, written by orvo_patterncipher from the pattern files: each\n"
        "// pattern enciphered with the store key, under the identifier of its catalogue entry.\n\n";
    int count = 0;
    const PatternCatalogueEntry* catalogue = GetPatternCatalogue(&count);
    for (int i = 0; i < count; ++i) {
        const int id = kFirstPatternResourceId + i;
        if (i == count - 1) {
            script += std::to_string(id) + " TIMELISTINGS \"patterns/StoreKey.txt\"\n";
            break;
        }
        std::string relative = std::string(catalogue[i].folder).substr(1) + "/" + catalogue[i].name;
        for (char& c : relative)
            if (c == '\\')
                c = '/';
        std::string plain;
        if (!ReadBytes(patternFolder / relative, plain))
            continue;
        const std::string file = "patterns/" + std::to_string(id) + ".txt";
        wanted[file] = EncipherPatternText(CString(plain), CString(key)).Str();
        script += std::to_string(id) + " TIMELISTINGS \"" + file + "\"\n";
    }
    wanted["Patterns.rc"] = script;

    int faults = 0;
    // Enciphered files that no pattern file asks for any more.
    for (const fs::directory_entry& entry : fs::directory_iterator(storeFolder)) {
        std::string file = "patterns/" + entry.path().filename().string();
        if (file == "patterns/StoreKey.txt" || wanted.count(file))
            continue;
        if (check) {
            std::fprintf(stderr, "%s: no pattern file enciphers to it\n", entry.path().c_str());
            ++faults;
        } else {
            fs::remove(entry.path());
        }
    }
    for (const auto& [file, bytes] : wanted) {
        const fs::path path = resourceFolder / file;
        std::string current;
        if (ReadBytes(path, current) && current == bytes)
            continue;
        if (check) {
            std::fprintf(stderr, "%s: differs from its pattern file\n", path.c_str());
            ++faults;
        } else if (!WriteBytes(path, bytes)) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            return 1;
        }
    }
    if (faults) {
        std::fprintf(stderr, "the built-in pattern store is out of date: run cmake --build build --target orvo_patterns\n");
        return 1;
    }
    return 0;
}
