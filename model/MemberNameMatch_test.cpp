#include "model/ModelService.h"

#include "testing/SystemDesignerFixture.h"
#include "testing/SystemEnglishTest.h"

#include <gtest/gtest.h>

namespace {

class MemberNameMatch : public EnglishTest
{
protected:
    DesignerFixture model;
};

TEST_F(MemberNameMatch, EachEntryTakesTheMemberItNamesOrStaysEmpty)
{
    struct Case
    {
        int mode;
        long id;
        const char* names;
        const char* result;
    };
    const Case cases[] = {
        // The same programming name, then the one name that holds the entry or lies in it.
        {1, DesignerFixture::kOrders, "Order No:7;amount;CUST;xyz;Order;", "Order_No:51;Amount:53;Customer:52;;;"},
        {1, DesignerFixture::kOrders, "", ""},
        // A form's data items, buttons and labels left out.
        {0, DesignerFixture::kOrderEntry, "Default;Save;Title", "Default_Amount:106;;;"},
        {1, -1, "Amount", ""},
    };
    for (const Case& c : cases) {
        CString result;
        theModelService.MatchNamesToMembers(c.mode, c.id, result, c.names);
        EXPECT_EQ(result, c.result) << c.names;
    }
}

} // namespace
