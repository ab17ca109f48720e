#pragma once
// Enhanced metafiles. CMetaFileDC is a device context whose drawing becomes an Enhanced Metafile
// (EMF) file: it records like every CDC, and Close writes its display list into the file as EMF
// records (mapping, origins, pens, brushes, fonts, lines, rectangles, ellipses, polygons and
// text). AfxReadEnhMetaFile reads such a file back: its header and records, and the drawing
// replayed into a display list that tests inspect and the screen paints.
//
// Bitmaps are not written: a picture drawn into the context is left out of the file.

#include "platform/gdi/DC.h"

#include <cstdint>
#include <vector>

struct EnhMetaFileHandle;
typedef EnhMetaFileHandle* HENHMETAFILE;

class CMetaFileDC : public CDC
{
public:
    CMetaFileDC() = default;
    ~CMetaFileDC() override;

    // Starts a metafile for the file lpszFileName (FALSE when no file can be written there; an
    // earlier file stays as it is until Close). The reference context, the frame and the
    // description are not used: the picture is made for the screen, and its bounds are what was
    // drawn, or what SetBoundsRect set.
    BOOL CreateEnhanced(CDC* pDCRef, LPCTSTR lpszFileName, LPCRECT lpBounds, LPCTSTR lpszDescription);
    // Writes the file and ends the metafile; the handle names the finished picture (NULL when
    // nothing was started or the file could not be written, errno then saying why).
    HENHMETAFILE CloseEnhanced();
    HENHMETAFILE Close() { return CloseEnhanced(); }
    // The bounds the picture claims, in logical units of the mapping at the call (the class
    // library's bounds accumulation, set once).
    void SetBoundsRect(LPCRECT lpRect);
    BOOL IsRecording() const { return m_bOpen; }
    // The file the recording goes to (on-disk form); empty before the first CreateEnhanced.
    const CString& GetFilePath() const { return m_strPath; }

private:
    BOOL m_bOpen = FALSE;
    CString m_strPath;
    bool m_bBounds = false;
    RECT m_bounds = {0, 0, 0, 0}; // device pixels
};

// The finished picture's file; deleting the handle leaves the file on disk.
BOOL DeleteEnhMetaFile(HENHMETAFILE hemf);

// Writes a display list as an EMF file; lpBounds (screen pixels) replaces the drawing's own
// bounds when given. The file is replaced only when written whole; FALSE, with errno saying why
// and an earlier file as it was, when it cannot be written.
BOOL AfxWriteEnhMetaFile(LPCTSTR lpszPath, const CDisplayList& list, const RECT* lpBounds = nullptr);

// What a reader finds in an EMF file.
struct EnhMetaFileInfo
{
    bool valid = false;       // the header's signature and sizes hold
    RECT bounds = {0, 0, 0, 0}; // rclBounds, device pixels, inclusive
    RECT frame = {0, 0, 0, 0};  // rclFrame, hundredths of a millimetre
    uint32_t records = 0;     // nRecords of the header
    uint32_t bytes = 0;       // nBytes of the header
    std::vector<uint32_t> types; // every record's type, in order
    CDisplayList drawing;     // the records replayed into a device context
};
EnhMetaFileInfo AfxReadEnhMetaFile(LPCTSTR lpszPath);

// EMF record types the writer uses.
#define EMR_HEADER 1
#define EMR_POLYGON 3
#define EMR_POLYLINE 4
#define EMR_SETWINDOWORGEX 10
#define EMR_SETVIEWPORTORGEX 12
#define EMR_EOF 14
#define EMR_SETMAPMODE 17
#define EMR_SETBKMODE 18
#define EMR_SETTEXTCOLOR 24
#define EMR_SETBKCOLOR 25
#define EMR_MOVETOEX 27
#define EMR_SELECTOBJECT 37
#define EMR_CREATEPEN 38
#define EMR_CREATEBRUSHINDIRECT 39
#define EMR_DELETEOBJECT 40
#define EMR_ELLIPSE 42
#define EMR_RECTANGLE 43
#define EMR_ROUNDRECT 44
#define EMR_LINETO 54
#define EMR_EXTCREATEFONTINDIRECTW 82
#define EMR_EXTTEXTOUTW 84
#define EMR_ARC 45

// An existing EMF file as a picture handle (the file is read when the picture is used); NULL
// when the file is not an EMF file.
HENHMETAFILE GetEnhMetaFile(LPCTSTR lpszFileName);

// The header record of an enhanced metafile, as Windows lays it out (100 bytes).
struct ENHMETAHEADER
{
    DWORD iType;
    DWORD nSize;
    RECT rclBounds; // device pixels, inclusive
    RECT rclFrame;  // hundredths of a millimetre
    DWORD dSignature;
    DWORD nVersion;
    DWORD nBytes;
    DWORD nRecords;
    WORD nHandles;
    WORD sReserved;
    DWORD nDescription;
    DWORD offDescription;
    DWORD nPalEntries;
    SIZE szlDevice;
    SIZE szlMillimeters;
    DWORD cbPixelFormat;
    DWORD offPixelFormat;
    DWORD bOpenGL;
};
// Copies the picture's header into lpHeader (when given, cbBuffer bytes at most) and returns
// the header's size; 0 when the picture cannot be read.
UINT GetEnhMetaFileHeader(HENHMETAFILE hemf, UINT cbBuffer, ENHMETAHEADER* lpHeader);

// The picture converted into a Windows metafile (WMF) for the mapping mode MM_TEXT with the
// screen as reference: every pen, brush, font, colour, mode, line, polyline, polygon, rectangle,
// ellipse, rounded rectangle, arc and text, in device pixels of the screen. With no buffer
// returns the size in bytes; otherwise writes the bytes into it and returns the size, or 0 when
// the buffer is smaller or the picture cannot be read. Only MM_TEXT is converted.
UINT GetWinMetaFileBits(HENHMETAFILE hemf, UINT cbData16, BYTE* pData16, int iMapMode, HDC hdcRef);

// Windows-metafile record functions the conversion writes.
#define META_EOF 0x0000
#define META_SETBKCOLOR 0x0201
#define META_SETBKMODE 0x0102
#define META_SETMAPMODE 0x0103
#define META_SETROP2 0x0104
#define META_SETTEXTCOLOR 0x0209
#define META_SETWINDOWORG 0x020B
#define META_SETWINDOWEXT 0x020C
#define META_LINETO 0x0213
#define META_MOVETO 0x0214
#define META_ELLIPSE 0x0418
#define META_RECTANGLE 0x041B
#define META_ROUNDRECT 0x061C
#define META_ARC 0x0817
#define META_TEXTOUT 0x0521
#define META_POLYGON 0x0324
#define META_POLYLINE 0x0325
#define META_SELECTOBJECT 0x012D
#define META_DELETEOBJECT 0x01F0
#define META_CREATEPENINDIRECT 0x02FA
#define META_CREATEFONTINDIRECT 0x02FB
#define META_CREATEBRUSHINDIRECT 0x02FC
