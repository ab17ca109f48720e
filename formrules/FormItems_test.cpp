#include "formrules/FormStore.h"

#include "common/ListText.h"
#include "formrules/FormSubMatterObject.h"
#include "platform/core/ObList.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A list of item records that deletes its elements when it goes.
struct ItemList
{
    CObList list;
    ~ItemList() { DeleteAllObjects(&list); }

    std::vector<CFormSubMatterObject*> Items()
    {
        std::vector<CFormSubMatterObject*> items;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            items.push_back(static_cast<CFormSubMatterObject*>(list.GetNext(pos)));
        return items;
    }

    CFormSubMatterObject* Add(long id, LPCTSTR itemType, LPCTSTR hiding, LPCTSTR unable)
    {
        auto* item = new CFormSubMatterObject;
        item->SubMatter_ID = id;
        item->Item_Type = itemType;
        item->Condition_Of_Hiding = hiding;
        item->Condition_Of_Unable = unable;
        list.AddTail(item);
        return item;
    }
};

void SetColumn(LPCTSTR table, LPCTSTR assignment, LPCTSTR where)
{
    CString sql;
    sql.Format("UPDATE %s SET %s WHERE %s", table, assignment, where);
    ExecuteModelSql(sql);
}

} // namespace

TEST(FormItems, LoadingFillsRecordsDropsOrphanRowsAndAppliesButtonConditions)
{
    ModelFixture model;
    AddObjectRow(100, "Order Form", "Form");
    AddObjectRow(200, "Orders", "Database Table");
    AddObjectRow(101, "Customer", "Text");
    AddObjectRow(201, "Amount", "Money");
    AddObjectRow(301, "Loose", "Text");
    AddObjectRow(50, "Save", "Button");
    SetColumn("Matter", "FormShow_Name = '', Programming_Object_Name = 'amount_value', X = 7, Y = 8", "Matter_ID = 201");
    AddDataTypeRow("Money", "CMoney");
    AddDataTypeRow("Money", "CSecondMoney");
    AddMemberRow(100, 101);
    AddMemberRow(200, 201);
    AddMemberRow(100, 201); // a later owner pair does not count
    AddMemberRow(100, 50);

    AddFormItemRow(100, 101, "EditBox");
    AddFormItemRow(100, 999, "EditBox"); // its object is gone
    AddFormItemRow(100, 201, "EditBox");
    AddFormItemRow(100, 301, "Label");
    AddFormItemRow(100, 50, "Button OK");
    AddFormItemRow(7, 101, "EditBox"); // another form's row
    SetColumn("FORM_SUBMATTER", "Condition_Of_Hiding = '!:50', ResetData = ':301 + 1', Filter_Rule = ':201 > 0'",
              "SubMatter_ID = 101");
    SetColumn("FORM_SUBMATTER", "Condition_Of_Unable = '! ( :50 )', Web_SubMatter_ID = 5, Line_Number = 3",
              "SubMatter_ID = 201");
    SetColumn("FORM_SUBMATTER", "Condition_Of_Hiding = ' TRUE '", "SubMatter_ID = 50");

    ItemList items;
    items.Add(1, "EditBox", "", ""); // the list's former elements are deleted
    theFormStore.LoadFormItems(-1, 100, &items.list);

    EXPECT_EQ(model.CountRows("FORM_SUBMATTER", "SubMatter_ID = 999"), 0);
    EXPECT_EQ(model.CountRows("FORM_SUBMATTER"), 5);
    const std::vector<CFormSubMatterObject*> loaded = items.Items();
    ASSERT_EQ(loaded.size(), 4u);

    const CFormSubMatterObject& customer = *loaded[0];
    EXPECT_EQ(customer.SubMatter_ID, 101);
    EXPECT_EQ(customer.FormingMatter_ID, 100);
    EXPECT_EQ(customer.Owner_Matter_ID, 100);
    EXPECT_FALSE(customer.m_bFromOtherObject);
    EXPECT_FALSE(customer.m_bFromDatabaseTable);
    EXPECT_EQ(customer.m_strClassName, CString("CString"));
    EXPECT_EQ(customer.Condition_Of_Hiding, CString("!Save:50"));
    EXPECT_EQ(customer.ResetData, CString("Loose:301 + 1"));
    EXPECT_EQ(customer.Filter_Rule, CString("amount_value:201 > 0"));
    EXPECT_TRUE(customer.m_bHiddenNow);
    EXPECT_FALSE(customer.m_bUnableNow);
    EXPECT_EQ(customer.m_nValueState, -1);

    const CFormSubMatterObject& amount = *loaded[1];
    EXPECT_EQ(amount.Name, CString("Amount"));
    EXPECT_EQ(amount.FormShow_Name, CString("Amount"));
    EXPECT_EQ(amount.Programming_Object_Name, CString("amount_value"));
    EXPECT_EQ(amount.X, 7);
    EXPECT_EQ(amount.Y, 8);
    EXPECT_EQ(amount.Web_SubMatter_ID, 5);
    EXPECT_EQ(amount.Line_Number, 3);
    EXPECT_EQ(amount.Owner_Matter_ID, 200);
    EXPECT_TRUE(amount.m_bFromOtherObject);
    EXPECT_TRUE(amount.m_bFromDatabaseTable);
    EXPECT_EQ(amount.m_strClassName, CString("CMoney"));
    EXPECT_EQ(amount.Condition_Of_Unable, CString("!(Save:50)"));
    EXPECT_TRUE(amount.m_bUnableNow);
    EXPECT_FALSE(amount.m_bHiddenNow);

    const CFormSubMatterObject& loose = *loaded[2];
    EXPECT_EQ(loose.Owner_Matter_ID, -1);
    EXPECT_TRUE(loose.m_bFromOtherObject);
    EXPECT_FALSE(loose.m_bFromDatabaseTable);
    EXPECT_EQ(loose.Item_Type, CString("Label"));

    const CFormSubMatterObject& save = *loaded[3];
    EXPECT_TRUE(save.m_bHiddenNow);
    EXPECT_EQ(save.m_nValueState, -1);

    // A form without rows leaves the list empty.
    theFormStore.LoadFormItems(-1, 555, &items.list);
    EXPECT_EQ(items.list.GetCount(), 0);
}

TEST(FormItems, ButtonConditionsAreComparedWholeWithBlanksKept)
{
    ModelFixture model;
    AddObjectRow(50, "Save", "Button");
    AddObjectRow(51, "Do It", "Button");
    AddObjectRow(60, "Total", "Number");

    // The state an item starts with, from its own conditions; every item starts shown and enabled
    // and then once hidden and disabled.
    struct Case
    {
        LPCTSTR hiding;
        LPCTSTR unable;
        BOOL hiddenFromShown, hiddenFromHidden;
        BOOL unableFromEnabled, unableFromDisabled;
    };
    const Case cases[] = {
        {"Save:50", "Save:50", 0, 0, 0, 0},
        {"!Save:50", "!Save:50", 1, 1, 1, 1},
        {"!(Save:50)", "!(Save:50)", 1, 1, 1, 1},
        {"Save:50&&Total:60", "!Save:50&&Total:60", 0, 1, 0, 1}, // a combination sets nothing
        {"DoIt:51", "!DoIt:51", 0, 1, 0, 1},                     // blanks lost: never the button
        {"Save:5", "!Save:500", 0, 1, 0, 1},
        {"TRUE", "TRUE", 0, 1, 0, 1},                            // literals only set a button's own flag
    };
    for (const Case& c : cases)
        for (BOOL preset : {FALSE, TRUE}) {
            ItemList items;
            items.Add(50, "Button OK", "FALSE", "FALSE");
            items.Add(51, "Button Cancel", "FALSE", "FALSE");
            CFormSubMatterObject* item = items.Add(60, "EditBox", c.hiding, c.unable);
            item->m_bHiddenNow = preset;
            item->m_bUnableNow = preset;
            theFormStore.ApplyButtonConditions(&items.list);
            EXPECT_EQ(item->m_bHiddenNow, preset ? c.hiddenFromHidden : c.hiddenFromShown) << c.hiding << " " << preset;
            EXPECT_EQ(item->m_bUnableNow, preset ? c.unableFromDisabled : c.unableFromEnabled) << c.unable << " " << preset;
        }

    // A button's own hiding literal sets its flag, blanks dropped and case kept; its unable
    // literal sets nothing.
    struct ButtonCase
    {
        LPCTSTR hiding;
        LPCTSTR unable;
        BOOL preset;
        BOOL hidden, unableNow;
    };
    const ButtonCase buttonCases[] = {
        {" TRUE ", "TRUE", FALSE, 1, 0}, {"1", "FALSE", TRUE, 1, 1},    {"True", "", FALSE, 0, 0},
        {"True", "", TRUE, 1, 1},        {"false", "", TRUE, 0, 1},     {"0", "0", TRUE, 0, 1},
    };
    for (const ButtonCase& c : buttonCases) {
        ItemList items;
        CFormSubMatterObject* button = items.Add(50, "Button OK", c.hiding, c.unable);
        button->m_bHiddenNow = c.preset;
        button->m_bUnableNow = c.preset;
        theFormStore.ApplyButtonConditions(&items.list);
        EXPECT_EQ(button->m_bHiddenNow, c.hidden) << c.hiding;
        EXPECT_EQ(button->m_bUnableNow, c.unableNow) << c.unable;
        EXPECT_EQ(button->m_nValueState, -1);
    }
}
