#include "expression/checker/ExpressionChecker.h"

CExpressionChecker::CExpressionChecker() : CExpressionCheckerBase(Dialect::Expression) {}

CExpressionChecker::~CExpressionChecker() = default;

void CExpressionChecker::ConvertItemType(int nIndex, CString* pText, CString* pType, CString* pWanted,
                                         CString strExpression, BOOL bConvertDates)
{
    ConvertOperand(nIndex, pText, pType, pWanted, strExpression, bConvertDates);
}
