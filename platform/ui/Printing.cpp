#include "platform/ui/Printing.h"

#include "platform/core/File.h"
#include "platform/core/Path.h"
#include "platform/sys/Process.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/WinApp.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

std::function<std::vector<CString>()>& PrinterSource()
{
    static std::function<std::vector<CString>()> source;
    return source;
}

// The destinations CUPS knows, by its own listing: "lpstat -d" names the default, "lpstat -e" all
// of them. A machine without the print service's tools has no printer.
std::vector<CString> SystemPrinters()
{
    auto lines = [](const char* command) {
        std::vector<CString> result;
        FILE* pipe = popen(command, "r");
        if (!pipe)
            return result;
        char line[512];
        while (std::fgets(line, sizeof line, pipe)) {
            CString text = line;
            text.Trim();
            if (!text.IsEmpty())
                result.push_back(text);
        }
        pclose(pipe);
        return result;
    };
    std::vector<CString> printers = lines("lpstat -e 2>/dev/null");
    std::vector<CString> fallback = lines("lpstat -d 2>/dev/null");
    // "system default destination: NAME"
    if (!fallback.empty()) {
        int colon = fallback.front().Find(": ");
        CString name = colon < 0 ? CString() : fallback.front().Mid(colon + 2);
        for (size_t i = 1; i < printers.size(); ++i)
            if (printers[i] == name)
                std::swap(printers[0], printers[i]);
    }
    return printers;
}

PrintDialogPresenter& PrintingPresenter()
{
    static PrintDialogPresenter presenter;
    return presenter;
}

CString& DefaultPrinter()
{
    static CString printer;
    return printer;
}

PdfWriter& Writer()
{
    static PdfWriter writer;
    return writer;
}

CString& PrintFolder()
{
    static CString folder;
    return folder;
}

CPrintedJob& LastJob()
{
    static CPrintedJob job;
    return job;
}

// A file name made of a title: characters a file name cannot hold become "_".
CString FileNameOf(const CString& title)
{
    CString name = title;
    name.Trim();
    for (int i = 0; i < name.GetLength(); ++i) {
        char c = name[i];
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
            name.SetAt(i, '_');
    }
    return name.IsEmpty() ? CString("Untitled") : name;
}

} // namespace

const char* const AfxPdfPrinterName = "Print to PDF";

// ---- The print dialog ----

IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : m_bSetupOnly(bPrintSetupOnly)
{
    m_pParentWnd = pParentWnd;
    m_pd.Flags = dwFlags;
}

const ResDialogTemplate* CPrintDialog::GetDialogTemplate() const
{
    return &m_template;
}

INT_PTR CPrintDialog::DoModal()
{
    // A presenter (the screen's print dialog) takes the choice, unless a script answers this one.
    if (PrintingPresenter() && !CModalScripts::Instance().Has(*this)) {
        std::vector<CString> printers = AfxGetPrinterNames();
        CString printer = printers.empty() ? CString() : printers.front();
        m_pd.nFromPage = m_pd.nMinPage;
        m_pd.nToPage = m_pd.nMaxPage;
        if (!PrintingPresenter()(*this, printer))
            return IDCANCEL;
        m_strDevice = printer;
        return IDOK;
    }
    m_template = ResDialogTemplate();
    m_template.cx = 262;
    m_template.cy = 66;
    m_template.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    m_template.caption = m_bSetupOnly ? "Print Setup" : "Print";
    const auto Control = AfxCommonDialogControl;
    m_template.controls.push_back(Control("STATIC", "&Name:", stc1, 7, 9, 30, 9, SS_LEFT));
    m_template.controls.push_back(
        Control("COMBOBOX", "", cmb4, 40, 7, 158, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP));
    m_template.controls.push_back(Control("STATIC", "", stc2, 40, 25, 158, 9, SS_LEFT));
    m_template.controls.push_back(Control("BUTTON", "OK", IDOK, 206, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP));
    m_template.controls.push_back(Control("BUTTON", "Cancel", IDCANCEL, 206, 24, 50, 14, BS_PUSHBUTTON | WS_TABSTOP));
    return CDialog::DoModal();
}

BOOL CPrintDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* pPrinters = static_cast<CComboBox*>(GetDlgItem(cmb4));
    for (const CString& name : AfxGetPrinterNames())
        pPrinters->AddString(name);
    pPrinters->SetCurSel(0);
    CString pages;
    if (!m_bSetupOnly && m_pd.nMaxPage != 0xFFFF)
        pages.Format("Pages %d to %d", (int)m_pd.nMinPage, (int)m_pd.nMaxPage);
    SetDlgItemText(stc2, pages);
    return TRUE;
}

void CPrintDialog::OnOK()
{
    auto* pPrinters = static_cast<CComboBox*>(GetDlgItem(cmb4));
    int chosen = pPrinters->GetCurSel();
    if (chosen >= 0)
        pPrinters->GetLBText(chosen, m_strDevice);
    m_pd.nFromPage = m_pd.nMinPage;
    m_pd.nToPage = m_pd.nMaxPage;
    CDialog::OnOK();
}

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE)) {}

CPrintInfo::~CPrintInfo()
{
    delete m_pPD;
}

// ---- Where pages go ----

void AfxSetPdfWriter(PdfWriter writer)
{
    Writer() = std::move(writer);
}

BOOL AfxHasPdfWriter()
{
    return Writer() ? TRUE : FALSE;
}

void AfxSetPrintFolder(LPCTSTR lpszFolder)
{
    PrintFolder() = lpszFolder ? CString(lpszFolder) : CString();
}

CString AfxGetPrintFolder()
{
    if (!PrintFolder().IsEmpty())
        return NormalizePath(PrintFolder());
    char here[4096];
    return getcwd(here, sizeof here) ? CString(here) : CString(".");
}

const CPrintedJob& AfxGetLastPrintJob()
{
    return LastJob();
}

void AfxClearLastPrintJob()
{
    LastJob() = CPrintedJob();
}

void AfxRememberPrintJob(CPrintedJob job)
{
    LastJob() = std::move(job);
}

BOOL AfxPrintPages(const CString& printer, const CString& title, const std::vector<CDisplayList>& pages)
{
    return AfxPrintPages(printer, title, std::vector<CDisplayList>(pages));
}

BOOL AfxPrintPages(const CString& printer, const CString& title, std::vector<CDisplayList>&& pages)
{
    const bool pdf = printer.IsEmpty() || printer == AfxPdfPrinterName;
    CString folder = pdf ? AfxGetPrintFolder() : NormalizePath(AfxGetTempFolder());
    CString path = folder + "/" + FileNameOf(title) + ".pdf";
    const int width = AFX_PRINTER_PAGE_WIDTH * 96 / AFX_PRINTER_DPI;
    const int height = AFX_PRINTER_PAGE_HEIGHT * 96 / AFX_PRINTER_DPI;
    BOOL written = Writer() ? Writer()(path, pages, width, height) : FALSE;
    CPrintedJob job;
    job.printer = pdf ? CString(AfxPdfPrinterName) : printer;
    job.path = written ? path : CString();
    job.pages = std::move(pages);
    AfxRememberPrintJob(std::move(job));
    if (!written) {
        AfxMessageBox("The pages could not be written to \"" + path + "\".", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!pdf) {
        // The print service takes the file; "lp" is started, not waited for.
        CString command = "lp -d " + printer + " " + path;
        if (WinExec(command, 0) < 32) {
            AfxMessageBox("The print service could not be started for \"" + printer + "\".", MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
    }
    return TRUE;
}

const char* const AfxNoPrinterMessage =
    "No printer is set up on this computer. Add a printer in the system's printer settings, then try again.";

std::vector<CString> AfxGetPrinterNames()
{
    std::vector<CString> printers;
    if (PrinterSource()) {
        printers = PrinterSource()();
    } else {
        printers = SystemPrinters();
        printers.insert(printers.begin(), AfxPdfPrinterName);
    }
    // The printer Print Setup chose comes first, while it is still there.
    for (size_t i = 1; i < printers.size(); ++i)
        if (printers[i] == DefaultPrinter()) {
            std::rotate(printers.begin(), printers.begin() + (std::ptrdiff_t)i, printers.begin() + (std::ptrdiff_t)i + 1);
            break;
        }
    return printers;
}

void AfxSetPrintDialogPresenter(PrintDialogPresenter presenter)
{
    PrintingPresenter() = std::move(presenter);
}

void AfxSetDefaultPrinter(const CString& printer)
{
    DefaultPrinter() = printer;
}

CString AfxGetDefaultPrinter()
{
    return DefaultPrinter();
}

void AfxSetPrinterSource(std::function<std::vector<CString>()> source)
{
    PrinterSource() = std::move(source);
}

void AfxReportNoPrinter()
{
    AfxMessageBox(AfxNoPrinterMessage, MB_OK | MB_ICONEXCLAMATION);
}

void CWinApp::OnFilePrintSetup()
{
    if (AfxGetPrinterNames().empty()) {
        AfxReportNoPrinter();
        return;
    }
    // The printer chosen here is the one every later print dialog offers first.
    CPrintDialog dialog(TRUE);
    if (dialog.DoModal() == IDOK && !dialog.GetDeviceName().IsEmpty())
        AfxSetDefaultPrinter(dialog.GetDeviceName());
}
