#include "platform/ui/SysColorChange.h"

#include "platform/gdi/SysColor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowTable.h"

#include <vector>

BOOL SetSysColors(int cElements, const int* lpaElements, const COLORREF* lpaRgbValues)
{
    if (cElements < 0 || (cElements > 0 && (!lpaElements || !lpaRgbValues)))
        return FALSE;
    BOOL result = TRUE;
    for (int i = 0; i < cElements; i++)
        if (!AfxSetSysColor(lpaElements[i], lpaRgbValues[i]))
            result = FALSE;
    AfxSysColorsChanged();
    return result;
}

namespace {

// Every window of the tree is drawn again in the new colours, as the system does after a change.
void InvalidateTree(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return;
    ::InvalidateRect(hWnd, nullptr, TRUE);
    std::vector<HWND> children = w->children;
    for (HWND hChild : children)
        InvalidateTree(hChild);
}

} // namespace

void AfxSysColorsChanged()
{
    // A window destroyed by a handler of an earlier one is skipped.
    std::vector<HWND> tops = CWindowTable::Instance().TopLevelWindows();
    for (HWND hTop : tops)
        if (AfxFindWindow(hTop))
            ::SendMessage(hTop, WM_SYSCOLORCHANGE, 0, 0);
    for (HWND hTop : tops)
        InvalidateTree(hTop);
}
