#include "platform/core/MapStringToOb.h"
#include "platform/core/MapStringToString.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(CMapStringToString, LookupSetRemove)
{
    CMapStringToString map;
    CString value;
    EXPECT_FALSE(map.Lookup("a", value));
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    map.SetAt("a", "1");
    map["b"] = "2";
    map["a"] = "3"; // replaces
    EXPECT_EQ(map.GetCount(), 2);
    EXPECT_TRUE(map.Lookup("a", value));
    EXPECT_EQ(value, "3");
    EXPECT_FALSE(map.Lookup("A", value)); // keys compare bytewise
    EXPECT_EQ(map["new"], ""); // operator[] adds an empty value
    EXPECT_EQ(map.GetCount(), 3);
    EXPECT_TRUE(map.RemoveKey("new"));
    EXPECT_FALSE(map.RemoveKey("new"));
    map.SetAt("\xE4\xB8\xAD", "zh");
    EXPECT_TRUE(map.Lookup("\xE4\xB8\xAD", value));
    EXPECT_EQ(value, "zh");
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_FALSE(map.Lookup("a", value));
}

TEST(CMapStringToOb, WalkVisitsEveryEntryOnceInAFixedOrderAndToleratesRemoval)
{
    CObject* const tag = reinterpret_cast<CObject*>(0x10);
    CMapStringToOb map;
    std::set<std::string> keys;
    for (int i = 0; i < 60; ++i) {
        std::string key = "node" + std::to_string(i);
        keys.insert(key);
        map.SetAt(key.c_str(), tag);
    }
    auto walk = [&map]() {
        std::string order;
        CString key;
        CObject* value = nullptr;
        for (POSITION pos = map.GetStartPosition(); pos;) {
            map.GetNextAssoc(pos, key, value);
            order += std::string(key.GetString()) + ",";
        }
        return order;
    };
    std::string order = walk();
    EXPECT_EQ(order, walk());
    CMapStringToOb small;
    for (const char* k : {"a", "b", "c", "r"}) // "a" and "r" share a bucket
        small.SetAt(k, tag);
    std::string smallOrder;
    for (POSITION pos = small.GetStartPosition(); pos;) {
        CString k;
        CObject* v = nullptr;
        small.GetNextAssoc(pos, k, v);
        smallOrder += std::string(k.GetString()) + ",";
    }
    EXPECT_EQ(smallOrder, "r,a,b,c,");

    // Removing the entry just visited does not disturb the walk.
    std::set<std::string> seen;
    CString key;
    CObject* value = nullptr;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        map.GetNextAssoc(pos, key, value);
        EXPECT_EQ(value, tag);
        EXPECT_TRUE(seen.insert(key.GetString()).second);
        EXPECT_TRUE(map.RemoveKey(key));
    }
    EXPECT_EQ(seen, keys);
    EXPECT_TRUE(map.IsEmpty());
}
