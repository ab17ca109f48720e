#pragma once
// CView: a child window of a frame that shows a document. It paints in OnDraw, hears of its
// document's changes in OnUpdate and of its activation in OnActivateView (the old view is told of
// its deactivation before the new one of its activation). Commands it does not handle go on to
// its document. A view deletes itself when its window is gone, and leaves its document then.

#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

class CDocument;
struct CPrintInfo;

#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)
#ifndef MA_ACTIVATE
#define MA_ACTIVATE 1
#endif

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)

public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // Creates the window in pParentWnd and joins the document of the CCreateContext pContext.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, void* pContext = nullptr) override;

    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnPrepareDC(CDC* pDC, void* pInfo = nullptr);
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override;

    // Printing: File > Print, Print Direct and Print Preview, for views whose message map routes
    // them here. A job is prepared (OnPreparePrinting, whose usual body is DoPreparePrinting),
    // begun, printed page by page (OnPrint draws the page with OnDraw) and ended.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    // Finds the printer the job goes to; FALSE, after saying so, when there is none.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();

    void OnPaint();
    void OnDestroy();
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);

    CDocument* m_pDocument = nullptr;

protected:
    // Joins the document the frame is being made for.
    void JoinContext(void* pContext);
    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
    // The steps of one print job; bPreview and bDirect as the command asked.
    void RunPrintJob(BOOL bPreview, BOOL bDirect);

    DECLARE_MESSAGE_MAP()
};
