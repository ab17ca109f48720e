#include "platform/sys/Profile.h"

#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string ProfileTrim(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return std::string();
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

std::vector<std::string> ReadLines(const CString& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path.GetString(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool IsSection(const std::string& line, std::string* name)
{
    std::string t = ProfileTrim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return false;
    *name = ProfileTrim(t.substr(1, t.size() - 2));
    return true;
}

bool SameName(const std::string& a, LPCTSTR b)
{
    return CString(a.c_str()).CompareNoCase(b) == 0;
}

// The line of a key inside a section: its index, or -1; sectionEnd receives the index after the
// section's last line (-1 without the section).
int FindKey(const std::vector<std::string>& lines, LPCTSTR section, LPCTSTR key, int& sectionEnd)
{
    sectionEnd = -1;
    bool inside = false;
    int found = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string name;
        if (IsSection(lines[i], &name)) {
            if (inside)
                return found;
            inside = SameName(name, section);
            if (inside)
                sectionEnd = (int)i + 1;
            continue;
        }
        if (!inside)
            continue;
        sectionEnd = (int)i + 1;
        size_t eq = lines[i].find('=');
        if (found < 0 && eq != std::string::npos && SameName(ProfileTrim(lines[i].substr(0, eq)), key))
            found = (int)i;
    }
    return found;
}

} // namespace

CString AfxGetProfilePath(LPCTSTR lpFileName)
{
    CString name(lpFileName);
    if (name.Find('/') >= 0 || name.Find('\\') >= 0)
        return NormalizePath(name);
    return AfxGetConfigFolder() + "/orvo/profiles/" + name;
}

CString AfxGetPrivateProfileString(LPCTSTR lpAppName, LPCTSTR lpKeyName, LPCTSTR lpDefault, LPCTSTR lpFileName)
{
    std::vector<std::string> lines = ReadLines(AfxGetProfilePath(lpFileName));
    int end = 0;
    int index = FindKey(lines, lpAppName, lpKeyName, end);
    if (index < 0)
        return CString(lpDefault ? lpDefault : "");
    const std::string& line = lines[(size_t)index];
    return CString(ProfileTrim(line.substr(line.find('=') + 1)).c_str());
}

UINT GetPrivateProfileInt(LPCTSTR lpAppName, LPCTSTR lpKeyName, int nDefault, LPCTSTR lpFileName)
{
    CString text = AfxGetPrivateProfileString(lpAppName, lpKeyName, nullptr, lpFileName);
    const char* begin = text.GetString();
    char* end = nullptr;
    long value = std::strtol(begin, &end, 10);
    if (end == begin)
        return (UINT)nDefault;
    return (UINT)value;
}

BOOL WritePrivateProfileString(LPCTSTR lpAppName, LPCTSTR lpKeyName, LPCTSTR lpString, LPCTSTR lpFileName)
{
    CString path = AfxGetProfilePath(lpFileName);
    std::vector<std::string> lines = ReadLines(path);
    int end = 0;
    int index = FindKey(lines, lpAppName, lpKeyName, end);
    std::string entry = std::string(lpKeyName) + "=" + (lpString ? lpString : "");
    if (index >= 0) {
        if (lpString)
            lines[(size_t)index] = entry;
        else
            lines.erase(lines.begin() + index);
    } else if (lpString) {
        if (end < 0) {
            lines.push_back(std::string("[") + lpAppName + "]");
            lines.push_back(entry);
        } else {
            lines.insert(lines.begin() + end, entry);
        }
    }
    int sep = path.ReverseFind('/');
    if (sep > 0) {
        std::error_code error;
        std::filesystem::create_directories(path.Left(sep).GetString(), error);
    }
    CReplacementFile file;
    if (!file.Open(path))
        return FALSE;
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    std::fwrite(text.data(), 1, text.size(), file.GetStream());
    return file.Commit();
}
