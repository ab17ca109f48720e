#pragma once
// The reader of resource scripts and id headers: it fills a CResourceTable (see Resources.h for
// the syntax it accepts) and reports every fault with file, line and reason.
//
// Expressions are evaluated in signed 64-bit arithmetic, so that a negative value stays negative
// for the range checks of its use (an id, a 16-bit word); a step whose result does not fit in 64
// bits is reported as "arithmetic overflow", never wrapped. Expressions (parentheses, signs, names
// defined by other names) and popup menus nest at most kMaxNestingDepth levels deep.

#include "platform/ui/Resources.h"

#include <cstdint>
#include <string>
#include <vector>

class CResourceScriptParser
{
public:
    explicit CResourceScriptParser(CResourceTable& table) : m_table(table) {}

    BOOL Parse(const AfxEmbeddedFile* files, size_t count);

    struct Token
    {
        enum Kind { End, Ident, Number, String, Punct, Directive };
        Kind kind = End;
        std::string text;   // name, punctuation, directive line, or a string's value
        int64_t number = 0;
        bool isLong = false; // a number written with an L suffix
        int line = 0;
    };

private:
    struct Error
    {
        std::string file;
        int line;
        std::string reason;
    };

    void Fail(const std::string& reason) const;
    void FailAt(int line, const std::string& reason) const;

    std::vector<Token> Tokenize(const std::string& text, int firstLine) const;

    // Directives.
    void ReadHeader(const AfxEmbeddedFile& file);
    void Directive(const Token& token);
    void EvaluateAllDefines();
    int64_t DefineValue(const std::string& name);

    // Token walk over the current file.
    const Token& Peek(size_t ahead = 0) const;
    const Token& Next();
    bool IsPunct(char c, size_t ahead = 0) const;
    bool AcceptPunct(char c);
    void ExpectPunct(char c, const char* what);
    bool IsWord(const char* word, size_t ahead = 0) const;
    bool AcceptWord(const char* word);
    bool AcceptBlockOpen();
    void ExpectBlockOpen(const char* what);
    bool AcceptBlockClose();
    std::string ExpectString(const char* what);
    std::string Describe(const Token& token) const;

    // Expressions.
    int64_t Expression();
    int64_t OrExpression();
    int64_t AndExpression();
    int64_t AddExpression();
    int64_t MulExpression();
    int64_t Unary();
    int64_t Primary();
    int64_t SymbolValue(const Token& token);
    // a + b, a - b or a * b (op '+', '-' or '*'), or the fault "arithmetic overflow".
    int64_t Checked(char op, int64_t a, int64_t b) const;
    DWORD Style(DWORD defaults);
    UINT NumericId(const char* what);
    CString ResourceName(const Token& token);
    CString TypeKey(const Token& token);
    CString ControlText();

    // Resources.
    void ReadScript(const AfxEmbeddedFile& file);
    void Declare(const std::string& key, int line);
    void SkipOptions();
    void StringTable();
    void Dialog(UINT id, bool extended, int line);
    void Control(const std::string& keyword, ResDialogTemplate& dialog);
    void Menu(UINT id, bool extended, int line);
    void MenuItems(bool extended, std::vector<ResMenuItem>& items);
    void Accelerators(UINT id, int line);
    void ToolBar(UINT id, int line);
    void SkipVersionInfo();
    void DataResource(const CString& type, const CString& name, int line);
    std::string EmbeddedFileData(const std::string& path, std::string& embeddedName, int line);

    CResourceTable& m_table;
    const AfxEmbeddedFile* m_files = nullptr;
    size_t m_fileCount = 0;
    // The file being read and its tokens.
    std::string m_file;
    const std::vector<Token>* m_tokens = nullptr;
    size_t m_pos = 0;
    bool m_lastLong = false; // an L number was read by the last expression
    static constexpr int kMaxNestingDepth = 300;
    int m_depth = 0; // expressions or popup menus being read, one inside the other
    std::vector<std::string> m_headersRead;
};
