#pragma once
// Printing: the printers the program may print to, the state of one print job (CPrintInfo), and
// the application's File > Print Setup. The printers are the destinations the system's print
// service (CUPS) lists; a test installs its own list. With no printer every print command says
// so in a message instead of doing nothing.

#include "platform/core/String.h"
#include "platform/gdi/Geometry.h"

#include <functional>
#include <vector>

// The state of one print job, as a view's printing steps see it.
struct CPrintInfo
{
    BOOL m_bPreview = FALSE;  // Print Preview
    BOOL m_bDirect = FALSE;   // Print Direct: no print dialog
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CString m_strPrinterName; // the printer the job goes to
    CRect m_rectDraw;         // the printable area of the current page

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
// The message shown when a print command finds no printer.
extern const char* const AfxNoPrinterMessage;
// Shows that message; used by every print command that needs a printer.
void AfxReportNoPrinter();
