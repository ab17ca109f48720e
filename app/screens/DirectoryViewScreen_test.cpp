// The three directories of the shop model on screen (offscreen) after a person clicked a node,
// coloured it red and searched a name: the pictures go to build/screenshots/directory-objects.png,
// directory-processes.png and directory-actors.png (the last replaces the picture of the same name
// that the first look at the directories saved), and the drawing holds each title, the red
// box of the clicked node and, where no colour command of that directory suppresses it, the
// highlight of the marked nodes.

#include "app/screens/ScreenTestSupport_test.h"
#include "dialogs/NameInputDlg.h"
#include "common/TextConversions.h"
#include "diagram/GraphicsContainer.h"
#include "forms/relation/RelationDialogs.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Menu.h"
#include "resource.h"
#include "diagram/TreeView.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/UserActions.h"
#include "testing/DialogScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <tuple>

namespace {

class DirectoryViewScreenTest : public ModelScreenTest<DirectoryModelFixture>
{
protected:
    void SetUp() override
    {
        ModelScreenTest::SetUp();
        ids = model->AddShopDirectoryModel();
        model->OpenDirectories();
        Settle();
    }
    CTreeView* ActiveView()
    {
        CMDIChildWnd* child = frame->MDIGetActive();
        return child ? dynamic_cast<CTreeView*>(child->GetActiveView()) : nullptr;
    }
    static CGraphicsTreeNode* NodeOf(CTreeView* view, long id)
    {
        return DYNAMIC_DOWNCAST(CGraphicsTreeNode, view->GetContainer()->FindNode(IntToText((int)id)));
    }
    // The middle of a node's box, or a point dx units left of the box.
    static CPoint NodeCentre(CTreeView* view, long id, int dx = 0)
    {
        CRect r = NodeOf(view, id)->m_rectNormal;
        CPoint p = dx ? CPoint(r.left - dx, r.CenterPoint().y) : r.CenterPoint();
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        dc.LPtoDP(&p);
        return p;
    }
    // A click as the screen delivers it: to the view's widget.
    void Click(QWidget* widget, CPoint at)
    {
        QPointF local(at.x, at.y);
        QPointF global = widget->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
        Settle();
    }
    static CDisplayList Draw(CTreeView* view)
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        view->OnDraw(&dc);
        return dc.GetDisplayList();
    }

    DirectoryModelFixture::ShopIds ids{};
    SavedValue<int> marked{MarkedNodesMode};
    SavedValue<int> objectColor{ObjectColorChanged};
    SavedValue<int> processColor{ProcessColorChanged};
    SavedValue<int> actorColor{ActorColorChanged};
};

} // namespace

TEST_F(DirectoryViewScreenTest, TheDirectoriesAfterAClickARedNodeAndAFoundName)
{
    struct Directory
    {
        void (CMainFrame::*open)();
        long expand; // 0: nothing to open first
        long clicked;
        const char* key;
        const char* title;
        const char* picture;
        CTreeView* view;
    };
    Directory directories[] = {
        {&CMainFrame::OnObjectDirectory, 0, ids.orderForm, "form", "OBJECTs:", "directory-objects.png", nullptr},
        {&CMainFrame::OnProcessDirectory, ids.shop, ids.takeOrder, "order", "PROCESSes:", "directory-processes.png",
         nullptr},
        {&CMainFrame::OnActorDirectory, 0, ids.clerk, "er", "ACTORs:", "directory-actors.png", nullptr}};
    // A click and Red in each directory; each click forgets the colour flags of the one before.
    for (Directory& d : directories) {
        (frame->*d.open)();
        Settle();
        d.view = ActiveView();
        ASSERT_NE(d.view, nullptr) << d.title;
        QWidget* widget = frontEnd->PeerWidget(d.view->m_hWnd);
        ASSERT_NE(widget, nullptr) << d.title;
        // A closed branch is opened first with a click on its expand box.
        if (d.expand > 0) {
            Click(widget, NodeCentre(d.view, d.expand, 12));
            EXPECT_TRUE(NodeOf(d.view, d.expand)->m_bOpened) << d.title;
        }
        Click(widget, NodeCentre(d.view, d.clicked));
        EXPECT_EQ(d.view->GetContainer()->m_pClicked, d.view->GetContainer()->FindNode(IntToText((int)d.clicked)))
            << d.title;
        EXPECT_TRUE(UserCommand(ID_TREE_COLOR_RED)) << d.title;
    }
    // Then Find Name in each.
    for (Directory& d : directories) {
        frame->MDIActivate(d.view->GetParentFrame());
        DialogScript dialogs;
        const char* key = d.key;
        dialogs.Add<CNameInputDlg>([key](CNameInputDlg&) {
            UserType(IDC_NAME_EDIT, key);
            UserClick(IDC_NAME_OK);
        });
        EXPECT_TRUE(UserCommand(ID_TREE_FIND_NAME)) << d.title;
    }
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    for (Directory& d : directories) {
        frame->MDIActivate(d.view->GetParentFrame());
        d.view->Invalidate();
        d.view->UpdateWindow();
        Settle();
        CDisplayList list = Draw(d.view);
        bool title = false, red = false;
        int highlights = 0;
        for (const DrawCall& call : list.Calls()) {
            title |= call.kind == DrawCall::DrawText && call.text == d.title;
            red |= call.kind == DrawCall::ExtTextOut && list.StateOf(call).bkColor == RGB(255, 0, 0);
            highlights += call.kind == DrawCall::InvertRect;
        }
        EXPECT_TRUE(title) << d.title;
        EXPECT_TRUE(red) << d.title;
        // The Actor directory's Red came last: its boxes show colours, not highlights.
        if (&d == &directories[2])
            EXPECT_EQ(highlights, 0);
        else
            EXPECT_GE(highlights, 1) << d.title; // a found node
        QWidget* peer = frontEnd->PeerWidget(d.view->GetParentFrame()->m_hWnd);
        ASSERT_NE(peer, nullptr);
        EXPECT_TRUE(peer->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, d.picture))) << d.picture;
    }
}

// A person drags the process Login onto Take Order in the Process window and answers Yes: both
// windows, side by side, show the moved node under its new parent (the Object window the process's
// Object under Order Form); the picture goes to build/screenshots/directory-drop.png.
TEST_F(DirectoryViewScreenTest, ADroppedProcessAndItsObjectStandUnderTheirNewParents)
{
    theApp.m_nWorkingPhase = 2;
    frame->OnObjectDirectory();
    Settle();
    CTreeView* objects = ActiveView();
    frame->OnProcessDirectory();
    Settle();
    CTreeView* processes = ActiveView();
    ASSERT_NE(objects, nullptr);
    ASSERT_NE(processes, nullptr);
    objects->GetParentFrame()->MoveWindow(0, 0, 420, 420);
    processes->GetParentFrame()->MoveWindow(420, 0, 420, 420);
    for (long id : {ids.userInterface, ids.orderForm})
        NodeOf(objects, id)->m_bOpened = 1;
    for (long id : {ids.shop, ids.takeOrder})
        NodeOf(processes, id)->m_bOpened = 1;
    Draw(objects);
    Draw(processes);
    Settle();

    QWidget* widget = frontEnd->PeerWidget(processes->m_hWnd);
    ASSERT_NE(widget, nullptr);
    const CPoint from = NodeCentre(processes, ids.login), to = NodeCentre(processes, ids.takeOrder);
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    auto send = [&](QEvent::Type type, CPoint at, Qt::MouseButtons held) {
        QPointF local(at.x, at.y);
        QMouseEvent event(type, local, widget->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, from + CPoint(40, 0), Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    Settle();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(NodeOf(processes, ids.login)->m_strParentName, IntToText((int)ids.takeOrder));
    EXPECT_EQ(NodeOf(objects, ids.loginDialog)->m_strParentName, IntToText((int)ids.orderForm));

    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    for (CTreeView* view : {objects, processes}) {
        view->Invalidate();
        view->UpdateWindow();
    }
    Settle();
    // Each drawing puts the moved node one level further in than its new parent, below it.
    for (auto [view, child, parent] : {std::tuple{processes, ids.login, ids.takeOrder},
                                        std::tuple{objects, ids.loginDialog, ids.orderForm}}) {
        Draw(view);
        const CRect c = NodeOf(view, child)->m_rectNormal, p = NodeOf(view, parent)->m_rectNormal;
        EXPECT_GT(c.left, p.left);
        EXPECT_LT(c.top, p.top);
    }
    QWidget* peer = frontEnd->PeerWidget(hFrame);
    ASSERT_NE(peer, nullptr);
    EXPECT_TRUE(peer->grab().toImage().save(QString("%1/directory-drop.png").arg(ORVO_SCREENSHOT_DIR)));
}

// A person adds a relation link in the Object window: the command armed (cross cursor), the first
// end clicked and the pointer moved on draw the rubber band (build/screenshots/directory-adding.png);
// the click on the second end places the link (directory-adding-placed.png).
TEST_F(DirectoryViewScreenTest, ARelationLinkIsDrawnWithItsRubberBandAndPlaced)
{
    theApp.m_nWorkingPhase = 2;
    SavedValue<int> firstEnd(LinkFirstEndPending);
    LinkFirstEndPending = 1;
    frame->OnObjectDirectory();
    Settle();
    CTreeView* objects = ActiveView();
    ASSERT_NE(objects, nullptr);
    objects->GetParentFrame()->MoveWindow(0, 0, 520, 460);
    for (long id : {ids.userInterface, ids.webServer})
        NodeOf(objects, id)->m_bOpened = 1;
    Draw(objects);
    Settle();
    DialogScript dialogs;
    dialogs.Add<CRelationDefinitionDlg>([](CRelationDefinitionDlg& dlg) {
        for (int i = 0; i < dlg.m_cbExisting.GetCount(); ++i) {
            CString text;
            dlg.m_cbExisting.GetLBText(i, text);
            if (text.Find("Uses") == 0)
                UserSelect(IDC_RD_EXISTING_LIST, i);
        }
        UserClick(IDC_RD_OK);
    });
    EXPECT_TRUE(UserCommand(ID_TREE_ADD_RELATION_LINK));
    CGraphicsContainer* pContainer = objects->GetContainer();
    ASSERT_EQ(pContainer->m_nEditMode, 3);
    EXPECT_TRUE(objects->SendMessage(WM_SETCURSOR, (WPARAM)objects->m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), CrossCursor);

    QWidget* widget = frontEnd->PeerWidget(objects->m_hWnd);
    ASSERT_NE(widget, nullptr);
    Click(widget, NodeCentre(objects, ids.userInterface));
    EXPECT_EQ(LinkFirstEndPending, 0);
    const CPoint to = NodeCentre(objects, ids.webServer);
    QPointF local(to.x, to.y);
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    objects->Invalidate();
    objects->UpdateWindow();
    Settle();
    CDisplayList banded = Draw(objects);
    int inverted = 0;
    for (const DrawCall& call : banded.Calls())
        inverted += banded.StateOf(call).rop2 == R2_NOTXORPEN;
    EXPECT_GE(inverted, 1);
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    QWidget* peer = frontEnd->PeerWidget(objects->GetParentFrame()->m_hWnd);
    ASSERT_NE(peer, nullptr);
    EXPECT_TRUE(peer->grab().toImage().save(QString("%1/directory-adding.png").arg(ORVO_SCREENSHOT_DIR)));

    Click(widget, to);
    EXPECT_EQ(pContainer->m_nEditMode, 1);
    EXPECT_EQ(LinkFirstEndPending, 1);
    objects->Invalidate();
    objects->UpdateWindow();
    Settle();
    CDisplayList placed = Draw(objects);
    bool label = false;
    for (const DrawCall& call : placed.Calls())
        label |= call.text.Find("Uses") >= 0 && call.text.Find("User Interface") >= 0;
    EXPECT_TRUE(label);
    EXPECT_TRUE(peer->grab().toImage().save(QString("%1/directory-adding-placed.png").arg(ORVO_SCREENSHOT_DIR)));
}

// A person right-clicks the process Shop in the Work directory: its popup opens beside the pointer
// with the process commands; the window with the open popup goes to
// build/screenshots/directory-context-menu.png.
TEST_F(DirectoryViewScreenTest, TheProcessPopupOpensOverTheWorkDirectory)
{
    frame->OnProcessDirectory();
    Settle();
    CTreeView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    QWidget* widget = frontEnd->PeerWidget(view->m_hWnd);
    QWidget* main = frontEnd->PeerWidget(frame->m_hWnd);
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(main, nullptr);
    theApp.m_nWorkingPhase = 2;
    QStringList captions;
    QImage picture;
    // The popup as the screen shows it: its items, opened at the point the view asks for.
    AfxSetPopupMenuPresenter([&](HMENU hMenu, int x, int y) {
        std::function<void(QMenu*, HMENU)> fill = [&](QMenu* menu, HMENU h) {
            for (int i = 0; i < GetMenuItemCount(h); ++i) {
                CString text;
                CMenu::FromHandle(h)->GetMenuString(i, text, MF_BYPOSITION);
                const QString caption = QString::fromUtf8(text.GetString(), text.GetLength());
                if (HMENU sub = ::GetSubMenu(h, i))
                    fill(menu->addMenu(caption), sub);
                else
                    menu->addAction(caption);
                if (menu->parent() == nullptr)
                    captions << caption;
            }
        };
        QMenu menu;
        fill(&menu, hMenu);
        // The layer's screen point, placed by the main window's peer.
        CRect mainRect;
        frame->GetWindowRect(&mainRect);
        menu.popup(main->mapToGlobal(QPoint(x - mainRect.left, y - mainRect.top)));
        QCoreApplication::processEvents();
        picture = main->grab().toImage();
        QPainter painter(&picture);
        painter.drawImage(main->mapFromGlobal(menu.geometry().topLeft()), menu.grab().toImage());
        menu.close();
        return 0u;
    });
    const CPoint at = NodeCentre(view, ids.shop);
    QPointF local(at.x, at.y);
    QMouseEvent press(QEvent::MouseButtonPress, local, widget->mapToGlobal(local), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, widget->mapToGlobal(local), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
    AfxSetPopupMenuPresenter(nullptr);
    Settle();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(captions.value(0), "Its Process Descripting / Definition");
    EXPECT_EQ(captions.value(2), "Add Sub-Process ( Most Recommended )");
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(QString("%1/directory-context-menu.png").arg(ORVO_SCREENSHOT_DIR)));
}
