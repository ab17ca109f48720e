// The status bar on screen: its panes show the texts the bar keeps, and a disabled pane none.

#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/FrameWnd.h"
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
