#pragma once
// CFrameWnd: a top-level window with a menu bar whose commands go to the active view first (and
// through it to its document), then to the frame, then to the application. The document and view
// classes plug in through GetRoutingView.

#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

class CDocTemplate;
class CDocument;
class CView;

// The control ids of a frame's parts: the view (or MDI client) fills what the bars leave.
#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDM_FIRST_MDICHILD 0xFF00
// A frame style: the title shows the active document's.
#define FWS_ADDTOTITLE 0x00008000u

// What a frame is made with: the view class to create and the document it shows.
struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class CCmdUI;
class CControlBar;

// Files of CFrameWnd:
//   platform/ui/FrameWnd.cpp
//   platform/ui/ToolBar.cpp
class CFrameWnd : public CWnd
{
    DECLARE_DYNAMIC(CFrameWnd)

public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Enables each menu item by its update handler, or by whether a command handler exists.
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    // The accelerator table that keys are translated with.
    void SetAccelerators(UINT nIDResource) { m_nIDAccelerators = nIDResource; }
    UINT GetAccelerators() const { return m_nIDAccelerators; }

    // Makes the frame from resource nIDResource: its menu, its accelerators and, from the string
    // of that id (up to the first line break), its title. The view of pContext is created inside.
    // A frame made so lives on the heap and deletes itself after its window is gone.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    virtual CView* GetActiveView() const { return m_pViewActive; }
    // Makes pViewNew the view commands go to; with bNotify the old view hears of its deactivation
    // before the new one of its activation.
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    virtual CFrameWnd* GetActiveFrame() { return this; }
    // After the document is ready: the views' OnInitialUpdate, then the frame shown and activated.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // Places the status bar at the bottom and the pane (view or MDI client) in the rest.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // The document's frame asks it before closing; the main frame closes with its children.
    virtual BOOL CanCloseFrameOf(CDocument* pDoc);

    // Docking of control bars (ToolBar.h): the sides of the frame bars may dock to, and a bar
    // docked at a side (0: the first side both allow, top first).
    void EnableDocking(DWORD dwDockStyle);
    DWORD GetDockingSides() const { return m_dwDockSides; }
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0);
    // View > Toolbar and View > Status Bar (their ids are the bars' control ids).
    void OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    // The bar with that id: a child of the frame or of its rebar; NULL when there is none.
    CWnd* FindBar(UINT nID) const;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnQueryEndSession();
    void OnEndSession(BOOL bEnding);
    void PostNcDestroy() override;

    BOOL m_bAutoMenuEnable = TRUE;
    BOOL m_bAutoDelete = FALSE;
    CString m_strTitle;
    HMENU m_hMenuDefault = nullptr;

protected:
    // The command target that commands reach before the frame: the active view.
    virtual CCmdTarget* GetRoutingView() const;

    // The title (the string nIDResource up to its first line break), whether the document's title
    // joins it, and the accelerators of that id when there are any.
    void LoadFrameResources(UINT nIDResource, DWORD dwDefaultStyle);

    UINT m_nIDAccelerators = 0;
    DWORD m_dwDockSides = 0;
    CView* m_pViewActive = nullptr;
    CCreateContext* m_pCreateContext = nullptr; // during LoadFrame
    BOOL m_bAddToTitle = FALSE;

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;
};

// Turns a key message into the command of an accelerator of the table nIDResource; sends it to
// hWnd as WM_COMMAND. TRUE when it did; a disabled window takes no accelerators.
BOOL AfxTranslateAccelerator(HWND hWnd, UINT nIDResource, MSG* pMsg);
// The accelerator table of a resource by handle (NULL when there is none), and the key-down
// message translated through it into WM_COMMAND to hWnd, as AfxTranslateAccelerator does.
HACCEL LoadAccelerators(UINT nIDResource);
BOOL TranslateAccelerator(HWND hWnd, HACCEL hAccel, MSG* pMsg);
