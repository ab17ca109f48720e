#pragma once
// Helpers of the views that print a drawing tiled over pages.

#include "platform/gdi/DC.h"

#include <algorithm>
#include <cstdlib>

// The height of a line of the DC's current font, as the title bands above a printed page take it.
inline int PrintTextHeight(CDC* pDC)
{
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    return tm.tmHeight;
}

// The pages an extent needs: the whole pages it fills, and one more for what is left; at least one.
inline int PrintPagesFor(long extent, long page)
{
    if (page == 0)
        return 1;
    int pages = std::abs((int)(extent / page));
    if ((long)pages * std::labs(page) < std::labs(extent))
        ++pages;
    return std::max(pages, 1);
}
