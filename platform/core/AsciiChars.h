#pragma once
// ASCII character classes and the case of ASCII letters, the same whatever the locale: names that
// compare without regard to case (column and table names, data source sections and keys, file
// names) change no other byte, so a character of several bytes is never changed.

#include <string>
#include <string_view>

inline bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The white space that CString::Trim removes: blank, tab, CR, LF, vertical tab and form feed.
inline bool IsAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

inline char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

inline char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// The text with its ASCII capitals made small.
inline std::string AsciiLowerText(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        c = AsciiLower(c);
    return lowered;
}
