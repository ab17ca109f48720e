// New items as a user makes them: an Add command, a click on the form, the chooser and name
// dialogs, and the rows that the creation writes: the object, its membership, the item's row and
// the form's return list.

#include "dialogs/NameInputDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "designer/DesignerViewTestSupport_test.h"
#include "forms/object/ObjectForms.h"
#include "generator/CodeGenerator.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "model/MatterObject.h"
#include "platform/ui/ComboBox.h"
#include "common/TextConversions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/SavedValue.h"
#include "testing/TempFolder.h"

namespace {

class DesignerPlacementTest : public DesignerViewTest
{
protected:
    void SetUp() override
    {
        DesignerViewTest::SetUp();
        // The table's fields may be shown on any form without a question.
        ExecuteModelSql("UPDATE Matter SET Private_Type = 'public', Database_TableID = 50 WHERE Matter_ID BETWEEN 51 AND 54");
    }
    // A dialog or form of its own, with one label so that it opens without default buttons.
    CFormingMatterView* OpenNewForm(long id, LPCTSTR kind, int templateKind = 1)
    {
        AddObjectRow(id, "Form_" + IntToText((int)id), kind);
        ExecuteModelSql("UPDATE Matter SET X = 800, Y = -600 WHERE Matter_ID = " + IntToText((int)id));
        AddObjectRow(id + 1, "Caption_" + IntToText((int)id), "Label");
        AddMemberRow(id, id + 1);
        model.AddItem(id, id + 1, "Label", 600, -600, 700, -636);
        CFormingMatterView* pView = OpenDesigner(id, templateKind);
        if (pView)
            pView->UpdateWindow();
        return pView;
    }
    // The id of the one item of that kind on the form; -1 when there is none.
    long ItemOfKind(long form, const char* kind)
    {
        CString sql;
        sql.Format("SELECT SubMatter_ID FROM FORM_SUBMATTER WHERE FormingMatter_ID = %ld AND Item_Type = '%s' ORDER BY "
                   "Tag DESC",
                   form, kind);
        auto rows = Rows(sql);
        return rows.empty() ? -1 : atol(rows[0].c_str());
    }
    // Places what is pending with a click on empty space at a point in form units.
    void PlaceAt(CFormingMatterView* pView, int x, int y) { Click(pView, x, y); }
    DialogScript dialogs;
};

TEST_F(DesignerPlacementTest, AddCommandsLeaveTheirKindsPendingAndEnableByPhaseAndKind)
{
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    struct Case
    {
        UINT id;
        const char* kinds;
        const char* showNames;
    };
    const Case cases[] = {
        {3003, "EditBox", ""},
        {3036, "EditBox;Label", "EditBox;Label"},
        {3056, "EditBoxPassword;Label", "EditBoxPassword;Label"},
        {3037, "ComboBox;Label", "ComboBox;Label"},
        {23126, "ListBox;Label", "ListBox;Label"},
        {3026, "ComboBox", "ComboBox"},
        {3028, "ListBox", "ListBox"},
        {3071, "Grid Table", "Grid Table"},
        {3022, "CheckBox", "CheckBox"},
        {3023, "Radio Button", "Radio Button"},
        {3017, "GroupBox", "GroupBox"},
        {3070, "Directory Tree", "Directory Tree"},
        {3107, "Edit Window", "Edit Window"},
        {3030, "Picture", "Picture"},
        {3031, "Button Save", "Save"},
        {3013, "Button Create", "Create"},
        {23149, "Button Save New", "New Save"},
        {23150, "Button Save Existed", "Save Existed"},
        {3009, "Button OK;Button Cancel", "OK;Cancel"},
        {3010, "Button Cancel", "Cancel"},
        {3033, "Button Close", "Close"},
        {3057, "Button Login", "Login"},
        {3035, "Button Load", "Load"},
        {3097, "Button Select", "Select Load"},
        {3054, "Button Clean", "Clean"},
        {3011, "Button Add;Button Change", "Add;Change"},
        {3053, "Button Change", "Change"},
        {3012, "Button Delete", "Delete"},
        {3105, "Button Add;Button Change;Button Delete", "Add;Change;Delete"},
        {3102, "Button Move;Button Replace", "Move;Replace"},
        {3103, "Button Replace", "Replace"},
        {3073, "Button Run", "Do"},
        {3066, "Button Exit", "Exit"},
        {3016, "Button", "Process"},
    };
    for (const Case& c : cases) {
        pView->m_strPendingKinds = "Picture";
        EXPECT_TRUE(UserCommand(c.id)) << c.id;
        EXPECT_EQ(pView->m_strPendingKinds, c.kinds) << c.id;
        EXPECT_EQ(pView->m_strPendingShowNames, c.showNames) << c.id;
    }
    // Non changes nothing; the greyed entries run nothing.
    EXPECT_TRUE(UserCommand(3055));
    EXPECT_EQ(pView->m_strPendingKinds, "Button");
    for (UINT id : {23166u, 23123u, 23163u, 3076u, 23164u})
        EXPECT_FALSE(UserCommand(id)) << id;
    EXPECT_EQ(pView->m_strPendingKinds, "Button");
    // Select Deleting: the Designing phase on a Web Form only.
    frame->CloseAllChildren();
    pView = OpenNewForm(700, "Web Form", 2);
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(UserCommand(23164));
    EXPECT_EQ(pView->m_strPendingKinds, "Button Select Deleting");
    theApp.m_nWorkingPhase = 8;
    EXPECT_FALSE(UserCommand(23164));
    EXPECT_FALSE(UserCommand(23166));
}

TEST_F(DesignerPlacementTest, ButtonsOfOneCommandStandInAColumnWithOneGroup)
{
    CFormingMatterView* pView = OpenNewForm(700, "Dialog");
    ASSERT_NE(pView, nullptr);
    // Edit-Box first, then Add + Change + Delete: the last command is placed.
    ASSERT_TRUE(UserCommand(3003));
    ASSERT_TRUE(UserCommand(3105));
    PlaceAt(pView, 100, -100);
    EXPECT_TRUE(pView->m_strPendingKinds.IsEmpty());
    const long add = ItemOfKind(700, "Button Add"), change = ItemOfKind(700, "Button Change"),
               del = ItemOfKind(700, "Button Delete");
    ASSERT_GT(add, 0);
    ASSERT_GT(change, 0);
    ASSERT_GT(del, 0);
    EXPECT_EQ(ItemOfKind(700, "EditBox"), -1);
    const std::string group = std::to_string(add);
    for (long id : {add, change, del}) {
        EXPECT_EQ(Row(700, id, "Group_ID, RowCharNo, Line_Number, Align_Text"), group + "|16|1|1") << id;
        CString sql;
        sql.Format("SELECT Name, FormShow_Name, Data_Type FROM Matter WHERE Matter_ID = %ld", id);
        EXPECT_EQ(Rows(sql).size(), 1u);
        sql.Format("SELECT COUNT(*) FROM Matter_SubMatter WHERE Matter_ID = 700 AND SubMatter_ID = %ld", id);
        EXPECT_EQ(Rows(sql), std::vector<std::string>{"1"});
    }
    EXPECT_EQ(Rows(("SELECT Name, FormShow_Name, Data_Type FROM Matter WHERE Matter_ID = " + std::to_string(change)).c_str()),
              std::vector<std::string>{"_Change|Change|Button Change"});
    // 45 device units apart, downwards.
    const int y1 = atoi(Row(700, add, "Y1").c_str()), y2 = atoi(Row(700, change, "Y1").c_str()),
              y3 = atoi(Row(700, del, "Y1").c_str());
    EXPECT_NEAR(y1 - y2, 47, 1);
    EXPECT_NEAR(y2 - y3, 47, 1);
    // The buttons return their values: the form's return list names them.
    EXPECT_EQ(Rows("SELECT Dialog_Return_Variables FROM Form_And_Transfer WHERE FormingMatter_ID = 700"),
              std::vector<std::string>{":" + std::to_string(add) + ";:" + std::to_string(change) + ";:" +
                                       std::to_string(del)});
    // Saved: the form opens again with the three buttons.
    frame->CloseAllChildren();
    pView = OpenDesigner(700, 1);
    ASSERT_NE(pView, nullptr);
    EXPECT_NE(Item(pView, del), nullptr);
    EXPECT_EQ(Item(pView, del)->FormShow_Name, "Delete");
}

TEST_F(DesignerPlacementTest, TheEnterKeyPassesBetweenDialogButtonsByTheirKinds)
{
    struct Case
    {
        const char* first;
        const char* second;
        const char* holder; // the kind whose row keeps the binding
    };
    const Case cases[] = {
        {"Button OK", "Button Save", "Button Save"},
        {"Button Create", "Button Close", "Button Create"},
        {"Button Create", "Button OK", "Button Create"},
    };
    long form = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        CFormingMatterView* pView = OpenNewForm(form, "Dialog");
        ASSERT_NE(pView, nullptr);
        int y = -100;
        for (const char* kind : {c.first, c.second}) {
            pView->m_strPendingKinds = kind;
            pView->m_strPendingShowNames = kind + 7; // the caption: the kind after "Button "
            PlaceAt(pView, 100, y);
            y -= 100;
        }
        for (const char* kind : {c.first, c.second}) {
            const long id = ItemOfKind(form, kind);
            const std::string expected =
                kind == std::string(c.holder) ? std::string(kind) + ":" + std::to_string(id) + ";VK_RETURN;;VIRTKEY" : "";
            EXPECT_EQ(Row(form, id, "Button_Attribute"), expected) << kind;
        }
        frame->CloseAllChildren();
        form += 10;
    }
}

TEST_F(DesignerPlacementTest, CreatedItemsTakeTheSizesAndRulesOfTheirKind)
{
    // The model's own data types: "Database Key" is a text, "Database Key Long" a long.
    AddObjectRow(60, "Pass_Word", "Password");
    AddObjectRow(61, "Code", "Database Key Long");
    ExecuteModelSql("UPDATE Matter SET Private_Type = 'public', Programming_Object_Name = Name, Database_TableID = 50 "
                    "WHERE Matter_ID IN (60, 61)");
    AddMemberRow(50, 60);
    AddMemberRow(50, 61);
    CFormingMatterView* pView = OpenNewForm(700, "Dialog");
    ASSERT_NE(pView, nullptr);
    struct Case
    {
        long object; // -1: a new object
        const char* name;
        const char* showName;
        const char* kind;
        const char* row; // Item_Type|RowCharNo|Line_Number|Equal_To_Data|Allow_Empty_Value|Database_TableID
        const char* filter; // the item's Filter_Rule
    };
    const Case cases[] = {
        {-1, "", "Tree Two", "Directory Tree", "Directory Tree|5|8|-1|1|-1", ""},
        {-1, "Logo", "Logo", "Picture", "Picture|9|4|-1|1|-1", ""},
        {-1, "", "Remark", "EditBox", "EditBox|16|1|-1|1|-1", ""},
        {-1, "", "Pick", "ListBox", "ListBox|10|16|-1|1|-1", ""},
        {-1, "", "Frame", "GroupBox", "GroupBox|20|8|-1|1|-1", ""},
        {-1, "", "Notes", "Edit Window", "Edit Window|32|4|-1|1|-1", ""},
        {60, "", "", "EditBox", "EditBoxPassword|16|1|-1|1|50", ""},
        {51, "", "", "ComboBox", "ComboBox|16|4|51|0|50", "\"[Order_No:51] = '\" + Order_No:51 +  \"'\"\r\n\t\t"},
        {61, "", "", "EditBox", "EditBox|16|1|61|0|50", "\"[Code:61] = \" + theCnv.Long_To_String(Code:61)\r\n\t\t"},
    };
    int y = -40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        long id = c.object;
        CPoint point(40, y);
        y -= 60;
        ASSERT_TRUE(pView->AddFormItem(pView->GetDocument(), &point, &id, c.name, c.showName, c.kind));
        ASSERT_GT(id, 0);
        EXPECT_EQ(Row(700, id, "Item_Type, RowCharNo, Line_Number, Equal_To_Data, Allow_Empty_Value, Database_TableID"),
                  c.row);
        const CFormSubMatterObject* pItem = Item(pView, id);
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->Filter_Rule, c.filter);
        EXPECT_FALSE(pItem->Name.IsEmpty());
        if (c.object < 0) {
            CString sql;
            sql.Format("SELECT COUNT(*) FROM Matter_SubMatter WHERE Matter_ID = 700 AND SubMatter_ID = %ld", id);
            EXPECT_EQ(Rows(sql), std::vector<std::string>{"1"});
        }
    }
    // No row is left with the marker of a row being added.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM FORM_SUBMATTER WHERE FormingMatter_ID = -1"), std::vector<std::string>{"0"});
    // The login button lists the form's key and password items, one per line.
    long login = -1;
    CPoint point(300, -40);
    ASSERT_TRUE(pView->AddFormItem(pView->GetDocument(), &point, &login, "_Login", "Login", "Button Login"));
    EXPECT_EQ(Item(pView, login)->Same_Database_Data, ":61;\r\n:51;\r\n:60");
    EXPECT_EQ(Row(700, login, "Line_Number"), "2");
    // A delete button takes the table the form's items share.
    long del = -1;
    point = CPoint(300, -100);
    ASSERT_TRUE(pView->AddFormItem(pView->GetDocument(), &point, &del, "_Delete", "Delete", "Button Delete"));
    EXPECT_EQ(Row(700, del, "Run_A_Dialog_Form"), "50");
    // A double-byte name gives the new object a name of its id.
    long chinese = -1;
    point = CPoint(300, -160);
    ASSERT_TRUE(pView->AddFormItem(pView->GetDocument(), &point, &chinese, "", "客户名", "EditBox"));
    EXPECT_EQ(Rows(("SELECT Name FROM Matter WHERE Matter_ID = " + std::to_string(chinese)).c_str()),
              std::vector<std::string>{"Object__" + std::to_string(chinese)});

    // A button on a Web Form is hidden until a page gives it a value.
    frame->CloseAllChildren();
    pView = OpenNewForm(800, "Web Form", 2);
    ASSERT_NE(pView, nullptr);
    long submit = -1;
    point = CPoint(40, -40);
    ASSERT_TRUE(pView->AddFormItem(pView->GetDocument(), &point, &submit, "_Submit", "Submit", "Button Submit"));
    EXPECT_EQ(Row(800, submit, "Condition_Of_Hiding"), "TRUE");
}

TEST_F(DesignerPlacementTest, RefusalsCreateNothingAndSayWhyWhereTheyShould)
{
    model.OpenDirectories();
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    const std::string before = Rows("SELECT COUNT(*) FROM Matter")[0];
    const std::string items = Rows("SELECT COUNT(*) FROM FORM_SUBMATTER")[0];
    // A new picture named as a member of the form: refused with the message, also in the log.
    boxes.Answer(IDOK);
    long id = -1;
    CPoint point(40, -600);
    EXPECT_FALSE(pView->AddFormItem(pView->GetDocument(), &point, &id, "Status", "Status", "Picture"));
    const CString used = "Warning! The name 'Status    (ID = 101)' is already in use as a sub-object. Use a different "
                         "name or remove the already use.";
    EXPECT_EQ(boxes.LastText(), used);
    EXPECT_EQ(id, -1);
    // An object already on the form: refused quietly; only the log tells.
    const size_t shown = boxes.Boxes().size();
    id = DesignerFixture::kCustomer;
    EXPECT_FALSE(pView->AddFormItem(pView->GetDocument(), &point, &id, "Customer", "Customer", "EditBox"));
    EXPECT_EQ(boxes.Boxes().size(), shown);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Matter")[0], before);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM FORM_SUBMATTER")[0], items);
    const std::string log = ReadFileBytes(theApp.m_strModelPath + "_Log");
    EXPECT_NE(log.find(used.GetString()), std::string::npos);
    EXPECT_NE(log.find("Warning! The same record  'Customer (ID = 52)'  has already used in the same form."),
              std::string::npos);
    // A label of a used name is created, with the message and its extra line.
    boxes.Answer(IDOK);
    id = -1;
    EXPECT_TRUE(pView->AddFormItem(pView->GetDocument(), &point, &id, "Status", "Status:", "Label"));
    EXPECT_EQ(boxes.LastText(), used + "\n Please to change to other object's name later !");
    EXPECT_EQ(Row(100, id, "Item_Type, Align_Text"), "Label|2");
}

// A new object placed with its label: the label takes the box's name, which is no other member's,
// so nothing warns. A label of that name placed on its own meets the box and says so, in the
// interface language.
TEST_F(DesignerPlacementTest, ANewObjectWithItsLabelIsNoNameInUseAndTheWarningSpeaksTheLanguage)
{
    SavedValue<int> language(NativeLanguageMode);
    CFormingMatterView* pView = OpenNewForm(700, "Dialog");
    ASSERT_NE(pView, nullptr);
    dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) {
        dlg.m_strResultName = "Remark";
        dlg.m_nResultID = -1;
        dlg.EndDialog(IDOK);
    });
    boxes.Answer(IDYES); // edit boxes in a column
    const size_t before = boxes.Boxes().size();
    ASSERT_TRUE(UserCommand(3036)); // Add EditBox + Label
    PlaceAt(pView, 200, -100);
    ASSERT_EQ(boxes.Boxes().size(), before + 1) << boxes.LastText();
    const long box = ItemOfKind(700, "EditBox");
    const long label = ItemOfKind(700, "Label");
    ASSERT_GT(box, 0);
    ASSERT_GT(label, 701);
    EXPECT_EQ(Rows(("SELECT Name FROM Matter WHERE Matter_ID IN (" + std::to_string(box) + ", " +
                    std::to_string(label) + ") ORDER BY Matter_ID")
                       .c_str()),
              (std::vector<std::string>{"Remark", "Remark"}));

    struct Case
    {
        int language;
        const char* text;
    };
    const CString id = IntToText((int)box);
    const Case cases[] = {
        {0, "Warning! The name 'Remark    (ID = %1)' is already in use as a sub-object. Use a different name or remove "
            "the already use.\n Please to change to other object's name later !"},
        {1, "提醒! 本名字 'Remark    (ID = %1)' 早已被使用作为它的子物件的名字. 请使用其它名字.\n 请以后改用其它物件的名字 !"},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.language;
        dialogs.Add<CNameInputDlg>([](CNameInputDlg&) {
            UserType(IDC_NAME_EDIT, "Remark");
            UserClick(IDC_NAME_OK);
        });
        boxes.Answer(IDOK);
        ASSERT_TRUE(UserCommand(3008)); // Add Label
        CString expected = c.text;
        expected.Replace("%1", id);
        EXPECT_EQ(boxes.LastText(), expected) << c.language;
    }
}

TEST_F(DesignerPlacementTest, BoxesAndLabelsForChosenFieldsArrangeInAColumn)
{
    for (int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "all fields" : "the chosen two, in the Chinese interface");
        const long form = answer == IDYES ? 700 : 710;
        NativeLanguageMode = answer == IDYES ? 0 : 1;
        CFormingMatterView* pView = OpenNewForm(form, "Dialog");
        ASSERT_NE(pView, nullptr);
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            EXPECT_EQ(dlg.m_strNameLabel, "Select Object One By One More As A Sequence  For  EditBox;Label");
            // Two fields of the table picked in the tree, Customer first.
            PickedElementCount = 2;
            PickedElementIds[0] = DesignerFixture::kCustomer;
            PickedElementNames[0] = "Customer";
            PickedElementIds[1] = DesignerFixture::kAmount;
            PickedElementNames[1] = "Amount";
            dlg.m_strResultName = "Customer";
            dlg.m_nResultID = DesignerFixture::kCustomer;
            dlg.m_strIdText = "52 <<CString>>";
            dlg.EndDialog(IDOK);
        });
        boxes.Answer(answer); // the table's other fields?
        boxes.Answer(IDYES);  // edit boxes in a column
        ASSERT_TRUE(UserCommand(3036));
        PlaceAt(pView, 200, -100);
        EXPECT_EQ(boxes.Texts()[boxes.Texts().size() - 2],
                  answer == IDYES
                      ? "Note! you did not select all field name of the database table 'Orders' (ID = 50).\nDo you want "
                        "select all field name of the database table, and add in these lost field names ?"
                      : "注意! 你没有选择数据库表 'Orders' (ID = 50) 的全部字段名.\n你要选择该数据库表的全部字段名, "
                        "并加入这些遗漏的字段名吗?");
        NativeLanguageMode = 0;
        CString sql;
        sql.Format("SELECT f.Item_Type, m.FormShow_Name, f.X1, f.Y1 FROM FORM_SUBMATTER f JOIN Matter m ON m.Matter_ID = "
                   "f.SubMatter_ID WHERE f.FormingMatter_ID = %ld AND f.SubMatter_ID <> %ld ORDER BY f.Tag",
                   form, form + 1);
        std::vector<std::string> kinds;
        std::vector<int> x, y;
        for (const std::string& row : Rows(sql)) {
            char kind[64] = {}, shown[64] = {};
            int x1 = 0, y1 = 0;
            ASSERT_EQ(sscanf(row.c_str(), "%63[^|]|%63[^|]|%d|%d", kind, shown, &x1, &y1), 4) << row;
            kinds.push_back(std::string(kind) + " " + shown);
            x.push_back(x1);
            y.push_back(y1);
        }
        // Amount is money: its box shows two decimals; its label shows the currency.
        std::vector<std::string> expected = {"EditBox Customer", "Label Customer:", "EditBox_2 Amount", "Label Amount:  $"};
        if (answer == IDYES) {
            expected.push_back("EditBox Order No");
            expected.push_back("Label Order No:");
            expected.push_back("EditBox Order Date"); // every field gets the kind of the command
            expected.push_back("Label Order Date:");
        }
        EXPECT_EQ(kinds, expected);
        ASSERT_GE(x.size(), 4u);
        // The label left of its box at the same height; the next pair 50 device units lower.
        EXPECT_LT(x[1], x[0]);
        EXPECT_NEAR(y[1], y[0], 1);
        EXPECT_EQ(x[2], x[0]);
        EXPECT_NEAR(y[0] - y[2], 52, 1);
        // The boxes belong to the table; the labels are new objects of the form.
        EXPECT_EQ(Row(form, DesignerFixture::kCustomer, "Database_TableID, Group_ID"), "50|52");
        frame->CloseAllChildren();
    }
}

// The boxes and labels of a placement are stored at the size the designer draws them with as soon
// as they are placed, before any paint: an item below the part of the form the window shows is
// never painted, and would keep a size no one laid out.
TEST_F(DesignerPlacementTest, PlacedItemsAreStoredAtTheSizeTheDesignerDrawsThem)
{
    for (int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer == IDYES ? "in a column" : "in a row");
        const long form = answer == IDYES ? 700 : 710;
        CFormingMatterView* pView = OpenNewForm(form, "Dialog");
        ASSERT_NE(pView, nullptr);
        const long first = atol(Rows("SELECT MAX(Tag) FROM FORM_SUBMATTER")[0].c_str());
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            PickedElementCount = 1;
            PickedElementIds[0] = DesignerFixture::kCustomer;
            PickedElementNames[0] = "Customer";
            dlg.m_strResultName = "Customer";
            dlg.m_nResultID = DesignerFixture::kCustomer;
            dlg.m_strIdText = "52";
            dlg.EndDialog(IDOK);
        });
        boxes.Answer(IDYES);  // the table's other fields
        boxes.Answer(answer); // edit boxes in a column, or in a row
        ASSERT_TRUE(UserCommand(3036));
        PlaceAt(pView, answer == IDYES ? 200 : 40, answer == IDYES ? -100 : -350);
        CString sql;
        sql.Format("SELECT SubMatter_ID, X1, Y1, X2, Y2 FROM FORM_SUBMATTER WHERE FormingMatter_ID = %ld AND Tag > %ld",
                   form, first);
        const std::vector<std::string> rows = Rows(sql);
        EXPECT_EQ(rows.size(), 8u); // the table's four fields, each with its label
        for (const std::string& row : rows) {
            long id = 0;
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            ASSERT_EQ(sscanf(row.c_str(), "%ld|%d|%d|%d|%d", &id, &x1, &y1, &x2, &y2), 5) << row;
            CFormSubMatterObject* pItem = Item(pView, id);
            ASSERT_NE(pItem, nullptr) << row;
            CFormSubMatterObject drawn = *pItem;
            pView->LayItemOut(&drawn);
            EXPECT_EQ(CRect(x1, y1, x2, y2), CRect(drawn.X1, drawn.Y1, drawn.X2, drawn.Y2))
                << pItem->Item_Type.GetString() << " " << pItem->FormShow_Name.GetString();
        }
        frame->CloseAllChildren();
    }
}

TEST_F(DesignerPlacementTest, ACancelledChooserAndACancelledLabelPlaceNothing)
{
    CFormingMatterView* pView = OpenNewForm(700, "Dialog");
    ASSERT_NE(pView, nullptr);
    dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) { dlg.EndDialog(IDCANCEL); });
    ASSERT_TRUE(UserCommand(3022));
    PlaceAt(pView, 200, -100);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM FORM_SUBMATTER WHERE FormingMatter_ID = 700"), std::vector<std::string>{"1"});
    EXPECT_TRUE(pView->m_strPendingKinds.IsEmpty());
    // Add Label: Esc places nothing, a name places a label at the last press.
    dialogs.Add<CNameInputDlg>([](CNameInputDlg&) { UserKey(VK_ESCAPE); });
    ASSERT_TRUE(UserCommand(3008));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM FORM_SUBMATTER WHERE FormingMatter_ID = 700"), std::vector<std::string>{"1"});
    dialogs.Add<CNameInputDlg>([](CNameInputDlg& dlg) {
        EXPECT_EQ(dlg.m_strPrompt, "Label Name:");
        UserType(IDC_NAME_EDIT, "Remark");
        UserClick(IDC_NAME_OK);
    });
    ASSERT_TRUE(UserCommand(3008));
    const long label = ItemOfKind(700, "Label");
    ASSERT_GT(label, 0);
    EXPECT_NE(label, 701);
    EXPECT_EQ(Rows(("SELECT Name, FormShow_Name, Data_Type FROM Matter WHERE Matter_ID = " + std::to_string(label)).c_str()),
              std::vector<std::string>{"Remark|Remark:|Label"});
}

TEST_F(DesignerPlacementTest, MoneyNamesGiveBoxesWithTwoDecimals)
{
    CFormingMatterView* pView = OpenNewForm(700, "Dialog");
    ASSERT_NE(pView, nullptr);
    struct Case
    {
        const char* name;
        const char* kind;
    };
    const Case cases[] = {{"Unit Price", "EditBox_2"}, {"price list", "EditBox"}, {"Tooltip", "EditBox_2"},
                          {"dollar off", "EditBox_2"}};
    int y = -60;
    for (const Case& c : cases) {
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            dlg.m_strResultName = c.name;
            dlg.m_nResultID = -1;
            dlg.EndDialog(IDOK);
        });
        boxes.Answer(IDYES); // the column question of the placement
        pView->m_strPendingKinds = "EditBox";
        PlaceAt(pView, 100, y);
        y -= 80;
        CString sql;
        sql.Format("SELECT f.Item_Type FROM FORM_SUBMATTER f JOIN Matter m ON m.Matter_ID = f.SubMatter_ID WHERE "
                   "f.FormingMatter_ID = 700 AND m.FormShow_Name = '%s'",
                   c.name);
        EXPECT_EQ(Rows(sql), std::vector<std::string>{c.kind}) << c.name;
    }
}

TEST_F(DesignerPlacementTest, AnAutoKeyBoxIsReturnedFirstAndAnEditWindowNeedsAText)
{
    AddObjectRow(62, "Order_Id", "Database Auto Key");
    AddObjectRow(63, "Remarks", "Database Text");
    AddObjectRow(64, "Counter", "Database Key Long");
    for (long id : {62, 63, 64})
        AddMemberRow(DesignerFixture::kOrders, id);
    ExecuteModelSql("UPDATE Matter SET Private_Type = 'public' WHERE Matter_ID IN (62, 63, 64)");
    // A web page with a Save New button and no box yet.
    AddObjectRow(66, "Save_New66", "Button Save New");
    AddMemberRow(700, 66);
    model.AddItem(700, 66, "Button Save New", 500, -40, 600, -76);
    CFormingMatterView* pView = OpenNewForm(700, "Web Page", 2);
    ASSERT_NE(pView, nullptr);
    auto choose = [&](long id, const char* name) {
        dialogs.Add<CNewMultiExistedDlg>([=](CNewMultiExistedDlg& dlg) {
            PickedElementCount = 1;
            PickedElementIds[0] = id;
            PickedElementNames[0] = name;
            dlg.m_strResultName = name;
            dlg.m_nResultID = id;
            dlg.m_strIdText = IntToText((int)id);
            dlg.EndDialog(IDOK);
        });
    };
    choose(62, "Order_Id");
    boxes.Answer(IDYES); // a column
    pView->m_strPendingKinds = "EditBox";
    PlaceAt(pView, 100, -100);
    pView->UpdateWindow();
    EXPECT_EQ(Rows("SELECT Dialog_Return_Variables FROM Form_And_Transfer WHERE FormingMatter_ID = 700"),
              std::vector<std::string>{":62;"});
    EXPECT_EQ(Row(700, 66, "Same_Database_Data"), "-1");

    // An edit window on a text field: placed, and the field becomes a memo.
    // The fields now belong to their table (the first placement's repair): the chooser offers the
    // table's other fields, and the user keeps the one chosen.
    choose(63, "Remarks");
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);
    pView->m_strPendingKinds = "Edit Window";
    PlaceAt(pView, 100, -200);
    EXPECT_EQ(Row(700, 63, "Item_Type"), "Edit Window");
    EXPECT_EQ(Rows("SELECT Data_Type FROM Matter WHERE Matter_ID = 63"), std::vector<std::string>{"Memo"});
    // On a number field: refused; what was placed before stays.
    choose(64, "Counter");
    boxes.Answer(IDNO);
    boxes.Answer(IDOK);
    pView->m_strPendingKinds = "Edit Window";
    PlaceAt(pView, 450, -300);
    EXPECT_EQ(boxes.LastText(), "Error ! the selected text box 'Edit Window' must choose a text data object.\nPlease "
                                "select a object data with a 'Text' or 'Memo' data type for this 'Edit Window'.");
    EXPECT_EQ(Row(700, 64, "Item_Type"), "none");
    EXPECT_EQ(Row(700, 63, "Item_Type"), "Edit Window");
}

} // namespace

// The dialog's kind changed to a form view in its definition form while its designer stays open:
// the label placed next in the designer keeps the new kind in the model, and Generate takes the
// form for a form view.
TEST_F(DesignerPlacementTest, AKindChangedInTheDefinitionFormWhileTheDesignerIsOpenStaysAfterTheNextItem)
{
    CFormingMatterView* pView = OpenNewForm(720, "Dialog On Menu");
    ASSERT_NE(pView, nullptr);
    // The definition form names the form by its directory node.
    model.OpenDirectories();
    long formId = 720;
    frame->OpenObjectForm(formId);
    auto* pForm = dynamic_cast<CMatterFormBase*>(frame->GetActiveView());
    ASSERT_NE(pForm, nullptr);
    auto* pKinds = static_cast<CComboBox*>(CWnd::FromHandle(AfxFindUserControl(323)));
    ASSERT_NE(pKinds, nullptr);
    const int index = pKinds->FindStringExact(-1, "Form On Menu");
    ASSERT_GE(index, 0);
    UserSelect(323, index);
    UserClick(IDC_DEF_OK);
    auto kind = [&] { return Rows("SELECT Data_Type FROM Matter WHERE Matter_ID = 720"); };
    EXPECT_EQ(kind(), std::vector<std::string>{"Form On Menu"});
    // The definition form has gone; the designer is in front again, and a label is placed in it.
    ASSERT_EQ(frame->GetActiveView(), pView);
    dialogs.Add<CNameInputDlg>([](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, "Remark");
        UserClick(IDC_NAME_OK);
    });
    ASSERT_TRUE(UserCommand(3008));
    ASSERT_GT(ItemOfKind(720, "Label"), 701);
    EXPECT_EQ(kind(), std::vector<std::string>{"Form On Menu"});
    EXPECT_EQ(pView->GetDocument()->m_pFormObject->m_strDataType, "Form On Menu");

    // The preparation's notes on the fixture's other forms are not what is tested here: each is
    // taken with OK.
    CMessageBoxService::Instance().SetPresenter([](const MessageBoxRecord&) { return IDOK; });
    CCodeGenerator generator("Sales", -1);
    CMessageBoxService::Instance().SetPresenter(nullptr);
    const CGenMatterRecord* pRecord = generator.FindObjectRecord(720);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(ObjectDataTypeOf(*pRecord), "Form On Menu");
}
