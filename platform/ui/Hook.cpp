#include "platform/ui/Hook.h"

#include <algorithm>
#include <pthread.h>
#include <vector>

namespace {

struct HookEntry
{
    HHOOK handle;
    HOOKPROC proc;
};

// Newest first. Handles are numbers that are never reused.
std::vector<HookEntry>& HookHooks()
{
    static std::vector<HookEntry> hooks;
    return hooks;
}
uintptr_t g_nextHook = 1;

} // namespace

DWORD GetCurrentThreadId()
{
    return (DWORD)(uintptr_t)pthread_self();
}

HHOOK SetWindowsHookEx(int idHook, HOOKPROC lpfn, void*, DWORD)
{
    if (idHook != WH_KEYBOARD || !lpfn)
        return nullptr;
    HHOOK handle = reinterpret_cast<HHOOK>(g_nextHook++);
    HookHooks().insert(HookHooks().begin(), {handle, lpfn});
    return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hhk)
{
    auto& hooks = HookHooks();
    auto it = std::find_if(hooks.begin(), hooks.end(), [&](const HookEntry& e) { return e.handle == hhk; });
    if (it == hooks.end())
        return FALSE;
    hooks.erase(it);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam)
{
    auto& hooks = HookHooks();
    auto it = std::find_if(hooks.begin(), hooks.end(), [&](const HookEntry& e) { return e.handle == hhk; });
    if (it == hooks.end() || ++it == hooks.end())
        return 0;
    return it->proc(nCode, wParam, lParam);
}

BOOL AfxCallKeyboardHooks(const MSG* pMsg)
{
    if (!pMsg || HookHooks().empty())
        return FALSE;
    UINT m = pMsg->message;
    if (m != WM_KEYDOWN && m != WM_KEYUP && m != WM_SYSKEYDOWN && m != WM_SYSKEYUP)
        return FALSE;
    return HookHooks().front().proc(HC_ACTION, pMsg->wParam, pMsg->lParam) != 0;
}
