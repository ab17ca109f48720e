#include "platform/ui/DataExchange.h"

#include "platform/core/CLocale.h"
#include "platform/core/ColumnLimits.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiChecks.h"
#include "platform/ui/WindowStyles.h"

#include <climits>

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
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessage(hWnd, BM_GETCHECK);
    else
        ::SendMessage(hWnd, BM_SETCHECK, (WPARAM)value);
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
