#pragma once
// STUB: stand-ins for the common text and file functions until they land on integration.

#include "common/FileUtilities.h"
#include "common/LabelText.h"
#include "common/TextConversions.h"
#include "common/TextFiles.h"
#include "platform/core/String.h"

#include <cstdio>

int FindFirstOfChars(CString text, CString set, int start);     // STUB: bracket-aware scanning
BOOL MakeProgrammingName(CString name, CString& out);           // STUB: name tidying
BOOL IsIdentifierText(CString text);                            // STUB: name tidying
