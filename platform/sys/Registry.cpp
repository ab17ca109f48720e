#include "platform/sys/Registry.h"

#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/OdbcApi.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

const char kHeader[] = "ORVO REGISTRY 1";

struct RegValue
{
    CString name;
    DWORD type = REG_SZ;
    CString text;     // REG_SZ
    DWORD number = 0; // REG_DWORD
};

struct RegKey
{
    CString path;
    std::vector<RegValue> values;
};

// The keys of one root, in the order they were made.
struct RegStore
{
    std::vector<RegKey> keys;

    RegKey* Find(const CString& path)
    {
        for (RegKey& key : keys)
            if (key.path.CompareNoCase(path) == 0)
                return &key;
        return nullptr;
    }
};

struct OpenKey
{
    HKEY root;
    CString path;
};

std::mutex g_mutex;
std::map<uintptr_t, OpenKey> g_openKeys;
uintptr_t g_nextHandle = 0x1000;

const char* RootName(HKEY hKey)
{
    if (hKey == HKEY_CLASSES_ROOT)
        return "HKEY_CLASSES_ROOT";
    if (hKey == HKEY_CURRENT_USER)
        return "HKEY_CURRENT_USER";
    if (hKey == HKEY_LOCAL_MACHINE)
        return "HKEY_LOCAL_MACHINE";
    if (hKey == HKEY_USERS)
        return "HKEY_USERS";
    return nullptr;
}

CString RegistryFolder()
{
    return AfxGetConfigFolder() + "/orvo/registry";
}

std::string Escape(const CString& text)
{
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i) {
        char c = text[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

bool Unescape(const std::string& text, CString& out)
{
    std::string s;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            s += text[i];
            continue;
        }
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case '\\': s += '\\'; break;
        case 't': s += '\t'; break;
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        default: return false;
        }
    }
    out = CString(s.c_str(), (int)s.size());
    return true;
}

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// Reads a root's file; a missing file is an empty registry. FALSE when the file exists but is no
// registry file (it is then left alone).
bool LoadStore(HKEY root, RegStore& store)
{
    CString path = AfxGetRegistryFile(root);
    std::ifstream in(path.GetString(), std::ios::binary);
    if (!in)
        return !AfxFileExists(path);
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        return false;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        std::vector<std::string> f = SplitTabs(line);
        if (f[0] == "key" && f.size() == 2) {
            store.keys.push_back(RegKey{CString(f[1].c_str()), {}});
        } else if (f[0] == "value" && f.size() == 4 && !store.keys.empty()) {
            RegValue value;
            if (!Unescape(f[2], value.name))
                return false;
            if (f[1] == "sz") {
                value.type = REG_SZ;
                if (!Unescape(f[3], value.text))
                    return false;
            } else if (f[1] == "dword") {
                char* end = nullptr;
                errno = 0;
                unsigned long n = std::strtoul(f[3].c_str(), &end, 10);
                if (f[3].empty() || *end || errno || n > 0xFFFFFFFFul)
                    return false;
                value.type = REG_DWORD;
                value.number = (DWORD)n;
            } else {
                return false;
            }
            store.keys.back().values.push_back(value);
        } else {
            return false;
        }
    }
    return !in.bad();
}

bool MakeFolders(const CString& folder)
{
    CString path;
    int pos = 0;
    while (pos >= 0) {
        int slash = folder.Find('/', pos + 1);
        path = slash < 0 ? folder : folder.Left(slash);
        if (!path.IsEmpty() && !AfxIsDirectory(path) && !AfxCreateDirectory(path))
            return false;
        pos = slash;
    }
    return true;
}

bool SaveStore(HKEY root, const RegStore& store)
{
    if (!MakeFolders(RegistryFolder()))
        return false;
    std::string text = std::string(kHeader) + "\n";
    for (const RegKey& key : store.keys) {
        text += "key\t" + std::string(key.path.GetString()) + "\n";
        for (const RegValue& value : key.values) {
            text += "value\t";
            text += value.type == REG_DWORD ? "dword" : "sz";
            text += "\t" + Escape(value.name) + "\t";
            text += value.type == REG_DWORD ? std::to_string(value.number) : Escape(value.text);
            text += "\n";
        }
    }
    // A store that reads as the file holds it already is not written again (nor synced).
    {
        std::ifstream current(AfxGetRegistryFile(root).GetString(), std::ios::binary);
        if (current) {
            std::string held((std::istreambuf_iterator<char>(current)), std::istreambuf_iterator<char>());
            if (held == text)
                return true;
        }
    }
    CReplacementFile file;
    if (!file.Open(AfxGetRegistryFile(root)))
        return false;
    std::fwrite(text.data(), 1, text.size(), file.GetStream());
    return file.Commit();
}

// The key path below a base: separators "\" (runs and ends dropped). FALSE for a path with
// control characters, which the file cannot keep.
bool JoinKeyPath(const CString& base, LPCTSTR lpSubKey, CString& path)
{
    CString joined = base;
    CString sub(lpSubKey);
    int start = 0;
    while (start <= sub.GetLength()) {
        int sep = sub.Find('\\', start);
        CString part = sep < 0 ? sub.Mid(start) : sub.Mid(start, sep - start);
        for (int i = 0; i < part.GetLength(); ++i)
            if ((unsigned char)part[i] < 0x20)
                return false;
        if (!part.IsEmpty())
            joined = joined.IsEmpty() ? part : joined + "\\" + part;
        if (sep < 0)
            break;
        start = sep + 1;
    }
    path = joined;
    return true;
}

bool ResolveKey(HKEY hKey, OpenKey& key)
{
    if (RootName(hKey)) {
        key = OpenKey{hKey, CString()};
        return true;
    }
    auto it = g_openKeys.find((uintptr_t)hKey);
    if (it == g_openKeys.end())
        return false;
    key = it->second;
    return true;
}

// The name of the user data source a key stands for: HKEY_CURRENT_USER\SOFTWARE\ODBC\odbc.ini\<name>,
// other than the list "ODBC Data Sources".
bool DataSourceOfKey(const OpenKey& key, CString& name)
{
    const CString prefix = "SOFTWARE\\ODBC\\odbc.ini\\";
    if (key.root != HKEY_CURRENT_USER || key.path.GetLength() <= prefix.GetLength())
        return false;
    if (key.path.Left(prefix.GetLength()).CompareNoCase(prefix) != 0)
        return false;
    name = key.path.Mid(prefix.GetLength());
    return name.Find('\\') < 0 && name.CompareNoCase("ODBC Data Sources") != 0;
}

// The driver manager's list of user data sources: HKEY_CURRENT_USER\SOFTWARE\ODBC\odbc.ini\ODBC
// Data Sources, whose values are that list's entries.
const char kDataSourceList[] = "ODBC Data Sources";

bool IsDataSourceList(const OpenKey& key)
{
    return key.root == HKEY_CURRENT_USER && key.path.CompareNoCase("SOFTWARE\\ODBC\\odbc.ini\\ODBC Data Sources") == 0;
}

// HKEY_LOCAL_MACHINE\SOFTWARE\ODBC\ODBCINST.INI\<driver>: the installed driver's key.
bool IsDriverKey(const OpenKey& key)
{
    const CString prefix = "SOFTWARE\\ODBC\\ODBCINST.INI\\";
    return key.root == HKEY_LOCAL_MACHINE && key.path.GetLength() > prefix.GetLength() &&
           key.path.Left(prefix.GetLength()).CompareNoCase(prefix) == 0 &&
           key.path.Find('\\', prefix.GetLength()) < 0;
}

// The start of opening or creating a key: the result handle cleared, then the key that the
// sub-key path names under an open key. ERROR_SUCCESS, or the error the call answers.
LONG ResolveSubKey(HKEY hKey, LPCTSTR lpSubKey, PHKEY phkResult, OpenKey& key)
{
    if (!phkResult)
        return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    OpenKey base;
    if (!ResolveKey(hKey, base))
        return ERROR_INVALID_HANDLE;
    key = OpenKey{base.root, CString()};
    if (!JoinKeyPath(base.path, lpSubKey, key.path))
        return ERROR_INVALID_PARAMETER;
    return ERROR_SUCCESS;
}

uintptr_t AddOpenKey(const OpenKey& key)
{
    uintptr_t handle = g_nextHandle;
    g_nextHandle += 4;
    g_openKeys[handle] = key;
    return handle;
}

} // namespace

CString AfxGetRegistryFile(HKEY hRoot)
{
    const char* name = RootName(hRoot);
    return name ? RegistryFolder() + "/" + name : CString();
}

LONG RegCreateKeyEx(HKEY hKey, LPCTSTR lpSubKey, DWORD, LPTSTR, DWORD, REGSAM, void*, PHKEY phkResult,
                    LPDWORD lpdwDisposition)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenKey key;
    if (LONG error = ResolveSubKey(hKey, lpSubKey, phkResult, key))
        return error;
    DWORD disposition = REG_OPENED_EXISTING_KEY;
    if (!key.path.IsEmpty()) {
        RegStore store;
        if (!LoadStore(key.root, store))
            return ERROR_BADDB;
        // Every key on the way is made, as Windows makes them.
        bool added = false;
        int pos = 0;
        while (pos >= 0) {
            pos = key.path.Find('\\', pos + 1);
            CString path = pos < 0 ? key.path : key.path.Left(pos);
            if (!store.Find(path)) {
                store.keys.push_back(RegKey{path, {}});
                added = true;
            }
        }
        if (added) {
            if (!SaveStore(key.root, store))
                return ERROR_CANTWRITE;
            disposition = REG_CREATED_NEW_KEY;
        }
    }
    uintptr_t handle = g_nextHandle;
    g_nextHandle += 4;
    g_openKeys[handle] = key;
    *phkResult = (HKEY)handle;
    if (lpdwDisposition)
        *lpdwDisposition = disposition;
    return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY hKey, LPCTSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenKey key;
    if (!ResolveKey(hKey, key))
        return ERROR_INVALID_HANDLE;
    RegValue value;
    value.name = lpValueName ? lpValueName : "";
    value.type = dwType;
    if (dwType == REG_SZ) {
        const char* data = reinterpret_cast<const char*>(lpData);
        size_t length = data ? ::strnlen(data, cbData) : 0;
        value.text = CString(data ? data : "", (int)length);
    } else if (dwType == REG_DWORD) {
        if (!lpData || cbData != 4)
            return ERROR_INVALID_PARAMETER;
        std::memcpy(&value.number, lpData, 4);
    } else {
        return ERROR_INVALID_PARAMETER;
    }
    if (IsDataSourceList(key)) {
        if (value.name.IsEmpty())
            return ERROR_SUCCESS;
        CString text = value.text;
        if (dwType == REG_DWORD)
            text.Format("%lu", (unsigned long)value.number);
        return AfxOdbc::WriteDataSourceEntry(kDataSourceList, value.name, text) ? ERROR_SUCCESS : ERROR_CANTWRITE;
    }

    RegStore store;
    if (!LoadStore(key.root, store))
        return ERROR_BADDB;
    RegKey* pKey = store.Find(key.path);
    if (!pKey && !key.path.IsEmpty())
        return ERROR_KEY_DELETED;

    CString dataSource;
    if (DataSourceOfKey(key, dataSource)) {
        // The data source's values live where the driver manager reads them; the key's default
        // value has no place there and nothing to say.
        if (value.name.IsEmpty())
            return ERROR_SUCCESS;
        CString text = value.text;
        if (dwType == REG_DWORD)
            text.Format("%lu", (unsigned long)value.number);
        return AfxWriteDataSourceValue(dataSource, value.name, text) ? ERROR_SUCCESS : ERROR_CANTWRITE;
    }

    if (!pKey) {
        store.keys.push_back(RegKey{CString(), {}});
        pKey = &store.keys.back();
    }
    bool replaced = false;
    for (RegValue& old : pKey->values) {
        if (old.name.CompareNoCase(value.name) == 0) {
            value.name = old.name;
            old = value;
            replaced = true;
        }
    }
    if (!replaced)
        pKey->values.push_back(value);
    return SaveStore(key.root, store) ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

LONG RegCloseKey(HKEY hKey)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (RootName(hKey))
        return ERROR_SUCCESS;
    return g_openKeys.erase((uintptr_t)hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegOpenKeyEx(HKEY hKey, LPCTSTR lpSubKey, DWORD, REGSAM, PHKEY phkResult)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenKey key;
    if (LONG error = ResolveSubKey(hKey, lpSubKey, phkResult, key))
        return error;
    bool exists = key.path.IsEmpty();
    CString dataSource;
    if (!exists && IsDriverKey(key)) {
        exists = AfxIsDatabaseDriverInstalled();
    } else if (!exists) {
        RegStore store;
        if (!LoadStore(key.root, store))
            return ERROR_BADDB;
        exists = store.Find(key.path) != nullptr ||
                 (DataSourceOfKey(key, dataSource) && AfxIsDataSourceRegistered(dataSource));
    }
    if (!exists)
        return ERROR_FILE_NOT_FOUND;
    *phkResult = (HKEY)AddOpenKey(key);
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY hKey, LPCTSTR lpValueName, LPDWORD, LPDWORD lpType, BYTE* lpData, LPDWORD lpcbData)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenKey key;
    if (!ResolveKey(hKey, key))
        return ERROR_INVALID_HANDLE;
    CString name = lpValueName ? lpValueName : "";
    RegValue value;
    bool found = false;
    CString dataSource;
    if (IsDriverKey(key)) {
        if (name.CompareNoCase("Driver") == 0 && AfxIsDatabaseDriverInstalled()) {
            value.text = AFX_SQLITE_DRIVER_NAME;
            found = true;
        }
    } else if (DataSourceOfKey(key, dataSource) || IsDataSourceList(key)) {
        CString entry = name;
        CString unused;
        if (!IsDataSourceList(key))
            AfxMapDataSourceValue(entry, unused);
        std::string text = AfxOdbc::ReadDataSourceEntry(IsDataSourceList(key) ? kDataSourceList : dataSource.GetString(),
                                                        entry);
        found = !name.IsEmpty() && !text.empty();
        value.text = CString(text.c_str());
    } else {
        RegStore store;
        if (!LoadStore(key.root, store))
            return ERROR_BADDB;
        if (RegKey* pKey = store.Find(key.path)) {
            for (const RegValue& v : pKey->values) {
                if (v.name.CompareNoCase(name) == 0) {
                    value = v;
                    found = true;
                }
            }
        }
    }
    if (!found)
        return ERROR_FILE_NOT_FOUND;
    if (lpType)
        *lpType = value.type;
    DWORD size = value.type == REG_DWORD ? 4 : (DWORD)value.text.GetLength();
    if (!lpcbData)
        return lpData ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    DWORD room = *lpcbData;
    *lpcbData = size;
    if (!lpData)
        return ERROR_SUCCESS;
    if (room < size)
        return ERROR_MORE_DATA;
    if (value.type == REG_DWORD) {
        std::memcpy(lpData, &value.number, 4);
    } else {
        std::memcpy(lpData, value.text.GetString(), size);
        if (room > size)
            lpData[size] = 0;
    }
    return ERROR_SUCCESS;
}

LONG RegDeleteKey(HKEY hKey, LPCTSTR lpSubKey)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenKey base;
    if (!ResolveKey(hKey, base))
        return ERROR_INVALID_HANDLE;
    OpenKey key{base.root, CString()};
    if (!JoinKeyPath(base.path, lpSubKey, key.path) || key.path.IsEmpty())
        return ERROR_INVALID_PARAMETER;
    RegStore store;
    if (!LoadStore(key.root, store))
        return ERROR_BADDB;
    bool found = false;
    CString dataSource;
    if (DataSourceOfKey(key, dataSource) && AfxIsDataSourceRegistered(dataSource)) {
        if (!AfxRemoveDataSource(dataSource))
            return ERROR_CANTWRITE;
        found = true;
    }
    const CString below = key.path + "\\";
    size_t before = store.keys.size();
    store.keys.erase(std::remove_if(store.keys.begin(), store.keys.end(),
                                    [&](const RegKey& k) {
                                        return k.path.CompareNoCase(key.path) == 0 ||
                                               k.path.Left(below.GetLength()).CompareNoCase(below) == 0;
                                    }),
                     store.keys.end());
    if (store.keys.size() != before) {
        found = true;
        if (!SaveStore(key.root, store))
            return ERROR_CANTWRITE;
    }
    return found ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

LONG RegDeleteValue(HKEY hKey, LPCTSTR lpValueName)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenKey key;
    if (!ResolveKey(hKey, key))
        return ERROR_INVALID_HANDLE;
    CString name = lpValueName ? lpValueName : "";
    CString dataSource;
    if (IsDataSourceList(key) || DataSourceOfKey(key, dataSource)) {
        CString entry = name;
        CString unused;
        const char* section = IsDataSourceList(key) ? kDataSourceList : dataSource.GetString();
        if (!IsDataSourceList(key))
            AfxMapDataSourceValue(entry, unused);
        if (AfxOdbc::ReadDataSourceEntry(section, entry).empty())
            return ERROR_FILE_NOT_FOUND;
        return AfxOdbc::WriteDataSourceEntry(section, entry, nullptr) ? ERROR_SUCCESS : ERROR_CANTWRITE;
    }
    RegStore store;
    if (!LoadStore(key.root, store))
        return ERROR_BADDB;
    RegKey* pKey = store.Find(key.path);
    if (!pKey)
        return ERROR_FILE_NOT_FOUND;
    size_t before = pKey->values.size();
    pKey->values.erase(std::remove_if(pKey->values.begin(), pKey->values.end(),
                                      [&](const RegValue& v) { return v.name.CompareNoCase(name) == 0; }),
                       pKey->values.end());
    if (pKey->values.size() == before)
        return ERROR_FILE_NOT_FOUND;
    return SaveStore(key.root, store) ? ERROR_SUCCESS : ERROR_CANTWRITE;
}
