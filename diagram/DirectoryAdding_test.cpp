// Adding, copying and relating nodes in the shop model's directory windows: the add commands and
// the press that places the new node, the node adders, the copy of a subtree with its rows, the
// relation links with their rubber band, the include-file chooser and the class-node processes.

#include "diagram/DirectoryViewTestSupport_test.h"

#include "app/NameInputDlg.h"
#include "diagram/DiagramTestSupport_test.h"
#include "app/NewMultiExistedDlg.h"
#include "app/SelectOneDlg.h"
#include "common/ModelTables.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/InheritTypeLink.h"
#include "forms/relation/RelationDialogs.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/VirtualKeys.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <vector>

namespace {

class DirectoryAddingTest : public DirectoryViewTest
{
protected:
    void SetUp() override
    {
        DirectoryViewTest::SetUp();
        theApp.m_nWorkingPhase = 2;
        LinkFirstEndPending = 1;
    }
    // The name dialog of the next add command: the name typed and OK, or Cancel for none.
    static void NameNext(DialogScript& dialogs, CString name, CString* pPrompt = nullptr)
    {
        dialogs.Add<CNameInputDlg>([name, pPrompt](CNameInputDlg& dlg) {
            if (pPrompt)
                *pPrompt = dlg.m_strPrompt;
            if (name.IsEmpty()) {
                UserKey(VK_ESCAPE);
                return;
            }
            UserType(IDC_NAME_EDIT, name);
            UserClick(IDC_NAME_OK);
        });
    }
    // Arms the placement of a named node as the add command leaves it.
    static void Arm(CTreeView* view, CString name, CString type = "")
    {
        view->m_strNewNodeName = name;
        view->m_strNewNodeType = type;
        view->m_strNewNodePath.Empty();
        view->GetContainer()->m_nEditMode = CONTAINER_MODE_PLACE_NODE;
        NodePlacingPending = 1;
    }
    // The newest row of the name, -1 for none.
    static long MatterIdNamed(const CString& name)
    {
        CMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "Name = '" + name + "'";
        rows.Open();
        long id = -1;
        for (; !rows.IsEOF(); rows.MoveNext())
            id = std::max(id, rows.m_Matter_ID);
        rows.Close();
        return id;
    }
    static long ProcessIdNamed(const CString& name)
    {
        CProcessSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "Name = '" + name + "'";
        rows.Open();
        long id = -1;
        for (; !rows.IsEOF(); rows.MoveNext())
            id = std::max(id, rows.m_Process_ID);
        rows.Close();
        return id;
    }
    static CString ParentOf(CTreeView* view, long id) { return Node(view, id)->GetParentName(); }

    SavedValue<int> phase{theApp.m_nWorkingPhase};
    SavedValue<int> selfInheritance{AllowSelfInheritance};
    SavedValue<int> sameClass{SameClassAddPending};
    SavedValue<int> nativeInput{NativeInputMode};
    SavedValue<int> firstEnd{LinkFirstEndPending};
};

} // namespace

// ---- Adding by command and click ----

TEST_F(DirectoryAddingTest, AnObjectNamedByCommandIsPlacedUnderTheFormClickedOn)
{
    CTreeView* view = Open(1);
    Expand(view, {ids.userInterface});
    DialogScript dialogs;
    NameNext(dialogs, "Payment");
    EXPECT_TRUE(UserCommand(ID_TREE_ADD_NODE));
    EXPECT_EQ(view->GetContainer()->m_nEditMode, CONTAINER_MODE_PLACE_NODE);
    EXPECT_EQ(NodePlacingPending, 1);
    Press(view, AtNode(view, ids.orderForm));
    const long id = MatterIdNamed("Payment");
    ASSERT_NE(id, ids.payment);
    EXPECT_EQ(ParentOf(view, id), Id(ids.orderForm));
    EXPECT_EQ(CountRows<CMatterSubMatterSet>(Eq("Matter_ID", ids.orderForm) + " AND " + Eq("SubMatter_ID", id)), 1);
    EXPECT_EQ(view->GetContainer()->m_nEditMode, CONTAINER_MODE_SELECT);
    EXPECT_EQ(NodePlacingPending, 0);
    EXPECT_EQ(view->GetContainer()->m_pLastPlaced, nullptr); // completed by the release
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(DirectoryAddingTest, TheAddCommandsAskByTypeAndCancelArmsNothing)
{
    CTreeView* view = Open(1);
    struct Case
    {
        UINT command; // 0: the plain add with the type set first
        const char* type;
        const char* prompt;
    };
    const Case cases[] = {{ID_TREE_ADD_TYPING_DIALOG, "", "Dialog name:"},
                          {ID_TREE_ADD_VIEW_FORM, "", "Form View Name:"},
                          {ID_TREE_ADD_DIALOG_2, "", "Dialog name:"},
                          {0, "Database Table", "Database Table Name:"},
                          {ID_TREE_ADD_DATABASE, "", "Database Name:"},
                          {ID_TREE_ADD_USER_INTERFACE, "", "User Interface Group:"},
                          {0, "Web Form", "Web Page Name:"},
                          {0, "", "Object Name:"}};
    for (const Case& c : cases) {
        DialogScript dialogs;
        CString prompt;
        NameNext(dialogs, "", &prompt);
        view->m_strNewNodeType = c.type;
        if (c.command)
            EXPECT_TRUE(UserCommand(c.command));
        else
            EXPECT_TRUE(UserCommand(ID_TREE_ADD_NODE));
        EXPECT_EQ(prompt, c.prompt) << c.prompt;
        EXPECT_EQ(view->GetContainer()->m_nEditMode, CONTAINER_MODE_SELECT) << c.prompt;
        EXPECT_EQ(NodePlacingPending, 0) << c.prompt;
    }
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(DirectoryAddingTest, AProcessNameEndingInACommandSymbolIsRefusedAndCancelForgetsTheSameClassAdd)
{
    AddObjectRow(9000, "x", "Text"); // keeps the row numbering away from the symbol row's
    ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES ('Program Command End Symbol', ';')");
    CTreeView* view = Open(2);
    {
        DialogScript dialogs;
        CString prompt;
        NameNext(dialogs, "Save;", &prompt);
        m_boxes.Answer(IDOK);
        EXPECT_TRUE(UserCommand(ID_TREE_ADD_NODE));
        EXPECT_EQ(prompt, "Process Name (in native language):");
        EXPECT_EQ(m_boxes.LastText(),
                  "Warning!  Adding a 'Program Command, or Form' must be done on process workflow diagram.");
        EXPECT_EQ(NodePlacingPending, 0);
        EXPECT_EQ(view->GetContainer()->m_nEditMode, CONTAINER_MODE_SELECT);
    }
    {
        DialogScript dialogs;
        NameNext(dialogs, "Ship");
        EXPECT_TRUE(UserCommand(ID_TREE_ADD_NODE));
        EXPECT_EQ(NodePlacingPending, 1);
        EXPECT_EQ(view->m_strNewNodeName, "Ship");
    }
    {
        DialogScript dialogs;
        NameNext(dialogs, "");
        SameClassAddPending = 1;
        view->OnAddNode();
        EXPECT_EQ(SameClassAddPending, 0);
        EXPECT_EQ(view->GetTreeDoc()->m_bNotInDialog, 1);
    }
}

TEST_F(DirectoryAddingTest, ThePlacementHintShowsOnlyWhileNoNodeHasAChild)
{
    CTreeView* view = Open(3);
    {
        DialogScript dialogs;
        NameNext(dialogs, "Buyer");
        EXPECT_TRUE(UserCommand(ID_TREE_ADD_NODE));
        EXPECT_TRUE(m_boxes.Texts().empty());
    }
    for (POSITION pos = view->GetContainer()->m_treeNodes.GetHeadPosition(); pos;)
        static_cast<CGraphicsNode*>(view->GetContainer()->m_treeNodes.GetNext(pos))->RemoveAllChildNames();
    {
        DialogScript dialogs;
        NameNext(dialogs, "Seller");
        m_boxes.Answer(IDOK);
        EXPECT_TRUE(UserCommand(ID_TREE_ADD_NODE));
        ASSERT_EQ(m_boxes.Texts().size(), 1u);
        EXPECT_EQ(m_boxes.LastText().Find("请移动你的滑鼠光标，进入职务目录,\n"), 0);
        EXPECT_EQ(view->m_strNewNodeName, "Seller");
    }
}

TEST_F(DirectoryAddingTest, AWebPageFileGivesTheNodeNameOfItsFileName)
{
    CTreeView* view = Open(1);
    struct Case
    {
        const char* path;
        const char* name;
    };
    const Case cases[] = {{"/srv/www/index.main.html", "index_main_html"}, {"C:\\WWW\\shop\\a.b.htm", "a_b_htm"}};
    for (const Case& c : cases) {
        DialogScript dialogs;
        CString path = c.path;
        dialogs.Add<CFileDialog>([path](CFileDialog& files) {
            EXPECT_EQ(CString(files.m_ofn.lpstrTitle), "Choose A Web Page Name");
            UserType(edt1, path);
            UserClick(IDOK);
        });
        view->m_strNewNodeType = "Web Page";
        view->OnAddNode();
        EXPECT_EQ(view->m_strNewNodeName, c.name);
        if (c.path[0] == '/') {
            EXPECT_EQ(view->m_strNewNodePath, c.path);
        }
        EXPECT_EQ(NodePlacingPending, 1);
    }
    theApp.m_nWorkingPhase = 4;
    NodePlacingPending = 0;
    m_boxes.Answer(IDOK);
    view->OnAddNode();
    EXPECT_EQ(m_boxes.LastText(), "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");
    EXPECT_EQ(NodePlacingPending, 0);
}

TEST_F(DirectoryAddingTest, ThePressChecksWhereTheNewObjectMayGo)
{
    CTreeView* view = Open(1);
    Expand(view, {ids.database, ids.table, ids.webServer});
    const long before = CountRows<CMatterSet>("");
    struct Case
    {
        const char* name;
        const char* type;
        long parent; // 0: empty space
        CString message;
    };
    const CString typeRule = "Warning! 'Form On Menu' object can not be a sub-object of the type '%s' object.\n"
                             "Form On Menu' object is best be a sub-object of the 'User Interface' or form.\n";
    CString atRoot, underTable, database;
    atRoot.Format(typeRule, "");
    underTable.Format(typeRule, "Database Table");
    database = "Warning! 'Database' object can not be a sub-object of the type 'User Interface' object.\n"
               "Database' object is best be a sub-object of the 'User Interface' or form.\n";
    const Case cases[] = {
        {"Menu", "Form On Menu", 0, atRoot},
        {"Menu", "Form On Menu", ids.table, underTable},
        {"Store", "Database", ids.userInterface, database},
        {"Field", "", ids.customerName,
         "Caution! The database table field object ( ID=" + Id(ids.customerName) +
             " ) can not have any child object, i.e. it can not be a folder."},
        {"Part", "", ids.homePage, "Caution! the data of web page is from customer's web file. you could not change it here"},
        {"Payment", "", ids.table,
         "Caution !  The same name (native name) 'Payment'  has occurred in other sub node, its ID = '" +
             Id(ids.payment) + "'."},
    };
    for (const Case& c : cases) {
        Arm(view, c.name, c.type);
        m_boxes.Answer(IDOK);
        Press(view, c.parent ? AtNode(view, c.parent) : ClientPoint(view, CPoint(900, -30)));
        EXPECT_EQ(m_boxes.LastText(), c.message) << c.name;
        EXPECT_EQ(CountRows<CMatterSet>(""), before) << c.name;
        EXPECT_TRUE(view->m_strNewNodeType.IsEmpty()) << c.name;
        EXPECT_NE(view->GetContainer()->m_nEditMode, CONTAINER_MODE_PLACE_NODE) << c.name;
    }
    // A database at the root passes the type rule.
    NodePlacingPending = 0;
    Arm(view, "Store", "Database");
    Press(view, ClientPoint(view, CPoint(900, -30)));
    const long store = MatterIdNamed("Store");
    ASSERT_GT(store, 0);
    EXPECT_TRUE(IsRootParentName(ParentOf(view, store)));
    EXPECT_EQ(theModelDatabase.GetMatterDataType(Id(store)), "Database");
}

TEST_F(DirectoryAddingTest, APageUnderTheWebServerComesFromAnHtmlFile)
{
    TempFolder temp;
    const CString folderPath = std::filesystem::absolute(temp.Path().GetString()).string().c_str();
    struct
    {
        CString Path() const { return path; }
        CString path;
    } folder{folderPath};
    const CString index = folder.Path() + "/index.htm", text = folder.Path() + "/x.txt";
    for (const CString& path : {index, text})
        if (FILE* f = fopen(path, "w"))
            fclose(f);
    CTreeView* view = Open(1);
    Expand(view, {ids.webServer});
    struct Case
    {
        CString path; // empty: Cancel
        CString message;
    };
    const Case cases[] = {{"", ""},
                          {folder.Path() + "/missing.html", "Caution! the html file did not exist."},
                          {folder.Path(), "Caution! the html file did not exist."},
                          {text, "Caution! the html file is not a html file."}};
    for (const Case& c : cases) {
        DialogScript dialogs;
        CString path = c.path;
        dialogs.Add<CFileDialog>([path](CFileDialog& files) {
            EXPECT_EQ(CString(files.m_ofn.lpstrTitle), "Choose a web page address when tree is adding in a new node");
            if (path.IsEmpty()) {
                UserClick(IDCANCEL);
                return;
            }
            UserType(edt1, path);
            UserClick(IDOK);
        });
        Arm(view, "page", "");
        if (!c.message.IsEmpty())
            m_boxes.Answer(IDOK);
        Press(view, AtNode(view, ids.webServer));
        if (!c.message.IsEmpty()) {
            EXPECT_EQ(m_boxes.LastText(), c.message) << c.path.GetString();
        }
        EXPECT_EQ(view->GetContainer()->m_nEditMode, 0) << c.path.GetString();
        EXPECT_EQ(MatterIdNamed("page"), -1);
    }
    // A page file: the node is named after the file, without its extension or folder.
    DialogScript dialogs;
    dialogs.Add<CFileDialog>([index](CFileDialog&) {
        UserType(edt1, index);
        UserClick(IDOK);
    });
    NodePlacingPending = 0;
    Arm(view, "page", "");
    Press(view, AtNode(view, ids.webServer));
    const long page = MatterIdNamed("index");
    ASSERT_GT(page, 0);
    EXPECT_EQ(ParentOf(view, page), Id(ids.webServer));
}

TEST_F(DirectoryAddingTest, ASubProcessIsRefusedUnderACommandLikeProcess)
{
    CTreeView* view = Open(2);
    Expand(view, {ids.shop, ids.payProcess});
    ExecuteModelSql("UPDATE PROCESS SET Process_Category = 'Program Coding' WHERE Process_ID = " + Id(ids.approvePayment));
    Node(view, ids.approvePayment)->m_strCategory = "Program Coding";
    Arm(view, "Sign");
    m_boxes.Answer(IDOK);
    Press(view, AtNode(view, ids.approvePayment));
    EXPECT_EQ(m_boxes.LastText(), "Warning ! The command is a ' Program Coding ', it is not a workflow. See its "
                                  "description form by clicking the right button.");
    EXPECT_EQ(view->GetContainer()->m_nEditMode, 0);
    EXPECT_EQ(ProcessIdNamed("Sign"), -1);
}

TEST_F(DirectoryAddingTest, AddSubProcessPlacesAtOnceUnderAWorkflowProcess)
{
    CTreeView* view = Open(2);
    Expand(view, {ids.shop, ids.payProcess});
    ExecuteModelSql("UPDATE PROCESS SET Process_Category = 'Process' WHERE Process_ID = " + Id(ids.payProcess));
    ExecuteModelSql("UPDATE PROCESS SET Process_Category = 'Send Message' WHERE Process_ID = " + Id(ids.delivery));
    struct Case
    {
        long parent;
        const char* name;
        bool placed;
    };
    const Case cases[] = {{ids.shop, "Returns", true}, {ids.payProcess, "Refund", true}, {ids.delivery, "Notify", false}};
    for (const Case& c : cases) {
        view->m_ptRightClick = AtNode(view, c.parent);
        DialogScript dialogs;
        if (c.placed)
            NameNext(dialogs, c.name);
        else
            m_boxes.Answer(IDOK);
        UserCommand(ID_TREE_ADD_SAME_CLASS_PROCESS);
        const long id = ProcessIdNamed(c.name);
        if (c.placed) {
            ASSERT_GT(id, 0) << c.name;
            EXPECT_EQ(ParentOf(view, id), Id(c.parent)) << c.name;
            // In the parent's class: no class row of its own.
            EXPECT_EQ(CountRows<CProcessMatterSet>(Eq("Process_ID", id)), 0) << c.name;
            EXPECT_EQ(SameClassAddPending, 0) << c.name;
        } else {
            EXPECT_EQ(id, -1);
            EXPECT_EQ(m_boxes.LastText(), "Warning ! The command is a ' Send Message ', it is not a workflow. See "
                                          "its description form by clicking the right button.");
        }
    }
}
