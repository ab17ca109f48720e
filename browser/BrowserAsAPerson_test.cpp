// The browser window as a person uses it in the Designing phase: the page of a web form opened from
// the Object directory with a double click on its node, its boxes and its submit button double
// clicked in the design stage, an initial-value link made with the view's one-shot request, the
// window closed and the page opened again: the rows and the link are kept in the model, and the
// window shows the page again.

#include "diagram/DirectoryViewTestSupport_test.h"

#include "browser/CaptureText.h"
#include "browser/IEHtmlView.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/MatterObject.h"
#include "designer/DesignerGlobals.h"
#include "formrules/FormSubMatterObject.h"
#include "platform/html/HtmlDom.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using capture::Id;

namespace {

const char kSavePage[] = "<html><head><title>Customer</title></head><body>"
                         "<form name='CustomerForm' action='save.cgi'>"
                         "<input type='text' name='Name' id='Name'>"
                         "<input type='text' name='City' id='City'>"
                         "<input type='submit' name='Save' id='Save' value='Save'>"
                         "</form></body></html>";

class BrowserAsAPersonTest : public DirectoryViewTest
{
protected:
    void SetUp() override
    {
        DirectoryViewTest::SetUp();
        theApp.m_nWorkingPhase = 2;  // Designing
        theApp.m_strProjectFolder = project.Path();
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + Id(ids.homePage);
        set.Open();
        set.Edit();
        set.m_FormShow_Name = "save.html";
        set.Update();
        set.Close();
        std::filesystem::create_directories(project.File("WWW").Str());
        project.Write("WWW/save.html", kSavePage);
        model->OpenDirectories();
        // Every question of the capture is answered Yes, every note OK.
        CMessageBoxService::Instance().SetPresenter([this](const MessageBoxRecord& box) {
            shown.push_back(box.text);
            const UINT kind = box.type & MB_TYPEMASK;
            return kind == MB_YESNO || kind == MB_YESNOCANCEL ? IDYES : IDOK;
        });
    }
    void TearDown() override
    {
        CMessageBoxService::Instance().SetPresenter(nullptr);
        CIEHtmlFrame::CloseAll();
        DirectoryViewTest::TearDown();
    }

    // Double clicks the page's node in the Object directory; the browser window it opens.
    CIEHtmlView* OpenPageFromDirectory()
    {
        CTreeView* directory = Open(1);
        if (!directory)
            return nullptr;
        Expand(directory, {ids.webServer});
        const CPoint at = AtNode(directory, ids.homePage);
        Press(directory, at);
        UserMouse(directory->m_hWnd, WM_LBUTTONDBLCLK, at, MK_LBUTTON);
        UserMouse(directory->m_hWnd, WM_LBUTTONUP, at, 0);
        if (CIEHtmlFrame::OpenFrames().empty())
            return nullptr;
        return dynamic_cast<CIEHtmlView*>(CIEHtmlFrame::OpenFrames().back()->GetActiveView());
    }
    long Rows(LPCTSTR table, const CString& filter) { return model->CountRows(table, filter); }
    long WebForm()
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Name = 'CustomerForm' AND Data_Type = 'Web Form'";
        set.Open(-1, 0, 0);
        const long id = set.IsEOF() ? -1 : set.m_Matter_ID;
        set.Close();
        return id;
    }

    TempFolder project;
    std::vector<CString> shown;
    SavedValue<CString> projectFolder{theApp.m_strProjectFolder};
    SavedValue<int> savedStage{WebPageDesignStage};
    SavedValue<CString> savedKind{theOrderPageKind};
    SavedValue<CString> savedElement{theSelectedElementId};
};

} // namespace

TEST_F(BrowserAsAPersonTest, BoxesDoubleClickedAndLinkedStayWithThePage)
{
    WebPageDesignStage = 1;
    theOrderPageKind = "new";  // the page stays open while it is designed
    // The page was captured when it was added: its web form, items and button process exist.
    {
        long id = ids.homePage;
        frame->OpenFormWebPage(project.Path() + "\\WWW\\save.html", CMatterObject::LoadOrCreate(id), -1, -1, 1);
        ASSERT_FALSE(CIEHtmlFrame::OpenFrames().empty());
        auto* pCapture = dynamic_cast<CIEHtmlView*>(CIEHtmlFrame::OpenFrames().back()->GetActiveView());
        ASSERT_NE(pCapture, nullptr);
        ASSERT_NE(pCapture->Page(), nullptr);
        pCapture->Page()->FireEvent(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER, nullptr);
        pCapture->Page()->FireEvent(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER, nullptr);
        ASSERT_GE(pCapture->m_sink.m_nCaptureState, 1);
        CIEHtmlFrame::CloseAll();
    }
    const long form = WebForm();
    ASSERT_GT(form, 0) << "the page's web form was not captured";

    // (The capture's order step took the entry; the person's page stays open as well.)
    theOrderPageKind = "new";
    CIEHtmlView* view = OpenPageFromDirectory();
    ASSERT_NE(view, nullptr);
    CHtmlDocument* page = view->Page();
    ASSERT_NE(page, nullptr);
    auto doubleClick = [&](const char* id) { page->FireEvent(DISPID_DBLCLICK, page->Find(id)); };
    auto click = [&](const char* id) { page->FireEvent(DISPID_CLICK, page->Find(id)); };

    doubleClick("Name");
    EXPECT_EQ(theSelectedItem.FormShow_Name, "Name");
    const long nameItem = theSelectedItem.SubMatter_ID;
    ASSERT_GT(nameItem, -1);
    doubleClick("City");
    EXPECT_EQ(theSelectedItem.FormShow_Name, "City");
    const long cityItem = theSelectedItem.SubMatter_ID;
    ASSERT_GT(cityItem, -1);
    doubleClick("Save");
    EXPECT_EQ(theSelectedItem.FormShow_Name, "Save");
    EXPECT_EQ(thePreviousSelectedItem.FormShow_Name, "City");
    EXPECT_EQ(view->m_sink.m_nOpenedWorkflowItems, 1) << "the button's workflow opens";

    // Name first, then the request armed, then City: Name takes its initial value from City.
    click("Name");
    EXPECT_EQ(theSelectedItem.SubMatter_ID, nameItem);
    shown.clear();
    view->m_nLinkRequest = 1;
    click("City");
    EXPECT_EQ(view->m_nLinkRequest, 0) << "the request is one-shot";
    EXPECT_EQ(theSelectedItem.SubMatter_ID, cityItem);
    EXPECT_EQ(thePreviousSelectedItem.Equal_To_Data, cityItem);
    EXPECT_EQ(shown, (std::vector<CString>{"The 'Name:" + Id(nameItem) + "'  will be the same as City:" +
                                            Id(cityItem) + "'"}));

    // The window closed as a person closes it, the model read again.
    CIEHtmlFrame* pFrame = CIEHtmlFrame::OpenFrames().back();
    pFrame->SendMessage(WM_CLOSE, 0, 0);
    EXPECT_TRUE(CIEHtmlFrame::OpenFrames().empty());
    frame->CloseAllChildren();
    theModelDatabase.Close();
    ASSERT_TRUE(theModelDatabase.OpenIfClosed());
    const CString ofForm = "FormingMatter_ID = " + Id(form);
    EXPECT_EQ(Rows("Matter_SubMatter", "Matter_ID = " + Id(ids.homePage) + " AND SubMatter_ID = " + Id(form)), 1);
    EXPECT_EQ(Rows("FORM_SUBMATTER",
                   ofForm + " AND SubMatter_ID = " + Id(nameItem) + " AND Equal_To_Data = " + Id(cityItem)),
              1);
    EXPECT_EQ(Rows("FORM_SUBMATTER", ofForm + " AND SubMatter_ID = " + Id(cityItem)), 1);
    EXPECT_GE(Rows("FORM_SUBMATTER", ofForm), 3) << "Name, City and Save";

    // Opened again: the window shows the page, its document holds the link.
    WebPageDesignStage = 0;
    model->OpenDirectories();
    view = OpenPageFromDirectory();
    ASSERT_NE(view, nullptr);
    page = view->Page();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->Find("Name"), nullptr);
    EXPECT_NE(page->Find("Save"), nullptr);
    CIEHtmlDoc* pDoc = view->GetDocument();
    ASSERT_NE(pDoc, nullptr);
    BOOL linked = FALSE;
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = (CFormSubMatterObject*)pDoc->m_listItems.GetNext(pos);
        if (pItem && pItem->SubMatter_ID == nameItem && pItem->Equal_To_Data == cityItem)
            linked = TRUE;
    }
    EXPECT_TRUE(linked);
}
