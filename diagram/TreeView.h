#pragma once
// CTreeView: the scrolling view of a directory window (Process and Actor directories), and
// CTreeInheritTypeView, the Object directory's view with its relation links. Each draws its
// document's container in hundredths of an inch, shows a hint picture in an empty directory,
// keeps its copy of the model version, hands clicks and mouse moves to the container, and carries
// the directory's searches, colouring and display commands.

#include "platform/gdi/MetaFile.h"
#include "platform/ui/ScrollView.h"

class CTreeDoc;
class CGraphicsContainer;
class CGraphicsTreeNode;
class CMenu;
class CGraphicsObject;
class CGraphicsInheritTypeLink;
struct CPrintInfo;
struct CPrintPreviewState;
class CComponentIdMap;
struct CPendingButtonReference;
struct CImportActorList;

#include <map>
#include <vector>

// The English hint that asks for the click that places a new node in a directory (kind 1 objects,
// 2 processes, 3 actors; any other kind a plain one).
CString EnglishPlacementHint(int kind);
// The same hint in the interface's language.
CString PlacementHint(int kind);

// Commands of the directory views' menus.
#define ID_TREE_ADD_NODE 1792
#define ID_TREE_DELETE 1793
#define ID_TREE_EXPORT_EMF 1844
#define ID_TREE_COPY 1893
#define ID_TREE_DELETE_LINK 1923
#define ID_TREE_FIND_NAME 1920
#define ID_TREE_FIND_ID 1934
#define ID_TREE_DELETE_ONE 1937
#define ID_TREE_HIDE_ID 1943
#define ID_TREE_ALLOW_BASE_INHERITANCE 1957
#define ID_TREE_ALLOW_SELF_INHERITANCE 1960
#define ID_TREE_HELP_FILE 1978
#define ID_TREE_OBJECT_HELP_FILE 1979
#define ID_TREE_ADD_SAME_CLASS_PROCESS 1995
#define ID_TREE_FIND_VIEW_FORM 3004
#define ID_TREE_FIND_DATA_TYPE 3018
#define ID_TREE_FIND_CATEGORY 3032
#define ID_TREE_FIND_DIALOG 3034
#define ID_TREE_ADD_DATABASE 3040
#define ID_TREE_ADD_VIEW_FORM 3041
#define ID_TREE_ADD_DIALOG 3042
#define ID_TREE_ADD_DATABASE_TABLE 3043
#define ID_TREE_ADD_TYPING_DIALOG 3052
#define ID_TREE_ADD_VIEW_FORM_2 3059
#define ID_TREE_ADD_DIALOG_2 3060
#define ID_TREE_COMPONENTS 3067
#define ID_TREE_TAKE_AS_MOVING_NODE 3080
#define ID_TREE_CONFIRM_INSERT_HERE 3082
#define ID_TREE_CHANGE_ORDER 3095
#define ID_TREE_FIND_FORM_AND_DIALOG 3096
#define ID_TREE_SHOW_SHORT_DIRECTORY 3099
#define ID_TREE_ADD_WEB_PAGE_NEW_TABLE 3108
#define ID_TREE_ADD_WEB_PAGE_EXISTING_DATA 3109
#define ID_TREE_FIND_ID_IN_WORKFLOWS 23147
#define ID_TREE_ADD_WEB_PAGE_NO_DATA 23179
#define ID_TREE_ACCEPT_CUSTOMER_ORDER 23181
#define ID_TREE_COLOR_RED 23186
#define ID_TREE_COLOR_YELLOW 23187
#define ID_TREE_COLOR_GREEN 23188
#define ID_TREE_COLOR_BLUE 23189
#define ID_TREE_COLOR_PINK 23190
#define ID_TREE_COLOR_ORANGE 23191
#define ID_TREE_COLOR_WHEAT 23192
#define ID_TREE_COLOR_GOLD 23193
#define ID_TREE_COLOR_CLEAR 23194
#define ID_TREE_COLOR_CLEAR_TREE 23196
#define ID_TREE_FIND_COLOR_NODES 23197
#define ID_TREE_COLOR_YELLOW_GREEN 23198
#define ID_TREE_FIND_ID_ON_FORMS 23215
#define ID_TREE_LINK_PROCESS_OBJECT 23225
#define ID_TREE_ADD_SUB_OBJECT 23443
#define ID_TREE_SIMPLE_DESCRIPTION 23530
#define ID_TREE_FORM_DEFINITION 23545
#define ID_TREE_WORKFLOW_DEFINITION 23547
#define ID_TREE_LOCAL_VARIABLES 23564
#define ID_TREE_NOT_COMPLETED_WORK 23585
#define ID_TREE_LONGEST_TIME 23630
#define ID_TREE_REDUCE_TREE 23634
#define ID_TREE_ADD_USER_INTERFACE 23643
#define ID_TREE_NATIVE_HELP 23646
#define ID_TREE_ADD_RELATION_LINK 1798
#define ID_TREE_SHOW_RELATION_LINKS 1822


// The timer of a directory view and its period.
#define TREE_VIEW_TIMER 4
#define TREE_VIEW_TIMER_PERIOD 2000

// Files of CTreeView:
//   diagram/ComponentImport.cpp
//   diagram/CustomerOrder.cpp
//   diagram/ProcessPlanning.cpp
//   diagram/TreeColoring.cpp
//   diagram/TreeDisplay.cpp
//   diagram/TreePrinting.cpp
//   diagram/TreeSearch.cpp
//   diagram/TreeView.cpp
//   diagram/TreeViewAdding.cpp
//   diagram/TreeViewCommands.cpp
//   diagram/TreeViewEditing.cpp
class CTreeView : public CScrollView
{
    DECLARE_DYNCREATE(CTreeView)

public:
    CTreeView();

    CTreeDoc* GetTreeDoc() const;
    // The document's container, or NULL.
    CGraphicsContainer* GetContainer() const;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnDraw(CDC* pDC) override;

    // ---- Printing and the metafile export ----
    // The print dialog (unless previewing), then the current diagram object is forgotten.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    // When exporting, asks for the metafile and starts it; then draws the directory once (into
    // the metafile when exporting), which lays it out and measures it, and counts the page
    // columns and rows below a title area.
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // The export's save dialog and the metafile it names; the export ends when either fails.
    void BeginMetaFile(CDC* pDC);
    // One page: the band of the directory at the page's column and row below the title.
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // Ends the export: the metafile is written and closed.
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Sends WM_INITMENUPOPUP to the main window of the thread, which updates the view's menus.
    virtual LRESULT ForwardInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    // The print preview unless a metafile export runs (then TRUE at once). It hides the class
    // library's function of the same name, which File > Print Preview calls.
    virtual BOOL DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                                CPrintPreviewState* pState);
    // The context a page is drawn into: the metafile's while exporting, else the page's.
    CDC* GetPrintDC(CDC* pDC);
    // The page grid of a directory of the size on pages of the printable area (logical units):
    // columns and rows, each rounded up; the width counts at most 1000.
    static void CountPages(CSize directory, CSize area, int& columns, int& rows);
    // The title of a printed page for the diagram's kind word (0 Object, 1 Work, 2 Actor).
    static CString PageTitle(int diagramKind, BOOL exporting);
    // The folder the metafile of the directory of the deletion kind goes to (1 Object, 2
    // Process, 3 Actor), below the project folder.
    static CString MetaFileFolder(int kind);

    // ---- Process planning ----
    // Recomputes the planning columns of every process after the completion date of the process
    // changed: the date down its branch, the largest man-days and done rate of the sub-processes
    // up to their parents, every row normalised. Needs no window.
    void RollUpProcessPlanning(long processId);
    // 23585: marks the processes without sub-processes that still have work and opens the
    // branches that lead to them.
    void OnCheckNotCompletedWork();
    BOOL MarkStartedBranch(CGraphicsTreeNode* pNode, const std::map<CString, double>& remaining);
    // 23630: the longest time the selected process still needs, shown and written to the model.
    void OnLongestCompletionTime();

    // ---- Mouse ----
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    // The release: the container's drop, the write-back of the directories, the redraw and, in
    // the Object directory, the completion of a new Object or the checks of the Object released on.
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // One step of a pending customer order, or its final pass (every tick of the view's timer).
    void OnTimer(UINT_PTR nIDEvent);
    // Closing: the Object directory's model-wide checks, the Work directory's broken links.
    void OnDestroy();
    // The right press: a full left click at the point, then the popup of what lies there.
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    // The double click: opens what the node is defined by, or adds a node on empty space.
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnSetFocus(CWnd* pOldWnd);
    // The popup menu resource for what a right click hit: hit 0 empty space, 1 a node with a
    // positive id, 2 anything else (a relation link); formLike for a form-like Object. 0 for
    // none (a phase without any of the six bits, an element kind without directory).
    static UINT ContextMenuId(int elementKind, int hit, BOOL formLike, int workingPhase, int nativeLanguage);
    void OnPaint();
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);

    // ---- Searches ----
    void OnFindName();
    void OnFindId();
    void OnFindViewForm();
    void OnFindDialog();
    void OnFindDataType();
    void OnFindCategory();
    // Marks the nodes whose id is the text or is listed in it (";3;17;"), opens the branches
    // above them, closes the others and takes the ids of the match as current.
    void FindNodesById(CString idText);
    BOOL FindNodesByIdBelow(CGraphicsTreeNode* pNode, CString idText);
    void MarkCategory(CString category);
    BOOL MarkCategoryBelow(CGraphicsTreeNode* pNode, CString category);
    BOOL MarkNameMatchesBelow(CGraphicsTreeNode* pNode, CString key);
    // Marks the nodes whose data type begins with one of the non-empty prefixes.
    void MarkDataTypePrefixes(CString prefix1, CString prefix2, CString prefix3);
    int MarkBranchByDataType(CGraphicsTreeNode* pNode, const CString& prefix1, const CString& prefix2,
                             const CString& prefix3);

    // ---- Colouring ----
    void OnColorRed();
    void OnColorYellow();
    void OnColorYellowGreen();
    void OnColorGreen();
    void OnColorBlue();
    void OnColorPink();
    void OnColorOrange();
    void OnColorWheat();
    void OnColorGold();
    void OnColorClear();
    void OnColorClearTree();
    void OnFindColorNodes();
    // Colours the selected node (or, with Ctrl held, picks the colour up as a brush).
    void SetSelectedNodeColor(CString components);
    // A press with Ctrl held paints the node it selected with the brush.
    void ApplyColorBrush();
    int MarkBranchByColor(CGraphicsTreeNode* pNode, CString colorText);
    // Marks the nodes of the colour text (upper case; "RGB(0,0,0)" any colour) and opens the
    // branches above them.
    void FindColorNodes(CString colorText);

    // ---- Moving by menu ----
    void OnTakeAsMovingNode();
    void OnUpdateTakeAsMovingNode(CCmdUI* pCmdUI);
    void OnConfirmInsertHere();
    void OnUpdateConfirmInsertHere(CCmdUI* pCmdUI);
    void OnChangeOrder();

    // ---- Deleting ----
    // 1937: the selected relation link or node, in the Designing phase.
    void OnDeleteOne();
    // 1923: the selected relation link, after a question.
    void OnDeleteLink();
    // 1793: the selected node, after the guards of its directory and the questions.
    void OnDeleteNode();

    // ---- Completion of a new Object at the release ----
    // The new Object's data type fitted to its owner, the key of a table, the fields of a new
    // table and the designer of a new form.
    void CompleteNewObject(CGraphicsObject* pNode);
    // Ctrl+release on a table without a key, or a release on a dialog without items.
    void CheckReleasedObject(CGraphicsObject* pNode, BOOL ctrl);
    // Asks for the fields of the table and creates them with their key.
    void CreateTableFields(CGraphicsObject* pTable);

    // ---- Adding nodes (diagram/TreeViewAdding.cpp) ----
    // The add command: asks for the name of the new node (for a web page its file), checks it and
    // arms its placement by the next click. Callers set m_strNewNodeType first.
    void OnAddNode();
    // 1995: adds under the node that was right-clicked, or arms an add on empty space.
    void OnAddSubElement();
    // 1893: the next click places a copy of the selected node; nothing without a selection.
    void OnCopyNode();
    // The checks of a press that places the armed new node, and its insertion: FALSE when a check
    // ended the press. *pWebPageChosen is set when a web page file was chosen for it.
    BOOL CheckNewNodePlacement(CGraphicsObject* pHit, const CString& parentType, long clickedId, long* pNewId,
                               BOOL* pWebPageChosen);
    // The node adders: each creates the element's row, names it and hands its new node to the
    // container for placing.
    void AddObjectNode(CString name, long* pNewId, CGraphicsObject* pParent);
    void AddActorNode(CString name);
    void AddProcessNode(long parentId, CString name);
    // The class-node processes of the process forms, also on a view without a window: a sub-class
    // Object under the class of the class process (TRUE when the caller may go on; *pNewObjectId
    // -1 when the class process has no Object), the Object itself, and its class process.
    BOOL AddSubClass(long classProcessId, CString name, long* pNewObjectId);
    BOOL AddSubClassObject(long classObjectId, CString name, long* pNewObjectId);
    void AddClassNodeProcess(long parentClassProcessId, CString name, long objectId);

    // ---- Form-use guard and the linked Object ----
    BOOL IsObjectUsedInForm(long objectId);
    void MarkLinkedObject(CString idText, CString& selectedProcessId, int kind);

    // ---- Definitions, sub-nodes and the display switch (diagram/TreeViewCommands.cpp) ----
    // 23530: the definition form of what the last right click hit.
    void OnDefinition();
    // 23443: a child of what the last right click hit waits for its placement there.
    void OnAddSubNode();
    // 23545, 23547: the double click at the last right click.
    void OnItsDefinition();
    // 23225 and its check mark.
    void OnLinkProcessObjectDisplay();
    void OnUpdateLinkProcessObjectDisplay(CCmdUI* pCmdUI);
    // Reads one field written "{" text "}" ";" from the front of the line (a "}" inside the text
    // written "\}"): the field trimmed, the line left after the ";". FALSE when a part is missing.
    static BOOL ReadBracedField(CString& line, CString& field);
    // The component import from the text of a component file: every element block and form
    // section, then the waiting button references and the Administrator, in one transaction.
    // FALSE when an element block failed (its message shown, nothing kept).
    BOOL ImportComponentText(CString text);
    // One element block: 1 a new element, -1 an existing one reused, 0 an error (message shown).
    int ImportElementBlock(CString body, int nKind, CComponentIdMap& idMap);
    // One form section: 1, or 0 after its message with nothing of the section written.
    int ImportFormSection(CString body, CComponentIdMap& idMap, const CImportActorList& actors,
                          std::vector<CPendingButtonReference>& pending);

    // ---- Find and list commands ----
    void OnFindFormAndDialog();
    void OnShowShortDirectory();
    void OnFindIdInWorkflows();
    void OnFindIdOnForms();
    void OnShowLocalVariables();

    // ---- Web pages, database tables and customer orders (diagram/CustomerOrder.cpp) ----
    void OnAddDatabaseTable();
    void OnUpdateAddDatabaseTable(CCmdUI* pCmdUI);
    void OnAddWebPageNewTable();
    void OnAddWebPageExistingData();
    void OnAddWebPageNoDatabase();
    void OnUpdateWebServerCommand(CCmdUI* pCmdUI);
    void OnAcceptCustomerOrder();

    // ---- Window, add-enabling and tutorial commands ----
    // 23634: the frame a quarter lower, at the top.
    void OnReduceTreeHeight();
    void OnUpdateAddDatabase(CCmdUI* pCmdUI);
    void OnUpdateAddUserInterface(CCmdUI* pCmdUI);
    // 23646: starts the tutorial program of the chapter the current folder lies in.
    void OnTutorialExample();
    // The tutorial folder of the chapter the folder lies in ("第N章", N 1 to 50); empty when the
    // folder lies in none.
    static CString TutorialFolder(const CString& directory);

    // ---- Display commands ----
    void OnHideId();
    void OnUpdateHideId(CCmdUI* pCmdUI);
    void OnAllowSelfInheritance();
    void OnUpdateAllowSelfInheritance(CCmdUI* pCmdUI);
    void OnAllowBaseClassInheritance();
    void OnUpdateAllowBaseClassInheritance(CCmdUI* pCmdUI);
    void OnHelpFile();
    void OnObjectHelpFile();
    // "Form", "Dialog", "Web Form" for a process named after an Object of that type, else
    // "Command".
    static CString GetCommandProcessKind(CString processName);

    // The view's copy of the program's model version.
    int m_nModelVersion = -1;
    BOOL m_bOrderStepArmed = TRUE;
    // 1 Object, 4 Process, 8 Actor directory.
    WORD m_wDirectoryKind = 0;
    // Hint pictures of the three directories: 1 may be shown, 2 shown, 0 never again.
    int m_nHintObject = 1;
    int m_nHintProcess = 1;
    int m_nHintActor = 1;
    // The client point of the last press or processed move, and the last right click.
    CPoint m_ptLastMouse{0, 0};
    UINT m_nRightClickFlags = 0;
    CPoint m_ptRightClick{0, 0};
    // The release that a right click sends itself selects the node only: a new dialog shows its
    // menu (its kind may be set before the designer writes its buttons) instead of its designer.
    BOOL m_bRightClickRelease = FALSE;
    // The placement hint of the last add command was shown: it told the user that the next click
    // decides where the new node goes.
    BOOL m_bPlacementHintShown = FALSE;
    // The Object that an add under a right-clicked node puts the new node under, known before the
    // name is asked (0: the click after the name decides).
    long m_nAskedParentId = 0;
    // The node a later click adds.
    CString m_strNewNodeName;
    CString m_strNewNodeType;
    CString m_strNewNodeNativeName;
    CString m_strNewNodePath;

    // The metafile export and the page layout of a print job.
    CMetaFileDC m_MetaFileDC;
    BOOL m_bMetaFilePageDone = FALSE;
    BOOL m_bExportToMetaFile = FALSE;
    CDC* m_pPrintDC = nullptr;
    int m_nPageColumns = 0;
    int m_nPageColumn = 0;
    int m_nPageRows = 0;
    int m_nPageRow = 0;

protected:
    // The deletion kind of the document: 1 Object, 2 Process, 3 Actor (0 without one).
    int DirectoryKind() const;
    // Scroll sizes from the container's page, the width at most ten inches.
    void SetDirectoryScrollSizes();
    // The program-wide screen scale factors, from the view's mapping.
    void ComputeScreenScale();
    void DrawHintPictures(CDC* pDC, int kind);
    // Writes a colour text to the element selected in this directory and to its node.
    void WriteSelectedColor(const CString& colorText);
    void ShowWorkingPhase();

    void ArmNewNode();
    // A refused name: nothing armed, the type and path forgotten.
    void DisarmNewNode();
    void AddNodeOfType(const char* type);
    // Shows the page of a web page node just placed from its file.
    void OpenChosenWebPage(long newId);
    void OnDirectoryFont();
    void OnExportDiagramToEmf();
    void OnAddViewForm();
    void OnAddDialog();
    void OnAddDatabase();
    void OnAddTypingDialog();
    void OnComponents();
    void OnAddUserInterface();
    // The add of a child under what the right click hit (23443; 1995 with sameClass).
    void AddUnderRightClick(BOOL sameClass);
    // Asks for a new node's name (or a web page's file) and arms its placement; TRUE when it
    // waits for the click that places it, FALSE when nothing was armed (Cancel, a refused name).
    BOOL AskNewNode();
    // Asks for a new node and places it at once at the right click (or the double click), unless
    // nothing was armed or the placement hint has told the user to click where it goes.
    void AddAtRightClick();
    // The press that places the waiting new node at the right click, and its letting go.
    void PlaceAtRightClick();
    // A client device context prepared by the view with the tree font and colour, and the right
    // click point in logical units.
    CPoint RightClickLogical(CDC& dc);
    // Shows the popup menu resource for the client point; dx to the right of the click.
    void TrackContextMenu(UINT nMenuId, CPoint client, int dx);
    // The double click on a process node, an Object node.
    void OpenProcessNodeDefinition(long processId);
    // TRUE when the scroll sizes are to be reset afterwards.
    BOOL OpenObjectNodeDefinition(long objectId);
    // The closing checks of the Object directory, the Work directory's broken workflow links.
    void RunObjectDirectoryClosingChecks(BOOL ctrl);
    static void RemoveBrokenWorkflowLinks();
    // The web page commands: the type kept for the adding, the page added with the mode.
    void AddWebPageOfMode(const char* type, const char* mode);
    // One step of the customer order, and the final pass after its last page.
    void RunOrderStep();
    void RunOrderFinalPass();
    void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
    void OnUpdateAlwaysDisabled(CCmdUI* pCmdUI);
    void OnUpdateNoChange(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};

// The Object directory's view: a directory view with the relation links between its Objects.
//
// Files of CTreeInheritTypeView:
//   diagram/TreePrinting.cpp
//   diagram/TreeViewAdding.cpp
class CTreeInheritTypeView : public CTreeView
{
    DECLARE_DYNCREATE(CTreeInheritTypeView)

public:
    ~CTreeInheritTypeView() override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // 1798: a relation type is chosen (or made) and its new link waits for the clicks on its two
    // ends.
    void OnAddRelationLink();
    // 1822: shows or hides every relation link.
    void OnShowRelationLinks();
    void OnUpdateShowRelationLinks(CCmdUI* pCmdUI);
    // Gives the link the relation type the user chooses (or makes).
    static void EditRelationLink(CGraphicsInheritTypeLink* pLink);

protected:
    // The relation type chosen in the relation definition dialog, a new one stored first; FALSE
    // after Cancel or a refusal.
    static BOOL ChooseRelationType(long& relationId, int& direction, CString& name);

    DECLARE_MESSAGE_MAP()
};
