// A web page opened as the directory opens it (CMainFrame::OpenFormWebPage) on screen
// (offscreen): its window shows the page drawn by the program's own page view, its texts one a
// line and its boxes framed; the picture goes to build/screenshots/web-page.png. The browser
// window with its bars over a fixture page of the capture goes to browser-captured-page.png, its
// SET-VALUE menu opened to browser-set-value-menu.png.

#include "app/screens/ScreenTestSupport_test.h"
#include "browser/IEHtmlView.h"
#include "common/OrvoApp.h"
#include "designer/DesignerGlobals.h"
#include "model/MatterObject.h"
#include "platform/gdi/DC.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/PaintDC.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SavedValue.h"
#include "testing/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class WebPageScreenTest : public ModelScreenTest<DirectoryModelFixture>
{
protected:
    void SetUp() override
    {
        ModelScreenTest::SetUp();
        page = model->AddObject("Shop Page", "Web Page");
        model->OpenDirectories();
    }
    void TearDown() override
    {
        CIEHtmlFrame::CloseAll();
        ModelScreenTest::TearDown();
    }
    // The page file opened as the directory opens it, in the one browser window of the test, which
    // is given a size of its own; nullptr (a failure) when no window or several stand open.
    CIEHtmlFrame* OpenBrowser(const CString& file)
    {
        long id = page;
        frame->OpenFormWebPage(file, CMatterObject::LoadOrCreate(id), -1, -1, 0);
        Settle();
        EXPECT_EQ(CIEHtmlFrame::OpenFrames().size(), 1u);
        if (CIEHtmlFrame::OpenFrames().size() != 1)
            return nullptr;
        CIEHtmlFrame* browser = CIEHtmlFrame::OpenFrames().back();
        browser->MoveWindow(40, 40, 900, 600);
        Settle();
        return browser;
    }

    long page = -1;
};

} // namespace

TEST_F(WebPageScreenTest, AnOpenedPageShowsItsTextsAndBoxes)
{
    TempFolder pages;
    const CString file = pages.Write("shop.html", "<html><head><title>Shop</title></head><body>"
                                                  "<h1>Order a book</h1><form name='order'>"
                                                  "<p>Customer</p><input name='Customer' value='Ann Lee'>"
                                                  "<input type='submit' value='Send'></form></body></html>");
    long id = page;
    frame->OpenFormWebPage(file, CMatterObject::LoadOrCreate(id), -1, -1, 0);
    Settle();
    // The page has a top-level window of its own.
    ASSERT_EQ(CIEHtmlFrame::OpenFrames().size(), 1u);
    CIEHtmlFrame* child = CIEHtmlFrame::OpenFrames().back();
    auto* view = dynamic_cast<CIEHtmlView*>(child->GetActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Page(), nullptr);
    EXPECT_EQ(view->m_sink.m_pHtmlDoc != nullptr, true);  // the capture follows the page

    CClientDC dc(view);
    view->OnDraw(&dc);
    CString drawn;
    for (const DrawCall& call : dc.GetDisplayList().Calls())
        if (call.kind == DrawCall::ExtTextOut || call.kind == DrawCall::DrawText)
            drawn += CString(call.text) + "\n";
    for (const char* text : {"Order a book", "Customer", "Ann Lee", "Send"})
        EXPECT_NE(drawn.Find(text), -1) << text;

    QWidget* top = frontEnd->PeerWidget(child->m_hWnd);
    ASSERT_NE(top, nullptr);
    QImage picture = top->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(QString("%1/web-page.png").arg(ORVO_SCREENSHOT_DIR)));
}

TEST_F(WebPageScreenTest, TheBrowserWindowShowsItsBarsOverACapturedPage)
{
    const CString file = CString(ORVO_BROWSER_TESTDATA) + "/radios-and-submits.html";
    CIEHtmlFrame* browser = OpenBrowser(file);
    ASSERT_NE(browser, nullptr);
    auto* view = dynamic_cast<CIEHtmlView*>(browser->GetActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Page(), nullptr);
    EXPECT_EQ(browser->m_wndAddress.GetEditText(), file);
    // The bars stand above the page: the rebar at the top, the view below it.
    CRect bars, page;
    browser->m_wndReBar.GetWindowRect(&bars);
    view->GetWindowRect(&page);
    EXPECT_GT(bars.Height(), 40);
    EXPECT_GE(page.top, bars.bottom);
    CMenu* pMenu = browser->GetMenu();
    ASSERT_NE(pMenu, nullptr);
    CString favorites;
    pMenu->GetMenuString(3, favorites, MF_BYPOSITION);
    EXPECT_EQ(favorites, "F&avorites");

    QWidget* top = frontEnd->PeerWidget(browser->m_hWnd);
    ASSERT_NE(top, nullptr);
    QImage picture = top->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(QString("%1/browser-captured-page.png").arg(ORVO_SCREENSHOT_DIR)));
}

// The SET-VALUE menu of the browser window over a captured fixture page, with a text box clicked
// in the Designing phase: the item's settings enabled, Used By Actor (submit buttons only) and the
// entries the window keeps greyed off; the picture goes to browser-set-value-menu.png.
TEST_F(WebPageScreenTest, TheSetValueMenuOverACapturedPage)
{
    const CString file = CString(ORVO_BROWSER_TESTDATA) + "/radios-and-submits.html";
    CIEHtmlFrame* browser = OpenBrowser(file);
    ASSERT_NE(browser, nullptr);
    SavedValue<int> phase(theApp.m_nWorkingPhase);
    theApp.m_nWorkingPhase = 2;
    theSelectedItem.Name = "Customer";
    theSelectedItem.SubMatter_ID = page;
    theSelectedItem.Data_Type = "Text";

    QWidget* top = frontEnd->PeerWidget(browser->m_hWnd);
    ASSERT_NE(top, nullptr);
    auto* bar = top->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* setValue = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == "SET-VALUE")
            setValue = action;
    ASSERT_NE(setValue, nullptr);
    QMenu* menu = setValue->menu();
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? "-" : action->text() + (action->isEnabled() ? "" : " (off)"));
    EXPECT_EQ(texts, (QStringList{"Equal-To-Value", "Reset  New  Value", "Allowed  Data  Empty ( A  Checkbox )",
                                  "Condition Of Unable Work (off)", "Used By Actor (off)", "-", "Document (off)",
                                  "Show Setting (off)"}));
    menu->popup(top->mapToGlobal(bar->actionGeometry(setValue).bottomLeft() + bar->pos()));
    QCoreApplication::processEvents();
    QImage picture = top->grab().toImage();
    {
        QPainter painter(&picture);
        painter.drawImage(top->mapFromGlobal(menu->geometry().topLeft()), menu->grab().toImage());
    }
    menu->close();
    ClearSelectionCopy(theSelectedItem);
    ASSERT_FALSE(picture.isNull());
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(QString("%1/browser-set-value-menu.png").arg(ORVO_SCREENSHOT_DIR)));
}
