// Names that are words of SQL in a generated program: the table "Order" of the database Depot,
// with the key "Select", the text "Group" and the number "Values", gets a form view on the menu
// and a web form, each with Save, Load, Save Existed and Delete Record. Both programs are generated
// and built (warnings are errors) and run: the desktop program headless with scripts, the web
// program as a CGI program; the rows are read back from the database with SQLite.

#include "testing/OrvoTest.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemWebProgram.h"

#include "common/TextConversions.h"
#include "platform/core/Path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The buttons of both forms: name and kind; their ids follow from the form's id + 10 on.
const char* const kButtons[][2] = {{"Save", "Button Save"},
                                   {"Load", "Button Load"},
                                   {"Keep", "Button Save Existed"},
                                   {"Remove", "Button Delete Record"}};
const long kFields[] = {151, 152, 153};

// The fixture without forms, its object "Order" named "Shop", and the table "Order" in Depot.
void AddOrderTable(GeneratorFixture& model)
{
    AddFixtureWithoutForms(model);
    ExecuteModelSql("UPDATE Matter SET Name = 'Shop', Programming_Object_Name = 'Shop' WHERE Matter_ID = 12");
    model.AddObject(150, "Order", "Database Table", "Order");
    model.AddObject(151, "Select", "Database Key Text", "Select");
    model.AddObject(152, "Group", "Database Text", "Group");
    model.AddObject(153, "Values", "Long", "Values");
    AddMemberRow(40, 150);
    for (long field : kFields)
        AddMemberRow(150, field);
}

// The buttons of a form on the table, from the id given on.
void AddOrderButtons(GeneratorFixture& model, long form, long firstButton)
{
    long id = firstButton;
    for (const auto& button : kButtons) {
        model.AddObject(id, button[0], button[1], button[0]);
        AddMemberRow(form, id);
        AddFormItemRow(form, id, button[1]);
        GeneratorFixture::SetFormItemColumn(form, id, "Database_TableID", "150");
        if (CString(button[1]) == "Button Delete Record")
            GeneratorFixture::SetFormItemColumn(form, id, "Run_A_Dialog_Form", "150");
        ++id;
    }
}

// Two orders to load, change and delete.
const char* const kTwoOrdersSql = "INSERT INTO \"Order\" (\"Select\", \"Group\", \"Values\") VALUES "
                                  "('A1', 'g1', 1), ('A2', 'g2', 2)";
const char* const kRowsSql = "SELECT \"Select\", \"Group\", \"Values\" FROM \"Order\" ORDER BY rowid";
const std::vector<std::string> kTwo = {"A1|g1|1", "A2|g2|2"};

void TwoOrders(const std::string& database)
{
    ExecuteOnDatabase(database, "DELETE FROM \"Order\"");
    ExecuteOnDatabase(database, kTwoOrdersSql);
}

class KeywordNamesProgramTest : public OrvoTest
{
};

// ---- The desktop program ----

const GeneratedProgram& OrderProgram()
{
    static const GeneratedProgram program = [] {
        GeneratorFixture model;
        AddOrderTable(model);
        model.AddObject(160, "Order Form", "Form On Menu", "Order_Form");
        AddMemberRow(12, 160);
        for (long field : kFields) {
            AddFormItemRow(160, field, "EditBox");
            GeneratorFixture::SetFormItemColumn(160, field, "Database_TableID", "150");
        }
        AddOrderButtons(model, 160, 170);
        LayOutFormItems(160);
        return GenerateAndBuild(model, "Orders", NormalizePath(AfxGetTempFolder() + "/keyword names program"));
    }();
    return program;
}

TEST_F(KeywordNamesProgramTest, TheDesktopProgramSavesLoadsSavesExistedAndDeletesItsOrders)
{
    const GeneratedProgram& program = OrderProgram();
    ASSERT_TRUE(program.built) << program.Explain();
    EXPECT_EQ(program.nFlagged, 0) << program.Explain();
    const std::string database = DepotDatabaseOf(program);
    auto control = [&](const char* name, long id) {
        return ResourceIdOf(program, std::string("IDC_ORDER_FORM_160VIEW_FORM_") + name + "_" + std::to_string(id));
    };
    // "type" steps for the key, the group and the values; nullptr leaves a box as it is.
    auto type = [&](std::vector<const char*> values) {
        const std::pair<const char*, long> boxes[] = {{"SELECT", 151}, {"GROUP", 152}, {"VALUES", 153}};
        std::string steps;
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i])
                steps += "type " + control(boxes[i].first, boxes[i].second) + " " + values[i] + "\n";
        return steps;
    };
    auto click = [&](const char* button, long id) { return "click " + control(button, id) + "\n"; };
    auto run = [&](const std::string& steps) {
        std::string output;
        EXPECT_EQ(RunProgramHeadless(program.program, "menu Form/Order Form\n" + steps, output), 0)
            << steps << "\n" << output;
    };
    auto rows = [&] { return QueryWithSqlite(database.c_str(), kRowsSql); };

    // Save adds the order typed.
    TwoOrders(database);
    run(type({"A3", "g3", "3"}) + "answer ok\n" + click("SAVE", 170));
    EXPECT_EQ(rows(), (std::vector<std::string>{kTwo[0], kTwo[1], "A3|g3|3"}));

    // Load shows the second order; Save Existed writes the group typed over it, and into no other.
    TwoOrders(database);
    run(type({"A2"}) + click("LOAD", 171) + type({nullptr, "new"}) + "answer ok\n" + click("KEEP", 172));
    EXPECT_EQ(rows(), (std::vector<std::string>{kTwo[0], "A2|new|2"}));

    // Delete Record deletes the order typed and no other.
    for (const char* order : {"A2", "A1"}) {
        TwoOrders(database);
        run(type({order}) + "answer yes\nanswer ok\n" + click("REMOVE", 173));
        EXPECT_EQ(rows(), std::vector<std::string>{order == std::string("A2") ? kTwo[0] : kTwo[1]}) << order;
    }
}

// ---- The web program ----

std::string OrderPage()
{
    std::string page = "<html><head><title>Orders</title></head><body>\n<form name=\"orders\" action=\"x\">\n";
    for (int field = 1; field <= 3; ++field)
        page += "<input type=\"text\" name=\"order_" + std::to_string(field) + "\">\n";
    long id = 210;
    for (const auto& button : kButtons)
        page += std::string("<input type=\"submit\" name=\"") + button[0] + "_" + std::to_string(id++) + "\" value=\"" +
                button[0] + "\">\n";
    return page + "</form>\n</body></html>\n";
}

const WebProgram& OrderWebProgram()
{
    static WebProgram program = [] {
        GeneratorFixture model;
        AddOrderTable(model);
        model.AddObject(200, "Order Web", "Web Form", "Order_Web");
        AddMemberRow(12, 200);
        for (long field : kFields) {
            const long element = 200 + (field - 150);
            const CString name = "order_" + IntToText(field - 150);
            model.AddObject(element, name, "Web Element", name);
            AddFormItemRow(200, field, "EditBox");
            GeneratorFixture::SetFormItemColumn(200, field, "Web_SubMatter_ID", IntToText(element));
            GeneratorFixture::SetFormItemColumn(200, field, "Database_TableID", "150");
        }
        AddOrderButtons(model, 200, 210);
        model.AddObject(199, "Order Page", "Web Page", "Order_Page");
        ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\orders.htm' WHERE Matter_ID = 199");
        ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) "
                        "VALUES (199, 200, '')");
        ExecuteModelSql("UPDATE Matter SET X = 400, Y = 300 WHERE Matter_ID = 200");
        return GenerateAndBuildWebProgram(model, 1, "OrderWeb", {{"orders.htm", OrderPage()}});
    }();
    return program;
}

// The request body of the values typed (key, group, values; nullptr leaves a box empty) and the
// button pressed.
std::string WebBody(std::vector<const char*> values, const char* button)
{
    std::string body;
    for (size_t i = 0; i < 3; ++i)
        body += "order_" + std::to_string(i + 1) + "=" + (i < values.size() && values[i] ? values[i] : "") + "&";
    for (size_t i = 0; i < std::size(kButtons); ++i)
        if (std::string(kButtons[i][0]) == button)
            return body + button + "_" + std::to_string(210 + i) + "=" + button;
    ADD_FAILURE() << "no button " << button;
    return body;
}

// On the two orders: the message shown, the boxes of the page and the rows afterwards (empty: as
// before).
TEST_F(KeywordNamesProgramTest, TheWebProgramSavesLoadsUpdatesAndDeletesItsOrders)
{
    const WebProgram& web = OrderWebProgram();
    ASSERT_TRUE(web.built) << web.Explain();
    EXPECT_EQ(web.nFlagged, 0) << web.Explain();
    const std::string database = (web.folder + "/db/Depot.mdb").GetString();
    struct Case
    {
        const char* button;
        std::vector<const char*> values;
        const char* shown;
        std::vector<std::pair<std::string, std::string>> boxes;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"Save", {"A3", "g3", "3"}, "The record is saved.", {}, {kTwo[0], kTwo[1], "A3|g3|3"}},
        {"Save", {"A2", "x"}, "Nothing is stored: a record with 'Select' = 'A2' exists already.", {}, {}},
        {"Load", {"A2"}, "", {{"order_2", "g2"}, {"order_3", "2"}}, {}},
        {"Keep", {"A2", "new", "7"}, "The record is saved.", {}, {kTwo[0], "A2|new|7"}},
        {"Remove", {"A2"}, "The record is deleted.", {}, {kTwo[0]}},
        {"Remove", {"A1"}, "The record is deleted.", {}, {kTwo[1]}},
    };
    for (const Case& c : cases) {
        TwoOrders(database);
        const std::string title = std::string(c.button) + " " + c.values[0];
        const CgiAnswer answer = RunCgi(web.program, "POST", WebBody(c.values, c.button));
        EXPECT_EQ(answer.exitCode, 0) << title;
        EXPECT_NE(PageText(answer).find(c.shown), std::string::npos) << title << ": " << answer.body;
        const ParsedPage page = Parse(answer.body);
        ASSERT_FALSE(page.forms.empty()) << title << ": " << answer.body;
        for (const auto& [name, value] : c.boxes) {
            const ParsedControl* control = ControlNamed(page.forms.back(), name);
            ASSERT_NE(control, nullptr) << title << ": " << name;
            EXPECT_EQ(control->value, value) << title << ": " << name;
        }
        EXPECT_EQ(QueryWithSqlite(database.c_str(), kRowsSql), c.rows.empty() ? kTwo : c.rows) << title;
    }
}

// The desktop and the web program of the keyword names compile clean with clang too, warnings
// errors, as a designer with that compiler builds them.
TEST_F(KeywordNamesProgramTest, TheProgramsCompileCleanWithClang)
{
    ASSERT_TRUE(OrderProgram().built) << OrderProgram().Explain();
    ExpectCleanUnderClang(OrderProgram().outputFolder);
    ASSERT_TRUE(OrderWebProgram().built) << OrderWebProgram().Explain();
    ExpectCleanUnderClang(OrderWebProgram().projectFolder);
}

} // namespace
