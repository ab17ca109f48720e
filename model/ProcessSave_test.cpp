#include "model/ProcessObject.h"

#include "common/ListText.h"
#include "model/ModelItem.h"
#include "model/ProcessModel_test.h"

#include <memory>

namespace {

struct ProcessRow
{
    CString category;
    CString programmingName;
    CString showName;
};

ProcessRow ReadProcessRow(long process)
{
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_ID = " + Id(process);
    set.Open();
    ProcessRow row;
    if (!set.IsEOF())
        row = {set.m_Process_Category, set.m_Programming_Name, set.m_ProcessShow_Name};
    set.Close();
    return row;
}

CString ObjectType(long object)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + Id(object);
    set.Open();
    CString type = set.IsEOF() ? CString() : set.m_Data_Type;
    set.Close();
    return type;
}

} // namespace

class ProcessSaveTest : public ProcessModelTest
{
};

TEST_F(ProcessSaveTest, ACommandEndSymbolMakesAProgramOfTheFormsKindAndProgrammingNamesStay)
{
    // The empty model lists ";" and "?" as command end symbols.
    long form = AddObject("Order Form", "Form View");
    long dialog = AddObject("Confirm", "Dialog");
    struct Case
    {
        CString name;
        LPCTSTR category;
        LPCTSTR savedCategory;
    };
    const Case cases[] = {
        {"Check stock;", "", "Program Command"},
        {Id(form) + "::Order Entry;", "", "Program Form"},
        {"Ask?", "Process", "Process"}, // a category is kept
        {Id(dialog) + "::Sure?", "", "Program Dialog"},
    };
    for (const Case& c : cases) {
        long id = AddProcess(c.name, c.category);
        Open();
        auto pProcess = LoadProcess(id);
        pProcess->m_strProgrammingName = "Kept";
        pProcess->m_strCategory = c.category;
        ASSERT_TRUE(CProcessObject::Save(pProcess.get()));
        ProcessRow row = ReadProcessRow(id);
        EXPECT_EQ(row.category, c.savedCategory) << c.name.GetString();
        EXPECT_EQ(row.programmingName, "Kept") << c.name.GetString();
        EXPECT_EQ(row.showName, c.name); // the node's native label is the name
    }

    // A plain name gets its programming name made anew.
    long plain = AddProcess("Ship Order", "Process");
    Open();
    auto pPlain = LoadProcess(plain);
    pPlain->m_strProgrammingName = "Old";
    CProcessObject::Save(pPlain.get());
    EXPECT_EQ(ReadProcessRow(plain).programmingName, "Ship_Order");
}

TEST_F(ProcessSaveTest, TheNodeTakesTheLabelsAndTheClassMarkAndAClassObjectBecomesAFolder)
{
    AddDataTypeRow("Customer Type", "CCustomer");
    long customer = AddObject("Customer", "Customer Type");
    long list = AddObject("Customers", "Object List");
    ExecuteModelSql("INSERT INTO User_Data_Type_Definition (Data_Type, Class_Name) VALUES ('Object List', 'CList')");
    long first = AddProcess("Serve", "Process");
    long second = AddProcess("List", "Process");
    long third = AddProcess("Free", "Process");
    AddProcessMatter(first, customer, 1);
    AddProcessMatter(second, list, 2);
    Open();

    for (long id : {first, second, third}) {
        auto pProcess = LoadProcess(id);
        pProcess->m_strName = "Renamed";
        pProcess->m_strProcessShowName = "";
        ASSERT_TRUE(CProcessObject::Save(pProcess.get()));
        EXPECT_EQ(pProcess->m_strProcessShowName, "Renamed");
        CGraphicsTreeNode* pNode = Node(Processes(), id);
        EXPECT_EQ(pNode->m_strLabel, "Renamed");
        EXPECT_EQ(pNode->m_strNativeLabel, "Renamed");
        EXPECT_EQ(pNode->m_bModified, 1);
    }
    EXPECT_EQ(Node(Processes(), first)->m_strNote, "  ( :" + Id(customer) + " )");
    EXPECT_EQ(Node(Processes(), first)->GetTextBox()->m_strNote, "  ( :" + Id(customer) + " )");
    EXPECT_EQ(Node(Processes(), third)->m_strNote, "");
    EXPECT_EQ(ObjectType(customer), "Folder");
    EXPECT_EQ(ObjectType(list), "Object List");
}

TEST_F(ProcessSaveTest, AProcessWithoutNodeGetsOne)
{
    long id = AddProcess("Lost", "Process", -1, FALSE);
    Open();
    auto pProcess = LoadProcess(id);
    pProcess->m_strProcessShowName = "Verloren";
    Processes()->SetRoot(new CGraphicsNode);
    ASSERT_TRUE(CProcessObject::Save(pProcess.get()));
    CGraphicsTreeNode* pNode = Node(Processes(), id);
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->m_strLabel, "Lost");
    EXPECT_EQ(pNode->m_strNativeLabel, "Verloren");
    EXPECT_EQ(pNode->GetKind(), "Process");
    EXPECT_EQ(pNode->GetText(), "Process");
    EXPECT_EQ(pNode->m_rect, CRect(0, 0, 10, -10));
    EXPECT_EQ(Processes()->GetRoot()->m_bModified, 1);
}

TEST_F(ProcessSaveTest, RemovingTheSecondOfThreeSubProcessesDeletesExactlyIt)
{
    long workflow = AddProcess("Handle", "Process");
    long a = AddProcess("A", "Process", workflow);
    long b = AddProcess("B", "Process", workflow);
    long c = AddProcess("C", "Process", workflow);
    long moved = AddProcess("Moved", "Process");
    AddProcessActor(b, AddActor("Clerk"));
    Open();

    auto pProcess = LoadProcess(workflow);
    POSITION pos = pProcess->m_subProcessList.FindIndex(1);
    delete pProcess->m_subProcessList.GetAt(pos);
    pProcess->m_subProcessList.RemoveAt(pos);
    CProcessLink* pMoved = new CProcessLink;
    pMoved->m_nProcessID = moved;
    pProcess->m_subProcessList.AddTail(pMoved);
    ASSERT_TRUE(CProcessObject::Save(pProcess.get()));

    EXPECT_EQ(Processes()->FindNode(Id(b)), nullptr);
    EXPECT_EQ(Count("PROCESS", "Process_ID = " + Id(b)), 0);
    EXPECT_EQ(Count("PROCESS_ACTOR", "Process_ID = " + Id(b)), 0);
    EXPECT_EQ(Count("PROCESS", "Process_ID IN (" + Id(a) + ", " + Id(c) + ")"), 2);
    CStringList& children = Node(Processes(), workflow)->m_childNames;
    ASSERT_EQ(children.GetCount(), 3);
    EXPECT_EQ(children.GetHead(), Id(a));
    EXPECT_EQ(children.GetTail(), Id(moved));
    EXPECT_EQ(Node(Processes(), moved)->GetParentName(), Id(workflow));
}

TEST_F(ProcessSaveTest, ObjectAndActorEntriesAreWrittenAtTheStepTheProcessWasReachedThrough)
{
    long object = AddObject("Order", "Folder");
    long kept = AddObject("Kept", "Folder");
    long clerk = AddActor("Clerk");
    long id = AddProcess("Serve", "Process");
    AddProcessMatter(id, kept, 5, 9);  // another step: kept
    AddProcessMatter(id, object, 6, 3); // this step, no entry any more: deleted
    Open();
    CurrentWorkflowStepTag = 3;
    auto pProcess = LoadProcess(id);
    CurrentWorkflowStepTag = -1;
    DeleteAllObjects(&pProcess->m_matterList);
    for (long matter : {object, -1L}) {
        CMatterLink* pLink = new CMatterLink;
        pLink->m_nMatterID = matter;
        pProcess->m_matterList.AddTail(pLink);
    }
    CActorLink* pActor = new CActorLink;
    pActor->m_nActorID = clerk;
    pProcess->m_actorList.AddTail(pActor);
    ASSERT_TRUE(CProcessObject::Save(pProcess.get()));
    ASSERT_TRUE(CProcessObject::Save(pProcess.get())); // the entries still carry -1

    EXPECT_EQ(Count("PROCESS_MATTER", "Process_ID = " + Id(id)), 2);
    EXPECT_EQ(Count("PROCESS_MATTER", "Process_ID = " + Id(id) + " AND Process_Tag = 3 AND Matter_ID = " + Id(object) +
                                          " AND Tag > 0"),
              1);
    EXPECT_EQ(Count("PROCESS_MATTER", "Tag = 5 AND Process_Tag = 9"), 1);
    EXPECT_EQ(Count("PROCESS_ACTOR", "Process_ID = " + Id(id) + " AND Actor_ID = " + Id(clerk)), 1);

    // Loaded again, the entries carry their Tags and a save keeps the rows as they are.
    pProcess = LoadProcess(id);
    ASSERT_TRUE(CProcessObject::Save(pProcess.get()));
    EXPECT_EQ(Count("PROCESS_MATTER", "Process_ID = " + Id(id)), 2);
    EXPECT_EQ(Count("PROCESS_ACTOR", "Process_ID = " + Id(id)), 1);
}

TEST_F(ProcessSaveTest, InsertsTakeTheKeysTheDatabaseGave)
{
    long leftover = AddProcess(" ", "", -1, FALSE);
    long first = -1, second = -1;
    std::unique_ptr<CProcessObject> pFirst(CProcessObject::LoadOrCreate(first));
    std::unique_ptr<CProcessObject> pSecond(CProcessObject::LoadOrCreate(second));
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_TRUE(pFirst->m_bNew);
    EXPECT_NE(first, leftover);
    EXPECT_NE(second, first);
    EXPECT_EQ(pSecond->m_nProcessID, second);
    std::unique_ptr<CProcessObject> pThird(CProcessObject::CreateNew());
    ASSERT_TRUE(pThird);
    EXPECT_FALSE(pThird->m_bNew);
    EXPECT_EQ(Count("PROCESS", "Name = ' '"), 4);
}

class ProcessDeletionTest : public ProcessSaveTest
{
protected:
    void AddBox(long tag, long workflow, long process)
    {
        ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID) VALUES (" + Id(tag) +
                        ", " + Id(workflow) + ", " + Id(process) + ")");
    }
    long AddState(LPCTSTR name)
    {
        return m_model.AddRow<CWorkflowStateSet>([&](CWorkflowStateSet& s) { s.m_Workflow_State_Name = name; });
    }
    void AddLink(long tag, long workflow, long from, long to, long state)
    {
        ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS_LINK_BY_STATE (Tag, WorkflowProcess_ID, PreviousProcessTag, "
                        "PreviousProcessEndState_Tags, NextProcessTag, NextProcessBeginState_Tag, WorkflowState_Tag) "
                        "VALUES (" +
                        Id(tag) + ", " + Id(workflow) + ", " + Id(from) + ", '1;2', " + Id(to) + ", 7, " + Id(state) +
                        ")");
    }
};

TEST_F(ProcessDeletionTest, DeletingAProcessCutsTheLinksOfItsBoxesAndDropsThoseLeftOpen)
{
    long process = AddProcess("Deleted", "Process");
    long sub = AddProcess("Sub", "Process", process);
    long other = AddProcess("Other Workflow", "Process");
    long step = AddProcess("Step", "Process", other);
    AddProcessMatter(process, AddObject("Order", "Folder"), 1);
    AddProcessActor(process, AddActor("Clerk"));
    ExecuteModelSql("INSERT INTO PROCESS_VARIABLE_DEFINITION (Process_ID, Variable_Name) VALUES (" + Id(process) + ", 'v')");
    ExecuteModelSql("INSERT INTO Process_Update_Comments (Process_ID, Comments) VALUES (" + Id(process) + ", 'c')");
    ExecuteModelSql("INSERT INTO PROCESS_SUBMATTER (Process_ID, SubMatter_ID) VALUES (" + Id(process) + ", 1)");

    AddBox(1, process, sub); // the process's own workflow
    AddBox(2, process, step);
    AddBox(3, other, process); // the process shown in another workflow
    AddBox(4, other, step);
    AddBox(5, other, sub);
    long own = AddState("own"), cut = AddState("cut"), untouched = AddState("untouched");
    long open = AddState("open"), loop = AddState("loop");
    AddLink(11, process, 1, 2, own);
    AddLink(12, other, 3, 4, cut);       // keeps its other end
    AddLink(13, other, 4, 5, untouched);
    AddLink(14, other, -1, -1, open);    // already open at both ends
    AddLink(15, other, 3, 3, loop);      // both ends at the deleted box
    Open();

    auto pProcess = LoadProcess(process);
    ASSERT_TRUE(pProcess->DeleteRecords());
    EXPECT_TRUE(pProcess->m_matterList.IsEmpty());
    EXPECT_TRUE(pProcess->m_subProcessList.IsEmpty());

    for (LPCTSTR table : {"PROCESS", "PROCESS_MATTER", "PROCESS_ACTOR", "PROCESS_VARIABLE_DEFINITION",
                          "Process_Update_Comments"})
        EXPECT_EQ(Count(table, "Process_ID = " + Id(process)), 0) << table;
    EXPECT_EQ(Count("PROCESS_SUBMATTER"), 1); // the caller's
    EXPECT_EQ(Count("PROCESS", "Process_ID = " + Id(sub)), 1);
    EXPECT_EQ(Count("PROCESS_SUBPROCESS", "Process_ID = " + Id(process) + " OR Sub_ID = " + Id(process)), 0);
    EXPECT_EQ(Count("PROCESS_SUBPROCESS"), 1);
    EXPECT_EQ(Count("WORKFLOW_PROCESS"), 2);
    EXPECT_EQ(Count("WORKFLOW_PROCESS", "Tag IN (4, 5)"), 2);
    EXPECT_EQ(Count("WORKFLOW_PROCESS_LINK_BY_STATE"), 2);
    EXPECT_EQ(Count("WORKFLOW_PROCESS_LINK_BY_STATE",
                    "Tag = 12 AND PreviousProcessTag = -1 AND PreviousProcessEndState_Tags = '' AND NextProcessTag = 4 "
                    "AND NextProcessBeginState_Tag = 7"),
              1);
    EXPECT_EQ(Count("WORKFLOW_PROCESS_LINK_BY_STATE",
                    "Tag = 13 AND PreviousProcessTag = 4 AND PreviousProcessEndState_Tags = '1;2' AND NextProcessTag = 5"),
              1);
    EXPECT_EQ(Count("WORKFLOW_STATE"), 2);
    EXPECT_EQ(Count("WORKFLOW_STATE", "Tag IN (" + Id(cut) + ", " + Id(untouched) + ")"), 2);
    (void)own, (void)open, (void)loop;
}

TEST_F(ProcessDeletionTest, ADeletionThatFailsOnItsLastTableChangesNoRow)
{
    long process = AddProcess("Deleted", "Process");
    long other = AddProcess("Other", "Process");
    AddProcessMatter(process, AddObject("Order", "Folder"), 1);
    AddBox(3, other, process);
    AddLink(12, other, 3, 3, AddState("loop"));
    ExecuteModelSql("DROP TABLE Process_Update_Comments");

    auto pProcess = LoadProcess(process);
    EXPECT_FALSE(pProcess->DeleteRecords());
    EXPECT_EQ(Count("PROCESS"), 2);
    EXPECT_EQ(Count("PROCESS_MATTER"), 1);
    EXPECT_EQ(Count("WORKFLOW_PROCESS"), 1);
    EXPECT_EQ(Count("WORKFLOW_PROCESS_LINK_BY_STATE", "PreviousProcessTag = 3"), 1);
    EXPECT_EQ(Count("WORKFLOW_STATE"), 1);
    EXPECT_FALSE(pProcess->m_matterList.IsEmpty());
}
