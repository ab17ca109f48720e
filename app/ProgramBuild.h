#pragma once
// The tools the build of a generated project needs: cmake, a C++ compiler and make in PATH, and
// the platform package in the program folder's "sdk".

#include "platform/core/String.h"

// What is missing, as one line naming the tools and their Debian packages; empty when nothing is
// (make missing alone counts as nothing here: the build's start reports it with the environment
// help).
CString MissingProgramBuildTools();
// The reminder with that line when something is missing (shown and logged); FALSE then.
BOOL CheckProgramBuildTools();
// The platform package's folder ("sdk" in the program folder), on-disk form.
CString ProgramPlatformPackage();

#include "platform/sys/Process.h"

class CCodeGenerator;

// One started build of a generated project (make in its release folder): what its end is judged
// by. COrvoApp::BuildGeneratedProject starts a build and waits for it; Generate All of the web
// program starts the next project's while earlier ones still run.
struct GeneratedBuild
{
    CString name, releaseFolder, logPath, makePath, programPath;
    BOOL bInPlace = FALSE;
    // The generator flagged when the build fails.
    CCodeGenerator* pFlagged = nullptr;
    CProgramRun run;
};
// Copies the project into its release folder, writes its make file and starts make; 0 when
// nothing was started (reported as the build's failure). jobs > 0 bounds the build's compile jobs.
int StartGeneratedBuild(CCodeGenerator* pGenerator, GeneratedBuild& build, int jobs);
// Waits for the build with the progress window, logs its output and judges it: 0 and the failure
// reported when no program came out; 1 and the release folder cleared of the build otherwise.
int FinishGeneratedBuild(GeneratedBuild& build, CString& programPath);
