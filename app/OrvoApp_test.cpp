#include "common/OrvoApp.h"

#include <gtest/gtest.h>

TEST(COrvoApp, TheApplicationIsNamedByItsTitleString)
{
    EXPECT_EQ(AfxGetApp(), &theApp);
    EXPECT_EQ(theApp.m_strAppName, "Orvo Editor");
    CString programName, nativeTitle;
    EXPECT_TRUE(programName.LoadString(1));
    EXPECT_EQ(programName, "_ Marlo Language");
    EXPECT_TRUE(nativeTitle.LoadString(AFX_IDS_APP_TITLE + 10000));
    EXPECT_EQ(nativeTitle, "Orvo Editor");
}
