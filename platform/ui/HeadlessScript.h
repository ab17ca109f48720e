#pragma once
// Headless runs of a program with a script of user actions. The environment variable
// ORVO_HEADLESS_SCRIPT names a text file of steps, one a line, played once the main window is
// shown (after InitInstance); at its end the main window is closed. Blank lines and lines that
// begin with '#' are skipped. Steps (ids are numbers, decimal or 0x hexadecimal):
//
//   command <id>              a menu or accelerator command (UserCommand)
//   menu <popup>/<item>       opens a popup of the main window's menu bar by its text and picks
//                             an item of it by its text ("&" and the key after a tab ignored),
//                             as a person does: a popup or item that is not there, or a grayed
//                             item, fails the step
//   click <id>                a button (UserClick)
//   type <id> <text>          types the rest of the line into a text box (UserType); a text
//                             between double quotes is typed without them, blanks and tabs at
//                             its ends kept
//   select <id> <index>       picks a line of a list or combo box (UserSelect)
//   doubleclick <id> <index>  double-clicks a line of a list box (UserDoubleClick)
//   key <virtual key> [shift] [ctrl] [alt]   presses a key (UserKey)
//   wait <milliseconds>       lets the clock move on (AdvanceClock)
//   dump <id> <file>          writes what the control drew when it last painted (it is asked to
//                             paint at once), found as "click" finds it, 0 for the main frame's
//                             active view: one line per drawing call as CDisplayList::Dump writes
//                             it; a picture kept as its file's bytes adds "bytes=" and their
//                             count and "fnv1a=" and their FNV-1a checksum (32 bits, hexadecimal)
//   picture <file>            saves a picture of the main window as the screen shows it (a PNG
//                             file); only a run on a display can take one
//   answer <button>           answers the next message box: ok, cancel, yes, no, abort, retry,
//                             ignore or the button's number
//   dialog <template id or class name>   the steps up to the matching "end" run in the next
//   ...                                  modal dialog of that template or class, which they
//   end                                  must end
//
// The run fails (exit code 1, the failing step and what went wrong on standard error) when a step
// cannot be done (a disabled control, an unknown control id), a message box finds no answer, a
// dialog opens that no scope names or is left open by its scope, a scope's dialog never opens, an
// answer is left over, or start-up fails; otherwise the program's own exit code is returned.

#include "platform/core/Types.h"

#include <functional>

// The program's entry for a headless run: with ORVO_HEADLESS_SCRIPT set, AfxWinMain with the
// script played; without it, AfxWinMain.
int AfxRunHeadless(int argc, char** argv);

// The same with the script given as text (the path is only named in messages).
int AfxRunHeadlessScript(int argc, char** argv, const char* scriptText, const char* scriptName);

#define AFX_HEADLESS_SCRIPT_VARIABLE "ORVO_HEADLESS_SCRIPT"

// What takes the pictures of the "picture" step: the on-screen front end of a run on a display
// sets it (a window and a file; FALSE when the picture could not be saved); nullptr removes it.
void AfxSetScriptPictureTaker(std::function<BOOL(HWND, const char*)> taker);
