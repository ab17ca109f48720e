// Build-time tool: lists the names that a generated program already uses for itself, so that the
// generator can refuse a designer's name that would collide with one of them.
//
//     orvo_reserved_names <preprocessed source> <output list> <header list> <folder>... --roots <folder>...
//
// The source is what every generated source sees first (the generated precompiled header and the
// conversions' header), preprocessed with its definitions kept (-dD -E). The list holds every
// macro defined there (a macro turns a member or class of that name into other tokens) and every
// type and extern variable declared at global scope in a file of the given folders (the platform
// and the generated program's own patterns): a class of that name would be a second definition,
// a member of that name hides it from the class's own code. One name a line, as a C++ string
// literal and a comma, sorted; the file is only rewritten when the list changed.
//
// The header list holds, in the same form, the names (without ".h") of the headers seen there
// that lie directly in one of the compiler's own include folders (the roots): the generated
// project's folder is searched before those, so that a file the project writes under such a name
// would stand in for the system's header.

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Token
{
    std::string text;
    bool identifier = false;
    bool listed = false; // read from a file of the given folders
};

bool IsNameStart(char c)
{
    return std::isalpha((unsigned char)c) || c == '_';
}

bool IsNameChar(char c)
{
    return std::isalnum((unsigned char)c) || c == '_';
}

class DeclarationScanner
{
public:
    explicit DeclarationScanner(std::set<std::string>& names) : m_names(names) {}

    void Add(const Token& token)
    {
        if (token.text == "{")
            Open();
        else if (token.text == "}")
            Close();
        else if (token.text == ";")
            EndStatement();
        else
            m_statement.push_back(token);
    }

private:
    enum class Scope { Namespace, LinkageBlock, Other };
    struct Frame
    {
        Scope scope;
        std::vector<Token> statement; // the statement the brace interrupted
    };

    // Global scope: only linkage blocks (extern "C" { ... }) around.
    bool AtGlobalScope() const
    {
        return std::all_of(m_frames.begin(), m_frames.end(), [](const Frame& f) { return f.scope == Scope::LinkageBlock; });
    }

    // The statement's first token after a template head ("template < ... >").
    size_t BodyStart() const
    {
        if (m_statement.empty() || m_statement[0].text != "template")
            return 0;
        int depth = 0;
        for (size_t i = 1; i < m_statement.size(); ++i) {
            if (m_statement[i].text == "<")
                ++depth;
            else if (m_statement[i].text == ">" && --depth == 0)
                return i + 1;
        }
        return m_statement.size();
    }

    bool IsClassKey(const std::string& word) const
    {
        return word == "class" || word == "struct" || word == "union" || word == "enum";
    }

    // The name a class head declares ("class X", "struct X : Base", "enum class X : int"), or "".
    std::string ClassHeadName(bool definition) const
    {
        size_t i = BodyStart();
        if (i >= m_statement.size() || !IsClassKey(m_statement[i].text))
            return std::string();
        if (m_statement[i].text == "enum" && i + 1 < m_statement.size() &&
            (m_statement[i + 1].text == "class" || m_statement[i + 1].text == "struct"))
            ++i;
        ++i;
        if (i >= m_statement.size() || !m_statement[i].identifier)
            return std::string();
        const size_t name = i++;
        if (i < m_statement.size() && m_statement[i].text == "final")
            ++i;
        // A forward declaration is the head alone; a definition may go on with its bases.
        if (i == m_statement.size() || (definition && m_statement[i].text == ":"))
            return m_statement[name].text;
        return std::string();
    }

    void Record(const std::string& name)
    {
        if (!name.empty() && !m_statement.empty() && m_statement[0].listed)
            m_names.insert(name);
    }

    void Open()
    {
        Scope scope = Scope::Other;
        if (!m_statement.empty() && (m_statement[0].text == "namespace" ||
                                     (m_statement.size() > 1 && m_statement[0].text == "inline" &&
                                      m_statement[1].text == "namespace")))
            scope = Scope::Namespace;
        else if (m_statement.size() == 2 && m_statement[0].text == "extern" && !m_statement[1].identifier)
            scope = Scope::LinkageBlock;
        if (scope == Scope::Other && AtGlobalScope())
            Record(ClassHeadName(true));
        m_frames.push_back(Frame{scope, std::move(m_statement)});
        m_statement.clear();
    }

    void Close()
    {
        if (m_frames.empty())
            return;
        Frame frame = std::move(m_frames.back());
        m_frames.pop_back();
        m_statement.clear();
        // "typedef struct { ... } NAME;" and "class X { ... } x;" go on after their body; a
        // function body or a namespace ends its statement.
        if (frame.scope == Scope::Other && !frame.statement.empty()) {
            const std::string& first = frame.statement[0].text;
            if (first == "typedef" || first == "template" || IsClassKey(first))
                m_statement = std::move(frame.statement);
        }
    }

    // The last name of the statement outside parentheses and brackets, before any "=".
    std::string DeclaredName(size_t from) const
    {
        std::string name;
        int depth = 0;
        for (size_t i = from; i < m_statement.size(); ++i) {
            const std::string& t = m_statement[i].text;
            if (t == "(" || t == "[") {
                // A function pointer: "(* NAME)".
                if (t == "(" && i + 2 < m_statement.size() && m_statement[i + 1].text == "*" &&
                    m_statement[i + 2].identifier)
                    return m_statement[i + 2].text;
                ++depth;
            } else if (t == ")" || t == "]") {
                --depth;
            } else if (t == "=" && depth == 0) {
                break;
            } else if (depth == 0 && m_statement[i].identifier) {
                name = t;
            }
        }
        return name;
    }

    bool HasParenthesis() const
    {
        return std::any_of(m_statement.begin(), m_statement.end(), [](const Token& t) { return t.text == "("; });
    }

    void EndStatement()
    {
        if (!m_statement.empty() && AtGlobalScope()) {
            const std::string& first = m_statement[0].text;
            if (first == "typedef")
                Record(DeclaredName(1));
            else if (first == "using" && m_statement.size() > 2 && m_statement[2].text == "=")
                Record(m_statement[1].text);
            else if (first == "extern" && m_statement.size() > 1 && m_statement[1].identifier && !HasParenthesis())
                Record(DeclaredName(1));
            else if (BodyStart() < m_statement.size() && IsClassKey(m_statement[BodyStart()].text))
                Record(ClassHeadName(false));
        }
        m_statement.clear();
    }

    std::set<std::string>& m_names;
    std::vector<Frame> m_frames;
    std::vector<Token> m_statement;
};

// Splits one line of preprocessed text into tokens; literals become one token each.
void Tokenize(const std::string& line, bool listed, DeclarationScanner& scanner)
{
    for (size_t i = 0; i < line.size();) {
        const char c = line[i];
        if (std::isspace((unsigned char)c)) {
            ++i;
            continue;
        }
        Token token;
        token.listed = listed;
        if (IsNameStart(c)) {
            size_t end = i;
            while (end < line.size() && IsNameChar(line[end]))
                ++end;
            token.text = line.substr(i, end - i);
            // A prefixed literal (u8"...", L'x') is a literal, not a name.
            if (end < line.size() && (line[end] == '"' || line[end] == '\'') &&
                (token.text == "L" || token.text == "u" || token.text == "U" || token.text == "u8" || token.text == "R")) {
                i = end;
                continue;
            }
            token.identifier = true;
            i = end;
        } else if (c == '"' || c == '\'') {
            size_t end = i + 1;
            while (end < line.size() && line[end] != c)
                end += line[end] == '\\' ? 2 : 1;
            token.text = "\"\"";
            i = std::min(end + 1, line.size());
        } else if (std::isdigit((unsigned char)c)) {
            size_t end = i;
            while (end < line.size() && (IsNameChar(line[end]) || line[end] == '.' || line[end] == '\''))
                ++end;
            token.text = "0";
            i = end;
        } else if (c == ':' && i + 1 < line.size() && line[i + 1] == ':') {
            token.text = "::";
            i += 2;
        } else {
            token.text = std::string(1, c);
            ++i;
        }
        scanner.Add(token);
    }
}

} // namespace

namespace {

// Writes the names as a list of C++ string literals, only when the list changed.
bool WriteList(const std::string& path, const std::set<std::string>& names, const char* what)
{
    std::string text = std::string("// Generated by orvo_reserved_names: ") + what + "\n";
    for (const std::string& name : names)
        text += "\"" + name + "\",\n";
    std::ifstream old(path, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (before == text)
        return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::cerr << path << ": cannot be written\n";
        return false;
    }
    return true;
}

// The name of a header that lies directly in one of the roots, without ".h"; "" for any other.
std::string RootHeaderName(const std::string& file, const std::vector<std::string>& roots)
{
    const size_t slash = file.rfind('/');
    if (slash == std::string::npos || file.size() < 3 || file.compare(file.size() - 2, 2, ".h") != 0)
        return std::string();
    const std::string folder = file.substr(0, slash);
    if (std::find(roots.begin(), roots.end(), folder) == roots.end())
        return std::string();
    return file.substr(slash + 1, file.size() - slash - 3);
}

} // namespace

int main(int argc, char** argv)
{
    const auto rootsMark = std::find(argv + 4, argv + argc, std::string("--roots"));
    if (argc < 5 || rootsMark == argv + argc) {
        std::cerr << "usage: orvo_reserved_names <preprocessed source> <output list> <header list> <folder>... "
                     "--roots <folder>...\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const std::vector<std::string> folders(argv + 4, rootsMark);
    std::vector<std::string> roots;
    for (char** root = rootsMark + 1; root != argv + argc; ++root) {
        std::string folder = *root;
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        roots.push_back(folder);
    }
    std::set<std::string> names;
    std::set<std::string> headers;
    DeclarationScanner scanner(names);
    bool listed = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '#') {
            std::istringstream directive(line.substr(1));
            std::string word;
            directive >> word;
            if (word == "define") {
                std::string name;
                directive >> name;
                size_t end = 0;
                while (end < name.size() && IsNameChar(name[end]))
                    ++end;
                if (end > 0 && IsNameStart(name[0]))
                    names.insert(name.substr(0, end));
            } else if (!word.empty() && std::isdigit((unsigned char)word[0])) {
                // A line marker: # <line> "<file>" <flags>.
                const size_t open = line.find('"');
                const size_t close = line.rfind('"');
                const std::string file = open == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
                listed = std::any_of(folders.begin(), folders.end(),
                                     [&](const std::string& folder) { return file.compare(0, folder.size(), folder) == 0; });
                const std::string header = RootHeaderName(file, roots);
                if (!header.empty())
                    headers.insert(header);
            }
            continue;
        }
        Tokenize(line, listed, scanner);
    }
    if (!WriteList(argv[2], names, "the names a generated program uses for itself."))
        return 1;
    return WriteList(argv[3], headers, "the system headers a generated program includes by their names.") ? 0 : 1;
}
