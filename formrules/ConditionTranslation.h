#pragma once
// What the form rules ask of the expression checkers: a condition translated as a truth value at
// the top level, as the generated program tests it. The checkers (expression/checker/) sit above
// the rules; they install their translator at start-up (InstallToolServices, app/ToolServices.h),
// as the tests' environment and the benchmark programs do. Until one is installed, a condition
// stays as written and counts as not read.

#include "platform/core/String.h"

class CObList;

// The truth values known before a condition is translated: object ids with one value each (1
// true, 0 false), or the form's items (CFormSubMatterObject) with their states. None by default.
struct CKnownTruthValues
{
    int* pnValueIds = nullptr;
    int* pnValues = nullptr;
    int nValueCount = 0;
    CObList* pFormItems = nullptr;
};

class CConditionTranslator
{
public:
    virtual ~CConditionTranslator() = default;
    // A show, hide or enable condition, through the condition checker: the condition is translated
    // in place and answered; success is 0 when the checker could not read it (after its message).
    virtual CString TranslateFormCondition(CString& condition, const CKnownTruthValues& known, int& success) = 0;
    // A rule's condition, through the expression checker; the same answers.
    virtual CString TranslateRuleCondition(CString& condition, int& success) = 0;
};

// Installs the translator (not owned); nullptr takes it away.
void InstallConditionTranslator(CConditionTranslator* pTranslator);
// The translator in use.
CConditionTranslator& ConditionTranslator();
