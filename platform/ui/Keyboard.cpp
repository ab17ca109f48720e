#include "platform/ui/Keyboard.h"

#include "platform/ui/Messages.h"

namespace {

bool g_down[256] = {};
bool g_held[256] = {};

bool IsDown(int vk)
{
    if (vk == VK_SHIFT)
        return g_down[VK_SHIFT] || g_down[VK_LSHIFT] || g_down[VK_RSHIFT];
    if (vk == VK_CONTROL)
        return g_down[VK_CONTROL] || g_down[VK_LCONTROL] || g_down[VK_RCONTROL];
    if (vk == VK_MENU)
        return g_down[VK_MENU] || g_down[VK_LMENU] || g_down[VK_RMENU];
    return vk >= 0 && vk < 256 && g_down[vk];
}

} // namespace

// A key that is down gives 0xFF80, as Windows gives it: callers test the sign, the high bit, the
// bits 0xF000 or the low byte's 0xF0.
short GetKeyState(int nVirtKey)
{
    return IsDown(nVirtKey) ? (short)0xFF80 : 0;
}

short GetAsyncKeyState(int vKey)
{
    return IsDown(vKey) ? (short)0x8000 : 0;
}

void AfxSetKeyDown(int nVirtKey, bool down)
{
    if (nVirtKey >= 0 && nVirtKey < 256)
        g_down[nVirtKey] = down;
}

void AfxReleaseAllKeys()
{
    for (bool& d : g_down)
        d = false;
    for (bool& h : g_held)
        h = false;
}

void AfxSetKeyHeld(int nVirtKey, bool held)
{
    if (nVirtKey >= 0 && nVirtKey < 256)
        g_held[nVirtKey] = g_down[nVirtKey] = held;
}

bool AfxIsKeyHeld(int nVirtKey)
{
    return nVirtKey >= 0 && nVirtKey < 256 && g_held[nVirtKey];
}

void AfxReleaseUnheldKeys()
{
    for (int vk = 0; vk < 256; ++vk)
        g_down[vk] = g_held[vk];
}

WPARAM AfxCharOfKey(UINT vk)
{
    bool shift = IsDown(VK_SHIFT);
    bool control = IsDown(VK_CONTROL);
    if (vk >= 'A' && vk <= 'Z') {
        if (control)
            return vk - 'A' + 1; // Ctrl+A is 1, Ctrl+C is 3, Ctrl+V is 22 ...
        return shift ? vk : vk - 'A' + 'a';
    }
    if (vk >= '0' && vk <= '9')
        return shift ? (WPARAM)")!@#$%^&*("[vk - '0'] : vk;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return '0' + (vk - VK_NUMPAD0);
    switch (vk) {
    case VK_SPACE:
        return ' ';
    case VK_RETURN:
        return control ? '\n' : '\r'; // Ctrl+Enter types a line feed
    case VK_BACK:
        return 8;
    case VK_TAB:
        return '\t';
    case VK_ESCAPE:
        return 27;
    }
    return 0;
}

CString AfxTextOfChar(UINT ch)
{
    std::string out;
    if (ch < 0x80) {
        out += (char)ch;
    } else if (ch < 0x800) {
        out += (char)(0xC0 | (ch >> 6));
        out += (char)(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += (char)(0xE0 | (ch >> 12));
        out += (char)(0x80 | ((ch >> 6) & 0x3F));
        out += (char)(0x80 | (ch & 0x3F));
    } else {
        out += (char)(0xF0 | (ch >> 18));
        out += (char)(0x80 | ((ch >> 12) & 0x3F));
        out += (char)(0x80 | ((ch >> 6) & 0x3F));
        out += (char)(0x80 | (ch & 0x3F));
    }
    return CString(out);
}
