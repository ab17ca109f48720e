// The date and time texts of the forms: CAppUtility::ParseDateTime and
// CAppUtility::CheckDateFormat. Both cut a text into a time part and a date part the same way;
// the parser fills in what is missing with defaults, the checker records what is missing.

#include "AppUtility.h"

#include <algorithm>

namespace {

const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The month of an abbreviation (upper case), 0 when it is none; APL counts as April where allowed.
int MonthOfAbbreviation(const CString& upper, bool allowApl)
{
    for (int i = 0; i < 12; ++i)
        if (upper == kMonths[i])
            return i + 1;
    return allowApl && upper == "APL" ? 4 : 0;
}

// The first field separator present ("/", then "-", then " "), or -1.
int FindFieldSeparator(const CString& text)
{
    for (const char* separator : {"/", "-", " "}) {
        int at = theAppUtility.FindOutsideQuotes(text, separator);
        if (at >= 0)
            return at;
    }
    return -1;
}

// The year window: a number read from the text, the year it stands for and whether it counts as
// a four-digit year.
int YearThroughWindow(int n, bool& fourDigits)
{
    fourDigits = true;
    if (n > 2037)
        return 2037;
    if (n >= 1970)
        return n;
    if (n >= 100)
        return 2000;
    if (n >= 70) {
        fourDigits = false;
        return 1900 + n;
    }
    if (n >= 38) {
        fourDigits = false;
        return 2037;
    }
    if (n >= 0) {
        fourDigits = false;
        return 2000 + n;
    }
    return 2000;
}

bool IsBlankChar(char c)
{
    return c == ' ' || c == '\t';
}

struct TimeParts
{
    bool pm = false;
    bool am = false;
    bool hasHour = false, hasMinute = false, hasSecond = false;
    int hour = 0, minute = 0, second = 0;
    CString dateText;
};

// The time part of a text, shared by both routines; what remains is the date text. The parser
// reads a twelve o'clock that is not marked afternoon as hour 0 (bParser).
TimeParts SplitTime(const CString& text, bool bParser)
{
    TimeParts parts;
    CString t = text;
    auto cutMarker = [&](std::initializer_list<const char*> markers) {
        for (const char* marker : markers) {
            int at = theAppUtility.FindOutsideQuotes(t, marker);
            if (at >= 0) {
                t = t.Left(at) + t.Mid(at + 2);
                return true;
            }
        }
        return false;
    };
    parts.pm = cutMarker({"PM", "Pm", "pm"});
    if (!parts.pm)
        parts.am = cutMarker({"AM", "Am", "am"});
    int colon = theAppUtility.FindOutsideQuotes(t, ":");
    if (colon < 0) {
        parts.dateText = t;
        return parts;
    }
    CString before = t.Left(colon);
    t = t.Mid(colon + 1);
    // The hour: the digits at the end of the text before the ':' (blanks after them allowed).
    int end = before.GetLength();
    while (end > 0 && IsBlankChar(before[end - 1]))
        --end;
    int start = end;
    while (start > 0 && before[start - 1] >= '0' && before[start - 1] <= '9')
        --start;
    CString hourText = before.Mid(start);
    before = before.Left(start);
    hourText.Trim();
    if (!hourText.IsEmpty()) {
        parts.hasHour = true;
        parts.hour = theAppUtility.TextToInt(hourText);
    }
    if (parts.pm && parts.hour != 12)
        parts.hour += 12;
    // An hour of 12 is midnight only when it is marked as morning; without a marker it is noon.
    if (bParser && parts.am && parts.hour == 12)
        parts.hour = 0;
    bool secondsFollow = false;
    int colon2 = theAppUtility.FindOutsideQuotes(t, ":");
    if (colon2 >= 0) {
        CString minuteText = t.Left(colon2);
        minuteText.Trim();
        if (theAppUtility.IsInteger(minuteText)) {
            parts.hasMinute = true;
            parts.minute = theAppUtility.TextToInt(minuteText);
        }
        t = t.Mid(colon2 + 1);
        secondsFollow = true;
    }
    int i = 0;
    if (i < t.GetLength() && IsBlankChar(t[i]))
        while (i < t.GetLength() && IsBlankChar(t[i]))
            ++i;
    while (i < t.GetLength() && t[i] >= '0' && t[i] <= '9')
        ++i;
    CString number = t.Left(i);
    number.Trim();
    t = t.Mid(i);
    if (!number.IsEmpty()) {
        int value = theAppUtility.TextToInt(number);
        if (secondsFollow) {
            parts.hasSecond = true;
            parts.second = value;
        } else {
            parts.hasMinute = true;
            parts.minute = value;
        }
    }
    t.TrimRight();
    parts.dateText = before + t;
    parts.dateText.Trim();
    return parts;
}

// The field at the start of the text up to the next field separator (or its first two characters
// when there is none); the text keeps what follows the separator.
CString TakeField(CString& text)
{
    int at = FindFieldSeparator(text);
    CString field = at >= 0 ? text.Left(at) : text.Left(2);
    text = at >= 0 ? text.Mid(at + 1) : text.Mid(2);
    return field;
}

// The weekday stage: "Wed, 17 Jul 2003" and its kin, where the year comes last. The month text
// may be a number (taken as it is) or an abbreviation; no match keeps the month given.
void WeekdayStage(const CString& remaining, int& year, int& month, int& day, bool allowApl, bool& yearFour, bool& hasYear)
{
    int split = remaining.ReverseFind(',');
    if (split < 0)
        split = remaining.ReverseFind(' ');
    if (split < 0)
        return;
    CString left = remaining.Left(split);
    CString right = remaining.Mid(split + 1);
    right.Trim();
    if (theAppUtility.IsInteger(right)) {
        year = YearThroughWindow(theAppUtility.TextToInt(right), yearFour);
        hasYear = true;
    }
    int split2 = left.ReverseFind(',');
    if (split2 < 0) {
        left.Trim();
        split2 = left.ReverseFind(' ');
    }
    CString monthText;
    if (split2 < 0) {
        monthText = left;
        day = 1;
    } else {
        CString a = left.Left(split2);
        CString b = left.Mid(split2 + 1);
        a.Trim();
        b.Trim();
        if (!b.IsEmpty() && !(b[0] >= '0' && b[0] <= '9')) {
            monthText = b;
            day = theAppUtility.TextToInt(a);
        } else {
            monthText = a;
            day = theAppUtility.TextToInt(b);
        }
    }
    monthText.Trim();
    monthText = monthText.Left(3);
    if (theAppUtility.IsInteger(monthText)) {
        month = theAppUtility.TextToInt(monthText);
    } else {
        CString upper = monthText;
        upper.MakeUpper();
        if (int m = MonthOfAbbreviation(upper, allowApl))
            month = m;
    }
}

CString Digits(int value, int width)
{
    CString text;
    text.Format("%0*d", width, value);
    return text;
}

// A year written with four digits: a single digit d as "200d", more than four keep the last four.
CString FourDigitYear(int year)
{
    CString text = theAppUtility.IntToText(year);
    if (text.GetLength() == 1)
        return "200" + text;
    return text.GetLength() > 4 ? text.Right(4) : text;
}

CString TwoDigitYear(int year)
{
    CString text = theAppUtility.IntToText(year);
    if (text.GetLength() == 1)
        return "0" + text;
    return text.GetLength() > 2 ? text.Right(2) : text;
}

int CorrectedDay(int day, int month)
{
    if (day < 1)
        return 1;
    if (day > 31)
        return month == 2 ? 28 : 30;
    return day;
}

} // namespace

CTime CAppUtility::ParseDateTime(CString text)
{
    TimeParts time = SplitTime(text, true);
    CString date = time.dateText;
    int year = 0, month = 1, day = 1;
    bool yearFirst = false, hasMonth = false;

    int p = FindFieldSeparator(date);
    const bool hasSeparator = p >= 0;
    if (!hasSeparator)
        p = 2;
    CString first = date.Left(p);
    int n1 = IsInteger(first) ? TextToInt(first) : 0;
    CString m = date.Left(3);
    m.MakeUpper();
    int monthName = MonthOfAbbreviation(m, false);

    if ((n1 >= 1 && n1 <= 12) || monthName) {
        date = date.Mid(p + (hasSeparator ? 1 : 0));
        date.TrimLeft();
        month = monthName ? monthName : n1;
        CString second = TakeField(date);
        second.Trim();
        date.TrimLeft();
        if (IsInteger(second)) {
            if (date.IsEmpty())
                year = TextToInt(second);
            else
                day = TextToInt(second);
        }
        if (!date.IsEmpty() && IsInteger(date))
            year = TextToInt(date);
    } else {
        yearFirst = true;
        CString yearField;
        if ((p == 4 || date.GetLength() >= 8) && IsInteger(date.Left(4))) {
            const bool separated = date.GetLength() > 4 && !(date[4] >= '0' && date[4] <= '9');
            yearField = date.Left(4);
            date = date.Mid(separated ? 5 : 4);
        } else {
            yearField = date.Left(p);
            date = date.Mid(p + (hasSeparator ? 1 : 0));
        }
        if (IsInteger(yearField))
            year = TextToInt(yearField);
        CString rest = date;
        CString next = TakeField(rest);
        next.Trim();
        if (IsInteger(next) && TextToInt(next) >= 1 && TextToInt(next) <= 12) {
            month = TextToInt(next);
            hasMonth = true;
            date = rest;
            date.TrimLeft();
        }
        CString dayText = date;
        dayText.Trim();
        if (IsInteger(dayText))
            day = TextToInt(dayText);
    }

    if (year == 0)
        year = TextToInt(CTime::GetCurrentTime().Format("%Y"));
    else if (year < 100)
        year += 2000;
    date.TrimRight();
    if (!date.IsEmpty() && date[date.GetLength() - 1] == ',') {
        date = date.Left(date.GetLength() - 1);
        date.TrimRight();
    }
    if (yearFirst && !hasMonth && (date.Find(',') >= 0 || date.Find(' ') >= 0)) {
        bool four = true, hasYear = false;
        WeekdayStage(date, year, month, day, false, four, hasYear);
    }
    if (year < 1970)
        year = 1970;
    return CTime(year, month, day, time.hour, time.minute, time.second);
}

CString CAppUtility::CheckDateFormat(CString& text, CString formatName)
{
    TimeParts time = SplitTime(text, false);
    CString date = time.dateText;
    bool hasMonth = false, hasDay = false, hasYear = false, yearFour = false;
    int month = 0, day = 0, year = 0;

    int at = FindFieldSeparator(date);
    const bool hasSeparator = at >= 0;
    if (hasSeparator) {
        CString first = date.Left(at);
        first.Trim();
        date = date.Mid(at + 1);
        if (IsInteger(first)) {
            month = std::min(12, std::max(1, TextToInt(first)));
            hasMonth = true;
        } else {
            CString upper = first;
            upper.MakeUpper();
            if (int m = MonthOfAbbreviation(upper, true)) {
                month = m;
                hasMonth = true;
            }
        }
        int further = FindFieldSeparator(date);
        if (further >= 0) {
            CString field = date.Left(further);
            field.Trim();
            CString rest = date.Mid(further + 1);
            rest.TrimRight();
            if (IsInteger(field)) {
                int n = TextToInt(field);
                if (!rest.IsEmpty()) {
                    day = n;
                    hasDay = true;
                    if (IsInteger(rest)) {
                        year = YearThroughWindow(TextToInt(rest), yearFour);
                        hasYear = true;
                    }
                } else {
                    year = YearThroughWindow(n, yearFour);
                    hasYear = true;
                }
            }
        } else if (IsInteger(date)) {
            year = YearThroughWindow(TextToInt(date), yearFour);
            hasYear = true;
        }
    } else {
        date.TrimRight();
        if (!date.IsEmpty() && date[date.GetLength() - 1] == ',') {
            date = date.Left(date.GetLength() - 1);
            date.TrimRight();
        }
        if (date.Find(',') >= 0 || date.Find(' ') >= 0) {
            int m = 0;
            WeekdayStage(date, year, m, day, true, yearFour, hasYear);
            if (m != 0) {
                month = m;
                hasMonth = true;
            }
            hasDay = true;
        }
    }

    const bool hasMarker = time.am || time.pm;
    CString message;
    const CString name = formatName;
    if (name == "mm/dd/yyyy" || name == "mm-dd-yyyy" || name == "mm/dd/yy" || name == "mm-dd-yy") {
        const bool four = name.Right(4) == "yyyy";
        const bool fits = hasMonth && hasDay && hasYear && yearFour == four && hasSeparator && !time.hasHour &&
                          !time.hasMinute && !time.hasSecond && !hasMarker;
        if (!fits)
            message = four ? "Wrong! the time data must have format mm/dd/yyyy." : "Wrong! the time data must have format mm/dd/yy.";
        month = std::min(12, std::max(1, month));
        day = CorrectedDay(day, month);
        year = std::max(0, year);
        text = Digits(month, 2) + "/" + Digits(day, 2) + "/" + (four ? FourDigitYear(year) : TwoDigitYear(year));
        return message;
    }
    if (name == "mm/yyyy" || name == "mm-yyyy" || name == "mm/yy" || name == "mm-yy") {
        const bool four = name.Right(4) == "yyyy";
        const bool fits = hasMonth && !hasDay && hasYear && yearFour == four && hasSeparator && !time.hasHour &&
                          !time.hasMinute && !time.hasSecond && !hasMarker;
        if (!fits)
            message = four ? "Wrong! the time data must have format mm/yyyy." : "Wrong! the time data must have format mm/yy.";
        month = std::min(12, std::max(1, month));
        year = std::max(0, year);
        text = Digits(month, 2) + "/" + (four ? FourDigitYear(year) : TwoDigitYear(year));
        return message;
    }

    // A full date and time, whatever the format's name.
    if (!(hasYear && hasMonth && hasDay && time.hasHour && time.hasMinute && time.hasSecond))
        message = "Wrong! this is not a time data.";
    month = std::min(12, std::max(1, month));
    day = CorrectedDay(day, month);
    year = std::max(0, year);
    int hour = std::max(0, time.hour);
    bool afternoon = time.pm;
    if (hour >= 13) {
        hour = ((hour - 13) % 12) + 1;
        afternoon = true;
    }
    auto sixty = [](int value) {
        if (value < 0)
            return 0;
        if (value >= 60) {
            value -= 60;
            if (value >= 60)
                value %= 60;
        }
        return value;
    };
    text.Format("%s %s %s %d:%d:%d %s", kMonths[month - 1], Digits(day, 2).GetString(), FourDigitYear(year).GetString(), hour,
                sixty(time.minute), sixty(time.second), afternoon ? "PM" : "AM");
    return message;
}
