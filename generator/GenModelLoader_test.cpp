// The loaders of actors, process actors, data types, workflow states, class sources, inheritance
// and defined names, called as the preparation calls them.

#include "generator/GenModelLoader.h"

#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "common/ListText.h"
#include "platform/core/ObList.h"
#include "testing/OrvoTest.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A list that deletes its records when the test ends; Add makes records as the preparation's
// own phases do, given the first number every list keys its records by (FindRecord's key).
struct RecordList
{
    CObList list;
    ~RecordList() { DeleteAllObjects(&list); }
    std::vector<CGenMatterRecord*> Records() { return GeneratorFixture::Records(&list); }
    CGenMatterRecord* Add(long number1)
    {
        auto* record = new CGenMatterRecord;
        record->m_nNumber1 = number1;
        list.AddTail(record);
        return record;
    }
};

class GenModelLoaderTest : public OrvoTest
{
protected:
    GenModelLoaderTest() { m_model.EmptyAllTables(); }

    GeneratorFixture m_model;
    CGenModelLoader m_loader;
};

TEST_F(GenModelLoaderTest, LoadsActorsWithTheirLinks)
{
    m_model.AddActor(3, "Administrator", "Admin");
    m_model.AddActor(4, "Self", "Self");
    m_model.AddActor(5, "ADMINISTRATOR", "Admin2");
    m_model.AddActor(6, "Clerk", "Clerk");
    m_model.AddSubActor(3, 6);
    m_model.AddSubActor(4, 4);
    CString administrator;
    RecordList actors, links;

    m_loader.LoadActors(administrator, &actors.list, &links.list);

    EXPECT_EQ(administrator, "ADMINISTRATOR:5");
    std::vector<CGenMatterRecord*> a = actors.Records();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(ActorProgrammingNameOf(*a[0]), "Admin");
    EXPECT_EQ(ActorDescriptionOf(*a[0]), "About Administrator");
    // Sub-actors are no longer top-level; an actor of its own is its own sub-actor.
    EXPECT_EQ(ActorIsTopLevel(*a[0]), 1);
    EXPECT_EQ(ActorIsTopLevel(*a[1]), 0);
    EXPECT_EQ(ActorIsTopLevel(*a[2]), 1);
    EXPECT_EQ(ActorIsTopLevel(*a[3]), 0);
    std::vector<CGenMatterRecord*> l = links.Records();
    ASSERT_EQ(l.size(), 4u);
    // The top-level links stand first, in reverse actor order.
    EXPECT_EQ(ActorLinkActorOf(*l[0]), -1);
    EXPECT_EQ(ActorLinkSubActorOf(*l[0]), 5);
    EXPECT_EQ(ActorLinkSubActorNameOf(*l[0]), "ADMINISTRATOR");
    EXPECT_EQ(ActorLinkSubActorOf(*l[1]), 3);
    EXPECT_EQ(ActorLinkActorNameOf(*l[2]), "Administrator");
    EXPECT_EQ(ActorLinkSubActorNameOf(*l[2]), "Clerk");
    EXPECT_EQ(ActorLinkDescriptionOf(*l[2]), "About Clerk");
    EXPECT_EQ(ActorLinkActorNameOf(*l[3]), "Self");
    EXPECT_EQ(ActorLinkSubActorNameOf(*l[3]), "Self");
}

TEST_F(GenModelLoaderTest, GivesEveryProcessActorTheActorListOfItsProcess)
{
    m_model.AddActor(3, "A", "A_P");
    m_model.AddActor(5, "B", "B_P");
    m_model.AddProcessActor(10, 3);
    m_model.AddProcessActor(11, 5);
    m_model.AddProcessActor(10, 5);
    m_model.AddWorkflowCall(100, 1, 11);
    m_model.AddWorkflowCall(101, 1, 10, TRUE);
    m_model.AddWorkflowCall(102, 2, 10, FALSE);
    CString administrator;
    RecordList actors, links, processActors;
    m_loader.LoadActors(administrator, &actors.list, &links.list);

    m_loader.LoadProcessActors(&processActors.list, &actors.list);

    std::vector<CGenMatterRecord*> p = processActors.Records();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(ProcessActorNameOf(*p[0]), "A");
    EXPECT_EQ(ProcessActorProgrammingNameOf(*p[0]), "A_P");
    EXPECT_EQ(ProcessActorListOf(*p[0]), "A:3;B:5");
    EXPECT_EQ(ProcessActorListOf(*p[2]), "A:3;B:5");
    EXPECT_EQ(ProcessActorListOf(*p[1]), "B:5");
    // The Concurrent flag of the first call of the process.
    EXPECT_EQ(ProcessActorConcurrentOf(*p[0]), 1);
    EXPECT_EQ(ProcessActorConcurrentOf(*p[1]), 0);
}

TEST_F(GenModelLoaderTest, GivesDataTypesTheInitialValueOfTheirClass)
{
    struct Case
    {
        const char* type;
        const char* className;
        const char* initialValue;
        const char* expected;
    };
    const Case cases[] = {{"Qty", "long", "", "0"},          {"Count", "int", "", "0"},
                          {"Text", "CString", "", "\"\""},   {"Price", "double", "", "0.0"},
                          {"When", "CTime", "", ""},         {"Seven", "long", "7", "7"}};
    for (const Case& c : cases) {
        ExecuteModelSql(CString("INSERT INTO User_Data_Type_Definition (Data_Type, Class_Name, Data_Initial_Value, "
                                "Data_SQL_Code) VALUES ('") +
                        c.type + "', '" + c.className + "', '" + c.initialValue + "', 'Long')");
    }
    ExecuteModelSql("INSERT INTO User_Data_Type_Definition (Data_Type, Class_Name, Data_SQL_Code) "
                    "VALUES ('Database Key Text', 'CString', 'Text(50)')");
    RecordList types;
    m_loader.LoadUserDataTypes(&types.list);
    std::vector<CGenMatterRecord*> t = types.Records();
    ASSERT_EQ(t.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(DataTypeInitialValueOf(*t[i]), cases[i].expected) << cases[i].type;
        EXPECT_EQ(DataTypeSqlCodeOf(*t[i]), "Long");
    }
    EXPECT_EQ(DataTypeSqlCodeOf(*t.back()), "Text(255) NULL");
    EXPECT_TRUE(m_model.BoxTexts().empty());

    AddDataTypeRow("", "long");
    RecordList again;
    m_loader.LoadUserDataTypes(&again.list);
    EXPECT_EQ(again.Records().size(), std::size(cases) + 2);
    const CString error = "Error! A data type name is empty in 'User Data Type Definition Set'";
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{error});
    EXPECT_GE(m_model.LogText().Find(error), 0);
}

TEST_F(GenModelLoaderTest, RepairsOrDeletesStatesWithoutAName)
{
    ExecuteModelSql("INSERT INTO [PROJECT_INFO] (Project_Name, Start_State_Tag, Proc_Tag_To_Start_GSTest) "
                    "VALUES ('P', 210, 77)");
    m_model.AddProcess(9, "Pay", "Program Process", "Pay");
    m_model.AddWorkflowCall(100, 1, 9);
    m_model.AddState(200, 1, "");
    m_model.AddState(201, 1, "");
    m_model.AddState(210, 1, "Order Placed");
    ExecuteModelSql("UPDATE WORKFLOW_STATE SET Condition = 'x > 1' WHERE Tag = 210");
    m_model.AddStateLink(300, 1, 200, 100);
    CString startName;
    long startProcess = -1, globalTestTag = -1;
    RecordList states;

    m_loader.LoadWorkflowStates(startName, startProcess, -1, globalTestTag, &states.list);

    std::vector<CGenMatterRecord*> s = states.Records();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(WorkflowStateNameOf(*s[0]), "To_Pay");
    EXPECT_EQ(WorkflowStateCodeNameOf(*s[0]), "_200");
    EXPECT_EQ(WorkflowStateNameOf(*s[1]), "Order_Placed");
    EXPECT_EQ(WorkflowStateConditionOf(*s[1]), "x > 1");
    EXPECT_EQ(WorkflowStateCodeNameOf(*s[1]), "Order_Placed_210");
    EXPECT_EQ(WorkflowStateShowNameOf(*s[1]), "Order Placed");
    EXPECT_EQ(startName, "Order_Placed_210");
    EXPECT_EQ(startProcess, 1);
    EXPECT_EQ(globalTestTag, 77);
    EXPECT_EQ(m_model.Model().CountRows("WORKFLOW_STATE",
                                        "Tag = 200 AND Workflow_State_Name = 'To_Pay' AND "
                                        "Programming_State_Name = 'To_Pay'"),
              1);
    // The state that nothing leads into is gone, without a word.
    EXPECT_EQ(m_model.Model().CountRows("WORKFLOW_STATE", "Tag = 201"), 0);
    EXPECT_EQ(m_model.BoxTexts(),
              std::vector<CString>{"Note! A state name is empty in 'Workflow State Set' (Tag =200)\n"
                                   "in the workflow (ID =1)."});

    // A run for one web form takes neither the start state nor the test call.
    CString webStart;
    long webProcess = -1, webTag = -1;
    RecordList webStates;
    m_loader.LoadWorkflowStates(webStart, webProcess, 31, webTag, &webStates.list);
    EXPECT_EQ(webStart, "");
    EXPECT_EQ(webProcess, -1);
    EXPECT_EQ(webTag, -1);
}

TEST_F(GenModelLoaderTest, JoinsIncludeLinesAndHandsClassSourcesToDataTypes)
{
    ExecuteModelSql("INSERT INTO Class_Source (Class_Name, Include_Source, Net_Host, Inheritable) "
                    "VALUES ('CGrid', '#include \"a.h\"#include \"b.h\"  ', 'host', 1)");
    ExecuteModelSql("INSERT INTO Class_Source (Class_Name, Include_Source) VALUES ('CKept', '#include \"a.h\";#x')");
    AddDataTypeRow("Grid", "CGrid");
    AddDataTypeRow("Plain", "long");
    RecordList types, sources;
    m_loader.LoadUserDataTypes(&types.list);

    m_loader.LoadClassSources(&types.list, &sources.list);

    std::vector<CGenMatterRecord*> s = sources.Records();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(ClassSourceIncludeOf(*s[0]), "#include \"a.h\";#include \"b.h\"");
    EXPECT_EQ(ClassSourceInheritable(*s[0]), 1);
    EXPECT_EQ(ClassSourceIncludeOf(*s[1]), "#include \"a.h\";#x");
    std::vector<CGenMatterRecord*> t = types.Records();
    EXPECT_EQ(DataTypeIncludeOf(*t[0]), "#include \"a.h\";#include \"b.h\"");
    EXPECT_EQ(DataTypeSqlCodeOf(*t[0]), "host");
    EXPECT_EQ(DataTypeIncludeOf(*t[1]), "");
}

TEST_F(GenModelLoaderTest, LinksBaseClassesAndTheImplicitBasesOfTablesAndLists)
{
    ExecuteModelSql("INSERT INTO Inherit_Type_Definition (Rela_ID, Name) VALUES (1, 'public')");
    ExecuteModelSql("INSERT INTO Inherit_Type_Definition (Rela_ID, Name) VALUES (2, 'protected')");
    ExecuteModelSql("INSERT INTO INHERIT_MATTER (Rela_ID, FromMatter_ID, ToMatter_ID, Direction) VALUES (-1, -1, 8, 0)");
    ExecuteModelSql("INSERT INTO INHERIT_MATTER (Rela_ID, FromMatter_ID, ToMatter_ID, Direction) VALUES (2, 7, 8, 1)");
    RecordList objects, variables, types, links;
    CGenMatterRecord* base = objects.Add(7);
    SetObjectClassName(*base, "CBase__7");
    SetObjectDataType(*base, "Object");
    SetObjectDataType(*objects.Add(20), "Database Table Matter");
    SetObjectDataType(*objects.Add(21), "Object List");
    CGenMatterRecord* variable = variables.Add(1);
    SetProcessVariableClassName(*variable, "CBase__7");
    SetProcessVariableName(*variable, "m_base");
    SetProcessVariableInitialValue(*variable, "new CBase__7");
    CGenMatterRecord* listVariable = variables.Add(2);
    SetProcessVariableClassName(*listVariable, "CObList");
    SetProcessVariableName(*listVariable, "m_list");

    m_loader.LoadInheritance(&objects.list, &variables.list, &types.list, &links.list);

    EXPECT_EQ(types.Records().size(), 2u);
    std::vector<CGenMatterRecord*> l = links.Records();
    ASSERT_EQ(l.size(), 4u);
    struct Expected
    {
        long access;
        const char* accessName;
        long base;
        const char* baseName;
        long derived;
        long direction;
        const char* variable;
        const char* initial;
    };
    const Expected expected[] = {{1, "public", -1, "CObject", 8, 0, "", ""},
                                 {2, "protected", 7, "CBase__7", 8, 1, "m_base", "new CBase__7"},
                                 {1, "public", -1, "CObject", 20, 1, "", ""},
                                 {1, "public", -1, "CObList", 21, 1, "m_list", ""}};
    for (size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(BaseLinkAccessIdOf(*l[i]), expected[i].access) << i;
        EXPECT_EQ(BaseLinkAccessOf(*l[i]), expected[i].accessName) << i;
        EXPECT_EQ(BaseLinkBaseObjectOf(*l[i]), expected[i].base) << i;
        EXPECT_EQ(BaseLinkBaseClassOf(*l[i]), expected[i].baseName) << i;
        EXPECT_EQ(BaseLinkDerivedObjectOf(*l[i]), expected[i].derived) << i;
        EXPECT_EQ(BaseLinkDirectionOf(*l[i]), expected[i].direction) << i;
        EXPECT_EQ(BaseLinkBaseVariableOf(*l[i]), expected[i].variable) << i;
        EXPECT_EQ(BaseLinkBaseVariableValueOf(*l[i]), expected[i].initial) << i;
    }
}

TEST_F(GenModelLoaderTest, TheLastUniqueBeginStateWinsAndSystemNamesComeLast)
{
    CString beginState = "Initial";
    {
        RecordList user, system;
        m_loader.LoadDefinedNames(beginState, &user.list, &system.list);
        EXPECT_EQ(beginState, "Initial");
    }
    ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES ('Workflow Unique Begin State', 'Sys')");
    ExecuteModelSql("INSERT INTO User_Name_List_Definition (List_Name, Class_Name, Item_Name) "
                    "VALUES ('Workflow Unique Begin State', 'C', 'First')");
    ExecuteModelSql("INSERT INTO User_Name_List_Definition (List_Name, Item_Name) "
                    "VALUES ('Workflow Unique Begin State', 'Second')");
    RecordList user, system;
    m_loader.LoadDefinedNames(beginState, &user.list, &system.list);
    EXPECT_EQ(beginState, "Sys");
    ASSERT_EQ(user.Records().size(), 2u);
    EXPECT_EQ(DefinedNameClassOf(*user.Records()[0]), "C");
    EXPECT_EQ(DefinedNameListOf(*user.Records()[0]), "Workflow Unique Begin State");
    EXPECT_EQ(DefinedNameItemOf(*user.Records()[0]), "First");
    EXPECT_EQ(system.Records().size(), 1u);

    ExecuteModelSql("DELETE FROM System_Defined_Name");
    RecordList user2, system2;
    m_loader.LoadDefinedNames(beginState, &user2.list, &system2.list);
    EXPECT_EQ(beginState, "Second");
}

} // namespace
