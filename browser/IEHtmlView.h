#pragma once
// CIEHtmlDoc, CIEHtmlFrame and CIEHtmlView: the web page window, the program's browser on a
// captured or designed page. The document owns the page object and keeps the items of the page's
// web forms; the view shows the page and holds the capture sink that reads it into the model.

#include "browser/WebCaptureSink.h"
#include "platform/core/ObList.h"
#include "platform/html/HtmlView.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIFrameWnd.h"

#include <vector>

class CCmdUI;
class CMainFrame;
class CMatterObject;

class CIEHtmlDoc : public CDocument
{
    DECLARE_DYNCREATE(CIEHtmlDoc)

public:
    CIEHtmlDoc();
    ~CIEHtmlDoc() override;
    void Serialize(CArchive&) override {}
    BOOL OnNewDocument() override { return CDocument::OnNewDocument(); }

    // Before the view navigates: 3 to go on, 2 when the page object's row is gone (the view then
    // closes its window at once).
    int PrepareWebForm();
    // Rebuilds m_listItems from the model: the items of every web form of the page.
    void LoadFormItems();

    CObList m_listItems{10};  // of CFormSubMatterObject, owned
    CString m_strUsedBy;
    CString m_strDialogReturnVariables;
    CMatterObject* m_pPageObject = nullptr;  // owned
    CString m_strPagePath;
    BOOL m_bCaptureAllowed = FALSE;
    // Matter_SubMatter pairs as LoadFormItems last read them, in table order.
    std::vector<long> m_anPairOwnerIds;
    std::vector<long> m_anPairMemberIds;
    CString m_strSourceDataList;
    // The web form and button whose submit led to this page; -1 when opened directly.
    long m_nSourceFormId = -1;
    long m_nSourceButtonId = -1;

private:
    void DeleteItems();
};

// STUB: the browser's own frame (its Go menu and bars) is not built; it is a plain child frame.
class CIEHtmlFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CIEHtmlFrame)
};

class CIEHtmlView : public CHtmlView
{
    DECLARE_DYNCREATE(CIEHtmlView)
    DECLARE_MESSAGE_MAP()

public:
    CIEHtmlView();
    CIEHtmlDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnNavigateComplete2(LPCTSTR strURL) override;
    void OnDocumentComplete(LPCTSTR lpszURL) override;
    // Go > Stage of Designing Web Page (3110): the capture switch.
    void OnDesignStage();
    void OnUpdateDesignStage(CCmdUI* pCmdUI);

    CWebCaptureSink m_sink;
    // Set to 1 by "Get Initial Selected Value From Next Clicked Item": the next click applies the
    // initial-value links.
    int m_nLinkRequest = 0;
};

// The browser's frame window while a page window of its own is open; NULL when none is.
extern CMainFrame* theWebPageFrame;
