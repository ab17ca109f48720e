#include "testing/KeptPasswords.h"

#include "platform/sys/PasswordHash.h"

#include <map>

namespace {

// Every kept text recognised so far, with its password.
std::map<std::string, std::string>& Recognised()
{
    static std::map<std::string, std::string> kept;
    return kept;
}

std::string Shown(const std::string& kept, const std::vector<std::string>& candidates)
{
    if (kept.empty())
        return kept;
    const auto known = Recognised().find(kept);
    if (known != Recognised().end())
        return known->second;
    if (kept.rfind("pbkdf2-sha256$", 0) != 0)
        return "(kept as typed: " + kept + ")";
    for (const std::string& candidate : candidates)
        if (AfxPasswordMatches(candidate.c_str(), kept.c_str()))
            return Recognised()[kept] = candidate;
    return "(hash of another password)";
}

} // namespace

std::string KeptPassword(const std::string& password)
{
    if (password.empty())
        return password;
    static std::map<std::string, std::string> made;
    auto found = made.find(password);
    if (found == made.end()) {
        found = made.emplace(password, AfxHashPassword(password.c_str()).GetString()).first;
        Recognised()[found->second] = password;
    }
    return found->second;
}

std::vector<std::string> RowsWithPasswordsShown(std::vector<std::string> rows, size_t column,
                                                const std::vector<std::string>& candidates)
{
    for (std::string& row : rows) {
        size_t begin = 0;
        for (size_t i = 0; i < column && begin != std::string::npos; ++i) {
            begin = row.find('|', begin);
            begin = begin == std::string::npos ? begin : begin + 1;
        }
        if (begin == std::string::npos)
            continue;
        const size_t end = row.find('|', begin);
        const size_t length = end == std::string::npos ? std::string::npos : end - begin;
        row.replace(begin, length == std::string::npos ? row.size() - begin : length,
                    Shown(row.substr(begin, length), candidates));
    }
    return rows;
}
