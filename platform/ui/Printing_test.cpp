// File > Print Setup and the print dialog's presenter: the printer chosen in Print Setup is the
// one every later print dialog offers first; a presenter (the screen's print dialog) answers in
// place of the dialog's own window unless a script waits for the dialog.

#include "platform/ui/Printing.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/WinApp.h"
#include "testing/DialogScript.h"

#include <gtest/gtest.h>

namespace {

struct Printers
{
    Printers() { AfxSetPrinterSource([] { return std::vector<CString>{AfxPdfPrinterName, "Office", "Lab"}; }); }
    ~Printers()
    {
        AfxSetPrinterSource(nullptr);
        AfxSetDefaultPrinter(CString());
        AfxSetPrintDialogPresenter(nullptr);
    }
};

TEST(PrintSetup, TheChosenPrinterComesFirstInEveryLaterPrintDialog)
{
    Printers printers;
    CWinApp app("Printing");
    CString caption;
    DialogScript dialogs;
    dialogs.Add<CPrintDialog>([&](CPrintDialog& dlg) {
        dlg.GetWindowText(caption);
        UserSelect(cmb4, 2);
        UserClick(IDOK);
    });
    app.OnFilePrintSetup();
    EXPECT_EQ(caption, "Print Setup");
    EXPECT_EQ(AfxGetDefaultPrinter(), "Lab");
    const std::vector<CString> expected{"Lab", AfxPdfPrinterName, "Office"};
    EXPECT_EQ(AfxGetPrinterNames(), expected);

    // The next print dialog shows it selected; Cancel in Print Setup keeps it.
    CString offered;
    dialogs.Add<CPrintDialog>([&](CPrintDialog& dlg) {
        auto* pList = static_cast<CComboBox*>(dlg.GetDlgItem(cmb4));
        pList->GetLBText(pList->GetCurSel(), offered);
        UserClick(IDOK);
    });
    CPrintDialog print(FALSE);
    EXPECT_EQ(print.DoModal(), IDOK);
    EXPECT_EQ(offered, "Lab");
    EXPECT_EQ(print.GetDeviceName(), "Lab");
    dialogs.Add<CPrintDialog>([](CPrintDialog&) { UserClick(IDCANCEL); });
    app.OnFilePrintSetup();
    EXPECT_EQ(AfxGetDefaultPrinter(), "Lab");

    // A chosen printer that left the system leaves the list as it comes.
    AfxSetPrinterSource([] { return std::vector<CString>{AfxPdfPrinterName, "Office"}; });
    const std::vector<CString> remaining{AfxPdfPrinterName, "Office"};
    EXPECT_EQ(AfxGetPrinterNames(), remaining);
}

TEST(PrintDialog, APresenterAnswersUnlessAScriptWaits)
{
    Printers printers;
    CString offered;
    BOOL answer = TRUE;
    AfxSetPrintDialogPresenter([&](CPrintDialog& dlg, CString& printer) {
        offered = printer;
        printer = "Office";
        dlg.m_pd.nFromPage = 2;
        dlg.m_pd.nToPage = 3;
        return answer;
    });
    CPrintDialog print(FALSE);
    print.m_pd.nMinPage = 1;
    print.m_pd.nMaxPage = 5;
    EXPECT_EQ(print.DoModal(), IDOK);
    EXPECT_EQ(offered, AfxPdfPrinterName);
    EXPECT_EQ(print.GetDeviceName(), "Office");
    EXPECT_EQ(print.GetFromPage(), 2);
    EXPECT_EQ(print.GetToPage(), 3);

    answer = FALSE;
    CPrintDialog cancelled(FALSE);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetDeviceName(), "");

    // A script waiting for the dialog answers in the dialog's own window; the presenter is not asked.
    offered.Empty();
    DialogScript dialogs;
    dialogs.Add<CPrintDialog>([](CPrintDialog&) {
        UserSelect(cmb4, 2);
        UserClick(IDOK);
    });
    CPrintDialog scripted(FALSE);
    EXPECT_EQ(scripted.DoModal(), IDOK);
    EXPECT_EQ(scripted.GetDeviceName(), "Lab");
    EXPECT_EQ(offered, "");
}

} // namespace
