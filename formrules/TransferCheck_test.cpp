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
