// The web page capture end to end, headless: a save page opened as the directory opens it, the
// design stage on, two mouse-over events capture it into the model (web form, items, button
// process and its workflow) and the page's window closes, its key step having used the page's
// directives; opened again, a click on the key box selects it; the rows are there after the model
// is reopened.

#include "app/MainFrameTestSupport_test.h"
#include "browser/CaptureText.h"
#include "browser/IEHtmlView.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "designer/DesignerGlobals.h"
#include "model/MatterObject.h"
#include "platform/html/HtmlDom.h"
#include "platform/ui/WinThread.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

using capture::Id;

namespace {

class CaptureEndToEndTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<DirectoryModelFixture>();
        theApp.m_strModelPath = model->ModelPath();
        const long database = model->AddObject("Shop Data", "Database");
        const long customer = model->AddObject("Customer", "Database Table", database);
        model->AddObject("Customer_ID", "Database Key Long", customer);
        model->AddObject("City", "Text", customer);
        page = model->AddObject("Save Page", "Web Page");
        model->OpenDirectories();
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        model.reset();
        MainFrameTest::TearDown();
    }
    long Rows(LPCTSTR table, const CString& filter) { return model->CountRows(table, filter); }

    std::unique_ptr<DirectoryModelFixture> model;
    long page = -1;
    SavedValue<CString> savedModelPath{theApp.m_strModelPath};
    SavedValue<int> savedStage{WebPageDesignStage};
    SavedValue<CString> savedKind{theOrderPageKind};
    SavedValue<CString> savedElement{theSelectedElementId};
};

} // namespace

TEST_F(CaptureEndToEndTest, APageIsCapturedAndAClickSelectsItsKeyBox)
{
    TempFolder pages;
    const CString file = pages.Write("save.html", "<html><body><form name='CustomerForm' action='save.cgi'>"
                                                  "<input type='text' name='Customer_ID' id='Customer_ID'>"
                                                  "<input type='text' name='City' id='City'>"
                                                  "<input type='submit' name='Save' id='Save' value='Save'>"
                                                  "</form></body></html>");
    theOrderPageKind = "new";
    WebPageDesignStage = 1;
    CMessageBoxService::Instance().SetPresenter([](const MessageBoxRecord&) { return IDOK; });
    long id = page;
    frame->OpenFormWebPage(file, CMatterObject::LoadOrCreate(id), -1, -1, 1);
    // The page's own frame when the browser keeps one, else the page's window under the main frame.
    CFrameWnd* pPageFrame = theWebPageFrame;
    if (!pPageFrame)
        pPageFrame = frame->MDIGetActive();
    ASSERT_NE(pPageFrame, nullptr);
    auto* view = dynamic_cast<CIEHtmlView*>(pPageFrame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CHtmlDocument* pPage = view->Page();
    ASSERT_NE(pPage, nullptr);
    pPage->FireEvent(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER, nullptr);
    pPage->FireEvent(DISPID_HTMLDOCUMENTEVENTS_ONMOUSEOVER, nullptr);
    CMessageBoxService::Instance().SetPresenter(nullptr);
    EXPECT_GE(view->m_sink.m_nCaptureState, 1);

    // The web form is a member of the page, with its boxes as items, its button's process in a
    // workflow.
    long form = -1;
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Name = 'CustomerForm' AND Data_Type = 'Web Form'";
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            form = set.m_Matter_ID;
        set.Close();
    }
    ASSERT_GT(form, 0);
    EXPECT_EQ(Rows("Matter_SubMatter", "Matter_ID = " + Id(page) + " AND SubMatter_ID = " + Id(form)), 1);
    EXPECT_GE(Rows("FORM_SUBMATTER", "FormingMatter_ID = " + Id(form)), 3);
    EXPECT_EQ(Rows("PROCESS", "Name = 'Process_Save'"), 1);
    EXPECT_GE(Rows("WORKFLOW_PROCESS", ""), 1);

    // The capture ended: the window closes once the event is handled.
    const HWND hPageFrame = pPageFrame->GetSafeHwnd();
    AfxPumpPendingMessages();
    EXPECT_FALSE(::IsWindow(hPageFrame));

    // Opened again (the page kept open as an order entry keeps it), a click on the key box
    // selects it.
    theOrderPageKind = "new";
    id = page;
    frame->OpenFormWebPage(file, CMatterObject::LoadOrCreate(id), -1, -1, 0);
    ASSERT_FALSE(CIEHtmlFrame::OpenFrames().empty());
    pPageFrame = CIEHtmlFrame::OpenFrames().back();
    view = dynamic_cast<CIEHtmlView*>(pPageFrame->GetActiveView());
    ASSERT_NE(view, nullptr);
    pPage = view->Page();
    ASSERT_NE(pPage, nullptr);
    theSelectedElementId.Empty();
    pPage->FireEvent(DISPID_CLICK, pPage->Find("Customer_ID"));
    EXPECT_EQ(theSelectedItem.FormShow_Name, "Customer_ID");
    EXPECT_EQ(theSelectedItem.FormingMatter_ID, form);
    EXPECT_GT(theSelectedItem.SubMatter_ID, -1);
    EXPECT_EQ(theSelectedElementId, Id(theSelectedItem.SubMatter_ID));
    const long key = theSelectedItem.SubMatter_ID;

    // Reopened, the model holds the same rows.
    const std::vector<CIEHtmlFrame*> open = CIEHtmlFrame::OpenFrames();
    for (CIEHtmlFrame* pOpen : open)
        CloseWebPageFrame(pOpen);
    AfxPumpPendingMessages();
    EXPECT_TRUE(CIEHtmlFrame::OpenFrames().empty());
    frame->CloseAllChildren();
    theModelDatabase.Close();
    ASSERT_TRUE(theModelDatabase.OpenIfClosed());
    EXPECT_EQ(Rows("Matter_SubMatter", "Matter_ID = " + Id(page) + " AND SubMatter_ID = " + Id(form)), 1);
    EXPECT_EQ(Rows("FORM_SUBMATTER", "FormingMatter_ID = " + Id(form) + " AND SubMatter_ID = " + Id(key)), 1);
    EXPECT_EQ(Rows("PROCESS", "Name = 'Process_Save'"), 1);
}
