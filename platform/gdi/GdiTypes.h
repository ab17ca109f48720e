#pragma once
// Plain drawing descriptions shared by the layer and the system.

#include "platform/core/Types.h"

#include <vector>

#define LF_FACESIZE 32

struct LOGFONT
{
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    TCHAR lfFaceName[LF_FACESIZE];
};
typedef LOGFONT* LPLOGFONT;

struct POINT
{
    LONG x;
    LONG y;
};

typedef POINT* LPPOINT;

struct SIZE
{
    LONG cx;
    LONG cy;
};
typedef SIZE* LPSIZE;
typedef int* LPINT;

struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

// A font's measures in logical units, as GetTextMetrics answers them.
struct TEXTMETRIC
{
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
};
typedef TEXTMETRIC* LPTEXTMETRIC;

// The pixels of a bitmap: rows top to bottom, each pixel 0x00RRGGBB. A display list shares them
// with the bitmap, so it keeps what it drew after the bitmap has gone.
struct BitmapPixels
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    // A picture kept as its file's bytes (an icon, bitmap or JPEG file), decoded only where it is
    // painted on screen; width and height are then 0 and pixels empty.
    std::vector<unsigned char> encoded;
};
