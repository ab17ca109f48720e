#pragma once
// Drawing objects (brushes, pens, fonts) as handles with their descriptions. Headless, an object
// is only its description; the drawing layer and the on-screen front end read it from here.

#include "platform/core/Types.h"
#include "platform/gdi/GdiTypes.h"

#include <memory>

// Brush styles.
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
// Hatch styles of a hatched brush.
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5
// Pen styles.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define ANSI_VAR_FONT 12
#define DEFAULT_GUI_FONT 17
// Font weights and character sets.
#define FW_NORMAL 400
#define FW_BOLD 700
#define DEFAULT_CHARSET 1
#define GB2312_CHARSET 134

struct GdiObjectData
{
    enum Kind { Brush, Pen, Font, Bitmap };
    Kind kind = Brush;
    int style = 0;       // brush or pen style
    int hatch = 0;       // a hatched brush's HS_ style
    int width = 0;       // pen width
    COLORREF color = 0;  // brush or pen colour
    LOGFONT font = {};   // font description
    bool stock = false;  // stock objects are never deleted
    std::shared_ptr<const BitmapPixels> bitmap; // a bitmap's pixels, shared with the blits that drew them
};

// Creates an object and returns its handle.
HGDIOBJ AfxCreateGdiObject(const GdiObjectData& data);
// The description behind a handle, or NULL for a handle that is not (or no longer) an object.
const GdiObjectData* AfxGetGdiObjectData(HGDIOBJ hObject);

BOOL DeleteObject(HGDIOBJ hObject);
HGDIOBJ GetStockObject(int nIndex);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int nIndex, COLORREF color);
// A bitmap of nWidth x nHeight pixels. With 32 bits per pixel, lpBits gives its rows top to
// bottom, each pixel as the bytes blue, green, red, unused; without bits it is black.
HBITMAP CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* lpBits);
HPEN CreatePen(int nStyle, int nWidth, COLORREF color);
HFONT CreateFontIndirect(const LOGFONT* pLogFont);

// The class library's wrappers. They own their handle: the destructor deletes it.
class CGdiObject
{
public:
    CGdiObject() = default;
    virtual ~CGdiObject() { DeleteObject(); }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    BOOL CreateStockObject(int nIndex);

    HGDIOBJ m_hObject = nullptr;
};

class CBrush : public CGdiObject
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }
    CBrush(int nIndex, COLORREF color) { CreateHatchBrush(nIndex, color); }
    BOOL CreateSolidBrush(COLORREF color) { return Attach(reinterpret_cast<HGDIOBJ>(::CreateSolidBrush(color))); }
    BOOL CreateHatchBrush(int nIndex, COLORREF color) { return Attach(reinterpret_cast<HGDIOBJ>(::CreateHatchBrush(nIndex, color))); }
    static CBrush* FromHandle(HBRUSH hBrush);
};

class CPen : public CGdiObject
{
public:
    CPen() = default;
    CPen(int nStyle, int nWidth, COLORREF color) { CreatePen(nStyle, nWidth, color); }
    operator HPEN() const { return reinterpret_cast<HPEN>(m_hObject); }
    BOOL CreatePen(int nStyle, int nWidth, COLORREF color) { return Attach(reinterpret_cast<HGDIOBJ>(::CreatePen(nStyle, nWidth, color))); }
    static CPen* FromHandle(HPEN hPen);
};

class CFont : public CGdiObject
{
public:
    operator HFONT() const { return reinterpret_cast<HFONT>(m_hObject); }
    BOOL CreateFontIndirect(const LOGFONT* pLogFont) { return Attach(reinterpret_cast<HGDIOBJ>(::CreateFontIndirect(pLogFont))); }
    // Height in tenths of a point at 96 DPI, as the class library's point-font helper.
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName);
    int GetLogFont(LOGFONT* pLogFont) const;
    static CFont* FromHandle(HFONT hFont);
};

class CDC;

struct BITMAP
{
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
};

// Files of CBitmap:
//   platform/gdi/GdiObject.cpp
//   platform/ui/BitmapResource.cpp
class CBitmap : public CGdiObject
{
public:
    operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* lpBits)
    {
        return Attach(reinterpret_cast<HGDIOBJ>(::CreateBitmap(nWidth, nHeight, nPlanes, nBitCount, lpBits)));
    }
    // A bitmap resource of the program (a ".bmp" file that a resource script names); FALSE when
    // there is none or it cannot be read. Defined beside the resources (platform/ui/BitmapResource.cpp).
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    // A black bitmap of the size; the device context only says what it is compatible with.
    BOOL CreateCompatibleBitmap(CDC*, int nWidth, int nHeight) { return CreateBitmap(nWidth, nHeight, 1, 32, nullptr); }
    // Its width and height in pixels, 32 bits per pixel.
    int GetBitmap(BITMAP* pBitMap) const;
    // Replaces the pixels: dwCount bytes of rows top to bottom, 4 bytes (blue, green, red,
    // unused) a pixel. Returns the bytes taken. Blits recorded before keep the old pixels.
    DWORD SetBitmapBits(DWORD dwCount, const void* lpBits);
    // The pixels as the drawing layer keeps them (rows top to bottom, 0x00RRGGBB), or NULL.
    std::shared_ptr<const BitmapPixels> GetPixels() const;
    static CBitmap* FromHandle(HBITMAP hBitmap);
};
