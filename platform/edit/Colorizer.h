#pragma once
// The keyword colorizer of the colour edit window. A colorizer gives every column of one line a
// text colour and a background colour; the line store keeps the result and the editor draws it.
// CColorizer marks the words of a keyword set loaded from a plain word file; a program derives
// its own colorizers from it (the tool's grammar colorizer, a generated program's).
// Columns count 1 for an ASCII character and 2 for any other (DbcsLength), so a line has as many
// colour entries as columns. Word bytes are ASCII only: bytes of 0x80 and above end a word.

#include "platform/core/String.h"
#include "platform/gdi/GdiTypes.h"

#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

typedef std::vector<COLORREF> CColorVector;

// Colours of the colorizers.
const COLORREF ColorPlainText = RGB(0, 0, 0);
const COLORREF ColorMarkedWord = 0x00A00000;
const COLORREF ColorGrammarBack = 0x00FFFFFF;

class CColorizer
{
public:
    CColorizer() = default;
    CColorizer(const CColorizer&) = delete;
    CColorizer& operator=(const CColorizer&) = delete;
    virtual ~CColorizer();

    // Fills one text and one background colour per column of the line.
    virtual void Colorize(const CString& line, CColorVector& fore, CColorVector& back);
    // Adds the blank-separated words of a word file. A bare name not found in the working folder
    // is looked up in the program folder. A missing file adds nothing, silently.
    virtual void LoadKeywords(const CString& path);
    virtual BOOL IsKeyword(const CString& word);

    // Counts the loads of words (LoadKeywords, ReadGrammarFile): a change of it tells a text
    // coloured before that its colours may be out of date.
    unsigned GetWordsVersion() const { return m_nWordsVersion; }
    // Whatever else of a derived colorizer colours a line (its own word table, say): a change of
    // it, too, tells the line store that lines coloured before are out of date.
    virtual int GetColorState() const { return 0; }

    BOOL m_bUpperCase = FALSE;
    std::set<CString> m_Keywords;

protected:
    unsigned m_nWordsVersion = 0;
};

// ASCII letters and digits: the bytes of a keyword. Grammar words (statement words) add "_".
inline bool IsKeywordByte(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool IsGrammarWordByte(unsigned char c)
{
    return IsKeywordByte(c) || c == '_';
}
// Blank bytes: the word file and the grammar file separate and trim with them, and the editor's
// word moves pass them.
inline bool IsBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// One plain entry per column (plain text on the cell background); none for an empty line.
void FillPlainColors(const CString& line, CColorVector& fore, CColorVector& back);

// Calls mark(run, run length, first column, past column) for every run of word bytes of the line,
// in order. Columns count 1 for ASCII and 2 for any other character.
template <typename IsWordByte, typename Mark>
void ForEachColorWord(const CString& line, IsWordByte isWordByte, Mark mark)
{
    LPCTSTR text = line.GetString();
    int length = line.GetLength();
    int pos = 0, col = 0;
    while (pos < length) {
        if (!isWordByte((unsigned char)text[pos])) {
            if ((unsigned char)text[pos] < 0x80) {
                ++col;
                ++pos;
            } else {
                col += 2;
                pos = NextCharPos(text, length, pos);
            }
            continue;
        }
        int start = pos, startCol = col;
        while (pos < length && isWordByte((unsigned char)text[pos])) {
            ++pos;
            ++col;
        }
        mark(text + start, pos - start, startCol, col);
    }
}
