#pragma once
// The program's box of utility routines, called on its one instance theAppUtility: ownership of
// object lists, number texts, a search that skips quoted parts, the program folder, diagnostics,
// and the date and time texts of the forms.

#include "platform/core/ObList.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"

// Files of CAppUtility:
//   sample/AppUtility.cpp
//   sample/AppUtilityDates.cpp
class CAppUtility
{
public:
    // Object lists own their entries unless a routine says otherwise.
    void DeleteAll(CObList* pList);
    void DeleteAllAndList(CObList* pList);
    void InsertAt(CObList* pList, int nIndex, CObject* pEntry);
    // Unlinks entry nIndex; the entry is not destroyed.
    void RemoveAt(CObList* pList, int nIndex);
    void ReplaceAt(CObList* pList, int nIndex, CObject* pEntry);
    // Entry nIndex, or NULL when the list is empty or the index is not below the count.
    void GetAt(CObList* pList, int nIndex, CObject*& pEntry);

    BOOL IsDecimal(CString text);
    BOOL IsInteger(CString text);
    int TextToInt(CString text);
    CString IntToText(int nValue);
    int FindOutsideQuotes(CString text, CString pattern);

    // The program folder (the parent when the program lies in a Debug or Release folder); also
    // made the current directory.
    CString GetProgramFolder();

    // Forms a diagnostic text and discards it.
    void Trace(LPCTSTR lpszFormat, ...);

    // The date-time value of a free text; missing parts take defaults.
    CTime ParseDateTime(CString text);
    // Checks a text against a named format ("Time" or "mm/dd/yyyy" and its kin) and rewrites it
    // into the format's standard form; the message when it does not fit, else empty.
    CString CheckDateFormat(CString& text, CString formatName);
};

extern CAppUtility theAppUtility;
