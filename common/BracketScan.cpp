#include "common/BracketScan.h"

#include "common/NameTidy.h"

#include <cstring>
#include <vector>

namespace {

struct BracketPair
{
    CString open;
    CString close;
};

// Reads the open and close items of a pairs text: items are separated by double quotes and
// trimmed. A close item with no double quote after it, or an empty one, takes the whole rest.
std::vector<BracketPair> ReadBracketPairs(CString pairs)
{
    std::vector<BracketPair> result;
    while (!pairs.IsEmpty() && result.size() < MAX_BRACKET_PAIRS) {
        BracketPair pair;
        int quote = pairs.Find('"');
        if (quote < 0) {
            pair.open = pairs;
            pair.open.Trim();
            result.push_back(pair);
            break;
        }
        pair.open = pairs.Left(quote);
        pair.open.Trim();
        pairs = pairs.Mid(quote + 1);
        quote = pairs.Find('"');
        if (quote <= 0) {
            pair.close = pairs;
            pair.close.Trim();
            result.push_back(pair);
            break;
        }
        pair.close = pairs.Left(quote);
        pair.close.Trim();
        pairs = pairs.Mid(quote + 1);
        result.push_back(pair);
    }
    return result;
}

// TRUE when the text at nPos begins with the item; an empty item never matches.
BOOL BracketScanItemAt(const CString& text, int nPos, const CString& item)
{
    int n = item.GetLength();
    return n > 0 && nPos + n <= text.GetLength() && std::memcmp(text.GetString() + nPos, item.GetString(), (size_t)n) == 0;
}

} // namespace

int FindOutsideBrackets(CString text, CString pairs, CString target, int nStart, int* pStopLength)
{
    if (nStart >= text.GetLength())
        return -1;
    if (nStart < 0)
        nStart = 0;
    std::vector<BracketPair> bracketPairs = ReadBracketPairs(pairs);
    std::vector<int> stack;
    BOOL inString = FALSE;
    for (int i = nStart; i < text.GetLength(); ++i) {
        char ch = text[i];
        if (ch == '"' && (i == 0 || text[i - 1] != '\\')) {
            inString = !inString;
            if (inString)
                continue;
        } else if (inString) {
            continue;
        }
        if (stack.empty()) {
            if (ch == '\\' && text[i + 1] == '&') {
                if (pStopLength)
                    *pStopLength = 2;
                return i;
            }
            if (text.Mid(i, target.GetLength()) == target)
                return i;
        }
        for (int k = 0; k < (int)bracketPairs.size(); ++k) {
            const BracketPair& pair = bracketPairs[k];
            BOOL opens = BracketScanItemAt(text, i, pair.open);
            BOOL closes = BracketScanItemAt(text, i, pair.close);
            if (opens) {
                if (stack.size() >= MAX_BRACKET_DEPTH)
                    return -1;
                stack.push_back(k);
            }
            if (closes && !opens) {
                if (!stack.empty() && stack.back() == k)
                    stack.pop_back();
            } else if (closes && opens && pair.open.GetLength() <= pair.close.GetLength()) {
                // Items that begin alike: the match closes the level below when that level is
                // this pair's; otherwise an open item as long as the close item stays open, and a
                // shorter one is taken as the close item that did not close anything.
                if (stack.size() >= 2 && stack[stack.size() - 2] == k)
                    stack.resize(stack.size() - 2);
                else if (pair.open.GetLength() < pair.close.GetLength())
                    stack.pop_back();
            }
        }
    }
    return -1;
}

int FindFirstOfChars(CString text, CString chars, int nStart)
{
    if (nStart < 0)
        nStart = 0;
    CString rest = text.Mid(nStart);
    int best = -1;
    for (int pos = 0; pos < chars.GetLength();) {
        int next = NextCharPos(chars, pos);
        int hit = rest.Find(chars.Mid(pos, next - pos));
        if (hit >= 0 && (best < 0 || hit < best))
            best = hit;
        pos = next;
    }
    return best < 0 ? -1 : best + nStart;
}

int FindFirstOfOutsideBrackets(CString text, CString pairs, CString chars, int nStart)
{
    chars.Trim();
    int best = -1;
    for (int pos = 0; pos < chars.GetLength();) {
        int next = NextCharPos(chars, pos);
        int stopLength = 1;
        int hit = FindOutsideBrackets(text, pairs, chars.Mid(pos, next - pos), nStart, &stopLength);
        if (hit >= 0 && (best < 0 || hit < best))
            best = hit;
        pos = next;
    }
    return best;
}

int CountCallArguments(CString text)
{
    if (text[0] == '(')
        text = text.Mid(1);
    int count = 1;
    for (;;) {
        int commaLength = 1, closeLength = 1;
        int comma = FindOutsideBrackets(text, THREE_PAIR_BRACKETS, ",", 0, &commaLength);
        int close = FindOutsideBrackets(text, THREE_PAIR_BRACKETS, ")", 0, &closeLength);
        if (comma < 0 || (close >= 0 && comma >= close))
            break;
        ++count;
        text = text.Mid(comma + commaLength);
    }
    return count;
}

int FindTopLevelComma(CString text)
{
    int pos = 0;
    for (;;) {
        int comma = text.Find(',', pos);
        int open = text.Find('(', pos);
        if (comma < 0 && open < 0)
            return -1;
        if (comma >= 0 && (open < 0 || comma < open))
            return comma;
        // Pass over the bracket group that the "(" opens.
        int found = FindFirstOfOutsideBrackets(text, TWO_PAIR_BRACKETS, ",)", open);
        if (found < 0)
            return -1;
        pos = found;
    }
}

int FindUnescapedChar(CString text, char ch)
{
    if (text.IsEmpty())
        return -1;
    for (int pos = text.Find(ch); pos >= 0; pos = text.Find(ch, pos + 1))
        if (pos == 0 || text[pos - 1] != '\\')
            return pos;
    return -1;
}

int FindListedNameInText(int nStart, CString text, CString prefix, CString* names, CString suffix, int count)
{
    (void)suffix;
    if (text.GetLength() <= nStart || !names)
        return -1;
    text = text.Mid(nStart < 0 ? 0 : nStart);
    for (int k = 0; k < count; ++k) {
        if (prefix.IsEmpty()) {
            // A name that begins an identifier and is followed by "::".
            CString key = names[k] + "::";
            for (int pos = text.Find(key); pos >= 0; pos = text.Find(key, pos + 1))
                if (pos == 0 || !IsIdentifierChar(text[pos - 1]))
                    return k;
            continue;
        }
        CString key = prefix + names[k];
        for (int pos = text.Find(key); pos >= 0; pos = text.Find(key, pos + 1)) {
            BOOL wordFollows = FALSE;
            for (int i = pos + key.GetLength(); i < text.GetLength() && !wordFollows; ++i)
                wordFollows = IsIdentifierChar(text[i]);
            if (!wordFollows)
                return k;
        }
    }
    return -1;
}
