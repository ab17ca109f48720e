// The parameter text of a pattern (name/value entries and field functions), its group-data loops
// and its variables.

#include "generator/PatternEngine.h"

#include "common/TextConversions.h"
#include "common/TextFiles.h"
#include "generator/ByteScan.h"
#include "generator/PatternText.h"
#include "generator/GenerationReport.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const kEndRowMark = "%%%%%";

// Finds the ";" of a parameter text in order (cells are mostly a few bytes long, and a search of
// its own for each spent more than the rest of reading them).
class CSemicolonScan
{
public:
    CSemicolonScan(const char* data, int length) : m_data(data), m_scan(data, (size_t)std::max(length, 0), ';') {}

    // Position of the first ";" at or after `from`, or -1.
    int Next(int from) { return (int)m_scan.Next((size_t)from); }
    // Position of the first ";" at or after `from` that has no "\" directly before it, or -1;
    // `escaped` tells whether a "\;" was passed on the way. The text read begins at `start`: a
    // ";" there has nothing before it.
    int NextUnescaped(int from, int start, BOOL* escaped)
    {
        for (int at = Next(from); at >= 0; at = Next(at + 1)) {
            if (at == start || m_data[at - 1] != '\\')
                return at;
            if (escaped)
                *escaped = TRUE;
        }
        return -1;
    }

private:
    const char* m_data;
    CByteScan m_scan;
};

// The first ";" at or after `from` that has no "\" directly before it, as CSemicolonScan finds it.
int FindUnescapedSemicolon(const char* data, int length, int from, BOOL* escaped = nullptr, int start = 0)
{
    return CSemicolonScan(data, length).NextUnescaped(from, start, escaped);
}

// Where the name at `from` of a parameter text ends: the first "=", "(" or ";", -1 when there is
// none. These are ASCII bytes, which always begin a character, so the byte search finds what the
// character search of FindOneOf finds.
int FindNameEnd(const char* data, int length, int from)
{
    for (int at = from; at < length; ++at)
        if (data[at] == '=' || data[at] == '(' || data[at] == ';')
            return at;
    return -1;
}

BOOL IsSpaceByte(char c)
{
    return (unsigned char)c <= ' ' && c != '\0';
}

inline BOOL IsTrimmedSpace(char c)
{
    // A blank, or one of "\t", "\n", "\v", "\f" and "\r", which follow one another.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The text between `start` and `end`, trimmed as CString::Trim trims.
CString TrimmedSpan(const CString& text, int start, int end)
{
    while (start < end && IsTrimmedSpace(text[start]))
        ++start;
    while (end > start && IsTrimmedSpace(text[end - 1]))
        --end;
    return CString(text.GetString() + start, end - start);
}

// Copies a piece of a loop body's output. Most pieces are a few bytes long: these are copied with
// fixed-size moves (two that may overlap), which cost less than a call to memcpy; no byte outside
// the piece is read or written.
inline void CopyPiece(char* to, const char* from, size_t n)
{
    if (n >= 16) {
        std::memcpy(to, from, n);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

// A value or cell as stored, from the text between `start` and `end`: trimmed, and every "\;"
// made ";" (`escaped` says whether there is one).
CString TidyValue(const CString& text, int start, int end, BOOL escaped)
{
    while (start < end && IsTrimmedSpace(text[start]))
        ++start;
    while (end > start && IsTrimmedSpace(text[end - 1]))
        --end;
    CString value(text.GetString() + start, end - start);
    if (escaped)
        value.Replace("\\;", ";");
    return value;
}

} // namespace

// ---- Parameter text ----

BOOL CPatternEngine::ParseParameterText(CString text)
{
    // The entries are read with a cursor: the text is never cut from the front. The cells of the
    // field functions name their places in it; it becomes the table's source once read (moved,
    // not copied), whether the reading ends well or not.
    auto readEntries = [this, &text]() {
        const int length = text.GetLength();
        int pos = 0;
        if (length > 0) {
            for (;;) {
                while (pos < length && IsTrimmedSpace(text[pos]))
                    ++pos;
                int at = FindNameEnd(text.GetString(), length, pos);
                if (at < 0 || text[at] == ';')
                    break;
                BOOL ok = text[at] == '=' ? ParseParameterLine(text, &pos) : ParseFieldFunction(text, &pos);
                if (!ok)
                    return FALSE;
            }
        }
        SetParameter(2 * m_nParameterCount, CString());
        SetParameter(2 * m_nParameterCount + 1, CString());
        SetFieldRow(m_nFieldRowCount, {kEndRowMark, kEndRowMark});
        return TRUE;
    };
    const BOOL read = readEntries();
    m_pFieldRows->SetSource(std::move(text.Str()));
    return read;
}

BOOL CPatternEngine::ParseParameterLine(const CString& text, int* pos)
{
    const int start = *pos;
    int equals = text.Find('=', start);
    if (equals < 0)
        equals = start - 1; // as Find gave -1 on the rest of the text
    CString name = TrimmedSpan(text, start, std::max(equals, start));
    BOOL escaped = FALSE;
    int end = FindUnescapedSemicolon(text.GetString(), text.GetLength(), equals + 1, &escaped, start);
    // The value is taken from where it stands, tidied on the way.
    const int valueEnd = end >= 0 ? end : text.GetLength();
    *pos = end >= 0 ? end + 1 : text.GetLength();
    if (name.IsEmpty())
        return TRUE;
    if (m_nParameterCount + 1 >= kParameterPairs) {
        RaisePatternError(62, "In its DATA file, there are more than " + IntToText(kParameterPairs - 1) +
                                  " name/value entries; the entry '" + name + "' has no room.",
                          nullptr, nullptr);
        return FALSE;
    }
    SetParameter(2 * m_nParameterCount, std::move(name));
    SetParameter(2 * m_nParameterCount + 1, TidyValue(text, std::min(equals + 1, valueEnd), valueEnd, escaped));
    ++m_nParameterCount;
    return TRUE;
}

BOOL CPatternEngine::ParseFieldFunction(const CString& text, int* pos)
{
    int columnCount = 0;
    CString name;
    if (!ParseFieldFunctionHeader(&columnCount, &name, text, pos))
        return FALSE;
    return ParseFieldFunctionRows(&columnCount, text, pos, name);
}

BOOL CPatternEngine::ParseFieldFunctionHeader(int* columnCount, CString* name, const CString& text, int* pos)
{
    const int start = *pos;
    int open = text.Find('(', start);
    if (open < 0)
        open = start - 1; // as Find gave -1 on the rest of the text
    *name = TrimmedSpan(text, start, std::max(open, start));
    int close = text.Find(')', open + 1);
    // The column list, read in place: the names between its commas, trimmed.
    const char* const data = text.GetString();
    const int listStart = std::min(open + 1, text.GetLength());
    const int listEnd = close >= 0 ? close : text.GetLength();

    int row = m_nFieldRowCount;
    if (row + 1 >= s_limits.maxFieldRows) {
        RaisePatternError(63, "In its DATA file, the field functions hold more than " + IntToText(s_limits.maxFieldRows - 1) +
                                  " rows; the field function '" + *name + "' has no room.",
                          nullptr, nullptr);
        return FALSE;
    }
    int columns = 1;
    for (int at = listStart; at < listEnd; ++at)
        if (data[at] == ',')
            ++columns;
    // Cell 0 holds the name and the cell after the last column stays empty.
    if (columns + 2 > kCellsPerRow) {
        RaisePatternError(64, "In its DATA file, the field function '" + *name + "' has more than " +
                                  IntToText(kCellsPerRow - 2) + " columns.",
                          nullptr, nullptr);
        return FALSE;
    }
    // The cells name their places in the text, which the table keeps as its source once it is read.
    m_pFieldRows->BeginRow(row);
    int nameStart = start;
    while (nameStart < std::max(open, start) && IsTrimmedSpace(data[nameStart]))
        ++nameStart;
    m_pFieldRows->AddCellRef({~nameStart, name->GetLength()});
    for (int from = listStart;;) {
        int comma = from;
        while (comma < listEnd && data[comma] != ',')
            ++comma;
        int first = from, last = comma;
        while (first < last && IsTrimmedSpace(data[first]))
            ++first;
        while (last > first && IsTrimmedSpace(data[last - 1]))
            --last;
        m_pFieldRows->AddCellRef({~first, last - first});
        if (comma >= listEnd)
            break;
        from = comma + 1;
    }
    m_pFieldRows->AddCellRef({~listEnd, 0});
    m_pFieldRows->EndRow();
    *columnCount = columns + 1;
    ++m_nFieldRowCount;

    int after = close >= 0 ? close + 1 : text.GetLength();
    int lineFeed = text.Find('\n', after);
    int lineEnd = lineFeed >= 0 ? lineFeed : text.GetLength();
    BOOL blank = TRUE;
    for (int i = after; i < lineEnd && blank; ++i)
        blank = IsSpaceByte(text[i]);
    *pos = blank && lineFeed >= 0 ? lineFeed + 1 : after;
    return TRUE;
}

BOOL CPatternEngine::ParseFieldFunctionRows(int* columnCount, const CString& text, int* cursor, const CString& name)
{
    const int start = *cursor;
    int semicolon = text.Find(';', start);
    int lineFeed = text.Find('\n', start);
    if (semicolon < 0 || lineFeed < 0 || lineFeed < semicolon)
        return TRUE;

    const int headerRow = m_nFieldRowCount - 1;
    const int columns = *columnCount - 1;
    CString headerText;
    AssignIntText(headerRow, headerText);
    const char* const data = text.GetString();
    const int length = text.GetLength();
    // The text is the parameter text that the table keeps as its source once it is read: a cell
    // that stands there as it is is named by its place, not copied.
    const CFieldRowTable::CellRef headerCell = m_pFieldRows->StoreText(headerText.GetString(), headerText.GetLength());
    // The rows are read in one pass with a cursor, each row's cells gathered first and put into
    // the table together: cell 0 stays empty, cell N+1 links the row to its header.
    int pos = start;
    BOOL ok = TRUE;
    m_pFieldRows->Reserve((length - start) / 4, (length - start) / (2 * columns + 2));
    CFieldRowTable::CellRef cells[kCellsPerRow];
    cells[0] = {0, 0};
    // The first ";" at or after pos: the end of the row's first cell, found when the row before
    // was checked for one.
    CSemicolonScan semicolons(data, length);
    int next = semicolon;
    for (;;) {
        const int row = m_nFieldRowCount;
        BOOL rowEnded = FALSE;
        for (int c = 1; c <= columns; ++c) {
            int end = c == 1 ? next : semicolons.Next(pos);
            // Most cells have no spaces around them but the blanks that follow the ";" before them,
            // and no "\;" in them: their place is all there is to take. The others are read below.
            const BOOL room = c > 1 || row + 1 < s_limits.maxFieldRows;
            if (pos < length && !IsSpaceByte(data[pos]) && end > pos && data[end - 1] != '\\' &&
                !IsTrimmedSpace(data[end - 1]) && room) {
                cells[c] = {~pos, end - pos};
                pos = end + 1;
                continue;
            }
            if (data[pos] == ' ' && end > pos && room) {
                int first = pos;
                while (first < end && data[first] == ' ')
                    ++first;
                // A cell of blanks alone is empty where its ";" stands.
                if (first == end ||
                    (!IsSpaceByte(data[first]) && data[end - 1] != '\\' && !IsTrimmedSpace(data[end - 1]))) {
                    cells[c] = {~first, end - first};
                    pos = end + 1;
                    continue;
                }
            }
            int scan = pos;
            int lineFeeds = 0;
            while (scan < length && IsSpaceByte(data[scan])) {
                if (data[scan] == '\n')
                    ++lineFeeds;
                ++scan;
            }
            if (c == 1) {
                if (lineFeeds > 0) {
                    rowEnded = TRUE; // an empty line closes the field function
                    break;
                }
                if (row + 1 >= s_limits.maxFieldRows) {
                    RaisePatternError(63, "In its DATA file, the field functions hold more than " + IntToText(s_limits.maxFieldRows - 1) +
                                              " rows; the field function '" + name + "' has no room.",
                                      nullptr, nullptr);
                    ok = FALSE;
                    break;
                }
            }
            if (lineFeeds >= 2) {
                RaisePatternError(1, "In its DATA file, some thing wrong has happened in the body definition of the field function '" +
                                         name + "'. Note that a new string with a blank (empty) line as a heading, it can not be an item of this field function !",
                                  nullptr, nullptr);
                ok = FALSE;
                break;
            }
            if (scan >= length) {
                RaisePatternError(2, "In its DATA file, not complete the body definition of the field function '" + name +
                                         "'. Must have certain number items for this field One Row.",
                                  nullptr, nullptr);
                ok = FALSE;
                break;
            }
            BOOL escaped = FALSE;
            end = semicolons.NextUnescaped(scan, start, &escaped);
            int last = end >= 0 ? end : length;
            while (last > scan && IsTrimmedSpace(data[last - 1]))
                --last;
            if (escaped) {
                CString cell = TidyValue(text, scan, last, TRUE);
                cells[c] = m_pFieldRows->StoreText(cell.GetString(), cell.GetLength());
            } else {
                cells[c] = {~scan, last - scan};
            }
            pos = end >= 0 ? end + 1 : length;
        }
        if (!ok || rowEnded)
            break;
        cells[columns + 1] = headerCell;
        m_pFieldRows->AddRow(row, cells, columns + 2);
        ++m_nFieldRowCount;

        int lineEnd = pos;
        while (lineEnd < length && data[lineEnd] != '\n' && IsSpaceByte(data[lineEnd]))
            ++lineEnd;
        if (lineEnd < length && data[lineEnd] == '\n')
            pos = lineEnd + 1;
        next = semicolons.Next(pos);
        if (next < 0)
            break;
    }
    *cursor = pos;
    return ok;
}

// ---- Group-data loops and variables ----

BOOL CPatternEngine::ExpandGroupData(FILE* patternFile, FILE* outputFile, int position, CString* produced,
                                     CString* window, int dataRow, const CString& builtInText)
{
    return ExpandGroupDataAt(patternFile, outputFile, 0, position, produced, window, dataRow, builtInText);
}

BOOL CPatternEngine::ExpandGroupDataAt(FILE* patternFile, FILE* outputFile, int from, int position, CString* produced,
                                       CString* window, int dataRow, const CString& builtInText, int* next)
{
    // The window is read from `from` on and cut once the construct has been taken: a value or a
    // loop of the pattern's own text is most of the window, so every cut of the front moved
    // nearly all of it.
    produced->Str().append(window->GetString() + from, (size_t)(position - from));
    // The first "#" of the window stands right after the "$", so a "$#/" earlier in the window
    // cannot exist: the construct is a loop exactly when "$#/" stands here.
    if (!(window->GetLength() >= position + 3 && (*window)[position + 1] == '#' && (*window)[position + 2] == '/')) {
        if (!SubstituteVariable(patternFile, outputFile, produced, window, position + 2, dataRow, builtInText, next))
            return FALSE;
        if (next)
            TakeUpStopFrom(window, next);
        else
            TakeUpStop(window);
        return TRUE;
    }

    // The head of the loop's text for the error texts; a character is at most four bytes, so the
    // bytes past 520 never change where the head ends, and the rest of the window is not copied.
    // Where the head ends is only worked out when an error quotes it.
    const CString windowBytesAtStart = window->Mid(position, 520);
    auto windowAtStart = [&windowBytesAtStart] { return PatternTextHead(windowBytesAtStart, 512); };
    if (m_nGroupLevel + 1 >= kGroupLevels) {
        RaisePatternError(65, "In the pattern file, group-data loops are nested deeper than " + IntToText(kGroupLevels) +
                                  " levels in the following string: \n" + PatternExcerpt(windowAtStart(), 100),
                          outputFile, produced);
        return FALSE;
    }
    ++m_nGroupLevel;
    const int level = m_nGroupLevel;
    int at = position + 3;

    int close = window->Find(')', at);
    CString call = close >= 0 ? window->Mid(at, close + 1 - at) : window->Mid(at);
    m_strGroupFunctionName = call;
    if (call.Find('#') >= 0 || call.Find('\n') >= 0) {
        RaisePatternError(3, "In the pattern file, the following field function has a wrong expression: \n" + call,
                          outputFile, produced);
        return FALSE;
    }
    at += call.GetLength();
    if ((*window)[at] == '\r' && (*window)[at + 1] == '\n')
        at += 2;
    else if ((*window)[at] == '\r' || (*window)[at] == '\n')
        at += 1;

    int open = call.Find('(');
    CString name = open >= 0 ? call.Left(open) : call.Left(call.GetLength() - (close >= 0 ? 1 : 0));
    name.Trim();
    SetGroupArgument(level, 0, name);
    int argumentCount = 1;
    if (open >= 0) {
        CString list = call.Mid(open + 1, call.GetLength() - open - 2);
        for (int from = 0;;) {
            int comma = list.Find(',', from);
            CString argument = comma >= 0 ? list.Mid(from, comma - from) : list.Mid(from);
            argument.Trim();
            // Arguments beyond the level's room are counted but not kept: the count then differs
            // from every header and the loop fails with error 5.
            if (argumentCount < kArgumentsPerLevel)
                SetGroupArgument(level, argumentCount, argument);
            ++argumentCount;
            if (comma < 0)
                break;
            from = comma + 1;
        }
    }
    m_nGroupArgumentCount[level] = std::min(argumentCount, kArgumentsPerLevel);

    int header = m_pFieldRows->FindNamedRow(name.Str(), kEndRowMark);
    if (header >= kFieldRows)
        header = -1;
    if (header < 0) {
        CString first = IntToText(3) + ") Error happened when using the pattern file: \n" + m_strPatternName;
        RaisePatternError(3, first + "  in its DATA file, there is no a data list before or after the function '" + name +
                                 "' which is located in the following string \n" + "[" + windowAtStart() + "]",
                          outputFile, produced);
        return FALSE;
    }
    int headerCount = 0;
    while (headerCount < kCellsPerRow && !FieldCell(header, headerCount).empty())
        ++headerCount;
    if (headerCount >= kCellsPerRow) {
        RaisePatternError(4, "DATA File Wrong ! Error Group Data Dimention Number >= 100 for the function '" + name +
                                 "' of a patter file string: \n" + "[" + windowAtStart() + "]",
                          outputFile, produced);
        return FALSE;
    }
    m_nGroupHeaderRow[level] = header;
    if (argumentCount != headerCount) {
        ReportRemainText("5) Error happened when using the loop: \n'" + call + "'\n in the pattern file: '" + m_strPatternName + "'");
        ReportRemainText(CString());
        return FALSE;
    }

    int end = window->Find("$#/", at);
    while (end < 0) {
        CString more;
        if (builtInText.IsEmpty()) {
            // The room left is that of the window without what has been taken.
            const int left = window->GetLength() - at;
            int wanted = left < 1000000 - 1010 ? 1000 : (left < 1000000 - 110 ? 100 : 0);
            if (wanted > 0)
                ReadTextFromFile(more, wanted, patternFile);
        }
        if (more.IsEmpty()) {
            RaisePatternError(6, "Error: Not Find The Corresponding end symbol $#/ of '$#/" + name +
                                     "' in the patter file string: \n" + "[" + PatternTextHead(windowAtStart(), 400) + "...]",
                              outputFile, produced);
            return FALSE;
        }
        *window += more;
        end = window->Find("$#/", at);
    }
    for (int depth = 1;;) {
        char next = (*window)[end + 3];
        BOOL opens = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '_';
        depth += opens ? 1 : -1;
        if (depth == 0)
            break;
        end = window->Find("$#/", end + 3);
        if (end < 0 || end - at > 995000) {
            RaisePatternError(7, "In the pattern file, not find corresponding end symbol '$#/' of '$#/" + name +
                                     "' in the patter file string: \n" + PatternExcerpt(windowAtStart(), 100),
                              outputFile, produced);
            return FALSE;
        }
    }
    CString body = window->Mid(at, end - at);
    at = end + 3;
    // The window's rest begins behind the loop; the pattern's own window is read on from there.
    const int rest = at + SpacesAndLineBreakLength(*window, at);
    if (next)
        *next = rest;
    else
        window->Delete(0, rest);

    if (!RepeatGroupRows(patternFile, outputFile, produced, &body, dataRow, builtInText))
        return FALSE;
    m_nStopState = 0;
    --m_nGroupLevel;
    return TRUE;
}

BOOL CPatternEngine::RepeatGroupRows(FILE* patternFile, FILE* outputFile, CString* produced, CString* body,
                                     int /*dataRow*/, const CString& builtInText)
{
    const int level = m_nGroupLevel;
    if (level < 0 || level >= kGroupLevels)
        return TRUE; // only a loop being opened has rows to repeat
    m_nGroupRowNumber[level] = 0;
    m_strLoopVariable[level] = CString('0');

    // A body of plain text and loop arguments only, the common field list, is read once: every
    // row then gives the same pieces with its own cells. The rows' text is measured first and
    // written in one step, so that the produced text grows once for the whole loop.
    std::vector<LoopBodyPiece> pieces;
    const BOOL compiled = m_nExpansionDepth < s_limits.maxExpansionDepth && m_nStopState == 0 && CompileLoopBody(*body, pieces);
    const int firstRow = m_nGroupHeaderRow[level] + 1;
    if (compiled) {
        // Each piece as a text that stays the same for every row (plain text, and the cells of
        // enclosing loops, whose rows do not move meanwhile), or as a cell of this loop's row.
        struct Part
        {
            std::string_view fixed;
            int cell; // a cell of this loop's row, -1 for the fixed text
        };
        std::vector<Part> parts;
        std::vector<int> rowCells; // the cells of this loop's row that the body names
        size_t fixedLength = 0;    // the fixed texts' length, the same in every row
        int cellsNeeded = 0;       // a row of as many cells has every cell the body names
        parts.reserve(pieces.size());
        for (const LoopBodyPiece& piece : pieces) {
            if (piece.level == level) {
                parts.push_back({std::string_view(), piece.cell});
                rowCells.push_back(piece.cell);
                cellsNeeded = std::max(cellsNeeded, piece.cell + 1);
                continue;
            }
            parts.push_back({piece.level < 0 ? std::string_view(body->GetString() + piece.start, (size_t)piece.length)
                                             : FieldCell(m_nGroupDataRow[piece.level], piece.cell),
                             -1});
            fixedLength += parts.back().fixed.size();
        }
        const CFieldRowTable& table = *m_pFieldRows;
        // The rows' text is measured from the cells' lengths alone, then written. The rows run up
        // to the next row with a name (a header or the end row).
        size_t total = 0;
        int endRow = firstRow;
        for (; endRow < kFieldRows; ++endRow) {
            int count = 0;
            const CFieldRowTable::CellRef* cells = table.RowCells(endRow, count);
            if (count > 0 && cells[0].length > 0)
                break;
            if (!ChargeLoopBody(outputFile, produced, *body))
                return FALSE;
            total += fixedLength;
            for (int cell : rowCells)
                total += count >= cellsNeeded || cell < count ? (size_t)cells[cell].length : 0;
        }
        if (!ChargeProduced(total, outputFile, produced, *body))
            return FALSE;
        std::string& out = produced->Str();
        const size_t at = out.size();
        out.resize(at + total);
        char* to = out.data() + at;
        const CFieldRowTable::CellTexts texts = table.Texts();
        for (int row = firstRow; row < endRow; ++row) {
            int count = 0;
            const CFieldRowTable::CellRef* cells = table.RowCells(row, count);
            for (const Part& part : parts) {
                const std::string_view text =
                    part.cell < 0 ? part.fixed : (part.cell < count ? texts(cells[part.cell]) : std::string_view());
                CopyPiece(to, text.data(), text.size());
                to += text.size();
            }
        }
        m_nGroupRowNumber[level] += endRow - firstRow;
        if (endRow > firstRow)
            m_nGroupDataRow[level] = endRow - 1;
        return TRUE;
    }
    CString copy;
    // Where the statements of the body end is kept for the rows of this loop alone; the texts of
    // an enclosing loop's row come back with its cache when this loop ends.
    RowTextCache cache;
    RowTextCache* const outerCache = m_pRowCache;
    std::vector<KeyedText> outerTexts;
    outerTexts.swap(m_keyedTexts);
    const BOOL keep = patternFile == nullptr;
    m_pRowCache = keep ? &cache : nullptr;
    BOOL ok = TRUE;
    for (int row = firstRow; row < kFieldRows && FieldCell(row, 0).empty() && m_nStopState == 0; ++row) {
        ++m_nGroupRowNumber[level];
        m_nGroupDataRow[level] = row;
        if (!ChargeLoopBody(outputFile, produced, *body)) {
            ok = FALSE;
            break;
        }
        copy = *body; // a fresh copy in the buffer of the last one
        m_keyedTexts.clear();
        if (keep)
            m_keyedTexts.push_back({&copy, 0});
        if (!ExpandString(patternFile, outputFile, produced, &copy, row, builtInText)) {
            ok = FALSE;
            break;
        }
        TakeUpStop(body);
    }
    m_pRowCache = outerCache;
    m_keyedTexts.swap(outerTexts);
    return ok;
}

BOOL CPatternEngine::CompileLoopBody(const CString& body, std::vector<LoopBodyPiece>& pieces) const
{
    // The same walk as ExpandString's, giving up at the first construct that is not a loop
    // argument: such a body is expanded row by row.
    const char* data = body.GetString();
    const int length = body.GetLength();
    auto literal = [&](int start, int count) {
        if (count > 0)
            pieces.push_back({start, count, -1, 0});
    };
    int pos = 0;
    while (pos < length) {
        const char* found = (const char*)std::memchr(data + pos, '#', (size_t)(length - pos));
        if (!found) {
            literal(pos, length - pos);
            break;
        }
        const int hash = (int)(found - data);
        const char before = hash - 1 >= pos ? data[hash - 1] : '\0';
        if (before == '%')
            return FALSE;
        if (before == '$') {
            if (data[hash + 1] == '/')
                return FALSE;
            const char* closing = (const char*)std::memchr(found + 1, '#', (size_t)(length - hash - 1));
            int close = closing ? (int)(closing - data) : -1;
            if (close <= hash + 1 || data[close - 1] == '$' || data[close - 1] == '%')
                return FALSE;
            int level = 0;
            int cell = 0;
            if (!FindLoopArgument(data + hash + 1, close - hash - 1, level, cell))
                return FALSE;
            literal(pos, hash - 1 - pos);
            pieces.push_back({0, 0, level, cell});
            pos = close + 1;
            continue;
        }
        int end = PlainHashEnd(body, pos, hash);
        literal(pos, end - pos);
        pos = end;
    }
    return TRUE;
}

BOOL CPatternEngine::AppendCompiledText(const char* text, const std::vector<LoopBodyPiece>& pieces, std::string& out)
{
    size_t total = 0;
    for (const LoopBodyPiece& piece : pieces)
        total += piece.level < 0 ? (size_t)piece.length : FieldCell(m_nGroupDataRow[piece.level], piece.cell).size();
    if (m_nStopState != 0 || !ChargePlainText(total))
        return FALSE;
    const size_t at = out.size();
    out.resize(at + total);
    char* to = out.data() + at;
    for (const LoopBodyPiece& piece : pieces) {
        const std::string_view part = piece.level < 0 ? std::string_view(text + piece.start, (size_t)piece.length)
                                                      : FieldCell(m_nGroupDataRow[piece.level], piece.cell);
        CopyPiece(to, part.data(), part.size());
        to += part.size();
    }
    return TRUE;
}

BOOL CPatternEngine::ResolveVariableName(FILE* patternFile, FILE* outputFile, BOOL* found, CString* produced,
                                         CString* window, int from, int dataRow, const CString& builtInText, int* next)
{
    *found = FALSE;
    int hash = window->Find('#', from);
    if (hash <= from) {
        RaisePatternError(9, "In the pattern file, no variable name appears between '$#' and '#' which are located at:\n [$#" +
                                 PatternTextHead(window->Mid(from), 100) + "...]",
                          outputFile, produced);
        return FALSE;
    }
    if ((*window)[hash - 1] == '$' || (*window)[hash - 1] == '%') {
        window->Delete(0, from);
        while (ReadMoreText(patternFile, outputFile, 0, *window, dataRow, builtInText)) {
        }
        RaisePatternError(8, "In the pattern file, we can not find the end point '#' after a variable in the following string:\n [$#" +
                                 PatternTextHead(*window, 100) + "...]",
                          outputFile, produced);
        return FALSE;
    }
    std::string_view cell;
    if (FindLoopCell(window->GetString() + from, hash - from, cell)) {
        produced->Str().append(cell);
        *found = TRUE;
        if (next) {
            *next = hash + 1;
            return ChargeProduced(cell.size(), outputFile, produced, *window, hash + 1);
        }
        window->Delete(0, hash + 1);
        return ChargeProduced(cell.size(), outputFile, produced, *window);
    }
    return TRUE;
}

BOOL CPatternEngine::FindLoopArgument(const char* name, int length, int& level, int& cell) const
{
    if (length <= 0)
        return FALSE;
    for (level = std::min(m_nGroupLevel, kGroupLevels - 1); level >= 0; --level) {
        size_t first = (size_t)level * kArgumentsPerLevel;
        if (first + kArgumentsPerLevel > m_strGroupArguments.size())
            continue; // a loop that failed before its arguments were kept
        const CString* arguments = m_strGroupArguments.data() + first;
        const int count = m_nGroupArgumentCount[level];
        for (cell = 1; cell < count; ++cell) {
            const std::string& argument = arguments[cell].Str();
            if (argument.size() == (size_t)length && argument[0] == name[0] &&
                std::memcmp(argument.data(), name, (size_t)length) == 0)
                return TRUE;
        }
    }
    return FALSE;
}

BOOL CPatternEngine::FindLoopCell(const char* name, int length, std::string_view& cell) const
{
    int level = 0;
    int index = 0;
    if (!FindLoopArgument(name, length, level, index))
        return FALSE;
    cell = FieldCell(m_nGroupDataRow[level], index);
    return TRUE;
}

BOOL CPatternEngine::SubstituteVariable(FILE* patternFile, FILE* outputFile, CString* produced, CString* window,
                                        int from, int dataRow, const CString& builtInText, int* next)
{
    BOOL found = FALSE;
    if (!ResolveVariableName(patternFile, outputFile, &found, produced, window, from, dataRow, builtInText, next))
        return FALSE;
    if (found)
        return TRUE;

    int hash = window->Find('#', from);
    CString name = window->Mid(from, hash - from);
    name.Trim();
    int pair = -1;
    for (int i = 0; i < m_nParameterCount; ++i) {
        if (Parameter(2 * i) == name) {
            pair = i;
            break;
        }
    }
    if (pair < 0) {
        if (m_nParameterCount > 0)
            TellUser("Probably, you can not find the variable: \"" + name + "\" its value !", MB_OK);
        RaisePatternError(12, "In the pattern file, we can not find the definitionin of variable '" + name +
                                  "' which is located at the begining of [" + PatternTextHead(window->Mid(from), 512) + "]" +
                                  PatternTextTail(*produced, 512),
                          outputFile, produced);
        return FALSE;
    }
    const int after = hash + 1;
    int spaces = 0;
    while (spaces < 9 && (*window)[after + spaces] == ' ')
        ++spaces;
    if ((*window)[after + spaces] == '%' && (*window)[after + spaces + 1] == '#' && (*window)[after + spaces + 2] == '=') {
        window->Delete(0, after);
        if (next)
            *next = 0;
        if (m_nValueStackTop + 1 >= kValueStackSize) {
            RaisePatternError(66, "In the pattern file, more than " + IntToText(kValueStackSize) +
                                      " values are stacked at the variable '" + name + "' in the following string:\n" +
                                      PatternExcerpt(*window, 100),
                              outputFile, produced);
            return FALSE;
        }
        ++m_nValueStackTop;
        if (m_nValueStackTop >= (int)m_strValueStack.size())
            m_strValueStack.resize(m_nValueStackTop + 1);
        m_strValueStack[m_nValueStackTop] = name;
        window->Delete(0, spaces);
        return DispatchStatement(patternFile, outputFile, 0, produced, window, dataRow, builtInText);
    }

    if (next)
        *next = after;
    else
        window->Delete(0, after);
    CString value = Parameter(2 * pair + 1);
    if (!ExpandString(patternFile, outputFile, produced, &value, dataRow, builtInText))
        return FALSE;
    if (!next)
        TakeUpStop(window); // with `next` the caller takes the stop up in the rest
    return TRUE;
}
