#include "check/ConditionParser.h"

#include "common/HtmlWriter.h"
#include "common/ResourceStrings.h"
#include "model/ModelItem.h"
#include "platform/core/ObList.h"

#include <cstdlib>
#include <cstring>

namespace {

const UINT kStringError = 1409;
const UINT kStringInvalidStateCondition = 1454;
const int kTokenBytes = 1023;
const int kMaxDigits = 100;

// The bytes of the character at p: a whole UTF-8 sequence, cut short at the text's end.
int ConditionParserUnitLength(const char* p)
{
    const unsigned char c = (unsigned char)*p;
    int n = 1;
    if (c >= 0xF0)
        n = 4;
    else if (c >= 0xE0)
        n = 3;
    else if (c >= 0xC0)
        n = 2;
    for (int i = 1; i < n; ++i)
        if (p[i] == '\0')
            return i;
    return n;
}

bool IsWide(char c)
{
    return (unsigned char)c > 127;
}

bool IsAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool ConditionParserIsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// A letter, digit, "_" or non-ASCII character: what starts an identifier or a name.
bool IsIdentifierStart(char c)
{
    return IsAlnum(c) || c == '_' || IsWide(c);
}

// What continues a word: the identifier's characters, "-" and ".".
bool ConditionParserIsWordChar(char c)
{
    return IsIdentifierStart(c) || c == '-' || c == '.';
}

} // namespace

CItemIndex::CItemIndex(const CObList& objects)
{
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        const CModelItem* pObject = (const CModelItem*)objects.GetNext(pos);
        m_idsByName[pObject->m_strName.GetString()].push_back(pObject->m_nID);
        m_nameById.emplace(pObject->m_nID, pObject->m_strName); // the first of an ID stays
    }
}

const std::vector<long>* CItemIndex::IdsNamed(const CString& strName) const
{
    const auto found = m_idsByName.find(strName.GetString());
    return found == m_idsByName.end() ? nullptr : &found->second;
}

const CString* CItemIndex::NameOf(long nID) const
{
    const auto found = m_nameById.find(nID);
    return found == m_nameById.end() ? nullptr : &found->second;
}

CConditionParser::CConditionParser(const char* pszText) : m_pszCursor(pszText), m_pszText(pszText)
{
    m_szToken[0] = '\0';
}

BOOL CConditionParser::CheckCondition(const CObList* pObjects, const CObList* pMemberStates,
                                      const CString& strRowLabel, CHtmlWriter* pWriter)
{
    if (!pObjects)
        return CheckCondition((const CItemIndex*)nullptr, pMemberStates, strRowLabel, pWriter);
    const CItemIndex objects(*pObjects);
    return CheckCondition(&objects, pMemberStates, strRowLabel, pWriter);
}

BOOL CConditionParser::CheckCondition(const CItemIndex* pObjects, const CObList* pMemberStates,
                                      const CString& strRowLabel, CHtmlWriter* pWriter)
{
    m_pObjects = pObjects;
    m_pMemberStates = pMemberStates;
    m_strRowLabel = strRowLabel;
    m_pWriter = pWriter;
    if (IsPlainTrue())
        return TRUE;
    m_pszCursor = m_pszText;
    return ParseCondition() && *m_pszCursor == '\0';
}

void CConditionParser::SkipBlanks()
{
    while (IsBlank(*m_pszCursor)) {
        if (*m_pszCursor == '\r' && m_pszCursor[1] == '\n')
            ++m_pszCursor;
        ++m_pszCursor;
    }
}

BOOL CConditionParser::IsPlainTrue()
{
    m_pszCursor = m_pszText;
    SkipBlanks();
    if (strncasecmp(m_pszCursor, "true", 4) != 0)
        return FALSE;
    m_pszCursor += 4;
    SkipBlanks();
    return *m_pszCursor == '\0';
}

template <class TAccept> void CConditionParser::ReadInto(TAccept accept)
{
    int nLength = 0;
    while (*m_pszCursor != '\0' && accept(*m_pszCursor, nLength)) {
        const int nUnit = ConditionParserUnitLength(m_pszCursor);
        if (nLength + nUnit > kTokenBytes)
            break;
        memcpy(m_szToken + nLength, m_pszCursor, nUnit);
        nLength += nUnit;
        m_pszCursor += nUnit;
    }
    m_szToken[nLength] = '\0';
}

void CConditionParser::ReadWord()
{
    ReadInto([](char c, int) { return ConditionParserIsWordChar(c); });
}

void CConditionParser::ReadIdentifier(CString& strOut)
{
    ReadInto([](char c, int nLength) { return nLength > 0 ? ConditionParserIsWordChar(c) : IsIdentifierStart(c); });
    strOut = m_szToken;
}

void CConditionParser::ReadName()
{
    ReadInto([this](char c, int nLength) {
        if (nLength == 0)
            return IsIdentifierStart(c);
        if (c == '.')
            return !IsBlank(m_pszCursor[-1]);
        return IsIdentifierStart(c) || c == '-' || IsBlank(c);
    });
    int nLength = (int)strlen(m_szToken);
    while (nLength > 0 && IsBlank(m_szToken[nLength - 1]))
        m_szToken[--nLength] = '\0';
}

CString CConditionParser::ReadNumber()
{
    SkipBlanks();
    CString strDigits;
    for (int i = 0; i < kMaxDigits && ConditionParserIsDigit(*m_pszCursor); ++i)
        strDigits += *m_pszCursor++;
    return strDigits;
}

void CConditionParser::ReadQualifiedName()
{
    ReadName();
    m_strObjectName = m_szToken;
    m_strIndex.Empty();
    SkipBlanks();
    if (*m_pszCursor == ':') {
        ++m_pszCursor;
        SkipBlanks();
        if (ConditionParserIsDigit(*m_pszCursor))
            m_strIndex = ReadNumber();
    }
}

BOOL CConditionParser::ParseCondition()
{
    return ParseNested(0);
}

// A condition: terms joined by AND or OR. The chain is walked in a loop, which gives the result
// of the right-recursive rule without a call per link.
BOOL CConditionParser::ParseNested(int nDepth)
{
    for (;;) {
        if (!ParseTerm(nDepth))
            return FALSE;
        SkipBlanks();
        if (*m_pszCursor == '\0')
            return TRUE;
        const char* pszWord = m_pszCursor;
        ReadWord();
        if (strcasecmp(m_szToken, "AND") != 0 && strcasecmp(m_szToken, "OR") != 0) {
            // Not ours: the caller finds the text unread.
            m_pszCursor = pszWord;
            return TRUE;
        }
    }
}

BOOL CConditionParser::ParseTerm(int nDepth)
{
    SkipBlanks();
    if (*m_pszCursor == '(') {
        if (nDepth >= kMaxNesting)
            return FALSE;
        ++m_pszCursor;
        if (!ParseNested(nDepth + 1))
            return FALSE;
        SkipBlanks();
        if (*m_pszCursor != ')')
            return FALSE;
        ++m_pszCursor;
        return TRUE;
    }
    return ParseReference();
}

BOOL CConditionParser::ParseReference()
{
    const char c = *m_pszCursor;
    if (!(IsAlnum(c) || c == '.' || c == '_' || c == '-'))
        return FALSE;
    const char* pszWord = m_pszCursor;
    ReadWord();
    if (strcasecmp(m_szToken, "state-of") != 0) {
        m_pszCursor = pszWord;
        return FALSE;
    }
    SkipBlanks();
    if (*m_pszCursor != '(')
        return FALSE;
    ++m_pszCursor;
    SkipBlanks();
    ReadQualifiedName();
    if (m_strObjectName.IsEmpty() && m_strIndex.IsEmpty())
        return FALSE;
    CString strShown = m_strObjectName;
    if (!m_strObjectName.IsEmpty() && !m_strIndex.IsEmpty())
        strShown = m_strObjectName + " : " + m_strIndex;
    else if (m_strObjectName.IsEmpty())
        strShown = m_strIndex;
    SkipBlanks();
    if (*m_pszCursor != ')')
        return FALSE;
    ++m_pszCursor;
    SkipBlanks();
    if (*m_pszCursor != '=')
        return FALSE;
    ++m_pszCursor;
    SkipBlanks();
    ReadIdentifier(m_strStateName);
    if (m_strStateName.IsEmpty())
        return FALSE;
    if (ReferenceHolds())
        return TRUE;
    if (m_pWriter) {
        m_pWriter->BeginRow();
        m_pWriter->WriteCell(m_strRowLabel);
        m_pWriter->WriteCell("state-of(" + strShown + ")<Br>= " + m_strStateName);
        m_pWriter->WriteCell(LoadResString(kStringError));
        m_pWriter->WriteCell(LoadResString(kStringInvalidStateCondition));
        m_pWriter->EndRow();
        m_pWriter->NewLine();
    }
    return FALSE;
}

BOOL CConditionParser::ReferenceHolds() const
{
    if (!m_pMemberStates)
        return FALSE;
    auto hasState = [this](long nOwner) {
        for (POSITION pos = m_pMemberStates->GetHeadPosition(); pos;) {
            const CModelItem* pState = (const CModelItem*)m_pMemberStates->GetNext(pos);
            if (pState->m_nID == nOwner && pState->m_strName == m_strStateName)
                return true;
        }
        return false;
    };
    if (!m_strIndex.IsEmpty())
        return hasState(atol(m_strIndex));
    if (!m_pObjects)
        return FALSE;
    if (const std::vector<long>* pIds = m_pObjects->IdsNamed(m_strObjectName))
        for (long nID : *pIds)
            if (hasState(nID))
                return TRUE;
    return FALSE;
}
