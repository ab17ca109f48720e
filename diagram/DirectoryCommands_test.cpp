// The shop model's directory windows under a person's right button and double click: the popup of
// what lies under the pointer, the definitions a double click opens, the closing checks, and the
// definition, sub-node, find, list, enabling, window and tutorial commands.

#include "diagram/DirectoryViewTestSupport_test.h"

#include "dialogs/NameInputDlg.h"
#include "browser/IEHtmlView.h"
#include "common/ModelTables.h"
#include "diagram/DiagramTestSupport_test.h"
#include "editor/sheets/ListNameDescriptionDlg.h"
#include "dialogs/FormItemDefinitionDlg.h"
#include "platform/core/Path.h"
#include "platform/sys/Clock.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Menu.h"
#include "platform/ui/VirtualKeys.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/SqliteQuery.h"
#include "expression/coding/ProgramCodingDlg.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// The command ids and captions of a popup, sub-popups flattened in order ("[" caption for one).
std::vector<std::pair<UINT, CString>> MenuItems(HMENU hMenu)
{
    std::vector<std::pair<UINT, CString>> items;
    CMenu* pMenu = CMenu::FromHandle(hMenu);
    for (int i = 0; i < (int)pMenu->GetMenuItemCount(); ++i) {
        CString caption;
        pMenu->GetMenuString(i, caption, MF_BYPOSITION);
        if (HMENU hSub = ::GetSubMenu(hMenu, i)) {
            items.push_back({0, "[" + caption});
            for (auto& item : MenuItems(hSub))
                items.push_back(item);
        } else {
            items.push_back({pMenu->GetMenuItemID(i), caption});
        }
    }
    return items;
}

std::vector<std::pair<UINT, CString>> ResourceMenuItems(UINT id)
{
    CMenu menu;
    EXPECT_TRUE(menu.LoadMenu(id)) << id;
    auto items = MenuItems(::GetSubMenu(menu.m_hMenu, 0));
    menu.DestroyMenu();
    return items;
}

std::vector<UINT> CommandIds(const std::vector<std::pair<UINT, CString>>& items)
{
    std::vector<UINT> ids;
    for (const auto& item : items)
        if (item.first)
            ids.push_back(item.first);
    return ids;
}

// The rows of the tables an Add writes, as the model file holds them.
std::vector<std::string> AddedToRows(const CString& modelPath)
{
    std::vector<std::string> rows;
    for (const char* table : {"Matter", "Matter_SubMatter", "Form_And_Transfer", "PROCESS", "PROCESS_SUBPROCESS",
                              "PROCESS_MATTER", "ACTOR", "ACTOR_SUBACTOR"}) {
        std::vector<std::string> tableRows = QueryWithSqlite(modelPath, ("SELECT * FROM " + std::string(table)).c_str());
        std::sort(tableRows.begin(), tableRows.end());
        for (const std::string& row : tableRows)
            rows.push_back(std::string(table) + ": " + row);
    }
    return rows;
}

// Records the popups a right click opens, choosing nothing.
struct PopupRecorder
{
    PopupRecorder()
    {
        AfxSetPopupMenuPresenter([this](HMENU hMenu, int x, int y) {
            shown.push_back({MenuItems(hMenu), CPoint(x, y)});
            return 0u;
        });
    }
    ~PopupRecorder() { AfxSetPopupMenuPresenter(nullptr); }
    struct Shown
    {
        std::vector<std::pair<UINT, CString>> items;
        CPoint at;
    };
    std::vector<Shown> shown;
};

void SetShowName(long objectId, LPCTSTR showName)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + Id(objectId);
    set.Open();
    set.Edit();
    set.m_FormShow_Name = showName;
    set.Update();
    set.Close();
}

class DirectoryCommandsTest : public DirectoryViewTest
{
protected:
    void SetUp() override
    {
        DirectoryViewTest::SetUp();
        theApp.m_nWorkingPhase = 2;
        theApp.m_strProjectFolder = project.Path();
    }
    // The class of the view of the active child window, "" without one.
    CString ActiveViewClass()
    {
        CMDIChildWnd* child = frame->MDIGetActive();
        CView* view = child ? child->GetActiveView() : nullptr;
        return view ? CString(view->GetRuntimeClass()->m_lpszClassName) : CString();
    }
    static void RightClick(CTreeView* view, CPoint client)
    {
        UserMouse(view->m_hWnd, WM_RBUTTONDOWN, client, MK_RBUTTON);
        UserMouse(view->m_hWnd, WM_RBUTTONUP, client, 0);
    }
    static void DoubleClick(CTreeView* view, CPoint client)
    {
        Press(view, client);
        UserMouse(view->m_hWnd, WM_LBUTTONDBLCLK, client, MK_LBUTTON);
        UserMouse(view->m_hWnd, WM_LBUTTONUP, client, 0);
    }
    // A point of the view's empty space, below every node.
    static CPoint EmptySpace(CTreeView* view)
    {
        CRect client;
        view->GetClientRect(&client);
        return CPoint(client.right - 10, client.bottom - 10);
    }

    // What the view draws, its texts sorted: the labels of the nodes it shows and its title.
    static std::vector<CString> DrawnTexts(CTreeView* view)
    {
        std::vector<CString> texts;
        const CDisplayList drawing = Draw(view);
        for (const DrawCall& call : drawing.Calls())
            if (call.kind == DrawCall::DrawText || call.kind == DrawCall::ExtTextOut)
                texts.push_back(CString(call.text));
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    TempFolder project;
    SavedValue<CString> projectFolder{theApp.m_strProjectFolder};
    SavedValue<long> stepTag{CurrentWorkflowStepTag};
    SavedValue<int> fromWorkflow{ProcessFormFromWorkflow};
    SavedValue<int> boxMark{WorkflowBoxMark};
};

} // namespace

TEST(DirectoryContextMenu, PopupByCaseWorkingPhaseAndLanguage)
{
    enum { Space = 0, Node = 1, Link = 2 };
    struct Case
    {
        int kind, hit;
        BOOL formLike;
        int phase, native;
        UINT menu;
    };
    const Case cases[] = {
        // Each case in each phase column; the language only counts for Designing and Managing.
        {2, Node, 0, 32 | 2, 1, 23429}, {2, Node, 0, 16, 0, 23425}, {2, Node, 0, 8, 1, 23427},
        {2, Node, 0, 4 | 2, 0, 23423},  {2, Node, 0, 2, 1, 23601},  {2, Node, 0, 1, 0, 23421},
        {1, Node, 0, 32, 0, 23416},     {1, Node, 0, 16, 0, 23410}, {1, Node, 0, 8, 0, 23413},
        {1, Node, 0, 4, 0, 23404},      {1, Node, 0, 1, 1, 23596},  {1, Node, 0, 2, 0, 23404},
        {1, Node, 1, 32, 0, 23544},     {1, Node, 1, 16, 0, 23542}, {1, Node, 1, 8, 0, 23543},
        {1, Node, 1, 4, 0, 23540},      {1, Node, 1, 1, 1, 23598},  {1, Node, 1, 2, 0, 23540},
        {3, Node, 0, 32, 0, 23441},     {3, Node, 0, 16, 0, 23437}, {3, Node, 0, 8, 0, 23439},
        {3, Node, 0, 4, 0, 23435},      {3, Node, 0, 2, 1, 23593},  {3, Node, 0, 2, 0, 23433},
        {1, Link, 0, 32, 0, 23418},     {1, Link, 0, 16, 0, 23412}, {1, Link, 0, 8, 0, 23415},
        {1, Link, 0, 4, 0, 23409},      {1, Link, 0, 2, 1, 23599},  {1, Link, 0, 2, 0, 23406},
        {2, Space, 0, 32, 0, 23430},    {2, Space, 0, 16, 0, 23426}, {2, Space, 0, 8, 0, 23428},
        {2, Space, 0, 4, 0, 23424},     {2, Space, 0, 2, 1, 23602}, {2, Space, 0, 2, 0, 23422},
        {1, Space, 0, 32, 0, 23417},    {1, Space, 0, 16, 0, 23411}, {1, Space, 0, 8, 1, 23414},
        {1, Space, 0, 4, 0, 23408},     {1, Space, 0, 2, 1, 23597}, {1, Space, 0, 2, 0, 23405},
        {3, Space, 0, 32, 0, 23442},    {3, Space, 0, 16, 0, 23438}, {3, Space, 0, 8, 0, 23440},
        {3, Space, 0, 4, 0, 23436},     {3, Space, 0, 2, 1, 23594}, {3, Space, 0, 2, 0, 23434},
        // No phase bit, or a document of no directory kind: no popup.
        {2, Node, 0, 0, 0, 0},          {0, Space, 0, 2, 0, 0},      {0, Node, 0, 2, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTreeView::ContextMenuId(c.kind, c.hit, c.formLike, c.phase, c.native), c.menu)
            << c.kind << " " << c.hit << " " << c.formLike << " " << c.phase << " " << c.native;
}

TEST(DirectoryContextMenu, NativePopupsHoldTheCommandsOfTheirEnglishTwins)
{
    const std::pair<UINT, UINT> twins[] = {{23601, 23421}, {23596, 23404}, {23593, 23433}, {23599, 23406},
                                           {23602, 23422}, {23597, 23405}, {23594, 23434}};
    for (const auto& [native, english] : twins)
        EXPECT_EQ(CommandIds(ResourceMenuItems(native)), CommandIds(ResourceMenuItems(english))) << native;
    // The form-like Object's native popup has Delete after Add.
    std::vector<UINT> form = CommandIds(ResourceMenuItems(23540));
    form.insert(form.begin() + 3, 1937);
    EXPECT_EQ(CommandIds(ResourceMenuItems(23598)), form);
    // The popups of the other phases leave out the adding and colouring commands.
    std::vector<UINT> objectSpace = CommandIds(ResourceMenuItems(23405));
    std::erase_if(objectSpace, [](UINT id) { return id == 1792 || id == 1798 || id == 23196; });
    for (UINT id : {23408u, 23411u, 23414u, 23417u})
        EXPECT_EQ(CommandIds(ResourceMenuItems(id)), objectSpace) << id;
    // Captions as the menus show them.
    auto process = ResourceMenuItems(23421);
    ASSERT_GE(process.size(), 7u);
    EXPECT_EQ(process[3].second, "Add Sub-Process (in same classs with its parent process )");
    EXPECT_EQ(process[5].second, "Find All Workflows (Having This Proces In  It)");
    EXPECT_EQ(process[6].second, "[Coloring");
    EXPECT_EQ(ResourceMenuItems(23597)[5].second, "[查找对话框和視图");
}

TEST_F(DirectoryCommandsTest, RightClickOpensThePopupOfWhatLiesUnderThePointer)
{
    struct Case
    {
        int kind;
        long node; // 0 for empty space
        UINT menu;
        int dx;
    };
    const Case cases[] = {{2, ids.shop, 23421, 25},        {2, 0, 23422, 5},   {1, ids.database, 23404, 25},
                          {1, ids.userInterface, 23404, 25}, {1, 0, 23405, 5}, {3, ids.customer, 23433, 25},
                          {3, 0, 23434, 5}};
    for (const Case& c : cases) {
        CTreeView* view = Open(c.kind);
        ASSERT_NE(view, nullptr);
        PopupRecorder popups;
        const CPoint at = c.node ? AtNode(view, c.node) : EmptySpace(view);
        RightClick(view, at);
        ASSERT_EQ(popups.shown.size(), 1u) << c.menu;
        EXPECT_EQ(popups.shown[0].items, ResourceMenuItems(c.menu)) << c.menu;
        CRect frameRect;
        view->GetParentFrame()->GetWindowRect(&frameRect);
        EXPECT_EQ(popups.shown[0].at, CPoint(frameRect.left + at.x + c.dx, frameRect.top + at.y)) << c.menu;
        if (c.node) {
            EXPECT_EQ(c.kind == 1 ? CurrentObjectId : c.kind == 2 ? CurrentProcessId : CurrentActorId, Id(c.node));
        }
    }
    EXPECT_TRUE(m_boxes.Texts().empty());

    // A form Object in its phases and languages.
    CTreeView* objects = Open(1);

    Expand(objects, {ids.userInterface});
    struct FormCase
    {
        int phase, native;
        UINT menu;
    };
    for (const FormCase& f : {FormCase{4, 0, 23540}, FormCase{1, 1, 23598}, FormCase{8, 1, 23543}}) {
        theApp.m_nWorkingPhase = f.phase;
        NativeLanguageMode = f.native;
        PopupRecorder popups;
        RightClick(objects, AtNode(objects, ids.orderForm));
        ASSERT_EQ(popups.shown.size(), 1u) << f.menu;
        EXPECT_EQ(popups.shown[0].items, ResourceMenuItems(f.menu)) << f.menu;
    }
    NativeLanguageMode = 0;
}

TEST_F(DirectoryCommandsTest, RightClickOnAWebServerOrAnExpandBoxShowsNoPopup)
{
    CTreeView* view = Open(1);
    PopupRecorder popups;
    m_boxes.Answer(IDOK);
    RightClick(view, AtNode(view, ids.webServer));
    EXPECT_EQ(m_boxes.LastText(), "Please add your web HTML files under this web server WWW !");

    // The box left of a node opens or closes it once.
    CGraphicsTreeNode* database = Node(view, ids.database);
    const int opened = database->m_bOpened;
    RightClick(view, AtNode(view, ids.database, 12));
    EXPECT_NE(database->m_bOpened, opened);
    EXPECT_TRUE(popups.shown.empty());
}

TEST_F(DirectoryCommandsTest, ChosenDefinitionOpensTheProcessForm)
{
    CTreeView* view = Open(2);
    AfxQueuePopupMenuChoice(ID_TREE_SIMPLE_DESCRIPTION);
    ProcessFormFromWorkflow = 1;
    RightClick(view, AtNode(view, ids.shop));
    EXPECT_EQ(ActiveViewClass(), "CProcessDesignView");
    EXPECT_EQ(ProcessFormFromWorkflow, 0);
    // A root process stands in no workflow.
    EXPECT_EQ(CurrentWorkflowStepTag, -1);
}

TEST_F(DirectoryCommandsTest, DefinitionOfAProcessInItsParentsWorkflowTakesItsBoxTag)
{
    // Payment's box in the Shop workflow.
    CWorkflowSubProcessSet box(theModelDatabase.m_pDatabase);
    box.m_strFilter = "WorkflowProcess_ID = " + Id(ids.shop) + " AND Sub_Process_ID = " + Id(ids.payProcess);
    box.Open();
    ASSERT_FALSE(box.IsEOF());
    box.Edit();
    box.m_Tag = 77;
    box.Update();
    box.Close();
    CTreeView* view = Open(2);
    Expand(view, {ids.shop});
    view->m_ptRightClick = AtNode(view, ids.payProcess);
    view->OnDefinition();
    EXPECT_EQ(CurrentWorkflowStepTag, 77);
    EXPECT_EQ(ActiveViewClass(), "CProcessDesignView");

    // An open/close box only toggles.
    CTreeView* work = Open(2);
    CGraphicsTreeNode* shop = Node(work, ids.shop);
    const int opened = shop->m_bOpened;
    work->m_ptRightClick = AtNode(work, ids.shop, 12);
    work->OnDefinition();
    EXPECT_NE(shop->m_bOpened, opened);
    EXPECT_EQ(ActiveViewClass(), "CTreeView");
}

TEST_F(DirectoryCommandsTest, DoubleClickOnAProcessOpensWhatItsCategoryAndLabelName)
{
    const long program = model->AddProcess("Order Screen", -1, "Program Form");
    const long plainSave = model->AddProcess("Save", -1, "Program Command");
    const long formOne = model->AddProcess("1::Save", -1, "Program Command");
    const long calculation = model->AddProcess("Sum Up", ids.takeOrder, "Data Assignment");
    const long loose = model->AddProcess("Loose Sum", -1, "Data Assignment");
    model->OpenDirectories();
    struct Case
    {
        long process;
        const char* view;    // the class of the window opened, "CTreeView" for none
        const char* message; // the message shown, or nothing
    };
    const Case cases[] = {
        {program, "CTreeView",
         "Warning ! The command is a ' Program Form ', it is not a workflow. See its definition in Object Directory."},
        {plainSave, "CTreeView", nullptr},
        {formOne, "CWorkflowView", nullptr},
        {ids.shop, "CWorkflowView", nullptr},
        {calculation, "CDataAssignmentView", nullptr},
        {loose, "CTreeView", nullptr},
    };
    for (const Case& c : cases) {
        frame->CloseAllChildren();
        CTreeView* view = Open(2);
        Expand(view, {ids.shop, ids.takeOrder});
        if (c.message)
            m_boxes.Answer(IDOK);
        // A command without a form: its code in the statement editor, cancelled here.
        DialogScript editor;
        if (c.process == plainSave)
            editor.Add<CProgramCodingDlg>([](CProgramCodingDlg& dlg) {
                EXPECT_EQ(dlg.m_pParams->m_nTargetKind, -8);
                EXPECT_EQ(dlg.m_pParams->m_strKindText, "Program Command");
                dlg.EndDialog(IDCANCEL);
            });
        DoubleClick(view, AtNode(view, c.process));
        EXPECT_EQ(ActiveViewClass(), c.view) << c.process;
        EXPECT_EQ(WorkflowBoxMark, -1);
        if (c.message) {
            EXPECT_EQ(m_boxes.LastText(), c.message);
        }
    }

    // "12::Save": the item definition for 12 (the dialog's own definition while it has no items).
    frame->CloseAllChildren();
    CTreeView* view = Open(2);
    Expand(view, {ids.shop, ids.payProcess});
    DialogScript dialogs;
    long defined = 0;
    dialogs.Add<CFormItemDefinitionDlg>([&defined](CFormItemDefinitionDlg& dlg) {
        defined = dlg.m_nItemId;
        UserKey(VK_ESCAPE);
    });
    DoubleClick(view, AtNode(view, ids.saveCommand));
    EXPECT_EQ(defined, ids.loginDialog);
}

TEST_F(DirectoryCommandsTest, DoubleClickOnAFormObjectOpensItsDesignerOrPage)
{
    CTreeView* view = Open(1);
    Expand(view, {ids.userInterface, ids.webServer});
    // The designer's two notes on a new form.
    m_boxes.Answer(IDOK).Answer(IDOK);
    DoubleClick(view, AtNode(view, ids.orderForm));
    EXPECT_EQ(ActiveViewClass(), "CFormingMatterView");
    CRect directory;
    view->GetParentFrame()->GetWindowRect(&directory);
    EXPECT_EQ(directory.Size(), CSize(440, 770));

    // A page of a show name with a folder is looked for in the project's web folder, in lower case.
    SetShowName(ids.homePage, "pages/intro.HTM");
    const CString expected = project.Path() + "\\WWW\\intro.htm";
    m_boxes.Answer(IDOK);
    DoubleClick(view, AtNode(view, ids.homePage));
    EXPECT_EQ(m_boxes.LastText(), "Wannibg! a web page ' " + expected + " ' does not exist.\n" +
                                      "Please add the web page in proper position, then you can double click its "
                                      "name, and display it.");
    std::filesystem::create_directories(project.File("WWW").Str());
    project.Write("WWW/intro.htm", "<html></html>");
    DoubleClick(view, AtNode(view, ids.homePage));
    // The page opens in a browser window of its own.
    CIEHtmlFrame* browser = CIEHtmlFrame::OpenFrames().empty() ? nullptr : CIEHtmlFrame::OpenFrames().back();
    auto* page = browser ? dynamic_cast<CIEHtmlDoc*>(browser->GetActiveDocument()) : nullptr;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_strPagePath, expected);
    CIEHtmlFrame::CloseAll();
}

// The name dialog of every Add that a popup or a double click asks with, ended by Cancel (and Yes
// to its question), or a name the Add refuses after the dialog (the Chinese interface's dialog
// takes any name): no row is written, no node is moved or hidden, nothing stays armed, and the
// directory shows the same when it is opened again.
TEST_F(DirectoryCommandsTest, CancelOfEveryAddAskedFromThePopupOrADoubleClickChangesNothing)
{
    struct Case
    {
        int kind;
        long clicked; // -1: empty space
        UINT command; // 0: a double click
        const char* what;
    };
    const Case cases[] = {
        {1, ids.userInterface, ID_TREE_ADD_SUB_OBJECT, "Add Sub-Object"},
        {1, -1, ID_TREE_ADD_NODE, "Add Object"},
        {1, -1, 0, "double click beside the Objects"},
        {2, ids.shop, ID_TREE_ADD_SUB_OBJECT, "Add Sub-Process"},
        {2, ids.shop, ID_TREE_ADD_SAME_CLASS_PROCESS, "Add Sub-Process in the same class"},
        {2, -1, ID_TREE_ADD_NODE, "Add Process"},
        {2, -1, ID_TREE_ADD_SAME_CLASS_PROCESS, "Add Process in the same class"},
        {2, -1, 0, "double click beside the processes"},
        {3, ids.customer, ID_TREE_ADD_SUB_OBJECT, "Add Sub-Actor"},
        {3, ids.customer, 0, "double click on an actor"},
        {3, -1, ID_TREE_ADD_NODE, "Add Actor"},
        {3, -1, 0, "double click beside the actors"},
    };
    SavedValue<int> language{NativeLanguageMode};
    for (const char* typed : {"", "9 Lives"}) { // "": Cancel
        for (const Case& c : cases) {
            SCOPED_TRACE(CString(c.what) + (*typed ? ", a refused name" : ", Cancel"));
            NativeLanguageMode = *typed ? 1 : 0;
            model->OpenDirectories(); // each case on the directories as the model gives them
            CTreeView* view = Open(c.kind);
            ASSERT_NE(view, nullptr);
            const CPoint at = c.clicked < 0 ? EmptySpace(view) : AtNode(view, c.clicked);
            // The click itself selects what it hits: the same click without an Add comes first, so
            // that what follows is the Add's alone.
            if (c.command) {
                AfxQueuePopupMenuChoice(0);
                RightClick(view, at);
            } else {
                Press(view, at);
            }
            const std::vector<std::string> rows = AddedToRows(model->ModelPath());
            const std::vector<CString> shown = DrawnTexts(view);
            const size_t boxes = m_boxes.Texts().size();

            DialogScript dialogs;
            BOOL keptOpen = FALSE;
            dialogs.Add<CNameInputDlg>([this, typed, &keptOpen](CNameInputDlg& dlg) {
                if (*typed) {
                    m_boxes.Answer(IDOK); // the identifier check's refusal
                    UserType(IDC_NAME_EDIT, typed);
                    UserClick(IDC_NAME_OK);
                    // An add that places at once under the clicked node judges the name in the box,
                    // which stays open for another: the user then gives up.
                    keptOpen = dlg.ContinueModal();
                    if (keptOpen) {
                        m_boxes.Answer(IDYES); // "Are You Sure To Cancel  ?"
                        UserClick(IDC_NAME_CANCEL);
                    }
                } else {
                    m_boxes.Answer(IDYES); // "Are You Sure To Cancel  ?"
                    UserClick(IDC_NAME_CANCEL);
                }
            });
            if (c.command) {
                AfxQueuePopupMenuChoice(c.command);
                RightClick(view, at);
            } else {
                DoubleClick(view, at);
            }
            EXPECT_EQ(m_boxes.Texts().size(), boxes + (keptOpen ? 2 : 1)) << m_boxes.LastText();
            EXPECT_EQ(AddedToRows(model->ModelPath()), rows);
            EXPECT_EQ(DrawnTexts(view), shown);
            EXPECT_EQ(view->GetContainer()->m_nEditMode, CONTAINER_MODE_SELECT);
            EXPECT_EQ(NodePlacingPending, 0);
            EXPECT_EQ(SameClassAddPending, 0);

            // The directory closed and opened again shows the same.
            view->GetParentFrame()->DestroyWindow();
            view = Open(c.kind);
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(DrawnTexts(view), shown);
            view->GetParentFrame()->DestroyWindow();
        }
    }
}

TEST_F(DirectoryCommandsTest, DoubleClickOnEmptySpaceAddsOnlyWhileDesigning)
{
    CTreeView* view = Open(3);
    theApp.m_nWorkingPhase = 8;
    m_boxes.Answer(IDOK);
    DoubleClick(view, EmptySpace(view));
    EXPECT_EQ(m_boxes.LastText(), "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");
    EXPECT_EQ(view->GetContainer()->m_nEditMode, CONTAINER_MODE_SELECT);

    theApp.m_nWorkingPhase = 2;
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, "Cashier");
        UserClick(IDC_NAME_OK);
    });
    m_boxes.Answer(IDOK);
    DoubleClick(view, EmptySpace(view));
    EXPECT_EQ(m_boxes.LastText(), "Please move you mouse cursor into the actor directory, and \n using the being "
                                  "CrossCursor to select a prefer location !");
    EXPECT_EQ(view->GetContainer()->m_nEditMode, CONTAINER_MODE_PLACE_NODE);

    // The Chinese interface gives the hint in Chinese.
    SavedValue<int> native(NativeLanguageMode);
    NativeLanguageMode = 1;
    CTreeView* objects = Open(1);
    dialogs.Add<CNameInputDlg>([](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, "Teller");
        UserClick(IDC_NAME_OK);
    });
    // The actor waiting for its place is given up first, with its note.
    m_boxes.Answer(IDOK).Answer(IDOK);
    DoubleClick(objects, EmptySpace(objects));
    EXPECT_EQ(m_boxes.LastText(), "请移动你的滑鼠光标，进入物件目录, \n 然后使用十字光标去点中一个合适的位置 !");
}

TEST_F(DirectoryCommandsTest, ClosingTheDirectoriesTidiesTheModel)
{
    // Work directory: links without both neighbours, without a state or a workflow go.
    struct Link
    {
        long workflow, previous, next, state;
        bool kept;
    };
    const Link links[] = {{ids.shop, -1, -1, 5, false}, {ids.shop, 3, -1, -1, false}, {0, 3, 4, 5, false},
                          {ids.shop, 3, -1, 5, true},    {ids.shop, -1, 4, 5, true}};
    for (const Link& l : links)
        model->AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& s) {
            s.m_WorkflowProcess_ID = l.workflow;
            s.m_PreviousProcessTag = l.previous;
            s.m_NextProcessTag = l.next;
            s.m_WorkflowState_Tag = l.state;
        });
    Open(2)->GetParentFrame()->DestroyWindow();
    EXPECT_EQ(model->CountRows("WORKFLOW_PROCESS_LINK_BY_STATE", "PreviousProcessTag = 3 OR NextProcessTag = 4 OR "
                                                                  "WorkflowState_Tag = 5"),
              2);

    // Object directory: stale copies of the model go; a table without a key is reported with
    // Ctrl held in any phase.
    const time_t now = 1700000000;
    AfxSetFixedTime(now);
    project.Write("shop.mdb_AutoSave", "x");
    AfxSetFileWriteTime(project.File("shop.mdb_AutoSave"), now - 3 * 3600);
    project.Write("shop.model_Copy", "x");
    AfxSetFileWriteTime(project.File("shop.model_Copy"), now - 3 * 3600);
    project.Write("fresh.mdb_AutoSave", "x");
    AfxSetFileWriteTime(project.File("fresh.mdb_AutoSave"), now - 600);
    model->AddObject("Loose Table", "Database Table", ids.database);
    theApp.m_nWorkingPhase = 4;
    Open(1)->GetParentFrame()->DestroyWindow();
    AfxUseSystemTime();
    EXPECT_FALSE(std::filesystem::exists(project.File("shop.mdb_AutoSave").Str()));
    EXPECT_FALSE(std::filesystem::exists(project.File("shop.model_Copy").Str()));
    EXPECT_TRUE(std::filesystem::exists(project.File("fresh.mdb_AutoSave").Str()));
    const size_t quiet = m_boxes.Texts().size();

    m_boxes.Answer(IDOK);
    AfxSetKeyDown(VK_CONTROL, true);
    Open(1)->GetParentFrame()->DestroyWindow();
    AfxSetKeyDown(VK_CONTROL, false);
    EXPECT_EQ(m_boxes.Texts().size(), quiet + 1);
}

TEST(DirectoryBracedField, ReadsOneFieldFromTheFrontOfTheLine)
{
    struct Case
    {
        const char* line;
        BOOL result;
        const char* field;
        const char* rest;
    };
    const Case cases[] = {
        {"{a\\}b}; rest", TRUE, "a}b", " rest"},
        {"no braces; x", FALSE, "old", "no braces; x"},
        {"x { padded } ;y", TRUE, "padded", "y"},
        {"{open; x", FALSE, "old", "open; x"},
        {"{closed} no semicolon", FALSE, "closed", " no semicolon"},
    };
    for (const Case& c : cases) {
        CString line = c.line, field = "old";
        EXPECT_EQ(CTreeView::ReadBracedField(line, field), c.result) << c.line;
        EXPECT_EQ(field, c.field) << c.line;
        EXPECT_EQ(line, c.rest) << c.line;
    }
}

TEST_F(DirectoryCommandsTest, FindAndListCommands)
{
    // Find Both Form And Dialog marks the forms and opens the branches above them.
    CTreeView* objects = Open(1);
    EXPECT_TRUE(UserCommand(ID_TREE_FIND_FORM_AND_DIALOG));
    EXPECT_EQ(MarkedNodesMode, 1);
    EXPECT_TRUE(Node(objects, ids.orderForm)->m_nFlags & GRAPHICS_SELECTED);
    EXPECT_TRUE(Node(objects, ids.loginDialog)->m_nFlags & GRAPHICS_SELECTED);
    EXPECT_FALSE(Node(objects, ids.table)->m_nFlags & GRAPHICS_SELECTED);
    EXPECT_EQ(Node(objects, ids.userInterface)->m_bOpened, 1);

    // Show Short Directory: ids shown, every branch closed.
    ShowElementIds = 0;
    UserCommand(ID_TREE_SHOW_SHORT_DIRECTORY);
    EXPECT_EQ(ShowElementIds, 1);
    for (long id : {ids.database, ids.table, ids.userInterface, ids.webServer})
        EXPECT_EQ(Node(objects, id)->m_bOpened, 0) << id;

    // Find ID On Some Forms Dialogs: the forms that hold the item, ";" for one held by none.
    DialogScript dialogs;
    auto answer = [&dialogs](CString text) {
        dialogs.Add<CNameInputDlg>([text](CNameInputDlg& dlg) {
            EXPECT_EQ(dlg.m_strTitle, "Search ID");
            UserType(IDC_NAME_EDIT, text);
            UserClick(IDC_NAME_OK);
        });
    };
    model->AddRow<CFormSubMatterSet>([this](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = ids.orderForm;
        s.m_SubMatter_ID = ids.quantity;
    });
    answer(Id(ids.quantity));
    UserCommand(ID_TREE_FIND_ID_ON_FORMS);
    EXPECT_TRUE(Node(objects, ids.orderForm)->m_nFlags & GRAPHICS_SELECTED);
    EXPECT_FALSE(Node(objects, ids.loginDialog)->m_nFlags & GRAPHICS_SELECTED);
    answer(Id(ids.webServer));
    UserCommand(ID_TREE_FIND_ID_ON_FORMS);
    EXPECT_FALSE(Node(objects, ids.orderForm)->m_nFlags & GRAPHICS_SELECTED);

    // Find ID In Some Workflows: only an existing process's id opens the list.
    CTreeView* work = Open(2);
    ASSERT_NE(work, nullptr);
    for (CString text : {CString("-3"), CString("12a"), CString("99999")}) {
        dialogs.Add<CNameInputDlg>([text](CNameInputDlg&) {
            UserType(IDC_NAME_EDIT, text);
            UserClick(IDC_NAME_OK);
        });
        UserCommand(ID_TREE_FIND_ID_IN_WORKFLOWS);
        EXPECT_EQ(ActiveViewClass(), "CTreeView") << text;
    }
    dialogs.Add<CNameInputDlg>([this](CNameInputDlg& dlg) {
        EXPECT_EQ(dlg.m_strTitle, "Process ID");
        UserType(IDC_NAME_EDIT, Id(ids.packGoods));
        UserClick(IDC_NAME_OK);
    });
    UserCommand(ID_TREE_FIND_ID_IN_WORKFLOWS);
    EXPECT_EQ(ActiveViewClass(), "CWorkflowListView");
}

TEST_F(DirectoryCommandsTest, LocalVariablesListTheFirstHundredWithTheWholeCount)
{
    for (int i = 0; i < 120; ++i)
        model->AddRow<CProcessVariableSet>([&](CProcessVariableSet& s) {
            s.m_Process_ID = i == 0 ? 99999 : ids.shop;
            s.m_Variable_Name = "v" + Id(i);
            s.m_Initial_Value = "init" + Id(i);
            s.m_Is_Local_Variable = TRUE;
        });
    CTreeView* view = Open(2);
    ASSERT_NE(view, nullptr);
    DialogScript dialogs;
    CString names;
    int count = 0;
    CString lastValue;
    dialogs.Add<CListNameDescriptionDlg>([&](CListNameDescriptionDlg& dlg) {
        names = dlg.m_strNames;
        count = dlg.m_nEntryCount;
        lastValue = dlg.m_pEntries[119];
        EXPECT_EQ(dlg.m_strCaption, "Show All Local Variables With Their Processes");
        UserKey(VK_ESCAPE);
    });
    UserCommand(ID_TREE_LOCAL_VARIABLES);
    EXPECT_EQ(count, 120);
    EXPECT_EQ(lastValue, "init119");
    int entries = 1;
    for (int i = 0; i < names.GetLength(); ++i)
        entries += names[i] == ';';
    EXPECT_EQ(entries, 100);
    // A variable of a missing process has an empty process name.
    EXPECT_EQ(names.Left(names.Find(';')).Right(16), "      ( :99999 )");
    EXPECT_GE(names.Find(";v1:"), 0);
    EXPECT_GE(names.Find("      ( Shop:" + Id(ids.shop) + " )"), 0);
}

TEST_F(DirectoryCommandsTest, EnablingRulesFollowTheModelsDatabaseWebServerAndUserInterface)
{
    CTreeView* view = Open(1);
    auto enabled = [view](UINT id) {
        CTestCmdUI state;
        state.m_nID = id;
        EXPECT_TRUE(state.DoUpdate(view, FALSE)) << id;
        return state.m_bEnabled;
    };
    // The shop has a Database, a User Interface and a Web Server.
    EXPECT_FALSE(enabled(ID_TREE_ADD_DATABASE));
    EXPECT_FALSE(enabled(ID_TREE_ADD_USER_INTERFACE));
    EXPECT_TRUE(enabled(ID_TREE_ADD_DATABASE_TABLE));
    for (UINT id : {ID_TREE_ADD_WEB_PAGE_NEW_TABLE, ID_TREE_ADD_WEB_PAGE_EXISTING_DATA, ID_TREE_ADD_WEB_PAGE_NO_DATA,
                    ID_TREE_ACCEPT_CUSTOMER_ORDER})
        EXPECT_TRUE(enabled(id)) << id;
    view->m_strNewNodeType = "Dialog";
    view->m_strNewNodePath = "x";
    enabled(ID_TREE_ADD_USER_INTERFACE);
    EXPECT_EQ(view->m_strNewNodeType, "");
    EXPECT_EQ(view->m_strNewNodePath, "");

    for (const char* type : {"Database", "Web Server", "User Interface"}) {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = CString("Data_Type = '") + type + "'";
        set.Open();
        set.Edit();
        set.m_Data_Type = "Text";
        set.Update();
        set.Close();
    }
    EXPECT_TRUE(enabled(ID_TREE_ADD_DATABASE));
    EXPECT_TRUE(enabled(ID_TREE_ADD_USER_INTERFACE));
    EXPECT_FALSE(enabled(ID_TREE_ADD_DATABASE_TABLE));
    EXPECT_FALSE(enabled(ID_TREE_ACCEPT_CUSTOMER_ORDER));

    // Link Process Object Displaying starts checked and toggles.
    LinkProcessObjectDisplay = 1;
    CTestCmdUI check;
    check.m_nID = ID_TREE_LINK_PROCESS_OBJECT;
    check.DoUpdate(view, FALSE);
    EXPECT_EQ(check.m_nCheck, 1);
    UserCommand(ID_TREE_LINK_PROCESS_OBJECT);
    EXPECT_EQ(LinkProcessObjectDisplay, 0);
    UserCommand(ID_TREE_LINK_PROCESS_OBJECT);
    EXPECT_EQ(LinkProcessObjectDisplay, 1);
}

TEST_F(DirectoryCommandsTest, ReduceTreeHeightMakesTheFrameAQuarterLowerAtTheTop)
{
    CTreeView* view = Open(3);
    CFrameWnd* directory = view->GetParentFrame();
    for (int height : {600, 601}) {
        directory->SetWindowPos(nullptr, 30, 40, 300, height, SWP_NOZORDER);
        UserCommand(ID_TREE_REDUCE_TREE);
        CRect rect;
        directory->GetWindowRect(&rect);
        CPoint topLeft = rect.TopLeft();
        directory->GetParent()->ScreenToClient(&topLeft);
        EXPECT_EQ(rect.Height(), 450) << height;
        EXPECT_EQ(rect.Width(), 300);
        EXPECT_EQ(topLeft, CPoint(30, 0));
    }
}

TEST(DirectoryTutorial, ChapterFolderOfTheCurrentFolder)
{
    struct Case
    {
        const char* directory;
        const char* folder;
    };
    const Case cases[] = {
        {"/home/u/书/第3章/练习", "/home/u/书/第3章/教学示例"},
        {"/home/u/书/第3章", "/home/u/书/第3章\\教学示例"},
        {"C:\\书\\第12章\\a\\b", "C:\\书\\第12章\\教学示例"},
        {"/home/u/第51章/练习", ""},
        {"/home/u/第1章x/第2章", "/home/u/第1章x/教学示例"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTreeView::TutorialFolder(c.directory), c.folder) << c.directory;
}

TEST_F(DirectoryCommandsTest, AddSubNodeFromThePopupPlacesTheNewNodeUnderTheClickedOne)
{
    CTreeView* view = Open(3);
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, "Cashier");
        UserClick(IDC_NAME_OK);
    });
    AfxQueuePopupMenuChoice(ID_TREE_ADD_SUB_OBJECT);
    RightClick(view, AtNode(view, ids.customer));
    CGraphicsObject* added = nullptr;
    for (POSITION pos = view->GetContainer()->m_treeNodes.GetHeadPosition(); pos;) {
        auto* node = static_cast<CGraphicsTreeNode*>(view->GetContainer()->m_treeNodes.GetNext(pos));
        if (node->m_strLabel == "Cashier")
            added = node;
    }
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(static_cast<CGraphicsTreeNode*>(added)->GetParentName(), Id(ids.customer));

    // While no node has a child the hint tells the user to click where the new node goes, an
    // empty place making a root: then that click places it, not the right click before.
    for (POSITION pos = view->GetContainer()->m_treeNodes.GetHeadPosition(); pos;)
        static_cast<CGraphicsNode*>(view->GetContainer()->m_treeNodes.GetNext(pos))->RemoveAllChildNames();
    struct Case
    {
        const char* name;
        long clicked; // -1: empty space
        CString parent;
    };
    const Case cases[] = {{"Porter", -1, ""}, {"Driver", ids.manager, Id(ids.manager)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.Add<CNameInputDlg>([&c](CNameInputDlg&) {
            UserType(IDC_NAME_EDIT, c.name);
            UserClick(IDC_NAME_OK);
        });
        m_boxes.Answer(IDOK);
        AfxQueuePopupMenuChoice(ID_TREE_ADD_SUB_OBJECT);
        RightClick(view, AtNode(view, ids.customer));
        EXPECT_EQ(m_boxes.LastText().Find("Please move you mouse cursor into the actor directory"), 0);
        EXPECT_EQ(view->GetContainer()->m_nEditMode, CONTAINER_MODE_PLACE_NODE) << "the new node waits";
        // Empty space: below the lowest node.
        int lowest = 0;
        for (POSITION pos = view->GetContainer()->m_treeNodes.GetHeadPosition(); pos;) {
            const CRect& r = static_cast<CGraphicsNode*>(view->GetContainer()->m_treeNodes.GetNext(pos))->m_rectNormal;
            lowest = std::min({lowest, (int)r.top, (int)r.bottom});
        }
        const CPoint empty = ClientPoint(view, CPoint(Node(view, ids.customer)->m_rectNormal.left, lowest - 40));
        Press(view, c.clicked < 0 ? empty : AtNode(view, c.clicked));
        CGraphicsTreeNode* pAdded = nullptr;
        for (POSITION pos = view->GetContainer()->m_treeNodes.GetHeadPosition(); pos;) {
            auto* node = static_cast<CGraphicsTreeNode*>(view->GetContainer()->m_treeNodes.GetNext(pos));
            if (node->m_strLabel == c.name)
                pAdded = node;
        }
        ASSERT_NE(pAdded, nullptr);
        EXPECT_EQ(pAdded->GetParentName(), c.parent);
        for (POSITION pos = view->GetContainer()->m_treeNodes.GetHeadPosition(); pos;)
            static_cast<CGraphicsNode*>(view->GetContainer()->m_treeNodes.GetNext(pos))->RemoveAllChildNames();
    }

    // A form Object takes no sub-objects here.
    CTreeView* objects = Open(1);
    Expand(objects, {ids.userInterface});
    m_boxes.Answer(IDOK);
    AfxQueuePopupMenuChoice(ID_TREE_ADD_SUB_OBJECT);
    RightClick(objects, AtNode(objects, ids.orderForm));
    EXPECT_EQ(m_boxes.LastText(), "Caution! form, dialog and Web form can not add their sub object here!");
    EXPECT_EQ(objects->GetContainer()->m_nEditMode, CONTAINER_MODE_SELECT);
}
