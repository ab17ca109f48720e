#pragma once
// CWorkflowView: the window of a process's workflow diagram, on its CWorkflowDoc. It paints the
// boxes, the state links with their connectors and state ellipses, and the optional overlays; it
// keeps the document in step with the model while it paints (boxes fitted to their captions,
// command boxes refreshed, open link ends completed), saves the document when it loses
// activation and reloads it when it comes back, and answers the diagram's commands and keys.
//
// Coordinates are low-English logical units (0.01 inch) with y growing upward: diagram points
// have y <= 0 and a rectangle's top is greater than its bottom.
//
// Files of CWorkflowView:
//   workflow/WorkflowView.cpp (members, life cycle, window messages)
//   workflow/WorkflowDrawing.cpp (boxes, captions, overlays)
//   workflow/WorkflowLinks.cpp (state links and self-loops)
//   workflow/WorkflowGeometry.cpp (arrowheads, border points)
//   workflow/WorkflowCommands.cpp (modes, commands, keys)
//   workflow/WorkflowColors.cpp (node colours)
//   workflow/WorkflowAdding.cpp (placing boxes of every kind, their process rows and steps)
//   workflow/WorkflowDefinitions.cpp (double click, context menus, the definition dialogs)
//   workflow/WorkflowLinking.cpp (drawing and tying state links)
//   workflow/WorkflowMouse.cpp (left button, moves, dragging, hit tests, deleting)
//   workflow/WorkflowPrinting.cpp (printing, metafile export, Change Font)

#include "common/FileUtilities.h"
#include "platform/core/ObList.h"
#include "platform/gdi/DisplayList.h"
#include "platform/gdi/MetaFile.h"
#include "platform/ui/ScrollView.h"
#include "workflow/WorkflowDoc.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>

// The diagram's commands (menu items of the workflow menus and the view's context menus).
#define ID_WORKFLOW_MOVE_INDEPENDENT 1927
#define ID_WORKFLOW_MOVE_CROSSING 1928
#define ID_WORKFLOW_MOVE_RIGHT_BLOCK 1929
#define ID_WORKFLOW_MOVE_BELOW_BLOCK 1930
#define ID_WORKFLOW_COINCIDE_PREVIOUS 1939
#define ID_WORKFLOW_COINCIDE_NEXT 1940
#define ID_WORKFLOW_HELP_FILE 1941
#define ID_WORKFLOW_CONSTANT_DEFINITION 1964
#define ID_WORKFLOW_SHOW_LOCAL_VARIABLES 1965
#define ID_WORKFLOW_SHOW_OBJECTS 1966
#define ID_WORKFLOW_ADD_PROCESS 1996
#define ID_WORKFLOW_ADD_PROCESS_IN_WORKFLOW 1997
#define ID_WORKFLOW_BACK 2005
#define ID_WORKFLOW_FORWARD 2006
#define ID_WORKFLOW_ADD_FORM 3014
#define ID_WORKFLOW_ADD_FORM_WAITING 3064
#define ID_WORKFLOW_ADD_DIALOG_WAITING 3065
#define ID_WORKFLOW_ADD_DIALOG_QUESTION 3106
#define ID_WORKFLOW_ADD_BUTTON_FUNCTION 23160
#define ID_WORKFLOW_WEB_HELP_FILE 23174
#define ID_WORKFLOW_DISABLED_1 23175
#define ID_WORKFLOW_DISABLED_2 23176
#define ID_WORKFLOW_DISABLED_3 23180
#define ID_WORKFLOW_COLOR_RED_CONTEXT 23226
#define ID_WORKFLOW_COLOR_RED 23550
#define ID_WORKFLOW_COLOR_GOLD 23558
#define ID_WORKFLOW_COLOR_CLEAR 23559
#define ID_WORKFLOW_COLOR_SHOW 23560
#define ID_WORKFLOW_ADD_PROCESS_COMMAND 23579
#define ID_WORKFLOW_REDUCE_WINDOW 23633
#define ID_WORKFLOW_CLEAN_CURSOR 23641
#define ID_WORKFLOW_NODE_ADD 1790
#define ID_WORKFLOW_ADD_STATE_LINK 1788
#define ID_WORKFLOW_DELETE_LINK 1789
#define ID_WORKFLOW_DELETE_NODE 1791
#define ID_WORKFLOW_DELETE_ONE 1936
#define ID_WORKFLOW_PROGRAM_COMMAND_CODING 2146
#define ID_WORKFLOW_NEW_DATA_ASSIGNMENT 3019
#define ID_WORKFLOW_LOCAL_VARIABLES 1952
#define ID_WORKFLOW_GLOBAL_VARIABLES 1953
#define ID_WORKFLOW_STRING_TABLE 23202
#define ID_WORKFLOW_ADD_LOCAL_VARIABLE 23247
#define ID_WORKFLOW_RULE_OF_SELECT 3119
#define ID_WORKFLOW_PROCESS_DEFINITION 23531
#define ID_WORKFLOW_STATE_DEFINITION 23532
#define ID_WORKFLOW_ITS_WORKFLOW 23546
#define ID_WORKFLOW_EXPORT_EMF 1844
#define ID_WORKFLOW_CHANGE_FONT 1823

class CCmdUI;
class CMenu;
struct CPrintInfo;
struct CPrintPreviewState;
class CWorkflowEMFPrint;
class CWorkflowProcessObject;
class CWorkflowPaintLookups;
class CWorkflowLink;

// The Euclidean distance of two points.
double PointDistance(int x1, int y1, int x2, int y2);

// TRUE when an entry of the list of CModelItem entries has the id.
BOOL IsItemIDInList(CObList* pList, long nID);

// The placeable Windows metafile (".wmf") of an enhanced metafile: a 22-byte header and the
// picture converted for the screen. Written under a temporary name and renamed when complete, so
// that a failure leaves no partial file; FALSE on failure.
BOOL SavePlaceableMetaFile(HENHMETAFILE hemf, LPCTSTR lpszFileName);
// The XOR of the ten 16-bit words of a placeable header's first 20 bytes.
WORD PlaceableHeaderChecksum(const BYTE* pHeader);
// How MapFileReadWrite opens its file: always a new file, an existing one replaced.
#ifndef CREATE_ALWAYS
#define CREATE_ALWAYS 2
#endif
// A file mapped for reading and writing: the file descriptor, the mapped length and the view.
struct MAPPEDFILE
{
    int hFile = -1;
    size_t hMapping = 0;
    void* lpView = nullptr;
};
// Creates (CREATE_ALWAYS replaces) the file with the size and maps all of it; on failure closes
// what it opened and returns FALSE. The mapping name is not used.
BOOL MapFileReadWrite(LPCTSTR lpszFileName, LPCTSTR lpszMapName, MAPPEDFILE* pMapping, DWORD dwCreation, DWORD dwSize);
BOOL UnmapFile(MAPPEDFILE* pMapping);

// The text by which the diagram shows a box or a state: its show name, which holds what the user
// typed in the chooser (the model name is made up where the typed text is no identifier or the
// interface is native), or the model name where the show name is empty. The English interface
// shows a show name in native script by the model name instead.
CString DiagramName(const CString& name, const CString& showName);

class CWorkflowView : public CScrollView
{
    DECLARE_DYNCREATE(CWorkflowView)

public:
    CWorkflowView();
    ~CWorkflowView() override;

    CWorkflowDoc* GetDocument() const;

    // ---- Life cycle ----
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    // ---- Printing and metafile export ----
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // The context the page's diagram is drawn into: the metafile while exporting.
    CDC* GetDrawingDC(CDC* pDC);
    void OnExportDiagramToEmf();
    void OnFilePrintPreview();
    BOOL DoMetaFilePreview(CView* pPrintView, CPrintPreviewState* pState);
    void EndMetaFilePreview(CDC* pPreviewDC, CPrintInfo* pInfo, CWorkflowEMFPrint* pPageView);
    // Ends the export's recording and writes its picture; one that could not be written is
    // reported with the system's reason. NULL then, and when nothing was recorded.
    HENHMETAFILE CloseMetaFile();
    // Opens the export's metafile for the page view and records its opening records.
    virtual void BeginMetaFilePrinting(CDC* pDC, CPrintInfo* pInfo);
    void OnChangeFont();
    // The diagram's extent with its margins: the largest box right + 10 and 10 - the smallest bottom.
    CSize GetPrintExtent();
    // Lets the main frame's update handlers set the items of a popup menu the view shows.
    void InitPopupMenu(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);

    // ---- Drawing ----
    void OnDraw(CDC* pDC) override;
    void DrawProcessBoxes(CDC* pDC);
    // Sizes the rectangle to the text in the diagram font: right and bottom follow the text.
    void FitTextRect(CRect& rect, const CString& text);
    void HighlightSelectedBox(CDC* pDC);
    void UnhighlightSelectedBox();
    void HighlightSelectedLink();
    void UnhighlightSelectedLink();
    void DrawLocalVariableList(CDC* pDC, CWorkflowDoc* pDoc);
    void DrawOwnerObjectTree(CDC* pDC, CWorkflowDoc* pDoc);

    // ---- State links ----
    void DrawStateLinks(CDC* pDC);
    void DrawStateLink(CDC* pDC, CWorkflowDoc* pDoc, CWorkflowLink* pLink);
    // The caption rectangle of the link must be in m_rcWork.
    void DrawLinkConnectors(CDC* pDC, CWorkflowDoc* pDoc, long nStateTag, CString strStateName, BOOL bEndResolved,
                            BOOL bBeginResolved, POSITION posPrevious, POSITION posNext);
    void DrawSelfLoopLink(CDC* pDC, CString strStateName, BOOL bEndResolved, POSITION posPrevious, POSITION posNext);

    // ---- Geometry ----
    void DrawArrowHead(CDC* pDC, int tipX, int tipY, int towardX, int towardY);
    void DrawLongArrowHead(CDC* pDC, int tipX, int tipY, int towardX, int towardY);
    // Where the segment from (x1, y1) to (x2, y2) crosses the rectangle's border; the rectangle's
    // centre when no edge point lies between the two points.
    POINT GetBoxBorderPoint(int x1, int y1, int x2, int y2, int left, int top, int right, int bottom);
    POINT GetRectCenter(int left, int top, int right, int bottom);

    // ---- Extent, model tests ----
    CSize ResetExtent();
    CSize GetExtentSize() const;
    CSize GrowExtent(long x, long y);
    BOOL IsWorkflowEmpty(long nProcessId);
    // Ties the link rows of the state to the single begin state of the inner workflow: 1 when it
    // wrote, 0 otherwise.
    int AdoptSingleBeginState(long nStateTag, long nInnerProcessId);

    // ---- Colours ----
    void SetSelectedBoxColor(CString strComponents);
    void ClearSelectedBoxColor();
    void OnShowNotShowColor();
    COLORREF ParseColorText(CString strColor);

    // ---- Commands ----
    void OnAddNode();

    // ---- Pointing, selecting and moving ----
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // Selects the first box under the client point and starts its drag; FALSE without one.
    BOOL SelectProcessBoxAt(CPoint point);
    // Selects the caption under the client point and starts its drag; FALSE without one.
    BOOL SelectLinkCaptionAt(CPoint point);
    // The press logic of the right button, run before its context menu.
    void DispatchSecondaryClick(UINT nFlags, CPoint point);
    // The release's work without the default window procedure, for the right button.
    void FinishDragOnRightButton(CPoint point);
    void EndBoxDrag();
    void EndCaptionDrag();
    void DragProcessBoxStep(CPoint point);
    void DragLinkCaptionStep(CPoint point);
    void TrackStateLinkLine(CPoint point);
    // Draws the line of the state link being drawn once more in exclusive-or: removes it.
    void XorStateLinkLine(CDC* pDC);
    // The list positions of the first box, or link caption, under the logical point; NULL none.
    POSITION HitTestProcessBox(int x, int y);
    POSITION HitTestLinkCaption(int x, int y);
    // Starts the rubber line of a new state link at the client point.
    void BeginStateLinkLine(int x, int y);
    void OnDeleteNode();
    void OnDeleteLink();
    void OnDeleteOne();
    void OnAddStateLink();

    // ---- The group that follows a pressed box or caption ----
    // nKind 0 a box, 1 a caption, at the client point.
    void PrepareGroupMove(int nKind, CPoint point);
    void CollectConnectedBoxes(CWorkflowDoc* pDoc, long nBoxTag, int bExclude, long nExcludedTag);
    void AddConnectedLink(CWorkflowDoc* pDoc, long nLinkTag, int bExclude, long nExcludedTag);
    // The process of the step with the Tag, -1 without its row.
    long GetStepProcessId(long nStepTag);

    // ---- Linking states ----
    void CreateStateLinkFromPicks();
    void PlaceNewLinkCaption(POSITION posPrevious, POSITION posNext);
    void AttachSelectedLinkToBox();
    void CoincideClickedState(int nMode);

    // ---- Adding boxes ----
    void AddChosenProcessBox(int x, int y, int deviceX, int deviceY, CString kindText);
    void ChooseProcessForCommand(int x, int y, int deviceX, int deviceY, CString kindText);
    void CreateProcessBox(CWorkflowDoc* pDoc, CPoint point, long& nProcessId, CString name, CString description,
                          BOOL bExisting, CString kindText);
    void AddProcessBoxAt(CPoint point);
    void AddFormBoxAt(CPoint point);
    void AddWaitingFormBoxAt(CPoint point);
    void AddDialogBoxAt(CPoint point);
    void AddWaitingDialogBoxAt(CPoint point);
    void AddCodingCommandBoxAt(CPoint point);
    void OnNewDataAssignmentProcess();
    void OnProgramCommandCoding();
    void OnUpdateProgramCommandCoding(CCmdUI* pCmdUI);
    CString GetCommandKind(CString name);

    // ---- Opening definitions ----
    // The double click: opens what stands behind the element under the point.
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    // The right button: the press and release of a click, then the element's context menu.
    void OnRButtonDown(UINT nFlags, CPoint point);
    // The definition of what lies under m_ptLastDown: a state, a step's process, or the
    // diagram's own process.
    void OnProcessDefinition();
    void OnStateDefinition();
    // The double click once more at the last press.
    void OnItsWorkflowDefinition();
    // The state definition dialog for the link, and the workflow-wide rules after it; TRUE when
    // the link was changed and the document must be stored.
    BOOL DefineLinkState(CWorkflowLink* pLink);
    // The menu resource of the element under the pointer (0 caption, 1 box, 2 empty space) in
    // the working phase.
    static UINT ContextMenuResource(int nElement, int nWorkingPhase);
    // The button of a command step: its transfer dialog, or its item definition.
    void OpenButtonDefinition(CWorkflowProcessObject* pBox, long nItemId);
    void OnRuleOfSelect();
    void EditButtonProcessCondition();
    void OnLocalVariables();
    void OnGlobalVariables();
    void OnConstantDefinition();
    void OnAddLocalVariable();
    void OnStringTable();

    // ---- Members (the order of the view's data) ----
    BOOL m_bReloadPending = FALSE;
    int m_nModelVersion = -1;
    CMetaFileDC m_dcMetaFile;
    BOOL m_bMetaFilePageDrawn = FALSE;
    BOOL m_bExportMetaFile = FALSE;
    CDC* m_pPrintDC = nullptr;
    CString m_strMetaFilePath;
    CObList* m_pChoiceList = nullptr; // CModelItem, owned with its entries
    int m_bAltDown = 0, m_bCtrlDown = 0, m_bShiftDown = 0;
    int m_nPagesAcross = 0, m_nPageColumn = 0, m_nPagesDown = 0, m_nPageRow = 0;
    CRect m_rcHit;
    CRect m_rcWork;
    CWorkflowProcessObject* m_pMovedProcess = nullptr;
    CWorkflowLink* m_pSelectedLink = nullptr;
    CRect m_rcExtent{0, 0, 1000, 1000};
    CString m_strBeginStateName = "Initial";
    CObList m_listColumnBoxes{10}, m_listRowBoxes{10}, m_listBlockBoxes{10}, m_listConnectedBoxes{10};
    CObList m_listColumnLinks{10}, m_listRowLinks{10}, m_listBlockLinks{10}, m_listConnectedLinks{10};
    CPoint m_ptGroupAnchor, m_ptGroupTarget;
    CPoint m_ptDragStart;
    CPoint m_ptLastDown;
    UINT m_nLastDownFlags = 0;
    CWorkflowProcessObject* m_pClickedProcess = nullptr;
    CPoint m_ptDragEnd;
    CWorkflowLink* m_pCoincideLink = nullptr;
    BOOL m_bDragging = FALSE, m_bBoxPressed = FALSE, m_bCaptionPressed = FALSE, m_bBoxMoved = FALSE,
         m_bCaptionMoved = FALSE;
    int m_nSelectionKind = 0; // 0 nothing, 1 the head box, 2 the head link's caption
    COLORREF m_crSelectedBack = RGB(200, 200, 200);
    COLORREF m_crBackground = RGB(255, 255, 255);
    COLORREF m_crSavedBack = RGB(255, 255, 255);
    COLORREF m_crHighlight = RGB(255, 0, 0);
    BOOL m_bLinkLineFresh = FALSE;
    int m_nAddProcessKind = 1;
    long m_nPickedTag = -1;
    BOOL m_bCommandCoding = FALSE;
    CString m_strPickedName;

    // The Tags in the connected lists, beside them, so that the walk asks a set.
    std::set<long> m_connectedBoxTags, m_connectedLinkTags;

    // The display list of the window picture last written, and its file.
    CDisplayList m_lastPicture;
    CString m_strLastPictureFile;

protected:
    // Model look-ups of one paint; null outside a paint (the single-element painters read their own).
    std::unique_ptr<CWorkflowPaintLookups> m_pLookups;
    // The look-ups of the current paint, made when first asked for.
    CWorkflowPaintLookups& Lookups();
    // Ends a paint's look-ups: the next question reads the model again.
    void ForgetLookups();
    // Set for a print run (its pages and, in an export, the page view's drawing too): the
    // look-ups of its first drawing answer all of them, since the model does not change while the
    // run draws. The run's end forgets them.
    BOOL m_bPrintRunLookups = FALSE;
    // Starts and ends a print run's look-ups.
    void BeginPrintRunLookups();
    void EndPrintRunLookups();
    // Where DrawStateLinks keeps, for the links it draws, the first box of each tag in list order
    // and the previous boxes of links whose end states are known; null outside it (a link drawn
    // on its own walks the lists).
    struct LinkEnds
    {
        std::unordered_map<long, POSITION> firstBoxOfTag;
        std::unordered_set<long> endedPreviousTags;
    };
    LinkEnds* m_pLinkEnds = nullptr;
    // Held by every painter that may be called on its own: the look-ups it made go with it, those
    // of the paint that called it stay for the rest of that paint.
    class LookupScope
    {
    public:
        explicit LookupScope(CWorkflowView* pView) : m_pView(pView), m_bOwn(!pView->m_pLookups) {}
        ~LookupScope()
        {
            if (m_bOwn)
                m_pView->ForgetLookups();
        }
        LookupScope(const LookupScope&) = delete;
        LookupScope& operator=(const LookupScope&) = delete;

    private:
        CWorkflowView* m_pView;
        bool m_bOwn;
    };

    // The three box painters' shared steps: pen, shape and caption of one box.
    enum BoxPainter { FullPaint, Highlight, Unhighlight };
    void PaintBox(CDC* pDC, CWorkflowProcessObject* pBox, COLORREF crFill, COLORREF crCaptionBack, BoxPainter painter);
    // The single-box painters: the head box of the list, repainted on a client DC or the given one.
    void RepaintHeadBox(CDC* pDC, COLORREF crFill, BoxPainter painter);
    // The box's caption: its diagram name (DiagramName), ":" or "::" and its process id as
    // ownership asks.
    CString BoxCaption(CWorkflowProcessObject* pBox);
    // The fill of a box by the trace and selection rules; FALSE when neither holds.
    BOOL TraceOrSelectionColor(const CWorkflowProcessObject* pBox, COLORREF& color) const;
    void DrawEndMarker(CDC* pDC, POINT point);
    // A question step: the hexagon's outline, then its inside filled without an outline.
    void DrawQuestionHexagon(CDC* pDC, const CRect& rect, CBrush* pBrush);
    // The head link's caption ellipse (dotted) and state name on the background colour.
    void RepaintHeadCaption(COLORREF crBack);
    void SelectDiagramFont(CDC* pDC, CFont*& pOldFont, COLORREF& crOldText);
    void InvalidateProcessDirectories();
    // The page grid of a print run or an export on the context; the print dialog's last page.
    void TilePages(CDC* pDC, CPrintInfo* pInfo);
    // The metafile's mapping, extents, origin and corner lines, and the print context kept.
    void RecordMetaFileOpening(CDC* pPrintDC);

    // ---- Shared steps of the mouse work ----
    // The client point in logical units, on a client DC prepared for the view.
    CPoint ToLogical(CPoint point);
    // Empties the eight group lists and their sets.
    void ClearGroupLists();
    // The release's group move: the followers of the dragged element by the moving type,
    // written at once; the lists emptied.
    void ApplyGroupMove();
    // The links of each box Tag, gathered once per press for the walk.
    std::multimap<long, CWorkflowLink*> m_linksOfBox;
    // The status-bar hint of what lies under the client point.
    void WriteMouseHints(CPoint point);
    // The shared frame of the placing operations: refused outside the Designing phase; the
    // kind's own step runs with the logical point, then the document is saved, reloaded and
    // repainted.
    void PlaceBox(CPoint point, const std::function<void(CPoint logical)>& step);
    // The form and dialog choosers of the placing operations: the entries offered, the chooser
    // run; FALSE when cancelled or left empty.
    BOOL ChooseFormOrDialog(LPCTSTR typePrefix, int nEndMarkRule, CString& name, CString& description);
    // TRUE when the model holds an object that collects messages; otherwise tells so.
    BOOL HasMessageTable();
    // Writes the process row's texts after a form or dialog box was added.
    void SetProcessTexts(long nProcessId, const CString& includeSource, const CString& description, BOOL bMethodIsName);
    // Writes one text for the edited command or coding process as 2146 stores it.
    void StoreCommandText(long nProcessId, CString text);
    // A command's text trimmed at the end, with ";" (a condition: "?") added when it ends with
    // neither.
    static CString WithCommandEnd(CString text, BOOL bCondition);
    // The reminder that the workflow's process needs an entering state in its parent.
    void RemindEnteringState();

    // ---- Window messages and commands ----
    void OnPaint();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    void OnDestroy();
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);

    void OnMovingType(UINT nID);
    void OnUpdateMovingType(CCmdUI* pCmdUI);
    void OnCoincidePrevious();
    void OnUpdateCoincidePrevious(CCmdUI* pCmdUI);
    void OnCoincideNext();
    void OnUpdateCoincideNext(CCmdUI* pCmdUI);
    void OnHelpFile();
    void OnWebHelpFile();
    void OnUpdateConstantDefinition(CCmdUI* pCmdUI);
    void OnShowLocalVariables();
    void OnUpdateShowLocalVariables(CCmdUI* pCmdUI);
    void OnShowObjects();
    void OnUpdateShowObjects(CCmdUI* pCmdUI);
    void OnAddKind(UINT nID);
    void OnUpdateAlwaysDisabled(CCmdUI* pCmdUI);
    void OnNavigateBack();
    void OnNavigateForward();
    void OnReduceWindow();
    void OnCleanCursor();
    void OnColor(UINT nID);
    void OnUpdateColorRed(CCmdUI* pCmdUI);
    void OnUpdateColorRedContext(CCmdUI* pCmdUI);
    void OnClearColor();

    // The mode words an armed command or a cancellation clears; with bLinkToo WorkflowLinkMode too.
    static void ResetModes(BOOL bLinkToo);

    DECLARE_MESSAGE_MAP()
};
