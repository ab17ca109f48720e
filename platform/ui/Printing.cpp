#include "platform/ui/Printing.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"

#include <cstdio>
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

} // namespace

const char* const AfxNoPrinterMessage =
    "No printer is set up on this computer. Add a printer in the system's printer settings, then try again.";

std::vector<CString> AfxGetPrinterNames()
{
    return PrinterSource() ? PrinterSource()() : SystemPrinters();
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
    std::vector<CString> printers = AfxGetPrinterNames();
    if (printers.empty()) {
        AfxReportNoPrinter();
        return;
    }
    // STUB: the printer set-up dialog is not built; the command names the printer jobs go to.
    CString text;
    text.Format("Documents are printed on \"%s\".", printers.front().GetString());
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}
