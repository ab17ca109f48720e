// The file-backed registry: what lands in a root's file, what goes to the driver manager, and the
// failures that leave the registry as it was.

#include "platform/sys/Registry.h"
#include "platform/db/OdbcApi.h"

#include "platform/core/CoreTestSupport_test.h"
#include "platform/core/Path.h"
#include "platform/db/DataSource.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <time.h>

namespace {

std::string ReadAll(const CString& path)
{
    std::ifstream in(path.GetString(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

LONG SetString(HKEY hKey, LPCTSTR name, const CString& text)
{
    return RegSetValueEx(hKey, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()), (DWORD)text.GetLength());
}

// A string value as the registry answers it now; "(none)" when it has none.
CString QueryString(HKEY root, LPCTSTR path, LPCTSTR name)
{
    HKEY hKey = nullptr;
    if (RegOpenKeyEx(root, path, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return "(none)";
    char buffer[256] = {0};
    DWORD size = sizeof buffer - 1;
    LONG result = RegQueryValueEx(hKey, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(hKey);
    return result == ERROR_SUCCESS ? CString(buffer) : CString("(none)");
}

// Sets a file's modification time some seconds back, as a file written a while ago.
void SetModifiedAgo(const CString& path, int seconds)
{
    struct timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, path.GetString(), times, 0), 0);
}

void WriteInPlace(const CString& path, const std::string& text)
{
    std::ofstream out(path.GetString(), std::ios::binary | std::ios::trunc);
    out << text;
}

// Another program's write: a new file renamed over the old one.
void WriteByRename(const CString& path, const std::string& text)
{
    WriteInPlace(path + ".other", text);
    ASSERT_EQ(std::rename(CString(path + ".other").GetString(), path.GetString()), 0);
}

TEST(Registry, KeysAndTypedValuesAreWrittenThroughToTheRootsFile)
{
    TempFolder tmp;
    EnvGuard config("XDG_CONFIG_HOME", tmp.File("config"));
    HKEY hKey = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Orvo\\\\Editor\\", 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &hKey, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_EQ(SetString(hKey, "", ""), ERROR_SUCCESS);
    EXPECT_EQ(SetString(hKey, "Font", "Courier\tNew\\1\r\n"), ERROR_SUCCESS);
    DWORD number = 512;
    EXPECT_EQ(RegSetValueEx(hKey, "MaxBufferSize", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), ERROR_SUCCESS);
    // A string with its terminating zero counted keeps only its characters.
    EXPECT_EQ(RegSetValueEx(hKey, "Zero", 0, REG_SZ, reinterpret_cast<const BYTE*>("ab"), 3), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(hKey), ERROR_SUCCESS);

    // The same key in other case is opened, and a value named in other case is replaced in place.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\orvo\\editor", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey,
                             &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    EXPECT_EQ(SetString(hKey, "FONT", "Fixedsys"), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(hKey), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(hKey), ERROR_INVALID_HANDLE);

    EXPECT_EQ(ReadAll(AfxGetRegistryFile(HKEY_CURRENT_USER)), "ORVO REGISTRY 1\n"
                                                               "key\tSoftware\n"
                                                               "key\tSoftware\\Orvo\n"
                                                               "key\tSoftware\\Orvo\\Editor\n"
                                                               "value\tsz\t\t\n"
                                                               "value\tsz\tFont\tFixedsys\n"
                                                               "value\tdword\tMaxBufferSize\t512\n"
                                                               "value\tsz\tZero\tab\n");
    EXPECT_FALSE(AfxFileExists(AfxGetRegistryFile(HKEY_LOCAL_MACHINE)));
}

TEST(Registry, EscapedTextsAndRefusedArguments)
{
    TempFolder tmp;
    EnvGuard config("XDG_CONFIG_HOME", tmp.File("config"));
    HKEY hKey = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "A", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(SetString(hKey, "Tab\tName", "C:\\x\ty\nz"), ERROR_SUCCESS);
    DWORD number = 1;
    EXPECT_EQ(RegSetValueEx(hKey, "Short", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 3), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueEx(hKey, "Binary", 0, 3, reinterpret_cast<const BYTE*>(&number), 4), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueEx((HKEY)(uintptr_t)0x7, "x", 0, REG_SZ, reinterpret_cast<const BYTE*>("a"), 1),
              ERROR_INVALID_HANDLE);
    HKEY hBad = nullptr;
    EXPECT_EQ(RegCreateKeyEx(hKey, "Line\nBreak", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hBad, nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(hBad, nullptr);
    RegCloseKey(hKey);
    EXPECT_EQ(ReadAll(AfxGetRegistryFile(HKEY_LOCAL_MACHINE)),
              "ORVO REGISTRY 1\nkey\tA\nvalue\tsz\tTab\\tName\tC:\\\\x\\ty\\nz\n");
}

TEST(Registry, UnwritableOrForeignStoreIsLeftAsItWas)
{
    TempFolder tmp;
    HKEY hKey = nullptr;
    {
        // A file stands where the configuration folder should be.
        CString file = tmp.Write("config", "not a folder");
        EnvGuard config("XDG_CONFIG_HOME", file);
        EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "A", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr),
                  ERROR_CANTWRITE);
        EXPECT_EQ(hKey, nullptr);
    }
    EnvGuard config("XDG_CONFIG_HOME", tmp.File("other"));
    CString path = tmp.Write("other/orvo/registry/HKEY_CURRENT_USER", "something else\n");
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "A", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr), ERROR_BADDB);
    EXPECT_EQ(ReadAll(path), "something else\n");
}

TEST(Registry, ValuesOfADataSourceKeyGoToTheDriverManager)
{
    TempFolder tmp;
    EnvGuard config("XDG_CONFIG_HOME", tmp.File("config"));
    const char* name = "Registry Test  (2)";
    ASSERT_TRUE(AfxRegisterDataSource(name, tmp.File("old.mdb"), "test"));
    HKEY hKey = nullptr;
    CString key = CString("SOFTWARE\\ODBC\\odbc.ini\\") + name;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(SetString(hKey, "", ""), ERROR_SUCCESS);
    EXPECT_EQ(SetString(hKey, "UID", "admin"), ERROR_SUCCESS);
    DWORD number = 25;
    EXPECT_EQ(RegSetValueEx(hKey, "DriverID", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), ERROR_SUCCESS);
    EXPECT_EQ(SetString(hKey, "DBQ", tmp.Path() + "\\work\\http2"), ERROR_SUCCESS);
    RegCloseKey(hKey);
    EXPECT_EQ(AfxGetDataSourceValue(name, "Database"), tmp.Path() + "/work/http2");
    EXPECT_EQ(AfxGetDataSourceValue(name, "UID"), "admin");
    EXPECT_EQ(AfxGetDataSourceValue(name, "DriverID"), "25");
    EXPECT_EQ(AfxGetDataSourceValue(name, "NoCreat"), "1");

    // The list of data sources is the driver manager's list; the key itself stays in the file.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\ODBC\\odbc.ini\\ODBC Data Sources", 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &hKey, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(SetString(hKey, name, "Microsoft Access Driver (*.mdb)"), ERROR_SUCCESS);
    RegCloseKey(hKey);
    std::string file = ReadAll(AfxGetRegistryFile(HKEY_CURRENT_USER));
    EXPECT_NE(file.find("key\tSOFTWARE\\ODBC\\odbc.ini\\Registry Test  (2)\n"), std::string::npos);
    EXPECT_EQ(file.find("value\tsz\tRegistry Test  (2)\tMicrosoft Access Driver (*.mdb)\n"), std::string::npos);
    EXPECT_EQ(AfxOdbc::ReadDataSourceEntry("ODBC Data Sources", name), "Microsoft Access Driver (*.mdb)");
    EXPECT_EQ(file.find("DBQ"), std::string::npos);
    AfxRemoveDataSource(name);
}

TEST(Registry, AValueThatCannotBeWrittenFailsAtTheClose)
{
    TempFolder tmp;
    EnvGuard config("XDG_CONFIG_HOME", tmp.File("config"));
    HKEY hKey = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "A", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr), ERROR_SUCCESS);
    const CString file = AfxGetRegistryFile(HKEY_CURRENT_USER);
    const std::string before = ReadAll(file);
    ASSERT_EQ(chmod(file.GetString(), 0444), 0);
    EXPECT_EQ(SetString(hKey, "Name", "x"), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(hKey), ERROR_CANTWRITE);
    EXPECT_EQ(ReadAll(file), before);
    chmod(file.GetString(), 0644);
}

TEST(Registry, AChangeByAnotherWriterIsSeen)
{
    // Each change keeps what the registry last saw of the file in one respect or two: the size
    // (same-length values), the modification time, the inode.
    struct Case { const char* how; bool rename; int oldAge; int newAge; const char* newValue; };
    const Case cases[] = {
        {"renamed over, same size and time", true, 60, 60, "new"},
        {"in place, same size", false, 60, 30, "new"},
        {"in place, same time", false, 60, 60, "longer"},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        EnvGuard config("XDG_CONFIG_HOME", tmp.File("config"));
        HKEY hKey = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "A", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(SetString(hKey, "Name", "old"), ERROR_SUCCESS);
        EXPECT_EQ(RegCloseKey(hKey), ERROR_SUCCESS);
        const CString file = AfxGetRegistryFile(HKEY_CURRENT_USER);
        SetModifiedAgo(file, c.oldAge);
        EXPECT_EQ(QueryString(HKEY_CURRENT_USER, "A", "Name"), "old") << c.how;

        std::string text = ReadAll(file);
        text.replace(text.find("old"), 3, c.newValue);
        if (c.rename)
            WriteByRename(file, text);
        else
            WriteInPlace(file, text);
        SetModifiedAgo(file, c.newAge);
        EXPECT_EQ(QueryString(HKEY_CURRENT_USER, "A", "Name"), c.newValue) << c.how;
    }
}

TEST(Registry, ValuesWrittenThroughAKeyReachTheFileWhenItIsClosedAndNoneIsLost)
{
    TempFolder tmp;
    EnvGuard config("XDG_CONFIG_HOME", tmp.File("config"));
    const CString file = AfxGetRegistryFile(HKEY_CURRENT_USER);
    HKEY hKey = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Mine", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(SetString(hKey, "First", "1"), ERROR_SUCCESS);
    EXPECT_EQ(SetString(hKey, "Second", "2"), ERROR_SUCCESS);
    EXPECT_EQ(SetString(hKey, "Gone", "x"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(hKey, "gone"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(hKey, "gone"), ERROR_FILE_NOT_FOUND);
    // This process reads what it wrote before the file has it.
    EXPECT_EQ(QueryString(HKEY_CURRENT_USER, "Mine", "Second"), "2");
    EXPECT_EQ(ReadAll(file), "ORVO REGISTRY 1\nkey\tMine\n");

    // Meanwhile another program adds a key of its own: both are kept.
    WriteByRename(file, "ORVO REGISTRY 1\nkey\tMine\nkey\tTheirs\nvalue\tsz\tName\tthem\n");
    EXPECT_EQ(RegCloseKey(hKey), ERROR_SUCCESS);
    EXPECT_EQ(ReadAll(file), "ORVO REGISTRY 1\n"
                             "key\tMine\n"
                             "value\tsz\tFirst\t1\n"
                             "value\tsz\tSecond\t2\n"
                             "key\tTheirs\n"
                             "value\tsz\tName\tthem\n");

    // A program that ends with the key still open writes its values as it ends.
    EXPECT_EXIT(
        {
            HKEY hOpen = nullptr;
            RegCreateKeyEx(HKEY_CURRENT_USER, "Mine", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hOpen, nullptr);
            SetString(hOpen, "Third", "3");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_NE(ReadAll(file).find("value\tsz\tSecond\t2\nvalue\tsz\tThird\t3\nkey\tTheirs\n"), std::string::npos);
    EXPECT_EQ(QueryString(HKEY_CURRENT_USER, "Mine", "Third"), "3");
}

} // namespace
