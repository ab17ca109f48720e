#include "common/ModelDatabase.h"

#include "common/ModelTables.h"
#include "platform/core/Path.h"
#include "platform/sys/Clock.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

TEST(ModelDatabase, OpenIfClosedAndCloseKeepTheConnectionAndTheCloseTime)
{
    ModelFixture model;
    CDatabase* connection = theModelDatabase.m_pDatabase;
    void* handle = connection->m_hdbc;
    EXPECT_FALSE(theModelDatabase.OpenIfClosed());
    EXPECT_EQ(connection->m_hdbc, handle);

    AfxSetFixedTime(1700000000);
    EXPECT_TRUE(theModelDatabase.Close());
    EXPECT_FALSE(connection->IsOpen());
    EXPECT_EQ(theModelDatabase.m_projectInfo.m_timeLastModified.GetTime(), 1700000000);

    // Closing a closed connection changes nothing, not even the time.
    AfxSetFixedTime(1800000000);
    EXPECT_TRUE(theModelDatabase.Close());
    EXPECT_EQ(theModelDatabase.m_projectInfo.m_timeLastModified.GetTime(), 1700000000);
    AfxUseSystemTime();

    // While closed, the working copy can be replaced; then the connection works again.
    EXPECT_TRUE(AfxCopyFile(model.ModelPath(), model.Folder().File("Copy.mdb"), FALSE));
    EXPECT_TRUE(AfxCopyFile(model.Folder().File("Copy.mdb"), model.ModelPath(), FALSE));
    EXPECT_TRUE(theModelDatabase.OpenIfClosed());
    EXPECT_EQ(theModelDatabase.m_pDatabase, connection);
    EXPECT_FALSE(AfxCopyFile(model.Folder().File("Copy.mdb"), model.ModelPath(), FALSE));
    EXPECT_EQ(model.CountRows("ACTOR"), 2);
}

TEST(ModelDatabase, DataTypeAndOwnerOfAnObject)
{
    ModelFixture model;
    long owner = model.AddRow<CMatterSet>([](CMatterSet& s) {
        s.m_Name = "Order";
        s.m_Data_Type = "Database Table";
    });
    long item = model.AddRow<CMatterSet>([](CMatterSet& s) {
        s.m_Name = "Amount";
        s.m_Data_Type = "Number";
    });
    model.AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& s) {
        s.m_Matter_ID = owner;
        s.m_SubMatter_ID = item;
    });
    struct Case { CString id; LPCTSTR type; long owner; };
    const Case cases[] = {
        {CString() + std::to_string(item).c_str(), "Number", owner},
        {CString() + std::to_string(owner).c_str(), "Database Table", -1},
        {"999", "", -1},
        // Text that is not an id selects nothing, whatever it says.
        {"1 OR 1 = 1", "", -1},
        {"", "", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(theModelDatabase.GetMatterDataType(c.id), c.type) << c.id.GetString();
        EXPECT_EQ(theModelDatabase.GetOwnerMatterId(c.id), c.owner) << c.id.GetString();
    }
}

TEST(ModelDatabase, OpeningAMissingWorkingCopyFails)
{
    ModelFixture model;
    theModelDatabase.Close();
    ASSERT_TRUE(AfxDeleteFile(model.ModelPath()));
    EXPECT_THROW(
        try { theModelDatabase.OpenIfClosed(); } catch (CDBException* e) {
            e->Delete();
            throw 1;
        },
        int);
    EXPECT_FALSE(theModelDatabase.m_pDatabase->IsOpen());
    EXPECT_FALSE(AfxFileExists(model.ModelPath()));
}
