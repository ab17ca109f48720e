#include "formrules/WebFormModel_test.h"

#include "dialogs/SelectOneDlg.h"
#include "platform/ui/ListBox.h"
#include "resources/resource.h"
#include "testing/DialogScript.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ButtonGenerationChecksTest : public WebFormTest
{
public:
    // A web page holding a form, and the form's select button without a table.
    void MakeForm(LPCTSTR kind = "Button Select")
    {
        page = AddObject("Page", "Web Page", "Order Page");
        form = AddItem(page, "Order Form", "Web Form");
        button = AddItem(form, "Find", kind);
        AddBox(form, button, kind, -1, "", -1); // a designed button, no element of the page
        SetButtonTable(-1);
    }
    void SetButtonTable(long table)
    {
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = " + Id(table) + " WHERE SubMatter_ID = " +
                        Id(button));
    }
    long ButtonTable()
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "SubMatter_ID = " + Id(button);
        set.Open();
        const long table = set.m_Run_A_Dialog_Form;
        set.Close();
        return table;
    }
    // A table with columns of the names.
    long AddTable(LPCTSTR name, std::initializer_list<LPCTSTR> columns)
    {
        const long table = AddObject(name, "Database Table");
        for (LPCTSTR column : columns)
            AddItem(table, column, "Text");
        return table;
    }
    // Answers the choice dialog: picks the line (or cancels with -1) after checking what it shows.
    void ScriptChoice(DialogScript& dialogs, int line, const CString& title, const CString& choices)
    {
        dialogs.Add<CSelectOneDlg>([=](CSelectOneDlg& dialog) {
            CString caption;
            dialog.GetWindowText(caption);
            EXPECT_EQ(caption, title);
            EXPECT_EQ(dialog.m_strNameList, choices);
            if (line < 0) {
                UserClick(IDC_SELECT_ONE_CANCEL);
                return;
            }
            UserSelect(IDC_SELECT_ONE_LIST, line);
            UserClick(IDC_SELECT_ONE_ACCEPT);
        });
    }

    long page = -1, form = -1, button = -1;
};

TEST_F(ButtonGenerationChecksTest, OneBoundTableIsTakenSilentlyUnderEitherFlag)
{
    MakeForm();
    const long orders = AddTable("Orders", {"Number"});
    AddTable("Customers", {"Name"});
    const long number = AddObject("Order Number", "Text");
    AddMember(orders, number);
    AddBox(form, number, "EditBox", -1, "", AddObject("Number Box", "EditBox"));
    for (int ask : {0, 1}) {
        SetButtonTable(-1);
        theModelService.CheckFormButtonDefinitions(ask);
        EXPECT_EQ(ButtonTable(), orders) << ask;
    }
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(ButtonGenerationChecksTest, WithoutACandidateTheLikestTableIsChosenWhenNobodyIsAsked)
{
    MakeForm("Button Delete Record");
    AddTable("Stock", {"Shelf", "Count"});
    const long customers = AddTable("Customers", {"Customer Name", "City"});
    AddTable("Clients", {"Customer Name", "City"}); // as alike: the first table wins
    AddBox(form, AddObject("customer_name", "EditBox"));
    AddBox(form, AddObject("City", "EditBox"));
    theModelService.CheckFormButtonDefinitions(0);
    EXPECT_EQ(ButtonTable(), customers);

    // Nothing alike: no table.
    ExecuteModelSql("UPDATE Matter SET Name = 'zzz' WHERE Data_Type = 'Text'");
    SetButtonTable(-1);
    theModelService.CheckFormButtonDefinitions(0);
    EXPECT_EQ(ButtonTable(), -1);
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(ButtonGenerationChecksTest, TablesAreScoredByTheBestMemberOfEachItem)
{
    const long customers = AddTable("Customers", {"Customer Name", "City"});
    const long city = AddObject("City", "Text"); // no member of the table
    const CString items[] = {"customer_name", "City", "zzz"};
    long memberIds[3];
    CString memberNames[3];
    const int total = theModelService.ScoreTableAgainstItems(items, 3, customers, memberIds, memberNames);
    EXPECT_EQ(memberNames[0], "Customer Name");
    EXPECT_EQ(memberNames[1], "City");
    EXPECT_NE(memberIds[1], city);
    EXPECT_EQ(memberIds[2], -1);
    EXPECT_EQ(memberNames[2], "");

    long id = 0;
    CString name = "stale";
    const int cityScore = theModelService.FindLikeNamedTableMember("City", customers, id, name);
    EXPECT_EQ(cityScore, 80); // equal names score 20 for each character
    EXPECT_EQ(name, "City");
    EXPECT_EQ(total, theModelService.FindLikeNamedTableMember("customer_name", customers, id, name) + cityScore);
    EXPECT_EQ(theModelService.FindLikeNamedTableMember("zzz", customers, id, name), 0);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(name, "");
}

TEST_F(ButtonGenerationChecksTest, TheDesignerChoosesWhenAsked)
{
    MakeForm("Button Select Deleting");
    const long stock = AddTable("Stock", {"Shelf"});
    const long customers = AddTable("Customers", {"Name"});
    const CString allTables = "Stock:" + Id(stock) + ";Customers:" + Id(customers);
    const CString title = "'Button Select Deleting' (ID=" + Id(button) + ") deletes data in a database:";

    // No page or bound items: no message, the choice over all tables.
    {
        DialogScript dialogs;
        ScriptChoice(dialogs, 1, title, allTables);
        theModelService.CheckFormButtonDefinitions(1);
        EXPECT_EQ(ButtonTable(), customers);
        EXPECT_TRUE(m_boxes.Texts().empty());
    }
    // With a page item: message M1 first; Cancel writes -1.
    AddBox(form, AddObject("Shelf Box", "EditBox"));
    SetButtonTable(-1);
    {
        DialogScript dialogs;
        ScriptChoice(dialogs, -1, title, allTables);
        m_boxes.Answer(IDOK);
        theModelService.CheckFormButtonDefinitions(1);
        EXPECT_EQ(ButtonTable(), -1);
    }
    EXPECT_EQ(m_boxes.Texts(),
              std::vector<CString>{"Caution! the web page  'Order Page' has a button  'Button Select Deleting',\n"
                                   "the button would delete some database table data on the web form. \n"
                                   "So, you should choose a database table name for the web form."});
}

TEST_F(ButtonGenerationChecksTest, TwoBoundTablesAreCautionedInEitherLanguageAndChosen)
{
    MakeForm();
    const long orders = AddTable("Orders", {});
    const long lines = AddTable("Lines", {});
    AddBox(form, AddItem(orders, "Number", "Text"), "EditBox", -1, "", AddObject("Number Box", "EditBox"));
    AddBox(form, AddItem(lines, "Quantity", "Text"), "EditBox", -1, "", AddObject("Quantity Box", "EditBox"));
    const CString candidates = "Orders:" + Id(orders) + ";Lines:" + Id(lines);
    const CString lineB = "but you did not indicate which database table the button should load some selected data "
                          "from.\nSo, you need choose a certain database table name for this Button Select.";
    struct Case
    {
        int language;
        CString title;
        CString message;
    };
    const Case cases[] = {
        {0, "'Button Select' (ID=" + Id(button) + ")  loads data from a database:",
         "Caution! the web page  'Order Page' has a button  'Button Select',\n" + lineB},
        {1, "'选择按钮' ( 编号=" + Id(button) + ") 读取如下哪个数据库表的一组记录:",
         "小心! 网页 'Order Page' 有一个按钮 'Button Select',\n" + lineB},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.language;
        SetButtonTable(-1);
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        DialogScript dialogs;
        ScriptChoice(dialogs, 1, c.title, candidates);
        theModelService.CheckFormButtonDefinitions(0);
        EXPECT_EQ(ButtonTable(), lines);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.message});
    }
}

TEST_F(ButtonGenerationChecksTest, ItemRowsTakeTheirNormalForm)
{
    MakeForm("Button Select All");
    const long orders = AddTable("Orders", {});
    const long number = AddItem(orders, "Number", "Text");
    AddBox(form, number, "EditBox (remark)", -1, "", AddObject("Number Box", "EditBox"));
    const long note = AddObject("Note", "EditBox");
    AddBox(form, note, "ComboBox", 5);
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = 12, Button_Attribute1 = 'kept', "
                    "Equal_To_Data = 3, Filter_Rule = 'x = 1' WHERE SubMatter_ID = " + Id(note));
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = 12, Button_Attribute1 = 'gone' "
                    "WHERE SubMatter_ID = " + Id(number));

    theModelService.CheckFormButtonDefinitions(0);

    CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = "FormingMatter_ID = " + Id(form);
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if (rows.m_SubMatter_ID == number) {
            EXPECT_EQ(rows.m_Item_Type, "EditBox");
            EXPECT_EQ(rows.m_Run_A_Dialog_Form, -1);
            EXPECT_EQ(rows.m_Filter_Rule, "TRUE");
        } else if (rows.m_SubMatter_ID == note) {
            EXPECT_EQ(rows.m_Button_Attribute1, "kept"); // a ComboBox with a value source
            EXPECT_EQ(rows.m_Filter_Rule, "x = 1");
        } else {
            EXPECT_EQ(rows.m_Run_A_Dialog_Form, orders);
            EXPECT_EQ(rows.m_Filter_Rule, "TRUE");
        }
    }
    rows.Close();
}

TEST_F(ButtonGenerationChecksTest, FinalProcessCallsAreChecked)
{
    const long done = AddProcess("Done");
    const long open = AddProcess("Open");
    ExecuteModelSql("UPDATE PROCESS SET Method_Function = 'Done( )' WHERE Process_ID = " + Id(done));
    ExecuteModelSql("UPDATE PROCESS SET Method_Function = 'Open(long nId)' WHERE Process_ID = " + Id(open));
    // The call names its process by id after "::"; rule texts keep the references of objects that
    // exist.
    for (long id : {done, open, 999L})
        ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, FormShow_Name) VALUES (" + Id(id) + ", 'Finish', 'Finish')");
    const CString f1 = "Error!, In teh form (id =7) \n the button (id = 8)'s final process (id =x1) did not define "
                       "correctly.\n  Please go back to complete it.";
    const CString f2 = "Error!, In teh form (id =7), \n the button (id = 8)'s final process process (id =" + Id(open) +
                       ") did not complete 'parametter setting'.\n  Please go back to complete it.";
    struct Case
    {
        CString rule;
        CString message; // empty: passes
    };
    const Case cases[] = {
        {"7::Finish:" + Id(done) + "(<<>>);", ""},     // empty parentheses pass
        {"7::Finish:" + Id(open) + "(a, b);", ""},     // without "<<>>" never examined
        {"7::Finish:" + Id(open) + "(< < > >);", f2},
        {"7::Finish:x1(<<>>);", f1},
        {"7::Finish:999(<<>>);", ""},                  // no such process passes
        {"7::Finish:" + Id(done) + "(<<>>); 7::Finish:x1(<<>>);", f1},
    };
    for (const Case& c : cases) {
        ExecuteModelSql("DELETE FROM FORM_SUBMATTER");
        m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
            s.m_FormingMatter_ID = 7;
            s.m_SubMatter_ID = 8;
            s.m_Run_Process_Form_Dialog = c.rule;
        });
        MessageBoxScript boxes;
        if (!c.message.IsEmpty())
            boxes.Answer(IDOK);
        EXPECT_EQ(theModelService.CheckButtonFinalProcesses(), c.message.IsEmpty()) << c.rule;
        EXPECT_EQ(boxes.Texts(), c.message.IsEmpty() ? std::vector<CString>{} : std::vector<CString>{c.message})
            << c.rule;
    }
}

TEST_F(ButtonGenerationChecksTest, EveryButtonIsReadForItsFinalProcess)
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    db->BeginTrans();
    for (int i = 0; i < 500; ++i)
        ExecuteModelSql("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Run_Process_Form_Dialog) "
                        "VALUES (7, " + IntToText(100 + i) + ", 'Finish::999(<<>>);')");
    ExecuteModelSql("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Run_Process_Form_Dialog) "
                    "VALUES (7, 8, 'Finish::x1(<<>>);')");
    db->CommitTrans();
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.CheckButtonFinalProcesses());
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_NE(m_boxes.LastText().Find("final process (id =x1)"), -1);
}

} // namespace
