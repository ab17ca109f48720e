#pragma once
// A copy of the empty model for a benchmark, filled through the SQLite C API: a failure ends the
// benchmark program with a message.

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "platform/core/Path.h"
#include "platform/core/String.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

inline void BenchmarkExec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error ? error : "");
        std::exit(1);
    }
}

// Copies the empty model beside the program to the path and opens the copy.
inline sqlite3* OpenEmptyModelCopy(const CString& path)
{
    if (!AfxCopyFile(ProgramDirectory + "/res/empty.mdb", path, FALSE)) {
        std::fprintf(stderr, "no empty model beside the program\n");
        std::exit(1);
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", path.GetString());
        std::exit(1);
    }
    return db;
}

// Opens a record set of the model (or of the database db) under a filter and reads every row; the
// number of rows. The plain work that benchmarks set beside the code they measure.
template <class TSet>
long BenchmarkReadRows(const CString& filter = CString(), CDatabase* db = nullptr)
{
    TSet set(db ? db : theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    long rows = 0;
    for (; !set.IsEOF(); set.MoveNext())
        ++rows;
    set.Close();
    return rows;
}

// ---- The model of the preparation benchmarks ----
#include "testing/TempFolder.h"

// A model as the code generator's preparation reads it, in a temporary folder:
//   - objects 1 to 100 are database tables, 101 to 100 + forms are forms (form views, dialogs and
//     their menu kinds in turn), every later object up to `objects` is a field, a member of table
//     (id % 100) + 1: the first field of each table its automatic key, the others of the types
//     Long, Text, Number and Date in turn;
//   - every form has `itemsPerForm` items on fields of its own, in order: edit boxes (the Number
//     fields as "EditBox_2"), every fourth hidden by a condition on the form's first Long field,
//     which also filters the form's data, every fifth reset from the field of its type before it;
//     near the end a move button, a select button loading a rule on two Long fields from the
//     first one's table, two combo boxes, a list box, a grid, and the buttons OK and Cancel; each
//     form returns its first two items;
//   - processes 1 to `processes`, each on an object and called by another, and `calls` calls of
//     them in workflows.
struct PreparationModelShape
{
    long objects = 10000;
    long processes = 3000;
    long calls = 6000;
    long forms = 200;
    long itemsPerForm = 25;
};

class PreparationBenchmarkModel
{
public:
    static constexpr long kTables = 100;

    explicit PreparationBenchmarkModel(const PreparationModelShape& shape) : m_shape(shape)
    {
        m_path = m_folder.File("Preparation.mdb");
        sqlite3* db = OpenEmptyModelCopy(m_path);
        BenchmarkExec(db, "BEGIN");
        AddObjects(db);
        AddForms(db);
        AddProcesses(db);
        BenchmarkExec(db, "COMMIT");
        sqlite3_close(db);
    }

    CString Path() const { return m_path; }
    CString ConnectText() const { return "ODBC;DRIVER=SQLite3;Database=" + m_path + ";"; }
    long ItemCount() const { return m_shape.forms * m_shape.itemsPerForm; }

    // The programming name of an object: the label name of an item in a condition.
    static std::string ObjectName(long id)
    {
        if (id <= kTables)
            return "Table_" + std::to_string(id);
        return "Field_" + std::to_string(id);
    }
    static std::string Label(long id) { return ObjectName(id) + ":" + std::to_string(id); }

private:
    long FirstField() const { return kTables + m_shape.forms + 1; }
    // The first field of each table is its key; the items begin after the keys.
    long FirstItem() const { return FirstField() + kTables; }

    void AddObjects(sqlite3* db) const
    {
        static const char* const kFormKinds[] = {"Form On Menu", "Form", "Dialog", "Dialog On Menu"};
        static const char* const kFieldTypes[] = {"Long", "Text", "Number", "Date"};
        for (long id = 1; id <= m_shape.objects; ++id) {
            const std::string n = std::to_string(id);
            std::string type, name = ObjectName(id);
            if (id <= kTables)
                type = "Database Table";
            else if (id < FirstField())
                type = kFormKinds[id % 4], name = "Form_" + n;
            else if (id < FirstItem())
                type = "Database Auto Key", name = "Key_" + n;
            else
                type = kFieldTypes[id % 4];
            BenchmarkExec(db, "INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name, FormShow_Name, Data_Type) "
                              "VALUES (" + n + ", '" + name + "', '" + name + "', '" + name + "', '" + type + "')");
            if (id >= FirstField())
                BenchmarkExec(db, "INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (" +
                                      std::to_string(id % kTables + 1) + ", " + n + ")");
        }
    }

    void AddForms(sqlite3* db) const
    {
        const long items = m_shape.itemsPerForm;
        for (long f = 0; f < m_shape.forms; ++f) {
            const long form = kTables + 1 + f;
            const long first = FirstItem() + f * items;
            const std::string formText = std::to_string(form);
            const long firstLong = first + (4 - first % 4) % 4; // the form's first Long field
            BenchmarkExec(db, "INSERT INTO Form_And_Transfer (FormingMatter_ID, Dialog_Return_Variables) VALUES (" +
                                  formText + ", '" + Label(first) + ";" + Label(first + 1) + "')");
            for (long j = 0; j < items; ++j) {
                const long item = first + j;
                std::string kind = item % 4 == 2 ? "EditBox_2" : "EditBox";
                if (j == items - 8)
                    kind = "Button Move";
                else if (j == items - 7)
                    kind = "Button Select";
                else if (j == items - 6 || j == items - 5)
                    kind = "ComboBox";
                else if (j == items - 4)
                    kind = "ListBox";
                else if (j == items - 3)
                    kind = "Grid Table";
                else if (j == items - 2)
                    kind = "Button OK";
                else if (j == items - 1)
                    kind = "Button Cancel";
                std::string hiding = "FALSE", reset, filter;
                if (kind.rfind("EditBox", 0) == 0) {
                    if (j % 4 == 1)
                        hiding = Label(firstLong) + " > 1";
                    if (j >= 4 && j % 5 == 4)
                        reset = Label(item - 4); // a field of the same type
                    if (item == firstLong)
                        filter = Label(item) + " > 0";
                }
                long opens = -1; // the table a select button loads its rule from
                std::string special;
                if (kind == "Button Move")
                    special = ":" + std::to_string(first) + ";;";
                if (kind == "Button Select") {
                    opens = firstLong % kTables + 1;
                    filter = Label(firstLong) + " = " + Label(firstLong + 4);
                }
                BenchmarkExec(db, "INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type, "
                                  "Condition_Of_Hiding, ResetData, Filter_Rule, Group_ID, Run_A_Dialog_Form, "
                                  "Form_Special) VALUES (" +
                                      formText + ", " + std::to_string(item) + ", '" + kind + "', '" + hiding + "', '" +
                                      reset + "', '" + filter + "', '" + std::to_string(item) + "', " +
                                      std::to_string(opens) + ", '" + special + "')");
            }
        }
    }

    void AddProcesses(sqlite3* db) const
    {
        for (long id = 1; id <= m_shape.processes; ++id) {
            const std::string n = std::to_string(id);
            BenchmarkExec(db, "INSERT INTO PROCESS (Process_ID, Name, Process_Category, Programming_Name) VALUES (" + n +
                                  ", 'Process " + n + "', 'Program Process', 'Process_" + n + "')");
            BenchmarkExec(db, "INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (" + n + ", " +
                                  std::to_string(id * 3 % m_shape.objects + 1) + ")");
            if (id > 1)
                BenchmarkExec(db, "INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (" +
                                      std::to_string(id / 2) + ", " + n + ")");
        }
        for (long tag = 1; tag <= m_shape.calls; ++tag)
            BenchmarkExec(db, "INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID) VALUES (" +
                                  std::to_string(tag) + ", " + std::to_string(tag % m_shape.processes + 1) + ", " +
                                  std::to_string(tag * 7 % m_shape.processes + 1) + ")");
    }

    PreparationModelShape m_shape;
    TempFolder m_folder;
    CString m_path;
};
