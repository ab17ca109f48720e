// The planner's tools over the Work directory: the planning roll-up on a view that has no window,
// the not-completed work check and the longest completion time, driven as a person does.

#include "diagram/DirectoryViewTestSupport_test.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

struct Plan
{
    CString date;
    long days = 0;
    long staff = 0;
    double rate = 0.0;
};

void SetPlan(long id, const Plan& plan)
{
    CProcessSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "Process_ID = " + IntToText((int)id);
    row.Open();
    ASSERT_FALSE(row.IsEOF());
    row.Edit();
    row.m_Planning_Date = plan.date;
    row.m_Plan_Days_To_Complete = plan.days;
    row.m_Day_Staff_Amount = plan.staff;
    row.m_Have_Done_Rate = plan.rate;
    row.Update();
    row.Close();
}

Plan ReadPlan(long id)
{
    CProcessSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "Process_ID = " + IntToText((int)id);
    row.Open();
    Plan plan;
    if (!row.IsEOF())
        plan = Plan{row.m_Planning_Date, row.m_Plan_Days_To_Complete, row.m_Day_Staff_Amount, row.m_Have_Done_Rate};
    row.Close();
    return plan;
}

void AddStep(DirectoryModelFixture& m, long owner, long tag, long sub)
{
    m.AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
        s.m_WorkflowProcess_ID = owner;
        s.m_Tag = tag;
        s.m_Sub_Process_ID = sub;
    });
}

// A transition of the owner's workflow through a state, from a step (-1: a begin link) to one.
void AddLink(DirectoryModelFixture& m, long owner, long state, long previous, long next, long nextBegin = -1, LPCTSTR endStates = "")
{
    m.AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& s) {
        s.m_WorkflowProcess_ID = owner;
        s.m_WorkflowState_Tag = state;
        s.m_PreviousProcessTag = previous;
        s.m_NextProcessTag = next;
        s.m_NextProcessBeginState_Tag = nextBegin;
        s.m_PreviousProcessEndState_Tags = endStates;
    });
}

} // namespace

class ProcessPlanningTest : public DirectoryViewTest
{
protected:
    void SetUp() override
    {
        DirectoryViewTest::SetUp();
        NativeInputMode = 0;
    }
    SavedValue<int> nativeInput{NativeInputMode};
};

TEST_F(ProcessPlanningTest, RollUpHandsDatesDownAndMaximaUp)
{
    // Root (12/31/2009) > Parent > Leaf10 (10 days, 1 staff, 40%), Leaf15 (5 days x 3 staff, 66.666%)
    //                  > Idle > Zero1, Zero2 (no days)   > Orphan (no row) > Child (5 days, staff 0)
    // Second root "3/2010", third root without a date, a removed branch below the root.
    long root = model->AddProcess("Root");
    long parent = model->AddProcess("Parent", root);
    long leaf10 = model->AddProcess("Leaf10", parent);
    long leaf15 = model->AddProcess("Leaf15", parent);
    long idle = model->AddProcess("Idle", root);
    long zero1 = model->AddProcess("Zero1", idle);
    long zero2 = model->AddProcess("Zero2", idle);
    long orphan = model->AddProcess("Orphan", root);
    long child = model->AddProcess("Child", orphan);
    long removed = model->AddProcess("Removed", root);
    long second = model->AddProcess("Second");
    long third = model->AddProcess("Third");
    SetPlan(root, {"12/31/2009", 0, 0, 0});
    SetPlan(parent, {"1/1/2001", 1, 1, 1});
    SetPlan(leaf10, {"1/1/2001", 10, 1, 40});
    SetPlan(leaf15, {"1/1/2001", 5, 3, 66.666});
    SetPlan(idle, {"1/1/2001", 4, 1, 20});
    SetPlan(zero1, {"1/1/2001", 0, 0, 30});
    SetPlan(zero2, {"1/1/2001", 0, 0, 0});
    SetPlan(child, {"7/7/2007", 5, 0, 10});
    SetPlan(removed, {"1/1/2001", 0, 0, 0});
    SetPlan(second, {"3/2010", 9, 0, 0});
    SetPlan(third, {"", 2, 2, 0});
    model->OpenDirectories();
    ExecuteModelSql("DELETE FROM PROCESS WHERE Process_ID = " + IntToText((int)orphan));
    CGraphicsContainer* pContainer = model->ProcessDirectory();
    ASSERT_NE(pContainer, nullptr);
    pContainer->FindNode(IntToText((int)removed))->m_bRemoved = 1;
    // The roots: the shop model's come after these in the tree-node list only when the list
    // is in id order; the first root of the list is rolled.
    CGraphicsObject* pFirst = nullptr;
    for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos && !pFirst;) {
        auto* pNode = static_cast<CGraphicsTreeNode*>(pContainer->m_treeNodes.GetNext(pos));
        if (!pNode->m_bRemoved && IsRootParentName(pNode->GetParentName()))
            pFirst = pNode;
    }
    ASSERT_NE(pFirst, nullptr);
    // The shop's processes come first in the model; make Root's branch the first one.
    if (pFirst->m_strName != IntToText((int)root)) {
        CObject* pRoot = pContainer->FindNode(IntToText((int)root));
        pContainer->m_treeNodes.RemoveAt(pContainer->m_treeNodes.Find(pRoot));
        pContainer->m_treeNodes.AddHead(pRoot);
    }

    CTreeView planner; // as the process forms use it: no window, no document
    planner.RollUpProcessPlanning(root);

    struct Case
    {
        long id;
        const char* name;
        const char* date;
        long days, staff;
        double rate;
    };
    const Case afterRoot[] = {
        {root, "Root (all-zero children count 100)", "12/31/2009", 15, 1, 100},
        {parent, "Parent", "12/31/2009", 15, 1, 66.66},
        {leaf10, "Leaf10", "12/31/2009", 10, 1, 40},
        {leaf15, "Leaf15", "12/31/2009", 5, 3, 66.666},
        {idle, "Idle", "12/31/2009", 0, 1, 100},
        {zero1, "Zero1", "12/31/2009", 0, 0, 100},
        {zero2, "Zero2", "12/31/2009", 0, 0, 100},
        {child, "Child below a node without a row", "12/31/2009", 5, 1, 10},
        {removed, "Removed", "1/1/2001", 0, 0, 100},
        {second, "Second root", "3/1/2010", 9, 1, 0},
        {third, "No date", "01/01/2000", 2, 2, 0},
    };
    for (const Case& c : afterRoot) {
        Plan plan = ReadPlan(c.id);
        EXPECT_EQ(plan.date, c.date) << c.name;
        EXPECT_EQ(plan.days, c.days) << c.name;
        EXPECT_EQ(plan.staff, c.staff) << c.name;
        EXPECT_DOUBLE_EQ(plan.rate, c.rate) << c.name;
    }

    // A date changed in the middle: its branch takes it, the rest of the root's branch the root's.
    SetPlan(parent, {"6/15/2011", 15, 1, 66.66});
    SetPlan(idle, {"2/2/2002", 0, 0, 100});
    planner.RollUpProcessPlanning(parent);
    EXPECT_EQ(ReadPlan(parent).date, "6/15/2011");
    EXPECT_EQ(ReadPlan(leaf10).date, "6/15/2011");
    EXPECT_EQ(ReadPlan(leaf15).date, "6/15/2011");
    EXPECT_EQ(ReadPlan(idle).date, "12/31/2009");
    EXPECT_EQ(ReadPlan(root).date, "12/31/2009");
}

TEST_F(ProcessPlanningTest, NotCompletedWorkMarksLeavesWithWorkAndOpensTheirBranches)
{
    SetPlan(ids.approvePayment, {"", 2, 1, 0.5});
    SetPlan(ids.packGoods, {"", 0, 0, 0.5}); // no days: reset, not marked
    SetPlan(ids.shop, {"", 3, 1, 50});        // owns a workflow: reset, never marked
    SetPlan(ids.checkPassword, {"", 1, 1, 0});
    model->OpenDirectories();
    CTreeView* view = Open(2);
    UserMouse(view->m_hWnd, WM_LBUTTONDOWN, AtNode(view, ids.login), MK_LBUTTON);
    UserMouse(view->m_hWnd, WM_LBUTTONUP, AtNode(view, ids.login), 0);
    EXPECT_TRUE(UserCommand(ID_TREE_NOT_COMPLETED_WORK));

    EXPECT_EQ(MarkedNodesMode, 1);
    auto marked = [&](long id) { return (Node(view, id)->m_nFlags & GRAPHICS_SELECTED) != 0; };
    EXPECT_TRUE(marked(ids.approvePayment));
    EXPECT_EQ(Node(view, ids.approvePayment)->m_bOpened, 0);
    for (long open : {ids.shop, ids.payProcess})
        EXPECT_EQ(Node(view, open)->m_bOpened, 1) << open;
    for (long closed : {ids.takeOrder, ids.delivery, ids.login})
        EXPECT_EQ(Node(view, closed)->m_bOpened, 0) << closed;
    for (long unmarked : {ids.shop, ids.payProcess, ids.packGoods, ids.checkPassword, ids.login})
        EXPECT_FALSE(marked(unmarked)) << unmarked;
    EXPECT_EQ(ReadPlan(ids.shop).days, 0);
    EXPECT_DOUBLE_EQ(ReadPlan(ids.shop).rate, 0.0);
    EXPECT_DOUBLE_EQ(ReadPlan(ids.packGoods).rate, 0.0);
}

TEST_F(ProcessPlanningTest, LongestCompletionTimeFollowsTheWorkflows)
{
    // Two begin links of Plan: a step running A (3 days) and one running B (5 days).
    long plan = model->AddProcess("Plan");
    long a = model->AddProcess("A", plan);
    long b = model->AddProcess("B", plan);
    SetPlan(a, {"", 1, 1, 3});
    SetPlan(b, {"", 1, 1, 5});
    AddStep(*model, plan, 101, a);
    AddStep(*model, plan, 102, b);
    AddLink(*model, plan, 1001, -1, 101);
    AddLink(*model, plan, 1002, -1, 102);
    // Outer runs Plan in a step, then A twice along one path, and loops back to a passed state.
    long outer = model->AddProcess("Outer");
    AddStep(*model, outer, 201, plan);
    AddLink(*model, outer, 2001, -1, 201);
    long twice = model->AddProcess("Twice");
    AddStep(*model, twice, 301, a);
    AddStep(*model, twice, 302, a);
    AddLink(*model, twice, 3001, -1, 301);
    AddLink(*model, twice, 3002, 301, 302);
    long loop = model->AddProcess("Loop");
    AddStep(*model, loop, 401, b);
    AddLink(*model, loop, 4001, -1, 401);
    AddLink(*model, loop, 4002, 401, 401);
    long alone = model->AddProcess("Alone");
    SetPlan(alone, {"", 2, 1, 4});
    long nothing = model->AddProcess("Nothing");
    SetPlan(nothing, {"", 0, 0, 4});
    model->OpenDirectories();
    Open(2);

    struct Case
    {
        long id;
        const char* text;
    };
    auto text = [](const char* days, CString path) {
        return CString("Completing this process needs time: ") + days + " days. \nIt need comlete some processes, their (id= " +
               path + ")";
    };
    const Case cases[] = {
        {plan, nullptr},
        {outer, nullptr},
        {twice, nullptr},
        {loop, nullptr},
        {alone, nullptr},
        {nothing, "Completing this process does nothing."},
    };
    const CString expected[] = {text("5.0", IntToText((int)b)), text("5.0", IntToText((int)b)),
                                text("3.0", IntToText((int)a)), text("5.0", IntToText((int)b)),
                                text("4.0", IntToText((int)alone)), "Completing this process does nothing."};
    for (size_t i = 0; i < std::size(cases); ++i) {
        CurrentProcessId = IntToText((int)cases[i].id);
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_TRUE(UserCommand(ID_TREE_LONGEST_TIME));
        EXPECT_EQ(boxes.LastText(), expected[i]) << i;
        if (cases[i].id == outer) { // the nested workflow's longest path is stored with its process
            EXPECT_DOUBLE_EQ(ReadPlan(plan).rate, 5.0);
        }
    }
    // The owners of workflows have no days.
    EXPECT_EQ(ReadPlan(plan).days, 0);
    EXPECT_EQ(ReadPlan(outer).days, 0);
    EXPECT_DOUBLE_EQ(ReadPlan(nothing).rate, 0.0);

    // In Chinese.
    NativeInputMode = 1;
    CurrentProcessId = IntToText((int)alone);
    SetPlan(alone, {"", 2, 1, 4});
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_TRUE(UserCommand(ID_TREE_LONGEST_TIME));
    EXPECT_EQ(boxes.LastText(), CString("完成这个进程还需要 4.0 天. \n它需要完成以下一些操作，这些操作的  ( 编号= ") +
                                    IntToText((int)alone) + ")");
}

TEST_F(ProcessPlanningTest, LongestTimeWithoutSelectionWarnsAndChangesNothing)
{
    SetPlan(ids.shop, {"", 3, 1, 50});
    Open(2);
    for (int native : {0, 1}) {
        NativeInputMode = native;
        for (const char* selected : {"", "-1", "x"}) {
            CurrentProcessId = selected;
            MessageBoxScript boxes;
            boxes.Answer(IDOK);
            EXPECT_TRUE(UserCommand(ID_TREE_LONGEST_TIME));
            EXPECT_EQ(boxes.LastText(), native ? CString("警告。你需要在这个进程目录选择一个进程 !\n然后，您才可以选择此选单.")
                                               : CString("Warning. You need select a process in the process directory !\n"
                                                         "then, you can select this menu."))
                << selected;
        }
    }
    EXPECT_EQ(ReadPlan(ids.shop).days, 3);
}
