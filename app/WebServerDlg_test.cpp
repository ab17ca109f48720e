// The web server dialog on a model: the checks of SAVE in their order, adding and overwriting a
// server's row, and picking a server.

#include "app/WebServerDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowStyles.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

using WebServerDlgTest = DialogTest;

struct Entries
{
    const char* server = "Apache";
    const char* host = "www.shop.test";
    const char* dsn = "ShopDsn";
    const char* dbq = "shop.mdb";
    const char* dbDir = "cgi-bin/db";
    const char* html = "htdocs";
    const char* password = "p'w";
    const char* confirm = "p'w";
    int driver = 0; // the line of the driver list; -1 none
};

void TypeEntries(const Entries& e)
{
    UserType(IDC_WS_SERVER, e.server);
    UserType(IDC_WS_SERVER_HOST, e.host);
    UserType(IDC_WS_DSN, e.dsn);
    UserType(IDC_WS_DBQ, e.dbq);
    UserType(IDC_WS_DB_DIRECTORY, e.dbDir);
    UserType(IDC_WS_HTML_DIRECTORY, e.html);
    UserType(IDC_WS_PASSWORD, e.password);
    UserType(IDC_WS_PASSWORD_CONFIRM, e.confirm);
    if (e.driver >= 0)
        UserSelect(IDC_WS_DRIVER, e.driver);
}

TEST_F(WebServerDlgTest, SaveChecksTheEntriesInOrder)
{
    ModelFixture model;
    ExecuteModelSql("DELETE FROM ODBC_Database");
    struct Case
    {
        Entries entries;
        const char* message;
    };
    Entries mismatch;
    mismatch.confirm = "other";
    mismatch.server = "";
    Entries noServer;
    noServer.server = "";
    Entries noDriver;
    noDriver.driver = -1;
    Entries noDsn;
    noDsn.dsn = "";
    Entries noDbq;
    noDbq.dbq = "";
    Entries noHtml;
    noHtml.html = "";
    Entries noHost;
    noHost.host = "";
    const Case cases[] = {
        {mismatch, "The password and its confirm are not the same"},
        {noServer, "The 'Web Server Name' can not be an empty string"},
        {noDriver, "The  'Database Driver' can not be an empty string"},
        {noDsn, "The 'DSN' can not be an empty string"},
        {noDbq, "The 'DBQ' can not be an empty string"},
        {noHtml, "The 'Databse Located Directory' can not be an empty string"},
        {noHost, "The 'Server Host Name' can not be an empty string"},
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        DialogScript dialogs;
        dialogs.Add<CWebServerDlg>([&](CWebServerDlg& dlg) {
            // The password boxes do not show what is typed.
            EXPECT_TRUE(dlg.GetDlgItem(IDC_WS_PASSWORD)->GetStyle() & ES_PASSWORD);
            EXPECT_TRUE(dlg.GetDlgItem(IDC_WS_PASSWORD_CONFIRM)->GetStyle() & ES_PASSWORD);
            EXPECT_FALSE(Enabled(dlg, IDC_WS_DELETE));
            TypeEntries(c.entries);
            UserClick(IDC_WS_SAVE);
            UserKey(VK_ESCAPE);
        });
        CWebServerDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{c.message}));
    }
    EXPECT_EQ(model.CountRows("ODBC_Database"), 0);
}

TEST_F(WebServerDlgTest, SaveAddsAServerThenOverwritesItAndAPickShowsIt)
{
    ModelFixture model;
    // The empty model brings servers of its own.
    ExecuteModelSql("DELETE FROM ODBC_Database");
    for (const char* dsn : {"First", "Second"}) {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        DialogScript dialogs;
        dialogs.Add<CWebServerDlg>([&](CWebServerDlg&) {
            Entries e;
            e.dsn = dsn;
            TypeEntries(e);
            UserClick(IDC_WS_SAVE);
        });
        CWebServerDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    EXPECT_EQ(model.CountRows("ODBC_Database"), 1);
    EXPECT_EQ(model.CountRows("ODBC_Database",
                              "Web_Server_Product = 'Apache' AND DSN = 'Second' AND PWD = 'p''w' AND "
                              "Database_Driver = 'Microsoft Access Driver (*.mdb)'"),
              1);
    DialogScript dialogs;
    dialogs.Add<CWebServerDlg>([&](CWebServerDlg& dlg) {
        EXPECT_EQ(ControlText(dlg, IDC_WS_DSN), "Second");
        EXPECT_EQ(ControlText(dlg, IDC_WS_PASSWORD_CONFIRM), "p'w");
        UserClick(IDC_WS_CLOSE);
    });
    CWebServerDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

} // namespace
