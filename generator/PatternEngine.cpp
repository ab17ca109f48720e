#include "generator/PatternEngine.h"

#include "common/Globals.h"
#include "formrules/FormStore.h"
#include "generator/PatternText.h"
#include "generator/PendingCommonServices.h"
#include "platform/core/Path.h"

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

BOOL EndsWith(const CString& text, LPCTSTR tail)
{
    int n = (int)std::char_traits<char>::length(tail);
    return text.GetLength() >= n && text.Right(n) == tail;
}

} // namespace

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

void CPatternEngine::SetParameter(int index, const CString& text)
{
    if (index < 0 || index >= 2 * kParameterPairs)
        return;
    if (index >= (int)m_strParameters.size())
        m_strParameters.resize(index + 1);
    m_strParameters[index] = text;
}

const CString& CPatternEngine::FieldCell(int row, int cell) const
{
    size_t index = (size_t)row * kCellsPerRow + cell;
    return row >= 0 && cell >= 0 && cell < kCellsPerRow && index < m_strFieldRows.size() ? m_strFieldRows[index] : kEmptyCell;
}

void CPatternEngine::SetFieldCell(int row, int cell, const CString& text)
{
    if (row < 0 || row >= kFieldRows || cell < 0 || cell >= kCellsPerRow)
        return;
    size_t index = (size_t)row * kCellsPerRow + cell;
    if (index >= m_strFieldRows.size())
        m_strFieldRows.resize((size_t)(row + 1) * kCellsPerRow);
    m_strFieldRows[index] = text;
}

const CString& CPatternEngine::GroupArgument(int level, int index) const
{
    size_t at = (size_t)level * kArgumentsPerLevel + index;
    return level >= 0 && index >= 0 && index < kArgumentsPerLevel && at < m_strGroupArguments.size() ? m_strGroupArguments[at] : kEmptyCell;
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
    ReportRemainText(IntToText(number) + ") Error happened when using the pattern file: \n" + m_strPatternName);
    ReportRemainText(detail);
    if (outputFile && produced)
        WriteTextToFile(*produced, outputFile);
}

// ---- Expansion of one pattern ----

BOOL CPatternEngine::GenerateFromPattern(CString patternName, CString parameterText, CString outputPath,
                                         CString* resultText, CString builtInText)
{
    m_strLastErrorText.Empty();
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

    if (!ParseParameterText(parameterText))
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

    FILE* outputFile = nullptr;
    if (!outputPath.IsEmpty()) {
        outputFile = OpenFileCreatingDirectories(outputPath, "w+b");
        if (!outputFile) {
            ReportRemainText("14. The File Does Not Exist Or Could Not Be Read: " + outputPath);
            if (patternFile)
                std::fclose(patternFile);
            return FALSE;
        }
    }

    m_pPatternFile = patternFile;
    m_pOutputFile = outputFile;
    BOOL result = ExpandText(patternFile, outputFile, resultText, builtInText);
    if (patternFile)
        std::fclose(patternFile);
    if (outputFile) {
        // A full disk must not pass for a complete output file.
        BOOL failed = std::ferror(outputFile) != 0;
        failed = std::fclose(outputFile) != 0 || failed;
        if (failed) {
            ReportRemainText("14. The File Can Not Be Written Completely: " + outputPath);
            result = FALSE;
        }
    }
    m_pPatternFile = nullptr;
    m_pOutputFile = nullptr;
    return result;
}

BOOL CPatternEngine::ExpandText(FILE* patternFile, FILE* outputFile, CString* resultText, const CString& builtInText)
{
    CString window;
    CString piece;
    CString produced;
    BOOL firstPass = TRUE;
    for (;;) {
        produced.Empty();
        if (!builtInText.IsEmpty()) {
            piece = firstPass ? builtInText : CString();
        } else {
            ReadTextFromFile(piece, kWindowSize - window.GetLength() - 10, patternFile);
        }
        firstPass = FALSE;
        window += piece;
        if (window.IsEmpty())
            return TRUE;

        TakeUpStop(&window);
        if (m_nStopState > 0)
            return FALSE;

        int value = window.Find("$#");
        int statement = window.Find("%#");
        int first = value < 0 ? statement : (statement < 0 ? value : std::min(value, statement));
        if (first > kPassThroughStart) {
            produced = window.Left(kPassThroughLength);
            window.Delete(0, kPassThroughLength);
        } else {
            if (!ExpandNextPiece(patternFile, outputFile, &produced, &window, 0, builtInText))
                return FALSE;
            TakeUpStop(&window);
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
        else
            *resultText += produced;
    }
}

BOOL CPatternEngine::ExpandNextPiece(FILE* patternFile, FILE* outputFile, CString* produced, CString* window,
                                     int dataRow, const CString& builtInText)
{
    int hash = window->Find('#');
    if (hash < 0 || hash > kConstructSearchLimit) {
        int n = std::min(kPieceSize, window->GetLength());
        produced->Str().append(window->GetString(), (size_t)n);
        window->Delete(0, n);
        return TRUE;
    }
    if (!ExpandConstruct(patternFile, outputFile, produced, window, dataRow, builtInText))
        return FALSE;
    TakeUpStop(window);
    return TRUE;
}

namespace {

// Moves plain text up to and including the "#" at `hash` to the produced text. After "$/" or "%/"
// the character behind the "#" goes along with it.
void MovePlainHash(CString* produced, CString* window, int hash)
{
    int n = hash + 1;
    if (hash >= 2 && ((*window)[hash - 2] == '$' || (*window)[hash - 2] == '%') && (*window)[hash - 1] == '/')
        n = std::min(hash + 2, window->GetLength());
    produced->Str().append(window->GetString(), (size_t)n);
    window->Delete(0, n);
}

} // namespace

BOOL CPatternEngine::ExpandConstruct(FILE* patternFile, FILE* outputFile, CString* produced, CString* window,
                                     int dataRow, const CString& builtInText)
{
    int hash = window->Find('#');
    if (hash < 0) {
        *produced += *window;
        window->Empty();
        return TRUE;
    }
    int k = hash - 1;
    if (k >= 0 && ((*window)[k] == '$' || (*window)[k] == '%')) {
        BOOL ok = (*window)[k] == '$'
                      ? ExpandGroupData(patternFile, outputFile, k, produced, window, dataRow, builtInText)
                      : DispatchStatement(patternFile, outputFile, k, produced, window, dataRow, builtInText);
        if (!ok)
            return FALSE;
        TakeUpStop(window);
        return TRUE;
    }
    MovePlainHash(produced, window, hash);
    return TRUE;
}

BOOL CPatternEngine::ExpandString(FILE* patternFile, FILE* outputFile, CString* produced, CString* text,
                                  int dataRow, const CString& builtInText)
{
    CExpansionDepth depth(m_nExpansionDepth);
    if (m_nExpansionDepth > kMaxExpansionDepth) {
        RaisePatternError(60, "In the pattern file, the expansion goes deeper than " + IntToText(kMaxExpansionDepth) +
                                  " levels (a variable that refers to itself?) in the following string:\n" +
                                  PatternExcerpt(*text, 100),
                          outputFile, produced);
        return FALSE;
    }
    while (!text->IsEmpty()) {
        int hash = text->Find('#');
        if (hash < 0) {
            *produced += *text;
            text->Empty();
            break;
        }
        int k = hash - 1;
        if (k >= 0 && ((*text)[k] == '$' || (*text)[k] == '%')) {
            BOOL ok = (*text)[k] == '$'
                          ? ExpandGroupData(patternFile, outputFile, k, produced, text, dataRow, builtInText)
                          : DispatchStatement(patternFile, outputFile, k, produced, text, dataRow, builtInText);
            if (!ok)
                return FALSE;
            TakeUpStop(text);
            if (m_nStopState > 0)
                return TRUE;
        } else {
            MovePlainHash(produced, text, hash);
        }
    }
    return TRUE;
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

void CPatternEngine::WriteDebugFile(CString text, CString name)
{
    CString fileName = name.IsEmpty() ? CString("_debug_debug_debug_debug_") : "_" + name + "_";
    FILE* file = OpenFileCreatingDirectories(fileName, "w+b");
    if (!file) {
        ReportRemainText("18. The File Does Not Exist And Can Not Be Read: \n" + fileName);
        return;
    }
    WriteTextToFile(text, file);
    std::fclose(file);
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
