// The filled head the form designer draws at the end of a line.

#include "formrules/FormStore.h"

#include "platform/gdi/DC.h"

#include <cmath>
#include <cstdlib>

namespace {

// Moves a coordinate away from another by a distance.
LONG MoveAway(LONG value, LONG from, LONG distance)
{
    return value < from ? value - distance : value + distance;
}

// Makes the back edge of a head square to its axis: the corner named by bMoveFirst takes the
// other corner's coordinate along the axis and moves away from it across the axis by as much as
// it moved along it. Then, when one corner lies next to the tip across the axis and the other
// farther, the farther one is mirrored to it.
void StraightenBackEdge(LONG& along1, LONG& across1, LONG& along2, LONG& across2, LONG tipAcross, BOOL bMoveFirst)
{
    const LONG moved = std::abs(along2 - along1);
    if (bMoveFirst) {
        along1 = along2;
        across1 = MoveAway(across1, across2, moved);
    } else {
        along2 = along1;
        across2 = MoveAway(across2, across1, moved);
    }
    const LONG a = std::abs(across1 - tipAcross);
    const LONG b = std::abs(across2 - tipAcross);
    if (a <= 1 && b < a)
        across2 = 2 * tipAcross - across1;
    else if (b <= 1 && a < b)
        across1 = 2 * tipAcross - across2;
}

} // namespace

void CFormStore::DrawArrowHead(CDC* dc, int tipX, int tipY, int fromX, int fromY)
{
    DrawFilledArrowHead(dc, tipX, tipY, fromX, fromY, 10.0, 0.2);
}

void DrawFilledArrowHead(CDC* dc, int tipX, int tipY, int fromX, int fromY, double headLength, double widthFactor)
{
    const double dx = (double)fromX - tipX;
    const double dy = (double)fromY - tipY;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double k = length <= headLength ? 1.0 : headLength / length;
    const double a = k * dx, b = k * dy, c = widthFactor * k * dy, d = widthFactor * k * dx;
    POINT p1 = {(LONG)(tipX + a - c), (LONG)(tipY + b + d)};
    POINT p2 = {(LONG)(tipX + a + c), (LONG)(tipY + b - d)};

    // A head that is nearly horizontal gets a vertical back edge, and one that is nearly vertical
    // a horizontal one, so that small heads do not look bent.
    const BOOL firstNearerTip = std::abs(p1.x - tipX) < std::abs(p2.x - tipX);
    if (std::abs(p1.x - p2.x) < 4 && std::abs((p1.y + p2.y) / 2 - tipY) < 4)
        StraightenBackEdge(p1.x, p1.y, p2.x, p2.y, tipY, firstNearerTip);
    else if (std::abs(p1.y - p2.y) < 4 && std::abs((p1.x + p2.x) / 2 - tipX) < 4)
        StraightenBackEdge(p1.y, p1.x, p2.y, p2.x, tipX, firstNearerTip);

    const POINT head[4] = {{tipX, tipY}, p1, p2, {tipX, tipY}};
    CBrush brush(RGB(0, 0, 0));
    CBrush* previous = dc->SelectObject(&brush);
    dc->Polygon(head, 4);
    dc->SelectObject(previous);
}
