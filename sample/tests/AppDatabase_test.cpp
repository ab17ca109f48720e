// The database set-up at start (data source, backups, the open) and the record set of the sample
// table with its row holders, on a copy of the program's database in a folder of its own.

#include "AppDatabase.h"
#include "Vaccination_RecordSet.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Exit.h"
#include "platform/sys/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ProgramEnded
{
    int code;
};

[[noreturn]] void ThrowExit(int code)
{
    throw ProgramEnded{code};
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A program folder with its database, made the current directory.
class AppDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_before = fs::current_path();
        m_folder = fs::path(std::getenv("TMP")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        MakeProgramFolder(m_folder);
        AfxSetExitProgramHandler(&ThrowExit);
    }
    void TearDown() override
    {
        AfxSetExitProgramHandler(nullptr);
        fs::current_path(m_before);
        fs::remove_all(m_folder);
    }
    static void MakeProgramFolder(const fs::path& folder)
    {
        fs::create_directories(folder / "db");
        fs::copy_file(HALVANE_DATABASE, folder / "db" / "Object__3.mdb");
        fs::current_path(folder);
    }
    // The backup slots that exist, as "1", "12", ...
    std::string Slots() const
    {
        std::string s;
        for (int n = 1; n <= 3; ++n)
            if (fs::exists(m_folder / "db" / ("Object__3_Last" + std::to_string(n) + ".mdb")))
                s += std::to_string(n);
        return s;
    }
    fs::path m_before;
    fs::path m_folder;
};

TEST_F(AppDatabaseTest, BackupSlotsRotateOverFourStarts)
{
    const char* expected[] = {"1", "12", "23", "13"};
    for (const char* slots : expected) {
        CAppDatabase database;
        database.SetupDatabase("HalvaneApp_1");
        EXPECT_TRUE(database.m_pDatabase->IsOpen());
        EXPECT_EQ(Slots(), slots);
    }
}

TEST_F(AppDatabaseTest, AllThreeSlotsPresent)
{
    for (int n = 1; n <= 3; ++n)
        std::ofstream(m_folder / "db" / ("Object__3_Last" + std::to_string(n) + ".mdb")) << "old";
    CAppDatabase database;
    database.SetupDatabase("HalvaneApp_1");
    EXPECT_EQ(Slots(), "1");
    EXPECT_EQ(ReadFile(m_folder / "db" / "Object__3_Last1.mdb"), ReadFile(HALVANE_DATABASE));
}

TEST_F(AppDatabaseTest, DataSourceValuesAndOpen)
{
    CAppDatabase database;
    database.SetupDatabase("HalvaneApp_1");
    EXPECT_EQ(database.m_strConnect, "ODBC;DSN=HalvaneApp_1");

    // The data source as the driver manager reads it: the values in the order first written, the
    // Access driver mapped to the SQLite one and DBQ to its Database; the rest is kept.
    std::string ini = ReadFile(std::getenv("ODBCINI"));
    size_t start = ini.find("[HalvaneApp_1]");
    ASSERT_NE(start, std::string::npos) << ini;
    size_t end = ini.find("\n[", start);
    std::string section = ini.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
    const std::string folder = m_folder.string();
    for (size_t at; (at = section.find(folder)) != std::string::npos;)
        section.replace(at, folder.size(), "<F>");
    std::string compact;
    for (char c : section)
        if (c != ' ' && c != '\t' && !(c == '\n' && !compact.empty() && compact.back() == '\n'))
            compact += c;
    EXPECT_EQ(compact, "[HalvaneApp_1]\n"
                       "Description=ThevaccinationrecordsoftheHalvanesampleprogram\n"
                       "Driver=SQLite3\n"
                       "NoCreat=1\n"
                       "DefaultDir=<F>\n"
                       "DriverID=25\n"
                       "FIL=MSAccess;\n"
                       "SafeTransactions=0\n"
                       "UID=\n"
                       "SERVER=\n"
                       "PWD=\n"
                       "DatabaseSourceName=HalvaneApp_1\n"
                       "Dtatabase=Object__3\n"
                       "PORT=3306\n"
                       "Database=<F>/db/Object__3.mdb\n");

    // The engine keys stay in the registry, typed; "ODBC.INI" and "odbc.ini" are one key.
    struct Value { const char* name; DWORD type; DWORD number; const char* text; };
    const Value values[] = {{"ImplicitCommitSync", REG_SZ, 0, "Yes"}, {"MaxBufferSize", REG_DWORD, 512, nullptr},
                            {"Page Timeout", REG_DWORD, 5, nullptr}, {"Threads", REG_DWORD, 3, nullptr},
                            {"UserCommitSync", REG_SZ, 0, "Yes"}};
    HKEY hKey = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\ODBC\\ODBC.INI\\HalvaneApp_1\\Engines\\Jet", 0, KEY_ALL_ACCESS, &hKey), ERROR_SUCCESS);
    for (const Value& v : values) {
        DWORD type = 0;
        BYTE data[64] = {};
        DWORD size = sizeof data;
        ASSERT_EQ(RegQueryValueEx(hKey, v.name, nullptr, &type, data, &size), ERROR_SUCCESS) << v.name;
        EXPECT_EQ(type, v.type) << v.name;
        if (v.text)
            EXPECT_STREQ(reinterpret_cast<char*>(data), v.text) << v.name;
        else
            EXPECT_EQ(*reinterpret_cast<DWORD*>(data), v.number) << v.name;
    }
    RegCloseKey(hKey);
    EXPECT_NE(ini.find("HalvaneApp_1=Microsoft Access Driver (*.mdb)"), std::string::npos) << ini;

    // The connection reaches the database through the driver manager: the empty table opens
    // with both ends of the set reached.
    CVaccination_RecordSet set(database.m_pDatabase);
    ASSERT_TRUE(set.Open());
    EXPECT_TRUE(set.IsBOF());
    EXPECT_TRUE(set.IsEOF());
    set.Close();
}

TEST_F(AppDatabaseTest, MissingDatabaseEndsWithCodeOne)
{
    fs::remove(m_folder / "db" / "Object__3.mdb");
    CAppDatabase database;
    try {
        database.SetupDatabase("HalvaneApp_1");
        FAIL() << "the set-up went on without its database";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.code, 1);
    }
    EXPECT_EQ(Slots(), "");
}

TEST_F(AppDatabaseTest, LongFolderPath)
{
    fs::path deep = m_folder;
    while (deep.string().size() < 250)
        deep /= std::string(40, 'f');
    MakeProgramFolder(deep);
    ASSERT_GE(fs::current_path().string().size(), 250u);
    CAppDatabase database;
    database.SetupDatabase("HalvaneApp_1");
    EXPECT_TRUE(database.m_pDatabase->IsOpen());
    EXPECT_TRUE(fs::exists(deep / "db" / "Object__3_Last1.mdb"));
}

TEST_F(AppDatabaseTest, RecordSetRowsAndRowHolders)
{
    AfxSetFixedTime(CTime(2024, 5, 6, 7, 8, 9).GetTime());
    CAppDatabase database;
    database.SetupDatabase("HalvaneApp_1");
    {
        CVaccination_RecordSet fresh(database.m_pDatabase);
        EXPECT_EQ(fresh.m_Object__6, 0);
        EXPECT_EQ(fresh.m_Name_7, "");
        EXPECT_EQ(fresh.m_Object__8, "");
        EXPECT_EQ(fresh.m_Object__9, "");
        EXPECT_EQ(fresh.m_Object__10, CTime(2024, 5, 6, 7, 8, 9));
        EXPECT_EQ(fresh.GetDefaultSQL(), "[Vaccination_Record]");
    }
    const CString longText(std::string(255, 'x').c_str());
    const CTime when(2021, 11, 12, 13, 14, 15);
    {
        CVaccination_RecordSet set(database.m_pDatabase);
        ASSERT_TRUE(set.Open());
        set.AddNew();
        set.m_Name_7 = "Ana Lindqvist";
        set.m_Object__8 = longText;
        set.m_Object__9 = "North Clinic";
        set.m_Object__10 = when;
        ASSERT_TRUE(set.Update());
        set.Close();
    }
    CVaccination_RecordSet set(database.m_pDatabase);
    set.m_strFilter = "[Object__6] = 1";
    ASSERT_TRUE(set.Open());
    ASSERT_FALSE(set.IsEOF());
    EXPECT_EQ(set.m_Object__6, 1);
    EXPECT_EQ(set.m_Name_7, "Ana Lindqvist");
    EXPECT_EQ(set.m_Object__8, longText);
    EXPECT_EQ(set.m_Object__9, "North Clinic");
    EXPECT_EQ(set.m_Object__10, when);
    set.Close();

    // The row holders own their values and lists; the sanitizer build sees anything left.
    CRecordRowBuffer row;
    EXPECT_EQ(*row.pId, 0);
    EXPECT_EQ(*row.pDate, CTime(2024, 5, 6, 7, 8, 9));
    row.Release();
    CRecordColumnLists* lists = new CRecordColumnLists;
    lists->pLists[2]->AddTail(new CRecordColumnLists);
    *lists->pName = "kept";
    delete static_cast<CObject*>(lists);
    AfxUseSystemTime();
}

} // namespace
