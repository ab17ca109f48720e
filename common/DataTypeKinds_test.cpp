#include "common/DataTypeKinds.h"

#include <gtest/gtest.h>

// The families are told apart by the words a type or a kind begins with, never by a word further
// on: "Text Database Key" is no key, "Database Aut" no counter.
TEST(DataTypeKinds, ATypeOrAKindBelongsToTheFamilyItsFirstWordsName)
{
    struct Case { const char* text; BOOL key; BOOL keyOrAuto; BOOL form; BOOL list; BOOL data; };
    const Case cases[] = {
        {"Database Key Long", TRUE, TRUE, FALSE, FALSE, TRUE},
        {"Database Key", TRUE, TRUE, FALSE, FALSE, TRUE},
        {"Database Auto Key Long", TRUE, TRUE, FALSE, FALSE, TRUE},
        {"Database Auto Number", FALSE, TRUE, FALSE, FALSE, TRUE},
        {"Database Aut", FALSE, FALSE, FALSE, FALSE, TRUE},
        {"Text Database Key", FALSE, FALSE, FALSE, FALSE, TRUE},
        {"Database Text", FALSE, FALSE, FALSE, FALSE, TRUE},
        {"Form On Menu", FALSE, FALSE, TRUE, FALSE, TRUE},
        {"Dialog Typing Box", FALSE, FALSE, TRUE, FALSE, TRUE},
        {"Web Form", FALSE, FALSE, TRUE, FALSE, TRUE},
        {"My Form", FALSE, FALSE, FALSE, FALSE, TRUE},
        {"ListBox_2", FALSE, FALSE, FALSE, TRUE, TRUE},
        {"ComboBox", FALSE, FALSE, FALSE, TRUE, TRUE},
        {"Grid Table", FALSE, FALSE, FALSE, TRUE, TRUE},
        {"EditBox", FALSE, FALSE, FALSE, FALSE, TRUE},
        {"Label Of Name", FALSE, FALSE, FALSE, FALSE, FALSE},
        {"Picture", FALSE, FALSE, FALSE, FALSE, FALSE},
        {"Button Save", FALSE, FALSE, FALSE, FALSE, FALSE},
        {"GroupBox", FALSE, FALSE, FALSE, FALSE, FALSE},
        {"GroupBox 2", FALSE, FALSE, FALSE, FALSE, TRUE},  // only the group box itself holds no data
        {"", FALSE, FALSE, FALSE, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsKeyDataType(c.text), c.key) << c.text;
        EXPECT_EQ(IsKeyOrAutoDataType(c.text), c.keyOrAuto) << c.text;
        EXPECT_EQ(IsFormDataType(c.text), c.form) << c.text;
        EXPECT_EQ(IsListItemKind(c.text), c.list) << c.text;
        EXPECT_EQ(IsDataItemKind(c.text), c.data) << c.text;
    }
}
