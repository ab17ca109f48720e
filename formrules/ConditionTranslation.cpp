// The condition translator's installer.
#include "formrules/ConditionTranslation.h"

namespace {

CConditionTranslator* s_pTranslator = nullptr;

// Without the checkers a condition cannot be read: it stays as written.
class CUntranslated : public CConditionTranslator
{
public:
    CString TranslateFormCondition(CString& condition, const CKnownTruthValues&, int& success) override
    {
        success = 0;
        return condition;
    }
    CString TranslateRuleCondition(CString& condition, int& success) override
    {
        success = 0;
        return condition;
    }
};

} // namespace

void InstallConditionTranslator(CConditionTranslator* pTranslator)
{
    s_pTranslator = pTranslator;
}

CConditionTranslator& ConditionTranslator()
{
    static CUntranslated s_untranslated;
    return s_pTranslator ? *s_pTranslator : s_untranslated;
}
