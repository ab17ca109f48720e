#include "common/ExtRecordset.h"

#include "common/ModelTables.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

TEST(ExtRecordset, AFailureOfANewSetIsReportedAndOfAReopenedSetDropped)
{
    ModelFixture model;
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "No_Such_Column = 1";
    testing::internal::CaptureStdout();
    bool thrown = false;
    try {
        set.Open();
    } catch (CDBException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "open database table failure\n");
    EXPECT_TRUE(thrown);
    EXPECT_FALSE(set.IsOpen());

    // Closed once, the set knows its BOF and EOF: the same failure now opens it, at its end.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(set.Open());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(set.IsOpen());
    EXPECT_EQ(set.IsBOF(), TRUE);
    EXPECT_EQ(set.IsEOF(), TRUE);
    EXPECT_EQ(set.GetRecordCount(), 0);
    set.Close();

    // The same set with a good filter reads again.
    set.m_strFilter = "Data_Type = 'Nothing'";
    EXPECT_TRUE(set.Open());
    EXPECT_EQ(set.IsBOF(), TRUE);
    EXPECT_EQ(set.IsEOF(), TRUE);
    EXPECT_EQ(set.GetRecordCount(), 0);
}

TEST(ExtRecordset, ASetOpenedOnAClosedConnectionOpensItWithItsDefaultConnect)
{
    ModelFixture model;
    theModelDatabase.Close();
    CProjectInfoSet set(theModelDatabase.m_pDatabase);
    ASSERT_TRUE(set.Open());
    EXPECT_TRUE(theModelDatabase.m_pDatabase->IsOpen());
    EXPECT_EQ(set.GetRecordCount(), 1);
}
