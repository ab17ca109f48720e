#pragma once
// Text helpers shared by the form writers.

#include "common/TextConversions.h"
#include "platform/core/String.h"

// Appends the include line, with ";" and a line end, unless the text holds it already.
inline void AddIncludeLine(CString& text, const CString& line)
{
    if (text.Find(line) < 0)
        text += line + ";\r\n";
}

// The form's table ids and reference texts as the record of a body generator's call shows them.
inline CString JoinFormTableIds(const long* ids, long count)
{
    CString text;
    for (long i = 0; i < count; ++i)
        text += (i ? ", " : "") + IntToText((int)ids[i]);
    return text;
}

inline CString JoinFormTableNames(const CString* texts, long count)
{
    CString text;
    for (long i = 0; i < count; ++i)
        text += (i ? CString(" | ") : CString()) + texts[i];
    return text;
}
