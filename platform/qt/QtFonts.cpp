#include "platform/qt/QtFonts.h"

#include "platform/gdi/GdiObject.h"
#include "platform/ui/WindowTable.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const char* const kCjkFamily = "WenQuanYi Micro Hei";
const char* const kCjkFamilyAlternate = "Noto Sans CJK SC";

struct FaceMapping
{
    const char* face;
    const char* family;
};

const FaceMapping kFaces[] = {
    {"MS Sans Serif", "DejaVu Sans"},        {"MS Shell Dlg", "DejaVu Sans"},
    {"MS Shell Dlg 2", "DejaVu Sans"},       {"Microsoft Sans Serif", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},               {"Arial", "DejaVu Sans"},
    {"Helvetica", "DejaVu Sans"},            {"Verdana", "DejaVu Sans"},
    {"Segoe UI", "DejaVu Sans"},             {"System", "DejaVu Sans"},
    {"Courier New", "DejaVu Sans Mono"},     {"Courier", "DejaVu Sans Mono"},
    {"Fixedsys", "DejaVu Sans Mono"},        {"Terminal", "DejaVu Sans Mono"},
    {"Lucida Console", "DejaVu Sans Mono"},  {"Times New Roman", "DejaVu Serif"},
    {"Times", "DejaVu Serif"},               {"Georgia", "DejaVu Serif"},
    {"宋体", kCjkFamily},                    {"SimSun", kCjkFamily},
    {"新宋体", kCjkFamily},                  {"NSimSun", kCjkFamily},
    {"黑体", kCjkFamily},                    {"SimHei", kCjkFamily},
    {"楷体", kCjkFamily},                    {"楷体_GB2312", kCjkFamily},
    {"仿宋", kCjkFamily},                    {"仿宋_GB2312", kCjkFamily},
    {"微软雅黑", kCjkFamily},                {"Microsoft YaHei", kCjkFamily},
};

QString FamilyOf(const LOGFONT& lf)
{
    QString face = QString::fromUtf8(lf.lfFaceName);
    for (const FaceMapping& m : kFaces)
        if (face.compare(QString::fromUtf8(m.face), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(m.family);
    if (lf.lfCharSet == GB2312_CHARSET)
        return kCjkFamily;
    if (!face.isEmpty() && QFontDatabase::hasFamily(face))
        return face;
    return "DejaVu Sans";
}

} // namespace

QFont AfxQtFont(const LOGFONT& lf)
{
    QFont font;
    QString family = FamilyOf(lf);
    font.setFamilies({family, kCjkFamily, kCjkFamilyAlternate});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Weight(std::clamp((int)(lf.lfWeight ? lf.lfWeight : 400), 100, 900)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    // A negative height is the character height (the em); a positive one the cell height,
    // leading included, which the font's own ratio turns into an em.
    int height = lf.lfHeight == 0 ? 11 : std::abs((int)lf.lfHeight);
    if (lf.lfHeight > 0) {
        QFont probe = font;
        probe.setPixelSize(100);
        int cell = QFontMetrics(probe).height();
        height = std::max(1, (int)std::lround(height * 100.0 / std::max(1, cell)));
    }
    font.setPixelSize(height);
    return font;
}

QFont AfxQtWindowFont(HWND hWnd)
{
    for (WindowRecord* w = AfxFindWindow(hWnd); w; w = AfxFindWindow(w->hParent)) {
        const GdiObjectData* data = AfxGetGdiObjectData(reinterpret_cast<HGDIOBJ>(w->hFont));
        if (data && data->kind == GdiObjectData::Font)
            return AfxQtFont(data->font);
    }
    LOGFONT lf = {};
    lf.lfHeight = -11;
    lf.lfWeight = 400;
    return AfxQtFont(lf);
}
