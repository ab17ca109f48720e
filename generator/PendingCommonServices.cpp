#include "generator/PendingCommonServices.h"

#include <cstdlib>
#include <cstring>

// STUB: every function here goes when the common functions land. They are weak, so that the real
// ones win as soon as they are linked in.

__attribute__((weak)) int FindFirstOfChars(CString text, CString set, int start)
{
    for (int i = start < 0 ? 0 : start; i < text.GetLength(); i = NextCharPos(text, i))
        if (std::strchr(set, text[i]) && text[i]) return i;
    return -1;
}
__attribute__((weak)) BOOL MakeProgrammingName(CString name, CString& out)
{
    name.Trim(); out.Empty(); bool gap = false;
    for (int i = 0; i < name.GetLength(); ++i) {
        char c = name[i];
        bool id = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (id) { out += c; gap = false; } else if (!gap) { out += '_'; gap = true; }
    }
    return !out.IsEmpty();
}
__attribute__((weak)) BOOL IsIdentifierText(CString text)
{
    if (text.IsEmpty()) return FALSE;
    for (int i = 0; i < text.GetLength(); ++i) {
        unsigned char c = (unsigned char)text[i];
        bool id = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!id && !(c < 33 || c > 127)) return FALSE;
    }
    return TRUE;
}
