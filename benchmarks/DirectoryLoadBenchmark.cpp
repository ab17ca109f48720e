// Building the three directories of a model with 10,000 Objects (four levels), 3,000 processes
// (two levels) and 100 actors, as a model is opened, next to the record-set reads that the build
// makes, alone. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_directories

#include "app/ToolServices.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "testing/SystemModelFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <vector>

namespace {

const int kObjects = 10000;
const int kProcesses = 3000;
const int kActors = 100;

CString Number(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

// Rows with ids 1 to count under a tree whose levels hold `fanOut` children per node: level 0
// the first `roots` ids, each next id under an earlier one. The rows are inserted by SQL; the
// build then tidies them (names without shown names) once, before the first measure.
void AddTree(LPCTSTR table, LPCTSTR nameColumn, LPCTSTR linkTable, LPCTSTR parentColumn, LPCTSTR childColumn,
             int count, int roots, int fanOut, LPCTSTR extraColumns = "", LPCTSTR extraValues = "")
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    for (int id = 1; id <= count; ++id) {
        db->ExecuteSQL(CString("INSERT INTO ") + table + " (" + nameColumn + extraColumns + ") VALUES ('Element " +
                       Number(id) + "'" + extraValues + ")");
        if (id > roots) {
            long parent = (id - roots - 1) / fanOut + 1;
            db->ExecuteSQL(CString("INSERT INTO ") + linkTable + " (" + parentColumn + ", " + childColumn +
                           ") VALUES (" + Number(parent) + ", " + Number(id) + ")");
        }
    }
}

void MakeModel()
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    for (LPCTSTR table : {"Matter", "Matter_SubMatter", "PROCESS", "PROCESS_SUBPROCESS", "ACTOR", "ACTOR_SUBACTOR",
                          "INHERIT_MATTER", "PROCESS_MATTER"})
        db->ExecuteSQL(CString("DELETE FROM ") + table);
    db->BeginTrans();
    // 10 roots of 10 children each: 10 + 100 + 1,000 + 8,890 Objects in four levels.
    AddTree("Matter", "Name", "Matter_SubMatter", "Matter_ID", "SubMatter_ID", kObjects, 10, 10, ", Data_Type",
            ", 'Folder'");
    AddTree("PROCESS", "Name", "PROCESS_SUBPROCESS", "Process_ID", "Sub_ID", kProcesses, 300, 9);
    AddTree("ACTOR", "Name", "ACTOR_SUBACTOR", "Actor_ID", "SubActor_ID", kActors, 10, 9);
    // Every tenth process belongs to an Object; 100 relation links.
    for (int id = 10; id <= kProcesses; id += 10)
        db->ExecuteSQL("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (" + Number(id) + ", " +
                       Number(id) + ")");
    db->ExecuteSQL("INSERT INTO Inherit_Type_Definition (Name, Direction) VALUES ('has', 1)");
    for (int id = 1; id <= 100; ++id)
        db->ExecuteSQL("INSERT INTO INHERIT_MATTER (Rela_ID, FromMatter_ID, ToMatter_ID, Extend) VALUES (1, " +
                       Number(id) + ", " + Number(id + 100) + ", 20)");
    db->CommitTrans();
}

std::unique_ptr<ModelFixture> g_model;

void Prepare()
{
    if (g_model)
        return;
    g_model = std::make_unique<ModelFixture>("Bench");
    MakeModel();
    theApp.PrepareOpenedModel(); // the first build tidies the rows
}

template <class TSet>
void Walk(const CString& filter)
{
    TSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        benchmark::DoNotOptimize(set.m_nFields);
    set.Close();
}

// Every row of the element table, twice (the tidying pass and the building pass); the ids.
template <class TSet, class Id>
std::vector<long> WalkElements(Id id)
{
    std::vector<long> ids;
    TSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        benchmark::DoNotOptimize(set.m_nFields);
    set.MoveFirst();
    for (; !set.IsEOF(); set.MoveNext())
        ids.push_back(id(set));
    set.Close();
    return ids;
}

// The class links, read whole once per build of Objects and of processes: each linked element's
// partner read by its key.
template <class TPartner>
void WalkClassLinks(LPCTSTR partnerColumn, long CProcessMatterSet::*partner)
{
    CProcessMatterSet links(theModelDatabase.m_pDatabase);
    links.Open();
    std::vector<long> ids;
    for (; !links.IsEOF(); links.MoveNext())
        ids.push_back(links.*partner);
    links.Close();
    for (long id : ids)
        Walk<TPartner>(CString(partnerColumn) + " = " + Number(id));
}

// The reads of the three builds and the repair pass after them: the element table (its rows give each node its colour and
// class), the class links with the linked partner of each, the parent links with the parent's
// row and type for each parent of an Object link, and the relation links.
void ReadsOfBuild()
{
    WalkElements<CMatterSet>([](CMatterSet& s) { return s.m_Matter_ID; });
    WalkClassLinks<CProcessSet>("Process_ID", &CProcessMatterSet::m_Process_ID);
    {
        std::set<long> parents;
        CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
        links.Open();
        for (; !links.IsEOF(); links.MoveNext()) {
            if (!parents.insert(links.m_Matter_ID).second)
                continue;
            Walk<CMatterSet>("Matter_ID = " + Number(links.m_Matter_ID));
            Walk<CUserDataTypeDefinitionSet>("Data_Type = 'Folder'");
        }
        links.Close();
    }
    Walk<CInheritMatterSet>("");
    Walk<CInheritTypeDefinitionSet>("Rela_ID = 1");
    Walk<CInheritMatterSet>("Rela_ID = 1");

    WalkElements<CActorSet>([](CActorSet& s) { return s.m_Actor_ID; });
    Walk<CActorSubActorSet>("");

    WalkElements<CProcessSet>([](CProcessSet& s) { return s.m_Process_ID; });
    WalkClassLinks<CMatterSet>("Matter_ID", &CProcessMatterSet::m_Matter_ID);
    Walk<CProcessSubProcessSet>("");

    // The repair of the database-table links that follows the build: the Objects twice with
    // their member links, then the Objects, the form items and the transfer rows once more.
    Walk<CMatterSet>("");
    Walk<CMatterSubMatterSet>("");
    Walk<CMatterSet>("");
    Walk<CFormSubMatterSet>("");
    Walk<CFormAndTransferSet>("");
}

void BuildDirectories(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        theApp.PrepareOpenedModel();
        state.PauseTiming();
        theApp.FreeDirectoryDiagrams();
        state.ResumeTiming();
    }
}

void BuildDirectoriesReads(benchmark::State& state)
{
    Prepare();
    for (auto _ : state)
        ReadsOfBuild();
}

} // namespace

BENCHMARK(BuildDirectories)->Name("Directories10000Objects/Build")->Unit(benchmark::kMillisecond);
BENCHMARK(BuildDirectoriesReads)->Name("Directories10000Objects/ReadsAlone")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theApp.FreeDirectoryDiagrams();
    g_model.reset();
    return 0;
}
