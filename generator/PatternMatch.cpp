// The statements that choose a text by comparing values or that give a variable a new value: the
// match and condition match statements, the copy and copy number statements, and the equivalence
// statement.

#include "generator/PatternEngine.h"

#include "generator/PatternText.h"

namespace {

const char* const kPatternMatchEndMark = "%#/";

// Turns the name part of a copy statement into the variable's name: "$#Name#" and "$#Name" give
// Name; a name part without "$#" is taken as it stands.
CString VariableNameOfPart(const CString& namePart)
{
    CString name = namePart;
    if (name.GetLength() > 2 && name.Left(2) == "$#") {
        name.Delete(0, 2);
        if (name.GetLength() > 0 && name[name.GetLength() - 1] == '#')
            name.Delete(name.GetLength() - 1, 1);
    }
    return name;
}

} // namespace

// ---- Match and condition match ----

BOOL CPatternEngine::ExpandMatch(BOOL conditionsOnly, int firstError, int codeLength, FILE* patternFile,
                                 FILE* outputFile, CString* produced, CString* statementText, int dataRow,
                                 const CString& builtInText)
{
    CString& text = *statementText;
    const CString matchEndText = "In the pattern file, a 'Match Statement' wrong, Not find its end symbol '%#/' in the following string: \n";
    auto fail = [&](int offset, const CString& message) {
        RaisePatternError(firstError + offset, message + PatternExcerpt(text, 100), outputFile, produced);
        produced->Empty();
        return FALSE;
    };
    auto find = [&](const CString& marker) { return FindBlockEndQuiet(patternFile, outputFile, &text, marker, CString()); };
    // The next case marker at depth 0; `isValueCase` tells its kind.
    auto findCase = [&](BOOL& isValueCase) {
        int x = find(m_strMarkerX);
        int y = find(m_strMarkerY);
        isValueCase = x >= 0 && (y < 0 || x < y);
        return isValueCase ? x : y;
    };

    text.Delete(0, codeLength);
    text.TrimLeft();

    CString subject;
    BOOL isValueCase = FALSE;
    int at = findCase(isValueCase);
    if (at < 0) {
        // Without cases the head is not even expanded: only a default body can be produced.
        int defaultAt = find(m_strMarkerZ);
        if (defaultAt >= 0) {
            text.Delete(0, defaultAt + m_nMarkerZLength);
            SkipSpacesAndLineBreak(text);
            int end = find(kPatternMatchEndMark);
            if (end < 0)
                return fail(4, matchEndText);
            CString body = text.Left(end);
            return ExpandString(patternFile, outputFile, produced, &body, dataRow, builtInText);
        }
        if (find(kPatternMatchEndMark) >= 0)
            return TRUE;
        return fail(5, matchEndText);
    }

    CString head = text.Left(at);
    head.Trim();
    if (!ExpandString(patternFile, outputFile, &subject, &head, dataRow, builtInText))
        return FALSE;
    text.Delete(0, at);
    TakeUpStop(&text);
    if (m_nStopState > 0)
        return TRUE;
    if (conditionsOnly)
        subject.Empty(); // the head runs only for what it does, its text is dropped

    for (;;) {
        at = findCase(isValueCase);
        text.Delete(0, at + (isValueCase ? m_nMarkerXLength : m_nMarkerYLength));
        SkipSpacesAndLineBreak(text);
        int bodyAt = find(m_strMarkerZ);
        if (bodyAt < 0)
            return fail(0, "In the pattern file, a 'Match Statement' wrong, Not find its 'Z2656G/' in the following string: \n");
        CString caseText = text.Left(bodyAt);
        caseText.Trim();
        text.Delete(0, bodyAt + m_nMarkerZLength);
        SkipSpacesAndLineBreak(text);

        CString expanded;
        if (!ExpandString(patternFile, outputFile, &expanded, &caseText, dataRow, builtInText))
            return FALSE;
        TakeUpStop(&text);
        if (m_nStopState > 0)
            return TRUE;
        CString test = !conditionsOnly && isValueCase ? "%#W3589E/" + subject + "%#W5782Q/" + expanded + "%#/" : expanded;
        int truth = EvaluateCondition(patternFile, outputFile, test, dataRow, CString());
        if (truth < 0)
            return FALSE;

        BOOL nextIsValueCase = FALSE;
        int next = findCase(nextIsValueCase);
        int defaultAt = find(m_strMarkerZ);
        int end = find(kPatternMatchEndMark);
        BOOL nextCounts = next >= 0 && next < defaultAt && next < end;
        BOOL defaultCounts = !nextCounts && defaultAt >= 0 && defaultAt < end;

        if (truth != 0) {
            int bodyEnd = nextCounts ? next : (defaultCounts ? defaultAt : end);
            if (bodyEnd < 0)
                return fail(1, matchEndText);
            CString body = text.Left(bodyEnd);
            if (!ExpandString(patternFile, outputFile, produced, &body, dataRow, builtInText))
                return FALSE;
            TakeUpStop(&text);
            return TRUE;
        }
        if (nextCounts) {
            text.Delete(0, next);
            continue;
        }
        if (defaultCounts) {
            text.Delete(0, defaultAt + m_nMarkerZLength);
            SkipSpacesAndLineBreak(text);
            end = find(kPatternMatchEndMark);
            if (end < 0)
                return fail(2, matchEndText);
            CString body = text.Left(end);
            if (!ExpandString(patternFile, outputFile, produced, &body, dataRow, builtInText))
                return FALSE;
            TakeUpStop(&text);
            return TRUE;
        }
        if (end >= 0)
            return TRUE;
        return fail(3, matchEndText);
    }
}

BOOL CPatternEngine::ExpandMatchStatement(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                          CString* statementText, int dataRow, const CString& builtInText)
{
    return ExpandMatch(FALSE, 29, codeLength, patternFile, outputFile, produced, statementText, dataRow, builtInText);
}

BOOL CPatternEngine::ExpandConditionMatchStatement(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                                   CString* statementText, int dataRow, const CString& builtInText)
{
    return ExpandMatch(TRUE, 35, codeLength, patternFile, outputFile, produced, statementText, dataRow, builtInText);
}

// ---- Copy and copy number ----

CPatternEngine::PartRead CPatternEngine::ReadCopyValue(FILE* patternFile, FILE* outputFile, CString* produced,
                                                       CString& text, int errorNumber, const CString& errorText,
                                                       const CString& statement, int dataRow,
                                                       const CString& builtInText, CString& value)
{
    int end = FindPartEnd(patternFile, outputFile, produced, text, kPatternMatchEndMark, errorNumber, errorText, statement);
    if (end < 0)
        return PartRead::Failed;
    CString valuePart = text.Left(end);
    valuePart.TrimLeft();
    text.Delete(0, end + 3);

    CString expanded;
    if (!ExpandString(patternFile, outputFile, &expanded, &valuePart, dataRow, builtInText))
        return PartRead::Failed;
    TakeUpStop(&text);
    if (m_nStopState > 0)
        return PartRead::Stopped;
    value = expanded;
    return PartRead::Read;
}

int CPatternEngine::FindCopyTarget(const CString& name) const
{
    for (int i = 0; i < m_nParameterCount && !Parameter(2 * i).IsEmpty(); ++i)
        if (Parameter(2 * i) == name)
            return i;
    return -1;
}

BOOL CPatternEngine::ExpandCopyStatement(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                         CString* statementText, int dataRow, const CString& builtInText)
{
    CString text = statementText->Mid(codeLength);
    const CString body = text;

    m_strCurrentMarker = "%#W5276F/";
    m_nCurrentMarkerLength = m_strCurrentMarker.GetLength();
    int separator = FindPartEnd(patternFile, outputFile, produced, text, m_strCurrentMarker, 45,
                                "In the pattern file, a 'COPY Statement' is wrong, Not find its '%#W5276F/' in the following string:\n", body);
    if (separator < 0)
        return FALSE;
    CString namePart = text.Left(separator);
    namePart.Trim();
    text.Delete(0, separator + m_nCurrentMarkerLength);

    CString value;
    PartRead read = ReadCopyValue(patternFile, outputFile, produced, text, 41,
                                  "In the pattern file, a 'COPY Statement' is wrong, Not find its end symbol '%#/' in the following string\n",
                                  body, dataRow, builtInText, value);
    if (read != PartRead::Read)
        return read == PartRead::Stopped;

    if (namePart.IsEmpty()) {
        RaisePatternError(42, "In the pattern file a 'COPY Statement' is wrong, Not find '$#variable Name#' brfoe '%#W5276F/' in the following string:\n" +
                                  PatternExcerpt(text, 100),
                          outputFile, produced);
        return FALSE;
    }
    for (const char* loopVariable : {"%#LOCALVARIABLE/%#/", "%#LOCALVARIABLE/ %#/", "%# LOCALVARIABLE/%#/", "%#Z6342L/%#/"}) {
        if (namePart.Find(loopVariable) == 0) {
            RaisePatternError(91, "A system statement '%#LOCALVA/' can not be located before '%#W5276F/' in the following string:\n" +
                                      PatternExcerpt(text, 100),
                              outputFile, produced);
            return FALSE;
        }
    }
    CString name = VariableNameOfPart(namePart);
    int pair = FindCopyTarget(name);
    if (pair >= 0) {
        SetParameter(2 * pair + 1, value);
        return TRUE;
    }
    RaisePatternError(44, "In the pattern file, we can not find a definitionin of the variable '" + name +
                              "' which is located at the begining of string: [" + PatternTextHead(body, 512) + "]",
                      outputFile, produced);
    return FALSE;
}

BOOL CPatternEngine::ExpandCopyNumberStatement(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                               CString* statementText, int dataRow, const CString& builtInText)
{
    CString text = statementText->Mid(codeLength);
    const CString body = text;

    int separator = FindPartEnd(patternFile, outputFile, produced, text, "%#Z7448E/", 50,
                                "In the pattern file, a 'COPY Statement' is wrong, Not find its '%#Z7448E/' in the following string:\n", body);
    if (separator < 0)
        return FALSE;
    CString namePart = text.Left(separator);
    namePart.Trim();
    text.Delete(0, separator + 9);
    if (namePart.IsEmpty()) {
        RaisePatternError(46, "In the pattern file, a 'COPY Statement' is wrong, Not find '$#variable Name#' in the following string:\n" +
                                  PatternExcerpt(text, 100),
                          outputFile, produced);
        return FALSE;
    }
    CString name = VariableNameOfPart(namePart);
    int pair = FindCopyTarget(name);
    if (pair < 0) {
        RaisePatternError(49, "In the pattern file, we can not find a definitionin of the variable '" + name +
                                  "' which is located at the begining of string: \n[" + PatternTextHead(body, 512) + "]",
                          outputFile, produced);
        return FALSE;
    }

    CString expanded;
    PartRead read = ReadCopyValue(patternFile, outputFile, produced, text, 48,
                                  "In the pattern file, a 'COPY Statement' is wrong, Not find its end symbol '%#/' in the following string:\n",
                                  body, dataRow, builtInText, expanded);
    if (read != PartRead::Read)
        return read == PartRead::Stopped;
    CString value;
    if (!EvaluateArithmetic(patternFile, outputFile, value, expanded, dataRow, CString()))
        return FALSE;
    // A stop met inside the calculation leaves no value to store.
    if (m_nStopState > 0)
        return TRUE;
    SetParameter(2 * pair + 1, value);
    return TRUE;
}

// ---- Equivalence ----

BOOL CPatternEngine::ExpandEquivalenceStatement(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                                CString* statementText, int dataRow, const CString& builtInText)
{
    const CString missingVariableText = "In the pattern file a 'Equivalence Statement' is wrong, Not find '$#variable Name#' in the following string:\n";
    const CString leftMissingText =
        "In the pattern file, a 'Equivalence Statement' is wrong, Not find its '%#W5782Q/' in the following string:\n";
    const CString rightMissingText =
        "In the pattern file, a 'Equivalence Statement' is wrong, Not find its end symbol '%#/' in the following string:\n";
    const PartErrors leftErrors = {54, leftMissingText, 51, [&] { return missingVariableText; }};
    const PartErrors rightErrors = {53, rightMissingText, 52, [&] { return missingVariableText; }};
    // The parts are read where they stand in the statement's text, which the errors quote as it began.
    CString text = statementText->Mid(codeLength);
    int pos = 0;

    CString leftValue, rightValue;
    PartRead read = ReadStatementPart(patternFile, outputFile, produced, text, &pos, "%#W5782Q/", text, 0, leftErrors,
                                      dataRow, builtInText, leftValue);
    if (read != PartRead::Read)
        return read == PartRead::Stopped;
    read = ReadStatementPart(patternFile, outputFile, produced, text, &pos, kPatternMatchEndMark, text, 0, rightErrors, dataRow,
                             builtInText, rightValue);
    if (read != PartRead::Read)
        return read == PartRead::Stopped;
    *produced += leftValue == rightValue ? "1" : "0";
    return TRUE;
}
