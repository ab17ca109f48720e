// The directory windows as a person uses them to move and delete nodes: drags that end in a
// refusal or move a node with its partner, the completion of a new Object at the release, the
// Move-Node commands and the Delete commands with their guards.

#include "diagram/DiagramTestSupport_test.h"
#include "diagram/DirectoryViewTestSupport_test.h"

#include "dialogs/FieldNameListDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "designer/FormingMatterView.h"
#include "generator/CodeGenerator.h"
#include "model/ModelService.h"
#include "platform/ui/Beeps.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Menu.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The data types of the members of an Object, by member name.
std::map<std::string, std::string> MemberTypes(long owner)
{
    std::map<std::string, std::string> types;
    CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
    links.m_strFilter = "Matter_ID = " + Id(owner);
    links.Open();
    for (; !links.IsEOF(); links.MoveNext()) {
        CMatterSet member(theModelDatabase.m_pDatabase);
        member.m_strFilter = "Matter_ID = " + Id(links.m_SubMatter_ID);
        member.Open();
        if (!member.IsEOF())
            types[member.m_FormShow_Name.GetString()] = member.m_Data_Type.GetString();
        member.Close();
    }
    links.Close();
    return types;
}

CString DeleteQuestion(const CString& label)
{
    CString text;
    AfxFormatString1(text, IDS_DELETE_ITEM_QUESTION, label);
    return text;
}

const CString kLayoutQuestion = "Do you want to arrange buttoms at dialog/Form on left side vertically ? \n"
                                "(Answer 'NO', arrange a row of buttons at the top right side of the form box)";
const CString kCloseQuestion = "Are you sure to close this window ?";

} // namespace

class DirectoryEditingTest : public DirectoryViewTest
{
protected:
    void SetUp() override
    {
        DirectoryViewTest::SetUp();
        for (const auto& type : {std::pair{"Shop Text", "CString"}, std::pair{"Shop Long", "long"}})
            model->AddRow<CUserDataTypeDefinitionSet>([&](CUserDataTypeDefinitionSet& s) {
                s.m_Data_Type = type.first;
                s.m_Class_Name = type.second;
            });
        plain = model->AddObject("Plain", "Text");
        holder = model->AddObject("Holder", "Folder");
        model->AddObject("Inner", "Text", holder);
        orders = model->AddObject("Orders", "Database Table", ids.database);
        note = model->AddObject("Note", "Shop Text", orders);
        count = model->AddObject("Count", "Shop Long", orders);
        ledger = model->AddObject("Ledger", "Database Table", ids.database);
        model->AddObject("Entry Text", "Text", ledger);
        subFolder = model->AddObject("Sub Folder", "Folder", ids.table);
        newDialogs[0] = model->AddObject("New Dialog", "Dialog On Menu", ids.userInterface);
        newDialogs[1] = model->AddObject("Second Dialog", "Dialog On Menu", ids.userInterface);
        memoForm = model->AddObject("Memo Form", "Form", ids.userInterface);
        memoField = model->AddObject("Memo Field", "Text", memoForm);
        emptyDialog = model->AddObject("Empty Dialog", "Dialog", ids.userInterface);
        newPage = model->AddObject("New Page", "Shop Text", ids.webServer);
        loose = model->AddObject("Loose Name", "");
        for (int i = 0; i < 5; ++i)
            tables[i] = model->AddObject(("T" + std::to_string(i)).c_str(), "Database Table", ids.database);
        model->OpenDirectories();
        theApp.m_nWorkingPhase = 2;
    }

    CGraphicsContainer* Objects() { return model->ObjectDirectory(); }
    CGraphicsContainer* Processes() { return model->ProcessDirectory(); }
    // A directory window tall enough that no drag reaches its edge and scrolls.
    CTreeView* OpenTall(int kind)
    {
        CTreeView* view = Open(kind);
        view->GetParentFrame()->MoveWindow(0, 0, 600, 1200);
        Draw(view);
        return view;
    }
    // A press and a release with the pointer moved away and back in between, so that the
    // container sees a move but the node stays at its place.
    static void PressMoveBack(CTreeView* view, CPoint at)
    {
        UserMouse(view->m_hWnd, WM_LBUTTONDOWN, at, MK_LBUTTON);
        UserMouse(view->m_hWnd, WM_MOUSEMOVE, at + CPoint(40, 0), MK_LBUTTON);
        UserMouse(view->m_hWnd, WM_MOUSEMOVE, at, MK_LBUTTON);
        UserMouse(view->m_hWnd, WM_LBUTTONUP, at, 0);
    }
    // A person's drag from one node to another.
    static void DragTo(CTreeView* view, CPoint from, CPoint to)
    {
        UserMouse(view->m_hWnd, WM_LBUTTONDOWN, from, MK_LBUTTON);
        UserMouse(view->m_hWnd, WM_MOUSEMOVE, from + CPoint(40, 0), MK_LBUTTON);
        UserMouse(view->m_hWnd, WM_MOUSEMOVE, to, MK_LBUTTON);
        UserMouse(view->m_hWnd, WM_LBUTTONUP, to, 0);
    }
    // The release that follows the placement of a new Object.
    void ReleaseAfterPlacing(CTreeView* view, long id)
    {
        view->GetContainer()->m_pLastPlaced = Node(view, id);
        UserMouse(view->m_hWnd, WM_LBUTTONUP, CPoint(5, 5), 0);
    }
    CFormingMatterView* Designer() { return dynamic_cast<CFormingMatterView*>(frame->GetActiveView()); }

    long plain = 0, holder = 0, orders = 0, note = 0, count = 0, ledger = 0, subFolder = 0;
    long newDialogs[2] = {}, emptyDialog = 0, newPage = 0, loose = 0, memoForm = 0, memoField = 0;
    long tables[5] = {};
    SavedValue<int> buttonsInRow{DefaultButtonsInRow};
    SavedValue<long> deletingForm{DeletingFormId};
};

// ---- A person's drags ----

TEST_F(DirectoryEditingTest, ATableFieldDraggedOntoAnotherObjectIsRefused)
{
    CTreeView* view = OpenTall(1);
    Expand(view, {ids.database, ids.table});
    MessageBoxScript boxes;
    boxes.Answer(IDYES).Answer(IDOK);
    DragTo(view, AtNode(view, ids.customerName), AtNode(view, ids.userInterface));
    EXPECT_EQ(boxes.Texts(),
              (std::vector<CString>{MoveQuestion("User Interface"),
                                    "Warning! Any data (parent is Web page or Database  Table) can not move.\n"
                                    "These data may be used in other forms. You can delete them instead of moving.\n"}));
    EXPECT_EQ(Node(view, ids.customerName)->m_strParentName, Id(ids.table));
    EXPECT_EQ(CountRows<CMatterSubMatterSet>("SubMatter_ID = " + Id(ids.customerName) + " AND Matter_ID = " +
                                             Id(ids.table)),
              1);
}

TEST_F(DirectoryEditingTest, AProcessDraggedOntoAnotherMovesWithItsObjectInTheOtherWindow)
{
    CTreeView* objects = OpenTall(1);
    CTreeView* processes = OpenTall(2);
    Expand(processes, {ids.shop});
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    DragTo(processes, AtNode(processes, ids.login), AtNode(processes, ids.takeOrder));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{MoveQuestion("Take Order")});
    EXPECT_EQ(Node(processes, ids.login)->m_strParentName, Id(ids.takeOrder));
    EXPECT_EQ(Node(objects, ids.loginDialog)->m_strParentName, Id(ids.orderForm));
    // The release wrote both directories back.
    EXPECT_TRUE(theApp.m_bDirectoryChanged);
    EXPECT_EQ(CountRows<CProcessSubProcessSet>("Process_ID = " + Id(ids.takeOrder) + " AND Sub_ID = " + Id(ids.login)), 1);
    EXPECT_EQ(CountRows<CMatterSubMatterSet>("Matter_ID = " + Id(ids.orderForm) + " AND SubMatter_ID = " +
                                             Id(ids.loginDialog)),
              1);
    EXPECT_EQ(CountRows<CMatterSubMatterSet>("Matter_ID = " + Id(ids.userInterface) + " AND SubMatter_ID = " +
                                             Id(ids.loginDialog)),
              0);
    // Each window draws the node under its new parent: one level further in, below it.
    Expand(processes, {ids.takeOrder});
    Expand(objects, {ids.userInterface, ids.orderForm});
    for (auto [view, child, parent] : {std::tuple{processes, ids.login, ids.takeOrder},
                                        std::tuple{objects, ids.loginDialog, ids.orderForm}}) {
        const CRect c = Node(view, child)->m_rectNormal, p = Node(view, parent)->m_rectNormal;
        EXPECT_GT(c.left, p.left);
        EXPECT_LT(c.top, p.top);
    }
}

TEST_F(DirectoryEditingTest, ThePressedObjectHasItsStorageDefaultsAfterTheReleaseWhetherItMovedOrNot)
{
    const CString blank = "UPDATE Matter SET Private_Type = '', Object_Storage = '' WHERE Matter_ID = ";
    const CString filled = "Private_Type = 'public' AND Object_Storage = 'automatic' AND Matter_ID = ";
    CTreeView* objects = OpenTall(1);
    CTreeView* processes = OpenTall(2);
    Expand(processes, {ids.shop});
    MessageBoxScript boxes;

    // A click that moves nothing.
    ExecuteModelSql(blank + Id(plain));
    UserMouse(objects->m_hWnd, WM_LBUTTONDOWN, AtNode(objects, plain), MK_LBUTTON);
    UserMouse(objects->m_hWnd, WM_LBUTTONUP, AtNode(objects, plain), 0);
    EXPECT_EQ(CountRows<CMatterSet>(filled + Id(plain)), 1);

    // A move writes those of the process's Object with its rows.
    ExecuteModelSql(blank + Id(ids.loginDialog));
    boxes.Answer(IDYES);
    DragTo(processes, AtNode(processes, ids.login), AtNode(processes, ids.takeOrder));
    EXPECT_EQ(Node(processes, ids.login)->m_strParentName, Id(ids.takeOrder));
    EXPECT_EQ(CountRows<CMatterSet>(filled + Id(ids.loginDialog)), 1);
}

TEST_F(DirectoryEditingTest, DeleteOneOnAPlainObjectRemovesItsNodeAndRow)
{
    CTreeView* view = Open(1);
    theApp.ObjectDeletedFlag = 0;
    UserMouse(view->m_hWnd, WM_LBUTTONDOWN, AtNode(view, plain), MK_LBUTTON);
    UserMouse(view->m_hWnd, WM_LBUTTONUP, AtNode(view, plain), 0);
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    EXPECT_TRUE(UserCommand(ID_TREE_DELETE_ONE));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{DeleteQuestion("Plain")});
    EXPECT_EQ(view->GetContainer()->FindNode(Id(plain)), nullptr);
    EXPECT_EQ(CountRows<CMatterSet>("Matter_ID = " + Id(plain)), 0);
    EXPECT_TRUE(theApp.ObjectDeletedFlag);
}

// ---- The completion of a new Object ----

TEST_F(DirectoryEditingTest, ANewObjectTakesTheTypeItsOwnerGivesIt)
{
    CTreeView* view = Open(1);
    struct Case
    {
        const char* what;
        long id;
        CString type; // afterwards, in the row and on the node
    };
    CString className;
    const Case cases[] = {
        {"first field of a keyless table", note, "Database Key Text"},
        {"second field keeps its type", count, "Shop Long"},
        {"a folder under a table is emptied", subFolder, ""},
        {"a page of the web server", newPage, "Shop Text"},
        {"no role: the name's guess", loose, theApp.GuessDataTypeFromName("Loose Name", className)},
    };
    for (const Case& k : cases) {
        MessageBoxScript boxes;
        ReleaseAfterPlacing(view, k.id);
        EXPECT_EQ(theModelDatabase.GetMatterDataType(Id(k.id)), k.type) << k.what;
        EXPECT_EQ(Node(view, k.id)->m_strDataType, k.type) << k.what;
        EXPECT_EQ(view->GetContainer()->m_pLastPlaced, nullptr) << k.what;
        EXPECT_TRUE(boxes.Texts().empty()) << k.what;
    }
}

TEST_F(DirectoryEditingTest, ANewTableAsksForItsFieldsAndTheirKey)
{
    CTreeView* view = Open(1);
    struct Case
    {
        const char* what;
        std::vector<CString> names;
        int markedRow; // -1 none
        bool cancel;
        std::map<std::string, std::string> fields;
    };
    // The types the names propose.
    CString className;
    const std::string first = theApp.GuessDataTypeFromName("First Name", className).GetString();
    const std::string code = theApp.GuessDataTypeFromName("Code Text", className).GetString();
    ASSERT_EQ(className, "CString");
    const std::string remark = theApp.GuessDataTypeFromName("Remark Text", className).GetString();
    const std::string chinese = theApp.GuessDataTypeFromName("客户", className).GetString();
    const Case cases[] = {
        {"three names, the second marked", {"First Name", "Code Text", "Remark Text"}, 1, false,
         {{"First Name", first}, {"Code Text", "Database Key Text"}, {"Remark Text", remark}}},
        {"three names, none marked", {"First Name", "Code Text", "Remark Text"}, -1, false,
         {{"T1_ID", "Database Auto Key Long"}, {"First Name", first}, {"Code Text", code}, {"Remark Text", remark}}},
        {"a mark past the names, one of them Chinese", {"First Name", "客户"}, 2, false,
         {{"T2_ID", "Database Auto Key Long"}, {"First Name", first}, {"客户", chinese}}},
        {"Cancel", {"First Name"}, -1, true, {}},
        {"first name empty", {"", "Code Text"}, -1, false, {{"T4_ID", "Database Auto Key Long"}}},
    };
    int i = 0;
    for (const Case& k : cases) {
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg& dlg) {
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_EQ(caption, "Database Table 'T" + Id(i) + "' Field Name List");
            for (size_t n = 0; n < k.names.size(); ++n)
                UserType(IDC_FIELD_NAME_FIRST + (int)n, k.names[n]);
            if (k.markedRow >= 0)
                UserClick(IDC_FIELD_NO_DUPLICATE_FIRST + k.markedRow);
            if (k.cancel) {
                UserKey(VK_ESCAPE);
            } else {
                boxes.Answer(IDYES);
                UserClick(IDOK);
            }
        });
        ReleaseAfterPlacing(view, tables[i]);
        EXPECT_EQ(MemberTypes(tables[i]), k.fields) << k.what;
        // Each field is the table's column at once; only the automatic key says it is one.
        CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
        links.m_strFilter = "Matter_ID = " + Id(tables[i]);
        links.Open();
        for (; !links.IsEOF(); links.MoveNext()) {
            CMatterSet field(theModelDatabase.m_pDatabase);
            field.m_strFilter = "Matter_ID = " + Id(links.m_SubMatter_ID);
            field.Open();
            ASSERT_FALSE(field.IsEOF());
            EXPECT_EQ(field.m_Database_TableID, tables[i]) << k.what << " " << field.m_FormShow_Name;
            EXPECT_EQ(field.m_Description, field.m_Data_Type == "Database Auto Key Long"
                                               ? CString("As auto key for creating new records.")
                                               : CString())
                << k.what << " " << field.m_FormShow_Name;
            // A name of Chinese characters has no programming name of its own: the field is named
            // by its id, which no field of another run of the list has.
            if (field.m_FormShow_Name == "客户") {
                EXPECT_EQ(field.m_Name, "Object__" + Id(field.m_Matter_ID)) << k.what;
            }
            field.Close();
        }
        links.Close();
        ++i;
    }
}

// Two runs of the field list, each with a name of one Chinese character, which has no programming
// name of its own: each field is named by its id, no "Error In Convert" box is shown, and the
// preparation of Generate refuses none of the model's names.
TEST_F(DirectoryEditingTest, ChineseFieldsOfTwoRunsOfTheListAreNamedByTheirIdsAndGenerateTakesThem)
{
    CTreeView* view = Open(1);
    MessageBoxScript boxes;
    std::vector<CString> names;
    for (int run = 0; run < 2; ++run) {
        DialogScript dialogs;
        dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg&) {
            UserType(IDC_FIELD_NAME_FIRST, run == 0 ? "货" : "价");
            boxes.Answer(IDYES);
            UserClick(IDOK);
        });
        ReleaseAfterPlacing(view, tables[run]);
        CMatterSet field(theModelDatabase.m_pDatabase);
        field.m_strFilter = CString("FormShow_Name = '") + (run == 0 ? "货" : "价") + "'";
        field.Open();
        ASSERT_FALSE(field.IsEOF()) << run;
        EXPECT_EQ(field.m_Name, "Object__" + Id(field.m_Matter_ID)) << run;
        EXPECT_EQ(field.m_Database_TableID, tables[run]) << run;
        names.push_back(field.m_Name);
        field.Close();
    }
    EXPECT_NE(names[0], names[1]);
    for (const CString& box : boxes.Texts())
        EXPECT_LT(box.Find("Error In Convert"), 0) << box;
    for (const CString& box : NameRefusalsOfGenerate("Shop"))
        ADD_FAILURE() << box;
}

// The field list is one edit: a field the database refuses half-way (a trigger stands in for a
// database that fails) undoes the fields written before it and keeps those after it out, says so,
// and the directory shows none of them.
TEST_F(DirectoryEditingTest, AFieldListTheDatabaseRefusesHalfWayKeepsNoneOfItsFields)
{
    CTreeView* view = Open(1);
    ExecuteModelSql("CREATE TRIGGER Refuse_Part3 BEFORE INSERT ON Matter WHEN NEW.Name = 'Part3' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg&) {
        for (int n = 0; n < 5; ++n)
            UserType(IDC_FIELD_NAME_FIRST + n, "Part" + Id(n + 1));
        boxes.Answer(IDYES).Answer(IDOK);
        UserClick(IDOK);
    });
    ReleaseAfterPlacing(view, tables[0]);
    ExecuteModelSql("DROP TRIGGER Refuse_Part3");
    EXPECT_EQ(boxes.LastText(),
              "The fields of the database table 'T0' could not be written into the model; none of them was kept.");
    EXPECT_TRUE(MemberTypes(tables[0]).empty());
    EXPECT_EQ(CountRows<CMatterSet>("Name LIKE 'Part%' OR Name = 'T0_ID'"), 0);
    EXPECT_EQ(Node(view, tables[0])->m_childNames.GetCount(), 0);
}

// Names that cannot be the table's fields in the generated program ("class", "int", "double", and
// "Name" beside "name", one column of the database) are refused in one box when OK would close the
// list, in the interface language; the list stays open, nothing is made until the
// names are corrected, and then every field is made.
TEST_F(DirectoryEditingTest, TheFieldListRefusesNamesThatCannotBeFieldsUntilTheyAreCorrected)
{
    CTreeView* view = Open(1);
    SavedValue<int> language(NativeLanguageMode);
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        const long table = tables[native];
        const CString owner = "'T" + Id(native) + "' (ID = " + Id(table) + ")";
        auto reserved = [&](const char* name) {
            return native ? "出错! 表格 " + owner + " 的物件名: '" + name +
                                "' 是 C++ 或生成的程序自己使用的名字 (关键字, 宏, 类型或生成的类的成员).\n"
                                "请另起一个名字, 例如以大写字母开头的名字."
                          : "Error! The name of the object '" + CString(name) + "' of the table " + owner +
                                " is a word that C++ or the generated program uses for itself (a keyword, a macro, "
                                "a type or a member of the generated classes).\nPlease give it another name, for "
                                "example one that begins with a capital letter.";
        };
        const CString oneColumn =
            native ? "出错! 表格 " + owner + " 的项目 'Name' 和 'name' 只有字母大小写不同: 表格的数据库把它们当作同一列.\n"
                                               "请给其中一个另起名字."
                   : "Error! The items 'Name' and 'name' of the table " + owner +
                         " differ only in letter case: the table's database takes them for one column.\nPlease give "
                         "one of them another name.";
        const CString refusal = reserved("class") + "\n\n" + reserved("int") + "\n\n" + reserved("double") + "\n\n" +
                                oneColumn;
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg& dlg) {
            const char* typed[] = {"class", "int", "double", "Name", "name"};
            for (int n = 0; n < 5; ++n)
                UserType(IDC_FIELD_NAME_FIRST + n, typed[n]);
            boxes.Answer(IDOK);
            UserClick(IDOK);
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{refusal}) << native;
            ASSERT_TRUE(dlg.ContinueModal());
            EXPECT_EQ(MemberTypes(table), (std::map<std::string, std::string>{})) << native;
            const char* corrected[] = {"Kind", "Count", "Price", "Name", "Title"};
            for (int n = 0; n < 5; ++n)
                UserType(IDC_FIELD_NAME_FIRST + n, corrected[n]);
            boxes.Answer(IDYES);
            UserClick(IDOK);
        });
        ReleaseAfterPlacing(view, table);
        EXPECT_EQ(MemberTypes(table).size(), 6u) << native;
        EXPECT_EQ(MemberTypes(table).count("Title"), 1u) << native;
    }
}

// After a refusal Esc still leaves the list, and writes nothing: no field, not even the key.
TEST_F(DirectoryEditingTest, EscAfterARefusedNameLeavesTheFieldListWritingNothing)
{
    CTreeView* view = Open(1);
    MessageBoxScript boxes;
    DialogScript dialogs;
    bool refused = false;
    dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg& dlg) {
        UserType(IDC_FIELD_NAME_FIRST, "Price");
        UserType(IDC_FIELD_NAME_FIRST + 1, "class");
        boxes.Answer(IDOK);
        UserClick(IDOK);
        refused = dlg.ContinueModal() && boxes.Texts().size() == 1;
        UserKey(VK_ESCAPE);
    });
    ReleaseAfterPlacing(view, tables[0]);
    EXPECT_TRUE(refused);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(MemberTypes(tables[0]).empty());
    EXPECT_EQ(CountRows<CMatterSet>("Name = 'Price' OR Name = 'T0_ID'"), 0);
}

TEST_F(DirectoryEditingTest, CtrlReleaseOnAKeylessTableWithFieldsExplainsTheAutomaticKey)
{
    CTreeView* view = Open(1);
    Expand(view, {ids.database});
    for (int answer : {IDYES, IDNO}) {
        MessageBoxScript boxes;
        boxes.Answer(answer);
        UserMouse(view->m_hWnd, WM_LBUTTONDOWN, AtNode(view, ledger), MK_LBUTTON);
        UserMouse(view->m_hWnd, WM_LBUTTONUP, AtNode(view, ledger), MK_CONTROL);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0].Find("Principle: a record can be precisely read out"), 0);
        EXPECT_NE(boxes.Texts()[0].Find("an auto-generated field 'Ledger ID is an identity number"), -1);
        if (answer == IDYES) {
            EXPECT_EQ(MemberTypes(ledger).size(), 1u) << "Yes leaves the table as it was";
        } else {
            EXPECT_EQ(MemberTypes(ledger)["Ledger ID"], "Database Auto Key Long");
            EXPECT_EQ(CountRows<CMatterSet>("Name = 'Ledger_ID'"), 1);
        }
    }
    // With a key nothing is asked.
    MessageBoxScript boxes;
    UserMouse(view->m_hWnd, WM_LBUTTONDOWN, AtNode(view, ledger), MK_LBUTTON);
    UserMouse(view->m_hWnd, WM_LBUTTONUP, AtNode(view, ledger), MK_CONTROL);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DirectoryEditingTest, ADialogOpensTheDesignerOnlyWhileItHasNoItems)
{
    CTreeView* view = Open(1);
    Expand(view, {ids.userInterface});
    // A new dialog: the layout question first, in the interface's language; Yes lays the default
    // buttons out in a column on the left side, No in a row along the top.
    SavedValue<int> native(NativeLanguageMode);
    for (int i : {0, 1}) {
        const int answer = i == 0 ? IDYES : IDNO;
        NativeLanguageMode = i;
        MessageBoxScript boxes;
        boxes.Answer(answer).Answer(IDOK); // the layout question, then the designer's first hint
        ClearRecordedBeeps();
        ReleaseAfterPlacing(view, newDialogs[i]);
        ASSERT_GE(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], i == 0 ? kLayoutQuestion
                                           : CString("你想把对话框/视窗的按钮竖着排在左边吗 ? \n"
                                                     "(回答 '否', 把按钮排成一行, 放在窗体的右上方)"));
        EXPECT_EQ(RecordedBeeps(), (std::vector<std::pair<DWORD, DWORD>>{{1000, 1000}}));
        // The designer took the directory's one-shot layout and set it back.
        EXPECT_EQ(DefaultButtonsInRow, 0);
        ASSERT_NE(Designer(), nullptr);
        CRect client;
        Designer()->GetClientRect(&client);
        CFormSubMatterSet buttons(theModelDatabase.m_pDatabase);
        buttons.m_strFilter = "FormingMatter_ID = " + Id(newDialogs[i]);
        buttons.Open();
        int count = 0;
        for (; !buttons.IsEOF(); buttons.MoveNext(), ++count) {
            if (answer == IDYES) {
                EXPECT_LT(buttons.m_X2, client.Width() / 2) << buttons.m_X1;
            } else {
                // Rows along the top, as many as the window's width needs, each inside the
                // window the form opened in (before its scroll bar came).
                EXPECT_EQ((-10 - buttons.m_Y1) % 60, 0) << buttons.m_Y1;
                EXPECT_LE(buttons.m_X2, client.Width() + GetSystemMetrics(SM_CXVSCROLL)) << buttons.m_X1;
            }
        }
        buttons.Close();
        EXPECT_EQ(count, 6);
        NativeLanguageMode = 0;
        // Closing the designer reminds that the new dialog's Load button has no filter rule.
        boxes.Answer(IDOK);
        frame->CloseAllChildren();
        view = Open(1);
        Expand(view, {ids.userInterface});
    }
    // An existing dialog with items opens nothing; one without opens the designer.
    model->AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = ids.loginDialog;
        s.m_SubMatter_ID = ids.save;
    });
    MessageBoxScript boxes;
    Press(view, AtNode(view, ids.loginDialog));
    EXPECT_EQ(Designer(), nullptr);
    // A right click on the dialog without items shows its menu (its kind can be set before the
    // designer writes its buttons) and opens no designer.
    int popups = 0;
    AfxSetPopupMenuPresenter([&](HMENU, int, int) {
        ++popups;
        return 0u;
    });
    UserMouse(view->m_hWnd, WM_RBUTTONDOWN, AtNode(view, emptyDialog), MK_RBUTTON);
    UserMouse(view->m_hWnd, WM_RBUTTONUP, AtNode(view, emptyDialog), 0);
    AfxSetPopupMenuPresenter(nullptr);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(Designer(), nullptr);
    EXPECT_TRUE(boxes.Texts().empty());
    boxes.Answer(IDOK); // the designer's first hint
    Press(view, AtNode(view, emptyDialog));
    EXPECT_NE(Designer(), nullptr);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    boxes.Answer(IDOK);
    frame->CloseAllChildren();
}

// ---- Moving by menu ----

TEST_F(DirectoryEditingTest, TheMoveCommandsFollowTakeDestinationAndConfirm)
{
    CTreeView* view = OpenTall(1);
    auto enabled = [](UINT id) { return AfxQueryCommandState(id).bEnabled != 0; };
    CGraphicsContainer* c = view->GetContainer();
    EXPECT_FALSE(enabled(ID_TREE_TAKE_AS_MOVING_NODE));
    EXPECT_FALSE(enabled(ID_TREE_CONFIRM_INSERT_HERE));
    Press(view, AtNode(view, plain));
    EXPECT_TRUE(enabled(ID_TREE_TAKE_AS_MOVING_NODE));
    EXPECT_FALSE(enabled(ID_TREE_CONFIRM_INSERT_HERE));
    EXPECT_TRUE(UserCommand(ID_TREE_TAKE_AS_MOVING_NODE));
    EXPECT_FALSE(enabled(ID_TREE_TAKE_AS_MOVING_NODE));
    EXPECT_TRUE(enabled(ID_TREE_CONFIRM_INSERT_HERE));
    // The destination: a press on Holder with a move over the view keeps the candidate.
    PressMoveBack(view, AtNode(view, holder));
    EXPECT_EQ(c->m_pMoveCandidate, Node(view, plain));
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    EXPECT_TRUE(UserCommand(ID_TREE_CONFIRM_INSERT_HERE));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{MoveQuestion("Holder")});
    EXPECT_EQ(Node(view, plain)->m_strParentName, Id(holder));
    EXPECT_FALSE(enabled(ID_TREE_TAKE_AS_MOVING_NODE));
    EXPECT_FALSE(enabled(ID_TREE_CONFIRM_INSERT_HERE));
    EXPECT_EQ(c->m_pMoveCandidate, nullptr);

    // Without a move over the view the command only leaves move mode.
    Draw(view);
    Press(view, AtNode(view, ids.webServer));
    EXPECT_TRUE(UserCommand(ID_TREE_TAKE_AS_MOVING_NODE));
    Press(view, AtNode(view, holder));
    EXPECT_TRUE(UserCommand(ID_TREE_CONFIRM_INSERT_HERE));
    EXPECT_EQ(Node(view, ids.webServer)->m_strParentName, "");
    EXPECT_FALSE(c->m_bMoveMode);

    // A press on empty space forgets the candidate and the order flag.
    Press(view, AtNode(view, holder));
    EXPECT_TRUE(UserCommand(ID_TREE_TAKE_AS_MOVING_NODE));
    EXPECT_TRUE(UserCommand(ID_TREE_CHANGE_ORDER));
    EXPECT_TRUE(c->m_bChangeOrder);
    Press(view, ClientPoint(view, CPoint(900, -9000)));
    EXPECT_FALSE(c->m_bMoveMode);
    EXPECT_EQ(c->m_pMoveCandidate, nullptr);
    EXPECT_FALSE(c->m_bChangeOrder);
}

TEST_F(DirectoryEditingTest, APressInTheObjectWindowEndsAMoveInTheProcessWindow)
{
    CTreeView* processes = Open(2);
    Press(processes, AtNode(processes, ids.login));
    EXPECT_TRUE(UserCommand(ID_TREE_TAKE_AS_MOVING_NODE));
    EXPECT_TRUE(Processes()->m_bMoveMode);
    CTreeView* objects = Open(1);
    Press(objects, AtNode(objects, plain));
    EXPECT_FALSE(Processes()->m_bMoveMode);
}

// ---- Deleting ----

TEST_F(DirectoryEditingTest, DeleteOneNeedsTheDesigningPhaseAndASelection)
{
    Open(1);
    CString phase;
    phase.LoadString(IDS_MODEL_DESIGN_PHASE_ONLY);
    MessageBoxScript boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    theApp.m_nWorkingPhase = 32;
    EXPECT_TRUE(UserCommand(ID_TREE_DELETE_ONE));
    theApp.m_nWorkingPhase = 2;
    EXPECT_TRUE(UserCommand(ID_TREE_DELETE_ONE));
    EXPECT_EQ(boxes.Texts(),
              (std::vector<CString>{phase, "Please choose a node first whitch you want to delete, then you select the "
                                           "'Delete' menu!"}));
}

TEST_F(DirectoryEditingTest, ChildrenStopADeletionExceptOfAFormOrInTechnicalSpecification)
{
    CTreeView* objects = Open(1);
    Expand(objects, {ids.userInterface});
    const CString children = "Please delete its children item first before to delete its parent!";
    struct Case
    {
        const char* what;
        long id;
        int phase;
        std::vector<CString> boxes;
        bool deleted;
    };
    const Case cases[] = {
        {"folder with members", holder, 2, {children}, false},
        {"folder in Technical Specification", holder, 2 | 32, {DeleteQuestion("Holder")}, true},
        {"form with members", memoForm, 2, {DeleteQuestion("Memo Form")}, true},
    };
    for (const Case& k : cases) {
        MessageBoxScript boxes;
        QueueAnswers(boxes, k.boxes, {IDYES});
        theApp.m_nWorkingPhase = k.phase;
        Press(objects, AtNode(objects, k.id));
        EXPECT_TRUE(UserCommand(ID_TREE_DELETE_ONE));
        EXPECT_EQ(boxes.Texts(), k.boxes) << k.what;
        EXPECT_EQ(Objects()->FindNode(Id(k.id)) == nullptr, k.deleted) << k.what;
        EXPECT_EQ(CountRows<CMatterSet>("Matter_ID = " + Id(k.id)) == 0, k.deleted) << k.what;
    }
    // Its member went with it.
    EXPECT_EQ(CountRows<CMatterSet>("Matter_ID = " + Id(memoField)), 0);
}

TEST_F(DirectoryEditingTest, AProcessTreeIsDeletedOnlyAfterThreeYesAnswersThatAreLogged)
{
    CTreeView* processes = Open(2);
    Expand(processes, {ids.shop});
    theApp.m_nWorkingPhase = 2 | 32; // children may go only in Technical Specification
    CString warning;
    warning.LoadString(IDS_DESTROY_PROCESS_TREE);
    const CString serious = "This is serious. Are you sure ? \n" + warning;
    for (int noAt : {0, 1, 2, -1}) {
        MessageBoxScript boxes;
        std::vector<CString> expected = {DeleteQuestion("Delivery"), warning, serious};
        // The questions after a No are never asked.
        const int asked = noAt >= 0 ? noAt + 1 : 3;
        for (int i = 0; i < asked; ++i)
            boxes.Answer(i == noAt ? IDNO : IDYES);
        expected.resize(asked);
        Press(processes, AtNode(processes, ids.delivery));
        processes->OnDeleteNode();
        EXPECT_EQ(boxes.Texts(), expected) << noAt;
        EXPECT_EQ(Processes()->FindNode(Id(ids.delivery)) == nullptr, noAt == -1) << noAt;
    }
    const std::string log = ReadFileBytes(theApp.m_strModelPath + "_Log");
    EXPECT_NE(log.find("SERIOUSLY  WARNING"), std::string::npos);
    EXPECT_NE(log.find("This is serious. Are you sure ?"), std::string::npos);
    EXPECT_EQ(CountRows<CProcessSet>("Process_ID = " + Id(ids.packGoods)), 0);
}

TEST_F(DirectoryEditingTest, DeletingAnObjectCleansTheFormsThatReferToIt)
{
    CTreeView* objects = Open(1);
    theApp.m_nWorkingPhase = 2 | 32; // Holder goes with its member Inner
    const long inner = GraphicsNameToId(Node(objects, holder)->m_childNames.GetHead());
    const CString idText = Id(holder);
    // Rows of a form that goes with Holder (Inner) name it; a row of another form names a longer
    // number that begins with its id.
    const long equal = model->AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = inner;
        s.m_SubMatter_ID = ids.quantity;
        s.m_Equal_To_Data = holder;
    });
    const long longer = model->AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = ids.orderForm;
        s.m_SubMatter_ID = ids.quantity;
    });
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET ResetData = 'Total:" + idText + "5' WHERE Tag = " + Id(longer));
    MessageBoxScript boxes;
    boxes.Answer(IDYES).Answer(IDOK);
    Press(objects, AtNode(objects, holder));
    EXPECT_TRUE(UserCommand(ID_TREE_DELETE_ONE));
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{DeleteQuestion("Holder"),
                                                   "Caution! some 'ResetData' or 'Equal_To_Data' has been deleted also. "
                                                   "Please check parent object form again."}));
    EXPECT_EQ(CountRows<CFormSubMatterSet>("Tag = " + Id(equal) + " AND Equal_To_Data = " + idText), 0);
    EXPECT_EQ(CountRows<CFormSubMatterSet>("Tag = " + Id(longer) + " AND ResetData = 'Total:" + idText + "5'"), 1);
    EXPECT_EQ(Objects()->FindNode(idText), nullptr);
    EXPECT_EQ(Processes()->m_treeNodes.GetCount(), 12) << "no class process, no process node deleted";
}

TEST_F(DirectoryEditingTest, ADialogInsideAWebPageIsNoDeletingForm)
{
    CTreeView* objects = Open(1);
    Expand(objects, {ids.userInterface, ids.webServer});
    const long pageDialog = model->AddObject("Page Dialog", "Dialog", ids.homePage);
    objects->GetContainer()->m_pClicked = Node(objects, emptyDialog);
    MessageBoxScript boxes;
    boxes.Answer(IDNO);
    objects->OnDeleteNode();
    EXPECT_EQ(DeletingFormId, emptyDialog);
    // A node of its own for the new dialog.
    frame->CloseAllChildren();
    model->OpenDirectories();
    objects = Open(1);
    objects->GetContainer()->m_pClicked = Node(objects, pageDialog);
    boxes.Answer(IDNO);
    objects->OnDeleteNode();
    EXPECT_EQ(DeletingFormId, -1);
}

TEST_F(DirectoryEditingTest, ADatabaseErrorUndoesTheWholeDeletionAndKeepsTheNode)
{
    CTreeView* objects = Open(1);
    // A row the deletion would change and one it would delete.
    model->AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = ids.orderForm;
        s.m_SubMatter_ID = ids.quantity;
        s.m_Web_SubMatter_ID = plain;
    });
    model->AddRow<CSubmitTargetsSet>([&](CSubmitTargetsSet& s) {
        s.m_FormingMatterID = ids.orderForm;
        s.m_SubMatterID = plain;
    });
    const int rowsBefore = CountRows<CFormSubMatterSet>("1 = 1");
    ExecuteModelSql("CREATE TRIGGER refuse BEFORE DELETE ON Matter BEGIN SELECT RAISE(ABORT, 'refused'); END");
    MessageBoxScript boxes;
    boxes.Answer(IDYES).Answer(IDOK);
    Press(objects, AtNode(objects, plain));
    EXPECT_TRUE(UserCommand(ID_TREE_DELETE_ONE));
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1].Find("The node could not be deleted; nothing was changed."), 0);
    EXPECT_EQ(CountRows<CFormSubMatterSet>("1 = 1"), rowsBefore);
    EXPECT_EQ(CountRows<CFormSubMatterSet>("Web_SubMatter_ID = " + Id(plain)), 1);
    EXPECT_EQ(CountRows<CSubmitTargetsSet>("SubMatterID = " + Id(plain)), 1);
    EXPECT_NE(Objects()->FindNode(Id(plain)), nullptr);
    EXPECT_EQ(objects->GetContainer(), Objects()) << "the window shows the directory built again";
    ExecuteModelSql("DROP TRIGGER refuse");
}

TEST_F(DirectoryEditingTest, ALinkIsDeletedAfterItsQuestionAndAnActorUsedByAButtonStays)
{
    CTreeView* objects = Open(1);
    CGraphicsContainer* c = objects->GetContainer();
    CGraphicsObject* link = c->FindObject(Id(ids.link));
    ASSERT_NE(link, nullptr);
    Press(objects, ClientPoint(objects, CPoint(900, -9000))); // the first release lets the directories store
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        // The label is taken first: the command deletes the link object.
        const CString label = link->m_strNativeLabel.IsEmpty() ? link->m_strLabel : link->m_strNativeLabel;
        c->m_pClicked = link;
        EXPECT_TRUE(UserCommand(ID_TREE_DELETE_ONE));
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{DeleteQuestion(label)});
        EXPECT_EQ(CountRows<CInheritMatterSet>("Tag = " + Id(ids.link)), 0);
    }
    CTreeView* actors = Open(3);
    model->AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = ids.orderForm;
        s.m_SubMatter_ID = ids.quantity;
        s.m_Button_Used_By = "Clerk:" + Id(ids.clerk) + ";";
    });
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    actors->GetContainer()->m_pClicked = Node(actors, ids.clerk);
    actors->OnDeleteNode();
    EXPECT_EQ(boxes.Texts(),
              std::vector<CString>{"Worning! the actor has been used in 'Button Used By ...' definition\nof item (id = " +
                                   Id(ids.quantity) + ")   in an object form (id = " + Id(ids.orderForm) + ")\n" +
                                   "you must change that 'Button Used By' definition before delete this actor !"});
    EXPECT_NE(Node(actors, ids.clerk), nullptr);
}

TEST_F(DirectoryEditingTest, AnObjectInAPresetValueStaysUntilThePresetIsCleared)
{
    CTreeView* objects = Open(1);
    CString named = ":" + Id(plain);
    theModelService.ConvertIdsToNames(named, 1);
    ASSERT_NE(named, ":" + Id(plain));
    model->AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = ids.orderForm;
        s.m_SubMatter_ID = ids.quantity;
        s.m_Button_Attribute1 = named;
    });
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    Press(objects, AtNode(objects, plain));
    EXPECT_TRUE(UserCommand(ID_TREE_DELETE_ONE));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Caution! the changing Node (ID= " + named + ") occurred \n" +
                                                  "in a Preset Value of data (ID = " + Id(ids.quantity) + ") " +
                                                  "in the form (ID=" + Id(ids.orderForm) + ")\n" +
                                                  "you must delete the preset value first.\n"});
    EXPECT_NE(Objects()->FindNode(Id(plain)), nullptr);
    EXPECT_EQ(CountRows<CMatterSet>("Matter_ID = " + Id(plain)), 1);
}
