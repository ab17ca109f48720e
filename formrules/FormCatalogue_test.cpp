// The catalogue of the item definition: every object with the database tables and forms among
// them, and a form's data items as columns of their tables or as other items.

#include "formrules/FormCatalogue.h"
#include "formrules/FormStore.h"

#include "common/ListText.h"
#include "common/TextConversions.h"
#include "platform/core/ObList.h"
#include "testing/OrvoTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <vector>

class FormCatalogue : public OrvoTest
{
protected:
    ~FormCatalogue() override { DeleteAllObjects(&m_items); }
    CFormCatalogue Build(long item = -1)
    {
        theFormStore.LoadFormItems(item, 500, &m_items);
        CFormCatalogue catalogue;
        theFormStore.BuildItemDefinitionCatalogue(item, 500, &m_items, catalogue);
        return catalogue;
    }
    std::vector<int> Columns(int slot)
    {
        const int* first = theFormStore.m_ColumnIds + slot * FORM_STORE_TABLE_COLUMNS;
        return std::vector<int>(first, first + theFormStore.m_ColumnCounts[slot]);
    }
    ModelFixture m_model;
    CObList m_items;
};

TEST_F(FormCatalogue, ObjectsAreClassedByTheBeginningOfTheirDataType)
{
    struct Case
    {
        const char* dataType;
        int table;    // 1 when a database table
        int formKind; // -1 when no form
    };
    const Case cases[] = {
        {"Database Table", 1, -1}, {"Database Table Keyed", 1, -1}, {"Database", 0, -1},  {"Form", 0, 0},
        {"Formula", 0, 0},         {"Dialog Popup", 0, 1},          {"Web Form 2", 0, 1}, {"Web Page", 0, -1},
    };
    long id = 10;
    for (const Case& c : cases)
        AddObjectRow(id++, c.dataType, c.dataType);
    const CFormCatalogue catalogue = Build();
    ASSERT_EQ(catalogue.m_nObjects, 8);
    std::vector<int> tables(theFormStore.m_DatabaseTableIds, theFormStore.m_DatabaseTableIds + catalogue.m_nDatabaseTables);
    std::vector<int> forms(theFormStore.m_FormIds, theFormStore.m_FormIds + catalogue.m_nForms);
    std::vector<int> kinds(theFormStore.m_FormKinds, theFormStore.m_FormKinds + catalogue.m_nForms);
    EXPECT_EQ(tables, (std::vector<int>{10, 11}));
    EXPECT_EQ(forms, (std::vector<int>{13, 14, 15, 16}));
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(theFormStore.m_ObjectDataTypes[2], "Database");
    EXPECT_EQ(theFormStore.m_FormNames[2], "Dialog Popup");
}

TEST_F(FormCatalogue, AModelOfMoreThanAThousandObjectsWarnsOnceAndCataloguesThemAll)
{
    theModelDatabase.m_pDatabase->BeginTrans();
    for (long id = 1; id <= 1002; ++id)
        AddObjectRow(id, "Object", "Text");
    theModelDatabase.m_pDatabase->CommitTrans();
    m_boxes.Answer(IDOK);
    const CFormCatalogue catalogue = Build();
    EXPECT_EQ(m_boxes.Texts(), std::vector<CString>{"Herr1 nMatter_Ind is too big!"});
    EXPECT_EQ(catalogue.m_nObjects, 1002);
    EXPECT_EQ(theFormStore.m_ObjectIds[1001], 1002);
}

TEST_F(FormCatalogue, DataItemsBecomeColumnsOfTheirTablesOrOtherItems)
{
    AddObjectRow(10, "Orders", "Database Table");
    AddObjectRow(20, "Clients", "Database Table");
    AddObjectRow(30, "Plain", "Object");
    AddObjectRow(500, "Order Form", "Form");
    const struct
    {
        long id;
        const char* itemType;
        long owner;
    } items[] = {
        {103, "EditBox", 10}, {101, "ComboBox", 10}, {102, "EditBox", 20}, {104, "CheckBox", 30},
        {105, "Label 2", 10}, {106, "Picture", 10},  {107, "GroupBox", 10}, {108, "Button Save", 10},
        {109, "EditBox", -1},
    };
    for (const auto& item : items) {
        AddObjectRow(item.id, "Item", "Text");
        AddFormItemRow(500, item.id, item.itemType);
    }
    // Member rows in this order: 101 before 103 in table 10; 103 also a member of a plain object.
    for (auto [owner, member] : {std::pair{10, 101}, {20, 102}, {10, 103}, {30, 104}, {10, 105}, {10, 106},
                                 {10, 107}, {10, 108}, {30, 103}})
        AddMemberRow(owner, member);
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Y1 = -40, Filter_Rule = ':10 > 0' WHERE SubMatter_ID = 101");

    const CFormCatalogue catalogue = Build(103);
    EXPECT_EQ(catalogue.m_nOwnerId, 30) << "the later membership row";
    EXPECT_EQ(catalogue.m_formRows.size(), 9u);
    EXPECT_EQ(catalogue.m_formRows[1].filterRule, ":10 > 0");
    ASSERT_EQ(theFormStore.m_nFormTables, 2);
    EXPECT_EQ(theFormStore.m_FormTableIds[0], 10);
    EXPECT_EQ(theFormStore.m_FormTableNames[1], "Clients");
    EXPECT_EQ(Columns(0), (std::vector<int>{101, 103}));
    EXPECT_EQ(Columns(1), std::vector<int>{102});
    EXPECT_EQ(theFormStore.m_ColumnTops[0], -40);
    std::vector<int> others(theFormStore.m_OtherItemIds, theFormStore.m_OtherItemIds + theFormStore.m_nOtherItems);
    EXPECT_EQ(others, (std::vector<int>{104, 103}));
    EXPECT_TRUE(m_boxes.Texts().empty());
}
