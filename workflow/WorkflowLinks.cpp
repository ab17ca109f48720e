// The state links of a workflow diagram: the link pass, the resolution of a link's open end and
// begin against the inner workflows, the connectors with their arrowheads and markers, the state
// ellipses, and the self-loops of a box that returns to itself.

#include "workflow/WorkflowView.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "designer/FormingMatterView.h"
#include "model/ProcessObject.h"
#include "platform/gdi/DC.h"
#include "workflow/WorkflowPaintLookups.h"
#include "workflow/WorkflowRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// The angle of a point seen from the ellipse's centre, counter-clockwise with y upward.
double AngleOnEllipse(const CRect& ellipse, POINT p)
{
    const double cx = (ellipse.left + ellipse.right) / 2.0, cy = (ellipse.top + ellipse.bottom) / 2.0;
    const double rx = std::max(1.0, std::abs(ellipse.Width()) / 2.0), ry = std::max(1.0, std::abs(ellipse.Height()) / 2.0);
    double a = std::atan2((p.y - cy) / ry, (p.x - cx) / rx) * 180.0 / std::numbers::pi;
    return a < 0 ? a + 360.0 : a;
}

// The loop of a self-linked box: the arc of the ellipse that leaves out the gap between the two
// points, whichever way the arc has to run to do so.
void DrawLoopArc(CDC* pDC, const CRect& ellipse, POINT gap1, POINT gap2)
{
    double span = AngleOnEllipse(ellipse, gap2) - AngleOnEllipse(ellipse, gap1);
    if (span < 0)
        span += 360.0;
    // Counter-clockwise from the start: the long way round starts at the gap end behind which
    // the other one lies within half a turn.
    if (span > 180.0)
        pDC->Arc(&ellipse, gap1, gap2);
    else
        pDC->Arc(&ellipse, gap2, gap1);
}

} // namespace

void CWorkflowView::DrawEndMarker(CDC* pDC, POINT q)
{
    pDC->Ellipse(q.x - 7, q.y + 7, q.x + 7, q.y - 7);
}

void CWorkflowView::DrawStateLinks(CDC* pDC)
{
    LookupScope lookups(this);
    CWorkflowDoc* pDoc = GetDocument();
    // Each link looks for its two boxes and for a sibling link with known end states: asked of
    // these two tables instead of walking both lists for every link.
    LinkEnds ends;
    for (POSITION pos = pDoc->m_processList.GetHeadPosition(); pos;) {
        const POSITION here = pos;
        const auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetNext(pos));
        if (pBox->m_nTag > 0)
            ends.firstBoxOfTag.try_emplace(pBox->m_nTag, here);
    }
    for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;) {
        const auto* pOther = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
        if (!pOther->m_strPreviousEndStateTags.IsEmpty())
            ends.endedPreviousTags.insert(pOther->m_nPreviousProcessTag);
    }
    m_pLinkEnds = &ends;
    struct Forget
    {
        LinkEnds*& pEnds;
        ~Forget() { pEnds = nullptr; }
    } forget{m_pLinkEnds};
    for (POSITION pos = pDoc->m_linkList.GetTailPosition(); pos;) {
        auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetPrev(pos));
        const POINT c = GetRectCenter(pLink->m_rcKeptCaption.left, pLink->m_rcKeptCaption.top,
                                      pLink->m_rcKeptCaption.right, pLink->m_rcKeptCaption.bottom);
        m_rcWork.SetRect(c.x, c.y, c.x, c.y);
        const CSize extent = pDC->GetTextExtent(DiagramName(pLink->m_strStateName, pLink->m_strStateShowName));
        InflateRectYUp(m_rcWork, extent.cx / 2, extent.cy / 2);
        pLink->m_rcKeptCaption = m_rcWork;
        DrawStateLink(pDC, pDoc, pLink);
        // Drawing a link may settle its end states, which its siblings drawn after it see.
        if (!pLink->m_strPreviousEndStateTags.IsEmpty())
            ends.endedPreviousTags.insert(pLink->m_nPreviousProcessTag);
    }
}

void CWorkflowView::DrawStateLink(CDC* pDC, CWorkflowDoc* pDoc, CWorkflowLink* pLink)
{
    LookupScope lookups(this);
    POSITION posPrevious = nullptr, posNext = nullptr;
    BOOL bSiblingEnds = FALSE;
    if (m_pLinkEnds) {
        auto box = [this](long tag) {
            auto it = tag > 0 ? m_pLinkEnds->firstBoxOfTag.find(tag) : m_pLinkEnds->firstBoxOfTag.end();
            return it == m_pLinkEnds->firstBoxOfTag.end() ? nullptr : it->second;
        };
        posPrevious = box(pLink->m_nPreviousProcessTag);
        posNext = box(pLink->m_nNextProcessTag);
        bSiblingEnds = pLink->m_nPreviousProcessTag > 0 && m_pLinkEnds->endedPreviousTags.count(pLink->m_nPreviousProcessTag);
    } else {
        for (POSITION pos = pDoc->m_processList.GetHeadPosition(); pos && (!posPrevious || !posNext);) {
            const POSITION here = pos;
            auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetNext(pos));
            if (!posPrevious && pLink->m_nPreviousProcessTag > 0 && pBox->m_nTag == pLink->m_nPreviousProcessTag)
                posPrevious = here;
            if (!posNext && pLink->m_nNextProcessTag > 0 && pBox->m_nTag == pLink->m_nNextProcessTag)
                posNext = here;
        }
        if (pLink->m_nPreviousProcessTag > 0)
            for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos && !bSiblingEnds;) {
                auto* pOther = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
                bSiblingEnds = pOther->m_nPreviousProcessTag == pLink->m_nPreviousProcessTag &&
                               !pOther->m_strPreviousEndStateTags.IsEmpty();
            }
    }

    CWorkflowPaintLookups& model = Lookups();
    BOOL bEndResolved = TRUE;
    if (pLink->m_nPreviousProcessTag > 0 && pLink->m_strPreviousEndStateTags.IsEmpty()) {
        bEndResolved = FALSE;
        long inner = -1;
        int ends = 0;
        if (model.BoxProcess(pLink->m_nPreviousProcessTag, inner))
            for (const auto* pRow : model.LinksOfWorkflow(inner))
                ends += pRow->previous >= 0 && pRow->next <= 0;
        if (!bSiblingEnds && ends > 0)
            if (const auto* pRow = model.FirstLinkOfState(pLink->m_nStateTag))
                if (!pRow->previousEnds.IsEmpty()) {
                    pLink->m_strPreviousEndStateTags = pRow->previousEnds;
                    bEndResolved = TRUE;
                }
    }
    BOOL bBeginResolved = TRUE;
    if (pLink->m_nNextProcessTag > 0 && pLink->m_nNextBeginStateTag <= 0) {
        long inner = -1;
        int begins = 0;
        if (model.BoxProcess(pLink->m_nNextProcessTag, inner))
            for (const auto* pRow : model.LinksOfWorkflow(inner))
                begins += pRow->previous <= 0 && pRow->next >= 0;
        if (begins > 0) {
            bBeginResolved = FALSE;
            if (const auto* pRow = model.FirstLinkOfState(pLink->m_nStateTag))
                if (pRow->nextBegin > -1) {
                    pLink->m_nNextBeginStateTag = pRow->nextBegin;
                    bBeginResolved = TRUE;
                }
        }
    }
    const CString shown = DiagramName(pLink->m_strStateName, pLink->m_strStateShowName);
    if (posPrevious && posNext && posPrevious == posNext)
        DrawSelfLoopLink(pDC, shown, bEndResolved, posPrevious, posNext);
    else
        DrawLinkConnectors(pDC, pDoc, pLink->m_nStateTag, shown, bEndResolved, bBeginResolved, posPrevious, posNext);
}

void CWorkflowView::DrawLinkConnectors(CDC* pDC, CWorkflowDoc* pDoc, long nStateTag, CString strStateName,
                                       BOOL bEndResolved, BOOL bBeginResolved, POSITION posPrevious, POSITION posNext)
{
    LookupScope lookups(this);
    auto* pPrevious = posPrevious ? static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetAt(posPrevious)) : nullptr;
    auto* pNext = posNext ? static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetAt(posNext)) : nullptr;
    const POINT C = GetRectCenter(m_rcWork.left, m_rcWork.top, m_rcWork.right, m_rcWork.bottom);
    CRect target = m_rcWork;
    InflateRectYUp(target, 0, target.Width() / 20);
    auto border = [&](const CRect& r, POINT from, POINT centre) {
        return GetBoxBorderPoint(from.x, from.y, centre.x, centre.y, r.left, r.top, r.right, r.bottom);
    };
    auto center = [&](const CRect& r) { return GetRectCenter(r.left, r.top, r.right, r.bottom); };
    // Markers: an open end at a box whose process has a workflow of its own.
    auto endMarker = [&](POINT a) {
        if (!bEndResolved && !IsWorkflowEmpty(pPrevious->m_nProcessId))
            DrawEndMarker(pDC, a);
    };
    auto beginMarker = [&](POINT d) {
        if (!bBeginResolved && AdoptSingleBeginState(nStateTag, pNext->m_nProcessId) == 0)
            DrawEndMarker(pDC, d);
    };

    if (pPrevious && pNext) {
        if (pPrevious->m_strCategory != "Process" && !pPrevious->m_strCategory.IsEmpty())
            bEndResolved = TRUE;
        const CRect& rp = pPrevious->m_rcBox;
        const CRect& rn = pNext->m_rcBox;
        const POINT P = center(rp), N = center(rn);
        const BOOL nextBelow = N.y <= P.y, leftOfPrevious = C.x <= P.x, leftOfNext = C.x <= N.x;
        const BOOL routed = (C.x < rp.left - 20 && C.x < rn.left - 20) || (C.x > rp.right + 20 && C.x > rn.right + 20) ||
                            (rp.left > rn.right && rp.left - rn.right < 100 && C.x < rp.left - 20 && C.x > rn.right + 20) ||
                            (rn.left > rp.right && rn.left - rp.right < 100 && C.x < rn.left - 20 && C.x > rp.right + 20);
        if (!routed) {
            const POINT A = border(rp, C, P);
            const POINT B = border(target, P, C);
            endMarker(A);
            pDC->MoveTo(A);
            pDC->LineTo(B);
            DrawLongArrowHead(pDC, B.x, B.y, A.x, A.y);
            const POINT D = border(rn, C, N);
            beginMarker(D);
            pDC->MoveTo(C);
            pDC->LineTo(D);
            DrawArrowHead(pDC, D.x, D.y, C.x, C.y);
        } else {
            // First leg, from the previous box to the caption.
            int Y1;
            if (std::abs(P.y - C.y) < 70 || (nextBelow && C.y > P.y) || (!nextBelow && C.y < P.y)) {
                Y1 = nextBelow ? std::max(P.y, C.y) + 40 : std::min(P.y, C.y) - 40;
                const int X1 = leftOfPrevious ? P.x - 20 : P.x + 20;
                const POINT A = border(rp, {X1, Y1}, P);
                endMarker(A);
                pDC->MoveTo(A);
                pDC->LineTo(X1, Y1);
                pDC->LineTo(C.x, Y1);
            } else {
                Y1 = nextBelow ? P.y - 20 : P.y + 20;
                const POINT A = border(rp, {C.x, Y1}, P);
                endMarker(A);
                pDC->MoveTo(A);
                pDC->LineTo(C.x, Y1);
            }
            const POINT B = border(target, {C.x, Y1}, C);
            pDC->LineTo(B);
            DrawLongArrowHead(pDC, B.x, B.y, C.x, Y1);
            // Second leg, from the caption to the next box.
            POINT D, from;
            if (std::abs(N.y - C.y) < 70 || (nextBelow && C.y < N.y) || (!nextBelow && C.y > N.y)) {
                const int Y2 = nextBelow ? std::min(N.y, C.y) - 40 : std::max(N.y, C.y) + 40;
                const int X2 = leftOfNext ? N.x - 20 : N.x + 20;
                pDC->LineTo(C.x, Y2);
                pDC->LineTo(X2, Y2);
                from = {X2, Y2};
            } else {
                const int Y2 = nextBelow ? N.y + 20 : N.y - 20;
                pDC->LineTo(C.x, Y2);
                from = {C.x, Y2};
            }
            D = border(rn, from, N);
            pDC->LineTo(D);
            DrawArrowHead(pDC, D.x, D.y, from.x, from.y);
            beginMarker(D);
        }
    } else if (pPrevious) {
        pPrevious->m_strCategory.Trim();
        if (!((pPrevious->m_strCategory == "Process" || pPrevious->m_strCategory.IsEmpty()) &&
              !IsWorkflowEmpty(pPrevious->m_nProcessId)))
            bEndResolved = TRUE;
        const CRect& rp = pPrevious->m_rcBox;
        const POINT P = center(rp);
        const POINT A = border(rp, C, P);
        const POINT B = border(target, P, C);
        endMarker(A);
        pDC->MoveTo(A);
        pDC->LineTo(B);
        DrawLongArrowHead(pDC, B.x, B.y, A.x, A.y);
    } else if (pNext) {
        const CRect& rn = pNext->m_rcBox;
        const POINT N = center(rn);
        const POINT D = border(rn, C, N);
        beginMarker(D);
        pDC->MoveTo(C);
        pDC->LineTo(D);
        DrawArrowHead(pDC, D.x, D.y, C.x, C.y);
    }

    // The state ellipse: solid while the parent workflow enters or leaves through the state.
    BOOL bInUse = FALSE;
    long parent = -1;
    if (pDoc->m_pProcess && Lookups().FirstParent(pDoc->m_pProcess->m_nProcessID, parent)) {
        const CString mark = "," + DecimalText(nStateTag) + ",";
        for (const auto* pRow : Lookups().LinksOfWorkflow(parent))
            if ((pRow->next == OpenedFromBoxTag && pRow->nextBegin == nStateTag) ||
                (pRow->previous == OpenedFromBoxTag && pRow->previousEnds.Find(mark) >= 0)) {
                bInUse = TRUE;
                break;
            }
    }
    CRect e = m_rcWork;
    InflateRectYUp(e, 10, 7);
    InflateRectYUp(e, 0, e.Width() / 20);
    CPen pen(bInUse ? PS_SOLID : PS_DOT, bInUse ? 2 : 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->Ellipse(&e);
    pDC->SelectObject(pOldPen);
    GrowExtent(e.right, e.bottom);
    pDC->SetBkColor(m_crBackground);
    CRect text = m_rcWork;
    pDC->DrawText(strStateName, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void CWorkflowView::DrawSelfLoopLink(CDC* pDC, CString strStateName, BOOL bEndResolved, POSITION posPrevious,
                                     POSITION posNext)
{
    LookupScope lookups(this);
    if (posPrevious != posNext || !posPrevious)
        return;
    CWorkflowDoc* pDoc = GetDocument();
    auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetAt(posPrevious));
    if (pBox->m_strCategory != "Process" && !pBox->m_strCategory.IsEmpty())
        bEndResolved = TRUE;
    COLORREF color;
    if (!TraceOrSelectionColor(pBox, color))
        color = HideNodeColors ? m_crBackground : ParseColorText(pBox->m_strNodeColor);
    color = pDC->GetNearestColor(color);
    CBrush brush(color);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    const COLORREF crOldBack = pDC->SetBkColor(color);

    const int L = pBox->m_rcBox.left, T = pBox->m_rcBox.top, R = pBox->m_rcBox.right, B = pBox->m_rcBox.bottom;
    const int cL = m_rcWork.left, cT = m_rcWork.top, cR = m_rcWork.right, cB = m_rcWork.bottom;
    CRect ellipse;
    POINT tip, from, marker;
    if (B >= cT || T < cB) {
        const BOOL below = B >= cT;
        const int y1 = below ? B - 7 : T + 5;
        int y2 = below ? cB - 10 : cT + 10;
        int L0 = std::min(L, cL), R0 = std::max(R, cR);
        y2 = y2 + (y2 - y1) * (((R0 - L0) / std::max(1, cR - cL)) / 5);
        int m = (L0 + R0) / 2;
        if (L > m)
            R0 += 2 * (L - m);
        if (m > R)
            L0 -= 2 * (m - R);
        m = (L0 + R0) / 2;
        ellipse = below ? CRect(L0, y1, R0, y2) : CRect(L0, y2, R0, y1);
        tip = {m, y1};
        if ((cL + cR) / 2 > m) {
            marker = {m - 20, y1};
            from = {R0, y1 + (y2 - y1) / 8};
        } else {
            marker = {m + 20, y1};
            from = {L0, y1 + (y2 - y1) / 8};
        }
    } else {
        const int x1 = L < cR ? R + 5 : L - 5, x2 = L < cR ? cR + 5 : cL - 5;
        int B0 = std::min(B, cB) - 20, T0 = std::max(T, cT) + 20;
        int m = (T0 + B0) / 2;
        if (B > m)
            T0 += 2 * (B - m);
        if (m > T)
            B0 -= 2 * (m - T);
        m = (T0 + B0) / 2;
        ellipse = CRect(std::min(x1, x2), T0, std::max(x1, x2), B0);
        tip = {x1, m};
        if ((cT + cB) / 2 >= m) {
            marker = {x1, m - 20};
            from = {x1 + (x2 - x1) / 8, T0};
        } else {
            marker = {x1, m + 20};
            from = {x1 + (x2 - x1) / 8, B0};
        }
    }
    DrawLoopArc(pDC, ellipse, marker, tip);
    DrawArrowHead(pDC, tip.x, tip.y, from.x, from.y);
    if (!bEndResolved && !IsWorkflowEmpty(pBox->m_nProcessId))
        DrawEndMarker(pDC, marker);

    // The caption, dotted whether or not its state is in use.
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&dotted);
    CRect e = m_rcWork;
    InflateRectYUp(e, 10, 7);
    pDC->Ellipse(&e);
    GrowExtent(e.right, e.bottom);
    CRect text = m_rcWork;
    pDC->DrawText(strStateName, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);

    // The box again, over the loop, with the caption the box painter gave it: a box fitted to
    // another text would change size at every paint.
    const CString caption = BoxCaption(pBox);
    FitTextRect(pBox->m_rcBox, caption);
    const BOOL dottedBox = pBox->m_strCategory == "Program Form Waiting" || !pBox->m_bDefined;
    CPen boxPen(dottedBox ? PS_DOT : PS_SOLID, dottedBox ? 1 : 4, RGB(0, 0, 0));
    pDC->SelectObject(&boxPen);
    const CRect& r = pBox->m_rcBox;
    const CString& name = pBox->m_strName;
    if (!name.IsEmpty() && name[name.GetLength() - 1] == '?') {
        DrawQuestionHexagon(pDC, r, &brush);
    } else {
        pDC->RoundRect(r.left, r.top, r.right, r.bottom, 17, 17);
        const unsigned char last = name.IsEmpty() ? 0 : (unsigned char)name[name.GetLength() - 1];
        const BOOL plain = !name.IsEmpty() && (!((last >= '0' && last <= '9') || (last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z')) || pBox->m_strCategory == "Program Command" ||
                                               pBox->m_strCategory.Find("Program Form") == 0 ||
                                               pBox->m_strCategory.Find("Program Dialog") == 0 ||
                                               pBox->m_strCategory.Find("Process Web Page") == 0);
        if (!plain && Lookups().HasWorkflow(pBox->m_nProcessId)) {
            pDC->MoveTo(r.left, r.top - 5);
            pDC->LineTo(r.right, r.top - 10);
        }
    }
    CRect boxText = r;
    boxText.left += 4;
    boxText.right -= 4;
    pDC->DrawText(caption, &boxText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);

    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
    pDC->SetBkColor(crOldBack);
}
