// Bringing the two operands of a binary operator to one class: the expression checker first
// promotes the weaker one, then both checkers settle what is left by the kind of operator.

#include "expression/checker/ExpressionChecker.h"

#include "common/TextConversions.h"
#include "expression/checker/CheckerTables.h"

namespace {

// The operators whose right operand takes the left operand's class.
bool IsAssignmentFamily(const CString& op)
{
    static const char* const family[] = {"++", "--", "<<", ">>", "=",  "+=", "-=", "*=",
                                         "/=", "%=", "&=", "|=", "^=", "<<=", ">>="};
    for (const char* member : family)
        if (op == member)
            return true;
    return false;
}

} // namespace

void CExpressionChecker::BalanceOperandTypes(CString strOperator, CString* pLeftText, CString* pLeftType,
                                             CString* pRightText, CString* pRightType, BOOL bConvertDates)
{
    if (NextOperatorBindsTighter(strOperator, *pRightText, bConvertDates))
        return;
    NormalizeClassName(*pLeftType);
    NormalizeClassName(*pRightType);
    if (*pLeftType == *pRightType)
        return;
    auto promote = [&](CString* pText, CString* pType, const BalanceRule& rule) {
        const ConversionRow* row = FindConversion(rule.weaker, rule.winner);
        *pText = ConvertedText(*row, *pText, IsNumberText(*pText), bConvertDates, false);
        *pType = rule.winner;
    };
    for (const BalanceRule& rule : kBalanceRules) {
        if (*pLeftType == rule.winner && *pRightType == rule.weaker) {
            promote(pRightText, pRightType, rule);
            return;
        }
        if (*pRightType == rule.winner && *pLeftType == rule.weaker) {
            promote(pLeftText, pLeftType, rule);
            return;
        }
    }
}

void CExpressionCheckerBase::MatchOperandTypes(CString strOperator, int nPos, CString strExpression,
                                               BOOL bConvertDates)
{
    if (nPos < 1 || nPos + 1 >= CHECKER_STACK_SIZE)
        return;
    const bool condition = IsCondition();
    if (!condition && NextOperatorBindsTighter(strOperator, strExpression, bConvertDates))
        return;

    const int left = nPos - 1;
    const int right = nPos + 1;
    // Converts operand k to the class and gives it that class.
    auto convert = [&](int k, const CString& cls) {
        CString wanted = cls;
        ConvertOperand(k, &m_strOperandText[k], &m_strOperandType[k], &wanted, strExpression, bConvertDates);
        m_strOperandType[k] = wanted;
    };
    // The right operand takes the left operand's class entry itself as its wanted class, so that
    // the entry may be normalised or narrowed.
    auto rightTakesLeft = [&]() {
        ConvertOperand(right, &m_strOperandText[right], &m_strOperandType[right], &m_strOperandType[left],
                       strExpression, bConvertDates);
    };
    const CString leftType = m_strOperandType[left];
    const CString rightType = m_strOperandType[right];
    if (leftType == rightType)
        return;

    if (IsAssignmentFamily(strOperator)) {
        if (leftType == "CTime" && rightType == "CString")
            convert(right, "CTime");
        else if (rightType == "CTime" && leftType == "CString") {
            if (condition)
                m_strOperandType[right] = "CString";
            else
                convert(right, "CString");
        } else if (leftType == "CString")
            convert(right, "CString");
        else if (rightType == "CString")
            convert(right, leftType);
        else
            rightTakesLeft();
        return;
    }

    if (leftType == "CTime" && rightType == "CString")
        convert(right, "CTime");
    else if (rightType == "CTime" && leftType == "CString")
        convert(left, "CTime");
    else if (leftType == "CString")
        convert(right, "CString");
    else if (rightType == "CString")
        convert(left, "CString");
    else if (strOperator != "==" && strOperator != "!=")
        rightTakesLeft();
    else if (leftType == "long")
        convert(right, "long");
    else if (rightType == "long")
        convert(left, "long");
    else if (leftType == "int")
        convert(right, "long");
    else if (rightType == "int")
        convert(left, "long");
    else if (leftType == "char")
        convert(right, "char");
    else if (rightType == "char")
        convert(left, "char");
}
