#pragma once
// Cursor files: a static cursor (".cur") or an animated one (".ani"), as LoadCursorFromFile reads
// them, and the busy cursor that long work shows, taken from such a file when there is one.

#include "platform/core/Types.h"

#include <cstddef>

// TRUE when the bytes hold a cursor: a ".cur" directory (type 2) whose images lie within the
// bytes, or a RIFF "ACON" file with its "anih" header chunk.
BOOL AfxIsCursorFile(const void* lpData, size_t nSize);

// The busy cursor: the cursor of the file when it exists and holds one, else the system's wait
// cursor. Nothing is said when the file is missing or damaged.
HCURSOR AfxLoadBusyCursor(LPCTSTR lpFileName);
