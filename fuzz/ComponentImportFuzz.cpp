// Fuzz target component_import: the import of a component text into a small model.
//
// Input: a plain component text (an options line may come first, see FuzzSupport.h). It is
// imported into a fresh copy of a model that holds a "Database" with the table Clients (field
// Client Name) and a form Orders, so that both new and reused elements are met. An import ended
// by an element block must leave the model's rows as they were; a completed import must leave
// every form item on a form that exists. Nothing is written to files but the model copy.

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "diagram/TreeView.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/Path.h"

#include <array>
#include <cstdlib>
#include <set>

namespace {

template <class TSet>
long CountRows()
{
    TSet set(theModelDatabase.m_pDatabase);
    set.Open();
    long count = 0;
    for (; !set.IsEOF(); set.MoveNext())
        ++count;
    set.Close();
    return count;
}

// Form items whose form is no Matter row.
long CountItemsWithoutForm()
{
    std::set<long> matters;
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            matters.insert(set.m_Matter_ID);
        set.Close();
    }
    long count = 0;
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        count += matters.count(set.m_FormingMatter_ID) == 0;
    set.Close();
    return count;
}

void Execute(const char* sql)
{
    theModelDatabase.m_pDatabase->ExecuteSQL(sql);
}

// The small model, made once per process; each input gets a fresh copy of it.
const CString& FixtureModel()
{
    static CString path;
    if (!path.IsEmpty())
        return path;
    path = FuzzFolder() + "fixture.mdb";
    if (!AfxCopyFile(ProgramDirectory + "/res/empty.mdb", path, FALSE))
        std::abort();
    ModelConnectString = "ODBC;DRIVER=SQLite3;Database=" + path + ";";
    if (!theModelDatabase.OpenIfClosed())
        std::abort();
    Execute("INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Data_Type) VALUES (1, 'Database', 'Database', 'Database')");
    Execute("INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Data_Type) VALUES (2, 'Clients', 'Clients', 'Database Table')");
    Execute("INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Data_Type) VALUES (3, 'Client Name', 'Client Name', 'Text')");
    Execute("INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Data_Type) VALUES (4, 'Orders', 'Orders', 'Form')");
    Execute("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (1, 2)");
    Execute("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (2, 3)");
    Execute("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type) VALUES (4, 3, 'EditBox')");
    theModelDatabase.Close();
    return path;
}

std::array<long, 5> RowCounts()
{
    return {CountRows<CMatterSet>(), CountRows<CMatterSubMatterSet>(), CountRows<CFormAndTransferSet>(),
            CountRows<CFormSubMatterSet>(), CountRows<CActorSet>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    const CString& fixture = FixtureModel();
    const CString working = FuzzFolder() + "working.mdb";
    if (!AfxCopyFile(fixture, working, FALSE))
        std::abort();
    ModelConnectString = "ODBC;DRIVER=SQLite3;Database=" + working + ";";
    if (!theModelDatabase.OpenIfClosed())
        std::abort();
    const std::array<long, 5> before = RowCounts();
    CString text(std::string(input.Content()));
    try {
        CTreeView view;
        const BOOL completed = view.ImportComponentText(text);
        if (!completed && RowCounts() != before)
            std::abort();
        if (completed && CountItemsWithoutForm() != 0)
            std::abort();
    } catch (const FuzzProgramExit&) {
    }
    theModelDatabase.Close();
    return 0;
}
