// Build-time tool: lists the names that a generated program already uses for itself, so that the
// generator can refuse a designer's name that would collide with one of them.
//
//     orvo_reserved_names <preprocessed source> <output list> <header list> <folder>... --globals <global list>
//                         --roots <folder>...
//                         --members <member list> <class>... --frames <frame class list> <frame macro list>
//                         <pattern folder> --written <local list> <workflow source> <framework source>...
//
// The source is what every generated source sees first (the generated precompiled header, the
// conversions' header, the database registration with the record sets' base and the scrolling
// dialog's header), preprocessed with its definitions kept (-dD -E). The list holds every macro
// defined there (a macro turns a member or class of that name into other tokens) and every type
// and extern variable declared at global scope in a file of the given folders (the platform and
// the generated program's own patterns): a class of that name would be a second definition, a
// member of that name hides it from the class's own code. One name a line, as a C++ string
// literal and a comma, sorted; each file is only rewritten when its list changed.
//
// The global list holds, in the same form, every name declared at global scope by any file seen
// there, the system's headers among them: types, functions, variables, enumerators, namespaces
// ("std") and the names that using-declarations bring there. A root class is declared at global
// scope, where a class of such a name would meet them ("FILE", "tm", "time").
//
// The header list holds, in the same form, the names (without ".h") of the headers seen there
// that lie directly in one of the compiler's own include folders (the roots): the generated
// project's folder is searched before those, so that a file the project writes under such a name
// would stand in for the system's header.
//
// The member list holds the members (data members, member functions, enumerators and member
// types, public or protected) of each class named after --members, its own and those it inherits
// through public or protected bases: the generated classes that derive from it declare members
// named after the designer's names, and such a member would hide the base's from the code the
// patterns write into them. One line a member: {"<class>", "<member>", "<class that declares it>"}.
//
// The frame class list holds the classes and types that the pattern files under the pattern folder
// define or declare at the start of a line under a name of their own (no pattern parameter in it;
// "typedef" lines too): the frame classes every program has (CMainFrame, CChildFrame, ...) and the
// web form's types (WebButtonFunction), which a root class of that name would define a second
// time; a class named by a button's id ("struct WebButton_$#ID#") is listed as "WebButton_#". The frame macro list holds the macros they define so, the guards of the
// frames' headers among them ("__CONVERT_H__"), which a root class's header guard would meet.
// The headers that the pattern files include by a name of their own ("_ExtRecordset.h",
// "StdAfx.h") join the header list: a file of the project named so (letter case aside) would
// stand in for them too.
//
// The local list holds the variables and parameters that the first generator source given (the
// one that writes the methods of the processes with workflows) writes into the generated code in
// its string texts ("    int iResult = 1;\r\n", "CString &sEnterExitState)"): those methods
// declare them, and a process they call cannot carry such a name. The other sources given name the
// framework's files ("_User_Calculation.h"), whose stems join the header list.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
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

enum class Access { Public, Protected, Private };

// A class defined at namespace scope: its bases (with whether their members stay reachable from a
// class derived from it) and its members with their access.
struct ClassRecord
{
    std::vector<std::pair<std::string, bool>> bases;
    std::vector<std::pair<std::string, Access>> members;
};

class DeclarationScanner
{
public:
    DeclarationScanner(std::set<std::string>& names, std::set<std::string>& globals,
                       std::map<std::string, ClassRecord>& classes)
        : m_names(names), m_globals(globals), m_classes(classes)
    {
    }

    void Add(const Token& token)
    {
        // "__extension__ typedef ..." is the typedef.
        if (token.text == "__extension__" && m_statement.empty())
            return;
        // "public:" and its kin set the access of the members after them.
        if (token.text == ":" && m_statement.size() == 1 && InClass() && AccessWord(m_statement[0].text)) {
            m_frames.back().access = *AccessWord(m_statement[0].text);
            m_statement.clear();
            return;
        }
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
    enum class Scope { Namespace, LinkageBlock, Class, Enum, Other };
    struct Frame
    {
        Scope scope;
        std::vector<Token> statement; // the statement the brace interrupted
        Access access = Access::Private;
        ClassRecord* record = nullptr; // the class whose body this is (a nested class keeps its own)
        std::unique_ptr<ClassRecord> nested;
        bool scopedEnum = false;
        bool resumes = false; // the statement goes on after the body ("class X { ... } x;")
    };

    static const Access* AccessWord(const std::string& word)
    {
        static const Access access[] = {Access::Public, Access::Protected, Access::Private};
        return word == "public"      ? &access[0]
               : word == "protected" ? &access[1]
               : word == "private"   ? &access[2]
                                     : nullptr;
    }

    // Global scope: only linkage blocks (extern "C" { ... }) around.
    bool AtGlobalScope() const
    {
        return std::all_of(m_frames.begin(), m_frames.end(), [](const Frame& f) { return f.scope == Scope::LinkageBlock; });
    }

    bool InClass() const { return !m_frames.empty() && m_frames.back().scope == Scope::Class; }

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

    static bool IsClassKey(const std::string& word)
    {
        return word == "class" || word == "struct" || word == "union" || word == "enum";
    }

    // The index of the name a class head declares ("class X", "struct X : Base", "enum class X :
    // int"), or 0 when it names none; `next` gets the index after the name (and "final").
    size_t ClassHeadNameAt(size_t& next) const
    {
        size_t i = BodyStart();
        if (i >= m_statement.size() || !IsClassKey(m_statement[i].text))
            return 0;
        if (m_statement[i].text == "enum" && i + 1 < m_statement.size() &&
            (m_statement[i + 1].text == "class" || m_statement[i + 1].text == "struct"))
            ++i;
        ++i;
        if (i >= m_statement.size() || !m_statement[i].identifier)
            return 0;
        const size_t name = i++;
        if (i < m_statement.size() && m_statement[i].text == "final")
            ++i;
        next = i;
        return name;
    }

    // The name a class head declares, or "": a forward declaration is the head alone; a
    // definition may go on with its bases.
    std::string ClassHeadName(bool definition) const
    {
        size_t next = 0;
        const size_t name = ClassHeadNameAt(next);
        if (name == 0)
            return std::string();
        if (next == m_statement.size() || (definition && m_statement[next].text == ":"))
            return m_statement[name].text;
        return std::string();
    }

    void Record(const std::string& name)
    {
        if (!name.empty() && !m_statement.empty() && m_statement[0].listed)
            m_names.insert(name);
        RecordGlobal(name);
    }

    // A name declared at global scope by any header, the system's among them.
    void RecordGlobal(const std::string& name)
    {
        if (!name.empty() && name != "operator")
            m_globals.insert(name);
    }

    // The name of the function that a declaration or definition at global scope declares: the name
    // before its first parenthesis outside attributes, or "" for none ("operator" functions and
    // static assertions declare no name a class could meet).
    std::string FunctionName() const
    {
        int depth = 0;
        for (size_t i = BodyStart(); i < m_statement.size(); ++i) {
            const Token& t = m_statement[i];
            if (t.text == "operator" && depth == 0)
                return std::string();
            if (t.text == "(") {
                if (depth == 0 && i > 0 && m_statement[i - 1].identifier) {
                    const std::string& name = m_statement[i - 1].text;
                    if (name != "__attribute__" && name != "__declspec" && name != "decltype" && name != "alignas" &&
                        name != "noexcept" && name != "static_assert" && name != "__typeof__" && name != "throw" &&
                        name != "__asm__" && name != "asm")
                        return name;
                }
                ++depth;
            } else if (t.text == ")") {
                --depth;
            }
        }
        return std::string();
    }

    void AddMember(const std::string& name)
    {
        Frame& frame = m_frames.back();
        if (!name.empty() && frame.record)
            frame.record->members.emplace_back(name, frame.access);
    }

    // The bases named after the ":" of a class head, from `from` on: the last name of each outside
    // template arguments, and whether the inheritance keeps its public and protected members so.
    std::vector<std::pair<std::string, bool>> BaseList(size_t from, bool isStruct) const
    {
        std::vector<std::pair<std::string, bool>> bases;
        std::string name;
        bool reachable = isStruct;
        int angles = 0;
        for (size_t i = from; i <= m_statement.size(); ++i) {
            const std::string end = ",";
            const std::string& t = i < m_statement.size() ? m_statement[i].text : end;
            if (t == "<") {
                ++angles;
            } else if (t == ">") {
                --angles;
            } else if (angles > 0) {
                continue;
            } else if (t == ",") {
                if (!name.empty())
                    bases.emplace_back(name, reachable);
                name.clear();
                reachable = isStruct;
            } else if (t == "public" || t == "protected") {
                reachable = true;
            } else if (t == "private") {
                reachable = false;
            } else if (m_statement[i].identifier && t != "virtual") {
                name = t;
            }
        }
        return bases;
    }

    void Open()
    {
        Frame frame;
        frame.scope = Scope::Other;
        size_t next = 0;
        const size_t headName = ClassHeadNameAt(next);
        const size_t body = BodyStart();
        const bool classHead = body < m_statement.size() && IsClassKey(m_statement[body].text);
        if (!m_statement.empty() && (m_statement[0].text == "namespace" ||
                                     (m_statement.size() > 1 && m_statement[0].text == "inline" &&
                                      m_statement[1].text == "namespace")))
            frame.scope = Scope::Namespace;
        else if (m_statement.size() == 2 && m_statement[0].text == "extern" && !m_statement[1].identifier)
            frame.scope = Scope::LinkageBlock;
        else if (classHead && m_statement[body].text == "enum")
            frame.scope = Scope::Enum;
        else if (classHead)
            frame.scope = Scope::Class;

        if (frame.scope == Scope::Namespace && AtGlobalScope()) {
            // "namespace std {", "inline namespace __cxx11 {".
            const size_t name = m_statement[0].text == "inline" ? 2 : 1;
            if (name < m_statement.size() && m_statement[name].identifier)
                RecordGlobal(m_statement[name].text);
        } else if (frame.scope == Scope::Other && AtGlobalScope() && HasParenthesis()) {
            // An inline function's definition.
            RecordGlobal(FunctionName());
        }
        if (frame.scope == Scope::Class || frame.scope == Scope::Enum) {
            if (AtGlobalScope())
                Record(ClassHeadName(true));
            if (InClass() && headName > 0)
                AddMember(m_statement[headName].text);
        } else if (frame.scope == Scope::Other && InClass()) {
            // A member function's body or a member's initializer in braces.
            for (const std::string& name : MemberNames())
                AddMember(name);
        }
        if (frame.scope == Scope::Class) {
            const bool isStruct = m_statement[body].text != "class";
            frame.access = isStruct ? Access::Public : Access::Private;
            const bool namespaceScope = std::all_of(m_frames.begin(), m_frames.end(), [](const Frame& f) {
                return f.scope == Scope::Namespace || f.scope == Scope::LinkageBlock;
            });
            // A specialization ("class X<int> { ... }") is not the class its name names.
            const bool specialization = next < m_statement.size() && m_statement[next].text == "<";
            if (namespaceScope && headName > 0 && !specialization) {
                ClassRecord& record = m_classes[m_statement[headName].text];
                record = ClassRecord();
                if (next < m_statement.size() && m_statement[next].text == ":")
                    record.bases = BaseList(next + 1, isStruct);
                frame.record = &record;
            } else {
                frame.nested = std::make_unique<ClassRecord>();
                frame.record = frame.nested.get();
            }
        }
        if (frame.scope == Scope::Enum && body + 1 < m_statement.size())
            frame.scopedEnum = m_statement[body + 1].text == "class" || m_statement[body + 1].text == "struct";
        // "typedef struct { ... } NAME;" and "class X { ... } x;" go on after their body; a
        // function body or a namespace ends its statement.
        if (!m_statement.empty() && frame.scope != Scope::Namespace && frame.scope != Scope::LinkageBlock &&
            (frame.scope != Scope::Other || !InClass())) {
            const std::string& first = m_statement[0].text;
            // A class template's body goes on to its ";", a function template's body ends it.
            frame.resumes = first == "typedef" || IsClassKey(first) || (first == "template" && classHead);
        }
        frame.statement = std::move(m_statement);
        m_statement.clear();
        m_frames.push_back(std::move(frame));
    }

    void Close()
    {
        if (m_frames.empty())
            return;
        Frame frame = std::move(m_frames.back());
        m_frames.pop_back();
        // An unscoped enumeration's enumerators are members of the class around it, or global
        // names at global scope.
        const bool global = AtGlobalScope();
        if (frame.scope == Scope::Enum && !frame.scopedEnum && (InClass() || global)) {
            bool first = true;
            int depth = 0;
            for (const Token& t : m_statement) {
                if (t.text == "(" || t.text == "[")
                    ++depth;
                else if (t.text == ")" || t.text == "]")
                    --depth;
                else if (t.text == "," && depth == 0)
                    first = true;
                else if (first && t.identifier) {
                    if (global)
                        RecordGlobal(t.text);
                    else
                        AddMember(t.text);
                    first = false;
                }
            }
        }
        m_statement.clear();
        if (frame.resumes)
            m_statement = std::move(frame.statement);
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

    // The names a declaration in a class body gives the class: a member function's, a data
    // member's (each of a list), a member type's; none for a friend, an operator, a constructor or
    // destructor, or a static assertion.
    std::vector<std::string> MemberNames() const
    {
        std::vector<std::string> names;
        size_t i = BodyStart();
        if (i >= m_statement.size())
            return names;
        const std::string& first = m_statement[i].text;
        if (first == "friend" || first == "static_assert")
            return names;
        if (first == "typedef") {
            names.push_back(DeclaredName(i + 1));
            return names;
        }
        if (first == "using") {
            // "using X = type;" names X; "using Base::X;" brings X in.
            if (i + 2 < m_statement.size() && m_statement[i + 2].text == "=")
                names.push_back(m_statement[i + 1].text);
            else if (m_statement.back().identifier)
                names.push_back(m_statement.back().text);
            return names;
        }
        if (IsClassKey(first)) {
            const std::string name = ClassHeadName(false);
            if (!name.empty())
                names.push_back(name);
            return names;
        }
        const std::string className = ClassNameOfFrame();
        // A member function: the name before the first parenthesis outside template arguments
        // and before any "=".
        int parens = 0, brackets = 0, angles = 0;
        std::string declarator;
        for (size_t k = i; k < m_statement.size(); ++k) {
            const Token& t = m_statement[k];
            if (t.text == "operator")
                return {};
            if (t.text == "(" && parens == 0 && brackets == 0 && angles == 0) {
                // A pointer to a function: "(* NAME)", a data member.
                if (k + 3 < m_statement.size() && (m_statement[k + 1].text == "*" || m_statement[k + 1].text == "&") &&
                    m_statement[k + 2].identifier && m_statement[k + 3].text == ")") {
                    names.push_back(m_statement[k + 2].text);
                    return names;
                }
                const bool named = k > i && m_statement[k - 1].identifier;
                const std::string& name = named ? m_statement[k - 1].text : std::string();
                if (named && (name == "decltype" || name == "alignas" || name == "__attribute__" ||
                              name == "__declspec" || name == "noexcept")) {
                    ++parens;
                    continue;
                }
                if (named && name != className && !(k >= i + 2 && m_statement[k - 2].text == "~"))
                    names.push_back(name);
                return names;
            }
            if (t.text == "(")
                ++parens;
            else if (t.text == ")")
                --parens;
            else if (t.text == "[")
                ++brackets;
            else if (t.text == "]")
                --brackets;
            else if (parens == 0 && brackets == 0 && t.text == "<")
                ++angles;
            else if (parens == 0 && brackets == 0 && t.text == ">" && angles > 0)
                --angles;
            else if (parens == 0 && brackets == 0 && angles == 0) {
                // Data members: the last name of each declarator, before its "=" or bit width.
                if (t.text == ",") {
                    if (!declarator.empty())
                        names.push_back(declarator);
                    declarator.clear();
                } else if (t.text == "=" || t.text == ":") {
                    if (!declarator.empty())
                        names.push_back(declarator);
                    declarator.clear();
                    // Skip the initializer or width up to the next declarator.
                    int depth = 0;
                    for (++k; k < m_statement.size(); ++k) {
                        const std::string& s = m_statement[k].text;
                        if (s == "(" || s == "[" || s == "<")
                            ++depth;
                        else if (s == ")" || s == "]" || s == ">")
                            --depth;
                        else if (s == "," && depth <= 0)
                            break;
                    }
                } else if (t.identifier) {
                    declarator = t.text;
                }
            }
        }
        if (!declarator.empty())
            names.push_back(declarator);
        return names;
    }

    // The name of the class whose body is the innermost frame ("" for an unnamed one).
    std::string ClassNameOfFrame() const
    {
        const std::vector<Token>& head = m_frames.back().statement;
        size_t i = 0;
        if (!head.empty() && head[0].text == "template") {
            int depth = 0;
            for (i = 1; i < head.size(); ++i) {
                if (head[i].text == "<")
                    ++depth;
                else if (head[i].text == ">" && --depth == 0) {
                    ++i;
                    break;
                }
            }
        }
        return i + 1 < head.size() && head[i + 1].identifier ? head[i + 1].text : std::string();
    }

    bool HasParenthesis() const
    {
        return std::any_of(m_statement.begin(), m_statement.end(), [](const Token& t) { return t.text == "("; });
    }

    void EndStatement()
    {
        if (InClass()) {
            for (const std::string& name : MemberNames())
                AddMember(name);
        } else if (!m_statement.empty() && AtGlobalScope()) {
            const std::string& first = m_statement[0].text;
            if (first == "typedef")
                Record(DeclaredName(1));
            else if (first == "using" && m_statement.size() > 2 && m_statement[2].text == "=")
                Record(m_statement[1].text);
            else if (first == "extern" && m_statement.size() > 1 && m_statement[1].identifier && !HasParenthesis())
                Record(DeclaredName(1));
            else if (BodyStart() < m_statement.size() && IsClassKey(m_statement[BodyStart()].text))
                Record(ClassHeadName(false));
            else if (first == "using" && m_statement.size() > 1 && m_statement[1].text != "namespace" &&
                     m_statement.back().identifier)
                RecordGlobal(m_statement.back().text); // "using std::abs;" brings abs to global scope
            else if (first != "static_assert" && first != "namespace" && first != "using")
                RecordGlobal(HasParenthesis() && !FunctionName().empty() ? FunctionName() : DeclaredName(0));
        }
        m_statement.clear();
    }

    std::set<std::string>& m_names;
    std::set<std::string>& m_globals;
    std::map<std::string, ClassRecord>& m_classes;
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

// Writes the text, only when the file holds another.
bool WriteText(const std::string& path, const std::string& text)
{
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

// Writes the names as a list of C++ string literals.
bool WriteList(const std::string& path, const std::set<std::string>& names, const char* what)
{
    std::string text = std::string("// Generated by orvo_reserved_names: ") + what + "\n";
    for (const std::string& name : names)
        text += "\"" + name + "\",\n";
    return WriteText(path, text);
}

// The members of each asked class that a class derived from it reaches: its own and, through
// public and protected bases, those of its bases, each with the nearest class that declares it.
// FALSE (and a message) when an asked class or one of its bases was never defined.
bool WriteMembers(const std::string& path, const std::vector<std::string>& asked,
                  const std::map<std::string, ClassRecord>& classes)
{
    std::string text = "// Generated by orvo_reserved_names: the members a class derived from each class reaches.\n";
    for (const std::string& name : asked) {
        std::map<std::string, std::string> members; // member -> the class that declares it
        std::vector<std::string> walk = {name};
        std::set<std::string> seen;
        for (size_t i = 0; i < walk.size(); ++i) {
            const auto found = classes.find(walk[i]);
            if (found == classes.end()) {
                std::cerr << "orvo_reserved_names: the class " << walk[i] << " is not defined in the headers\n";
                return false;
            }
            for (const auto& [member, access] : found->second.members)
                if (access != Access::Private && member != walk[i])
                    members.emplace(member, walk[i]);
            for (const auto& [base, reachable] : found->second.bases)
                if (reachable && seen.insert(base).second)
                    walk.push_back(base);
        }
        for (const auto& [member, declaredBy] : members)
            text += "{\"" + name + "\", \"" + member + "\", \"" + declaredBy + "\"},\n";
    }
    return WriteText(path, text);
}

// The name that starts at `at` in the line when it is whole (no pattern parameter in it, as in
// "C$#Set_Name#Set") and something that may follow a name comes after it; "" for none.
std::string WholeNameAt(const std::string& line, size_t at)
{
    while (at < line.size() && line[at] == ' ')
        ++at;
    size_t end = at;
    while (end < line.size() && IsNameChar(line[end]))
        ++end;
    const char after = end < line.size() ? line[end] : ' ';
    const bool whole = after == ' ' || after == ':' || after == '{' || after == ';' || after == '\r' || after == '\t' ||
                       after == '(';
    return end > at && IsNameStart(line[at]) && whole ? line.substr(at, end - at) : std::string();
}

// The classes the pattern files define or declare at the start of a line ("class CMainFrame :
// public CMDIFrameWnd", not "class C$#Set_Name#Set"), and the macros they define there (the
// headers' guards among them), each under a name of its own.
void FrameNames(const std::string& folder, std::set<std::string>& classes, std::set<std::string>& macros,
                std::set<std::string>& headers)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            std::string name;
            if (line.rfind("class ", 0) == 0 || line.rfind("struct ", 0) == 0) {
                const size_t at = line.find_first_not_of(' ', line.find(' '));
                name = WholeNameAt(line, at);
                if (!name.empty())
                    classes.insert(name);
                // "struct WebButton_$#ID# : ...": a class of each button's id, listed as
                // "WebButton_#".
                size_t end = at;
                while (end < line.size() && IsNameChar(line[end]))
                    ++end;
                if (at != std::string::npos && end > at && IsNameStart(line[at]) && line[end - 1] == '_' &&
                    line.compare(end, 5, "$#ID#") == 0)
                    classes.insert(line.substr(at, end - at) + "#");
            } else if (line.rfind("typedef ", 0) == 0) {
                // "typedef void (*WebButtonFunction)(...);" or "typedef long LONG;": a type of that
                // name at global scope.
                const size_t pointer = line.find("(*");
                size_t at = pointer;
                if (pointer != std::string::npos) {
                    at = pointer + 2;
                } else {
                    at = line.find(';');
                    while (at != std::string::npos && at > 0 && IsNameChar(line[at - 1]))
                        --at;
                }
                if (at != std::string::npos) {
                    name = WholeNameAt(line, at);
                    if (name.empty() && at < line.size()) {
                        size_t end = at;
                        while (end < line.size() && IsNameChar(line[end]))
                            ++end;
                        if (end > at && IsNameStart(line[at]))
                            name = line.substr(at, end - at);
                    }
                    if (!name.empty())
                        classes.insert(name);
                }
            } else if (line.rfind("#define ", 0) == 0) {
                name = WholeNameAt(line, 8);
                if (!name.empty())
                    macros.insert(name);
            } else if (line.rfind("#include ", 0) == 0) {
                // "#include \"_ExtRecordset.h\"" or "<stdio.h>", not a header of a parameter's name.
                const size_t open = line.find_first_of("\"<", 9);
                const size_t close = open == std::string::npos ? open : line.find_first_of("\">", open + 1);
                if (close == std::string::npos)
                    continue;
                const std::string file = line.substr(open + 1, close - open - 1);
                if (file.size() > 2 && file.compare(file.size() - 2, 2, ".h") == 0 &&
                    file.find_first_of("/\\$%#") == std::string::npos)
                    headers.insert(file.substr(0, file.size() - 2));
            }
        }
    }
}

// The variables and parameters declared in the string texts of a C++ source: a type word, an
// optional "&" or "*", and a name followed by "=", ";", "[", "," or ")".
void WrittenNames(const std::string& path, std::set<std::string>* locals, std::set<std::string>* headers)
{
    std::ifstream in(path, std::ios::binary);
    std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The framework's files are listed in the table kFrameworkFiles where a source has one; its
    // other texts name parts of the project's files ("Doc.h" after the project's name).
    if (headers) {
        const size_t table = source.find("kFrameworkFiles[] = {");
        if (table != std::string::npos)
            source = source.substr(table, source.find("};", table) - table);
    }
    static const char* const types[] = {"int", "long", "BOOL", "bool", "CString", "double", "float", "char", "short"};
    auto scanText = [&](const std::string& text, bool joined) {
        // A file of the project's own that the source names whole: "_User_Calculation.h", not the
        // end of a name joined to it ("Doc.h" after the project's name).
        if (headers && !joined) {
            for (const char* ending : {".h", ".cpp"}) {
                const size_t length = std::string(ending).size();
                if (text.size() > length && text.compare(text.size() - length, length, ending) == 0 &&
                    IsNameStart(text[0]) &&
                    std::all_of(text.begin(), text.end() - (long)length, [](char c) { return IsNameChar(c); }))
                    headers->insert(text.substr(0, text.size() - length));
            }
        }
        if (!locals)
            return;
        size_t at = 0;
        while (at < text.size()) {
            if (!IsNameStart(text[at])) {
                ++at;
                continue;
            }
            size_t end = at;
            while (end < text.size() && IsNameChar(text[end]))
                ++end;
            const std::string word = text.substr(at, end - at);
            const bool typeWord = (at == 0 || !IsNameChar(text[at - 1])) &&
                                  std::any_of(std::begin(types), std::end(types), [&](const char* t) { return word == t; });
            at = end;
            if (!typeWord)
                continue;
            size_t name = end;
            while (name < text.size() && (text[name] == ' ' || text[name] == '&' || text[name] == '*'))
                ++name;
            if (name == end || name >= text.size() || !IsNameStart(text[name]))
                continue;
            size_t nameEnd = name;
            while (nameEnd < text.size() && IsNameChar(text[nameEnd]))
                ++nameEnd;
            size_t next = nameEnd;
            while (next < text.size() && text[next] == ' ')
                ++next;
            if (next < text.size() && std::string("=;[,)").find(text[next]) != std::string::npos)
                locals->insert(text.substr(name, nameEnd - name));
        }
    };
    // The string texts, with their escapes kept as they stand (a name never holds one).
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            i = source.find('\n', i);
            if (i == std::string::npos)
                break;
            continue;
        }
        if (source[i] == '\'' ) {
            // A character literal ('"' among them).
            size_t close = i + 1;
            while (close < source.size() && source[close] != '\'') {
                if (source[close] == '\\')
                    ++close;
                ++close;
            }
            i = close;
            continue;
        }
        if (source[i] != '"')
            continue;
        size_t close = i + 1;
        while (close < source.size() && source[close] != '"') {
            if (source[close] == '\\')
                ++close;
            ++close;
        }
        size_t before = i;
        while (before > 0 && std::isspace((unsigned char)source[before - 1]))
            --before;
        size_t after = close + 1;
        while (after < source.size() && std::isspace((unsigned char)source[after]))
            ++after;
        const bool joined = (before > 0 && source[before - 1] == '+') || (after < source.size() && source[after] == '+');
        scanText(source.substr(i + 1, close - i - 1), joined);
        i = close;
    }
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
    const auto mark = [&](const char* word) { return std::find(argv + 1, argv + argc, std::string(word)); };
    char** const globalsMark = mark("--globals");
    char** const rootsMark = mark("--roots");
    char** const membersMark = mark("--members");
    char** const framesMark = mark("--frames");
    char** const writtenMark = mark("--written");
    if (argc < 5 || globalsMark + 2 != rootsMark || rootsMark == argv + argc || membersMark == argv + argc || framesMark == argv + argc ||
        writtenMark == argv + argc || !(rootsMark < membersMark && membersMark < framesMark) ||
        membersMark + 1 == framesMark || framesMark + 4 != writtenMark || writtenMark + 2 >= argv + argc) {
        std::cerr << "usage: orvo_reserved_names <preprocessed source> <output list> <header list> <folder>... "
                     "--globals <global list> --roots <folder>... --members <member list> <class>... --frames <frame class list> "
                     "<frame macro list> <pattern folder> --written <local list> <workflow source> <framework source>...\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const std::vector<std::string> folders(argv + 4, globalsMark);
    std::vector<std::string> roots;
    for (char** root = rootsMark + 1; root != membersMark; ++root) {
        std::string folder = *root;
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        roots.push_back(folder);
    }
    const std::vector<std::string> asked(membersMark + 2, framesMark);
    std::set<std::string> names;
    std::set<std::string> globals;
    std::set<std::string> headers;
    std::map<std::string, ClassRecord> classes;
    DeclarationScanner scanner(names, globals, classes);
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
    std::set<std::string> frameClasses, frameMacros;
    FrameNames(framesMark[3], frameClasses, frameMacros, headers);
    if (frameClasses.empty() || frameMacros.empty()) {
        std::cerr << "orvo_reserved_names: no frame class or macro in " << framesMark[3] << "\n";
        return 1;
    }
    // The first source writes the workflows' methods; the others name the files of the framework,
    // whose stems join the headers (a root class's header of such a name would meet them).
    std::set<std::string> locals;
    WrittenNames(writtenMark[2], &locals, nullptr);
    for (char** source = writtenMark + 3; source != argv + argc; ++source)
        WrittenNames(*source, nullptr, &headers);
    if (locals.empty()) {
        std::cerr << "orvo_reserved_names: no variable written by the generator's sources\n";
        return 1;
    }
    if (!WriteList(argv[2], names, "the names a generated program uses for itself."))
        return 1;
    if (!WriteList(argv[3], headers, "the headers a generated program includes by their names."))
        return 1;
    if (globals.count("std") == 0 || globals.count("FILE") == 0) {
        std::cerr << "orvo_reserved_names: the global names of the C and C++ libraries were not found\n";
        return 1;
    }
    if (!WriteList(globalsMark[1], globals, "the names declared at global scope."))
        return 1;
    if (!WriteMembers(membersMark[1], asked, classes))
        return 1;
    return WriteList(framesMark[1], frameClasses, "the classes of the program's frames.") &&
                   WriteList(framesMark[2], frameMacros, "the macros of the program's frames.") &&
                   WriteList(writtenMark[1], locals, "the variables the generator's sources write.")
               ? 0
               : 1;
}
