#include "platform/db/DataSource.h"

#include "platform/core/CoreTestSupport_test.h"
#include "platform/core/Path.h"
#include "platform/db/DbTestSupport_test.h"
#include "platform/db/OdbcApi.h"

#include "platform/core/CoreTestSupport_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <time.h>

TEST(DataSource, TheSqliteDriverIsInstalled)
{
    EXPECT_TRUE(AfxIsDatabaseDriverInstalled());
}

TEST(DataSource, AccessValuesBecomeTheSqliteDriversValues)
{
    struct Case { LPCTSTR key; LPCTSTR value; LPCTSTR mappedKey; LPCTSTR mappedValue; };
    const Case cases[] = {
        {"DBQ", "/tmp/x/../x.mdb", "Database", "/tmp/x/../x.mdb"},
        {"dbq", "{/tmp/y.mdb}", "Database", "/tmp/y.mdb"},
        {"Driver", "C:\\WINDOWS\\System32\\odbcjt32.dll", "Driver", "SQLite3"},
        {"Description", "Marlo Model", "Description", "Marlo Model"},
        {"FIL", "MS Access;", "FIL", "MS Access;"},
    };
    for (const Case& c : cases) {
        CString key = c.key, value = c.value;
        AfxMapDataSourceValue(key, value);
        EXPECT_EQ(key, c.mappedKey) << c.key;
        EXPECT_EQ(value, c.mappedValue) << c.key;
    }
    // A path the system writes with backslashes lands in its on-disk form.
    CString key = "DBQ", value = "C:\\ORVO\\odbcModel.mdb";
    AfxMapDataSourceValue(key, value);
    EXPECT_EQ(value, NormalizePath("C:\\ORVO\\odbcModel.mdb"));
}

TEST(DataSource, ARegisteredSourceIsUsedRepointedAndRemoved)
{
    TempFolder folder;
    CString first = NewDatabase(folder, "first.mdb");
    CString second = NewDatabase(folder, "second.mdb");
    {
        CDatabase db;
        db.Open(nullptr, FALSE, FALSE, ConnectToFile(second));
        db.ExecuteSQL("CREATE TABLE Marker (Name TEXT)");
    }
    const char* name = "Orvo Test Source  (2)";
    ASSERT_TRUE(AfxRegisterDataSource(name, first, "_ Marlo Language"));
    EXPECT_TRUE(AfxIsDataSourceRegistered(name));
    EXPECT_EQ(AfxGetDataSourceValue(name, "NoCreat"), "1");
    EXPECT_EQ(AfxGetDataSourceValue(name, "Description"), "_ Marlo Language");

    CDatabase db;
    ASSERT_TRUE(db.Open(nullptr, FALSE, FALSE, CString("ODBC;DSN=") + name + ";"));
    EXPECT_EQ(db.GetDatabaseFile(), first);
    db.Close();

    // The shell writes the working copy's path as the Access driver's DBQ before every open.
    ASSERT_TRUE(AfxWriteDataSourceValue(name, "DBQ", second));
    db.Open(name, FALSE, FALSE, "ODBC;");
    EXPECT_EQ(db.GetDatabaseFile(), second);
    db.ExecuteSQL("SELECT Name FROM Marker");
    db.Close();

    // A source pointing at a file that is gone fails instead of making an empty database.
    ASSERT_TRUE(AfxSetDataSourceDatabase(name, folder.File("gone.mdb")));
    EXPECT_THROW(
        try { db.Open(name); } catch (CDBException* e) {
            e->Delete();
            throw 1;
        },
        int);
    EXPECT_FALSE(AfxFileExists(folder.File("gone.mdb")));

    ASSERT_TRUE(AfxRemoveDataSource(name));
    EXPECT_FALSE(AfxIsDataSourceRegistered(name));
    EXPECT_TRUE(AfxRemoveDataSource(name));
    EXPECT_THROW(
        try { db.Open(name); } catch (CDBException* e) {
            e->Delete();
            throw 1;
        },
        int);
}

// Entries read from the user data-source file are kept while the file stays as it was: what is
// read after a write is what was written, whether the earlier value was kept or not.
TEST(DataSource, AnEntryReadAfterAWriteIsTheValueWritten)
{
    TempFolder folder;
    const std::string path = folder.File("odbc.ini").GetString();
    EnvGuard file("ODBCINI", path.c_str());
    ASSERT_TRUE(AfxOdbc::WriteDataSourceEntry("Entry Cache Test", "UID", "alpha"));
    std::string text;
    {
        std::ifstream in(path);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_NE(text.find("alpha"), std::string::npos) << "the driver manager writes another file";
    for (const char* value : {"beta", "alpha", "gamma"}) {
        // Once the file has been left alone a while, what is read is kept.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const std::string before = AfxOdbc::ReadDataSourceEntry("Entry Cache Test", "UID");
        EXPECT_EQ(AfxOdbc::ReadDataSourceEntry("Entry Cache Test", "UID"), before);
        EXPECT_TRUE(AfxOdbc::WriteDataSourceEntry("Entry Cache Test", "UID", value));
        EXPECT_EQ(AfxOdbc::ReadDataSourceEntry("Entry Cache Test", "UID"), value);
        // The same value again is no change.
        EXPECT_TRUE(AfxOdbc::WriteDataSourceEntry("Entry Cache Test", "UID", value));
        EXPECT_EQ(AfxOdbc::ReadDataSourceEntry("Entry Cache Test", "UID"), value);
    }
    EXPECT_EQ(AfxOdbc::ReadDataSourceEntry("Entry Cache Test", "Missing"), "");
}

TEST(DataSource, AChangeOfTheFileByAnotherWriterIsSeen)
{
    TempFolder folder;
    EnvGuard odbcIni("ODBCINI", folder.File("odbc.ini"));
    const char* name = "Orvo Changed Source";
    ASSERT_TRUE(AfxRegisterDataSource(name, folder.File("a.mdb"), "first"));
    const std::string file = folder.File("odbc.ini").GetString();
    auto setModifiedAgo = [&](int seconds) {
        struct timespec times[2];
        clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= seconds;
        times[1] = times[0];
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    };
    // Read once the file has settled, the values are kept; another program then rewrites the
    // file in place, same size, and the value it changed is read anew.
    setModifiedAgo(60);
    EXPECT_EQ(AfxGetDataSourceValue(name, "Description"), "first");
    EXPECT_EQ(AfxGetDataSourceValue(name, "Description"), "first");
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    std::string changed = text.str();
    ASSERT_NE(changed.find("first"), std::string::npos);
    changed.replace(changed.find("first"), 5, "other");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << changed;
    setModifiedAgo(30);
    EXPECT_EQ(AfxGetDataSourceValue(name, "Description"), "other");

    // This program's own write is read back at once.
    ASSERT_TRUE(AfxWriteDataSourceValue(name, "Description", "third"));
    EXPECT_EQ(AfxGetDataSourceValue(name, "Description"), "third");
    EXPECT_TRUE(AfxRemoveDataSource(name));
    EXPECT_FALSE(AfxIsDataSourceRegistered(name));
}
