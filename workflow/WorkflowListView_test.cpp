#include "workflow/WorkflowListView.h"

#include "app/MainFrameTestSupport_test.h"
#include "common/Globals.h"
#include "model/ProcessObject.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UserActions.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemWorkflowFixture.h"
#include "workflow/DataAssignmentView.h"
#include "workflow/WorkflowView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Lines = std::vector<CString>;

const long kStep = 50; // the process whose uses are listed

class WorkflowListTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<WorkflowFixture>(true);
        model->AddProcessRow(kStep, "Pack");
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        model.reset();
        WorkflowNavigationFrame = nullptr;
        MainFrameTest::TearDown();
    }
    // An owning process whose workflow has a box running the step.
    void AddOwner(long id, LPCTSTR name, LPCTSTR category = "Process")
    {
        model->AddProcessRow(id, name, category);
        AddUse(id);
    }
    void AddUse(long owner)
    {
        model->AddBox(++m_nTag, owner, kStep);
    }
    CWorkflowListView* OpenList()
    {
        long id = kStep;
        frame->OpenSubProcessUsageList(id);
        return dynamic_cast<CWorkflowListView*>(frame->GetActiveView());
    }
    Lines ListLines()
    {
        auto* pList = static_cast<CListBox*>(CWnd::FromHandle(AfxFindUserControl(IDC_WORKFLOW_LIST)));
        Lines lines;
        for (int i = 0; pList && i < pList->GetCount(); ++i) {
            CString line;
            pList->GetText(i, line);
            lines.push_back(line);
        }
        return lines;
    }
    // The process of the workflow window now active; -1 when the active window is none.
    long ActiveWorkflowProcess()
    {
        CMDIChildWnd* pChild = frame->MDIGetActive();
        auto* pDoc = pChild ? dynamic_cast<CWorkflowDoc*>(pChild->GetActiveDocument()) : nullptr;
        return pDoc && pDoc->m_pProcess ? pDoc->m_pProcess->m_nProcessID : -1;
    }
    std::unique_ptr<WorkflowFixture> model;
    MessageBoxScript boxes;
    long m_nTag = 0;
};

} // namespace

TEST_F(WorkflowListTest, ListsTheOwnersInRowOrderAndOpensTheChosenWorkflow)
{
    AddOwner(7, "Beta");
    AddOwner(3, "Alpha");
    CWorkflowListView* pView = OpenList();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(frame->MDIGetActive()->GetActiveDocument()->GetTitle(),
              "This Process ( id = 50 ) As Sub Process Is Used In The Following Process Wokflows:");
    EXPECT_EQ(ListLines(), (Lines{"Beta    :7", "Alpha    :3"}));

    // A double click and Open act the same.
    using Open = std::function<void()>;
    const Open opens[] = {[] { UserDoubleClick(IDC_WORKFLOW_LIST, 1); },
                          [] {
                              UserSelect(IDC_WORKFLOW_LIST, 1);
                              UserClick(IDC_WORKFLOW_OPEN);
                          }};
    for (const Open& open : opens) {
        frame->MDIActivate(pView->GetParentFrame());
        WorkflowNavigationFrame = frame; // an earlier window
        open();
        EXPECT_EQ(ActiveWorkflowProcess(), 3);
        auto* pDoc = dynamic_cast<CWorkflowDoc*>(frame->MDIGetActive()->GetActiveDocument());
        ASSERT_NE(pDoc, nullptr);
        // The window opened from the list has no parent window.
        EXPECT_EQ(pDoc->m_pParentFrame, nullptr);
        EXPECT_EQ(pDoc->m_strObjectId, "-1");
    }
    // The list form stays open.
    EXPECT_TRUE(IsWindow(pView->m_hWnd));
}

TEST_F(WorkflowListTest, EmptyManyAndRepeatedOwners)
{
    EXPECT_NE(OpenList(), nullptr);
    EXPECT_TRUE(ListLines().empty());
    frame->CloseAllChildren();

    // An owner met twice is listed once, where its first row stands, and opens itself.
    AddOwner(7, "Beta");
    AddOwner(3, "Alpha");
    AddUse(7);
    OpenList();
    EXPECT_EQ(ListLines(), (Lines{"Beta    :7", "Alpha    :3"}));
    UserDoubleClick(IDC_WORKFLOW_LIST, 1);
    EXPECT_EQ(ActiveWorkflowProcess(), 3);
    frame->CloseAllChildren();

    // Every owner is listed, beyond a hundred too.
    for (long id = 100; id < 220; ++id)
        AddOwner(id, "Owner");
    CWorkflowListView* pView = OpenList();
    ASSERT_NE(pView, nullptr);
    Lines lines = ListLines();
    ASSERT_EQ(lines.size(), 122u);
    EXPECT_EQ(lines.back(), "Owner    :219");
    UserDoubleClick(IDC_WORKFLOW_LIST, 121);
    EXPECT_EQ(ActiveWorkflowProcess(), 219);
}

TEST_F(WorkflowListTest, CommandsFormsAndDataAssignmentsOpenNoWorkflow)
{
    const long order = model->AddObject("Order", "Folder");
    AddOwner(7, "Calc", "Data Assignment");
    model->AddProcessObject(7, order);
    AddOwner(8, "Wait", "Program Dialog Waiting");
    AddOwner(9, "Code", "Modular Coding");
    AddOwner(10, "Odd", "Something Else");
    OpenList();
    CMDIChildWnd* pList = frame->MDIGetActive();

    UserDoubleClick(IDC_WORKFLOW_LIST, 0);
    EXPECT_NE(dynamic_cast<CDataAssignmentDoc*>(frame->MDIGetActive()->GetActiveDocument()), nullptr);

    struct Case
    {
        int line;
        const char* text;
    };
    const Case cases[] = {
        {1, "Warning ! The command is a ' Program Dialog Waiting ', it is not a workflow. See its definition in "
            "Object Directory."},
        {2, "Warning ! The command is a ' Modular Coding ', it is not a workflow. See its description form by "
            "clicking the right button."},
        {3, "Warning ! The command is a ' Something Else ', it is not a workflow. See its description form by "
            "clicking the right button."},
    };
    for (const Case& c : cases) {
        frame->MDIActivate(pList);
        boxes.Answer(IDOK);
        UserDoubleClick(IDC_WORKFLOW_LIST, c.line);
        EXPECT_EQ(boxes.LastText(), c.text) << c.line;
        EXPECT_EQ(frame->MDIGetActive(), pList);
    }
    // Close ends the list form's window (which deletes itself).
    const HWND hList = pList->m_hWnd;
    UserClick(IDC_WORKFLOW_CLOSE);
    EXPECT_FALSE(IsWindow(hList));
}
