#include "platform/qt/QtFrontEnd.h"

#include "platform/ui/FileDialog.h"
#include "platform/qt/QtPrinting.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/SysColor.h"
#include "platform/sys/LoopWake.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtPainting.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Printing.h"
#include "platform/ui/SysColorChange.h"
#include "platform/ui/Caret.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ControlProcs.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WinThread.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WindowTable.h"

#include <QImage>
#include <functional>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethod>
#include <QStyleHints>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTextBlock>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

const char* const kHwndProperty = "orvoHwnd";

enum class PeerKind
{
    TopLevel,
    Window,
    Static,
    Frame,
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    LineEdit,
    TextEdit,
    ListBox,
    ComboEdit,
    ComboList,
    ComboSimple,
    ScrollBar,
    Progress,
    Tree,
};


QColor ColorOf(COLORREF c)
{
    return QColor((int)(c & 0xFF), (int)((c >> 8) & 0xFF), (int)((c >> 16) & 0xFF));
}

QColor SysColor(int index)
{
    return ColorOf(GetSysColor(index));
}

PeerKind KindOf(const WindowRecord& w)
{
    if (!w.hParent)
        return PeerKind::TopLevel;
    if (WindowClassIs(w, "STATIC")) {
        UINT type = w.style & SS_TYPEMASK;
        if ((type >= SS_BLACKRECT && type <= SS_WHITEFRAME) || (type >= SS_ETCHEDHORZ && type <= SS_ETCHEDFRAME))
            return PeerKind::Frame;
        // A picture static paints its picture itself, as an owner-drawn button does.
        if (type == SS_ICON || type == SS_BITMAP)
            return PeerKind::Window;
        return PeerKind::Static;
    }
    if (WindowClassIs(w, "BUTTON")) {
        switch (w.style & BS_TYPEMASK) {
        case BS_GROUPBOX:
            return PeerKind::GroupBox;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            return PeerKind::CheckBox;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return PeerKind::RadioButton;
        case BS_OWNERDRAW:
            return PeerKind::Window;
        }
        return PeerKind::PushButton;
    }
    if (WindowClassIs(w, "EDIT"))
        return (w.style & ES_MULTILINE) ? PeerKind::TextEdit : PeerKind::LineEdit;
    if (WindowClassIs(w, "LISTBOX"))
        return PeerKind::ListBox;
    if (WindowClassIs(w, "COMBOBOX")) {
        switch (w.style & 0x3) {
        case CBS_SIMPLE:
            return PeerKind::ComboSimple;
        case CBS_DROPDOWN:
            return PeerKind::ComboEdit;
        }
        return PeerKind::ComboList;
    }
    if (WindowClassIs(w, "SCROLLBAR"))
        return PeerKind::ScrollBar;
    if (WindowClassIs(w, "msctls_progress32"))
        return PeerKind::Progress;
    if (WindowClassIs(w, "SysTreeView32"))
        return PeerKind::Tree;
    return PeerKind::Window;
}


// The text of a line of a list or combo box.
CString ListText(HWND hWnd, UINT lenMessage, UINT textMessage, int index)
{
    int length = (int)SendMessage(hWnd, lenMessage, (WPARAM)index);
    if (length < 0)
        return CString();
    CString text;
    SendMessage(hWnd, textMessage, (WPARAM)index, (LPARAM)text.GetBuffer(length));
    text.ReleaseBuffer();
    return text;
}

// A byte position of UTF-8 text as a position in its UTF-16 form.
int CharPos(const CString& text, int bytePos)
{
    bytePos = std::clamp(bytePos, 0, text.GetLength());
    return QString::fromUtf8(text.GetString(), bytePos).size();
}

CPoint ClientPoint(const QPoint& p)
{
    return CPoint(p.x(), p.y());
}

// The modifier keys a person holds stay down in the key state until released, so that a handler
// asking GetKeyState learns of them whatever message it serves (a click, a key, a menu command).
// A press or release of the modifier key itself decides; any other key or mouse event brings the
// state in line with the modifiers it carries, in case a release went to another application.
void TrackModifierKeys(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const bool down = type == QEvent::KeyPress;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Shift:
            AfxSetKeyHeld(VK_SHIFT, down);
            return;
        case Qt::Key_Control:
            AfxSetKeyHeld(VK_CONTROL, down);
            return;
        case Qt::Key_Alt:
            AfxSetKeyHeld(VK_MENU, down);
            return;
        default:
            break;
        }
    } else if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
               type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove && type != QEvent::Wheel) {
        return;
    }
    const Qt::KeyboardModifiers mods = static_cast<QInputEvent*>(event)->modifiers();
    AfxSetKeyHeld(VK_SHIFT, (mods & Qt::ShiftModifier) != 0);
    AfxSetKeyHeld(VK_CONTROL, (mods & Qt::ControlModifier) != 0);
    AfxSetKeyHeld(VK_MENU, (mods & Qt::AltModifier) != 0);
}

UINT MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    UINT keys = 0;
    if (buttons & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        keys |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (mods & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

// The virtual key of a Qt key; 0 for keys without one.
UINT VirtualKeyOf(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return (UINT)('A' + key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (UINT)('0' + key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return (UINT)(VK_F1 + key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Plus:
        return VK_ADD;
    case Qt::Key_Minus:
        return VK_SUBTRACT;
    case Qt::Key_Asterisk:
        return VK_MULTIPLY;
    }
    return 0;
}

// Posts the characters of a text to the window with the focus, one code point each, as the
// keyboard or an input method delivers them, and handles what they cause.
void PostCharacters(const QString& text)
{
    for (char32_t ch : text.toUcs4()) {
        HWND hFocus = GetFocus();
        if (!hFocus)
            return;
        PostMessage(hFocus, WM_CHAR, (WPARAM)ch, 1);
        AfxPumpPendingMessages();
    }
}

// Whether windows go to a desktop that can maximize them (not the offscreen platform of the tests,
// whose pictures keep the sizes the program gave).
bool HasWindowManager()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The byte position in a window's text of a position in the text its peer shows (UTF-16 units,
// and one line feed where the text has CR LF).
int BytePosOfShown(const CString& text, int shownPos)
{
    int units = 0, i = 0;
    const int length = text.GetLength();
    while (i < length && units < shownPos) {
        if (text[i] == '\r' && i + 1 < length && text[i + 1] == '\n') {
            i += 2;
            units += 1;
            continue;
        }
        const int next = NextCharPos(text, i);
        units += next - i == 4 ? 2 : 1; // a character beyond the first plane is two UTF-16 units
        i = next;
    }
    return i;
}

// A person selected text in an edit peer with the mouse, as the platform's fields let one (a
// click places the caret, a drag, a double and a triple click select): the window's selection
// follows, as it would under the same clicks on Windows. Selections send no notification.
void TakeShownSelection(HWND hWnd, int anchor, int cursor, bool comboEdit)
{
    if (!AfxFindWindow(hWnd))
        return;
    const CString text = AfxGetWindowText(hWnd);
    const int from = BytePosOfShown(text, anchor), to = BytePosOfShown(text, cursor);
    if (comboEdit)
        SendMessage(hWnd, CB_SETEDITSEL, 0, MAKELPARAM(from, to));
    else
        SendMessage(hWnd, EM_SETSEL, (WPARAM)from, (LPARAM)to);
}

void FollowLineSelection(QObject* context, QLineEdit* edit, HWND hWnd, bool comboEdit)
{
    auto take = [edit, hWnd, comboEdit] {
        const int cursor = edit->cursorPosition();
        int anchor = cursor;
        if (edit->hasSelectedText())
            anchor = edit->selectionStart() == cursor ? edit->selectionEnd() : edit->selectionStart();
        TakeShownSelection(hWnd, anchor, cursor, comboEdit);
    };
    QObject::connect(edit, &QLineEdit::selectionChanged, context, take);
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, context, take);
}

// The lines a drop-down list shows at least when it has them.
const int kDroppedLinesAtLeast = 20;

// The band of a top-level window's menu bar, which its peer shows above the client area.
int MenuBand(const WindowRecord& w)
{
    return !w.hParent && w.hMenu ? GetSystemMetrics(SM_CYMENU) : 0;
}

// A menu command chosen by a person: to the window the menu belongs to, as Windows sends it (the
// main window's through UserCommand, which also asks its update handler first).
void SendMenuCommand(HWND hOwner, UINT nID)
{
    CWnd* pMain = AfxGetMainWnd();
    if (pMain && pMain->m_hWnd == hOwner) {
        UserCommand(nID);
        return;
    }
    if (AfxIsWindowReachable(hOwner)) {
        PostMessage(hOwner, WM_COMMAND, MAKEWPARAM(nID, 0), 0);
        AfxPumpPendingMessages();
    }
}

CString MenuText(HMENU hMenu, int nPos)
{
    char buffer[512];
    int length = GetMenuString(hMenu, (UINT)nPos, buffer, sizeof buffer, MF_BYPOSITION);
    return CString(buffer, std::max(0, length));
}

// Fills a Qt menu with the entries of a menu as they stand now; the owner's update handlers set
// their states first (WM_INITMENUPOPUP), and popups fill when they open. pChosen, when given,
// receives the command chosen instead of it being sent.
void FillMenu(QMenu* menu, HMENU hMenu, HWND hOwner, int nIndex, UINT* pChosen)
{
    menu->clear();
    if (IsWindow(hOwner))
        SendMessage(hOwner, WM_INITMENUPOPUP, (WPARAM)hMenu, MAKELPARAM(nIndex, FALSE));
    int count = GetMenuItemCount(hMenu);
    for (int i = 0; i < count; ++i) {
        UINT state = GetMenuState(hMenu, (UINT)i, MF_BYPOSITION);
        // A popup's state carries its item count in the high byte, which can look like the
        // separator flag: only a plain item is a separator.
        if (!(state & MF_POPUP) && (state & MF_SEPARATOR)) {
            menu->addSeparator();
            continue;
        }
        QString text = AfxQtString(MenuText(hMenu, i));
        if (HMENU hSub = GetSubMenu(hMenu, i)) {
            QMenu* sub = menu->addMenu(text);
            QObject::connect(sub, &QMenu::aboutToShow, sub, [=] { FillMenu(sub, hSub, hOwner, i, pChosen); });
            continue;
        }
        UINT nID = GetMenuItemID(hMenu, i);
        QAction* action = menu->addAction(text);
        action->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
        action->setCheckable((state & MF_CHECKED) != 0);
        action->setChecked((state & MF_CHECKED) != 0);
        QObject::connect(action, &QAction::triggered, menu, [=] {
            if (pChosen)
                *pChosen = nID;
            else
                SendMenuCommand(hOwner, nID);
        });
    }
}

// The scroll-bar code of what a person did to a bar; -1 for nothing to tell.
int ScrollCodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    case QAbstractSlider::SliderMove:
        return SB_THUMBTRACK;
    }
    return -1;
}

// Tells hTarget what a person did to a scroll bar (a control hBar, or NULL for the target's own
// bar), as Windows does: the action, the final position of a dragged thumb, the end of scrolling.
// The target moves the thumb; the peer then shows where it put it.
void SendScroll(HWND hTarget, UINT message, HWND hBar, int action, const QScrollBar* bar)
{
    int code = ScrollCodeOf(action);
    if (code < 0 || !AfxIsWindowReachable(hBar ? hBar : hTarget))
        return;
    PostMessage(hTarget, message, MAKEWPARAM(code, bar->sliderPosition()), (LPARAM)hBar);
    if (code == SB_THUMBTRACK && !bar->isSliderDown())
        PostMessage(hTarget, message, MAKEWPARAM(SB_THUMBPOSITION, bar->sliderPosition()), (LPARAM)hBar);
    PostMessage(hTarget, message, MAKEWPARAM(SB_ENDSCROLL, 0), (LPARAM)hBar);
    AfxPumpPendingMessages();
}

// The style the scroll bars of windows and scroll-bar controls are drawn in: the classic one, whose
// thumb is the raised button-face block on a lighter track, as on the system the programs were
// made for. Qt's default style draws the thumb as the lighter part and the track beside it darker
// and framed, so that a view at its top looked as if its thumb lay at the bottom. Made once and
// owned by the application; null where the toolkit has no such style (the default style stays).
QStyle* ScrollBarStyle()
{
    static QPointer<QStyle> style;
    if (!style && qApp) {
        style = QStyleFactory::create("Windows");
        if (style)
            style->setParent(qApp);
    }
    return style;
}

QScrollBar* NewScrollBar(Qt::Orientation orientation, QWidget* parent)
{
    auto* bar = new QScrollBar(orientation, parent);
    if (QStyle* style = ScrollBarStyle())
        bar->setStyle(style);
    return bar;
}

// Shows a scroll state on a bar.
void ShowScrollState(QScrollBar* bar, const ScrollState& state)
{
    QSignalBlocker block(bar);
    bar->setRange(state.nMin, state.Limit());
    bar->setPageStep(std::max(1, (int)state.nPage));
    bar->setValue(state.nPos);
}

// Where a window's client area lies in its peer: below the menu bar of a top-level window, inside
// the frame of a child window.
QPoint ClientOffset(const WindowRecord& w)
{
    if (!w.hParent)
        return QPoint(0, MenuBand(w));
    CRect insets = AfxNonClientInsets(w.hWnd);
    return QPoint(insets.left, insets.top);
}

// The colour a window's class erases its background with.
QColor BackgroundOf(const WindowRecord& w)
{
    bool dialog = WindowClassIs(w, AFX_DIALOG_CLASS) || !w.hParent;
    bool statusBar = WindowClassIs(w, "msctls_statusbar32");
    return SysColor(dialog || statusBar ? COLOR_BTNFACE : COLOR_WINDOW);
}

// A widget that paints its window through the front end (frames, views, owner-drawn controls).
class PaintWidget : public QWidget
{
public:
    PaintWidget(CQtFrontEnd* pFrontEnd, HWND hWnd, QWidget* parent) : QWidget(parent), m_pFrontEnd(pFrontEnd), m_hWnd(hWnd)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_InputMethodEnabled);
    }

    // An input method places its window at the caret.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        const CaretState& caret = AfxGetCaretState();
        WindowRecord* w = AfxFindWindow(m_hWnd);
        if (query == Qt::ImCursorRectangle && caret.hOwner == m_hWnd && w)
            return QRect(ClientOffset(*w) + QPoint(caret.position.x, caret.position.y), QSize(caret.size.cx, caret.size.cy));
        return QWidget::inputMethodQuery(query);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        m_pFrontEnd->PaintWindow(m_hWnd, painter, event->rect());
    }

private:
    CQtFrontEnd* m_pFrontEnd;
    HWND m_hWnd;
};

// A drop-down combo box whose list, opened by the user, is announced to its window first: the
// window's owner hears CBN_DROPDOWN (and may refill the lines or empty the text) before the list
// shows, and CBN_CLOSEUP once it has closed without a pick. A pick closes it through the pick.
class DropDownComboBox : public QComboBox
{
public:
    DropDownComboBox(CQtFrontEnd* pFrontEnd, HWND hWnd, QWidget* parent)
        : QComboBox(parent), m_pFrontEnd(pFrontEnd), m_hWnd(hWnd)
    {
    }

    void showPopup() override
    {
        if (AfxFindWindow(m_hWnd)) {
            // As a click on the box does: the focus first, then the opening.
            SetFocus(m_hWnd);
            SendMessage(m_hWnd, CB_SHOWDROPDOWN, TRUE, 0);
            m_pFrontEnd->Flush(); // the lines and the text as the owner left them
        }
        QComboBox::showPopup();
    }

    void hidePopup() override
    {
        QComboBox::hidePopup();
        // A pick arrives right after the list hides and closes it itself, with its own
        // notifications in their order; the close-up waits until then.
        const HWND hWnd = m_hWnd;
        CQtFrontEnd* pFrontEnd = m_pFrontEnd;
        QTimer::singleShot(0, this, [hWnd, pFrontEnd] {
            if (AfxFindWindow(hWnd) && SendMessage(hWnd, CB_GETDROPPEDSTATE, 0, 0)) {
                SendMessage(hWnd, CB_SHOWDROPDOWN, FALSE, 0);
                pFrontEnd->Flush();
            }
        });
    }

private:
    CQtFrontEnd* m_pFrontEnd;
    HWND m_hWnd;
};

} // namespace

class CQtFrontEnd::Peer
{
public:
    HWND hWnd = nullptr;
    PeerKind kind = PeerKind::Window;
    QPointer<QWidget> widget;
    // The parts of a simple combo box, and the label of a multi-line button.
    QPointer<QLineEdit> edit;
    QPointer<QListWidget> list;
    QPointer<QLabel> label;
    QPointer<QMenuBar> menuBar;
    QPointer<QScrollBar> bars[2]; // a window's own bars: SB_HORZ, SB_VERT
    QStringList items; // the lines shown, to rebuild a list only when they changed
    // A painted window's client area as the window drew it, in device pixels: WM_PAINT paints
    // its update region here, a client DC draws over it, and the peer shows it.
    QImage surface;
    // A dialog's face, from the brush its control-colour answer gave (invalid: the class colour).
    QColor face;

    // The widget that takes the keyboard focus for the window.
    QWidget* FocusWidget() const
    {
        if (kind == PeerKind::ComboEdit)
            return static_cast<QComboBox*>(widget.data())->lineEdit();
        if (kind == PeerKind::ComboSimple)
            return edit;
        return widget;
    }
};

namespace {

// The system colours on screen: each display element takes the role of Qt's application palette
// that plays its part (the ground of a field is Base, a dialog's and a button's face Window and
// Button, their edges Light, Midlight, Dark and Shadow). The desktop's colour has no role and keeps
// its value.
struct PaletteColour
{
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
const PaletteColour kPaletteColours[] = {
    {COLOR_SCROLLBAR, QPalette::Active, QPalette::Button},
    {COLOR_ACTIVECAPTION, QPalette::Active, QPalette::Highlight},
    {COLOR_INACTIVECAPTION, QPalette::Active, QPalette::Dark},
    {COLOR_MENU, QPalette::Active, QPalette::Window},
    {COLOR_WINDOW, QPalette::Active, QPalette::Base},
    {COLOR_WINDOWFRAME, QPalette::Active, QPalette::Shadow},
    {COLOR_MENUTEXT, QPalette::Active, QPalette::WindowText},
    {COLOR_WINDOWTEXT, QPalette::Active, QPalette::Text},
    {COLOR_CAPTIONTEXT, QPalette::Active, QPalette::HighlightedText},
    {COLOR_ACTIVEBORDER, QPalette::Active, QPalette::Window},
    {COLOR_INACTIVEBORDER, QPalette::Active, QPalette::Window},
    {COLOR_APPWORKSPACE, QPalette::Active, QPalette::Dark},
    {COLOR_HIGHLIGHT, QPalette::Active, QPalette::Highlight},
    {COLOR_HIGHLIGHTTEXT, QPalette::Active, QPalette::HighlightedText},
    {COLOR_BTNFACE, QPalette::Active, QPalette::Window},
    {COLOR_BTNSHADOW, QPalette::Active, QPalette::Dark},
    {COLOR_GRAYTEXT, QPalette::Disabled, QPalette::Text},
    {COLOR_BTNTEXT, QPalette::Active, QPalette::ButtonText},
    {COLOR_INACTIVECAPTIONTEXT, QPalette::Active, QPalette::Window},
    {COLOR_BTNHIGHLIGHT, QPalette::Active, QPalette::Light},
    {COLOR_3DDKSHADOW, QPalette::Active, QPalette::Shadow},
    {COLOR_3DLIGHT, QPalette::Active, QPalette::Midlight},
    {COLOR_INFOTEXT, QPalette::Active, QPalette::ToolTipText},
    {COLOR_INFOBK, QPalette::Active, QPalette::ToolTipBase},
};

// Sets the system colours from the application palette; true when one of them changed.
bool FollowApplicationPalette()
{
    QPalette palette = QGuiApplication::palette();
    bool changed = false;
    for (const PaletteColour& c : kPaletteColours) {
        QColor colour = palette.color(c.group, c.role);
        COLORREF value = RGB(colour.red(), colour.green(), colour.blue());
        if (GetSysColor(c.index) != value) {
            AfxSetSysColor(c.index, value);
            changed = true;
        }
    }
    return changed;
}

// The colour a window's background is erased with: a dialog's own answer, else its class colour.
QColor BackgroundOf(const WindowRecord& w, const CQtFrontEnd::Peer* peer)
{
    return peer && peer->face.isValid() ? peer->face : BackgroundOf(w);
}

} // namespace

CQtFrontEnd::CQtFrontEnd() : CQtFrontEnd(Options())
{
}

CQtFrontEnd::CQtFrontEnd(const Options& options) : m_options(options)
{
    // On screen the system colours are the palette's; the windows already made hear of it before
    // they get their peers.
    if (qApp) {
        for (const PaletteColour& c : kPaletteColours)
            m_headlessSysColors[c.index] = GetSysColor(c.index);
        if (FollowApplicationPalette())
            AfxSysColorsChanged();
    }
    AfxAttachFrontEnd(this);
    // The PDF printer writes its pages through Qt.
    AfxInstallQtPdfWriter();
    // Text is measured in the fonts the screen draws it with.
    AfxSetTextMeasure(&m_measure);
    if (m_options.bRunMessageLoop) {
        AfxSetInputWaiter([this] { return WaitForInput(); });
        // What another thread tells the loop (a started program has ended) ends its sleep in Qt's
        // loop; the queue then finds the news.
        if (qApp && AfxMessageLoopWakeHandle() >= 0) {
            auto* notifier = new QSocketNotifier(AfxMessageLoopWakeHandle(), QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, [] { AfxTakeMessageLoopWake(); });
        }
    }
    if (m_options.bPresentMessageBoxes) {
        CMessageBoxService::Instance().SetPresenter([this](const MessageBoxRecord& box) { return PresentMessageBox(box); });
        AfxSetPopupMenuPresenter([this](HMENU hMenu, int x, int y) { return PresentPopupMenu(hMenu, x, y); });
        AfxSetPrintDialogPresenter(
            [this](CPrintDialog& dialog, CString& printer) { return PresentPrintDialog(dialog, printer); });
        AfxSetFileDialogPresenter([this](CFileDialog& dialog, CString& path) { return PresentFileDialog(dialog, path); });
    }
#ifndef QT_NO_SESSIONMANAGER
    // The desktop's end of the session reaches the main window as WM_QUERYENDSESSION and
    // WM_ENDSESSION; a refusal asks the desktop to cancel.
    if (m_options.bRunMessageLoop && qApp)
        connect(qApp, &QGuiApplication::commitDataRequest, this, [](QSessionManager& manager) {
            if (!UserEndSession())
                manager.cancel();
        });
#endif
    // The caret blinks as the desktop sets (a flash time of 0: it stays).
    m_pCaretTimer = new QTimer(this);
    connect(m_pCaretTimer, &QTimer::timeout, this, [this] {
        m_bCaretOn = !m_bCaretOn;
        if (QWidget* widget = PeerWidget(AfxGetCaretState().hOwner))
            widget->update();
    });
    // Copy and paste reach other programs through the system clipboard.
    if (qApp) {
        m_pClipboardBridge = new ClipboardBridge;
        m_pClipboardBridge->put = [this](const CString& text) {
            QString plain = QString::fromUtf8(text.GetString(), text.GetLength());
            plain.replace("\r\n", "\n");
            m_bPuttingClipboard = true;
            QGuiApplication::clipboard()->setText(plain);
            m_bPuttingClipboard = false;
            m_bSystemClipboardChanged = false;
        };
        m_pClipboardBridge->take = [this](CString& text) {
            if (!m_bSystemClipboardChanged)
                return FALSE;
            m_bSystemClipboardChanged = false;
            QString plain = QGuiApplication::clipboard()->text();
            plain.replace("\r\n", "\n");
            plain.replace("\n", "\r\n");
            QByteArray bytes = plain.toUtf8();
            text = CString(bytes.constData(), (int)bytes.size());
            return TRUE;
        };
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
            if (!m_bPuttingClipboard)
                m_bSystemClipboardChanged = true;
        });
        AfxSetClipboardBridge(m_pClipboardBridge);
    }
    // Windows made before the front end came get their peers now, parents first.
    for (HWND hTop : CWindowTable::Instance().TopLevelWindows())
        Create(hTop);
}

CQtFrontEnd::~CQtFrontEnd()
{
    if (m_bBusyCursor && qApp)
        QApplication::restoreOverrideCursor();
    if (AfxGetFrontEnd() == this)
        AfxAttachFrontEnd(nullptr);
    if (m_pClipboardBridge) {
        AfxSetClipboardBridge(nullptr);
        delete m_pClipboardBridge;
    }
    if (AfxGetTextMeasure() == &m_measure)
        AfxSetTextMeasure(nullptr);
    if (m_options.bRunMessageLoop)
        AfxSetInputWaiter(nullptr);
    if (m_options.bPresentMessageBoxes) {
        CMessageBoxService::Instance().SetPresenter(nullptr);
        AfxSetPopupMenuPresenter(nullptr);
        AfxSetPrintDialogPresenter(nullptr);
        AfxSetFileDialogPresenter(nullptr);
    }
    for (auto& entry : m_peers)
        if (entry.second->widget && !entry.second->widget->parentWidget())
            delete entry.second->widget.data();
    m_peers.clear();
    // Without the screen the colours are the fixed ones again.
    bool changed = false;
    for (const auto& [index, value] : m_headlessSysColors)
        if (GetSysColor(index) != value) {
            AfxSetSysColor(index, value);
            changed = true;
        }
    if (changed)
        AfxSysColorsChanged();
}

CQtFrontEnd::Peer* CQtFrontEnd::Find(HWND hWnd) const
{
    auto it = m_peers.find(hWnd);
    return it == m_peers.end() ? nullptr : it->second.get();
}

QWidget* CQtFrontEnd::PeerWidget(HWND hWnd) const
{
    Peer* peer = Find(hWnd);
    return peer ? peer->widget.data() : nullptr;
}

CSize CQtFrontEnd::DialogBaseUnits(const LOGFONT& font)
{
    // As Windows measures them: the average width of the 52 letters, rounded, and the height.
    QFontMetrics metrics(AfxQtFont(font));
    int width = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return CSize((width / 26 + 1) / 2, metrics.height());
}

void CQtFrontEnd::WatchInput(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        if (!child->property(kHwndProperty).isValid())
            child->installEventFilter(this);
}

void CQtFrontEnd::Create(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w || Find(hWnd))
        return;
    QWidget* parent = nullptr;
    if (w->hParent) {
        if (!Find(w->hParent))
            Create(w->hParent);
        parent = PeerWidget(w->hParent);
        if (!parent)
            return;
    }
    auto peer = std::make_unique<Peer>();
    peer->hWnd = hWnd;
    peer->kind = KindOf(*w);
    QWidget* widget = nullptr;
    switch (peer->kind) {
    case PeerKind::TopLevel: {
        // A window with an owner stays above it, as owned windows do.
        QWidget* owner = PeerWidget(w->hOwner);
        widget = new PaintWidget(this, hWnd, owner);
        Qt::WindowFlags flags = owner ? Qt::Dialog : Qt::Window;
        // A window without a caption has no frame from the window manager either.
        if ((w->style & WS_CAPTION) != WS_CAPTION)
            flags |= Qt::FramelessWindowHint;
        widget->setWindowFlags(flags);
        break;
    }
    case PeerKind::Window:
        widget = new PaintWidget(this, hWnd, parent);
        break;
    case PeerKind::Static: {
        auto* label = new QLabel(parent);
        label->setContentsMargins(0, 0, 0, 0);
        label->setIndent(0);
        // A text that asks for an edge (a sunken or bordered status line) shows it.
        if ((w->style & SS_SUNKEN) || (w->exStyle & (WS_EX_STATICEDGE | WS_EX_CLIENTEDGE)))
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        else if (w->style & WS_BORDER)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        widget = label;
        break;
    }
    case PeerKind::Frame: {
        auto* frame = new QFrame(parent);
        UINT type = w->style & SS_TYPEMASK;
        if (type == SS_ETCHEDHORZ)
            frame->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        else if (type == SS_ETCHEDVERT)
            frame->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        else if (type == SS_ETCHEDFRAME)
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        else if (type >= SS_BLACKFRAME)
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        else {
            frame->setAutoFillBackground(true);
            QPalette palette = frame->palette();
            palette.setColor(QPalette::Window, type == SS_BLACKRECT ? Qt::black : type == SS_GRAYRECT ? Qt::gray : Qt::white);
            frame->setPalette(palette);
        }
        widget = frame;
        break;
    }
    case PeerKind::PushButton: {
        auto* button = new QPushButton(parent);
        if (w->style & BS_MULTILINE) {
            // Qt's buttons keep to one line: a wrapping label inside shows the caption.
            auto* layout = new QVBoxLayout(button);
            layout->setContentsMargins(4, 2, 4, 2);
            peer->label = new QLabel(button);
            peer->label->setWordWrap(true);
            peer->label->setTextFormat(Qt::PlainText);
            peer->label->setAlignment(Qt::AlignCenter);
            peer->label->setAttribute(Qt::WA_TransparentForMouseEvents);
            layout->addWidget(peer->label);
        }
        widget = button;
        break;
    }
    case PeerKind::CheckBox:
        widget = new QCheckBox(parent);
        static_cast<QCheckBox*>(widget)->setTristate((w->style & BS_TYPEMASK) == BS_3STATE || (w->style & BS_TYPEMASK) == BS_AUTO3STATE);
        break;
    case PeerKind::RadioButton:
        widget = new QRadioButton(parent);
        // The record unchecks the group's other buttons; Qt must not do it a second time.
        static_cast<QRadioButton*>(widget)->setAutoExclusive(false);
        break;
    case PeerKind::GroupBox:
        widget = new QGroupBox(parent);
        break;
    case PeerKind::LineEdit: {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(true);
        FollowLineSelection(this, edit, hWnd, false);
        widget = edit;
        break;
    }
    case PeerKind::TextEdit: {
        auto* edit = new QPlainTextEdit(parent);
        edit->setLineWrapMode((w->style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy((w->style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy((w->style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        auto take = [edit, hWnd] {
            const QTextCursor cursor = edit->textCursor();
            TakeShownSelection(hWnd, cursor.anchor(), cursor.position(), false);
        };
        QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, this, take);
        QObject::connect(edit, &QPlainTextEdit::selectionChanged, this, take);
        widget = edit;
        break;
    }
    case PeerKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setUniformItemSizes(true);
        list->setSelectionMode((w->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) ? QAbstractItemView::MultiSelection
                                                                              : QAbstractItemView::SingleSelection);
        list->setVerticalScrollBarPolicy((w->style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        widget = list;
        break;
    }
    case PeerKind::ComboEdit:
    case PeerKind::ComboList: {
        auto* combo = new DropDownComboBox(this, hWnd, parent);
        combo->setEditable(peer->kind == PeerKind::ComboEdit);
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (combo->lineEdit())
            FollowLineSelection(this, combo->lineEdit(), hWnd, true);
        // A line picked from the dropped list is the user's pick; the record decides what shows.
        QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, hWnd](int index) {
            UserSelect(hWnd, index);
            ScheduleFlush();
        });
        widget = combo;
        break;
    }
    case PeerKind::ComboSimple: {
        widget = new QWidget(parent);
        auto* layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        peer->edit = new QLineEdit(widget);
        peer->list = new QListWidget(widget);
        layout->addWidget(peer->edit);
        layout->addWidget(peer->list);
        break;
    }
    case PeerKind::ScrollBar: {
        QScrollBar* bar = NewScrollBar((w->style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
        // The bar tells its parent what the user did; the parent moves the thumb.
        QObject::connect(bar, &QAbstractSlider::actionTriggered, this, [this, hWnd, bar](int action) {
            WindowRecord* r = AfxFindWindow(hWnd);
            if (!r)
                return;
            SendScroll(r->hParent, (r->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL, hWnd, action, bar);
            ScheduleFlush();
        });
        widget = bar;
        break;
    }
    case PeerKind::Progress:
        widget = new QProgressBar(parent);
        static_cast<QProgressBar*>(widget)->setTextVisible(false);
        break;
    case PeerKind::Tree: {
        auto* tree = new QTreeWidget(parent);
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated((w->style & TVS_LINESATROOT) != 0);
        widget = tree;
        break;
    }
    }
    if (peer->kind == PeerKind::TopLevel || peer->kind == PeerKind::Window) {
        // The window's own scroll bars tell the window itself what the user did.
        for (int nBar : {SB_HORZ, SB_VERT}) {
            QScrollBar* bar = NewScrollBar(nBar == SB_VERT ? Qt::Vertical : Qt::Horizontal, widget);
            bar->hide();
            QObject::connect(bar, &QAbstractSlider::actionTriggered, this, [this, hWnd, bar, nBar](int action) {
                SendScroll(hWnd, nBar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, nullptr, action, bar);
                ScheduleFlush();
            });
            peer->bars[nBar] = bar;
        }
    }
    widget->setProperty(kHwndProperty, QVariant::fromValue((quintptr)hWnd));
    peer->widget = widget;
    m_peers[hWnd] = std::move(peer);
    WatchInput(widget);
    widget->setFont(AfxQtWindowFont(hWnd));
    m_dirty.insert(hWnd);
    WindowChanged(hWnd, WindowChange::Geometry);
    WindowChanged(hWnd, WindowChange::Enabled);
    WindowChanged(hWnd, WindowChange::Visibility);
    ScheduleFlush();
}

void CQtFrontEnd::Destroy(HWND hWnd)
{
    auto it = m_peers.find(hWnd);
    if (it == m_peers.end())
        return;
    std::unique_ptr<Peer> peer = std::move(it->second);
    m_peers.erase(it);
    m_dirty.erase(hWnd);
    if (QWidget* widget = peer->widget) {
        // A message box the window owns outlives it (it is on the stack of its loop); the box's
        // loop shows it again on its own.
        for (QObject* child : widget->children())
            if (auto* box = qobject_cast<QMessageBox*>(child))
                box->setParent(nullptr, box->windowFlags());
        // The widget may be handling the very input that destroys its window: it goes later.
        widget->setProperty(kHwndProperty, QVariant());
        widget->hide();
        widget->deleteLater();
    }
}

void CQtFrontEnd::MarkDirty(HWND hWnd)
{
    m_dirty.insert(hWnd);
    ScheduleFlush();
}

void CQtFrontEnd::ScheduleFlush()
{
    if (m_bFlushScheduled)
        return;
    m_bFlushScheduled = true;
    QTimer::singleShot(0, this, [this] { Flush(); });
}

void CQtFrontEnd::AddPeerExtension(CQtPeerExtension* pExtension)
{
    if (pExtension && std::find(m_extensions.begin(), m_extensions.end(), pExtension) == m_extensions.end())
        m_extensions.push_back(pExtension);
}

void CQtFrontEnd::RemovePeerExtension(CQtPeerExtension* pExtension)
{
    m_extensions.erase(std::remove(m_extensions.begin(), m_extensions.end(), pExtension), m_extensions.end());
}

void CQtFrontEnd::WindowChanged(HWND hWnd, WindowChange change)
{
    ApplyWindowChange(hWnd, change);
    if (m_extensions.empty())
        return;
    // A copy: an extension may remove itself while it is told.
    const std::vector<CQtPeerExtension*> extensions = m_extensions;
    for (CQtPeerExtension* extension : extensions)
        extension->PeerChanged(hWnd, PeerWidget(hWnd), change);
}

void CQtFrontEnd::ApplyWindowChange(HWND hWnd, WindowChange change)
{
    if (change == WindowChange::Created) {
        Create(hWnd);
        return;
    }
    if (change == WindowChange::Focus) {
        if (Peer* peer = Find(hWnd))
            if (QWidget* focus = peer->FocusWidget())
                focus->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (change == WindowChange::Caret) {
        CaretChanged(hWnd);
        return;
    }
    Peer* peer = Find(hWnd);
    if (!peer || !peer->widget)
        return;
    WindowRecord* w = AfxFindWindow(hWnd);
    QWidget* widget = peer->widget;
    // A control whose new style makes it another kind (a button made owner-drawn after it was
    // made, as a picture button class does) gets the peer of its new kind.
    if (change == WindowChange::Style && w && w->hParent && KindOf(*w) != peer->kind) {
        Destroy(hWnd);
        Create(hWnd);
        return;
    }
    switch (change) {
    case WindowChange::Capture:
        // A drag that leaves the window keeps reaching it.
        if (GetCapture() == hWnd && widget->isVisible())
            widget->grabMouse();
        else if (GetCapture() != hWnd && QWidget::mouseGrabber() == widget)
            widget->releaseMouse();
        return;
    case WindowChange::Destroyed:
        Destroy(hWnd);
        return;
    case WindowChange::Geometry: {
        if (!w)
            return;
        CRect insets = AfxNonClientInsets(hWnd);
        if (!w->hParent) {
            if (w->minimized)
                return;
            // A top-level peer is its menu bar, client area and scroll bars; the window manager
            // adds the frame and caption.
            int band = MenuBand(*w);
            int vBar = (w->style & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
            int hBar = (w->style & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0;
            QRect area(w->rect.left + insets.left, w->rect.top + insets.top - band,
                       std::max(1, (int)(w->rect.Width() - insets.left - insets.right) + vBar),
                       std::max(1, (int)(w->rect.Height() - insets.top - insets.bottom) + band + hBar));
            // A window the window manager maximized keeps the size it gave.
            if (w->maximized && widget->isMaximized())
                return;
            // Only a window with a sizing frame lets the person size it.
            if (w->style & WS_THICKFRAME) {
                widget->setMinimumSize(0, 0);
                widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            } else {
                widget->setFixedSize(area.size());
            }
            widget->setGeometry(area);
            MarkDirty(hWnd);
            return;
        }
        // Children lie in their parent's client area.
        QPoint offset;
        if (WindowRecord* parent = AfxFindWindow(w->hParent))
            offset = ClientOffset(*parent);
        int height = w->rect.Height();
        // A drop-down combo box's rectangle holds its dropped list; the box is one line high.
        if (peer->kind == PeerKind::ComboEdit || peer->kind == PeerKind::ComboList) {
            height = std::min(height, widget->sizeHint().height());
            // The dropped list shows the lines that rectangle holds, and a long list a good page
            // of them at least.
            auto* combo = static_cast<QComboBox*>(widget);
            const int line = std::max(1, combo->fontMetrics().height() + 2);
            combo->setMaxVisibleItems(std::max(kDroppedLinesAtLeast, (w->rect.Height() - height) / line));
        }
        widget->setGeometry(w->rect.left + offset.x(), w->rect.top + offset.y(), w->rect.Width(), height);
        MarkDirty(hWnd);
        return;
    }
    case WindowChange::Visibility:
        if (!w)
            return;
        if (!w->hParent && w->minimized && (w->style & WS_VISIBLE))
            widget->showMinimized();
        else if (!w->hParent && w->maximized && (w->style & WS_VISIBLE) && HasWindowManager())
            widget->showMaximized(); // the window manager sizes it; the record follows (Resize)
        else
            widget->setVisible((w->style & WS_VISIBLE) != 0);
        // A window that became the active one while hidden (a dialog focuses its first control
        // before it shows) takes the keyboard now: without a window manager nobody else gives it.
        if (!w->hParent && (w->style & WS_VISIBLE) && GetActiveWindow() == hWnd)
            ActivatePeer(hWnd);
        return;
    case WindowChange::Enabled:
        if (!w)
            return;
        widget->setEnabled(!(w->style & WS_DISABLED));
        // Windows repaints a control enabled or disabled, asking its colours again.
        MarkDirty(hWnd);
        // Qt takes the windows a widget owns (their peers are its child windows) along with it;
        // Windows leaves owned windows as they are, so a modal dialog's owner being disabled does
        // not grey the windows it owns, the dialog among them.
        for (QObject* child : widget->children()) {
            auto* owned = qobject_cast<QWidget*>(child);
            if (!owned || !owned->isWindow() || !owned->property(kHwndProperty).isValid())
                continue;
            if (WindowRecord* r = AfxFindWindow((HWND)owned->property(kHwndProperty).value<quintptr>()))
                owned->setEnabled(!(r->style & WS_DISABLED));
        }
        return;
    case WindowChange::Activation:
        if (!w || w->hParent)
            return;
        ActivatePeer(hWnd);
        return;
    case WindowChange::ZOrder: {
        if (!w || !w->hParent)
            return;
        WindowRecord* parent = AfxFindWindow(w->hParent);
        QWidget* parentWidget = PeerWidget(w->hParent);
        if (!parent || !parentWidget)
            return;
        if (widget->parentWidget() != parentWidget) {
            widget->setParent(parentWidget);
            WindowChanged(hWnd, WindowChange::Geometry);
            WindowChanged(hWnd, WindowChange::Visibility);
        }
        // The first child lies on top: raise from the last to the first.
        for (auto it = parent->children.rbegin(); it != parent->children.rend(); ++it)
            if (QWidget* sibling = PeerWidget(*it))
                sibling->raise();
        return;
    }
    case WindowChange::Font:
        widget->setFont(AfxQtWindowFont(hWnd));
        MarkDirty(hWnd);
        return;
    case WindowChange::Invalidated:
        widget->update();
        return;
    default:
        MarkDirty(hWnd);
        return;
    }
}

void CQtFrontEnd::CaretChanged(HWND hWnd)
{
    const CaretState& caret = AfxGetCaretState();
    // A caret that moves or shows is seen at once; it blinks from there.
    m_bCaretOn = true;
    int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (!m_pCaretTimer)
        return;
    if (caret.hOwner && caret.hideCount <= 0 && flash > 0)
        m_pCaretTimer->start(flash / 2);
    else
        m_pCaretTimer->stop();
    for (HWND h : {m_hCaretWindow, hWnd})
        if (QWidget* widget = PeerWidget(h))
            widget->update();
    m_hCaretWindow = caret.hOwner;
    if (caret.hOwner == hWnd)
        if (QWidget* widget = PeerWidget(hWnd); widget && widget->hasFocus())
            QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

void CQtFrontEnd::PaintCaret(const WindowRecord& w, QPainter& painter)
{
    const CaretState& caret = AfxGetCaretState();
    if (caret.hOwner != w.hWnd || caret.hideCount > 0 || !m_bCaretOn)
        return;
    // As the system draws a solid caret: the pixels under it inverted.
    QRect rect(ClientOffset(w) + QPoint(caret.position.x, caret.position.y), QSize(caret.size.cx, caret.size.cy));
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(rect, Qt::white);
    painter.restore();
}

void CQtFrontEnd::KeepPainted()
{
    // Windows are brought up to date and painted. Input from the person stays in Qt's queue, Qt's
    // timers wait too (what they would do waits with the program), and a close box pressed
    // meanwhile waits in the program's queue (see eventFilter).
    ++m_nPaintOnly;
    Flush();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
    Flush();
    --m_nPaintOnly;
}

void CQtFrontEnd::PaintNow(HWND hWnd)
{
    // Pending changes of the records reach the widgets first; then the window paints before this
    // returns, on top of the queue's paints.
    QWidget* widget = PeerWidget(hWnd);
    if (!widget || !widget->isVisible())
        return;
    // Inside a window's own paint Qt paints no other widget: the window follows right after.
    if (m_hPainting) {
        widget->update();
        return;
    }
    if (m_dirty.count(hWnd))
        Flush();
    widget->repaint();
}

int CQtFrontEnd::VerticalThumbHeight()
{
    int height = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarSliderMin);
    return height > 0 ? height : 17;
}

void CQtFrontEnd::CursorChanged()
{
    // The wait cursor, the busy cursor and an animated cursor file show as Qt's busy pointer; the
    // other cursors are the widgets' own.
    HCURSOR hCursor = GetCursor();
    UINT id = AfxGetCursorId(hCursor);
    CString file = AfxGetCursorFile(hCursor);
    file.MakeLower();
    bool busy = id == (UINT)(uintptr_t)IDC_WAIT || id == (UINT)(uintptr_t)IDC_APPSTARTING || (file.GetLength() > 4 && file.Right(4) == ".ani");
    if (busy == m_bBusyCursor || !qApp)
        return;
    m_bBusyCursor = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CQtFrontEnd::ActivatePeer(HWND hWnd)
{
    Peer* peer = Find(hWnd);
    if (!peer || !peer->widget || !peer->widget->isVisible())
        return;
    peer->widget->raise();
    peer->widget->activateWindow();
    // The control that has the keyboard in the record has it on screen too.
    HWND hFocus = GetFocus();
    if (hFocus && AfxGetTopLevel(hFocus) == hWnd)
        if (Peer* focused = Find(hFocus))
            if (QWidget* focus = focused->FocusWidget())
                focus->setFocus(Qt::ActiveWindowFocusReason);
}

void CQtFrontEnd::Flush()
{
    m_bFlushScheduled = false;
    std::set<HWND> dirty;
    dirty.swap(m_dirty);
    for (HWND hWnd : dirty) {
        Peer* peer = Find(hWnd);
        WindowRecord* w = AfxFindWindow(hWnd);
        if (!peer || !peer->widget || !w)
            continue;
        QWidget* widget = peer->widget;
        QSignalBlocker block(widget);
        CString text = AfxGetWindowText(hWnd);
        switch (peer->kind) {
        case PeerKind::TopLevel:
            widget->setWindowTitle(AfxQtString(text));
            SyncMenuBar(*peer, *w);
            SyncScrollBars(*peer, *w);
            widget->update();
            break;
        case PeerKind::Window:
            SyncScrollBars(*peer, *w);
            widget->update();
            break;
        case PeerKind::Frame:
            widget->update();
            break;
        case PeerKind::Static: {
            auto* label = static_cast<QLabel*>(widget);
            UINT type = w->style & SS_TYPEMASK;
            label->setText((w->style & SS_NOPREFIX) ? AfxQtString(text) : AfxQtWithoutMnemonics(AfxQtString(text)));
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE);
            Qt::Alignment horizontal = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
            label->setAlignment(horizontal | ((w->style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop));
            break;
        }
        case PeerKind::PushButton: {
            auto* button = static_cast<QPushButton*>(widget);
            if (peer->label)
                peer->label->setText(AfxQtWithoutMnemonics(AfxQtString(text)));
            else
                button->setText(AfxQtString(text));
            button->setDefault((w->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
            button->setDown((SendMessage(hWnd, BM_GETSTATE) & BST_PUSHED) != 0);
            break;
        }
        case PeerKind::CheckBox: {
            auto* box = static_cast<QCheckBox*>(widget);
            box->setText(AfxQtString(text));
            int check = (int)SendMessage(hWnd, BM_GETCHECK);
            box->setCheckState(check == BST_CHECKED ? Qt::Checked : check == BST_INDETERMINATE ? Qt::PartiallyChecked : Qt::Unchecked);
            break;
        }
        case PeerKind::RadioButton: {
            auto* radio = static_cast<QRadioButton*>(widget);
            radio->setText(AfxQtString(text));
            radio->setChecked(SendMessage(hWnd, BM_GETCHECK) == BST_CHECKED);
            break;
        }
        case PeerKind::GroupBox:
            static_cast<QGroupBox*>(widget)->setTitle(AfxQtString(text));
            break;
        case PeerKind::LineEdit:
        case PeerKind::ComboEdit:
        case PeerKind::ComboSimple: {
            QLineEdit* edit = peer->kind == PeerKind::LineEdit ? static_cast<QLineEdit*>(widget)
                              : peer->kind == PeerKind::ComboEdit ? static_cast<QComboBox*>(widget)->lineEdit()
                                                                 : peer->edit.data();
            if (!edit)
                break;
            QSignalBlocker blockEdit(edit);
            if (edit->text() != AfxQtString(text))
                edit->setText(AfxQtString(text));
            if (peer->kind == PeerKind::LineEdit) {
                bool password = (w->style & ES_PASSWORD) || SendMessage(hWnd, EM_GETPASSWORDCHAR) != 0;
                edit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
                edit->setReadOnly((w->style & ES_READONLY) != 0);
                edit->setAlignment((w->style & ES_CENTER) ? Qt::AlignHCenter : (w->style & ES_RIGHT) ? Qt::AlignRight : Qt::AlignLeft);
                DWORD start = 0, end = 0;
                SendMessage(hWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
                int from = CharPos(text, (int)start), to = CharPos(text, (int)end);
                // A selection the person is dragging keeps its anchor where the range is the same.
                const int shownFrom = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
                const int shownTo = edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
                const bool same = std::min(from, to) == shownFrom && std::max(from, to) == shownTo;
                if (!same && from == to)
                    edit->setCursorPosition(to);
                else if (!same)
                    edit->setSelection(from, to - from);
            }
            if (peer->kind == PeerKind::LineEdit)
                break;
            [[fallthrough]];
        }
        case PeerKind::ComboList: {
            QStringList lines;
            int count = (int)SendMessage(hWnd, CB_GETCOUNT);
            for (int i = 0; i < count; ++i)
                lines << AfxQtString(ListText(hWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, i));
            int current = (int)SendMessage(hWnd, CB_GETCURSEL);
            if (peer->kind == PeerKind::ComboSimple) {
                QSignalBlocker blockList(peer->list);
                if (peer->items != lines) {
                    peer->list->clear();
                    peer->list->addItems(lines);
                }
                peer->list->setCurrentRow(current);
            } else {
                auto* combo = static_cast<QComboBox*>(widget);
                if (peer->items != lines) {
                    combo->clear();
                    combo->addItems(lines);
                }
                if (peer->kind == PeerKind::ComboList)
                    combo->setCurrentIndex(current);
                else if (combo->lineEdit() && combo->lineEdit()->text() != AfxQtString(text))
                    combo->lineEdit()->setText(AfxQtString(text));
            }
            peer->items = lines;
            break;
        }
        case PeerKind::TextEdit: {
            auto* edit = static_cast<QPlainTextEdit*>(widget);
            QString shown = AfxQtString(text);
            shown.replace("\r\n", "\n");
            if (edit->toPlainText() != shown)
                edit->setPlainText(shown);
            edit->setReadOnly((w->style & ES_READONLY) != 0);
            DWORD start = 0, end = 0;
            SendMessage(hWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
            // Positions count "\r\n" as two; the widget has one "\n" for it.
            auto shownPos = [&](DWORD bytes) {
                CString before = text.Left((int)bytes);
                return QString::fromUtf8(before.GetString(), before.GetLength()).replace("\r\n", "\n").size();
            };
            QTextCursor cursor = edit->textCursor();
            const int from = shownPos(start), to = shownPos(end);
            // A selection the person is dragging keeps its anchor where the range is the same.
            if (std::min(from, to) != cursor.selectionStart() || std::max(from, to) != cursor.selectionEnd()) {
                cursor.setPosition(from);
                cursor.setPosition(to, QTextCursor::KeepAnchor);
                edit->setTextCursor(cursor);
            }
            break;
        }
        case PeerKind::ListBox: {
            auto* list = static_cast<QListWidget*>(widget);
            QStringList lines;
            int count = (int)SendMessage(hWnd, LB_GETCOUNT);
            for (int i = 0; i < count; ++i)
                lines << AfxQtString(ListText(hWnd, LB_GETTEXTLEN, LB_GETTEXT, i));
            if (peer->items != lines) {
                list->clear();
                list->addItems(lines);
                peer->items = lines;
            }
            bool multiple = (w->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
            int current = (int)SendMessage(hWnd, LB_GETCURSEL);
            for (int i = 0; i < count; ++i)
                list->item(i)->setSelected(multiple ? SendMessage(hWnd, LB_GETSEL, (WPARAM)i) > 0 : i == current);
            int top = (int)SendMessage(hWnd, LB_GETTOPINDEX);
            if (top >= 0 && top < count)
                list->scrollToItem(list->item(top), QAbstractItemView::PositionAtTop);
            break;
        }
        case PeerKind::ScrollBar:
            ShowScrollState(static_cast<QScrollBar*>(widget), w->scroll[0]);
            break;
        case PeerKind::Progress: {
            auto* bar = static_cast<QProgressBar*>(widget);
            int low = (int)SendMessage(hWnd, PBM_GETRANGE, TRUE);
            int high = (int)SendMessage(hWnd, PBM_GETRANGE, FALSE);
            bar->setRange(low, std::max(low, high));
            bar->setValue((int)SendMessage(hWnd, PBM_GETPOS));
            break;
        }
        case PeerKind::Tree: {
            auto* tree = static_cast<QTreeWidget*>(widget);
            auto* ctrl = dynamic_cast<CTreeCtrl*>(CWnd::FromHandle(hWnd));
            if (!ctrl)
                break;
            tree->clear();
            HTREEITEM selected = ctrl->GetSelectedItem();
            // The items' images come from the tree's image list, at the list's size.
            auto hImages = (HIMAGELIST)SendMessage(hWnd, TVM_GETIMAGELIST, TVSIL_NORMAL);
            int cx = 0, cy = 0;
            if (ImageList_GetIconSize(hImages, &cx, &cy))
                tree->setIconSize(QSize(cx, cy));
            // Items in their order; each remembers its handle for the user's clicks.
            std::function<void(HTREEITEM, QTreeWidgetItem*)> add = [&](HTREEITEM first, QTreeWidgetItem* parentItem) {
                for (HTREEITEM h = first; h; h = ctrl->GetNextSiblingItem(h)) {
                    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(tree);
                    item->setText(0, AfxQtString(ctrl->GetItemText(h)));
                    item->setData(0, Qt::UserRole, QVariant::fromValue((quintptr)h));
                    int image = 0, selectedImage = 0;
                    if (hImages && ctrl->GetItemImage(h, image, selectedImage))
                        item->setIcon(0, ImageListIcon(hImages, h == selected ? selectedImage : image));
                    add(ctrl->GetChildItem(h), item);
                    item->setExpanded((ctrl->GetItemState(h, TVIS_EXPANDED) & TVIS_EXPANDED) != 0);
                    if (h == selected)
                        tree->setCurrentItem(item);
                }
            };
            add(ctrl->GetRootItem(), nullptr);
            break;
        }
        }
    }
    // Colours are asked as a window is painted: for every window shown anew, and for all the
    // controls of a dialog shown anew, whose answer may depend on the dialog's state.
    std::set<HWND> coloured;
    std::function<void(HWND)> colour = [&](HWND hWnd) {
        WindowRecord* w = AfxFindWindow(hWnd);
        if (!w || !coloured.insert(hWnd).second)
            return;
        std::vector<HWND> children = WindowClassIs(*w, AFX_DIALOG_CLASS) ? w->children : std::vector<HWND>();
        ApplyControlColors(hWnd);
        for (HWND hChild : children)
            colour(hChild);
    };
    for (HWND hWnd : dirty)
        colour(hWnd);
}

void CQtFrontEnd::ApplyControlColors(HWND hWnd)
{
    Peer* peer = Find(hWnd);
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!peer || !peer->widget || !w)
        return;
    const bool dialog = WindowClassIs(*w, AFX_DIALOG_CLASS);
    const PeerKind kind = peer->kind;
    switch (kind) {
    case PeerKind::TopLevel:
    case PeerKind::Window:
        if (!dialog)
            return;
        break;
    case PeerKind::Static:
    case PeerKind::CheckBox:
    case PeerKind::RadioButton:
    case PeerKind::GroupBox:
    case PeerKind::LineEdit:
    case PeerKind::TextEdit:
    case PeerKind::ListBox:
    case PeerKind::ComboEdit:
    case PeerKind::ComboList:
    case PeerKind::ComboSimple:
        break;
    default:
        // Push buttons, scroll bars and progress bars draw in their own colours, and a tree
        // control does not ask its parent, as on Windows.
        return;
    }
    CDC dc;
    HBRUSH hBrush = AfxGetControlColors(hWnd, &dc);
    // The answer ran the system's handler, which may have changed the window tree.
    peer = Find(hWnd);
    if (!peer || !peer->widget)
        return;
    // The brush is read now: a handler may reuse its brush object for the next control.
    const GdiObjectData* brush = AfxGetGdiObjectData((HGDIOBJ)hBrush);
    QColor fill;
    if (brush && brush->kind == GdiObjectData::Brush && brush->style != BS_NULL)
        fill = ColorOf(brush->color);
    QWidget* widget = peer->widget;
    if (dialog) {
        if (fill != peer->face) {
            peer->face = fill;
            InvalidateRect(hWnd, nullptr, TRUE);
            widget->update();
        }
        return;
    }
    // Entry fields show the brush as their base; labels and buttons as the face behind their text.
    const bool field = kind == PeerKind::LineEdit || kind == PeerKind::TextEdit || kind == PeerKind::ListBox ||
                       kind == PeerKind::ComboEdit || kind == PeerKind::ComboList || kind == PeerKind::ComboSimple;
    // (Qt's buttons fill with their button role, its labels with the window role.)
    QPalette palette = QApplication::palette(widget);
    const QPalette::ColorRole back = field ? QPalette::Base : widget->backgroundRole();
    const QPalette::ColorRole fore = field ? QPalette::Text : widget->foregroundRole();
    if (fill.isValid()) {
        palette.setColor(back, fill);
        if (kind == PeerKind::ComboList)
            palette.setColor(QPalette::Button, fill);
    }
    // A disabled control keeps the greyed text the system draws it with.
    const QColor text = ColorOf(dc.GetTextColor());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, fore, text);
        if (kind == PeerKind::ComboList)
            palette.setColor(group, QPalette::ButtonText, text);
    }
    if (palette != widget->palette())
        widget->setPalette(palette);
    // A hollow brush leaves the parent's face showing through a label.
    if (!field && kind != PeerKind::GroupBox)
        widget->setAutoFillBackground(fill.isValid());
}

QIcon CQtFrontEnd::ImageListIcon(HIMAGELIST hImageList, int nIndex)
{
    const ImageListData* data = AfxGetImageListData(hImageList);
    if (!data || nIndex < 0 || nIndex >= (int)data->images.size())
        return QIcon();
    HICON hIcon = data->images[(size_t)nIndex];
    auto cached = m_iconImages.find(hIcon);
    if (cached == m_iconImages.end()) {
        // An icon handle names the program's icon resource, an icon file.
        QImage image;
        if (HRSRC hRes = FindResource(nullptr, MAKEINTRESOURCE((UINT_PTR)hIcon), RT_GROUP_ICON)) {
            const auto* bytes = static_cast<const uchar*>(LockResource(LoadResource(nullptr, hRes)));
            if (bytes)
                image = QImage::fromData(bytes, (int)SizeofResource(nullptr, hRes), "ICO");
        }
        cached = m_iconImages.emplace(hIcon, image).first;
    }
    if (cached->second.isNull())
        return QIcon();
    QPixmap pixmap(data->cx, data->cy);
    pixmap.fill(data->bkColor == CLR_NONE || data->bkColor == CLR_DEFAULT ? QColor(Qt::transparent) : ColorOf(data->bkColor));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, data->cx, data->cy), cached->second);
    painter.end();
    // The same picture whether the item is selected or not, as the list draws it.
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

void CQtFrontEnd::SyncMenuBar(Peer& peer, const WindowRecord& w)
{
    int band = MenuBand(w);
    if (!band) {
        delete peer.menuBar.data();
        return;
    }
    if (!peer.menuBar)
        peer.menuBar = new QMenuBar(peer.widget);
    QMenuBar* bar = peer.menuBar;
    bar->setGeometry(0, 0, peer.widget->width(), band);
    bar->clear();
    HWND hOwner = w.hWnd;
    HMENU hMenu = w.hMenu;
    int count = GetMenuItemCount(hMenu);
    for (int i = 0; i < count; ++i) {
        QString title = AfxQtString(MenuText(hMenu, i));
        UINT state = GetMenuState(hMenu, (UINT)i, MF_BYPOSITION);
        if (HMENU hSub = GetSubMenu(hMenu, i)) {
            QMenu* menu = bar->addMenu(title);
            menu->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
            QObject::connect(menu, &QMenu::aboutToShow, menu, [=] { FillMenu(menu, hSub, hOwner, i, nullptr); });
        } else {
            UINT nID = GetMenuItemID(hMenu, i);
            QAction* action = bar->addAction(title);
            action->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
            QObject::connect(action, &QAction::triggered, bar, [=] { SendMenuCommand(hOwner, nID); });
        }
    }
    bar->show();
}

void CQtFrontEnd::SyncScrollBars(Peer& peer, const WindowRecord& w)
{
    CRect client;
    GetClientRect(w.hWnd, &client);
    QPoint origin = ClientOffset(w);
    for (int nBar : {SB_HORZ, SB_VERT}) {
        QScrollBar* bar = peer.bars[nBar];
        if (!bar)
            continue;
        bool shown = (w.style & (nBar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
        bar->setVisible(shown);
        if (!shown)
            continue;
        if (nBar == SB_VERT)
            bar->setGeometry(origin.x() + client.Width(), origin.y(), GetSystemMetrics(SM_CXVSCROLL), client.Height());
        else
            bar->setGeometry(origin.x(), origin.y() + client.Height(), client.Width(), GetSystemMetrics(SM_CYHSCROLL));
        ShowScrollState(bar, w.scroll[nBar]);
        // A bar with nothing to scroll stays in place, disabled (as disable-no-scroll shows it).
        bar->setEnabled(w.scroll[nBar].Limit() > w.scroll[nBar].nMin);
    }
}

UINT CQtFrontEnd::PresentPopupMenu(HMENU hMenu, int x, int y)
{
    Flush();
    QMenu menu;
    UINT chosen = 0;
    FillMenu(&menu, hMenu, GetActiveWindow(), 0, &chosen);
    menu.exec(QPoint(x, y));
    return chosen;
}

void CQtFrontEnd::PaintWindow(HWND hWnd, QPainter& painter, const QRect& rect)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return;
    bool statusBar = WindowClassIs(*w, "msctls_statusbar32");
    Peer* peer = Find(hWnd);
    painter.fillRect(rect, BackgroundOf(*w, peer));
    if (peer && PrepareSurface(*peer, *w)) {
        if (w->invalid) {
            // The window paints its update region into the surface, on its background.
            CRect update = w->update;
            QPainter erase(&peer->surface);
            erase.fillRect(QRect(update.left, update.top, update.Width(), update.Height()), BackgroundOf(*w, peer));
            erase.end();
            HWND hOuter = std::exchange(m_hPainting, hWnd);
            SendMessage(hWnd, WM_PAINT);
            m_hPainting = hOuter;
            w = AfxFindWindow(hWnd);
            peer = Find(hWnd);
            if (!w || !peer)
                return;
        }
        painter.drawImage(ClientOffset(*w), peer->surface);
        PaintCaret(*w, painter);
    }
    if (auto* pBar = statusBar ? dynamic_cast<CStatusBar*>(CWnd::FromHandlePermanent(hWnd)) : nullptr)
        PaintStatusBar(*pBar, painter);
    if ((w->exStyle & WS_EX_MDICHILD) && (w->style & WS_CAPTION) == WS_CAPTION)
        PaintChildCaption(*w, painter);
}

bool CQtFrontEnd::PrepareSurface(Peer& peer, const WindowRecord& w)
{
    if (!dynamic_cast<PaintWidget*>(peer.widget.data()))
        return false;
    CRect client;
    GetClientRect(w.hWnd, &client);
    QSize size(std::max(1, client.Width()), std::max(1, client.Height()));
    if (peer.surface.size() != size) {
        // A new size shows the whole client area anew, as Windows repaints a resized window.
        peer.surface = QImage(size, QImage::Format_RGB32);
        peer.surface.fill(BackgroundOf(w, &peer));
        WindowRecord* record = AfxFindWindow(w.hWnd);
        record->invalid = true;
        record->update = client;
    }
    return true;
}

void CQtFrontEnd::WindowPainted(HWND hWnd, const CDisplayList& list, LPCRECT lpUpdate)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    Peer* peer = Find(hWnd);
    if (!w || !peer || !PrepareSurface(*peer, *w))
        return;
    QPainter painter(&peer->surface);
    if (lpUpdate) {
        // A paint DC draws within its update region, on the background it erased.
        QRect update(lpUpdate->left, lpUpdate->top, lpUpdate->right - lpUpdate->left, lpUpdate->bottom - lpUpdate->top);
        painter.fillRect(update, BackgroundOf(*w, peer));
        AfxPaintDisplayList(painter, list, &update);
    } else {
        AfxPaintDisplayList(painter, list);
    }
    painter.end();
    if (m_hPainting != hWnd && peer->widget)
        peer->widget->update();
}

void CQtFrontEnd::WindowScrolled(HWND hWnd, int dx, int dy, LPCRECT lpRect)
{
    // The retained picture moves inside the rectangle; what leaves it is dropped.
    WindowRecord* w = AfxFindWindow(hWnd);
    Peer* peer = Find(hWnd);
    if (!w || !peer || !lpRect || !PrepareSurface(*peer, *w))
        return;
    QRect area = QRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top)
                     .intersected(peer->surface.rect());
    QRect source = area.translated(-dx, -dy).intersected(area);
    if (source.isEmpty())
        return;
    QImage moved = peer->surface.copy(source);
    QPainter painter(&peer->surface);
    painter.drawImage(source.topLeft() + QPoint(dx, dy), moved);
    painter.end();
    if (m_hPainting != hWnd && peer->widget)
        peer->widget->update();
}

void CQtFrontEnd::PaintChildCaption(const WindowRecord& w, QPainter& painter)
{
    // A document window inside the MDI area draws its own frame and caption, in the colours of
    // the active child or of the others.
    CRect insets = AfxNonClientInsets(w.hWnd);
    int border = insets.left;
    QRect whole(0, 0, w.rect.Width(), w.rect.Height());
    painter.setPen(SysColor(COLOR_BTNSHADOW));
    painter.setBrush(Qt::NoBrush);
    painter.fillRect(QRect(0, 0, whole.width(), border + 18), SysColor(COLOR_BTNFACE));
    painter.drawRect(whole.adjusted(0, 0, -1, -1));
    bool active = (HWND)SendMessage(w.hParent, WM_MDIGETACTIVE, 0, 0) == w.hWnd;
    QRect caption(border, border, std::max(0, whole.width() - 2 * border), 18);
    painter.fillRect(caption, SysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    painter.setPen(SysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    painter.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, AfxQtString(w.text));
}

void CQtFrontEnd::PaintStatusBar(CStatusBar& bar, QPainter& painter)
{
    // The font the panes were measured in.
    painter.setFont(AfxQtDeviceFont(AfxStatusBarFont()));
    // Each pane is a sunken box with its text; a disabled pane shows no text.
    for (int i = 0; i < bar.GetCount(); ++i) {
        CRect r;
        bar.GetItemRect(i, &r);
        QRect box(r.left, r.top, r.Width(), r.Height());
        UINT style = bar.GetPaneStyle(i);
        if (!(style & SBPS_NOBORDERS)) {
            painter.setPen(SysColor(COLOR_BTNSHADOW));
            painter.drawLine(box.topLeft(), box.topRight());
            painter.drawLine(box.topLeft(), box.bottomLeft());
            painter.setPen(SysColor(COLOR_BTNHIGHLIGHT));
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomRight());
        }
        if (style & SBPS_DISABLED)
            continue;
        painter.setPen(SysColor(COLOR_BTNTEXT));
        painter.drawText(box.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, AfxQtString(bar.GetPaneText(i)));
    }
}

bool CQtFrontEnd::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
    case QEvent::ThemeChange:
        // Every widget hears of a new desktop scheme; the windows are told once, after Qt is done.
        if (!m_bSysColorChangePending) {
            m_bSysColorChangePending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_bSysColorChangePending = false;
                    FollowApplicationPalette();
                    AfxSysColorsChanged();
                },
                Qt::QueuedConnection);
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::Close:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        break;
    default:
        return false;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target)
        return false;
    // The peer is the nearest widget that stands for a window.
    QWidget* peerWidget = target;
    while (peerWidget && !peerWidget->property(kHwndProperty).isValid())
        peerWidget = peerWidget->parentWidget();
    if (!peerWidget)
        return false;
    HWND hWnd = (HWND)peerWidget->property(kHwndProperty).value<quintptr>();
    Peer* peer = Find(hWnd);
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!peer || !w)
        return event->type() != QEvent::Move && event->type() != QEvent::Resize && event->type() != QEvent::WindowActivate;
    Flush();
    // The input may destroy the window, and its peer with it: what the handling needs of the peer
    // is taken now (the widgets themselves go only later).
    QPointer<QWidget> widget = peer->widget;
    const PeerKind kind = peer->kind;
    QPointer<QListWidget> simpleList = peer->list;
    if (!widget)
        return true;

    // The window manager moved or sized a top-level window: the record follows.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        if (target != widget || w->hParent || !event->spontaneous() || w->minimized)
            return false;
        CRect insets = AfxNonClientInsets(hWnd);
        QRect g = widget->geometry();
        int band = MenuBand(*w);
        CRect now(g.x() - insets.left, g.y() + band - insets.top, g.x() + g.width() + insets.right, g.y() + g.height() + insets.bottom);
        if (now != w->rect)
            SetWindowPos(hWnd, nullptr, now.left, now.top, now.Width(), now.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        return false;
    }
    if (event->type() == QEvent::WindowActivate) {
        // The person brought another window to the front: the active window follows, unless a
        // modal dialog holds it (it is disabled then).
        if (target == widget && !w->hParent && event->spontaneous() && GetActiveWindow() != hWnd && IsWindowEnabled(hWnd))
            SetActiveWindow(hWnd);
        return false;
    }
    if (event->type() == QEvent::Close && m_nPaintOnly > 0) {
        // The program is busy: the close box waits in the queue like any other input.
        event->ignore();
        PostMessage(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    if (event->type() == QEvent::Close) {
        // The close box: the system decides (a dialog cancels, a frame may ask to save).
        event->ignore();
        PostMessage(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        AfxPumpPendingMessages();
        ScheduleFlush();
        return true;
    }
    ++m_nInputDepth;
    struct Leave
    {
        CQtFrontEnd* self;
        ~Leave()
        {
            --self->m_nInputDepth;
            self->m_bIdlePending = true;
            self->ScheduleFlush();
        }
    } leave{this};

    if (event->type() == QEvent::InputMethod) {
        // An input method delivers whole characters; what it is still composing stays with it.
        PostCharacters(static_cast<QInputMethodEvent*>(event)->commitString());
        return true;
    }
    TrackModifierKeys(event);
    // The dropped list of a combo box is a popup of its own: the keys page and pick in it as the
    // platform's lists do, and a pick comes back through activated().
    if ((kind == PeerKind::ComboEdit || kind == PeerKind::ComboList) && target->window() != widget->window())
        return false;
    if (event->type() == QEvent::KeyRelease)
        return true;
    const bool textField = kind == PeerKind::LineEdit || kind == PeerKind::TextEdit || kind == PeerKind::ComboEdit ||
                           kind == PeerKind::ComboSimple;
    if (event->type() == QEvent::KeyPress && textField && static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll)) {
        // The platform's key for selecting a field's whole text.
        if (kind == PeerKind::ComboEdit || kind == PeerKind::ComboSimple)
            SendMessage(hWnd, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
        else
            SendMessage(hWnd, EM_SETSEL, 0, (LPARAM)-1);
        MarkDirty(hWnd);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        UINT modifiers = 0;
        if (key->modifiers() & Qt::ShiftModifier)
            modifiers |= MK_SHIFT;
        if (key->modifiers() & Qt::ControlModifier)
            modifiers |= MK_CONTROL;
        if (key->modifiers() & Qt::AltModifier)
            modifiers |= AFX_MK_ALT;
        UINT vk = VirtualKeyOf(key->key());
        QString text = key->text();
        bool typing = !text.isEmpty() && text[0].isPrint() && !(modifiers & (MK_CONTROL | AFX_MK_ALT));
        if (typing && vk) {
            // A key whose character the layer's keyboard types the same goes as the key itself.
            AfxSetKeyDown(VK_SHIFT, (modifiers & MK_SHIFT) != 0);
            WPARAM ch = AfxCharOfKey(vk);
            AfxSetKeyDown(VK_SHIFT, false);
            if (text.size() == 1 && ch == (WPARAM)text[0].unicode()) {
                UserKey(vk, modifiers);
                return true;
            }
        }
        if (typing) {
            PostCharacters(text);
            return true;
        }
        if (vk)
            UserKey(key->key() == Qt::Key_Backtab ? VK_TAB : vk, key->key() == Qt::Key_Backtab ? (modifiers | MK_SHIFT) : modifiers);
        return true;
    }

    // The mouse.
    auto* mouse = event->type() == QEvent::Wheel ? nullptr : static_cast<QMouseEvent*>(event);
    bool press = event->type() == QEvent::MouseButtonPress;
    bool release = event->type() == QEvent::MouseButtonRelease;
    bool twice = event->type() == QEvent::MouseButtonDblClick;
    bool left = mouse && (mouse->button() == Qt::LeftButton);
    switch (kind) {
    case PeerKind::TopLevel:
    case PeerKind::Window: {
        if (qobject_cast<QScrollBar*>(target) || qobject_cast<QMenuBar*>(target))
            return false; // actionTriggered and the menus tell the window
        if (event->type() == QEvent::Wheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            QPoint p = wheel->position().toPoint();
            UINT keys = MouseKeys(wheel->buttons(), wheel->modifiers());
            UserMouse(hWnd, WM_MOUSEWHEEL, ClientPoint(p), MAKEWPARAM(keys, wheel->angleDelta().y()));
            return true;
        }
        // The peer holds the window's frame and caption (a document window) or menu bar above
        // its client area: a press there lands above the client area's top.
        QPoint p = target->mapTo(widget, mouse->position().toPoint()) - ClientOffset(*w);
        UINT message = 0;
        Qt::MouseButton button = mouse->button();
        if (event->type() == QEvent::MouseMove)
            message = WM_MOUSEMOVE;
        else if (button == Qt::LeftButton)
            message = press ? WM_LBUTTONDOWN : release ? WM_LBUTTONUP : WM_LBUTTONDBLCLK;
        else if (button == Qt::RightButton)
            message = press ? WM_RBUTTONDOWN : release ? WM_RBUTTONUP : WM_RBUTTONDBLCLK;
        else if (button == Qt::MiddleButton)
            message = press ? WM_MBUTTONDOWN : release ? WM_MBUTTONUP : WM_MBUTTONDBLCLK;
        // The right button's release brings the context menu through the window's default
        // processing, as on Windows.
        if (message)
            UserMouse(hWnd, message, ClientPoint(p), MouseKeys(mouse->buttons(), mouse->modifiers()));
        return true;
    }
    case PeerKind::PushButton:
    case PeerKind::CheckBox:
    case PeerKind::RadioButton:
    case PeerKind::Static:
        if (release && left && widget->rect().contains(target->mapTo(widget, mouse->position().toPoint())))
            if (kind != PeerKind::Static || (w->style & SS_NOTIFY))
                UserClick(hWnd);
        if (twice && left && kind != PeerKind::PushButton)
            UserMouse(hWnd, WM_LBUTTONDBLCLK, ClientPoint(mouse->position().toPoint()), MK_LBUTTON);
        return event->type() != QEvent::Wheel;
    case PeerKind::ListBox: {
        auto* list = static_cast<QListWidget*>(widget.data());
        if (target != list->viewport())
            return false; // its scroll bar only moves the view
        if (!mouse || !left)
            return event->type() != QEvent::Wheel;
        QModelIndex index = list->indexAt(mouse->position().toPoint());
        if (press && index.isValid()) {
            UserSelect(hWnd, index.row());
        } else if (twice && index.isValid()) {
            // The first click of the two has come already: this is the second press.
            CPoint at = AfxListLinePoint(hWnd, index.row());
            UserMouse(hWnd, WM_LBUTTONDBLCLK, at, MK_LBUTTON);
            UserMouse(hWnd, WM_LBUTTONUP, at, 0);
        }
        return true;
    }
    case PeerKind::Tree: {
        auto* tree = static_cast<QTreeWidget*>(widget.data());
        if (target != tree->viewport())
            return false;
        if (!mouse || !left)
            return event->type() != QEvent::Wheel;
        QPoint p = mouse->position().toPoint();
        QTreeWidgetItem* item = tree->itemAt(p);
        if (!item)
            return true;
        auto hItem = (HTREEITEM)item->data(0, Qt::UserRole).value<quintptr>();
        if (press && p.x() < tree->visualItemRect(item).left() && item->childCount() > 0) {
            // The branch's button: the same click on the record's button, left of the label.
            CRect r;
            auto* ctrl = dynamic_cast<CTreeCtrl*>(CWnd::FromHandle(hWnd));
            if ((w->style & TVS_HASBUTTONS) && ctrl && ctrl->GetItemRect(hItem, &r, TRUE)) {
                CPoint button(r.left - 16 - (int)ctrl->GetIndent() / 2, r.CenterPoint().y);
                UserMouse(hWnd, WM_LBUTTONDOWN, button, MK_LBUTTON);
                UserMouse(hWnd, WM_LBUTTONUP, button, 0);
            }
        } else if (press)
            UserSelect(hWnd, hItem);
        else if (twice) {
            CRect r;
            auto* ctrl = dynamic_cast<CTreeCtrl*>(CWnd::FromHandle(hWnd));
            if (ctrl && ctrl->GetItemRect(hItem, &r, TRUE)) {
                UserMouse(hWnd, WM_LBUTTONDBLCLK, r.CenterPoint(), MK_LBUTTON);
                UserMouse(hWnd, WM_LBUTTONUP, r.CenterPoint(), 0);
            }
        }
        return true;
    }
    case PeerKind::LineEdit:
    case PeerKind::TextEdit:
    case PeerKind::ComboSimple:
        if (mouse && left && (press || release)) {
            QPoint p = target->mapTo(widget, mouse->position().toPoint());
            UserMouse(hWnd, press ? WM_LBUTTONDOWN : WM_LBUTTONUP, ClientPoint(p), press ? MK_LBUTTON : 0);
        }
        // The left button places the caret and selects as the platform's fields do (a drag, a
        // double and a triple click); the window takes the selection (FollowLineSelection).
        if (mouse && widget && kind != PeerKind::ComboSimple && (left || (mouse->buttons() & Qt::LeftButton) ||
                                                                 (event->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton)))
            return false;
        if (kind == PeerKind::ComboSimple && simpleList && target == simpleList->viewport() && press && left) {
            QModelIndex index = simpleList->indexAt(mouse->position().toPoint());
            if (index.isValid())
                UserSelect(hWnd, index.row());
        }
        return event->type() != QEvent::Wheel;
    case PeerKind::ComboEdit:
    case PeerKind::ComboList: {
        auto* combo = static_cast<QComboBox*>(widget.data());
        if (mouse && left && press)
            UserMouse(hWnd, WM_LBUTTONDOWN, ClientPoint(target->mapTo(widget, mouse->position().toPoint())), MK_LBUTTON);
        // Qt drops the list; the pick comes back through activated(). In the box's own text the
        // left button places the caret and selects as in any field.
        if (widget && target == combo->lineEdit() && mouse)
            return !(left || (mouse->buttons() & Qt::LeftButton) || (event->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton));
        return false;
    }
    case PeerKind::ScrollBar:
        return false; // actionTriggered tells the parent
    case PeerKind::GroupBox:
    case PeerKind::Frame:
    case PeerKind::Progress:
        return true;
    }
    return false;
}

BOOL CQtFrontEnd::WaitForInput()
{
    Flush();
    bool modal = !AfxGetModalDialogs().empty();
    MSG peek;
    // Idle processing runs once the input handled so far has left the queue empty, as the
    // headless loop runs it; modal loops do not idle the application.
    if (!modal && m_bIdlePending && m_nInputDepth == 0) {
        m_bIdlePending = false;
        if (CWinThread* pThread = AfxGetThread()) {
            for (LONG count = 0; pThread->OnIdle(count); ++count)
                if (PeekMessage(&peek, nullptr, 0, 0, PM_NOREMOVE))
                    break;
            Flush();
        }
        return TRUE;
    }
    if (PeekMessage(&peek, nullptr, 0, 0, PM_NOREMOVE))
        return TRUE;
    // With no window to take input and no timer to wait for, no input can come any more.
    bool anyShown = false;
    for (HWND hTop : CWindowTable::Instance().TopLevelWindows())
        anyShown = anyShown || IsWindowVisible(hTop);
    long next = AfxTicksToNextTimer();
    if (!modal && !anyShown && next < 0)
        return FALSE;
    // A timer that fell due since the look above goes to the next look: a wait now would sleep
    // past it until some other event came, the person's next move perhaps.
    if (next == 0)
        return TRUE;
    QTimer wake;
    if (next > 0) {
        wake.setSingleShot(true);
        wake.start((int)std::min(next, 1L << 30));
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    Flush();
    return TRUE;
}

int CQtFrontEnd::PresentMessageBox(const MessageBoxRecord& box)
{
    Flush();
    // The box belongs to the active window (else the main window), as a Windows message box
    // belongs to its owner: the desktop keeps it above that window and centres it there.
    QWidget* owner = PeerWidget(GetActiveWindow());
    if (!owner && AfxGetMainWnd())
        owner = PeerWidget(AfxGetMainWnd()->m_hWnd);
    QMessageBox dialog(owner);
    dialog.setWindowTitle(AfxQtString(box.caption));
    // The system's texts are plain: a "<" in a message is no markup.
    dialog.setTextFormat(Qt::PlainText);
    dialog.setText(AfxQtString(box.text));
    switch (box.type & MB_ICONMASK) {
    case MB_ICONHAND:
        dialog.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        dialog.setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        dialog.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONASTERISK:
        dialog.setIcon(QMessageBox::Information);
        break;
    }
    // The buttons read as the program's interface words them (AfxMessageBoxButtonText).
    struct ButtonText
    {
        int id;
        QMessageBox::ButtonRole role;
    };
    const ButtonText texts[] = {
        {IDOK, QMessageBox::AcceptRole},    {IDCANCEL, QMessageBox::RejectRole}, {IDABORT, QMessageBox::RejectRole},
        {IDRETRY, QMessageBox::AcceptRole}, {IDIGNORE, QMessageBox::AcceptRole}, {IDYES, QMessageBox::YesRole},
        {IDNO, QMessageBox::NoRole},
    };
    std::map<QAbstractButton*, int> ids;
    int defaultId = CMessageBoxService::DefaultAnswer(box.type);
    std::vector<int> buttons = CMessageBoxService::Buttons(box.type);
    for (int id : buttons) {
        for (const ButtonText& t : texts) {
            if (t.id != id)
                continue;
            QPushButton* button = dialog.addButton(AfxQtString(AfxMessageBoxButtonText(t.id)), t.role);
            ids[button] = id;
            if (id == defaultId)
                dialog.setDefaultButton(button);
            // Esc and the close box answer Cancel, or OK in a box with only OK.
            if (id == IDCANCEL || (buttons.size() == 1 && id == IDOK))
                dialog.setEscapeButton(button);
        }
    }
    int answer = 0;
    MSG peek;
    QObject::connect(&dialog, &QMessageBox::buttonClicked, &dialog, [&](QAbstractButton* button) {
        auto it = ids.find(button);
        if (it != ids.end())
            answer = it->second;
    });
    // A short text makes a narrow box, whose title bar would cut the caption ("O…r"): the box is
    // made wide enough for its caption beside the title bar's buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int captionWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(dialog.windowTitle());
        grid->addItem(new QSpacerItem(captionWidth + 120, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    // The box takes the keyboard, with or without a window manager.
    dialog.raise();
    dialog.activateWindow();
    // The box runs its own loop, nested in whatever loop showed it: the queue and the timers go
    // on meanwhile, as they do under a Windows message box.
    while (answer == 0) {
        // What waits in the queue goes first, as it would before the person's next input.
        AfxPumpPendingMessages();
        if (!dialog.isVisible())
            dialog.show(); // a box without Cancel cannot be closed unanswered
        if (!dialog.isEnabled())
            dialog.setEnabled(true); // its owner disabled takes the box along in Qt
        QTimer wake;
        long next = AfxTicksToNextTimer();
        if (next > 0) {
            wake.setSingleShot(true);
            wake.start((int)std::min(next, 1L << 30));
        }
        if (answer == 0 && !PeekMessage(&peek, nullptr, 0, 0, PM_NOREMOVE))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
    dialog.hide();
    return answer;
}

bool AfxHasDisplay()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

BOOL CQtFrontEnd::RenderWindow(HWND hWnd, BitmapPixels& pixels)
{
    // The windows are painted from their surfaces, not through Qt's paint events: a window may
    // ask for its picture while it paints, when Qt would refuse a recursive repaint.
    Flush();
    if (!PeerWidget(hWnd) || !::IsWindowVisible(hWnd))
        return FALSE;
    CRect top;
    ::GetWindowRect(hWnd, &top);
    if (top.Width() <= 0 || top.Height() <= 0)
        return FALSE;
    QImage image(top.Width(), top.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    std::function<void(HWND)> paint = [&](HWND h) {
        if (!::IsWindowVisible(h))
            return;
        CRect rect;
        ::GetWindowRect(h, &rect);
        painter.save();
        painter.translate(rect.left - top.left, rect.top - top.top);
        painter.setClipRect(QRect(0, 0, rect.Width(), rect.Height()));
        PaintWindow(h, painter, QRect(0, 0, rect.Width(), rect.Height()));
        painter.restore();
        // Children from the bottom of the order up, so the topmost lies on top.
        std::vector<HWND> children;
        for (HWND c = ::GetWindow(h, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
            children.push_back(c);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            paint(*it);
    };
    paint(hWnd);
    painter.end();
    pixels.width = image.width();
    pixels.height = image.height();
    pixels.pixels.resize((size_t)pixels.width * (size_t)pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < pixels.width; ++x)
            pixels.pixels[(size_t)y * (size_t)pixels.width + (size_t)x] = line[x] & 0x00FFFFFF;
    }
    return TRUE;
}
