// The control statements of the pattern language: IF, WHILE, VAR, REDUNDANT, UPPER, PROGRAMMING
// and CALCULATE.

#include "generator/PatternEngine.h"

#include "common/LabelText.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "common/TextFiles.h"
#include "generator/PatternText.h"

namespace {

const char* const kPatternControlEndMark = "%#/";

// The texts of an IF statement, made once: the statement is the most frequent of the patterns.
const CString kIfKind = "IF";
const CString kIfConditionEnd = "%#Y3464T/";
const CString kIfThenEnd = "%#Z0378E/";
const CString kIfNoConditionEnd =
    "In the pattern file, a 'IF Statement' is wrong, Not find its '%#Y3464T/' in the following string:\n";
const CString kIfNoThenEnd = "In the pattern file, a 'IF Statement' wrong, Not find its 'Z0378E/' in the following string: \n";
const CString kIfNoEnd = "In the pattern file, a 'IF Statement' wrong, Not find its end symbol '%#/' in the following string: \n";
const CString kIfNoElseStart = "In the pattern file, a 'IF Statement' ii wrong, Not find its 'Z0378E/' in the following string:\n";
const CString kIfNoElseEnd =
    "In the pattern file, a 'IF Statement' is wrong. Not find its end symbol '%#/'in the following string: \n";

BOOL HasShiftOperator(const CString& condition)
{
    return condition.Find("<<") >= 0 || condition.Find(">>") >= 0;
}

} // namespace

// ---- IF and WHILE ----

BOOL CPatternEngine::ReadCondition(const CString& kind, const CString& marker, int errorNumber, const CString& errorText,
                                   FILE* outputFile, CString* produced, const CString& text, int* pos, CString& condition,
                                   int* knownEnd)
{
    // A condition read before without fault is found where it was and holds no shift operator.
    const BOOL known = knownEnd && *knownEnd >= 0;
    int at = known ? *knownEnd : FindPartEndFrom(outputFile, produced, text, *pos, marker, errorNumber, errorText);
    if (at < 0)
        return FALSE;
    condition = text.Mid(*pos, at);
    condition.Trim();
    if (!known && HasShiftOperator(condition)) {
        ReportRemainText("Error: The condition expression '" + condition + "' is wrong in the following " + kind +
                         " statement ! \n" + text.Mid(*pos));
        if (outputFile)
            WriteTextToFile(*produced, outputFile);
        return FALSE;
    }
    if (knownEnd)
        *knownEnd = at;
    *pos += at + marker.GetLength();
    *pos += SpacesAndLineBreakLength(text, *pos);
    return TRUE;
}

BOOL CPatternEngine::ExpandIf(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                              CString* statementText, int dataRow, const CString& builtInText)
{
    // The statement is read with a cursor: its parts are taken from where they stand instead of
    // cutting each one off the front of the rest, which moved the whole rest of a long chain of
    // IF statements at every step. `text.Mid(pos)` is the rest of the statement.
    const CString& text = *statementText;
    const int offset = m_nStatementOffset;
    m_nStatementOffset = 0;
    int pos = offset + codeLength;
    // A statement that every row of a loop repeats finds the ends of its parts once; `part`
    // numbers the searches and the texts expanded.
    const int statementId = m_nStatementId;
    m_nStatementId = -1;
    RowTextCache* const cache = statementId >= 0 ? m_pRowCache : nullptr;
    auto findPart = [&](int part, const CString& marker, int errorNumber, const CString& errorText) {
        if (cache) {
            auto found = cache->entries.find(RowCacheKey(statementId, kPartEnd, part));
            if (found != cache->entries.end())
                return found->second;
        }
        int at = FindPartEndFrom(outputFile, produced, text, pos, marker, errorNumber, errorText);
        if (cache && at >= 0)
            cache->entries[RowCacheKey(statementId, kPartEnd, part)] = at;
        return at;
    };
    // Expands the part that begins at `from` of `partText`.
    auto expandPart = [&](int part, CString* partText, int from) {
        if (!cache)
            return ExpandStringFrom(patternFile, outputFile, produced, partText, from, dataRow, builtInText);
        m_keyedTexts.push_back({partText, RowCacheId(RowCacheKey(statementId, kPartTextId, part))});
        BOOL ok = ExpandStringFrom(patternFile, outputFile, produced, partText, from, dataRow, builtInText);
        m_keyedTexts.pop_back();
        return ok;
    };
    // A part of loop arguments alone, the `length` bytes from `from` of the statement, is compiled
    // in the first row and put together from the row's cells in the others; FALSE when it is to
    // be expanded.
    auto appendCompiledPart = [&](int part, int from, int length) {
        if (!cache || m_nStopState != 0)
            return false;
        auto [found, added] = cache->parts.try_emplace(RowCacheKey(statementId, kPartTextId, part));
        RowTextCache::PartForm& form = found->second;
        if (added)
            form.compiled = CompileLoopBody(CString(text.GetString() + from, length), form.pieces);
        return form.compiled && AppendCompiledText(text.GetString() + from, form.pieces, produced->Str());
    };
    // The empty rest of a statement, charged as its expansion is.
    auto emptyRest = [&](const CString& rest) { return rest.IsEmpty() && m_nStopState == 0 && ChargePlainText(0); };
    // A STOP met in a part is taken up by the rest of the statement from `pos` on.
    auto stopped = [&] {
        if (m_nStopState == 1) {
            CString rest = text.Mid(pos);
            TakeUpStop(&rest);
        }
        return m_nStopState > 0;
    };

    m_strCurrentMarker = kIfConditionEnd;
    m_nCurrentMarkerLength = 9;
    CString condition;
    // The condition's text is quoted by its error as the statement stood. Its end is kept with
    // those of the parts (as part 0).
    int conditionEnd = cache ? RowCacheFind(RowCacheKey(statementId, kPartEnd, 0)) : -1;
    const BOOL conditionKnown = conditionEnd >= 0;
    if (!ReadCondition(kIfKind, kIfConditionEnd, 21, kIfNoConditionEnd, outputFile, produced, text, &pos, condition,
                       &conditionEnd))
        return FALSE;
    if (cache && !conditionKnown)
        cache->entries[RowCacheKey(statementId, kPartEnd, 0)] = conditionEnd;

    // The condition is not used again: the evaluation may work on it.
    CString& test = condition;
    int truth = EvaluateCondition(patternFile, outputFile, test, dataRow, CString(),
                                  cache ? &cache->conditions[statementId] : nullptr);
    if (truth < 0) {
        RaisePatternError(16, "In the pattern file, the condition is wrong in a 'IF Statement' wrong: \n" +
                                  PatternExcerpt(offset == 0 ? *statementText : statementText->Mid(offset), 100),
                          outputFile, produced);
        return FALSE;
    }

    m_strCurrentMarker = kIfThenEnd;
    m_nCurrentMarkerLength = 9;
    if (truth == 1) {
        int at = findPart(1, kIfThenEnd, 17, kIfNoThenEnd);
        if (at < 0)
            return FALSE;
        if (!appendCompiledPart(1, pos, at)) {
            CString thenText = text.Mid(pos, at);
            if (!expandPart(1, &thenText, 0))
                return FALSE;
            if (stopped())
                return TRUE;
        }
        pos += at + m_nCurrentMarkerLength;
        pos += SpacesAndLineBreakLength(text, pos);
        int end = findPart(2, CString(kPatternControlEndMark), 18, kIfNoEnd);
        if (end < 0)
            return FALSE;
        pos += end + 3;
    } else {
        int at = findPart(3, kIfThenEnd, 19, kIfNoElseStart);
        if (at < 0)
            return FALSE;
        pos += at + m_nCurrentMarkerLength;
        pos += SpacesAndLineBreakLength(text, pos);
        int end = findPart(4, CString(kPatternControlEndMark), 20, kIfNoElseEnd);
        if (end < 0)
            return FALSE;
        // The statement is not read again but for what follows its end: the else part is
        // expanded in place, the statement's text taken over instead of copied.
        CString rest = text.Mid(pos + end + 3);
        const int elseStart = pos;
        if (!appendCompiledPart(2, elseStart, end)) {
            CString elseText = std::move(*statementText);
            statementText->Empty();
            elseText.Str().resize((size_t)(elseStart + end));
            if (!expandPart(2, &elseText, elseStart))
                return FALSE;
        }
        if (m_nStopState == 1)
            TakeUpStop(&rest);
        if (m_nStopState > 0)
            return TRUE;
        if (!emptyRest(rest) && !expandPart(4, &rest, 0))
            return FALSE;
        TakeUpStop(&rest);
        return TRUE;
    }
    CString rest = text.Mid(pos);
    if (!emptyRest(rest) && !expandPart(3, &rest, 0))
        return FALSE;
    TakeUpStop(&rest);
    return TRUE;
}

BOOL CPatternEngine::ExpandWhile(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                 CString* statementText, int dataRow, const CString& builtInText)
{
    const CString original = *statementText;
    CString rest = statementText->Mid(codeLength);

    CString condition;
    int conditionEnd = 0;
    if (!ReadCondition("WHILE", m_strMarkerW, 28,
                       "In the pattern file, a 'WHILE Statement' is wrong, Not find '%#W1853B/' in the following string:\n",
                       outputFile, produced, rest, &conditionEnd, condition))
        return FALSE;
    rest.Delete(0, conditionEnd);

    int end = FindBlockEnd(patternFile, outputFile, &rest, kPatternControlEndMark, CString());
    CString body = end >= 0 ? rest.Left(end) : rest;
    body.Trim();
    CString tail = end >= 0 ? rest.Mid(end + 3) : CString();

    CString test = condition;
    int truth = EvaluateCondition(patternFile, outputFile, test, dataRow, CString());
    int passes = 0;
    while (m_nStopState == 0 && truth == 1) {
        // A condition that never turns false would repeat the body without end.
        if (++passes > s_limits.maxWhilePasses) {
            RaisePatternError(61, "In the pattern file, a 'WHILE Statement' has repeated its body " + IntToText(s_limits.maxWhilePasses) +
                                      " times and its condition still holds in the following string:\n" + PatternExcerpt(original, 100),
                              outputFile, produced);
            return FALSE;
        }
        if (!ChargeWhilePass(outputFile, produced, original))
            return FALSE;
        CString pass = body;
        if (!ExpandString(patternFile, outputFile, produced, &pass, dataRow, builtInText))
            return FALSE;
        TakeUpStop(&tail);
        if (m_nStopState > 0)
            return TRUE;
        test = condition;
        truth = EvaluateCondition(patternFile, outputFile, test, dataRow, CString());
    }
    if (truth < 0) {
        RaisePatternError(27, "In the pattern file, the condition is wrong in a 'While Statement' wrong: \n" + PatternExcerpt(original, 100),
                          outputFile, produced);
        return FALSE;
    }
    return TRUE;
}

// ---- VAR ----

BOOL CPatternEngine::ExpandVar(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                               CString* statementText, int /*dataRow*/, const CString& /*builtInText*/)
{
    CString rest = statementText->Mid(codeLength);
    int end = FindPartEnd(patternFile, outputFile, produced, rest, kPatternControlEndMark, 15,
                          "In the pattern file, a 'VAR Statement' is wrong, Not find its end symbol '%#/' in the following string:\n", rest);
    if (end < 0)
        return FALSE;
    CString list = rest.Left(end);

    // Declares one name; FALSE when the parameter table is full.
    auto declare = [&](CString candidate) -> BOOL {
        if (candidate.IsEmpty())
            return TRUE;
        if (!IsIdentifierText(candidate)) {
            ReportRemainText("Error ! The following string can not represent a variable: " + candidate);
            return TRUE;
        }
        if (m_nParameterCount + 1 >= kParameterPairs) {
            RaisePatternError(62, "In the pattern file, a 'VAR Statement' declares the variable '" + candidate +
                                      "' but the table of variables is full.",
                              outputFile, produced);
            return FALSE;
        }
        SetParameter(2 * m_nParameterCount, candidate);
        SetParameter(2 * m_nParameterCount + 1, CString());
        ++m_nParameterCount;
        return TRUE;
    };

    for (int comma = list.Find(','); comma > 0; comma = list.Find(',')) {
        CString candidate = list.Left(comma);
        candidate.Trim();
        list.Delete(0, comma + 1);
        if (!declare(candidate))
            return FALSE;
    }
    list.Trim();
    if (list.IsEmpty())
        return TRUE;
    if (!declare(list))
        return FALSE;
    SetParameter(2 * m_nParameterCount, CString());
    SetParameter(2 * m_nParameterCount + 1, CString());
    return TRUE;
}

// ---- REDUNDANT ----

namespace {

// The conversion name of a call name "theCnv.<conversion>", or FALSE when the call name has
// another shape. The "." is the first one outside double-quoted strings.
BOOL ConversionOfCall(CString callName, CString& conversion)
{
    callName.Trim();
    int dot = FindOutsideQuotes(callName, ".");
    if (dot < 0 || callName.Left(dot) != "theCnv")
        return FALSE;
    conversion = callName.Mid(dot + 1);
    return TRUE;
}

// The text with a conversion call applied directly to its inverse conversion reduced to the inner
// argument, or the text unchanged when it does not have that shape.
CString ReduceInverseConversions(const CString& text)
{
    int outerOpen = text.Find('(');
    if (outerOpen < 0)
        return text;
    CString outer;
    if (!ConversionOfCall(text.Left(outerOpen), outer))
        return text;
    int innerOpen = text.Find('(', outerOpen + 1);
    if (innerOpen < 0)
        return text;
    CString inner;
    if (!ConversionOfCall(text.Mid(outerOpen + 1, innerOpen - outerOpen - 1), inner))
        return text;
    int innerClose = text.Find(')', innerOpen + 1);
    if (innerClose < 0)
        return text;
    int outerClose = innerClose + 1;
    while (outerClose < text.GetLength() && (unsigned char)text[outerClose] <= ' ' && text[outerClose] != '\0')
        ++outerClose;
    if (text[outerClose] != ')')
        return text;
    int to = outer.Find("_To_");
    if (to < 0 || inner != outer.Mid(to + 4) + "_To_" + outer.Left(to))
        return text;
    return text.Mid(innerOpen + 1, innerClose - innerOpen - 1) + text.Mid(outerClose + 1);
}

} // namespace

BOOL CPatternEngine::ExpandRedundant(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                     CString* statementText, int dataRow, const CString& builtInText)
{
    CString expanded, tail;
    if (!ExpandStatementText(77, "In the pattern file, a 'REDUNDANT Statement' is wrong, Not find its end symbol '%#/' in the following string:\n",
                             TRUE, codeLength, patternFile, outputFile, produced, statementText, dataRow, builtInText, expanded, tail))
        return FALSE;
    *produced += ReduceInverseConversions(expanded);
    TakeUpStop(&tail);
    return TRUE;
}

// ---- UPPER, PROGRAMMING and CALCULATE ----

BOOL CPatternEngine::ExpandStatementText(int errorNumber, const CString& errorText, BOOL trim, int codeLength,
                                         FILE* patternFile, FILE* outputFile, CString* produced, CString* statementText,
                                         int dataRow, const CString& builtInText, CString& expanded, CString& tail)
{
    CString rest = statementText->Mid(codeLength);
    int end = FindPartEnd(patternFile, outputFile, produced, rest, kPatternControlEndMark, errorNumber, errorText, rest);
    if (end < 0)
        return FALSE;
    CString text = rest.Left(end);
    if (trim)
        text.Trim();
    tail = rest.Mid(end + 3);
    expanded.Empty();
    return ExpandString(patternFile, outputFile, &expanded, &text, dataRow, builtInText);
}

BOOL CPatternEngine::ExpandUpper(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                 CString* statementText, int dataRow, const CString& builtInText)
{
    CString expanded, tail;
    if (!ExpandStatementText(22, "In the pattern file, a 'UPPER Statement' is wrong, Not find its end symbol '%#/' in the following string:\n",
                             TRUE, codeLength, patternFile, outputFile, produced, statementText, dataRow, builtInText, expanded, tail))
        return FALSE;
    expanded.MakeUpper();
    *produced += expanded;
    TakeUpStop(&tail);
    return TRUE;
}

BOOL CPatternEngine::ExpandProgramming(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                       CString* statementText, int dataRow, const CString& builtInText)
{
    CString expanded, tail;
    if (!ExpandStatementText(23, "In the pattern file, a 'PROGRAMMING Statement' is wrong, Not find its end symbol '%#/' in the following string\n",
                             FALSE, codeLength, patternFile, outputFile, produced, statementText, dataRow, builtInText, expanded, tail))
        return FALSE;
    // The identifiers the patterns make hold the designer's names, Chinese ones as they are: the
    // compilers take them, so nobody is told.
    CString programmingName;
    MakeProgrammingNameQuietly(expanded, programmingName);
    *produced += programmingName;
    TakeUpStop(&tail);
    return TRUE;
}

BOOL CPatternEngine::ExpandCalculate(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                     CString* statementText, int dataRow, const CString& builtInText)
{
    CString expanded, tail;
    if (!ExpandStatementText(24, "In the pattern file, a 'CALCULATE Statement' is wrong, Not find its end symbol '%#/' in the following string\n",
                             FALSE, codeLength, patternFile, outputFile, produced, statementText, dataRow, builtInText, expanded, tail))
        return FALSE;
    TakeUpStop(&tail);
    if (m_nStopState > 0)
        return TRUE;
    CString value;
    if (!EvaluateArithmetic(patternFile, outputFile, value, expanded, dataRow, CString()))
        return FALSE;
    *produced += value;
    TakeUpStop(&tail);
    return TRUE;
}
