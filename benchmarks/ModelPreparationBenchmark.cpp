// The model preparation of the code generator (constructing CCodeGenerator) on a large model, next
// to the record-set reads it makes, alone. The model (PreparationBenchmarkModel) holds 10,000
// objects, 3,000 processes each linked to an object and called by another, 6,000 process calls in
// workflows, and 200 forms with 5,000 items; a second figure is the same model without forms. The
// progress pauses run on the manual clock, so the figures are the preparation's own work.
//
// The reads alone: one preparation runs first while the benchmark notes every SELECT that the
// record sets send to the driver; the measure then opens the same record sets with the same
// filters and sorts and walks each of them to its end, with nothing else. Built with the tests,
// run by hand:
//
//     build/bin/orvo_benchmark_preparation

#include "app/ToolServices.h"
#include "common/Globals.h"
#include "common/ModelColumnsSet.h"
#include "common/ModelDatabase.h"
#include "common/ModelSchema.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "generator/CodeGenerator.h"
#include "platform/core/ObList.h"
#include "platform/core/Path.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/MessageBox.h"
#include "benchmarks/BenchmarkModel.h"
#include "testing/SystemModelColumnCells.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The statements sent while recording; the driver manager's own function does the work.
bool g_recording = false;
std::vector<std::string> g_statements;

} // namespace

// Every statement of the layer goes through here on its way to the driver manager: the program's
// own definition comes before the library's, which it calls.
extern "C" short SQLExecDirect(void* hstmt, unsigned char* text, int length)
{
    using Real = short (*)(void*, unsigned char*, int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SQLExecDirect"));
    if (g_recording)
        g_statements.emplace_back(reinterpret_cast<const char*>(text),
                                  length < 0 ? std::strlen(reinterpret_cast<const char*>(text)) : (size_t)length);
    return real(hstmt, text, length);
}

// A record set whose filter is simple runs a prepared statement with the filter's values bound:
// its SELECT is noted at execution with the values put back in place of the marks, as the set
// composed it.
namespace {

struct PreparedText
{
    std::string sql;
    std::map<int, std::string> values; // by parameter number
};
std::map<void*, PreparedText> g_prepared;
// Set from before the statements are first prepared, which may be before the recording starts:
// the connection keeps them and runs them again unprepared.
bool g_notingPrepared = false;

} // namespace

extern "C" short SQLPrepare(void* hstmt, unsigned char* text, int length)
{
    using Real = short (*)(void*, unsigned char*, int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SQLPrepare"));
    if (g_notingPrepared)
        g_prepared[hstmt] = PreparedText {std::string(reinterpret_cast<const char*>(text),
                                                      length < 0 ? std::strlen(reinterpret_cast<const char*>(text))
                                                                 : (size_t)length),
                                          {}};
    return real(hstmt, text, length);
}

extern "C" short SQLBindParameter(void* hstmt, unsigned short number, short inputOutput, short cType, short sqlType,
                                  unsigned long columnSize, short digits, void* value, long bufferLength,
                                  long* indicator)
{
    using Real = short (*)(void*, unsigned short, short, short, short, unsigned long, short, void*, long, long*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SQLBindParameter"));
    auto found = g_notingPrepared ? g_prepared.find(hstmt) : g_prepared.end();
    if (found != g_prepared.end()) {
        const short kCharType = 1, kBigIntType = -25;
        std::string literal = "NULL";
        if (cType == kBigIntType) {
            literal = std::to_string(*static_cast<const long long*>(value));
        } else if (cType == kCharType) {
            literal = "'";
            for (long i = 0; i < *indicator; ++i) {
                char c = static_cast<const char*>(value)[i];
                literal += c == '\'' ? std::string("''") : std::string(1, c);
            }
            literal += "'";
        }
        found->second.values[number] = literal;
    }
    return real(hstmt, number, inputOutput, cType, sqlType, columnSize, digits, value, bufferLength, indicator);
}

extern "C" short SQLExecute(void* hstmt)
{
    using Real = short (*)(void*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SQLExecute"));
    auto found = g_recording ? g_prepared.find(hstmt) : g_prepared.end();
    if (found != g_prepared.end()) {
        std::string sql;
        int number = 0;
        for (char c : found->second.sql)
            sql += c == '?' ? found->second.values[++number] : std::string(1, c);
        g_statements.push_back(sql);
    }
    return real(hstmt);
}

namespace {

// A record set's read: its class, filter and sort, taken back from the SELECT the layer composed
// ("SELECT rowid, <columns> FROM <table> [WHERE <filter>] ORDER BY [<sort>, ]rowid").
struct RecordSetRead
{
    const ModelTableInfo* table = nullptr;
    std::vector<int> columns; // the table's columns the read selects, in its order
    CString filter, sort;
};

// A record set of the columns a noted read selected, each bound by its kind as the table
// describes it: the preparation reads many tables through sets of a few of their columns, and
// the driver copies every cell it fetches, so the floor selects what the preparation selected.
class CNotedColumnsSet : public CModelColumnsSet
{
public:
    CNotedColumnsSet(CDatabase* pDatabase, const RecordSetRead& read)
        : CModelColumnsSet(pDatabase, read.table->name), m_read(read), m_cells(read.columns.size())
    {
    }
    void ExchangeColumns(CFieldExchange* pFX) override
    {
        for (size_t i = 0; i < m_read.columns.size(); ++i)
            m_cells.Exchange(pFX, m_read.table->columns[m_read.columns[i]], i);
    }

private:
    const RecordSetRead& m_read;
    CModelColumnCells m_cells;
};

// The columns of the table that a SELECT's column list names ("Matter"."Name", ...), in their
// order; a double's column stands several times in the expression that fetches its text, and
// counts once. FALSE when the list names a column the table does not have.
bool ParseColumns(const std::string& list, const std::string& quotedTable, RecordSetRead& read)
{
    const std::string mark = quotedTable + ".\"";
    for (size_t at = list.find(mark); at != std::string::npos; at = list.find(mark, at)) {
        at += mark.size();
        const size_t end = list.find('"', at);
        if (end == std::string::npos)
            return false;
        const std::string name = list.substr(at, end - at);
        at = end + 1;
        int column = -1;
        for (int i = 0; i < read.table->columnCount; ++i)
            if (name == read.table->columns[i].name)
                column = i;
        if (column < 0)
            return false;
        if (read.columns.empty() || read.columns.back() != column)
            read.columns.push_back(column);
    }
    return !read.columns.empty();
}

bool ParseRead(const std::string& sql, RecordSetRead& read)
{
    if (sql.rfind("SELECT rowid", 0) != 0)
        return false;
    const size_t from = sql.find(" FROM ");
    const size_t order = sql.rfind(" ORDER BY ");
    if (from == std::string::npos || order == std::string::npos || order < from)
        return false;
    const size_t where = sql.find(" WHERE ", from);
    const size_t tableEnd = where != std::string::npos && where < order ? where : order;
    // The layer quotes the table's name as SQL does ("Matter", a double quote doubled); older
    // texts bracketed it ([Matter]).
    std::string table = sql.substr(from + 6, tableEnd - from - 6);
    if (table.size() > 2 && table.front() == '[' && table.back() == ']') {
        table = table.substr(1, table.size() - 2);
    } else if (table.size() > 2 && table.front() == '"' && table.back() == '"') {
        std::string bare;
        for (size_t i = 1; i + 1 < table.size(); ++i) {
            bare += table[i];
            if (table[i] == '"' && table[i + 1] == '"')
                ++i;
        }
        table = bare;
    }
    read.table = FindModelTable(table.c_str());
    if (!read.table || !ParseColumns(sql.substr(0, from), "\"" + std::string(read.table->name) + "\"", read))
        return false;
    if (tableEnd == where)
        read.filter = sql.substr(where + 7, order - where - 7).c_str();
    std::string sort = sql.substr(order + 10);
    const std::string rowid = ", rowid";
    if (sort.size() >= rowid.size() && sort.compare(sort.size() - rowid.size(), rowid.size(), rowid) == 0)
        read.sort = sort.substr(0, sort.size() - rowid.size()).c_str();
    return true;
}

// Opens the model, answers every message box OK and counts them, and runs the preparation's
// pauses on the manual clock, for the life of one benchmark.
class PreparationSession
{
public:
    explicit PreparationSession(const PreparationModelShape& shape) : m_model(shape)
    {
        theApp.m_strModelPath = m_model.Path();
        ModelConnectString = m_model.ConnectText();
        theModelDatabase.OpenIfClosed();
        AfxUseManualTickClock(true);
        CMessageBoxService::Instance().SetPresenter([this](const MessageBoxRecord& box) {
            if (m_boxes++ < 5)
                std::fprintf(stderr, "box: %s\n", box.text.GetString());
            return IDOK;
        });
    }
    ~PreparationSession()
    {
        CMessageBoxService::Instance().SetPresenter(nullptr);
        AfxUseManualTickClock(false);
        theModelDatabase.Close();
    }

    // One whole preparation; FALSE when the model has errors or an item has no record.
    bool Prepare() const
    {
        CCodeGenerator generator("Bench", -1);
        const long items = generator.m_pFormItemList ? (long)generator.m_pFormItemList->GetCount() : 0;
        return !generator.m_bDataError && items == m_model.ItemCount();
    }

    long Boxes() const { return m_boxes; }
    const PreparationBenchmarkModel& Model() const { return m_model; }

private:
    PreparationBenchmarkModel m_model;
    long m_boxes = 0;
};

PreparationModelShape Shape(bool withForms)
{
    PreparationModelShape shape;
    if (!withForms)
        shape.forms = 0;
    return shape;
}

void PrepareModel(benchmark::State& state)
{
    PreparationSession session(Shape(state.range(0) != 0));
    // The first preparation makes the model's silent repairs; every later one finds them made.
    if (!session.Prepare())
        state.SkipWithError("the model has errors or lost an item");
    for (auto _ : state)
        if (!session.Prepare())
            state.SkipWithError("the model has errors or lost an item");
    state.counters["items"] = (double)session.Model().ItemCount();
    state.counters["boxes"] = (double)session.Boxes();
}

void RecordSetReads(benchmark::State& state)
{
    g_notingPrepared = true;
    PreparationSession session(Shape(state.range(0) != 0));
    session.Prepare();
    g_statements.clear();
    g_recording = true;
    session.Prepare();
    g_recording = false;

    std::vector<RecordSetRead> reads;
    std::vector<std::string> selects; // the preparation's record-set reads as it sent them
    long others = 0, lost = 0;
    for (const std::string& sql : g_statements) {
        RecordSetRead read;
        if (ParseRead(sql, read)) {
            reads.push_back(read);
            selects.push_back(sql);
        } else {
            ++others;
            lost += sql.rfind("SELECT rowid", 0) == 0; // a record set's read the floor would miss
        }
    }
    g_statements.clear();

    long rows = 0;
    auto readAll = [&] {
        rows = 0;
        for (const RecordSetRead& read : reads) {
            std::unique_ptr<_CExtRecordset> set(new CNotedColumnsSet(theModelDatabase.m_pDatabase, read));
            set->m_strFilter = read.filter;
            set->m_strSort = read.sort;
            set->Open();
            for (; !set->IsEOF(); set->MoveNext())
                ++rows;
            set->Close();
        }
    };
    // The floor is held to its word once before it is timed: it sends the very SELECTs the
    // preparation sent, no more and no fewer, and reads rows with them.
    g_recording = true;
    readAll();
    g_recording = false;
    g_notingPrepared = false;
    g_prepared.clear();
    std::sort(selects.begin(), selects.end());
    std::sort(g_statements.begin(), g_statements.end());
    const bool same = selects == g_statements;
    g_statements.clear();
    if (reads.empty() || rows == 0 || lost > 0 || !same) {
        std::fprintf(stderr, "the floor: %zu reads, %ld rows, %ld reads not taken back, %s statements\n", reads.size(),
                     rows, lost, same ? "the same" : "other");
        state.SkipWithError("the floor does not read what the preparation reads");
    }
    for (auto _ : state)
        readAll();
    state.counters["reads"] = (double)reads.size();
    state.counters["rows"] = (double)rows;
    state.counters["other statements"] = (double)others;
}

} // namespace

BENCHMARK(PrepareModel)->Name("Model10000Objects3000Processes200Forms/Prepare")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordSetReads)->Name("Model10000Objects3000Processes200Forms/RecordSetReads")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PrepareModel)->Name("Model10000Objects3000Processes/Prepare")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordSetReads)->Name("Model10000Objects3000Processes/RecordSetReads")->Arg(0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
