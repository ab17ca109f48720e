// Customer orders: the page entries of an order sheet, and the shop model's Object directory
// accepting a sheet and designing its pages tick by tick.

#include "diagram/DirectoryViewTestSupport_test.h"

#include "diagram/CustomerOrder.h"

#include "common/ModelTables.h"
#include "platform/core/Path.h"
#include "platform/ui/Beeps.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/CommonDialogs.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(CustomerOrderSheet, PageEntriesAndTheirItemLines)
{
    struct Case
    {
        const char* order;
        const char* page;
        const char* kind;
        const char* table;
        const char* rest;
    };
    const Case cases[] = {
        {"[Start]", "Start.html", "new", "", ""},
        {"\n\n[Start] (Orders)\n[Next]", "Start.html", "new", "Orders", "[Next]"},
        {"  [Start] (Orders)", "Start.html", "notnewdatabase", "", ""},
        {"\t[Start]", "Start.html", "notnewdatabase", "", ""},
        {"\t\t[Start]", "Start.html", "allnondatabase", "", ""},
        {"      [Start]", "Start.html", "allnondatabase", "", ""},
        {" [Start]", "Start.html", "new", "", ""},
        {"     [Start]", "Start.html", "allnondatabase", "", ""}, // one group and two over
        {"[Form(Main)]", "Form.html", "new", "Main", ""},
        {"[Form] ( T ) [x)]", "Form.html", "new", " T ", ""},
        {"[Form] [x] (T)", "Form.html", "new", "", ""},
        {"[ My  Page.htm ]", "My Page.htm", "new", "", ""},
    };
    for (const Case& c : cases) {
        COrderEntry entry = ParseOrderEntry(c.order);
        EXPECT_TRUE(entry.bValid) << c.order;
        EXPECT_EQ(entry.strPage, c.page) << c.order;
        EXPECT_EQ(entry.strKind, c.kind) << c.order;
        EXPECT_EQ(entry.strTable, c.table) << c.order;
        EXPECT_EQ(entry.strRest, c.rest) << c.order;
    }
    // A line without "[", or without a name, drops the order.
    for (const char* order : {"Start", "  no page here\n[Next]", "[]", "[  ]", "[Start"})
        EXPECT_FALSE(ParseOrderEntry(order).bValid) << order;

    COrderEntry entry = ParseOrderEntry("[Order]\n  total = price * 2 \n city ( name ) \n"
                                        "next --> Pay\nno delimiter\n\n  ) closes\n[Pay]\n");
    EXPECT_EQ(entry.strEqualLines, ";total = price * 2");
    EXPECT_EQ(entry.strParenLines, ";city( name )");
    EXPECT_EQ(entry.strArrowLines, ";next --> Pay");
    EXPECT_EQ(entry.strRest, "  ) closes\n[Pay]");
}

TEST(CustomerOrderSheet, TransferTargetsAndPagesMeetByKey)
{
    EXPECT_EQ(OrderTargetKey("http://host/dir/Start  Page.htm"), "start_page");
    EXPECT_EQ(OrderTargetKey("C:\\WWW\\ Pay.html"), "pay");
    EXPECT_EQ(OrderTargetKey("\"a.b\".html"), "\"a.b\"");
    EXPECT_EQ(OrderPageKey("Start Page.html"), "start_page");
    EXPECT_TRUE(IsPlainOrderPageName("Start.html"));
    for (const char* name : {"..\\x.html", "../x.html", "a\\b.html", "sub/b.html", "x..html"})
        EXPECT_FALSE(IsPlainOrderPageName(name)) << name;
}

namespace {

class CustomerOrderTest : public DirectoryViewTest
{
protected:
    void SetUp() override
    {
        DirectoryViewTest::SetUp();
        theApp.m_nWorkingPhase = 2;
        theApp.m_strProjectFolder = project.Path();
        theApp.m_strModelPath = project.File("shop.model");
        ClearOrder();
        theOrderMessages.Empty();
        theTransferCount = 0;
        ClearRecordedBeeps();
    }
    void TearDown() override
    {
        ClearOrder();
        theOrderMessages.Empty();
        theTransferCount = 0;
        DirectoryViewTest::TearDown();
    }
    static void ClearOrder()
    {
        theOrderText.Empty();
        theOrderLastPage.Empty();
        ClearStepStrings();
    }
    // What the web page capture does with a page it has taken in.
    static void ClearStepStrings()
    {
        theOrderPageFile.Empty();
        theOrderEqualLines.Empty();
        theOrderParenLines.Empty();
        theOrderArrowLines.Empty();
        theOrderTableName.Empty();
        theOrderPageKind.Empty();
    }
    CString WebPage(const char* name)
    {
        std::filesystem::create_directories(project.File("WWW").Str());
        return project.Write(CString("WWW/") + name, "<html><body>page</body></html>");
    }
    // Accepts the sheet as a person does: the command, the file dialog, Yes.
    void Accept(CString sheet)
    {
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([sheet](CFileDialog& dlg) {
            EXPECT_EQ(CString(dlg.m_ofn.lpstrTitle), "Accept A Customer Order");
            UserType(edt1, sheet);
            UserClick(IDOK);
        });
        m_boxes.Answer(IDYES);
        UserCommand(ID_TREE_ACCEPT_CUSTOMER_ORDER);
    }
    CString Log() { return ReadFileBytes(theApp.m_strModelPath + "_Log").c_str(); }

    TempFolder project;
    SavedValue<CString> projectFolder{theApp.m_strProjectFolder};
    SavedValue<CString> modelPath{theApp.m_strModelPath};
};

} // namespace

TEST_F(CustomerOrderTest, AnAcceptedOrderIsDesignedPageByPage)
{
    CTreeView* view = Open(1);
    ASSERT_NE(view, nullptr);
    WebPage("Start.html");
    WebPage("Next.html");
    const CString sheet = project.Write("order.txt", "\r\n  [Start] (Orders)\n  total = a + b\n\t\t[Next]\n\n  ");
    Accept(sheet);
    EXPECT_TRUE(std::filesystem::is_directory(project.File("WWW/CUSTOMER ORDERS").Str()));
    EXPECT_EQ(theOrderText, "[Start] (Orders)\n  total = a + b\n\t\t[Next]");

    AdvanceClock(2000);
    EXPECT_EQ(theOrderPageFile, "Start.html");
    EXPECT_EQ(theOrderPageKind, "new");
    EXPECT_EQ(theOrderTableName, "Orders");
    EXPECT_EQ(theOrderEqualLines, ";total = a + b");
    EXPECT_EQ(theOrderText, "\t\t[Next]");
    EXPECT_EQ(model->CountRows("Matter", "Data_Type = 'Web Page'"), 2);
    // Until the capture has taken the page in, no tick starts the next one.
    AdvanceClock(4000);
    EXPECT_EQ(theOrderPageFile, "Start.html");

    ClearStepStrings();
    AdvanceClock(2000);
    EXPECT_EQ(theOrderPageFile, "Next.html");
    EXPECT_EQ(theOrderPageKind, "allnondatabase");
    EXPECT_EQ(theOrderText, "");
    EXPECT_EQ(theOrderLastPage, "\t\t[Next]");

    // The final pass: a transfer to a page without data names goes through the transfer dialog
    // and is logged; then the end message with its beep.
    const long form = ids.homePage;
    const long button = model->AddRow<CSubmitTargetsSet>([&](CSubmitTargetsSet& s) {
        s.m_FormingMatterID = form;
        s.m_SubMatterID = 501;
        s.m_Target_Address = "next.html";
    });
    (void)button;
    AppendOrderTransfer("Next.html", 501, form);
    m_boxes.Answer(IDOK);
    AdvanceClock(2000);
    EXPECT_EQ(m_boxes.LastText().Find("Designing Process Is End，\nPlease Close All Opend WEB Pages !!!\n"), 0);
    ASSERT_EQ(RecordedBeeps().size(), 1u);
    EXPECT_EQ(RecordedBeeps()[0], std::make_pair(DWORD(1000), DWORD(1000)));
    EXPECT_EQ(theOrderLastPage, "");
    // The log keeps each line of an entry on its own line.
    EXPECT_GE(Log().Find("Caution. The web page 'Next.html' did not appear in the customer order sheet."), 0);
    EXPECT_GE(Log().Find("So, you need to check the 'Buttonn Transfer' (id=501)  in a process to complete your design."),
              0);
    EXPECT_GE(Log().Find("Caution! the HTML file 'Next.html' did not required to be inputed based 'customer order'."), 0);
    // The dialog completed the transfer without showing itself: the page is the target, and with
    // no data names there is nothing to send.
    {
        CSubmitTargetsSet targets(theModelDatabase.m_pDatabase);
        targets.m_strFilter = "SubMatterID = 501";
        targets.Open();
        ASSERT_FALSE(targets.IsEOF());
        EXPECT_EQ(targets.m_Target_Address, "Next.html");
        EXPECT_EQ(targets.m_Send_Same_Data_List, "");
        EXPECT_EQ(targets.m_Target_Data_List, "");
        targets.Close();
    }
    // Nothing further happens on later ticks.
    const size_t boxes = m_boxes.Texts().size();
    AdvanceClock(6000);
    EXPECT_EQ(m_boxes.Texts().size(), boxes);
}

TEST_F(CustomerOrderTest, AMissingOrForeignPageStopsTheViewsTimer)
{
    CTreeView* view = Open(1);
    model->AddRow<CSubmitTargetsSet>([](CSubmitTargetsSet& s) { s.m_Target_Address = "http://host/dir/Gone  Page.htm"; });
    struct Case
    {
        const char* order;
        const char* file;
    };
    const Case cases[] = {{"[Gone  Page]", "Gone Page.html"}, {"[..\\x.html]", "..\\x.html"}};
    for (const Case& c : cases) {
        ClearOrder();
        view->m_bOrderStepArmed = TRUE;
        view->SetTimer(TREE_VIEW_TIMER, TREE_VIEW_TIMER_PERIOD, nullptr);
        theOrderText = c.order;
        m_boxes.Answer(IDOK);
        AdvanceClock(2000);
        EXPECT_EQ(m_boxes.LastText(),
                  "Error! the file '" + project.Path() + "\\WWW\\" + c.file + "' does not exist or can not be opened");
        EXPECT_FALSE(view->m_bOrderStepArmed);
        // A new order does not start again: the view's timer stays stopped.
        ClearStepStrings();
        theOrderText = "[Other]";
        AdvanceClock(6000);
        EXPECT_EQ(theOrderText, "[Other]") << c.order;
    }
    // The transfer target that named the page now names it as the order writes it.
    CSubmitTargetsSet targets(theModelDatabase.m_pDatabase);
    targets.Open();
    EXPECT_EQ(targets.m_Target_Address, "Gone Page.html");
    targets.Close();
}

TEST_F(CustomerOrderTest, AcceptingNeedsADatabaseAndAReadableSheet)
{
    CTreeView* view = Open(1);
    ASSERT_NE(view, nullptr);
    // An unreadable sheet: the message, logged; the order keeps its earlier value.
    theOrderText = "earlier";
    const CString folder = project.Path();
    {
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([folder](CFileDialog&) {
            UserType(edt1, folder + "/missing.txt");
            UserClick(IDOK);
        });
        m_boxes.Answer(IDYES).Answer(IDOK);
        UserCommand(ID_TREE_ACCEPT_CUSTOMER_ORDER);
    }
    EXPECT_EQ(theOrderText, "earlier");
    EXPECT_GE(m_boxes.LastText().Find("Warning! Cannot create file '"), 0);
    EXPECT_GE(Log().Find("Warning! Cannot create file '"), 0);

    // A sheet is read up to 30,000 bytes; blanks only leave the order empty.
    const CString big = project.Write("big.txt", std::string(40000, 'x'));
    Accept(big);
    EXPECT_EQ(theOrderText.GetLength(), 30000);
    Accept(project.Write("blank.txt", "  \n\t\n "));
    EXPECT_EQ(theOrderText, "");

    // Without a 'Database' Object it stops at once.
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Data_Type = 'Database'";
    set.Open();
    set.Edit();
    set.m_Data_Type = "Text";
    set.Update();
    set.Close();
    m_boxes.Answer(IDOK);
    UserCommand(ID_TREE_ACCEPT_CUSTOMER_ORDER);
    EXPECT_EQ(m_boxes.LastText(), "Error! Your model has no 'Database' object.\n"
                                  "Please add a 'Database' object as a root in your object directory!");
}
