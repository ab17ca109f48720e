#pragma once

// The frame of a benchmark program that runs the application's own open and save paths: its data
// sources, settings and working copies live in a temporary folder of the run, never the user's.

#include "app/ToolServices.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/core/String.h"
#include "platform/sys/TickClock.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// Copies a plain database to the model file a benchmark opens; a benchmark cannot go on without it.
inline void WriteBenchmarkModelFile(const CString& plainPath, const CString& modelPath)
{
    if (!CopyToModelFile(plainPath, modelPath)) {
        std::fprintf(stderr, "cannot write the model file\n");
        std::exit(1);
    }
}

// Makes the run's folder (named after the benchmark), points the program's settings, data
// sources and temporary files into it, runs the benchmarks on the manual clock and removes the
// folder again.
inline int RunBenchmarksInFolderOfTheirOwn(int argc, char** argv, const char* name, CString& folder)
{
    // In the temporary folder the run was given (TMPDIR), else in /tmp.
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/orvo-" + name + "-benchmark.XXXXXX";
    if (!mkdtemp(pattern.data()))
        return 1;
    folder = pattern.c_str();
    for (const char* sub : {"config", "data", "tmp"})
        AfxCreateDirectory(folder + "/" + sub);
    setenv("ODBCINI", folder + "/odbc.ini", 1);
    setenv("XDG_CONFIG_HOME", folder + "/config", 1);
    setenv("XDG_DATA_HOME", folder + "/data", 1);
    setenv("TMP", folder + "/tmp", 1);
    ProgramDirectory = AfxGetProgramFolder();
    theApp.m_strEmptyModelPath = ProgramDirectory + "/res/empty.mdb";
    AfxUseManualTickClock(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theApp.ExitInstance();
    std::error_code ignored;
    std::filesystem::remove_all(folder.GetString(), ignored);
    return 0;
}

// Runs the benchmarks of a program that works in the main frame over a model fixture, then closes
// the frame, the directories and the model.
template <class TFrame, class TModel>
int RunBenchmarksInMainFrame(int argc, char** argv, TFrame*& pFrame, std::unique_ptr<TModel>& model)
{
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (pFrame && pFrame->m_hWnd)
        pFrame->DestroyWindow();
    theApp.m_pMainWnd = nullptr;
    theApp.m_pMainFrame = nullptr;
    theApp.FreeDirectoryDiagrams();
    model.reset();
    return 0;
}
