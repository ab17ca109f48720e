#pragma once
// Conversions between numbers and text in the C locale, whatever locale the process runs in:
// stored model texts and generated code must not change with the user's decimal separator.

#include <cstdarg>
#include <ctime>
#include <string>

// vsnprintf under the C locale.
std::string CLocaleFormatV(const char* format, va_list args);
std::string CLocaleFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
// strtod under the C locale.
double CLocaleStrtod(const char* text, char** end);
// strftime under the C locale (English month names, AM/PM).
std::string CLocaleStrftime(const char* format, const struct tm& when);
