// The main program writer: the two main program files, the file table of the framework and
// support files, the application and registration texts, the project, workspace and make files,
// and the resource texts with the model's string table. The pattern engine is recorded, not run:
// each string-mode expansion gives "expanded " and its pattern key.

#include "generator/CodeGenerator.h"

#include "common/UserReport.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "generator/PatternEngine.h"
#include "generator/PatternRecording.h"
#include "platform/core/Embedded.h"
#include "platform/core/Path.h"
#include "platform/ui/Resources.h"
#include "testing/Golden.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {

class MainProgramTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        m_savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
        setenv("XDG_DATA_HOME", (m_data.Path() + "/data").GetString(), 1);
        m_generator = m_model.Prepare("Sales");
        ASSERT_EQ(m_generator->m_bDataError, 0) << m_model.LogText();
        m_generator->m_bProgram = 1;
        m_generator->m_strOutputFolder = m_output.Path() + "/Sales";
        m_generator->m_strProjectFolder = m_generator->m_strOutputFolder + "\\";
        m_generator->m_strFramesFolder = ProgramDirectory + "\\Language\\Project Frames\\GeneralApplication\\";
        m_model.ClearBoxes();
    }
    void TearDown() override { setenv("XDG_DATA_HOME", m_savedData.c_str(), 1); }

    // Runs the writer as the generation run does: the support entries first.
    void Build(const CString& startClass = "", const CString& startProcess = "")
    {
        m_generator->AddSupportSourceEntries();
        m_generator->BuildMainProgram("Sales", startClass, startProcess, "Initial");
    }

    CString Folder() const { return m_generator->m_strOutputFolder; }
    // The lines that end the report of a file of the output folder that could not be written.
    CString WhereAndWhy(int error) const
    {
        return "\nThe folder: " + NormalizePath(Folder()) + "\nThe reason: " + std::strerror(error);
    }
    // The line a report of a file that could not be written begins with.
    static CString NotWritten(const CString& path, int error)
    {
        return FileNotWrittenText(path, error) + "\n";
    }

    // The files of the project folder (not below it) and their texts.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        CString folder = NormalizePath(Folder());
        if (std::filesystem::is_directory(folder.Str()))
            for (const auto& entry : std::filesystem::directory_iterator(folder.Str()))
                if (entry.is_regular_file())
                    files[entry.path().filename().string()] = ReadFileBytes(entry.path().c_str());
        return files;
    }

    // The calls recorded for one pattern key.
    std::vector<RecordedExpansion> CallsOf(const CString& key) const
    {
        std::vector<RecordedExpansion> found;
        for (const RecordedExpansion& call : m_patterns.calls)
            if (PatternRecording::KeyOf(call.patternName) == key)
                found.push_back(call);
        return found;
    }

    GeneratorFixture m_model;
    TempFolder m_output;
    TempFolder m_data;
    std::string m_savedData;
    SavedValue<CString> m_savedMakePattern{theApp.m_strMakePattern};
    SavedValue<CString> m_savedMakeParameters{theApp.m_strMakeParameters};
    std::unique_ptr<CCodeGenerator> m_generator;
    PatternRecording m_patterns;
};

int Occurrences(const CString& text, LPCTSTR part)
{
    int count = 0;
    for (int at = text.Find(part); at >= 0; at = text.Find(part, at + 1))
        ++count;
    return count;
}

const char kCaution[] = "Caution! You must indicate a 'starting state' in a workflow of a process.\n"
                        "Otherwise, the new generated program must be started at menu 'Form' on main menu bar.";

TEST_F(MainProgramTest, MainProgramFilesByStartStateAndGlobalStateKind)
{
    struct Case
    {
        bool start;
        bool globalState;
        const char* golden;
    };
    for (const Case& c : {Case{true, false, "main_start"}, Case{false, false, "main_nostart"},
                          Case{true, true, "main_start_gs"}, Case{false, true, "main_nostart_gs"}}) {
        SCOPED_TRACE(c.golden);
        m_generator->m_bTestingGlobalState = c.globalState ? 1 : 0;
        m_generator->m_strStartStateName = c.start ? "Order Taken" : "";
        m_generator->m_strStartProcessInclude = "Order.h";
        // With a start state the test is given; without, the global state has no test.
        m_generator->m_strGlobalTestSpec = c.start ? "Until_State(X1 == 1, Until_State(X2, -1))" : "";
        m_generator->m_strUntilStateCount = c.start ? "2" : "0";
        m_generator->m_strGlobalVariableSection = "int X1 = 0;\r\nint X2 = 0;";
        m_generator->m_strGlobalStateStatements = "\tX2 = X1 + 1;\r\n";
        m_generator->m_lGlobalStateTestTag = 17;
        m_model.ClearBoxes();
        m_generator->BuildMainProgram("Sales", "COrder", "Take_Order", "Initial");
        auto files = Files();
        EXPECT_GOLDEN(files["main_start_program.h"], (std::string(c.golden) + ".h").c_str());
        EXPECT_GOLDEN(files["main_start_program.cpp"], (std::string(c.golden) + ".cpp").c_str());
        EXPECT_EQ(m_model.BoxTexts(), c.start ? std::vector<CString>{} : std::vector<CString>{kCaution});
        if (c.globalState && !c.start) {
            EXPECT_NE(files["main_start_program.cpp"].find("\tint iResult = -1;\r\n"), std::string::npos);
            EXPECT_NE(files["main_start_program.cpp"].find("\tint iUntil_State_Total = 0;\r\n"), std::string::npos);
        }
    }
    // A folder fixed before the run (later programs of one web command) is not cautioned.
    m_generator->m_strStartStateName.Empty();
    m_generator->m_bFolderGiven = 1;
    m_model.ClearBoxes();
    m_generator->BuildMainProgram("Sales", "COrder", "Take_Order", "Initial");
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

TEST_F(MainProgramTest, MainProgramThatCannotBeCreatedIsReportedAndFlagged)
{
    // A folder stands where the header should be written.
    std::filesystem::create_directories((NormalizePath(Folder()) + "/main_start_program.h").Str());
    m_generator->m_strStartStateName = "Order Taken";
    Build("COrder", "Take_Order");
    EXPECT_EQ(m_generator->m_bDataError, 1);
    ASSERT_EQ(m_model.BoxTexts().size(), 1u);
    EXPECT_EQ(m_model.BoxTexts()[0], NotWritten(Folder() + "\\main_start_program.h", EISDIR) +
                                         "14. The File Does Not Exist Or Could Not Be Read: " + Folder() +
                                         "\\main_start_program.h" + WhereAndWhy(EISDIR));
    EXPECT_NE(m_model.LogText().Find("main_start_program.h"), -1);
    EXPECT_TRUE(m_patterns.calls.empty());
}

// The table's rows by the run's flags: which files are written, each from which pattern.
TEST_F(MainProgramTest, FileTableRowsFollowTheFlags)
{
    const CString remainders = NormalizePath(m_data.Path() + "/data") + "/orvo/Language/Project Frames/GeneralApplication/";
    std::map<std::string, CString> baseline = {
        {"ChildFrm.cpp", "\\GeneralApplication\\ChildFrmCPP"},
        {"ChildFrm.h", "\\GeneralApplication\\ChildFrmH"},
        {"MainFrm.cpp", "\\GeneralApplication\\MainFrmCPP"},
        {"MainFrm.h", "\\GeneralApplication\\MainFrmH"},
        {"Sales.cpp", "\\GeneralApplication\\GeneralApplicationCPP"},
        {"Sales.h", "\\GeneralApplication\\GeneralApplicationH"},
        {"Sales.rc", "\\GeneralApplication\\GeneralApplicationRC"},
        {"SalesDoc.cpp", "\\GeneralApplication\\GeneralApplicationDocCPP"},
        {"SalesDoc.h", "\\GeneralApplication\\GeneralApplicationDocH"},
        {"SalesView.cpp", "\\GeneralApplication\\GeneralApplicationViewCPP"},
        {"SalesView.h", "\\GeneralApplication\\GeneralApplicationViewH"},
        {"Resource.h", "\\GeneralApplication\\ResourceH"},
        {"StdAfx.cpp", "\\GeneralApplication\\StdAfxCPP"},
        {"StdAfx.h", "\\GeneralApplication\\StdAfxH"},
        {"_DatabaseRegister.h", "\\Database_Register\\DatabaseRegisterH"},
        {"_DatabaseRegister.cpp", "\\Database_Register\\DatabaseRegisterCPP"},
        {"_CommonOpenSource.h", "\\GeneralApplication\\CommonOpenSourceH"},
        {"_CommonOpenSource.cpp", "\\GeneralApplication\\CommonOpenSourceCPP"},
        {"_Convert.h", "\\GeneralApplication\\ConvertH"},
        {"_Convert.cpp", "\\GeneralApplication\\ConvertCPP"},
        // The grid's header includes the memory drawing header: it comes with the grid.
        {"_MemDC.h", "\\GeneralApplication\\MemDCH"},
        {"_User_Calculation.h", remainders + "User_CalculationH__REMAIN"},
        {"_User_Calculation.cpp", remainders + "User_CalculationCPP__REMAIN"}};
    ASSERT_EQ(baseline.size(), 23u);
    auto rows = [](std::initializer_list<const char*> pairs) {
        std::map<std::string, CString> added;
        for (auto it = pairs.begin(); it != pairs.end(); it += 2)
            added[*it] = CString("\\GeneralApplication\\") + *(it + 1);
        return added;
    };
    const auto editWindow = rows({"_ColorEditWnd.h", "ColorEditWndH", "_ColorEditWnd.cpp", "ColorEditWndCPP", "_Colorizer.h",
                                  "ColorizerH", "_Colorizer.cpp", "ColorizerCPP", "_ScriptText.h", "ScriptTextH",
                                  "_ScriptText.cpp", "ScriptTextCPP", "_UndoFrame.h", "UndoFrameH", "_UndoFrame.cpp",
                                  "UndoFrameCPP", "_GrammarColorizer.h", "GrammarColorizerH", "_GrammarColorizer.cpp",
                                  "GrammarColorizerCPP", "_ScrollDialog.h", "ScrollDialogH", "_ScrollDialog.cpp",
                                  "ScrollDialogCPP", "_MemDC.h", "MemDCH"});
    const auto browser = rows({"_IEHtmlView.h", "IEHtmlViewH", "_IEHtmlView.cpp", "IEHtmlViewCPP", "_IEHtmlDoc.h", "IEHtmlDocH",
                               "_IEHtmlDoc.cpp", "IEHtmlDocCPP", "_IEHtmlFrm.h", "IEHtmlFrmH", "_IEHtmlFrm.cpp", "IEHtmlFrmCPP",
                               "_IEHtmlDocument2.h", "IEHtmlDocument2H", "_IEHtmlDocument2.cpp", "IEHtmlDocument2CPP",
                               "_IEHtmlObj.h", "IEHtmlObjH", "_ShowIEInfoDlg.h", "ShowIEInfoDlgH", "_ShowIEInfoDlg.cpp",
                               "ShowIEInfoDlgCPP"});
    const auto pictures = rows({"_BCMenu.h", "BCMENUH", "_BCMenu.cpp", "BCMENUCPP", "_BtnST.h", "BTNSTH", "_BtnST.cpp", "BTNSTCPP"});
    // Common sources: rows 50 and 51 write over 16 and 17, and the memory drawing header comes.
    const auto common = rows({"_CommonOpenSource.h", "CommonOpenSourceH", "_CommonOpenSource.cpp", "CommonOpenSourceCPP",
                              "_MemDC.h", "MemDCH"});
    auto web = rows({"_Web_STRING.h", "WEBFORMSTRINGH", "_Web_STRING.cpp", "WEBFORMSTRINGCPP", "_Web_PARSEHTM.h",
                     "WEBFORMPARSEHTMH", "_Web_PARSEHTM.cpp", "WEBFORMPARSEHTMCPP", "_Web_DICT.h", "WEBFORMDICTH",
                     "_Web_DICT.cpp", "WEBFORMDICTCPP", "_Web_CGILib.h", "WEBFORMCGILibH", "_Web_CGILib.cpp",
                     "WEBFORMCGILibCPP", "_Web_Array.h", "WEBFORMARRAYH", "_Web_Array.cpp", "WEBFORMARRAYCPP",
                     "Sales.cpp", "GeneralApplicationWebAppCPP", "Sales.h", "GeneralApplicationWebAppH"});
    web["_DatabaseRegister.h"] = "\\Database_Register\\DatabaseRegisterWebH";
    web["_DatabaseRegister.cpp"] = "\\Database_Register\\DatabaseRegisterWebCPP";

    struct Case
    {
        const char* name;
        int CCodeGenerator::*flag;
        std::map<std::string, CString> added;
    };
    const Case cases[] = {{"baseline", nullptr, {}},
                          {"edit window", &CCodeGenerator::m_bHasEditWindow, editWindow},
                          {"browser button", &CCodeGenerator::m_bHasButtonWeb, browser},
                          {"picture buttons", &CCodeGenerator::m_bUsesPictureButtons, pictures},
                          {"common sources", &CCodeGenerator::m_bUsesCommonOpenSource, common},
                          {"web mode", &CCodeGenerator::m_nWebServerMode, web}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.flag)
            (*m_generator).*c.flag = 1;
        Build();
        std::map<std::string, CString> expected = baseline;
        for (const auto& [file, key] : c.added)
            expected[file] = key;
        expected["main_start_program.h"] = "";
        expected["main_start_program.cpp"] = "";
        expected["Sales.mak"] = "";
        std::map<std::string, CString> written;
        for (const auto& [file, text] : Files())
            written[file] = file.rfind("main_start_program", 0) == 0 || file == "Sales.mak"
                                ? CString()
                                : CString(text.c_str()).Mid(9);
        EXPECT_EQ(written, expected);
        EXPECT_EQ(m_generator->m_bDataError, 0) << m_model.LogText();
        std::filesystem::remove_all(NormalizePath(Folder()).Str());
    }
}

TEST_F(MainProgramTest, WrittenTextTakesPlainSemicolonsAndTabEscapes)
{
    m_patterns.result = [](const CString& name) {
        return PatternRecording::KeyOf(name) == "\\GeneralApplication\\StdAfxH" ? CString("a\\;b ^^t c\\\\;") : CString("x");
    };
    Build();
    EXPECT_EQ(Files()["StdAfx.h"], "a;b \\t c\\;");
}

TEST_F(MainProgramTest, FailingRowEndsTheTableLogsTheEngineAndFlagsTheRun)
{
    m_patterns.fails = [](const CString& name) { return name.Find("GeneralApplicationDocCPP") >= 0; };
    m_patterns.failureText = "3) Error happened when using the pattern: no such parameter";
    Build();
    std::set<std::string> written;
    for (const auto& [file, text] : Files())
        written.insert(file);
    EXPECT_EQ(written, (std::set<std::string>{"main_start_program.h", "main_start_program.cpp", "Sales.mak", "ChildFrm.cpp",
                                              "ChildFrm.h", "MainFrm.cpp", "MainFrm.h", "Sales.cpp", "Sales.h", "Sales.rc"}));
    EXPECT_EQ(m_generator->m_bDataError, 1);
    CString log = m_model.LogText();
    EXPECT_NE(log.Find("row 7"), -1) << log;
    EXPECT_NE(log.Find(Folder() + "\\SalesDoc.cpp"), -1) << log;
    EXPECT_NE(log.Find("3) Error happened when using the pattern: no such parameter"), -1) << log;
}

TEST_F(MainProgramTest, OutputFileThatCannotBeCreatedStopsTheTable)
{
    std::filesystem::create_directories((NormalizePath(Folder()) + "/MainFrm.cpp").Str());
    Build();
    EXPECT_EQ(m_generator->m_bDataError, 1);
    std::vector<CString> boxes = m_model.BoxTexts();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(),
              NotWritten(Folder() + "\\MainFrm.cpp", EISDIR) + "1. The File (2 ) Does Not Exist Or Could Not Be Read: " +
                  Folder() + "\\MainFrm.cpp" + WhereAndWhy(EISDIR));
    EXPECT_EQ(Files().count("MainFrm.h"), 0u);
}

// A command the application source defines and its header does not declare would stop the
// compiler: the run reports it before any build, naming the form whose command it is.
TEST_F(MainProgramTest, ACommandDefinedAndNotDeclaredIsAnErrorOfTheRun)
{
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 0;
    m_generator->m_strAppFileFunctionDefinition_DialogOnMenu +=
        "Sales; Login Dialog; 8; Login_Dialog_8DlgForm; Login_Dialog_8Dlg; IDR_LOGIN_DIALOG_8DLG_TMPL; ; 0; 0; ; ; ;;;\r\n";
    m_generator->m_strAppFileFunctionDefinition_FormView +=
        "Sales; Order Form; 9; Order_Form_9ViewForm; Order_Form_9View; IDR_ORDER_FORM_9VIEW_TMPL; Order_Form_9Doc; 0; 0; ; "
        "; ;1;;Order Form;\r\n";
    const struct
    {
        const char* title;
        const char* header;
        const char* reason; // nullptr: no error
    } cases[] = {
        {"every command declared", "void OnLogin_Dialog_8DlgForm();\nvoid OnOrder_Form_9ViewForm();\nBOOL InitInstance();", nullptr},
        {"a dialog off the menu", "void OnOrder_Form_9ViewForm();\nBOOL InitInstance();",
         "Error! The function CSalesApp::OnLogin_Dialog_8DlgForm() is defined in Sales.cpp and not declared in Sales.h: "
         "the program can not be compiled.\nIt is the command of the dialog 'Login Dialog' (id= 8), which is not on the "
         "menu 'Table' and has no command there; please check the patterns of the application."},
        {"a form on the menu", "void OnLogin_Dialog_8DlgForm();\nBOOL InitInstance();",
         "Error! The function CSalesApp::OnOrder_Form_9ViewForm() is defined in Sales.cpp and not declared in Sales.h: "
         "the program can not be compiled.\nIt is the command of the form 'Order Form' (id= 9); please check the "
         "patterns of the application."},
        {"a function of no form", "void OnLogin_Dialog_8DlgForm();\nvoid OnOrder_Form_9ViewForm();",
         "Error! The function CSalesApp::InitInstance() is defined in Sales.cpp and not declared in Sales.h: the program "
         "can not be compiled.\nPlease check the patterns of the application."},
    };
    for (const auto& c : cases) {
        m_generator->m_bDataError = 0;
        m_model.ClearBoxes();
        const CString header = c.header;
        m_patterns.result = [&header](const CString& name) {
            const CString key = PatternRecording::KeyOf(name);
            if (key == "\\GeneralApplication\\GeneralApplicationCPP")
                return CString("BOOL CSalesApp::InitInstance()\n{\n}\nvoid CSalesApp::OnLogin_Dialog_8DlgForm()\n{\n}\n"
                               "void CSalesApp::OnOrder_Form_9ViewForm()\n{\n}\n");
            return key == "\\GeneralApplication\\GeneralApplicationH" ? header : CString("x");
        };
        Build();
        std::vector<CString> boxes = m_model.BoxTexts();
        if (!c.reason) {
            EXPECT_EQ(m_generator->m_bDataError, 0) << c.title;
            continue;
        }
        EXPECT_EQ(m_generator->m_bDataError, 1) << c.title;
        ASSERT_FALSE(boxes.empty()) << c.title;
        EXPECT_EQ(boxes.back(), c.reason) << c.title;
        // The error log keeps it too (its lines end as the log's do).
        const CString firstLine = CString(c.reason).Left(CString(c.reason).Find('\n'));
        EXPECT_NE(m_model.LogText().Find(firstLine), -1) << c.title << "\n" << m_model.LogText();
    }
}

// ---- The project, workspace and make files ----

TEST_F(MainProgramTest, ProjectFilesShareOneParameterTextAndHandTheMakeFileOver)
{
    theApp.m_strMakePattern = "an earlier run's pattern";
    theApp.m_strMakeParameters = "an earlier run's parameters";
    m_generator->m_strOutputFolder = m_output.Path() + "/My Project/Sales";
    m_generator->m_strProjectFolder = m_generator->m_strOutputFolder + "\\";
    m_patterns.result = [](const CString& name) {
        return name.Right(3) == "MAK" ? CString("all:\r\n'\\t'cmake --build build\r\n") : CString("x");
    };
    Build();

    const CString keys[] = {"\\GeneralApplication\\GeneralApplicationDSP", "\\GeneralApplication\\GeneralApplicationDSW",
                            "\\GeneralApplication\\GeneralApplicationMAK", "\\GeneralApplication\\GeneralApplicationCMAKE"};
    const CString outputs[] = {Folder() + "\\Sales.dsp", Folder() + "\\Sales.dsw", "", Folder() + "\\CMakeLists.txt"};
    CString parameters;
    for (int i = 0; i < 4; ++i) {
        auto calls = CallsOf(keys[i]);
        ASSERT_EQ(calls.size(), 1u) << keys[i];
        EXPECT_EQ(calls[0].outputPath, outputs[i]);
        if (i == 0)
            parameters = calls[0].parameterText;
        EXPECT_EQ(calls[0].parameterText, parameters) << keys[i];
    }
    EXPECT_EQ(theApp.m_strMakePattern, ProgramDirectory + "\\Language\\Project Frames\\GeneralApplication\\GeneralApplicationMAK");
    EXPECT_EQ(theApp.m_strMakeParameters, parameters);
    // The folder in its on-disk form, the folder with a blank quoted; the link libraries empty.
    CString disk = NormalizePath(m_output.Path());
    EXPECT_NE(parameters.Find("Project_MakeFile_Directory =" + disk + "/\"My Project\"/Sales;\r\n"), -1) << parameters;
    EXPECT_NE(parameters.Find("GeneralLinkLibList =;\r\n"), -1);
    EXPECT_NE(parameters.Find("\r\nmain_start_program;cpp;cpp;\r\nChildFrm;cpp;cpp;\r\n"), -1);
    EXPECT_NE(parameters.Find("SOURCE=.\\main_start_program.h\r\n"), -1);
    // _DatabaseRegister, listed by the support sources already, is listed once.
    EXPECT_EQ(Occurrences(parameters, "_DatabaseRegister;cpp;cpp;"), 1);
    EXPECT_EQ(Files()["Sales.mak"], "all:\r\n\tcmake --build build\r\n");
}

TEST_F(MainProgramTest, ProjectFilesOfALargeModelListEveryFile)
{
    // A model twice the size of a large one lists more files than a table of a thousand rows:
    // 1,200 units give 2,400 rows of the make-file lists.
    m_patterns.expands = [](const CString& name) { return name.Right(3) == "DSP" || name.Right(5) == "CMAKE"; };
    for (int i = 0; i < 1200; ++i) {
        m_generator->AddSourceEntry("Unit_" + CString(std::to_string(i)), TRUE);
        m_generator->AddSourceEntry("Unit_" + CString(std::to_string(i)), FALSE);
    }
    Build();
    EXPECT_EQ(m_generator->m_bDataError, 0) << m_model.LogText();
    auto files = Files();
    for (const char* name : {"Sales.dsp", "CMakeLists.txt"})
        for (const char* unit : {"Unit_0.cpp", "Unit_1199.cpp", "main_start_program.cpp"})
            EXPECT_NE(files[name].find(unit), std::string::npos) << name << " lists no " << unit;
}

// The project files of each kind: a window program (the server services too) names them after
// itself, the others after their frame; a frame holds only the patterns it changes and takes the
// rest from the window program's frame.
TEST_F(MainProgramTest, ProjectFilesByKindComeFromTheFrameOrTheWindowProgram)
{
    struct Case
    {
        int CCodeGenerator::*flag;
        const char* frame;
        const char* base;
        const char* projectKey;
        const char* workspaceFrame;
    };
    const Case cases[] = {
        {&CCodeGenerator::m_bServerService, "GeneralApplication", "Sales", "GeneralApplicationDSP", "GeneralApplication"},
        {&CCodeGenerator::m_bTestingStatement, "GeneralTesting", "GeneralTesting", "GeneralTesting.dsp", "GeneralTesting"},
        {&CCodeGenerator::m_bTestingGroupData, "GeneralTesting", "GeneralTesting", "GeneralTesting.dsp", "GeneralTesting"},
        {&CCodeGenerator::m_bTestingGlobalState, "GeneralStateControl", "GeneralStateControl", "GeneralStateControl.dsp",
         "GeneralStateControl"},
        {&CCodeGenerator::m_bRemoteControl, "GeneralCommunication", "GeneralCommunication", "GeneralCommunication.dsp",
         "GeneralCommunication"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base + std::string(" of ") + c.frame);
        TearDown();
        SetUp();
        m_generator->m_bProgram = 0;
        (*m_generator).*c.flag = 1;
        m_generator->m_strFramesFolder = ProgramDirectory + "\\Language\\Project Frames\\" + c.frame + "\\";
        Build();
        const CString base = Folder() + "\\" + c.base;
        EXPECT_EQ(CallsOf(CString("\\") + c.frame + "\\" + c.projectKey).at(0).outputPath, base + ".dsp");
        EXPECT_EQ(CallsOf(CString("\\") + c.workspaceFrame + "\\GeneralApplicationDSW").at(0).outputPath, base + ".dsw");
        EXPECT_EQ(CallsOf("\\GeneralApplication\\GeneralApplicationCMAKE").at(0).outputPath, Folder() + "\\CMakeLists.txt");
        EXPECT_EQ(Files().count(std::string(c.base) + ".mak"), 1u);
        EXPECT_EQ(theApp.m_strMakePattern,
                  ProgramDirectory + "\\Language\\Project Frames\\GeneralApplication\\GeneralApplicationMAK");
        // Only the remote-controlled program has the trace client.
        EXPECT_EQ(CallsOf("\\GeneralCommunication\\ClientSocketCPP").size(), c.flag == &CCodeGenerator::m_bRemoteControl ? 1u : 0u);
        EXPECT_EQ(m_generator->m_bDataError, 0) << m_model.LogText();
        std::filesystem::remove_all(NormalizePath(Folder()).Str());
    }
}

TEST_F(MainProgramTest, FramePatternPathTakesTheFramesOwnElseTheWindowPrograms)
{
    const CString frames = ProgramDirectory + "\\Language\\Project Frames\\";
    struct Case
    {
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"GeneralTesting\\GeneralApplicationCPP", "GeneralTesting\\GeneralApplicationCPP"},          // the frame's own file
        {"GeneralTesting\\GeneralApplicationMAK", "GeneralApplication\\GeneralApplicationMAK"},      // inherited file
        {"GeneralCommunication\\GeneralApplicationCPP", "GeneralCommunication\\GeneralApplicationCPP"}, // own, in the store
        {"GeneralCommunication\\ChildFrmCPP", "GeneralApplication\\ChildFrmCPP"},  // neither file nor stored text
        {"GeneralApplication\\StdAfxH", "GeneralApplication\\StdAfxH"},
        {"GeneralTesting\\NoSuchPattern", "GeneralTesting\\NoSuchPattern"}}; // found nowhere: the frame's own path
    for (const Case& c : cases)
        EXPECT_EQ(m_generator->FramePatternPath(frames + c.key), frames + c.expected) << c.key;

    // A pattern found nowhere fails in the engine, whose reason is logged, and flags the run.
    SavedValue<decltype(CPatternEngine::s_pRecorder)> recorder(CPatternEngine::s_pRecorder);
    CPatternEngine::s_pRecorder = nullptr;
    CString text;
    EXPECT_FALSE(m_generator->ExpandProjectPattern(m_generator->FramePatternPath(frames + "GeneralTesting\\NoSuchPattern"),
                                                   frames + "GeneralTesting\\NoSuchPattern", 1, CString(), -1, "a = 1;\r\n",
                                                   CString(), &text, "a test file"));
    EXPECT_EQ(m_generator->m_bDataError, 1);
    CString log = m_model.LogText();
    EXPECT_NE(log.Find("NoSuchPattern"), -1) << log;
    EXPECT_NE(log.Find("13. "), -1) << log; // the engine's reason, in the interface's language
}

TEST_F(MainProgramTest, MakeFileThatCannotBeCreatedIsReportedLoggedAndFlagged)
{
    std::filesystem::create_directories((NormalizePath(Folder()) + "/Sales.mak").Str());
    Build();
    CString message = NotWritten(Folder() + "\\Sales.mak", EISDIR) + "14. The File Does Not Exist Or Could Not Be Read: " +
                      Folder() + "\\Sales.mak" + WhereAndWhy(EISDIR);
    EXPECT_EQ(m_model.BoxTexts().back(), message);
    CString logged = message;
    logged.Replace("\n", "\r\n"); // the log ends its lines as Windows does
    EXPECT_NE(m_model.LogText().Find(logged), -1);
    EXPECT_EQ(m_generator->m_bDataError, 1);
    // The writer ends there: no framework file.
    EXPECT_EQ(Files().count("ChildFrm.cpp"), 0u);
    EXPECT_TRUE(CallsOf("\\GeneralApplication\\GeneralApplicationCMAKE").empty());
}

// ---- Application and registration texts ----

TEST_F(MainProgramTest, ApplicationTextOfAWindowApplicationWithoutADataSourceRow)
{
    ExecuteModelSql("DELETE FROM ODBC_Database");
    m_generator->m_strEmptyDatabaseLine = "Empty_Database_Name = Shop;\r\n";
    m_generator->m_strPositionSetName = "StaffSet";
    m_generator->m_strPositionSetKey = "Staff_ID";
    m_generator->m_strUserActorSetName = "_FormFile_UsedBy_ActorSet";
    m_generator->m_strAppFileOnCommandInMsgMap += "\tON_COMMAND(ID_FORM_1, OnForm1);\r\n";
    m_generator->m_strAppHFileOnCommandInMsgMap += "\tafx_msg void OnForm1();\r\n";
    CString common = m_generator->CommonParameterText();
    EXPECT_GOLDEN(std::string(m_generator->ApplicationSourceText(common).GetString()), "application_source.txt");
    EXPECT_GOLDEN(std::string(m_generator->ApplicationHeaderText(common).GetString()), "application_header.txt");
    EXPECT_GOLDEN(std::string(m_generator->RegistrationSourceText(common).GetString()), "registration_source.txt");
    // A second composition adds no include line twice.
    CString again = m_generator->ApplicationSourceText(common);
    EXPECT_EQ(Occurrences(again, "#include \"StaffSet.h\""), 1);
}

TEST_F(MainProgramTest, DataSourceRowOfTheServerReplacesTheDefaults)
{
    ExecuteModelSql("UPDATE ODBC_Database SET UID = 'clerk', PWD = 'from the model', DB_Located_Directory = '  data/db' "
                    "WHERE Web_Server_Product = 'Window Apache Server'");
    CString text = m_generator->ApplicationSourceText(m_generator->CommonParameterText());
    EXPECT_NE(text.Find("ODBC_UID = clerk;\r\n"), -1);
    EXPECT_NE(text.Find("ODBC_PWD = from the model;\r\n"), -1);
    EXPECT_NE(text.Find("ODBC_DB_Located_Directory = data/db;\r\n"), -1);
}

TEST_F(MainProgramTest, MessageMapSemicolonsReachTheFilePlain)
{
    m_generator->m_strAppFileOnCommandInMsgMap += "\tON_COMMAND(ID_FORM_1, OnForm1);\r\n";
    // The recorded expansion gives back its parameter text, as a pattern that writes it would.
    m_patterns.result = [this](const CString&) { return m_patterns.calls.back().parameterText; };
    Build();
    std::string source = Files()["Sales.cpp"];
    EXPECT_NE(source.find("\tON_COMMAND(ID_FORM_1, OnForm1);\r\n"), std::string::npos);
    EXPECT_EQ(source.find("\\;"), std::string::npos);
}

// ---- Resource texts and the model's string table ----

class ResourceTextTest : public MainProgramTest
{
protected:
    void AddString(LPCTSTR name, long value, LPCTSTR caption, LPCTSTR category)
    {
        CString sql;
        sql.Format("INSERT INTO STRING_TABLE (Variable, String_Name, String_Value, String_Caption, String_Dimention, "
                   "StringTable_Category) VALUES ('', '%s', %ld, '%s', 1, '%s')",
                   name, value, caption, category);
        ExecuteModelSql(sql);
    }
};

TEST_F(ResourceTextTest, ScriptAndHeaderTextsWithTheModelsStringTable)
{
    ExecuteModelSql("DELETE FROM STRING_TABLE");
    AddString("IDS_FIRST", 500, "First", "Message");
    AddString("IDS_SECOND", 0, "Second", "Message");
    AddString("IDS_SKIPPED_UPPER", 0, "x", "RESERVED");
    AddString("IDS_SKIPPED_TITLE", 0, "x", "Reserved");
    AddString("IDS_SKIPPED_LOWER", 0, "x", "reserved");
    AddString("IDS_KEPT", 0, "Kept", "ReSeRvEd");
    AddString("IDS_A_NAME_OF_THIRTY_ONE_LETTER", 0, "Long", "Message");      // 31 characters
    AddString("IDS_TWENTY_THREE_LETTE", 0, "Twenty-two", "Message");           // 22 characters
    AddString("IDS_TWENTY_THREE_LETTER", 0, "Twenty-three", "Message");        // 23 characters
    m_generator->m_nNextResourceValue = 134;
    CString common = m_generator->CommonParameterText();
    CString script = m_generator->ResourceScriptText(common);
    CString header = m_generator->ResourceHeaderText(common);
    EXPECT_GOLDEN(std::string(script.GetString()), "resource_script.txt");
    EXPECT_GOLDEN(std::string(header.GetString()), "resource_header.txt");
    EXPECT_NE(header.Find("#define IDS_FIRST                       500\r\n"), -1);
    EXPECT_NE(header.Find("#define IDS_SECOND                      501\r\n"), -1);
    EXPECT_NE(header.Find("#define IDS_A_NAME_OF_THIRTY_ONE_LETTER 503\r\n"), -1);
    EXPECT_NE(script.Find("    IDS_TWENTY_THREE_LETTER \"Twenty-three\"\r\n"), -1);
    EXPECT_NE(script.Find("    IDS_TWENTY_THREE_LETTE  \"Twenty-two\"\r\n"), -1);
    EXPECT_EQ(script.Find("IDS_SKIPPED"), -1);
    EXPECT_EQ(m_generator->m_nNextResourceValue, 506);
}

TEST_F(ResourceTextTest, EmptyStringTableGivesNoStringTableAndKeepsTheNextValues)
{
    ExecuteModelSql("DELETE FROM STRING_TABLE");
    CString common = m_generator->CommonParameterText();
    EXPECT_EQ(m_generator->ResourceScriptText(common).Find("STRINGTABLE"), -1);
    CString header = m_generator->ResourceHeaderText(common);
    for (LPCTSTR name : {"_APS_NEXT_RESOURCE_VALUE", "_APS_NEXT_COMMAND_VALUE", "_APS_NEXT_CONTROL_VALUE",
                         "_APS_NEXT_SYMED_VALUE"})
        EXPECT_NE(header.Find(CString("#define ") + name), -1) << name;
}

TEST_F(ResourceTextTest, FramePicturesArriveUnderTheProjectsName)
{
    TempFolder frames;
    std::filesystem::create_directories((NormalizePath(frames.Path()) + "/res").Str());
    WriteFileBytes(frames.Path() + "/res/GeneralApplication.ico", "icon");
    m_generator->m_strFramesFolder = frames.Path() + "\\";
    std::filesystem::create_directories(NormalizePath(Folder()).Str());
    m_generator->CopyResourceFolders();
    EXPECT_EQ(ReadFileBytes(Folder() + "/res/Sales.ico"), "icon");
}

} // namespace

namespace {

// The pictures of the three folders, expanded by the frame's resource script and header patterns:
// each file is named once under its path in the project, each id defined once, and the script
// passes the resource checker; without one of its files it fails, naming the file. Two names of
// one id (Photo.JPG, Photo.jpeg) keep the first and log the second; a button's picture outside the
// folders is logged.
TEST_F(ResourceTextTest, PicturesOfTheThreeFoldersAreEmbeddedOnceEach)
{
    ExecuteModelSql("DELETE FROM STRING_TABLE");
    const CString project = NormalizePath(Folder());
    for (LPCTSTR name : {"res/Picture/save.ico", "User Picture/a b.bmp", "使用者图片/照片.jpg", "res/Photo.JPG",
                         "res/Photo.jpeg", "User Picture/clip.avi"}) {
        std::filesystem::create_directories(std::filesystem::path((project + "/" + name).Str()).parent_path());
        WriteFileBytes(project + "/" + name, std::string("picture ") + name);
    }
    // The forms' buttons named two pictures, one of them outside the picture folders.
    m_generator->m_buttonPictures = {{"IDR_RESOURCE__SAVE__ICON", "res\\Picture\\save.ico"},
                                     {"IDR_RESOURCE__ELSEWHERE__ICON", "C:\\pics\\elsewhere.ico"}};
    m_generator->CopyResourceFolders();
    EXPECT_NE(m_model.LogText().Find("The picture 'C:\\pics\\elsewhere.ico' of a button is in none of the picture folders"), -1)
        << m_model.LogText();
    EXPECT_EQ(m_model.LogText().Find("save.ico' of a button"), -1) << m_model.LogText();
    m_patterns.expands = [](const CString&) { return true; };
    CString common = m_generator->CommonParameterText();
    CString script, header;
    CString frames = ProgramDirectory + "\\Language\\Project Frames\\GeneralApplication\\";
    ASSERT_TRUE(m_generator->ExpandProjectPattern(frames + "GeneralApplicationRC", "\\GeneralApplication\\GeneralApplicationRC",
                                                  1, "\\GeneralApplication", 6, m_generator->ResourceScriptText(common),
                                                  CString(), &script, "the resource script"))
        << m_model.LogText();
    ASSERT_TRUE(m_generator->ExpandProjectPattern(frames + "ResourceH", "\\GeneralApplication\\ResourceH", 1,
                                                  "\\GeneralApplication", 11, m_generator->ResourceHeaderText(common),
                                                  CString(), &header, "the resource header"))
        << m_model.LogText();

    const struct
    {
        const char* statement;
        const char* id;
    } pictures[] = {
        {"IDR_RESOURCE__SAVE__ICON ICON \"res/Picture/save.ico\"", "IDR_RESOURCE__SAVE__ICON"},
        {"IDR_RESOURCE__TOOLBAR__BITMAP BITMAP \"res/Toolbar.bmp\"", "IDR_RESOURCE__TOOLBAR__BITMAP"},
        {"IDR_RESOURCE__A_B__BITMAP BITMAP \"User Picture/a b.bmp\"", "IDR_RESOURCE__A_B__BITMAP"},
        {"IDR_RESOURCE__PHOTO__JPEG JPEG \"res/Photo.JPG\"", "IDR_RESOURCE__PHOTO__JPEG"},
        // The converter's message is shown, and its id is the name as it stands.
        {"IDR_RESOURCE__照片__JPEG JPEG \"使用者图片/照片.jpg\"", "IDR_RESOURCE__照片__JPEG"},
        {"IDR_RESOURCE__CLIP__AVI AVI \"User Picture/clip.avi\"", "IDR_RESOURCE__CLIP__AVI"},
    };
    for (const auto& picture : pictures) {
        EXPECT_EQ(Occurrences(script, picture.statement), 1) << picture.statement << "\n" << script;
        EXPECT_EQ(Occurrences(header, CString("#define ") + picture.id + " "), 1) << picture.id << "\n" << header;
    }
    EXPECT_EQ(Occurrences(script, "Photo.jpeg"), 0);
    EXPECT_NE(m_model.LogText().Find("res/Photo.jpeg"), -1) << m_model.LogText();

    // The checker's reading: the script, its headers and the files it names from the project.
    const std::string scriptBytes = script.Str(), headerBytes = header.Str();
    const std::string commands = ReadFileBytes(GoldenFilePath(__FILE__, "../../../platform/ui/CommandIds.h").c_str());
    ASSERT_FALSE(commands.empty());
    const AfxEmbeddedFile files[] = {{"platform/ui/CommandIds.h", commands.data(), commands.size()},
                                     {"Resource.h", headerBytes.data(), headerBytes.size()},
                                     {"Sales.rc", scriptBytes.data(), scriptBytes.size()}};
    auto check = [&](std::string& faults) {
        std::map<std::string, std::string> read;
        std::vector<std::unique_ptr<AfxEmbeddedFile>> named;
        CResourceTable table;
        table.SetFileSource([&](const std::string& name) -> const AfxEmbeddedFile* {
            const std::string path = (project + "/").Str() + name;
            if (!std::filesystem::is_regular_file(path))
                return nullptr;
            std::string& bytes = read[name] = ReadFileBytes(path.c_str());
            named.push_back(std::make_unique<AfxEmbeddedFile>(AfxEmbeddedFile{name.c_str(), bytes.data(), bytes.size()}));
            return named.back().get();
        });
        const BOOL parsed = table.Parse(files, 3);
        for (const ResourceError& error : table.GetErrors())
            faults += error.Text().Str() + "\n";
        return parsed;
    };
    std::string faults;
    EXPECT_TRUE(check(faults)) << faults;
    std::filesystem::remove((project + "/使用者图片/照片.jpg").Str());
    faults.clear();
    EXPECT_FALSE(check(faults));
    EXPECT_NE(faults.find("使用者图片/照片.jpg"), std::string::npos) << faults;
}

// The resource header of the string-table model, expanded by the frame's resource header
// pattern, is a header the layer's resource reader takes without a fault.
TEST_F(ResourceTextTest, ExpandedResourceHeaderPassesTheResourceReader)
{
    ExecuteModelSql("DELETE FROM STRING_TABLE");
    AddString("IDS_FIRST", 500, "First", "Message");
    m_patterns.expands = [](const CString&) { return true; };
    CString common = m_generator->CommonParameterText();
    m_generator->ResourceScriptText(common);
    CString header;
    ASSERT_TRUE(m_generator->ExpandProjectPattern(ProgramDirectory + "\\Language\\Project Frames\\GeneralApplication\\ResourceH",
                                                  "\\GeneralApplication\\ResourceH", 1, "\\GeneralApplication", 11,
                                                  m_generator->ResourceHeaderText(common), CString(), &header,
                                                  "the resource header"))
        << m_model.LogText();
    for (LPCTSTR name : {"_APS_NEXT_RESOURCE_VALUE", "_APS_NEXT_COMMAND_VALUE", "_APS_NEXT_CONTROL_VALUE",
                         "_APS_NEXT_SYMED_VALUE"})
        EXPECT_NE(header.Find(CString("#define ") + name), -1) << name << "\n" << header;
    const std::string bytes = header.Str();
    const AfxEmbeddedFile files[] = {{"resource.h", bytes.data(), bytes.size()}};
    CResourceTable table;
    EXPECT_TRUE(table.Parse(files, 1));
    for (const ResourceError& error : table.GetErrors())
        ADD_FAILURE() << error.Text().Str();
}

} // namespace
