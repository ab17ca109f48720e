#pragma once
// Painting a display list on screen. The recorded calls of a CDC are replayed with QPainter on a
// surface in device pixels: every logical coordinate goes through AfxLogicalToDevice, the one
// rounding rule the device context uses, and each call draws as GDI draws it (a frame's right and
// bottom edges inside the rectangle, the background mode behind text and hatches, SetROP2 as a
// raster operation). Text is measured from the same fonts it is drawn with (CQtTextMeasure), so
// what the system lays out is what the screen shows.

#include "platform/gdi/DisplayList.h"
#include "platform/gdi/TextMetrics.h"

#include <QFont>
#include <QFontMetrics>

#include <map>
#include <memory>
#include <string>

class QPainter;
class QRect;

// Replays the list. lpBase, when given, is the clip every call stays within (device pixels).
void AfxPaintDisplayList(QPainter& painter, const CDisplayList& list, const QRect* lpBase = nullptr);

// The Qt font of a LOGFONT whose lfHeight is in device pixels (AfxDeviceFont), kept for reuse.
const QFont& AfxQtDeviceFont(const LOGFONT& lf);

// Text measures from QFontMetrics of the fonts the screen draws with. The front end installs one
// (AfxSetTextMeasure) while it is attached.
class CQtTextMeasure : public CTextMeasure
{
public:
    const FontMetrics& Metrics(const LOGFONT& lf) override;
    int TextWidth(const LOGFONT& lf, LPCTSTR text, int nCount) override;

private:
    struct Measured
    {
        QFontMetrics qt;
        FontMetrics metrics;
    };
    Measured& Find(const LOGFONT& lf);
    std::map<std::string, std::unique_ptr<Measured>> m_fonts;
};
