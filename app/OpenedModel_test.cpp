#include "app/OpenedModel.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsTree.h"
#include "platform/sys/TickClock.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct UserFunction
{
    const char* name;
    const char* returnClass;
    int params;
    const char* paramClasses;
};

void FillUserFunctions(std::initializer_list<UserFunction> functions)
{
    int i = 0;
    for (const UserFunction& f : functions) {
        theApp.m_strUserFunctionName[i] = f.name;
        theApp.m_strUserFunctionReturnClass[i] = f.returnClass;
        theApp.m_nUserFunctionParamCount[i] = f.params;
        theApp.m_strUserFunctionParamClasses[i] = f.paramClasses;
        theApp.m_strUserFunctionDescription[i] = CString("About ") + f.name;
        theApp.m_bUserFunctionFullList[i] = 0;
        ++i;
    }
    theApp.m_nUserFunctionCount = i;
}

} // namespace

TEST(OpenedModel, ElementKindNamesAndUserFunctionCategories)
{
    const char* names[] = {"Data_Object", "Process", "Actor", "Relation", ""};
    for (int kind = 0; kind <= 4; ++kind)
        EXPECT_EQ(GetElementKindName(kind), names[kind]) << kind;
    EXPECT_EQ(GetElementKindName(-1), "");

    struct Case
    {
        const char* returnClass;
        const char* params;
        const char* category;
    };
    const Case cases[] = {
        {"ObList", "String", "List"},        {"CString", "Object List", "List"}, {"String", "", "String"},
        {"int", "CString,int", "String"},    {"double", "int", "Mathematics"},   {"", "", "Mathematics"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserFunctionCategory(c.returnClass, c.params), c.category) << c.returnClass << " / " << c.params;
}

TEST(OpenedModel, PrepareMakesTheThreeDirectoriesAndFreesTheEarlierOnes)
{
    DirectoryModelFixture model;
    model.AddObject("Order");
    model.AddProcess("Ship");
    model.AddActor("Clerk");
    SavedValue<CMainFrame*> frame(theApp.m_pMainFrame);
    theApp.m_pMainFrame = nullptr;
    ASSERT_TRUE(theApp.PrepareOpenedModel());
    CDirectoryDiagram* pFirstObjects = theApp.m_pObjectDiagram;
    ASSERT_NE(pFirstObjects, nullptr);
    EXPECT_EQ(theApp.m_pObjectDiagram->m_nKind, DIRECTORY_KIND_OBJECT);
    EXPECT_EQ(theApp.m_pActorDiagram->m_nKind, DIRECTORY_KIND_ACTOR);
    EXPECT_EQ(theApp.m_pProcessDiagram->m_nKind, DIRECTORY_KIND_PROCESS);
    EXPECT_EQ(theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT)->m_treeNodes.GetCount(), 1);
    EXPECT_EQ(theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_PROCESS)->m_treeNodes.GetCount(), 1);
    // A second open makes new holders; the sanitizer build sees the earlier ones freed.
    ASSERT_TRUE(theApp.PrepareOpenedModel());
    EXPECT_NE(theApp.m_pObjectDiagram, pFirstObjects);
    EXPECT_GE(theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_ACTOR)->m_treeNodes.GetCount(), 1);
    theApp.FreeDirectoryDiagrams();
}

TEST(OpenedModel, AMissingTableFailsTheOpenWithTheModelMessage)
{
    DirectoryModelFixture model;
    model.DropTable("ACTOR");
    SavedValue<CMainFrame*> frame(theApp.m_pMainFrame);
    theApp.m_pMainFrame = nullptr;
    // The fixture made the model, not File > Open: the program knows no model file whose
    // backups the message could name (an earlier test may have opened one).
    SavedValue<CString> modelPath(theApp.m_strModelPath);
    theApp.m_strModelPath.Empty();
    MessageBoxScript boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    EXPECT_FALSE(theApp.PrepareOpenedModel());
    ASSERT_FALSE(boxes.Boxes().empty());
    CString expected;
    expected.LoadString(1643);
    EXPECT_EQ(boxes.LastText(), expected);
    theApp.FreeDirectoryDiagrams();
}

// Fields of database tables that belong to no table are named in one box and kept at the top of
// the Object directory: a key, and an object the last open found in a table whose link to it is
// gone. A plain object at the top and a field in its table are not named. The open forgets which
// table an object was last in, so the next open names the key alone.
TEST(OpenedModel, FieldsInNoTableAreNamedInOneBoxAndKept)
{
    DirectoryModelFixture model;
    const long database = model.AddObject("Shop Database", "Database");
    const long parts = model.AddObject("Parts", "Database Table", database);
    const long partName = model.AddObject("Part Name", "Text", parts);
    model.AddObject("Plain", "Text");
    const long key = model.AddObject("Part Key", "Database Key Text");
    const long cut = model.AddObject("Part3", "Text");
    ExecuteModelSql("UPDATE Matter SET Database_TableID = " + IntToText((int)parts) +
                    " WHERE Matter_ID IN (" + IntToText((int)cut) + ", " + IntToText((int)partName) + ")");
    SavedValue<CMainFrame*> frame(theApp.m_pMainFrame);
    theApp.m_pMainFrame = nullptr;
    // The box is also logged beside the model.
    SavedValue<CString> modelPath(theApp.m_strModelPath);
    theApp.m_strModelPath = model.ModelPath();
    SavedValue<int> language(NativeLanguageMode);
    const CString keyId = IntToText((int)key), cutId = IntToText((int)cut), partsId = IntToText((int)parts);
    struct Case
    {
        int language;
        CString said;
    };
    const Case cases[] = {
        {0, "Fields of database tables belong to no table; they are kept at the top of the Object directory, from "
            "where they can be moved back into their tables:\n\n'Part Key' (ID = " + keyId + ")\n'Part3' (ID = " +
                cutId + "), last in the database table 'Parts' (ID = " + partsId + ")"},
        {1, "模型中有数据库表的字段不属于任何表，它们保留在物件目录的顶层，可以移回它们的表：\n\n'Part Key' (编号 = " + keyId + ")"},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.language;
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        ASSERT_TRUE(theApp.PrepareOpenedModel());
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.said});
        CGraphicsContainer* pObjects = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT);
        for (long id : {key, cut}) {
            auto* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pObjects->FindNode(IntToText((int)id)));
            ASSERT_NE(pNode, nullptr) << id;
            EXPECT_TRUE(pNode->m_strParentName.IsEmpty() || pNode->m_strParentName == "-1") << id;
        }
    }
    EXPECT_EQ(model.CountRows("Matter"), 6);
    theApp.FreeDirectoryDiagrams();
}

TEST(OpenedModel, UserFunctionsAreCopiedOnceByNameAndParameterCount)
{
    DirectoryModelFixture model;
    FillUserFunctions({
        {"Sum", "double", 2, "double,double"},
        {"Sum", "double", 2, "int,int"},      // same name and count: skipped with one warning
        {"Sum", "double", 1, "ObList"},       // another count: added
        {"Names", "ObList", 1, "String"},     // "ObList" wins over "String"
        {"Trim", "CString", 1, "CString"},
        {"Now", "String", 0, "leftover"},     // no parameters: no classes
    });
    // Without a library the table stays as filled here, after the library's own message.
    TempFolder noLibrary;
    SavedValue<CString> program(ProgramDirectory);
    ProgramDirectory = noLibrary.Path();
    MessageBoxScript boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    ASSERT_TRUE(theApp.CopyUserFunctionsToModel());
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0].Find("20. The 'Userself Definided Function' File"), 0);
    EXPECT_NE(boxes.LastText().Find("'Sum' has existed."), -1);
    theApp.m_nUserFunctionCount = 0;

    struct Row
    {
        CString name, category, classes;
        long params;
    };
    std::vector<Row> rows;
    CUser_Function_Type_DefinitionSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        rows.push_back({set.m_Function_Name, set.m_Function_Category, set.m_String_To_Parameter_Classes,
                        set.m_Parameter_Number});
        EXPECT_EQ(set.m_New_Function_Name, set.m_Function_Name);
        EXPECT_TRUE(set.m_Not_Library_Function);
        EXPECT_EQ(set.m_Description, "About " + set.m_Function_Name);
    }
    set.Close();
    ASSERT_EQ(rows.size(), 5u) << "the model's earlier rows are gone";
    const Row expected[] = {{"Sum", "Mathematics", "double,double", 2}, {"Sum", "List", "ObList", 1},
                            {"Names", "List", "String", 1},         {"Trim", "String", "CString", 1},
                            {"Now", "String", "", 0}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expected[i].name) << i;
        EXPECT_EQ(rows[i].category, expected[i].category) << i;
        EXPECT_EQ(rows[i].classes, expected[i].classes) << i;
        EXPECT_EQ(rows[i].params, expected[i].params) << i;
    }
}

TEST(OpenedModel, NameIllegalFreeIsSetOnlyByTheThreeSpellingsOfYes)
{
    struct Case
    {
        const char* value;
        int expected;
    };
    const Case cases[] = {{"yes", 1}, {"Yes", 1}, {"YES", 1}, {"true", 0}, {"yEs", 0}};
    for (const Case& c : cases) {
        DirectoryModelFixture model;
        SavedValue<int> nameFree(NameIllegalFree);
        NameIllegalFree = 0;
        SavedValue<CString> staticType(StaticObjectStorageType);
        StaticObjectStorageType = "before";
        ExecuteModelSql("DELETE FROM System_Defined_Name WHERE List_Name = 'Name Illegal Free' OR List_Name = "
                        "'Static Object Storage Type'");
        model.AddRow<CSystemDefinedNameSet>([](CSystemDefinedNameSet& row) {
            row.m_List_Name = "Static Object Storage Type";
            row.m_Item_Name = "MyStatic";
        });
        model.AddRow<CSystemDefinedNameSet>([&c](CSystemDefinedNameSet& row) {
            row.m_List_Name = "Name Illegal Free";
            row.m_Item_Name = c.value;
        });
        theApp.LoadSystemDefinedNames();
        EXPECT_EQ(NameIllegalFree, c.expected) << c.value;
        EXPECT_EQ(StaticObjectStorageType, "MyStatic");
    }
}

TEST(OpenedModel, StartupFixUpsFillShowNamesAndSpellUintOneWay)
{
    DirectoryModelFixture model;
    model.AddRow<CWorkflowStateSet>([](CWorkflowStateSet& row) {
        row.m_Workflow_State_Name = "Begin";
        row.m_Workflow_StateShow_Name = "";
    });
    model.AddRow<CWorkflowStateSet>([](CWorkflowStateSet& row) {
        row.m_Workflow_State_Name = "End";
        row.m_Workflow_StateShow_Name = "Finish";
    });
    ExecuteModelSql("DELETE FROM Class_Source");
    for (const char* name : {"Uint", "uint", "UInt"})
        model.AddRow<CClassSourceSet>([name](CClassSourceSet& row) {
            row.m_Class_Name = name;
            row.m_Data_Initial_Value = "0";
        });
    theApp.RepairModelAtStartup();
    EXPECT_EQ(model.CountRows("WORKFLOW_STATE", "Workflow_State_Name = 'Begin' AND Workflow_StateShow_Name = 'Begin'"), 1);
    EXPECT_EQ(model.CountRows("WORKFLOW_STATE", "Workflow_StateShow_Name = 'Finish'"), 1);
    EXPECT_EQ(model.CountRows("Class_Source", "Data_Initial_Value = '\"\"'"), 2);
    EXPECT_EQ(model.CountRows("Class_Source", "Data_Initial_Value = '0'"), 1) << "UInt is left as it is";
}
