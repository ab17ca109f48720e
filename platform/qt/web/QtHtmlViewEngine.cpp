#include "platform/qt/web/QtHtmlViewEngine.h"

#include "platform/html/HtmlView.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowApi.h"

#include <QApplication>
#include <QChildEvent>
#include <QFile>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

// The bridge script, in the application's own world: page scripts stay off, and nothing of it is
// visible to the page. It reports each click, double click, element entered (once, however the
// mouse moves inside it) and element left, with the element's index among all elements of the
// document in document order (the document's own "all") and its tag. Kind 0 says the bridge is
// listening.
const char* const kBridgeScript = R"JS(
(function () {
  new QWebChannel(qt.webChannelTransport, function (channel) {
    var bridge = channel.objects.orvoPage;
    var entered = null;
    function send(dispid, target) {
      if (!target || target.nodeType !== 1) return;
      var all = document.getElementsByTagName('*');
      bridge.pageEvent(dispid, Array.prototype.indexOf.call(all, target), target.tagName);
    }
    document.addEventListener('click', function (e) { send(-600, e.target); }, true);
    document.addEventListener('dblclick', function (e) { send(-601, e.target); }, true);
    document.addEventListener('mouseover', function (e) {
      if (e.target === entered) return;
      entered = e.target;
      send(-2147418104, e.target);
    }, true);
    document.addEventListener('mouseout', function (e) {
      if (entered === e.target) entered = null;
      send(-2147418103, e.target);
    }, true);
    bridge.pageEvent(0, -1, '');
  });
})();
)JS";

// Addresses the engine may read: the page's files and what the engine makes itself.
bool IsLocalScheme(const QString& scheme)
{
    return scheme == "file" || scheme == "data" || scheme == "qrc" || scheme == "about" || scheme == "blob";
}

// Nothing is fetched from the network: a page's images, style sheets and frames from elsewhere
// stay away.
class LocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (!IsLocalScheme(info.requestUrl().scheme()))
            info.block(true);
    }
};

// The engine's page: it shows the one file the view gives it. Links and form submissions are the
// page's business only in the view (the capture records clicks; the view navigates itself).
class ViewPage : public QWebEnginePage
{
public:
    ViewPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}
    QUrl m_allowed;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted ||
            type == NavigationTypeBackForward || type == NavigationTypeRedirect)
            return false;
        if (isMainFrame)
            return url == m_allowed || url == QUrl("about:blank");
        return IsLocalScheme(url.scheme());
    }
    // Pages run no scripts; what the engine says of a page stays out of the program's output.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
};

// A press in the engine's page activates the page view's window first, as a press on any window
// does (the engine takes the press itself; the view gets no mouse message). The engine makes the
// widget that takes its input when it needs it: each child is watched as it comes.
class PressWatcher : public QObject
{
public:
    PressWatcher(HWND hWnd, QWidget* engine) : QObject(engine), m_hWnd(hWnd) { engine->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                child->installEventFilter(this);
        } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            UserMouseActivate(m_hWnd);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    HWND m_hWnd;
};

} // namespace

// The object the bridge script calls through the web channel.
class CQtPageBridge : public QObject
{
    Q_OBJECT
public:
    CQtPageBridge(CQtHtmlViewEngine& engine, HWND hWnd, QWebEngineView* view, QObject* parent)
        : QObject(parent), m_engine(engine), m_hWnd(hWnd), m_view(view)
    {
    }
    Q_INVOKABLE void pageEvent(int dispid, int index, const QString& tag);

private:
    CQtHtmlViewEngine& m_engine;
    HWND m_hWnd;
    QPointer<QWebEngineView> m_view;
};

struct CQtHtmlViewEngine::Face
{
    HWND hWnd = nullptr;
    CHtmlView* pView = nullptr;
    QPointer<QWidget> peer;
    QPointer<QWebEngineView> engine;
    ViewPage* page = nullptr;           // the engine's, owned by it
    CHtmlDocument* pShown = nullptr;    // the document the engine shows, one reference held
    bool bShowing = false;              // the engine shows a page (else the view's own drawing)
    bool bLoaded = false;
    bool bBridgeReady = false;
    QString failure;
    int nZoomLevel = -1;
    double dZoomFactor = 1.0;
};

void CQtPageBridge::pageEvent(int dispid, int index, const QString& tag)
{
    m_engine.RaisePageEvent(m_hWnd, m_view, dispid, index, tag);
}

CQtHtmlViewEngine::CQtHtmlViewEngine(CQtFrontEnd& frontEnd) : m_frontEnd(frontEnd)
{
    // The engine's own sandbox cannot start for the super-user; off for the engine only, and only
    // then (a person's run keeps it). QTWEBENGINE_DISABLE_SANDBOX is read by the engine alone.
    if (geteuid() == 0)
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    m_frontEnd.AddPeerExtension(this);
}

CQtHtmlViewEngine::~CQtHtmlViewEngine()
{
    m_frontEnd.RemovePeerExtension(this);
    std::vector<HWND> windows;
    for (auto& entry : m_faces)
        windows.push_back(entry.first);
    for (HWND hWnd : windows)
        Drop(hWnd);
    // The pages go before their profile.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* view = qobject_cast<QWebEngineView*>(widget); view && view->page() &&
                                                                 view->page()->profile() == m_pProfile)
            delete view;
    delete m_pProfile;
}

CQtHtmlViewEngine::Face* CQtHtmlViewEngine::FindFace(HWND hWnd) const
{
    auto it = m_faces.find(hWnd);
    return it == m_faces.end() ? nullptr : it->second.get();
}

QWebEngineView* CQtHtmlViewEngine::EngineView(HWND hWnd) const
{
    Face* face = FindFace(hWnd);
    return face ? face->engine.data() : nullptr;
}

BOOL CQtHtmlViewEngine::IsPageReady(HWND hWnd) const
{
    Face* face = FindFace(hWnd);
    return face && face->bShowing && face->bLoaded && face->bBridgeReady;
}

BOOL CQtHtmlViewEngine::IsPageLoaded(HWND hWnd) const
{
    Face* face = FindFace(hWnd);
    return face && face->bShowing && face->bLoaded;
}

QString CQtHtmlViewEngine::LoadFailure(HWND hWnd) const
{
    Face* face = FindFace(hWnd);
    return face ? face->failure : QString();
}

CQtHtmlViewEngine::Face* CQtHtmlViewEngine::FaceOf(HWND hWnd, QWidget* pPeer)
{
    if (Face* face = FindFace(hWnd)) {
        if (pPeer && face->peer != pPeer) {
            // A new peer (the old one went): the engine goes with the old one.
            face->peer = pPeer;
            face->engine = nullptr;
            face->page = nullptr;
            face->bShowing = false;
        }
        return face;
    }
    if (m_otherWindows.count(hWnd))
        return nullptr;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd)
        return nullptr; // not attached yet: asked again at its next change
    auto* pView = dynamic_cast<CHtmlView*>(pWnd);
    if (!pView) {
        m_otherWindows.insert(hWnd);
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->hWnd = hWnd;
    face->pView = pView;
    face->peer = pPeer;
    Face* result = face.get();
    m_faces[hWnd] = std::move(face);
    return result;
}

void CQtHtmlViewEngine::PeerChanged(HWND hWnd, QWidget* pPeer, WindowChange change)
{
    if (change == WindowChange::Destroyed) {
        Drop(hWnd);
        m_otherWindows.erase(hWnd);
        return;
    }
    switch (change) {
    case WindowChange::Created:
    case WindowChange::Geometry:
    case WindowChange::Visibility:
    case WindowChange::Style:
    case WindowChange::Invalidated:
    case WindowChange::State:
        break;
    default:
        return;
    }
    if (!pPeer)
        return;
    if (Face* face = FaceOf(hWnd, pPeer))
        Update(*face);
}

void CQtHtmlViewEngine::Update(Face& face)
{
    CHtmlView& view = *face.pView;
    if (!face.peer)
        return;
    CHtmlDocument* pDoc = view.Page();
    const bool bShow = pDoc && view.LoadError().IsEmpty() && IsHtmlFileAddress(view.GetLocationURL());
    if (!face.engine && !bShow)
        return; // no engine until there is a page to show
    if (!face.engine) {
        if (!m_pProfile) {
            // Off the record: the engine keeps no cache, cookies or history on disk.
            m_pProfile = new QWebEngineProfile();
            m_pProfile->setUrlRequestInterceptor(new LocalOnlyInterceptor(m_pProfile));
        }
        auto* engine = new QWebEngineView(face.peer);
        new PressWatcher(face.hWnd, engine);
        auto* page = new ViewPage(m_pProfile, engine);
        QWebEngineSettings* settings = page->settings();
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
        // The bridge: the channel's own script and ours, both in the application's world.
        auto* channel = new QWebChannel(page);
        channel->registerObject("orvoPage", new CQtPageBridge(*this, face.hWnd, engine, channel));
        page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
        QFile channelScript(":/qtwebchannel/qwebchannel.js");
        QString channelSource;
        if (channelScript.open(QIODevice::ReadOnly))
            channelSource = QString::fromUtf8(channelScript.readAll());
        QWebEngineScript library;
        library.setName("orvo-channel");
        library.setSourceCode(channelSource);
        library.setWorldId(QWebEngineScript::ApplicationWorld);
        library.setInjectionPoint(QWebEngineScript::DocumentCreation);
        library.setRunsOnSubFrames(false);
        QWebEngineScript bridge;
        bridge.setName("orvo-bridge");
        bridge.setSourceCode(QString::fromUtf8(kBridgeScript));
        bridge.setWorldId(QWebEngineScript::ApplicationWorld);
        bridge.setInjectionPoint(QWebEngineScript::DocumentReady);
        bridge.setRunsOnSubFrames(false);
        page->scripts().insert(library);
        page->scripts().insert(bridge);
        engine->setPage(page);
        const HWND hWnd = face.hWnd;
        QObject::connect(engine, &QWebEngineView::loadFinished, engine, [this, hWnd, engine](bool bOk) {
            if (Face* f = FindFace(hWnd); f && f->engine == engine)
                PageLoaded(*f, bOk);
        });
        QObject::connect(page, &QWebEnginePage::renderProcessTerminated, engine,
                         [this, hWnd, engine](QWebEnginePage::RenderProcessTerminationStatus, int code) {
                             if (Face* f = FindFace(hWnd); f && f->engine == engine) {
                                 f->bLoaded = false;
                                 f->bBridgeReady = false;
                                 f->failure = QString("the engine's page process ended (code %1)").arg(code);
                             }
                         });
        face.engine = engine;
        face.page = page;
    }

    // Over the view's client area.
    CRect client;
    ::GetClientRect(face.hWnd, &client);
    const CRect insets = AfxNonClientInsets(face.hWnd);
    face.engine->setGeometry(insets.left, insets.top, std::max(1, (int)client.Width()),
                             std::max(1, (int)client.Height()));

    if (pDoc != face.pShown) {
        if (face.pShown)
            face.pShown->Release();
        face.pShown = pDoc;
        if (pDoc)
            pDoc->AddRef();
        face.bLoaded = false;
        face.bBridgeReady = false;
        face.failure.clear();
        face.bShowing = bShow;
        if (bShow) {
            const CString path = HtmlFilePath(view.GetLocationURL());
            // A page that declares no encoding is read as the view's document read it.
            const CHtmlSource source = ReadHtmlFile(path);
            face.page->settings()->setDefaultTextEncoding(QString::fromUtf8((LPCTSTR)source.strEncoding));
            const QUrl url = QUrl::fromLocalFile(QString::fromUtf8((LPCTSTR)path));
            face.page->m_allowed = url;
            face.page->load(url);
        } else {
            face.page->m_allowed = QUrl();
            face.page->load(QUrl("about:blank"));
        }
    }
    face.engine->setVisible(face.bShowing);

    // The view's zoom command keeps its level; the engine shows the page at that level's factor.
    const int nLevel = view.GetZoomLevel();
    if (nLevel != face.nZoomLevel) {
        face.nZoomLevel = nLevel;
        face.dZoomFactor = view.GetZoomFactor();
        face.engine->setZoomFactor(face.dZoomFactor);
    }
}

void CQtHtmlViewEngine::PageLoaded(Face& face, bool bOk)
{
    if (!face.bShowing)
        return;
    face.bLoaded = bOk;
    if (!bOk)
        face.failure = "the engine could not load the page";
    // The engine keeps a zoom factor per page load.
    face.engine->setZoomFactor(face.dZoomFactor);
}

void CQtHtmlViewEngine::RaisePageEvent(HWND hWnd, QWebEngineView* pFrom, long dispid, int nIndex, const QString& tag)
{
    Face* pFace = FindFace(hWnd);
    if (!pFace || !pFrom || pFace->engine != pFrom)
        return; // an engine that no longer shows the view's page
    Face& face = *pFace;
    if (dispid == 0) {
        face.bBridgeReady = true;
        return;
    }
    CHtmlDocument* pDoc = face.pShown;
    if (!pDoc || pDoc->IsClosed() || face.pView->Page() != pDoc || !face.bShowing)
        return;
    const std::vector<CHtmlElement*>& elements = pDoc->Elements();
    if (nIndex < 0 || nIndex >= (int)elements.size() ||
        elements[nIndex]->Tag().CompareNoCase(CString(tag.toUtf8().constData())) != 0) {
        ++m_nDropped;
        std::fprintf(stderr, "The shown page's element %d (%s) is not the document's (%s): event %ld dropped.\n",
                     nIndex, tag.toUtf8().constData(),
                     nIndex >= 0 && nIndex < (int)elements.size() ? (LPCTSTR)elements[nIndex]->Tag() : "none",
                     dispid);
        return;
    }
    // The document may be closed by what the event sets off (the capture closes its window):
    // a reference keeps it until the event has been handled.
    pDoc->AddRef();
    pDoc->FireEvent((DISPID)dispid, elements[nIndex]);
    pDoc->Release();
    if (m_onEventRaised)
        m_onEventRaised(dispid, nIndex);
}

void CQtHtmlViewEngine::Drop(HWND hWnd)
{
    auto it = m_faces.find(hWnd);
    if (it == m_faces.end())
        return;
    std::unique_ptr<Face> face = std::move(it->second);
    m_faces.erase(it);
    if (face->pShown)
        face->pShown->Release();
    if (face->engine) {
        face->engine->hide();
        // The engine may be reporting the very event that closed the window: it goes later.
        face->engine->deleteLater();
    }
}

#include "QtHtmlViewEngine.moc"
