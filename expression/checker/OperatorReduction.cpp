// The reduction of stacked operators: each operator's items on the operand stack are joined into
// one, their classes checked and converted on the way. The condition checker folds truth and
// integer literals where it would join.

#include "expression/checker/ExpressionCheckerBase.h"

#include "common/TextConversions.h"
#include "expression/checker/CheckerTables.h"
#include "platform/ui/MessageBox.h"

#include <climits>
#include <vector>

namespace {

bool IsMatchedPair(const CString& opening, const CString& closing)
{
    return (opening == "(" && closing == ")") || (opening == "[" && closing == "]") || (opening == "{" && closing == "}");
}

bool IsComparisonOrLogic(const CString& symbol)
{
    return symbol == "==" || symbol == "!=" || symbol == "<" || symbol == ">" || symbol == "<=" || symbol == ">=" ||
           symbol == "||" || symbol == "&&";
}

// A class set that names one class.
bool IsSingleClass(const CString& set)
{
    return !set.IsEmpty() && set.Find(',') < 0;
}

bool IsTruthTrue(const CString& text, bool bracketed = false)
{
    if (text == "TRUE" || text == "true" || text == "1")
        return true;
    return bracketed && (text == "(TRUE)" || text == "(true)" || text == "(1)");
}

bool IsTruthFalse(const CString& text, bool bracketed = false)
{
    if (text == "FALSE" || text == "false" || text == "0")
        return true;
    return bracketed && (text == "(FALSE)" || text == "(false)" || text == "(0)");
}

// The value of an integer literal. A lone sign and a value beyond an int are no literal here, so
// that folding never asks the user about a text and never overflows.
bool IntegerValue(const CString& text, long long& value)
{
    if (!IsIntegerText(text))
        return false;
    CString digits = text;
    digits.Trim();
    bool negative = digits.Left(1) == "-";
    if (digits.Left(1) == "-" || digits.Left(1) == "+")
        digits = digits.Mid(1);
    if (digits.IsEmpty() || digits.GetLength() > 10)
        return false;
    value = 0;
    for (int i = 0; i < digits.GetLength(); ++i)
        value = value * 10 + (digits.GetAt(i) - '0');
    if (negative)
        value = -value;
    return value >= INT_MIN && value <= INT_MAX;
}

bool FitsInt(long long value)
{
    return value >= INT_MIN && value <= INT_MAX;
}

// Characters that make an "=" part of a two- or three-character operator when they stand before it.
bool IsOperatorBeforeEquals(char c)
{
    return c == '=' || c == '!' || c == '<' || c == '>' || c == '+' || c == '-' || c == '*' || c == '/' || c == '%' ||
           c == '&' || c == '|' || c == '^' || c == '~';
}

bool IsWordOrBlank(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ' ';
}

// The positions of the "=" of a text that lie outside its string and character literals (a quote
// after a backslash opens or closes nothing).
std::vector<int> EqualsOutsideLiterals(const CString& text)
{
    std::vector<int> positions;
    char quote = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        char c = text.GetAt(i);
        if (quote) {
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '=') {
            positions.push_back(i);
        }
    }
    return positions;
}

} // namespace

void CExpressionCheckerBase::BalanceOperands(const CString&, int, int, BOOL) {}

void CExpressionCheckerBase::DropOperand()
{
    m_strOperandText[m_nOperandTop].Empty();
    m_strOperandType[m_nOperandTop].Empty();
    --m_nOperandTop;
}

void CExpressionCheckerBase::PopOperator()
{
    const int top = m_nOperatorTop;
    m_strStackOperator[top].Empty();
    m_nStackPriority[top] = 0;
    m_nStackFlag[top] = 0;
    m_strStackKind[top].Empty();
    m_strStackLeftTypes[top].Empty();
    m_strStackRightTypes[top].Empty();
    m_nStackOperandIndex[top] = -1;
    --m_nOperatorTop;
}

void CExpressionCheckerBase::ConvertStackItem(int nIndex, CString* pWanted, const CString& strStepText,
                                              BOOL bConvertDates)
{
    if (m_strOperandType[nIndex] != *pWanted)
        ConvertOperand(nIndex, &m_strOperandText[nIndex], &m_strOperandType[nIndex], pWanted, strStepText,
                       bConvertDates);
}

void CExpressionCheckerBase::ReduceOperators(int nLevel, CString strRestText, CString strStepText, BOOL bConvertDates)
{
    strRestText.TrimLeft();
    const bool restEmpty = strRestText.IsEmpty();
    while (m_nOperatorTop > nLevel) {
        const int t = m_nOperatorTop;
        if (t == 0 && m_strStackKind[0] == "xf") {
            ReduceLonePostfix();
        } else if (t > 0 && IsOpeningBracket(m_strStackOperator[t - 1]) &&
                   (m_strStackOperator[t] == "," || m_strStackOperator[t] == ";")) {
            ReduceSeparator();
        } else if (t > 0 && IsMatchedPair(m_strStackOperator[t - 1], m_strStackOperator[t])) {
            ReduceBracketPair(strStepText, bConvertDates);
        } else if (t == 0 && restEmpty) {
            if (!ReduceLast(strStepText, bConvertDates))
                return;
        } else if (t > 0 && m_nStackPriority[t - 1] <= m_nStackPriority[t] &&
                   (!IsOpeningBracket(m_strStackOperator[t - 1]) || m_strStackOperator[t] == ")")) {
            if (!ReduceBelowTop(strStepText, bConvertDates))
                return;
        } else if (t > 0 && restEmpty) {
            if (!ReduceTopAtEnd(strStepText, bConvertDates))
                return;
        } else {
            return;
        }
    }
}

void CExpressionCheckerBase::ReduceLonePostfix()
{
    if (m_nOperandTop >= 1) {
        m_strOperandText[m_nOperandTop - 1] += m_strOperandText[m_nOperandTop];
        DropOperand();
    } else {
        ShowError(CString("Error! there are no items for operators '") + "' and its following symbols ',;'.");
    }
    if (IsOpeningBracket(m_strStackOperator[0]))
        m_strStackKind[0] = "f";
    else
        PopOperator();
}

void CExpressionCheckerBase::ReduceSeparator()
{
    const int top = m_nOperandTop;
    if (top > 1) {
        m_strOperandText[top - 2] += m_strOperandText[top - 1];
        m_strOperandText[top - 2] += m_strOperandText[top];
        if (m_strOperandType[top - 2].IsEmpty())
            m_strOperandType[top - 2] = m_strOperandType[top - 1];
        DropOperand();
        DropOperand();
    } else {
        ShowError("Error! there are no items for operators '" + m_strStackOperator[m_nOperatorTop - 1] +
                  "' and its following symbols ',;'.");
    }
    PopOperator();
}

void CExpressionCheckerBase::ReduceBracketPair(const CString& strStepText, BOOL bConvertDates)
{
    const int top = m_nOperandTop;
    if (top > 1) {
        const int inside = top - 1;
        const int opening = top - 2;
        if (!IsCondition() && m_strOperandType[inside] != m_strOperandType[opening])
            ConvertOperand(inside, &m_strOperandText[inside], &m_strOperandType[inside], &m_strOperandType[opening],
                           strStepText, bConvertDates);
        const bool plainPair = m_strOperandText[opening] == "(" && m_strOperandText[top] == ")";
        if (IsCondition() && plainPair && IsTruthTrue(m_strOperandText[inside])) {
            m_strOperandText[opening] = "TRUE";
        } else if (IsCondition() && plainPair && IsTruthFalse(m_strOperandText[inside])) {
            m_strOperandText[opening] = "FALSE";
        } else {
            m_strOperandText[opening] += m_strOperandText[inside];
            m_strOperandText[opening] += m_strOperandText[top];
        }
        if (m_strOperandType[opening].IsEmpty())
            m_strOperandType[opening] = m_strOperandType[inside];
        DropOperand();
        DropOperand();
    } else {
        ShowError("Error! there are no items for operators '" + m_strStackOperator[m_nOperatorTop - 1] +
                  "' and its following ')]}'.");
    }
    PopOperator();
    PopOperator();
}

BOOL CExpressionCheckerBase::ReduceLast(const CString& strStepText, BOOL bConvertDates)
{
    const CString symbol = m_strStackOperator[0];
    if (IsClosingBracket(symbol))
        ShowError(Localized("Error! the symbol  '" + symbol + "'  is redudant.", "出错! 这个符号 '" + symbol + "' 是多余的."));
    const CString kind = m_strStackKind[0];
    if (kind == "fy" && m_nOperandTop < 1)
        return FALSE;
    // A leading "+" or "-" with one operand is a sign.
    if (kind == "xfy" && m_nOperandTop < 2) {
        if ((m_strOperandText[0] != "-" && m_strOperandText[0] != "+") || m_nOperandTop < 1 ||
            !JoinPrefix(FALSE, strStepText, bConvertDates))
            return FALSE;
        PopOperator();
        return TRUE;
    }
    return ReduceTopOperator(Reduction::Last, strStepText, bConvertDates);
}

BOOL CExpressionCheckerBase::ReduceBelowTop(const CString& strStepText, BOOL bConvertDates)
{
    const int t = m_nOperatorTop;
    const int below = t - 1;
    const CString kind = m_strStackKind[below];
    const bool condition = IsCondition();
    // The condition checker shifts three items when the top operator takes a left operand.
    const bool shiftThree = condition && (m_strStackKind[t] == "xf" || m_strStackKind[t] == "xfy");
    auto moveTopItemDown = [&]() {
        const int top = m_nOperandTop;
        m_strOperandText[top - 1] = m_strOperandText[top];
        m_strOperandType[top - 1] = m_strOperandType[top];
        DropOperand();
        --m_nStackOperandIndex[t];
    };
    // Joins item -3 with item -2 and shifts the two items above down by one.
    auto joinAndShiftThree = [&](bool convert) -> BOOL {
        const int top = m_nOperandTop;
        if (top < 3)
            return FALSE;
        if (convert)
            ConvertStackItem(top - 3, &m_strStackLeftTypes[below], strStepText, bConvertDates);
        m_strOperandText[top - 3] += m_strOperandText[top - 2];
        if (!m_strOperandType[top - 2].IsEmpty())
            m_strOperandType[top - 3] = m_strOperandType[top - 2];
        m_strOperandText[top - 2] = m_strOperandText[top - 1];
        m_strOperandType[top - 2] = m_strOperandType[top - 1];
        moveTopItemDown();
        return TRUE;
    };

    if (kind == "fy") {
        const int top = m_nOperandTop;
        if (top < 2)
            return FALSE;
        ConvertStackItem(top - 1, &m_strStackRightTypes[below], strStepText, bConvertDates);
        CString& opItem = m_strOperandText[top - 2];
        const CString& operand = m_strOperandText[top - 1];
        if (condition && opItem == "!" && IsTruthTrue(operand))
            opItem = "FALSE";
        else if (condition && opItem == "!" && IsTruthFalse(operand))
            opItem = "TRUE";
        else
            opItem += operand;
        if (m_strOperandType[top - 2].IsEmpty())
            m_strOperandType[top - 2] = m_strOperandType[top - 1];
        moveTopItemDown();
    } else if (kind == "xfy") {
        if (m_nOperandTop < 3)
            return FALSE;
        ReduceBinary(Reduction::BelowTop, strStepText, bConvertDates);
    } else if (kind == "xf" || kind == "f") {
        // A postfix operator's operand is converted to its left set; a bracket's is not.
        const bool convert = kind == "xf";
        if (shiftThree) {
            if (!joinAndShiftThree(convert))
                return FALSE;
        } else {
            const int top = m_nOperandTop;
            if (top < 2)
                return FALSE;
            if (convert)
                ConvertStackItem(top - 2, &m_strStackLeftTypes[below], strStepText, bConvertDates);
            m_strOperandText[top - 2] += m_strOperandText[top - 1];
            if (!m_strOperandType[top - 1].IsEmpty())
                m_strOperandType[top - 2] = m_strOperandType[top - 1];
            moveTopItemDown();
        }
    }

    // The top operator takes the place of the one below.
    m_strStackOperator[below] = m_strStackOperator[t];
    m_nStackPriority[below] = m_nStackPriority[t];
    m_nStackFlag[below] = m_nStackFlag[t];
    m_strStackKind[below] = m_strStackKind[t];
    m_strStackLeftTypes[below] = m_strStackLeftTypes[t];
    m_strStackRightTypes[below] = m_strStackRightTypes[t];
    m_nStackOperandIndex[below] = m_nStackOperandIndex[t];
    PopOperator();
    return TRUE;
}

BOOL CExpressionCheckerBase::ReduceTopAtEnd(const CString& strStepText, BOOL bConvertDates)
{
    const CString kind = m_strStackKind[m_nOperatorTop];
    if ((kind == "xfy" && m_nOperandTop <= 1) || ((kind == "xf" || kind == "fy") && m_nOperandTop <= 0))
        return FALSE;
    return ReduceTopOperator(Reduction::TopAtEnd, strStepText, bConvertDates);
}

BOOL CExpressionCheckerBase::ReduceTopOperator(Reduction variant, const CString& strStepText, BOOL bConvertDates)
{
    const CString kind = m_strStackKind[m_nOperatorTop];
    if (kind == "fy") {
        // The condition checker folds a "!" only when it is the last operator.
        if (!JoinPrefix(variant == Reduction::Last, strStepText, bConvertDates))
            return FALSE;
    } else if (kind == "xfy") {
        ReduceBinary(variant, strStepText, bConvertDates);
    } else if (kind == "xf") {
        if (!JoinPostfix(strStepText, bConvertDates))
            return FALSE;
    } else if (kind == "f") {
        if (m_nOperandTop > 0) {
            m_strOperandText[m_nOperandTop - 1] += m_strOperandText[m_nOperandTop];
            DropOperand();
        }
    }
    PopOperator();
    return TRUE;
}

BOOL CExpressionCheckerBase::JoinPrefix(BOOL bFold, const CString& strStepText, BOOL bConvertDates)
{
    const int top = m_nOperandTop;
    if (top < 1)
        return FALSE;
    ConvertStackItem(top, &m_strStackRightTypes[m_nOperatorTop], strStepText, bConvertDates);
    CString& opItem = m_strOperandText[top - 1];
    const CString& operand = m_strOperandText[top];
    if (IsCondition() && bFold && opItem == "!" && IsTruthTrue(operand))
        opItem = "FALSE";
    else if (IsCondition() && bFold && opItem == "!" && IsTruthFalse(operand))
        opItem = "TRUE";
    else
        opItem += operand;
    if (m_strOperandType[top - 1].IsEmpty())
        m_strOperandType[top - 1] = m_strOperandType[top];
    DropOperand();
    return TRUE;
}

BOOL CExpressionCheckerBase::JoinPostfix(const CString& strStepText, BOOL bConvertDates)
{
    const int top = m_nOperandTop;
    if (top < 1)
        return FALSE;
    ConvertStackItem(top - 1, &m_strStackLeftTypes[m_nOperatorTop], strStepText, bConvertDates);
    m_strOperandText[top - 1] += m_strOperandText[top];
    if (!m_strOperandType[top].IsEmpty())
        m_strOperandType[top - 1] = m_strOperandType[top];
    DropOperand();
    return TRUE;
}

void CExpressionCheckerBase::ReduceBinary(Reduction variant, const CString& strStepText, BOOL bConvertDates)
{
    const bool condition = IsCondition();
    const bool belowTop = variant == Reduction::BelowTop;
    const int opIndex = belowTop ? m_nOperatorTop - 1 : m_nOperatorTop;
    const int R = belowTop ? m_nOperandTop - 1 : m_nOperandTop;
    const int O = R - 1;
    const int L = R - 2;
    const CString symbol = m_strStackOperator[opIndex];

    // The classes of the operands.
    if (condition || IsSingleClass(m_strStackLeftTypes[opIndex]) || IsSingleClass(m_strStackRightTypes[opIndex])) {
        ConvertStackItem(L, &m_strStackLeftTypes[opIndex], strStepText, bConvertDates);
        ConvertStackItem(R, &m_strStackRightTypes[opIndex], strStepText, bConvertDates);
    } else {
        BalanceOperands(m_strOperandText[O], L, R, bConvertDates);
    }

    // Matching the two operands by the kind of operator.
    static const char* const matched[] = {"=", "!=", "+=", "<", ">", "<=", ">=", "==", "-="};
    const int matchedCount = variant == Reduction::Last ? 8 : 9;
    for (int i = 0; i < matchedCount; ++i)
        if (symbol == matched[i]) {
            MatchOperandTypes(symbol, O, strStepText, bConvertDates);
            break;
        }

    if (condition && variant != Reduction::TopAtEnd) {
        FoldOrJoin(L, O, R);
    } else {
        m_strOperandText[L] += m_strOperandText[O];
        m_strOperandText[L] += m_strOperandText[R];
    }

    if (!condition && variant != Reduction::Last && (symbol == "=" || symbol == "&&" || symbol == "||"))
        m_strOperandType[L] = "BOOL";

    // A comparison gives a truth value, also where no class is required: after the first
    // comparison of a condition the expression checker requires none, and an item left with the
    // class of its operands would be converted as a text or a number by the operator around it.
    if (!condition && IsComparisonOrLogic(symbol))
        m_strOperandType[L] = "BOOL";
    // The class required where the operator stands.
    if (!m_strOperandType[O].IsEmpty()) {
        if (condition && belowTop) {
            m_strOperandType[L] = m_strOperandType[O];
        } else if (IsComparisonOrLogic(symbol)) {
            m_strOperandType[L] = condition ? m_strOperandType[O] : CString("BOOL");
        } else if (variant == Reduction::Last && symbol == "=" && m_strOperandType[L] == "CString" &&
                   m_strOperandType[O] == "Statement") {
            CorrectAssignment(L, O, strStepText);
        } else if (!belowTop) {
            ConvertStackItem(L, &m_strOperandType[O], strStepText, bConvertDates);
        }
    }

    if (belowTop) {
        const int top = m_nOperandTop;
        m_strOperandText[O] = m_strOperandText[top];
        m_strOperandType[O] = m_strOperandType[top];
        DropOperand();
        DropOperand();
        m_nStackOperandIndex[m_nOperatorTop] -= 2;
    } else {
        DropOperand();
        DropOperand();
    }
}

void CExpressionCheckerBase::CorrectAssignment(int nLeft, int nOperator, const CString& strStepText)
{
    CString& text = m_strOperandText[nLeft];
    const CString& required = m_strOperandType[nOperator];
    m_strOperandType[nLeft] = required;
    ShowError(Localized("ERrror!  the item  '" + text + "'  in  an expression  \"" + strStepText + "\",\n" +
                            "its data type is not in required type set '" + required + "'." +
                            "Some error has been corrected. Please check again.",
                        "错误！该项目的  '" + text + "'  在表达句里  \"" + strStepText + "\",\n" +
                            "其数据类型是不是所需的类型集 '" + required + "'.\n\n" +
                            "部分错误已经改正. 请再仔细检查一次, 看看是否再有错误."));

    // Only a single "=" outside the literals becomes "==": the "=" of "<=", ">=", "!=" and of the
    // other two-character operators, and the designer's texts, stay as written.
    const std::vector<int> equals = EqualsOutsideLiterals(text);
    if (!equals.empty()) {
        const int first = equals.front();
        const int length = text.GetLength();
        if (first > 0 && first < length - 1 && IsWordOrBlank(text.GetAt(first - 1)) && IsWordOrBlank(text.GetAt(first + 1)) &&
            AfxMessageBox(Placed("A single symbol '=' will be changed to the logic symbole \"==\". Are you sure?"),
                          MB_YESNO, 0) ==
                IDYES) {
            for (auto it = equals.rbegin(); it != equals.rend(); ++it) {
                const int pos = *it;
                const bool single = (pos == 0 || !IsOperatorBeforeEquals(text.GetAt(pos - 1))) && text.GetAt(pos + 1) != '=';
                if (single)
                    text.Insert(pos, '=');
            }
        }
    }
    text.Replace("====", "==");
    text.Replace("===", "==");
}

void CExpressionCheckerBase::FoldOrJoin(int nLeft, int nOperator, int nRight)
{
    CString& left = m_strOperandText[nLeft];
    const CString op = m_strOperandText[nOperator];
    const CString right = m_strOperandText[nRight];
    auto join = [&]() {
        left += op;
        left += right;
    };
    if (op == "!") {
        if (IsTruthTrue(right, true))
            left += "FALSE";
        else if (IsTruthFalse(right, true))
            left += "TRUE";
        else
            join();
        return;
    }
    // A truth literal decides "||" and "&&" only where it decides the whole: TRUE || x and
    // FALSE && x; TRUE && x and FALSE || x are x.
    if (op == "||" || op == "&&") {
        const bool decisive = op == "||" ? IsTruthTrue(left) || IsTruthTrue(right) : IsTruthFalse(left) || IsTruthFalse(right);
        const bool leftNeutral = op == "||" ? IsTruthFalse(left) : IsTruthTrue(left);
        const bool rightNeutral = op == "||" ? IsTruthFalse(right) : IsTruthTrue(right);
        if (decisive)
            left = op == "||" ? "TRUE" : "FALSE";
        else if (leftNeutral)
            left = right;
        else if (!rightNeutral)
            join();
        return;
    }
    long long a = 0, b = 0;
    if (!IntegerValue(left, a) || !IntegerValue(right, b)) {
        join();
        return;
    }
    // Arithmetic whose result passes an int is left as written.
    auto arithmetic = [&](long long value) {
        if (FitsInt(value))
            left = IntToText((int)value);
        else
            join();
    };
    if (op == "+")
        arithmetic(a + b);
    else if (op == "-")
        arithmetic(a - b);
    else if (op == "*")
        arithmetic(a * b);
    else if (op == "/" && b != 0 && FitsInt(a / b))
        left = DoubleToText((double)(a / b));
    else if (op == "+=" || op == "-=" || op == "*=" || (op == "/=" && b != 0))
        ; // the left operand stays as it is
    else if (op == "==")
        left = a == b ? "TRUE" : "FALSE";
    else if (op == "!=")
        left = a != b ? "TRUE" : "FALSE";
    else if (op == "<")
        left = a < b ? "TRUE" : "FALSE";
    else if (op == "<=")
        left = a <= b ? "TRUE" : "FALSE";
    else if (op == ">")
        left = a > b ? "TRUE" : "FALSE";
    else if (op == ">=")
        left = a >= b ? "TRUE" : "FALSE";
    else
        join();
}
