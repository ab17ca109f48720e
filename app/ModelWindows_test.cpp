#include "app/ModelWindows.h"

#include "app/DefinitionViews.h"
#include "browser/IEHtmlView.h"
#include "common/ModelDatabase.h"
#include "diagram/GraphicsObject.h"
#include "model/MatterObject.h"
#include "platform/ui/FileDialog.h"
#include "testing/TempFolder.h"
#include "app/MainFrameTestSupport_test.h"
#include "common/Globals.h"
#include "common/ModelTables.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "dialogs/ListOpenDlg.h"
#include "platform/ui/ListBox.h"
#include "diagram/TreeDoc.h"
#include "platform/ui/MDIFrameWnd.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemDirectoryFixture.h"
#include "workflow/ProcessDirectoryDlg.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ModelWindowRules, MenusPlacementSizesAndCalculationTitles)
{
    struct MenuCase
    {
        int phase, native;
        UINT form, process;
    };
    const MenuCase menus[] = {{2, 0, 28, 32}, {2, 1, 10048, 10052}, {2 | 32, 0, 28, 32}, {32, 1, 52, 52},
                              {4, 0, 42, 42}, {8, 0, 46, 46},       {16, 0, 37, 37},     {0, 0, 37, 37},
                              {1, 1, 37, 37}};
    for (const MenuCase& c : menus) {
        EXPECT_EQ(DefinitionFormMenu(c.phase, c.native, false), c.form) << c.phase << "/" << c.native;
        EXPECT_EQ(DefinitionFormMenu(c.phase, c.native, true), c.process) << c.phase << "/" << c.native;
    }
    EXPECT_EQ(DefinitionFormLeft(1200), 270);
    EXPECT_EQ(DefinitionFormLeft(900), 176);
    EXPECT_EQ(DefinitionFormLeft(500), -224);

    struct SizeCase
    {
        long width, height;
        int cx, cy;
    };
    const SizeCase sizes[] = {{0, 500, 750, 770}, {-5, 500, 750, 770}, {10001, 500, 750, 770},
                              {600, 0, 750, 770}, {10000, 1, 10000, 1}, {640, 480, 640, 480}};
    for (const SizeCase& c : sizes) {
        int cx = 0, cy = 0;
        WorkflowWindowSize(c.width, c.height, cx, cy);
        EXPECT_EQ(cx, c.cx) << c.width << "x" << c.height;
        EXPECT_EQ(cy, c.cy) << c.width << "x" << c.height;
    }

    EXPECT_EQ(CalculationTitle(-1, "Ship", "Order Form", 7), "Calculation For The Form Item:   ***   Order Form  :7   ***");
    EXPECT_EQ(CalculationTitle(-10, "Ship", "Order Form", 7), "Calculation For The Form Item:   ***   Order Form  :7   ***");
    EXPECT_EQ(CalculationTitle(12, "Ship", "Order Form", 7),
              "Calculation for The Data Assignment:   ***   Ship :12   ( :7)   ***");
}

class ModelWindowsTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<DirectoryModelFixture>();
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        model.reset();
        MainFrameTest::TearDown();
    }
    CString ActiveTitle()
    {
        CMDIChildWnd* pChild = frame->MDIGetActive();
        return pChild && pChild->GetActiveDocument() ? pChild->GetActiveDocument()->GetTitle() : CString();
    }
    std::unique_ptr<DirectoryModelFixture> model;
};

TEST_F(ModelWindowsTest, DirectoriesGetTheirHolderAndTitles)
{
    model->AddObject("Order");
    model->OpenDirectories();
    frame->OnObjectDirectory();
    auto* pDoc = dynamic_cast<CTreeDoc*>(frame->MDIGetActive()->GetActiveDocument());
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->m_pDiagram, theApp.m_pObjectDiagram);
    EXPECT_EQ(pDoc->m_pContainer, theApp.m_pObjectDiagram->m_pContainer);
    EXPECT_EQ(pDoc->m_nDeletionKind, 1);
    EXPECT_EQ(pDoc->GetTitle(), " Data_Object Directory        Show [ Database Key Words ] In Some Pink Node");
    frame->OnProcessDirectory();
    EXPECT_EQ(ActiveTitle(), " Process Directory");
    frame->OnActorDirectory();
    EXPECT_EQ(ActiveTitle(), " Actor Directory");
}

TEST_F(ModelWindowsTest, NewObjectFromTheListGetsARowANodeAndItsForm)
{
    model->OpenDirectories();
    theApp.m_nWorkingPhase = 2;
    const long rowsBefore = model->CountRows("Matter");
    DialogScript dialogs;
    dialogs.Add<CProcessDirectoryDlg>([](CProcessDirectoryDlg&) { UserClick(IDC_LIST_NEW); });
    frame->OnObjectList();
    EXPECT_EQ(model->CountRows("Matter"), rowsBefore + 1);
    auto* pView = dynamic_cast<CMatterDesignView*>(frame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    auto* pDoc = dynamic_cast<COrvoDoc*>(pView->GetDocument());
    ASSERT_NE(pDoc, nullptr);
    ASSERT_NE(pDoc->m_pElement, nullptr);
    EXPECT_EQ(ActiveTitle().Left(31), "Data_Object Definition Form - ");

    // Placed at the top, 270 from the left or nearer in a narrow frame (in the MDI client's
    // coordinates), and moved further left where the form would run past the MDI area.
    CRect client;
    frame->GetClientRect(&client);
    CRect area;
    ::GetClientRect(frame->m_hWndMDIClient, &area);
    CRect placed;
    frame->MDIGetActive()->GetWindowRect(&placed);
    ::MapWindowPoints(nullptr, ::GetParent(frame->MDIGetActive()->m_hWnd), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.left, std::max(0, std::min(DefinitionFormLeft(client.Width()), area.Width() - placed.Width())));
    EXPECT_EQ(placed.top, 0);
    EXPECT_LE(placed.right, area.right);
}

TEST_F(ModelWindowsTest, OkWithoutSelectionOpensNothingAndUsedRelationsStay)
{
    model->AddProcess("Ship");
    model->OpenDirectories();
    DialogScript dialogs;
    dialogs.Add<CProcessDirectoryDlg>([](CProcessDirectoryDlg& dlg) {
        static_cast<CListBox*>(dlg.GetDlgItem(IDC_ELEMENT_LIST))->SetCurSel(-1);
        UserClick(IDOK);
    });
    frame->OnProcessList();
    EXPECT_EQ(frame->MDIGetActive(), nullptr);

    const long order = model->AddObject("Order");
    const long item = model->AddObject("Item");
    const long relation = model->AddRelationType("Contains");
    model->AddRelationLink(relation, order, item);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    dialogs.Add<CListOpenDlg>([](CListOpenDlg&) {
        UserSelect(IDC_ELEMENT_LIST, 0);
        UserClick(IDC_LIST_DELETE);
    });
    long id = 0;
    EXPECT_EQ(PickModelElement(PICK_KIND_RELATION, id), 0);
    EXPECT_EQ(boxes.LastText(), "The Relation is currently in use.  You must first remove all reference.");
    EXPECT_EQ(model->CountRows("INHERIT_MATTER", ""), 1) << "nothing deleted";
}

TEST_F(ModelWindowsTest, SimpleProcessDirectoryRefusesNewAndNoSelection)
{
    model->AddProcess("Ship");
    model->OpenDirectories();
    MessageBoxScript boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    DialogScript dialogs;
    dialogs.Add<CProcessDirectoryDlg>([](CProcessDirectoryDlg& dlg) {
        dlg.GetDlgItem(IDC_LIST_NEW)->ShowWindow(SW_SHOW);
        UserClick(IDC_LIST_NEW);
    });
    dialogs.Add<CProcessDirectoryDlg>([](CProcessDirectoryDlg& dlg) {
        static_cast<CListBox*>(dlg.GetDlgItem(IDC_ELEMENT_LIST))->SetCurSel(-1);
        UserClick(IDOK);
    });
    frame->OnSimpleProcessDirectory();
    frame->OnSimpleProcessDirectory();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"New or Delete process is not allowed in State Transition Diagram.",
                                                   "No Data_Object selected. Please select an Data_Object."}));
}

TEST_F(ModelWindowsTest, DeleteInThePickerAsksAndDeletesOnlyOnYes)
{
    const long order = model->AddObject("Order");
    model->OpenDirectories();
    auto deleteFirst = [](CProcessDirectoryDlg&) {
        UserSelect(IDC_ELEMENT_LIST, 0);
        UserClick(IDC_LIST_DELETE);
    };
    CString filter;
    filter.Format("Matter_ID = %ld", order);
    struct Case
    {
        int answer;
        long rows;
        int versionStep;
    };
    const Case cases[] = {{IDNO, 1, 0}, {IDYES, 0, 1}};
    for (const Case& c : cases) {
        DialogScript dialogs;
        MessageBoxScript boxes;
        dialogs.Add<CProcessDirectoryDlg>(deleteFirst);
        dialogs.Add<CProcessDirectoryDlg>([](CProcessDirectoryDlg& dlg) { dlg.EndDialog(IDCANCEL); });
        boxes.Answer(c.answer);
        const long version = theApp.m_nModelVersion;
        long id = 0;
        EXPECT_EQ(PickModelElement(PICK_KIND_OBJECT, id), 0);
        EXPECT_EQ(boxes.LastText(), "Do you really want to delete 'Order'?");
        EXPECT_EQ(model->CountRows("Matter", filter), c.rows);
        EXPECT_EQ(theApp.m_nModelVersion, version + c.versionStep);
        // The list itself stays as it was after the deletion: nothing opens.
        frame->OnObjectList();
        EXPECT_EQ(frame->MDIGetActive(), nullptr);
    }
}

TEST_F(ModelWindowsTest, AWebFormWithoutAPageAsksForOne)
{
    const long formId = model->AddObject("Shop Page");
    model->OpenDirectories();
    CString filter;
    filter.Format("Matter_ID = %ld", formId);
    DialogScript dialogs;

    // Cancel: the page window opens empty and the form keeps its show name.
    dialogs.Add<CFileDialog>([](CFileDialog& dlg) {
        EXPECT_EQ(CString(dlg.m_ofn.lpstrTitle), "Choose A Web Page Name");
        UserClick(IDCANCEL);
    });
    long id = formId;
    frame->OpenFormWebPage("", CMatterObject::LoadOrCreate(id), -1, -1, 0);
    // The page window is a top-level window of its own, not a child of the main frame.
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    ASSERT_EQ(CIEHtmlFrame::OpenFrames().size(), 1u);
    EXPECT_EQ(CIEHtmlFrame::OpenFrames().back()->GetParent(), nullptr);
    auto* pDoc = dynamic_cast<CIEHtmlDoc*>(CIEHtmlFrame::OpenFrames().back()->GetActiveDocument());
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->m_strPagePath, "");
    const CString shownBefore = pDoc->m_pPageObject->m_strShowName;
    CIEHtmlFrame::CloseAll();
    EXPECT_TRUE(CIEHtmlFrame::OpenFrames().empty());

    // A page chosen: it becomes the form's show name, in the model too.
    TempFolder pages;
    const CString page = pages.Write("shop.htm", "<html></html>");
    dialogs.Add<CFileDialog>([&](CFileDialog&) {
        UserType(edt1, page);
        UserClick(IDOK);
    });
    id = formId;
    frame->OpenFormWebPage("", CMatterObject::LoadOrCreate(id), -1, -1, 0);
    ASSERT_EQ(CIEHtmlFrame::OpenFrames().size(), 1u);
    pDoc = dynamic_cast<CIEHtmlDoc*>(CIEHtmlFrame::OpenFrames().back()->GetActiveDocument());
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->m_strPagePath, page);
    EXPECT_EQ(pDoc->m_pPageObject->m_strShowName, page);
    EXPECT_NE(shownBefore, page);
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    ASSERT_FALSE(set.IsEOF());
    EXPECT_EQ(set.m_FormShow_Name, page);
    set.Close();
    CIEHtmlFrame::CloseAll();
}

TEST_F(ModelWindowsTest, NewActorGetsANodeAndANewProcessNone)
{
    model->OpenDirectories();
    theApp.m_nWorkingPhase = 2;
    CGraphicsContainer* pActors = theApp.m_pActorDiagram->m_pContainer;
    CGraphicsContainer* pProcesses = theApp.m_pProcessDiagram->m_pContainer;
    const INT_PTR actorNodes = pActors->m_treeNodes.GetCount();
    const INT_PTR processNodes = pProcesses->m_treeNodes.GetCount();
    const long actorRows = model->CountRows("ACTOR");
    const long processRows = model->CountRows("PROCESS");
    DialogScript dialogs;
    dialogs.Add<CProcessDirectoryDlg>([](CProcessDirectoryDlg&) { UserClick(IDC_LIST_NEW); });
    dialogs.Add<CProcessDirectoryDlg>([](CProcessDirectoryDlg&) { UserClick(IDC_LIST_NEW); });
    frame->OnActorList();
    EXPECT_EQ(model->CountRows("ACTOR"), actorRows + 1);
    ASSERT_EQ(pActors->m_treeNodes.GetCount(), actorNodes + 1);
    auto* pNode = static_cast<CGraphicsObject*>(pActors->m_treeNodes.GetTail());
    EXPECT_EQ(pNode->m_rect, CRect(0, 0, 10, -10));
    frame->OnProcessList();
    EXPECT_EQ(model->CountRows("PROCESS"), processRows + 1);
    EXPECT_EQ(pProcesses->m_treeNodes.GetCount(), processNodes);
}
