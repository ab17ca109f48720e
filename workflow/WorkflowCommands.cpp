// The workflow view's commands, mode words and keys, the diagram extent, and the two model tests
// the painters use.

#include "workflow/WorkflowView.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "designer/FormingMatterView.h"
#include "platform/gdi/DC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowApi.h"
#include "workflow/WorkflowPaintLookups.h"

// ---- Extent ----

CSize CWorkflowView::ResetExtent()
{
    m_rcExtent.SetRect(0, 0, 1000, -1000);
    return CSize(1000, 1000);
}

CSize CWorkflowView::GetExtentSize() const
{
    return CSize(m_rcExtent.right, -m_rcExtent.bottom);
}

CSize CWorkflowView::GrowExtent(long x, long y)
{
    return GrowExtentYUp(m_rcExtent, (int)x, (int)y);
}

// ---- Model tests ----

BOOL CWorkflowView::IsWorkflowEmpty(long nProcessId)
{
    if (m_pLookups)
        return !m_pLookups->HasWorkflow(nProcessId);
    CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter.Format("WorkflowProcess_ID = %ld", nProcessId);
    set.Open();
    const BOOL bEmpty = set.IsEOF();
    set.Close();
    return bEmpty;
}

int CWorkflowView::AdoptSingleBeginState(long nStateTag, long nInnerProcessId)
{
    LookupScope lookups(this);
    int begins = 0;
    long firstState = -1;
    for (const auto* pRow : Lookups().LinksOfWorkflow(nInnerProcessId))
        if (pRow->previous == -1 && pRow->tag >= 0 && pRow->next >= 0)
            if (begins++ == 0)
                firstState = pRow->state;
    if (begins == 0)
        return 0;
    auto* pFirst = Lookups().FirstLinkOfState(nStateTag);
    if (!pFirst || begins != 1)
        return 0;
    // The generator reads the row: it is written at once.
    CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter.Format("WorkflowState_Tag = %ld", nStateTag);
    set.Open();
    if (!set.IsEOF()) {
        set.Edit();
        set.m_NextProcessBeginState_Tag = firstState;
        set.Update();
    }
    set.Close();
    pFirst->nextBegin = firstState;
    return 1;
}

// ---- Modes ----

void CWorkflowView::ResetModes(BOOL bLinkToo)
{
    PendingAddLink = 0;
    PendingAddProcess = 0;
    CoincidePreviousEndMode = 0;
    CoincideNextBeginMode = 0;
    if (bLinkToo)
        WorkflowLinkMode = 0;
}

void CWorkflowView::OnAddNode()
{
    PendingAddProcess = 1;
    PendingAddLink = 0;
    CoincidePreviousEndMode = 0;
    CoincideNextBeginMode = 0;
}

void CWorkflowView::OnAddKind(UINT nID)
{
    if (!CoincidePreviousEndMode && !CoincideNextBeginMode && GetCursor() == CrossCursor && CrossCursor)
        return;
    switch (nID) {
    case ID_WORKFLOW_ADD_PROCESS: m_nAddProcessKind = 1; break;
    case ID_WORKFLOW_ADD_FORM: m_nAddProcessKind = 3; break;
    case ID_WORKFLOW_ADD_FORM_WAITING: m_nAddProcessKind = 4; break;
    case ID_WORKFLOW_ADD_DIALOG_QUESTION: m_nAddProcessKind = 5; break;
    case ID_WORKFLOW_ADD_DIALOG_WAITING: m_nAddProcessKind = 6; break;
    case ID_WORKFLOW_ADD_PROCESS_COMMAND: m_nAddProcessKind = 8; break;
    }
    OnAddNode();
}

void CWorkflowView::OnMovingType(UINT nID)
{
    NodeMovingType = (int)(nID - ID_WORKFLOW_MOVE_INDEPENDENT);
}

void CWorkflowView::OnUpdateMovingType(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(NodeMovingType == (int)(pCmdUI->m_nID - ID_WORKFLOW_MOVE_INDEPENDENT));
}

void CWorkflowView::OnCoincidePrevious()
{
    if (GetDocument()->m_processList.IsEmpty())
        return;
    CoincidePreviousEndMode = 1;
    PendingAddLink = PendingAddProcess = CoincideNextBeginMode = 0;
}

void CWorkflowView::OnUpdateCoincidePrevious(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(SelectedLinkTag > -1 && SelectedLinkPreviousTag > -1);
}

void CWorkflowView::OnCoincideNext()
{
    if (GetDocument()->m_processList.IsEmpty())
        return;
    CoincideNextBeginMode = 1;
    PendingAddLink = PendingAddProcess = CoincidePreviousEndMode = 0;
}

void CWorkflowView::OnUpdateCoincideNext(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(SelectedLinkTag > -1 && SelectedLinkNextTag > -1);
}

void CWorkflowView::OnHelpFile()
{
    theApp.EditHelpFile("_Workflow_Help_File.help");
}

void CWorkflowView::OnWebHelpFile()
{
    theApp.EditHelpFile("_Web_Button_Function.help");
}

void CWorkflowView::OnUpdateConstantDefinition(CCmdUI* pCmdUI)
{
    pCmdUI->Enable((theApp.m_nWorkingPhase & 4) || (theApp.m_nWorkingPhase & 32));
}

void CWorkflowView::OnShowLocalVariables()
{
    ShowObjectVariables = 0;
    ShowLocalVariables = ShowLocalVariables != 1 ? 1 : 0;
    Invalidate(TRUE);
}

void CWorkflowView::OnUpdateShowLocalVariables(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(ShowLocalVariables == 1);
}

void CWorkflowView::OnShowObjects()
{
    ShowLocalVariables = 0;
    ShowObjectVariables = ShowObjectVariables != 1 ? 1 : 0;
    Invalidate(TRUE);
}

void CWorkflowView::OnUpdateShowObjects(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(ShowObjectVariables == 1);
}

void CWorkflowView::OnUpdateAlwaysDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

// ---- Navigation ----

void CWorkflowView::OnNavigateBack()
{
    ResetDialogIdTable();
    CMultiDocTemplate* pTemplate = theApp.GetWorkflowTemplate();
    CFrameWnd* pParent = GetDocument()->m_pParentFrame;
    if (!pParent || !::IsWindow(pParent->m_hWnd))
        return;
    WorkflowForwardFrame = GetParentFrame();
    // The other window keeps its own document; its views read it again.
    pTemplate->InitialUpdateFrame(pParent, pParent->GetActiveDocument(), TRUE);
    WorkflowNavigationFrame = pParent;
}

void CWorkflowView::OnNavigateForward()
{
    ResetDialogIdTable();
    CMultiDocTemplate* pTemplate = theApp.GetWorkflowTemplate();
    CFrameWnd* pChild = GetDocument()->m_pChildFrame;
    if (!pChild || !::IsWindow(pChild->m_hWnd))
        return;
    WorkflowNavigationFrame = GetParentFrame();
    pTemplate->InitialUpdateFrame(pChild, pChild->GetActiveDocument(), TRUE);
    WorkflowForwardFrame = nullptr;
}

// ---- Window and cursor ----

void CWorkflowView::OnReduceWindow()
{
    CFrameWnd* pFrame = GetParentFrame();
    if (!pFrame)
        return;
    CRect rect;
    pFrame->GetWindowRect(&rect);
    // The frame's rectangle in its parent's client coordinates, where it is placed.
    if (CWnd* pParent = pFrame->GetParent())
        pParent->ScreenToClient(&rect);
    pFrame->SetWindowPos(nullptr, rect.left, 0, rect.right - rect.left, (rect.bottom - rect.top) * 3 / 4,
                         SWP_FRAMECHANGED);
}

void CWorkflowView::OnCleanCursor()
{
    ResetModes(TRUE);
    m_bCtrlDown = 0;
    SetCursor(ArrowCursor);
    Invalidate(TRUE);
}

void CWorkflowView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_bCtrlDown = (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    m_bShiftDown = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
    m_bAltDown = (GetAsyncKeyState(VK_MENU) & 0x8000) != 0;
    if (m_bCtrlDown && WorkflowLinkMode == 0) {
        ResetModes(FALSE);
        SetCursor(ArrowCursor);
    }
    CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CWorkflowView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_bCtrlDown) {
        ResetModes(TRUE);
        SetCursor(ArrowCursor);
        Invalidate(TRUE);
    }
    m_bCtrlDown = m_bShiftDown = m_bAltDown = 0;
    CScrollView::OnKeyUp(nChar, nRepCnt, nFlags);
}
