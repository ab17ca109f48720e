#include "platform/qt/QtPrinting.h"

#include "platform/qt/QtPainting.h"
#include "platform/ui/Printing.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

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
