#pragma once
// The print preview: a window of its own above the program's main window that shows the pages of
// a job, one at a time, scaled to fit, with Next Page, Prev Page, Print... and Close. Print closes
// the preview and runs File > Print of the view the pages came from; Close (or closing the window)
// ends the preview. Headless, the pages and the page shown are read from the window
// (AfxGetPrintPreview) and its buttons are clicked as a user would.

#include "platform/gdi/DisplayList.h"
#include "platform/ui/Wnd.h"

#include <vector>

class CView;

// The ids of the preview's buttons, as the class library numbers them.
#define AFX_ID_PREVIEW_CLOSE 0xE300
#define AFX_ID_PREVIEW_NEXT 0xE302
#define AFX_ID_PREVIEW_PREV 0xE303
#define AFX_ID_PREVIEW_PRINT 0xE304

class CPrintPreviewWnd : public CWnd
{
public:
    // Opens the preview of the pages printed from pView; the window deletes itself when closed.
    static CPrintPreviewWnd* Open(CView* pView, const CString& title, std::vector<CDisplayList> pages);
    ~CPrintPreviewWnd() override;

    const std::vector<CDisplayList>& GetPages() const { return m_pages; }
    // The page shown, from 0.
    int GetCurrentPage() const { return m_nPage; }
    // Where the page is shown and at which scale, in client pixels.
    CRect GetPageRect() const;

    void OnNextPage();
    void OnPrevPage();
    void OnPrint();
    void OnClosePreview();
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();

protected:
    void PostNcDestroy() override;
    void ShowPage(int nPage);
    void LayoutButtons();

    CView* m_pView = nullptr;
    HWND m_hView = nullptr;
    std::vector<CDisplayList> m_pages;
    int m_nPage = 0;
    CWnd* m_buttons[4] = {};

    DECLARE_MESSAGE_MAP()
};

// The open preview, or NULL.
CPrintPreviewWnd* AfxGetPrintPreview();
