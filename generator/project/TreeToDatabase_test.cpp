// The generated application's database, read back with SQLite: its statements, tables and column
// types, the first user row of a login table, the actor and form rows, no data source registered,
// and what happens to an earlier database and to a failed statement.

#include "generator/project/TreeToDatabase.h"

#include "common/UserReport.h"
#include "common/RegistryValues.h"
#include "common/Globals.h"
#include "generator/CodeGenerator.h"
#include "generator/GenerationReport.h"
#include "platform/core/Path.h"
#include "testing/FileSizeLimit.h"
#include "testing/Golden.h"
#include "testing/SavedValue.h"
#include "testing/OrvoTest.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {


class TreeToDatabaseTest : public OrvoTest
{
protected:
    // A database 'Shop' with the login table 'Staff' (user name key, password, position, a date
    // and a description) and the actor table 'Roles'.
    void AddShop()
    {
        m_model.AddSmallModel();
        AddObjectRow(40, "Shop", "Database");
        AddMemberRow(40, 20);
        AddObjectRow(22, "Password", "Password");
        AddObjectRow(23, "Position", "Text");
        AddObjectRow(25, "Hired", "Date");
        AddObjectRow(26, "Remark", "Memo");
        for (long field : {22, 23, 25, 26})
            AddMemberRow(20, field);
        AddObjectRow(60, "Roles", "Database Table Actor");
        AddMemberRow(40, 60);
        AddObjectRow(61, "Actor ID", "Long");
        AddObjectRow(62, "SubActor ID", "Long");
        AddObjectRow(63, "SubActor Name", "Text");
        AddObjectRow(64, "EMail Address", "Text");
        AddObjectRow(65, "Description", "Memo");
        for (long id : {61, 62, 63, 64, 65})
            AddMemberRow(60, id);
        ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
        ExecuteModelSql("UPDATE ACTOR SET Description = 'Keeps the shop''s books' WHERE Actor_ID = 5");
        ExecuteModelSql("INSERT INTO Form_And_Transfer (FormingMatter_ID, Discription) VALUES (30, 'The clerk''s form')");
    }

    BOOL Build(CCodeGenerator& generator, CTree_To_Database& database)
    {
        database.m_pMatters = generator.m_pObjectList;
        database.m_pMemberLinks = generator.m_pMemberList;
        database.m_pActors = generator.m_pActorList;
        database.m_pActorLinks = generator.m_pActorLinkList;
        database.m_pDataTypes = generator.m_pDataTypeList;
        database.m_pFormTransfers = generator.m_pFormTransferList;
        database.m_pWebPageUsers = generator.m_pWebPageUserList;
        CString actorTables[] = {"Roles"};
        return database.ImportModelFromTxt(m_output.Path(), generator.m_strAdministratorRef, actorTables, 1, "Sales");
    }

    GeneratorFixture m_model;
    TempFolder m_output;
};

CString Joined(const std::vector<CString>& statements)
{
    CString text;
    for (const CString& statement : statements)
        text += statement + "\n";
    return text;
}

TEST_F(TreeToDatabaseTest, BuildsTheTablesAndRowsAndRegistersNoDataSource)
{
    // A source of that name left in the test's data-source file by an earlier build goes first.
    DeleteRegValue(HKEY_CURRENT_USER, "SOFTWARE\\ODBC\\ODBC.INI\\Sales", "DBQ");
    DeleteRegValue(HKEY_CURRENT_USER, "SOFTWARE\\ODBC\\odbc.ini\\ODBC Data Sources", "Sales");
    AddShop();
    auto generator = m_model.Prepare("Sales");
    m_model.ClearBoxes();
    CTree_To_Database database;
    EXPECT_TRUE(Build(*generator, database));
    EXPECT_FALSE(database.m_bStatementFailed) << m_model.LogText();
    EXPECT_GOLDEN(Joined(database.m_statements).Str(), "Shop_statements.sql");

    CString file = m_output.Path() + "/db/Shop.mdb";
    ASSERT_TRUE(AfxIsRegularFile(file));
    EXPECT_EQ(QueryWithSqlite(file, "SELECT name, type FROM pragma_table_info('Staff') ORDER BY cid"),
              (std::vector<std::string>{"User_Name|TEXT", "Password|TEXT", "Position|TEXT", "Hired|DATETIME",
                                        "Remark|TEXT"}));
    // The key column is required and single; no other column is either.
    EXPECT_EQ(QueryWithSqlite(file, "SELECT name FROM pragma_table_info('Staff') WHERE [notnull] = 1"),
              (std::vector<std::string>{"User_Name"}));
    EXPECT_EQ(QueryWithSqlite(file, "SELECT i.name FROM pragma_index_list('Staff') AS l, pragma_index_info(l.name) AS i "
                                    "WHERE l.[unique] = 1"),
              (std::vector<std::string>{"User_Name"}));
    EXPECT_EQ(QueryWithSqlite(file, "SELECT name, type FROM pragma_table_info('_FormFile_UsedBy_Actor') WHERE pk = 1"),
              (std::vector<std::string>{"Tag|INTEGER"}));
    // The first user: administrator, the Administrator's position, a date the program reads as a
    // date.
    EXPECT_EQ(QueryWithSqlite(file, "SELECT [User_Name], [Password], [Position], [Hired], [Remark] FROM Staff"),
              (std::vector<std::string>{"administrator||" + generator->m_strAdministratorRef.Str() +
                                        "|1900-01-01 00:00:00|"}));
    // The actor rows, a description with an apostrophe among them.
    EXPECT_EQ(QueryWithSqlite(file, "SELECT [Actor ID], [SubActor ID], [SubActor Name], [Description] FROM Roles"),
              (std::vector<std::string>{"-1|3|Administrator|About Administrator", "-1|1|President|", "1|2|Administrator|",
                                        "3|5|Clerk|Keeps the shop's books"}));
    EXPECT_EQ(QueryWithSqlite(file, "SELECT [FormID], [FormFile Name], [Form Type], [Description] FROM _FormFile_UsedBy_Actor"),
              (std::vector<std::string>{"30|Order Form|Form|The clerk's form"}));
    // The database is opened by its file name: the account's data sources gain nothing.
    EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "SOFTWARE\\ODBC\\ODBC.INI\\Sales", "DBQ"), "");
    EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "SOFTWARE\\ODBC\\odbc.ini\\ODBC Data Sources", "Sales"), "");
}

TEST_F(TreeToDatabaseTest, WithoutADatabaseObjectTheDefaultFileAndWithTwoOneFile)
{
    m_model.AddSmallModel();
    {
        auto generator = m_model.Prepare("Sales");
        CTree_To_Database database;
        database.m_pMatters = generator->m_pObjectList;
        database.m_pMemberLinks = generator->m_pMemberList;
        EXPECT_TRUE(database.ImportModelFromTxt(m_output.Path(), "", nullptr, 0, "Sales"));
        EXPECT_TRUE(AfxIsRegularFile(m_output.Path() + "/db/Database_DefaultName.mdb"));
    }
    AddObjectRow(40, "Shop", "Database");
    AddObjectRow(41, "Depot", "Database");
    AddMemberRow(41, 20);
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    auto generator = m_model.Prepare("Sales");
    m_model.ClearBoxes();
    CTree_To_Database database;
    database.m_pMatters = generator->m_pObjectList;
    database.m_pMemberLinks = generator->m_pMemberList;
    database.m_pDataTypes = generator->m_pDataTypeList;
    EXPECT_TRUE(database.ImportModelFromTxt(m_output.Path(), "", nullptr, 0, "Sales"));
    EXPECT_TRUE(AfxIsRegularFile(m_output.Path() + "/db/Shop.mdb"));
    EXPECT_FALSE(AfxFileExists(m_output.Path() + "/db/Depot.mdb"));
    EXPECT_EQ(QueryWithSqlite(m_output.Path() + "/db/Shop.mdb", "SELECT name FROM sqlite_master WHERE name = 'Staff'"),
              (std::vector<std::string>{"Staff"}));
}

TEST_F(TreeToDatabaseTest, NoAdministratorCautionsInTheInterfacesLanguage)
{
    AddShop();
    ExecuteModelSql("UPDATE ACTOR SET Name = 'Boss' WHERE Name = 'Administrator'");
    auto generator = m_model.Prepare("Sales");
    for (int native : {0, 1}) {
        SavedValue<int> language(NativeLanguageMode);
        NativeLanguageMode = native;
        m_model.ClearBoxes();
        CTree_To_Database database;
        EXPECT_TRUE(Build(*generator, database));
        std::vector<CString> boxes = m_model.BoxTexts();
        ASSERT_EQ(boxes.size(), 1u) << native;
        EXPECT_EQ(boxes[0], native ? CString("注意！新生成的项目（系统）没有管理员'Administrator'.\n"
                                             "你需要actor de 目录里添加一个演员管理员'Administrator'.\n"
                                             "并考虑在密码数据库表中添加一个字段的名字：位置'Position'")
                                   : CString("Caution ! the new generated project (system) has no actor 'Administrator'.\n"
                                             "You need add an actor 'Administrator' in actor director tree,\n"
                                             "and also consider a field 'Position' in the database table for password."));
    }
}

TEST_F(TreeToDatabaseTest, AFailedStatementIsReportedFlaggedAndEndsTheBuild)
{
    AddShop();
    // A column name with "]" is refused; nothing after it runs.
    ExecuteModelSql("UPDATE Matter SET Name = 'Re]mark', Programming_Object_Name = 'Remark' WHERE Matter_ID = 26");
    auto generator = m_model.Prepare("Sales");
    m_model.ClearBoxes();
    CTree_To_Database database;
    EXPECT_TRUE(Build(*generator, database));
    EXPECT_TRUE(database.m_bStatementFailed);
    ASSERT_FALSE(m_model.BoxTexts().empty());
    const CString text = m_model.BoxTexts().back();
    EXPECT_EQ(text.Left(text.Find("\nThe folder: ")),
              "Error1! the column name 'Re]mark' of the set Staff holds ']', which no column "
              "name may hold.\n\n Please try to open other correct designed .mdb file.");
    // A line names the file and the reason.
    EXPECT_GE(text.Find("\nThe folder: " + NormalizePath(m_output.Path() + "/db") + "\nThe reason: "), 0) << text;
    EXPECT_TRUE(database.m_statements.empty());
    EXPECT_GE(m_model.LogText().Find("Re]mark"), 0);
}

// A database that cannot be written: a disk that fills when the tables are committed, and a file
// standing where the database's folder should be. The run is flagged as failed and a box and the
// log name the file and the system's reason; no database that looks whole is left.
TEST_F(TreeToDatabaseTest, ADatabaseThatCannotBeWrittenIsReportedAndFlagged)
{
    AddShop();
    auto generator = m_model.Prepare("Sales");
    const CString folder = NormalizePath(m_output.Path() + "/db");
    const CString file = folder + "/Shop.mdb";
    struct Case
    {
        const char* label;
        rlim_t limit;    // the largest file the run may write; 0 for no limit
        bool fileForFolder;
        bool linkForFolder; // a link to nowhere where the folder should be: it cannot be made
        BOOL built;      // ImportModelFromTxt's answer
        int reason;      // the errno the report names; 0 for any
    };
    const Case cases[] = {
        {"a full disk", 4096, false, false, TRUE, 0},
        {"a file for the folder", 0, true, false, FALSE, ENOTDIR},
        // The folder's own reason, as a read-only file system gives its own, not the copy's
        // "No such file or directory".
        {"a folder that cannot be made", 0, false, true, FALSE, EEXIST},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all((m_output.Path() + "/db").GetString());
        if (c.fileForFolder)
            m_output.Write("db", "a file");
        if (c.linkForFolder)
            std::filesystem::create_symlink((m_output.Path() + "/nowhere").GetString(), (m_output.Path() + "/db").GetString());
        m_model.ClearBoxes();
        // Each case is a run of its own: the run's first unwritten file is told.
        ForgetUnwrittenFiles();
        CTree_To_Database database;
        BOOL built;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (c.limit)
                limit = std::make_unique<FileSizeLimit>(c.limit);
            built = Build(*generator, database);
        }
        EXPECT_EQ(built, c.built) << c.label;
        EXPECT_TRUE(!built || database.m_bStatementFailed) << c.label;
        ASSERT_FALSE(m_model.BoxTexts().empty()) << c.label;
        const CString text = m_model.BoxTexts().back();
        EXPECT_GE(text.Find(file + "\nThe folder: " + folder + "\nThe reason: "), 0) << text;
        if (c.reason) {
            EXPECT_EQ(text.Find(FileNotWrittenText(file, c.reason) + "\n"), 0)
                << text;
        }
        EXPECT_GE(m_model.LogText().Find("\nThe folder: " + folder), 0) << c.label;
        if (AfxIsRegularFile(file)) {
            EXPECT_EQ(QueryWithSqlite(file, "SELECT count(*) FROM sqlite_master WHERE name = 'Staff'"),
                      (std::vector<std::string>{"0"}))
                << c.label;
        }
    }
}

TEST_F(TreeToDatabaseTest, ASecondRunFindsTheEarlierDatabaseReplaced)
{
    AddShop();
    auto generator = m_model.Prepare("Sales");
    for (int run = 0; run < 2; ++run) {
        CTree_To_Database database;
        EXPECT_TRUE(Build(*generator, database));
        EXPECT_FALSE(database.m_bStatementFailed) << run;
    }
    EXPECT_EQ(QueryWithSqlite(m_output.Path() + "/db/Shop.mdb", "SELECT count(*) FROM Roles"), (std::vector<std::string>{"4"}));
}

} // namespace
