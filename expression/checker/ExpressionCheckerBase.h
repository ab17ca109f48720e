#pragma once
// What the expression checker and the condition checker share: the operator table, the operand
// and operator stacks, the context members, and the operations that both run with the same
// rules (the splitter, the reading of the next operator with its calls and bracket lists, the
// class conversions and the matching of operand classes). The two checkers differ in a few
// points only; each such point asks IsCondition() here, so that every rule is written once.
//
// The object keeps everything in fixed arrays: a translation allocates nothing but its texts,
// and no array is ever written past its end. A push beyond a stack's end or a list longer than
// its array is refused, shown as an error and remembered in m_bLimitExceeded, which fails the
// translation.
//
// The form rules, a layer below, reach the checkers only through formrules/ConditionTranslation.h.

#include "platform/core/String.h"

#define CHECKER_TABLE_SIZE 100
#define CHECKER_STACK_SIZE 100
// The most arguments, subscripts or statements of one bracket list, and the most parameter
// classes kept for one called function.
#define CHECKER_LIST_SIZE 20

// Files of CExpressionCheckerBase:
//   expression/checker/ExpressionCheckerBase.cpp
//   expression/checker/ExpressionWalk.cpp
//   expression/checker/NextOperator.cpp
//   expression/checker/OperandBalancing.cpp
//   expression/checker/OperandTyping.cpp
//   expression/checker/OperatorReduction.cpp
//   expression/checker/OperatorSplitter.cpp
//   expression/checker/TranslationEntry.cpp
//   expression/checker/TypeConversion.cpp
class CExpressionCheckerBase
{
public:
    virtual ~CExpressionCheckerBase();
    CExpressionCheckerBase(const CExpressionCheckerBase&) = delete;
    CExpressionCheckerBase& operator=(const CExpressionCheckerBase&) = delete;

    // The operator table, filled by the constructor.
    CString m_strOperator[CHECKER_TABLE_SIZE];
    int m_nPriority[CHECKER_TABLE_SIZE];
    int m_nArity[CHECKER_TABLE_SIZE];
    CString m_strKind[CHECKER_TABLE_SIZE];
    CString m_strLeftTypes[CHECKER_TABLE_SIZE];
    CString m_strRightTypes[CHECKER_TABLE_SIZE];
    CString m_strResultTypes[CHECKER_TABLE_SIZE];
    int m_nOperatorCount;

    // The operator stack, entry 0 at the bottom; -1 when empty.
    CString m_strStackOperator[CHECKER_STACK_SIZE];
    int m_nStackPriority[CHECKER_STACK_SIZE];
    int m_nStackFlag[CHECKER_STACK_SIZE];
    CString m_strStackKind[CHECKER_STACK_SIZE];
    CString m_strStackLeftTypes[CHECKER_STACK_SIZE];
    CString m_strStackRightTypes[CHECKER_STACK_SIZE];
    int m_nStackOperandIndex[CHECKER_STACK_SIZE];
    int m_nOperatorTop;

    // The operand stack, entry 0 at the bottom; -1 when empty.
    CString m_strOperandText[CHECKER_STACK_SIZE];
    CString m_strOperandType[CHECKER_STACK_SIZE];
    int m_nOperandTop;

    // Context set by the users.
    CString m_strSpareId;
    CString m_strSpareText;
    CString m_strProcessId;
    // Where the checked text stands, named for a user who cannot see it (the generator names the
    // form and item it works on); when set, it stands on a line of its own under every message
    // box the checker shows.
    CString m_strPlace;
    // The error message of this checker as it was shown (without the place); empty while none.
    CString m_strShownError;
    // 1 until the checker has shown its one error message.
    int m_bShowMessage;
    // TRUE once a stack or a list would have grown past its fixed size.
    BOOL m_bLimitExceeded;
    // TRUE once a translation has stopped before its end; every enclosing translation stops too.
    BOOL m_bStopped;

    // Cuts the text at its first operator into the operand in front of it, the operator and the
    // rest (left in strText). Uses nothing of the object.
    static void SplitAtOperator(CString& strText, CString& strOperator, CString& strOperand, CString& strHead,
                                CString& strBracket, CString& strSeparator, BOOL bConvertDates);

    // Takes the next operator off the expression with its table entry, and for a call, a
    // subscript list or a block the entries of its bracket list; a call is identified with its
    // parameter classes and result class.
    void GetNextOperator(CString& strExpr, CString& strOperator, int* pnPriority, CString& strKind,
                         CString& strResultTypes, CString& strLeftTypes, CString& strRightTypes,
                         CString& strOperand, CString& strHead, CString (&strParamClasses)[CHECKER_LIST_SIZE],
                         CString (&strArgs)[CHECKER_LIST_SIZE], CString& strBracket, CString& strSeparator,
                         int* pnCount, BOOL bConvertDates);

    // TRUE when the user-function table has a row for the name whose recognised parameter
    // classes are as many as the arguments; fills the classes and the result class from it.
    BOOL MatchUserFunction(CString strName, int nArgCount, CString (&strParamClasses)[CHECKER_LIST_SIZE],
                           CString& strResultType);

    // TRUE when the class (or class set) meets the wanted set; the wanted set is narrowed to the
    // common classes, or becomes its last member when there are none.
    static BOOL IsTypeInTypeSet(CString strType, CString* pWanted);

    // Brings the operands on either side of the operator at nPos of the operand stack to one
    // class, by the kind of operator.
    void MatchOperandTypes(CString strOperator, int nPos, CString strExpression, BOOL bConvertDates);

    // The row of the operator table that a symbol reads as: the first row with the symbol,
    // leaving out the conditional, which is known by its head; -1 for none.
    int FindOperatorRow(const CString& strSymbol) const;

    // Translates a text: one walk step and one reduction at a time, until the text is used up and
    // the operator stack is back at nLevel (-1 for a user's call; a nested translation passes the
    // top of the moment and leaves its result on the operand stack). strExprType holds the class
    // expected on entry and the class of the result on return. *pbSuccess becomes 0 at the first
    // failed step and stays 0; a translation that passes a fixed limit or cannot bring its
    // operators down stops there with 0 and the text reached so far.
    CString TranslateExpression(int nLevel, CString& strExpr, CString& strExprType, BOOL bConvertDates,
                                int* pbSuccess, int nDepth);

    // Reduces the stacked operators above nLevel as far as their priorities and the rest of the
    // text allow, joining each operator's items on the operand stack into one.
    void ReduceOperators(int nLevel, CString strRestText, CString strStepText, BOOL bConvertDates);

    // The class of an operand split off the text: literals, declarations, special names, object
    // references and process variables. May rewrite the operand. FALSE after the message of an
    // operand that has no class and cannot have one.
    BOOL ResolveOperandType(CString& strOperand, CString& strType, CString strExpression, CString strRequired);
    // The class of a variable named "g_" or "_L" as the process (or its object) defines it; empty
    // when none. Always TRUE.
    BOOL FindVariableType(long nStartProcess, long nMatterID, CString strOperand, CString strExpression,
                          CString& strType);

    // Pushes onto the operand stack; FALSE (and the limit reported) when it is full.
    BOOL PushOperand(const CString& strText, const CString& strType);
    // Pushes onto the operator stack with flag 0; FALSE (and the limit reported) when it is full.
    BOOL PushOperator(const CString& strSymbol, int nPriority, const CString& strKind, const CString& strLeftTypes,
                      const CString& strRightTypes, int nOperandIndex);

protected:
    enum class Dialect
    {
        Expression,
        Condition,
    };
    explicit CExpressionCheckerBase(Dialect dialect);

    BOOL IsCondition() const { return m_dialect == Dialect::Condition; }
    // The condition checker speaks the native language while NativeLanguageMode is set; the
    // expression checker always speaks English.
    CString Localized(LPCTSTR lpszEnglish, LPCTSTR lpszNative) const;
    // An error: shown only while m_bShowMessage is 1, which it clears.
    void ShowError(const CString& strText);
    // A caution: shown while m_bShowMessage is 1, which it leaves as it is.
    void ShowCaution(const CString& strText);
    // The text of a box the checker shows: the message, and the place under it when one is set.
    CString Placed(const CString& strText) const;
    // Reports a fixed limit that the translation would have passed.
    void ReportLimit(const CString& strEnglish, const CString& strNative);

    // The conversion of an operand to a wanted class, for both checkers: nIndex is the operand's
    // place on the stack, checked against the texts by the expression checker only.
    void ConvertOperand(int nIndex, CString* pText, CString* pType, CString* pWanted, const CString& strExpression,
                        BOOL bConvertDates);

    // One step of the walk: the next item off the text, its operand typed or translated, its
    // operator pushed. pstrWorkType is the working class (the expression checker's enclosing one,
    // the condition checker's own); strStepText is the text named in messages. 1 when complete,
    // 0 when an operand was rejected or a nested translation failed.
    int WalkStep(int nLevel, CString* pstrWorkType, CString& strExpr, CString& strExprType, CString strStepText,
                 BOOL bConvertDates, int nDepth);
    // The expression checker promotes the weaker of two operands before a binary reduction; the
    // condition checker has no such step.
    virtual void BalanceOperands(const CString& strOperator, int nLeft, int nRight, BOOL bConvertDates);

    // TRUE when the first operator of the text binds more tightly than strOperator, so that the
    // operands are matched later, when that operator has been reduced.
    BOOL NextOperatorBindsTighter(const CString& strOperator, CString strText, BOOL bConvertDates) const;

private:
    enum class ListKind
    {
        Call,
        Plain,
        Subscript,
        Block,
    };
    void ReadBracketList(CString& strWork, ListKind kind, CString (&strEntries)[CHECKER_LIST_SIZE], int* pnCount,
                         const CString& strHead);
    void ReadCall(CString& strExpr, const CString& strHead, CString& strResultTypes,
                  CString (&strParamClasses)[CHECKER_LIST_SIZE], CString (&strArgs)[CHECKER_LIST_SIZE],
                  CString& strSeparator, int* pnCount);
    // Translates an operand, an argument or a bracket's contents for the step, on the same stacks.
    BOOL TranslateNested(CString& strText, CString& strClass, BOOL bConvertDates, int nDepth);
    // The reduction rules; FALSE when a rule ended the call with too few items.
    void ReduceLonePostfix();
    void ReduceSeparator();
    void ReduceBracketPair(const CString& strStepText, BOOL bConvertDates);
    BOOL ReduceLast(const CString& strStepText, BOOL bConvertDates);
    BOOL ReduceBelowTop(const CString& strStepText, BOOL bConvertDates);
    BOOL ReduceTopAtEnd(const CString& strStepText, BOOL bConvertDates);
    enum class Reduction
    {
        Last,     // the last operator at the end of the text
        BelowTop, // the operator below the top
        TopAtEnd, // the top operator at the end of the text
    };
    // The join of the top operator by its kind, and its pop.
    BOOL ReduceTopOperator(Reduction variant, const CString& strStepText, BOOL bConvertDates);
    void ReduceBinary(Reduction variant, const CString& strStepText, BOOL bConvertDates);
    BOOL JoinPrefix(BOOL bFold, const CString& strStepText, BOOL bConvertDates);
    BOOL JoinPostfix(const CString& strStepText, BOOL bConvertDates);
    void CorrectAssignment(int nLeft, int nOperator, const CString& strStepText);
    void FoldOrJoin(int nLeft, int nOperator, int nRight);
    void ConvertStackItem(int nIndex, CString* pWanted, const CString& strStepText, BOOL bConvertDates);
    void DropOperand();
    void PopOperator();
    // The text of every operand from the bottom up, the stacks emptied; for a translation that
    // stops before its end.
    CString AbandonStacks();
    // The priority of the symbol for the look-ahead: its row over the whole table, 10000 for none.
    int LookAheadPriority(const CString& strSymbol) const;

    Dialect m_dialect;
};
