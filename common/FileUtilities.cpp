#include "common/FileUtilities.h"

#include "common/LabelText.h"
#include "common/OrvoApp.h"
#include "common/TextFiles.h"
#include "platform/core/FileFind.h"
#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"
#include "platform/sys/Clock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The start byte of the chained XOR of model and component files. Every stored model and
// component was scrambled with it, so it must never change.
const BYTE ScrambleStartByte = 0x5A;

const char kScrambledMarker[] = "???";
// Marker of model files of an older form, read like the current one.
const char kOlderScrambledMarker[] = "MDL";
const size_t kFileUtilitiesMarkerLength = 3;

// Seconds between the Windows file-time epoch (1601) and the Unix one (1970).
const long long kFileTimeEpochOffset = 11644473600LL;

// The chained XOR: each byte is combined with the plain byte before it, the first with the start
// byte. One object runs over one file from its first content byte.
class CByteScrambler
{
public:
    void Scramble(char* bytes, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            BYTE plain = (BYTE)bytes[i];
            bytes[i] = (char)(plain ^ m_previous);
            m_previous = plain;
        }
    }
    void Unscramble(char* bytes, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            BYTE plain = (BYTE)((BYTE)bytes[i] ^ m_previous);
            bytes[i] = (char)plain;
            m_previous = plain;
        }
    }

private:
    BYTE m_previous = ScrambleStartByte;
};

bool FileUtilitiesStartsWith(const char* bytes, size_t count, const char* marker)
{
    return count >= kFileUtilitiesMarkerLength && std::memcmp(bytes, marker, kFileUtilitiesMarkerLength) == 0;
}

bool IsReadAsScrambled(const char* bytes, size_t count)
{
    return FileUtilitiesStartsWith(bytes, count, kScrambledMarker) || FileUtilitiesStartsWith(bytes, count, kOlderScrambledMarker);
}

struct FileUtilitiesFileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};


enum class ModelCopyDirection { ToModelFile, FromModelFile };

// The copy between a model file and a working database. The source is only read, so a read-only
// model opens; the destination is replaced only when every byte was written.
BOOL CopyModelFile(const CString& sourcePath, const CString& destinationPath, ModelCopyDirection direction)
{
    FILE* source = AfxFopen(sourcePath, "rb");
    if (!source) {
        std::printf("The file was not opened\n");
        return FALSE;
    }
    std::unique_ptr<FILE, FileUtilitiesFileCloser> in(source);
    std::printf("The file was opened\n");

    CReplacementFile out;
    if (!destinationPath.IsEmpty())
        CreateMissingFolders(destinationPath);
    if (!out.Open(destinationPath)) {
        std::printf("The file was not opened\n");
        return FALSE;
    }
    std::printf("The file was opened\n");

    std::vector<char> block(65536);
    size_t count = std::fread(block.data(), 1, kFileUtilitiesMarkerLength, in.get());
    bool unchanged;
    CByteScrambler scrambler;
    if (direction == ModelCopyDirection::ToModelFile) {
        // A source that is scrambled already is copied as it is.
        unchanged = FileUtilitiesStartsWith(block.data(), count, kScrambledMarker);
        if (!unchanged && std::fwrite(kScrambledMarker, 1, kFileUtilitiesMarkerLength, out.GetStream()) != kFileUtilitiesMarkerLength)
            return FALSE;
    } else {
        unchanged = !IsReadAsScrambled(block.data(), count);
        if (!unchanged)
            count = 0; // the marker is not part of the database
    }
    for (;;) {
        if (!unchanged) {
            if (direction == ModelCopyDirection::ToModelFile)
                scrambler.Scramble(block.data(), count);
            else
                scrambler.Unscramble(block.data(), count);
        }
        if (count > 0 && std::fwrite(block.data(), 1, count, out.GetStream()) != count)
            return FALSE;
        count = std::fread(block.data(), 1, block.size(), in.get());
        if (count == 0)
            break;
    }
    if (std::ferror(in.get()))
        return FALSE;
    return CommitDatabaseCopy(out, destinationPath);
}

const char kJournal[] = "-journal";
const char kJournalRecord[] = "-journal.owner";

// The first bytes of every rollback journal SQLite writes.
const unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

// The first count bytes of a regular file (fewer when it is shorter); empty when there is none.
std::string LeadingBytes(const CString& path, size_t count)
{
    if (!AfxIsRegularFile(path))
        return std::string();
    FILE* opened = AfxFopen(path, "rb");
    if (!opened)
        return std::string();
    std::unique_ptr<FILE, FileUtilitiesFileCloser> file(opened);
    std::string bytes(count, '\0');
    bytes.resize(std::fread(bytes.data(), 1, count, file.get()));
    return bytes;
}

// A file as a record names it: its size and the FNV-1a hash of its bytes (64 bits); empty when it
// cannot be read.
CString FileFingerprint(const CString& path)
{
    FILE* opened = AfxFopen(path, "rb");
    if (!opened)
        return CString();
    std::unique_ptr<FILE, FileUtilitiesFileCloser> file(opened);
    unsigned long long hash = 14695981039346656037ULL, size = 0;
    std::vector<unsigned char> block(65536);
    for (size_t n; (n = std::fread(block.data(), 1, block.size(), file.get())) > 0; size += n)
        for (size_t i = 0; i < n; ++i)
            hash = (hash ^ block[i]) * 1099511628211ULL;
    if (std::ferror(file.get()))
        return CString();
    CString text;
    text.Format("%llu %016llx", size, hash);
    return text;
}

// What the record of a database file and its journal holds while both are as they are now; empty
// when either cannot be read.
CString JournalRecordText(const CString& databasePath)
{
    const CString database = FileFingerprint(databasePath);
    const CString journal = FileFingerprint(databasePath + kJournal);
    if (database.IsEmpty() || journal.IsEmpty())
        return CString();
    return "database " + database + "\njournal " + journal + "\n";
}

} // namespace

BOOL HasRollbackJournal(const CString& databasePath)
{
    return LeadingBytes(databasePath + kJournal, sizeof kJournalMagic) ==
           std::string(reinterpret_cast<const char*>(kJournalMagic), sizeof kJournalMagic);
}

BOOL RecordDatabaseJournal(const CString& databasePath)
{
    const CString text = JournalRecordText(databasePath);
    CReplacementFile out;
    if (text.IsEmpty() || !out.Open(databasePath + kJournalRecord))
        return FALSE;
    return std::fwrite(text.GetString(), 1, (size_t)text.GetLength(), out.GetStream()) == (size_t)text.GetLength() &&
           out.Commit();
}

BOOL IsRecordedDatabaseJournal(const CString& databasePath)
{
    // Most files have no record: their bytes are not read.
    const std::string recorded = LeadingBytes(databasePath + kJournalRecord, 256);
    return !recorded.empty() && recorded == JournalRecordText(databasePath).Str();
}

CString SetAsideJournalName(const CString& databasePath)
{
    return FreeDatedName(databasePath + kJournal, "set aside", CString());
}

BOOL SetDatabaseJournalAside(const CString& databasePath, const CString& target)
{
    const CString journal = databasePath + kJournal;
    if (!AfxFileExists(journal) && !AfxIsSymbolicLink(journal))
        return TRUE;
    const CString aside = target.IsEmpty() ? SetAsideJournalName(databasePath) : target;
    if (aside.IsEmpty()) {
        errno = EEXIST;
        return FALSE;
    }
    if (!AfxMoveFile(journal, aside))
        return FALSE;
    AfxDeleteFile(databasePath + kJournalRecord);
    return TRUE;
}

BOOL CommitDatabaseCopy(CReplacementFile& out, const CString& destinationPath)
{
    if (!SetDatabaseJournalAside(destinationPath)) {
        const int error = errno;
        out.Abandon();
        errno = error;
        return FALSE;
    }
    return out.Commit();
}

BOOL CopyDatabaseJournal(const CString& sourcePath, const CString& destinationPath)
{
    if (!IsRecordedDatabaseJournal(sourcePath))
        return TRUE;
    if (!AfxCopyFile(sourcePath + kJournal, destinationPath + kJournal, FALSE))
        return FALSE;
    // The copy is the source's pair: without its record it would be asked about like a stranger.
    RecordDatabaseJournal(destinationPath);
    return TRUE;
}

CString FreeDatedName(const CString& prefix, const CString& what, const CString& suffix)
{
    struct tm now = AfxLocalTime(AfxGetCurrentTime());
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &now);
    for (int n = 1; n < 100; ++n) {
        CString number;
        if (n > 1)
            number.Format(" %d", n);
        const CString name = prefix + " (" + what + " " + stamp + number + ")" + suffix;
        if (!AfxFileExists(name) && !AfxIsSymbolicLink(name))
            return name;
    }
    return CString();
}

int CreateMissingFolders(const CString& path)
{
    CString folder = NormalizePath(path);
    std::vector<CString> missing;
    for (;;) {
        int cut = folder.ReverseFind('/');
        if (cut <= 0)
            break;
        folder = folder.Left(cut);
        if (AfxFileExists(folder) || missing.size() >= 100)
            break;
        missing.push_back(folder);
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (AfxCreateDirectory(*it))
            continue;
        const int error = errno;
        if (!AfxIsDirectory(*it))
            return error ? error : ENOENT;
    }
    return 0;
}

FILE* OpenFileCreatingDirectories(const CString& path, LPCTSTR mode)
{
    if (path.IsEmpty())
        return nullptr;
    const int folderError = CreateMissingFolders(path);
    FILE* file = AfxFopen(path, mode);
    // A file in a folder that could not be made is missing its folder: the folder's own reason (a
    // read-only file system) says why, where the open says only "No such file or directory".
    if (!file && folderError && errno == ENOENT)
        errno = folderError;
    return file;
}

int ReadLineBytes(char* buffer, int nMaxLength, FILE* file)
{
    if (!file) {
        if (buffer)
            buffer[0] = '\0';
        return 0;
    }
    int length = 0;
    bool ended = false; // by a line feed or the maximum
    for (;;) {
        if (length >= nMaxLength) {
            ended = true;
            break;
        }
        int n = ReadStreamCharacter(file, buffer + length, nMaxLength - length);
        if (n < 0)
            break;
        if (n == 0 || buffer[length] == '\n') {
            ended = true;
            break;
        }
        length += n;
    }
    buffer[length] = '\0';
    if (length > 0 && buffer[length - 1] == '\r') {
        buffer[--length] = '\0';
        return length;
    }
    return ended ? length : -1;
}

BOOL ReadTextLine(CString& text, int nMaxLength, FILE* file)
{
    text.Empty();
    if (!file)
        return TRUE;
    char buffer[TEXT_PIECE_SIZE + 1];
    int result = ReadLineBytes(buffer, std::clamp(nMaxLength, 0, TEXT_PIECE_SIZE), file);
    text = buffer;
    return result != -1;
}

BOOL GetFileWriteTime(const CString& path, DWORD& dwLowDateTime, DWORD& dwHighDateTime, int& nYear,
                      int& nMonth, int& nDay, int& nHour, int& nMinute, int& nSecond)
{
    FILE* file = AfxFopen(path, "rb");
    if (!file) {
        std::printf("CreateFile failed with %d\n", errno);
        return FALSE;
    }
    struct stat st;
    bool ok = ::fstat(::fileno(file), &st) == 0;
    std::fclose(file);
    if (!ok)
        return FALSE;
    unsigned long long fileTime =
        (unsigned long long)(st.st_mtim.tv_sec + kFileTimeEpochOffset) * 10000000ULL +
        (unsigned long long)st.st_mtim.tv_nsec / 100;
    dwLowDateTime = (DWORD)(fileTime & 0xFFFFFFFFu);
    dwHighDateTime = (DWORD)(fileTime >> 32);
    struct tm local = AfxLocalTime(st.st_mtim.tv_sec);
    nYear = local.tm_year + 1900;
    nMonth = local.tm_mon + 1;
    nDay = local.tm_mday;
    nHour = local.tm_hour;
    nMinute = local.tm_min;
    nSecond = local.tm_sec;
    return TRUE;
}

BOOL DeleteStaleFiles(const CString& folder, const CString& prefix)
{
    const time_t now = AfxGetCurrentTime();
    CFileFind finder;
    BOOL more = finder.FindFile(folder + "\\*");
    if (!more) {
        std::printf("No files found\n\n");
        return FALSE;
    }
    while (more) {
        more = finder.FindNextFile();
        if (finder.IsDirectory())
            continue;
        const CString name = finder.GetFileName();
        int point = FindOutsideQuotes(name, ".");
        if (point < 0)
            continue;
        CString extension = name.Mid(point + 1);
        if (extension.GetLength() <= 3 || extension.Left(prefix.GetLength()) != prefix)
            continue;
        // A model's error log ends like its backup copies but is the user's record of failures.
        if (name.Right(4).CompareNoCase("_Log") == 0)
            continue;
        CString path = folder + "\\" + name;
        DWORD low = 0, high = 0;
        int year, month, day, hour, minute, second;
        if (!GetFileWriteTime(path, low, high, year, month, day, hour, minute, second))
            continue;
        unsigned long long fileTime = ((unsigned long long)high << 32) | low;
        long long written = (long long)(fileTime / 10000000ULL) - kFileTimeEpochOffset;
        if ((now - written) / 3600 > 1)
            AfxDeleteFile(path);
    }
    return TRUE;
}

CString ReturnGivenPath(const CString& baseFolder, const CString& path)
{
    (void)baseFolder;
    return path;
}

BOOL CopyToModelFile(const CString& sourcePath, const CString& destinationPath)
{
    return CopyModelFile(sourcePath, destinationPath, ModelCopyDirection::ToModelFile);
}

BOOL CopyFromModelFile(const CString& sourcePath, const CString& destinationPath)
{
    return CopyModelFile(sourcePath, destinationPath, ModelCopyDirection::FromModelFile);
}

BOOL COrvoApp::WriteComponentFile(const CString& text, FILE* file)
{
    if (!file)
        return FALSE;
    BOOL ok;
    if (text.Left((int)kFileUtilitiesMarkerLength) == kScrambledMarker) {
        ok = WriteTextToFile(text, file);
    } else {
        std::string stored = text.Str();
        CByteScrambler().Scramble(stored.data(), stored.size());
        ok = std::fwrite(kScrambledMarker, 1, kFileUtilitiesMarkerLength, file) == kFileUtilitiesMarkerLength &&
             WriteTextToFile(CString(std::move(stored)), file);
    }
    return (std::fclose(file) == 0) && ok;
}

BOOL COrvoApp::ReadComponentFile(CString& text, FILE* file)
{
    text.Empty();
    if (!file)
        return FALSE;
    std::string bytes;
    char block[65536];
    for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;)
        bytes.append(block, n);
    bool ok = !std::ferror(file);
    std::fclose(file);
    if (IsReadAsScrambled(bytes.data(), bytes.size())) {
        bytes.erase(0, kFileUtilitiesMarkerLength);
        CByteScrambler().Unscramble(bytes.data(), bytes.size());
    }
    // The text never holds a NUL: such bytes add nothing, as they always did.
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
    text = CString(std::move(bytes));
    return ok;
}

CString SafeFileName(const CString& name)
{
    CString safe = name;
    for (int i = 0; i < safe.GetLength(); ++i)
        if (CString("\\/:*?\"<>|").Find(safe[i]) >= 0 || (unsigned char)safe[i] < 32)
            safe.SetAt(i, '_');
    return safe;
}

CString CutBuildFolder(const CString& folder)
{
    int pos = folder.ReverseFind('\\');
    int slash = folder.ReverseFind('/');
    if (slash > pos)
        pos = slash;
    CString last = folder.Mid(pos + 1);
    last.MakeUpper();
    if (pos >= 0 && (last == "DEBUG" || last == "RELEASE"))
        return folder.Left(pos);
    return folder;
}

CString GetProgramDirectory()
{
    return CutBuildFolder(AfxGetProgramFolder());
}
