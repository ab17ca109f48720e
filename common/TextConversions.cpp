#include "common/TextConversions.h"

#include "platform/core/AsciiChars.h"
#include "platform/core/CLocale.h"
#include "platform/sys/Exit.h"
#include "platform/ui/MessageBox.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A byte below 33 read as a signed byte: blanks, control characters and every byte of a
// non-ASCII character. Callers step over a non-ASCII character as a whole.
bool IsBlankLike(char c)
{
    return (signed char)c < 33;
}

// The value's first nDigits significant decimal digits, rounded, and its decimal exponent e, so
// that the value is 0.d1d2... times 10 to the power e. The C library's ecvt stops at 17 digits,
// so the digits are taken from the exponent format, which gives as many as asked.
void SignificantDigits(double magnitude, int nDigits, std::string& digits, int& exponent)
{
    std::string s = CLocaleFormat("%.*e", nDigits - 1, magnitude);
    size_t e = s.find('e');
    digits.clear();
    for (size_t i = 0; i < e; ++i)
        if (IsAsciiDigit(s[i]))
            digits += s[i];
    exponent = std::atoi(s.c_str() + e + 1) + 1;
}

// The unsigned decimal text of the digits with the point placed by the exponent.
std::string PlaceDecimalPoint(const std::string& digits, int exponent)
{
    const int n = (int)digits.size();
    if (exponent >= n)
        return digits + std::string((size_t)(exponent - n), '0') + ".";
    if (exponent >= 1)
        return digits.substr(0, (size_t)exponent) + "." + digits.substr((size_t)exponent);
    return "0." + std::string((size_t)-exponent, '0') + digits;
}

// Adds one to the last digit of the text, carrying over nines and the point; a carry past the
// first digit puts a "1" in front.
void AddOneToLastDigit(std::string& text)
{
    for (int j = (int)text.size() - 1; j >= 0; --j) {
        if (text[j] == '.')
            continue;
        if (text[j] != '9') {
            ++text[j];
            return;
        }
        text[j] = '0';
    }
    text.insert(text.begin(), '1');
}

// Cuts the fraction at the first zero or nine past its seventh place, which is where the binary
// value's noise begins for the planning figures and folded constants this text is made for: a run
// of zeros ending there is dropped with the rest, a run of nines is dropped and rounded up.
void CutFraction(std::string& text, int exponent)
{
    const size_t point = text.find('.');
    // With no integer digits the first fraction digit counts as the second place.
    const int firstPlace = exponent >= 1 ? 1 : 2;
    for (size_t i = point + 1; i < text.size(); ++i) {
        const char c = text[i];
        const int place = firstPlace + (int)(i - point - 1);
        if (place <= 7 || (c != '0' && c != '9'))
            continue;
        size_t start = i;
        while (start > point + 1 && text[start - 1] == c)
            --start;
        text.erase(start);
        if (c == '9')
            AddOneToLastDigit(text);
        return;
    }
}

// Values below 0.1 are written with the fewest significant digits that read back as the same
// value: the fraction cut would change them, and twenty digits there are mostly binary noise.
std::string ShortestSmallText(double magnitude)
{
    std::string text;
    for (int n = 1; n <= 20; ++n) {
        std::string digits;
        int exponent = 0;
        SignificantDigits(magnitude, n, digits, exponent);
        text = PlaceDecimalPoint(digits, exponent);
        if (CLocaleStrtod(text.c_str(), nullptr) == magnitude)
            break;
    }
    return text;
}

// The question a conversion asks about a text that is no number; returns only when the user
// chooses to go on.
void AskToContinueWithoutNumber(const CString& text)
{
    if (!AskToGoOnWithoutNumber(text))
        AfxExitProgram(0);
}

} // namespace

BOOL AskToGoOnWithoutNumber(const CString& text)
{
    CString message = "Error ! The following string does not represent a number: " + text + "\n" +
                      "Do you want continue ?";
    return AfxMessageBox(message, MB_YESNO) != IDNO;
}

CString& LongToText(long value, int radix, CString& text)
{
    static const char digitChars[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    if (radix < 2 || radix > 36) {
        text.Empty();
        return text;
    }
    char buffer[40];
    char* const end = buffer + sizeof buffer;
    char* p = end;
    const bool negative = radix == 10 && value < 0;
    unsigned long long rest;
    if (radix == 10)
        rest = negative ? 0ULL - (unsigned long long)value : (unsigned long long)value;
    else
        rest = (uint32_t)value; // other radixes show the 32-bit pattern of the stored value
    do {
        *--p = digitChars[rest % (unsigned)radix];
        rest /= (unsigned)radix;
    } while (rest != 0);
    if (negative)
        *--p = '-';
    text = CString(p, (int)(end - p));
    return text;
}

CString& AssignIntText(int value, CString& text)
{
    return LongToText(value, 10, text);
}

CString IntToText(int value)
{
    CString text;
    return AssignIntText(value, text);
}

CString DecimalText(long value)
{
    CString text;
    return LongToText(value, 10, text);
}

BOOL BeginsWith(const CString& text, LPCTSTR prefix)
{
    const size_t length = std::strlen(prefix);
    return (size_t)text.GetLength() >= length && std::memcmp(text.GetString(), prefix, length) == 0;
}

BOOL EndsWith(const CString& text, LPCTSTR ending)
{
    const size_t length = std::strlen(ending);
    const size_t size = (size_t)text.GetLength();
    return size >= length && std::memcmp(text.GetString() + (size - length), ending, length) == 0;
}

CString DoubleToText(double value)
{
    if (!std::isfinite(value))
        return CString(CLocaleFormat("%g", value));
    const double magnitude = std::fabs(value);
    std::string text;
    if (magnitude != 0.0 && magnitude < 0.1) {
        text = ShortestSmallText(magnitude);
    } else {
        std::string digits;
        int exponent = 0;
        SignificantDigits(magnitude, 20, digits, exponent);
        text = PlaceDecimalPoint(digits, exponent);
        CutFraction(text, exponent);
    }
    if (text.back() == '.')
        text += '0';
    if (value < 0)
        text.insert(text.begin(), '-');
    return CString(text);
}

BOOL IsNumberText(const CString& original)
{
    CString text(original);
    text.TrimLeft();
    const int n = text.GetLength();
    if (n == 0)
        return FALSE;
    int i = 0;
    if (text[0] == '-' || text[0] == '+')
        i = 1;
    while (i < n && IsBlankLike(text[i]))
        i = NextCharPos(text, i);
    if (i >= n || !IsAsciiDigit(text[i]))
        return FALSE;
    bool seenPoint = false;
    char last = 0;
    for (; i < n && (IsAsciiDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            if (seenPoint)
                return FALSE;
            seenPoint = true;
        }
        last = text[i];
    }
    if (last == '.')
        return FALSE;
    // What follows the digits may only be blank-like.
    for (; i < n; i = NextCharPos(text, i))
        if (!IsBlankLike(text[i]))
            return FALSE;
    return TRUE;
}

BOOL IsIntegerText(const CString& original)
{
    CString text(original);
    text.Trim();
    if (text.IsEmpty())
        return FALSE;
    int i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    for (; i < text.GetLength(); ++i)
        if (!IsAsciiDigit(text[i]))
            return FALSE;
    return TRUE;
}

int TextToInt(const CString& text)
{
    if (IsNumberText(text))
        return std::atoi(text);
    AskToContinueWithoutNumber(text);
    return 0;
}

long TextToLong(const CString& text)
{
    if (IsNumberText(text))
        return std::atol(text);
    AskToContinueWithoutNumber(text);
    return 0;
}

BOOL IsIdText(CString& text)
{
    text.Trim();
    int start = text.GetLength() > 0 && text[0] == '-' ? 1 : 0;
    if (text.GetLength() == start || text.GetLength() > 11)
        return FALSE;
    for (int i = start; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return FALSE;
    return TRUE;
}

BOOL TryTextToLong(const CString& text, long& value)
{
    if (!IsNumberText(text))
        return FALSE;
    value = std::atol(text);
    return TRUE;
}

long GraphicsNameToId(const CString& name)
{
    long value = 0;
    TryTextToLong(name, value);
    return value;
}

CString IdFilter(LPCTSTR column, long id)
{
    return CString(column) + " = " + DecimalText(id);
}

CString GraphicsNameIdText(const CString& name)
{
    return DecimalText(GraphicsNameToId(name));
}

double TextToDouble(const CString& text)
{
    return IsNumberText(text) ? CLocaleStrtod(text, nullptr) : 0.0;
}

void CopyTextToBuffer(const CString& text, char* buffer)
{
    std::memcpy(buffer, text.GetString(), (size_t)text.GetLength());
    buffer[text.GetLength()] = '\0';
}

CString LowerCaseText(CString text)
{
    text.MakeLower();
    return text;
}
