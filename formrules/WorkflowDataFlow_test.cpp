#include "formrules/WebFormModel_test.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class WorkflowDataFlowTest : public WebFormTest
{
public:
    long AddState(LPCTSTR name, long workflow)
    {
        return m_model.AddRow<CWorkflowStateSet>([&](CWorkflowStateSet& s) {
            s.m_Workflow_State_Name = name;
            s.m_WorkflowProcess_ID = workflow;
        });
    }
    // A process box of the workflow: tag and the sub-process it runs.
    void AddStep(long tag, long subProcess)
    {
        m_model.AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
            s.m_Tag = tag;
            s.m_Sub_Process_ID = subProcess;
        });
    }
    // A box running a program command of the kind, named after its button item.
    void AddCommandStep(long tag, const CString& name)
    {
        AddStep(tag, AddProcess(name, "Program Command"));
    }
    void AddLink(long state, long previousBox = -1, LPCTSTR endStates = "", long nextBox = -1, long nextBegin = -1)
    {
        m_model.AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& s) {
            s.m_WorkflowState_Tag = state;
            s.m_PreviousProcessTag = previousBox;
            s.m_PreviousProcessEndState_Tags = endStates;
            s.m_NextProcessTag = nextBox;
            s.m_NextProcessBeginState_Tag = nextBegin;
        });
    }
    int Walk(const CString& reference, const CString& needed, LPCTSTR cameFrom = "")
    {
        return theModelService.CheckWorkflowDataFlow(Id(m_webForm), reference, cameFrom, "", needed);
    }
    static CString State(long tag) { return "-" + Id(tag); }

    long m_webForm = AddObject("Order Page", "Web Form");
};

TEST_F(WorkflowDataFlowTest, TheWalkEndsWhereTheDataAreAccountedFor)
{
    const long table = AddObject("Orders", "Database Table");
    const long loaded = AddItem(table, "Amount", "Double");
    AddBox(AddObject("List", "Form View"), loaded, "EditBox", table);
    const long dialog = AddObject("Pick Customer", "Dialog Form");
    const long picked = AddItem(dialog, "Customer", "Text");
    const long button = AddObject("Pick", "Button Select");
    m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_SubMatter_ID = button;
        s.m_Run_A_Dialog_Form = dialog;
    });
    const CString needed = Id(loaded) + ";" + Id(picked);

    // Entered through state 1 from box 10, a 'Button Load', which is entered through state 2
    // from box 20, a 'Button Select' whose dialog gives the rest. Box 50 is entered through
    // state 5 from box 30 (which leads nowhere) and through state 3 from the 'Button Input' of box 40.
    AddStep(30, AddProcess("Nothing"));
    AddCommandStep(10, "57::Button Load");
    AddCommandStep(20, Id(button) + "::Button Select");
    AddCommandStep(40, "Button Input");
    AddCommandStep(50, "58::Button Print");
    const long s1 = AddState("Entered", 999), s2 = AddState("Picked", 999), s3 = AddState("Typed", 999),
               s5 = AddState("Loose", 999), s6 = AddState("Alone", 999);
    AddLink(s1, 10);
    AddLink(s2, 20, "", 10);
    AddLink(s5, 30, "", 50);
    AddLink(s3, 40, "", 50);

    struct Case { const char* what; CString reference; CString needed; int result; };
    const Case cases[] = {
        {"nothing needed", State(999), "", 1},
        {"no number", "x1", needed, -1},
        {"a state without link", State(s6), needed, 0},
        {"the user types the data in", State(s3), needed, 1},
        {"a load gives the bound items, the selection the dialog's", State(s1), needed, 1},
        {"a load alone leaves the dialog's item", State(s1), Id(picked) + ";" + Id(AddObject("Stray", "Text")), 0},
        {"the first of two links into a box is followed", "50", needed, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Walk(c.reference, c.needed), c.result) << c.what;
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(WorkflowDataFlowTest, LoopsAndUnlinkedEndStatesAreReported)
{
    const long s1 = AddState("A", 999), s2 = AddState("B", 999);
    AddLink(s1, -1, Id(s2));
    AddLink(s2, -1, " ; " + Id(s1));
    m_boxes.Answer(IDOK);
    EXPECT_EQ(Walk(State(s1), "7"), -1);
    EXPECT_EQ(m_boxes.LastText(), "Caution! From circl-looped starting state (tag = " + State(s1) +
                                      " ) it did not loading or typing enough data for the following data's values:\n7");

    const long inner = AddProcess("Inner");
    AddState("Initial", inner);
    AddStep(60, inner);
    const long s3 = AddState("After", 999);
    AddLink(s3, 60);
    m_boxes.Answer(IDOK);
    EXPECT_EQ(Walk(State(s3), "7", "-9"), -1);
    EXPECT_EQ(m_boxes.LastText(), "Caution! No one end-state of workflow process (tag = 60 ) has link to the next "
                                  "exit-state (tag = -9)\nPlease let the next-state to link some of the end-state in "
                                  "the workflow process");
}

TEST_F(WorkflowDataFlowTest, AtTheStartThePageDecidesWhoseDataAreMissing)
{
    const long page = AddObject("Orders Page", "Web Page", " Orders.HTML ");
    AddMember(page, m_webForm);
    const long own = AddItem(m_webForm, "Note", "Text");
    const long other = AddObject("Customer", "Class");
    const long name = AddItem(other, "Name", "Text");
    m_model.AddRow<CSubmitTargetsSet>([&](CSubmitTargetsSet& s) {
        s.m_FormingMatterID = m_webForm;
        s.m_Target_Address = "C:\\site\\orders.html";
        s.m_Target_Data_List = "Name";
        s.m_Send_Same_Data_List = "Name:1";
    });
    const long start = AddState("Start", 999);
    AddLink(start);

    // Data of the web form itself: noted in the log, nothing shown.
    EXPECT_EQ(Walk(State(start), Id(own)), 0);
    EXPECT_EQ(LogCount("Note! The web file (Matter object ID = " + std::string(Id(m_webForm)) +
                       " ) is empty file, and did not consider to transfer a data for the following data ID's:\r\n" +
                       std::string(Id(own)) + ". So, it is OK.\r\n\r\n"),
              1);

    struct Case { int language; CString message; };
    const Case cases[] = {
        {0, "Caution! A web file (Matter object ID = " + Id(m_webForm) +
                " ) can not transfer enough data value for the following data ID's:\n" + Id(name) +
                "\nSo, the current workflow need to load more data by a 'Button Load'.\n\n"},
        {1, "注意! 一个网页文件 ( 编号=" + Id(m_webForm) + ") 不能为以下数据 ( 编号=" + Id(name) +
                ") 传输足够的数据.\n因此, 当前的工作流程需要安排更多的数据载入.\n\n"},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.language;
        m_boxes.Answer(IDOK);
        EXPECT_EQ(Walk(State(start), " ;" + Id(name) + "; "), -1);
        EXPECT_EQ(m_boxes.LastText(), c.message);
        CString logged = c.message;
        logged.Replace("\n", "\r\n");
        EXPECT_EQ(LogCount(logged.Str()), 1);
    }
}

TEST_F(WorkflowDataFlowTest, ATargetOfAnotherFormMustSendWhatIsMissing)
{
    const long page = AddObject("Orders Page", "Web Page", "orders.html");
    AddMember(page, m_webForm);
    // The owners above the page loop back to it: the climb ends all the same.
    const long site = AddObject("Site", "Folder");
    AddMember(site, page);
    AddMember(page, site);
    const long note = AddItem(m_webForm, "Customer Note", "Text");
    AddBox(m_webForm, note);
    const long other = AddObject("Customer", "Class");
    const long name = AddItem(other, "Name", "Text");
    const long sender = AddObject("Search Page", "Web Form");
    m_model.AddRow<CSubmitTargetsSet>([&](CSubmitTargetsSet& s) {
        s.m_FormingMatterID = sender;
        s.m_Target_Address = "orders.html";
        s.m_Target_Data_List = "customer note(1);Name";
        s.m_Send_Same_Data_List = "Note:3;";
    });
    const long start = AddState("Start", 999);
    AddLink(start);

    // The sent note crosses off the form's note box; nothing sends the name.
    EXPECT_EQ(Walk(State(start), Id(note)), 0);
    m_boxes.Answer(IDOK);
    EXPECT_EQ(Walk(State(start), Id(note) + ";" + Id(name)), -1);
    EXPECT_EQ(m_boxes.LastText(), "Caution! A web file (Matter object ID = " + Id(sender) +
                                      " ) can not transfer enough data value for the following data ID's:\n" +
                                      Id(name) + "\nSo, the current workflow need to load more data by a 'Button Load'.\n\n");
    EXPECT_EQ(theModelService.ListObjectItemIds(Id(page)), Id(m_webForm) + ";" + Id(site));
    EXPECT_EQ(theModelService.ListObjectItemIds("1 OR 1=1"), "");
}

} // namespace
