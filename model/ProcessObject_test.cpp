#include "model/ProcessObject.h"

#include "common/ListText.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "model/ProcessModel_test.h"

#include <memory>

namespace {

CString RowText(long process, CString CProcessSet::*column)
{
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_ID = " + Id(process);
    set.Open();
    CString value = set.IsEOF() ? CString("(no row)") : set.*column;
    set.Close();
    return value;
}

} // namespace

class ProcessObjectTest : public ProcessModelTest
{
};

TEST_F(ProcessObjectTest, LoadingTakesTheNodesNamesAndTheProgramRulesOfTheCategory)
{
    long plain = AddProcess("Check Stock", "Process");
    long classNode = AddProcess("Stock", "Process Class Node");
    long command = AddProcess("Count it?", "Program Command");
    Open();
    // Set after the directories tidied the rows, as a later edit leaves it.
    ExecuteModelSql("UPDATE PROCESS SET Programming_Name = 'Stock;', Description = 'About' WHERE Process_ID = " + Id(classNode));
    Node(Processes(), plain)->m_strLabel = "Check Stock Now";

    auto pPlain = LoadProcess(plain);
    ASSERT_TRUE(pPlain);
    EXPECT_EQ(pPlain->m_strName, "Check Stock Now"); // the node's label, not the row's name
    EXPECT_EQ(pPlain->m_strProgrammingName, "Check_Stock_Now");
    EXPECT_EQ(pPlain->m_strCategory, "Process");

    // A programming name ending as a command marks a command in memory only.
    auto pClassNode = LoadProcess(classNode);
    EXPECT_EQ(pClassNode->m_strCategory, "Program Command");
    EXPECT_EQ(pClassNode->m_strProgrammingName, "Stock;");
    EXPECT_EQ(pClassNode->m_strDescription, "About");
    EXPECT_EQ(RowText(classNode, &CProcessSet::m_Process_Category), "Process Class Node");

    EXPECT_EQ(LoadProcess(command)->m_strProgrammingName, "Count it?");

    long missing = 999;
    EXPECT_EQ(CProcessObject::LoadOrCreate(missing), nullptr);
    EXPECT_EQ(missing, 999);
}

TEST_F(ProcessObjectTest, AFormProcessShowsItsFormsNameAndADialogSaysWhetherItCanBeCancelled)
{
    long withCancel = AddObject("Order Entry", "Dialog", -1, "Orders");
    AddObject("Cancel", "Button Cancel", withCancel);
    long withoutCancel = AddObject("Order Entry", "Dialog", -1, "Orders");
    AddObject("OK", "Button OK", withoutCancel);
    AddObject("Elsewhere", "Button Cancel"); // a Cancel button of no dialog
    long form = AddObject("Order Form", "Form View", -1, "Orders");

    struct Case
    {
        long form;
        LPCTSTR category;
        CString shown;
    };
    const Case cases[] = {
        {withCancel, "Program Dialog", Id(withCancel) + "::Orders?"},
        {withoutCancel, "Program Dialog", Id(withoutCancel) + "::Orders;"},
        {form, "Program Form", "Native Orders"}, // a form keeps the node's native label
    };
    for (const Case& c : cases) {
        CString name = Id(c.form) + "::Order Entry";
        long process = AddProcess(name, c.category, -1, TRUE, "Native Orders");
        Open();
        auto pProcess = LoadProcess(process);
        ASSERT_TRUE(pProcess);
        EXPECT_EQ(pProcess->m_strProcessShowName, c.shown) << c.category;
        EXPECT_EQ(pProcess->m_strProgrammingName, name);
        EXPECT_EQ(RowText(process, &CProcessSet::m_ProcessShow_Name), c.shown);
        EXPECT_EQ(Node(Processes(), process)->m_strNativeLabel, c.shown);
    }

    // A name whose prefix is no id, or a lone sign, is an ordinary process.
    for (LPCTSTR name : {"x::Order", "-::Order"}) {
        long process = AddProcess(name, "Program Dialog", -1, TRUE, "Shown");
        Open();
        EXPECT_EQ(LoadProcess(process)->m_strProcessShowName, "Shown") << name;
        EXPECT_EQ(RowText(process, &CProcessSet::m_ProcessShow_Name), "Shown");
    }
}

TEST_F(ProcessObjectTest, AFormProcessWithoutActorsTakesThemFromItsFormOnce)
{
    long clerk = AddActor("Clerk");
    long manager = AddActor("Manager");
    long form = AddObject("Order Form", "Form View");
    ExecuteModelSql("INSERT INTO Form_And_Transfer (FormingMatter_ID, Used_By) VALUES (" + Id(form) + ", 'Clerk:" +
                    Id(clerk) + ";Manager:" + Id(manager) + ";Nobody;Bad:x;  ')");
    long process = AddProcess(Id(form) + "::Orders", "Program Form");
    Open();

    auto pProcess = LoadProcess(process);
    ASSERT_EQ(pProcess->m_actorList.GetCount(), 2);
    CActorLink* pFirst = static_cast<CActorLink*>(pProcess->m_actorList.GetHead());
    CActorLink* pLast = static_cast<CActorLink*>(pProcess->m_actorList.GetTail());
    EXPECT_EQ(pFirst->m_nActorID, manager); // reverse row order
    EXPECT_EQ(pFirst->m_strName, "Manager");
    EXPECT_EQ(pLast->m_nActorID, clerk);
    EXPECT_GT(pFirst->m_nTag, pLast->m_nTag);

    // The rows are there now: loading again adds none.
    pProcess = LoadProcess(process);
    EXPECT_EQ(Count("PROCESS_ACTOR", "Process_ID = " + Id(process)), 2);
}

TEST_F(ProcessObjectTest, ListsComeFromTheRowsAndTheDirectory)
{
    long object = AddObject("Order", "Folder");
    long gone = AddObject("Gone", "Folder");
    long workflow = AddProcess("Handle Order", "Process");
    long first = AddProcess("Take", "Process", workflow);
    long second = AddProcess("Ship", "Program Command", workflow);
    AddProcessMatter(workflow, object, 1);
    Open();
    AddProcessMatter(workflow, gone, 2);
    ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID = " + Id(gone));
    // A child name without node is passed over.
    Node(Processes(), workflow)->AddChildName("777");

    auto pProcess = LoadProcess(workflow);
    EXPECT_EQ(pProcess->m_nOwnerMatterId, object);
    EXPECT_EQ(pProcess->m_strOwnerMatterName, "Order");
    ASSERT_EQ(pProcess->m_matterList.GetCount(), 2);
    EXPECT_EQ(static_cast<CMatterLink*>(pProcess->m_matterList.GetHead())->m_nTag, 2);
    ASSERT_EQ(pProcess->m_subProcessList.GetCount(), 2);
    EXPECT_EQ(static_cast<CProcessLink*>(pProcess->m_subProcessList.GetHead())->m_nProcessID, first);
    EXPECT_EQ(static_cast<CProcessLink*>(pProcess->m_subProcessList.GetTail())->m_nProcessID, second);
    EXPECT_EQ(static_cast<CProcessLink*>(pProcess->m_subProcessList.GetTail())->m_strName, "Ship");
    EXPECT_TRUE(pProcess->HasSubProcesses());
    ASSERT_EQ(pProcess->m_processList.GetCount(), 3);
    EXPECT_EQ(static_cast<CProcessLink*>(pProcess->m_processList.GetTail())->m_strThirdText, "Program Command");

    // A process whose first object row names a deleted object has no owner.
    AddProcessMatter(first, gone, 3);
    auto pFirst = LoadProcess(first);
    EXPECT_EQ(pFirst->m_nOwnerMatterId, -1);
    EXPECT_EQ(pFirst->m_strOwnerMatterName, "");

    std::unique_ptr<CObList> pItems(CProcessObject::ListAllProcesses());
    ASSERT_EQ(pItems->GetCount(), 3);
    EXPECT_EQ(static_cast<CModelItem*>(pItems->GetHead())->m_nID, workflow);
    DeleteAllObjects(pItems.get());
    std::unique_ptr<CModelItemTree> pTree(CProcessObject::BuildProcessTree());
    ASSERT_NE(pTree->Find(workflow), nullptr);
    EXPECT_EQ(pTree->Find(first)->m_pParent, pTree->Find(workflow));
    EXPECT_EQ(pTree->Find(workflow)->m_childList.GetCount(), 2);
}

TEST_F(ProcessObjectTest, AProcessWithoutNodeLoadsWithItsRowsNamesAndEmptyDirectoryLists)
{
    long process = AddProcess("Lost", "Process", -1, FALSE, "Verloren");
    Open();
    auto pProcess = LoadProcess(process);
    ASSERT_TRUE(pProcess);
    EXPECT_EQ(pProcess->m_strName, "Lost");
    EXPECT_EQ(pProcess->m_strProcessShowName, "Verloren");
    EXPECT_TRUE(pProcess->m_subProcessList.IsEmpty());
}

TEST_F(ProcessObjectTest, OwnerWalksClimbToTheFirstObjectAndStopOnACycle)
{
    long object = AddObject("Order", "Folder");
    long member = AddObject("Line", "Folder", object);
    long other = AddObject("Other", "Folder");
    long top = AddProcess("Top");
    long middle = AddProcess("Middle", "", top);
    long child = AddProcess("Child", "", middle);
    AddProcessMatter(top, object, 1);
    long lineProcess = AddProcess("Line Process");
    AddProcessMatter(lineProcess, member, 2);
    long otherProcess = AddProcess("Other Process");
    AddProcessMatter(otherProcess, other, 3);
    long loose1 = AddProcess("Loose 1");
    long loose2 = AddProcess("Loose 2");
    long cycleA = AddProcess("Cycle A");
    long cycleB = AddProcess("Cycle B", "", cycleA);
    ExecuteModelSql("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (" + Id(cycleB) + ", " + Id(cycleA) + ")");

    EXPECT_EQ(CProcessObject::GetOwnerMatterOfProcess(child), Id(object));
    EXPECT_EQ(CProcessObject::GetOwnerMatterOfProcess(loose1), "-1");
    EXPECT_EQ(CProcessObject::GetOwnerMatterOfProcess(0), "-1");
    EXPECT_EQ(CProcessObject::GetOwnerMatterOfProcess(cycleB), "-1");

    CProcessObject process;
    EXPECT_TRUE(process.IsSameOrMemberClass(loose1, loose2));
    EXPECT_TRUE(process.IsSameOrMemberClass(child, top));
    EXPECT_TRUE(process.IsSameOrMemberClass(lineProcess, child)); // a member's class
    EXPECT_FALSE(process.IsSameOrMemberClass(child, lineProcess));
    EXPECT_FALSE(process.IsSameOrMemberClass(otherProcess, child));

    // The box of a workflow of another class.
    ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID) VALUES (50, " + Id(top) +
                    ", " + Id(otherProcess) + ")");
    ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID) VALUES (51, 0, " +
                    Id(otherProcess) + ")");
    EXPECT_TRUE(process.IsStepOfOtherClass(otherProcess, 50));
    EXPECT_FALSE(process.IsStepOfOtherClass(middle, 50));
    EXPECT_FALSE(process.IsStepOfOtherClass(otherProcess, 51));
    EXPECT_FALSE(process.IsStepOfOtherClass(otherProcess, 4242));
}

TEST_F(ProcessObjectTest, TheObjectTakesTheStepTagItWasReachedThrough)
{
    CurrentWorkflowStepTag = 17;
    CProcessObject process;
    CurrentWorkflowStepTag = -1;
    EXPECT_EQ(process.m_nStepTag, 17);
}

TEST_F(ProcessObjectTest, TheMemberDataTypeQuestionLooksAtDirectMembersAndWholeTypes)
{
    long dialog = AddObject("Dialog", "Dialog");
    long empty = AddObject("Empty", "Dialog");
    long group = AddObject("Group", "Folder", dialog);
    AddObject("Nested Cancel", "Button Cancel", group);
    AddObject("Other Cancel", "Button Cancel");
    AddObject("Cancel Later", "Button Cancel Later", dialog);
    AddObject("O'Brien", "Button O'Brien", dialog);

    EXPECT_FALSE(theModelService.HasMemberOfDataType(empty, "Button Cancel"));
    EXPECT_FALSE(theModelService.HasMemberOfDataType(dialog, "Button Cancel")); // only a nested one
    EXPECT_TRUE(theModelService.HasMemberOfDataType(group, "Button Cancel"));
    EXPECT_TRUE(theModelService.HasMemberOfDataType(dialog, "Button Cancel Later"));
    EXPECT_TRUE(theModelService.HasMemberOfDataType(dialog, "Button O'Brien")); // a quote in the type
}
