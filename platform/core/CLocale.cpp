#include "platform/core/CLocale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

locale_t CLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return loc;
}

// Switches the calling thread to the C locale for the lifetime of the guard.
class CLocaleGuard
{
public:
    CLocaleGuard() : m_old(uselocale(CLocale())) {}
    ~CLocaleGuard() { uselocale(m_old); }
    CLocaleGuard(const CLocaleGuard&) = delete;
    CLocaleGuard& operator=(const CLocaleGuard&) = delete;

private:
    locale_t m_old;
};

} // namespace

std::string CLocaleFormatV(const char* format, va_list args)
{
    CLocaleGuard guard;
    char small[256];
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, format ? format : "", copy);
    va_end(copy);
    if (n < 0)
        return std::string();
    if ((size_t)n < sizeof small)
        return std::string(small, (size_t)n);
    std::string out((size_t)n, '\0');
    std::vsnprintf(out.data(), (size_t)n + 1, format, args);
    return out;
}

std::string CLocaleFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string out = CLocaleFormatV(format, args);
    va_end(args);
    return out;
}

double CLocaleStrtod(const char* text, char** end)
{
    return strtod_l(text, end, CLocale());
}

std::string CLocaleStrftime(const char* format, const struct tm& when)
{
    char buf[512];
    size_t n = strftime_l(buf, sizeof buf, format, &when, CLocale());
    return std::string(buf, n);
}
