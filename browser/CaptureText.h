#pragma once
// Small text tests shared by the capture's files.

#include "common/TextConversions.h"
#include "platform/core/String.h"

#include <initializer_list>

namespace capture {

inline BOOL OneOf(const CString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (text == word)
            return TRUE;
    return FALSE;
}

inline BOOL IsSubmitKind(const CString& type) { return OneOf(type, {"submit", "SUBMIT", "Submit"}); }

inline CString Id(long id) { return IntToText((int)id); }

// A link's address cut to its last path part (a trailing separator dropped, " ?" closed up);
// the position of the program extension (".exe", ".cgi", with or without a query) in it, or -1
// when the link calls no program.
inline int CutLinkToProgram(CString& href)
{
    href.TrimRight(' ');
    if (!href.IsEmpty() && (href[href.GetLength() - 1] == '/' || href[href.GetLength() - 1] == '\\'))
        href = href.Left(href.GetLength() - 1);
    int slash = href.ReverseFind('/');
    if (slash < 0)
        slash = href.ReverseFind('\\');
    if (slash > 0)
        href = href.Mid(slash + 1);
    while (href.Find(" ?") >= 0)
        href.Replace(" ?", "?");
    for (const char* extension : {".exe?", ".cgi?", ".CGI?", ".exe", ".EXE", ".cgi", ".CGI"}) {
        const int at = href.Find(extension);
        if (at >= 0)
            return at;
    }
    return -1;
}

}  // namespace capture
