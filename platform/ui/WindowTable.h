#pragma once
// The table of live windows by handle, with the program-wide window state: focus, capture, the
// active window. A destroyed window leaves the table at once, but its record is kept until the
// outermost message dispatch returns, so that code running inside a handler of the window never
// holds a dangling record.

#include "platform/ui/WindowRecord.h"

#include <map>

class CWindowTable
{
public:
    static CWindowTable& Instance();

    WindowRecord* Find(HWND hWnd) const;
    HWND Add(std::unique_ptr<WindowRecord> record);
    // Takes a window out of the table; the record lives until no dispatch runs.
    void Retire(HWND hWnd);

    void EnterDispatch() { ++m_depth; }
    void LeaveDispatch();

    // Top-level windows, oldest first.
    std::vector<HWND> TopLevelWindows() const;

    HWND m_hFocus = nullptr;
    HWND m_hCapture = nullptr;
    HWND m_hActive = nullptr;

private:
    std::map<HWND, std::unique_ptr<WindowRecord>> m_windows;
    std::vector<HWND> m_topLevel;
    std::vector<std::unique_ptr<WindowRecord>> m_retired;
    uintptr_t m_next = 0x10000;
    int m_depth = 0;
};

// The record of a live window, or NULL.
inline WindowRecord* AfxFindWindow(HWND hWnd)
{
    return CWindowTable::Instance().Find(hWnd);
}
