#pragma once
// The children of the kill tests: this test program run again with a role in its environment,
// reporting its steps on a pipe, killed (SIGKILL) at a chosen moment; and the steps every child
// shares (its start after a killed run, its clean end).

#include "app/WorkingCopy.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageBox.h"
#include "common/TextConversions.h"
#include "testing/SystemModelRows.h"
#include "testing/SqliteQuery.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <random>
#include <sqlite3.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace killchild {

namespace fs = std::filesystem;

inline const int kReportDescriptor = 3;

inline void Report(const std::string& line)
{
    std::string text = line + "\n";
    (void)!::write(kReportDescriptor, text.data(), text.size());
}

// A child: this program running the role given, its report pipe on descriptor 3.
class Child
{
public:
    // extra: further "NAME=value" entries of the child's environment.
    // test: the disabled test the child runs (its gtest filter); by default the save children's.
    Child(const std::string& role, const std::string& folder, const std::string& model,
          const std::vector<std::string>& extra = {}, std::string test = "")
    {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0)
            return;
        m_report = pipe[0];
        std::vector<std::string> env;
        for (char** p = environ; *p; ++p) {
            std::string entry(*p);
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "TMP" && name != "TMPDIR" && name != "XDG_CONFIG_HOME" && name != "XDG_DATA_HOME" &&
                name != "ODBCINI" && name != "ASAN_OPTIONS")
                env.push_back(entry);
        }
        // Under the address sanitizer a child looks for leaks at its end, which cannot be done
        // while strace traces it: the leak check is this test's own, not its children's.
        const char* asan = std::getenv("ASAN_OPTIONS");
        env.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
        for (const char* sub : {"tmp", "config", "data"})
            fs::create_directories(folder + "/" + sub);
        env.push_back("TMP=" + folder + "/tmp");
        env.push_back("TMPDIR=" + folder + "/tmp");
        env.push_back("XDG_CONFIG_HOME=" + folder + "/config");
        env.push_back("XDG_DATA_HOME=" + folder + "/data");
        env.push_back("ODBCINI=" + folder + "/odbc.ini");
        env.push_back("ORVO_KILL_ROLE=" + role);
        env.push_back("ORVO_KILL_MODEL=" + model);
        env.insert(env.end(), extra.begin(), extra.end());
        std::vector<char*> envp;
        for (std::string& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = fs::read_symlink("/proc/self/exe").string();
        if (test.empty())
            test = role == "fields" ? "SaveKillFieldsChild.DISABLED_Run" : "SaveKillChild.DISABLED_Run";
        std::string filter = "--gtest_filter=" + test;
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {program.data(), filter.data(), disabled.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], kReportDescriptor);
        m_log = folder + "/" + role + ".log";
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
    }
    ~Child()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_report >= 0)
            ::close(m_report);
    }
    bool Started() const { return m_pid > 0; }
    // What the child's test printed.
    std::string Log() const { return ReadFileBytes(m_log.c_str()); }

    // The next line the child reports; empty when it ended or said nothing within the time.
    std::string NextLine(int timeoutMs = 60000)
    {
        for (;;) {
            size_t end = m_pending.find('\n');
            if (end != std::string::npos) {
                std::string line = m_pending.substr(0, end);
                m_pending.erase(0, end + 1);
                return line;
            }
            pollfd p = {m_report, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0)
                return std::string();
            char buffer[256];
            ssize_t n = ::read(m_report, buffer, sizeof buffer);
            if (n <= 0)
                return std::string();
            m_pending.append(buffer, (size_t)n);
        }
    }

    void Kill()
    {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    // Waits for the child's end: its exit code, or -1 when it did not exit by itself.
    int Wait()
    {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_report = -1;
    std::string m_pending;
    std::string m_log;
};

// The kept work of a killed run beside the model: "<model> (recovered <date time>)<ext>".
inline std::vector<std::string> KeptFiles(const std::string& folder)
{
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find("(recovered ") != std::string::npos && name.find("_KeepLast") == std::string::npos &&
            name.find("-journal") == std::string::npos)
            kept.push_back(entry.path().string());
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}


// names the calls ("rename,renameat,renameat2") and which of them is killed (the n-th of the
// call the program makes from now on). False when strace cannot be started or cannot trace here.
inline bool KillerAttached(const std::string& at)
{
    const size_t colon = at.rfind(':');
    const std::string calls = at.substr(0, colon);
    std::vector<std::string> args = {"strace", "-qq", "-o", "/dev/null", "-e", "trace=" + calls,
                                     "-e", "inject=" + calls + ":signal=KILL:when=" + at.substr(colon + 1),
                                     "-p", std::to_string(::getpid())};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The report pipe stays this program's: the parent reads its end as this program's end.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, kReportDescriptor);
    pid_t tracer = -1;
    const int spawned = ::posix_spawnp(&tracer, "strace", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    for (int waited = 0; waited < 10000; waited += 10) {
        const std::string status = ReadFileBytes("/proc/self/status");
        const size_t field = status.find("TracerPid:");
        if (field != std::string::npos && std::atoi(status.c_str() + field + 10) != 0) {
            // Attached; strace then stops and restarts the process to trace its calls.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return true;
        }
        if (::waitpid(tracer, nullptr, WNOHANG) == tracer)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A child asked to (ORVO_KILL_UMASK, ORVO_KILL_USER) runs with that umask and as that user, with
// the user's own group alone: as a second user of a shared folder does. Reports "user <name>", or
// "not user <reason>" when the change cannot be made.
inline void BecomeTheUserAsked()
{
    if (const char* mask = std::getenv("ORVO_KILL_UMASK"))
        ::umask((mode_t)std::strtol(mask, nullptr, 8));
    const char* name = std::getenv("ORVO_KILL_USER");
    if (!name)
        return;
    const passwd* user = ::getpwnam(name);
    if (!user) {
        Report(std::string("not user ") + name + " is unknown");
        return;
    }
    const uid_t uid = user->pw_uid;
    const gid_t gid = user->pw_gid;
    if (::setgroups(1, &gid) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
        Report(std::string("not user ") + std::strerror(errno));
        return;
    }
    Report(std::string("user ") + name);
}

// The start of a child: as the program starts, it finds what a killed run left and says where its
// work is kept; the box is answered. Reports "recovered <boxes>", and "not whole" when the box
// names a kept file as one that could not be made whole.
inline void StartAfterAKill()
{
    NativeLanguageMode = 0;
    int recoveryBoxes = 0;
    std::string recoveryText;
    CMessageBoxService::Instance().SetPresenter([&](const MessageBoxRecord& box) {
        if (CString(box.text).Find("Orvo ended last time without closing its model") == 0) {
            ++recoveryBoxes;
            recoveryText = CString(box.text).Str();
        }
        return IDOK;
    });
    theApp.RegisterModelDsn();
    CMessageBoxService::Instance().SetPresenter(nullptr);
    Report("recovered " + std::to_string(recoveryBoxes));
    if (recoveryText.find("could not be made whole") != std::string::npos)
        Report("not whole");
}

// The model closes, the working copy and its data source go, as at the end of the program.
inline void CloseTheWorkingCopy()
{
    theModelDatabase.Close();
    theApp.FreeDirectoryDiagrams();
    AfxDeleteFile(theApp.m_strWorkingCopyPath);
    ForgetWorkingCopyModel(theApp.m_strWorkingCopyPath);
    RemoveModelDataSource(ModelDataSourceName);
    UnlockWorkingCopy(theApp.m_nWorkingCopyLock, theApp.m_strWorkingCopyPath, TRUE);
    theApp.m_nWorkingCopyLock = -1;
}

// The end of the program.
inline void EndTheProgram()
{
    CloseTheWorkingCopy();
    Report("ended");
}

// The id of the object of that name; -1 when there is none.
inline long ObjectId(const CString& name)
{
    CMatterSet object(theModelDatabase.m_pDatabase);
    object.m_strFilter = "Name = '" + name + "'";
    object.Open();
    const long id = object.IsEOF() ? -1 : object.m_Matter_ID;
    object.Close();
    return id;
}

// The rows the program may write (insert, update, delete) before it is killed; none left: no
// kill. Every row written while the count runs is counted in g_rowWritesCounted.
inline int g_rowWritesBeforeKill = 0;
inline int g_rowWritesCounted = 0;

inline void CountRowWrite(void*, int, const char*, const char*, sqlite3_int64)
{
    if (g_rowWritesBeforeKill <= 0 || ++g_rowWritesCounted < g_rowWritesBeforeKill)
        return;
    // Inside the write, the statement not yet ended: the kill falls in the middle of the edit.
    Report("inside");
    for (;;)
        ::pause();
}

// Installed with sqlite3_auto_extension, before the connection is made: every connection the
// program makes then counts its row writes (the ODBC driver runs on the SQLite library the test
// program links).
inline int WatchRowWrites(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    sqlite3_update_hook(db, CountRowWrite, nullptr);
    return SQLITE_OK;
}

// The rows to kill an edit of that many rows at, after the run that counted them (a count past
// the edit, which kills nothing): its first, its last and one between them.
template <class Random>
std::vector<int> KillRows(int rows, Random& random)
{
    std::vector<int> at = {1000000, 1, rows};
    if (rows > 2)
        at.push_back(std::uniform_int_distribution<int>(2, rows - 1)(random));
    return at;
}

// The model's state (the one row the query gives) once the journal a killed write left is rolled
// back: the file and its journal are copied and opened for writing, which rolls the journal back.
inline std::vector<std::string> StateAfterKill(const std::string& model, const std::string& scratch, const char* state)
{
    fs::remove(scratch);
    fs::remove(scratch + "-journal");
    fs::copy_file(model, scratch);
    if (fs::exists(model + "-journal"))
        fs::copy_file(model + "-journal", scratch + "-journal");
    sqlite3* db = nullptr;
    if (sqlite3_open(scratch.c_str(), &db) == SQLITE_OK)
        sqlite3_exec(db, "SELECT count(*) FROM Matter", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return QueryWithSqlite(CString(scratch.c_str()), state);
}

// An edit on a fixture's model, killed at the first row it writes, at its last, at one between
// and after it (KillRows): the model then holds all of the edit or none of it. The child (the
// disabled test given) says "model <path>", "before <state>" and "begun", then "done <rows>" or,
// where it is killed, "inside"; checkWhole sees the state before and after the whole edit.
inline void KillAtEachRow(const std::string& role, const std::string& child, const char* state,
                          const std::function<void(const std::string&, const std::string&)>& checkWhole)
{
    TempFolder folder;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    int rows = 0;
    std::vector<int> killsAt = {1000000};
    for (size_t run = 0; run < killsAt.size(); ++run) {
        SCOPED_TRACE("row " + std::to_string(killsAt[run]));
        const std::string runFolder = folder.Path().Str() + "/run" + std::to_string(run);
        Child editor(role, runFolder, "", {"ORVO_KILL_AT=" + std::to_string(killsAt[run])}, child);
        ASSERT_TRUE(editor.Started());
        const std::string model = editor.NextLine().substr(6);
        const std::string before = editor.NextLine();
        ASSERT_EQ(before.rfind("before ", 0), 0u) << editor.Log();
        ASSERT_EQ(editor.NextLine(), "begun") << editor.Log();
        const std::string said = editor.NextLine();
        if (run == 0) {
            ASSERT_EQ(said.rfind("done ", 0), 0u) << said << editor.Log();
            rows = std::atoi(said.c_str() + 5);
            ASSERT_GT(rows, 1) << editor.Log();
            killsAt = KillRows(rows, random);
        } else {
            ASSERT_EQ(said, "inside") << editor.Log();
        }
        editor.Kill();
        const std::vector<std::string> after = StateAfterKill(model, runFolder + "/scratch.db", state);
        ASSERT_EQ(after.size(), 1u);
        if (run == 0)
            checkWhole(before.substr(7), after[0]);
        else
            EXPECT_EQ(after[0], before.substr(7)) << rows << " rows in the edit";
    }
}

} // namespace killchild
