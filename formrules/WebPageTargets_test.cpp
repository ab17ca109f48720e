#include "formrules/WebFormModel_test.h"

#include "platform/core/Path.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class WebPageTargetsTest : public WebFormTest
{
public:
    WebPageTargetsTest()
    {
        m_form = AddObject("Source Page", "Web Form");
        m_item = AddItem(m_form, "Send", "Button Transfer");
        AddBox(m_form, m_item, "Button Transfer");
    }
    struct Row {
        int count = 0;
        CString targets, sent, address, type, formType;
    };
    Row TargetRow()
    {
        Row row;
        CSubmitTargetsSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatterID = " + Id(m_form) + " AND SubMatterID = " + Id(m_item);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (row.count++ == 0) {
                row.targets = set.m_Target_Data_List;
                row.sent = set.m_Send_Same_Data_List;
                row.address = set.m_Target_Address;
                row.type = set.m_Target_Type;
                row.formType = set.m_FormType;
            }
        }
        set.Close();
        return row;
    }
    CString Web(LPCTSTR name) const { return m_model.Folder().File(CString("WWW/") + name); }
    long m_form, m_item;
};

TEST_F(WebPageTargetsTest, TargetListsBecomeCleanListsWithAlignedData)
{
    const long number = AddItem(m_form, "Number", "Long");
    const long date = AddItem(m_form, "Date", "Date");
    AddBox(m_form, number, "EditBox", -1, "1");
    AddBox(m_form, date, "EditBox", -1, "\"today\"");
    struct Case { const char* targets; const char* clean; CString sent; };
    const Case cases[] = {
        {";Number;Date", "Number;Date", Entry(number) + ";" + Entry(date)},
        {"Number,Date", "Number;Date", Entry(number) + ";" + Entry(date)},
        // Each name of a group gets, in its plain place, the data found for its numbered form.
        {"Order(Number, Date)", "Number;Date;Number(0,0);Date(0,1)",
         Entry(number) + ";" + Entry(date) + ";" + Entry(number) + ";" + Entry(date)},
        {"(Number,,Date)", "Number;Date;Number(0,0);Date(0,1)",
         Entry(number) + ";" + Entry(date) + ";" + Entry(number) + ";" + Entry(date)},
    };
    for (const Case& c : cases) {
        theModelService.CopyWebPageIntoProject(m_form, m_item, "orders", c.targets);
        const Row row = TargetRow();
        EXPECT_EQ(row.targets, c.clean) << c.targets;
        EXPECT_EQ(row.sent, c.sent) << c.targets;
        // Later calls edit the one row of the item.
        EXPECT_EQ(row.count, 1) << c.targets;
        EXPECT_EQ(row.address, "orders.html");
        EXPECT_EQ(row.type, "Web Page");
        EXPECT_EQ(row.formType, "Web Form");
    }
}

TEST_F(WebPageTargetsTest, APageIsCopiedFromItsHtmInTheWebFolderOnly)
{
    m_model.Folder().Write("WWW/orders.htm", "<p>orders</p>");
    theModelService.CopyWebPageIntoProject(m_form, m_item, "orders", "");
    EXPECT_EQ(ReadFileBytes(Web("orders.html")), "<p>orders</p>");

    // A page name with a folder lands in the web folder and nowhere else.
    m_model.Folder().Write("WWW/stock.htm", "<p>stock</p>");
    m_model.Folder().Write("elsewhere/keep.txt", "keep");
    theModelService.CopyWebPageIntoProject(m_form, m_item, m_model.Folder().File("elsewhere\\stock"), "");
    EXPECT_EQ(ReadFileBytes(Web("stock.html")), "<p>stock</p>");
    EXPECT_FALSE(AfxFileExists(m_model.Folder().File("elsewhere/stock")));
    EXPECT_FALSE(AfxFileExists(m_model.Folder().File("elsewhere/stock.html")));
    EXPECT_EQ(TargetRow().address, "stock.html");
    theModelService.CopyWebPageIntoProject(m_form, m_item, "C:\\pages\\stock.htm", "");
    EXPECT_EQ(TargetRow().address, "stock.htm");

    // A captured page of that name needs no copy.
    m_model.Folder().Write("WWW/list.htm", "<p>list</p>");
    AddObject("li'st", "Web Page");
    AddObject("list", "Web Page");
    theModelService.CopyWebPageIntoProject(m_form, m_item, "list", "");
    EXPECT_FALSE(AfxFileExists(Web("list.html")));
}

TEST_F(WebPageTargetsTest, AnEmptyPageNameWritesNothing)
{
    m_model.Folder().Write("WWW/orders.htm", "<p>orders</p>");
    theModelService.CopyWebPageIntoProject(m_form, m_item, "", "Number");
    EXPECT_EQ(TargetRow().count, 0);
    EXPECT_FALSE(AfxFileExists(Web(".html")));
}

class SubmitSequenceTest : public WebFormTest
{
public:
    void AddRegulation(LPCTSTR button, const CString& regulation)
    {
        m_model.AddRow<CSubmit_Process_SequenceSet>([&](CSubmit_Process_SequenceSet& s) {
            s.m_Process_Button0 = button;
            s.m_Submit_Data_Regulation = regulation;
        });
    }
    std::vector<CString> m_names = std::vector<CString>(SUBMIT_PAIR_CAPACITY), m_values = std::vector<CString>(SUBMIT_PAIR_CAPACITY);
    int m_count = -1;
    long m_table = -1;
    CString m_special = "unset";
    void Parse(LPCTSTR button)
    {
        theModelService.ParseSubmitSequence(button, m_names.data(), m_values.data(), m_count, m_table, m_special);
    }
};

TEST_F(SubmitSequenceTest, PairsNameTheTableAndTheSpecialText)
{
    AddObject("Customers", "Text");
    const long customers = AddObject("Customers", "Database Table");
    const long quoted = AddObject("O'Brien Orders", "Database Table");
    AddRegulation("Save", "  [Run_A_Dialog_Form] Customers:[Form_Special]x");
    AddRegulation("O'Save", "[Run_A_Dialog_Form]O'Brien Orders");
    AddRegulation("Broken", "abc[Name");

    Parse("Save");
    ASSERT_EQ(m_count, 2);
    EXPECT_EQ(m_names[0], "Run_A_Dialog_Form");
    EXPECT_EQ(m_values[0], "Customers");
    EXPECT_EQ(m_names[1], "Form_Special");
    EXPECT_EQ(m_values[1], "x");
    EXPECT_EQ(m_table, customers);
    EXPECT_EQ(m_special, "x");

    Parse("O'Save");
    EXPECT_EQ(m_count, 1);
    EXPECT_EQ(m_table, quoted);

    m_table = -1;
    Parse("Broken");
    EXPECT_EQ(m_count, 0);
    Parse("Missing");
    EXPECT_EQ(m_count, 0);
    EXPECT_EQ(m_table, -1);
}

TEST_F(SubmitSequenceTest, PairsBeyondTheCallersArraysAreIgnored)
{
    CString regulation;
    for (int i = 0; i <= SUBMIT_PAIR_CAPACITY; ++i)
        regulation += "[N" + Id(i) + "]v" + Id(i);
    AddRegulation("Many", regulation);
    Parse("Many");
    EXPECT_EQ(m_count, SUBMIT_PAIR_CAPACITY);
    EXPECT_EQ(m_names[SUBMIT_PAIR_CAPACITY - 1], "N199");
    EXPECT_EQ(m_values[SUBMIT_PAIR_CAPACITY - 1], "v199");
}

} // namespace
