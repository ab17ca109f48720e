#include "generator/PatternEngine.h"

#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/TextConversions.h"
#include "common/TextFiles.h"
#include "formrules/FormStore.h"
#include "generator/GenerationReport.h"
#include "generator/OutputFiles.h"
#include "generator/PatternText.h"
#include "generator/project/SourceTidy.h"
#include "platform/core/Path.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The working window of pattern text and the pieces in which it is searched and written.
constexpr int kWindowSize = 1000000;
constexpr int kPassThroughStart = 850010;
constexpr int kPassThroughLength = 850000;
constexpr int kConstructSearchLimit = 995000;
constexpr int kPieceSize = 990000;

const CString kEmptyCell;

// Keeps count of the expansions nested inside one another.
class CExpansionDepth
{
public:
    explicit CExpansionDepth(int& depth) : m_depth(depth) { ++m_depth; }
    ~CExpansionDepth() { --m_depth; }
    CExpansionDepth(const CExpansionDepth&) = delete;
    CExpansionDepth& operator=(const CExpansionDepth&) = delete;

private:
    int& m_depth;
};

} // namespace

CPatternEngine::Limits CPatternEngine::s_limits;
CPatternEngine::ReadText CPatternEngine::s_lastRead;
CPatternEngine::ExpansionRecorder* CPatternEngine::s_pRecorder = nullptr;

CPatternEngine::CPatternEngine() : CPatternEngine(CString())
{
}

CPatternEngine::CPatternEngine(CString patternName) : m_strPatternName(patternName)
{
    m_nMarkerXLength = m_strMarkerX.GetLength();
    m_nMarkerYLength = m_strMarkerY.GetLength();
    m_nMarkerZLength = m_strMarkerZ.GetLength();
    m_nMarkerWLength = m_strMarkerW.GetLength();
}

CPatternEngine::~CPatternEngine() = default;

// ---- Tables ----

const CString& CPatternEngine::Parameter(int index) const
{
    return index >= 0 && index < (int)m_strParameters.size() ? m_strParameters[index] : kEmptyCell;
}

void CPatternEngine::SetParameter(int index, CString text)
{
    if (index < 0 || index >= 2 * kParameterPairs)
        return;
    if (index >= (int)m_strParameters.size())
        m_strParameters.resize(index + 1);
    m_strParameters[index] = std::move(text);
}

BOOL CPatternEngine::SetFieldRow(int row, const std::vector<CString>& cells)
{
    if (row < 0 || row >= kFieldRows || (int)cells.size() > kCellsPerRow)
        return FALSE;
    m_pFieldRows->SetRow(row, cells.data(), (int)cells.size());
    return TRUE;
}

void CPatternEngine::SetGroupArgument(int level, int index, const CString& text)
{
    if (level < 0 || level >= kGroupLevels || index < 0 || index >= kArgumentsPerLevel)
        return;
    size_t at = (size_t)level * kArgumentsPerLevel + index;
    if (at >= m_strGroupArguments.size())
        m_strGroupArguments.resize((size_t)(level + 1) * kArgumentsPerLevel);
    m_strGroupArguments[at] = text;
}

// ---- Error notice ----

void CPatternEngine::ReportPatternError(CString text)
{
    // Nothing is shown or logged: a failed expansion shows as the result of GenerateFromPattern.
    // The texts are kept so that the caller can tell the user what went wrong.
    if (!m_strLastErrorText.IsEmpty())
        m_strLastErrorText += "\n";
    m_strLastErrorText += text;
}

void CPatternEngine::ReportRemainText(CString text)
{
    ReportPatternError(AsRemainText(text));
}

void CPatternEngine::RaisePatternError(int number, const CString& detail, FILE* outputFile, const CString* produced)
{
    // Once the budget is spent, the failures it causes on the way out (a condition that could not
    // be evaluated, a part that could not be expanded) are not faults of their own.
    if (m_budget.spent && (number < 68 || number > 71))
        return;
    ReportRemainText(IntToText(number) + ") Error happened when using the pattern file: \n" + m_strPatternName);
    ReportRemainText(detail);
    if (outputFile && produced)
        WriteTextToFile(*produced, outputFile);
}

// ---- Budget ----

BOOL CPatternEngine::ReportOverBudget(int number, FILE* outputFile, const CString* produced, const CString& excerpt)
{
    if (m_budget.spent)
        return FALSE;
    m_budget.spent = TRUE;
    CString what;
    switch (number) {
    case 68:
        what = "the WHILE statements have repeated their bodies " + IntToText(s_limits.maxTotalWhilePasses) + " times in all";
        break;
    case 69:
        what = "the group-data loops have repeated their bodies " + IntToText(s_limits.maxTotalLoopBodies) + " times in all";
        break;
    case 70:
        what = "more than " + CString(std::to_string(s_limits.maxProducedBytes)) + " characters have been produced";
        break;
    default:
        what = "more than " + IntToText(s_limits.maxExpandedTexts) + " texts have been expanded (variables that expand each other?)";
        break;
    }
    RaisePatternError(number, "In the pattern file, the expansion is stopped: " + what + ", at the following string:\n" +
                                  PatternExcerpt(excerpt, 100),
                      outputFile, produced);
    return FALSE;
}

BOOL CPatternEngine::ChargeWhilePass(FILE* outputFile, const CString* produced, const CString& excerpt)
{
    return ++m_budget.whilePasses <= s_limits.maxTotalWhilePasses || ReportOverBudget(68, outputFile, produced, excerpt);
}

BOOL CPatternEngine::ChargeLoopBody(FILE* outputFile, const CString* produced, const CString& excerpt)
{
    return ++m_budget.loopBodies <= s_limits.maxTotalLoopBodies || ReportOverBudget(69, outputFile, produced, excerpt);
}

// ---- Expansion of one pattern ----

BOOL CPatternEngine::GenerateFromPattern(CString patternName, CString parameterText, CString outputPath,
                                         CString* resultText, CString builtInText)
{
    m_strLastErrorText.Empty();
    if (s_pRecorder) {
        resultText->Empty();
        BOOL recorded = (*s_pRecorder)(patternName, parameterText, outputPath, resultText, &m_strLastErrorText);
        if (recorded >= 0)
            return recorded;
    }
    m_budget = Budget();
    parameterText = (NativeLanguageMode != 0 ? "ShowNameInNativeLanguage = 1 ;\r\n\r\n" : "ShowNameInNativeLanguage = 0 ;\r\n\r\n") + parameterText;

    if (builtInText.IsEmpty() && !EndsWith(patternName, "__REMAIN")) {
        CString key = patternName;
        if (EndsWith(key, "__PATTERN"))
            key = key.Left(key.GetLength() - 9);
        int frames = key.Find("\\Project Frames");
        if (frames >= 0)
            key = key.Mid(frames + 15);
        builtInText = theFormStore.LoadBuiltInPattern(1, CString(), -1, key, 0);
    }

    resultText->Empty();
    m_nParameterCount = 0;
    SetParameter(0, CString());
    SetParameter(1, CString());
    m_nFieldRowCount = 0;
    m_nGroupLevel = -1;
    m_nValueStackTop = -1;

    if (!ReadParameterText(std::move(parameterText)))
        return FALSE;

    FILE* patternFile = nullptr;
    if (builtInText.IsEmpty() && !patternName.IsEmpty()) {
        // The pattern is only read, so it is opened for reading alone: an installed pattern
        // folder that the user may not write to still serves.
        patternFile = AfxFopen(patternName, "rb");
        if (!patternFile && !EndsWith(patternName, "__PATTERN") && !EndsWith(patternName, "__REMAIN")) {
            patternName += "__PATTERN";
            patternFile = AfxFopen(patternName, "rb");
        }
        if (!patternFile) {
            if (NativeLanguageMode != 0)
                ReportRemainText("13. 下面的文件不存在: " + patternName + "\n" + "也要重新写 orvs.rc 文件.");
            else
                ReportRemainText("13. The File Does Not Exist Or Could Not Be Read: " + patternName + "\n");
            return FALSE;
        }
    }

    COutputFile output;
    FILE* outputFile = nullptr;
    if (!outputPath.IsEmpty()) {
        outputFile = output.Open(outputPath, TRUE) ? output.GetStream() : nullptr;
        if (!outputFile) {
            ReportRemainText(FileFailureReport("14. The File Does Not Exist Or Could Not Be Read: " + outputPath,
                                               outputPath, errno));
            if (patternFile)
                std::fclose(patternFile);
            return FALSE;
        }
    }

    // A source of the project that the run keeps a record of is expanded into memory and goes
    // into its file whole once expanded, tidy (see SourceTidy.h); an expansion that fails leaves
    // what it wrote as it wrote it.
    char* heldText = nullptr;
    size_t heldLength = 0;
    FILE* heldFile = outputFile && IsRecordedSource(outputPath) ? open_memstream(&heldText, &heldLength) : nullptr;
    m_pPatternFile = patternFile;
    m_pOutputFile = heldFile ? heldFile : outputFile;
    BOOL result = ExpandText(patternFile, m_pOutputFile, resultText, builtInText);
    if (patternFile)
        std::fclose(patternFile);
    std::string tidyRoom;
    std::string_view handed, written;
    BOOL lost = FALSE; // the memory held no text
    if (heldFile) {
        lost = std::fclose(heldFile) != 0 || (!heldText && heldLength > 0);
        if (!lost) {
            handed = std::string_view(heldText ? heldText : "", heldLength);
            written = result && m_strLastErrorText.IsEmpty() ? RecordedSourceText(handed, tidyRoom) : handed;
            std::fwrite(written.data(), 1, written.size(), outputFile); // a short write shows below
        }
    }
    if (outputFile) {
        // A full disk must not pass for a complete output file, nor leave one that could not be
        // written whole in its place.
        BOOL failed = lost;
        int error = ENOMEM;
        if (lost) {
            output.Abandon();
        } else if (!output.Close()) {
            failed = TRUE;
            error = errno;
        }
        if (failed) {
            ReportRemainText(
                FileFailureReport("14. The File Can Not Be Written Completely: " + outputPath, outputPath, error));
            result = FALSE;
        } else if (heldFile && result && m_strLastErrorText.IsEmpty()) {
            const BOOL tidied = written.data() != handed.data();
            NoteRecordedSource(outputPath, written, tidied ? std::string(handed) : std::string(), tidied);
        }
    }
    std::free(heldText);
    m_pPatternFile = nullptr;
    m_pOutputFile = nullptr;
    return result;
}

BOOL CPatternEngine::ReadParameterText(CString text)
{
    const ReadText& last = s_lastRead;
    if (last.rows && last.maxFieldRows == s_limits.maxFieldRows && last.rows->Source().size() == (size_t)text.GetLength() &&
        std::memcmp(last.rows->Source().data(), text.GetString(), last.rows->Source().size()) == 0) {
        m_pFieldRows = last.rows;
        m_strParameters = last.parameters;
        m_nParameterCount = last.parameterCount;
        m_nFieldRowCount = last.fieldRowCount;
        return TRUE;
    }
    // A fresh table: the one of the last text may be shared by an engine still expanding.
    m_pFieldRows = std::make_shared<CFieldRowTable>();
    if (!ParseParameterText(std::move(text)))
        return FALSE;
    s_lastRead = {m_pFieldRows, m_strParameters, m_nParameterCount, m_nFieldRowCount, s_limits.maxFieldRows};
    return TRUE;
}

BOOL CPatternEngine::ExpandText(FILE* patternFile, FILE* outputFile, CString* resultText, const CString& builtInText)
{
    CString window;
    CString piece;
    CString produced;
    // The window is read from `front` on; plain text and values are stepped over instead of cut
    // off the front of the window, which moved the whole rest of the pattern at every value.
    int front = 0;
    BOOL firstPass = TRUE;
    for (;;) {
        produced.Empty();
        if (!builtInText.IsEmpty()) {
            piece = firstPass ? builtInText : CString();
        } else {
            ReadTextFromFile(piece, kWindowSize - (window.GetLength() - front) - 10, patternFile);
        }
        firstPass = FALSE;
        if (!piece.IsEmpty()) {
            window.Delete(0, front);
            front = 0;
            window += piece;
        }
        if (window.GetLength() == front)
            return TRUE;

        TakeUpStopFrom(&window, &front);
        if (m_nStopState > 0)
            return FALSE;

        int value = window.Find("$#", front);
        int statement = window.Find("%#", front);
        int first = value < 0 ? statement : (statement < 0 ? value : std::min(value, statement));
        if (first - front > kPassThroughStart) {
            produced = window.Mid(front, kPassThroughLength);
            front += kPassThroughLength;
            if (!ChargeProduced((size_t)kPassThroughLength, outputFile, &produced, window, front))
                return FALSE;
        } else {
            if (!ExpandNextPiece(patternFile, outputFile, &produced, &window, &front, 0, builtInText))
                return FALSE;
            TakeUpStopFrom(&window, &front);
        }

        int done = 0;
        while (produced.GetLength() - done > kPieceSize) {
            CString part(produced.GetString() + done, kPieceSize);
            if (outputFile)
                WriteTextToFile(part, outputFile);
            else
                *resultText += part;
            done += kPieceSize;
        }
        if (done > 0)
            produced.Delete(0, done);
        if (outputFile)
            WriteTextToFile(produced, outputFile);
        else if (resultText->IsEmpty())
            std::swap(*resultText, produced); // the first piece moves without a copy
        else
            *resultText += produced;
    }
}

BOOL CPatternEngine::ExpandNextPiece(FILE* patternFile, FILE* outputFile, CString* produced, CString* window, int* front,
                                     int dataRow, const CString& builtInText)
{
    int hash = window->Find('#', *front);
    if (hash < 0 || hash - *front > kConstructSearchLimit) {
        int n = std::min(kPieceSize, window->GetLength() - *front);
        produced->Str().append(window->GetString() + *front, (size_t)n);
        *front += n;
        return ChargeProduced((size_t)n, outputFile, produced, *window, *front);
    }
    if (!ExpandConstruct(patternFile, outputFile, produced, window, front, dataRow, builtInText))
        return FALSE;
    TakeUpStopFrom(window, front);
    return TRUE;
}

BOOL CPatternEngine::ExpandConstruct(FILE* patternFile, FILE* outputFile, CString* produced, CString* window, int* front,
                                     int dataRow, const CString& builtInText)
{
    int hash = window->Find('#', *front);
    if (hash < 0) {
        size_t n = (size_t)(window->GetLength() - *front);
        produced->Str().append(window->GetString() + *front, n);
        window->Empty();
        *front = 0;
        return ChargeProduced(n, outputFile, produced, *window);
    }
    int k = hash - 1;
    if (k >= *front && ((*window)[k] == '$' || (*window)[k] == '%')) {
        BOOL ok = FALSE;
        if ((*window)[k] == '$') {
            ok = ExpandGroupDataAt(patternFile, outputFile, *front, k, produced, window, dataRow, builtInText, front);
        } else {
            ok = DispatchStatementAt(patternFile, outputFile, *front, k, produced, window, dataRow);
            *front = 0;
        }
        if (!ok)
            return FALSE;
        TakeUpStopFrom(window, front);
        return TRUE;
    }
    int end = PlainHashEnd(*window, *front, hash);
    const size_t n = (size_t)(end - *front);
    produced->Str().append(window->GetString() + *front, n);
    *front = end;
    return ChargeProduced(n, outputFile, produced, *window, *front);
}

BOOL CPatternEngine::ExpandString(FILE* patternFile, FILE* outputFile, CString* produced, CString* text,
                                  int dataRow, const CString& builtInText)
{
    return ExpandStringFrom(patternFile, outputFile, produced, text, 0, dataRow, builtInText);
}

BOOL CPatternEngine::ExpandStringFrom(FILE* patternFile, FILE* outputFile, CString* produced, CString* text, int from,
                                      int dataRow, const CString& builtInText)
{
    // The text to expand begins at `front`: at `from` until the first cut of the text, then at 0.
    // Only the error texts quote it, so it is only then copied out.
    int front = from;
    CExpansionDepth depth(m_nExpansionDepth);
    if (m_nExpansionDepth > s_limits.maxExpansionDepth) {
        RaisePatternError(60, "In the pattern file, the expansion goes deeper than " + IntToText(s_limits.maxExpansionDepth) +
                                  " levels (a variable that refers to itself?) in the following string:\n" +
                                  PatternExcerpt(from == 0 ? *text : text->Mid(from), 100),
                          outputFile, produced);
        return FALSE;
    }
    if (!ChargeExpandedText(outputFile, produced, *text, front))
        return FALSE;
    auto chargeProduced = [&](size_t bytes) { return ChargeProduced(bytes, outputFile, produced, *text, front); };
    // The text is consumed from the front. Plain text and values of loop arguments, by far the
    // most frequent constructs, are taken with a cursor; the consumed part is cut off before any
    // other construct is handed the text.
    int pos = from;
    for (;;) {
        const char* data = text->GetString();
        const int length = text->GetLength();
        const char* found = (const char*)std::memchr(data + pos, '#', (size_t)(length - pos));
        if (!found) {
            produced->Str().append(data + pos, (size_t)(length - pos));
            if (!chargeProduced((size_t)(length - pos)))
                return FALSE;
            text->Empty();
            return TRUE;
        }
        const int hash = (int)(found - data);
        const char before = hash - 1 >= pos ? data[hash - 1] : '\0';
        // data[length] is the terminating NUL, so the byte after the "#" can always be read.
        if (before == '$' && data[hash + 1] != '/' && m_nStopState == 0) {
            const char* closing = (const char*)std::memchr(found + 1, '#', (size_t)(length - hash - 1));
            int close = closing ? (int)(closing - data) : -1;
            if (close > hash + 1 && data[close - 1] != '$' && data[close - 1] != '%') {
                std::string_view cell;
                if (FindLoopCell(data + hash + 1, close - hash - 1, cell)) {
                    produced->Str().append(data + pos, (size_t)(hash - 1 - pos));
                    produced->Str().append(cell);
                    if (!chargeProduced((size_t)(hash - 1 - pos) + cell.size()))
                        return FALSE;
                    pos = close + 1;
                    if (pos >= length) {
                        text->Empty();
                        return TRUE;
                    }
                    continue;
                }
            }
        }
        if (before == '$' || before == '%') {
            // The construct cuts what it took off the text, the part before it included.
            const BOOL ok = before == '%'
                                ? DispatchStatementAt(patternFile, outputFile, pos, hash - 1, produced, text, dataRow)
                                : ExpandGroupDataAt(patternFile, outputFile, pos, hash - 1, produced, text, dataRow, builtInText);
            pos = 0;
            front = 0;
            if (!ok)
                return FALSE;
            TakeUpStop(text);
            if (m_nStopState > 0)
                return TRUE;
        } else {
            int end = PlainHashEnd(*text, pos, hash);
            produced->Str().append(data + pos, (size_t)(end - pos));
            if (!chargeProduced((size_t)(end - pos)))
                return FALSE;
            pos = end;
        }
        if (pos >= text->GetLength()) {
            text->Empty();
            return TRUE;
        }
    }
}

void CPatternEngine::TakeUpStopFrom(CString* window, int* front)
{
    if (m_nStopState != 1)
        return;
    window->Delete(0, *front);
    *front = 0;
    TakeUpStop(window);
}

BOOL CPatternEngine::TakeUpStop(CString* window)
{
    if (m_nStopState != 1)
        return FALSE;
    int from = 0;
    BOOL escapedOnly = FALSE;
    for (;;) {
        int at = window->Find("$#/", from);
        if (at < 0) {
            window->Empty();
            if (escapedOnly)
                m_nStopState = 2;
            return TRUE;
        }
        if (at > 0 && (*window)[at - 1] == '\\') {
            escapedOnly = TRUE;
            from = at + 3;
            continue;
        }
        window->Delete(0, at);
        m_nStopState = 2;
        return TRUE;
    }
}

// ---- Debug file and further pattern text ----

void CPatternEngine::WriteDebugFile(CString text, CString name, CString folder)
{
    CString fileName = name.IsEmpty() ? CString("_debug_debug_debug_debug_") : "_" + name + "_";
    if (!folder.IsEmpty())
        fileName = folder + "\\" + fileName;
    COutputFile output;
    if (!output.Open(fileName, TRUE)) {
        ReportRemainText("18. The File Does Not Exist And Can Not Be Read: \n" + fileName);
        return;
    }
    WriteTextToFile(text, output.GetStream());
    output.Close();
}

BOOL CPatternEngine::ReadMoreText(FILE* patternFile, FILE* /*outputFile*/, int /*position*/, CString& target,
                                  int /*dataRow*/, const CString& builtInText)
{
    if (!builtInText.IsEmpty())
        return FALSE;
    int wanted = kWindowSize - target.GetLength() - 10;
    if (wanted <= 0)
        return FALSE;
    CString piece;
    ReadTextFromFile(piece, wanted, patternFile);
    if (piece.IsEmpty())
        return FALSE;
    target += piece;
    return TRUE;
}
