// The commands of File > Code Generator. Window Software settles the project name, prepares the
// model into a generator, runs the generation and offers to build and start the program. The six
// other kinds run from one table: the class set and the testing programs are only written; the
// server services, the group-data testing program and the remote-controlled program are built.

#include "app/BuildProgressDlg.h"
#include "dialogs/NameInputDlg.h"
#include "app/ProgramBuild.h"
#include "common/NameTidy.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextFiles.h"
#include "common/TextScan.h"
#include "generator/CodeGenerator.h"
#include "generator/OutputFiles.h"
#include "generator/GenerationReport.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"
#include "platform/sys/Process.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WinThread.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

// The build notice shown before the build and again with the finished program.
CString BuildNotice()
{
    if (NativeLanguageMode == 1)
        return CString("如果你的 Windows XP 系统安装了 C 语言编译工具 VC++6, \n"
                       "这些代码会自动转换成最终的软件产品 (学生教学版除外);  \n"
                       "\n"
                       "如果转换超过一分钟还看不到结果, 说明 Window 的 'nmake' 指令工作不正常.\n"
                       "需要按 ctrl+Alt+Delete 三个键打开 '任务管理器' 并清除 'Marlo Language' "
                       "\n\n这里的程序用 cmake 和 make 在 OrvoPlatform 包上构建; 取消 停止构建.");
    return CString("If your purely work Window XP system, has installed the best inheritance C language dedicated compiler tool VC++6，\n") +
           "these codes will automatically be converted into a final software product (except for student teaching version)；  \n" +
           "\n" +
           "If the conversion time is not more than a minute to see the results, the Window 'nmake' instruction judge work not well.\n" +
           "It need press three keys ctrl+Alt+Delete to open the 'Task Manager' and Clear 'Marlo Language' " +
           "\n\nHere the program is built with cmake and make over the OrvoPlatform package; Cancel stops the build.";
}

// The model's errors stop the reporting commands: TRUE when they were shown.
BOOL ShowDataErrors(const CCodeGenerator& generator)
{
    if (!generator.m_bDataError && GenerationErrorText.IsEmpty())
        return FALSE;
    ShowDataErrorAndList();
    return TRUE;
}

// Points theApp at the command's generator for as long as the command runs.
class CCurrentGenerator
{
public:
    explicit CCurrentGenerator(CCodeGenerator* pGenerator) { theApp.m_pCodeGenerator = pGenerator; }
    ~CCurrentGenerator() { theApp.m_pCodeGenerator = nullptr; }
};

// The other six kinds of software: what each command sets on its generator and what it does
// after the run.
struct KindCommand
{
    const char* projectName; // null: asked and stored as Window Software does
    const char* folder;      // the suggested folder below the model's folder, after a "\" ("" for the folder itself)
    const char* frame;       // the pattern frame below "Project Frames"
    const char* kindId;
    int CCodeGenerator::*flag;
    BOOL reports;            // checks the tools first; after the run: errors, build, completion
    BOOL keepsZeroSizeItems; // leaves the form items of zero size in the model
};

const KindCommand kClassSet = {nullptr, "\\GeneralClass Codes", "GeneralApplication\\", "ID_AUTO_CLASS_FILE_SET",
                               &CCodeGenerator::m_bClassSet, FALSE, FALSE};
const KindCommand kServerServices = {"Auto_Server_Service", "", "GeneralApplication\\", "ID_AUTO_SERVER_SERVICE",
                                     &CCodeGenerator::m_bServerService, TRUE, FALSE};
const KindCommand kStatementTesting = {"Auto_TestingStatement", "\\GeneralTesting Codes", "GeneralTesting\\",
                                       "ID_AUTO_TESTING_STATEMENT", &CCodeGenerator::m_bTestingStatement, FALSE, TRUE};
const KindCommand kGroupDataTesting = {"Auto_TestingGroupData", "\\GeneralTesting Codes", "GeneralTesting\\",
                                       "ID_AUTO_TESTING_GROUP_DATA", &CCodeGenerator::m_bTestingGroupData, TRUE, FALSE};
const KindCommand kGlobalStateTesting = {"Auto_TestingGlobalState", "\\GeneralStateControl Codes",
                                         "GeneralStateControl\\", "ID_AUTO_TESTING_GLOBAL_STATE",
                                         &CCodeGenerator::m_bTestingGlobalState, FALSE, FALSE};
const KindCommand kRemoteControl = {"Auto_RemoteControl", "\\GeneralCommunication Codes", "GeneralCommunication\\",
                                    "ID_AUTO_REMOTE_CONTROL", &CCodeGenerator::m_bRemoteControl, TRUE, FALSE};

// Asks the project name as Window Software and Class-Set do, and stores it in PROJECT_INFO; FALSE
// when the command ends. typedName gets the name as stored (the suggested folder keeps it).
BOOL AskProjectName(CString& typedName, BOOL checkTools)
{
    // The project name, as stored in PROJECT_INFO, offered for change.
    CString storedName;
    BOOL hasRow = FALSE;
    {
        CProjectInfoSet info(theModelDatabase.m_pDatabase);
        info.Open();
        if (!info.IsEOF()) {
            hasRow = TRUE;
            storedName = info.m_Project_Name;
        }
        info.Close();
    }
    CNameInputDlg nameDlg;
    nameDlg.m_strName = storedName;
    nameDlg.m_strTitle = "Setting A New Project Name:";
    nameDlg.m_strPrompt = "Project Name:";
    nameDlg.m_judge = CCodeGenerator::ProjectNameRefusal;
    if (nameDlg.DoModal() != IDOK)
        return FALSE;
    typedName = nameDlg.m_strName;
    if (HasDoubleByteChars(typedName) || typedName.IsEmpty())
        return FALSE;
    // The tools the build needs are checked before anything is generated.
    if (checkTools && !CheckProgramBuildTools())
        return FALSE;
    SetCursor(WaitCursor);
    if (hasRow) {
        theModelDatabase.m_projectInfo.m_strProjectName = typedName;
        CProjectInfoSet info(theModelDatabase.m_pDatabase);
        info.Open();
        if (!info.IsEOF()) {
            info.Edit();
            info.m_Project_Name = typedName;
            info.Update();
        }
        info.Close();
        // The suggested folder keeps the name as stored (blanks and all).
        typedName = theModelDatabase.m_projectInfo.m_strProjectName;
    }
    return TRUE;
}

void RunKindCommand(const KindCommand& kind)
{
    CString projectName = kind.projectName ? CString(kind.projectName) : CString();
    if (!kind.projectName) {
        if (!AskProjectName(projectName, FALSE))
            return;
        projectName = CleanProjectName(projectName);
    } else if (kind.reports && !CheckProgramBuildTools()) {
        return;
    }

    theApp.m_strMakePattern.Empty();
    theApp.m_strMakeParameters.Empty();
    auto generator = std::make_unique<CCodeGenerator>(projectName, -1);
    CCurrentGenerator current(generator.get());
    generator.get()->*kind.flag = 1;
    generator->m_bFolderGiven = 0;
    generator->m_nWebServerKind = 0;
    // The kind's folder is joined with the separator the model's folder is written with.
    const CString& modelFolder = theApp.m_strProjectFolder;
    generator->m_strProjectFolder =
        *kind.folder ? modelFolder + FolderSeparator(modelFolder) + (kind.folder + 1) : modelFolder;
    generator->m_strFramesFolder = ProgramDirectory + "\\Language\\Project Frames\\" + kind.frame;
    generator->m_strKindId = kind.kindId;
    // The process methods of a remote-controlled program announce themselves to the trace link.
    if (kind.flag == &CCodeGenerator::m_bRemoteControl)
        generator->m_bDebugTrace = 1;
    theApp.BeginWaitCursor();
    int result = 1;
    if (generator->m_bDataError == 0)
        result = generator->Generate();
    theApp.EndWaitCursor();
    if (!kind.keepsZeroSizeItems)
        theModelService.DeleteZeroSizeFormItems();
    if (!kind.reports)
        return;

    if (ShowDataErrors(*generator) || result == 0)
        return;
    CString programPath;
    if (theApp.BuildGeneratedProject(generator.get(), programPath) == 0)
        return;
    Beep(1000, 1000);
    AfxMessageBox("Coding process has Completed!", MB_OK);
}

} // namespace

void COrvoApp::OnGenerateWindowSoftware()
{
    CString typedName;
    if (!AskProjectName(typedName, TRUE))
        return;
    const CString projectName = CleanProjectName(typedName);

    m_strMakePattern.Empty();
    m_strMakeParameters.Empty();
    auto generator = std::make_unique<CCodeGenerator>(projectName, -1);
    CCurrentGenerator current(generator.get());
    generator->m_bProgram = 1;
    // The program gets a folder of its own beside the model: the folder of the project's name
    // holds the designer's books and window pictures. The suggested folder keeps the name as
    // typed (blanks and all) and the separator the model's folder is written with.
    generator->m_strProjectFolder = m_strProjectFolder + FolderSeparator(m_strProjectFolder) + typedName + " Program";
    generator->m_strFramesFolder = ProgramDirectory + "\\Language\\Project Frames\\" + "GeneralApplication\\";
    generator->m_strKindId = "ID_AUTO_PROJECT_PROGRAM";
    int result = 1;
    if (generator->m_bDataError == 0)
        result = generator->Generate();
    theModelService.DeleteZeroSizeFormItems();

    if (ShowDataErrors(*generator) || result == 0)
        return;
    Beep(1000, 1000);
    CString question = CString("Encoding process has been completed，and a complete section of code has been produced! \n") +
                       "You can  find these codes in the following directory:  \n" + generator->m_strProjectFolder + " \n" +
                       "\n\n" + "Software design and automatic coding process has been completed, you want to end!、" +
                       "Selecting 'YES' will end coding;\n" +
                       "Selecting ‘No’will execute you design software under the system conditions permit.\n\n" +
                       "Want 'code generator' to be end ?";
    if (AfxMessageBox(question, MB_YESNO) == IDYES)
        return;
    AfxMessageBox(BuildNotice(), MB_OK);
    CString programPath;
    if (BuildGeneratedProject(generator.get(), programPath) == 0)
        return;
    if (!programPath.IsEmpty()) {
        Beep(1000, 1000);
        AfxMessageBox(BuildNotice() + (NativeLanguageMode == 1 ? "现在, 你可以试着运行设计好的软件!"
                                                               : "Now, you can try to exetute the designed software!"),
                      MB_OK);
        WinExec(programPath, SW_SHOWNORMAL);
    }
    Sleep(1000);
}

void COrvoApp::OnGenerateClassSet()
{
    RunKindCommand(kClassSet);
}

void COrvoApp::OnGenerateServerServices()
{
    RunKindCommand(kServerServices);
}

void COrvoApp::OnGenerateStatementTesting()
{
    RunKindCommand(kStatementTesting);
}

void COrvoApp::OnGenerateGroupDataTesting()
{
    RunKindCommand(kGroupDataTesting);
}

void COrvoApp::OnGenerateGlobalStateTesting()
{
    RunKindCommand(kGlobalStateTesting);
}

void COrvoApp::OnGenerateRemoteControl()
{
    RunKindCommand(kRemoteControl);
}

namespace {

// The reminder of step 1: the old text, then what is missing here.
const char kToolsReminder[] =
    "Reminder! Your computer window system, do not install a perfect inheritance in C language strong VC++6.\n"
    "You will not be able to convert your code to an executable software.\n"
    "Others with VC++6 compiler to compile the code into a single software product.";

const char kBuildFailed[] = "Error! Window operating system did not support to create codes!";

// The environment help of step 9 (B: the Visual C++ folder; D: its drive letter). The short
// list is the in-place build's.
CString EnvironmentHelp(BOOL shortList)
{
    const CString D = "C";
    const CString B = D + ":\\Program Files\\Microsoft Visual Studio\\VC98\\Bin";
    CString text = shortList ? "为什么 “在结束设计与程序码生成后，编译不工作（也就是这个软件 nmake.exe 的地址找不到）”\n"
                             : "为什么“在结束设计与程序码生成后，编译不工作（也就是这个软件 nmake.exe 的地址找不到）”\n";
    text += "很大的可能是：\n";
    text += "\n";
    text += "When you install a product VC++6 in you computer, you did not select “need add Path Variable ? ” as “ no ”’.（应该选 “ yes ” )\n";
    text += "So, your window system did not set “Environment Variables” data which is for finding  the address of  your  nmake.exe file.\n";
    text += " \n";
    text += "解决方法是：\n";
    text += "(A) Easy way:  You need re-install your VC++6 again. And to check the “ Environment Variables ”.\n";
    text += " \n";
    text += "(B) Difficult way: you add  “ Environment Variables ” by  manually.\n";
    text += "We find your software nmake is located in a director “ " + B + "”" + ",\n";
    text += "you need to do the following works:\n";
    text += "\n";
    text += "(1) you go to main window place:\n";
    text += "Start -> Control Panel ->System and Maintenance -> System -> Advanced-> Environment Variables->User variables.\n";
    text += "\n";
    text += "(2) you need set:\n";
    struct Block
    {
        const char* variable;
        std::vector<const char*> values;
        BOOL drive;
    };
    const Block blocks[] = {
        {"include \n",
         {":\\Program Files\\Microsoft Visual Studio\\VC98\\atl\\include;", ":\\Program Files\\Microsoft Visual Studio\\VC98\\mfc\\include;",
          ":\\Program Files\\Microsoft Visual Studio\\VC98\\include"},
         TRUE},
        {"lib\n", {":\\Program Files\\Microsoft Visual Studio\\VC98\\mfc\\lib;", ":\\Program Files\\Microsoft Visual Studio\\VC98\\lib"}, TRUE},
        {"MSDevDir \n", {":\\Program Files\\Microsoft Visual Studio\\Common\\MSDev98"}, TRUE},
        {"path \n",
         {":\\Program Files\\Microsoft Visual Studio\\Common\\Tools\\WinNT;", ":\\Program Files\\Microsoft Visual Studio\\Common\\MSDev98\\Bin;",
          ":\\Program Files\\Microsoft Visual Studio\\Common\\Tools;", ":\\Program Files\\Microsoft Visual Studio\\VC98\\bin"},
         TRUE},
        {"TEMP\n", {"%USERPROFILE%\\Local Settings\\Temp"}, FALSE},
        {"TMP\n", {"%USERPROFILE%\\Local Settings\\Temp"}, FALSE}};
    for (const Block& block : blocks) {
        text += "(a) Variable\n";
        text += block.variable;
        text += "(b) Value\n";
        for (const char* value : block.values)
            text += (block.drive ? D : CString()) + value + "\n";
        text += " \n";
    }
    text += shortList ? "(结束。你的编译现在可能工作了（也就是这个软件 nmake.exe 的地址能找到了）\n"
                      : "(结束。你的编译现在可能能工作了（也就是这个软件 nmake.exe 的地址能找到了）\n";
    return text;
}

// Why a program could not be started, from the start's result.
CString StartFailureReason(UINT result)
{
    switch (result) {
    case WINEXEC_FILE_NOT_FOUND:
        return "make was not found in PATH.";
    case WINEXEC_PATH_NOT_FOUND:
        return "the release folder or the project folder's Build_Log.txt cannot be used.";
    case WINEXEC_BAD_FORMAT:
        return "make is not a program that can be run.";
    default:
        return "the system could not start a process.";
    }
}

// The first line of the compiler's output that reports an error ("file:line:col: error: ..."),
// else the first line with "error" in it; empty when there is none.
CString FirstErrorLine(const CString& output)
{
    CString fallback;
    int start = 0;
    while (start < output.GetLength()) {
        int end = output.Find('\n', start);
        if (end < 0)
            end = output.GetLength();
        CString line = output.Mid(start, end - start);
        line.TrimRight();
        if (line.Find(": error:") > 0 || line.Find(": fatal error:") > 0)
            return line;
        if (fallback.IsEmpty() && (line.Find("Error") >= 0 || line.Find("error") >= 0))
            fallback = line;
        start = end + 1;
    }
    return fallback;
}

// Removes a folder with everything in it; a missing folder is no failure.
void RemoveFolderTree(const CString& folder)
{
    std::error_code error;
    std::filesystem::remove_all(NormalizePath(folder).GetString(), error);
}

// A message of the build: shown, and written to the error log.
void ReportBuild(const CString& text)
{
    AfxMessageBox(text, MB_OK);
    theApp.WriteLog(text);
}

// Takes the debugging information and the symbols out of the released program: they hold the
// build's folders and make the program many times its size. The program runs as well without
// them; a strip that fails is logged.
void StripReleasedProgram(const CString& programPath)
{
    const CString program = NormalizePath(programPath);
    const int slash = program.ReverseFind('/');
    AfxProgramStart start;
    start.workingFolder = program.Left(slash);
    CProgramRun run;
    const UINT started =
        AfxStartProgramIn("strip --strip-all -- " + QuotePathForCommandLine(program.Mid(slash + 1)), &run, start);
    if (started < 32 || !run.WaitForEnd(120000) || run.GetExitCode() != 0) {
        if (started >= 32 && !run.WaitForEnd(0))
            run.EndProcessGroup();
        theApp.WriteLog("The program " + program + " could not be stripped of its debugging information.");
    }
}

// The release folder's db holds the program's records with their kept passwords (and a web
// program's form key): only the account the program runs as may enter it (0700) and read its
// files (0600), whatever the account's file mode mask. A mode that cannot be set is logged.
void ProtectReleaseDatabase(const CString& releaseFolder)
{
    namespace fs = std::filesystem;
    const fs::path db = NormalizePath(releaseFolder + "\\db").GetString();
    std::error_code error;
    if (!fs::is_directory(db, error))
        return;
    auto protect = [](const fs::path& path, fs::perms mode) {
        std::error_code failed;
        fs::permissions(path, mode, fs::perm_options::replace, failed);
        if (failed)
            theApp.WriteLog(CString("The mode of ") + path.c_str() + " could not be set: " + failed.message().c_str());
    };
    protect(db, fs::perms::owner_all);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(db, error))
        if (!entry.is_symlink(error))
            protect(entry.path(), entry.is_directory(error) ? fs::perms::owner_all
                                                            : fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace

CString MissingProgramBuildTools()
{
    auto inPath = [](const char* name) {
        const char* path = std::getenv("PATH");
        CString rest = path ? path : "";
        while (!rest.IsEmpty()) {
            int colon = rest.Find(':');
            CString folder = colon < 0 ? rest : rest.Left(colon);
            rest = colon < 0 ? CString() : rest.Mid(colon + 1);
            if (!folder.IsEmpty() && AfxIsRegularFile(folder + "/" + name))
                return TRUE;
        }
        return FALSE;
    };
    CString missing;
    auto add = [&missing](const char* what) { missing += missing.IsEmpty() ? CString(what) : CString(", ") + what; };
    if (!inPath("cmake"))
        add("cmake (Debian package \"cmake\")");
    if (!inPath("c++") && !inPath("g++") && !inPath("clang++"))
        add("a C++ compiler (Debian package \"g++\")");
    if (!AfxIsRegularFile(ProgramPlatformPackage() + "/lib/cmake/OrvoPlatform/OrvoPlatformConfig.cmake"))
        add("the platform package (the folder \"sdk\" beside the program)");
    // make alone missing is left to the start of the build, which explains the environment.
    if (missing.IsEmpty())
        return CString();
    if (!inPath("make"))
        add("make (Debian package \"make\")");
    return "Missing for the build: " + missing + ".";
}

CString ProgramPlatformPackage()
{
    return NormalizePath(ProgramDirectory + "\\sdk");
}

BOOL CheckProgramBuildTools()
{
    CString missing = MissingProgramBuildTools();
    if (missing.IsEmpty())
        return TRUE;
    ReportBuild(CString(kToolsReminder) + "\n" + missing);
    return FALSE;
}

int COrvoApp::BuildGeneratedProject(CCodeGenerator* pGenerator, CString& programPath)
{
    GeneratedBuild build;
    if (!StartGeneratedBuild(pGenerator, build, 0)) {
        programPath = build.programPath;
        return 0;
    }
    if (!FinishGeneratedBuild(build, programPath))
        return 0;
    if (!build.strKeptDatabases.IsEmpty())
        AfxMessageBox(build.strKeptDatabases, MB_OK);
    return 1;
}

int StartGeneratedBuild(CCodeGenerator* pGenerator, GeneratedBuild& build, int jobs)
{
    CString& programPath = build.programPath;
    const CString& makePattern = theApp.m_strMakePattern;
    const CString& makeParameters = theApp.m_strMakeParameters;
    // 1. The tools: cmake, a compiler, make and the platform package.
    if (!CheckProgramBuildTools())
        return 0;
    if (makePattern.IsEmpty() || makeParameters.IsEmpty()) {
        theApp.WriteLog("The build was skipped: the run wrote no make file.");
        programPath.Empty();
        return 0;
    }
    build.pFlagged = theApp.m_pCodeGenerator;
    auto flagError = [&build]() {
        if (build.pFlagged)
            build.pFlagged->SetError(1);
    };

    // 2, 3. The release folder, under the release root; a program left by an earlier build goes.
    // The root maps to the user's data folder, whose parents may not exist yet.
    const CString releaseRoot = "C:\\Product_Released";
    if (!AfxIsDirectory(releaseRoot)) {
        std::error_code error;
        std::filesystem::create_directories(NormalizePath(releaseRoot).GetString(), error);
    }
    CString projectFolder = pGenerator->m_strProjectFolder;
    projectFolder.TrimRight();
    if (projectFolder.Right(1) == "/" || projectFolder.Right(1) == "\\")
        projectFolder = projectFolder.Left(projectFolder.GetLength() - 1);
    const CString name = pGenerator->m_strProjectName;
    const CString releaseFolder = releaseRoot + "\\" + name;
    if (!AfxIsDirectory(releaseFolder))
        AfxCreateDirectory(releaseFolder);
    programPath = releaseFolder + "\\" + name;
    AfxDeleteFile(programPath);
    const CString makePath = releaseFolder + "\\" + name + ".mak";

    // 4. Built in place when the project was generated into the release folder itself.
    const BOOL inPlace = NormalizePath(projectFolder) == NormalizePath(releaseFolder);
    // 5. The project is copied in; a database the release folder has already is kept with its
    // rows when the program can use it, and kept aside otherwise. The designer hears of a
    // database kept aside at once, of one kept once the program is built.
    if (!inPlace)
        SetCursor(WaitCursor);
    ReleaseDatabaseOutcome databases;
    if (!CopyProjectIntoRelease(projectFolder, releaseFolder, databases)) {
        ReportBuild(databases.strSetAside.IsEmpty() ? databases.strFailure
                                                    : databases.strSetAside + "\n" + databases.strFailure);
        programPath.Empty();
        return 0;
    }
    if (!databases.strSetAside.IsEmpty())
        ReportBuild(databases.strSetAside);
    if (!databases.strKept.IsEmpty())
        theApp.WriteLog(databases.strKept);
    build.strKeptDatabases = databases.strKept;
    // 6 to 8. The make file, from the pattern the run used, for the release folder. Built in
    // place, the project's own make file serves when it has the program's name; the frames of
    // the testing and remote-controlled programs name theirs after the frame.
    if (!inPlace || !AfxIsRegularFile(makePath)) {
        CString parameters = "Project_MakeFile_Directory = " + QuotePathForCommandLine(NormalizePath(releaseFolder)) +
                             ";\r\n\r\n" + makeParameters;
        int frames = makePattern.Find("Project Frames");
        CString storeKey = frames >= 0 ? makePattern.Mid(frames + 14) : CString();
        CString makeText;
        if (!pGenerator->ExpandProjectPattern(makePattern, storeKey, 1, CString(), -1, parameters, CString(), &makeText,
                                              "the make file '" + makePath + "'")) {
            programPath.Empty();
            return 0;
        }
        makeText = ExpandTabEscapes(makeText);
        COutputFile output;
        FILE* file = output.Open(makePath, TRUE) ? output.GetStream() : nullptr;
        BOOL written = file != nullptr && WriteTextToFile(makeText, file);
        int error = written ? 0 : errno;
        if (file && !output.Close() && written) {
            written = FALSE;
            error = errno;
        }
        if (!written) {
            ReportBuild(
                FileFailureReport("14. The File Does Not Exist Or Could Not Be Read: " + makePath, makePath, error));
            programPath.Empty();
            return 0;
        }
    }

    // 9. make, in the release folder, its output and errors into Build_Log.txt of the project
    // folder (the release folder holds what a user runs, and the log names the build's folders);
    // the tool's own current folder stays as it is.
    const CString logPath = projectFolder + "\\Build_Log.txt";
    AfxProgramStart start;
    start.workingFolder = releaseFolder;
    start.outputFile = logPath;
    start.bOwnProcessGroup = TRUE;
    start.environment.push_back("OrvoPlatform_ROOT=" + ProgramPlatformPackage());
    // Builds side by side share the processors: each compiles with its part of them.
    if (jobs > 0)
        start.environment.push_back("CMAKE_BUILD_PARALLEL_LEVEL=" + IntToText(jobs));
    CProgramRun& run = build.run;
    UINT started = AfxStartProgramIn("make -f " + QuotePathForCommandLine(NormalizePath(makePath)), &run, start);
    if (started == WINEXEC_FILE_NOT_FOUND || started == WINEXEC_PATH_NOT_FOUND || started == WINEXEC_BAD_FORMAT) {
        ReportBuild(EnvironmentHelp(inPlace) + StartFailureReason(started));
        return 0;
    }
    if (started < 32) {
        // 10. The system could not make a process.
        ReportBuild(CString(kBuildFailed) + "\n" + StartFailureReason(started));
        flagError();
        return 0;
    }

    build.name = name;
    build.releaseFolder = releaseFolder;
    build.logPath = logPath;
    build.makePath = makePath;
    build.bInPlace = inPlace;
    return 1;
}

int FinishGeneratedBuild(GeneratedBuild& build, CString& programPath)
{
    programPath = build.programPath;
    const CString& name = build.name;
    const CString& releaseFolder = build.releaseFolder;
    const CString& logPath = build.logPath;
    const CString& makePath = build.makePath;
    const BOOL inPlace = build.bInPlace;
    CProgramRun& run = build.run;
    auto flagError = [&build]() {
        if (build.pFlagged)
            build.pFlagged->SetError(1);
    };
    // 11. The build is waited for; messages go on meanwhile.
    theApp.m_strBuiltProgram = programPath;
    CBuildProgressDlg progress(&run);
    progress.m_strProgram = name;
    if (progress.DoModal() != IDOK || progress.m_bCancelled) {
        run.EndProcessGroup();
        run.WaitForEnd(5000);
    }
    // Whatever ended the window, make has ended when the build is judged.
    while (!run.WaitForEnd(50))
        AfxPumpPendingMessages();
    const int status = run.GetExitCode();
    CString output;
    if (FILE* log = AfxFopen(logPath, "rb")) {
        char buffer[4096];
        size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, log)) > 0)
            output += CString(buffer, (int)read);
        std::fclose(log);
    }
    const BOOL failed = status != 0 || !AfxIsRegularFile(programPath);
    // A failed build's output is what the designer needs to see in the log; a successful one's
    // stays in the project folder's build log alone.
    theApp.WriteLog("The build of " + name + " (make -f " + makePath + ") ended with status " + IntToText(status) +
                    (failed ? ":\n" + output : ": its output is in " + logPath + "."));
    if (failed) {
        CString cause = progress.m_bCancelled ? CString("The build was cancelled.") : FirstErrorLine(output);
        if (cause.IsEmpty())
            cause = status != 0 ? "make ended with status " + IntToText(status) + "."
                                : CString("make ended without making the program ") + name + ".";
        ReportBuild(CString(kBuildFailed) + "\n" + cause);
        flagError();
        return 0;
    }

    // 12. The release folder keeps what a user runs: the program, stripped of its debugging
    // information, its database and resources, its web pages, the books and texts; the build's
    // files go, the build's list and log (a text the copy of the project brought) too. Built in
    // place, only the build folder goes, so that the sources stay. CMake's build folder goes whole
    // (its links to the headers too).
    RemoveFolderTree(releaseFolder + "\\build");
    if (!inPlace) {
        RemoveGeneratedFiles(releaseFolder, CString(),
                             ";db;res;WWW;User Picture;使用者图片;Html_Book;Form_Dialog_Definition_Book;Window_JPEG_Book;"
                             "Description_Book;WWW_Book;ProcessCode_Comment_Book;",
                             ";" + name + ";");
        for (const char* buildText : {"CMakeLists.txt", "Build_Log.txt"})
            AfxDeleteFile(releaseFolder + "\\" + buildText);
    }
    StripReleasedProgram(programPath);
    ProtectReleaseDatabase(releaseFolder);
    return 1;
}
