// The writer of everything that makes the generated classes an application: the main program
// (composed here line by line), the project, workspace and make files, and then the framework
// and support files of the file table (FrameworkFiles.cpp).

#include "generator/CodeGenerator.h"

#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextFiles.h"
#include "common/TextScan.h"
#include "formrules/FormStore.h"
#include "generator/GenerationReport.h"
#include "generator/OutputFiles.h"
#include "generator/PatternEngine.h"
#include "generator/project/SourceTidy.h"
#include "generator/GenerationReport.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageBox.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace {

// The lines joined, each with its line end.
CString Lines(std::initializer_list<const char*> lines)
{
    CString text;
    for (const char* line : lines)
        text += CString(line) + kLineEnd;
    return text;
}

} // namespace

void CCodeGenerator::ReportProjectFileFailure(const CString& message)
{
    ReportUnwrittenFile(message);
    SetError(1);
}

BOOL CCodeGenerator::ExpandProjectPattern(const CString& patternPath, const CString& storeKey, int frameKind,
                                          const CString& defaultFolder, int rowNumber, const CString& parameterText,
                                          const CString& outputPath, CString* pResult, const CString& what)
{
    CString builtIn;
    if (!storeKey.IsEmpty())
        builtIn = theFormStore.LoadBuiltInPattern(frameKind, defaultFolder, rowNumber, storeKey, 0);
    auto engine = std::make_unique<CPatternEngine>(patternPath);
    CString result;
    BOOL ok = engine->GenerateFromPattern(patternPath, parameterText, outputPath, &result, builtIn);
    if (!ok) {
        // The engine shows nothing of its own: the log says which pattern failed, for which file,
        // and why, and the run is flagged so that it is not reported complete.
        theApp.WriteLog("The pattern '" + patternPath + "' of " + what + " failed:\n" + engine->GetLastErrorText());
        SetError(1);
        return FALSE;
    }
    if (pResult)
        *pResult = result;
    return TRUE;
}

BOOL CCodeGenerator::WriteProjectText(const CString& path, const CString& text, const CString& failureMessage)
{
    COutputFile output;
    FILE* file = output.Open(path, TRUE) ? output.GetStream() : nullptr;
    // A source of the project that the run keeps a record of goes in tidy (see SourceTidy.h).
    const BOOL recorded = file != nullptr && IsRecordedSource(path);
    std::string tidyRoom;
    const std::string_view written = recorded ? RecordedSourceText(text.Str(), tidyRoom) : std::string_view(text.Str());
    BOOL ok = file != nullptr && std::fwrite(written.data(), 1, written.size(), file) == written.size();
    int error = ok ? 0 : errno;
    if (file && !output.Close() && ok) {
        ok = FALSE;
        error = errno;
    }
    if (!ok)
        ReportProjectFileFailure(FileFailureReport(failureMessage, path, error));
    else if (recorded)
        NoteRecordedSource(path, written,
                           written.data() != text.GetString() ? std::string(text.Str()) : std::string(),
                           written.data() != text.GetString());
    return ok;
}

CString CCodeGenerator::MainProgramFileName(LPCTSTR ending)
{
    // Written whole, so that the build's list of the framework's files finds them.
    return CString(ending) == ".h" ? "main_start_program.h" : "main_start_program.cpp";
}

void CCodeGenerator::BuildMainProgram(CString projectName, CString startClassName, CString startProcessName,
                                      CString /*ignored*/)
{
    // 1. The project folder, one level.
    CString folder = m_strProjectFolder;
    if (folder.Right(1) == "\\" || folder.Right(1) == "/")
        folder = folder.Left(folder.GetLength() - 1);
    if (!folder.IsEmpty() && !AfxIsDirectory(folder))
        AfxCreateDirectory(folder);

    // 2 to 4. The main program's header, the resource numbering, the main program's source.
    BOOL hasStart = !startClassName.IsEmpty() && !m_strStartStateName.IsEmpty();
    CString headerPath = m_strProjectFolder + MainProgramFileName(".h");
    if (!WriteProjectText(headerPath, MainProgramHeaderText(),
                          "14. The File Does Not Exist Or Could Not Be Read: " + headerPath))
        return;
    SeedResourceCounters();
    if (!hasStart && !m_bFolderGiven)
        TellUser(CString("Caution! You must indicate a 'starting state' in a workflow of a process.\n") +
                          "Otherwise, the new generated program must be started at menu 'Form' on main menu bar.",
                      MB_OK);
    CString sourcePath = m_strProjectFolder + MainProgramFileName(".cpp");
    if (!WriteProjectText(sourcePath, MainProgramSourceText(startClassName, startProcessName),
                          "14. The File Does Not Exist Or Could Not Be Read: " + sourcePath))
        return;

    // 5, 6. The source lists, then the project, workspace and make files.
    AddFrameworkSourceEntries(projectName);
    if (!WriteProjectFilesOfKind(projectName))
        return;

    // 7. The resource folders and the browser view's resources.
    CopyResourceFolders();

    // 8, 9. The file table.
    WriteFrameworkFiles();
}

CString CCodeGenerator::MainProgramHeaderText() const
{
    CString text = CString('/', 57) + kLineEnd;
    text += Lines({"////main_start_program.h", "", "#ifndef __MAIN_START_PROGRAM_H__", "#define __MAIN_START_PROGRAM_H__", "",
                   "void\tMain_Start_Program();"});
    if (m_bTestingGlobalState == 1)
        text += Lines({"int\t\tUntil_State(int X, int Y);", "int\t\tGlobalStateTesting(CString sID, long lProcessTag);"});
    text += Lines({"", "#endif"});
    return text;
}

CString CCodeGenerator::MainProgramSourceText(const CString& startClassName, const CString& startProcessName) const
{
    const BOOL globalState = m_bTestingGlobalState == 1;
    const BOOL hasStart = !startClassName.IsEmpty() && !m_strStartStateName.IsEmpty();

    // The head and its includes.
    CString text = CString('/', 67) + kLineEnd;
    text += CString("//") + "main_start_program" + ".cpp :" + kLineEnd + kLineEnd;
    text += CString("#include ") + "\"stdafx.h\"" + kLineEnd;
    text += CString("#include <math.h>") + kLineEnd;
    for (const char* header : {"_convert.h", "_user_calculation.h", "main_start_program.h"})
        text += CString("#include \"") + header + "\"" + kLineEnd;
    if (hasStart)
        text += "#include \"" + m_strStartProcessInclude + "\"" + kLineEnd;

    if (globalState)
        text += m_strGlobalVariableSection + kLineEnd + "extern int AutoTestingGlobalState_Path_Tag; " + kLineEnd;

    // The entry function: the start process of the start state, when the model names one.
    text += Lines({"", "void Main_Start_Program()", "{", "  //Note: this project must be indicated a starting state. "});
    if (hasStart) {
        text += "\t" + startClassName + " O_" + startClassName + ";" + kLineEnd;
        text += "\tCString sTate = \"" + m_strStartStateName + "\";" + kLineEnd;
        text += "\tO_" + startClassName + "." + startProcessName + "(sTate);" + kLineEnd;
    }
    text += CString(kLineEnd) + "}" + kLineEnd + kLineEnd;
    if (!globalState)
        return text;

    // Until_State and the head of GlobalStateTesting. The record file is written only when it
    // could be opened.
    text += CString('/', 54) + kLineEnd;
    text += Lines({"\t//-- Global State Testing Functions", "int Until_State(int X, int Y)", "{",
                   "\t//**calculate Until_State(X1, Until_State(X2, int Y2)) from the last one Until_State(X2, int Y2).",
                   "\tint iReturn = 0;"});
    text += "\tint iUntil_State_Total = " + m_strUntilStateCount + ";" + kLineEnd;
    text += Lines({"\tstatic int iTested_Period = 0;",
                   "\tstatic int iCurrent_Period = iUntil_State_Total-1;//from last one until done first",
                   "\tif (iCurrent_Period > iTested_Period)",
                   "\t{",
                   "\t\tif (Y == 1)\t      //last Y is 1",
                   "\t\t\tiReturn = 1;",
                   "\t\telse if (X == 1)  //X=1&&(Y==0 || Y==-1)",
                   "\t\t\tiReturn = -1; //not reached the result 1 nor 0.",
                   "\t\telse              //X=0&&(Y==0 || Y==-1)",
                   "\t\t\tiReturn = 0;",
                   "\t}",
                   "\telse if (iCurrent_Period == iTested_Period)",
                   "\t{",
                   "\t\tif (Y == 1)\t      //last Y is 1",
                   "\t\t\tiReturn = 1;",
                   "\t\telse if (X == 1)  //X=1&&(Y==0 || Y==-1)",
                   "\t\t\tiReturn = -1; //not reached the result 1 nor 0.",
                   "\t\telse if (Y == 0)  //X=0",
                   "\t\t\tiReturn = 0;  //finishing any GlobalStateTesting()",
                   "\t\telse if (Y == -1) //X=0",
                   "\t\t{",
                   "\t\t\tiReturn = -1; //continue to nexr period",
                   "\t\t\tiTested_Period++; //for a next GlobalStateTesting()",
                   "\t\t}",
                   "\t}",
                   "\telse if (iCurrent_Period < iTested_Period)",
                   "\t{",
                   "\t\tiReturn = Y;",
                   "\t}",
                   "\tif (iCurrent_Period == 0)",
                   "\t{",
                   "\t\tiCurrent_Period = iUntil_State_Total-1;",
                   "\t\tif (iReturn == 0)",
                   "\t\t\tiTested_Period = 0;\t //finish any GlobalStateTesting()",
                   "\t}",
                   "\telse",
                   "\t\tiCurrent_Period--;//leftward to calculate a left Until_State()",
                   "\treturn iReturn;",
                   "}",
                   "",
                   "int GlobalStateTesting(CString sID, long lProcessTag)",
                   "{",
                   "\t//-- Static Variables Section",
                   "\tstatic BOOL bGlobalStateTesting = FALSE;",
                   "\tstatic int sGlobalStateTesting_Remaind = 0;",
                   "\tstatic int sGlobalStateTesting_MultiTenThousand = -1;\t//How many \"10000\"",
                   "\tstatic FILE* fp;",
                   ""});
    text += "\tif (lProcessTag ==  " + IntToText((int)m_lGlobalStateTestTag) + ")" + kLineEnd;
    text += Lines({"\t\tbGlobalStateTesting = TRUE;",
                   "\tif (!bGlobalStateTesting)",
                   "\t\treturn -1;",
                   "\t//-- Record the process path",
                   "\tCString cString = sID + \",\";",
                   "\tsGlobalStateTesting_Remaind = (sGlobalStateTesting_Remaind % 1000);",
                   "\tif (sGlobalStateTesting_Remaind == 0)",
                   "\t{\t// First time in each ten thousand accesses",
                   "\t\tsGlobalStateTesting_MultiTenThousand++;",
                   "\t\tif (sGlobalStateTesting_MultiTenThousand > 0 && fp != NULL)",
                   "\t\t\tfclose(fp);",
                   "\t\tCString PathRecordFileName = \"Global__State_Testing_Record\";",
                   "\t\tfp = fopen(PathRecordFileName, \"wb\");",
                   "\t\tif (fp != NULL)",
                   "\t\t\tfwrite(cString, sizeof( char ), cString.GetLength(), fp);",
                   "\t}",
                   "\telse if (fp != NULL)",
                   "\t\tfwrite(cString, sizeof( char ), cString.GetLength(), fp);",
                   "\tsGlobalStateTesting_Remaind++;",
                   "",
                   "    //-- Add Your Global State Testing Statements",
                   ""});

    // The test.
    if (!m_strGlobalTestSpec.IsEmpty())
        text += m_strGlobalStateStatements + "\tint iResult = " + m_strGlobalTestSpec + ";" + kLineEnd;
    else
        text += CString("\tint iResult = -1;") + kLineEnd;
    text += kLineEnd;

    // The tail: a result ends the program after its message.
    text += Lines({"",
                   "\t//-- End Of Add",
                   "\tif (iResult == 1)",
                   "\t{",
                   "\t\tCString sMsg = \"The Global State Testing Gets 'true' Now !\";",
                   "\t\tAfxMessageBox(sMsg);",
                   "\t\tif (fp != NULL)",
                   "\t\t\tfclose(fp);",
                   "\t\texit(0);",
                   "\t}",
                   "\telse if (iResult == 0)",
                   "\t{",
                   "\t\tCString sMsg = \"The Global State Testing Gets 'fals' Here !\";",
                   "\t\tAfxMessageBox(sMsg);",
                   "\t\tif (fp != NULL)",
                   "\t\t\tfclose(fp);",
                   "\t\texit(0);",
                   "\t}",
                   "\treturn -1;//continue the testing",
                   "}"});
    return text;
}

// ---- Project, workspace and make files ----

void CCodeGenerator::AddFrameworkSourceEntries(const CString& projectName)
{
    // A row the support sources listed already is not listed twice: the make file would build
    // and link that unit twice.
    auto addRow = [](CString& list, const CString& row) {
        if (list.Find("\n" + row) >= 0)
            return FALSE;
        list += row;
        return TRUE;
    };
    AddSourceEntry("main_start_program", TRUE);
    AddSourceEntry("main_start_program", FALSE);
    ++m_nSourceFiles;
    const CString& N = projectName;
    for (const CString& name : {CString("ChildFrm;cpp;cpp;"), CString("MainFrm;cpp;cpp;"), N + ";cpp;cpp;",
                                N + ";rc;rc;", N + "Doc;cpp;cpp;", N + "View;cpp;cpp;",
                                CString("_DatabaseRegister;cpp;cpp;"), CString("_convert;cpp;cpp;"),
                                CString("_user_calculation;cpp;cpp;"), CString("StdAfx;cpp;cpp;")})
        if (addRow(m_strMakeFileCPPFile, name + kLineEnd))
            ++m_nSourceFiles;
    for (const CString& name : {CString("ChildFrm;h;h;"), CString("MainFrm;h;h;"), N + ";h;h;", N + ";rc;rc;",
                                N + "Doc;h;h;", N + "View;h;h;", CString("_DatabaseRegister;h;h;"),
                                CString("_convert;h;h;"), CString("_user_calculation;h;h;"), CString("StdAfx;h;h;"),
                                CString("Resource;h;h;")})
        addRow(m_strMakeFileHFile, name + kLineEnd);
}

CString CCodeGenerator::ProjectFilesParameterText()
{
    CString text = "Project_Is_WebApplication = " + IntToText(m_nWebServerMode) + ";\r\n";
    text += "GeneralApplication = " + m_strProjectName + ";\r\n\r\n";
    // A program with browser buttons links the page view and the entry that shows its pages.
    text += m_bHasButtonWeb > 0 ? "Project_Has_IEHtmlView = 1;\r\n\r\n" : "Project_Has_IEHtmlView = ;\r\n\r\n";
    m_strLinkLibraries.Empty();
    text += "GeneralLinkLibList =" + m_strLinkLibraries + ";\r\n\r\n";
    // The make file runs on this machine: the folder in its on-disk form.
    text += "Project_MakeFile_Directory =" + QuotePathForCommandLine(NormalizePath(m_strOutputFolder)) + ";\r\n\r\n";
    text += m_strSourceHFiles + ";\r\n\r\n";
    text += m_strSourceCPPFiles + ";\r\n\r\n";
    text += m_strMakeFileHFile + "\r\n";
    text += m_strMakeFileCPPFile + "\r\n";
    return text;
}

CString CCodeGenerator::FramePatternPath(const CString& patternPath) const
{
    auto found = [](const CString& path) {
        return AfxIsRegularFile(path) || AfxIsRegularFile(path + "__PATTERN") ||
               !theFormStore.LoadBuiltInPattern(1, CString(), -1, path, 0).IsEmpty();
    };
    if (found(patternPath))
        return patternPath;
    const CString frames = "\\Project Frames\\";
    int at = patternPath.Find(frames);
    int split = patternPath.ReverseFind('\\');
    if (at < 0 || split < at + frames.GetLength())
        return patternPath;
    CString inherited = patternPath.Left(at + frames.GetLength()) + "GeneralApplication" + patternPath.Mid(split);
    return found(inherited) ? inherited : patternPath;
}

BOOL CCodeGenerator::WriteProjectFilesOfKind(const CString& projectName)
{
    CString parameters = ProjectFilesParameterText();
    ++m_nSourceFiles;

    // The files by kind: a window program (the server services too) names them after itself,
    // the others after their frame; the first row that applies wins.
    struct KindFiles
    {
        BOOL applies;
        const char* frame;
        const char* projectKey; // null: the frame's "GeneralApplicationDSP"
    };
    const KindFiles kinds[] = {
        {m_bProgram == 1 || m_bServerService == 1, "GeneralApplication", nullptr},
        {m_bTestingStatement == 1 || m_bTestingGroupData != 0, "GeneralTesting", "GeneralTesting.dsp"},
        {m_bTestingGlobalState == 1, "GeneralStateControl", "GeneralStateControl.dsp"},
        {m_bRemoteControl == 1, "GeneralCommunication", "GeneralCommunication.dsp"}};
    const KindFiles* kind = nullptr;
    for (const KindFiles& row : kinds)
        if (row.applies) {
            kind = &row;
            break;
        }
    if (!kind) {
        ReportProjectFileFailure("The run's kind of software has no project files: " + m_strKindId);
        return FALSE;
    }
    const CString frame = kind->frame;
    const CString base = kind->projectKey ? frame : projectName;
    const CString frames = ProgramDirectory + "\\Language\\Project Frames\\" + frame + "\\";
    const CString projectPattern = FramePatternPath(frames + (kind->projectKey ? kind->projectKey : "GeneralApplicationDSP"));
    const CString workspacePattern = FramePatternPath(frames + "GeneralApplicationDSW");
    const CString makePattern = FramePatternPath(frames + "GeneralApplicationMAK");
    auto expand = [&](const CString& pattern, const CString& output, CString* pResult) {
        return ExpandProjectPattern(pattern, pattern, 1, CString(), -1, parameters, output, pResult,
                                    "the file '" + (output.IsEmpty() ? m_strProjectFolder + base + ".mak" : output) + "'");
    };
    if (!expand(projectPattern, m_strProjectFolder + base + ".dsp", nullptr))
        return FALSE;
    if (!expand(workspacePattern, m_strProjectFolder + base + ".dsw", nullptr))
        return FALSE;

    // The build step writes the make file again from these.
    theApp.m_strMakePattern = makePattern;
    theApp.m_strMakeParameters = parameters;

    // Make-file commands begin with a tab, which the pattern writes as "'\t'".
    CString makeText;
    if (!expand(makePattern, CString(), &makeText))
        return FALSE;
    makeText = ExpandTabEscapes(makeText);
    CString makePath = m_strProjectFolder + base + ".mak";
    if (!WriteProjectText(makePath, makeText, "14. The File Does Not Exist Or Could Not Be Read: " + makePath))
        return FALSE;

    // The make file drives CMake, which reads the project's list of sources from here.
    return expand(FramePatternPath(frames + "GeneralApplicationCMAKE"), m_strProjectFolder + "CMakeLists.txt", nullptr);
}
