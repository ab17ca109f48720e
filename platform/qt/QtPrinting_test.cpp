// Printed pages as a reader of the PDF sees them (pdfinfo and pdftotext of poppler-utils), and an
// enhanced metafile read back and painted by the front end.

#include "platform/qt/QtPrinting.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/MetaFile.h"
#include "platform/qt/QtPainting.h"
#include "platform/qt/QtTestSupport_test.h"
#include "testing/TempFolder.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Output(const CString& command)
{
    std::string out;
    if (FILE* pipe = popen(command.GetString(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// A page as a printer's context draws it: A4 at 300 pixels per inch, hundredths of an inch.
CDisplayList Page(const char* text, int y)
{
    CDC dc;
    dc.m_bPrinting = TRUE;
    dc.SetDevicePage(300, 2480, 3508);
    dc.SetMapMode(MM_LOENGLISH);
    dc.TextOut(100, -y, text);
    dc.MoveTo(100, -y - 30);
    dc.LineTo(700, -y - 30);
    return dc.GetDisplayList();
}

} // namespace

TEST(QtPrinting, PagesBecomeAPdfWithTheirTextsOnTheirPages)
{
    auto frontEnd = AttachTestFrontEnd(false);
    TempFolder folder;
    const CString path = folder.File("job.pdf");
    std::vector<CDisplayList> pages = {Page("First page text", 100), Page("Second page text", 1000)};
    ASSERT_TRUE(AfxWritePdfPages(path, pages, 794, 1123));
    std::string info = Output("pdfinfo '" + path + "'");
    size_t pagesAt = info.find("Pages:");
    ASSERT_NE(pagesAt, std::string::npos) << info;
    EXPECT_EQ(std::atoi(info.c_str() + pagesAt + 6), 2) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    std::string first = Output("pdftotext -f 1 -l 1 '" + path + "' -");
    std::string second = Output("pdftotext -f 2 -l 2 '" + path + "' -");
    EXPECT_NE(first.find("First page text"), std::string::npos) << first;
    EXPECT_EQ(first.find("Second page text"), std::string::npos);
    EXPECT_NE(second.find("Second page text"), std::string::npos) << second;
    // A folder that cannot take the file: no success reported.
    EXPECT_FALSE(AfxWritePdfPages(folder.File("missing/job.pdf"), pages, 794, 1123));
}

TEST(QtPrinting, AMetafileReadBackPaintsItsLinesFillAndText)
{
    auto frontEnd = AttachTestFrontEnd(false);
    TempFolder folder;
    const CString path = folder.File("picture.emf");
    {
        CMetaFileDC dc;
        ASSERT_TRUE(dc.CreateEnhanced(nullptr, path, nullptr, nullptr));
        dc.SetMapMode(MM_LOENGLISH);
        CRect fill(20, -20, 120, -80);
        dc.FillSolidRect(&fill, RGB(255, 0, 0));
        CPen pen(PS_SOLID, 3, RGB(0, 0, 255));
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(0, -100);
        dc.LineTo(200, -100);
        dc.SelectObject(old);
        dc.TextOut(20, -120, "Metafile text");
        CRect bounds(0, 0, 200, -150);
        dc.SetBoundsRect(&bounds);
        ASSERT_TRUE(DeleteEnhMetaFile(dc.CloseEnhanced()));
    }
    EnhMetaFileInfo emf = AfxReadEnhMetaFile(path);
    ASSERT_TRUE(emf.valid);
    EXPECT_EQ(emf.types.size(), emf.records);
    EXPECT_EQ(CRect(emf.bounds), CRect(0, 0, 192, 144));
    int rectangles = 0, lines = 0, texts = 0;
    for (const DrawCall& call : emf.drawing.Calls()) {
        rectangles += call.kind == DrawCall::Rectangle;
        lines += call.kind == DrawCall::Line;
        texts += call.kind == DrawCall::ExtTextOut && call.text == "Metafile text";
    }
    EXPECT_EQ(rectangles, 1);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(texts, 1);

    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    AfxPaintDisplayList(painter, emf.drawing);
    painter.end();
    EXPECT_EQ(image.pixelColor(60, 45), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(100, 96), QColor(0, 0, 255));
    int dark = 0;
    for (int x = 20; x < 120; ++x)
        for (int y = 115; y < 135; ++y)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20);
}
