#pragma once
// Two small services of the shell: giving an object's node in the object directory its new name,
// and replacing single-byte characters of a text without touching the characters of several bytes
// (a path's "\" becomes "/" in the HTML book).

#include "platform/core/String.h"

// Sets the label of the object's node in the object directory; 1 when the node was found, 0 when
// there is no directory, no node in it or none of that id. Nothing is redrawn or marked modified.
int RenameObjectDirectoryNode(long nObjectID, CString newName);
// Overwrites every single-byte character of the text that occurs in the set with the replacement,
// stepping over characters of several bytes whole; a character cut short at the end stops the
// walk. 1 when anything was replaced; the length never changes.
int ReplaceChars(CString& text, CString set, char replacement);
