// A designer's names as they become code, through File > Code Generator > Window Software. Names
// that the generated program could not declare (words of C++, of the platform and of the
// generated classes, names that are no identifier) and names that would be one there (items of a
// table differing only in letter case, a member and a process of one class) stop the run before
// it asks for the output folder, each named with its table, form or object. Every near miss of
// them builds and runs: the same words with a capital letter, on buttons and labels, in another
// table; names with apostrophes and Chinese whose programming names are fit. A form view and a
// dialog whose shown names hold double quotes and backslashes show them as typed.

#include "testing/OrvoTest.h"
#include "testing/DialogScript.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "dialogs/NameInputDlg.h"
#include "platform/core/Embedded.h"
#include "platform/core/Path.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UserActions.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DesignerNamesProgramTest : public OrvoTest
{
protected:
    void SetUp() override { NativeLanguageMode = 0; }

    // Runs the Code Generator command (by default Window Software) on the model as a designer
    // does: a project name asked for is typed, and the run, refused by the preparation, asks for
    // nothing more. The boxes it showed.
    static std::vector<CString> RefusedRun(GeneratorFixture& model,
                                           void (COrvoApp::*command)() = &COrvoApp::OnGenerateWindowSoftware,
                                           BOOL asksName = TRUE)
    {
        const CString folder = NormalizePath(AfxGetTempFolder() + "/refused names");
        std::error_code ignored;
        std::filesystem::remove_all(folder.GetString(), ignored);
        std::filesystem::create_directories(folder.GetString());
        SavedValue<CString> projectFolder(theApp.m_strProjectFolder);
        theApp.m_strProjectFolder = folder;
        DialogScript dialogs;
        if (asksName)
            dialogs.Add<CNameInputDlg>([](CNameInputDlg&) {
                UserType(IDC_NAME_EDIT, "Names");
                UserClick(IDC_NAME_OK);
            });
        model.ClearBoxes();
        (theApp.*command)();
        EXPECT_TRUE(std::filesystem::is_empty(folder.GetString())) << "nothing is written";
        return model.BoxTexts();
    }

    SavedValue<int> m_language{NativeLanguageMode};
};

const CString kReserved = " is a word that C++ or the generated program uses for itself (a keyword, a macro, a type "
                          "or a member of the generated classes).\nPlease give it another name, for example one that "
                          "begins with a capital letter.";

// Each name stops the run with its own message, naming where it stands; the fixture model: the
// table Staff (20) of the database Depot, the object Order (12) with its process Sell.
TEST_F(DesignerNamesProgramTest, NamesThatCannotBecomeCodeStopTheRunBeforeAnythingIsWritten)
{
    auto field = [](GeneratorFixture& model, long id, const char* name, const char* programmingName, long owner = 20) {
        model.AddObject(id, name, "Text", programmingName);
        AddMemberRow(owner, id);
    };
    const struct Case
    {
        const char* title;
        std::function<void(GeneratorFixture&)> add;
        CString message;
    } cases[] = {
        {"a keyword", [&](GeneratorFixture& m) { field(m, 60, "delete", "delete"); },
         "Error! The name of the object 'delete' (ID = 60) of the table 'Staff' (ID = 20)" + kReserved},
        {"a type of the platform", [&](GeneratorFixture& m) { field(m, 60, "CString", "CString"); },
         "Error! The name of the object 'CString' (ID = 60) of the table 'Staff' (ID = 20)" + kReserved},
        {"a macro", [&](GeneratorFixture& m) { field(m, 60, "EOF", "EOF"); },
         "Error! The name of the object 'EOF' (ID = 60) of the table 'Staff' (ID = 20)" + kReserved},
        {"a function of the table class", [&](GeneratorFixture& m) { field(m, 60, "Load", "Load"); },
         "Error! The name of the object 'Load' (ID = 60) of the table 'Staff' (ID = 20)" + kReserved},
        {"a root object's class", [](GeneratorFixture& m) { m.AddObject(70, "class", "Object", "class"); },
         "Error! The name of the root object 'class' (ID = 70)" + kReserved},
        {"a system header", [](GeneratorFixture& m) { m.AddObject(70, "Time", "Object", "Time"); },
         "Error! The name of the root object 'Time' (ID = 70) names its class's header 'Time.h', which would stand in "
         "for the system header <time.h> that the program includes (letter case does not count in file names).\n"
         "Please give it another name."},
        {"a list of the table class", [&](GeneratorFixture& m) { field(m, 60, "Hours CObList", "Hours_CObList"); },
         "Error! The name of the object 'Hours CObList' (programming name 'Hours_CObList', ID = 60) of the table "
         "'Staff' (ID = 20)" + kReserved},
        {"a parameter of the generated code", [&](GeneratorFixture& m) { field(m, 60, "_sFilter", "_sFilter"); },
         "Error! The name of the object '_sFilter' (ID = 60) of the table 'Staff' (ID = 20)" + kReserved},
        {"a form", [&](GeneratorFixture& m) {
             m.AddObject(30, "new", "Form On Menu", "new");
             AddMemberRow(12, 30);
         },
         "Error! The name of the object 'new' (ID = 30) of the object 'Order' (ID = 12)" + kReserved},
        {"a process", [](GeneratorFixture& m) {
             m.AddProcess(7, "delete", "Process", "delete");
             m.AddProcessObject(7, 12);
         },
         "Error! The name of the process 'delete' (ID = 7) of the object 'Order' (ID = 12)" + kReserved},
        {"no identifier", [](GeneratorFixture& m) { m.AddObject(70, "2nd Item", "Object", "2nd Item"); },
         "Error! The name of the root object '2nd Item' (programming name '2nd_Item', ID = 70) is not fit for a file "
         "or type name of the program.\nA name of your own that begins with a Latin letter and goes on with letters, "
         "digits and '_' cannot collide with a reserved character."},
        {"a column name", [&](GeneratorFixture& m) { field(m, 60, "Owner's Remark", "Owner_s_Remark"); },
         "Error! The name of the object 'Owner's Remark' (programming name 'Owner_s_Remark', ID = 60) of the table "
         "'Staff' (ID = 20) holds an apostrophe ('), which the name of a table or column of the program's database "
         "cannot hold.\nPlease leave it out of the name."},
        {"two columns of one name", [&](GeneratorFixture& m) {
             field(m, 60, "Note", "Note");
             field(m, 61, "note", "note");
         },
         "Error! The items 'Note' (ID = 60) and 'note' (ID = 61) of the table 'Staff' (ID = 20) differ only in "
         "letter case: the table's database takes them for one column.\nPlease give one of them another name."},
        {"a member and a process of one class", [&](GeneratorFixture& m) {
             field(m, 60, "Order Line", "Order_Line", 12);
             m.AddProcess(7, "Order Line", "Process", "Order Line");
             m.AddProcessObject(7, 12);
         },
         "Error! The member 'Order Line' (programming name 'Order_Line', ID = 60) and the process 'Order Line' "
         "(programming name 'Order_Line', ID = 7) of the object 'Order' (ID = 12) have the same programming name "
         "'Order_Line': its class cannot declare both.\nPlease give one of them another name."},
    };
    for (const Case& c : cases) {
        GeneratorFixture model;
        AddFixtureWithoutForms(model);
        c.add(model);
        const std::vector<CString> boxes = RefusedRun(model);
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), c.message), boxes.end()) << c.title;
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), "Data error can not create software !"), boxes.end()) << c.title;
    }
}

// Every kind of software judges the names alike: a keyword as a table's field stops each command
// with the same message before anything is written.
TEST_F(DesignerNamesProgramTest, EveryKindOfSoftwareRefusesTheNameBeforeWriting)
{
    const struct
    {
        const char* kind;
        void (COrvoApp::*command)();
        BOOL asksName;
    } kinds[] = {
        {"Class-Set", &COrvoApp::OnGenerateClassSet, TRUE},
        {"Server-Services", &COrvoApp::OnGenerateServerServices, FALSE},
        {"Statement-Testing", &COrvoApp::OnGenerateStatementTesting, FALSE},
        {"Group Data Testing", &COrvoApp::OnGenerateGroupDataTesting, FALSE},
        {"Global State Testing", &COrvoApp::OnGenerateGlobalStateTesting, FALSE},
        {"Remote-Control", &COrvoApp::OnGenerateRemoteControl, FALSE},
    };
    const CString message = "Error! The name of the object 'class' (ID = 60) of the table 'Staff' (ID = 20)" + kReserved;
    for (const auto& k : kinds) {
        GeneratorFixture model;
        AddFixtureWithoutForms(model);
        model.AddObject(60, "class", "Text", "class");
        AddMemberRow(20, 60);
        const std::vector<CString> boxes = RefusedRun(model, k.command, k.asksName);
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), message), boxes.end()) << k.kind;
    }
}

// The web server's names ("_www" and its kin are untyped objects the Object Definition Form makes
// the web server) go through Window Software: each root's class is written under its programming
// name, "_www" under "U_www", which the generated code's own names never take.
TEST_F(DesignerNamesProgramTest, TheWebServersNamesAreWritten)
{
    const struct
    {
        const char* name;
        const char* programmingName;
    } servers[] = {{"_www", "U_www"}, {"_WWW", "_WWW"}, {"www", "www"}, {"WWW", "WWW"}};
    for (const auto& server : servers) {
        GeneratorFixture model;
        AddFixtureWithoutForms(model);
        model.AddObject(70, server.name, "Web Server", server.programmingName);
        model.AddObject(71, "Home Page", "Web Page", "Home_Page");
        AddMemberRow(70, 71);
        const CString folder = NormalizePath(AfxGetTempFolder() + "/web server names");
        std::error_code ignored;
        std::filesystem::remove_all(folder.GetString(), ignored);
        const GeneratedProgram project =
            RunGeneratorCommand(model, &COrvoApp::OnGenerateWindowSoftware, "Names", folder, TRUE, FALSE, IDYES);
        for (const CString& box : project.boxes)
            EXPECT_LT(box.Find("Error"), 0) << server.name << ": " << box.GetString();
        const std::string header = ReadText((folder + "/" + server.programmingName + ".h").GetString());
        EXPECT_NE(header.find(std::string("class ") + server.programmingName + "\r\n"), std::string::npos)
            << server.name;
    }
}

// The near misses of the refused names, in one program: it builds, starts and stores a row
// through a form whose Save button is named "delete" and whose box "Owner's Remark" belongs to the
// form alone into the columns "Delete" and "客人 Name", beside a table with the column "note", an
// object with a member "Order Line" and the processes "Order Lines" and "Remove", a root class
// "Timer" with the member "time" (its header is no system header's stand-in), the web server
// "_www" (its class "U_www") and a label named in Chinese, which its control's identifier keeps.
TEST_F(DesignerNamesProgramTest, EveryNameThatPassesBuildsAndRuns)
{
    GeneratorFixture model;
    AddFixtureWithoutForms(model);
    const struct
    {
        long id;
        const char* name;
        const char* programmingName;
        const char* dataType;
        long owner;
    } objects[] = {
        {60, "Delete", "Delete", "Text", 20},
        {61, "Class", "Class", "Long", 20},
        {62, "Owner's Remark", "Owner_s_Remark", "Text", 30},
        {63, "客人 Name", "Guest_Name", "Text", 20},
        {64, "Note", "Note", "Text", 20},
        {50, "Parts", "Parts", "Database Table", 40},
        {51, "Part ID", "Part_ID", "Database Key Text", 50},
        {52, "note", "note", "Text", 50},
        {65, "Order Line", "Order_Line", "Text", 12},
        {30, "Staff Form", "Staff_Form", "Form On Menu", 12},
        {31, "delete", "delete", "Button Save", 30},
        {32, "class", "class", "Label", 30},
        {70, "Timer", "Timer", "Object", -1},
        {71, "time", "time", "Text", 70},
        {72, "Hours List", "Hours_List", "Long", 20},
        {33, "备注", "备注", "Label", 30},
        {80, "_www", "U_www", "Web Server", -1},
        {81, "Home Page", "Home_Page", "Web Page", 80},
    };
    for (const auto& o : objects) {
        model.AddObject(o.id, o.name, o.dataType, o.programmingName);
        if (o.owner >= 0)
            AddMemberRow(o.owner, o.id);
    }
    for (long item : {21L, 60L, 62L, 63L, 64L}) {
        AddFormItemRow(30, item, "EditBox");
        if (item != 62)
            GeneratorFixture::SetFormItemColumn(30, item, "Database_TableID", "20");
    }
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'Owner''s 名字' WHERE Matter_ID = 32");
    AddFormItemRow(30, 31, "Button Save");
    GeneratorFixture::SetFormItemColumn(30, 31, "Database_TableID", "20");
    AddFormItemRow(30, 32, "Label");
    AddFormItemRow(30, 33, "Label");
    LayOutFormItems(30);
    model.AddProcess(7, "Order Lines", "Process", "Order Lines");
    model.AddProcess(8, "Remove", "Process", "Remove");
    for (long process : {7L, 8L}) {
        model.AddProcessObject(process, 12);
        model.AddSubProcess(1, process);
    }

    const GeneratedProgram program =
        GenerateAndBuild(model, "Names", NormalizePath(AfxGetTempFolder() + "/designer names program"));
    ASSERT_TRUE(program.built) << program.Explain();
    EXPECT_EQ(program.nFlagged, 0) << program.Explain();
    // The label's Chinese name stands in its control's identifier, which is fine: nothing is told.
    for (const CString& box : program.boxes)
        EXPECT_LT(box.Find("Error In Convert"), 0) << box;
    EXPECT_FALSE(ResourceIdOf(program, "IDC_STAFF_FORM_30VIEW_FORM_备注_33").empty());
    auto control = [&](const char* field, long id) {
        return ResourceIdOf(program, std::string("IDC_STAFF_FORM_30VIEW_FORM_") + field + "_" + std::to_string(id));
    };
    std::string output;
    EXPECT_EQ(RunProgramHeadless(program.program,
                                 "menu Form/Staff Form\ntype " + control("USER_NAME", 21) + " Ann\ntype " +
                                     control("DELETE", 60) + " gone\ntype " + control("OWNER_S_REMARK", 62) +
                                     " it's hers\ntype " + control("GUEST_NAME", 63) + " 李雷\ntype " +
                                     control("NOTE", 64) + " a note\nanswer ok\nclick " + control("DELETE", 31) + "\n",
                                 output),
              0)
        << output;
    EXPECT_EQ(QueryWithSqlite(DepotDatabaseOf(program).c_str(),
                              "SELECT User_Name, [Delete], [客人 Name], [Note] FROM Staff"),
              std::vector<std::string>{"Ann|gone|李雷|a note"});
}

// Shown names keep the designer's text: the Form menu, the dialog's caption (without a colon of
// its own) and the buttons and labels hold double quotes and backslashes as typed; the resource
// script writes them escaped, and the form view's title is a C++ string with them escaped.
TEST_F(DesignerNamesProgramTest, ShownNamesWithQuotesAndBackslashesAreShownAsTyped)
{
    GeneratorFixture model;
    AddFixtureWithoutForms(model);
    const struct
    {
        long form;
        const char* kind;
        const char* name;
        const char* programmingName;
        const char* shown;
    } forms[] = {{30, "Form On Menu", "Quote Form", "Quote_Form", "Say \"Hi\" C:\\Temp"},
                 {50, "Dialog On Menu", "Quote Dialog", "Quote_Dialog", "Dialog \"Two\" \\ D"}};
    for (const auto& f : forms) {
        model.AddObject(f.form, f.name, f.kind, f.programmingName);
        ExecuteModelSql("UPDATE Matter SET FormShow_Name = " + GeneratorFixture::SqlText(f.shown) +
                        " WHERE Matter_ID = " + IntToText(f.form));
        AddMemberRow(12, f.form);
        model.AddObject(f.form + 1, "Keep", "Button Save", "Keep");
        model.AddObject(f.form + 2, "Caption", "Label", "Caption");
        ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'Keep \"it\" \\ now' WHERE Matter_ID = " + IntToText(f.form + 1));
        ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'Name \"of\" staff' WHERE Matter_ID = " + IntToText(f.form + 2));
        // Close asks by the form's shown name, inside a C++ string of the form's source.
        model.AddObject(f.form + 3, "Shut", "Button Close", "Shut");
        for (long item : {f.form + 1, f.form + 2, f.form + 3})
            AddMemberRow(f.form, item);
        AddFormItemRow(f.form, 21, "EditBox");
        GeneratorFixture::SetFormItemColumn(f.form, 21, "Database_TableID", "20");
        AddFormItemRow(f.form, f.form + 1, "Button Save");
        GeneratorFixture::SetFormItemColumn(f.form, f.form + 1, "Database_TableID", "20");
        AddFormItemRow(f.form, f.form + 2, "Label");
        AddFormItemRow(f.form, f.form + 3, "Button Close");
        LayOutFormItems(f.form);
    }

    const GeneratedProgram program =
        GenerateAndBuild(model, "Quotes", NormalizePath(AfxGetTempFolder() + "/quoted names program"));
    ASSERT_TRUE(program.built) << program.Explain();
    const std::string script = ReadText((program.outputFolder + "/Quotes.rc").GetString());
    for (const char* line : {"MENUITEM \"Say \"\"Hi\"\" C:\\\\Temp\"", "CAPTION \"Dialog \"\"Two\"\" \\\\ D\"",
                             "PUSHBUTTON      \"Keep \"\"it\"\" \\\\ now\"", "LTEXT           \"Name \"\"of\"\" staff\""})
        EXPECT_NE(script.find(line), std::string::npos) << line;
    EXPECT_NE(ReadText((program.outputFolder + "/Quote_Form_30View.cpp").GetString())
                  .find("SetTitle(\"Say \\\"Hi\\\" C:\\\\Temp\")"),
              std::string::npos);
    EXPECT_NE(ReadText((program.outputFolder + "/Quote_Form_30View.cpp").GetString())
                  .find("Close the form 'Say \\\"Hi\\\" C:\\\\Temp'?"),
              std::string::npos);

    // The program's resources as it reads them: the designer's texts, without a colon of their own.
    std::vector<std::string> contents;
    std::vector<AfxEmbeddedFile> files;
    for (const auto& [name, path] : {std::pair<const char*, CString>{"platform/ui/CommandIds.h",
                                                                    ProgramDirectory + "/sdk/include/platform/ui/CommandIds.h"},
                                     {"Resource.h", program.outputFolder + "/Resource.h"},
                                     {"Quotes.rc", program.outputFolder + "/Quotes.rc"}})
        contents.push_back(ReadText(NormalizePath(path).GetString()));
    const char* names[] = {"platform/ui/CommandIds.h", "Resource.h", "Quotes.rc"};
    for (size_t i = 0; i < contents.size(); ++i)
        files.push_back({names[i], contents[i].data(), contents[i].size()});
    std::vector<std::unique_ptr<std::pair<std::string, AfxEmbeddedFile>>> named;
    CResourceTable table;
    table.SetFileSource([&](const std::string& name) -> const AfxEmbeddedFile* {
        auto file = std::make_unique<std::pair<std::string, AfxEmbeddedFile>>();
        file->first = ReadText((program.outputFolder + "/" + name.c_str()).GetString());
        file->second = {name.c_str(), file->first.data(), file->first.size()};
        named.push_back(std::move(file));
        return &named.back()->second;
    });
    ASSERT_TRUE(table.Parse(files.data(), files.size()));
    auto id = [&](const std::string& symbol) { return (UINT)std::stoul(ResourceIdOf(program, symbol)); };
    auto controlText = [&](const ResDialogTemplate* dialog, UINT control) {
        for (const ResDialogControl& c : dialog->controls)
            if (c.id == control)
                return c.text;
        return CString("(no control)");
    };
    const struct
    {
        const char* dialog;
        const char* keep;
        const char* caption;
        const char* label;
    } templates[] = {
        {"IDD_QUOTE_FORM_30VIEW_FORM", "IDC_QUOTE_FORM_30VIEW_FORM_KEEP_31", nullptr, "IDC_QUOTE_FORM_30VIEW_FORM_CAPTION_32"},
        {"IDD_QUOTE_DIALOG_50DLG_DIALOG", "IDC_QUOTE_DIALOG_50DLG_FORM_KEEP_51", "Dialog \"Two\" \\ D",
         "IDC_QUOTE_DIALOG_50DLG_FORM_CAPTION_52"},
    };
    for (const auto& t : templates) {
        const ResDialogTemplate* dialog = table.FindDialog(id(t.dialog));
        ASSERT_NE(dialog, nullptr) << t.dialog;
        if (t.caption) {
            EXPECT_EQ(dialog->caption, t.caption);
        }
        EXPECT_EQ(controlText(dialog, id(t.keep)), "Keep \"it\" \\ now") << t.dialog;
        EXPECT_EQ(controlText(dialog, id(t.label)), "Name \"of\" staff") << t.dialog;
    }

    // The Form menu offers both under the texts as typed.
    std::string output;
    EXPECT_EQ(RunProgramHeadless(program.program,
                                 "menu Form/Say \"Hi\" C:\\Temp\ndialog " + ResourceIdOf(program, "IDD_QUOTE_DIALOG_50DLG_DIALOG") +
                                     "\nkey 27\nend\nmenu Form/Dialog \"Two\" \\ D\n",
                                 output),
              0)
        << output;
}

} // namespace
