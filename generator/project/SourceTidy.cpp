#include "generator/project/SourceTidy.h"

#include "platform/core/Path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>
#include <vector>

std::string IncludedFile(std::string_view line)
{
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string_view::npos || line[at] != '#')
        return std::string();
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string_view::npos || line.compare(at, 7, "include") != 0)
        return std::string();
    size_t open = line.find_first_of("\"<", at + 7);
    if (open == std::string_view::npos)
        return std::string();
    size_t close = line.find(line[open] == '"' ? '"' : '>', open + 1);
    if (close == std::string_view::npos)
        return std::string();
    std::string file(line.substr(open + 1, close - open - 1));
    std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return file;
}

std::string TidyGeneratedSource(const std::string& text)
{
    // The lines without their endings; the last one may have none.
    std::vector<std::string_view> lines;
    size_t crlf = 0, lf = 0, start = 0;
    const std::string_view whole(text);
    // Whether an include line repeats one before it, found on the way.
    std::set<std::string> seen;
    bool repeated = false;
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
        if (!repeated) {
            const std::string file = IncludedFile(lines.back());
            repeated = !file.empty() && !seen.insert(file).second;
        }
    }
    // One kind of line ending and no include twice: the text is tidy as it is.
    if (crlf + lf == 0 || (!repeated && (crlf == 0 || lf == 0)))
        return text;
    const std::string ending = crlf >= lf ? "\r\n" : "\n";
    const bool endsWithBreak = !text.empty() && text.back() == '\n';
    std::set<std::string> included;
    std::string tidy;
    tidy.reserve(text.size() + crlf + lf);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string file = IncludedFile(lines[i]);
        if (!file.empty() && !included.insert(file).second)
            continue;
        tidy.append(lines[i].data(), lines[i].size());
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
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string extension = it->path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return (char)std::tolower(c); });
        std::error_code kindError;
        if ((extension != ".cpp" && extension != ".h" && extension != ".rc") || !it->is_regular_file(kindError))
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
        const std::string tidy = TidyGeneratedSource(text);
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
