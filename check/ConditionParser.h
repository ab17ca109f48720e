#pragma once
// CConditionParser: reads one object state's entrance condition, a small boolean text over the
// states of the owner object's member objects, for example
//     state-of(Order Line : 12) = Open AND state-of(Invoice) = Paid
// and checks that every state it names exists among those member states. The first reference
// that does not hold writes one report row; a syntax failure writes none.
//
// Grammar (keywords in any letter case; AND and OR chain to the right without precedence):
//     condition      := term [ ("AND" | "OR") condition ]
//     term           := "(" condition ")" | reference
//     reference      := "state-of" "(" qualified-name ")" "=" state-name
//     qualified-name := name [ ":" digits ]
// The text is UTF-8: a non-ASCII character (its whole sequence) is one unit and counts as a
// letter.

#include "platform/core/String.h"

#include <string>
#include <unordered_map>
#include <vector>

class CObList;
class CHtmlWriter;

// A list of model items (name, ID), such as the model's objects, looked up by name and by ID; a
// check makes it once for a whole run so that no condition or row walks the list.
class CItemIndex
{
public:
    explicit CItemIndex(const CObList& objects);
    // The IDs of the items of that name, in the list's order; nullptr when there is none.
    const std::vector<long>* IdsNamed(const CString& strName) const;
    // The name of the first item of the list with the ID; nullptr when there is none.
    const CString* NameOf(long nID) const;

private:
    std::unordered_map<std::string, std::vector<long>> m_idsByName;
    std::unordered_map<long, CString> m_nameById;
};

class CConditionParser
{
public:
    explicit CConditionParser(const char* pszText);

    // objects: the model's objects (name, ID); member states: the states the text may name (the
    // state's name, and as ID the object that owns it). TRUE when the text is the word true alone
    // or a condition whose references all hold and that runs to the end of the text.
    BOOL CheckCondition(const CObList* pObjects, const CObList* pMemberStates, const CString& strRowLabel,
                        CHtmlWriter* pWriter);
    // The same with the objects indexed beforehand (nullptr: no objects).
    BOOL CheckCondition(const CItemIndex* pObjects, const CObList* pMemberStates, const CString& strRowLabel,
                        CHtmlWriter* pWriter);

    // The deepest nesting of "(" the parser follows; deeper texts fail without a row.
    static const int kMaxNesting = 200;

    // ---- Parts of the check, in the order the check uses them ----
    // The whole text is "true" in any letter case, with blanks around it allowed.
    BOOL IsPlainTrue();
    BOOL ParseCondition();
    // The scanners read at the cursor and move it past what they read; words stop at 1023 bytes,
    // at a whole character.
    void ReadWord();
    void ReadIdentifier(CString& strOut);
    void ReadName();
    CString ReadNumber();
    void ReadQualifiedName();

    const char* Token() const { return m_szToken; }
    const CString& ObjectName() const { return m_strObjectName; }
    const CString& Index() const { return m_strIndex; }

private:
    BOOL ParseNested(int nDepth);
    BOOL ParseTerm(int nDepth);
    BOOL ParseReference();
    BOOL ReferenceHolds() const;
    void SkipBlanks();
    // Copies units from the cursor into the token while the test accepts them.
    template <class TAccept> void ReadInto(TAccept accept);

    const char* m_pszCursor;
    const char* m_pszText;
    char m_szToken[1024];
    CString m_strStateName;
    CString m_strObjectName;
    CString m_strIndex;
    CString m_strRowLabel;
    const CItemIndex* m_pObjects = nullptr;
    const CObList* m_pMemberStates = nullptr;
    CHtmlWriter* m_pWriter = nullptr;
};
