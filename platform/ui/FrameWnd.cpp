#include "platform/ui/FrameWnd.h"
#include "platform/ui/ReBar.h"

#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/Document.h"
#include "platform/ui/View.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ToolBar.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_INITMENUPOPUP()
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_QUERYENDSESSION()
    ON_WM_ENDSESSION()
    ON_COMMAND_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

CCmdTarget* CFrameWnd::GetRoutingView() const
{
    return m_pViewActive;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    LoadFrameResources(nIDResource, dwDefaultStyle);
    HMENU hMenu = ::LoadMenu(nIDResource);
    m_hMenuDefault = hMenu;
    m_pCreateContext = pContext;
    BOOL created = CreateEx(0, "AfxFrameOrView", m_strTitle, dwDefaultStyle & ~FWS_ADDTOTITLE, 0, 0, 800, 600,
                            pParentWnd ? pParentWnd->m_hWnd : nullptr, hMenu);
    m_pCreateContext = nullptr;
    if (!created) {
        if (hMenu && !m_hWnd)
            ::DestroyMenu(hMenu);
        m_hMenuDefault = nullptr;
        return FALSE;
    }
    m_bAutoDelete = TRUE;
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

void CFrameWnd::LoadFrameResources(UINT nIDResource, DWORD dwDefaultStyle)
{
    CString strFull;
    if (AfxLoadStringResource(nIDResource, strFull)) {
        int lineBreak = strFull.Find('\n');
        m_strTitle = lineBreak < 0 ? strFull : strFull.Left(lineBreak);
    }
    m_bAddToTitle = (dwDefaultStyle & FWS_ADDTOTITLE) != 0;
    if (AfxGetResourceTable().FindAccelerators(nIDResource))
        m_nIDAccelerators = nIDResource;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!OnCreateClient(lpCreateStruct, m_pCreateContext))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    CWnd* pView = dynamic_cast<CWnd*>(pObject);
    if (!pView) {
        delete pObject;
        return nullptr;
    }
    CRect client;
    GetClientRect(&client);
    if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, client, this, nID, pContext)) {
        // A view whose window exists deletes itself as the window goes.
        if (pView->m_hWnd)
            pView->DestroyWindow();
        else
            delete pView;
        return nullptr;
    }
    return pView;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (!m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    // The toolbar across the top, the status bar across the bottom, the pane in what is left. A
    // bar counts by its own visible style: while the frame is being made and still hidden, its
    // bars take their room all the same.
    if (auto* pReBar = dynamic_cast<CReBar*>(GetDlgItem(AFX_IDW_REBAR))) {
        if (pReBar->GetStyle() & WS_VISIBLE) {
            pReBar->Layout();
            int height = std::min(pReBar->GetBarHeight(), std::max(0, client.Height()));
            pReBar->MoveWindow(client.left, client.top, client.Width(), height);
            client.top += height;
        }
    }
    if (auto* pToolBar = dynamic_cast<CToolBar*>(GetDlgItem(AFX_IDW_TOOLBAR))) {
        if (pToolBar->GetStyle() & WS_VISIBLE) {
            int height = std::min(pToolBar->GetBarHeight(), std::max(0, client.Height()));
            pToolBar->MoveWindow(client.left, client.top, client.Width(), height);
            client.top += height;
        }
    }
    if (CWnd* pBar = GetDlgItem(AFX_IDW_STATUS_BAR)) {
        if (pBar->GetStyle() & WS_VISIBLE) {
            CRect bar;
            pBar->GetWindowRect(&bar);
            int height = bar.Height();
            pBar->MoveWindow(client.left, client.bottom - height, client.Width(), height);
            client.bottom -= height;
        }
    }
    if (CWnd* pPane = GetDlgItem(AFX_IDW_PANE_FIRST))
        pPane->MoveWindow(client.left, client.top, client.Width(), std::max(0, client.Height()));
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    m_pViewActive = nullptr;
    // The old view is told first, so it can store what it shows before the new one loads.
    if (bNotify && pViewOld)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (bNotify && pViewNew)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* pView = GetActiveView();
    return pView ? pView->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* pView = GetActiveView();
    if (!pView)
        pView = dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
    if (pView && !GetActiveView())
        SetActiveView(pView, FALSE);
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    (void)pDoc;
    OnUpdateFrameTitle(TRUE);
    if (bMakeVisible)
        ActivateFrame();
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
    if (!(GetStyle() & WS_CHILD))
        SetActiveWindow();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!m_hWnd || !m_bAddToTitle || !bAddToTitle)
        return;
    CDocument* pDoc = GetActiveDocument();
    CString title = m_strTitle;
    if (pDoc && !pDoc->GetTitle().IsEmpty())
        title = (GetStyle() & WS_CHILD) || m_strTitle.IsEmpty() ? pDoc->GetTitle() : m_strTitle + " - " + pDoc->GetTitle();
    CString current;
    GetWindowText(current);
    if (current != title)
        SetWindowText(title);
}

BOOL CFrameWnd::CanCloseFrameOf(CDocument* pDoc)
{
    return !pDoc || pDoc->CanCloseFrame(this);
}

void CFrameWnd::OnClose()
{
    CDocument* pDoc = GetActiveDocument();
    if (!CanCloseFrameOf(pDoc))
        return;
    // The last frame of a document closes the document, which destroys the frame.
    if (pDoc && pDoc->GetViewCount() > 0 && pDoc->m_bAutoDelete) {
        bool onlyFrame = true;
        POSITION pos = pDoc->GetFirstViewPosition();
        while (pos)
            if (CView* pView = pDoc->GetNextView(pos))
                if (pView->GetParentFrame() != this)
                    onlyFrame = false;
        if (onlyFrame) {
            pDoc->OnCloseDocument();
            return;
        }
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    m_pViewActive = nullptr;
    CWnd::OnDestroy();
    // The program ends when its main window goes (a frame made by LoadFrame; tests make their own).
    if (CWinThread* pThread = AfxGetThread())
        if (pThread->m_pMainWnd == this) {
            pThread->m_pMainWnd = nullptr;
            if (m_bAutoDelete)
                PostQuitMessage(0);
        }
}

BOOL CFrameWnd::OnQueryEndSession()
{
    // Every document of the frame's views may refuse the end of the session.
    CDocument* pDoc = GetActiveDocument();
    return pDoc ? pDoc->SaveModified() : TRUE;
}

void CFrameWnd::OnEndSession(BOOL bEnding)
{
    if (bEnding && AfxGetMainWnd() == this)
        DestroyWindow();
}

void CFrameWnd::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CCmdTarget* pView = GetRoutingView())
        if (pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // A child frame (MDI) leaves the application to its main frame, which routes after it.
    if (GetStyle() & WS_CHILD)
        return FALSE;
    if (CWinApp* pApp = AfxGetApp())
        if (pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    return FALSE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_nIDAccelerators)
        return AfxTranslateAccelerator(m_hWnd, m_nIDAccelerators, pMsg);
    return FALSE;
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu || !pPopupMenu)
        return;
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pPopupMenu->GetMenuItemID((int)state.m_nIndex);
        if (state.m_nID == 0 || state.m_nID == (UINT)-1)
            continue; // separators and popups
        state.DoUpdate(this, m_bAutoMenuEnable);
    }
}

BOOL AfxTranslateAccelerator(HWND hWnd, UINT nIDResource, MSG* pMsg)
{
    return TranslateAccelerator(hWnd, LoadAccelerators(nIDResource), pMsg);
}

// The handle of a table is the resource table's own record, which lives as long as the program.
HACCEL LoadAccelerators(UINT nIDResource)
{
    const ResAcceleratorTable* table = AfxGetResourceTable().FindAccelerators(nIDResource);
    return table ? reinterpret_cast<HACCEL>(const_cast<ResAcceleratorTable*>(table)) : nullptr;
}

BOOL TranslateAccelerator(HWND hWnd, HACCEL hAccel, MSG* pMsg)
{
    if (!hAccel || !pMsg || (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN))
        return FALSE;
    const ResAcceleratorTable* table = reinterpret_cast<const ResAcceleratorTable*>(hAccel);
    bool shift = GetKeyState(VK_SHIFT) < 0, control = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0;
    for (const ResAccelerator& a : table->entries) {
        if (!(a.fVirt & FVIRTKEY) || a.key != (WORD)pMsg->wParam)
            continue;
        if (((a.fVirt & FSHIFT) != 0) != shift || ((a.fVirt & FCONTROL) != 0) != control || ((a.fVirt & FALT) != 0) != alt)
            continue;
        // A disabled frame (a modal dialog runs) leaves the key to the window it was meant for.
        if (!IsWindowEnabled(hWnd))
            return FALSE;
        SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        return TRUE;
    }
    return FALSE;
}

CWnd* CFrameWnd::FindBar(UINT nID) const
{
    // A bar of the frame, or one that stands in the frame's rebar.
    if (CWnd* pBar = GetDlgItem((int)nID))
        return pBar;
    if (CWnd* pReBar = GetDlgItem(AFX_IDW_REBAR))
        return pReBar->GetDlgItem((int)nID);
    return nullptr;
}

void CFrameWnd::OnBarCheck(UINT nID)
{
    // View > Toolbar and View > Status Bar: the bar with the command's id shows or hides, and the
    // frame lays itself out anew.
    CWnd* pBar = FindBar(nID);
    if (!pBar) {
        // A document window, which sees the command first, hands it to the frame with the bars.
        if (CFrameWnd* pParent = GetParentFrame())
            pParent->OnBarCheck(nID);
        return;
    }
    pBar->ShowWindow((pBar->GetStyle() & WS_VISIBLE) ? SW_HIDE : SW_SHOW);
    RecalcLayout();
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    // A frame without the bar (a document window) leaves the item to the main frame.
    CWnd* pBar = FindBar(pCmdUI->m_nID);
    if (!pBar) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck((pBar->GetStyle() & WS_VISIBLE) ? 1 : 0);
}
