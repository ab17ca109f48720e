#include "platform/db/DataSource.h"

#include "platform/core/Path.h"
#include "platform/db/Database.h"
#include "platform/db/OdbcApi.h"

#include <algorithm>
#include <cstring>

namespace {

// Values every data source of the layer carries.
void WriteFixedValues(LPCTSTR lpszName)
{
    AfxOdbc::WriteDataSourceEntry(lpszName, "Driver", AFX_SQLITE_DRIVER_NAME);
    AfxOdbc::WriteDataSourceEntry(lpszName, "NoCreat", "1");
}

bool ValidName(LPCTSTR lpszName)
{
    // The driver manager's file keeps one data source per "[name]" section.
    return lpszName && *lpszName && !std::strpbrk(lpszName, "[]\n\r");
}

} // namespace

void AfxMapDataSourceValue(CString& strKey, CString& strValue)
{
    if (strKey.CompareNoCase("DBQ") == 0 || strKey.CompareNoCase("Database") == 0) {
        strKey = "Database";
        CString path = strValue;
        path.Trim();
        if (path.GetLength() >= 2 && path[0] == '{' && path[path.GetLength() - 1] == '}')
            path = path.Mid(1, path.GetLength() - 2);
        strValue = path.IsEmpty() ? path : NormalizePath(path);
    } else if (strKey.CompareNoCase("Driver") == 0) {
        strKey = "Driver";
        strValue = AFX_SQLITE_DRIVER_NAME;
    }
}

BOOL AfxIsDatabaseDriverInstalled()
{
    std::vector<std::string> drivers = AfxOdbc::InstalledDrivers();
    return std::any_of(drivers.begin(), drivers.end(), [](const std::string& name) {
        return CString(name).CompareNoCase(AFX_SQLITE_DRIVER_NAME) == 0;
    });
}

BOOL AfxRegisterDataSource(LPCTSTR lpszName, LPCTSTR lpszDatabase, LPCTSTR lpszDescription)
{
    if (!ValidName(lpszName))
        return FALSE;
    if (!AfxOdbc::WriteDataSourceEntry(lpszName, "Driver", AFX_SQLITE_DRIVER_NAME))
        return FALSE;
    if (lpszDescription && *lpszDescription)
        AfxOdbc::WriteDataSourceEntry(lpszName, "Description", lpszDescription);
    WriteFixedValues(lpszName);
    return AfxSetDataSourceDatabase(lpszName, lpszDatabase);
}

BOOL AfxSetDataSourceDatabase(LPCTSTR lpszName, LPCTSTR lpszDatabase)
{
    return AfxWriteDataSourceValue(lpszName, "DBQ", lpszDatabase);
}

BOOL AfxWriteDataSourceValue(LPCTSTR lpszName, LPCTSTR lpszKey, LPCTSTR lpszValue)
{
    if (!ValidName(lpszName) || !lpszKey || !*lpszKey)
        return FALSE;
    CString key(lpszKey);
    CString value(lpszValue);
    AfxMapDataSourceValue(key, value);
    if (key.CompareNoCase("NoCreat") == 0)
        value = "1";
    if (!AfxOdbc::WriteDataSourceEntry(lpszName, key, value))
        return FALSE;
    WriteFixedValues(lpszName);
    return TRUE;
}

BOOL AfxRemoveDataSource(LPCTSTR lpszName)
{
    if (!ValidName(lpszName))
        return FALSE;
    if (!AfxIsDataSourceRegistered(lpszName))
        return TRUE;
    return AfxOdbc::WriteDataSourceEntry(lpszName, nullptr, nullptr);
}

BOOL AfxIsDataSourceRegistered(LPCTSTR lpszName)
{
    return ValidName(lpszName) && !AfxOdbc::ReadDataSourceEntry(lpszName, "Driver").empty();
}

CString AfxGetDataSourceValue(LPCTSTR lpszName, LPCTSTR lpszKey)
{
    if (!ValidName(lpszName) || !lpszKey)
        return CString();
    return CString(AfxOdbc::ReadDataSourceEntry(lpszName, lpszKey));
}
