#pragma once
// CScriptText: the text of one script editor: its lines, and for every column of every line a
// text colour and a background colour from a colorizer. It knows nothing of windows, carets or
// undo; the editor does all its editing through the operations below.
//
// Lines are UTF-8. Columns count 1 for an ASCII character and 2 for any other (DbcsLength): a
// line's length, the longest line and the colour entries are all in columns. A column never falls
// inside a character: ScriptColumnToByte snaps it to the character's first column.

#include "platform/edit/Colorizer.h"
#include "platform/core/StringArray.h"
#include "platform/gdi/DC.h"

#include <cstdint>
#include <map>
#include <vector>

class CScriptText
{
public:
    CScriptText();
    CScriptText(const CScriptText&) = delete;
    CScriptText& operator=(const CScriptText&) = delete;
    ~CScriptText();

    // Inserts the text as a new line before line index (index = line count appends). Colouring
    // it also takes the new line into the longest line; without, its colour entries stay empty.
    void InsertLine(const CString& text, int index, BOOL colorize);
    // Replaces line index and colours it again.
    void SetLine(const CString& text, int index);
    void DeleteLine(int index);
    // Leaves one empty line.
    void Clear();
    int GetLineCount() const { return (int)m_Lines.GetSize(); }
    // A copy of the line; "" for a negative index or without lines, the last line past the end.
    CString GetLine(int index) const;
    // The line's length in columns (0 outside the text).
    int GetLineLength(int index) const;
    CColorVector& GetForeColors(int index) { return m_ForeColors.at((size_t)index); }
    CColorVector& GetBackColors(int index) { return m_BackColors.at((size_t)index); }
    void RecolorAll();
    // Colours line index again, its text unchanged.
    void RecolorLine(int index) { Colorize(m_Lines.ElementAt(index), index); }
    // Colours line index again unless its colours are up to date: coloured since its text last
    // changed, by the same colorizer with the same words, under the same cell background colour.
    // TRUE when it was coloured again. A paint that refreshes many lines checks what colours them
    // once (CheckColorSources) and passes bCheckSources FALSE.
    BOOL RefreshLineColors(int index, BOOL bCheckSources = TRUE);
    // Starts a new colour generation when the colorizer, its words or the cell background
    // changed since the last look: every line coloured before is then out of date.
    void CheckColorSources();

    // A line's runs of characters with one text and one cell colour, as the editor draws them,
    // in order: bytes from the end of the run before (0 for the first) to nEnd, in colours crText
    // on crBack. Twelve bytes, the device context's own form, so that a line of single-byte
    // characters goes to it as it is kept: a paint reads the runs of every visible line.
    using ColorRun = CELLRUN;
    // The runs of line index, a column without a colour entry taking noFore on noBack; bAscii
    // tells whether every character of the line is one byte. The line is coloured again first
    // where its colours are out of date (RefreshLineColors without checking what colours it), and
    // its runs are made from its colour entries the first time they are asked for after it was
    // coloured (or with another noFore and noBack). Inline: a paint asks for every visible line's.
    const std::vector<ColorRun>& GetColorRuns(int index, COLORREF noFore, COLORREF noBack, bool& bAscii)
    {
        const LineColorState& state = m_LineColorStates.at((size_t)index);
        if (!state.runsMade || state.coloredIn != m_nColorGeneration || state.runsNoFore != noFore ||
            state.runsNoBack != noBack)
            return MakeColorRuns(index, noFore, noBack, bAscii);
        bAscii = state.runsAscii;
        return state.runs;
    }
    // Sets m_nLongestLine to the greatest line length and returns it.
    int UpdateLongestLine();
    // The colorizer stays the caller's; nothing is coloured again here.
    void SetColorizer(CColorizer* pColorizer) { m_pColorizer = pColorizer ? pColorizer : &m_DefaultColorizer; }
    CColorizer* GetColorizer() const { return m_pColorizer; }

    int m_nLongestLine = 0;
    CStringArray m_Lines;
    CColorizer m_DefaultColorizer;
    CColorizer* m_pColorizer;
    std::vector<CColorVector> m_ForeColors;
    std::vector<CColorVector> m_BackColors;

private:
    void CountLength(const CString& line, int delta);
    // GetColorRuns for a line whose runs are not at hand.
    const std::vector<ColorRun>& MakeColorRuns(int index, COLORREF noFore, COLORREF noBack, bool& bAscii);
    void Colorize(const CString& text, int index);

    // What a line's colours were made with, for RefreshLineColors.
    struct ColorSources
    {
        const CColorizer* pColorizer = nullptr;
        unsigned wordsVersion = 0;
        size_t keywordCount = 0;
        BOOL upperCase = FALSE;
        int colorizerState = 0;
        COLORREF cellBack = 0;
        bool operator==(const ColorSources&) const = default;
    };
    ColorSources m_ColorSources;
    unsigned m_nColorGeneration = 1;
    // Per line: the colour generation its colours were made in (0: never coloured), and its
    // runs, empty until asked for.
    struct LineColorState
    {
        unsigned coloredIn = 0;
        bool runsMade = false;
        bool runsAscii = false; // every character of the line is one byte
        COLORREF runsNoFore = 0, runsNoBack = 0;
        std::vector<ColorRun> runs;
    };
    std::vector<LineColorState> m_LineColorStates;
    std::vector<ColorRun> m_RunScratch; // GetColorRuns' working list

    // How many lines have each length, so that the longest line is known without a scan.
    std::map<int, int> m_LengthCounts;
};

// The byte offset of a column of a line, snapped back to the first column of its character;
// the line's byte length for a column at or past its end.
int ScriptColumnToByte(const CString& line, int column);
// The column of a byte offset (snapped to the start of its character).
int ScriptByteToColumn(const CString& line, int byte);
// The column snapped to the first column of the character that covers it, and limited to
// 0..the line's length.
int ScriptSnapColumn(const CString& line, int column);
