// Adding web page objects on a model with its directories, the designer's choices answered by
// scripts: the server, the page, its process and nodes, the page copy, the model snapshot, the
// data-source table and the capture's globals.

#include "model/ModelService.h"

#include "dialogs/NameInputDlg.h"
#include "dialogs/SelectOneDlg.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "model/ModelObject.h"
#include "platform/core/Path.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemDirectoryNodes.h"
#include "testing/SystemEnglishTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const char kServerFilter[] = "Data_Type = 'Web Server' AND Name = 'WWW'";

CString KeyTextOf(long id)
{
    return CModelObject::KeyText(id);
}

struct MatterRow
{
    long id = -1;
    CString name;
    CString showName;
};

MatterRow ReadMatter(const CString& filter)
{
    MatterRow row;
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    if (!set.IsEOF())
        row = MatterRow{set.m_Matter_ID, set.m_Name, set.m_FormShow_Name};
    set.Close();
    return row;
}

// A model with its directories whose project folder is "Shop" beside the database; the model file
// (beside which the snapshot goes) is "Shop/Shop.model", the working copy the fixture's database.
// Page files to choose lie in "site".
class PageModel
{
public:
    PageModel()
    {
        m_project = model.Folder().File("Shop");
        AfxCreateDirectory(m_project);
        theApp.m_strProjectFolder = m_project;
        theApp.m_strModelPath = m_project + "/Shop.model";
        theApp.m_strWorkingCopyPath = model.ModelPath();
        CapturePendingText.Empty();
    }
    CString Site(LPCTSTR name, const std::string& text) const
    {
        return model.Folder().Write(CString("site/") + name, text);
    }
    CString Web(LPCTSTR name) const { return m_project + "/WWW/" + name; }
    long Count(LPCTSTR table, const CString& filter = "") { return model.CountRows(table, filter); }
    CString Add(const CString& path, LPCTSTR mode = "new", long existingId = -1)
    {
        return theModelService.AddWebPageObject(path, mode, "", existingId, -1, -1);
    }
    // Adds the page with an empty path: the designer chooses the file in the file dialog.
    CString AddChosen(const CString& path, LPCTSTR mode = "new", long existingId = -1)
    {
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([&](CFileDialog&) {
            UserType(edt1, path);
            UserClick(IDOK);
        });
        return Add("", mode, existingId);
    }

    DirectoryModelFixture model;

private:
    CString m_project;
    SavedValue<CString> m_savedProject{theApp.m_strProjectFolder};
    SavedValue<CString> m_savedModel{theApp.m_strModelPath};
    SavedValue<CString> m_savedWorkingCopy{theApp.m_strWorkingCopyPath};
    SavedValue<CString> m_savedPending{CapturePendingText};
    SavedValue<long> m_savedTable{CaptureSourceTableId};
    SavedValue<int> m_savedNoDatabase{CaptureWithoutDatabase};
    SavedValue<int> m_savedNoObjects{CaptureWithoutDataObjects};
};

using WebPageObjectTest = EnglishTest;

} // namespace

// The first page of a model makes the WWW server at the top of the directory and puts the page,
// its process and their rows and nodes under it; the same page again, or a page whose base name a
// server member has, is refused with the message it returns.
TEST_F(WebPageObjectTest, TheFirstPageMakesTheServerAndAPageIsAddedOnce)
{
    PageModel m;
    m.model.OpenDirectories();
    const std::string text = "<html><body>Order</body></html>";
    const CString path = m.Site("order.html", text);
    MessageBoxScript boxes;
    EXPECT_EQ(m.Add(path), "");
    EXPECT_TRUE(boxes.Texts().empty());

    const MatterRow server = ReadMatter(kServerFilter);
    ASSERT_GE(server.id, 0);
    const CString serverParent = FindDirectoryNode(m.model.ObjectDirectory(), server.id)->m_strParentName;
    EXPECT_TRUE(serverParent.IsEmpty() || serverParent == "-1") << serverParent;

    const MatterRow page = ReadMatter("Data_Type = 'Web Page'");
    ASSERT_GE(page.id, 0);
    EXPECT_EQ(page.name, "order.html");
    EXPECT_EQ(page.showName, "order");
    EXPECT_EQ(m.Count("Matter_SubMatter", "Matter_ID = " + KeyTextOf(server.id) + " AND SubMatter_ID = " + KeyTextOf(page.id)), 1);
    EXPECT_EQ(FindDirectoryNode(m.model.ObjectDirectory(), page.id)->m_strParentName, KeyTextOf(server.id));

    CProcessMatterSet link(theModelDatabase.m_pDatabase);
    link.m_strFilter = "Matter_ID = " + KeyTextOf(page.id);
    link.Open();
    ASSERT_FALSE(link.IsEOF());
    const long process = link.m_Process_ID;
    EXPECT_GT(link.m_Tag, 0);
    link.Close();
    CProcessSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "Process_ID = " + KeyTextOf(process);
    row.Open();
    ASSERT_FALSE(row.IsEOF());
    EXPECT_EQ(row.m_Name, "Process_order_" + KeyTextOf(process));
    EXPECT_EQ(row.m_ProcessShow_Name, "Process_order");
    EXPECT_EQ(row.m_Programming_Name, "Process_order_" + KeyTextOf(process));
    EXPECT_EQ(row.m_Process_Category, "Process");
    row.Close();
    CGraphicsTreeNode* pProcessNode = FindDirectoryNode(m.model.ProcessDirectory(), process);
    ASSERT_NE(pProcessNode, nullptr);
    EXPECT_EQ(pProcessNode->m_strLabel, "Process_order_" + KeyTextOf(process));
    EXPECT_EQ(pProcessNode->m_strNativeLabel, "Process_order");
    EXPECT_TRUE(pProcessNode->m_strParentName.IsEmpty() || pProcessNode->m_strParentName == "-1");
    EXPECT_EQ(ReadFileBytes(m.Web("order.html")), text);
    EXPECT_EQ(CaptureSourceTableId, -1);

    // Refusals add nothing: the page again (its object carries the file name), and a page whose
    // base name a member of the server has.
    m.model.AddObject("invoice", "Web Page", server.id);
    const long objects = m.Count("Matter");
    const long processes = m.Count("PROCESS");
    const struct
    {
        CString path;
        CString message;
    } refusals[] = {
        {path, "Error! This same name's web page 'order' has existed."},
        {m.Site("invoice.html", "<html></html>"), "Error! This same name's web page 'invoice' has existed."},
    };
    for (const auto& refusal : refusals) {
        MessageBoxScript refused;
        refused.Answer(IDOK);
        EXPECT_EQ(m.Add(refusal.path), refusal.message);
        EXPECT_EQ(refused.Texts(), std::vector<CString>{refusal.message});
    }
    EXPECT_EQ(m.Count("Matter"), objects);
    EXPECT_EQ(m.Count("PROCESS"), processes);
}

// A chosen file without a page extension asks for an address; the page is named after it, keeps
// the address as typed, and the model was stored beside the model file before, scrambled.
TEST_F(WebPageObjectTest, AnAddressNamesThePageAfterASnapshotOfTheModel)
{
    PageModel m;
    m.model.OpenDirectories();
    const CString address = "https://www.shop.com/list(1)/[a]{b}.asp";
    DialogScript dialogs;
    dialogs.Add<CFileDialog>([&](CFileDialog& dlg) {
        EXPECT_STREQ(dlg.m_ofn.lpstrTitle, "Choose a web page address when tree is adding in a new node");
        EXPECT_EQ(dlg.GetInitialFolder(), NormalizePath(theApp.m_strProjectFolder + "/WWW"));
        EXPECT_EQ(dlg.GetFilterEntries().front().patterns, "*.html;*.htm");
        UserType(edt1, "catalog");
        UserClick(IDOK);
    });
    dialogs.Add<CNameInputDlg>([&](CNameInputDlg& dlg) {
        CString title;
        dlg.GetWindowText(title);
        EXPECT_EQ(title, "Type your internet address:");
        EXPECT_EQ(dlg.m_strName, "http://");
        UserType(IDC_NAME_EDIT, address);
        UserClick(IDC_NAME_OK);
    });
    MessageBoxScript boxes;
    EXPECT_EQ(m.Add(""), "");
    EXPECT_TRUE(boxes.Texts().empty());

    const MatterRow page = ReadMatter("Data_Type = 'Web Page'");
    EXPECT_EQ(page.name, "Internet www shop com/list_1_/_a__b_ asp");
    EXPECT_EQ(page.showName, address);
    EXPECT_EQ(m.Count("PROCESS", "ProcessShow_Name = 'Process_'"), 1);

    const CString snapshot = theApp.m_strModelPath + ".Before.catalog";
    EXPECT_EQ(ReadFileBytes(snapshot).substr(0, 3), "???");
    const CString plain = m.model.Folder().File("plain.mdb");
    ASSERT_TRUE(CopyFromModelFile(snapshot, plain));
    EXPECT_EQ(ReadFileBytes(plain).substr(0, 15), "SQLite format 3");
    EXPECT_TRUE(COrvoApp::IsModelOpen());
}

// A page file that lies in the WWW folder already is taken as it is, not copied over itself.
TEST_F(WebPageObjectTest, APageInTheWebFolderIsNotCopiedAgain)
{
    PageModel m;
    m.model.OpenDirectories();
    AfxCreateDirectory(m.Web(""));
    ASSERT_TRUE(WriteFileBytes(m.Web("list.html"), "<html>list</html>"));
    struct stat before = {};
    ASSERT_EQ(stat(NormalizePath(m.Web("list.html")), &before), 0);
    EXPECT_EQ(m.Add(m.Web("list.html")), "");
    struct stat after = {};
    ASSERT_EQ(stat(NormalizePath(m.Web("list.html")), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(ReadMatter("Data_Type = 'Web Page'").name, "list.html");
}

// The data-source table: asked for by the page's text or the mode, picked, cancelled, taken
// without asking while the capture has a page text pending, and a warning without tables (the
// page is added all the same).
TEST_F(WebPageObjectTest, ThePageTextOrTheModeAsksForTheDataSourceTable)
{
    enum Answer { Pick, Cancel, NoDialog };
    struct Case
    {
        const char* label;
        const char* text;
        const char* mode;
        bool tables;
        const char* pending;
        Answer answer;
        int expected; // 0 none, 1 the first table, 2 the second
        const char* warning;
    };
    const Case cases[] = {
        {"picked", "<!-- NotNewDatabase -->", "new", true, "", Pick, 1, ""},
        {"cancelled", "<!-- notnewdatabase -->", "new", true, "", Cancel, 0, ""},
        {"mode", "<html></html>", "notnewdatabase", true, "", Pick, 1, ""},
        {"pending", "NOTNEWDATABASE", "new", true, "new", NoDialog, 2, ""},
        {"no tables", "NotNewDatabase", "new", false, "", NoDialog, 0, "Warning! There is no database table existed."},
        {"not asked", "<html>new database</html>", "new", true, "", NoDialog, 0, ""},
    };
    for (const Case& c : cases) {
        PageModel m;
        long customers = -1, orders = -1;
        m.model.AddObject("Category", "Text");
        if (c.tables) {
            customers = m.model.AddObject("Customers", "Database Table");
            orders = m.model.AddObject("Orders", "Database Table");
        }
        m.model.OpenDirectories();
        CapturePendingText = c.pending;
        DialogScript dialogs;
        if (c.answer != NoDialog) {
            dialogs.Add<CSelectOneDlg>([&](CSelectOneDlg& dlg) {
                EXPECT_EQ(dlg.m_strTitle, "Select a database table as the selected web's data source:");
                EXPECT_EQ(dlg.m_strNameList, "Customers:" + KeyTextOf(customers) + ";Orders:" + KeyTextOf(orders));
                if (c.answer == Pick) {
                    UserSelect(IDC_SELECT_ONE_LIST, 0);
                    UserClick(IDC_SELECT_ONE_ACCEPT);
                } else {
                    UserClick(IDC_SELECT_ONE_CANCEL);
                }
            });
        }
        MessageBoxScript boxes;
        if (*c.warning)
            boxes.Answer(IDOK);
        EXPECT_EQ(m.Add(m.Site("page.html", c.text), c.mode), "") << c.label;
        const long expected = c.expected == 1 ? customers : c.expected == 2 ? orders : -1;
        EXPECT_EQ(CaptureSourceTableId, expected) << c.label;
        EXPECT_EQ(boxes.Texts(), *c.warning ? std::vector<CString>{c.warning} : std::vector<CString>{}) << c.label;
        EXPECT_EQ(m.Count("Matter", "Data_Type = 'Web Page'"), 1) << c.label;
    }
}

// "allnodataobject" opens the page object it is given: no snapshot, no server, no row.
TEST_F(WebPageObjectTest, TheExistingObjectModeAddsNothing)
{
    PageModel m;
    const long server = m.model.AddObject("WWW", "Web Server");
    const long page = m.model.AddObject("list", "Web Page", server);
    m.model.OpenDirectories();
    const CString path = m.Site("list.html", "<html>NotNewDatabase</html>");
    const long objects = m.Count("Matter"), processes = m.Count("PROCESS"), members = m.Count("Matter_SubMatter");
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_EQ(m.AddChosen(path, "allnodataobject", page), "");
    // The page text still asks for a table; there is none.
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Warning! There is no database table existed."});
    EXPECT_EQ(m.Count("Matter"), objects);
    EXPECT_EQ(m.Count("PROCESS"), processes);
    EXPECT_EQ(m.Count("Matter_SubMatter"), members);
    EXPECT_FALSE(AfxFileExists(theApp.m_strModelPath + ".Before.list"));
    EXPECT_EQ(ReadFileBytes(m.Web("list.html")), "<html>NotNewDatabase</html>");
    EXPECT_EQ(CaptureWithoutDatabase, 1);
    EXPECT_EQ(CaptureWithoutDataObjects, 1);

    // Without an object to open the mode ends with nothing added.
    EXPECT_EQ(m.Add(m.Site("other.html", "<html></html>"), "allnodataobject", -1), "");
    EXPECT_EQ(m.Count("Matter"), objects);
}

// Every mode sets the capture's globals first; a cancelled choice of the page file, or of the
// address, adds nothing, not even the server; nor does an address that names no file.
TEST_F(WebPageObjectTest, ACancelledChoiceAddsNothingAndTheGlobalsFollowTheMode)
{
    const struct
    {
        const char* mode;
        int withoutDatabase;
        int withoutObjects;
        bool address;      // the file is chosen, then the address dialog answered
        const char* typed; // in the address dialog; NULL cancels it
    } cases[] = {
        {"new", 0, 0, false, nullptr},           {"allnondatabase", 1, 0, false, nullptr},
        {"allnodataobject", 1, 1, false, nullptr}, {"notnewdatabase", 0, 0, false, nullptr},
        {"New", 0, 0, false, nullptr},           {"new", 0, 0, true, nullptr},
        {"new", 0, 0, true, "site\\.."},
    };
    for (const auto& c : cases) {
        PageModel m;
        m.model.OpenDirectories();
        CaptureSourceTableId = 7;
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([&](CFileDialog&) {
            if (c.address) {
                UserType(edt1, "somewhere");
                UserClick(IDOK);
            } else {
                UserClick(IDCANCEL);
            }
        });
        if (c.address) {
            dialogs.Add<CNameInputDlg>([&](CNameInputDlg&) {
                if (c.typed) {
                    UserType(IDC_NAME_EDIT, c.typed);
                    UserClick(IDC_NAME_OK);
                } else {
                    UserKey(VK_ESCAPE);
                }
            });
        }
        EXPECT_EQ(m.Add("", c.mode), "") << c.mode;
        EXPECT_EQ(m.Count("Matter"), 0) << c.mode;
        EXPECT_EQ(CaptureSourceTableId, -1) << c.mode;
        EXPECT_EQ(CaptureWithoutDatabase, c.withoutDatabase) << c.mode;
        EXPECT_EQ(CaptureWithoutDataObjects, c.withoutObjects) << c.mode;
    }
}

// A snapshot that cannot be written is shown and logged and the page is added; a model that does
// not open again after it ends the operation with its message.
TEST_F(WebPageObjectTest, SnapshotFailuresAreShown)
{
    const struct
    {
        bool copyFails; // else the model does not open again
        CString message;
        long pages;
    } cases[] = {
        {true, "File Copy Error while mirroring back.", 1},
        {false, "Unpredicted Internal Error: SaveProcess", 0},
    };
    for (const auto& c : cases) {
        PageModel m;
        m.model.OpenDirectories();
        const CString path = m.Site("order.html", "<html></html>");
        SavedValue<CString> connect(ModelConnectString);
        if (c.copyFails)
            AfxCreateDirectory(theApp.m_strModelPath + ".Before.order");
        else
            ModelConnectString = "DRIVER=SQLite3;Database=" + m.model.Folder().File("gone/none.mdb") + ";NoCreat=1";
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_EQ(m.AddChosen(path), "");
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.message});
        ModelConnectString = m.model.ConnectText();
        theModelDatabase.OpenIfClosed();
        EXPECT_EQ(m.Count("Matter", "Data_Type = 'Web Page'"), c.pages) << c.message;
        EXPECT_EQ(AfxFileExists(m.Web("order.html")) != 0, c.pages == 1) << c.message;
        // What is shown is logged too.
        if (c.copyFails) {
            EXPECT_NE(ReadFileBytes(theApp.m_strModelPath + "_Log").find(c.message), std::string::npos);
        }
    }
}

// The native interface: a page whose name holds native characters takes the program name of
// its id, and the refusal speaks the native language.
TEST_F(WebPageObjectTest, NativeNamesAndMessages)
{
    PageModel m;
    m.model.OpenDirectories();
    NativeLanguageMode = 1;
    const CString path = m.Site("订单.html", "<html></html>");
    // Saving tells that a native name has no program name; those boxes are answered OK.
    CMessageBoxService::Instance().SetPresenter([](const MessageBoxRecord&) { return IDOK; });
    EXPECT_EQ(m.Add(path), "");
    CMessageBoxService::Instance().SetPresenter(nullptr);
    const MatterRow page = ReadMatter("Data_Type = 'Web Page'");
    EXPECT_EQ(page.name, "Object__" + KeyTextOf(page.id));
    EXPECT_EQ(page.showName, "订单");
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    m.model.AddObject("报表", "Web Page", ReadMatter(kServerFilter).id);
    EXPECT_EQ(m.Add(m.Site("报表.html", "<html></html>")), "错误！同名网页 '报表' 已经存在。");
}
