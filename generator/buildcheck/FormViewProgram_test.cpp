// A form view in a generated program: the fixture model without forms gets a customer table and
// a customer form on the menu (name, age, twice the age as a reset value, the customer's number,
// which the database gives, Save, Load, Delete
// Record, Close, Add, Again, which runs one more customer form, Keep, which presses Save, Menu,
// which runs a menu command, Wait, which waits for a form it opens, and Tell, which runs a command)
// and a login form on the staff table (name, password, Login), generates, builds and runs
// headless with scripts; the rows are read back from the program's database with SQLite.

#include "testing/KeptPasswords.h"
#include "testing/OrvoTest.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include "common/Globals.h"
#include "generator/PatternRecording.h"
#include "formrules/FormStore.h"
#include "platform/core/Path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

class FormViewProgramTest : public OrvoTest
{
protected:
    // The program of the customer form, generated and built once for all the scripts.
    // The customer table and its form on the menu: name, age, twice the age as a reset value, a
    // referrer picked from the customers' names, and the buttons Save, Load, Delete Record, Close
    // and Add.
    static void AddCustomerForm(GeneratorFixture& model)
    {
        AddFixtureWithoutForms(model);
        AddCustomerTable(true);
        AddObjectRow(60, "Customer Form", "Form On Menu");
        AddMemberRow(12, 60);
        for (long item : {51L, 52L, 53L}) {
            AddFormItemRow(60, item, "EditBox");
            GeneratorFixture::SetFormItemColumn(60, item, "Database_TableID", "50");
        }
        GeneratorFixture::SetFormItemColumn(60, 53, "ResetData", "'Age:52*2'");
        // A nickname, a text whose column keeps 255 characters.
        AddObjectRow(56, "Nickname", "Text");
        AddMemberRow(50, 56);
        AddFormItemRow(60, 56, "EditBox");
        GeneratorFixture::SetFormItemColumn(60, 56, "Database_TableID", "50");
        // The customer's number, which the database gives each new row (its auto key).
        AddFormItemRow(60, 54, "EditBox");
        GeneratorFixture::SetFormItemColumn(60, 54, "Database_TableID", "50");
        // The referrer lists the names of the customer table (a combo equal to itself).
        AddFormItemRow(60, 55, "ComboBox");
        GeneratorFixture::SetFormItemColumn(60, 55, "Database_TableID", "50");
        GeneratorFixture::SetFormItemColumn(60, 55, "Equal_To_Data", "55");
        GeneratorFixture::SetFormItemColumn(60, 55, "Button_Attribute1", "'Customer_Name:51'");
        const char* const buttons[][2] = {{"Save", "Button Save"},
                                          {"Load", "Button Load"},
                                          {"Remove", "Button Delete Record"},
                                          {"Close", "Button Close"},
                                          {"Add", "Button Add"},
                                          {"Again", "Button Run"},
                                          {"Keep", "Button Run"},
                                          {"Ping", "Button Run"},
                                          {"Pong", "Button Run"},
                                          {"Menu", "Button Run"},
                                          {"Wait", "Button Run"},
                                          {"Tell", "Button Run"},
                                          {"Press", "Button Run"},
                                          {"Operate", "Button Run"}};
        long id = 61;
        for (const auto& button : buttons) {
            AddObjectRow(id, button[0], button[1]);
            AddMemberRow(60, id);
            AddFormItemRow(60, id, button[1]);
            if (CString(button[1]) == "Button Delete Record")
                GeneratorFixture::SetFormItemColumn(60, id, "Run_A_Dialog_Form", "50");
            // Again opens one more customer form, as the menu does, handing it the name typed here
            // for its name box and its referrer.
            if (CString(button[0]) == "Again")
                GeneratorFixture::SetFormItemColumn(60, id, "Run_Process_Form_Dialog",
                                                    "'Customer_Form:60(Customer_Name:51, Customer_Name:51)'");
            // Keep presses Save of the same form, then itself, which it refuses.
            if (CString(button[0]) == "Keep")
                GeneratorFixture::SetFormItemColumn(60, id, "Run_Process_Form_Dialog", "'Save:61; Keep:67'");
            // Ping and Pong press each other.
            if (CString(button[0]) == "Ping")
                GeneratorFixture::SetFormItemColumn(60, id, "Run_Process_Form_Dialog", "'Pong:69'");
            if (CString(button[0]) == "Pong")
                GeneratorFixture::SetFormItemColumn(60, id, "Run_Process_Form_Dialog", "'Ping:68'");
            // Menu runs the menu command that opens a customer form, then a command the menu lacks.
            if (CString(button[0]) == "Menu")
                GeneratorFixture::SetFormItemColumn(60, id, "Run_Process_Form_Dialog",
                                                    "'ID_CUSTOMER_FORM_60VIEW_FORM; Nowhere'");
            // Wait opens one more customer form with the name typed here and presses Save of this
            // form only when that form has closed.
            if (CString(button[0]) == "Wait")
                GeneratorFixture::SetFormItemColumn(60, id, "Run_Process_Form_Dialog",
                                                    "'..Customer_Form:60(Customer_Name:51); Save:61'");
            // Tell runs a program command, a process that is a line of code: here it opens a
            // customer form.
            if (CString(button[0]) == "Tell")
                GeneratorFixture::SetFormItemColumn(60, id, "Run_Process_Form_Dialog", "'9::Tell'");
            // Press runs the program command of the Save button's object, which clicks Save, then
            // the command of the customer table, which is no button of this form.
            if (CString(button[0]) == "Press")
                GeneratorFixture::SetFormItemColumn(60, id, "Run_Process_Form_Dialog", "'10::Save; 11::Count'");
            // Operate operates one more customer form as a process step: it gets the name typed
            // here, saves it and closes.
            if (CString(button[0]) == "Operate")
                GeneratorFixture::SetFormItemColumn(60, id, "Run_Process_Form_Dialog",
                                                    "'.Customer_Form:60(Customer_Name:51)'");
            ++id;
        }
        AddReturnVariablesRow(60, "Customer_Name:51;Referrer:55");
        // The login form on the staff table, which gets a password: Enter lets in a user whose row
        // holds the name and the password typed.
        AddObjectRow(23, "Password", "Password");
        AddMemberRow(20, 23);
        AddObjectRow(80, "Login Form", "Form On Menu");
        AddMemberRow(12, 80);
        AddFormItemRow(80, 21, "EditBox");
        AddFormItemRow(80, 23, "EditBoxPassword");
        AddObjectRow(81, "Enter", "Button Login");
        AddMemberRow(80, 81);
        AddFormItemRow(80, 81, "Button Login");
        for (long item : {21L, 23L, 81L})
            GeneratorFixture::SetFormItemColumn(80, item, "Database_TableID", "20");
        GeneratorFixture::SetFormItemColumn(80, 81, "Same_Database_Data", "'User_Name:21;Password:23'");
        model.AddProcess(9, "theApp.OnCustomer_Form_60ViewForm();", "Program Command",
                         "theApp.OnCustomer_Form_60ViewForm();");
        model.AddProcess(10, "61::Save;", "Program Command");
        model.AddProcess(11, "50::Count;", "Program Command");
        ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
        // The items where a designer puts them, the form sized to hold them.
        LayOutFormItems(60);
        LayOutFormItems(80);
    }

    // The program of the customer form, generated and built once for all the scripts.
    static const GeneratedProgram& Program()
    {
        static GeneratedProgram program = [] {
            GeneratorFixture model;
            AddCustomerForm(model);
            return GenerateAndBuild(model, "Shop", NormalizePath(AfxGetTempFolder() + "/form view program"));
        }();
        return program;
    }

    // The value of a #define of the project's resource header.
    static std::string IdOf(const char* name) { return ResourceIdOf(Program(), name); }
    static std::string Control(const char* item) { return IdOf((std::string("IDC_CUSTOMER_FORM_60VIEW_FORM_") + item).c_str()); }

    static std::string Database() { return DepotDatabaseOf(Program()); }
    static void Execute(const char* sql) { ExecuteOnDatabase(Database(), sql); }
    static std::vector<std::string> Rows() { return CustomerRowsOf(Program()); }

    // Runs the program with the customer form opened from the menu first.
    static void Run(const std::string& steps)
    {
        std::string output;
        EXPECT_EQ(RunProgramHeadless(Program().program, "command " + IdOf("ID_CUSTOMER_FORM_60VIEW_FORM") + "\n" + steps,
                                     output),
                  0)
            << steps << "\n" << output;
    }
};

TEST_F(FormViewProgramTest, ACustomerTypedAndSavedIsARowWithItsResetValue)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    EXPECT_EQ(Program().nFlagged, 0) << Program().Explain();
    Execute("DELETE FROM Customer");
    Run("type " + Control("CUSTOMER_NAME_51") + " Ann\n" + "type " + Control("AGE_52") + " 41\n" +
        "answer ok\nclick " + Control("SAVE_61") + "\n");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Ann|41|82"}));
}

// The customer's number is the database's to give: after Save the form shows the number the row
// was stored with, so that Delete Record then removes that row and not an earlier customer of the
// same name and age (the form once went on showing 0, which matches every row).
TEST_F(FormViewProgramTest, SaveShowsTheNumberTheDatabaseGaveTheRow)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    Execute("DELETE FROM Customer");
    Execute("INSERT INTO Customer (Customer_Name, Age, Double_Age) VALUES ('Ann', 41, 82)");
    const std::vector<std::string> first = QueryWithSqlite(Database().c_str(), "SELECT Customer_Id FROM Customer");
    Run("type " + Control("CUSTOMER_NAME_51") + " Ann\ntype " + Control("AGE_52") + " 41\nanswer ok\nclick " +
        Control("SAVE_61") + "\nanswer yes\nanswer ok\nclick " + Control("REMOVE_63") + "\n");
    EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT Customer_Id FROM Customer"), first);
}

// What a column of the customer table cannot hold whole is refused as it is typed, with the data
// exchange's message, and nothing is stored: a nickname longer than the 255 characters its column
// keeps (counted as characters, not bytes), an age past the 32 bits of its column. The refusal
// comes as the box is left and again at Save; a refused box left for the age, whose leaving takes
// the form's values again, is refused as often and no more (it once refused without end, until the
// program fell over). A nickname of 255 characters is stored whole, with one box: the saved
// record's.
TEST_F(FormViewProgramTest, WhatAColumnCannotHoldWholeIsRefusedAsItIsTyped)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    const std::string longest = "\xE4\xB8\xAD" + std::string(254, 'x');
    auto type = [](const char* item, const std::string& text) { return "type " + Control(item) + " " + text + "\n"; };
    struct Case
    {
        const char* title;
        std::string typed; // after a name, a nickname and an age that fit
        int boxes;
        std::vector<std::string> rows;
    };
    // Refused once, at Save: the focus leaves a box that holds a refused text without a word.
    const Case cases[] = {
        {"a nickname one character too long", type("NICKNAME_56", longest + "x"), 1, {}},
        {"an age past the column", type("AGE_52", "2147483648"), 1, {}},
        {"an age below the column", type("AGE_52", "-2147483649"), 1, {}},
        {"a refused double age left for the age", type("DOUBLE_AGE_53", "2147483648") + type("AGE_52", "5"), 1, {}},
        {"the longest nickname", type("NICKNAME_56", longest), 1, {"255|7"}},
    };
    for (const Case& c : cases) {
        Execute("DELETE FROM Customer");
        std::string script;
        for (int i = 0; i < c.boxes; ++i)
            script += "answer ok\n";
        Run(script + type("CUSTOMER_NAME_51", "Ann") + type("NICKNAME_56", "Nick") + type("AGE_52", "7") + c.typed +
            "click " + Control("SAVE_61") + "\n");
        EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT length(Nickname), Age FROM Customer"), c.rows) << c.title;
    }
}

TEST_F(FormViewProgramTest, LoadFindsTheNameWithAnApostropheAndDeleteRemovesOnlyIt)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    Execute("DELETE FROM Customer");
    Execute("INSERT INTO Customer (Customer_Name, Age, Double_Age) VALUES ('OBrien', 40, 80), ('O''Brien', 30, 60)");
    // Load shows O'Brien's age; saved again it gives a second row of O'Brien.
    Run("type " + Control("CUSTOMER_NAME_51") + " O'Brien\n" + "click " + Control("LOAD_62") + "\n" +
        "answer ok\nclick " + Control("SAVE_61") + "\n");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"OBrien|40|80", "O'Brien|30|60", "O'Brien|30|60"}));
    // Delete Record asks, and deletes the first row of the name typed.
    Run("type " + Control("CUSTOMER_NAME_51") + " O'Brien\n" + "answer yes\nanswer ok\nclick " + Control("REMOVE_63") + "\n");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"OBrien|40|80", "O'Brien|30|60"}));
}

TEST_F(FormViewProgramTest, CloseAsks)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    Execute("DELETE FROM Customer");
    // No keeps the form (and Save still works there); Yes closes it.
    Run("type " + Control("CUSTOMER_NAME_51") + " Bob\n" + "answer no\nclick " + Control("CLOSE_64") + "\n" +
        "answer ok\nclick " + Control("SAVE_61") + "\n" + "answer yes\nclick " + Control("CLOSE_64") + "\n");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bob|NULL|NULL"}));
}

TEST_F(FormViewProgramTest, TheReferrerListsTheCustomersAndAddAsksFirst)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    Execute("DELETE FROM Customer");
    Execute("INSERT INTO Customer (Customer_Name, Age, Double_Age) VALUES ('Ann', 41, 82), ('Bob', 7, 14)");
    // Two names listed: the second is Bob, and there is no third.
    Run("type " + Control("CUSTOMER_NAME_51") + " Cy\n" + "select " + Control("REFERRER_55") + " 1\n" +
        "answer ok\nclick " + Control("SAVE_61") + "\n");
    EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT Customer_Name, Referrer FROM Customer WHERE Customer_Name = 'Cy'"),
              (std::vector<std::string>{"Cy|Bob"}));
    std::string output;
    EXPECT_EQ(RunProgramHeadless(Program().program,
                                 "command " + IdOf("ID_CUSTOMER_FORM_60VIEW_FORM") + "\nselect " + Control("REFERRER_55") + " 3\n",
                                 output),
              1)
        << output;
    // Add asks; No adds nothing, Yes adds the values with their reset value and says so.
    Execute("DELETE FROM Customer");
    Run("type " + Control("CUSTOMER_NAME_51") + " Dee\n" + "type " + Control("AGE_52") + " 5\n" + "answer no\nclick " +
        Control("ADD_65") + "\n");
    EXPECT_TRUE(Rows().empty());
    Run("type " + Control("CUSTOMER_NAME_51") + " Dee\n" + "type " + Control("AGE_52") + " 5\n" +
        "answer yes\nanswer ok\nclick " + Control("ADD_65") + "\n");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Dee|5|10"}));
}

// A Run button whose run text names a form view opens it with the values handed over: the new
// customer form is the active one, its name box and its referrer hold the name typed on the first
// form, the age typed there alone is its own, and its Save stores them.
TEST_F(FormViewProgramTest, RunOpensTheFormItsRunTextNamesWithTheValuesHandedToIt)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    Execute("DELETE FROM Customer");
    Run("type " + Control("CUSTOMER_NAME_51") + " Ann\n" + "type " + Control("AGE_52") + " 3\n" + "click " +
        Control("AGAIN_66") + "\n" + "type " + Control("AGE_52") + " 7\n" + "answer ok\nclick " +
        Control("SAVE_61") + "\n");
    EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT Customer_Name, Age, Double_Age, Referrer FROM Customer"),
              (std::vector<std::string>{"Ann|7|14|Ann"}));
}

// A Run button whose run text names a button of its form presses it: Keep saves as Save does,
// then says that it cannot press itself; Ping and Pong, which press each other, stop.
TEST_F(FormViewProgramTest, RunPressesTheButtonOfItsFormItsRunTextNames)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    Execute("DELETE FROM Customer");
    Run("type " + Control("CUSTOMER_NAME_51") + " Eve\n" + "answer ok\nanswer ok\nclick " + Control("KEEP_67") + "\n");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Eve|NULL|NULL"}));
    // Two buttons that press each other stop where the circle closes, with one message.
    Run("answer ok\nclick " + Control("PING_68") + "\n");
}

// A Run button whose run text names a command of the program's menu runs it: a new, empty customer
// form opens, in which the name typed is saved alone; a command the menu lacks is told.
TEST_F(FormViewProgramTest, RunRunsTheMenuCommandItsRunTextNames)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    Execute("DELETE FROM Customer");
    Run("type " + Control("AGE_52") + " 5\n" + "answer ok\nclick " + Control("MENU_70") + "\n" + "type " +
        Control("CUSTOMER_NAME_51") + " Zed\n" + "answer ok\nclick " + Control("SAVE_61") + "\n");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Zed|NULL|NULL"}));
}

// A Run button whose run text names a program command runs its code, which here opens a new,
// empty customer form.
TEST_F(FormViewProgramTest, RunRunsTheProgramCommandItsRunTextNames)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    Execute("DELETE FROM Customer");
    Run("type " + Control("AGE_52") + " 5\n" + "click " + Control("TELL_72") + "\n" + "type " +
        Control("CUSTOMER_NAME_51") + " Zoe\n" + "answer ok\nclick " + Control("SAVE_61") + "\n");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Zoe|NULL|NULL"}));
}

// A Run button whose run text names the program command of a button's object clicks that button
// when it is on this form (Save stores the row and says so); the command of the customer table is
// refused with a message.
TEST_F(FormViewProgramTest, RunRunsTheCommandOfAButtonObjectAsItsClick)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    Execute("DELETE FROM Customer");
    std::string output;
    EXPECT_EQ(RunProgramHeadless(Program().program,
                                 "command " + IdOf("ID_CUSTOMER_FORM_60VIEW_FORM") + "\ntype " +
                                     Control("CUSTOMER_NAME_51") + " Ida\n" + "answer ok\nanswer ok\nclick " +
                                     Control("PRESS_73") + "\n",
                                 output),
              0)
        << output;
    // The second answer is the refusal's: an answer left unused fails the script.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Ida|NULL|NULL"}));
}

// A Run button whose run text operates a form (one point before it) opens it with the values
// handed to it, saves them without asking and closes it: the row of the operated form is stored,
// and this form, active again, saves its own values after it.
TEST_F(FormViewProgramTest, RunOperatesAFormThatSavesAndCloses)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    Execute("DELETE FROM Customer");
    Run("type " + Control("CUSTOMER_NAME_51") + " Ann\n" + "type " + Control("AGE_52") + " 41\n" + "click " +
        Control("OPERATE_74") + "\n" + "answer ok\nclick " + Control("SAVE_61") + "\n");
    EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT Customer_Name, Age FROM Customer ORDER BY Customer_Id"),
              (std::vector<std::string>{"Ann|NULL", "Ann|41"}));
}

// A Run button whose run text opens a form waiting goes on with its next statement only when that
// form has closed: the opened form's row is saved first, this form's (pressed by the run text) after.
TEST_F(FormViewProgramTest, RunGoesOnAfterTheFormItWaitsForHasClosed)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    Execute("DELETE FROM Customer");
    Run("type " + Control("CUSTOMER_NAME_51") + " Ann\n" + "type " + Control("AGE_52") + " 3\n" + "click " +
        Control("WAIT_71") + "\n" + "type " + Control("AGE_52") + " 7\n" + "answer ok\nclick " + Control("SAVE_61") +
        "\n" + "answer yes\nanswer ok\nclick " + Control("CLOSE_64") + "\n");
    EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT Customer_Name, Age FROM Customer ORDER BY Customer_Id"),
              (std::vector<std::string>{"Ann|7", "Ann|3"}));
}

// Login lets in only a user whose row holds the name typed and the hash of the password typed: an
// empty password, which once matched every password stored, and a wrong one are refused, and so is
// every password of a row that keeps none, the first user the generator wrote among them. The box
// is left unanswered, so that the run names its text.
TEST_F(FormViewProgramTest, LoginLetsInOnlyTheRightPassword)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    Execute("DELETE FROM Staff WHERE User_Name <> 'administrator'");
    EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT User_Name, Password FROM Staff"),
              (std::vector<std::string>{"administrator|"}));
    Execute(("INSERT INTO Staff (User_Name, Hours, Password) VALUES ('Ann', 2, '" + KeptPassword("it's") +
             "'), ('Bob', 3, '')")
                .c_str());
    struct Case
    {
        const char* title;
        const char* name;
        const char* password; // nullptr: left empty
        const char* box;
    };
    const Case cases[] = {{"the right password", "Ann", "it's", "Welcome."},
                          {"an empty password", "Ann", nullptr, "The user name or the password is not right."},
                          {"a wrong password", "Ann", "its", "The user name or the password is not right."},
                          {"an empty password of a row without one", "Bob", nullptr,
                           "The user name or the password is not right."},
                          {"the first user with an empty password", "administrator", nullptr,
                           "The user name or the password is not right."},
                          {"the first user with a password typed", "administrator", "x",
                           "The user name or the password is not right."}};
    const std::string form = "IDC_LOGIN_FORM_80VIEW_FORM_";
    for (const Case& c : cases) {
        std::string script = "command " + IdOf("ID_LOGIN_FORM_80VIEW_FORM") + "\ntype " +
                             IdOf((form + "USER_NAME_21").c_str()) + " " + c.name + "\n";
        if (c.password)
            script += "type " + IdOf((form + "PASSWORD_23").c_str()) + " " + c.password + "\n";
        script += "click " + IdOf((form + "ENTER_81").c_str()) + "\n";
        std::string output;
        EXPECT_EQ(RunProgramHeadless(Program().program, script, output), 1) << c.title << "\n" << output;
        EXPECT_NE(output.find(std::string("unanswered message box: \"") + c.box + "\""), std::string::npos)
            << c.title << "\n" << output;
    }
}

// The release folder's database, with its passwords, is its owner's alone.
TEST_F(FormViewProgramTest, TheReleaseFolderKeepsItsDatabaseToItsOwner)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    ExpectTheDatabaseFolderIsItsOwnersAlone(Program().releaseFolder);
}

// A fault in a button pattern: the generated project does not build, and the build step's box
// names the view source and the line the faulty statement landed on.
TEST_F(FormViewProgramTest, AFaultyButtonPatternFailsTheBuildAtItsGeneratedLine)
{
    const CString save = "\\FormView\\GeneralForm_Button\\ButtonFunctionSaveDefinitionInFormViewFile";
    CString faulty = theFormStore.LoadBuiltInPattern(1, "", -1, save, 0);
    const int body = faulty.Find("{\n");
    ASSERT_GT(body, 0);
    faulty.Insert(body + 2, "    int broken = NoSuchFunctionOfTheView();\n");
    PatternRecording patterns;
    bool inner = false;
    const CString tail = "\\ButtonFunctionSaveDefinitionInFormViewFile";
    patterns.expands = [&](const CString& name) { return inner || name.Right(tail.GetLength()) != tail; };
    patterns.result = [&](const CString& name) {
        inner = true;
        CPatternEngine engine(name);
        CString text;
        EXPECT_TRUE(engine.GenerateFromPattern(name, patterns.calls.back().parameterText, "", &text, faulty))
            << engine.GetLastErrorText().GetString();
        inner = false;
        return text;
    };
    GeneratorFixture model;
    AddCustomerForm(model);
    const GeneratedProgram broken =
        GenerateAndBuild(model, "Broken", NormalizePath(AfxGetTempFolder() + "/broken form view program"));
    EXPECT_FALSE(broken.built);
    // The line of the faulty statement in the generated view source.
    std::istringstream view(ReadFileBytes(broken.outputFolder + "/Customer_Form_60View.cpp"));
    std::string line;
    int number = 0, faultLine = 0;
    while (std::getline(view, line) && !faultLine)
        if (++number && line.find("NoSuchFunctionOfTheView") != std::string::npos)
            faultLine = number;
    ASSERT_GT(faultLine, 0);
    const std::string where = "Customer_Form_60View.cpp:" + std::to_string(faultLine) + ":";
    bool named = false;
    for (const CString& box : broken.boxes)
        named = named || (box.Find("did not support to create codes") >= 0 && box.Find(where.c_str()) >= 0);
    EXPECT_TRUE(named) << where << "\n" << broken.Explain();
    EXPECT_GE(broken.log.Find(where.c_str()), 0) << broken.log.GetString();
}

} // namespace
