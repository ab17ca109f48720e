// Printing, previewing and exporting the directories of the shop model as a person does it: the
// print dialog and the save dialog answered by scripts, the pages read from the print job (the PDF
// writer is a recorder here; the front end's tests write real PDF files), the metafile read back.

#include "diagram/DirectoryViewTestSupport_test.h"

#include "common/ModelDatabase.h"
#include "platform/core/Path.h"
#include "platform/gdi/MetaFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/Printing.h"
#include "testing/DialogScript.h"
#include "testing/FileSizeLimit.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sys/stat.h>

namespace {

bool HasText(const CDisplayList& list, const char* text)
{
    for (const DrawCall& call : list.Calls())
        if ((call.kind == DrawCall::DrawText || call.kind == DrawCall::ExtTextOut) && call.text.Find(text) >= 0)
            return true;
    return false;
}

// The state of the page title's call.
const DrawCall* TitleCall(const CDisplayList& list, const char* title)
{
    for (const DrawCall& call : list.Calls())
        if (call.kind == DrawCall::ExtTextOut && call.text == title)
            return &call;
    return nullptr;
}

bool Exists(const CString& path)
{
    struct stat st;
    return stat(NormalizePath(path).GetString(), &st) == 0;
}

class TreePrintingTest : public DirectoryViewTest
{
protected:
    void SetUp() override
    {
        DirectoryViewTest::SetUp();
        theApp.m_strProjectFolder = project.Path();
        theModelDatabase.m_projectInfo.m_strProjectName = "Shop";
        AfxSetPrinterSource([] { return std::vector<CString>{AfxPdfPrinterName}; });
        AfxSetPrintFolder(project.Path());
        AfxSetPdfWriter([this](LPCTSTR path, const std::vector<CDisplayList>& pages, int, int) {
            written.push_back(path);
            writtenPages = pages;
            return TRUE;
        });
        AfxClearLastPrintJob();
    }
    void TearDown() override
    {
        if (CPrintPreviewWnd* preview = AfxGetPrintPreview())
            preview->DestroyWindow();
        AfxSetPdfWriter(nullptr);
        AfxSetPrintFolder(nullptr);
        AfxSetPrinterSource(nullptr);
        DirectoryViewTest::TearDown();
    }
    CString MetaFilePath(const char* folder) const
    {
        return NormalizePath(project.Path() + "/Shop/Zoz2AZOvuv/" + folder + "/WholeTree.emf");
    }
    // Runs the export with the save dialog answered: OK on the suggested name, or Cancel.
    void Export(bool ok, CString* pInitialFolder = nullptr, CString* pTitle = nullptr, CString typed = CString())
    {
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([&](CFileDialog& dialog) {
            if (pInitialFolder)
                *pInitialFolder = dialog.GetInitialFolder();
            if (pTitle)
                *pTitle = dialog.m_ofn.lpstrTitle;
            if (!ok) {
                UserClick(IDCANCEL);
                return;
            }
            if (!typed.IsEmpty())
                UserType(edt1, typed);
            UserClick(IDOK);
        });
        EXPECT_TRUE(UserCommand(ID_TREE_EXPORT_EMF));
        EXPECT_EQ(MetaFileExportMode, 0);
    }

    TempFolder project;
    SavedValue<CString> projectFolder{theApp.m_strProjectFolder};
    SavedValue<CString> projectName{theModelDatabase.m_projectInfo.m_strProjectName};
    std::vector<CString> written;
    std::vector<CDisplayList> writtenPages;
};

} // namespace

TEST(TreePrintingLayout, PagesRunColumnsByRowsAndTitlesFollowTheKind)
{
    struct Case
    {
        CSize directory, area;
        int columns, rows;
    };
    const Case cases[] = {
        {{1200, 300}, {800, 1000}, 2, 1},  // wider than 1000 counts as 1000
        {{600, 2500}, {800, 1000}, 1, 3},  // a narrow directory three bands high
        {{800, -1000}, {-800, 1000}, 1, 1}, // signs do not count
        {{10, 10}, {800, 1000}, 1, 1},
    };
    for (const Case& c : cases) {
        int columns = 0, rows = 0;
        CTreeView::CountPages(c.directory, c.area, columns, rows);
        EXPECT_EQ(columns, c.columns) << c.directory.cx << "x" << c.directory.cy;
        EXPECT_EQ(rows, c.rows) << c.directory.cx << "x" << c.directory.cy;
    }
    EXPECT_EQ(CTreeView::PageTitle(0, FALSE), "Object Directory");
    EXPECT_EQ(CTreeView::PageTitle(1, FALSE), "Work Directory");
    EXPECT_EQ(CTreeView::PageTitle(2, FALSE), "Actor Directory");
    EXPECT_EQ(CTreeView::PageTitle(1, TRUE), "Work Directory (Screen display of Enhanced MetaFile)");
}

TEST_F(TreePrintingTest, PrintWritesEveryDirectoryWithItsTitleAndLabels)
{
    struct Case
    {
        int kind;
        const char* title;
        const char* label;
        const char* pdf;
    };
    const Case cases[] = {{1, "Object Directory", "Shop Database", "Objects"},
                          {2, "Work Directory", "Shop", "Processes"},
                          {3, "Actor Directory", "Customer", "Actors"}};
    for (const Case& c : cases) {
        CTreeView* view = Open(c.kind);
        ASSERT_NE(view, nullptr);
        if (c.kind == 1) {
            EXPECT_NE(dynamic_cast<CTreeInheritTypeView*>(view), nullptr);
        }
        written.clear();
        DialogScript dialogs;
        dialogs.Add<CPrintDialog>([](CPrintDialog&) { UserClick(IDOK); });
        EXPECT_TRUE(UserCommand(ID_FILE_PRINT));
        ASSERT_EQ(written.size(), 1u) << c.title;
        EXPECT_EQ(written[0].Right(4), ".pdf");
        ASSERT_FALSE(writtenPages.empty()) << c.title;
        EXPECT_TRUE(TitleCall(writtenPages[0], c.title) != nullptr) << c.title;
        EXPECT_TRUE(HasText(writtenPages[0], c.label)) << c.title;
        EXPECT_EQ((int)writtenPages.size(), view->m_nPageColumns * view->m_nPageRows) << c.title;
    }
}

TEST_F(TreePrintingTest, CancelledPrintDialogPrintsNothing)
{
    Open(2);
    DialogScript dialogs;
    dialogs.Add<CPrintDialog>([](CPrintDialog&) { UserClick(IDCANCEL); });
    EXPECT_TRUE(UserCommand(ID_FILE_PRINT));
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(AfxGetLastPrintJob().pages.empty());
}

TEST_F(TreePrintingTest, TallDirectoryPrintsOneColumnOfBandsTopToBottom)
{
    for (int i = 0; i < 160; ++i) {
        CString name;
        name.Format("Step %d", i);
        model->AddProcess(name);
    }
    model->OpenDirectories();
    CTreeView* view = Open(2);
    DialogScript dialogs;
    dialogs.Add<CPrintDialog>([](CPrintDialog&) { UserClick(IDOK); });
    EXPECT_TRUE(UserCommand(ID_FILE_PRINT));
    ASSERT_EQ(view->m_nPageColumns, 1);
    ASSERT_GE(view->m_nPageRows, 3);
    ASSERT_EQ((int)writtenPages.size(), view->m_nPageRows);
    // Each page's title sits at its window origin: x 0, y one band (page height less the title
    // area) lower than the page before; the first page starts three text lines above the top.
    std::vector<POINT> origins;
    for (const CDisplayList& page : writtenPages) {
        const DrawCall* title = TitleCall(page, "Work Directory");
        ASSERT_NE(title, nullptr);
        origins.push_back(page.StateOf(*title).windowOrg);
        EXPECT_EQ(title->rect.top, origins.back().y);
    }
    EXPECT_GT(origins[0].y, 0);
    const LONG band = origins[0].y - origins[1].y;
    EXPECT_GT(band, 900);
    for (size_t i = 1; i < origins.size(); ++i) {
        EXPECT_EQ(origins[i].x, 0);
        EXPECT_EQ(origins[i - 1].y - origins[i].y, band) << i;
    }
    // The last process is on the last page's band, not on the first.
    EXPECT_TRUE(HasText(writtenPages.back(), "Step 159"));
}

TEST_F(TreePrintingTest, ExportRecordsTheFirstPageIntoTheDirectorysFolder)
{
    CTreeView* view = Open(2);
    CString initial, title;
    Export(true, &initial, &title);
    EXPECT_EQ(initial, NormalizePath(project.Path() + "/Shop/Zoz2AZOvuv/psoWholeT"));
    EXPECT_EQ(title, "Save an Enhanced file as a metafile.");
    const CString path = MetaFilePath("psoWholeT");
    ASSERT_TRUE(Exists(path));
    EnhMetaFileInfo emf = AfxReadEnhMetaFile(path);
    ASSERT_TRUE(emf.valid);
    EXPECT_EQ(emf.records, emf.types.size());
    EXPECT_EQ(emf.types.front(), (uint32_t)EMR_HEADER);
    EXPECT_EQ(emf.types.back(), (uint32_t)EMR_EOF);
    EXPECT_TRUE(HasText(emf.drawing, "Shop"));
    EXPECT_TRUE(HasText(emf.drawing, "PROCESSes:"));
    // The bounds are the directory's: (0, 0, width, -height) in the screen's pixels.
    CSize size = view->GetContainer()->GetPageSize();
    CDC screen;
    screen.SetMapMode(MM_LOENGLISH);
    CRect expected(0, 0, std::min<LONG>(size.cx, 1000), -size.cy);
    screen.LPtoDP(&expected);
    EXPECT_EQ(CRect(emf.bounds), expected);
    // The preview shows the page with the export's title; later pages draw nothing.
    CPrintPreviewWnd* preview = AfxGetPrintPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_FALSE(preview->GetPages().empty());
    EXPECT_NE(TitleCall(preview->GetPages()[0], "Work Directory (Screen display of Enhanced MetaFile)"), nullptr);
    for (size_t i = 1; i < preview->GetPages().size(); ++i)
        EXPECT_EQ(preview->GetPages()[i].GetCount(), 0);
    EXPECT_FALSE(view->m_bExportToMetaFile);
}

// A picture that cannot be written whole (a full disk) is said with the system's reason, and the
// picture written before it stays as it was.
TEST_F(TreePrintingTest, AnExportOntoAFullDiskSaysWhyAndKeepsTheEarlierPicture)
{
    CTreeView* view = Open(2);
    Export(true);
    const CString path = MetaFilePath("psoWholeT");
    ASSERT_TRUE(Exists(path));
    const EnhMetaFileInfo earlier = AfxReadEnhMetaFile(path);
    ASSERT_TRUE(earlier.valid);
    MessageBoxScript boxes;
    boxes.Answer(IDYES); // the file dialog: replace the picture written before
    boxes.Answer(IDOK);
    {
        FileSizeLimit limit(200);
        Export(true);
    }
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.LastText(), "The file '" + NormalizePath(path) + "' could not be written: File too large.");
    const EnhMetaFileInfo after = AfxReadEnhMetaFile(path);
    ASSERT_TRUE(after.valid);
    EXPECT_EQ(after.records, earlier.records);
    EXPECT_FALSE(view->m_bExportToMetaFile);
}

namespace {

// The device pixels of every text of a page but its title, by text.
std::multimap<CString, POINT> TextsAt(const CDisplayList& page)
{
    std::multimap<CString, POINT> texts;
    for (const DrawCall& call : page.Calls())
        if ((call.kind == DrawCall::DrawText || call.kind == DrawCall::ExtTextOut) && call.text.Find("Directory") < 0)
            texts.emplace(call.text, AfxLogicalToDevice(page.StateOf(call), POINT{call.rect.left, call.rect.top}));
    return texts;
}

} // namespace

TEST_F(TreePrintingTest, ExportsPreviewShowsThePageWhereAPlainPreviewDoes)
{
    Open(2);
    Export(true);
    ASSERT_NE(AfxGetPrintPreview(), nullptr);
    const auto exported = TextsAt(AfxGetPrintPreview()->GetPages()[0]);
    AfxGetPrintPreview()->DestroyWindow();
    ASSERT_TRUE(UserCommand(ID_FILE_PRINT_PREVIEW));
    ASSERT_NE(AfxGetPrintPreview(), nullptr);
    const auto plain = TextsAt(AfxGetPrintPreview()->GetPages()[0]);
    ASSERT_EQ(exported.size(), plain.size());
    EXPECT_GT(plain.count("Shop"), 0u);
    for (auto e = exported.begin(), p = plain.begin(); p != plain.end(); ++e, ++p) {
        EXPECT_EQ(e->first, p->first);
        EXPECT_LE(std::labs(e->second.x - p->second.x), 1) << p->first;
        EXPECT_LE(std::labs(e->second.y - p->second.y), 1) << p->first;
    }
}

TEST_F(TreePrintingTest, ExportFoldersPerDirectoryAndAnEmptyDirectoryGivesItsTitleArea)
{
    Open(1);
    Export(true);
    EXPECT_TRUE(Exists(MetaFilePath("artWholeT")));
    Open(3);
    Export(true);
    EXPECT_TRUE(Exists(MetaFilePath("rolWholeT")));

    // An empty Actor directory: its picture holds the directory's title and the corners only.
    frame->CloseAllChildren();
    ExecuteModelSql("DELETE FROM ACTOR_SUBACTOR");
    ExecuteModelSql("DELETE FROM ACTOR");
    model->OpenDirectories();
    Open(3);
    std::remove(MetaFilePath("rolWholeT").GetString());
    Export(true);
    EnhMetaFileInfo emf = AfxReadEnhMetaFile(MetaFilePath("rolWholeT"));
    ASSERT_TRUE(emf.valid);
    EXPECT_TRUE(HasText(emf.drawing, "ACTORs:"));
    EXPECT_FALSE(HasText(emf.drawing, "Customer"));
}

TEST_F(TreePrintingTest, CancelledExportIsAnOrdinaryPreview)
{
    Open(2);
    Export(false);
    EXPECT_FALSE(Exists(MetaFilePath("psoWholeT")));
    CPrintPreviewWnd* preview = AfxGetPrintPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(TitleCall(preview->GetPages()[0], "Work Directory"), nullptr);
    EXPECT_TRUE(HasText(preview->GetPages()[0], "Shop"));
}

TEST_F(TreePrintingTest, UnwritableFolderWritesTheErrorLineAndStillPreviews)
{
    Open(2);
    // A file where the documentation folder should be: no folder below it can be made.
    FILE* blocker = std::fopen(NormalizePath(project.Path() + "/Shop").GetString(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    testing::internal::CaptureStderr();
    Export(true, nullptr, nullptr, NormalizePath(project.Path() + "/Shop/Zoz2AZOvuv/psoWholeT/WholeTree.emf"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot create Enhanced Metafile DC\n");
    EXPECT_FALSE(Exists(MetaFilePath("psoWholeT")));
    CPrintPreviewWnd* preview = AfxGetPrintPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(HasText(preview->GetPages()[0], "Shop"));
}

TEST_F(TreePrintingTest, PreviewPagesStepAndPrintFromThePreview)
{
    Open(2);
    EXPECT_TRUE(UserCommand(ID_FILE_PRINT_PREVIEW));
    CPrintPreviewWnd* preview = AfxGetPrintPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetCurrentPage(), 0);
    EXPECT_TRUE(written.empty());
    DialogScript dialogs;
    dialogs.Add<CPrintDialog>([](CPrintDialog&) { UserClick(IDOK); });
    UserClick(GetDlgItem(preview->m_hWnd, AFX_ID_PREVIEW_PRINT));
    EXPECT_EQ(AfxGetPrintPreview(), nullptr);
    EXPECT_EQ(written.size(), 1u);
}
