#include "common/NameTidy.h"

#include "common/TextScan.h"
#include "platform/ui/MessageBox.h"

namespace {

// As in the number tests: blanks, control characters and the bytes of non-ASCII characters.
BOOL IsBlankLikeByte(char ch)
{
    return (signed char)ch < 33;
}

BOOL IsAsciiLetterOrDigit(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

// Full-width and Chinese punctuation with the ASCII sign each stands for, in the order they are
// replaced. The pair of em dashes comes before anything else could touch it; a single em dash
// stays.
struct PunctuationMapping
{
    const char* fullWidth;
    const char* ascii;
};
const PunctuationMapping kFullWidthPunctuation[] = {
    {"\xEF\xBC\x9A", ":"},              // full-width colon
    {"\xEF\xBC\x9B", ";"},              // full-width semicolon
    {"\xEF\xBC\x8C", ","},              // full-width comma
    {"\xE3\x80\x82", "."},              // ideographic full stop
    {"\xE2\x80\x9C", "\""},             // left double quotation mark
    {"\xE2\x80\x9D", "\""},             // right double quotation mark
    {"\xE2\x80\x98", "'"},              // left single quotation mark
    {"\xE2\x80\x99", "'"},              // right single quotation mark
    {"\xEF\xBC\x81", "!"},              // full-width exclamation mark
    {"\xE2\x80\x94\xE2\x80\x94", "_"},  // two em dashes
    {"\xC3\x97", "*"},                  // multiplication sign
    {"\xEF\xBD\x9E", "~"},              // full-width tilde
    {"\xC2\xB7", "`"},                  // middle dot
    {"\xE3\x80\x81", "\\"},             // ideographic comma
    {"\xEF\xBC\x88", "("},              // full-width left parenthesis
    {"\xEF\xBC\x89", ")"},              // full-width right parenthesis
    {"\xE3\x80\x90", "["},              // left black lenticular bracket
    {"\xE3\x80\x91", "]"},              // right black lenticular bracket
    {"\xE3\x80\x8E", "{"},              // left white corner bracket
    {"\xE3\x80\x8F", "}"},              // right white corner bracket
};

// The no-break space that web pages put into item captions.
const char kNoBreakSpace[] = "\xC2\xA0";

} // namespace

CString ReplaceAll(CString& text, CString searched, CString replacement)
{
    if (searched.IsEmpty())
        return text;
    if (replacement.Find(searched) >= 0) {
        text.Replace(searched, replacement);
        return text;
    }
    while (text.Replace(searched, replacement) > 0) {
    }
    return text;
}

CString RemoveBlanksAroundEquals(CString& text)
{
    for (int pos; (pos = text.Find(" =")) >= 0;)
        text.Delete(pos, 1);
    for (int pos; (pos = text.Find("= ")) >= 0;)
        text.Delete(pos + 1, 1);
    return text;
}

BOOL IsIdentifierText(CString text)
{
    if (text.IsEmpty())
        return FALSE;
    for (int i = 0; i < text.GetLength(); ++i)
        if (!IsIdentifierChar(text[i]) && !IsBlankLikeByte(text[i]))
            return FALSE;
    return TRUE;
}

BOOL IsQuotedText(CString text)
{
    text.Trim();
    return text.GetLength() >= 2 && text[0] == '"' && text[text.GetLength() - 1] == '"';
}

BOOL IsIdentifierChar(char ch)
{
    return IsAsciiLetterOrDigit(ch) || ch == '_';
}

BOOL IsNotIdentifierChar(char ch)
{
    return !IsIdentifierChar(ch);
}

CString CleanProjectName(CString name)
{
    for (int i = 0; i < name.GetLength(); ++i)
        if (!IsIdentifierChar(name[i]))
            name.SetAt(i, '_');
    return name;
}

CString KeepIdentifierChars(CString text)
{
    text.Trim();
    CString result;
    for (int i = 0; i < text.GetLength(); ++i)
        if (IsIdentifierChar(text[i]))
            result += text[i];
    return result;
}

CString StripQuotes(CString text)
{
    text.Trim();
    int start = 0;
    while (start < text.GetLength() && text[start] == '"')
        ++start;
    text = text.Mid(start);
    int end = text.GetLength();
    while (end > 0 && text[end - 1] == '"' && !(end >= 2 && text[end - 2] == '\\'))
        --end;
    return text.Left(end);
}

CString CompactBlanks(CString text)
{
    text.Trim();
    CString result;
    int n = text.GetLength();
    for (int i = 0; i < n;) {
        if (!IsBlankLikeByte(text[i])) {
            result += text[i++];
            continue;
        }
        while (i < n && IsBlankLikeByte(text[i]))
            ++i;
        // One blank stays between two words, never next to punctuation.
        if (!result.IsEmpty() && IsAsciiLetterOrDigit(result[result.GetLength() - 1]) && IsAsciiLetterOrDigit(text[i]))
            result += ' ';
    }
    return result;
}

CString RemoveBlanks(CString text)
{
    int last = text.ReverseFind(' ');
    CString head = text.Left(last + 1);
    CString tail = text.Mid(last + 1);
    head.Remove(' ');
    tail.Trim();
    return head + tail;
}

CString WithoutBlanks(CString text)
{
    text.Remove(' ');
    return text;
}

CString TrimmedRight(CString text)
{
    text.TrimRight();
    return text;
}

CString TextBeforeColon(CString text)
{
    int pos = text.Find(':');
    if (pos < 0)
        return text;
    CString before = text.Left(pos);
    before.Trim();
    return before;
}

CString TextAfterColon(const CString& text)
{
    const int colon = text.Find(':');
    CString after = colon >= 0 ? text.Mid(colon + 1) : text;
    after.Trim();
    return after;
}

CString NormalizeLineEnds(CString text)
{
    CString result;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    return result;
}

CString ResourceScriptString(const CString& text)
{
    CString result;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '"')
            result += '"';
        else if (text[i] == '\\')
            result += '\\';
        result += text[i];
    }
    return result;
}

CString CppStringContent(const CString& text)
{
    CString result;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '"' || text[i] == '\\')
            result += '\\';
        result += text[i];
    }
    return result;
}

CString FullWidthToAscii(CString text)
{
    for (const PunctuationMapping& m : kFullWidthPunctuation)
        text.Replace(m.fullWidth, m.ascii);
    return text;
}

BOOL MakeProgrammingNameQuietly(CString name, CString& programmingName)
{
    name.Trim();
    name = FullWidthToAscii(name);
    if (HasDoubleByteChars(name)) {
        programmingName = name;
        return FALSE;
    }
    CString result;
    BOOL inRun = FALSE;
    for (int i = 0; i < name.GetLength(); ++i) {
        if (IsIdentifierChar(name[i])) {
            result += name[i];
            inRun = FALSE;
        } else if (!inRun) {
            result += '_';
            inRun = TRUE;
        }
    }
    programmingName = result;
    return !result.IsEmpty();
}

BOOL MakeProgrammingName(CString name, CString& programmingName)
{
    if (MakeProgrammingNameQuietly(name, programmingName))
        return TRUE;
    // The message has one text, shown in both interface languages.
    if (HasDoubleByteChars(programmingName))
        AfxMessageBox("Error In Convert ! the name '" + programmingName +
                          "' is not English word, and can not to get its programming name.",
                      MB_OK);
    return FALSE;
}

BOOL BeginsAsGeneratedLocal(const CString& name)
{
    if (name.GetLength() > 1 && name[0] == '_' && ((name[1] >= 'a' && name[1] <= 'z') || name[1] == '_'))
        return TRUE;
    // The generated code's locals of a capital letter: the table class's record set "_Set" and
    // the data assignment's parameters "_Var1", "_Var2", ...
    if (name == "_Set")
        return TRUE;
    if (name.Left(4) != "_Var")
        return FALSE;
    for (int i = 4; i < name.GetLength(); ++i)
        if (name[i] < '0' || name[i] > '9')
            return FALSE;
    return TRUE;
}

BOOL MakeObjectProgrammingName(CString name, CString& programmingName)
{
    const BOOL made = MakeProgrammingName(name, programmingName);
    if (made && BeginsAsGeneratedLocal(programmingName))
        programmingName = "U" + programmingName;
    return made;
}

BOOL IsSameProgrammingName(CString nameA, CString nameB)
{
    CString compactA = CompactBlanks(nameA);
    if (compactA == CompactBlanks(nameB)) {
        if (!compactA.IsEmpty())
            return TRUE;
        // Both names are made of Chinese characters and blanks only, which compaction drops
        // entirely. Such names have no programming name of their own (their elements are named
        // by id in programs), so they are the same only when their characters are.
        for (CString* name : {&nameA, &nameB})
            for (int i = name->GetLength() - 1; i >= 0; --i)
                if ((unsigned char)(*name)[i] < 33)
                    name->Delete(i);
        return nameA == nameB;
    }
    CString programmingA, programmingB;
    if (!MakeProgrammingName(nameA, programmingA))
        return FALSE;
    if (!MakeProgrammingName(nameB, programmingB))
        return FALSE;
    return programmingA == programmingB;
}

BOOL CleanItemName(CString name, CString& cleanedName)
{
    name.Trim();
    ReplaceAll(name, "  ", " ");
    name.Replace(kNoBreakSpace, "");
    auto kept = [](char ch) { return IsIdentifierChar(ch) || ch == ' ' || (unsigned char)ch > 127; };
    CString result;
    int n = name.GetLength();
    for (int i = 0; i < n;) {
        if (kept(name[i])) {
            result += name[i++];
            continue;
        }
        while (i < n && (name[i] == ' ' || !kept(name[i])))
            ++i;
        result += '_';
    }
    cleanedName = result;
    return !result.IsEmpty();
}
