#include "platform/ui/Cursor.h"

#include "platform/core/Path.h"
#include "platform/ui/CursorFile.h"
#include "platform/ui/FrontEnd.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

struct CursorState
{
    std::map<UINT_PTR, HCURSOR> loaded; // by name (system ids and resource ids)
    std::map<HCURSOR, UINT> systemIds;
    std::map<CString, HCURSOR> files; // cursors loaded from files, by on-disk path
    uintptr_t next = 0x70000;
    HCURSOR current = nullptr;
    HCURSOR beforeWait = nullptr;
    POINT position = {0, 0};
    int showCount = 0;
    int waitCount = 0;
};

CursorState& TheCursorState()
{
    static CursorState state;
    return state;
}

HCURSOR NewCursor()
{
    HCURSOR h = reinterpret_cast<HCURSOR>(TheCursorState().next);
    TheCursorState().next += 4;
    return h;
}

} // namespace

HCURSOR LoadCursor(HINSTANCE, LPCTSTR lpCursorName)
{
    CursorState& s = TheCursorState();
    UINT_PTR key = reinterpret_cast<UINT_PTR>(lpCursorName);
    if (!IS_INTRESOURCE(lpCursorName))
        return nullptr;
    auto it = s.loaded.find(key);
    if (it != s.loaded.end())
        return it->second;
    HCURSOR h = NewCursor();
    s.loaded[key] = h;
    if (key >= 32512)
        s.systemIds[h] = (UINT)key;
    return h;
}

HCURSOR LoadCursorFromFile(LPCTSTR lpFileName)
{
    if (!lpFileName)
        return nullptr;
    CString path = NormalizePath(lpFileName);
    CursorState& s = TheCursorState();
    auto known = s.files.find(path);
    if (known != s.files.end())
        return known->second;
    // A cursor file is small; anything larger is no cursor, and is not read whole.
    const long kMaxCursorFile = 4 * 1024 * 1024;
    FILE* file = AfxFopen(path, "rb");
    if (!file)
        return nullptr;
    std::string bytes;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && (long)bytes.size() <= kMaxCursorFile)
        bytes.append(buffer, got);
    std::fclose(file);
    if ((long)bytes.size() > kMaxCursorFile || !AfxIsCursorFile(bytes.data(), bytes.size()))
        return nullptr;
    // One handle a file, as a cursor that the program loads again and again needs no more.
    HCURSOR h = NewCursor();
    s.files[path] = h;
    return h;
}

CString AfxGetCursorFile(HCURSOR hCursor)
{
    for (const auto& [path, h] : TheCursorState().files)
        if (h == hCursor && hCursor)
            return path;
    return CString();
}

UINT AfxGetCursorId(HCURSOR hCursor)
{
    auto it = TheCursorState().systemIds.find(hCursor);
    return it == TheCursorState().systemIds.end() ? 0 : it->second;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    HCURSOR previous = TheCursorState().current;
    TheCursorState().current = hCursor;
    if (previous != hCursor)
        if (CFrontEnd* pFrontEnd = AfxGetFrontEnd())
            pFrontEnd->CursorChanged();
    return previous;
}

HCURSOR GetCursor()
{
    return TheCursorState().current;
}

BOOL GetCursorPos(POINT* lpPoint)
{
    if (!lpPoint)
        return FALSE;
    *lpPoint = TheCursorState().position;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    TheCursorState().position = {x, y};
    return TRUE;
}

int ShowCursor(BOOL bShow)
{
    return TheCursorState().showCount += bShow ? 1 : -1;
}

void AfxDoWaitCursor(int nCode)
{
    CursorState& s = TheCursorState();
    HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
    if (nCode > 0) {
        if (s.waitCount++ == 0)
            s.beforeWait = SetCursor(wait);
    } else if (nCode < 0) {
        if (s.waitCount > 0 && --s.waitCount == 0)
            SetCursor(s.beforeWait ? s.beforeWait : LoadCursor(nullptr, IDC_ARROW));
    } else if (s.waitCount > 0) {
        SetCursor(wait);
    }
}

int AfxGetWaitCursorCount()
{
    return TheCursorState().waitCount;
}
