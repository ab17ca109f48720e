#pragma once
// The translation of calls of user calculation functions in a reset value, shared by the form
// generators (CCodeGenerator) and the data-assignment generator. Both cut a value into the same
// steps; what differs between them is the handful of rules below and the three steps a generator
// supplies itself (the function's definition, the conversion one of its parameters wants and the
// rows of one argument).

#include "platform/core/String.h"

struct ResetCallRules
{
    // A call's name may hold '.' ("theCnv.String_To_Double"); without it the name is the run of
    // letters, digits and '_' before its "(".
    BOOL bDottedNames = TRUE;
    // The existence check looks the name up as written (no last-word cut, no macro form).
    BOOL bLookUpAsWritten = FALSE;
    // The enclosing conversion keeps its value when the enclosing function has no definition.
    BOOL bKeepEnclosing = FALSE;
    // Arguments and parameter classes are split at every comma, also inside brackets or quotes.
    BOOL bSplitEveryComma = FALSE;
    // The trailing step knows the inverse of the DateTime conversion too.
    BOOL bDateTimeInverse = FALSE;
    // What follows the last field (-1) of the trailing step's calculation row.
    const char* trailingRowEnd = ";  ";
};

class CResetCallSteps
{
public:
    virtual ~CResetCallSteps() = default;
    virtual long LookupUserFunction(const CString& name, BOOL* pNotLibrary, CString* pReturnClass, BOOL* pFullList,
                                    long* pParameterNumber, CString* pParameterClasses, CString* pNewName) = 0;
    virtual void GetParameterConversion(CString functionName, int position, CString* pConversion) = 0;
    // Completes the calculation row the translation began and writes the argument's rows.
    virtual BOOL TranslateFunctionArgument(CString functionName, CString enclosingConversion, CString returnClass,
                                           CString conversion, CString argument) = 0;
};

// Translates one reset value (in and out, in brace form) with the generator's steps; the rows of
// the calls' arguments go to the calculation block through the steps and the rules. Always TRUE.
BOOL TranslateResetCalls(const ResetCallRules& rules, CResetCallSteps& steps, const CString& itemIdText,
                         const CString& itemName, const CString& valueType, int* pCallCounter,
                         CString* pExpression, CString* pFullList, CString* pCalculations);

// The definition row of a user function by its exact name; FALSE when there is none.
BOOL ReadUserFunctionDefinition(const CString& name, BOOL* pNotLibrary, CString* pReturnClass, BOOL* pFullList,
                                long* pParameterNumber, CString* pParameterClasses, CString* pNewName);

// The from-text conversion that the parameter at the 1-based position (the last one when there
// are fewer) of the function wants; left alone when the function has no definition.
void ReadParameterConversion(const CString& functionName, int position, BOOL splitEveryComma,
                             CString* pConversion);

// Whether a from-text conversion converts nothing.
BOOL IsNoConversion(const CString& conversion);

// Reorders the rows of a definition block (fields per row, the 0-based field that names a row) so
// that a row referring to another row's name (in its seventh field) comes after it; returns the
// rebuilt block, which the argument holds too.
CString SortRowsByReference(CString& block, int fieldsPerRow, int nameField);

// Removes every to-text conversion applied directly to its own from-text conversion.
void RemoveInverseConversionPairs(CString& text);
