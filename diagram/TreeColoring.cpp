// The Coloring commands of the directory views: a colour for the selected element (kept in its
// row's Node_Color and in its node), the colour brush picked up with Ctrl, Clear, Clear A Tree
// and Find Color Nodes.

#include "editor/sheets/ListNameDescriptionDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/DirectoryWalk.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/TreeDoc.h"
#include "diagram/TreeView.h"
#include "platform/db/DBException.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/VirtualKeys.h"

BOOL RunTreeTransaction(const std::function<void()>& work)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    BOOL inTransaction = pDatabase->BeginTrans();
    try {
        work();
    } catch (CDBException* e) {
        if (inTransaction)
            pDatabase->Rollback();
        CString text = e->m_strError;
        e->Delete();
        theApp.WriteLog(text);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (inTransaction)
        pDatabase->CommitTrans();
    return TRUE;
}

void ClearColorCommandFlags()
{
    ObjectColorChanged = ProcessColorChanged = ActorColorChanged = 0;
    ObjectTreeColorsCleared = ProcessTreeColorsCleared = ActorTreeColorsCleared = 0;
}

namespace {

BOOL CtrlHeld()
{
    return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
}

// The Node_Color of every row of one element table.
template <class Set>
void ClearColorColumn()
{
    Set set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        set.Edit();
        set.m_Node_Color.Empty();
        set.Update();
    }
    set.Close();
}

template <class Set>
void WriteColorColumn(const CString& filter, const CString& colorText)
{
    Set set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    if (!set.IsEOF()) {
        set.Edit();
        set.m_Node_Color = colorText;
        set.Update();
    }
    set.Close();
}

// TRUE when the node has the colour searched for; "RGB(0,0,0)" stands for any colour.
BOOL HasSearchColor(const CGraphicsObject* pNode, const CString& colorText)
{
    CString color = pNode->m_strColor;
    color.MakeUpper();
    if (colorText == "RGB(0,0,0)")
        return color != "RGB(255,255,220)" && !color.IsEmpty() && color != " ";
    return color == colorText;
}

} // namespace

void CTreeView::WriteSelectedColor(const CString& colorText)
{
    const int kind = DirectoryKind();
    CString id = kind == 1 ? CurrentObjectId : kind == 2 ? CurrentProcessId : kind == 3 ? CurrentActorId : CString();
    if (id.IsEmpty() || id == "-1")
        return;
    CString filterId = id;
    if (IsIdText(filterId)) {
        if (kind == 1)
            WriteColorColumn<CMatterSet>("Matter_ID = " + filterId, colorText);
        else if (kind == 2)
            WriteColorColumn<CProcessSet>("Process_ID = " + filterId, colorText);
        else
            WriteColorColumn<CActorSet>("Actor_ID = " + filterId, colorText);
    }
    (kind == 1 ? ObjectColorChanged : kind == 2 ? ProcessColorChanged : ActorColorChanged) = 1;
    if (CTreeDoc* pDoc = GetTreeDoc())
        pDoc->m_bTreeModified = TRUE;
    if (m_hWnd)
        Invalidate(TRUE);
    if (CGraphicsContainer* pDirectory = theApp.GetDirectoryContainer(DirectoryContainerIndexOfDeletionKind(kind)))
        if (CGraphicsObject* pNode = pDirectory->FindNode(id))
            pNode->m_strColor = colorText;
}

void CTreeView::SetSelectedNodeColor(CString components)
{
    if (CtrlHeld()) {
        ColorBrushText = components;
        return;
    }
    ColorBrushText.Empty();
    ClearColorCommandFlags();
    WriteSelectedColor("RGB(" + components + ")");
    if (CGraphicsContainer* pContainer = GetContainer())
        pContainer->m_pSelected = nullptr;
}

void CTreeView::ApplyColorBrush()
{
    if (!CtrlHeld()) {
        ColorBrushText.Empty();
        return;
    }
    if (ColorBrushText.IsEmpty())
        return;
    ClearColorCommandFlags();
    WriteSelectedColor("RGB(" + ColorBrushText + ")");
}

void CTreeView::OnColorRed() { SetSelectedNodeColor("255,0,0"); }
void CTreeView::OnColorYellow() { SetSelectedNodeColor("255,255,0"); }
// The components above 255 are stored as written; the drawing takes their low bytes.
void CTreeView::OnColorYellowGreen() { SetSelectedNodeColor("200,480,400"); }
void CTreeView::OnColorGreen() { SetSelectedNodeColor("127,255,212"); }
void CTreeView::OnColorBlue() { SetSelectedNodeColor("135,206,250"); }
void CTreeView::OnColorPink() { SetSelectedNodeColor("255,192,203"); }
void CTreeView::OnColorOrange() { SetSelectedNodeColor("255,165,0"); }
void CTreeView::OnColorWheat() { SetSelectedNodeColor("255,231,186"); }
void CTreeView::OnColorGold() { SetSelectedNodeColor("255,215,0"); }

void CTreeView::OnColorClear()
{
    ClearColorCommandFlags();
    WriteSelectedColor("");
}

void CTreeView::OnColorClearTree()
{
    if (AfxMessageBox("Are you sure to erase all of color on this directory tree ?", MB_YESNO) != IDYES)
        return;
    ClearColorCommandFlags();
    const int kind = DirectoryKind();
    if (kind < 1 || kind > 3)
        return;
    if (!RunTreeTransaction([kind] {
            if (kind == 1)
                ClearColorColumn<CMatterSet>();
            else if (kind == 2)
                ClearColorColumn<CProcessSet>();
            else
                ClearColorColumn<CActorSet>();
        }))
        return;
    if (CGraphicsContainer* pContainer = GetContainer())
        for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos;)
            static_cast<CGraphicsObject*>(pContainer->m_treeNodes.GetNext(pos))->m_strColor.Empty();
    (kind == 1 ? ObjectTreeColorsCleared : kind == 2 ? ProcessTreeColorsCleared : ActorTreeColorsCleared) = 1;
    if (CTreeDoc* pDoc = GetTreeDoc())
        pDoc->m_bTreeModified = TRUE;
    if (m_hWnd)
        Invalidate(TRUE);
}

void CTreeView::OnFindColorNodes()
{
    MarkedNodesMode = 1;
    static const char* const texts[] = {"RGB(255,0,0)",    "RGB(127,255,212)", "RGB(135,206,250)", "RGB(255,255,0)",
                                        "RGB(200,480,400)", "RGB(255,192,203)", "RGB(255,165,0)",   "RGB(255,231,186)",
                                        "RGB(255,215,0)",   "RGB(0,0,0)"};
    CString colorTexts[10];
    for (int i = 0; i < 10; ++i)
        colorTexts[i] = texts[i];
    CListNameDescriptionDlg dlg("Red;Green;Blue;Yellow;Yellow-Green;Pink;Oringe;Wheat;Gold;All Color", 0, colorTexts,
                                this);
    if (dlg.DoModal() != IDOK || dlg.m_nSelection < 0 || dlg.m_nSelection >= 10)
        return;
    CString colorText = colorTexts[dlg.m_nSelection];
    colorText.MakeUpper();
    FindColorNodes(colorText);
}

void CTreeView::FindColorNodes(CString colorText)
{
    if (DirectoryKind() == 1)
        ShortDirectoryFilter = 0;
    CGraphicsContainer* pContainer = GetContainer();
    if (!pContainer)
        return;
    for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos;) {
        auto* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->m_treeNodes.GetNext(pos));
        if (!pNode || pNode->m_bRemoved)
            continue;
        ForgetClickedObject(pNode);
        if (IsRootParentName(pNode->GetParentName()))
            pNode->m_bOpened = MarkBranchByColor(pNode, colorText);
    }
    for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos;) {
        auto* pNode = static_cast<CGraphicsObject*>(pContainer->m_treeNodes.GetNext(pos));
        if (!pNode->m_bRemoved)
            pNode->SetFlags(-GRAPHICS_SELECTED);
    }
    if (m_hWnd)
        Invalidate(TRUE);
}

int CTreeView::MarkBranchByColor(CGraphicsTreeNode* pNode, CString colorText)
{
    DirectoryWalkStep step(pNode);
    if (!step.IsFirstVisit())
        return 0;
    int result = 0;
    ForEachDirectoryChild(pNode, [&](CGraphicsTreeNode* pChild) {
        const int below = MarkBranchByColor(pChild, colorText);
        pChild->m_bOpened = below ? 1 : 0;
        if (below || HasSearchColor(pChild, colorText))
            result = 1;
    });
    return result;
}
