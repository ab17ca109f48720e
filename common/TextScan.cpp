#include "common/TextScan.h"

#include "common/NameTidy.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "platform/ui/MessageBox.h"

#include <cstring>
#include <vector>

namespace {

// The full-width quotation marks that text values may carry instead of plain quotes.
const char kLeftDoubleQuote[] = "\xE2\x80\x9C";
const char kRightDoubleQuote[] = "\xE2\x80\x9D";
const char kLeftSingleQuote[] = "\xE2\x80\x98";
const char kRightSingleQuote[] = "\xE2\x80\x99";

// A name is compared only up to its first "(" and then its first ":": what follows is a type, an
// argument list or an id.
CString CutAtBracketAndColon(CString name)
{
    int pos = name.Find('(');
    if (pos >= 0)
        name = name.Left(pos);
    pos = name.Find(':');
    if (pos >= 0)
        name = name.Left(pos);
    return name;
}

// The words of a name for the word score: blanks count as "_", and at most ten words are taken.
std::vector<CString> SplitNameWords(CString name)
{
    name.TrimRight(' ');
    name.Replace(" ", "_");
    name.Replace("__", "_");
    std::vector<CString> words;
    int pos = 0;
    while (pos < name.GetLength() && words.size() < 10) {
        int end = name.Find('_', pos);
        if (end < 0)
            end = name.GetLength();
        if (end > pos)
            words.push_back(name.Mid(pos, end - pos));
        pos = end + 1;
    }
    return words;
}

BOOL IsIndexWord(const CString& word)
{
    return word == "id" || word == "index" || word == "ind";
}

int WordScore(const std::vector<CString>& wordsA, const std::vector<CString>& wordsB)
{
    int score = 0;
    for (size_t i = 0; i < wordsA.size(); ++i) {
        const CString& x = wordsA[i];
        BOOL lastA = i + 1 == wordsA.size();
        for (size_t j = 0; j < wordsB.size(); ++j) {
            const CString& y = wordsB[j];
            BOOL lastB = j + 1 == wordsB.size();
            if (y.GetLength() > x.GetLength()) {
                int p = y.Find(x);
                if (p < 0)
                    continue;
                // A trailing "id" of A that ends a word of B is a strong hint ("customerid").
                if (lastA && IsIndexWord(x) && p == y.GetLength() - x.GetLength())
                    score += 20;
                else
                    score += DbcsLength(x);
                break;
            }
            if (y.GetLength() < x.GetLength()) {
                int p = x.Find(y);
                if (p < 0)
                    continue;
                if (lastB && IsIndexWord(y) && p == x.GetLength() - y.GetLength())
                    score += 20;
                else
                    score += DbcsLength(y);
                break;
            }
            if (x == y) {
                score += (lastA && lastB ? 8 : 2) * DbcsLength(x);
                break;
            }
        }
    }
    return score;
}

// The windows of two display columns that start at each character of a word: a non-ASCII
// character alone, or an ASCII character with the character after it.
std::vector<CString> DisplayPairWindows(const CString& word)
{
    std::vector<CString> windows;
    for (int pos = 0; pos < word.GetLength();) {
        int next = NextCharPos(word, pos);
        if ((unsigned char)word[pos] >= 0x80)
            windows.push_back(word.Mid(pos, next - pos));
        else if (next < word.GetLength())
            windows.push_back(word.Mid(pos, NextCharPos(word, next) - pos));
        pos = next;
    }
    return windows;
}

// For names of Chinese words that share no word: one point for every pair of equal characters.
int DoubleByteScore(const std::vector<CString>& wordsA, const std::vector<CString>& wordsB)
{
    int score = 0;
    for (const CString& x : wordsA) {
        if (!HasDoubleByteChars(x))
            continue;
        std::vector<CString> windowsA = DisplayPairWindows(x);
        for (const CString& y : wordsB) {
            if (!HasDoubleByteChars(y))
                continue;
            for (const CString& wb : DisplayPairWindows(y))
                for (const CString& wa : windowsA)
                    if (wa == wb)
                        ++score;
        }
    }
    return score;
}

// The display length of the longest common run of two texts.
int CommonRunLength(const CString& a, const CString& b, int& startA, int& endA, int& startB, int& endB)
{
    if (LongestCommonRun(a, startA, endA, b, startB, endB) == 0)
        return 0;
    return DbcsLength(a.Mid(startA, endA - startA));
}

int RunScore(CString a, CString b)
{
    a.Remove(' ');
    a.Remove('_');
    b.Remove(' ');
    b.Remove('_');
    int startA, endA, startB, endB;
    int score = CommonRunLength(a, b, startA, endA, startB, endB);
    if (score == 0)
        return 0;
    int s1, e1, s2, e2;
    CString beforeA = a.Left(startA), beforeB = b.Left(startB);
    if (!beforeA.IsEmpty() && !beforeB.IsEmpty())
        score += CommonRunLength(beforeA, beforeB, s1, e1, s2, e2);
    CString afterA = a.Mid(endA), afterB = b.Mid(endB);
    if (!afterA.IsEmpty() && !afterB.IsEmpty())
        score += CommonRunLength(afterA, afterB, s1, e1, s2, e2);
    return score;
}

// The end of the run of identifier characters that starts at nPos.
int IdentifierRunEnd(const CString& text, int nPos)
{
    while (nPos < text.GetLength() && IsIdentifierChar(text[nPos]))
        ++nPos;
    return nPos;
}

BOOL EndsIdentifierBefore(const CString& text, int nPos)
{
    return nPos > 0 && IsIdentifierChar(text[nPos - 1]);
}

CString JoinWithSemicolons(const std::vector<CString>& items)
{
    CString list;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i)
            list += ';';
        list += items[i];
    }
    return list;
}

} // namespace

int NamesLookAlike(CString nameA, CString nameB)
{
    nameA = CutAtBracketAndColon(nameA);
    nameB = CutAtBracketAndColon(nameB);
    if (nameA == nameB)
        return 20 * DbcsLength(nameA);
    nameA.MakeLower();
    nameB.MakeLower();
    if (nameA == nameB)
        return 10 * DbcsLength(nameA);

    std::vector<CString> wordsA = SplitNameWords(nameA);
    std::vector<CString> wordsB = SplitNameWords(nameB);
    int wordScore = WordScore(wordsA, wordsB);
    if (wordScore == 0)
        wordScore = DoubleByteScore(wordsA, wordsB);
    int runScore = RunScore(nameA, nameB);
    return runScore > wordScore ? runScore : wordScore;
}

int LongestCommonRun(CString textA, int& startA, int& endA, CString textB, int& startB, int& endB)
{
    startA = endA = startB = endB = 0;
    const char* a = textA.GetString();
    const char* b = textB.GetString();
    int lenA = textA.GetLength(), lenB = textB.GetLength();
    int best = 0;
    for (int i = 0; i < lenA; i = NextCharPos(a, lenA, i)) {
        for (int j = 0; j < lenB; j = NextCharPos(b, lenB, j)) {
            // Extend the run character by character while both texts agree.
            int ia = i, jb = j;
            while (ia < lenA && jb < lenB) {
                int na = NextCharPos(a, lenA, ia), nb = NextCharPos(b, lenB, jb);
                if (na - ia != nb - jb || std::memcmp(a + ia, b + jb, (size_t)(na - ia)) != 0)
                    break;
                ia = na;
                jb = nb;
            }
            if (ia - i > best) {
                best = ia - i;
                startA = i;
                endA = ia;
                startB = j;
                endB = jb;
            }
        }
    }
    return best;
}

void CollectStringTableIds(CString text, CString& list)
{
    list.Empty();
    CString scan = text;
    std::vector<CString> locals, globals, tableIds;

    // Global names: "g_" at the start of an identifier with at least one character after it.
    int pos = 0;
    for (int p; (p = scan.Find("g_", pos)) >= 0;) {
        int end = IdentifierRunEnd(scan, p + 2);
        if (!EndsIdentifierBefore(scan, p) && end > p + 2) {
            globals.push_back(scan.Mid(p, end - p));
            scan.Delete(p, end - p);
            pos = p;
        } else {
            pos = p + 1;
        }
    }

    // Local names: an identifier ending in "_L", found from the end so that putting each in
    // front of the list keeps them in text order.
    int limit = scan.GetLength();
    for (int p; (p = FindLastLSuffix(scan.Left(limit))) >= 0;) {
        int start = p;
        while (start > 0 && IsIdentifierChar(scan[start - 1]))
            --start;
        if (!IsIdentifierChar(scan[p + 2]) && start < p) {
            locals.insert(locals.begin(), scan.Mid(start, p + 2 - start));
            scan.Delete(start, p + 2 - start);
            limit = start;
        } else {
            limit = p;
        }
    }

    // String-table names: "IDS_" and an all upper-case run; the first other run ends the list.
    pos = 0;
    for (int p; (p = scan.Find("IDS_", pos)) >= 0;) {
        int end = IdentifierRunEnd(scan, p + 4);
        if (EndsIdentifierBefore(scan, p) || end == p + 4) {
            pos = p + 1;
            continue;
        }
        CString run = scan.Mid(p + 4, end - p - 4);
        CString upper = run;
        upper.MakeUpper();
        if (upper != run)
            break;
        tableIds.push_back("IDS_" + run);
        pos = end;
    }

    std::vector<CString> all = locals;
    all.insert(all.end(), globals.begin(), globals.end());
    all.insert(all.end(), tableIds.begin(), tableIds.end());
    list = JoinWithSemicolons(all);
}

int FindLastLSuffix(CString text)
{
    for (int p = text.GetLength() - 2; p >= 0; --p)
        if (text[p] == '_' && text[p + 1] == 'L')
            return p;
    return -1;
}

CString StripNumberSuffixes(CString name)
{
    CString out;
    int n = name.GetLength();
    for (int i = 0; i < n;) {
        if (name[i] != '_') {
            out += name[i++];
            continue;
        }
        int digits = i;
        while (digits < n && name[digits] == '_')
            ++digits;
        int end = digits;
        while (end < n && name[end] >= '1' && name[end] <= '9')
            ++end;
        char after = name[end];
        BOOL keep = end == digits || (end < n && ((after >= 'a' && after <= 'z') || after == '_'));
        if (keep)
            out += name.Mid(i, end - i);
        i = end;
    }
    return out;
}

CString MakeElementProgramName(LPCTSTR name, long id, int kind)
{
    if (name && *name && !HasDoubleByteChars(name))
        return CString(name);
    switch (kind) {
    case 1:
        return "Object__" + IntToText((int)id);
    case 2:
        return "Process__" + IntToText((int)id);
    case 3:
        return "Actor__" + IntToText((int)id);
    default:
        return CString();
    }
}

BOOL HasDoubleByteChars(LPCTSTR text)
{
    if (!text)
        return FALSE;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p && *p != 0xFF; ++p)
        if (*p > 127)
            return TRUE;
    return FALSE;
}

BOOL IsArgumentlessCall(CString text)
{
    text.TrimRight();
    text.Replace("( )", "()");
    text.Replace("(  )", "()");
    text.Replace("(\t)", "()");
    int pos = text.Find("()");
    if (pos < 0 || pos + 2 != text.GetLength())
        return FALSE;
    for (int i = 0; i < pos; ++i)
        if (!IsIdentifierChar(text[i]))
            return FALSE;
    return TRUE;
}

void FindClosingParenthesis(CString& text, int nOpenPos, int& nClosePos)
{
    int depth = 0;
    int pos = nOpenPos + 1;
    for (;;) {
        int open = text.Find('(', pos);
        int close = text.Find(')', pos);
        if (close < 0)
            break;
        if (open >= 0 && open < close) {
            ++depth;
            pos = open + 1;
        } else if (depth == 0) {
            nClosePos = close;
            return;
        } else {
            --depth;
            pos = close + 1;
        }
    }
    CString message = NativeLanguageMode
        ? "错误！复位表达式少一个符号“)”，将在末尾补上一个。请查看表达式\r\n " + text
        : "Wrong ! The reset-expression has less one symbol ')' and we will add one at the end. See the expression\r\n " + text;
    AfxMessageBox(message, MB_OK);
    theApp.WriteLog(message);
    text += ')';
    nClosePos = text.GetLength() - 1;
}

CString SplitAtQuotes(CString& text)
{
    const char* const quotes[] = {kLeftDoubleQuote, kRightDoubleQuote, "'", "\""};
    int open = -1, openLength = 0;
    for (const char* q : quotes) {
        int p = text.Find(q);
        if (p >= 0 && (open < 0 || p < open)) {
            open = p;
            openLength = (int)std::strlen(q);
        }
    }
    if (open < 0)
        return text;
    CString before = text.Left(open);
    CString rest = text.Mid(open + openLength);
    int close = -1, closeLength = 0;
    for (const char* q : quotes)
        for (int p = rest.Find(q); p >= 0; p = rest.Find(q, p + 1))
            if (p > close) {
                close = p;
                closeLength = (int)std::strlen(q);
            }
    CString inside = close >= 0 ? rest.Left(close) : rest;
    CString tail = close >= 0 ? rest.Mid(close + closeLength) : CString();
    inside.Replace("\"", kLeftDoubleQuote);
    inside.Replace(kLeftSingleQuote, "'");
    inside.Replace(kRightSingleQuote, "'");
    text = before + "\"" + inside + "\"" + tail;
    return text;
}

CString ExpandTabEscapes(CString text)
{
    text.Replace("'\\t'", "\t");
    return text;
}

CString QuotePathForCommandLine(CString path)
{
    std::vector<CString> parts;
    CString rest = path;
    for (;;) {
        int sep = rest.Find('\\');
        if (sep < 0)
            sep = rest.Find('/');
        if (sep < 0) {
            parts.push_back(rest);
            break;
        }
        parts.push_back(rest.Left(sep));
        rest = rest.Mid(sep + 1);
    }
    CString result;
    for (size_t i = 0; i < parts.size(); ++i) {
        CString part = parts[i];
        part.Trim();
        if (part.Find(' ') >= 0)
            part = "\"" + part + "\"";
        if (i)
            result += '/';
        result += part;
    }
    return result;
}
