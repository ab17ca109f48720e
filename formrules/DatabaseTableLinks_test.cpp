#include "formrules/WebFormModel_test.h"

#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class DatabaseTableLinksTest : public WebFormTest
{
public:
    long AddFormRow(long form, long item, const std::function<void(CFormSubMatterSet&)>& fill)
    {
        return m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
            s.m_FormingMatter_ID = form;
            s.m_SubMatter_ID = item;
            s.m_Web_SubMatter_ID = item;
            s.m_Item_Type = "EditBox";
            fill(s);
        });
    }
    // The form row of the item, read back after the pass.
    template <class TCheck>
    void Row(long form, long item, TCheck check)
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + Id(form) + " AND SubMatter_ID = " + Id(item);
        set.Open();
        ASSERT_FALSE(set.IsEOF()) << form << " " << item;
        check(set);
        set.Close();
    }
    template <class TCheck>
    void Object(long id, TCheck check)
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + Id(id);
        set.Open();
        ASSERT_FALSE(set.IsEOF()) << id;
        check(set);
        set.Close();
    }
    void AddTransfer(long form)
    {
        m_model.AddRow<CFormAndTransferSet>([&](CFormAndTransferSet& s) { s.m_FormingMatter_ID = form; });
    }
};

TEST_F(DatabaseTableLinksTest, RepairsObjectsAndFormItems)
{
    const long orders = AddObject("Orders", "Database Table");
    const long archive = AddObject("Archive", "Database Table");
    const long number = AddItem(orders, "Number", "Database Key Text (20)");
    AddMember(archive, number); // a column of two tables: the first noted wins
    const long key = AddItem(archive, "Key", "Database Key");
    const long loose = AddObject("Loose", "Text");
    const long form = AddObject("Order Form", "Web Form");
    const long other = AddObject("Other Form", "Web Form");
    const long boxes[] = {AddObject("Filtered", "Text"), AddObject("Own List", "Text"),  AddObject("Other List", "Text"),
                          AddObject("Seven", "Text"),    AddObject("Word", "Text"),      AddObject("Big", "Text"),
                          AddObject("Bigger", "Text"),   AddObject("Display", "Text")};
    ExecuteModelSql("UPDATE Matter SET Database_TableID = 55 WHERE Matter_ID = " + Id(loose));

    AddFormRow(form, number, [&](CFormSubMatterSet& s) {
        s.m_Equal_To_Data = 9; // bound to a column: kept
        s.m_Same_Database_Data = "x:1";
        s.m_Button_Used_By = "Clerk:3";
        s.m_Item_Type = "  EditBox ";
    });
    AddFormRow(form, boxes[0], [&](CFormSubMatterSet& s) {
        s.m_Equal_To_Data = 3;
        s.m_Filter_Rule = "\"[Filtered:" + Id(boxes[0]) + "] = \" + theCnv.Long_To_String(OrderNo:57)";
        s.m_Condition_Of_Hiding = "";
        s.m_Condition_Of_Unable = "";
    });
    AddFormRow(form, boxes[1], [&](CFormSubMatterSet& s) {
        s.m_Item_Type = "ListBox";
        s.m_Run_A_Dialog_Form = form;
        s.m_Form_Special = "a;b";
    });
    AddFormRow(form, boxes[2], [&](CFormSubMatterSet& s) {
        s.m_Item_Type = "ListBox";
        s.m_Run_A_Dialog_Form = other;
        s.m_Form_Special = "a;b";
    });
    AddFormRow(form, boxes[3], [&](CFormSubMatterSet& s) {
        s.m_Item_Type = "Button Save";
        s.m_Button_Attribute2 = "7";
        s.m_Button_Used_By = "Clerk:3";
        s.m_Filter_Rule = "\"[x] = \" + theCnv.Long_To_String(OrderNo:57)"; // a button keeps -1
    });
    AddFormRow(form, boxes[4], [&](CFormSubMatterSet& s) {
        s.m_Item_Type = "Button Save";
        s.m_Button_Attribute2 = "seven";
        s.m_Para_Var = 10000000;
    });
    AddFormRow(form, boxes[5], [&](CFormSubMatterSet& s) {
        s.m_Para_Var = 10000001;
        s.m_Filter_Rule = "\"[Big] = \" + theCnv.Integer_To_String(Big:12a)";
    });
    AddFormRow(form, boxes[6], [&](CFormSubMatterSet& s) {
        s.m_Para_Var = -10000001;
        s.m_Group_ID = "4";
        s.m_Button_Attribute2 = "8";
    });
    AddFormRow(form, boxes[7], [&](CFormSubMatterSet& s) {
        s.m_Item_Type = "Button Display All";
        s.m_Form_Special = "f";
        s.m_Same_Database_Data = "s:1";
    });
    AddTransfer(-1);
    AddTransfer(0);
    AddTransfer(form);

    theModelService.UpdateDatabaseTableLinks();

    Object(number, [&](CMatterSet& s) {
        EXPECT_EQ(s.m_Database_TableID, orders);
        EXPECT_EQ(s.m_Data_Type, "Database Key Text");
    });
    Object(key, [&](CMatterSet& s) {
        EXPECT_EQ(s.m_Database_TableID, archive);
        EXPECT_EQ(s.m_Data_Type, "Database Key");
    });
    Object(loose, [](CMatterSet& s) { EXPECT_EQ(s.m_Database_TableID, -1); });
    Object(orders, [](CMatterSet& s) { EXPECT_EQ(s.m_Database_TableID, -1); });

    Row(form, number, [&](CFormSubMatterSet& s) {
        EXPECT_EQ(s.m_Item_Type, "EditBox");
        EXPECT_EQ(s.m_Database_TableID, orders);
        EXPECT_EQ(s.m_Equal_To_Data, 9);
        EXPECT_EQ(s.m_Same_Database_Data, "");
        EXPECT_EQ(s.m_Button_Used_By, "");
        EXPECT_EQ(s.m_Group_ID, "");
    });
    Row(form, boxes[0], [](CFormSubMatterSet& s) {
        EXPECT_EQ(s.m_Database_TableID, -1);
        EXPECT_EQ(s.m_Equal_To_Data, 57);
        EXPECT_EQ(s.m_Condition_Of_Hiding, "FALSE");
        EXPECT_EQ(s.m_Condition_Of_Unable, "FALSE");
    });
    Row(form, boxes[1], [](CFormSubMatterSet& s) {
        EXPECT_EQ(s.m_Run_A_Dialog_Form, -1);
        EXPECT_EQ(s.m_Form_Special, "");
    });
    Row(form, boxes[2], [&](CFormSubMatterSet& s) {
        EXPECT_EQ(s.m_Run_A_Dialog_Form, other);
        EXPECT_EQ(s.m_Form_Special, "");
    });
    Row(form, boxes[3], [](CFormSubMatterSet& s) {
        EXPECT_EQ(s.m_Group_ID, "7");
        EXPECT_EQ(s.m_Button_Attribute2, "");
        EXPECT_EQ(s.m_Button_Used_By, "Clerk:3");
        EXPECT_EQ(s.m_Equal_To_Data, -1);
    });
    Row(form, boxes[4], [](CFormSubMatterSet& s) {
        EXPECT_EQ(s.m_Group_ID, "");
        EXPECT_EQ(s.m_Button_Attribute2, "seven");
        EXPECT_EQ(s.m_Para_Var, 10000000);
    });
    Row(form, boxes[5], [](CFormSubMatterSet& s) {
        EXPECT_EQ(s.m_Para_Var, 0);
        EXPECT_EQ(s.m_Equal_To_Data, -1);
    });
    Row(form, boxes[6], [](CFormSubMatterSet& s) {
        EXPECT_EQ(s.m_Para_Var, 0);
        EXPECT_EQ(s.m_Group_ID, "4");
        EXPECT_EQ(s.m_Button_Attribute2, "8");
    });
    Row(form, boxes[7], [](CFormSubMatterSet& s) {
        EXPECT_EQ(s.m_Form_Special, "");
        EXPECT_EQ(s.m_Same_Database_Data, "");
    });
    EXPECT_EQ(m_model.CountRows("Form_And_Transfer"), 2);
    EXPECT_EQ(m_model.CountRows("Form_And_Transfer", "FormingMatter_ID = -1"), 0);
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(DatabaseTableLinksTest, EveryColumnOfManyTablesIsLinked)
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    db->BeginTrans();
    std::vector<std::pair<long, long>> columns;
    for (int t = 0; t < 150; ++t) {
        const long table = AddObject("Table " + IntToText(t), "Database Table");
        for (int c = 0; c < 2; ++c)
            columns.push_back({table, AddItem(table, "Column " + IntToText(c), "Text")});
    }
    db->CommitTrans();
    theModelService.UpdateDatabaseTableLinks();
    for (const std::pair<long, long>& link : columns)
        Object(link.second, [&](CMatterSet& s) { EXPECT_EQ(s.m_Database_TableID, link.first) << link.second; });
}

TEST_F(DatabaseTableLinksTest, AFailureInTheLastStepLeavesTheModelAsItWas)
{
    const long table = AddObject("Orders", "Database Table");
    const long column = AddItem(table, "Number", "Database Key Text long");
    const long form = AddObject("Order Form", "Web Form");
    AddFormRow(form, column, [](CFormSubMatterSet& s) {
        s.m_Condition_Of_Hiding = "";
        s.m_Database_TableID = 77;
    });
    ExecuteModelSql("UPDATE Matter SET Database_TableID = 77");
    AddTransfer(-1);
    ExecuteModelSql("CREATE TRIGGER refuse BEFORE DELETE ON Form_And_Transfer "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    theModelService.UpdateDatabaseTableLinks();

    Object(column, [](CMatterSet& s) {
        EXPECT_EQ(s.m_Database_TableID, 77);
        EXPECT_EQ(s.m_Data_Type, "Database Key Text long");
    });
    Row(form, column, [](CFormSubMatterSet& s) {
        EXPECT_EQ(s.m_Database_TableID, 77);
        EXPECT_EQ(s.m_Condition_Of_Hiding, "");
    });
    EXPECT_EQ(m_model.CountRows("Form_And_Transfer"), 1);
    EXPECT_EQ(LogCount("could not be written again"), 1);
}

} // namespace
