#pragma once
// CScrollingDlg: the base of dialogs whose template may be larger than the room they get. It turns
// the modal dialog into a resizable window with a size grip and scroll bars over the template's
// area: horizontally in steps of 8 pixels, vertically in steps of 4. The ranges are computed once,
// when the dialog opens, from the design area (the client area less 100 pixels at the bottom).
//
// CSizeGripBar: the grip in the corner; a drag on it sizes the dialog.

#include "platform/gdi/Geometry.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScrollBar.h"

class CSizeGripBar : public CScrollBar
{
protected:
    // Whatever point is asked about, the grip is the bottom-right corner of the frame.
    LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

class CScrollingDlg : public CDialog
{
public:
    CScrollingDlg(UINT nIDTemplate, CWnd* pParent = nullptr);

    // Scrolls the contents back to the origin and puts both positions and thumbs at 0.
    void ResetScrollPosition();
    // Ranges, maxima and the grip from the design area; positions are held within the maxima.
    void RecalcScrollRanges();

    int m_nHorzRange = 0;
    int m_nVertRange = 0;
    int m_nVertMax = 0;
    int m_nHorzMax = 0;
    int m_nVertPos = 0;
    int m_nHorzPos = 0;
    CRect m_rcDesign;
    // The relayout on a size change runs only while this is set; nothing sets it, so a resized
    // dialog keeps its ranges and positions.
    int m_bLayoutReady = 0;
    CSizeGripBar m_wndSizeGrip;

protected:
    // Paints a minimised dialog as its icon, centred; FALSE (nothing painted) when it is not
    // minimised.
    BOOL PaintIconic(HICON hIcon);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};
