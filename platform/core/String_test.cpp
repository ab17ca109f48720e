#include "platform/core/String.h"

#include <gtest/gtest.h>

TEST(CString, FormatUsesTheCLocale)
{
    CString s;
    s.Format("%.2f|%d|%s", 1.5, -3, "x");
    EXPECT_STREQ(s, "1.50|-3|x");
}

TEST(CString, PairsOfTextsOrderByTheirBytes)
{
    // Pairs compare through <=>; the texts must not order by their buffers' addresses.
    for (int i = 0; i < 20; ++i) {
        std::pair<CString, CString> a{CString("b"), CString("a")};
        std::pair<CString, CString> b{CString("a"), CString("z")};
        EXPECT_TRUE(b < a);
        EXPECT_FALSE(a < b);
    }
}
