#include "platform/sys/Process.h"

#include "platform/core/Path.h"
#include "platform/sys/LoopWake.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

std::vector<CString> AfxSplitCommandLine(LPCTSTR lpCmdLine)
{
    std::vector<CString> args;
    CString current;
    bool inQuotes = false, inArgument = false;
    for (const char* p = lpCmdLine ? lpCmdLine : ""; *p; ++p) {
        char c = *p;
        if (c == '"') {
            inQuotes = !inQuotes;
            inArgument = true; // "" is an empty argument
        } else if ((c == ' ' || c == '\t') && !inQuotes) {
            if (inArgument)
                args.push_back(current);
            current.Empty();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        args.push_back(current);
    return args;
}

namespace {

bool HasFolder(const CString& name)
{
    return name.Find('/') >= 0 || name.Find('\\') >= 0;
}

// The folder part of a path, on disk.
CString ProcessFolderOf(const CString& diskPath)
{
    int slash = diskPath.ReverseFind('/');
    return slash <= 0 ? CString(slash == 0 ? "/" : ".") : diskPath.Left(slash);
}

// The program file a name stands for, or empty with the Windows code of the failure.
CString FindProgram(const CString& name, UINT& failure)
{
    failure = WINEXEC_FILE_NOT_FOUND;
    if (name.IsEmpty())
        return CString();
    if (HasFolder(name)) {
        CString disk = NormalizePath(name);
        if (AfxFileExists(disk))
            return disk;
        if (!AfxIsDirectory(ProcessFolderOf(disk)))
            failure = WINEXEC_PATH_NOT_FOUND;
        return CString();
    }
    std::vector<CString> folders = {AfxGetProgramFolder(), "."};
    if (const char* path = std::getenv("PATH")) {
        CString rest = path;
        while (!rest.IsEmpty()) {
            int colon = rest.Find(':');
            folders.push_back(colon < 0 ? rest : rest.Left(colon));
            rest = colon < 0 ? CString() : rest.Mid(colon + 1);
        }
    }
    for (const CString& folder : folders) {
        if (folder.IsEmpty())
            continue;
        CString disk = NormalizePath(folder + "/" + name);
        if (AfxIsRegularFile(disk))
            return disk;
    }
    return CString();
}

} // namespace

struct CProgramRun::State
{
    std::mutex mutex;
    std::condition_variable ended;
    bool bEnded = false;
    int exitCode = -1;
    pid_t pid = 0;
    bool ownGroup = false;
};

int CProgramRun::GetExitCode() const
{
    if (!m_pState)
        return -1;
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    return m_pState->bEnded ? m_pState->exitCode : -1;
}

void CProgramRun::EndProcessGroup()
{
    if (!m_pState)
        return;
    pid_t target = 0;
    {
        std::lock_guard<std::mutex> lock(m_pState->mutex);
        if (m_pState->bEnded && !m_pState->ownGroup)
            return;
        target = m_pState->ownGroup ? -m_pState->pid : m_pState->pid;
    }
    if (target == 0)
        return;
    kill(target, SIGTERM);
    if (!WaitForEnd(2000))
        kill(target, SIGKILL);
    else if (m_pState->ownGroup)
        kill(target, SIGKILL); // what the group's leader left behind
    WaitForEnd(5000);
}

BOOL CProgramRun::WaitForEnd(DWORD dwMilliseconds)
{
    if (!m_pState)
        return TRUE;
    std::unique_lock<std::mutex> lock(m_pState->mutex);
    return m_pState->ended.wait_for(lock, std::chrono::milliseconds(dwMilliseconds), [this] { return m_pState->bEnded; });
}

UINT WinExec(LPCTSTR lpCmdLine, UINT)
{
    return AfxStartProgram(lpCmdLine, nullptr);
}

UINT AfxStartProgram(LPCTSTR lpCmdLine, CProgramRun* pRun)
{
    return AfxStartProgramIn(lpCmdLine, pRun, AfxProgramStart());
}

UINT AfxStartProgramIn(LPCTSTR lpCmdLine, CProgramRun* pRun, const AfxProgramStart& start)
{
    std::vector<CString> args = AfxSplitCommandLine(lpCmdLine);
    if (args.empty())
        return WINEXEC_FILE_NOT_FOUND;
    UINT failure = 0;
    CString program = FindProgram(args[0], failure);
    if (program.IsEmpty())
        return failure;
    if (!AfxIsRegularFile(program) || access(program.GetString(), X_OK) != 0)
        return WINEXEC_BAD_FORMAT;
    std::vector<char*> argv;
    for (CString& arg : args)
        argv.push_back(const_cast<char*>(arg.GetString()));
    argv.push_back(nullptr);
    // The environment: the starter's, with the added variables in place of those of their names.
    std::vector<CString> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        CString variable = *entry;
        bool replaced = false;
        for (const CString& added : start.environment) {
            int equals = added.Find('=');
            if (equals > 0 && variable.Left(equals + 1) == added.Left(equals + 1))
                replaced = true;
        }
        if (!replaced)
            variables.push_back(variable);
    }
    for (const CString& added : start.environment)
        variables.push_back(added);
    std::vector<char*> envp;
    for (CString& variable : variables)
        envp.push_back(const_cast<char*>(variable.GetString()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    struct Cleanup
    {
        posix_spawn_file_actions_t* actions;
        posix_spawnattr_t* attributes;
        ~Cleanup()
        {
            posix_spawn_file_actions_destroy(actions);
            posix_spawnattr_destroy(attributes);
        }
    } cleanup{&actions, &attributes};
    CString folder, output;
    if (!start.workingFolder.IsEmpty()) {
        folder = NormalizePath(start.workingFolder);
        if (!AfxIsDirectory(folder))
            return WINEXEC_PATH_NOT_FOUND;
        posix_spawn_file_actions_addchdir_np(&actions, folder.GetString());
    }
    if (!start.outputFile.IsEmpty()) {
        // Opened here, so that a file that cannot be written is a failure to start.
        output = NormalizePath(start.outputFile);
        int fd = open(output.GetString(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return WINEXEC_PATH_NOT_FOUND;
        close(fd);
        posix_spawn_file_actions_addopen(&actions, 1, output.GetString(), O_WRONLY | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    }
    if (start.bOwnProcessGroup) {
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    }
    pid_t pid = 0;
    int error = posix_spawn(&pid, program.GetString(), &actions, &attributes, argv.data(), envp.data());
    switch (error) {
    case 0:
        break;
    case ENOENT:
        return WINEXEC_FILE_NOT_FOUND;
    case ENOTDIR:
        return WINEXEC_PATH_NOT_FOUND;
    case EACCES:
    case ENOEXEC:
    case EISDIR:
        return WINEXEC_BAD_FORMAT;
    default:
        return WINEXEC_NO_RESOURCES;
    }
    // Nobody waits for the program; a thread of its own collects it when it ends, so that no
    // finished process stays behind as a zombie, tells the run and wakes the message loop.
    auto state = std::make_shared<CProgramRun::State>();
    state->pid = pid;
    state->ownGroup = start.bOwnProcessGroup != FALSE;
    if (pRun)
        pRun->m_pState = state;
    try {
        std::thread([pid, state] {
            int status = 0;
            pid_t ended = waitpid(pid, &status, 0);
            {
                std::lock_guard<std::mutex> lock(state->mutex);
                state->exitCode = ended == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                state->bEnded = true;
                state->ended.notify_all();
            }
            // A loop that sleeps until something happens learns of the end at once.
            AfxWakeMessageLoop();
        }).detach();
    } catch (const std::system_error&) {
        // Started all the same; only its exit status stays uncollected, and its end unknown.
        if (pRun)
            pRun->m_pState.reset();
    }
    return WINEXEC_STARTED;
}
