#pragma once

// The plain work of a repaint: the calls of a recorded display list issued straight into a CDC,
// each with a pen and brush of its state, so that a window's repaint can be set against the cost
// of drawing the same shapes and texts without any of the window's own work.

#include "platform/gdi/DC.h"
#include "platform/gdi/DisplayList.h"
#include "platform/gdi/GdiObject.h"

inline void DrawPlain(CDC& dc, const CDisplayList& list)
{
    for (const DrawCall& call : list.Calls()) {
        const DrawState& s = list.StateOf(call);
        CPen pen(s.penStyle, s.penWidth, s.penColor);
        CBrush brush(s.brushColor);
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        const RECT& r = call.rect;
        switch (call.kind) {
        case DrawCall::Rectangle: dc.Rectangle(r.left, r.top, r.right, r.bottom); break;
        case DrawCall::RoundRect: dc.RoundRect(r.left, r.top, r.right, r.bottom, 17, 17); break;
        case DrawCall::Ellipse: dc.Ellipse(r.left, r.top, r.right, r.bottom); break;
        case DrawCall::Line:
            dc.MoveTo(r.left, r.top);
            dc.LineTo(r.right, r.bottom);
            break;
        case DrawCall::Polygon: dc.Polygon(call.points.data(), (int)call.points.size()); break;
        case DrawCall::Polyline: dc.Polyline(call.points.data(), (int)call.points.size()); break;
        case DrawCall::Arc:
            if (call.points.size() == 2)
                dc.Arc(&r, call.points[0], call.points[1]);
            break;
        case DrawCall::FillRect: dc.FillSolidRect(&r, call.fillColor); break;
        case DrawCall::DrawText: {
            RECT t = r;
            dc.DrawText(call.text, &t, call.options);
            break;
        }
        default: break;
        }
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectStockObject(WHITE_BRUSH);
    }
}
