// The capture on screen: a web page opened as the directory opens it (CMainFrame::OpenFormWebPage)
// in its design stage is shown by the browser engine; the pointer moving over it lets the capture
// read the page, and a real pointer click on its key box records and selects the box exactly as
// the click the headless tests raise on the same element: the same item selected, no further row.
// The picture goes to build/screenshots/web-capture.png. Runs under xvfb-run; where the engine
// cannot show a page on the display the test says why and skips. Every wait is bounded.

#include "app/MainFrameTestSupport_test.h"
#include "browser/IEHtmlView.h"
#include "common/Globals.h"
#include "common/ModelTables.h"
#include "designer/DesignerGlobals.h"
#include "model/MatterObject.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/qt/web/QtHtmlViewEngine.h"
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
    long id = page;
    frame->OpenFormWebPage(file, CMatterObject::LoadOrCreate(id), -1, -1, 1);
    frontEnd->Flush();
    // The page has a top-level frame of its own.
    CFrameWnd* pPageFrame = theWebPageFrame;
    ASSERT_NE(pPageFrame, nullptr);
    auto* view = dynamic_cast<CIEHtmlView*>(pPageFrame->GetActiveView());
    ASSERT_NE(view, nullptr);
    // The page's key step uses up the page's directives and so ends the capture, closing the
    // window; it has its own tests. Here the window stays open for the clicks.
    view->m_sink.m_bLoginFormChecked = TRUE;
    const HWND hView = view->m_hWnd;
    if (!WaitFor([&] { return engine->IsPageReady(hView) || !engine->LoadFailure(hView).isEmpty(); }, 30000) ||
        !engine->IsPageReady(hView)) {
        ASSERT_FALSE(engine->IsPageLoaded(hView)) << "the page loaded but its bridge never answered";
        const QString failure = engine->LoadFailure(hView);
        GTEST_SKIP() << "the browser engine could not show a page on this display ("
                     << (failure.isEmpty() ? "no answer within 30 s" : failure.toStdString()) << ")";
    }
    QWebEngineView* shown = engine->EngineView(hView);
    ASSERT_NE(shown, nullptr);
    QWidget* input = shown->focusProxy() ? shown->focusProxy() : shown;
    CHtmlDocument* doc = view->Page();
    ASSERT_NE(doc, nullptr);

    // The pointer moves over the heading and the name box: the capture reads the page. (The engine
    // joins moves that come together into one, so the second waits for the first's event.)
    CString raised;
    engine->m_onEventRaised = [&](long dispid, int nIndex) { raised.AppendFormat(" %ld@%d", dispid, nIndex); };
    Pointer(input, QEvent::MouseMove, {60, 20});
    WaitFor([&] { return !raised.IsEmpty(); }, 5000);
    Pointer(input, QEvent::MouseMove, {100, 122});
    ASSERT_TRUE(WaitFor([&] { return view->m_sink.m_nCaptureState >= 1; }, 10000))
        << "the page was not captured; capture state " << view->m_sink.m_nCaptureState << "; events" << (LPCTSTR)raised;
    const long rows = model->CountRows("FORM_SUBMATTER");

    // A real click on the key box.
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
    const long recorded = model->CountRows("FORM_SUBMATTER");
    EXPECT_GE(recorded, rows);

    QImage picture = frontEnd->PeerWidget(pPageFrame->m_hWnd)->grab().toImage();
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(QString("%1/web-capture.png").arg(ORVO_SCREENSHOT_DIR)));

    // The click the headless tests raise on the same box: the same item, nothing further recorded.
    theSelectedItem.SubMatter_ID = -1;
    doc->FireEvent(DISPID_CLICK, doc->Find("Customer_ID"));
    EXPECT_EQ(theSelectedItem.SubMatter_ID, selected);
    EXPECT_EQ(theSelectedItem.FormShow_Name, "Customer_ID");
    EXPECT_EQ(model->CountRows("FORM_SUBMATTER"), recorded);
    EXPECT_EQ(engine->DroppedEvents(), 0);

    // A press in the page of a window that is not the active one activates it first.
    WebPageDesignStage = 0;
    const CString other = pages.Write("other.html", "<p>Another page</p>");
    id = page;
    frame->OpenFormWebPage(other, CMatterObject::LoadOrCreate(id), -1, -1, 1);
    ASSERT_NE(::GetActiveWindow(), pPageFrame->m_hWnd);
    Pointer(input, QEvent::MouseButtonPress, {300, 200});
    Pointer(input, QEvent::MouseButtonRelease, {300, 200});
    EXPECT_EQ(::GetActiveWindow(), pPageFrame->m_hWnd);
}
