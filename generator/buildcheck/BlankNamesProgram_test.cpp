// A designer's own names in a generated program: the guest book, whose columns are named with
// blanks, Chinese and an apostrophe ("Guest ID", "客人姓名", "Owner's Note"), gets a form view and
// a dialog on the menu with a button of every kind that reads or writes a row by the values typed
// (Save, Load, Select, Delete Record, Change, Save Existed, Select Deleting and Login; a Select
// Changing button of a form view or dialog runs its run text, as any other kind does). The program is generated, built and run headless with scripts; the
// rows are read back from its database with SQLite. A web form on the same table, with a button of
// every such kind and those of Save, is built into one web program and run as a CGI program. On
// the form view the note's label is designed over the start of its box, as a label placed close
// to the form's left edge once was.

#include "testing/KeptPasswords.h"
#include "testing/OrvoTest.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemPasswordProbe.h"
#include "testing/SystemWebProgram.h"

#include "common/Globals.h"
#include "common/TextConversions.h"
#include "platform/core/Path.h"
#include "platform/sys/PasswordHash.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// The buttons of both forms: name and kind; ids follow the form's id from + 10 on.
const char* const kButtons[][2] = {{"Save", "Button Save"},
                                   {"Load", "Button Load"},
                                   {"Find", "Button Select"},
                                   {"Remove", "Button Delete Record"},
                                   {"Change", "Button Change"},
                                   {"Keep", "Button Save Existed"},
                                   {"Drop", "Button Select Deleting"},
                                   {"Enter", "Button Login"}};

// A form (view or dialog) on the guest book: a box for every field and the buttons above.
void AddGuestForm(GeneratorFixture& model, long form, const char* name, const char* kind)
{
    CString programmingName = name;
    programmingName.Replace(' ', '_');
    model.AddObject(form, name, kind, programmingName);
    AddMemberRow(12, form);
    // Each box under a label that shows the field's shown name. On the form view the note's label
    // follows its box, as the designer places a box with its label.
    const bool formView = CString(kind).Find("Form") == 0;
    for (long field : GuestBookFields()) {
        const long label = form + 60 + (field - 151);
        const bool labelAfterBox = formView && field == 153;
        // The note's label has a programming name with an apostrophe, as the definition form takes
        // one typed for a label: its control is written with the identifier the header defines.
        model.AddObject(label, "Label " + IntToText(label), "Label",
                        (field == 153 ? "Label'" : "Label_") + IntToText(label));
        ExecuteModelSql("UPDATE Matter SET FormShow_Name = (SELECT FormShow_Name FROM Matter WHERE Matter_ID = " +
                        IntToText(field) + ") WHERE Matter_ID = " + IntToText(label));
        AddMemberRow(form, label);
        if (!labelAfterBox)
            AddFormItemRow(form, label, "Label");
        AddFormItemRow(form, field, field == 155 ? "EditBoxPassword" : "EditBox");
        GeneratorFixture::SetFormItemColumn(form, field, "Database_TableID", "150");
        if (labelAfterBox)
            AddFormItemRow(form, label, "Label");
    }
    long id = form + 10;
    for (const auto& button : kButtons) {
        model.AddObject(id, button[0], button[1], button[0]);
        AddMemberRow(form, id);
        AddFormItemRow(form, id, button[1]);
        GeneratorFixture::SetFormItemColumn(form, id, "Database_TableID", "150");
        if (CString(button[1]).Find("Select") >= 0 || CString(button[1]) == "Button Delete Record")
            GeneratorFixture::SetFormItemColumn(form, id, "Run_A_Dialog_Form", "150");
        if (CString(button[1]) == "Button Login")
            GeneratorFixture::SetFormItemColumn(form, id, "Same_Database_Data", "'Guest_ID:151;Pass_Word:155'");
        ++id;
    }
    // The shown names of the form and of two buttons carry Chinese and an apostrophe too.
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'Guest''s ' || Name || ' 客人' WHERE Matter_ID = " + IntToText(form));
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = '保存' WHERE Matter_ID = " + IntToText(form + 10));
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'Guest''s Find' WHERE Matter_ID = " + IntToText(form + 12));
    LayOutFormItems(form);
    // There it also runs on over the start of its box, as a label placed close to the form's left
    // edge did before labels kept their room.
    if (formView)
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET X1 = 60, X2 = 230 WHERE FormingMatter_ID = " + IntToText(form) +
                        " AND SubMatter_ID = " + IntToText(form + 60 + (153 - 151)));
}

// The two forms of the program: the prefix of their control ids, their item in the Form menu and
// whether they are a dialog (whose steps run in its scope and end with Esc).
struct GuestForm
{
    const char* title;
    const char* controls;
    const char* menuItem; // its item in the Form menu
    const char* dialog;   // the dialog's template id, or nullptr for the form view
    long buttons;         // the id of the first button
};
const GuestForm kForms[] = {
    {"form view", "IDC_GUEST_FORM_160VIEW_FORM_", "Guest's Guest Form 客人", nullptr, 170},
    {"dialog", "IDC_GUEST_DIALOG_180DLG_FORM_", "Guest's Guest Dialog 客人", "IDD_GUEST_DIALOG_180DLG_DIALOG", 190},
};

// The two guests' rows, their passwords "it's" and "pw" kept as hashes.
std::string TwoGuestsSql()
{
    return "INSERT INTO Guest_Book ([Guest ID], [Guest Name], [Owner Note], [Visit Count], [Pass Word]) VALUES "
           "('G 1', '李雷', 'O''Hara', 2, '" + KeptPassword("it's") + "'), ('G 2', '韩梅梅', 'Bo''s', 5, '" +
           KeptPassword("pw") + "')";
}
const char* const kRowsSql =
    "SELECT [Guest ID], [Guest Name], [Owner Note], [Visit Count], [Pass Word] FROM Guest_Book ORDER BY rowid";

class BlankNamesProgramTest : public OrvoTest
{
protected:
    static const GeneratedProgram& Program()
    {
        static GeneratedProgram program = [] {
            GeneratorFixture model;
            AddFixtureWithoutForms(model);
            AddGuestBookTable(model);
            AddGuestForm(model, 160, "Guest Form", "Form On Menu");
            AddGuestForm(model, 180, "Guest Dialog", "Dialog On Menu");
            // A form of no table: a memo of its own and Save.
            model.AddObject(300, "Plain Form", "Form On Menu", "Plain_Form");
            AddMemberRow(12, 300);
            model.AddObject(301, "Memo", "Text", "Memo");
            model.AddObject(302, "Save", "Button Save", "Save");
            for (long item : {301L, 302L}) {
                AddMemberRow(300, item);
                AddFormItemRow(300, item, item == 301 ? "EditBox" : "Button Save");
            }
            LayOutFormItems(300);
            return GenerateAndBuild(model, "Guests", NormalizePath(AfxGetTempFolder() + "/blank names program"));
        }();
        return program;
    }

    static std::string IdOf(const std::string& name) { return ResourceIdOf(Program(), name); }
    // The control of a field (by its programming name and id) or of a button (by its place in
    // the list of buttons).
    static std::string Field(const GuestForm& form, const char* field)
    {
        return IdOf(std::string(form.controls) + field);
    }
    static std::string Button(const GuestForm& form, size_t index)
    {
        CString name = kButtons[index][0];
        name.MakeUpper();
        return IdOf(std::string(form.controls) + name.GetString() + "_" + std::to_string(form.buttons + index));
    }
    // "type" steps for the fields, in order: id, name, note, visits, password; nullptr leaves one.
    static std::string Type(const GuestForm& form, std::vector<const char*> values)
    {
        static const char* const fields[] = {"GUEST_ID_151", "GUEST_NAME_152", "OWNER_NOTE_153", "VISIT_COUNT_154",
                                             "PASS_WORD_155"};
        std::string steps;
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i])
                steps += "type " + Field(form, fields[i]) + " " + values[i] + "\n";
        return steps;
    }
    static std::string Click(const GuestForm& form, size_t index) { return "click " + Button(form, index) + "\n"; }

    // Runs the program with the form opened from the Form menu, as the program starts, and the
    // steps taken on it; the exit code and what the program wrote.
    static int Run(const GuestForm& form, const std::string& steps, std::string& output,
                   const std::vector<std::string>& environment = {})
    {
        const std::string menu = std::string("menu Form/") + form.menuItem + "\n";
        const std::string script =
            form.dialog ? "dialog " + IdOf(form.dialog) + "\n" + steps + "key 27\nend\n" + menu : menu + steps;
        return RunProgramHeadless(Program().program, script, output, environment);
    }
    static void Run(const GuestForm& form, const std::string& steps)
    {
        std::string output;
        EXPECT_EQ(Run(form, steps, output), 0) << form.title << "\n" << steps << "\n" << output;
    }

    static std::string Database() { return DepotDatabaseOf(Program()); }
    static void Execute(const char* sql) { ExecuteOnDatabase(Database(), sql); }
    // Two guests to find, change and delete, their passwords kept as the program keeps them.
    static void TwoGuests()
    {
        Execute("DELETE FROM Guest_Book");
        Execute(TwoGuestsSql().c_str());
    }
    // The rows, each password shown as the one its hash was made from (of the two guests' or the
    // candidates).
    static std::vector<std::string> Rows(const std::vector<std::string>& candidates = {})
    {
        return RowsWithPasswordsShown(QueryWithSqlite(Database().c_str(), kRowsSql), 4, candidates);
    }
};

// Indexes of kButtons.
enum { kSave, kLoad, kFind, kRemove, kChange, kKeep, kDrop, kEnter };

TEST_F(BlankNamesProgramTest, SaveStoresTheValuesTyped)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    EXPECT_EQ(Program().nFlagged, 0) << Program().Explain();
    for (const GuestForm& form : kForms) {
        Execute("DELETE FROM Guest_Book");
        Run(form, Type(form, {"G 1", "王小明", "it's mine", "3", "pa'ss"}) + "answer ok\n" + Click(form, kSave));
        // The password is kept as a hash of the text typed, which the database never holds.
        EXPECT_EQ(Rows({"pa'ss"}), (std::vector<std::string>{"G 1|王小明|it's mine|3|pa'ss"})) << form.title;
        EXPECT_EQ(QueryWithSqlite(Database().c_str(), "SELECT count(*) FROM Guest_Book WHERE [Pass Word] LIKE '%pa''ss%'"),
                  (std::vector<std::string>{"0"}))
            << form.title;
    }
}

// Load and Select show the row that matches what was typed (a Chinese name, a note with an
// apostrophe) but never its password: Save Existed then writes the count typed over it into the
// row of its key, and the password box, left empty, keeps the password kept.
TEST_F(BlankNamesProgramTest, LoadAndSelectShowTheRowOfTheValuesTyped)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    for (const GuestForm& form : kForms) {
        for (size_t finder : {kLoad, kFind}) {
            TwoGuests();
            Run(form, Type(form, {nullptr, "韩梅梅"}) + Click(form, finder) + Type(form, {nullptr, nullptr, nullptr, "9"}) +
                          "answer ok\n" + Click(form, kKeep));
            EXPECT_EQ(Rows(), (std::vector<std::string>{"G 1|李雷|O'Hara|2|it's", "G 2|韩梅梅|Bo's|9|pw"}))
                << form.title << " " << kButtons[finder][0];
            TwoGuests();
            Run(form, Type(form, {nullptr, nullptr, "O'Hara"}) + Click(form, finder) +
                          Type(form, {nullptr, nullptr, nullptr, "7"}) + "answer ok\n" + Click(form, kKeep));
            EXPECT_EQ(Rows(), (std::vector<std::string>{"G 1|李雷|O'Hara|7|it's", "G 2|韩梅梅|Bo's|5|pw"}))
                << form.title << " " << kButtons[finder][0];
        }
    }
}

// Delete Record and Select Deleting ask, then delete the row of the values typed and only it.
TEST_F(BlankNamesProgramTest, DeleteRecordAndSelectDeletingRemoveOnlyTheRowTyped)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    for (const GuestForm& form : kForms)
        for (size_t remover : {kRemove, kDrop}) {
            TwoGuests();
            Run(form, Type(form, {nullptr, nullptr, "Bo's"}) + "answer yes\nanswer ok\n" + Click(form, remover));
            EXPECT_EQ(Rows(), (std::vector<std::string>{"G 1|李雷|O'Hara|2|it's"})) << form.title;
            Run(form, Type(form, {"G 1"}) + "answer no\n" + Click(form, remover));
            EXPECT_EQ(Rows().size(), 1u) << form.title << ": No keeps the row";
        }
}

// Change and Save Existed write the values typed into the row of the key typed.
TEST_F(BlankNamesProgramTest, ChangeAndSaveExistedWriteTheRowOfTheKey)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    for (const GuestForm& form : kForms)
        for (size_t writer : {kChange, kKeep}) {
            TwoGuests();
            Run(form, Type(form, {"G 2", "新名字", "x'y", "4", "p"}) + "answer ok\n" + Click(form, writer));
            EXPECT_EQ(Rows({"p"}), (std::vector<std::string>{"G 1|李雷|O'Hara|2|it's", "G 2|新名字|x'y|4|p"}))
                << form.title << " " << kButtons[writer][0];
        }
}

// A key typed with blanks or invisible characters around it finds the row of its key, as Save
// keeps the key without them: Load shows the row, Save Existed writes into it and Delete Record
// deletes it.
TEST_F(BlankNamesProgramTest, AKeyTypedWithBlanksAroundItFindsItsRow)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    for (const GuestForm& form : kForms) {
        TwoGuests();
        Run(form, Type(form, {"\"G 2 \""}) + Click(form, kLoad) + Type(form, {nullptr, nullptr, nullptr, "9"}) +
                      "answer ok\n" + Click(form, kKeep));
        EXPECT_EQ(Rows(), (std::vector<std::string>{"G 1|李雷|O'Hara|2|it's", "G 2|韩梅梅|Bo's|9|pw"})) << form.title;
        Run(form, Type(form, {"\"\xC2\xA0G 2\xE2\x80\x8E\"", nullptr, nullptr, "4"}) + "answer ok\n" + Click(form, kKeep));
        EXPECT_EQ(Rows(), (std::vector<std::string>{"G 1|李雷|O'Hara|2|it's", "G 2|NULL|NULL|4|pw"})) << form.title;
        Run(form, Type(form, {"\"\tG 2\xE2\x81\xA0\""}) + "answer yes\nanswer ok\n" + Click(form, kRemove));
        EXPECT_EQ(Rows(), (std::vector<std::string>{"G 1|李雷|O'Hara|2|it's"})) << form.title;
    }
}

// Login checks exactly the two items appointed to it, the guest's id and the password, whatever
// else the form shows: a guest is let in with the other boxes empty or holding what the row does
// not, the id without the blanks or zero-width characters typed around it; a wrong or empty password, the password of
// another guest and an unknown id are refused. The box is left unanswered, so that the run names
// its text.
TEST_F(BlankNamesProgramTest, LoginChecksTheIdAndThePasswordAppointedToIt)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    const char* const welcome = "Welcome.";
    const char* const refused = "The user name or the password is not right.";
    const struct
    {
        std::vector<const char*> values; // id, name, note, visits, password
        const char* box;
    } cases[] = {{{"G 1", "李雷", "O'Hara", nullptr, "it's"}, welcome},
                 {{"G 1", nullptr, nullptr, nullptr, "it's"}, welcome},
                 {{"G 1", "Somebody", "not the note", "9", "it's"}, welcome},
                 {{"\"G 1 \"", nullptr, nullptr, nullptr, "it's"}, welcome},
                 {{"\"\xE2\x80\x8BG 1\xC2\xA0\"", nullptr, nullptr, nullptr, "it's"}, welcome},
                 {{"G 1", "李雷", "O'Hara", nullptr, "its"}, refused},
                 {{"G 1", "李雷", "O'Hara", nullptr, nullptr}, refused},
                 {{"G 1", nullptr, nullptr, nullptr, "pw"}, refused},
                 {{"G 9", nullptr, nullptr, nullptr, "it's"}, refused}};
    for (const GuestForm& form : kForms) {
        TwoGuests();
        for (const auto& c : cases) {
            std::string output;
            const std::string steps = Type(form, c.values) + Click(form, kEnter);
            EXPECT_EQ(Run(form, steps, output), 1) << form.title << "\n" << steps << "\n" << output;
            EXPECT_NE(output.find(std::string("unanswered message box: \"") + c.box + "\""), std::string::npos)
                << form.title << "\n" << steps << "\n" << output;
        }
    }
}

// Login hashes the password typed once, whatever the id: for an id the guest book holds, with the
// right password or a wrong one, and for an id it does not hold, the program derives one hash of
// the rounds of a new hash, so that the time of its answer does not tell which ids are kept. (Seen
// through the hashes the program derives, not timed.)
TEST_F(BlankNamesProgramTest, LoginHashesThePasswordTypedAlsoForAnUnknownId)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    const struct
    {
        const char* id;
        const char* password;
        const char* box;
    } cases[] = {{"G 1", "it's", "Welcome."},
                 {"G 1", "its", "The user name or the password is not right."},
                 {"G 9", "it's", "The user name or the password is not right."}};
    PasswordHashProbe probe;
    for (const GuestForm& form : kForms) {
        TwoGuests();
        for (const auto& c : cases) {
            std::string output;
            probe.TakeRounds();
            EXPECT_EQ(Run(form, Type(form, {c.id, nullptr, nullptr, nullptr, c.password}) + Click(form, kEnter), output,
                          probe.Environment()),
                      1)
                << output;
            EXPECT_NE(output.find(std::string("unanswered message box: \"") + c.box + "\""), std::string::npos)
                << form.title << " " << c.id << "\n" << output;
            EXPECT_EQ(probe.TakeRounds(), std::vector<int>{PASSWORD_HASH_ROUNDS}) << form.title << " " << c.id;
        }
    }
}

// A Save that would store an empty key or one that a row holds already, also with blanks around
// it (the blanks of Unicode and the zero-width characters too), is refused with a message and
// stores nothing.
TEST_F(BlankNamesProgramTest, SaveRefusesAnEmptyOrATakenKey)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    const struct
    {
        const char* title;
        const char* key;
        const char* box;
    } cases[] = {{"an empty key", nullptr, "Nothing is stored: the key 'Guest ID' is empty."},
                 {"a taken key", "G 2", "Nothing is stored: a record with 'Guest ID' = 'G 2' exists already."},
                 {"a taken key with a blank after it", "\"G 2 \"", "Nothing is stored: a record with 'Guest ID' = 'G 2' exists already."},
                 {"a key of blanks alone", "\"   \"", "Nothing is stored: the key 'Guest ID' is empty."},
                 {"a taken key with a tab after it", "\"G 2\t\"", "Nothing is stored: a record with 'Guest ID' = 'G 2' exists already."},
                 {"a taken key with a no-break space after it", "\"G 2\xC2\xA0\"",
                  "Nothing is stored: a record with 'Guest ID' = 'G 2' exists already."},
                 {"a taken key after a zero-width space", "\"\xE2\x80\x8BG 2\"",
                  "Nothing is stored: a record with 'Guest ID' = 'G 2' exists already."},
                 {"a key of a no-break space alone", "\"\xC2\xA0\"", "Nothing is stored: the key 'Guest ID' is empty."},
                 {"a key of a zero-width space alone", "\"\xE2\x80\x8B\"", "Nothing is stored: the key 'Guest ID' is empty."},
                 {"a key of an ideographic space alone", "\"\xE3\x80\x80\"", "Nothing is stored: the key 'Guest ID' is empty."}};
    for (const GuestForm& form : kForms)
        for (const auto& c : cases) {
            TwoGuests();
            std::string output;
            EXPECT_EQ(Run(form, Type(form, {c.key, "Ann", "n", "1", "p"}) + Click(form, kSave), output), 1)
                << form.title << " " << c.title << "\n" << output;
            EXPECT_NE(output.find(std::string("unanswered message box: \"") + c.box + "\""), std::string::npos)
                << form.title << " " << c.title << "\n" << output;
            EXPECT_EQ(Rows().size(), 2u) << form.title << " " << c.title;
        }
}

// Save on a form whose items belong to no table stores nothing and says so.
TEST_F(BlankNamesProgramTest, SaveOnAFormWithoutATableSaysThatNothingIsStored)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    std::string output;
    EXPECT_EQ(RunProgramHeadless(Program().program,
                                 "menu Form/Plain Form\ntype " + IdOf("IDC_PLAIN_FORM_300VIEW_FORM_MEMO_301") +
                                     " a note\nclick " + IdOf("IDC_PLAIN_FORM_300VIEW_FORM_SAVE_302") + "\n",
                                 output),
              1)
        << output;
    EXPECT_NE(output.find("unanswered message box: \"Nothing is stored: this form has no database table.\""),
              std::string::npos)
        << output;
}

// The note's label, designed over the start of its box and after it, ends before the box in the
// program's resource script: it never paints over what the box shows.
TEST_F(BlankNamesProgramTest, ALabelDesignedOverItsBoxEndsBeforeIt)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    const std::string script = ReadFileBytes(Program().outputFolder + "/Guests.rc");
    // x and width of a control's line: its identifier, then x, y, width and height.
    auto span = [&](const std::string& identifier) {
        const size_t at = script.find(identifier + ",");
        EXPECT_NE(at, std::string::npos) << identifier;
        int x = 0, y = 0, w = 0;
        if (at != std::string::npos)
            std::sscanf(script.c_str() + at + identifier.size() + 1, "%d,%d,%d", &x, &y, &w);
        return std::pair<int, int>{x, w};
    };
    const auto [labelX, labelWidth] = span("IDC_GUEST_FORM_160VIEW_FORM_LABEL_222_222");
    const auto [boxX, boxWidth] = span("IDC_GUEST_FORM_160VIEW_FORM_OWNER_NOTE_153");
    EXPECT_GT(labelWidth, 0);
    EXPECT_GT(boxWidth, 0);
    EXPECT_LT(labelX + labelWidth, boxX);
}

// On a display (under Xvfb): the program starts with the Form menu on its bar, which opens the
// guest form with its boxes and buttons where the designer put them; pictures of both go to the
// screenshots folder. The form without a table still says that nothing is stored.
TEST_F(BlankNamesProgramTest, TheFormMenuOpensALaidOutFormOnScreen)
{
    const char* flag = std::getenv("ORVO_UNDER_XVFB");
    const char* display = std::getenv("DISPLAY");
    if (!flag || *flag != '1' || !display || !*display)
        GTEST_SKIP() << "not under xvfb-run: the program is not started on a display";
    ASSERT_TRUE(Program().built) << Program().Explain();
    std::filesystem::create_directories(ORVO_SCREENSHOT_DIR);
    const std::string start = std::string(ORVO_SCREENSHOT_DIR) + "/generated-program-start.png";
    const std::string form = std::string(ORVO_SCREENSHOT_DIR) + "/generated-program-guest-form.png";
    for (const std::string& file : {start, form})
        std::filesystem::remove(file);
    TwoGuests();
    const GuestForm& guest = kForms[0];
    std::string output;
    EXPECT_EQ(RunProgramOnDisplay(Program().program,
                                  "picture " + start + "\nmenu Form/" + guest.menuItem + "\n" +
                                      Type(guest, {nullptr, "韩梅梅"}) + Click(guest, kLoad) + "picture " + form +
                                      "\nmenu Form/Plain Form\nclick " + IdOf("IDC_PLAIN_FORM_300VIEW_FORM_SAVE_302") +
                                      "\n",
                                  output),
              1)
        << output;
    EXPECT_NE(output.find("unanswered message box: \"Nothing is stored: this form has no database table.\""),
              std::string::npos)
        << output;
    for (const std::string& file : {start, form}) {
        std::error_code error;
        EXPECT_GT(std::filesystem::file_size(file, error), 1000u) << file << "\n" << output;
    }
}

// ---- The web program ----

// The web form 200 on the guest book, captured from guests.htm: a box for every field (the page's
// controls guest_1 to guest_5, elements 201 to 205) and a button of every kind that reads or
// writes a row by the values typed (ids from 210 on). Copy stores the key and the name typed as a
// new row of the guest book.
const char* const kWebButtons[][2] = {{"Save", "Button Save"},          {"Fresh", "Button Save New"},
                                      {"Append", "Button Add"},         {"Load", "Button Load"},
                                      {"Find", "Button Select"},        {"Remove", "Button Delete Record"},
                                      {"Change", "Button Change"},      {"Keep", "Button Save Existed"},
                                      {"Drop", "Button Select Deleting"}, {"Enter", "Button Login"},
                                      {"Copy", "Button Select Changing"}};

std::string GuestPage()
{
    std::string page = "<html><head><title>Guests</title></head><body>\n<form name=\"guests\" action=\"x\">\n";
    for (int field = 1; field <= 5; ++field)
        page += "<input type=\"" + std::string(field == 5 ? "password" : "text") + "\" name=\"guest_" +
                std::to_string(field) + "\">\n";
    long id = 210;
    for (const auto& button : kWebButtons)
        page += std::string("<input type=\"submit\" name=\"") + button[0] + "_" + std::to_string(id++) + "\" value=\"" +
                button[0] + "\">\n";
    return page + "</form>\n</body></html>\n";
}

void AddGuestWebForm(GeneratorFixture& model)
{
    AddFixtureWithoutForms(model);
    AddGuestBookTable(model);
    model.AddObject(200, "Guest Web", "Web Form", "Guest_Web");
    AddMemberRow(12, 200);
    for (long field : GuestBookFields()) {
        const long element = 200 + (field - 150);
        model.AddObject(element, "guest_" + IntToText(field - 150), "Web Element", "guest_" + IntToText(field - 150));
        AddFormItemRow(200, field, field == 155 ? "EditBoxPassword" : "EditBox");
        GeneratorFixture::SetFormItemColumn(200, field, "Web_SubMatter_ID", IntToText(element));
        GeneratorFixture::SetFormItemColumn(200, field, "Database_TableID", "150");
    }
    long id = 210;
    for (const auto& button : kWebButtons) {
        model.AddObject(id, button[0], button[1], button[0]);
        AddMemberRow(200, id);
        AddFormItemRow(200, id, button[1]);
        GeneratorFixture::SetFormItemColumn(200, id, "Database_TableID", "150");
        if (CString(button[1]).Find("Select") >= 0 || CString(button[1]) == "Button Delete Record")
            GeneratorFixture::SetFormItemColumn(200, id, "Run_A_Dialog_Form", "150");
        if (CString(button[1]) == "Button Login")
            GeneratorFixture::SetFormItemColumn(200, id, "Same_Database_Data", "'Guest_ID:151;Pass_Word:155'");
        ++id;
    }
    model.AddObject(199, "Guest Page", "Web Page", "Guest_Page");
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\guests.htm' WHERE Matter_ID = 199");
    ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) VALUES (199, 200, '')");
    ExecuteModelSql("INSERT INTO SUBMIT_TARGETS (FormingMatterID, SubMatterID, Send_Same_Data_List, Target_Data_List, "
                    "Receive_Data_List, Target_Address, Target_Type) VALUES (200, 220, 'Guest_ID:151;Guest_Name:152', "
                    "'Guest_ID:151;Guest_Name:152', '', 'Guest_Book:150', 'Table')");
    ExecuteModelSql("UPDATE Matter SET X = 400, Y = 300 WHERE Matter_ID = 200");
}

const WebProgram& GuestWebProgram()
{
    static WebProgram program = [] {
        GeneratorFixture model;
        AddGuestWebForm(model);
        return GenerateAndBuildWebProgram(model, 1, "GuestWeb", {{"guests.htm", GuestPage()}});
    }();
    return program;
}

// The request body of the values typed (id, name, note, visits, password; nullptr leaves a box
// empty) and the button pressed.
std::string WebBody(std::vector<const char*> values, const char* button)
{
    auto encoded = [](const std::string& text) {
        std::string out;
        for (unsigned char c : text) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += std::isalnum(c) ? std::string(1, (char)c) : c == ' ' ? std::string("+") : std::string(hex);
        }
        return out;
    };
    std::string body;
    for (size_t i = 0; i < 5; ++i)
        body += "guest_" + std::to_string(i + 1) + "=" + (i < values.size() && values[i] ? encoded(values[i]) : "") + "&";
    for (size_t i = 0; i < std::size(kWebButtons); ++i)
        if (std::string(kWebButtons[i][0]) == button)
            return body + button + "_" + std::to_string(210 + i) + "=" + button;
    ADD_FAILURE() << "no button " << button;
    return body;
}

// Every button kind on the web page, on the guest book holding the two guests: the message shown,
// the values of the page's boxes and the rows afterwards (empty: as before), each password shown
// as the one its hash was made from. Keys are kept without the blanks around them; Login checks
// the id and the password appointed to it, whatever the other boxes hold.
TEST_F(BlankNamesProgramTest, EveryButtonKindOfTheWebFormWorksOnTheColumnsWithBlanks)
{
    const WebProgram& web = GuestWebProgram();
    ASSERT_TRUE(web.built) << web.Explain();
    EXPECT_EQ(web.nFlagged, 0) << web.Explain();
    const std::string database = (web.folder + "/db/Depot.mdb").GetString();
    const std::vector<std::string> two = {"G 1|李雷|O'Hara|2|it's", "G 2|韩梅梅|Bo's|5|pw"};
    const std::string typed = "G 3|王小明|it's mine|3|pa'ss";
    struct Case
    {
        const char* button;
        std::vector<const char*> values;
        const char* shown;
        std::map<std::string, std::string> boxes;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"Save", {"G 3", "王小明", "it's mine", "3", "pa'ss"}, "The record is saved.", {}, {two[0], two[1], typed}},
        {"Fresh", {"G 3", "王小明", "it's mine", "3", "pa'ss"}, "The record is saved.", {}, {two[0], two[1], typed}},
        {"Append", {"G 3", "王小明", "it's mine", "3", "pa'ss"}, "The record is added.", {{"guest_1", ""}},
         {two[0], two[1], typed}},
        {"Save", {"G 2", "x"}, "Nothing is stored: a record with 'Guest ID' = 'G 2' exists already.", {}, {}},
        {"Save", {" G 2 ", "x"}, "Nothing is stored: a record with 'Guest ID' = 'G 2' exists already.", {}, {}},
        {"Save", {"G 2\t", "x"}, "Nothing is stored: a record with 'Guest ID' = 'G 2' exists already.", {}, {}},
        {"Save", {" \t ", "x"}, "Nothing is stored: the key 'Guest ID' is empty.", {}, {}},
        {"Save", {" G 3 ", "王小明", "it's mine", "3", "pa'ss"}, "The record is saved.", {}, {two[0], two[1], typed}},
        {"Fresh", {nullptr, "x"}, "Nothing is stored: the key 'Guest ID' is empty.", {}, {}},
        {"Load", {"G 2", nullptr, nullptr, nullptr, "typed"}, "",
         {{"guest_2", "韩梅梅"}, {"guest_3", "Bo's"}, {"guest_4", "5"}, {"guest_5", ""}}, {}},
        {"Find", {nullptr, "韩梅梅"}, "", {{"guest_1", "G 2"}, {"guest_3", "Bo's"}}, {}},
        {"Find", {nullptr, nullptr, "O'Hara"}, "", {{"guest_1", "G 1"}, {"guest_2", "李雷"}}, {}},
        {"Find", {nullptr, nullptr, "Nobody's"}, "No record matches the values of the form.", {}, {}},
        {"Remove", {"G 2"}, "The record is deleted.", {}, {two[0]}},
        {"Drop", {nullptr, nullptr, "Bo's"}, "The record is deleted.", {}, {two[0]}},
        {"Change", {"G 2", "新名字", "x'y", "4", "p"}, "The record is saved.", {}, {two[0], "G 2|新名字|x'y|4|p"}},
        {"Keep", {"G 2", "新名字", "x'y", "4", "p"}, "The record is saved.", {}, {two[0], "G 2|新名字|x'y|4|p"}},
        {"Enter", {"G 1", "李雷", "O'Hara", nullptr, "it's"}, "Welcome.", {}, {}},
        {"Enter", {"G 1", "Somebody", "not the note", "9", "it's"}, "Welcome.", {}, {}},
        {"Enter", {" G 1\t", nullptr, nullptr, nullptr, "it's"}, "Welcome.", {}, {}},
        {"Enter", {"G 1", "李雷", "O'Hara", nullptr, "its"}, "The user name or the password is not right.", {}, {}},
        {"Enter", {"G 1", "李雷", "O'Hara", nullptr, nullptr}, "The user name or the password is not right.", {}, {}},
        {"Enter", {"G 2", nullptr, nullptr, nullptr, "it's"}, "The user name or the password is not right.", {}, {}},
        {"Copy", {"G 3", "王小明"}, "The values are stored.", {}, {two[0], two[1], "G 3|王小明||0|"}},
        // A key typed with blanks or invisible characters around it finds the row of its key.
        {"Load", {"G 2\xC2\xA0 "}, "", {{"guest_1", "G 2"}, {"guest_2", "韩梅梅"}}, {}},
        {"Find", {" G 2\xE2\x80\x8E"}, "", {{"guest_2", "韩梅梅"}, {"guest_3", "Bo's"}}, {}},
        {"Remove", {"\tG 2 "}, "The record is deleted.", {}, {two[0]}},
        {"Drop", {"G 2\xE2\x80\x8B"}, "The record is deleted.", {}, {two[0]}},
        {"Change", {" G 2 ", "新名字", "x'y", "4", "p"}, "The record is saved.", {}, {two[0], "G 2|新名字|x'y|4|p"}},
        {"Keep", {"\xE2\x81\xA0G 2", "新名字", "x'y", "4", "p"}, "The record is saved.", {}, {two[0], "G 2|新名字|x'y|4|p"}},
    };
    for (const Case& c : cases) {
        ExecuteOnDatabase(database, "DELETE FROM Guest_Book");
        ExecuteOnDatabase(database, TwoGuestsSql().c_str());
        const std::string title = std::string(c.button) + " " + (c.values[0] ? c.values[0] : "") + " " +
                                  (c.values.size() > 2 && c.values[2] ? c.values[2] : "");
        const CgiAnswer answer = RunCgi(web.program, "POST", WebBody(c.values, c.button));
        EXPECT_EQ(answer.exitCode, 0) << title;
        EXPECT_EQ(PageText(answer).find("no such column"), std::string::npos) << title << ": " << answer.body;
        EXPECT_NE(PageText(answer).find(c.shown), std::string::npos) << title << ": " << answer.body;
        const ParsedPage page = Parse(answer.body);
        ASSERT_FALSE(page.forms.empty()) << title << ": " << answer.body;
        for (const auto& [name, value] : c.boxes) {
            const ParsedControl* control = ControlNamed(page.forms.back(), name);
            ASSERT_NE(control, nullptr) << title << ": " << name;
            EXPECT_EQ(control->value, value) << title << ": " << name;
        }
        const std::vector<std::string> rows =
            RowsWithPasswordsShown(QueryWithSqlite(database.c_str(), kRowsSql), 4, {"pa'ss", "p"});
        EXPECT_EQ(rows, c.rows.empty() ? two : c.rows) << title;
    }
}

// The desktop and the web program of the names with blanks compile clean with clang too, warnings
// errors, as a designer with that compiler builds them.
TEST_F(BlankNamesProgramTest, TheProgramsCompileCleanWithClang)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    ExpectCleanUnderClang(Program().outputFolder);
    ASSERT_TRUE(GuestWebProgram().built) << GuestWebProgram().Explain();
    ExpectCleanUnderClang(GuestWebProgram().projectFolder);
}

} // namespace
