#include "generator/project/SourceTidy.h"

#include "common/OneOf.h"
#include "common/RunFiles.h"
#include "generator/ByteScan.h"
#include "platform/core/AsciiChars.h"
#include "platform/core/Path.h"
#include "platform/core/PathSpelling.h"
#include "platform/core/ReplacementFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file an include line names, as it stands in the line (letter case kept); empty for any
// other line. `quoted` tells whether the name stands in double quotes.
std::string_view IncludedName(std::string_view line, BOOL* quoted = nullptr)
{
    // Most lines begin with neither a blank nor "#": they are told at their first byte.
    if (line.empty() || (line[0] != '#' && line[0] != ' ' && line[0] != '\t'))
        return std::string_view();
    // The blanks are stepped over byte by byte: an indented line of code is told at its first
    // byte after them, without a search for a set of characters.
    auto pastBlanks = [&](size_t at) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        return at;
    };
    size_t at = pastBlanks(0);
    if (at == line.size() || line[at] != '#')
        return std::string_view();
    at = pastBlanks(at + 1);
    if (at == line.size() || line.compare(at, 7, "include") != 0)
        return std::string_view();
    size_t open = line.find_first_of("\"<", at + 7);
    if (open == std::string_view::npos)
        return std::string_view();
    size_t close = line.find(line[open] == '"' ? '"' : '>', open + 1);
    if (close == std::string_view::npos)
        return std::string_view();
    if (quoted)
        *quoted = line[open] == '"';
    return line.substr(open + 1, close - open - 1);
}

// The spelling of the project's file that an include line in double quotes names in other letter
// cases; null when the line names it as it is spelled, or names no file of the spellings.
const std::string* Respelling(std::string_view name, BOOL quoted, const FileSpellings& spellings)
{
    if (!quoted || name.empty() || spellings.empty())
        return nullptr;
    auto spelling = spellings.find(AsciiLowerText(name));
    return spelling != spellings.end() && spelling->second != name ? &spelling->second : nullptr;
}

BOOL SameNameAnyCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return FALSE;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return FALSE;
    return TRUE;
}

// The included files met so far in one text, as they stand in it: a source includes a few dozen
// at most, so a list is searched faster than a set is built.
class CIncludedNames
{
public:
    void Clear() { m_names.clear(); }
    // FALSE when the name (letter case aside) was added before in the same brackets. A name in
    // double quotes and the same name in angle brackets are two headers where the project has a
    // file of that name (a project "math" includes its own math.h beside the system's <math.h>).
    BOOL Add(std::string_view name, BOOL quoted)
    {
        for (const auto& [earlier, earlierQuoted] : m_names)
            if (earlierQuoted == quoted && SameNameAnyCase(earlier, name))
                return FALSE;
        m_names.emplace_back(name, quoted);
        return TRUE;
    }

private:
    std::vector<std::pair<std::string_view, BOOL>> m_names;
};

// One line of a text: its content runs from `start` to `end`, its line break (CR LF or LF, none
// for a last line without one) from `end` to `next`.
struct SourceLine
{
    size_t start, end, next;
    BOOL broken, cr;
};

// Calls `line` with every line of the text in order; stops when `line` gives FALSE.
template <class TLine>
void SourceTidyForEachLine(std::string_view text, TLine line)
{
    CByteScan breaks(text.data(), text.size(), '\n');
    size_t start = 0;
    while (start < text.size()) {
        const long found = breaks.Next(start);
        if (found < 0) {
            line(SourceLine{start, text.size(), text.size(), FALSE, FALSE});
            return;
        }
        const size_t end = (size_t)found;
        const BOOL cr = end > start && text[end - 1] == '\r';
        if (!line(SourceLine{start, end - (cr ? 1 : 0), end + 1, TRUE, cr}))
            return;
        start = end + 1;
    }
}

std::string_view Content(std::string_view text, const SourceLine& line)
{
    return text.substr(line.start, line.end - line.start);
}

// Calls `include` with the file each include line of the text names, as it stands there, and
// whether it stands in double quotes, in order; stops when `include` gives FALSE. An include line
// begins with "#" after its blanks, so the search goes from one "#" to the next and the lines
// between are passed over unread; each line is read as SourceTidyForEachLine gives it.
template <class TInclude>
void ForEachIncludeLine(std::string_view text, TInclude include)
{
    CByteScan hashes(text.data(), text.size(), '#');
    size_t from = 0;
    for (long found; from < text.size() && (found = hashes.Next(from)) >= 0;) {
        size_t start = (size_t)found;
        while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\t'))
            --start;
        const size_t lineBreak = text.find('\n', (size_t)found);
        from = lineBreak == std::string_view::npos ? text.size() : lineBreak + 1;
        if (start > 0 && text[start - 1] != '\n')
            continue;
        size_t end = lineBreak == std::string_view::npos ? text.size() : lineBreak;
        if (lineBreak != std::string_view::npos && end > start && text[end - 1] == '\r')
            --end;
        BOOL quoted = FALSE;
        const std::string_view name = IncludedName(text.substr(start, end - start), &quoted);
        if (!name.empty() && !include(name, quoted))
            return;
    }
}

// Puts the tidy form of the text into `tidy` and gives TRUE, or gives FALSE when the text is tidy
// as it is (`tidy` then holds nothing of use). An include line in double quotes takes the spelling
// `spellings` hold for its file. `names` is room for the work; it holds the included files of the
// text, each once, at the end.
BOOL TidySource(std::string_view text, const FileSpellings& spellings, std::string& tidy, CIncludedNames& names)
{
    // Whether an include line repeats one before it or misspells its file, and the endings.
    BOOL changed = FALSE;
    names.Clear();
    ForEachIncludeLine(text, [&](std::string_view name, BOOL quoted) {
        changed = !names.Add(name, quoted) || Respelling(name, quoted, spellings);
        return !changed;
    });
    // The line breaks, each CR LF or LF alone as SourceTidyForEachLine tells them.
    size_t breaks = 0, crlf = 0;
    CByteScan lineBreaks(text.data(), text.size(), '\n');
    for (long at = lineBreaks.Next(0); at >= 0; at = lineBreaks.Next((size_t)at + 1)) {
        ++breaks;
        crlf += at > 0 && text[(size_t)at - 1] == '\r';
    }
    const size_t lf = breaks - crlf;
    // One kind of line ending and no include line to change: the text is tidy as it is.
    if (!changed && (crlf == 0 || lf == 0))
        return FALSE;
    const BOOL toCrLf = crlf >= lf;
    const std::string_view ending = toCrLf ? "\r\n" : "\n";
    tidy.clear();
    tidy.reserve(text.size() + crlf + lf);
    names.Clear();
    // The lines that stay as they are go over in runs; a line with the other ending is written
    // with this one, a repeated include line is left out, a misspelled file name is spelled anew.
    size_t keptFrom = 0;
    SourceTidyForEachLine(text, [&](const SourceLine& line) {
        BOOL quoted = FALSE;
        const std::string_view content = Content(text, line);
        const std::string_view name = IncludedName(content, &quoted);
        const BOOL dropped = !name.empty() && !names.Add(name, quoted);
        const std::string* spelling = dropped ? nullptr : Respelling(name, quoted, spellings);
        if (!dropped && !spelling && (!line.broken || line.cr == toCrLf))
            return TRUE;
        tidy.append(text.substr(keptFrom, line.start - keptFrom));
        if (!dropped) {
            if (spelling) {
                const size_t at = (size_t)(name.data() - content.data());
                tidy.append(content.substr(0, at));
                tidy.append(*spelling);
                tidy.append(content.substr(at + name.size()));
            } else {
                tidy.append(content);
            }
            if (line.broken)
                tidy.append(ending);
        }
        keptFrom = line.next;
        return TRUE;
    });
    tidy.append(text.substr(keptFrom));
    return TRUE;
}

// The whole file into `buffer` (grown as needed, never shrunk), its length into `length`.
BOOL SourceTidyReadWholeFile(const char* path, std::unique_ptr<char[]>& buffer, size_t& capacity, size_t& length)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FALSE;
    struct stat status;
    BOOL ok = ::fstat(fd, &status) == 0 && status.st_size >= 0;
    if (ok && (size_t)status.st_size > capacity) {
        capacity = std::max((size_t)status.st_size, 2 * capacity);
        buffer = std::make_unique_for_overwrite<char[]>(capacity);
    }
    length = 0;
    while (ok && length < (size_t)status.st_size) {
        const ssize_t read = ::read(fd, buffer.get() + length, (size_t)status.st_size - length);
        if (read <= 0)
            ok = FALSE;
        else
            length += (size_t)read;
    }
    ::close(fd);
    return ok;
}

// Whether a file has the extension of a source TidyGeneratedSources tidies.
BOOL IsTidiedName(const std::filesystem::path& path)
{
    return IsOneOf(AsciiLowerText(path.extension().string()).c_str(), {".cpp", ".h", ".rc", ".dsp", ".dsw"});
}

// A file as a note knows it: which file, and its size and times when it was noted.
struct FileState
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified = {};
    timespec changed = {};
};

BOOL StateOf(const char* path, FileState& state)
{
    struct stat status;
    if (::stat(path, &status) != 0)
        return FALSE;
    state = {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
    return TRUE;
}

BOOL SourceTidySameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

struct SourceNote
{
    FileState state;
    // The text the writer handed over, kept only when tidying changed it.
    std::string handed;
    BOOL tidied = FALSE;
    // The files the written text includes in double quotes, as it spells them, and whether the
    // text may have taken that spelling from the files known when it was written (its writer
    // spelt the name otherwise): the spellings of the project's files are sure only once the run
    // has written them all.
    std::vector<std::string> quoted;
    std::vector<bool> respelled;
};

// Whether the noted text names every file it includes as the spellings (the project's files once
// written) do: a name spelt as the file is, a name of no file as its writer spelt it.
BOOL SpellsItsFilesAs(const SourceNote& note, const FileSpellings& spellings)
{
    for (size_t i = 0; i < note.quoted.size(); ++i) {
        const std::string& name = note.quoted[i];
        const auto spelling = spellings.find(AsciiLowerText(name));
        if (spelling != spellings.end() ? spelling->second != name : (bool)note.respelled[i])
            return FALSE;
    }
    return TRUE;
}

// The names of a folder's files as they are spelt, a name two files share left out (and put into
// `shared`, in small letters); the sources TidyGeneratedSources tidies into `sources` when given.
FileSpellings ListedSpellings(const std::filesystem::path& folder, std::set<std::string>& shared,
                              std::vector<std::filesystem::path>* sources = nullptr)
{
    FileSpellings spellings;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!spellings.emplace(AsciiLowerText(name), name).second)
            shared.insert(AsciiLowerText(name));
        std::error_code kindError;
        if (sources && IsTidiedName(it->path()) && it->is_regular_file(kindError))
            sources->push_back(it->path());
    }
    for (const std::string& name : shared)
        spellings.erase(name);
    return spellings;
}

struct TidySourceRecord
{
    std::string folder; // on-disk form
    // By device and inode: a path may name the file in any letter case.
    std::map<std::pair<dev_t, ino_t>, SourceNote> notes;
    // The spellings of the project's files known so far: the folder's files when the run began,
    // the files it expects to write and those it has written. A name the folder held in two
    // letter cases stays nobody's.
    FileSpellings spellings;
    std::set<std::string> shared;

    void AddSpelling(const std::string& name)
    {
        std::string folded = AsciiLowerText(name);
        if (!shared.count(folded))
            spellings.emplace(std::move(folded), name);
    }
};

TidySourceRecord* g_pRecord = nullptr;

// The note of the file as it stands, when the file has not changed since it was noted.
SourceNote* CurrentNote(const char* path)
{
    FileState state;
    if (!g_pRecord || !StateOf(path, state))
        return nullptr;
    auto found = g_pRecord->notes.find({state.device, state.inode});
    if (found == g_pRecord->notes.end())
        return nullptr;
    const FileState& noted = found->second.state;
    if (noted.size != state.size || !SourceTidySameTime(noted.modified, state.modified) || !SourceTidySameTime(noted.changed, state.changed)) {
        g_pRecord->notes.erase(found);
        return nullptr;
    }
    return &found->second;
}

} // namespace

std::string IncludedFile(std::string_view line)
{
    return AsciiLowerText(IncludedName(line));
}

std::string TidyGeneratedSource(const std::string& text, const FileSpellings& spellings)
{
    std::string tidy;
    CIncludedNames names;
    return TidySource(text, spellings, tidy, names) ? tidy : text;
}

void TidyGeneratedSources(const CString& projectFolder)
{
    namespace fs = std::filesystem;
    const fs::path folder(NormalizePath(projectFolder).GetString());
    // The names as the files spell them (a name two files share is nobody's), and the sources,
    // from one listing.
    std::set<std::string> shared;
    std::vector<fs::path> sources;
    const FileSpellings spellings = ListedSpellings(folder, shared, &sources);
    // One buffer each for the file read and its tidy form serves every file.
    std::unique_ptr<char[]> buffer;
    size_t capacity = 0;
    std::string tidy;
    CIncludedNames names;
    for (const fs::path& source : sources) {
        // A source its writer wrote tidy is as it should be while it stays as written, unless a
        // file it includes is spelt otherwise than it was when the source was written (a file
        // written after it, or a name that turned out to be two files'). Its writer's text then
        // takes the spellings the project's files have, where tidying changed it.
        const SourceNote* note = CurrentNote(source.c_str());
        if (note && SpellsItsFilesAs(*note, spellings))
            continue;
        if (note && note->tidied) {
            if (!TidySource(note->handed, spellings, tidy, names))
                tidy = note->handed;
        } else {
            size_t length = 0;
            if (!SourceTidyReadWholeFile(source.c_str(), buffer, capacity, length))
                continue;
            if (!TidySource(std::string_view(buffer.get(), length), spellings, tidy, names))
                continue;
        }
        // Written beside the file and moved over it only when written whole (its last bytes reach
        // the disk at the close), so that a failed write keeps the file whole and leaves nothing
        // beside it. The name is one a replacement file of the source would have (six characters
        // after the mark): what a killed run leaves goes at the file's next replacement.
        const std::string written = source.string() + kReplacementFileMark + "tidied";
        const int fd = ::open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0)
            continue;
        size_t done = 0;
        while (done < tidy.size()) {
            const ssize_t wrote = ::write(fd, tidy.data() + done, tidy.size() - done);
            if (wrote <= 0)
                break;
            done += (size_t)wrote;
        }
        const BOOL whole = ::close(fd) == 0 && done == tidy.size();
        std::error_code moveError;
        if (whole)
            fs::rename(written, source, moveError);
        if (!whole || moveError)
            fs::remove(written, moveError);
        else
            NoteRunFile(source.string().c_str());
    }
}

CTidySourceRecord::CTidySourceRecord(const CString& projectFolder)
{
    delete g_pRecord;
    g_pRecord = new TidySourceRecord();
    std::string folder = NormalizePath(projectFolder).GetString();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    g_pRecord->folder = folder;
    // The folder's files are listed once; the run's own files join as they are written.
    g_pRecord->spellings = ListedSpellings(std::filesystem::path(folder), g_pRecord->shared);
}

void CTidySourceRecord::ExpectFile(const CString& name)
{
    g_pRecord->AddSpelling(name.Str());
}

CTidySourceRecord::~CTidySourceRecord()
{
    delete g_pRecord;
    g_pRecord = nullptr;
}

BOOL IsRecordedSource(const CString& path)
{
    if (!g_pRecord)
        return FALSE;
    // The path as the run spelt it: its file was just written under that spelling, so no
    // component needs the disk's case-blind look-up. A path whose case the disk does not hold (a
    // file that was there before in another case) gives a form no file has, and its file is
    // tidied as any file is.
    const std::string disk = SpelledPath(path).Str();
    const size_t slash = disk.rfind('/');
    return slash != std::string::npos && disk.compare(0, slash, g_pRecord->folder) == 0 &&
           slash == g_pRecord->folder.size() && IsTidiedName(std::filesystem::path(disk));
}

std::string_view RecordedSourceText(std::string_view text, std::string& room)
{
    CIncludedNames names;
    static const FileSpellings none;
    return TidySource(text, g_pRecord ? g_pRecord->spellings : none, room, names) ? std::string_view(room) : text;
}

void NoteRecordedSource(const CString& path, std::string_view written, std::string&& handed, BOOL tidied)
{
    SourceNote note;
    const std::string disk = SpelledPath(path).Str();
    if (!g_pRecord || !StateOf(disk.c_str(), note.state))
        return;
    // The names the quoted include lines give, as the written text and as its writer spell them.
    auto quotedNames = [](std::string_view text, auto add) {
        ForEachIncludeLine(text, [&](std::string_view name, BOOL quoted) {
            if (quoted)
                add(name);
            return TRUE;
        });
    };
    quotedNames(written, [&](std::string_view name) { note.quoted.emplace_back(name); });
    note.respelled.assign(note.quoted.size(), false);
    if (tidied)
        quotedNames(handed, [&](std::string_view name) {
            for (size_t i = 0; i < note.quoted.size(); ++i)
                if (name != note.quoted[i] && SameNameAnyCase(name, note.quoted[i]))
                    note.respelled[i] = true;
        });
    note.tidied = tidied;
    if (tidied)
        note.handed = std::move(handed);
    g_pRecord->notes[{note.state.device, note.state.inode}] = std::move(note);
    // The file's name as the run spelt it joins the spellings known so far.
    g_pRecord->AddSpelling(disk.substr(disk.rfind('/') + 1));
}

BOOL TakeRecordedSourceText(const CString& path, std::string& text)
{
    SourceNote* note = CurrentNote(SpelledPath(path).Str().c_str());
    if (!note)
        return FALSE;
    const BOOL tidied = note->tidied;
    if (tidied)
        text = std::move(note->handed);
    g_pRecord->notes.erase({note->state.device, note->state.inode});
    return tidied;
}
