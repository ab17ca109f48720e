#include "diagram/GraphicsContainer.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "diagram/DiagramTestSupport_test.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

class NodeDeletionTest : public OrvoTest
{
protected:
    // A node of the element, held by the container and linked under its parent in memory.
    CGraphicsTreeNode* AddNode(long id, LPCTSTR kind, long parent = -1)
    {
        CGraphicsTreeNode* pNode = MakeTreeNode(Id(id), "x", kind);
        m_container.AddObject(pNode);
        if (parent > 0)
            m_container.SetNodeParent(Id(id), Id(parent));
        return pNode;
    }
    long AddObject(long owner = -1)
    {
        long id = m_model.AddRow<CMatterSet>([](CMatterSet& s) {
            s.m_Name = "Object";
            s.m_Data_Type = "Folder";
        });
        if (owner > 0)
            m_model.AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& s) {
                s.m_Matter_ID = owner;
                s.m_SubMatter_ID = id;
            });
        AddNode(id, "Matter", owner);
        return id;
    }
    long AddProcess(long parent = -1)
    {
        long id = m_model.AddRow<CProcessSet>([](CProcessSet& s) { s.m_Name = "Process"; });
        if (parent > 0)
            m_model.AddRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& s) {
                s.m_Process_ID = parent;
                s.m_Sub_ID = id;
            });
        AddNode(id, "Process", parent);
        return id;
    }
    std::vector<CString> QueuedNames()
    {
        std::vector<CString> names;
        for (POSITION pos = m_container.m_removedNodes.GetHeadPosition(); pos;)
            names.push_back(static_cast<CGraphicsObject*>(m_container.m_removedNodes.GetNext(pos))->m_strName);
        return names;
    }

    ModelFixture m_model;
    CGraphicsContainer m_container;
};

TEST_F(NodeDeletionTest, ASubtreeIsQueuedChildrenFirstAndOneFlushDeletesItsRows)
{
    long root = AddObject();
    long a = AddObject(root);
    long a1 = AddObject(a);
    long b = AddObject(root);
    long other = AddObject();
    m_model.AddRow<CInheritMatterSet>([&](CInheritMatterSet& s) {
        s.m_FromMatter_ID = other;
        s.m_ToMatter_ID = a1;
    });
    m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) { s.m_Web_SubMatter_ID = b; });
    m_model.AddRow<CSubmitFormSet>([&](CSubmitFormSet& s) { s.m_Submit_Sub_Matter_ID = a; });
    m_model.AddRow<CWebSubmitSet>([&](CWebSubmitSet& s) { s.m_Web_Page_Matter_ID = root; });
    m_model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) { s.m_Matter_ID = a; });
    m_model.AddRow<CFormAndTransferSet>([&](CFormAndTransferSet& s) { s.m_FormingMatter_ID = b; });
    m_model.AddRow<CFormAndTransferSet>([&](CFormAndTransferSet& s) { s.m_FormingMatter_ID = other; });
    m_container.m_bStructureChanged = 1;

    m_container.RemoveNode(Id(root), 1);
    EXPECT_EQ(QueuedNames(), (std::vector<CString>{Id(a1), Id(a), Id(b), Id(root)}));
    EXPECT_EQ(m_container.FindNode(Id(a1)), nullptr);
    EXPECT_EQ(m_container.m_treeNodes.GetCount(), 1);
    EXPECT_EQ(m_model.CountRows("Matter"), 5); // rows wait for the flush

    m_container.DeleteRemovedNodeRecords(1);
    EXPECT_TRUE(m_container.m_removedNodes.IsEmpty());
    EXPECT_EQ(m_container.m_bStructureChanged, 0);
    EXPECT_EQ(m_model.CountRows("Matter"), 1);
    EXPECT_EQ(m_model.CountRows("Matter", Eq("Matter_ID", other)), 1);
    for (LPCTSTR table : {"Matter_SubMatter", "INHERIT_MATTER", "FORM_SUBMATTER", "SUBMIT_FORM", "WEB_SUBMIT",
                          "PROCESS_MATTER"})
        EXPECT_EQ(m_model.CountRows(table), 0) << table;
    EXPECT_EQ(m_model.CountRows("Form_And_Transfer"), 1);
}

TEST_F(NodeDeletionTest, AProcessFlushDeletesItsRowsAndCutsTheWorkflowLinksOfItsBoxes)
{
    long top = AddProcess();
    long keep = AddProcess(top);
    long gone = AddProcess(top);
    long sub = AddProcess(gone);
    // Boxes in the top-level workflow: keep (tag 1) and gone (tag 2); in gone's workflow: sub (3).
    const long boxes[][3] = {{keep, top, 1}, {gone, top, 2}, {sub, gone, 3}};
    for (const auto& box : boxes)
        m_model.AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
            s.m_Sub_Process_ID = box[0];
            s.m_WorkflowProcess_ID = box[1];
            s.m_Tag = box[2];
        });
    long states[4];
    for (long& state : states)
        state = m_model.AddRow<CWorkflowStateSet>([](CWorkflowStateSet& s) { s.m_Workflow_State_Name = "S"; });
    struct Link
    {
        long workflow, previous, next, state;
    };
    const Link links[] = {
        {top, 1, 2, states[0]},   // keep -> gone: loses its next end
        {top, 2, 1, states[1]},   // gone -> keep: loses its previous end
        {gone, 3, -1, states[2]}, // inside the deleted workflow
        {keep, -1, -1, states[3]}, // an old link without ends in another workflow
    };
    for (int i = 0; i < 4; ++i)
        m_model.AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& s) {
            s.m_Tag = 100 + i;
            s.m_WorkflowProcess_ID = links[i].workflow;
            s.m_PreviousProcessTag = links[i].previous;
            s.m_PreviousProcessEndState_Tags = "7;8;";
            s.m_NextProcessTag = links[i].next;
            s.m_NextProcessBeginState_Tag = 9;
            s.m_WorkflowState_Tag = links[i].state;
        });
    for (long process : {keep, gone, sub}) {
        m_model.AddRow<CProcessActorSet>([&](CProcessActorSet& s) { s.m_Process_ID = process; });
        m_model.AddRow<CProcessVariableSet>([&](CProcessVariableSet& s) { s.m_Process_ID = process; });
        m_model.AddRow<CProcessUpdateCommentsSet>([&](CProcessUpdateCommentsSet& s) { s.m_Process_ID = process; });
        m_model.AddRow<CProcessSubMatterSet>([&](CProcessSubMatterSet& s) { s.m_Process_ID = process; });
        m_model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) { s.m_Process_ID = process; });
    }

    // The sub-process first, then its parent (already detached from it): both are queued once.
    m_container.RemoveNode(Id(sub), 2);
    m_container.RemoveNode(Id(gone), 2);
    EXPECT_EQ(QueuedNames(), (std::vector<CString>{Id(sub), Id(gone)}));
    m_container.DeleteRemovedNodeRecords(2);

    EXPECT_EQ(m_model.CountRows("PROCESS"), 2);
    EXPECT_EQ(m_model.CountRows("PROCESS_SUBPROCESS"), 1);
    EXPECT_EQ(m_model.CountRows("PROCESS_SUBPROCESS", Eq("Sub_ID", keep)), 1);
    EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS"), 1);
    for (LPCTSTR table : {"PROCESS_ACTOR", "PROCESS_VARIABLE_DEFINITION", "Process_Update_Comments",
                          "PROCESS_SUBMATTER", "PROCESS_MATTER"})
        EXPECT_EQ(m_model.CountRows(table, Eq("Process_ID", keep)), m_model.CountRows(table)) << table;
    // A link losing one end keeps the other and its state; the end-less ones go with their states.
    EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS_LINK_BY_STATE"), 2);
    EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS_LINK_BY_STATE",
                                "Tag = 100 AND PreviousProcessTag = 1 AND PreviousProcessEndState_Tags = '7;8;' AND "
                                "NextProcessTag = -1 AND NextProcessBeginState_Tag = -1"),
              1);
    EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS_LINK_BY_STATE",
                                "Tag = 101 AND PreviousProcessTag = -1 AND PreviousProcessEndState_Tags = '' AND "
                                "NextProcessTag = 1 AND NextProcessBeginState_Tag = 9"),
              1);
    EXPECT_EQ(m_model.CountRows("WORKFLOW_STATE"), 2);
    EXPECT_EQ(m_model.CountRows("WORKFLOW_STATE", Eq("Tag", states[0]) + " OR " + Eq("Tag", states[1])), 2);
}

TEST_F(NodeDeletionTest, MoreThanTenObjectsGiveTheNoticeOnce)
{
    for (int count : {10, 11}) {
        MessageBoxScript boxes;
        if (count == 11)
            boxes.Answer(IDOK);
        for (int i = 0; i < count; ++i)
            m_container.RemoveNode(Id(AddObject()), 1);
        m_container.DeleteRemovedNodeRecords(1);
        EXPECT_EQ(boxes.Texts().size(), count == 11 ? 1u : 0u);
        EXPECT_EQ(m_model.CountRows("Matter"), 0);
    }
    SavedValue<int> native(NativeLanguageMode);
    NativeLanguageMode = 1;
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    for (int i = 0; i < 11; ++i)
        m_container.RemoveNode(Id(AddObject()), 1);
    m_container.DeleteRemovedNodeRecords(1);
    EXPECT_EQ(boxes.LastText(), "注意，你将删除许许多多物件 !");
}

TEST_F(NodeDeletionTest, AnEmptyQueueOpensNoTableAndAnotherKindDeletesNoRow)
{
    theModelDatabase.m_pDatabase->ExecuteSQL("DROP TABLE Matter");
    m_container.m_bStructureChanged = 1;
    m_container.DeleteRemovedNodeRecords(1);
    EXPECT_EQ(m_container.m_bStructureChanged, 0);

    long process = AddProcess();
    m_container.RemoveNode(Id(process), 2);
    m_container.DeleteRemovedNodeRecords(4);
    EXPECT_TRUE(m_container.m_removedNodes.IsEmpty());
    EXPECT_EQ(m_model.CountRows("PROCESS"), 1);
}

TEST_F(NodeDeletionTest, RemovingANodeOrItsLinkClearsTheCurrentObject)
{
    CGraphicsTreeNode* pA = AddNode(1, "Matter");
    AddNode(2, "Matter");
    CGraphicsLink* pLink = MakeLink("7", "2", "1");
    m_container.AddLink(pLink);
    // The link goes with node 2, then node 1 goes.
    for (CGraphicsObject* pCurrent : {static_cast<CGraphicsObject*>(pLink), static_cast<CGraphicsObject*>(pA)}) {
        SCOPED_TRACE(pCurrent->m_strName);
        CurrentGraphicsObject = pCurrent;
        m_container.RemoveNode(pCurrent == pA ? "1" : "2", 1);
        EXPECT_EQ(CurrentGraphicsObject, nullptr);
    }
    // The link left both ends and the object list, but is found among the removed links.
    EXPECT_EQ(m_container.FindObject("7"), pLink);
    EXPECT_EQ(pLink->m_bRemoved, 1);
    EXPECT_TRUE(m_container.m_objects.IsEmpty());
    EXPECT_TRUE(pA->m_linkNames.IsEmpty());
}

TEST_F(NodeDeletionTest, ALinkObjectIsRemovedFromItsEndsOnly)
{
    CGraphicsTreeNode* pA = AddNode(1, "Matter");
    CGraphicsTreeNode* pB = AddNode(2, "Matter");
    CGraphicsLink* pLink = MakeLink("7", "1", "2");
    m_container.AddLink(pLink);
    m_container.RemoveLinkObject(nullptr);
    m_container.RemoveLink("");
    m_container.RemoveLink("8");
    EXPECT_EQ(m_container.m_objects.GetCount(), 1);
    m_container.RemoveLinkObject(pLink);
    EXPECT_TRUE(pA->m_linkNames.IsEmpty());
    EXPECT_TRUE(pB->m_linkNames.IsEmpty());
    EXPECT_EQ(m_container.m_removedLinks.GetCount(), 1);
    EXPECT_EQ(m_container.m_treeNodes.GetCount(), 2);
}

TEST_F(NodeDeletionTest, ACycleOfChildNamesEnds)
{
    CGraphicsTreeNode* pA = AddNode(1, "Actor");
    CGraphicsTreeNode* pB = AddNode(2, "Actor");
    pA->AddChildName("2");
    pB->AddChildName("1");
    pB->m_strParentName = "1";
    pA->m_strParentName = "2";
    m_container.RemoveNode("1", 3);
    EXPECT_EQ(QueuedNames(), (std::vector<CString>{"2", "1"}));
    EXPECT_TRUE(m_container.m_treeNodes.IsEmpty());
}

TEST_F(NodeDeletionTest, DeleteNodeRemovesAndFlushesByItsKind)
{
    long actor = m_model.AddRow<CActorSet>([](CActorSet& s) { s.m_Name = "Clerk"; });
    const long actors = m_model.CountRows("ACTOR");
    m_model.AddRow<CActorMemberSet>([&](CActorMemberSet& s) { s.m_Actor_ID = actor; });
    AddNode(actor, "Actor");
    m_container.DeleteNodeByName("no such node");
    m_container.DeleteNode(nullptr);
    CGraphicsTreeNode* pOdd = AddNode(99, "Folder");
    m_container.DeleteNode(pOdd);
    EXPECT_EQ(m_container.FindNode("99"), pOdd);

    m_container.DeleteNodeByName(Id(actor));
    EXPECT_EQ(m_model.CountRows("ACTOR"), actors - 1);
    EXPECT_EQ(m_model.CountRows("ACTOR_MEMBER", Eq("Actor_ID", actor)), 0);
    EXPECT_EQ(m_container.FindNode(Id(actor)), nullptr);
    EXPECT_TRUE(m_container.m_removedNodes.IsEmpty());
}

TEST_F(NodeDeletionTest, ARefusedObjectDeletionChangesNothing)
{
    long owner = AddObject();
    long member = AddObject(owner);
    long process = AddProcess();
    m_model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = process;
        s.m_Matter_ID = owner;
    });
    m_model.AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
        s.m_Sub_Process_ID = process;
        s.m_WorkflowProcess_ID = -1;
        s.m_Tag = 4;
        s.m_Function_May_Use_Variables = "amount:" + Id(member) + ";";
    });
    m_boxes.Answer(IDOK);
    m_container.DeleteNodeByName(Id(member));
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_NE(m_container.FindNode(Id(member)), nullptr);
    EXPECT_EQ(m_model.CountRows("Matter"), 2);
    EXPECT_TRUE(m_container.m_removedNodes.IsEmpty());
}

TEST_F(NodeDeletionTest, AFlushFailingInItsLastTableChangesNoTableAndKeepsTheQueue)
{
    long owner = AddObject();
    long member = AddObject(owner);
    m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) { s.m_SubMatter_ID = member; });
    theModelDatabase.m_pDatabase->ExecuteSQL("DROP TABLE WEB_SUBMIT");
    m_container.RemoveNode(Id(owner), 1);
    bool failed = false;
    try {
        m_container.DeleteRemovedNodeRecords(1);
    } catch (CException* e) {
        e->Delete();
        failed = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(m_model.CountRows("Matter"), 2);
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter"), 1);
    EXPECT_EQ(m_model.CountRows("FORM_SUBMATTER"), 1);
    EXPECT_EQ(QueuedNames().size(), 2u);
}

TEST_F(NodeDeletionTest, AFlushOfMoreThanFiveThousandObjectsDeletesThemAll)
{
    const int count = 5001;
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    pDatabase->BeginTrans();
    for (int i = 0; i < count; ++i)
        pDatabase->ExecuteSQL("INSERT INTO Matter (Name) VALUES ('x')");
    pDatabase->CommitTrans();
    CMatterSet set(pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        m_container.m_removedNodes.AddTail(MakeTreeNode(Id(set.m_Matter_ID), "x", "Matter"));
    set.Close();
    ASSERT_EQ(m_container.m_removedNodes.GetCount(), count);
    m_boxes.Answer(IDOK);
    m_container.DeleteRemovedNodeRecords(1);
    EXPECT_EQ(m_model.CountRows("Matter"), 0);
}

class ObjectDeletionGuardTest : public NodeDeletionTest
{
protected:
    // Five levels of Objects (top > upper > owner > object > member), a process of each of the
    // upper three, and one box of each process in the top-level workflow.
    void SetUp() override
    {
        long parent = -1;
        for (long* pId : {&m_top, &m_upper, &m_owner, &m_object, &m_member})
            parent = *pId = AddObject(parent);
        long tag = 10;
        for (long owner : {m_top, m_upper, m_owner}) {
            long process = AddProcess();
            m_model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
                s.m_Process_ID = process;
                s.m_Matter_ID = owner;
            });
            m_model.AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
                s.m_Sub_Process_ID = process;
                s.m_WorkflowProcess_ID = 70;
                s.m_Tag = ++tag;
            });
        }
    }
    // Gives the box of the process of the Object at that level its two variable lists.
    void SetVariables(long owner, const CString& mayUse, const CString& returned)
    {
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Sub_Process_ID IN (SELECT Process_ID FROM PROCESS_MATTER WHERE " + Eq("Matter_ID", owner) + ")";
        set.Open();
        set.Edit();
        set.m_Function_May_Use_Variables = mayUse;
        set.m_Function_Return_Value_Variables = returned;
        set.Update();
        set.Close();
    }

    long m_top = 0, m_upper = 0, m_owner = 0, m_object = 0, m_member = 0;
};

TEST_F(ObjectDeletionGuardTest, AVariableOfAnOwnersWorkflowBoxRefusesTheDeletion)
{
    struct Case
    {
        const char* what;
        long* box;       // the Object whose process's box holds the lists
        CString mayUse;  // "#" stands for the member's id, "@" for the Object's
        CString returned;
        long* asked;
        long* named;     // nullptr: allowed
    };
    const Case cases[] = {
        {"a top-level Object", &m_top, "x:@;", "", &m_top, nullptr},
        {"a member in a may-use entry", &m_owner, "a:1;amount:#;", "", &m_member, &m_member},
        {"a member in a return-value entry", &m_owner, "", "total:#;", &m_member, &m_member},
        {"the Object's member", &m_owner, "amount:#;", "", &m_object, &m_member},
        {"the Object itself", &m_owner, "", "x:@", &m_object, &m_object},
        {"blanks around the id", &m_owner, "amount: # ;", "", &m_member, &m_member},
        {"a letter after the digits", &m_owner, "amount:#a;", "", &m_member, nullptr},
        {"the last colon decides", &m_owner, "a:#:999;", "", &m_member, nullptr},
        {"the last colon decides again", &m_owner, "a:999:#;", "", &m_member, &m_member},
        {"no colon", &m_owner, "#;", "", &m_member, nullptr},
        {"the owner's owner's process", &m_upper, "a:#;", "", &m_object, &m_member},
        {"a process further up", &m_top, "a:#;", "", &m_object, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (long owner : {m_top, m_upper, m_owner})
            SetVariables(owner, "", "");
        CString mayUse = c.mayUse, returned = c.returned;
        for (CString* pText : {&mayUse, &returned}) {
            pText->Replace("#", Id(m_member));
            pText->Replace("@", Id(c.asked == &m_top ? m_top : m_object));
        }
        SetVariables(*c.box, mayUse, returned);
        MessageBoxScript boxes;
        if (c.named)
            boxes.Answer(IDOK);
        EXPECT_EQ(m_container.CanDeleteObject(Id(*c.asked)), c.named ? FALSE : TRUE);
        ASSERT_EQ(boxes.Texts().size(), c.named ? 1u : 0u);
        if (c.named) {
            long tag = c.box == &m_owner ? 13 : c.box == &m_upper ? 12 : 11;
            EXPECT_EQ(boxes.LastText(), "Whrong ! this object (ID='" + Id(*c.named) + "') has been used by sub process (Tag='" +
                                            Id(tag) + "') in workflow (ID=70)\nPlease delete the object data as a "
                                            "variable used in the process of the workflow.");
        }
    }
}

TEST_F(ObjectDeletionGuardTest, SeveralMatchesShowOneMessage)
{
    SetVariables(m_owner, "a:" + Id(m_member) + ";", "b:" + Id(m_object) + ";");
    SetVariables(m_upper, "a:" + Id(m_member) + ";", "");
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(CGraphicsContainer::CanDeleteObject(Id(m_object)));
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_TRUE(m_container.CanDeleteObject("no number"));
}
