#include "platform/ui/PrintPreview.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/Button.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Printing.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"

#include <algorithm>

namespace {

CPrintPreviewWnd*& OpenPreview()
{
    static CPrintPreviewWnd* preview = nullptr;
    return preview;
}

const int kPrintPreviewBarHeight = 32;
const int kMargin = 12;
// The page in screen pixels.
const int kPageWidth = AFX_PRINTER_PAGE_WIDTH * 96 / AFX_PRINTER_DPI;
const int kPageHeight = AFX_PRINTER_PAGE_HEIGHT * 96 / AFX_PRINTER_DPI;

} // namespace

BEGIN_MESSAGE_MAP(CPrintPreviewWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_BN_CLICKED(AFX_ID_PREVIEW_NEXT, OnNextPage)
    ON_BN_CLICKED(AFX_ID_PREVIEW_PREV, OnPrevPage)
    ON_BN_CLICKED(AFX_ID_PREVIEW_PRINT, OnPrint)
    ON_BN_CLICKED(AFX_ID_PREVIEW_CLOSE, OnClosePreview)
END_MESSAGE_MAP()

CPrintPreviewWnd* AfxGetPrintPreview()
{
    return OpenPreview();
}

CPrintPreviewWnd* CPrintPreviewWnd::Open(CView* pView, const CString& title, std::vector<CDisplayList> pages)
{
    // One preview at a time, as the class library has it.
    if (CPrintPreviewWnd* open = OpenPreview())
        open->DestroyWindow();
    auto* preview = new CPrintPreviewWnd;
    preview->m_pView = pView;
    preview->m_hView = pView ? pView->m_hWnd : nullptr;
    preview->m_pages = std::move(pages);
    CWnd* pMain = AfxGetMainWnd();
    CString caption = title.IsEmpty() ? CString("Print Preview") : title + " - Print Preview";
    if (!preview->CreateEx(0, nullptr, caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 20, 720, 900,
                           pMain ? pMain->m_hWnd : nullptr, nullptr)) {
        delete preview;
        return nullptr;
    }
    OpenPreview() = preview;
    const struct {
        UINT id;
        const char* text;
    } buttons[] = {{AFX_ID_PREVIEW_PRINT, "&Print..."},
                   {AFX_ID_PREVIEW_NEXT, "&Next Page"},
                   {AFX_ID_PREVIEW_PREV, "Pre&v Page"},
                   {AFX_ID_PREVIEW_CLOSE, "&Close"}};
    for (int i = 0; i < 4; ++i) {
        auto* button = new CButton;
        button->Create(buttons[i].text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 0, 0), preview, buttons[i].id);
        preview->m_buttons[i] = button;
    }
    preview->LayoutButtons();
    preview->ShowPage(0);
    return preview;
}

CPrintPreviewWnd::~CPrintPreviewWnd()
{
    for (CWnd* button : m_buttons)
        delete button;
    if (OpenPreview() == this)
        OpenPreview() = nullptr;
}

void CPrintPreviewWnd::PostNcDestroy()
{
    if (OpenPreview() == this)
        OpenPreview() = nullptr;
    delete this;
}

void CPrintPreviewWnd::LayoutButtons()
{
    int x = 8;
    for (CWnd* button : m_buttons) {
        if (button && button->m_hWnd)
            button->MoveWindow(x, 4, 90, kPrintPreviewBarHeight - 8);
        x += 96;
    }
}

CRect CPrintPreviewWnd::GetPageRect() const
{
    CRect client;
    GetClientRect(&client);
    int width = std::max<int>(1, client.Width() - 2 * kMargin);
    int height = std::max<int>(1, client.Height() - kPrintPreviewBarHeight - 2 * kMargin);
    // The whole page, as large as the window lets it be.
    double scale = std::min((double)width / kPageWidth, (double)height / kPageHeight);
    int w = std::max(1, (int)(kPageWidth * scale));
    int h = std::max(1, (int)(kPageHeight * scale));
    int left = (client.Width() - w) / 2;
    int top = kPrintPreviewBarHeight + kMargin;
    return CRect(left, top, left + w, top + h);
}

void CPrintPreviewWnd::ShowPage(int nPage)
{
    m_nPage = std::clamp(nPage, 0, std::max(0, (int)m_pages.size() - 1));
    // Prev and Next are there while there is a page that way.
    if (m_buttons[1])
        m_buttons[1]->EnableWindow(m_nPage + 1 < (int)m_pages.size());
    if (m_buttons[2])
        m_buttons[2]->EnableWindow(m_nPage > 0);
    Invalidate(TRUE);
}

void CPrintPreviewWnd::OnNextPage()
{
    ShowPage(m_nPage + 1);
}

void CPrintPreviewWnd::OnPrevPage()
{
    ShowPage(m_nPage - 1);
}

void CPrintPreviewWnd::OnPrint()
{
    HWND hView = m_hView;
    CView* pView = m_pView;
    DestroyWindow();
    if (hView && IsWindow(hView) && pView)
        pView->OnFilePrint();
}

void CPrintPreviewWnd::OnClosePreview()
{
    DestroyWindow();
}

void CPrintPreviewWnd::OnClose()
{
    DestroyWindow();
}

void CPrintPreviewWnd::OnSize(UINT, int, int)
{
    LayoutButtons();
    Invalidate(TRUE);
}

void CPrintPreviewWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(128, 128, 128));
    CRect bar(0, 0, client.right, kPrintPreviewBarHeight);
    dc.FillSolidRect(&bar, GetSysColor(COLOR_BTNFACE));
    CRect page = GetPageRect();
    CRect shadow(page);
    shadow.OffsetRect(3, 3);
    dc.FillSolidRect(&shadow, RGB(64, 64, 64));
    dc.FillSolidRect(&page, RGB(255, 255, 255));
    CString number;
    number.Format("Page %d of %d", m_pages.empty() ? 0 : m_nPage + 1, (int)m_pages.size());
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(8 + 4 * 96 + 8, 10, number);
    if (m_pages.empty())
        return;
    int saved = dc.SaveDC();
    dc.IntersectClipRect(&page);
    dc.PlayDisplayList(m_pages[(size_t)m_nPage], (double)page.Width() / kPageWidth, POINT{page.left, page.top});
    dc.RestoreDC(saved);
}
