// Conditions and integer expressions of the pattern language. Operands are expanded like any
// pattern text before they are used, so variables and statements may stand in them.

#include "generator/PatternEngine.h"

#include "common/BracketScan.h"
#include "common/TextConversions.h"
#include "generator/PatternText.h"
#include "platform/core/AsciiChars.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const char* const kOperatorChars = "|&!~<=>+-*/()#";

// "==" is kept as one operator code of its own.
constexpr char kTextEquals = 'E';

// Results of the shared evaluation loop besides failure (-1).
constexpr int kEvaluated = 0;
constexpr int kStopped = 2;

// The priority of an operator in the grammar in use; -1 for a character that is no operator there.
int OperatorPriority(BOOL condition, char code)
{
    if (condition) {
        switch (code) {
        case '|': return 11;
        case '&': return 12;
        case '!':
        case '~': return 13;
        case '<':
        case '=':
        case kTextEquals:
        case '>': return 31;
        case '+':
        case '-': return 51;
        case '*':
        case '/': return 52;
        case '(': return 100;
        case ')': return 0;
        default: return -1;
        }
    }
    switch (code) {
    case '+':
    case '-': return 1;
    case '*':
    case '/': return 2;
    case '(': return 10;
    case ')': return 0;
    default: return -1;
    }
}

struct Operator
{
    char code;
    int priority;
};

struct Operand
{
    int32_t value = 0;
    bool hasValue = false;

    // An operator's result: the value, whose decimal text is written only when the text is read
    // (most results are only tested by the next operator). Arithmetic is on 32-bit integers and
    // wraps around.
    void SetResult(int64_t result)
    {
        value = (int32_t)(uint32_t)(uint64_t)result;
        hasValue = true;
        textPending = true;
    }
    // An operand's text is empty only when it is no result.
    bool IsEmpty() const { return !textPending && text.IsEmpty(); }
    const CString& Text()
    {
        if (textPending) {
            AssignIntText(value, text);
            textPending = false;
        }
        return text;
    }
    // Takes the text of an expanded operand.
    void SetText(CString expanded)
    {
        text = std::move(expanded);
        textPending = false;
    }
    CString& TextToFill()
    {
        textPending = false;
        return text;
    }

private:
    CString text;
    bool textPending = false;
};

// The value of an operand's text when it is a number (IsNumberText, read as TextToLong reads
// it). Most operands of the patterns' conditions are quoted names: a text that begins with a
// printable character that no number begins with, and that no trimming removes, is none.
bool NumberOfText(const CString& text, int32_t& value)
{
    if (text.IsEmpty())
        return false;
    const char first = text[0];
    if (first > ' ' && first < 0x7f && !(first >= '0' && first <= '9') && first != '+' && first != '-')
        return false;
    long number = 0;
    if (!TryTextToLong(text, number))
        return false;
    value = (int32_t)number;
    return true;
}

} // namespace

namespace {

// The first byte at or after `from` that is one of the operator characters, -1 when there is none
// (the byte search of FindFirstOfChars, without copying the text).
int FindOperatorChar(const CString& text, int from)
{
    static const auto table = [] {
        std::array<bool, 256> marks{};
        for (const char* c = kOperatorChars; *c; ++c)
            marks[(unsigned char)*c] = true;
        return marks;
    }();
    const char* bytes = text.GetString();
    const int length = text.GetLength();
    for (int i = from < 0 ? 0 : from; i < length; ++i)
        if (table[(unsigned char)bytes[i]])
            return i;
    return -1;
}

// The operator and operand stacks of an evaluation. Evaluations nest (an operand may hold a
// statement with a condition of its own), so each takes a pair of its own; the pairs are kept for
// the next evaluations of the thread instead of being allocated again for every condition.
struct EvaluationStacks
{
    std::vector<Operator> operators;
    std::vector<Operand> operands;
    // The copy of an operand that is expanded, kept with its room from one operand to the next.
    CString source;
};

class EvaluationStacksLease
{
public:
    EvaluationStacksLease()
    {
        if (s_spare.empty()) {
            stacks = std::make_unique<EvaluationStacks>();
            stacks->operators.reserve(8);
            stacks->operands.reserve(8);
        } else {
            stacks = std::move(s_spare.back());
            s_spare.pop_back();
        }
    }
    ~EvaluationStacksLease()
    {
        stacks->operators.clear();
        stacks->operands.clear();
        s_spare.push_back(std::move(stacks));
    }
    EvaluationStacksLease(const EvaluationStacksLease&) = delete;
    EvaluationStacksLease& operator=(const EvaluationStacksLease&) = delete;

    std::unique_ptr<EvaluationStacks> stacks;

private:
    static thread_local std::vector<std::unique_ptr<EvaluationStacks>> s_spare;
};

thread_local std::vector<std::unique_ptr<EvaluationStacks>> EvaluationStacksLease::s_spare;

} // namespace

BOOL CPatternEngine::FindNextOperator(FILE* patternFile, FILE* outputFile, const CString& text, int base,
                                      int& position, int start)
{
    int from = start;
    BOOL clean = TRUE;
    for (;;) {
        position = FindOperatorChar(text, from);
        if (position <= base || text[position] != '#')
            return clean;
        // The "#" starts or belongs to a construct of the pattern language, which is stepped over.
        char before = text[position - 1];
        if (before == '$' && text[position + 1] == '/') {
            CString loop = text.Mid(position + 2);
            int end = FindGroupLoopEnd(patternFile, outputFile, loop, CString());
            if (end < 0) {
                position = -1;
                return FALSE;
            }
            from = position + 2 + end + 3;
        } else if (before == '$') {
            int close = text.Find('#', position + 1);
            if (close < 0) {
                position = -1;
                return FALSE;
            }
            from = close + 1;
        } else if (before == '%') {
            CString statement = text.Mid(position + 1);
            int end = FindBlockEnd(patternFile, outputFile, &statement, "%#/", CString());
            if (end < 0) {
                position = -1;
                return FALSE;
            }
            from = position + 1 + end + 3;
        } else {
            ReportRemainText("Note ! Find a special symbol '#' in the expression: \n" + text.Mid(base, position - base));
            clean = FALSE;
            from = position + 1;
        }
    }
}

int CPatternEngine::FindGroupLoopEnd(FILE* /*patternFile*/, FILE* /*outputFile*/, CString& text, const CString& /*builtInText*/)
{
    int depth = 0;
    for (int at = text.Find("$#/"); at >= 0; at = text.Find("$#/", at + 3)) {
        char next = text[at + 3];
        BOOL opens = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9') || next == '_';
        depth += opens ? 1 : -1;
        if (depth < 0)
            return at;
    }
    return -1;
}

int CPatternEngine::Evaluate(BOOL condition, FILE* patternFile, FILE* outputFile, CString& expression, int dataRow,
                             const CString& builtInText, int32_t& value, ConditionShape* shape)
{
    // Only a calculation quotes its text as it stood when a stop is taken up.
    CString original;
    if (!condition)
        original = expression;
    CString& work = expression;
    work.Trim();
    // The expression is read with a cursor: its rest begins at `rest`. Its end was trimmed above
    // and stays as it is; only the spaces in front of the rest are stepped over.
    const int length = work.GetLength();
    int rest = 0;

    EvaluationStacksLease lease;
    std::vector<Operator>& operators = lease.stacks->operators;
    std::vector<Operand>& operands = lease.stacks->operands;
    operators.push_back({'(', OperatorPriority(condition, '(')});

    // The number an operator computes with. In a condition the operand's text is calculated anew,
    // so that a variable holding "3+4" counts as 7; in a calculation the operand must be a number.
    auto numberOf = [&](Operand& operand, int32_t& number) -> bool {
        if (condition)
            return EvaluateNumber(patternFile, outputFile, number, operand.Text(), dataRow, CString()) != FALSE;
        number = operand.value;
        return operand.hasValue;
    };
    // An operand without a numeric value counts as 0 in the logical operators.
    auto truthOf = [](const Operand& operand) { return operand.hasValue ? operand.value : 0; };

    auto apply = [&](char code) -> bool {
        size_t count = operands.size();
        if (code == '!' || code == '~') {
            if (count == 0 || operands.back().IsEmpty())
                return false;
            Operand& top = operands.back();
            top.SetResult(truthOf(top) == 0 ? 1 : 0);
            return true;
        }
        if (count < 2)
            return false;
        Operand& left = operands[count - 2];
        Operand& right = operands[count - 1];
        int32_t a = 0;
        int32_t b = 0;
        switch (code) {
        case '|':
            if (right.IsEmpty())
                return false;
            if (truthOf(right) == 1)
                left.SetResult(1);
            break;
        case '&':
            if (right.IsEmpty())
                return false;
            if (truthOf(right) == 0)
                left.SetResult(0);
            break;
        case '<':
        case '=':
        case '>':
            if (left.IsEmpty() || right.IsEmpty() || !numberOf(left, a) || !numberOf(right, b))
                return false;
            left.SetResult(code == '<' ? a < b : (code == '=' ? a == b : a > b));
            break;
        case kTextEquals:
            left.SetResult(left.Text() == right.Text() ? 1 : 0);
            break;
        case '+':
        case '-':
            if (right.IsEmpty() || !numberOf(right, b))
                return false;
            if (left.IsEmpty()) {
                left.SetResult(code == '+' ? (int64_t)b : -(int64_t)b);
            } else {
                if (!numberOf(left, a))
                    return false;
                left.SetResult(code == '+' ? (int64_t)a + b : (int64_t)a - b);
            }
            break;
        case '*':
        case '/':
            if (left.IsEmpty() || right.IsEmpty() || !numberOf(left, a) || !numberOf(right, b))
                return false;
            if (code == '/' && b == 0)
                return false; // no quotient: the expression is wrong
            left.SetResult(code == '*' ? (int64_t)a * b : (int64_t)a / b);
            break;
        default:
            return false;
        }
        operands.pop_back();
        return true;
    };

    // The operand in front of the operator: where it begins in the working text and how long it is.
    int operandStart = 0;
    int operandLength = 0;
    int operatorLength = 0;
    // Pushes the operator at `at` of the working text; false for a character that is no operator
    // of the grammar in use.
    auto takeOperator = [&](int at) -> bool {
        char code = work[at];
        operatorLength = 1;
        if (code == '=' && work[at + 1] == '=' && at + 2 < length) {
            code = kTextEquals;
            operatorLength = 2;
        }
        int priority = OperatorPriority(condition, code);
        if (priority < 0)
            return false;
        operators.push_back({code, priority});
        operandStart = rest;
        operandLength = at - rest;
        return true;
    };

    // The operators are taken from the shape when it is complete, else searched (and recorded in
    // the shape when there is one).
    const bool replay = shape && shape->complete;
    bool recordClean = true;
    size_t nextPlace = 0;
    if (shape && !replay)
        shape->operatorPlaces.clear();
    auto nextOperator = [&]() -> int {
        if (replay && nextPlace < shape->operatorPlaces.size())
            return shape->operatorPlaces[nextPlace++];
        int found = -1;
        if (!FindNextOperator(patternFile, outputFile, work, rest, found, rest))
            recordClean = false;
        if (shape && !replay)
            shape->operatorPlaces.push_back(found);
        return found;
    };

    int position = nextOperator();
    BOOL pushed = FALSE;
    if (position >= 0) {
        if (!takeOperator(position))
            return -1;
        pushed = TRUE;
    } else {
        operandStart = rest;
        operandLength = length - rest;
    }

    BOOL firstOperand = TRUE;
    BOOL closeFlag = FALSE;
    int operandIndex = 0; // of the operands read, in order
    for (;;) {
        // An operand that holds no construct of the pattern language comes out as it stands: it is
        // read where it stands in the expression instead of being copied out and expanded.
        const char* operandBytes = work.GetString() + operandStart;
        const bool plain =
            std::memchr(operandBytes, '#', (size_t)operandLength) == nullptr && ChargePlainText((size_t)operandLength);
        CString expanded;
        if (!plain) {
            // An operand of loop arguments in a condition that a loop's rows repeat is compiled in
            // the first row and put together from the cells in the others.
            const ConditionOperand* form = nullptr;
            if (shape && m_nStopState == 0) {
                const size_t index = operandIndex;
                if (index >= shape->operands.size() || shape->operands[index].start != operandStart ||
                    shape->operands[index].length != operandLength) {
                    shape->operands.resize(index + 1);
                    ConditionOperand& added = shape->operands[index];
                    added.start = operandStart;
                    added.length = operandLength;
                    added.pieces.clear();
                    CString& source = lease.stacks->source;
                    source.Str().assign(operandBytes, (size_t)operandLength);
                    added.compiled = CompileLoopBody(source, added.pieces);
                }
                form = &shape->operands[index];
            }
            if (!form || !form->compiled || !AppendCompiledText(operandBytes, form->pieces, expanded.Str())) {
                CString& source = lease.stacks->source;
                source.Str().assign(operandBytes, (size_t)operandLength);
                if (!ExpandString(patternFile, outputFile, &expanded, &source, dataRow, builtInText))
                    return -1;
            }
        }
        ++operandIndex;
        if (m_nStopState > 0) {
            if (!condition) {
                CString copy = original;
                TakeUpStop(&copy);
            } else if (firstOperand) {
                TakeUpStop(&work);
            } else {
                CString operandText = work.Mid(operandStart, operandLength);
                TakeUpStop(&operandText);
            }
            return kStopped;
        }
        std::string_view trimmed;
        if (plain) {
            trimmed = std::string_view(operandBytes, (size_t)operandLength);
            while (!trimmed.empty() && IsAsciiSpace(trimmed.back()))
                trimmed.remove_suffix(1);
            while (!trimmed.empty() && IsAsciiSpace(trimmed.front()))
                trimmed.remove_prefix(1);
        } else {
            expanded.Trim();
        }
        const bool empty = plain ? trimmed.empty() : expanded.IsEmpty();
        char top = operators.back().code;
        BOOL skip = empty && (top == '(' || top == '!' || top == '~' || (!firstOperand && closeFlag));
        if (!skip) {
            operands.emplace_back();
            Operand& operand = operands.back();
            if (plain)
                operand.TextToFill().Str().assign(trimmed.data(), trimmed.size());
            else
                operand.SetText(std::move(expanded));
            operand.hasValue = NumberOfText(operand.Text(), operand.value);
        }
        closeFlag = pushed && operators.back().code == ')';
        rest = std::min(rest + operandLength + operatorLength, length);
        firstOperand = FALSE;

        if (pushed) {
            while (operators.size() >= 2) {
                const Operator added = operators.back();
                const Operator beneath = operators[operators.size() - 2];
                if (added.code == '(' || beneath.code == '(' || added.priority > beneath.priority)
                    break;
                if (!apply(beneath.code))
                    return -1;
                operators.erase(operators.end() - 2);
            }
            if (operators.size() >= 2 && operators[operators.size() - 2].code == '(' && operators.back().code == ')')
                operators.resize(operators.size() - 2);
        }

        while (rest < length && IsAsciiSpace(work[rest]))
            ++rest;
        if (operators.empty()) {
            // A ")" closed the whole expression: it must have been the last character.
            if (rest < length)
                return -1;
            if (shape && !replay && recordClean)
                shape->complete = true;
            break;
        }
        position = nextOperator();
        if (position >= 0) {
            if (!takeOperator(position))
                return -1;
        } else {
            operators.push_back({')', 0});
            operandStart = rest;
            operandLength = length - rest;
            operatorLength = 0;
        }
        pushed = TRUE;
    }

    if (operands.empty())
        return -1;
    const Operand& bottom = operands.front();
    if (condition) {
        value = truthOf(bottom) == 0 ? 0 : 1;
    } else {
        if (!bottom.hasValue)
            return -1; // a text that is no number cannot be calculated
        value = bottom.value;
    }
    return kEvaluated;
}

BOOL CPatternEngine::EvaluateArithmetic(FILE* patternFile, FILE* outputFile, CString& result, CString expression,
                                        int dataRow, const CString& builtInText)
{
    int32_t value = 0;
    int outcome = Evaluate(FALSE, patternFile, outputFile, expression, dataRow, builtInText, value);
    if (outcome < 0)
        return FALSE;
    if (outcome == kEvaluated)
        result = IntToText(value);
    return TRUE;
}

BOOL CPatternEngine::EvaluateNumber(FILE* patternFile, FILE* outputFile, int32_t& result, CString expression,
                                    int dataRow, const CString& /*builtInText*/)
{
    result = -1;
    CString text;
    if (!EvaluateArithmetic(patternFile, outputFile, text, expression, dataRow, CString()))
        return FALSE;
    // After a stop the calculation leaves no number; that fails the evaluation instead of
    // asking the user about a text that is no number.
    if (!IsNumberText(text))
        return FALSE;
    result = (int32_t)TextToLong(text);
    return TRUE;
}

int CPatternEngine::EvaluateCondition(FILE* patternFile, FILE* outputFile, CString& condition, int dataRow,
                                      const CString& builtInText, ConditionShape* shape)
{
    int32_t value = 0;
    int outcome = Evaluate(TRUE, patternFile, outputFile, condition, dataRow, builtInText, value, shape);
    if (outcome < 0)
        return -1;
    if (outcome == kStopped)
        return 1;
    return value;
}
