// The file-backed registry: what lands in a root's file, what goes to the driver manager, and the
// failures that leave the registry as it was.

#include "platform/sys/Registry.h"
#include "platform/db/OdbcApi.h"

#include "platform/core/CoreTestSupport_test.h"
#include "platform/core/Path.h"
#include "platform/db/DataSource.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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

} // namespace
