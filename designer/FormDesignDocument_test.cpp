// The form's design document as a user asks for it (SET-VALUE > Document): the whole text of the
// fixture form in English and Chinese, the copies appended to the definition book's file, the
// summary kept in the form's description, the item-only document, the data-flow lines and the
// cross-reference notes.

#include "designer/DesignerViewTestSupport_test.h"

#include "dialogs/HelpEditDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "model/HtmlBookPages.h"
#include "platform/core/Path.h"
#include "testing/DialogScript.h"
#include "testing/Golden.h"

#include <cstdio>

namespace {

using F = DesignerFixture;

class DesignDocumentTest : public DesignerViewTest
{
protected:
    void SetUp() override
    {
        DesignerViewTest::SetUp();
        // What flows between the items: Default Amount receives the dialog's return values, the
        // tree fills from the table, Save runs a statement naming Customer, Paid hides by it.
        ExecuteModelSql("DELETE FROM Form_And_Transfer WHERE FormingMatter_ID = 100");
        ExecuteModelSql("INSERT INTO Form_And_Transfer (FormingMatter_ID, Dialog_Return_Variables) VALUES "
                        "(100, 'Pick_Name:201;Customer:52')");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Form_Special = ':52;:53', Run_A_Dialog_Form = 200 "
                        "WHERE SubMatter_ID = 106");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Form_Special = ':51;:52', Run_A_Dialog_Form = 50 "
                        "WHERE SubMatter_ID = 109");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_Process_Form_Dialog = 'Check :52' WHERE SubMatter_ID = 120");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Condition_Of_Hiding = ':52' WHERE SubMatter_ID = 103");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Allow_Empty_Value = 0 WHERE SubMatter_ID IN (51, 105)");
        ExecuteModelSql("UPDATE Matter SET Description = 'Takes orders.  ' WHERE Matter_ID = 100");
        ExecuteModelSql("UPDATE Matter SET Description = 'The customer.' WHERE Matter_ID = 52");
        AfxCreateDirectory(theApp.m_strProjectFolder);
        theModelDatabase.m_projectInfo.m_strProjectName = "Orders";
        model.OpenDirectories(); // the form's name comes from the directory
    }
    CFormingMatterView* Open(long form = F::kOrderEntry)
    {
        CFormingMatterView* pView = OpenDesigner(form);
        if (pView)
            pView->UpdateWindow();
        return pView;
    }
    // Runs the Document command and gives back the text its dialog showed.
    CString RunDocument()
    {
        CString shown;
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& dlg) {
            EXPECT_TRUE(dlg.m_bReadOnly);
            EXPECT_TRUE(dlg.m_bHideCancel);
            EXPECT_EQ(dlg.m_strTitle, NativeLanguageMode ? "本窗体设计文件摘要" : "This Form Main Description:");
            shown = dlg.m_strText;
            dlg.EndDialog(IDOK);
        });
        EXPECT_TRUE(UserCommand(3074));
        return shown;
    }
    static std::string ReadFile(const CString& path)
    {
        std::string text;
        if (FILE* file = AfxFopen(path, "rb")) {
            char buffer[4096];
            size_t n;
            while ((n = fread(buffer, 1, sizeof buffer, file)) > 0)
                text.append(buffer, n);
            fclose(file);
        }
        return text;
    }
    static CString BookFile(const char* name) { return BookProjectFolder() + "\\Form_Dialog_Definition_Book\\" + name; }
    SavedValue<CString> projectName{theModelDatabase.m_projectInfo.m_strProjectName};
    std::string Description(long id)
    {
        CString sql;
        sql.Format("SELECT Description FROM Matter WHERE Matter_ID = %ld", id);
        auto rows = Rows(sql);
        return rows.empty() ? "none" : rows[0];
    }
};

TEST_F(DesignDocumentTest, TheWholeFormsDocumentIsShownAppendedAndItsSummaryKept)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ClearSelectionCopy(theSelectedItem);
    const CString first = RunDocument();
    EXPECT_GOLDEN(std::string(first), "DesignDocument_order_entry.txt");
    const CString path = BookFile("Order_Entry_100.doc");
    EXPECT_EQ(ReadFile(path), std::string(first));

    // The item's description in memory: its own text, the marker and the new document part.
    const CString customer = Item(pView, F::kCustomer)->Description;
    EXPECT_EQ(customer.Find("The customer.\r\n\r\n//## Document ##//\r\n[Item Type]:"), 0) << customer.GetString();
    EXPECT_NE(customer.Find("[Used By Other Items]:"), -1);

    // A second run appends a second copy; the form's description keeps only the latest summary.
    const CString second = RunDocument();
    EXPECT_EQ(ReadFile(path), std::string(first) + std::string(second));
    const int summary = first.Find("=======");
    ASSERT_GT(summary, 0);
    EXPECT_EQ(Description(100), "Takes orders.  //## Document ##//\r\n\r\n" + std::string(first.Left(summary)));
}

TEST_F(DesignDocumentTest, TheChineseDocumentUsesTheChineseHeadings)
{
    SavedValue<int> language{NativeLanguageMode};
    NativeLanguageMode = 1;
    // A reset value of two parts, and an OK button that sends one item and receives another.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET ResetData = ':303 && 2 * :302', Allow_Change_Value = 0 "
                    "WHERE SubMatter_ID = 301");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Item_Type = 'Button OK', Same_Database_Data = ':301', "
                    "Form_Special = ':302', Run_A_Dialog_Form = 300 WHERE SubMatter_ID = 304");
    CFormingMatterView* pView = Open(F::kChineseEntry);
    ASSERT_NE(pView, nullptr);
    ClearSelectionCopy(theSelectedItem);
    EXPECT_GOLDEN(std::string(RunDocument()), "DesignDocument_chinese_entry.txt");
}

TEST_F(DesignDocumentTest, ASelectedItemGetsItsOwnPartAndNoFile)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    const CFormSubMatterObject* pItem = Item(pView, F::kDefault);
    ASSERT_NE(pItem, nullptr);
    Click(pView, (pItem->X1 + pItem->X2) / 2, (pItem->Y1 + pItem->Y2) / 2);
    ASSERT_EQ(theSelectedItem.SubMatter_ID, F::kDefault);
    const CString shown = RunDocument();
    EXPECT_EQ(shown, "[Item Type]:\r\n\t'EditBox'\r\n[Date Type]:\r\n\t'Money'\r\n[Set returned data]:\r\n"
                     "\tName:201  <-- Customer:52            (on Order_Pick:200)\r\n"
                     "\tCustomer:52  <-- Amount:53            (on Order_Pick:200)\r\n");
    EXPECT_FALSE(AfxFileExists(BookFile("Order_Entry_100.doc")));
    EXPECT_EQ(Description(100), "Takes orders.  ");
    // A selection hidden in the real-form view gives the whole form, still without a file.
    theSelectedItem.Condition_Of_Hiding = "TRUE";
    RealFormViewMode = 1;
    EXPECT_EQ(RunDocument().Find("              Summary Of Major Functions "), 0);
    EXPECT_FALSE(AfxFileExists(BookFile("Order_Entry_100.doc")));
}

TEST_F(DesignDocumentTest, ALoginButtonWithoutItsTableIsNotedAtEveryRun)
{
    ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Data_Type) VALUES "
                    "(140, 'Login140', 'Login', 'Button Login'), (141, 'Login141', 'Login', 'Button Login')");
    model.AddItem(F::kOrderEntry, 140, "Button Login", 700, -340, 785, -370, "Run_A_Dialog_Form = -1");
    model.AddItem(F::kOrderEntry, 141, "Button Login", 700, -380, 785, -410,
                  "Run_A_Dialog_Form = -2, Filter_Rule = ':51 > 0'");
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ClearSelectionCopy(theSelectedItem);
    for (int run = 0; run < 2; ++run) {
        const size_t shown = boxes.Boxes().size();
        boxes.Answer(IDOK);
        const CString text = RunDocument();
        EXPECT_EQ(boxes.Boxes().size(), shown + 1);
        EXPECT_EQ(boxes.LastText(), "Note： this login button can not work without its associated database !");
        EXPECT_NE(text.Find("--  Login:141  --"), -1);
        EXPECT_NE(text.Find("[Filter Rule]:\r\n\tOrder_No:51 > 0\r\n"), -1) << text.GetString();
    }
    // The closing check's note on the login table.
    boxes.Answer(IDOK);
    frame->CloseAllChildren();
}

TEST_F(DesignDocumentTest, DataFlowLinesPairTheListsAndSkipEmptyPartners)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    struct Case
    {
        const char* a;
        const char* direction;
        const char* b;
        const char* expected;
    };
    const Case cases[] = {
        {"Parent_ID;ID;Name", "<--", ":51;:52", "[H]:\r\n\tParent_ID  <-- :51        S\r\n\tID  <-- :52        S\r\n"},
        {"x:1;y:2", "-->", ":5;;:7", "[H]:\r\n\t:5  --> x:1        S\r\n"},
        {"", "<--", ":5", "[H]:\r\n"},
        {"x:1", "==>", ":5", ""},
    };
    for (const Case& c : cases) {
        CString text;
        pView->AppendDataFlowLines(c.a, c.direction, c.b, text, "[H]:", "S");
        EXPECT_EQ(text, c.expected) << c.a << " " << c.direction << " " << c.b;
    }
}

} // namespace
