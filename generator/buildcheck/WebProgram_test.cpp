// The web program: the fixture model without forms gets a web form on the staff table, captured
// from the page staff.htm (the staff member's name and hours, the number the database gives the
// row of the hours log Save stores beside, the hidden fields "__VIEWSTATE" and "_token", Save,
// Load and Transfer, which leads to orders.htm with the name), beside a dialog of the desktop
// program, which the web project leaves out. Every pattern of the web road expands on the
// parameter texts a web run records, also on a web form without items. The program itself is
// made as a designer makes it, by Web Software with its dialogs answered; the run builds it with
// CMake against the package, the tests run it as a CGI program and parse its pages with libgumbo.

#include "testing/ApacheServer.h"
#include "testing/FileSizeLimit.h"
#include "testing/KeptPasswords.h"
#include "testing/OrvoTest.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemPasswordProbe.h"
#include "testing/SystemWebProgram.h"
#include "testing/TempFolder.h"

#include "app/BuildProgressDlg.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/ProgramDirectoryDlg.h"
#include "app/WebProgramCommands.h"
#include "model/UserCalculationLibrary.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/WebProgramFields.h"
#include "dialogs/CreateFilesDlg.h"
#include "generator/PatternRecording.h"
#include "platform/core/Path.h"
#include "platform/sys/PasswordHash.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"

#include <gtest/gtest.h>
#include <gumbo.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

const char* const kStaffPage =
    "<html><head><title>Staff</title></head><body>\n"
    "<h1>Staff</h1>\n"
    "<form name=\"search\" action=\"/search\"><input type=\"text\" name=\"q\"></form>\n"
    "<form name=\"staff\" action=\"nowhere.cgi\" method=\"get\">\n"
    "Name: <input type=\"text\" name=\"staff_name\" value=\"\">\n"
    "Hours: <input type=\"text\" name=\"staff_hours\">\n"
    "Password: <input type=\"password\" name=\"staff_password\">\n"
    "<input type=\"submit\" name=\"Save_61\" value=\"Save\">\n"
    "<input type=\"submit\" name=\"Load_62\" value=\"Load\">\n"
    "<input type=\"submit\" name=\"to_orders\" value=\"Orders\">\n"
    "<input type=\"submit\" name=\"Login_64\" value=\"Login\">\n"
    "<input type=\"submit\" name=\"Keep_65\" value=\"Keep\">\n"
    "<input type=\"submit\" name=\"Go_66\" value=\"Go\">\n"
    "<input type=\"submit\" name=\"Other_67\" value=\"Other\">\n"
    "<input type=\"submit\" name=\"Send_68\" value=\"Send\">\n"
    "<input type=\"submit\" name=\"Read_69\" value=\"Read\">\n"
    "<input type=\"submit\" name=\"Book_70\" value=\"Book\">\n"
    "<input type=\"submit\" name=\"Ping_71\" value=\"Ping\">\n"
    "<input type=\"submit\" name=\"Pong_72\" value=\"Pong\">\n"
    "<input type=\"submit\" name=\"Tap_73\" value=\"Tap\">\n"
    "<input type=\"submit\" name=\"Update_74\" value=\"Update\">\n"
    "Started: <input type=\"text\" name=\"staff_started\">\n"
    "Log number: <input type=\"text\" name=\"log_no\">\n"
    "<input type=\"hidden\" name=\"__VIEWSTATE\" value=\"dDwtMTA4\">\n"
    "<input type=\"hidden\" name=\"_token\" value=\"a1b2\">\n"
    "<input type=\"submit\" name=\"Find_90\" value=\"Find\">\n"
    "<input type=\"submit\" name=\"Wipe_91\" value=\"Wipe\">\n"
    "<input type=\"submit\" name=\"Append_92\" value=\"Append\">\n"
    "<input type=\"submit\" name=\"Drop_93\" value=\"Drop\">\n"
    "<input type=\"submit\" name=\"Fine_94\" value=\"OK\">\n"
    "<input type=\"submit\" name=\"Fresh_95\" value=\"Fresh\">\n"
    "</form>\n</body></html>\n";

const char* const kOrdersPage =
    "<html><head><title>Orders</title></head><body>\n"
    "<form name=\"orders\" action=\"x\">\n"
    "Customer: <input type=\"text\" name=\"order_customer\">\n"
    "<input type=\"submit\" name=\"Back\" value=\"Back\">\n"
    "</form>\n</body></html>\n";

// The web form 60 on the staff table, captured from staff.htm (45); Transfer, captured from the
// page's submit control "to_orders", leads to orders.htm and is for administrators only. The staff
// table is the login-password-management set: its User_Name is the key, it has a password and a
// position; Login checks the name and the password typed. Keep presses Save, then Transfer; Go
// runs the order's process Sell and leads to the orders page; Other, a new kind of button, names
// a menu command and its own form. Send writes a message of the form's values, Read cannot open
// one on a web page; Book, a store button, stores the name and the hours in the hours log. Ping and
// Pong press each other; Tap runs the program command of the Save button's object. Update writes
// the form's values into the row of the name typed. The form also shows the number of the hours
// log's row, so that Save stores a row there too, numbered by the database.
void AddStaffWebForm(GeneratorFixture& model)
{
    AddFixtureWithoutForms(model);
    AddObjectRow(23, "Password", "Password");
    AddObjectRow(24, "Position", "Text");
    AddMemberRow(20, 23);
    AddMemberRow(20, 24);
    // The message queue: Send writes the name typed as the message's creator and the hours as
    // its data; Read would open a message.
    AddObjectRow(30, "Form_Message_Queue", "Database Table");
    AddMemberRow(40, 30);
    const char* const messageFields[] = {"Message_Creator", "Message_Receiver", "Message_Data", "Message_File_Name"};
    AddObjectRow(35, "Message_No", "Database Auto Key");
    AddMemberRow(30, 35);
    for (long field = 31; field <= 34; ++field) {
        AddObjectRow(field, messageFields[field - 31], "Text");
        AddMemberRow(30, field);
    }
    // The hours log, in which Book stores the name and the hours typed, and Save a row of its own.
    AddObjectRow(36, "Hours_Log", "Database Table");
    AddMemberRow(40, 36);
    AddObjectRow(39, "Log_No", "Database Auto Key");
    AddObjectRow(37, "Worker", "Text");
    AddObjectRow(38, "Worked", "Long");
    for (long field : {39L, 37L, 38L})
        AddMemberRow(36, field);
    AddObjectRow(60, "Staff Web", "Web Form");
    AddMemberRow(12, 60);
    // The page elements the items were captured from.
    AddObjectRow(81, "staff_name", "Web Element");
    AddObjectRow(82, "staff_hours", "Web Element");
    AddObjectRow(83, "to_orders", "Web Element");
    AddObjectRow(84, "staff_password", "Web Element");
    AddFormItemRow(60, 21, "EditBox");
    AddFormItemRow(60, 22, "EditBox");
    AddFormItemRow(60, 23, "EditBoxPassword");
    GeneratorFixture::SetFormItemColumn(60, 21, "Web_SubMatter_ID", "81");
    GeneratorFixture::SetFormItemColumn(60, 22, "Web_SubMatter_ID", "82");
    GeneratorFixture::SetFormItemColumn(60, 23, "Web_SubMatter_ID", "84");
    // The day the staff member started, a date.
    AddObjectRow(25, "Started", "Date");
    AddMemberRow(20, 25);
    AddObjectRow(85, "staff_started", "Web Element");
    AddFormItemRow(60, 25, "EditBox");
    GeneratorFixture::SetFormItemColumn(60, 25, "Web_SubMatter_ID", "85");
    // Two hidden fields of the page, captured as columns of the table: named as the generated code
    // names its own variables, and as C++ keeps names for itself.
    AddObjectRow(26, "__VIEWSTATE", "Text");
    AddObjectRow(27, "_token", "Text");
    AddObjectRow(88, "__VIEWSTATE", "Web Element");
    AddObjectRow(89, "_token", "Web Element");
    for (long field : {26L, 27L}) {
        AddMemberRow(20, field);
        AddFormItemRow(60, field, "EditBox");
        GeneratorFixture::SetFormItemColumn(60, field, "Web_SubMatter_ID", IntToText(field + 62));
        GeneratorFixture::SetFormItemColumn(60, field, "Condition_Of_Hiding", "'TRUE'");
    }
    for (long item : {21L, 22L, 23L, 25L, 26L, 27L})
        GeneratorFixture::SetFormItemColumn(60, item, "Database_TableID", "20");
    // The number of the hours log's row, which the database gives each new row (its auto key):
    // Save stores a row of the hours log beside the staff member's.
    AddObjectRow(86, "log_no", "Web Element");
    AddFormItemRow(60, 39, "EditBox");
    GeneratorFixture::SetFormItemColumn(60, 39, "Web_SubMatter_ID", "86");
    GeneratorFixture::SetFormItemColumn(60, 39, "Database_TableID", "36");
    const char* const buttons[][2] = {{"Save", "Button Save"},
                                      {"Load", "Button Load"},
                                      {"Transfer", "Button Transfer"},
                                      {"Login", "Button Login"},
                                      {"Keep", "Button Run"},
                                      {"Go", "Button Process"},
                                      {"Other", "Button ANYNEWBUTTON"},
                                      {"Send", "Button Make Message"},
                                      {"Read", "Button Open Message"},
                                      {"Book", "Button Store"},
                                      {"Ping", "Button Run"},
                                      {"Pong", "Button Run"},
                                      {"Tap", "Button Run"},
                                      {"Update", "Button Save Existed"}};
    long id = 61;
    for (const auto& button : buttons) {
        AddObjectRow(id, button[0], button[1]);
        AddMemberRow(60, id);
        AddFormItemRow(60, id, button[1]);
        ++id;
    }
    // The kinds of buttons that select, delete and add rows, each beside its desktop twin's work.
    const char* const rowButtons[][2] = {{"Find", "Button Select"}, {"Wipe", "Button Clean Database"},
                                         {"Append", "Button Add"},  {"Drop", "Button Select Deleting"},
                                         {"Fine", "Button OK"},     {"Fresh", "Button Save New"}};
    id = 90;
    for (const auto& button : rowButtons) {
        AddObjectRow(id, button[0], button[1]);
        AddMemberRow(60, id);
        AddFormItemRow(60, id, button[1]);
        GeneratorFixture::SetFormItemColumn(60, id, "Database_TableID", "20");
        // The table the button selects from or deletes in.
        if (CString(button[1]).Find("Select") >= 0 || CString(button[1]) == "Button Clean Database")
            GeneratorFixture::SetFormItemColumn(60, id, "Run_A_Dialog_Form", "20");
        ++id;
    }
    GeneratorFixture::SetFormItemColumn(60, 63, "Web_SubMatter_ID", "83");
    GeneratorFixture::SetFormItemColumn(60, 64, "Same_Database_Data", "'User_Name:21;Password:23'");
    // The form keeps rows of two tables: Login names the staff table as the one it checks.
    GeneratorFixture::SetFormItemColumn(60, 64, "Run_A_Dialog_Form", "20");
    GeneratorFixture::SetFormItemColumn(60, 65, "Run_Process_Form_Dialog", "'Save:61; Transfer:63'");
    GeneratorFixture::SetFormItemColumn(60, 66, "Run_Process_Form_Dialog", "'1::Sell; Orders Page:46'");
    GeneratorFixture::SetFormItemColumn(60, 67, "Run_Process_Form_Dialog", "'Nowhere; Staff Web:60'");
    GeneratorFixture::SetFormItemColumn(60, 71, "Run_Process_Form_Dialog", "'Pong:72'");
    GeneratorFixture::SetFormItemColumn(60, 72, "Run_Process_Form_Dialog", "'Ping:71'");
    GeneratorFixture::SetFormItemColumn(60, 73, "Run_Process_Form_Dialog", "'10::Save'");
    model.AddProcess(10, "61::Save;", "Program Command");
    GeneratorFixture::SetFormItemColumn(60, 68, "Run_A_Dialog_Form", "30");
    GeneratorFixture::SetFormItemColumn(60, 68, "Same_Database_Data", "'User_Name:21;Hours:22'");
    GeneratorFixture::SetFormItemColumn(60, 68, "Form_Special", "'_Message_Creator;_Message_Data'");
    GeneratorFixture::SetFormItemColumn(60, 63, "Button_Used_By", "'Administrator:3;'");
    AddObjectRow(45, "Staff Page", "Web Page");
    AddObjectRow(46, "Orders Page", "Web Page");
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\staff.htm' WHERE Matter_ID = 45");
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\orders.htm' WHERE Matter_ID = 46");
    ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) VALUES (45, 60, '')");
    ExecuteModelSql("INSERT INTO SUBMIT_TARGETS (FormingMatterID, SubMatterID, Send_Same_Data_List, Target_Data_List, "
                    "Receive_Data_List, Target_Address, Target_Type) VALUES (60, 63, 'User_Name:21', "
                    "'order_customer:0', '', 'C:\\site\\WWW\\orders.htm', 'Page')");
    ExecuteModelSql("INSERT INTO SUBMIT_TARGETS (FormingMatterID, SubMatterID, Send_Same_Data_List, Target_Data_List, "
                    "Receive_Data_List, Target_Address, Target_Type) VALUES (60, 70, 'User_Name:21;Hours:22', "
                    "'Worker:37;Worked:38', '', 'Hours_Log:36', 'Table')");
    // A dialog of the desktop program beside the web form, neither on the menu nor called: a web
    // project has no place for its files, and the run does not ask to put it on a menu.
    AddObjectRow(75, "Pick", "Dialog");
    AddMemberRow(12, 75);
    AddFormItemRow(75, 21, "EditBox");
    GeneratorFixture::SetFormItemColumn(75, 21, "Database_TableID", "20");
    AddObjectRow(76, "Take", "Button OK");
    AddMemberRow(75, 76);
    AddFormItemRow(75, 76, "Button OK");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    // The hidden fields' programming names as the model makes them.
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = 'U' || Name WHERE Matter_ID IN (26, 27, 88, 89)");
    ExecuteModelSql("UPDATE Matter SET X = 400, Y = 300 WHERE Matter_ID IN (60, 75)");
}

// A generator set up as the web program command sets up the generator of a Generate All entry.
std::unique_ptr<CCodeGenerator> WebGenerator(const CString& projectName, long submitForm, int serverKind,
                                             const CString& folder)
{
    auto generator = std::make_unique<CCodeGenerator>(projectName, submitForm);
    SetUpWebGenerator(*generator, serverKind, folder, TRUE);
    return generator;
}

// The patterns of the web road that a web run of the fixture expands.
const std::set<std::string> kWebRoadPatterns = {
    "\\GeneralApplication\\GeneralApplicationWebAppCPP",
    "\\GeneralApplication\\GeneralApplicationWebAppH",
    "\\GeneralApplication\\WEBFORMSTRINGH",
    "\\GeneralApplication\\WEBFORMSTRINGCPP",
    "\\GeneralApplication\\WEBFORMPARSEHTMH",
    "\\GeneralApplication\\WEBFORMPARSEHTMCPP",
    "\\GeneralApplication\\WEBFORMDICTH",
    "\\GeneralApplication\\WEBFORMDICTCPP",
    "\\GeneralApplication\\WEBFORMCGILibH",
    "\\GeneralApplication\\WEBFORMCGILibCPP",
    "\\GeneralApplication\\WEBFORMARRAYH",
    "\\GeneralApplication\\WEBFORMARRAYCPP",
    "\\Database_Register\\DatabaseRegisterWebH",
    "\\Database_Register\\DatabaseRegisterWebCPP",
    "\\GeneralApplication\\GeneralApplicationCMAKE",
    "\\WebForm\\GeneralForm_WebForm_File\\GeneralFormWebFormH",
    "\\WebForm\\GeneralForm_WebForm_File\\GeneralFormWebFormCPP",
    "\\WebForm\\GeneralForm_Call_The_Form_WebForm\\Form_WebForm_Command_In_App_CppFile_MsgMap",
    "\\WebForm\\GeneralForm_Call_The_Form_WebForm\\Form_WebForm_Command_In_App_HFile_MsgSection",
    "\\WebForm\\AppFile_Include\\DialogFormWebForm_Include_InCPPFile",
    "\\WebForm\\GeneralForm_Button\\ButtonFunctionSaveDefinitionInFormWebFormFile",
    "\\WebForm\\GeneralForm_Button\\ButtonFunctionSaveExistedDefinitionInFormWebFormFile",
    "\\WebForm\\GeneralForm_Button\\ButtonFunctionLoadDefinitionInFormWebFormFile",
    "\\WebForm\\GeneralForm_Button\\ButtonFunctionTransferDefinitionInFormWebFormFile",
    "\\WebForm\\GeneralForm_Button\\ButtonFunctionLoginDefinitionInFormWebFormFile",
    "\\WebForm\\GeneralForm_Button\\ButtonFunctionRunDefinitionInFormWebFormFile",
    "\\WebForm\\GeneralForm_Button\\ButtonFunctionProcessDefinitionInFormWebFormFile",
    "\\WebForm\\GeneralForm_Button\\ButtonFunctionANYNEWBUTTONDefinitionInFormViewFile",
    "\\WebForm\\GeneralForm_Button\\ButtonFunctionMakeMessageDefinitionInFormWebFormFile",
    "\\WebForm\\GeneralForm_Button\\ButtonFunctionOpenMessageDefinitionInFormWebFormFile",
    "\\WebForm\\GeneralForm_Button\\ButtonFunctionSelectChangingDefinitionInFormWebFormFile",
};

// The button patterns of the web road, each run on the recorded parameter text of a button.
const char* const kButtonPatterns[] = {
    "ButtonFunctionOKDefinitionInFormWebFormFile", "ButtonFunctionSaveDefinitionInFormWebFormFile",
    "ButtonFunctionSaveNewDefinitionInFormWebFormFile", "ButtonFunctionSaveExistedDefinitionInFormWebFormFile",
    "ButtonFunctionLoginDefinitionInFormWebFormFile", "ButtonFunctionLoadDefinitionInFormWebFormFile",
    "ButtonFunctionSelectDeletingDefinitionInFormWebFormFile", "ButtonFunctionDeleteRecordDefinitionInFormWebFormFile",
    "ButtonFunctionCleanDatabaseDefinitionInFormWebFormFile", "ButtonFunctionSelectDefinitionInFormWebFormFile",
    "ButtonFunctionCleanDefinitionInFormWebFormFile", "ButtonFunctionCreateDefinitionInFormWebFormFile",
    "ButtonFunctionCancelDefinitionInFormWebFormFile", "ButtonFunctionCloseDefinitionInFormWebFormFile",
    "ButtonFunctionAddDefinitionInFormWebFormFile", "ButtonFunctionOpenDefinitionInFormWebFormFile",
    "ButtonFunctionDeleteLineDefinitionInFormWebFormFile", "ButtonFunctionChangeDefinitionInFormWebFormFile",
    "ButtonFunctionTransferDefinitionInFormWebFormFile", "ButtonFunctionTransferDefinitionInFormWebFormFileNoBackCall",
    "ButtonFunctionTransferSelfDefinitionInFormWebFormFile", "ButtonFunctionInputDefinitionInFormWebFormFile",
    "ButtonFunctionOutputDefinitionInFormWebFormFile", "ButtonFunctionWebDefinitionInFormWebFormFile",
    "ButtonFunctionSubmitDefinitionInFormWebFormFile", "ButtonFunctionMoveDefinitionInFormWebFormFile",
    "ButtonFunctionReplaceDefinitionInFormWebFormFile", "ButtonFunctionExitDefinitionInFormWebFormFile",
    "ButtonFunctionRunDefinitionInFormWebFormFile", "ButtonFunctionOpenMessageDefinitionInFormWebFormFile",
    "ButtonFunctionMakeMessageDefinitionInFormWebFormFile", "ButtonFunctionSelectChangingDefinitionInFormWebFormFile",
    "ButtonFunctionProcessDefinitionInFormWebFormFile", "ButtonFunctionANYNEWBUTTONDefinitionInFormViewFile",
    "TextboxChangeFunctionInFormWebFormFile", "TextboxChangeFunctionInSameFormWebFormFile"};

// Runs the web generation of the model in the fixture with every expansion recorded.
std::vector<RecordedExpansion> RecordWebRun(GeneratorFixture& model, long submitForm)
{
    ConvertUserCalculationLibrary();
    PatternRecording recording;
    SavedValue<int> kind(theApp.m_nWebServerKind);
    theApp.m_nWebServerKind = 1;
    auto generator = WebGenerator("Staffing", submitForm, 1, NormalizePath(AfxGetTempFolder() + "/web recorded/Staffing"));
    EXPECT_EQ(generator->m_bDataError, 0) << model.LogText();
    DialogScript dialogs;
    dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
    EXPECT_EQ(generator->Generate(), 1);
    return recording.calls;
}

class WebProgramPatternsTest : public OrvoTest
{
};

TEST_F(WebProgramPatternsTest, EveryPatternOfTheWebRoadExpandsOnTheFixture)
{
    GeneratorFixture model;
    AddStaffWebForm(model);
    const std::vector<RecordedExpansion> calls = RecordWebRun(model, 60);
    ExpectEveryPatternExpands(calls, kWebRoadPatterns);

    // Every button pattern on the parameter text of the Save button; a pattern whose button the run
    // wrote (the message button's text alone holds its table's lines) on its own button's text.
    auto recorded = [&calls](const char* pattern) -> const RecordedExpansion* {
        for (const RecordedExpansion& call : calls)
            if (call.patternName.Find(pattern) >= 0)
                return &call;
        return nullptr;
    };
    const RecordedExpansion* save = recorded("ButtonFunctionSaveDefinitionInFormWebFormFile");
    ASSERT_NE(save, nullptr);
    std::vector<RecordedExpansion> buttons;
    std::set<std::string> wanted;
    for (const char* name : kButtonPatterns) {
        const std::string key = std::string("\\WebForm\\GeneralForm_Button\\") + name;
        const RecordedExpansion* own = recorded(name);
        buttons.push_back({key.c_str(), (own ? own : save)->parameterText, CString()});
        wanted.insert(key);
    }
    ExpectEveryPatternExpands(buttons, wanted);
}

TEST_F(WebProgramPatternsTest, TheFilesOfAWebFormWithoutItemsExpand)
{
    GeneratorFixture model;
    AddFixtureWithoutForms(model);
    AddObjectRow(70, "Empty Web", "Web Form");
    AddMemberRow(12, 70);
    AddObjectRow(47, "Empty Page", "Web Page");
    ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) VALUES (47, 70, '')");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    std::set<std::string> wanted = kWebRoadPatterns;
    for (const char* button : {"Save", "SaveExisted", "Load", "Transfer", "Login", "Run", "Process", "MakeMessage",
                                "OpenMessage", "SelectChanging"})
        wanted.erase(std::string("\\WebForm\\GeneralForm_Button\\ButtonFunction") + button + "DefinitionInFormWebFormFile");
    wanted.erase("\\WebForm\\GeneralForm_Button\\ButtonFunctionANYNEWBUTTONDefinitionInFormViewFile");
    ExpectEveryPatternExpands(RecordWebRun(model, 70), wanted);
}

// ---- The built program ----

// Generates the web program of the staff form (its pages in the model's web folder) for the
// server kind; beforeBuild sees the written project before it is built.
WebProgram GenerateAndBuildWeb(int serverKind, const CString& projectName,
                               const std::function<void(const CString&)>& beforeBuild = nullptr)
{
    GeneratorFixture model;
    AddStaffWebForm(model);
    return GenerateAndBuildWebProgram(model, serverKind, projectName,
                                      {{"staff.htm", kStaffPage}, {"orders.htm", kOrdersPage}}, beforeBuild);
}

const WebProgram& StaffProgram()
{
    static WebProgram program = GenerateAndBuildWeb(1, "Staffing");
    return program;
}

// Runs the requests all at once, as a busy server does, and gives their answers in order.
std::vector<CgiAnswer> RunCgiTogether(const CString& program, std::vector<CgiRequest> requests)
{
    const std::string folder = NormalizePath(AfxGetTempFolder() + "/cgi_together").GetString();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    std::string script;
    for (size_t i = 0; i < requests.size(); ++i) {
        requests[i] = WithToken(program, requests[i]);
        const std::string input = folder + "/in" + std::to_string(i);
        std::ofstream(input, std::ios::binary) << requests[i].body;
        script += "( " + CgiCommand(program, requests[i], input) + " > " + ShellQuote(folder + "/out" + std::to_string(i)) +
                  "; echo $? > " + ShellQuote(folder + "/status" + std::to_string(i)) + " ) &\n";
    }
    script += "wait\n";
    std::ofstream(folder + "/run.sh") << script;
    EXPECT_EQ(std::system(("sh " + ShellQuote(folder + "/run.sh")).c_str()), 0);
    std::vector<CgiAnswer> answers;
    for (size_t i = 0; i < requests.size(); ++i) {
        std::ifstream out(folder + "/out" + std::to_string(i), std::ios::binary);
        std::string output((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
        int status = -1;
        std::ifstream(folder + "/status" + std::to_string(i)) >> status;
        answers.push_back(SplitAnswer(output, status));
    }
    return answers;
}

std::string StaffDatabase()
{
    return (StaffProgram().folder + "/db/Depot.mdb").GetString();
}

std::vector<std::string> StaffRows()
{
    return QueryWithSqlite(StaffDatabase().c_str(), "SELECT User_Name, Hours FROM Staff ORDER BY rowid");
}

// Whether a refusal names the field: in a plain text, or in the page shown again, where the
// apostrophes around the name are escaped.
bool NamesTheField(const std::string& body, const std::string& field)
{
    return body.find("'" + field + "'") != std::string::npos || body.find("&#39;" + field + "&#39;") != std::string::npos;
}

class WebProgramTest : public OrvoTest
{
};

TEST_F(WebProgramTest, GetShowsThePageWithOneFormPostedToTheProgram)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    EXPECT_EQ(StaffProgram().nFlagged, 0) << StaffProgram().Explain();
    for (const CString& box : StaffProgram().boxes)
        EXPECT_LT(box.Find("is not called by other forms"), 0) << box;
    CgiAnswer answer = RunCgi(StaffProgram().program, "GET", "");
    EXPECT_EQ(answer.exitCode, 0);
    EXPECT_EQ(answer.header, kWebPageHeader);
    ParsedPage page = Parse(answer.body);
    // The page's search form stays as designed; the form holding the buttons posts to the program.
    ASSERT_EQ(page.forms.size(), 2u) << answer.body;
    EXPECT_EQ(page.forms[0].action, "/search");
    EXPECT_EQ(page.forms[0].method, "");
    const ParsedForm& form = page.forms[1];
    EXPECT_EQ(form.method, "post");
    EXPECT_EQ(form.action, "/cgi-bin/Staffing");
    // The model's items and buttons, each a control of its kind under its element name; nothing
    // else but the form's state.
    struct Expected
    {
        const char* name;
        const char* tag;
        const char* type;
    };
    const Expected expected[] = {{"staff_name", "input", "text"},      {"staff_hours", "input", "text"},
                                 {"staff_password", "input", "password"}, {"Save_61", "input", "submit"},
                                 {"Load_62", "input", "submit"},        {"to_orders", "input", "submit"},
                                 {"Login_64", "input", "submit"},       {"Keep_65", "input", "submit"},
                                 {"Go_66", "input", "submit"},          {"Other_67", "input", "submit"},
                                 {"Send_68", "input", "submit"},        {"Read_69", "input", "submit"},
                                 {"Book_70", "input", "submit"},        {"Ping_71", "input", "submit"},
                                 {"Pong_72", "input", "submit"},        {"Tap_73", "input", "submit"},
                                 {"Update_74", "input", "submit"},      {"staff_started", "input", "text"},
                                 {"Find_90", "input", "submit"},        {"Wipe_91", "input", "submit"},
                                 {"Append_92", "input", "submit"},      {"Drop_93", "input", "submit"},
                                 {"Fine_94", "input", "submit"},        {"Fresh_95", "input", "submit"},
                                 {"log_no", "input", "text"},          {"__VIEWSTATE", "input", "hidden"},
                                 {"_token", "input", "hidden"},
                                 {"_orvo_form", "input", "hidden"},     {"_orvo_token", "input", "hidden"}};
    ASSERT_EQ(form.controls.size(), std::size(expected)) << answer.body;
    for (const Expected& e : expected) {
        const ParsedControl* control = ControlNamed(form, e.name);
        ASSERT_NE(control, nullptr) << e.name;
        EXPECT_EQ(control->tag, e.tag) << e.name;
        EXPECT_EQ(control->type, e.type) << e.name;
    }
}

TEST_F(WebProgramTest, SaveWritesOneRowAndLoadShowsExactlyThatRow)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
    CgiAnswer saved = RunCgi(StaffProgram().program, "POST", "staff_name=O%27Brien&staff_hours=7&Save_61=Save");
    EXPECT_EQ(saved.exitCode, 0);
    EXPECT_EQ(StaffRows(), (std::vector<std::string>{"O'Brien|7"}));
    RunCgi(StaffProgram().program, "POST", "staff_name=OBrien&staff_hours=3&Save_61=Save");
    ASSERT_EQ(StaffRows().size(), 2u);

    CgiAnswer loaded = RunCgi(StaffProgram().program, "POST", "staff_name=O%27Brien&staff_hours=&Load_62=Load");
    ParsedPage page = Parse(loaded.body);
    ASSERT_EQ(page.forms.size(), 2u) << loaded.body;
    const ParsedControl* hours = ControlNamed(page.forms[1], "staff_hours");
    ASSERT_NE(hours, nullptr);
    EXPECT_EQ(hours->value, "7");
    EXPECT_EQ(ControlNamed(page.forms[1], "staff_name")->value, "O'Brien");
}

// The hours log's number is the database's to give: after Save, and after Save New, the page shows
// the number the row was stored with, and the next Save on that page a new one (the page once went
// on showing the number posted, 0 on a new page, which no row holds).
TEST_F(WebProgramTest, SaveShowsTheNumberTheDatabaseGaveTheRow)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    for (const char* button : {"Save_61=Save", "Fresh_95=Fresh"}) {
        ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
        ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Hours_Log");
        std::vector<std::string> shown;
        std::string posted = "0";
        for (const char* name : {"Ann", "Bob"}) {
            const std::string body = std::string("staff_name=") + name + "&staff_hours=1&log_no=" + posted + "&" + button;
            const CgiAnswer answer = RunCgi(StaffProgram().program, "POST", body);
            EXPECT_NE(PageText(answer).find("The record is saved."), std::string::npos) << body << ": " << answer.body;
            const ParsedPage page = Parse(answer.body);
            ASSERT_EQ(page.forms.size(), 2u) << answer.body;
            const ParsedControl* number = ControlNamed(page.forms[1], "log_no");
            ASSERT_NE(number, nullptr) << answer.body;
            posted = number->value;
            shown.push_back(posted);
        }
        EXPECT_EQ(shown, QueryWithSqlite(StaffDatabase().c_str(), "SELECT Log_No FROM Hours_Log ORDER BY rowid"))
            << button;
        EXPECT_EQ(StaffRows(), (std::vector<std::string>{"Ann|1", "Bob|1"})) << button;
    }
}

// The page's hidden fields "__VIEWSTATE" and "_token" (named in the program's code "U__VIEWSTATE"
// and "U_token") are stored in their columns and shown again by Load.
TEST_F(WebProgramTest, HiddenFieldsNamedLikeTheGeneratedCodesOwnAreStoredAndLoaded)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
    RunCgi(StaffProgram().program, "POST", "staff_name=Ann&staff_hours=2&__VIEWSTATE=dDw1&_token=t9&Save_61=Save");
    EXPECT_EQ(QueryWithSqlite(StaffDatabase().c_str(), "SELECT User_Name, [__VIEWSTATE], [_token] FROM Staff"),
              std::vector<std::string>{"Ann|dDw1|t9"});
    CgiAnswer loaded = RunCgi(StaffProgram().program, "POST", "staff_name=Ann&staff_hours=&Load_62=Load");
    ParsedPage page = Parse(loaded.body);
    ASSERT_EQ(page.forms.size(), 2u) << loaded.body;
    for (const auto& [name, value] : {std::pair<const char*, const char*>{"__VIEWSTATE", "dDw1"}, {"_token", "t9"}}) {
        const ParsedControl* control = ControlNamed(page.forms[1], name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->type, "hidden") << name;
        EXPECT_EQ(control->value, value) << name;
    }
}

// A page saved from one the program served carries the program's own hidden fields with the
// values of that moment, and a page may hold a text area or a list under their names. Shipped as
// the form's page, it is served with each of them once, the program's own, and the form posted as
// a browser posts it is taken (the stale token the page held once came first and every post got
// 403).
TEST_F(WebProgramTest, APageSavedFromTheProgramIsServedWithItsOwnHiddenFieldsOnce)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    std::string pageFile;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(StaffProgram().folder.GetString()))
        if (entry.path().filename() == "staff.htm")
            pageFile = entry.path().string();
    ASSERT_FALSE(pageFile.empty());
    const std::string designed = ReadFileBytes(pageFile.c_str());
    struct Restore
    {
        std::string path, text;
        ~Restore() { std::ofstream(path, std::ios::binary) << text; }
    } restore{pageFile, designed};
    const CgiAnswer first = RunCgi(StaffProgram().program, "GET", "");
    ASSERT_NE(TokenOfPage(first.body), "");
    // The token of the saved page is of another moment: a stale one stands for it.
    std::string saved = first.body;
    const std::string marker = std::string("name=\"") + kWebTokenField + "\" value=\"";
    const size_t at = saved.find(marker);
    ASSERT_NE(at, std::string::npos);
    saved.replace(at + marker.size(), 64, std::string(64, '0'));
    const size_t fields = saved.find(std::string("<input type=\"hidden\" name=\"") + kWebFormIdField + "\"");
    ASSERT_NE(fields, std::string::npos);
    saved.insert(fields, std::string("<textarea name=\"") + kWebTokenField + "\">" + std::string(64, '1') +
                             "</textarea><select name=\"" + kWebFormIdField +
                             "\"><option value=\"9\" selected>9</option></select>");
    std::ofstream(pageFile, std::ios::binary) << saved;

    ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
    const CgiAnswer shown = RunCgi(StaffProgram().program, "GET", "");
    const ParsedPage page = Parse(shown.body);
    ASSERT_EQ(page.forms.size(), 2u) << shown.body;
    std::string body;
    for (const char* field : {kWebFormIdField, kWebTokenField}) {
        int count = 0;
        for (const ParsedControl& control : page.forms[1].controls)
            count += control.name == field;
        ASSERT_EQ(count, 1) << field << ": " << shown.body;
        EXPECT_EQ(ControlNamed(page.forms[1], field)->type, "hidden") << field << ": " << shown.body;
    }
    // The form as a browser posts it: every named box with its value, the pressed button alone.
    auto encoded = [](const std::string& text) {
        std::string out;
        for (unsigned char c : text) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += std::isalnum(c) || c == '_' ? std::string(1, (char)c) : std::string(hex);
        }
        return out;
    };
    for (const ParsedControl& control : page.forms[1].controls) {
        if (control.type == "submit" && control.name != "Save_61")
            continue;
        const std::string value = control.name == "staff_name"    ? "Cy"
                                  : control.name == "staff_hours" ? "4"
                                                                  : control.value;
        body += (body.empty() ? "" : "&") + encoded(control.name) + "=" + encoded(value);
    }
    CgiRequest request;
    request.method = "POST";
    request.body = body;
    request.token = false;
    const CgiAnswer posted = RunCgiRequest(StaffProgram().program, request);
    EXPECT_NE(PageText(posted).find("The record is saved."), std::string::npos) << body << "\n" << posted.header;
    EXPECT_EQ(StaffRows(), (std::vector<std::string>{"Cy|4"}));
}

TEST_F(WebProgramTest, AMarkedUpNameComesBackAsAttributeText)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
    CgiAnswer answer = RunCgi(StaffProgram().program, "POST", "staff_name=%3Cb%3Ex%3C%2Fb%3E&staff_hours=1&Save_61=Save");
    EXPECT_EQ(StaffRows(), (std::vector<std::string>{"<b>x</b>|1"}));
    ParsedPage page = Parse(answer.body);
    EXPECT_EQ(page.tags.count("b"), 0u) << answer.body;
    ASSERT_EQ(page.forms.size(), 2u);
    EXPECT_EQ(ControlNamed(page.forms[1], "staff_name")->value, "<b>x</b>");
    EXPECT_EQ(answer.body.find("<b>x"), std::string::npos) << answer.body;
}

TEST_F(WebProgramTest, TransferRendersTheTargetPageWithTheKeyInTheNamedField)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
    ExecuteOnDatabase(StaffDatabase(), "INSERT INTO Staff (User_Name, Hours, Password, Position) VALUES ('Ann', 2, 'x', "
                                       "'Administrator')");
    CgiAnswer answer = RunCgi(StaffProgram().program, "POST", "staff_name=Ann&staff_hours=2&to_orders=Orders",
                              "application/x-www-form-urlencoded", "", "", "Ann");
    EXPECT_NE(answer.body.find("<title>Orders</title>"), std::string::npos) << answer.body;
    ParsedPage page = Parse(answer.body);
    ASSERT_EQ(page.forms.size(), 1u) << answer.body;
    const ParsedControl* customer = ControlNamed(page.forms[0], "order_customer");
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->value, "Ann");
}

// Requests that must write nothing: an unknown button (also a button's name that is not its
// element on the page), a button the user's position may not use (a clerk, a name the login set
// does not know, no user the server authenticated, an administrator's name typed into the form by
// a clerk), a body over 1 MB, a method other than GET and POST, a body that is not form data.
TEST_F(WebProgramTest, RefusedRequestsWriteNothing)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
    ExecuteOnDatabase(StaffDatabase(), "INSERT INTO Staff (User_Name, Hours, Password, Position) VALUES ('Bob', 1, 'x', "
                                       "'Clerk')");
    ExecuteOnDatabase(StaffDatabase(), "INSERT INTO Staff (User_Name, Hours, Password, Position) VALUES ('Ann', 2, 'x', "
                                       "'Administrator')");
    const std::vector<std::string> before = StaffRows();
    struct Case
    {
        const char* title;
        const char* method;
        std::string body;
        const char* contentType;
        const char* status; // the start of the header, empty for a page
        const char* shown;  // a text the page shows
        const char* user = ""; // the user the server authenticated
    };
    const Case cases[] = {
        {"an unknown button", "POST", "staff_name=Ann&staff_hours=2&Erase_99=Erase", "application/x-www-form-urlencoded",
         "Content-Type: text/html", "is not on this form"},
        {"a button by another name than its element", "POST", "staff_name=Bob&staff_hours=2&Transfer_63=Orders",
         "application/x-www-form-urlencoded", "Content-Type: text/html", "is not on this form"},
        {"a clerk on an administrator's button", "POST", "staff_name=Bob&staff_hours=9&to_orders=Orders",
         "application/x-www-form-urlencoded", "Content-Type: text/html", "is not for your position", "Bob"},
        {"a user the login set does not know", "POST", "staff_name=Zed&staff_hours=9&to_orders=Orders",
         "application/x-www-form-urlencoded", "Content-Type: text/html", "is not for your position", "Zed"},
        {"no user the server authenticated", "POST", "staff_name=Ann&staff_hours=9&to_orders=Orders",
         "application/x-www-form-urlencoded", "Content-Type: text/html", "is not for your position"},
        {"an administrator's name typed by a clerk", "POST", "staff_name=Ann&staff_hours=9&to_orders=Orders",
         "application/x-www-form-urlencoded", "Content-Type: text/html", "is not for your position", "Bob"},
        {"a body over 1 MB", "POST", "staff_name=" + std::string(1024 * 1024, 'a') + "&Save_61=Save",
         "application/x-www-form-urlencoded", "Status: 413", ""},
        {"a PUT", "PUT", "staff_name=Ann&Save_61=Save", "application/x-www-form-urlencoded", "Status: 405", ""},
        {"a body that is no form data", "POST", "staff_name=Ann&Save_61=Save", "text/plain", "Status: 415", ""}};
    for (const Case& c : cases) {
        CgiAnswer answer = RunCgi(StaffProgram().program, c.method, c.body, c.contentType, "", "", c.user);
        EXPECT_EQ(answer.exitCode, 0) << c.title;
        EXPECT_EQ(answer.header.rfind(c.status, 0), 0u) << c.title << ": " << answer.header;
        if (*c.shown) {
            EXPECT_NE(answer.body.find(c.shown), std::string::npos) << c.title << ": " << answer.body;
            // The page shown again is the form's own page.
            EXPECT_NE(answer.body.find("<title>Staff</title>"), std::string::npos) << c.title;
        }
        EXPECT_EQ(StaffRows(), before) << c.title;
    }
}

// The buttons' work, one POST each on the staff table holding Ann (an administrator, password
// "it's") and O'Brien (a clerk): the message or the page shown, the values of its controls and
// the rows the table holds afterwards (unchanged where none are given), the passwords kept as
// hashes and shown as the passwords they were made from.
TEST_F(WebProgramTest, TheButtonsDoTheirWork)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    struct Case
    {
        const char* title;
        std::string body;
        const char* shown;      // a text of the page
        const char* pageTitle;  // the page shown
        std::map<std::string, std::string> values; // controls of the page's last form
        std::vector<std::string> rows;             // empty: as before
        const char* user = "";                     // the user the server authenticated
        const char* query = "SELECT Message_Creator, Message_Data FROM Form_Message_Queue ORDER BY rowid";
        std::vector<std::string> queried = {};     // the rows of the query afterwards
        const char* secret = nullptr;              // a text the page must not hold
    };
    const char* const passwords = "SELECT User_Name, Password FROM Staff ORDER BY rowid";
    const Case cases[] = {
        {"Login with the right password", "staff_name=Ann&staff_hours=&staff_password=it%27s&Login_64=Login", "Welcome.",
         "Staff", {{"staff_name", "Ann"}, {"staff_password", ""}}, {}},
        {"Login with a wrong password", "staff_name=Ann&staff_hours=&staff_password=its&Login_64=Login",
         "The user name or the password is not right.", "Staff", {{"staff_password", ""}}, {}},
        {"Login with an empty password", "staff_name=Ann&staff_hours=&staff_password=&Login_64=Login",
         "The user name or the password is not right.", "Staff", {}, {}},
        {"Login of a name with a quote", "staff_name=O%27Brien&staff_hours=&staff_password=pw&Login_64=Login", "Welcome.",
         "Staff", {{"staff_name", "O'Brien"}}, {}},
        {"Login with a quoted condition for the password",
         "staff_name=Ann&staff_hours=&staff_password=x%27+OR+%27a%27%3D%27a&Login_64=Login",
         "The user name or the password is not right.", "Staff", {}, {}},
        {"Run pressing Save, then an administrator's button for no one", "staff_name=Cy%27s&staff_hours=4&Keep_65=Keep",
         "'Transfer' is not for your position; it was not pressed.", "Staff", {{"staff_name", "Cy's"}},
         {"Ann|2", "O'Brien|7", "Cy's|4"}},
        {"Run pressing Save, then Transfer for an administrator", "staff_name=Cy%27s&staff_hours=4&Keep_65=Keep",
         "Orders", "Orders", {{"order_customer", "Cy's"}}, {"Ann|2", "O'Brien|7", "Cy's|4"}, "Ann"},
        {"Run buttons that press each other", "staff_name=Ann&staff_hours=2&Ping_71=Ping",
         "'Pong' is being pressed already.", "Staff", {}, {}},
        {"Run of the program command of the Save button", "staff_name=Di&staff_hours=1&Tap_73=Tap",
         "The record is saved.", "Staff", {}, {"Ann|2", "O'Brien|7", "Di|1"}},
        {"Process running a process, then leading to a page", "staff_name=Ann&staff_hours=2&Go_66=Go", "'Sell' has run.",
         "Orders", {{"order_customer", ""}}, {}},
        {"A new kind of button naming a menu command and its own form", "staff_name=Ann&staff_hours=2&Other_67=Other",
         "'Nowhere' is a command of the desktop program's menu: a web page has no menu.", "Staff",
         {{"staff_name", "Ann"}, {"staff_hours", "2"}}, {}},
        {"Make Message writing a name with a quote and the hours", "staff_name=O%27Brien&staff_hours=5&Send_68=Send",
         "The message is sent.", "Staff", {{"staff_name", "O'Brien"}}, {}, "", nullptr, {"O'Brien|5"}},
        {"Open Message", "staff_name=Ann&staff_hours=2&Read_69=Read",
         "'Read' opens a message in the desktop program: a web page cannot open it.", "Staff", {}, {}},
        {"Store writing a name with a quote and the hours into the hours log",
         "staff_name=O%27Brien&staff_hours=6&Book_70=Book", "The values are stored.", "Staff", {{"staff_hours", "6"}}, {},
         "", "SELECT Worker, Worked FROM Hours_Log ORDER BY rowid", {"O'Brien|6"}},
        // The page never holds a stored password; writing into a row keeps it when the box is left
        // empty, as it is after every page.
        {"Load of a row with a password", "staff_name=Ann&staff_hours=&staff_password=&Load_62=Load", "", "Staff",
         {{"staff_hours", "2"}, {"staff_password", ""}}, {}, "", nullptr, {}, "it&#39;s"},
        {"Update with the password box left empty", "staff_name=Ann&staff_hours=9&staff_password=&Update_74=Update",
         "The record is saved.", "Staff", {{"staff_password", ""}}, {"Ann|9", "O'Brien|7"}, "", passwords,
         {"Ann|it's", "O'Brien|pw"}},
        {"Update with a new password", "staff_name=Ann&staff_hours=9&staff_password=n%27w&Update_74=Update",
         "The record is saved.", "Staff", {{"staff_password", ""}}, {"Ann|9", "O'Brien|7"}, "", passwords,
         {"Ann|n'w", "O'Brien|pw"}, "n&#39;w"},
        {"Update of a name no row holds", "staff_name=Zed&staff_hours=9&staff_password=z&Update_74=Update",
         "No record matches the values of the form.", "Staff", {}, {}},
        {"Save of a new row with a password", "staff_name=Cy&staff_hours=1&staff_password=c%27s&Save_61=Save",
         "The record is saved.", "Staff", {{"staff_password", ""}}, {"Ann|2", "O'Brien|7", "Cy|1"}, "", passwords,
         {"Ann|it's", "O'Brien|pw", "Cy|c's"}, "c&#39;s"},
    };
    for (const Case& c : cases) {
        ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
        ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Form_Message_Queue");
        ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Hours_Log");
        ExecuteOnDatabase(StaffDatabase(), ("INSERT INTO Staff (User_Name, Hours, Password, Position) VALUES ('Ann', 2, '" +
                                            KeptPassword("it's") + "', 'Administrator')").c_str());
        ExecuteOnDatabase(StaffDatabase(), ("INSERT INTO Staff (User_Name, Hours, Password, Position) VALUES ('O''Brien', "
                                            "7, '" + KeptPassword("pw") + "', 'Clerk')").c_str());
        const std::vector<std::string> before = StaffRows();
        CgiAnswer answer =
            RunCgi(StaffProgram().program, "POST", c.body, "application/x-www-form-urlencoded", "", "", c.user);
        EXPECT_EQ(answer.exitCode, 0) << c.title;
        EXPECT_EQ(answer.header, kWebPageHeader) << c.title;
        ParsedPage page = Parse(answer.body);
        std::string texts;
        for (const std::string& text : page.texts)
            texts += text + "\n";
        EXPECT_NE(texts.find(c.shown), std::string::npos) << c.title << ": " << answer.body;
        EXPECT_NE(answer.body.find(std::string("<title>") + c.pageTitle + "</title>"), std::string::npos)
            << c.title << ": " << answer.body;
        ASSERT_FALSE(page.forms.empty()) << c.title;
        for (const auto& [name, value] : c.values) {
            const ParsedControl* control = ControlNamed(page.forms.back(), name);
            ASSERT_NE(control, nullptr) << c.title << ": " << name;
            EXPECT_EQ(control->value, value) << c.title << ": " << name;
        }
        if (c.secret) {
            EXPECT_EQ(answer.body.find(c.secret), std::string::npos) << c.title << ": " << answer.body;
        }
        EXPECT_EQ(StaffRows(), c.rows.empty() ? before : c.rows) << c.title;
        const char* query = c.query ? c.query : Case{}.query;
        std::vector<std::string> queried = QueryWithSqlite(StaffDatabase().c_str(), query);
        if (query == passwords)
            queried = RowsWithPasswordsShown(queried, 1, {"n'w", "c's"});
        EXPECT_EQ(queried, c.queried) << c.title << ": " << query;
    }
}

// The IIS kind builds the same program, which answers the same GET; it is built with clang
// -Wall -Wextra -Werror, as a designer with that compiler builds it.
TEST_F(WebProgramTest, TheIisKindBuildsTheSameProgram)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    WebProgram iis = [] {
        ClangBuilds clang;
        return GenerateAndBuildWeb(2, "StaffingIis");
    }();
    ASSERT_TRUE(iis.built) << iis.Explain();
    EXPECT_NE(iis.buildLog.find("The CXX compiler identification is Clang"), std::string::npos) << iis.buildLog;
    CgiAnswer apache = RunCgi(StaffProgram().program, "GET", "");
    CgiAnswer other = RunCgi(iis.program, "GET", "");
    EXPECT_EQ(other.header, apache.header);
    // Each program has a form key of its own, made with its release folder, and so its own tokens.
    auto withoutToken = [](std::string body) {
        const std::string marker = "name=\"_orvo_token\" value=\"";
        const size_t at = body.find(marker);
        if (at != std::string::npos)
            body.erase(at + marker.size(), 64);
        return body;
    };
    EXPECT_NE(other.body, apache.body);
    EXPECT_EQ(withoutToken(other.body), withoutToken(apache.body));
}

// A fault in a generated web form's source stops the build, and the message names the file and
// the line of the first error.
TEST_F(WebProgramTest, AFaultInTheGeneratedSourceFailsTheBuildNamingFileAndLine)
{
    int faultLine = 0;
    WebProgram broken = GenerateAndBuildWeb(1, "StaffingBroken", [&faultLine](const CString& output) {
        const std::string path = NormalizePath(output + "/Staff_Web_60WebForm.cpp").GetString();
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (char c : text)
            faultLine += c == '\n';
        std::ofstream(path, std::ios::app) << "int broken = ;\n";
        ++faultLine;
    });
    EXPECT_FALSE(broken.built);
    std::string boxes;
    for (const CString& box : broken.boxes)
        boxes += std::string(box.GetString()) + "\n";
    EXPECT_NE(boxes.find("Staff_Web_60WebForm.cpp:" + std::to_string(faultLine) + ":"), std::string::npos)
        << broken.Explain();
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// As a busy server runs it: requests at once are each answered and each Save is stored, and the
// program writes nothing into the account's data sources (the test's file, holding another
// program's entry, and the real account's file stay byte for byte as they were).
TEST_F(WebProgramTest, RequestsAtOnceAreAllAnsweredAndStoredAndNoDataSourceIsWritten)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
    const char* odbcIni = std::getenv("ODBCINI");
    ASSERT_NE(odbcIni, nullptr);
    std::ofstream(odbcIni, std::ios::app) << "[OtherProgram]\nDriver=SQLite3\nDatabase=/srv/other/db/Other.mdb\n";
    const std::string sourcesBefore = FileBytes(odbcIni);
    const char* realHome = std::getenv("HOME");
    const std::string realSources = realHome ? FileBytes(std::string(realHome) + "/.odbc.ini") : std::string();

    std::vector<CgiRequest> gets(32);
    for (const CgiAnswer& answer : RunCgiTogether(StaffProgram().program, gets)) {
        EXPECT_EQ(answer.exitCode, 0);
        EXPECT_EQ(answer.header, kWebPageHeader) << answer.body;
    }
    std::vector<CgiRequest> saves(48);
    std::set<std::string> wanted;
    for (size_t i = 0; i < saves.size(); ++i) {
        saves[i].method = "POST";
        saves[i].body = "staff_name=P" + std::to_string(i) + "&staff_hours=" + std::to_string(i) + "&Save_61=Save";
        wanted.insert("P" + std::to_string(i) + "|" + std::to_string(i));
    }
    for (const CgiAnswer& answer : RunCgiTogether(StaffProgram().program, saves)) {
        EXPECT_EQ(answer.header, kWebPageHeader) << answer.body;
        EXPECT_NE(PageText(answer).find("The record is saved."), std::string::npos) << answer.body;
    }
    const std::vector<std::string> rows = StaffRows();
    EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()), wanted);
    EXPECT_EQ(rows.size(), wanted.size());
    EXPECT_EQ(FileBytes(odbcIni), sourcesBefore);
    if (realHome) {
        EXPECT_EQ(FileBytes(std::string(realHome) + "/.odbc.ini"), realSources);
    }
}

// Two copies of the program under one account (a test copy and the live one) each keep their own
// rows; and a copy runs as a server's user runs it: without a home, or with a data-source file it
// cannot write.
TEST_F(WebProgramTest, TwoCopiesKeepTheirOwnRowsAndAUserWithoutAHomeRunsTheProgram)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    const std::string copyFolder = NormalizePath(AfxGetTempFolder() + "/Staffing copy").GetString();
    std::error_code ignored;
    std::filesystem::remove_all(copyFolder, ignored);
    std::filesystem::copy(StaffProgram().folder.GetString(), copyFolder, std::filesystem::copy_options::recursive);
    const CString copy = CString(copyFolder.c_str()) + "/Staffing";
    const std::string copyDatabase = copyFolder + "/db/Depot.mdb";
    ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
    ExecuteOnDatabase(copyDatabase, "DELETE FROM Staff");
    for (int i = 0; i < 20; ++i)
        RunCgi(i % 2 ? copy : StaffProgram().program, "POST",
               "staff_name=" + std::string(i % 2 ? "Copy" : "Live") + std::to_string(i) + "&staff_hours=1&Save_61=Save");
    EXPECT_EQ(StaffRows(), (std::vector<std::string>{"Live0|1", "Live2|1", "Live4|1", "Live6|1", "Live8|1", "Live10|1",
                                                     "Live12|1", "Live14|1", "Live16|1", "Live18|1"}));
    EXPECT_EQ(QueryWithSqlite(copyDatabase.c_str(), "SELECT User_Name FROM Staff ORDER BY rowid"),
              (std::vector<std::string>{"Copy1", "Copy3", "Copy5", "Copy7", "Copy9", "Copy11", "Copy13", "Copy15",
                                        "Copy17", "Copy19"}));

    struct Case
    {
        const char* title;
        std::string account;
    };
    const Case cases[] = {{"no home and no data-source file", "none"},
                          {"a home and a data-source file in a folder that does not exist",
                           "HOME=/nonexistent/home ODBCINI=/nonexistent/home/.odbc.ini"},
                          {"a data-source file that is a folder", "HOME=" + ShellQuote(TestHome()) + " ODBCINI=" +
                                                                      ShellQuote(TestHome())}};
    for (const Case& c : cases) {
        ExecuteOnDatabase(copyDatabase, "DELETE FROM Staff");
        CgiRequest get;
        get.account = c.account;
        EXPECT_EQ(RunCgiRequest(copy, get).header, kWebPageHeader) << c.title;
        CgiRequest save = get;
        save.method = "POST";
        save.body = "staff_name=Www&staff_hours=3&Save_61=Save";
        CgiAnswer saved = RunCgiRequest(copy, save);
        EXPECT_NE(PageText(saved).find("The record is saved."), std::string::npos) << c.title << ": " << saved.body;
        EXPECT_EQ(QueryWithSqlite(copyDatabase.c_str(), "SELECT User_Name, Hours FROM Staff"),
                  (std::vector<std::string>{"Www|3"}))
            << c.title;
    }
}

// A POST is taken only from the program's own pages: with the token of its form for its user, and
// without an Origin (or Referer) of another site. The administrator's password change of a page
// of another site, posted with the administrator's credentials, is refused with 403.
TEST_F(WebProgramTest, RequestsOfOtherSitesAreRefused)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    const std::string annToken = PageToken(StaffProgram().program, "Ann");
    const std::string bobToken = PageToken(StaffProgram().program, "Bob");
    const std::string nobodyToken = PageToken(StaffProgram().program, "");
    ASSERT_EQ(annToken.size(), 64u);
    EXPECT_NE(annToken, bobToken);
    EXPECT_NE(annToken, nobodyToken);
    struct Case
    {
        const char* title;
        std::string token;       // empty: none
        std::string environment; // the browser's Origin or Referer
        bool stored;
    };
    const Case cases[] = {
        {"no token", "", "", false},
        {"the token of another user", bobToken, "", false},
        {"the token of the page without a user", nobodyToken, "", false},
        {"a made-up token", std::string(64, '0'), "", false},
        {"the right token from a foreign Origin", annToken, "HTTP_ORIGIN='https://evil.example'", false},
        {"the right token from an Origin of the host's name in another port", annToken,
         "HTTP_ORIGIN='https://staff.example:8443'", false},
        {"the right token from a foreign Referer", annToken, "HTTP_REFERER='https://evil.example/staff.htm'", false},
        {"the right token", annToken, "", true},
        {"the right token from the program's host under another scheme", annToken, "HTTP_ORIGIN='https://staff.example'",
         false},
        {"the right token from the program's own Origin", annToken, "HTTP_ORIGIN='http://staff.example'", true},
        {"the right token from the program's own Origin over https", annToken,
         "HTTPS=on HTTP_ORIGIN='https://staff.example:443'", true},
        {"the right token from the program's own page", annToken,
         "HTTP_REFERER='http://Staff.Example/cgi-bin/Staffing'", true},
    };
    for (const Case& c : cases) {
        ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
        ExecuteOnDatabase(StaffDatabase(), ("INSERT INTO Staff (User_Name, Hours, Password, Position) VALUES ('Ann', 2, '" +
                                            KeptPassword("old") + "', 'Administrator')").c_str());
        CgiRequest request;
        request.method = "POST";
        request.user = "Ann";
        request.token = false;
        request.environment = c.environment;
        request.body = "staff_name=Ann&staff_hours=0&staff_password=evil&Update_74=U" +
                       (c.token.empty() ? std::string() : "&_orvo_token=" + c.token);
        CgiAnswer answer = RunCgiRequest(StaffProgram().program, request);
        EXPECT_EQ(answer.exitCode, 0) << c.title;
        if (c.stored) {
            EXPECT_EQ(answer.header, kWebPageHeader) << c.title;
            EXPECT_EQ(RowsWithPasswordsShown(QueryWithSqlite(StaffDatabase().c_str(), "SELECT Password, Hours FROM Staff"),
                                             0, {"evil"}),
                      (std::vector<std::string>{"evil|0"}))
                << c.title;
        } else {
            EXPECT_EQ(answer.header.rfind("Status: 403", 0), 0u) << c.title << ": " << answer.header;
            EXPECT_NE(answer.body.find("nothing was done"), std::string::npos) << c.title << ": " << answer.body;
            EXPECT_EQ(RowsWithPasswordsShown(QueryWithSqlite(StaffDatabase().c_str(), "SELECT Password, Hours FROM Staff"),
                                             0),
                      (std::vector<std::string>{"old|2"}))
                << c.title;
        }
    }
}

// Values that are no values of their fields are refused with 400 naming the field (a text that is
// no UTF-8 by its element, before the form reads it; a value of no kind by the name the form shows),
// nothing stored; HEAD gets the page's headers alone.
TEST_F(WebProgramTest, ValuesOfNoKindAreRefusedAndHeadGetsTheHeaders)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
    struct Case
    {
        const char* title;
        std::string body;
        const char* field;
    };
    const Case cases[] = {
        {"a NUL in a name", "staff_name=A%00B&staff_hours=1&Save_61=Save", "staff_name"},
        {"a name that is no UTF-8", "staff_name=%C3%28&staff_hours=1&Save_61=Save", "staff_name"},
        {"an overlong UTF-8 slash", "staff_name=%C0%AF&staff_hours=1&Save_61=Save", "staff_name"},
        {"a field's name that is no UTF-8", "staff_name=A&%FF=1&Save_61=Save", "?"},
        {"hours past the range of a long", "staff_name=A&staff_hours=99999999999999999999&Save_61=Save", "Hours"},
        {"hours in hexadecimal", "staff_name=A&staff_hours=-0x10&Save_61=Save", "Hours"},
        {"hours with letters after the digits", "staff_name=A&staff_hours=12abc&Save_61=Save", "Hours"},
        {"a day February does not have", "staff_name=A&staff_started=2023-02-29&Save_61=Save", "Started"},
        {"a date with a time past the day", "staff_name=A&staff_started=2024-01-02+24%3A00&Save_61=Save", "Started"},
        {"a date in another order", "staff_name=A&staff_started=02.01.2024&Save_61=Save", "Started"},
    };
    for (const Case& c : cases) {
        CgiAnswer answer = RunCgi(StaffProgram().program, "POST", c.body);
        EXPECT_EQ(answer.header.rfind("Status: 400", 0), 0u) << c.title << ": " << answer.header;
        EXPECT_TRUE(NamesTheField(answer.body, c.field)) << c.title << ": " << answer.body;
        EXPECT_TRUE(StaffRows().empty()) << c.title;
    }
    // A number in range, with a sign or blanks around it, is taken; two signs are not.
    RunCgi(StaffProgram().program, "POST", "staff_name=A&staff_hours=%2B-5&Save_61=Save");
    RunCgi(StaffProgram().program, "POST", "staff_name=B&staff_hours=+2147483647&Save_61=Save");
    RunCgi(StaffProgram().program, "POST", "staff_name=C&staff_hours=%20-7%20&Save_61=Save");
    EXPECT_EQ(StaffRows(), (std::vector<std::string>{"B|2147483647", "C|-7"}));

    CgiAnswer head = RunCgi(StaffProgram().program, "HEAD", "");
    EXPECT_EQ(head.exitCode, 0);
    EXPECT_EQ(head.header, kWebPageHeader);
    EXPECT_EQ(head.body, "");
}

// A key is a key: Save refuses an empty key, a key of blanks alone and one a record holds already,
// also with blanks around it (keys are kept without them, the blanks of Unicode and the zero-width
// characters among them, so that no look-alike of Ann is a second Ann), the database refuses a
// second row of a key too, so that a second "Ann" with a password of one's own cannot log in as Ann; writing into
// the existing record (Update) goes on. The generated administrator, whose password is empty,
// cannot log in. The generated administrator (its
// position stored as "Administrator:3") presses the administrator's button.
TEST_F(WebProgramTest, KeysAreKeysAndTheGeneratedAdministratorIsAnAdministrator)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    struct Case
    {
        const char* title;
        const char* body;
        const char* shown;
        std::vector<std::string> rows; // afterwards
        const char* user = "";
        const char* first = nullptr; // a POST before
    };
    const Case cases[] = {
        {"Save of an empty key", "staff_name=&staff_hours=1&staff_password=x&Save_61=Save",
         "Nothing is stored: the key 'User_Name' is empty.", {"Ann|it's|2"}},
        {"Save of a key held already", "staff_name=Ann&staff_hours=5&staff_password=mine&Save_61=Save",
         "Nothing is stored: a record with 'User_Name' = 'Ann' exists already.", {"Ann|it's|2"}},
        {"Save of a new key", "staff_name=Bo&staff_hours=5&staff_password=b&Save_61=Save", "The record is saved.",
         {"Ann|it's|2", "Bo|b|5"}},
        {"Update of the key's record", "staff_name=Ann&staff_hours=5&staff_password=&Update_74=U", "The record is saved.",
         {"Ann|it's|5"}},
        {"Login as Ann with the password of a refused second Ann",
         "staff_name=Ann&staff_hours=&staff_password=mine&Login_64=Login", "The user name or the password is not right.",
         {"Ann|it's|2"}, "", "staff_name=Ann&staff_hours=5&staff_password=mine&Save_61=Save"},
        {"Save of Ann with blanks around", "staff_name=+Ann%09&staff_hours=5&staff_password=mine&Save_61=Save",
         "Nothing is stored: a record with 'User_Name' = 'Ann' exists already.", {"Ann|it's|2"}},
        {"Save of a key of blanks alone", "staff_name=+%09+&staff_hours=5&staff_password=mine&Save_61=Save",
         "Nothing is stored: the key 'User_Name' is empty.", {"Ann|it's|2"}},
        {"Save of a new key with blanks around", "staff_name=%09Nia+&staff_hours=5&staff_password=n&Save_61=Save",
         "The record is saved.", {"Ann|it's|2", "Nia|n|5"}},
        {"Save of Ann with a no-break space after", "staff_name=Ann%C2%A0&staff_hours=5&staff_password=mine&Save_61=Save",
         "Nothing is stored: a record with 'User_Name' = 'Ann' exists already.", {"Ann|it's|2"}},
        {"Save of Ann between zero-width and ideographic spaces",
         "staff_name=%E2%80%8BAnn%E3%80%80&staff_hours=5&staff_password=mine&Save_61=Save",
         "Nothing is stored: a record with 'User_Name' = 'Ann' exists already.", {"Ann|it's|2"}},
        {"Save of a key of a no-break space alone", "staff_name=%C2%A0&staff_hours=5&staff_password=mine&Save_61=Save",
         "Nothing is stored: the key 'User_Name' is empty.", {"Ann|it's|2"}},
        {"Save of a key of a zero-width space alone", "staff_name=%E2%80%8B&staff_hours=5&staff_password=mine&Save_61=Save",
         "Nothing is stored: the key 'User_Name' is empty.", {"Ann|it's|2"}},
        {"Save of a key of an ideographic space alone",
         "staff_name=%E3%80%80&staff_hours=5&staff_password=mine&Save_61=Save",
         "Nothing is stored: the key 'User_Name' is empty.", {"Ann|it's|2"}},
        {"Save of a new key with a no-break space after", "staff_name=Nia%C2%A0&staff_hours=5&staff_password=n&Save_61=Save",
         "The record is saved.", {"Ann|it's|2", "Nia|n|5"}},
        {"Login as Ann with a no-break space after the name",
         "staff_name=Ann%C2%A0&staff_hours=&staff_password=it%27s&Login_64=Login", "Welcome.", {"Ann|it's|2"}},
        {"Login as Ann with blanks around the name", "staff_name=+Ann+&staff_hours=&staff_password=it%27s&Login_64=Login",
         "Welcome.", {"Ann|it's|2"}},
        {"Login of the generated administrator, whose password is empty",
         "staff_name=administrator&staff_hours=&staff_password=&Login_64=Login",
         "The user name or the password is not right.", {"Ann|it's|2"}},
        {"Login of the generated administrator with a password typed",
         "staff_name=administrator&staff_hours=&staff_password=x&Login_64=Login",
         "The user name or the password is not right.", {"Ann|it's|2"}},
        {"the generated administrator on the administrator's button", "staff_name=Ann&staff_hours=2&to_orders=Orders",
         "Orders", {"Ann|it's|2"}, "administrator"},
    };
    for (const Case& c : cases) {
        ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
        ExecuteOnDatabase(StaffDatabase(), ("INSERT INTO Staff (User_Name, Hours, Password, Position) VALUES ('Ann', 2, '" +
                                            KeptPassword("it's") + "', 'Clerk')").c_str());
        ExecuteOnDatabase(StaffDatabase(), "INSERT INTO Staff (User_Name, Password, Position) VALUES ('administrator', '', "
                                           "'Administrator:3')");
        if (c.first)
            RunCgi(StaffProgram().program, "POST", c.first);
        CgiAnswer answer = RunCgi(StaffProgram().program, "POST", c.body, "application/x-www-form-urlencoded", "", "", c.user);
        EXPECT_NE(PageText(answer).find(c.shown), std::string::npos) << c.title << ": " << answer.body;
        EXPECT_EQ(RowsWithPasswordsShown(QueryWithSqlite(StaffDatabase().c_str(),
                                                         "SELECT User_Name, Password, Hours FROM Staff WHERE User_Name "
                                                         "<> 'administrator' ORDER BY rowid"),
                                         1, {"b", "n"}),
                  c.rows)
            << c.title;
    }
    // The database itself keeps the key required and single.
    EXPECT_EQ(QueryWithSqlite(StaffDatabase().c_str(), "SELECT [notnull] FROM pragma_table_info('Staff') WHERE name = "
                                                       "'User_Name'"),
              (std::vector<std::string>{"1"}));
    EXPECT_EQ(QueryWithSqlite(StaffDatabase().c_str(), "SELECT count(*) FROM pragma_index_list('Staff') WHERE [unique] = 1"),
              (std::vector<std::string>{"1"}));
}

// A character that shows nothing is no part of a key: "Ann" followed by any of them is refused
// beside Ann, and a key of such characters alone is empty; "Ann" with a left-to-right mark after
// it logs in as Ann with Ann's password. A key is one key however its letters are composed: "Zoë"
// typed with a combining diaeresis is refused beside the one typed with its own letter and finds
// its row. Letters that only look like Ann's (full-width, Cyrillic) make keys of their own.
TEST_F(WebProgramTest, ACharacterThatShowsNothingIsNoPartOfAKeyAndAKeyIsOneKeyHoweverComposed)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    const std::string held = "Nothing is stored: a record with 'User_Name' = 'Ann' exists already.";
    const std::string empty = "Nothing is stored: the key 'User_Name' is empty.";
    auto reset = [] {
        ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
        ExecuteOnDatabase(StaffDatabase(), ("INSERT INTO Staff (User_Name, Hours, Password, Position) VALUES ('Ann', 2, '" +
                                            KeptPassword("it's") + "', 'Clerk')").c_str());
    };
    auto shown = [](const std::string& body) { return PageText(RunCgi(StaffProgram().program, "POST", body)); };
    // The soft hyphen, the marks and embeddings of direction, the word joiner and the invisible
    // operators, the combining grapheme joiner, the Hangul fillers and the braille blank.
    const char* const invisible[] = {"%C2%AD",    "%E2%80%8E", "%E2%80%8F", "%E2%80%AA", "%E2%80%AB",
                                     "%E2%80%AC", "%E2%80%AD", "%E2%80%AE", "%E2%81%A0", "%E2%81%A1",
                                     "%E2%81%A2", "%E2%81%A3", "%E2%81%A4", "%CD%8F",    "%E1%85%9F",
                                     "%E1%85%A0", "%E3%85%A4", "%EF%BE%A0", "%E2%A0%80"};
    for (const std::string c : invisible) {
        reset();
        EXPECT_NE(shown("staff_name=Ann" + c + "&staff_hours=5&staff_password=mine&Save_61=Save").find(held),
                  std::string::npos)
            << c;
        EXPECT_NE(shown("staff_name=" + c + c + "&staff_hours=5&staff_password=mine&Save_61=Save").find(empty),
                  std::string::npos)
            << c;
        EXPECT_EQ(StaffRows(), (std::vector<std::string>{"Ann|2"})) << c;
    }
    EXPECT_NE(shown("staff_name=Ann%E2%80%8E&staff_hours=&staff_password=it%27s&Login_64=Login").find("Welcome."),
              std::string::npos);

    reset();
    EXPECT_NE(shown("staff_name=Zo%C3%AB&staff_hours=3&Save_61=Save").find("The record is saved."), std::string::npos);
    EXPECT_NE(shown("staff_name=Zoe%CC%88&staff_hours=4&Save_61=Save")
                  .find("Nothing is stored: a record with 'User_Name' = 'Zo\xC3\xAB' exists already."),
              std::string::npos);
    const ParsedPage loaded = Parse(RunCgi(StaffProgram().program, "POST", "staff_name=Zoe%CC%88&staff_hours=&Load_62=Load").body);
    ASSERT_EQ(loaded.forms.size(), 2u);
    ASSERT_NE(ControlNamed(loaded.forms[1], "staff_hours"), nullptr);
    EXPECT_EQ(ControlNamed(loaded.forms[1], "staff_hours")->value, "3");
    for (const char* lookAlike : {"%EF%BC%A1nn", "%D0%90nn"})
        EXPECT_NE(shown(std::string("staff_name=") + lookAlike + "&staff_hours=1&Save_61=Save").find("The record is saved."),
                  std::string::npos)
            << lookAlike;
    EXPECT_EQ(StaffRows(), (std::vector<std::string>{"Ann|2", "Zo\xC3\xAB|3", "\xEF\xBC\xA1nn|1", "\xD0\x90nn|1"}));
}

// Saves of one key at once, as a busy server runs them: one row is kept, and every other Save says
// that the key exists already, also the ones whose row the key's unique index refused after their
// own check had found none; nothing of theirs is stored in the form's other table either.
TEST_F(WebProgramTest, OfSavesOfOneKeyAtOnceOneIsStoredAndEveryOtherSaysTheKeyExists)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
    ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Hours_Log");
    std::vector<CgiRequest> saves(64);
    for (size_t i = 0; i < saves.size(); ++i) {
        saves[i].method = "POST";
        saves[i].body = "staff_name=Race&staff_hours=" + std::to_string(i) + "&Save_61=Save";
    }
    int saved = 0, held = 0;
    for (const CgiAnswer& answer : RunCgiTogether(StaffProgram().program, saves)) {
        const std::string text = PageText(answer);
        if (text.find("The record is saved.") != std::string::npos)
            ++saved;
        else if (text.find("Nothing is stored: a record with 'User_Name' = 'Race' exists already.") != std::string::npos)
            ++held;
        else
            ADD_FAILURE() << answer.header << answer.body;
    }
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(held, 63);
    EXPECT_EQ(QueryWithSqlite(StaffDatabase().c_str(), "SELECT count(*) FROM Staff WHERE User_Name = 'Race'"),
              (std::vector<std::string>{"1"}));
    EXPECT_EQ(QueryWithSqlite(StaffDatabase().c_str(), "SELECT count(*) FROM Hours_Log"), (std::vector<std::string>{"1"}));
}

// Login hashes the password typed once, whatever the user name: for a name the table holds, with
// the right password, a wrong one or none kept, and for a name it does not hold, the program
// derives one hash of the rounds of a new hash, so that the time of its answer does not tell which
// names are kept. An empty password is checked for no one. (Seen through the hashes the program
// derives, not timed.)
TEST_F(WebProgramTest, LoginHashesThePasswordTypedAlsoForAnUnknownUserName)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
    ExecuteOnDatabase(StaffDatabase(), ("INSERT INTO Staff (User_Name, Hours, Password, Position) VALUES ('Ann', 2, '" +
                                        KeptPassword("it's") + "', 'Clerk'), ('Bob', 3, '', 'Clerk')").c_str());
    const std::vector<int> oneHash = {PASSWORD_HASH_ROUNDS};
    struct Case
    {
        const char* title;
        const char* name;
        const char* password;
        const char* shown;
        std::vector<int> hashed;
    };
    const Case cases[] = {
        {"a known name with its password", "Ann", "it%27s", "Welcome.", oneHash},
        {"a known name with a wrong password", "Ann", "its", "The user name or the password is not right.", oneHash},
        {"a known name that keeps no password", "Bob", "x", "The user name or the password is not right.", oneHash},
        {"an unknown name", "Zed", "it%27s", "The user name or the password is not right.", oneHash},
        {"an empty password", "Zed", "", "The user name or the password is not right.", {}},
    };
    PasswordHashProbe probe;
    for (const Case& c : cases) {
        CgiRequest login;
        login.method = "POST";
        login.body = std::string("staff_name=") + c.name + "&staff_hours=&staff_password=" + c.password + "&Login_64=Login";
        login = WithToken(StaffProgram().program, login);
        probe.TakeRounds();
        login.environment = probe.ShellEnvironment();
        const CgiAnswer answer = RunCgiRequest(StaffProgram().program, login);
        EXPECT_NE(PageText(answer).find(c.shown), std::string::npos) << c.title << ": " << answer.body;
        EXPECT_EQ(probe.TakeRounds(), c.hashed) << c.title;
    }
}

// The release folder holds what the program needs to run and nothing of the build (the program is
// stripped of its debugging information, its symbols and the folders of the machine that built
// it); the form key is its owner's alone.
TEST_F(WebProgramTest, TheReleaseFolderHoldsNothingOfTheBuild)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    ExpectTheReleaseFolderHoldsNothingOfTheBuild(StaffProgram().folder, AfxGetTempFolder() + "/web program");
    const std::filesystem::path key = (StaffProgram().folder + "/db/_web_form.key").GetString();
    ASSERT_TRUE(std::filesystem::exists(key));
    EXPECT_EQ(std::filesystem::status(key).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_GE(std::filesystem::file_size(key), 64u);
    ExpectTheDatabaseFolderIsItsOwnersAlone(StaffProgram().folder);
}

// The build compiles what the program runs: the web library, and not the grid, whose header no
// file of a web project includes (it was once a fifth of every web project's build).
TEST_F(WebProgramTest, TheBuildCompilesTheWebLibraryAndLeavesTheGridOut)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    const std::string& log = StaffProgram().buildLog;
    EXPECT_EQ(log.find("_CommonOpenSource.cpp.o"), std::string::npos) << log;
    for (const char* source : {"_Web_STRING", "_Web_DICT", "_Web_Array", "_Web_CGILib", "_Web_PARSEHTM"})
        EXPECT_NE(log.find(std::string("/") + source + ".cpp.o"), std::string::npos) << source << "\n" << log;
}

// Each kind of button that reads, selects, deletes or adds rows does on the page what its desktop
// twin does in a form view, the date field both ways: Save stores it, Load shows it, Select shows
// the row of the values typed (a whole number 0 among them), Select Deleting deletes it, Clean
// Database deletes every row of the form's table, Add stores a new row and empties the form, OK
// stores nothing, Save New stores a new row only (a key held already is refused).
TEST_F(WebProgramTest, EachButtonKindDoesWhatItsDesktopTwinDoes)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    const char* const started = "SELECT User_Name, Hours, Started FROM Staff ORDER BY rowid";
    // A whole number 0 typed is a value that Select and Select Deleting match; a box left empty
    // (the cases of the name typed) takes no part in the match.
    const char* const annWorksNoHours = "UPDATE Staff SET Hours = 0 WHERE User_Name = 'Ann'";
    struct Case
    {
        const char* title;
        const char* body;
        const char* shown;
        std::map<std::string, std::string> values; // controls of the page afterwards
        std::vector<std::string> rows;             // empty: as before
        const char* setup = nullptr;               // a change of the two rows before the post
    };
    const Case cases[] = {
        {"Save with a date", "staff_name=Cy&staff_hours=1&staff_started=2024-03-04+05%3A06%3A07&Save_61=Save",
         "The record is saved.", {{"staff_started", "2024-03-04 05:06:07"}},
         {"Ann|2|2024-01-02 10:00:00", "O'Brien|7|NULL", "Cy|1|2024-03-04 05:06:07"}},
        {"Save with a day alone", "staff_name=Cy&staff_hours=1&staff_started=2024-03-04&Save_61=Save",
         "The record is saved.", {{"staff_started", "2024-03-04"}},
         {"Ann|2|2024-01-02 10:00:00", "O'Brien|7|NULL", "Cy|1|2024-03-04 00:00:00"}},
        {"Load showing the date", "staff_name=Ann&staff_hours=&staff_started=&Load_62=Load", "",
         {{"staff_hours", "2"}, {"staff_started", "2024-01-02 10:00"}}, {}},
        {"Select of the row of the hours typed", "staff_name=&staff_hours=7&Find_90=Find", "",
         {{"staff_name", "O'Brien"}, {"staff_hours", "7"}}, {}},
        {"Select of the row of the name typed", "staff_name=Ann&staff_hours=&Find_90=Find", "",
         {{"staff_hours", "2"}, {"staff_started", "2024-01-02 10:00"}}, {}},
        {"Select of values no row holds", "staff_name=&staff_hours=99&Find_90=Find",
         "No record matches the values of the form.", {}, {}},
        {"Select of the row of the hours 0 typed", "staff_name=&staff_hours=0&Find_90=Find", "",
         {{"staff_name", "Ann"}, {"staff_hours", "0"}}, {}, annWorksNoHours},
        {"Select Deleting of the row of the name typed", "staff_name=O%27Brien&staff_hours=&Drop_93=Drop",
         "The record is deleted.", {{"staff_name", ""}}, {"Ann|2|2024-01-02 10:00:00"}},
        {"Select Deleting of values no row holds", "staff_name=Zed&staff_hours=&Drop_93=Drop",
         "No record matches the values of the form.", {}, {}},
        {"Select Deleting of the row of the hours 0 typed", "staff_name=&staff_hours=0&Drop_93=Drop",
         "The record is deleted.", {{"staff_name", ""}}, {"O'Brien|7|NULL"}, annWorksNoHours},
        {"Clean Database", "staff_name=Ann&staff_hours=2&Wipe_91=Wipe",
         "Every record of the tables of this form is deleted.", {{"staff_name", ""}}, {"-"}},
        {"Add", "staff_name=Di&staff_hours=3&Append_92=Append", "The record is added.", {{"staff_name", ""}},
         {"Ann|2|2024-01-02 10:00:00", "O'Brien|7|NULL", "Di|3|NULL"}},
        {"Add of a key held already", "staff_name=Ann&staff_hours=3&Append_92=Append",
         "Nothing is stored: a record with 'User_Name' = 'Ann' exists already.", {{"staff_name", "Ann"}}, {}},
        {"OK", "staff_name=Di&staff_hours=3&Fine_94=OK", "", {{"staff_name", "Di"}, {"staff_hours", "3"}}, {}},
        {"Save New", "staff_name=Di&staff_hours=3&Fresh_95=Fresh", "The record is saved.", {},
         {"Ann|2|2024-01-02 10:00:00", "O'Brien|7|NULL", "Di|3|NULL"}},
        {"Save New of a key held already", "staff_name=Ann&staff_hours=3&Fresh_95=Fresh",
         "Nothing is stored: a record with 'User_Name' = 'Ann' exists already.", {}, {}},
    };
    for (const Case& c : cases) {
        ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
        ExecuteOnDatabase(StaffDatabase(), "INSERT INTO Staff (User_Name, Hours, Password, Position, Started) VALUES "
                                           "('Ann', 2, 'x', 'Administrator', '2024-01-02 10:00:00')");
        ExecuteOnDatabase(StaffDatabase(), "INSERT INTO Staff (User_Name, Hours, Password, Position) VALUES ('O''Brien', 7, "
                                           "'pw', 'Clerk')");
        if (c.setup)
            ExecuteOnDatabase(StaffDatabase(), c.setup);
        const std::vector<std::string> before = QueryWithSqlite(StaffDatabase().c_str(), started);
        CgiAnswer answer = RunCgi(StaffProgram().program, "POST", c.body);
        EXPECT_EQ(answer.header, kWebPageHeader) << c.title << ": " << answer.body;
        EXPECT_NE(PageText(answer).find(c.shown), std::string::npos) << c.title << ": " << answer.body;
        ParsedPage page = Parse(answer.body);
        ASSERT_FALSE(page.forms.empty()) << c.title;
        for (const auto& [name, value] : c.values) {
            const ParsedControl* control = ControlNamed(page.forms.back(), name);
            ASSERT_NE(control, nullptr) << c.title << ": " << name;
            EXPECT_EQ(control->value, value) << c.title << ": " << name;
        }
        std::vector<std::string> rows = QueryWithSqlite(StaffDatabase().c_str(), started);
        for (std::string& row : rows)
            if (row.size() > 4 && row.compare(row.size() - 4, 4, ".000") == 0)
                row.erase(row.size() - 4);
        const std::vector<std::string> wanted =
            c.rows.empty() ? before : c.rows == std::vector<std::string>{"-"} ? std::vector<std::string>{} : c.rows;
        EXPECT_EQ(rows, wanted) << c.title;
    }
}

// A form value as a browser sends it.
std::string FormValue(const std::string& text)
{
    std::string sent;
    for (char c : text)
        sent += c == ' ' ? std::string("+") : c == '+' ? std::string("%2B") : std::string(1, c);
    return sent;
}

// A date is taken for every day of the years 0001 to 9999 that its column holds and shown back as
// it was typed; a text that is no date of the form "YYYY-MM-DD[ HH:MM[:SS]]" is refused with 400
// naming the field, as are a day the month lacks, a time the server's clock skips at the change to
// summer time. The first moment of 1970 (UTC) is a date like any other. The server's time zone is
// given, so that nothing hangs on the machine's.
TEST_F(WebProgramTest, EveryDateItsColumnHoldsIsTakenAndWhatIsNoDateIsRefused)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    const std::string utc = "TZ=UTC0";
    const std::string berlin = "TZ='CET-1CEST,M3.5.0,M10.5.0/3'";
    struct Case
    {
        const char* typed;
        const char* shown; // nullptr: refused
        std::string zone;
    };
    const Case cases[] = {
        {"0001-01-01", "0001-01-01", utc},
        {"1066-10-14 09:00", "1066-10-14 09:00", utc},
        {"1969-12-31 23:59:59", "1969-12-31 23:59:59", utc},
        {"1970-01-01 00:00:01", "1970-01-01 00:00:01", utc},
        {"2000-02-29T12:30", "2000-02-29 12:30", utc},
        {"2000-02-29 00:00:00", "2000-02-29", utc},
        {"3001-01-01", "3001-01-01", utc},
        {"9999-12-31 23:59:59", "9999-12-31 23:59:59", utc},
        {"2024-03-31 03:30", "2024-03-31 03:30", berlin},
        {"2024-+1-02", nullptr, utc},
        {"+024-01-02", nullptr, utc},
        {"2024-1-02", nullptr, utc},
        {"2024-01-02 3:04", nullptr, utc},
        {"2024-01-02 12:00:00.5", nullptr, utc},
        {"0000-01-01", nullptr, utc},
        {"10000-01-01", nullptr, utc},
        {"2023-02-29", nullptr, utc},
        {"2024-04-31", nullptr, utc},
        {"2024-01-02 12:60", nullptr, utc},
        {"1970-01-01", "1970-01-01", utc},
        {"2024-03-31 02:30", nullptr, berlin},
    };
    for (const Case& c : cases) {
        ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
        CgiRequest save;
        save.method = "POST";
        save.environment = c.zone;
        save.body = "staff_name=D&staff_hours=1&staff_started=" + FormValue(c.typed) + "&Save_61=Save";
        const CgiAnswer saved = RunCgiRequest(StaffProgram().program, save);
        if (!c.shown) {
            EXPECT_EQ(saved.header.rfind("Status: 400", 0), 0u) << c.typed << ": " << saved.header;
            EXPECT_TRUE(NamesTheField(saved.body, "Started")) << c.typed << ": " << saved.body;
            EXPECT_TRUE(StaffRows().empty()) << c.typed;
            continue;
        }
        EXPECT_NE(PageText(saved).find("The record is saved."), std::string::npos) << c.typed << ": " << saved.body;
        CgiRequest load = save;
        load.body = "staff_name=D&staff_hours=&staff_started=&Load_62=Load";
        const ParsedPage page = Parse(RunCgiRequest(StaffProgram().program, load).body);
        ASSERT_EQ(page.forms.size(), 2u) << c.typed;
        const ParsedControl* started = ControlNamed(page.forms[1], "staff_started");
        ASSERT_NE(started, nullptr);
        EXPECT_EQ(started->value, c.shown) << c.typed;
    }
}

// A Save that the database cannot write (the disk is full) says so on the page and writes its
// cause to standard error, which the web server keeps in its error log.
TEST_F(WebProgramTest, ASaveThatFailsWritesItsCauseToTheServersErrorLog)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
    CgiRequest save;
    save.method = "POST";
    save.body = "staff_name=Full&staff_hours=1&Save_61=Save";
    // The page, with its token, is had before the disk fills.
    save = WithToken(StaffProgram().program, save);
    const std::string errors = NormalizePath(AfxGetTempFolder() + "/cgi_errors.txt").GetString();
    std::remove(errors.c_str());
    CgiAnswer answer;
    {
        // No file grows past 2 KB: the database's journal cannot be written, a line of the log can.
        FileSizeLimit full(2048);
        answer = RunCgiRequest(StaffProgram().program, save);
    }
    EXPECT_NE(PageText(answer).find("The record could not be saved."), std::string::npos) << answer.body;
    EXPECT_TRUE(StaffRows().empty());
    const std::string logged = FileBytes(errors);
    const std::string line = "Staffing, web form Staff_Web_60: ";
    ASSERT_NE(logged.find(line), std::string::npos) << logged;
    EXPECT_GT(logged.size(), logged.find(line) + line.size() + 2) << logged;
}

// Through Debian's Apache with mod_cgid on loopback, as the documented deployment serves the
// program (as www-data where the test runs as root): a refusal made before the body is taken (405,
// 411, 413, 415) reaches the client every time, also for a body sent in pieces (chunked, without a
// length), one larger than the program drops before it answers and one whose length is written
// with leading zeros (read by its value, over the limit or under it); 411 and 413 say why. With
// the deployment's limit of
// request bodies the server itself refuses what is over it. No answer may be shown in a frame and
// no page kept by a cache; a whole number or a text that its column cannot hold whole is refused
// with 400 naming the field and stores nothing, while the longest text the column holds is stored
// whole and found again.
TEST_F(WebProgramTest, ThroughApacheRefusalsArriveFramingIsRefusedAndWhatNoColumnHoldsIsRefused)
{
    ASSERT_TRUE(StaffProgram().built) << StaffProgram().Explain();
    const std::string missing = ApacheServer::MissingReason();
    if (!missing.empty())
        GTEST_SKIP() << missing;
    ExecuteOnDatabase(StaffDatabase(), "DELETE FROM Staff");
    ApacheServer server(StaffProgram().folder.GetString(), "Staffing");
    ASSERT_TRUE(server.Running()) << server.Explain();
    const std::string database = server.Site() + "/db/Depot.mdb";

    const HttpAnswer page = HttpRequest(server.Url(), "GET");
    ASSERT_EQ(page.status, 200) << page.header << server.Explain();
    for (const char* line : {"Cache-Control: no-store", "X-Frame-Options: DENY",
                             "Content-Security-Policy: frame-ancestors 'none'"})
        EXPECT_TRUE(page.HasHeader(line)) << line << "\n" << page.header;
    const std::string token = TokenOfPage(page.body);
    ASSERT_EQ(token.size(), 64u) << page.body;

    const std::string form = "application/x-www-form-urlencoded";
    auto body = [](size_t bytes) { return "staff_name=" + std::string(bytes, 'a') + "&Save_61=Save"; };
    // The length of a body written with leading zeros, 13 digits, as a client may send it.
    auto zeros = [](const std::string& sent) {
        const std::string digits = std::to_string(sent.size());
        return std::string(13 - digits.size(), '0') + digits;
    };
    struct Refusal
    {
        const char* title;
        const char* method;
        std::string body;
        std::string contentType;
        bool inPieces; // sent chunked, without a length
        int status;    // the program's
        int statusWithLimit; // with the deployment's limit of request bodies
        std::string length = ""; // the Content-Length sent; empty: the body's, as curl writes it
    };
    const Refusal refusals[] = {
        {"a body over 1 MB, its length with leading zeros", "POST", body(2 * 1024 * 1024), form, false, 413, 413,
         zeros(body(2 * 1024 * 1024))},
        // Taken, and refused for the token it lacks.
        {"600 KB, the length with leading zeros", "POST", body(600 * 1024), form, false, 403, 403,
         zeros(body(600 * 1024))},
        {"a PUT", "PUT", body(3), form, false, 405, 405},
        {"a body over 1 MB", "POST", body(1024 * 1024), form, false, 413, 413},
        {"a body over what the program drops before it answers", "POST", body(17 * 1024 * 1024), form, false, 413, 413},
        {"a body of no form data", "POST", body(3) + "&_orvo_token=" + token, "text/plain", false, 415, 415},
        {"1 KB in pieces", "POST", body(1024), form, true, 411, 411},
        {"1 MB in pieces", "POST", body(1024 * 1024), form, true, 411, 413},
        {"17 MB in pieces", "POST", body(17 * 1024 * 1024), form, true, 411, 413},
    };
    // The program alone, then behind the limits the deployment steps give, the server's own
    // address standing for its name.
    ApacheServer limited(StaffProgram().folder.GetString(), "Staffing",
                         "    LimitRequestBody 1048576\n"
                         "    <If \"%{HTTP_HOST} !~ /^127\\.0\\.0\\.1(:[0-9]+)?$/i\">\n"
                         "        Require all denied\n"
                         "    </If>\n");
    ASSERT_TRUE(limited.Running()) << limited.Explain();
    // A page of another site whose name was made to point at the server posts under its own name,
    // Host and Origin alike: the deployment answers no other name than the program's.
    const HttpAnswer rebound = HttpRequest(limited.Url(), "POST", body(3) + "&_orvo_token=" + token, form,
                                           {"Host: rebound.example", "Origin: http://rebound.example"});
    EXPECT_EQ(rebound.status, 403) << rebound.header;
    EXPECT_EQ(QueryWithSqlite((limited.Site() + "/db/Depot.mdb").c_str(), "SELECT count(*) FROM Staff"),
              (std::vector<std::string>{"0"}));
    for (const ApacheServer* serving : {&server, &limited})
        for (const Refusal& r : refusals)
            for (int i = 0; i < 10; ++i) {
                std::vector<std::string> headers;
                if (r.inPieces)
                    headers.push_back("Transfer-Encoding: chunked");
                if (!r.length.empty())
                    headers.push_back("Content-Length: " + r.length);
                const HttpAnswer answer = HttpRequest(serving->Url(), r.method, r.body, r.contentType, headers);
                const std::string title = std::string(r.title) + (serving == &limited ? " with the limit" : "") + " #" +
                                          std::to_string(i);
                ASSERT_EQ(answer.curlExit, 0) << title << "\n" << serving->ErrorLog();
                EXPECT_EQ(answer.status, serving == &limited ? r.statusWithLimit : r.status) << title << "\n" << answer.header;
                if (serving == &server) {
                    // The program's refusals say why, as its other refusals do.
                    const std::map<int, std::string> reasons = {
                        {411, "A POST needs a body of a given length (Content-Length); a body sent in pieces is not taken."},
                        {413, "The body is over the limit of 1048576 bytes."},
                        {403, "The form's token is missing"}};
                    if (reasons.count(r.status)) {
                        EXPECT_NE(answer.body.find(reasons.at(r.status)), std::string::npos) << title << "\n" << answer.body;
                    }
                    EXPECT_TRUE(answer.HasHeader("X-Frame-Options: DENY")) << title << "\n" << answer.header;
                    EXPECT_TRUE(answer.HasHeader("Content-Security-Policy: frame-ancestors 'none'")) << title << "\n"
                                                                                                     << answer.header;
                }
            }

    // A length with leading zeros is the length of its value: the body is read whole and stored.
    const std::string padded = "staff_name=Zero&staff_hours=1&Save_61=Save&_orvo_token=" + token;
    const HttpAnswer taken = HttpRequest(server.Url(), "POST", padded, form, {"Content-Length: " + zeros(padded)});
    EXPECT_EQ(taken.status, 200) << taken.header << server.ErrorLog();
    EXPECT_NE(taken.body.find("The record is saved."), std::string::npos) << taken.body;
    EXPECT_EQ(QueryWithSqlite(database.c_str(), "SELECT User_Name, Hours FROM Staff"), (std::vector<std::string>{"Zero|1"}));
    ExecuteOnDatabase(database, "DELETE FROM Staff");

    struct Save
    {
        std::string name, hours;
        const char* field; // the field refused; nullptr: stored
    };
    // The key's column holds 65,535 characters: a Chinese one and 65,534 others, 65,537 bytes.
    const std::string longest = "%E4%B8%AD" + std::string(65534, 'x');
    const Save saves[] = {
        {"Big", "2147483648", "Hours"},
        {"Big", "4294967297", "Hours"},
        {"Big", "-2147483649", "Hours"},
        {longest + "x", "1", "User_Name"},
        {longest, "-2147483648", nullptr},
    };
    for (const Save& save : saves) {
        const HttpAnswer answer = HttpRequest(server.Url(), "POST",
                                              "staff_name=" + save.name + "&staff_hours=" + save.hours +
                                                  "&Save_61=Save&_orvo_token=" + token);
        ASSERT_EQ(answer.curlExit, 0) << server.ErrorLog();
        if (save.field) {
            EXPECT_EQ(answer.status, 400) << save.hours << ": " << answer.header;
            EXPECT_TRUE(NamesTheField(answer.body, save.field)) << answer.body;
            EXPECT_EQ(QueryWithSqlite(database.c_str(), "SELECT count(*) FROM Staff"), (std::vector<std::string>{"0"}));
        } else {
            EXPECT_EQ(answer.status, 200) << answer.header;
            EXPECT_NE(answer.body.find("The record is saved."), std::string::npos);
        }
    }
    EXPECT_EQ(QueryWithSqlite(database.c_str(), "SELECT length(User_Name), Hours FROM Staff"),
              (std::vector<std::string>{"65535|-2147483648"}));
    const HttpAnswer loaded =
        HttpRequest(server.Url(), "POST", "staff_name=" + longest + "&staff_hours=&Load_62=Load&_orvo_token=" + token);
    const ParsedPage shown = Parse(loaded.body);
    ASSERT_EQ(shown.forms.size(), 2u) << loaded.header;
    ASSERT_NE(ControlNamed(shown.forms[1], "staff_hours"), nullptr);
    EXPECT_EQ(ControlNamed(shown.forms[1], "staff_hours")->value, "-2147483648");
}

} // namespace
