#pragma once
// The model of the whole-project benchmark, written into a generator fixture's model database:
//   - a database of `tables` tables, each with an automatic key and `fieldsPerTable` - 1 further
//     fields (texts and longs in turn);
//   - `forms` form views on the menu, form f on table f: `itemsPerForm` items, of which four are
//     the buttons Save, Load, Delete Record and Close and the others edit boxes on the table's
//     fields (the last one reset from the two before it);
//   - `dialogs` dialogs on the menu, built like the forms on the tables after theirs;
//   - `trees` root objects, each with owners holding long members, filling the model up to
//     `objects` objects; `processes` processes, each on an owner of the trees, done by a clerk.
// The forms and dialogs hang below the first root, as a designer places them.

#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include <algorithm>
#include <string>
#include <vector>

struct WholeProjectShape
{
    long objects = 10000;
    long tables = 200;
    long fieldsPerTable = 19; // the key included
    long forms = 50;
    long itemsPerForm = 20;
    long dialogs = 0;
    long trees = 20;
    long processes = 500;

    // Forms of n items; a table has a field for each of a form's edit boxes (the four buttons
    // aside), and the model grows by the fields added, so that the trees keep their objects.
    void WithItemsPerForm(long n)
    {
        itemsPerForm = n;
        const long fields = std::max(fieldsPerTable, n - 4 + 1);
        objects += tables * (fields - fieldsPerTable);
        fieldsPerTable = fields;
    }

    // The shape n times as large in every count but the fields of a table and the items of a form.
    WholeProjectShape Scaled(long n) const
    {
        WholeProjectShape shape = *this;
        shape.objects *= n;
        shape.tables *= n;
        shape.forms *= n;
        shape.dialogs *= n;
        shape.trees *= n;
        shape.processes *= n;
        return shape;
    }
};

// Writes the model; returns the number of objects written.
inline long AddWholeProjectModel(GeneratorFixture& model, const WholeProjectShape& shape)
{
    long id = 1;
    auto object = [&id](const std::string& name, LPCTSTR kind) {
        AddObjectRow(id, name.c_str(), kind);
        return id++;
    };
    ExecuteModelSql("BEGIN");
    const long database = object("Depot", "Database");
    std::vector<std::vector<long>> fields; // per table, its fields, key first
    std::vector<long> tables;
    for (long t = 0; t < shape.tables; ++t) {
        const long table = object("Table_" + std::to_string(t), "Database Table");
        AddMemberRow(database, table);
        tables.push_back(table);
        fields.emplace_back();
        for (long f = 0; f < shape.fieldsPerTable; ++f) {
            const long field = object("Field_" + std::to_string(t) + "_" + std::to_string(f),
                                      f == 0 ? "Database Auto Key" : f % 2 ? "Database Text" : "Long");
            AddMemberRow(table, field);
            fields.back().push_back(field);
        }
    }
    // The first root comes before the forms so that they can hang below it.
    const long firstRoot = object("Tree_0", "Object");
    static const char* const kButtons[][2] = {
        {"Save", "Button Save"}, {"Load", "Button Load"}, {"Remove", "Button Delete Record"}, {"Close", "Button Close"}};
    auto addForm = [&](long n, long table, LPCTSTR kind, const char* prefix) {
        const long form = object(prefix + std::to_string(n), kind);
        AddMemberRow(firstRoot, form);
        const std::vector<long>& own = fields[table % shape.tables];
        const long boxes = shape.itemsPerForm - 4;
        for (long i = 0; i < boxes; ++i) {
            const long field = own[1 + i % (own.size() - 1)];
            AddFormItemRow(form, field, "EditBox");
            GeneratorFixture::SetFormItemColumn(form, field, "Database_TableID",
                                                std::to_string(tables[table % shape.tables]).c_str());
        }
        for (const auto& button : kButtons) {
            const long item = object(std::string(button[0]) + "_" + std::to_string(n), button[1]);
            AddMemberRow(form, item);
            AddFormItemRow(form, item, button[1]);
            if (CString(button[1]) == "Button Delete Record")
                GeneratorFixture::SetFormItemColumn(form, item, "Run_A_Dialog_Form",
                                                    std::to_string(tables[table % shape.tables]).c_str());
        }
    };
    for (long f = 0; f < shape.forms; ++f)
        addForm(f, f, "Form On Menu", "Form_");
    for (long d = 0; d < shape.dialogs; ++d)
        addForm(d, shape.forms + d, "Dialog On Menu", "Dialog_");
    // The object trees fill the model up to its size: owners of 18 longs each.
    model.AddActor(3, "Administrator", "Administrator");
    model.AddActor(5, "Clerk", "Clerk");
    model.AddSubActor(3, 5);
    std::vector<long> owners;
    const long left = shape.objects - id + 1;
    for (long t = 0; t < shape.trees; ++t) {
        const long root = t == 0 ? firstRoot : object("Tree_" + std::to_string(t), "Object");
        const long end = id + left / shape.trees - (t == 0 ? 0 : 1);
        long owner = 0, members = 18;
        while (id < end) {
            if (members == 18) {
                owner = object("Part_" + std::to_string(t) + "_" + std::to_string(owners.size()), "Object");
                AddMemberRow(root, owner);
                owners.push_back(owner);
                members = 0;
            } else {
                AddMemberRow(owner, object("Value_" + std::to_string(members), "Long"));
                ++members;
            }
        }
    }
    for (long p = 1; p <= shape.processes; ++p) {
        const std::string name = "Process_" + std::to_string(p);
        model.AddProcess(p, name.c_str(), "Program Process", name.c_str());
        model.AddProcessObject(p, owners[(p * 7) % owners.size()]);
        model.AddProcessActor(p, 5);
    }
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    // The size of a designed form.
    ExecuteModelSql("UPDATE Matter SET X = 400, Y = 300 WHERE Data_Type IN ('Form On Menu', 'Dialog On Menu')");
    ExecuteModelSql("COMMIT");
    return id - 1;
}
