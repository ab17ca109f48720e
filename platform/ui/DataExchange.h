#pragma once
// Dialog data exchange: DoDataExchange lists, per control, how its value and a member move into
// each other. Filling a control sets its text only when the text differs, so an unchanged value
// sends no change notification (a handler that refills its own box on EN_CHANGE does not loop).
// A check that fails shows its message, puts the focus on the control and stops the exchange.

#include "platform/core/NullValues.h"
#include "platform/core/String.h"
#include "platform/ui/Wnd.h"

#include <utility>
#include <vector>

class CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    // The control of an id; a missing control is a fault of the dialog's template.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Puts the focus on the last prepared control (selecting an edit's text) and stops the exchange.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    // A quiet exchange (AfxTakeValuesQuietly) stops at a value that does not read without a word
    // and leaves the focus where it is.
    BOOL m_bQuiet = FALSE;
    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
    // The number boxes that show a fixed count of decimals (DDX_FieldDecimals): control id, count.
    std::vector<std::pair<int, int>> m_fieldDecimals;
    // The count of decimals of the box nIDC; -1 for a box that shows a number in its own format.
    int FieldDecimals(int nIDC) const;

    struct Failure
    {
    };
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// AFX_NULL_BOOL shows as the grey state (BST_INDETERMINATE) and stays while the box stays grey; a
// click makes it ticked or not.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// value is the index of the checked button of the group that starts at nIDC (-1 for none).
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// Makes rControl the object of the control (once).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// ---- The values of a form's fields, as a user types them ----
// The box of a field shows its value as text and takes the text typed as the value, by the rules
// of AfxFieldValueText and AfxReadFieldValue below. An empty box is no value: the field's null
// value (platform/core/NullValues.h), which a record set that keeps NULLs stores as NULL. A text
// that is no value of the field's type is refused with a message that names the field (szField, as
// the form shows it); in a quiet exchange it stops the exchange without a word. A box that still
// shows the text its value is shown as gives the value back unchanged.
// An edit box; a combo box (the text of its edit part, or its chosen line); a list box (its chosen
// line; showing a value chooses the line that shows it, a line of the value's own when none does).
// A text field's combo or list box shows the text exactly as it is (only a line of the same text is
// chosen) and gives it back as it is; its length is DDV_ColumnChars's to check.
void DDX_FieldText(CDataExchange* pDX, int nIDC, long& value, LPCTSTR szField);
void DDX_FieldText(CDataExchange* pDX, int nIDC, double& value, LPCTSTR szField);
void DDX_FieldText(CDataExchange* pDX, int nIDC, char& value, LPCTSTR szField);
void DDX_FieldText(CDataExchange* pDX, int nIDC, CTime& value, LPCTSTR szField);
void DDX_FieldCBString(CDataExchange* pDX, int nIDC, long& value, LPCTSTR szField);
void DDX_FieldCBString(CDataExchange* pDX, int nIDC, double& value, LPCTSTR szField);
void DDX_FieldCBString(CDataExchange* pDX, int nIDC, char& value, LPCTSTR szField);
void DDX_FieldCBString(CDataExchange* pDX, int nIDC, CTime& value, LPCTSTR szField);
void DDX_FieldLBString(CDataExchange* pDX, int nIDC, long& value, LPCTSTR szField);
void DDX_FieldLBString(CDataExchange* pDX, int nIDC, double& value, LPCTSTR szField);
void DDX_FieldLBString(CDataExchange* pDX, int nIDC, char& value, LPCTSTR szField);
void DDX_FieldLBString(CDataExchange* pDX, int nIDC, CTime& value, LPCTSTR szField);
void DDX_FieldCBString(CDataExchange* pDX, int nIDC, CString& value, LPCTSTR szField);
void DDX_FieldLBString(CDataExchange* pDX, int nIDC, CString& value, LPCTSTR szField);
// Makes the number box nIDC show its number with nDecimals decimals in this exchange ("1500.50"),
// as its form item asks; called before the box's own exchange. What is typed is read whole
// ("1500.555" is kept as typed), and a box that still shows the text its value shows as gives the
// value back as it is: a number with more decimals than the box shows loses none of them.
void DDX_FieldDecimals(CDataExchange* pDX, int nIDC, int nDecimals);
// A database-numbered key in an edit box: shown as DDX_FieldText shows a long; what it holds is
// never written, so a text that is no whole number is taken as no value, never refused.
void DDX_FieldNumberedKeyText(CDataExchange* pDX, int nIDC, long& value, LPCTSTR szField);
// A yes/no value (a BOOL member) shown in a box as text: "Yes" or "No". A NULL column's value
// (AFX_NULL_BOOL, read by a record set that keeps NULLs) shows an empty box, and stays no value
// while the box stays empty; any text typed makes it a value, an empty box over a value is No.
void DDX_FieldYesNo(CDataExchange* pDX, int nIDC, BOOL& value, LPCTSTR szField);
void DDX_FieldCBYesNo(CDataExchange* pDX, int nIDC, BOOL& value, LPCTSTR szField);
void DDX_FieldLBYesNo(CDataExchange* pDX, int nIDC, BOOL& value, LPCTSTR szField);

// The text a field's box shows for a value; empty for the null value. A whole number in decimal;
// a number in the fewest digits that read back as the same number ("1500.5", "0.1", "1e+300"); a
// character as itself; a moment as "1990-05-17", "18:30", "18:30:05" or "1990-05-17 18:30" (the
// date is left out on the day of a time of day alone, the time at midnight); Yes or No (empty for
// AFX_NULL_BOOL).
CString AfxFieldValueText(long value);
CString AfxFieldValueText(double value);
// A number with nDecimals decimals, rounded ("%.*f"), a zero without a sign ("-0.001" with two
// is "0.00"); nDecimals below 0: AfxFieldValueText(value).
CString AfxFieldValueText(double value, int nDecimals);
CString AfxFieldValueText(char value);
CString AfxFieldValueText(const CTime& value);
CString AfxFieldYesNoText(BOOL value);
// The value of a text typed into a field's box, with the blanks around it left out; an empty text
// gives the null value. FALSE, with value left as it was, for a text that is no value:
// - a whole number: decimal digits after an optional sign, within the 32-bit column's range;
// - a number: decimal digits with an optional sign, point and exponent ("1500.50", "-2.5e3"), and
//   a finite one that a double holds (not "1e-400", which would be stored as 0, though "1e-310");
// - a character: one single-byte character;
// - a moment: a date, a time of day or a date and a time. A date is year-month-day ("1990-05-17",
//   "1990/5/17") or month/day/year ("5/17/1990"), the year in four digits; a time is hours and
//   minutes with seconds or not ("18:30", "6:30:15"), with AM or PM or not ("6:30 PM"). A time of
//   day alone is kept on 1899-12-30, the day a time of day has in the database. Local time, and
//   a time the clock has on that day (not one a change to summer time skips);
// - yes/no: Yes, No, True, False, 1 or 0 in any letter case; empty is No.
BOOL AfxReadFieldValue(const CString& text, long& value);
BOOL AfxReadFieldValue(const CString& text, double& value);
BOOL AfxReadFieldValue(const CString& text, char& value);
BOOL AfxReadFieldValue(const CString& text, CTime& value);
BOOL AfxReadFieldYesNo(const CString& text, BOOL& value);

// Takes the values of a window's controls into its members as UpdateData(TRUE) does, but quietly:
// a value that does not read stops it without a message and without moving the focus. For the
// exchanges a form runs by itself when a box loses the focus, so that no box holds the user; the
// buttons that use the values take them with UpdateData(TRUE) and say what is wrong.
BOOL AfxTakeValuesQuietly(CWnd* pWnd);

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
// Refuses, while saving, a text that the column it goes to cannot hold whole: more characters than
// the nChars the column is bound with, counted as the column counts them (0 or less: any text).
// The message is DDV_MaxChars's.
void DDV_ColumnChars(CDataExchange* pDX, const CString& value, int nChars);
// The same for a field's text, its message naming the field. While the field is shown, its edit or
// combo box is set to take a text of any length, so that a longer one is refused here, not cut.
void DDV_ColumnChars(CDataExchange* pDX, const CString& value, int nChars, LPCTSTR szField);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
