// Adding, copying and relating nodes in the shop model's directory windows: the add commands and
// the press that places the new node, the node adders, the copy of a subtree with its rows, the
// relation links with their rubber band, the include-file chooser and the class-node processes.

#include "diagram/DirectoryViewTestSupport_test.h"

#include "dialogs/FieldNameListDlg.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/FieldNameListDlg.h"
#include "diagram/DiagramTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "dialogs/SelectOneDlg.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/InheritTypeLink.h"
#include "designer/FormingMatterView.h"
#include "forms/relation/RelationDialogs.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Edit.h"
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
    // Picks the existing relation type of the name in the relation definition dialog.
    static void PickRelationType(CRelationDefinitionDlg& dlg, CString name)
    {
        for (int i = 0; i < dlg.m_cbExisting.GetCount(); ++i) {
            CString text;
            dlg.m_cbExisting.GetLBText(i, text);
            if (text.Find(name) == 0) {
                UserSelect(IDC_RD_EXISTING_LIST, i);
                break;
            }
        }
        UserClick(IDC_RD_OK);
    }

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

// A name typed with blanks or invisible characters at its ends is taken without them in every
// name box: the name of a new Object, process and actor and each name of a new table's field list
// (a blank, a tab, a no-break space, a zero-width space, an ideographic space, a word joiner, the
// braille blank). Blanks inside a name stay. The table and its fields are stored so, and their
// programming names are made of the names as taken.
TEST_F(DirectoryAddingTest, ANameTypedWithInvisibleCharactersAtItsEndsIsTakenWithoutThem)
{
    struct Case
    {
        const char* typed;
        const char* taken;
    };
    const Case cases[] = {
        {"Remark ", "Remark"},
        {"Memo\xE2\x80\x8B", "Memo"},                  // a zero-width space
        {"\xE3\x80\x80Note\xC2\xA0", "Note"},          // an ideographic and a no-break space
        {"\tDue Date\xE2\x81\xA0", "Due Date"},         // a tab, a word joiner
        {"\xE2\xA0\x80Price\xE2\x80\x8D ", "Price"},  // the braille blank, a zero-width joiner
    };

    // The name boxes of Add in the Process and the Actor directory arm the name as taken.
    for (int kind : {2, 3}) {
        CTreeView* view = Open(kind);
        for (const Case& c : cases) {
            DialogScript dialogs;
            NameNext(dialogs, c.typed);
            EXPECT_TRUE(UserCommand(ID_TREE_ADD_NODE));
            EXPECT_EQ(view->m_strNewNodeName, c.taken) << kind << ": " << c.typed;
        }
        view->GetParentFrame()->SendMessage(WM_CLOSE);
    }

    // In the Object directory each name is stored as taken: a new Object of the order form, and a
    // new table under the Database with every name in its field list.
    CTreeView* view = Open(1);
    Expand(view, {ids.database, ids.userInterface});
    for (const Case& c : cases) {
        DialogScript dialogs;
        NameNext(dialogs, c.typed);
        EXPECT_TRUE(UserCommand(ID_TREE_ADD_NODE));
        Press(view, AtNode(view, ids.orderForm));
        const long id = MatterIdNamed(c.taken);
        ASSERT_GT(id, 0) << c.typed;
        EXPECT_EQ(CountRows<CMatterSubMatterSet>(Eq("Matter_ID", ids.orderForm) + " AND " + Eq("SubMatter_ID", id)), 1);
        CMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = Eq("Matter_ID", id);
        row.Open();
        CString programmingName;
        MakeObjectProgrammingName(c.taken, programmingName);
        EXPECT_EQ(row.m_Programming_Object_Name, programmingName) << c.typed;
        row.Close();
    }
    DialogScript dialogs;
    NameNext(dialogs, "Member_Card\xC2\xA0");
    dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg&) {
        int n = 0;
        for (const Case& c : cases)
            UserType(IDC_FIELD_NAME_FIRST + n++, c.typed);
        m_boxes.Answer(IDYES);
        UserClick(IDOK);
    });
    EXPECT_TRUE(UserCommand(ID_TREE_ADD_NODE));
    Press(view, AtNode(view, ids.database));
    const long table = MatterIdNamed("Member_Card");
    ASSERT_GT(table, 0);
    for (const Case& c : cases) {
        const long field = MatterIdNamed(c.taken);
        EXPECT_EQ(CountRows<CMatterSubMatterSet>(Eq("Matter_ID", table) + " AND " + Eq("SubMatter_ID", field)), 1)
            << c.typed;
    }
    EXPECT_EQ(CountRows<CMatterSubMatterSet>(Eq("Matter_ID", table)), (int)std::size(cases) + 1); // and the key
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
    // Add Database and Add User Interface are offered only to a model that has none.
    for (const char* type : {"Database", "User Interface"}) {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = CString("Data_Type = '") + type + "'";
        set.Open();
        set.Edit();
        set.m_Data_Type = "Text";
        set.Update();
        set.Close();
    }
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
    // Added under a database by its right click, an object of no type of its own is one of the
    // database's tables.
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Database' WHERE Matter_ID = " + Id(ids.database));
    {
        DialogScript dialogs;
        CString prompt;
        NameNext(dialogs, "", &prompt);
        view->m_ptRightClick = AtNode(view, ids.database);
        UserCommand(ID_TREE_ADD_SAME_CLASS_PROCESS);
        EXPECT_EQ(prompt, "Database Table Name:");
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
        CString prompt;
        NameNext(dialogs, "Buyer", &prompt);
        EXPECT_TRUE(UserCommand(ID_TREE_ADD_NODE));
        EXPECT_TRUE(m_boxes.Texts().empty());
        EXPECT_EQ(prompt, "Actor Name:");
    }
    for (POSITION pos = view->GetContainer()->m_treeNodes.GetHeadPosition(); pos;)
        static_cast<CGraphicsNode*>(view->GetContainer()->m_treeNodes.GetNext(pos))->RemoveAllChildNames();
    {
        DialogScript dialogs;
        NameNext(dialogs, "Seller");
        m_boxes.Answer(IDOK);
        EXPECT_TRUE(UserCommand(ID_TREE_ADD_NODE));
        ASSERT_EQ(m_boxes.Texts().size(), 1u);
        EXPECT_EQ(m_boxes.LastText().Find("Please move you mouse cursor into the actor directory"), 0);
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
    // An Object named as the web server and placed at the root is the web server at once; another
    // name gets the type its name suggests.
    for (const auto& [name, type] : {std::pair{"_www", "Web Server"}, std::pair{"Site", "Text"}}) {
        NodePlacingPending = 0;
        Arm(view, name);
        Press(view, ClientPoint(view, CPoint(900, -30)));
        const long placed = MatterIdNamed(name);
        ASSERT_GT(placed, 0) << name;
        EXPECT_TRUE(IsRootParentName(ParentOf(view, placed))) << name;
        EXPECT_EQ(theModelDatabase.GetMatterDataType(Id(placed)), type) << name;
    }
}

// The name typed for a new object is judged at the click that places it, as the Object Definition
// Form judges it where it now stands, in the interface language: a word of C++ under a table, at the
// root or on a form, a type of the C library at the root, a root whose files would be another
// root's in other letters, and a name that would be one column with a field of the table, are
// refused before any row is made; the same name with a capital letter is placed, and the C
// library's type as a field.
TEST_F(DirectoryAddingTest, ANameThatCannotBecomeCodeWhereItGoesIsRefusedAtTheClick)
{
    CTreeView* view = Open(1);
    Expand(view, {ids.database, ids.userInterface});
    SavedValue<int> language(NativeLanguageMode);
    const CString reserved = " is a word that C++ or the generated program uses for itself (a keyword, a macro, a "
                             "type or a member of the generated classes).\nPlease give it another name, for example "
                             "one that begins with a capital letter.";
    const CString table = "'Customer' (ID = " + Id(ids.table) + ")";
    struct Case
    {
        const char* name;
        long parent; // 0: the root
        int native;
        CString message; // empty: placed
    };
    const Case cases[] = {
        {"class", ids.table, 0, "Error! The name of the object 'class' of the table " + table + reserved},
        {"int", 0, 0, "Error! The name of the root object 'int'" + reserved},
        {"double", ids.orderForm, 1,
         "出错! 表单 'Order Form' (ID = " + Id(ids.orderForm) +
             ") 的物件名: 'double' 是 C++ 或生成的程序自己使用的名字 (关键字, 宏, 类型或生成的类的成员).\n"
             "请另起一个名字, 例如以大写字母开头的名字."},
        {"customer name", ids.table, 0,
         "Error! The items 'Customer Name' (programming name 'Customer_Name', ID = " + Id(ids.customerName) +
             ") and 'customer name' (programming name 'customer_name') of the table " + table +
             " differ only in letter case: the table's database takes them for one column.\nPlease give one of "
             "them another name."},
        {"customer name", ids.table, 1,
         "出错! 表格 " + table + " 的项目 'Customer Name' (程序名 'Customer_Name', ID = " + Id(ids.customerName) +
             ") 和 'customer name' (程序名 'customer_name') 只有字母大小写不同: 表格的数据库把它们当作同一列.\n"
             "请给其中一个另起名字."},
        {"Class", ids.table, 0, ""},
        {"FILE", 0, 0, "Error! The name of the root object 'FILE'" + reserved},
        {"FILE", ids.table, 0, ""},
        {"shop database", 0, 0,
         "Error! The name of the root object 'shop database' (programming name 'shop_database') names the file "
         "'shop_database.h', which would be the file 'Shop_Database.h' of the root object 'Shop Database' "
         "(programming name 'Shop_Database', ID = " + Id(ids.database) +
             ") (letter case does not count in file names).\nPlease give it another name."},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.native;
        const long before = CountRows<CMatterSet>("");
        DialogScript dialogs;
        NameNext(dialogs, c.name);
        EXPECT_TRUE(UserCommand(ID_TREE_ADD_NODE));
        if (!c.message.IsEmpty())
            m_boxes.Answer(IDOK);
        Press(view, c.parent ? AtNode(view, c.parent) : ClientPoint(view, CPoint(900, -30)));
        if (c.message.IsEmpty()) {
            EXPECT_EQ(ParentOf(view, MatterIdNamed(c.name)), Id(c.parent)) << c.name;
            continue;
        }
        EXPECT_EQ(m_boxes.LastText(), c.message) << c.name;
        EXPECT_EQ(CountRows<CMatterSet>(""), before) << c.name;
        EXPECT_NE(view->GetContainer()->m_nEditMode, CONTAINER_MODE_PLACE_NODE) << c.name;
    }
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

// ---- The node adders ----

TEST_F(DirectoryAddingTest, TheObjectAdderNamesSizesAndTypesTheNewObject)
{
    CTreeView* view = Open(1);
    CGraphicsContainer* pContainer = view->GetContainer();
    struct Case
    {
        const char* typed;
        const char* type;
        long parent;
        bool ctrl;
        bool generatedName;
        const char* storedType;
        long x, y;
        int formRows;
        int nativeInput;
    };
    const Case cases[] = {
        {"订单", "", 0, false, true, "", 450, 300, 0, 1},
        {"Order-Line", "", 0, false, true, "", 450, 300, 0, 0},
        {"Typing", "Dialog Typing Box", 0, false, false, "Dialog Typing Box", 513, 440, 1, 0},
        {"Menu Form", "", ids.userInterface, true, false, "Form On Menu", 1001, 660, 1, 0},
        {"Plain Dialog", "", ids.userInterface, false, false, "Dialog On Menu", 731, 531, 1, 0},
    };
    // Every later write of a Matter row leaves a mark in its Attribute: the Add writes the row once,
    // and only a name made of the new id afterwards.
    ExecuteModelSql("CREATE TRIGGER mark_rewrite AFTER UPDATE ON Matter BEGIN UPDATE Matter SET Attribute = "
                    "Attribute || 'w' WHERE Matter_ID = NEW.Matter_ID; END");
    for (const Case& c : cases) {
        view->m_strNewNodeType = c.type;
        AfxSetKeyDown(VK_CONTROL, c.ctrl);
        long id = -1;
        view->AddObjectNode(c.typed, &id, c.parent ? Node(view, c.parent) : nullptr);
        AfxSetKeyDown(VK_CONTROL, false);
        ASSERT_GT(id, 0) << c.typed;
        CMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = Eq("Matter_ID", id);
        row.Open();
        EXPECT_EQ(row.m_Name, c.generatedName ? "Object__" + Id(id) : CString(c.typed)) << c.typed;
        EXPECT_EQ(row.m_FormShow_Name, c.typed) << c.typed;
        EXPECT_EQ(row.m_Data_Type, c.storedType) << c.typed;
        EXPECT_EQ(row.m_X, c.x) << c.typed;
        EXPECT_EQ(row.m_Y, c.y) << c.typed;
        EXPECT_EQ(row.m_Attribute, c.generatedName ? "w" : "") << c.typed;
        EXPECT_EQ(row.m_Private_Type, "public") << c.typed;
        EXPECT_EQ(row.m_Object_Storage, "automatic") << c.typed;
        row.Close();
        EXPECT_EQ(CountRows<CFormAndTransferSet>(Eq("FormingMatter_ID", id)), c.formRows) << c.typed;
        EXPECT_EQ(NativeInputMode, c.nativeInput) << c.typed;
        ASSERT_NE(pContainer->m_pPending, nullptr);
        EXPECT_EQ(pContainer->m_pPending->m_strName, Id(id));
        EXPECT_EQ(pContainer->m_nEditMode, CONTAINER_MODE_PLACE_NODE);
        delete pContainer->m_pPending;
        pContainer->m_pPending = pContainer->m_pLastPlaced = nullptr;
    }
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(DirectoryAddingTest, TheActorAndProcessAddersWriteTheNewRowOnceWithItsNames)
{
    // Every later write of the new row leaves a mark in its Description: the Add writes the row
    // once, with the names the directory keeps it with (so that the directory, which stores
    // itself as the node is placed, finds nothing to change), and only a name made of the new id
    // afterwards. The native name typed stays the row's shown name.
    for (const char* table : {"ACTOR", "PROCESS"}) {
        const CString key = CString(table) == "ACTOR" ? "Actor_ID" : "Process_ID";
        ExecuteModelSql(CString("CREATE TRIGGER mark_") + table + " AFTER UPDATE ON " + table + " BEGIN UPDATE " +
                        table + " SET Description = Description || 'w' WHERE " + key + " = NEW." + key + "; END");
    }
    struct Case
    {
        int directory;
        long parent;
        const char* typed;
        const char* name;  // the stored name; "" for the name made of the new id
        const char* category;
    };
    const Case cases[] = {
        {3, ids.clerk, "Cashier", "Cashier", ""},
        {3, ids.clerk, "收银员", "", ""},
        {2, ids.payProcess, "Refund", "Refund", "Process"},
        {2, ids.payProcess, "退款", "", "Process"},
        {2, ids.payProcess, "Beep;", "Beep;", "Program Command"},
    };
    ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES ('Program Command End Symbol', ';')");
    for (const Case& c : cases) {
        CTreeView* view = Open(c.directory);
        Expand(view, {c.directory == 3 ? ids.customer : ids.shop});
        Arm(view, c.typed);
        Press(view, AtNode(view, c.parent));
        struct Row
        {
            long id = -1;
            CString name, shownName, description, category;
        } row;
        if (c.directory == 3) {
            CActorSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "ActorShow_Name = '" + CString(c.typed) + "'";
            set.Open();
            if (!set.IsEOF())
                row = {set.m_Actor_ID, set.m_Name, set.m_ActorShow_Name, set.m_Description, ""};
            set.Close();
        } else {
            CProcessSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "ProcessShow_Name = '" + CString(c.typed) + "'";
            set.Open();
            if (!set.IsEOF())
                row = {set.m_Process_ID, set.m_Name, set.m_ProcessShow_Name, set.m_Description, set.m_Process_Category};
            set.Close();
        }
        ASSERT_GT(row.id, 0) << c.typed;
        const bool generated = !*c.name;
        const CString generatedName = (c.directory == 3 ? "Actor__" : "Process__") + Id(row.id);
        EXPECT_EQ(row.name, generated ? generatedName : CString(c.name)) << c.typed;
        EXPECT_EQ(row.description, generated ? "w" : "") << c.typed;
        EXPECT_EQ(row.category, c.category) << c.typed;
        ASSERT_NE(Node(view, row.id), nullptr) << c.typed;
        EXPECT_EQ(ParentOf(view, row.id), Id(c.parent)) << c.typed;
        EXPECT_EQ(Node(view, row.id)->m_strNativeLabel, c.typed) << c.typed;
        frame->CloseAllChildren();
    }
    EXPECT_TRUE(m_boxes.Texts().empty()) << m_boxes.LastText();
}

TEST_F(DirectoryAddingTest, ARootProcessTakesARootClassOrANewFolder)
{
    CTreeView* view = Open(2);
    CGraphicsContainer* pContainer = view->GetContainer();
    // The class dialog cancelled: the row stays, without node and class.
    pContainer->m_nEditMode = CONTAINER_MODE_PLACE_NODE;
    {
        DialogScript dialogs;
        dialogs.Add<CSelectOneDlg>([](CSelectOneDlg& dlg) {
            EXPECT_EQ(dlg.m_strTitle, "Root class Name List: (new process will be defined in the selected object class)");
            EXPECT_NE(dlg.m_strNameList.Find("(a new one root object) "), -1);
            UserClick(IDC_SELECT_ONE_CANCEL);
        });
        view->AddProcessNode(-1, "Refund");
    }
    const long refund = ProcessIdNamed("Refund");
    ASSERT_GT(refund, 0);
    EXPECT_EQ(pContainer->m_pPending, nullptr);
    EXPECT_EQ(CountRows<CProcessMatterSet>(Eq("Process_ID", refund)), 0);

    // Without root Objects a new root folder is the class, without a question.
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Database' WHERE Matter_ID = " + Id(ids.userInterface));
    NativeInputMode = 0;
    view->AddProcessNode(-1, "Billing");
    const long billing = ProcessIdNamed("Billing"), folder = MatterIdNamed("subject_Billing");
    ASSERT_GT(folder, 0);
    EXPECT_EQ(theModelDatabase.GetMatterDataType(Id(folder)), "Folder");
    EXPECT_EQ(CountRows<CProcessMatterSet>(Eq("Process_ID", billing) + " AND " + Eq("Matter_ID", folder)), 1);
    ASSERT_NE(pContainer->m_pPending, nullptr);
    EXPECT_EQ(pContainer->m_pPending->m_strName, Id(billing));
    delete pContainer->m_pPending;
    pContainer->m_pPending = nullptr;

    // A name ending in a command symbol makes a program command.
    ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES ('Program Command End Symbol', ';')");
    SameClassAddPending = 1;
    view->AddProcessNode(-1, "Beep;");
    CProcessSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = Eq("Process_ID", ProcessIdNamed("Beep;"));
    row.Open();
    EXPECT_EQ(row.m_Process_Category, "Program Command");
    row.Close();
    EXPECT_EQ(SameClassAddPending, 0);
    delete pContainer->m_pPending;
    pContainer->m_pPending = nullptr;
    EXPECT_TRUE(m_boxes.Texts().empty());
}

// ---- The container's placement of a new node ----

TEST_F(DirectoryAddingTest, APlacedNodeIsCheckedAgainstItsSiblingsAndItsName)
{
    CTreeView* view = Open(1);
    Expand(view, {ids.database, ids.table});
    CGraphicsContainer* pContainer = view->GetContainer();
    auto place = [&](CString label, CPoint at) {
        CMatterObject* pObject = CMatterObject::CreateNew();
        const long id = pObject->m_nMatterID;
        delete pObject;
        CString native;
        pContainer->BeginPlaceObject(new CGraphicsTreeNode(Id(id), label, native, "Matter", "", new CGraphicsTextBox));
        NodePlacingPending = 1;
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        CPoint logical = at;
        dc.DPtoLP(&logical);
        return std::pair{id, pContainer->ClickAt(&dc, &logical, 1)};
    };
    // A blank name: refused, and the new row goes with its node.
    m_boxes.Answer(IDOK);
    auto [blank, placedBlank] = place("   ", ClientPoint(view, CPoint(900, -30)));
    EXPECT_EQ(placedBlank, 0);
    EXPECT_EQ(m_boxes.LastText(), "Caution! could not add a node with an empty name.");
    EXPECT_EQ(CountRows<CMatterSet>(Eq("Matter_ID", blank)), 0);
    EXPECT_EQ(pContainer->m_nEditMode, CONTAINER_MODE_SELECT);

    // A sibling of the same programming name: warned and logged, placed all the same.
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    auto [twin, placedTwin] = place("Customer_Name", AtNode(view, ids.table));
    EXPECT_EQ(placedTwin, 1);
    const CString warning = "Warning! The name 'Customer_Name    (ID = " + Id(ids.customerName) +
                            ")' is already in use as a sub-object. Use a different name or remove the already use.";
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_EQ(boxes.Texts().front(), warning);
    EXPECT_EQ(ParentOf(view, twin), Id(ids.table));
    CString log;
    if (FILE* f = fopen(theApp.m_strModelPath + "_Log", "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
            log += CString(buffer, (int)n);
        fclose(f);
    }
    EXPECT_NE(log.Find(warning), -1);
}

TEST_F(DirectoryAddingTest, TheFirstRootObjectOfAModelBelongsToItsFirstProcess)
{
    CTreeView* view = Open(1);
    ExecuteModelSql("DELETE FROM Matter");
    ExecuteModelSql("DELETE FROM PROCESS_MATTER");
    CMatterObject* pObject = CMatterObject::CreateNew();
    const long id = pObject->m_nMatterID;
    delete pObject;
    CString native;
    view->GetContainer()->BeginPlaceObject(new CGraphicsTreeNode(Id(id), "Ledger", native, "Matter", "", new CGraphicsTextBox));
    NodePlacingPending = 1;
    CClientDC dc(view);
    view->OnPrepareDC(&dc);
    CPoint logical(900, -30);
    EXPECT_EQ(view->GetContainer()->ClickAt(&dc, &logical, 1), 1);
    EXPECT_EQ(CountRows<CProcessMatterSet>(Eq("Process_ID", ids.shop) + " AND " + Eq("Matter_ID", id)), 1);
}

// ---- Relation links ----

TEST_F(DirectoryAddingTest, ARelationLinkIsDrawnBetweenTwoObjectsWithItsRubberBand)
{
    CTreeView* view = Open(1);
    ASSERT_NE(dynamic_cast<CTreeInheritTypeView*>(view), nullptr);
    Expand(view, {ids.userInterface, ids.webServer});
    CGraphicsContainer* pContainer = view->GetContainer();
    DialogScript dialogs;
    // The type's stored direction, whatever the dialog shows.
    ExecuteModelSql("UPDATE Inherit_Type_Definition SET Direction = 1 WHERE Rela_ID = " + Id(ids.relation));
    dialogs.Add<CRelationDefinitionDlg>([](CRelationDefinitionDlg& dlg) { PickRelationType(dlg, "Uses"); });
    EXPECT_TRUE(UserCommand(ID_TREE_ADD_RELATION_LINK));
    ASSERT_EQ(pContainer->m_nEditMode, CONTAINER_MODE_PLACE_LINK);
    auto* pLink = DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, pContainer->m_pPending);
    ASSERT_NE(pLink, nullptr);
    EXPECT_EQ(pLink->m_nRelationType, ids.relation);
    const long tag = GraphicsNameToId(pLink->m_strName);
    EXPECT_EQ(CountRows<CInheritMatterSet>(Eq("Tag", tag) + " AND " + Eq("Rela_ID", ids.relation) + " AND Direction = 1"),
              1);

    Press(view, AtNode(view, ids.userInterface));
    EXPECT_EQ(LinkFirstEndPending, 0);
    {
        // The band follows the pointer, drawn with the inverting pen.
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        CPoint logical = Node(view, ids.webServer)->m_rectNormal.CenterPoint();
        pContainer->TrackMouse(&dc, &logical);
        EXPECT_EQ(RubberBandEnd, logical);
        int inverted = 0;
        for (const DrawCall& call : dc.GetDisplayList().Calls())
            inverted += dc.GetDisplayList().StateOf(call).rop2 == R2_NOTXORPEN;
        EXPECT_GE(inverted, 2); // the old band erased, the new one drawn
    }
    Press(view, AtNode(view, ids.webServer));
    EXPECT_EQ(pContainer->m_nEditMode, CONTAINER_MODE_SELECT);
    EXPECT_EQ(LinkFirstEndPending, 1);
    EXPECT_EQ(pContainer->FindObject(Id(tag)), pLink);
    EXPECT_EQ(CountRows<CInheritMatterSet>(Eq("Tag", tag) + " AND " + Eq("FromMatter_ID", ids.userInterface) + " AND " +
                                           Eq("ToMatter_ID", ids.webServer)),
              1);
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(DirectoryAddingTest, SelfAndAncestorLinksAreRefusedOrAskedAbout)
{
    CTreeView* view = Open(1);
    Expand(view, {ids.userInterface, ids.orderForm});
    CGraphicsContainer* pContainer = view->GetContainer();
    struct Case
    {
        long from, to;
        int allow;
        std::vector<int> answers; // of the questions, in order
        CString message;          // of the first box
        bool kept;
    };
    const CString self = "Warning ! The data object (id = " + Id(ids.userInterface) +
                         ") has a relation point to itself. Do you want to cancel it ?";
    const CString wrong = "Wrong !   One is another's ancestor in data object tree.";
    const CString question = "Warning!   One is another's ancestor in data object tree. Do you want cancel it ?";
    const Case cases[] = {
        {ids.userInterface, ids.userInterface, 0, {}, self, false},
        {ids.userInterface, ids.userInterface, 1, {IDYES}, self, false},
        {ids.userInterface, ids.userInterface, 1, {IDNO}, self, true},
        {ids.userInterface, ids.quantity, 0, {}, wrong, false},
        {ids.userInterface, ids.quantity, 1, {IDYES}, question, false},
        {ids.userInterface, ids.quantity, 1, {IDNO}, question, true},
    };
    int next = 900;
    for (const Case& c : cases) {
        AllowSelfInheritance = c.allow;
        auto* pLink = new CGraphicsInheritTypeLink(Id(++next), "Uses", 0);
        pContainer->BeginPlaceObject(pLink);
        Press(view, AtNode(view, c.from));
        MessageBoxScript boxes;
        if (c.answers.empty())
            boxes.Answer(IDOK);
        for (int a : c.answers)
            boxes.Answer(a);
        Press(view, AtNode(view, c.to));
        ASSERT_FALSE(boxes.Texts().empty());
        EXPECT_EQ(boxes.Texts().front(), c.message) << next;
        EXPECT_EQ(pContainer->FindObject(Id(next)) != nullptr, c.kept) << next;
        EXPECT_EQ(LinkFirstEndPending, 1);
        EXPECT_EQ(pContainer->m_nEditMode, CONTAINER_MODE_SELECT);
    }
}

TEST_F(DirectoryAddingTest, ALinkMayStartAtAnIncludeFileAndTheChooserOffersEachClassOnce)
{
    for (const char* name : {"CBase", "CBase", "CHidden", "CView"}) {
        CString sql;
        sql.Format("INSERT INTO Class_Source (Class_Name, Include_Source, Inheritable) VALUES ('%s', '%s.h', %d)", name,
                   name, CString(name) == "CHidden" ? 0 : 1);
        ExecuteModelSql(sql);
    }
    CTreeView* view = Open(1);
    CGraphicsContainer* pContainer = view->GetContainer();
    {
        // Cancel empties both texts.
        DialogScript dialogs;
        std::vector<CString> offered;
        dialogs.Add<CNewMultiExistedDlg>([&offered](CNewMultiExistedDlg& dlg) {
            for (POSITION pos = dlg.m_pItemList->GetHeadPosition(); pos;)
                offered.push_back(static_cast<CModelItem*>(dlg.m_pItemList->GetNext(pos))->m_strName);
            UserKey(VK_ESCAPE);
        });
        m_boxes.Answer(IDYES); // sure to cancel
        CString chosen = "x", second = "y";
        pContainer->ChooseIncludeClass(chosen, second);
        EXPECT_EQ(std::count(offered.begin(), offered.end(), "CBase"), 1);
        EXPECT_EQ(std::count(offered.begin(), offered.end(), "CHidden"), 0);
        EXPECT_EQ(offered.back(), "CView");
        EXPECT_EQ(chosen, "");
        EXPECT_EQ(second, "");
    }
    auto* pLink = new CGraphicsInheritTypeLink("950", "Uses", 0);
    pContainer->BeginPlaceObject(pLink);
    DialogScript dialogs;
    dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) {
        UserSelect(IDC_NME_LIST, dlg.m_pItemList->GetCount() - 1);
        UserClick(IDC_NME_ACCEPT);
    });
    Press(view, ClientPoint(view, CPoint(900, -30)));
    EXPECT_EQ(LinkFirstEndPending, 0);
    EXPECT_EQ(pLink->m_strFromNode, "-1");
    EXPECT_EQ(pLink->m_strFromElement, "CView");
    Press(view, AtNode(view, ids.database));
    EXPECT_EQ(pContainer->FindObject("950"), pLink);
    EXPECT_EQ(pLink->m_strToNode, Id(ids.database));
}

TEST_F(DirectoryAddingTest, TheRelationTypeCommandsMakeChangeAndShowTypes)
{
    CTreeView* view = Open(1);
    auto* pObjects = dynamic_cast<CTreeInheritTypeView*>(view);
    ASSERT_NE(pObjects, nullptr);
    CGraphicsContainer* pContainer = view->GetContainer();
    auto newType = [](CString name, int direction) {
        return [name, direction](CRelationDefinitionDlg&) {
            UserClick(IDC_RD_NEW);
            UserType(IDC_RD_NEW_NAME, name);
            UserSelect(IDC_RD_DIRECTION, direction);
            UserClick(IDC_RD_OK);
        };
    };
    {
        // The same name in another case is another type.
        DialogScript dialogs;
        dialogs.Add<CRelationDefinitionDlg>(newType("USES", 1));
        EXPECT_TRUE(UserCommand(ID_TREE_ADD_RELATION_LINK));
        int made = 0;
        CInheritTypeDefinitionSet types(theModelDatabase.m_pDatabase);
        types.Open();
        for (; !types.IsEOF(); types.MoveNext())
            made += types.m_Name == "USES";
        types.Close();
        EXPECT_EQ(made, 1);
        auto* pLink = DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, pContainer->m_pPending);
        ASSERT_NE(pLink, nullptr);
        EXPECT_EQ(pLink->m_strLabel, "USES");
        delete pLink;
        pContainer->m_pPending = nullptr;
        pContainer->m_nEditMode = CONTAINER_MODE_SELECT;
    }
    {
        DialogScript dialogs;
        dialogs.Add<CRelationDefinitionDlg>(newType("Uses", 0));
        m_boxes.Answer(IDOK);
        const int rows = CountRows<CInheritMatterSet>("");
        EXPECT_TRUE(UserCommand(ID_TREE_ADD_RELATION_LINK));
        EXPECT_EQ(m_boxes.LastText(), "Warnnig! The Relation name 'Uses' already exists.");
        EXPECT_EQ(CountRows<CInheritMatterSet>(""), rows);
        EXPECT_EQ(pContainer->m_pPending, nullptr);
    }
    {
        // Editing a link gives it and its row the type chosen.
        DialogScript dialogs;
        dialogs.Add<CRelationDefinitionDlg>([](CRelationDefinitionDlg& dlg) { PickRelationType(dlg, "Uses"); });
        auto* pLink = DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, pContainer->FindObject(Id(ids.link)));
        ASSERT_NE(pLink, nullptr);
        pLink->m_nRelationType = 0;
        CTreeInheritTypeView::EditRelationLink(pLink);
        EXPECT_EQ(pLink->m_nRelationType, ids.relation);
        EXPECT_EQ(pLink->m_strLabel, "Uses");
        EXPECT_EQ(CountRows<CInheritMatterSet>(Eq("Tag", ids.link) + " AND " + Eq("Rela_ID", ids.relation)), 1);
    }
    {
        // Cancel changes nothing.
        DialogScript dialogs;
        dialogs.Add<CRelationDefinitionDlg>([](CRelationDefinitionDlg&) { UserKey(VK_ESCAPE); });
        const int rows = CountRows<CInheritMatterSet>("");
        EXPECT_TRUE(UserCommand(ID_TREE_ADD_RELATION_LINK));
        EXPECT_EQ(CountRows<CInheritMatterSet>(""), rows);
        EXPECT_EQ(pContainer->m_nEditMode, CONTAINER_MODE_SELECT);
    }
    // Show or hide twice: the display and the check mark come back.
    for (int expected : {0, 1}) {
        EXPECT_TRUE(UserCommand(ID_TREE_SHOW_RELATION_LINKS));
        EXPECT_EQ(pContainer->m_bShowLinks, expected);
        CTestCmdUI state;
        pObjects->OnUpdateShowRelationLinks(&state);
        EXPECT_EQ(state.m_nCheck, expected);
    }
}

// ---- Copies ----

TEST_F(DirectoryAddingTest, CopyAndAClickMakeANewSubtreeWithTheIncomingRelations)
{
    CTreeView* view = Open(1);
    Expand(view, {ids.userInterface, ids.database});
    CGraphicsContainer* pContainer = view->GetContainer();
    const int links = CountRows<CInheritMatterSet>("");
    // The table: its members and the relation that points to it.
    Press(view, AtNode(view, ids.table));
    EXPECT_TRUE(UserCommand(ID_TREE_COPY));
    EXPECT_EQ(pContainer->m_nEditMode, CONTAINER_MODE_PLACE_COPY);
    Press(view, ClientPoint(view, CPoint(900, -30)));
    const long table = MatterIdNamed("Customer");
    ASSERT_NE(table, ids.table);
    CGraphicsTreeNode* pCopy = Node(view, table);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_TRUE(IsRootParentName(pCopy->GetParentName()));
    std::vector<CString> labels;
    for (POSITION pos = pCopy->m_childNames.GetHeadPosition(); pos;) {
        CGraphicsObject* pChild = pContainer->FindNode(pCopy->m_childNames.GetNext(pos));
        ASSERT_NE(pChild, nullptr);
        labels.push_back(pChild->m_strLabel);
        EXPECT_GT(GraphicsNameToId(pChild->m_strName), ids.save);
    }
    EXPECT_EQ(labels, (std::vector<CString>{"Customer ID", "Customer Name", "Payment"}));
    EXPECT_EQ(theModelDatabase.GetMatterDataType(Id(table)), "Database Table");
    EXPECT_EQ(CountRows<CInheritMatterSet>(""), links + 1);
    CInheritMatterSet relation(theModelDatabase.m_pDatabase);
    relation.m_strFilter = Eq("ToMatter_ID", table);
    relation.Open();
    ASSERT_FALSE(relation.IsEOF());
    EXPECT_EQ(relation.m_FromMatter_ID, ids.orderForm);
    EXPECT_NE(relation.m_Tag, ids.link);
    EXPECT_NE(pContainer->FindObject(Id(relation.m_Tag)), nullptr);
    relation.Close();

    // The form: its relation goes out of it and is not repeated.
    Press(view, AtNode(view, ids.userInterface));
    EXPECT_TRUE(UserCommand(ID_TREE_COPY));
    Press(view, ClientPoint(view, CPoint(900, -30)));
    EXPECT_EQ(CountRows<CInheritMatterSet>(""), links + 1);
    const long form = MatterIdNamed("Order Form");
    ASSERT_NE(form, ids.orderForm);
    EXPECT_EQ(CountRows<CInheritMatterSet>(Eq("FromMatter_ID", form)), 0);
    EXPECT_EQ(Node(view, form)->GetParentName(), Id(MatterIdNamed("User Interface")));
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(DirectoryAddingTest, AProcessCopyBringsItsObjectAndRetargetsItsRows)
{
    // Enter Quantity works on Quantity, has a box in Take Order's workflow and two links of its
    // own workflow sharing one state; Take Order's link ends at that state.
    model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = ids.enterQuantity;
        s.m_Matter_ID = ids.quantity;
    });
    const long box = model->AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
        s.m_WorkflowProcess_ID = ids.takeOrder;
        s.m_Sub_Process_ID = ids.enterQuantity;
        s.m_Tag = 77;
        s.m_X1 = 10;
        s.m_X2 = 60;
    }) ? 77 : -1;
    const long state = model->AddRow<CWorkflowStateSet>([&](CWorkflowStateSet& s) {
        s.m_WorkflowProcess_ID = ids.enterQuantity;
        s.m_Workflow_State_Name = "Entered";
    });
    for (int i = 0; i < 2; ++i)
        model->AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& s) {
            s.m_Tag = 81 + i;
            s.m_WorkflowProcess_ID = ids.enterQuantity;
            s.m_WorkflowState_Tag = state;
        });
    model->AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& s) {
        s.m_Tag = 83;
        s.m_WorkflowProcess_ID = ids.takeOrder;
        s.m_PreviousProcessTag = box;
        s.m_PreviousProcessEndState_Tags = ",12," + Id(state) + ",";
    });
    model->AddRow<CProcessVariableSet>([&](CProcessVariableSet& s) {
        s.m_Process_ID = ids.takeOrder;
        s.m_Variable_Name = "count";
        s.m_Class_ObjectID = 7;
    });

    CTreeView* view = Open(2);
    CGraphicsContainer* pContainer = view->GetContainer();
    pContainer->BeginCopyNode(Node(view, ids.takeOrder));
    Press(view, ClientPoint(view, CPoint(900, -30)));
    const long order = ProcessIdNamed("Take Order"), enter = ProcessIdNamed("Enter Quantity");
    ASSERT_NE(order, ids.takeOrder);
    ASSERT_NE(enter, ids.enterQuantity);
    EXPECT_TRUE(IsRootParentName(ParentOf(view, order)));
    EXPECT_EQ(ParentOf(view, enter), Id(order));

    // The Object came along, and each process works on its copy.
    const long form = MatterIdNamed("Order Form"), quantity = MatterIdNamed("Quantity");
    ASSERT_NE(form, ids.orderForm);
    ASSERT_NE(quantity, ids.quantity);
    EXPECT_EQ(CountRows<CProcessMatterSet>(Eq("Process_ID", order) + " AND " + Eq("Matter_ID", form)), 1);
    EXPECT_EQ(CountRows<CProcessMatterSet>(Eq("Process_ID", enter) + " AND " + Eq("Matter_ID", quantity)), 1);
    EXPECT_EQ(CountRows<CProcessVariableSet>(Eq("Process_ID", order) + " AND Class_ObjectID = -7"), 1);
    EXPECT_EQ(CountRows<CProcessSubProcessSet>(Eq("Process_ID", order) + " AND " + Eq("Sub_ID", enter)), 1);

    // One new state shared by both copied links; the parent's link names the new box and state.
    CWorkflowStateSet states(theModelDatabase.m_pDatabase);
    states.m_strFilter = Eq("WorkflowProcess_ID", enter);
    states.Open();
    ASSERT_FALSE(states.IsEOF());
    const long newState = states.m_Tag;
    EXPECT_EQ(states.m_Workflow_State_Name, "Entered");
    states.MoveNext();
    EXPECT_TRUE(states.IsEOF());
    states.Close();
    EXPECT_EQ(CountRows<CWorkflowLinkSet>(Eq("WorkflowProcess_ID", enter) + " AND " + Eq("WorkflowState_Tag", newState)), 2);
    CWorkflowSubProcessSet boxes(theModelDatabase.m_pDatabase);
    boxes.m_strFilter = Eq("WorkflowProcess_ID", order) + " AND " + Eq("Sub_Process_ID", enter);
    boxes.Open();
    ASSERT_FALSE(boxes.IsEOF());
    const long newBox = boxes.m_Tag;
    EXPECT_NE(newBox, box);
    EXPECT_EQ(boxes.m_X2, 60);
    boxes.Close();
    CWorkflowLinkSet link(theModelDatabase.m_pDatabase);
    link.m_strFilter = Eq("WorkflowProcess_ID", order);
    link.Open();
    ASSERT_FALSE(link.IsEOF());
    EXPECT_EQ(link.m_PreviousProcessTag, newBox);
    EXPECT_EQ(link.m_PreviousProcessEndState_Tags, ",12," + Id(newState) + ",");
    link.Close();
}

TEST_F(DirectoryAddingTest, AFailedCopyLeavesNoRowAndNoNode)
{
    CTreeView* view = Open(1);
    CGraphicsContainer* pContainer = view->GetContainer();
    const int objects = CountRows<CMatterSet>(""), relations = CountRows<CInheritMatterSet>("");
    const int nodes = pContainer->m_treeNodes.GetCount(), linksHeld = pContainer->m_objects.GetCount();
    model->DropTable("Inherit_Type_Definition");
    pContainer->BeginCopyNode(Node(view, ids.table));
    m_boxes.Answer(IDOK);
    Press(view, ClientPoint(view, CPoint(900, -30)));
    EXPECT_EQ(m_boxes.LastText(), "Cannot create Repository Object.");
    EXPECT_EQ(CountRows<CMatterSet>(""), objects);
    EXPECT_EQ(CountRows<CInheritMatterSet>(""), relations);
    EXPECT_EQ(pContainer->m_treeNodes.GetCount(), nodes);
    EXPECT_EQ(pContainer->m_objects.GetCount(), linksHeld);
    EXPECT_EQ(pContainer->m_nEditMode, CONTAINER_MODE_SELECT);
}

// The row of the new Object is inserted at the press, its member pair and its type after it: a
// refused pair undoes the row too, the directory is built again without the node, and the next
// add works.
TEST_F(DirectoryAddingTest, AFailedPlacementLeavesNoRowOfTheNewObjectAndNoNode)
{
    CTreeView* view = Open(1);
    Expand(view, {ids.userInterface});
    const int objects = CountRows<CMatterSet>(""), pairs = CountRows<CMatterSubMatterSet>("");
    const int nodes = view->GetContainer()->m_treeNodes.GetCount();
    ExecuteModelSql("CREATE TRIGGER refuse BEFORE INSERT ON Matter_SubMatter BEGIN SELECT RAISE(ABORT, 'refused'); END");
    DialogScript dialogs;
    NameNext(dialogs, "Refund");
    m_boxes.Answer(IDOK);
    ASSERT_TRUE(UserCommand(ID_TREE_ADD_NODE));
    Press(view, AtNode(view, ids.orderForm));
    EXPECT_EQ(m_boxes.LastText().Find("The node could not be added; nothing was changed."), 0) << m_boxes.LastText();
    EXPECT_EQ(MatterIdNamed("Refund"), -1);
    EXPECT_EQ(CountRows<CMatterSet>(""), objects);
    EXPECT_EQ(CountRows<CMatterSubMatterSet>(""), pairs);
    CGraphicsContainer* pContainer = view->GetContainer();
    EXPECT_EQ(pContainer->m_treeNodes.GetCount(), nodes);
    EXPECT_EQ(pContainer->m_pPending, nullptr);
    EXPECT_EQ(pContainer->m_pLastPlaced, nullptr);
    EXPECT_EQ(NodePlacingPending, 0);

    ExecuteModelSql("DROP TRIGGER refuse");
    Expand(view, {ids.userInterface});
    NameNext(dialogs, "Refund");
    ASSERT_TRUE(UserCommand(ID_TREE_ADD_NODE));
    Press(view, AtNode(view, ids.orderForm));
    const long id = MatterIdNamed("Refund");
    ASSERT_NE(id, -1);
    EXPECT_EQ(ParentOf(view, id), Id(ids.orderForm));
    EXPECT_EQ(CountRows<CMatterSubMatterSet>(Eq("Matter_ID", ids.orderForm) + " AND " + Eq("SubMatter_ID", id)), 1);
}

// ---- Class-node processes ----

TEST_F(DirectoryAddingTest, ASubClassIsMadeUnderTheClassOfItsClassProcess)
{
    Open(2);
    // The class process of Order Form, made as the process forms make it.
    auto adder = std::make_unique<CTreeView>();
    m_boxes.Answer(IDOK);
    long formClass = -1;
    ASSERT_TRUE(adder->AddSubClass(-1, "Order Class", &formClass));
    adder->AddClassNodeProcess(-1, "Order Class", ids.orderForm);
    const long classProcess = ProcessIdNamed("Order Class");
    ASSERT_GT(classProcess, 0);
    ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID = " + Id(formClass));
    ExecuteModelSql("UPDATE PROCESS_MATTER SET Matter_ID = " + Id(ids.orderForm) + " WHERE " + Eq("Process_ID", classProcess));

    struct Case
    {
        int phase;
        long process;
        const char* name;
        CString message;
        bool made;
    };
    const Case cases[] = {
        {4, classProcess, "Line", "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ", false},
        {2, ids.shop, "Line", "Wrong !  This node is not a 'class' node, So, you can not add a new 'sub class' node under this node.", false},
        {2, classProcess, "Order Form", "Wrong !  The new object name can not be the same as its parent object name.", false},
        {2, classProcess, "Quantity", "\"Warning! The name 'Quantity' is already in use. Use a different name or add in another one.", false},
        {32, classProcess, "Line", "The new generated class name for processes is :  'Line :%ld'.", true},
    };
    for (const Case& c : cases) {
        theApp.m_nWorkingPhase = c.phase;
        long id = -5;
        m_boxes.Answer(IDOK);
        EXPECT_EQ(adder->AddSubClass(c.process, c.name, &id), c.made) << c.name;
        if (c.made) {
            CString text;
            text.Format(c.message, id);
            EXPECT_EQ(m_boxes.LastText(), text);
            EXPECT_EQ(CountRows<CMatterSubMatterSet>(Eq("Matter_ID", ids.orderForm) + " AND " + Eq("SubMatter_ID", id)), 1);
            adder->AddClassNodeProcess(classProcess, "Line", id);
            const long line = ProcessIdNamed("Line");
            EXPECT_EQ(CountRows<CProcessSubProcessSet>(Eq("Process_ID", classProcess) + " AND " + Eq("Sub_ID", line)), 1);
            EXPECT_EQ(CountRows<CProcessMatterSet>(Eq("Process_ID", line) + " AND " + Eq("Matter_ID", id)), 1);
            CGraphicsTreeNode* pNode = DYNAMIC_DOWNCAST(
                CGraphicsTreeNode, theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_PROCESS)->FindNode(Id(line)));
            ASSERT_NE(pNode, nullptr);
            EXPECT_EQ(pNode->GetParentName(), Id(classProcess));
            EXPECT_EQ(pNode->GetTextBox()->m_strLabel, "( Line )");
        } else {
            EXPECT_EQ(m_boxes.LastText(), c.message) << c.name;
        }
    }
}

TEST_F(DirectoryAddingTest, ARootClassIsRefusedOnlyBesideATopLevelClassObject)
{
    Open(2);
    auto adder = std::make_unique<CTreeView>();
    model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = ids.shop;
        s.m_Matter_ID = ids.userInterface;
    });
    long id = -1;
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(adder->AddSubClass(-1, "User Interface", &id));
    EXPECT_EQ(m_boxes.LastText(),
              "\"Warning! The name 'User Interface' is already in use. Use a different name or add in another one.");
    // Login Dialog is a class, but only a member of another Object.
    m_boxes.Answer(IDOK);
    EXPECT_TRUE(adder->AddSubClass(-1, "Login Dialog", &id));
    EXPECT_GT(id, ids.save);

    // A native name is kept as the show name; the name is made from the id.
    SavedValue<int> native(NativeLanguageMode);
    NativeLanguageMode = 1;
    m_boxes.Answer(IDOK); // the new class name, in the native language
    EXPECT_TRUE(adder->AddSubClass(-1, "订单行", &id));
    CMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = Eq("Matter_ID", id);
    row.Open();
    EXPECT_EQ(row.m_Name, "Object__" + Id(id));
    EXPECT_EQ(row.m_FormShow_Name, "订单行");
    row.Close();

    // A class process without its Object: nothing to make, and no class row for its process.
    NativeLanguageMode = 0;
    const long bare = model->AddProcess("Bare Class", -1, "Process Class Node");
    id = 0;
    EXPECT_TRUE(adder->AddSubClass(bare, "Twig", &id));
    EXPECT_EQ(id, -1);
    adder->AddClassNodeProcess(bare, "Twig", id);
    EXPECT_EQ(CountRows<CProcessMatterSet>(Eq("Process_ID", ProcessIdNamed("Twig"))), 0);
}

TEST_F(DirectoryAddingTest, AddSubObjectIsRefusedUnderAFormPlacesUnderAFolderAndJudgesTheNameThere)
{
    CTreeView* view = Open(1);
    Expand(view, {ids.userInterface});
    view->m_ptRightClick = AtNode(view, ids.orderForm);
    m_boxes.Answer(IDOK);
    UserCommand(ID_TREE_ADD_SAME_CLASS_PROCESS);
    EXPECT_EQ(m_boxes.LastText(), "Caution! form, dialog and Web form can not add their sub object here!");
    EXPECT_EQ(NodePlacingPending, 0);

    // Placed at once, it is completed at once as a release completes a new Object: a form of the
    // User Interface opens in the designer after the question on its buttons.
    view->m_ptRightClick = AtNode(view, ids.userInterface);
    DialogScript dialogs;
    NameNext(dialogs, "Reports");
    m_boxes.Answer(IDYES); // the buttons in a column
    m_boxes.Answer(IDOK);  // the designer's hint
    UserCommand(ID_TREE_ADD_SAME_CLASS_PROCESS);
    const long id = MatterIdNamed("Reports");
    ASSERT_GT(id, 0);
    EXPECT_EQ(ParentOf(view, id), Id(ids.userInterface));
    EXPECT_EQ(NodePlacingPending, 0);
    EXPECT_EQ(view->GetContainer()->m_pLastPlaced, nullptr);
    auto* pDesigner = dynamic_cast<CFormingMatterView*>(frame->GetActiveView());
    ASSERT_NE(pDesigner, nullptr);
    EXPECT_EQ(pDesigner->GetDocument()->m_pFormObject->m_nMatterID, id);
    m_boxes.Answer(IDOK); // closing: the Load button has no filter rule yet
    pDesigner->GetParentFrame()->SendMessage(WM_CLOSE);
    view = Open(1);

    // Where it goes is known before the name is asked: a name that cannot become code there is
    // refused at the box's OK, which stays open for another one.
    Expand(view, {ids.database});
    view->m_ptRightClick = AtNode(view, ids.table);
    dialogs.Add<CNameInputDlg>([&](CNameInputDlg& dlg) {
        UserType(IDC_NAME_EDIT, "double");
        m_boxes.Answer(IDOK);
        UserClick(IDC_NAME_OK);
        ASSERT_TRUE(dlg.ContinueModal());
        EXPECT_EQ(m_boxes.LastText(), "Error! The name of the object 'double' of the table 'Customer' (ID = " +
                                          Id(ids.table) + ") is a word that C++ or the generated program uses for "
                                          "itself (a keyword, a macro, a type or a member of the generated classes).\n"
                                          "Please give it another name, for example one that begins with a capital "
                                          "letter.");
        EXPECT_EQ(MatterIdNamed("double"), -1);
        // The refused name is selected, so that what is typed next replaces it.
        int start = -1, end = -1;
        static_cast<CEdit*>(dlg.GetDlgItem(IDC_NAME_EDIT))->GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 6);
        UserType(IDC_NAME_EDIT, "Balance");
        UserClick(IDC_NAME_OK);
    });
    UserCommand(ID_TREE_ADD_SAME_CLASS_PROCESS);
    EXPECT_EQ(ParentOf(view, MatterIdNamed("Balance")), Id(ids.table));

    // A table under the right-clicked Database asks for its fields at once.
    view->m_ptRightClick = AtNode(view, ids.database);
    NameNext(dialogs, "Invoice");
    bool asked = false;
    dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg&) {
        asked = true;
        UserType(IDC_FIELD_NAME_FIRST, "Invoice No");
        m_boxes.Answer(IDYES);
        UserClick(IDOK);
    });
    UserCommand(ID_TREE_ADD_SAME_CLASS_PROCESS);
    EXPECT_TRUE(asked);
    const long invoice = MatterIdNamed("Invoice");
    ASSERT_GT(invoice, 0);
    EXPECT_EQ(CountRows<CMatterSubMatterSet>(Eq("Matter_ID", invoice)), 2); // Invoice_ID and Invoice No
}
