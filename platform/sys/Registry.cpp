#include "platform/sys/Registry.h"

#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/OdbcApi.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <time.h>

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

// What identifies the content a file held when it was read: another writer's rename gives
// another inode, a write in place another size or modification time. A stamp taken less than
// kRegistrySettledNs after the file's modification is not relied on (the file is read again), so that
// two writes within one tick of the file system's clock, whose times agree, are not taken for
// one.
const long long kRegistrySettledNs = 50000000LL; // 50 ms

struct FileStamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;

    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modifiedNs == o.modifiedNs;
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }

    bool Settled() const
    {
        if (!exists)
            return true;
        struct timespec now;
        ::clock_gettime(CLOCK_REALTIME, &now);
        return (long long)now.tv_sec * 1000000000LL + now.tv_nsec - modifiedNs >= kRegistrySettledNs;
    }
};

FileStamp StampOf(const struct stat& st)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modifiedNs = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    return stamp;
}

FileStamp StampOfPath(const CString& path)
{
    struct stat st;
    return ::stat(path.GetString(), &st) == 0 ? StampOf(st) : FileStamp();
}

// Reads a root's file whole, with the stamp of what was read; a missing file is an empty text.
// FALSE when the file exists but cannot be read.
bool ReadStoreFile(const CString& path, std::string& text, FileStamp& stamp)
{
    text.clear();
    stamp = FileStamp();
    FILE* in = std::fopen(path.GetString(), "rb");
    if (!in)
        return !AfxFileExists(path);
    struct stat st;
    if (::fstat(fileno(in), &st) == 0)
        stamp = StampOf(st);
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        text.append(buffer, n);
    bool ok = !std::ferror(in);
    std::fclose(in);
    return ok;
}

// Parses a root's file; an empty text is an empty registry. FALSE when the text is no registry
// file (it is then left alone).
bool ParseStore(const std::string& text, RegStore& store)
{
    if (text.empty())
        return true;
    size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        if (first) {
            if (line != kHeader)
                return false;
            first = false;
            continue;
        }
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
                char* endp = nullptr;
                errno = 0;
                unsigned long n = std::strtoul(f[3].c_str(), &endp, 10);
                if (f[3].empty() || *endp || errno || n > 0xFFFFFFFFul)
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
    return true;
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

std::string StoreText(const RegStore& store)
{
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
    return text;
}

// Makes a key and every key above it that is missing, as Windows makes them. TRUE when one was
// added.
bool AddKeyPath(RegStore& store, const CString& keyPath)
{
    bool added = false;
    int pos = 0;
    while (pos >= 0) {
        pos = keyPath.Find('\\', pos + 1);
        CString path = pos < 0 ? keyPath : keyPath.Left(pos);
        if (!store.Find(path)) {
            store.keys.push_back(RegKey{path, {}});
            added = true;
        }
    }
    return added;
}

// A value set or deleted through an open key and not yet in the file.
struct PendingValue
{
    uintptr_t handle; // the open key it was written through
    CString path;     // the key's path
    RegValue value;
    bool remove = false;
};

// Sets (replaces a value of the same name, whose spelling stays) or deletes a value of a key.
// TRUE when that changed the key.
bool ApplyValue(RegKey& key, const RegValue& value, bool remove)
{
    size_t before = key.values.size();
    if (remove) {
        key.values.erase(std::remove_if(key.values.begin(), key.values.end(),
                                        [&](const RegValue& v) { return v.name.CompareNoCase(value.name) == 0; }),
                         key.values.end());
        return key.values.size() != before;
    }
    bool found = false;
    bool changed = false;
    for (RegValue& old : key.values) {
        if (old.name.CompareNoCase(value.name) != 0)
            continue;
        found = true;
        if (old.type != value.type || (value.type == REG_SZ ? old.text != value.text : old.number != value.number)) {
            CString name = old.name;
            old = value;
            old.name = name;
            changed = true;
        }
    }
    if (!found)
        key.values.push_back(value);
    return changed || !found;
}

// A root's file as this process last read or wrote it. The values written through an open key
// are kept here and go to the file together when the key is closed (or the program ends); keys
// made or deleted go at once. The file is read again only when another writer changed it (its
// inode, size or modification time); the pending values are then set again on what it holds.
struct CachedRoot
{
    CString file;
    bool loaded = false;
    FileStamp stamp;  // of the file as last read or written
    bool settled = false; // the stamp was taken when the file had settled
    std::string text; // what it held then
    RegStore store;   // that, with the pending values on top
    std::vector<PendingValue> pending;
};

// One entry per file: a test that points the configuration folder elsewhere gets another.
std::map<std::string, CachedRoot> g_roots;
bool g_flushAtExit = false;

// Reads the file again when it is not the one last read or written. FALSE when it is no
// registry file (it is then left alone).
bool Refresh(CachedRoot& c)
{
    if (c.loaded && c.settled && StampOfPath(c.file) == c.stamp)
        return true;
    std::string text;
    FileStamp stamp;
    RegStore store;
    if (!ReadStoreFile(c.file, text, stamp) || (stamp.exists && text.empty()) || !ParseStore(text, store))
        return false;
    for (const PendingValue& change : c.pending) {
        RegKey* pKey = store.Find(change.path);
        if (!pKey && change.remove)
            continue;
        if (!pKey) {
            // Another writer deleted the key meanwhile: the value written to it is kept.
            AddKeyPath(store, change.path);
            pKey = store.Find(change.path);
        }
        ApplyValue(*pKey, change.value, change.remove);
    }
    c.loaded = true;
    c.stamp = stamp;
    c.settled = stamp.Settled();
    c.text = std::move(text);
    c.store = std::move(store);
    return true;
}

// The root's store as its file holds it now, with this process's pending values on top; NULL
// when the file is no registry file.
CachedRoot* CurrentRoot(HKEY root)
{
    CString file = AfxGetRegistryFile(root);
    CachedRoot& c = g_roots[file.GetString()];
    c.file = file;
    return Refresh(c) ? &c : nullptr;
}

// Writes a store (the cached one, or a changed copy of it) to the root's file, in a file beside
// it renamed over it; the pending values are in it and count as written. A store that reads as
// the file holds it already is not written again (nor synced). The caller has refreshed c.
bool WriteStore(CachedRoot& c, RegStore store)
{
    std::string text = StoreText(store);
    if (text == c.text) {
        c.store = std::move(store);
        c.pending.clear();
        return true;
    }
    int slash = c.file.ReverseFind('/');
    if (slash > 0 && !MakeFolders(c.file.Left(slash)))
        return false;
    CReplacementFile file;
    if (!file.Open(c.file))
        return false;
    std::fwrite(text.data(), 1, text.size(), file.GetStream());
    // The stamp of the new file, taken before it replaces the old one, so that a writer coming
    // right after is never mistaken for this one.
    FileStamp stamp;
    struct stat st;
    if (std::fflush(file.GetStream()) == 0 && ::fstat(fileno(file.GetStream()), &st) == 0)
        stamp = StampOf(st);
    if (!file.Commit())
        return false;
    c.stamp = stamp;
    c.settled = false;
    c.text = std::move(text);
    c.store = std::move(store);
    c.pending.clear();
    return true;
}

bool FlushRoot(CachedRoot& c)
{
    if (c.pending.empty())
        return true;
    if (!Refresh(c))
        return false;
    return WriteStore(c, c.store);
}

void FlushAllAtExit();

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

// The program ends: what open keys wrote and nobody closed goes to the files.
void FlushAllAtExit()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    for (auto& entry : g_roots)
        FlushRoot(entry.second);
}

// Values set are kept until their key is closed; a program that ends first still writes them.
void NotePending(CachedRoot& c, const PendingValue& change)
{
    c.pending.push_back(change);
    if (!g_flushAtExit) {
        g_flushAtExit = true;
        std::atexit(FlushAllAtExit);
    }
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
        CachedRoot* root = CurrentRoot(key.root);
        if (!root)
            return ERROR_BADDB;
        // Every key on the way is made, as Windows makes them.
        RegStore store = root->store;
        if (AddKeyPath(store, key.path)) {
            if (!WriteStore(*root, std::move(store)))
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

    CachedRoot* root = CurrentRoot(key.root);
    if (!root)
        return ERROR_BADDB;
    RegKey* pKey = root->store.Find(key.path);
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
        root->store.keys.push_back(RegKey{CString(), {}});
        pKey = &root->store.keys.back();
    }
    // The value goes to the file when the key is closed; one that changes nothing is not kept.
    if (ApplyValue(*pKey, value, false))
        NotePending(*root, PendingValue{(uintptr_t)hKey, key.path, value, false});
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY hKey)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    OpenKey key;
    if (!ResolveKey(hKey, key))
        return ERROR_INVALID_HANDLE;
    g_openKeys.erase((uintptr_t)hKey);
    // What was written through the key goes to the file now, in one write (with what other keys
    // of the root wrote meanwhile).
    auto it = g_roots.find(AfxGetRegistryFile(key.root).GetString());
    if (it == g_roots.end())
        return ERROR_SUCCESS;
    const std::vector<PendingValue>& pending = it->second.pending;
    if (std::none_of(pending.begin(), pending.end(),
                     [&](const PendingValue& change) { return change.handle == (uintptr_t)hKey; }))
        return ERROR_SUCCESS;
    return FlushRoot(it->second) ? ERROR_SUCCESS : ERROR_CANTWRITE;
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
        CachedRoot* root = CurrentRoot(key.root);
        if (!root)
            return ERROR_BADDB;
        exists = root->store.Find(key.path) != nullptr ||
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
        CachedRoot* root = CurrentRoot(key.root);
        if (!root)
            return ERROR_BADDB;
        if (RegKey* pKey = root->store.Find(key.path)) {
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
    CachedRoot* root = CurrentRoot(key.root);
    if (!root)
        return ERROR_BADDB;
    RegStore store = root->store;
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
        if (!WriteStore(*root, std::move(store)))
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
    CachedRoot* root = CurrentRoot(key.root);
    if (!root)
        return ERROR_BADDB;
    RegKey* pKey = root->store.Find(key.path);
    RegValue value;
    value.name = name;
    if (!pKey || !ApplyValue(*pKey, value, true))
        return ERROR_FILE_NOT_FOUND;
    // Like a value set, the deletion goes to the file when the key is closed.
    NotePending(*root, PendingValue{(uintptr_t)hKey, key.path, value, true});
    return ERROR_SUCCESS;
}
