#include "common/OneOf.h"

#include <gtest/gtest.h>

#include <vector>

TEST(OneOf, AWordIsTheTextOrStandsInItsStartItsEndOrAnywhere)
{
    struct Case { const char* text; BOOL is; BOOL begins; BOOL ends; BOOL contains; };
    const Case cases[] = {
        {"Form", TRUE, TRUE, TRUE, TRUE},
        {"Form View", FALSE, TRUE, FALSE, TRUE},
        {"Web Dialog", FALSE, FALSE, TRUE, TRUE},
        {"A Form View", FALSE, FALSE, FALSE, TRUE},
        {"form", FALSE, FALSE, FALSE, FALSE},  // case-sensitive
        {"Dialo", FALSE, FALSE, FALSE, FALSE},
        {"", FALSE, FALSE, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOneOf(c.text, {"Form", "Dialog"}), c.is) << c.text;
        EXPECT_EQ(BeginsWithOneOf(c.text, {"Form", "Dialog"}), c.begins) << c.text;
        EXPECT_EQ(EndsWithOneOf(c.text, {"Form", "Dialog"}), c.ends) << c.text;
        EXPECT_EQ(ContainsOneOf(c.text, {"Form", "Dialog"}), c.contains) << c.text;
    }
    EXPECT_FALSE(ContainsOneOf("Form", {}));
}

TEST(OneOf, AListHoldsAValueOfItsOwnOrAnotherType)
{
    const std::vector<long> ids = {7, -1, 3000000000L};
    EXPECT_TRUE(Contains(ids, 7));
    EXPECT_TRUE(Contains(ids, -1L));
    EXPECT_TRUE(Contains(ids, 3000000000L));
    EXPECT_FALSE(Contains(ids, 0));
    const std::vector<CString> names = {"Order", ""};
    EXPECT_TRUE(Contains(names, CString("Order")));
    EXPECT_TRUE(Contains(names, CString()));
    EXPECT_FALSE(Contains(names, CString("order")));
    EXPECT_FALSE(Contains(std::vector<long>(), 7));
}
