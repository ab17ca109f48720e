#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"

#include <algorithm>
#include <vector>

namespace {

// The priority that stands for "no rule found"; a smaller number is a stronger rule.
constexpr long kNoRule = 10000000;

// The other types that one type accepts under its strongest rules.
struct BestRules
{
    long priority = kNoRule;
    std::vector<CString> accepted;

    void Offer(long priority_, const CString& otherType)
    {
        if (priority_ < priority) {
            priority = priority_;
            accepted.assign(1, otherType);
        } else if (priority_ == priority) {
            accepted.push_back(otherType);
        }
    }
    // An empty Other_Type accepts any type.
    BOOL Accepts(const CString& type) const
    {
        return std::any_of(accepted.begin(), accepted.end(),
                           [&](const CString& other) { return other.IsEmpty() || other == type; });
    }
};

// Cuts a class fix off: a fix that is not empty must stand at its end of a longer text.
BOOL CutClassFixes(CString& className, const CString& prefix, const CString& postfix)
{
    if (!prefix.IsEmpty()) {
        if (className.GetLength() <= prefix.GetLength() || className.Left(prefix.GetLength()) != prefix)
            return FALSE;
        className = className.Mid(prefix.GetLength());
    }
    if (!postfix.IsEmpty()) {
        if (className.GetLength() <= postfix.GetLength() || className.Right(postfix.GetLength()) != postfix)
            return FALSE;
        className = className.Left(className.GetLength() - postfix.GetLength());
    }
    return TRUE;
}

struct MatchRule
{
    CString class1Prefix, class1Postfix, class2Prefix, class2Postfix, parameterPrefix, parameterPostfix;
};

} // namespace

BOOL CModelService::AreTypesConvertible(CString& typeA, CString& typeB, CString& winner)
{
    BestRules a, b;
    CUserConversionRuleSet rules(theModelDatabase.m_pDatabase);
    rules.Open();
    for (; !rules.IsEOF(); rules.MoveNext()) {
        if (rules.m_Either_Type == typeA)
            a.Offer(rules.m_Priority, rules.m_Other_Type);
        if (rules.m_Either_Type == typeB)
            b.Offer(rules.m_Priority, rules.m_Other_Type);
    }
    rules.Close();

    winner.Empty();
    if (a.priority == kNoRule || b.priority == kNoRule || a.priority == b.priority)
        return FALSE;
    if (a.priority < b.priority) {
        if (!a.Accepts(typeB))
            return FALSE;
        winner = typeA;
    } else {
        if (!b.Accepts(typeA))
            return FALSE;
        winner = typeB;
    }
    return TRUE;
}

BOOL CModelService::MatchParameterClasses(CString className, CString direction, CString parameter, CString& out)
{
    // "(class) name": the class between the parentheses, the name after them.
    CString parameterClass, rest;
    int close = parameter.Find(')');
    if (close >= 0) {
        CString head = parameter.Left(close);
        int open = head.Find('(');
        parameterClass = RemoveBlanks(open >= 0 ? head.Mid(open + 1) : head);
        rest = parameter.Mid(close + 1);
    } else {
        rest = parameter;
    }
    rest.Trim();

    // The rules are read first: each test below reads the conversion rules in turn.
    std::vector<MatchRule> rules;
    CTypeMatchRuleSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        rules.push_back({set.m_Class1_Prefix, set.m_Class1_Postfix, set.m_Class2_Prefix, set.m_Class2_Postfix,
                         set.m_Parameter_Prefix, set.m_Parameter_Postfix});
    }
    set.Close();

    for (const MatchRule& rule : rules) {
        CString a = RemoveBlanks(className);
        if (!CutClassFixes(a, rule.class1Prefix, rule.class1Postfix))
            continue;
        CString b = parameterClass;
        if (!CutClassFixes(b, rule.class2Prefix, rule.class2Postfix))
            continue;
        CString winner;
        AreTypesConvertible(a, b, winner);
        BOOL matches = (direction == ">" && !winner.IsEmpty() && winner == a) ||
                       (direction == "<" && !winner.IsEmpty() && winner == b) || CompactBlanks(b) == CompactBlanks(a);
        if (matches) {
            out = "(" + className + ") " + rule.parameterPrefix + rest + rule.parameterPostfix;
            return TRUE;
        }
    }
    return FALSE;
}
