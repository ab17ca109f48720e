// The Work directory of the shop model printed and previewed on screen (offscreen): the preview's
// first page goes to build/screenshots/directory-print-preview.png, the printed PDF's first page
// beside it as directory-print.pdf, and the directory after Find > Check Not Completed Work to
// directory-not-completed.png.

#include "app/screens/ScreenTestSupport_test.h"
#include "common/ModelDatabase.h"
#include "common/TextConversions.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/TreeView.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/Printing.h"
#include "platform/ui/UserActions.h"
#include "testing/DialogScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemModelRows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

class DirectoryPrintScreenTest : public ModelScreenTest<DirectoryModelFixture>
{
protected:
    void SetUp() override
    {
        ModelScreenTest::SetUp();
        ids = model->AddShopDirectoryModel();
        model->OpenDirectories();
        frame->OnProcessDirectory();
        Settle();
    }
    void TearDown() override
    {
        if (CPrintPreviewWnd* preview = AfxGetPrintPreview())
            preview->DestroyWindow();
        AfxSetPrintFolder(nullptr);
        AfxSetPrinterSource(nullptr);
        ModelScreenTest::TearDown();
    }
    CTreeView* ActiveView()
    {
        CMDIChildWnd* child = frame->MDIGetActive();
        return child ? dynamic_cast<CTreeView*>(child->GetActiveView()) : nullptr;
    }

    DirectoryModelFixture::ShopIds ids{};
    SavedValue<int> marked{MarkedNodesMode};
};

TEST_F(DirectoryPrintScreenTest, PreviewPrintAndNotCompletedWorkAsAPersonSeesThem)
{
    CTreeView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    AfxSetPrinterSource([] { return std::vector<CString>{AfxPdfPrinterName}; });
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    AfxSetPrintFolder(ORVO_SCREENSHOT_DIR);
    QFile::remove(QString(ORVO_SCREENSHOT_DIR) + "/directory-print.pdf");

    EXPECT_TRUE(UserCommand(ID_FILE_PRINT_PREVIEW));
    CPrintPreviewWnd* preview = AfxGetPrintPreview();
    ASSERT_NE(preview, nullptr);
    Settle();
    QWidget* peer = frontEnd->PeerWidget(preview->m_hWnd);
    ASSERT_NE(peer, nullptr);
    QImage picture = peer->grab().toImage();
    EXPECT_TRUE(picture.save(QString("%1/directory-print-preview.png").arg(ORVO_SCREENSHOT_DIR)));
    // The page is white with dark text on it, inside the grey around it.
    CRect page = preview->GetPageRect();
    EXPECT_EQ(QColor(picture.pixel(page.left + 2, page.bottom - 3)), QColor(Qt::white));
    EXPECT_EQ(QColor(picture.pixel(page.left - 5, page.bottom - 3)), QColor(128, 128, 128));
    int dark = 0;
    for (int y = page.top; y < page.top + page.Height() / 4; ++y)
        for (int x = page.left; x < page.right; ++x)
            dark += qGray(picture.pixel(x, y)) < 100;
    EXPECT_GT(dark, 50);

    // Print from the preview: the PDF printer writes the document's file.
    DialogScript dialogs;
    dialogs.Add<CPrintDialog>([](CPrintDialog&) { UserClick(IDOK); });
    UserClick(GetDlgItem(preview->m_hWnd, AFX_ID_PREVIEW_PRINT));
    const CPrintedJob& job = AfxGetLastPrintJob();
    ASSERT_FALSE(job.path.IsEmpty());
    EXPECT_TRUE(QFile::exists(QString::fromUtf8(job.path.GetString())));
    QFile::remove(QString(ORVO_SCREENSHOT_DIR) + "/directory-print.pdf");
    EXPECT_TRUE(QFile::rename(QString::fromUtf8(job.path.GetString()), QString(ORVO_SCREENSHOT_DIR) + "/directory-print.pdf"));

    // A process with work left is marked and its branch opened.
    ExecuteModelSql("UPDATE PROCESS SET Plan_Days_To_Complete = 2, Have_Done_Rate = 0.5 WHERE Process_ID = " +
                    IntToText((int)ids.approvePayment));
    EXPECT_TRUE(UserCommand(ID_TREE_NOT_COMPLETED_WORK));
    Settle();
    QWidget* viewPeer = frontEnd->PeerWidget(view->GetParentFrame()->m_hWnd);
    ASSERT_NE(viewPeer, nullptr);
    EXPECT_TRUE(viewPeer->grab().toImage().save(QString("%1/directory-not-completed.png").arg(ORVO_SCREENSHOT_DIR)));
}
