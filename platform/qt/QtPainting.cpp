#include "platform/qt/QtPainting.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObject.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtText.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// The key of a font in the caches: every field of the LOGFONT that changes how it draws.
std::string FontKey(const LOGFONT& lf)
{
    std::string key(lf.lfFaceName);
    key += '\x1F' + std::to_string(lf.lfHeight) + ',' + std::to_string(lf.lfWeight) + ',' + std::to_string(lf.lfItalic) +
           ',' + std::to_string(lf.lfUnderline) + ',' + std::to_string(lf.lfStrikeOut) + ',' +
           std::to_string(lf.lfCharSet);
    return key;
}

QColor Colour(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

Qt::BrushStyle HatchStyle(int hatch)
{
    switch (hatch) {
    case HS_VERTICAL: return Qt::VerPattern;
    case HS_FDIAGONAL: return Qt::FDiagPattern;
    case HS_BDIAGONAL: return Qt::BDiagPattern;
    case HS_CROSS: return Qt::CrossPattern;
    case HS_DIAGCROSS: return Qt::DiagCrossPattern;
    default: return Qt::HorPattern;
    }
}

QBrush Brush(int style, int hatch, COLORREF color)
{
    if (style == BS_NULL)
        return Qt::NoBrush;
    return QBrush(Colour(color), style == BS_HATCHED ? HatchStyle(hatch) : Qt::SolidPattern);
}

// The raster operation of SetROP2 as a composition mode; R2_NOP draws nothing (Destination).
QPainter::CompositionMode LineMode(int rop2)
{
    switch (rop2) {
    case R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTXORPEN: return QPainter::RasterOp_NotSourceXorDestination;
    case R2_NOT: return QPainter::RasterOp_NotDestination;
    case R2_NOTCOPYPEN: return QPainter::RasterOp_NotSource;
    case R2_MASKPEN: return QPainter::RasterOp_SourceAndDestination;
    case R2_MERGEPEN: return QPainter::RasterOp_SourceOrDestination;
    case R2_NOTMASKPEN: return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2_NOTMERGEPEN: return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2_MASKPENNOT: return QPainter::RasterOp_SourceAndNotDestination;
    case R2_MASKNOTPEN: return QPainter::RasterOp_NotSourceAndDestination;
    case R2_NOP: return QPainter::CompositionMode_Destination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

QPainter::CompositionMode BlitMode(DWORD rop)
{
    switch (rop) {
    case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    case SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

// Replays one list: keeps the painter in step with the state of the call at hand, and draws each
// call at device pixels.
class Replay
{
public:
    Replay(QPainter& painter, const CDisplayList& list, const QRect* lpBase)
        : m_painter(painter), m_list(list), m_pBase(lpBase)
    {
    }

    void Run()
    {
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        const std::vector<DrawCall>& calls = m_list.Calls();
        for (size_t i = 0; i < calls.size(); ++i) {
            // Painting a call goes through much memory of its own: the records a few calls on
            // are fetched meanwhile, so that reading them does not wait.
            if (i + kAhead < calls.size())
                __builtin_prefetch(&calls[i + kAhead]);
            const DrawCall& call = calls[i];
            if (call.state != m_nState)
                TakeState(call);
            Draw(call);
        }
        m_painter.restore();
    }

private:
    static constexpr size_t kAhead = 4;

    QPoint Dev(POINT p) const
    {
        POINT d = AfxLogicalToDevice(*m_pState, p);
        return QPoint(d.x, d.y);
    }
    int Extent(LONG logical) const { return AfxLogicalToDeviceExtent(m_pState->mapMode, logical); }
    // The rectangle in device pixels, its corners in order whatever the mapping's direction.
    QRect DevRect(const RECT& r) const
    {
        QPoint a = Dev(POINT{r.left, r.top}), b = Dev(POINT{r.right, r.bottom});
        return QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    }
    // The rectangle a framed shape is drawn on: GDI keeps its right and bottom edges outside.
    static QRect ShapeRect(const QRect& r)
    {
        return QRect(r.left(), r.top(), std::max(0, r.width() - 1), std::max(0, r.height() - 1));
    }
    QPolygon DevPoints(const CallPoints& points) const
    {
        QPolygon polygon((int)points.size());
        for (size_t i = 0; i < points.size(); ++i)
            polygon[(int)i] = Dev(points[i]);
        return polygon;
    }

    void TakeState(const DrawCall& call)
    {
        m_nState = call.state;
        m_pState = &m_list.StateOf(call);
        const DrawState& s = *m_pState;
        // A drawing goes back and forth between a few states: each one's pen and brush are made
        // once a replay.
        if (m_tools.empty())
            m_tools.resize((size_t)m_list.GetStateCount());
        Tools& tools = m_tools[(size_t)m_nState];
        if (!tools.made)
            MakeTools(s, tools);
        m_pPen = &tools.pen;
        m_pBrush = &tools.brush;
        // The background mode and colour fill behind text and between a hatch's lines. The
        // painter is told only what changed: drawings switch states at every few calls.
        const DrawState* last = m_pApplied;
        m_pApplied = &s;
        if (!last || last->bkColor != s.bkColor)
            m_painter.setBackground(Colour(s.bkColor));
        if (!last || last->bkMode != s.bkMode)
            m_painter.setBackgroundMode(s.bkMode == TRANSPARENT ? Qt::TransparentMode : Qt::OpaqueMode);
        if (!last || last->fontFace != s.fontFace || last->fontHeight != s.fontHeight || last->fontWeight != s.fontWeight ||
            last->fontItalic != s.fontItalic || last->fontUnderline != s.fontUnderline ||
            last->fontCharSet != s.fontCharSet || last->mapMode != s.mapMode)
            m_bFontTaken = false;
        if (last && last->clipped == s.clipped &&
            (!s.clipped || std::memcmp(&last->clipRect, &s.clipRect, sizeof(RECT)) == 0))
            return;
        if (s.clipped) {
            const RECT& c = s.clipRect;
            QRect clip(c.left, c.top, c.right - c.left, c.bottom - c.top);
            m_painter.setClipRect(m_pBase ? clip.intersected(*m_pBase) : clip);
        } else if (m_pBase) {
            m_painter.setClipRect(*m_pBase);
        } else {
            m_painter.setClipping(false);
        }
    }

    struct Tools
    {
        QPen pen;
        QBrush brush;
        bool made = false;
    };

    void MakeTools(const DrawState& s, Tools& tools)
    {
        tools.made = true;
        if (s.penStyle == PS_NULL) {
            tools.pen = Qt::NoPen;
        } else {
            int width = std::max<int>(1, Extent(s.penWidth));
            // GDI draws the dashed styles only with one-pixel pens; wider ones are solid. The dotted
            // and dash-dot-dot pens keep their pattern at two pixels too: drawings mark hidden
            // things with them (the designer's hidden table items), which must not look solid.
            Qt::PenStyle style = Qt::SolidLine;
            if (width == 1) {
                switch (s.penStyle) {
                case PS_DASH: style = Qt::DashLine; break;
                case PS_DASHDOT: style = Qt::DashDotLine; break;
                default: break;
                }
            }
            if (width <= 2) {
                switch (s.penStyle) {
                case PS_DOT: style = Qt::DotLine; break;
                case PS_DASHDOTDOT: style = Qt::DashDotDotLine; break;
                default: break;
                }
            }
            // Round caps would close the gaps of a pattern this thin: its dashes end flat.
            tools.pen = QPen(Colour(s.penColor), width, style, style == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap,
                             Qt::RoundJoin);
        }
        tools.brush = Brush(s.brushStyle, s.brushHatch, s.brushColor);
    }

    void TakeFont()
    {
        if (!m_bFontTaken)
            m_painter.setFont(AfxQtDeviceFont(AfxDeviceFont(*m_pState)));
        m_bFontTaken = true;
    }

    // Pen, brush and raster operation of a line or a shape; false when it draws nothing.
    bool TakeShape(bool filled)
    {
        int rop2 = m_pState->rop2;
        if (rop2 == R2_NOP)
            return false;
        // Lines, polylines and arcs draw with the pen alone: the brush stays as it is.
        if (rop2 == R2_BLACK || rop2 == R2_WHITE) {
            QColor c = rop2 == R2_BLACK ? QColor(Qt::black) : QColor(Qt::white);
            QPen pen = *m_pPen;
            if (pen.style() != Qt::NoPen)
                pen.setColor(c);
            m_painter.setPen(pen);
            if (filled) {
                QBrush brush = *m_pBrush;
                if (brush.style() != Qt::NoBrush)
                    brush.setColor(c);
                m_painter.setBrush(brush);
            }
        } else {
            m_painter.setPen(*m_pPen);
            if (filled)
                m_painter.setBrush(*m_pBrush);
        }
        m_painter.setCompositionMode(LineMode(rop2));
        return true;
    }

    void Draw(const DrawCall& call)
    {
        switch (call.kind) {
        case DrawCall::FillRect:
            m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            m_painter.fillRect(DevRect(call.rect), Brush(call.fillStyle, call.fillHatch, call.fillColor));
            break;
        case DrawCall::InvertRect:
            m_painter.setCompositionMode(QPainter::RasterOp_NotDestination);
            m_painter.fillRect(DevRect(call.rect), Qt::black);
            break;
        case DrawCall::Rectangle:
            if (TakeShape(true))
                m_painter.drawRect(ShapeRect(DevRect(call.rect)));
            break;
        case DrawCall::Ellipse:
            if (TakeShape(true))
                m_painter.drawEllipse(ShapeRect(DevRect(call.rect)));
            break;
        case DrawCall::RoundRect:
            if (TakeShape(true))
                m_painter.drawRoundedRect(ShapeRect(DevRect(call.rect)), Extent(call.clip.right) / 2.0,
                                          Extent(call.clip.bottom) / 2.0);
            break;
        case DrawCall::Line:
            if (TakeShape(false))
                m_painter.drawLine(Dev(POINT{call.rect.left, call.rect.top}), Dev(POINT{call.rect.right, call.rect.bottom}));
            break;
        case DrawCall::Polygon:
            if (TakeShape(true))
                m_painter.drawPolygon(DevPoints(call.points));
            break;
        case DrawCall::Polyline:
            if (TakeShape(false))
                m_painter.drawPolyline(DevPoints(call.points));
            break;
        case DrawCall::Arc:
            if (TakeShape(false))
                DrawArc(call);
            break;
        case DrawCall::DrawText:
            DrawTextCall(call);
            break;
        case DrawCall::ExtTextOut:
            ExtTextOutCall(call);
            break;
        case DrawCall::Bitmap:
            DrawBitmap(call);
            break;
        }
    }

    void DrawArc(const DrawCall& call)
    {
        if (call.points.size() < 2)
            return;
        QRect box = ShapeRect(DevRect(call.rect));
        double rx = std::max(1.0, box.width() / 2.0), ry = std::max(1.0, box.height() / 2.0);
        QPointF centre(box.left() + box.width() / 2.0, box.top() + box.height() / 2.0);
        // Each ray meets the ellipse at the point of the angle Qt measures (counter-clockwise on
        // the screen, y upwards).
        auto angle = [&](POINT logical) {
            QPoint p = Dev(logical);
            return std::atan2((centre.y() - p.y()) / ry, (p.x() - centre.x()) / rx) * 180.0 / std::numbers::pi;
        };
        double start = angle(call.points[0]);
        double span = angle(call.points[1]) - start;
        if (span <= 0)
            span += 360.0;
        m_painter.drawArc(box, (int)std::lround(start * 16), (int)std::lround(span * 16));
    }

    void DrawTextCall(const DrawCall& call)
    {
        TakeFont();
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        TakeTextColour();
        UINT f = call.options;
        int flags = 0;
        flags |= f & DT_CENTER ? Qt::AlignHCenter : f & DT_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
        // The vertical placements hold for a single line, as GDI has them.
        if (f & DT_SINGLELINE) {
            flags |= Qt::TextSingleLine;
            flags |= f & DT_VCENTER ? Qt::AlignVCenter : f & DT_BOTTOM ? Qt::AlignBottom : Qt::AlignTop;
        } else {
            flags |= Qt::AlignTop;
        }
        if (f & DT_WORDBREAK)
            flags |= Qt::TextWordWrap;
        if (f & DT_EXPANDTABS)
            flags |= Qt::TextExpandTabs;
        if (f & DT_NOCLIP)
            flags |= Qt::TextDontClip;
        QString text = AfxQtString(call.text.View());
        if (text.contains(QLatin1Char('\r')))
            text.remove(QLatin1Char('\r'));
        if ((f & DT_END_ELLIPSIS) && (f & DT_SINGLELINE))
            text = QFontMetrics(m_painter.font()).elidedText(text, Qt::ElideRight, DevRect(call.rect).width());
        m_painter.drawText(DevRect(call.rect), flags, text);
    }

    // Text takes its colour from the pen's solid brush: a pen already of the text's colour (the
    // frame a label sits in, mostly) serves as it is, and the painter keeps its pen set up.
    void TakeTextColour()
    {
        QColor colour = Colour(m_pState->textColor);
        const QPen& pen = m_painter.pen();
        if (pen.style() == Qt::NoPen || pen.brush().style() != Qt::SolidPattern || pen.color() != colour)
            m_painter.setPen(colour);
    }

    void ExtTextOutCall(const DrawCall& call)
    {
        TakeFont();
        QRect box = DevRect(call.clip);
        bool clipped = (call.options & ETO_CLIPPED) && !box.isEmpty();
        if (clipped) {
            m_painter.save();
            m_painter.setClipRect(box, Qt::IntersectClip);
        }
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (call.options & ETO_OPAQUE)
            m_painter.fillRect(box, Colour(m_pState->bkColor));
        TakeTextColour();
        QPoint at = Dev(POINT{call.rect.left, call.rect.top});
        QFontMetrics metrics(m_painter.font());
        QString text = AfxQtString(call.text.View());
        if (call.widths.empty()) {
            m_painter.drawText(QPoint(at.x(), at.y() + metrics.ascent()), text);
        } else {
            // One character at each of the caller's advances.
            int x = at.x();
            size_t i = 0;
            for (int pos = 0; pos < text.size(); ++i) {
                int length = text.at(pos).isHighSurrogate() && pos + 1 < text.size() ? 2 : 1;
                m_painter.drawText(QPoint(x, at.y() + metrics.ascent()), text.mid(pos, length));
                pos += length;
                x += i < call.widths.size() ? Extent(call.widths[i]) : metrics.horizontalAdvance(text.mid(pos - length, length));
            }
        }
        if (clipped)
            m_painter.restore();
    }

    void DrawBitmap(const DrawCall& call)
    {
        if (call.bitmap && !call.bitmap->encoded.empty()) {
            // A picture file: Qt reads icons, bitmaps and JPEG files alike.
            QImage picture = QImage::fromData(call.bitmap->encoded.data(), (int)call.bitmap->encoded.size());
            if (!picture.isNull()) {
                m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                m_painter.drawImage(DevRect(call.rect), picture);
            }
            return;
        }
        if (!call.bitmap || call.bitmap->width <= 0 || call.bitmap->height <= 0)
            return;
        const BitmapPixels& b = *call.bitmap;
        QImage image(b.width, b.height, QImage::Format_RGB32);
        for (int y = 0; y < b.height; ++y) {
            auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
            for (int x = 0; x < b.width; ++x)
                line[x] = 0xFF000000u | b.pixels[(size_t)y * (size_t)b.width + (size_t)x];
        }
        const RECT& s = call.clip;
        m_painter.setCompositionMode(BlitMode(call.options));
        m_painter.drawImage(DevRect(call.rect), image, QRect(s.left, s.top, s.right - s.left, s.bottom - s.top));
    }

    QPainter& m_painter;
    const CDisplayList& m_list;
    const QRect* m_pBase;
    int m_nState = -1;
    const DrawState* m_pState = nullptr;
    const DrawState* m_pApplied = nullptr; // the state the painter was last set to
    std::vector<Tools> m_tools; // by state index
    const QPen* m_pPen = nullptr;
    const QBrush* m_pBrush = nullptr;
    bool m_bFontTaken = false;
};

} // namespace

void AfxPaintDisplayList(QPainter& painter, const CDisplayList& list, const QRect* lpBase)
{
    Replay(painter, list, lpBase).Run();
}

const QFont& AfxQtDeviceFont(const LOGFONT& lf)
{
    // Kept for the program's life, past the application object: a font must not go after it.
    static auto& fonts = *new std::map<std::string, QFont>;
    auto found = fonts.find(FontKey(lf));
    if (found == fonts.end())
        found = fonts.emplace(FontKey(lf), AfxQtFont(lf)).first;
    return found->second;
}

CQtTextMeasure::Measured& CQtTextMeasure::Find(const LOGFONT& lf)
{
    std::unique_ptr<Measured>& slot = m_fonts[FontKey(lf)];
    if (!slot) {
        QFontMetrics qt(AfxQtDeviceFont(lf));
        FontMetrics m;
        m.height = qt.height();
        m.ascent = qt.ascent();
        m.descent = qt.descent();
        m.internalLeading = std::max(0, qt.height() - AfxQtDeviceFont(lf).pixelSize());
        m.aveCharWidth = std::max(1, qt.averageCharWidth());
        for (int c = 32; c < 127; ++c)
            m.advance[c] = qt.horizontalAdvance(QChar(c));
        m.maxCharWidth = std::max(qt.maxWidth(), 2 * m.aveCharWidth);
        slot = std::make_unique<Measured>(Measured{qt, m});
    }
    return *slot;
}

const FontMetrics& CQtTextMeasure::Metrics(const LOGFONT& lf)
{
    return Find(lf).metrics;
}

int CQtTextMeasure::TextWidth(const LOGFONT& lf, LPCTSTR text, int nCount)
{
    if (!text || nCount <= 0)
        return 0;
    return Find(lf).qt.horizontalAdvance(QString::fromUtf8(text, nCount));
}
