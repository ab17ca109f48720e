#include "common/RegistryValues.h"

#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <cstring>

namespace {

// Creates or opens the key and writes one value of the type; the two messages of the writers.
void WriteRegValue(HKEY hRoot, const CString& keyPath, const CString& valueName, DWORD type, const BYTE* data,
                   DWORD size)
{
    HKEY hKey = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyEx(hRoot, keyPath, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &hKey,
                       &disposition) != ERROR_SUCCESS) {
        AfxMessageBox(IDS_REG_CREATE_KEY_FAILED, MB_OK);
        return;
    }
    // The value reaches the file when the key is closed: a failed write shows there.
    bool written = RegSetValueEx(hKey, valueName, 0, type, data, size) == ERROR_SUCCESS;
    if (RegCloseKey(hKey) != ERROR_SUCCESS)
        written = false;
    if (!written)
        AfxMessageBox(IDS_REG_SET_VALUE_FAILED, MB_OK);
}

} // namespace

void SetRegString(HKEY hRoot, CString keyPath, CString valueName, CString text)
{
    WriteRegValue(hRoot, keyPath, valueName, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                  (DWORD)text.GetLength());
}

void SetRegDWord(HKEY hRoot, CString keyPath, CString valueName, DWORD value)
{
    WriteRegValue(hRoot, keyPath, valueName, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
}

CString GetRegString(HKEY hRoot, CString keyPath, CString valueName)
{
    HKEY hKey = nullptr;
    if (RegOpenKeyEx(hRoot, keyPath, 0, KEY_ALL_ACCESS, &hKey) != ERROR_SUCCESS)
        return CString();
    BYTE buffer[256] = {};
    DWORD size = 255;
    DWORD type = 0;
    CString text;
    if (RegQueryValueEx(hKey, valueName, nullptr, &type, buffer, &size) != ERROR_SUCCESS) {
        AfxMessageBox(IDS_REG_QUERY_FAILED, MB_OK);
    } else if (size > 1) {
        text = CString(reinterpret_cast<const char*>(buffer), (int)::strnlen(reinterpret_cast<const char*>(buffer), size));
        text.TrimRight(' ');
    }
    RegCloseKey(hKey);
    return text;
}

LONG DeleteRegValue(HKEY hRoot, CString keyPath, CString valueName)
{
    HKEY hKey = nullptr;
    LONG result = RegOpenKeyEx(hRoot, keyPath, 0, KEY_ALL_ACCESS, &hKey);
    if (result != ERROR_SUCCESS)
        return result;
    result = RegDeleteValue(hKey, valueName);
    RegCloseKey(hKey);
    return result;
}
