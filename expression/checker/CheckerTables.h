#pragma once
// The fixed tables of the expression checkers: the operator table, the theCnv conversion
// functions that a designer may call by name, the conversions the checker writes between
// classes, the order in which two operands are balanced, and the words that map model types
// onto the classes of generated code. They are data, read by the checker's operations and
// compared row by row by the tests.

#include "platform/core/String.h"

// One row of the operator table, or one row per symbol for a group. A null condition set means
// that the condition checker uses the expression checker's set.
struct CheckerOperatorRow
{
    const char* symbols[6];
    int priority;
    int arity;
    const char* kind;
    const char* left;
    const char* right;
    const char* result;
    const char* conditionLeft;
    const char* conditionRight;
    const char* conditionResult;
    bool expressionOnly;
};
extern const CheckerOperatorRow kCheckerOperatorRows[];
extern const int kCheckerOperatorRowCount;

// A conversion function of the generated program's theCnv object, known under its name and
// under its macro form, with its one parameter class and its result class.
struct CnvFunction
{
    const char* name;
    const char* macro;
    const char* parameter;
    const char* result;
};
extern const CnvFunction kCnvFunctions[32];
// The row whose name or macro form is the name exactly (case counts); null for none.
const CnvFunction* FindCnvFunction(const CString& name);

// A call of the C library that the program writes into code itself (a new program command is
// "exit(0);"): its one parameter class and its result class.
struct LibraryCall
{
    const char* name;
    const char* parameter;
    const char* result;
};
// The call of the name exactly (case counts); null for none.
const LibraryCall* FindLibraryCall(const CString& name);

// When a conversion leaves the operand text as it is and only changes its class.
enum class KeepText
{
    Never,
    NumberLiteral, // the operand text is a number literal
    WithoutDates,  // the translation does not convert between texts and dates
};

// How the condition checker writes a conversion that the expression checker writes as a call.
enum class ConditionForm
{
    Call, // the same theCnv call
    Cast, // "(" wanted ") " text
    Keep, // the text stays
};

struct ConversionRow
{
    const char* from;
    const char* to;
    const char* prefix;
    KeepText keep;
    ConditionForm condition;
};
extern const ConversionRow kConversionRows[32];
// The row of the pair of classes; null when the checker has no conversion for it.
const ConversionRow* FindConversion(const CString& from, const CString& to);
// The operand text after the row's conversion: the prefix, the text and ")", unless the row keeps
// the text; in the condition checker's form a cast or the text itself where the row says so.
CString ConvertedText(const ConversionRow& row, const CString& text, BOOL bNumberLiteral, BOOL bConvertDates,
                      bool bConditionForm);

// Balancing of two operands: the first rule whose classes the pair has decides which operand is
// converted; the conversion is that of FindConversion(weaker, winner).
struct BalanceRule
{
    const char* winner;
    const char* weaker;
};
extern const BalanceRule kBalanceRules[16];

// A model type word and the class it stands for.
struct ClassWord
{
    const char* word;
    const char* cls;
};
// The result class of a user function found by the call check and of a called process.
extern const ClassWord kResultClassesOfCalls[7];
// The result class of a user function matched by name and argument count.
extern const ClassWord kResultClassesOfMatches[6];
// Parameter items, recognised by how they begin.
extern const ClassWord kParameterClassPrefixes[9];

// The class the table gives for the word (exact comparison), or the word itself.
CString MapClassWord(const ClassWord* words, int count, const CString& word);
// The class of the first prefix the item begins with; empty when it begins with none.
CString ClassOfParameterItem(const CString& item);

// The class-name synonyms: any name but "BOOL", "CString" and "CTime" is lowered, then "string"
// becomes "CString", "integer" "int", and "boolean" and "bool" "BOOL".
void NormalizeClassName(CString& cls);

// The brackets that open and close a group of an expression: "(", "[", "{" and ")", "]", "}".
inline bool IsOpeningBracket(const CString& symbol)
{
    return symbol == "(" || symbol == "[" || symbol == "{";
}

inline bool IsClosingBracket(const CString& symbol)
{
    return symbol == ")" || symbol == "]" || symbol == "}";
}
