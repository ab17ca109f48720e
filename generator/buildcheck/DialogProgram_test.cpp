// A dialog in a generated program: the fixture model without forms gets a customer table, a
// customer dialog on the menu (name, age, twice the age as a reset value, the customer's number,
// which the database gives, a referrer list, Save, Delete Record,
// OK, Cancel, Show and Later, which open the customer form, Later waiting for it)
// and a customer form on the menu whose Pick button opens that dialog and takes the name it
// returns, whose Go button runs it with the name typed on the form, whose Sell button runs
// the order's process and whose Check button runs the dialog as a process step, then the process; the program is generated, built and run headless with scripts, and the
// rows are read back from the program's database with SQLite.

#include "testing/OrvoTest.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include "common/Globals.h"
#include "platform/core/Path.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DialogProgramTest : public OrvoTest
{
protected:
    // The program of the customer dialog, generated and built once for all the scripts.
    static const GeneratedProgram& Program()
    {
        static GeneratedProgram program = [] {
            GeneratorFixture model;
            AddFixtureWithoutForms(model);
            AddCustomerTable(true);
            AddObjectRow(70, "Customer Dialog", "Dialog On Menu");
            AddMemberRow(12, 70);
            // The name, the age, twice the age and the customer's number, which the database gives.
            for (long item : {51L, 52L, 53L, 54L}) {
                AddFormItemRow(70, item, "EditBox");
                GeneratorFixture::SetFormItemColumn(70, item, "Database_TableID", "50");
            }
            GeneratorFixture::SetFormItemColumn(70, 53, "ResetData", "'Age:52*2'");
            // The referrer is a list that a caller may hand a value to.
            AddFormItemRow(70, 55, "ComboBox");
            GeneratorFixture::SetFormItemColumn(70, 55, "Database_TableID", "50");
            const char* const buttons[][2] = {
                {"Save", "Button Save"}, {"Cancel", "Button Cancel"}, {"Take", "Button OK"}, {"Show", "Button Run"},
                {"Later", "Button Run"}, {"Keep", "Button Run"}, {"Remove", "Button Delete Record"}};
            long id = 71;
            for (const auto& button : buttons) {
                AddObjectRow(id, button[0], button[1]);
                AddMemberRow(70, id);
                AddFormItemRow(70, id, button[1]);
                ++id;
            }
            GeneratorFixture::SetFormItemColumn(70, 77, "Run_A_Dialog_Form", "50");
            // The customer form: its name box takes the name the dialog returns through Pick.
            AddObjectRow(60, "Customer Form", "Form On Menu");
            AddMemberRow(12, 60);
            AddFormItemRow(60, 51, "EditBox");
            GeneratorFixture::SetFormItemColumn(60, 51, "Database_TableID", "50");
            AddReturnVariablesRow(60, "Customer_Name:51");
            // Go runs the dialog with the name typed on the form; Sell runs the order's process.
            AddReturnVariablesRow(70, "Customer_Name:51;Referrer:55");
            const char* const formButtons[][2] = {
                {"Store", "Button Save"}, {"Pick", "Button Open"}, {"Go", "Button Run"}, {"Sell", "Button Process"},
                {"Check", "Button Run"}};
            id = 61;
            for (const auto& button : formButtons) {
                AddObjectRow(id, button[0], button[1]);
                AddMemberRow(60, id);
                AddFormItemRow(60, id, button[1]);
                ++id;
            }
            GeneratorFixture::SetFormItemColumn(60, 62, "Run_A_Dialog_Form", "70");
            GeneratorFixture::SetFormItemColumn(60, 62, "Form_Special", "'Customer_Name:51'");
            GeneratorFixture::SetFormItemColumn(60, 63, "Run_Process_Form_Dialog", "'Customer_Dialog:70(Customer_Name:51, Customer_Name:51)'");
            GeneratorFixture::SetFormItemColumn(60, 64, "Run_Process_Form_Dialog", "'1::Sell'");
            // Check runs the dialog as a process step runs it: the order's process follows only after OK.
            GeneratorFixture::SetFormItemColumn(60, 65, "Run_Process_Form_Dialog",
                                                "'.Customer_Dialog:70(Customer_Name:51); 1::Sell'");
            // Show opens the customer form with the name typed in the dialog.
            GeneratorFixture::SetFormItemColumn(70, 74, "Run_Process_Form_Dialog", "'Customer_Form:60(Customer_Name:51)'");
            // Later opens the customer form waiting, and would save the dialog's row when it closes.
            GeneratorFixture::SetFormItemColumn(70, 75, "Run_Process_Form_Dialog",
                                                "'..Customer_Form:60(Customer_Name:51); Save:71'");
            // Keep operates the customer form as a process step: it saves the name typed in the
            // dialog and closes.
            GeneratorFixture::SetFormItemColumn(70, 76, "Run_Process_Form_Dialog", "'.Customer_Form:60(Customer_Name:51)'");
            // The process adds a staff member through the table class of Staff (object 20).
            model.SetProcessText(1, "Include_Source", "#include \"Depot.h\"");
            model.SetProcessText(1, "Program_Codes",
                                 "CStaff__20 staff;\r\n*staff.User_Name = \"Cy\";\r\n*staff.Hours = 3;\r\n"
                                 "staff.Save(true, false);");
            // Three dialogs off the menu: Spare and Extra, which no form calls (the designer answers
            // No and Yes to putting them on the menu), and Note, which the form's Note opens.
            const std::pair<long, const char*> offMenu[] = {{90, "Spare Dialog"}, {92, "Extra Dialog"}, {94, "Note Dialog"}};
            for (const auto& [dialog, name] : offMenu) {
                AddObjectRow(dialog, name, "Dialog");
                AddMemberRow(12, dialog);
                AddFormItemRow(dialog, 51, "EditBox");
                GeneratorFixture::SetFormItemColumn(dialog, 51, "Database_TableID", "50");
                AddObjectRow(dialog + 1, "Close", "Button Cancel");
                AddMemberRow(dialog, dialog + 1);
                AddFormItemRow(dialog, dialog + 1, "Button Cancel");
                LayOutFormItems(dialog);
            }
            AddReturnVariablesRow(94, "Customer_Name:51");
            AddObjectRow(66, "Note", "Button Open");
            AddMemberRow(60, 66);
            AddFormItemRow(60, 66, "Button Open");
            GeneratorFixture::SetFormItemColumn(60, 66, "Run_A_Dialog_Form", "94");
            GeneratorFixture::SetFormItemColumn(60, 66, "Form_Special", "'Customer_Name:51'");
            model.m_yesNoAnswerFor = [](const CString& text) {
                return text.Find("Do you allow to add this form name in the menu") >= 0 && text.Find("Extra Dialog") >= 0
                           ? IDYES
                           : 0;
            };
            ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
                // The items where a designer puts them, the form sized to hold them.
            LayOutFormItems(60);
            LayOutFormItems(70);
            return GenerateAndBuild(model, "Shop", NormalizePath(AfxGetTempFolder() + "/dialog program"));
        }();
        return program;
    }

    // The value of a #define of the project's resource header.
    static std::string IdOf(const char* name) { return ResourceIdOf(Program(), name); }
    static std::string Control(const char* item)
    {
        return IdOf((std::string("IDC_CUSTOMER_DIALOG_70DLG_FORM_") + item).c_str());
    }

    static std::string Database() { return DepotDatabaseOf(Program()); }
    static void Execute(const char* sql) { ExecuteOnDatabase(Database(), sql); }
    static std::vector<std::string> Rows() { return CustomerRowsOf(Program()); }

    // Runs the program with the customer dialog opened from the menu; the steps (a scope set up
    // before the command) are taken in the dialog, and they must close it.
    static void Run(const std::string& steps)
    {
        std::string output;
        EXPECT_EQ(RunProgramHeadless(Program().program,
                                     "dialog " + IdOf("IDD_CUSTOMER_DIALOG_70DLG_DIALOG") + "\n" + steps +
                                         "end\ncommand " + IdOf("ID_CUSTOMER_DIALOG_70DLG_FORM") + "\n",
                                     output),
                  0)
            << steps << "\n" << output;
    }
};

TEST_F(DialogProgramTest, TheDialogOpenedFromTheMenuSavesARowOfItsTable)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    EXPECT_EQ(Program().nFlagged, 0) << Program().Explain();
    Execute("DELETE FROM Customer");
    Run("type " + Control("CUSTOMER_NAME_51") + " Ann\n" + "type " + Control("AGE_52") + " 41\n" +
        "answer ok\nclick " + Control("SAVE_71") + "\nclick " + Control("CANCEL_72") + "\n");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Ann|41|82"}));
}

// After Save the dialog shows the number the database gave the row: Delete Record then removes
// that row, not an earlier customer of the same name and age.
TEST_F(DialogProgramTest, SaveShowsTheNumberTheDatabaseGaveTheRow)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    Execute("DELETE FROM Customer");
    Execute("INSERT INTO Customer (Customer_Name, Age, Double_Age) VALUES ('Ann', 41, 82)");
    const std::vector<std::string> first = QueryWithSqlite(Database().c_str(), "SELECT Customer_Id FROM Customer");
    Run("type " + Control("CUSTOMER_NAME_51") + " Ann\ntype " + Control("AGE_52") + " 41\nanswer ok\nclick " +
        Control("SAVE_71") + "\nanswer yes\nanswer ok\nclick " + Control("REMOVE_77") + "\nclick " +
        Control("CANCEL_72") + "\n");
    EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT Customer_Id FROM Customer"), first);
}

TEST_F(DialogProgramTest, PickOnTheFormTakesTheCustomerChosenInTheDialogAndCancelLeavesTheBox)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    const std::string form = "IDC_CUSTOMER_FORM_60VIEW_FORM_";
    const std::string nameBox = IdOf((form + "CUSTOMER_NAME_51").c_str());
    const std::string pick = IdOf((form + "PICK_62").c_str());
    const std::string store = IdOf((form + "STORE_61").c_str());
    struct Case
    {
        const char* title;
        const char* dialogButton; // the button that closes the dialog
        const char* saved;        // the name the form then saves
    };
    const Case cases[] = {{"OK brings the name back", "TAKE_73", "Bob"}, {"Cancel leaves the box", "CANCEL_72", "Ann"}};
    for (const Case& c : cases) {
        Execute("DELETE FROM Customer");
        // The dialog's scope is set up before the click that opens it.
        const std::string script = "command " + IdOf("ID_CUSTOMER_FORM_60VIEW_FORM") + "\n" + "type " + nameBox +
                                   " Ann\n" + "dialog " + IdOf("IDD_CUSTOMER_DIALOG_70DLG_DIALOG") + "\n" + "type " +
                                   Control("CUSTOMER_NAME_51") + " Bob\n" + "click " + Control(c.dialogButton) +
                                   "\nend\n" + "click " + pick + "\n" + "answer ok\nclick " + store + "\n";
        std::string output;
        EXPECT_EQ(RunProgramHeadless(Program().program, script, output), 0) << c.title << "\n" << script << output;
        EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT Customer_Name FROM Customer"),
                  (std::vector<std::string>{c.saved}))
            << c.title;
    }
}

// A Run button opens the dialog its run text names, with the name typed on the form handed to
// the dialog's name box and to its referrer list, where it is the choice; a Process button runs
// the process of the order's class.
TEST_F(DialogProgramTest, RunOpensTheDialogWithTheFormsValueAndProcessRunsItsProcess)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    const std::string form = "IDC_CUSTOMER_FORM_60VIEW_FORM_";
    Execute("DELETE FROM Customer");
    // In the dialog the name is already there: Save stores it, Cancel closes.
    const std::string script = "command " + IdOf("ID_CUSTOMER_FORM_60VIEW_FORM") + "\n" + "type " +
                               IdOf((form + "CUSTOMER_NAME_51").c_str()) + " Ann\n" + "dialog " +
                               IdOf("IDD_CUSTOMER_DIALOG_70DLG_DIALOG") + "\n" + "answer ok\nclick " +
                               Control("SAVE_71") + "\nclick " + Control("CANCEL_72") + "\nend\n" + "click " +
                               IdOf((form + "GO_63").c_str()) + "\n";
    std::string output;
    EXPECT_EQ(RunProgramHeadless(Program().program, script, output), 0) << script << output;
    EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT Customer_Name, Age, Referrer FROM Customer"),
              (std::vector<std::string>{"Ann|NULL|Ann"}));

    // The dialog's Show opens the customer form with the name typed in the dialog; the form saves it.
    Execute("DELETE FROM Customer");
    EXPECT_EQ(RunProgramHeadless(Program().program,
                                 "dialog " + IdOf("IDD_CUSTOMER_DIALOG_70DLG_DIALOG") + "\n" + "type " +
                                     Control("CUSTOMER_NAME_51") + " Dan\nclick " + Control("SHOW_74") + "\nclick " +
                                     Control("CANCEL_72") + "\nend\ncommand " + IdOf("ID_CUSTOMER_DIALOG_70DLG_FORM") +
                                     "\nanswer ok\nclick " + IdOf((form + "STORE_61").c_str()) + "\n",
                                 output),
              0)
        << output;
    EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT Customer_Name FROM Customer"),
              (std::vector<std::string>{"Dan"}));

    // The dialog's Keep operates the customer form: it saves the name typed in the dialog without
    // asking and closes, so nothing is left to click.
    Execute("DELETE FROM Customer");
    EXPECT_EQ(RunProgramHeadless(Program().program,
                                 "dialog " + IdOf("IDD_CUSTOMER_DIALOG_70DLG_DIALOG") + "\n" + "type " +
                                     Control("CUSTOMER_NAME_51") + " Eve\nclick " + Control("KEEP_76") + "\nclick " +
                                     Control("CANCEL_72") + "\nend\ncommand " + IdOf("ID_CUSTOMER_DIALOG_70DLG_FORM") +
                                     "\n",
                                 output),
              0)
        << output;
    EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT Customer_Name FROM Customer"),
              (std::vector<std::string>{"Eve"}));

    Execute("DELETE FROM Staff WHERE User_Name = 'Cy'");
    EXPECT_EQ(RunProgramHeadless(Program().program,
                                 "command " + IdOf("ID_CUSTOMER_FORM_60VIEW_FORM") + "\nclick " +
                                     IdOf((form + "SELL_64").c_str()) + "\n",
                                 output),
              0)
        << output;
    EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT User_Name, Hours FROM Staff WHERE User_Name = 'Cy'"),
              (std::vector<std::string>{"Cy|3"}));
}

// A dialog run as a process step: what follows it in the run text (the order's process) runs
// after OK and not after Cancel.
TEST_F(DialogProgramTest, ADialogRunAsAProcessGoesOnOnlyAfterOK)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    const std::string form = "IDC_CUSTOMER_FORM_60VIEW_FORM_";
    struct Case
    {
        const char* dialogButton; // the button that closes the dialog
        std::vector<std::string> staff;
    };
    const Case cases[] = {{"CANCEL_72", {}}, {"TAKE_73", {"Cy|3"}}};
    for (const Case& c : cases) {
        Execute("DELETE FROM Staff WHERE User_Name = 'Cy'");
        const std::string script = "command " + IdOf("ID_CUSTOMER_FORM_60VIEW_FORM") + "\n" + "type " +
                                   IdOf((form + "CUSTOMER_NAME_51").c_str()) + " Ann\n" + "dialog " +
                                   IdOf("IDD_CUSTOMER_DIALOG_70DLG_DIALOG") + "\n" + "click " +
                                   Control(c.dialogButton) + "\nend\n" + "click " + IdOf((form + "CHECK_65").c_str()) +
                                   "\n";
        std::string output;
        EXPECT_EQ(RunProgramHeadless(Program().program, script, output), 0) << c.dialogButton << "\n" << output;
        EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT User_Name, Hours FROM Staff WHERE User_Name = 'Cy'"),
                  c.staff)
            << c.dialogButton;
    }
}

// A dialog's button opens the customer form waiting, with the name typed in the dialog: the form
// saves it; the dialog's Save, which was to follow when the form closed, never runs, since the
// dialog has gone by then.
TEST_F(DialogProgramTest, AFormOpenedWaitingFromTheDialogTakesItsValue)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    Execute("DELETE FROM Customer");
    std::string output;
    EXPECT_EQ(RunProgramHeadless(Program().program,
                                 "dialog " + IdOf("IDD_CUSTOMER_DIALOG_70DLG_DIALOG") + "\n" + "type " +
                                     Control("CUSTOMER_NAME_51") + " Dan\nclick " + Control("LATER_75") + "\nclick " +
                                     Control("CANCEL_72") + "\nend\ncommand " + IdOf("ID_CUSTOMER_DIALOG_70DLG_FORM") +
                                     "\nanswer ok\nclick " + IdOf("IDC_CUSTOMER_FORM_60VIEW_FORM_STORE_61") + "\n",
                                 output),
              0)
        << output;
    EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT Customer_Name FROM Customer"),
              (std::vector<std::string>{"Dan"}));
}

// A dialog off the menu that a form calls is not asked about and gets no command; one that no
// form calls goes on the menu when the designer answers Yes, and stays off it on No. The program
// of all three compiles, and each dialog opens where it should.
TEST_F(DialogProgramTest, DialogsOffTheMenuFollowTheDesignersAnswer)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    EXPECT_EQ(Program().nFlagged, 0) << Program().Explain();
    auto asked = [](const char* name) {
        for (const CString& box : Program().boxes)
            if (box.Find("Do you allow to add this form name in the menu") >= 0 && box.Find(name) >= 0)
                return true;
        return false;
    };
    EXPECT_TRUE(asked("Spare Dialog(id= 90)")) << Program().Explain();
    EXPECT_TRUE(asked("Extra Dialog(id= 92)")) << Program().Explain();
    EXPECT_FALSE(asked("Note Dialog")) << Program().Explain();
    // Only the dialog answered Yes has a command on the menu; the others none at all.
    const std::string script = ReadFileBytes(Program().outputFolder + "/Shop.rc");
    const std::string header = ReadFileBytes(Program().outputFolder + "/Shop.h");
    EXPECT_NE(script.find("\"Extra Dialog\", ID_EXTRA_DIALOG_92DLG_FORM"), std::string::npos) << script;
    for (const auto& [id, name] : {std::pair{"ID_SPARE_DIALOG_90DLG_FORM", "Spare_Dialog_90"},
                                    std::pair{"ID_NOTE_DIALOG_94DLG_FORM", "Note_Dialog_94"}}) {
        EXPECT_EQ(script.find(id), std::string::npos) << name;
        EXPECT_EQ(header.find(std::string("On") + name + "DlgForm"), std::string::npos) << name;
    }
    std::string output;
    EXPECT_EQ(RunProgramHeadless(Program().program,
                                 "dialog " + IdOf("IDD_EXTRA_DIALOG_92DLG_DIALOG") + "\nclick " +
                                     IdOf("IDC_EXTRA_DIALOG_92DLG_FORM_CLOSE_93") + "\nend\ncommand " +
                                     IdOf("ID_EXTRA_DIALOG_92DLG_FORM") + "\n",
                                 output),
              0)
        << output;
    EXPECT_EQ(RunProgramHeadless(Program().program,
                                 "command " + IdOf("ID_CUSTOMER_FORM_60VIEW_FORM") + "\ndialog " +
                                     IdOf("IDD_NOTE_DIALOG_94DLG_DIALOG") + "\nclick " +
                                     IdOf("IDC_NOTE_DIALOG_94DLG_FORM_CLOSE_95") + "\nend\nclick " +
                                     IdOf("IDC_CUSTOMER_FORM_60VIEW_FORM_NOTE_66") + "\n",
                                 output),
              0)
        << output;
}

} // namespace
