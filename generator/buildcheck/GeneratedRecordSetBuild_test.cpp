// The record-set pair that a generation run writes for a model table, compiled as an outside
// program against the platform package: it opens the table through the project's own data source
// (in this test's odbc.ini), adds a row and reads it back; the columns' types in the database then
// agree with the members' types of the set.

#include "generator/CodeGenerator.h"

#include "dialogs/ProgramDirectoryDlg.h"
#include "dialogs/CreateFilesDlg.h"
#include "generator/PatternRecording.h"
#include "platform/core/Path.h"
#include "platform/db/DataSource.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/OrvoTest.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs a shell command; its exit status, and its output in `output`.
int RunCommand(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, read);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quote(const CString& text)
{
    return "'" + NormalizePath(text).Str() + "'";
}


class GeneratedRecordSetBuildTest : public OrvoTest
{
protected:
    GeneratorFixture m_model;
    DialogScript m_dialogs;
    TempFolder m_work;
};

TEST_F(GeneratedRecordSetBuildTest, TheSetOfATableCompilesOpensItsDataSourceAndKeepsARow)
{
    // The project 'Store' with the database 'Depot' and its table 'Stock': one member of every kind of column.
    m_model.AddSmallModel();
    AddObjectRow(40, "Depot", "Database");
    AddObjectRow(50, "Stock", "Database Table");
    AddMemberRow(40, 50);
    struct Member
    {
        long id;
        LPCTSTR name, dataType;
    };
    const Member members[] = {{51, "Stock ID", "Database Auto Key"}, {52, "Name", "Text"}, {53, "Code", "Text"},
                              {54, "Notes", "Memo"},          {55, "Count", "Long"}, {56, "Price", "Double"},
                              {57, "Received", "Date"},       {58, "Active", "Boolean"}};
    for (const Member& member : members) {
        AddObjectRow(member.id, member.name, member.dataType);
        AddMemberRow(50, member.id);
    }
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    auto generator = m_model.Prepare("Store");
    ASSERT_EQ(generator->m_bDataError, 0) << m_model.LogText();
    generator->m_bProgram = 1;
    CString project = m_work.Path() + "/Store";
    m_dialogs.Add<CProgramDirectoryDlg>([project](CProgramDirectoryDlg&) {
        UserType(IDC_PROGRAM_DIRECTORY, project);
        UserClick(IDC_PROGRAM_DIRECTORY_OK);
    });
    m_dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
    // The record sets are expanded; the application's frame patterns, which this check does not
    // build, give canned texts.
    PatternRecording frames;
    frames.writeFiles = true;
    frames.expands = [](const CString& name) { return name.Find("\\Table Set\\") >= 0; };
    AfxRemoveDataSource("Store"); // left by an earlier run of this check
    ASSERT_EQ(generator->Generate(), 1);
    ASSERT_EQ(generator->m_bDataError, 0) << m_model.LogText();
    ASSERT_TRUE(AfxIsRegularFile(project + "/StockSet.cpp"));

    // Configured and built as an outside program over the package, then run: its data source
    // "Store" (the project's name, the set's own connect text) comes from this test's odbc.ini
    // (CTest gives every test program its own). The generator registers no data source: a
    // generated program opens its database by file name and hands the connection to its sets,
    // so the check registers the one the set names by itself.
    ASSERT_FALSE(AfxIsDataSourceRegistered("Store"));
    ASSERT_TRUE(AfxRegisterDataSource("Store", NormalizePath(project + "/db/Depot.mdb"), "record set check"));
    std::string output;
    std::string build = NormalizePath(m_work.Path() + "/build").Str();
    std::string configure = std::string("'") + ORVO_CMAKE_COMMAND + "' -C '" + ORVO_RECORDSET_CHECK_CACHE +
                            "' -S '" + ORVO_SOURCE_DIR + "/generator/buildcheck/project' -B '" + build +
                            "' -G Ninja -DGENERATED_FOLDER=" + Quote(project) + " -DORVO_SOURCE_DIR='" +
                            ORVO_SOURCE_DIR + "' -DSET_NAME=Stock";
    ASSERT_EQ(RunCommand(configure, output), 0) << output;
    ASSERT_EQ(RunCommand(std::string("'") + ORVO_CMAKE_COMMAND + "' --build '" + build + "'", output), 0) << output;
    EXPECT_EQ(RunCommand("'" + build + "/recordset_check'", output), 0) << output;
    EXPECT_EQ(output, "row read back\n");

    // The columns (named as the model shows the members) and the stored values' types agree with
    // the set's members:
    // long and BOOL whole numbers, double real, CString text ("00123" too), CTime a time text.
    CString database = project + "/db/Depot.mdb";
    EXPECT_EQ(QueryWithSqlite(database, "SELECT name, type FROM pragma_table_info('Stock') ORDER BY cid"),
              (std::vector<std::string>{"Stock ID|INTEGER", "Name|TEXT", "Code|TEXT", "Notes|TEXT",
                                        "Count|INTEGER", "Price|REAL", "Received|DATETIME", "Active|INTEGER"}));
    EXPECT_EQ(QueryWithSqlite(database, "SELECT typeof([Stock ID]), typeof(Name), typeof(Code), typeof(Notes), typeof(Count), "
                              "typeof(Price), typeof(Received), typeof(Active), Code, Received FROM Stock"),
              (std::vector<std::string>{"integer|text|text|text|integer|real|text|integer|00123|2024-03-09 14:30:05.000"}));
    std::ifstream header(NormalizePath(project + "/StockSet.h").Str());
    std::stringstream text;
    text << header.rdbuf();
    for (const char* declaration : {"long m_Stock_ID;", "CString m_Name;", "CString m_Code;", "CString m_Notes;",
                                    "long m_Count;", "double m_Price;", "CTime m_Received;", "BOOL m_Active;"})
        EXPECT_NE(text.str().find(declaration), std::string::npos) << declaration;
}

} // namespace
