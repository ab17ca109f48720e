#include "common/OrvoApp.h"

#include "testing/OrvoTest.h"
#include "testing/SystemDirectories.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

class CrossLabelTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        // The nodes are made before the rows, with labels of an earlier state, so that what the
        // refresh writes shows.
        m_pObject = m_directories.AddNode(m_directories.Objects(), 5, "Order");
        m_pProcess = m_directories.AddNode(m_directories.Processes(), 10, "Handle Order");
        for (CGraphicsTreeNode* pNode : {m_pObject, m_pProcess}) {
            pNode->m_strNote = "old";
            pNode->GetTextBox()->m_strNote = "old";
        }
        AddObjectRow(5, "Order", "Folder");
    }
    void AddProcess(long id, LPCTSTR category)
    {
        CString sql;
        sql.Format("INSERT INTO PROCESS (Process_ID, Name, Process_Category) VALUES (%ld, 'P', '%s')", id, category);
        ExecuteModelSql(sql);
    }
    void Link(long process, long object)
    {
        CString sql;
        sql.Format("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (%ld, %ld)", process, object);
        ExecuteModelSql(sql);
    }

    ModelFixture m_model;
    DirectoryFixture m_directories;
    CGraphicsTreeNode* m_pObject = nullptr;
    CGraphicsTreeNode* m_pProcess = nullptr;
};

} // namespace

TEST_F(CrossLabelTest, AnObjectWithoutProcessLosesItsLabel)
{
    EXPECT_EQ(theApp.GetProcessIdOfMatterNode("5"), "");
    EXPECT_EQ(m_pObject->m_strNote, "");
    EXPECT_EQ(m_pObject->GetTextBox()->m_strNote, "");
    EXPECT_EQ(theApp.GetProcessIdOfMatterNode("6"), "");
    EXPECT_EQ(theApp.GetMatterIdOfProcessNode("10"), "");
    EXPECT_EQ(m_pProcess->m_strNote, "");
}

TEST_F(CrossLabelTest, AClassProcessAndItsObjectLabelEachOther)
{
    AddProcess(10, "Process Class Node");
    // The first row names a process that is gone: the next one is taken.
    Link(12, 5);
    Link(10, 5);
    EXPECT_EQ(theApp.GetProcessIdOfMatterNode("5"), "10");
    EXPECT_EQ(m_pObject->m_strNote, "  <:10>");
    EXPECT_EQ(m_pObject->GetTextBox()->m_strNote, "  <:10>");
    EXPECT_EQ(theApp.GetMatterIdOfProcessNode("10"), "5");
    EXPECT_EQ(m_pProcess->GetTextBox()->m_strLabel, "( Order )");
    EXPECT_EQ(m_pProcess->m_strNote, "  ( :5)");
    EXPECT_EQ(m_pProcess->GetTextBox()->m_strNote, "  ( :5)");
    // The node keeps the process's own name, which a loaded process takes as its name.
    EXPECT_EQ(m_pProcess->m_strLabel, "Handle Order");
}

TEST_F(CrossLabelTest, AnOrdinaryProcessOfAnObjectGetsOnlyTheFurtherText)
{
    AddProcess(10, "Process");
    Link(10, 5);
    EXPECT_EQ(theApp.GetMatterIdOfProcessNode("10"), "5");
    EXPECT_EQ(m_pProcess->GetTextBox()->m_strLabel, "Handle Order");
    EXPECT_EQ(m_pProcess->m_strNote, "  ( :5)");
}

TEST_F(CrossLabelTest, ARemovedNodeOfTheSameIdIsPassedOver)
{
    CString native;
    CGraphicsTreeNode* pRemoved = new CGraphicsTreeNode("5", "Gone", native, "Matter", "", new CGraphicsTextBox);
    pRemoved->m_bRemoved = 1;
    pRemoved->m_strNote = "kept";
    m_directories.Objects()->m_treeNodes.AddHead(pRemoved);
    AddProcess(10, "Process");
    Link(10, 5);
    EXPECT_EQ(theApp.GetProcessIdOfMatterNode("5"), "10");
    EXPECT_EQ(pRemoved->m_strNote, "kept");
    EXPECT_EQ(m_pObject->m_strNote, "  <:10>");
}

TEST_F(CrossLabelTest, WhenNoListedProcessExistsTheLastIdTriedComesBackAndTheLabelStays)
{
    Link(12, 5);
    Link(13, 5);
    EXPECT_EQ(theApp.GetProcessIdOfMatterNode("5"), "13");
    EXPECT_EQ(m_pObject->m_strNote, "old");
}
