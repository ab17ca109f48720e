#include "editor/Colorizer.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "expression/builder/GrammarFile.h"
#include "platform/ui/MessageBox.h"

namespace {

// "Wrong !   There  is  no  such  file '%1'  in  the  current  directory  '%2'."
const UINT IDS_NO_SUCH_GRAMMAR_FILE = 1743;

} // namespace

CGrammarColorizer::CGrammarColorizer()
{
    CString folder = CGrammarFile::DefaultFolder();
    if (!ReadGrammarFile(CGrammarFile::DefaultPath())) {
        CString text;
        AfxFormatString2(text, IDS_NO_SUCH_GRAMMAR_FILE, "Language_Grammar", folder);
        // Every editor host builds a colorizer: the user hears of the missing file once a run,
        // the log hears of it every time.
        static bool shown = false;
        if (!shown) {
            shown = true;
            AfxMessageBox(text);
        }
        theApp.WriteLog(text);
    }
}

CGrammarColorizer::~CGrammarColorizer() = default;

BOOL CGrammarColorizer::ReadGrammarFile(const CString& path)
{
    ++m_nWordsVersion;
    m_GrammarWords.clear();
    m_WordIndex.clear();
    m_nGrammarWordCount = 0;
    // The one grammar reader; damaged lines are logged, and the user hears of them from the
    // Program Builder.
    CGrammarFile grammar;
    if (!grammar.Read(path))
        return FALSE;
    grammar.LogDamages();
    bool dropped = false;
    m_GrammarWords = grammar.Words(GrammarWordLimit, dropped);
    m_nGrammarWordCount = (int)m_GrammarWords.size();
    // The index points into the table's words, which stay as they are from here on.
    for (const CString& word : m_GrammarWords)
        m_WordIndex.insert(std::string_view(word.GetString(), (size_t)word.GetLength()));
    if (dropped) {
        CString text;
        text.Format("The grammar file '%s' holds more than %d words; the words after them are not coloured.",
                    (LPCTSTR)path, GrammarWordLimit);
        theApp.WriteLog(text);
    }
    return TRUE;
}

void CGrammarColorizer::Colorize(const CString& line, CColorVector& fore, CColorVector& back)
{
    // Without grammar words the line is still coloured anew (plain, keywords marked): an edited
    // line must not keep the colours of the text it had before.
    FillPlainColors(line, fore, back);
    ForEachColorWord(line, IsGrammarWordByte, [&](LPCTSTR word, int length, int first, int past) {
        if (m_WordIndex.count(std::string_view(word, (size_t)length)) != 0) {
            std::fill(fore.begin() + first, fore.begin() + past, ColorMarkedWord);
            std::fill(back.begin() + first, back.begin() + past, ColorGrammarBack);
        } else if (!m_Keywords.empty() && IsKeyword(CString(word, length))) {
            // The host's "Keywords.ini" words show as the keyword colorizer shows them.
            std::fill(fore.begin() + first, fore.begin() + past, ColorMarkedWord);
        }
    });
}
