#include "expression/builder/GrammarFile.h"

#include "common/Globals.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "platform/core/AsciiChars.h"
#include "platform/core/File.h"

namespace {

bool IsAsciiLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// TRUE when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsUtf8(const std::string& text)
{
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const unsigned char c = (unsigned char)text[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more;
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF)
            more = 1;
        else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else
            return false;
        for (int k = 1; k <= more; ++k) {
            if (i + (size_t)k >= n)
                return false;
            const unsigned char b = (unsigned char)text[i + (size_t)k];
            const unsigned char lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
            if (b < lo || b > hi)
                return false;
        }
        i += (size_t)more + 1;
    }
    return true;
}

// The first "<<" followed by a letter that no ">>" closes; -1 when every placeholder is closed.
int UnclosedPlaceholder(const CString& text)
{
    const int n = text.GetLength();
    for (int i = 0; i + 2 < n; ++i) {
        if (text[i] != '<' || text[i + 1] != '<' || !IsAsciiLetter((unsigned char)text[i + 2]))
            continue;
        int j = i + 2;
        while (j < n && IsPlaceholderNameByte((unsigned char)text[j]))
            ++j;
        // A "*" or "&" may stand before the closing ">>".
        if (j < n && (text[j] == '*' || text[j] == '&'))
            ++j;
        if (j + 1 < n && text[j] == '>' && text[j + 1] == '>') {
            i = j + 1;
            continue;
        }
        return i;
    }
    return -1;
}

} // namespace

bool IsPlaceholderNameByte(unsigned char c)
{
    return IsIdentifierChar(c) || c == '-';
}

CString CGrammarFile::DefaultFolder()
{
    return ProgramDirectory + "\\Language\\Builder";
}

CString CGrammarFile::DefaultPath()
{
    return DefaultFolder() + "\\Language_Grammar";
}

BOOL CGrammarFile::Read(const CString& path)
{
    m_strPath = path;
    m_Lines.clear();
    m_Damages.clear();
    CFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::typeBinary))
        return FALSE;
    std::string bytes;
    char buffer[65536];
    for (UINT n; (n = file.Read(buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    file.Close();
    ReadBytes(bytes);
    return TRUE;
}

void CGrammarFile::AddDamage(int nNumber, const CString& line, const CString& what)
{
    Damage damage;
    damage.nNumber = nNumber;
    damage.strLine = line;
    damage.strWhat = what;
    m_Damages.push_back(damage);
}

void CGrammarFile::ReadBytes(const std::string& input)
{
    m_Lines.clear();
    m_Damages.clear();
    std::string bytes = input;
    // A byte 0xFF ends the file as the end of the file does.
    const size_t stop = bytes.find('\xFF');
    if (stop != std::string::npos)
        bytes.resize(stop);

    // The open alternative: the indexes of its lines in m_Lines.
    std::vector<size_t> open;
    bool ruleSeen = false;
    auto dropOpen = [&](const char* what) {
        if (open.empty())
            return;
        const Line& first = m_Lines[open.front()];
        AddDamage(first.nNumber, first.strText, what);
        for (size_t index : open)
            m_Lines[index].bInRules = false;
        open.clear();
    };
    auto closeOpen = [&]() {
        CString joined;
        for (size_t index : open) {
            const CString& text = m_Lines[index].strText;
            joined += text.Left(text.GetLength() - 1);
        }
        if (UnclosedPlaceholder(joined) >= 0)
            dropOpen("a placeholder \"<<\" is not closed by \">>\" within its alternative");
        open.clear();
    };

    int number = 1;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = bytes.size();
        std::string raw = bytes.substr(pos, end - pos);
        const int lineNumber = number;
        // CR LF ends one numbered line.
        if (end < bytes.size()) {
            if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
                ++end;
            ++number;
        }
        pos = end + 1;
        if (raw.empty())
            continue;
        if (raw.find('\0') != std::string::npos || !IsUtf8(raw)) {
            std::string shown = raw;
            for (char& c : shown)
                if (c == '\0')
                    c = ' ';
            AddDamage(lineNumber, CString(shown.data(), (int)shown.size()),
                      raw.find('\0') != std::string::npos ? "the line holds a NUL byte"
                                                          : "the line holds bytes that are not UTF-8");
            continue;
        }
        if ((unsigned char)raw[0] < 32)
            raw.erase(0, 1);
        while (!raw.empty() && IsAsciiSpace(raw.back()))
            raw.pop_back();
        if (raw.empty())
            continue;
        Line line;
        line.nNumber = lineNumber;
        line.strText = CString(raw.data(), (int)raw.size());
        switch (raw.back()) {
        case ']':
            line.kind = SectionHead;
            break;
        case ':':
            line.kind = RuleHead;
            break;
        case '|':
            line.kind = LastAlternative;
            break;
        case '/':
            line.kind = ContinuedAlternative;
            break;
        default:
            line.kind = Comment;
            break;
        }
        if (line.kind == SectionHead || line.kind == RuleHead)
            dropOpen("the alternative continued with \"/\" is not closed by a \"|\" line");
        if (line.kind == RuleHead) {
            CString name = line.strText.Left(line.strText.GetLength() - 1);
            name.Trim();
            if (name.IsEmpty()) {
                AddDamage(lineNumber, line.strText, "the rule head has an empty name");
                // The alternatives after it belong to no rule.
                ruleSeen = false;
                continue;
            }
            ruleSeen = true;
        }
        const bool alternative = line.kind == LastAlternative || line.kind == ContinuedAlternative;
        if (alternative && !ruleSeen) {
            line.bInRules = false;
            AddDamage(lineNumber, line.strText, "the alternative stands before any rule head");
            m_Lines.push_back(line);
            continue;
        }
        m_Lines.push_back(line);
        if (alternative) {
            open.push_back(m_Lines.size() - 1);
            if (line.kind == LastAlternative)
                closeOpen();
        }
    }
    dropOpen("the alternative continued with \"/\" is not closed by a \"|\" line (the file ends)");
}

void CGrammarFile::BuildTables(const CString& requestedSection, Tables& tables)
{
    tables = Tables();
    CString section = "All Expressions";
    bool ruleKept = false;
    for (size_t i = 0; i < m_Lines.size(); ++i) {
        const Line& line = m_Lines[i];
        if (line.kind == SectionHead) {
            section = line.strText;
            if (line.strText != "[]" && (requestedSection.IsEmpty() || line.strText == requestedSection)) {
                if ((int)tables.sections.size() < SectionLimit)
                    tables.sections.push_back(line.strText);
                else
                    AddDamage(line.nNumber, line.strText, "more than 100 sections are listed");
            }
        } else if (line.kind == RuleHead) {
            // The rule takes a separator before it; the end of the file takes one more.
            ruleKept = (int)tables.rules.size() < RuleLimit && (int)tables.alternatives.size() + 2 <= AlternativeLimit;
            if (!ruleKept) {
                AddDamage(line.nNumber, line.strText,
                          (int)tables.rules.size() >= RuleLimit ? "more than 500 rules" : "more than 2000 alternative entries");
                continue;
            }
            tables.alternatives.push_back(Alternative());
            Rule rule;
            rule.strName = line.strText.Left(line.strText.GetLength() - 1);
            rule.strSection = section;
            tables.rules.push_back(rule);
        } else if ((line.kind == LastAlternative || line.kind == ContinuedAlternative) && line.bInRules && ruleKept) {
            // The whole alternative must fit, with the end-of-file separator after it.
            size_t last = i;
            while (last < m_Lines.size() && m_Lines[last].kind != LastAlternative)
                ++last;
            int count = 0;
            for (size_t k = i; k <= last && k < m_Lines.size(); ++k)
                if (m_Lines[k].kind == LastAlternative || m_Lines[k].kind == ContinuedAlternative)
                    ++count;
            if ((int)tables.alternatives.size() + count + 1 > AlternativeLimit) {
                AddDamage(line.nNumber, line.strText, "more than 2000 alternative entries");
                i = last;
                continue;
            }
            for (; i <= last && i < m_Lines.size(); ++i) {
                const Line& part = m_Lines[i];
                if (part.kind != LastAlternative && part.kind != ContinuedAlternative)
                    continue;
                Alternative entry;
                entry.strText = part.strText;
                entry.nIndex = (int)tables.alternatives.size();
                if (tables.rules.back().nFirst < 0)
                    tables.rules.back().nFirst = entry.nIndex;
                tables.alternatives.push_back(entry);
            }
            i = last;
        }
    }
    tables.alternatives.push_back(Alternative());
}

std::vector<CString> CGrammarFile::Words(int limit, bool& dropped) const
{
    std::vector<CString> words;
    dropped = false;
    for (const Line& line : m_Lines) {
        if (line.kind != LastAlternative && line.kind != ContinuedAlternative)
            continue;
        const CString& text = line.strText;
        const int n = text.GetLength();
        for (int i = 0; i < n;) {
            if (!IsIdentifierChar((unsigned char)text[i])) {
                ++i;
                continue;
            }
            const int start = i;
            while (i < n && IsIdentifierChar((unsigned char)text[i]))
                ++i;
            const bool placeholder = start >= 2 && text[start - 2] == '<' && text[start - 1] == '<' && i + 1 < n &&
                                     text[i] == '>' && text[i + 1] == '>';
            if (placeholder)
                continue;
            if ((int)words.size() >= limit) {
                dropped = true;
                continue;
            }
            words.push_back(text.Mid(start, i - start));
        }
    }
    return words;
}

void CGrammarFile::LogDamages() const
{
    for (const Damage& damage : m_Damages) {
        CString text;
        text.Format("The grammar file '%s' is damaged at line %d ('%s'): %s; it is left out.", (LPCTSTR)m_strPath,
                    damage.nNumber, (LPCTSTR)damage.strLine.Left(60), (LPCTSTR)damage.strWhat);
        theApp.WriteLog(text);
    }
}

CString CGrammarFile::DamageMessage() const
{
    if (m_Damages.empty())
        return "";
    const Damage& first = m_Damages.front();
    CString text;
    text.LoadString(NativeLanguageMode == 1 ? IDS_GRAMMAR_DAMAGED + 10000 : IDS_GRAMMAR_DAMAGED);
    CString values[5] = {m_strPath, "", first.strLine.Left(60), first.strWhat, ""};
    values[1].Format("%d", first.nNumber);
    values[4].Format("%d", (int)m_Damages.size() - 1);
    // One pass, so that a "%" in the file's own texts is not taken for a mark.
    CString result;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '%' && i + 1 < text.GetLength() && text[i + 1] >= '1' && text[i + 1] <= '5') {
            result += values[text[i + 1] - '1'];
            ++i;
        } else
            result += text[i];
    }
    text = result;
    return text;
}
