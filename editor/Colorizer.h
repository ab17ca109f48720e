#pragma once
// CGrammarColorizer: the tool's colorizer of its script editors. It marks the words of the
// language grammar file of the program folder (dark blue on white), and the words of its keyword
// set as CColorizer does.

#include "platform/edit/Colorizer.h"

#include <string_view>
#include <unordered_set>
#include <vector>

// The grammar table keeps this many words; more are dropped (and logged).
const int GrammarWordLimit = 1000;

class CGrammarColorizer : public CColorizer
{
public:
    // Reads the grammar words from Language\Builder\Language_Grammar of the program folder.
    CGrammarColorizer();
    ~CGrammarColorizer() override;

    void Colorize(const CString& line, CColorVector& fore, CColorVector& back) override;
    // Reads the words of a grammar file into the (emptied) table; FALSE when it cannot be opened.
    BOOL ReadGrammarFile(const CString& path);
    // The table's size: the line store colours lines again when it changes.
    int GetColorState() const override { return m_nGrammarWordCount; }

    std::vector<CString> m_GrammarWords;
    int m_nGrammarWordCount = 0;

private:
    // The table's words, for lookup by hash (the same answers as scanning the table in order).
    std::unordered_set<std::string_view> m_WordIndex;
};

