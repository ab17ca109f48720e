#pragma once
// The keyword colorizers of the script editor. A colorizer gives every column of one line a text
// colour and a background colour; the line store keeps the result and the editor draws it.
//   CColorizer         marks the words of a keyword set loaded from a plain word file.
//   CGrammarColorizer  marks the words of the language grammar file of the program folder (dark
//                      blue on white), and the words of its keyword set as CColorizer does.
// Columns count 1 for an ASCII character and 2 for any other (DbcsLength), so a line has as many
// colour entries as columns. Word bytes are ASCII only: bytes of 0x80 and above end a word in
// both colorizers and in the grammar reader.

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

// The grammar table keeps this many words; more are dropped (and logged).
const int GrammarWordLimit = 1000;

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

    BOOL m_bUpperCase = FALSE;
    std::set<CString> m_Keywords;

protected:
    unsigned m_nWordsVersion = 0;
};

class CGrammarColorizer : public CColorizer
{
public:
    // Reads the grammar words from Language\Builder\Language_Grammar of the program folder.
    CGrammarColorizer();
    ~CGrammarColorizer() override;

    void Colorize(const CString& line, CColorVector& fore, CColorVector& back) override;
    // Reads the words of a grammar file into the (emptied) table; FALSE when it cannot be opened.
    BOOL ReadGrammarFile(const CString& path);

    std::vector<CString> m_GrammarWords;
    int m_nGrammarWordCount = 0;

private:
    // The table's words, for lookup by hash (the same answers as scanning the table in order).
    std::unordered_set<std::string_view> m_WordIndex;
};

// ASCII letters and digits: the bytes of a keyword. The grammar colorizer adds "_".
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
