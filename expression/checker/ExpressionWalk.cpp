// One step of the walk: the next item off the text, its operand typed or translated for the
// operator it belongs to, and the operator pushed onto both stacks.

#include "expression/checker/ExpressionCheckerBase.h"

#include "expression/checker/CheckerTables.h"

namespace {

bool IsPrefixOrInfix(const CString& kind)
{
    return kind == "fy" || kind == "xfy";
}

bool IsComparison(const CString& symbol)
{
    return symbol == "<" || symbol == "<=" || symbol == ">" || symbol == ">=" || symbol == "==" || symbol == "!=";
}

} // namespace

BOOL CExpressionCheckerBase::TranslateNested(CString& strText, CString& strClass, BOOL bConvertDates, int nDepth)
{
    int success = 1;
    TranslateExpression(m_nOperatorTop, strText, strClass, bConvertDates, &success, nDepth + 1);
    return success != 0;
}

int CExpressionCheckerBase::WalkStep(int /*nLevel*/, CString* pstrWorkType, CString& strExpr, CString& strExprType,
                                     CString strStepText, BOOL bConvertDates, int nDepth)
{
    const bool condition = IsCondition();
    CString op, kind, left, right, operand, head, bracket, separator;
    CString params[CHECKER_LIST_SIZE];
    CString args[CHECKER_LIST_SIZE];
    int priority = 0;
    int count = 0;
    GetNextOperator(strExpr, op, &priority, kind, *pstrWorkType, left, right, operand, head, params, args, bracket,
                    separator, &count, bConvertDates);
    // The class of what was read: the operator's result set, or the called function's result.
    const CString readClass = *pstrWorkType;

    // The class this step asks of its operand.
    CString expected = strExprType;
    if (condition) {
        operand.Trim();
    } else {
        if (op == "+" || op == "-" || op == "*" || op == "/" || op == "(")
            left = right = expected;
        if (!pstrWorkType->IsEmpty())
            *pstrWorkType = expected;
        // The operand in front of a comparison is not asked to be true or false.
        if (expected == "BOOL" && IsComparison(head))
            expected.Empty();
    }
    CString trimmedOperand = operand;
    trimmedOperand.Trim();
    const bool hasOperand = !trimmedOperand.IsEmpty();
    const int top = m_nOperatorTop;

    auto lostRightItem = [&](const CString& symbol, const CString& text, bool atEnd) {
        if (atEnd)
            return Localized("Error! the operator  '" + symbol + "'  lost a right-side item " + " in expression '" + text + "'.",
                             "出错! 这个操作符  '" + symbol + "'  丢失了一个右边项 " + " in expression '" + text + "'.");
        return Localized("Error! the operator  '" + symbol + "'  lost a right-side item in expression '" + text + "'.",
                         "出错! 在表达式 '" + text + "' 里， 这个操作符  '" + symbol + "'  丢失了一个右边项 ");
    };
    // Nothing was pushed after the top operator's own symbol.
    auto topLacksRightItem = [&]() {
        return top >= 0 && IsPrefixOrInfix(m_strStackKind[top]) && m_nStackOperandIndex[top] == m_nOperandTop;
    };
    auto typeAndPush = [&]() -> BOOL {
        CString cls;
        if (!ResolveOperandType(operand, cls, strExpr, expected))
            return FALSE;
        return PushOperand(operand, cls);
    };
    auto pushOperator = [&]() -> int {
        const CString itemClass = condition ? *pstrWorkType : expected;
        if (!PushOperand(op, itemClass))
            return 0;
        return PushOperator(op, priority, kind, left, right, m_nOperandTop) ? 1 : 0;
    };

    // A text that ends on an operator is incomplete: the step fails, so that no user takes the
    // text for checked (the operator still stands on the stack for the reductions).
    bool endsOnOperator = false;
    if (op.IsEmpty() && !hasOperand && top >= 0 && m_nOperandTop >= 0 && topLacksRightItem()) {
        ShowError(lostRightItem(m_strStackOperator[top], condition ? strStepText : m_strOperandText[m_nOperandTop], true));
        endsOnOperator = true;
    }

    if (op.IsEmpty() && hasOperand) {
        if (!typeAndPush())
            return 0;
        // The whole text of the step was this operand: it takes the class wanted of the whole.
        if (!condition && operand == strStepText) {
            ConvertOperand(m_nOperandTop, &m_strOperandText[m_nOperandTop], &m_strOperandType[m_nOperandTop],
                           pstrWorkType, strStepText, bConvertDates);
            m_strOperandType[m_nOperandTop] = *pstrWorkType;
        }
        return 1;
    }

    if (kind == "f" || kind == "fy") {
        if (hasOperand && top >= 0 && !m_strStackRightTypes[top].IsEmpty()) {
            if (!TranslateNested(operand, m_strStackRightTypes[top], bConvertDates, nDepth))
                return 0;
        } else if (hasOperand && !typeAndPush()) {
            return 0;
        }
        return pushOperator();
    }

    if (kind == "xf" || kind == "xfy") {
        const bool belongsToStacked = top >= 0 && m_nStackPriority[top] <= priority && !IsOpeningBracket(m_strStackOperator[top]);
        if (belongsToStacked) {
            if (op != "-" && !hasOperand && topLacksRightItem())
                ShowError(lostRightItem(op, strStepText, false));
            if (hasOperand && !TranslateNested(operand, m_strStackRightTypes[top], bConvertDates, nDepth))
                return 0;
        } else {
            if (op != "-" && !hasOperand && ((top < 0 && m_nOperandTop < 0) || topLacksRightItem()))
                ShowError(lostRightItem(op, strStepText, false));
            if (hasOperand && !TranslateNested(operand, left, bConvertDates, nDepth))
                return 0;
        }
        return pushOperator();
    }

    // A call, a subscript or block after a name, the conditional, an unknown operator, or the end
    // of the text: one operand made of the head and the translated entries of its list.
    for (int i = 0; i < count && i < CHECKER_LIST_SIZE; ++i)
        if (!TranslateNested(args[i], params[i], bConvertDates, nDepth))
            return 0;
    CString open = "(", close = ")";
    if (bracket == "[" || bracket == "]") {
        open = "[";
        close = "]";
    } else if (bracket == "{" || bracket == "}") {
        open = "{";
        close = "}";
    }
    CString list;
    for (int i = 0; i < count && i < CHECKER_LIST_SIZE; ++i) {
        if (i > 0)
            list += separator;
        list += args[i];
        if (m_nOperandTop >= 0)
            DropOperand();
    }
    list += close;
    CString trimmedHead = head;
    trimmedHead.TrimRight();
    const CString text = trimmedHead.Right(1) == open ? head + list : head + open;
    // A call gives its function's result, whatever class is expected where it stands: taken for
    // the expected class, a number compared with a number would be converted as a truth value.
    if (!PushOperand(text, readClass))
        return 0;
    if (m_nOperatorTop >= 0 && !m_strStackRightTypes[m_nOperatorTop].IsEmpty())
        ConvertOperand(m_nOperandTop, &m_strOperandText[m_nOperandTop], &m_strOperandType[m_nOperandTop],
                       &m_strStackRightTypes[m_nOperatorTop], strStepText, bConvertDates);
    return endsOnOperator ? 0 : 1;
}
