// The checker object: its operator table, its stacks and its messages.

#include "expression/checker/ExpressionCheckerBase.h"

#include "common/Globals.h"
#include "expression/checker/CheckerTables.h"
#include "platform/ui/MessageBox.h"

CExpressionCheckerBase::CExpressionCheckerBase(Dialect dialect)
    : m_nPriority(), m_nArity(), m_nOperatorCount(0), m_nStackPriority(), m_nStackFlag(), m_nStackOperandIndex(),
      m_nOperatorTop(-1), m_nOperandTop(-1), m_strSpareId("-1"), m_strProcessId("-1"), m_bShowMessage(1),
      m_bLimitExceeded(FALSE), m_bStopped(FALSE), m_dialect(dialect)
{
    const bool condition = IsCondition();
    for (int g = 0; g < kCheckerOperatorRowCount; ++g) {
        const CheckerOperatorRow& group = kCheckerOperatorRows[g];
        if (condition && group.expressionOnly)
            continue;
        for (const char* symbol : group.symbols) {
            if (!symbol || m_nOperatorCount >= CHECKER_TABLE_SIZE)
                break;
            int row = m_nOperatorCount++;
            m_strOperator[row] = symbol;
            m_nPriority[row] = group.priority;
            m_nArity[row] = group.arity;
            m_strKind[row] = group.kind;
            m_strLeftTypes[row] = condition && group.conditionLeft ? group.conditionLeft : group.left;
            m_strRightTypes[row] = condition && group.conditionRight ? group.conditionRight : group.right;
            m_strResultTypes[row] = condition && group.conditionResult ? group.conditionResult : group.result;
        }
    }
    for (int i = 0; i < CHECKER_STACK_SIZE; ++i)
        m_nStackOperandIndex[i] = -1;
}

CExpressionCheckerBase::~CExpressionCheckerBase() = default;

int CExpressionCheckerBase::FindOperatorRow(const CString& strSymbol) const
{
    for (int row = 0; row < m_nOperatorCount; ++row)
        if (m_strKind[row] != "fxy" && m_strOperator[row] == strSymbol)
            return row;
    return -1;
}

int CExpressionCheckerBase::LookAheadPriority(const CString& strSymbol) const
{
    int priority = 10000;
    for (int row = 0; row < m_nOperatorCount; ++row)
        if (m_strOperator[row] == strSymbol)
            priority = m_nPriority[row];
    return priority;
}

BOOL CExpressionCheckerBase::NextOperatorBindsTighter(const CString& strOperator, CString strText,
                                                      BOOL bConvertDates) const
{
    CString strFound, strOperand, strHead, strBracket, strSeparator;
    SplitAtOperator(strText, strFound, strOperand, strHead, strBracket, strSeparator, bConvertDates);
    if (m_nOperatorCount == 0)
        return FALSE;
    return LookAheadPriority(strHead) < LookAheadPriority(strOperator);
}

BOOL CExpressionCheckerBase::PushOperand(const CString& strText, const CString& strType)
{
    if (m_nOperandTop + 1 >= CHECKER_STACK_SIZE) {
        ReportLimit("Error! the expression is too long to be checked: more than 100 items wait on its operand stack.",
                    "出错! 表达式太长, 无法检查: 操作数栈里等待的项超过100个.");
        return FALSE;
    }
    ++m_nOperandTop;
    m_strOperandText[m_nOperandTop] = strText;
    m_strOperandType[m_nOperandTop] = strType;
    return TRUE;
}

BOOL CExpressionCheckerBase::PushOperator(const CString& strSymbol, int nPriority, const CString& strKind,
                                          const CString& strLeftTypes, const CString& strRightTypes,
                                          int nOperandIndex)
{
    if (m_nOperatorTop + 1 >= CHECKER_STACK_SIZE) {
        ReportLimit("Error! the expression is too long to be checked: more than 100 operators wait on its operator stack.",
                    "出错! 表达式太长, 无法检查: 操作符栈里等待的操作符超过100个.");
        return FALSE;
    }
    int top = ++m_nOperatorTop;
    m_strStackOperator[top] = strSymbol;
    m_nStackPriority[top] = nPriority;
    m_nStackFlag[top] = 0;
    m_strStackKind[top] = strKind;
    m_strStackLeftTypes[top] = strLeftTypes;
    m_strStackRightTypes[top] = strRightTypes;
    m_nStackOperandIndex[top] = nOperandIndex;
    return TRUE;
}

CString CExpressionCheckerBase::Localized(LPCTSTR lpszEnglish, LPCTSTR lpszNative) const
{
    return IsCondition() && NativeLanguageMode != 0 ? lpszNative : lpszEnglish;
}

void CExpressionCheckerBase::ShowError(const CString& strText)
{
    if (m_bShowMessage != 1)
        return;
    m_strShownError = strText;
    AfxMessageBox(Placed(strText), MB_OK, 0);
    m_bShowMessage = 0;
}

void CExpressionCheckerBase::ShowCaution(const CString& strText)
{
    if (m_bShowMessage == 1)
        AfxMessageBox(Placed(strText), MB_OK, 0);
}

CString CExpressionCheckerBase::Placed(const CString& strText) const
{
    return m_strPlace.IsEmpty() ? strText : strText + "\n" + m_strPlace;
}

void CExpressionCheckerBase::ReportLimit(const CString& strEnglish, const CString& strNative)
{
    m_bLimitExceeded = TRUE;
    ShowError(Localized(strEnglish, strNative));
}
