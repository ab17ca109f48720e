// The working copy of the model, its user data source and the start-up check of the database
// driver.

#include "app/WorkingCopy.h"

#include "app/MainFrame.h"
#include "common/RegistryValues.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char kModelDataSourceBase[] = "Marlo Model";
const char kWorkingCopyDataSourcesKey[] = "SOFTWARE\\ODBC\\odbc.ini\\";
const char kDataSourceList[] = "SOFTWARE\\ODBC\\odbc.ini\\ODBC Data Sources";

CString WorkingCopyNumberText(int n)
{
    CString text;
    text.Format("%d", n);
    return text;
}

const char* const kDatabaseCompanions[] = {"-journal", "-wal", "-shm"};
const char kModelNote[] = ".model";

// The work of killed runs kept at this start, for the one message that says where: each file,
// and what kept it from being made whole (empty when it is whole).
struct KeptFile
{
    CString path;
    CString problem;
};
std::vector<KeptFile>& KeptWork()
{
    static std::vector<KeptFile> kept;
    return kept;
}

CString ReadModelNote(const CString& path)
{
    CString modelPath;
    if (FILE* file = AfxFopen(path + kModelNote, "rb")) {
        char buffer[4096];
        size_t length = std::fread(buffer, 1, sizeof buffer, file);
        std::fclose(file);
        modelPath = CString(buffer, (int)length);
    }
    return modelPath;
}

bool SameBytes(const CString& a, const CString& b)
{
    FILE* fa = AfxFopen(a, "rb");
    FILE* fb = fa ? AfxFopen(b, "rb") : nullptr;
    bool same = fa && fb;
    while (same) {
        char ba[65536], bb[65536];
        size_t na = std::fread(ba, 1, sizeof ba, fa);
        size_t nb = std::fread(bb, 1, sizeof bb, fb);
        same = na == nb && std::memcmp(ba, bb, na) == 0;
        if (na == 0)
            break;
    }
    if (fa)
        std::fclose(fa);
    if (fb)
        std::fclose(fb);
    return same;
}

// A stale working copy whose note names a model holds the work of a run that was killed: it is
// copied beside that model as "<model> (recovered <date time>)<ext>" (in the models folder when
// the model's folder is gone). FALSE when it could not be kept: it must then stay where it is. A
// copy identical to its model holds nothing to keep.
//
// The kept file must open on its own, the way any model file opens: a run killed inside a write
// larger than the database's page cache leaves the copy whole only together with its journal. So
// the copy is first made whole where it lies (the journal rolled back, the database checked);
// one that cannot be made whole is kept as the run left it, journal and all, and the start says
// so.
bool KeepUnsavedWork(const CString& path)
{
    if (!AfxIsRegularFile(path) || !AfxFileExists(path + kModelNote))
        return true;
    CString problem;
    SettleDatabaseFile(path, problem);
    CString modelPath = ReadModelNote(path);
    if (!modelPath.IsEmpty() && AfxIsRegularFile(modelPath) && SameBytes(path, modelPath))
        return true;
    int separator = std::max(modelPath.ReverseFind('\\'), modelPath.ReverseFind('/'));
    CString folder = separator >= 0 ? modelPath.Left(separator) : CString();
    // The kept file is named the way its model is (its folder separator too).
    CString slash = separator >= 0 ? modelPath.Mid(separator, 1) : CString("\\");
    CString base = modelPath.Mid(separator + 1);
    CString extension = ".qel";
    int dot = base.ReverseFind('.');
    if (dot > 0) {
        extension = base.Mid(dot);
        base = base.Left(dot);
    }
    if (base.IsEmpty())
        base = "Orvo model";
    if (folder.IsEmpty() || !AfxIsDirectory(folder)) {
        folder = "C:\\ORVO";
        slash = "\\";
        if (!AfxIsDirectory(folder))
            AfxCreateDirectory(folder);
    }
    const CString target = FreeDatedName(folder + slash + base, "recovered", extension);
    if (target.IsEmpty() || !AfxCopyFile(path, target, TRUE))
        return false;
    // What is left of a journal that could not be rolled back belongs to the copy: it goes
    // along, so that a later read there may still roll it back, with the record that the two
    // belong together.
    for (const char* companion : kDatabaseCompanions)
        if (AfxFileExists(path + companion) && !AfxCopyFile(path + companion, target + companion, TRUE)) {
            AfxDeleteFile(target);
            RemoveDatabaseCompanions(target);
            return false;
        }
    if (AfxFileExists(target + "-journal"))
        RecordDatabaseJournal(target);
    KeptWork().push_back({target, problem});
    return true;
}

// Whether anything of a working copy is there: the file, its lock file or a companion.
bool AnyPartExists(const CString& path)
{
    if (AfxFileExists(path) || AfxFileExists(path + ".lock") || AfxFileExists(path + kModelNote) ||
        AfxFileExists(path + kModelNote + "~"))
        return true;
    for (const char* companion : kDatabaseCompanions)
        if (AfxFileExists(path + companion))
            return true;
    return false;
}

// Deletes a stale working copy with everything that belongs to it: its journal and the other
// companions, its data source and its lock file. One that an instance holds is left alone.
void DeleteStaleCopy(const CString& path, const CString& dataSource)
{
    if (!AnyPartExists(path))
        return;
    int fd = LockWorkingCopy(path);
    if (fd < 0)
        return;
    if (!KeepUnsavedWork(path)) {
        UnlockWorkingCopy(fd, path, FALSE);
        return;
    }
    AfxDeleteFile(path);
    AfxDeleteFile(path + kModelNote);
    AfxDeleteFile(path + kModelNote + "~");
    RemoveDatabaseCompanions(path);
    RemoveModelDataSource(dataSource);
    UnlockWorkingCopy(fd, path, TRUE);
}

// The number of a working copy or of one of its parts ("http7", "http7-journal", "http7.lock");
// -1 for any other name.
int WorkingCopyNumber(const CString& name)
{
    if (name.Left(4) != "http")
        return -1;
    int end = 4;
    while (end < name.GetLength() && name[end] >= '0' && name[end] <= '9' && end < 13)
        ++end;
    if (end == 4)
        return -1;
    CString rest = name.Mid(end);
    bool part = rest.IsEmpty() || rest == ".lock" || rest == kModelNote || rest == CString(kModelNote) + "~";
    for (const char* companion : kDatabaseCompanions)
        part = part || rest == companion;
    return part ? atoi(name.Mid(4, end - 4)) : -1;
}

// Deletes every working copy of the folder that no instance holds, with its parts, but the one
// with the number kept.
void DeleteStaleCopies(const CString& folder, int kept)
{
    std::set<int> numbers;
    if (DIR* dir = ::opendir(folder)) {
        while (dirent* e = ::readdir(dir)) {
            int n = WorkingCopyNumber(CString(e->d_name));
            if (n >= 0 && n != kept)
                numbers.insert(n);
        }
        ::closedir(dir);
    }
    for (int n : numbers)
        DeleteStaleCopy(folder + "/http" + WorkingCopyNumberText(n), WorkingCopyDataSourceName(n));
}

// The folder "recyclebin" of the temporary folder, made private to its owner; empty when it is
// a symbolic link, belongs to another user or cannot be made.
CString PrivateRecycleFolder()
{
    CString folder = AfxGetTempFolder() + "/recyclebin";
    struct stat st;
    if (::lstat(folder, &st) != 0) {
        if (::mkdir(folder, 0700) != 0 || ::lstat(folder, &st) != 0)
            return CString();
    }
    if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return CString();
    if ((st.st_mode & 0777) != 0700 && ::chmod(folder, 0700) != 0)
        return CString();
    return folder;
}

// Creates the chosen working copy exclusively (an empty file); FALSE when it cannot be made.
bool CreateExclusively(const CString& path)
{
    if (!KeepUnsavedWork(path))
        return false;
    AfxDeleteFile(path + kModelNote);
    if (AfxFileExists(path))
        AfxDeleteFile(path);
    RemoveDatabaseCompanions(path);
    int fd = AfxOpenDescriptor(path, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

CString WorkingCopyDataSourceName(int n)
{
    return CString(kModelDataSourceBase) + "  (" + WorkingCopyNumberText(n) + ")";
}

void RemoveDatabaseCompanions(const CString& path)
{
    for (const char* companion : kDatabaseCompanions)
        AfxDeleteFile(path + companion);
}

bool ReadDatabaseHeader(const CString& path, unsigned char (&header)[100])
{
    FILE* file = AfxFopen(path, "rb");
    if (!file)
        return false;
    const size_t read = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    return read == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0;
}

BOOL SettleDatabaseFile(const CString& path, CString& problem)
{
    problem.Empty();
    // A file that is no database is not opened: the engine would take the journal beside it for
    // the remnant of another database and delete it, and both must stay as the run left them.
    unsigned char header[100];
    if (!ReadDatabaseHeader(path, header)) {
        problem = "file is not a database";
        return FALSE;
    }
    CDatabase database;
    try {
        database.Open(nullptr, FALSE, FALSE, "ODBC;DRIVER=SQLite3;Database=" + NormalizePath(path) + ";");
        const CString verdict = database.CheckIntegrity();
        if (verdict != "ok")
            problem = verdict;
    } catch (CDBException* e) {
        problem = e->m_strError.IsEmpty() ? CString("the database cannot be read") : e->m_strError;
        e->Delete();
    }
    database.Close();
    if (!problem.IsEmpty())
        return FALSE;
    // Rolled back, the journal holds nothing the file needs.
    RemoveDatabaseCompanions(path);
    return TRUE;
}

void RemoveModelDataSource(const CString& name)
{
    RegDeleteKey(HKEY_CURRENT_USER, CString(kWorkingCopyDataSourcesKey) + name);
    DeleteRegValue(HKEY_CURRENT_USER, kDataSourceList, name);
}

int LockWorkingCopy(const CString& path)
{
    int fd = AfxOpenDescriptor(path + ".lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void UnlockWorkingCopy(int fd, const CString& path, BOOL bRemove)
{
    if (fd < 0)
        return;
    if (bRemove)
        AfxDeleteFile(path + ".lock");
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

void NoteWorkingCopyModel(const CString& path, const CString& modelPath)
{
    if (path.IsEmpty() || modelPath.IsEmpty())
        return;
    if (ReadModelNote(path) == modelPath)
        return;
    // Written beside and renamed into place: a run killed meanwhile leaves the old note whole.
    const CString fresh = path + kModelNote + "~";
    FILE* file = AfxFopen(fresh, "wb");
    if (!file)
        return;
    const bool written = std::fwrite(modelPath.GetString(), 1, (size_t)modelPath.GetLength(), file) ==
                         (size_t)modelPath.GetLength();
    if (std::fclose(file) == 0 && written)
        ::rename(NormalizePath(fresh), NormalizePath(path + kModelNote));
    AfxDeleteFile(fresh);
}

void ForgetWorkingCopyModel(const CString& path)
{
    if (!path.IsEmpty())
        AfxDeleteFile(path + kModelNote);
}

void COrvoApp::CreateWorkingCopy()
{
    KeptWork().clear();
    ChooseWorkingCopy();
    if (KeptWork().empty())
        return;
    // Nothing of a killed run goes without a word: where its work now lies, and which of the kept
    // files could not be made whole.
    const UINT nNative = NativeLanguageMode == 1 ? 10000 : 0;
    CString list, damaged;
    for (const KeptFile& kept : KeptWork()) {
        list += "\n" + kept.path;
        if (!kept.problem.IsEmpty())
            damaged += "\n" + kept.path + ": " + kept.problem;
    }
    CString text;
    AfxFormatString1(text, IDS_KILLED_WORK_KEPT + nNative, list);
    if (!damaged.IsEmpty()) {
        CString notWhole;
        AfxFormatString1(notWhole, IDS_KILLED_WORK_NOT_WHOLE + nNative, damaged);
        text += "\n\n" + notWhole;
    }
    AfxMessageBox(text, MB_OK);
    WriteLog(text);
    KeptWork().clear();
}

void COrvoApp::ChooseWorkingCopy()
{
    m_strProgramFolder = GetProgramDirectory() + "\\";
    m_strEmptyModelPath = m_strProgramFolder + "res\\empty.mdb";
    m_strProgramTitle.LoadString(1);
    if (m_nWorkingCopyLock >= 0) {
        // This run's own copy: its note is no killed run's.
        ForgetWorkingCopyModel(m_strWorkingCopyPath);
        UnlockWorkingCopy(m_nWorkingCopyLock, m_strWorkingCopyPath, TRUE);
        m_nWorkingCopyLock = -1;
    }

    CString folder = PrivateRecycleFolder();
    if (!folder.IsEmpty()) {
        CString prefix = folder + "/http";
        // The temporary-name rule: the lowest number from 2 whose file does not exist.
        int n = 2;
        while (AfxFileExists(prefix + WorkingCopyNumberText(n)))
            ++n;
        auto deleteRange = [&](int from, int to) {
            for (int m = from; m <= to; ++m)
                DeleteStaleCopy(prefix + WorkingCopyNumberText(m), WorkingCopyDataSourceName(m));
        };
        int chosen = n;
        if (n == 2) {
            deleteRange(3, 10);
        } else if (n > 10) {
            deleteRange(3, 5);
            deleteRange(11, n);
            chosen = 2;
        } else if (n == 6) {
            deleteRange(7, 10);
        }
        // The number the rule chose is taken only when no instance holds it; otherwise the
        // lowest number that no instance holds.
        for (int m = 1; m < 100000; ++m) {
            int number = m == 1 ? chosen : m;
            if (m > 1 && m == chosen)
                continue;
            CString path = prefix + WorkingCopyNumberText(number);
            int fd = LockWorkingCopy(path);
            if (fd < 0)
                continue;
            if (CreateExclusively(path)) {
                RemoveModelDataSource(WorkingCopyDataSourceName(number));
                m_nWorkingCopyLock = fd;
                m_strWorkingCopyPath = path;
                ModelDataSourceName = WorkingCopyDataSourceName(number);
                DeleteStaleCopies(folder, number);
                return;
            }
            UnlockWorkingCopy(fd, path, FALSE);
        }
    }

    // Without the temporary folder: "~~Marlo Model<k>.mdb" in the program folder; a file left
    // from an earlier day that no instance holds is deleted.
    struct tm today = AfxLocalTime(AfxGetCurrentTime());
    for (int k = 0;; ++k) {
        ModelDataSourceName = CString(kModelDataSourceBase) + WorkingCopyNumberText(k);
        CString path = m_strProgramFolder + "~~" + ModelDataSourceName + ".mdb";
        if (k > 100) {
            CString text;
            AfxFormatString1(text, IDS_MANY_REMAINED_FILES, m_strProgramFolder);
            AfxMessageBox(text, MB_OK);
        }
        if (AfxFileExists(path)) {
            time_t written = 0;
            time_t accessed = 0;
            if (AfxGetFileTimes(path, &written, &accessed) && AfxLocalTime(accessed).tm_mday != today.tm_mday)
                DeleteStaleCopy(path, ModelDataSourceName);
            if (AfxFileExists(path))
                continue;
        }
        int fd = LockWorkingCopy(path);
        if (fd < 0)
            continue;
        if (!CreateExclusively(path)) {
            UnlockWorkingCopy(fd, path, TRUE);
            if (k > 1000) {
                // Neither folder can take a working copy: the open reports it.
                m_strWorkingCopyPath.Empty();
                return;
            }
            continue;
        }
        RemoveModelDataSource(ModelDataSourceName);
        m_nWorkingCopyLock = fd;
        m_strWorkingCopyPath = path;
        return;
    }
}

void COrvoApp::RegisterModelDsn()
{
    CreateWorkingCopy();
    ModelConnectString = "ODBC;DSN=" + ModelDataSourceName;
    const CString key = CString(kWorkingCopyDataSourcesKey) + ModelDataSourceName;
    const CString engines = key + "\\Engines";
    const CString jet = engines + "\\Jet";
    SetRegString(HKEY_CURRENT_USER, key, "", "");
    SetRegString(HKEY_CURRENT_USER, key, "DefaultDir", m_strProgramFolder);
    SetRegString(HKEY_CURRENT_USER, key, "Description", m_strProgramTitle);
    SetRegString(HKEY_CURRENT_USER, key, "Driver",
                 GetRegString(HKEY_LOCAL_MACHINE, "SOFTWARE\\ODBC\\ODBCINST.INI\\Microsoft Access Driver (*.mdb)",
                              "Driver"));
    SetRegDWord(HKEY_CURRENT_USER, key, "DriverID", 25);
    SetRegString(HKEY_CURRENT_USER, key, "FIL", "MS Access;");
    SetRegDWord(HKEY_CURRENT_USER, key, "Safe Transactions", 0);
    SetRegString(HKEY_CURRENT_USER, key, "UID", "admin");
    SetRegString(HKEY_CURRENT_USER, engines, "", "");
    SetRegString(HKEY_CURRENT_USER, jet, "", "");
    SetRegString(HKEY_CURRENT_USER, jet, "ImplicitCommitSync", "Yes");
    SetRegDWord(HKEY_CURRENT_USER, jet, "MaxBufferSize", 512);
    SetRegDWord(HKEY_CURRENT_USER, jet, "Page Timeout", 5);
    SetRegDWord(HKEY_CURRENT_USER, jet, "Threads", 3);
    SetRegString(HKEY_CURRENT_USER, jet, "UserCommitSync", "Yes");
    SetRegString(HKEY_CURRENT_USER, kDataSourceList, ModelDataSourceName, "Microsoft Access Driver (*.mdb)");
    SetRegString(HKEY_CURRENT_USER, key, "DBQ", m_strWorkingCopyPath);
    if (m_pMainFrame) {
        // The frame carries the default menu from its loading.
        m_pMainFrame->ShowWindow(SW_SHOWMAXIMIZED);
        m_pMainFrame->UpdateWindow();
    }
}

LONG COrvoApp::CheckAccessDriver()
{
    HKEY hKey = nullptr;
    LONG result = RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\ODBC\\ODBCINST.INI\\Microsoft Access Driver (*.mdb)", 0,
                               KEY_ALL_ACCESS, &hKey);
    if (result != ERROR_SUCCESS)
        return result;
    RegCloseKey(hKey);
    SetRegString(HKEY_CURRENT_USER, "Software\\ODBC\\ODBC.INI\\ODBC Data Sources", "Zorwell",
                 "Microsoft Access Driver (*.mdb)");
    result = RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\ODBC\\ODBC.INI\\ODBC Data Sources", 0, KEY_ALL_ACCESS, &hKey);
    if (result == ERROR_SUCCESS)
        RegCloseKey(hKey);
    return result;
}
