#include "platform/ui/WinApp.h"

#include <gtest/gtest.h>

TEST(CWinApp, TakesItsTitleFromTheStringTableWhenGivenNoName)
{
    {
        CWinApp app;
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_EQ(app.m_strAppName, "Platform Tests");
        EXPECT_EQ(AfxGetAppName(), "Platform Tests");
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
    CWinApp named("Named");
    EXPECT_EQ(AfxGetAppName(), "Named");
}
