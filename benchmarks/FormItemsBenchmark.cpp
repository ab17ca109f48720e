// Loading a form's items (CFormStore::LoadFormItems) next to the record-set reads it makes, alone:
// the three whole-table reads (members, objects, data types), the form's rows and one keyed
// object read per row. The model holds 10,000 objects with 10,000 member rows and 300 data
// types; the form has 200 items, 40 of them buttons that the other items' conditions name.
// Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_forms

#include "app/ToolServices.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "formrules/FormStore.h"
#include "platform/core/ObList.h"
#include "platform/core/Path.h"
#include "benchmarks/BenchmarkModel.h"
#include "testing/TempFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr long kObjects = 10000;
constexpr long kDataTypes = 300;
constexpr long kFormId = kObjects; // the last object is the form
constexpr long kItems = 200;
constexpr long kButtons = 40;      // the first 40 items

// A copy of the empty model in a temporary folder, filled by the C API.
class FormModel
{
public:
    FormModel()
    {
        m_path = m_folder.File("Forms.mdb");
        sqlite3* db = OpenEmptyModelCopy(m_path);
        BenchmarkExec(db, "BEGIN");
        BenchmarkExec(db, "DELETE FROM User_Data_Type_Definition");
        for (long t = 0; t < kDataTypes; ++t)
            BenchmarkExec(db, "INSERT INTO User_Data_Type_Definition (Data_Type, Class_Name) VALUES ('Type " +
                         std::to_string(t) + "', 'CType" + std::to_string(t) + "')");
        for (long id = 1; id <= kObjects; ++id) {
            std::string type = id == kFormId ? "Form" : id % 200 == 0 ? "Database Table" : "Type " + std::to_string(id % kDataTypes);
            if (id <= kButtons)
                type = "Button";
            BenchmarkExec(db, "INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name, FormShow_Name, Data_Type) VALUES (" +
                         std::to_string(id) + ", 'Object " + std::to_string(id) + "', 'm_Object" + std::to_string(id) +
                         "', 'Object " + std::to_string(id) + "', '" + type + "')");
            // Every object is a member of a table object, the form's items of the form.
            const long owner = id <= kItems ? kFormId : (id / 200 + 1) * 200;
            BenchmarkExec(db, "INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (" + std::to_string(owner) + ", " +
                         std::to_string(id) + ")");
        }
        for (long item = 1; item <= kItems; ++item) {
            const long button = item % kButtons + 1;
            const std::string hiding = item > kButtons && item % 4 == 0 ? ":" + std::to_string(button) : "FALSE";
            const std::string unable = item > kButtons && item % 5 == 0 ? "!:" + std::to_string(button) : "FALSE";
            BenchmarkExec(db, "INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type, Condition_Of_Hiding, "
                     "Condition_Of_Unable) VALUES (" +
                         std::to_string(kFormId) + ", " + std::to_string(item) + ", '" +
                         (item <= kButtons ? "Button OK" : "EditBox") + "', '" + hiding + "', '" + unable + "')");
        }
        BenchmarkExec(db, "COMMIT");
        sqlite3_close(db);
    }

    CString ConnectText() const { return "ODBC;DRIVER=SQLite3;Database=" + m_path + ";"; }

private:
    TempFolder m_folder;
    CString m_path;
};

template <class TSet>
long ReadWholeTable()
{
    long rows = 0;
    TSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        ++rows;
    set.Close();
    return rows;
}

void LoadFormItems(benchmark::State& state)
{
    FormModel model;
    ModelConnectString = model.ConnectText();
    theModelDatabase.OpenIfClosed();
    CObList items;
    for (auto _ : state) {
        theFormStore.LoadFormItems(-1, kFormId, &items);
        if (items.GetCount() != kItems)
            state.SkipWithError("wrong item count");
    }
    DeleteAllObjects(&items);
    theModelDatabase.Close();
}

void RecordSetReads(benchmark::State& state)
{
    FormModel model;
    ModelConnectString = model.ConnectText();
    theModelDatabase.OpenIfClosed();
    for (auto _ : state) {
        long rows = ReadWholeTable<CMatterSubMatterSet>() + ReadWholeTable<CMatterSet>() +
                    ReadWholeTable<CUserDataTypeDefinitionSet>();
        CFormSubMatterSet form(theModelDatabase.m_pDatabase);
        form.m_strFilter.Format("FormingMatter_ID = %ld", kFormId);
        form.Open();
        CMatterSet object(theModelDatabase.m_pDatabase);
        for (; !form.IsEOF(); form.MoveNext()) {
            object.m_strFilter.Format("Matter_ID = %ld", form.m_SubMatter_ID);
            object.Open();
            rows += object.IsEOF() ? 0 : 1;
            object.Close();
        }
        form.Close();
        if (rows != 2 * kObjects + kDataTypes + kItems)
            state.SkipWithError("wrong row count");
    }
    theModelDatabase.Close();
}

} // namespace

BENCHMARK(LoadFormItems)->Name("FormOf200Items/LoadFormItems")->Unit(benchmark::kMillisecond);
BENCHMARK(RecordSetReads)->Name("FormOf200Items/RecordSetReads")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
