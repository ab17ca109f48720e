// The designer's printing, print preview and metafile export. A form is tiled over as many pages
// as its items need, column by column (page n lies in column (n - 1) div rows, row (n - 1) mod
// rows), each page under a title band three text lines high. The Print Preview and Export Diagram
// To EMF commands run an export: the whole form is recorded once into an enhanced metafile in the
// project's metafile folder, and the preview shows the first page only.

#include "designer/FormingMatterView.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "common/PrintPages.h"
#include "common/UserReport.h"
#include "designer/DesignerText.h"
#include "model/HtmlBookPages.h"
#include "model/MatterObject.h"
#include "platform/core/Path.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Printing.h"
#include "resources/resource.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// The metafile folder the diagram views share below the project folder, and the designer's folder
// in it.
const char* const kMetaFileBook = "\\Zoz2AZOvuv";
const char* const kFormMetaFiles = "\\ObjectTreeDgrm";

} // namespace

void CFormingMatterView::CountPrintPages(int maxX, int minY, int width, int height, int& pagesWide,
                                         int& pagesHigh)
{
    pagesWide = PrintPagesFor(maxX + 10, width);
    pagesHigh = PrintPagesFor(10 - minY, height);
}

CString CFormingMatterView::PrintTitle() const
{
    CFormingMatterDoc* pDoc = GetDocument();
    CString title;
    title.Format("Workflow of %s. (%s)",
                 pDoc && pDoc->m_pFormObject ? pDoc->m_pFormObject->m_strName.GetString() : "",
                 theApp.m_strModelPath.GetString());
    return title;
}

void CFormingMatterView::FormExtent(int& maxX, int& minY) const
{
    maxX = 0;
    minY = 0;
    CFormingMatterDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        maxX = std::max(maxX, pItem->X2);
        minY = std::min(minY, pItem->Y2);
    }
}

void CFormingMatterView::DrawItemsForPrint(CDC* pDC)
{
    CFont* pOldFont = DesignerFont() ? pDC->SelectObject(DesignerFont()) : nullptr;
    const COLORREF oldText = pDC->SetTextColor(theApp.m_crDisplayFont[2]);
    const COLORREF oldBk = pDC->SetBkColor(m_crBackground);
    PaintItems(pDC);
    pDC->SetBkColor(oldBk);
    pDC->SetTextColor(oldText);
    if (pOldFont)
        pDC->SelectObject(pOldFont);
}

BOOL CFormingMatterView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // The selection's highlight is not printed.
    RepaintHeadItem();
    return DoPreparePrinting(pInfo);
}

void CFormingMatterView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    pDC->SetMapMode(MM_LOENGLISH);
    CRect area(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    pDC->DPtoLP(&area);
    area.top -= 3 * PrintTextHeight(pDC);
    int maxX = 0, minY = 0;
    FormExtent(maxX, minY);
    CountPrintPages(maxX, minY, area.right - area.left, area.bottom - area.top, m_nPagesWide, m_nPagesHigh);
    m_nPageColumn = 0;
    m_nPageRow = 0;
    pInfo->SetMaxPage((UINT)(m_nPagesWide * m_nPagesHigh));

    if (!m_bExportMetaFile || !BeginMetaFile(pDC))
        return;
    // The metafile covers the form with its margin: zero-length lines mark the corners.
    const POINT corners[] = {{0, 0}, {maxX + 10, 0}, {0, minY - 10}, {maxX + 10, minY - 10}};
    for (const POINT& corner : corners) {
        m_dcMetaFile.MoveTo(corner);
        m_dcMetaFile.LineTo(corner);
    }
    CRect bounds(0, 0, maxX + 10, minY - 10);
    m_dcMetaFile.SetBoundsRect(&bounds);
    // The whole form, once.
    DrawItemsForPrint(&m_dcMetaFile);
}

BOOL CFormingMatterView::BeginMetaFile(CDC* pDC)
{
    // Missing folders are made one by one; one that cannot be made is not reported.
    CString folder = BookProjectFolder();
    AfxCreateDirectory(folder);
    folder += kMetaFileBook;
    AfxCreateDirectory(folder);
    folder += kFormMetaFiles;
    AfxCreateDirectory(folder);
    CFormingMatterDoc* pDoc = GetDocument();
    CString proposed;
    if (pDoc && pDoc->m_pFormObject)
        proposed.Format("%s_%ld.emf", FileSafeName(pDoc->m_pFormObject->m_strName).GetString(), FormId());

    CString title;
    title.LoadString(IDS_SAVE_ENHANCED_METAFILE);
    CFileDialog dialog(FALSE, "emf", proposed, OFN_OVERWRITEPROMPT,
                       "Enhanced Metafile (*.emf) |*.emf| All Files (*.*) |*.*||", this);
    const CString initialFolder = NormalizePath(folder);
    dialog.m_ofn.lpstrInitialDir = initialFolder;
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK) {
        m_bExportMetaFile = FALSE;
        return FALSE;
    }
    m_bMetaFilePagePrinted = FALSE;
    m_pPrintDC = pDC;
    // The full path the dialog gave: the working folder stays as it is.
    if (!m_dcMetaFile.CreateEnhanced(nullptr, dialog.GetPathName(), nullptr, nullptr)) {
        std::fputs("Cannot create Metafile DC\n", stdout);
        theApp.WriteLog("Cannot create Metafile DC");
        return FALSE;
    }
    m_dcMetaFile.SetMapMode(MM_LOENGLISH);
    m_dcMetaFile.SetWindowOrg(0, 0);
    m_dcMetaFile.SetAttribDC(pDC->m_hAttribDC);
    return TRUE;
}

void CFormingMatterView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_bExportMetaFile) {
        if (m_bMetaFilePagePrinted)
            return;
        m_bMetaFilePagePrinted = TRUE;
    }
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const int h = tm.tmHeight;
    const CRect& draw = pInfo->m_rectDraw;
    const int rows = std::max(1, m_nPagesHigh);
    m_nPageColumn = (int)(pInfo->m_nCurPage - 1) / rows;
    m_nPageRow = (int)(pInfo->m_nCurPage - 1) % rows;
    const int width = draw.right - draw.left;
    const int x0 = width * m_nPageColumn;
    const int rowTop = (draw.bottom + 3 * h - draw.top) * m_nPageRow;
    pDC->SetWindowOrg(x0, 3 * h + rowTop);

    CDC* pPageDC = m_bExportMetaFile && m_pPrintDC ? m_pPrintDC : pDC;
    if (pPageDC != pDC)
        pPageDC->SetWindowOrg(x0, 3 * h + rowTop);
    DrawItemsForPrint(pPageDC);
    // The title band covers what the form has in the page's top lines.
    CBrush white(RGB(255, 255, 255));
    CRect band(x0, rowTop, x0 + width, rowTop + 4 * h);
    band.NormalizeRect();
    pPageDC->FillRect(&band, &white);
    pPageDC->TextOut(x0 + tm.tmAveCharWidth, rowTop + 3 * h, PrintTitle());
}

void CFormingMatterView::OnEndPrinting(CDC*, CPrintInfo*)
{
    if (m_bExportMetaFile && m_dcMetaFile.IsRecording()) {
        // The file stays on disk; the handle goes.
        DeleteEnhMetaFile(CloseMetaFileReporting(m_dcMetaFile));
        m_dcMetaFile.SetAttribDC(nullptr);
    }
    m_pPrintDC = nullptr;
    m_bExportMetaFile = FALSE;
}

BOOL CFormingMatterView::DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                                        CPrintPreviewState* pState)
{
    if (m_bExportMetaFile)
        return TRUE;
    return CView::DoPrintPreview(nIDResource, pPrintView, pPreviewViewClass, pState);
}
