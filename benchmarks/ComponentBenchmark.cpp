// Component files on a model of 10,000 Objects (WholeProjectModel.h: 20 tables of 47 fields, 40
// form views of 50 items, 2,000 items in all, the rest object trees): one Add of the component
// list in component mode on the first form, whose Close button opens the next form, so that the
// closure reaches every form and, through the items' fields, every table; next to reading the
// same rows once (Matter, Matter_SubMatter and the forms' items). Then the import of the
// component those 60 elements make into an empty model with a "Database" in the Object directory,
// next to inserting the same rows plainly, one INSERT each, in one transaction. Each round of the
// import starts from a fresh empty model, prepared outside the measure. Each measure is one round;
// the medians come from repetitions. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_component --benchmark_repetitions=3

#include "app/ComponentFile.h"
#include "dialogs/ComponentListDlg.h"
#include "app/MainFrame.h"
#include "benchmarks/BenchmarkProgram.h"
#include "benchmarks/WholeProjectModel.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "diagram/TreeView.h"
#include "model/ModelRows.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemModelFixture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

WholeProjectShape ComponentShape()
{
    WholeProjectShape shape;
    shape.tables = 20;
    shape.fieldsPerTable = 47; // each form's 46 edit boxes on fields of their own
    shape.forms = 40;
    shape.itemsPerForm = 50;
    return shape;
}

long IdOf(const std::string& name)
{
    long id = -1;
    ReadFirstModelValue<CMatterSet, long>(CString("Name = '") + name.c_str() + "'", &CMatterSet::m_Matter_ID, id);
    return id;
}

// The rows the component carries, as the plain insertion writes them.
struct PlainRows
{
    std::vector<CComponentElement> matter;     // elements and their parts
    std::vector<std::pair<long, long>> links;  // Matter_SubMatter
    std::vector<CString> items;                // FORM_SUBMATTER values lists
};

// Model A: the large model, the component's elements and its text.
struct SourceModel
{
    SourceModel()
    {
        objects = AddWholeProjectModel(fixture, ComponentShape());
        // Form f's Close button opens form f + 1: one Add on the first form reaches all 40.
        ExecuteModelSql("BEGIN");
        for (long f = 0; f + 1 < ComponentShape().forms; ++f)
            ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = " +
                            IntToText((int)IdOf("Form_" + std::to_string(f + 1))) +
                            " WHERE SubMatter_ID = " + IntToText((int)IdOf("Close_" + std::to_string(f))));
        ExecuteModelSql("COMMIT");
        firstForm = IdOf("Form_0");
        ForEachModelRow<CMatterSet>("Data_Type = 'Form On Menu'", [&](CMatterSet& s) {
            forms.push_back(s.m_Matter_ID);
            return true;
        });
    }

    GeneratorFixture fixture;
    long objects = 0;
    long firstForm = -1;
    std::vector<long> forms;
};

std::unique_ptr<SourceModel> g_source;
CString g_componentText;
PlainRows g_plain;
size_t g_elements = 0;

SourceModel& Source()
{
    if (!g_source)
        g_source = std::make_unique<SourceModel>();
    return *g_source;
}

// The component of a closure's entries, for the import and the plain inserts.
void MakeComponent(const CString& entries)
{
    std::vector<CComponentElement> elements;
    for (int start = 0; start < entries.GetLength();) {
        int end = entries.Find(';', start);
        if (end < 0)
            end = entries.GetLength();
        const CString entry = entries.Mid(start, end - start);
        elements.push_back(ReadComponentElement(entry.Mid(entry.ReverseFind(':') + 1)));
        start = end + 1;
    }
    g_elements = elements.size();
    g_componentText = BuildComponentText(elements, "Administrator");
    g_plain = PlainRows();
    for (const CComponentElement& element : elements) {
        g_plain.matter.push_back(element);
        const long owner = std::atol(element.m_strIdText);
        ForEachModelRow<CMatterSubMatterSet>("Matter_ID = " + element.m_strIdText, [&](CMatterSubMatterSet& s) {
            g_plain.links.emplace_back(owner, s.m_SubMatter_ID);
            g_plain.matter.push_back(ReadComponentElement(IntToText((int)s.m_SubMatter_ID)));
            return true;
        });
        ForEachModelRow<CFormSubMatterSet>("FormingMatter_ID = " + element.m_strIdText, [&](CFormSubMatterSet& s) {
            CString values;
            values.Format("%ld, %ld, %s, %ld, %ld, %d", s.m_FormingMatter_ID, s.m_SubMatter_ID,
                          QuotedSqlText(s.m_Item_Type).GetString(), s.m_Run_A_Dialog_Form, s.m_Database_TableID,
                          (int)s.m_Allow_Empty_Value);
            g_plain.items.push_back(values);
            return true;
        });
    }
}

CString ClosureEntries(SourceModel& source)
{
    CString entries;
    CComponentListDlg dlg;
    dlg.CollectComponentClosure("", source.firstForm, "Form_0", entries);
    return entries;
}

// The benchmarks run in any order: the import and the plain inserts make the component from the
// large model first where no closure has made it yet (outside their measure).
bool HaveComponent(benchmark::State& state)
{
    if (g_componentText.IsEmpty())
        MakeComponent(ClosureEntries(Source()));
    if (g_elements != 60 || g_plain.items.size() != 2000) {
        state.SkipWithError("the closure did not reach 40 forms and 20 tables with 2,000 items");
        return false;
    }
    return true;
}

void ClosureOfOneAdd(benchmark::State& state)
{
    SourceModel& source = Source();
    CString entries;
    for (auto _ : state)
        entries = ClosureEntries(source);
    MakeComponent(entries);
    state.counters["elements"] = (double)g_elements;
    state.counters["items"] = (double)g_plain.items.size();
    state.counters["objects"] = (double)source.objects;
    if (g_elements != 60 || g_plain.items.size() != 2000)
        state.SkipWithError("the closure did not reach 40 forms and 20 tables with 2,000 items");
}

void ReadSameRowsOnce(benchmark::State& state)
{
    SourceModel& source = Source();
    long rows = 0;
    for (auto _ : state) {
        rows = 0;
        ForEachModelRow<CMatterSet>("", [&](CMatterSet&) { return ++rows, true; });
        ForEachModelRow<CMatterSubMatterSet>("", [&](CMatterSubMatterSet&) { return ++rows, true; });
        for (long form : source.forms)
            ForEachModelRow<CFormSubMatterSet>("FormingMatter_ID = " + IntToText((int)form),
                                               [&](CFormSubMatterSet&) { return ++rows, true; });
    }
    state.counters["rows"] = (double)rows;
}

// Model B: an empty model with a "Database", its Object directory open in the main frame.
std::unique_ptr<ModelFixture> g_target;
CMainFrame* g_frame = nullptr;
CTreeView* g_view = nullptr;

void FreshTarget()
{
    g_source.reset();
    if (g_frame)
        g_frame->CloseAllChildren();
    g_view = nullptr;
    g_target.reset();
    g_target = std::make_unique<ModelFixture>("Other");
    ExecuteModelSql("INSERT INTO Matter (Name, Data_Type, FormShow_Name, Programming_Object_Name) "
                    "VALUES ('Database', 'Database', 'Database', 'Database')");
    theApp.PrepareOpenedModel();
    if (!g_frame) {
        g_frame = new CMainFrame;
        g_frame->LoadFrame(IDR_MAINFRAME);
        theApp.m_pMainWnd = g_frame;
        theApp.m_pMainFrame = g_frame;
        g_frame->ShowWindow(SW_SHOW);
    }
    g_frame->OnObjectDirectory();
    CMDIChildWnd* child = g_frame->MDIGetActive();
    g_view = child ? dynamic_cast<CTreeView*>(child->GetActiveView()) : nullptr;
    if (!g_view) {
        std::fprintf(stderr, "no Object directory view\n");
        std::exit(1);
    }
}

void ImportTheComponent(benchmark::State& state)
{
    if (!HaveComponent(state))
        return;
    long matter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshTarget();
        state.ResumeTiming();
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        if (!g_view->ImportComponentText(g_componentText)) {
            state.SkipWithError("the import failed");
            break;
        }
        state.PauseTiming();
        matter = CountModelRows("Matter");
        state.ResumeTiming();
    }
    state.counters["matter_rows"] = (double)matter;
    state.counters["bytes"] = (double)g_componentText.GetLength();
}

void InsertSameRowsPlainly(benchmark::State& state)
{
    if (!HaveComponent(state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        FreshTarget();
        state.ResumeTiming();
        CDatabase* db = theModelDatabase.m_pDatabase;
        db->BeginTrans();
        for (const CComponentElement& e : g_plain.matter)
            db->ExecuteSQL("INSERT INTO Matter (Name, Programming_Object_Name, FormShow_Name, Data_Type, Description, "
                           "Private_Type, Object_Storage, Attribute, X, Y, Special_Initial_Value, NodeOpened) VALUES (" +
                           QuotedSqlText(e.m_strName) + ", " + QuotedSqlText(e.m_strProgrammingName) + ", " +
                           QuotedSqlText(e.m_strShowName) + ", " + QuotedSqlText(e.m_strDataType) + ", " +
                           QuotedSqlText(e.m_strDescription) + ", " + QuotedSqlText(e.m_strPrivateType) + ", " +
                           QuotedSqlText(e.m_strObjectStorage) + ", " + QuotedSqlText(e.m_strAttribute) + ", " +
                           (e.m_strX.IsEmpty() ? CString("0") : e.m_strX) + ", " +
                           (e.m_strY.IsEmpty() ? CString("0") : e.m_strY) + ", " +
                           QuotedSqlText(e.m_strSpecialInitialValue) + ", " +
                           (e.m_strNodeOpened.IsEmpty() ? CString("0") : e.m_strNodeOpened) + ")");
        for (const auto& [owner, member] : g_plain.links)
            db->ExecuteSQL("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (" + IntToText((int)owner) +
                           ", " + IntToText((int)member) + ")");
        for (const CString& values : g_plain.items)
            db->ExecuteSQL("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type, Run_A_Dialog_Form, "
                           "Database_TableID, Allow_Empty_Value) VALUES (" + values + ")");
        db->CommitTrans();
    }
    state.counters["rows"] = (double)(g_plain.matter.size() + g_plain.links.size() + g_plain.items.size());
}

} // namespace

BENCHMARK(ClosureOfOneAdd)->Name("Component10000Objects/ClosureOfOneAdd")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ReadSameRowsOnce)->Name("Component10000Objects/ReadSameRowsOnce")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ImportTheComponent)->Name("Component10000Objects/Import")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(InsertSameRowsPlainly)->Name("Component10000Objects/InsertSameRowsPlainly")->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    const int result = RunBenchmarksInMainFrame(argc, argv, g_frame, g_target);
    g_source.reset();
    return result;
}
