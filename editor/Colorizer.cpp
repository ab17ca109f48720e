#include "editor/Colorizer.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "expression/builder/GrammarFile.h"
#include "platform/core/File.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>

namespace {

// "Wrong !   There  is  no  such  file '%1'  in  the  current  directory  '%2'."
const UINT IDS_NO_SUCH_GRAMMAR_FILE = 1743;

// The longest keyword the word file may hold; a longer word is skipped whole.
const int KeywordByteLimit = 511;

// Reads a whole file; FALSE when it cannot be opened.
BOOL ReadWholeFile(const CString& path, std::string& bytes)
{
    CFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::typeBinary))
        return FALSE;
    bytes.clear();
    char buffer[65536];
    for (UINT n; (n = file.Read(buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    file.Close();
    return TRUE;
}

// Calls mark(run, run length, first column, past column) for every run of word bytes of the line,
// in order. Columns count 1 for ASCII and 2 for any other character.
template <typename IsWordByte, typename Mark>
void ForEachWord(const CString& line, IsWordByte isWordByte, Mark mark)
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

// One plain entry per column; none for an empty line.
void FillPlain(const CString& line, CColorVector& fore, CColorVector& back)
{
    size_t columns = (size_t)DbcsLength(line);
    fore.assign(columns, ColorPlainText);
    back.assign(columns, GetSysColor(COLOR_INFOBK));
}

} // namespace

CColorizer::~CColorizer() = default;

void CColorizer::Colorize(const CString& line, CColorVector& fore, CColorVector& back)
{
    FillPlain(line, fore, back);
    ForEachWord(line, IsKeywordByte, [&](LPCTSTR word, int length, int first, int past) {
        if (!m_Keywords.empty() && IsKeyword(CString(word, length)))
            std::fill(fore.begin() + first, fore.begin() + past, ColorMarkedWord);
    });
}

void CColorizer::LoadKeywords(const CString& path)
{
    ++m_nWordsVersion;
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        // The hosts name the file bare; the program's own copy lies beside the program.
        if (path.IsEmpty() || path.FindOneOf("\\/") >= 0 || !ReadWholeFile(ProgramDirectory + "\\" + path, bytes))
            return;
    }
    size_t pos = 0;
    while (pos < bytes.size()) {
        while (pos < bytes.size() && IsBlankByte(bytes[pos]))
            ++pos;
        size_t start = pos;
        while (pos < bytes.size() && !IsBlankByte(bytes[pos]))
            ++pos;
        if (pos == start || pos - start > (size_t)KeywordByteLimit)
            continue;
        CString word(bytes.data() + start, (int)(pos - start));
        if (m_bUpperCase)
            word.MakeUpper();
        m_Keywords.insert(word);
    }
}

BOOL CColorizer::IsKeyword(const CString& word)
{
    CString key(word);
    if (m_bUpperCase)
        key.MakeUpper();
    return m_Keywords.count(key) != 0;
}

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
    FillPlain(line, fore, back);
    ForEachWord(line, IsGrammarWordByte, [&](LPCTSTR word, int length, int first, int past) {
        if (m_WordIndex.count(std::string_view(word, (size_t)length)) != 0) {
            std::fill(fore.begin() + first, fore.begin() + past, ColorMarkedWord);
            std::fill(back.begin() + first, back.begin() + past, ColorGrammarBack);
        } else if (!m_Keywords.empty() && IsKeyword(CString(word, length))) {
            // The host's "Keywords.ini" words show as the keyword colorizer shows them.
            std::fill(fore.begin() + first, fore.begin() + past, ColorMarkedWord);
        }
    });
}
