#pragma once
// The tool's script editor: the package's colour edit window with the tool's grammar colorizer,
// and the hooks that give it the tool's keys, context menu and "show with names".

#include "editor/Colorizer.h"
#include "platform/edit/ColorEditWnd.h"

// Sets the tool's colour edit hooks: the key table and context menu in the interface language
// (resources 50 and 51, their natives at id + 10000), the notes in that language, the program
// folder of the model, and the double click's text dialog with names for the ids.
void InstallToolColorEditHooks();
