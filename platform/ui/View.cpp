#include "platform/ui/View.h"

#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Printing.h"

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

void CView::OnPrepareDC(CDC*, void*) {}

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
    RunPrintJob(TRUE, FALSE);
}

void CView::RunPrintJob(BOOL bPreview, BOOL bDirect)
{
    CPrintInfo info;
    info.m_bPreview = bPreview;
    info.m_bDirect = bDirect;
    if (!OnPreparePrinting(&info))
        return;
    // STUB: pages are not rendered for a printer or a preview window yet; the job says so and
    // ends without printing.
    CString text;
    text.Format("Printing on \"%s\" is not available in this program yet.", info.m_strPrinterName.GetString());
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
