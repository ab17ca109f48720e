// The short statements of the pattern language: the inline statements of group-data loops (row
// number, inner row count, loop variable, stop), the two-part statements that test or cut text,
// and their reader.

#include "generator/PatternEngine.h"

#include "common/TextConversions.h"
#include "generator/PatternText.h"

namespace {

const char* const kPatternLoopStatementsEndMark = "%#/";
// The separators and end mark of the two-part statements, made once: the cut statements stand in
// many conditions that every row of a loop repeats.
const CString kEndMarkText = kPatternLoopStatementsEndMark;
const CString kContainsSeparator = "%#Y7683I/";
const CString kCutSeparator = "%#W1853B/";

// The longest start of the text that is at most `count` wide, a character above ASCII counting
// two: the widths the double-byte code page gave. No character is split.
CString LeftByWidth(const CString& text, int count)
{
    int width = 0;
    int pos = 0;
    while (pos < text.GetLength()) {
        int next = NextCharPos(text, pos);
        int w = next - pos == 1 ? 1 : 2;
        if (width + w > count)
            break;
        width += w;
        pos = next;
    }
    return text.Left(pos);
}

// The longest end of the text that is at most `count` wide, counted as LeftByWidth does.
CString RightByWidth(const CString& text, int count)
{
    int width = 0;
    int pos = text.GetLength();
    while (pos > 0) {
        int previous = PrevCharPos(text, pos);
        int w = pos - previous == 1 ? 1 : 2;
        if (width + w > count)
            break;
        width += w;
        pos = previous;
    }
    return text.Mid(pos);
}

} // namespace

// ---- Inline statements of group-data loops ----

void CPatternEngine::SkipInlineStatement(int codeLength, FILE* patternFile, FILE* outputFile, CString* window)
{
    window->Delete(0, codeLength);
    int end = FindBlockEnd(patternFile, outputFile, window, kPatternLoopStatementsEndMark, CString());
    if (end >= 0)
        window->Delete(0, end + 3);
}

const CString& CPatternEngine::LoopVariable() const
{
    static const CString none;
    return m_nGroupLevel >= 0 ? m_strLoopVariable[m_nGroupLevel] : none;
}

BOOL CPatternEngine::ExpandRowNumber(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                     CString* window, int, const CString&)
{
    SkipInlineStatement(codeLength, patternFile, outputFile, window);
    // Outside every loop there is no row: nothing is produced.
    if (m_nGroupLevel >= 0)
        *produced += IntToText(m_nGroupRowNumber[m_nGroupLevel]);
    return TRUE;
}

BOOL CPatternEngine::ExpandInnerRowCount(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                         CString* window, int, const CString&)
{
    SkipInlineStatement(codeLength, patternFile, outputFile, window);
    int inner = m_nGroupLevel + 1;
    *produced += IntToText(inner < kGroupLevels ? m_nGroupRowNumber[inner] : 0);
    return TRUE;
}

BOOL CPatternEngine::ExpandLoopVariable(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                        CString* window, int, const CString&)
{
    SkipInlineStatement(codeLength, patternFile, outputFile, window);
    *produced += LoopVariable();
    return TRUE;
}

BOOL CPatternEngine::ReadLoopStatementText(int errorNumber, const CString& errorText, int codeLength, FILE* patternFile,
                                           FILE* outputFile, CString* produced, CString* window, int dataRow, CString& value)
{
    window->Delete(0, codeLength);
    int end = FindPartEnd(patternFile, outputFile, produced, *window, kPatternLoopStatementsEndMark, errorNumber, errorText, *window);
    if (end < 0)
        return FALSE;
    CString text = window->Left(end);
    text.Trim();
    window->Delete(0, end + 3);
    value.Empty();
    return ExpandString(patternFile, outputFile, &value, &text, dataRow, CString());
}

BOOL CPatternEngine::SetLoopVariable(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                     CString* window, int dataRow, const CString&)
{
    CString value;
    if (!ReadLoopStatementText(81, "In the pattern file, a 'LOOPVAR=' statement is wrong, Not find its end symbol '%#/' in the following string:\n",
                               codeLength, patternFile, outputFile, produced, window, dataRow, value))
        return FALSE;
    // Outside every loop there is no loop variable to set.
    if (m_nGroupLevel >= 0)
        m_strLoopVariable[m_nGroupLevel] = value;
    return TRUE;
}

BOOL CPatternEngine::CompareLoopVariable(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                         CString* window, int dataRow, const CString&)
{
    CString value;
    if (!ReadLoopStatementText(82, "In the pattern file, a 'LOOPVAR==' statement is wrong, Not find its end symbol '%#/' in the following string:\n",
                               codeLength, patternFile, outputFile, produced, window, dataRow, value))
        return FALSE;
    *produced += value == LoopVariable() ? "1" : "0";
    return TRUE;
}

BOOL CPatternEngine::ExpandStop(int codeLength, FILE* patternFile, FILE* outputFile, CString*, CString* window,
                                int, const CString&)
{
    SkipInlineStatement(codeLength, patternFile, outputFile, window);
    int loopMark = window->Find("$#/");
    if (loopMark == 0 || (loopMark > 0 && (*window)[loopMark - 1] != '\\')) {
        window->Delete(0, loopMark);
    } else {
        m_nStopState = 1;
        window->Empty();
    }
    return TRUE;
}

// ---- Two-part statements ----

CPatternEngine::PartRead CPatternEngine::ReadStatementPart(FILE* patternFile, FILE* outputFile, CString* produced,
                                                           CString& text, int* from, const CString& marker,
                                                           const CString& statement, int statementFrom,
                                                           const PartErrors& errors, int dataRow,
                                                           const CString& builtInText, CString& value)
{
    int at = FindPartEnd(patternFile, outputFile, produced, text, marker, errors.missingNumber, errors.missingText,
                         statement, *from, statementFrom);
    if (at < 0)
        return PartRead::Failed;
    CString part = text.Mid(*from, at);
    *from += at + marker.GetLength();
    CString expanded;
    if (!ExpandString(patternFile, outputFile, &expanded, &part, dataRow, builtInText)) {
        RaisePatternError(errors.failedNumber, errors.failedText() + PatternExcerpt(text.Mid(*from), 100), outputFile,
                          produced);
        return PartRead::Failed;
    }
    TakeUpStopFrom(&text, from);
    if (m_nStopState > 0)
        return PartRead::Stopped;
    expanded.Trim();
    value = std::move(expanded);
    return PartRead::Read;
}

BOOL CPatternEngine::ReadTwoPartStatement(const CString& head, const CString& separator, const CString& endMark,
                                          CString& first, CString& second, CString& statementText, int from,
                                          int dataRow)
{
    // The parts are read where they stand; the statement text as it began is quoted by an error
    // from `from` on, and what was read is cut off the text once, whichever way the reading ends.
    int pos = from;
    struct CutRead
    {
        CString& text;
        const int& pos;
        ~CutRead() { text.Delete(0, pos); }
    } cut{statementText, pos};
    // The errors of these statements go to the notice only: no produced text is written out.
    static const CString kFirstMissing =
        "In the pattern file, a 'Equivalence Statement' is wrong, Not find its '%#W5782Q/' in the following string:\n";
    static const CString kSecondMissing =
        "In the pattern file, a 'COPY Statement' is wrong, Not find its end symbol '%#/' in the following string\n";
    static const CString kSecondFailed =
        "In the pattern file a 'Equivalence Statement' is wrong, Not find '$#variable Name#' in the following string:\n";
    const PartErrors firstErrors = {59, kFirstMissing, 56, [&] {
                                        return "In the pattern file, a '" + head + "' statement is wrong: Not find '" +
                                               separator + "' in the following string:\n";
                                    }};
    const PartErrors secondErrors = {58, kSecondMissing, 57, [] { return kSecondFailed; }};
    CString firstExpanded, secondExpanded;
    PartRead read = ReadStatementPart(m_pPatternFile, m_pOutputFile, nullptr, statementText, &pos, separator,
                                      statementText, from, firstErrors, dataRow, CString(), firstExpanded);
    if (read != PartRead::Read)
        return read == PartRead::Stopped;
    read = ReadStatementPart(m_pPatternFile, m_pOutputFile, nullptr, statementText, &pos, endMark, statementText, from,
                             secondErrors, dataRow, CString(), secondExpanded);
    if (read != PartRead::Read)
        return read == PartRead::Stopped;
    first = std::move(firstExpanded);
    second = std::move(secondExpanded);
    return TRUE;
}

BOOL CPatternEngine::ExpandContains(int codeLength, FILE*, FILE*, CString* produced, CString* statementText,
                                    int dataRow, const CString&)
{
    CString head = "%#" + statementText->Left(codeLength);
    CString sought, text;
    ReadTwoPartStatement(head, kContainsSeparator, kEndMarkText, sought, text, *statementText, codeLength, dataRow);
    *produced += sought.IsEmpty() || text.Find(sought) >= 0 ? "1" : "0";
    return TRUE;
}

BOOL CPatternEngine::ExpandCut(BOOL fromLeft, int codeLength, CString* produced, CString* statementText, int dataRow)
{
    CString head = "%#" + statementText->Left(codeLength);
    CString count, text;
    ReadTwoPartStatement(head, kCutSeparator, kEndMarkText, count, text, *statementText, codeLength, dataRow);
    if (m_nStopState > 0)
        return TRUE;
    // A count that is no number fails this expansion; it never ends the program.
    if (!IsNumberText(count)) {
        RaisePatternError(67, "In the pattern file, the count of a '" + head + "' statement is not a number: '" + count + "'",
                          m_pOutputFile, produced);
        return FALSE;
    }
    int n = TextToInt(count);
    *produced += fromLeft ? LeftByWidth(text, n) : RightByWidth(text, n);
    return TRUE;
}

BOOL CPatternEngine::ExpandLeft(int codeLength, FILE*, FILE*, CString* produced, CString* statementText, int dataRow,
                                const CString&)
{
    return ExpandCut(TRUE, codeLength, produced, statementText, dataRow);
}

BOOL CPatternEngine::ExpandRight(int codeLength, FILE*, FILE*, CString* produced, CString* statementText, int dataRow,
                                 const CString&)
{
    return ExpandCut(FALSE, codeLength, produced, statementText, dataRow);
}
