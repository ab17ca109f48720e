// The state definition dialog over "to_Ship" of "Handle Order" and the transfer dialog of its
// button step, in English and in the native language, and the context menu of a box, as the
// screen shows them (offscreen). The pictures go to build/screenshots/.

#include "dialogs/ButtonTransferDlg.h"
#include "app/MainFrameTestSupport_test.h"
#include "common/Globals.h"
#include "model/ProcessObject.h"
#include "platform/gdi/DC.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "testing/DialogScript.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemWorkflowFixture.h"
#include "testing/TempFolder.h"
#include "workflow/StateDefinitionDlg.h"
#include "workflow/WorkflowRecords.h"
#include "workflow/WorkflowView.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The menu's items as a Qt menu, popups included, to be pictured.
void FillPicture(QMenu* menu, HMENU hMenu)
{
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
        char text[256] = {};
        GetMenuString(hMenu, (UINT)i, text, sizeof text, MF_BYPOSITION);
        if (HMENU hSub = GetSubMenu(hMenu, i))
            FillPicture(menu->addMenu(QString::fromUtf8(text)), hSub);
        else
            menu->addAction(QString::fromUtf8(text));
    }
}

class WorkflowDefinitionScreenTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        frontEnd = AttachTestFrontEnd(false);
        MainFrameTest::SetUp();
        model = std::make_unique<WorkflowFixture>();
        theApp.m_nWorkingPhase = 2;
    }
    void TearDown() override
    {
        AfxSetPopupMenuPresenter(nullptr);
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        WorkflowNavigationFrame = WorkflowForwardFrame = nullptr;
        model.reset();
        MainFrameTest::TearDown();
        frontEnd.reset();
        NativeLanguageMode = 0;
    }
    QImage Grab(HWND hWnd)
    {
        frontEnd->Flush();
        QCoreApplication::processEvents();
        frontEnd->Flush();
        QWidget* peer = frontEnd->PeerWidget(hWnd);
        return peer ? peer->grab().toImage() : QImage();
    }
    static bool Save(const QImage& image, const char* file)
    {
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        return !image.isNull() && image.save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, file));
    }
    CWorkflowView* Open()
    {
        long id = WorkflowFixture::kHandleOrder;
        frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(id), -1);
        CMDIChildWnd* pChild = frame->MDIGetActive();
        if (!pChild)
            return nullptr;
        pChild->SetWindowPos(nullptr, 0, 0, 1000, 520, SWP_NOZORDER);
        Grab(frame->m_hWnd);
        return dynamic_cast<CWorkflowView*>(frame->GetActiveView());
    }
    // The client point of the middle of a logical rectangle.
    static CPoint Middle(CWorkflowView* view, const CRect& r)
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        CPoint p((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        dc.LPtoDP(&p);
        return p;
    }
    // The logical rectangle of the box with the tag.
    static CRect BoxRect(CWorkflowView* view, long tag)
    {
        for (POSITION pos = view->GetDocument()->m_processList.GetHeadPosition(); pos;) {
            auto* pBox = static_cast<CWorkflowProcessObject*>(view->GetDocument()->m_processList.GetNext(pos));
            if (pBox->m_nTag == tag)
                return pBox->m_rcBox;
        }
        return CRect();
    }
    void ShootStateDialog(const char* file)
    {
        CWorkflowView* view = Open();
        ASSERT_NE(view, nullptr);
        CRect caption;
        for (POSITION pos = view->GetDocument()->m_linkList.GetHeadPosition(); pos;) {
            auto* pLink = static_cast<CWorkflowLink*>(view->GetDocument()->m_linkList.GetNext(pos));
            if (pLink->m_nTag == WorkflowFixture::kToShip)
                caption = pLink->m_rcKeptCaption;
        }
        ASSERT_FALSE(caption.IsRectNull());
        DialogScript dialogs;
        bool shot = false;
        dialogs.Add<CStateDefinitionDlg>([&](CStateDefinitionDlg& dlg) {
            shot = Save(Grab(dlg.m_hWnd), file);
            dlg.EndDialog(IDCANCEL);
        });
        UserMouse(view->m_hWnd, WM_LBUTTONDBLCLK, Middle(view, caption), MK_LBUTTON);
        EXPECT_TRUE(shot);
    }

    // The transfer dialog of the step "12::Button Transfer": the form's data, the project's pages
    // and a target page that wants three values, one of them sent.
    void ShootTransferDialog(const char* file)
    {
        TempFolder project;
        SavedValue<CString> folder(theApp.m_strProjectFolder);
        theApp.m_strProjectFolder = project.Path();
        project.Write("WWW/customer.htm", "<html></html>");
        project.Write("WWW/payment.html", "<html></html>");
        const long form = model->m_nOrder;
        ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (12, 'Send', 'Button_Transfer'), "
                        "(801, 'Customer_Name', 'Text'), (802, 'Quantity', 'Number'), (803, 'Note', 'Text')");
        ExecuteModelSql("UPDATE PROCESS SET Name = '12::Button Transfer' WHERE Process_ID = 25");
        CString sql;
        sql.Format("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type) VALUES (%ld, 801, "
                   "'EditBox'), (%ld, 802, 'EditBox'), (%ld, 803, 'EditBox'), (%ld, 12, 'Button Transfer')",
                   form, form, form, form);
        ExecuteModelSql(sql);
        sql.Format("INSERT INTO SUBMIT_TARGETS (FormingMatterID, SubMatterID, Target_Address, Send_Same_Data_List, "
                   "Target_Data_List) VALUES (%ld, 12, 'customer.htm', ':801', 'Customer_Name;Amount;Quantity')",
                   form);
        ExecuteModelSql(sql);
        CWorkflowView* view = Open();
        ASSERT_NE(view, nullptr);
        const CRect box = BoxRect(view, WorkflowFixture::kBoxButton);
        DialogScript dialogs;
        bool shot = false;
        dialogs.Add<CButtonTransferDlg>([&](CButtonTransferDlg& dlg) {
            UserSelect(IDC_TRANSFER_LINES, 2);
            UserSelect(IDC_TRANSFER_SEND, 1);
            UserClick(IDC_TRANSFER_SET);
            shot = Save(Grab(dlg.m_hWnd), file);
            UserClick(IDCANCEL);
        });
        UserMouse(view->m_hWnd, WM_LBUTTONDBLCLK, Middle(view, box), MK_LBUTTON);
        EXPECT_TRUE(shot);
    }

    std::unique_ptr<CQtFrontEnd> frontEnd;
    std::unique_ptr<WorkflowFixture> model;
};

} // namespace

TEST_F(WorkflowDefinitionScreenTest, TheStateDialogOverToShip)
{
    ShootStateDialog("workflow-state-dialog-en.png");
}

TEST_F(WorkflowDefinitionScreenTest, TheStateDialogOverToShipInTheNativeLanguage)
{
    NativeLanguageMode = 1;
    ShootStateDialog("workflow-state-dialog-zh.png");
}

TEST_F(WorkflowDefinitionScreenTest, TheTransferDialogOfAButtonStep)
{
    ShootTransferDialog("button-transfer-en.png");
}

TEST_F(WorkflowDefinitionScreenTest, TheTransferDialogOfAButtonStepInTheNativeLanguage)
{
    NativeLanguageMode = 1;
    ShootTransferDialog("button-transfer-zh.png");
}

TEST_F(WorkflowDefinitionScreenTest, TheContextMenuOfABox)
{
    CWorkflowView* view = Open();
    ASSERT_NE(view, nullptr);
    const CRect box = BoxRect(view, WorkflowFixture::kBoxApprove);
    const CPoint press = Middle(view, box);
    QImage menuPicture;
    AfxSetPopupMenuPresenter([&menuPicture](HMENU hMenu, int, int) {
        QMenu menu;
        FillPicture(&menu, hMenu);
        menu.adjustSize();
        menuPicture = menu.grab().toImage();
        return 0u;
    });
    UserMouse(view->m_hWnd, WM_RBUTTONDOWN, press, MK_RBUTTON);
    ASSERT_FALSE(menuPicture.isNull());
    // The menu over the window, beside the press, where the screen shows it.
    QImage picture = Grab(frame->m_hWnd);
    CPoint at = press;
    ::ClientToScreen(view->m_hWnd, &at);
    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    // The screen keeps a menu inside its edges: it opens to the left when the right has no room.
    int x = at.x - frameRect.left + 10;
    if (x + menuPicture.width() > picture.width())
        x = std::max(0, at.x - frameRect.left - menuPicture.width());
    QPainter painter(&picture);
    painter.drawImage(x, at.y - frameRect.top, menuPicture);
    painter.end();
    EXPECT_TRUE(Save(picture, "workflow-context-menu.png"));
}
