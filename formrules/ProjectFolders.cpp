// The output folder of a generation run: made, cleared of what an earlier run left, and filled
// with the library folders the model's code uses; the recursive folder copy behind it, and the
// small rewrites of stored file addresses into places in the project or the program folder.

#include "model/ModelService.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/RunFiles.h"
#include "common/TextFiles.h"
#include "common/UserReport.h"
#include "platform/core/FileFind.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The mark a generation run leaves in the output folder it prepared. A folder holding it may be
// cleared again without a question; any other folder with files of its own is the designer's.
const char OutputFolderMark[] = "Orvo Generated Project.mark";

const char SparedBookFolders[] =
    ";Html_Book;Form_Dialog_Definition_Book;Window_JPEG_Book;Description_Book;WWW_Book;ProcessCode_Comment_Book;";

BOOL IsEmptyFolder(const CString& folder)
{
    CFileFind finder;
    for (BOOL more = finder.FindFile(folder + "\\*"); more;) {
        more = finder.FindNextFile();
        if (!finder.IsDots())
            return FALSE;
    }
    return TRUE;
}

// The files of the open model that lie in the folder, as ";name;name;": what begins with the
// model file's name (the model, its log, its backups) or with "~" and that name (the automatic
// backups), and what begins with the working copy's name (the copy and its lock). A clear never
// removes them, whatever the designer answered: the output folder may be the model's own.
CString OpenModelFiles(const CString& folder)
{
    std::vector<CString> prefixes;
    for (const CString& path : {theApp.m_strModelPath, theApp.m_strWorkingCopyPath}) {
        const int separator = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
        if (path.IsEmpty() || separator <= 0 || NormalizePath(path.Left(separator)) != NormalizePath(folder))
            continue;
        prefixes.push_back(path.Mid(separator + 1));
        if (path == theApp.m_strModelPath)
            prefixes.push_back("~" + path.Mid(separator + 1));
    }
    CString kept = ";";
    CFileFind finder;
    for (BOOL more = prefixes.empty() ? FALSE : finder.FindFile(folder + "\\*"); more;) {
        more = finder.FindNextFile();
        const CString name = finder.GetFileName();
        if (finder.IsDots() || finder.IsDirectory())
            continue;
        for (const CString& prefix : prefixes)
            if (name.Left(prefix.GetLength()) == prefix) {
                kept += name + ";";
                break;
            }
    }
    return kept;
}

// Clears the folder when it is empty or marked, then marks it. A folder that holds files and no
// mark is not the generator's: whatever it holds may be the designer's or the model's (the books,
// the pictures, the model itself), so it is neither cleared nor marked and the run writes its
// files among them, asking nothing. The open model's files stay in a marked folder too.
void ClearOutputFolder(const CString& folder)
{
    const CString mark = folder + "\\" + OutputFolderMark;
    if (!IsEmptyFolder(folder) && !AfxIsRegularFile(mark))
        return;
    RemoveGeneratedFiles(folder, ".mdb.model.", SparedBookFolders, OpenModelFiles(folder));
    if (FILE* file = AfxFopen(mark, "wb")) {
        std::fputs("This folder holds a project written by Orvo; the next generation run clears it.\n", file);
        std::fclose(file);
        NoteRunFile(mark);
    }
}

// The file name of an address: after its last "/", else after its last "\", else all of it.
CString AddressFileName(const CString& address)
{
    int separator = address.ReverseFind('/');
    if (separator < 0)
        separator = address.ReverseFind('\\');
    return separator < 0 ? address : address.Mid(separator + 1);
}

// The components of a path: split at "\", or at "/" when it has no "\".
std::vector<CString> PathComponents(const CString& path)
{
    const char separator = path.Find('\\') >= 0 ? '\\' : '/';
    std::vector<CString> components;
    int start = 0;
    for (;;) {
        const int end = path.Find(separator, start);
        const CString part = end < 0 ? path.Mid(start) : path.Mid(start, end - start);
        if (!part.IsEmpty())
            components.push_back(part);
        if (end < 0)
            break;
        start = end + 1;
    }
    return components;
}

// A library path is joined to the program folder and to the output folder: one that is absolute
// or climbs out with ".." would read or write outside them.
BOOL IsContainedRelativePath(const CString& path)
{
    if (path.IsEmpty() || path[0] == '\\' || path[0] == '/' || (path.GetLength() >= 2 && path[1] == ':'))
        return FALSE;
    // Either separator may stand between the components.
    CString slashed = path;
    slashed.Replace('\\', '/');
    for (CString component : PathComponents(slashed)) {
        component.Trim();
        if (component == "..")
            return FALSE;
    }
    return TRUE;
}

} // namespace

void CModelService::PrepareProjectFolders(CString outputFolder, int clearFlag, CString* libraryPaths,
                                          int libraryCount)
{
    (void)clearFlag; // the clear of the output folder takes no flag
    // Without a folder the paths below would begin at the root of the file system.
    if (outputFolder.IsEmpty())
        return;
    AfxCreateDirectory(outputFolder);
    ClearOutputFolder(outputFolder);
    CopyLibraryFolders(outputFolder, "Software Lib", libraryCount, libraryPaths, 1);

    std::vector<CString> inputFiles, webPages, algorithms;
    {
        CSubmitTargetsSet targets(theModelDatabase.m_pDatabase);
        targets.m_strFilter = CString("Target_Type = 'Nodepad'") + " OR Target_Type = 'Web Page'";
        targets.Open();
        for (; !targets.IsEOF(); targets.MoveNext()) {
            CString address = targets.m_Target_Address;
            if (targets.m_Target_Type == "Nodepad") {
                EnsureInputDataFolder(address);
                inputFiles.push_back(address);
            } else {
                MakeProjectWebPagePath(address);
                webPages.push_back(address);
            }
        }
        targets.Close();
    }
    {
        CProcessSet processes(theModelDatabase.m_pDatabase);
        processes.m_strFilter = "Process_Category = 'Program Coding'";
        processes.Open();
        for (; !processes.IsEOF(); processes.MoveNext()) {
            CString address = processes.m_Informal_Spec;
            address.TrimLeft();
            if (address.IsEmpty())
                continue;
            MakeProgramLibraryPath(address);
            algorithms.push_back(address);
        }
        processes.Close();
    }
    // These lists hold complete paths, which the library copy refuses: which of these files a
    // generated project should receive is not decided yet, so they copy nothing.
    CopyLibraryFolders(outputFolder, "INPUT DATA FILE", (int)inputFiles.size(), inputFiles.data(), 1);
    CopyLibraryFolders(outputFolder, "my_html", (int)webPages.size(), webPages.data(), 1);
    CopyLibraryFolders(outputFolder, "Algorithm", (int)algorithms.size(), algorithms.data(), 1);
}

void CModelService::CopyLibraryFolders(CString outputFolder, CString folderKind, int count, CString* paths, int flag)
{
    (void)folderKind;
    (void)flag;
    for (int i = 0; i < count; ++i) {
        if (!AfxIsDirectory(outputFolder))
            AfxCreateDirectory(outputFolder);
        CString path = paths[i];
        path.Replace("\\\\", "\\");
        path.TrimLeft();
        if (path.IsEmpty())
            continue;
        if (!IsContainedRelativePath(path)) {
            theApp.WriteLog("A library folder outside the program folder was not copied into the project: '" + path +
                            "'");
            continue;
        }
        CString made = outputFolder;
        for (const CString& component : PathComponents(path)) {
            made += "\\" + component;
            if (!AfxIsDirectory(made))
                AfxCreateDirectory(made);
        }
        CopyResourceFolder("", "", ProgramDirectory + "\\" + path, outputFolder + "\\" + path);
    }
}

void CModelService::CopyResourceFolder(CString nameFrom, CString nameTo, CString sourceFolder, CString targetFolder)
{
    CFileFind finder;
    BOOL more = finder.FindFile(sourceFolder + "\\*");
    if (!more) {
        std::fputs("No files found\n\n", stdout);
        return;
    }
    while (more) {
        more = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        const CString name = finder.GetFileName();
        const CString source = sourceFolder + "\\" + name;
        if (finder.IsDirectory()) {
            // A linked folder may lead outside the tree or back into it: the copy stays inside.
            if (AfxIsSymbolicLink(source))
                continue;
            const CString target = targetFolder + "\\" + name;
            AfxCreateDirectory(target);
            CopyResourceFolder(nameFrom, nameTo, source, target);
            continue;
        }
        CString trimmed = name;
        trimmed.Trim();
        if (trimmed == "Thumbs.db")
            continue;
        CString targetName = name;
        if (!nameFrom.IsEmpty())
            targetName.Replace(nameFrom, nameTo);
        const CString target = targetFolder + "\\" + targetName;
        if (AfxCopyFile(source, target, FALSE)) {
            NoteRunFile(target);
        } else {
            const CString message = "Wrong ! Failed to copy a resource file '" + source + "'\n" +
                                    "to the new resource file '" + target + "'";
            TellUser(message, MB_OK);
            theApp.WriteLog(message);
        }
    }
}

void CModelService::EnsureInputDataFolder(CString& address)
{
    const CString folder = theApp.m_strProjectFolder + "\\INPUT DATA FILE";
    if (!AfxIsDirectory(folder))
        AfxCreateDirectory(folder);
    address = folder + "\\" + AddressFileName(address);
}

void CModelService::MakeProjectWebPagePath(CString& address)
{
    address = theApp.m_strProjectFolder + "\\WWW\\" + AddressFileName(address);
}

void CModelService::MakeProgramLibraryPath(CString& address)
{
    int at = address.Find("Library/");
    if (at < 0)
        at = address.Find("Library\\");
    if (at >= 0)
        address = address.Mid(at);
    address = ProgramDirectory + "\\" + address;
}
