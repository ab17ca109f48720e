#include "formrules/FormStore.h"

#include "common/ListText.h"
#include "model/GenMatterRecord.h"
#include "platform/core/ObList.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

TEST(ButtonValueLists, ValuesArePickedByTheKeysTheyStandBeside)
{
    struct Case
    {
        LPCTSTR values, keys, wanted, result;
    };
    const Case cases[] = {
        {"a;b;c", "x:1;y:2;z:3", "q:3;q:1", "c;a"},
        {"a;b;c", "x:1;y:2;z:3", "q:9;q:2", ";b"},
        {"a;b;c", "x:1;y:2;z:3", "q:1;r", "a"},   // no key: an empty entry, dropped at the end
        {"a;b", "x:12;y:2", "q:1", ""},           // keys end with their ";"
        {"a", "x:1;y:2", "q:2", ""},              // the walk ends with the values
        {"a;b", "x;y:2", "r:;q:2", ";b"},
    };
    for (const Case& c : cases) {
        CString result = "old";
        theFormStore.SelectListValuesByKeys(c.values, c.keys, c.wanted, result);
        EXPECT_EQ(result, CString(c.result)) << c.values << " | " << c.keys << " | " << c.wanted;
    }
}

TEST(ButtonValueLists, MoveButtonsTakeTheListItemsOfTheirGroups)
{
    ModelFixture model;
    AddFormItemRow(100, 11, "EditBox");
    AddFormItemRow(100, 12, "ComboBox");
    AddFormItemRow(100, 13, "ListBox");
    AddFormItemRow(100, 14, "ComboBox");
    AddFormItemRow(100, 15, "EditBox");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Group_ID = 'G' WHERE SubMatter_ID IN (12, 13, 15)");

    CObList records;
    for (long form : {99L, 100L, 100L}) {
        auto* record = new CGenMatterRecord;
        record->m_nNumber1 = form;
        record->m_strText1 = form == 99 ? "P:1" : "A:11;B:12;C:13;D:14";
        if (records.GetCount() == 2)
            record->m_strText1 = "Z:15"; // only the first record of a form counts
        records.AddTail(record);
    }

    struct Case
    {
        long form;
        LPCTSTR values, result;
    };
    const Case cases[] = {
        {100, "x; y ;z;w", "x;y;z;w"},
        {100, "x;y;z;w;v", "x;y;z;w"},  // values beyond the return list go
        {100, " x ; ; ; ", "x;:12;:13"}, // the combo box without a group stays empty
        {100, "x;;", "x;:12;:13"},       // C lies beyond the values but shares B's group
        {100, "x", "x"},                 // no group among the variables with values
        {100, "", ""},
        {101, "x;;", ""},                // no form record: no return list
    };
    for (const Case& c : cases) {
        CString values = c.values;
        theFormStore.CollectListItemsOfForm(c.form, values, &records);
        EXPECT_EQ(values, CString(c.result)) << c.form << " " << c.values;
    }
    DeleteAllObjects(&records);
}
