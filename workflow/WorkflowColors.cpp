// Node colours: the colour commands on the selected box, the colour text's parser and the switch
// that hides the colours.

#include "workflow/WorkflowView.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsObject.h"
#include "diagram/TreeView.h"
#include "platform/gdi/DC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/PaintDC.h"
#include "workflow/WorkflowRecords.h"

namespace {

// The component text of each colour command.
LPCTSTR ColorComponents(UINT nID)
{
    switch (nID) {
    case ID_WORKFLOW_COLOR_RED:
    case ID_WORKFLOW_COLOR_RED_CONTEXT: return "255,0,0";
    case ID_WORKFLOW_COLOR_RED + 1: return "127,255,212";
    case ID_WORKFLOW_COLOR_RED + 2: return "135,206,250";
    case ID_WORKFLOW_COLOR_RED + 3: return "255,255,0";
    case ID_WORKFLOW_COLOR_RED + 4: return "200,480,400";
    case ID_WORKFLOW_COLOR_RED + 5: return "255,192,203";
    case ID_WORKFLOW_COLOR_RED + 6: return "255,165,0";
    case ID_WORKFLOW_COLOR_RED + 7: return "255,231,186";
    default: return "255,215,0";
    }
}

} // namespace

COLORREF CWorkflowView::ParseColorText(CString strColor)
{
    const COLORREF result = m_crBackground;
    int open = strColor.Find('(');
    if (open < 0)
        return result;
    CString rest = strColor.Mid(open + 1);
    long parts[3];
    for (int i = 0; i < 3; ++i) {
        const int end = rest.Find(i < 2 ? ',' : ')');
        if (end < 0)
            return result;
        const CString part = rest.Left(end);
        if (!IsIntegerText(part))
            return result;
        parts[i] = TextToLong(part);
        rest = rest.Mid(end + 1);
    }
    return RGB(parts[0] & 0xFF, parts[1] & 0xFF, parts[2] & 0xFF);
}

void CWorkflowView::SetSelectedBoxColor(CString strComponents)
{
    CWorkflowDoc* pDoc = GetDocument();
    if (!pDoc->m_processList.IsEmpty()) {
        auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetHead());
        if (pBox->m_nProcessId > 0) {
            const CString color = strComponents.IsEmpty() ? CString() : "RGB(" + strComponents + ")";
            pBox->m_strNodeColor = color;
            CurrentProcessId.Format("%ld", pBox->m_nProcessId);
            CProcessSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Process_ID = " + CurrentProcessId;
            set.Open();
            if (!set.IsEOF()) {
                set.Edit();
                set.m_Node_Color = color;
                set.Update();
            }
            set.Close();
            if (CGraphicsContainer* pDirectory = theApp.GetDirectoryContainer(0))
                if (CGraphicsObject* pNode = pDirectory->FindNode(CurrentProcessId))
                    pNode->m_strColor = color;
            InvalidateProcessDirectories();
        }
    }
    pDoc->m_bChanged = TRUE;
    UnhighlightSelectedBox();
}

void CWorkflowView::ClearSelectedBoxColor()
{
    SetSelectedBoxColor("");
}

void CWorkflowView::InvalidateProcessDirectories()
{
    CMultiDocTemplate* pTemplate = theApp.GetProcessTreeTemplate();
    if (!pTemplate)
        return;
    for (POSITION pos = pTemplate->GetFirstDocPosition(); pos;)
        if (CDocument* pDoc = pTemplate->GetNextDoc(pos))
            pDoc->UpdateAllViews(nullptr);
}

void CWorkflowView::OnShowNotShowColor()
{
    HideNodeColors = HideNodeColors == 0 ? 1 : 0;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CWorkflowView::OnColor(UINT nID)
{
    SetSelectedBoxColor(ColorComponents(nID));
}

void CWorkflowView::OnClearColor()
{
    ClearSelectedBoxColor();
}

void CWorkflowView::OnUpdateColorRed(CCmdUI*)
{
    HideNodeColors = 0;
    Invalidate(FALSE);
}

void CWorkflowView::OnUpdateColorRedContext(CCmdUI*)
{
    if (HideNodeColors == 1) {
        HideNodeColors = 0;
        Invalidate(FALSE);
    }
}
