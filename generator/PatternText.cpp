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
    int n = SpacesAndLineBreakLength(text, 0);
    if (n > 0)
        text.Delete(0, n);
}

int SpacesAndLineBreakLength(const CString& text, int from)
{
    const int n = text.GetLength() - from;
    int spaces = 0;
    while (spaces < n - 1 && text[from + spaces] == ' ')
        ++spaces;
    if (text[from + spaces] == '\r' && text[from + spaces + 1] == '\n')
        return spaces + 2;
    if (text[from + spaces] == '\r' || text[from + spaces] == '\n')
        return spaces + 1;
    return 0;
}

int PlainHashEnd(const CString& text, int start, int hash)
{
    if (hash - 2 >= start && (text[hash - 2] == '$' || text[hash - 2] == '%') && text[hash - 1] == '/')
        return std::min(hash + 2, text.GetLength());
    return hash + 1;
}

void AppendTexts(CString& out, std::initializer_list<TextPiece> texts)
{
    size_t total = out.Str().size();
    for (const TextPiece& text : texts)
        total += text.view.size();
    out.Str().reserve(total);
    for (const TextPiece& text : texts)
        out.Str().append(text.view);
}
