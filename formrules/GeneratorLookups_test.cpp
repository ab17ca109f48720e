#include "model/ModelService.h"

#include "common/ModelTables.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

TEST(GeneratorLookups, ItemsReferToThemselvesThroughEqualToOrTheirFilterRule)
{
    ModelFixture model;
    struct Row
    {
        long item;
        long equalTo;
        LPCTSTR rule;
    };
    const Row rows[] = {{5, 5, "x:1 - 2"},       {7, -1, "Total:7 + 1"}, {8, -1, "( :8) * 2"},
                        {9, -1, "Total:9 - 1"},  {10, -1, ":101+1"},     {11, -1, "  ( :11  +2)"},
                        {12, -1, ""}};
    for (const Row& r : rows) {
        AddFormItemRow(100, r.item, "EditBox");
        CString sql;
        sql.Format("UPDATE FORM_SUBMATTER SET Equal_To_Data = %ld, Filter_Rule = '%s' WHERE SubMatter_ID = %ld",
                   r.equalTo, r.rule, r.item);
        ExecuteModelSql(sql);
    }
    struct Case
    {
        long form;
        LPCTSTR item;
        BOOL self;
    };
    const Case cases[] = {{100, "5", TRUE},  {100, "7", TRUE},  {100, "8", TRUE},   {100, "9", FALSE},
                          {100, "10", FALSE}, {100, "11", TRUE}, {100, "12", FALSE}, {101, "7", FALSE},
                          {100, "99", FALSE}, {100, "7 OR 1 = 1", FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(theModelService.IsItemSelfReferenced(c.form, c.item), c.self) << c.item;
}

TEST(GeneratorLookups, CommandProcessesAreFoundByTheirObjectPrefix)
{
    ModelFixture model;
    auto addProcess = [&](LPCTSTR name, LPCTSTR category) {
        return model.AddRow<CProcessSet>([&](CProcessSet& s) {
            s.m_Name = name;
            s.m_Process_Category = category;
        });
    };
    const long run120 = addProcess("120::Run", "Program Command");
    addProcess("12::Show", "Program Form");
    const long do12 = addProcess("12::Do", "Program Command");
    EXPECT_EQ(theModelService.FindProgramCommandProcess(12), do12);
    EXPECT_EQ(theModelService.FindProgramCommandProcess(120), run120);
    EXPECT_EQ(theModelService.FindProgramCommandProcess(7), -1);
}

TEST(GeneratorLookups, NameListsPutTheParenthesisedNamesLast)
{
    struct Case
    {
        LPCTSTR list, result;
    };
    const Case cases[] = {
        {"A;B(x,y);C", "A;C;(B)"},
        {"A,B(x,y),C", "A;C;(B)"},  // commas only: the bracket's rest is dropped
        {"A, B(x, y) , C", "A;C;(B)"},
        {"", ""},
        {"B(x);D(y)", "(B;D)"},
        {"B;A;B(x)", "A;(B)"},      // a name seen plain moves to the group
        {"A; ;A", "A;A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theModelService.GroupParenthesisedNames(c.list), CString(c.result)) << c.list;
}

TEST(GeneratorLookups, ListFunctionsAreCalledByTheirExactName)
{
    ModelFixture model;
    ExecuteModelSql("DELETE FROM USER_FUNCTION_TYPE_DEFINITION");
    auto addFunction = [&](LPCTSTR name, LPCTSTR classes) {
        model.AddRow<CUser_Function_Type_DefinitionSet>([&](CUser_Function_Type_DefinitionSet& s) {
            s.m_Function_Name = name;
            s.m_Parameter_Number = 1;
            s.m_String_To_Parameter_Classes = classes;
        });
    };
    addFunction("Sum_of", "(List) values");
    addFunction("total", "(List) values");
    addFunction("Avg", "(list) values");
    addFunction("", "(List) values");
    struct Case
    {
        LPCTSTR text;
        BOOL uses;
    };
    const Case cases[] = {{"Total(Sum_of(x))", TRUE}, {"y = Sum_of (x)", TRUE}, {"a + (b)", FALSE},
                          {"Total(x)", FALSE},        {"Avg(x)", FALSE},        {"Sum_of", FALSE},
                          {"", FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(theModelService.UsesListFunction(c.text), c.uses) << c.text;
}
