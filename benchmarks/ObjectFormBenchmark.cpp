// The Object Definition Form in a model of 10,000 Objects: loading an Object with 500 members,
// and a field of a table of 100 fields shown on 50 forms changing from "Text" to "Database Key",
// each next to the plain reads and writes of the same rows. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_object_form

#include "app/MainFrame.h"
#include "benchmarks/BenchmarkProgram.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "forms/object/ObjectForms.h"
#include "model/MatterObject.h"
#include "platform/core/Path.h"
#include "resource.h"
#include "testing/SystemModelFixture.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int kObjects = 10000;
const int kMembers = 500;
const int kFields = 100;
const int kForms = 50;

CString Number(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

std::unique_ptr<ModelFixture> g_model;
CMainFrame* g_frame = nullptr;
long g_big = 0;     // the Object with 500 members
long g_table = 0;   // the table of 100 fields
long g_field = 0;   // its first field

long LastId()
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = (SELECT MAX(Matter_ID) FROM Matter)";
    set.Open();
    const long id = set.m_Matter_ID;
    set.Close();
    return id;
}

void AddObject(CDatabase* db, const CString& name, const char* type, long owner)
{
    db->ExecuteSQL("INSERT INTO Matter (Name, FormShow_Name, Data_Type) VALUES ('" + name + "', '" + name + "', '" +
                   type + "')");
    if (owner > 0)
        db->ExecuteSQL("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (" + Number(owner) + ", " +
                       Number(LastId()) + ")");
}

void MakeModel()
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    for (LPCTSTR table : {"Matter", "Matter_SubMatter", "FORM_SUBMATTER", "User_Data_Type_Definition"})
        db->ExecuteSQL(CString("DELETE FROM ") + table);
    db->BeginTrans();
    for (const char* type : {"Text", "Database Key", "Database Auto Key", "int", "Folder"})
        db->ExecuteSQL(CString("INSERT INTO User_Data_Type_Definition (Data_Type, Class_Name) VALUES ('") + type +
                       "', '')");
    AddObject(db, "Database", "Database", -1);
    const long database = LastId();
    AddObject(db, "Lines", "Database Table", database);
    g_table = LastId();
    for (int i = 0; i < kFields; ++i) {
        AddObject(db, "Field" + Number(i), "Text", g_table);
        if (i == 0)
            g_field = LastId();
    }
    AddObject(db, "Big", "Folder", -1);
    g_big = LastId();
    for (int i = 0; i < kMembers; ++i)
        AddObject(db, "Member" + Number(i), "Text", g_big);
    AddObject(db, "Screens", "Folder", -1);
    const long screens = LastId();
    for (int f = 0; f < kForms; ++f) {
        AddObject(db, "Form" + Number(f), "Form", screens);
        const long form = LastId();
        for (int i = 0; i < kFields; ++i)
            db->ExecuteSQL("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type) VALUES (" +
                           Number(form) + ", " + Number(g_field + i) + ", 'EditBox')");
    }
    // The rest of the 10,000 Objects, ten folders of plain items.
    const int rest = kObjects - (int)LastId();
    for (int i = 0; i < rest; ++i)
        AddObject(db, "Item" + Number(i), "Text", -1);
    db->CommitTrans();
}

CMatterFormBase* Open(long id)
{
    theApp.m_nWorkingPhase = 32;
    g_frame->OpenObjectForm(id);
    return dynamic_cast<CMatterFormBase*>(g_frame->GetActiveView());
}

void Prepare()
{
    if (g_model)
        return;
    g_model = std::make_unique<ModelFixture>("Bench");
    MakeModel();
    theApp.PrepareOpenedModel();
    g_frame = new CMainFrame;
    g_frame->LoadFrame(IDR_MAINFRAME);
    theApp.m_pMainWnd = g_frame;
    theApp.m_pMainFrame = g_frame;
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

void LoadObject(benchmark::State& state)
{
    Prepare();
    CMatterFormBase* pForm = Open(g_big);
    for (auto _ : state)
        pForm->LoadFromModel();
    pForm->m_pMatter->m_bModified = FALSE;
    g_frame->CloseAllChildren();
}

// The rows a load reads, read plainly: the Object's row, the two lists of storage words, its data
// type with the class source of its class, its process links and the initial-value list. (The
// form takes the members from the Object directory, which the load does not read again.)
void LoadObjectReads(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        Walk<CMatterSet>("Matter_ID = " + Number(g_big));
        Walk<CSystemDefinedNameSet>("List_Name = 'Default Access Type' OR List_Name = 'Default Object Storage Type'");
        Walk<CProcessMatterSet>("Matter_ID = " + Number(g_big));
        Walk<CUserDataTypeDefinitionSet>("Data_Type = 'Folder'");
        Walk<CClassSourceSet>("Class_Name = ''");
        Walk<CUserDefinedNameSet>("List_Name = 'Initial Value' AND Class_Name = 'All Classes'");
    }
}

void SetFieldType(const char* type)
{
    theModelDatabase.m_pDatabase->ExecuteSQL(CString("UPDATE Matter SET Data_Type = '") + type +
                                             "' WHERE Matter_ID = " + Number(g_field));
}

void ChangeToKey(benchmark::State& state)
{
    Prepare();
    CMatterFormBase* pForm = Open(g_field);
    for (auto _ : state) {
        pForm->m_nDataTypeIndex = 0;
        pForm->m_strDataTypeChoice = "Database Key";
        pForm->ApplyDataTypeChange();
        state.PauseTiming();
        if (pForm->m_strDataType != "Database Key")
            state.SkipWithError("the change did not go through");
        SetFieldType("Text");
        pForm->LoadFromModel();
        state.ResumeTiming();
    }
    pForm->m_pMatter->m_bModified = FALSE;
    g_frame->CloseAllChildren();
}

// The rows the change reads and writes: the parent and the siblings with their rows, the form
// items of the table, the type's definition, each item of the field rewritten once in one
// transaction, and the field's own row.
void ChangeToKeyReadsAndWrites(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        Walk<CMatterSubMatterSet>("Matter_ID = " + Number(g_field));
        Walk<CMatterSubMatterSet>("SubMatter_ID = " + Number(g_field));
        CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
        links.m_strFilter = "Matter_ID = " + Number(g_table);
        links.Open();
        for (; !links.IsEOF(); links.MoveNext())
            Walk<CMatterSet>("Matter_ID = " + Number(links.m_SubMatter_ID));
        links.Close();
        Walk<CMatterSet>("Matter_ID = " + Number(g_table));
        Walk<CFormSubMatterSet>("");
        Walk<CUserDataTypeDefinitionSet>("Data_Type = 'Database Key'");
        Walk<CClassSourceSet>("Class_Name = ''");
        theModelDatabase.m_pDatabase->BeginTrans();
        CFormSubMatterSet items(theModelDatabase.m_pDatabase);
        items.m_strFilter = "SubMatter_ID = " + Number(g_field);
        items.Open();
        for (; !items.IsEOF(); items.MoveNext()) {
            items.Edit();
            items.m_Filter_Rule = items.m_Filter_Rule.IsEmpty() ? "x" : "";
            items.Update();
        }
        items.Close();
        theModelDatabase.m_pDatabase->CommitTrans();
        SetFieldType("Database Key");
        state.PauseTiming();
        SetFieldType("Text");
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(LoadObject)->Name("ObjectForm/Load500Members")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadObjectReads)->Name("ObjectForm/Load500MembersReadsAlone")->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeToKey)->Name("ObjectForm/TextToDatabaseKey")->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeToKeyReadsAndWrites)->Name("ObjectForm/TextToDatabaseKeyRowsAlone")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksInMainFrame(argc, argv, g_frame, g_model);
}
