#pragma once
// Printing: the printers the program may print to, the print dialog, the state of one print job
// (CPrintInfo), where printed pages go, and the application's File > Print Setup.
//
// The first printer is always the PDF printer: its pages are A4 at 300 pixels per inch and go to
// a PDF file (the document's title and ".pdf") in the print folder (AfxSetPrintFolder; the
// working folder by default). The other printers are the destinations the system's print service
// (CUPS) lists; a page of theirs is printed from the same PDF with the service's "lp". A test
// installs its own list. With no printer every print command says so in a message.
//
// The pages of a job are display lists (one per page, in the page's device context's screen
// pixels); the PDF itself is written by the writer the front end installs (AfxSetPdfWriter).

#include "platform/core/String.h"
#include "platform/gdi/DisplayList.h"
#include "platform/gdi/Geometry.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Resources.h"

#include <functional>
#include <memory>
#include <vector>

// The PDF printer's page: A4 at 300 pixels per inch.
#define AFX_PRINTER_DPI 300
#define AFX_PRINTER_PAGE_WIDTH 2480
#define AFX_PRINTER_PAGE_HEIGHT 3508
// The name of the PDF printer.
extern const char* const AfxPdfPrinterName;

// The print dialog's settings, under Windows' names.
struct PRINTDLG
{
    DWORD Flags = 0;
    WORD nFromPage = 1;
    WORD nToPage = 0xFFFF;
    WORD nMinPage = 1;
    WORD nMaxPage = 0xFFFF;
    WORD nCopies = 1;
};

// File > Print's dialog (and File > Print Setup's, bPrintSetupOnly): the printer (cmb4, the
// printers of AfxGetPrinterNames) and OK or Cancel. Headless a modal script answers it
// (UserSelect(cmb4, i), UserClick(IDOK)); with a presenter installed (AfxSetPrintDialogPresenter:
// the on-screen front end's print dialog) and no script waiting for it, the presenter takes the
// choice instead of the dialog's own window.
class CPrintDialog : public CDialog
{
    DECLARE_DYNAMIC(CPrintDialog)

public:
    explicit CPrintDialog(BOOL bPrintSetupOnly = FALSE, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    INT_PTR DoModal() override;
    // The chosen printer.
    CString GetDeviceName() const { return m_strDevice; }
    int GetFromPage() const { return m_pd.nFromPage; }
    int GetToPage() const { return m_pd.nToPage; }
    // File > Print Setup's dialog: the printer only, no pages.
    BOOL IsSetupOnly() const { return m_bSetupOnly; }

    PRINTDLG m_pd;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    const ResDialogTemplate* GetDialogTemplate() const override;

private:
    BOOL m_bSetupOnly = FALSE;
    CString m_strDevice;
    ResDialogTemplate m_template;
};

// The state of one print job, as a view's printing steps see it.
struct CPrintInfo
{
    BOOL m_bPreview = FALSE;  // Print Preview
    BOOL m_bDirect = FALSE;   // Print Direct: no print dialog
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CString m_strPrinterName; // the printer the job goes to
    CRect m_rectDraw;         // the printable area of the current page, logical units
    CPrintDialog* m_pPD;      // the job's print dialog
    void* m_lpUserData = nullptr;

    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};

// The printers, the default one first; empty when none is set up (or the print service's tools
// are not installed).
std::vector<CString> AfxGetPrinterNames();
// Replaces where the printers come from (tests); an empty function restores the print service.
void AfxSetPrinterSource(std::function<std::vector<CString>()> source);
// A print dialog shown by other means: called with the printer to offer first; answers TRUE for
// OK with the chosen printer in strPrinter and the chosen pages in dialog.m_pd (nFromPage,
// nToPage within nMinPage and nMaxPage), FALSE for Cancel. An empty function restores the
// dialog's own window.
typedef std::function<BOOL(CPrintDialog& dialog, CString& strPrinter)> PrintDialogPresenter;
void AfxSetPrintDialogPresenter(PrintDialogPresenter presenter);

// The printer File > Print Setup chose: listed first by AfxGetPrinterNames while it is among the
// printers (empty: the first of the list as it comes).
void AfxSetDefaultPrinter(const CString& printer);
CString AfxGetDefaultPrinter();
// The message shown when a print command finds no printer.
extern const char* const AfxNoPrinterMessage;
// Shows that message; used by every print command that needs a printer.
void AfxReportNoPrinter();

// The print preview's state, which the class library's preview keeps for its frame; nothing here.
struct CPrintPreviewState
{
};

// ---- Where printed pages go ----
// Writes pages (screen pixels of pages nPageWidth x nPageHeight) as a PDF file; FALSE on failure.
typedef std::function<BOOL(LPCTSTR lpszPath, const std::vector<CDisplayList>& pages, int nPageWidth, int nPageHeight)>
    PdfWriter;
void AfxSetPdfWriter(PdfWriter writer);
BOOL AfxHasPdfWriter();
// The folder the PDF printer writes into; empty restores the working folder.
void AfxSetPrintFolder(LPCTSTR lpszFolder);
CString AfxGetPrintFolder();

// The last job that ended, for tests and the preview: the printer, the PDF file (printing only),
// the pages, and whether it was a preview.
struct CPrintedJob
{
    CString printer;
    CString path;
    BOOL preview = FALSE;
    std::vector<CDisplayList> pages;
};
const CPrintedJob& AfxGetLastPrintJob();
void AfxClearLastPrintJob();
// Sends a job's pages to its printer: the PDF printer writes the file named after lpszTitle in the
// print folder; another printer gets the same file through "lp". Says so and returns FALSE when the
// pages could not be written.
BOOL AfxPrintPages(const CString& printer, const CString& title, const std::vector<CDisplayList>& pages);
// The same for pages the caller gives up: the job record keeps them without a copy.
BOOL AfxPrintPages(const CString& printer, const CString& title, std::vector<CDisplayList>&& pages);
void AfxRememberPrintJob(CPrintedJob job);
