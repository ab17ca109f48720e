// Fonts on screen: each Windows face lands on an installed family, with the height, weight and
// style of its LOGFONT, and Chinese text finds its glyphs whatever the face.

#include "platform/qt/QtTestSupport_test.h"

#include "platform/gdi/GdiObject.h"
#include "platform/qt/QtFonts.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <cstring>
#include <gtest/gtest.h>

namespace {

LOGFONT MakeLogFont(const char* face, LONG height, LONG weight = FW_NORMAL, BYTE italic = 0, BYTE charset = DEFAULT_CHARSET)
{
    LOGFONT lf = {};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfCharSet = charset;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

TEST(QtFontsTest, WindowsFacesMapToInstalledFamiliesWithTheirSizeAndStyle)
{
    TestApplication();
    struct Case
    {
        LOGFONT lf;
        const char* family;
    };
    const Case cases[] = {
        {MakeLogFont("MS Sans Serif", -11), "DejaVu Sans"},
        {MakeLogFont("Arial", -16, FW_BOLD), "DejaVu Sans"},
        {MakeLogFont("Courier New", -13), "DejaVu Sans Mono"},
        {MakeLogFont("Times New Roman", -15, FW_NORMAL, 1), "DejaVu Serif"},
        {MakeLogFont("\xE5\xAE\x8B\xE4\xBD\x93", -12), "WenQuanYi Micro Hei"}, // 宋体
        {MakeLogFont("Some Face Nobody Has", -12, FW_NORMAL, 0, GB2312_CHARSET), "WenQuanYi Micro Hei"},
        {MakeLogFont("Some Face Nobody Has", -12), "DejaVu Sans"},
    };
    for (const Case& c : cases) {
        QFont font = AfxQtFont(c.lf);
        QFontInfo info(font);
        EXPECT_EQ(info.family(), c.family) << c.lf.lfFaceName;
        EXPECT_EQ(info.pixelSize(), -c.lf.lfHeight) << c.lf.lfFaceName;
        EXPECT_EQ(info.bold(), c.lf.lfWeight >= FW_BOLD) << c.lf.lfFaceName;
        EXPECT_EQ(info.italic(), c.lf.lfItalic != 0) << c.lf.lfFaceName;
        // Chinese text finds its glyphs in every face.
        EXPECT_EQ(MissingGlyphs(QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87 text"), font), 0) << c.lf.lfFaceName;
    }
    // A positive height is the cell height, leading included.
    QFont cell = AfxQtFont(MakeLogFont("MS Sans Serif", 20));
    EXPECT_NEAR(QFontMetrics(cell).height(), 20, 1);
}

} // namespace
