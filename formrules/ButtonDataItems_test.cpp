#include "model/ModelService.h"

#include "common/ListText.h"
#include "model/ModelItem.h"
#include "testing/SystemModelFixture.h"
#include "testing/FormRuleRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Table Customers (50) with a shown name, a city, a button, a member without a name and a phone
// that no box shows; folder
// Notes (70) with a memo; table Others (81) behind an element that stands for itself.
class ButtonDataItems : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddObjectRow(50, "Customers", "Database Table");
        AddObjectRow(57, "Customer", "Text");
        ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'Client name' WHERE Matter_ID = 57");
        AddObjectRow(58, "City", "Text");
        AddObjectRow(59, "Save", "Button Save");
        AddObjectRow(60, "", "Text");
        AddObjectRow(61, "Phone", "Text"); // a column without a box on the form
        AddObjectRow(70, "Notes", "Folder");
        AddObjectRow(71, "Memo", "Text");
        AddObjectRow(81, "Others", "Database Table");
        AddObjectRow(80, "Element", "Text");
        AddObjectRow(82, "Other column", "Text");
        for (long member : {57, 58, 59, 60, 61})
            AddMemberRow(50, member);
        AddMemberRow(70, 71);
        AddMemberRow(81, 80);
        AddMemberRow(81, 82);

        AddWebItemRow(100, 57, -1, "EditBox");
        AddWebItemRow(100, 58, -1, "EditBox");
        AddWebItemRow(100, 71, -1, "EditBox");
        AddWebItemRow(100, 80, 80, "EditBox");
        AddWebItemRow(100, 59, -1, "Button Save");
        AddWebItemRow(200, 59, -1, "Button Save");
        AddWebItemRow(200, 30, -1, "Button Close");
    }

    ModelFixture m_model;
};

} // namespace

TEST_F(ButtonDataItems, EveryDataMemberOfTheObjectsBehindTheFormOnce)
{
    const std::vector<CString> all = {"Customer:57|Client name:57|57", "City:58|City:58|58", "Phone:61|Phone:61|61", "Memo:71|Memo:71|71"};
    const std::vector<CString> tables = {"Customer:57|Client name:57|57", "City:58|City:58|58", "Phone:61|Phone:61|61"};
    struct Case { long form; const char* kind; std::vector<CString> entries; };
    const Case cases[] = {
        {100, "Button Select Changing", all},
        {100, "Button Input", tables},
        {100, "Button Output", tables},
        {200, "Button Select Changing", {}},
    };
    for (const Case& c : cases) {
        CObList list;
        CModelItem* pKept = new CModelItem; // the caller's entries stay in front
        pKept->m_strName = "kept";
        list.AddTail(pKept);
        theModelService.ListInputOutputButtonItems(c.form, -1, c.kind, &list);
        std::vector<CString> expected = {"kept||-1"};
        expected.insert(expected.end(), c.entries.begin(), c.entries.end());
        EXPECT_EQ(ModelItemEntries(list), expected) << c.form << " " << c.kind;
        DeleteAllObjects(&list);
    }
}
