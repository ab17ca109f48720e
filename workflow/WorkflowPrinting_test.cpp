// The workflow's printing, metafile export and Change Font on the workflow fixture, as a person
// does it: the print dialog, the save dialog and the font dialog answered by scripts, the pages
// read from the print job (the PDF writer is a recorder here), the metafiles read back.

#include "workflow/WorkflowView.h"

#include "app/MainFrameTestSupport_test.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "model/ModelObject.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "platform/gdi/MetaFile.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/Printing.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowApi.h"
#include "testing/DialogScript.h"
#include "testing/FileSizeLimit.h"
#include "testing/MessageBoxScript.h"
#include "testing/MessagePump.h"
#include "testing/SavedValue.h"
#include "testing/SystemWorkflowFixture.h"
#include "testing/TempFolder.h"
#include "workflow/WorkflowRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace {

using WF = WorkflowFixture;

bool Exists(const CString& path)
{
    struct stat st;
    return stat(NormalizePath(path).GetString(), &st) == 0;
}

std::vector<unsigned char> ReadBytes(const CString& path)
{
    std::ifstream in(NormalizePath(path).GetString(), std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

int Word(const std::vector<unsigned char>& b, size_t at)
{
    return int16_t(b[at] | (b[at + 1] << 8));
}

// The header call of a page and where it lands on the page, in the page's pixels.
const DrawCall* HeaderCall(const CDisplayList& page)
{
    for (const DrawCall& call : page.Calls())
        if (call.kind == DrawCall::ExtTextOut && call.text.Find("Workflow of ") == 0)
            return &call;
    return nullptr;
}

// The page grid of the PDF printer's page, as a print run measures it.
struct PageGrid
{
    int width, height, text;
};
PageGrid PrinterPage()
{
    CDC dc;
    dc.SetDevicePage(AFX_PRINTER_DPI, AFX_PRINTER_PAGE_WIDTH, AFX_PRINTER_PAGE_HEIGHT);
    dc.SetMapMode(MM_LOENGLISH);
    CRect page(0, 0, AFX_PRINTER_PAGE_WIDTH, AFX_PRINTER_PAGE_HEIGHT);
    dc.DPtoLP(&page);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    return PageGrid{page.Width(), page.top - page.bottom, tm.tmHeight};
}

class WorkflowPrintingTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<WorkflowFixture>();
        theApp.m_nWorkingPhase = 2;
        theApp.m_strProjectFolder = folder.Path();
        theApp.m_strModelPath = folder.File("shop.model");
        theModelDatabase.m_projectInfo.m_strProjectName = "Shop";
        AfxSetPrinterSource([] { return std::vector<CString>{AfxPdfPrinterName}; });
        AfxSetPrintFolder(folder.Path());
        AfxSetPdfWriter([this](LPCTSTR, const std::vector<CDisplayList>& pages, int, int) {
            ++printed;
            writtenPages = pages;
            return TRUE;
        });
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        theProcessPageLinks.RemoveAll();
        AfxSetPdfWriter(nullptr);
        AfxSetPrintFolder(nullptr);
        AfxSetPrinterSource(nullptr);
        SelectedBoxTag = -1;
        WorkflowNavigationFrame = WorkflowForwardFrame = nullptr;
        model.reset();
        MainFrameTest::TearDown();
    }
    CWorkflowView* Open(long process)
    {
        long id = process;
        frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(id), -1);
        DispatchWaitingMessages();
        return dynamic_cast<CWorkflowView*>(frame->GetActiveView());
    }
    void Print()
    {
        DialogScript dialogs;
        dialogs.Add<CPrintDialog>([](CPrintDialog&) { UserClick(IDOK); });
        EXPECT_TRUE(UserCommand(ID_FILE_PRINT));
    }
    // A box of its own in the workflow of Customer Check (which has none), with the given corner.
    void AddBox(long tag, int left, int top)
    {
        model->AddProcessRow(90 + tag, "Far Step");
        model->AddSubProcess(WF::kCustomerCheck, 90 + tag);
        model->AddBox(tag, WF::kCustomerCheck, 90 + tag, left, top);
    }

    TempFolder folder;
    SavedValue<CString> projectFolder{theApp.m_strProjectFolder};
    SavedValue<CString> modelPath{theApp.m_strModelPath};
    SavedValue<CString> projectName{theModelDatabase.m_projectInfo.m_strProjectName};
    std::unique_ptr<WorkflowFixture> model;
    MessageBoxScript boxes;
    int printed = 0;
    std::vector<CDisplayList> writtenPages;
};

} // namespace

// ---- Printing ----

TEST_F(WorkflowPrintingTest, EmptyWorkflowPrintsOnePageWithItsHeader)
{
    CWorkflowView* view = Open(WF::kCustomerCheck);
    ASSERT_NE(view, nullptr);
    Print();
    ASSERT_EQ(printed, 1);
    ASSERT_EQ(writtenPages.size(), 1u);
    const DrawCall* header = HeaderCall(writtenPages[0]);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text, "Workflow of Customer Check. (" + folder.File("shop.model") + ")");
}

// 1.5 page widths by 2.2 usable heights: six pages, down the first column, then the second; the
// header at each page's own left edge on its top line; each page row starts where the usable area
// of the row above ended.
TEST_F(WorkflowPrintingTest, LargeDiagramTilesColumnByColumnWithoutLosingRows)
{
    const PageGrid grid = PrinterPage();
    const int usable = grid.height - 3 * grid.text;
    const int right = grid.width * 3 / 2 - 10;
    const int bottom = -(usable * 22 / 10 - 10);
    AddBox(300, right - 100, bottom + 50);
    CWorkflowView* view = Open(WF::kCustomerCheck);
    ASSERT_NE(view, nullptr);
    Print();
    ASSERT_EQ(writtenPages.size(), 6u);
    EXPECT_EQ(view->m_nPagesAcross, 2);
    EXPECT_EQ(view->m_nPagesDown, 3);
    std::vector<POINT> origins;
    for (size_t i = 0; i < writtenPages.size(); ++i) {
        const DrawCall* header = HeaderCall(writtenPages[i]);
        ASSERT_NE(header, nullptr) << "page " << i + 1;
        const DrawState& state = writtenPages[i].StateOf(*header);
        origins.push_back(state.windowOrg);
        // The page's own left edge and top line, whichever page it is.
        POINT at = AfxLogicalToDevice(state, POINT{header->rect.left, header->rect.top});
        POINT first = AfxLogicalToDevice(writtenPages[0].StateOf(*HeaderCall(writtenPages[0])),
                                         POINT{HeaderCall(writtenPages[0])->rect.left, HeaderCall(writtenPages[0])->rect.top});
        EXPECT_EQ(at.x, first.x) << "page " << i + 1;
        EXPECT_EQ(at.y, first.y) << "page " << i + 1;
    }
    // Column by column.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(origins[(size_t)i].x, (i / 3) * grid.width) << "page " << i + 1;
    // Row r + 1 begins (below its header band) where row r's usable area ended.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(origins[(size_t)i].y - origins[(size_t)i + 1].y, grid.height - 3 * grid.text) << "row " << i + 1;
    EXPECT_EQ(origins[0].y, 3 * grid.text);
}

// ---- Export ----

TEST_F(WorkflowPrintingTest, ExportWritesTheEmfAndWmfBesideTheProcessPage)
{
    // A folder whose name holds a dot does not shorten the path.
    const CString pageFolder = folder.Path() + "/Book.v1/ProcessForms";
    AfxCreateDirectory(folder.Path() + "/Book.v1");
    AfxCreateDirectory(pageFolder);
    theProcessPageLinks.AddTail(CHtmlPageLink("Handle Order", WF::kHandleOrder, pageFolder + "\\Order_12.htm"));
    CWorkflowView* view = Open(WF::kHandleOrder);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_EXPORT_EMF));
    const CString base = pageFolder + "/WorkflowState Diagrams/Order_12";
    ASSERT_TRUE(Exists(base + ".emf"));
    ASSERT_TRUE(Exists(base + ".wmf"));
    EXPECT_FALSE(Exists(base + ".wmf.part"));
    EXPECT_TRUE(boxes.Texts().empty());
    // The preview ended: the diagram is the frame's view again, and the flag stays set.
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_TRUE(view->m_bExportMetaFile);

    const EnhMetaFileInfo emf = AfxReadEnhMetaFile(base + ".emf");
    ASSERT_TRUE(emf.valid);
    ASSERT_GE(emf.types.size(), 2u);
    EXPECT_EQ(emf.types[0], (uint32_t)EMR_HEADER);
    EXPECT_EQ(emf.types[1], (uint32_t)EMR_SETMAPMODE);
    // The four corner lines open the drawing, then the diagram follows: the corners of the
    // diagram's extent with its margins, which the bounds cover in screen pixels.
    ASSERT_GT(emf.drawing.GetCount(), 8);
    const LONG x = emf.drawing[1].rect.left, y = -emf.drawing[2].rect.top;
    EXPECT_GT(x, 10);
    EXPECT_GT(y, 10);
    const POINT corners[] = {{0, 0}, {x, 0}, {0, -y}, {x, -y}};
    for (int i = 0; i < 4; ++i) {
        const DrawCall& line = emf.drawing[i];
        EXPECT_EQ(line.kind, DrawCall::Line);
        EXPECT_EQ(line.rect.left, corners[i].x);
        EXPECT_EQ(line.rect.top, corners[i].y);
        EXPECT_EQ(line.rect.right, corners[i].x);
        EXPECT_EQ(line.rect.bottom, corners[i].y);
        EXPECT_EQ(emf.drawing.StateOf(line).mapMode, MM_LOENGLISH);
    }
    // Every box of the diagram lies within them.
    for (POSITION pos = view->GetDocument()->m_processList.GetHeadPosition(); pos;) {
        auto* pBox = static_cast<CWorkflowProcessObject*>(view->GetDocument()->m_processList.GetNext(pos));
        EXPECT_LE(pBox->m_rcBox.left, x);
        EXPECT_GE(pBox->m_rcBox.top, -y);
    }
    EXPECT_EQ(emf.bounds.left, 0);
    EXPECT_EQ(emf.bounds.top, 0);
    EXPECT_EQ(emf.bounds.right, AfxLogicalToDeviceExtent(MM_LOENGLISH, x));
    EXPECT_EQ(emf.bounds.bottom, AfxLogicalToDeviceExtent(MM_LOENGLISH, y));

    const std::vector<unsigned char> wmf = ReadBytes(base + ".wmf");
    ASSERT_GT(wmf.size(), 22u);
    EXPECT_EQ(wmf[0], 0xD7);
    EXPECT_EQ(wmf[3], 0x9A);
    HENHMETAFILE hemf = GetEnhMetaFile(base + ".emf");
    EXPECT_EQ(wmf.size(), GetWinMetaFileBits(hemf, 0, nullptr, MM_TEXT, nullptr) + 22);
    DeleteEnhMetaFile(hemf);

    // The next print asks for a metafile first; Cancel prints plainly and ends the exporting.
    DialogScript dialogs;
    dialogs.Add<CPrintDialog>([](CPrintDialog&) { UserClick(IDOK); });
    dialogs.Add<CFileDialog>([](CFileDialog& dialog) {
        EXPECT_EQ(CString(dialog.m_ofn.lpstrTitle), "Save an Enhanced file as a metafile.");
        UserClick(IDCANCEL);
    });
    EXPECT_TRUE(UserCommand(ID_FILE_PRINT));
    EXPECT_EQ(printed, 1);
    EXPECT_FALSE(view->m_bExportMetaFile);
    ASSERT_FALSE(writtenPages.empty());
    EXPECT_NE(HeaderCall(writtenPages[0]), nullptr);
}

TEST_F(WorkflowPrintingTest, ExportWithoutPageUsesTheProjectFolder)
{
    CWorkflowView* view = Open(WF::kHandleOrder);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_EXPORT_EMF));
    const CString base = folder.Path() + "/Shop/WorkflowState Diagrams/Handle Order_7";
    EXPECT_TRUE(Exists(base + ".emf"));
    EXPECT_TRUE(Exists(base + ".wmf"));
}

// A file where the pictures' folder should be: the user is told, nothing is written, the preview
// still ends.
TEST_F(WorkflowPrintingTest, ExportIntoAFileStandingForTheFolderSaysSo)
{
    const CString pageFolder = folder.Path() + "/Book";
    AfxCreateDirectory(pageFolder);
    folder.Write("Book/WorkflowState Diagrams", "not a folder");
    theProcessPageLinks.AddTail(CHtmlPageLink("Handle Order", WF::kHandleOrder, pageFolder + "\\Order_12.htm"));
    CWorkflowView* view = Open(WF::kHandleOrder);
    ASSERT_NE(view, nullptr);
    boxes.Answer(IDOK);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_EXPORT_EMF));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Warning! Cannot create file '" + NormalizePath(pageFolder) +
                                    "/WorkflowState Diagrams/Order_12.emf', that is possibly a permission problem.");
    EXPECT_FALSE(Exists(pageFolder + "/WorkflowState Diagrams/Order_12.wmf"));
    EXPECT_EQ(frame->GetActiveView(), view);
}

// A disk that fills while the pictures are written: the export says which file could not be
// written and why; a first export leaves no cut picture, a later one the earlier pictures whole.
TEST_F(WorkflowPrintingTest, ExportOntoAFullDiskSaysWhyAndKeepsTheEarlierPictures)
{
    CWorkflowView* view = Open(WF::kHandleOrder);
    ASSERT_NE(view, nullptr);
    const CString pictures = folder.Path() + "/Shop/WorkflowState Diagrams";
    const CString base = pictures + "/Handle Order_7";
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "over earlier pictures" : "the first export");
        if (earlier) {
            ASSERT_TRUE(UserCommand(ID_WORKFLOW_EXPORT_EMF));
            ASSERT_GT(ReadBytes(base + ".emf").size(), 1000u);
        }
        const std::vector<unsigned char> emf = ReadBytes(base + ".emf"), wmf = ReadBytes(base + ".wmf");
        const size_t shown = boxes.Texts().size();
        boxes.Answer(IDOK);
        {
            FileSizeLimit limit(1000);
            EXPECT_TRUE(UserCommand(ID_WORKFLOW_EXPORT_EMF));
        }
        ASSERT_EQ(boxes.Texts().size(), shown + 1);
        EXPECT_EQ(boxes.LastText(), "The file '" + NormalizePath(base) + ".emf' could not be written: File too large.");
        EXPECT_EQ(ReadBytes(base + ".emf"), emf);
        EXPECT_EQ(ReadBytes(base + ".wmf"), wmf);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(NormalizePath(pictures).GetString()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (earlier ? std::vector<std::string>{"Handle Order_7.emf", "Handle Order_7.wmf"}
                                  : std::vector<std::string>{}));
        EXPECT_EQ(frame->GetActiveView(), view);
    }
}

// After an export, OK in the metafile dialog records page one of the print run into the chosen
// file; the later pages of that run stay blank; the run after it prints plainly.
TEST_F(WorkflowPrintingTest, PrintAfterExportRecordsPageOneIntoTheChosenFile)
{
    const PageGrid grid = PrinterPage();
    AddBox(300, grid.width, -(grid.height * 2));
    CWorkflowView* view = Open(WF::kCustomerCheck);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_EXPORT_EMF));
    ASSERT_TRUE(view->m_bExportMetaFile);

    const CString chosen = folder.File("chosen.emf");
    DialogScript dialogs;
    dialogs.Add<CPrintDialog>([](CPrintDialog&) { UserClick(IDOK); });
    dialogs.Add<CFileDialog>([chosen](CFileDialog&) {
        UserType(edt1, chosen);
        UserClick(IDOK);
    });
    EXPECT_TRUE(UserCommand(ID_FILE_PRINT));
    EXPECT_FALSE(view->m_bExportMetaFile);
    ASSERT_GT(writtenPages.size(), 1u);
    EXPECT_NE(HeaderCall(writtenPages[0]), nullptr);
    for (size_t i = 1; i < writtenPages.size(); ++i)
        EXPECT_EQ(writtenPages[i].GetCount(), 0) << "page " << i + 1;
    const EnhMetaFileInfo emf = AfxReadEnhMetaFile(chosen);
    ASSERT_TRUE(emf.valid);
    EXPECT_GT(emf.drawing.GetCount(), 4);

    Print();
    EXPECT_GT(writtenPages.size(), 1u);
    EXPECT_NE(HeaderCall(writtenPages[1]), nullptr);
}

// ---- The placeable Windows metafile ----

TEST(PlaceableMetaFile, HeaderChecksumAndSizeFollowTheFormat)
{
    TempFolder folder;
    CDC dc;
    dc.SetMapMode(MM_TEXT);
    CPen pen(PS_SOLID, 2, RGB(10, 20, 30));
    dc.SelectObject(&pen);
    dc.MoveTo(0, 0);
    dc.LineTo(95, 47);
    const POINT corners[] = {{1, 1}, {40, 2}, {20, 30}};
    dc.Polyline(corners, 3);
    dc.Polygon(corners, 3);
    dc.Ellipse(10, 10, 30, 20);
    dc.RoundRect(5, 5, 50, 40, 17, 17);
    dc.Arc(10, 10, 60, 40, 60, 25, 10, 25);
    dc.TextOut(3, 4, CString("Order"));
    // A second pen replaces the first: the first is deleted.
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    dc.SelectObject(&red);
    dc.LineTo(5, 5);
    dc.SelectStockObject(BLACK_PEN);
    const CString emfPath = folder.File("small.emf");
    const RECT bounds = {0, 0, 95, 47};
    ASSERT_TRUE(AfxWriteEnhMetaFile(emfPath, dc.GetDisplayList(), &bounds));
    HENHMETAFILE hemf = GetEnhMetaFile(emfPath);
    ASSERT_NE(hemf, nullptr);

    ENHMETAHEADER header = {};
    EXPECT_EQ(GetEnhMetaFileHeader(hemf, sizeof header, &header), sizeof header);
    EXPECT_EQ(header.rclBounds.right, 95);
    EXPECT_EQ(header.rclBounds.bottom, 47);
    EXPECT_EQ(header.nRecords, AfxReadEnhMetaFile(emfPath).records);

    const CString wmfPath = folder.File("small.wmf");
    ASSERT_TRUE(SavePlaceableMetaFile(hemf, wmfPath));
    const std::vector<unsigned char> b = ReadBytes(wmfPath);
    const UINT n = GetWinMetaFileBits(hemf, 0, nullptr, MM_TEXT, nullptr);
    ASSERT_EQ(b.size(), n + 22);
    const std::vector<int> expected = {int16_t(0xCDD7), int16_t(0x9AC6), 0, 0, 0, 990, 490, 1000, 0, 0};
    int sum = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Word(b, 2 * i), expected[i]) << "word " << i;
        sum ^= Word(b, 2 * i) & 0xFFFF;
    }
    EXPECT_EQ(sum ^ (Word(b, 20) & 0xFFFF), 0);
    EXPECT_EQ(PlaceableHeaderChecksum(b.data()), WORD(Word(b, 20)));

    // The Windows metafile holds a record for every kind of drawing, and ends with its end record.
    std::vector<int> functions;
    for (size_t at = 22 + 18; at + 6 <= b.size();) {
        const uint32_t words = b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (b[at + 3] << 24);
        functions.push_back(b[at + 4] | (b[at + 5] << 8));
        if (words < 3)
            break;
        at += words * 2;
    }
    for (int function : {META_CREATEPENINDIRECT, META_CREATEBRUSHINDIRECT, META_CREATEFONTINDIRECT, META_SELECTOBJECT,
                         META_DELETEOBJECT, META_MOVETO, META_LINETO, META_POLYLINE, META_POLYGON, META_ELLIPSE,
                         META_ROUNDRECT, META_ARC, META_TEXTOUT, META_SETTEXTCOLOR, META_SETBKMODE})
        EXPECT_NE(std::find(functions.begin(), functions.end(), function), functions.end()) << std::hex << function;
    EXPECT_EQ(functions.back(), META_EOF);

    // No name, or a file that cannot be made: FALSE, and nothing left behind.
    EXPECT_FALSE(SavePlaceableMetaFile(hemf, ""));
    folder.Write("blocked", "a file");
    EXPECT_FALSE(SavePlaceableMetaFile(hemf, folder.File("blocked/small.wmf")));
    EXPECT_FALSE(Exists(folder.File("blocked/small.wmf.part")));
    // A disk that fills: FALSE, the earlier picture as it was and nothing half-written beside it.
    {
        FileSizeLimit limit(64);
        EXPECT_FALSE(SavePlaceableMetaFile(hemf, wmfPath));
    }
    EXPECT_EQ(ReadBytes(wmfPath), b);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path().Str()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"blocked", "small.emf", "small.wmf"}));
    DeleteEnhMetaFile(hemf);
}

// ---- Change Font ----

TEST_F(WorkflowPrintingTest, ChangeFontSetsTheWorkflowFontAndRepaints)
{
    CWorkflowView* view = Open(WF::kHandleOrder);
    ASSERT_NE(view, nullptr);
    DispatchWaitingMessages();
    // The font's description and colour are restored afterwards (the frame frees the font).
    const LOGFONT oldDescription = theApp.m_lfDisplayFont[1];
    const COLORREF oldColor = theApp.m_crDisplayFont[1];
    DialogScript dialogs;
    dialogs.Add<CFontDialog>([](CFontDialog&) {
        UserType(cmb1, "Courier New");
        UserType(cmb3, "14");
        UserSelect(cmb4, 9); // Red
        UserClick(IDOK);
    });
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_CHANGE_FONT));
    ASSERT_NE(theApp.m_pDisplayFont[1], nullptr);
    LOGFONT lf = {};
    theApp.m_pDisplayFont[1]->GetLogFont(&lf);
    EXPECT_STREQ(lf.lfFaceName, "Courier New");
    EXPECT_EQ(theApp.m_crDisplayFont[1], RGB(255, 0, 0));
    // The repaint draws the captions in the new font.
    RECT update = {};
    EXPECT_TRUE(GetUpdateRect(view->m_hWnd, &update, FALSE));
    theApp.m_lfDisplayFont[1] = oldDescription;
    theApp.m_crDisplayFont[1] = oldColor;
}
