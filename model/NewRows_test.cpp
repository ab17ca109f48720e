#include "model/ModelService.h"

#include "common/ModelTables.h"
#include "model/ModelObject.h"
#include "testing/OrvoTest.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemDirectoryNodes.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

class NewRowsTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        m_sales = m_model.AddProcess("Sales");
        m_order = m_model.AddObject("Order", "Folder");
        m_model.OpenDirectories();
        // Rows left with the placeholder name by an earlier run are never taken for new ones.
        m_model.AddProcess(" ");
        m_model.AddObject(" ", "");
    }
    CString Id(long id) { return CModelObject::KeyText(id); }
    CGraphicsTreeNode* ProcessNode(long id) { return FindDirectoryNode(m_model.ProcessDirectory(), id); }
    CGraphicsTreeNode* ObjectNode(long id) { return FindDirectoryNode(m_model.ObjectDirectory(), id); }

    DirectoryModelFixture m_model;
    long m_sales = -1, m_order = -1;
};

} // namespace

TEST_F(NewRowsTest, AProcessIsNamedWithItsIdAndLinkedToItsObjectAndParent)
{
    long id = -1;
    theModelService.CreateProcessRecord(3, "Save Order", &id, m_sales, "Process", m_order, TRUE);
    ASSERT_GT(id, m_sales + 1);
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
    EXPECT_EQ(m_model.CountRows("PROCESS_MATTER", "Matter_ID = " + Id(m_order) + " AND Process_ID = " + Id(id)), 1);
    EXPECT_EQ(m_model.CountRows("PROCESS_SUBPROCESS", "Process_ID = " + Id(m_sales) + " AND Sub_ID = " + Id(id)), 1);
    CGraphicsTreeNode* pNode = ProcessNode(id);
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->m_strLabel, "Save Order_" + Id(id));
    EXPECT_EQ(pNode->m_strNativeLabel, "Save Order");
    EXPECT_EQ(pNode->m_strParentName, Id(m_sales));
    EXPECT_EQ(ProcessNode(m_sales)->m_childNames.GetTail(), Id(id));
}

TEST_F(NewRowsTest, AMemberIsNamedWithItsIdAndJoinsItsOwner)
{
    long id = -1;
    CString name = "Price";
    theModelService.CreateMemberRecord(name, &id, m_order, "Number", TRUE);
    ASSERT_GT(id, m_order + 1);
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
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter", "Matter_ID = " + Id(m_order) + " AND SubMatter_ID = " + Id(id)), 1);
    CGraphicsTreeNode* pNode = ObjectNode(id);
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->m_strParentName, Id(m_order));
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
    EXPECT_EQ(ProcessNode(process)->m_strParentName, "");
    EXPECT_EQ(ObjectNode(object)->m_strParentName, "");
    EXPECT_EQ(ObjectNode(object)->m_strLabel, "Total");
}
