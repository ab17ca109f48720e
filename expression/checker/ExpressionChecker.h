#pragma once
// CExpressionChecker: the translator of the modelling language. It reads an expression, a
// condition or a sequence of statements written by the designer, checks it against its operator
// table and the classes of its operands, and rewrites it for the generated C++ program with
// theCnv conversions. Users make one as a local object for one translation.

#include "expression/checker/ExpressionCheckerBase.h"

// Files of CExpressionChecker:
//   expression/checker/ExpressionChecker.cpp
//   expression/checker/OperandBalancing.cpp
class CExpressionChecker : public CExpressionCheckerBase
{
public:
    CExpressionChecker();
    ~CExpressionChecker() override;

    // Makes the operand's text and class fit the wanted class (or class set), which may be
    // narrowed in place; nIndex is the operand's place on the operand stack.
    void ConvertItemType(int nIndex, CString* pText, CString* pType, CString* pWanted, CString strExpression,
                         BOOL bConvertDates);

    // Promotes the weaker of two operands to the stronger class, before the operator between them
    // is reduced, unless the right operand begins with an operator that binds more tightly.
    void BalanceOperandTypes(CString strOperator, CString* pLeftText, CString* pLeftType, CString* pRightText,
                             CString* pRightType, BOOL bConvertDates);

    // One step of the walk; the working class is the enclosing translation's, and strStepText the
    // text as it stood when the step began.
    int ParseStep(int nLevel, CString* pstrWorkType, CString& strExpr, CString& strExprType, CString strStepText,
                  BOOL bConvertDates, int nDepth);

protected:
    void BalanceOperands(const CString& strOperator, int nLeft, int nRight, BOOL bConvertDates) override;
};
