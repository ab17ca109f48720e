// The entry of both checkers: the translation loop of walk steps and reductions, and the result
// text with its class.

#include "expression/checker/ExpressionCheckerBase.h"

namespace {

// Texts that are returned as they are: a class word names a type, not an expression.
bool IsClassWord(const CString& text)
{
    return text == "int" || text == "double" || text == "char" || text == "BOOL" || text == "bool" ||
           text == "CString" || text == "CTime";
}

} // namespace

CString CExpressionCheckerBase::AbandonStacks()
{
    CString text;
    for (int i = 0; i <= m_nOperandTop; ++i)
        text += m_strOperandText[i];
    while (m_nOperandTop >= 0)
        DropOperand();
    while (m_nOperatorTop >= 0)
        PopOperator();
    return text;
}

CString CExpressionCheckerBase::TranslateExpression(int nLevel, CString& strExpr, CString& strExprType,
                                                    BOOL bConvertDates, int* pbSuccess, int nDepth)
{
    const bool condition = IsCondition();
    if (strExpr.IsEmpty() || IsClassWord(strExpr))
        return strExpr;
    const CString wholeText = strExpr;
    strExpr.TrimLeft();
    const CString entryText = strExpr;
    if (strExpr.IsEmpty())
        return strExpr;

    // The translation ends here with the text it has reached: a fixed limit was passed, or the text
    // is used up while operators above the level cannot be reduced.
    auto stop = [&]() {
        m_bStopped = TRUE;
        *pbSuccess = 0;
        if (nDepth == 0)
            strExpr = AbandonStacks();
        return strExpr;
    };
    if (nDepth >= CHECKER_STACK_SIZE) {
        ReportLimit("Error! the expression is nested too deeply to be checked: more than 100 levels.",
                    "出错! 表达式嵌套太深, 无法检查: 超过100层.");
        return stop();
    }

    BOOL failed = FALSE;
    while (true) {
        const CString stepText = condition ? wholeText : strExpr;
        CString workType = condition ? CString() : strExprType;
        if (!condition)
            strExpr.TrimLeft();
        CString rest = strExpr;
        rest.TrimLeft();
        const bool textUsedUp = rest.IsEmpty();
        const int operatorTopBefore = m_nOperatorTop;

        // The first failed step fails the whole translation.
        if (!WalkStep(nLevel, &workType, strExpr, strExprType, stepText, bConvertDates, nDepth))
            failed = TRUE;
        *pbSuccess = failed ? 0 : 1;
        if (!condition)
            strExprType = workType;
        ReduceOperators(nLevel, strExpr, stepText, bConvertDates);
        if (m_bLimitExceeded || m_bStopped)
            return stop();

        rest = strExpr;
        rest.TrimLeft();
        if (m_nOperatorTop <= nLevel && rest.IsEmpty())
            break;
        if (textUsedUp && m_nOperatorTop >= operatorTopBefore)
            return stop();
    }

    if (m_nOperandTop < 0) {
        ShowError("Warning! Grammer is not normal in expression: " + entryText);
        strExpr = entryText;
        return strExpr;
    }
    const CString text = m_strOperandText[m_nOperandTop];
    const CString cls = m_strOperandType[m_nOperandTop];
    strExpr = text;
    // A result of another class than the expected one is returned unconverted; the class then
    // still names the expected one.
    if (text.IsEmpty() || cls.IsEmpty() || strExprType.IsEmpty() || cls == strExprType)
        strExprType = cls;

    if (nDepth == 0 && m_nOperatorTop == -1) {
        if (m_nOperandTop > 0) {
            strExpr = AbandonStacks();
        } else if (!condition) {
            DropOperand();
        }
    }
    return strExpr;
}
