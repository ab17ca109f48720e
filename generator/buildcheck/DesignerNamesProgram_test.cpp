// A designer's names as they become code, through File > Code Generator > Window Software. Names
// that the generated program could not declare (words of C++, of the platform and of the
// generated classes, names that are no identifier) and names that would be one there (items of a
// table differing only in letter case, a member and a process of one class) stop the run before
// it asks for the output folder, each named with its table, form or object. Every near miss of
// them builds and runs: the same words with a capital letter, on buttons and labels, in another
// table; names with apostrophes and Chinese whose programming names are fit. A form view and a
// dialog whose shown names hold double quotes and backslashes show them as typed.

#include "testing/KeptPasswords.h"
#include "testing/OrvoTest.h"
#include "testing/DialogScript.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemNameHarvest.h"

#include "common/CodeNames.h"
#include "common/Globals.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "dialogs/NameInputDlg.h"
#include "generator/CodeGenerator.h"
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
#include <set>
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
                                           BOOL asksName = TRUE, const CString& projectName = "Names")
    {
        const CString folder = NormalizePath(AfxGetTempFolder() + "/refused names");
        std::error_code ignored;
        std::filesystem::remove_all(folder.GetString(), ignored);
        std::filesystem::create_directories(folder.GetString());
        SavedValue<CString> projectFolder(theApp.m_strProjectFolder);
        theApp.m_strProjectFolder = folder;
        DialogScript dialogs;
        if (asksName)
            dialogs.Add<CNameInputDlg>([projectName](CNameInputDlg&) {
                UserType(IDC_NAME_EDIT, projectName);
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

const CString kRenameOne = ".\nPlease give one of them another programming name.";

// Each name stops the run with its own message, naming where it stands, in the one box of the
// run's refusals; the fixture model: the table Staff (20) of the database Depot, the object Order
// (12) with its process Sell.
TEST_F(DesignerNamesProgramTest, NamesThatCannotBecomeCodeStopTheRunBeforeAnythingIsWritten)
{
    auto field = [](GeneratorFixture& model, long id, const char* name, const char* programmingName, long owner = 20) {
        model.AddObject(id, name, "Text", programmingName);
        AddMemberRow(owner, id);
    };
    auto root = [](const CString& name) {
        return [name](GeneratorFixture& m) { m.AddObject(70, name, "Object", name); };
    };
    const CString longName('Q', 250);
    const struct Case
    {
        const char* title;
        std::function<void(GeneratorFixture&)> add;
        CString message;
        const char* project = "Names";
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
         "for the header <time.h> that the program includes (letter case does not count in file names).\n"
         "Please give it another name."},
        {"a list of the table class", [&](GeneratorFixture& m) { field(m, 60, "Hours CObList", "Hours_CObList"); },
         "Error! The name of the object 'Hours CObList' (programming name 'Hours_CObList', ID = 60) of the table "
         "'Staff' (ID = 20)" + kReserved},
        {"a parameter of the generated code", [&](GeneratorFixture& m) { field(m, 60, "_sFilter", "_sFilter"); },
         "Error! The name of the object '_sFilter' (ID = 60) of the table 'Staff' (ID = 20)" + kReserved},
        {"the table class's record set", [&](GeneratorFixture& m) { field(m, 60, "_Set", "_Set"); },
         "Error! The name of the object '_Set' (ID = 60) of the table 'Staff' (ID = 20)" + kReserved},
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
        {"the record set's filter", [&](GeneratorFixture& m) { field(m, 60, "strFilter", "strFilter"); },
         "Error! The name of the object 'strFilter' (ID = 60) of the table 'Staff' (ID = 20) becomes the member "
         "'m_strFilter' of the table's record set, which would hide the member of that name of its base class "
         "CRecordset from the generated code.\nPlease give it another name."},
        {"a method of the table class's base", [&](GeneratorFixture& m) { field(m, 60, "Serialize", "Serialize"); },
         "Error! The name of the object 'Serialize' (ID = 60) of the table 'Staff' (ID = 20) becomes the member "
         "'Serialize' of the table's class, which would hide the member of that name of its base class CObject from "
         "the generated code.\nPlease give it another name."},
        {"a process named like a list of the table class", [](GeneratorFixture& m) {
             m.AddProcess(7, "Hours CObList", "Process", "Hours CObList");
             m.AddProcessObject(7, 20);
         },
         "Error! The name of the process 'Hours CObList' (programming name 'Hours_CObList', ID = 7) of the table "
         "'Staff' (ID = 20)" + kReserved},
        {"a process named like a loader of the table class", [](GeneratorFixture& m) {
             m.AddProcess(7, "Load_CStaffSet", "Process", "Load_CStaffSet");
             m.AddProcessObject(7, 20);
         },
         "Error! The name of the process 'Load_CStaffSet' (ID = 7) of the table 'Staff' (ID = 20)" + kReserved},
        {"a type of the C library", root("FILE"), "Error! The name of the root object 'FILE' (ID = 70)" + kReserved},
        {"the C++ library's namespace", root("std"), "Error! The name of the root object 'std' (ID = 70)" + kReserved},
        {"a picture's resource", [&](GeneratorFixture& m) { field(m, 60, "IDR_RESOURCE__SAVE__ICON", "IDR_RESOURCE__SAVE__ICON"); },
         "Error! The name of the object 'IDR_RESOURCE__SAVE__ICON' (ID = 60) of the table 'Staff' (ID = 20)" + kReserved},
        {"the main frame's class", root("CMainFrame"),
         "Error! The name of the root object 'CMainFrame' (ID = 70)" + kReserved},
        {"the document windows' frame class", root("CChildFrame"),
         "Error! The name of the root object 'CChildFrame' (ID = 70)" + kReserved},
        {"the frame's conversions", root("_Convert"),
         "Error! The name of the root object '_Convert' (ID = 70) names its class's header '_Convert.h', which would "
         "stand in for the header <_convert.h> that the program includes (letter case does not count in file "
         "names).\nPlease give it another name."},
        {"the main program", [](GeneratorFixture& m) {
             m.AddObject(70, "Main Start Program", "Object", "Main_Start_Program");
         },
         "Error! The name of the root object 'Main Start Program' (programming name 'Main_Start_Program', ID = 70) "
         "names its class's header 'Main_Start_Program.h', which would stand in for the header <main_start_program.h> "
         "that the program includes (letter case does not count in file names).\nPlease give it another name."},
        {"the guard of the frame's conversions", root("Convert"),
         "Error! The name of the root object 'Convert' (ID = 70) gives its class's header the guard '__CONVERT_H__', "
         "which a header that the program includes defines already: the program would not see the class.\nPlease "
         "give it another name."},
        {"the frame's database registration", root("_DatabaseRegister"),
         "Error! The name of the root object '_DatabaseRegister' (ID = 70) names its class's header "
         "'_DatabaseRegister.h', which would stand in for the header <_databaseregister.h> that the program includes "
         "(letter case does not count in file names).\nPlease give it another name."},
        {"a root object's long name", root(longName),
         "Error! The name of the root object '" + longName + "' (ID = 70) is too long for the program's files: the "
         "file named after it ('....cpp') would have 270 characters with what its writing and the build add to it, "
         "and a file name may have at most 255.\nPlease shorten its programming name to at most 235 characters."},
        {"a form's long name", [&](GeneratorFixture& m) {
             m.AddObject(30, longName, "Form On Menu", longName);
             AddMemberRow(12, 30);
         },
         "Error! The name of the object '" + longName + "' (ID = 30) of the object 'Order' (ID = 12) is too long for "
         "the program's files: the file named after it ('..._30View.cpp') would have 277 characters with what its "
         "writing and the build add to it, and a file name may have at most 255.\nPlease shorten its programming name "
         "to at most 228 characters."},
    };
    for (const Case& c : cases) {
        GeneratorFixture model;
        AddFixtureWithoutForms(model);
        c.add(model);
        EXPECT_EQ(RefusedRun(model, &COrvoApp::OnGenerateWindowSoftware, TRUE, c.project),
                  (std::vector<CString>{NameRefusalsBox({c.message}), "Data error can not create software !"}))
            << c.title;
    }
}

// Where it is typed, a name is judged beside the model's other names as Generate judges them: a
// root object or a table whose files would be another's in other letters (the fixture's roots
// Order and Depot, the table Staff), and a data assignment named like another process of its
// object (Sell, of Order). Other letters of a field's name or another name are fit.
TEST_F(DesignerNamesProgramTest, NamesTypedBesideTheModelsOthersAreJudgedAsGenerateJudgesThem)
{
    GeneratorFixture model;
    AddFixtureWithoutForms(model);
    const struct
    {
        long owner;
        const char* name;
        const char* dataType;
        const char* refusal; // nullptr: fit
    } objects[] = {
        {-1, "order", "Object",
         "Error! The name of the root object 'order' names the file 'order.h', which would be the file 'Order.h' of "
         "the root object 'Order' (ID = 12) (letter case does not count in file names).\nPlease give it another "
         "name."},
        {-1, "DEPOT", "Object", ""},
        {40, "STAFF", "Database Table",
         "Error! The name of the object 'STAFF' of the object 'Depot' (ID = 40) names the file 'STAFFSet.h', which "
         "would be the file 'StaffSet.h' of the table 'Staff' (ID = 20) (letter case does not count in file "
         "names).\nPlease give it another name."},
        {40, "staff", "Database Table", ""},
        {-1, "Orders", "Object", nullptr},
        {40, "Staff Card", "Database Table", nullptr},
        {20, "HOURS", "Text", ""},
        {20, "Hours Left", "Text", nullptr},
    };
    for (const auto& o : objects) {
        const std::vector<CString> refusals = TypedNewObjectNameRefusals(o.owner, {o.name}, o.dataType);
        if (!o.refusal)
            EXPECT_TRUE(refusals.empty()) << o.name << ": " << ::testing::PrintToString(refusals);
        else if (!*o.refusal)
            EXPECT_EQ(refusals.size(), 1u) << o.name;
        else
            EXPECT_EQ(refusals, std::vector<CString>{o.refusal}) << o.name;
    }
    model.AddProcess(7, "Sell", "Data Assignment", "Sell");
    model.AddProcessObject(7, 12);
    EXPECT_EQ(TypedProcessNameRefusal(7, "Sell", "Sell", "Data Assignment"),
              "Error! The process 'Sell' (ID = 1) and the process 'Sell' (ID = 7) of the object 'Order' (ID = 12) have "
              "the same programming name 'Sell': its class cannot declare both.\nPlease give one of them another "
              "name.");
    EXPECT_EQ(TypedProcessNameRefusal(7, "Sell Again", "Sell Again", "Data Assignment"), "");
}

// Where it is typed, a name is judged against what the other elements of the model write under
// their names and what Generate finds only among the files and classes of the whole program: the
// macros Resource.h defines for the form Other Form (150005) and the dialog Other Dialog (150007),
// the files and classes of the table Other Card (150009) and of that form, and the project's
// classes under the project name last typed ("Names"); a project name typed in the box meets the
// files and classes of the table Staff and of the form. Each is refused with its reason before
// anything is made; its neighbours in other letters or with another id are fit.
TEST_F(DesignerNamesProgramTest, NamesOfAnotherElementsFilesClassesAndMacrosAreRefusedWhereTyped)
{
    GeneratorFixture model;
    AddFixtureWithoutForms(model);
    model.AddObject(60, "delete", "Text", "delete");
    AddMemberRow(20, 60);
    // The project name typed at the last Generate, which stops at the refused field.
    RefusedRun(model, &COrvoApp::OnGenerateWindowSoftware, TRUE, "Names");
    model.AddObject(150005, "Other Form", "Form On Menu", "Other_Form");
    model.AddObject(150007, "Other Dialog", "Dialog", "Other_Dialog");
    for (long form : {150005L, 150007L})
        AddMemberRow(12, form);
    model.AddObject(150009, "Other Card", "Database Table", "Other_Card");
    AddMemberRow(40, 150009);
    model.AddObject(150010, "Card ID", "Database Key Text", "Card_ID");
    AddMemberRow(150009, 150010);

    const CString form = "the form 'Other Form' (programming name 'Other_Form', ID = 150005)";
    const CString dialog = "the dialog 'Other Dialog' (programming name 'Other_Dialog', ID = 150007)";
    const CString card = "the table 'Other Card' (programming name 'Other_Card', ID = 150009)";
    auto macro = [](const char* name, const CString& whose) {
        return CString("is the macro '") + name + "' that the program's Resource.h defines for " + whose;
    };
    const struct
    {
        long owner; // -1: a root object
        const char* name;
        const char* dataType;
        CString reason; // "": fit
    } objects[] = {
        {20, "IDD_OTHER_FORM_150005VIEW_FORM", "Text", macro("IDD_OTHER_FORM_150005VIEW_FORM", form)},
        {20, "IDC_OTHER_FORM_150005VIEW_FORM_NOTE_150006", "Text", macro("IDC_OTHER_FORM_150005VIEW_FORM_NOTE_150006", form)},
        {12, "ID_OTHER_FORM_150005VIEW_FORM", "Text", macro("ID_OTHER_FORM_150005VIEW_FORM", form)},
        {-1, "IDR_OTHER_FORM_150005VIEW_TMPL", "Object", macro("IDR_OTHER_FORM_150005VIEW_TMPL", form)},
        {12, "IDD_OTHER_DIALOG_150007DLG_DIALOG", "Text", macro("IDD_OTHER_DIALOG_150007DLG_DIALOG", dialog)},
        {20, "IDD_OTHER_FORM_150004VIEW_FORM", "Text", ""},
        {20, "Idd_Other_Form_150005View_Form", "Text", ""},
        {12, "IDD_OTHER_FORM_150005VIEW", "Text", ""},
        {-1, "Other_CardSet", "Object",
         "names the file 'Other_CardSet.h', which would be the file 'Other_CardSet.h' of " + card},
        {-1, "COther_CardSet", "Object",
         "names the class 'COther_CardSet', which would be a second class of that name beside the class of " + card},
        {-1, "Other_Form_150005View", "Object",
         "names the file 'Other_Form_150005View.h', which would be the file 'Other_Form_150005View.h' of " + form},
        {-1, "COther_Form_150005View", "Object",
         "names the class 'COther_Form_150005View', which would be a second class of that name beside the class of " +
             form},
        {-1, "COther_Dialog_150007Dlg", "Object",
         "names the class 'COther_Dialog_150007Dlg', which would be a second class of that name beside the class of " +
             dialog},
        {-1, "CNamesApp", "Object",
         "names the class 'CNamesApp', which would be a second class of that name beside the class of the project "
         "'Names'"},
        {-1, "COther_Form_150004View", "Object", ""},
        {-1, "CNamesApps", "Object", ""},
        {-1, "Other_Cards", "Object", ""},
    };
    for (const auto& o : objects) {
        const std::vector<CString> refusals = TypedNewObjectNameRefusals(o.owner, {o.name}, o.dataType);
        if (o.reason.IsEmpty()) {
            EXPECT_TRUE(refusals.empty()) << o.name << ": " << ::testing::PrintToString(refusals);
            continue;
        }
        ASSERT_EQ(refusals.size(), 1u) << o.name << ": " << ::testing::PrintToString(refusals);
        EXPECT_NE(refusals.front().Find(o.reason), -1) << o.name << ": " << refusals.front();
    }
    // A data assignment of Order, named in the process form.
    model.AddProcess(7, "ID_OTHER_FORM_150005VIEW_FORM", "Data Assignment", "ID_OTHER_FORM_150005VIEW_FORM");
    model.AddProcessObject(7, 12);
    EXPECT_NE(TypedProcessNameRefusal(7, "ID_OTHER_FORM_150005VIEW_FORM", "ID_OTHER_FORM_150005VIEW_FORM",
                                      "Data Assignment")
                  .Find(macro("ID_OTHER_FORM_150005VIEW_FORM", form)),
              -1);
    EXPECT_EQ(TypedProcessNameRefusal(7, "ID_OTHER_FORM_150005_FORM", "ID_OTHER_FORM_150005_FORM", "Data Assignment"), "");

    // The project name box.
    const struct
    {
        const char* project;
        const char* refusal; // nullptr: fit
    } projects[] = {
        {"StaffSet", "Error! The project name 'StaffSet' would write the project's file 'StaffSet.h' over the file of "
                     "the table 'Staff' (ID = 20).\nPlease give the project another name."},
        {"Other_Form_150005", "Error! The project name 'Other_Form_150005' would write the project's file "
                              "'Other_Form_150005Doc.h' over the file of the form 'Other Form' (programming name "
                              "'Other_Form', ID = 150005).\nPlease give the project another name."},
        {"other_cardset", "Error! The project name 'other_cardset' would write the project's file 'other_cardset.h' "
                          "over the file of the table 'Other Card' (programming name 'Other_Card', ID = 150009).\n"
                          "Please give the project another name."},
        {"StaffSets", nullptr},
        {"Staff", nullptr},
        {"Other_Form_150004", nullptr},
    };
    for (const auto& p : projects)
        EXPECT_EQ(CCodeGenerator::ProjectNameRefusal(p.project), p.refusal ? CString(p.refusal) : CString()) << p.project;

    // A model that holds such a name from before, and a project named so by a command that asks
    // for no name, are still refused by Generate's preparation, before anything is written.
    const struct
    {
        const char* project;
        CString refusal;
    } prepared[] = {
        {"Names", "Error ! the class 'CNamesApp' of the root object 'CNamesApp' (id= 70) would be a second class of "
                  "that name beside the class of the project 'Names'" + kRenameOne},
        {"StaffSet", "Error ! the file 'StaffSet.h' of the table 'Staff' (id= 20) would be written over the file of the "
                     "project 'StaffSet'" + kRenameOne},
    };
    ExecuteModelSql("DELETE FROM Matter_SubMatter WHERE SubMatter_ID = 60");
    ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID IN (60, 150005, 150007, 150009, 150010)");
    ExecuteModelSql("DELETE FROM Matter_SubMatter WHERE Matter_ID = 150009 OR SubMatter_ID IN (150005, 150007, 150009)");
    model.AddObject(70, "CNamesApp", "Object", "CNamesApp");
    for (const auto& p : prepared) {
        model.ClearBoxes();
        auto generator = model.Prepare(p.project);
        const std::vector<CString> boxes = model.BoxTexts();
        EXPECT_NE(std::find_if(boxes.begin(), boxes.end(), [&](const CString& box) { return box.Find(p.refusal) >= 0; }),
                  boxes.end())
            << p.project << ": " << ::testing::PrintToString(boxes);
    }
}

// A run tells every refusal of the model's names in one box, in the interface language, each name
// with where it stands: the names judged one by one, a pair that would be one, and a file that
// another would write over.
TEST_F(DesignerNamesProgramTest, ARunToldItsRefusalsInOneBoxInTheInterfaceLanguage)
{
    NativeLanguageMode = 1;
    GeneratorFixture model;
    AddFixtureWithoutForms(model);
    model.AddObject(60, "strFilter", "Text", "strFilter");
    model.AddObject(61, "Note", "Text", "Note");
    model.AddObject(62, "note", "Text", "note");
    for (long field : {60L, 61L, 62L})
        AddMemberRow(20, field);
    model.AddObject(70, "CMainFrame", "Object", "CMainFrame");
    model.AddProcess(7, "Hours CObList", "Process", "Hours CObList");
    model.AddProcessObject(7, 20);
    EXPECT_EQ(RefusedRun(model),
              (std::vector<CString>{
                  NameRefusalsBox({
                      "出错! 表格 'Staff' (ID = 20) 的物件名: 'strFilter' (ID = 60) 成为表格的记录集的成员 'm_strFilter', "
                      "它会对生成的代码隐藏基类 CRecordset 的同名成员.\n请另起一个名字.",
                      "出错! 根物件名: 'CMainFrame' (ID = 70) 是 C++ 或生成的程序自己使用的名字 (关键字, 宏, 类型或生成的类的成员).\n"
                      "请另起一个名字, 例如以大写字母开头的名字.",
                      "出错! 表格 'Staff' (ID = 20) 的进程名: 'Hours CObList' (程序名 'Hours_CObList', ID = 7) 是 C++ "
                      "或生成的程序自己使用的名字 (关键字, 宏, 类型或生成的类的成员).\n请另起一个名字, 例如以大写字母开头的名字.",
                      "出错! 表格 'Staff' (ID = 20) 的项目 'Note' (ID = 61) 和 'note' (ID = 62) 只有字母大小写不同: "
                      "表格的数据库把它们当作同一列.\n请给其中一个另起名字.",
                  }),
                  "Data error can not create software !"}));
}

// Every kind of software judges the names alike: a keyword and the record set's filter as a
// table's fields stop each command with the same box before anything is written. The web program
// is generated from a web form on its captured page.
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
        {"Web Software", &COrvoApp::OnGenerateWebApache, TRUE},
    };
    const CString box = NameRefusalsBox(
        {"Error! The name of the object 'class' (ID = 60) of the table 'Staff' (ID = 20)" + kReserved,
         "Error! The name of the object 'strFilter' (ID = 61) of the table 'Staff' (ID = 20) becomes the member "
         "'m_strFilter' of the table's record set, which would hide the member of that name of its base class "
         "CRecordset from the generated code.\nPlease give it another name."});
    for (const auto& k : kinds) {
        GeneratorFixture model;
        AddFixtureWithoutForms(model);
        model.AddObject(60, "class", "Text", "class");
        model.AddObject(61, "strFilter", "Text", "strFilter");
        for (long field : {60L, 61L})
            AddMemberRow(20, field);
        if (k.command == &COrvoApp::OnGenerateWebApache) {
            model.AddObject(200, "Staff Web", "Web Form", "Staff_Web");
            AddMemberRow(12, 200);
            model.AddObject(199, "Staff Page", "Web Page", "Staff_Page");
            ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\staff.htm' WHERE Matter_ID = 199");
            ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) "
                            "VALUES (199, 200, '')");
        }
        const std::vector<CString> boxes = RefusedRun(model, k.command, k.asksName);
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), box), boxes.end()) << k.kind;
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

// The near misses of the refused names, in one program, built once for the tests below: a form
// whose Save button is named "delete" and whose box "Owner's Remark" belongs to the form alone
// stores into the columns "Delete" and "客人 Name", beside a table with the column "note", an
// object with a member "Order Line" and the processes "Order Lines" and "Remove", and a root class
// "Timer" with the member "time" (its header is no system header's stand-in). The member cards'
// columns come near the record set's own members ("StrFilter", "Filter", "Sort Order") and the
// table class's own locals ("_Set", "_Var1", members "U_Set" and "U_Var1"), and
// their form has Save, Load, Save Existed, Delete Record and Login, beside the columns "count" and
// "index" and "SqlQuoteName" (the function the table class's filters call, which the staff
// table's process of that name meets too). The root classes "CAboutDlg"
// and "Converter" are no class, file or header guard of the frames, and a root class's name of
// 235 characters makes the longest file name that writing its source may make. The web server
// "_www" has the class "U_www", and a label named in Chinese keeps its name in its control's
// identifier. The project is named "time", like the system's header <time.h>.
const GeneratedProgram& NearMissProgram()
{
    static const GeneratedProgram program = [] {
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
            {90, "Member Card", "Member_Card", "Database Table", 40},
            {91, "Card ID", "Card_ID", "Database Key Text", 90},
            {92, "StrFilter", "StrFilter", "Text", 90},
            {93, "Filter", "Filter", "Text", 90},
            {94, "Sort Order", "Sort_Order", "Text", 90},
            {95, "Pass Word", "Pass_Word", "Password", 90},
            {96, "_Set", "U_Set", "Text", 90},
            {97, "_Var1", "U_Var1", "Text", 90},
            {98, "count", "count", "Text", 90},
            {99, "index", "index", "Text", 90},
            {89, "SqlQuoteName", "SqlQuoteName", "Text", 90},
            {80, "Card Form", "Card_Form", "Form On Menu", 12},
            {81, "Save", "Save", "Button Save", 80},
            {82, "Load", "Load", "Button Load", 80},
            {83, "Keep", "Keep", "Button Save Existed", 80},
            {84, "Remove", "Remove", "Button Delete Record", 80},
            {85, "Enter", "Enter", "Button Login", 80},
            {73, "CAboutDlg", "CAboutDlg", "Object", -1},
            {74, "Converter", "Converter", "Object", -1},
            {33, "备注", "备注", "Label", 30},
            {78, "_www", "U_www", "Web Server", -1},
            {79, "Home Page", "Home_Page", "Web Page", 78},
        };
        for (const auto& o : objects) {
            model.AddObject(o.id, o.name, o.dataType, o.programmingName);
            if (o.owner >= 0)
                AddMemberRow(o.owner, o.id);
        }
        const CString longest('L', 235);
        model.AddObject(75, longest, "Object", longest);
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
        for (long field : {91L, 92L, 93L, 94L, 95L, 98L, 99L, 89L}) {
            AddFormItemRow(80, field, field == 95 ? "EditBoxPassword" : "EditBox");
            GeneratorFixture::SetFormItemColumn(80, field, "Database_TableID", "90");
        }
        for (long button : {81L, 82L, 83L, 84L, 85L}) {
            const CString kind = button == 81   ? "Button Save"
                                 : button == 82 ? "Button Load"
                                 : button == 83 ? "Button Save Existed"
                                 : button == 84 ? "Button Delete Record"
                                                : "Button Login";
            AddFormItemRow(80, button, kind);
            GeneratorFixture::SetFormItemColumn(80, button, "Database_TableID", "90");
        }
        GeneratorFixture::SetFormItemColumn(80, 84, "Run_A_Dialog_Form", "90");
        GeneratorFixture::SetFormItemColumn(80, 85, "Same_Database_Data", "'Card_ID:91;Pass_Word:95'");
        LayOutFormItems(80);
        model.AddProcess(7, "Order Lines", "Process", "Order Lines");
        model.AddProcess(8, "Remove", "Process", "Remove");
        for (long process : {7L, 8L}) {
            model.AddProcessObject(process, 12);
            model.AddSubProcess(1, process);
        }
        // A method of the table's class named like the function that quotes its columns, which the
        // class's own filters call.
        model.AddProcess(9, "SqlQuoteName", "Process", "SqlQuoteName");
        model.AddProcessObject(9, 20);
        // The project "time" writes time.h, which the system's <time.h> never finds.
        return GenerateAndBuild(model, "time", NormalizePath(AfxGetTempFolder() + "/designer names program"));
    }();
    return program;
}

// The program builds with every near miss, tells nothing of the label's Chinese name, starts and
// stores a row through the form whose Save button is named "delete".
TEST_F(DesignerNamesProgramTest, EveryNameThatPassesBuildsAndRuns)
{
    const GeneratedProgram& program = NearMissProgram();
    ASSERT_TRUE(program.built) << program.Explain();
    EXPECT_EQ(program.nFlagged, 0) << program.Explain();
    EXPECT_TRUE(AfxIsRegularFile(program.outputFolder + "/" + CString('L', 235) + ".cpp"));
    ExpectCleanUnderClang(program.outputFolder);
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

// The member cards, whose columns come near the record set's own members, are stored, loaded,
// changed and deleted by the values typed, and Login lets in the card whose password is typed
// and no other: every filter of the program is the one the form makes.
TEST_F(DesignerNamesProgramTest, ColumnsNearTheRecordSetsMembersSaveLoadDeleteAndLogIn)
{
    const GeneratedProgram& program = NearMissProgram();
    ASSERT_TRUE(program.built) << program.Explain();
    const std::string database = DepotDatabaseOf(program);
    auto control = [&](const char* name, long id) {
        return ResourceIdOf(program, std::string("IDC_CARD_FORM_80VIEW_FORM_") + name + "_" + std::to_string(id));
    };
    // "type" steps for the card, the three columns and the password; nullptr leaves a box empty.
    auto type = [&](std::vector<const char*> values) {
        const std::pair<const char*, long> boxes[] = {
            {"CARD_ID", 91}, {"STRFILTER", 92}, {"FILTER", 93},       {"SORT_ORDER", 94},
            {"PASS_WORD", 95}, {"COUNT", 98},   {"INDEX", 99}, {"SQLQUOTENAME", 89}};
        std::string steps;
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i])
                steps += "type " + control(boxes[i].first, boxes[i].second) + " " + values[i] + "\n";
        return steps;
    };
    auto click = [&](const char* button, long id) { return "click " + control(button, id) + "\n"; };
    auto run = [&](const std::string& steps, std::string& output) {
        return RunProgramHeadless(program.program, "menu Form/Card Form\n" + steps, output);
    };
    auto twoCards = [&] {
        ExecuteOnDatabase(database, "DELETE FROM Member_Card");
        const std::string values = "('C1', 's1', 'f1', 'o1', '" + KeptPassword("pw1") + "', 'n1', 'i1', 'q1'), " +
                                   "('C2', 's2', 'f2', 'o2', '" + KeptPassword("pw2") + "', 'n2', 'i2', 'q2')";
        ExecuteOnDatabase(database, ("INSERT INTO Member_Card ([Card ID], StrFilter, Filter, [Sort Order], [Pass Word], "
                                     "count, [index], SqlQuoteName) VALUES " + values)
                                        .c_str());
    };
    auto rows = [&] {
        return RowsWithPasswordsShown(
            QueryWithSqlite(database.c_str(), "SELECT [Card ID], StrFilter, Filter, [Sort Order], [Pass Word], count, "
                                              "[index], SqlQuoteName FROM Member_Card ORDER BY rowid"),
            4, {"pw3"});
    };
    const std::vector<std::string> two = {"C1|s1|f1|o1|pw1|n1|i1|q1", "C2|s2|f2|o2|pw2|n2|i2|q2"};
    std::string output;

    // Save stores a new card and refuses a card that is there.
    twoCards();
    EXPECT_EQ(run(type({"C3", "s3", "f3", "o3", "pw3", "n3", "i3", "q3"}) + "answer ok\n" + click("SAVE", 81), output),
              0)
        << output;
    EXPECT_EQ(rows(), (std::vector<std::string>{two[0], two[1], "C3|s3|f3|o3|pw3|n3|i3|q3"}));
    twoCards();
    EXPECT_EQ(run(type({"C2", "x"}) + click("SAVE", 81), output), 1) << output;
    EXPECT_NE(output.find("unanswered message box: \"Nothing is stored: a record with 'Card ID' = 'C2' exists "
                          "already.\""),
              std::string::npos)
        << output;
    EXPECT_EQ(rows(), two);

    // Load shows the second card, whose columns Save Existed then writes back with the one typed.
    EXPECT_EQ(run(type({"C2"}) + click("LOAD", 82) +
                      type({nullptr, nullptr, "new", nullptr, nullptr, "n9", nullptr, "q9"}) + "answer ok\n" +
                      click("KEEP", 83),
                  output),
              0)
        << output;
    EXPECT_EQ(rows(), (std::vector<std::string>{two[0], "C2|s2|new|o2|pw2|n9|i2|q9"}));

    // Delete Record deletes the card typed and no other.
    for (const char* card : {"C2", "C1"}) {
        twoCards();
        EXPECT_EQ(run(type({card}) + "answer yes\nanswer ok\n" + click("REMOVE", 84), output), 0) << output;
        EXPECT_EQ(rows(), std::vector<std::string>{card == std::string("C2") ? two[0] : two[1]}) << card;
    }

    // Login lets in the card with its own password only.
    twoCards();
    const struct
    {
        const char* card;
        const char* password;
        const char* box;
    } logins[] = {{"C1", "pw1", "Welcome."},
                  {"C2", "pw2", "Welcome."},
                  {"C1", "pw2", "The user name or the password is not right."},
                  {"C2", "pw1", "The user name or the password is not right."},
                  {"C9", "pw1", "The user name or the password is not right."}};
    for (const auto& login : logins) {
        EXPECT_EQ(run(type({login.card, nullptr, nullptr, nullptr, login.password}) + click("ENTER", 85), output), 1)
            << output;
        EXPECT_NE(output.find(std::string("unanswered message box: \"") + login.box + "\""), std::string::npos)
            << login.card << " " << login.password << "\n" << output;
    }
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
    ExpectCleanUnderClang(program.outputFolder);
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
    const GeneratedResources resources(program);
    ASSERT_TRUE(resources.parsed);
    const CResourceTable& table = resources.table;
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

namespace {

// The fixture's own names, in small letters: the sweep's names are never one of them.
const std::set<std::string> kFixtureNames = {"user_name", "hours", "order", "staff", "depot", "sell",
                                             "add_ann",   "add_bob", "sweep"};

CString Folded(CString name)
{
    name.MakeLower();
    return name;
}

// The names of the sweep that the place takes where they are typed ("A New Object" on the owner,
// -1 for a root), one of each spelling letter case aside (the database and the file system take
// such names for one) and none of the fixture's own.
std::vector<CString> AcceptedNames(const std::vector<CString>& names, long owner, const char* dataType)
{
    std::set<std::string> taken = kFixtureNames;
    std::vector<CString> accepted;
    for (const CString& name : names) {
        const std::string folded = Folded(name).Str();
        if (taken.count(folded) || !TypedNewObjectNameRefusals(owner, {name}, dataType).empty())
            continue;
        taken.insert(folded);
        accepted.push_back(name);
    }
    return accepted;
}

// The names of the sweep that the process form takes for a process of the category where the
// building half puts it: a process called from the start workflow of Sell, a data assignment
// linked to Order. Judged on the fixture model with all of them in it, as the process form judges a
// process that exists.
std::vector<CString> AcceptedProcessNames(const std::vector<CString>& names, const char* category)
{
    GeneratorFixture model;
    AddStartWorkflowFixture(model);
    const BOOL called = CString(category) == "Process";
    const long first = 100000;
    for (size_t i = 0; i < names.size(); ++i) {
        const long id = first + (long)i;
        model.AddProcess(id, names[i], category, names[i]);
        if (called)
            model.AddSubProcess(1, id);
        else
            model.AddProcessObject(id, 12);
    }
    std::set<std::string> taken = kFixtureNames;
    std::vector<CString> accepted;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string folded = Folded(names[i]).Str();
        if (taken.count(folded) || !TypedProcessNameRefusal(first + (long)i, names[i], names[i], category).IsEmpty())
            continue;
        taken.insert(folded);
        accepted.push_back(names[i]);
    }
    return accepted;
}

} // namespace

namespace {

// Generates the model of AddStartWorkflowFixture as the project into a folder of the temporary
// folder, builds it with GCC (and compiles it with clang) and runs it: its start workflow stores
// Ann and Bob through the table's class. `what` names the program in the failures.
void BuildAndStoreTheStartWorkflowsRows(GeneratorFixture& model, const CString& project, const std::string& folder,
                                        const std::string& what)
{
    const GeneratedProgram program =
        GenerateAndBuild(model, project, NormalizePath(AfxGetTempFolder() + "/" + folder.c_str()));
    EXPECT_TRUE(program.built) << what << ": " << program.Explain();
    if (!program.built)
        return;
    EXPECT_EQ(program.nFlagged, 0) << what << ": " << program.Explain();
    ExpectCleanUnderClang(program.outputFolder);
    EXPECT_EQ(QueryWithSqlite(program.releaseFolder + "/db/Depot.mdb", "SELECT User_Name, Hours FROM Staff ORDER BY User_Name"),
              (std::vector<std::string>{"Ann|1", "Bob|2"}))
        << what;
}

} // namespace

// A project is named like a header of the system that the generated sources or the system's own
// headers include: "math" beside the object sources' <math.h>, "limits" where GCC's <limits.h>
// looks further with #include_next. The project's header is its own and the system's stays the
// system's: each builds, with GCC and clang, and its start workflow stores its rows.
TEST_F(DesignerNamesProgramTest, ProjectsNamedLikeTheSystemsHeadersBuildAndStore)
{
    for (const char* project : {"math", "Math", "limits"}) {
        GeneratorFixture model;
        AddStartWorkflowFixture(model);
        BuildAndStoreTheStartWorkflowsRows(model, project, std::string("header project ") + project, project);
    }
}

namespace {

// The sweep's names in the places of the building half: fields of the table Staff, root objects,
// tables of the database Depot, members of Order, processes that the start workflow calls, data
// assignments of Order, forms and dialogs of Order.
struct CSweepPlaces
{
    std::vector<CString> fields{}, roots{}, tables{}, members{}, processes{}, assignments{}, forms{};
};

// As "A New Object" names them: the programming name made of the name.
CString SweepProgrammingName(const CString& name)
{
    CString made;
    MakeObjectProgrammingName(name, made);
    return made;
}

// Puts the names in their places in the start workflow fixture's model, with ids from 100001 on;
// the source files of the root classes they make ("<programming name>.cpp"). The members,
// processes, data assignments, forms and dialogs of Order take no name of another of them (a
// member and a process of one class may not share a name, nor two files their names in other
// letter cases): the first place a name is put keeps it.
std::vector<CString> AddSweepNames(GeneratorFixture& model, const CSweepPlaces& names)
{
    std::vector<CString> rootSources;
    long id = 100000;
    for (const CString& name : names.fields) {
        model.AddObject(++id, name, "Text", SweepProgrammingName(name));
        AddMemberRow(20, id);
    }
    for (const CString& name : names.roots) {
        model.AddObject(++id, name, "Object", SweepProgrammingName(name));
        rootSources.push_back(SweepProgrammingName(name) + ".cpp");
    }
    for (const CString& name : names.tables) {
        model.AddObject(++id, name, "Database Table", SweepProgrammingName(name));
        AddMemberRow(40, id);
        model.AddObject(++id, "Code", "Database Key Text", "Code");
        AddMemberRow(id - 1, id);
    }
    std::set<std::string> ofOrder;
    auto fresh = [&](const CString& name) { return ofOrder.insert(Folded(name).Str()).second; };
    for (const CString& name : names.members)
        if (fresh(name)) {
            model.AddObject(++id, name, "Text", SweepProgrammingName(name));
            AddMemberRow(12, id);
        }
    for (const CString& name : names.processes)
        if (fresh(name)) {
            model.AddProcess(++id, name, "Process", name);
            model.AddSubProcess(1, id);
            model.AddWorkflowCall(id, 1, id);
        }
    for (const CString& name : names.assignments)
        if (fresh(name)) {
            model.AddProcess(++id, name, "Data Assignment", name);
            model.AddProcessObject(id, 12);
        }
    for (const CString& name : names.forms)
        if (fresh(name)) {
            ++id;
            model.AddObject(id, name, id % 2 ? "Form On Menu" : "Dialog", SweepProgrammingName(name));
            AddMemberRow(12, id);
        }
    return rootSources;
}

// The sweep's names that the compiler's errors quote ('CString'), where a program of the sweep
// does not compile: the names the judge let pass and should not have.
std::vector<std::string> NamesQuotedByErrors(const std::string& output, const CSweepPlaces& places)
{
    std::set<std::string> names;
    for (const auto* place : {&places.fields, &places.roots, &places.tables, &places.members, &places.processes,
                              &places.assignments, &places.forms})
        for (const CString& name : *place)
            names.insert(SweepProgrammingName(name).Str());
    std::set<std::string> quoted;
    for (size_t at = output.find("error:"); at != std::string::npos; at = output.find("error:", at + 1)) {
        const std::string line = output.substr(at, output.find('\n', at) - at);
        for (size_t open = line.find('\''); open != std::string::npos; open = line.find('\'', open + 1)) {
            const size_t close = line.find('\'', open + 1);
            if (close == std::string::npos)
                break;
            if (names.count(line.substr(open + 1, close - open - 1)))
                quoted.insert(line.substr(open + 1, close - open - 1));
            open = close;
        }
    }
    return std::vector<std::string>(quoted.begin(), quoted.end());
}

} // namespace

// The building half of the sweep (NameSweepTest judges every name): the names of what a generated
// program writes for itself that are accepted where they are typed compile with warnings as
// errors as fields of the table Staff, root objects, members of Order, processes that the start
// workflow calls and data assignments of Order: every accepted name of each of these places, in
// three programs that clang compiles for their diagnostics alone (the root classes a few hundred
// to a translation unit), so that a name the judge lets pass and the compiler meets fails here
// wherever it stands in the harvest. Then one program with a sample of each place, tables of the
// database Depot, forms and dialogs among them, and one of the project names, is built and its
// start workflow stores its rows through the table's class. With ORVO_NAME_SWEEP_WHOLE=1
// (tools/name-sweep.sh) every accepted name of every place is built and stored, in programs of a
// few hundred names each, and one program for each project name. Every program is built, and
// each one that does not build or store is told.
TEST_F(DesignerNamesProgramTest, AcceptedNamesOfTheSweepBuildAndStore)
{
    const BOOL whole = getenv("ORVO_NAME_SWEEP_WHOLE") != nullptr;
    CSweepPlaces accepted;
    std::vector<CString> projects;
    {
        // Harvested first: the harvest makes a model of its own.
        const std::vector<CString>& names = HarvestedGeneratedNames();
        accepted.processes = AcceptedProcessNames(names, "Process");
        accepted.assignments = AcceptedProcessNames(names, "Data Assignment");
        GeneratorFixture model;
        AddStartWorkflowFixture(model);
        accepted.fields = AcceptedNames(names, 20, "Text");
        accepted.roots = AcceptedNames(names, -1, "Object");
        accepted.tables = AcceptedNames(names, 40, "Database Table");
        accepted.members = AcceptedNames(names, 12, "Text");
        accepted.forms = AcceptedNames(names, 12, "Form On Menu");
        for (const CString& name : names)
            if (!kFixtureNames.count(Folded(name).Str()) && CCodeGenerator::ProjectNameRefusal(name).IsEmpty())
                projects.push_back(name);
    }
    auto buildAndStore = [&](GeneratorFixture& model, const CString& project, const std::string& what) {
        BuildAndStoreTheStartWorkflowsRows(model, project, "sweep program " + what, what);
    };

    if (!whole) {
        // Every accepted name compiles where it was accepted: the fields, roots and members in
        // one program, the processes and the data assignments (which would meet the members and
        // each other in Order's class) in one each.
        const CSweepPlaces every[] = {{.fields = accepted.fields, .roots = accepted.roots, .members = accepted.members},
                                      {.processes = accepted.processes},
                                      {.assignments = accepted.assignments}};
        for (size_t p = 0; p < std::size(every); ++p) {
            GeneratorFixture model;
            AddStartWorkflowFixture(model);
            const std::vector<CString> rootSources = AddSweepNames(model, every[p]);
            const CString folder = NormalizePath(AfxGetTempFolder() + "/sweep names " + IntToText((long)p).GetString());
            std::error_code ignored;
            std::filesystem::remove_all(folder.GetString(), ignored);
            const GeneratedProgram project =
                RunGeneratorCommand(model, &COrvoApp::OnGenerateWindowSoftware, "Sweep", folder, TRUE, FALSE, IDYES);
            EXPECT_TRUE(CautionsAndErrors(project.boxes).empty())
                << "program " << p << ": " << ::testing::PrintToString(CautionsAndErrors(project.boxes));
            const ClangSyntaxCheck check = CheckWithClangSyntaxOnly(folder, rootSources, 400);
            EXPECT_TRUE(check.clean) << "program " << p << ", the names its errors quote: "
                                     << ::testing::PrintToString(NamesQuotedByErrors(check.output, every[p])) << "\n"
                                     << check.output.substr(0, 6000);
            std::printf("clang -fsyntax-only of the sweep's program %zu: %.1f s of processor time\n", p, check.cpuSeconds);
            std::filesystem::remove_all(folder.GetString(), ignored);
        }
    }

    // A sample spread over the sorted names, or all of them; each program takes `batch` names of
    // each place (fewer tables, forms and dialogs: each is several sources). The sample's roots,
    // each a source of its own that every name of the place compiled above, are sparser.
    const size_t step = whole ? 1 : 40;
    const size_t rootStep = whole ? 1 : 200;
    const size_t batch = whole ? 300 : 1000;
    const size_t fewer = whole ? 15 : 3;
    auto pick = [&](const std::vector<CString>& all, size_t from, size_t count, size_t every) {
        std::vector<CString> picked;
        for (size_t i = from * every; i < all.size() && picked.size() < count; i += every)
            picked.push_back(all[i]);
        return picked;
    };
    auto programsFor = [&](const std::vector<CString>& all, size_t each) { return (all.size() + each - 1) / each; };
    const size_t programs =
        whole ? std::max({programsFor(accepted.fields, batch), programsFor(accepted.roots, batch),
                          programsFor(accepted.members, batch), programsFor(accepted.processes, batch),
                          programsFor(accepted.assignments, batch), programsFor(accepted.tables, fewer),
                          programsFor(accepted.forms, fewer)})
              : 1;
    for (size_t p = 0; p < programs; ++p) {
        GeneratorFixture model;
        AddStartWorkflowFixture(model);
        AddSweepNames(model, {.fields = pick(accepted.fields, p * batch, batch, step),
                              .roots = pick(accepted.roots, p * batch, batch, rootStep),
                              .tables = pick(accepted.tables, p * fewer, fewer, step),
                              .members = pick(accepted.members, p * batch, batch, step),
                              .processes = pick(accepted.processes, p * batch, batch, step),
                              .assignments = pick(accepted.assignments, p * batch, batch, step),
                              .forms = pick(accepted.forms, p * fewer, fewer, step)});
        // The sample's program takes one of the project names; the whole sweep builds each below.
        const CString project = whole || projects.empty() ? CString("Sweep") : projects[projects.size() / 2];
        buildAndStore(model, project, "program " + std::to_string(p) + " (project " + project.Str() + ")");
    }
    if (whole)
        for (const CString& project : projects) {
            GeneratorFixture model;
            AddStartWorkflowFixture(model);
            buildAndStore(model, project, "project " + project.Str());
        }
}
