// The capture on screen: a web page opened in its design stage is shown by the browser engine in
// its own browser window; the pointer moving over it lets the capture read the page, and the
// window closes once the capture is done. Opened again as the directory opens it, a real pointer
// click on its key box selects the box exactly as the click the headless tests raise on the same
// element: the same item selected, no further row. The picture goes to
// build/screenshots/web-capture.png; the captured web form opened in the designer, its items where
// the capture placed them, to web-capture-designer.png. Runs under xvfb-run; where the engine cannot
// show a page on the display the test says why and skips. Every wait is bounded.

#include "app/MainFrameTestSupport_test.h"
#include "browser/IEHtmlView.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "formrules/FormSubMatterObject.h"
#include "designer/FormingMatterView.h"
#include "designer/DesignerGlobals.h"
#include "model/MatterObject.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/qt/web/QtHtmlViewEngine.h"
#include "platform/ui/WinThread.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/TempFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QThread>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {


// The pointer at a point of the widget: moved there, or pressed and let go there.
void Pointer(QWidget* widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

const char* const kSavePage = R"HTML(<!DOCTYPE html>
<html><head><title>Customer</title><style>
body { margin: 0; font-family: sans-serif; }
h1 { margin: 0; position: absolute; left: 20px; top: 10px; font-size: 20px; }
#Customer_ID { position: absolute; left: 40px; top: 60px; width: 160px; height: 24px; }
#Name { position: absolute; left: 40px; top: 110px; width: 160px; height: 24px; }
#Save { position: absolute; left: 40px; top: 160px; width: 100px; height: 28px; }
</style></head><body>
<h1>Customer</h1>
<form name="Customer" action="save.html" method="post">
<input type="text" name="Customer_ID" id="Customer_ID">
<input type="text" name="Name" id="Name">
<input type="submit" name="Save" id="Save" value="Save">
</form></body></html>)HTML";

class WebCaptureScreenTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        if (!UnderXvfb())
            GTEST_SKIP() << "xvfb-run is not installed: the engine is not started on a display";
        frontEnd = AttachTestFrontEnd(false);
        engine = std::make_unique<CQtHtmlViewEngine>(*frontEnd);
        MainFrameTest::SetUp();
        model = std::make_unique<DirectoryModelFixture>();
        theApp.m_strModelPath = model->ModelPath();
        const long database = model->AddObject("Shop Data", "Database");
        const long customer = model->AddObject("Customer", "Database Table", database);
        model->AddObject("Customer_ID", "Database Auto Key Long", customer);
        model->AddObject("Name", "Text", customer);
        page = model->AddObject("Customer Page", "Web Page");
        model->OpenDirectories();
        WebPageDesignStage = 1;
        theOrderPageKind = "new"; // the page stays once captured
    }
    void TearDown() override
    {
        CIEHtmlFrame::CloseAll();
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        model.reset();
        MainFrameTest::TearDown();
        engine.reset();
        frontEnd.reset();
    }

    std::unique_ptr<CQtFrontEnd> frontEnd;
    std::unique_ptr<CQtHtmlViewEngine> engine;
    std::unique_ptr<DirectoryModelFixture> model;
    long page = -1;
    SavedValue<int> savedStage{WebPageDesignStage};
    SavedValue<CString> savedKind{theOrderPageKind};
    SavedValue<CString> savedElement{theSelectedElementId};
    SavedValue<CString> savedModelPath{theApp.m_strModelPath};
};

} // namespace

TEST_F(WebCaptureScreenTest, APointerClickOnTheKeyBoxRecordsAndSelectsIt)
{
    TempFolder pages;
    const CString file = pages.Write("customer.html", kSavePage);
    // The page in its browser window, once its engine has shown it; nullptr (and the reason) when
    // the engine cannot show a page on this display.
    CString failure;
    auto open = [&](int nMode) -> CIEHtmlView* {
        long id = page;
        frame->OpenFormWebPage(file, CMatterObject::LoadOrCreate(id), -1, -1, nMode);
        frontEnd->Flush();
        if (CIEHtmlFrame::OpenFrames().empty())
            return nullptr;
        auto* pView = dynamic_cast<CIEHtmlView*>(CIEHtmlFrame::OpenFrames().back()->GetActiveView());
        if (!pView)
            return nullptr;
        const HWND hPage = pView->m_hWnd;
        if (!WaitFor([&] { return engine->IsPageReady(hPage) || !engine->LoadFailure(hPage).isEmpty(); }, 30000) ||
            !engine->IsPageReady(hPage)) {
            EXPECT_FALSE(engine->IsPageLoaded(hPage)) << "the page loaded but its bridge never answered";
            const QString why = engine->LoadFailure(hPage);
            failure = why.isEmpty() ? CString("no answer within 30 s") : CString(why.toStdString().c_str());
            return nullptr;
        }
        return pView;
    };
    auto inputOf = [&](CIEHtmlView* pView) -> QWidget* {
        QWebEngineView* shown = engine->EngineView(pView->m_hWnd);
        return shown && shown->focusProxy() ? shown->focusProxy() : shown;
    };

    // The pointer moves over the heading and the name box: the capture reads the page. (The engine
    // joins moves that come together into one, so the second waits for the first's event.) The
    // page's key step, which uses up the page's directives and so closes the window, has its own
    // tests; here the window stays open for the click.
    CIEHtmlView* view = open(1);
    if (!view && !failure.IsEmpty())
        GTEST_SKIP() << "the browser engine could not show a page on this display (" << (LPCTSTR)failure << ")";
    ASSERT_NE(view, nullptr);
    view->m_sink.m_bLoginFormChecked = TRUE;
    QWidget* input = inputOf(view);
    ASSERT_NE(input, nullptr);
    CString raised;
    engine->m_onEventRaised = [&](long dispid, int nIndex) { raised.AppendFormat(" %ld@%d", dispid, nIndex); };
    Pointer(input, QEvent::MouseMove, {60, 20});
    WaitFor([&] { return !raised.IsEmpty(); }, 5000);
    Pointer(input, QEvent::MouseMove, {100, 122});
    ASSERT_TRUE(WaitFor([&] { return view->m_sink.m_nCaptureState >= 1; }, 10000))
        << "the page was not captured; capture state " << view->m_sink.m_nCaptureState << "; events"
        << (LPCTSTR)raised;
    engine->m_onEventRaised = nullptr;
    const long rows = model->CountRows("FORM_SUBMATTER");
    ASSERT_GT(rows, 0);

    // A real click on the key box selects it.
    CFrameWnd* pPageFrame = view->GetParentFrame();
    CHtmlDocument* doc = view->Page();
    ASSERT_NE(doc, nullptr);
    theSelectedItem.SubMatter_ID = -1;
    theSelectedElementId.Empty();
    Pointer(input, QEvent::MouseButtonPress, {100, 72});
    Pointer(input, QEvent::MouseButtonRelease, {100, 72});
    ASSERT_TRUE(WaitFor([&] { return theSelectedItem.SubMatter_ID > -1; }, 10000)) << "the click selected nothing";
    EXPECT_EQ(theSelectedItem.FormShow_Name, "Customer_ID");
    CString selectedId;
    selectedId.Format("%ld", theSelectedItem.SubMatter_ID);
    EXPECT_EQ(theSelectedElementId, selectedId);
    const long selected = theSelectedItem.SubMatter_ID;
    const long formId = theSelectedItem.FormingMatter_ID;
    EXPECT_EQ(model->CountRows("FORM_SUBMATTER"), rows);

    QImage picture = frontEnd->PeerWidget(pPageFrame->m_hWnd)->grab().toImage();
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(QString("%1/web-capture.png").arg(ORVO_SCREENSHOT_DIR)));

    // The click the headless tests raise on the same box: the same item, nothing further recorded.
    theSelectedItem.SubMatter_ID = -1;
    doc->FireEvent(DISPID_CLICK, doc->Find("Customer_ID"));
    EXPECT_EQ(theSelectedItem.SubMatter_ID, selected);
    EXPECT_EQ(theSelectedItem.FormShow_Name, "Customer_ID");
    EXPECT_EQ(model->CountRows("FORM_SUBMATTER"), rows);
    EXPECT_EQ(engine->DroppedEvents(), 0);

    // The captured web form in the designer: the key box's item stands where the capture placed it.
    ASSERT_GT(formId, 0);
    long keyX1 = 0, keyY1 = 0;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("FormingMatter_ID = %ld AND SubMatter_ID = %ld", formId, selected);
        set.Open(-1, 0, 0);
        ASSERT_FALSE(set.IsEOF());
        keyX1 = set.m_X1;
        keyY1 = set.m_Y1;
        set.Close();
    }
    CMessageBoxService::Instance().SetPresenter([](const MessageBoxRecord&) { return IDOK; });
    long designed = formId;
    auto* pDesigner =
        dynamic_cast<CFormingMatterView*>(frame->OpenFormDesigner(2, "", CMatterObject::LoadOrCreate(designed), 0));
    CMessageBoxService::Instance().SetPresenter(nullptr);
    ASSERT_NE(pDesigner, nullptr);
    CFormSubMatterObject* pKey = nullptr;
    CObList& items = pDesigner->GetDocument()->m_listItems;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        if (pItem->SubMatter_ID == selected)
            pKey = pItem;
    }
    ASSERT_NE(pKey, nullptr) << "the key box is no item of the web form in the designer";
    EXPECT_EQ(pKey->X1, keyX1);
    EXPECT_EQ(pKey->Y1, keyY1);
    pDesigner->Invalidate();
    frontEnd->Flush();
    WaitFor([] { return false; }, 300);
    QImage form = frontEnd->PeerWidget(hFrame)->grab().toImage();
    EXPECT_TRUE(form.save(QString("%1/web-capture-designer.png").arg(ORVO_SCREENSHOT_DIR)));
    // Closing the designer checks the form and reminds of what its buttons lack.
    CMessageBoxService::Instance().SetPresenter([](const MessageBoxRecord&) { return IDOK; });
    frame->CloseAllChildren();
    CMessageBoxService::Instance().SetPresenter(nullptr);

    // A press in the page of a window that is not the active one activates it first.
    WebPageDesignStage = 0;
    const CString other = pages.Write("other.html", "<p>Another page</p>");
    long otherId = page;
    frame->OpenFormWebPage(other, CMatterObject::LoadOrCreate(otherId), -1, -1, 1);
    frontEnd->Flush();
    ASSERT_NE(CWnd::GetActiveWindow(), static_cast<CWnd*>(pPageFrame));
    Pointer(input, QEvent::MouseButtonPress, {300, 200});
    Pointer(input, QEvent::MouseButtonRelease, {300, 200});
    EXPECT_EQ(CWnd::GetActiveWindow(), static_cast<CWnd*>(pPageFrame));
}
