#include "generator/PatternText.h"

#include <algorithm>

CString AsRemainText(CString text)
{
    text.Replace("PATTERN", "REMAIN");
    text.Replace("Pattern", "REMAIN");
    text.Replace("pattern", "REMAIN");
    return text;
}

CString PatternTextHead(const CString& text, int count)
{
    return text.Left(WholeCharPrefixLength(text, count));
}

CString PatternTextTail(const CString& text, int count)
{
    if (count >= text.GetLength())
        return text;
    int start = text.GetLength() - count;
    // Step forward to the beginning of the character that holds the first byte kept.
    while (start < text.GetLength() && ((unsigned char)text[start] & 0xC0) == 0x80)
        ++start;
    return text.Mid(start);
}

CString PatternExcerpt(const CString& text, int count)
{
    return "[" + PatternTextHead(text, count) + "...]";
}

void SkipSpacesAndLineBreak(CString& text)
{
    int n = text.GetLength();
    int spaces = 0;
    while (spaces < n - 1 && text[spaces] == ' ')
        ++spaces;
    if (text[spaces] == '\r' && text[spaces + 1] == '\n')
        text.Delete(0, spaces + 2);
    else if (text[spaces] == '\r' || text[spaces] == '\n')
        text.Delete(0, spaces + 1);
}

int PlainHashEnd(const CString& text, int start, int hash)
{
    if (hash - 2 >= start && (text[hash - 2] == '$' || text[hash - 2] == '%') && text[hash - 1] == '/')
        return std::min(hash + 2, text.GetLength());
    return hash + 1;
}
