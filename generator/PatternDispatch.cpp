// Statements of the pattern language: where a statement ends, which handler takes it, and the
// search for the markers that divide a statement into parts.

#include "generator/PatternEngine.h"

#include "generator/PatternText.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kStatementSearchLimit = 995000;

// Codes that divide a statement into parts; they open no block of their own.
const char* const kMarkerCodes[] = {"Y3464T/", "Z0378E/", "W1853B/", "X8454C/", "Y6789I/", "Z2656G/",
                                    "W5276F/", "X6732T/", "Y7683I/", "Z7448E/", "W5782Q/"};

// The seven bytes of a code as one number, for comparing a code with all the markers at once.
uint64_t CodeNumber(const char* code)
{
    uint64_t number = 0;
    std::memcpy(&number, code, 7);
    return number;
}

BOOL IsMarkerCode(const char* code, int length)
{
    // Every marker is a letter W to Z, five characters and "/".
    if (length != 7 || code[6] != '/' || code[0] < 'W' || code[0] > 'Z')
        return FALSE;
    static const auto kMarkerNumbers = [] {
        std::array<uint64_t, std::size(kMarkerCodes)> numbers{};
        for (size_t i = 0; i < numbers.size(); ++i)
            numbers[i] = CodeNumber(kMarkerCodes[i]);
        return numbers;
    }();
    const uint64_t number = CodeNumber(code);
    for (uint64_t marker : kMarkerNumbers)
        if (number == marker)
            return TRUE;
    return FALSE;
}

// How the "%#" at `at` changes the nesting depth: its code (the text after "%#" up to and
// including the first "/", or "/" when none follows) closes a level when it is "/", leaves the
// level alone when it is a marker, and opens a level otherwise.
int NestingStep(const CString& text, int at)
{
    const char* data = text.GetString();
    const int length = text.GetLength();
    const int from = at + 2;
    int slash = -1;
    if (from < length) {
        const void* found = std::memchr(data + from, '/', (size_t)(length - from));
        slash = found ? (int)((const char*)found - data) : -1;
    }
    if (slash < 0 || slash == from)
        return -1;
    return IsMarkerCode(data + from, slash - at - 1) ? 0 : 1;
}

BOOL StartsWithAt(const CString& text, int at, const CString& sought)
{
    return text.Str().compare((size_t)at, (size_t)sought.GetLength(), sought.Str()) == 0;
}

typedef BOOL (CPatternEngine::*StatementHandler)(int, FILE*, FILE*, CString*, CString*, int, const CString&);

struct StatementEntry
{
    const char* code;
    StatementHandler handler;
};

// The statements that work on the remaining window itself, before any block is matched.
const StatementEntry kEarlyStatements[] = {
    {"X7543L/", &CPatternEngine::ExpandInnerRowCount}, {"Y7893L/", &CPatternEngine::ExpandRowNumber},
    {"Z6342L/", &CPatternEngine::ExpandLoopVariable},  {"W7832E/", &CPatternEngine::SetLoopVariable},
    {"X7834Q/", &CPatternEngine::CompareLoopVariable}, {"Y1206B/", &CPatternEngine::ExpandStop},
};

// The statements that are handed their matched block.
const StatementEntry kBlockStatements[] = {
    {"X1273I/", &CPatternEngine::ExpandIf},
    {"Z4810W/", &CPatternEngine::ExpandWhile},
    {"Y3891V/", &CPatternEngine::ExpandVar},
    {"X1346R/", &CPatternEngine::ExpandRedundant},
    {"X3692U/", &CPatternEngine::ExpandUpper},
    {"Y1663P/", &CPatternEngine::ExpandProgramming},
    {"W4529C/", &CPatternEngine::ExpandCalculate},
    {"W3476M/", &CPatternEngine::ExpandMatchStatement},
    {"X4659S/", &CPatternEngine::ExpandConditionMatchStatement},
    {"Y0632C/", &CPatternEngine::ExpandCopyStatement},
    {"Z1437I/", &CPatternEngine::ExpandCopyNumberStatement},
    {"W3589E/", &CPatternEngine::ExpandEquivalenceStatement},
    {"X2348F/", &CPatternEngine::ExpandContains},
    {"Z7849L/", &CPatternEngine::ExpandLeft},
    {"W0336R/", &CPatternEngine::ExpandRight},
    {"X6992I/", &CPatternEngine::DropStatement},
    {"Y1277O/", &CPatternEngine::DropStatement},
    {"Z9447P/", &CPatternEngine::DropStatement},
    {"W2037Q/", &CPatternEngine::DropStatement},
    {"Y2048C/", &CPatternEngine::DropStatement},
    {"Y0853E/", &CPatternEngine::DropStatement},
    {"Z1843E/", &CPatternEngine::DropStatement},
    {"Y2605T/", &CPatternEngine::DropStatement},
    {"Z2653D/", &CPatternEngine::DropStatement},
};

StatementHandler FindHandler(const StatementEntry* table, size_t count, const CString& code)
{
    // Every code of the tables is seven characters long; the code is compared byte by byte, as
    // its first NUL would end it.
    if (code.GetLength() != 7 || std::memchr(code.GetString(), '\0', 7))
        return nullptr;
    for (size_t i = 0; i < count; ++i)
        if (std::memcmp(code.GetString(), table[i].code, 7) == 0)
            return table[i].handler;
    return nullptr;
}

} // namespace

BOOL CPatternEngine::DispatchStatement(FILE* patternFile, FILE* outputFile, int position, CString* produced,
                                       CString* window, int dataRow, const CString& /*builtInText*/)
{
    return DispatchStatementAt(patternFile, outputFile, 0, position, produced, window, dataRow);
}

BOOL CPatternEngine::DispatchStatementAt(FILE* patternFile, FILE* outputFile, int from, int position,
                                         CString* produced, CString* window, int dataRow)
{
    produced->Str().append(window->GetString() + from, (size_t)(position - from));
    // The statement's code begins behind the "%#"; the window is read from there on and cut once
    // the statement has been taken. A statement of an IF chain is most of the window, so every
    // cut of the front moved nearly all of it.
    const int start = position + 2;
    int slash = window->Find('/', start);
    CString code = slash >= 0 ? window->Mid(start, slash + 1 - start) : CString("/");
    const int codeLength = code.GetLength();
    const CString noBuiltInText;

    if (StatementHandler early = FindHandler(kEarlyStatements, std::size(kEarlyStatements), code)) {
        window->Delete(0, start);
        return (this->*early)(codeLength, patternFile, outputFile, produced, window, dataRow, noBuiltInText);
    }

    if (code == "/") {
        window->Delete(0, start);
        RaisePatternError(14, "In the pattern file, the redundant '%#/' has no its head part in the following string:\n" +
                                  PatternExcerpt(*window, 100),
                          outputFile, produced);
        return FALSE;
    }

    // A statement of a text that every row of the loop repeats: its end is searched once.
    const int textId = KeyedTextId(window);
    const int keyLength = window->GetLength() - start;
    int length = 0; // of the statement, from `start`
    if (IsMarkerCode(code, codeLength)) {
        // A marker where a statement is expected: only its first character goes, the rest of the
        // code later reaches the output as plain text.
        length = 1;
    } else if (int kept = textId >= 0 ? RowCacheFind(RowCacheKey(textId, kStatementEnd, keyLength)) : -1; kept >= 0) {
        length = kept;
    } else {
        int depth = 1;
        int at = window->Find("%#", start);
        for (;;) {
            if (at < 0 || at - start > kStatementSearchLimit) {
                window->Delete(0, start);
                RaisePatternError(13, "In the pattern file, not find the  corresponding '%#/' in the following string:\n[%#/" +
                                          PatternTextHead(*window, 512) + "]",
                                  outputFile, produced);
                return FALSE;
            }
            depth += NestingStep(*window, at);
            if (depth == 0)
                break;
            at = window->Find("%#", at + 2);
        }
        length = (*window)[at + 2] == '/' ? at + 3 - start : window->GetLength() - start;
        if (textId >= 0)
            m_pRowCache->entries[RowCacheKey(textId, kStatementEnd, keyLength)] = length;
    }
    StatementHandler handler = FindHandler(kBlockStatements, std::size(kBlockStatements), code);
    if (!handler)
        handler = &CPatternEngine::DropBlock;
    const int taken = start + length;
    const int cut = taken + SpacesAndLineBreakLength(*window, taken);
    CString statement;
    m_nStatementOffset = 0;
    if (handler == &CPatternEngine::ExpandIf && cut >= window->GetLength()) {
        // The IF statement is all that is left of the window (the rest of a chain of IF
        // statements): the window is taken over whole and read from where the statement begins.
        statement = std::move(*window);
        window->Empty();
        statement.Str().resize((size_t)taken);
        m_nStatementOffset = start;
    } else {
        statement = window->Mid(start, length);
        window->Delete(0, cut);
    }

    m_nStatementId = textId >= 0 ? RowCacheId(RowCacheKey(textId, kStatementId, keyLength)) : -1;
    return (this->*handler)(codeLength, patternFile, outputFile, produced, &statement, dataRow, noBuiltInText);
}

int CPatternEngine::KeyedTextId(const CString* text) const
{
    if (!m_pRowCache)
        return -1;
    for (auto it = m_keyedTexts.rbegin(); it != m_keyedTexts.rend(); ++it)
        if (it->text == text)
            return it->id;
    return -1;
}

int CPatternEngine::RowCacheFind(uint64_t key) const
{
    auto found = m_pRowCache->entries.find(key);
    return found == m_pRowCache->entries.end() ? -1 : found->second;
}

int CPatternEngine::RowCacheId(uint64_t key)
{
    auto [it, added] = m_pRowCache->entries.try_emplace(key, 0);
    if (added)
        it->second = ++m_pRowCache->nextId;
    return it->second;
}

int CPatternEngine::FindBlockEndAt(FILE* outputFile, const CString& text, const CString& marker, BOOL quiet)
{
    return FindBlockEndFrom(outputFile, text, 0, marker, quiet);
}

int CPatternEngine::FindBlockEndFrom(FILE* outputFile, const CString& text, int from, const CString& marker, BOOL quiet)
{
    int current = text.Find("%#", from);
    if (current < 0)
        return -1;
    if (StartsWithAt(text, current, marker))
        return current - from;
    int depth = 0;
    for (;;) {
        depth += NestingStep(text, current);
        int next = text.Find("%#", current + 2);
        if (next < 0 || next - from + (next - current - 2) > kStatementSearchLimit) {
            if (!quiet) {
                const CString searched = from == 0 ? text : text.Mid(from);
                RaisePatternError(55, "In the pattern file, we can not find the corresponding  end '%$/' of '" + marker +
                                          "' in the following string: \n" + PatternExcerpt(searched, 100),
                                  outputFile, &searched);
            }
            return -1;
        }
        if (depth < 0)
            return -1;
        if (depth == 0 && StartsWithAt(text, next, marker))
            return next - from;
        current = next;
    }
}

int CPatternEngine::FindBlockEnd(FILE* /*patternFile*/, FILE* outputFile, CString* text, CString marker, const CString& /*unused*/)
{
    return FindBlockEndAt(outputFile, *text, marker, FALSE);
}

int CPatternEngine::FindBlockEndQuiet(FILE* /*patternFile*/, FILE* outputFile, CString* text, CString marker, const CString& /*unused*/)
{
    return FindBlockEndAt(outputFile, *text, marker, TRUE);
}

int CPatternEngine::FindPartEnd(FILE* /*patternFile*/, FILE* outputFile, CString* produced, const CString& text,
                                const CString& marker, int errorNumber, const CString& errorText, const CString& quoted,
                                int from, int quotedFrom)
{
    int at = FindBlockEndFrom(outputFile, text, from, marker, FALSE);
    if (at < 0)
        RaisePatternError(errorNumber, errorText + PatternExcerpt(quotedFrom == 0 ? quoted : quoted.Mid(quotedFrom), 100),
                          outputFile, produced);
    return at;
}

int CPatternEngine::FindPartEndFrom(FILE* outputFile, CString* produced, const CString& text, int from,
                                    const CString& marker, int errorNumber, const CString& errorText)
{
    return FindPartEnd(nullptr, outputFile, produced, text, marker, errorNumber, errorText, text, from, from);
}

BOOL CPatternEngine::DropStatement(int, FILE*, FILE*, CString*, CString*, int, const CString&)
{
    return TRUE;
}

BOOL CPatternEngine::DropBlock(int, FILE*, FILE*, CString*, CString*, int, const CString&)
{
    return TRUE;
}
