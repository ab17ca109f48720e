// The project file commands: New, Open, Save, Save As and Close Project, the replace question
// and the rotating backup copies beside the model file. The program works on the working copy;
// these commands copy model files over it and back.

#include "common/OrvoApp.h"

#include "app/MainFrame.h"
#include "app/ModelLock.h"
#include "common/RegistryValues.h"
#include "app/WorkingCopy.h"
#include "common/FileCopier.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelIndexes.h"
#include "common/UserReport.h"
#include "common/ResourceStrings.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"
#include "platform/db/DBException.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/BitmapResource.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace {

const char kProjectFilesDataSourcesKey[] = "SOFTWARE\\ODBC\\odbc.ini\\";

// The position of the last "\" or "/" of a path; -1 without either.
int LastSeparator(const CString& path)
{
    int back = path.ReverseFind('\\');
    int slash = path.ReverseFind('/');
    return back > slash ? back : slash;
}

// Points the data source at the working copy again (DBQ).
void WriteWorkingCopyDbq()
{
    SetRegString(HKEY_CURRENT_USER, CString(kProjectFilesDataSourcesKey) + ModelDataSourceName, "DBQ",
                 theApp.m_strWorkingCopyPath);
    // A run killed from here on leaves work that the next start keeps beside this model.
    NoteWorkingCopyModel(theApp.m_strWorkingCopyPath, theApp.m_strModelPath);
}

// How a journal beside a model file comes into the open: not at all, as the model's recorded pair,
// or at the user's word.
enum class ModelJournal { None, Recorded, UsersWord };

// What File > Open Project does with a journal beside the chosen model file (see
// CommitDatabaseCopy for why a journal is never taken on trust). One the program recorded as the
// model's comes along into the working copy, as does one the user says is the model's; any other
// the user may set aside, renamed, and the model opens as it is. FALSE when the user would rather
// not open the model. The model file is only read.
BOOL DecideModelJournal(const CString& modelPath, ModelJournal& journal)
{
    journal = ModelJournal::None;
    unsigned char header[100];
    // A scrambled model cannot be the journal's database, and a file that is no journal changes
    // nothing: neither comes along.
    if (!HasRollbackJournal(modelPath) || !ReadDatabaseHeader(modelPath, header))
        return TRUE;
    if (IsRecordedDatabaseJournal(modelPath)) {
        journal = ModelJournal::Recorded;
        return TRUE;
    }
    const UINT nNative = NativeLanguageMode == 1 ? 10000 : 0;
    const CString aside = SetAsideJournalName(modelPath);
    CString question;
    AfxFormatString2(question, IDS_FOREIGN_JOURNAL + nNative, NormalizePath(modelPath), NormalizePath(aside));
    switch (TellUser(question, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        journal = ModelJournal::UsersWord;
        return TRUE;
    case IDNO:
        if (!SetDatabaseJournalAside(modelPath, aside)) {
            const CString reason = SystemReason(errno);
            CString text;
            AfxFormatString2(text, IDS_JOURNAL_NOT_SET_ASIDE + nNative, NormalizePath(modelPath + "-journal"), reason);
            TellUser(text, MB_OK);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

// Copies a model file into the working copy. Nothing of an earlier database may stay beside the
// working copy: a journal there would be rolled into the fresh copy on its first read. The
// model's journal comes along when bWithJournal says so (DecideModelJournal) and is rolled back
// at once; problem then says why the copy could not be made whole. A copy that fails leaves in
// failure the file and the system's reason. The model file and its journal are only read.
BOOL CopyIntoWorkingCopy(const CString& modelPath, BOOL bWithJournal, CString& problem, CString& failure)
{
    problem.Empty();
    failure.Empty();
    const CString& copy = theApp.m_strWorkingCopyPath;
    RemoveDatabaseCompanions(copy);
    // A copy that fails names the file and the system's reason: the model that cannot be read,
    // else the working copy that cannot be written.
    auto failed = [&](const CString& source) {
        const int error = errno;
        FILE* readable = AfxFopen(source, "rb");
        if (readable)
            std::fclose(readable);
        failure = readable ? FileNotWrittenText(copy, error) : FileNotReadText(source, errno);
        return FALSE;
    };
    if (!CopyFromModelFile(modelPath, copy))
        return failed(modelPath);
    if (!bWithJournal)
        return TRUE;
    if (!AfxCopyFile(modelPath + "-journal", copy + "-journal", FALSE))
        return failed(modelPath + "-journal");
    SettleDatabaseFile(copy, problem);
    return TRUE;
}

// Whether the working copy is a whole database that can be read: its header reads, and the file
// holds every page the header counts.
bool WorkingCopySettled(const CString& copy)
{
    unsigned char header[100];
    if (!ReadDatabaseHeader(copy, header))
        return false;
    unsigned long pageSize = (unsigned long)header[16] << 8 | header[17];
    if (pageSize == 1)
        pageSize = 65536;
    const unsigned long pages = (unsigned long)header[28] << 24 | (unsigned long)header[29] << 16 |
                                (unsigned long)header[30] << 8 | header[31];
    std::error_code error;
    const auto size = std::filesystem::file_size(NormalizePath(copy).GetString(), error);
    return !error && (pages == 0 || size >= (std::uintmax_t)pageSize * pages);
}

// Whether two files hold the same bytes; FALSE when either cannot be read.
bool SameFileBytes(const CString& first, const CString& second)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(NormalizePath(first).GetString(), error);
    if (error || size != std::filesystem::file_size(NormalizePath(second).GetString(), error) || error)
        return false;
    FILE* a = AfxFopen(first, "rb");
    FILE* b = a ? AfxFopen(second, "rb") : nullptr;
    bool same = a && b;
    char bufferA[65536], bufferB[65536];
    while (same) {
        const size_t readA = std::fread(bufferA, 1, sizeof bufferA, a);
        const size_t readB = std::fread(bufferB, 1, sizeof bufferB, b);
        same = readA == readB && std::memcmp(bufferA, bufferB, readA) == 0;
        if (readA < sizeof bufferA)
            break;
    }
    if (a)
        std::fclose(a);
    if (b)
        std::fclose(b);
    return same;
}

// Shows the copy-back failure and writes it to the error log, in one box with what failed (each
// file that could not be written and the system's reason), where that is known.
void ReportMirrorError(const CString& failures = CString())
{
    CString text;
    text.LoadString(IDS_MIRROR_COPY_ERROR);
    ReportAndLog(failures.IsEmpty() ? text : text + "\n\n" + failures);
}

// Adds a failure's report to the others of one command.
void AddFailure(CString& failures, const CString& failure)
{
    if (!failure.IsEmpty())
        failures += (failures.IsEmpty() ? "" : "\n") + failure;
}

// The lock this program holds on the model it has open (see CModelLock).
CModelLock& HeldModelLock()
{
    static CModelLock lock;
    return lock;
}

// Takes the lock of a model file for this program; FALSE, after a box naming the model and the
// program that has it open, when another program holds it, or the file that stands at the lock
// file's name when only that keeps the model.
BOOL LockModelOrTell(CModelLock& lock, const CString& modelPath)
{
    CString holder, blocking;
    if (lock.Take(modelPath, holder, &blocking))
        return TRUE;
    // A holder whose line cannot be read (a line a full disk left unwritten, the model held under
    // another name or where no lock file can be used) is another program.
    CString text;
    if (!blocking.IsEmpty())
        AfxFormatString2(text, InterfaceLanguageId(IDS_LOCK_FILE_IN_THE_WAY), NormalizePath(modelPath),
                         NormalizePath(blocking));
    else if (holder.IsEmpty())
        AfxFormatString1(text, InterfaceLanguageId(IDS_MODEL_IN_USE_UNNAMED), NormalizePath(modelPath));
    else
        AfxFormatString2(text, InterfaceLanguageId(IDS_MODEL_IN_USE), NormalizePath(modelPath), holder);
    TellUser(text, MB_OK);
    return FALSE;
}

// A model file is a regular file: a pipe would hang the copy into the working copy, and a device
// (a link to /dev/zero) would fill the temporary folder without end. FALSE, after a box naming
// it, for anything else that exists at the path; a path with nothing there is left to the copy.
BOOL IsRegularFileOrTell(const CString& path)
{
    struct stat st;
    if (::stat(NormalizePath(path), &st) != 0 || S_ISREG(st.st_mode))
        return TRUE;
    CString text;
    AfxFormatString1(text, InterfaceLanguageId(IDS_NOT_A_REGULAR_FILE), NormalizePath(path));
    TellUser(text, MB_OK);
    return FALSE;
}

// The regular files of a folder whose names are wanted, newest first.
std::vector<std::filesystem::path> NewestFirst(const std::filesystem::path& folder,
                                               const std::function<bool(const std::string&)>& wanted)
{
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (wanted(entry.path().filename().string()) && entry.is_regular_file(error))
            found.emplace_back(entry.last_write_time(error), entry.path());
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::filesystem::path> paths;
    for (const auto& f : found)
        paths.push_back(f.second);
    return paths;
}

// The backups of a model, newest first. RotateBackup writes slot 2 while slot 1 stands and slot
// 1 (dropping 2) when both do, so where both slots of a rotation stand slot 2 is the newer: the
// slots are taken in that order, whatever their times say (a clock set back, a copy that kept an
// older time). Only between the rotations (the saves' and the auto-saves') do the times decide.
std::vector<std::filesystem::path> BackupsNewestFirst(const std::filesystem::path& folder, const std::string& name)
{
    std::vector<std::vector<std::filesystem::path>> rotations;
    std::error_code error;
    for (const std::string& base : {name + "_KeepLast", "~" + name + "_AutoSave"}) {
        std::vector<std::filesystem::path> slots;
        for (const char* slot : {"2", "1"})
            if (std::filesystem::is_regular_file(folder / (base + slot), error))
                slots.push_back(folder / (base + slot));
        rotations.push_back(slots);
    }
    // A merge takes the head of either rotation, never reordering one.
    std::vector<std::filesystem::path> paths;
    std::merge(rotations[0].begin(), rotations[0].end(), rotations[1].begin(), rotations[1].end(),
               std::back_inserter(paths), [&](const std::filesystem::path& a, const std::filesystem::path& b) {
                   return std::filesystem::last_write_time(a, error) > std::filesystem::last_write_time(b, error);
               });
    return paths;
}

// Whether a backup copy of a model is whole: a scratch copy of it beside the working copy opens,
// and the database's own check finds nothing wrong. The backup itself is only read. A backup this
// user may not read, or a scratch copy that cannot be made (a full temporary folder), tells
// nothing of the backup: unchecked then says why, and the answer is false.
bool IsWholeModelCopy(const CString& backup, CString& unchecked)
{
    unchecked.Empty();
    if (theApp.m_strWorkingCopyPath.IsEmpty())
        return false;
    const CString scratch = theApp.m_strWorkingCopyPath + ".check";
    RemoveDatabaseCompanions(scratch);
    CString problem;
    bool whole = false;
    if (!CopyFromModelFile(backup, scratch)) {
        const int error = errno;
        FILE* readable = AfxFopen(backup, "rb");
        if (readable)
            std::fclose(readable);
        unchecked = readable ? FileNotWrittenText(scratch, error) : FileNotReadText(backup, errno);
    } else {
        whole = SettleDatabaseFile(scratch, problem);
    }
    AfxDeleteFile(scratch);
    RemoveDatabaseCompanions(scratch);
    return whole;
}

} // namespace

CString COrvoApp::RecoveryAdvice(const CString& modelPath)
{
    if (modelPath.IsEmpty())
        return CString();
    const std::filesystem::path model(NormalizePath(modelPath).Str());
    const std::filesystem::path folder = model.parent_path().empty() ? "." : model.parent_path();
    const std::string name = model.filename().string();
    CString advice;
    // What a save killed before its rename, or a No to the question about the model's journal,
    // set aside: the model may be whole only with it.
    const std::string aside = name + "-journal (set aside ";
    const auto journals = NewestFirst(folder, [&](const std::string& file) { return file.rfind(aside, 0) == 0; });
    if (!journals.empty()) {
        CString text;
        AfxFormatString2(text, InterfaceLanguageId(IDS_SET_ASIDE_JOURNAL_NOTE), CString(journals.front().string().c_str()),
                         CString(name.c_str()) + "-journal");
        advice += "\n\n" + text;
    }
    // The backups the open and the saves write; the newest that is whole.
    const auto backups = BackupsNewestFirst(folder, name);
    CString whole, unchecked, why;
    for (const auto& backup : backups) {
        const CString path(backup.string().c_str());
        CString reason;
        if (IsWholeModelCopy(path, reason)) {
            whole = path;
            break;
        }
        if (!reason.IsEmpty()) {
            unchecked += "\n'" + path + "'";
            if (why.Find(reason) < 0)
                why += (why.IsEmpty() ? "" : "\n") + reason;
        }
    }
    CString text;
    if (!whole.IsEmpty())
        AfxFormatString1(text, InterfaceLanguageId(IDS_NEWEST_WHOLE_BACKUP), whole);
    else if (!unchecked.IsEmpty())
        AfxFormatString2(text, InterfaceLanguageId(IDS_BACKUPS_NOT_CHECKED), unchecked, why);
    else
        text.LoadString(InterfaceLanguageId(IDS_NO_WHOLE_BACKUP));
    return advice + "\n\n" + text;
}

namespace {

CMainFrame* MainFrame()
{
    // The frame is gone once it is no longer the main window (its pointer may then dangle).
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd && pMainWnd == theApp.m_pMainFrame ? theApp.m_pMainFrame : nullptr;
}

void CommitActiveView()
{
    if (CMainFrame* pFrame = MainFrame())
        pFrame->CommitActiveView();
}

// FALSE when a window kept itself open (a form's unsaved work, its question cancelled): then
// the model must stay open under it.
BOOL CloseAllChildren()
{
    CMainFrame* pFrame = MainFrame();
    return !pFrame || pFrame->CloseAllChildren();
}

// The start picture over the main window's client area, scaled to fill it whole: shown while the
// chosen model is read (the repaint after the model's preparation takes it away) and after Close
// Project, when no window of a model is left on it.
void DrawStartPicture()
{
    CMainFrame* pFrame = MainFrame();
    CBitmap picture;
    BITMAP size = {};
    if (!pFrame || !picture.LoadBitmap(IDB_OPEN_PICTURE) || !picture.GetBitmap(&size))
        return;
    // The client area of an MDI frame is its MDI client window.
    CWnd* pClient = pFrame->m_hWndMDIClient ? CWnd::FromHandle(pFrame->m_hWndMDIClient) : pFrame;
    CRect area;
    pClient->GetClientRect(&area);
    CClientDC dc(pClient);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* pOld = memory.SelectObject(&picture);
    dc.StretchBlt(0, 0, area.Width(), area.Height(), &memory, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    memory.SelectObject(pOld);
}

// Opens the model database on the working copy and makes sure it holds a model: FALSE (the
// connection closed again) when it cannot be opened or is no model.
BOOL OpenModelDatabase()
{
    try {
        theModelDatabase.OpenIfClosed();
        if (!COrvoApp::IsModelOpen())
            return FALSE;
        theModelDatabase.m_pDatabase->ExecuteSQL("SELECT 1 FROM PROJECT_INFO WHERE 0 = 1");
        AddModelIndexes(theModelDatabase.m_pDatabase);
        return TRUE;
    } catch (CDBException* e) {
        e->Delete();
    }
    if (COrvoApp::IsModelOpen())
        theModelDatabase.m_pDatabase->Close();
    return FALSE;
}

// The folder the Open dialog starts in: the folder of the model worked on last in this run, else
// of the latest entry of the recent-file list, so that a person finds the models the program made
// (a start with a project name, Save As) beside each other; without either, the program's example
// folder, or its model folder, made when missing.
CString OpenDialogFolder()
{
    CString last = theApp.m_strModelPath;
    if (last.IsEmpty() && theApp.m_recentFiles.GetSize() > 0)
        last = theApp.m_recentFiles[0];
    int sep = LastSeparator(last);
    if (sep > 0 && AfxIsDirectory(last.Left(sep)))
        return NormalizePath(last.Left(sep));
    CString folder = ProgramDirectory + "\\Example Package";
    if (!AfxIsDirectory(folder)) {
        folder = ProgramDirectory + "\\模型包";
        if (!AfxIsDirectory(folder))
            AfxCreateDirectory(folder);
    }
    return folder;
}

// The file-dialog part of Open: the chosen path after its checks, or empty when the user
// cancelled or the choice was refused (bCancelled tells which).
CString ChooseModelFile(BOOL& bCancelled)
{
    bCancelled = FALSE;
    CString folder = OpenDialogFolder();
    // The caption and the file types speak the language of the menus; the types list the
    // extensions of the model files the program writes itself (".qel" first: a start with a
    // project name and Save As write it) as the one pattern they stand for.
    const bool bNative = NativeLanguageMode == 1;
    CString title;
    title.LoadString(bNative ? IDS_OPEN_PROJECT_TITLE + 10000 : IDS_OPEN_PROJECT_TITLE);
    CFileDialog dlg(TRUE, "qel", "", OFN_HIDEREADONLY,
                    bNative ? "软件进程模型 (*.qel;*.model;*.mdb)|*.qel;*.model;*.mdb|所有文件 (*.*)|*.*||"
                            : "Software Process Model (*.qel;*.model;*.mdb)|*.qel;*.model;*.mdb|All Files (*.*)|*.*||");
    dlg.m_ofn.lpstrInitialDir = folder;
    dlg.m_ofn.lpstrTitle = title;
    if (dlg.DoModal() != IDOK) {
        bCancelled = TRUE;
        return CString();
    }
    CString path = dlg.GetPathName();
    int sep = path.ReverseFind('/');
    if (sep < 0)
        sep = path.ReverseFind('\\');
    CString dir = sep >= 0 ? path.Left(sep) : CString();
    if (sep >= 0 && !AfxIsDirectory(dir)) {
        AfxMessageBox("The directory: " + dir + " name cannot be recognized!\n", MB_OK);
        return CString();
    }
    if (!AfxFileExists(path)) {
        AfxMessageBox("The file: " + path + " name cannot be recognized!\n", MB_OK);
        return CString();
    }
    if (!IsRegularFileOrTell(path))
        return CString();
    int dot = path.ReverseFind('.');
    if (dot < 0)
        return CString();
    CString extension = path.Mid(dot + 1);
    extension.MakeLower();
    // ".qel" is the extension that a start with a project name and Save As give model files.
    if (extension != "mdb" && extension != "model" && extension != "qel") {
        AfxMessageBox(CString("The file Your selected is not a designing model 'XXX.mdb' nor 'XXX.model!\n") +
                          "You need select a model again.",
                      MB_OK);
        return CString();
    }
    DrawStartPicture();
    return path;
}

} // namespace

BOOL COrvoApp::IsModelOpen()
{
    return theModelDatabase.m_pDatabase && theModelDatabase.m_pDatabase->IsOpen();
}

void COrvoApp::SetModelPath(const CString& path)
{
    m_strModelPath = path;
    int sep = LastSeparator(path);
    m_strProjectFolder = sep >= 0 ? path.Left(sep) : CString();
    m_strModelFileName = path.Mid(sep + 1);
    int dot = m_strModelFileName.Find('.');
    m_strModelBaseName = dot >= 0 ? m_strModelFileName.Left(dot) : m_strModelFileName;
}

BOOL COrvoApp::RotateBackup(const CString& base, CString* pFailure)
{
    auto slot = [&](int n) {
        CString text;
        text.Format("%s%d", (LPCTSTR)base, n);
        return text;
    };
    // A slot that already holds the model file as it is keeps its place: opening the same model
    // twice with no save between (closed without its work and opened again) must not push the
    // backup of the state before the last save out of the two slots.
    for (int i = 1; i <= 2; ++i)
        if (SameFileBytes(m_strModelPath, slot(i)))
            return TRUE;
    int n = 1;
    while (n <= 2 && AfxFileExists(slot(n)))
        ++n;
    // The new backup is written first (over slot 1 when both are taken, which keeps the old one
    // until the new one stands); the slot that goes is deleted only then, so a copy that fails
    // leaves every backup there was.
    std::vector<int> dropped;
    if (n == 1) {
        dropped = {2};
    } else if (n == 2) {
        dropped = {3};
    } else {
        dropped = {2};
        n = 1;
    }
    CFileCopier copier;
    copier.m_bReportFailure = pFailure == nullptr;
    // Another user who may write the model rotates its backups too, whatever this user's umask.
    copier.m_bSourcePermissions = TRUE;
    if (!copier.Copy(m_strModelPath, slot(n))) {
        if (pFailure)
            *pFailure = copier.m_strFailure;
        return FALSE;
    }
    for (int old : dropped)
        AfxDeleteFile(slot(old));
    return TRUE;
}

void COrvoApp::CloseMainWindow()
{
    if (CMainFrame* pFrame = MainFrame())
        pFrame->SendMessage(WM_CLOSE);
}

BOOL COrvoApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (IsModelOpen()) {
        int answer = AfxMessageBox(InterfaceLanguageId(IDS_SAVE_AND_DELETE_OLD), MB_YESNOCANCEL);
        if (answer == IDCANCEL)
            return FALSE;
        m_bSaveModel = answer == IDYES ? 1 : 0;
    }
    CString given = lpszFileName ? lpszFileName : "";
    for (BOOL bFirst = TRUE;; bFirst = FALSE) {
        CString path;
        if (bFirst && !given.IsEmpty()) {
            path = given;
        } else {
            BOOL bCancelled = FALSE;
            path = ChooseModelFile(bCancelled);
            if (bCancelled)
                return FALSE;
        }
        if (path.IsEmpty() || !IsRegularFileOrTell(path))
            continue;
        // A model is open in one program at a time: another program's lock refuses it before
        // anything is asked or closed here. The lock of the model open here is its own, and is
        // taken again once that model is closed.
        CModelLock lock;
        BOOL bOpenHere = HeldModelLock().IsFor(path);
        // A lock held here on a model that is not open (New Project's, taken before it wrote the
        // file) is this open's own.
        if (bOpenHere && !IsModelOpen()) {
            lock = std::move(HeldModelLock());
            bOpenHere = FALSE;
        }
        if (!bOpenHere && !lock.IsFor(path) && !LockModelOrTell(lock, path))
            continue;
        // Asked before anything closes: Cancel leaves the model that is open as it was.
        ModelJournal journal = ModelJournal::None;
        if (!DecideModelJournal(path, journal))
            continue;

        if (!CloseAllChildren())
            return FALSE;
        // A model whose work could not be written back stays as it is: the working copy is not
        // overwritten.
        if (!CloseModel())
            return FALSE;
        if (bOpenHere && !LockModelOrTell(lock, path))
            continue;
        CWaitCursor wait;
        SetModelPath(path);
        // What a save killed before its rename left beside the model goes now.
        CReplacementFile::RemoveStaleTemporaries(m_strModelPath);
        CString problem, copyFailure;
        BOOL bCopied = !m_strWorkingCopyPath.IsEmpty() &&
                       CopyIntoWorkingCopy(m_strModelPath, journal != ModelJournal::None, problem, copyFailure);
        // A journal the user took for the model's and that rolled back whole is recorded as its
        // pair, so that the backup keeps the two together and the next open asks no more.
        if (bCopied && problem.IsEmpty() && journal == ModelJournal::UsersWord)
            RecordDatabaseJournal(m_strModelPath);
        // The wait lets the copy settle: it ends as soon as the working copy is a whole database
        // that can be read, and never lasts beyond 10 s; the windows stay painted meanwhile.
        DWORD copied = GetTickCount();
        do
            AfxWaitPainted(100);
        while (bCopied && !WorkingCopySettled(m_strWorkingCopyPath) && GetTickCount() - copied < 10000);
        if (m_strWorkingCopyPath.IsEmpty() || !bCopied) {
            CString text;
            text.LoadString(IDS_TEMP_FILE_ERROR);
            TellUser(copyFailure.IsEmpty() ? text : text + "\n\n" + copyFailure, MB_OK);
            continue;
        }
        if (!problem.IsEmpty()) {
            CString text;
            AfxFormatString2(text, InterfaceLanguageId(IDS_MODEL_NOT_WHOLE), m_strModelPath, problem);
            WriteLog(text);
            TellUser(text + RecoveryAdvice(m_strModelPath), MB_OK);
            continue;
        }
        WriteWorkingCopyDbq();
        if (!OpenModelDatabase()) {
            CString text;
            text.LoadString(IDS_MODEL_OPEN_ERROR);
            TellUser(text + RecoveryAdvice(m_strModelPath), MB_OK);
            LogStringResource(IDS_MODEL_OPEN_ERROR);
            continue;
        }
        if (!theModelDatabase.m_projectInfo.Load()) {
            // The file is no model of ours: it is closed as the other refusals close it, so that
            // nothing (Save above all) works on it as the model.
            theModelDatabase.Close();
            AfxMessageBox("Error! One database table 'Project_Info' could not be opened. Please close the current "
                          "designing process!.",
                          MB_OK);
            return FALSE;
        }
        if (CMainFrame* pFrame = MainFrame())
            pFrame->m_strTitle = "Tavi Language";
        if (!PrepareOpenedModel()) {
            // The preparation said why (1643, and the log): a model whose tables cannot be read is
            // closed again, nothing of it stays, and the file dialog comes again.
            theModelDatabase.Close();
            FreeDirectoryDiagrams();
            continue;
        }
        // Only a model that opened whole is backed up: a copy of a damaged file must never push a
        // whole backup out of its slot.
        RotateBackup(m_strModelPath + "_KeepLast");
        HeldModelLock() = std::move(lock);
        if (CMainFrame* pFrame = MainFrame())
            pFrame->SetWindowText(m_strProgramTitle + " (" + m_strModelPath + ")");
        wait.Restore();
        m_strMemberName.Empty();
        m_bNoOrderDesigning = theModelDatabase.m_projectInfo.m_bTopDownDesign ? 0 : 1;
        CopyUserFunctionsToModel();
        Beep(1000, 1000);
        if (!RunCoverPageLoop())
            return FALSE;
        LoadSystemDefinedNames();
        return TRUE;
    }
}

void COrvoApp::OnOpenProject()
{
    // An Open that ends without a model leaves the program where the person was: a model that was
    // open stays open, an empty main window stays. Only the start's own Open ends the program
    // when it leaves no model (InitInstance).
    OpenDocumentFile(nullptr);
}

void COrvoApp::OnUpdateOpenProject(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsModelOpen());
}

void COrvoApp::OnUpdateNewProject(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void COrvoApp::OnNewProject()
{
    if (ConfirmSaveModel() == IDCANCEL)
        return;
    CString title;
    title.LoadString(IDS_NEW_PROJECT_TITLE);
    CFileDialog dlg(TRUE, "MODEL", "", OFN_HIDEREADONLY,
                    "Software Process Model (*.mdb)|*.mdb;*.mdb;*.mdb_save|All Files (*.*)|*.*||");
    dlg.m_ofn.lpstrTitle = title;
    if (dlg.DoModal() != IDOK)
        return;
    if (!CloseAllChildren())
        return;
    if (!AfxFileExists(m_strEmptyModelPath)) {
        AfxMessageBox(IDS_EMPTY_MODEL_MISSING, MB_OK);
        return;
    }
    {
        CWaitCursor wait;
        CString path = dlg.GetPathName();
        // The empty model is written only into a file no other program has open.
        CModelLock lock;
        if (!HeldModelLock().IsFor(path) && !LockModelOrTell(lock, path))
            return;
        if (!CopyToModelFile(m_strEmptyModelPath, path)) {
            ReportMirrorError(FileNotWrittenText(path, errno));
            return;
        }
        if (!HeldModelLock().IsFor(path))
            HeldModelLock() = std::move(lock);
        HeldModelLock().Renew(path);
        SetModelPath(path);
        if (!OpenDocumentFile(m_strModelPath))
            return;
    }
    CTime now = CTime::GetCurrentTime();
    theModelDatabase.m_projectInfo.m_timeCreated = now;
    theModelDatabase.m_projectInfo.m_timeLastModified = now;
    ShowProjectInformation();
}

void COrvoApp::OnSaveProject()
{
    theModelService.DeleteZeroSizeFormItems();
    m_bSaveModel = 1;
    CWaitCursor wait;
    CommitActiveView();
    SaveDirectoryDiagrams();
    theModelDatabase.Close();
    if (!m_strWorkingCopyPath.IsEmpty()) {
        CString base;
        UINT nStatus = IDS_PROCESS_SAVED;
        if (m_bAutoSaveRequest) {
            m_bAutoSaveRequest = 0;
            base = m_strProjectFolder + "\\~" + m_strModelFileName + "_AutoSave";
            nStatus = IDS_PROCESS_BACKED_UP;
        } else {
            base = m_strModelPath + "_KeepLast";
        }
        // A save that changes nothing keeps the backups as they are. What fails is told once,
        // with each file and the system's reason: in a read-only folder the backup and the model
        // fail alike.
        CString failures, failure;
        // A model file renamed or deleted under the program has nothing to back up: the save
        // writes a new file at its name and says so, in place of a backup that could not be read.
        struct stat model;
        const bool bModelGone = ::stat(NormalizePath(m_strModelPath), &model) != 0 && errno == ENOENT;
        if (!bModelGone && !SameFileBytes(m_strWorkingCopyPath, m_strModelPath) && !RotateBackup(base, &failure))
            AddFailure(failures, failure);
        CFileCopier copier;
        copier.m_bReportFailure = FALSE;
        if (copier.Copy(m_strWorkingCopyPath, m_strModelPath)) {
            HeldModelLock().Renew(m_strModelPath);
            if (CMainFrame* pFrame = MainFrame())
                pFrame->SetStatusText(nStatus);
            if (bModelGone) {
                CString text;
                AfxFormatString1(text, InterfaceLanguageId(IDS_MODEL_SAVED_ANEW), NormalizePath(m_strModelPath));
                TellUser(text, MB_OK);
            }
        } else {
            AddFailure(failures, copier.m_strFailure);
        }
        if (!failures.IsEmpty())
            ReportMirrorError(failures);
    }
    WriteWorkingCopyDbq();
    theModelDatabase.ReopenOrReport(IDS_SAVE_INTERNAL_ERROR);
}

void COrvoApp::OnUpdateSaveProject(CCmdUI* pCmdUI)
{
    SaveReminderPending = 0;
    pCmdUI->Enable(IsModelOpen());
}

void COrvoApp::OnSaveProjectAs()
{
    m_bSaveModel = 1;
    CString title;
    title.LoadString(IDS_SAVE_AS_TITLE);
    CFileDialog dlg(FALSE, "QEL", "", OFN_OVERWRITEPROMPT,
                    "Software Process Model (*.mdb)|*.mdb;*.mdb;*.mdb_save|All Files (*.*)|*.*||");
    dlg.m_ofn.lpstrInitialDir = m_strProjectFolder;
    dlg.m_ofn.lpstrTitle = title;
    if (dlg.DoModal() != IDOK)
        return;
    CString path = dlg.GetPathName();
    CString oldPath = m_strModelPath;
    // The new file becomes this program's model: another program that has it open keeps it.
    CModelLock lock;
    const BOOL bHeldHere = HeldModelLock().IsFor(path);
    if (!bHeldHere && !LockModelOrTell(lock, path))
        return;
    BOOL bCopied = FALSE;
    {
        CWaitCursor wait;
        CommitActiveView();
        SaveDirectoryDiagrams();
        theModelDatabase.Close();
        CFileCopier copier;
        copier.m_bReportFailure = FALSE;
        bCopied = copier.Copy(m_strWorkingCopyPath, path);
        if (bCopied) {
            if (!bHeldHere) {
                HeldModelLock() = std::move(lock);
            } else if (!HeldModelLock().IsFor(path)) {
                // A second name (a hard link) of the open model is a file of its own now: the
                // lock follows the name the model goes on under.
                CString holder;
                HeldModelLock().Take(path, holder);
            }
            HeldModelLock().Renew(path);
            // The file name, base name and caption follow the new path as well.
            SetModelPath(path);
            if (CMainFrame* pFrame = MainFrame())
                pFrame->SetWindowText(m_strProgramTitle + " (" + m_strModelPath + ")");
            if (path.Find("_QEL") < 0)
                AddToRecentFileList(path);
        } else {
            ReportMirrorError(copier.m_strFailure);
        }
        theModelDatabase.ReopenOrReport(IDS_SAVE_AS_INTERNAL_ERROR);
    }
    if (bCopied && path != oldPath) {
        CString name = path.Mid(LastSeparator(path) + 1);
        AfxMessageBox("我们已经把工程项目设计的结果保存到一个新的工程项目: '" + name + "'里。" +
                          "记住! 现在我们在这个新的工程项目: '" + name + "' 里，继续我们的设计工作。",
                      MB_OK);
    }
}

void COrvoApp::OnCloseProject()
{
    int answer = AfxMessageBox(InterfaceLanguageId(IDS_SAVE_AND_DELETE_OLD), MB_YESNOCANCEL);
    if (answer == IDCANCEL)
        return;
    if (!CloseAllChildren())
        return;
    m_nModelVersion = 0;
    if (CMainFrame* pFrame = MainFrame())
        pFrame->SetWindowText(m_strProgramTitle);
    if (answer == IDNO) {
        theModelDatabase.Close();
        HeldModelLock().Release();
    } else {
        m_bSaveModel = 1;
        CloseModel();
    }
    DrawStartPicture();
}

BOOL COrvoApp::CloseModel()
{
    // A model closed is no longer this program's: another program may open it now.
    if (!IsModelOpen()) {
        HeldModelLock().Release();
        return TRUE;
    }
    if (!m_bSaveModel) {
        theModelDatabase.Close();
        ForgetWorkingCopyModel(m_strWorkingCopyPath);
        HeldModelLock().Release();
        return TRUE;
    }
    SaveDirectoryDiagrams();
    theModelDatabase.Close();
    if (m_strWorkingCopyPath.IsEmpty()) {
        HeldModelLock().Release();
        return TRUE;
    }
    CFileCopier copier;
    copier.m_bReportFailure = FALSE;
    if (copier.Copy(m_strWorkingCopyPath, m_strModelPath)) {
        ForgetWorkingCopyModel(m_strWorkingCopyPath);
        HeldModelLock().Release();
        return TRUE;
    }
    // The work stays in the working copy, and the model stays this program's until the end.
    ReportMirrorError(copier.m_strFailure);
    m_bKeepWorkingCopy = 1;
    return FALSE;
}

int COrvoApp::AskSaveModel()
{
    if (!IsModelOpen())
        return IDNO;
    CString text = CString("save the current new model，and close Marlo Language System. Are you sure? \n\n") +
                   "(1) click 'Yes' (Yes): \n" +
                   "the original design documents (model) will be replaced by the current new design documents "
                   "(model), then to close the Marlo Language System. \n\n" +
                   "(2) Click 'No' (No): \n" +
                   "to simply close the Marlo Language System, without saving the current new design documents "
                   "(model), the original design documents  (model) was not destroyed. \n\n" +
                   "(3) Click 'cancel' (Cancel): \n" + "to go back and continue your design process.";
    if (NativeLanguageMode)
        text = CString("保存当前的新模型, 并关闭 Marlo 语言系统. 你确定吗? \n\n") + "(1) 点击 '是': \n" +
               "原有的设计文档 (模型) 将被当前新的设计文档 (模型) 替换, 然后关闭 Marlo 语言系统. \n\n" +
               "(2) 点击 '否': \n" + "不保存当前新的设计文档 (模型), 直接关闭 Marlo 语言系统, 原有的设计文档 (模型) 不被破坏. \n\n" +
               "(3) 点击 '取消': \n" + "返回, 继续你的设计.";
    return AfxMessageBox(text, MB_YESNOCANCEL);
}

int COrvoApp::ConfirmSaveModel(int answer)
{
    if (!IsModelOpen())
        return IDNO;
    if (answer == 0)
        answer = AskSaveModel();
    if (answer == IDCANCEL)
        return IDCANCEL;
    CWaitCursor wait;
    CommitActiveView();
    SaveDirectoryDiagrams();
    theModelDatabase.Close();
    if (m_strWorkingCopyPath.IsEmpty())
        return answer;
    if (answer == IDYES) {
        if (!CopyToModelFile(m_strWorkingCopyPath, m_strModelPath)) {
            // Nothing closes: the work stays in the working copy, the model opens again.
            ReportMirrorError(FileNotWrittenText(m_strModelPath, errno));
            WriteWorkingCopyDbq();
            OpenModelDatabase();
            return IDCANCEL;
        }
        HeldModelLock().Renew(m_strModelPath);
    } else {
        // Only the file name's extension is replaced, never a point in a folder name.
        CString target = m_strModelPath;
        int dot = target.ReverseFind('.');
        if (dot > LastSeparator(target))
            target = target.Left(dot);
        target += ".mdb_NewSaved";
        if (!CopyToModelFile(m_strWorkingCopyPath, target)) {
            ReportMirrorError(FileNotWrittenText(target, errno));
            WriteWorkingCopyDbq();
            OpenModelDatabase();
            return IDCANCEL;
        }
        m_bSaveModel = 0;
    }
    return answer;
}
