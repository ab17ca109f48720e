// Text fields and drop-down lists on screen as the platform's own: Ctrl+A and a triple click select
// a field's whole text (so typing replaces it), a click places the caret, and a long drop-down list
// shows a good page of lines and pages with Page Down. The window's state follows what the person
// selected, and the program hears only what Windows would tell it (a selection sends nothing).

#include "platform/qt/QtTestSupport_test.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowRecord.h"
#include "platform/ui/WindowStyles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A window that notes its controls' notifications.
class CNotedParent : public CWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_codes.push_back(HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
    std::vector<UINT> m_codes;
};

void Press(QWidget* widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Three clicks in a row at one point, as Qt delivers them: press, release, double click, release,
// press, release.
void TripleClick(QWidget* widget, QPoint at)
{
    Press(widget, QEvent::MouseButtonPress, at);
    Press(widget, QEvent::MouseButtonRelease, at);
    Press(widget, QEvent::MouseButtonDblClick, at);
    Press(widget, QEvent::MouseButtonRelease, at);
    Press(widget, QEvent::MouseButtonPress, at);
    Press(widget, QEvent::MouseButtonRelease, at);
}

void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
}

DWORD Selection(HWND hWnd)
{
    DWORD start = 0, end = 0;
    SendMessage(hWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    return MAKELONG(start, end);
}

} // namespace

TEST(QtFieldSelectionTest, CtrlAAndATripleClickSelectTheWholeTextSoTypingReplacesIt)
{
    auto frontEnd = AttachTestFrontEnd(false);
    CNotedParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AFX_DIALOG_CLASS, "Fields", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    CEdit line, text;
    ASSERT_TRUE(line.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, CRect(10, 10, 300, 34), &parent, 5));
    ASSERT_TRUE(text.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | WS_VSCROLL, CRect(10, 50, 300, 200), &parent, 6));
    struct Case
    {
        const char* what;
        CEdit* field;
        const char* old;
        bool triple; // a triple click, else Ctrl+A
        const char* typed;
    };
    const Case cases[] = {
        {"Ctrl+A in a line", &line, "Old name", false, "New"},
        {"a triple click in a line", &line, "Old name", true, "New"},
        {"Ctrl+A in a text of lines", &text, "First line\r\nSecond line", false, "New"},
    };
    for (const Case& c : cases) {
        c.field->SetWindowText(c.old);
        frontEnd->Flush();
        QWidget* peer = frontEnd->PeerWidget(c.field->m_hWnd);
        ASSERT_NE(peer, nullptr) << c.what;
        QWidget* surface = qobject_cast<QPlainTextEdit*>(peer) ? static_cast<QPlainTextEdit*>(peer)->viewport() : peer;
        // A click places the caret where it lands (here: after the first character or so).
        Press(surface, QEvent::MouseButtonPress, QPoint(8, 8));
        Press(surface, QEvent::MouseButtonRelease, QPoint(8, 8));
        EXPECT_EQ(::GetFocus(), c.field->m_hWnd) << c.what;
        EXPECT_EQ(LOWORD(Selection(c.field->m_hWnd)), HIWORD(Selection(c.field->m_hWnd))) << c.what << ": a click selects nothing";
        frontEnd->Flush();
        parent.m_codes.clear();
        if (c.triple)
            TripleClick(surface, QPoint(20, 8));
        else
            Key(peer, Qt::Key_A, Qt::ControlModifier, "\x01");
        const int length = CString(c.old).GetLength();
        EXPECT_EQ(Selection(c.field->m_hWnd), (DWORD)MAKELONG(0, length)) << c.what;
        EXPECT_TRUE(parent.m_codes.empty()) << c.what << ": a selection tells the program nothing";
        frontEnd->Flush();
        Key(peer, Qt::Key_N, Qt::ShiftModifier, "N");
        Key(peer, Qt::Key_E, Qt::NoModifier, "e");
        Key(peer, Qt::Key_W, Qt::NoModifier, "w");
        CString now;
        c.field->GetWindowText(now);
        EXPECT_EQ(now, c.typed) << c.what;
        EXPECT_FALSE(parent.m_codes.empty()) << c.what << ": typing changes the text as ever";
    }
    parent.DestroyWindow();
}

TEST(QtFieldSelectionTest, ALongDropDownListShowsAPageOfLinesAndPagesWithPageDown)
{
    auto frontEnd = AttachTestFrontEnd(false);
    CNotedParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AFX_DIALOG_CLASS, "Types", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(10, 10, 200, 110), &parent, 7));
    for (int i = 0; i < 100; ++i) {
        CString line;
        line.Format("Type %02d", i);
        combo.AddString(line);
    }
    combo.SetCurSel(0);
    frontEnd->Flush();
    auto* peer = qobject_cast<QComboBox*>(frontEnd->PeerWidget(combo.m_hWnd));
    ASSERT_NE(peer, nullptr);
    EXPECT_GE(peer->maxVisibleItems(), 20);

    peer->showPopup();
    QAbstractItemView* list = peer->view();
    ASSERT_TRUE(list->isVisible());
    const int before = list->currentIndex().row();
    Key(list, Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_GT(list->currentIndex().row(), before + 5) << "Page Down moves a page through the open list";
    EXPECT_EQ(combo.GetCurSel(), 0) << "nothing is picked until the person picks";
    Key(list, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(combo.GetCurSel(), list->currentIndex().row());
    EXPECT_FALSE(peer->view()->isVisible());
    parent.DestroyWindow();
}
