// The painting of a workflow diagram: the whole paint, the boxes with their captions, the text
// fitting, the single-box and single-caption highlights and the two overlays.

#include "workflow/WorkflowView.h"

#include "common/ElementKinds.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "designer/FormingMatterView.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsTree.h"
#include "diagram/TreeDoc.h"
#include "model/ProcessObject.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/gdi/DC.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "resource.h"
#include "workflow/WorkflowPaintLookups.h"
#include "workflow/WorkflowRecords.h"

#include <cstdlib>
#include <set>
#include <memory>

namespace {

// Form, dialog and web-page steps and command steps: their captions are left-aligned.
BOOL IsFormLikeCategory(const CString& category)
{
    return category == "Program Command" || BeginsWith(category, "Program Form") ||
           BeginsWith(category, "Program Dialog") || BeginsWith(category, "Process Web Page");
}

BOOL EndsWithAlphanumeric(const CString& text)
{
    const unsigned char c = (unsigned char)text[text.GetLength() - 1];
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

CWorkflowPaintLookups& CWorkflowView::Lookups()
{
    if (!m_pLookups)
        m_pLookups = std::make_unique<CWorkflowPaintLookups>();
    return *m_pLookups;
}

void CWorkflowView::ForgetLookups()
{
    m_pLookups.reset();
}

void CWorkflowView::BeginPrintRunLookups()
{
    ForgetLookups();
    m_bPrintRunLookups = TRUE;
}

void CWorkflowView::EndPrintRunLookups()
{
    m_bPrintRunLookups = FALSE;
    ForgetLookups();
}

void CWorkflowView::SelectDiagramFont(CDC* pDC, CFont*& pOldFont, COLORREF& crOldText)
{
    pOldFont = theApp.m_pDisplayFont[1] ? pDC->SelectObject(theApp.m_pDisplayFont[1]) : nullptr;
    crOldText = pDC->SetTextColor(theApp.m_crDisplayFont[1]);
}

BOOL CWorkflowView::TraceOrSelectionColor(const CWorkflowProcessObject* pBox, COLORREF& color) const
{
    if (TraceHighlightFlag == 1 && IsIntegerText(DebugTraceId) && pBox->m_nProcessId == TextToLong(DebugTraceId)) {
        color = m_crHighlight;
        return TRUE;
    }
    if (DecimalText(pBox->m_nProcessId) == CurrentProcessId) {
        color = m_crSelectedBack;
        return TRUE;
    }
    return FALSE;
}

CString DiagramName(const CString& name, const CString& showName)
{
    if (showName.IsEmpty() || (NativeLanguageMode == 0 && HasDoubleByteChars(showName)))
        return name;
    return showName;
}

CString CWorkflowView::BoxCaption(CWorkflowProcessObject* pBox)
{
    const CString strName = DiagramName(pBox->m_strName, pBox->m_strShowName);
    if (pBox->m_bForeignStep)
        return strName + "::" + DecimalText(pBox->m_nProcessId);
    if (Lookups().OwnerMatter(pBox->m_nProcessId) == GetDocument()->m_strOwnerObjectId)
        return strName;
    return strName + ":" + DecimalText(pBox->m_nProcessId);
}

void CWorkflowView::OnDraw(CDC* pDC)
{
    CWorkflowDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    if (WorkflowNavigationFrame && WorkflowNavigationFrame == GetParentFrame() && WorkflowForwardFrame) {
        pDoc->m_pChildFrame = WorkflowForwardFrame;
        WorkflowForwardFrame = nullptr;
    }
    CFont* pOldFont = nullptr;
    COLORREF crOldText = 0;
    SelectDiagramFont(pDC, pOldFont, crOldText);
    m_crSavedBack = pDC->SetBkColor(m_crBackground);
    if (WorkflowRedrawReload == 1)
        pDoc->LoadFromDatabase();

    // One set of look-ups for the whole paint, read afresh: the rows of the shown boxes and links,
    // each table once. A print run keeps its own from its first drawing to its end.
    if (!m_bPrintRunLookups)
        ForgetLookups();
    {
        std::set<long> processes, boxes, states;
        for (POSITION pos = pDoc->m_processList.GetHeadPosition(); pos;) {
            const auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetNext(pos));
            processes.insert(pBox->m_nProcessId);
            boxes.insert(pBox->m_nTag);
        }
        for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;)
            states.insert(static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos))->m_nStateTag);
        Lookups().Expect(std::move(processes), std::move(boxes), std::move(states));
    }
    DrawProcessBoxes(pDC);
    DrawStateLinks(pDC);
    if (ShowLocalVariables) {
        pDC->SetBkMode(TRANSPARENT);
        DrawLocalVariableList(pDC, pDoc);
    } else if (ShowObjectVariables) {
        pDC->SetBkMode(TRANSPARENT);
        DrawOwnerObjectTree(pDC, pDoc);
    }
    pDC->SetBkMode(OPAQUE);
    if (!m_bPrintRunLookups)
        ForgetLookups();

    SetScrollSizes(MM_LOENGLISH, GetExtentSize());
    pDC->SetTextColor(crOldText);
    if (pOldFont)
        pDC->SelectObject(pOldFont);
    pDC->SetBkColor(m_crSavedBack);
}

void CWorkflowView::DrawProcessBoxes(CDC* pDC)
{
    LookupScope lookups(this);
    CWorkflowDoc* pDoc = GetDocument();
    CRect clip;
    pDC->GetClipBox(&clip);
    clip.NormalizeRect();
    CFrameWnd* pFrame = GetParentFrame();
    if (!pFrame)
        return;
    // The size the window was given, not what a smaller screen made of it.
    CRect frame;
    AfxGetWantedWindowRect(pFrame->m_hWnd, &frame);
    if (CProcessObject* pProcess = pDoc->m_pProcess) {
        const long width = std::abs(frame.Width()), height = std::abs(frame.Height());
        if (pProcess->m_nWidth != width || pProcess->m_nHeight != height)
            pDoc->m_bChanged = TRUE;
        pProcess->m_nWidth = width;
        pProcess->m_nHeight = height;
    }

    for (POSITION pos = pDoc->m_processList.GetHeadPosition(); pos;) {
        auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetNext(pos));
        COLORREF crFill = m_crBackground, crCaption;
        if (TraceOrSelectionColor(pBox, crFill))
            crCaption = crFill;
        else
            crCaption = HideNodeColors ? m_crBackground : ParseColorText(pBox->m_strNodeColor);
        // A box of no height is drawn and fitted like any other; the fitting gives it its height.
        CRect box = pBox->m_rcBox;
        box.NormalizeRect();
        CRect common;
        if (!common.IntersectRect(&box, &clip) && !m_bExportMetaFile)
            continue;
        if (!pBox->m_bForeignStep && pBox->m_strCategory == "Program Command")
            if (const auto* pRow = Lookups().Process(pBox->m_nProcessId)) {
                pBox->m_strName = pRow->name;
                pBox->m_strShowName = pRow->showName;
                pBox->m_strProgramCodes = pRow->programCodes;
            }
        PaintBox(pDC, pBox, crFill, crCaption, FullPaint);
    }
}

void CWorkflowView::PaintBox(CDC* pDC, CWorkflowProcessObject* pBox, COLORREF crFill, COLORREF crCaptionBack,
                             BoxPainter painter)
{
    CBrush brush(pDC->GetNearestColor(crFill));
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    const COLORREF crOldBack = pDC->SetBkColor(crCaptionBack);

    // Caption and fitting.
    const CString caption = BoxCaption(pBox);
    if (pBox->m_strShowName.IsEmpty())
        pBox->m_strShowName = pBox->m_strName;
    FitTextRect(pBox->m_rcBox, caption);
    const CWorkflowPaintLookups::ProcessRow* pRow = Lookups().Process(pBox->m_nProcessId);
    if (!Lookups().LinkEnters(pBox->m_nTag) && pRow)
        pBox->m_strCategory = pRow->category;

    // Pen.
    const CString& category = pBox->m_strCategory;
    int width = 1, style = PS_SOLID;
    if (category == "Program Form Waiting" || (painter == FullPaint && category == "Program Dialog Waiting"))
        style = PS_DOT;
    else if (category == "Program Command") {
        width = 4;
        const CString& name = pBox->m_strName;
        const int sep = name.Find("::");
        if (sep > 0 && IsIntegerText(name.Left(sep))) {
            const long item = TextToLong(name.Left(sep));
            const CString button = name.Mid(sep + 2);
            CString address, runProcess;
            long runDialog = -1;
            if (BeginsWith(button, "Button Transfer") || BeginsWith(button, "Button Select Changing") ||
                BeginsWith(button, "Button Store") || BeginsWith(button, "Button Checkout") ||
                BeginsWith(button, "Button Input") || BeginsWith(button, "Button Output"))
                width = Lookups().SubmitTarget(item, address) && !address.IsEmpty() ? 4 : 1;
            else if (BeginsWith(button, "Button Select") || BeginsWith(button, "Button Delete") ||
                     BeginsWith(button, "Button Login") || BeginsWith(button, "Button Make Message"))
                width = Lookups().FormItem(item, runDialog, runProcess) && runDialog > -1 ? 4 : 1;
            else if (BeginsWith(button, "Button Run") || button == "Button Display All")
                width = Lookups().FormItem(item, runDialog, runProcess) && !runProcess.IsEmpty() ? 4 : 1;
            else
                width = Lookups().LinkEnters(pBox->m_nTag) ? 4 : 1;
        }
    } else if (category == "Program Coding" || category == "Data Assignment" || category == "Library Modular" ||
               category == "Modular Coding" || category == "Send Message")
        width = pRow ? 4 : 1; // without its PROCESS row the step gets the thin pen
    else if (BeginsWith(category, "Program Form") || BeginsWith(category, "Program Dialog") ||
             BeginsWith(category, "Process Web Page"))
        width = 4;
    CPen pen(style, style == PS_DOT ? 1 : width, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);

    // Shape.
    const CRect& r = pBox->m_rcBox;
    const CString& hexagonText = painter == FullPaint ? pBox->m_strShowName : painter == Highlight ? caption : pBox->m_strName;
    BOOL bLeftAligned = FALSE;
    if (!hexagonText.IsEmpty() && hexagonText[hexagonText.GetLength() - 1] == '?') {
        DrawQuestionHexagon(pDC, r, &brush);
    } else {
        pDC->RoundRect(r.left, r.top, r.right, r.bottom, 17, 17);
        switch (painter) {
        case FullPaint:
            bLeftAligned = !pBox->m_strShowName.IsEmpty() && IsFormLikeCategory(category);
            break;
        case Highlight:
            bLeftAligned = !caption.IsEmpty() && (!EndsWithAlphanumeric(caption) || IsFormLikeCategory(category));
            break;
        case Unhighlight:
            bLeftAligned = !pBox->m_strName.IsEmpty() && !EndsWithAlphanumeric(pBox->m_strName);
            break;
        }
        if (!bLeftAligned && Lookups().HasWorkflow(pBox->m_nProcessId)) {
            pDC->MoveTo(r.left, r.top - 5);
            pDC->LineTo(r.right, r.top - 5);
        }
    }
    if (painter == FullPaint)
        GrowExtent(r.right, r.bottom);

    // Caption.
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const int h = tm.tmHeight / 2;
    CRect text = r;
    InflateRectYUp(text, -4, -h);
    // The box was just fitted to the caption's widest line, so word breaks could only break lines
    // where the screen's font is wider than the measure: lines break at the caption's own line
    // breaks only, and a few pixels more may run over the margin rather than be cut.
    pDC->DrawText(caption, &text, DT_NOCLIP | (bLeftAligned ? DT_LEFT : DT_CENTER));

    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
    pDC->SetBkColor(crOldBack);
}

void CWorkflowView::DrawQuestionHexagon(CDC* pDC, const CRect& r, CBrush* pBrush)
{
    const int d = (r.top - r.bottom) / 6;
    const int m = r.top + (r.bottom - r.top) / 2;
    const POINT outline[7] = {{r.left + d, r.top}, {r.right - d, r.top}, {r.right, m}, {r.right - d, r.bottom},
                              {r.left + d, r.bottom}, {r.left, m}, {r.left + d, r.top}};
    pDC->Polyline(outline, 7);
    CRect inside(r.left + d + 1, r.top - 2, r.right - d + 2, r.bottom);
    pDC->FillRect(&inside, pBrush);
}

void CWorkflowView::FitTextRect(CRect& rect, const CString& text)
{
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CFont* pOldFont = theApp.m_pDisplayFont[1] ? dc.SelectObject(theApp.m_pDisplayFont[1]) : nullptr;
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int h = tm.tmHeight / 2;
    CRect measured = rect;
    const int height = std::abs(dc.DrawText(text, &measured, DT_CALCRECT | DT_NOCLIP));
    rect.right = measured.right + 8;
    rect.bottom = rect.top - height - 2 * h;
    if (pOldFont)
        dc.SelectObject(pOldFont);
}

void CWorkflowView::RepaintHeadBox(CDC* pDC, COLORREF crFill, BoxPainter painter)
{
    LookupScope lookups(this);
    CWorkflowDoc* pDoc = GetDocument();
    if (!pDoc || pDoc->m_processList.IsEmpty())
        return;
    auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetHead());
    COLORREF crCaption = HideNodeColors ? m_crBackground : ParseColorText(pBox->m_strNodeColor);
    COLORREF crMarked;
    if (painter == Highlight && TraceOrSelectionColor(pBox, crMarked))
        crFill = crCaption = crMarked;
    PaintBox(pDC, pBox, crFill, crCaption, painter);
}

void CWorkflowView::HighlightSelectedBox(CDC* pDC)
{
    RepaintHeadBox(pDC, m_crSelectedBack, Highlight);
}

void CWorkflowView::UnhighlightSelectedBox()
{
    WorkflowRedrawReload = 0;
    m_nSelectionKind = 0;
    CWorkflowDoc* pDoc = GetDocument();
    if (!pDoc || pDoc->m_processList.IsEmpty())
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CFont* pOldFont = nullptr;
    COLORREF crOldText = 0;
    SelectDiagramFont(&dc, pOldFont, crOldText);
    RepaintHeadBox(&dc, m_crBackground, Unhighlight);
    dc.SetTextColor(crOldText);
    if (pOldFont)
        dc.SelectObject(pOldFont);
}

namespace {

// The ellipse around a caption: the caption widened by (10, 7), then by a twentieth of its width.
CRect CaptionEllipse(const CRect& caption)
{
    CRect e = caption;
    InflateRectYUp(e, 10, 7);
    InflateRectYUp(e, 0, e.Width() / 20);
    return e;
}

} // namespace

void CWorkflowView::HighlightSelectedLink()
{
    CWorkflowDoc* pDoc = GetDocument();
    if (!pDoc || pDoc->m_linkList.IsEmpty())
        return;
    m_nSelectionKind = 2;
    RepaintHeadCaption(m_crSelectedBack);
}

void CWorkflowView::UnhighlightSelectedLink()
{
    WorkflowRedrawReload = 0;
    CWorkflowDoc* pDoc = GetDocument();
    if (m_nSelectionKind != 2 || !pDoc || pDoc->m_linkList.IsEmpty())
        return;
    m_nSelectionKind = 0;
    RepaintHeadCaption(m_crBackground);
}

void CWorkflowView::RepaintHeadCaption(COLORREF crBack)
{
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CFont* pOldFont = nullptr;
    COLORREF crOldText = 0;
    SelectDiagramFont(&dc, pOldFont, crOldText);
    dc.SetBkColor(crBack);
    auto* pLink = static_cast<CWorkflowLink*>(GetDocument()->m_linkList.GetHead());
    // Dotted even for a state in use; the next full paint draws it solid again.
    CPen pen(PS_DOT, 1, RGB(0, 0, 0));
    CPen* pOldPen = dc.SelectObject(&pen);
    dc.Ellipse(CaptionEllipse(pLink->m_rcKeptCaption));
    dc.SelectObject(pOldPen);
    CRect text = pLink->m_rcKeptCaption;
    dc.DrawText(DiagramName(pLink->m_strStateName, pLink->m_strStateShowName), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SetBkColor(m_crSavedBack);
    dc.SetTextColor(crOldText);
    if (pOldFont)
        dc.SelectObject(pOldFont);
}

void CWorkflowView::DrawLocalVariableList(CDC* pDC, CWorkflowDoc* pDoc)
{
    LookupScope lookups(this);
    if (!pDoc->m_pProcess)
        return;
    const long id = pDoc->m_pProcess->m_nProcessID;
    std::vector<CString> items;
    if (const auto* pRow = Lookups().Process(id)) {
        const int open = pRow->methodFunction.Find('(');
        if (open >= 0) {
            CString params = pRow->methodFunction.Mid(open + 1);
            params.TrimRight();
            if (!params.IsEmpty() && params[params.GetLength() - 1] == ')')
                params = params.Left(params.GetLength() - 1);
            int n = 0;
            for (int start = 0;;) {
                const int comma = params.Find(',', start);
                CString piece = comma < 0 ? params.Mid(start) : params.Mid(start, comma - start);
                ++n;
                piece.Trim();
                if (!piece.IsEmpty())
                    items.push_back("(" + piece + ") _Var" + DecimalText(n));
                if (comma < 0)
                    break;
                start = comma + 1;
            }
        }
    }
    {
        CProcessVariableSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Process_ID = " + DecimalText(id) + " AND Is_Local_Variable = 1";
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            items.push_back(set.m_Class_ObjectID > 0
                                ? set.m_Variable_Name + " :" + DecimalText(set.m_Class_ObjectID) + "=" + set.m_Initial_Value
                                : "(" + set.m_Class_Name + ") " + set.m_Variable_Name + "=" + set.m_Initial_Value);
        set.Close();
    }
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const int h = tm.tmHeight / 2;
    CRect rect(0, 0, 10, -10);
    for (const CString& item : items) {
        FitTextRect(rect, item);
        InflateRectYUp(rect, -4, -h);
        pDC->DrawText(item, &rect, DT_NOCLIP); // fitted just before, as a box caption is
        InflateRectYUp(rect, 4, h);
        InflateRectYUp(rect, 0, -tm.tmHeight);
    }
}

void CWorkflowView::DrawOwnerObjectTree(CDC* pDC, CWorkflowDoc* pDoc)
{
    ResetDialogIdTable();
    CMultiDocTemplate* pTemplate = theApp.GetObjectTreeTemplate();
    std::unique_ptr<CTreeDoc> pTree(pTemplate ? dynamic_cast<CTreeDoc*>(pTemplate->CreateNewDocument()) : nullptr);
    if (!pTree) {
        AfxMessageBox(IDS_CANNOT_OPEN_TREE);
        return;
    }
    CFont* pOldFont = theApp.m_pDisplayFont[0] ? pDC->SelectObject(theApp.m_pDisplayFont[0]) : nullptr;
    const int blue = rand() & 0xFF, green = rand() & 0xFF, red = rand() & 0xFF;
    const COLORREF crOldText = pDC->SetTextColor(RGB(red, green, blue));
    CString kind;
    kind.LoadString(IDS_DIRECTORY_WORD);
    pTree->SetTitle(" " + GetElementKindName(0) + " " + kind);
    pTree->m_nDeletionKind = 1;
    pTree->m_pDiagram = theApp.m_pObjectDiagram;
    pTree->m_pContainer = theApp.m_pObjectDiagram ? theApp.m_pObjectDiagram->m_pContainer : nullptr;

    CString key;
    if (pDoc->m_pProcess) {
        long owner = pDoc->m_pProcess->m_nOwnerMatterId;
        if (owner < 0) {
            CString ownerProcess;
            theApp.FindClassNodeOfProcess(DecimalText(pDoc->m_pProcess->m_nProcessID), ownerProcess, key);
        } else
            key = DecimalText(owner);
    }
    if (pTree->m_pContainer && !key.IsEmpty())
        if (auto* pNode = dynamic_cast<CGraphicsTreeNode*>(pTree->m_pContainer->FindNode(key))) {
            pNode->m_nDepthLimit = 2;
            pNode->m_bSkipOnce = 1;
            pNode->m_bOpened = 1;
            pNode->Layout(0, 0, pDC);
        }
    // The temporary document goes now: it only lent its title and containers to the drawing.
    pTree->m_pDiagram = nullptr;
    pTree->m_pContainer = nullptr;
    pDC->SetTextColor(crOldText);
    if (pOldFont)
        pDC->SelectObject(pOldFont);
    pDC->SetBkMode(OPAQUE);
}
