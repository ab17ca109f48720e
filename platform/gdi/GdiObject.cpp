#include "platform/gdi/GdiObject.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace {

struct GdiTable
{
    std::map<HGDIOBJ, GdiObjectData> objects;
    uintptr_t next = 0x30000;
    // Temporary wrappers handed out by FromHandle; they never own their handle.
    std::map<HGDIOBJ, std::unique_ptr<CGdiObject>> wrappers;

    // At exit the wrappers let go of their handles first, so that going they do not look into
    // the table being taken down.
    ~GdiTable()
    {
        for (auto& entry : wrappers)
            entry.second->m_hObject = nullptr;
    }
};

GdiTable& GdiObjectTable()
{
    static GdiTable table;
    return table;
}

HGDIOBJ StockObject(int nIndex)
{
    static HGDIOBJ stock[DEFAULT_GUI_FONT + 1] = {};
    if (nIndex < 0 || nIndex > DEFAULT_GUI_FONT)
        return nullptr;
    if (!stock[nIndex]) {
        GdiObjectData data;
        data.stock = true;
        static const COLORREF brushColors[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                               RGB(64, 64, 64), RGB(0, 0, 0)};
        if (nIndex <= BLACK_BRUSH) {
            data.kind = GdiObjectData::Brush;
            data.color = brushColors[nIndex];
        } else if (nIndex == NULL_BRUSH) {
            data.kind = GdiObjectData::Brush;
            data.style = BS_NULL;
        } else if (nIndex >= WHITE_PEN && nIndex <= NULL_PEN) {
            data.kind = GdiObjectData::Pen;
            data.width = 1;
            data.color = nIndex == WHITE_PEN ? RGB(255, 255, 255) : 0;
            data.style = nIndex == NULL_PEN ? PS_NULL : PS_SOLID;
        } else {
            data.kind = GdiObjectData::Font;
            data.font.lfHeight = -11;
            data.font.lfWeight = FW_NORMAL;
            std::strcpy(data.font.lfFaceName, "MS Sans Serif");
        }
        stock[nIndex] = AfxCreateGdiObject(data);
    }
    return stock[nIndex];
}

template <class T, class H>
T* TemporaryWrapper(H handle)
{
    HGDIOBJ h = reinterpret_cast<HGDIOBJ>(handle);
    if (!h)
        return nullptr;
    auto& slot = GdiObjectTable().wrappers[h];
    if (!slot) {
        auto wrapper = std::make_unique<T>();
        wrapper->m_hObject = h;
        slot = std::move(wrapper);
    }
    return static_cast<T*>(slot.get());
}

} // namespace

HGDIOBJ AfxCreateGdiObject(const GdiObjectData& data)
{
    GdiTable& table = GdiObjectTable();
    HGDIOBJ h = reinterpret_cast<HGDIOBJ>(table.next);
    table.next += 4;
    table.objects[h] = data;
    return h;
}

const GdiObjectData* AfxGetGdiObjectData(HGDIOBJ hObject)
{
    auto it = GdiObjectTable().objects.find(hObject);
    return it == GdiObjectTable().objects.end() ? nullptr : &it->second;
}

BOOL DeleteObject(HGDIOBJ hObject)
{
    GdiTable& table = GdiObjectTable();
    auto it = table.objects.find(hObject);
    if (it == table.objects.end())
        return FALSE;
    if (it->second.stock)
        return TRUE;
    table.objects.erase(it);
    auto w = table.wrappers.find(hObject);
    if (w != table.wrappers.end()) {
        w->second->m_hObject = nullptr;
        table.wrappers.erase(w);
    }
    return TRUE;
}

HGDIOBJ GetStockObject(int nIndex)
{
    return StockObject(nIndex);
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    GdiObjectData data;
    data.kind = GdiObjectData::Brush;
    data.style = BS_SOLID;
    data.color = color;
    return reinterpret_cast<HBRUSH>(AfxCreateGdiObject(data));
}

HBRUSH CreateHatchBrush(int nIndex, COLORREF color)
{
    GdiObjectData data;
    data.kind = GdiObjectData::Brush;
    data.style = BS_HATCHED;
    data.hatch = nIndex >= HS_HORIZONTAL && nIndex <= HS_DIAGCROSS ? nIndex : HS_HORIZONTAL;
    data.color = color;
    return reinterpret_cast<HBRUSH>(AfxCreateGdiObject(data));
}

namespace {

// Takes count pixels of 4 bytes (blue, green, red, unused) into the bitmap's rows.
void ReadPixels(BitmapPixels& bitmap, const void* lpBits, size_t count)
{
    const auto* bytes = static_cast<const unsigned char*>(lpBits);
    for (size_t i = 0; i < count && i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i] = (uint32_t)bytes[4 * i] | (uint32_t)bytes[4 * i + 1] << 8 | (uint32_t)bytes[4 * i + 2] << 16;
}

} // namespace

HBITMAP CreateBitmap(int nWidth, int nHeight, UINT, UINT nBitCount, const void* lpBits)
{
    // A bitmap larger than 32768 pixels a side is refused, as a display would refuse it.
    if (nWidth <= 0 || nHeight <= 0 || nWidth > 32768 || nHeight > 32768)
        return nullptr;
    GdiObjectData data;
    data.kind = GdiObjectData::Bitmap;
    auto pixels = std::make_shared<BitmapPixels>();
    pixels->width = nWidth;
    pixels->height = nHeight;
    pixels->pixels.assign((size_t)nWidth * (size_t)nHeight, 0);
    if (lpBits && nBitCount == 32)
        ReadPixels(*pixels, lpBits, pixels->pixels.size());
    data.bitmap = std::move(pixels);
    return reinterpret_cast<HBITMAP>(AfxCreateGdiObject(data));
}

HPEN CreatePen(int nStyle, int nWidth, COLORREF color)
{
    GdiObjectData data;
    data.kind = GdiObjectData::Pen;
    data.style = nStyle;
    data.width = nWidth;
    data.color = color;
    return reinterpret_cast<HPEN>(AfxCreateGdiObject(data));
}

HFONT CreateFontIndirect(const LOGFONT* pLogFont)
{
    if (!pLogFont)
        return nullptr;
    GdiObjectData data;
    data.kind = GdiObjectData::Font;
    data.font = *pLogFont;
    data.font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return reinterpret_cast<HFONT>(AfxCreateGdiObject(data));
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (!hObject)
        return FALSE;
    DeleteObject();
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    HGDIOBJ h = Detach();
    // A temporary wrapper never owns its handle.
    auto w = GdiObjectTable().wrappers.find(h);
    if (w != GdiObjectTable().wrappers.end() && w->second.get() == this)
        return TRUE;
    return ::DeleteObject(h);
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    return Attach(GetStockObject(nIndex));
}

CBrush* CBrush::FromHandle(HBRUSH hBrush)
{
    return TemporaryWrapper<CBrush>(hBrush);
}

CPen* CPen::FromHandle(HPEN hPen)
{
    return TemporaryWrapper<CPen>(hPen);
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName)
{
    LOGFONT lf = {};
    // Tenths of a point at 96 pixels per inch, as a negative character height.
    lf.lfHeight = -((nPointSize * 96 + 360) / 720);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (lpszFaceName)
        std::strncpy(lf.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    const GdiObjectData* data = AfxGetGdiObjectData(m_hObject);
    if (!data || data->kind != GdiObjectData::Font || !pLogFont)
        return 0;
    *pLogFont = data->font;
    return (int)sizeof(LOGFONT);
}

CFont* CFont::FromHandle(HFONT hFont)
{
    return TemporaryWrapper<CFont>(hFont);
}

std::shared_ptr<const BitmapPixels> CBitmap::GetPixels() const
{
    const GdiObjectData* data = AfxGetGdiObjectData(m_hObject);
    return data && data->kind == GdiObjectData::Bitmap ? data->bitmap : nullptr;
}

DWORD CBitmap::SetBitmapBits(DWORD dwCount, const void* lpBits)
{
    auto found = GdiObjectTable().objects.find(m_hObject);
    GdiObjectData* data = found == GdiObjectTable().objects.end() ? nullptr : &found->second;
    if (!data || data->kind != GdiObjectData::Bitmap || !data->bitmap || !lpBits)
        return 0;
    // New pixels, so that what was drawn before keeps the old ones.
    auto pixels = std::make_shared<BitmapPixels>(*data->bitmap);
    size_t count = std::min<size_t>(dwCount / 4, pixels->pixels.size());
    ReadPixels(*pixels, lpBits, count);
    data->bitmap = std::move(pixels);
    return (DWORD)(count * 4);
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    std::shared_ptr<const BitmapPixels> pixels = GetPixels();
    if (!pixels || !pBitMap)
        return 0;
    *pBitMap = BITMAP{0, pixels->width, pixels->height, 4 * pixels->width, 1, 32, nullptr};
    return (int)sizeof(BITMAP);
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap)
{
    return TemporaryWrapper<CBitmap>(hBitmap);
}
