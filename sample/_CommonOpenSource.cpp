#include "_CommonOpenSource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>
#include <typeinfo>

// ============================================================================================
// Pictures
// ============================================================================================

namespace {

// The picture files the screen can decode: bitmaps, icons and JPEG files, known by their first
// bytes.
bool LooksLikePicture(const BYTE* p, UINT n)
{
    if (n >= 2 && p[0] == 'B' && p[1] == 'M')
        return true;
    if (n >= 4 && p[0] == 0 && p[1] == 0 && p[2] == 1 && p[3] == 0)
        return true;
    return n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF;
}

// The folder of the program file, without a trailing separator; a folder named Debug or Release
// (any case) stands for its parent, as in a build tree.
CString GridProgramFolder()
{
    char path[1024] = {};
    if (!GetModuleFileName(nullptr, path, sizeof path))
        return CString();
    CString folder(path);
    int cut = std::max(folder.ReverseFind('\\'), folder.ReverseFind('/'));
    folder = cut >= 0 ? folder.Left(cut) : CString();
    cut = std::max(folder.ReverseFind('\\'), folder.ReverseFind('/'));
    CString last = cut >= 0 ? folder.Mid(cut + 1) : folder;
    last.MakeUpper();
    if (cut >= 0 && (last == "DEBUG" || last == "RELEASE"))
        folder = folder.Left(cut);
    return folder;
}

// The cell as one of the grid's own class exactly, or NULL for any other (a class derived from it
// may override the getters, so only an exact match is read from its fields).
inline _BasicGrid4* PlainCell(_BasicGrid3* pCell)
{
    return pCell && typeid(*pCell) == typeid(_BasicGrid4) ? static_cast<_BasicGrid4*>(pCell) : nullptr;
}

} // namespace

BOOL CGridPicture::LoadFile(LPCTSTR lpszPath)
{
    FreePicture();
    if (!lpszPath)
        return FALSE;
    std::FILE* file = std::fopen(lpszPath, "rb");
    if (!file)
        return FALSE;
    std::vector<BYTE> bytes;
    BYTE buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(file);
    return !bytes.empty() && LoadFromMemory(bytes.data(), (UINT)bytes.size());
}

BOOL CGridPicture::LoadFromMemory(const BYTE* pBytes, UINT nCount)
{
    FreePicture();
    if (!pBytes || nCount == 0 || !LooksLikePicture(pBytes, nCount))
        return FALSE;
    auto picture = std::make_shared<BitmapPixels>();
    picture->encoded.assign(pBytes, pBytes + nCount);
    m_picture = std::move(picture);
    return TRUE;
}

BOOL CGridPicture::Render(CDC* pDC, int x, int y, int cx, int cy)
{
    if (!m_picture || !pDC)
        return FALSE;
    RECT rect = {x, y, x + cx, y + cy};
    return pDC->DrawPicture(&rect, m_picture);
}

// The picture file a cell text names: resolved below the program folder only. The text may begin
// with the program folder's own name; a text that climbs out ("..") or is absolute names none.
CString AfxGridPicturePath(const CString& programFolder, LPCTSTR szText)
{
    CString text(szText ? szText : "");
    text.Replace('/', '\\');
    if (text.Find('\\') < 0 || text.IsEmpty() || text[0] == '\\' || text.Find(':') >= 0)
        return CString();
    CString check = "\\" + text + "\\";
    if (check.Find("\\..\\") >= 0)
        return CString();
    CString folder(programFolder);
    folder.Replace('/', '\\');
    int cut = folder.ReverseFind('\\');
    CString name = cut >= 0 ? folder.Mid(cut + 1) : CString();
    name.Trim();
    CString wrapped = "\\" + text + "\\";
    CString wrappedName = "\\" + name + "\\";
    // Only a leading folder name is taken off, so that the rest stays below the folder.
    while (!name.IsEmpty() && wrapped.Find(wrappedName) == 0)
        wrapped = wrapped.Mid(name.GetLength() + 1);
    CString path = programFolder + wrapped;
    while (!path.IsEmpty() && (path.Right(1) == "\\" || path.Right(1) == "/"))
        path = path.Left(path.GetLength() - 1);
    path.Replace('\\', '/');
    return path;
}

// ============================================================================================
// Cells
// ============================================================================================

IMPLEMENT_DYNAMIC(_BasicGrid3, CObject)
IMPLEMENT_DYNCREATE(_BasicGrid4, _BasicGrid3)
IMPLEMENT_DYNCREATE(_BasicGrid5, _BasicGrid4)

_BasicGrid3* _BasicGrid3::GetDefaultCell() const
{
    _BasicGridCtrl* pGrid = GetGrid();
    if (!pGrid)
        return nullptr;
    // Asked for every value a cell leaves open, so the state is read once.
    DWORD state = GetState();
    return pGrid->GetDefaultCell((state & GVIS_FIXEDROW) != 0, (state & GVIS_FIXEDCOL) != 0);
}

void _BasicGrid3::CopyFrom(const _BasicGrid3& cell)
{
    if (&cell == this)
        return;
    SetGrid(cell.GetGrid());
    SetText(cell.GetText());
    SetImage(cell.GetImage());
    SetState(cell.GetState());
    SetFormat(cell.GetFormat());
    SetTextColor(cell.GetTextColor());
    SetBackColor(cell.GetBackColor());
    SetFont(cell.UsesDefaultFont() ? nullptr : cell.GetFont());
    SetMargin(cell.GetMargin());
}

BOOL _BasicGrid3::OnSetCursor()
{
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

BOOL _BasicGrid3::Draw(CDC* pDC, BOOL bPicturesOn, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    _BasicGridCtrl* pGrid = GetGrid();
    if (!pGrid || !pDC || rect.Width() <= 0 || rect.Height() <= 0)
        return FALSE;
    int nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);

    _BasicGrid3* pDefaultCell = GetDefaultCell();
    if (!pDefaultCell) {
        pDC->RestoreDC(nSavedDC);
        return FALSE;
    }
    COLORREF textColor = GetTextColor() == CLR_DEFAULT ? pDefaultCell->GetTextColor() : GetTextColor();
    COLORREF backColor = GetBackColor() == CLR_DEFAULT ? pDefaultCell->GetBackColor() : GetBackColor();
    if (GetBackColor() != CLR_DEFAULT)
        bEraseBkgnd = TRUE;

    // Fills the rectangle grown by one pixel to the right and bottom, over the grid line.
    auto fillGrown = [&](COLORREF color, bool solid) {
        CRect grown(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
        if (solid) {
            pDC->FillSolidRect(&grown, color);
        } else {
            CBrush brush;
            if (brush.CreateSolidBrush(color))
                pDC->FillRect(&grown, &brush);
        }
    };
    BOOL selected = (GetState() & GVIS_SELECTED) != 0;
    if (!IsFocused() && !IsHighlighted()) {
        if (selected) {
            fillGrown(GetSysColor(COLOR_HIGHLIGHT), true);
            textColor = GetSysColor(COLOR_HIGHLIGHTTEXT);
        } else if (bEraseBkgnd) {
            fillGrown(backColor, false);
        }
    } else {
        if (selected) {
            backColor = GetSysColor(COLOR_HIGHLIGHT);
            textColor = GetSysColor(COLOR_HIGHLIGHTTEXT);
            bEraseBkgnd = TRUE;
        }
        if (bEraseBkgnd)
            fillGrown(backColor, false);
    }
    pDC->SetTextColor(textColor);

    if (IsFixed()) {
        _BasicGridCellId focus = pGrid->GetFocusCell();
        if (!pGrid->IsValid(focus) || (focus.row != nRow && focus.col != nCol)) {
            // Raised: light on the top and left, dark on the right and bottom.
            CPen light(PS_SOLID, 1, GetSysColor(COLOR_3DHIGHLIGHT));
            CPen dark(PS_SOLID, 1, GetSysColor(COLOR_3DDKSHADOW));
            HGDIOBJ hOldPen = pDC->GetCurrentPen();
            pDC->SelectObject(&light);
            pDC->MoveTo(rect.right, rect.top);
            pDC->LineTo(rect.left, rect.top);
            pDC->LineTo(rect.left, rect.bottom);
            pDC->SelectObject(&dark);
            pDC->MoveTo(rect.right, rect.top);
            pDC->LineTo(rect.right, rect.bottom);
            pDC->LineTo(rect.left, rect.bottom);
            pDC->SelectObject(hOldPen);
            rect.DeflateRect(1, 1);
        } else {
            // A header of the focus row or column looks pressed.
            CRect edge(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
            pDC->DrawEdge(&edge, BDR_SUNKENINNER, BF_RECT);
            rect.DeflateRect(1, 1);
        }
    }

    if (CFont* pFont = GetDrawingFont())
        pDC->SelectObject(pFont);
    int margin = (int)GetMargin();
    rect.DeflateRect(margin, margin);
    GetTextRect(&rect);
    rect.right += 2;
    rect.bottom += 2;
    pDC->DrawText(GetText(), -1, &rect, GetFormat() | DT_NOPREFIX);

    LPCTSTR szText = GetText();
    if (bPicturesOn && (std::strchr(szText, '\\') || std::strchr(szText, '/'))) {
        CString path = AfxGridPicturePath(GridProgramFolder(), szText);
        CGridPicture picture;
        if (!path.IsEmpty() && picture.LoadFile(path))
            picture.Render(pDC, rect.left, rect.top, rect.Width(), rect.Height());
    }
    pDC->RestoreDC(nSavedDC);
    return TRUE;
}

CSize _BasicGrid3::GetTextExtent(LPCTSTR szText, CDC* pDC)
{
    _BasicGridCtrl* pGrid = GetGrid();
    auto* pDefaultCell = static_cast<_BasicGrid5*>(GetDefaultCell());
    if (!pGrid || !pDefaultCell)
        return CSize(0, 0);
    std::unique_ptr<CClientDC> own;
    if (!pDC && szText && *szText && ::IsWindow(pGrid->m_hWnd)) {
        own = std::make_unique<CClientDC>(pGrid);
        pDC = own.get();
    }
    if (!pDC || !szText || !*szText)
        return CSize(pDefaultCell->GetWidth(), pDefaultCell->GetHeight());

    // A context that has the font already (the grid's sizing selects the usual one once) keeps it.
    CFont* pOldFont = nullptr;
    if (CFont* pFont = GetDrawingFont(); pFont && pFont->GetSafeHandle() != pDC->GetCurrentFont())
        pOldFont = pDC->SelectObject(pFont);
    CSize size;
    DWORD nFormat = GetFormat();
    if (!(nFormat & DT_WORDBREAK) || (nFormat & DT_SINGLELINE)) {
        size = pDC->GetTextExtent(szText, (int)std::strlen(szText));
    } else {
        CString text(szText);
        int widest = 0;
        int start = 0;
        while (start <= text.GetLength()) {
            int end = text.Find('\n', start);
            if (end < 0)
                end = text.GetLength();
            widest = std::max(widest, (int)pDC->GetTextExtent(text.Mid(start, end - start)).cx);
            start = end + 1;
        }
        CRect rect(0, 0, widest + 1, 0);
        pDC->DrawText(text, &rect, nFormat | DT_CALCRECT);
        size = CSize(rect.Width(), rect.Height());
    }
    if (pOldFont)
        pDC->SelectObject(pOldFont);
    int margin = (int)GetMargin();
    size.cx += 2 * margin;
    size.cy += 2 * margin;
    const LOGFONT* plf = GetFont();
    if (plf && (plf->lfEscapement == 900 || plf->lfEscapement == -900)) {
        int width = size.cx;
        size.cx = size.cy;
        size.cy = width + 4 * margin;
    }
    return size;
}

CSize _BasicGrid3::GetCellExtent(CDC* pDC)
{
    CSize size = GetTextExtent(GetText(), pDC);
    if (IsFixed()) {
        size.cx += 1;
        size.cy += 1;
    }
    return size;
}

_BasicGrid3* _BasicGrid4::GetDefaultCell() const
{
    // Every value a cell leaves open is looked up here, so the grid and the state bits are read
    // from the cell's own fields.
    if (!m_pGrid)
        return nullptr;
    return m_pGrid->GetDefaultCell((m_nState & GVIS_FIXEDROW) != 0, (m_nState & GVIS_FIXEDCOL) != 0);
}

// The members start as Reset leaves them.
_BasicGrid4::_BasicGrid4() = default;

_BasicGrid4::~_BasicGrid4()
{
    delete m_plfFont;
}

void _BasicGrid4::Reset()
{
    _BasicGrid3::Reset();
    m_strText.Empty();
    m_nImage = 0;
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    m_pGrid = nullptr;
    m_dwSpare1 = m_dwSpare2 = 0;
    m_nFormat = (DWORD)-1;
    m_nMargin = (UINT)-1;
    delete m_plfFont;
    m_plfFont = nullptr;
}

void _BasicGrid4::SetFont(const LOGFONT* plf)
{
    if (!plf) {
        delete m_plfFont;
        m_plfFont = nullptr;
        return;
    }
    if (!m_plfFont)
        m_plfFont = new LOGFONT;
    *m_plfFont = *plf;
}

DWORD _BasicGrid4::GetFormat() const
{
    if (m_nFormat != (DWORD)-1)
        return m_nFormat;
    _BasicGrid3* pDefaultCell = GetDefaultCell();
    return pDefaultCell ? pDefaultCell->GetFormat() : 0;
}

LOGFONT* _BasicGrid4::GetFont() const
{
    if (m_plfFont)
        return m_plfFont;
    _BasicGrid3* pDefaultCell = GetDefaultCell();
    return pDefaultCell ? pDefaultCell->GetFont() : nullptr;
}

CFont* _BasicGrid4::GetDrawingFont() const
{
    if (!m_plfFont) {
        _BasicGrid3* pDefaultCell = GetDefaultCell();
        return pDefaultCell ? pDefaultCell->GetDrawingFont() : nullptr;
    }
    // One font serves every cell with a font of its own, made anew for each caller.
    static CFont shared;
    shared.DeleteObject();
    shared.CreateFontIndirect(m_plfFont);
    return &shared;
}

UINT _BasicGrid4::GetMargin() const
{
    if (m_nMargin != (UINT)-1)
        return m_nMargin + 2;
    _BasicGrid3* pDefaultCell = GetDefaultCell();
    return pDefaultCell ? pDefaultCell->GetMargin() : 0;
}

_BasicGrid5::_BasicGrid5()
{
    SetTextColor(CLR_DEFAULT);
    SetBackColor(CLR_DEFAULT);
    m_Size = CSize(30, 10);
    SetFormat(DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
    m_dwExtra = 0;
    NONCLIENTMETRICS ncm = {};
    ncm.cbSize = sizeof(NONCLIENTMETRICS);
    if (SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(NONCLIENTMETRICS), &ncm, 0))
        _BasicGrid5::SetFont(&ncm.lfMessageFont);
}

_BasicGrid5::~_BasicGrid5() = default;

void _BasicGrid5::SetFont(const LOGFONT* plf)
{
    if (!plf)
        return;
    m_Font.DeleteObject();
    m_Font.CreateFontIndirect(plf);
    _BasicGrid4::SetFont(plf);
    // The sizes of new rows and columns and the margin come from the font as the screen measures it.
    CDC dc;
    CFont* pOldFont = dc.SelectObject(&m_Font);
    m_nMargin = (UINT)dc.GetTextExtent(" ", 1).cx;
    CSize size = dc.GetTextExtent(" XXXXXXXXXXXX ", 14);
    m_Size = CSize(size.cx, size.cy * 3 / 2);
    if (pOldFont)
        dc.SelectObject(pOldFont);
}

// ============================================================================================
// The grid: construction, counts and cells
// ============================================================================================

IMPLEMENT_DYNCREATE(_BasicGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(_BasicGridCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEWHEEL()
    ON_WM_SETCURSOR()
    ON_WM_GETDLGCODE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_CAPTURECHANGED()
    ON_WM_TIMER()
END_MESSAGE_MAP()

_BasicGridCtrl::_BasicGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols)
{
    m_crWindowText = GetSysColor(COLOR_WINDOWTEXT);
    m_crWindowBack = GetSysColor(COLOR_WINDOW);
    m_cr3DFace = GetSysColor(COLOR_3DFACE);
    m_crShadow = GetSysColor(COLOR_3DSHADOW);
    m_crWindowColour = m_crShadow;
    m_pRtcDefault = RUNTIME_CLASS(_BasicGrid4);
    RegisterWindowClass();
    ResetDefaultCells();
    SetRowCount(nRows);
    SetColumnCount(nCols);
    SetFixedRowCount(nFixedRows);
    SetFixedColumnCount(nFixedCols);
    m_SelectedCellMap.clear();
}

_BasicGridCtrl::~_BasicGridCtrl()
{
    DeleteAllCells();
    DestroyWindow();
}

void _BasicGridCtrl::ResetDefaultCells()
{
    _BasicGrid5* cells[] = {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef};
    for (_BasicGrid5* pCell : cells) {
        pCell->SetGrid(this);
        pCell->SetTextColor(m_crWindowText);
        pCell->SetBackColor(pCell == &m_cellDefault ? m_crWindowBack : m_cr3DFace);
    }
}

BOOL _BasicGridCtrl::RegisterWindowClass()
{
    WNDCLASS wndcls;
    HINSTANCE hInst = AfxGetResourceHandle();
    if (GetClassInfo(hInst, BASICGRIDCTRL_CLASSNAME, &wndcls))
        return TRUE;
    wndcls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wndcls.lpfnWndProc = &::DefWindowProc;
    wndcls.cbClsExtra = wndcls.cbWndExtra = 0;
    wndcls.hInstance = hInst;
    wndcls.hIcon = nullptr;
    wndcls.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wndcls.hbrBackground = reinterpret_cast<HBRUSH>((UINT_PTR)(COLOR_3DFACE + 1));
    wndcls.lpszMenuName = nullptr;
    wndcls.lpszClassName = BASICGRIDCTRL_CLASSNAME;
    if (!AfxRegisterClass(&wndcls))
        AfxThrowResourceException();
    return TRUE;
}

void _BasicGridCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    // Moving the window below sends messages that must not come back here.
    static BOOL bInProcedure = FALSE;
    if (bInProcedure)
        return;
    bInProcedure = TRUE;
    if (::IsWindow(m_hWnd))
        ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    // Grow the window by a pixel and back, so that the new frame is drawn.
    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(&rect);
    rect.InflateRect(1, 1);
    MoveWindow(&rect, TRUE);
    rect.DeflateRect(1, 1);
    MoveWindow(&rect, TRUE);
    bInProcedure = FALSE;
}

_BasicGrid5* _BasicGridCtrl::GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const
{
    const _BasicGrid5* pCell = bFixedRow ? (bFixedCol ? &m_cellFixedRowColDef : &m_cellFixedRowDef)
                                         : (bFixedCol ? &m_cellFixedColDef : &m_cellDefault);
    return const_cast<_BasicGrid5*>(pCell);
}

_BasicGrid4* _BasicGridCtrl::CCellStore::Make()
{
    Slot* pSlot = nullptr;
    if (!m_free.empty()) {
        pSlot = m_free.back();
        m_free.pop_back();
    } else {
        if (m_pNext == m_pEnd) {
            auto block = std::make_unique_for_overwrite<Slot[]>(kBlockCells);
            m_pNext = block.get();
            m_pEnd = m_pNext + kBlockCells;
            auto at = std::upper_bound(m_blocks.begin(), m_blocks.end(), m_pNext,
                                       [](const Slot* p, const std::unique_ptr<Slot[]>& b) { return std::less<const Slot*>()(p, b.get()); });
            m_blocks.insert(at, std::move(block));
        }
        pSlot = m_pNext++;
    }
    return new (pSlot->bytes) _BasicGrid4();
}

BOOL _BasicGridCtrl::CCellStore::Release(_BasicGrid3* pCell)
{
    if (!pCell)
        return FALSE;
    auto* pSlot = reinterpret_cast<Slot*>(pCell);
    // The block that would hold it is the last one starting at or before it.
    auto at = std::upper_bound(m_blocks.begin(), m_blocks.end(), pSlot,
                               [](const Slot* p, const std::unique_ptr<Slot[]>& b) { return std::less<const Slot*>()(p, b.get()); });
    if (at == m_blocks.begin())
        return FALSE;
    const Slot* pBlock = (at - 1)->get();
    if (!std::less<const Slot*>()(pSlot, pBlock + kBlockCells))
        return FALSE;
    pCell->~_BasicGrid3();
    m_free.push_back(pSlot);
    return TRUE;
}

_BasicGrid3* _BasicGridCtrl::CreateCell(int nRow, int nCol)
{
    if (!m_pRtcDefault || (m_pRtcDefault != RUNTIME_CLASS(_BasicGrid4) && !m_pRtcDefault->IsDerivedFrom(RUNTIME_CLASS(_BasicGrid3))))
        return nullptr;
    DWORD state = 0;
    if (nCol < m_nFixedCols)
        state |= GVIS_FIXED | GVIS_FIXEDCOL;
    if (nRow < m_nFixedRows)
        state |= GVIS_FIXED | GVIS_FIXEDROW;
    const DWORD base = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    DWORD format = base | DT_CENTER;
    if (nRow != 0) {
        char align = nCol < m_nColumnAlignmentCount ? m_strColumnAlignments[nCol] : '\0';
        format = base | (align == '0' ? DT_LEFT : align == '1' ? DT_CENTER : DT_RIGHT);
    }
    // Cells of the grid's own class come from its store, their fields set as the setters would;
    // a cell class of the program's own is made by its class and set through its setters.
    if (m_pRtcDefault == RUNTIME_CLASS(_BasicGrid4)) {
        _BasicGrid4* pCell = m_cellStore.Make();
        pCell->m_pGrid = this;
        pCell->m_nState = state;
        pCell->m_nFormat = format;
        return pCell;
    }
    auto* pCell = static_cast<_BasicGrid3*>(m_pRtcDefault->CreateObject());
    if (!pCell)
        return nullptr;
    pCell->SetGrid(this);
    pCell->SetCoords(nRow, nCol);
    if (state & GVIS_FIXEDCOL)
        pCell->SetState(pCell->GetState() | GVIS_FIXED | GVIS_FIXEDCOL);
    if (state & GVIS_FIXEDROW)
        pCell->SetState(pCell->GetState() | GVIS_FIXED | GVIS_FIXEDROW);
    pCell->SetFormat(format);
    return pCell;
}

void _BasicGridCtrl::DestroyCell(int nRow, int nCol)
{
    SetItemState(nRow, nCol, 0);
    if (nRow >= 0 && nRow < m_nDataRows && nCol >= 0 && nCol < m_nDataCols)
        FreeCell(m_CellData[(size_t)nRow * (size_t)m_nDataCols + (size_t)nCol]);
}

void _BasicGridCtrl::FreeCell(_BasicGrid3*& pCell)
{
    if (!m_cellStore.Release(pCell))
        delete pCell;
    pCell = nullptr;
}

BOOL _BasicGridCtrl::DeleteAllCells()
{
    ClearSelection();
    m_arRowHeights.clear();
    m_arColWidths.clear();
    for (int row = 0; row < m_nDataRows; row++)
        for (int col = 0; col < m_nDataCols; col++)
            DestroyCell(row, col);
    m_CellData.clear();
    m_nDataRows = m_nDataCols = 0;
    m_idCurrentCell = _BasicGridCellId();
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    UpdateScrollBars();
    SetModified(TRUE);
    return TRUE;
}

BOOL _BasicGridCtrl::SetRowCount(int nRows)
{
    if (nRows == m_nRows)
        return TRUE;
    if (nRows < 0)
        nRows = 0;
    m_idTopLeftCell = _BasicGridCellId();
    if (nRows < m_nFixedRows)
        m_nFixedRows = nRows;
    if (m_idCurrentCell.row >= nRows)
        SetFocusCell(-1, -1);
    BOOL bResult = TRUE;
    if (nRows < m_nRows) {
        for (int row = nRows; row < m_nRows; row++)
            for (int col = 0; col < m_nCols; col++)
                DestroyCell(row, col);
        m_nRows = nRows;
    }
    const size_t stride = (size_t)m_nDataCols;
    try {
        m_arRowHeights.resize((size_t)nRows);
        m_CellData.resize((size_t)nRows * stride, nullptr);
        m_nDataRows = nRows;
        int cols = std::min(m_nCols, m_nDataCols);
        for (int row = m_nRows; row < nRows; row++) {
            m_arRowHeights[(size_t)row] = (UINT)m_cellDefault.GetHeight();
            _BasicGrid3** cells = m_CellData.data() + (size_t)row * stride;
            for (int col = 0; col < cols; col++)
                cells[col] = CreateCell(row, col);
            m_nRows++;
        }
    } catch (std::bad_alloc&) {
        // The rows finished so far stay; the cells of the unfinished one go.
        bResult = FALSE;
        for (size_t i = (size_t)m_nRows * stride; i < m_CellData.size(); i++)
            if (m_CellData[i])
                FreeCell(m_CellData[i]);
        m_arRowHeights.resize((size_t)m_nRows);
        m_CellData.resize((size_t)m_nRows * stride);
        m_nDataRows = m_nRows;
    }
    SetModified();
    UpdateScrollBars();
    InvalidateGrid();
    return bResult;
}

BOOL _BasicGridCtrl::SetColumnCount(int nCols)
{
    if (nCols == m_nCols)
        return TRUE;
    if (nCols < 0)
        nCols = 0;
    m_idTopLeftCell = _BasicGridCellId();
    if (nCols < m_nFixedCols)
        m_nFixedCols = nCols;
    if (m_idCurrentCell.col >= nCols)
        SetFocusCell(-1, -1);
    BOOL bResult = TRUE;
    int oldCols = m_nCols;
    if (nCols < oldCols)
        for (int row = 0; row < m_nRows; row++)
            for (int col = nCols; col < oldCols; col++)
                DestroyCell(row, col);
    try {
        m_arColWidths.resize((size_t)nCols);
        if (nCols != m_nDataCols) {
            // The cells move to rows of the new width; the old layout stays if that fails.
            std::vector<_BasicGrid3*> cells((size_t)m_nDataRows * (size_t)nCols, nullptr);
            int keep = std::min(nCols, m_nDataCols);
            for (int row = 0; row < m_nDataRows && keep > 0; row++)
                std::copy_n(m_CellData.data() + (size_t)row * (size_t)m_nDataCols, keep, cells.data() + (size_t)row * (size_t)nCols);
            m_CellData.swap(cells);
            m_nDataCols = nCols;
        }
        for (int col = oldCols; col < nCols; col++)
            m_arColWidths[(size_t)col] = (UINT)m_cellFixedColDef.GetWidth();
        // The new cells know their column by the count, so it is set before they are made.
        m_nCols = nCols;
        for (int row = 0; row < m_nRows; row++)
            for (int col = oldCols; col < nCols; col++)
                m_CellData[(size_t)row * (size_t)nCols + (size_t)col] = CreateCell(row, col);
    } catch (std::bad_alloc&) {
        bResult = FALSE;
    }
    m_nCols = nCols;
    SetModified();
    UpdateScrollBars();
    InvalidateGrid();
    return bResult;
}

BOOL _BasicGridCtrl::SetFixedRowCount(int nFixedRows)
{
    if (m_nFixedRows == nFixedRows)
        return TRUE;
    ClearSelection();
    m_idTopLeftCell = _BasicGridCellId();
    if (nFixedRows > m_nRows && !SetRowCount(nFixedRows))
        return FALSE;
    if (m_idCurrentCell.row < nFixedRows)
        SetFocusCell(-1, -1);
    if (nFixedRows > m_nFixedRows) {
        for (int row = m_nFixedRows; row < nFixedRows; row++)
            for (int col = 0; col < m_nCols; col++)
                if (_BasicGrid3* pCell = GetCell(row, col)) {
                    pCell->SetState(pCell->GetState() | GVIS_FIXED | GVIS_FIXEDROW);
                    pCell->SetTextColor(CLR_DEFAULT);
                    pCell->SetBackColor(CLR_DEFAULT);
                }
    } else {
        for (int row = nFixedRows; row < m_nFixedRows; row++)
            for (int col = 0; col < m_nCols; col++)
                if (_BasicGrid3* pCell = GetCell(row, col)) {
                    if (col < m_nFixedCols) {
                        pCell->SetState(pCell->GetState() & ~GVIS_FIXEDROW);
                    } else {
                        pCell->SetState(pCell->GetState() & ~(GVIS_FIXED | GVIS_FIXEDROW));
                        pCell->SetTextColor(CLR_DEFAULT);
                        pCell->SetBackColor(CLR_DEFAULT);
                    }
                }
    }
    m_nFixedRows = nFixedRows;
    InvalidateGrid();
    return TRUE;
}

BOOL _BasicGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    if (m_nFixedCols == nFixedCols)
        return TRUE;
    if (nFixedCols > m_nCols && !SetColumnCount(nFixedCols))
        return FALSE;
    if (m_idCurrentCell.col < nFixedCols)
        SetFocusCell(-1, -1);
    ClearSelection();
    m_idTopLeftCell = _BasicGridCellId();
    if (nFixedCols > m_nFixedCols) {
        for (int row = 0; row < m_nRows; row++)
            for (int col = m_nFixedCols; col < nFixedCols; col++)
                if (_BasicGrid3* pCell = GetCell(row, col)) {
                    pCell->SetState(pCell->GetState() | GVIS_FIXED | GVIS_FIXEDCOL);
                    pCell->SetTextColor(CLR_DEFAULT);
                    pCell->SetBackColor(CLR_DEFAULT);
                }
    } else {
        for (int row = 0; row < m_nRows; row++)
            for (int col = nFixedCols; col < m_nFixedCols; col++)
                if (_BasicGrid3* pCell = GetCell(row, col)) {
                    if (row < m_nFixedRows) {
                        pCell->SetState(pCell->GetState() & ~GVIS_FIXEDCOL);
                    } else {
                        pCell->SetState(pCell->GetState() & ~(GVIS_FIXED | GVIS_FIXEDCOL));
                        pCell->SetTextColor(CLR_DEFAULT);
                        pCell->SetBackColor(CLR_DEFAULT);
                    }
                }
    }
    m_nFixedCols = nFixedCols;
    InvalidateGrid();
    return TRUE;
}

BOOL _BasicGridCtrl::SetItem(const _BasicGridItem* pItem)
{
    if (!pItem)
        return FALSE;
    _BasicGrid3* pCell = GetCell(pItem->row, pItem->col);
    if (!pCell)
        return FALSE;
    if (_BasicGrid4* pPlain = PlainCell(pCell)) {
        MarkCellModified(pPlain);
        if (pItem->mask & GVIF_TEXT)
            pPlain->_BasicGrid4::SetText(pItem->strText);
    } else {
        SetCellModified(pCell, TRUE, pItem->row, pItem->col);
        if (pItem->mask & GVIF_TEXT)
            pCell->SetText(pItem->strText);
    }
    if (pItem->mask & GVIF_IMAGE)
        pCell->SetImage(pItem->iImage);
    if (pItem->mask & GVIF_STATE)
        SetItemState(pItem->row, pItem->col, pItem->nState);
    if (pItem->mask & GVIF_FORMAT)
        pCell->SetFormat(pItem->nFormat);
    if (pItem->mask & GVIF_BKCLR)
        pCell->SetBackColor(pItem->crBkClr);
    if (pItem->mask & GVIF_FGCLR)
        pCell->SetTextColor(pItem->crFgClr);
    if (pItem->mask & GVIF_FONT)
        pCell->SetFont(&pItem->lfFont);
    if (pItem->mask & GVIF_MARGIN)
        pCell->SetMargin(pItem->nMargin);
    return TRUE;
}

BOOL _BasicGridCtrl::SetItemText(int nRow, int nCol, LPCTSTR str)
{
    // As SetItem with the text alone, without copying the text into an item first.
    _BasicGrid3* pCell = GetCell(nRow, nCol);
    if (!pCell)
        return FALSE;
    if (_BasicGrid4* pPlain = PlainCell(pCell)) {
        MarkCellModified(pPlain);
        pPlain->_BasicGrid4::SetText(str);
    } else {
        SetCellModified(pCell, TRUE, nRow, nCol);
        pCell->SetText(str);
    }
    return TRUE;
}

CString _BasicGridCtrl::GetItemText(int nRow, int nCol) const
{
    _BasicGrid3* pCell = GetCell(nRow, nCol);
    return pCell ? CString(pCell->GetText()) : CString();
}

BOOL _BasicGridCtrl::SetItemState(int nRow, int nCol, UINT state)
{
    return SetCellState(GetCell(nRow, nCol), nRow, nCol, state);
}

BOOL _BasicGridCtrl::SetCellState(_BasicGrid3* pCell, int nRow, int nCol, UINT state)
{
    DWORD key = SelectionKey(nRow, nCol);
    BOOL bSelected = pCell && pCell->IsSelected();
    if (bSelected && !(state & GVIS_SELECTED)) {
        m_SelectedCellMap.erase(key);
    } else if (!bSelected && (state & GVIS_SELECTED)) {
        auto it = m_SelectedCellMap.find(key);
        if (it != m_SelectedCellMap.end()) {
            it->second = _BasicGridCellId(nRow, nCol);
            if (pCell)
                pCell->SetState(state);
            return TRUE;
        }
        m_SelectedCellMap.emplace(key, _BasicGridCellId(nRow, nCol));
    }
    if (!pCell)
        return FALSE;
    pCell->SetState(state);
    return TRUE;
}

UINT _BasicGridCtrl::GetItemState(int nRow, int nCol) const
{
    _BasicGrid3* pCell = GetCell(nRow, nCol);
    return pCell ? (UINT)pCell->GetState() : 0;
}

BOOL _BasicGridCtrl::SetItemBackColor(int nRow, int nCol, COLORREF cr)
{
    _BasicGrid3* pCell = GetCell(nRow, nCol);
    if (!pCell)
        return FALSE;
    SetCellModified(pCell, TRUE, nRow, nCol);
    pCell->SetBackColor(cr);
    return TRUE;
}

BOOL _BasicGridCtrl::SetItemTextColor(int nRow, int nCol, COLORREF cr)
{
    _BasicGrid3* pCell = GetCell(nRow, nCol);
    if (!pCell)
        return FALSE;
    SetCellModified(pCell, TRUE, nRow, nCol);
    pCell->SetTextColor(cr);
    return TRUE;
}

void _BasicGridCtrl::SetModified(BOOL bModified, int nRow, int nCol)
{
    SetCellModified(nRow < 0 || nCol < 0 ? nullptr : GetCell(nRow, nCol), bModified, nRow, nCol);
}

void _BasicGridCtrl::SetCellModified(_BasicGrid3* pCell, BOOL bModified, int nRow, int nCol)
{
    UINT state = pCell ? (UINT)pCell->GetState() : 0;
    if (nRow < 0 || nCol < 0) {
        m_bModified = bModified;
    } else if (bModified) {
        SetCellState(pCell, nRow, nCol, state | GVIS_MODIFIED);
        m_bModified = TRUE;
    } else {
        SetCellState(pCell, nRow, nCol, state & ~GVIS_MODIFIED);
    }
    if (!m_bModified)
        for (int row = 0; row < m_nRows; row++)
            for (int col = 0; col < m_nCols; col++)
                SetItemState(row, col, GetItemState(row, col) & ~GVIS_MODIFIED);
}

BOOL _BasicGridCtrl::GetModified(int nRow, int nCol) const
{
    if (nRow < 0 || nCol < 0)
        return m_bModified;
    return (GetItemState(nRow, nCol) & GVIS_MODIFIED) != 0;
}

void _BasicGridCtrl::SetColumnAlignments(const CString& strAlignments)
{
    m_strColumnAlignments = strAlignments;
    m_nColumnAlignmentCount = strAlignments.GetLength();
}

void _BasicGridCtrl::SetColumnsPerPage(int nCols)
{
    m_nColsPerPage = nCols;
    if (nCols > 0)
        m_bPicturesOn = TRUE;
}

// ============================================================================================
// Geometry
// ============================================================================================

int _BasicGridCtrl::GetRowHeight(int nRow) const
{
    return nRow >= 0 && nRow < (int)m_arRowHeights.size() ? (int)m_arRowHeights[(size_t)nRow] : -1;
}

int _BasicGridCtrl::GetColumnWidth(int nCol) const
{
    return nCol >= 0 && nCol < (int)m_arColWidths.size() ? (int)m_arColWidths[(size_t)nCol] : -1;
}

BOOL _BasicGridCtrl::SetRowHeight(int nRow, int height)
{
    if (nRow < 0 || nRow >= (int)m_arRowHeights.size() || height < 0)
        return FALSE;
    m_arRowHeights[(size_t)nRow] = (UINT)height;
    m_idTopLeftCell = _BasicGridCellId();
    return TRUE;
}

BOOL _BasicGridCtrl::SetColumnWidth(int nCol, int width)
{
    if (nCol < 0 || nCol >= (int)m_arColWidths.size() || width < 0)
        return FALSE;
    m_arColWidths[(size_t)nCol] = (UINT)width;
    m_idTopLeftCell = _BasicGridCellId();
    return TRUE;
}

int _BasicGridCtrl::GetFixedRowHeight() const
{
    int height = 0;
    for (int row = 0; row < m_nFixedRows; row++)
        height += GetRowHeight(row);
    return height;
}

int _BasicGridCtrl::GetFixedColumnWidth() const
{
    int width = 0;
    for (int col = 0; col < m_nFixedCols; col++)
        width += GetColumnWidth(col);
    return width;
}

long _BasicGridCtrl::GetTotalHeight() const
{
    long height = 0;
    for (int row = 0; row < m_nRows; row++)
        height += GetRowHeight(row);
    return height;
}

long _BasicGridCtrl::GetTotalWidth() const
{
    long width = 0;
    for (int col = 0; col < m_nCols; col++)
        width += GetColumnWidth(col);
    return width;
}

_BasicGridCellId _BasicGridCtrl::GetFirstScrolledCell(BOOL bForceRecalculation)
{
    if (m_idTopLeftCell.IsValid() && !bForceRecalculation)
        return m_idTopLeftCell;
    int nVertScroll = GetScrollPosition(SB_VERT);
    int nHorzScroll = GetScrollPosition(SB_HORZ);
    int col = m_nFixedCols;
    for (int right = 0; right < nHorzScroll && col < m_nCols - 1;)
        right += GetColumnWidth(col++);
    int row = m_nFixedRows;
    for (int top = 0; top < nVertScroll && row < m_nRows - 1;)
        top += GetRowHeight(row++);
    m_idTopLeftCell = _BasicGridCellId(row, col);
    return m_idTopLeftCell;
}

_BasicGridRange _BasicGridCtrl::GetVisibleScrolledRange(LPRECT pRect, BOOL bForceRecalculation)
{
    CRect rect(0, 0, 0, 0);
    if (::IsWindow(m_hWnd))
        GetClientRect(&rect);
    _BasicGridCellId idTopLeft = GetFirstScrolledCell(bForceRecalculation);
    int bottom = GetFixedRowHeight();
    int row = idTopLeft.row;
    for (; row < m_nRows; row++) {
        bottom += GetRowHeight(row);
        if (bottom >= rect.bottom) {
            bottom = rect.bottom;
            break;
        }
    }
    int right = GetFixedColumnWidth();
    int col = idTopLeft.col;
    for (; col < m_nCols; col++) {
        right += GetColumnWidth(col);
        if (right >= rect.right) {
            right = rect.right;
            break;
        }
    }
    if (pRect)
        *pRect = RECT{0, 0, right, bottom};
    return _BasicGridRange(idTopLeft.row, idTopLeft.col, std::min(row, m_nRows - 1), std::min(col, m_nCols - 1));
}

BOOL _BasicGridCtrl::GetCellTopLeft(int nRow, int nCol, LPPOINT p)
{
    if (!p || !IsValid(nRow, nCol))
        return FALSE;
    _BasicGridCellId idTopLeft = GetFirstScrolledCell();
    if ((nRow >= m_nFixedRows && nRow < idTopLeft.row) || (nCol >= m_nFixedCols && nCol < idTopLeft.col))
        return FALSE;
    p->x = 0;
    if (nCol < m_nFixedCols) {
        for (int col = 0; col < nCol; col++)
            p->x += GetColumnWidth(col);
    } else {
        p->x = GetFixedColumnWidth();
        for (int col = idTopLeft.col; col < nCol; col++)
            p->x += GetColumnWidth(col);
    }
    p->y = 0;
    if (nRow < m_nFixedRows) {
        for (int row = 0; row < nRow; row++)
            p->y += GetRowHeight(row);
    } else {
        p->y = GetFixedRowHeight();
        for (int row = idTopLeft.row; row < nRow; row++)
            p->y += GetRowHeight(row);
    }
    return TRUE;
}

BOOL _BasicGridCtrl::GetCellRect(int nRow, int nCol, LPRECT pRect)
{
    CPoint topLeft;
    if (!pRect || !GetCellTopLeft(nRow, nCol, &topLeft))
        return FALSE;
    pRect->left = topLeft.x;
    pRect->top = topLeft.y;
    pRect->right = topLeft.x + GetColumnWidth(nCol) - 1;
    pRect->bottom = topLeft.y + GetRowHeight(nRow) - 1;
    return TRUE;
}

BOOL _BasicGridCtrl::IsCellVisible(int nRow, int nCol)
{
    if (!::IsWindow(m_hWnd))
        return FALSE;
    _BasicGridCellId idTopLeft = GetFirstScrolledCell();
    if ((nRow >= m_nFixedRows && nRow < idTopLeft.row) || (nCol >= m_nFixedCols && nCol < idTopLeft.col))
        return FALSE;
    CRect rect;
    GetClientRect(&rect);
    int x = 0;
    if (nCol < m_nFixedCols) {
        for (int col = 0; col < nCol; col++)
            x += GetColumnWidth(col);
    } else {
        x = GetFixedColumnWidth();
        for (int col = idTopLeft.col; col < nCol; col++)
            x += GetColumnWidth(col);
    }
    if (x >= rect.right)
        return FALSE;
    int y = 0;
    if (nRow < m_nFixedRows) {
        for (int row = 0; row < nRow; row++)
            y += GetRowHeight(row);
    } else {
        y = GetFixedRowHeight();
        for (int row = idTopLeft.row; row < nRow; row++)
            y += GetRowHeight(row);
    }
    return y < rect.bottom;
}

_BasicGridCellId _BasicGridCtrl::HitTestCell(int x, int y, BOOL bAllowFixedCellCheck)
{
    _BasicGridCellId idTopLeft = GetFirstScrolledCell();
    if (!bAllowFixedCellCheck && !idTopLeft.IsValid())
        return _BasicGridCellId();
    // The index along one direction: the fixed part first, then from the first scrolled one.
    auto find = [&](int pos, int fixedSize, int fixedCount, int first, int count, auto sizeOf) {
        if (pos < 0)
            return -1;
        if (pos < fixedSize) {
            if (!bAllowFixedCellCheck)
                return -1;
            int edge = 0;
            for (int i = 0; i < fixedCount; i++) {
                edge += sizeOf(i);
                if (edge > pos)
                    return i;
            }
            return -1;
        }
        int edge = fixedSize;
        for (int i = first; i < count; i++) {
            edge += sizeOf(i);
            if (edge > pos)
                return i;
        }
        return -1;
    };
    int col = find(x, GetFixedColumnWidth(), m_nFixedCols, idTopLeft.col, m_nCols, [this](int i) { return GetColumnWidth(i); });
    int row = find(y, GetFixedRowHeight(), m_nFixedRows, idTopLeft.row, m_nRows, [this](int i) { return GetRowHeight(i); });
    return _BasicGridCellId(row, col);
}

CPoint _BasicGridCtrl::GetPointInCell(int nRow, int nCol, CPoint point)
{
    CPoint topLeft;
    if (!GetCellTopLeft(nRow, nCol, &topLeft))
        return CPoint(0, 0);
    return CPoint(point.x - topLeft.x, point.y - topLeft.y);
}

void _BasicGridCtrl::InvalidateGrid()
{
    if (::IsWindow(m_hWnd) && m_bAllowDraw)
        Invalidate(TRUE);
}

BOOL _BasicGridCtrl::InvalidateCellRect(int nRow, int nCol)
{
    if (!::IsWindow(m_hWnd) || !m_bAllowDraw || !IsValid(nRow, nCol) || !IsCellVisible(nRow, nCol))
        return FALSE;
    CRect rect;
    if (!GetCellRect(nRow, nCol, &rect))
        return FALSE;
    rect.right++;
    rect.bottom++;
    InvalidateRect(&rect, TRUE);
    return TRUE;
}

// ============================================================================================
// Scrolling and sizing
// ============================================================================================

int _BasicGridCtrl::GetScrollPosition(int nBar, BOOL bGetTrackPos)
{
    SCROLLINFO si = {};
    si.cbSize = sizeof(SCROLLINFO);
    si.fMask = bGetTrackPos ? SIF_TRACKPOS : SIF_POS;
    if (!::IsWindow(m_hWnd) || !GetScrollInfo(nBar, &si, si.fMask))
        return 0;
    return bGetTrackPos ? si.nTrackPos : si.nPos;
}

BOOL _BasicGridCtrl::SetScrollPosition(int nBar, int nPos, BOOL bRedraw)
{
    m_idTopLeftCell = _BasicGridCellId();
    SCROLLINFO si = {};
    si.cbSize = sizeof(SCROLLINFO);
    si.fMask = SIF_POS;
    si.nPos = nPos;
    return ::IsWindow(m_hWnd) && SetScrollInfo(nBar, &si, bRedraw);
}

void _BasicGridCtrl::ShowScrollBars(int nBar, BOOL bShow)
{
    BOOL bHorz = nBar == SB_HORZ || nBar == SB_BOTH;
    BOOL bVert = nBar == SB_VERT || nBar == SB_BOTH;
    if (bShow) {
        if (bHorz && !(m_nBarState & 0x1)) {
            m_nBarState |= 0x1;
            ShowScrollBar(SB_HORZ, TRUE);
        }
        if (bVert && !(m_nBarState & 0x2)) {
            m_nBarState |= 0x2;
            ShowScrollBar(SB_VERT, TRUE);
        }
    } else {
        if (bHorz && (m_nBarState & 0x1)) {
            m_nBarState &= ~0x1;
            ShowScrollBar(SB_HORZ, FALSE);
        }
        if (bVert && (m_nBarState & 0x2)) {
            m_nBarState &= ~0x2;
            ShowScrollBar(SB_VERT, FALSE);
        }
    }
}

int _BasicGridCtrl::UpdateScrollBars()
{
    m_idTopLeftCell = _BasicGridCellId();
    if (!m_bAllowDraw || !::IsWindow(m_hWnd))
        return 0;
    CRect rect;
    GetClientRect(&rect);
    if (rect.IsRectEmpty())
        return 0;
    // The room the shown bars take counts as client area.
    if (m_nBarState & 0x2)
        rect.right += GetSystemMetrics(SM_CXVSCROLL) + GetSystemMetrics(SM_CXBORDER);
    if (m_nBarState & 0x1)
        rect.bottom += GetSystemMetrics(SM_CYHSCROLL) + GetSystemMetrics(SM_CYBORDER);
    int fixedWidth = GetFixedColumnWidth();
    int fixedHeight = GetFixedRowHeight();
    rect.left += fixedWidth;
    rect.top += fixedHeight;
    if (rect.left >= rect.right || rect.top >= rect.bottom) {
        ShowScrollBars(SB_BOTH, FALSE);
        return 0;
    }
    int visibleHeight = rect.Height();
    int scrollHeight = (int)GetTotalHeight() - fixedHeight;
    int visibleWidth = rect.Width();
    int scrollWidth = (int)GetTotalWidth() - fixedWidth;
    if (visibleHeight < scrollHeight)
        visibleWidth -= GetSystemMetrics(SM_CXVSCROLL);
    if (visibleWidth < scrollWidth)
        visibleHeight -= GetSystemMetrics(SM_CYHSCROLL);

    if (m_bScrollBarsOff) {
        ShowScrollBars(SB_BOTH, FALSE);
        m_nVScrollMax = m_nHScrollMax = 0;
    } else {
        if (visibleHeight < scrollHeight) {
            ShowScrollBars(SB_VERT, TRUE);
            m_nVScrollMax = scrollHeight - 1;
        } else {
            ShowScrollBars(SB_VERT, FALSE);
            m_nVScrollMax = 0;
        }
        if (visibleWidth < scrollWidth) {
            ShowScrollBars(SB_HORZ, TRUE);
            m_nHScrollMax = scrollWidth - 1;
        } else {
            ShowScrollBars(SB_HORZ, FALSE);
            m_nHScrollMax = 0;
        }
    }
    SCROLLINFO si = {};
    si.cbSize = sizeof(SCROLLINFO);
    si.fMask = SIF_PAGE | SIF_RANGE;
    si.nPage = m_nHScrollMax > 0 ? (UINT)visibleWidth : 0;
    si.nMin = 0;
    si.nMax = m_nHScrollMax;
    SetScrollInfo(SB_HORZ, &si, TRUE);
    si.fMask |= SIF_DISABLENOSCROLL;
    si.nPage = m_nVScrollMax > 0 ? (UINT)visibleHeight : 0;
    si.nMax = m_nVScrollMax;
    return SetScrollInfo(SB_VERT, &si, TRUE);
}

void _BasicGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    static BOOL bAlreadyInsideThisProcedure = FALSE;
    if (bAlreadyInsideThisProcedure)
        return;
    if (!::IsWindow(m_hWnd))
        return;
    bAlreadyInsideThisProcedure = TRUE;
    CWnd::OnSize(nType, cx, cy);
    UpdateScrollBars();
    bAlreadyInsideThisProcedure = FALSE;
}

namespace {

// One direction of the grid's scrolling: columns for the horizontal bar, rows for the vertical.
struct ScrollAxis
{
    int bar;
    int count;
    int fixedCount;
    int fixedSize;
    int clientSize;
    int limit;
    int first;
};

} // namespace

// Both scroll messages: the code moves the position by a line (the next column or row of non-zero
// size), a page or to an end; the scrolling part of the client area is repainted when it moved.
static void GridScroll(_BasicGridCtrl& grid, const ScrollAxis& axis, UINT nSBCode, int (_BasicGridCtrl::*sizeOf)(int) const)
{
    int scrollPos = grid.GetScrollPosition(axis.bar);
    _BasicGridCellId idTopLeft = grid.GetFirstScrolledCell();
    CRect rect;
    grid.GetClientRect(&rect);
    CRect scrolled = rect;
    (axis.bar == SB_HORZ ? scrolled.left : scrolled.top) = axis.fixedSize;
    auto repaint = [&]() { grid.InvalidateRect(&scrolled, TRUE); };
    switch (nSBCode) {
    case SB_LINEDOWN:
        if (scrollPos < axis.limit) {
            int i = axis.first;
            while (i < axis.count - 1 && (grid.*sizeOf)(i) == 0)
                i++;
            grid.SetScrollPosition(axis.bar, scrollPos + (grid.*sizeOf)(i));
            if (grid.GetScrollPosition(axis.bar) != scrollPos)
                repaint();
        }
        break;
    case SB_LINEUP:
        if (scrollPos > 0 && axis.first > axis.fixedCount) {
            int i = axis.first - 1;
            while (i > axis.fixedCount && (grid.*sizeOf)(i) == 0)
                i--;
            grid.SetScrollPosition(axis.bar, std::max(0, scrollPos - (grid.*sizeOf)(i)));
            repaint();
        }
        break;
    case SB_PAGEDOWN:
        if (scrollPos < axis.limit) {
            grid.SetScrollPosition(axis.bar, std::min(axis.limit, scrollPos + axis.clientSize - axis.fixedSize));
            repaint();
        }
        break;
    case SB_PAGEUP:
        if (scrollPos > 0) {
            grid.SetScrollPosition(axis.bar, std::max(0, scrollPos - (axis.clientSize - axis.fixedSize)));
            repaint();
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        grid.SetScrollPosition(axis.bar, grid.GetScrollPosition(axis.bar, TRUE));
        _BasicGridCellId idNewTopLeft = grid.GetFirstScrolledCell(TRUE);
        if (idNewTopLeft != idTopLeft)
            repaint();
        break;
    }
    case SB_TOP:
        if (scrollPos > 0) {
            grid.SetScrollPosition(axis.bar, 0);
            grid.Invalidate();
        }
        break;
    case SB_BOTTOM:
        if (scrollPos < axis.limit) {
            grid.SetScrollPosition(axis.bar, axis.limit);
            grid.Invalidate();
        }
        break;
    default:
        break;
    }
}

void _BasicGridCtrl::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    CRect rect;
    GetClientRect(&rect);
    ScrollAxis axis{SB_HORZ, m_nCols, m_nFixedCols, GetFixedColumnWidth(), rect.Width(), m_nHScrollMax, GetFirstScrolledCell().col};
    GridScroll(*this, axis, nSBCode, &_BasicGridCtrl::GetColumnWidth);
}

void _BasicGridCtrl::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    CRect rect;
    GetClientRect(&rect);
    ScrollAxis axis{SB_VERT, m_nRows, m_nFixedRows, GetFixedRowHeight(), rect.Height(), m_nVScrollMax, GetFirstScrolledCell().row};
    GridScroll(*this, axis, nSBCode, &_BasicGridCtrl::GetRowHeight);
}

BOOL _BasicGridCtrl::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // A notch of the wheel scrolls three lines.
    for (int i = 0; i < 3; i++)
        SendMessage(WM_VSCROLL, zDelta > 0 ? SB_LINEUP : SB_LINEDOWN);
    return TRUE;
}

LRESULT _BasicGridCtrl::OnSetFont(WPARAM hFont, LPARAM)
{
    LRESULT result = Default();
    LOGFONT lf;
    CFont* pFont = hFont ? CFont::FromHandle(reinterpret_cast<HFONT>(hFont)) : nullptr;
    if (pFont && pFont->GetLogFont(&lf)) {
        m_cellDefault.SetFont(&lf);
        m_cellFixedColDef.SetFont(&lf);
        m_cellFixedRowDef.SetFont(&lf);
        m_cellFixedRowColDef.SetFont(&lf);
        InvalidateGrid();
    }
    return result;
}

LRESULT _BasicGridCtrl::OnGetFont(WPARAM, LPARAM)
{
    CFont* pFont = m_cellDefault.GetDrawingFont();
    return pFont ? (LRESULT)pFont->GetSafeHandle() : 0;
}

void _BasicGridCtrl::AutoSize(int nAutoSizeStyle)
{
    if (!::IsWindow(m_hWnd))
        return;
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);

    // The grid's font at the autosize height becomes the font of every default cell.
    LOGFONT lf;
    CFont* pCurrent = m_cellDefault.GetDrawingFont();
    if (pCurrent && pCurrent->GetLogFont(&lf)) {
        lf.lfHeight = m_nAutoSizeFontHeight;
        CFont font;
        if (font.CreateFontIndirect(&lf))
            SendMessage(WM_SETFONT, (WPARAM)font.GetSafeHandle(), TRUE);
        font.DeleteObject();
    }

    if (nAutoSizeStyle == 0)
        nAutoSizeStyle = m_nAutoSizeStyle;
    int firstRow = (nAutoSizeStyle & 0x1) ? 0 : m_nFixedRows;
    int lastRow = (nAutoSizeStyle & 0x2) ? m_nRows - 1 : m_nFixedRows - 1;
    for (int row = firstRow; row <= lastRow; row++)
        if (GetRowHeight(row) > 0)
            m_arRowHeights[(size_t)row] = 1;

    // Every shown column is measured over every measured row of height above 0. A column's width
    // is the widest extent in it; a row's height is the tallest extent in it, in page mode at least
    // the page's share as it stands after the row's last measured column. Row by row, so that the
    // cells are visited in the order they lie in memory; the result is the same as column by column.
    BOOL pageMode = m_nRowsPerPage > 0 && m_nColsPerPage > 0;
    std::vector<int> measured;
    for (int col = 0; col < m_nCols; col++)
        if (GetColumnWidth(col) > 0) {
            m_arColWidths[(size_t)col] = 0;
            measured.push_back(col);
        }
    // The usual cells' font stays selected, so that measuring them selects nothing.
    CFont* pOldFont = nullptr;
    if (CFont* pFont = m_cellDefault.GetDrawingFont())
        pOldFont = dc.SelectObject(pFont);

    // A cell of the grid's own class that takes its font from its default cell is measured here
    // from its fields, with what its default cell gives read once for the pass: the result is the
    // one GetCellExtent gives. Cells of other classes, with a font of their own, a format that
    // breaks words or a turned font are asked.
    struct DefaultValues
    {
        CFont* pFont;
        DWORD nFormat;
        int nMargin;
        CSize empty;  // the extent of an empty text
        bool bTurned; // the font is turned a quarter
    };
    DefaultValues defaults[4];
    for (int kind = 0; kind < 4; kind++) {
        _BasicGrid5* pDefault = GetDefaultCell((kind & 2) != 0, (kind & 1) != 0);
        const LOGFONT* plf = pDefault->GetFont();
        defaults[kind] = {pDefault->GetDrawingFont(), pDefault->GetFormat(), (int)pDefault->GetMargin(),
                          CSize(pDefault->GetWidth(), pDefault->GetHeight()),
                          plf && (plf->lfEscapement == 900 || plf->lfEscapement == -900)};
    }
    auto cellExtent = [&](_BasicGrid3* pCell) {
        _BasicGrid4* pPlain = PlainCell(pCell);
        if (!pPlain || pPlain->m_pGrid != this || pPlain->m_plfFont)
            return pCell->GetCellExtent(&dc);
        DWORD state = pPlain->m_nState;
        const DefaultValues& values = defaults[((state & GVIS_FIXEDROW) ? 2 : 0) | ((state & GVIS_FIXEDCOL) ? 1 : 0)];
        DWORD nFormat = pPlain->m_nFormat != (DWORD)-1 ? pPlain->m_nFormat : values.nFormat;
        if (values.bTurned || ((nFormat & DT_WORDBREAK) && !(nFormat & DT_SINGLELINE)))
            return pCell->GetCellExtent(&dc);
        CSize size = values.empty;
        if (!pPlain->m_strText.IsEmpty()) {
            if (values.pFont && values.pFont->GetSafeHandle() != dc.GetCurrentFont())
                dc.SelectObject(values.pFont);
            size = dc.GetTextExtent(pPlain->m_strText);
            int margin = pPlain->m_nMargin != (UINT)-1 ? (int)pPlain->m_nMargin + 2 : values.nMargin;
            size.cx += 2 * margin;
            size.cy += 2 * margin;
        }
        if (state & GVIS_FIXED) {
            size.cx += 1;
            size.cy += 1;
        }
        return size;
    };

    for (int row = firstRow; row <= lastRow && !measured.empty(); row++) {
        if (GetRowHeight(row) <= 0)
            continue;
        UINT& height = m_arRowHeights[(size_t)row];
        for (int col : measured) {
            if ((int)height <= 0) // a page share of 0 and no extent hide the row from later columns
                break;
            _BasicGrid3* pCell = GetCell(row, col);
            CSize size = pCell ? cellExtent(pCell) : CSize(0, 0);
            UINT& width = m_arColWidths[(size_t)col];
            if (size.cx > (int)width)
                width = (UINT)size.cx;
            if (pageMode)
                height = (UINT)(rect.Height() / m_nRowsPerPage + 0.000001);
            if (size.cy > (int)height)
                height = (UINT)size.cy;
        }
    }
    if (pOldFont)
        dc.SelectObject(pOldFont);
    long total = 0;
    for (int col = 0; col < m_nCols; col++)
        total += GetColumnWidth(col);
    // Narrow columns are widened to fill the client width; wide ones are left as measured.
    double factor = total > 0 ? (rect.Width() + 0.000001) / (double)total : 0.0;
    for (int col = 0; col < m_nCols; col++) {
        if (factor > 1.0 && total > 0) {
            m_arColWidths[(size_t)col] = (UINT)((m_arColWidths[(size_t)col] + 0.000001) * factor);
            if (pageMode)
                m_arColWidths[(size_t)col] = (UINT)(rect.Width() / m_nColsPerPage + 0.000001);
        }
    }
    UpdateScrollBars();
    InvalidateGrid();
}

// ============================================================================================
// Painting
// ============================================================================================

void _BasicGridCtrl::OnPaint()
{
    CPaintDC dc(this);
    if (m_bDoubleBuffer) {
        CGridMemDC memDC(&dc);
        OnDraw(&memDC);
    } else {
        OnDraw(&dc);
    }
}

BOOL _BasicGridCtrl::OnEraseBkgnd(CDC*)
{
    // Painting covers everything, so erasing first would only flicker.
    return TRUE;
}

void _BasicGridCtrl::OnDraw(CDC* pDC)
{
    CGridMemDC memDC(pDC, TRUE);
    CRect clipRect;
    memDC.GetClipBox(&clipRect);
    memDC.FillSolidRect(&clipRect, pDC->GetBkColor());
    if (!m_bAllowDraw || memDC.GetClipBox(&clipRect) == 0)
        return;
    EraseBackground(&memDC);

    int nFixedRowHeight = GetFixedRowHeight();
    int nFixedColWidth = GetFixedColumnWidth();
    _BasicGridCellId idTopLeft = GetFirstScrolledCell();
    int minVisibleRow = idTopLeft.row;
    int minVisibleCol = idTopLeft.col;
    CRect visRect;
    _BasicGridRange visCellRange = GetVisibleScrolledRange(&visRect);
    int maxVisibleRow = visCellRange.maxRow;
    int maxVisibleCol = visCellRange.maxCol;

    // Draws a row of cells from a first column, each rectangle inclusive and following the last.
    auto drawRow = [&](int row, CRect& rect, int firstCol, int endCol, int startRight, bool clipColumns) {
        rect.right = startRight;
        for (int col = firstCol; col < endCol; col++) {
            int width = GetColumnWidth(col);
            if (width <= 0)
                continue;
            rect.left = rect.right + 1;
            rect.right = rect.left + width - 1;
            if (clipColumns) {
                if (rect.left > clipRect.right)
                    break;
                if (rect.right < clipRect.left)
                    continue;
            }
            if (_BasicGrid3* pCell = GetCell(row, col))
                pCell->Draw(&memDC, m_bPicturesOn, row, col, rect, FALSE);
        }
    };
    // Rows from a first row, skipping hidden ones, with or without the clip test.
    auto drawRows = [&](int firstRow, int endRow, int startBottom, bool clipRows, int firstCol, int endCol, int startRight, bool clipColumns) {
        CRect rect;
        rect.bottom = startBottom;
        for (int row = firstRow; row < endRow; row++) {
            int height = GetRowHeight(row);
            if (height <= 0)
                continue;
            rect.top = rect.bottom + 1;
            rect.bottom = rect.top + height - 1;
            if (clipRows) {
                if (rect.top > clipRect.bottom)
                    break;
                if (rect.bottom < clipRect.top)
                    continue;
            }
            drawRow(row, rect, firstCol, endCol, startRight, clipColumns);
        }
    };
    // The corner, the fixed columns, the fixed rows, then the scrolling cells.
    drawRows(0, m_nFixedRows, -1, false, 0, m_nFixedCols, -1, false);
    drawRows(minVisibleRow, maxVisibleRow + 1, nFixedRowHeight - 1, true, 0, m_nFixedCols, -1, false);
    drawRows(0, m_nFixedRows, -1, true, minVisibleCol, maxVisibleCol + 1, nFixedColWidth - 1, true);
    drawRows(minVisibleRow, maxVisibleRow + 1, nFixedRowHeight - 1, true, minVisibleCol, maxVisibleCol + 1, nFixedColWidth - 1, true);

    // Lines between the scrolling cells; fixed cells draw their own edges.
    CPen pen;
    pen.CreatePen(PS_SOLID, 0, m_crGridLineColour);
    memDC.SelectObject(&pen);
    if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_VERT) {
        int x = nFixedColWidth;
        for (int col = minVisibleCol; col <= maxVisibleCol; col++) {
            if (GetColumnWidth(col) <= 0)
                continue;
            x += GetColumnWidth(col);
            memDC.MoveTo(x - 1, nFixedRowHeight);
            memDC.LineTo(x - 1, visRect.bottom);
        }
    }
    if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_HORZ) {
        int y = nFixedRowHeight;
        for (int row = minVisibleRow; row <= maxVisibleRow; row++) {
            if (GetRowHeight(row) <= 0)
                continue;
            y += GetRowHeight(row);
            memDC.MoveTo(nFixedColWidth, y - 1);
            memDC.LineTo(visRect.right, y - 1);
        }
    }
    memDC.SelectStockObject(NULL_PEN);
    pen.DeleteObject();
}

BOOL _BasicGridCtrl::EraseBackground(CDC* pDC)
{
    CRect clipRect;
    if (pDC->GetClipBox(&clipRect) == 0)
        return FALSE;
    CRect visRect;
    GetVisibleScrolledRange(&visRect);
    int fixedWidth = GetFixedColumnWidth();
    int fixedHeight = GetFixedRowHeight();
    CBrush fixedRowColBack(m_cellFixedRowColDef.GetBackColor());
    CBrush fixedRowBack(m_cellFixedRowDef.GetBackColor());
    CBrush fixedColBack(m_cellFixedColDef.GetBackColor());
    CBrush textBack(m_cellDefault.GetBackColor());
    CBrush outside(m_crWindowColour);

    if (clipRect.left < fixedWidth && clipRect.top < fixedHeight) {
        CRect rect(clipRect.left, clipRect.top, fixedWidth, fixedHeight);
        pDC->FillRect(&rect, &fixedRowColBack);
    }
    if (clipRect.left < fixedWidth && clipRect.top < visRect.bottom) {
        CRect rect(clipRect.left, clipRect.top, fixedWidth, visRect.bottom);
        pDC->FillRect(&rect, &fixedColBack);
    }
    if (clipRect.top < fixedHeight && clipRect.right > fixedWidth && clipRect.left < visRect.right) {
        CRect rect(fixedWidth - 1, clipRect.top, visRect.right, fixedHeight);
        pDC->FillRect(&rect, &fixedRowBack);
    }
    CRect cells;
    if (cells.IntersectRect(&visRect, &clipRect)) {
        CRect rect(std::max(fixedWidth, (int)cells.left), std::max(fixedHeight, (int)cells.top), cells.right, cells.bottom);
        pDC->FillRect(&rect, &textBack);
    }
    if (visRect.right < clipRect.right) {
        CRect rect(visRect.right, clipRect.top, clipRect.right, clipRect.bottom);
        pDC->FillRect(&rect, &outside);
    }
    if (visRect.bottom < clipRect.bottom && clipRect.left < visRect.right) {
        CRect rect(clipRect.left, visRect.bottom, visRect.right, clipRect.bottom);
        pDC->FillRect(&rect, &outside);
    }
    return TRUE;
}

BOOL _BasicGridCtrl::RepaintCell(int nRow, int nCol, CDC* pDC)
{
    if (!m_bAllowDraw || !IsCellVisible(nRow, nCol))
        return FALSE;
    CRect rect;
    if (!GetCellRect(nRow, nCol, &rect))
        return FALSE;
    std::unique_ptr<CClientDC> own;
    if (!pDC) {
        if (!::IsWindow(m_hWnd)) {
            CRect grown(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
            InvalidateRect(&grown, TRUE);
            return TRUE;
        }
        own = std::make_unique<CClientDC>(this);
        pDC = own.get();
    }
    _BasicGrid3* pCell = GetCell(nRow, nCol);
    if (!pCell)
        return TRUE;
    BOOL bResult = pCell->Draw(pDC, m_bPicturesOn, nRow, nCol, rect, TRUE);
    if (nRow >= m_nFixedRows && nCol >= m_nFixedCols) {
        CPen pen(PS_SOLID, 0, m_crGridLineColour);
        CPen* pOldPen = pDC->SelectObject(&pen);
        if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_HORZ) {
            pDC->MoveTo(rect.left, rect.bottom);
            pDC->LineTo(rect.right + 1, rect.bottom);
        }
        if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_VERT) {
            pDC->MoveTo(rect.right, rect.top);
            pDC->LineTo(rect.right, rect.bottom + 1);
        }
        pDC->SelectObject(pOldPen);
    }
    return bResult;
}

// ============================================================================================
// Focus and selection
// ============================================================================================

_BasicGridCellId _BasicGridCtrl::SetFocusCell(int nRow, int nCol)
{
    _BasicGridCellId idPrev = m_idCurrentCell;
    if (nRow != -1 && nRow < m_nFixedRows)
        nRow = m_nFixedRows;
    if (nCol != -1 && nCol < m_nFixedCols)
        nCol = m_nFixedCols;
    m_idCurrentCell = _BasicGridCellId(nRow, nCol);
    // The headers of the focus row and column are drawn pressed, so they follow the focus.
    auto mark = [this](const _BasicGridCellId& cell, const _BasicGridCellId& other, BOOL focused) {
        UINT state = GetItemState(cell.row, cell.col);
        SetItemState(cell.row, cell.col, focused ? state | GVIS_FOCUSED : state & ~GVIS_FOCUSED);
        RepaintCell(cell.row, cell.col);
        if (cell.col != other.col)
            for (int row = 0; row < m_nFixedRows; row++)
                RepaintCell(row, cell.col);
        if (cell.row != other.row)
            for (int col = 0; col < m_nFixedCols; col++)
                RepaintCell(cell.row, col);
    };
    if (IsValid(idPrev))
        mark(idPrev, m_idCurrentCell, FALSE);
    if (IsValid(m_idCurrentCell))
        mark(m_idCurrentCell, idPrev, TRUE);
    return idPrev;
}

void _BasicGridCtrl::SelectCellRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint, BOOL bSelectCells)
{
    CWaitCursor wait;
    std::unique_ptr<CClientDC> dc;
    if (bForceRepaint && ::IsWindow(m_hWnd))
        dc = std::make_unique<CClientDC>(this);
    _BasicGridRange visCellRange;
    if (::IsWindow(m_hWnd))
        visCellRange = GetVisibleScrolledRange();
    auto repaint = [&](int row, int col) {
        if (!visCellRange.IsValid() || !visCellRange.InRange(row, col))
            return;
        if (dc)
            RepaintCell(row, col, dc.get());
        else
            InvalidateCellRect(row, col);
    };
    if (nMinRow >= 0 && nMinRow < m_nFixedRows)
        nMinRow = m_nFixedRows;
    if (nMaxRow >= 0 && nMaxRow < m_nFixedRows)
        nMaxRow = m_nFixedRows;
    if (nMinCol >= 0 && nMinCol < m_nFixedCols)
        nMinCol = m_nFixedCols;
    if (nMaxCol >= 0 && nMaxCol < m_nFixedCols)
        nMaxCol = m_nFixedCols;
    _BasicGridRange newRange(nMinRow, nMinCol, nMaxRow, nMaxCol);

    if (bSelectCells) {
        // Clearing a cell's bit takes it out of the map, so the walk goes over a copy.
        std::vector<std::pair<DWORD, _BasicGridCellId>> entries(m_SelectedCellMap.begin(), m_SelectedCellMap.end());
        for (const auto& [key, cell] : entries) {
            m_SelectedCellMap.erase(key);
            if (!IsValid(cell))
                continue;
            SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) & ~GVIS_SELECTED);
            if (!newRange.InRange(cell))
                repaint(cell.row, cell.col);
        }
    }
    if (nMinRow >= 0 && nMinCol >= 0 && nMaxRow >= 0 && nMaxCol >= 0 && nMaxRow < m_nRows && nMaxCol < m_nCols && nMinCol <= nMaxCol) {
        for (int row = nMinRow; row <= nMaxRow; row++)
            for (int col = nMinCol; col <= nMaxCol; col++) {
                UINT state = GetItemState(row, col);
                if (((state & GVIS_SELECTED) != 0) == (bSelectCells != 0))
                    continue;
                SetItemState(row, col, bSelectCells ? state | GVIS_SELECTED : state & ~GVIS_SELECTED);
                repaint(row, col);
            }
    }
}

void _BasicGridCtrl::ExtendSelection(_BasicGridCellId cell)
{
    switch (m_MouseMode) {
    case 1:
        SelectAllCells();
        break;
    case 2:
        SelectColumns(cell);
        break;
    case 3:
        SelectRows(cell);
        break;
    case 4:
        SelectFromAnchor(cell);
        break;
    default:
        break;
    }
}

void _BasicGridCtrl::SelectAllCells()
{
    SelectCellRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1, FALSE, TRUE);
}

void _BasicGridCtrl::SelectColumns(_BasicGridCellId currentCell, BOOL bForceRedraw, BOOL bSelectCells)
{
    if (currentCell.col < m_nFixedCols || !IsValid(currentCell))
        return;
    SelectCellRange(m_nFixedRows, std::min(m_SelectionStartCell.col, currentCell.col), m_nRows - 1,
                    std::max(m_SelectionStartCell.col, currentCell.col), bForceRedraw, bSelectCells);
}

void _BasicGridCtrl::SelectRows(_BasicGridCellId currentCell, BOOL bForceRedraw, BOOL bSelectCells)
{
    if (currentCell.row < m_nFixedRows || !IsValid(currentCell))
        return;
    SelectCellRange(std::min(m_SelectionStartCell.row, currentCell.row), m_nFixedCols,
                    std::max(m_SelectionStartCell.row, currentCell.row), m_nCols - 1, bForceRedraw, bSelectCells);
}

void _BasicGridCtrl::SelectFromAnchor(_BasicGridCellId currentCell, BOOL bForceRedraw, BOOL bSelectCells)
{
    if (currentCell.row < m_nFixedRows || currentCell.col < m_nFixedCols || !IsValid(currentCell))
        return;
    SelectCellRange(std::min(m_SelectionStartCell.row, currentCell.row), std::min(m_SelectionStartCell.col, currentCell.col),
                    std::max(m_SelectionStartCell.row, currentCell.row), std::max(m_SelectionStartCell.col, currentCell.col),
                    bForceRedraw, bSelectCells);
}

void _BasicGridCtrl::ClearSelection()
{
    SelectCellRange(-1, -1, -1, -1, FALSE, TRUE);
    SetFocusCell(-1, -1);
}

void _BasicGridCtrl::SelectCell(int nRow, int nCol)
{
    m_LeftClickDownCell = _BasicGridCellId(nRow, nCol);
    if (!IsValid(m_LeftClickDownCell))
        return;
    m_SelectionStartCell = m_LeftClickDownCell;
    m_MouseMode = 4;
    ExtendSelection(m_LeftClickDownCell);
}

LRESULT _BasicGridCtrl::NotifyOwner(int nRow, int nCol, int nCode)
{
    if (!::IsWindow(m_hWnd))
        return 0;
    _BasicGridNotify notify;
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = (UINT_PTR)GetDlgCtrlID();
    notify.hdr.code = (UINT)nCode;
    notify.iRow = nRow;
    notify.iColumn = nCol;
    CWnd* pOwner = GetOwner();
    if (!pOwner || !::IsWindow(pOwner->m_hWnd))
        return 0;
    return pOwner->SendMessage(WM_NOTIFY, notify.hdr.idFrom, (LPARAM)&notify);
}

void _BasicGridCtrl::OnFixedColumnClick(_BasicGridCellId& cell)
{
    if (!IsValid(cell))
        return;
    m_MouseMode = cell.row < m_nFixedRows ? 1 : 3;
    ExtendSelection(cell);
}

void _BasicGridCtrl::OnFixedRowClick(_BasicGridCellId& cell)
{
    if (!IsValid(cell))
        return;
    m_MouseMode = cell.col < m_nFixedCols ? 1 : 2;
    ExtendSelection(cell);
}

// ============================================================================================
// Mouse and other messages
// ============================================================================================

void _BasicGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    m_LeftClickDownCell = HitTestCell(point, TRUE);
    if (!IsValid(m_LeftClickDownCell))
        return;
    if (!(nFlags & MK_SHIFT))
        m_SelectionStartCell = m_LeftClickDownCell;
    else if (!IsValid(m_SelectionStartCell))
        m_SelectionStartCell = m_idCurrentCell;
    if (_BasicGrid3* pCell = GetCell(m_LeftClickDownCell.row, m_LeftClickDownCell.col))
        pCell->OnClickDown(GetPointInCell(m_LeftClickDownCell.row, m_LeftClickDownCell.col, point));
    m_MouseMode = 4;
    ExtendSelection(m_LeftClickDownCell);
}

// A button-up: the focus moves to the scrolling cell at (or below and right of) the point, the
// cell hears of it, and the owner is told; outside all cells only the owner hears (-1, -1).
static void GridButtonUp(_BasicGridCtrl& grid, CPoint point, int nCode, void (_BasicGrid3::*onUp)(CPoint))
{
    _BasicGridCellId cell = grid.HitTestCell(point, TRUE);
    if (!grid.IsValid(cell)) {
        grid.NotifyOwner(-1, -1, nCode);
        return;
    }
    grid.SetFocusCell(-1, -1);
    grid.SetFocusCell(std::max(cell.row, grid.GetFixedRowCount()), std::max(cell.col, grid.GetFixedColumnCount()));
    if (_BasicGrid3* pCell = grid.GetCell(cell.row, cell.col))
        (pCell->*onUp)(grid.GetPointInCell(cell.row, cell.col, point));
    grid.NotifyOwner(cell.row, cell.col, nCode);
}

void _BasicGridCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    GridButtonUp(*this, point, (int)NM_CLICK, &_BasicGrid3::OnClickUp);
}

void _BasicGridCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonUp(nFlags, point);
    GridButtonUp(*this, point, (int)NM_RCLICK, &_BasicGrid3::OnRightClickUp);
}

void _BasicGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    _BasicGridCellId cell = HitTestCell(point, TRUE);
    if (!IsValid(cell))
        return;
    if (_BasicGrid3* pCell = GetCell(cell.row, cell.col))
        pCell->OnDoubleClick(GetPointInCell(cell.row, cell.col, point));
    HWND hWnd = m_hWnd;
    NotifyOwner(cell.row, cell.col, (int)NM_DBLCLK);
    // The owner may have closed the window that holds the grid.
    if (::IsWindow(hWnd))
        CWnd::OnLButtonDblClk(nFlags, point);
}

BOOL _BasicGridCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest != HTCLIENT)
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    _BasicGridCellId cell = HitTestCell(point, TRUE);
    if (IsValid(cell))
        if (_BasicGrid3* pCell = GetCell(cell.row, cell.col))
            return pCell->OnSetCursor();
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

UINT _BasicGridCtrl::OnGetDlgCode()
{
    if (m_bHandleTabKey && !(GetKeyState(VK_CONTROL) & 0x8000))
        return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void _BasicGridCtrl::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    _BasicGrid5* cells[] = {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef};
    for (_BasicGrid5* pCell : cells) {
        if (pCell->GetTextColor() == m_crWindowText)
            pCell->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        if (pCell->GetBackColor() == m_crWindowBack)
            pCell->SetBackColor(GetSysColor(COLOR_WINDOW));
    }
    if (m_crWindowColour == m_crShadow)
        m_crWindowColour = GetSysColor(COLOR_3DSHADOW);
    m_crWindowText = GetSysColor(COLOR_WINDOWTEXT);
    m_crWindowBack = GetSysColor(COLOR_WINDOW);
    m_cr3DFace = GetSysColor(COLOR_3DFACE);
    m_crShadow = GetSysColor(COLOR_3DSHADOW);
}

void _BasicGridCtrl::OnCaptureChanged(CWnd* pWnd)
{
    if ((!pWnd || pWnd->m_hWnd != m_hWnd) && m_nTimerID != 0) {
        KillTimer(m_nTimerID);
        m_nTimerID = 0;
    }
}

void _BasicGridCtrl::OnTimer(UINT_PTR nIDEvent)
{
    CPoint point;
    if (nIDEvent != GRID_TIMER_ID || !GetCursorPos(&point))
        return;
    ScreenToClient(&point);
    CRect rect;
    GetClientRect(&rect);
    int fixedHeight = GetFixedRowHeight();
    int fixedWidth = GetFixedColumnWidth();
    if (point.y > rect.bottom || point.y < fixedHeight) {
        if (point.y > rect.bottom) {
            SendMessage(WM_KEYDOWN, VK_DOWN);
            point.y = rect.bottom;
        } else {
            SendMessage(WM_KEYDOWN, VK_UP);
            point.y = fixedHeight + 1;
        }
        ExtendSelection(HitTestCell(std::min((int)rect.right, std::max((int)rect.left, (int)point.x)), point.y, TRUE));
    }
    if (point.x > rect.right || point.x < fixedWidth) {
        if (point.x > rect.right) {
            SendMessage(WM_KEYDOWN, VK_RIGHT);
            point.x = rect.right;
        } else {
            SendMessage(WM_KEYDOWN, VK_LEFT);
            point.x = fixedWidth + 1;
        }
        ExtendSelection(HitTestCell(point.x, std::min((int)rect.bottom, std::max((int)rect.top, (int)point.y)), TRUE));
    }
}
