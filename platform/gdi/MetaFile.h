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

    // Starts a metafile in the file lpszFileName (created, or emptied, at once; FALSE when it
    // cannot be). The reference context, the frame and the description are not used: the picture
    // is made for the screen, and its bounds are what was drawn, or what SetBoundsRect set.
    BOOL CreateEnhanced(CDC* pDCRef, LPCTSTR lpszFileName, LPCRECT lpBounds, LPCTSTR lpszDescription);
    // Writes the file and ends the metafile; the handle names the finished picture (NULL when
    // nothing was started or the file could not be written).
    HENHMETAFILE CloseEnhanced();
    HENHMETAFILE Close() { return CloseEnhanced(); }
    // The bounds the picture claims, in logical units of the mapping at the call (the class
    // library's bounds accumulation, set once).
    void SetBoundsRect(LPCRECT lpRect);
    BOOL IsRecording() const { return m_bOpen; }

private:
    BOOL m_bOpen = FALSE;
    CString m_strPath;
    bool m_bBounds = false;
    RECT m_bounds = {0, 0, 0, 0}; // device pixels
};

// The finished picture's file; deleting the handle leaves the file on disk.
BOOL DeleteEnhMetaFile(HENHMETAFILE hemf);

// Writes a display list as an EMF file; lpBounds (screen pixels) replaces the drawing's own
// bounds when given. FALSE when the file cannot be written.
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
