#pragma once
// Reading and writing the plain help text files that the help dialogs show and edit.

#include "platform/core/String.h"

// The file's lines, each followed by CR LF; a missing file gives an empty text. FALSE when the
// file exists but cannot be read.
BOOL ReadHelpText(const CString& path, CString& text);
// Replaces the file's content by the text; the old file stays whole when the write fails.
BOOL WriteHelpText(const CString& path, const CString& text);
