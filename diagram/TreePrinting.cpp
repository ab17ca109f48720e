// The directory views' printing, print preview and metafile export: a directory is printed over
// as many pages as it needs, column by column, each page showing the next band of the directory
// below a title area three text lines high. The export is a print preview whose first page is
// also recorded into an enhanced metafile in the project's documentation folder.

#include "diagram/TreeView.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "common/PrintPages.h"
#include "common/UserReport.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/TreeDoc.h"
#include "platform/core/Path.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Printing.h"
#include "resources/resource.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// Clears the export's flags however the command ends.
struct ExportFlags
{
    explicit ExportFlags(BOOL& exporting) : m_exporting(exporting)
    {
        m_exporting = TRUE;
        MetaFileExportMode = 1;
    }
    ~ExportFlags()
    {
        MetaFileExportMode = 0;
        m_exporting = FALSE;
    }
    BOOL& m_exporting;
};

int CeilDiv(int value, int by)
{
    value = std::abs(value);
    by = std::abs(by);
    return by ? (value + by - 1) / by : 0;
}

} // namespace

void CTreeView::CountPages(CSize directory, CSize area, int& columns, int& rows)
{
    columns = CeilDiv(std::min<LONG>(std::labs(directory.cx), 1000), area.cx);
    rows = CeilDiv(directory.cy, area.cy);
}

CString CTreeView::PageTitle(int diagramKind, BOOL exporting)
{
    CString title = diagramKind == 2 ? "Actor Directory" : diagramKind == 1 ? "Work Directory" : "Object Directory";
    if (!exporting)
        return title;
    CString text;
    text.Format("%s (Screen display of Enhanced MetaFile)", title.GetString());
    return text;
}

CString CTreeView::MetaFileFolder(int kind)
{
    CString folder = theApp.m_strProjectFolder + "\\" + theModelDatabase.m_projectInfo.m_strProjectName + "\\Zoz2AZOvuv";
    switch (kind) {
    case 1:
        return folder + "\\artWholeT";
    case 2:
        return folder + "\\psoWholeT";
    case 3:
        return folder + "\\rolWholeT";
    }
    return folder;
}

BOOL CTreeView::OnPreparePrinting(CPrintInfo* pInfo)
{
    BOOL prepared = DoPreparePrinting(pInfo);
    if (CGraphicsContainer* pContainer = GetContainer())
        pContainer->ClearCurrentObject();
    return prepared;
}

// The directory is drawn once here: the drawing lays the trees out and gives the directory's
// size, which the pages are counted from. An export draws it straight into the metafile (the page
// the export records), which the preview's page then replays; a print draws it into a scratch
// context and draws every page anew.
void CTreeView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    pDC->SetMapMode(MM_LOENGLISH);
    CRect area(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    pDC->DPtoLP(&area);
    if (m_bExportToMetaFile)
        BeginMetaFile(pDC);

    CGraphicsContainer* pContainer = GetContainer();
    if (m_bExportToMetaFile) {
        // The drawing runs under the metafile's own state; the corners below are drawn under the
        // state it started with.
        CDC* pMetaDC = GetPrintDC(pDC);
        const int saved = pMetaDC->SaveDC();
        OnDraw(pMetaDC);
        pMetaDC->RestoreDC(saved);
    } else {
        CDC scratch;
        scratch.SetMapMode(MM_LOENGLISH);
        scratch.SelectObject(pDC->GetCurrentFont());
        OnDraw(&scratch);
        scratch.SelectStockObject(DEFAULT_GUI_FONT);
    }

    const int h = PrintTextHeight(pDC);
    area.top -= 3 * h;
    CSize directory = pContainer ? pContainer->GetPageSize() : CSize(0, 0);
    directory.cx = std::min<LONG>(directory.cx, 1000);
    CountPages(directory, CSize(area.Width(), area.Height()), m_nPageColumns, m_nPageRows);
    m_nPageColumn = 0;
    m_nPageRow = 0;
    pInfo->SetMaxPage((UINT)std::max(1, m_nPageColumns * m_nPageRows));

    if (!m_bExportToMetaFile)
        return;
    const int width = (int)directory.cx;
    const int height = (int)directory.cy;
    // Lines of no length at the corners, so that the picture covers the whole directory.
    const POINT corners[] = {{0, 0}, {width, 0}, {0, -height}, {width, -height}};
    for (const POINT& corner : corners) {
        m_MetaFileDC.MoveTo(corner);
        m_MetaFileDC.LineTo(corner);
    }
    CRect bounds(0, 0, width, -height);
    m_MetaFileDC.SetBoundsRect(&bounds);
}

// The save dialog and the metafile the export records into; the export turns into an ordinary
// preview when the dialog is cancelled or the file cannot be made.
void CTreeView::BeginMetaFile(CDC* pDC)
{
    // The folders one by one; one that cannot be made is not reported.
    const int kind = DirectoryKind();
    CString projectFolder = theApp.m_strProjectFolder + "\\" + theModelDatabase.m_projectInfo.m_strProjectName;
    AfxCreateDirectory(projectFolder);
    AfxCreateDirectory(projectFolder + "\\Zoz2AZOvuv");
    CString folder = MetaFileFolder(kind);
    AfxCreateDirectory(folder);

    CString title;
    title.LoadString(NativeLanguageMode ? IDS_SAVE_ENHANCED_METAFILE + 10000 : IDS_SAVE_ENHANCED_METAFILE);
    CFileDialog dialog(FALSE, "emf", "WholeTree", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                       "Enhanced Metafile (*.emf) |*.emf| All Files (*.*) |*.*||", this);
    CString initialFolder = NormalizePath(folder);
    dialog.m_ofn.lpstrInitialDir = initialFolder;
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK) {
        m_bExportToMetaFile = FALSE;
        return;
    }
    // The file goes to the full path the dialog gave; the working folder stays as it is.
    if (!m_MetaFileDC.CreateEnhanced(nullptr, dialog.GetPathName(), nullptr, nullptr)) {
        std::fputs("Cannot create Enhanced Metafile DC\n", stderr);
        m_bExportToMetaFile = FALSE;
        return;
    }
    m_bMetaFilePageDone = FALSE;
    m_MetaFileDC.SetMapMode(MM_LOENGLISH);
    m_MetaFileDC.SetWindowOrg(0, 0);
    m_pPrintDC = pDC;
    pDC->SetAttribDC(m_MetaFileDC.m_hAttribDC);
}

void CTreeView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_bExportToMetaFile) {
        if (m_bMetaFilePageDone)
            return;
        m_bMetaFilePageDone = TRUE;
    }
    const int rows = std::max(1, m_nPageRows);
    m_nPageColumn = (int)(pInfo->m_nCurPage - 1) / rows;
    m_nPageRow = (int)(pInfo->m_nCurPage - 1) - m_nPageColumn * rows;

    const CRect& draw = pInfo->m_rectDraw;
    const int h = PrintTextHeight(pDC);
    CPoint origin(m_nPageColumn * draw.Width(), 3 * h + m_nPageRow * (draw.bottom + 3 * h - draw.top));
    pDC->SetWindowOrg(origin.x, origin.y);

    CDC* pTitleDC = pDC;
    if (m_bExportToMetaFile && m_pPrintDC) {
        // The metafile holds the page already (drawn when the pages were counted): the preview
        // shows that drawing at the page's origin, without the corners that close the picture.
        const CDisplayList& recorded = m_MetaFileDC.GetDisplayList();
        CDisplayList drawing;
        for (int i = 0; i + 4 < recorded.GetCount(); ++i)
            drawing.Add(recorded[i], recorded.StateOf(recorded[i]));
        m_pPrintDC->PlayDisplayList(drawing, 1.0, AfxLogicalToDevice(m_pPrintDC->GetDrawState(), POINT{0, 0}));
        pTitleDC = m_pPrintDC;
    } else {
        OnDraw(pDC);
    }

    CTreeDoc* pDoc = GetTreeDoc();
    const int diagramKind = pDoc && pDoc->m_pDiagram ? pDoc->m_pDiagram->m_nKind : 0;
    CString title = PageTitle(diagramKind, m_bExportToMetaFile);
    CRect titleArea(origin.x, origin.y, origin.x + draw.Width(), origin.y - 3 * h);
    pTitleDC->FillSolidRect(&titleArea, RGB(255, 255, 255));
    TEXTMETRIC tm = {};
    pTitleDC->GetTextMetrics(&tm);
    pTitleDC->TextOut(origin.x + tm.tmAveCharWidth * 6 / 5, origin.y, title);

    if (CGraphicsContainer* pContainer = GetContainer())
        pContainer->m_pSelected = nullptr;
}

void CTreeView::OnEndPrinting(CDC* pDC, CPrintInfo*)
{
    if (m_bExportToMetaFile) {
        DeleteEnhMetaFile(CloseMetaFileReporting(m_MetaFileDC));
        if (pDC)
            pDC->SetAttribDC(nullptr);
        m_pPrintDC = nullptr;
    }
    m_bExportToMetaFile = FALSE;
}

CDC* CTreeView::GetPrintDC(CDC* pDC)
{
    if (!m_bExportToMetaFile)
        return pDC;
    m_MetaFileDC.SetAttribDC(m_MetaFileDC.m_hDC);
    return &m_MetaFileDC;
}

BOOL CTreeView::DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                               CPrintPreviewState* pState)
{
    if (m_bExportToMetaFile)
        return TRUE;
    return CView::DoPrintPreview(nIDResource, pPrintView, pPreviewViewClass, pState);
}

void CTreeView::OnExportDiagramToEmf()
{
    ExportFlags flags(m_bExportToMetaFile);
    CView::OnFilePrintPreview();
}

void CTreeInheritTypeView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CTreeView::OnPrint(pDC, pInfo);
}
