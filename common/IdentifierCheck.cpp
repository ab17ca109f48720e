#include "common/IdentifierCheck.h"

#include "common/Globals.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

namespace {

BOOL IsNameStart(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_';
}

// The character of the text that begins at byte `at`: a character beyond ASCII is its whole byte
// sequence.
CString CharacterAt(const CString& text, int at)
{
    int end = at + 1;
    if ((unsigned char)text[at] >= 0xC0)
        while (end < text.GetLength() && ((unsigned char)text[end] & 0xC0) == 0x80)
            ++end;
    return text.Mid(at, end - at);
}

// Why the name is no identifier, in the interface language: what it lacks or the first character
// that cannot stand where it stands. A qualified name may hold "." as well.
CString IllegalIdentifierReason(const CString& name, BOOL qualified)
{
    const BOOL native = NativeLanguageMode != 0;
    if (name.IsEmpty())
        return native ? "名字不能是空的。" : "A name cannot be empty.";
    if (!IsNameStart(name[0])) {
        const CString first = CharacterAt(name, 0);
        return native ? "名字必须以英文字母 (A 到 Z, a 到 z) 或 '_' 开头, 不能以 '" + first + "' 开头。"
                      : "A name begins with a letter (A to Z, a to z) or '_', not with '" + first + "'.";
    }
    for (int i = 1; i < name.GetLength(); ++i) {
        const char c = name[i];
        if (qualified && c == ':')
            break; // a type or an id label follows, which the name check leaves alone
        if (IsIdentifierChar(c) || c == ' ' || (qualified && c == '.'))
            continue;
        const CString character = CharacterAt(name, i);
        const CString allowed = native ? (qualified ? "英文字母、数字、'_'、'.' 和空格" : "英文字母、数字、'_' 和空格")
                                       : (qualified ? "letters, digits, '_', '.' and blanks" : "letters, digits, '_' and blanks");
        return native ? "名字只能由" + allowed + "组成, 不能含有 '" + character + "'。"
                      : "A name holds only " + allowed + ": '" + character + "' cannot stand in it.";
    }
    return CString();
}

// The one warning of the identifier checks, in the interface language, with what is wrong with
// the name, so that the user knows what to change.
CString IllegalIdentifierWarning(const CString& name, BOOL qualified)
{
    CString message;
    AfxFormatString1(message, NativeLanguageMode != 0 ? IDS_ILLEGAL_IDENTIFIER + 10000 : IDS_ILLEGAL_IDENTIFIER, name);
    const CString reason = IllegalIdentifierReason(name, qualified);
    if (!reason.IsEmpty())
        message += "\n" + reason;
    return message;
}

void WarnIllegalIdentifier(const CString& name, BOOL qualified = FALSE)
{
    AfxMessageBox(IllegalIdentifierWarning(name, qualified), MB_OK);
}

// Every name these checks pass is kept in a name column of the model, which holds 255
// characters: a longer name is refused here, with a message, instead of being cut when stored.
const int kNameColumnChars = 255;

// The refusal of a name longer than its column; empty for a name that fits.
CString OverlongNameRefusal(const CString& name)
{
    const int chars = CharCount(name);
    if (chars <= kNameColumnChars)
        return CString();
    CString message;
    if (NativeLanguageMode != 0)
        message.Format("名字有 %d 个字符，超过了它的列能存放的 %d 个字符，请缩短。", chars, kNameColumnChars);
    else
        message.Format("The name has %d characters, more than the %d its column holds: please shorten it.", chars,
                       kNameColumnChars);
    return message;
}

} // namespace

CNameScanner::CNameScanner(LPCTSTR text) : m_pCurrent(text), m_pStart(text), m_nColumn(text ? 1 : 0)
{
    if (text && *text)
        m_strConsumed = CString(text, 1);
}

void CNameScanner::Advance()
{
    if (!m_pCurrent || !*m_pCurrent)
        return;
    ++m_pCurrent;
    ++m_nColumn;
    if (*m_pCurrent)
        m_strConsumed += *m_pCurrent;
    if (*m_pCurrent == '(')
        ++m_nParenDepth;
    else if (*m_pCurrent == ')')
        --m_nParenDepth;
}

BOOL CNameScanner::ScanName()
{
    return Scan(FALSE);
}

BOOL CNameScanner::ScanQualifiedName()
{
    return Scan(TRUE);
}

BOOL CNameScanner::Scan(BOOL qualified)
{
    if (!m_pCurrent || !IsNameStart(*m_pCurrent))
        return FALSE;
    int length = 0;
    for (;;) {
        char ch = *m_pCurrent;
        if (ch == '\0' || (qualified && ch == ':')) {
            m_szToken[length] = '\0';
            return TRUE;
        }
        if (!IsIdentifierChar(ch) && ch != ' ' && !(qualified && ch == '.'))
            return FALSE;
        m_szToken[length++] = ch;
        Advance();
        if (length == NAME_TOKEN_LENGTH) {
            m_szToken[length] = '\0';
            return TRUE;
        }
    }
}

CString IdentifierRefusal(CString name)
{
    name.Trim();
    CNameScanner scanner(name);
    if (name.IsEmpty() && !NameIllegalFree)
        return IllegalIdentifierWarning(name, FALSE);
    BOOL scanned = scanner.ScanName();
    // A name that ends with "?" or ";" is a statement, which the statement checks look after.
    if (name.Right(1) == "?" || name.Right(1) == ";")
        return CString();
    const CString overlong = OverlongNameRefusal(name);
    if (!overlong.IsEmpty())
        return overlong;
    if (NameIllegalFree || scanned)
        return CString();
    return IllegalIdentifierWarning(name, FALSE);
}

BOOL COrvoApp::CheckIdentifier(CString name)
{
    const CString refusal = IdentifierRefusal(name);
    if (refusal.IsEmpty())
        return TRUE;
    AfxMessageBox(refusal, MB_OK);
    return FALSE;
}

BOOL COrvoApp::CheckQualifiedName(CString name)
{
    if (name.IsEmpty() && !NameIllegalFree) {
        WarnIllegalIdentifier(name);
        return FALSE;
    }
    CNameScanner scanner(name);
    if (scanner.ScanQualifiedName())
        return TRUE;
    if (!NameIllegalFree)
        WarnIllegalIdentifier(name, TRUE);
    return FALSE;
}

BOOL COrvoApp::IsQualifiedName(CString name)
{
    if (name.IsEmpty() && !NameIllegalFree)
        return FALSE;
    CNameScanner scanner(name);
    return scanner.ScanQualifiedName();
}
