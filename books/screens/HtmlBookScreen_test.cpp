// The HTML book's dialog and the form-definition book's summary on screen (offscreen), as a user
// sees them: the book dialog proposing the project folder, and the summary in the read-only text
// window. Each is saved as a picture in build/screenshots/.

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/HelpEditDlg.h"
#include "books/HtmlBookDlg.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/ModelService.h"
#include "platform/qt/QtTestSupport_test.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

} // namespace

using QtHtmlBook = DialogTest;

TEST_F(QtHtmlBook, TheBookDialogProposesTheProjectFolder)
{
    auto frontEnd = AttachTestFrontEnd(false);
    SavedValue<CString> folder{theApp.m_strProjectFolder};
    SavedValue<CString> project{theModelDatabase.m_projectInfo.m_strProjectName};
    // A designer's folder, the same on every machine (nothing is written there).
    theApp.m_strProjectFolder = "/home/designer/Models";
    theModelDatabase.m_projectInfo.m_strProjectName = "Shop";
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CHtmlBookDlg>([&](CHtmlBookDlg& dlg) {
        EXPECT_EQ(ControlText(dlg, IDC_HTML_BOOK_ROOT), "/home/designer/Models/Shop");
        QImage picture = GrabPeer(*frontEnd, dlg.m_hWnd);
        EXPECT_TRUE(SaveScreenshotImage(picture, "html-book-dialog.png"));
        // The location buttons stay hidden; Browse is there to press.
        QWidget* browse = frontEnd->PeerWidget(dlg.GetDlgItem(IDC_HTML_BOOK_BROWSE)->m_hWnd);
        ASSERT_NE(browse, nullptr);
        EXPECT_TRUE(browse->isEnabled());
        UserClick(IDCANCEL);
    });
    CHtmlBookDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(QtHtmlBook, TheFormBookShowsItsSummaryReadOnly)
{
    auto frontEnd = AttachTestFrontEnd(false);
    ModelFixture model("FormBook");
    TempFolder folder;
    SavedValue<CString> projectFolder{theApp.m_strProjectFolder};
    theApp.m_strProjectFolder = folder.Path();
    long form = model.AddRow<CMatterSet>([](CMatterSet& s) {
        s.m_Name = "Order Form";
        s.m_Data_Type = "Form On Menu";
    });
    long code = model.AddRow<CMatterSet>([](CMatterSet& s) {
        s.m_Name = "Code";
        s.m_FormShow_Name = "Code";
        s.m_Data_Type = "Database Key";
    });
    model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = form;
        s.m_SubMatter_ID = code;
        s.m_Item_Type = "EditBox";
        s.m_ResetData = "Code = 0 && Name = ''";
    });
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& dlg) {
        QImage picture = GrabPeer(*frontEnd, dlg.m_hWnd);
        EXPECT_TRUE(SaveScreenshotImage(picture, "form-book.png"));
        CString title;
        dlg.GetWindowText(title);
        EXPECT_EQ(title, "Item Description:");
        UserClick(IDOK);
    });
    theModelService.WriteFormDialogDefinitionBook(1, "Order Form", form, form);
}
