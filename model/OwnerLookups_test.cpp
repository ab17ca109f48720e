#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

namespace {

long AddObject(ModelFixture& model, LPCTSTR name, LPCTSTR dataType)
{
    return model.AddRow<CMatterSet>([&](CMatterSet& s) {
        s.m_Name = name;
        s.m_Data_Type = dataType;
    });
}

long AddProcess(ModelFixture& model, LPCTSTR name)
{
    return model.AddRow<CProcessSet>([&](CProcessSet& s) { s.m_Name = name; });
}

void AddSubProcess(ModelFixture& model, long parent, long child)
{
    model.AddRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& s) {
        s.m_Process_ID = parent;
        s.m_Sub_ID = child;
    });
}

void AddProcessObject(ModelFixture& model, long process, long object)
{
    model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = process;
        s.m_Matter_ID = object;
    });
}

void AddRule(ModelFixture& model, LPCTSTR itemName, LPCTSTR className)
{
    model.AddRow<CSystemDefinedNameSet>([&](CSystemDefinedNameSet& s) {
        s.m_List_Name = "Object Returning Value Rule";
        s.m_Item_Name = itemName;
        s.m_Class_Name = className;
    });
}

CString Applied(LPCTSTR name)
{
    CString text = name;
    theModelService.ApplyReturningValueRule(text);
    return text;
}

} // namespace

TEST(OwnerLookups, TheReturningValueRuleReplacesTheLastCharacterOrAppends)
{
    ModelFixture model;
    theModelDatabase.m_pDatabase->ExecuteSQL("DELETE FROM System_Defined_Name WHERE List_Name = 'Object Returning Value Rule'");
    EXPECT_EQ(Applied("Order"), "Order");

    AddRule(model, "q", "ignored");
    AddRule(model, "y", "ies");
    AddRule(model, "", "s");
    AddRule(model, "表", "列表");
    struct Case { LPCTSTR name; LPCTSTR applied; };
    const Case cases[] = {
        {"Category", "Categories"},
        {"Order", "Orders"},
        {"Box   ", "Boxs"},
        // The last character of a Chinese name is the whole character, not its last byte.
        {"订单表", "订单列表"},
        {"订单", "订单s"},
        {"   ", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Applied(c.name), c.applied) << c.name;

    // A later row overrides an earlier one.
    AddRule(model, "y", "ys");
    EXPECT_EQ(Applied("Day"), "Days");
}

TEST(OwnerLookups, TheOwnerOfAMemberComesWithItsDataType)
{
    ModelFixture model;
    long owner = AddObject(model, "Order", "Folder");
    long member = AddObject(model, "Price", "Double");
    long stray = AddObject(model, "Stray", "Double");
    model.AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& s) {
        s.m_Matter_ID = owner;
        s.m_SubMatter_ID = member;
    });
    model.AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& s) {
        s.m_Matter_ID = 900;
        s.m_SubMatter_ID = stray;
    });

    CString type = "old";
    EXPECT_EQ(theModelService.GetOwnerMatter(member, type), owner);
    EXPECT_EQ(type, "Folder");
    EXPECT_EQ(theModelService.GetOwnerMatter(owner, type), -1);
    EXPECT_EQ(type, "");
    // The owner's row is missing: its id, without a type.
    EXPECT_EQ(theModelService.GetOwnerMatter(stray, type), 900);
    EXPECT_EQ(type, "");
}

TEST(OwnerLookups, TheObjectOfAProcessIsFoundUpTheProcessTree)
{
    ModelFixture model;
    long table = AddObject(model, "Orders", "Database Table");
    long form = AddObject(model, "Order Form", "Form View");
    long top = AddProcess(model, "Top");
    long placed = AddProcess(model, "Place");
    long inner = AddProcess(model, "Check");
    long seven = AddProcess(model, "Seventh");
    long lonely = AddProcess(model, "Lonely");
    long loopA = AddProcess(model, "Loop A");
    long loopB = AddProcess(model, "Loop B");
    AddSubProcess(model, top, placed);
    AddSubProcess(model, placed, inner);
    AddSubProcess(model, loopA, loopB);
    AddSubProcess(model, loopB, loopA);
    AddProcessObject(model, placed, table);
    AddProcessObject(model, seven, form);

    struct Case { long process; long start; long matter; LPCTSTR type; long startAfter; };
    const Case cases[] = {
        // Found at the process itself; the start becomes its parent all the same.
        {placed, -1, table, "Database Table", top},
        // Found at the parent; the start is the first parent reached.
        {inner, -1, table, "Database Table", placed},
        // A start process of its own is where the walk begins; it stays as it was.
        {inner, seven, form, "Form View", seven},
        {top, -1, -1, "", -1},
        {lonely, -1, -1, "", -1},
        // A cycle of parents ends the climb without an object.
        {loopA, -1, -1, "", loopB},
        {loopB, loopA, -1, "", loopA},
    };
    for (const Case& c : cases) {
        long start = c.start;
        CString type = "old";
        EXPECT_EQ(theModelService.GetProcessMatter(c.process, start, type), c.matter) << c.process << " from " << c.start;
        EXPECT_EQ(type, c.type) << c.process << " from " << c.start;
        EXPECT_EQ(start, c.startAfter) << c.process << " from " << c.start;
    }

    struct Found { long process; long owner; long matter; };
    const Found found[] = {
        {inner, placed, table}, {placed, placed, table}, {top, -1, -2}, {loopA, -1, -2}, {0, 0, -2}, {-4, -4, -2},
    };
    for (const Found& f : found) {
        long matter = -2;
        EXPECT_EQ(theModelService.FindProcessWithMatter(f.process, matter), f.owner) << f.process;
        EXPECT_EQ(matter, f.matter) << f.process;
    }
}

TEST(OwnerLookups, AColonReferenceIsTheNameAfterAColonWithoutFurtherDigits)
{
    struct Case { LPCTSTR name; LPCTSTR text; BOOL refers; };
    const Case cases[] = {
        {"12", "a:12;", TRUE},
        {"12", "a:123", FALSE},
        {"12", "a:123:12", TRUE},
        {"12", "a:", FALSE},
        {"12", "12", FALSE},
        {"12", ":12", TRUE},
        {"12", "x:1", FALSE},
        {"", ":12", FALSE},
        {"12", "", FALSE},
        // The next colon may lie inside the part just compared.
        {"123", ":1;:123", TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theModelService.HasColonReference(c.name, c.text), c.refers) << c.name << " in " << c.text;
}
