// File > Code Generator: the Window Software command from the name question to the end, and the
// six other kinds from their table.

#include "common/OrvoApp.h"

#include "dialogs/HelpDlg.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/ProgramDirectoryDlg.h"
#include "common/Globals.h"
#include "common/UserReport.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "app/MainFrame.h"
#include "generator/CodeGenerator.h"
#include "generator/MatterRecords.h"
#include "generator/OutputFiles.h"
#include "model/MatterObject.h"
#include "dialogs/CreateFilesDlg.h"
#include "generator/PatternRecording.h"
#include "platform/core/Path.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/View.h"
#include "platform/ui/VirtualKeys.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/FileSizeLimit.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

class GeneratorCommandsTest : public OrvoTest
{
protected:
    GeneratorCommandsTest() : m_projectFolder(theApp.m_strProjectFolder), m_language(NativeLanguageMode)
    {
        theApp.m_strProjectFolder = m_output.Path();
        m_model.AddSmallModel();
        ExecuteModelSql("UPDATE PROJECT_INFO SET Project_Name = 'Old Name'");
    }

    CString StoredName()
    {
        CProjectInfoSet info(theModelDatabase.m_pDatabase);
        info.Open();
        CString name = info.IsEOF() ? CString() : info.m_Project_Name;
        info.Close();
        return name;
    }

    void AnswerName(const CString& name)
    {
        m_dialogs.Add<CNameInputDlg>([name](CNameInputDlg&) {
            UserType(IDC_NAME_EDIT, name);
            UserClick(IDC_NAME_OK);
        });
    }

    TempFolder m_output;
    GeneratorFixture m_model;
    DialogScript m_dialogs;
    SavedValue<CString> m_projectFolder;
    SavedValue<int> m_language;
};

TEST_F(GeneratorCommandsTest, CancelOrADoubleByteNameEndSilently)
{
    struct Case
    {
        const char* what;
        const char* name; // null: Cancel
    };
    const Case cases[] = {{"cancel", nullptr}, {"double-byte", "订单"}};
    NativeLanguageMode = 1; // the name check of the English interface would refuse these first
    for (const Case& c : cases) {
        if (c.name)
            AnswerName(c.name);
        else
            m_dialogs.Add<CNameInputDlg>([](CNameInputDlg&) { UserClick(IDC_NAME_CANCEL); });
        m_model.ClearBoxes();
        theApp.OnGenerateWindowSoftware();
        // Only the confirm-cancel question of the name dialog was asked.
        EXPECT_LE(m_model.BoxTexts().size(), 1u) << c.what;
        EXPECT_EQ(StoredName(), "Old Name") << c.what;
        EXPECT_FALSE(AfxFileExists(m_output.Path() + "/Old Name")) << c.what;
    }
}

// The model has no project name yet, so the dialog opens empty with OK hidden: Enter says in the
// interface language that the name is missing and the dialog stays; Esc then ends the command.
TEST_F(GeneratorCommandsTest, EnterWithoutAProjectNameSaysItIsMissing)
{
    ExecuteModelSql("UPDATE PROJECT_INFO SET Project_Name = ''");
    struct Case
    {
        int native;
        const char* box;
    };
    const Case cases[] = {{0, "Wrong! Name is empty."}, {1, "错误! 名字是空的."}};
    for (const Case& c : cases) {
        NativeLanguageMode = c.native;
        bool stayed = false;
        m_dialogs.Add<CNameInputDlg>([&](CNameInputDlg& dlg) {
            EXPECT_EQ(dlg.m_strTitle, "Setting A New Project Name:");
            UserKey(VK_RETURN);
            stayed = dlg.ContinueModal() != FALSE;
            UserKey(VK_ESCAPE);
        });
        m_model.ClearBoxes();
        theApp.OnGenerateWindowSoftware();
        EXPECT_TRUE(stayed) << c.native;
        EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{c.box}) << c.native;
        EXPECT_EQ(StoredName(), "") << c.native;
    }
}

// The project name is judged where it is typed: a name whose files would be written over the
// database's, a root object's or the framework's is refused in the interface language, naming
// what it meets, and the box stays open until a fit name is typed; nothing is stored before.
TEST_F(GeneratorCommandsTest, AProjectNameMeetingAnotherFileIsRefusedWhereItIsTyped)
{
    AddObjectRow(40, "Vault", "Database");
    AddMemberRow(40, 20);
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = Name WHERE Matter_ID = 40");
    struct Case
    {
        int native;
        std::vector<const char*> refused;
        std::vector<CString> refusals;
    };
    const Case cases[] = {
        {0,
         {"Vault", "order"},
         {"Error! The project name 'Vault' would write the project's file 'Vault.h' over the file of the database "
          "'Vault' (ID = 40).\nPlease give the project another name.",
          "Error! The project name 'order' would write the project's file 'order.h' over the file of the root object "
          "'Order' (ID = 12).\nPlease give the project another name."}},
        {1,
         {"Vault", "Main Start Program"},
         {"出错! 项目名 'Vault' 的文件 'Vault.h' 会覆盖数据库 'Vault' (ID = 40) 的文件.\n请给项目另起一个名字.",
          "出错! 项目名 'Main Start Program' 的文件 'Main_Start_Program.h' 会覆盖程序框架的文件.\n请给项目另起一个名字."}},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.native;
        m_dialogs.Add<CNameInputDlg>([&](CNameInputDlg& dlg) {
            for (const char* name : c.refused) {
                UserType(IDC_NAME_EDIT, name);
                UserClick(IDC_NAME_OK);
                ASSERT_TRUE(dlg.ContinueModal()) << name;
            }
            EXPECT_EQ(m_model.BoxTexts(), c.refusals);
            EXPECT_EQ(StoredName(), "Old Name");
            UserType(IDC_NAME_EDIT, "Sales");
            UserClick(IDC_NAME_OK);
        });
        m_dialogs.Add<CProgramDirectoryDlg>([](CProgramDirectoryDlg&) { UserClick(IDCANCEL); });
        m_model.ClearBoxes();
        theApp.OnGenerateWindowSoftware();
        EXPECT_EQ(StoredName(), "Sales") << c.native;
        ExecuteModelSql("UPDATE PROJECT_INFO SET Project_Name = 'Old Name'");
    }
}

TEST_F(GeneratorCommandsTest, ABlankBecomesAnUnderscoreInTheProjectAndStaysInTheFolder)
{
    NativeLanguageMode = 1;
    AnswerName("New Shop");
    CString suggested;
    m_dialogs.Add<CProgramDirectoryDlg>([&suggested](CProgramDirectoryDlg& dlg) {
        suggested = dlg.m_strInitialDir;
        UserClick(IDC_PROGRAM_DIRECTORY_OK);
    });
    m_dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
    m_model.m_nYesNoAnswer = IDYES; // the menu question, then: end without a build
    // A form item never placed on its form is removed once the run is over (its object is gone,
    // so the form's resources pass it by).
    ExecuteModelSql("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type, X1, X2, Y1, Y2) "
                    "VALUES (30, 99, 'Edit', 0, 0, 0, 0)");
    const char* unplaced = "X1 = 0 AND X2 = 0 AND Y1 = 0 AND Y2 = 0";
    ASSERT_GT(m_model.Model().CountRows("FORM_SUBMATTER", unplaced), 0);
    // The record sets are expanded; the application's frame patterns give canned texts.
    PatternRecording frames;
    frames.writeFiles = true;
    frames.expands = [](const CString& name) { return name.Find("\\Table Set\\") >= 0; };
    theApp.OnGenerateWindowSoftware();
    EXPECT_EQ(m_model.Model().CountRows("FORM_SUBMATTER", unplaced), 0);
    EXPECT_EQ(suggested, m_output.Path() + "/New Shop Program");
    EXPECT_EQ(StoredName(), "New Shop");
    EXPECT_TRUE(AfxIsRegularFile(m_output.Path() + "/New Shop Program/_IP_Address_User_PositionSet.h"));
    std::vector<CString> boxes = m_model.BoxTexts();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().Find("Encoding process has been completed，"), 0) << boxes.back();
    EXPECT_GE(boxes.back().Find(m_output.Path() + "/New Shop Program/ \n"), 0) << boxes.back();
    // The data source is named after the cleaned project name.
    EXPECT_TRUE(AfxIsRegularFile(m_output.Path() + "/New Shop Program/db/Database_DefaultName.mdb"));
    EXPECT_EQ(theApp.m_pCodeGenerator, nullptr);
}

// The syncs of a run as the generator makes them, each with the number of boxes shown before it.
struct SyncSeen
{
    std::string path;
    size_t boxesBefore;
};
std::vector<SyncSeen> SyncsSeen;
GeneratorFixture* SyncBoxes = nullptr;

void RecordSync(const CString& path)
{
    SyncsSeen.push_back({path.Str(), SyncBoxes ? SyncBoxes->BoxTexts().size() : 0});
}

// The designer has opened the Order Form, so that the book folder of the project (the folder of the
// project's name beside the model) holds its picture folders. Window Software offers the program a
// folder of its own beside the model, written with the model folder's separator; generated there
// twice, it asks nothing (nothing that could delete a file), what the model's folder held stays, and
// every file the run wrote is synced with its folders before the closing question says the code
// is complete.
TEST_F(GeneratorCommandsTest, WindowSoftwareWritesBesideTheModelAsksNothingAndSyncsBeforeItIsDone)
{
    const CString modelFolder = m_model.Model().Folder().Path();
    theApp.m_strProjectFolder = modelFolder;
    ExecuteModelSql("UPDATE PROJECT_INFO SET Project_Name = 'Shop Demo'");
    SavedValue<CString> storedName(theModelDatabase.m_projectInfo.m_strProjectName);
    ASSERT_TRUE(theModelDatabase.m_projectInfo.Load());
    SavedValue<int> phase(theApp.m_nWorkingPhase);
    theApp.m_nWorkingPhase = 2;
    NativeLanguageMode = 0;
    {
        CMainFrame* pFrame = m_model.MakeMainFrame();
        m_model.m_nYesNoAnswer = IDYES;
        long form = 30;
        CView* pView = pFrame->OpenFormDesigner(0, "", CMatterObject::LoadOrCreate(form), 0);
        ASSERT_NE(pView, nullptr);
        pView->UpdateWindow();
        pFrame->CloseAllChildren();
    }
    // What the model's folder holds now: the model and its log, the designer's book folder with
    // its picture folders (the picture itself is drawn only on a screen).
    const std::string top = NormalizePath(modelFolder).Str();
    ASSERT_TRUE(AfxIsDirectory(modelFolder + "/Shop Demo/Window_JPEG_Book/DialogViewJPEGs"));
    std::vector<std::string> before;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
        before.push_back(entry.path().string());
    SavedValue<void (*)(const CString&)> observer(OutputSyncObserver);
    OutputSyncObserver = RecordSync;
    SyncBoxes = &m_model;
    const CString program = modelFolder + "/Shop Demo Program";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        AnswerName("Shop Demo");
        CString suggested;
        m_dialogs.Add<CProgramDirectoryDlg>([&suggested](CProgramDirectoryDlg& dlg) {
            suggested = dlg.m_strInitialDir;
            UserClick(IDC_PROGRAM_DIRECTORY_OK);
        });
        m_dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
        m_model.m_nYesNoAnswer = IDYES; // the closing question: end without a build
        PatternRecording frames;
        frames.writeFiles = true;
        frames.expands = [](const CString& name) { return name.Find("\\Table Set\\") >= 0; };
        m_model.ClearBoxes();
        SyncsSeen.clear();
        theApp.OnGenerateWindowSoftware();

        EXPECT_EQ(suggested, program);
        // No box asked about the folder or its files (the form, which the designer left off the
        // menu, is offered for it).
        const std::vector<CString> boxes = m_model.BoxTexts();
        ASSERT_FALSE(boxes.empty());
        for (const CString& box : boxes) {
            EXPECT_LT(box.Find("folder"), 0) << box;
            EXPECT_LT(box.Find("Delete"), 0) << box;
        }
        EXPECT_EQ(boxes.back().Find("Encoding process has been completed，"), 0) << boxes.back();
        EXPECT_GE(boxes.back().Find(program + "/ \n"), 0) << boxes.back();
        for (const std::string& path : before)
            EXPECT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_TRUE(AfxIsRegularFile(program + "/_IP_Address_User_PositionSet.h"));

        // Every file of the program and its folders were synced before the closing question.
        std::set<std::string> synced;
        for (const SyncSeen& sync : SyncsSeen) {
            EXPECT_LT(sync.boxesBefore, boxes.size()) << sync.path;
            synced.insert(sync.path);
        }
        const std::string written = NormalizePath(program).Str();
        size_t files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(written)) {
            if (!entry.is_regular_file() && !entry.is_directory())
                continue;
            files += entry.is_regular_file() ? 1 : 0;
            EXPECT_TRUE(synced.count(entry.path().string())) << entry.path().string();
        }
        EXPECT_GT(files, 10u);
        EXPECT_TRUE(synced.count(written));
        EXPECT_TRUE(synced.count(top)) << "the folder that holds the program's entry";
        // The files are synced once each, in one pass.
        EXPECT_EQ(synced.size(), SyncsSeen.size());
    }
    SyncBoxes = nullptr;
}

// A disk that fills while the files are written (no file may grow past 10,000 bytes: the largest
// sources and the database fail): one box names the first file that could not be written and the
// system's reason, in the interface's language; no box blames the model or names the disk again
// (the database's failure goes to the log), and no file that could not be written whole is left,
// empty or cut, nor any temporary file.
TEST(GeneratorCommandsDisk, AFullDiskIsToldOnceAndLeavesNoFileThatIsNotWhole)
{
    GeneratorFixture model;
    AddFixtureWithoutForms(model);
    TempFolder output;
    SavedValue<CString> projectFolder(theApp.m_strProjectFolder);
    theApp.m_strProjectFolder = output.Path();
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, "Shop");
        UserClick(IDC_NAME_OK);
    });
    dialogs.Add<CProgramDirectoryDlg>([](CProgramDirectoryDlg&) { UserClick(IDC_PROGRAM_DIRECTORY_OK); });
    dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) {
        FileSizeLimit limit(10000);
        AdvanceClock(100);
    });
    model.m_nYesNoAnswer = IDYES;
    theApp.OnGenerateWindowSoftware();

    const CString project = NormalizePath(output.Path() + "/Shop Program/");
    std::vector<CString> unwritten;
    for (const CString& box : model.BoxTexts()) {
        EXPECT_LT(box.Find("Data error can not create software !"), 0) << box;
        EXPECT_LT(box.Find("Please try to open other correct designed"), 0) << box;
        const CString first = box.Left(box.Find("\n") < 0 ? box.GetLength() : box.Find("\n"));
        const int open = first.Find('\''), close = first.ReverseFind('\'');
        const CString file = open < 0 ? CString() : first.Mid(open + 1, close - open - 1);
        if (!file.IsEmpty() && first == FileNotWrittenText(file, EFBIG))
            unwritten.push_back(file);
    }
    ASSERT_EQ(unwritten.size(), 1u);
    EXPECT_EQ(unwritten[0].Find(project), 0) << unwritten[0];
    const std::string log = ReadFileBytes(theApp.m_strModelPath + "_Log");
    EXPECT_NE(log.find("The database of the project could not be written: " + std::string(project.Str()) + "db/Depot.mdb"),
              std::string::npos)
        << log;
    EXPECT_FALSE(AfxFileExists(project + "db/Depot.mdb"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project.GetString())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".tidy"), std::string::npos) << name;
        EXPECT_EQ(name.find(".orvo-new-"), std::string::npos) << name;
        EXPECT_EQ(name.find("-journal"), std::string::npos) << name;
        if (entry.is_regular_file()) {
            EXPECT_GT(entry.file_size(), 0u) << name;
        }
    }
}

TEST_F(GeneratorCommandsTest, ModelErrorsSkipTheGenerationAndAreShown)
{
    // A root object named with a word of C++ is a model error.
    AddObjectRow(70, "class", "Object");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = Name WHERE Matter_ID = 70");
    AnswerName("Sales");
    m_model.ClearBoxes();
    // No folder is asked for (a folder dialog would fail the test): the generation is skipped.
    theApp.OnGenerateWindowSoftware();
    std::vector<CString> boxes = m_model.BoxTexts();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Data error can not create software !");
    EXPECT_FALSE(AfxFileExists(m_output.Path() + "/Sales"));
}

// A Text box whose stored reset value the checker refuses (as an earlier builder let it through):
// the run ends with its error, and every message about the text names the form and the item, in
// its box and in the error log.
TEST_F(GeneratorCommandsTest, ARefusedItemTextIsNamedByItsFormAndItem)
{
    AddObjectRow(32, "Note", "Text");
    AddMemberRow(30, 32);
    AddFormItemRow(30, 32, "EditBox");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = Name WHERE Matter_ID = 32");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET ResetData = "
                    "'theCnv.Long_To_String(theCnv.String_To_Long(\"\")<<Text>>theCnv.String_To_Long(:31))' "
                    "WHERE SubMatter_ID = 32");
    AnswerName("New Shop");
    m_dialogs.Add<CProgramDirectoryDlg>([](CProgramDirectoryDlg&) { UserClick(IDC_PROGRAM_DIRECTORY_OK); });
    m_dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
    m_model.m_nYesNoAnswer = IDYES;
    PatternRecording frames;
    frames.writeFiles = true;
    frames.expands = [](const CString& name) { return name.Find("\\Table Set\\") >= 0; };
    m_model.ClearBoxes();
    theApp.OnGenerateWindowSoftware();

    const CString place = "In the form 'Order Form' (id = 30), the item 'Note' (id = 32).";
    const CString refusal = "Caution! the data 'Text'  does not have its desired data type 'char,int,long'.\n"
                            "Please go back ! to correct the error data: Text";
    const std::vector<CString> boxes = m_model.BoxTexts();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Data error can not create software !");
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), refusal + "\n" + place), boxes.end());
    for (const CString& box : boxes)
        if (box.Find("<<Text>>") >= 0 || box.Find("'Text'") >= 0) {
            EXPECT_GE(box.Find("\n" + place), 0) << box;
        }
    // The log keeps the checker's reason with the place under the text (its lines end in CR LF).
    const std::string log = ReadFileBytes(theApp.m_strModelPath + "_Log");
    const size_t reason = log.find("Please go back ! to correct the error data: Text");
    ASSERT_NE(reason, std::string::npos) << log;
    EXPECT_NE(log.find(std::string(place), reason), std::string::npos) << log;
}

// The six other kinds, one per row: what each command gives its generator, with the folder
// dialog cancelled (nothing is written), and what it leaves in the model.
struct KindRow
{
    const char* what;
    void (COrvoApp::*command)();
    const char* projectName; // the generator's
    const char* folder;      // the suggested folder after the model's folder
    const char* frame;
    const char* kindId;
    int CCodeGenerator::*flag;
    const char* storedName;   // PROJECT_INFO's project name after the command
    bool zeroSizeItemsKept;
    bool reports;             // checks the model's errors and builds
};

const KindRow kKinds[] = {
    {"Class-Set", &COrvoApp::OnGenerateClassSet, "New_Set", "\\GeneralClass Codes", "GeneralApplication\\",
     "ID_AUTO_CLASS_FILE_SET", &CCodeGenerator::m_bClassSet, "New Set", false, false},
    {"Server-Services", &COrvoApp::OnGenerateServerServices, "Auto_Server_Service", "", "GeneralApplication\\",
     "ID_AUTO_SERVER_SERVICE", &CCodeGenerator::m_bServerService, "Old Name", false, true},
    {"Statement-Testing", &COrvoApp::OnGenerateStatementTesting, "Auto_TestingStatement", "\\GeneralTesting Codes",
     "GeneralTesting\\", "ID_AUTO_TESTING_STATEMENT", &CCodeGenerator::m_bTestingStatement, "Old Name", true, false},
    {"Group Data Testing", &COrvoApp::OnGenerateGroupDataTesting, "Auto_TestingGroupData", "\\GeneralTesting Codes",
     "GeneralTesting\\", "ID_AUTO_TESTING_GROUP_DATA", &CCodeGenerator::m_bTestingGroupData, "Old Name", false, true},
    {"Global State Testing", &COrvoApp::OnGenerateGlobalStateTesting, "Auto_TestingGlobalState",
     "\\GeneralStateControl Codes", "GeneralStateControl\\", "ID_AUTO_TESTING_GLOBAL_STATE",
     &CCodeGenerator::m_bTestingGlobalState, "Old Name", false, false},
    {"Remote-Control", &COrvoApp::OnGenerateRemoteControl, "Auto_RemoteControl", "\\GeneralCommunication Codes",
     "GeneralCommunication\\", "ID_AUTO_REMOTE_CONTROL", &CCodeGenerator::m_bRemoteControl, "Old Name", false, true}};

TEST_F(GeneratorCommandsTest, TheSixKindsGiveTheirGeneratorTheirRowAndACancelWritesNothing)
{
    const char* unplaced = "X1 = 0 AND X2 = 0 AND Y1 = 0 AND Y2 = 0";
    for (const KindRow& kind : kKinds) {
        SCOPED_TRACE(kind.what);
        ExecuteModelSql("UPDATE PROJECT_INFO SET Project_Name = 'Old Name'");
        ExecuteModelSql("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type, X1, X2, Y1, Y2) "
                        "VALUES (30, 99, 'Edit', 0, 0, 0, 0)");
        struct Seen
        {
            CString suggested, projectName, frames, kindId;
            int flag = 0, folderGiven = -1, webServerKind = -1, debugTrace = -1, waitCursors = 0;
        } seen;
        if (kind.flag == &CCodeGenerator::m_bClassSet)
            AnswerName("New Set");
        m_dialogs.Add<CProgramDirectoryDlg>([&seen, &kind](CProgramDirectoryDlg& dlg) {
            CCodeGenerator* generator = theApp.m_pCodeGenerator;
            seen.suggested = dlg.m_strInitialDir;
            seen.projectName = generator->m_strProjectName;
            seen.frames = generator->m_strFramesFolder;
            seen.kindId = generator->m_strKindId;
            seen.flag = generator->*kind.flag;
            seen.folderGiven = generator->m_bFolderGiven;
            seen.webServerKind = generator->m_nWebServerKind;
            seen.debugTrace = generator->m_bDebugTrace;
            seen.waitCursors = AfxGetWaitCursorCount();
            UserClick(IDCANCEL);
        });
        m_model.ClearBoxes();
        (theApp.*kind.command)();
        EXPECT_EQ(seen.suggested, *kind.folder ? m_output.Path() + "/" + (kind.folder + 1) : m_output.Path());
        EXPECT_EQ(seen.projectName, kind.projectName);
        EXPECT_EQ(seen.frames, ProgramDirectory + "\\Language\\Project Frames\\" + kind.frame);
        EXPECT_EQ(seen.kindId, kind.kindId);
        EXPECT_EQ(seen.flag, 1);
        EXPECT_EQ(seen.folderGiven, 0);
        EXPECT_EQ(seen.webServerKind, 0);
        EXPECT_EQ(seen.debugTrace, kind.flag == &CCodeGenerator::m_bRemoteControl ? 1 : 0);
        EXPECT_GE(seen.waitCursors, 1);
        EXPECT_EQ(AfxGetWaitCursorCount(), 0);
        EXPECT_EQ(theApp.m_pCodeGenerator, nullptr);
        EXPECT_EQ(StoredName(), kind.storedName);
        EXPECT_EQ(m_model.Model().CountRows("FORM_SUBMATTER", unplaced) > 0, kind.zeroSizeItemsKept);
        // The cancel is said, and is no error of the model.
        std::vector<CString> boxes = m_model.BoxTexts();
        ASSERT_FALSE(boxes.empty());
        const CString cancelled = "Return from 'Choosing A Directory Name' ";
        EXPECT_EQ(boxes.back(), cancelled);
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), cancelled), 1);
        // Nothing was written: the output folder holds what it held.
        EXPECT_FALSE(AfxFileExists(m_output.Path() + kind.folder + "/main_start_program.cpp"));
        EXPECT_FALSE(AfxFileExists(m_output.Path() + "/Orvo Generated Project.mark"));
        ExecuteModelSql(CString("DELETE FROM FORM_SUBMATTER WHERE ") + unplaced);
    }
}

// The "Create Files:" window closed with Enter before its run has begun: no file is written, and
// the command says so in the interface's language instead of calling the run done or building it,
// for Window Software and for a kind that builds.
TEST_F(GeneratorCommandsTest, ARunThatWroteNoFileSaysSoAndIsNeverDone)
{
    struct Case
    {
        const char* what;
        void (COrvoApp::*command)();
        const char* folder;
        int native;
        const char* told;
    };
    const Case cases[] = {
        {"Window Software", &COrvoApp::OnGenerateWindowSoftware, "/Plain Program", 0, "Nothing was written into '"},
        {"Server-Services", &COrvoApp::OnGenerateServerServices, "", 1, "中什么也没有写"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NativeLanguageMode = c.native;
        if (c.command == &COrvoApp::OnGenerateWindowSoftware)
            AnswerName("Plain");
        m_dialogs.Add<CProgramDirectoryDlg>([](CProgramDirectoryDlg&) { UserClick(IDC_PROGRAM_DIRECTORY_OK); });
        m_dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { UserKey(VK_RETURN); });
        m_model.m_nYesNoAnswer = IDNO; // a closing question would go on to the build
        m_model.ClearBoxes();
        (theApp.*c.command)();
        const std::vector<CString> boxes = m_model.BoxTexts();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_GE(boxes[0].Find(c.told), 0) << boxes[0];
        EXPECT_GE(boxes[0].Find(m_output.Path() + c.folder), 0) << boxes[0];
        EXPECT_FALSE(AfxFileExists(m_output.Path() + c.folder + "/main_start_program.cpp"));
    }
}

TEST_F(GeneratorCommandsTest, ModelErrorsSkipTheRunAndOnlyTheReportingKindsShowThem)
{
    // Two objects that are members of each other: the model load stops with an error.
    m_model.AddObject(501, "A", "Object", "A");
    m_model.AddObject(502, "B", "Object", "B");
    AddMemberRow(501, 502);
    AddMemberRow(502, 501);
    for (const KindRow& kind : kKinds) {
        SCOPED_TRACE(kind.what);
        if (kind.flag == &CCodeGenerator::m_bClassSet)
            AnswerName("New Set");
        m_model.ClearBoxes();
        // No folder is asked for (a folder dialog would fail the test).
        (theApp.*kind.command)();
        std::vector<CString> boxes = m_model.BoxTexts();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].Find("Error! the links of the model go round in a cycle"), 0) << boxes[0];
        if (kind.reports) {
            EXPECT_EQ(boxes.back(), "Data error can not create software !");
        } else {
            EXPECT_EQ(boxes.size(), 1u);
        }
        EXPECT_FALSE(AfxFileExists(m_output.Path() + kind.folder + "/main_start_program.cpp"));
    }
}

TEST_F(GeneratorCommandsTest, MenuStatesOfTheKindsByPhase)
{
    SavedValue<int> phase(theApp.m_nWorkingPhase);
    auto enabled = [](UINT id) {
        CTestCmdUI state;
        state.m_nID = id;
        EXPECT_TRUE(state.DoUpdate(&theApp, FALSE)) << id;
        return state.m_bEnabled;
    };
    for (int working : {1, 2, 4, 8, 16, 32}) {
        SCOPED_TRACE(working);
        theApp.m_nWorkingPhase = working;
        // Class-Set and Remote-Control are never offered on the menu.
        EXPECT_FALSE(enabled(ID_GENERATE_CLASS_SET));
        EXPECT_FALSE(enabled(ID_GENERATE_REMOTE_CONTROL));
        // The server services and the testing programs: with a model, outside the Designing phase.
        for (UINT id : {ID_GENERATE_SERVER_SERVICES, ID_GENERATE_STATEMENT_TESTING, ID_GENERATE_GROUP_DATA_TESTING,
                        ID_GENERATE_GLOBAL_STATE_TESTING})
            EXPECT_EQ(enabled(id), working != 2) << id;
    }
}

// The files each kind writes, on the start workflow of the object classes program; the programs
// of the other kinds are built and run by the generated-program tests.
class GeneratorKindFilesTest : public OrvoTest
{
protected:
    GeneratorKindFilesTest() : m_projectFolder(theApp.m_strProjectFolder)
    {
        theApp.m_strProjectFolder = m_output.Path();
        AddStartWorkflowFixture(m_model);
    }

    // Runs the command into its suggested folder; the names of the files written there.
    std::set<std::string> Run(void (COrvoApp::*command)(), const CString& folder)
    {
        m_dialogs.Add<CProgramDirectoryDlg>([](CProgramDirectoryDlg&) { UserClick(IDC_PROGRAM_DIRECTORY_OK); });
        m_dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
        m_model.ClearBoxes();
        (theApp.*command)();
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(NormalizePath(m_output.Path() + folder).Str()))
            files.insert(entry.path().filename().string());
        return files;
    }

    TempFolder m_output;
    GeneratorFixture m_model;
    DialogScript m_dialogs;
    SavedValue<CString> m_projectFolder;
};

TEST_F(GeneratorKindFilesTest, ClassSetWritesTheClassesAndOpensEachRootClassOnce)
{
    // The root classes of the model: one editor each.
    std::vector<CString> roots;
    {
        auto generator = m_model.Prepare("Crew");
        for (CGenMatterRecord* object : GeneratorFixture::Records(generator->m_pObjectList))
            if (ObjectIdOf(*object) == ObjectRootIdOf(*object))
                roots.push_back(ObjectNameOf(*object));
    }
    ASSERT_FALSE(roots.empty());
    m_dialogs.Add<CNameInputDlg>([](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, "Crew");
        UserClick(IDC_NAME_OK);
    });
    std::vector<CString> opened;
    for (size_t i = 0; i < roots.size(); ++i)
        m_dialogs.Add<CHelpDlg>([&opened](CHelpDlg& dlg) {
            opened.push_back(dlg.m_strText);
            UserClick(IDOK);
        });
    std::set<std::string> files = Run(&COrvoApp::OnGenerateClassSet, "/GeneralClass Codes");
    EXPECT_TRUE(m_model.BoxTexts().empty()) << m_model.BoxTexts().front();
    ASSERT_EQ(opened.size(), roots.size());
    for (size_t i = 0; i < roots.size(); ++i) {
        EXPECT_TRUE(files.count((roots[i] + ".cpp").Str())) << roots[i];
        EXPECT_NE(opened[i].Find(roots[i] + ".cpp"), -1) << roots[i];
    }
    EXPECT_TRUE(files.count("Staff__20Set.cpp") || files.count("StaffSet.cpp"));
    EXPECT_TRUE(files.count("db"));
    for (const char* absent : {"main_start_program.cpp", "main_start_program.h", "CMakeLists.txt", "Crew.mak"})
        EXPECT_FALSE(files.count(absent)) << absent;
}

TEST_F(GeneratorKindFilesTest, StatementTestingWritesTheTestingFrameWithoutTheGlobalStateTest)
{
    std::set<std::string> files = Run(&COrvoApp::OnGenerateStatementTesting, "/GeneralTesting Codes");
    EXPECT_TRUE(m_model.BoxTexts().empty()) << m_model.BoxTexts().front();
    for (const char* file : {"GeneralTesting.dsp", "GeneralTesting.dsw", "GeneralTesting.mak", "CMakeLists.txt",
                             "main_start_program.h", "main_start_program.cpp", "Auto_TestingStatement.cpp", "Order.cpp"})
        EXPECT_TRUE(files.count(file)) << file;
    CString header = ReadFileBytes(NormalizePath(m_output.Path() + "/GeneralTesting Codes/main_start_program.h").Str().c_str()).c_str();
    EXPECT_EQ(header.Find("GlobalStateTesting"), -1);
    CString application = ReadFileBytes(NormalizePath(m_output.Path() + "/GeneralTesting Codes/Auto_TestingStatement.cpp").Str().c_str()).c_str();
    EXPECT_NE(application.Find("Testing_Record.txt"), -1);
    EXPECT_NE(application.Find("\"Auto_TestingStatement;Sell;\""), -1) << application;
}

} // namespace
