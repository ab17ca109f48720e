// The generation run as the Window Software command drives it: the folder question, the refusals
// before anything is written, the order of the files and the calls of the later writers, the
// support sources of the project files, and the record-set files of the tables.

#include "generator/CodeGenerator.h"

#include "dialogs/HelpDlg.h"
#include "dialogs/HelpEditDlg.h"
#include "dialogs/ProgramDirectoryDlg.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "dialogs/CreateFilesDlg.h"
#include "model/GenMatterRecord.h"
#include "generator/PatternRecording.h"
#include "platform/core/Path.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/Golden.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

class GenerationRunTest : public OrvoTest
{
protected:
    // The small model with a database 'Shop' holding the table 'Staff' (a key, a password and
    // a position column).
    void AddShop()
    {
        m_model.AddSmallModel();
        AddObjectRow(40, "Shop", "Database");
        AddMemberRow(40, 20);
        AddObjectRow(22, "Password", "Password");
        AddObjectRow(23, "Position", "Text");
        AddMemberRow(20, 22);
        AddMemberRow(20, 23);
        ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    }

    // Answers the folder question with the folder and lets the "Create Files:" tick come.
    void ScriptRun(const CString& folder)
    {
        m_dialogs.Add<CProgramDirectoryDlg>([folder](CProgramDirectoryDlg&) {
            UserType(IDC_PROGRAM_DIRECTORY, folder);
            UserClick(IDC_PROGRAM_DIRECTORY_OK);
        });
        m_dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
    }

    // The names of the files in the output folder (not below it).
    std::set<std::string> FilesWritten() const
    {
        std::set<std::string> names;
        CString folder = NormalizePath(m_output.Path() + "/Sales");
        if (!std::filesystem::is_directory(folder.Str()))
            return names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Str()))
            if (entry.is_regular_file())
                names.insert(entry.path().filename().string());
        return names;
    }

    GeneratorFixture m_model;
    DialogScript m_dialogs;
    TempFolder m_output;
};

TEST_F(GenerationRunTest, WindowSoftwareWritesTheSetsInOrderAndCallsTheLaterWriters)
{
    AddShop();
    auto generator = m_model.Prepare("Sales");
    ASSERT_EQ(generator->m_bDataError, 0) << m_model.LogText();
    generator->m_bProgram = 1;
    generator->m_strProjectFolder = m_output.Path() + "\\Sales";
    m_model.ClearBoxes();
    // The record sets are expanded; the application's frame patterns give canned texts.
    PatternRecording frames;
    frames.writeFiles = true;
    frames.expands = [](const CString& name) { return name.Find("\\Table Set\\") >= 0; };
    ScriptRun(m_output.Path() + "/Sales/");

    EXPECT_EQ(generator->Generate(), 1);

    EXPECT_EQ(generator->m_strOutputFolder, m_output.Path() + "/Sales");
    // The folder keeps one kind of separator.
    EXPECT_EQ(generator->m_strProjectFolder, m_output.Path() + "/Sales/");
    EXPECT_EQ(generator->m_strWrittenSets, (std::vector<CString>{"Staff"}));
    EXPECT_EQ(generator->m_strEmptyDatabaseLine, "Empty_Database_Name = Shop;\r\n");
    EXPECT_EQ(generator->m_strUserActorSetName, "_FormFile_UsedBy_ActorSet");
    std::set<std::string> expected = {"StaffSet.h", "StaffSet.cpp", "_IP_Address_User_PositionSet.h",
                                      "_IP_Address_User_PositionSet.cpp", "_FormFile_UsedBy_ActorSet.h",
                                      "_FormFile_UsedBy_ActorSet.cpp", "Order.h", "Order.cpp", "Shop.h",
                                      "Shop.cpp", "Order_Form_30Doc.h", "Order_Form_30Doc.cpp",
                                      "Order_Form_30View.h", "Order_Form_30View.cpp"};
    std::set<std::string> written = FilesWritten();
    for (const std::string& name : expected)
        EXPECT_TRUE(written.count(name)) << name;
    EXPECT_TRUE(AfxIsRegularFile(m_output.Path() + "/Sales/db/Shop.mdb"));
    // The form is neither on the menu nor called: the question, answered Yes, puts it there.
    ASSERT_FALSE(m_model.BoxTexts().empty());
    EXPECT_EQ(m_model.BoxTexts()[0],
              "Note: this dialog/form: Order Form(id= 30) is not called by other forms, you must set it in menu "
              "'Table' list if you want call it.\nDo you allow to add this form name in the menu 'Table' list ? ");
    EXPECT_EQ(generator->m_strWriterCalls, "");
    // The main program and the application's files come after the classes.
    EXPECT_TRUE(written.count("main_start_program.cpp"));
    EXPECT_TRUE(written.count("Sales.dsp"));
    EXPECT_TRUE(written.count("StdAfx.h"));
    EXPECT_EQ(generator->m_bDataError, 0) << m_model.LogText();
}

TEST_F(GenerationRunTest, AFormWhoseResourcesFailEndsTheRunWithItsEntriesKept)
{
    AddShop();
    auto generator = m_model.Prepare("Sales");
    ASSERT_EQ(generator->m_bDataError, 0) << m_model.LogText();
    generator->m_bProgram = 1;
    PatternRecording frames;
    frames.expands = [](const CString& name) { return name.Find("\\Table Set\\") >= 0; };
    frames.fails = [](const CString& name) { return name.Find("\\Resource\\") >= 0; };
    ScriptRun(m_output.Path() + "/Sales/");

    EXPECT_EQ(generator->Generate(), 1);

    EXPECT_EQ(generator->m_bDataError, 1);
    // The form's body was written; nothing after the form was.
    EXPECT_EQ(generator->m_strWriterCalls, "");
    EXPECT_TRUE(std::any_of(frames.calls.begin(), frames.calls.end(), [](const RecordedExpansion& call) {
        return call.outputPath.Find("Order_Form_30View.cpp") >= 0;
    }));
    EXPECT_GE(generator->m_strSourceHFiles.Find("SOURCE=.\\Order_Form_30View.h"), 0);
    EXPECT_GE(generator->m_strMakeFileCPPFile.Find("Order_Form_30Doc;cpp;cpp;\r\n"), 0);
    EXPECT_FALSE(AfxIsRegularFile(m_output.Path() + "/Sales/main_start_program.cpp"));
}

TEST_F(GenerationRunTest, TheRecordSetFilesOfATableAndTheFixedSets)
{
    AddShop();
    auto generator = m_model.Prepare("Sales");
    ScriptRun(m_output.Path() + "\\Sales");
    ASSERT_EQ(generator->Generate(), 1);
    CString folder = m_output.Path() + "/Sales/";
    EXPECT_GOLDEN(ReadFileBytes(folder + "StaffSet.h"), "StaffSet.h");
    EXPECT_GOLDEN(ReadFileBytes(folder + "StaffSet.cpp"), "StaffSet.cpp");
    EXPECT_GOLDEN(ReadFileBytes(folder + "_FormFile_UsedBy_ActorSet.cpp"), "_FormFile_UsedBy_ActorSet.cpp");
    EXPECT_GOLDEN(ReadFileBytes(folder + "_IP_Address_User_PositionSet.h"), "_IP_Address_User_PositionSet.h");
}

TEST_F(GenerationRunTest, DataPatternParameterTexts)
{
    AddShop();
    // A member of kind "memo" finds no data type "Memo": message, empty cells, the row stays.
    AddObjectRow(24, "Notes", "memo");
    AddMemberRow(20, 24);
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    auto generator = m_model.Prepare("Sales");
    m_model.ClearBoxes();
    EXPECT_GOLDEN(generator->TableSetDataText(20, "Staff").Str(), "Staff_DATA.txt");
    EXPECT_EQ(m_model.BoxTexts(), (std::vector<CString>{"Error !. Please check you user data (id=24).\n"
                                                        "It is a wrong user data name that will cause some error later."}));
    EXPECT_GOLDEN(generator->FixedSetDataText(FALSE).Str(), "IP_Address_User_Position_DATA.txt");
    EXPECT_GOLDEN(generator->FixedSetDataText(TRUE).Str(), "FormFile_UsedBy_Actor_DATA.txt");
    // A table without members: the heading and no rows.
    EXPECT_EQ(generator->TableSetDataText(77, "Empty"),
              "Project_Is_WebApplication = 0;\r\nSet_Name    = Empty;\nSet_ID    = 77;\r\n\r\n"
              "Field(Name,TypingName,AcceptItemClass,C++_Type,Initial)\r\n");
}

TEST_F(GenerationRunTest, AFailedExpansionFlagsTheRunAndStopsIt)
{
    AddShop();
    auto generator = m_model.Prepare("Sales");
    // A file where the output folder should be: no set file can be written.
    generator->m_strOutputFolder = m_output.Write("Sales", "a file");
    generator->WriteProjectFiles(nullptr, nullptr);
    EXPECT_EQ(generator->m_bDataError, 1);
    EXPECT_TRUE(generator->m_strWrittenSets.empty());
    // The run ended at the table: no form, no class, no main program.
    EXPECT_TRUE(generator->m_strWriterCalls.IsEmpty());
    EXPECT_GE(m_model.LogText().Find("\\Table Set\\DatabaseSet"), 0) << m_model.LogText();
}

TEST_F(GenerationRunTest, AClassSetOpensEachClassSourceAtOnceAndWaitsOnlyForAMissingOne)
{
    AddShop();
    auto generator = m_model.Prepare("Sales");
    generator->m_strKindId = "ID_AUTO_CLASS_FILE_SET";
    generator->m_bClassSet = 1;
    generator->m_strOutputFolder = m_output.Path() + "/Sales";
    // The class 'Order' has its source already; 'Shop' never gets one (its writer writes nothing).
    m_output.Write("Sales/Order.cpp", "// Order\n");
    struct Shown
    {
        CString text;
        DWORD tick;
    };
    std::vector<Shown> shown;
    for (int i = 0; i < 2; ++i)
        m_dialogs.Add<CHelpDlg>([&shown](CHelpDlg& dlg) {
            shown.push_back({dlg.m_strText, GetTickCount()});
            UserClick(IDOK);
        });
    const DWORD start = GetTickCount();
    generator->WriteProjectFiles(nullptr, nullptr);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "// Order\r\n");
    // A source that is there opens at once; a missing one is waited for, at most 40 s.
    EXPECT_EQ(shown[0].tick - start, 0u);
    EXPECT_EQ(shown[1].text, "");
    EXPECT_EQ(shown[1].tick - shown[0].tick, 40000u);
    // The editor writes its text back: the missing source now exists, empty.
    EXPECT_TRUE(AfxIsRegularFile(m_output.Path() + "/Sales/Shop.cpp"));
    // A class set has no main program.
    EXPECT_FALSE(AfxIsRegularFile(m_output.Path() + "/Sales/main_start_program.cpp"));
}

TEST_F(GenerationRunTest, TypingBoxOnMenuReservedRootAndAModelUserActorTable)
{
    AddShop();
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Dialog Typing Box On Menu' WHERE Matter_ID = 30");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = 'MainFrm' WHERE Matter_ID = 12");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = '_FormFile_UsedBy_Actor' WHERE Matter_ID = 20");
    auto generator = m_model.Prepare("Sales");
    generator->m_bProgram = 1;
    generator->m_bDataError = 0;
    GenerationErrorText.Empty();
    CString folder = m_output.Path() + "/Sales";
    generator->m_strOutputFolder = folder;
    generator->m_strProjectFolder = folder + "\\";
    m_model.ClearBoxes();
    PatternRecording frames;
    frames.writeFiles = true;
    frames.expands = [](const CString& name) { return name.Find("\\Table Set\\") >= 0; };
    generator->WriteProjectFiles(nullptr, nullptr);

    // The model's own table takes the user-actor set's place: written once, by the table step.
    EXPECT_EQ(generator->m_strWrittenSets, (std::vector<CString>{"_FormFile_UsedBy_Actor"}));
    EXPECT_EQ(generator->m_strUserActorSetName, "");
    const CString entry = "SOURCE=.\\_FormFile_UsedBy_ActorSet.cpp";
    const int first = generator->m_strSourceCPPFiles.Find(entry);
    EXPECT_GE(first, 0);
    EXPECT_LT(generator->m_strSourceCPPFiles.Find(entry, first + 1), 0);
    // A typing box on the menu is not asked about; a root named like a frame file is reported,
    // flagged and logged, and the run goes on to its class and the main program.
    const CString reserved = "This file name ';MainFrm;' has been used as an other file file name.\n"
                             "Please change the name in root node in object directory tree.";
    // (The database then cannot add its own table of that name beside the model's: reported.)
    // The dialog's item shows an object of the data type "long", which the model does not
    // define: told when the dialog's class is written.
    std::vector<CString> boxes = m_model.BoxTexts();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "Error! The datatype: 'long' did not existed in database table 'CUserDataTypeDefinitionSet'");
    EXPECT_EQ(boxes[1], reserved);
    EXPECT_EQ(boxes[2].Find("Error2! the set _FormFile_UsedBy_Actor did not be built."), 0);
    EXPECT_EQ(generator->m_bDataError, 1);
    EXPECT_GE(m_model.LogText().Find("This file name ';MainFrm;' has been used as an other file file name."), 0);
    EXPECT_GE(generator->m_strWriterCalls.Find("GenerateDialogFormBody(Order_Form_30)\n"), 0)
        << generator->m_strWriterCalls;
    EXPECT_TRUE(AfxIsRegularFile(folder + "/MainFrm.cpp"));
    EXPECT_TRUE(AfxIsRegularFile(folder + "/main_start_program.cpp"));
}

TEST_F(GenerationRunTest, TheFolderQuestionAndTheModelErrorsStopTheRun)
{
    AddShop();
    struct Case
    {
        const char* what;
        const char* folder; // null: the question is cancelled
        int dataError;
        CString message;
        int dataErrorAfter; // a cancel is no error
    };
    const Case cases[] = {
        {"cancelled", nullptr, 0, "Return from 'Choosing A Directory Name' ", 0},
        {"no separator", "Sales", 0, "Error ! the file address: 'Sales'  is not corrent, try again.", 1},
        {"model errors", "/x/Sales", 1, "Data error can not create software !", 1},
    };
    for (const Case& c : cases) {
        auto generator = m_model.Prepare("Sales");
        generator->m_bDataError = c.dataError;
        m_model.ClearBoxes();
        if (c.folder) {
            CString folder = c.folder[0] == '/' ? m_output.Path() + c.folder : CString(c.folder);
            m_dialogs.Add<CProgramDirectoryDlg>([folder](CProgramDirectoryDlg&) {
                UserType(IDC_PROGRAM_DIRECTORY, folder);
                UserClick(IDC_PROGRAM_DIRECTORY_OK);
            });
        } else {
            m_dialogs.Add<CProgramDirectoryDlg>([](CProgramDirectoryDlg&) { UserClick(IDCANCEL); });
        }
        EXPECT_EQ(generator->Generate(), 0) << c.what;
        EXPECT_EQ(generator->m_bDataError, c.dataErrorAfter) << c.what;
        ASSERT_FALSE(m_model.BoxTexts().empty()) << c.what;
        EXPECT_EQ(m_model.BoxTexts().back(), c.message) << c.what;
        EXPECT_TRUE(FilesWritten().empty()) << c.what;
    }
    EXPECT_FALSE(AfxFileExists("Sales"));
}

// A name that would put a file outside the project or over another's is refused while the model
// is prepared, with the other refusals of the model's names: the command then asks for no folder
// and writes nothing.
TEST_F(GenerationRunTest, OutputNamesThatWouldLeaveTheFolderOrClashAreRefusedBeforeWriting)
{
    struct Case
    {
        const char* what;
        std::function<void()> rows;
        const char* refusal;
    };
    const Case cases[] = {
        {"a path in a table name", [] { ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = '../x' WHERE Matter_ID = 20"); },
         "(programming name '../x', ID = 20) of the object 'Shop' (ID = 40) is not fit for a file or type name"},
        {"a separator in a table name", [] { ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = 'a/b' WHERE Matter_ID = 20"); },
         "(programming name 'a/b', ID = 20) of the object 'Shop' (ID = 40) is not fit for a file or type name"},
        {"a root named after a set",
         [] {
             ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = 'Orders' WHERE Matter_ID = 20");
             AddObjectRow(50, "OrdersSet", "Object");
             ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = 'OrdersSet' WHERE Matter_ID = 50");
         },
         "Error ! the file 'OrdersSet.h' of the root object 'OrdersSet' (id= 50) would be written over the file of the "
         "table 'Orders' (id= 20).\nPlease give one of them another programming name."},
        {"a table named as the fixed set",
         [] { ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = '_IP_Address_User_Position' WHERE Matter_ID = 20"); },
         "(programming name '_IP_Address_User_Position', ID = 20) of the object 'Shop' (ID = 40) makes the table "
         "'_IP_Address_User_Position', a name that the database or the program's framework keeps for its own tables"},
    };
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 0;
    for (const Case& c : cases) {
        m_model.EmptyAllTables();
        AddShop();
        c.rows();
        m_model.ClearBoxes();
        auto generator = m_model.Prepare("Sales");
        EXPECT_EQ(generator->m_bDataError, 1) << c.what;
        const std::vector<CString> boxes = m_model.BoxTexts();
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const CString& box) {
            return box.Find(NameRefusalsBox({})) == 0 && box.Find(c.refusal) >= 0;
        })) << c.what;
        EXPECT_TRUE(FilesWritten().empty()) << c.what;
    }
}

TEST_F(GenerationRunTest, SupportSourceEntriesByTheRunsFlags)
{
    auto generator = m_model.Prepare("Sales");
    struct Case
    {
        const char* golden;
        int editWindow, commonSources, webButton;
        int sourceFiles;
    };
    const Case cases[] = {
        {"Support_baseline.txt", 0, 0, 0, 2},
        {"Support_common_sources.txt", 0, 1, 0, 3},
        {"Support_edit_window.txt", 1, 0, 1, 14},
    };
    for (const Case& c : cases) {
        generator->m_strSourceHFiles = "\r\nSourceHFiles =\r\n";
        generator->m_strSourceCPPFiles = "\r\nSourceCPPFiles =\r\n";
        generator->m_strMakeFileHFile = "\r\nMakeFileHFile(File_Name,File_Extension,File_Type)\r\n";
        generator->m_strMakeFileCPPFile = "\r\nMakeFileCPPFile(File_Name,File_Extension,File_Type)\r\n";
        generator->m_nSourceFiles = 0;
        generator->m_bHasEditWindow = c.editWindow;
        generator->m_bUsesCommonOpenSource = c.commonSources;
        generator->m_bHasButtonWeb = c.webButton;
        generator->AddSupportSourceEntries();
        EXPECT_GOLDEN((generator->m_strSourceHFiles + generator->m_strSourceCPPFiles + generator->m_strMakeFileHFile +
                       generator->m_strMakeFileCPPFile)
                          .Str(),
                      c.golden);
        EXPECT_EQ(generator->m_nSourceFiles, c.sourceFiles) << c.golden;
    }
}

} // namespace
