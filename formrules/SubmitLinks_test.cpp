#include "model/ModelService.h"

#include "common/ModelTables.h"
#include "testing/OrvoTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/FormRuleRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void AddTargetRow(long form, long item, LPCTSTR sendList)
{
    CString sql;
    sql.Format("INSERT INTO SUBMIT_TARGETS (FormingMatterID, SubMatterID, Send_Same_Data_List, Send_Context) "
               "VALUES (%ld, %ld, '%s', 'kept')",
               form, item, sendList);
    ExecuteModelSql(sql);
}

// A form row whose definition texts refer to 12 and to 123.
void AddDefinedItemRow(long form, long item, long webItem, long equalTo)
{
    CString sql;
    sql.Format("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Web_SubMatter_ID, Item_Type, Equal_To_Data, "
               "Run_Process_Form_Dialog, ResetData, Form_Special, Same_Database_Data, Condition_Of_Hiding, "
               "Condition_Of_Unable, Filter_Rule) VALUES (%ld, %ld, %ld, 'EditBox', %ld, 'Form:12;Other:123', "
               "':12 + 1', ':123', 'Amount:12', 'x:12 = 1', ':12_1', 'Amount:12 > Price:123')",
               form, item, webItem, equalTo);
    ExecuteModelSql(sql);
}

struct ItemRow
{
    long item, web, equalTo;
    std::vector<CString> texts;
};

std::vector<ItemRow> ReadItemRows(long form)
{
    std::vector<ItemRow> rows;
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter.Format("FormingMatter_ID = %ld", form);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        rows.push_back({set.m_SubMatter_ID, set.m_Web_SubMatter_ID, set.m_Equal_To_Data,
                        {set.m_Run_Process_Form_Dialog, set.m_ResetData, set.m_Form_Special, set.m_Same_Database_Data,
                         set.m_Condition_Of_Hiding, set.m_Condition_Of_Unable, set.m_Filter_Rule}});
    set.Close();
    return rows;
}

// The texts of a row of AddDefinedItemRow after 12 moved to 15.
const std::vector<CString> kMovedTexts = {"Form:15;Other:123", ":15 + 1", ":123", "Amount:15", "x:15 = 1", ":12_1",
                                          "Amount:15 > Price:123"};
const std::vector<CString> kUnmovedTexts = {"Form:12;Other:123", ":12 + 1", ":123", "Amount:12", "x:12 = 1", ":12_1",
                                            "Amount:12 > Price:123"};

std::vector<CString> ReadReturnLists(long form)
{
    std::vector<CString> lists;
    CFormAndTransferSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter.Format("FormingMatter_ID = %ld", form);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        lists.push_back(set.m_Dialog_Return_Variables);
    set.Close();
    return lists;
}

// Each SUBMIT_FORM row as "form/element/name", in table order.
std::vector<CString> ReadSubmitRows()
{
    std::vector<CString> rows;
    CSubmitFormSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        CString row;
        row.Format("%ld/%ld/%s", set.m_Submit_Form_Matter_ID, set.m_Submit_Sub_Matter_ID, set.m_Name.GetString());
        rows.push_back(row);
    }
    set.Close();
    return rows;
}

struct TargetRow
{
    long form, item;
    CString formType, sendList, context, address, targetType, dataList;
};

std::vector<TargetRow> ReadTargetRows()
{
    std::vector<TargetRow> rows;
    CSubmitTargetsSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        rows.push_back({set.m_FormingMatterID, set.m_SubMatterID, set.m_FormType, set.m_Send_Same_Data_List,
                        set.m_Send_Context, set.m_Target_Address, set.m_Target_Type, set.m_Target_Data_List});
    set.Close();
    return rows;
}

class SubmitLinks : public OrvoTest
{
protected:
    ModelFixture m_model;
};

} // namespace

TEST_F(SubmitLinks, MovingAnItemMovesEveryReferenceOfTheFormAndNoOther)
{
    AddDefinedItemRow(100, 12, 12, 12);   // the changed item
    AddDefinedItemRow(100, 123, -1, 123); // an item whose id begins like the old one
    AddDefinedItemRow(200, 12, 12, 12);   // another form showing the same object
    ExecuteModelSql("INSERT INTO Form_And_Transfer (FormingMatter_ID, Dialog_Return_Variables) VALUES (100, ':12;:123')");
    ExecuteModelSql("INSERT INTO Form_And_Transfer (FormingMatter_ID, Dialog_Return_Variables) VALUES (200, ':12')");
    AddSubmitFormRow(5, 100, 123, "price");
    AddSubmitFormRow(5, 100, 12, "amount");
    AddSubmitFormRow(6, 200, 12, "amount");
    AddTargetRow(100, 30, ":12;:123");
    AddTargetRow(100, 31, "");
    AddTargetRow(200, 32, ":12");

    EXPECT_TRUE(theModelService.UpdateItemSubmitLinks("100", "12", "12", FALSE, "15", FALSE));

    const std::vector<ItemRow> rows = ReadItemRows(100);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].item, 15);
    EXPECT_EQ(rows[0].web, 15);
    EXPECT_EQ(rows[0].equalTo, 15);
    EXPECT_EQ(rows[0].texts, kMovedTexts);
    EXPECT_EQ(rows[1].item, 123);
    EXPECT_EQ(rows[1].web, -1);
    EXPECT_EQ(rows[1].equalTo, 123);
    EXPECT_EQ(rows[1].texts, kMovedTexts); // its texts name 12 as well
    EXPECT_EQ(ReadItemRows(200)[0].texts, kUnmovedTexts);
    EXPECT_EQ(ReadReturnLists(100), std::vector<CString>{":15;:123"});
    EXPECT_EQ(ReadReturnLists(200), std::vector<CString>{":12"});
    EXPECT_EQ(ReadSubmitRows(), (std::vector<CString>{"100/123/price", "100/15/amount", "200/12/amount"}));
    const std::vector<TargetRow> targets = ReadTargetRows();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0].sendList, ":15;:123");
    EXPECT_EQ(targets[1].sendList, "");
    EXPECT_EQ(targets[2].sendList, ":12");
}

TEST_F(SubmitLinks, TheChangedItemsWebLinkFollowsTheFlags)
{
    struct Case { long form; BOOL pageFlag; BOOL tableFlag; long web; };
    const Case cases[] = {
        {100, TRUE, FALSE, 15}, // no database column: the element is the new object
        {101, FALSE, TRUE, -1}, // a column of an object that is no page: no element
        {102, TRUE, TRUE, 40},  // a column on a page: the element stays
    };
    for (const Case& c : cases) {
        AddDefinedItemRow(c.form, 12, 40, -1);
        AddDefinedItemRow(c.form, 12, 41, -1); // the same object standing for another element
        CString form;
        form.Format("%ld", c.form);
        EXPECT_TRUE(theModelService.UpdateItemSubmitLinks(form, "40", "12", c.pageFlag, "15", c.tableFlag));
        const std::vector<ItemRow> rows = ReadItemRows(c.form);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].item, 15) << c.form;
        EXPECT_EQ(rows[0].web, c.web) << c.form;
        EXPECT_EQ(rows[1].item, 12) << c.form;
        EXPECT_EQ(rows[1].web, 41) << c.form;
    }
}

TEST_F(SubmitLinks, AFailureHalfWayLeavesEveryTableAsItWas)
{
    AddDefinedItemRow(100, 12, 12, 12);
    ExecuteModelSql("INSERT INTO Form_And_Transfer (FormingMatter_ID, Dialog_Return_Variables) VALUES (100, ':12')");
    AddSubmitFormRow(5, 100, 12, "amount");
    ExecuteModelSql("DROP TABLE SUBMIT_TARGETS"); // the last of the four tables cannot be read

    EXPECT_FALSE(theModelService.UpdateItemSubmitLinks("100", "12", "12", FALSE, "15", FALSE));
    const std::vector<ItemRow> rows = ReadItemRows(100);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].item, 12);
    EXPECT_EQ(rows[0].texts, kUnmovedTexts);
    EXPECT_EQ(ReadReturnLists(100), std::vector<CString>{":12"});
    EXPECT_EQ(ReadSubmitRows(), std::vector<CString>{"100/12/amount"});
}

TEST_F(SubmitLinks, IdsThatAreNoNumbersChangeNothing)
{
    AddDefinedItemRow(100, 12, 12, 12);
    AddSubmitFormRow(5, 100, 12, "amount");
    const char* const ids[][4] = {
        {"100 OR 1 = 1", "12", "12", "15"},
        {"100", "12", "12", "15)"},
        {"100", "", "12", "15"},
        {"100", "12", "-", "15"},
        {"100", "12", "12x", "15"},
    };
    for (const auto& id : ids) {
        EXPECT_TRUE(theModelService.UpdateItemSubmitLinks(id[0], id[1], id[2], FALSE, id[3], FALSE));
        const std::vector<ItemRow> rows = ReadItemRows(100);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].item, 12) << id[0] << " " << id[2] << " " << id[3];
        EXPECT_EQ(rows[0].texts, kUnmovedTexts) << id[0] << " " << id[2] << " " << id[3];
    }
    EXPECT_EQ(ReadSubmitRows(), std::vector<CString>{"100/12/amount"});
}

TEST_F(SubmitLinks, NameMismatchesAreTreatedOnePerCallLastFirst)
{
    AddObjectRow(5, "Order page", "Web Page");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = 'OrderPage' WHERE Matter_ID = 5");
    AddObjectRow(12, "Amount", "Number");
    AddObjectRow(13, "Price", "Number");
    AddObjectRow(14, "Note", "Text");
    AddSubmitFormRow(5, 100, 12, "amt");
    AddSubmitFormRow(5, 100, 13, "prc");
    AddSubmitFormRow(5, 100, 14, "Note");

    m_boxes.Answer(IDOK).Answer(IDOK);
    EXPECT_TRUE(theModelService.SyncWebItemNameWithSubmitForm());
    EXPECT_EQ(ReadSubmitRows(), (std::vector<CString>{"100/12/amt", "100/13/Price", "100/14/Note"}));
    EXPECT_TRUE(theModelService.SyncWebItemNameWithSubmitForm());
    EXPECT_EQ(ReadSubmitRows()[0], "100/12/Amount");
    EXPECT_TRUE(theModelService.SyncWebItemNameWithSubmitForm()); // nothing left to treat
    EXPECT_EQ(m_boxes.Texts(),
              (std::vector<CString>{
                  "Caution! an error was happened in the Web page  'OrderPage'\n"
                  "One web item name  'prc'  has an another name  'Price' (id=13)  in a designing model.\n"
                  "Now, we have changed the web item name to be the name 'Price' in CSubmitFormSet.\n"
                  "Please make the same name in your related 'HTML' Web file !!!",
                  "Caution! an error was happened in the Web page  'OrderPage'\n"
                  "One web item name  'amt'  has an another name  'Amount' (id=12)  in a designing model.\n"
                  "Now, we have changed the web item name to be the name 'Amount' in CSubmitFormSet.\n"
                  "Please make the same name in your related 'HTML' Web file !!!"}));
}

TEST_F(SubmitLinks, TransferSelfTargetsListTheCountedItemsOfTheLaterButton)
{
    AddObjectRow(1, "next.html", "Web Page"); // holds the form: the page it sends to
    AddObjectRow(100, "Order form", "Web Form");
    AddMemberRow(1, 100);
    AddObjectRow(12, "Amount", "Number");
    AddObjectRow(13, "Price", "Number");
    AddObjectRow(14, "Note", "Text");
    AddObjectRow(20, "amount_box", "Text");
    AddObjectRow(30, "Go", "Button Transfer Self");
    AddObjectRow(31, "Go too", "Button Transfer Self");
    AddObjectRow(40, "Send", "Submit");
    AddSubmitFormRow(1, 100, 13, "Price");
    struct Row { long item, web; LPCTSTR type; };
    const Row rows[] = {
        {12, 20, "EditBox"},             // stands for another element: counted
        {14, 14, "EditBox"},             // an element of its own id the page does not submit
        {13, 13, "EditBox"},             // an element of its own id the page submits: counted
        {40, 22, "EditBox"},             // a submit object
        {30, -1, "Button Transfer Self"},
        {31, -1, "Button Transfer Self"}, // the later button takes the target
        {14, 20, "Button Save"},
    };
    for (const Row& r : rows)
        AddWebItemRow(100, r.item, r.web, r.type);
    AddFormItemRow(200, 30, "Button Transfer Self"); // a form without a holder or counted items

    theModelService.UpdateTransferSelfTargets();
    std::vector<TargetRow> targets = ReadTargetRows();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].form, 100);
    EXPECT_EQ(targets[0].item, 31);
    EXPECT_EQ(targets[0].formType, "Web Form");
    EXPECT_EQ(targets[0].sendList, ":12;:13");
    EXPECT_EQ(targets[0].address, "next.html");
    EXPECT_EQ(targets[0].targetType, "Web Page");
    EXPECT_EQ(targets[0].dataList, "amount_box;Price");
    EXPECT_EQ(targets[1].form, 200);
    EXPECT_EQ(targets[1].item, 30);
    EXPECT_EQ(targets[1].sendList, "");
    EXPECT_EQ(targets[1].address, "");

    // A second run edits the rows of the first; what it does not write stays.
    ExecuteModelSql("UPDATE Matter SET Name = 'amt' WHERE Matter_ID = 20");
    ExecuteModelSql("UPDATE SUBMIT_TARGETS SET Send_Context = 'kept'");
    theModelService.UpdateTransferSelfTargets();
    targets = ReadTargetRows();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].dataList, "amt;Price");
    EXPECT_EQ(targets[0].context, "kept");
}
