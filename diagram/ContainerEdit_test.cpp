#include "diagram/GraphicsContainer.h"

#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "diagram/DiagramTestSupport_test.h"
#include "testing/OrvoTest.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

class ContainerEditTest : public OrvoTest
{
protected:
    long AddObject(LPCTSTR name, LPCTSTR dataType)
    {
        CString type = dataType;
        return m_model.AddRow<CMatterSet>([&](CMatterSet& s) {
            s.m_Name = name;
            s.m_Data_Type = type;
        });
    }
    CString DataTypeOf(long id)
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + IntToText((int)id);
        set.Open();
        CString type = set.m_Data_Type;
        set.Close();
        return type;
    }
    CGraphicsTreeNode* AddNode(long id, LPCTSTR kind)
    {
        CGraphicsTreeNode* pNode = MakeTreeNode(IntToText((int)id), "x", kind);
        m_container.AddObject(pNode);
        return pNode;
    }

    ModelFixture m_model;
    CGraphicsContainer m_container;
};

TEST_F(ContainerEditTest, AnObjectOfABasicTypeBecomesAFolderWhenItReceivesAMember)
{
    m_model.AddRow<CUserDataTypeDefinitionSet>([](CUserDataTypeDefinitionSet& s) {
        s.m_Data_Type = "O'Brien's type";
        s.m_Class_Name = "CObrien";
    });
    struct Case
    {
        LPCTSTR type;
        LPCTSTR after;
    };
    const Case cases[] = {
        {"Text", "Folder"},
        {"Object List", "Object List"},
        {"Database Table", "Database Table"}, // a type without a class
        {"O'Brien's type", "Folder"},
    };
    for (const Case& c : cases) {
        long parent = AddObject("Parent", c.type);
        long child = AddObject("Child", "Text");
        AddNode(parent, "Matter");
        CGraphicsTreeNode* pChild = AddNode(child, "Matter");
        m_container.SetNodeParent(IntToText((int)child), IntToText((int)parent));
        EXPECT_EQ(DataTypeOf(parent), c.after) << c.type;
        EXPECT_EQ(pChild->GetParentName(), IntToText((int)parent));
        EXPECT_EQ(static_cast<CGraphicsNode*>(m_container.FindNode(IntToText((int)parent)))->m_childNames.GetCount(), 1);
        // Re-parenting writes no parent-link row.
        EXPECT_EQ(m_model.CountRows("Matter_SubMatter"), 0);
    }
}

TEST_F(ContainerEditTest, MovingAnObjectRewritesItsParentLinkRow)
{
    long a = AddObject("A", "Folder");
    long b = AddObject("B", "Folder");
    long child = AddObject("Child", "Text");
    CGraphicsTreeNode* pA = AddNode(a, "Matter");
    CGraphicsTreeNode* pB = AddNode(b, "Matter");
    AddNode(child, "Matter");
    m_model.AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& s) {
        s.m_Matter_ID = a;
        s.m_SubMatter_ID = child;
    });
    m_container.SetNodeParent(IntToText((int)child), IntToText((int)a));
    pA->m_bModified = 0;

    EXPECT_EQ(m_container.MoveNodeToParent(IntToText((int)child), IntToText((int)b)), IntToText((int)a));
    EXPECT_EQ(pA->m_childNames.GetCount(), 0);
    EXPECT_EQ(pA->m_bModified, 1);
    EXPECT_EQ(pB->m_childNames.GetHead(), IntToText((int)child));
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter"), 1);
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter", CString("Matter_ID = ") + IntToText((int)b)), 1);
    EXPECT_EQ(m_container.MoveNodeToParent("999", IntToText((int)b)), "-1");

    // A failed write keeps the former parent's row, in the model and in memory.
    theModelDatabase.m_pDatabase->ExecuteSQL(
        "CREATE TRIGGER refuse BEFORE INSERT ON Matter_SubMatter BEGIN SELECT RAISE(ABORT, 'refused'); END");
    try {
        m_container.MoveNodeToParent(IntToText((int)child), IntToText((int)a));
        ADD_FAILURE() << "the refused row was reported as written";
    } catch (CDBException* e) {
        e->Delete();
    }
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter", CString("Matter_ID = ") + IntToText((int)b)), 1);
    EXPECT_EQ(m_container.FindNode(IntToText((int)child))->m_pOwner, static_cast<CGraphicsOwner*>(&m_container));
    EXPECT_EQ(static_cast<CGraphicsNode*>(m_container.FindNode(IntToText((int)child)))->GetParentName(), IntToText((int)b));
    EXPECT_EQ(pB->m_childNames.GetCount(), 1);
    EXPECT_EQ(pA->m_childNames.GetCount(), 0);
}

TEST_F(ContainerEditTest, AProcessMovedToTheRootGetsOneTopLevelBoxAndNoParentRow)
{
    long parent = m_model.AddRow<CProcessSet>([](CProcessSet& s) { s.m_Name = "Parent"; });
    long child = m_model.AddRow<CProcessSet>([](CProcessSet& s) { s.m_Name = "Child"; });
    AddNode(parent, "Process");
    CGraphicsTreeNode* pChild = AddNode(child, "Process");
    m_model.AddRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& s) {
        s.m_Process_ID = parent;
        s.m_Sub_ID = child;
    });
    for (long workflow : {parent, -1L, -1L})
        m_model.AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
            s.m_Sub_Process_ID = child;
            s.m_WorkflowProcess_ID = workflow;
        });
    m_container.SetNodeParent(IntToText((int)child), IntToText((int)parent));

    m_container.MoveNodeToParent(IntToText((int)child), "-1");
    EXPECT_EQ(pChild->GetParentName(), "-1");
    EXPECT_EQ(m_model.CountRows("PROCESS_SUBPROCESS"), 0);
    CString boxes = "Sub_Process_ID = " + IntToText((int)child);
    EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS", boxes), 1);
    EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS", boxes + " AND WorkflowProcess_ID = -1 AND X1 = 400 AND Y2 = -50"), 1);

    // Back under the parent: a parent row and one box in the parent's workflow.
    m_container.MoveNodeToParent(IntToText((int)child), IntToText((int)parent));
    EXPECT_EQ(m_model.CountRows("PROCESS_SUBPROCESS"), 1);
    EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS", boxes), 1);
    EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS", boxes + " AND WorkflowProcess_ID = " + IntToText((int)parent)), 1);
}

TEST_F(ContainerEditTest, ASelfMoveOnlyMarksTheNodeAndADoubledChildNameGoesWhole)
{
    const long actorLinks = m_model.CountRows("ACTOR_SUBACTOR"); // the empty model's own
    CGraphicsTreeNode* pParent = AddNode(1, "Actor");
    CGraphicsTreeNode* pChild = AddNode(2, "Actor");
    pChild->m_strParentName = "1";
    pParent->AddChildName("2");
    pParent->AddChildName("2");
    pChild->m_bModified = 0;
    EXPECT_EQ(m_container.MoveNodeToParent("2", "2"), "1");
    EXPECT_EQ(pChild->m_bModified, 1);
    EXPECT_EQ(pParent->m_childNames.GetCount(), 2);
    EXPECT_EQ(m_model.CountRows("ACTOR_SUBACTOR"), actorLinks);

    m_container.SetNodeParent("2", "");
    EXPECT_EQ(pParent->m_childNames.GetCount(), 0);
    EXPECT_TRUE(pChild->GetParentName().IsEmpty());
    EXPECT_EQ(m_model.CountRows("ACTOR_SUBACTOR"), actorLinks);
}

TEST_F(ContainerEditTest, ADetachedObjectLivesOnAndCanBeAddedAgain)
{
    CGraphicsTreeNode* pNode = AddNode(5, "Actor");
    pNode->SetRect(CRect(20, -21, 60, -41));
    CGraphicsLink* pLink = MakeLink("8", "5", "6");
    m_container.AddLink(pLink);
    m_container.DetachObject(pNode);
    m_container.DetachObject(pLink);
    EXPECT_EQ(m_container.FindNode("5"), nullptr);
    EXPECT_EQ(m_container.FindObject("8"), nullptr);
    EXPECT_TRUE(m_container.m_treeNodes.IsEmpty());
    EXPECT_TRUE(m_container.m_objects.IsEmpty());
    EXPECT_EQ(pNode->m_rect, CRect(0, 0, 0, 0));
    EXPECT_EQ(pNode->GetTextBox()->m_rect, CRect(0, 0, 0, 0));
    m_container.AddObject(pNode);
    EXPECT_EQ(m_container.FindNode("5"), pNode);
    delete pLink;
}
