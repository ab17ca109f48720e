#pragma once
// The on-screen front end over Qt 6 Widgets. It mirrors the window tree: every window record gets
// a peer widget (a top-level window for frames and dialogs, a Qt control of the same kind for each
// control class), kept in step through the window layer's front-end interface. The record stays
// the truth: a peer only shows it, and what a person does at a peer reaches the system as the
// user actions (UserClick, UserSelect, UserKey, UserMouse) or as the window messages Windows
// would send (characters, scrolling, closing), so the system sees exactly what the tests drive.
// Qt's own handling of input at a peer is held back; after the system has handled the input the
// peer shows the record again.
//
// Attached, it also runs the message loop on Qt's event loop (the input waiter: modal loops nest,
// the posted queue is pumped, timers fire on the real clock, the end of a started program wakes
// the loop at once, idle processing runs when the queue is empty) and, when asked, shows message
// boxes on screen.

#include "platform/qt/QtPainting.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/ImageList.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>
#include <set>
#include <vector>

class QPainter;

class CFileDialog;
class CPrintDialog;
class CStatusBar;
struct ClipboardBridge;
struct WindowRecord;

// Whether there is a display to show windows on: X or Wayland. Without one a program runs headless.
bool AfxHasDisplay();

// What a program adds to the peers of windows of its own kinds (the browser engine that shows a
// page view's page): told of every window change after the front end has brought the window's
// peer up to date, and of a peer going. Kept out of the front end so that programs without it do
// not link what it needs.
class CQtPeerExtension
{
public:
    virtual ~CQtPeerExtension() = default;
    // The window changed (Created included); its peer widget may be NULL (none yet, or gone).
    virtual void PeerChanged(HWND hWnd, QWidget* pPeer, WindowChange change) = 0;
};

// Files of CQtFrontEnd:
//   platform/qt/QtFrontEnd.cpp
//   platform/qt/QtPrinting.cpp
//   platform/qt/QtFileDialog.cpp
class CQtFrontEnd : public QObject, public CFrontEnd
{
public:
    struct Options
    {
        // Message boxes and popup menus shown on screen (a program run). Tests keep the strict
        // headless services.
        bool bPresentMessageBoxes = true;
        // The message loop waits on Qt's event loop. Off, modal loops behave as headless.
        bool bRunMessageLoop = true;
    };

    // Needs a QApplication. Attaches itself to the window layer; detaches when destroyed.
    CQtFrontEnd();
    explicit CQtFrontEnd(const Options& options);
    ~CQtFrontEnd() override;

    void WindowChanged(HWND hWnd, WindowChange change) override;
    CSize DialogBaseUnits(const LOGFONT& font) override;
    void WindowPainted(HWND hWnd, const CDisplayList& list, LPCRECT lpUpdate) override;
    void KeepPainted() override;
    void PaintNow(HWND hWnd) override;
    void CursorChanged() override;
    void WindowScrolled(HWND hWnd, int dx, int dy, LPCRECT lpRect) override;
    int VerticalThumbHeight() override;
    BOOL RenderWindow(HWND hWnd, BitmapPixels& pixels) override;


    // Extensions are told of window changes in the order they were added; the caller keeps each
    // alive while it is added.
    void AddPeerExtension(CQtPeerExtension* pExtension);
    void RemovePeerExtension(CQtPeerExtension* pExtension);

    // The peer widget of a window, or NULL.
    QWidget* PeerWidget(HWND hWnd) const;
    // Brings every peer whose record changed up to date now (they are otherwise brought up to date
    // once the system has finished handling the current input).
    void Flush();

    // Paints a window's peer: its client area from the window's surface, which keeps what the
    // window drew (WM_PAINT sent first when the window needs painting), then what its class
    // draws over it (a status bar's panes, a document window's caption).
    void PaintWindow(HWND hWnd, QPainter& painter, const QRect& rect);
    // A status bar's panes: their boxes and texts, as the bar keeps them.
    void PaintStatusBar(CStatusBar& bar, QPainter& painter);
    // The frame and caption of a document window in the MDI area.
    void PaintChildCaption(const WindowRecord& w, QPainter& painter);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Qt's file chooser in place of the layer's file dialog: its folder, file types, title and
    // default extension; TRUE with the chosen path, FALSE when the person cancelled. A program run
    // presents every file dialog so (with the message boxes); a test may install it itself.
    BOOL PresentFileDialog(CFileDialog& dialog, CString& chosenPath);

    class Peer;

private:
    void ApplyWindowChange(HWND hWnd, WindowChange change);
    Peer* Find(HWND hWnd) const;
    void Create(HWND hWnd);
    void Destroy(HWND hWnd);
    void MarkDirty(HWND hWnd);
    // Raises a shown top-level peer, makes it Qt's active window and gives the keyboard to the
    // peer of the record's focus window within it.
    void ActivatePeer(HWND hWnd);
    void ScheduleFlush();
    BOOL WaitForInput();
    // Qt's print dialog in place of the layer's own (a program run; tests keep the layer's dialog).
    BOOL PresentPrintDialog(CPrintDialog& dialog, CString& strPrinter);
    int PresentMessageBox(const struct MessageBoxRecord& box);
    UINT PresentPopupMenu(HMENU hMenu, int x, int y);
    void SyncMenuBar(Peer& peer, const struct WindowRecord& w);
    void SyncScrollBars(Peer& peer, const struct WindowRecord& w);
    void WatchInput(QWidget* widget);
    // The surface of a window's client area, sized to it; false for a window without one.
    bool PrepareSurface(Peer& peer, const WindowRecord& w);
    // Asks the control-colour message, as painting a window asks it, and shows the answer: a
    // dialog's face, a control's background brush and text colour.
    void ApplyControlColors(HWND hWnd);
    // Image nIndex of an image list at the list's size, on its background colour; null when
    // there is no such image.
    QIcon ImageListIcon(HIMAGELIST hImageList, int nIndex);
    // The caret moved, showed, hid or went: its window repaints, and it blinks from visible.
    void CaretChanged(HWND hWnd);
    // Draws the caret over its window's client area while it is shown and in its visible phase.
    void PaintCaret(const WindowRecord& w, QPainter& painter);

    Options m_options;
    std::vector<CQtPeerExtension*> m_extensions;
    std::map<HWND, std::unique_ptr<Peer>> m_peers;
    std::set<HWND> m_dirty;
    bool m_bFlushScheduled = false;
    bool m_bIdlePending = false;
    int m_nInputDepth = 0;
    int m_nPaintOnly = 0;       // inside KeepPainted: the person's input waits
    bool m_bBusyCursor = false; // the busy cursor is shown over the application
    bool m_bSysColorChangePending = false; // WM_SYSCOLORCHANGE waits to be sent
    std::map<int, COLORREF> m_headlessSysColors; // the system colours before the palette's, put back at the end
    CQtTextMeasure m_measure;
    HWND m_hPainting = nullptr; // the window whose paint event runs
    std::map<HICON, QImage> m_iconImages; // the program's icons, read once
    QTimer* m_pCaretTimer = nullptr;      // the caret's blinking
    bool m_bCaretOn = true;               // the caret's blink phase: visible
    HWND m_hCaretWindow = nullptr;        // the window the caret was last drawn for
    // The program's clipboard and the system's: CF_TEXT's CR LF against the system's line feeds.
    ClipboardBridge* m_pClipboardBridge = nullptr;
    bool m_bSystemClipboardChanged = false; // another program put something there since
    bool m_bPuttingClipboard = false;       // the program itself is putting text there
};
