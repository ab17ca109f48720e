// The lexical step of the checkers: the first operator of a text, with the operand in front of
// it and the rest after it.

#include "expression/checker/ExpressionCheckerBase.h"

#include <cstring>

namespace {

// Characters that belong to operands: names, numbers, labels ("Name:12"), members and line ends,
// and the NUL that an editor's text ends with, which the operand typing drops.
bool IsOperandChar(unsigned char c)
{
    return c == '\0' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '_' ||
           c == '@' || c == '$' || c == ':' || c == '.' || c == '\n' || c == '\r';
}

// The two-character operators that are complete as soon as both characters are read.
bool IsTwoCharOperator(const CString& op)
{
    static const char* const operators[] = {"++", "--", "+=", "-=", "*=", "/=", "%=", "&=", "|=",
                                            "^=", "!=", "~=", "==", "<=", ">=", "&&", "||"};
    for (const char* candidate : operators)
        if (op == candidate)
            return true;
    return false;
}

// The position after a character literal that opens at nQuote: the quote, one whole character
// (a backslash and the character it escapes count as one) and the closing quote. -1 when the text
// ends within it.
int CharLiteralEnd(const CString& text, int nQuote)
{
    int pos = nQuote + 1;
    if (text[pos] == '\\')
        ++pos;
    if (pos >= text.GetLength())
        return -1;
    pos = NextCharPos(text, pos);
    return pos < text.GetLength() ? pos + 1 : -1;
}

// The position after a string literal that opens at nQuote: after its closing quote (one that
// no backslash precedes, as the bracket scan reads strings), or after the opening quote alone
// when it is never closed.
int StringLiteralEnd(const CString& text, int nQuote)
{
    for (int i = nQuote + 1; i < text.GetLength(); ++i)
        if (text[i] == '"' && text[i - 1] != '\\')
            return i + 1;
    return nQuote + 1;
}

} // namespace

void CExpressionCheckerBase::SplitAtOperator(CString& strText, CString& strOperator, CString& strOperand,
                                             CString& strHead, CString& strBracket, CString& strSeparator, BOOL)
{
    const CString text = strText;
    const int length = text.GetLength();
    CString collected;
    int first = -1;

    // The operator ends after the character at nLast; bracket is what the caller reports for it.
    auto found = [&](int nLast, const CString& bracket) {
        strOperator = collected;
        strHead = collected;
        strBracket = bracket;
        strOperand = text.Left(first);
        strText = text.Mid(nLast + 1);
    };
    // The operator collected so far ends in front of the byte at nEnd, which stays in the rest.
    auto endsBefore = [&](int nEnd) {
        strOperator = collected;
        strHead = collected;
        strBracket.Empty();
        strOperand = text.Left(first);
        strText = text.Mid(nEnd);
    };
    auto noOperator = [&]() {
        strOperator.Empty();
        strHead.Empty();
        strBracket.Empty();
        strOperand = text;
        strText.Empty();
    };

    int i = 0;
    while (true) {
        if (i >= length) {
            if (collected.IsEmpty())
                noOperator();
            else
                endsBefore(length);
            return;
        }
        const unsigned char c = (unsigned char)text[i];
        if (c == '\'' || c == '"') {
            if (!collected.IsEmpty()) {
                endsBefore(i);
                return;
            }
            if (c == '"') {
                i = StringLiteralEnd(text, i);
                continue;
            }
            i = CharLiteralEnd(text, i);
            if (i < 0) {
                noOperator();
                return;
            }
            continue;
        }
        // A character of several bytes belongs to a name (a Chinese name, say): it ends an
        // operator as any operand character does, and it is never split.
        if (IsOperandChar(c) || c >= 0x80 || (c == '(' && !collected.IsEmpty())) {
            if (!collected.IsEmpty()) {
                endsBefore(i);
                return;
            }
            i = c >= 0x80 ? NextCharPos(text, i) : i + 1;
            continue;
        }

        if (collected.IsEmpty())
            first = i;
        collected += (char)c;
        const int n = collected.GetLength();
        if (n == 1 && (c == '!' || c == '~') && text[i + 1] != '=') {
            found(i, collected);
            return;
        }
        if (std::strchr("{,;)]}", c) != nullptr) {
            found(i, collected.Right(1));
            if (c == ',' || c == ';')
                strSeparator = collected.Right(1);
            return;
        }
        if (c == '(' || c == '[') {
            strOperand.Empty();
            strOperator = CString((char)c);
            strHead = text.Left(i + 1);
            strBracket = strOperator;
            strText = text.Mid(i + 1);
            return;
        }
        if ((n == 2 && IsTwoCharOperator(collected)) || n == 3) {
            found(i, CString());
            return;
        }
        ++i;
    }
}
