// The help dialog's colouring editor on screen (offscreen), as a user sees it: grammar words dark
// blue on white, keywords dark blue on the tooltip colour, a Chinese line, a selection white on
// black, the editor's own scroll bars, and the picture after scrolling; then typing into it with
// keys and an input method, the system clipboard, a drag beyond its edge and its caret. Each is
// saved as a picture.

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/HelpDlg.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/Caret.h"
#include "platform/qt/QtTestSupport_test.h"
#include "testing/MessageBoxScript.h"

#include <QAbstractSlider>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QColor ColorOf(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace

using QtHelpDlg = DialogTest;

TEST_F(QtHelpDlg, TheEditorShowsItsColoursSelectionAndScrolling)
{
    auto frontEnd = AttachTestFrontEnd(false);
    CString text = "if ( nCount > 0 ) return TRUE;\nswitch (x)\n\xE4\xB8\xAD\xE6\x96\x87 plain text\n";
    for (int i = 4; i <= 60; ++i)
        text += "line " + CString(std::to_string(i).c_str()) + " = theCnv.LongToString( nValue ) ;\n";
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CHelpDlg>([&](CHelpDlg& dlg) {
        CColorEditWnd& editor = *dlg.m_pEditor;
        const int w = editor.m_nCharWidth, h = editor.m_nLineHeight;
        editor.SetSel(18, 0, 6, 1);
        QImage picture = GrabPeer(*frontEnd, editor.m_hWnd);
        EXPECT_TRUE(SaveScreenshotImage(picture, "help-editor.png"));
        // "if" is a grammar word: white cells; "switch" lies partly in the selection.
        auto cell = [&](int col, int line) { return picture.pixelColor(10 + col * w, line * h); };
        EXPECT_EQ(cell(0, 0), QColor(Qt::white));
        EXPECT_EQ(cell(2, 0), ColorOf(GetSysColor(COLOR_INFOBK)));
        EXPECT_EQ(cell(20, 0), QColor(Qt::black));
        EXPECT_EQ(cell(8, 1), ColorOf(GetSysColor(COLOR_INFOBK)));

        // The editor's own vertical bar shows the text's lines.
        QWidget* peer = frontEnd->PeerWidget(editor.m_hWnd);
        ASSERT_NE(peer, nullptr);
        QScrollBar* vertical = nullptr;
        for (QScrollBar* bar : peer->parentWidget()->findChildren<QScrollBar*>())
            if (bar->orientation() == Qt::Vertical && bar->isVisibleTo(peer->parentWidget()) && bar->maximum() > 0)
                vertical = bar;
        ASSERT_NE(vertical, nullptr);
        EXPECT_EQ(vertical->maximum() + vertical->pageStep() - 1, editor.GetLineCount() - 1);

        // A line step of the bar scrolls one line; the wheel five.
        vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(editor.m_nFirstVisibleLine, 1);
        // The moved picture and the repainted strip show what a whole repaint would.
        CRect client;
        editor.GetClientRect(&client);
        QImage stepped = GrabPeer(*frontEnd, editor.m_hWnd);
        EXPECT_EQ(stepped.copy(0, 0, client.Width(), 20 * h), picture.copy(0, h, client.Width(), 20 * h));
        editor.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), 0);
        EXPECT_EQ(editor.m_nFirstVisibleLine, 6);
        EXPECT_TRUE(SaveScreenshotImage(GrabPeer(*frontEnd, editor.m_hWnd), "help-editor-scrolled.png"));
        UserClick(IDCANCEL);
    });
    CHelpDlg dlg;
    dlg.m_strText = text;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

namespace {

void PressAndReleaseKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButtons buttons)
{
    Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(point), QPointF(widget->mapToGlobal(point)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

TEST_F(QtHelpDlg, APersonTypesSelectsCopiesAndPastesInTheEditor)
{
    auto frontEnd = AttachTestFrontEnd(false);
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CHelpDlg>([&](CHelpDlg& dlg) {
        CColorEditWnd& editor = *dlg.m_pEditor;
        const int w = editor.m_nCharWidth, h = editor.m_nLineHeight;
        editor.SetFocus();
        frontEnd->Flush();
        QWidget* peer = frontEnd->PeerWidget(editor.m_hWnd);
        ASSERT_NE(peer, nullptr);

        // Keys with text come as key presses; the caret follows.
        editor.SetSel(0, 1, 0, 1);
        for (QChar c : QString("nCount"))
            PressAndReleaseKey(peer, Qt::Key_A + (c.toUpper().unicode() - 'A'), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        PressAndReleaseKey(peer, Qt::Key_Space, Qt::NoModifier, " ");
        EXPECT_EQ(editor.GetLineText(1), "nCount return TRUE;");
        EXPECT_EQ(CPoint(AfxGetCaretState().position), CPoint(7 * w + 9, h));

        // An input method's commit of two Chinese characters: two characters, two steps.
        size_t steps = editor.m_UndoStack.size();
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87"));
        QCoreApplication::sendEvent(peer, &commit);
        EXPECT_EQ(editor.m_UndoStack.size(), steps + 2);
        EXPECT_EQ(editor.GetLineText(1), "nCount \xE4\xB8\xAD\xE6\x96\x87return TRUE;");
        QRect imCaret = peer->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_EQ(imCaret.topLeft(), QPoint(11 * w + 9, h));

        // A copy reaches the system clipboard; text put there by another program pastes.
        editor.SetSel(0, 0, 2, 0);
        PressAndReleaseKey(peer, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "if");
        QGuiApplication::clipboard()->setText("x = 1;\ny");
        editor.SetSel(0, 2, 0, 2);
        PressAndReleaseKey(peer, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(editor.GetLineText(2), "x = 1;");
        EXPECT_EQ(editor.GetLineText(3), "yswitch (x)");

        // A drag that leaves the editor keeps selecting: the peer holds the mouse.
        SendMouse(peer, QEvent::MouseButtonPress, QPoint(10 + 2 * w + 1, 2), Qt::LeftButton);
        EXPECT_EQ(QWidget::mouseGrabber(), peer);
        SendMouse(peer, QEvent::MouseMove, QPoint(10 + 3 * w, h + 2), Qt::LeftButton);
        SendMouse(peer, QEvent::MouseMove, QPoint(-30, peer->height() + 40), Qt::LeftButton);
        EXPECT_EQ(editor.m_nAnchorCol, 2);
        EXPECT_EQ(editor.m_nCaretLine, editor.GetLineCount() - 1);
        SendMouse(peer, QEvent::MouseButtonRelease, QPoint(-30, peer->height() + 40), Qt::NoButton);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

        // Enter, Tab and Escape reach the editor, not the dialog's buttons.
        editor.SetSel(0, 0, 0, 0);
        int lines = editor.GetLineCount();
        PressAndReleaseKey(peer, Qt::Key_Return, Qt::NoModifier, "\r");
        PressAndReleaseKey(peer, Qt::Key_Tab, Qt::NoModifier, "\t");
        PressAndReleaseKey(peer, Qt::Key_Escape, Qt::NoModifier, "\x1B");
        EXPECT_TRUE(dlg.ContinueModal());
        EXPECT_EQ(editor.GetLineCount(), lines + 1);
        EXPECT_EQ(editor.GetLineText(1), "    \x1B" "if ( nCount > 0 )");
        for (int i = 0; i < 3; ++i)
            PressAndReleaseKey(peer, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(editor.GetLineText(0), "if ( nCount > 0 )");

        // The picture: a coloured script with a two-line selection and the caret, which is drawn
        // where its state says (the pixels under it inverted).
        editor.SetSel(3, 0, 6, 1);
        QImage withCaret = GrabPeer(*frontEnd, editor.m_hWnd);
        CPoint at = AfxGetCaretState().position;
        editor.HideCaret();
        QImage withoutCaret = GrabPeer(*frontEnd, editor.m_hWnd);
        editor.ShowCaret();
        QColor under = withoutCaret.pixelColor(at.x, at.y + h / 2);
        EXPECT_EQ(withCaret.pixelColor(at.x, at.y + h / 2), QColor(255 - under.red(), 255 - under.green(), 255 - under.blue()));
        EXPECT_EQ(withCaret.pixelColor(at.x + 4, at.y + h / 2), withoutCaret.pixelColor(at.x + 4, at.y + h / 2));
        EXPECT_TRUE(SaveScreenshotImage(GrabPeer(*frontEnd, dlg.m_hWnd), "script-editor.png"));
        UserClick(IDCANCEL);
    });
    CHelpDlg dlg;
    dlg.m_bReadOnly = 0;
    dlg.m_strText = "if ( nCount > 0 )\nreturn TRUE;\nswitch (x)\n// \xE4\xB8\xAD\xE6\x96\x87 comment\ntheCnv.LongToString( nValue );\n";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
