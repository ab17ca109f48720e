#include "workflow/WorkflowDoc.h"

#include "dialogs/SelectListDlg.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "model/ModelItem.h"
#include "model/ProcessObject.h"
#include "platform/db/DBException.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemWorkflowFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Tags = std::vector<long>;
using Wf = WorkflowFixture;

const char* const kBoxes = "WORKFLOW_PROCESS";
const char* const kStates = "WORKFLOW_STATE";
const char* const kLinks = "WORKFLOW_PROCESS_LINK_BY_STATE";

template <class TRecord>
Tags TagsOf(CObList& list)
{
    Tags tags;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        tags.push_back(static_cast<TRecord*>(list.GetNext(pos))->m_nTag);
    return tags;
}

template <class TRecord>
TRecord* Find(CObList& list, long tag)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        auto* pRecord = static_cast<TRecord*>(list.GetNext(pos));
        if (pRecord->m_nTag == tag)
            return pRecord;
    }
    return nullptr;
}

CWorkflowProcessObject* Box(CWorkflowDoc* pDoc, long tag)
{
    return Find<CWorkflowProcessObject>(pDoc->m_processList, tag);
}

CWorkflowLink* Link(CWorkflowDoc* pDoc, long tag)
{
    return Find<CWorkflowLink>(pDoc->m_linkList, tag);
}

POSITION PositionOf(CObList& list, long tag)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        POSITION current = pos;
        if (static_cast<CModelLink*>(list.GetNext(pos))->m_nTag == tag)
            return current;
    }
    return nullptr;
}

// Moves the record with the tag to the head of its list, as a selection in the diagram does.
void MoveToHead(CObList& list, long tag)
{
    POSITION pos = PositionOf(list, tag);
    ASSERT_NE(pos, nullptr);
    CObject* pRecord = list.GetAt(pos);
    list.RemoveAt(pos);
    list.AddHead(pRecord);
}

long StartState()
{
    CProjectInfoSet info(theModelDatabase.m_pDatabase);
    info.Open();
    long start = info.IsEOF() ? -99 : info.m_Start_State_Tag;
    info.Close();
    return start;
}

void SetStartState(long tag)
{
    CString sql;
    sql.Format("UPDATE PROJECT_INFO SET Start_State_Tag = %ld", tag);
    theModelDatabase.m_pDatabase->ExecuteSQL(sql);
}

class WorkflowDocTest : public EnglishTest
{
protected:
    Wf model;
    MessageBoxScript boxes;
};

} // namespace

TEST_F(WorkflowDocTest, LoadBuildsTheBoxesStatesAndLinksOfTheWorkflow)
{
    CWorkflowDoc* pDoc = model.OpenDocument();
    EXPECT_EQ(TagsOf<CWorkflowProcessObject>(pDoc->m_processList), (Tags{1, 2, 3, 4, 5, 6}));
    // The links come in the reverse order of their rows.
    EXPECT_EQ(TagsOf<CWorkflowLink>(pDoc->m_linkList), (Tags{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(TagsOf<CWorkflowStateObject>(pDoc->m_stateList), (Tags{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(pDoc->m_strOwnerObjectId, IntToText((int)model.m_nOrder));
    EXPECT_FALSE(pDoc->m_bChanged);

    struct Case
    {
        long tag;
        const char *name, *showName, *category, *color;
        BOOL defined, foreign;
    };
    const Case cases[] = {
        {Wf::kBoxCheck, "Check Order", "检查订单", "Process", "RGB(10,20,30)", TRUE, FALSE}, // has sub-processes
        {Wf::kBoxShip, "Ship_Goods", "发货", "Process", "RGB(200,480,400)", FALSE, FALSE},    // nothing behind it
        {Wf::kBoxApprove, "Approve?", "批准?", "Process", "", FALSE, FALSE},
        {Wf::kBoxPrice, "Price Order", "定价", "Data Assignment", "", TRUE, FALSE},
        {Wf::kBoxButton, "12::Button Save;", "12::Button Save;", "Program Command", "", TRUE, FALSE}, // standard
        {Wf::kBoxCustomer, "Customer Check", "客户检查", "Process", "", FALSE, TRUE}, // another object's
    };
    for (const Case& c : cases) {
        CWorkflowProcessObject* pBox = Box(pDoc, c.tag);
        ASSERT_NE(pBox, nullptr) << c.tag;
        EXPECT_EQ(pBox->m_strName, c.name) << c.tag;
        EXPECT_EQ(pBox->m_strShowName, c.showName) << c.tag;
        EXPECT_EQ(pBox->m_strCategory, c.category) << c.tag;
        EXPECT_EQ(pBox->m_strNodeColor, c.color) << c.tag;
        EXPECT_EQ(pBox->m_bDefined, c.defined) << c.tag;
        EXPECT_EQ(pBox->m_bForeignStep, c.foreign) << c.tag;
    }
    EXPECT_EQ(Box(pDoc, Wf::kBoxShip)->m_rcBox, CRect(300, -40, 400, -90));
    // A process without a show name gets its name as show name in its row too.
    EXPECT_EQ(model.CountRows("PROCESS", "Process_ID = 25 AND ProcessShow_Name = '12::Button Save;'"), 1);

    CWorkflowLink* pInitial = Link(pDoc, Wf::kInitial);
    EXPECT_EQ(pInitial->m_nPreviousProcessTag, -1);
    EXPECT_EQ(pInitial->m_nNextProcessTag, Wf::kBoxCheck);
    EXPECT_EQ(pInitial->m_nNextBeginStateTag, Wf::kInnerBegin);
    EXPECT_EQ(pInitial->m_strStateName, "Initial");
    EXPECT_EQ(pInitial->m_strStateShowName, "初始");
    EXPECT_EQ(pInitial->m_strCaption, "  初始  ");
    EXPECT_EQ(pInitial->m_rcCaption, CRect(10, -10, 70, -25));
    EXPECT_EQ(pInitial->m_rcKeptCaption, pInitial->m_rcCaption);
    EXPECT_EQ(Link(pDoc, Wf::kEnded)->m_nNextProcessTag, -1);
    EXPECT_EQ(Link(pDoc, Wf::kToShip)->m_strPreviousEndStateTags, ",12,");
}

TEST_F(WorkflowDocTest, LoadRepairsRowsWhosePartnersAreGone)
{
    model.AddProcessRow(27, "13::Button Print", "Program Command");
    model.AddBox(7, Wf::kHandleOrder, 27);
    model.AddBox(50, Wf::kHandleOrder, 999); // its process is gone
    model.SetColumn(kBoxes, "Function_May_Use_Variables", "amount:5;", Wf::kBoxShip);
    model.SetColumn(kBoxes, "Function_Return_Value_Variables", "total:6;", Wf::kBoxShip);
    model.SetColumn(kBoxes, "Function_Parameter_Values", "1", Wf::kBoxApprove);
    model.SetColumn(kBoxes, "Function_May_Use_Variables", "kept:7;", Wf::kBoxApprove);
    model.AddState(70, Wf::kHandleOrder, "nowhere", "无处");
    model.AddState(71, Wf::kHandleOrder, "unshown", "");
    struct Row
    {
        long tag, previous, next, state;
    };
    const Row rows[] = {
        {60, -1, -1, Wf::kInitial},              // two open ends: deleted
        {61, Wf::kBoxShip, -1, Wf::kEnded},      // an open end: kept
        {62, 77, Wf::kBoxShip, Wf::kToShip},     // a box that is not in the workflow: deleted
        {63, Wf::kBoxShip, Wf::kBoxApprove, -4}, // no state: deleted
        {70, 0, -3, 70},                         // the only link of state 70, without a box: deleted
        {71, Wf::kBoxShip, Wf::kBoxApprove, 71}, // a state without show name: dropped, row kept
        {72, Wf::kBoxCheck, Wf::kBoxShip, Wf::kInnerGo}, // a state of another workflow: dropped, kept
    };
    for (const Row& r : rows)
        model.AddLink(r.tag, Wf::kHandleOrder, r.previous, r.next, r.state);

    CWorkflowDoc* pDoc = model.OpenDocument();
    EXPECT_EQ(TagsOf<CWorkflowProcessObject>(pDoc->m_processList), (Tags{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(model.CountRows(kBoxes, "Tag = 50"), 0);
    EXPECT_EQ(TagsOf<CWorkflowLink>(pDoc->m_linkList), (Tags{61, 8, 7, 6, 5, 4, 3, 2, 1}));
    for (long gone : {60, 62, 63, 70})
        EXPECT_EQ(model.CountRows(kLinks, "Tag = " + IntToText((int)gone)), 0) << gone;
    EXPECT_EQ(model.CountRows(kLinks, "Tag = 71 OR Tag = 72"), 2);
    EXPECT_EQ(model.CountRows(kStates, "Tag = 70"), 0);
    EXPECT_EQ(model.CountRows(kStates, "Tag = 71"), 1);
    EXPECT_EQ(Find<CWorkflowStateObject>(pDoc->m_stateList, 71), nullptr);

    // A button step of a label outside the standard ones, with no target and no dialog.
    EXPECT_FALSE(Box(pDoc, 7)->m_bDefined);
    // Variables without parameter values are cleared, in the row too.
    EXPECT_EQ(Box(pDoc, Wf::kBoxShip)->m_strMayUseVariables, "");
    EXPECT_TRUE(model.Holds(kBoxes, Wf::kBoxShip, "Function_May_Use_Variables", ""));
    EXPECT_TRUE(model.Holds(kBoxes, Wf::kBoxShip, "Function_Return_Value_Variables", ""));
    EXPECT_EQ(Box(pDoc, Wf::kBoxApprove)->m_strMayUseVariables, "kept:7;");
}

TEST_F(WorkflowDocTest, AnEmptyWorkflowAndAWorkflowWhoseProcessIsGone)
{
    CWorkflowDoc* pDoc = model.OpenDocument(Wf::kShipGoods);
    EXPECT_EQ(pDoc->LoadFromDatabase(), 3);
    EXPECT_TRUE(pDoc->m_processList.IsEmpty());
    EXPECT_TRUE(pDoc->m_stateList.IsEmpty());
    EXPECT_TRUE(pDoc->m_linkList.IsEmpty());

    // Without the process's row the lists stay as read: the link of a state without show name is
    // not dropped.
    model.AddState(71, Wf::kHandleOrder, "unshown", "");
    model.AddLink(71, Wf::kHandleOrder, Wf::kBoxShip, Wf::kBoxApprove, 71);
    pDoc = model.OpenDocument();
    theModelDatabase.m_pDatabase->ExecuteSQL("DELETE FROM PROCESS WHERE Process_ID = 7");
    EXPECT_EQ(pDoc->LoadFromDatabase(), 2);
    EXPECT_NE(Link(pDoc, 71), nullptr);
    EXPECT_EQ(pDoc->m_linkList.GetCount(), 9);
}

TEST_F(WorkflowDocTest, ASaveWritesOnlyWhatChanged)
{
    CWorkflowDoc* pDoc = model.OpenDocument();
    HCURSOR hBefore = SetCursor(CrossCursor);
    EXPECT_FALSE(pDoc->SaveToDatabase());
    EXPECT_EQ(GetCursor(), CrossCursor);
    SetCursor(hBefore);

    // Another window writes the step's end states while the diagram is open.
    model.SetColumn(kBoxes, "End_Conditions", "x > 1;", Wf::kBoxShip);
    model.SetColumn(kLinks, "PreviousProcessEndState_Tags", ",99,", Wf::kRetry);
    Box(pDoc, Wf::kBoxShip)->m_rcBox = CRect(500, -200, 600, -250);
    pDoc->m_bChanged = TRUE;
    EXPECT_TRUE(pDoc->SaveToDatabase());
    EXPECT_FALSE(pDoc->m_bChanged);
    EXPECT_EQ(model.CountRows(kBoxes, "Tag = 2 AND X1 = 500 AND Y1 = -200 AND X2 = 600 AND Y2 = -250"), 1);
    EXPECT_TRUE(model.Holds(kBoxes, Wf::kBoxShip, "End_Conditions", "x > 1;"));
    EXPECT_TRUE(model.Holds(kLinks, Wf::kRetry, "PreviousProcessEndState_Tags", ",99,"));

    // A removed box loses its row; a removed link keeps its row until the next load.
    MoveToHead(pDoc->m_processList, Wf::kBoxCustomer);
    delete static_cast<CWorkflowProcessObject*>(pDoc->m_processList.RemoveHead());
    MoveToHead(pDoc->m_linkList, Wf::kPriced);
    delete static_cast<CWorkflowLink*>(pDoc->m_linkList.RemoveHead());
    pDoc->m_bChanged = TRUE;
    pDoc->SaveToDatabase();
    EXPECT_EQ(model.CountRows(kBoxes, "Tag = 6"), 0);
    EXPECT_EQ(model.CountRows(kLinks, "Tag = 7"), 1);
}

TEST_F(WorkflowDocTest, ASaveFillsBeginAndEndStatesFromInnerWorkflows)
{
    model.SetColumn(kLinks, "NextProcessBeginState_Tag", "-1", Wf::kInitial);
    model.SetColumn(kLinks, "PreviousProcessEndState_Tags", "", Wf::kToApprove);
    CWorkflowDoc* pDoc = model.OpenDocument();
    pDoc->m_bChanged = TRUE;
    pDoc->SaveToDatabase();
    // The inner workflow of Check Order begins with one open link: its state is the begin state.
    EXPECT_EQ(Link(pDoc, Wf::kInitial)->m_nNextBeginStateTag, Wf::kInnerBegin);
    EXPECT_TRUE(model.Holds(kLinks, Wf::kInitial, "NextProcessBeginState_Tag", "11"));
    // Of its end states 12 and 15, the other link out of the box lists 12: 15 is offered.
    EXPECT_EQ(Link(pDoc, Wf::kToApprove)->m_strPreviousEndStateTags, ",15,");
    EXPECT_TRUE(model.Holds(kLinks, Wf::kToApprove, "PreviousProcessEndState_Tags", ",15,"));
    // Ship_Goods has no workflow of its own: the link into it keeps no begin state.
    EXPECT_EQ(Link(pDoc, Wf::kToShip)->m_nNextBeginStateTag, -1);
}

TEST_F(WorkflowDocTest, ANewStateGetsARowAndConditionsAreStoredWithIds)
{
    CWorkflowDoc* pDoc = model.OpenDocument();
    const CString id = IntToText((int)model.m_nOrder);
    auto* pState = new CWorkflowStateObject;
    pState->m_strName = "Paid";
    pState->m_strShowName = "已付";
    pState->m_strCondition = "Order:" + id + " > 0";
    pDoc->m_stateList.AddTail(pState);
    Find<CWorkflowStateObject>(pDoc->m_stateList, Wf::kRetry)->m_strCondition = "Order:" + id + " = 1";
    pDoc->m_bChanged = TRUE;
    pDoc->SaveToDatabase();
    EXPECT_EQ(pState->m_nTag, -1);
    EXPECT_EQ(model.CountRows(kStates, "Workflow_State_Name = 'Paid' AND Programming_State_Name = 'Paid' AND "
                                       "WorkflowProcess_ID = 7 AND Condition = ':" + id + " > 0'"),
              1);
    EXPECT_TRUE(model.Holds(kStates, Wf::kRetry, "Condition", ":" + id + " = 1"));
    // Loaded again, the condition shows the object's name.
    pDoc->LoadFromDatabase();
    EXPECT_EQ(Find<CWorkflowStateObject>(pDoc->m_stateList, Wf::kRetry)->m_strCondition, "Order:" + id + " = 1");
}

TEST_F(WorkflowDocTest, AFailingSaveWritesNothingAndStaysChanged)
{
    CWorkflowDoc* pDoc = model.OpenDocument();
    theModelDatabase.m_pDatabase->ExecuteSQL("CREATE TRIGGER refuse BEFORE UPDATE ON WORKFLOW_PROCESS_LINK_BY_STATE "
                                             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Box(pDoc, Wf::kBoxShip)->m_rcBox = CRect(500, -200, 600, -250);
    Link(pDoc, Wf::kRetry)->m_rcCaption = CRect(1, -1, 2, -2);
    pDoc->m_bChanged = TRUE;
    bool thrown = false;
    try {
        pDoc->SaveToDatabase();
    } catch (CDBException* e) {
        e->Delete();
        thrown = true;
    }
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(pDoc->m_bChanged);
    EXPECT_EQ(model.CountRows(kBoxes, "Tag = 2 AND X1 = 300"), 1);

    // Once the table takes writes again, the next save writes everything.
    theModelDatabase.m_pDatabase->ExecuteSQL("DROP TRIGGER refuse");
    EXPECT_TRUE(pDoc->SaveToDatabase());
    EXPECT_EQ(model.CountRows(kBoxes, "Tag = 2 AND X1 = 500"), 1);
    EXPECT_EQ(model.CountRows(kLinks, "Tag = 3 AND X1 = 1 AND Y2 = -2"), 1);
}

TEST_F(WorkflowDocTest, AddingLinksWithNewStates)
{
    // A stray row left marked by an earlier failure is never taken as the new row.
    model.AddLink(500, -1, -1, -1, 1);
    SetStartState(-1);
    CWorkflowDoc* pDoc = model.OpenDocument();
    model.SetColumn(kLinks, "PreviousProcessEndState_Tags", "", Wf::kToApprove);

    struct Case
    {
        int answer; // to the end-state question
        const char* stored;
    };
    // The diagram still shows 15 on the link whose row another writer emptied: the save fills no
    // end state into the link answered No.
    const Case cases[] = {{IDNO, ""}, {IDYES, ",15,"}};
    long firstState = -1;
    for (const Case& c : cases) {
        MessageBoxScript script;
        script.Answer(c.answer);
        long state = -1;
        pDoc->AddStateLink(FALSE, PositionOf(pDoc->m_processList, Wf::kBoxCheck),
                           PositionOf(pDoc->m_processList, Wf::kBoxCustomer), 5, -6, 70, -20, state, "checked",
                           "已检查", "", "");
        EXPECT_EQ(script.Texts(), (std::vector<CString>{"Current state link 'Previous Process EndState Tags' is in "
                                                        "the list ,15,"}));
        ASSERT_GT(state, 15);
        if (firstState < 0)
            firstState = state;
        // The first state of the project becomes its starting state; the second does not.
        EXPECT_EQ(StartState(), firstState);
        auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetHead());
        EXPECT_NE(pLink->m_nTag, 500);
        EXPECT_EQ(pLink->m_nStateTag, state);
        EXPECT_EQ(pLink->m_strPreviousEndStateTags, c.stored);
        EXPECT_EQ(pLink->m_strCaption, "  已检查  ");
        EXPECT_EQ(pLink->m_rcKeptCaption, CRect(5, -6, 70, -20));
        EXPECT_TRUE(model.Holds(kLinks, pLink->m_nTag, "PreviousProcessEndState_Tags", c.stored));
        EXPECT_TRUE(model.Holds(kLinks, pLink->m_nTag, "WorkflowProcess_ID", "7"));
        EXPECT_TRUE(model.Holds(kStates, state, "WorkflowProcess_ID", "7"));
        EXPECT_FALSE(pDoc->m_bChanged);
    }
    EXPECT_EQ(model.CountRows(kLinks, "Tag = 500 AND WorkflowProcess_ID = -1"), 1);
}

TEST_F(WorkflowDocTest, ALinkIntoABoxWithTwoOpenBeginsHasNoBeginState)
{
    model.AddState(16, Wf::kCheckOrder, "also", "也");
    model.AddLink(16, Wf::kCheckOrder, -1, Wf::kBoxValidate, 16);
    CWorkflowDoc* pDoc = model.OpenDocument();
    long state = Wf::kToShip;
    pDoc->AddStateLink(FALSE, PositionOf(pDoc->m_processList, Wf::kBoxShip),
                       PositionOf(pDoc->m_processList, Wf::kBoxCheck), 0, 0, 10, -10, state, "to_Ship", "去发货", "",
                       "");
    EXPECT_EQ(state, Wf::kToShip);
    auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetHead());
    EXPECT_EQ(pLink->m_nNextBeginStateTag, -1);
    EXPECT_TRUE(model.Holds(kLinks, pLink->m_nTag, "NextProcessBeginState_Tag", "-1"));
    // An existing state is listed again until the next load.
    EXPECT_EQ(TagsOf<CWorkflowStateObject>(pDoc->m_stateList).front(), Wf::kToShip);
}

TEST_F(WorkflowDocTest, DeletingABox)
{
    struct Case
    {
        std::vector<int> answers;
        bool deleted;
    };
    const Case cases[] = {{{IDYES, IDNO}, false}, {{IDYES, IDYES}, true}};
    for (const Case& c : cases) {
        CWorkflowDoc* pDoc = model.OpenDocument();
        MoveToHead(pDoc->m_processList, Wf::kBoxShip);
        MessageBoxScript script;
        for (int answer : c.answers)
            script.Answer(answer);
        pDoc->DeleteFirstProcessBox();
        EXPECT_EQ(script.Texts(), (std::vector<CString>{"Do you really want to delete '发货 :22'?",
                                                        "Caution!  Make sure again. You do delete it, Yes ?."}));
        EXPECT_TRUE(pDoc->m_bChanged);
        EXPECT_EQ(Box(pDoc, Wf::kBoxShip) == nullptr, c.deleted);
        EXPECT_EQ(model.CountRows(kBoxes, "Tag = 2") == 0, c.deleted);
        if (!c.deleted)
            continue;
        // The self-loop and the link left without ends go; the link into the box keeps its begin.
        EXPECT_EQ(Link(pDoc, Wf::kRetry), nullptr);
        EXPECT_EQ(Link(pDoc, Wf::kEnded), nullptr);
        EXPECT_EQ(Link(pDoc, Wf::kToShip)->m_nPreviousProcessTag, Wf::kBoxCheck);
        EXPECT_EQ(Link(pDoc, Wf::kToShip)->m_nNextProcessTag, -1);
        EXPECT_EQ(model.CountRows("PROCESS", "Process_ID = 22"), 1);
    }
}

TEST_F(WorkflowDocTest, DeletingTheOnlyLinkOfTheStartState)
{
    SetStartState(Wf::kInitial);
    model.AddLink(90, 40, 3, 4, 9, "", Wf::kInitial); // an outer link that enters Initial
    CWorkflowDoc* pDoc = model.OpenDocument();
    MoveToHead(pDoc->m_linkList, Wf::kInitial);
    boxes.Answer(IDYES);
    pDoc->DeleteStateLink();
    EXPECT_EQ(boxes.LastText(), "Do you really want to delete '初始 :1'?");
    EXPECT_EQ(Link(pDoc, Wf::kInitial), nullptr);
    EXPECT_EQ(Find<CWorkflowStateObject>(pDoc->m_stateList, Wf::kInitial), nullptr);
    EXPECT_EQ(model.CountRows(kLinks, "Tag = 1"), 0);
    EXPECT_EQ(model.CountRows(kStates, "Tag = 1"), 0);
    EXPECT_EQ(StartState(), -1);
    EXPECT_TRUE(model.Holds(kLinks, 90, "NextProcessBeginState_Tag", "-1"));
}

TEST_F(WorkflowDocTest, DeletingAnEndLinkTakesItsStateOutOfTheOuterEndStates)
{
    model.SetColumn(kLinks, "PreviousProcessEndState_Tags", "12", Wf::kToApprove); // the bare tag
    CWorkflowDoc* pDoc = model.OpenDocument(Wf::kCheckOrder);
    EXPECT_EQ(pDoc->m_pProcess->m_nStepTag, Wf::kBoxCheck);
    MoveToHead(pDoc->m_linkList, Wf::kInnerEnd12);
    boxes.Answer(IDYES);
    pDoc->DeleteStateLink();
    EXPECT_TRUE(model.Holds(kLinks, Wf::kToShip, "PreviousProcessEndState_Tags", ""));
    EXPECT_TRUE(model.Holds(kLinks, Wf::kToApprove, "PreviousProcessEndState_Tags", ""));
    EXPECT_EQ(model.CountRows(kStates, "Tag = 12"), 0);
    EXPECT_EQ(TagsOf<CWorkflowLink>(pDoc->m_linkList), (Tags{15, 13, 11}));
}

TEST_F(WorkflowDocTest, DeletingAStateEnteredFromThreeBoxesAsksWhich)
{
    model.AddLink(40, Wf::kHandleOrder, Wf::kBoxPrice, Wf::kBoxButton, Wf::kYes);
    model.AddLink(41, Wf::kHandleOrder, Wf::kBoxCustomer, Wf::kBoxButton, Wf::kYes);
    struct Case
    {
        int choice; // the line chosen, -1 to cancel
        Tags links; // the tags of the links carrying yes afterwards
    };
    const Case cases[] = {{-1, {40, 41, 5}}, {1, {41, 5}}};
    for (const Case& c : cases) {
        CWorkflowDoc* pDoc = model.OpenDocument();
        MoveToHead(pDoc->m_linkList, 40);
        boxes.Answer(IDYES);
        DialogScript dialogs;
        CString title;
        std::vector<CString> lines;
        dialogs.Add<CSelectListDlg>([&](CSelectListDlg& dlg) {
            title = dlg.m_strTitle;
            for (POSITION pos = dlg.m_pItemList->GetHeadPosition(); pos;)
                lines.push_back(static_cast<CModelItem*>(dlg.m_pItemList->GetNext(pos))->m_strName);
            if (c.choice < 0) {
                UserClick(IDCANCEL);
                return;
            }
            UserSelect(IDC_ELEMENT_LIST, c.choice);
            UserClick(IDOK);
        });
        pDoc->DeleteStateLink();
        EXPECT_EQ(title, "Select a previous process Tag to which the state link will be deleted.");
        EXPECT_EQ(lines, (std::vector<CString>{"Approve? (3)", "Price Order (4)", "Customer Check (6)"}));
        Tags carrying;
        for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;) {
            auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
            if (pLink->m_nStateTag == Wf::kYes)
                carrying.push_back(pLink->m_nTag);
        }
        EXPECT_EQ(carrying, c.links);
        EXPECT_EQ(model.CountRows(kLinks, "WorkflowState_Tag = 5"), (long)c.links.size());
    }
}

TEST_F(WorkflowDocTest, EndLinkCaptionsMoveOnlyForLinksThatEndTheWorkflow)
{
    CWorkflowDoc* pDoc = model.OpenDocument();
    const CRect toShip = Link(pDoc, Wf::kToShip)->m_rcCaption;
    pDoc->SetEndLinkCaptions(Wf::kHandleOrder, "Ended", -5, -20, 300, 360);
    pDoc->SetEndLinkCaptions(Wf::kHandleOrder, "to_Ship", -5, -20, 300, 360);
    EXPECT_EQ(Link(pDoc, Wf::kEnded)->m_rcCaption, CRect(300, -5, 360, -20));
    EXPECT_EQ(Link(pDoc, Wf::kEnded)->m_rcKeptCaption, CRect(300, -5, 360, -20));
    EXPECT_EQ(Link(pDoc, Wf::kToShip)->m_rcCaption, toShip);
    EXPECT_FALSE(pDoc->m_bChanged);
}

TEST_F(WorkflowDocTest, ClosingWarnsAboutTheButtonsOfTheProcessForms)
{
    // A login button among the steps that names no password table.
    const long button = model.AddObject("Login", "Button Login");
    model.AddProcessRow(28, IntToText((int)button) + "::Button Login");
    model.AddSubProcess(Wf::kHandleOrder, 28);
    CString sql;
    sql.Format("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type, Run_A_Dialog_Form) "
               "VALUES (%ld, %ld, 'Button Login', -1)",
               model.m_nOrder, button);
    theModelDatabase.m_pDatabase->ExecuteSQL(sql);
    auto* pDoc = new CWorkflowDoc;
    long id = Wf::kHandleOrder;
    pDoc->m_pProcess = CProcessObject::LoadOrCreate(id);
    boxes.Answer(IDOK);
    pDoc->OnCloseDocument(); // deletes the document
    EXPECT_EQ(boxes.LastText(), "Error! The  'Button Login' (id=" + IntToText((int)button) +
                                    ") has not set its 'login password database table' name'.\nYou need complete it.");
}
