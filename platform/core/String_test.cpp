#include "platform/core/String.h"

#include <gtest/gtest.h>

TEST(CString, FormatUsesTheCLocale)
{
    CString s;
    s.Format("%.2f|%d|%s", 1.5, -3, "x");
    EXPECT_STREQ(s, "1.50|-3|x");
}
