// The model database layer next to the SQLite C API, on the same work: opening and walking a set
// of 10,000 Matter rows, adding 1,000 Matter rows in one transaction, and 1,000 keyed one-row
// reads of Matter by its id on a table of 10,000 rows (the read the model's objects make
// thousands of times when a model opens). The keyed read runs twice: on the program's small heap,
// and once more after 200 MB were allocated and freed in small pieces, as a large model's session
// leaves the heap. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_db
//
// The layer goes through the ODBC driver manager and the SQLite ODBC driver, as the program
// does; the C API reads the same columns into the same kinds of variables.

#include "app/ToolServices.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "platform/core/Path.h"
#include "testing/TempFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kMatterColumns =
    "Matter_ID, Name, Programming_Object_Name, FormShow_Name, Description, Data_Type, Special_Initial_Value, "
    "Private_Type, Object_Storage, NodeOpened, Attribute, X, Y, Node_Color, Database_TableID";
const char* const kMatterValues =
    "Name, Programming_Object_Name, FormShow_Name, Description, Data_Type, Special_Initial_Value, Private_Type, "
    "Object_Storage, NodeOpened, Attribute, X, Y, Node_Color, Database_TableID";

// A copy of the empty model in a temporary folder, filled with Matter rows by the C API.
class BenchModel
{
public:
    explicit BenchModel(int nRows)
    {
        m_path = m_folder.File("Bench.mdb");
        if (!AfxCopyFile(ProgramDirectory + "/res/empty.mdb", m_path, FALSE)) {
            std::fprintf(stderr, "no empty model beside the program\n");
            std::exit(1);
        }
        sqlite3* db = Open();
        Exec(db, "BEGIN");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO Matter (Name, Programming_Object_Name, Description, Data_Type) VALUES (?, ?, ?, ?)",
                           -1, &insert, nullptr);
        for (int i = 0; i < nRows; ++i) {
            std::string name = "Customer Order " + std::to_string(i);
            std::string program = "m_CustomerOrder" + std::to_string(i);
            sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, program.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, "An order of a customer, with its lines and state", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 4, "Database Table", -1, SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        Exec(db, "COMMIT");
        sqlite3_close(db);
    }

    sqlite3* Open() const
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(m_path, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "cannot open %s\n", m_path.GetString());
            std::exit(1);
        }
        return db;
    }
    static void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    CString ConnectText() const { return "ODBC;DRIVER=SQLite3;Database=" + m_path + ";"; }

private:
    TempFolder m_folder;
    CString m_path;
};

// The members a walk fills, as the record set holds them.
struct MatterRow
{
    long id, x, y, tableId;
    BOOL opened;
    CString name, programming, shown, description, type, initial, access, storage, attribute, color;
};

CString Text(sqlite3_stmt* s, int column)
{
    const unsigned char* text = sqlite3_column_text(s, column);
    return CString(text ? reinterpret_cast<const char*>(text) : "");
}

// Reads the current row of a statement selecting the walk's columns in the record set's order
// into the members, as the record set fills them.
void ReadMatterRow(sqlite3_stmt* s, MatterRow& row)
{
    row.id = sqlite3_column_int(s, 0);
    row.name = Text(s, 1);
    row.programming = Text(s, 2);
    row.shown = Text(s, 3);
    row.description = Text(s, 4);
    row.type = Text(s, 5);
    row.initial = Text(s, 6);
    row.access = Text(s, 7);
    row.storage = Text(s, 8);
    row.opened = sqlite3_column_int(s, 9) != 0;
    row.attribute = Text(s, 10);
    row.x = sqlite3_column_int(s, 11);
    row.y = sqlite3_column_int(s, 12);
    row.color = Text(s, 13);
    row.tableId = sqlite3_column_int(s, 14);
}

void LayerWalk(benchmark::State& state)
{
    BenchModel model(10000);
    ModelConnectString = model.ConnectText();
    theModelDatabase.OpenIfClosed();
    for (auto _ : state) {
        long rows = 0;
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        while (!set.IsEOF()) {
            benchmark::DoNotOptimize(set.m_Name);
            ++rows;
            set.MoveNext();
        }
        set.Close();
        if (rows != 10000)
            state.SkipWithError("wrong row count");
    }
    theModelDatabase.Close();
}

void SqliteWalk(benchmark::State& state)
{
    BenchModel model(10000);
    sqlite3* db = model.Open();
    std::string sql = std::string("SELECT ") + kMatterColumns + " FROM Matter ORDER BY rowid";
    MatterRow row;
    for (auto _ : state) {
        long rows = 0;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            ReadMatterRow(s, row);
            benchmark::DoNotOptimize(row.name);
            ++rows;
        }
        sqlite3_finalize(s);
        if (rows != 10000)
            state.SkipWithError("wrong row count");
    }
    sqlite3_close(db);
}

// Makes the heap large: 200 MB in pieces below the allocator's own-mapping size, all freed.
void GrowAndFreeHeap()
{
    std::vector<std::unique_ptr<char[]>> pieces;
    const size_t kPiece = 64 * 1024;
    for (size_t total = 0; total < 200u * 1024 * 1024; total += kPiece) {
        pieces.emplace_back(new char[kPiece]);
        pieces.back()[0] = 1;
    }
}

// The ids read: spread over the table, the same for both sides.
long KeyedId(int i)
{
    return 1 + (long)((i * 7919L) % 10000);
}

void LayerKeyedRead(benchmark::State& state)
{
    BenchModel model(10000);
    ModelConnectString = model.ConnectText();
    theModelDatabase.OpenIfClosed();
    if (state.range(0))
        GrowAndFreeHeap();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            CMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Matter_ID = " + CString(std::to_string(KeyedId(i)));
            set.Open();
            if (set.IsEOF() || set.m_Matter_ID != KeyedId(i))
                state.SkipWithError("row not found");
            benchmark::DoNotOptimize(set.m_Name);
            set.Close();
        }
    }
    theModelDatabase.Close();
}

void SqliteKeyedRead(benchmark::State& state)
{
    BenchModel model(10000);
    sqlite3* db = model.Open();
    if (state.range(0))
        GrowAndFreeHeap();
    std::string sql = std::string("SELECT ") + kMatterColumns + " FROM Matter WHERE Matter_ID = ?";
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    MatterRow row;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            sqlite3_bind_int64(s, 1, KeyedId(i));
            if (sqlite3_step(s) != SQLITE_ROW) {
                state.SkipWithError("row not found");
                break;
            }
            ReadMatterRow(s, row);
            benchmark::DoNotOptimize(row.name);
            sqlite3_reset(s);
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
}

void LayerInsert(benchmark::State& state)
{
    BenchModel model(0);
    ModelConnectString = model.ConnectText();
    theModelDatabase.OpenIfClosed();
    CDatabase* db = theModelDatabase.m_pDatabase;
    for (auto _ : state) {
        db->BeginTrans();
        CMatterSet set(db);
        set.m_strFilter = "1 = 0";
        set.Open();
        for (int i = 0; i < 1000; ++i) {
            set.AddNew();
            set.m_Name = "Customer Order";
            set.m_Programming_Object_Name = "m_CustomerOrder";
            set.m_Description = "An order of a customer, with its lines and state";
            set.m_Data_Type = "Database Table";
            set.Update();
        }
        set.Close();
        db->CommitTrans();
        state.PauseTiming();
        db->ExecuteSQL("DELETE FROM Matter");
        state.ResumeTiming();
    }
    theModelDatabase.Close();
}

void SqliteInsert(benchmark::State& state)
{
    BenchModel model(0);
    sqlite3* db = model.Open();
    std::string sql = std::string("INSERT INTO Matter (") + kMatterValues + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    MatterRow row {0, 450, 300, -1, TRUE, "Customer Order", "m_CustomerOrder", "", "An order of a customer, with its lines and state",
                   "Database Table", "", "", "", "", ""};
    for (auto _ : state) {
        BenchModel::Exec(db, "BEGIN");
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        for (int i = 0; i < 1000; ++i) {
            const CString* texts[] = {&row.name, &row.programming, &row.shown, &row.description, &row.type,
                                      &row.initial, &row.access, &row.storage};
            for (int t = 0; t < 8; ++t)
                sqlite3_bind_text(s, t + 1, texts[t]->GetString(), texts[t]->GetLength(), SQLITE_STATIC);
            sqlite3_bind_int(s, 9, row.opened);
            sqlite3_bind_text(s, 10, row.attribute.GetString(), row.attribute.GetLength(), SQLITE_STATIC);
            sqlite3_bind_int(s, 11, (int)row.x);
            sqlite3_bind_int(s, 12, (int)row.y);
            sqlite3_bind_text(s, 13, row.color.GetString(), row.color.GetLength(), SQLITE_STATIC);
            sqlite3_bind_int(s, 14, (int)row.tableId);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        BenchModel::Exec(db, "COMMIT");
        state.PauseTiming();
        BenchModel::Exec(db, "DELETE FROM Matter");
        state.ResumeTiming();
    }
    sqlite3_close(db);
}

} // namespace

BENCHMARK(LayerWalk)->Name("Walk10000Matter/Layer")->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteWalk)->Name("Walk10000Matter/SqliteCApi")->Unit(benchmark::kMillisecond);
BENCHMARK(LayerKeyedRead)->Name("KeyedRead1000Matter/Layer")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteKeyedRead)->Name("KeyedRead1000Matter/SqliteCApi")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(LayerKeyedRead)->Name("KeyedRead1000Matter/Layer/LargeHeap")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteKeyedRead)->Name("KeyedRead1000Matter/SqliteCApi/LargeHeap")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LayerInsert)->Name("Insert1000Matter/Layer")->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteInsert)->Name("Insert1000Matter/SqliteCApi")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
