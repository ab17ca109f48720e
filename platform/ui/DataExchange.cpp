#include "platform/ui/DataExchange.h"

#include "platform/core/CLocale.h"
#include "platform/core/ColumnLimits.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiChecks.h"
#include "platform/ui/WindowStyles.h"

#include "platform/core/NullValues.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Counts the failed exchanges that are telling the user and putting the focus back on their
// control. The focus leaving another box runs that box's handlers, and a form that takes its
// values again when a box loses the focus would fail, tell and move the focus over and over, deeper
// each time: an exchange that saves while one fails is refused at once, without a word (the failing
// one has told the user).
int g_nFailing = 0;

struct FailingExchange
{
    FailingExchange() { ++g_nFailing; }
    ~FailingExchange() { --g_nFailing; }
    FailingExchange(const FailingExchange&) = delete;
    FailingExchange& operator=(const FailingExchange&) = delete;
};

void FailWith(CDataExchange* pDX, const CString& message)
{
    if (pDX->m_bQuiet)
        throw CDataExchange::Failure();
    FailingExchange failing;
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

// The refusal of a text longer than nChars characters.
void FailTooLong(CDataExchange* pDX, int nChars)
{
    CString message;
    message.Format("Please enter no more than %d characters.", nChars);
    FailWith(pDX, message);
}

template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, long long minVal, long long maxVal, const char* format, LPCTSTR failText)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long parsed = 0;
        if (!AfxReadWholeNumber(AfxGetWindowText(hWnd), minVal, maxVal, parsed))
            FailWith(pDX, failText);
        value = (T)parsed;
    } else {
        CString text;
        text.Format(format, value);
        AfxSetWindowText(hWnd, text);
    }
}

} // namespace

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    if (m_bSaveAndValidate && g_nFailing > 0)
        throw Failure();
    HWND hWnd = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (!hWnd) {
        CString what;
        what.Format("data exchange with control %d, which the dialog does not have", nIDC);
        AfxReportUiFault(what);
        throw Failure();
    }
    m_hWndLastControl = hWnd;
    m_bEditLastControl = FALSE;
    return hWnd;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWnd = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWnd;
}

void CDataExchange::Fail()
{
    if (!m_bSaveAndValidate)
        throw Failure();
    FailingExchange failing;
    if (m_hWndLastControl) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, (LPARAM)-1);
    }
    throw Failure();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = AfxGetWindowText(hWnd);
    else
        AfxSetWindowText(hWnd, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeInteger(pDX, nIDC, value, INT_MIN, INT_MAX, "%d", "Please enter an integer.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeInteger(pDX, nIDC, value, 0, UINT_MAX, "%u", "Please enter a positive integer.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    // A long member is written into a 32-bit integer column: a number the column cannot hold is
    // refused here rather than wrapped there.
    ExchangeInteger(pDX, nIDC, value, AFX_COLUMN_INTEGER_MIN, AFX_COLUMN_INTEGER_MAX, "%ld", "Please enter an integer.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        CString text = AfxGetWindowText(hWnd);
        text.Trim();
        char* end = nullptr;
        double parsed = CLocaleStrtod(text, &end);
        if (text.IsEmpty() || !end || *end)
            FailWith(pDX, "Please enter a number.");
        value = parsed;
    } else {
        CString text;
        text.Format("%.15g", value);
        AfxSetWindowText(hWnd, text);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        const int check = (int)::SendMessage(hWnd, BM_GETCHECK);
        if (!(AfxIsNull(value) && check == BST_INDETERMINATE))
            value = check;
    } else {
        ::SendMessage(hWnd, BM_SETCHECK, (WPARAM)(AfxIsNull(value) ? BST_INDETERMINATE : value));
    }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hFirst = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = -1;
    // The group: from nIDC up to the next control that starts a group.
    int index = 0;
    for (HWND h = hFirst; h; h = ::GetWindow(h, GW_HWNDNEXT), ++index) {
        if (h != hFirst && (::GetWindowLong(h, GWL_STYLE) & WS_GROUP))
            break;
        UINT type = (UINT)::GetWindowLong(h, GWL_STYLE) & BS_TYPEMASK;
        if (type != BS_RADIOBUTTON && type != BS_AUTORADIOBUTTON)
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessage(h, BM_GETCHECK) == BST_CHECKED)
                value = index;
        } else {
            ::SendMessage(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

static void ExchangeListString(CDataExchange* pDX, int nIDC, CString& value, UINT findMessage)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        int index = (int)::SendMessage(hWnd, LB_GETCURSEL);
        value.Empty();
        if (index != LB_ERR) {
            int length = (int)::SendMessage(hWnd, LB_GETTEXTLEN, (WPARAM)index);
            ::SendMessage(hWnd, LB_GETTEXT, (WPARAM)index, (LPARAM)value.GetBuffer(length));
            value.ReleaseBuffer(length);
        }
    } else {
        int index = (int)::SendMessage(hWnd, findMessage, (WPARAM)-1, (LPARAM)(LPCTSTR)value);
        ::SendMessage(hWnd, LB_SETCURSEL, (WPARAM)(index == LB_ERR ? -1 : index));
    }
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    ExchangeListString(pDX, nIDC, value, LB_FINDSTRING);
}

void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    ExchangeListString(pDX, nIDC, value, LB_FINDSTRINGEXACT);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessage(hWnd, LB_GETCURSEL);
    else
        ::SendMessage(hWnd, LB_SETCURSEL, (WPARAM)index);
}

static void ExchangeComboString(CDataExchange* pDX, int nIDC, CString& value, UINT findMessage)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // The edit part's text, or the selected line's of a list-only box: the window text either way.
        value = AfxGetWindowText(hWnd);
        return;
    }
    // A box that shows the text already is left alone; otherwise the line the text finds is
    // selected (its whole text shows), and a text no line has goes into the edit part.
    if (AfxGetWindowText(hWnd) == value)
        return;
    int index = (int)::SendMessage(hWnd, findMessage, (WPARAM)-1, (LPARAM)(LPCTSTR)value);
    if (index != CB_ERR)
        ::SendMessage(hWnd, CB_SETCURSEL, (WPARAM)index);
    else
        AfxSetWindowText(hWnd, value);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    ExchangeComboString(pDX, nIDC, value, CB_FINDSTRING);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    ExchangeComboString(pDX, nIDC, value, CB_FINDSTRINGEXACT);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessage(hWnd, CB_GETCURSEL);
    else
        ::SendMessage(hWnd, CB_SETCURSEL, (WPARAM)index);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd)
        return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWnd)) {
        CString what;
        what.Format("control %d already has an object of its own", nIDC);
        AfxReportUiFault(what);
    }
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate && DbcsLength(value) > nChars) {
        FailTooLong(pDX, nChars);
    } else if (!pDX->m_bSaveAndValidate && pDX->m_hWndLastControl && pDX->m_bEditLastControl) {
        ::SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, (WPARAM)nChars);
    }
}

void DDV_ColumnChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate && !AfxColumnHoldsText(value, nChars))
        FailTooLong(pDX, nChars);
}

template <class T>
static void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, const char* format)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString message;
    message.Format(format, minVal, maxVal);
    FailWith(pDX, message);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "Please enter an integer between %d and %d.");
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "Please enter an integer between %u and %u.");
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    CheckRange(pDX, value, minVal, maxVal, "Please enter an integer between %ld and %ld.");
}

void DDV_ColumnChars(CDataExchange* pDX, const CString& value, int nChars, LPCTSTR szField)
{
    if (!pDX->m_bSaveAndValidate) {
        // The field's box takes a text of any length, line breaks too where it has lines: what
        // its column cannot hold is refused here by name when the values are taken, never cut
        // by the box's own limit (an edit's is 32767 characters) without a word.
        HWND hWnd = pDX->m_hWndLastControl;
        char className[16] = {};
        if (hWnd)
            ::GetClassName(hWnd, className, (int)sizeof className);
        if (CString(className) == "EDIT")
            ::SendMessage(hWnd, EM_LIMITTEXT, 0, 0);
        else if (CString(className) == "COMBOBOX")
            ::SendMessage(hWnd, CB_LIMITTEXT, 0, 0);
        return;
    }
    if (AfxColumnHoldsText(value, nChars))
        return;
    CString message;
    message.Format("Please enter no more than %d characters in '%s'.", nChars, szField);
    FailWith(pDX, message);
}

// ---- The values of a form's fields ----

namespace {

// Reads an unsigned decimal number of 1 to maxDigits digits at text[pos]; pos moves past it.
bool ReadDigits(const std::string& text, size_t& pos, int maxDigits, int& number, int* pDigits = nullptr)
{
    int digits = 0;
    number = 0;
    while (pos < text.size() && std::isdigit((unsigned char)text[pos]) && digits < maxDigits) {
        number = number * 10 + (text[pos++] - '0');
        ++digits;
    }
    if (pDigits)
        *pDigits = digits;
    return digits > 0 && !(pos < text.size() && std::isdigit((unsigned char)text[pos]));
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// A date at text[pos]: year-month-day with "-" or "/", or month/day/year; the year in four digits.
bool ReadDate(const std::string& text, size_t& pos, int& year, int& month, int& day)
{
    int first = 0, second = 0, third = 0, digits = 0;
    if (!ReadDigits(text, pos, 4, first, &digits) || pos >= text.size() || (text[pos] != '-' && text[pos] != '/'))
        return false;
    const char separator = text[pos++];
    if (!ReadDigits(text, pos, 2, second) || pos >= text.size() || text[pos++] != separator)
        return false;
    int lastDigits = 0;
    if (!ReadDigits(text, pos, 4, third, &lastDigits))
        return false;
    if (digits == 4 && lastDigits <= 2) {
        year = first, month = second, day = third;
    } else if (digits <= 2 && lastDigits == 4 && separator == '/') {
        month = first, day = second, year = third;
    } else {
        return false;
    }
    return year >= 100 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// A time of day at text[pos]: hours:minutes[:seconds], then AM or PM or not.
bool ReadTimeOfDay(const std::string& text, size_t& pos, int& hour, int& minute, int& second)
{
    second = 0;
    int minuteDigits = 0;
    if (!ReadDigits(text, pos, 2, hour) || pos >= text.size() || text[pos++] != ':' ||
        !ReadDigits(text, pos, 2, minute, &minuteDigits) || minuteDigits != 2)
        return false;
    if (pos < text.size() && text[pos] == ':') {
        int secondDigits = 0;
        ++pos;
        if (!ReadDigits(text, pos, 2, second, &secondDigits) || secondDigits != 2)
            return false;
    }
    size_t at = pos;
    while (at < text.size() && text[at] == ' ')
        ++at;
    if (at + 2 <= text.size() && std::toupper((unsigned char)text[at + 1]) == 'M' &&
        (std::toupper((unsigned char)text[at]) == 'A' || std::toupper((unsigned char)text[at]) == 'P')) {
        if (hour < 1 || hour > 12)
            return false;
        const bool pm = std::toupper((unsigned char)text[at]) == 'P';
        hour = hour % 12 + (pm ? 12 : 0);
        pos = at + 2;
    }
    return hour <= 23 && minute <= 59 && second <= 59;
}

// The day a time of day alone is kept on.
constexpr int kTimeOfDayYear = 1899, kTimeOfDayMonth = 12, kTimeOfDayDay = 30;

CString Trimmed(const CString& text)
{
    CString trimmed = text;
    trimmed.Trim();
    return trimmed;
}

// The failure texts of the field types.
const char* RefusalOf(long) { return "Please enter an integer in '%s'."; }
const char* RefusalOf(double) { return "Please enter a number in '%s'."; }
const char* RefusalOf(char) { return "Please enter a single character in '%s'."; }
const char* RefusalOf(const CTime&)
{
    return "Please enter a date (1990-05-17 or 5/17/1990), a time of day (18:30) or both in '%s'.";
}

enum class FieldBox { Edit, Combo, List };

// The item data that marks the line a list box was given for a value none of its lines showed.
constexpr DWORD_PTR kValueLineData = 0x6F76616CU;

// The text of a line of a combo or list box.
CString LineText(HWND hWnd, FieldBox box, int index)
{
    const bool list = box == FieldBox::List;
    CString text;
    const int length = (int)::SendMessage(hWnd, list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, (WPARAM)index);
    if (length < 0)
        return text;
    ::SendMessage(hWnd, list ? LB_GETTEXT : CB_GETLBTEXT, (WPARAM)index, (LPARAM)text.GetBuffer(length));
    text.ReleaseBuffer(length);
    return text;
}

// The line of a combo or list box that shows the text exactly, letter case too (the boxes' own
// search takes "ann" for "Ann", and choosing that line would change the value); -1 for none.
int LineShowing(HWND hWnd, FieldBox box, const CString& text)
{
    const int count = (int)::SendMessage(hWnd, box == FieldBox::List ? LB_GETCOUNT : CB_GETCOUNT);
    for (int line = 0; line < count; ++line)
        if (LineText(hWnd, box, line) == text)
            return line;
    return -1;
}

CString BoxText(HWND hWnd, FieldBox box)
{
    if (box != FieldBox::List)
        return AfxGetWindowText(hWnd);
    const int index = (int)::SendMessage(hWnd, LB_GETCURSEL);
    return index == LB_ERR ? CString() : LineText(hWnd, box, index);
}

void ShowBoxText(HWND hWnd, FieldBox box, const CString& text)
{
    switch (box) {
    case FieldBox::Edit:
        AfxSetWindowText(hWnd, text);
        break;
    case FieldBox::Combo: {
        if (AfxGetWindowText(hWnd) == text)
            return;
        const int index = LineShowing(hWnd, box, text);
        if (index >= 0)
            ::SendMessage(hWnd, CB_SETCURSEL, (WPARAM)index);
        else
            AfxSetWindowText(hWnd, text);
        break;
    }
    case FieldBox::List: {
        // A value that none of the list's lines shows gets a line of its own, chosen, so that the
        // list shows the field's value and gives it back as it was; the line goes again when the
        // list shows another value.
        int index = LineShowing(hWnd, box, text);
        const int count = (int)::SendMessage(hWnd, LB_GETCOUNT);
        for (int line = count - 1; line >= 0; --line)
            if (line != index && (DWORD_PTR)::SendMessage(hWnd, LB_GETITEMDATA, (WPARAM)line) == kValueLineData) {
                ::SendMessage(hWnd, LB_DELETESTRING, (WPARAM)line);
                if (index > line)
                    --index;
            }
        if (index < 0 && !text.IsEmpty()) {
            index = (int)::SendMessage(hWnd, LB_ADDSTRING, 0, (LPARAM)(LPCTSTR)text);
            if (index >= 0)
                ::SendMessage(hWnd, LB_SETITEMDATA, (WPARAM)index, (LPARAM)kValueLineData);
        }
        ::SendMessage(hWnd, LB_SETCURSEL, (WPARAM)(index < 0 ? -1 : index));
        break;
    }
    }
}

// A text field's box: the text as it is typed or chosen, and as it is shown.
void ExchangeFieldText(CDataExchange* pDX, int nIDC, CString& value, FieldBox box)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = BoxText(hWnd, box);
    else
        ShowBoxText(hWnd, box, value);
}

// The text a field's box shows for its value: a number with the decimals its box asks.
template <class T>
CString FieldShownText(const CDataExchange*, int, const T& value)
{
    return AfxFieldValueText(value);
}

CString FieldShownText(const CDataExchange* pDX, int nIDC, const double& value)
{
    return AfxFieldValueText(value, pDX->FieldDecimals(nIDC));
}

template <class T>
void ExchangeField(CDataExchange* pDX, int nIDC, T& value, LPCTSTR szField, FieldBox box)
{
    HWND hWnd = box == FieldBox::Edit ? pDX->PrepareEditCtrl(nIDC) : pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // A box left as it was shown keeps its value: a number shown with fewer decimals than it
        // holds would otherwise be rounded to what the box shows.
        const CString text = BoxText(hWnd, box);
        if (text == FieldShownText(pDX, nIDC, value))
            return;
        if (!AfxReadFieldValue(text, value)) {
            CString message;
            message.Format(RefusalOf(value), szField);
            FailWith(pDX, message);
        }
    } else {
        ShowBoxText(hWnd, box, FieldShownText(pDX, nIDC, value));
    }
}

void ExchangeYesNo(CDataExchange* pDX, int nIDC, BOOL& value, LPCTSTR szField, FieldBox box)
{
    HWND hWnd = box == FieldBox::Edit ? pDX->PrepareEditCtrl(nIDC) : pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // A NULL shows an empty box: one left empty keeps it.
        const CString text = BoxText(hWnd, box);
        if (AfxIsNull(value) && Trimmed(text).IsEmpty())
            return;
        if (!AfxReadFieldYesNo(text, value)) {
            CString message;
            message.Format("Please enter Yes or No in '%s'.", szField);
            FailWith(pDX, message);
        }
    } else {
        ShowBoxText(hWnd, box, AfxFieldYesNoText(value));
    }
}

} // namespace

CString AfxFieldValueText(long value)
{
    if (AfxIsNull(value))
        return CString();
    CString text;
    text.Format("%ld", value);
    return text;
}

CString AfxFieldValueText(double value)
{
    if (AfxIsNull(value))
        return CString();
    // The fewest significant digits that read back as the same number. A normal double needs 15 at
    // least; one below them keeps fewer bits, and fewer digits may do ("1e-310").
    for (int digits = std::fpclassify(value) == FP_SUBNORMAL ? 1 : 15; digits <= 17; ++digits) {
        CString text(CLocaleFormat("%.*g", digits, value).c_str());
        if (CLocaleStrtod(text, nullptr) == value)
            return text;
    }
    return CString(CLocaleFormat("%.17g", value).c_str());
}

CString AfxFieldValueText(double value, int nDecimals)
{
    if (nDecimals < 0 || AfxIsNull(value))
        return AfxFieldValueText(value);
    std::string text = CLocaleFormat("%.*f", nDecimals, value);
    // A number that rounds to zero shows as a zero does, without a sign.
    if (text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return CString(text.c_str());
}

CString AfxFieldValueText(char value)
{
    return AfxIsNull(value) ? CString() : CString(std::string(1, value).c_str());
}

CString AfxFieldValueText(const CTime& value)
{
    if (AfxIsNull(value))
        return CString();
    const bool timeOfDayAlone = value.GetYear() == kTimeOfDayYear && value.GetMonth() == kTimeOfDayMonth &&
                                value.GetDay() == kTimeOfDayDay;
    const bool midnight = value.GetHour() == 0 && value.GetMinute() == 0 && value.GetSecond() == 0;
    const char* time = value.GetSecond() ? "%H:%M:%S" : "%H:%M";
    if (timeOfDayAlone)
        return value.Format(time);
    if (midnight)
        return value.Format("%Y-%m-%d");
    return value.Format((CString("%Y-%m-%d ") + time));
}

CString AfxFieldYesNoText(BOOL value)
{
    if (AfxIsNull(value))
        return CString();
    return value ? "Yes" : "No";
}

BOOL AfxReadFieldValue(const CString& text, long& value)
{
    const CString typed = Trimmed(text);
    if (typed.IsEmpty()) {
        value = AFX_NULL_LONG;
        return TRUE;
    }
    long long number = 0;
    if (!AfxReadWholeNumber(typed, AFX_COLUMN_INTEGER_MIN, AFX_COLUMN_INTEGER_MAX, number))
        return FALSE;
    value = (long)number;
    return TRUE;
}

BOOL AfxReadFieldValue(const CString& text, double& value)
{
    const CString typed = Trimmed(text);
    if (typed.IsEmpty()) {
        value = AFX_NULL_DOUBLE;
        return TRUE;
    }
    // Digits, a sign, a point and an exponent only: no "inf", "nan" or hexadecimal numbers.
    for (char c : typed.Str())
        if (!std::isdigit((unsigned char)c) && !std::strchr("+-.eE", c))
            return FALSE;
    // A number beyond a double's range either way is refused: 1e-400 would be stored as 0. One
    // below the normal doubles (1e-310) is held, if with fewer digits, and shows as it reads back.
    char* end = nullptr;
    errno = 0;
    const double number = CLocaleStrtod(typed, &end);
    if (!end || *end || !std::isfinite(number) || (errno == ERANGE && number == 0.0))
        return FALSE;
    value = number;
    return TRUE;
}

BOOL AfxReadFieldValue(const CString& text, char& value)
{
    const CString typed = Trimmed(text);
    if (typed.GetLength() > 1 || (typed.GetLength() == 1 && (unsigned char)typed[0] >= 0x80))
        return FALSE;
    value = typed.IsEmpty() ? AFX_NULL_CHAR : typed[0];
    return TRUE;
}

BOOL AfxReadFieldValue(const CString& text, CTime& value)
{
    const std::string typed = Trimmed(text).Str();
    if (typed.empty()) {
        value = AfxNullTime();
        return TRUE;
    }
    int year = kTimeOfDayYear, month = kTimeOfDayMonth, day = kTimeOfDayDay, hour = 0, minute = 0, second = 0;
    size_t pos = 0;
    const bool timeFirst = typed.find(':') != std::string::npos &&
                           (typed.find_first_of("-/") == std::string::npos ||
                            typed.find(':') < typed.find_first_of("-/"));
    if (!timeFirst) {
        if (!ReadDate(typed, pos, year, month, day))
            return FALSE;
        if (pos < typed.size()) {
            size_t at = pos;
            while (at < typed.size() && (typed[at] == ' ' || typed[at] == 'T'))
                ++at;
            if (at == pos)
                return FALSE;
            pos = at;
            if (!ReadTimeOfDay(typed, pos, hour, minute, second))
                return FALSE;
        }
    } else if (!ReadTimeOfDay(typed, pos, hour, minute, second)) {
        return FALSE;
    }
    if (pos != typed.size())
        return FALSE;
    // A time the clock skips at the change to summer time comes back as another hour: no moment.
    const CTime moment(year, month, day, hour, minute, second);
    if (moment.GetYear() != year || moment.GetMonth() != month || moment.GetDay() != day ||
        moment.GetHour() != hour || moment.GetMinute() != minute || moment.GetSecond() != second)
        return FALSE;
    value = moment;
    return TRUE;
}

BOOL AfxReadFieldYesNo(const CString& text, BOOL& value)
{
    CString typed = Trimmed(text);
    typed.MakeLower();
    if (typed.IsEmpty() || typed == "no" || typed == "false" || typed == "0") {
        value = FALSE;
        return TRUE;
    }
    if (typed == "yes" || typed == "true" || typed == "1") {
        value = TRUE;
        return TRUE;
    }
    return FALSE;
}

BOOL AfxTakeValuesQuietly(CWnd* pWnd)
{
    CDataExchange dx(pWnd, TRUE);
    dx.m_bQuiet = TRUE;
    try {
        pWnd->DoDataExchange(&dx);
    } catch (const CDataExchange::Failure&) {
        return FALSE;
    }
    return TRUE;
}

#define ORVO_FIELD_EXCHANGES(Type)                                                                                \
    void DDX_FieldText(CDataExchange* pDX, int nIDC, Type& value, LPCTSTR szField)                                \
    {                                                                                                            \
        ExchangeField(pDX, nIDC, value, szField, FieldBox::Edit);                                                \
    }                                                                                                            \
    void DDX_FieldCBString(CDataExchange* pDX, int nIDC, Type& value, LPCTSTR szField)                            \
    {                                                                                                            \
        ExchangeField(pDX, nIDC, value, szField, FieldBox::Combo);                                               \
    }                                                                                                            \
    void DDX_FieldLBString(CDataExchange* pDX, int nIDC, Type& value, LPCTSTR szField)                            \
    {                                                                                                            \
        ExchangeField(pDX, nIDC, value, szField, FieldBox::List);                                                \
    }
ORVO_FIELD_EXCHANGES(long)
ORVO_FIELD_EXCHANGES(double)
ORVO_FIELD_EXCHANGES(char)
ORVO_FIELD_EXCHANGES(CTime)
#undef ORVO_FIELD_EXCHANGES

void DDX_FieldCBString(CDataExchange* pDX, int nIDC, CString& value, LPCTSTR)
{
    ExchangeFieldText(pDX, nIDC, value, FieldBox::Combo);
}

void DDX_FieldLBString(CDataExchange* pDX, int nIDC, CString& value, LPCTSTR)
{
    ExchangeFieldText(pDX, nIDC, value, FieldBox::List);
}

int CDataExchange::FieldDecimals(int nIDC) const
{
    for (const auto& [control, decimals] : m_fieldDecimals)
        if (control == nIDC)
            return decimals;
    return -1;
}

void DDX_FieldDecimals(CDataExchange* pDX, int nIDC, int nDecimals)
{
    pDX->m_fieldDecimals.emplace_back(nIDC, nDecimals);
}

void DDX_FieldNumberedKeyText(CDataExchange* pDX, int nIDC, long& value, LPCTSTR szField)
{
    if (!pDX->m_bSaveAndValidate) {
        DDX_FieldText(pDX, nIDC, value, szField);
        return;
    }
    if (!AfxReadFieldValue(AfxGetWindowText(pDX->PrepareEditCtrl(nIDC)), value))
        value = AFX_NULL_LONG;
}

void DDX_FieldYesNo(CDataExchange* pDX, int nIDC, BOOL& value, LPCTSTR szField)
{
    ExchangeYesNo(pDX, nIDC, value, szField, FieldBox::Edit);
}

void DDX_FieldCBYesNo(CDataExchange* pDX, int nIDC, BOOL& value, LPCTSTR szField)
{
    ExchangeYesNo(pDX, nIDC, value, szField, FieldBox::Combo);
}

void DDX_FieldLBYesNo(CDataExchange* pDX, int nIDC, BOOL& value, LPCTSTR szField)
{
    ExchangeYesNo(pDX, nIDC, value, szField, FieldBox::List);
}
