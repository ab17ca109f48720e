// The program's windows where a person can reach them (offscreen): a definition form larger than
// the main window opens inside it and scrolls to its OK button; the form designer reopened from a
// stored place off the screen's left edge and wider than the main window comes inside it, and what
// the model stores of its size stays; the directories fit the main window and follow it, the
// object tree scrolling where it is taller than its window; the Window menu on the menu bar lists
// the open windows and brings the chosen one forward, in English and in the native main menu; a
// phase chosen again leaves an open designer the menus of its own.

#include "app/screens/ScreenTestSupport_test.h"
#include "app/StartupDialogs.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "designer/FormingMatterView.h"
#include "common/Globals.h"
#include "designer/DesignerGlobals.h"
#include "forms/object/ObjectForms.h"
#include "model/MatterObject.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowRecord.h"
#include "platform/ui/WindowTable.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/ObjectFormFixture.h"
#include "testing/SavedValue.h"
#include "testing/SystemDesignerFixture.h"
#include "testing/SystemModelRows.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A window's rectangle in its parent's client area.
CRect RectInParent(HWND hWnd)
{
    CRect r;
    ::GetWindowRect(hWnd, &r);
    ::MapWindowPoints(nullptr, ::GetParent(hWnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool Inside(const CRect& inner, const CRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

class WindowsOnScreenTest : public ScreenFrameTest
{
protected:
    void TearDown() override
    {
        ScreenFrameTest::TearDown();
        ResetDialogIdTable();
    }
    void CloseChildren() override
    {
        if (auto* pForm = dynamic_cast<CMatterFormBase*>(frame->GetActiveView()))
            if (pForm->m_pMatter)
                pForm->m_pMatter->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
    void DropModel() override
    {
        objects.reset();
        designs.reset();
    }
    CRect Area() const
    {
        CRect area;
        ::GetClientRect(frame->m_hWndMDIClient, &area);
        return area;
    }
    void Save(HWND hWnd, const char* file)
    {
        Settle();
        QWidget* peer = frontEnd->PeerWidget(hWnd);
        ASSERT_NE(peer, nullptr);
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        EXPECT_TRUE(peer->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, file)));
    }

    // The titles of the menu bar as it shows them, without their "&".
    std::vector<std::string> MenuBarTitles()
    {
        std::vector<std::string> titles;
        if (auto* bar = frontEnd->PeerWidget(frame->m_hWnd)->findChild<QMenuBar*>())
            for (QAction* action : bar->actions())
                if (action->menu())
                    titles.push_back(action->text().remove('&').toStdString());
        return titles;
    }

    std::unique_ptr<ObjectFormFixture> objects;
    std::unique_ptr<DesignerFixture> designs;
    SavedValue<int> phase{theApp.m_nWorkingPhase};
};

} // namespace

TEST_F(WindowsOnScreenTest, ADefinitionFormLargerThanTheMainWindowOpensInsideItAndScrollsToItsOkButton)
{
    objects = std::make_unique<ObjectFormFixture>();
    frame->MoveWindow(0, 0, 760, 400);
    theApp.m_nWorkingPhase = 2; // the design form: its OK at the far corner
    long id = objects->ids.customer;
    frame->OpenObjectForm(id);
    auto* pForm = dynamic_cast<CMatterFormBase*>(frame->GetActiveView());
    ASSERT_NE(pForm, nullptr);
    CMDIChildWnd* pChild = frame->MDIGetActive();
    EXPECT_TRUE(Inside(RectInParent(pChild->m_hWnd), Area()));
    ASSERT_GT(pForm->GetScrollLimit(SB_VERT), 0) << "the form is taller than its window";
    ASSERT_GT(pForm->GetScrollLimit(SB_HORZ), 0) << "the form is wider than its window";

    HWND hOk = ::GetDlgItem(pForm->m_hWnd, IDC_DEF_OK);
    ASSERT_NE(hOk, nullptr);
    CRect client;
    pForm->GetClientRect(&client);
    EXPECT_FALSE(Inside(RectInParent(hOk), client)) << "OK lies beyond the window's edges at first";
    // The person drags both bars to their ends.
    pForm->SendMessage(WM_VSCROLL, SB_BOTTOM);
    pForm->SendMessage(WM_HSCROLL, SB_BOTTOM);
    EXPECT_TRUE(Inside(RectInParent(hOk), client));
    Save(frame->m_hWnd, "object-form-scrolled.png");
    // The bars on screen show where the form stands.
    int bars = 0;
    for (QScrollBar* bar : frontEnd->PeerWidget(pForm->m_hWnd)->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->isHidden())
            continue;
        ++bars;
        const int nBar = bar->orientation() == Qt::Vertical ? SB_VERT : SB_HORZ;
        EXPECT_EQ(bar->value(), pForm->GetScrollPos(nBar));
        EXPECT_EQ(bar->value(), bar->maximum());
    }
    EXPECT_EQ(bars, 2);
    pForm->m_pMatter->m_bModified = FALSE;
}

TEST_F(WindowsOnScreenTest, TheDesignerStoredOffTheLeftEdgeAndWiderThanTheMainWindowOpensInsideItAndKeepsItsStoredSize)
{
    designs = std::make_unique<DesignerFixture>();
    designs->OpenDirectories();
    theApp.m_nWorkingPhase = 2;
    SavedValue<CString> folder{theApp.m_strProjectFolder};
    theApp.m_strProjectFolder = designs->Folder().Path() + "/projects";
    SavedValue<int> realView{RealFormViewMode};
    // The scale of a designer that has drawn once (hundredths of an inch at 96 dots per inch).
    SavedValue<double> scaleX{theApp.m_dScaleX}, scaleY{theApp.m_dScaleY};
    theApp.m_dScaleX = theApp.m_dScaleY = 0.96;
    const long form = DesignerFixture::kOrderEntry;
    CString sql;
    sql.Format("UPDATE Matter SET X = 1500, Y = 500 WHERE Matter_ID = %ld", form);
    ExecuteModelSql(sql);
    // A filter rule on the form keeps the closing check from reminding of the Load button.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Filter_Rule = ':51' WHERE SubMatter_ID = 101");
    frame->MoveWindow(0, 0, 1100, 800);
    MessageBoxScript boxes; // the form has its items: no opening hint
    auto* pView = dynamic_cast<CFormingMatterView*>(frame->OpenFormDesigner(0, "", designs->LoadForm(form), 0));
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    CMDIChildWnd* pChild = frame->MDIGetActive();
    const CRect placed = RectInParent(pChild->m_hWnd);
    EXPECT_TRUE(Inside(placed, Area())) << placed.left << "," << placed.top << " " << placed.Width() << "x" << placed.Height();
    EXPECT_EQ(placed.left, 0);
    Save(frame->m_hWnd, "designer-inside.png");
    // The main window shrinks and grows again, the designer with it: the stored size stays.
    frame->MoveWindow(0, 0, 900, 700);
    frame->MoveWindow(0, 0, 1100, 800);
    Settle();
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter.Format("Matter_ID = %ld", form);
    set.Open();
    ASSERT_FALSE(set.IsEOF());
    EXPECT_EQ(set.m_X, 1500);
    EXPECT_EQ(set.m_Y, 500);
    set.Close();
}

TEST_F(WindowsOnScreenTest, TheDirectoriesFitTheMainWindowAndTheWindowMenuBringsTheChosenOneForward)
{
    objects = std::make_unique<ObjectFormFixture>();
    frame->MoveWindow(0, 0, 1024, 700);
    frame->OpenDirectoryWindows();
    Settle();
    const WindowRecord* client = AfxFindWindow(frame->m_hWndMDIClient);
    ASSERT_NE(client, nullptr);
    ASSERT_GE(client->children.size(), 2u);
    for (HWND hChild : client->children)
        EXPECT_TRUE(Inside(RectInParent(hChild), Area())) << AfxGetWindowText(hChild).GetString();
    // The main window made low: the directories follow it, and the object tree, now taller than
    // its window, shows its scroll bar.
    frame->MoveWindow(0, 0, 1024, 300);
    Settle();
    for (HWND hChild : client->children)
        EXPECT_TRUE(Inside(RectInParent(hChild), Area())) << AfxGetWindowText(hChild).GetString();
    CView* pObjects = frame->MDIGetActive()->GetActiveView();
    ASSERT_NE(pObjects, nullptr);
    EXPECT_GT(pObjects->GetScrollLimit(SB_VERT), 0);
    QScrollBar* treeBar = nullptr;
    for (QScrollBar* bar : frontEnd->PeerWidget(pObjects->m_hWnd)->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (bar->orientation() == Qt::Vertical)
            treeBar = bar;
    ASSERT_NE(treeBar, nullptr);
    EXPECT_FALSE(treeBar->isHidden());
    EXPECT_TRUE(treeBar->isEnabled());
    Save(frame->m_hWnd, "directories-low.png");
    frame->MoveWindow(0, 0, 1024, 700);

    // The Window menu as the menu bar shows it, in English and in the native main menu that the
    // directories carry while designing: the windows listed, the active one checked, a chosen one
    // brought forward.
    struct Language
    {
        int native;
        const char* title;
        const char* picture;
    };
    const Language languages[] = {{0, "Window", "directories-window-menu.png"},
                                  {1, "窗口", "directories-window-menu-zh.png"}};
    SavedValue<int> nativeMode{NativeLanguageMode};
    for (const Language& language : languages) {
        SCOPED_TRACE(language.title);
        if (language.native) {
            frame->CloseAllChildren();
            theApp.m_nWorkingPhase = 2;
            NativeLanguageMode = 1;
            frame->OpenDirectoryWindows();
            Settle();
        }
        auto* bar = frontEnd->PeerWidget(frame->m_hWnd)->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        QMenu* windowMenu = nullptr;
        for (QAction* action : bar->actions())
            if (action->menu() && action->text().remove('&') == QString::fromUtf8(language.title))
                windowMenu = action->menu();
        ASSERT_NE(windowMenu, nullptr);
        emit windowMenu->aboutToShow();
        CMDIChildWnd* pActive = frame->MDIGetActive();
        ASSERT_NE(pActive, nullptr);
        QAction* other = nullptr;
        int listed = 0;
        for (QAction* action : windowMenu->actions()) {
            if (!action->text().startsWith('&'))
                continue;
            ++listed;
            const bool active = action->text().endsWith(AfxGetWindowText(pActive->m_hWnd).GetString());
            EXPECT_EQ(action->isChecked(), active) << action->text().toStdString();
            if (!active)
                other = action;
        }
        EXPECT_EQ(listed, (int)client->children.size());
        ASSERT_NE(other, nullptr);
        const QString chosen = other->text();
        other->trigger();
        ASSERT_NE(frame->MDIGetActive(), pActive);
        EXPECT_TRUE(chosen.endsWith(AfxGetWindowText(frame->MDIGetActive()->m_hWnd).GetString()));
        Save(frame->m_hWnd, language.picture);
    }
}

// A phase chosen again from View > Project Cover Page gives the directories the new phase's menus;
// the designer open beside them keeps its own, and shows them when the Window menu brings it forward.
TEST_F(WindowsOnScreenTest, APhaseChosenAgainLeavesTheOpenDesignerItsMenus)
{
    designs = std::make_unique<DesignerFixture>();
    designs->OpenDirectories();
    theApp.m_nWorkingPhase = 2;
    SavedValue<CString> folder{theApp.m_strProjectFolder};
    theApp.m_strProjectFolder = designs->Folder().Path() + "/projects";
    // A filter rule on the form keeps the closing check from reminding of the Load button.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Filter_Rule = ':51' WHERE SubMatter_ID = 101");
    frame->MoveWindow(0, 0, 1100, 800);
    frame->OpenDirectoryWindows();
    MessageBoxScript boxes; // the form has its items: no opening hint
    ASSERT_NE(frame->OpenFormDesigner(0, "", designs->LoadForm(DesignerFixture::kOrderEntry), 0), nullptr);
    CMDIChildWnd* pDesigner = frame->MDIGetActive();
    Settle();
    const std::vector<std::string> designerMenus = MenuBarTitles();
    for (const char* title : {"Add-Text-Box", "Add-Button-Box", "SET-VALUE", "Moving", "Designer View", "Find ID"})
        ASSERT_NE(std::find(designerMenus.begin(), designerMenus.end(), title), designerMenus.end()) << title;

    for (int button : {IDC_WP_DESIGNING, IDC_WP_VALIDATING}) {
        SCOPED_TRACE(button);
        DialogScript dialogs;
        dialogs.Add<CWorkingPhaseDlg>([button](CWorkingPhaseDlg&) { UserClick(button); });
        UserCommand(ID_PROJECT_COVER_PAGE);
        Settle();
        ASSERT_NE(frame->MDIGetActive(), pDesigner) << "the directories came forward";
        const std::vector<std::string> directoryMenus = MenuBarTitles();
        EXPECT_EQ(std::find(directoryMenus.begin(), directoryMenus.end(), "Add-Text-Box"), directoryMenus.end());
        // The person brings the designer forward from the Window menu.
        auto* bar = frontEnd->PeerWidget(frame->m_hWnd)->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        QAction* designerEntry = nullptr;
        for (QAction* action : bar->actions())
            if (action->menu() && action->text().remove('&') == "Window") {
                emit action->menu()->aboutToShow();
                for (QAction* entry : action->menu()->actions())
                    if (entry->text().endsWith(AfxGetWindowText(pDesigner->m_hWnd).GetString()))
                        designerEntry = entry;
            }
        ASSERT_NE(designerEntry, nullptr);
        designerEntry->trigger();
        Settle();
        ASSERT_EQ(frame->MDIGetActive(), pDesigner);
        EXPECT_EQ(MenuBarTitles(), designerMenus);
    }
    EXPECT_EQ(theApp.m_nWorkingPhase, 8);
    Save(frame->m_hWnd, "designer-menus-after-phase.png");
}
