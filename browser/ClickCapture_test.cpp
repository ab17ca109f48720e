// The click capture: a click or double click on a box of the captured page records and selects
// it; on a submit button it finds the button's process.

#include "browser/CaptureFixture_test.h"
#include "browser/CaptureText.h"
#include "designer/DesignerGlobals.h"
#include "formrules/FormSubMatterObject.h"
#include "app/MainFrame.h"
#include "common/ModelDatabase.h"
#include "platform/ui/MessageQueue.h"
#include "resource.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsObject.h"
#include "testing/MessageBoxScript.h"

#include <gtest/gtest.h>

using capture::Id;

TEST_F(CaptureFixture, AClickRecordsAndSelectsATextBox)
{
    SavedValue<CString> savedElement{theSelectedElementId};
    CWebCaptureSink& sink =
        Show("<form name='order'><input type='text' name='Note' id='Note'><input type='text' name='Memo' id='Memo'></form>");
    Scan();
    Scan();
    ASSERT_EQ(sink.m_nCaptureState, 1);
    // The web form is a member of the page now.
    delete m_pDoc->m_pPageObject;
    long id = page;
    m_pDoc->m_pPageObject = CMatterObject::LoadOrCreate(id);
    sink.m_pPageObject = m_pDoc->m_pPageObject;
    sink.m_nCaptureState = 0;
    sink.m_bLoginFormChecked = TRUE;  // the page's key step is not what is tested here
    auto element = [&](const char* id) { return m_pHtml->Find(id); };
    const long rows = m_model.CountRows("FORM_SUBMATTER");
    sink.CaptureClick(FALSE);  // nothing clicked yet: nothing selected
    EXPECT_EQ(theSelectedItem.SubMatter_ID, -1);
    m_pHtml->FireEvent(DISPID_CLICK, element("Note"));
    EXPECT_EQ(theSelectedItem.FormShow_Name, "Note");
    EXPECT_GT(theSelectedItem.SubMatter_ID, -1);
    EXPECT_EQ(theSelectedElementId, Id(theSelectedItem.SubMatter_ID));
    EXPECT_EQ(theSelectedItem.Item_Type, "EditBox");
    const long note = theSelectedItem.SubMatter_ID;
    const long added = m_model.CountRows("FORM_SUBMATTER");
    EXPECT_GE(added, rows);
    // A second click adds nothing; another box moves the first into the previous selection.
    m_pHtml->FireEvent(DISPID_CLICK, element("Note"));
    EXPECT_EQ(m_model.CountRows("FORM_SUBMATTER"), added);
    m_pHtml->FireEvent(DISPID_CLICK, element("Memo"));
    EXPECT_EQ(theSelectedItem.FormShow_Name, "Memo");
    EXPECT_EQ(thePreviousSelectedItem.SubMatter_ID, note);
}

namespace {

// A page with a text box and a submit button, captured once; the web form is a member of the
// page object of the sink afterwards and the capture may add rows again.
const char kOrderNotePage[] =
    "<form name='order'><input type='text' name='Note' id='Note'>"
    "<input type='submit' name='Save' id='Save' value='Save'></form>";

CString ProcessName(long id)
{
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_ID = " + Id(id);
    set.Open(-1, 0, 0);
    const CString name = set.IsEOF() ? CString("(none)") : set.m_Name;
    set.Close();
    return name;
}

long ProcessNamed(const CString& name)
{
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Name = '" + name + "'";
    set.Open(-1, 0, 0);
    const long id = set.IsEOF() ? -1 : set.m_Process_ID;
    set.Close();
    return id;
}

void SetProcess(long id, const CString& name, const CString& informal)
{
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_ID = " + Id(id);
    set.Open(-1, 0, 0);
    ASSERT_FALSE(set.IsEOF());
    set.Edit();
    set.m_Name = name;
    set.m_Informal_Spec = informal;
    set.Update();
    set.Close();
}

CString FirstBoxNote(long process)
{
    long tag = -1;
    {
        CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + Id(process) + " AND PreviousProcessTag = -1";
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            tag = set.m_NextProcessTag;
        set.Close();
    }
    CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Tag = " + Id(tag);
    set.Open(-1, 0, 0);
    const CString note = set.IsEOF() ? CString("(no box)") : set.m_Sub_Process_Description;
    set.Close();
    return note;
}

}  // namespace

class ClickCaptureTest : public CaptureFixture
{
protected:
    // Captures the page and makes its web forms members of the sink's page object.
    CWebCaptureSink& Capture(const char* html)
    {
        CWebCaptureSink& sink = Show(html);
        // The scan refuses boxes typed as button kinds (a page never has them); its notes are
        // answered here.
        CMessageBoxService::Instance().SetPresenter([](const MessageBoxRecord&) { return IDOK; });
        Scan();
        Scan();
        CMessageBoxService::Instance().SetPresenter(nullptr);
        EXPECT_EQ(sink.m_nCaptureState, 1);
        delete m_pDoc->m_pPageObject;
        long id = page;
        m_pDoc->m_pPageObject = CMatterObject::LoadOrCreate(id);
        sink.m_pPageObject = m_pDoc->m_pPageObject;
        sink.m_nCaptureState = 0;
        sink.m_bLoginFormChecked = TRUE;  // the page's key step has its own tests
        return sink;
    }
    HRESULT Click(const char* id, DISPID event = DISPID_CLICK) { return m_pHtml->FireEvent(event, m_pHtml->Find(id)); }
    // The click capture alone, without the scan that the dispatcher runs before it in state 0.
    HRESULT CaptureOnly(const char* id, BOOL bDoubleClick)
    {
        {
            SavedValue<int> stage{WebPageDesignStage};
            WebPageDesignStage = 0;
            m_pHtml->FireEvent(DISPID_CLICK, m_pHtml->Find(id));
        }
        return m_sink->CaptureClick(bDoubleClick);
    }
    SavedValue<CString> m_savedElement{theSelectedElementId};
};

// The kinds and places of clicked boxes and buttons, through the click and the double click
// alike: rows written while the capture adds rows, none in state 1 (where buttons still move).
TEST_F(ClickCaptureTest, KindsAndPlacesOfClickedBoxes)
{
    struct Case
    {
        const char* type;
        const char* name;
        const char* kind;
        int rowChars;
        const char* hiding;
        BOOL button;
        BOOL filterRule;
    } cases[] = {
        {"text", "Note", "EditBox", 26, "FALSE", FALSE, FALSE},
        {"text", "Password_Confirm", "EditBoxPassword", 26, "TRUE", FALSE, FALSE},
        {"password", "Secret", "EditBoxPassword", 26, "TRUE", FALSE, FALSE},
        {"checkbox", "Agree", "CheckBox", 24, "TRUE", FALSE, FALSE},
        {"radio", "Choice", "EditBox", 24, "TRUE", FALSE, FALSE},
        {"hidden", "Hidden1", "EditBox", 26, "TRUE", FALSE, FALSE},
        {"Button Save", "Keep", "Button Save", 24, "FALSE", TRUE, FALSE},
        {"BUTTON LOGIN", "Enter", "Button Login", 24, "FALSE", TRUE, FALSE},
        {"Button Archive", "Archive", "Button Archive", 24, "FALSE", TRUE, FALSE},
        {"button delete", "Drop", "Button Select Deleting", 24, "FALSE", TRUE, FALSE},
        {"Button Select Deleting", "Pick", "Button Select Deleting", 24, "FALSE", TRUE, TRUE},
    };
    for (const BOOL bDouble : {FALSE, TRUE}) {
        SCOPED_TRACE(bDouble ? "double click" : "click");
        std::string html = "<form name='order'>";
        for (const Case& c : cases)
            html += std::string("<input type='") + c.type + "' name='" + c.name + "' id='" + c.name + "'>";
        html += "</form>";
        CWebCaptureSink& sink = Capture(html.c_str());
        // The scan placed the boxes already; the click's own rows are tried on a clean form.
        long form = -1;
        for (POSITION pos = sink.m_pPageObject->m_memberList.GetHeadPosition(); pos;) {
            CSubMatterLink* pLink = (CSubMatterLink*)sink.m_pPageObject->m_memberList.GetNext(pos);
            if (pLink->m_strMemberName == "order")
                form = pLink->m_nSubMatterID;
        }
        ASSERT_GT(form, 0);
        {
            CFormSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "FormingMatter_ID = " + Id(form);
            set.Open(-1, 0, 0);
            while (!set.IsEOF()) {
                set.Delete();
                set.MoveNext();
            }
            set.Close();
        }
        // Buttons of a fresh window start at -20; the button filter rule needs a search condition.
        sink.m_nButtonTop = -20;
        sink.m_nButtonCount = 0;
        int buttons = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ClearSelectionCopy(theSelectedItem);
            CaptureOnly(c.name, bDouble);
            EXPECT_EQ(theSelectedItem.FormShow_Name, c.name);
            EXPECT_EQ(theSelectedItem.Item_Type, c.kind);
            CFormSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "FormingMatter_ID = " + Id(form) + " AND Tag = " + Id(theSelectedItem.FormSubMatter_Tag);
            set.Open(-1, 0, 0);
            ASSERT_FALSE(set.IsEOF());
            EXPECT_EQ(set.m_Item_Type, c.kind);
            EXPECT_EQ(set.m_RowCharNo, c.rowChars);
            EXPECT_EQ(set.m_Condition_Of_Hiding, c.hiding);
            if (c.button) {
                EXPECT_EQ(set.m_X1, 330);
                EXPECT_EQ(set.m_X2, 340);
                EXPECT_EQ(set.m_Y1, -21 - 50 * buttons);
                EXPECT_EQ(set.m_Y2, -51 - 50 * buttons);
                ++buttons;
            } else {
                EXPECT_EQ(set.m_X1, 20);
                EXPECT_EQ(set.m_Y1, -1);
                EXPECT_EQ(set.m_X2, 120);
                EXPECT_EQ(set.m_Y2, -31);
            }
            if (!c.filterRule) {
                EXPECT_EQ(set.m_Filter_Rule, "");
            }
            set.Close();
        }
        EXPECT_EQ(sink.m_nButtonCount, buttons);
        // A second click on a recorded button finds its row and moves nothing.
        const int top = sink.m_nButtonTop;
        const long rows = m_model.CountRows("FORM_SUBMATTER");
        CaptureOnly("Keep", bDouble);
        EXPECT_EQ(sink.m_nButtonTop, top);
        EXPECT_EQ(m_model.CountRows("FORM_SUBMATTER"), rows);
        // In state 1 a button without a row adds none but still moves the next place down.
        {
            CFormSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "FormingMatter_ID = " + Id(form) + " AND Item_Type = 'Button Archive'";
            set.Open(-1, 0, 0);
            ASSERT_FALSE(set.IsEOF());
            set.Delete();
            set.Close();
        }
        sink.m_nCaptureState = 1;
        CaptureOnly("Archive", bDouble);
        EXPECT_EQ(sink.m_nButtonTop, top - 50);
        EXPECT_EQ(m_model.CountRows("FORM_SUBMATTER"), rows - 1);
        sink.m_nCaptureState = 0;
    }
}

// A submit button's process: taken by name, found by the button's item id (renamed, told and
// relabelled in the process directory) or among the processes of its bound item; the first
// workflow box is marked once; the button is selected with its row.
TEST_F(ClickCaptureTest, SubmitButtonFindsItsProcess)
{
    Capture(kOrderNotePage);
    const long process = ProcessNamed("Process_Save");
    ASSERT_GT(process, -1);
    {
        // By name: nothing renamed, nothing told; the marker once.
        MessageBoxScript boxes;
        EXPECT_EQ(FirstBoxNote(process), "");
        Click("Save");
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(theSelectedItem.FormShow_Name, "Save");
        EXPECT_GT(theSelectedItem.SubMatter_ID, -1);
        EXPECT_EQ(theSelectedElementId, Id(theSelectedItem.SubMatter_ID));
        EXPECT_EQ(FirstBoxNote(process), "Has selected its button name one time.");
    }
    {
        // A first box that holds a note keeps it.
        CWorkflowLinkSet link(theModelDatabase.m_pDatabase);
        link.m_strFilter = "WorkflowProcess_ID = " + Id(process) + " AND PreviousProcessTag = -1";
        link.Open(-1, 0, 0);
        ASSERT_FALSE(link.IsEOF());
        CWorkflowSubProcessSet box(theModelDatabase.m_pDatabase);
        box.m_strFilter = "Tag = " + Id(link.m_NextProcessTag);
        link.Close();
        box.Open(-1, 0, 0);
        box.Edit();
        box.m_Sub_Process_Description = "Checked by hand.";
        box.Update();
        box.Close();
        Click("Save");
        EXPECT_EQ(FirstBoxNote(process), "Checked by hand.");
    }
    CString informal;
    {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Process_ID = " + Id(process);
        set.Open(-1, 0, 0);
        informal = set.m_Informal_Spec;
        set.Close();
    }
    ASSERT_FALSE(informal.IsEmpty());
    {
        // By the button's item id: renamed with the caution, the directory node relabelled.
        SetProcess(process, "Old Save", informal);
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Click("Save");
        const CString caution = "Caution! the process name  Old Save_" + Id(process) +
                                "'  has been changed to be  'Process_Save_" + Id(process) + "'";
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{caution}));
        EXPECT_EQ(ProcessName(process), "Process_Save");
        CGraphicsObject* pNode = m_model.ProcessDirectory()->FindNode(Id(process));
        ASSERT_NE(pNode, nullptr);
        EXPECT_EQ(pNode->GetLabelRef(), "Process_Save");
        EXPECT_EQ(pNode->GetNativeLabelRef(), "Process_Save");
    }
    {
        // By the bound item: the error first, then only the last "Process_" process renamed.
        SetProcess(process, "Elsewhere", "");
        {
            CProcessSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Informal_Spec = '" + informal + "'";
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext()) {
                set.Edit();
                set.m_Informal_Spec = "";
                set.Update();
            }
            set.Close();
        }
        const long bound = theSelectedItem.SubMatter_ID;
        ASSERT_GT(bound, 0);
        const long first = m_model.AddProcess("Process_A");
        const long second = m_model.AddProcess("Process_B");
        const long other = m_model.AddProcess("Other");
        for (long p : {first, second, other})
            m_model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
                s.m_Process_ID = p;
                s.m_Matter_ID = bound;
            });
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Click("Save");
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0].Left(41), "Error! The webpage one submit button (id ");
        EXPECT_NE(boxes.Texts()[0].Find(" name is not the string 'Process_Save'."), -1);
        EXPECT_EQ(ProcessName(first), "Process_A");
        EXPECT_EQ(ProcessName(second), "Process_Save");
        EXPECT_EQ(ProcessName(other), "Other");
        EXPECT_EQ(theSelectedItem.FormShow_Name, "Save");
    }
}

// The double click opens the button's process workflow once while the button stays selected, and
// the opening names the element; a plain click opens none.
TEST_F(ClickCaptureTest, DoubleClickOpensTheWorkflowOnce)
{
    CWebCaptureSink& sink = Capture(kOrderNotePage);
    sink.m_nCaptureState = 1;  // the page is captured: clicks only select
    auto* frame = new CMainFrame;
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
    const HWND hFrame = frame->m_hWnd;
    theApp.m_pMainWnd = frame;
    theApp.m_pMainFrame = frame;
    theSelectedElementId.Empty();
    Click("Save");
    EXPECT_EQ(sink.m_nOpenedWorkflowItems, 0);
    const long button = theSelectedItem.SubMatter_ID;
    Click("Save", DISPID_DBLCLICK);
    EXPECT_EQ(sink.m_nOpenedWorkflowItems, 1);
    ASSERT_EQ(sink.m_anOpenedWorkflowItems.size(), 1u);
    EXPECT_EQ(theSelectedItem.FormShow_Name, "Save");
    EXPECT_EQ(theSelectedElementId, Id(button));
    CFrameWnd* pWorkflow = frame->GetActiveFrame();
    EXPECT_NE(pWorkflow, static_cast<CFrameWnd*>(frame));
    Click("Save", DISPID_DBLCLICK);
    EXPECT_EQ(sink.m_nOpenedWorkflowItems, 1);
    // Another item selected in between: the button's workflow opens again.
    Click("Note");
    Click("Save", DISPID_DBLCLICK);
    EXPECT_EQ(sink.m_nOpenedWorkflowItems, 2);
    if (IsWindow(hFrame)) {
        frame->CloseAllChildren();
        frame->DestroyWindow();
    }
    theApp.m_pMainWnd = nullptr;
    theApp.m_pMainFrame = nullptr;
    theApp.FreeDocTemplates();
    AfxResetMessageQueue();
}

// A double click on a link that calls a program tells it is no data; on the page body nothing
// is recorded and nothing shown.
TEST_F(ClickCaptureTest, DoubleClickOnNoData)
{
    Capture("<form name='order'><input type='text' name='Note' id='Note'></form>"
            "<a href='bin/run.cgi' name='Run' id='Run'>run</a><p id='Body'>text</p>");
    const long rows = m_model.CountRows("FORM_SUBMATTER");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Click("Run", DISPID_DBLCLICK);
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"This is not an data!\nIt locates in an area with TAG 'A',"}));
    }
    {
        MessageBoxScript boxes;
        Click("Body", DISPID_DBLCLICK);
        EXPECT_TRUE(boxes.Texts().empty());
    }
    EXPECT_EQ(m_model.CountRows("FORM_SUBMATTER"), rows);
    EXPECT_EQ(theSelectedItem.SubMatter_ID, -1);
}

// A box bound to an item of a database table is selected as that item, flagged as a table's. A
// click in a form that is no web form of the page records nothing and logs it.
TEST_F(ClickCaptureTest, BoundBoxesAndFormsOutsideThePage)
{
    // Captured as the view does it: two events, the second reading the database tables.
    CWebCaptureSink& sink = Show("<form name='order'><input type='text' name='Amount' id='Amount'>"
                                 "<input type='text' name='Note' id='Note'></form>"
                                 "<form name='other'><input type='text' name='Stray' id='Stray'></form>");
    sink.m_bLoginFormChecked = TRUE;  // the page's key step has its own tests
    Fire(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER);
    Fire(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER);
    ASSERT_GE(sink.m_nCaptureState, 1);
    Click("Amount");
    EXPECT_EQ(theSelectedItem.FormShow_Name, "Amount");
    EXPECT_NE(theSelectedItem.SubMatter_ID, theSelectedItem.Web_SubMatter_ID);
    EXPECT_TRUE(theSelectedItem.m_bFromDatabaseTable);
    // The second form was captured too; taken out of the page, it is no web form of it.
    CObList& members = sink.m_pPageObject->m_memberList;
    for (POSITION pos = members.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        CSubMatterLink* pLink = (CSubMatterLink*)members.GetNext(pos);
        if (pLink->m_strMemberName == "other") {
            members.RemoveAt(at);
            delete pLink;
        }
    }
    const long rows = m_model.CountRows("FORM_SUBMATTER");
    Click("Stray", DISPID_DBLCLICK);
    EXPECT_EQ(theSelectedItem.SubMatter_ID, -1);
    EXPECT_EQ(m_model.CountRows("FORM_SUBMATTER"), rows);
    CString log;
    if (FILE* file = fopen(theApp.m_strModelPath + "_Log", "rb")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, file)) > 0)
            log += CString(buffer, (int)n);
        fclose(file);
    }
    EXPECT_NE(log.Find("Note. The form 'other' of the page " + Id(page) +
                       " is no web form of the page; the click on 'Stray' is not recorded."),
              -1);
}

// A reset box never matches the clicked name: a box of that name in a later form belongs there.
TEST_F(ClickCaptureTest, AResetBoxNeverMatches)
{
    CWebCaptureSink& sink = Capture("<form name='first'><input type='reset' name='Clear' id='Reset'>"
                                    "<input type='text' name='Other' id='Other'></form>"
                                    "<form name='second'><input type='text' name='Clear' id='Clear'></form>");
    sink.m_nCaptureState = 1;
    long second = -1;
    for (POSITION pos = sink.m_pPageObject->m_memberList.GetHeadPosition(); pos;) {
        CSubMatterLink* pLink = (CSubMatterLink*)sink.m_pPageObject->m_memberList.GetNext(pos);
        if (pLink->m_strMemberName == "second")
            second = pLink->m_nSubMatterID;
    }
    ASSERT_GT(second, 0);
    Click("Clear");
    EXPECT_EQ(theSelectedItem.FormShow_Name, "Clear");
    EXPECT_EQ(theSelectedItem.FormingMatter_ID, second);
}
