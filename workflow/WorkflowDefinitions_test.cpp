// Opening definitions from a workflow as a user does it in the main frame: double clicks on boxes,
// captions and empty space, the context menus of the right button, the state definition dialog
// with its buttons, and the Process, State and Rule of Select commands. Rows are read back from the
// model file, past the layer.

#include "workflow/WorkflowView.h"

#include "dialogs/ButtonTransferDlg.h"
#include "dialogs/ChooseNameDlg.h"
#include "dialogs/ListOpenDlg.h"
#include "dialogs/NameInputDlg.h"
#include "app/MainFrame.h"
#include "app/MainFrameTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "formrules/StatementEditor.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "expression/dialogs/ProgramConstantDlg.h"
#include "expression/dialogs/VariableDefinitionDlg.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "model/ProcessObject.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "expression/coding/ProgramCodingDlg.h"
#include "testing/MessageBoxScript.h"
#include "testing/MessagePump.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemWorkflowFixture.h"
#include "testing/TempFolder.h"
#include "workflow/DataAssignmentView.h"
#include "workflow/StateDefinitionDlg.h"
#include "workflow/VariableLists.h"
#include "workflow/WorkflowRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using WF = WorkflowFixture;

// Extra steps of Handle Order's workflow, below the fixture's boxes.
enum : long { kFormWaiting = 40, kCommand = 41, kCoding = 42, kModular = 43, kGone = 44 };

class WorkflowDefinitionsTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<WorkflowFixture>();
        theApp.m_nWorkingPhase = 2;
        // The view tells an armed mode by the cross cursor it shows.
        savedCross = CrossCursor;
        savedArrow = ArrowCursor;
        CrossCursor = LoadCursor(nullptr, IDC_CROSS);
        ArrowCursor = LoadCursor(nullptr, IDC_ARROW);
    }
    void TearDown() override
    {
        CrossCursor = savedCross;
        ArrowCursor = savedArrow;
        AfxSetPopupMenuPresenter(nullptr);
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        for (int* word : {&PendingAddProcess, &PendingAddLink, &WorkflowLinkMode, &CoincidePreviousEndMode,
                          &CoincideNextBeginMode, &WorkflowRedrawReload, &ProcessFormFromWorkflow, &ShowLocalVariables})
            *word = 0;
        SelectedLinkTag = SelectedBoxTag = OpenedFromBoxTag = CurrentWorkflowStepTag = -1;
        CurrentProcessId = CurrentObjectId = "";
        NativeLanguageMode = 0;
        WorkflowNavigationFrame = WorkflowForwardFrame = nullptr;
        model.reset();
        MainFrameTest::TearDown();
    }

    // A step of Handle Order's workflow: its process row and its box.
    void AddStep(long id, LPCTSTR name, LPCTSTR category, int y)
    {
        model->AddProcessRow(id, name, category);
        model->AddSubProcess(WF::kHandleOrder, id);
        model->AddBox(id, WF::kHandleOrder, id, 100, y);
    }
    CWorkflowView* Open(long process = WF::kHandleOrder)
    {
        long id = process;
        frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(id), -1);
        DispatchWaitingMessages();
        view = dynamic_cast<CWorkflowView*>(frame->GetActiveView());
        if (view) {
            CClientDC dc(view);
            view->OnPrepareDC(&dc);
            view->OnDraw(&dc); // fits the boxes to their captions
        }
        return view;
    }
    CPoint Device(int x, int y)
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        CPoint p(x, y);
        dc.LPtoDP(&p);
        return p;
    }
    CWorkflowProcessObject* Box(long tag)
    {
        for (POSITION pos = view->GetDocument()->m_processList.GetHeadPosition(); pos;) {
            auto* p = static_cast<CWorkflowProcessObject*>(view->GetDocument()->m_processList.GetNext(pos));
            if (p->m_nTag == tag)
                return p;
        }
        return nullptr;
    }
    CPoint BoxPoint(long tag)
    {
        const CRect r = Box(tag)->m_rcBox;
        return Device((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // Puts the link's caption at a spot of its own and gives its device centre.
    CPoint CaptionPoint(long tag)
    {
        const int x = 700, y = -500 - (int)tag * 40;
        for (POSITION pos = view->GetDocument()->m_linkList.GetHeadPosition(); pos;) {
            auto* p = static_cast<CWorkflowLink*>(view->GetDocument()->m_linkList.GetNext(pos));
            if (p->m_nTag == tag)
                p->m_rcCaption = p->m_rcKeptCaption = CRect(x, y, x + 80, y - 30);
        }
        return Device(x + 40, y - 15);
    }
    void DoubleClick(CPoint client) { UserMouse(view->m_hWnd, WM_LBUTTONDBLCLK, client, MK_LBUTTON); }
    void RightClick(CPoint client) { UserMouse(view->m_hWnd, WM_RBUTTONDOWN, client, MK_RBUTTON); }
    std::string Row(const CString& sql)
    {
        auto rows = QueryWithSqlite(model->ModelPath(), sql);
        return rows.empty() ? std::string("<none>") : rows.front();
    }

    std::unique_ptr<WorkflowFixture> model;
    CWorkflowView* view = nullptr;
    HCURSOR savedCross = nullptr, savedArrow = nullptr;
    MessageBoxScript boxes;
    DialogScript dialogs;
};

} // namespace

// ---- Double click on a step ----

TEST_F(WorkflowDefinitionsTest, StepsWithoutAWorkflowOfTheirOwnSaySoAndOpenNothing)
{
    AddStep(kFormWaiting, "Order Form", "Program Form Waiting", -300);
    AddStep(kGone, "Gone", "Process", -400);
    struct Case
    {
        long box;
        int native;
        const char* text;
    } cases[] = {
        {kFormWaiting, 0,
         "Warning ! The command is a ' Program Form Waiting ', it is not a workflow. See its definition in Object Directory."},
        {kFormWaiting, 1, "警告! 此进程是一个 ' Program Form Waiting ', 它没有被定义一个进程图. 物件目录中可看到它的定义."},
        {kGone, 0, "The Process does not exist. It must been deleted."},
    };
    ASSERT_NE(Open(), nullptr);
    // The step's process is deleted while its workflow is open.
    ExecuteModelSql("DELETE FROM PROCESS WHERE Process_ID = 44");
    for (const Case& c : cases) {
        NativeLanguageMode = c.native;
        boxes.Answer(IDOK);
        DoubleClick(BoxPoint(c.box));
        ASSERT_FALSE(boxes.Boxes().empty());
        EXPECT_EQ(boxes.LastText(), c.text);
        EXPECT_EQ(frame->GetActiveView(), view) << c.text;
    }
}

TEST_F(WorkflowDefinitionsTest, DoubleClickOpensTheWorkflowCodeOrDataAssignmentBehindAStep)
{
    AddStep(kCommand, "exit(0);", "Program Command", -300);
    AddStep(kCoding, "Compute", "Program Coding", -400);
    AddStep(kModular, "Sum Up", "Modular Coding", -500);
    ASSERT_NE(Open(), nullptr);

    // A coding step: its code in the coding editor; a modular step: its process form.
    const auto cancel = [](CProgramCodingDlg& dlg) { dlg.EndDialog(IDCANCEL); };
    dialogs.Add<CProgramCodingDlg>(cancel);
    DoubleClick(BoxPoint(kCoding));
    EXPECT_EQ(LastStatementEditorCall().kind, "Program Coding");
    EXPECT_EQ(LastStatementEditorCall().elementId, kCoding);
    boxes.Answer(IDOK); // the form tells how a modular process is defined
    DoubleClick(BoxPoint(kModular));
    CMessageBoxService::Instance().ClearRecords();
    ASSERT_NE(frame->GetActiveView(), view);
    EXPECT_EQ(frame->GetActiveView()->GetDocument()->GetTitle().Find("Sum Up") >= 0, true)
        << frame->GetActiveView()->GetDocument()->GetTitle().GetString();
    EXPECT_EQ(ProcessFormFromWorkflow, 1);
    frame->MDIActivate(view->GetParentFrame());
    DispatchWaitingMessages();

    // A command without a button item: its code in the statement editor.
    const int calls = LastStatementEditorCall().count;
    dialogs.Add<CProgramCodingDlg>([](CProgramCodingDlg& dlg) {
        EXPECT_EQ(dlg.m_pParams->m_nTargetKind, -8);
        dlg.EndDialog(IDCANCEL);
    });
    DoubleClick(BoxPoint(kCommand));
    EXPECT_EQ(LastStatementEditorCall().count, calls + 1);
    EXPECT_EQ(LastStatementEditorCall().title, "***   Add code as a program command:");
    EXPECT_EQ(LastStatementEditorCall().text, "exit(0);");
    EXPECT_EQ(LastStatementEditorCall().kind, "Program Command");
    EXPECT_EQ(LastStatementEditorCall().elementId, kCommand);

    // A data-assignment step: its form, with the step it was reached through.
    CurrentWorkflowStepTag = WF::kBoxPrice;
    DoubleClick(BoxPoint(WF::kBoxPrice));
    auto* pAssignment = dynamic_cast<CDataAssignmentDoc*>(frame->GetActiveView()->GetDocument());
    ASSERT_NE(pAssignment, nullptr);
    ASSERT_NE(pAssignment->m_pProcess, nullptr);
    EXPECT_EQ(pAssignment->m_pProcess->m_nProcessID, WF::kPriceOrder);
    EXPECT_EQ(pAssignment->m_pProcess->m_nStepTag, WF::kBoxPrice);

    // A plain process: its own workflow, which reloads when it paints.
    frame->MDIActivate(view->GetParentFrame());
    DispatchWaitingMessages();
    DoubleClick(BoxPoint(WF::kBoxCheck));
    auto* pInner = dynamic_cast<CWorkflowView*>(frame->GetActiveView());
    ASSERT_NE(pInner, nullptr);
    ASSERT_NE(pInner, view);
    EXPECT_EQ(pInner->GetDocument()->m_pProcess->m_nProcessID, WF::kCheckOrder);
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.LastText().GetString();
}

TEST_F(WorkflowDefinitionsTest, DoubleClickOnEmptySpaceAddsAStepOnlyWhileDesigning)
{
    ASSERT_NE(Open(), nullptr);
    dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg&) {
        UserType(IDC_NME_NEW_NAME, "Pack Goods");
        UserClick(IDC_NME_ACCEPT);
    });
    DoubleClick(Device(600, -500));
    EXPECT_EQ(Row("SELECT w.X1 || ',' || w.Y1 FROM WORKFLOW_PROCESS w JOIN PROCESS p ON p.Process_ID = w.Sub_Process_ID "
                  "WHERE p.Name = 'Pack Goods'"),
              "600,-500");

    theApp.m_nWorkingPhase = 8;
    boxes.Answer(IDOK);
    DoubleClick(Device(600, -700));
    EXPECT_EQ(boxes.LastText(), "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");
    EXPECT_EQ(Row("SELECT COUNT(*) FROM WORKFLOW_PROCESS WHERE WorkflowProcess_ID = 7"), "7");

    // Under the cross cursor (an add armed) a double click only ends the mode.
    theApp.m_nWorkingPhase = 2;
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_PROCESS));
    DoubleClick(BoxPoint(WF::kBoxCheck));
    EXPECT_EQ(PendingAddProcess, 0);
    EXPECT_EQ(frame->GetActiveView(), view);
}

// ---- Button steps ----

TEST_F(WorkflowDefinitionsTest, ATransferButtonStepOpensItsTransferDialogAndOnlyOkWritesIt)
{
    ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (812, 'Send', 'Button_Transfer')");
    ExecuteModelSql("UPDATE PROCESS SET Name = '812::Button Transfer' WHERE Process_ID = 25");
    CString sql;
    sql.Format("INSERT INTO SUBMIT_TARGETS (FormingMatterID, SubMatterID, Target_Address, Send_Same_Data_List, "
               "Target_Data_List) VALUES (%ld, 812, 'C:\\Site\\..\\Pages/Next.HTML', '', 'old')",
               model->m_nOrder);
    ExecuteModelSql(sql);
    ASSERT_NE(Open(), nullptr);
    for (int answer : {IDCANCEL, IDOK}) {
        CString kind, caption, address;
        dialogs.Add<CButtonTransferDlg>([&](CButtonTransferDlg& dlg) {
            kind = dlg.m_strButtonKind;
            caption = dlg.m_strListCaption;
            address = dlg.m_strTargetAddress;
            dlg.m_strTargetDataList = "new";
            dlg.EndDialog(answer);
        });
        DoubleClick(BoxPoint(WF::kBoxButton));
        EXPECT_EQ(kind, "Button Transfer");
        EXPECT_EQ(caption, "Transfer data to other web page:  ( Please moveyour mouse in list box ! ) ");
        // The page lies in the project's web folder under its file name only.
        EXPECT_EQ(address, theApp.m_strProjectFolder + "\\WWW\\next.html");
        EXPECT_EQ(Row("SELECT Target_Data_List FROM SUBMIT_TARGETS"), answer == IDOK ? "new" : "old");
    }
}

// The transfer dialog of "12::Button Transfer" on Handle Order's object: the form has the data
// items Customer_Name (801), Quantity (802) and Note (803), a label and the button; its target
// page wants Customer_Name, Zip and Quantity and is sent Customer_Name.
class TransferButtonTest : public WorkflowDefinitionsTest
{
protected:
    void SetUp() override
    {
        WorkflowDefinitionsTest::SetUp();
        theApp.m_strProjectFolder = project.Path();
        theApp.m_strModelPath = model->ModelPath();
        project.Write("WWW/next.html", "<html></html>");
        project.Write("WWW/Customer.HTM", "<html></html>");
        project.Write("WWW/notes.txt", "not a page");
        ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (12, 'Send', 'Button_Transfer'), "
                        "(801, 'Customer_Name', 'Text'), (802, 'Quantity', 'Number'), (803, 'Note', 'Text'), "
                        "(804, 'Title', 'Label'), (805, 'Pick Form', 'Dialog')");
        ExecuteModelSql("UPDATE PROCESS SET Name = '12::Button Transfer' WHERE Process_ID = 25");
        CString sql;
        sql.Format("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Web_SubMatter_ID, Item_Type) VALUES "
                   "(%ld, 801, 801, 'EditBox'), (%ld, 802, 802, 'EditBox'), (%ld, 803, 803, 'EditBox'), "
                   "(%ld, 804, 804, 'Label'), (%ld, 12, -1, 'Button Transfer')",
                   model->m_nOrder, model->m_nOrder, model->m_nOrder, model->m_nOrder, model->m_nOrder);
        ExecuteModelSql(sql);
        sql.Format("INSERT INTO SUBMIT_TARGETS (FormingMatterID, SubMatterID, Target_Address, Send_Same_Data_List, "
                   "Target_Data_List) VALUES (%ld, 12, 'C:\\Site\\Pages/Next.HTML', ':801', "
                   "'Customer_Name;Zip;Quantity')",
                   model->m_nOrder);
        ExecuteModelSql(sql);
    }
    void TearDown() override
    {
        theApp.m_strProjectFolder = savedFolder;
        theApp.m_strModelPath = savedModelPath;
        WorkflowDefinitionsTest::TearDown();
    }
    static std::vector<CString> Lines(UINT id)
    {
        std::vector<CString> lines;
        auto* pList = static_cast<CListBox*>(CWnd::FromHandle(AfxFindUserControl(id)));
        for (int i = 0; pList && i < pList->GetCount(); ++i) {
            CString line;
            pList->GetText(i, line);
            lines.push_back(line);
        }
        return lines;
    }
    static CString Text(CDialog& dlg, UINT id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    std::string Target(const char* column)
    {
        return Row(CString("SELECT ") + column + " FROM SUBMIT_TARGETS WHERE SubMatterID = 12");
    }

    CString Log() { return ReadFileBytes(theApp.m_strModelPath + "_Log").c_str(); }

    TempFolder project;
    CString savedFolder = theApp.m_strProjectFolder;
    CString savedModelPath = theApp.m_strModelPath;
};

TEST_F(TransferButtonTest, TheDialogShowsTheButtonItsTargetAndOneLinePerTarget)
{
    CString sql;
    sql.Format("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = 805, Same_Database_Data = ':802', "
               "Form_Special = 'Quantity:802;Note:803' WHERE FormingMatter_ID = %ld AND SubMatter_ID = 12",
               model->m_nOrder);
    ExecuteModelSql(sql);
    const CString www = project.Path() + "\\WWW\\";
    struct Case
    {
        const char* kind;
        int native;
        UINT templateId;
        const char* button;
        const char* caption;
        CString address;
        const char* page; // the page picked in the list, "" for none
        std::vector<CString> lines;
    } cases[] = {
        {"Button_Transfer", 0, 3024, "Button Transfer  (id=12)",
         "Transfer data to other web page:  ( Please moveyour mouse in list box ! ) ", www + "next.html", "next.html",
         {"Customer_Name:801    -->  Customer_Name", "              -->  Zip", "              -->  Quantity"}},
        {"Button_Transfer", 1, 13024, "Button Transfer  (id=12)", "将数据传输到其他网页:  ( 请在清单中移动鼠标! ) ",
         www + "next.html", "next.html",
         {"Customer_Name:801    -->  Customer_Name", "              -->  Zip", "              -->  Quantity"}},
        // A select button keeps its target form, the data it stores and the form's data.
        {"Button Select Changing", 0, 3024, "Button Select Changing  (id=12)", "Store data:", "Pick Form:805", "",
         {"Quantity:802    -->  Quantity:802", "              -->  Note:803"}},
    };
    ASSERT_NE(Open(), nullptr);
    for (const Case& c : cases) {
        ExecuteModelSql(CString("UPDATE Matter SET Data_Type = '") + c.kind + "' WHERE Matter_ID = 12");
        NativeLanguageMode = c.native;
        UINT templateId = 0;
        CString button, caption, address, page;
        std::vector<CString> lines, pages, send;
        dialogs.Add<CButtonTransferDlg>([&](CButtonTransferDlg& dlg) {
            templateId = dlg.GetTemplateID();
            button = Text(dlg, IDC_TRANSFER_BUTTON);
            caption = Text(dlg, IDC_TRANSFER_LIST_CAPTION);
            address = Text(dlg, IDC_TRANSFER_ADDRESS);
            page = Text(dlg, IDC_TRANSFER_PAGES);
            lines = Lines(IDC_TRANSFER_LINES);
            send = Lines(IDC_TRANSFER_SEND);
            auto* pPages = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_TRANSFER_PAGES));
            for (int i = 0; i < pPages->GetCount(); ++i) {
                CString name;
                pPages->GetLBText(i, name);
                pages.push_back(name);
            }
            UserClick(IDCANCEL);
        });
        DoubleClick(BoxPoint(WF::kBoxButton));
        EXPECT_EQ(templateId, c.templateId) << c.kind;
        EXPECT_EQ(button, c.button);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(address, c.address);
        EXPECT_EQ(page, c.page) << c.kind;
        EXPECT_EQ(lines, c.lines) << c.kind;
        // The project's pages by name; the form's data items (no label, no button) to send.
        EXPECT_EQ(pages, (std::vector<CString>{"Customer.HTM", "next.html"}));
        EXPECT_EQ(send, (std::vector<CString>{"Customer_Name:801", "Quantity:802", "Note:803"}));
    }
}

TEST_F(TransferButtonTest, OkWritesWhatTheUserSetAndCancelLeavesTheRow)
{
    // The step is also entered at the start of the workflow, where the data it needs must be there.
    model->AddState(30, WF::kHandleOrder, "ordered", "下单");
    model->AddLink(30, WF::kHandleOrder, -1, WF::kBoxButton, 30);
    ASSERT_NE(Open(), nullptr);
    // Cancel after every kind of edit: the row stays and the data flow is not checked.
    dialogs.Add<CButtonTransferDlg>([](CButtonTransferDlg&) {
        UserClick(IDC_TRANSFER_MATCH);
        UserType(IDC_TRANSFER_ADDRESS, "http://shop.example/pay.html");
        UserType(IDC_TRANSFER_TARGET_DATA, "Note");
        UserClick(IDCANCEL);
    });
    DoubleClick(BoxPoint(WF::kBoxButton));
    EXPECT_EQ(Target("Target_Address"), "C:\\Site\\Pages/Next.HTML");
    EXPECT_EQ(Target("Send_Same_Data_List"), ":801");
    EXPECT_EQ(Target("Target_Data_List"), "Customer_Name;Zip;Quantity");
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.LastText().GetString();
    EXPECT_EQ(Log(), "");

    std::vector<CString> matched, edited, retyped, picked;
    dialogs.Add<CButtonTransferDlg>([&](CButtonTransferDlg&) {
        // Match proposes every line by name.
        UserClick(IDC_TRANSFER_MATCH);
        matched = Lines(IDC_TRANSFER_LINES);
        // The first line cleared, the second given Note from the Send list.
        UserSelect(IDC_TRANSFER_LINES, 0);
        UserClick(IDC_TRANSFER_CLEAR);
        UserSelect(IDC_TRANSFER_LINES, 1);
        UserSelect(IDC_TRANSFER_SEND, 2);
        UserClick(IDC_TRANSFER_SET);
        edited = Lines(IDC_TRANSFER_LINES);
        // A fourth target: the lines follow the box, the entries keep their places.
        UserType(IDC_TRANSFER_TARGET_DATA, "Customer_Name;Zip;Quantity(1);Remark");
        retyped = Lines(IDC_TRANSFER_LINES);
        // A page picked from the list, then an address typed over it.
        UserSelect(IDC_TRANSFER_PAGES, 0);
        picked.push_back(AfxGetWindowText(AfxFindUserControl(IDC_TRANSFER_ADDRESS)));
        UserType(IDC_TRANSFER_ADDRESS, "http://shop.example/pay.html");
        boxes.Answer(IDOK);
        UserClick(IDOK);
    });
    DoubleClick(BoxPoint(WF::kBoxButton));
    EXPECT_EQ(matched, (std::vector<CString>{"Customer_Name:801    -->  Customer_Name", "              -->  Zip",
                                             "Quantity:802    -->  Quantity"}));
    EXPECT_EQ(edited, (std::vector<CString>{"              -->  Customer_Name", "Note:803    -->  Zip",
                                            "Quantity:802    -->  Quantity"}));
    EXPECT_EQ(retyped, (std::vector<CString>{"              -->  Customer_Name", "Note:803    -->  Zip",
                                             "Quantity:802    -->  Quantity(1)", "              -->  Remark"}));
    EXPECT_EQ(picked, (std::vector<CString>{project.Path() + "\\WWW\\customer.htm"}));
    EXPECT_EQ(Target("Target_Address"), "http://shop.example/pay.html");
    EXPECT_EQ(Target("Send_Same_Data_List"), ";:803;:802;");
    EXPECT_EQ(Target("Target_Data_List"), "Customer_Name;Zip;Quantity(1);Remark");
    // The data flow into the step was checked for the form's items the button does not send.
    EXPECT_GE(boxes.LastText().Find("can not transfer enough data value for the following data ID's:\n801;804\n"), 0)
        << boxes.LastText().GetString();
}

TEST_F(TransferButtonTest, ASelectChangingButtonStoresItsDataInItsItem)
{
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Button_Select_Changing' WHERE Matter_ID = 12");
    CString sql;
    sql.Format("UPDATE FORM_SUBMATTER SET Same_Database_Data = ':802', Form_Special = 'Quantity;Note' "
               "WHERE FormingMatter_ID = %ld AND SubMatter_ID = 12",
               model->m_nOrder);
    ExecuteModelSql(sql);
    ASSERT_NE(Open(), nullptr);
    dialogs.Add<CButtonTransferDlg>([](CButtonTransferDlg&) {
        UserClick(IDC_TRANSFER_MATCH);
        UserClick(IDOK);
    });
    // Then the select rule of the button opens in the statement editor.
    dialogs.Add<CProgramCodingDlg>([](CProgramCodingDlg& dlg) { dlg.EndDialog(IDCANCEL); });
    const int calls = LastStatementEditorCall().count;
    // The whole double click, as the mouse gives it: the first press picks the step.
    const CPoint point = BoxPoint(WF::kBoxButton);
    UserMouse(view->m_hWnd, WM_LBUTTONDOWN, point, MK_LBUTTON);
    UserMouse(view->m_hWnd, WM_LBUTTONUP, point, 0);
    UserMouse(view->m_hWnd, WM_LBUTTONDBLCLK, point, MK_LBUTTON);
    UserMouse(view->m_hWnd, WM_LBUTTONUP, point, 0);
    EXPECT_EQ(Row("SELECT Same_Database_Data FROM FORM_SUBMATTER WHERE SubMatter_ID = 12"), ":802;:803");
    EXPECT_EQ(LastStatementEditorCall().count, calls + 1);
    EXPECT_EQ(LastStatementEditorCall().kind, "Condition");
    EXPECT_EQ(LastStatementEditorCall().elementId, 12);
}

TEST_F(WorkflowDefinitionsTest, AnotherButtonStepOpensItsItemAndAPlainCommandIsRefused)
{
    ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (812, 'Pick', 'Button Select')");
    ExecuteModelSql("UPDATE PROCESS SET Name = '812::Button Select' WHERE Process_ID = 25");
    ASSERT_NE(Open(), nullptr);
    DoubleClick(BoxPoint(WF::kBoxButton));
    // The item belongs to no form of the model: its definition opens nothing and says nothing.
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.LastText().GetString();

    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Text' WHERE Matter_ID = 812");
    boxes.Answer(IDOK);
    DoubleClick(BoxPoint(WF::kBoxButton));
    EXPECT_EQ(boxes.LastText(), "Warning! Only a 'Button Transfer' can be define a link\n"
                                "to an outside independent web page (no its data calculation in this project).");
}

TEST_F(WorkflowDefinitionsTest, RuleOfSelectOpensTheRuleOfASelectButtonOnly)
{
    CString sql;
    // The rule keeps its object as ":" and the id; the editor gets its programming name.
    ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name) VALUES (813, 'Order Total', "
                    "'order_total')");
    sql.Format("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Filter_Rule) VALUES (%ld, 12, ':813 > 1')",
               model->m_nOrder);
    ExecuteModelSql(sql);
    ASSERT_NE(Open(), nullptr);
    struct Case
    {
        const char* name;
        int phase;
        const char* message; // "" when the editor opens
    } cases[] = {
        {"12::Button Select Changing", 2, ""},
        {"12::Button Select;", 32, ""},
        {"12::Button Save;", 2, "Failure! You should click a named 'Select' button first."},
        {"12::Button Select", 8,
         "Warning ! It can be done only in 'Model Design' phase by designer, or in 'Technique Specify' phase by "
         "technical leader.\n"},
    };
    for (const Case& c : cases) {
        Box(WF::kBoxButton)->m_strName = c.name;
        view->m_pClickedProcess = Box(WF::kBoxButton);
        theApp.m_nWorkingPhase = c.phase;
        const int calls = LastStatementEditorCall().count;
        if (*c.message)
            boxes.Answer(IDOK);
        else
            dialogs.Add<CProgramCodingDlg>([](CProgramCodingDlg& dlg) {
                EXPECT_EQ(dlg.m_pParams->m_nTargetKind, BUILDER_KIND_FILTER);
                dlg.EndDialog(IDCANCEL);
            });
        EXPECT_TRUE(UserCommand(ID_WORKFLOW_RULE_OF_SELECT));
        if (*c.message) {
            EXPECT_EQ(boxes.LastText(), c.message);
            EXPECT_EQ(LastStatementEditorCall().count, calls) << c.name;
        } else {
            EXPECT_EQ(LastStatementEditorCall().count, calls + 1) << c.name;
            EXPECT_EQ(LastStatementEditorCall().title, "***   Set a loading select rule:   ***   ");
            EXPECT_EQ(LastStatementEditorCall().kind, "Condition");
            EXPECT_NE(LastStatementEditorCall().text.Find("order_total"), -1) << LastStatementEditorCall().text.GetString();
            EXPECT_EQ(LastStatementEditorCall().text.Right(4), " > 1");
            EXPECT_EQ(LastStatementEditorCall().elementId, 12);
        }
    }
}

// ---- The right button ----

TEST_F(WorkflowDefinitionsTest, TheContextMenuFollowsTheElementAndThePhase)
{
    ASSERT_NE(Open(), nullptr);
    const CPoint caption = CaptionPoint(WF::kToShip);
    const CPoint box = BoxPoint(WF::kBoxShip);
    const CPoint space = Device(1200, -900);
    struct Case
    {
        int phase;
        int element; // 0 caption, 1 box, 2 space
        std::vector<UINT> items;
    } cases[] = {
        {2, 1, {23531, 23546, 1936, 1788, 0xFFFFFFFF}},
        {1, 0, {23532, 1936}},
        {2, 2, {0xFFFFFFFF, 1788, 23560}},
        {8, 1, {23531, 23546, 23560}},
        {32, 0, {23532}},
        {4, 2, {65535, 23560}},
        {16 | 8, 2, {65535, 23560}},
        {0, 1, {23531, 23546, 1936, 1788, 0xFFFFFFFF}},
    };
    for (const Case& c : cases) {
        theApp.m_nWorkingPhase = c.phase;
        std::vector<UINT> shown;
        AfxSetPopupMenuPresenter([&shown](HMENU hMenu, int, int) {
            for (int i = 0; i < GetMenuItemCount(hMenu); ++i)
                shown.push_back(GetMenuItemID(hMenu, i));
            return 0u;
        });
        RightClick(c.element == 0 ? caption : c.element == 1 ? box : space);
        EXPECT_EQ(shown, c.items) << "phase " << c.phase << " element " << c.element;
    }
}

TEST_F(WorkflowDefinitionsTest, ChoosingRedFromABoxMenuColoursThatBoxAndAnArmedAddPlacesNothing)
{
    ASSERT_NE(Open(), nullptr);
    AfxQueuePopupMenuChoice(23226);
    RightClick(BoxPoint(WF::kBoxApprove));
    EXPECT_EQ(Row("SELECT Node_Color FROM PROCESS WHERE Process_ID = 23"), "RGB(255,0,0)");

    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_PROCESS));
    AfxQueuePopupMenuChoice(0);
    RightClick(Device(1200, -900));
    EXPECT_EQ(PendingAddProcess, 0);
    EXPECT_EQ(view->GetDocument()->m_processList.GetCount(), 6);
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.LastText().GetString();
}

// ---- Process and state definition ----

TEST_F(WorkflowDefinitionsTest, ProcessDefinitionOpensTheFormOfTheStepOrOfTheDiagramsOwnProcess)
{
    ASSERT_NE(Open(), nullptr);
    struct Case
    {
        CPoint point;
        const char* showName;
    } cases[] = {{BoxPoint(WF::kBoxShip), "发货"}, {Device(1200, -900), "处理订单"}};
    for (const Case& c : cases) {
        frame->MDIActivate(view->GetParentFrame());
        DispatchWaitingMessages();
        view->m_ptLastDown = c.point;
        EXPECT_TRUE(UserCommand(ID_WORKFLOW_PROCESS_DEFINITION));
        CView* pForm = frame->GetActiveView();
        ASSERT_NE(pForm, view);
        CString title = pForm->GetDocument()->GetTitle();
        EXPECT_NE(title.Find(c.showName), -1) << title.GetString();
    }
}

// The state dialog opened on a caption by a double click; the script sees it and ends it.
class StateDialogTest : public WorkflowDefinitionsTest
{
protected:
    // Opens the dialog of the state's link; the script runs inside it.
    void OpenState(long link, std::function<void(CStateDefinitionDlg&)> script)
    {
        const CPoint caption = CaptionPoint(link);
        dialogs.Add<CStateDefinitionDlg>(std::move(script));
        DoubleClick(caption);
    }
    static BOOL Shown(CStateDefinitionDlg& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }
    static CString Text(CStateDefinitionDlg& dlg, int id)
    {
        CString text;
        dlg.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    static std::vector<CString> ListRows(CStateDefinitionDlg& dlg)
    {
        auto* pList = static_cast<CListBox*>(dlg.GetDlgItem(IDC_SD_PREVIOUS_LIST));
        std::vector<CString> rows;
        for (int i = 0; i < pList->GetCount(); ++i) {
            CString row;
            pList->GetText(i, row);
            rows.push_back(row);
        }
        return rows;
    }
    std::string Ends(long link)
    {
        CString sql;
        sql.Format("SELECT PreviousProcessEndState_Tags FROM WORKFLOW_PROCESS_LINK_BY_STATE WHERE Tag = %ld", link);
        return Row(sql);
    }
};

TEST_F(StateDialogTest, TheLinkSituationSaysWhatEachSideCanLink)
{
    struct Case
    {
        long link;
        const char* checkOrderCategory;
        int situation;
    } cases[] = {
        {WF::kInitial, "Process", -1},        // nothing before; Check Order has a workflow
        {WF::kToShip, "Process", 1},          // Ship_Goods has none
        {WF::kYes, "Process", -2},            // neither Approve? nor Price Order has one
        {WF::kToShip, "Program Command", 101}, // after a command: plus 100
    };
    for (const Case& c : cases) {
        CString sql;
        sql.Format("UPDATE PROCESS SET Process_Category = '%s' WHERE Process_ID = 21", c.checkOrderCategory);
        ExecuteModelSql(sql);
        ASSERT_NE(Open(), nullptr);
        int situation = 0;
        OpenState(c.link, [&](CStateDefinitionDlg& dlg) {
            situation = dlg.m_nLinkSituation;
            dlg.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(situation, c.situation) << c.link;
        CMessageBoxService::Instance().ClearRecords();
        frame->CloseAllChildren();
        DispatchWaitingMessages();
    }
}

TEST_F(StateDialogTest, ThePreviousSideFillsFromTheVacantEndStatesOfThePreviousWorkflow)
{
    struct Case
    {
        const char* toShip;     // the stored end states of the two links from Check Order
        const char* toApprove;
        const char* storedAfter; // to_Ship's, after opening
        std::vector<CString> rows;
        BOOL addShown, listShown;
        bool filledMessage;
    } cases[] = {
        // 12 is to_Ship's own, 15 to_Approve's: nothing is vacant.
        {",12,", ",15,", ",12,", {"完成 :12"}, TRUE, TRUE, false},
        // One vacant end state is filled in at once.
        {"", ",15,", ",12,", {"完成 :12"}, TRUE, TRUE, true},
        // Two vacant: nothing is filled, Add and Delete are offered.
        {"", "", "", {}, TRUE, TRUE, false},
        // None vacant and none chosen: the note instead of the list.
        {"", ",12,15,", "", {}, FALSE, FALSE, false},
        // Stale tags are dropped from the stored value.
        {",12,99,", ",15,", ",12,", {"完成 :12"}, TRUE, TRUE, false},
    };
    for (const Case& c : cases) {
        model->SetColumn("WORKFLOW_PROCESS_LINK_BY_STATE", "PreviousProcessEndState_Tags", c.toShip, WF::kToShip);
        model->SetColumn("WORKFLOW_PROCESS_LINK_BY_STATE", "PreviousProcessEndState_Tags", c.toApprove, WF::kToApprove);
        ASSERT_NE(Open(), nullptr);
        if (c.filledMessage)
            boxes.Answer(IDOK);
        std::vector<CString> rows;
        BOOL addShown = FALSE, listShown = FALSE;
        CString note, tag;
        OpenState(WF::kToShip, [&](CStateDefinitionDlg& dlg) {
            rows = ListRows(dlg);
            addShown = Shown(dlg, IDC_SD_ADD_PREVIOUS);
            listShown = Shown(dlg, IDC_SD_PREVIOUS_LIST);
            note = Text(dlg, IDC_SD_PREVIOUS_NOTE);
            tag = Text(dlg, IDC_SD_TAG);
            dlg.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(Ends(WF::kToShip), c.storedAfter) << c.toShip << "/" << c.toApprove;
        EXPECT_EQ(rows, c.rows) << c.toShip << "/" << c.toApprove;
        EXPECT_EQ(addShown, c.addShown) << c.toShip << "/" << c.toApprove;
        EXPECT_EQ(listShown, c.listShown) << c.toShip << "/" << c.toApprove;
        EXPECT_EQ(tag, "2");
        if (!c.listShown) {
            EXPECT_EQ(note, "No previous state is vacant !");
        }
        if (c.filledMessage) {
            EXPECT_EQ(boxes.LastText(), "Previous process has a end-state:  \"完成:12\"  which allows your clicked state to "
                                        "link to.\nFor conviniouns, the end-state has be put in the text box labeled: "
                                        "\"Link Previous States\".\nYou may accept it, or change it.");
        } else {
            EXPECT_TRUE(boxes.Boxes().empty()) << boxes.LastText().GetString();
        }
        CMessageBoxService::Instance().ClearRecords();
        frame->CloseAllChildren();
        DispatchWaitingMessages();
    }
}

TEST_F(StateDialogTest, TheDialogOpensOnBothTemplatesWithTheStartStateAndThePhaseButtons)
{
    ExecuteModelSql("UPDATE PROJECT_INFO SET Start_State_Tag = 2");
    struct Case
    {
        int native, phase;
        const char* caption;
        int checked;
        BOOL buttons;
    } cases[] = {{0, 2, "State Definition Form", 1, TRUE}, {1, 32, "状态说明书", 1, TRUE}, {0, 8, "State Definition Form", 1, FALSE}};
    for (const Case& c : cases) {
        NativeLanguageMode = c.native;
        theApp.m_nWorkingPhase = c.phase;
        ASSERT_NE(Open(), nullptr);
        CString caption;
        int checked = -1;
        BOOL anyButton = FALSE;
        UINT templateId = 0;
        OpenState(WF::kToShip, [&](CStateDefinitionDlg& dlg) {
            dlg.GetWindowText(caption);
            templateId = dlg.GetTemplateID();
            checked = static_cast<CButton*>(dlg.GetDlgItem(IDC_SD_STARTING_STATE))->GetCheck();
            for (int id : {IDC_SD_ADD_PREVIOUS, IDC_SD_DELETE_PREVIOUS, IDC_SD_ADD_NEXT, IDC_SD_DELETE_NEXT})
                anyButton = anyButton || Shown(dlg, id);
            dlg.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(templateId, c.native ? 10113u : 113u);
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(anyButton, c.buttons) << c.phase;
        frame->CloseAllChildren();
        DispatchWaitingMessages();
    }
}

TEST_F(StateDialogTest, OkRenamesTheStateAndStoresTheLinkAfterTheNameRules)
{
    struct Case
    {
        long link;
        const char* typed;
        const char* message; // "" when accepted
        const char* stored;  // the state's name afterwards
    } cases[] = {
        {WF::kToShip, "to-Shipping", "", "to_Shipping"},
        {WF::kYes, "maybe",
         "Wrong!  The Name  'maybe'  Can Not Be A Question  Command's Output Link State. It must be 'Yes' or 'No'.", "yes"},
        {WF::kYes, "Ok", "", "Ok"},
        {WF::kToShip, "INITIAL",
         "State Name Initial already exists. Please choose the same name but different states from the existed state "
         "list of 'ended' !",
         "to_Shipping"},
        {WF::kInitial, "Opening", "Only one state has a 'Initial' as a head.\nSo, the state name can not be chaged.", "Initial"},
        {WF::kInitial, "Initial_2", "", "Initial_2"},
    };
    // The Approve? step is a question command.
    ExecuteModelSql("UPDATE PROCESS SET Process_Category = 'Program Command' WHERE Process_ID = 23");
    for (const Case& c : cases) {
        ASSERT_NE(Open(), nullptr);
        CString typed = c.typed;
        const bool bRefusedInDialog = CString(c.message).Left(6) == "Wrong!";
        if (*c.message)
            boxes.Answer(IDOK);
        OpenState(c.link, [&](CStateDefinitionDlg& dlg) {
            UserType(IDC_SD_NAME, typed);
            UserClick(IDC_SD_OK);
            if (bRefusedInDialog) {
                EXPECT_TRUE(dlg.ContinueModal());
                boxes.Answer(IDYES);
                UserClick(IDCANCEL);
            }
        });
        if (*c.message) {
            EXPECT_EQ(boxes.Boxes().front().text, c.message) << c.typed;
        } else {
            EXPECT_TRUE(boxes.Boxes().empty()) << c.typed << ": " << boxes.LastText().GetString();
        }
        CString sql;
        sql.Format("SELECT Workflow_State_Name FROM WORKFLOW_STATE WHERE Tag = %ld", c.link);
        EXPECT_EQ(Row(sql), c.stored) << c.typed;
        CMessageBoxService::Instance().ClearRecords();
        frame->CloseAllChildren();
        DispatchWaitingMessages();
    }
}

TEST_F(StateDialogTest, TheNextProcesssBeginStateOfTheUsualNameIsOfferedAndKeptOnOk)
{
    model->SetColumn("WORKFLOW_STATE", "Workflow_State_Name", "Initial", WF::kInnerBegin);
    model->SetColumn("WORKFLOW_PROCESS_LINK_BY_STATE", "NextProcessBeginState_Tag", "-1", WF::kInitial);
    ASSERT_NE(Open(), nullptr);
    CString shown;
    OpenState(WF::kInitial, [&](CStateDefinitionDlg& dlg) {
        shown = Text(dlg, IDC_SD_NEXT_STATE);
        UserClick(IDC_SD_OK);
    });
    EXPECT_EQ(shown, "开始 :11");
    EXPECT_EQ(Row("SELECT NextProcessBeginState_Tag FROM WORKFLOW_PROCESS_LINK_BY_STATE WHERE Tag = 1"), "11");
}

TEST_F(StateDialogTest, DeletingAChosenEndStateRewritesTheStoredListAtOnce)
{
    model->SetColumn("WORKFLOW_PROCESS_LINK_BY_STATE", "PreviousProcessEndState_Tags", ",12,15,", WF::kToShip);
    model->SetColumn("WORKFLOW_PROCESS_LINK_BY_STATE", "PreviousProcessEndState_Tags", "", WF::kToApprove);
    ASSERT_NE(Open(), nullptr);
    OpenState(WF::kToShip, [&](CStateDefinitionDlg& dlg) {
        const std::vector<CString> rows = ListRows(dlg);
        ASSERT_EQ(rows.size(), 2u);
        UserSelect(IDC_SD_PREVIOUS_LIST, rows[0].Find(":12") >= 0 ? 0 : 1);
        UserClick(IDC_SD_DELETE_PREVIOUS);
        EXPECT_EQ(ListRows(dlg), std::vector<CString>{"失败 :15"});
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(Ends(WF::kToShip), ",15,");
}

TEST_F(StateDialogTest, AnEndStateAnotherStateUsesIsNotAddedAndASiblingsNameIsRefused)
{
    ASSERT_NE(Open(), nullptr);
    CString name;
    std::vector<CString> rows;
    OpenState(WF::kToApprove, [&](CStateDefinitionDlg& dlg) {
        // 12 leads into to_Ship already.
        dialogs.Add<CChooseNameDlg>([](CChooseNameDlg& chooser) {
            chooser.m_nID = 12;
            chooser.m_strName = "done :12";
            chooser.m_strText = "完成 :12";
            chooser.EndDialog(IDOK);
        });
        UserClick(IDC_SD_ADD_PREVIOUS);
        rows = ListRows(dlg);
        // to_Ship leaves the same step: its name cannot be taken.
        boxes.Answer(IDOK);
        UserType(IDC_SD_NAME, "to_Ship");
        UserClick(IDC_SD_DESCRIPTION);
        name = dlg.m_strName;
        boxes.Answer(IDYES);
        UserClick(IDCANCEL);
    });
    EXPECT_EQ(rows, std::vector<CString>{"失败 :15"});
    EXPECT_EQ(name, "to_Approve");
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().front().text,
              "Caution! State Name 'to_Ship' already exists. (1) you need use other new name, or (2) choose a name "
              "from dialog's existed list.\nOne process's two exited ststes have no the same name, and all end states "
              "have the same name.");
}

TEST_F(StateDialogTest, CancelAfterDeletingAnEndConditionPutsTheBoxRowBack)
{
    ExecuteModelSql("UPDATE WORKFLOW_PROCESS SET Link_To_End_States = 'to_Ship:2;to_Approve:8', "
                    "End_Conditions = 'ok;bad' WHERE Tag = 1");
    // Check Order's workflow without end states: the end condition stands in the list.
    ExecuteModelSql("DELETE FROM WORKFLOW_PROCESS_LINK_BY_STATE WHERE WorkflowProcess_ID = 21 AND NextProcessTag < 0");
    model->SetColumn("WORKFLOW_PROCESS_LINK_BY_STATE", "PreviousProcessEndState_Tags", "", WF::kToShip);
    theApp.m_nWorkingPhase = 32;
    ASSERT_NE(Open(), nullptr);
    OpenState(WF::kToShip, [&](CStateDefinitionDlg& dlg) {
        EXPECT_EQ(ListRows(dlg), std::vector<CString>{"ok"});
        EXPECT_TRUE(Shown(dlg, IDC_SD_DELETE_PREVIOUS));
        // The row stands in the hidden list; the dialog's own selection stands for the user's.
        static_cast<CListBox*>(dlg.GetDlgItem(IDC_SD_PREVIOUS_LIST))->SetCurSel(0);
        boxes.Answer(IDYES);
        UserClick(IDC_SD_DELETE_PREVIOUS);
        EXPECT_EQ(Row("SELECT Link_To_End_States || '/' || End_Conditions FROM WORKFLOW_PROCESS WHERE Tag = 1"),
                  "to_Approve:8/bad");
        boxes.Answer(IDYES);
        UserClick(IDCANCEL);
    });
    EXPECT_EQ(Row("SELECT Link_To_End_States || '/' || End_Conditions FROM WORKFLOW_PROCESS WHERE Tag = 1"),
              "to_Ship:2;to_Approve:8/ok;bad");
}

TEST_F(StateDialogTest, TheStartStateBoxAsksBeforeReplacingAndRefusesAFormsState)
{
    ExecuteModelSql("UPDATE PROJECT_INFO SET Start_State_Tag = 7");
    struct Case
    {
        const char* ownerType;
        int answer; // 0: no question
        int startAfter;
    } cases[] = {{"Folder", IDYES, 2}, {"Folder", IDNO, 7}, {"Web Form", 0, 7}};
    for (const Case& c : cases) {
        CString sql;
        sql.Format("UPDATE Matter SET Data_Type = '%s' WHERE Matter_ID = %ld", c.ownerType, model->m_nOrder);
        ExecuteModelSql(sql);
        ExecuteModelSql("UPDATE PROJECT_INFO SET Start_State_Tag = 7");
        ASSERT_NE(Open(), nullptr);
        int checked = -1;
        OpenState(WF::kToShip, [&](CStateDefinitionDlg& dlg) {
            if (c.answer)
                boxes.Answer(c.answer);
            UserClick(IDC_SD_STARTING_STATE);
            checked = static_cast<CButton*>(dlg.GetDlgItem(IDC_SD_STARTING_STATE))->GetCheck();
            UserClick(IDC_SD_OK);
        });
        EXPECT_EQ(checked, c.startAfter == 2 ? 1 : 0) << c.ownerType << c.answer;
        EXPECT_EQ(Row("SELECT Start_State_Tag FROM PROJECT_INFO"), std::to_string(c.startAfter)) << c.ownerType;
        if (c.answer) {
            EXPECT_EQ(boxes.Boxes().front().text, "This project originally has a starting state (ID= 7 ).\n"
                                                  "Do you want replace the current state to be the starting state of "
                                                  "this project ?");
        }
        CMessageBoxService::Instance().ClearRecords();
        frame->CloseAllChildren();
        DispatchWaitingMessages();
    }
}

TEST_F(StateDialogTest, AWebFormsDiagramDropsTheProjectStartStateOnlyWhenItIsItsOwn)
{
    ExecuteModelSql("UPDATE PROCESS SET Process_Category = 'Process Web Form' WHERE Process_ID = 7");
    for (long start : {2L, 11L}) {
        CString sql;
        sql.Format("UPDATE PROJECT_INFO SET Start_State_Tag = %ld", start);
        ExecuteModelSql(sql);
        ASSERT_NE(Open(), nullptr);
        OpenState(WF::kToShip, [&](CStateDefinitionDlg&) {
            boxes.Answer(IDYES); // sure to cancel
            if (start == 2)
                boxes.Answer(IDOK); // the start state was deleted
            UserClick(IDCANCEL);
        });
        EXPECT_EQ(Row("SELECT Start_State_Tag FROM PROJECT_INFO"), start == 2 ? "-1" : "11");
        CMessageBoxService::Instance().ClearRecords();
        frame->CloseAllChildren();
        DispatchWaitingMessages();
    }
}

TEST_F(StateDialogTest, TheNextBeginStateIsChosenFromTheNextWorkflowAndCleared)
{
    ASSERT_NE(Open(), nullptr);
    // Initial leads into Check Order, whose workflow begins with "start" (11).
    CString before, offered, after;
    long chosenAfter = 0;
    OpenState(WF::kInitial, [&](CStateDefinitionDlg& dlg) {
        before = Text(dlg, IDC_SD_NEXT_STATE);
        EXPECT_TRUE(Shown(dlg, IDC_SD_PREVIOUS_NOTE)); // nothing before a begin state
        UserClick(IDC_SD_DELETE_NEXT);
        EXPECT_TRUE(Shown(dlg, IDC_SD_ADD_NEXT));
        dialogs.Add<CChooseNameDlg>([&offered](CChooseNameDlg& chooser) {
            auto* pFirst = static_cast<CModelItem*>(chooser.m_pFirstList->GetHead());
            offered = pFirst->m_strSecondText;
            offered.TrimRight();
            chooser.EndDialog(IDOK); // accepted without a selection
        });
        UserClick(IDC_SD_ADD_NEXT);
        after = Text(dlg, IDC_SD_NEXT_STATE);
        chosenAfter = dlg.m_nNextBeginStateTag;
        boxes.Answer(IDYES);
        UserClick(IDCANCEL);
    });
    EXPECT_EQ(before, "开始 :11");
    EXPECT_EQ(offered, "开始 :11");
    EXPECT_EQ(after, "");
    EXPECT_EQ(chosenAfter, -1);
}

// ---- Variables and constants ----

class VariableListTest : public WorkflowDefinitionsTest
{
protected:
    void SetUp() override
    {
        WorkflowDefinitionsTest::SetUp();
        ExecuteModelSql("DELETE FROM System_Defined_Name WHERE List_Name IN ('Process Global Variable Prefix', "
                        "'Process Local Variable Postfix')");
        ExecuteModelSql("INSERT INTO System_Defined_Name (Tag, List_Name, Item_Name) VALUES "
                        "(901, 'Process Global Variable Prefix', 'g'), (902, 'Process Local Variable Postfix', '_loc')");
    }
    // A row with its own key: kind 'L' local, 'G' global, 'C' constant.
    void AddVariable(long id, long process, char kind, LPCTSTR name, LPCTSTR type = "int", LPCTSTR initial = "")
    {
        CString sql;
        sql.Format("INSERT INTO PROCESS_VARIABLE_DEFINITION (Var_ID, Process_ID, Class_Name, Class_ObjectID, "
                   "Variable_Name, Initial_Value, Is_Local_Variable, Is_Defined_Constant) VALUES (%ld, %ld, '%s', 0, "
                   "'%s', '%s', %d, %d)",
                   id, process, type, name, initial, kind == 'L' ? 1 : 0, kind == 'C' ? 1 : 0);
        ExecuteModelSql(sql);
    }
    // The list's next answer: the button, after selecting the row that holds the text.
    void ListAnswer(UINT button, CString row = "")
    {
        dialogs.Add<CListOpenDlg>([button, row](CListOpenDlg& dlg) {
            auto* pList = static_cast<CListBox*>(dlg.GetDlgItem(IDC_ELEMENT_LIST));
            for (int i = 0; i < pList->GetCount() && !row.IsEmpty(); ++i) {
                CString text;
                pList->GetText(i, text);
                if (text.Find(row) >= 0)
                    UserSelect(IDC_ELEMENT_LIST, i);
            }
            UserClick(button);
        });
    }
    std::string Names(const char* where)
    {
        return Row(CString("SELECT group_concat(Variable_Name, ',') FROM (SELECT Variable_Name FROM "
                           "PROCESS_VARIABLE_DEFINITION WHERE ") +
                   where + " ORDER BY Var_ID)");
    }
};

TEST_F(VariableListTest, NamesOpenWithoutPrefixOrPostfixAndAreStoredWithThem)
{
    AddVariable(1, 7, 'G', "gCount");
    AddVariable(2, 7, 'L', "x_loc");
    AddVariable(3, 7, 'L', "y");
    struct Case
    {
        int local;
        const char* row;
        const char* opened;
        long id;
        const char* stored;
    } cases[] = {{0, "gCount", "Count", 1, "gCount"}, {1, "x_loc", "x", 2, "x_loc"}, {1, ")   y", "y", 3, "y_loc"}};
    for (const Case& c : cases) {
        CString opened;
        ListAnswer(IDOK, c.row);
        dialogs.Add<CVariableDefinitionDlg>([&opened](CVariableDefinitionDlg& dlg) {
            opened = dlg.m_strVariableName;
            dlg.EndDialog(IDOK);
        });
        ListAnswer(IDCANCEL, c.row);
        EXPECT_EQ(ShowVariableDefinitionList(7, c.local, 0), c.id);
        EXPECT_EQ(opened, c.opened);
        CString where;
        where.Format("Var_ID = %ld", c.id);
        EXPECT_EQ(Names(where), c.stored);
    }
}

TEST_F(VariableListTest, ANewNameMustNotCollideByTheRulesOfItsKind)
{
    AddVariable(1, 21, 'L', "total_loc");
    AddVariable(2, 21, 'G', "gsum");
    AddVariable(3, 21, 'C', "MAXN");
    struct Case
    {
        int local, constant;
        const char* name; // as typed, without prefix or postfix
        const char* message; // "" when stored
    } cases[] = {
        {1, 0, "total", ""}, // a local name of another process
        {1, 0, "gsum", ""},  // stored as gsum_loc: no collision
        {0, 0, "sum", "Warning ! This defining variable name is the same as an existed global variable."},
        {0, 1, "MAXN", "Warning ! This defining variable name is the same as an existed constant definition."},
        {0, 1, "total_loc", "Warning ! This defining variable name is the same as an existed local variable."},
        {1, 0, "", "Wrong! The item name is nothing."},
    };
    for (const Case& c : cases) {
        const std::string before = Row("SELECT COUNT(*) FROM PROCESS_VARIABLE_DEFINITION");
        ListAnswer(IDC_LIST_NEW);
        CString name = c.name;
        if (c.constant)
            dialogs.Add<CProgramConstantDlg>([name](CProgramConstantDlg& dlg) {
                dlg.m_strConstName = name;
                dlg.EndDialog(IDOK);
            });
        else
            dialogs.Add<CVariableDefinitionDlg>([name](CVariableDefinitionDlg& dlg) {
                dlg.m_strVariableName = name;
                dlg.EndDialog(IDOK);
            });
        ListAnswer(IDCANCEL);
        if (*c.message)
            boxes.Answer(IDOK);
        ShowVariableDefinitionList(7, c.local, c.constant);
        const int added = std::stoi(Row("SELECT COUNT(*) FROM PROCESS_VARIABLE_DEFINITION")) - std::stoi(before);
        EXPECT_EQ(added, *c.message ? 0 : 1) << c.name;
        if (*c.message) {
            EXPECT_EQ(boxes.LastText(), c.message) << c.name;
        }
    }
    EXPECT_EQ(Names("Process_ID = 7"), "total_loc,gsum_loc");
}

TEST_F(VariableListTest, DeletingAMessageIdVariableTakesItsStringAlongOnlyOnYes)
{
    AddVariable(5, 7, 'L', "hello_loc", "UINT", "IDS_HELLO");
    ExecuteModelSql("INSERT INTO STRING_TABLE (Variable, String_Name, StringTable_Category) VALUES ('x', 'IDS_HELLO', "
                    "'message'), ('y', 'IDS_HELLO', 'dialog')");
    for (int answer : {IDNO, IDYES}) {
        ListAnswer(IDC_LIST_DELETE, "hello_loc");
        ListAnswer(IDCANCEL);
        boxes.Answer(answer);
        if (answer == IDYES)
            boxes.Answer(IDOK);
        ShowVariableDefinitionList(7, 1, 0);
        EXPECT_EQ(boxes.Boxes().front().text, "Do you really want to delete 'UINT    hello_loc  =  IDS_HELLO'?");
        EXPECT_EQ(Row("SELECT COUNT(*) FROM PROCESS_VARIABLE_DEFINITION"), answer == IDYES ? "0" : "1");
        EXPECT_EQ(Row("SELECT group_concat(StringTable_Category) FROM STRING_TABLE WHERE String_Name = 'IDS_HELLO'"),
                  answer == IDYES ? "dialog" : "message,dialog");
        if (answer == IDYES) {
            EXPECT_EQ(boxes.LastText(), "A string was deleted in 'String Table' ! ");
        }
        CMessageBoxService::Instance().ClearRecords();
    }
}

TEST_F(VariableListTest, AddLocalVariableStoresTheProgrammingNameWithThePostfix)
{
    ASSERT_NE(Open(), nullptr);
    AddVariable(1, 21, 'G', "order_no_loc");
    struct Case
    {
        const char* typed;
        const char* message; // the last message
        const char* stored;  // the process's local variables afterwards
    } cases[] = {
        {"order id", "You may change this variable's value or delete this variable \nin the item 'Edit'/‘Local Variable "
                     "In Current Process’ of above menu.",
         "order_id_loc"},
        {"order no", "Warning ! This defining variable name is the same as an existed global variable.", "order_id_loc"},
        {"订单", "Warning! the 'Name' must be made of English/Latin characters.", "order_id_loc"},
    };
    for (const Case& c : cases) {
        CString typed = c.typed;
        dialogs.Add<CNameInputDlg>([typed](CNameInputDlg&) {
            UserType(IDC_NAME_EDIT, typed);
            UserClick(IDC_NAME_OK);
        });
        boxes.Answer(IDOK);
        boxes.Answer(IDOK);
        EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_LOCAL_VARIABLE));
        EXPECT_EQ(boxes.LastText(), c.message) << c.typed;
        EXPECT_EQ(Names("Process_ID = 7 AND Is_Local_Variable = 1"), c.stored) << c.typed;
        CMessageBoxService::Instance().ClearAnswers();
    }
    EXPECT_EQ(Row("SELECT Class_Name FROM PROCESS_VARIABLE_DEFINITION WHERE Variable_Name = 'order_id_loc'"), "long");
    EXPECT_EQ(ShowLocalVariables, 1);
}

TEST_F(VariableListTest, APersonDefinesALocalVariableAndCodesAStepWithIt)
{
    // The local postfix that the expression checker knows.
    ExecuteModelSql("UPDATE System_Defined_Name SET Item_Name = '_L' WHERE Tag = 902");
    ExecuteModelSql("DELETE FROM Class_Source");
    ExecuteModelSql("INSERT INTO Class_Source (Class_Name, Data_Initial_Value) VALUES ('double', '0.0'), ('long', '0')");
    ASSERT_NE(Open(), nullptr);
    const auto enter = [this](CString text) {
        dialogs.Add<CNameInputDlg>([text](CNameInputDlg&) {
            UserType(IDC_NAME_EDIT, text);
            UserClick(IDC_NAME_OK);
        });
    };

    // Edit > Local Variable, New: the dialog filled by its buttons and the class list, Accept.
    ListAnswer(IDC_LIST_NEW);
    dialogs.Add<CVariableDefinitionDlg>([&](CVariableDefinitionDlg& dlg) {
        enter("rate");
        UserClick(737);
        auto* pClasses = (CComboBox*)dlg.GetDlgItem(734);
        UserSelect(734, pClasses->FindStringExact(-1, "double"));
        enter("2.5");
        boxes.Answer(IDYES);
        UserClick(646);
        UserClick(IDOK);
    });
    std::vector<CString> listed;
    dialogs.Add<CListOpenDlg>([&listed](CListOpenDlg& dlg) {
        auto* pList = static_cast<CListBox*>(dlg.GetDlgItem(IDC_ELEMENT_LIST));
        for (int i = 0; i < pList->GetCount(); ++i) {
            CString line;
            pList->GetText(i, line);
            listed.push_back(line);
        }
        UserClick(IDCANCEL);
    });
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_LOCAL_VARIABLES));
    EXPECT_EQ(Row("SELECT Class_Name || '|' || Variable_Programming_Name || '|' || Initial_Value || '|' || "
                  "Is_Local_Variable || '|' || Process_ID FROM PROCESS_VARIABLE_DEFINITION WHERE Variable_Name = "
                  "'rate_L'"),
              "double|rate_L|2.5|1|7");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_GE(listed[0].Find("rate_L"), 0) << listed[0];

    // The code of a step of the workflow, written with the variable list and the pad.
    const auto editorText = [](CProgramCodingDlg& dlg) {
        CString text;
        dlg.m_pEditor->GetText(text);
        return text;
    };
    const auto pickVariable = [](CProgramCodingDlg& dlg) {
        auto* pList = (CComboBox*)dlg.GetDlgItem(23289);
        for (int i = 0; i < pList->GetCount(); ++i) {
            CString line;
            pList->GetLBText(i, line);
            if (line.Find("rate_L") >= 0) {
                UserSelect(23289, i);
                AdvanceClock(150);
                return;
            }
        }
        ADD_FAILURE() << "rate_L is not listed";
    };
    // The checker finds a local variable of the process selected last: a person opens the workflow
    // by pressing its process in the Work directory, which this test skips, so it names the
    // process as that press would.
    const CString savedProcess = SelectedProcessId;
    SelectedProcessId = "7";
    dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
        EXPECT_EQ(editorText(dlg), "");
        AdvanceClock(150);
        UserClick(23147); // If Run
        AdvanceClock(150);
        EXPECT_EQ(editorText(dlg), "if(<<Condition>>) <<Process>>;");
        pickVariable(dlg);
        UserClick(23149); // >
        AdvanceClock(150);
        EXPECT_EQ(editorText(dlg), "if(rate_L><<Condition>> ) <<Process>>;");
        UserClick(23165); // Delete =>: the whole placeholder goes
        UserType(dlg.m_pEditor->m_hWnd, "0");
        UserClick(3089); // To Next Blank
        UserClick(23165);
        UserType(dlg.m_pEditor->m_hWnd, "rate_L = rate_L * 2");
        EXPECT_EQ(editorText(dlg), "if(rate_L>0)rate_L = rate_L * 2;");
        UserClick(3086);
    });
    theModelService.OpenProcessCoding(WF::kShipGoods);
    const CString stored = Row("SELECT Program_Codes FROM PROCESS WHERE Process_ID = 22").c_str();
    EXPECT_EQ(stored, "if(rate_L>0)rate_L=rate_L*2");

    // Opened again it shows the code; a statement that ends on its operator is refused and
    // changes nothing.
    dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
        EXPECT_EQ(editorText(dlg), stored);
        UserClick(23206); // typing on
        UserClick(dlg.m_pEditor->m_hWnd);
        UserKey(VK_END, MK_CONTROL);
        UserKey(VK_HOME, MK_CONTROL | MK_SHIFT);
        UserType(dlg.m_pEditor->m_hWnd, "a = b +");
        boxes.Answer(IDOK);
        UserClick(3086);
        EXPECT_EQ(boxes.LastText().Find("Error ocurred at the end of the text. Please check it.\nLine 1, column 7: "), 0)
            << boxes.LastText();
        EXPECT_TRUE(dlg.ContinueModal()) << "the dialog stays";
        boxes.Answer(IDYES);
        UserClick(3106);
    });
    theModelService.OpenProcessCoding(WF::kShipGoods);
    EXPECT_EQ(CString(Row("SELECT Program_Codes FROM PROCESS WHERE Process_ID = 22").c_str()), stored);
    SelectedProcessId = savedProcess;
}
