// What a new user meets on screen (offscreen): text typed into Project Information stays where the
// working phase allows it, directory labels lie whole inside their boxes, the main window stays
// painted with the busy cursor and the progress pane going while an opened model is prepared, a
// click on an inactive document window brings it forward, and the name box of a new process has
// the keyboard and its caret. Built into the front end's test program, which runs with the
// offscreen platform; the pictures go to build/screenshots/.

#include "app/screens/ScreenTestSupport_test.h"
#include "dialogs/NameInputDlg.h"
#include "app/StartupDialogs.h"
#include "diagram/TreeView.h"
#include "platform/gdi/DC.h"
#include "platform/qt/QtPainting.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinThread.h"
#include "testing/DialogScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void SavePicture(const QImage& image, const char* name)
{
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(image.save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, name))) << name;
}

// Keys as the keyboard delivers them: to the widget that has Qt's keyboard focus.
void PressKey(int key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard";
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(focus, &release);
}

void TypeLetters(const QString& text)
{
    for (QChar c : text)
        PressKey(Qt::Key_A + (c.toUpper().unicode() - 'A'), QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
}

CString ControlText(CWnd& dlg, int nID)
{
    CString text;
    dlg.GetDlgItemText(nID, text);
    return text;
}

// The main frame with the front end attached before it, and a model with directories.
class NewUserScreenTest : public ModelScreenTest<DirectoryModelFixture>
{
protected:
    void SetUp() override
    {
        ModelScreenTest::SetUp();
        Settle();
    }
    SavedValue<int> phase{theApp.m_nWorkingPhase};
};

} // namespace

TEST_F(NewUserScreenTest, ProjectInformationKeepsTheNameTypedAndPutsBackOnlyTheRefusedDesigner)
{
    theApp.m_nWorkingPhase = 2;
    CProjectInfoDlg dlg;
    dlg.m_strChiefDesigner = "Chen";
    DialogScript dialogs;
    dialogs.Add<CProjectInfoDlg>([&](CProjectInfoDlg& shown) {
        Settle();
        // The dialog has the keyboard as it shows.
        EXPECT_EQ(QApplication::activeWindow(), frontEnd->PeerWidget(shown.m_hWnd));
        QWidget* name = frontEnd->PeerWidget(shown.GetDlgItem(IDC_PI_PROJECT_NAME)->m_hWnd);
        ASSERT_NE(name, nullptr);
        PressAndRelease(name, name->rect().center());
        Settle();
        TypeLetters("ShopDemo");
        QWidget* designer = frontEnd->PeerWidget(shown.GetDlgItem(IDC_PI_DESIGNER)->m_hWnd);
        ASSERT_NE(designer, nullptr);
        PressAndRelease(designer, designer->rect().center());
        Settle();
        TypeLetters("Tester");
        Settle();
        EXPECT_EQ(ControlText(shown, IDC_PI_PROJECT_NAME), "ShopDemo");
        EXPECT_EQ(ControlText(shown, IDC_PI_DESIGNER), "Chen");
        QWidget* top = frontEnd->PeerWidget(shown.m_hWnd);
        ASSERT_NE(top, nullptr);
        SavePicture(top->grab().toImage(), "project-information-typed.png");
        UserClick(IDC_PI_OK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strProjectName, "ShopDemo");
    EXPECT_EQ(dlg.m_strChiefDesigner, "Chen");
}

TEST_F(NewUserScreenTest, KeysTypedRightAfterAModalDialogShowsReachItsFirstEdit)
{
    CNameInputDlg dlg;
    dlg.m_bNoNameCheck = 1;
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([&](CNameInputDlg& shown) {
        // What the window system says of the dialog shown comes before the person's keys.
        Settle();
        EXPECT_EQ(QApplication::activeWindow(), frontEnd->PeerWidget(shown.m_hWnd));
        TypeLetters("Order");
        Settle();
        UserKey(VK_RETURN);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "Order");
}

TEST_F(NewUserScreenTest, DirectoryLabelsLieWholeInsideTheirBoxesAsTheScreenDrawsThem)
{
    long president = model->AddActor("President");
    model->AddActor("Administrator", president);
    model->AddActor("Manager", president);
    model->AddActor("\xE6\x80\xBB\xE7\xBB\x8F\xE7\x90\x86", president); // a Chinese name
    model->AddObject("Order");
    model->AddObject("Customer Address");
    model->AddProcess("Approve Payment");
    // A name that is no English word has no programming name: the directory says so once.
    m_boxes.Answer(IDOK);
    model->OpenDirectories();

    int labels = 0;
    for (void (CMainFrame::*open)() : {&CMainFrame::OnObjectDirectory, &CMainFrame::OnProcessDirectory,
                                       &CMainFrame::OnActorDirectory}) {
        (frame->*open)();
        Settle();
        CMDIChildWnd* child = frame->MDIGetActive();
        ASSERT_NE(child, nullptr);
        auto* view = dynamic_cast<CTreeView*>(child->GetActiveView());
        ASSERT_NE(view, nullptr);
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        view->OnDraw(&dc);
        const CDisplayList& list = dc.GetDisplayList();
        for (const DrawCall& call : list.Calls()) {
            CString text = call.text;
            text.Trim();
            if (call.kind != DrawCall::ExtTextOut || text.IsEmpty())
                continue;
            const DrawState& state = list.StateOf(call);
            // The replay draws the text from its start in this font; the box clips it.
            QFontMetrics metrics(AfxQtDeviceFont(AfxDeviceFont(state)));
            POINT start = AfxLogicalToDevice(state, POINT{call.rect.left, call.rect.top});
            POINT clipEnd = AfxLogicalToDevice(state, POINT{call.clip.right, call.clip.bottom});
            int drawnRight = start.x + metrics.horizontalAdvance(QString::fromUtf8(call.text.GetString()));
            EXPECT_LE(drawnRight, clipEnd.x) << "\"" << call.text.GetString() << "\" is cut at the right";
            ++labels;
        }
    }
    // The actor directory is in front.
    QWidget* peer = frontEnd->PeerWidget(frame->MDIGetActive()->m_hWnd);
    ASSERT_NE(peer, nullptr);
    SavePicture(peer->grab().toImage(), "directory-actors.png");
    EXPECT_GE(labels, 9);
}

namespace {

// What the main window showed while the program was busy, sampled by a timer.
struct BusySample
{
    double blackShare;
    bool busyCursor;
    int progress;
};
std::vector<BusySample> g_samples;
CQtFrontEnd* g_pSampledFrontEnd = nullptr;
HWND g_hSampledFrame = nullptr;
HWND g_hSampledProgress = nullptr;

void CALLBACK SampleBusyScreen(HWND, UINT, UINT_PTR, DWORD)
{
    QWidget* top = g_pSampledFrontEnd->PeerWidget(g_hSampledFrame);
    if (!top)
        return;
    // What the screen holds of the window, as a person sees it (not a fresh rendering).
    QImage picture = QGuiApplication::primaryScreen()->grabWindow(top->winId()).toImage();
    qint64 black = 0;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            black += (picture.pixel(x, y) & 0xFFFFFF) == 0;
    qint64 seen = (qint64)((picture.width() + 3) / 4) * ((picture.height() + 3) / 4);
    auto* bar = qobject_cast<QProgressBar*>(g_pSampledFrontEnd->PeerWidget(g_hSampledProgress));
    const QCursor* cursor = QApplication::overrideCursor();
    g_samples.push_back({seen > 0 ? (double)black / (double)seen : 1.0, cursor && cursor->shape() == Qt::WaitCursor,
                         bar ? bar->value() : -1});
}

} // namespace

TEST_F(NewUserScreenTest, TheMainWindowStaysPaintedWithTheBusyCursorAndTheProgressWhileAModelIsPrepared)
{
    model->AddObject("Order");
    g_samples.clear();
    g_pSampledFrontEnd = frontEnd.get();
    g_hSampledFrame = hFrame;
    // The progress control is made by the preparation itself; the sampler finds it then.
    UINT_PTR timer = SetTimer(nullptr, 0, 500, [](HWND hWnd, UINT message, UINT_PTR id, DWORD time) {
        auto* pFrame = dynamic_cast<CMainFrame*>(CWnd::FromHandlePermanent(g_hSampledFrame));
        g_hSampledProgress = pFrame ? pFrame->m_wndProgress.GetSafeHwnd() : nullptr;
        SampleBusyScreen(hWnd, message, id, time);
    });
    ASSERT_TRUE(theApp.PrepareOpenedModel());
    KillTimer(nullptr, timer);
    g_pSampledFrontEnd = nullptr;

    // 100 steps of 50 ms: about ten samples of half a second.
    ASSERT_GE(g_samples.size(), 8u);
    for (size_t i = 0; i < g_samples.size(); ++i) {
        EXPECT_LT(g_samples[i].blackShare, 0.5) << "sample " << i << " shows a black window";
        EXPECT_TRUE(g_samples[i].busyCursor) << "sample " << i;
        if (i > 0) {
            EXPECT_GT(g_samples[i].progress, g_samples[i - 1].progress) << "sample " << i;
        }
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor ends with the wait";
}

TEST_F(NewUserScreenTest, AClickOnAnInactiveDocumentWindowBringsItForward)
{
    CTestFormView* first = OpenForm("First");
    CTestFormView* second = OpenForm("Second");
    ASSERT_TRUE(first && second);
    CMDIChildWnd* childFirst = first->GetParentFrame() ? dynamic_cast<CMDIChildWnd*>(first->GetParentFrame()) : nullptr;
    ASSERT_NE(childFirst, nullptr);
    // Side by side, so that both can be clicked.
    childFirst->MoveWindow(0, 0, 300, 250);
    CMDIChildWnd* childSecond = frame->MDIGetActive();
    childSecond->MoveWindow(320, 0, 300, 250);
    Settle();
    ASSERT_EQ(frame->GetActiveView(), second);

    // On its caption strip.
    QWidget* caption = frontEnd->PeerWidget(childFirst->m_hWnd);
    ASSERT_NE(caption, nullptr);
    PressAndRelease(caption, QPoint(40, 8));
    Settle();
    EXPECT_EQ(frame->MDIGetActive(), childFirst);
    EXPECT_EQ(frame->GetActiveView(), first);

    // In its client area.
    QWidget* client = frontEnd->PeerWidget(second->m_hWnd);
    ASSERT_NE(client, nullptr);
    PressAndRelease(client, QPoint(5, 5));
    Settle();
    EXPECT_EQ(frame->MDIGetActive(), childSecond);
    EXPECT_EQ(frame->GetActiveView(), second);
}

// Add in the Process directory asks "Insert A New Process": the dialog has the keyboard, its box has
// the focus, and the caret blinks in it, so that the name can be typed at once.
TEST_F(NewUserScreenTest, TheNewProcessNameBoxHasTheKeyboardAndItsCaret)
{
    theApp.m_nWorkingPhase = 2;
    model->AddProcess("Approve Payment");
    model->OpenDirectories();
    frame->OnProcessDirectory();
    Settle();
    QImage withCaret;
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([&](CNameInputDlg& shown) {
        Settle();
        CString title;
        shown.GetWindowText(title);
        EXPECT_EQ(title.Find("Insert A New Process"), 0) << title;
        QWidget* top = frontEnd->PeerWidget(shown.m_hWnd);
        QWidget* box = frontEnd->PeerWidget(shown.GetDlgItem(IDC_NAME_EDIT)->m_hWnd);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(QApplication::activeWindow(), top);
        EXPECT_EQ(QApplication::focusWidget(), box);
        // The caret blinks: within a second of pictures one shows it, a dark upright line at the
        // left of the empty box.
        for (int i = 0; i < 8 && withCaret.isNull(); ++i) {
            const QImage image = box->grab().toImage();
            for (int x = 0; x < 12 && withCaret.isNull(); ++x) {
                int dark = 0;
                for (int y = 0; y < image.height(); ++y)
                    dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
                if (dark >= image.height() / 2 && dark < image.height() - 1)
                    withCaret = top->grab().toImage();
            }
            QThread::msleep(150);
            QCoreApplication::processEvents();
        }
        UserKey(VK_ESCAPE);
    });
    UserCommand(ID_TREE_ADD_NODE);
    ASSERT_FALSE(withCaret.isNull()) << "no caret in the name box";
    SavePicture(withCaret, "insert-new-process.png");
}
