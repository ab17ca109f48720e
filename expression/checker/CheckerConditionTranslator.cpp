// The form rules' conditions, translated by the checkers: each translation is one checker made for
// it, with no spare item and no process, as a truth value at the top level.
#include "expression/checker/CheckerConditionTranslator.h"

#include "expression/checker/ConditionExpressionChecker.h"
#include "expression/checker/ExpressionChecker.h"
#include "formrules/ConditionTranslation.h"

namespace {

class CCheckerConditionTranslator : public CConditionTranslator
{
public:
    CString TranslateFormCondition(CString& condition, const CKnownTruthValues& known, int& success) override
    {
        CConditionExpressionChecker checker;
        checker.m_strSpareId = "-1";
        checker.m_strProcessId = "-1";
        checker.m_pnValueIds = known.pnValueIds;
        checker.m_pnValues = known.pnValues;
        checker.m_nValueCount = known.nValueCount;
        checker.m_pFormItems = known.pFormItems;
        CString type = "BOOL";
        success = 1;
        return checker.TranslateExpression(-1, condition, type, FALSE, &success, 0);
    }

    CString TranslateRuleCondition(CString& condition, int& success) override
    {
        CExpressionChecker checker;
        checker.m_strSpareId = "-1";
        checker.m_strSpareText = "";
        checker.m_strProcessId = "-1";
        CString type = "BOOL";
        success = 1;
        return checker.TranslateExpression(-1, condition, type, FALSE, &success, 0);
    }
};

} // namespace

void InstallCheckerConditionTranslator()
{
    static CCheckerConditionTranslator s_translator;
    InstallConditionTranslator(&s_translator);
}
