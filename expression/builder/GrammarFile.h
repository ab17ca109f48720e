#pragma once
// CGrammarFile: the one reader of the language grammar file "Language_Grammar" (program folder,
// Language\Builder). It reads the bytes into lines, prepares and classifies every line once, and
// notes where the file is damaged; the Program Builder takes its tables from the lines
// (BuildTables) and the grammar colorizer its word list (Words).
//
// Lines: a line ends at CR, LF or the end of the file (a byte 0xFF ends the file too). A first
// control character is removed, trailing blanks are removed, empty lines are skipped. The last
// character classifies the line: "]" section head, ":" rule head, "|" last alternative line, "/"
// continued alternative line, anything else a comment.
//
// Damage (the line or the alternative is left out and reading goes on): a NUL byte or bytes that
// are not UTF-8; a rule head with an empty name; an alternative before the first rule head; an
// alternative continued with "/" and not closed by a "|" line before the next head or the end of
// the file; a placeholder ("<<" and a letter) not closed by ">>" within its alternative; and, for
// the builder's tables, anything beyond their limits.

#include "platform/core/String.h"

#include <string>
#include <vector>

// "The grammar file '%1' is damaged at line %2 ..." (native text: id + 10000).
const UINT IDS_GRAMMAR_DAMAGED = 1799;

class CGrammarFile
{
public:
    enum LineKind { SectionHead, RuleHead, LastAlternative, ContinuedAlternative, Comment };

    struct Line
    {
        int nNumber = 0;   // the line's number in the file, from 1
        CString strText;   // the prepared line
        LineKind kind = Comment;
        // FALSE for an alternative line left out of the rules (its place or its placeholders are
        // damaged); its words still count for the colorizer.
        bool bInRules = true;
    };

    struct Damage
    {
        int nNumber = 0;
        CString strLine;
        CString strWhat;
    };

    struct Rule
    {
        CString strName;
        CString strSection;
        int nFirst = -1; // index of the rule's first alternative line, -1 for none
    };

    struct Alternative
    {
        CString strText; // the line with its final mark; empty for a separator
        int nIndex = -1; // its own index; -1 for a separator
    };

    struct Tables
    {
        std::vector<CString> sections;
        std::vector<Rule> rules;
        std::vector<Alternative> alternatives;
    };

    static const int SectionLimit = 100;
    static const int RuleLimit = 500;
    static const int AlternativeLimit = 2000;

    // ProgramDirectory + "\Language\Builder", and the file in it.
    static CString DefaultFolder();
    static CString DefaultPath();

    // Reads and classifies the file; FALSE (and no lines) when it cannot be opened.
    BOOL Read(const CString& path);
    // Classifies the bytes as a file at the path would be.
    void ReadBytes(const std::string& bytes);

    // The builder's section-name, rule and alternative tables, in file order. Sections are
    // listed when requestedSection is empty or equal to them; "[]" is never listed. Entries
    // beyond the limits are left out and noted as damage.
    void BuildTables(const CString& requestedSection, Tables& tables);
    // The words of the alternative lines, placeholder names skipped, at most limit of them;
    // dropped tells whether more were there.
    std::vector<CString> Words(int limit, bool& dropped) const;

    // Each damage written to the log.
    void LogDamages() const;
    // The message about the first damage and the count of the others; empty without damage.
    CString DamageMessage() const;

    CString m_strPath;
    std::vector<Line> m_Lines;
    std::vector<Damage> m_Damages;

private:
    void AddDamage(int nNumber, const CString& line, const CString& what);
};

// Placeholders: "<<", a name of letters, digits, "_" or "-", and ">>".
bool IsPlaceholderNameByte(unsigned char c);
