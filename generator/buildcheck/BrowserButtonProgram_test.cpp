// Browser buttons in a generated program: the fixture model without forms gets a customer form on
// the menu with three "Button Web" items (Browse links to the web form whose page customer.htm is
// in the model's folder WWW, Lost to one whose page is not there, Bare to one without a page) and
// a dialog with one more. Window Software writes the page window's classes, links the page view
// and copies the pages beside the program; the program runs headless with scripts.

#include "testing/OrvoTest.h"
#include "testing/DialogScript.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemPictureProgram.h"
#include "testing/TempFolder.h"

#include "dialogs/ProgramDirectoryDlg.h"
#include "model/UserCalculationLibrary.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "formrules/FormStore.h"
#include "generator/CodeGenerator.h"
#include "dialogs/CreateFilesDlg.h"
#include "generator/PatternRecording.h"
#include "platform/core/Path.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/SavedValue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

const char kCustomerPage[] = "<html><head><title>Customer Card</title></head><body>\n"
                             "<h1>Our customers</h1>\n"
                             "<form name=\"card\" action=\"/cgi-bin/card\" method=\"post\">\n"
                             "<input type=\"text\" name=\"Customer_Name\" value=\"Ann\">\n"
                             "<select name=\"Rank\"><option>Gold</option><option selected>Silver</option></select>\n"
                             "</form></body></html>\n";

// The model: the customer form (60) on the menu with its name box and the browser buttons Browse
// (61), Lost (62) and Bare (63); the dialog Pick (70) with the browser button Visit (71); the web
// forms Customer Web (90, page customer.htm), Lost Web (92, page missing.htm) and Bare Web (94, no
// page).
void AddBrowserButtons(GeneratorFixture& model)
{
    AddFixtureWithoutForms(model);
    AddCustomerTable(false);
    AddObjectRow(60, "Customer Form", "Form On Menu");
    AddMemberRow(12, 60);
    AddFormItemRow(60, 51, "EditBox");
    GeneratorFixture::SetFormItemColumn(60, 51, "Database_TableID", "50");
    const struct
    {
        long id;
        const char* name;
        long form;
        long webForm;
    } buttons[] = {{61, "Browse", 60, 90}, {62, "Lost", 60, 92}, {63, "Bare", 60, 94}, {71, "Visit", 70, 90}};
    AddObjectRow(70, "Pick", "Dialog");
    AddMemberRow(12, 70);
    AddFormItemRow(70, 51, "EditBox");
    GeneratorFixture::SetFormItemColumn(70, 51, "Database_TableID", "50");
    for (const auto& button : buttons) {
        AddObjectRow(button.id, button.name, "Button Web");
        AddMemberRow(button.form, button.id);
        AddFormItemRow(button.form, button.id, "Button Web");
        GeneratorFixture::SetFormItemColumn(button.form, button.id, "Run_A_Dialog_Form", std::to_string(button.webForm).c_str());
    }
    AddObjectRow(90, "Customer Web", "Web Form");
    AddObjectRow(92, "Lost Web", "Web Form");
    AddObjectRow(94, "Bare Web", "Web Form");
    AddObjectRow(91, "Customer Page", "Web Page");
    AddObjectRow(93, "Lost Page", "Web Page");
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\customer.htm' WHERE Matter_ID = 91");
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\missing.htm' WHERE Matter_ID = 93");
    ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) VALUES (91, 90, '')");
    ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) VALUES (93, 92, '')");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    LayOutFormItems(60);
    LayOutFormItems(70);
}

// The model's page folder, beside the model: the run copies it into the project.
void WriteModelPages(const CString& modelFolder)
{
    const std::string pages = NormalizePath(modelFolder + "/WWW").GetString();
    std::filesystem::create_directories(pages);
    std::ofstream(pages + "/customer.htm") << kCustomerPage;
}

class BrowserButtonProgramTest : public OrvoTest
{
protected:
    static const GeneratedProgram& Program()
    {
        static GeneratedProgram program = [] {
            GeneratorFixture model;
            AddBrowserButtons(model);
            const CString folder = NormalizePath(AfxGetTempFolder() + "/browser button program");
            WriteModelPages(folder);
            return GenerateAndBuild(model, "Browse", folder);
        }();
        return program;
    }

    static std::string IdOf(const char* name) { return ResourceIdOf(Program(), name); }
    static std::string Button(const char* item)
    {
        return IdOf((std::string("IDC_CUSTOMER_FORM_60VIEW_FORM_") + item).c_str());
    }

    // Runs the program with the customer form opened from the menu first; its exit code.
    static int Run(const std::string& steps, std::string& output)
    {
        return RunProgramHeadless(Program().program, "command " + IdOf("ID_CUSTOMER_FORM_60VIEW_FORM") + "\n" + steps,
                                  output);
    }
};

TEST_F(BrowserButtonProgramTest, EveryBrowserPatternExpandsOnTheFixture)
{
    GeneratorFixture model;
    AddBrowserButtons(model);
    ConvertUserCalculationLibrary();
    SavedValue<CString> modelFolder(theApp.m_strProjectFolder);
    theApp.m_strProjectFolder = NormalizePath(AfxGetTempFolder() + "/browser recorded");
    model.m_nYesNoAnswer = IDNO;
    std::vector<RecordedExpansion> calls;
    {
        PatternRecording recording;
        auto generator = model.Prepare("Browse");
        generator->m_bProgram = 1;
        const CString project = theApp.m_strProjectFolder + "/Browse";
        DialogScript dialogs;
        dialogs.Add<CProgramDirectoryDlg>([project](CProgramDirectoryDlg&) {
            UserType(IDC_PROGRAM_DIRECTORY, project);
            UserClick(IDC_PROGRAM_DIRECTORY_OK);
        });
        dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
        EXPECT_EQ(generator->Generate(), 1) << model.LogText();
        calls = recording.calls;
    }
    const std::set<std::string> wanted = {
        "\\GeneralApplication\\IEHtmlViewH",
        "\\GeneralApplication\\IEHtmlViewCPP",
        "\\GeneralApplication\\IEHtmlDocH",
        "\\GeneralApplication\\IEHtmlDocCPP",
        "\\GeneralApplication\\IEHtmlFrmH",
        "\\GeneralApplication\\IEHtmlFrmCPP",
        "\\GeneralApplication\\IEHtmlDocument2H",
        "\\GeneralApplication\\IEHtmlDocument2CPP",
        "\\GeneralApplication\\IEHtmlObjH",
        "\\GeneralApplication\\ShowIEInfoDlgH",
        "\\GeneralApplication\\ShowIEInfoDlgCPP",
        "\\GeneralApplication\\GeneralApplicationCPP",
        "\\GeneralApplication\\GeneralApplicationH",
        "\\GeneralApplication\\GeneralApplicationCMAKE",
        "\\FormView\\GeneralForm_Button\\ButtonFunctionWebDefinitionInFormViewFile",
        "\\DialogForm\\GeneralForm_Button\\ButtonFunctionWebDefinitionInFormDlgFile",
    };
    // The rows of the framework table name their patterns in the frame folder of the kind, which
    // a run outside the command leaves empty.
    for (RecordedExpansion& call : calls)
        if (call.patternName.FindOneOf("\\/") < 0)
            call.patternName = "\\GeneralApplication\\" + call.patternName;
    ExpectEveryPatternExpands(calls, wanted);

    // Each browser button names the page of the web form it links to, the file name alone.
    std::set<std::string> pageLines;
    for (const RecordedExpansion& call : calls) {
        const int at = call.parameterText.Find("Web_Page_File = ");
        if (at >= 0)
            pageLines.insert(call.parameterText.Mid(at, call.parameterText.Find(';', at) - at + 1).GetString());
    }
    EXPECT_EQ(pageLines, (std::set<std::string>{"Web_Page_File = customer.htm;", "Web_Page_File = missing.htm;",
                                                "Web_Page_File = ;"}));
}

// The project's CMakeLists asks the package for the page view only with browser buttons; a
// desktop program then links the entry that shows pages, a web program the page view alone.
TEST_F(BrowserButtonProgramTest, TheProjectLinksThePageViewOnlyWithBrowserButtons)
{
    struct Case
    {
        const char* web;
        const char* browser;
        const char* findPackage;
        const char* link;
    };
    const Case cases[] = {
        {"0", "", "COMPONENTS Qt)", "OrvoPlatform::Platform OrvoPlatform::Entry)"},
        {"0", "1", "COMPONENTS Qt Html)", "OrvoPlatform::Platform OrvoPlatform::Html OrvoPlatform::WebEntry)"},
        {"1", "", "find_package(OrvoPlatform REQUIRED)", "PRIVATE OrvoPlatform::Platform)"},
        {"1", "1", "find_package(OrvoPlatform REQUIRED COMPONENTS Html)", "PRIVATE OrvoPlatform::Platform OrvoPlatform::Html)"},
    };
    const CString key = "\\GeneralApplication\\GeneralApplicationCMAKE";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("web ") + c.web + ", browser " + c.browser);
        const CString parameters = CString("Project_Is_WebApplication = ") + c.web + ";\r\nGeneralApplication = Browse;\r\n" +
                                   "Project_Has_IEHtmlView = " + c.browser + ";\r\n\r\n" +
                                   "MakeFileCPPFile(File_Name,File_Extension,File_Type)\r\nBrowse;cpp;cpp;\r\n\r\n";
        CPatternEngine engine(key);
        CString text;
        ASSERT_TRUE(engine.GenerateFromPattern(ProgramDirectory + "\\Language\\Project Frames" + key, parameters, CString(),
                                               &text, theFormStore.LoadBuiltInPattern(1, CString(), -1, key, 0)))
            << engine.GetLastErrorText();
        const std::string cmake = text.GetString();
        EXPECT_EQ(Occurrences(cmake, "find_package(OrvoPlatform"), 1) << cmake;
        EXPECT_NE(cmake.find(c.findPackage), std::string::npos) << cmake;
        EXPECT_EQ(Occurrences(cmake, "target_link_libraries(Browse"), 1) << cmake;
        EXPECT_NE(cmake.find(c.link), std::string::npos) << cmake;
    }
}

TEST_F(BrowserButtonProgramTest, ItsPagesGoBesideTheProgramAndItLinksThePageView)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    EXPECT_EQ(Program().nFlagged, 0) << Program().Explain();
    EXPECT_TRUE(AfxIsRegularFile(Program().releaseFolder + "/WWW/customer.htm"));
    const std::string cmake = ReadFileBytes(Program().outputFolder + "/CMakeLists.txt");
    EXPECT_NE(cmake.find("OrvoPlatform::Html OrvoPlatform::WebEntry"), std::string::npos) << cmake;
}

TEST_F(BrowserButtonProgramTest, BrowseOpensThePageAndPageInfoShowsItsControls)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    // The page window shows the page; its Page Info shows the page's address, title and
    // controls (the list holds the page's two named controls), and OK closes the dialog.
    const CString drawn = NormalizePath(AfxGetTempFolder() + "/browser page drawn.txt");
    std::filesystem::remove(drawn.GetString());
    std::string output;
    EXPECT_EQ(Run("click " + Button("BROWSE_61") + "\n" + "dump 0 " + drawn.GetString() + "\n" +
                      "dialog CShowIEInfoDlg\n" + "select " + IdOf("IDC_IEHTML_CONTROLS") + " 1\n" + "click 1\n" +
                      "end\n" + "command " + IdOf("ID_IEHTML_INFO") + "\n",
                  output),
              0)
        << output;
    const std::string page = ReadFileBytes(drawn);
    EXPECT_NE(page.find("Our customers"), std::string::npos) << page;
    // A first page has nothing to go back to.
    EXPECT_EQ(Run("click " + Button("BROWSE_61") + "\n" + "command " + IdOf("ID_IEHTML_BACK") + "\n", output), 1);
    EXPECT_NE(output.find("the command is disabled or has no handler"), std::string::npos) << output;
    EXPECT_EQ(Run("click " + Button("BROWSE_61") + "\n" + "command " + IdOf("ID_IEHTML_REFRESH") + "\n", output), 0)
        << output;
}

TEST_F(BrowserButtonProgramTest, AButtonWithoutItsPageSaysSoAndOpensNothing)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    struct Case
    {
        const char* button;
        const char* message;
    };
    const Case cases[] = {
        {"LOST_62", "The web page 'missing.htm' is not in the folder WWW beside the program."},
        {"BARE_63", "'Bare' opens no page: the web form it links to has no page."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        std::string output;
        // Unanswered, the box ends the run and names its text.
        EXPECT_EQ(Run("click " + Button(c.button) + "\n", output), 1);
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
        // Answered, no page window is there to take the page window's command.
        EXPECT_EQ(Run("answer ok\nclick " + Button(c.button) + "\ncommand " + IdOf("ID_IEHTML_INFO") + "\n", output), 1);
        EXPECT_NE(output.find("the command is disabled or has no handler"), std::string::npos) << output;
    }
}

// The notes program's picture buttons with a browser button beside them: both support groups are
// written into one program, which builds; Save still shows its icon and saves, and Browse opens
// its page.
TEST_F(BrowserButtonProgramTest, ABrowserButtonBesideThePictureButtonsOfTheNotesProgram)
{
    GeneratorFixture model;
    AddNotesProgramModel(model);
    AddObjectRow(63, "Browse", "Button Web");
    AddMemberRow(60, 63);
    AddFormItemRow(60, 63, "Button Web");
    GeneratorFixture::SetFormItemColumn(60, 63, "Run_A_Dialog_Form", "95");
    AddObjectRow(95, "Customer Web", "Web Form");
    AddObjectRow(96, "Customer Page", "Web Page");
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\customer.htm' WHERE Matter_ID = 96");
    ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) VALUES (96, 95, '')");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    LayOutFormItems(60);
    const CString folder = NormalizePath(AfxGetTempFolder() + "/notes browser program");
    WriteModelPages(folder);
    const GeneratedProgram program = GenerateAndBuild(model, "NotesWeb", folder);
    ASSERT_TRUE(program.built) << program.Explain();
    EXPECT_EQ(program.nFlagged, 0) << program.Explain();

    const std::string work = NormalizePath(AfxGetTempFolder()).GetString();
    const std::string saveDump = work + "/notes save button.txt", pageDump = work + "/notes page.txt";
    const std::string steps = "command " + ResourceIdOf(program, "ID_NOTES_FORM_60VIEW_FORM") + "\n" + "type " +
                              NotesControlOf(program, "NOTE_TEXT_92") + " Line one\n" + "dump " +
                              NotesControlOf(program, "SAVE_61") + " " + saveDump + "\n" + "answer ok\nclick " +
                              NotesControlOf(program, "SAVE_61") + "\n" + "click " +
                              NotesControlOf(program, "BROWSE_63") + "\n" + "dump 0 " + pageDump + "\n";
    ExecuteOnDatabase(DepotDatabaseOf(program), "DELETE FROM Notes");
    std::string output;
    ASSERT_EQ(RunProgramHeadless(program.program, steps, output), 0) << steps << "\n" << output;
    EXPECT_EQ(QueryWithSqlite(DepotDatabaseOf(program).c_str(), "SELECT Note_Text FROM Notes"),
              std::vector<std::string>{"Line one"});
    const std::string button = ReadFileBytes(saveDump.c_str()), page = ReadFileBytes(pageDump.c_str());
    EXPECT_NE(button.find(" bytes="), std::string::npos) << button;
    EXPECT_NE(page.find("Our customers"), std::string::npos) << page;
}

} // namespace
