#include "common/TextFiles.h"

#include "common/Globals.h"
#include "common/RunFiles.h"
#include "platform/core/FileFind.h"
#include "platform/core/Path.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

bool IsStopByte(int c)
{
    return c == EOF || c == 0 || c == 0xFF;
}

bool IsContinuationByte(int c)
{
    return (c & 0xC0) == 0x80;
}

// The extensions of files that an output folder keeps: pages, texts and programs.
bool IsKeptExtension(const CString& extension)
{
    static const char* const kept[] = {".html", ".HTML", ".Html", ".htm", ".HTM", ".Htm",
                                       ".txt",  ".TXT",  ".Txt",  ".exe", ".EXE", ".Exe"};
    for (const char* k : kept)
        if (extension == k)
            return true;
    return false;
}

// A folder that a walk descends into. A link is never one: the walks stay inside the tree they
// were given (emptying an output folder must not reach through a link into the user's files) and
// cannot loop.
bool IsFolderToWalk(const CFileFind& finder, const CString& path)
{
    return finder.IsDirectory() && !AfxIsSymbolicLink(path);
}

void CollectInto(const CString& folder, CString* files, int* pCount, int nCapacity)
{
    CFileFind finder;
    BOOL more = finder.FindFile(folder + "\\*");
    if (!more)
        std::printf("No files found\n\n");
    while (more) {
        more = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        CString path = folder + "\\" + finder.GetFileName();
        if (IsFolderToWalk(finder, path)) {
            CollectInto(path, files, pCount, nCapacity);
        } else if (*pCount < nCapacity) {
            files[*pCount] = path;
            ++*pCount;
        }
    }
}

} // namespace

int ReadStreamCharacter(FILE* file, char* dest, int room)
{
    int c = std::fgetc(file);
    if (IsStopByte(c)) {
        if (c != EOF)
            std::ungetc(c, file);
        return -1;
    }
    int length = CharByteLength((unsigned char)c);
    if (length > room) {
        std::ungetc(c, file);
        return 0;
    }
    dest[0] = (char)c;
    int stored = 1;
    while (stored < length) {
        c = std::fgetc(file);
        if (IsStopByte(c) || !IsContinuationByte(c)) {
            // A character cut short: keep what was read, leave the byte that cut it.
            if (c != EOF)
                std::ungetc(c, file);
            break;
        }
        dest[stored++] = (char)c;
    }
    return stored;
}

int ReadTextChunk(char* buffer, int size, FILE* file)
{
    int count = 0;
    if (file) {
        while (count < size) {
            int n = ReadStreamCharacter(file, buffer + count, size - count);
            if (n <= 0)
                break;
            count += n;
        }
    }
    buffer[count] = '\0';
    return count;
}

BOOL ReadTextFromFile(CString& text, int length, FILE* file)
{
    text.Empty();
    if (!file)
        return TRUE;
    char buffer[TEXT_PIECE_SIZE + 1];
    int remaining = length;
    while (remaining > 0) {
        int n = ReadTextChunk(buffer, TEXT_PIECE_SIZE, file);
        remaining -= TEXT_PIECE_SIZE;
        if (n == 0)
            break;
        text += CString(buffer, n);
    }
    return text.GetLength() < remaining;
}

BOOL WriteTextToFile(const CString& text, FILE* file)
{
    if (!file)
        return TRUE;
    const char* data = text.GetString();
    for (int done = 0; done < text.GetLength();) {
        size_t piece = (size_t)std::min(TEXT_PIECE_SIZE, text.GetLength() - done);
        if (std::fwrite(data + done, 1, piece, file) != piece)
            return FALSE;
        done += (int)piece;
    }
    return !std::ferror(file);
}

void RemoveGeneratedFiles(const CString& folder, const CString& extensions, const CString& folders,
                          const CString& keptFiles)
{
    CFileFind finder;
    BOOL more = finder.FindFile(folder + "\\*");
    if (!more)
        std::printf("No files found\n\n");
    // The backup copies made by this walk: listed or not, they are what the walk keeps.
    std::set<CString> backups;
    while (more) {
        more = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        const CString name = finder.GetFileName();
        CString path = folder + "\\" + name;
        if (backups.count(path))
            continue;
        if (IsFolderToWalk(finder, path)) {
            // A kept folder is only removed when it is empty already.
            if (folders.Find(";" + name + ";") < 0)
                RemoveGeneratedFiles(path, extensions, "");
            AfxRemoveDirectory(path);
            continue;
        }
        if (!keptFiles.IsEmpty() && keptFiles.Find(";" + name + ";") >= 0)
            continue;
        int point = name.ReverseFind('.');
        if (point >= 0) {
            CString extension = name.Mid(point);
            if (IsKeptExtension(extension))
                continue;
            if (extensions.Find(extension + ".") >= 0 && AfxCopyFile(path, path + "_Old", FALSE)) {
                backups.insert(path + "_Old");
                NoteRunFile(path + "_Old");
            }
        }
        AfxDeleteFile(path);
    }
}

void CollectFilesRecursive(const CString& folder, CString* files, int* pCount, BOOL bUnderProgramFolder,
                           int nCapacity)
{
    CString path = folder;
    if (folder.Find(':') < 0) {
        if (bUnderProgramFolder && !folder.IsEmpty() && folder[0] != '/' && folder[0] != '\\')
            path = ProgramDirectory + "\\" + folder;
        else
            path = ProgramDirectory + folder;
    }
    CollectInto(path, files, pCount, nCapacity);
}

CString ShortenLinkTarget(const CString& name)
{
    int underscore = name.ReverseFind('_');
    CString head = underscore >= 0 ? name.Left(underscore) : CString();
    CString tail = underscore >= 0 ? name.Mid(underscore) : name;
    int slash = head.ReverseFind('/');
    CString folder = head.Left(slash + 1);
    CString stem = head.Mid(slash + 1);
    if (DbcsLength(stem) >= 32) {
        // Keep whole characters up to 31 columns (a non-ASCII character counts two).
        int end = 0;
        for (int columns = 0; end < stem.GetLength();) {
            int next = NextCharPos(stem, end);
            columns += (unsigned char)stem[end] < 0x80 ? 1 : 2;
            if (columns > 31)
                break;
            end = next;
        }
        stem = stem.Left(end);
    }
    return folder + stem + tail;
}
