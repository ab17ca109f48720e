// The empty model the build makes: every new project starts from its rows.

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

#include <vector>

TEST(EmptyModel, HoldsTheSeedRowsOfEachTable)
{
    ModelFixture model;
    struct Case { LPCTSTR table; long rows; };
    const Case cases[] = {
        {"System_Defined_Name", 43}, {"User_Name_List_Definition", 27}, {"User_Data_Type_Definition", 91},
        {"USER_PROCESS_CATEGORY_DEFINITION", 17}, {"Type_Match_Rule", 6}, {"User_Conversion_Rule", 19},
        {"Class_Source", 16}, {"User_Word_Matching", 16}, {"STRING_TABLE", 1}, {"ODBC_Database", 3},
        {"PROJECT_INFO", 1}, {"PROJECT_WORKING_GROUP", 1}, {"ACTOR", 2}, {"ACTOR_SUBACTOR", 1},
        {"Inherit_Type_Definition", 3}, {"Matter", 0}, {"PROCESS", 0}, {"USER_FUNCTION_TYPE_DEFINITION", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.CountRows(c.table), c.rows) << c.table;
}

TEST(EmptyModel, ListsComeInTheirOrderAndMatchWithoutRegardToCase)
{
    ModelFixture model;
    // Readers take the first or the last row of a list, and write list names in any case.
    CSystemDefinedNameSet names(theModelDatabase.m_pDatabase);
    names.m_strFilter = "List_Name = 'access TYPE'";
    names.Open();
    std::vector<CString> items;
    for (; !names.IsEOF(); names.MoveNext())
        items.push_back(names.m_Item_Name);
    EXPECT_EQ(items, (std::vector<CString> {"public", "protected", "private"}));

    // The first type whose name begins with "Text" is "Text" itself.
    CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
    types.m_strFilter = "Data_Type LIKE 'Text%'";
    types.Open();
    ASSERT_FALSE(types.IsEOF());
    EXPECT_EQ(types.m_Data_Type, "Text");
    EXPECT_EQ(types.m_Data_Initial_Value, "\"\"");

    CODBC_DatabaseSet servers(theModelDatabase.m_pDatabase);
    servers.m_strFilter = "Web_Server_Product = 'Web Appach Server'";
    servers.Open();
    ASSERT_EQ(servers.GetRecordCount(), 1);
    EXPECT_EQ(servers.m_DB_Located_Directory, "publicly-accessible directory\t\t( cgi-bin/db )");
    EXPECT_EQ(servers.m_PWD, "");
}
