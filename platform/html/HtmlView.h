#pragma once
// CHtmlView: a view that shows a web page. Navigate2 of a file reads and parses the page and
// then tells the view OnBeforeNavigate2, OnNavigateComplete2 and OnDocumentComplete, as a browser
// control does; GetHtmlDocument gives the page's document. An address that is not a file gives an
// empty document: nothing is fetched, and the view says so in place of the page (as it says why
// a file could not be read). The view draws the page's texts line by line and its boxes framed.
// The view keeps the browser's own state too: the pages gone through (Back, Forward), its first
// page (Home), the zoom level that ExecWB(OLECMDID_ZOOM) sets, and the source of the shown page.

#include "platform/html/HtmlDom.h"
#include "platform/ui/View.h"

#include <string>
#include <vector>

// ExecWB's command and option (the browser's values).
#define OLECMDID_ZOOM 19
#define OLECMDEXECOPT_DODEFAULT 0
#define OLECMDEXECOPT_PROMPTUSER 1
#define OLECMDEXECOPT_DONTPROMPTUSER 2
typedef int OLECMDID;
typedef int OLECMDEXECOPT;

class CHtmlView : public CView
{
    DECLARE_DYNAMIC(CHtmlView)

public:
    CHtmlView() = default;
    ~CHtmlView() override;

    // Opens the page at lpszURL (a path or a file: address).
    void Navigate2(LPCTSTR lpszURL, DWORD dwFlags = 0, LPCTSTR lpszTargetFrameName = nullptr,
                   LPCTSTR lpszHeaders = nullptr, LPVOID lpvPostData = nullptr, DWORD dwPostDataLen = 0);
    // The shown page's document (IDispatch), one reference for the caller; NULL before a page.
    IDispatch* GetHtmlDocument() const;
    CString GetLocationURL() const { return m_strURL; }
    // The document itself, without a reference (the layer's tests and the front end).
    CHtmlDocument* Page() const { return m_pPage; }
    // Why the last page shows nothing ("" when it was read).
    const CString& LoadError() const { return m_strError; }

    // The pages gone through: Back and Forward step in them (nothing at either end), Home goes
    // to the view's first page, Search to the page SetSearchPage named. Each is a navigation
    // with its three events, as Navigate2 is; Refresh reads the shown page's file again.
    void GoBack();
    void GoForward();
    void GoHome();
    void GoSearch();
    void Stop();
    void Refresh();
    void SetSearchPage(const CString& strURL) { m_strSearchURL = strURL; }
    BOOL CanGoBack() const { return m_nHistoryPos > 0; }
    BOOL CanGoForward() const { return m_nHistoryPos + 1 < (int)m_history.size(); }
    // ExecWB: OLECMDID_ZOOM with a VT_I4 level 0 (smallest) to 4 (largest) in pvaIn sets the
    // level; with no level in, the level now in use comes back in pvaOut. Other commands are
    // not offered.
    HRESULT ExecWB(OLECMDID cmdID, OLECMDEXECOPT cmdexecopt, VARIANT* pvaIn, VARIANT* pvaOut);
    int GetZoomLevel() const { return m_nZoomLevel; }
    // The factor a page engine on screen shows the page at: 0.5, 0.75, 1, 1.25, 1.5 for 0 to 4.
    double GetZoomFactor() const { return 0.5 + 0.25 * m_nZoomLevel; }
    // The shown page's source: the text it was read from, in UTF-8. FALSE without a page or
    // when the page's file could not be read.
    BOOL GetSource(CString& strSource) const;
    virtual void OnTitleChange(LPCTSTR lpszText);

    virtual void OnBeforeNavigate2(LPCTSTR lpszURL, DWORD nFlags, LPCTSTR lpszTargetFrameName, LPCTSTR lpszHeaders,
                                   BOOL* pbCancel);
    virtual void OnNavigateComplete2(LPCTSTR strURL);
    virtual void OnDocumentComplete(LPCTSTR lpszURL);

    void OnDraw(CDC* pDC) override;
    void PostNcDestroy() override;

    // What the view shows for a web address.
    static const char* const s_pszNotFetched;

protected:
    void ReleasePage();
    // Reads and shows the page at url with the navigation events; FALSE when it was cancelled.
    BOOL Load(const CString& url);
    void GoTo(int nHistoryPos);

    CHtmlDocument* m_pPage = nullptr;
    CString m_strURL;
    CString m_strError;
    std::string m_strSource;  // UTF-8 text of the shown page; empty when none was read
    std::vector<CString> m_history;
    int m_nHistoryPos = -1;
    CString m_strSearchURL;
    int m_nZoomLevel = 2;
};
