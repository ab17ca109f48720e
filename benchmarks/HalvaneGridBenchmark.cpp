// How fast the sample program's grid and list form take many rows. Built with the sample's tests
// (sample/CMakeLists.txt), run by hand:
//
//     build/sample/halvane_benchmark [grid | list]
//
// 1. A grid of 10,000 rows and 5 columns filled and auto-sized, against measuring the same cell
//    texts alone with the grid's font, in the same kind of context (target: within 3 times). Both
//    in the thread's CPU time, the best of 21 runs taken in turns: a few milliseconds of wall time
//    on a shared machine are mostly its load.
// 2. The list form loading a table of 10,000 rows (its whole opening: the reads, the line list, the
//    grid filled and sized), against the record set's reads alone (target: within 2 times, and
//    under 2 seconds).

#include "AppDatabase.h"
#include "AppUtility.h"
#include "VaccinationFormDlg.h"
#include "Vaccination_RecordSet.h"
#include "resource.h"
#include "_CommonOpenSource.h"

#include "platform/sys/Module.h"
#include "platform/ui/WindowStyles.h"

#include <sqlite3.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 10000;
constexpr int kGridRuns = 21;

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The CPU time this thread has used, in seconds.
double ThreadSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

// The best of a few runs, so that one slow run of a shared machine does not decide.
template <class F>
double Best(int runs, F run)
{
    double best = 1e9;
    for (int i = 0; i < runs; i++)
        best = std::min(best, run());
    return best;
}

CString CellText(int row, int col)
{
    static const char* products[] = {"Vaxigen 20", "Immuno Plus"};
    CString text;
    switch (col) {
    case 0: text.Format("%d", row + 1); break;
    case 1: text.Format("Person number %d", row); break;
    case 2: text = products[row % 2]; break;
    case 3: text.Format("Clinic %d", row % 17); break;
    default: text.Format("Jul %02d 2023 06:52:%02d AM", 1 + row % 28, row % 60); break;
    }
    return text;
}

void GridFigures()
{
    CWnd parent;
    parent.CreateEx(0, "HalvaneBenchmarkParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr);
    std::vector<CString> texts;
    for (int row = 0; row < kRows; row++)
        for (int col = 0; col < 5; col++)
            texts.push_back(CellText(row, col));

    auto fillRun = [&] {
        double start = ThreadSeconds();
        _BasicGridCtrl grid(0, 0, 0, 0);
        grid.CreateEx(0, BASICGRIDCTRL_CLASSNAME, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &parent, 1);
        grid.SetRowCount(kRows + 1);
        grid.SetColumnCount(5);
        grid.SetFixedRowCount(1);
        _BasicGridItem item;
        item.mask = GVIF_TEXT;
        for (int row = 0; row < kRows; row++)
            for (int col = 0; col < 5; col++) {
                item.row = row + 1;
                item.col = col;
                item.strText = texts[(size_t)row * 5 + (size_t)col];
                grid.SetItem(&item);
            }
        grid.AutoSize();
        double seconds = ThreadSeconds() - start;
        grid.DestroyWindow();
        return seconds;
    };
    auto measureRun = [&] {
        double start = ThreadSeconds();
        CClientDC dc(&parent);
        NONCLIENTMETRICS ncm = {};
        ncm.cbSize = sizeof ncm;
        SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
        ncm.lfMessageFont.lfHeight = -13;
        CFont font;
        font.CreateFontIndirect(&ncm.lfMessageFont);
        CFont* pOld = dc.SelectObject(&font);
        long total = 0;
        for (const CString& text : texts)
            total += dc.GetTextExtent(text).cx;
        dc.SelectObject(pOld);
        double seconds = ThreadSeconds() - start;
        if (total == 0)
            std::printf("(no text measured)\n");
        return seconds;
    };
    // The two take turns, so that both meet the same load of the machine.
    double fill = 1e9;
    double measure = 1e9;
    for (int run = 0; run < kGridRuns; run++) {
        fill = std::min(fill, fillRun());
        measure = std::min(measure, measureRun());
    }
    std::printf("grid: %d rows filled and auto-sized in %.4f s of CPU time; the texts measured alone %.4f s; ratio %.2f (target 3)\n",
                kRows, fill, measure, fill / measure);
    parent.DestroyWindow();
}

void ListFormFigures(const fs::path& folder)
{
    fs::create_directories(folder / "db");
    fs::copy_file(HALVANE_DATABASE, folder / "db" / "Object__3.mdb", fs::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    sqlite3_open((folder / "db" / "Object__3.mdb").string().c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int row = 0; row < kRows; row++) {
        std::string sql = "INSERT INTO [Vaccination_Record] ([Name_7], [Object__8], [Object__9], [Object__10]) VALUES ('" +
                          std::string(CellText(row, 1).GetString()) + "', '" + CellText(row, 2).GetString() + "', '" +
                          CellText(row, 3).GetString() + "', '2023-07-17 06:52:17')";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    AfxSetModuleFileName((folder / "Halvane").c_str());
    theAppUtility.GetProgramFolder();
    theAppDatabase.SetupDatabase("HalvaneApp_1");

    double reads = Best(3, [&] {
        auto start = std::chrono::steady_clock::now();
        CVaccination_RecordSet set(theAppDatabase.m_pDatabase);
        set.Open();
        long count = 0;
        CString name;
        while (!set.IsEOF()) {
            name = set.m_Name_7;
            count++;
            set.MoveNext();
        }
        set.Close();
        double seconds = Seconds(start);
        if (count != kRows)
            std::printf("(read %ld rows)\n", count);
        return seconds;
    });
    double load = Best(3, [&] {
        auto start = std::chrono::steady_clock::now();
        CVaccinationFormDlg form;
        form.Create(IDD_VACCINATION_FORM, nullptr);
        double seconds = Seconds(start);
        if (form.m_nLineCount != kRows)
            std::printf("(loaded %d lines)\n", form.m_nLineCount);
        form.DestroyWindow();
        return seconds;
    });
    std::printf("list form: %d rows loaded in %.3f s (target under 2 s); the record set's reads alone %.3f s; ratio %.2f (target 2)\n",
                kRows, load, reads, load / reads);
    theAppDatabase.m_pDatabase->Close();
    AfxSetModuleFileName(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    // "grid" or "list" runs that part alone (for a profiler); nothing runs both.
    std::string only = argc > 1 ? argv[1] : "";
    std::string pattern = "/tmp/halvane-benchmark.XXXXXX";
    if (!mkdtemp(pattern.data()))
        return 1;
    fs::path folder = pattern;
    setenv("ODBCINI", (folder / "odbc.ini").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    if (only != "list")
        GridFigures();
    if (only != "grid")
        ListFormFigures(folder / "program");
    std::error_code ignored;
    fs::current_path("/tmp", ignored);
    fs::remove_all(folder, ignored);
    return 0;
}
