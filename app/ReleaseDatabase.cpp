// The release folder's databases when a generated project is copied into it (app/ProgramBuild.h):
// a database that holds the program's data stays when the program can still use it, and is kept
// aside, never deleted, when it cannot.

#include "app/ProgramBuild.h"

#include "common/Globals.h"
#include "common/TextConversions.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"
#include "platform/db/Database.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The release folders (on disk) whose database the last copy kept on purpose.
std::set<std::string>& KeptFolders()
{
    static std::set<std::string> folders;
    return folders;
}

// The tables and columns of a database file; FALSE when it cannot be read as a database.
BOOL ReadTableShapes(const CString& file, std::vector<CString>& shapes)
{
    // A brace ends a value written in braces, so a path holding one is not taken.
    if (file.Find('}') >= 0)
        return FALSE;
    CDatabase database;
    try {
        if (!database.Open(nullptr, FALSE, TRUE, "ODBC;DRIVER={Microsoft Access Driver (*.mdb)};DBQ={" + file + "};",
                           TRUE))
            return FALSE;
        shapes = database.GetTableShapes();
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    database.Close();
    return TRUE;
}

// A name in the folder that nothing has yet: the file's name with the mark and a number before
// its extension ("ShopData_SetAside1.mdb").
CString FreeNameBeside(const CString& folder, const CString& name, const char* mark)
{
    const int dot = name.ReverseFind('.');
    const CString stem = dot > 0 ? name.Left(dot) : name;
    const CString extension = dot > 0 ? name.Mid(dot) : CString();
    for (int n = 1;; ++n) {
        const CString candidate = folder + "/" + stem + mark + IntToText(n) + extension;
        if (!AfxFileExists(candidate))
            return candidate;
    }
}

// Adds a line to a text of lines.
void AddLine(CString& text, const CString& line)
{
    text += (text.IsEmpty() ? CString() : CString("\n")) + line;
}

// Why the last file operation failed, in words.
CString LastFailure()
{
    return errno ? CString(std::strerror(errno)) : CString("unknown");
}

// The database files of a folder (*.mdb), by name.
std::vector<CString> DatabaseNames(const CString& folder)
{
    std::vector<CString> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.GetString(), error)) {
        CString name = entry.path().filename().string().c_str();
        CString extension = name.Right(4);
        extension.MakeLower();
        if (extension == ".mdb" && entry.is_regular_file(error))
            names.push_back(name);
    }
    return names;
}

} // namespace

BOOL CopyProjectIntoRelease(const CString& projectFolder, const CString& releaseFolder, ReleaseDatabaseOutcome& outcome)
{
    const CString project = NormalizePath(projectFolder);
    const CString release = NormalizePath(releaseFolder);
    KeptFolders().erase(release.GetString());
    if (project == release)
        return TRUE;
    const CString releaseDb = release + "/db";

    // 1. Each database of the project against the release folder's of the same name: the one to
    // keep waits under a name of its own while the project is copied in; one that no longer fits
    // goes aside for good.
    struct Waiting
    {
        CString database, waiting;
    };
    std::vector<Waiting> waiting;
    auto putBack = [&waiting, &outcome]() {
        BOOL all = TRUE;
        for (const Waiting& w : waiting) {
            if (!AfxMoveFile(w.waiting, w.database)) {
                AddLine(outcome.strFailure, "The database " + w.database + " of the release folder could not be put " +
                                                "back: it stands as " + w.waiting + ".\nThe reason: " + LastFailure());
                all = FALSE;
            }
        }
        waiting.clear();
        return all;
    };
    for (const CString& name : DatabaseNames(project + "/db")) {
        const CString database = releaseDb + "/" + name;
        if (!AfxIsRegularFile(database))
            continue; // the copy brings it
        std::vector<CString> keptShapes, newShapes;
        const BOOL fits = ReadTableShapes(database, keptShapes) &&
                          ReadTableShapes(project + "/db/" + name, newShapes) && keptShapes == newShapes;
        const CString moved = FreeNameBeside(releaseDb, name, fits ? "_Waiting" : "_SetAside");
        if (!AfxMoveFile(database, moved)) {
            AddLine(outcome.strFailure, "The database " + database + " of the release folder could not be " +
                                            (fits ? "kept" : "kept aside") + ": nothing was copied over it.\nThe " +
                                            "reason: " + LastFailure());
            putBack();
            return FALSE;
        }
        if (fits) {
            waiting.push_back({database, moved});
            AddLine(outcome.strKept, NativeLanguageMode
                                         ? "发布文件夹中的数据库 " + database + " 连同其记录被保留: 它的表和列正是程序所需要的."
                                         : "The database " + database + " of the release folder is kept with its rows: " +
                                               "its tables and columns are those the program expects.");
        } else {
            AddLine(outcome.strSetAside,
                    NativeLanguageMode ? "发布文件夹中的数据库 " + database + " 没有程序所需要的表和列: 它被另存为 " +
                                             moved + ", 程序使用新的数据库."
                                       : "The database " + database + " of the release folder does not hold the " +
                                             "tables and columns the program expects: it is kept aside as " + moved +
                                             ", and the program gets the new database.");
        }
    }

    // 2. The project, its new databases with it. The backups of the project's earlier databases
    // ("<database>.mdb_Old", made when the project folder was cleared for this run) are the
    // project's and nothing the program uses: they do not stay in the release folder.
    theModelService.CopyResourceFolder("", "", projectFolder, releaseFolder);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator((project + "/db").GetString(), error)) {
        const std::string name = entry.path().filename().string();
        std::error_code ignored;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, "_Old") == 0)
            std::filesystem::remove((releaseDb + "/").GetString() + name, ignored);
    }

    // 3. The databases kept go back in place of the new ones.
    const BOOL kept = !waiting.empty();
    if (!putBack())
        return FALSE;
    if (kept)
        KeptFolders().insert(release.GetString());
    return TRUE;
}

BOOL ReleaseDatabaseKeptOnPurpose(const CString& releaseFolder)
{
    return KeptFolders().count(NormalizePath(releaseFolder).GetString()) != 0;
}
