#pragma once
// Text helpers shared by the form writers.

#include "platform/core/String.h"

// Appends the include line, with ";" and a line end, unless the text holds it already.
inline void AddIncludeLine(CString& text, const CString& line)
{
    if (text.Find(line) < 0)
        text += line + ";\r\n";
}
