#pragma once
// CIEHtmlDoc, CIEHtmlFrame and CIEHtmlView: the web page window, the program's browser on a
// captured or designed page.

#include "platform/ui/Document.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/View.h"

class CMainFrame;
class CMatterObject;

// STUB: the web page document is not built; it holds no page.
class CIEHtmlDoc : public CDocument
{
    DECLARE_DYNCREATE(CIEHtmlDoc)

public:
    ~CIEHtmlDoc() override;
    // What the opener hands over: the form (owned), the two items (-1 none), the mode and the
    // page file.
    CMatterObject* m_pForm = nullptr;
    int m_nItem1 = -1;
    int m_nItem2 = -1;
    int m_nMode = 0;
    CString m_strPageFile;
};

// STUB: the web page frame is not built; it is a plain child frame.
class CIEHtmlFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CIEHtmlFrame)
};

// STUB: the browser view is not built; it shows nothing.
class CIEHtmlView : public CView
{
    DECLARE_DYNCREATE(CIEHtmlView)

public:
    void OnDraw(CDC*) override {}
};

// The browser's frame window while a page window is open; NULL when none is.
extern CMainFrame* theWebPageFrame;
