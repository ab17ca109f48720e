#include "expression/checker/ExpressionChecker.h"

CExpressionChecker::CExpressionChecker() : CExpressionCheckerBase(Dialect::Expression) {}

CExpressionChecker::~CExpressionChecker() = default;

void CExpressionChecker::ConvertItemType(int nIndex, CString* pText, CString* pType, CString* pWanted,
                                         CString strExpression, BOOL bConvertDates)
{
    ConvertOperand(nIndex, pText, pType, pWanted, strExpression, bConvertDates);
}

int CExpressionChecker::ParseStep(int nLevel, CString* pstrWorkType, CString& strExpr, CString& strExprType,
                                  CString strStepText, BOOL bConvertDates, int nDepth)
{
    return WalkStep(nLevel, pstrWorkType, strExpr, strExprType, strStepText, bConvertDates, nDepth);
}

void CExpressionChecker::BalanceOperands(const CString& strOperator, int nLeft, int nRight, BOOL bConvertDates)
{
    BalanceOperandTypes(strOperator, &m_strOperandText[nLeft], &m_strOperandType[nLeft], &m_strOperandText[nRight],
                        &m_strOperandType[nRight], bConvertDates);
}
