#include "platform/sys/Process.h"

#include "platform/core/Path.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstdlib>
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
CString FolderOf(const CString& diskPath)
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
        if (!AfxIsDirectory(FolderOf(disk)))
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
};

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
    pid_t pid = 0;
    int error = posix_spawn(&pid, program.GetString(), nullptr, nullptr, argv.data(), environ);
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
    // finished process stays behind as a zombie, and tells the run.
    auto state = std::make_shared<CProgramRun::State>();
    if (pRun)
        pRun->m_pState = state;
    try {
        std::thread([pid, state] {
            waitpid(pid, nullptr, 0);
            std::lock_guard<std::mutex> lock(state->mutex);
            state->bEnded = true;
            state->ended.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // Started all the same; only its exit status stays uncollected, and its end unknown.
        if (pRun)
            pRun->m_pState.reset();
    }
    return WINEXEC_STARTED;
}
