#include "platform/qt/QtPrinting.h"

#include "platform/qt/QtFrontEnd.h"
#include "platform/qt/QtPainting.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Printing.h"
#include "platform/ui/WinApp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

BOOL AfxWritePdfPages(LPCTSTR lpszPath, const std::vector<CDisplayList>& pages, int nPageWidth, int nPageHeight)
{
    QString path = QString::fromUtf8(lpszPath);
    {
        // QPdfWriter reports no failure to open its file: try it first.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            return FALSE;
    }
    QPdfWriter writer(path);
    writer.setResolution(96);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setCreator("Orvo");
    QPainter painter;
    if (!painter.begin(&writer))
        return FALSE;
    const QRect page(0, 0, nPageWidth, nPageHeight);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        AfxPaintDisplayList(painter, pages[i], &page);
    }
    // A job of no pages still makes a file of one empty page, as a printer feeds one sheet.
    return painter.end() ? TRUE : FALSE;
}

void AfxInstallQtPdfWriter()
{
    AfxSetPdfWriter(AfxWritePdfPages);
}

BOOL CQtFrontEnd::PresentPrintDialog(CPrintDialog& dialog, CString& strPrinter)
{
    Flush();
    // The printer offered first: a printer of the print service by its name, else the PDF printer
    // as Qt's "print to file" into the print folder.
    QPrinter printer(QPrinter::ScreenResolution);
    const QString offered = AfxQtString(strPrinter);
    if (strPrinter != AfxPdfPrinterName && !QPrinterInfo::printerInfo(offered).isNull()) {
        printer.setPrinterName(offered);
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(AfxQtString(AfxGetPrintFolder())).filePath("Untitled.pdf"));
    }
    QWidget* owner = PeerWidget(GetActiveWindow());
    if (!owner && AfxGetMainWnd())
        owner = PeerWidget(AfxGetMainWnd()->m_hWnd);
    QPrintDialog box(&printer, owner);
    box.setWindowTitle(dialog.IsSetupOnly() ? "Print Setup" : "Print");
    const int first = dialog.m_pd.nMinPage, last = dialog.m_pd.nMaxPage;
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile;
    if (!dialog.IsSetupOnly() && last != 0xFFFF && first <= last) {
        options |= QAbstractPrintDialog::PrintPageRange;
        box.setMinMax(first, last);
    }
    box.setOptions(options);
    if (box.exec() != QDialog::Accepted)
        return FALSE;
    if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty()) {
        // The PDF printer names its file after the document; the folder is the one chosen here.
        strPrinter = AfxPdfPrinterName;
        const QString file = printer.outputFileName();
        if (!file.isEmpty())
            AfxSetPrintFolder(QFileInfo(file).absolutePath().toUtf8().constData());
    } else {
        strPrinter = printer.printerName().toUtf8().constData();
    }
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() >= first && printer.toPage() <= last &&
        printer.fromPage() <= printer.toPage()) {
        dialog.m_pd.nFromPage = (WORD)printer.fromPage();
        dialog.m_pd.nToPage = (WORD)printer.toPage();
    }
    return TRUE;
}
