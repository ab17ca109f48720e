#include "books/HtmlBookDlg.h"

#include "common/RegistryValues.h"
#include "common/HtmlWriter.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "model/ModelObject.h"
#include "common/UserReport.h"
#include "platform/core/Path.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/FileSizeLimit.h"
#include "testing/Golden.h"
#include "testing/HtmlPageCheck.h"
#include "testing/OrvoTest.h"
#include "testing/SystemBookFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const kBrowserKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Iexplore.exe";

std::string Read(const CString& path)
{
    return ReadFileBytes(path);
}

// The page with the book folder's path put back as "<BOOK>", so that pages compare across runs.
std::string WithoutBookFolder(std::string text, const CString& bookDir)
{
    const std::string folder = bookDir.Str();
    for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
        text.replace(at, folder.size(), "<BOOK>");
    return text;
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

CString Decimal(long id)
{
    CString text;
    text.Format("%ld", id);
    return text;
}

// A browser that records its arguments, one a line, in the file.
CString RecordingBrowser(const TempFolder& folder, const CString& record)
{
    const std::string path = record.Str();
    CString browser = folder.Write("browser.sh", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + path +
                                                     ".part\"\nmv \"" + path + ".part\" \"" + path + "\"\n");
    EXPECT_EQ(::chmod(browser, 0755), 0);
    return browser;
}

class HtmlBookTest : public OrvoTest
{
protected:
    BookFixture m_model;
    TempFolder m_scratch;
    SavedValue<CString> m_savedModelPath{theApp.m_strModelPath};
};

} // namespace

// The whole book of the fixture: frame, main and directory pages in text mode, every element page
// where its link points, and every link, frame source and picture of every page resolving.
TEST_F(HtmlBookTest, TheWholeBookIsWrittenAndEveryLinkResolves)
{
    CHtmlBookDlg dlg;
    const CString root = m_model.ProjectFolder();
    ASSERT_TRUE(dlg.WriteBook(root));
    const CString book = root + "/Html_Book";
    EXPECT_EQ(dlg.m_strBookDir, book);
    EXPECT_EQ(dlg.m_strRootDir, book + "/");

    const std::string head = "<HTML>\r\n<HEAD>\r\n<TITLE>  - ORVO HTML DOCUMENT </TITLE>\r\n";
    EXPECT_EQ(Read(book + "/ObjectFormsFrame.html"),
              head + "</HEAD>\r\n<FRAMESET FRAMEBORDER=\"YES\" COLS=\"20%,80%\">\r\n"
                     "<FRAME  BORDERCOLOR=\"blue\" SCROLLING=\"YES\" SRC=\"ObjectFormDirectory.html\" >\r\n"
                     "<FRAME NAME=\"def_show\" SRC=\"\" >\r\n</FRAMESET>\r\n</HTML>");
    for (const char* kind : {"Process", "Actor"})
        EXPECT_EQ(Read(book + "/" + kind + "FormsFrame.html"),
                  head + "<FRAMESET FRAMEBORDER=\"YES\" COLS=\"20,80\">\r\n"
                         "<FRAME BORDERCOLOR=\"blue\" SCROLLING=\"YES\" SRC=\"" + kind + "FormDirectory.html\" >\r\n"
                         "<FRAME NAME=\"def_show\" SRC=\"\" >\r\n</FRAMESET>\r\n</HTML>")
            << kind;
    EXPECT_EQ(Read(book + "/Main_Directory.html"),
              head + "</HEAD>\r\n<CENTER>\r\n<H2>ORVO HTML DOCUMENT</H2>\r\n</CENTER>\r\n<BODY>\r\n"
                     "<TD><A HREF=\"ObjectFormsFrame.html\">Data_Object Forms</A></TD><BR>\r\n"
                     "<TD><A HREF=\"ProcessFormsFrame.html\">Process Forms</A></TD><BR>\r\n"
                     "<TD><A HREF=\"ActorFormsFrame.html\">Actor Forms</A></TD><BR>\r\n"
                     "</BODY>\r\n</HTML>");
    EXPECT_GOLDEN(WithoutBookFolder(Read(book + "/ActorFormDirectory.html"), book), "ActorFormDirectory.html");

    // An element page in binary mode, its header table first.
    const std::string actorPage = Read(book + "/ActorForms/Administrator_2.html");
    EXPECT_EQ(WithoutBookFolder(actorPage.substr(0, actorPage.find("<BR>") + 4), book),
              "<TABLE BORDER WIDTH=\"800\" HIGH=\"20\"><tr><td><p align=LEFT><img border=\"0\" "
              "src=\"../image/earth.gif\" width=\"30\" height=\"20\"></p></td><td><H5 ALIGN=CENTER>Actor "
              "Definition of Shop</H5></td><td><H6 ALIGN=RIGHT><A HREF=\"file://<BOOK>/Main_Directory.html\"  "
              "target=\"Bottom\">Main Directory</A></H6><td></tr></TABLE><BR>");
    EXPECT_EQ(actorPage.find('\r'), std::string::npos);

    for (const std::string& problem : CheckHtmlFolderLinks(book.Str()))
        ADD_FAILURE() << problem;
    // The pictures under the pages' own spellings as well as the installation's.
    for (const char* picture : {"Image/Folder.bmp", "Image/folder.bmp", "Image/open.bmp", "Image/sline.bmp",
                                "Image/line.bmp", "Image/txt.bmp", "image/earth.gif", "Image/earth.gif"})
        EXPECT_TRUE(fs::is_regular_file(std::string(book.Str()) + "/" + picture)) << picture;
    EXPECT_TRUE(fs::is_directory(std::string(book.Str()) + "/ProcessForms/State Diagrams"));
}

// The object tree: the chain indented by depth, the form suffix, the long name
// shortened alike in file and link, the Label and "A?b" left out.
TEST_F(HtmlBookTest, TheObjectTreeFollowsTheMembers)
{
    CHtmlBookDlg dlg;
    ASSERT_TRUE(dlg.WriteBook(m_model.ProjectFolder()));
    const std::string page = Read(dlg.m_strBookDir + "/ObjectFormDirectory.html");
    const std::string line = Decimal(m_model.line).Str();
    const std::string catalog = Decimal(m_model.catalog).Str();
    const std::string form = Decimal(m_model.entryForm).Str();

    const std::string top = "<DIV ID=" + catalog + " CLASS=\"Folder\">\r\n<img ID=" + catalog +
                            "Folder CLASS=\"ImageFolder\" Src=\"Image/open.bmp\">\r\n<A HREF=\"./ObjectForms/Catalog_" +
                            catalog + ".html\" TARGET=\"def_show\"><FONT SIZE=2>Catalog:" + catalog +
                            "</A>\r\n</DIV>\r\n<DIV ID=" + catalog + "FolderCont STYLE=\"DISPLAY: \">\r\n\r\n";
    EXPECT_NE(page.find(top), std::string::npos) << page;
    const std::string second = "<img Src=\"Image/line.bmp\">\r\n<img ID=" + line + "Folder";
    EXPECT_NE(page.find(second), std::string::npos);
    EXPECT_NE(page.find("./ObjectForms/Order__Line_" + line + ".html\" TARGET=\"def_show\"><FONT SIZE=2>Order__Line:" + line),
              std::string::npos);
    const std::string leaf = "<img Src=\"Image/sline.bmp\">\r\n<img Src=\"Image/sline.bmp\">\r\n"
                             "<img Src=\"Image/line.bmp\">\r\n<img src=\"Image/txt.bmp\"><A HREF=\"./ObjectForms/Entry Form_" +
                             form + ".html\" TARGET=\"def_show\"><FONT SIZE=2>Entry Form:" + form + "  (Form)</A><BR>\r\n";
    EXPECT_NE(page.find(leaf), std::string::npos);
    // The long name: whole in the tree, its first 31 characters in file and link.
    const std::string longId = Decimal(m_model.longName).Str();
    const std::string shortFile = std::string(BookFixture::kLongName).substr(0, 31) + "_" + longId + ".html";
    EXPECT_NE(page.find("./ObjectForms/" + shortFile + "\""), std::string::npos);
    EXPECT_NE(page.find(std::string(BookFixture::kLongName) + ":" + longId + "</A>"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(std::string(dlg.m_strBookDir.Str()) + "/ObjectForms/" + shortFile));
    // Left out of tree and book.
    EXPECT_EQ(page.find("Caption"), std::string::npos);
    EXPECT_EQ(page.find("A?b"), std::string::npos);
    EXPECT_EQ(page.find("A_b"), std::string::npos);
    EXPECT_FALSE(AfxFileExists(dlg.m_strBookDir + "/ObjectForms/Caption_" + Decimal(m_model.caption) + ".html"));
    // Every opened container is closed.
    EXPECT_EQ(Count(page, "<DIV ID="), Count(page, "</DIV>"));
}

// Processes: the link to a lost process is deleted and its siblings still written; the cycle
// Pack > Ship > Pack is written once on its path and ends there; "::" becomes "~" in file and link.
TEST_F(HtmlBookTest, LostSubProcessesAreRemovedAndCyclesEnd)
{
    CHtmlBookDlg dlg;
    ASSERT_TRUE(dlg.WriteBook(m_model.ProjectFolder()));
    EXPECT_EQ(m_model.CountRows("PROCESS_SUBPROCESS", "Sub_ID = 999"), 0);
    EXPECT_EQ(m_model.CountRows("PROCESS_SUBPROCESS"), 3);
    const std::string page = Read(dlg.m_strBookDir + "/ProcessFormDirectory.html");
    const std::string pack = "<FONT SIZE=2>Pack:" + std::string(Decimal(m_model.pack).Str());
    const std::string ship = "<FONT SIZE=2>Ship:" + std::string(Decimal(m_model.ship).Str());
    EXPECT_EQ(Count(page, pack), 1u);
    EXPECT_EQ(Count(page, ship), 1u);
    EXPECT_LT(page.find(pack), page.find(ship));
    // "::" is "~" in the file name and the link, and stays in the label.
    const std::string bill = Decimal(m_model.bill).Str();
    EXPECT_NE(page.find("<img src=\"Image/txt.bmp\"><A HREF=\"./ProcessForms/Order~Bill_" + bill +
                        ".html\" TARGET=\"def_show\"><FONT SIZE=2>Order::Bill:" + bill + "</A><BR>\r\n"),
              std::string::npos)
        << page;
    EXPECT_TRUE(AfxIsRegularFile(dlg.m_strBookDir + "/ProcessForms/Order~Bill_" + Decimal(m_model.bill) + ".html"));
    EXPECT_EQ(Count(page, "<DIV ID="), Count(page, "</DIV>"));
}

// A kind folder that cannot be made (a file stands there): the page gets message 1662 in a box
// and in the log, its folder entry keeps an empty closed container, its children are not
// visited, and the book goes on.
TEST_F(HtmlBookTest, APageThatCannotBeCreatedIsReportedAndTheBookGoesOn)
{
    const CString book = m_model.ProjectFolder() + "/Html_Book";
    AfxCreateDirectory(m_model.ProjectFolder());
    AfxCreateDirectory(book);
    m_scratch.Write("x", "");
    ASSERT_TRUE(AfxCopyFile(m_scratch.File("x"), book + "/ActorForms", FALSE));
    theApp.m_strModelPath = m_scratch.File("Shop.mdb");
    m_boxes.Answer(IDOK);
    CHtmlBookDlg dlg;
    ASSERT_TRUE(dlg.WriteBook(m_model.ProjectFolder()));
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_EQ(m_boxes.Texts()[0], "Warning! Cannot create file '" + book + "/ActorForms/President_1.html', that is "
                                  "possibly a permission problem.");
    EXPECT_NE(Read(theApp.m_strModelPath + "_Log").find("ActorForms/President_1.html"), std::string::npos);
    // Its sub-actor is not visited.
    EXPECT_EQ(Read(book + "/ActorFormDirectory.html").find("Administrator"), std::string::npos);
    const std::string page = Read(book + "/ActorFormDirectory.html");
    EXPECT_NE(page.find("<DIV ID=1FolderCont STYLE=\"DISPLAY: \">\r\n\r\n\r\n</DIV>"), std::string::npos);
    EXPECT_TRUE(AfxIsRegularFile(book + "/ObjectForms/Catalog_" + Decimal(m_model.catalog) + ".html"));
}

// Support files come from the first of Outline/, Res/ and ../Res/ that holds them.
TEST(HtmlBookSupport, PicturesAreTakenFromTheFirstFolderThatHoldsThem)
{
    TempFolder folder;
    folder.Write("install/Outline/Folder.bmp", "outline");
    folder.Write("install/Res/Folder.bmp", "res");
    folder.Write("Res/earth.gif", "up");
    const CString book = folder.File("book");
    AfxCreateDirectory(book);
    CopyBookSupportFiles(folder.File("install") + "\\", book);
    EXPECT_EQ(ReadFileBytes(book + "/Image/Folder.bmp"), "outline");
    EXPECT_EQ(ReadFileBytes(book + "/Image/folder.bmp"), "outline");
    EXPECT_EQ(ReadFileBytes(book + "/Image/earth.gif"), "up");
    EXPECT_EQ(ReadFileBytes(book + "/image/earth.gif"), "up");
    EXPECT_FALSE(fs::exists(std::string(book.Str()) + "/Image/Txt.bmp"));
    EXPECT_FALSE(fs::exists(std::string(book.Str()) + "/Show Document.exe"));
}

// A model without objects and processes: their frame pages, entries and directory pages are
// written, without tree entries and without element folders.
TEST(HtmlBookEmpty, AKindWithoutElementsKeepsItsPagesButGetsNoFolder)
{
    MessageBoxScript boxes;
    DirectoryModelFixture model("Empty");
    model.OpenDirectories();
    TempFolder folder;
    SavedValue<CString> savedFolder{theApp.m_strProjectFolder};
    theApp.m_strProjectFolder = folder.Path();
    CHtmlBookDlg dlg;
    ASSERT_TRUE(dlg.WriteBook(folder.File("Root")));
    const CString book = folder.File("Root/Html_Book");
    EXPECT_TRUE(AfxIsRegularFile(book + "/ObjectFormsFrame.html"));
    EXPECT_NE(Read(book + "/Main_Directory.html").find("ObjectFormsFrame.html"), std::string::npos);
    const std::string directory = Read(book + "/ObjectFormDirectory.html");
    EXPECT_NE(directory.find("<BODY>\r\n\r\n\r\n</BODY>\r\n</HTML>"), std::string::npos);
    EXPECT_FALSE(AfxFileExists(book + "/ObjectForms"));
    EXPECT_FALSE(AfxFileExists(book + "/ProcessForms"));
    EXPECT_TRUE(AfxIsDirectory(book + "/ActorForms"));
    theActorPageLinks.RemoveAll();
}

// As a person: File > HTML Document, a root typed with backslashes, Go; the folders are made, the
// book written and the browser started on its main directory as one argument.
TEST_F(HtmlBookTest, TheCommandWritesTheBookAndOpensItInTheBrowser)
{
    const CString record = m_scratch.File("arguments.txt");
    SetRegString(HKEY_LOCAL_MACHINE, kBrowserKey, "", RecordingBrowser(m_scratch, record));
    const CString root = m_scratch.File("New Root");
    CString typed = root;
    typed.Replace("/", "\\");
    CString proposed, launch;
    DialogScript dialogs;
    dialogs.Add<CHtmlBookDlg>([&](CHtmlBookDlg& dlg) {
        dlg.GetDlgItemText(IDC_HTML_BOOK_ROOT, proposed);
        EXPECT_FALSE(dlg.GetDlgItem(IDC_HTML_BOOK_LOCAL)->IsWindowVisible());
        EXPECT_TRUE(dlg.GetDlgItem(IDC_HTML_BOOK_BROWSE)->IsWindowEnabled());
        UserType(IDC_HTML_BOOK_ROOT, typed);
        UserClick(IDOK);
        launch = dlg.m_strLaunchLine;
    });
    EXPECT_TRUE(UserCommand(ID_HTML_DOCUMENT));
    EXPECT_EQ(proposed, theApp.m_strProjectFolder + "/Shop");
    const CString main = root + "/Html_Book/Main_Directory.html";
    EXPECT_TRUE(AfxIsRegularFile(main));
    EXPECT_EQ(launch.Right(main.GetLength() + 3), " \"" + main + "\"");
    for (int i = 0; i < 300 && !AfxIsRegularFile(record); ++i)
        ::usleep(10000);
    EXPECT_EQ(ReadFileBytes(record), std::string(main.Str()) + "\n");
}

// A browser that cannot be started: the main directory's path is shown instead.
TEST_F(HtmlBookTest, AFailedBrowserStartShowsTheBooksPath)
{
    SetRegString(HKEY_LOCAL_MACHINE, kBrowserKey, "", m_scratch.File("no such browser"));
    m_boxes.Answer(IDOK);
    DialogScript dialogs;
    dialogs.Add<CHtmlBookDlg>([](CHtmlBookDlg&) { UserClick(IDOK); });
    CHtmlBookDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_LT(dlg.m_nLaunchResult, 32u);
    EXPECT_NE(m_boxes.LastText().Find(m_model.ProjectFolder() + "/Html_Book/Main_Directory.html"), -1);
}

// Every file below a folder, with its bytes, by its path inside the folder.
static std::map<std::string, std::string> FilesBelow(const CString& folder)
{
    std::map<std::string, std::string> files;
    const fs::path root(std::string(folder.Str()));
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = ReadFileBytes(entry.path().string().c_str());
    return files;
}

// A disk that fills while the book is written again: the page or picture that could not be
// written is named with the system's reason, the book stops there and the dialog stays without
// starting the browser; every file of the earlier book stays whole, with no temporary file beside
// it. With little room the pictures (822 bytes each) fail before any page.
TEST_F(HtmlBookTest, ABookOntoAFullDiskIsReportedAndTheEarlierBookStaysWhole)
{
    const CString record = m_scratch.File("arguments.txt");
    SetRegString(HKEY_LOCAL_MACHINE, kBrowserKey, "", RecordingBrowser(m_scratch, record));
    theApp.m_strModelPath = m_scratch.File("Shop.mdb");
    const CString book = m_model.ProjectFolder() + "/Html_Book";
    {
        CHtmlBookDlg first;
        ASSERT_TRUE(first.WriteBook(m_model.ProjectFolder()));
    }
    const std::map<std::string, std::string> earlier = FilesBelow(book);
    ASSERT_GT(earlier.size(), 10u);
    struct Case
    {
        rlim_t room;       // the largest file the book may write
        const char* named; // what the file named ends with
    };
    const Case cases[] = {{1000, ".html"}, {400, "/Image/Folder.bmp"}};
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        DialogScript dialogs;
        dialogs.Add<CHtmlBookDlg>([&](CHtmlBookDlg& dlg) {
            UserType(IDC_HTML_BOOK_ROOT, m_model.ProjectFolder());
            {
                FileSizeLimit limit(c.room);
                UserClick(IDOK);
            }
            EXPECT_TRUE(dlg.IsWindowVisible());
            UserClick(IDCANCEL);
        });
        CHtmlBookDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        ASSERT_EQ(boxes.Texts().size(), 1u) << c.room;
        const CString said = boxes.Texts()[0];
        // The file that could not be written, in the interface's language, with the system's
        // reason.
        const int open = said.Find('\''), close = said.ReverseFind('\'');
        const CString file = said.Mid(open + 1, close - open - 1);
        EXPECT_EQ(file.Find(book + "/"), 0) << said.GetString();
        const CString ending = c.named;
        EXPECT_EQ(file.Right(ending.GetLength()), ending) << said.GetString();
        EXPECT_EQ(said, FileNotWrittenText(file, EFBIG));
        EXPECT_NE(Read(theApp.m_strModelPath + "_Log").find(said.Str()), std::string::npos);
        EXPECT_EQ(FilesBelow(book), earlier) << c.room;
        EXPECT_EQ(dlg.m_nLaunchResult, 0u);
    }
    ::usleep(100000);
    EXPECT_FALSE(AfxFileExists(record));
}

// When the main directory cannot be written the run stops before any element page and the dialog
// stays open.
TEST_F(HtmlBookTest, WithoutItsMainDirectoryTheBookStops)
{
    const CString book = m_model.ProjectFolder() + "/Html_Book";
    AfxCreateDirectory(m_model.ProjectFolder());
    AfxCreateDirectory(book);
    AfxCreateDirectory(book + "/Main_Directory.html");
    theApp.m_strModelPath = m_scratch.File("Shop.mdb");
    m_boxes.Answer(IDOK);
    DialogScript dialogs;
    dialogs.Add<CHtmlBookDlg>([](CHtmlBookDlg& dlg) {
        UserClick(IDOK);
        EXPECT_TRUE(dlg.IsWindowVisible());
        UserClick(IDCANCEL);
    });
    CHtmlBookDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_NE(m_boxes.LastText().Find("Main_Directory.html"), -1);
    EXPECT_FALSE(AfxFileExists(book + "/ActorForms/President_1.html"));
}
