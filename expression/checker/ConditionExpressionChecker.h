#pragma once
// CConditionExpressionChecker: the checker of the form rules' show, hide and enable conditions.
// It reads a condition as the expression checker does, with its own operator rows for truth
// values, casts where the expression checker writes narrowing calls, and its messages in the
// native language while NativeLanguageMode is set. Its callers may give it the known truth
// values of form items before the translation.

#include "expression/checker/ExpressionCheckerBase.h"

class CObList;

class CConditionExpressionChecker : public CExpressionCheckerBase
{
public:
    CConditionExpressionChecker();
    ~CConditionExpressionChecker() override;

    // Known truth values, set by the callers: object ids with one value each (1 true, 0 false),
    // or the form's items (CFormSubMatterObject) with their states. None by default.
    int* m_pnValueIds;
    int* m_pnValues;
    int m_nValueCount;
    CObList* m_pFormItems;

    // Makes the operand's text fit the wanted class (or class set), which may be narrowed in
    // place; the operand keeps its class.
    void ConvertItemType(CString* pText, CString* pType, CString* pWanted, CString strExpression, BOOL bConvertDates);

    // One step of the walk; the working class is the step's own, and every message names the whole
    // text given to the translation.
    int ParseStep(int nLevel, CString& strExpr, CString& strExprType, CString strWholeText, BOOL bConvertDates,
                  int nDepth);
};
