#include "model/ModelService.h"

#include "common/ModelTables.h"
#include "model/ModelObject.h"
#include "testing/OrvoTest.h"
#include "testing/SystemDirectories.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

class NewRowsTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        ExecuteModelSql("INSERT INTO PROCESS (Process_ID, Name) VALUES (1, 'Sales')");
        m_directories.AddNode(m_directories.Processes(), 1, "Sales");
        AddObjectRow(5, "Order", "Folder");
        m_directories.AddNode(m_directories.Objects(), 5, "Order");
        // A row left with the placeholder name by an earlier run is never taken for a new one.
        ExecuteModelSql("INSERT INTO PROCESS (Process_ID, Name) VALUES (2, ' ')");
        AddObjectRow(2, " ", "");
    }
    CString Id(long id) { return CModelObject::KeyText(id); }

    ModelFixture m_model;
    DirectoryFixture m_directories;
};

} // namespace

TEST_F(NewRowsTest, AProcessIsNamedWithItsIdAndLinkedToItsObjectAndParent)
{
    long id = -1;
    theModelService.CreateProcessRecord(3, "Save Order", &id, 1, "Process", 5, TRUE);
    ASSERT_GT(id, 2);
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_ID = " + Id(id);
    set.Open();
    ASSERT_FALSE(set.IsEOF());
    EXPECT_EQ(set.m_Name, "Save Order_" + Id(id));
    EXPECT_EQ(set.m_ProcessShow_Name, "Save Order_" + Id(id));
    EXPECT_EQ(set.m_Programming_Name, "Save_Order_" + Id(id));
    EXPECT_EQ(set.m_Process_Category, "Process");
    EXPECT_EQ(set.m_Informal_Spec, "3");
    set.Close();
    EXPECT_EQ(m_model.CountRows("PROCESS_MATTER", "Matter_ID = 5 AND Process_ID = " + Id(id)), 1);
    EXPECT_EQ(m_model.CountRows("PROCESS_SUBPROCESS", "Process_ID = 1 AND Sub_ID = " + Id(id)), 1);
    CGraphicsTreeNode* pNode = m_directories.Node(m_directories.Processes(), id);
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->m_strLabel, "Save Order_" + Id(id));
    EXPECT_EQ(pNode->m_strNativeLabel, "Save Order");
    EXPECT_EQ(pNode->m_strParentName, "1");
    EXPECT_EQ(m_directories.Node(m_directories.Processes(), 1)->m_childNames.GetTail(), Id(id));
}

TEST_F(NewRowsTest, AMemberIsNamedWithItsIdAndJoinsItsOwner)
{
    long id = -1;
    CString name = "Price";
    theModelService.CreateMemberRecord(name, &id, 5, "Number", TRUE);
    ASSERT_GT(id, 5);
    EXPECT_EQ(name, "Price" + Id(id));
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + Id(id);
    set.Open();
    ASSERT_FALSE(set.IsEOF());
    EXPECT_EQ(set.m_Name, "Price" + Id(id));
    EXPECT_EQ(set.m_FormShow_Name, "Price");
    EXPECT_EQ(set.m_Programming_Object_Name, "Price" + Id(id));
    EXPECT_EQ(set.m_Data_Type, "Number");
    set.Close();
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter", "Matter_ID = 5 AND SubMatter_ID = " + Id(id)), 1);
    CGraphicsTreeNode* pNode = m_directories.Node(m_directories.Objects(), id);
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->m_strParentName, "5");
    EXPECT_EQ(pNode->m_strNativeLabel, "Price");
}

TEST_F(NewRowsTest, WithoutOwnerObjectOrParentOnlyTheRowAndATopLevelNodeAreMade)
{
    long process = -1;
    theModelService.CreateProcessRecord(-1, "Check", &process, -1, "Process", -1, FALSE);
    long object = -1;
    CString name = "Total";
    theModelService.CreateMemberRecord(name, &object, -1, "Number", FALSE);
    EXPECT_EQ(name, "Total");
    EXPECT_EQ(m_model.CountRows("PROCESS_MATTER"), 0);
    EXPECT_EQ(m_model.CountRows("PROCESS_SUBPROCESS"), 0);
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter"), 0);
    EXPECT_EQ(m_model.CountRows("PROCESS", "Name = 'Check' AND Informal_Spec = ''"), 1);
    EXPECT_EQ(m_directories.Node(m_directories.Processes(), process)->m_strParentName, "");
    EXPECT_EQ(m_directories.Node(m_directories.Objects(), object)->m_strParentName, "");
    EXPECT_EQ(m_directories.Node(m_directories.Objects(), object)->m_strLabel, "Total");
}
