#pragma once
// Reading the bitmap file format (".bmp"), in which the program's bitmap resources are kept.
// Headers of 40 bytes or more (BITMAPINFOHEADER and its later forms); 1, 4, 8, 24 and 32 bits a
// pixel uncompressed, and 8 bits compressed by runs (RLE8). Rows may run bottom-up (the usual
// form) or top-down (a negative height).

#include "platform/core/Types.h"
#include "platform/gdi/GdiTypes.h"

#include <cstddef>
#include <vector>

// Decodes a whole file's bytes into pixels (rows top to bottom, 0x00RRGGBB). FALSE, with the
// pixels emptied, for anything that is not such a file or that claims more pixels than its bytes
// hold (uncompressed: every row whole; run-length: at most 255 pixels for each two bytes of data),
// checked before the pixels are allocated; a bitmap is at most 32768 pixels a side and 64
// million pixels.
BOOL AfxDecodeBmp(const void* lpData, size_t nSize, BitmapPixels& pixels);

// Encodes pixels (rows top to bottom, 0x00RRGGBB) as a whole bitmap file: a 40-byte header,
// 24 bits a pixel, rows bottom-up and padded to four bytes. Empty for empty pixels.
std::vector<unsigned char> AfxEncodeBmp(const BitmapPixels& pixels);
