#pragma once
// CFormingMatterDoc and CFormingMatterView: the form designer's window on one form. The document
// holds the form's object and its items, loaded from the model's FORM_SUBMATTER and Matter rows
// and written back to them; the view draws the items as a sketch, selects them, nudges them with
// the arrow keys and offers the context menu of the form kind and working phase.

#include "formrules/FormSubMatterObject.h"
#include "platform/core/ObList.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/MetaFile.h"
#include "platform/ui/Document.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ScrollView.h"

#include <map>
#include <vector>

class CMatterObject;
class CCmdUI;
class CFormItemDefinitionDlg;
class CFormSubMatterSet;

// The item kind tests, on the leading characters of an Item_Type or Data_Type.
BOOL IsEditBoxKind(const CString& kind);
BOOL IsListKind(const CString& kind);
BOOL IsListBoxKind(const CString& kind);
BOOL IsComboBoxKind(const CString& kind);
BOOL IsGridKind(const CString& kind);
BOOL IsCheckBoxKind(const CString& kind);
BOOL IsRadioButtonKind(const CString& kind);
BOOL IsButtonKind(const CString& kind);
BOOL IsDatabaseTableType(const CString& dataType);
// Label, GroupBox, Picture or a button: a kind that shows no data.
BOOL IsDisplayOnlyKind(const CString& kind);
// A data item: neither a label, a picture, a button nor a group box.
BOOL IsFormDataItem(const CFormSubMatterObject* pItem);
// A hiding condition under which the item shows: "FALSE", "!TRUE", "false" or "0".
BOOL IsShownCondition(const CString& condition);

// Grows a rectangle in y-up units: dx on the left and right, dy at the top and bottom.
void InflateRectYUp(RECT& rect, int dx, int dy);
// Grows a drawing's extent in y-up units (right edge and bottom edge) so that it covers the point
// (x, y) with a margin: an edge within 25 of the point moves to 50 beyond it. A negative x grows
// nothing. Returns the extent's size (right, -bottom).
CSize GrowExtentYUp(RECT& extent, int x, int y);

// An update handler that leaves its command enabled.
void EmptyHandler(CCmdUI* pCmdUI);

// Files of CFormingMatterDoc:
//   designer/FormItemRemoval.cpp
//   designer/FormingMatterDoc.cpp
class CFormingMatterDoc : public CDocument
{
    DECLARE_DYNCREATE(CFormingMatterDoc)

public:
    ~CFormingMatterDoc() override;

    // Loads the items, then the form object; 2 when the form's Matter row is gone, else 3.
    int LoadForm();
    // Rebuilds m_listItems from the form's rows.
    void LoadItems();
    // Writes the items and the form object while m_bModified is set; TRUE when it wrote.
    BOOL SaveToDatabase();
    // Writes every item that changed to its row and deletes the rows no item has any more (inside
    // the save's transaction).
    void WriteItemRows();
    // Writes the rectangle of every item that moved to its row (a repaint's share of the save).
    void WriteItemRectangles();
    // Removes the head item (the selected one) after the user's Yes, with its row and every
    // reference to it in the form, its return list and the buttons that open the form. A refused
    // database change leaves the form as it was, with a message.
    void RemoveSelectedItem();

    BOOL m_bModified = FALSE;
    // Set while an edit of the form that writes in one transaction of its own runs (a placement):
    // a save inside it leaves the report of a failure to that edit.
    BOOL m_bInsideEdit = FALSE;
    CObList m_listItems{10}; // of CFormSubMatterObject, owned
    CMatterObject* m_pFormObject = nullptr; // owned
    CString m_strUsedBy;
    CString m_strDialogReturnVariables;
    long m_nFormUseDatabase = 0;
    long m_nEnterButtonId = -1;
    CString m_strEnterButtonType;
    // 0 the main page, 1 the extension page.
    int m_nPageNo = 0;
    // The member relation of the model, row by row: member and owner.
    std::vector<long> m_anMemberIds;
    std::vector<long> m_anMemberOwnerIds;
    // What the opener hands over besides the form.
    CString m_strText;

    // The item as its row holds it (last loaded or written), by Tag: a save writes only what
    // differs, so a second window on the same form never puts back what it did not change.
    std::map<long, CFormSubMatterObject> m_rowCopies;

    // Takes into the form object what its own row says of it (kind, shown name, description,
    // name) where the row changed since the designer last looked: the form's definition form
    // changes these while the designer stays open, and the designer's next write of the form object
    // must not put the old ones back. What the designer changed itself and not written yet stays.
    void TakeFormIdentityFromModel();

private:
    // The form's own columns as the designer last read them from its row.
    struct FormIdentity
    {
        CString name, showName, dataType, description;
        bool bRead = false;
    };
    FormIdentity m_formIdentitySeen;

    // Writes one item's columns into the set's current row (Edit or AddNew already called).
    void WriteItemColumns(CFormSubMatterSet& set, CFormSubMatterObject* pItem, BOOL bNewRow, long storedTableId);
};

// Files of CFormingMatterView:
//   designer/FormClosingCheck.cpp
//   designer/FormDesignDocument.cpp
//   designer/FormItemCommands.cpp
//   designer/FormItemDefinition.cpp
//   designer/FormItemLinks.cpp
//   designer/FormItemPlacement.cpp
//   designer/FormItemRemoval.cpp
//   designer/FormItemRules.cpp
//   designer/FormPrinting.cpp
//   designer/FormReturnValue.cpp
//   designer/FormViewCommands.cpp
//   designer/FormingMatterMouse.cpp
//   designer/FormingMatterView.cpp
class CFormingMatterView : public CScrollView
{
    DECLARE_DYNCREATE(CFormingMatterView)

public:
    CFormingMatterView();
    ~CFormingMatterView() override;

    CFormingMatterDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnDraw(CDC* pDC) override;

    void PaintItems(CDC* pDC);
    void PaintSelectedItem(CDC* pDC);
    void RepaintHeadItem();
    void LayoutItemText(RECT& rect, CString text, long nChars, long nLines, CString kind);
    // The item's far corner as the designer draws it: from its text, kind, characters and lines.
    void LayItemOut(CFormSubMatterObject* pItem);
    CSize GetPageSize() const;
    CSize GrowPageSize(int x, int y);
    void ResetPageSize(CSize* pResult);
    POSITION HitTestItem(int x, int y);
    BOOL SelectItemAt(CPoint point);
    // Rebuilds the form's Dialog_Return_Variables from its items.
    void RebuildReturnVariables(long formId);

    // Mouse and keys.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    // A double click defines the item under the pointer, or the form on an empty place.
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    // Delete (3006): the selected item after its guards; DeleteSelectedItem is the removal step
    // (1 removed, 0 not).
    void OnDelete();
    int DeleteSelectedItem();
    // The form check when the window goes.
    void OnDestroy();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnPaint();

    // The stored window size, the extension page, Object Definition and Find ID.
    void OnSize(UINT nType, int cx, int cy);
    void OnMoveToExtensionPage();
    void OnOpenExtensionPage();
    void OnUpdateOpenExtensionPage(CCmdUI* pCmdUI);
    void OnObjectDefinition();
    // Opens the Object Definition Form of the object.
    void OpenObjectForm(long id);
    void OnFindId();
    void OnAddTransferSelfButton();
    void OnAddGridTableAndLabel();
    // The actors who may use a button or open the form (SET-VALUE and the web form's context menu).
    void OnUsedByActor();
    void OnUpdateUsedByActor(CCmdUI* pCmdUI);
    void OnUsedByActorContext();
    void OnUpdateUsedByActorContext(CCmdUI* pCmdUI);
    // Help files and the real-form view.
    void OnHelpFile();
    void OnHelpMatterForm();
    void OnOnlyShowRealForm();
    void OnUpdateOnlyShowRealForm(CCmdUI* pCmdUI);
    void OnShowHiddenItems();
    void OnUpdateShowHiddenItems(CCmdUI* pCmdUI);
    // Maximises or restores the designer's frame.
    void ShowFrameMaximized(BOOL bMaximized);
    // Lists filled from a database field, button pictures, changing an item's object and the
    // reduced window height.
    void OnFillDatabaseData();
    void OnUpdateFillDatabaseData(CCmdUI* pCmdUI);
    void OnPastePictureOnButton();
    void OnUpdatePastePictureOnButton(CCmdUI* pCmdUI);
    void OnChangeItemData();
    void OnReduceFormHeight();
    // The grid phalanx, the auxiliary setting, the button rules, the combo-box mode and pop-ups.
    void OnSetPhalanxSize();
    void OnUpdateSetPhalanxSize(CCmdUI* pCmdUI);
    void OnAuxiliarySetting();
    void OnUpdateResetValue(CCmdUI* pCmdUI);
    void OnButtonDynamicAnalysis();
    void OnComboBoxSafeUse();
    void OnUpdateComboBoxSafeUse(CCmdUI* pCmdUI);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    // Sends WM_INITMENUPOPUP to the thread's main window, whose update handlers fill the menu.
    virtual LRESULT ForwardInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    // Command 23251: the form object defined for a chosen database table.
    void OnDefineFormTable();
    // The form's design document (SET-VALUE > Document).
    void OnSetValueDocument();
    void WriteFormDesignDocument();
    // Appends the heading and one arrow line per pair of list A and list B with a B entry to the
    // description; a direction other than "<--" and "-->" appends nothing.
    void AppendDataFlowLines(CString listA, CString direction, CString listB, CString& description, CString heading,
                             CString suffix);
    // The message map's way to the free update handler that leaves a command enabled.
    static void EmptyHandler(CCmdUI* pCmdUI) { ::EmptyHandler(pCmdUI); }

    // Commands.
    void OnMovingIndependent();
    void OnUpdateMovingIndependent(CCmdUI* pCmdUI);
    void OnMovingCrossingLine();
    void OnUpdateMovingCrossingLine(CCmdUI* pCmdUI);
    void OnMovingRightBlock();
    void OnMovingBelowBlock();
    void OnMoveItemRight();
    void OnMoveItemLeft();
    void OnMoveItemUp();
    void OnMoveItemDown();
    void OnChangeFormFont();
    void OnExportMetaFile();
    void OnFilePrintPreview();

    // Printing: the form tiled over as many pages as its items need, each page under a title band;
    // an export run also records the whole form once into an enhanced metafile.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // TRUE at once in an export run, otherwise the framework's preview.
    BOOL DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                        CPrintPreviewState* pState);
    // The pages a form of the given extent needs (right edge maxX >= 0, bottom edge minY <= 0) on
    // a printable area of the given width and usable height; at least one each way.
    static void CountPrintPages(int maxX, int minY, int width, int height, int& pagesWide, int& pagesHigh);
    // The page title: "Workflow of <form>. (<model path>)".
    CString PrintTitle() const;

    // What the press hands to the later stages of a mouse edit.
    void CollectMovingItems();
    void PlacePendingItems(CString kinds, CString showNames, int& tableFlag);
    void OnReturnValueClick(long formId, long itemId);
    void ResetReturnValueSetting();

    // Dragging and the release.
    void DragSelectedItem(CPoint point);
    void EndDrag();
    // The status-bar text of the item under a point in form units (the hover text).
    void ShowHoverText(int x, int y);

    // Creating and placing items.
    BOOL AddFormItem(CFormingMatterDoc* pDoc, CPoint* pPoint, long* pObjectId, CString name, CString showName,
                     CString kind);
    BOOL ChooseShownObjects(int x, int y, int deviceX, int deviceY, CString& kinds, CString& showNames, CString& ids,
                            CString& description, int& existingChosen);
    void PlaceNamedItem(CString kind, CString name);

    // The links and group gestures that the release and the placement hand on.
    void LinkInitialValue();
    void LinkReleasedDeleteButton(CFormingMatterDoc* pDoc, CFormSubMatterObject* pItem, long tableId);
    void LinkMoveReplaceButtons(CFormingMatterDoc* pDoc, CFormSubMatterObject* pItem, long tableId);
    void LinkAddChangeButtons(CFormingMatterDoc* pDoc, CFormSubMatterObject* pItem, long tableId, long groupId);
    void LinkDeleteButtonToTable(CFormingMatterDoc* pDoc, long formId, long buttonId, int x, int y, int force);
    // Offers to turn a Delete Record button next to a list into a Delete button (and the form's
    // Create button into Save New); id is the item next to it.
    void CheckDeleteButtonKind(CFormingMatterDoc* pDoc, CFormSubMatterObject* pButton, long id);
    void MoveGroupWithItem(CFormingMatterDoc* pDoc, CFormSubMatterObject* pItem);
    void SwitchDisplayAllHiding(CFormingMatterDoc* pDoc, CFormSubMatterObject* pItem);
    void SetMovingGroupId(CFormingMatterDoc* pDoc, CFormSubMatterObject* pItem);

    // Initial-value links and the reset value (SET-VALUE menu).
    void OnSetInitialFromNextClicked();
    void OnUpdateSetInitialFromNextClicked(CCmdUI* pCmdUI);
    void BuildLinkFilterRule(long itemId);
    void OnEraseInitialValue();
    void OnUpdateEraseInitialValue(CCmdUI* pCmdUI);
    void OnResetNewValue();
    // Hiding and unable conditions.
    void OnEditHidingCondition();
    void OnSetHiding();
    void OnNotHiding();
    void OnUpdateHiding(CCmdUI* pCmdUI);
    void OnEditUnableCondition();
    void OnSetUnable();
    void OnNotSetUnable();
    void OnUpdateUnable(CCmdUI* pCmdUI);
    // Button processes, keyboard functions, select rules and constant lists.
    void OnRunProcessAfterButton();
    void OnUpdateRunProcessAfterButton(CCmdUI* pCmdUI);
    void OnKeyboardFunction();
    void OnUpdateKeyboardFunction(CCmdUI* pCmdUI);
    void OnLoadSelectRule();
    void OnUpdateLoadSelectRule(CCmdUI* pCmdUI);
    void OnFillSequenceData();
    void OnUpdateFillSequenceData(CCmdUI* pCmdUI);
    // The returning-value setting.
    void OnStartReturnValueSetting();
    void OnUpdateStartReturnValueSetting(CCmdUI* pCmdUI);
    void OnEndReturnValueSetting();
    void OnUpdateEndReturnValueSetting(CCmdUI* pCmdUI);
    void OnCleanReturnValue();
    void OnUpdateCleanReturnValue(CCmdUI* pCmdUI);

    // The Add-Text-Box and Add-Button-Box commands.
    void OnAddEditBox();
    void OnAddEditBoxAndLabel();
    void OnAddPasswordEditBox();
    void OnAddComboBoxAndLabel();
    void OnAddListBoxAndLabel();
    void OnAddComboBox();
    void OnAddListBox();
    void OnAddGridTable();
    void OnAddCheckBox();
    void OnAddRadioButton();
    void OnAddGroupBox();
    void OnAddDirectoryTree();
    void OnAddEditWindow();
    void OnAddPicture();
    void OnAddLabel();
    void OnAddSaveButton();
    void OnAddCreateButton();
    void OnAddSaveNewButton();
    void OnAddSaveExistedButton();
    void OnAddOkCancelButtons();
    void OnAddCancelButton();
    void OnAddCloseButton();
    void OnAddLoginButton();
    void OnAddLoadButton();
    void OnAddSelectButton();
    void OnAddCleanButton();
    void OnAddAddChangeButtons();
    void OnAddChangeButton();
    void OnAddDeleteButton();
    void OnAddDeleteRecordButton();
    void OnAddSelectDeletingButton();
    void OnAddCleanDatabaseButton();
    void OnAddAddChangeDeleteButtons();
    void OnAddMoveReplaceButtons();
    void OnAddReplaceButton();
    void OnAddWebButton();
    void OnAddRunButton();
    void OnAddMakeMessageButton();
    void OnAddExitButton();
    void OnAddProcessButton();
    void OnAddNothing();
    void OnUpdateDesignWebFormOnly(CCmdUI* pCmdUI);
    void OnUpdateCleanDatabase(CCmdUI* pCmdUI);
    void OnUpdateDisabledEntries(CCmdUI* pCmdUI);

    // State (see the designer's description of each).
    int m_nModelVersion = -1;
    BOOL m_bMetaFilePagePrinted = FALSE;
    BOOL m_bExportMetaFile = FALSE;
    CMetaFileDC m_dcMetaFile;
    CDC* m_pPrintDC = nullptr;
    BOOL m_bRealViewMaximized = TRUE;
    BOOL m_bFrameMaximized = FALSE;
    int m_nPagesWide = 0, m_nPageColumn = 0, m_nPagesHigh = 0, m_nPageRow = 0;
    BOOL m_bMouseEnabled = TRUE;
    CRect m_rcMeasure;
    CFormSubMatterObject* m_pSelectedItem = nullptr;
    BOOL m_bPictureSaved = FALSE;
    CRect m_rcPage{0, 0, 1000, 1000};
    // Of CModelItem entries whose ID is an item's FormSubMatter_Tag, owned.
    CObList m_listMoveX{10}, m_listMoveY{10}, m_listMoveBlock{10}, m_listCluster{10};
    int m_nAnchorX = 0, m_nAnchorY = 0, m_nDragX1 = 0, m_nDragY1 = 0;
    int m_nDownX = 10, m_nDownY = 10;
    int m_nPressX = 0, m_nPressY = 0, m_nDragLastX = 0, m_nDragLastY = 0;
    CPoint m_ptRightClick;
    BOOL m_bDragging = FALSE, m_bSkipNextMove = FALSE, m_bMoved = FALSE;
    int m_nSameLinkStep = 0;
    BOOL m_bSelectionShown = FALSE;
    COLORREF m_crSelected = RGB(200, 200, 200);
    COLORREF m_crBackground = RGB(255, 255, 255);
    COLORREF m_crOldBackground = RGB(255, 255, 255);
    CMenu m_menuContext, m_menuContext2;
    int m_nMovingMode = 0;
    long m_nCurrentObjectId = -1;
    // While a placement puts a box's label beside it: the box's object, whose name the label takes
    // (-1 otherwise).
    long m_nLabelledObjectId = -1;
    int m_nPendingExpressionMode = 0;
    long m_nPendingExpressionItem = -1;
    CString m_strPendingKinds, m_strPendingShowNames;
    int m_nDataOrderCount = 0;
    long m_anDataOrderIds[100] = {};
    int m_nDataOrderTableCount = 0;
    long m_anDataOrderTableIds[10] = {};

    // The model tables rebuilt at every activation; they grow with the model.
    std::vector<long> m_anMatterIds;
    std::vector<CString> m_astrMatterNames, m_astrMatterShowNames, m_astrMatterDataTypes;
    int m_nMatterCount = 0;
    std::vector<long> m_anDatabaseTableIds;
    std::vector<CString> m_astrDatabaseTableNames, m_astrDatabaseTableShowNames;
    int m_nDatabaseTableCount = 0;
    std::vector<long> m_anFormIds;
    std::vector<int> m_anFormKinds;
    std::vector<CString> m_astrFormNames, m_astrFormShowNames;
    int m_nFormCount = 0;
    // The database tables that own data items of this form, and per table its data items.
    struct TableItem
    {
        int nAuto = 0;
        int nVisible = 1;
        long nId = -1;
        CString strName, strShowName, strClassName;
        int nTop = 0;
    };
    std::vector<long> m_anFormTableIds;
    std::vector<CString> m_astrFormTableNames, m_astrFormTableShowNames;
    std::vector<std::vector<TableItem>> m_tableItems;
    int m_nFormTableCount = 0;
    long m_nLastFormTableId = -1;
    CString m_strLastFormTableName, m_strLastFormTableShowName;
    std::vector<TableItem> m_otherItems;
    int m_nOtherItemCount = 0;

    // What one double click reads of the form before its dialog.
    struct FormSnapshot
    {
        struct Row
        {
            long id = -1;
            CString itemType, filterRule;
        };
        std::vector<Row> rows;
        CFormSubMatterObject* pSaveNew = nullptr;
        std::vector<long> autoKeyItems;
        // The owner object of the clicked item's object, -1 for none.
        long ownerId = -1;
        // (table, member) of the database tables' members that are no data item of the form.
        std::vector<std::pair<long, long>> otherMembers;
    };

protected:
    // The form id and kind of the document.
    long FormId() const;
    CString FormKind() const;
    // A client DC prepared as for drawing, with the designer font and colour selected.
    void PrepareDesignerDC(CDC& dc, CFont*& pOldFont, COLORREF& oldColor);
    // Draws one item (the shape, glyph and text steps): mode All for a paint of every item (clipped,
    // growing the page), Selected for the selection's look, Head to redraw the head item plain.
    enum class PaintMode { All, Selected, Head };
    BOOL PaintOneItem(CDC* pDC, CFormSubMatterObject* pItem, PaintMode mode, const RECT& clip);
    void PaintValueArrows(CDC* pDC);
    // The text an item shows before layout.
    static CString DisplayText(const CFormSubMatterObject* pItem);
    // The activation's model tables; with bReport every unnamed object deleted is logged and one
    // message tells of them.
    void RebuildModelTables(BOOL bReport = FALSE);
    // The form tables and their data items; FALSE after the message on a data item without name.
    // A snapshot also gets the clicked item's owner and the other members of the tables.
    BOOL CollectFormTables(FormSnapshot* pSnapshot = nullptr, long clickedId = -1);
    void SetDeleteButtonTables();
    void ReadPendingExpression();
    // The default buttons of a new form; TRUE when at least one was made.
    BOOL CreateDefaultButtons(long formId, const CString& kind);
    void ShowOpeningHint();
    void CloseDesignerWindow();
    void SetDesignerScrollSizes();
    void RunPlacementRules(int tableFlag);
    // Sets the pending Add lists and shows the cross cursor.
    void SetPendingAdd(LPCTSTR kinds, LPCTSTR showNames);
    // Empties the four moving lists, deleting their entries.
    void EmptyMovingLists();
    // The table-button analysis of the release: the nearest table's id and its item's group.
    void FindNearestTable(const CFormSubMatterObject* pItem, int x, int y, long& tableId, long& groupId);
    // The placement's steps after the walk.
    void LinkNewTableBoxes(long newTableId, const CString& idList, const CString& wrappedShowNames);
    void RefreshDeleteButtons();
    // The form's Dialog_Return_Variables gains the auto key; the Save New button's list marks it.
    void RegisterAutoKeyReturn(long objectId, long saveNewId);
    // A label placed left of its box: it ends before the box as the designer draws it, moved left
    // where the placing rule left it too little room; where the form's left edge stops it, the
    // box moves right instead, and the column's running point x0 (client pixels) with it.
    void KeepLabelBesideBox(CFormSubMatterObject* pLabel, CFormSubMatterObject* pBox, int& x0);
    // The items of one placed box and its label (by their rows' tags) moved clear of the items
    // the form held before the placement (standing, normalised form rectangles): down past them in
    // a column (bDownward), right past them otherwise; the running point x0, y0 (client pixels)
    // moves with them.
    void PlaceClearOfStandingItems(const std::vector<long>& tags, const std::vector<CRect>& standing, BOOL bDownward,
                                   int& x0, int& y0);
    // A point of the view's client area in form units.
    CPoint ClientToForm(CPoint point);
    void MoveSelectedItem(int dx, int dy);
    // Edits one column of the selected item in the expression builder (mode -2 hiding, -3 unable,
    // -4 the button's process, -5 the select rule) and clears the selection.
    void EditItemColumn(int mode);
    // Runs the builder and stores its accepted text in the column of the pending mode, then gives
    // the item the column at once.
    void RunItemBuilder(int mode, long itemId, const CString& itemName, const CString& title, const CString& text,
                        const CString& kind);
    // After a Button Select's select rule: the table it loads from, picked among the form's tables.
    void PickSelectButtonTable(long itemId);
    // Set/Not Hiding and Set/Not Unable.
    void SetConditionOutright(BOOL bHiding, BOOL bTrue);
    // The storing step of the returning-value setting.
    void StoreReturnValue();
    // The context menu resource for the place under the point; 0 for none.
    UINT ContextMenuResource(POSITION hit) const;
    CFont* DesignerFont() const;
    // The largest X2 (at least 0) and the smallest Y2 (at most 0) over every item of the form.
    void FormExtent(int& maxX, int& minY) const;
    // Draws every item in the designer's font and colours (printing and export).
    void DrawItemsForPrint(CDC* pDC);
    // The export's folders, save dialog and metafile; FALSE when the dialog was cancelled.
    BOOL BeginMetaFile(CDC* pDC);
    // The double click's item and form definitions and their common ending; FALSE when the
    // definition ends the double click itself.
    BOOL DefineItem(CFormSubMatterObject* pItem, FormSnapshot& snapshot);
    void DefineForm(FormSnapshot& snapshot);
    // The item definition dialog preset for the form object itself, with its data lines.
    void PrepareFormDefinition(CFormItemDefinitionDlg& dlg, FormSnapshot& snapshot);
    // The data choices of the other items and of the form's buttons, which an item's and the
    // form's definitions share; the two spell the buttons' separator differently.
    void AddOtherAndButtonChoices(CFormItemDefinitionDlg& dlg, const FormSnapshot& snapshot,
                                  const CString& buttonSeparator, BOOL bNegatedButtons);
    void LinkMakeMessageButton(CFormSubMatterObject* pItem);
    void EndItemDefinition(long itemId);
    // The checks and repairs of OnDestroy.
    void CheckFormOnClosing();
    // The display name of a view-table object ("" when unknown) and its index.
    int FindMatter(long id) const;

    DECLARE_MESSAGE_MAP()
};
