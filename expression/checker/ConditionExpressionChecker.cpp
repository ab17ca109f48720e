#include "expression/checker/ConditionExpressionChecker.h"

CConditionExpressionChecker::CConditionExpressionChecker()
    : CExpressionCheckerBase(Dialect::Condition), m_pnValueIds(nullptr), m_pnValues(nullptr), m_nValueCount(0),
      m_pFormItems(nullptr)
{
}

CConditionExpressionChecker::~CConditionExpressionChecker() = default;

void CConditionExpressionChecker::ConvertItemType(CString* pText, CString* pType, CString* pWanted,
                                                  CString strExpression, BOOL bConvertDates)
{
    ConvertOperand(-1, pText, pType, pWanted, strExpression, bConvertDates);
}

int CConditionExpressionChecker::ParseStep(int nLevel, CString& strExpr, CString& strExprType, CString strWholeText,
                                           BOOL bConvertDates, int nDepth)
{
    CString work;
    return WalkStep(nLevel, &work, strExpr, strExprType, strWholeText, bConvertDates, nDepth);
}
