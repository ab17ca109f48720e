#include "platform/gdi/TextMetrics.h"

#include "platform/core/String.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {

// Advances of the printable ASCII characters (blank to tilde) in thousandths of the character
// height, with the face's ascent, descent and average width in the same unit.
struct FaceTable
{
    const char* names[5]; // the face names that select the table, compared without case
    short widths[95];
    short ascent;
    short descent;
    short average;
};

// clang-format off
const FaceTable kSans = {
    {"Arial", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Helvetica"},
    {278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
     556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
     1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
     667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
     333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
     556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584},
    905, 212, 441};
const FaceTable kSerif = {
    {"Times New Roman", "Times", "Georgia", nullptr, nullptr},
    {250, 333, 408, 500, 500, 833, 778, 180, 333, 333, 500, 564, 250, 333, 250, 278,
     500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 278, 278, 564, 564, 564, 444,
     921, 722, 667, 667, 722, 611, 556, 722, 722, 333, 389, 722, 611, 889, 722, 722,
     556, 722, 667, 556, 611, 722, 722, 944, 722, 722, 611, 333, 278, 333, 469, 500,
     333, 444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500, 278, 778, 500, 500,
     500, 500, 333, 389, 278, 500, 500, 722, 500, 500, 444, 480, 200, 480, 541},
    891, 216, 401};
// The fixed-pitch faces, and the Chinese faces whose ASCII characters are half a character
// cell wide (a Chinese character then takes exactly one cell).
#define AFX_EVEN_WIDTHS(w) \
    {w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, \
     w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, \
     w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w, w}
const FaceTable kMono = {{"Courier New", "Courier", "Fixedsys", "Lucida Console", nullptr},
                         AFX_EVEN_WIDTHS(600), 833, 300, 600};
const FaceTable kChinese = {{"SimSun", "NSimSun", "\xE5\xAE\x8B\xE4\xBD\x93", "\xE6\x96\xB0\xE5\xAE\x8B\xE4\xBD\x93", "SimHei"},
                            AFX_EVEN_WIDTHS(500), 880, 120, 500};
#undef AFX_EVEN_WIDTHS
// clang-format on

const FaceTable* const kFaces[] = {&kSans, &kSerif, &kMono, &kChinese};

const FaceTable& FindFace(LPCTSTR lpszFaceName)
{
    CString face(lpszFaceName);
    face.Trim();
    for (const FaceTable* table : kFaces)
        for (const char* name : table->names)
            if (name && face.CompareNoCase(name) == 0)
                return *table;
    return kSans;
}

int TextMetricsScale(int thousandths, int pixels)
{
    return (thousandths * pixels + 500) / 1000;
}

FontMetrics MakeMetrics(const FaceTable& face, LONG lfHeightPixels)
{
    // A negative height is the character height, a positive one the cell height, 0 the default.
    int cellUnits = face.ascent + face.descent;
    int em = 12;
    if (lfHeightPixels < 0)
        em = (int)std::min<LONG>(-(int64_t)lfHeightPixels, 100000);
    else if (lfHeightPixels > 0)
        em = std::max(1, (int)((std::min<LONG>(lfHeightPixels, 100000) * 1000 + cellUnits / 2) / cellUnits));
    FontMetrics m;
    m.ascent = TextMetricsScale(face.ascent, em);
    m.height = lfHeightPixels > 0 ? (int)std::min<LONG>(lfHeightPixels, 100000) : TextMetricsScale(cellUnits, em);
    m.descent = m.height - m.ascent;
    m.internalLeading = m.height - em;
    m.aveCharWidth = std::max(1, TextMetricsScale(face.average, em));
    for (int c = 32; c < 127; ++c) {
        m.advance[c] = std::max(1, TextMetricsScale(face.widths[c - 32], em));
        m.maxCharWidth = std::max(m.maxCharWidth, m.advance[c]);
    }
    m.maxCharWidth = std::max(m.maxCharWidth, 2 * m.aveCharWidth);
    return m;
}

} // namespace

const FontMetrics& AfxGetFontMetrics(LPCTSTR lpszFaceName, LONG lfHeightPixels)
{
    static std::mutex lock;
    static std::map<std::pair<const FaceTable*, LONG>, FontMetrics> cache;
    const FaceTable& face = FindFace(lpszFaceName ? lpszFaceName : "");
    std::lock_guard<std::mutex> guard(lock);
    auto key = std::make_pair(&face, lfHeightPixels);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, MakeMetrics(face, lfHeightPixels)).first;
    return found->second;
}

std::vector<LPCTSTR> AfxGetFontFaceNames()
{
    std::vector<LPCTSTR> names;
    for (const FaceTable* table : kFaces)
        for (const char* name : table->names)
            if (name)
                names.push_back(name);
    return names;
}

int AfxTextWidth(const FontMetrics& metrics, LPCTSTR text, int nCount)
{
    if (!text)
        return 0;
    int width = 0;
    for (int i = 0; i < nCount;) {
        unsigned char c = (unsigned char)text[i];
        if (c < 128) {
            width += metrics.advance[c];
            ++i;
        } else {
            width += 2 * metrics.aveCharWidth;
            i = NextCharPos(text, nCount, i);
        }
    }
    return width;
}

namespace {
CTextMeasure* g_pTextMeasure = nullptr;
}

void AfxSetTextMeasure(CTextMeasure* pMeasure)
{
    g_pTextMeasure = pMeasure;
}

CTextMeasure* AfxGetTextMeasure()
{
    return g_pTextMeasure;
}
