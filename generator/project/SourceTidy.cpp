#include "generator/project/SourceTidy.h"

#include "common/OneOf.h"
#include "platform/core/Path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>
#include <vector>

namespace {

// Where the file name of an include line stands: the name between its quotes or brackets, and
// the quote that opens it; false for any other line.
bool FindIncludedName(std::string_view line, size_t& begin, size_t& length, char& open)
{
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string_view::npos || line[at] != '#')
        return false;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string_view::npos || line.compare(at, 7, "include") != 0)
        return false;
    size_t first = line.find_first_of("\"<", at + 7);
    if (first == std::string_view::npos)
        return false;
    size_t close = line.find(line[first] == '"' ? '"' : '>', first + 1);
    if (close == std::string_view::npos)
        return false;
    begin = first + 1;
    length = close - begin;
    open = line[first];
    return true;
}

std::string Folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return text;
}

} // namespace

std::string IncludedFile(std::string_view line)
{
    size_t begin = 0, length = 0;
    char open = 0;
    if (!FindIncludedName(line, begin, length, open))
        return std::string();
    return Folded(std::string(line.substr(begin, length)));
}

std::string TidyGeneratedSource(const std::string& text, const FileSpellings& spellings)
{
    // The lines without their endings; the last one may have none.
    std::vector<std::string_view> lines;
    size_t crlf = 0, lf = 0, start = 0;
    const std::string_view whole(text);
    // Whether an include line repeats one before it or misspells a file, found on the way.
    std::set<std::string> seen;
    bool repeated = false, misspelled = false;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(whole.substr(start));
            start = text.size();
        } else {
            const bool cr = end > start && text[end - 1] == '\r';
            (cr ? crlf : lf)++;
            lines.push_back(whole.substr(start, end - start - (cr ? 1 : 0)));
            start = end + 1;
        }
        size_t begin = 0, length = 0;
        char open = 0;
        if (FindIncludedName(lines.back(), begin, length, open)) {
            const std::string name(lines.back().substr(begin, length));
            repeated = repeated || !seen.insert(Folded(name)).second;
            if (open == '"') {
                auto spelling = spellings.find(Folded(name));
                misspelled = misspelled || (spelling != spellings.end() && spelling->second != name);
            }
        }
    }
    // One kind of line ending, no include twice, every file spelled as it is: the text is tidy.
    if (!repeated && !misspelled && (crlf == 0 || lf == 0))
        return text;
    const std::string ending = crlf >= lf ? "\r\n" : "\n";
    const bool endsWithBreak = !text.empty() && text.back() == '\n';
    std::set<std::string> included;
    std::string tidy;
    tidy.reserve(text.size() + crlf + lf);
    for (size_t i = 0; i < lines.size(); ++i) {
        size_t begin = 0, length = 0;
        char open = 0;
        if (FindIncludedName(lines[i], begin, length, open)) {
            const std::string folded = Folded(std::string(lines[i].substr(begin, length)));
            if (!included.insert(folded).second)
                continue;
            auto spelling = open == '"' ? spellings.find(folded) : spellings.end();
            if (spelling != spellings.end()) {
                tidy.append(lines[i].data(), begin);
                tidy += spelling->second;
                tidy.append(lines[i].substr(begin + length));
            } else {
                tidy.append(lines[i].data(), lines[i].size());
            }
        } else {
            tidy.append(lines[i].data(), lines[i].size());
        }
        if (i + 1 < lines.size() || endsWithBreak)
            tidy += ending;
    }
    return tidy;
}

void TidyGeneratedSources(const CString& projectFolder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder(NormalizePath(projectFolder).GetString());
    // The names as the files spell them; a name two files share is nobody's.
    FileSpellings spellings;
    std::set<std::string> shared;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!spellings.emplace(Folded(name), name).second)
            shared.insert(Folded(name));
    }
    for (const std::string& name : shared)
        spellings.erase(name);
    error.clear();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string extension = Folded(it->path().extension().string());
        std::error_code kindError;
        if (!IsOneOf(extension.c_str(), {".cpp", ".h", ".rc", ".dsp", ".dsw"}) || !it->is_regular_file(kindError))
            continue;
        std::string text;
        {
            std::ifstream in(it->path(), std::ios::binary | std::ios::ate);
            if (!in)
                continue;
            const std::streamoff size = in.tellg();
            if (size < 0)
                continue;
            text.resize((size_t)size);
            in.seekg(0);
            if (!in.read(text.data(), size))
                continue;
        }
        const std::string tidy = TidyGeneratedSource(text, spellings);
        if (tidy == text)
            continue;
        // Written beside the file and moved over it only when written whole (its last bytes reach
        // the disk at the close), so that a failed write keeps the file whole and leaves nothing
        // beside it.
        const fs::path written = it->path().string() + ".tidy";
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out.write(tidy.data(), (std::streamsize)tidy.size());
        out.close();
        std::error_code moveError;
        if (out)
            fs::rename(written, it->path(), moveError);
        if (!out || moveError)
            fs::remove(written, moveError);
    }
}
