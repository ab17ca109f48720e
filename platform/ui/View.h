#pragma once
// CView: a child window of a frame that shows a document. It paints in OnDraw, hears of its
// document's changes in OnUpdate and of its activation in OnActivateView (the old view is told of
// its deactivation before the new one of its activation). Commands it does not handle go on to
// its document. A view deletes itself when its window is gone, and leaves its document then.

#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

#include <vector>

class CDisplayList;

class CDocument;
struct CPrintInfo;
struct CPrintPreviewState;
struct CRuntimeClass;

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
    // begun on a page's device context (A4 at 300 pixels per inch), printed page by page from the
    // first page to the last one the job knows (OnPrepareDC with the print information, then
    // OnPrint, which draws the page with OnDraw) and ended. The pages then go to the printer
    // (Printing.h) or, for a preview, into the preview window (PrintPreview.h).
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    // Finds the printer the job goes to and, unless previewing or printing directly, asks for it
    // in the print dialog; FALSE when there is none (after saying so) or the dialog was cancelled.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // The class library's print preview: runs the job as a preview and opens the preview window.
    // Not virtual: a view's function of the same name does not replace it for File > Print Preview.
    BOOL DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass, CPrintPreviewState* pState);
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
    // Runs the job's steps and returns its pages; FALSE when the preparation stopped the job.
    BOOL PrintPages(CPrintInfo& info, std::vector<CDisplayList>& pages);

    DECLARE_MESSAGE_MAP()
};
