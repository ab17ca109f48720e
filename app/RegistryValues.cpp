#include "app/RegistryValues.h"

#include "platform/ui/MessageBox.h"
#include "resource.h"

void SetRegString(HKEY hRoot, CString keyPath, CString valueName, CString text)
{
    HKEY hKey = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyEx(hRoot, keyPath, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &hKey,
                       &disposition) != ERROR_SUCCESS) {
        AfxMessageBox(IDS_REG_CREATE_KEY_FAILED, MB_OK);
        return;
    }
    if (RegSetValueEx(hKey, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                      (DWORD)text.GetLength()) != ERROR_SUCCESS)
        AfxMessageBox(IDS_REG_SET_VALUE_FAILED, MB_OK);
    RegCloseKey(hKey);
}
