// The page view on screen: the browser engine shows the view's page file over the view (page
// scripts off), and a real pointer click or double click in the shown page reaches the view's
// document as the same event the tests raise headless (CHtmlDocument::FireEvent), on the element
// of the same place in the tree. Runs on a display of its own under xvfb-run; where the engine
// cannot show a page there (no usable graphics, a page process that cannot start) the test says
// why and skips. Every wait is bounded.

#include "platform/html/HtmlView.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/qt/web/QtHtmlViewEngine.h"
#include "platform/ui/FrameWnd.h"
#include "testing/OrvoTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QThread>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {


// An advised sink that records each event as a row: its id and the element the document made
// active for it (tag and name).
class RowSink final : public IDispatch
{
public:
    explicit RowSink(CHtmlDocument* pDoc) : m_pDoc(pDoc) {}
    std::vector<CString> rows;
    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IDispatch) {
            *ppv = static_cast<IDispatch*>(this);
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, void**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPSTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        if (id != -600 && id != -601) {
            // The mouse entering and leaving elements as the pointer moves.
            rows.push_back(id == -2147418104 ? "over" : "out");
            return S_OK;
        }
        IHTMLElement* active = nullptr;
        m_pDoc->get_activeElement(&active);
        CString row;
        row.Format("%ld", (long)id);
        if (active) {
            auto* element = static_cast<CHtmlElement*>(active);
            row += " " + element->Tag() + " " + element->Attribute("name");
            active->Release();
        }
        rows.push_back(row);
        return S_OK;
    }

private:
    CHtmlDocument* m_pDoc;
};

// The sink advised on a document for one scope.
struct Advised
{
    Advised(CHtmlDocument* pDoc, IDispatch* pSink) : doc(pDoc) { EXPECT_EQ(doc->Advise(pSink, &cookie), S_OK); }
    ~Advised() { doc->Unadvise(cookie); }
    CHtmlDocument* doc;
    DWORD cookie = 0;
};

// The left button pressed and let go at a point of the widget, once or twice in quick succession
// (a double click: press, release, double click, release: Qt hands widgets the second press as
// the double click), as a person's clicks reach a widget.
void PointerClick(QWidget* widget, QPoint at, bool bTwice)
{
    static ulong timestamp = 1000000;
    timestamp += 10000; // far from the last click: never joined with it
    auto send = [&](QEvent::Type type, ulong when) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        event.setTimestamp(when);
        QCoreApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, timestamp);
    send(QEvent::MouseButtonRelease, timestamp + 20);
    if (bTwice) {
        send(QEvent::MouseButtonDblClick, timestamp + 80);
        send(QEvent::MouseButtonRelease, timestamp + 100);
    }
}

// The rows a sink recorded, for a failure's message.
std::string RowsText(const std::vector<CString>& rows)
{
    std::string text;
    for (const CString& row : rows)
        text += std::string(" [") + (LPCTSTR)row + "]";
    return text;
}

class EnginePageTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        if (!UnderXvfb())
            GTEST_SKIP() << "xvfb-run is not installed: the engine is not started on a display";
        frontEnd = AttachTestFrontEnd(false);
        engine = std::make_unique<CQtHtmlViewEngine>(*frontEnd);
        ASSERT_TRUE(frame.CreateEx(0, "TestFrame", "Order", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 480, 320,
                                   nullptr, nullptr));
        view = new CHtmlView; // the window deletes it when it is destroyed
        CRect client;
        frame.GetClientRect(&client);
        ASSERT_TRUE(view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, client, &frame, AFX_IDW_PANE_FIRST));
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd())
            frame.DestroyWindow();
        engine.reset();
        frontEnd.reset();
    }
    // Opens the fixture page and waits until the engine shows it with its bridge listening; a
    // reason to skip when it cannot.
    CString OpenPage()
    {
        view->Navigate2(CString(ORVO_QT_WEB_TESTDATA) + "/order-page.html");
        frontEnd->Flush();
        const HWND hView = view->m_hWnd;
        const bool ready = WaitFor([&] { return engine->IsPageReady(hView) || !engine->LoadFailure(hView).isEmpty(); },
                                   30000);
        if (ready && engine->IsPageReady(hView))
            return "";
        // A page the engine showed is ours to report on: its bridge must answer.
        EXPECT_FALSE(engine->IsPageLoaded(hView)) << "the page loaded but its bridge never answered";
        const QString failure = engine->LoadFailure(hView);
        return CString("the browser engine could not show a page on this display (") +
               (failure.isEmpty() ? "no answer within 30 s" : failure.toUtf8().constData()) + ")";
    }

    std::unique_ptr<CQtFrontEnd> frontEnd;
    std::unique_ptr<CQtHtmlViewEngine> engine;
    CFrameWnd frame;
    CHtmlView* view = nullptr;
};

} // namespace

TEST_F(EnginePageTest, ShowsThePageFileWithoutItsScripts)
{
    const CString whyNot = OpenPage();
    if (!whyNot.IsEmpty())
        GTEST_SKIP() << (LPCTSTR)whyNot;
    QWebEngineView* shown = engine->EngineView(view->m_hWnd);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // Over the whole client area of the view.
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(shown->size(), QSize(client.Width(), client.Height()));
    // The page's own script never ran: the title is the page's.
    EXPECT_EQ(shown->title(), QString("Order"));

    // The picture: the red banner is the engine's drawing (the view's own draws no colour).
    QImage picture;
    WaitFor(
        [&] {
            picture = frontEnd->PeerWidget(frame.m_hWnd)->grab().toImage();
            const QPoint banner = shown->mapTo(frontEnd->PeerWidget(frame.m_hWnd), QPoint(300, 20));
            return QColor(picture.pixel(banner)) == QColor(0xc0, 0, 0);
        },
        10000);
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(QString("%1/web-engine-page.png").arg(ORVO_SCREENSHOT_DIR)));
    const QPoint banner = shown->mapTo(frontEnd->PeerWidget(frame.m_hWnd), QPoint(300, 20));
    EXPECT_EQ(QColor(picture.pixel(banner)), QColor(0xc0, 0, 0)) << "the engine shows the page";

    // The view's zoom command: the engine shows the page at the level's factor, and back.
    for (const std::pair<int, double>& zoom : {std::pair{4, 1.5}, std::pair{0, 0.5}, std::pair{2, 1.0}}) {
        VARIANT in;
        in.vt = VT_I4;
        in.lVal = zoom.first;
        ASSERT_EQ(view->ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &in, nullptr), S_OK);
        EXPECT_TRUE(WaitFor([&] { return shown->zoomFactor() == zoom.second; }, 5000)) << "level " << zoom.first;
    }

    // A page the view cannot read: the engine steps aside and the view says why itself.
    view->Navigate2("http://example.org/order.html");
    frontEnd->Flush();
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(view->LoadError(), CHtmlView::s_pszNotFetched);
}

TEST_F(EnginePageTest, APointerClickRecordsTheRowOfTheHeadlessEvent)
{
    const CString whyNot = OpenPage();
    if (!whyNot.IsEmpty())
        GTEST_SKIP() << (LPCTSTR)whyNot;
    CHtmlDocument* doc = view->Page();
    ASSERT_NE(doc, nullptr);
    RowSink sink(doc);
    Advised advised(doc, &sink);
    QWebEngineView* shown = engine->EngineView(view->m_hWnd);
    ASSERT_NE(shown, nullptr);
    QWidget* input = shown->focusProxy() ? shown->focusProxy() : shown;
    const int before = engine->DroppedEvents();
    // The element each click or double click was raised on.
    CHtmlElement* raisedOn = nullptr;
    engine->m_onEventRaised = [&](long dispid, int nIndex) {
        if (dispid == -600 || dispid == -601)
            raisedOn = doc->Elements()[(size_t)nIndex];
    };

    // What a person does at the shown page, and the event the tests raise for the same element.
    struct Case
    {
        const char* what;
        QPoint at;        // in the page
        bool bDouble;
        const char* id;   // the element's id in the document
    };
    const Case cases[] = {
        {"the customer box", {120, 92}, false, "customer"},
        {"the submit button", {90, 144}, false, "send"},
        {"the banner's text, twice", {60, 20}, true, "banner"},
        {"the shop link", {50, 186}, false, "shop"},
    };
    for (const Case& c : cases) {
        sink.rows.clear();
        raisedOn = nullptr;
        PointerClick(input, c.at, c.bDouble);
        const DISPID id = c.bDouble ? -601 : -600;
        const CString expectedId = id == -601 ? "-601" : "-600";
        WaitFor([&] {
            for (const CString& row : sink.rows)
                if (row.Left(4) == expectedId)
                    return true;
            return false;
        },
                10000);
        CHtmlElement* const clicked = raisedOn;
        const std::vector<CString> seen = sink.rows;
        std::vector<CString> onScreen;
        for (const CString& row : sink.rows)
            if (row.Left(4) == expectedId)
                onScreen.push_back(row);
        sink.rows.clear();
        CHtmlElement* element = doc->Find(c.id);
        ASSERT_NE(element, nullptr) << c.what;
        doc->FireEvent(id, element);
        ASSERT_EQ(sink.rows.size(), 1u) << c.what;
        ASSERT_FALSE(onScreen.empty()) << c.what << ": no event reached the document" << RowsText(seen);
        EXPECT_EQ(onScreen.back(), sink.rows[0]) << c.what;
        // The element under the pointer itself, not only the one it makes active.
        EXPECT_EQ(clicked, element) << c.what;
    }
    // The link and the submit button did not take the engine anywhere else.
    EXPECT_EQ(shown->url(), QUrl::fromLocalFile(QString(ORVO_QT_WEB_TESTDATA) + "/order-page.html"));
    EXPECT_EQ(view->Page(), doc);
    EXPECT_EQ(engine->DroppedEvents(), before);

    // Where the trees disagree the event is dropped, not raised on another element.
    sink.rows.clear();
    engine->RaisePageEvent(view->m_hWnd, shown, -600, 2, "DIV"); // element 2 is the META
    EXPECT_TRUE(sink.rows.empty());
    EXPECT_EQ(engine->DroppedEvents(), before + 1);
}
