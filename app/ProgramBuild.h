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

// ---- The release folder's database ----
// The program opens its database in the release folder's "db"; generating again brings the
// project a new one, while the release folder's may hold the program's data, entered since an
// earlier build. Copying the project in settles each database of the project's "db" (*.mdb):
// - missing in the release folder: the new one is copied in;
// - there with the same tables and columns (CDatabase::GetTableShapes): kept on purpose, with its
//   rows, in place of the new one;
// - there with other tables or columns, or not readable as a database: kept aside in the same
//   folder as "<name>_SetAside<n>.mdb" (the first n free), and the new one copied in.
// The other files of the release folder's "db" (a database the program no longer opens, the web
// program's form key) stay as they are: nothing of the program's is deleted. The backups of the
// project's earlier databases ("<name>.mdb_Old", made when the project folder was cleared) stay
// in the project folder.
struct ReleaseDatabaseOutcome
{
    // What the designer is told (empty when there is nothing to tell): the databases kept, and
    // those kept aside with where they went.
    CString strKept;
    CString strSetAside;
    // Why the project could not be copied in: a database of the release folder could not be
    // moved out of the copy's way (it is left as it was) or could not be put back.
    CString strFailure;
};
// Copies the project folder into the release folder with its databases settled as above; a
// project generated into the release folder itself stays as it is (its database is the new one).
// FALSE, with the failure, when a database of the release folder could not be moved.
BOOL CopyProjectIntoRelease(const CString& projectFolder, const CString& releaseFolder, ReleaseDatabaseOutcome& outcome);
// Whether the last copy into the release folder (in this run of the program) kept the release
// folder's database on purpose, with its rows. The one rule for everything that belongs to the
// database it keeps, such as the web program's form key.
BOOL ReleaseDatabaseKeptOnPurpose(const CString& releaseFolder);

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
    // The release folder's databases kept with their rows, told once the program is built.
    CString strKeptDatabases;
};
// Copies the project into its release folder, writes its make file and starts make; 0 when
// nothing was started (reported as the build's failure). jobs > 0 bounds the build's compile jobs.
int StartGeneratedBuild(CCodeGenerator* pGenerator, GeneratedBuild& build, int jobs);
// Waits for the build with the progress window, logs its output and judges it: 0 and the failure
// reported when no program came out; 1 otherwise, the release folder cleared of the build (its
// log stays in the project folder) and the program stripped of its debugging information.
int FinishGeneratedBuild(GeneratedBuild& build, CString& programPath);
