#include "common/OrvoApp.h"

#include "model/ModelObject.h"
#include "testing/OrvoTest.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemDirectoryNodes.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

class CrossLabelTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        m_order = m_model.AddObject("Order", "Folder");
        m_handle = m_model.AddProcess("Handle Order");
        m_model.OpenDirectories();
        m_pObject = FindDirectoryNode(m_model.ObjectDirectory(), m_order);
        m_pProcess = FindDirectoryNode(m_model.ProcessDirectory(), m_handle);
        // Labels of an earlier state, so that what the refresh writes shows.
        for (CGraphicsTreeNode* pNode : {m_pObject, m_pProcess}) {
            pNode->m_strNote = "old";
            pNode->GetTextBox()->m_strNote = "old";
        }
    }
    void Link(long process, long object)
    {
        CString sql;
        sql.Format("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (%ld, %ld)", process, object);
        ExecuteModelSql(sql);
    }
    void SetCategory(LPCTSTR category)
    {
        CString sql;
        sql.Format("UPDATE PROCESS SET Process_Category = '%s' WHERE Process_ID = %ld", category, m_handle);
        ExecuteModelSql(sql);
    }
    CString Id(long id) { return CModelObject::KeyText(id); }

    DirectoryModelFixture m_model;
    long m_order = -1;
    long m_handle = -1;
    CGraphicsTreeNode* m_pObject = nullptr;
    CGraphicsTreeNode* m_pProcess = nullptr;
};

} // namespace

TEST_F(CrossLabelTest, AnObjectWithoutProcessLosesItsLabel)
{
    EXPECT_EQ(theApp.GetProcessIdOfMatterNode(Id(m_order)), "");
    EXPECT_EQ(m_pObject->m_strNote, "");
    EXPECT_EQ(m_pObject->GetTextBox()->m_strNote, "");
    EXPECT_EQ(theApp.GetProcessIdOfMatterNode("99"), "");
    EXPECT_EQ(theApp.GetMatterIdOfProcessNode(Id(m_handle)), "");
    EXPECT_EQ(m_pProcess->m_strNote, "");
}

TEST_F(CrossLabelTest, AClassProcessAndItsObjectLabelEachOther)
{
    SetCategory("Process Class Node");
    // The first row names a process that is gone: the next one is taken.
    Link(m_handle + 100, m_order);
    Link(m_handle, m_order);
    EXPECT_EQ(theApp.GetProcessIdOfMatterNode(Id(m_order)), Id(m_handle));
    EXPECT_EQ(m_pObject->m_strNote, "  <:" + Id(m_handle) + ">");
    EXPECT_EQ(m_pObject->GetTextBox()->m_strNote, m_pObject->m_strNote);
    EXPECT_EQ(theApp.GetMatterIdOfProcessNode(Id(m_handle)), Id(m_order));
    EXPECT_EQ(m_pProcess->GetTextBox()->m_strLabel, "( Order )");
    EXPECT_EQ(m_pProcess->m_strNote, "  ( :" + Id(m_order) + ")");
    EXPECT_EQ(m_pProcess->GetTextBox()->m_strNote, m_pProcess->m_strNote);
    // The node keeps the process's own name, which a loaded process takes as its name.
    EXPECT_EQ(m_pProcess->m_strLabel, "Handle Order");
}

TEST_F(CrossLabelTest, AnOrdinaryProcessOfAnObjectGetsOnlyTheFurtherText)
{
    Link(m_handle, m_order);
    EXPECT_EQ(theApp.GetMatterIdOfProcessNode(Id(m_handle)), Id(m_order));
    EXPECT_EQ(m_pProcess->GetTextBox()->m_strLabel, "Handle Order");
    EXPECT_EQ(m_pProcess->m_strNote, "  ( :" + Id(m_order) + ")");
}

TEST_F(CrossLabelTest, ARemovedNodeOfTheSameIdIsPassedOver)
{
    CString native;
    CGraphicsTreeNode* pRemoved = new CGraphicsTreeNode(Id(m_order), "Gone", native, "Matter", "", new CGraphicsTextBox);
    pRemoved->m_bRemoved = 1;
    pRemoved->m_strNote = "kept";
    m_model.ObjectDirectory()->m_treeNodes.AddHead(pRemoved);
    Link(m_handle, m_order);
    EXPECT_EQ(theApp.GetProcessIdOfMatterNode(Id(m_order)), Id(m_handle));
    EXPECT_EQ(pRemoved->m_strNote, "kept");
    EXPECT_EQ(m_pObject->m_strNote, "  <:" + Id(m_handle) + ">");
}

TEST_F(CrossLabelTest, WhenNoListedProcessExistsTheLastIdTriedComesBackAndTheLabelStays)
{
    Link(m_handle + 100, m_order);
    Link(m_handle + 101, m_order);
    EXPECT_EQ(theApp.GetProcessIdOfMatterNode(Id(m_order)), Id(m_handle + 101));
    EXPECT_EQ(m_pObject->m_strNote, "old");
}
