// The Coloring commands and the display commands of the directory views on the shop model:
// colours in the rows and nodes, the brush, Clear A Tree with its undo on a database error, Find
// Color Nodes, what the label boxes draw after a colour command, the ids behind the labels, the
// options' check marks, the help files and the kind of a command process.

#include "diagram/DirectoryViewTestSupport_test.h"

#include "dialogs/HelpEditDlg.h"
#include "editor/sheets/ListNameDescriptionDlg.h"
#include "common/ModelTables.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/VirtualKeys.h"
#include "testing/DialogScript.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"
#include "resource.h"

#include <gtest/gtest.h>

namespace {

template <class Set>
CString ColorOfRow(const char* idColumn, long id)
{
    Set set(theModelDatabase.m_pDatabase);
    set.m_strFilter = CString(idColumn) + " = " + IntToText((int)id);
    set.Open();
    CString color = set.IsEOF() ? CString("<no row>") : set.m_Node_Color;
    set.Close();
    return color;
}

CString ObjectColor(long id)
{
    return ColorOfRow<CMatterSet>("Matter_ID", id);
}

int CountCalls(const CDisplayList& list, DrawCall::Kind kind)
{
    int n = 0;
    for (const DrawCall& call : list.Calls())
        n += call.kind == kind;
    return n;
}

// Holds Ctrl for the scope, as a hand on the key would.
struct CtrlHeld
{
    CtrlHeld() { AfxSetKeyDown(VK_CONTROL, true); }
    ~CtrlHeld() { AfxSetKeyDown(VK_CONTROL, false); }
};

} // namespace

using TreeColoringTest = DirectoryViewTest;

TEST_F(TreeColoringTest, AColourGoesToTheSelectedRowAndNodeAndYellowGreenKeepsItsText)
{
    CTreeView* view = Open(1);
    Press(view, AtNode(view, ids.orderForm));
    struct Case
    {
        UINT command;
        const char* text;
    };
    const Case cases[] = {{ID_TREE_COLOR_RED, "RGB(255,0,0)"},
                          {ID_TREE_COLOR_YELLOW_GREEN, "RGB(200,480,400)"},
                          {ID_TREE_COLOR_GOLD, "RGB(255,215,0)"},
                          {ID_TREE_COLOR_CLEAR, ""}};
    for (const Case& c : cases) {
        EXPECT_TRUE(UserCommand(c.command));
        EXPECT_EQ(ObjectColor(ids.orderForm), c.text);
        EXPECT_EQ(Node(view, ids.orderForm)->m_strColor, c.text);
        EXPECT_EQ(ObjectColorChanged, 1);
    }
    // The drawing takes the low bytes of each component.
    EXPECT_EQ(ParseColorText("RGB(200,480,400)"), RGB(200, 224, 144));
    // With no selection nothing is written.
    CurrentObjectId = "-1";
    EXPECT_TRUE(UserCommand(ID_TREE_COLOR_RED));
    EXPECT_EQ(ObjectColor(ids.orderForm), "");
}

TEST_F(TreeColoringTest, ACtrlColourIsABrushThatCtrlPressesPaintWith)
{
    CTreeView* view = Open(1);
    Press(view, AtNode(view, ids.orderForm));
    {
        CtrlHeld ctrl;
        EXPECT_TRUE(UserCommand(ID_TREE_COLOR_BLUE));
    }
    EXPECT_EQ(ColorBrushText, "135,206,250");
    EXPECT_EQ(ObjectColor(ids.orderForm), "");
    Press(view, AtNode(view, ids.table), MK_CONTROL);
    Press(view, AtNode(view, ids.homePage), MK_CONTROL);
    EXPECT_EQ(ObjectColor(ids.table), "RGB(135,206,250)");
    EXPECT_EQ(ObjectColor(ids.homePage), "RGB(135,206,250)");
    // A press without Ctrl drops the brush and paints nothing. Its release opens the designer of
    // the dialog, which has no items yet; the designer shows its first hint.
    m_boxes.Answer(IDOK);
    Press(view, AtNode(view, ids.loginDialog));
    EXPECT_EQ(ColorBrushText, "");
    EXPECT_EQ(ObjectColor(ids.loginDialog), "");
    // Closing the designer reminds that the dialog's Load button has no filter rule.
    m_boxes.Answer(IDOK);
    frame->CloseAllChildren();
}

TEST_F(TreeColoringTest, ClearATreeEmptiesOnlyItsDirectoryAndUndoesEverythingOnAnError)
{
    for (long id : {ids.shop, ids.login})
        ExecuteModelSql("UPDATE PROCESS SET Node_Color = 'RGB(255,0,0)' WHERE Process_ID = " + IntToText((int)id));
    ExecuteModelSql("UPDATE Matter SET Node_Color = 'RGB(255,0,0)' WHERE Matter_ID = " + IntToText((int)ids.table));
    model->OpenDirectories();
    CTreeView* view = Open(2);
    ASSERT_EQ(Node(view, ids.shop)->m_strColor, "RGB(255,0,0)");

    m_boxes.Answer(IDNO);
    EXPECT_TRUE(UserCommand(ID_TREE_COLOR_CLEAR_TREE));
    EXPECT_EQ(ColorOfRow<CProcessSet>("Process_ID", ids.shop), "RGB(255,0,0)");

    // A table that cannot be written: the question, then the error; rows and nodes as before.
    ExecuteModelSql("CREATE TRIGGER NoColor BEFORE UPDATE ON PROCESS WHEN NEW.Process_ID = " +
                      IntToText((int)ids.login) + " BEGIN SELECT RAISE(ABORT, 'locked'); END");
    m_boxes.Answer(IDYES).Answer(IDOK);
    EXPECT_TRUE(UserCommand(ID_TREE_COLOR_CLEAR_TREE));
    EXPECT_EQ(ColorOfRow<CProcessSet>("Process_ID", ids.shop), "RGB(255,0,0)");
    EXPECT_EQ(Node(view, ids.shop)->m_strColor, "RGB(255,0,0)");
    EXPECT_EQ(ProcessTreeColorsCleared, 0);
    ExecuteModelSql("DROP TRIGGER NoColor");

    m_boxes.Answer(IDYES);
    EXPECT_TRUE(UserCommand(ID_TREE_COLOR_CLEAR_TREE));
    EXPECT_EQ(ColorOfRow<CProcessSet>("Process_ID", ids.shop), "");
    EXPECT_EQ(ColorOfRow<CProcessSet>("Process_ID", ids.login), "");
    EXPECT_EQ(Node(view, ids.login)->m_strColor, "");
    EXPECT_EQ(ProcessTreeColorsCleared, 1);
    EXPECT_EQ(ObjectColor(ids.table), "RGB(255,0,0)");
    EXPECT_EQ(model->ObjectDirectory()->FindNode(IntToText((int)ids.table))->m_strColor, "RGB(255,0,0)");
}

TEST_F(TreeColoringTest, FindColorNodesOpensExactlyTheBranchesAboveAColouredNode)
{
    CTreeView* view = Open(1);
    Node(view, ids.payment)->m_strColor = "RGB(200,480,400)";
    Node(view, ids.webServer)->m_strColor = "RGB(200,480,400)"; // a root without coloured children
    Node(view, ids.quantity)->m_strColor = "RGB(255,255,220)";
    Node(view, ids.save)->m_strColor = " ";
    struct Case
    {
        const char* color;
        std::vector<long> open, closed;
    };
    const Case cases[] = {
        {"RGB(200,480,400)", {ids.database, ids.table}, {ids.webServer, ids.userInterface, ids.orderForm}},
        // Any colour: not the background colour, not empty, not a blank.
        {"RGB(0,0,0)", {ids.database, ids.table}, {ids.userInterface, ids.orderForm, ids.loginDialog}},
        {"RGB(1,2,3)", {}, {ids.database, ids.table, ids.userInterface, ids.webServer}},
    };
    for (const Case& c : cases) {
        view->FindColorNodes(c.color);
        for (long id : c.open)
            EXPECT_TRUE(Node(view, id)->m_bOpened) << c.color << " " << id;
        for (long id : c.closed)
            EXPECT_FALSE(Node(view, id)->m_bOpened) << c.color << " " << id;
    }
}

TEST_F(TreeColoringTest, FindColorNodesOffersTheTenColoursAndSearchesTheOneChosen)
{
    CTreeView* view = Open(1);
    Node(view, ids.payment)->m_strColor = "RGB(200,480,400)";
    for (int chosen : {4, -1}) {
        Node(view, ids.database)->m_bOpened = 0;
        DialogScript dialogs;
        dialogs.Add<CListNameDescriptionDlg>([chosen](CListNameDescriptionDlg& dlg) {
            auto* pList = static_cast<CListBox*>(dlg.GetDlgItem(IDC_LND_NAMES));
            ASSERT_NE(pList, nullptr);
            EXPECT_EQ(pList->GetCount(), 10);
            CString name;
            pList->GetText(4, name);
            EXPECT_EQ(name, "Yellow-Green");
            if (chosen < 0) {
                UserClick(IDCANCEL);
                return;
            }
            UserSelect(IDC_LND_NAMES, chosen);
            UserClick(IDC_LND_ACCEPT);
        });
        EXPECT_TRUE(UserCommand(ID_TREE_FIND_COLOR_NODES));
        // Yellow-Green finds the field and opens the branch above it; Cancel changes nothing.
        EXPECT_EQ(Node(view, ids.database)->m_bOpened, chosen >= 0 ? 1 : 0) << chosen;
    }
}

TEST_F(TreeColoringTest, AfterAColourCommandTheBoxesShowColourNotHighlight)
{
    CTreeView* view = Open(1);
    Press(view, AtNode(view, ids.orderForm));
    const int highlighted = CountCalls(Draw(view), DrawCall::InvertRect);
    EXPECT_GE(highlighted, 1);
    EXPECT_TRUE(UserCommand(ID_TREE_COLOR_RED));
    EXPECT_EQ(CountCalls(Draw(view), DrawCall::InvertRect), highlighted - 1);
    // A cleared tree draws its boxes without colour until the next press.
    ObjectTreeColorsCleared = 1;
    CDisplayList cleared = Draw(view);
    for (const DrawCall& call : cleared.Calls())
        EXPECT_FALSE(call.kind == DrawCall::FillRect && call.fillColor == RGB(255, 0, 0));
    Press(view, AtNode(view, ids.database));
    EXPECT_EQ(ObjectTreeColorsCleared, 0);
}

TEST_F(TreeColoringTest, HideIdWritesTheIdSuffixesAndRepairsLinksToNoElement)
{
    model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = -1;
        s.m_Matter_ID = ids.table;
    });
    model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = ids.approvePayment;
        s.m_Matter_ID = -1;
    });
    CTreeView* objects = Open(1);
    ShowElementIds = 0;
    EXPECT_TRUE(UserCommand(ID_TREE_HIDE_ID));
    EXPECT_EQ(ShowElementIds, 1);
    EXPECT_EQ(Node(objects, ids.orderForm)->GetTextBox()->m_strNote, "  <:" + IntToText((int)ids.takeOrder) + ">");
    EXPECT_EQ(Node(objects, ids.table)->GetTextBox()->m_strNote, "");
    EXPECT_EQ(model->CountRows("PROCESS_MATTER", "Process_ID = -1"), 0);

    CTreeView* processes = Open(2);
    ShowElementIds = 0;
    EXPECT_TRUE(UserCommand(ID_TREE_HIDE_ID));
    EXPECT_EQ(Node(processes, ids.login)->GetTextBox()->m_strNote, "  ( :" + IntToText((int)ids.loginDialog) + ")");
    EXPECT_EQ(model->CountRows("PROCESS_MATTER", "Matter_ID = -1"), 0);

    // Turned off it only repaints; the menu item is checked while the ids are hidden.
    EXPECT_TRUE(UserCommand(ID_TREE_HIDE_ID));
    EXPECT_EQ(ShowElementIds, 0);
    CTestCmdUI hideId;
    processes->OnUpdateHideId(&hideId);
    EXPECT_EQ(hideId.m_nCheck, 1);
}

TEST_F(TreeColoringTest, InheritanceOptionsToggleWithTheirCheckMarks)
{
    SavedValue<int> self(AllowSelfInheritance);
    SavedValue<int> base(AllowBaseClassInheritance);
    CTreeView* view = Open(1);
    struct Case
    {
        UINT command;
        int* pFlag;
        void (CTreeView::*update)(CCmdUI*);
    };
    const Case cases[] = {{ID_TREE_ALLOW_SELF_INHERITANCE, &AllowSelfInheritance, &CTreeView::OnUpdateAllowSelfInheritance},
                          {ID_TREE_ALLOW_BASE_INHERITANCE, &AllowBaseClassInheritance,
                           &CTreeView::OnUpdateAllowBaseClassInheritance}};
    for (const Case& c : cases) {
        *c.pFlag = 0;
        for (int expected : {1, 0}) {
            EXPECT_TRUE(UserCommand(c.command));
            EXPECT_EQ(*c.pFlag, expected);
            CTestCmdUI ui;
            (view->*c.update)(&ui);
            EXPECT_EQ(ui.m_nCheck, expected);
        }
    }
}

TEST_F(TreeColoringTest, EachDirectoryOpensItsOwnHelpFile)
{
    TempFolder folder;
    SavedValue<CString> program(ProgramDirectory);
    ProgramDirectory = folder.Path();
    for (const char* name : {"_Object_Directory_Help_File.help", "_Process_Directory_Help_File.help",
                             "_Actor_Directory_Help_File.help"})
        folder.Write(CString("System Data Files/") + name, name);
    struct Case
    {
        int kind;
        UINT command;
        const char* file;
    };
    const Case cases[] = {{1, ID_TREE_OBJECT_HELP_FILE, "_Object_Directory_Help_File.help"},
                          {2, ID_TREE_HELP_FILE, "_Process_Directory_Help_File.help"},
                          {3, ID_TREE_HELP_FILE, "_Actor_Directory_Help_File.help"}};
    for (const Case& c : cases) {
        Open(c.kind);
        CString shown;
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& dlg) {
            shown = dlg.m_strText;
            dlg.EndDialog(IDCANCEL);
        });
        EXPECT_TRUE(UserCommand(c.command));
        EXPECT_NE(shown.Find(c.file), -1) << c.kind;
    }
}

TEST_F(TreeColoringTest, ACommandProcessTakesTheKindOfItsObject)
{
    const long typing = model->AddObject("Typing", "Dialog Typing Box");
    const long menuForm = model->AddObject("Menu Form", "Form On Menu");
    const long webForm = model->AddObject("Web Entry", "Web Form Page");
    struct Case
    {
        CString name;
        const char* kind;
    };
    const Case cases[] = {{IntToText((int)typing) + "::Go", "Command"},
                          {IntToText((int)menuForm) + "::Go", "Form"},
                          {" " + IntToText((int)ids.loginDialog) + " ::Go", "Dialog"},
                          {IntToText((int)webForm) + "::Go", "Web Form"},
                          {IntToText((int)ids.save) + "::Save", "Command"},
                          {"Save::Go", "Command"},
                          {"999::Go", "Command"},
                          {"Shop", "Command"}};
    for (const Case& c : cases)
        EXPECT_EQ(CTreeView::GetCommandProcessKind(c.name), c.kind) << c.name.GetString();
}
