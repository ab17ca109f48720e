#ifndef HALVANE_COMMON_OPEN_SOURCE_H
#define HALVANE_COMMON_OPEN_SOURCE_H
// The grid control of a generated program and its cells: a table window of rows and columns whose
// first rows and columns can stay fixed as headers, drawn cell by cell through an off-screen
// bitmap, with a selection that follows the mouse and notifications to its owner.

#include "platform/OrvoPlatform.h"

#include "_MemDC.h"

#include <memory>
#include <unordered_map>
#include <vector>

// The grid's window class, placed in dialog templates as a custom control.
#define BASICGRIDCTRL_CLASSNAME "MF_BasicGridCtrl"

// Cell state bits.
#define GVIS_FOCUSED 0x0001
#define GVIS_SELECTED 0x0002
#define GVIS_DROPHILITED 0x0004
#define GVIS_READONLY 0x0008
#define GVIS_FIXED 0x0010
#define GVIS_FIXEDROW 0x0020
#define GVIS_FIXEDCOL 0x0040
#define GVIS_MODIFIED 0x0080

// Which values of a _BasicGridItem are applied.
#define GVIF_TEXT 0x0001
#define GVIF_IMAGE 0x0004
#define GVIF_STATE 0x0008
#define GVIF_BKCLR 0x0010
#define GVIF_FGCLR 0x0020
#define GVIF_FORMAT 0x0040
#define GVIF_FONT 0x0080
#define GVIF_MARGIN 0x0100

// Grid line modes.
#define GVL_NONE 0
#define GVL_HORZ 1
#define GVL_VERT 2
#define GVL_BOTH 3

// A cell colour of CLR_DEFAULT (0xFF000000, platform/ui/ImageList.h) means "the default cell's".

// The timer a drag would scroll by.
#define GRID_TIMER_ID 513

class _BasicGridCtrl;
class _BasicGrid5;

// A cell's position; any negative member makes it no cell.
class _BasicGridCellId
{
public:
    _BasicGridCellId(int nRow = -1, int nCol = -1) : row(nRow < 0 || nCol < 0 ? -1 : nRow), col(nRow < 0 || nCol < 0 ? -1 : nCol) {}
    BOOL IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const _BasicGridCellId& other) const { return row == other.row && col == other.col; }
    bool operator!=(const _BasicGridCellId& other) const { return !(*this == other); }

    int row;
    int col;
};

// A block of cells, bounds inclusive.
class _BasicGridRange
{
public:
    _BasicGridRange(int nMinRow = -1, int nMinCol = -1, int nMaxRow = -1, int nMaxCol = -1)
        : minRow(nMinRow), minCol(nMinCol), maxRow(nMaxRow), maxCol(nMaxCol)
    {
    }
    BOOL IsValid() const { return minRow >= 0 && minCol >= 0 && maxRow >= 0 && maxCol >= 0 && minRow <= maxRow && minCol <= maxCol; }
    BOOL InRange(int row, int col) const { return row >= minRow && row <= maxRow && col >= minCol && col <= maxCol; }
    BOOL InRange(const _BasicGridCellId& cell) const { return InRange(cell.row, cell.col); }

    int minRow;
    int minCol;
    int maxRow;
    int maxCol;
};

// Several values of one cell, set at once by _BasicGridCtrl::SetItem.
struct _BasicGridItem
{
    int row = 0;
    int col = 0;
    UINT mask = 0;
    UINT nState = 0;
    UINT nFormat = 0;
    COLORREF crBkClr = CLR_DEFAULT;
    COLORREF crFgClr = CLR_DEFAULT;
    int iImage = 0;
    LOGFONT lfFont = {};
    UINT nMargin = 0;
    CString strText;
};

// What the grid sends its owner with each click notification.
struct _BasicGridNotify
{
    NMHDR hdr;
    int iRow;
    int iColumn;
};

// A picture a cell draws: the bytes of an icon, bitmap or JPEG file, drawn stretched into a
// rectangle (the screen decodes them).
class CGridPicture
{
public:
    CGridPicture() = default;
    ~CGridPicture() { FreePicture(); }

    BOOL LoadFile(LPCTSTR lpszPath);
    BOOL LoadFromMemory(const BYTE* pBytes, UINT nCount);
    BOOL Render(CDC* pDC, int x, int y, int cx, int cy);
    void FreePicture() { m_picture.reset(); }
    BOOL HasPicture() const { return m_picture != nullptr; }

private:
    std::shared_ptr<const BitmapPixels> m_picture;
};

// The picture file a cell text names below the program folder (slashes), or an empty text when it
// names none: a text without a separator, one that climbs out of the folder or an absolute one.
CString AfxGridPicturePath(const CString& programFolder, LPCTSTR szText);

// The base of the cells: state bits, and the drawing and measuring every cell shares.
class _BasicGrid3 : public CObject
{
    DECLARE_DYNAMIC(_BasicGrid3)

public:
    _BasicGrid3() = default;
    ~_BasicGrid3() override = default;

    virtual void SetText(LPCTSTR szText) = 0;
    virtual void SetImage(int nImage) = 0;
    virtual void SetState(DWORD nState) { m_nState = nState; }
    virtual void SetFormat(DWORD nFormat) = 0;
    virtual void SetTextColor(COLORREF clr) = 0;
    virtual void SetBackColor(COLORREF clr) = 0;
    virtual void SetFont(const LOGFONT* plf) = 0;
    virtual void SetMargin(UINT nMargin) = 0;
    virtual void SetGrid(_BasicGridCtrl* pGrid) = 0;
    virtual void SetCoords(int nRow, int nCol) = 0;

    virtual LPCTSTR GetText() const = 0;
    virtual int GetImage() const = 0;
    virtual DWORD GetState() const { return m_nState; }
    virtual DWORD GetFormat() const = 0;
    virtual COLORREF GetTextColor() const = 0;
    virtual COLORREF GetBackColor() const = 0;
    virtual LOGFONT* GetFont() const = 0;
    virtual CFont* GetDrawingFont() const = 0;
    virtual _BasicGridCtrl* GetGrid() const = 0;
    virtual UINT GetMargin() const = 0;
    virtual _BasicGrid3* GetDefaultCell() const;
    virtual BOOL UsesDefaultFont() const = 0;

    virtual BOOL IsFocused() const { return (GetState() & GVIS_FOCUSED) != 0; }
    virtual BOOL IsFixed() const { return (GetState() & GVIS_FIXED) != 0; }
    virtual BOOL IsFixedColumn() const { return (GetState() & GVIS_FIXEDCOL) != 0; }
    virtual BOOL IsFixedRow() const { return (GetState() & GVIS_FIXEDROW) != 0; }
    virtual BOOL IsSelected() const { return (GetState() & GVIS_SELECTED) != 0; }
    virtual BOOL IsReadOnly() const { return (GetState() & GVIS_READONLY) != 0; }
    virtual BOOL IsModified() const { return (GetState() & GVIS_MODIFIED) != 0; }
    virtual BOOL IsHighlighted() const { return (GetState() & GVIS_DROPHILITED) != 0; }

    virtual void CopyFrom(const _BasicGrid3& cell);
    virtual void Reset() { m_nState = 0; }

    virtual BOOL Draw(CDC* pDC, BOOL bPicturesOn, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE);
    virtual BOOL GetTextRect(LPRECT pRect) { (void)pRect; return TRUE; }
    virtual CSize GetTextExtent(LPCTSTR str, CDC* pDC = nullptr);
    virtual CSize GetCellExtent(CDC* pDC);

    virtual void OnEndEdit() {}
    virtual void OnBeginEdit() {}
    virtual void OnRefresh() {}
    virtual void OnClickUp(CPoint PointCellRelative) { (void)PointCellRelative; }
    virtual void OnClickDown(CPoint PointCellRelative) { (void)PointCellRelative; }
    virtual void OnRightClickUp(CPoint PointCellRelative) { (void)PointCellRelative; }
    virtual void OnDoubleClick(CPoint PointCellRelative) { (void)PointCellRelative; }
    virtual BOOL OnSetCursor();

protected:
    DWORD m_nState = 0;
    DWORD m_dwSpare = 0;
};

// The ordinary cell; values left at their markers come from the cell's default cell.
class _BasicGrid4 : public _BasicGrid3
{
    DECLARE_DYNCREATE(_BasicGrid4)

public:
    _BasicGrid4();
    ~_BasicGrid4() override;

    void SetText(LPCTSTR szText) override { m_strText = szText ? szText : ""; }
    void SetImage(int nImage) override { m_nImage = nImage; }
    void SetFormat(DWORD nFormat) override { m_nFormat = nFormat; }
    void SetTextColor(COLORREF clr) override { m_crFgClr = clr; }
    void SetBackColor(COLORREF clr) override { m_crBkClr = clr; }
    void SetFont(const LOGFONT* plf) override;
    void SetMargin(UINT nMargin) override { m_nMargin = nMargin; }
    void SetGrid(_BasicGridCtrl* pGrid) override { m_pGrid = pGrid; }
    void SetCoords(int, int) override {}

    LPCTSTR GetText() const override { return m_strText.IsEmpty() ? "" : m_strText.GetString(); }
    int GetImage() const override { return m_nImage; }
    DWORD GetFormat() const override;
    COLORREF GetTextColor() const override { return m_crFgClr; }
    COLORREF GetBackColor() const override { return m_crBkClr; }
    LOGFONT* GetFont() const override;
    CFont* GetDrawingFont() const override;
    _BasicGridCtrl* GetGrid() const override { return m_pGrid; }
    UINT GetMargin() const override;
    _BasicGrid3* GetDefaultCell() const override;
    BOOL UsesDefaultFont() const override { return m_plfFont == nullptr; }

    void Reset() override;

protected:
    // The grid fills and measures cells of exactly this class from their fields (see
    // _BasicGridCtrl::AutoSize); a class derived from it goes through the getters.
    friend class _BasicGridCtrl;

    CString m_strText;
    int m_nImage = 0;
    DWORD m_nFormat = (DWORD)-1;
    COLORREF m_crFgClr = CLR_DEFAULT;
    COLORREF m_crBkClr = CLR_DEFAULT;
    LOGFONT* m_plfFont = nullptr;
    UINT m_nMargin = (UINT)-1;
    DWORD m_dwSpare1 = 0;
    _BasicGridCtrl* m_pGrid = nullptr;
    DWORD m_dwSpare2 = 0;
};

// A default cell: supplies what cells leave open, and the size of new rows and columns.
class _BasicGrid5 : public _BasicGrid4
{
    DECLARE_DYNCREATE(_BasicGrid5)

public:
    _BasicGrid5();
    ~_BasicGrid5() override;

    void SetImage(int) override {}
    void SetState(DWORD) override {}
    void SetFont(const LOGFONT* plf) override;
    DWORD GetState() const override { return _BasicGrid4::GetState() | GVIS_READONLY; }
    LOGFONT* GetFont() const override { return m_plfFont; }
    CFont* GetDrawingFont() const override { return const_cast<CFont*>(&m_Font); }

    virtual DWORD GetExtraValue() const { return m_dwExtra; }
    virtual void SetExtraValue(DWORD dwExtra) { m_dwExtra = dwExtra; }
    virtual int GetWidth() const { return m_Size.cx; }
    virtual int GetHeight() const { return m_Size.cy; }
    virtual void SetWidth(int nWidth) { m_Size.cx = nWidth; }
    virtual void SetHeight(int nHeight) { m_Size.cy = nHeight; }

protected:
    CSize m_Size;
    CFont m_Font;
    DWORD m_dwExtra = 0;
};

class _BasicGridCtrl : public CWnd
{
    DECLARE_DYNCREATE(_BasicGridCtrl)

public:
    _BasicGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    ~_BasicGridCtrl() override;

    BOOL RegisterWindowClass();
    void PreSubclassWindow() override;

    // ---- Counts and cells ----
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    BOOL SetRowCount(int nRows = 10);
    BOOL SetColumnCount(int nCols = 10);
    BOOL SetFixedRowCount(int nFixedRows = 1);
    BOOL SetFixedColumnCount(int nFixedCols = 1);

    _BasicGrid3* GetCell(int nRow, int nCol) const
    {
        if (nRow < 0 || nRow >= m_nRows || nCol < 0 || nCol >= m_nCols || nRow >= m_nDataRows || nCol >= m_nDataCols)
            return nullptr;
        return m_CellData[(size_t)nRow * (size_t)m_nDataCols + (size_t)nCol];
    }
    _BasicGrid5* GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const;
    virtual _BasicGrid3* CreateCell(int nRow, int nCol);
    virtual void DestroyCell(int nRow, int nCol);
    BOOL DeleteAllCells();

    BOOL SetItem(const _BasicGridItem* pItem);
    BOOL SetItemText(int nRow, int nCol, LPCTSTR str);
    CString GetItemText(int nRow, int nCol) const;
    BOOL SetItemState(int nRow, int nCol, UINT state);
    UINT GetItemState(int nRow, int nCol) const;
    BOOL SetItemBackColor(int nRow, int nCol, COLORREF cr);
    BOOL SetItemTextColor(int nRow, int nCol, COLORREF cr);
    BOOL IsCellSelected(int nRow, int nCol) const { return (GetItemState(nRow, nCol) & GVIS_SELECTED) != 0; }
    void SetModified(BOOL bModified = TRUE, int nRow = -1, int nCol = -1);
    BOOL GetModified(int nRow = -1, int nCol = -1) const;

    void SetColumnAlignments(const CString& strAlignments);
    void SetRowsPerPage(int nRows) { m_nRowsPerPage = nRows; }
    void SetColumnsPerPage(int nCols);
    void SetScrollBarsOff(BOOL bOff) { m_bScrollBarsOff = bOff; }
    BOOL GetScrollBarsOff() const { return m_bScrollBarsOff; }
    void SetGridLines(int nWhichLines) { m_nGridLines = nWhichLines; }
    int GetGridLines() const { return m_nGridLines; }
    void SetAutoSizeStyle(int nStyle) { m_nAutoSizeStyle = nStyle; }
    int GetAutoSizeStyle() const { return m_nAutoSizeStyle; }
    void SetDoubleBuffering(BOOL bBuffer) { m_bDoubleBuffer = bBuffer; }
    void SetPicturesOn(BOOL bOn) { m_bPicturesOn = bOn; }
    BOOL GetPicturesOn() const { return m_bPicturesOn; }
    void SetAllowDraw(BOOL bAllow) { m_bAllowDraw = bAllow; }
    COLORREF GetGridLineColor() const { return m_crGridLineColour; }
    COLORREF GetOutsideColor() const { return m_crWindowColour; }
    BOOL IsValid(int nRow, int nCol) const { return nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols; }
    BOOL IsValid(const _BasicGridCellId& cell) const { return IsValid(cell.row, cell.col); }

    // ---- Geometry ----
    int GetRowHeight(int nRow) const;
    int GetColumnWidth(int nCol) const;
    BOOL SetRowHeight(int nRow, int height);
    BOOL SetColumnWidth(int nCol, int width);
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    long GetTotalHeight() const;
    long GetTotalWidth() const;
    _BasicGridCellId GetFirstScrolledCell(BOOL bForceRecalculation = FALSE);
    _BasicGridRange GetVisibleScrolledRange(LPRECT pRect = nullptr, BOOL bForceRecalculation = FALSE);
    BOOL GetCellTopLeft(int nRow, int nCol, LPPOINT p);
    BOOL GetCellRect(int nRow, int nCol, LPRECT pRect);
    BOOL GetCellRect(const _BasicGridCellId& cell, LPRECT pRect) { return GetCellRect(cell.row, cell.col, pRect); }
    BOOL IsCellVisible(int nRow, int nCol);
    BOOL IsCellVisible(const _BasicGridCellId& cell) { return IsCellVisible(cell.row, cell.col); }
    _BasicGridCellId HitTestCell(int x, int y, BOOL bAllowFixedCellCheck = TRUE);
    _BasicGridCellId HitTestCell(CPoint point, BOOL bAllowFixedCellCheck = TRUE) { return HitTestCell(point.x, point.y, bAllowFixedCellCheck); }
    CPoint GetPointInCell(int nRow, int nCol, CPoint point);
    void InvalidateGrid();
    BOOL InvalidateCellRect(int nRow, int nCol);

    // ---- Scrolling ----
    int GetScrollPosition(int nBar, BOOL bGetTrackPos = FALSE);
    BOOL SetScrollPosition(int nBar, int nPos, BOOL bRedraw = TRUE);
    void ShowScrollBars(int nBar, BOOL bShow = TRUE);
    int UpdateScrollBars();
    int GetScrollBarsShown() const { return m_nBarState; }
    int GetVertScrollLimit() const { return m_nVScrollMax; }
    int GetHorzScrollLimit() const { return m_nHScrollMax; }

    // ---- Sizing ----
    void AutoSize(int nAutoSizeStyle = 0);

    // ---- Painting ----
    virtual void OnDraw(CDC* pDC);
    BOOL EraseBackground(CDC* pDC);
    BOOL RepaintCell(int nRow, int nCol, CDC* pDC = nullptr);
    BOOL RepaintCell(const _BasicGridCellId& cell, CDC* pDC = nullptr) { return RepaintCell(cell.row, cell.col, pDC); }

    // ---- Focus and selection ----
    _BasicGridCellId SetFocusCell(int nRow, int nCol);
    _BasicGridCellId SetFocusCell(const _BasicGridCellId& cell) { return SetFocusCell(cell.row, cell.col); }
    _BasicGridCellId GetFocusCell() const { return m_idCurrentCell; }
    _BasicGridCellId GetSelectionAnchor() const { return m_SelectionStartCell; }
    int GetMouseMode() const { return m_MouseMode; }
    void SelectCellRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint = FALSE, BOOL bSelectCells = TRUE);
    void ExtendSelection(_BasicGridCellId cell);
    void SelectAllCells();
    void SelectColumns(_BasicGridCellId currentCell, BOOL bForceRedraw = FALSE, BOOL bSelectCells = TRUE);
    void SelectRows(_BasicGridCellId currentCell, BOOL bForceRedraw = FALSE, BOOL bSelectCells = TRUE);
    void SelectFromAnchor(_BasicGridCellId currentCell, BOOL bForceRedraw = FALSE, BOOL bSelectCells = TRUE);
    void ClearSelection();
    void SelectCell(int nRow, int nCol);
    int GetSelectedCount() const { return (int)m_SelectedCellMap.size(); }
    // The selected cells by their key (column << 16 | low 16 bits of the row).
    const std::unordered_map<DWORD, _BasicGridCellId>& GetSelectedCellMap() const { return m_SelectedCellMap; }
    LRESULT NotifyOwner(int nRow, int nCol, int nCode);

    virtual void OnFixedColumnClick(_BasicGridCellId& cell);
    virtual void OnFixedRowClick(_BasicGridCellId& cell);

    // ---- Messages ----
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    LRESULT OnSetFont(WPARAM hFont, LPARAM lParam);
    LRESULT OnGetFont(WPARAM hFont, LPARAM lParam);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    UINT OnGetDlgCode();
    void OnSysColorChange();
    void OnCaptureChanged(CWnd* pWnd);
    void OnTimer(UINT_PTR nIDEvent);

protected:
    static DWORD SelectionKey(int nRow, int nCol) { return ((DWORD)nCol << 16) | ((DWORD)nRow & 0xFFFF); }
    // SetItemState and SetModified for a cell already found (pCell may be none): the selection map
    // follows the selected bit.
    BOOL SetCellState(_BasicGrid3* pCell, int nRow, int nCol, UINT state);
    void SetCellModified(_BasicGrid3* pCell, BOOL bModified, int nRow, int nCol);
    // SetCellModified(pCell, TRUE, ...) for a cell of the grid's own class: the modified bit leaves
    // the selection as it is, so the cell takes it directly.
    void MarkCellModified(_BasicGrid4* pCell)
    {
        pCell->m_nState |= GVIS_MODIFIED;
        m_bModified = TRUE;
    }
    // Adds a cell's rectangle (widened by one to the right and bottom) to the invalid area.
    void InvalidateCell(int nRow, int nCol, CDC* pDC);
    void ResetDefaultCells();
    // Destroys a cell the grid made and empties its place.
    void FreeCell(_BasicGrid3*& pCell);

    int m_nAutoSizeFontHeight = -13;
    COLORREF m_crWindowColour;
    COLORREF m_crGridLineColour = RGB(192, 192, 192);
    COLORREF m_crWindowText;
    COLORREF m_crWindowBack;
    COLORREF m_cr3DFace;
    COLORREF m_crShadow;
    int m_nGridLines = GVL_BOTH;
    BOOL m_bModified = FALSE;
    BOOL m_bAllowDraw = TRUE;
    BOOL m_bHandleTabKey = TRUE;
    BOOL m_bDoubleBuffer = TRUE;
    int m_nBarState = 0;
    int m_nAutoSizeStyle = 3;
    BOOL m_bPicturesOn = FALSE;
    int m_nRows = 0;
    int m_nFixedRows = 0;
    int m_nCols = 0;
    int m_nFixedCols = 0;
    std::vector<UINT> m_arRowHeights;
    std::vector<UINT> m_arColWidths;
    int m_nVScrollMax = 0;
    int m_nHScrollMax = 0;
    BOOL m_bScrollBarsOff = FALSE;
    CString m_strColumnAlignments;
    int m_nColumnAlignmentCount = 0;
    int m_nRowsPerPage = 0;
    int m_nColsPerPage = 0;
    CRuntimeClass* m_pRtcDefault;
    _BasicGrid5 m_cellDefault;
    _BasicGrid5 m_cellFixedColDef;
    _BasicGrid5 m_cellFixedRowDef;
    _BasicGrid5 m_cellFixedRowColDef;
    // The cells of the grid's own class (_BasicGrid4) live in blocks the grid keeps, so that a table
    // of many cells costs a few allocations rather than one per cell. A cell made by CreateCell goes
    // back through DestroyCell, which gives a cell of the store back to it and deletes any other.
    class CCellStore
    {
    public:
        CCellStore() = default;
        CCellStore(const CCellStore&) = delete;
        CCellStore& operator=(const CCellStore&) = delete;
        // A new cell in a free place.
        _BasicGrid4* Make();
        // Destroys the cell and frees its place when it is one of the store's; FALSE otherwise.
        BOOL Release(_BasicGrid3* pCell);

    private:
        struct Slot
        {
            alignas(_BasicGrid4) unsigned char bytes[sizeof(_BasicGrid4)];
        };
        static const size_t kBlockCells = 512;
        std::vector<std::unique_ptr<Slot[]>> m_blocks; // in order of address
        std::vector<Slot*> m_free;                     // places given back, reused first
        Slot* m_pNext = nullptr;                       // the untouched rest of the newest block
        Slot* m_pEnd = nullptr;
    };
    CCellStore m_cellStore;
    // The cells row by row, m_nDataCols to a row (one array for the table rather than one per
    // row); the grid owns them.
    std::vector<_BasicGrid3*> m_CellData;
    int m_nDataRows = 0;
    int m_nDataCols = 0;
    int m_MouseMode = 0;
    _BasicGridCellId m_LeftClickDownCell;
    _BasicGridCellId m_SelectionStartCell;
    _BasicGridCellId m_idCurrentCell;
    _BasicGridCellId m_idTopLeftCell;
    UINT_PTR m_nTimerID = 0;
    std::unordered_map<DWORD, _BasicGridCellId> m_SelectedCellMap;

    DECLARE_MESSAGE_MAP()
};

#endif
