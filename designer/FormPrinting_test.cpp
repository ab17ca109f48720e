// Printing, previewing and exporting a designed form as a person does it: the print dialog and the
// save dialog answered by scripts, the pages read from the print job (the PDF writer is a recorder
// here), the metafile read back.

#include "designer/DesignerViewTestSupport_test.h"

#include "common/ModelDatabase.h"
#include "model/MatterObject.h"
#include "platform/core/Path.h"
#include "platform/gdi/MetaFile.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/Printing.h"
#include "testing/DialogScript.h"
#include "testing/FileSizeLimit.h"
#include "testing/MessageBoxScript.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

using F = DesignerFixture;

const DrawCall* TextCall(const CDisplayList& list, const CString& text)
{
    for (const DrawCall& call : list.Calls())
        if ((call.kind == DrawCall::DrawText || call.kind == DrawCall::ExtTextOut) && call.text.Find(text) >= 0)
            return &call;
    return nullptr;
}

bool Exists(const CString& path)
{
    struct stat st;
    return stat(NormalizePath(path).GetString(), &st) == 0;
}

class DesignerPrintingTest : public DesignerViewTest
{
protected:
    void SetUp() override
    {
        DesignerViewTest::SetUp();
        theModelDatabase.m_projectInfo.m_strProjectName = "Shop";
        theApp.m_strModelPath = model.ModelPath();
        mkdir(NormalizePath(theApp.m_strProjectFolder).GetString(), 0700);
        AfxSetPrinterSource([] { return std::vector<CString>{AfxPdfPrinterName}; });
        AfxSetPrintFolder(model.Folder().Path());
        AfxSetPdfWriter([this](LPCTSTR path, const std::vector<CDisplayList>& pages, int, int) {
            written.push_back(path);
            writtenPages = pages;
            return TRUE;
        });
        AfxClearLastPrintJob();
        // The form object takes its name from the directory.
        model.OpenDirectories();
    }
    void TearDown() override
    {
        if (CPrintPreviewWnd* preview = AfxGetPrintPreview())
            preview->DestroyWindow();
        AfxSetPdfWriter(nullptr);
        AfxSetPrintFolder(nullptr);
        AfxSetPrinterSource(nullptr);
        DesignerViewTest::TearDown();
    }
    CString MetaFilePath() const
    {
        return NormalizePath(model.Folder().Path() + "/projects/Shop/Zoz2AZOvuv/ObjectTreeDgrm/Order_Entry_100.emf");
    }
    // Export Diagram To EMF with the save dialog answered: OK on the proposed name, or Cancel.
    void Export(bool ok, CString* pInitialFolder = nullptr, CString* pTitle = nullptr)
    {
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([&](CFileDialog& dialog) {
            if (pInitialFolder)
                *pInitialFolder = dialog.GetInitialFolder();
            if (pTitle)
                *pTitle = dialog.m_ofn.lpstrTitle;
            UserClick(ok ? IDOK : IDCANCEL);
        });
        EXPECT_TRUE(UserCommand(1844));
    }
    void Print()
    {
        DialogScript dialogs;
        dialogs.Add<CPrintDialog>([](CPrintDialog&) { UserClick(IDOK); });
        EXPECT_TRUE(UserCommand(ID_FILE_PRINT));
    }
    void MovePaid(int x, int y)
    {
        CString sql;
        sql.Format("UPDATE FORM_SUBMATTER SET X1 = %d, Y1 = %d, X2 = %d, Y2 = %d WHERE SubMatter_ID = 103", x, y, x + 90,
                   y - 36);
        ExecuteModelSql(sql);
    }
    CString Title() const { return "Workflow of Order_Entry. (" + theApp.m_strModelPath + ")"; }

    SavedValue<CString> projectName{theModelDatabase.m_projectInfo.m_strProjectName};
    SavedValue<CString> modelPath{theApp.m_strModelPath};
    std::vector<CString> written;
    std::vector<CDisplayList> writtenPages;
};

TEST(DesignerPrintLayout, PagesCoverTheItemsWithTheirMargin)
{
    struct Case
    {
        int maxX, minY, width, height, wide, high;
    };
    const Case cases[] = {
        {1500, -900, 750, 940, 3, 1}, // 1510 over 750 rounds up; 910 fits in 940
        {0, 0, 750, 940, 1, 1},       // an empty form: one page
        {740, -930, 750, 940, 1, 1},  // exactly one page each way
        {741, -931, 750, 940, 2, 2},  // one unit more spills over
        {100, -100, 0, 0, 1, 1},      // no printable area still prints one page
    };
    for (const Case& c : cases) {
        int wide = 0, high = 0;
        CFormingMatterView::CountPrintPages(c.maxX, c.minY, c.width, c.height, wide, high);
        EXPECT_EQ(wide, c.wide) << c.maxX << " " << c.minY;
        EXPECT_EQ(high, c.high) << c.maxX << " " << c.minY;
    }
}

TEST_F(DesignerPrintingTest, PrintTilesTheFormWithTheTitleOnEveryPage)
{
    CFormingMatterView* pView = OpenDesigner(F::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    Print();
    ASSERT_EQ(written.size(), 1u);
    ASSERT_EQ((int)writtenPages.size(), 1) << "the fixture form fits one page";
    EXPECT_NE(TextCall(writtenPages[0], Title()), nullptr);
    EXPECT_NE(TextCall(writtenPages[0], "Customer:52"), nullptr);
    EXPECT_NE(TextCall(writtenPages[0], "Order Date:54"), nullptr);

    // An item far right and far down: two pages across (an A4 page is 826 units wide), two down.
    MovePaid(900, -1200);
    frame->CloseAllChildren();
    pView = OpenDesigner(F::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    written.clear();
    Print();
    ASSERT_EQ(pView->m_nPagesWide, 2);
    ASSERT_EQ(pView->m_nPagesHigh, 2);
    ASSERT_EQ(writtenPages.size(), 4u);
    std::vector<POINT> origins;
    for (const CDisplayList& page : writtenPages) {
        const DrawCall* title = TextCall(page, Title());
        ASSERT_NE(title, nullptr);
        origins.push_back(page.StateOf(*title).windowOrg);
    }
    // Page 4 lies in column 1, row 1: one page width right of page 1 and one band below page 2.
    EXPECT_EQ(origins[1].x, 0);
    EXPECT_LT(origins[1].y, origins[0].y);
    EXPECT_GT(origins[3].x, 0);
    EXPECT_EQ(origins[3].x, origins[2].x);
    EXPECT_EQ(origins[3].y, origins[1].y);
    EXPECT_EQ(origins[2].y, origins[0].y);
    // The far item is printed on the last page, not on the first.
    EXPECT_EQ(TextCall(writtenPages[0], "Paid:103"), nullptr);
    EXPECT_NE(TextCall(writtenPages[3], "Paid:103"), nullptr);
}

TEST_F(DesignerPrintingTest, ExportWritesTheWholeFormOnceAndPreviewsItsFirstPage)
{
    CFormingMatterView* pView = OpenDesigner(F::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    // The extent of the items as the screen has laid them out.
    pView->UpdateWindow();
    int maxX = 0, minY = 0;
    for (POSITION pos = pView->GetDocument()->m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(pView->GetDocument()->m_listItems.GetNext(pos));
        maxX = std::max(maxX, pItem->X2);
        minY = std::min(minY, pItem->Y2);
    }
    CString initial, title;
    Export(true, &initial, &title);
    EXPECT_EQ(initial, NormalizePath(model.Folder().Path() + "/projects/Shop/Zoz2AZOvuv/ObjectTreeDgrm"));
    EXPECT_EQ(title, "Save an Enhanced file as a metafile.");
    ASSERT_TRUE(Exists(MetaFilePath()));
    EnhMetaFileInfo emf = AfxReadEnhMetaFile(MetaFilePath());
    ASSERT_TRUE(emf.valid);
    EXPECT_EQ(emf.records, emf.types.size());
    EXPECT_EQ(emf.types.front(), (uint32_t)EMR_HEADER);
    EXPECT_EQ(emf.types.back(), (uint32_t)EMR_EOF);
    EXPECT_NE(TextCall(emf.drawing, "Customer:52"), nullptr);
    EXPECT_EQ(TextCall(emf.drawing, "Workflow of"), nullptr) << "the title band is the page's, not the picture's";
    // The bounds are the form's extent with its margin, whatever the paper.
    CDC screen;
    screen.SetMapMode(MM_LOENGLISH);
    CRect expected(0, 0, maxX + 10, minY - 10);
    screen.LPtoDP(&expected);
    EXPECT_EQ(CRect(emf.bounds), expected) << emf.bounds.right << " " << emf.bounds.bottom << " vs " << expected.right
                                           << " " << expected.bottom;
    // The preview's first page carries the title and the items; later pages draw nothing.
    CPrintPreviewWnd* preview = AfxGetPrintPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_FALSE(preview->GetPages().empty());
    EXPECT_NE(TextCall(preview->GetPages()[0], Title()), nullptr);
    EXPECT_NE(TextCall(preview->GetPages()[0], "Customer:52"), nullptr);
    for (size_t i = 1; i < preview->GetPages().size(); ++i)
        EXPECT_EQ(preview->GetPages()[i].GetCount(), 0);
    EXPECT_FALSE(pView->m_bExportMetaFile);
}

TEST_F(DesignerPrintingTest, CancelledSaveDialogLeavesAPlainPreview)
{
    MovePaid(900, -300);
    CFormingMatterView* pView = OpenDesigner(F::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    Export(false);
    EXPECT_FALSE(Exists(MetaFilePath()));
    CPrintPreviewWnd* preview = AfxGetPrintPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->GetPages().size(), 2u);
    for (const CDisplayList& page : preview->GetPages())
        EXPECT_NE(TextCall(page, Title()), nullptr);
    EXPECT_NE(TextCall(preview->GetPages()[1], "Paid:103"), nullptr);
    EXPECT_FALSE(pView->m_bExportMetaFile);
}

TEST_F(DesignerPrintingTest, AMetaFileThatCannotBeMadeIsLoggedAndThePreviewGoesOn)
{
    CFormingMatterView* pView = OpenDesigner(F::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    // A file where the project folder should be: nothing below it can be made.
    FILE* blocker = std::fopen(NormalizePath(model.Folder().Path() + "/projects/Shop").GetString(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    testing::internal::CaptureStdout();
    Export(true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Cannot create Metafile DC\n");
    EXPECT_FALSE(Exists(MetaFilePath()));
    CPrintPreviewWnd* preview = AfxGetPrintPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(TextCall(preview->GetPages()[0], Title()), nullptr);
    EXPECT_FALSE(pView->m_bExportMetaFile);
}

// A picture that cannot be written whole (a full disk) is said with the system's reason, and the
// picture written before it stays as it was.
TEST_F(DesignerPrintingTest, AnExportOntoAFullDiskSaysWhyAndKeepsTheEarlierPicture)
{
    CFormingMatterView* pView = OpenDesigner(F::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    Export(true);
    ASSERT_TRUE(Exists(MetaFilePath()));
    const EnhMetaFileInfo earlier = AfxReadEnhMetaFile(MetaFilePath());
    ASSERT_TRUE(earlier.valid);
    MessageBoxScript boxes;
    boxes.Answer(IDYES); // the file dialog: replace the picture written before
    boxes.Answer(IDOK);
    {
        FileSizeLimit limit(200);
        Export(true);
    }
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.LastText(), "The file '" + NormalizePath(MetaFilePath()) + "' could not be written: File too large.");
    const EnhMetaFileInfo after = AfxReadEnhMetaFile(MetaFilePath());
    ASSERT_TRUE(after.valid);
    EXPECT_EQ(after.records, earlier.records);
    EXPECT_FALSE(pView->m_bExportMetaFile);
}

} // namespace
