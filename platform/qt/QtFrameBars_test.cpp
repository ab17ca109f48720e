// The status bar on screen: its panes show the texts the bar keeps, and a disabled pane none; the
// document windows of the MDI area show which one is active.

#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WindowStyles.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Dark pixels (text) inside a pane.
int DarkPixels(const QImage& image, const CRect& pane)
{
    int dark = 0;
    for (int y = pane.top + 2; y < pane.bottom - 2; ++y)
        for (int x = pane.left + 2; x < pane.right - 2; ++x)
            dark += qGray(image.pixel(x, y)) < 96;
    return dark;
}

} // namespace

TEST(QtStatusBar, PanesShowTheirTextsUnlessDisabled)
{
    auto frontEnd = AttachTestFrontEnd(false);
    CFrameWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "TestFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
    {
        CStatusBar bar;
        ASSERT_TRUE(bar.Create(&frame));
        const UINT indicators[] = {ID_SEPARATOR, ID_SEPARATOR};
        ASSERT_TRUE(bar.SetIndicators(indicators, 2));
        bar.SetPaneInfo(1, 5000, SBPS_NORMAL, 60);
        bar.SetPaneText(1, "CAP");
        bar.SetPaneText(0, "Ready");
        frontEnd->Flush();
        QWidget* widget = frontEnd->PeerWidget(bar.m_hWnd);
        ASSERT_NE(widget, nullptr);
        CRect first, caps;
        bar.GetItemRect(0, &first);
        bar.GetItemRect(1, &caps);
        QImage image = widget->grab().toImage();
        EXPECT_GT(DarkPixels(image, first), 0);
        EXPECT_GT(DarkPixels(image, caps), 0);

        bar.SetPaneStyle(1, bar.GetPaneStyle(1) | SBPS_DISABLED);
        bar.SetPaneText(0, "");
        frontEnd->Flush();
        image = widget->grab().toImage();
        EXPECT_EQ(DarkPixels(image, first), 0);
        EXPECT_EQ(DarkPixels(image, caps), 0) << "a disabled pane shows no text";
        bar.DestroyWindow();
    }
    frame.DestroyWindow();
    AfxAttachFrontEnd(nullptr);
}

namespace {

// Counts the paints a widget gets.
class PaintCounter : public QObject
{
public:
    int m_nPaints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_nPaints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// A pane written with an immediate update (a hint during a drag, while no idle time comes) is on
// screen when the call returns; without it, it waits for the next idle paint.
TEST(QtStatusBar, AnImmediateUpdatePaintsThePaneAtOnce)
{
    auto frontEnd = AttachTestFrontEnd(false);
    CFrameWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "TestFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
    {
        CStatusBar bar;
        ASSERT_TRUE(bar.Create(&frame));
        const UINT indicators[] = {ID_SEPARATOR};
        ASSERT_TRUE(bar.SetIndicators(indicators, 1));
        frontEnd->Flush();
        QWidget* widget = frontEnd->PeerWidget(bar.m_hWnd);
        ASSERT_NE(widget, nullptr);
        // The frame is on screen and painted once.
        QCoreApplication::processEvents();
        ASSERT_TRUE(widget->isVisible());
        PaintCounter counter;
        widget->installEventFilter(&counter);

        bar.SetPaneText(0, "Waiting", FALSE);
        EXPECT_EQ(counter.m_nPaints, 0) << "without the flag nothing paints before the idle time";
        bar.SetPaneText(0, "Process: Pack Goods", TRUE);
        EXPECT_EQ(counter.m_nPaints, 1) << "the flag paints the bar before the call returns";
        bar.SetPaneText(0, "Process: Pack Goods", TRUE);
        EXPECT_EQ(counter.m_nPaints, 1) << "an unchanged text paints nothing";
        widget->removeEventFilter(&counter);
        bar.DestroyWindow();
    }
    frame.DestroyWindow();
    AfxAttachFrontEnd(nullptr);
}

namespace {

class CBlankView : public CView
{
    DECLARE_DYNCREATE(CBlankView)

public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CBlankView, CView)

class CBlankDoc : public CDocument
{
    DECLARE_DYNCREATE(CBlankDoc)
};
IMPLEMENT_DYNCREATE(CBlankDoc, CDocument)

QRgb CaptionPixel(CQtFrontEnd& frontEnd, CWnd* pChild)
{
    QImage image = frontEnd.PeerWidget(pChild->m_hWnd)->grab().toImage();
    return image.pixel(10, 8);
}

} // namespace

TEST(QtMdiArea, TheActiveChildsCaptionStandsOut)
{
    auto frontEnd = AttachTestFrontEnd(false);
    // The test program's application object (its main window is ours for the test).
    CWinThread* pThread = AfxGetThread();
    ASSERT_NE(pThread, nullptr);
    auto* frame = new CMDIFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(0xBEEF, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    pThread->m_pMainWnd = frame;
    {
        CMultiDocTemplate tmpl(0xBEEF, RUNTIME_CLASS(CBlankDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CBlankView));
        ASSERT_NE(tmpl.OpenDocumentFile(nullptr), nullptr);
        CMDIChildWnd* first = frame->MDIGetActive();
        ASSERT_NE(tmpl.OpenDocumentFile(nullptr), nullptr);
        CMDIChildWnd* second = frame->MDIGetActive();
        ASSERT_NE(first, second);
        frontEnd->Flush();
        QColor active = QColor(CaptionPixel(*frontEnd, second)), inactive = QColor(CaptionPixel(*frontEnd, first));
        EXPECT_NE(active, inactive);
        frame->MDIActivate(first);
        frontEnd->Flush();
        EXPECT_EQ(QColor(CaptionPixel(*frontEnd, first)), active);
        EXPECT_EQ(QColor(CaptionPixel(*frontEnd, second)), inactive);
        pThread->m_pMainWnd = nullptr;
        frame->DestroyWindow();
    }
    AfxResetMessageQueue();
    AfxAttachFrontEnd(nullptr);
}
