#include "AppDatabase.h"

#include "platform/core/Path.h"
#include "platform/db/DBException.h"
#include "platform/sys/Exit.h"
#include "platform/sys/Module.h"
#include "platform/ui/MessageBox.h"

#include <vector>

CAppDatabase theAppDatabase;

namespace {

const char kDatabaseName[] = "Object__3";
const char kDescription[] = "The vaccination records of the Halvane sample program";

// The current folder, however long it is.
CString CurrentFolder()
{
    DWORD needed = GetCurrentDirectory(0, nullptr);
    if (needed == 0)
        return CString();
    std::vector<char> buffer(needed + 1, '\0');
    GetCurrentDirectory((DWORD)buffer.size(), buffer.data());
    return CString(buffer.data());
}

bool FileExists(const CString& path)
{
    return AfxIsRegularFile(NormalizePath(path));
}

// Keeps the copies of the database from the starts before this one: the first of the three slots
// that is free takes the copy, and the slot after it in the cycle is cleared, so that from the
// third start on the two newest copies are kept. With all three present, 2 and 3 go and 1 is
// written. Failures are ignored: a missing database simply leaves no copy.
void RotateBackups(const CString& databasePath)
{
    int dot = databasePath.ReverseFind('.');
    CString base = (dot >= 0 ? databasePath.Left(dot) : databasePath) + "_Last";
    CString extension = dot >= 0 ? databasePath.Mid(dot) : CString();
    auto slot = [&](int n) {
        CString path;
        path.Format("%s%d%s", base.GetString(), n, extension.GetString());
        return path;
    };
    for (int n = 1; n <= 3; ++n) {
        if (!FileExists(slot(n))) {
            AfxDeleteFile(slot(n % 3 + 1));
            AfxCopyFile(databasePath, slot(n), FALSE);
            return;
        }
    }
    AfxDeleteFile(slot(2));
    AfxDeleteFile(slot(3));
    AfxCopyFile(databasePath, slot(1), FALSE);
}

} // namespace

CAppDatabase::CAppDatabase() : m_pDatabase(new CDatabase)
{
}

CAppDatabase::~CAppDatabase()
{
    delete m_pDatabase;
}

void CAppDatabase::SetupDatabase(CString dataSourceName)
{
    CString folder = CurrentFolder();
    m_strConnect = "ODBC;DSN=" + dataSourceName;

    const CString key = "SOFTWARE\\ODBC\\odbc.ini\\" + dataSourceName;
    SetRegString(HKEY_CURRENT_USER, key, "", "");
    SetRegString(HKEY_CURRENT_USER, key, "Description", kDescription);
    SetRegString(HKEY_CURRENT_USER, key, "DefaultDir", folder);
    SetRegDWord(HKEY_CURRENT_USER, key, "DriverID", 25);
    SetRegString(HKEY_CURRENT_USER, key, "FIL", "MS Access;");
    SetRegDWord(HKEY_CURRENT_USER, key, "Safe Transactions", 0);
    SetRegString(HKEY_CURRENT_USER, key, "UID", "");
    SetRegString(HKEY_CURRENT_USER, key + "\\Engines", "", "");
    SetRegString(HKEY_CURRENT_USER, key + "\\Engines\\Jet", "", "");
    SetRegString(HKEY_CURRENT_USER, key + "\\Engines\\Jet", "ImplicitCommitSync", "Yes");
    SetRegDWord(HKEY_CURRENT_USER, key + "\\Engines\\Jet", "MaxBufferSize", 512);
    SetRegDWord(HKEY_CURRENT_USER, key + "\\Engines\\Jet", "Page Timeout", 5);
    SetRegDWord(HKEY_CURRENT_USER, key + "\\Engines\\Jet", "Threads", 3);
    SetRegString(HKEY_CURRENT_USER, key + "\\Engines\\Jet", "UserCommitSync", "Yes");

    folder = CurrentFolder();
    const CString databasePath = folder + "\\db\\" + kDatabaseName + ".mdb";
    RotateBackups(databasePath);

    SetRegString(HKEY_CURRENT_USER, "SOFTWARE\\ODBC\\ODBC.INI\\ODBC Data Sources", dataSourceName,
                 "Microsoft Access Driver (*.mdb)");
    SetRegString(HKEY_CURRENT_USER, key, "Driver", "C:\\WINDOWS\\System32\\odbcjt32.dll");
    SetRegString(HKEY_CURRENT_USER, key, "SERVER", "");
    SetRegString(HKEY_CURRENT_USER, key, "UID", "");
    SetRegString(HKEY_CURRENT_USER, key, "PWD", "");
    SetRegString(HKEY_CURRENT_USER, key, "Database Source Name", dataSourceName);
    SetRegString(HKEY_CURRENT_USER, key, "Dtatabase", kDatabaseName);
    SetRegString(HKEY_CURRENT_USER, key, "PORT", "3306");
    SetRegString(HKEY_CURRENT_USER, key, "DBQ", databasePath);

    BOOL opened = FALSE;
    try {
        opened = m_pDatabase->Open(nullptr, FALSE, FALSE, m_strConnect, TRUE);
    } catch (CDBException* e) {
        e->Delete();
        opened = FALSE;
    }
    if (!opened)
        AfxExitProgram(1);
}

void CAppDatabase::SetRegString(HKEY hRoot, CString keyPath, CString valueName, CString text)
{
    HKEY hKey = nullptr;
    if (RegCreateKeyEx(hRoot, keyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr) != ERROR_SUCCESS) {
        AfxMessageBox("SetRegString::RegCreateKeyEX failed!", MB_OK);
    } else {
        if (RegSetValueEx(hKey, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                          (DWORD)text.GetLength() + 1) != ERROR_SUCCESS)
            AfxMessageBox("SetRegString::RegSetValueEX failed!", MB_OK);
    }
    if (hKey)
        RegCloseKey(hKey);
}

void CAppDatabase::SetRegDWord(HKEY hRoot, CString keyPath, CString valueName, DWORD dwValue)
{
    HKEY hKey = nullptr;
    if (RegCreateKeyEx(hRoot, keyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hKey, nullptr) != ERROR_SUCCESS) {
        AfxMessageBox("SetRegString::RegCreateKeyEX failed!", MB_OK);
    } else {
        if (RegSetValueEx(hKey, valueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue), sizeof dwValue) != ERROR_SUCCESS)
            AfxMessageBox("SetRegString::RegSetValueEX failed!", MB_OK);
    }
    if (hKey)
        RegCloseKey(hKey);
}
