#pragma once
// CWorkflowEMFPrint: the page view of the workflow's metafile export. It stands in the frame for
// the moment of the export: setting its print view opens the export's metafile through
// CWorkflowView::BeginMetaFilePrinting and paints once, which prints page one into the metafile
// (and onto the page it shows, framed with a rounded black border).

#include "platform/gdi/DC.h"
#include "platform/ui/Printing.h"
#include "platform/ui/ScrollView.h"

class CWorkflowEMFPrint : public CScrollView
{
    DECLARE_DYNCREATE(CWorkflowEMFPrint)

public:
    CWorkflowEMFPrint();
    ~CWorkflowEMFPrint() override;

    // Prepares the print job of the view and prints its first page; FALSE when the view refuses
    // to print (no printer, for example).
    BOOL SetPrintView(CView* pPrintView);
    void SetCurrentPage(UINT nPage, BOOL bClearRatios);
    void OnDraw(CDC* pDC) override;
    void OnPrepareDC(CDC* pDC, void* pInfo = nullptr) override;
    // The page's rectangle in the window: the printer page scaled to the window's height.
    CRect PositionPage() const;

    CView* m_pPrintView = nullptr;
    CDC* m_pPreviewDC = nullptr;         // owned
    CPrintInfo* m_pPreviewInfo = nullptr; // owned
    CDC m_dcPrint;
    CPrintPreviewState* m_pPreviewState = nullptr; // owned
    CSize m_sizePrinterPPI{AFX_PRINTER_DPI, AFX_PRINTER_DPI};
    UINT m_nPages = 1;
    UINT m_nCurrentPage = 1;
    CView* m_pOrigView = nullptr;
};
