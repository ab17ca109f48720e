#include "diagram/TreeView.h"
#include "resource.h"

#include "common/ShellServices.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/DirectoryWalk.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/TreeDoc.h"
#include "model/ModelService.h"
#include "platform/gdi/DC.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/BitmapResource.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WinThread.h"

IMPLEMENT_DYNCREATE(CTreeView, CScrollView)
IMPLEMENT_DYNCREATE(CTreeInheritTypeView, CTreeView)

BEGIN_MESSAGE_MAP(CTreeView, CScrollView)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_DESTROY()
    ON_COMMAND(ID_TREE_ADD_NODE, OnAddNode)
    ON_UPDATE_COMMAND_UI(ID_TREE_ADD_NODE, OnUpdateAlwaysEnabled)
    ON_COMMAND(ID_TREE_DELETE, OnDeleteNode)
    ON_WM_RBUTTONDOWN()
    ON_COMMAND(ID_CHANGE_FONT, OnDirectoryFont)
    ON_WM_LBUTTONDBLCLK()
    ON_COMMAND(ID_TREE_EXPORT_EMF, OnExportDiagramToEmf)
    ON_COMMAND(ID_TREE_COPY, OnCopyNode)
    ON_UPDATE_COMMAND_UI(ID_TREE_COPY, OnUpdateNoChange)
    ON_COMMAND(ID_TREE_DELETE_LINK, OnDeleteLink)
    ON_COMMAND(ID_TREE_FIND_NAME, OnFindName)
    ON_COMMAND(ID_TREE_FIND_ID, OnFindId)
    ON_UPDATE_COMMAND_UI(ID_TREE_FIND_ID, OnUpdateNoChange)
    ON_COMMAND(ID_TREE_DELETE_ONE, OnDeleteOne)
    ON_COMMAND(ID_TREE_HIDE_ID, OnHideId)
    ON_UPDATE_COMMAND_UI(ID_TREE_HIDE_ID, OnUpdateHideId)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_COMMAND(ID_TREE_ALLOW_SELF_INHERITANCE, OnAllowSelfInheritance)
    ON_UPDATE_COMMAND_UI(ID_TREE_ALLOW_SELF_INHERITANCE, OnUpdateAllowSelfInheritance)
    ON_COMMAND(ID_TREE_ALLOW_BASE_INHERITANCE, OnAllowBaseClassInheritance)
    ON_UPDATE_COMMAND_UI(ID_TREE_ALLOW_BASE_INHERITANCE, OnUpdateAllowBaseClassInheritance)
    ON_COMMAND(ID_TREE_HELP_FILE, OnHelpFile)
    ON_COMMAND(ID_TREE_OBJECT_HELP_FILE, OnObjectHelpFile)
    ON_COMMAND(ID_TREE_ADD_SAME_CLASS_PROCESS, OnAddSubElement)
    ON_UPDATE_COMMAND_UI(ID_TREE_ADD_SAME_CLASS_PROCESS, OnUpdateNoChange)
    ON_COMMAND(ID_TREE_FIND_DATA_TYPE, OnFindDataType)
    ON_COMMAND(ID_TREE_FIND_CATEGORY, OnFindCategory)
    ON_COMMAND(ID_TREE_FIND_DIALOG, OnFindDialog)
    ON_COMMAND(ID_TREE_FIND_FORM_AND_DIALOG, OnFindFormAndDialog)
    ON_COMMAND(ID_TREE_FIND_VIEW_FORM, OnFindViewForm)
    ON_COMMAND(ID_TREE_ADD_VIEW_FORM, OnAddViewForm)
    ON_COMMAND(ID_TREE_ADD_VIEW_FORM_2, OnAddViewForm)
    ON_COMMAND(ID_TREE_ADD_DIALOG, OnAddDialog)
    ON_COMMAND(ID_TREE_ADD_DIALOG_2, OnAddDialog)
    ON_COMMAND(ID_TREE_ADD_DATABASE_TABLE, OnAddDatabaseTable)
    ON_UPDATE_COMMAND_UI(ID_TREE_ADD_DATABASE_TABLE, OnUpdateAddDatabaseTable)
    ON_UPDATE_COMMAND_UI(ID_TREE_ADD_DATABASE, OnUpdateAddDatabase)
    ON_COMMAND(ID_TREE_ADD_DATABASE, OnAddDatabase)
    ON_COMMAND(ID_TREE_ADD_TYPING_DIALOG, OnAddTypingDialog)
    ON_COMMAND(ID_TREE_COMPONENTS, OnComponents)
    ON_COMMAND(ID_TREE_TAKE_AS_MOVING_NODE, OnTakeAsMovingNode)
    ON_UPDATE_COMMAND_UI(ID_TREE_TAKE_AS_MOVING_NODE, OnUpdateTakeAsMovingNode)
    ON_COMMAND(ID_TREE_CONFIRM_INSERT_HERE, OnConfirmInsertHere)
    ON_UPDATE_COMMAND_UI(ID_TREE_CONFIRM_INSERT_HERE, OnUpdateConfirmInsertHere)
    ON_COMMAND(ID_TREE_CHANGE_ORDER, OnChangeOrder)
    ON_UPDATE_COMMAND_UI(ID_TREE_CHANGE_ORDER, OnUpdateNoChange)
    ON_COMMAND(ID_TREE_SHOW_SHORT_DIRECTORY, OnShowShortDirectory)
    ON_COMMAND(ID_TREE_FIND_ID_IN_WORKFLOWS, OnFindIdInWorkflows)
    ON_UPDATE_COMMAND_UI(ID_TREE_FIND_ID_IN_WORKFLOWS, OnUpdateNoChange)
    ON_COMMAND(ID_TREE_ADD_WEB_PAGE_NEW_TABLE, OnAddWebPageNewTable)
    ON_UPDATE_COMMAND_UI(ID_TREE_ADD_WEB_PAGE_NEW_TABLE, OnUpdateWebServerCommand)
    ON_COMMAND(ID_TREE_ADD_WEB_PAGE_EXISTING_DATA, OnAddWebPageExistingData)
    ON_UPDATE_COMMAND_UI(ID_TREE_ADD_WEB_PAGE_EXISTING_DATA, OnUpdateWebServerCommand)
    ON_COMMAND(ID_TREE_ADD_WEB_PAGE_NO_DATA, OnAddWebPageNoDatabase)
    ON_UPDATE_COMMAND_UI(ID_TREE_ADD_WEB_PAGE_NO_DATA, OnUpdateWebServerCommand)
    ON_COMMAND(ID_TREE_ACCEPT_CUSTOMER_ORDER, OnAcceptCustomerOrder)
    ON_UPDATE_COMMAND_UI(ID_TREE_ACCEPT_CUSTOMER_ORDER, OnUpdateWebServerCommand)
    ON_COMMAND(ID_TREE_COLOR_RED, OnColorRed)
    ON_COMMAND(ID_TREE_COLOR_YELLOW, OnColorYellow)
    ON_COMMAND(ID_TREE_COLOR_GREEN, OnColorGreen)
    ON_COMMAND(ID_TREE_COLOR_BLUE, OnColorBlue)
    ON_COMMAND(ID_TREE_COLOR_PINK, OnColorPink)
    ON_COMMAND(ID_TREE_COLOR_ORANGE, OnColorOrange)
    ON_COMMAND(ID_TREE_COLOR_WHEAT, OnColorWheat)
    ON_COMMAND(ID_TREE_COLOR_GOLD, OnColorGold)
    ON_COMMAND(ID_TREE_COLOR_CLEAR, OnColorClear)
    ON_COMMAND(ID_TREE_COLOR_CLEAR_TREE, OnColorClearTree)
    ON_COMMAND(ID_TREE_FIND_COLOR_NODES, OnFindColorNodes)
    ON_COMMAND(ID_TREE_COLOR_YELLOW_GREEN, OnColorYellowGreen)
    ON_COMMAND(ID_TREE_SIMPLE_DESCRIPTION, OnDefinition)
    ON_UPDATE_COMMAND_UI(ID_TREE_SIMPLE_DESCRIPTION, OnUpdateNoChange)
    ON_COMMAND(ID_TREE_ADD_SUB_OBJECT, OnAddSubNode)
    ON_UPDATE_COMMAND_UI(ID_TREE_ADD_SUB_OBJECT, OnUpdateNoChange)
    ON_COMMAND(ID_TREE_FORM_DEFINITION, OnItsDefinition)
    ON_UPDATE_COMMAND_UI(ID_TREE_FORM_DEFINITION, OnUpdateNoChange)
    ON_COMMAND(ID_TREE_WORKFLOW_DEFINITION, OnItsDefinition)
    ON_UPDATE_COMMAND_UI(ID_TREE_WORKFLOW_DEFINITION, OnUpdateNoChange)
    ON_WM_RBUTTONUP()
    ON_WM_SETFOCUS()
    ON_COMMAND(ID_TREE_LINK_PROCESS_OBJECT, OnLinkProcessObjectDisplay)
    ON_UPDATE_COMMAND_UI(ID_TREE_LINK_PROCESS_OBJECT, OnUpdateLinkProcessObjectDisplay)
    ON_COMMAND(ID_TREE_FIND_ID_ON_FORMS, OnFindIdOnForms)
    ON_COMMAND(ID_TREE_NOT_COMPLETED_WORK, OnCheckNotCompletedWork)
    ON_COMMAND(ID_TREE_LONGEST_TIME, OnLongestCompletionTime)
    ON_COMMAND(ID_TREE_LOCAL_VARIABLES, OnShowLocalVariables)
    ON_UPDATE_COMMAND_UI(ID_TREE_LOCAL_VARIABLES, OnUpdateNoChange)
    ON_COMMAND(ID_TREE_REDUCE_TREE, OnReduceTreeHeight)
    ON_WM_INITMENUPOPUP()
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
    ON_COMMAND(ID_TREE_ADD_USER_INTERFACE, OnAddUserInterface)
    ON_UPDATE_COMMAND_UI(ID_TREE_ADD_USER_INTERFACE, OnUpdateAddUserInterface)
    ON_COMMAND(ID_TREE_NATIVE_HELP, OnTutorialExample)
    ON_UPDATE_COMMAND_UI(ID_TREE_NATIVE_HELP, OnUpdateNoChange)
END_MESSAGE_MAP()

namespace {

// The working phase as status-bar pane 2 shows it, the highest listed bit first; "" for none.
CString WorkingPhaseText(int phase)
{
    static const struct {
        int bit;
        const char* text;
    } phases[] = {{32, "Specification  Phase"}, {16, "Ducumentation  Phase"}, {8, "Validation  Phase"},
                  {4, "Assembling  Phase"},     {2, "Designing  Phase"},      {1, "Management  Phase"}};
    for (const auto& p : phases)
        if (phase & p.bit)
            return p.text;
    return CString();
}

} // namespace

CTreeView::CTreeView()
{
    // The name-entry dialog uses its English template.
    DialogIdTable[14] = 125;
}

CTreeDoc* CTreeView::GetTreeDoc() const
{
    return dynamic_cast<CTreeDoc*>(GetDocument());
}

CGraphicsContainer* CTreeView::GetContainer() const
{
    CTreeDoc* pDoc = GetTreeDoc();
    return pDoc ? pDoc->m_pContainer : nullptr;
}

int CTreeView::DirectoryKind() const
{
    CTreeDoc* pDoc = GetTreeDoc();
    return pDoc ? pDoc->m_nDeletionKind : 0;
}

void CTreeView::SetDirectoryScrollSizes()
{
    CSize total(1000, 1000);
    if (CGraphicsContainer* pContainer = GetContainer()) {
        CSize page = pContainer->GetPageSize();
        total.cx = std::min<LONG>(page.cx, 1000);
        total.cy = page.cy;
    }
    if (total.cx <= 0)
        total.cx = 1;
    if (total.cy <= 0)
        total.cy = 1;
    SetScrollSizes(MM_LOENGLISH, total);
}

void CTreeView::ShowWorkingPhase()
{
    CString text = WorkingPhaseText(theApp.m_nWorkingPhase);
    if (!text.IsEmpty() && theStatusBar.m_hWnd)
        theStatusBar.SetPaneText(2, text);
}

void CTreeView::OnInitialUpdate()
{
    if (CTreeDoc* pDoc = GetTreeDoc(); pDoc && pDoc->m_pDiagram) {
        switch (pDoc->m_pDiagram->m_nKind) {
        case 0:
            m_wDirectoryKind = 1;
            break;
        case 2:
            m_wDirectoryKind = 8;
            break;
        case 1:
            m_wDirectoryKind = 4;
            break;
        }
    }
    SetDirectoryScrollSizes();
    if (CGraphicsContainer* pContainer = GetContainer())
        pContainer->m_rectExtent = pContainer->m_rectPage;
    ShowWorkingPhase();
    if (CGraphicsContainer* pContainer = GetContainer())
        pContainer->m_pSelected = nullptr;
    SetTimer(TREE_VIEW_TIMER, TREE_VIEW_TIMER_PERIOD, nullptr);
    CScrollView::OnInitialUpdate();
}

void CTreeView::ComputeScreenScale()
{
    if (!m_hWnd)
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CPoint p(768, 613);
    dc.DPtoLP(&p);
    if (p.x == 0 || p.y == 0)
        return;
    theApp.m_dScaleX = 768.0 / p.x;
    theApp.m_dScaleY = 613.0 / (-p.y);
}

void CTreeView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    ComputeScreenScale();
    if (theApp.m_dScaleX < theApp.m_dScaleY) {
        theApp.m_dAspectX = 1.0;
        theApp.m_dAspectY = theApp.m_dScaleX / theApp.m_dScaleY;
    } else {
        theApp.m_dAspectX = theApp.m_dScaleY / theApp.m_dScaleX;
        theApp.m_dAspectY = 1.0;
    }
    CTreeDoc* pDoc = GetTreeDoc();
    if (bActivate) {
        if (m_nModelVersion < theApp.m_nModelVersion) {
            m_nModelVersion = theApp.m_nModelVersion;
            CWaitCursor wait;
            if (pDoc)
                pDoc->RefreshContainer();
        }
    } else {
        if (CGraphicsContainer* pContainer = GetContainer())
            pContainer->ClearCurrentObject();
        CWaitCursor wait;
        if (pDoc && pDoc->SaveDeletions()) {
            ++m_nModelVersion;
            theApp.m_nModelVersion = m_nModelVersion;
        }
    }
    SetDirectoryScrollSizes();
    Invalidate(TRUE);
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CTreeView::OnDraw(CDC* pDC)
{
    // No pause before or during the drawing: every repaint, scroll step and printed page draws here.
    CFont* pFont = theApp.m_pDisplayFont[0];
    CFont* pOldFont = pFont ? pDC->SelectObject(pFont) : nullptr;
    COLORREF oldColor = pDC->SetTextColor(RGB(100, 180, 0));

    const int kind = DirectoryKind();
    CRect title(100, 0, 1000, -100);
    CString text;
    switch (kind) {
    case 1:
        pDC->SetTextColor(RGB(180, 180, 0));
        text = "OBJECTs:";
        if (theApp.m_dScaleX == 1.0) {
            ComputeScreenScale();
            if (theApp.m_dScaleY < 0)
                theApp.m_dScaleY = -theApp.m_dScaleY;
        }
        break;
    case 2:
        pDC->SetTextColor(RGB(50, 180, 0));
        text = "PROCESSes:";
        break;
    case 3:
        pDC->SetTextColor(RGB(180, 50, 0));
        text = "ACTORs:";
        break;
    }
    pDC->DrawText(text, title, DT_SINGLELINE);
    pDC->SetTextColor(theApp.m_crDisplayFont[0]);

    CGraphicsContainer* pContainer = GetContainer();
    if (pContainer) {
        pContainer->DrawDiagram(pDC);
        // A repaint while a relation link is drawn keeps its rubber band in sight.
        if (pContainer->m_nEditMode == CONTAINER_MODE_PLACE_LINK && !LinkFirstEndPending)
            DrawRubberBand(pDC);
    }

    pDC->SetTextColor(oldColor);
    if (pOldFont)
        pDC->SelectObject(pOldFont);
    DrawHintPictures(pDC, kind);
}

void CTreeView::DrawHintPictures(CDC* pDC, int kind)
{
    CGraphicsContainer* pContainer = GetContainer();
    const bool empty = !pContainer || pContainer->m_treeNodes.IsEmpty();
    struct Hint {
        int* pState;
        int kind;
        const char* file;
    } hints[] = {{&m_nHintProcess, 2, "add a process.bmp"},
                 {&m_nHintObject, 1, "add a object.bmp"},
                 {&m_nHintActor, 3, "add a actor.bmp"}};
    for (Hint& hint : hints) {
        if (*hint.pState <= 0)
            continue;
        if (hint.kind != kind) {
            *hint.pState = 0;
            continue;
        }
        if (!empty)
            continue;
        *hint.pState = 2;
        CString path = ProgramDirectory + "\\RES\\picture\\" + hint.file;
        HBITMAP hBitmap = (HBITMAP)LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
        if (!hBitmap)
            continue;
        CBitmap bitmap;
        bitmap.Attach(reinterpret_cast<HGDIOBJ>(hBitmap));
        BITMAP info = {};
        bitmap.GetBitmap(&info);
        CDC memory;
        memory.CreateCompatibleDC(pDC);
        CBitmap* pOld = memory.SelectObject(&bitmap);
        // At device position (100, 300) of the client area, whatever the mapping and scrolling.
        int saved = pDC->SaveDC();
        pDC->SetMapMode(MM_TEXT);
        pDC->SetViewportOrg(0, 0);
        pDC->SetWindowOrg(0, 0);
        pDC->BitBlt(100, 300, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
        pDC->RestoreDC(saved);
        memory.SelectObject(pOld);
    }
}

void CTreeView::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // A text colour at random for this paint; the drawing sets its own.
    int blue = rand() & 0xFF;
    int green = rand() & 0xFF;
    int red = rand() & 0xFF;
    COLORREF oldText = dc.SetTextColor(RGB(red, green, blue));
    COLORREF oldBack = dc.SetBkColor(RGB(255, 255, 220));
    CBrush background(RGB(255, 255, 220));
    dc.FillRect(client, &background);
    OnPrepareDC(&dc);
    OnDraw(&dc);
    dc.SetTextColor(oldText);
    dc.SetBkColor(oldBack);
    SetDirectoryScrollSizes();
}

LRESULT CTreeView::ForwardInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    CWinThread* pThread = AfxGetThread();
    CWnd* pMain = pThread ? pThread->GetMainWnd() : nullptr;
    if (!pMain || !pMain->m_hWnd)
        return 0;
    return pMain->SendMessage(WM_INITMENUPOPUP, (WPARAM)(pPopupMenu ? pPopupMenu->GetSafeHmenu() : nullptr),
                              MAKELPARAM(nIndex, bSysMenu));
}

void CTreeView::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    ForwardInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

// ---- Mouse ----

void CTreeView::OnLButtonDown(UINT nFlags, CPoint point)
{
    ClearColorCommandFlags();
    PendingAddLink = 0;
    WorkflowLinkMode = 0;

    const int kind = DirectoryKind();
    int* pHint = kind == 1 ? &m_nHintObject : kind == 2 ? &m_nHintProcess : kind == 3 ? &m_nHintActor : nullptr;
    if (pHint && *pHint == 2)
        *pHint = 0;

    CGraphicsContainer* pContainer = GetContainer();
    if (!pContainer)
        return;
    // Defaults an earlier press left (its release never came) are written before this press.
    CGraphicsTreeNode::FlushPendingStorageDefaults();
    m_ptLastMouse = point;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CPoint logical = point;
    dc.DPtoLP(&logical);
    pContainer->m_ptLastClick = logical;

    CPoint hitPoint = logical;
    CGraphicsObject* pHit = pContainer->ObjectAtPoint(hitPoint, 0);
    CString parentType;
    long clickedId = -1;
    if (pHit) {
        if (pContainer->m_bExpandBoxHit) {
            ShortDirectoryFilter = 0;
        } else if (kind == 1 && DYNAMIC_DOWNCAST(CGraphicsTreeNode, pHit)) {
            parentType = static_cast<CGraphicsTreeNode*>(pHit)->m_strDataType;
            ShortDirectoryFilter = 0;
        }
        if (kind == 1)
            CurrentObjectId = pHit->m_strName;
        else if (kind == 2)
            CurrentProcessId = pHit->m_strName;
        else if (kind == 3)
            CurrentActorId = pHit->m_strName;
        if (kind >= 1 && kind <= 3)
            clickedId = GraphicsNameToId(pHit->m_strName);
        if (!pContainer->m_bMoveMode) {
            pContainer->m_pMoveCandidate = pHit;
            pContainer->m_bRepeatDrop = 0;
        }
    } else {
        pContainer->m_bMoveMode = 0;
        pContainer->m_pMoveCandidate = nullptr;
        pContainer->m_bChangeOrder = 0;
    }
    for (int which = 0; which < 3; ++which) {
        CGraphicsContainer* pOther = theApp.GetDirectoryContainer(which);
        if (pOther && pOther != pContainer) {
            pOther->m_bMoveMode = 0;
            pOther->m_bRepeatDrop = 0;
        }
    }

    CFont* pFont = theApp.m_pDisplayFont[0];
    CFont* pOldFont = pFont ? dc.SelectObject(pFont) : nullptr;
    COLORREF oldColor = dc.SetTextColor(theApp.m_crDisplayFont[0]);
    SetCapture();

    long newId = -1;
    BOOL webPageChosen = FALSE;
    // Placing a new element is one change of the model: its row, its member pair, the type it is
    // given and the write-back of the directories are committed together, once, as one insert
    // is. A database error undoes all of them (below).
    const BOOL placing = pContainer->m_nEditMode == CONTAINER_MODE_PLACE_NODE;
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    const BOOL inTransaction = placing && pDatabase && pDatabase->BeginTrans();
    CString failure;
    BOOL checked = TRUE;
    try {
        checked = !placing || CheckNewNodePlacement(pHit, parentType, clickedId, &newId, &webPageChosen);
        if (checked) {
            // The hit found above still holds unless the placement check has changed the directory.
            CGraphicsTreeNode::s_bDeferStorageDefaults = TRUE;
            int clicked = 0;
            try {
                clicked = pContainer->ClickAt(&dc, &logical, kind, placing ? nullptr : &pHit);
            } catch (...) {
                CGraphicsTreeNode::s_bDeferStorageDefaults = FALSE;
                throw;
            }
            CGraphicsTreeNode::s_bDeferStorageDefaults = FALSE;
            if (clicked) {
                if (!ColorBrushText.IsEmpty())
                    ApplyColorBrush();
                if (CTreeDoc* pDoc = GetTreeDoc())
                    pDoc->m_bTreeModified = TRUE;
                MarkedNodesMode = 0;
            }
            if (pContainer->m_bStructureChanged) {
                // A placed node is written back with its row now, not at the release, also when
                // no release in a directory has let the directories write themselves back yet: a
                // kill between them would leave the new element at the root, and its new class
                // folder with it.
                if (placing)
                    theApp.m_bDirectorySaveAllowed = 1;
                theApp.SaveDirectoryDiagrams();
            }
        }
        if (inTransaction && !pDatabase->CommitTrans())
            failure = "The model database did not keep the changes.";
    } catch (CDBException* e) {
        if (!inTransaction)
            throw;
        failure = e->m_strError;
        e->Delete();
        pDatabase->Rollback();
    } catch (...) {
        // Any other failure leaves no transaction open behind it: later writes would otherwise
        // stay uncommitted.
        if (inTransaction)
            pDatabase->Rollback();
        throw;
    }
    dc.SetTextColor(oldColor);
    if (pOldFont)
        dc.SelectObject(pOldFont);
    if (!failure.IsEmpty()) {
        // Nothing of the placement stays: the directories are built again from the rows as they
        // were, which drops the pending node with its container.
        theApp.WriteLog("The new node could not be placed and was undone: " + failure);
        NodePlacingPending = 0;
        if (GetCapture() == this)
            ReleaseCapture();
        RebuildDirectoriesFromModel();
        AfxMessageBox("The node could not be added; nothing was changed.\n" + failure, MB_OK);
        Invalidate(TRUE);
        return;
    }
    if (!checked)
        return; // the press ends here; the release lets the mouse go
    Default();
    m_strNewNodePath.Empty();

    if (kind == 2) {
        if (CurrentObjectId == "-1" && CurrentProcessId != "-1") {
            CString processId = CurrentProcessId;
            if (IsIdText(processId)) {
                long start = -1;
                CString dataType;
                CurrentObjectId =
                    IntToText((int)theModelService.GetProcessMatter(atol(processId.GetString()), start, dataType));
            }
        }
        MarkLinkedObject(CurrentObjectId, CurrentProcessId, 2);
    }
    if (webPageChosen && newId > 0)
        OpenChosenWebPage(newId);
    Invalidate(TRUE);
    (void)nFlags;
}

void CTreeView::OnMouseMove(UINT nFlags, CPoint point)
{
    const long dx = point.x - m_ptLastMouse.x;
    const long dy = point.y - m_ptLastMouse.y;
    if (dx * dx + dy * dy < 1000)
        return;
    CGraphicsContainer* pContainer = GetContainer();
    if (!pContainer)
        return;
    m_ptLastMouse = point;
    const int kind = DirectoryKind();
    CGraphicsObject* pOver = nullptr;
    int overExpandBox = 0;
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        CPoint logical = point;
        dc.DPtoLP(&logical);
        CFont* pFont = theApp.m_pDisplayFont[0];
        CFont* pOldFont = pFont ? dc.SelectObject(pFont) : nullptr;
        COLORREF oldColor = dc.SetTextColor(theApp.m_crDisplayFont[0]);
        CPoint hitPoint = logical;
        pOver = pContainer->ObjectAtPoint(hitPoint, 0);
        overExpandBox = pContainer->m_bExpandBoxHit;
        pContainer->TrackMouse(&dc, &logical);
        dc.SetTextColor(oldColor);
        if (pOldFont)
            dc.SelectObject(pOldFont);
    }
    Default();

    // Near the lower or upper edge a held node scrolls the view.
    if (pContainer->m_nEditMode == CONTAINER_MODE_SELECT && pContainer->m_pSelected) {
        const int step = GetSystemMetrics(SM_CYVTHUMB);
        CRect client;
        GetClientRect(&client);
        const double ratio = client.Height() / (client.Height() + 1.0);
        const double lower = client.bottom - 4.0 * step * ratio;
        const double upper = 4.0 * step * ratio;
        int steps = point.y > lower ? 2 : point.y < upper ? -1 : 0;
        for (int i = 0; i < (steps > 0 ? steps : -steps); ++i) {
            ScrollTo(SB_VERT, GetScrollPos(SB_VERT) + (steps > 0 ? step : -step));
            Invalidate(TRUE);
            Sleep(10);
            UpdateWindow();
        }
    }

    CString pane0;
    if (CGraphicsTreeNode* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pOver)) {
        if (kind == 1)
            pane0 = "    " + pNode->m_strLabel + (NativeLanguageMode ? "  [ 数据类型:  ]    " : "  [ Data Type:  ]    ") +
                    pNode->m_strDataType;
        else if (kind == 2)
            pane0 = "    " + pNode->m_strLabel + (NativeLanguageMode ? "  [类别:  ]    " : "  [Category:  ]    ") +
                    pNode->m_strCategory;
        if (kind == 1 && pNode->m_strDataType.Find("Form") != 0 && pNode->m_strDataType.Find("Dialog") != 0 &&
            pNode->m_strDataType.Find("Web Form") != 0)
            ShortDirectoryFilter = 0;
    }
    if (pOver && overExpandBox)
        ShortDirectoryFilter = 0;
    if (theStatusBar.m_hWnd)
        theStatusBar.SetPaneText(0, pane0);
    ShowWorkingPhase();
    (void)nFlags;
}

BOOL CTreeView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CGraphicsContainer* pContainer = GetContainer();
    if (nHitTest == HTCLIENT && LinkFirstEndPending == 1 && pContainer) {
        const int mode = pContainer->m_nEditMode;
        const bool placing = (mode == CONTAINER_MODE_PLACE_NODE && NodePlacingPending) || mode == 3 || mode == 4 ||
                             mode == 5;
        ::SetCursor(placing ? CrossCursor : ArrowCursor);
        return TRUE;
    }
    return CScrollView::OnSetCursor(pWnd, nHitTest, message);
}

void CTreeView::OnDirectoryFont()
{
    theApp.OnDirectoryFont();
}

void CTreeView::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CTreeView::OnUpdateAlwaysDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CTreeView::OnUpdateNoChange(CCmdUI*)
{
}

