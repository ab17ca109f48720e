#include "common/ModelTables.h"

#include "common/Globals.h"
#include "common/ModelSchema.h"
#include "testing/SystemModelColumnCells.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Reads rows of any model table through its description, independently of its record-set class.
class CRowProbe : public CRecordset
{
public:
    CRowProbe(CDatabase* pdb, const ModelTableInfo& table)
        : CRecordset(pdb), m_table(table), m_cells((size_t)table.columnCount)
    {
        m_nFields = table.columnCount;
    }
    CString GetDefaultSQL() override { return CString("[") + m_table.name + "]"; }
    void DoFieldExchange(CFieldExchange* pFX) override
    {
        for (int i = 0; i < m_table.columnCount; ++i)
            m_cells.Exchange(pFX, m_table.columns[i], (size_t)i);
    }

    // The value of column i as the test compares it.
    double Number(int i) const { return m_cells.Number(m_table.columns[i], (size_t)i); }
    const CString& Text(int i) const { return m_cells.Text((size_t)i); }

private:
    const ModelTableInfo& m_table;
    CModelColumnCells m_cells;
};

CString ExpectedConnect(ModelConnectKind kind)
{
    switch (kind) {
    case ModelConnectKind::Fixed: return "ODBC;DSN=New Vumo;";
    case ModelConnectKind::Current: return ModelConnectString;
    case ModelConnectKind::Initial: return "ODBC;DSN=" ORVO_PRODUCT_TITLE;
    }
    return CString();
}

} // namespace

TEST(ModelTables, AddNewWithoutAssignmentsWritesEveryInitialValueInEveryTable)
{
    ModelFixture model;
    int count = 0;
    const ModelTableInfo* tables = GetModelTables(&count);
    ASSERT_EQ(count, 36);
    for (int t = 0; t < count; ++t) {
        const ModelTableInfo& table = tables[t];
        SCOPED_TRACE(table.name);
        std::unique_ptr<_CExtRecordset> set(CreateModelRecordset(table.recordSet, theModelDatabase.m_pDatabase));
        ASSERT_NE(set, nullptr);
        EXPECT_STREQ(set->GetRuntimeClass()->m_lpszClassName, table.recordSet);
        EXPECT_TRUE(set->IsKindOf(RUNTIME_CLASS(_CExtRecordset)));
        EXPECT_EQ(set->m_nFields, (UINT)table.columnCount);
        EXPECT_EQ(set->GetDefaultSQL(), table.defaultSQL);
        EXPECT_EQ(set->GetDefaultConnect(), ExpectedConnect(table.connect));

        long before = model.CountRows(table.defaultSQL);
        set->m_strFilter = "1 = 0";
        ASSERT_TRUE(set->Open());
        set->AddNew();
        set->Update();
        set->Close();
        ASSERT_EQ(model.CountRows(table.defaultSQL), before + 1);

        CRowProbe probe(theModelDatabase.m_pDatabase, table);
        probe.m_strFilter = CString("rowid = (SELECT max(rowid) FROM [") + table.name + "])";
        ASSERT_TRUE(probe.Open());
        ASSERT_EQ(probe.GetRecordCount(), 1);
        for (int i = 0; i < table.columnCount; ++i) {
            const ModelColumnInfo& c = table.columns[i];
            if (c.numbered)
                EXPECT_GT(probe.Number(i), 0) << c.name;
            else if (c.kind == ModelColumnKind::Text)
                EXPECT_EQ(probe.Text(i), c.text) << c.name;
            else
                EXPECT_EQ(probe.Number(i), c.number) << c.name;
        }
    }
}

TEST(ModelTables, InitialValuesNamedByTheTables)
{
    // Spot checks of the table in code against the values the model relies on.
    ModelFixture model;
    CMatterSet matter(theModelDatabase.m_pDatabase);
    EXPECT_EQ(matter.m_NodeOpened, TRUE);
    EXPECT_EQ(matter.m_X, 450);
    EXPECT_EQ(matter.m_Y, 300);
    EXPECT_EQ(matter.m_Database_TableID, -1);
    CProcessSet process(theModelDatabase.m_pDatabase);
    EXPECT_EQ(process.m_NodeOpened, FALSE);
    CProcessMatterSet link(theModelDatabase.m_pDatabase);
    EXPECT_EQ(link.m_Process_ID, -1);
    EXPECT_EQ(link.m_Process_Tag, -1);
    EXPECT_EQ(link.m_Matter_ID, -1);
    EXPECT_EQ(link.m_Tag, -1);
    CFormSubMatterSet item(theModelDatabase.m_pDatabase);
    EXPECT_EQ(item.m_Line_Number, 1);
    EXPECT_EQ(item.m_Condition_Of_Hiding, "FALSE");
    EXPECT_EQ(item.m_Condition_Of_Unable, "FALSE");
    EXPECT_EQ(item.m_Allow_Change_Value, TRUE);
    EXPECT_EQ(item.m_Run_A_Dialog_Form, -1);
    CProjectInfoSet info(theModelDatabase.m_pDatabase);
    EXPECT_EQ(info.m_RequirePassword, TRUE);
    EXPECT_EQ(info.m_Start_State_Tag, -1);
    EXPECT_EQ(info.m_Process_TopDownDesign, TRUE);
}

TEST(ModelTables, DataTypesWithSqlCodeAreWrittenWithAnEmptyStringLiteral)
{
    ModelFixture model;
    struct Case { LPCTSTR type; LPCTSTR sqlCode; LPCTSTR initial; LPCTSTR stored; };
    const Case cases[] = {
        {"T1", "Text(255) NULL", "", "\"\""},
        {"T2", "", "", ""},
        {"T3", "LONG NULL", "0", "0"},
    };
    for (const Case& c : cases) {
        model.AddRow<CUserDataTypeDefinitionSet>([&](CUserDataTypeDefinitionSet& s) {
            s.m_Data_Type = c.type;
            s.m_Data_SQL_Code = c.sqlCode;
            s.m_Data_Initial_Value = c.initial;
        });
        CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = CString("Data_Type = '") + c.type + "'";
        set.Open();
        EXPECT_EQ(set.m_Data_Initial_Value, c.stored) << c.type;
    }

    // A row the table holds with SQL code and no initial value reads as it is, and is written
    // with the literal when it is next edited.
    theModelDatabase.m_pDatabase->ExecuteSQL(
        "INSERT INTO User_Data_Type_Definition (Data_Type, Data_SQL_Code) VALUES ('Old', 'Memo NULL')");
    CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Data_Type = 'Old'";
    set.Open();
    EXPECT_EQ(set.m_Data_Initial_Value, "");
    set.Edit();
    set.m_Data_Size = "32000";
    set.Update();
    set.Close();
    set.Open();
    EXPECT_EQ(set.m_Data_Initial_Value, "\"\"");
}

TEST(ModelTables, FunctionsWithoutParametersKeepNoParameterClasses)
{
    ModelFixture model;
    struct Case { LPCTSTR name; long count; LPCTSTR classes; LPCTSTR stored; };
    const Case cases[] = {
        {"f0", 0, "int;long", ""},
        {"f2", 2, "int;long", "int;long"},
    };
    for (const Case& c : cases) {
        model.AddRow<CUser_Function_Type_DefinitionSet>([&](CUser_Function_Type_DefinitionSet& s) {
            s.m_Function_Name = c.name;
            s.m_Parameter_Number = c.count;
            s.m_String_To_Parameter_Classes = c.classes;
        });
        EXPECT_EQ(model.CountRows("USER_FUNCTION_TYPE_DEFINITION",
                                  CString("Function_Name = '") + c.name + "' AND String_To_Parameter_Classes = '" +
                                      c.stored + "'"),
                  1)
            << c.name;
    }

    // A row stored with classes and no parameters reads without them and loses them when written.
    theModelDatabase.m_pDatabase->ExecuteSQL("INSERT INTO USER_FUNCTION_TYPE_DEFINITION "
                                             "(Function_Name, Parameter_Number, String_To_Parameter_Classes) "
                                             "VALUES ('old', 0, 'CString')");
    CUser_Function_Type_DefinitionSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Function_Name = 'old'";
    set.Open();
    EXPECT_EQ(set.m_String_To_Parameter_Classes, "");
    set.Edit();
    set.m_Description = "read once";
    set.Update();
    EXPECT_EQ(model.CountRows("USER_FUNCTION_TYPE_DEFINITION", "Function_Name = 'old' AND String_To_Parameter_Classes = ''"),
              1);
}

TEST(ModelTables, BracketedTablesAndTheWorkflowSortByTag)
{
    ModelFixture model;
    for (long tag : {3, 1, 2})
        model.AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
            s.m_WorkflowProcess_ID = 9;
            s.m_Tag = tag;
            s.m_X2 = (int)tag * 10;
        });
    CWorkflowSubProcessSet boxes(theModelDatabase.m_pDatabase);
    boxes.m_strFilter = "WorkflowProcess_ID = 9";
    boxes.m_strSort = "Tag ASC";
    boxes.Open();
    std::vector<long> tags;
    for (; !boxes.IsEOF(); boxes.MoveNext()) {
        EXPECT_EQ(boxes.m_X2, boxes.m_Tag * 10);
        tags.push_back(boxes.m_Tag);
    }
    EXPECT_EQ(tags, (std::vector<long> {1, 2, 3}));

    // Bound in brackets: the relation types of the empty model, and the project's dates with
    // their blanks.
    CInheritTypeDefinitionSet types(theModelDatabase.m_pDatabase);
    types.m_strFilter = "Name = 'protected'";
    types.Open();
    EXPECT_EQ(types.m_Rela_ID, 2);
    CProjectInfoSet info(theModelDatabase.m_pDatabase);
    info.Open();
    ASSERT_EQ(info.GetRecordCount(), 1);
    EXPECT_NE(info.m_Created_Date.GetTime(), 0);
    EXPECT_EQ(info.m_Last_Modified_Date, info.m_Created_Date);
}
