#pragma once
// CHtmlView: a view that shows a web page. Navigate2 of a file reads and parses the page and
// then tells the view OnBeforeNavigate2, OnNavigateComplete2 and OnDocumentComplete, as a browser
// control does; GetHtmlDocument gives the page's document. An address that is not a file gives an
// empty document: nothing is fetched, and the view says so in place of the page (as it says why
// a file could not be read). The view draws the page's texts line by line and its boxes framed.

#include "platform/html/HtmlDom.h"
#include "platform/ui/View.h"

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

    CHtmlDocument* m_pPage = nullptr;
    CString m_strURL;
    CString m_strError;
};
