#pragma once
// Shared by the tests of the form views and the dialogs: the customer form with a button of every
// kind whose parameter texts every form pattern must expand over, the check that they do, and the
// reading of a generated program's resource ids and database.
//
//     AddCustomerFormWithEveryButton("Dialog", "Customer Dialog", "Empty Dialog");
//     ... record the expansions of the two forms' files ...
//     ExpectEveryPatternExpands(recording.calls, DialogPatternKeys());

#include "generator/PatternRecording.h"
#include "platform/core/String.h"
#include "platform/gdi/Geometry.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemGeneratedProgram.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

class CFormingMatterView;
class CMainFrame;
class CFormSubMatterObject;
class DialogScript;

// The button kinds of the customer form; "Button Process" stands for every kind without a
// pattern of its own.
const std::vector<const char*>& FormButtonKinds();

// The words of the button patterns ("ButtonFunction" + word + "DefinitionIn...") that both the
// form view and the dialog have.
const std::vector<const char*>& FormButtonPatternWords();

// The customer form (60, of the data type formType: "Form" or "Dialog") on the table Customer
// (50) of the database Depot (40): the customer's name and age, an age doubled by a reset value,
// a box that opens the dialog Pick (70, which returns the note) and one that opens the form itself, and a button of every
// kind (ids from 100) whose Run button starts a statement of each kind. The form 80 of the same
// type has no items. The database is added only when the model has none of that id.
void AddCustomerFormWithEveryButton(const char* formType, const char* formName, const char* emptyName);

// A button of every kind (FormButtonKinds, ids from firstId, named after their kind behind the
// prefix) on a form: the select and delete buttons on the customer table (50), Run with the run
// text given.
void AddButtonOfEveryKind(long form, long firstId, const char* namePrefix, const char* runText);

// The forms of every button kind for the programs of every kind, added to a model that has the
// order (12) and may have the database Depot (40): the customer form (above, on the menu) and the
// dialog Pick (70, on the menu) each get a button of every kind (the dialog's from 140, named
// "Pick_..."), boxes on the customer's name and age (the dialog one on the note too), an "Edit
// Window" on the customer's remark (56) and a picture button ("Store", 180, an icon on the form;
// "Keep", 181, a bitmap on the dialog). The buttons are set as a designer sets them (Login, the
// table buttons, the dialog openers, a message queue table for Make Message), and every "Button
// Web" opens the page customer.htm of the web form Customer Web (190). The items are laid out as
// a designer lays them out.
void AddFormsWithEveryButtonKind();

// Expands each recorded call of a wanted pattern with the engine and its built-in text: each must
// succeed (a failure names the pattern, its error and the parameter text), and every wanted
// pattern must have been expanded at least once.
void ExpectEveryPatternExpands(const std::vector<RecordedExpansion>& calls, const std::set<std::string>& wanted);

// The customer table of the generated-program tests: Customer (50) in the database Depot (40)
// with the name (51), age (52), twice the age (53) and its auto key (54); with a referrer (55)
// when asked.
void AddCustomerTable(bool withReferrer);

// The value of a #define of the generated project's resource header; a failure and "0" when it
// is not there.
std::string ResourceIdOf(const GeneratedProgram& program, const std::string& name);

// The form designer as a user drives it, for the tests that make a form before they generate it:
// a point in form units as the designer's client point; a click there; the chooser of a box
// answered with one element picked (a table's key, whose table's other fields the designer then
// offers); an item of the form given another item type in its definition dialog, opened by a
// double-click on it.
CPoint DesignerClientPoint(CFormingMatterView* pView, int x, int y);
void ClickInDesigner(CFormingMatterView* pView, int x, int y);
void PickInTheChooser(DialogScript& dialogs, long id, const CString& name);
void RetypeInDesigner(CFormingMatterView* pView, const CFormSubMatterObject& item, const char* itemType);

// A database table's fields as the object directory makes them: a Ctrl release on the table's
// node (the database 40 opened), the names typed into its field list, the key's row marked (-1
// marks none: the list adds its own automatic key "<table>_ID"), OK and Yes. A field given
// another data type in its definition form, opened as the directory's Its Simple Description
// opens it: the type picked in its type box, and OK; no message box is shown.
void MakeFieldsInTheFieldList(CMainFrame* pFrame, long table, const std::vector<const char*>& names, int keyRow);
void RetypeInTheDefinitionForm(CMainFrame* pFrame, long field, const char* dataType);

// Runs a generated program with a form opened from its Form menu (menuName) and the steps taken on
// it: a dialog (its template's symbol in dialogSymbol) waits for its template, takes the steps and
// is closed with Esc; a form view (dialogSymbol null) takes them in its window. The exit code and
// what the program wrote. Extra "NAME=value" variables go into the program's environment.
int RunFormHeadless(const GeneratedProgram& program, const char* menuName, const char* dialogSymbol,
                    const std::string& steps, std::string& output, const std::vector<std::string>& environment = {});

// The generated program's database, beside it in the release folder.
inline std::string DepotDatabaseOf(const GeneratedProgram& program)
{
    return (program.releaseFolder + "/db/Depot.mdb").GetString();
}

// Runs one SQL statement on a database with SQLite; a failure when it does not succeed.
inline void ExecuteOnDatabase(const std::string& database, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK) << database;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

// The customers' names, ages and doubled ages in the order they were added.
inline std::vector<std::string> CustomerRowsOf(const GeneratedProgram& program)
{
    return QueryWithSqlite(DepotDatabaseOf(program).c_str(),
                           "SELECT Customer_Name, Age, Double_Age FROM Customer ORDER BY rowid");
}

// The guest book: a table whose columns a designer named with blanks, shown on the forms under
// names with Chinese and an apostrophe, for the tests of the desktop and the web programs. (A name
// itself takes letters, digits, "_" and blanks only: the generator refuses any other.) The table
// "Guest Book" (150, programming name Guest_Book) in the database Depot (40, which must exist)
// has the fields, by id, name, shown name and programming name: 151 "Guest ID" "Guest ID"
// Guest_ID (Database Key Text), 152 "Guest Name" "客人姓名" Guest_Name (Database Text), 153 "Owner
// Note" "Owner's Note" Owner_Note (Database Text), 154 "Visit Count" "Visit Count" Visit_Count
// (Long) and 155 "Pass Word" "Pass Word" Pass_Word (Password). Add it after any update that makes
// every programming name from its name.
void AddGuestBookTable(GeneratorFixture& model);
// The guest book's fields in their order, ids 151 to 155.
const std::vector<long>& GuestBookFields();

// Gives the items of a form a place on it, as a designer lays them out: the labels one under the
// other on the left, the other boxes beside them, the buttons one under the other on the right;
// the form is sized to hold them.
void LayOutFormItems(long form);
