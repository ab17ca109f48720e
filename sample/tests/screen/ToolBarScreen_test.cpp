// The main frame on screen (offscreen Qt): the toolbar draws its buttons from the toolbar
// picture above the document area, greys the buttons whose command is off, and shows a pressed
// button sunken; the status bar's indicator panes are wide enough for their texts.

#include "Halvane.h"
#include "MainFrame.h"
#include "resource.h"

#include "platform/gdi/SysColor.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/qt/QtPainting.h"
#include "platform/qt/QtText.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/UserActions.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "test_halvane_screen";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

// Pixels inside r of the colour, and pixels that are not a shade of grey.
struct Count
{
    int colour = 0;
    int tinted = 0;
};
Count CountPixels(const QImage& image, const CRect& r, QRgb colour)
{
    Count count;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            QRgb p = image.pixel(x, y);
            count.colour += (p & 0xFFFFFF) == (colour & 0xFFFFFF);
            int high = std::max({qRed(p), qGreen(p), qBlue(p)});
            int low = std::min({qRed(p), qGreen(p), qBlue(p)});
            count.tinted += high - low > 40;
        }
    }
    return count;
}

TEST(ToolBarScreen, ButtonsShowTheirPicturesGreyedWhenOffAndSunkenWhenPressed)
{
    Application();
    CQtFrontEnd::Options options;
    options.bPresentMessageBoxes = false;
    options.bRunMessageLoop = false;
    auto frontEnd = std::make_unique<CQtFrontEnd>(options);

    auto* pMain = new CMainFrame;
    ASSERT_TRUE(pMain->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    theApp.m_pMainWnd = pMain;
    pMain->ShowWindow(SW_SHOW);
    theApp.OnIdle(0);
    frontEnd->Flush();

    CToolBar& bar = pMain->m_wndToolBar;
    QWidget* widget = frontEnd->PeerWidget(bar.m_hWnd);
    ASSERT_NE(widget, nullptr);
    QImage image = widget->grab().toImage();
    auto button = [&](UINT id) {
        CRect r;
        bar.GetItemRect(bar.CommandToIndex(id), &r);
        return r;
    };
    // Open's picture is yellow, Copy's green; Cut has no handler without a document, so its
    // button is greyed: nothing of it is tinted.
    const QRgb yellow = qRgb(230, 200, 60);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    EXPECT_GT(CountPixels(image, button(ID_FILE_OPEN), yellow).colour, 20);
    EXPECT_GT(CountPixels(image, button(ID_EDIT_COPY), 0).tinted, 20);
    EXPECT_EQ(CountPixels(image, button(ID_EDIT_CUT), 0).tinted, 0);
    EXPECT_GT(CountPixels(image, button(ID_EDIT_CUT), qRgb(GetRValue(shadow), GetGValue(shadow), GetBValue(shadow))).colour,
              20) << "the greyed picture is drawn in the shadow colour";

    // Pressed, the button's picture moves down and right by one pixel.
    CRect open = button(ID_FILE_OPEN);
    auto firstYellowRow = [&](const QImage& picture) {
        for (int y = open.top; y < open.bottom; ++y)
            for (int x = open.left; x < open.right; ++x)
                if ((picture.pixel(x, y) & 0xFFFFFF) == (yellow & 0xFFFFFF))
                    return y;
        return -1;
    };
    const int upRow = firstYellowRow(image);
    UserMouse(bar.m_hWnd, WM_LBUTTONDOWN, open.CenterPoint(), MK_LBUTTON);
    frontEnd->Flush();
    EXPECT_EQ(firstYellowRow(widget->grab().toImage()), upRow + 1);
    // Let go outside the button: nothing runs, and it comes up again.
    UserMouse(bar.m_hWnd, WM_LBUTTONUP, CPoint(open.right + 40, open.top), 0);
    frontEnd->Flush();
    EXPECT_EQ(firstYellowRow(widget->grab().toImage()), upRow);

    pMain->DestroyWindow();
    theApp.m_pMainWnd = nullptr;
    frontEnd.reset();
}

// The indicator panes are measured in the font the screen shows them in, so that CAP, NUM and
// SCRL are not cut off.
TEST(ToolBarScreen, StatusBarIndicatorsHoldTheirTextsInTheScreenFont)
{
    Application();
    CQtFrontEnd::Options options;
    options.bPresentMessageBoxes = false;
    options.bRunMessageLoop = false;
    auto frontEnd = std::make_unique<CQtFrontEnd>(options);

    auto* pMain = new CMainFrame;
    ASSERT_TRUE(pMain->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    CStatusBar& bar = pMain->m_wndStatusBar;
    ASSERT_EQ(bar.GetCount(), 4);
    QFontMetrics metrics(AfxQtDeviceFont(AfxStatusBarFont()));
    for (int i = 1; i < bar.GetCount(); ++i) {
        CRect pane;
        bar.GetItemRect(i, &pane);
        // The text is drawn two pixels inside each border.
        EXPECT_GE(pane.Width() - 4, metrics.horizontalAdvance(AfxQtString(bar.GetPaneText(i)))) << bar.GetPaneText(i);
    }
    pMain->DestroyWindow();
    frontEnd.reset();
}

} // namespace
