#include "platform/ui/View.h"

#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/Printing.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                   UINT nID, void* pContext)
{
    if (!CWnd::Create(lpszClassName ? lpszClassName : "AfxView", lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext))
        return FALSE;
    JoinContext(pContext);
    return TRUE;
}

void CView::JoinContext(void* pContext)
{
    auto* context = static_cast<CCreateContext*>(pContext);
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
}

void CView::OnPrepareDC(CDC*, void* pInfo)
{
    // A job that does not know its last page prints one page.
    if (auto* info = static_cast<CPrintInfo*>(pInfo); info && info->GetMaxPage() == 0xFFFF)
        info->m_bContinuePrinting = info->m_nCurPage == 1;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL, CView*, CView*) {}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::PostNcDestroy()
{
    delete this;
}

void CView::OnPaint()
{
    // The one place a view paints: prepared by the view (mapping mode, scroll origin), drawn by it.
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnDestroy()
{
    if (CFrameWnd* pFrame = GetParentFrame())
        if (pFrame->GetActiveView() == this)
            pFrame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

int CView::OnMouseActivate(CWnd*, UINT, UINT)
{
    if (CFrameWnd* pFrame = GetParentFrame()) {
        pFrame->ActivateFrame();
        pFrame->SetActiveView(this);
    }
    return MA_ACTIVATE;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    std::vector<CString> printers = AfxGetPrinterNames();
    if (printers.empty()) {
        AfxReportNoPrinter();
        return FALSE;
    }
    pInfo->m_strPrinterName = printers.front();
    if (pInfo->m_bPreview || pInfo->m_bDirect)
        return TRUE;
    CPrintDialog* pDialog = pInfo->m_pPD;
    pDialog->m_pd.nMinPage = (WORD)pInfo->GetMinPage();
    pDialog->m_pd.nMaxPage = (WORD)std::min<UINT>(pInfo->GetMaxPage(), 0xFFFF);
    if (pDialog->DoModal() != IDOK)
        return FALSE;
    if (!pDialog->GetDeviceName().IsEmpty())
        pInfo->m_strPrinterName = pDialog->GetDeviceName();
    // The pages the person chose, where the dialog offered a choice within the document's pages.
    const UINT from = pDialog->GetFromPage(), to = pDialog->GetToPage();
    if (from >= pInfo->GetMinPage() && to <= pInfo->GetMaxPage() && from <= to) {
        pInfo->SetMinPage(from);
        pInfo->SetMaxPage(to);
    }
    return TRUE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnFilePrint()
{
    RunPrintJob(FALSE, FALSE);
}

void CView::OnFilePrintDirect()
{
    RunPrintJob(FALSE, TRUE);
}

void CView::OnFilePrintPreview()
{
    CPrintPreviewState state;
    DoPrintPreview(0, this, nullptr, &state);
}

// The calls of a page's drawing that can show on the page (screen pixels of the page's size): a
// view draws all of itself on every page, and a long document would otherwise keep and write
// every call once per page.
static void CallsOnPage(const CDisplayList& list, LONG width, LONG height, CDisplayList& kept)
{
    // Calls in a row share their state: the kept list's index of the last one serves the next.
    int lastState = -1, keptState = -1;
    for (const DrawCall& call : list.Calls()) {
        const DrawState& st = list.StateOf(call);
        POINT a = AfxLogicalToDevice(st, POINT{call.rect.left, call.rect.top});
        POINT b = AfxLogicalToDevice(st, POINT{call.rect.right, call.rect.bottom});
        RECT box = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        if (call.kind == DrawCall::ExtTextOut) {
            // A text starts at its point; its extent is not kept, so allow a generous one.
            LONG line = AfxLogicalToDeviceExtent(st.mapMode, std::labs(st.fontHeight)) + 16;
            box = RECT{a.x - 16, a.y - line, a.x + width, a.y + 4 * line};
        }
        for (const POINT& p : call.points) {
            POINT d = AfxLogicalToDevice(st, p);
            box.left = std::min(box.left, d.x);
            box.top = std::min(box.top, d.y);
            box.right = std::max(box.right, d.x);
            box.bottom = std::max(box.bottom, d.y);
        }
        const LONG pen = st.penWidth + 2;
        if (box.right + pen < 0 || box.bottom + pen < 0 || box.left - pen > width || box.top - pen > height)
            continue;
        if (call.state != lastState) {
            lastState = call.state;
            keptState = kept.AddState(st);
        }
        DrawCall& copy = kept.Append(call.kind, keptState);
        copy = call;
        copy.state = keptState;
        // The text, advances, points and bitmap into the kept list's own store: the drawing's list
        // is cleared for the next page.
        kept.TakeHeld(copy);
    }
}

BOOL CView::PrintPages(CPrintInfo& info, std::vector<CDisplayList>& pages)
{
    if (!OnPreparePrinting(&info))
        return FALSE;
    CDC dc;
    dc.m_bPrinting = TRUE;
    dc.SetDevicePage(AFX_PRINTER_DPI, AFX_PRINTER_PAGE_WIDTH, AFX_PRINTER_PAGE_HEIGHT);
    OnBeginPrinting(&dc, &info);
    // Room for every page at once: a page list is copied, not moved, when the list grows.
    if (info.GetMaxPage() >= info.GetMinPage() && info.GetMaxPage() != 0xFFFF)
        pages.reserve(pages.size() + (info.GetMaxPage() - info.GetMinPage() + 1));
    for (UINT page = info.GetMinPage(); page <= info.GetMaxPage() && info.m_bContinuePrinting; ++page) {
        info.m_nCurPage = page;
        dc.ClearDisplayList();
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        // The page's own size: a view may have lent the context another attribute context.
        info.m_rectDraw.SetRect(0, 0, AFX_PRINTER_PAGE_WIDTH, AFX_PRINTER_PAGE_HEIGHT);
        dc.DPtoLP(&info.m_rectDraw);
        OnPrint(&dc, &info);
        pages.emplace_back();
        CallsOnPage(dc.GetDisplayList(), AFX_PRINTER_PAGE_WIDTH * 96 / AFX_PRINTER_DPI,
                    AFX_PRINTER_PAGE_HEIGHT * 96 / AFX_PRINTER_DPI, pages.back());
    }
    OnEndPrinting(&dc, &info);
    dc.SelectStockObject(WHITE_BRUSH);
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    return TRUE;
}

static CString JobTitle(CView* pView)
{
    CDocument* pDoc = pView->GetDocument();
    return pDoc ? pDoc->GetTitle() : CString();
}

void CView::RunPrintJob(BOOL bPreview, BOOL bDirect)
{
    CPrintInfo info;
    info.m_bPreview = bPreview;
    info.m_bDirect = bDirect;
    std::vector<CDisplayList> pages;
    if (!PrintPages(info, pages))
        return;
    AfxPrintPages(info.m_strPrinterName, JobTitle(this), std::move(pages));
}

BOOL CView::DoPrintPreview(UINT, CView* pPrintView, CRuntimeClass*, CPrintPreviewState*)
{
    CView* pView = pPrintView ? pPrintView : this;
    CPrintInfo info;
    info.m_bPreview = TRUE;
    std::vector<CDisplayList> pages;
    if (!pView->PrintPages(info, pages))
        return FALSE;
    CPrintedJob job;
    job.printer = info.m_strPrinterName;
    job.preview = TRUE;
    job.pages = pages;
    AfxRememberPrintJob(std::move(job));
    return CPrintPreviewWnd::Open(pView, JobTitle(pView), std::move(pages)) != nullptr;
}
