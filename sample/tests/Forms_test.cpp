// The entry form and the list form on a copy of the program's database, run by modal scripts
// with a fixed clock; the table is read back with SQLite directly.

#include "AppDatabase.h"
#include "AppUtility.h"
#include "DataTypingFormDlg.h"
#include "VaccinationFormDlg.h"
#include "resource.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Module.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/VirtualKeys.h"

#include "platform/qt/QtFrontEnd.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

CString TextOf(CWnd& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
}

// A program folder with a copy of the database, opened as the program opens it.
class FormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_before = fs::current_path();
        m_folder = fs::path(std::getenv("TMP")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "db");
        fs::copy_file(HALVANE_DATABASE, m_folder / "db" / "Object__3.mdb");
        AfxSetModuleFileName((m_folder / "Halvane").c_str());
        theAppUtility.GetProgramFolder();
        AfxSetFixedTime(CTime(2023, 7, 17, 6, 52, 17).GetTime());
        CMessageBoxService::Instance().ClearRecords();
        CMessageBoxService::Instance().ClearAnswers();
        CVaccinationFormDlg::s_size = CFormSizeMemory();
    }
    void TearDown() override
    {
        if (theAppDatabase.m_pDatabase->IsOpen())
            theAppDatabase.m_pDatabase->Close();
        EXPECT_EQ(CModalScripts::Instance().Pending(), 0u);
        CModalScripts::Instance().Clear();
        EXPECT_EQ(CMessageBoxService::Instance().PendingAnswers(), 0u);
        CMessageBoxService::Instance().ClearAnswers();
        AfxUseSystemTime();
        AfxSetModuleFileName(nullptr);
        fs::current_path(m_before);
        fs::remove_all(m_folder);
    }
    void OpenDatabase()
    {
        if (theAppDatabase.m_pDatabase->IsOpen())
            theAppDatabase.m_pDatabase->Close();
        theAppDatabase.SetupDatabase("HalvaneApp_1");
    }
    // Runs SQL on the database file directly, as another program would.
    void Exec(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((m_folder / "db" / "Object__3.mdb").string().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    // "id|name|product|site" per row, by id.
    std::vector<std::string> Rows()
    {
        sqlite3* db = nullptr;
        sqlite3_open((m_folder / "db" / "Object__3.mdb").string().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT [Object__6], [Name_7], [Object__8], [Object__9] FROM [Vaccination_Record] ORDER BY 1", -1, &stmt, nullptr);
        std::vector<std::string> rows;
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < 4; c++) {
                const unsigned char* text = sqlite3_column_text(stmt, c);
                row += std::string(c ? "|" : "") + (text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return rows;
    }
    static std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : CMessageBoxService::Instance().Records())
            texts.push_back(box.text.GetString());
        CMessageBoxService::Instance().ClearRecords();
        return texts;
    }
    static void Answer(std::initializer_list<int> answers)
    {
        for (int answer : answers)
            CMessageBoxService::Instance().QueueAnswer(answer);
    }
    // An entry form that types a name (and picks a product when one is given) and closes with Yes.
    static void EnterRecord(const char* name, int product = -1)
    {
        AfxScriptDialog<CDataTypingFormDlg>([name, product](CDataTypingFormDlg&) {
            UserType(IDC_NAME, name);
            if (product >= 0)
                UserSelect(IDC_PRODUCT, product);
            Answer({IDYES});
            UserClick(IDC_CLOSE_FORM);
        });
    }
    static void ClickLine(CVaccinationFormDlg& form, int row)
    {
        CRect rect;
        ASSERT_TRUE(form.m_grid.GetCellRect(row, 1, &rect));
        CPoint at((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        UserMouse(form.m_grid.m_hWnd, WM_LBUTTONDOWN, at, MK_LBUTTON);
        UserMouse(form.m_grid.m_hWnd, WM_LBUTTONUP, at);
    }

    fs::path m_before;
    fs::path m_folder;
};

} // namespace

TEST_F(FormsTest, TheEntryFormChecksItsFieldsAndEndsOnlyByCloseCancelOrEsc)
{
    AfxScriptDialog<CDataTypingFormDlg>([](CDataTypingFormDlg& dlg) {
        EXPECT_EQ(TextOf(dlg, IDC_RECORD_ID), "0");
        EXPECT_EQ(TextOf(dlg, IDC_NAME), "");
        EXPECT_EQ(TextOf(dlg, IDC_CLINIC_SITE), CDataTypingFormDlg::kClinicSite);
        EXPECT_EQ(TextOf(dlg, IDC_DATE), "Jul 17 2023 06:52:17 AM");

        // Leaving the Date box rewrites it; a text without seconds is refused with a message.
        UserType(IDC_DATE, "Jul 17 2023 06:52:17 AM");
        UserType(IDC_NAME, "Ann");
        EXPECT_EQ(TextOf(dlg, IDC_DATE), "JUL 17 2023 6:52:17 AM");
        EXPECT_TRUE(Boxes().empty());
        UserType(IDC_DATE, "07/17/2003 2:05 pm");
        Answer({IDOK});
        UserType(IDC_NAME, "Ann");
        EXPECT_EQ(Boxes(), (std::vector<std::string>{"Wrong! this is not a time data."}));
        EXPECT_EQ(dlg.m_strDate, "JUL 17 2003 2:5:0 PM");

        // The record id: a lone sign is let be, a letter or nothing brings the old id back.
        UserType(IDC_RECORD_ID, "7");
        EXPECT_EQ(dlg.m_lRecordId, 7);
        UserType(IDC_RECORD_ID, "-");
        EXPECT_TRUE(Boxes().empty());
        UserType(IDC_RECORD_ID, "7");
        for (const char* bad : {"a", ""}) {
            Answer({IDOK});
            UserType(IDC_RECORD_ID, bad);
            EXPECT_EQ(Boxes(), (std::vector<std::string>{"Please enter an integer."})) << bad;
            EXPECT_EQ(TextOf(dlg, IDC_RECORD_ID), "7") << bad;
            EXPECT_EQ(dlg.m_lRecordId, 7) << bad;
        }

        // A product line chosen becomes the product and stays chosen through further edits.
        UserSelect(IDC_PRODUCT, 1);
        EXPECT_EQ(dlg.m_strProduct, "Immuno Plus");
        UserType(IDC_NAME, "Bo");
        EXPECT_EQ(static_cast<CListBox*>(dlg.GetDlgItem(IDC_PRODUCT))->GetCurSel(), 1);
        EXPECT_EQ(dlg.m_strProduct, "Immuno Plus");

        UserKey(VK_RETURN);
        EXPECT_NE(dlg.m_hWnd, nullptr) << "Enter does not close the form";
        UserKey(VK_ESCAPE);
    });
    CDataTypingFormDlg form;
    EXPECT_EQ(form.DoModal(), IDCANCEL);
    EXPECT_TRUE(Boxes().empty()) << "Esc asks nothing";
}

TEST_F(FormsTest, AnEmptyTableShowsTenRowsAndSavesNothing)
{
    OpenDatabase();
    AfxScriptDialog<CVaccinationFormDlg>([](CVaccinationFormDlg& form) {
        EXPECT_EQ(form.m_grid.GetRowCount(), 10);
        EXPECT_EQ(form.m_grid.GetColumnCount(), 5);
        const char* captions[] = {"Vaccination Record_ID", "Name", "Product", "Clinic Site", "Date"};
        for (int c = 0; c < 5; c++)
            EXPECT_EQ(form.m_grid.GetItemText(0, c), captions[c]);
        EXPECT_EQ(form.m_grid.GetItemText(1, 0), " ");
        Answer({IDYES, IDOK, IDOK});
        UserClick(IDC_SAVE);
        UserKey(VK_ESCAPE);
    });
    CVaccinationFormDlg form;
    EXPECT_EQ(form.DoModal(), IDCANCEL);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Do you want save these data into database ?",
                                                 "Note. There is no record of 'CVaccination_RecordSet' needs save.",
                                                 "Finished in data saving process!"}));
    EXPECT_TRUE(Rows().empty());
}

TEST_F(FormsTest, AddChangeDeleteAndSaveLeaveTheExpectedRowsAndTheNewKey)
{
    Exec("INSERT INTO [Vaccination_Record] ([Name_7], [Object__8], [Object__9]) VALUES ('Al', 'P', 'S'), ('Ben', 'P', 'S'), ('Cy', 'P', 'S')");
    OpenDatabase();
    AfxScriptDialog<CVaccinationFormDlg>([&](CVaccinationFormDlg& form) {
        EXPECT_EQ(form.m_nLineCount, 3);
        EXPECT_EQ(form.m_grid.GetItemText(2, 1), "Ben");
        EnterRecord("Dora", 0);
        UserClick(IDC_ADD);
        EXPECT_EQ(form.m_grid.GetItemText(4, 0), "-1");

        ClickLine(form, 2);
        EXPECT_EQ(form.m_nCurrentLine, 1);
        EnterRecord("Bea");
        UserClick(IDC_CHANGE);
        EXPECT_EQ(form.m_grid.GetItemText(2, 1), "Bea");

        ClickLine(form, 3);
        Answer({IDYES});
        UserClick(IDC_DELETE_LINE);
        EXPECT_EQ(form.m_strPendingDeletions, "[Object__6] = 3;");
        EXPECT_EQ(form.m_grid.GetItemText(3, 1), "Dora");

        // Another program adds a row while the form is open.
        Exec("INSERT INTO [Vaccination_Record] ([Name_7], [Object__8], [Object__9]) VALUES ('Zed', 'Q', 'T')");
        Answer({IDYES, IDOK});
        UserClick(IDC_SAVE);
        EXPECT_EQ(Boxes(), (std::vector<std::string>{"Do you want close this form ?", "Do you want close this form ?",
                                                     "Do you want delete the selected database (name: Vaccination Record ) record lines ?",
                                                     "Do you want save these data into database ?", "Finished in data saving process!"}));
        EXPECT_EQ(form.m_grid.GetItemText(3, 0), "5") << "the key the database gave";
        EXPECT_FALSE(form.GetDlgItem(IDC_SAVE)->IsWindowEnabled());
        UserKey(VK_ESCAPE);
    });
    CVaccinationFormDlg form;
    form.DoModal();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|Al|P|S", "2|Bea||Halvane Clinic", "4|Zed|Q|T", "5|Dora|Vaxigen 20|Halvane Clinic"}));
}

TEST_F(FormsTest, CancelWarnsOnlyAboutDeletionsOfSavedRows)
{
    Exec("INSERT INTO [Vaccination_Record] ([Name_7]) VALUES ('Al')");
    OpenDatabase();
    // A line added and deleted again leaves nothing to delete, so Cancel only asks to close.
    AfxScriptDialog<CVaccinationFormDlg>([&](CVaccinationFormDlg& form) {
        EnterRecord("Tmp");
        UserClick(IDC_ADD);
        EXPECT_EQ(form.m_nCurrentLine, 1);
        Answer({IDYES});
        UserClick(IDC_DELETE_LINE);
        EXPECT_EQ(form.m_strPendingDeletions, "");
        EXPECT_EQ(form.m_nLineCount, 1);
        EXPECT_EQ(form.m_nCurrentLine, 0) << "the line above becomes current";
        Boxes();
        Answer({IDYES});
        UserClick(IDC_CANCEL_FORM);
    });
    {
        CVaccinationFormDlg form;
        EXPECT_EQ(form.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Do you want close this dialog form ?"}));

    AfxScriptDialog<CVaccinationFormDlg>([&](CVaccinationFormDlg&) {
        Answer({IDYES});
        UserClick(IDC_DELETE_LINE);
        Boxes();
        Answer({IDNO});
        UserClick(IDC_CANCEL_FORM);
    });
    {
        CVaccinationFormDlg form;
        EXPECT_EQ(form.DoModal(), IDCANCEL);
    }
    std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("You have deleted some records on the form, but did not pass a 'storage (Save)' operation", 0), 0u);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|Al||"})) << "nothing was deleted";
}

TEST_F(FormsTest, ATableThatCannotBeOpenedDisablesTheButtonsThatWrite)
{
    Exec("DROP TABLE [Vaccination_Record]");
    OpenDatabase();
    Answer({IDOK});
    AfxScriptDialog<CVaccinationFormDlg>([&](CVaccinationFormDlg& form) {
        EXPECT_TRUE(form.m_bTableError);
        for (int id : {IDC_DELETE_LINE, IDC_SAVE, IDC_ADD})
            EXPECT_FALSE(form.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_TRUE(form.GetDlgItem(IDC_CHANGE)->IsWindowEnabled());
        Answer({IDOK});
        UserClick(IDC_SAVE_CLOSE);
        UserKey(VK_ESCAPE);
    });
    CVaccinationFormDlg form;
    form.DoModal();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Warning! The database table 'CVaccination_RecordSet' can not be opened.",
                                                 "The database table has error when it was open, and not save data into this database !"}));
}

TEST_F(FormsTest, TheListFormReopensAtItsLastSizeIgnoringChangesUnderTwoPerCent)
{
    OpenDatabase();
    CSize sizes[3];
    double scales[3];
    const double grow[3] = {1.01, 1.10, 1.0};
    for (int round = 0; round < 3; round++) {
        AfxScriptDialog<CVaccinationFormDlg>([&](CVaccinationFormDlg& form) {
            CRect window, client;
            form.GetWindowRect(&window);
            form.GetClientRect(&client);
            sizes[round] = CSize(client.Width(), client.Height());
            form.SetWindowPos(nullptr, 0, 0, (int)(window.Width() + client.Width() * (grow[round] - 1)),
                              (int)(window.Height() + client.Height() * (grow[round] - 1)), SWP_NOMOVE | SWP_NOZORDER);
            UserKey(VK_ESCAPE);
        });
        CVaccinationFormDlg form;
        form.DoModal();
        scales[round] = CVaccinationFormDlg::s_size.dScaleY;
    }
    EXPECT_EQ(scales[0], 1.0) << "one per cent is ignored";
    EXPECT_EQ(sizes[1], sizes[0]);
    EXPECT_NEAR(scales[1], 1.10, 0.01);
    EXPECT_GT(sizes[2].cy, sizes[0].cy * 1.08);
    EXPECT_GT(sizes[2].cx, sizes[0].cx * 1.08);
}

TEST_F(FormsTest, TheListFormWithFiveLinesOnScreen)
{
    Exec("INSERT INTO [Vaccination_Record] ([Name_7], [Object__8], [Object__9], [Object__10]) VALUES "
         "('Ada Lovelace', 'Vaxigen 20', 'Halvane Clinic', '2023-07-17 06:52:17'), "
         "('Alan Turing', 'Immuno Plus', 'Halvane Clinic', '2023-07-18 09:10:11'), "
         "('Grace Hopper', 'Vaxigen 20', 'North Site', '2023-08-01 14:00:00'), "
         "('Edsger Dijkstra', 'Immuno Plus', 'North Site', '2023-08-02 08:30:00'), "
         "('Barbara Liskov', 'Vaxigen 20', 'Halvane Clinic', '2023-09-12 16:45:59')");
    OpenDatabase();
    static int argc = 1;
    static char name[] = "test_halvane";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    CQtFrontEnd::Options options;
    options.bPresentMessageBoxes = false;
    options.bRunMessageLoop = false;
    auto frontEnd = std::make_unique<CQtFrontEnd>(options);

    QImage picture;
    AfxScriptDialog<CVaccinationFormDlg>([&](CVaccinationFormDlg& form) {
        EXPECT_EQ(form.m_nLineCount, 5);
        frontEnd->Flush();
        QCoreApplication::processEvents();
        frontEnd->Flush();
        QWidget* top = frontEnd->PeerWidget(form.m_hWnd);
        ASSERT_NE(top, nullptr);
        ASSERT_NE(frontEnd->PeerWidget(form.m_grid.m_hWnd), nullptr) << "the grid is shown";
        picture = top->grab().toImage();
        UserKey(VK_ESCAPE);
    });
    CVaccinationFormDlg form;
    form.DoModal();
    frontEnd.reset();
    ASSERT_FALSE(picture.isNull());
    QDir().mkpath(HALVANE_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(QString(HALVANE_SCREENSHOT_DIR) + "/halvane-list-form.png"));
    EXPECT_GT(picture.width(), 300);
}

TEST_F(FormsTest, ClicksOutsideTheLinesKeepTheCurrentLineAndADoubleClickBelowAdds)
{
    Exec("INSERT INTO [Vaccination_Record] ([Name_7]) VALUES ('Al'), ('Ben')");
    OpenDatabase();
    AfxScriptDialog<CVaccinationFormDlg>([&](CVaccinationFormDlg& form) {
        // The selected cells as (row, column) pairs.
        auto selected = [&form] {
            std::set<std::pair<int, int>> cells;
            for (const auto& entry : form.m_grid.GetSelectedCellMap())
                cells.insert({entry.second.row, entry.second.col});
            return cells;
        };
        const std::set<std::pair<int, int>> lineTwo = {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}};
        ClickLine(form, 2);
        ASSERT_EQ(form.m_nCurrentLine, 1);
        EXPECT_EQ(selected(), lineTwo) << "the whole line shows as selected";
        for (int row : {0, 5}) { // the header and a blank row
            ClickLine(form, row);
            EXPECT_EQ(form.m_nCurrentLine, 1) << row;
            EXPECT_EQ(selected(), lineTwo) << "the selection goes back to the current line";
        }
        // The view menu's command turns the scroll bars off after a click on the grid, once.
        form.SendMessage(WM_COMMAND, ID_VIEW_SCROLL_BARS);
        EXPECT_TRUE(form.m_grid.GetScrollBarsOff());
        form.SendMessage(WM_COMMAND, ID_VIEW_SCROLL_BARS);
        EXPECT_TRUE(form.m_grid.GetScrollBarsOff()) << "only after a click";

        EnterRecord("Cy");
        CRect rect;
        ASSERT_TRUE(form.m_grid.GetCellRect(6, 1, &rect));
        UserMouse(form.m_grid.m_hWnd, WM_LBUTTONDBLCLK, rect.CenterPoint(), MK_LBUTTON);
        EXPECT_EQ(form.m_nLineCount, 3);
        EXPECT_EQ(form.m_grid.GetItemText(3, 1), "Cy");
        UserKey(VK_ESCAPE);
    });
    CVaccinationFormDlg form;
    form.DoModal();
}
