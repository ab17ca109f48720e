#include "platform/sys/Module.h"

#include "platform/core/Path.h"
#include "platform/core/String.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

CString& ModulePathOverride()
{
    static CString path;
    return path;
}

} // namespace

void AfxSetModuleFileName(LPCTSTR lpPath)
{
    ModulePathOverride() = lpPath ? lpPath : "";
}

DWORD GetModuleFileName(HMODULE, LPTSTR lpFilename, DWORD nSize)
{
    if (!lpFilename || nSize == 0)
        return 0;
    CString path = ModulePathOverride().IsEmpty() ? AfxGetProgramPath() : ModulePathOverride();
    if (path.IsEmpty()) {
        lpFilename[0] = '\0';
        return 0;
    }
    DWORD n = std::min<DWORD>((DWORD)path.GetLength(), nSize - 1);
    std::memcpy(lpFilename, path.GetString(), n);
    lpFilename[n] = '\0';
    return n;
}

DWORD GetCurrentDirectory(DWORD nBufferLength, LPTSTR lpBuffer)
{
    std::string buffer(256, '\0');
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return 0;
        buffer.resize(buffer.size() * 2);
    }
    DWORD length = (DWORD)std::strlen(buffer.c_str());
    if (!lpBuffer || nBufferLength < length + 1)
        return length + 1;
    std::memcpy(lpBuffer, buffer.c_str(), length + 1);
    return length;
}

BOOL SetCurrentDirectory(LPCTSTR lpPathName)
{
    if (!lpPathName || !*lpPathName)
        return FALSE;
    return ::chdir(NormalizePath(lpPathName).GetString()) == 0;
}
