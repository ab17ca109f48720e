// The web project outline (the survey and its text) on a model of 200 web pages, next to reading
// the tables the survey reads once each. The model: 10,000 objects, 100 tables of 10 columns (the
// first the key), 200 pages each holding a web form of 19 boxes on the columns of table p % 100
// (so that every table has a main page and a further page) and a submit button whose transfer goes
// to the next page. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_weboutline

#include "app/ToolServices.h"
#include "benchmarks/BenchmarkModel.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "generator/web/WebOutlineSurvey.h"
#include "platform/core/Path.h"
#include "testing/SystemModelFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const int kObjects = 10000;
const int kTables = 100;
const int kColumnsPerTable = 10;
const int kPages = 200;
const int kBoxesPerForm = 19;

CString Number(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

class OutlineModel
{
public:
    OutlineModel()
    {
        CDatabase* db = theModelDatabase.m_pDatabase;
        db->BeginTrans();
        int objects = 0;
        std::vector<std::vector<long>> columns(kTables);
        for (int t = 0; t < kTables; ++t) {
            const long table = AddObject("Table " + Number(t), "Database Table");
            ++objects;
            for (int c = 0; c < kColumnsPerTable; ++c) {
                const long column = AddObject("Column " + Number(t) + " " + Number(c), c == 0 ? "Database Key" : "Text");
                AddMember(table, column);
                columns[t].push_back(column);
                ++objects;
            }
        }
        std::vector<long> forms, buttons;
        for (int p = 0; p < kPages; ++p) {
            const long page = AddObject("page" + Number(p) + ".htm", "Web Page");
            const long form = AddObject("Form " + Number(p), "Web Form");
            const long button = AddObject("Send " + Number(p), "Submit");
            objects += 3;
            AddMember(page, form);
            AddMember(form, button);
            const std::vector<long>& own = columns[p % kTables];
            // The first page of a table holds all its columns, the second the key and some.
            const int boxes = p < kTables ? kColumnsPerTable : kColumnsPerTable / 2;
            for (int b = 0; b < kBoxesPerForm && b < boxes; ++b)
                AddBox(form, own[b], "EditBox", b % 3 == 0 ? "'x'" : "");
            AddBox(form, button, "Button Submit", "");
            forms.push_back(form);
            buttons.push_back(button);
        }
        for (int p = 0; p < kPages; ++p) {
            CSubmitTargetsSet set(db);
            set.m_strFilter = "1 = 0";
            set.Open();
            set.AddNew();
            set.m_FormingMatterID = forms[p];
            set.m_SubMatterID = buttons[p];
            set.m_FormType = "Web Form";
            set.m_Target_Address = "/shop/page" + Number((p + 1) % kPages) + ".htm";
            set.m_Target_Data_List = "Column " + Number(p % kTables) + " 1";
            set.Update();
            set.Close();
        }
        long owner = -1;
        for (int i = objects; i < kObjects; ++i) {
            const long object = AddObject("Customer Order " + Number(i), "Text");
            if (i % 10 == 0)
                owner = object;
            else if (owner > 0)
                AddMember(owner, object);
        }
        db->CommitTrans();
    }

private:
    static long AddObject(const CString& name, LPCTSTR type)
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "1 = 0";
        set.Open();
        set.AddNew();
        set.m_Name = name;
        set.m_FormShow_Name = name;
        set.m_Data_Type = type;
        set.Update();
        const long id = set.GetLastInsertedKey();
        set.Close();
        return id;
    }
    static void AddMember(long ownerId, long member)
    {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "1 = 0";
        set.Open();
        set.AddNew();
        set.m_Matter_ID = ownerId;
        set.m_SubMatter_ID = member;
        set.Update();
        set.Close();
    }
    static void AddBox(long formId, long item, LPCTSTR type, LPCTSTR reset)
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "1 = 0";
        set.Open();
        set.AddNew();
        set.m_FormingMatter_ID = formId;
        set.m_SubMatter_ID = item;
        set.m_Web_SubMatter_ID = item;
        set.m_Item_Type = type;
        set.m_ResetData = reset;
        set.Update();
        set.Close();
    }
};

std::unique_ptr<ModelFixture> g_model;
std::unique_ptr<OutlineModel> g_outline;

void MakeModel()
{
    if (!g_outline) {
        g_model = std::make_unique<ModelFixture>("Bench");
        g_outline = std::make_unique<OutlineModel>();
    }
}

void Outline(benchmark::State& state)
{
    MakeModel();
    for (auto _ : state) {
        CWebOutlineSurvey survey;
        survey.Collect();
        const CString text = BuildWebOutlineText(survey);
        if (text.Find("page199.htm") < 0)
            state.SkipWithError("a page is missing from the outline");
        benchmark::DoNotOptimize(text.GetLength());
    }
}

// The tables the survey and the text read, each walked once.
void TablesReadOnce(benchmark::State& state)
{
    MakeModel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BenchmarkReadRows<CMatterSet>());
        benchmark::DoNotOptimize(BenchmarkReadRows<CFormSubMatterSet>());
        benchmark::DoNotOptimize(BenchmarkReadRows<CMatterSubMatterSet>());
        benchmark::DoNotOptimize(BenchmarkReadRows<CProcessSet>());
        benchmark::DoNotOptimize(BenchmarkReadRows<CProcessMatterSet>());
        benchmark::DoNotOptimize(BenchmarkReadRows<CSubmitTargetsSet>());
        benchmark::DoNotOptimize(BenchmarkReadRows<CProcessSubProcessSet>());
    }
}

} // namespace

BENCHMARK(Outline)->Name("WebOutline200Pages/Outline")->Unit(benchmark::kMillisecond);
BENCHMARK(TablesReadOnce)->Name("WebOutline200Pages/TablesReadOnce")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_outline.reset();
    g_model.reset();
    return 0;
}
