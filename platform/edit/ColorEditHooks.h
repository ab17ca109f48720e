#pragma once
// What a program adds to its colour edit windows, set once at start-up (AfxSetColorEditHooks).
// Each hook left empty takes the window's own choice:
//   keys            the usual keys: Ctrl+Z undo, Ctrl+Y redo, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A all
//   context menu    an English menu: Undo, Redo, Cut, Copy, Paste, Select All
//   show with names none: a double click selects the word under the mouse and nothing more
//   native texts    the window's own notes in English
//   program folder  AfxGetProgramFolder(): where a bare keyword file name is looked up

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CMenu;
class CWnd;

struct ColorEditHooks
{
    // The window's key table, looked up as a window is made.
    HACCEL (*pfnLoadKeys)() = nullptr;
    // Loads the context menu into menu; its first popup is shown. FALSE: no menu.
    BOOL (*pfnLoadContextMenu)(CMenu& menu) = nullptr;
    // Shows the whole text (its lines joined by "\n") after a double click, in a dialog of
    // pParent. TRUE with the changed text in text when the user took it (a read-only window
    // ignores it).
    BOOL (*pfnShowWithNames)(CWnd* pParent, CString& text, BOOL bReadOnly) = nullptr;
    // TRUE: the window's own notes in the interface's native language.
    BOOL (*pfnNativeTexts)() = nullptr;
    // The folder of the program's own files.
    CString (*pfnProgramFolder)() = nullptr;
};

// Sets the hooks of every colour edit window made from now on.
void AfxSetColorEditHooks(const ColorEditHooks& hooks);
const ColorEditHooks& AfxGetColorEditHooks();

// The hooks' answers, or the window's own choices without them.
HACCEL ColorEditLoadKeys();
BOOL ColorEditLoadContextMenu(CMenu& menu);
BOOL ColorEditNativeTexts();
CString ColorEditProgramFolder();
