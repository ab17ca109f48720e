#include "testing/TempFolder.h"

#include "platform/core/Path.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempFolder::TempFolder()
{
    std::string pattern = (AfxGetTempFolder() + "/orvo-test-XXXXXX").Str();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder under " + AfxGetTempFolder().Str());
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path.Str(), ignored);
}

CString TempFolder::File(LPCTSTR name) const
{
    return m_path + "/" + name;
}

CString TempFolder::Write(LPCTSTR name, const std::string& bytes) const
{
    CString path = File(name);
    if (!WriteFileBytes(path, bytes))
        throw std::runtime_error("cannot write " + path.Str());
    return path;
}

std::string ReadFileBytes(LPCTSTR path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

BOOL WriteFileBytes(LPCTSTR path, const std::string& bytes)
{
    std::error_code error;
    std::filesystem::path file(path);
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), (std::streamsize)bytes.size());
    out.close();
    return out.good();
}

std::map<std::string, std::string> ReadFilesBelow(const CString& folder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    const fs::path root = NormalizePath(folder).GetString();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = ReadFileBytes(entry.path().c_str());
    }
    return files;
}
