#pragma once
// The page views on screen: every CHtmlView's peer gets a Qt WebEngine view over its client area
// that shows the view's page file. The view's own document (CHtmlDocument over libgumbo) stays
// the model of the page; the engine only shows it. Pages never run their scripts; nothing is
// fetched from the network, and the engine neither follows links nor submits forms (the view
// decides what it shows). A page the view could not read (a web address, a missing file) shows
// the view's own drawing, which says why.
//
// The engine's page reports the person's clicks, double clicks, and the mouse entering and
// leaving elements through a bridge script that runs in a world of its own (the page's scripts
// stay off) over a web channel: each event carries the element's index in document order and its
// tag. The bridge raises the same event on the element of that index in the view's document
// (CHtmlDocument::FireEvent), exactly as the tests raise it headless. Where the two trees
// disagree (another tag at that index) the event is dropped and said on the standard error.
//
// A separate library from the front end: only the program and its screen tests link the engine.

#include "platform/qt/QtFrontEnd.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>

class CHtmlView;
class QWebEngineProfile;
class QWebEngineView;


class CQtHtmlViewEngine : public CQtPeerExtension
{
public:
    // Attaches itself to the front end; detaches when destroyed. Made before the first page view
    // is shown (the engine starts with the first one).
    explicit CQtHtmlViewEngine(CQtFrontEnd& frontEnd);
    ~CQtHtmlViewEngine() override;

    void PeerChanged(HWND hWnd, QWidget* pPeer, WindowChange change) override;

    // The engine view that shows the page of a page view, or NULL.
    QWebEngineView* EngineView(HWND hWnd) const;
    // Whether the engine has finished loading the view's current page and its bridge is ready to
    // report events; FALSE while it loads, or when the engine failed to show it (see LoadFailure).
    BOOL IsPageReady(HWND hWnd) const;
    // Whether the engine has finished loading the view's current page (its bridge may not listen
    // yet).
    BOOL IsPageLoaded(HWND hWnd) const;
    // Why the engine could not show the view's page ("" when it could, or still loads).
    QString LoadFailure(HWND hWnd) const;
    // Events the bridge dropped because the engine's element differed from the document's.
    int DroppedEvents() const { return m_nDropped; }
    // Told after each event the bridge raised in a document (dispid, element index); for tests.
    std::function<void(long, int)> m_onEventRaised;

    // From the bridge of the engine pFrom: an event of its page at the element of that index and
    // tag (dispid 0: the bridge listens).
    void RaisePageEvent(HWND hWnd, QWebEngineView* pFrom, long dispid, int nIndex, const QString& tag);

    struct Face;

private:
    // The engine finished loading the page.
    void PageLoaded(Face& face, bool bOk);
    Face* FindFace(HWND hWnd) const;
    // Makes the face of a page view the first time one of its changes is seen.
    Face* FaceOf(HWND hWnd, QWidget* pPeer);
    // Lays the engine over the view's client area, shows the view's current page and zoom.
    void Update(Face& face);
    void Drop(HWND hWnd);

    CQtFrontEnd& m_frontEnd;
    QWebEngineProfile* m_pProfile = nullptr;
    std::map<HWND, std::unique_ptr<Face>> m_faces;
    std::set<HWND> m_otherWindows; // windows seen that are no page view
    int m_nDropped = 0;
};
