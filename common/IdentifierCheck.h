#pragma once
// CNameScanner: reads a name from a text into a token buffer, for the identifier checks of the
// application object (COrvoApp::CheckIdentifier, CheckQualifiedName and IsQualifiedName).

#include "platform/core/String.h"

// What COrvoApp::CheckIdentifier would show of the name, in the interface language: the warning
// with what is wrong with the name, or the refusal of a name longer than its column; empty for a
// name the check passes. For a box that judges its name and stays open for another one.
CString IdentifierRefusal(CString name);

// The most characters of a name that a scan stores.
#define NAME_TOKEN_LENGTH 1024

class CNameScanner
{
public:
    // The text is read in place; it must stay valid and NUL-terminated while the scanner is used.
    explicit CNameScanner(LPCTSTR text);

    // Moves to the next character, counting the column and the parenthesis depth.
    void Advance();
    // A plain name: a letter or "_" first, then letters, digits, "_" and blanks to the end.
    BOOL ScanName();
    // A name with "." parts, which may end at ":" (a type or an id label follows).
    BOOL ScanQualifiedName();

    LPCTSTR m_pCurrent;
    LPCTSTR m_pStart;
    int m_nLine = 1;
    int m_nColumn;
    int m_nParenDepth = 0;
    char m_szToken[NAME_TOKEN_LENGTH + 1] = {};
    CString m_strConsumed;

private:
    BOOL Scan(BOOL qualified);
};
