#include "formrules/WebFormModel_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class TransferSourceTest : public WebFormTest
{
protected:
    CString CollectSource(long item)
    {
        m_weights.assign(TRANSFER_SOURCE_CAPACITY, 0.5);
        m_owners.assign(TRANSFER_OWNER_TABLE_CAPACITY, -1);
        m_ownerCount = m_webItems = 0;
        long matter = -1;
        CString dataType;
        return theModelService.CollectTransferSourceItems(m_webItems, m_keyId, m_keyType, m_weights.data(),
                                                          m_owners.data(), m_ownerCount, matter, item, -1, -1,
                                                          dataType, FALSE, FALSE);
    }
    std::vector<double> m_weights;
    std::vector<long> m_owners;
    int m_ownerCount = 0, m_webItems = 0;
    long m_keyId = 0;
    CString m_keyType = "old";
};

TEST_F(TransferSourceTest, UnboundBoxesWithResetValuesWeighMore)
{
    const long form = AddObject("Order Page", "Web Form");
    const long label = AddItem(form, "Title", "Label");
    const long first = AddItem(form, "Customer", "Text");
    const long second = AddItem(form, "City", "Text");
    const long bare = AddItem(form, "Remark", "Text");
    const long send = AddItem(form, "Send", "Button Transfer");
    AddBox(form, label, "Label", -1, "Orders");
    AddBox(form, first, "EditBox", -1, "\"Smith\"");
    AddBox(form, second, "EditBox", -1, "\"Paris\"");
    AddBox(form, bare);
    AddBox(form, send, "Button Transfer");

    // The label's entry gives no segment, so the first text takes its place.
    EXPECT_EQ(CollectSource(send), "Customer:" + Id(first) + ";City:" + Id(second));
    EXPECT_EQ(m_weights[0], 1.3);
    EXPECT_EQ(m_weights[1], 1.3);
    EXPECT_EQ(m_weights[2], 1.3);
    EXPECT_EQ(m_weights[3], 0.5);
    EXPECT_EQ(m_webItems, 4);
    EXPECT_EQ(m_keyId, -1);
    EXPECT_EQ(m_keyType, "");
}

TEST_F(TransferSourceTest, BoundBoxesBringTheirTablesColumnsAndKey)
{
    const long form = AddObject("Order Page", "Web Form");
    const long table = AddObject("Orders", "Database Table");
    const long number = AddItem(table, "Order-No", "Database Auto Key");
    const long date = AddItem(table, "Order Date", "Date");
    const long customer = AddItem(table, "Customer", "Text");
    const long send = AddItem(form, "Send", "Button Transfer");
    AddBox(form, number, "EditBox", table);
    AddBox(form, date, "EditBox", table, "", -1);
    AddBox(form, send, "Button Transfer");

    EXPECT_EQ(CollectSource(send),
              "Order_No:" + Id(number) + ";Order Date:" + Id(date) + ";Customer:" + Id(customer));
    EXPECT_EQ(NameOf(number), "Order_No");
    EXPECT_EQ(m_weights[0], 1.0);
    EXPECT_EQ(m_weights[1], 1.0);
    EXPECT_EQ(m_weights[2], 0.5);
    EXPECT_EQ(m_webItems, 1);
    ASSERT_EQ(m_ownerCount, 1);
    EXPECT_EQ(m_owners[0], table);
    EXPECT_EQ(m_keyId, number);
    EXPECT_EQ(m_keyType, "Database Auto Key");
}

TEST_F(TransferSourceTest, TheTargetTableIsTheOneWhoseColumnsTheTargetsName)
{
    const long table = AddObject("Orders", "Database Table");
    const long number = AddItem(table, "Order_No", "Database Key");
    AddItem(table, "Order_Date", "Date");
    AddItem(table, "Customer", "Text");
    AddItem(AddObject("Stock", "Database Table"), "Product", "Text");

    struct Case { std::vector<CString> targets; long table; std::vector<CString> normalised; };
    const Case cases[] = {
        // Two of three columns named: too close to call, but the key still comes back.
        {{"order_no", "order date"}, -1, {"order_no", "order_date"}},
        {{"Order No", "order_date", "CUSTOMER"}, table, {"order_no", "order_date", "customer"}},
    };
    for (const Case& c : cases) {
        std::vector<CString> targets = c.targets;
        long keyId = 0;
        CString keyName = "old", keyType;
        EXPECT_EQ(theModelService.FindTargetTable((int)targets.size(), targets.data(), keyId, keyName, keyType), c.table);
        EXPECT_EQ(targets, c.normalised);
        EXPECT_EQ(keyId, number);
        EXPECT_EQ(keyName, "order_no");
        EXPECT_EQ(keyType, "Database Key");
    }
}

} // namespace

namespace {

class TransferCheckTest : public WebFormTest
{
public:
    struct Setup {
        long form;
        long item;
        CString expected;
    };
    CString Check(int mode, long form, long item, LPCTSTR targets)
    {
        CString sendList = "old";
        theModelService.CheckButtonTransfer(mode, form, item, targets, sendList, 0);
        return sendList;
    }
    // A web form with a transfer button and boxes with reset values, one per name.
    Setup WebForm(std::initializer_list<LPCTSTR> names, std::vector<long>& boxes)
    {
        Setup s;
        s.form = AddObject("Source Page", "Web Form");
        s.item = AddItem(s.form, "Send", "Button Transfer");
        AddBox(s.form, s.item, "Button Transfer");
        for (LPCTSTR name : names) {
            boxes.push_back(AddItem(s.form, name, "Text"));
            AddBox(s.form, boxes.back(), "EditBox", -1, "\"x\"");
        }
        return s;
    }
    long FormRows(long form) { return m_model.CountRows("FORM_SUBMATTER", "FormingMatter_ID = " + Id(form)); }
};

const char* const kBoxLog = "Caution! automatically add a new text box data (id=";

TEST_F(TransferCheckTest, EachTargetGetsTheBestMatchingData)
{
    struct Case {
        const char* what;
        int mode;
        const char* targets;
        std::function<Setup(TransferCheckTest&)> setup;
    };
    const Case cases[] = {
        {"a name equal once normalised is found among the visible data, with its weight", 0, "  customer  ",
         [](TransferCheckTest& t) {
             std::vector<long> boxes;
             Setup s = t.WebForm({"Customer_A", "Customer"}, boxes);
             s.expected = t.Entry(boxes[1]);
             return s;
         }},
        {"a reset-value box outweighs an equally alike bound box", 0, "Custom",
         [](TransferCheckTest& t) {
             Setup s;
             s.form = t.AddObject("Source Page", "Web Form");
             s.item = t.AddItem(s.form, "Send", "Button Transfer");
             const long web = t.AddObject("Web Field", "Text");
             const long bound = t.AddItem(s.form, "Customer B", "Text");
             const long reset = t.AddItem(s.form, "Customer C", "Text");
             t.AddBox(s.form, bound, "EditBox", -1, "", web);
             t.AddBox(s.form, reset, "EditBox", -1, "\"x\"");
             s.expected = t.Entry(reset);
             return s;
         }},
        {"a bracketed target is looked for among the form's data first", 0, "Customer(1)",
         [](TransferCheckTest& t) {
             std::vector<long> boxes;
             Setup s = t.WebForm({"Customer Name", "Note"}, boxes);
             t.AddBox(s.form, t.AddItem(s.form, "Customer", "Button Transfer"), "Button Transfer");
             s.expected = t.Entry(boxes[0]);
             return s;
         }},
        {"an unbracketed target takes the best visible name", 0, "Customer;Note",
         [](TransferCheckTest& t) {
             std::vector<long> boxes;
             Setup s = t.WebForm({"Customer Name", "Note"}, boxes);
             const long button = t.AddItem(s.form, "Customer", "Button Transfer");
             t.AddBox(s.form, button, "Button Transfer");
             s.expected = t.Entry(button) + ";" + t.Entry(boxes[1]);
             return s;
         }},
        {"only the name before a bar is compared", 0, "Name|Alias;Note",
         [](TransferCheckTest& t) {
             std::vector<long> boxes;
             Setup s = t.WebForm({"Alias", "Name", "Note"}, boxes);
             s.expected = t.Entry(boxes[1]) + ";" + t.Entry(boxes[2]);
             return s;
         }},
        {"an unmatched first target leaves an empty segment", 0, ";Qqq;A;B",
         [](TransferCheckTest& t) {
             std::vector<long> boxes;
             Setup s = t.WebForm({"A", "B"}, boxes);
             s.expected = ";" + t.Entry(boxes[0]) + ";" + t.Entry(boxes[1]);
             return s;
         }},
        {"no target matched gives an empty send list", 0, "Qqq;Www",
         [](TransferCheckTest& t) {
             std::vector<long> boxes;
             Setup s = t.WebForm({"A", "B"}, boxes);
             s.expected = "";
             return s;
         }},
        {"one target from a form of one web item gets the key", 0, "Quantity",
         [](TransferCheckTest& t) {
             Setup s;
             s.form = t.AddObject("Source Page", "Web Form");
             s.item = t.AddItem(s.form, "Send", "Button Transfer");
             const long table = t.AddObject("Orders", "Database Table");
             const long amount = t.AddItem(table, "Amount", "Double");
             const long key = t.AddItem(table, "Order_Id", "Database Key");
             const long quantity = t.AddItem(s.form, "Quantity", "Long");
             t.AddBox(s.form, amount, "EditBox", table, "", -1);
             t.AddBox(s.form, quantity);
             s.expected = t.Entry(key);
             return s;
         }},
    };
    for (const Case& c : cases) {
        const Setup s = c.setup(*this);
        EXPECT_EQ(Check(c.mode, s.form, s.item, c.targets), s.expected) << c.what;
        EXPECT_EQ(LogCount(kBoxLog), 0) << c.what;
        // Each case builds its own rows; clear them so that the next starts from an empty model.
        for (LPCTSTR table : {"Matter", "Matter_SubMatter", "FORM_SUBMATTER"})
            theModelDatabase.m_pDatabase->ExecuteSQL(CString("DELETE FROM ") + table);
    }
}

} // namespace

namespace {

class TransferImprovementTest : public TransferCheckTest
{
public:
    // A form whose client boxes match the targets well but not perfectly, and a table of clients
    // whose key has no box on the form.
    TransferImprovementTest()
    {
        std::vector<long> boxes;
        m_source = WebForm({"Customer Name", "Customer Phone", "Customer Street", "Customer Town"}, boxes);
        m_boxes = boxes;
        m_formKey = AddItem(m_source.form, "Ref Key", "Database Key");
        AddBox(m_source.form, m_formKey, "EditBox", -1, "\"1\"");
        m_table = AddObject("Clients", "Database Table");
        m_key = AddItem(m_table, "Client_Id", "Database Key");
        m_name = AddItem(m_table, "Client_Name", "Text");
    }
    Setup m_source;
    std::vector<long> m_boxes;
    long m_formKey, m_table, m_key, m_name;
};

const char* const kClientTargets = "Client Name;Client Phone;Client Street;Client Town";

TEST_F(TransferImprovementTest, BadlyMatchedTargetsGetAHiddenKeyBoxAndOneMoreRun)
{
    const long rows = FormRows(m_source.form);
    // The box for the key lets the table's columns in, and the repeated run finds the name there.
    const CString expected = Entry(m_name) + ";" + Entry(m_boxes[1]) + ";" + Entry(m_boxes[2]) + ";" + Entry(m_boxes[3]);
    EXPECT_EQ(Check(0, m_source.form, m_source.item, kClientTargets), expected);
    EXPECT_EQ(FormRows(m_source.form), rows + 1);

    CFormSubMatterSet box(theModelDatabase.m_pDatabase);
    box.m_strFilter = "FormingMatter_ID = " + Id(m_source.form) + " AND SubMatter_ID = " + Id(m_key);
    box.Open();
    ASSERT_FALSE(box.IsEOF());
    EXPECT_EQ(box.m_Web_SubMatter_ID, -1);
    EXPECT_EQ(box.m_Item_Type, "EditBox");
    EXPECT_EQ(box.m_Condition_Of_Hiding, "TRUE");
    EXPECT_EQ(box.m_Condition_Of_Unable, "FALSE");
    // No source name is strong enough for the key, so the form's own key of the same kind serves.
    EXPECT_EQ(box.m_Equal_To_Data, m_formKey);
    EXPECT_EQ(std::vector<int>({box.m_X1, box.m_X2, box.m_Y1, box.m_Y2}), std::vector<int>({20, 120, -600, -631}));
    EXPECT_EQ(box.m_RowCharNo, 26);
    EXPECT_EQ(box.m_Line_Number, 1);
    EXPECT_EQ(box.m_Align_Text, 0);
    EXPECT_FALSE(box.m_Manually_Set_Filter);
    EXPECT_TRUE(box.m_Allow_Change_Value);
    EXPECT_TRUE(box.m_Allow_Empty_Value);
    EXPECT_EQ(box.m_Run_A_Dialog_Form, -1);
    EXPECT_EQ(box.m_Form_PageNo, 0);
    EXPECT_EQ(box.m_ResetData + box.m_Styles + box.m_Same_Database_Data + box.m_Button_Attribute +
                  box.m_Button_Attribute1 + box.m_Button_Attribute2 + box.m_Group_ID + box.m_Button_Used_By +
                  box.m_Run_Process_Form_Dialog + box.m_Form_Special + box.m_Form_Color + box.m_Form_Picture +
                  box.m_Item_Function + box.m_Form_Font,
              "");
    box.Close();
    EXPECT_EQ(LogCount(std::string(kBoxLog) + Id(m_key).GetString() + "on the form (id=" + Id(m_source.form).GetString() +
                       ")\r\nfor a 'Button Transfer' sending proper data to target."),
              1);

    // Checked again, the key has its box: nothing is added and the result stays.
    EXPECT_EQ(Check(0, m_source.form, m_source.item, kClientTargets), expected);
    EXPECT_EQ(FormRows(m_source.form), rows + 1);
    EXPECT_EQ(LogCount(kBoxLog), 1);
}

TEST_F(TransferImprovementTest, AKeyThatHasItsBoxAddsNothing)
{
    AddBox(m_source.form, m_key, "EditBox", -1, "", -1);
    const long rows = FormRows(m_source.form);
    EXPECT_EQ(Check(0, m_source.form, m_source.item, kClientTargets),
              Entry(m_name) + ";" + Entry(m_boxes[1]) + ";" + Entry(m_boxes[2]) + ";" + Entry(m_boxes[3]));
    EXPECT_EQ(FormRows(m_source.form), rows);
    EXPECT_EQ(LogCount(kBoxLog), 0);
}

TEST_F(TransferImprovementTest, EveryTargetRowWithoutASendListIsChecked)
{
    auto addTarget = [&](LPCTSTR targets, LPCTSTR sent) {
        return m_model.AddRow<CSubmitTargetsSet>([&](CSubmitTargetsSet& s) {
            s.m_FormingMatterID = m_source.form;
            s.m_SubMatterID = m_source.item;
            s.m_Target_Data_List = targets;
            s.m_Send_Same_Data_List = sent;
        });
    };
    const long kept = addTarget("Customer Town", "Kept:1");
    const long filled = addTarget("Customer Town;Customer Phone", "");
    const long empty = addTarget("", "");
    theModelService.CheckAllTransferTargets();
    auto sent = [&](long tag) {
        CSubmitTargetsSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Tag = " + Id(tag);
        set.Open();
        CString text = set.m_Send_Same_Data_List;
        set.Close();
        return text;
    };
    EXPECT_EQ(sent(kept), "Kept:1");
    EXPECT_EQ(sent(filled), Entry(m_boxes[3]) + ";" + Entry(m_boxes[1]));
    EXPECT_EQ(sent(empty), "");
}

} // namespace

namespace {

// The targets of one check share what it reads, but not the boxes it adds: the second of two
// badly matched targets sees the key box the first added, adds none, and gets the same data.
TEST_F(TransferImprovementTest, TargetsOfOneCheckSeeTheKeyBoxAnEarlierTargetAdded)
{
    const long rows = FormRows(m_source.form);
    std::vector<long> tags;
    for (int i = 0; i < 2; ++i)
        tags.push_back(m_model.AddRow<CSubmitTargetsSet>([&](CSubmitTargetsSet& s) {
            s.m_FormingMatterID = m_source.form;
            s.m_SubMatterID = m_source.item;
            s.m_Target_Data_List = kClientTargets;
        }));
    theModelService.CheckAllTransferTargets();
    const CString expected = Entry(m_name) + ";" + Entry(m_boxes[1]) + ";" + Entry(m_boxes[2]) + ";" + Entry(m_boxes[3]);
    for (long tag : tags) {
        CSubmitTargetsSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Tag = " + Id(tag);
        set.Open();
        EXPECT_EQ(set.m_Send_Same_Data_List, expected);
        set.Close();
    }
    EXPECT_EQ(FormRows(m_source.form), rows + 1);
    EXPECT_EQ(LogCount(kBoxLog), 1);
}

} // namespace
