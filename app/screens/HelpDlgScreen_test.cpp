// The help dialog's colouring editor on screen (offscreen), as a user sees it: grammar words dark
// blue on white, keywords dark blue on the tooltip colour, a Chinese line, a selection white on
// black, the editor's own scroll bars, and the picture after scrolling. Each is saved as a picture.

#include "app/DialogTestSupport_test.h"
#include "app/HelpDlg.h"
#include "platform/gdi/SysColor.h"
#include "platform/qt/QtTestSupport_test.h"
#include "testing/MessageBoxScript.h"

#include <QAbstractSlider>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QImage Grab(CQtFrontEnd& frontEnd, HWND hWnd)
{
    frontEnd.Flush();
    QCoreApplication::processEvents();
    frontEnd.Flush();
    QWidget* peer = frontEnd.PeerWidget(hWnd);
    return peer ? peer->grab().toImage() : QImage();
}

bool Save(const QImage& image, const char* file)
{
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    return !image.isNull() && image.save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR).arg(file));
}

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
        QImage picture = Grab(*frontEnd, editor.m_hWnd);
        EXPECT_TRUE(Save(picture, "help-editor.png"));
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
        QImage stepped = Grab(*frontEnd, editor.m_hWnd);
        EXPECT_EQ(stepped.copy(0, 0, client.Width(), 20 * h), picture.copy(0, h, client.Width(), 20 * h));
        editor.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), 0);
        EXPECT_EQ(editor.m_nFirstVisibleLine, 6);
        EXPECT_TRUE(Save(Grab(*frontEnd, editor.m_hWnd), "help-editor-scrolled.png"));
        UserClick(IDCANCEL);
    });
    CHelpDlg dlg;
    dlg.m_strText = text;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
