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

// The one warning of the identifier checks; the English text is used in both languages.
void WarnIllegalIdentifier(const CString& name)
{
    CString message;
    AfxFormatString1(message, IDS_ILLEGAL_IDENTIFIER, name);
    AfxMessageBox(message, MB_OK);
}

// Every name these checks pass is kept in a name column of the model, which holds 255
// characters: a longer name is refused here, with a message, instead of being cut when stored.
const int kNameColumnChars = 255;

BOOL RefuseOverlongName(const CString& name)
{
    const int chars = CharCount(name);
    if (chars <= kNameColumnChars)
        return FALSE;
    CString message;
    if (NativeLanguageMode != 0)
        message.Format("名字有 %d 个字符，超过了它的列能存放的 %d 个字符，请缩短。", chars, kNameColumnChars);
    else
        message.Format("The name has %d characters, more than the %d its column holds: please shorten it.", chars,
                       kNameColumnChars);
    AfxMessageBox(message, MB_OK);
    return TRUE;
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

BOOL COrvoApp::CheckIdentifier(CString name)
{
    name.Trim();
    CNameScanner scanner(name);
    if (name.IsEmpty() && !NameIllegalFree) {
        WarnIllegalIdentifier(name);
        return FALSE;
    }
    BOOL scanned = scanner.ScanName();
    // A name that ends with "?" or ";" is a statement, which the statement checks look after.
    if (name.Right(1) == "?" || name.Right(1) == ";")
        return TRUE;
    if (RefuseOverlongName(name))
        return FALSE;
    if (NameIllegalFree || scanned)
        return TRUE;
    WarnIllegalIdentifier(name);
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
        WarnIllegalIdentifier(name);
    return FALSE;
}

BOOL COrvoApp::IsQualifiedName(CString name)
{
    if (name.IsEmpty() && !NameIllegalFree)
        return FALSE;
    CNameScanner scanner(name);
    return scanner.ScanQualifiedName();
}
