#include "model/ModelService.h"

#include "common/OrvoApp.h"
#include "testing/OrvoTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kSaveMessage[] =
    "Error!, There are some data from database table (id = %d ) on the web form (id = %d).\n"
    "But, no data is the database table's 'Key Word'.\n"
    "Without 'Key Word', the 'Button %s' (id = 9) will work error.\n"
    "Please add a text box for a database Key Word in  Web source page.";
const char kLoadMessage[] =
    "Caution!, There is no Key Word of database table (id = %d ) on the Web Form (id = %d ).\n"
    "Maybe, some database data loading need the 'Key Word' for a 'Button Load' (id=9).\n"
    "Please add a text box for a database Key Word in  Web source page\n"
    "or set a database data having an initial value (that will generate a filter rule later)";

CString SaveMessage(int table, int form, const char* button)
{
    CString text;
    text.Format(kSaveMessage, table, form, button);
    return text;
}

CString LoadMessage(int table, int form)
{
    CString text;
    text.Format(kLoadMessage, table, form);
    return text;
}

void AddFilteredItemRow(long form, long item, LPCTSTR filterRule, long equalTo)
{
    CString sql;
    sql.Format("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type, Filter_Rule, Equal_To_Data) "
               "VALUES (%ld, %ld, 'EditBox', '%s', %ld)",
               form, item, filterRule, equalTo);
    ExecuteModelSql(sql);
}

// Table Orders (50) with its key, table Customers (60) without one, a folder (70) and a key of a
// table that is no database table (80).
class KeyWordCheck : public OrvoTest
{
protected:
    void SetUp() override
    {
        AddObjectRow(50, "Orders", "Database Table");
        AddObjectRow(51, "Order no", "Database Key");
        AddObjectRow(52, "Amount", "Number");
        AddObjectRow(60, "Customers", "Database Table");
        AddObjectRow(61, "Customer", "Text");
        AddObjectRow(62, "City", "Text");
        AddObjectRow(63, "Customer no", "Database Auto Key");
        AddObjectRow(70, "Notes", "Folder");
        AddObjectRow(71, "Memo", "Text");
        for (long member : {51, 52})
            AddMemberRow(50, member);
        for (long member : {61, 62, 63})
            AddMemberRow(60, member);
        AddMemberRow(70, 71);

        AddFormItemRow(100, 71, "EditBox");     // no table items
        AddFormItemRow(100, 9, "Button Save");
        AddFormItemRow(101, 51, "EditBox");     // Orders with its key
        AddFormItemRow(101, 52, "EditBox");
        AddFormItemRow(102, 63, "EditBox");     // Customers with its automatic key
        AddFilteredItemRow(103, 61, "Customer:61 = 1", -1); // filtered boxes only
        AddFilteredItemRow(103, 62, "", 7);
        AddFormItemRow(104, 52, "EditBox");     // two keyless tables
        AddFormItemRow(104, 61, "EditBox");
        AddFormItemRow(104, 63, "Button Save"); // a key shown as a plain button is no key box
        theApp.m_strModelPath = m_folder.File("Shop.model");
    }
    void TearDown() override { theApp.m_strModelPath.Empty(); }

    ModelFixture m_model;
    TempFolder m_folder;
};

} // namespace

TEST_F(KeyWordCheck, EachKeylessTableIsLoggedThenShown)
{
    struct Case { long form; const char* kind; std::vector<CString> messages; };
    const Case cases[] = {
        {100, "Button Save", {}},
        {101, "Button Save", {}},
        {101, "Button Delete Record", {}},
        {101, "Button Load", {}},
        {102, "Button Save", {}},
        {103, "Button Save", {SaveMessage(60, 103, "Save")}},
        {103, "Button Delete Record", {SaveMessage(60, 103, "Delete Record")}},
        {103, "Button Load", {}},
        {104, "Button Save Record", {SaveMessage(50, 104, "Save"), SaveMessage(60, 104, "Save")}},
        {104, "Button Load", {LoadMessage(50, 104)}}, // the first table only
        {104, "Button Close", {}},
        {105, "Button Save", {}}, // a form without rows
    };
    // Each box finds its message at the end of the log already.
    std::vector<bool> loggedFirst;
    struct PresenterReset { ~PresenterReset() { CMessageBoxService::Instance().SetPresenter(nullptr); } } reset;
    CMessageBoxService::Instance().SetPresenter([&](const MessageBoxRecord& box) {
        CString logged = box.text;
        logged.Replace("\n", "\r\n");
        loggedFirst.push_back(ReadFileBytes(theApp.m_strModelPath + "_Log").ends_with(logged.Str()));
        return IDOK;
    });
    for (const Case& c : cases) {
        CMessageBoxService::Instance().ClearRecords();
        loggedFirst.clear();
        theModelService.CheckWebFormKeyWordItems(c.kind, c.form, 9);
        EXPECT_EQ(m_boxes.Texts(), c.messages) << c.form << " " << c.kind;
        EXPECT_EQ(loggedFirst, std::vector<bool>(c.messages.size(), true)) << c.form << " " << c.kind;
    }
}
