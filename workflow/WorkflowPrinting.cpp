// The workflow's printing over tiled pages with a header line, its export as an enhanced
// metafile (".emf") and a placeable Windows metafile (".wmf"), and Change Font.
//
// A print run tiles the diagram column by column: page n lies in column (n - 1) div rows and row
// (n - 1) mod rows; the top three text lines of every page are the header band, and each page row
// continues exactly where the usable area of the row above ended. The export opens a page view for
// a moment: its first page is recorded into the metafile, which is then closed and converted.

#include "workflow/WorkflowView.h"

#include "common/ShellServices.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "common/UserReport.h"
#include "common/PrintPages.h"
#include "model/HtmlBookPages.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Printing.h"
#include "platform/ui/WinApp.h"
#include "resource.h"
#include "workflow/WorkflowEMFPrint.h"
#include "workflow/WorkflowRecords.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The class library's message of a command that failed, and its idle status line.
const UINT kCommandFailed = 61705;
const UINT kIdleMessage = 57345;
// The folder beside a page in which its diagram pictures lie.
const char* const kDiagramFolder = "WorkflowState Diagrams";

void DebugOutput(const char* text)
{
    std::fputs(text, stderr);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Tiling and printing

CSize CWorkflowView::GetPrintExtent()
{
    long right = 0, bottom = 0;
    if (CWorkflowDoc* pDoc = GetDocument())
        for (POSITION pos = pDoc->m_processList.GetHeadPosition(); pos;) {
            auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetNext(pos));
            right = std::max<long>(right, pBox->m_rcBox.right);
            bottom = std::min<long>(bottom, pBox->m_rcBox.bottom);
        }
    return CSize(right + 10, 10 - bottom);
}

void CWorkflowView::TilePages(CDC* pDC, CPrintInfo* pInfo)
{
    pDC->SetMapMode(MM_LOENGLISH);
    CRect page(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    pDC->DPtoLP(&page);
    page.top -= 3 * PrintTextHeight(pDC);
    const CSize extent = GetPrintExtent();
    m_nPagesAcross = PrintPagesFor(extent.cx, page.right - page.left);
    m_nPagesDown = PrintPagesFor(extent.cy, page.top - page.bottom);
    m_nPageColumn = 0;
    m_nPageRow = 0;
    pInfo->SetMaxPage((WORD)(m_nPagesAcross * m_nPagesDown));
}

void CWorkflowView::RecordMetaFileOpening(CDC* pPrintDC)
{
    const CSize extent = GetPrintExtent();
    m_dcMetaFile.SetMapMode(MM_LOENGLISH);
    m_dcMetaFile.SetWindowOrg(0, 0);
    m_dcMetaFile.SetAttribDC(pPrintDC->m_hAttribDC);
    m_pPrintDC = pPrintDC;
    // Lines of no length at the corners, so that the picture covers the diagram with its margins.
    const POINT corners[] = {{0, 0}, {extent.cx, 0}, {0, -extent.cy}, {extent.cx, -extent.cy}};
    for (const POINT& corner : corners) {
        m_dcMetaFile.MoveTo(corner);
        m_dcMetaFile.LineTo(corner);
    }
    CRect bounds(0, 0, extent.cx, -extent.cy);
    m_dcMetaFile.SetBoundsRect(&bounds);
}

void CWorkflowView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    BeginPrintRunLookups();
    TilePages(pDC, pInfo);
    if (!m_bExportMetaFile)
        return;
    CWorkflowDoc* pDoc = GetDocument();
    CString folder = BookProjectFolder();
    AfxCreateDirectory(folder);
    folder += CString("\\") + kDiagramFolder;
    AfxCreateDirectory(folder);
    AfxCreateDirectory(folder + "\\ObjectTreeDgrm");
    CString defaultName;
    if (pDoc && pDoc->m_pProcess)
        defaultName.Format("%s_%ld.emf", (LPCTSTR)SafeFileName(pDoc->m_pProcess->m_strName), pDoc->m_pProcess->m_nProcessID);

    CString title;
    title.LoadString(NativeLanguageMode ? IDS_SAVE_ENHANCED_METAFILE + 10000 : IDS_SAVE_ENHANCED_METAFILE);
    CFileDialog dialog(FALSE, "emf", defaultName, OFN_OVERWRITEPROMPT,
                       "Enhanced Metafile (*.emf) |*.emf| All Files (*.*) |*.*||", this);
    const CString initialFolder = NormalizePath(folder);
    dialog.m_ofn.lpstrInitialDir = initialFolder;
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK) {
        m_bExportMetaFile = FALSE;
        return;
    }
    // The full path the dialog gave: the working folder stays as it is.
    if (!m_dcMetaFile.CreateEnhanced(nullptr, dialog.GetPathName(), nullptr, nullptr))
        std::fputs("Cannot create Metafile DC\n", stdout);
    m_bMetaFilePageDrawn = FALSE;
    if (m_dcMetaFile.IsRecording())
        RecordMetaFileOpening(pDC);
    else
        m_pPrintDC = pDC;
}

CDC* CWorkflowView::GetDrawingDC(CDC* pDC)
{
    if (!m_bExportMetaFile || !m_dcMetaFile.IsRecording())
        return pDC;
    m_dcMetaFile.SetAttribDC(pDC->m_hAttribDC);
    return &m_dcMetaFile;
}

void CWorkflowView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_bExportMetaFile) {
        if (m_bMetaFilePageDrawn)
            return;
        m_bMetaFilePageDrawn = TRUE;
    }
    const int rows = std::max(1, m_nPagesDown);
    const int page = (int)pInfo->m_nCurPage - 1;
    m_nPageColumn = page / rows;
    m_nPageRow = page % rows;

    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const int t = tm.tmHeight;
    const CRect& draw = pInfo->m_rectDraw;
    const int w = draw.right - draw.left;
    const int rowOffset = m_nPageRow * (draw.bottom + 3 * t - draw.top);
    pDC->SetWindowOrg(m_nPageColumn * w, 3 * t + rowOffset);

    CDC* pDrawDC = GetDrawingDC(pDC);
    OnDraw(pDrawDC);
    CDC* pHeaderDC = pDC;
    if (m_bExportMetaFile && m_pPrintDC) {
        if (m_pPrintDC != pDrawDC) {
            if (m_pPrintDC != pDC)
                m_pPrintDC->SetWindowOrg(m_nPageColumn * w, 3 * t + rowOffset);
            OnDraw(m_pPrintDC);
        }
        pHeaderDC = m_pPrintDC;
    }

    // The header band hides what the diagram has in the page's top lines.
    CBrush white(RGB(255, 255, 255));
    CRect band(m_nPageColumn * w, rowOffset, m_nPageColumn * w + w, rowOffset + 4 * t);
    band.NormalizeRect();
    pHeaderDC->FillRect(&band, &white);
    CWorkflowDoc* pDoc = GetDocument();
    CString header;
    header.Format("Workflow of %s. (%s)", pDoc && pDoc->m_pProcess ? (LPCTSTR)pDoc->m_pProcess->m_strName : "",
                  (LPCTSTR)theApp.m_strModelPath);
    pHeaderDC->TextOut(m_nPageColumn * w + tm.tmAveCharWidth, rowOffset + 3 * t, header);
}

void CWorkflowView::OnEndPrinting(CDC*, CPrintInfo*)
{
    EndPrintRunLookups();
    if (!m_bExportMetaFile)
        return;
    DeleteEnhMetaFile(CloseMetaFile());
    // The print context goes with the run: the metafile context answers for itself again.
    m_dcMetaFile.SetAttribDC(nullptr);
    m_pPrintDC = nullptr;
    m_bExportMetaFile = FALSE;
}

// ---------------------------------------------------------------------------------------------
// The metafile export

void CWorkflowView::OnExportDiagramToEmf()
{
    m_bExportMetaFile = TRUE;
    OnFilePrintPreview();
}

void CWorkflowView::OnFilePrintPreview()
{
    m_bExportMetaFile = TRUE;
    auto* pState = new CPrintPreviewState;
    if (!DoMetaFilePreview(this, pState)) {
        AfxMessageBox(kCommandFailed, MB_OK);
        delete pState;
    }
}

BOOL CWorkflowView::DoMetaFilePreview(CView* pPrintView, CPrintPreviewState* pState)
{
    CFrameWnd* pFrame = pPrintView ? pPrintView->GetParentFrame() : nullptr;
    if (!pFrame || pFrame->IsIconic())
        pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (!pFrame)
        return FALSE;
    auto* pPage = new CWorkflowEMFPrint;
    CRect client;
    pFrame->GetClientRect(&client);
    if (!pPage->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, pFrame, AFX_IDW_PANE_FIRST, nullptr)) {
        if (pPage->m_hWnd)
            pPage->DestroyWindow();
        else
            delete pPage;
        return FALSE;
    }
    pPage->m_pPreviewState = pState;
    pPage->m_pOrigView = pFrame->GetActiveView();
    const BOOL bRecorded = pPage->SetPrintView(pPrintView);
    // The page is recorded: the run's look-ups end with it.
    if (auto* pWorkflow = dynamic_cast<CWorkflowView*>(pPrintView))
        pWorkflow->EndPrintRunLookups();
    if (!bRecorded) {
        // Nothing was recorded: the preview ends without a file.
        EndMetaFilePreview(pPage->m_pPreviewDC, pPage->m_pPreviewInfo, pPage);
        return TRUE;
    }
    pFrame->RecalcLayout();

    HENHMETAFILE hemf = CloseMetaFile();
    // The preview's context goes with the page view.
    m_dcMetaFile.SetAttribDC(nullptr);
    if (hemf && !SavePlaceableMetaFile(hemf, m_strMetaFilePath + ".wmf"))
        ReportFileNotWritten(m_strMetaFilePath + ".wmf", errno);
    DeleteEnhMetaFile(hemf);
    m_pPrintDC = nullptr;
    EndMetaFilePreview(pPage->m_pPreviewDC, pPage->m_pPreviewInfo, pPage);
    return TRUE;
}

HENHMETAFILE CWorkflowView::CloseMetaFile()
{
    return CloseMetaFileReporting(m_dcMetaFile);
}

void CWorkflowView::EndMetaFilePreview(CDC*, CPrintInfo*, CWorkflowEMFPrint* pPageView)
{
    CFrameWnd* pFrame = pPageView ? pPageView->GetParentFrame() : nullptr;
    CView* pOrig = pPageView ? pPageView->m_pOrigView : nullptr;
    if (pPageView)
        pPageView->DestroyWindow();
    if (pFrame) {
        if (pOrig)
            pFrame->SetActiveView(pOrig);
        if (pFrame != GetParentFrame())
            if (CFrameWnd* pOwn = GetParentFrame())
                pOwn->SetActiveView(this);
        pFrame->RecalcLayout();
        CString idle;
        if (idle.LoadString(kIdleMessage) && theStatusBar.m_hWnd)
            theStatusBar.SetPaneText(0, idle);
        pFrame->Invalidate(TRUE);
    }
}

void CWorkflowView::BeginMetaFilePrinting(CDC* pDC, CPrintInfo* pInfo)
{
    BeginPrintRunLookups();
    TilePages(pDC, pInfo);
    CWorkflowDoc* pDoc = GetDocument();
    CProcessObject* pProcess = pDoc ? pDoc->m_pProcess : nullptr;
    CString page = pProcess ? pProcess->GetHtmlBookFile() : CString("none");
    CString folder, name;
    if (page.IsEmpty() || page == "none") {
        // Without a page the pictures go to the project's folder, named as the book names files.
        folder = BookProjectFolder();
        AfxCreateDirectory(folder);
        folder += "\\";
        if (pProcess)
            name.Format("%s_%ld", (LPCTSTR)pProcess->m_strName, pProcess->m_nProcessID);
    } else {
        if (page.Right(1) == "\\")
            page = page.Left(page.GetLength() - 1);
        const int slash = std::max(page.ReverseFind('\\'), page.ReverseFind('/'));
        folder = page.Left(slash + 1);
        name = page.Mid(slash + 1);
        if (name.Find('.') >= 0)
            name = name.Left(name.Find('.'));
    }
    folder += kDiagramFolder;
    if (!AfxIsDirectory(folder))
        AfxCreateDirectory(folder);
    m_strMetaFilePath = folder + "\\" + SafeFileName(name);
    const CString file = m_strMetaFilePath + ".emf";
    if (!m_dcMetaFile.CreateEnhanced(nullptr, file, nullptr, nullptr)) {
        std::fputs("Cannot create Metafile DC\n", stdout);
        CString message;
        AfxFormatString1(message, IDS_CANNOT_CREATE_FILE, NormalizePath(file));
        theApp.WriteLog(message);
        AfxMessageBox(message, MB_OK);
    }
    m_bMetaFilePageDrawn = FALSE;
    if (m_dcMetaFile.IsRecording())
        RecordMetaFileOpening(pDC);
    else
        m_pPrintDC = pDC;
}

// ---------------------------------------------------------------------------------------------
// The placeable Windows metafile

WORD PlaceableHeaderChecksum(const BYTE* pHeader)
{
    WORD sum = 0;
    for (int i = 0; i < 10; ++i)
        sum ^= WORD(pHeader[2 * i] | (pHeader[2 * i + 1] << 8));
    return sum;
}

BOOL MapFileReadWrite(LPCTSTR lpszFileName, LPCTSTR, MAPPEDFILE* pMapping, DWORD dwCreation, DWORD dwSize)
{
    if (!lpszFileName || !pMapping)
        return FALSE;
    const int flags = O_RDWR | O_CREAT | (dwCreation == CREATE_ALWAYS ? O_TRUNC : 0);
    pMapping->hFile = ::open(NormalizePath(lpszFileName).GetString(), flags | O_CLOEXEC, 0644);
    if (pMapping->hFile < 0)
        return FALSE;
    // The blocks are reserved, not only the size set: a mapping of a sparse file on a full disk
    // ends the program with SIGBUS at the first write instead of failing here.
    if (dwSize == 0 || ::ftruncate(pMapping->hFile, 0) != 0 || ::posix_fallocate(pMapping->hFile, 0, (off_t)dwSize) != 0) {
        ::close(pMapping->hFile);
        pMapping->hFile = -1;
        return FALSE;
    }
    void* view = ::mmap(nullptr, dwSize, PROT_READ | PROT_WRITE, MAP_SHARED, pMapping->hFile, 0);
    if (view == MAP_FAILED) {
        ::close(pMapping->hFile);
        pMapping->hFile = -1;
        return FALSE;
    }
    pMapping->hMapping = dwSize;
    pMapping->lpView = view;
    return TRUE;
}

BOOL UnmapFile(MAPPEDFILE* pMapping)
{
    if (pMapping->lpView)
        ::munmap(pMapping->lpView, pMapping->hMapping);
    pMapping->lpView = nullptr;
    pMapping->hMapping = 0;
    if (pMapping->hFile >= 0)
        ::close(pMapping->hFile);
    pMapping->hFile = -1;
    return TRUE;
}

BOOL SavePlaceableMetaFile(HENHMETAFILE hemf, LPCTSTR lpszFileName)
{
    if (!lpszFileName || !*lpszFileName) {
        DebugOutput("SPM: No Filename specified\r\n");
        return FALSE;
    }
    ENHMETAHEADER header = {};
    if (!GetEnhMetaFileHeader(hemf, sizeof header, &header)) {
        DebugOutput("SPM: GetEnhMetaFileHeader failed\r\n");
        return FALSE;
    }
    CDC screen;
    const UINT n = GetWinMetaFileBits(hemf, 0, nullptr, MM_TEXT, screen.m_hDC);
    if (n == 0) {
        DebugOutput("SPM: GetWinMetaFileBits failed\r\n");
        return FALSE;
    }
    // Made in memory, then written beside the file and renamed over it when complete: a full disk
    // fails the write and leaves the earlier file as it was.
    std::vector<BYTE> bytes(n + 22, 0);
    BYTE* pBytes = bytes.data();
    auto put16 = [pBytes](int at, WORD value) {
        pBytes[at] = BYTE(value & 0xFF);
        pBytes[at + 1] = BYTE(value >> 8);
    };
    const int dpiX = screen.GetDeviceCaps(LOGPIXELSX), dpiY = screen.GetDeviceCaps(LOGPIXELSY);
    auto inches = [](LONG pixels, int dpi) { return WORD(int16_t(std::lround(pixels * 1000.0 / dpi))); };
    put16(0, 0xCDD7);
    put16(2, 0x9AC6);
    put16(4, 0);
    put16(6, inches(header.rclBounds.left, dpiX));
    put16(8, inches(header.rclBounds.top, dpiY));
    put16(10, inches(header.rclBounds.right, dpiX));
    put16(12, inches(header.rclBounds.bottom, dpiY));
    put16(14, 1000);
    put16(20, PlaceableHeaderChecksum(pBytes));
    if (GetWinMetaFileBits(hemf, n, pBytes + 22, MM_TEXT, screen.m_hDC) != n) {
        DebugOutput("SPM: GetWinMetaFileBits failed\r\n");
        return FALSE;
    }
    CReplacementFile file;
    if (!file.Open(NormalizePath(lpszFileName)) || std::fwrite(bytes.data(), 1, bytes.size(), file.GetStream()) != bytes.size() ||
        !file.Commit()) {
        // The caller reports the system's reason.
        const int error = errno;
        file.Abandon();
        DebugOutput("SPM: the file could not be written\r\n");
        errno = error;
        return FALSE;
    }
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Change Font

void CWorkflowView::OnChangeFont()
{
    theApp.ChooseDisplayFont(1);
    Invalidate(TRUE);
}

// ---------------------------------------------------------------------------------------------
// The page view

IMPLEMENT_DYNCREATE(CWorkflowEMFPrint, CScrollView)

CWorkflowEMFPrint::CWorkflowEMFPrint() = default;

CWorkflowEMFPrint::~CWorkflowEMFPrint()
{
    delete m_pPreviewDC;
    delete m_pPreviewInfo;
    delete m_pPreviewState;
}

BOOL CWorkflowEMFPrint::SetPrintView(CView* pPrintView)
{
    m_pPrintView = pPrintView;
    m_pPreviewInfo = new CPrintInfo;
    m_pPreviewInfo->m_bPreview = TRUE;
    m_pPreviewDC = new CDC;
    if (!pPrintView || !pPrintView->OnPreparePrinting(m_pPreviewInfo))
        return FALSE;
    m_dcPrint.m_bPrinting = TRUE;
    m_dcPrint.SetDevicePage(AFX_PRINTER_DPI, AFX_PRINTER_PAGE_WIDTH, AFX_PRINTER_PAGE_HEIGHT);
    m_pPreviewDC->m_bPrinting = TRUE;
    m_pPreviewDC->SetDevicePage(AFX_PRINTER_DPI, AFX_PRINTER_PAGE_WIDTH, AFX_PRINTER_PAGE_HEIGHT);
    const int saved = m_dcPrint.SaveDC();
    if (auto* pWorkflow = dynamic_cast<CWorkflowView*>(pPrintView))
        pWorkflow->BeginMetaFilePrinting(m_pPreviewDC, m_pPreviewInfo);
    else
        pPrintView->OnBeginPrinting(m_pPreviewDC, m_pPreviewInfo);
    m_dcPrint.RestoreDC(saved);
    m_sizePrinterPPI = CSize(m_dcPrint.GetDeviceCaps(LOGPIXELSX), m_dcPrint.GetDeviceCaps(LOGPIXELSY));
    UINT pages = m_pPreviewInfo->GetMaxPage() == 0xFFFF ? 1 : m_pPreviewInfo->GetMaxPage();
    m_nPages = std::clamp<UINT>(pages, 1, 2);
    SetScrollSizes(MM_TEXT, CSize(1, 1));
    SetCurrentPage(m_pPreviewInfo->m_nCurPage, TRUE);
    // One paint at once: the print view prints page one into the metafile before this returns.
    CClientDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
    return TRUE;
}

void CWorkflowEMFPrint::SetCurrentPage(UINT nPage, BOOL)
{
    m_nCurrentPage = std::max<UINT>(1, nPage);
}

void CWorkflowEMFPrint::OnPrepareDC(CDC* pDC, void* pInfo)
{
    CScrollView::OnPrepareDC(pDC, pInfo);
    pDC->SetMapMode(MM_TEXT);
}

CRect CWorkflowEMFPrint::PositionPage() const
{
    CRect client;
    GetClientRect(&client);
    // The physical page in screen pixels, scaled to fit the window with 8 pixels around it.
    const double pageWidth = AFX_PRINTER_PAGE_WIDTH * 96.0 / m_sizePrinterPPI.cx;
    const double pageHeight = AFX_PRINTER_PAGE_HEIGHT * 96.0 / m_sizePrinterPPI.cy;
    const double scale = std::max(0.01, std::min((client.Width() - 16) / pageWidth, (client.Height() - 16) / pageHeight));
    const int w = (int)(pageWidth * scale), h = (int)(pageHeight * scale);
    const int left = std::max(8, (client.Width() - w) / 2);
    return CRect(left, 8, left + w, 8 + h);
}

void CWorkflowEMFPrint::OnDraw(CDC* pDC)
{
    if (!m_pPrintView || !m_pPreviewInfo || !m_pPreviewDC)
        return;
    const CRect page = PositionPage();
    // The page frame: a rounded black border four pixels wide, the shadow, the white page.
    {
        CPen frame(PS_SOLID, 4, RGB(0, 0, 0));
        CPen* pOldPen = pDC->SelectObject(&frame);
        HGDIOBJ hOldBrush = pDC->SelectStockObject(NULL_BRUSH);
        pDC->RoundRect(&page, CPoint(17, 17));
        CPen shadow(PS_SOLID, 3, GetSysColor(COLOR_BTNSHADOW));
        pDC->SelectObject(&shadow);
        pDC->MoveTo(page.right + 1, page.top + 3);
        pDC->LineTo(page.right + 1, page.bottom + 1);
        pDC->MoveTo(page.left + 3, page.bottom + 1);
        pDC->LineTo(page.right + 1, page.bottom + 1);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(hOldBrush);
        CRect inside(page.left + 1, page.top + 1, page.right - 2, page.bottom - 2);
        pDC->FillSolidRect(&inside, RGB(255, 255, 255));
    }
    // The page itself, printed by the print view and shown scaled into the frame.
    m_pPreviewInfo->m_nCurPage = m_nCurrentPage;
    m_pPreviewDC->ClearDisplayList();
    m_pPrintView->OnPrepareDC(m_pPreviewDC, m_pPreviewInfo);
    m_pPreviewInfo->m_rectDraw.SetRect(0, 0, AFX_PRINTER_PAGE_WIDTH, AFX_PRINTER_PAGE_HEIGHT);
    m_pPreviewDC->DPtoLP(&m_pPreviewInfo->m_rectDraw);
    // The page is printed into the preview context (and, while exporting, into the metafile);
    // the page view stands for the moment of the export only, so its window shows the frame.
    m_pPrintView->OnPrint(m_pPreviewDC, m_pPreviewInfo);
}
