#include "platform/core/String.h"

#include "platform/core/AsciiChars.h"
#include "platform/core/CLocale.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

StringResourceLoader g_stringLoader = nullptr;

// TRUE when the character of text from pos to next is one of the characters of set. Sets are
// taken character by character, so a set holding a Chinese character never matches a single byte
// of another character that happens to share it.
bool CharInSet(const std::string& text, int pos, int next, LPCTSTR set)
{
    int setLength = (int)std::strlen(set);
    for (int i = 0; i < setLength;) {
        int j = NextCharPos(set, setLength, i);
        if (j - i == next - pos && std::memcmp(set + i, text.data() + pos, (size_t)(next - pos)) == 0)
            return true;
        i = j;
    }
    return false;
}

// Length of the prefix of text whose characters are all in set (bInSet) or all outside it.
int SpanOfChars(const std::string& text, LPCTSTR set, bool bInSet)
{
    int len = (int)text.size();
    int pos = 0;
    while (pos < len) {
        int next = NextCharPos(text.c_str(), len, pos);
        if (CharInSet(text, pos, next, set) != bInSet)
            break;
        pos = next;
    }
    return pos;
}

// End of text once the characters in set are taken off its end.
int EndWithoutTrailingChars(const std::string& text, LPCTSTR set)
{
    int len = (int)text.size();
    int keep = 0;
    for (int pos = 0; pos < len;) {
        int next = NextCharPos(text.c_str(), len, pos);
        if (!CharInSet(text, pos, next, set))
            keep = next;
        pos = next;
    }
    return keep;
}

} // namespace

void CString::SetAt(int nIndex, TCHAR ch)
{
    if (nIndex >= 0 && nIndex < (int)m_str.size())
        m_str[nIndex] = ch;
}

int CString::Compare(LPCTSTR psz) const
{
    return std::strcmp(m_str.c_str(), psz ? psz : "");
}

int CString::CompareNoCase(LPCTSTR psz) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_str.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(psz ? psz : "");
    for (;; ++a, ++b) {
        unsigned char ca = (unsigned char)AsciiLower((char)*a);
        unsigned char cb = (unsigned char)AsciiLower((char)*b);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength() - std::max(nFirst, 0));
}

CString CString::Mid(int nFirst, int nCount) const
{
    if (nFirst < 0)
        nFirst = 0;
    if (nCount < 0)
        nCount = 0;
    int len = GetLength();
    if (nFirst >= len)
        return CString();
    if (nCount > len - nFirst)
        nCount = len - nFirst;
    return CString(m_str.substr((size_t)nFirst, (size_t)nCount));
}

CString CString::Left(int nCount) const
{
    if (nCount <= 0)
        return CString();
    return CString(m_str.substr(0, std::min((size_t)nCount, m_str.size())));
}

CString CString::Right(int nCount) const
{
    if (nCount <= 0)
        return CString();
    size_t n = std::min((size_t)nCount, m_str.size());
    return CString(m_str.substr(m_str.size() - n));
}

CString CString::SpanIncluding(LPCTSTR pszCharSet) const
{
    return Left(SpanOfChars(m_str, pszCharSet ? pszCharSet : "", true));
}

CString CString::SpanExcluding(LPCTSTR pszCharSet) const
{
    return Left(SpanOfChars(m_str, pszCharSet ? pszCharSet : "", false));
}

void CString::MakeUpper()
{
    for (char& c : m_str)
        c = AsciiUpper(c);
}

void CString::MakeLower()
{
    for (char& c : m_str)
        c = AsciiLower(c);
}

void CString::MakeReverse()
{
    // Reverse characters, not bytes, so that text of several-byte characters stays valid.
    std::string out;
    out.reserve(m_str.size());
    int pos = GetLength();
    while (pos > 0) {
        int prev = PrevCharPos(*this, pos);
        out.append(m_str, (size_t)prev, (size_t)(pos - prev));
        pos = prev;
    }
    m_str.swap(out);
}

int CString::Replace(TCHAR chOld, TCHAR chNew)
{
    int n = 0;
    for (char& c : m_str)
        if (c == chOld) {
            c = chNew;
            ++n;
        }
    return n;
}

int CString::Replace(LPCTSTR pszOld, LPCTSTR pszNew)
{
    if (!pszOld || !*pszOld)
        return 0;
    std::string_view from(pszOld);
    std::string_view to(pszNew ? pszNew : "");
    std::string out;
    int n = 0;
    size_t pos = 0;
    for (;;) {
        size_t hit = m_str.find(from, pos);
        if (hit == std::string::npos)
            break;
        out.append(m_str, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
        ++n;
    }
    if (n) {
        out.append(m_str, pos, std::string::npos);
        m_str.swap(out);
    }
    return n;
}

int CString::Remove(TCHAR ch)
{
    size_t before = m_str.size();
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return (int)(before - m_str.size());
}

int CString::Insert(int nIndex, TCHAR ch)
{
    nIndex = std::clamp(nIndex, 0, GetLength());
    m_str.insert((size_t)nIndex, 1, ch);
    return GetLength();
}

int CString::Insert(int nIndex, LPCTSTR psz)
{
    nIndex = std::clamp(nIndex, 0, GetLength());
    m_str.insert((size_t)nIndex, psz ? psz : "");
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    if (nIndex < 0)
        nIndex = 0;
    if (nCount > 0 && nIndex < GetLength())
        m_str.erase((size_t)nIndex, (size_t)nCount);
    return GetLength();
}

void CString::TrimLeft()
{
    size_t i = 0;
    while (i < m_str.size() && IsAsciiSpace(m_str[i]))
        ++i;
    m_str.erase(0, i);
}

void CString::TrimLeft(TCHAR chTarget)
{
    const char set[2] = {chTarget, '\0'};
    TrimLeft(set);
}

void CString::TrimLeft(LPCTSTR pszTargets)
{
    if (!pszTargets)
        return;
    m_str.erase(0, (size_t)SpanOfChars(m_str, pszTargets, true));
}

void CString::TrimRight()
{
    size_t n = m_str.size();
    while (n > 0 && IsAsciiSpace(m_str[n - 1]))
        --n;
    m_str.resize(n);
}

void CString::TrimRight(TCHAR chTarget)
{
    const char set[2] = {chTarget, '\0'};
    TrimRight(set);
}

void CString::TrimRight(LPCTSTR pszTargets)
{
    if (!pszTargets)
        return;
    m_str.resize((size_t)EndWithoutTrailingChars(m_str, pszTargets));
}

int CString::Find(TCHAR ch, int nStart) const
{
    if (nStart < 0)
        nStart = 0;
    if (nStart >= GetLength())
        return -1;
    size_t hit = m_str.find(ch, (size_t)nStart);
    return hit == std::string::npos ? -1 : (int)hit;
}

int CString::Find(LPCTSTR pszSub, int nStart) const
{
    if (nStart < 0)
        nStart = 0;
    if (nStart > GetLength())
        return -1;
    size_t hit = m_str.find(pszSub ? pszSub : "", (size_t)nStart);
    return hit == std::string::npos ? -1 : (int)hit;
}

int CString::ReverseFind(TCHAR ch) const
{
    size_t hit = m_str.rfind(ch);
    return hit == std::string::npos ? -1 : (int)hit;
}

int CString::FindOneOf(LPCTSTR pszCharSet) const
{
    if (!pszCharSet || !*pszCharSet)
        return -1;
    int pos = SpanOfChars(m_str, pszCharSet, false);
    return pos < GetLength() ? pos : -1;
}

void CString::Format(LPCTSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::FormatV(LPCTSTR pszFormat, va_list args)
{
    m_str = CLocaleFormatV(pszFormat, args);
}

void CString::AppendFormat(LPCTSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    m_str += CLocaleFormatV(pszFormat, args);
    va_end(args);
}

LPTSTR CString::GetBuffer(int nMinBufLength)
{
    if (nMinBufLength > GetLength())
        m_str.resize((size_t)nMinBufLength);
    return m_str.data();
}

LPTSTR CString::GetBufferSetLength(int nNewLength)
{
    m_str.resize(nNewLength > 0 ? (size_t)nNewLength : 0);
    return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = (int)std::strlen(m_str.c_str());
    m_str.resize(std::min((size_t)nNewLength, m_str.size()));
}

BOOL CString::LoadString(UINT nID)
{
    m_str.clear();
    return g_stringLoader ? g_stringLoader(nID, *this) : AfxLoadStringResource(nID, *this);
}

void AfxSetStringResourceLoader(StringResourceLoader loader)
{
    g_stringLoader = loader;
}

void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1)
{
    rString.LoadString(nIDS);
    rString.Replace("%1", lpsz1 ? lpsz1 : "");
}

void AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2)
{
    CString text;
    text.LoadString(nIDS);
    // Replace both markers in one pass so that an argument holding "%2" is not touched.
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '%' && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? lpsz1 : lpsz2;
            ++i;
        } else {
            out += text[i];
        }
    }
    rString = out;
}

int CharByteLength(unsigned char c)
{
    if (c >= 0xF0)
        return 4;
    if (c >= 0xE0)
        return 3;
    if (c >= 0xC0)
        return 2;
    return 1;
}

int NextCharPos(LPCTSTR text, int nLength, int nPos)
{
    if (nPos >= nLength)
        return nLength;
    if (nPos < 0)
        return 0;
    if (((unsigned char)text[nPos] & 0xC0) == 0x80) {
        // Inside a character, or stray continuation bytes: on to the next byte that begins one,
        // so that a walk never stops inside a character.
        int i = nPos + 1;
        while (i < nLength && ((unsigned char)text[i] & 0xC0) == 0x80)
            ++i;
        return i;
    }
    int next = nPos + CharByteLength((unsigned char)text[nPos]);
    // A stray or cut-off sequence never carries the walk past a following ASCII byte.
    for (int i = nPos + 1; i < next && i < nLength; ++i)
        if (((unsigned char)text[i] & 0xC0) != 0x80)
            return i;
    return std::min(next, nLength);
}

int NextCharPos(const CString& text, int nPos)
{
    return NextCharPos(text.GetString(), text.GetLength(), nPos);
}

int PrevCharPos(const CString& text, int nPos)
{
    if (nPos <= 0)
        return 0;
    if (nPos > text.GetLength())
        nPos = text.GetLength();
    int p = nPos - 1;
    // Step back over at most three continuation bytes to the byte that begins the character.
    int limit = std::max(0, nPos - 4);
    while (p > limit && ((unsigned char)text[p] & 0xC0) == 0x80)
        --p;
    if (NextCharPos(text, p) != nPos)
        return nPos - 1;
    return p;
}

int DbcsLength(LPCTSTR text, int nLength)
{
    int n = 0;
    for (int pos = 0; pos < nLength;) {
        // ASCII steps one byte without the walk over a character's bytes.
        if ((unsigned char)text[pos] < 0x80) {
            ++n;
            ++pos;
            continue;
        }
        n += 2;
        pos = NextCharPos(text, nLength, pos);
    }
    return n;
}

int DbcsLength(const CString& text)
{
    return DbcsLength(text.GetString(), text.GetLength());
}

int CharCount(const CString& text)
{
    LPCTSTR bytes = text.GetString();
    int length = text.GetLength();
    // An ASCII prefix counts one character per byte; the rest is walked character by character.
    int pos = 0;
    while (pos < length && (unsigned char)bytes[pos] < 0x80)
        ++pos;
    int n = pos;
    for (; pos < length; ++n)
        pos = (unsigned char)bytes[pos] < 0x80 ? pos + 1 : NextCharPos(bytes, length, pos);
    return n;
}

int WholeCharPrefixLength(const CString& text, int nMaxBytes)
{
    if (nMaxBytes >= text.GetLength())
        return text.GetLength();
    int pos = 0;
    for (;;) {
        int next = NextCharPos(text, pos);
        if (next > nMaxBytes || next == pos)
            return pos;
        pos = next;
    }
}
