// The workflow view's members, construction, life cycle and window messages.

#include "workflow/WorkflowView.h"

#include "books/WindowPicture.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "model/HtmlBookPages.h"
#include "common/ListText.h"
#include "model/ModelItem.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "platform/gdi/DC.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Printing.h"
#include "workflow/WorkflowPaintLookups.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CWorkflowView, CScrollView)

BEGIN_MESSAGE_MAP(CWorkflowView, CScrollView)
    ON_WM_PAINT()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
    ON_WM_INITMENUPOPUP()
    ON_COMMAND_RANGE(ID_WORKFLOW_MOVE_INDEPENDENT, ID_WORKFLOW_MOVE_BELOW_BLOCK, OnMovingType)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WORKFLOW_MOVE_INDEPENDENT, ID_WORKFLOW_MOVE_BELOW_BLOCK, OnUpdateMovingType)
    ON_COMMAND(ID_WORKFLOW_COINCIDE_PREVIOUS, OnCoincidePrevious)
    ON_UPDATE_COMMAND_UI(ID_WORKFLOW_COINCIDE_PREVIOUS, OnUpdateCoincidePrevious)
    ON_COMMAND(ID_WORKFLOW_COINCIDE_NEXT, OnCoincideNext)
    ON_UPDATE_COMMAND_UI(ID_WORKFLOW_COINCIDE_NEXT, OnUpdateCoincideNext)
    ON_COMMAND(ID_WORKFLOW_HELP_FILE, OnHelpFile)
    ON_COMMAND(ID_WORKFLOW_WEB_HELP_FILE, OnWebHelpFile)
    ON_UPDATE_COMMAND_UI(ID_WORKFLOW_CONSTANT_DEFINITION, OnUpdateConstantDefinition)
    ON_COMMAND(ID_WORKFLOW_SHOW_LOCAL_VARIABLES, OnShowLocalVariables)
    ON_UPDATE_COMMAND_UI(ID_WORKFLOW_SHOW_LOCAL_VARIABLES, OnUpdateShowLocalVariables)
    ON_COMMAND(ID_WORKFLOW_SHOW_OBJECTS, OnShowObjects)
    ON_UPDATE_COMMAND_UI(ID_WORKFLOW_SHOW_OBJECTS, OnUpdateShowObjects)
    ON_COMMAND(ID_WORKFLOW_NODE_ADD, OnAddNode)
    ON_COMMAND_RANGE(ID_WORKFLOW_ADD_PROCESS, ID_WORKFLOW_ADD_PROCESS, OnAddKind)
    ON_COMMAND_RANGE(ID_WORKFLOW_ADD_FORM, ID_WORKFLOW_ADD_FORM, OnAddKind)
    ON_COMMAND_RANGE(ID_WORKFLOW_ADD_FORM_WAITING, ID_WORKFLOW_ADD_DIALOG_WAITING, OnAddKind)
    ON_COMMAND_RANGE(ID_WORKFLOW_ADD_DIALOG_QUESTION, ID_WORKFLOW_ADD_DIALOG_QUESTION, OnAddKind)
    ON_COMMAND_RANGE(ID_WORKFLOW_ADD_PROCESS_COMMAND, ID_WORKFLOW_ADD_PROCESS_COMMAND, OnAddKind)
    ON_UPDATE_COMMAND_UI(ID_WORKFLOW_ADD_PROCESS_IN_WORKFLOW, OnUpdateAlwaysDisabled)
    ON_UPDATE_COMMAND_UI(ID_WORKFLOW_ADD_BUTTON_FUNCTION, OnUpdateAlwaysDisabled)
    ON_UPDATE_COMMAND_UI(ID_WORKFLOW_DISABLED_1, OnUpdateAlwaysDisabled)
    ON_UPDATE_COMMAND_UI(ID_WORKFLOW_DISABLED_2, OnUpdateAlwaysDisabled)
    ON_UPDATE_COMMAND_UI(ID_WORKFLOW_DISABLED_3, OnUpdateAlwaysDisabled)
    ON_COMMAND(ID_WORKFLOW_BACK, OnNavigateBack)
    ON_COMMAND(ID_WORKFLOW_FORWARD, OnNavigateForward)
    ON_COMMAND(ID_WORKFLOW_REDUCE_WINDOW, OnReduceWindow)
    ON_COMMAND(ID_WORKFLOW_CLEAN_CURSOR, OnCleanCursor)
    ON_COMMAND_RANGE(ID_WORKFLOW_COLOR_RED, ID_WORKFLOW_COLOR_GOLD, OnColor)
    ON_COMMAND_RANGE(ID_WORKFLOW_COLOR_RED_CONTEXT, ID_WORKFLOW_COLOR_RED_CONTEXT, OnColor)
    ON_UPDATE_COMMAND_UI(ID_WORKFLOW_COLOR_RED, OnUpdateColorRed)
    ON_UPDATE_COMMAND_UI(ID_WORKFLOW_COLOR_RED_CONTEXT, OnUpdateColorRedContext)
    ON_COMMAND(ID_WORKFLOW_COLOR_CLEAR, OnClearColor)
    ON_COMMAND(ID_WORKFLOW_COLOR_SHOW, OnShowNotShowColor)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_COMMAND(ID_WORKFLOW_ADD_STATE_LINK, OnAddStateLink)
    ON_COMMAND(ID_WORKFLOW_DELETE_LINK, OnDeleteLink)
    ON_COMMAND(ID_WORKFLOW_DELETE_NODE, OnDeleteNode)
    ON_COMMAND(ID_WORKFLOW_DELETE_ONE, OnDeleteOne)
    ON_COMMAND(ID_WORKFLOW_NEW_DATA_ASSIGNMENT, OnNewDataAssignmentProcess)
    ON_COMMAND(ID_WORKFLOW_PROGRAM_COMMAND_CODING, OnProgramCommandCoding)
    ON_UPDATE_COMMAND_UI(ID_WORKFLOW_PROGRAM_COMMAND_CODING, OnUpdateProgramCommandCoding)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_COMMAND(ID_WORKFLOW_PROCESS_DEFINITION, OnProcessDefinition)
    ON_COMMAND(ID_WORKFLOW_STATE_DEFINITION, OnStateDefinition)
    ON_COMMAND(ID_WORKFLOW_ITS_WORKFLOW, OnItsWorkflowDefinition)
    ON_COMMAND(ID_WORKFLOW_RULE_OF_SELECT, OnRuleOfSelect)
    ON_COMMAND(ID_WORKFLOW_LOCAL_VARIABLES, OnLocalVariables)
    ON_COMMAND(ID_WORKFLOW_GLOBAL_VARIABLES, OnGlobalVariables)
    ON_COMMAND(ID_WORKFLOW_CONSTANT_DEFINITION, OnConstantDefinition)
    ON_COMMAND(ID_WORKFLOW_ADD_LOCAL_VARIABLE, OnAddLocalVariable)
    ON_COMMAND(ID_WORKFLOW_STRING_TABLE, OnStringTable)
    ON_COMMAND(ID_WORKFLOW_EXPORT_EMF, OnExportDiagramToEmf)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_WORKFLOW_CHANGE_FONT, OnChangeFont)
END_MESSAGE_MAP()

CWorkflowView::CWorkflowView() : m_pChoiceList(new CObList(10))
{
    WorkflowLinkMode = 0;
    DialogIdTable[15] = NativeLanguageMode ? 10204 : 204;
}

CWorkflowView::~CWorkflowView()
{
    DeleteAllObjects(m_pChoiceList);
    delete m_pChoiceList;
    for (CObList* pList : {&m_listColumnBoxes, &m_listRowBoxes, &m_listBlockBoxes, &m_listConnectedBoxes, &m_listColumnLinks,
                           &m_listRowLinks, &m_listBlockLinks, &m_listConnectedLinks})
        DeleteAllObjects(pList);
}

CWorkflowDoc* CWorkflowView::GetDocument() const
{
    return dynamic_cast<CWorkflowDoc*>(CScrollView::GetDocument());
}

void CWorkflowView::OnInitialUpdate()
{
    SetScrollSizes(MM_LOENGLISH, ResetExtent());
    // Without an open model the begin state keeps its name.
    if (!theModelDatabase.m_pDatabase || !theModelDatabase.m_pDatabase->IsOpen())
        return;
    CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "List_Name = 'Workflow Unique Begin State'";
    set.Open();
    if (!set.IsEOF())
        m_strBeginStateName = set.m_Item_Name;
    set.Close();
}

void CWorkflowView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        CPoint probe(768, 613);
        dc.DPtoLP(&probe);
        if (probe.x != 0)
            theApp.m_dScaleX = 768.0 / probe.x;
        if (probe.y != 0)
            theApp.m_dScaleY = 613.0 / -probe.y;
    }
    CWorkflowDoc* pDoc = GetDocument();
    if (!bActivate && !m_bReloadPending) {
        if (pDoc) {
            BeginWaitCursor();
            BOOL bSaved = FALSE;
            try {
                bSaved = pDoc->SaveToDatabase();
            } catch (...) {
                // The failure is reported by the message loop; the work stays in the window.
                EndWaitCursor();
                throw;
            }
            EndWaitCursor();
            if (bSaved) {
                m_bReloadPending = TRUE;
                theApp.m_nModelVersion = 0;
                m_nModelVersion = -1;
            }
        }
    } else {
        if (pDoc && (m_nModelVersion < theApp.m_nModelVersion || m_bReloadPending || theApp.m_bWorkflowRefresh)) {
            m_nModelVersion = theApp.m_nModelVersion;
            theApp.m_bWorkflowRefresh = 0;
            BeginWaitCursor();
            if (pDoc->LoadFromDatabase() == 2) {
                EndWaitCursor();
                // The process is gone: the window closes without a word.
                if (CFrameWnd* pFrame = GetParentFrame())
                    if (CWnd* pClient = pFrame->GetParent())
                        pClient->PostMessage(WM_MDIDESTROY, (WPARAM)pFrame->m_hWnd, 0);
                return;
            }
            WorkflowNavigationFrame = GetParentFrame();
            EndWaitCursor();
            m_bReloadPending = FALSE;
        }
        Invalidate(TRUE);
    }
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

BOOL CWorkflowView::OnPreparePrinting(CPrintInfo* pInfo)
{
    UnhighlightSelectedBox();
    UnhighlightSelectedLink();
    return DoPreparePrinting(pInfo);
}

void CWorkflowView::InitPopupMenu(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    if (CWnd* pMain = AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr)
        pMain->SendMessage(WM_INITMENUPOPUP, (WPARAM)pPopupMenu->GetSafeHmenu(), MAKELPARAM(nIndex, bSysMenu));
}

void CWorkflowView::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    InitPopupMenu(pPopupMenu, nIndex, bSysMenu);
}

namespace {

bool SameDrawing(const CDisplayList& a, const CDisplayList& b)
{
    return a.GetCount() == b.GetCount() && a.Dump() == b.Dump();
}

} // namespace

void CWorkflowView::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    auto randomColor = [] {
        const int blue = rand() & 0xFF, green = rand() & 0xFF, red = rand() & 0xFF;
        return RGB(red, green, blue);
    };
    dc.SetTextColor(randomColor());
    dc.SetBkColor(randomColor());
    {
        CBrush background(RGB(255, 255, 220));
        dc.FillRect(&client, &background);
    }
    OnPrepareDC(&dc);
    OnDraw(&dc);

    CWorkflowDoc* pDoc = GetDocument();
    // Without a project folder there is no book to write the picture into.
    if (!pDoc || !pDoc->m_pProcess || theApp.m_strProjectFolder.IsEmpty())
        return;
    CString folder = BookProjectFolder();
    for (LPCTSTR sub : {"", "\\Window_JPEG_Book", "\\WorkflowJPEGs"}) {
        folder += sub;
        if (!AfxFileExists(folder))
            AfxCreateDirectory(folder);
    }
    CString file;
    file.Format("%s\\%s_%ld.jpg", (LPCTSTR)folder, (LPCTSTR)SafeFileName(pDoc->m_pProcess->m_strName),
                pDoc->m_pProcess->m_nProcessID);
    // The picture changes only when the drawing does: an unchanged repaint keeps the file.
    if (file == m_strLastPictureFile && SameDrawing(dc.GetDisplayList(), m_lastPicture))
        return;
    CWindowPicture picture;
    if (picture.SaveWindowPicture(file, this, 0)) {
        m_strLastPictureFile = file;
        m_lastPicture = dc.GetDisplayList();
    }
}

void CWorkflowView::OnKillFocus(CWnd* pNewWnd)
{
    CScrollView::OnKillFocus(pNewWnd);
    if (CWorkflowDoc* pDoc = GetDocument())
        if (pDoc->m_pProcess)
            pDoc->m_pProcess->SaveToDatabase();
}

void CWorkflowView::OnDestroy()
{
    CurrentProcessId = "-1";
    CurrentObjectId = "-1";
    CurrentActorId = "-1";
    CurrentProcessName = "";
    CurrentObjectName = "";
    CurrentActorName = "";
    SelectedBoxTag = -1;
    CScrollView::OnDestroy();
}
