#include "model/ActorObject.h"

#include "common/ListText.h"
#include "model/ModelItem.h"
#include "model/ProcessModel_test.h"

#include <memory>

namespace {

std::unique_ptr<CActorObject> LoadActor(long id)
{
    return std::unique_ptr<CActorObject>(CActorObject::LoadOrCreate(id));
}

} // namespace

class ActorObjectTest : public ProcessModelTest
{
};

TEST_F(ActorObjectTest, LoadingTakesTheNodesNamesTheChildrenAndTheDutiesOfExistingProcesses)
{
    long boss = AddActor("Head Clerk");
    long first = AddActor("Clerk", boss);
    long second = AddActor("Buyer", boss);
    Open();
    Node(Actors(), boss)->AddChildName("555"); // no node: passed over
    ExecuteModelSql("UPDATE ACTOR SET Description = 'Leads' WHERE Actor_ID = " + Id(boss));
    long take = AddProcess("Take Order");
    long ship = AddProcess("Ship Order");
    long gone = AddProcess("Gone");
    AddProcessActor(take, boss);
    AddProcessActor(gone, boss);
    AddProcessActor(ship, boss);
    ExecuteModelSql("DELETE FROM PROCESS WHERE Process_ID = " + Id(gone));

    auto pActor = LoadActor(boss);
    ASSERT_TRUE(pActor);
    EXPECT_EQ(pActor->m_strName, "Head Clerk");
    EXPECT_EQ(pActor->m_strShowName, "Head Clerk");
    EXPECT_EQ(pActor->m_strProgrammingName, "Head_Clerk");
    EXPECT_EQ(pActor->m_strDescription, "Leads");
    ASSERT_EQ(pActor->m_subActorList.GetCount(), 2);
    EXPECT_EQ(static_cast<CActorLink*>(pActor->m_subActorList.GetHead())->m_nActorID, first);
    EXPECT_EQ(static_cast<CActorLink*>(pActor->m_subActorList.GetTail())->m_strName, "Buyer");
    EXPECT_TRUE(pActor->HasSubActors());
    ASSERT_EQ(pActor->m_dutyList.GetCount(), 2);
    EXPECT_EQ(static_cast<CProcessLink*>(pActor->m_dutyList.GetHead())->m_strName, "Ship Order"); // reverse order
    EXPECT_EQ(Count("PROCESS_ACTOR", "Process_ID = " + Id(gone)), 0);

    std::unique_ptr<CObList> pItems(CActorObject::ListAllActors());
    EXPECT_EQ(pItems->GetCount(), Actors()->m_treeNodes.GetCount());
    EXPECT_GE(pItems->GetCount(), 3);
    DeleteAllObjects(pItems.get());
    std::unique_ptr<CModelItemTree> pTree(CActorObject::BuildActorTree());
    EXPECT_EQ(pTree->Find(second)->m_pParent, pTree->Find(boss));

    // Without node, the row's names; without row, nothing.
    long lost = AddActor("Lost", -1, FALSE);
    Open();
    EXPECT_EQ(LoadActor(lost)->m_strName, "Lost");
    long missing = 999;
    EXPECT_EQ(CActorObject::LoadOrCreate(missing), nullptr);
}

TEST_F(ActorObjectTest, SavingWritesTheRowTheNodeAndTheDuties)
{
    long actor = AddActor("Clerk");
    long take = AddProcess("Take Order");
    long ship = AddProcess("Ship Order");
    AddProcessActor(take, actor);
    AddProcessActor(ship, actor);
    Open();
    const int nodes = Actors()->m_treeNodes.GetCount();

    auto pActor = LoadActor(actor);
    pActor->m_strName = "Sales Clerk";
    pActor->m_strShowName = "";
    pActor->m_strDescription = "Sells";
    ASSERT_TRUE(CActorObject::Save(pActor.get()));
    CActorSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "Actor_ID = " + Id(actor);
    row.Open();
    EXPECT_EQ(row.m_Name, "Sales Clerk");
    EXPECT_EQ(row.m_ActorShow_Name, ""); // stored empty
    EXPECT_EQ(row.m_Programming_Actor_Name, "Sales_Clerk");
    EXPECT_EQ(row.m_Description, "Sells");
    row.Close();
    EXPECT_EQ(pActor->m_strShowName, "Sales Clerk");
    EXPECT_EQ(Node(Actors(), actor)->m_strNativeLabel, "Sales Clerk");
    EXPECT_EQ(Node(Actors(), actor)->m_bModified, 1);

    // A duty dropped is deleted, a new one added.
    POSITION pos = pActor->m_dutyList.GetHeadPosition();
    delete pActor->m_dutyList.GetAt(pos);
    pActor->m_dutyList.RemoveAt(pos);
    CProcessLink* pNew = new CProcessLink;
    pNew->m_nProcessID = AddProcess("Bill Order");
    pActor->m_dutyList.AddTail(pNew);
    ASSERT_TRUE(CActorObject::Save(pActor.get()));
    EXPECT_EQ(Count("PROCESS_ACTOR", "Actor_ID = " + Id(actor)), 2);
    EXPECT_EQ(Count("PROCESS_ACTOR", "Actor_ID = " + Id(actor) + " AND Process_ID = " + Id(take)), 1);

    // An empty duty list deletes every duty; the directory stays as it was.
    DeleteAllObjects(&pActor->m_dutyList);
    ASSERT_TRUE(CActorObject::Save(pActor.get()));
    EXPECT_EQ(Count("PROCESS_ACTOR", "Actor_ID = " + Id(actor)), 0);
    EXPECT_EQ(Actors()->m_treeNodes.GetCount(), nodes);
    EXPECT_TRUE(Node(Actors(), actor)->m_childNames.IsEmpty());
}

TEST_F(ActorObjectTest, SubActorsDroppedAreDeletedAndSubActorsAddedAreMoved)
{
    long boss = AddActor("Boss");
    long a = AddActor("A", boss);
    long b = AddActor("B", boss);
    long c = AddActor("C", boss);
    long elsewhere = AddActor("Elsewhere");
    long moved = AddActor("Moved", elsewhere);
    long below = AddActor("Below", moved);
    AddProcessActor(AddProcess("Work"), b);
    Open();

    auto pActor = LoadActor(boss);
    POSITION pos = pActor->m_subActorList.FindIndex(1);
    delete pActor->m_subActorList.GetAt(pos);
    pActor->m_subActorList.RemoveAt(pos);
    CActorLink* pMoved = new CActorLink;
    pMoved->m_nActorID = moved;
    pActor->m_subActorList.AddTail(pMoved);
    ASSERT_TRUE(CActorObject::Save(pActor.get()));

    EXPECT_EQ(Actors()->FindNode(Id(b)), nullptr);
    EXPECT_EQ(Count("ACTOR", "Actor_ID = " + Id(b)), 0);
    EXPECT_EQ(Count("PROCESS_ACTOR", "Actor_ID = " + Id(b)), 0);
    EXPECT_EQ(Count("ACTOR", "Actor_ID IN (" + Id(a) + ", " + Id(c) + ")"), 2);
    CStringList& children = Node(Actors(), boss)->m_childNames;
    ASSERT_EQ(children.GetCount(), 3);
    EXPECT_EQ(children.GetTail(), Id(moved));
    EXPECT_EQ(Node(Actors(), moved)->GetParentName(), Id(boss));
    EXPECT_EQ(Node(Actors(), below)->GetParentName(), Id(moved));
    EXPECT_TRUE(Node(Actors(), elsewhere)->m_childNames.IsEmpty());
}

TEST_F(ActorObjectTest, NewActorsGetTheirRowAndNodeAndDeletionRemovesEveryRow)
{
    Open();
    long id = -1;
    std::unique_ptr<CActorObject> pActor(CActorObject::LoadOrCreate(id));
    ASSERT_TRUE(pActor);
    EXPECT_TRUE(pActor->m_bNew);
    EXPECT_EQ(pActor->m_nActorID, id);
    pActor->m_strName = "Auditor";
    Actors()->SetRoot(new CGraphicsNode);
    ASSERT_TRUE(CActorObject::Save(pActor.get()));
    ASSERT_NE(Node(Actors(), id), nullptr);
    EXPECT_EQ(Node(Actors(), id)->m_strLabel, "Auditor");
    EXPECT_EQ(Node(Actors(), id)->GetKind(), "Actor");
    EXPECT_EQ(Actors()->GetRoot()->m_bModified, 1);

    long sub = AddActor("Assistant", id);
    AddProcessActor(AddProcess("Audit"), id);
    ExecuteModelSql("INSERT INTO ACTOR_MEMBER (Actor_ID, Member) VALUES (" + Id(id) + ", 'Ann')");
    pActor = LoadActor(id);
    ASSERT_TRUE(CActorObject::DeleteFromModel(pActor.release()));
    EXPECT_EQ(Count("ACTOR", "Actor_ID = " + Id(id)), 0);
    EXPECT_EQ(Count("ACTOR", "Actor_ID = " + Id(sub)), 1);
    EXPECT_EQ(Count("ACTOR_SUBACTOR", "Actor_ID = " + Id(id) + " OR SubActor_ID = " + Id(id)), 0);
    for (LPCTSTR table : {"PROCESS_ACTOR", "ACTOR_MEMBER"})
        EXPECT_EQ(Count(table, "Actor_ID = " + Id(id)), 0) << table;

    // A save without the row writes the node and reports the missing row.
    CActorObject ghost;
    ghost.m_nActorID = 4242;
    ghost.m_strName = "Ghost";
    EXPECT_FALSE(ghost.SaveToDatabase());
    EXPECT_NE(Node(Actors(), 4242), nullptr);
}

TEST_F(ActorObjectTest, ADeletionThatFailsChangesNoRow)
{
    long actor = AddActor("Clerk");
    AddProcessActor(AddProcess("Work"), actor);
    Open();
    ExecuteModelSql("DROP TABLE ACTOR_MEMBER");
    auto pActor = LoadActor(actor);
    EXPECT_FALSE(pActor->DeleteRecords());
    EXPECT_EQ(Count("ACTOR", "Actor_ID = " + Id(actor)), 1);
    EXPECT_EQ(Count("PROCESS_ACTOR"), 1);
}
