// Every name that the generated program writes for itself, put in every place a designer names
// something: the identifiers of a project that Window Software writes for a small model (those
// that do not come from the model's own names), SQLite's keywords as SQLite lists them, and its
// row id's names in three letter cases. Each is put, many to a model, as a table, a field, a root
// object, a sub-object, a form, a dialog, a process called from a workflow and a data assignment,
// and as the project's name; whatever the preparation of Generate refuses must already be refused
// where the name is typed (the new object's name box, the process form, the project name box), so
// that nothing is refused only after the designer has gone on. Which of the accepted names build
// and store is the building half of the sweep (DesignerNamesProgramTest.
// AcceptedNamesOfTheSweepBuildAndStore; tools/name-sweep.sh runs both halves whole).

#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemNameHarvest.h"

#include "common/CodeNames.h"
#include "common/Globals.h"
#include "common/TextConversions.h"
#include "generator/CodeGenerator.h"
#include "platform/core/Path.h"
#include "platform/db/SqlQuote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Rows written many to a statement: one statement a row would take most of the test's time.
void InsertRows(const CString& head, const std::vector<CString>& rows)
{
    for (size_t at = 0; at < rows.size(); at += 400) {
        CString sql = head;
        for (size_t i = at; i < rows.size() && i < at + 400; ++i)
            sql += (i == at ? "" : ",") + rows[i];
        ExecuteModelSql(sql);
    }
}

// The ids that a refusal names ("(ID = n)" or "(id= n)"), in its order.
std::vector<long> IdsIn(const CString& refusal)
{
    std::vector<long> ids;
    for (const char* mark : {"ID = ", "(id= "})
        for (int at = refusal.Find(mark); at >= 0; at = refusal.Find(mark, at + 1)) {
            long id = -1;
            if (TryTextToLong(refusal.Mid(at + (int)strlen(mark)).SpanIncluding("0123456789"), id))
                ids.push_back(id);
        }
    return ids;
}

// What the preparation's refusals say of the sweep's names: the ids of the elements whose own name
// it refused (a name judged alone, "Error! The name of ..." with its id, or one that meets one of
// the fixture's names or the frame's, the project's or a fixed set's files and classes: the only
// one of the sweep's ids it names), and every refusal that names none of the sweep's ids. Two of
// the sweep's names that would be one are left aside: the many names put in one place here meet
// each other ("Add" and "ADD"), which no designer typing one name meets.
struct CReadRefusals
{
    std::set<long> ids;
    std::vector<std::string> unread;
};

CReadRefusals ReadRefusals(const std::vector<CString>& refusals, long firstId)
{
    CReadRefusals read;
    for (const CString& refusal : refusals) {
        const std::vector<long> ids = IdsIn(refusal);
        std::vector<long> sweep;
        std::copy_if(ids.begin(), ids.end(), std::back_inserter(sweep), [&](long id) { return id >= firstId; });
        if (refusal.Find("Error! The name of ") == 0 && !ids.empty())
            read.ids.insert(ids.front());
        else if (sweep.size() == 1)
            read.ids.insert(sweep.front());
        else if (sweep.empty())
            read.unread.push_back(refusal.Str());
    }
    return read;
}

// A place where a designer names an object: its data type and the object that holds it (-1: a
// root object).
struct CObjectSlot
{
    const char* what;
    const char* dataType;
    long owner;
};

const CObjectSlot kObjectSlots[] = {
    {"a table of the database", "Database Table", 40},
    {"a field of a table", "Text", 20},
    {"a root object", "Object", -1},
    {"a sub-object", "Text", 12},
    {"a form", "Form On Menu", 12},
    {"a dialog", "Dialog", 12},
};

const long kFirstId = 100000;

// What the preparation's one box of refused names says of the sweep's names.
CReadRefusals GenerateRefusals(const GeneratorFixture& model)
{
    std::vector<CString> refusals;
    for (const CString& box : model.BoxTexts()) {
        if (box.Find(NameRefusalsBox({})) != 0)
            continue;
        for (int at = box.Find("\n\nError"); at >= 0;) {
            const int next = box.Find("\n\nError", at + 2);
            refusals.push_back(box.Mid(at + 2, next < 0 ? box.GetLength() - at - 2 : next - at - 2));
            at = next;
        }
    }
    return ReadRefusals(refusals, kFirstId);
}

// The names that the preparation refused and the place did not where they were typed; every
// refusal must name one of the sweep's names, and some of the sweep's names (its words of C++)
// are refused in every place.
std::vector<std::string> OnlyAtGenerate(const GeneratorFixture& model, const std::vector<CString>& names,
                                        const std::set<std::string>& refusedTyped, const char* what)
{
    const CReadRefusals read = GenerateRefusals(model);
    EXPECT_TRUE(read.unread.empty()) << what << ": " << ::testing::PrintToString(read.unread);
    EXPECT_FALSE(read.ids.empty()) << what << ": no refusal read";
    std::vector<std::string> only;
    for (long id : read.ids)
        if (id >= kFirstId && id - kFirstId < (long)names.size() && !refusedTyped.count(names[(size_t)(id - kFirstId)].Str()))
            only.push_back(names[(size_t)(id - kFirstId)].Str());
    return only;
}

class NameSweepTest : public OrvoTest
{
protected:
    void SetUp() override { NativeLanguageMode = 0; }
    SavedValue<int> m_language{NativeLanguageMode};
};

} // namespace

// Each object place: the names typed for new objects there ("A New Object", the field list) are
// judged on the model as it stands; then all of them are put there at once and Generate prepares
// the model. Every name it refuses was refused where it was typed.
TEST_F(NameSweepTest, EveryObjectNameThatGenerateRefusesIsRefusedWhereItIsTyped)
{
    const std::vector<CString>& names = HarvestedGeneratedNames();
    ASSERT_GT(names.size(), 500u);
    for (const CObjectSlot& slot : kObjectSlots) {
        GeneratorFixture model;
        AddStartWorkflowFixture(model);
        std::set<std::string> refusedTyped;
        for (const CString& name : names)
            if (!TypedNewObjectNameRefusals(slot.owner, {name}, slot.dataType).empty())
                refusedTyped.insert(name.Str());
        std::vector<CString> objects, members;
        for (size_t i = 0; i < names.size(); ++i) {
            const long id = kFirstId + (long)i;
            // As "A New Object" makes it: the name alone, the programming name made of it.
            objects.push_back("(" + IntToText(id) + ", " + QuotedSqlText(names[i]) + ", '', " + QuotedSqlText(names[i]) +
                              ", " + QuotedSqlText(slot.dataType) + ")");
            if (slot.owner >= 0)
                members.push_back("(" + IntToText(slot.owner) + ", " + IntToText(id) + ")");
        }
        InsertRows("INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name, FormShow_Name, Data_Type) VALUES ",
                   objects);
        InsertRows("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES ", members);
        model.ClearBoxes();
        auto generator = model.Prepare("Sweep");
        const std::vector<std::string> onlyAtGenerate = OnlyAtGenerate(model, names, refusedTyped, slot.what);
        EXPECT_TRUE(onlyAtGenerate.empty()) << slot.what << ": " << ::testing::PrintToString(onlyAtGenerate);
    }
}

// The same for processes: a process called from the workflow of Sell (a method of the class of
// Order, whose workflow method calls it) and a data assignment linked to Order, each named in the
// process form; and the project's name, judged in its name box and again as Generate prepares.
TEST_F(NameSweepTest, EveryProcessAndProjectNameThatGenerateRefusesIsRefusedWhereItIsTyped)
{
    const std::vector<CString>& names = HarvestedGeneratedNames();
    for (const char* category : {"Process", "Data Assignment"}) {
        GeneratorFixture model;
        AddStartWorkflowFixture(model);
        const BOOL called = CString(category) == "Process";
        std::vector<CString> processes, links, calls;
        for (size_t i = 0; i < names.size(); ++i) {
            const CString id = IntToText(kFirstId + (long)i);
            processes.push_back("(" + id + ", " + QuotedSqlText(names[i]) + ", " + QuotedSqlText(category) + ", " +
                                QuotedSqlText(names[i]) + ")");
            if (called) {
                links.push_back("(1, " + id + ")");
                calls.push_back("(" + id + ", 1, " + id + ", 0)");
            } else {
                links.push_back("(" + id + ", 12)");
            }
        }
        InsertRows("INSERT INTO PROCESS (Process_ID, Name, Process_Category, Programming_Name) VALUES ", processes);
        if (called) {
            InsertRows("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES ", links);
            InsertRows("INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID, Concurrent) VALUES ",
                       calls);
        } else {
            InsertRows("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES ", links);
        }
        std::set<std::string> refusedTyped;
        for (size_t i = 0; i < names.size(); ++i)
            if (!TypedProcessNameRefusal(kFirstId + (long)i, names[i], names[i], category).IsEmpty())
                refusedTyped.insert(names[i].Str());
        model.ClearBoxes();
        auto generator = model.Prepare("Sweep");
        const std::vector<std::string> onlyAtGenerate = OnlyAtGenerate(model, names, refusedTyped, category);
        EXPECT_TRUE(onlyAtGenerate.empty()) << category << ": " << ::testing::PrintToString(onlyAtGenerate);
    }

    // The project's name: the box's judge is the preparation's first check; what the preparation
    // finds beside it (the project's classes against the frames') must be found in the box too.
    GeneratorFixture model;
    AddStartWorkflowFixture(model);
    std::vector<std::string> onlyAtGenerate;
    for (size_t i = 0; i < names.size(); i += 25) {
        const CString& name = names[i];
        if (!CCodeGenerator::ProjectNameRefusal(name).IsEmpty())
            continue;
        model.ClearBoxes();
        auto generator = model.Prepare(name);
        const CReadRefusals read = GenerateRefusals(model);
        if (!read.ids.empty() || !read.unread.empty() || generator->m_bDataError)
            onlyAtGenerate.push_back(name.Str());
    }
    for (const CString& name : {CString("CONVERT"), CString('P', 240), CString('P', 250)})
        EXPECT_FALSE(CCodeGenerator::ProjectNameRefusal(name).IsEmpty()) << name.Left(20);
    EXPECT_TRUE(onlyAtGenerate.empty()) << ::testing::PrintToString(onlyAtGenerate);
}
