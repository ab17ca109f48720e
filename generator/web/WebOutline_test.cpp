// The web project outline: the survey of a small customer model written as the customer-order
// text, where the file goes and what the command tells.

#include "generator/web/WebOutlineSurvey.h"

#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/ui/Beeps.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/WindowApi.h"
#include "testing/Golden.h"
#include "testing/SavedValue.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>


class WebOutlineTest : public EnglishTest
{
protected:
    void SetUp() override
    {
        EnglishTest::SetUp();
        m_model.EmptyAllTables();
        for (const char* table : {"SUBMIT_TARGETS"})
            ExecuteModelSql(CString("DELETE FROM ") + table);
        m_savedFolder = theApp.m_strProjectFolder;
        m_savedName = theModelDatabase.m_projectInfo.m_strProjectName;
        theApp.m_strProjectFolder = m_project.Path();
        theModelDatabase.m_projectInfo.m_strProjectName = "Shop";
        ClearRecordedBeeps();
    }
    void TearDown() override
    {
        theApp.m_strProjectFolder = m_savedFolder;
        theModelDatabase.m_projectInfo.m_strProjectName = m_savedName;
        EnglishTest::TearDown();
    }

    // The customer table (10: Customer_ID key, Customer_Name) and the page customer.htm (20) with
    // the form 30: the two columns and the submit button Save (40) that the clerk (50) uses.
    void AddCustomerPage()
    {
        m_model.AddObject(10, "Customer", "Database Table", "Customer");
        m_model.AddObject(11, "Customer_ID", "Database Key", "Customer_ID");
        m_model.AddObject(12, "Customer_Name", "Text", "Customer_Name");
        m_model.AddObject(20, "customer.htm", "Web Page", "customer_htm");
        m_model.AddObject(30, "Customer form", "Web Form", "Customer_form");
        m_model.AddObject(40, "Save", "Submit", "Save");
        m_model.AddActor(50, "Clerk");
        AddMemberRow(10, 11);
        AddMemberRow(10, 12);
        AddMemberRow(20, 30);
        AddFormItem(30, 11, "EditBox", TRUE);
        AddFormItem(30, 12, "EditBox", FALSE, "Mr. Nobody");
        AddFormItem(30, 40, "Button Submit", TRUE, "", "Clerk:50");
    }
    void AddFormItem(long form, long item, LPCTSTR kind, BOOL allowEmpty, LPCTSTR reset = "", LPCTSTR usedBy = "")
    {
        CString sql;
        sql.Format("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Web_SubMatter_ID, Item_Type, "
                   "Allow_Empty_Value, ResetData, Button_Used_By) VALUES (%ld, %ld, %ld, '%s', %d, '%s', '%s')",
                   form, item, item, kind, allowEmpty ? 1 : 0, reset, usedBy);
        ExecuteModelSql(sql);
    }

    CString Outline()
    {
        CWebOutlineSurvey survey;
        survey.Collect();
        return BuildWebOutlineText(survey);
    }

    CString Folder() const { return m_project.Path() + "/WWW/CUSTOMER ORDERS"; }

    GeneratorFixture m_model;
    TempFolder m_project;
    CString m_savedFolder, m_savedName;
};

TEST_F(WebOutlineTest, TheCustomerPageWithItsKeyUserResetAndRequiredEntry)
{
    AddCustomerPage();
    const CString text = Outline();
    EXPECT_GOLDEN(std::string(text.GetString(), text.GetLength()), "WebOutline_customer.txt");
}

TEST_F(WebOutlineTest, APageThatIsTheMainPageOfTwoTablesIsNoFurtherOrFreePage)
{
    AddCustomerPage();
    m_model.AddObject(60, "Customer copy", "Database Table", "Customer_copy");
    m_model.AddObject(61, "Copy_ID", "Database Key", "Copy_ID");
    AddMemberRow(60, 61);
    AddMemberRow(60, 12);
    AddFormItem(30, 61, "EditBox", TRUE);
    m_model.AddObject(70, "about.htm", "Web Page", "about_htm");
    CWebOutlineSurvey survey;
    survey.Collect();
    ASSERT_EQ(survey.m_tables.size(), 2u);
    EXPECT_EQ(survey.m_tables[0].mainPage, 20);
    EXPECT_EQ(survey.m_tables[1].mainPage, 20);
    EXPECT_TRUE(survey.m_tables[0].furtherPages.empty());
    EXPECT_TRUE(survey.m_tables[1].furtherPages.empty());
    ASSERT_EQ(survey.m_freePages.size(), 1u);
    EXPECT_EQ(survey.m_freePages[0].showName, "about.htm");
    const CString text = BuildWebOutlineText(survey);
    EXPECT_EQ(text.Find("    [customer.htm]"), -1);
    EXPECT_GE(text.Find("\r\n        [about.htm]\r\n"), 0);
}

TEST_F(WebOutlineTest, TheMappingAndTheItemListOfATransfer)
{
    EXPECT_EQ(BuildWebOutlineMapping("Customer_Name:12; Phone_No:13 ", "Customer_Name(Text);Telephone"),
              "Customer_Name(Text);Phone_No|Telephone");
    EXPECT_EQ(BuildWebOutlineMapping("Plain;  ;Name:3", "A;B;C"), "A;Name|C");
    EXPECT_EQ(NormalizeItemList("a;b;b(1);c"), "a;c;(b)");
    EXPECT_EQ(NormalizeItemList("a;b(x;y)"), "a;(b)");
    EXPECT_EQ(NormalizeItemList("a;b(1)"), "a;(b)");
    EXPECT_EQ(NormalizeItemList("g(1)"), "(g)");
    EXPECT_EQ(NormalizeItemList("a,b"), "a;b");
}

TEST_F(WebOutlineTest, TheCommandWritesTheFileNamedAfterTheProjectInFoldersItMakes)
{
    AddCustomerPage();
    struct Case
    {
        const char* project;
        const char* file;
    };
    for (const Case& c : {Case{"Shop", "Customer Order Shop.txt"}, Case{"", "Customer Order.txt"},
                          Case{"a/b", "Customer Order a_b.txt"}, Case{"../up", "Customer Order __up.txt"}}) {
        theModelDatabase.m_projectInfo.m_strProjectName = c.project;
        m_model.ClearBoxes();
        ClearRecordedBeeps();
        theApp.OnOutputWebProjectInitialFile();
        const CString path = Folder() + "/" + c.file;
        ASSERT_TRUE(AfxIsRegularFile(path)) << c.project;
        EXPECT_EQ(CString(ReadFileBytes(path).c_str()), Outline()) << c.project;
        EXPECT_EQ(m_model.BoxTexts(),
                  std::vector<CString>{"Succeed! The process has created a 'Customer Order' initial data in the "
                                       "following file:\n" +
                                       m_project.Path() + "\\WWW\\CUSTOMER ORDERS\\" + c.file})
            << c.project;
        EXPECT_EQ(RecordedBeeps(), (std::vector<std::pair<DWORD, DWORD>>{{1000, 1000}}));
        EXPECT_NE(GetCursor(), LoadCursor(nullptr, IDC_WAIT));
        ASSERT_FALSE(m_model.m_waitCursorAtBox.empty());
        EXPECT_FALSE(m_model.m_waitCursorAtBox.back());
    }
}

TEST_F(WebOutlineTest, AFileThatCannotBeWrittenKeepsTheEarlierFile)
{
    AddCustomerPage();
    theApp.OnOutputWebProjectInitialFile();
    const CString path = Folder() + "/Customer Order Shop.txt";
    const std::string before = ReadFileBytes(path);
    ASSERT_FALSE(before.empty());
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET ResetData = 'changed'");
    m_model.ClearBoxes();
    ClearRecordedBeeps();
    // A folder where the new text would be written first: the write fails whoever runs it.
    ASSERT_TRUE(AfxCreateDirectory(path + ".tmp"));
    theApp.OnOutputWebProjectInitialFile();
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{"Can't open the 'Customer Order' file"});
    EXPECT_TRUE(RecordedBeeps().empty());
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_NE(GetCursor(), LoadCursor(nullptr, IDC_WAIT));
    ASSERT_FALSE(m_model.m_waitCursorAtBox.empty());
    EXPECT_FALSE(m_model.m_waitCursorAtBox.back());
}

TEST_F(WebOutlineTest, TheSelectionAButtonLeadsToAndATransferWithItsMapping)
{
    AddCustomerPage();
    // Save runs the submit process Customer_Save of the form, whose sub-process is the command of
    // the selection button Pick (41), reached by a workflow link.
    m_model.AddProcess(500, "Customer_Save", "Submit");
    m_model.AddProcessObject(500, 30);
    m_model.AddProcess(501, "41::Pick", "Program Command");
    m_model.AddSubProcess(500, 501);
    m_model.AddWorkflowCall(9, 1, 501);
    m_model.AddStateLink(90, 1, 91, 9);
    ExecuteModelSql("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Web_SubMatter_ID, Item_Type, "
                    "Allow_Empty_Value, Filter_Rule) VALUES (30, 41, 41, 'Button Select', 1, ' Customer_Name:12 = 1 ')");
    // The button Go (42) sends the customer's name to order.htm; its command process belongs to
    // Process_Ordering, which titles the transfer.
    ExecuteModelSql("INSERT INTO SUBMIT_TARGETS (FormingMatterID, FormType, SubMatterID, Target_Address, "
                    "Send_Same_Data_List, Target_Data_List) VALUES (30, 'Web Form', 42, 'http://shop/web\\order.htm', "
                    "'Customer_Name:12; Phone:13', 'Customer_Name(Text);Telephone')");
    m_model.AddProcess(502, "42::Go", "Program Command");
    m_model.AddProcess(503, "Process_Ordering", "Process");
    m_model.AddSubProcess(503, 502);
    const CString text = Outline();
    EXPECT_GOLDEN(std::string(text.GetString(), text.GetLength()), "WebOutline_selection_transfer.txt");
    // Without the link that reaches the command, no selection line.
    ExecuteModelSql("DELETE FROM WORKFLOW_PROCESS_LINK_BY_STATE");
    EXPECT_EQ(Outline().Find("(Button Select)"), -1);
}
