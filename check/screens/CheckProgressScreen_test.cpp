// The model check's progress window on screen (offscreen), as a user sees it while the report is
// written: the step line and the detail line. Saved as build/screenshots/check-progress.png.

#include "dialogs/DialogTestSupport_test.h"
#include "check/CheckProgressDlg.h"
#include "check/ModelChecker.h"
#include "common/ModelTables.h"
#include "platform/qt/QtTestSupport_test.h"
#include "resource.h"
#include "testing/SystemModelFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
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
