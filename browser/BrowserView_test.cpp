// The browser view: its caches of the model, the window that cannot show its form, the page
// source, the zoom and design-stage commands, the menu's enabled states by phase and clicked
// item, and the button test after a click.

#include "browser/CaptureFixture_test.h"
#include "dialogs/HelpEditDlg.h"
#include "common/ModelDatabase.h"
#include "designer/DesignerGlobals.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WinThread.h"
#include "testing/DialogScript.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// A browser view that records the button tests it asks for.
class CRecordingBrowserView : public CIEHtmlView
{
    DECLARE_DYNCREATE(CRecordingBrowserView)

public:
    void ApplyButtonTest(long formId, long buttonId, CObList* pItems) override
    {
        calls.emplace_back(formId, buttonId, pItems);
    }
    std::vector<std::tuple<long, long, CObList*>> calls;
};
IMPLEMENT_DYNCREATE(CRecordingBrowserView, CIEHtmlView)

class BrowserViewTest : public BrowserWindowFixture
{
protected:
    // The page window of the shop page on a page file, as the web page template makes it; with
    // dropPageRow the page's row is gone from the model once its object is loaded.
    CRecordingBrowserView* Open(const CString& path, CFrameWnd** ppFrame = nullptr, bool dropPageRow = false)
    {
        CIEHtmlDoc* pDoc = NewPageDocument(path);
        if (dropPageRow) {
            CString sql;
            sql.Format("DELETE FROM Matter WHERE Matter_ID = %ld", page);
            theModelDatabase.m_pDatabase->ExecuteSQL(sql);
        }
        return dynamic_cast<CRecordingBrowserView*>(OpenView(pDoc, RUNTIME_CLASS(CRecordingBrowserView), ppFrame));
    }
    int LogCount(const char* text)
    {
        const std::string log = ReadFileBytes(theApp.m_strModelPath + "_Log");
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }
    void PadMatterRows(long total)
    {
        const long have = m_model.CountRows("Matter");
        CString sql;
        sql.Format("INSERT INTO Matter (Name, Data_Type) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                   "FROM n WHERE x < %ld) SELECT 'Pad' || x, 'Text' FROM n",
                   total - have);
        theModelDatabase.m_pDatabase->ExecuteSQL(sql);
        ASSERT_EQ(m_model.CountRows("Matter"), total);
    }
};

CString Testdata(const char* name) { return CString(ORVO_BROWSER_TESTDATA) + "/" + name; }

} // namespace

TEST_F(BrowserViewTest, CachesSortObjectsAndALargeModelIsLoggedOnce)
{
    struct Case
    {
        const char* type;
        bool table, form;
        int dialog;
    };
    const Case cases[] = {{"Database Table Matter", true, false, 0},
                          {"Form On Menu", false, true, 0},
                          {"Dialog On Menu", false, true, 1},
                          {"Web Form", false, true, 0},
                          {"Database Key", false, false, 0}};
    std::vector<long> ids;
    for (const Case& c : cases)
        ids.push_back(m_model.AddObject(c.type, c.type));
    CIEHtmlView view;
    view.FillCaches();
    EXPECT_EQ(view.nMatter_Ind, (int)m_model.CountRows("Matter"));
    for (size_t i = 0; i < ids.size(); ++i) {
        const Case& c = cases[i];
        const auto inMatter = std::find(view.m_matterIds.begin(), view.m_matterIds.end(), ids[i]);
        ASSERT_NE(inMatter, view.m_matterIds.end()) << c.type;
        EXPECT_EQ(view.m_matterDataTypes[(size_t)(inMatter - view.m_matterIds.begin())], c.type);
        EXPECT_EQ(std::count(view.m_tableIds.begin(), view.m_tableIds.end(), ids[i]), c.table ? 1 : 0) << c.type;
        const auto inForms = std::find(view.m_formIds.begin(), view.m_formIds.end(), ids[i]);
        EXPECT_EQ(inForms != view.m_formIds.end(), c.form) << c.type;
        if (inForms != view.m_formIds.end()) {
            EXPECT_EQ(view.m_formIsDialog[(size_t)(inForms - view.m_formIds.begin())], c.dialog) << c.type;
        }
    }
    EXPECT_EQ(view.m_nTableCount, (int)view.m_tableIds.size());
    EXPECT_EQ(view.m_nFormCount, (int)view.m_formIds.size());

    // 1000 rows: nothing; 1003: one line in the log, no box; every row is cached.
    PadMatterRows(1000);
    view.FillCaches();
    EXPECT_EQ(view.nMatter_Ind, 1000);
    EXPECT_EQ(LogCount("Herr1 nMatter_Ind is too big!"), 0);
    PadMatterRows(1003);
    view.FillCaches();
    EXPECT_EQ(view.nMatter_Ind, 1003);
    EXPECT_EQ(LogCount("Herr1 nMatter_Ind is too big! 1003 Matter rows"), 1);
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(BrowserViewTest, AFormThatCannotBeShownClosesItsWindow)
{
    CFrameWnd* pOther = nullptr;
    ASSERT_NE(Open(Testdata("links.html"), &pOther), nullptr);
    EXPECT_EQ(theWebPageFrame, pOther);
    CFrameWnd* pFrame = nullptr;
    CIEHtmlView* pView = Open(Testdata("links.html"), &pFrame, true);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->Page(), nullptr);  // nothing navigated
    EXPECT_EQ(pView->nMatter_Ind, 0);
    const HWND hFrame = pFrame->m_hWnd;
    AfxPumpPendingMessages();
    EXPECT_FALSE(IsWindow(hFrame));
    // The other window is still the one remembered; closing it forgets it.
    EXPECT_EQ(theWebPageFrame, pOther);
    CloseWebPageFrame(pOther);
    EXPECT_EQ(theWebPageFrame, nullptr);
}

TEST_F(BrowserViewTest, PageSourceZoomAndDesignStage)
{
    CIEHtmlView* pView = Open(Testdata("links.html"));
    ASSERT_NE(pView, nullptr);
    DialogScript dialogs;
    CString shown, caption;
    auto readSource = [&](CHelpEditDlg& dlg) {
        shown = dlg.m_strText;
        CString text;
        dlg.GetWindowText(text);
        caption = text;
        dlg.EndDialog(IDCANCEL);
    };
    dialogs.Add<CHelpEditDlg>(readSource);
    pView->SendMessage(WM_COMMAND, 23154);
    EXPECT_EQ(shown, CString(ReadFileBytes(Testdata("links.html"))));
    EXPECT_EQ(caption, "Page Source:");
    // After following a link the source is the page now shown; the view's own address stays.
    pView->Navigate2(Testdata("grids.html"));
    dialogs.Add<CHelpEditDlg>(readSource);
    pView->SendMessage(WM_COMMAND, 23154);
    EXPECT_EQ(shown, CString(ReadFileBytes(Testdata("grids.html"))));
    EXPECT_EQ(pView->m_strAddress, Testdata("links.html"));
    pView->SendMessage(WM_COMMAND, 2128);  // Back
    EXPECT_EQ(pView->GetLocationURL(), Testdata("links.html"));

    for (UINT id = 2123; id <= 2127; ++id) {
        pView->SendMessage(WM_COMMAND, id);
        EXPECT_EQ(pView->GetZoomLevel(), (int)(2127 - id)) << id;
    }

    WebPageDesignStage = 1;
    for (int expected : {0, 1}) {
        pView->SendMessage(WM_COMMAND, 3110);
        EXPECT_EQ(WebPageDesignStage, expected);
        EXPECT_EQ(AfxQueryCommandState(pView, 3110).nCheck, expected);
    }
}

TEST_F(BrowserViewTest, MenuStatesFollowPhaseAndClickedItem)
{
    CIEHtmlView* pView = Open(Testdata("links.html"));
    ASSERT_NE(pView, nullptr);
    enum Rule { Always, Item, Submit, Designing, Never };
    const std::vector<std::pair<UINT, Rule>> commands = {
        {57601, Always}, {2123, Always}, {2127, Always}, {2121, Always},   {2122, Always},   {23154, Always},
        {2128, Always},  {2129, Always}, {2130, Always}, {2131, Always},   {3110, Always},   {2135, Always},
        {2144, Always},  {3116, Item},   {3118, Item},   {3113, Item},     {23178, Item},    {23120, Item},
        {23119, Submit}, {23122, Designing}, {23155, Never}, {23159, Never}, {23156, Never}, {23177, Never},
        {3112, Never},   {23157, Never}};
    struct Clicked
    {
        const char* name;
        long id;
        const char* dataType;
    };
    const Clicked clicked[] = {{"", -1, ""}, {"City", 5, "Text"}, {"City", 0, "Text"}, {"Save", 6, "Button Save"},
                               {"Send", 7, "Submit"}};
    for (int phase : {0, 2, 4 | 2}) {
        theApp.m_nWorkingPhase = phase;
        const bool designing = (phase & 2) != 0;
        for (const Clicked& c : clicked) {
            theSelectedItem.Name = c.name;
            theSelectedItem.SubMatter_ID = c.id;
            theSelectedItem.Data_Type = c.dataType;
            const bool item = designing && c.id > 0 && CString(c.dataType) == "Text";
            const bool submit = designing && CString(c.dataType) == "Submit";
            for (const auto& [id, rule] : commands) {
                const bool expected = rule == Always || (rule == Item && item) || (rule == Submit && submit) ||
                                      (rule == Designing && designing);
                EXPECT_EQ(AfxQueryCommandState(pView, id).bEnabled != FALSE, expected)
                    << "command " << id << " phase " << phase << " item " << c.name << "/" << c.id;
            }
            EXPECT_EQ(pView->m_bNoClickedItem, c.id > 0 && *c.name ? 0 : 1);
        }
    }
}

TEST_F(BrowserViewTest, ReleasingTheButtonTestsAClickedPageButtonOnly)
{
    CRecordingBrowserView* pView = Open(Testdata("links.html"));
    ASSERT_NE(pView, nullptr);
    struct Case
    {
        const char* itemType;
        long formId, id;
        bool called;
    };
    const Case cases[] = {{"Button", sourceForm, buy, true},
                          {"ButtonTransfer", sourceForm, buy, true},
                          {"EditBox", sourceForm, customerName, false},
                          {"Button", -1, buy, false},
                          {"Button", sourceForm, -1, false}};
    for (const Case& c : cases) {
        pView->calls.clear();
        theSelectedItem.Item_Type = c.itemType;
        theSelectedItem.FormingMatter_ID = c.formId;
        theSelectedItem.SubMatter_ID = c.id;
        pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
        ASSERT_EQ(pView->calls.size(), c.called ? 1u : 0u) << c.itemType << " " << c.formId << " " << c.id;
        if (c.called) {
            EXPECT_EQ(std::get<0>(pView->calls[0]), c.formId);
            EXPECT_EQ(std::get<1>(pView->calls[0]), c.id);
            EXPECT_EQ(std::get<2>(pView->calls[0]), &pView->GetDocument()->m_listItems);
        }
    }
}

TEST_F(BrowserViewTest, HelpLinksOpenTheShippedPages)
{
    CIEHtmlView* pView = Open(Testdata("links.html"));
    ASSERT_NE(pView, nullptr);
    const std::pair<UINT, const char*> links[] = {
        {2135, "Tutorial"},     {2136, "Support"},      {2137, "FreeStuff"}, {2138, "FasterAccess"},
        {2139, "Questions"},    {2144, "StartPage"},    {2140, "Feedback"},  {2141, "BestOfTheWeb"},
        {2142, "Search"},       {2143, "HomePage"}};
    for (const auto& [id, page] : links) {
        pView->SendMessage(WM_COMMAND, id);
        const CString expected = ProgramDirectory + "/Help/Web/" + page + ".html";
        EXPECT_EQ(pView->m_strAddress, expected) << id;
        EXPECT_EQ(pView->GetLocationURL(), expected) << id;
        EXPECT_EQ(pView->LoadError(), "") << id;
    }
    // Go > Search the Web goes to the search page; Start Page to the window's first page.
    pView->SendMessage(WM_COMMAND, 2130);
    EXPECT_EQ(pView->GetLocationURL(), Testdata("links.html"));
    pView->SendMessage(WM_COMMAND, 2131);
    EXPECT_EQ(pView->GetLocationURL(), ProgramDirectory + "/Help/Web/Search.html");
}
