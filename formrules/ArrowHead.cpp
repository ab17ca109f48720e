// The filled head the form designer draws at the end of a line.

#include "formrules/FormStore.h"

#include "platform/gdi/DC.h"

#include <cmath>
#include <cstdlib>

namespace {

// Moves a coordinate away from another by a distance.
int MoveAway(int value, int from, int distance)
{
    return value < from ? value - distance : value + distance;
}

// Makes two values that lie about equally far from the tip exactly symmetric when one of them
// lies next to it.
void Mirror(int& first, int& second, int tip)
{
    const int a = std::abs(first - tip);
    const int b = std::abs(second - tip);
    if (a <= 1 && b < a)
        second = 2 * tip - first;
    else if (b <= 1 && a < b)
        first = 2 * tip - second;
}

} // namespace

void CFormStore::DrawArrowHead(CDC* dc, int tipX, int tipY, int fromX, int fromY)
{
    const double dx = (double)fromX - tipX;
    const double dy = (double)fromY - tipY;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double k = length <= 10.0 ? 1.0 : 10.0 / length;
    const double a = k * dx, b = k * dy, c = 0.2 * k * dy, d = 0.2 * k * dx;
    POINT p1 = {(LONG)(tipX + a - c), (LONG)(tipY + b + d)};
    POINT p2 = {(LONG)(tipX + a + c), (LONG)(tipY + b - d)};

    // A head that is nearly horizontal gets a vertical back edge, and one that is nearly vertical
    // a horizontal one, so that small heads do not look bent.
    const BOOL firstNearerTip = std::abs(p1.x - tipX) < std::abs(p2.x - tipX);
    if (std::abs(p1.x - p2.x) < 4 && std::abs((p1.y + p2.y) / 2 - tipY) < 4) {
        if (firstNearerTip) {
            const int moved = std::abs(p2.x - p1.x);
            p1.x = p2.x;
            p1.y = MoveAway(p1.y, p2.y, moved);
        } else {
            const int moved = std::abs(p1.x - p2.x);
            p2.x = p1.x;
            p2.y = MoveAway(p2.y, p1.y, moved);
        }
        int y1 = p1.y, y2 = p2.y;
        Mirror(y1, y2, tipY);
        p1.y = y1;
        p2.y = y2;
    } else if (std::abs(p1.y - p2.y) < 4 && std::abs((p1.x + p2.x) / 2 - tipX) < 4) {
        if (firstNearerTip) {
            const int moved = std::abs(p2.y - p1.y);
            p1.y = p2.y;
            p1.x = MoveAway(p1.x, p2.x, moved);
        } else {
            const int moved = std::abs(p1.y - p2.y);
            p2.y = p1.y;
            p2.x = MoveAway(p2.x, p1.x, moved);
        }
        int x1 = p1.x, x2 = p2.x;
        Mirror(x1, x2, tipX);
        p1.x = x1;
        p2.x = x2;
    }

    const POINT head[4] = {{tipX, tipY}, p1, p2, {tipX, tipY}};
    CBrush brush(RGB(0, 0, 0));
    CBrush* previous = dc->SelectObject(&brush);
    dc->Polygon(head, 4);
    dc->SelectObject(previous);
}
