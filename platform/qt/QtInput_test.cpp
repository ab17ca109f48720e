// Input through the peers: what a person does at the widgets on screen (clicks, keys, an input
// method's Chinese text, picks in a list, Enter and Esc) must reach a shared dialog exactly as the
// same steps through the user-action API do: the same result and the same notifications.
// The shared dialogs of the program serve as the fixture, so these tests link the system.

#include "platform/qt/QtTestSupport_test.h"

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/ListOpenDlg.h"
#include "dialogs/NameInputDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/WindowRecord.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WinThread.h"
#include "platform/ui/UserActions.h"
#include "resource.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

#include <cctype>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

namespace {

// A dialog that notes every command (control notification) it receives.
template <class TDialog>
class Recorded : public TDialog
{
public:
    using TDialog::TDialog;
    std::vector<std::pair<UINT, UINT>> m_log; // control id, notification code

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_log.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return TDialog::OnCommand(wParam, lParam);
    }
};

// The steps of a person at the screen, delivered to the peers of the running dialog.
class ScreenUser
{
public:
    explicit ScreenUser(CQtFrontEnd& frontEnd) : m_frontEnd(frontEnd) {}

    QWidget* Peer(int nID) const
    {
        QWidget* widget = m_frontEnd.PeerWidget(AfxFindUserControl(nID));
        EXPECT_NE(widget, nullptr) << "no peer for control " << nID;
        return widget;
    }
    QWidget* FocusPeer() const { return m_frontEnd.PeerWidget(GetFocus()); }

    void Click(QWidget* widget, QPoint at) const
    {
        QPointF global = widget->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
    }
    void Click(int nID) const
    {
        QWidget* widget = Peer(nID);
        Click(widget, widget->rect().center());
    }
    void ClickLine(int nID, int line, bool twice = false) const
    {
        auto* list = qobject_cast<QListWidget*>(Peer(nID));
        ASSERT_NE(list, nullptr);
        QPoint at = list->visualItemRect(list->item(line)).center();
        Click(list->viewport(), at);
        if (twice) {
            QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list->viewport(), &dbl);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list->viewport(), &release);
        }
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString()) const
    {
        QWidget* widget = FocusPeer();
        ASSERT_NE(widget, nullptr) << "nothing has the focus";
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(widget, &release);
    }
    // Letters and digits as the keyboard types them.
    void Type(const QString& text) const
    {
        for (QChar c : text) {
            bool upper = c.isUpper();
            Key(Qt::Key_A + (c.toUpper().unicode() - 'A'), upper ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        }
    }
    // Text that an input method composed and hands over at once.
    void Compose(const QString& text) const
    {
        QWidget* widget = FocusPeer();
        ASSERT_NE(widget, nullptr);
        QInputMethodEvent preedit(text.left(1), {});
        QCoreApplication::sendEvent(widget, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(widget, &commit);
    }

private:
    CQtFrontEnd& m_frontEnd;
};

// Runs a dialog modally with a person at the screen: the steps run inside its modal loop, as
// events of Qt's event loop.
template <class TDialog>
INT_PTR RunOnScreen(TDialog& dlg, CQtFrontEnd& frontEnd, std::function<void(const ScreenUser&)> steps)
{
    ScreenUser user(frontEnd);
    QTimer::singleShot(0, [&] {
        steps(user);
        // Steps that leave the dialog open would leave the test waiting for a person.
        const std::vector<CDialog*>& modal = AfxGetModalDialogs();
        if (!modal.empty() && modal.back() == &dlg && dlg.ContinueModal()) {
            ADD_FAILURE() << "the steps at the screen did not end the dialog";
            dlg.EndDialog(-2);
        }
    });
    return dlg.DoModal();
}

using QtInputTest = DialogTest;

TEST_F(QtInputTest, TypingChineseThroughAnInputMethodAndEnterReachTheNameDialogAsTheUserActionsDo)
{
    const char* name = "Order\xE8\xAE\xA2\xE5\x8D\x95"; // "Order" and two Chinese characters

    Recorded<CNameInputDlg> byApi;
    byApi.m_bNoNameCheck = 1;
    // Through the API: the letters as keys, the Chinese text as the characters it is made of.
    AfxScriptDialog<Recorded<CNameInputDlg>>([&](Recorded<CNameInputDlg>&) {
        UserClick(IDC_NAME_EDIT);
        for (const char* p = "Order"; *p; ++p)
            UserKey((UINT)toupper(*p), isupper(*p) ? MK_SHIFT : 0);
        for (UINT ch : {0x8BA2u, 0x5355u})
            PostMessage(GetFocus(), WM_CHAR, ch, 1);
        AfxPumpPendingMessages();
        UserKey(VK_RETURN);
    });
    INT_PTR apiResult = byApi.DoModal();

    auto frontEnd = AttachTestFrontEnd(true);
    Recorded<CNameInputDlg> onScreen;
    onScreen.m_bNoNameCheck = 1;
    INT_PTR screenResult = RunOnScreen(onScreen, *frontEnd, [](const ScreenUser& user) {
        user.Click(IDC_NAME_EDIT);
        user.Type("Order");
        user.Compose(QString::fromUtf8("\xE8\xAE\xA2\xE5\x8D\x95"));
        user.Key(Qt::Key_Return);
    });

    EXPECT_EQ(apiResult, IDOK);
    EXPECT_EQ(screenResult, apiResult);
    EXPECT_EQ(byApi.m_strName, name);
    EXPECT_EQ(onScreen.m_strName, name);
    EXPECT_EQ(onScreen.m_log, byApi.m_log);
    EXPECT_FALSE(byApi.m_log.empty());
}

TEST_F(QtInputTest, PicksClicksAndEscInTheOpenListEndItAsTheUserActionsDo)
{
    struct Case
    {
        const char* what;
        std::function<void()> api;
        std::function<void(const ScreenUser&)> screen;
        INT_PTR result;
        const char* picked;
    };
    const Case cases[] = {
        {"two picks, then Esc",
         [] {
             UserSelect(IDC_ELEMENT_LIST, 1);
             UserSelect(IDC_ELEMENT_LIST, 2);
             UserKey(VK_ESCAPE);
         },
         [](const ScreenUser& user) {
             user.ClickLine(IDC_ELEMENT_LIST, 1);
             user.ClickLine(IDC_ELEMENT_LIST, 2);
             user.Key(Qt::Key_Escape);
         },
         IDCANCEL, "Gamma"},
        {"a pick, then New",
         [] {
             UserSelect(IDC_ELEMENT_LIST, 0);
             UserClick(IDC_LIST_NEW);
         },
         [](const ScreenUser& user) {
             user.ClickLine(IDC_ELEMENT_LIST, 0);
             user.Click(IDC_LIST_NEW);
         },
         IDC_LIST_NEW, "alpha"},
        {"a pick, then Enter",
         [] {
             UserSelect(IDC_ELEMENT_LIST, 1);
             UserKey(VK_RETURN);
         },
         [](const ScreenUser& user) {
             user.ClickLine(IDC_ELEMENT_LIST, 1);
             user.Key(Qt::Key_Return);
         },
         IDOK, "Beta"},
        {"a double-click", [] { UserDoubleClick(IDC_ELEMENT_LIST, 2); },
         [](const ScreenUser& user) { user.ClickLine(IDC_ELEMENT_LIST, 2, true); }, IDOK, "Gamma"},
    };
    for (const Case& c : cases) {
        ItemList items({{"Gamma", "", 3}, {"alpha", "", 1}, {"Beta", "", 2}});
        Recorded<CListOpenDlg> byApi;
        byApi.m_pItemList = items.Get();
        AfxScriptDialog<Recorded<CListOpenDlg>>([&](Recorded<CListOpenDlg>&) { c.api(); });
        INT_PTR apiResult = byApi.DoModal();

        auto frontEnd = AttachTestFrontEnd(true);
        Recorded<CListOpenDlg> onScreen;
        onScreen.m_pItemList = items.Get();
        INT_PTR screenResult = RunOnScreen(onScreen, *frontEnd, c.screen);
        frontEnd.reset();

        EXPECT_EQ(apiResult, c.result) << c.what;
        EXPECT_EQ(screenResult, apiResult) << c.what;
        ASSERT_NE(onScreen.m_pSelectedItem, nullptr) << c.what;
        EXPECT_EQ(onScreen.m_pSelectedItem->m_strName, c.picked) << c.what;
        EXPECT_EQ(onScreen.m_pSelectedItem, byApi.m_pSelectedItem) << c.what;
        EXPECT_EQ(onScreen.m_log, byApi.m_log) << c.what;
    }
}

} // namespace

namespace {

TEST(QtTreeInputTest, ClicksOnATreesButtonAndItemExpandAndSelectInTheRecord)
{
    auto frontEnd = AttachTestFrontEnd(false);
    CWnd parent;
    parent.CreateEx(0, "TestParent", "Tree", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr);
    CTreeCtrl tree;
    tree.Create(WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_HASLINES, CRect(0, 0, 200, 200), &parent, 77);
    HTREEITEM root = tree.InsertItem("Orders");
    HTREEITEM child = tree.InsertItem("Order Line", root);
    frontEnd->Flush();

    auto* view = qobject_cast<QTreeWidget*>(frontEnd->PeerWidget(tree.m_hWnd));
    ASSERT_NE(view, nullptr);
    ScreenUser user(*frontEnd);
    QRect rootRect = view->visualItemRect(view->topLevelItem(0));
    user.Click(view->viewport(), QPoint(rootRect.left() - view->indentation() / 2, rootRect.center().y()));
    EXPECT_TRUE(tree.GetItemState(root, TVIS_EXPANDED) & TVIS_EXPANDED);
    frontEnd->Flush();
    ASSERT_EQ(view->topLevelItem(0)->childCount(), 1);
    EXPECT_TRUE(view->topLevelItem(0)->isExpanded());

    user.Click(view->viewport(), view->visualItemRect(view->topLevelItem(0)->child(0)).center());
    EXPECT_EQ(tree.GetSelectedItem(), child);
    frontEnd->Flush();
    EXPECT_EQ(view->currentItem(), view->topLevelItem(0)->child(0));
    tree.DestroyWindow();
    parent.DestroyWindow();
}

} // namespace

namespace {

// A dialog that notes, with every command it receives, whether Ctrl and Shift were down.
class KeyStateRecorded : public CNameInputDlg
{
public:
    std::vector<std::tuple<UINT, bool, bool>> m_log; // control id, Ctrl down, Shift down

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_log.emplace_back(LOWORD(wParam), (GetKeyState(VK_CONTROL) & 0xF000) == 0xF000, GetKeyState(VK_SHIFT) < 0);
        return CNameInputDlg::OnCommand(wParam, lParam);
    }
};

void SendKey(QWidget* widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(type, key, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

TEST_F(QtInputTest, HeldCtrlAndShiftReachTheKeyStateOfTheHandlers)
{
    auto frontEnd = AttachTestFrontEnd(true);
    KeyStateRecorded dlg;
    dlg.m_bNoNameCheck = 1;
    RunOnScreen(dlg, *frontEnd, [](const ScreenUser& user) {
        user.Click(IDC_NAME_EDIT);
        user.Type("Ab");
        QWidget* focus = user.FocusPeer();
        ASSERT_NE(focus, nullptr);
        SendKey(focus, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        EXPECT_EQ(GetKeyState(VK_CONTROL) & 0xF000, 0xF000) << "the Ctrl key alone is held";
        SendKey(focus, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
        // A release that went elsewhere: the next mouse event brings the state in line.
        SendKey(focus, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), focus->mapToGlobal(QPointF(1, 1)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &move);
        EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
        // Ctrl and Shift held over a click on OK: the handler sees both.
        SendKey(focus, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        SendKey(focus, QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
        QWidget* ok = user.Peer(IDC_NAME_OK);
        ASSERT_NE(ok, nullptr);
        const QPointF at = ok->rect().center();
        const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
        QMouseEvent press(QEvent::MouseButtonPress, at, ok->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, both);
        QCoreApplication::sendEvent(ok, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, ok->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, both);
        QCoreApplication::sendEvent(ok, &release);
    });
    AfxReleaseAllKeys();
    ASSERT_FALSE(dlg.m_log.empty());
    EXPECT_EQ(std::get<0>(dlg.m_log.back()), (UINT)IDC_NAME_OK);
    EXPECT_TRUE(std::get<1>(dlg.m_log.back()));
    EXPECT_TRUE(std::get<2>(dlg.m_log.back()));
}

namespace {

// A window that notes its combo box's notifications and, as a dialog that exchanges an empty text
// on CBN_DROPDOWN does, empties the edit part when the list opens.
class CDropListener : public CWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == 7) {
            m_codes.push_back(HIWORD(wParam));
            if (HIWORD(wParam) == CBN_DROPDOWN)
                CWnd::FromHandle((HWND)lParam)->SetWindowText("");
        }
        return CWnd::OnCommand(wParam, lParam);
    }
    std::vector<UINT> m_codes;
};

} // namespace

TEST(QtComboInputTest, OpeningTheListOnScreenTellsTheOwnerFirstAndAPickClosesItOnce)
{
    auto frontEnd = AttachTestFrontEnd(false);
    CDropListener owner;
    ASSERT_TRUE(owner.CreateEx(0, AFX_DIALOG_CLASS, "Drop", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(5, 5, 200, 120), &owner, 7));
    for (const char* s : {"one", "two"})
        combo.AddString(s);
    combo.SetCurSel(0);
    frontEnd->Flush();
    auto* peer = qobject_cast<QComboBox*>(frontEnd->PeerWidget(combo.m_hWnd));
    ASSERT_NE(peer, nullptr);

    // Opened and closed without a pick: the owner hears both, and the peer shows the text the
    // owner left before the list shows.
    peer->showPopup();
    EXPECT_EQ(owner.m_codes, (std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN}));
    EXPECT_TRUE(combo.GetDroppedState());
    EXPECT_EQ(peer->currentText(), "");
    peer->hidePopup();
    QCoreApplication::processEvents();
    EXPECT_EQ(owner.m_codes, (std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP}));
    EXPECT_FALSE(combo.GetDroppedState());

    // Opened and picked: one opening, then the pick's own order, as a pick through the user
    // actions gives it.
    owner.m_codes.clear();
    peer->showPopup();
    peer->hidePopup();
    emit peer->activated(1);
    QCoreApplication::processEvents();
    const std::vector<UINT> expected = {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE};
    // (the focus stays where the first opening put it)
    EXPECT_EQ(owner.m_codes, expected);
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, "two");
    owner.DestroyWindow();
}
