// File > Code Generator > Web Software: the pre-check's repairs of the model, the list of submit
// buttons, the project names and what each entry's generator is given. The build of each project
// is stood in for: the stand-in records the generator's settings.

#include "app/WebProgramCommands.h"

#include "app/BuildProgressDlg.h"
#include "app/ProgramBuild.h"

#include "dialogs/NameInputDlg.h"
#include "dialogs/ProgramDirectoryDlg.h"
#include "dialogs/SelectOneDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsTree.h"
#include "generator/CodeGenerator.h"
#include "dialogs/CreateFilesDlg.h"
#include "generator/GenModelRecord.h"
#include "generator/MatterRecords.h"
#include "generator/PatternRecording.h"
#include "model/UserCalculationLibrary.h"
#include "platform/core/Path.h"
#include "platform/sys/Process.h"
#include "platform/ui/Beeps.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>
#include <sched.h>
#include <cstdlib>

namespace {

// What one entry's generator held when its project was to be built.
struct BuiltEntry
{
    CString projectName;
    long submitId;
    int serverKind, serverMode, program, webProgram, folderGiven;
    CString kindId, framesFolder, projectFolder;
    bool current;
};

const char kCaution[] = "Caution! There is no 'submit button' of forms existed in your forms.\n"
                        "So, Neet not to create 'Web Program' for un-existed 'submit buttons' of forms.";

CString ProjectName()
{
    CProjectInfoSet info(theModelDatabase.m_pDatabase);
    info.Open();
    CString name = info.IsEOF() ? CString() : info.m_Project_Name;
    info.Close();
    return name;
}

class WebProgramCommandsTest : public OrvoTest
{
protected:
    WebProgramCommandsTest()
        : m_projectFolder(theApp.m_strProjectFolder), m_language(NativeLanguageMode), m_builder(TheWebProjectBuilder)
    {
        theApp.m_strProjectFolder = m_output.Path();
        NativeLanguageMode = 1; // the English name check would refuse the names the tests type first
        m_model.AddSmallModel();
        ExecuteModelSql("UPDATE PROJECT_INFO SET Project_Name = 'Old Name'");
        TheWebProjectBuilder = [this](CCodeGenerator* g, CString&) {
            m_built.push_back({g->m_strProjectName, g->m_nSubmitItemId, g->m_nWebServerKind, g->m_nWebServerMode,
                               g->m_bProgram, g->m_bWebProgram, g->m_bFolderGiven, g->m_strKindId,
                               g->m_strFramesFolder, g->m_strProjectFolder, theApp.m_pCodeGenerator == g});
            return m_buildResult;
        };
        ClearRecordedBeeps();
        m_model.ClearBoxes();
        m_frames.writeFiles = true;
        m_frames.expands = [](const CString& name) { return name.Find("\\Table Set\\") >= 0; };
    }

    // A web page with its submit forms (members of the page, shown under their names).
    void AddPage(long page, LPCTSTR name, std::initializer_list<long> submits, bool owned = true)
    {
        AddObjectRow(page, name, "Web Page");
        for (long submit : submits) {
            CString submitName;
            submitName.Format("Submit %ld", submit);
            AddObjectRow(submit, submitName, "Button");
            if (owned)
                AddMemberRow(page, submit);
            CString sql;
            sql.Format("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID) VALUES (%ld, %ld)", page,
                       submit);
            ExecuteModelSql(sql);
        }
        ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    }

    void AnswerName(const char* name, CString* offered = nullptr)
    {
        m_dialogs.Add<CNameInputDlg>([name, offered](CNameInputDlg& dlg) {
            if (offered)
                *offered = dlg.m_strName;
            if (!name) {
                UserClick(IDC_NAME_CANCEL);
                return;
            }
            UserType(IDC_NAME_EDIT, name);
            UserClick(IDC_NAME_OK);
        });
    }
    // The folder dialog accepted as suggested, then the run's window.
    void AcceptFolderAndRun(bool folderAsked = true)
    {
        if (folderAsked)
            m_dialogs.Add<CProgramDirectoryDlg>([](CProgramDirectoryDlg&) { UserClick(IDC_PROGRAM_DIRECTORY_OK); });
        m_dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
    }
    // Picks a line of the submit list; the list's caption and text are kept.
    void PickLine(int line)
    {
        m_dialogs.Add<CSelectOneDlg>([this, line](CSelectOneDlg& dlg) {
            m_listTitle = dlg.m_strTitle;
            m_listText = dlg.m_strNameList;
            if (line < 0) {
                UserClick(IDC_SELECT_ONE_CANCEL);
                return;
            }
            UserSelect(IDC_SELECT_ONE_LIST, line);
            UserClick(IDC_SELECT_ONE_ACCEPT);
        });
    }
    bool Completed() const
    {
        std::vector<CString> boxes = m_model.BoxTexts();
        return !boxes.empty() && boxes.back() == "Coding process has Completed!";
    }

    TempFolder m_output;
    GeneratorFixture m_model;
    DialogScript m_dialogs;
    PatternRecording m_frames;
    SavedValue<CString> m_projectFolder;
    SavedValue<int> m_language;
    SavedValue<WebProjectBuilder> m_builder;
    std::vector<BuiltEntry> m_built;
    int m_buildResult = 1;
    CString m_listTitle, m_listText;
};

TEST(WebProgramTexts, KeyFilterRulesQuoteATextKey)
{
    EXPECT_EQ(WebKeyFilterRule(57, TRUE), "\"[:57] = '\" + theCnv.Quote_String(:57) + \"'\"");
    EXPECT_EQ(WebKeyFilterRule(57, FALSE), "\"[:57] = \" + :57");
}

TEST(WebProgramTexts, ListLinesArePaddedTo32BytesOrGetFourBlanks)
{
    struct Case
    {
        int pageLength;
        int gap; // blanks between the page part and the submit part
    };
    const Case cases[] = {{0, 30}, {28, 2}, {29, 1}, {30, 4}, {31, 4}, {40, 4}};
    for (const Case& c : cases) {
        CString page(std::string(c.pageLength, 'p').c_str());
        CString line = WebSubmitListLine(page, "Send", "Submit 7", 7);
        EXPECT_EQ(line, "(" + page + ")" + CString(std::string(c.gap, ' ').c_str()) + "Send:7") << c.pageLength;
    }
    // Without a shown name the submit form's name stands.
    EXPECT_EQ(WebSubmitListLine("P", "", "Submit 7", 7).Right(10), "Submit 7:7");
}

TEST(WebProgramCommands, WithoutAModelTheCommandsDoNothing)
{
    ASSERT_FALSE(COrvoApp::IsModelOpen());
    MessageBoxScript boxes;
    ClearRecordedBeeps();
    for (UINT id : {ID_GENERATE_WEB_SOFTWARE, ID_GENERATE_WEB_SOFTWARE_2, ID_GENERATE_APPLICATION_NO_SERVER})
        EXPECT_TRUE(theApp.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(RecordedBeeps().empty());
}

TEST_F(WebProgramCommandsTest, SubmitEntriesGrowPastAHundredAndMarkSharedPages)
{
    for (long i = 0; i < 150; ++i) {
        CString sql;
        sql.Format("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID) VALUES (%ld, %ld)",
                   i == 149 ? 1000L : 1000 + i, 2000 + i);
        ExecuteModelSql(sql);
    }
    std::vector<WebSubmitEntry> entries = ReadWebSubmitEntries();
    ASSERT_EQ(entries.size(), 150u);
    EXPECT_EQ(entries[149].submitId, 2149);
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].bSharedPage, i == 0 || i == 149) << i;
}

TEST_F(WebProgramCommandsTest, PreCheckRepairsKeyItemsAndCreateButtonsOfKeyForms)
{
    struct Case
    {
        const char* keyType;
        const char* rule;
    };
    const Case cases[] = {
        {"Database Key Text", "\"[:57] = '\" + theCnv.Quote_String(:57) + \"'\""},
        {"Database Key Long", "\"[:57] = \" + :57"},
    };
    for (const Case& c : cases) {
        m_model.EmptyAllTables();
        AddObjectRow(57, "Customer_No", c.keyType);
        AddObjectRow(40, "Customer Form", "Form");
        AddObjectRow(42, "Lookup Form", "Form");
        AddObjectRow(41, "Other Form", "Form");
        AddObjectRow(58, "New Customer", "Button");
        AddObjectRow(59, "New Other", "Button");
        AddFormItemRow(40, 57, "EditBox");
        AddFormItemRow(40, 58, "Button Create New");
        AddFormItemRow(42, 57, "EditBox"); // a key form without such a button
        AddFormItemRow(41, 59, "Button Create New"); // not a key form
        m_model.AddProcess(70, "58::New Customer", "Program Command");
        m_model.AddProcess(71, "59::New Other", "Program Command");
        m_model.AddProcess(72, "58::Elsewhere", "Program Process");

        theApp.m_pObjectDiagram = new CObjectDirectoryDiagram;
        theApp.m_pProcessDiagram = new CProcessDirectoryDiagram;
        CGraphicsContainer* pObjects = theApp.m_pObjectDiagram->m_pContainer;
        CGraphicsContainer* pProcesses = theApp.m_pProcessDiagram->m_pContainer;
        CString native = "New Customer";
        auto* pButtonNode = new CGraphicsTreeNode("58", "New Customer", native, "Matter", "", new CGraphicsTextBox);
        pObjects->AddObject(pButtonNode);
        pButtonNode->m_bModified = 0;
        pProcesses->GetRoot()->m_bModified = 0; // the process node is missing: it is made

        m_model.ClearBoxes();
        theApp.PrepareWebGeneration();

        for (long form : {40L, 42L}) {
            CFormSubMatterSet item(theModelDatabase.m_pDatabase);
            item.m_strFilter = "SubMatter_ID = 57 AND FormingMatter_ID = " + IntToText((int)form);
            item.Open();
            ASSERT_FALSE(item.IsEOF());
            EXPECT_EQ(item.m_Filter_Rule, c.rule) << c.keyType;
            item.Close();
        }
        EXPECT_EQ(CountRows<CFormSubMatterSet>("SubMatter_ID = 58 AND Item_Type = 'Button Save'"), 1);
        EXPECT_EQ(CountRows<CFormSubMatterSet>("SubMatter_ID = 59 AND Item_Type = 'Button Create New'"), 1);
        EXPECT_EQ(CountRows<CMatterSet>("Matter_ID = 58 AND Name = 'Button Save58' AND "
                                        "Programming_Object_Name = 'Button_Save58' AND FormShow_Name = 'Button Save'"),
                  1);
        EXPECT_EQ(CountRows<CMatterSet>("Matter_ID = 59 AND Name = 'New Other'"), 1);
        EXPECT_EQ(CountRows<CProcessSet>("Process_ID = 70 AND Name = '58::Button Save58;' AND "
                                         "Programming_Name = '58::Button Save58;'"),
                  1);
        EXPECT_EQ(CountRows<CProcessSet>("Process_ID = 71 AND Name = '59::New Other'"), 1);
        EXPECT_EQ(CountRows<CProcessSet>("Process_ID = 72 AND Name = '58::Elsewhere'"), 1);

        // The object's node is relabelled; the process's node is made.
        EXPECT_EQ(pButtonNode->m_strLabel, "Button Save58");
        EXPECT_EQ(pButtonNode->m_strNativeLabel, "Button Save");
        EXPECT_NE(pButtonNode->m_bModified, 0);
        auto* pProcessNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pProcesses->FindNode("70"));
        ASSERT_NE(pProcessNode, nullptr);
        EXPECT_EQ(pProcessNode->m_strLabel, "58::Button Save58;");
        EXPECT_EQ(pProcessNode->m_strNativeLabel, "58::Button Save");
        EXPECT_NE(pProcesses->GetRoot()->m_bModified, 0);
        theApp.FreeDirectoryDiagrams();

        const CString message = "A form owning 'Key Word' can not has a button 'Button Create New' on it.\n"
                                "So, these 'Button Create New' (id=58) should (have) be changed to be a 'Buttom Save'\n"
                                "Please check or re-code again.";
        EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{message}) << c.keyType;
        CString logged = message;
        logged.Replace("\n", "\r\n"); // the log ends its lines so
        EXPECT_GE(m_model.LogText().Find(logged), 0);
    }
}

TEST_F(WebProgramCommandsTest, PreCheckWithoutCreateButtonsOnlySetsFilterRules)
{
    m_model.EmptyAllTables();
    AddObjectRow(57, "Customer_No", "Database Key Text");
    AddObjectRow(40, "Customer Form", "Form");
    AddFormItemRow(40, 57, "EditBox");
    theApp.PrepareWebGeneration();
    EXPECT_EQ(CountRows<CFormSubMatterSet>("SubMatter_ID = 57 AND Filter_Rule LIKE '%Quote_String(:57)%'"), 1);
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

// A model without a captured page has no submit button to write a program for: the caution says
// so in the interface's language, says why a form's own Submit button does not count and how a
// page is captured, and the run ends there: nothing written, no beep, never "Completed".
TEST_F(WebProgramCommandsTest, NoSubmitButtonIsToldWithTheRoadToOneAndNeverCompletes)
{
    struct Case
    {
        int native;
        const char* begins;
        std::vector<const char*> says;
    };
    const Case cases[] = {
        {0, kCaution, {"The Submit button of a form drawn in the form designer is not one", "named WWW",
                       "Add  One Web Page", "Stage of Designing Web Page", "Nothing was written."}},
        {1, "注意! 你的表单中没有任何'提交按钮'.\n", {"表单设计器", "WWW", "加网页", "什么也没有写"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.native);
        NativeLanguageMode = c.native;
        m_model.ClearBoxes();
        ClearRecordedBeeps();
        theApp.OnGenerateWebApache();
        const std::vector<CString> boxes = m_model.BoxTexts();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Find(c.begins), 0) << boxes[0];
        for (const char* words : c.says)
            EXPECT_GE(boxes[0].Find(words), 0) << words << "\n" << boxes[0];
        EXPECT_TRUE(m_built.empty());
        EXPECT_TRUE(RecordedBeeps().empty());
        EXPECT_TRUE(std::filesystem::is_empty(m_output.Path().GetString()));
    }
}

TEST_F(WebProgramCommandsTest, OneSubmitButtonAsksTheNameAndGeneratesWithTheServerKind)
{
    AddPage(80, "Customer Page", {81});
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Web Form' WHERE Matter_ID = 81"); // its files are written
    struct Case
    {
        void (COrvoApp::*command)();
        int kind;
        const char* lines;
    };
    const Case cases[] = {
        {&COrvoApp::OnGenerateWebApache, 1, "Is_Apache_Web_Server = TRUE ;\r\n\r\nIs_Client_Application = FALSE ;"},
        {&COrvoApp::OnGenerateWebIis, 2, "Is_Apache_Web_Server = FALSE ;\r\n\r\nIs_Client_Application = FALSE ;"},
        {&COrvoApp::OnGenerateApplicationNoWebServer, 0,
         "Is_Apache_Web_Server = TRUE ;\r\n\r\nIs_Client_Application = TRUE ;"}};
    for (const Case& c : cases) {
        ExecuteModelSql("UPDATE PROJECT_INFO SET Project_Name = 'Old Name'");
        m_built.clear();
        m_model.ClearBoxes();
        ClearRecordedBeeps();
        CString offered;
        AnswerName("Web Shop", &offered);
        AcceptFolderAndRun();
        (theApp.*c.command)();
        EXPECT_EQ(offered, "Customer Page") << "the owner of the submit form";
        ASSERT_EQ(m_built.size(), 1u) << c.kind;
        const BuiltEntry& b = m_built[0];
        EXPECT_EQ(b.projectName, "Web_Shop");
        EXPECT_EQ(b.submitId, 81);
        EXPECT_EQ(b.serverKind, c.kind);
        EXPECT_EQ(b.serverMode, 1);
        EXPECT_EQ(b.program, 1);
        EXPECT_EQ(b.webProgram, 1);
        EXPECT_EQ(b.folderGiven, 0);
        EXPECT_EQ(b.kindId, "ID_AUTO_WEB_PROGRAM");
        EXPECT_EQ(b.framesFolder, ProgramDirectory + "\\Language\\Project Frames\\GeneralApplication\\");
        EXPECT_EQ(b.projectFolder, m_output.Path() + "\\Web Shop\\");
        EXPECT_TRUE(b.current);
        EXPECT_EQ(ProjectName(), "Web Shop");
        EXPECT_TRUE(Completed());
        EXPECT_EQ(RecordedBeeps().size(), 1u);
        EXPECT_EQ(theApp.m_pCodeGenerator, nullptr);
        // The submit form's web form files and the application's files name the same server;
        // the application is a web program whatever the server.
        std::vector<CString> named;
        for (const RecordedExpansion& call : m_frames.calls) {
            if (call.parameterText.Find("Is_Apache_Web_Server") < 0)
                continue;
            named.push_back(PatternRecording::KeyOf(call.patternName));
            EXPECT_GE(call.parameterText.Find(c.lines), 0) << c.kind << " " << named.back();
            if (named.back().Find("GeneralApplicationWebApp") >= 0) {
                EXPECT_GE(call.parameterText.Find("Project_Is_WebApplication = 1;"), 0) << named.back();
            }
        }
        for (const char* pattern : {"\\WebForm\\GeneralForm_WebForm_File\\GeneralFormWebFormH",
                                    "\\GeneralApplication\\GeneralApplicationWebAppCPP"})
            EXPECT_NE(std::find(named.begin(), named.end(), CString(pattern)), named.end()) << c.kind << " " << pattern;
        m_frames.calls.clear();
    }
}

// The web project's name box judges the name as Window Software's does: the page that holds the
// submit form is a root object here, and a project of its name would write over its files.
TEST_F(WebProgramCommandsTest, AProjectNamedLikeARootObjectIsRefusedInTheNameBox)
{
    AddPage(80, "Customer Page", {81});
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Web Form' WHERE Matter_ID = 81");
    m_dialogs.Add<CNameInputDlg>([this](CNameInputDlg& dlg) {
        UserClick(IDC_NAME_OK); // the name offered
        ASSERT_TRUE(dlg.ContinueModal());
        EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{"出错! 项目名 'Customer Page' 的文件 'Customer_Page.h' 会覆盖根物件 "
                                                           "'Customer Page' (ID = 80) 的文件.\n请给项目另起一个名字."});
        UserType(IDC_NAME_EDIT, "Web Shop");
        UserClick(IDC_NAME_OK);
    });
    AcceptFolderAndRun();
    theApp.OnGenerateWebApache();
    ASSERT_EQ(m_built.size(), 1u);
    EXPECT_EQ(m_built[0].projectName, "Web_Shop");
    EXPECT_TRUE(Completed());
}

TEST_F(WebProgramCommandsTest, SeveralSubmitButtonsAreListedAndOneIsPickedByItsId)
{
    AddPage(80, "Customer Page", {81, 82});
    AddPage(90, "A_page_name_of_thirty_bytes_30", {91});
    CString offered;
    PickLine(1);
    AnswerName("Second", &offered);
    AcceptFolderAndRun();
    theApp.OnGenerateWebApache();
    EXPECT_EQ(m_listTitle, "Submit Button Name List:");
    EXPECT_EQ(m_listText, "(Customer Page)                 Submit 81:81;"
                          "(Customer Page)                 Submit 82:82;"
                          "(A_page_name_of_thirty_bytes_30)    Submit 91:91;"
                          " ( Generate All above project codes )");
    // A shared page: the submit id follows the owner's name.
    EXPECT_EQ(offered, "Customer Page82");
    ASSERT_EQ(m_built.size(), 1u);
    EXPECT_EQ(m_built[0].submitId, 82);
    EXPECT_EQ(m_built[0].projectName, "Second");
    EXPECT_TRUE(Completed());
}

TEST_F(WebProgramCommandsTest, GenerateAllAsksNoNameNorFolder)
{
    ExecuteModelSql("UPDATE PROJECT_INFO SET Project_Name = ''");
    AddPage(90, "Lone Page", {91}, false); // no owner: the model's project name, here empty
    AddPage(80, "Customer Page", {81, 82});
    PickLine(3);
    for (int i = 0; i < 3; ++i)
        AcceptFolderAndRun(false);
    theApp.OnGenerateWebIis();
    ASSERT_EQ(m_built.size(), 3u);
    const char* names[] = {"Default Project Name", "Customer Page81", "Customer Page82"};
    const long ids[] = {91, 81, 82};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_built[i].submitId, ids[i]);
        CString cleaned = names[i];
        cleaned.Replace(' ', '_');
        EXPECT_EQ(m_built[i].projectName, cleaned);
        EXPECT_EQ(m_built[i].projectFolder, m_output.Path() + "\\" + names[i] + "\\");
        EXPECT_EQ(m_built[i].folderGiven, 1);
        EXPECT_EQ(m_built[i].serverKind, 2);
    }
    // The names were the run's own: the model keeps its project name.
    EXPECT_EQ(ProjectName(), "");
    EXPECT_TRUE(Completed());
}

TEST_F(WebProgramCommandsTest, CancelOrARefusedNameEndsWithoutAMessage)
{
    AddPage(80, "Customer Page", {81, 82});
    struct Case
    {
        const char* what;
        int line;         // -1: the list is cancelled
        const char* name; // null: the name dialog is cancelled
    };
    // (An empty name is not taken: the name dialog says it is missing and waits.)
    const Case cases[] = {{"list cancelled", -1, ""}, {"name cancelled", 0, nullptr}, {"double-byte", 0, "订单"}};
    for (const Case& c : cases) {
        m_model.ClearBoxes();
        ClearRecordedBeeps();
        PickLine(c.line);
        if (c.line >= 0)
            AnswerName(c.name);
        theApp.OnGenerateWebApache();
        EXPECT_TRUE(m_built.empty()) << c.what;
        EXPECT_LE(m_model.BoxTexts().size(), 1u) << c.what; // at most the name dialog's own question
        EXPECT_FALSE(Completed()) << c.what;
        EXPECT_TRUE(RecordedBeeps().empty()) << c.what;
        EXPECT_EQ(ProjectName(), "Old Name") << c.what;
    }
}

TEST_F(WebProgramCommandsTest, AFailedBuildEndsTheCommandAtThatEntry)
{
    AddPage(80, "Customer Page", {81, 82});
    m_buildResult = 0;
    PickLine(2);
    AcceptFolderAndRun(false);
    theApp.OnGenerateWebApache();
    EXPECT_EQ(m_built.size(), 1u);
    EXPECT_FALSE(Completed());
    EXPECT_EQ(theApp.m_pCodeGenerator, nullptr);
}

// Generate All builds with the command's own build, side by side: a stand-in make (first in PATH)
// makes the program of its make file's name, and fails for one project. The first project's make
// waits until the second one's has started, which only builds side by side see. Each build is
// judged on its own: the others' programs are in their release folders, the failure is shown with
// its cause, and the command does not say it completed.
TEST_F(WebProgramCommandsTest, GenerateAllBuildsSideBySideAndReportsEachBuild)
{
    cpu_set_t processors;
    CPU_ZERO(&processors);
    if (sched_getaffinity(0, sizeof processors, &processors) == 0 && CPU_COUNT(&processors) < 2)
        GTEST_SKIP() << "one processor: the builds run one after another";
    ExecuteModelSql("UPDATE PROJECT_INFO SET Project_Name = ''");
    AddPage(90, "Lone Page", {91}, false);
    AddPage(80, "Customer Page", {81, 82});
    TempFolder tools;
    const CString started = tools.Path() + "/second_started";
    {
        std::FILE* make = std::fopen((tools.Path() + "/make").GetString(), "w");
        ASSERT_NE(make, nullptr);
        std::fprintf(make,
                     "#!/bin/sh\n"
                     "name=$(basename \"$2\" .mak)\n"
                     "case \"$name\" in\n"
                     "Default_Project_Name) i=0; while [ ! -f '%s' ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done\n"
                     "  [ -f '%s' ] || { echo 'error: built alone'; exit 2; } ;;\n"
                     "Customer_Page81) touch '%s'; echo 'main.cpp:1: error: the stand-in build failed'; exit 2 ;;\n"
                     "esac\n"
                     "echo \"built $name\"; printf 'program' > \"$name\"\n",
                     started.GetString(), started.GetString(), started.GetString());
        std::fclose(make);
        std::filesystem::permissions((tools.Path() + "/make").GetString(), std::filesystem::perms::owner_all);
    }
    const char* path = std::getenv("PATH");
    const std::string keptPath = path ? path : "";
    setenv("PATH", (tools.Path() + ":" + keptPath.c_str()).GetString(), 1);
    TheWebProjectBuilder = nullptr;
    PickLine(3);
    for (int i = 0; i < 3; ++i) {
        AcceptFolderAndRun(false);
        m_dialogs.Add<CBuildProgressDlg>([](CBuildProgressDlg& dlg) {
            dlg.m_pRun->WaitForEnd(60000);
            AdvanceClock(200);
        });
    }
    theApp.OnGenerateWebIis();
    setenv("PATH", keptPath.c_str(), 1);
    for (const char* name : {"Default_Project_Name", "Customer_Page82"})
        EXPECT_TRUE(AfxIsRegularFile(CString("C:\\Product_Released\\") + name + "\\" + name)) << name;
    EXPECT_FALSE(AfxIsRegularFile("C:\\Product_Released\\Customer_Page81\\Customer_Page81"));
    const std::vector<CString> boxes = m_model.BoxTexts();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(),
                        CString("Error! Window operating system did not support to create codes!\n"
                                "main.cpp:1: error: the stand-in build failed")),
              boxes.end());
    const CString log = m_model.LogText();
    // The failed build's output is in the error log; of a successful one only its end, with the
    // build log that holds its output.
    EXPECT_GE(log.Find("the stand-in build failed"), 0);
    for (const char* name : {"Default_Project_Name", "Customer_Page82"}) {
        const int line = log.Find(CString("The build of ") + name + " (");
        ASSERT_GE(line, 0) << name;
        EXPECT_GE(log.Find("ended with status 0: its output is in ", line), 0) << name;
        EXPECT_LT(log.Find(CString("built ") + name), 0) << name;
    }
    EXPECT_FALSE(Completed());
    EXPECT_EQ(ProjectName(), "");
}

TEST_F(WebProgramCommandsTest, ModelErrorsAreShownAndEndTheCommand)
{
    AddPage(80, "Customer Page", {81});
    // A root object named with a word of C++ is a model error.
    AddObjectRow(70, "class", "Object");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = Name WHERE Matter_ID = 70");
    AnswerName("Web Shop");
    theApp.OnGenerateWebApache();
    EXPECT_TRUE(m_built.empty());
    std::vector<CString> boxes = m_model.BoxTexts();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Data error can not create software !");
    EXPECT_FALSE(Completed());
}

// The model of the preparation tests: the small model (whose form process includes the project's
// header), two tables, four web forms with table items and Save and Load buttons, on three pages,
// one page with two of them; the forms of each page have an owner of their own, so that every
// project has a name of its own (one that names no class of the project). Generate All names the
// projects kWebEntryNames.
const long kWebEntryForms[] = {5010, 5020, 5030, 5040};
const char* const kWebEntryNames[] = {"Site_60015010", "Site_60015020", "Site_6002", "Site_6003"};

void AddWebEntriesModel(GeneratorFixture& model)
{
    // The projects' user calculation files are made from the remainders that opening a model
    // writes into the user's data folder; the fixture's model is not opened so, and makes them.
    ConvertUserCalculationLibrary();
    model.AddSmallModel();
    for (long table : {1000, 1100}) {
        const CString name = CString("Table_") + IntToText((int)table);
        AddObjectRow(table, name, "Database Table");
        AddMemberRow(40, table);
        for (long field = 1; field <= 3; ++field) {
            AddObjectRow(table + field, name + "_Field_" + IntToText((int)field),
                         field == 1 ? "Database Key Text" : "Database Text");
            AddMemberRow(table, table + field);
        }
    }
    AddObjectRow(40, "Depot", "Database");
    const long pageOf[] = {6001, 6001, 6002, 6003};
    for (long page : {6001, 6002, 6003}) {
        AddObjectRow(page, CString("Page ") + IntToText((int)page), "Web Page");
        AddObjectRow(page + 1000, CString("Site ") + IntToText((int)page), "Object");
        CString sql;
        sql.Format("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\page%ld.htm' WHERE Matter_ID = %ld", page, page);
        ExecuteModelSql(sql);
    }
    for (int i = 0; i < 4; ++i) {
        const long form = kWebEntryForms[i];
        const long table = i % 2 == 0 ? 1000 : 1100;
        AddObjectRow(form, CString("Web_Form_") + IntToText((int)form), "Web Form");
        AddMemberRow(pageOf[i] + 1000, form);
        for (long field = 1; field <= 3; ++field) {
            AddFormItemRow(form, table + field, "EditBox");
            GeneratorFixture::SetFormItemColumn(form, table + field, "Database_TableID", IntToText((int)table));
        }
        AddSaveLoadWebForm(pageOf[i], form);
    }
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    ExecuteModelSql("UPDATE Matter SET X = 400, Y = 300 WHERE Data_Type = 'Web Form'");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = 'Owner_' || Matter_ID WHERE Name LIKE 'Site %'");
    // Placed items, one below the other (the run deletes the items a designer never placed).
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET X1 = 10, X2 = 210, Y1 = 10 + 25 * (rowid % 6), "
                    "Y2 = 30 + 25 * (rowid % 6)");
}

// Web Generate All as a person runs it: every entry chosen in the chooser, then each project's
// Create Files window let through (fewer when the run stops in a project).
void GenerateAllWebEntries(int createFilesWindows = 4)
{
    DialogScript dialogs;
    dialogs.Add<CSelectOneDlg>([](CSelectOneDlg&) {
        UserSelect(IDC_SELECT_ONE_LIST, 4);
        UserClick(IDC_SELECT_ONE_ACCEPT);
    });
    for (int i = 0; i < createFilesWindows; ++i)
        dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
    theApp.OnGenerateWebApache();
}

// The generator of an entry made from the shared preparation holds what the entry's own
// preparation holds: every record of every list, the entry's settings and the error list. The
// shared preparation is made for another entry's project name and submit form.
TEST(WebProgramPreparation, AnEntryMadeFromTheSharedPreparationHoldsItsOwnPreparation)
{
    GeneratorFixture model;
    AddWebEntriesModel(model);
    theApp.PrepareWebGeneration();
    // The preparation repairs a few rows in passing; the comparison starts from the repaired model.
    model.Prepare(kWebEntryNames[0], kWebEntryForms[0]);
    std::unique_ptr<CCodeGenerator> shared = CCodeGenerator::PrepareShared(kWebEntryNames[1], kWebEntryForms[1]);
    CObList* CCodeGenerator::*const lists[] = {
        &CCodeGenerator::m_pActorList,          &CCodeGenerator::m_pActorLinkList,
        &CCodeGenerator::m_pProcessActorList,   &CCodeGenerator::m_pDataTypeList,
        &CCodeGenerator::m_pStateList,          &CCodeGenerator::m_pProcessList,
        &CCodeGenerator::m_pProcessIncludeList, &CCodeGenerator::m_pProcessObjectList,
        &CCodeGenerator::m_pObjectList,         &CCodeGenerator::m_pTableList,
        &CCodeGenerator::m_pMemberList,         &CCodeGenerator::m_pSubProcessPairList,
        &CCodeGenerator::m_pProcessPlacementList, &CCodeGenerator::m_pProcessVariableList,
        &CCodeGenerator::m_pProcessCallList,    &CCodeGenerator::m_pProcessCallEndList,
        &CCodeGenerator::m_pWorkflowLinkList,   &CCodeGenerator::m_pClassSourceList,
        &CCodeGenerator::m_pInheritTypeList,    &CCodeGenerator::m_pBaseLinkList,
        &CCodeGenerator::m_pUserNameList,       &CCodeGenerator::m_pSystemNameList,
        &CCodeGenerator::m_pFormTransferList,   &CCodeGenerator::m_pFormItemList,
        &CCodeGenerator::m_pFormItemDetailList, &CCodeGenerator::m_pSubmitTargetList,
        &CCodeGenerator::m_pWebPageUserList};
    auto recordText = [](const CGenMatterRecord* r) {
        CString text = typeid(*r) == typeid(CGenModelRecord) ? "model" : "matter";
        for (const CString* t : {&r->m_strText1, &r->m_strText2, &r->m_strText3, &r->m_strText4, &r->m_strText5,
                                 &r->m_strText6, &r->m_strText7, &r->m_strText8, &r->m_strText9, &r->m_strText10,
                                 &r->m_strText11, &r->m_strText12, &r->m_strText13})
            text += "|" + *t;
        for (long n : {r->m_nNumber1, r->m_nNumber2, r->m_nNumber3, r->m_nNumber4, r->m_nNumber5, r->m_nNumber6,
                       r->m_nNumber7, r->m_nNumber8, r->m_nNumber9, r->m_nNumber10, r->m_nNumber11, r->m_nNumber12,
                       r->m_nNumber13})
            text += "|" + IntToText((int)n);
        return text;
    };
    BOOL includeRenamed = FALSE;
    for (int i = 0; i < 4; ++i) {
        const CString name = kWebEntryNames[i];
        auto alone = std::make_unique<CCodeGenerator>(name, kWebEntryForms[i]);
        const CString aloneErrors = GenerationErrorText;
        CCodeGenerator copy(*shared, name, kWebEntryForms[i]);
        EXPECT_EQ(GenerationErrorText, aloneErrors) << name;
        for (size_t l = 0; l < std::size(lists); ++l) {
            std::vector<CGenMatterRecord*> a = GeneratorFixture::Records((*alone).*lists[l]);
            std::vector<CGenMatterRecord*> c = GeneratorFixture::Records(copy.*lists[l]);
            ASSERT_EQ(a.size(), c.size()) << name << ", list " << l;
            for (size_t r = 0; r < a.size(); ++r) {
                EXPECT_EQ(recordText(c[r]), recordText(a[r])) << name << ", list " << l << ", record " << r;
                EXPECT_NE(c[r], a[r]);
                if (lists[l] == &CCodeGenerator::m_pProcessIncludeList && i != 1 &&
                    ProcessNoteIncludeOf(*c[r]).Find("#include \"" + name + ".h\"") >= 0)
                    includeRenamed = TRUE;
            }
        }
        EXPECT_EQ(copy.m_strProjectName, name);
        EXPECT_EQ(copy.m_nSubmitItemId, kWebEntryForms[i]);
        EXPECT_EQ(copy.m_nSubmitPageId, alone->m_nSubmitPageId) << name;
        EXPECT_EQ(copy.m_strSubmitPageFile, alone->m_strSubmitPageFile) << name;
        EXPECT_EQ(copy.m_strReservedNames, alone->m_strReservedNames) << name;
        EXPECT_EQ(copy.m_strKindId, alone->m_strKindId) << name;
        EXPECT_EQ(copy.m_bDataError, alone->m_bDataError) << name;
        EXPECT_EQ(copy.m_bHasButtonCreate, alone->m_bHasButtonCreate) << name;
        EXPECT_EQ(copy.m_strSelfTransferItem, alone->m_strSelfTransferItem) << name;
    }
    // The small model's form process carries the header of each entry's own project.
    EXPECT_TRUE(includeRenamed);
}

// The shared preparation is kept while the model rows it read stay as they were: an entry after
// which the model changed has it made anew.
TEST(WebProgramPreparation, AChangedModelIsPreparedAgainForTheNextEntry)
{
    GeneratorFixture model;
    AddWebEntriesModel(model);
    CWebEntryGenerators generators;
    auto tableName = [](const std::unique_ptr<CCodeGenerator>& generator) {
        const CGenMatterRecord* table = generator->FindObjectRecord(1000);
        return table ? ObjectNameOf(*table) : CString("(none)");
    };
    // The entries made from one shared preparation also share their writing runs' form reads;
    // the first entry, prepared on its own, reads its own.
    std::unique_ptr<CCodeGenerator> entries[4];
    entries[0] = generators.Make(kWebEntryNames[0], kWebEntryForms[0]);
    EXPECT_EQ(tableName(entries[0]), "Table_1000");
    generators.EntryDone(FALSE);
    entries[1] = generators.Make(kWebEntryNames[1], kWebEntryForms[1]);
    EXPECT_EQ(tableName(entries[1]), "Table_1000");
    ExecuteModelSql("UPDATE Matter SET Name = 'Table_Renamed', Programming_Object_Name = 'Table_Renamed' "
                    "WHERE Matter_ID = 1000");
    generators.EntryDone(FALSE);
    entries[2] = generators.Make(kWebEntryNames[2], kWebEntryForms[2]);
    EXPECT_EQ(tableName(entries[2]), "Table_1000");
    generators.EntryDone(TRUE);
    entries[3] = generators.Make(kWebEntryNames[3], kWebEntryForms[3]);
    EXPECT_EQ(tableName(entries[3]), "Table_Renamed");
    EXPECT_EQ(entries[0]->m_pSharedFormReads, nullptr);
    ASSERT_NE(entries[1]->m_pSharedFormReads, nullptr);
    EXPECT_EQ(entries[2]->m_pSharedFormReads, entries[1]->m_pSharedFormReads);
    ASSERT_NE(entries[3]->m_pSharedFormReads, nullptr);
    EXPECT_NE(entries[3]->m_pSharedFormReads, entries[1]->m_pSharedFormReads);
}

// Generate All with the real patterns: the model prepared once for the run (each entry's
// generator a copy of the shared preparation) writes the same files as every entry prepared on
// its own.
TEST(WebProgramPreparation, SharedPreparationWritesTheFilesOfEntriesPreparedAlone)
{
    TempFolder output;
    GeneratorFixture model;
    SavedValue<CString> projectFolder(theApp.m_strProjectFolder);
    SavedValue<WebProjectBuilder> builder(TheWebProjectBuilder);
    SavedValue<BOOL> shares(TheWebRunSharesPreparation);
    theApp.m_strProjectFolder = output.Path() + "/models";
    AddWebEntriesModel(model);

    std::vector<CString> projects;
    TheWebProjectBuilder = [&projects](CCodeGenerator* g, CString&) {
        projects.push_back(g->m_strProjectName);
        return 1;
    };
    auto generateAll = [&](BOOL share) {
        TheWebRunSharesPreparation = share;
        projects.clear();
        model.ClearBoxes();
        std::filesystem::remove_all(NormalizePath(theApp.m_strProjectFolder).GetString());
        GenerateAllWebEntries();
        std::vector<CString> boxes = model.BoxTexts();
        EXPECT_FALSE(boxes.empty() || boxes.back() != "Coding process has Completed!") << model.LogText();
        return ReadFilesBelow(theApp.m_strProjectFolder);
    };
    // The first run on a model repairs a few of its rows in passing, and its first project can
    // differ from a later run's: both ways are compared on the model as a first run leaves it.
    generateAll(FALSE);
    const std::map<std::string, std::string> shared = generateAll(TRUE);
    const std::vector<CString> sharedProjects = projects;
    const std::map<std::string, std::string> alone = generateAll(FALSE);
    EXPECT_EQ(sharedProjects, projects);
    const std::vector<CString> names(std::begin(kWebEntryNames), std::end(kWebEntryNames));
    EXPECT_EQ(projects, names);
    ASSERT_GT(alone.size(), 40u);
    EXPECT_EQ(shared.size(), alone.size());
    for (const auto& [path, bytes] : alone) {
        auto found = shared.find(path);
        if (found == shared.end())
            ADD_FAILURE() << path << " written only by the entries prepared alone";
        else
            EXPECT_TRUE(found->second == bytes) << path << " differs";
    }
    // The runs kept the forms' items.
    for (long form : kWebEntryForms)
        EXPECT_EQ(CountRows<CFormSubMatterSet>("FormingMatter_ID = " + IntToText((int)form)), 5) << form;
    // Each project's web form includes the project's own header; the class of the small model's
    // order, which no page reaches, is written into no project (its build would leave it out).
    for (int i = 0; i < 4; ++i) {
        CString folder = names[i];
        folder.Replace('_', ' ');
        const std::string form = IntToText((int)kWebEntryForms[i]).Str();
        auto file = shared.find(std::string(folder.GetString()) + "/Web_Form_" + form + "_" + form + "WebForm.cpp");
        ASSERT_NE(file, shared.end()) << folder;
        EXPECT_NE(file->second.find("#include \"" + std::string(names[i].GetString()) + ".h\""), std::string::npos)
            << names[i];
        EXPECT_EQ(shared.count(std::string(folder.GetString()) + "/Order.cpp"), 0u) << folder;
        EXPECT_EQ(shared.count(std::string(folder.GetString()) + "/Order.h"), 0u) << folder;
    }
}


// The section names of a data-source file, in order.
std::vector<std::string> DataSourceSections(const std::string& path)
{
    std::vector<std::string> sections;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '[')
            sections.push_back(line);
    return sections;
}

// Generate All writes no data source into the designer's own data-source file: ten runs leave it
// holding the sources it held before them (each project's database is opened by its file name).
TEST(WebProgramPreparation, TenGenerateAllRunsAddNoDataSource)
{
    TempFolder output;
    GeneratorFixture model;
    SavedValue<CString> projectFolder(theApp.m_strProjectFolder);
    SavedValue<WebProjectBuilder> builder(TheWebProjectBuilder);
    theApp.m_strProjectFolder = output.Path() + "/models";
    AddWebEntriesModel(model);
    const std::string file = NormalizePath(output.Path() + "/odbc.ini").Str();
    {
        std::ofstream seed(file);
        seed << "[ODBC Data Sources]\nKept=SQLite3\n\n[Kept]\nDriver=SQLite3\nDatabase=/nowhere/kept.db\n";
    }
    const char* before = std::getenv("ODBCINI");
    const std::string kept = before ? before : "";
    setenv("ODBCINI", file.c_str(), 1);
    const std::vector<std::string> sections = DataSourceSections(file);

    int projects = 0;
    TheWebProjectBuilder = [&projects](CCodeGenerator*, CString&) {
        ++projects;
        return 1;
    };
    for (int run = 0; run < 10; ++run) {
        model.ClearBoxes();
        GenerateAllWebEntries();
        std::vector<CString> boxes = model.BoxTexts();
        EXPECT_FALSE(boxes.empty() || boxes.back() != "Coding process has Completed!") << model.LogText();
    }
    const std::vector<std::string> after = DataSourceSections(file);
    if (before)
        setenv("ODBCINI", kept.c_str(), 1);
    else
        unsetenv("ODBCINI");
    EXPECT_EQ(projects, 40);
    EXPECT_EQ(after, sections);
    // Every project still has its database.
    for (const char* name : kWebEntryNames) {
        CString folder = name;
        folder.Replace('_', ' ');
        EXPECT_TRUE(AfxIsRegularFile(theApp.m_strProjectFolder + "/" + folder + "/db/Depot.mdb")) << name;
    }
}


// Generate All twice on one model writes the same projects: the first run repairs the model in
// passing (the page that holds its submit form as a placed item becomes its owner, and so names
// its project) and stores each project's name as the model's while it is generated; neither
// may rename a project of the next run, nor may an entry without an owner take the name of the
// entry before it. A project named like a root object's class is still refused in every run.
TEST(WebProgramPreparation, GenerateAllTwiceWritesTheSameProjects)
{
    struct Case
    {
        const char* pageClass; // the programming name of the page that holds submit form 5030
        bool refused;
    };
    const Case cases[] = {{"Page_Class_6002", false}, {"Page_6002", true}};
    // The boxes are read in the English interface.
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 0;
    for (const Case& c : cases) {
        TempFolder output;
        GeneratorFixture model;
        SavedValue<CString> projectFolder(theApp.m_strProjectFolder);
        SavedValue<WebProjectBuilder> builder(TheWebProjectBuilder);
        // The model's folder, which holds the projects, is there before the first run.
        theApp.m_strProjectFolder = output.Path() + "/models";
        std::filesystem::create_directories(NormalizePath(theApp.m_strProjectFolder).GetString());
        AddWebEntriesModel(model);
        ExecuteModelSql("UPDATE PROJECT_INFO SET Project_Name = 'Web Shop'");
        // Page 6002 holds its submit form only as a placed item, and that entry comes first; the
        // submit form of page 6003 has no owner.
        ExecuteModelSql("DELETE FROM MATTER_SUBMATTER WHERE SubMatter_ID IN (5030, 5040)");
        ExecuteModelSql("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type, X1, X2, Y1, Y2) "
                        "VALUES (6002, 5030, 'Web Form', 10, 210, 10, 30)");
        ExecuteModelSql(CString("UPDATE Matter SET Programming_Object_Name = '") + c.pageClass +
                        "' WHERE Matter_ID = 6002");
        ExecuteModelSql("DELETE FROM WEB_SUBMIT");
        ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) VALUES "
                        "(6002, 5030, ''), (6001, 5010, ''), (6001, 5020, ''), (6003, 5040, '')");

        std::vector<CString> projects;
        TheWebProjectBuilder = [&projects](CCodeGenerator* g, CString&) {
            projects.push_back(g->m_strProjectName);
            return 1;
        };
        std::vector<CString> runProjects[2], runBoxes[2];
        std::map<std::string, std::string> runFiles[2];
        for (int run = 0; run < 2; ++run) {
            projects.clear();
            model.ClearBoxes();
            // The refused project stops while the model is prepared, before its run's window.
            GenerateAllWebEntries(c.refused ? 0 : 4);
            runProjects[run] = projects;
            runBoxes[run] = model.BoxTexts();
            // A second run keeps a copy of each project's database it finds; that copy aside, it
            // writes what the first wrote.
            for (const auto& [path, bytes] : ReadFilesBelow(theApp.m_strProjectFolder))
                if (path.find(".mdb_Old") == std::string::npos)
                    runFiles[run][path] = bytes;
            // The model keeps its own project name.
            EXPECT_EQ(ProjectName(), "Web Shop") << c.pageClass << " run " << run;
        }
        const std::vector<CString> named = {"Page_6002", "Site_60015010", "Site_60015020", "Web_Shop"};
        if (c.refused) {
            // The project's own files and the page's class files would have the same names.
            EXPECT_TRUE(runProjects[0].empty());
            ASSERT_FALSE(runBoxes[0].empty());
            EXPECT_EQ(runBoxes[0].front(),
                      NameRefusalsBox({"Error! The project name 'Page_6002' would write the project's file "
                                       "'Page_6002.h' over the file of the root object 'Page 6002' (ID = 6002).\n"
                                       "Please give the project another name."}));
            EXPECT_EQ(runBoxes[0].back(), "Data error can not create software !");
        } else {
            EXPECT_EQ(runProjects[0], named);
            EXPECT_EQ(runBoxes[0], std::vector<CString>{"Coding process has Completed!"});
        }
        EXPECT_EQ(runProjects[1], runProjects[0]) << c.pageClass;
        EXPECT_EQ(runBoxes[1], runBoxes[0]) << c.pageClass;
        EXPECT_EQ(runFiles[1].size(), runFiles[0].size()) << c.pageClass;
        for (const auto& [path, bytes] : runFiles[0]) {
            auto found = runFiles[1].find(path);
            if (found == runFiles[1].end())
                ADD_FAILURE() << path << " written by the first run only";
            else
                EXPECT_TRUE(found->second == bytes) << path << " differs";
        }
        if (!c.refused) {
            for (const char* file : {"Page 6002/Page_6002.cpp", "Web Shop/Web_Shop.cpp"})
                EXPECT_EQ(runFiles[1].count(file), 1u) << file;
        }
    }
}

} // namespace

namespace {

// Each build makes a new form key, so that the tokens of the pages of an earlier build are taken no
// more; a database the copy into the release folder kept on purpose, with the rows the program
// stored in it, keeps the key it was kept with.
TEST(WebRelease, EachBuildMakesANewKeyUnlessTheDatabaseWasKept)
{
    TempFolder folder;
    const CString project = folder.Path() + "/project";
    const CString release = folder.Path() + "/release";
    std::filesystem::create_directories((project + "/db").GetString());
    std::filesystem::create_directories(release.GetString());
    auto execute = [](const CString& file, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(NormalizePath(file).Str().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    };
    execute(project + "/db/Depot.mdb", "CREATE TABLE Staff (Name TEXT)");
    std::filesystem::copy_file("/bin/true", (release + "/Prog").GetString());
    auto key = [](const CString& folder) {
        std::ifstream in((folder + "/db/_web_form.key").GetString(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    auto build = [&]() {
        ReleaseDatabaseOutcome outcome;
        ASSERT_TRUE(CopyProjectIntoRelease(project, release, outcome)) << outcome.strFailure.GetString();
        ASSERT_TRUE(FinishWebRelease(release + "/Prog"));
    };

    // The first build brings the database: a new key.
    build();
    const std::string first = key(release);
    EXPECT_EQ(first.size(), 65u);
    EXPECT_FALSE(ReleaseDatabaseKeptOnPurpose(release));
    // Finished again with no database kept on purpose: another key.
    ASSERT_TRUE(FinishWebRelease(release + "/Prog"));
    const std::string second = key(release);
    EXPECT_EQ(second.size(), 65u);
    EXPECT_NE(second, first);
    // Built again over a database that holds the program's rows and fits it: kept, with its key.
    execute(release + "/db/Depot.mdb", "INSERT INTO Staff VALUES ('Ann')");
    build();
    EXPECT_TRUE(ReleaseDatabaseKeptOnPurpose(release));
    EXPECT_EQ(key(release), second);
    // Built in place, the database is the one this build made.
    std::filesystem::copy_file("/bin/true", (project + "/Prog").GetString());
    ASSERT_TRUE(FinishWebRelease(project + "/Prog"));
    const std::string inPlace = key(project);
    ASSERT_TRUE(FinishWebRelease(project + "/Prog"));
    EXPECT_EQ(key(project).size(), 65u);
    EXPECT_NE(key(project), inPlace);
}

} // namespace
