// The connector geometry of the workflow diagram: arrowheads, the point where a connector meets a
// box border, distances and centres. Logical units, y upward.

#include "workflow/WorkflowView.h"

#include "formrules/FormStore.h"

#include <algorithm>
#include <cmath>

double PointDistance(int x1, int y1, int x2, int y2)
{
    const double dx = (double)x2 - x1, dy = (double)y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

void CWorkflowView::DrawArrowHead(CDC* pDC, int tipX, int tipY, int towardX, int towardY)
{
    DrawFilledArrowHead(pDC, tipX, tipY, towardX, towardY, 10.0, 0.2);
}

void CWorkflowView::DrawLongArrowHead(CDC* pDC, int tipX, int tipY, int towardX, int towardY)
{
    DrawFilledArrowHead(pDC, tipX, tipY, towardX, towardY, 20.0, 0.1);
}

POINT CWorkflowView::GetRectCenter(int left, int top, int right, int bottom)
{
    return {(left + right) / 2, (top + bottom) / 2};
}

POINT CWorkflowView::GetBoxBorderPoint(int x1, int y1, int x2, int y2, int left, int top, int right, int bottom)
{
    if (x1 == x2) {
        if (std::min(y1, y2) > top || top > std::max(y1, y2))
            return {x1, bottom};
        return {x1, top};
    }
    if (y1 == y2) {
        if (std::min(x1, x2) > left)
            return {right, y1};
        if (left <= std::max(x1, x2))
            return {left, y1};
        return {right, y1};
    }
    const double k = (double)(y2 - y1) / (double)(x2 - x1);
    const double c = y1 - x1 * k;
    const double d = PointDistance(x1, y1, x2, y2);
    auto accepted = [&](int x, int y) { return PointDistance(x, y, x1, y1) < d && PointDistance(x, y, x2, y2) < d; };
    for (int x : {left, right}) {
        const double y = k * x + c;
        if (top >= y && y >= bottom && accepted(x, (int)y))
            return {x, (int)y};
    }
    for (int y : {top, bottom}) {
        const double x = (y - c) / k;
        if (left <= x && x <= right && accepted((int)x, y))
            return {(int)x, y};
    }
    // Both points inside the box, or no edge between them: the connector ends at the centre.
    return GetRectCenter(left, top, right, bottom);
}
