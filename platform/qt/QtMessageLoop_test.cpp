// The message loop on screen: a modal dialog waits on Qt's event loop, its timer fires on the real
// clock, and a message box shown from the timer runs a loop of its own in which posted messages
// are still handled; the box shows the buttons of its type and answers with the one chosen. With
// nobody at the keyboard, the end of a started program and every tick of a fast timer still end
// the loop's sleep. And
// the parts of a window that are not controls: the menu bar, whose commands reach the window as a
// person chooses them, and the window's own scroll bars.

#include "platform/qt/QtTestSupport_test.h"

#include "platform/sys/Process.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WinThread.h"
#include "resource.h"
#include "testing/TempFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>

namespace {

const UINT WM_TEST_POSTED = WM_APP + 1;

// A dialog that, once its timer fires, posts itself a message and asks a question.
class CTimedDialog : public CDialog
{
public:
    CTimedDialog() : CDialog(IDD_LIST_TEXT) {}
    std::vector<std::string> m_events;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetTimer(7, 30);
        return TRUE;
    }
    void OnTimer(UINT_PTR nIDEvent)
    {
        KillTimer(nIDEvent);
        m_events.push_back("timer");
        PostMessage(WM_TEST_POSTED);
        int answer = AfxMessageBox("Keep the changes?", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
        m_events.push_back("answered");
        EndDialog(answer);
    }
    LRESULT OnPosted(WPARAM, LPARAM)
    {
        m_events.push_back("posted");
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTimedDialog, CDialog)
    ON_WM_TIMER()
    ON_MESSAGE(WM_TEST_POSTED, OnPosted)
END_MESSAGE_MAP()

// What a person sees of the message box that is up, and a key pressed on it.
struct BoxSeen
{
    QStringList buttons;
    QString defaultButton;
    QString text;
};

// Presses a key on the next message box that shows, noting what it showed.
void PressOnNextBox(int key, BoxSeen& seen)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, key, &seen] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible())
                continue;
            poll->stop();
            poll->deleteLater();
            for (QAbstractButton* button : box->buttons())
                seen.buttons << button->text();
            seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            seen.text = box->text();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &press);
            return;
        }
    });
    poll->start(5);
}

// The real clock for one test (test programs run on the manual one).
struct RealClock
{
    RealClock() { AfxUseManualTickClock(false); }
    ~RealClock() { AfxUseManualTickClock(true); }
};

TEST(QtMessageLoopTest, TimersFireOnTheRealClockAndABoxNestedInAModalLoopKeepsThePostedQueueGoing)
{
    RealClock clock;
    TestApplication();
    CQtFrontEnd frontEnd;
    BoxSeen seen;
    PressOnNextBox(Qt::Key_Return, seen);
    CTimedDialog dlg;
    DWORD start = GetTickCount();
    EXPECT_EQ(dlg.DoModal(), IDNO);
    EXPECT_GE(GetTickCount() - start, 30u);
    EXPECT_EQ(dlg.m_events, (std::vector<std::string>{"timer", "posted", "answered"}));
    EXPECT_EQ(seen.text, "Keep the changes?");
    EXPECT_EQ(seen.defaultButton, AfxQtString(AfxMessageBoxButtonText(IDNO)));
}

namespace {

const UINT WM_TEST_ENDED = WM_APP + 2;

// A dialog that waits for a started program and for nothing else: it has no timer, and nothing of
// its template blinks (a text box's caret would wake Qt's loop twice a second).
class CProgramWaitDialog : public CDialog
{
public:
    explicit CProgramWaitDialog(const CProgramRun& run) : CDialog(IDD_BUILD_PROGRAM), m_run(run) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        AfxPostWhenProgramEnds(m_run, m_hWnd, WM_TEST_ENDED);
        return TRUE;
    }
    LRESULT OnEnded(WPARAM, LPARAM)
    {
        EndDialog(IDOK);
        return 0;
    }
    CProgramRun m_run;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProgramWaitDialog, CDialog)
    ON_MESSAGE(WM_TEST_ENDED, OnEnded)
END_MESSAGE_MAP()

// A dialog that ends after so many ticks of a 1 ms timer.
class CTickingDialog : public CDialog
{
public:
    explicit CTickingDialog(int nTicks) : CDialog(IDD_BUILD_PROGRAM), m_nLeft(nTicks) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetTimer(3, 1);
        return TRUE;
    }
    void OnTimer(UINT_PTR nIDEvent)
    {
        if (--m_nLeft == 0) {
            KillTimer(nIDEvent);
            EndDialog(IDOK);
        }
    }
    int m_nLeft;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTickingDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// Nobody touches anything, and nothing but the loop's own wake-up can end its sleep: a timer of
// Qt's far off stands for the person's next move (without the wake-up the dialog would wait for
// it). A program's end reaches the dialog at once; so does every tick of a timer that falls due
// while the loop is on its way to sleep.
TEST(QtMessageLoopTest, WithNoInputTheLoopWakesForAProgramsEndAndForEveryTimerTick)
{
    RealClock clock;
    auto frontEnd = AttachTestFrontEnd(true);
    AfxResetMessageQueue();
    QTimer nextMove;
    nextMove.setSingleShot(true);

    TempFolder tmp;
    const CString script = tmp.Write("late.sh", "#!/bin/sh\nsleep 0.5\n");
    chmod(script.GetString(), 0755);
    CProgramRun run;
    ASSERT_EQ(AfxStartProgram("\"" + script + "\"", &run), (UINT)WINEXEC_STARTED);
    nextMove.start(20000);
    auto start = std::chrono::steady_clock::now();
    CProgramWaitDialog waiting(run);
    EXPECT_EQ(waiting.DoModal(), IDOK);
    EXPECT_TRUE(run.WaitForEnd(0));
    EXPECT_GE(SecondsSince(start), 0.4);
    EXPECT_LT(SecondsSince(start), 3.0);

    nextMove.start(20000);
    start = std::chrono::steady_clock::now();
    CTickingDialog ticking(2000);
    EXPECT_EQ(ticking.DoModal(), IDOK);
    EXPECT_LT(SecondsSince(start), 10.0);
}

TEST(QtMessageLoopTest, MessageBoxesShowTheButtonsOfTheirTypeAndAnswerWithTheOneChosen)
{
    // The buttons read as the program words them (AfxMessageBoxButtonText).
    struct Case
    {
        UINT type;
        int key;
        std::vector<int> buttons;
        int answer;
    };
    const Case cases[] = {
        {MB_YESNOCANCEL | MB_DEFBUTTON2, Qt::Key_Return, {IDYES, IDNO, IDCANCEL}, IDNO},
        {MB_OKCANCEL, Qt::Key_Escape, {IDOK, IDCANCEL}, IDCANCEL},
        {MB_YESNO | MB_ICONEXCLAMATION, Qt::Key_Return, {IDYES, IDNO}, IDYES},
        {MB_OK, Qt::Key_Escape, {IDOK}, IDOK},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, Qt::Key_Return, {IDABORT, IDRETRY, IDIGNORE}, IDIGNORE},
    };
    TestApplication();
    CQtFrontEnd frontEnd;
    for (const Case& c : cases) {
        BoxSeen seen;
        PressOnNextBox(c.key, seen);
        EXPECT_EQ(AfxMessageBox("Question", c.type), c.answer) << c.type;
        QStringList sorted = seen.buttons, expected;
        for (int id : c.buttons)
            expected.append(AfxQtString(AfxMessageBoxButtonText(id)));
        sorted.sort();
        expected.sort();
        EXPECT_EQ(sorted, expected) << c.type;
    }
    EXPECT_EQ(CMessageBoxService::Instance().Records().size(), std::size(cases));
}

} // namespace

namespace {

// A frame whose menu has a command it runs and one its update handler disables.
class CMenuFrame : public CFrameWnd
{
public:
    CMenuFrame()
    {
        HMENU hBar = CreateMenu();
        HMENU hPopup = CreatePopupMenu();
        AppendMenu(hPopup, MF_STRING, kRun, "&Run\tF5");
        AppendMenu(hPopup, MF_SEPARATOR, 0, nullptr);
        AppendMenu(hPopup, MF_STRING, kLocked, "&Locked");
        AppendMenu(hBar, MF_POPUP, (UINT_PTR)hPopup, "&Form");
        CreateEx(0, "TestFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400, nullptr, hBar);
    }
    ~CMenuFrame() override { DestroyWindow(); }

    static const UINT kRun = 32001;
    static const UINT kLocked = 32002;
    int m_nRuns = 0;
    int m_nIdleUpdates = 0;

protected:
    void OnRun() { ++m_nRuns; }
    LRESULT OnIdleUpdate(WPARAM, LPARAM)
    {
        ++m_nIdleUpdates;
        return 0;
    }
    void OnUpdateLocked(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuFrame, CFrameWnd)
    ON_COMMAND(kRun, OnRun)
    ON_UPDATE_COMMAND_UI(kLocked, OnUpdateLocked)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

} // namespace

TEST(QtMenuTest, TheMenuBarShowsTheMenuAsItsUpdateHandlersLeaveItAndRunsTheCommandChosen)
{
    TestApplication();
    CQtFrontEnd::Options options;
    options.bPresentMessageBoxes = false;
    options.bRunMessageLoop = false;
    CQtFrontEnd frontEnd(options);
    CMenuFrame frame;
    CWinThread* pThread = AfxGetThread();
    ASSERT_NE(pThread, nullptr);
    CWnd* pSavedMain = pThread->m_pMainWnd;
    pThread->m_pMainWnd = &frame;
    frontEnd.Flush();

    QWidget* peer = frontEnd.PeerWidget(frame.m_hWnd);
    ASSERT_NE(peer, nullptr);
    auto* bar = peer->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), "&Form");
    QMenu* menu = bar->actions()[0]->menu();
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? "-" : action->text() + (action->isEnabled() ? "" : " (off)"));
    EXPECT_EQ(texts, (QStringList{"&Run\tF5", "-", "&Locked (off)"}));
    menu->actions()[0]->trigger();
    EXPECT_EQ(frame.m_nRuns, 1);

    // The client area lies below the menu bar: the record's client rectangle is what the peer
    // leaves under it.
    CRect client;
    frame.GetClientRect(&client);
    EXPECT_EQ(peer->height() - bar->height(), client.Height());
    pThread->m_pMainWnd = pSavedMain;
}

namespace {

// A window with a vertical scroll bar that moves its thumb as the user asks.
class CScrollingWnd : public CWnd
{
public:
    CScrollingWnd()
    {
        CreateEx(0, "TestScrolling", "Scrolling", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr);
        SetScrollRange(SB_VERT, 0, 10);
    }
    ~CScrollingWnd() override { DestroyWindow(); }
    std::vector<UINT> m_codes;

protected:
    void OnVScroll(UINT nSBCode, UINT, CScrollBar*)
    {
        m_codes.push_back(nSBCode);
        if (nSBCode == SB_LINEDOWN)
            SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + 1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScrollingWnd, CWnd)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

} // namespace

TEST(QtScrollTest, AWindowsOwnScrollBarTellsTheWindowAndShowsWhereTheWindowPutTheThumb)
{
    auto frontEnd = AttachTestFrontEnd(false);
    CScrollingWnd wnd;
    frontEnd->Flush();
    QWidget* peer = frontEnd->PeerWidget(wnd.m_hWnd);
    ASSERT_NE(peer, nullptr);
    QScrollBar* bar = nullptr;
    for (QScrollBar* b : peer->findChildren<QScrollBar*>())
        if (b->isVisibleTo(peer))
            bar = b;
    ASSERT_NE(bar, nullptr);
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(bar->geometry(), QRect(client.Width(), 0, GetSystemMetrics(SM_CXVSCROLL), client.Height()));

    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(wnd.m_codes, (std::vector<UINT>{SB_LINEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 1);
    frontEnd->Flush();
    EXPECT_EQ(bar->value(), 1);
}

TEST(QtMessageLoopTest, IdleProcessingRunsOnceTheInputOfAPersonIsHandled)
{
    TestApplication();
    CQtFrontEnd::Options options;
    options.bPresentMessageBoxes = false;
    CQtFrontEnd frontEnd(options);
    CMenuFrame frame;
    CWinThread* pThread = AfxGetThread();
    ASSERT_NE(pThread, nullptr);
    CWnd* pSavedMain = pThread->m_pMainWnd;
    pThread->m_pMainWnd = &frame;
    frontEnd.Flush();

    // A click into the frame is input; the wait for the next one idles first, as the headless
    // loop does when its queue runs empty.
    QWidget* peer = frontEnd.PeerWidget(frame.m_hWnd);
    ASSERT_NE(peer, nullptr);
    QPointF at(50, 50);
    QMouseEvent press(QEvent::MouseButtonPress, at, peer->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(peer, &press);
    EXPECT_EQ(frame.m_nIdleUpdates, 0);
    EXPECT_TRUE(AfxWaitForInput());
    EXPECT_EQ(frame.m_nIdleUpdates, 1);
    pThread->m_pMainWnd = pSavedMain;
}
