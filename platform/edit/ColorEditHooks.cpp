#include "platform/edit/ColorEditHooks.h"

#include "platform/core/Path.h"
#include "platform/edit/Colorizer.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Resources.h"

namespace {

ColorEditHooks& ColorEditHooksHooks()
{
    static ColorEditHooks hooks;
    return hooks;
}

// The usual keys, made once; a key table's handle is its table record, as for a loaded one.
HACCEL UsualKeys()
{
    static const ResAcceleratorTable table = [] {
        ResAcceleratorTable keys;
        const struct
        {
            char key;
            WORD cmd;
        } usual[] = {{'Z', ID_EDIT_UNDO}, {'Y', ID_EDIT_REDO}, {'X', ID_EDIT_CUT},
                     {'C', ID_EDIT_COPY}, {'V', ID_EDIT_PASTE}, {'A', ID_EDIT_SELECT_ALL}};
        for (const auto& u : usual)
            keys.entries.push_back(ResAccelerator{FVIRTKEY | FCONTROL | FNOINVERT, (WORD)u.key, u.cmd});
        return keys;
    }();
    return reinterpret_cast<HACCEL>(const_cast<ResAcceleratorTable*>(&table));
}

} // namespace

void AfxSetColorEditHooks(const ColorEditHooks& hooks)
{
    ColorEditHooksHooks() = hooks;
}

const ColorEditHooks& AfxGetColorEditHooks()
{
    return ColorEditHooksHooks();
}

HACCEL ColorEditLoadKeys()
{
    return ColorEditHooksHooks().pfnLoadKeys ? ColorEditHooksHooks().pfnLoadKeys() : UsualKeys();
}

BOOL ColorEditLoadContextMenu(CMenu& menu)
{
    if (ColorEditHooksHooks().pfnLoadContextMenu)
        return ColorEditHooksHooks().pfnLoadContextMenu(menu);
    CMenu popup;
    if (!menu.CreateMenu() || !popup.CreatePopupMenu())
        return FALSE;
    popup.AppendMenu(MF_STRING, ID_EDIT_UNDO, "Undo");
    popup.AppendMenu(MF_STRING, ID_EDIT_REDO, "Redo");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_EDIT_CUT, "Cut");
    popup.AppendMenu(MF_STRING, ID_EDIT_COPY, "&Copy");
    popup.AppendMenu(MF_STRING, ID_EDIT_PASTE, "Paste");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_EDIT_SELECT_ALL, "Select &All");
    menu.AppendMenu(MF_POPUP, (UINT_PTR)popup.Detach(), "Edit");
    return TRUE;
}

BOOL ColorEditNativeTexts()
{
    return ColorEditHooksHooks().pfnNativeTexts ? ColorEditHooksHooks().pfnNativeTexts() : FALSE;
}

CString ColorEditProgramFolder()
{
    return ColorEditHooksHooks().pfnProgramFolder ? ColorEditHooksHooks().pfnProgramFolder() : AfxGetProgramFolder();
}

std::unique_ptr<CColorizer> ColorEditNewColorizer()
{
    return ColorEditHooksHooks().pfnNewColorizer ? ColorEditHooksHooks().pfnNewColorizer() : std::make_unique<CColorizer>();
}
