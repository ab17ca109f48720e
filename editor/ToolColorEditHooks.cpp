#include "editor/ColorEditWnd.h"

#include "common/Globals.h"
#include "common/ResourceStrings.h"
#include "dialogs/HelpEditDlg.h"
#include "model/ModelService.h"
#include "platform/edit/ColorEditHooks.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"

namespace {

// The editor's accelerator table and context menu; the native ones are at id + 10000.
const UINT EditorAccelerators = 50;
const UINT EditorContextMenu = 51;

HACCEL LoadKeys()
{
    return LoadAccelerators(InterfaceLanguageId(EditorAccelerators));
}

BOOL LoadContextMenu(CMenu& menu)
{
    return menu.LoadMenu(InterfaceLanguageId(EditorContextMenu));
}

// The whole text in the text dialog, with names for the ids; OK gives it back with the ids.
BOOL ShowWithNames(CWnd* pParent, CString& text, BOOL bReadOnly)
{
    text.Replace("\n", "\r\n");
    text.Replace("\xE2\x80\x9C", "\r\n");
    text.Replace("\xE2\x80\x9D", "\r\n");
    theModelService.ConvertIdsToNames(text, 1);
    CHelpEditDlg dlg(pParent);
    dlg.m_strText = text;
    dlg.m_strTitle = NativeLanguageMode == 1 ? "\xE7\x9C\x9F\xE5\xAE\x9E\xE7\x9A\x84\xE4\xB8\xAD\xE6\x96\x87\xE5\x86\x85\xE5\xAE\xB9"
                                               "\xE6\x98\xBE\xE7\xA4\xBA\xE4\xB8\xBA:"
                                             : "Show text file:";
    dlg.m_bHideCancel = 0;
    dlg.m_bReadOnly = (BYTE)bReadOnly;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    text = theModelService.GetTextWithNames(dlg.m_strText, 0);
    return TRUE;
}

BOOL NativeTexts()
{
    return NativeLanguageMode == 1;
}

CString ProgramFolder()
{
    return ProgramDirectory;
}

std::unique_ptr<CColorizer> NewColorizer()
{
    return std::make_unique<CGrammarColorizer>();
}

} // namespace

void InstallToolColorEditHooks()
{
    ColorEditHooks hooks;
    hooks.pfnLoadKeys = LoadKeys;
    hooks.pfnLoadContextMenu = LoadContextMenu;
    hooks.pfnShowWithNames = ShowWithNames;
    hooks.pfnNativeTexts = NativeTexts;
    hooks.pfnProgramFolder = ProgramFolder;
    hooks.pfnNewColorizer = NewColorizer;
    AfxSetColorEditHooks(hooks);
}
