#include "platform/core/ColumnLimits.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

BOOL AfxReadWholeNumber(LPCTSTR text, long long least, long long most, long long& number)
{
    if (!text)
        return FALSE;
    const char* const blanks = " \t\r\n";
    const char* begin = text + std::strspn(text, blanks);
    const char* end = begin + std::strlen(begin);
    while (end > begin && std::strchr(blanks, end[-1]))
        --end;
    const char* digits = begin < end && (*begin == '-' || *begin == '+') ? begin + 1 : begin;
    if (digits == end)
        return FALSE;
    for (const char* p = digits; p < end; ++p)
        if (*p < '0' || *p > '9')
            return FALSE;
    const std::string whole(begin, end);
    errno = 0;
    const long long read = std::strtoll(whole.c_str(), nullptr, 10);
    if (errno == ERANGE || read < least || read > most)
        return FALSE;
    number = read;
    return TRUE;
}

BOOL AfxColumnHoldsText(const CString& text, int nMaxChars)
{
    return nMaxChars <= 0 || text.GetLength() <= nMaxChars || CharCount(text) <= nMaxChars;
}
