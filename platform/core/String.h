#pragma once
// CString: a byte string holding UTF-8 text. Every comparison is bytewise; case changes and
// case-blind comparisons touch ASCII letters only, so Chinese text is never altered by them.

#include "platform/core/Types.h"

#include <compare>
#include <cstdarg>
#include <string>
#include <string_view>

class CString
{
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(LPCTSTR psz) : m_str(psz ? psz : "") {}
    CString(LPCTSTR pch, int nLength) : m_str(pch ? std::string(pch, nLength > 0 ? (size_t)nLength : 0) : std::string()) {}
    CString(TCHAR ch, int nRepeat = 1) : m_str(nRepeat > 0 ? (size_t)nRepeat : 0, ch) {}
    CString(const unsigned char* psz) : CString(reinterpret_cast<LPCTSTR>(psz)) {}
    CString(const std::string& s) : m_str(s) {}
    CString(std::string&& s) : m_str(std::move(s)) {}
    CString(std::string_view s) : m_str(s) {}

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(LPCTSTR psz) { m_str = psz ? psz : ""; return *this; }
    CString& operator=(TCHAR ch) { m_str.assign(1, ch); return *this; }
    CString& operator=(const unsigned char* psz) { return *this = reinterpret_cast<LPCTSTR>(psz); }

    // Length in bytes.
    int GetLength() const { return (int)m_str.size(); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }

    // Byte access; positions past the end read as NUL, as the terminated buffer would.
    TCHAR GetAt(int nIndex) const { return nIndex >= 0 && nIndex < (int)m_str.size() ? m_str[nIndex] : '\0'; }
    TCHAR operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, TCHAR ch);

    operator LPCTSTR() const { return m_str.c_str(); }
    LPCTSTR GetString() const { return m_str.c_str(); }
    const std::string& Str() const { return m_str; }
    std::string& Str() { return m_str; }

    CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
    CString& operator+=(LPCTSTR psz) { if (psz) m_str += psz; return *this; }
    CString& operator+=(TCHAR ch) { m_str += ch; return *this; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
    friend CString operator+(const CString& a, LPCTSTR b) { CString r(a); r += b; return r; }
    friend CString operator+(LPCTSTR a, const CString& b) { CString r(a); r += b; return r; }
    friend CString operator+(const CString& a, TCHAR b) { CString r(a); r += b; return r; }
    friend CString operator+(TCHAR a, const CString& b) { CString r(a); r += b; return r; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
    friend bool operator==(LPCTSTR a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_str != b.m_str; }
    friend bool operator!=(const CString& a, LPCTSTR b) { return a.Compare(b) != 0; }
    friend bool operator!=(LPCTSTR a, const CString& b) { return b.Compare(a) != 0; }
    friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }
    friend bool operator>(const CString& a, const CString& b) { return a.m_str > b.m_str; }
    friend bool operator<=(const CString& a, const CString& b) { return a.m_str <= b.m_str; }
    friend bool operator>=(const CString& a, const CString& b) { return a.m_str >= b.m_str; }
    // Without this, pairs and tuples of texts would order by the addresses that the conversion to
    // LPCTSTR gives.
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_str <=> b.m_str; }

    // Bytewise comparisons: negative, zero or positive.
    int Compare(LPCTSTR psz) const;
    int CompareNoCase(LPCTSTR psz) const;
    int Collate(LPCTSTR psz) const { return Compare(psz); }
    int CollateNoCase(LPCTSTR psz) const { return CompareNoCase(psz); }

    // Extraction. Out-of-range arguments are clamped as the class library did.
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCTSTR pszCharSet) const;
    CString SpanExcluding(LPCTSTR pszCharSet) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();

    // Replace every occurrence; returns the number replaced.
    int Replace(TCHAR chOld, TCHAR chNew);
    int Replace(LPCTSTR pszOld, LPCTSTR pszNew);
    int Remove(TCHAR ch);
    // Insert before nIndex (clamped to the length); returns the new length.
    int Insert(int nIndex, TCHAR ch);
    int Insert(int nIndex, LPCTSTR psz);
    // Delete nCount bytes from nIndex; returns the new length.
    int Delete(int nIndex, int nCount = 1);

    // Trimming removes ASCII white space (blank, tab, CR, LF, VT, FF) or the given characters.
    // Character sets (here, in SpanIncluding/SpanExcluding and FindOneOf) are taken whole
    // character by whole character, so they never split a character of several bytes.
    void TrimLeft();
    void TrimLeft(TCHAR chTarget);
    void TrimLeft(LPCTSTR pszTargets);
    void TrimRight();
    void TrimRight(TCHAR chTarget);
    void TrimRight(LPCTSTR pszTargets);
    void Trim() { TrimRight(); TrimLeft(); }

    // Searches return a byte position or -1.
    int Find(TCHAR ch) const { return Find(ch, 0); }
    int Find(TCHAR ch, int nStart) const;
    int Find(LPCTSTR pszSub) const { return Find(pszSub, 0); }
    int Find(LPCTSTR pszSub, int nStart) const;
    int ReverseFind(TCHAR ch) const;
    int FindOneOf(LPCTSTR pszCharSet) const;

    // printf-style formatting, always in the C locale (numbers never take the user's separators).
    void Format(LPCTSTR pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(LPCTSTR pszFormat, va_list args);
    void AppendFormat(LPCTSTR pszFormat, ...) __attribute__((format(printf, 2, 3)));

    // Direct buffer access: the buffer holds at least nMinBufLength bytes plus a NUL;
    // ReleaseBuffer(-1) takes the length up to the first NUL.
    LPTSTR GetBuffer(int nMinBufLength = 0);
    LPTSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);

    // Loads a string resource; FALSE (and an empty text) when it does not exist.
    BOOL LoadString(UINT nID);

private:
    std::string m_str;
};

inline bool operator==(const CString& a, TCHAR ch) { return a.GetLength() == 1 && a[0] == ch; }
inline bool operator!=(const CString& a, TCHAR ch) { return !(a == ch); }

// Formats a resource-style message: every "%1" becomes the argument.
void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1);
void AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2);

// The string resources come from the program's resource table (platform/ui/Resources.cpp), with
// no set-up. A loader registered here is asked instead; NULL goes back to the table.
typedef BOOL (*StringResourceLoader)(UINT nID, CString& rString);
void AfxSetStringResourceLoader(StringResourceLoader loader);
// The table's loader: FALSE (and an empty text) when the string does not exist.
BOOL AfxLoadStringResource(UINT nID, CString& rString);

// ---- Character helpers for UTF-8 text ----
// A byte above 127 begins (or continues) a character of several bytes. Where the system steps
// over "the second byte" of a character, it steps over the whole character with these helpers.

// TRUE for a byte that begins a character of more than one byte.
inline BOOL IsLeadByte(unsigned char c) { return c >= 0xC0; }
inline BOOL IsLeadByte(char c) { return IsLeadByte((unsigned char)c); }
// Byte length of the character that begins with lead byte c (1 for ASCII and stray bytes).
int CharByteLength(unsigned char c);
// Position of the character after the one at nPos (never past the text's length). From the
// middle of a character, the position after that character; a run of stray continuation bytes
// counts as one character.
int NextCharPos(const CString& text, int nPos);
int NextCharPos(LPCTSTR text, int nLength, int nPos);
// Position of the character that ends just before nPos (0 at the start).
int PrevCharPos(const CString& text, int nPos);
// Display length: 1 for each ASCII character, 2 for any other, the numbers the double-byte code page gave.
int DbcsLength(const CString& text);
int DbcsLength(LPCTSTR text, int nLength);
// Number of characters (not bytes).
int CharCount(const CString& text);
// The longest prefix of at most nMaxBytes bytes that does not split a character.
int WholeCharPrefixLength(const CString& text, int nMaxBytes);
