#include "platform/ui/ResourceScript.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowStyles.h"

#include <cctype>
#include <map>

namespace {

bool EndsWithNoCase(const std::string& text, const char* tail)
{
    size_t n = std::char_traits<char>::length(tail);
    return text.size() >= n && CString(text.substr(text.size() - n).c_str()).CompareNoCase(tail) == 0;
}

// A byte of a UTF-8 character belongs to an identifier, as the compiler takes such identifiers
// too: a picture named in Chinese gets an id in Chinese, defined in the id header.
bool IsIdentStart(char c)
{
    return std::isalpha((unsigned char)c) || c == '_' || (unsigned char)c >= 0x80;
}

bool IsIdentChar(char c)
{
    return std::isalnum((unsigned char)c) || c == '_' || (unsigned char)c >= 0x80;
}

// Counts one level of a nesting (an expression, a popup menu) for as long as it is read.
class NestingLevel
{
public:
    explicit NestingLevel(int& depth) : m_depth(depth) { ++m_depth; }
    ~NestingLevel() { --m_depth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    int& m_depth;
};

CString NumericKey(int64_t value)
{
    return CString(("#" + std::to_string(value)).c_str());
}

CString UpperKey(const std::string& text)
{
    CString key(text.c_str());
    key.MakeUpper();
    return key;
}

// The names that scripts may use without an id header: styles, menu flags, virtual keys and the
// standard dialog command ids. A name of an id header takes precedence.
const std::map<std::string, int64_t>& BuiltInNames()
{
#define S(x) {#x, (int64_t)(x)}
    static const std::map<std::string, int64_t> names = {
        S(WS_OVERLAPPED), S(WS_POPUP), S(WS_CHILD), S(WS_MINIMIZE), S(WS_VISIBLE), S(WS_DISABLED),
        S(WS_CLIPSIBLINGS), S(WS_CLIPCHILDREN), S(WS_MAXIMIZE), S(WS_CAPTION), S(WS_BORDER),
        S(WS_DLGFRAME), S(WS_VSCROLL), S(WS_HSCROLL), S(WS_SYSMENU), S(WS_THICKFRAME), S(WS_GROUP),
        S(WS_TABSTOP), S(WS_MINIMIZEBOX), S(WS_MAXIMIZEBOX), S(WS_TILED), S(WS_ICONIC), S(WS_SIZEBOX),
        S(WS_OVERLAPPEDWINDOW), S(WS_TILEDWINDOW), S(WS_POPUPWINDOW), S(WS_CHILDWINDOW),
        S(WS_EX_DLGMODALFRAME), S(WS_EX_NOPARENTNOTIFY), S(WS_EX_TOPMOST), S(WS_EX_ACCEPTFILES),
        S(WS_EX_TRANSPARENT), S(WS_EX_MDICHILD), S(WS_EX_TOOLWINDOW), S(WS_EX_WINDOWEDGE),
        S(WS_EX_CLIENTEDGE), S(WS_EX_CONTEXTHELP), S(WS_EX_RIGHT), S(WS_EX_LEFT), S(WS_EX_RTLREADING),
        S(WS_EX_LTRREADING), S(WS_EX_LEFTSCROLLBAR), S(WS_EX_RIGHTSCROLLBAR), S(WS_EX_CONTROLPARENT),
        S(WS_EX_STATICEDGE), S(WS_EX_APPWINDOW), S(WS_EX_LAYERED), S(WS_EX_NOINHERITLAYOUT),
        S(WS_EX_LAYOUTRTL), S(WS_EX_COMPOSITED), S(WS_EX_NOACTIVATE), S(WS_EX_OVERLAPPEDWINDOW),
        S(WS_EX_PALETTEWINDOW), S(DS_ABSALIGN), S(DS_SYSMODAL), S(DS_3DLOOK), S(DS_FIXEDSYS),
        S(DS_NOFAILCREATE), S(DS_LOCALEDIT), S(DS_SETFONT), S(DS_MODALFRAME), S(DS_NOIDLEMSG),
        S(DS_SETFOREGROUND), S(DS_CONTROL), S(DS_CENTER), S(DS_CENTERMOUSE), S(DS_CONTEXTHELP),
        S(DS_SHELLFONT), S(ES_LEFT), S(ES_CENTER), S(ES_RIGHT), S(ES_MULTILINE), S(ES_UPPERCASE),
        S(ES_LOWERCASE), S(ES_PASSWORD), S(ES_AUTOVSCROLL), S(ES_AUTOHSCROLL), S(ES_NOHIDESEL),
        S(ES_OEMCONVERT), S(ES_READONLY), S(ES_WANTRETURN), S(ES_NUMBER), S(BS_PUSHBUTTON),
        S(BS_DEFPUSHBUTTON), S(BS_CHECKBOX), S(BS_AUTOCHECKBOX), S(BS_RADIOBUTTON), S(BS_3STATE),
        S(BS_AUTO3STATE), S(BS_GROUPBOX), S(BS_USERBUTTON), S(BS_AUTORADIOBUTTON), S(BS_PUSHBOX),
        S(BS_OWNERDRAW), S(BS_TYPEMASK), S(BS_LEFTTEXT), S(BS_RIGHTBUTTON), S(BS_TEXT), S(BS_ICON),
        S(BS_BITMAP), S(BS_LEFT), S(BS_RIGHT), S(BS_CENTER), S(BS_TOP), S(BS_BOTTOM), S(BS_VCENTER),
        S(BS_PUSHLIKE), S(BS_MULTILINE), S(BS_NOTIFY), S(BS_FLAT), S(SS_LEFT), S(SS_CENTER),
        S(SS_RIGHT), S(SS_ICON), S(SS_BLACKRECT), S(SS_GRAYRECT), S(SS_WHITERECT), S(SS_BLACKFRAME),
        S(SS_GRAYFRAME), S(SS_WHITEFRAME), S(SS_USERITEM), S(SS_SIMPLE), S(SS_LEFTNOWORDWRAP),
        S(SS_OWNERDRAW), S(SS_BITMAP), S(SS_ENHMETAFILE), S(SS_ETCHEDHORZ), S(SS_ETCHEDVERT),
        S(SS_ETCHEDFRAME), S(SS_TYPEMASK), S(SS_REALSIZECONTROL), S(SS_NOPREFIX), S(SS_NOTIFY),
        S(SS_CENTERIMAGE), S(SS_RIGHTJUST), S(SS_REALSIZEIMAGE), S(SS_SUNKEN), S(SS_EDITCONTROL),
        S(SS_ENDELLIPSIS), S(SS_PATHELLIPSIS), S(SS_WORDELLIPSIS), S(SS_ELLIPSISMASK), S(LBS_NOTIFY),
        S(LBS_SORT), S(LBS_NOREDRAW), S(LBS_MULTIPLESEL), S(LBS_OWNERDRAWFIXED),
        S(LBS_OWNERDRAWVARIABLE), S(LBS_HASSTRINGS), S(LBS_USETABSTOPS), S(LBS_NOINTEGRALHEIGHT),
        S(LBS_MULTICOLUMN), S(LBS_WANTKEYBOARDINPUT), S(LBS_EXTENDEDSEL), S(LBS_DISABLENOSCROLL),
        S(LBS_NODATA), S(LBS_NOSEL), S(LBS_COMBOBOX), S(LBS_STANDARD), S(CBS_SIMPLE), S(CBS_DROPDOWN),
        S(CBS_DROPDOWNLIST), S(CBS_OWNERDRAWFIXED), S(CBS_OWNERDRAWVARIABLE), S(CBS_AUTOHSCROLL),
        S(CBS_OEMCONVERT), S(CBS_SORT), S(CBS_HASSTRINGS), S(CBS_NOINTEGRALHEIGHT),
        S(CBS_DISABLENOSCROLL), S(CBS_UPPERCASE), S(CBS_LOWERCASE), S(SBS_HORZ), S(SBS_VERT),
        S(SBS_TOPALIGN), S(SBS_LEFTALIGN), S(SBS_BOTTOMALIGN), S(SBS_RIGHTALIGN),
        S(SBS_SIZEBOXTOPLEFTALIGN), S(SBS_SIZEBOXBOTTOMRIGHTALIGN), S(SBS_SIZEBOX), S(SBS_SIZEGRIP),
        S(TVS_HASBUTTONS), S(TVS_HASLINES), S(TVS_LINESATROOT), S(TVS_EDITLABELS),
        S(TVS_DISABLEDRAGDROP), S(TVS_SHOWSELALWAYS), S(TVS_RTLREADING), S(TVS_NOTOOLTIPS),
        S(TVS_CHECKBOXES), S(TVS_TRACKSELECT), S(TVS_SINGLEEXPAND), S(TVS_INFOTIP),
        S(TVS_FULLROWSELECT), S(TVS_NOSCROLL), S(TVS_NONEVENHEIGHT), S(TVS_NOHSCROLL), S(PBS_SMOOTH),
        S(PBS_VERTICAL), S(PBS_MARQUEE), S(MF_STRING), S(MF_ENABLED), S(MF_UNCHECKED), S(MF_BYCOMMAND),
        S(MF_GRAYED), S(MF_DISABLED), S(MF_BITMAP), S(MF_CHECKED), S(MF_POPUP), S(MF_MENUBARBREAK),
        S(MF_MENUBREAK), S(MF_HILITE), S(MF_OWNERDRAW), S(MF_BYPOSITION), S(MF_SEPARATOR),
        S(MF_DEFAULT), S(MF_HELP), S(MF_RIGHTJUSTIFY), S(MFT_STRING), S(MFT_BITMAP),
        S(MFT_MENUBARBREAK), S(MFT_MENUBREAK), S(MFT_OWNERDRAW), S(MFT_RADIOCHECK), S(MFT_SEPARATOR),
        S(MFT_RIGHTORDER), S(MFT_RIGHTJUSTIFY), S(MFS_GRAYED), S(MFS_DISABLED), S(MFS_CHECKED),
        S(MFS_HILITE), S(MFS_ENABLED), S(MFS_UNCHECKED), S(MFS_UNHILITE), S(MFS_DEFAULT),
        S(VK_LBUTTON), S(VK_RBUTTON), S(VK_CANCEL), S(VK_MBUTTON), S(VK_BACK), S(VK_TAB), S(VK_CLEAR),
        S(VK_RETURN), S(VK_SHIFT), S(VK_CONTROL), S(VK_MENU), S(VK_PAUSE), S(VK_CAPITAL), S(VK_ESCAPE),
        S(VK_SPACE), S(VK_PRIOR), S(VK_NEXT), S(VK_END), S(VK_HOME), S(VK_LEFT), S(VK_UP), S(VK_RIGHT),
        S(VK_DOWN), S(VK_SELECT), S(VK_PRINT), S(VK_EXECUTE), S(VK_SNAPSHOT), S(VK_INSERT),
        S(VK_DELETE), S(VK_HELP), S(VK_LWIN), S(VK_RWIN), S(VK_APPS), S(VK_NUMPAD0), S(VK_NUMPAD1),
        S(VK_NUMPAD2), S(VK_NUMPAD3), S(VK_NUMPAD4), S(VK_NUMPAD5), S(VK_NUMPAD6), S(VK_NUMPAD7),
        S(VK_NUMPAD8), S(VK_NUMPAD9), S(VK_MULTIPLY), S(VK_ADD), S(VK_SEPARATOR), S(VK_SUBTRACT),
        S(VK_DECIMAL), S(VK_DIVIDE), S(VK_F1), S(VK_F2), S(VK_F3), S(VK_F4), S(VK_F5), S(VK_F6),
        S(VK_F7), S(VK_F8), S(VK_F9), S(VK_F10), S(VK_F11), S(VK_F12), S(VK_F13), S(VK_F14), S(VK_F15),
        S(VK_F16), S(VK_F17), S(VK_F18), S(VK_F19), S(VK_F20), S(VK_F21), S(VK_F22), S(VK_F23),
        S(VK_F24), S(VK_NUMLOCK), S(VK_SCROLL), S(VK_LSHIFT), S(VK_RSHIFT), S(VK_LCONTROL),
        S(VK_RCONTROL), S(VK_LMENU), S(VK_RMENU),
        S(IDOK), S(IDCANCEL), S(IDABORT), S(IDRETRY), S(IDIGNORE), S(IDYES), S(IDNO),
        {"IDC_STATIC", -1},
    };
#undef S
    return names;
}

} // namespace

// ---- Failures ----

void CResourceScriptParser::Fail(const std::string& reason) const
{
    FailAt(Peek().line, reason);
}

void CResourceScriptParser::FailAt(int line, const std::string& reason) const
{
    throw Error{m_file, line, reason};
}

std::string CResourceScriptParser::Describe(const Token& token) const
{
    switch (token.kind) {
    case Token::End:
        return "the end of the file";
    case Token::String:
        return "\"" + token.text + "\"";
    case Token::Directive:
        return "#" + token.text;
    case Token::Number:
        return std::to_string(token.number);
    default:
        return "'" + token.text + "'";
    }
}

// ---- Tokens ----

std::vector<CResourceScriptParser::Token> CResourceScriptParser::Tokenize(const std::string& text, int firstLine) const
{
    std::vector<Token> out;
    size_t i = 0;
    const size_t n = text.size();
    int line = firstLine;
    bool lineStart = true;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        i = 3;
    auto fail = [&](const std::string& reason) { FailAt(line, reason); };
    while (i < n) {
        char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            int startLine = line;
            size_t end = text.find("*/", i + 2);
            if (end == std::string::npos)
                FailAt(startLine, "comment is not closed");
            for (size_t k = i; k < end; ++k)
                if (text[k] == '\n')
                    ++line;
            i = end + 2;
            continue;
        }
        Token token;
        token.line = line;
        if (c == '#' && lineStart) {
            // A directive runs to the end of the line (a backslash before the line end continues
            // it); comments in it are dropped.
            std::string body;
            bool inQuote = false;
            ++i;
            while (i < n && text[i] != '\n') {
                char d = text[i];
                if (d == '\\' && i + 1 < n && (text[i + 1] == '\n' || (text[i + 1] == '\r' && i + 2 < n && text[i + 2] == '\n'))) {
                    i += text[i + 1] == '\n' ? 2 : 3;
                    ++line;
                    continue;
                }
                if (d == '"')
                    inQuote = !inQuote;
                if (!inQuote && d == '/' && i + 1 < n && text[i + 1] == '/') {
                    while (i < n && text[i] != '\n')
                        ++i;
                    break;
                }
                if (!inQuote && d == '/' && i + 1 < n && text[i + 1] == '*') {
                    size_t end = text.find("*/", i + 2);
                    size_t eol = text.find('\n', i);
                    if (end == std::string::npos || (eol != std::string::npos && end > eol))
                        fail("a comment in a directive must end on its line");
                    i = end + 2;
                    body += ' ';
                    continue;
                }
                if (d != '\r')
                    body += d;
                ++i;
            }
            token.kind = Token::Directive;
            token.text = body;
            out.push_back(token);
            continue;
        }
        lineStart = false;
        if (c == '"' || (c == 'L' && i + 1 < n && text[i + 1] == '"')) {
            if (c == 'L')
                ++i;
            ++i;
            std::string value;
            for (;;) {
                if (i >= n || text[i] == '\n')
                    fail("string is not closed on its line");
                char d = text[i];
                if (d == '"') {
                    if (i + 1 < n && text[i + 1] == '"') { // "" stands for one quote
                        value += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (d == '\\') {
                    char e = i + 1 < n ? text[i + 1] : '\0';
                    switch (e) {
                    case 'n': value += '\n'; break;
                    case 't': value += '\t'; break;
                    case 'r': value += '\r'; break;
                    case '0': value += '\0'; break;
                    case '"': value += '"'; break;
                    case '\\': value += '\\'; break;
                    default:
                        fail(std::string("unknown escape \\") + (e >= ' ' ? std::string(1, e) : std::string()) +
                             " in a string (write \\\\ for a backslash)");
                    }
                    i += 2;
                    continue;
                }
                value += d;
                ++i;
            }
            token.kind = Token::String;
            token.text = value;
            out.push_back(token);
            continue;
        }
        if (std::isdigit((unsigned char)c)) {
            size_t start = i;
            uint64_t value = 0;
            bool tooLarge = false;
            if (c == '0' && i + 1 < n && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
                i += 2;
                size_t digits = i;
                while (i < n && std::isxdigit((unsigned char)text[i])) {
                    char d = text[i++];
                    value = value * 16 + (std::isdigit((unsigned char)d) ? d - '0' : std::toupper((unsigned char)d) - 'A' + 10);
                    tooLarge = tooLarge || value > 0xFFFFFFFFull;
                }
                if (i == digits)
                    fail("hex number without digits");
            } else {
                while (i < n && std::isdigit((unsigned char)text[i])) {
                    value = value * 10 + (text[i++] - '0');
                    tooLarge = tooLarge || value > 0xFFFFFFFFull;
                }
            }
            while (i < n && (text[i] == 'l' || text[i] == 'L' || text[i] == 'u' || text[i] == 'U')) {
                if (text[i] == 'l' || text[i] == 'L')
                    token.isLong = true;
                ++i;
            }
            if (i < n && IsIdentChar(text[i]))
                fail("bad number '" + text.substr(start, i + 1 - start) + "'");
            if (tooLarge)
                fail("number " + text.substr(start, i - start) + " does not fit in 32 bits");
            token.kind = Token::Number;
            token.number = (int64_t)value;
            token.text = text.substr(start, i - start);
            out.push_back(token);
            continue;
        }
        if (IsIdentStart(c)) {
            size_t start = i;
            while (i < n && IsIdentChar(text[i]))
                ++i;
            token.kind = Token::Ident;
            token.text = text.substr(start, i - start);
            out.push_back(token);
            continue;
        }
        if (std::string(",|()+-*/~&{}").find(c) != std::string::npos) {
            token.kind = Token::Punct;
            token.text = std::string(1, c);
            out.push_back(token);
            ++i;
            continue;
        }
        if ((unsigned char)c >= 0x80)
            fail("text outside a string");
        fail(std::string("unexpected character '") + c + "'");
    }
    Token end;
    end.kind = Token::End;
    end.line = line;
    out.push_back(end);
    return out;
}

const CResourceScriptParser::Token& CResourceScriptParser::Peek(size_t ahead) const
{
    size_t index = m_pos + ahead;
    return index < m_tokens->size() ? (*m_tokens)[index] : m_tokens->back();
}

const CResourceScriptParser::Token& CResourceScriptParser::Next()
{
    const Token& token = Peek();
    if (m_pos < m_tokens->size() - 1)
        ++m_pos;
    return token;
}

bool CResourceScriptParser::IsPunct(char c, size_t ahead) const
{
    const Token& token = Peek(ahead);
    return token.kind == Token::Punct && token.text[0] == c;
}

bool CResourceScriptParser::AcceptPunct(char c)
{
    if (!IsPunct(c))
        return false;
    Next();
    return true;
}

void CResourceScriptParser::ExpectPunct(char c, const char* what)
{
    if (!AcceptPunct(c))
        Fail(std::string("expected '") + c + "' " + what + ", found " + Describe(Peek()));
}

bool CResourceScriptParser::IsWord(const char* word, size_t ahead) const
{
    const Token& token = Peek(ahead);
    return token.kind == Token::Ident && token.text == word;
}

bool CResourceScriptParser::AcceptWord(const char* word)
{
    if (!IsWord(word))
        return false;
    Next();
    return true;
}

bool CResourceScriptParser::AcceptBlockOpen()
{
    return AcceptWord("BEGIN") || AcceptPunct('{');
}

void CResourceScriptParser::ExpectBlockOpen(const char* what)
{
    if (!AcceptBlockOpen())
        Fail(std::string("expected BEGIN to open ") + what + ", found " + Describe(Peek()));
}

bool CResourceScriptParser::AcceptBlockClose()
{
    return AcceptWord("END") || AcceptPunct('}');
}

std::string CResourceScriptParser::ExpectString(const char* what)
{
    if (Peek().kind != Token::String)
        Fail(std::string("expected a string for ") + what + ", found " + Describe(Peek()));
    return Next().text;
}

// ---- Id headers and directives ----

void CResourceScriptParser::ReadHeader(const AfxEmbeddedFile& file)
{
    m_file = file.name;
    std::vector<Token> tokens = Tokenize(std::string(file.data, file.size), 1);
    m_tokens = &tokens;
    for (m_pos = 0; Peek().kind != Token::End; ++m_pos) {
        const Token& token = Peek();
        if (token.kind != Token::Directive)
            FailAt(token.line, "an id header holds only #define lines, found " + Describe(token));
        Directive(token);
    }
    m_tokens = nullptr;
}

void CResourceScriptParser::Directive(const Token& token)
{
    const std::string& body = token.text;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < body.size() && (body[i] == ' ' || body[i] == '\t'))
            ++i;
    };
    skipBlanks();
    size_t start = i;
    while (i < body.size() && IsIdentChar(body[i]))
        ++i;
    std::string word = body.substr(start, i - start);
    skipBlanks();
    if (word == "define") {
        start = i;
        if (i >= body.size() || !IsIdentStart(body[i]))
            FailAt(token.line, "#define without a name");
        while (i < body.size() && IsIdentChar(body[i]))
            ++i;
        std::string name = body.substr(start, i - start);
        if (i < body.size() && body[i] == '(')
            FailAt(token.line, "#define " + name + " takes arguments; resource files hold plain values");
        skipBlanks();
        std::string value = body.substr(i);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
            value.pop_back();
        auto found = m_table.m_defines.find(name);
        if (found != m_table.m_defines.end()) {
            if (found->second.text == value)
                return; // the same header read twice
            FailAt(token.line, name + " is defined twice (first at " + found->second.file + ":" +
                                   std::to_string(found->second.line) + ")");
        }
        CResourceTable::Define define;
        define.file = m_file;
        define.line = token.line;
        define.text = value;
        m_table.m_defines[name] = define;
        return;
    }
    if (word == "include") {
        char close = i < body.size() && body[i] == '<' ? '>' : '"';
        if (i >= body.size() || (body[i] != '"' && body[i] != '<'))
            FailAt(token.line, "#include without a file name");
        size_t end = body.find(close, i + 1);
        if (end == std::string::npos)
            FailAt(token.line, "#include file name is not closed");
        std::string name = body.substr(i + 1, end - i - 1);
        std::string embedded;
        EmbeddedFileData(name, embedded, token.line); // fails when it is not there
        if (!EndsWithNoCase(embedded, ".h"))
            FailAt(token.line, "only id headers are included; every script is read on its own");
        return; // id headers are read before every script
    }
    if (word == "pragma")
        return;
    if (word == "if" || word == "ifdef" || word == "ifndef" || word == "else" || word == "elif" ||
        word == "endif" || word == "undef" || word == "error")
        FailAt(token.line, "#" + word + " is not supported in resource files");
    FailAt(token.line, "unknown directive #" + word);
}

int64_t CResourceScriptParser::DefineValue(const std::string& name)
{
    CResourceTable::Define& define = m_table.m_defines.at(name);
    if (define.state == 2)
        return define.value;
    if (define.state == 1)
        throw Error{define.file, define.line, name + " is defined in terms of itself"};
    if (define.state == 3)
        Fail(name + " has a faulty value (" + define.file + ":" + std::to_string(define.line) + ")");
    if (define.text.empty())
        Fail(name + " has no value");
    define.state = 1;
    std::string savedFile = m_file;
    const std::vector<Token>* savedTokens = m_tokens;
    size_t savedPos = m_pos;
    bool savedLong = m_lastLong;
    std::vector<Token> tokens;
    int64_t value = 0;
    try {
        m_file = define.file;
        tokens = Tokenize(define.text, define.line);
        m_tokens = &tokens;
        m_pos = 0;
        value = Expression();
        if (Peek().kind != Token::End)
            Fail("unexpected " + Describe(Peek()) + " in the value of " + name);
    } catch (...) {
        m_file = savedFile;
        m_tokens = savedTokens;
        m_pos = savedPos;
        m_lastLong = savedLong;
        define.state = 3;
        throw;
    }
    m_file = savedFile;
    m_tokens = savedTokens;
    m_pos = savedPos;
    m_lastLong = savedLong;
    define.state = 2;
    define.value = value;
    return value;
}

void CResourceScriptParser::EvaluateAllDefines()
{
    std::vector<Token> none(1);
    m_tokens = &none;
    m_pos = 0;
    for (auto& [name, define] : m_table.m_defines) {
        if (define.state != 0 || define.text.empty())
            continue; // an empty define is an include guard; it fails only where it is used
        try {
            DefineValue(name);
        } catch (const Error& e) {
            m_table.m_errors.push_back({e.file.c_str(), e.line, e.reason.c_str()});
        }
    }
    m_tokens = nullptr;
}

// ---- Expressions ----

int64_t CResourceScriptParser::Expression()
{
    m_lastLong = false;
    return OrExpression();
}

int64_t CResourceScriptParser::OrExpression()
{
    int64_t value = AndExpression();
    while (AcceptPunct('|'))
        value |= AndExpression();
    return value;
}

int64_t CResourceScriptParser::AndExpression()
{
    int64_t value = AddExpression();
    while (AcceptPunct('&'))
        value &= AddExpression();
    return value;
}

int64_t CResourceScriptParser::AddExpression()
{
    int64_t value = MulExpression();
    for (;;) {
        if (AcceptPunct('+'))
            value = Checked('+', value, MulExpression());
        else if (AcceptPunct('-'))
            value = Checked('-', value, MulExpression());
        else
            return value;
    }
}

int64_t CResourceScriptParser::MulExpression()
{
    int64_t value = Unary();
    for (;;) {
        if (AcceptPunct('*')) {
            value = Checked('*', value, Unary());
        } else if (IsPunct('/')) {
            int line = Next().line;
            int64_t divisor = Unary();
            if (divisor == 0)
                FailAt(line, "division by zero");
            value = divisor == -1 ? Checked('-', 0, value) : value / divisor;
        } else {
            return value;
        }
    }
}

int64_t CResourceScriptParser::Checked(char op, int64_t a, int64_t b) const
{
    int64_t result = 0;
    bool overflowed = op == '+'   ? __builtin_add_overflow(a, b, &result)
                      : op == '-' ? __builtin_sub_overflow(a, b, &result)
                                  : __builtin_mul_overflow(a, b, &result);
    if (overflowed)
        Fail("arithmetic overflow");
    return result;
}

// Every nested expression, in parentheses, after a sign or in a name's value, passes here: the
// depth is bounded so that a deep nesting is a fault instead of the end of the stack.
int64_t CResourceScriptParser::Unary()
{
    NestingLevel level(m_depth);
    if (m_depth > kMaxNestingDepth)
        Fail("expression nested too deep");
    if (AcceptPunct('-'))
        return Checked('-', 0, Unary());
    if (AcceptPunct('+'))
        return Unary();
    if (AcceptPunct('~'))
        return (int64_t)(uint32_t)~(uint32_t)Unary();
    return Primary();
}

int64_t CResourceScriptParser::Primary()
{
    const Token& token = Peek();
    if (token.kind == Token::Number) {
        Next();
        m_lastLong = m_lastLong || token.isLong;
        return token.number;
    }
    if (token.kind == Token::Ident) {
        if (token.text == "NOT")
            Fail("NOT belongs in a style");
        Next();
        return SymbolValue(token);
    }
    if (AcceptPunct('(')) {
        int64_t value = OrExpression();
        ExpectPunct(')', "to close the parenthesis");
        return value;
    }
    Fail("expected a number, found " + Describe(token));
    return 0;
}

int64_t CResourceScriptParser::SymbolValue(const Token& token)
{
    if (m_table.m_defines.count(token.text))
        return DefineValue(token.text);
    const auto& builtIn = BuiltInNames();
    auto found = builtIn.find(token.text);
    if (found != builtIn.end())
        return found->second;
    FailAt(token.line, "unknown name " + token.text);
    return 0;
}

// A style: the defaults, then each term joined by "|" sets its bits, and "NOT term" clears them.
DWORD CResourceScriptParser::Style(DWORD defaults)
{
    m_lastLong = false;
    DWORD style = defaults;
    do {
        if (AcceptWord("NOT"))
            style &= ~(DWORD)Unary();
        else
            style |= (DWORD)AndExpression();
    } while (AcceptPunct('|'));
    return style;
}

UINT CResourceScriptParser::NumericId(const char* what)
{
    int line = Peek().line;
    int64_t value = Expression();
    if (value < 0 || value > 0xFFFFFFFFll)
        FailAt(line, std::string(what) + " " + std::to_string(value) + " is out of range");
    return (UINT)value;
}

// A resource name: a number, a name of an id header (its number) or text (in upper case).
CString CResourceScriptParser::ResourceName(const Token& token)
{
    switch (token.kind) {
    case Token::Number:
        return NumericKey(token.number);
    case Token::String:
        return UpperKey(token.text);
    case Token::Ident:
        if (m_table.m_defines.count(token.text))
            return NumericKey(DefineValue(token.text));
        return UpperKey(token.text);
    default:
        FailAt(token.line, "expected a resource name, found " + Describe(token));
        return CString();
    }
}

CString CResourceScriptParser::TypeKey(const Token& token)
{
    static const std::map<std::string, int> keywords = {
        {"CURSOR", 12}, {"BITMAP", 2}, {"ICON", 14}, {"FONT", 8}, {"RCDATA", 10},
        {"MESSAGETABLE", 11}, {"HTML", 23}};
    if (token.kind == Token::Ident) {
        auto found = keywords.find(token.text);
        if (found != keywords.end())
            return NumericKey(found->second);
    }
    return AfxResourceKey(ResourceName(token).GetString(), TRUE);
}

CString CResourceScriptParser::ControlText()
{
    const Token& token = Next();
    if (token.kind == Token::String)
        return CString(token.text.c_str());
    if (token.kind == Token::Number || token.kind == Token::Ident)
        return ResourceName(token);
    FailAt(token.line, "expected the control's text, found " + Describe(token));
    return CString();
}

// ---- Scripts ----

BOOL CResourceScriptParser::Parse(const AfxEmbeddedFile* files, size_t count)
{
    size_t errorsBefore = m_table.m_errors.size();
    m_files = files;
    m_fileCount = count;
    auto record = [&](const Error& e) { m_table.m_errors.push_back({e.file.c_str(), e.line, e.reason.c_str()}); };
    for (size_t i = 0; i < count; ++i) {
        if (!EndsWithNoCase(files[i].name, ".h"))
            continue;
        try {
            ReadHeader(files[i]);
        } catch (const Error& e) {
            record(e);
        }
    }
    EvaluateAllDefines();
    for (size_t i = 0; i < count; ++i) {
        if (!EndsWithNoCase(files[i].name, ".rc"))
            continue;
        try {
            ReadScript(files[i]);
        } catch (const Error& e) {
            record(e);
        }
    }
    m_tokens = nullptr;
    return m_table.m_errors.size() == errorsBefore;
}

void CResourceScriptParser::ReadScript(const AfxEmbeddedFile& file)
{
    m_file = file.name;
    std::vector<Token> tokens = Tokenize(std::string(file.data, file.size), 1);
    m_tokens = &tokens;
    m_pos = 0;
    while (Peek().kind != Token::End) {
        const Token& first = Peek();
        if (first.kind == Token::Directive) {
            Next();
            Directive(first);
            continue;
        }
        if (AcceptWord("STRINGTABLE")) {
            StringTable();
            continue;
        }
        if (AcceptWord("LANGUAGE")) {
            Expression();
            ExpectPunct(',', "between the language and the sublanguage");
            Expression();
            continue;
        }
        int line = first.line;
        CString name;
        if (AcceptPunct('(')) {
            int64_t value = OrExpression();
            ExpectPunct(')', "to close the parenthesis");
            name = NumericKey(value);
        } else {
            name = ResourceName(Next());
        }
        const Token& type = Next();
        if (type.kind != Token::Ident && type.kind != Token::Number && type.kind != Token::String)
            FailAt(type.line, "expected the resource type after " + std::string(name) + ", found " + Describe(type));
        auto numericName = [&](const char* kind) -> UINT {
            if (name[0] != '#')
                FailAt(line, std::string(kind) + " " + name.GetString() + ": unknown name (not defined in an id header)");
            // A name written as a string may begin with "#" and hold anything after it.
            uint64_t id = 0;
            const std::string digits = name.Mid(1).Str();
            bool valid = !digits.empty() && digits.size() <= 10;
            for (char c : digits) {
                valid = valid && std::isdigit((unsigned char)c);
                id = id * 10 + (uint64_t)(c - '0');
            }
            if (!valid || id > 0xFFFFFFFFull)
                FailAt(line, std::string(kind) + " " + name.GetString() + ": a name that begins with \"#\" must be a number of 32 bits");
            return (UINT)id;
        };
        if (type.kind == Token::Ident) {
            if (type.text == "DIALOG" || type.text == "DIALOGEX") {
                Dialog(numericName("dialog"), type.text == "DIALOGEX", line);
                continue;
            }
            if (type.text == "MENU" || type.text == "MENUEX") {
                Menu(numericName("menu"), type.text == "MENUEX", line);
                continue;
            }
            if (type.text == "ACCELERATORS") {
                Accelerators(numericName("accelerator table"), line);
                continue;
            }
            if (type.text == "TOOLBAR") {
                ToolBar(numericName("toolbar"), line);
                continue;
            }
            if (type.text == "VERSIONINFO") {
                SkipVersionInfo();
                continue;
            }
            if (type.text == "TEXTINCLUDE" || type.text == "DLGINIT" || type.text == "DESIGNINFO")
                FailAt(type.line, type.text + " resources are not supported");
        }
        DataResource(TypeKey(type), name, line);
    }
    m_tokens = nullptr;
}

void CResourceScriptParser::Declare(const std::string& key, int line)
{
    auto found = m_table.m_origins.find(key);
    if (found != m_table.m_origins.end())
        FailAt(line, key + " is declared twice (first at " + found->second + ")");
    m_table.m_origins[key] = m_file + ":" + std::to_string(line);
}

// Memory flags and the optional statements before a block; they change nothing here.
void CResourceScriptParser::SkipOptions()
{
    for (;;) {
        if (AcceptWord("DISCARDABLE") || AcceptWord("MOVEABLE") || AcceptWord("FIXED") || AcceptWord("PURE") ||
            AcceptWord("IMPURE") || AcceptWord("PRELOAD") || AcceptWord("LOADONCALL") || AcceptWord("SHARED") ||
            AcceptWord("NONSHARED"))
            continue;
        if (AcceptWord("LANGUAGE")) {
            Expression();
            ExpectPunct(',', "between the language and the sublanguage");
            Expression();
            continue;
        }
        if (AcceptWord("CHARACTERISTICS") || AcceptWord("VERSION")) {
            Expression();
            continue;
        }
        return;
    }
}

void CResourceScriptParser::StringTable()
{
    SkipOptions();
    ExpectBlockOpen("the STRINGTABLE");
    while (!AcceptBlockClose()) {
        int line = Peek().line;
        UINT id = NumericId("string id");
        AcceptPunct(',');
        std::string what = "string " + std::to_string(id);
        std::string text = ExpectString(what.c_str());
        Declare(what, line);
        m_table.m_strings[id] = CString(text);
    }
}

void CResourceScriptParser::Dialog(UINT id, bool extended, int line)
{
    Declare("dialog " + std::to_string(id), line);
    ResDialogTemplate dialog;
    dialog.id = id;
    dialog.extended = extended;
    SkipOptions();
    dialog.x = (int)Expression();
    ExpectPunct(',', "after the dialog's x");
    dialog.y = (int)Expression();
    ExpectPunct(',', "after the dialog's y");
    dialog.cx = (int)Expression();
    ExpectPunct(',', "after the dialog's width");
    dialog.cy = (int)Expression();
    if (extended && AcceptPunct(','))
        Expression(); // help id
    bool hasStyle = false, hasCaption = false, hasFont = false;
    while (!AcceptBlockOpen()) {
        const Token& statement = Next();
        const std::string& word = statement.text;
        if (statement.kind != Token::Ident)
            FailAt(statement.line, "expected BEGIN or a dialog statement, found " + Describe(statement));
        if (word == "CAPTION") {
            dialog.caption = ExpectString("CAPTION").c_str();
            hasCaption = true;
        } else if (word == "STYLE") {
            dialog.style = Style(0);
            hasStyle = true;
        } else if (word == "EXSTYLE") {
            dialog.exStyle = Style(0);
        } else if (word == "FONT") {
            dialog.fontSize = (int)Expression();
            ExpectPunct(',', "after the font size");
            dialog.fontFace = ExpectString("the font face").c_str();
            hasFont = true;
            // Weight, italic and character set: the headless layer draws with fixed metrics.
            for (int i = 0; i < 3 && AcceptPunct(','); ++i)
                Expression();
        } else if (word == "MENU") {
            dialog.menu = ResourceName(Next());
        } else if (word == "CLASS") {
            const Token& cls = Next();
            if (cls.kind != Token::String && cls.kind != Token::Ident)
                FailAt(cls.line, "expected the dialog's class, found " + Describe(cls));
            dialog.className = cls.text.c_str();
        } else if (word == "LANGUAGE") {
            Expression();
            ExpectPunct(',', "between the language and the sublanguage");
            Expression();
        } else if (word == "CHARACTERISTICS" || word == "VERSION") {
            Expression();
        } else {
            FailAt(statement.line, "unknown dialog statement " + word);
        }
    }
    if (!hasStyle)
        dialog.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
    if (hasCaption)
        dialog.style |= WS_CAPTION;
    if (hasFont)
        dialog.style |= DS_SETFONT;
    while (!AcceptBlockClose()) {
        const Token& statement = Next();
        if (statement.kind != Token::Ident)
            FailAt(statement.line, "expected a control statement or END, found " + Describe(statement));
        Control(statement.text, dialog);
    }
    m_table.m_dialogs[id] = std::move(dialog);
}

void CResourceScriptParser::Control(const std::string& keyword, ResDialogTemplate& dialog)
{
    struct Kind
    {
        const char* keyword;
        const char* className;
        DWORD style; // besides WS_CHILD | WS_VISIBLE
        bool hasText;
    };
    static const Kind kinds[] = {
        {"LTEXT", "STATIC", SS_LEFT | WS_GROUP, true},
        {"RTEXT", "STATIC", SS_RIGHT | WS_GROUP, true},
        {"CTEXT", "STATIC", SS_CENTER | WS_GROUP, true},
        {"ICON", "STATIC", SS_ICON, true},
        {"PUSHBUTTON", "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, true},
        {"DEFPUSHBUTTON", "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
        {"CHECKBOX", "BUTTON", BS_CHECKBOX | WS_TABSTOP, true},
        {"AUTOCHECKBOX", "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, true},
        {"STATE3", "BUTTON", BS_3STATE | WS_TABSTOP, true},
        {"AUTO3STATE", "BUTTON", BS_AUTO3STATE | WS_TABSTOP, true},
        {"RADIOBUTTON", "BUTTON", BS_RADIOBUTTON | WS_TABSTOP, true},
        {"AUTORADIOBUTTON", "BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP, true},
        {"GROUPBOX", "BUTTON", BS_GROUPBOX, true},
        {"EDITTEXT", "EDIT", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
        {"LISTBOX", "LISTBOX", LBS_NOTIFY | WS_BORDER, false},
        {"COMBOBOX", "COMBOBOX", CBS_SIMPLE | WS_TABSTOP, false},
        {"SCROLLBAR", "SCROLLBAR", SBS_HORZ, false},
        {"CONTROL", nullptr, 0, true},
    };
    const Kind* kind = nullptr;
    for (const Kind& k : kinds)
        if (keyword == k.keyword)
            kind = &k;
    if (!kind)
        FailAt(m_pos > 0 ? (*m_tokens)[m_pos - 1].line : Peek().line, "unknown control statement " + keyword);
    const DWORD base = WS_CHILD | WS_VISIBLE;
    const bool isControl = kind->className == nullptr;
    const bool isIcon = keyword == "ICON";
    ResDialogControl control;
    if (kind->hasText) {
        control.text = ControlText();
        ExpectPunct(',', "after the control's text");
    }
    control.id = (UINT)Expression();
    ExpectPunct(',', "after the control's id");
    if (isControl) {
        const Token& cls = Next();
        if (cls.kind != Token::String && cls.kind != Token::Ident)
            FailAt(cls.line, "expected the control's class, found " + Describe(cls));
        control.className = cls.text.c_str();
        ExpectPunct(',', "after the control's class");
        control.style = Style(base);
        ExpectPunct(',', "after the control's style");
    } else {
        control.className = kind->className;
        control.style = base | kind->style;
    }
    control.x = (int)Expression();
    ExpectPunct(',', "after the control's x");
    control.y = (int)Expression();
    bool hasSize = !isIcon || AcceptPunct(',');
    if (hasSize) {
        if (!isIcon)
            ExpectPunct(',', "after the control's y");
        control.cx = (int)Expression();
        ExpectPunct(',', "after the control's width");
        control.cy = (int)Expression();
        if (isControl) {
            if (AcceptPunct(','))
                control.exStyle = Style(0);
        } else if (AcceptPunct(',')) {
            // A combo box's kind (simple, drop-down, drop-down list) is one value in its two low
            // bits, not a flag: a kind the statement names replaces the default one (added to it,
            // CBS_DROPDOWN would read as CBS_DROPDOWNLIST, a box that takes nothing typed).
            const DWORD kindBits = keyword == "COMBOBOX" ? (DWORD)CBS_DROPDOWNLIST : 0;
            control.style = Style(control.style & ~kindBits);
            if (!(control.style & kindBits))
                control.style |= kind->style & kindBits;
            if (AcceptPunct(','))
                control.exStyle = Style(0);
        }
        if (dialog.extended && AcceptPunct(','))
            Expression(); // help id
    }
    dialog.controls.push_back(control);
}

void CResourceScriptParser::Menu(UINT id, bool extended, int line)
{
    Declare("menu " + std::to_string(id), line);
    SkipOptions();
    ResMenu menu;
    menu.id = id;
    menu.extended = extended;
    MenuItems(extended, menu.items);
    m_table.m_menus[id] = std::move(menu);
}

void CResourceScriptParser::MenuItems(bool extended, std::vector<ResMenuItem>& items)
{
    NestingLevel level(m_depth);
    if (m_depth > kMaxNestingDepth)
        Fail("menu nested too deep");
    // Options of a MENU entry, after its text (and id): commas between them are optional.
    auto options = [this]() -> UINT {
        static const std::pair<const char*, UINT> names[] = {
            {"CHECKED", MF_CHECKED}, {"GRAYED", MF_GRAYED}, {"INACTIVE", MF_DISABLED},
            {"MENUBARBREAK", MF_MENUBARBREAK}, {"MENUBREAK", MF_MENUBREAK}, {"HELP", MF_HELP}};
        UINT flags = 0;
        for (;;) {
            bool comma = AcceptPunct(',');
            bool found = false;
            for (const auto& [name, flag] : names)
                if (AcceptWord(name)) {
                    flags |= flag;
                    found = true;
                    break;
                }
            if (found)
                continue;
            if (comma)
                Fail("expected a menu option, found " + Describe(Peek()));
            return flags;
        }
    };
    // The fields of a MENUEX entry after its text: id, type, state (and a popup's help id); any
    // of them may be left empty.
    auto extendedFields = [this](ResMenuItem& item, int count) {
        for (int i = 0; i < count && AcceptPunct(','); ++i) {
            if (IsPunct(','))
                continue;
            if (i == 0)
                item.id = (UINT)Expression();
            else if (i == 1 || i == 2)
                item.flags |= (UINT)Style(0);
            else
                Expression();
        }
    };
    ExpectBlockOpen("the menu");
    while (!AcceptBlockClose()) {
        ResMenuItem item;
        if (AcceptWord("MENUITEM")) {
            if (AcceptWord("SEPARATOR")) {
                item.flags = MF_SEPARATOR;
            } else {
                item.text = ExpectString("MENUITEM").c_str();
                if (extended) {
                    extendedFields(item, 3);
                } else {
                    ExpectPunct(',', "after the menu item's text");
                    item.id = NumericId("menu command");
                    item.flags |= options();
                }
            }
        } else if (AcceptWord("POPUP")) {
            item.text = ExpectString("POPUP").c_str();
            if (extended)
                extendedFields(item, 4);
            else
                item.flags |= options();
            item.flags |= MF_POPUP;
            MenuItems(extended, item.items);
        } else {
            Fail("expected MENUITEM, POPUP or END, found " + Describe(Peek()));
        }
        items.push_back(std::move(item));
    }
}

void CResourceScriptParser::ToolBar(UINT id, int line)
{
    Declare("toolbar " + std::to_string(id), line);
    SkipOptions();
    ResToolBar toolbar;
    toolbar.id = id;
    toolbar.cx = (int)Expression();
    ExpectPunct(',', "between the toolbar's button width and height");
    toolbar.cy = (int)Expression();
    if (toolbar.cx <= 0 || toolbar.cy <= 0)
        FailAt(line, "a toolbar's buttons need a width and a height above 0");
    ExpectBlockOpen("the toolbar");
    while (!AcceptBlockClose()) {
        if (AcceptWord("SEPARATOR")) {
            toolbar.buttons.push_back(0);
        } else if (AcceptWord("BUTTON")) {
            toolbar.buttons.push_back(NumericId("button command"));
        } else {
            Fail("expected BUTTON or SEPARATOR in the toolbar, found " + Describe(Peek()));
        }
    }
    m_table.m_toolbars[id] = std::move(toolbar);
}

// The version block describes the program file to Windows' explorer; nothing here reads it, so
// its statements and nested blocks are passed over whole.
void CResourceScriptParser::SkipVersionInfo()
{
    while (!AcceptBlockOpen()) {
        if (Peek().kind == Token::End)
            Fail("the VERSIONINFO block is not opened");
        Next();
    }
    int depth = 1;
    while (depth > 0) {
        if (Peek().kind == Token::End)
            Fail("the VERSIONINFO block is not closed");
        if (AcceptBlockOpen())
            ++depth;
        else if (AcceptBlockClose())
            --depth;
        else
            Next();
    }
}

void CResourceScriptParser::Accelerators(UINT id, int line)
{
    Declare("accelerator table " + std::to_string(id), line);
    SkipOptions();
    ResAcceleratorTable table;
    table.id = id;
    ExpectBlockOpen("the accelerator table");
    while (!AcceptBlockClose()) {
        int entryLine = Peek().line;
        ResAccelerator entry;
        std::string keyText;
        bool isText = Peek().kind == Token::String;
        int64_t key = 0;
        if (isText)
            keyText = Next().text;
        else
            key = Expression();
        ExpectPunct(',', "after the accelerator's key");
        int64_t command = Expression();
        bool virtKey = false, ascii = false;
        BYTE flags = 0;
        for (;;) {
            bool comma = AcceptPunct(',');
            if (AcceptWord("VIRTKEY"))
                virtKey = true;
            else if (AcceptWord("ASCII"))
                ascii = true;
            else if (AcceptWord("NOINVERT"))
                flags |= FNOINVERT;
            else if (AcceptWord("ALT"))
                flags |= FALT;
            else if (AcceptWord("SHIFT"))
                flags |= FSHIFT;
            else if (AcceptWord("CONTROL"))
                flags |= FCONTROL;
            else if (comma)
                Fail("expected an accelerator option, found " + Describe(Peek()));
            else
                break;
        }
        if (virtKey && ascii)
            FailAt(entryLine, "an accelerator is VIRTKEY or ASCII, not both");
        if (isText) {
            if (keyText.size() == 2 && keyText[0] == '^' && std::isalpha((unsigned char)keyText[1])) {
                if (virtKey)
                    FailAt(entryLine, "\"" + keyText + "\" is a control character, not a virtual key");
                key = std::toupper((unsigned char)keyText[1]) - '@';
            } else if (keyText.size() == 1 && (unsigned char)keyText[0] < 0x80) {
                key = virtKey ? std::toupper((unsigned char)keyText[0]) : (unsigned char)keyText[0];
            } else {
                FailAt(entryLine, "an accelerator's key is one character or \"^\" and a letter, not \"" + keyText + "\"");
            }
        }
        if (!virtKey && (flags & (FSHIFT | FCONTROL)))
            FailAt(entryLine, "SHIFT and CONTROL need VIRTKEY");
        if (key < 0 || key > 0xFFFF || command < 0 || command > 0xFFFF)
            FailAt(entryLine, "an accelerator's key and command are 16-bit numbers");
        entry.fVirt = (BYTE)(flags | (virtKey ? FVIRTKEY : 0));
        entry.key = (WORD)key;
        entry.cmd = (WORD)command;
        table.entries.push_back(entry);
    }
    m_table.m_accelerators[id] = std::move(table);
}

void CResourceScriptParser::DataResource(const CString& type, const CString& name, int line)
{
    Declare("resource " + type.Str() + " " + name.Str(), line);
    SkipOptions();
    ResCustom resource;
    resource.type = type;
    resource.name = name;
    if (Peek().kind == Token::String) {
        std::string embedded;
        const Token& file = Next();
        resource.data = EmbeddedFileData(file.text, embedded, file.line);
        resource.file = embedded.c_str();
    } else if (AcceptBlockOpen()) {
        if (type == "#2" || type == "#12" || type == "#14")
            FailAt(line, "a bitmap, icon or cursor comes from a file");
        while (!AcceptBlockClose()) {
            if (Peek().kind == Token::String) {
                resource.data += Next().text;
            } else {
                int valueLine = Peek().line;
                int64_t value = Expression();
                int bytes = m_lastLong ? 4 : 2;
                if (bytes == 2 && (value < -32768 || value > 0xFFFF))
                    FailAt(valueLine, std::to_string(value) + " does not fit in 16 bits (write it with L)");
                for (int i = 0; i < bytes; ++i)
                    resource.data += (char)((uint64_t)value >> (8 * i) & 0xFF);
            }
            AcceptPunct(',');
        }
    } else {
        Fail("expected a file name or BEGIN after the resource type, found " + Describe(Peek()));
    }
    m_table.m_custom[{type.Str(), name.Str()}] = std::move(resource);
}

// The bytes of a file of the resource folder that a script names, relative to the script's own
// folder, with "\" or "/" between folders.
std::string CResourceScriptParser::EmbeddedFileData(const std::string& path, std::string& embeddedName, int line)
{
    std::string relative = path;
    for (char& c : relative)
        if (c == '\\')
            c = '/';
    if (relative.empty() || relative[0] == '/' || relative.find(':') != std::string::npos)
        FailAt(line, "\"" + path + "\": a file is named relative to the script");
    size_t slash = m_file.rfind('/');
    std::string joined = (slash == std::string::npos ? std::string() : m_file.substr(0, slash + 1)) + relative;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= joined.size()) {
        size_t end = joined.find('/', start);
        if (end == std::string::npos)
            end = joined.size();
        std::string part = joined.substr(start, end - start);
        if (part == "..") {
            if (parts.empty())
                FailAt(line, "\"" + path + "\" lies outside the resource folder");
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string wanted;
    for (const std::string& part : parts)
        wanted += (wanted.empty() ? "" : "/") + part;
    const AfxEmbeddedFile* match = nullptr;
    for (size_t i = 0; i < m_fileCount && !match; ++i)
        if (wanted == m_files[i].name)
            match = &m_files[i];
    // Windows matched file names without regard to case.
    for (size_t i = 0; i < m_fileCount && !match; ++i)
        if (CString(m_files[i].name).CompareNoCase(wanted.c_str()) == 0)
            match = &m_files[i];
    if (!match && m_table.m_fileSource)
        match = m_table.m_fileSource(wanted);
    if (!match)
        FailAt(line, "file \"" + path + "\" is not in the resource folder");
    embeddedName = match->name;
    return std::string(match->data, match->size);
}
