// CDC::ExtTextOutCells: a colouring editor's line of single-byte cells, recorded run by run. In a
// file of its own: the loop is made for the one caller that pages through long texts, and kept
// apart it leaves the compiler's choices for the rest of the device context as they were.

#include "platform/gdi/DC.h"

#include <algorithm>
#include <cstdint>
#include <utility>

BOOL CDC::ExtTextOutCells(int x, int y, int nHeight, UINT nOptions, LPCTSTR lpszLine, int nFirst, const CELLRUN* pRuns,
                          int nRuns, int nAdvance, int nRight)
{
    if (!lpszLine || !pRuns || nRuns < 0 || nFirst < 0)
        return FALSE;
    const CELLRUN* run = pRuns;
    const CELLRUN* last = pRuns + nRuns;
    while (run != last && (int)run->nEnd <= nFirst)
        ++run;
    if (run == last || x >= nRight)
        return TRUE;
    // The runs drawn whole, and the run the right edge cuts: the cells that start left of the
    // edge are counted once per line, the one division of a line drawn to the edge. Without a
    // cell width nothing is cut.
    int cutEnd = -1;
    if (nAdvance > 0) {
        const int cells = (nRight - x + nAdvance - 1) / nAdvance; // cells starting left of the edge
        const int64_t edge = (int64_t)nFirst + cells;             // the first byte not drawn
        if ((int64_t)last[-1].nEnd > edge) {
            const CELLRUN* cut = run;
            while ((int64_t)cut->nEnd < edge)
                ++cut;
            cutEnd = (int)edge;
            last = cut + 1;
        }
    }
    // The runs go back and forth between a few colour pairs: the state of the pair before is kept
    // at hand, and any other pair is looked up among the states kept for pairs. The loop works on
    // its own copies of the colours (a pair as one word) and state, written back at the end, and
    // writes the texts through one cursor into room made for the whole line.
    auto pairOf = [](COLORREF text, COLORREF back) { return (uint64_t)text | (uint64_t)back << 32; };
    uint64_t pair = pairOf(m_state.textColor, m_state.bkColor), otherPair = 0;
    int state = m_nState, otherState = -1;
    const size_t count = (size_t)(last - run);
    const int past = cutEnd >= 0 ? cutEnd : (int)last[-1].nEnd; // the end of the last run drawn
    char* cursor = m_displayList.BeginTexts((size_t)(past - nFirst) + 5 * count);
    const LONG bottom = y + nHeight;
    int start = nFirst;
    for (; run != last; ++run) {
        const int end = std::min((int)run->nEnd, past);
        const int right = x + (end - start) * nAdvance;
        const uint64_t runPair = pairOf(run->crText, run->crBack);
        if (runPair != pair) {
            std::swap(pair, otherPair);
            std::swap(state, otherState);
            if (runPair != pair || state < 0) {
                pair = runPair;
                state = -1;
            }
        }
        if (state < 0) {
            // A pair not at hand: the list's state for it, recorded when it is new.
            m_state.textColor = run->crText;
            m_state.bkColor = run->crBack;
            LookUpState();
            state = m_nState;
        }
        DrawCall& call = m_displayList.Append(DrawCall::ExtTextOut, state, RECT{x, y, x, y}, RECT{x, y, right, bottom}, nOptions);
        CDisplayList::PutText(call, cursor, lpszLine + start, (size_t)(end - start));
        call.widths.AssignUniform((size_t)(end - start), nAdvance);
        x = right;
        start = end;
    }
    m_displayList.EndTexts(cursor);
    m_state.textColor = m_textColor = (COLORREF)pair;
    m_state.bkColor = m_bkColor = (COLORREF)(pair >> 32);
    m_nState = state;
    return TRUE;
}
