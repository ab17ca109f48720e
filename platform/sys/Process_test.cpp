// Starting programs without a shell, and worker threads.

#include "platform/sys/Process.h"
#include "platform/sys/Thread.h"

#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sys/stat.h>
#include <thread>

namespace {

// Waits (real time: the started program runs on its own) for a file to hold something.
std::string WaitForFile(const CString& path)
{
    for (int i = 0; i < 500; ++i) {
        std::string bytes = ReadFileBytes(path);
        if (!bytes.empty() && bytes.back() == '\n')
            return bytes;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::string();
}

} // namespace

TEST(WinExec, ResultsFollowTheWindowsCodes)
{
    TempFolder tmp;
    CString plain = tmp.Write("plain.txt", "not a program\n");
    CString script = tmp.Write("tool.sh", "#!/bin/sh\nexit 0\n");
    chmod(script.GetString(), 0755);
    tmp.Write("notafolder", "x");
    struct Case { CString line; UINT result; };
    const Case cases[] = {
        {"\"" + tmp.File("missing.sh") + "\"", WINEXEC_FILE_NOT_FOUND},
        {"orvo-no-such-program-anywhere", WINEXEC_FILE_NOT_FOUND},
        {"", WINEXEC_FILE_NOT_FOUND},
        {"\"" + tmp.File("no folder/tool.sh") + "\" x", WINEXEC_PATH_NOT_FOUND},
        {tmp.File("notafolder/tool.sh"), WINEXEC_PATH_NOT_FOUND},
        {"\"" + plain + "\"", WINEXEC_BAD_FORMAT},
        {tmp.Path(), WINEXEC_BAD_FORMAT},
        {"\"" + script + "\" a b", WINEXEC_STARTED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WinExec(c.line, 1), c.result) << c.line.GetString();
}

TEST(WinExec, QuotedArgumentsWithBlanksArriveWholeAndNothingIsInterpreted)
{
    TempFolder tmp;
    CString script = tmp.Write("My Tools/args.sh", "#!/bin/sh\nout=\"$1\"; shift\nfor a in \"$@\"; do printf '[%s]' \"$a\" >> \"$out\"; done\necho >> \"$out\"\n");
    chmod(script.GetString(), 0755);
    CString out = tmp.File("My Tools/out.txt");
    CString line = "\"" + script + "\" \"" + out + "\" \"" + tmp.File("A Folder") + "\"  plain \"\" $HOME;echo";
    ASSERT_EQ(WinExec(line, 1), (UINT)WINEXEC_STARTED);
    EXPECT_EQ(WaitForFile(out), "[" + std::string(tmp.File("A Folder").GetString()) + "][plain][][$HOME;echo]\n");
}

TEST(WinExec, SplitsAtBlanksOutsideQuotes)
{
    std::vector<CString> args = AfxSplitCommandLine("  tool \"a b\"\tc\"d e\"f \"\" ");
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0], "tool");
    EXPECT_EQ(args[1], "a b");
    EXPECT_EQ(args[2], "cd ef");
    EXPECT_EQ(args[3], "");
}

namespace {
std::atomic<int> g_ran{0};
UINT CountRun(LPVOID pParam)
{
    g_ran += *static_cast<int*>(pParam);
    return 7;
}
} // namespace

TEST(AfxBeginThread, RunsTheFunctionOnItsOwnThread)
{
    int step = 2;
    CWinThread* pThread = AfxBeginThread(CountRun, &step, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(pThread, nullptr);
    EXPECT_NE(AfxGetThread(), pThread) << "a worker is not the user-interface thread";
    pThread->m_bAutoDelete = FALSE;
    EXPECT_EQ(g_ran.load(), 0) << "suspended until resumed";
    pThread->ResumeThread();
    ASSERT_TRUE(pThread->WaitForEnd(5000));
    EXPECT_EQ(g_ran.load(), 2);
    EXPECT_EQ(pThread->m_dwExitCode, 7u);
    delete pThread;
    EXPECT_EQ(AfxBeginThread(nullptr, nullptr), nullptr);
}

TEST(AfxStartProgram, TheRunTellsWhenTheProgramHasEnded)
{
    TempFolder tmp;
    // The program ends once the test lets it: when the file "go" appears.
    CString script = tmp.Write("wait.sh", "#!/bin/sh\nwhile [ ! -f \"$1\" ]; do sleep 0.01; done\n");
    chmod(script.GetString(), 0755);
    CProgramRun run;
    ASSERT_EQ(AfxStartProgram("\"" + script + "\" \"" + tmp.File("go") + "\"", &run), (UINT)WINEXEC_STARTED);
    EXPECT_FALSE(run.WaitForEnd(50));
    tmp.Write("go", "");
    EXPECT_TRUE(run.WaitForEnd(10000));

    CProgramRun none;
    EXPECT_EQ(AfxStartProgram("\"" + tmp.File("missing.sh") + "\"", &none), (UINT)WINEXEC_FILE_NOT_FOUND);
    EXPECT_TRUE(none.WaitForEnd(0)) << "nothing was started";
}

TEST(AfxStartProgramIn, RunsInItsFolderWithItsOutputFileEnvironmentAndExitCode)
{
    TempFolder tmp;
    CString script = tmp.Write("tool.sh", "#!/bin/sh\npwd\necho \"$ORVO_PROBE\"\necho oops >&2\nexit 7\n");
    chmod(script.GetString(), 0755);
    tmp.Write("in here/x", "");
    AfxProgramStart start;
    start.workingFolder = tmp.File("in here");
    start.outputFile = tmp.File("in here/log.txt");
    start.environment.push_back("ORVO_PROBE=probe value");
    CProgramRun run;
    ASSERT_GE(AfxStartProgramIn("\"" + script + "\"", &run, start), 32u);
    ASSERT_TRUE(run.WaitForEnd(10000));
    EXPECT_EQ(run.GetExitCode(), 7);
    EXPECT_EQ(ReadFileBytes(start.outputFile), std::string(tmp.File("in here").GetString()) + "\nprobe value\noops\n");

    // A working folder or log that cannot be used starts nothing.
    AfxProgramStart missing;
    missing.workingFolder = tmp.File("no such folder");
    EXPECT_EQ(AfxStartProgramIn("\"" + script + "\"", nullptr, missing), (UINT)WINEXEC_PATH_NOT_FOUND);
    AfxProgramStart badLog;
    badLog.outputFile = tmp.File("x/in/nothing.txt");
    EXPECT_EQ(AfxStartProgramIn("\"" + script + "\"", nullptr, badLog), (UINT)WINEXEC_PATH_NOT_FOUND);
}

TEST(AfxStartProgramIn, EndProcessGroupEndsTheProgramAndWhatItStarted)
{
    TempFolder tmp;
    // The program starts a child that would outlive it, and both sleep.
    CString script = tmp.Write("tool.sh", "#!/bin/sh\nsleep 60 &\necho $! > child.pid\nsleep 60\n");
    chmod(script.GetString(), 0755);
    AfxProgramStart start;
    start.workingFolder = tmp.Path();
    start.bOwnProcessGroup = TRUE;
    CProgramRun run;
    ASSERT_GE(AfxStartProgramIn("\"" + script + "\"", &run, start), 32u);
    std::string pid = WaitForFile(tmp.File("child.pid"));
    ASSERT_FALSE(pid.empty());
    run.EndProcessGroup();
    EXPECT_TRUE(run.WaitForEnd(5000));
    EXPECT_EQ(run.GetExitCode(), -1); // ended by a signal
    // The child is gone too (or a zombie of init's, which kill(0) still finds: check its state).
    const CString stat = CString("/proc/") + std::to_string(std::stoi(pid)).c_str() + "/stat";
    std::string state = ReadFileBytes(stat);
    for (int i = 0; i < 300 && !state.empty() && state.find(") Z") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        state = ReadFileBytes(stat);
    }
    EXPECT_TRUE(state.empty() || state.find(") Z") != std::string::npos) << state;
}
