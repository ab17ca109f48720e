#include "platform/edit/Colorizer.h"

#include "platform/core/File.h"
#include "platform/edit/ColorEditHooks.h"
#include "platform/gdi/SysColor.h"

#include <algorithm>

namespace {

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

} // namespace

void FillPlainColors(const CString& line, CColorVector& fore, CColorVector& back)
{
    size_t columns = (size_t)DbcsLength(line);
    fore.assign(columns, ColorPlainText);
    back.assign(columns, GetSysColor(COLOR_INFOBK));
}

CColorizer::~CColorizer() = default;

void CColorizer::Colorize(const CString& line, CColorVector& fore, CColorVector& back)
{
    FillPlainColors(line, fore, back);
    ForEachColorWord(line, IsKeywordByte, [&](LPCTSTR word, int length, int first, int past) {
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
        if (path.IsEmpty() || path.FindOneOf("\\/") >= 0 || !ReadWholeFile(ColorEditProgramFolder() + "\\" + path, bytes))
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

