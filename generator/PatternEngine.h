#pragma once
// CPatternEngine: the interpreter of the pattern language. It expands one named pattern (a
// template text with "$#" values, "$#/" group-data loops and "%#" statements) with one parameter
// text (name/value entries and field-function tables) into an output file or a string. A
// generator creates one engine per output, calls GenerateFromPattern once and deletes it.

#include "generator/FieldRowTable.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"

#include <cstdio>
#include <functional>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

// Files of CPatternEngine:
//   generator/PatternControl.cpp
//   generator/PatternDispatch.cpp
//   generator/PatternEngine.cpp
//   generator/PatternExpressions.cpp
//   generator/PatternLoopStatements.cpp
//   generator/PatternMatch.cpp
//   generator/PatternParameters.cpp
class CPatternEngine : public CObject
{
public:
    // Capacities of the engine's tables.
    static constexpr int kParameterPairs = 1000;      // name/value pairs, the end pair included
    // Field-function rows, the end row included. The table grows as it is filled: the bound only
    // stops a parameter text out of all measure (a model's make-file list holds a row a file).
    static constexpr int kFieldRows = 1000000;
    static constexpr int kCellsPerRow = 100;
    static constexpr int kGroupLevels = 100;
    static constexpr int kArgumentsPerLevel = 100;    // cell 0 holds the function name
    static constexpr int kValueStackSize = 20000;
    // Guards against patterns that would never end: nested expansions (a parameter whose value
    // refers to itself) and passes of one WHILE statement.
    static constexpr int kMaxExpansionDepth = 400;
    static constexpr int kMaxWhilePasses = 100000;
    // One expansion (GenerateFromPattern) has one budget, so that a faulty pattern fails within
    // about a second instead of running for hours: a WHILE that never ends around another one,
    // group-data loops nested deep, a value that grows at every pass, variables that expand each
    // other. The figures lie far above what a real pattern needs: a table of a thousand rows gives
    // a loop a thousand bodies, two such loops nested about a million.
    static constexpr long kMaxTotalWhilePasses = 150000;   // passes of all WHILE statements
    static constexpr long kMaxTotalLoopBodies = 1000000;   // bodies of all group-data loops
    static constexpr long long kMaxProducedBytes = 100000000; // text produced, values included
    static constexpr long kMaxExpandedTexts = 3000000;     // texts expanded (ExpandString calls)
    // The guards and the budget in force. They are the figures above; the fuzz targets lower them
    // so that an input that runs into a guard reaches it quickly in their slow instrumented build.
    struct Limits
    {
        int maxExpansionDepth = kMaxExpansionDepth;
        int maxWhilePasses = kMaxWhilePasses;
        long maxTotalWhilePasses = kMaxTotalWhilePasses;
        long maxTotalLoopBodies = kMaxTotalLoopBodies;
        long long maxProducedBytes = kMaxProducedBytes;
        long maxExpandedTexts = kMaxExpandedTexts;
        int maxFieldRows = kFieldRows;
    };
    static Limits s_limits;
    // Tests of the generators put a recorder here: while it is set, GenerateFromPattern expands
    // nothing and hands it the pattern name, the parameter text and the output path as given; it
    // fills the result text (string mode) and the error text and gives the expansion's result,
    // or a number below 0 to let the engine expand that pattern as usual.
    using ExpansionRecorder = std::function<BOOL(const CString& patternName, const CString& parameterText,
                                                 const CString& outputPath, CString* resultText, CString* errorText)>;
    static ExpansionRecorder* s_pRecorder;
    // Beyond the numbered errors of the pattern language, these end an expansion as pattern
    // errors: 60 expansions nested too deep, 61 a WHILE past its passes, 62 the name/value table
    // full, 63 the field-function table full, 64 a field function with too many columns, 65
    // group-data loops nested too deep, 66 the value stack full, 67 a left or right count that is
    // no number; and the budget: 68 all WHILE passes, 69 all loop bodies, 70 all text produced,
    // 71 all texts expanded.

    CPatternEngine();
    explicit CPatternEngine(CString patternName);
    ~CPatternEngine() override;

    // ---- Expansion of one pattern ----
    BOOL GenerateFromPattern(CString patternName, CString parameterText, CString outputPath,
                             CString* resultText, CString builtInText);
    BOOL ExpandText(FILE* patternFile, FILE* outputFile, CString* resultText, const CString& builtInText);
    // The window of ExpandText is read from `*front` on: the bytes before it have been expanded.
    // Plain text and values move `*front` on; any other construct cuts the window behind it and
    // sets `*front` to 0.
    BOOL ExpandNextPiece(FILE* patternFile, FILE* outputFile, CString* produced, CString* window, int* front,
                         int dataRow, const CString& builtInText);
    BOOL ExpandConstruct(FILE* patternFile, FILE* outputFile, CString* produced, CString* window, int* front,
                         int dataRow, const CString& builtInText);
    BOOL ExpandString(FILE* patternFile, FILE* outputFile, CString* produced, CString* text,
                      int dataRow, const CString& builtInText);
    // ExpandString of the text that begins at `from` of `text`; what lies before it is not looked at.
    BOOL ExpandStringFrom(FILE* patternFile, FILE* outputFile, CString* produced, CString* text, int from,
                          int dataRow, const CString& builtInText);
    BOOL TakeUpStop(CString* window);
    // TakeUpStop in the window that is read from `*front` on: a stop met cuts the bytes before it off.
    void TakeUpStopFrom(CString* window, int* front);

    // The texts of the errors met since the last GenerateFromPattern began, one per line, so that
    // a generator can say why an expansion failed.
    const CString& GetLastErrorText() const { return m_strLastErrorText; }

    // ---- Parameter text, group-data loops and variables ----
    BOOL ParseParameterText(CString text);
    // The readers of the entries take the parameter text whole, as the field-function table
    // keeps it for its source, and read it from `*pos` on, moving `*pos` past what they read.
    BOOL ParseParameterLine(const CString& text, int* pos);
    BOOL ParseFieldFunction(const CString& text, int* pos);
    BOOL ParseFieldFunctionHeader(int* columnCount, CString* name, const CString& text, int* pos);
    BOOL ParseFieldFunctionRows(int* columnCount, const CString& text, int* pos, const CString& name);
    BOOL ExpandGroupData(FILE* patternFile, FILE* outputFile, int position, CString* produced,
                         CString* window, int dataRow, const CString& builtInText);
    BOOL RepeatGroupRows(FILE* patternFile, FILE* outputFile, CString* produced, CString* body,
                         int dataRow, const CString& builtInText);
    // The variable's name begins at `from` of the window; the bytes before it have been taken.
    // The window is cut once, behind the variable's closing "#"; with `next` given it is cut only
    // where a statement follows the variable, and `*next` tells where its rest begins.
    BOOL ResolveVariableName(FILE* patternFile, FILE* outputFile, BOOL* found, CString* produced,
                             CString* window, int from, int dataRow, const CString& builtInText,
                             int* next = nullptr);
    BOOL SubstituteVariable(FILE* patternFile, FILE* outputFile, CString* produced, CString* window,
                            int from, int dataRow, const CString& builtInText, int* next = nullptr);

    // ---- Statements: dispatch, block search and the error notice ----
    BOOL DispatchStatement(FILE* patternFile, FILE* outputFile, int position, CString* produced,
                           CString* window, int dataRow, const CString& builtInText);
    int FindBlockEnd(FILE* patternFile, FILE* outputFile, CString* text, CString marker, const CString& unused);
    int FindBlockEndQuiet(FILE* patternFile, FILE* outputFile, CString* text, CString marker, const CString& unused);
    void ReportPatternError(CString text);

    // ---- Statement handlers, all of one signature ----
    BOOL ExpandIf(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                  CString* statementText, int dataRow, const CString& builtInText);
    BOOL ExpandWhile(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                     CString* statementText, int dataRow, const CString& builtInText);
    BOOL ExpandVar(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                   CString* statementText, int dataRow, const CString& builtInText);
    BOOL ExpandRedundant(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                         CString* statementText, int dataRow, const CString& builtInText);
    BOOL ExpandUpper(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                     CString* statementText, int dataRow, const CString& builtInText);
    BOOL ExpandProgramming(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                           CString* statementText, int dataRow, const CString& builtInText);
    BOOL ExpandCalculate(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                         CString* statementText, int dataRow, const CString& builtInText);
    BOOL ExpandRowNumber(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                         CString* window, int dataRow, const CString& builtInText);
    BOOL ExpandInnerRowCount(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                             CString* window, int dataRow, const CString& builtInText);
    BOOL ExpandLoopVariable(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                            CString* window, int dataRow, const CString& builtInText);
    BOOL SetLoopVariable(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                         CString* window, int dataRow, const CString& builtInText);
    BOOL CompareLoopVariable(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                             CString* window, int dataRow, const CString& builtInText);
    BOOL ExpandStop(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                    CString* window, int dataRow, const CString& builtInText);
    BOOL ExpandContains(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                        CString* statementText, int dataRow, const CString& builtInText);
    BOOL ExpandLeft(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                    CString* statementText, int dataRow, const CString& builtInText);
    BOOL ExpandRight(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                     CString* statementText, int dataRow, const CString& builtInText);
    BOOL DropStatement(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                       CString* statementText, int dataRow, const CString& builtInText);
    BOOL DropBlock(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                   CString* statementText, int dataRow, const CString& builtInText);
    BOOL ExpandMatchStatement(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                              CString* statementText, int dataRow, const CString& builtInText);
    BOOL ExpandConditionMatchStatement(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                       CString* statementText, int dataRow, const CString& builtInText);
    BOOL ExpandCopyStatement(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                             CString* statementText, int dataRow, const CString& builtInText);
    BOOL ExpandCopyNumberStatement(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                   CString* statementText, int dataRow, const CString& builtInText);
    BOOL ExpandEquivalenceStatement(int codeLength, FILE* patternFile, FILE* outputFile, CString* produced,
                                    CString* statementText, int dataRow, const CString& builtInText);
    // Reads the two parts of the statement whose parts begin at `from` of `statementText`, and
    // takes the statement off the front of the text.
    BOOL ReadTwoPartStatement(const CString& head, const CString& separator, const CString& endMark, CString& first,
                              CString& second, CString& statementText, int from, int dataRow);

    // ---- Conditions and expressions ----
    // The next operator of the expression that begins at `base` of `text`, searched from `start`
    // on (stepping over the pattern's constructs): its place in `position`, else -1. FALSE when
    // the search reported a note or met a construct without its end.
    BOOL FindNextOperator(FILE* patternFile, FILE* outputFile, const CString& text, int base, int& position, int start);
    // Where the operators of a condition stand, in the order the evaluation finds them: they
    // depend on the condition's text alone, so a condition that every row of a loop repeats
    // finds them in its first row and the other rows take them from here. Kept only when the
    // search reported nothing and the evaluation reached the condition's end.
    // A text of plain text and loop arguments only, as pieces: the text of a loop argument is that
    // of its loop's row.
    struct LoopBodyPiece
    {
        int start;  // plain text: where it starts in the body
        int length; // and how long it is
        int level;  // a loop argument: its loop level (-1 for plain text)
        int cell;   // and its cell
    };
    // The operands of the condition that hold a construct are kept compiled too, by where they
    // stand in it, when they hold loop arguments alone: the loops' levels and arguments stay as
    // they are while the rows of the loop that keeps the shape are expanded.
    struct ConditionOperand
    {
        int start;
        int length;
        bool compiled; // else the operand is expanded as any text
        std::vector<LoopBodyPiece> pieces;
    };
    struct ConditionShape
    {
        std::vector<int> operatorPlaces;
        bool complete = false;
        std::vector<ConditionOperand> operands;
    };
    int FindGroupLoopEnd(FILE* patternFile, FILE* outputFile, CString& text, const CString& builtInText);
    BOOL EvaluateArithmetic(FILE* patternFile, FILE* outputFile, CString& result, CString expression,
                            int dataRow, const CString& builtInText);
    BOOL EvaluateNumber(FILE* patternFile, FILE* outputFile, int32_t& result, CString expression,
                        int dataRow, const CString& builtInText);
    int EvaluateCondition(FILE* patternFile, FILE* outputFile, CString& condition, int dataRow,
                          const CString& builtInText, ConditionShape* shape = nullptr);

    // ---- Debug file and further pattern text ----
    // Writes the text to "_" + name + "_" in the folder (the current folder when it is empty).
    void WriteDebugFile(CString text, CString name, CString folder = CString());
    BOOL ReadMoreText(FILE* patternFile, FILE* outputFile, int position, CString& target, int dataRow,
                      const CString& builtInText);

    // ---- State ----
    CString m_strPatternName;
    int m_nParameterCount = 0;
    // Pair i: name at 2i, value at 2i+1. The tables grow as they are filled, up to their
    // capacities; a cell never written reads as empty.
    std::vector<CString> m_strParameters;
    int m_nFieldRowCount = 0;
    // Rows of up to 100 cells: header rows, data rows and the end row. Written while the
    // parameter text is read, only read afterwards, so that engines expanding the same text share
    // one table.
    std::shared_ptr<CFieldRowTable> m_pFieldRows = std::make_shared<CFieldRowTable>();
    int m_nValueStackTop = -1;
    std::vector<CString> m_strValueStack;
    int m_nGroupLevel = -1;
    int m_nStopState = 0;
    CString m_strGroupFunctionName;
    // Level l at 100l: cell 0 the function name, then the argument names.
    std::vector<CString> m_strGroupArguments;
    int m_nGroupArgumentCount[kGroupLevels] = {};
    int m_nGroupHeaderRow[kGroupLevels] = {};
    int m_nGroupDataRow[kGroupLevels] = {};
    int m_nGroupRowNumber[kGroupLevels] = {};
    CString m_strLoopVariable[kGroupLevels];
    CString m_strMarkerX = "%#X8454C/";
    CString m_strMarkerY = "%#Y6789I/";
    CString m_strMarkerZ = "%#Z2656G/";
    CString m_strMarkerW = "%#W1853B/";
    CString m_strCurrentMarker;
    int m_nMarkerXLength = 0;
    int m_nMarkerYLength = 0;
    int m_nMarkerZLength = 0;
    int m_nMarkerWLength = 0;
    int m_nCurrentMarkerLength = 0;
    FILE* m_pPatternFile = nullptr;
    FILE* m_pOutputFile = nullptr;

private:
    // Table access within the capacities.
    const CString& Parameter(int index) const;
    void SetParameter(int index, CString text);
    std::string_view FieldCell(int row, int cell) const { return m_pFieldRows->Cell(row, cell); }
    // Puts a whole row of cells (at most 100) in place; FALSE beyond the table's capacity.
    BOOL SetFieldRow(int row, const std::vector<CString>& cells);
    void SetGroupArgument(int level, int index, const CString& text);
    const CString& LoopVariable() const;
    // The cell that a variable name (not trimmed) gives as the argument of an open group-data
    // loop, the innermost loop first; FALSE when no loop has an argument of that name.
    BOOL FindLoopCell(const char* name, int length, std::string_view& cell) const;
    // The loop level and cell number of the loop argument of that name, as FindLoopCell finds it.
    BOOL FindLoopArgument(const char* name, int length, int& level, int& cell) const;
    // A loop body as pieces of plain text and loop arguments; FALSE for a body that holds any
    // other construct.
    BOOL CompileLoopBody(const CString& body, std::vector<LoopBodyPiece>& pieces) const;
    // Appends the text of a body compiled from `text` to `out` for the rows the loops stand at,
    // charged as ExpandString charges it. FALSE, appending and charging nothing, when the depth or
    // the budget leaves no room for it: ExpandString then expands the text and reports the error.
    BOOL AppendCompiledText(const char* text, const std::vector<LoopBodyPiece>& pieces, std::string& out);

    // Composes the two texts of numbered error `number` (the second is `detail`), hands both to
    // the error notice and writes the produced text to the output file when there is one.
    void RaisePatternError(int number, const CString& detail, FILE* outputFile, const CString* produced);
    // Hands one text to the error notice after the usual replacement of "pattern" words.
    void ReportRemainText(CString text);
    // The search of FindBlockEnd and FindBlockEndQuiet; a quiet search leaves out error 55.
    int FindBlockEndAt(FILE* outputFile, const CString& text, const CString& marker, BOOL quiet);
    // The same search in the text that begins at `from` of `text`, without cutting it off: the
    // place found counts from `from`.
    int FindBlockEndFrom(FILE* outputFile, const CString& text, int from, const CString& marker, BOOL quiet);
    // DispatchStatement for a statement whose "%" stands at `position` of the window, when the
    // bytes before `from` have already been taken: those between go to the produced text. The
    // window is cut once, behind the statement, instead of at every step.
    BOOL DispatchStatementAt(FILE* patternFile, FILE* outputFile, int from, int position, CString* produced,
                             CString* window, int dataRow);
    // ExpandGroupData for a construct whose "$" stands at `position` of the window, when the bytes
    // before `from` have already been taken: those between go to the produced text. The window is
    // cut once, behind the construct; it is left uncut when `next` is given, which then tells
    // where the window's rest begins (0 after a cut).
    BOOL ExpandGroupDataAt(FILE* patternFile, FILE* outputFile, int from, int position, CString* produced,
                           CString* window, int dataRow, const CString& builtInText, int* next = nullptr);
    // Where `marker` closes the part of a statement that begins at `from` of `text`, as
    // FindBlockEnd finds it, counted from `from`; when it is missing, -1 after error
    // `errorNumber`, whose text is `errorText` followed by the start of `quoted` from `quotedFrom`
    // on. Every statement meets a missing marker in this one way.
    int FindPartEnd(FILE* patternFile, FILE* outputFile, CString* produced, const CString& text,
                    const CString& marker, int errorNumber, const CString& errorText, const CString& quoted,
                    int from = 0, int quotedFrom = 0);
    // FindPartEnd in the text that begins at `from` of `text`, which it also quotes.
    int FindPartEndFrom(FILE* outputFile, CString* produced, const CString& text, int from, const CString& marker,
                        int errorNumber, const CString& errorText);
    // The numbered errors of one part of a two-part statement: its closing marker missing (the
    // text quotes the statement as it began) and its expansion failing (the text quotes what
    // follows the part).
    struct PartErrors
    {
        int missingNumber;
        const CString& missingText;
        int failedNumber;
        // Composed only when the part fails: most statements read their parts without an error.
        std::function<CString()> failedText;
    };
    enum class PartRead { Read, Stopped, Failed };
    // Reads the part of a two-part statement that begins at `*from` of `text` and runs up to
    // `marker`: moves `*from` past the part and the marker and expands the part into `value`,
    // trimmed. The statement's text as it began, quoted by a missing marker, is `statement` from
    // `statementFrom` on; it is only copied out for that error. A STOP met in the part is taken
    // up in the rest of `text` (which then begins at `*from`, 0) and leaves `value` as it was
    // (Stopped); an error leaves it so too (Failed).
    PartRead ReadStatementPart(FILE* patternFile, FILE* outputFile, CString* produced, CString& text, int* from,
                               const CString& marker, const CString& statement, int statementFrom,
                               const PartErrors& errors, int dataRow, const CString& builtInText, CString& value);
    // Reads the value part of a copy statement, which runs up to "%#/": takes it and the end mark
    // off `text` and expands it, its leading spaces dropped, into `value`. A missing end mark is
    // error `errorNumber` quoting `statement`; a STOP met in the value is taken up (Stopped).
    PartRead ReadCopyValue(FILE* patternFile, FILE* outputFile, CString* produced, CString& text, int errorNumber,
                           const CString& errorText, const CString& statement, int dataRow,
                           const CString& builtInText, CString& value);
    // The pair of the declared variable a copy statement sets, looked for up to the first pair
    // without a name; -1 when there is none.
    int FindCopyTarget(const CString& name) const;
    // Takes an inline statement of group-data loops, which has no parts, off the front of
    // `window`: its code and, when there is one, everything up to and including its end mark.
    void SkipInlineStatement(int codeLength, FILE* patternFile, FILE* outputFile, CString* window);
    // Reads the condition of an IF or WHILE statement (`kind`) in the text that begins at `*pos` of
    // `text`, which runs up to `marker`: moves `*pos` past the condition, the marker and the spaces
    // and line break behind it. FALSE after error `errorNumber` when the marker is missing, and
    // after a notice quoting the statement's text from `*pos` on when the condition holds a shift
    // operator, which conditions cannot use. `knownEnd`, when given, is where the marker stands
    // from `*pos` when the same text was read before without fault (-1 when it was not); it is set
    // to where the marker was found.
    BOOL ReadCondition(const CString& kind, const CString& marker, int errorNumber, const CString& errorText,
                       FILE* outputFile, CString* produced, const CString& text, int* pos, CString& condition,
                       int* knownEnd = nullptr);
    // Reads a statement made of its code, a text and "%#/": expands the text (trimmed first when
    // `trim` says so) into `expanded` and leaves what follows the end mark in `tail`. A missing
    // end mark is error `errorNumber`; FALSE also when the expansion fails.
    BOOL ExpandStatementText(int errorNumber, const CString& errorText, BOOL trim, int codeLength,
                             FILE* patternFile, FILE* outputFile, CString* produced, CString* statementText,
                             int dataRow, const CString& builtInText, CString& expanded, CString& tail);
    // The shared steps of the two match statements.
    BOOL ExpandMatch(BOOL conditionsOnly, int firstError, int codeLength, FILE* patternFile,
                     FILE* outputFile, CString* produced, CString* statementText, int dataRow,
                     const CString& builtInText);
    // The shared steps of the left and right statements.
    BOOL ExpandCut(BOOL fromLeft, int codeLength, CString* produced, CString* statementText, int dataRow);
    // The shared steps of the four early statements that read a text (LOOPVAR= and LOOPVAR==).
    BOOL ReadLoopStatementText(int errorNumber, const CString& errorText, int codeLength, FILE* patternFile,
                               FILE* outputFile, CString* produced, CString* window, int dataRow,
                               CString& value);
    // The evaluation loop shared by the two evaluators.
    int Evaluate(BOOL condition, FILE* patternFile, FILE* outputFile, CString& expression, int dataRow,
                 const CString& builtInText, int32_t& value, ConditionShape* shape = nullptr);

    // What this expansion has spent of its budget. Charge... adds to one measure and is FALSE
    // once it is over its bound, after reporting the error (once: a spent budget fails every
    // later charge without a further report). `excerpt` is the text being expanded.
    struct Budget
    {
        long whilePasses = 0;
        long loopBodies = 0;
        long long producedBytes = 0;
        long expandedTexts = 0;
        BOOL spent = FALSE;
    };
    BOOL ChargeWhilePass(FILE* outputFile, const CString* produced, const CString& excerpt);
    BOOL ChargeLoopBody(FILE* outputFile, const CString* produced, const CString& excerpt);
    // The excerpt a report quotes begins at `from` of `text`; it is copied out only for a report.
    BOOL ChargeExpandedText(FILE* outputFile, const CString* produced, const CString& text, int from = 0)
    {
        return ++m_budget.expandedTexts <= s_limits.maxExpandedTexts ||
               ReportOverBudget(71, outputFile, produced, from == 0 ? text : text.Mid(from));
    }
    BOOL ChargeProduced(size_t bytes, FILE* outputFile, const CString* produced, const CString& text, int from = 0)
    {
        m_budget.producedBytes += (long long)bytes;
        return m_budget.producedBytes <= s_limits.maxProducedBytes ||
               ReportOverBudget(70, outputFile, produced, from == 0 ? text : text.Mid(from));
    }
    // Charges the expansion of a text that holds no construct (its bytes come out as they stand)
    // when the depth and the budget leave room for it; FALSE, charging nothing, when they do not:
    // ExpandString then expands the text and reports the error.
    BOOL ChargePlainText(size_t bytes)
    {
        if (m_nExpansionDepth + 1 > s_limits.maxExpansionDepth || m_budget.expandedTexts + 1 > s_limits.maxExpandedTexts ||
            m_budget.producedBytes + (long long)bytes > s_limits.maxProducedBytes)
            return FALSE;
        ++m_budget.expandedTexts;
        m_budget.producedBytes += (long long)bytes;
        return TRUE;
    }
    // Reports the error of a measure over its bound (the first time) and gives FALSE.
    BOOL ReportOverBudget(int number, FILE* outputFile, const CString* produced, const CString& excerpt);

    // The rows of a group-data loop expand the same body: where its statements end and where the
    // parts of its IF statements end are searched in the first row and kept for the others. A
    // text of the row whose content every row repeats (the row's copy of the body, and the parts
    // of an IF statement found in such a text) has an id; a text is only ever cut from its front
    // while it is expanded, so the length left of it tells where in it a statement begins. This
    // holds when no pattern file is read: only reading more of the pattern file appends to a
    // text, so the loop keeps nothing then.
    struct RowTextCache
    {
        std::unordered_map<uint64_t, int> entries;
        // The shapes of the IF statements' conditions, by the statement's id.
        std::unordered_map<int, ConditionShape> conditions;
        // The parts of the IF statements that hold loop arguments alone, compiled, by the key of
        // the part's text (kPartTextId).
        struct PartForm
        {
            bool compiled = false;
            std::vector<LoopBodyPiece> pieces;
        };
        std::unordered_map<uint64_t, PartForm> parts;
        int nextId = 0;
    };
    struct KeyedText
    {
        const CString* text;
        int id;
    };
    enum RowCacheKind : uint64_t { kStatementEnd = 0, kStatementId = 1, kPartEnd = 2, kPartTextId = 3 };
    static uint64_t RowCacheKey(int id, RowCacheKind kind, int value)
    {
        return ((uint64_t)(uint32_t)id << 34) | ((uint64_t)kind << 31) | (uint64_t)(uint32_t)value;
    }
    // The id of the text when it is a text of the row being expanded, else -1.
    int KeyedTextId(const CString* text) const;
    // The kept number of the key, -1 when none is kept.
    int RowCacheFind(uint64_t key) const;
    // The id kept under the key, a new one when there is none yet.
    int RowCacheId(uint64_t key);
    RowTextCache* m_pRowCache = nullptr;
    std::vector<KeyedText> m_keyedTexts;
    // The id of the statement text handed to a statement handler, -1 when its content is not kept.
    int m_nStatementId = -1;
    // Where the statement begins in the text handed to ExpandIf: the window it was found in, taken
    // over whole instead of copied when the statement is all that is left of it.
    int m_nStatementOffset = 0;

    CString m_strLastErrorText;
    int m_nExpansionDepth = 0;
    Budget m_budget;

    // The last parameter text read whole (the table's source): the generators expand several
    // patterns with one text (the project, workspace and build files share theirs), and a text
    // read before is not read again. The table is shared, the name/value pairs copied, as
    // statements may change their values.
    struct ReadText
    {
        std::shared_ptr<CFieldRowTable> rows;
        std::vector<CString> parameters;
        int parameterCount = 0;
        int fieldRowCount = 0;
        int maxFieldRows = 0; // the bound it was read under
    };
    static ReadText s_lastRead;
    // Reads the text as ParseParameterText does, or takes over what reading it gave last time.
    BOOL ReadParameterText(CString text);
};
