// The model check on screen (offscreen): its progress window as a user sees it while the report is
// written (the step line and the detail line), saved as build/screenshots/check-progress.png;
// and the report the check hands to the browser, run as a person runs it on the small shop model
// and drawn as a page, saved as build/screenshots/check-report.png.

#include "dialogs/DialogTestSupport_test.h"
#include "check/CheckProgressDlg.h"
#include "check/ModelChecker.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/RegistryValues.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemModelFixture.h"
#include "testing/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include <gtest/gtest.h>

using QtCheckProgress = DialogTest;

TEST_F(QtCheckProgress, TheWindowShowsTheStepOfTheReport)
{
    auto frontEnd = AttachTestFrontEnd(false);
    ModelFixture model("Check");
    model.AddRow<CMatterSet>([](CMatterSet& s) { s.m_Name = "Order"; });
    CModelChecker checker(model.Folder().Path() + "/report.htm");
    ASSERT_TRUE(checker.m_bOk);
    DialogScript dialogs;
    dialogs.Add<CCheckProgressDlg>([&](CCheckProgressDlg& dlg) {
        AdvanceClock(100);
        AdvanceClock(100);
        EXPECT_EQ(ControlText(dlg, IDC_CHECK_STEP_LINE), "Check form fields...");
        frontEnd->Flush();
        QCoreApplication::processEvents();
        frontEnd->Flush();
        QWidget* peer = frontEnd->PeerWidget(dlg.m_hWnd);
        ASSERT_NE(peer, nullptr);
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        EXPECT_TRUE(peer->grab().toImage().save(QString("%1/check-progress.png").arg(ORVO_SCREENSHOT_DIR)));
        AdvanceClock(100);
        AdvanceClock(100);
    });
    CCheckProgressDlg dlg;
    dlg.m_pChecker = &checker;
    dlg.DoModal();
    EXPECT_TRUE(checker.m_bDone);
}

TEST_F(QtCheckProgress, TheReportListsWhatTheDefinitionFormsLack)
{
    auto frontEnd = AttachTestFrontEnd(false);
    // The shop model as far as its designer has got: everything described but for a few
    // definitions, a field whose name is not valid and a process without its category.
    DirectoryModelFixture model;
    const DirectoryModelFixture::ShopIds shop = model.AddShopDirectoryModel();
    for (const char* table : {"Matter", "ACTOR", "Inherit_Type_Definition"})
        ExecuteModelSql(CString("UPDATE ") + table + " SET Description = 'Described.'");
    ExecuteModelSql("UPDATE PROCESS SET Description = 'Described.', Informal_Spec = 'Specified.', "
                    "Process_Category = 'Process'");
    ExecuteModelSql("UPDATE Matter SET Description = '' WHERE Matter_ID = " + IntToText((int)shop.orderForm));
    ExecuteModelSql("UPDATE Matter SET Name = 'Payment ($)' WHERE Matter_ID = " + IntToText((int)shop.payment));
    ExecuteModelSql("UPDATE PROCESS SET Process_Category = '' WHERE Process_ID = " + IntToText((int)shop.packGoods));
    ExecuteModelSql("UPDATE PROCESS SET Informal_Spec = '' WHERE Process_ID = " + IntToText((int)shop.shipGoods));
    TempFolder folder;
    theApp.m_nWorkingPhase = 32;
    // The registered browser: a program that starts and ends, the report left for the picture.
    SetRegString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Iexplore.exe", "",
                 "/bin/true");
    const CString report = folder.File("Shop check.htm");
    DialogScript dialogs;
    dialogs.Add<CFileDialog>([&](CFileDialog&) {
        UserType(edt1, report);
        UserClick(IDOK);
    });
    dialogs.Add<CCheckProgressDlg>([](CCheckProgressDlg&) {
        for (int tick = 0; tick < 4; ++tick)
            AdvanceClock(100);
    });
    EXPECT_TRUE(UserCommand(ID_CHECK_DEFINITION_FORMS));
    SetRegString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Iexplore.exe", "", "");

    // The report as a browser lays it out: each finding a row of its form's table.
    QTextDocument page;
    page.setHtml(QString::fromUtf8(ReadFileBytes(report).c_str()));
    page.setTextWidth(900);
    const QString shown = page.toPlainText().simplified();
    for (const char* finding :
         {"Order Form : 7 Warning Description Field Empty", "Payment ($) : 5 Warning", "Pack Goods : 9 Error Process Category",
          "Ship Goods : 10 Warning Technical Specification Field Empty", "Total Errors Total Warnings"})
        EXPECT_TRUE(shown.contains(finding)) << finding << "\n" << shown.toStdString();
    // The picture ends where the forms' findings end, before the tables of figures.
    const QTextCursor findings = page.find("Pack Goods");
    const QTextCursor figures = page.find("Resource Definition Form", findings);
    ASSERT_FALSE(figures.isNull());
    const int height = (int)page.documentLayout()->blockBoundingRect(figures.block()).top();
    QImage picture(900, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        page.drawContents(&painter, QRectF(0, 0, picture.width(), picture.height()));
    }
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(QString("%1/check-report.png").arg(ORVO_SCREENSHOT_DIR)));
}
