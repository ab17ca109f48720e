// The layers of docs/dev/architecture.md hold in the code: no product file includes a header of a
// layer above its own, except the includes the page lists as exceptions, each with its reason.
// An exception that no file needs any more must leave the list, so that it stays short and true.
// So do the page's other rules that the code shows: definitions beside their declarations, no
// call of an application member that a higher layer defines, no box or dialog shown by the model,
// the rules or the generator, and the screen touched only by the model's files the page names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layering
{
    std::map<std::string, int> layerOfFolder;                 // "model" -> 3
    std::map<std::pair<std::string, std::string>, std::string> exceptions; // (folder, header) -> reason
    // (declared name, defining folder) -> reason: a class whose members, or a free function that,
    // the folder defines although a lower layer declares it.
    std::map<std::pair<std::string, std::string>, std::string> definitionExceptions;
};

std::vector<std::string> TableCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    std::getline(in, cell, '|');
    while (std::getline(in, cell, '|'))
        cells.push_back(cell);
    return cells;
}

std::vector<std::string> CodeSpans(const std::string& text)
{
    std::vector<std::string> spans;
    static const std::regex code("`([^`]+)`");
    for (std::sregex_iterator it(text.begin(), text.end(), code), end; it != end; ++it)
        spans.push_back((*it)[1]);
    return spans;
}

// The layer table: rows "| 3. model | `model/`, `formrules/` | ..."; the exceptions table under
// "## Exceptions": rows "| `model/` | `diagram/GraphicsContainer.h` | reason |"; the table under
// "## Definitions above their declarations": rows "| `CFormStore` | `generator/` | reason |".
Layering ReadLayering(const fs::path& page)
{
    Layering layering;
    std::ifstream in(page);
    std::string line;
    enum { Layers, IncludeExceptions, DefinitionExceptions } section = Layers;
    static const std::regex layerRow(R"(^\|\s*(\d+)\.)");
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0)
            section = line == "## Exceptions"                            ? IncludeExceptions
                      : line == "## Definitions above their declarations" ? DefinitionExceptions
                                                                           : Layers;
        if (line.rfind("|", 0) != 0)
            continue;
        const std::vector<std::string> cells = TableCells(line);
        std::smatch m;
        if (section == Layers && std::regex_search(line, m, layerRow) && cells.size() >= 2) {
            for (const std::string& folder : CodeSpans(cells[1]))
                if (!folder.empty() && folder.back() == '/')
                    layering.layerOfFolder[folder.substr(0, folder.size() - 1)] = std::stoi(m[1]);
        } else if (section != Layers && cells.size() >= 3) {
            const std::vector<std::string> first = CodeSpans(cells[0]);
            const std::vector<std::string> second = CodeSpans(cells[1]);
            if (section == IncludeExceptions && first.size() == 1 && second.size() == 1 && first[0].back() == '/')
                layering.exceptions[{first[0].substr(0, first[0].size() - 1), second[0]}] = cells[2];
            if (section == DefinitionExceptions && first.size() == 1 && second.size() == 1 &&
                second[0].back() == '/')
                layering.definitionExceptions[{first[0], second[0].substr(0, second[0].size() - 1)}] = cells[2];
        }
    }
    return layering;
}

bool IsProductFile(const fs::path& file)
{
    const std::string name = file.filename().string();
    const std::string ext = file.extension().string();
    if (ext != ".h" && ext != ".cpp")
        return false;
    if (name.find("_test.") != std::string::npos)
        return false;
    for (const auto& part : file)
        if (part == "testdata")
            return false;
    return true;
}

struct UpwardInclude
{
    std::string file;
    std::string folder;
    std::string header;
};

// Every include of a product file under the layered folders that names a header of a higher layer.
std::vector<UpwardInclude> UpwardIncludes(const fs::path& root, const Layering& layering)
{
    std::vector<UpwardInclude> found;
    static const std::regex include(R"re(^\s*#\s*include\s+"(([^/"]+)/[^"]+)")re");
    for (const auto& [folder, layer] : layering.layerOfFolder) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !IsProductFile(fs::relative(entry.path(), root)))
                continue;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                std::smatch m;
                if (!std::regex_search(line, m, include))
                    continue;
                const auto to = layering.layerOfFolder.find(m[2]);
                if (to != layering.layerOfFolder.end() && to->second > layer)
                    found.push_back({fs::relative(entry.path(), root).string(), folder, m[1]});
            }
        }
    }
    return found;
}

std::vector<std::string> LayeringFaults(const fs::path& root, const Layering& layering)
{
    std::vector<std::string> faults;
    std::set<std::pair<std::string, std::string>> used;
    for (const UpwardInclude& up : UpwardIncludes(root, layering)) {
        const std::pair<std::string, std::string> key{up.folder, up.header};
        if (layering.exceptions.count(key))
            used.insert(key);
        else
            faults.push_back(up.file + " includes " + up.header + " of a higher layer");
    }
    for (const auto& [key, reason] : layering.exceptions) {
        if (!used.count(key))
            faults.push_back("the exception " + key.first + "/ -> " + key.second + " is no longer needed");
        if (reason.find_first_not_of(" ") == std::string::npos)
            faults.push_back("the exception " + key.first + "/ -> " + key.second + " gives no reason");
    }
    return faults;
}

// ---- Definitions above their declarations ----
// A class's member functions and a free function are defined in the layer of the header that
// declares them: a lower layer whose declarations a higher one defines still needs that layer
// when it links, and a reader does not find the body beside the header. The scan reads the code
// at namespace scope only (class and function bodies, anonymous namespaces and preprocessor lines
// left out), after blanking comments and the contents of string and character literals.

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Comments, the contents of literals and preprocessor lines become blanks; line breaks stay.
std::string Blanked(const std::string& text)
{
    std::string out = text;
    enum { Code, LineComment, BlockComment, String, Char, RawString } state = Code;
    std::string rawEnd;
    bool lineStart = true;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        const char next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (state) {
        case Code:
            if (lineStart && c == '#') {
                // A preprocessor line, with its continuations.
                while (i < out.size() && !(out[i] == '\n' && out[i - 1] != '\\')) {
                    if (out[i] != '\n')
                        out[i] = ' ';
                    ++i;
                }
                lineStart = true;
                continue;
            }
            if (c == '/' && next == '/')
                state = LineComment, out[i] = ' ';
            else if (c == '/' && next == '*')
                state = BlockComment, out[i] = ' ', out[++i] = ' ';
            else if (c == 'R' && next == '"' && (i == 0 || !(std::isalnum((unsigned char)out[i - 1]) || out[i - 1] == '_'))) {
                const size_t open = out.find('(', i + 2);
                rawEnd = ")" + out.substr(i + 2, open - i - 2) + "\"";
                state = RawString;
                i = open;
            } else if (c == '"')
                state = String;
            else if (c == '\'' && !(i > 0 && std::isxdigit((unsigned char)out[i - 1])))
                state = Char;
            break;
        case LineComment:
            if (c == '\n')
                state = Code;
            else
                out[i] = ' ';
            break;
        case BlockComment:
            if (c == '*' && next == '/')
                state = Code, out[i] = ' ', out[++i] = ' ';
            else if (c != '\n')
                out[i] = ' ';
            break;
        case String:
        case Char:
            if (c == '\\')
                out[i] = ' ', out[++i] = ' ';
            else if (c == (state == String ? '"' : '\''))
                state = Code;
            else if (c != '\n')
                out[i] = ' ';
            break;
        case RawString:
            if (out.compare(i, rawEnd.size(), rawEnd) == 0) {
                i += rawEnd.size() - 1;
                state = Code;
            } else if (c != '\n')
                out[i] = ' ';
            break;
        }
        if (c == '\n')
            lineStart = true;
        else if (!std::isspace((unsigned char)c))
            lineStart = false;
    }
    return out;
}

// The text at namespace scope: inside named namespaces and extern "C" blocks, never inside a
// class, a function, an initializer or an anonymous namespace. A block's braces stay, empty.
std::string NamespaceScopeText(const std::string& blanked)
{
    static const std::regex named(R"((^|[\s;{}])(namespace\s+[\w:]+|extern\s+"\s*")\s*$)");
    std::string out;
    std::vector<bool> namespaceScope;  // one entry per open brace: does it open a namespace scope?
    size_t statementStart = 0;
    for (size_t i = 0; i < blanked.size(); ++i) {
        const char c = blanked[i];
        const bool atScope = std::all_of(namespaceScope.begin(), namespaceScope.end(), [](bool b) { return b; });
        if (c == '{') {
            const std::string before = blanked.substr(statementStart, i - statementStart);
            const bool isNamespace = std::regex_search(before, named);
            if (atScope)
                out += c;
            namespaceScope.push_back(isNamespace);
            statementStart = i + 1;
        } else if (c == '}') {
            if (!namespaceScope.empty())
                namespaceScope.pop_back();
            if (std::all_of(namespaceScope.begin(), namespaceScope.end(), [](bool b) { return b; }))
                out += c;
            statementStart = i + 1;
        } else {
            if (atScope)
                out += c;
            if (c == ';')
                statementStart = i + 1;
        }
    }
    return out;
}

// The position after the parenthesis that closes the one at open.
size_t AfterClosingParen(const std::string& text, size_t open)
{
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i + 1;
    }
    return text.size();
}

// Whether the parameter list ending before position at is followed by a body (a definition) rather
// than by a semicolon (a declaration or a call).
bool BodyFollows(const std::string& text, size_t at)
{
    const size_t end = text.find_first_of(";{=", at);
    return end != std::string::npos && text[end] == '{';
}

// The statement of namespace-scope text that holds position at: from after the last ';', '{' or
// '}' before it.
std::string StatementBefore(const std::string& text, size_t at)
{
    const size_t start = text.find_last_of(";{}", at);
    return text.substr(start == std::string::npos ? 0 : start + 1, at - (start == std::string::npos ? 0 : start + 1));
}

const std::set<std::string>& Keywords()
{
    static const std::set<std::string> words = {
        "if", "for", "while", "switch", "return", "sizeof", "alignof", "decltype", "void", "int", "long", "char",
        "bool", "double", "float", "short", "unsigned", "signed", "auto", "operator", "static_assert", "noexcept",
        "throw", "catch", "new", "delete", "typeid", "defined", "alignas", "requires", "co_await"};
    return words;
}

struct Declarations
{
    std::map<std::string, std::string> classHeader;                // class -> the header declaring it
    std::map<std::string, std::set<std::string>> functionHeaders;  // free function -> headers
};

// Every product file of the layered folders, with its path from the root.
std::vector<std::string> ProductFiles(const fs::path& root, const Layering& layering, const std::string& ext)
{
    std::vector<std::string> files;
    for (const auto& [folder, layer] : layering.layerOfFolder) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path relative = fs::relative(entry.path(), root);
            if (entry.is_regular_file() && relative.extension() == ext && IsProductFile(relative))
                files.push_back(relative.generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

Declarations ReadDeclarations(const fs::path& root, const Layering& layering)
{
    Declarations declarations;
    static const std::regex classHead(R"(\b(?:class|struct)\s+(?:[A-Z_][A-Z0-9_]*\s+)?(\w+)\s*(?:final\s*)?(?::[^;{()]*)?\{)");
    static const std::regex call(R"(\b([A-Za-z_]\w*)\s*\()");
    for (const std::string& header : ProductFiles(root, layering, ".h")) {
        const std::string text = NamespaceScopeText(Blanked(ReadFile(root / header)));
        for (std::sregex_iterator it(text.begin(), text.end(), classHead), end; it != end; ++it) {
            const std::string before = StatementBefore(text, (size_t)it->position(0));
            if (before.find("enum") == std::string::npos)
                declarations.classHeader.emplace((*it)[1], header);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const std::string name = (*it)[1];
            const size_t at = (size_t)it->position(0);
            if (Keywords().count(name) || (at >= 2 && text.compare(at - 2, 2, "::") == 0))
                continue;
            const std::string before = StatementBefore(text, at);
            // A declaration has a return type before the name and nothing that makes it a
            // variable, a type or a call.
            if (before.find_first_of("=()") != std::string::npos || before.find("typedef") != std::string::npos ||
                before.find("using") != std::string::npos || before.find_first_not_of(" \t\r\n") == std::string::npos)
                continue;
            const size_t after = AfterClosingParen(text, text.find('(', at));
            const size_t stop = text.find_first_of(";{", after);
            if (stop != std::string::npos && text[stop] == ';')
                declarations.functionHeaders[name].insert(header);
        }
    }
    return declarations;
}

struct UpwardDefinition
{
    std::string file;    // the defining file
    std::string name;    // the class, or the free function
    std::string header;  // the header that declares it
    bool member = false;
};

// Every member function and free function that a product source file defines while only a header of
// a lower layer declares it.
std::vector<UpwardDefinition> UpwardDefinitions(const fs::path& root, const Layering& layering)
{
    const Declarations declarations = ReadDeclarations(root, layering);
    auto layerOf = [&](const std::string& path) { return layering.layerOfFolder.at(path.substr(0, path.find('/'))); };
    std::vector<UpwardDefinition> found;
    static const std::regex member(R"(([A-Za-z_]\w*)\s*::\s*(~?\s*[A-Za-z_]\w*|operator\s*[^\s(]+)\s*\()");
    static const std::regex call(R"(\b([A-Za-z_]\w*)\s*\()");
    for (const std::string& source : ProductFiles(root, layering, ".cpp")) {
        const std::string text = NamespaceScopeText(Blanked(ReadFile(root / source)));
        const int layer = layerOf(source);
        std::set<std::pair<std::string, std::string>> seen;
        auto note = [&](const std::string& name, const std::string& header, bool isMember) {
            if (seen.insert({name, header}).second)
                found.push_back({source, name, header, isMember});
        };
        for (std::sregex_iterator it(text.begin(), text.end(), member), end; it != end; ++it) {
            const size_t at = (size_t)it->position(0);
            if (at >= 2 && text.compare(at - 2, 2, "::") == 0)
                continue;
            const auto declared = declarations.classHeader.find((*it)[1]);
            if (declared == declarations.classHeader.end() || layerOf(declared->second) >= layer)
                continue;
            if (BodyFollows(text, AfterClosingParen(text, at + (size_t)it->length(0) - 1)))
                note(declared->first, declared->second, true);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const std::string name = (*it)[1];
            const size_t at = (size_t)it->position(0);
            const auto declared = declarations.functionHeaders.find(name);
            if (declared == declarations.functionHeaders.end() || (at >= 2 && text.compare(at - 2, 2, "::") == 0))
                continue;
            const std::string before = StatementBefore(text, at);
            if (before.find("static") != std::string::npos || before.find_first_of("=()") != std::string::npos ||
                before.find_first_not_of(" \t\r\n") == std::string::npos)
                continue;
            // Only a function that no header of its own layer or above declares as well.
            if (std::any_of(declared->second.begin(), declared->second.end(),
                            [&](const std::string& header) { return layerOf(header) >= layer; }))
                continue;
            if (BodyFollows(text, AfterClosingParen(text, at + (size_t)it->length(0) - 1)))
                note(name, *declared->second.begin(), false);
        }
    }
    return found;
}

std::vector<std::string> DefinitionFaults(const fs::path& root, const Layering& layering)
{
    std::vector<std::string> faults;
    std::set<std::pair<std::string, std::string>> used;
    for (const UpwardDefinition& up : UpwardDefinitions(root, layering)) {
        const std::pair<std::string, std::string> key{up.name, up.file.substr(0, up.file.find('/'))};
        if (layering.definitionExceptions.count(key))
            used.insert(key);
        else
            faults.push_back(up.file + " defines " + (up.member ? "members of " : "") + up.name + ", declared in " +
                             up.header + " of a lower layer");
    }
    for (const auto& [key, reason] : layering.definitionExceptions) {
        if (!used.count(key))
            faults.push_back("the exception " + key.first + " defined in " + key.second + "/ is no longer needed");
        if (reason.find_first_not_of(" ") == std::string::npos)
            faults.push_back("the exception " + key.first + " defined in " + key.second + "/ gives no reason");
    }
    return faults;
}

// ---- Calls and dialogs the page rules out ----
// The scan reads the whole text of a product file, comments and the contents of literals blanked
// (so that a generated program's text, which may well show a box, is not read as a call).

// The folder of a path from the root ("model/MatterObject.cpp" -> "model").
std::string FolderOf(const std::string& path)
{
    return path.substr(0, path.find('/'));
}

// The members of the class that product sources define, each with the layer of the lowest folder
// that defines it.
std::map<std::string, std::pair<int, std::string>> MemberDefinitions(const fs::path& root, const Layering& layering,
                                                                     const std::string& className)
{
    std::map<std::string, std::pair<int, std::string>> members;  // member -> (layer, folder)
    const std::regex member("\\b" + className + R"(\s*::\s*(~?\s*[A-Za-z_]\w*)\s*\()");
    for (const std::string& source : ProductFiles(root, layering, ".cpp")) {
        const std::string text = NamespaceScopeText(Blanked(ReadFile(root / source)));
        const std::string folder = FolderOf(source);
        const int layer = layering.layerOfFolder.at(folder);
        for (std::sregex_iterator it(text.begin(), text.end(), member), end; it != end; ++it) {
            const size_t at = (size_t)it->position(0);
            if (at >= 2 && text.compare(at - 2, 2, "::") == 0)
                continue;
            if (!BodyFollows(text, AfterClosingParen(text, at + (size_t)it->length(0) - 1)))
                continue;
            auto [known, added] = members.emplace((*it)[1], std::make_pair(layer, folder));
            if (!added && layer < known->second.first)
                known->second = {layer, folder};
        }
    }
    return members;
}

// The application object is one class of the design whose members are defined across the layers
// (the rows of COrvoApp under "Definitions above their declarations"). The members that the shell
// defines are its own (start-up, commands, project files), reached from every layer through
// theApp; a member that a folder below the shell defines serves that folder's layer and the ones
// above. A lower layer asks for that work through an interface of its own layer: the model asks
// the directory trees through CDirectoryNodeServices, never through the members the drawings
// define. A call is such a member's name before "(" (no other class of the system has a member of
// that name), or the name qualified with COrvoApp.
std::vector<std::string> ApplicationCallFaults(const fs::path& root, const Layering& layering)
{
    std::vector<std::string> faults;
    int shell = 0;
    for (const auto& [folder, layer] : layering.layerOfFolder)
        shell = std::max(shell, layer);
    std::map<std::string, std::pair<int, std::string>> below;  // member -> (layer, folder)
    for (const auto& [name, where] : MemberDefinitions(root, layering, "COrvoApp"))
        if (where.first < shell)
            below.emplace(name, where);
    if (below.empty())
        return faults;
    static const std::regex call(R"((::\s*)?\b([A-Za-z_]\w*)\s*\()");
    static const std::regex declaration(R"(\bclass\s+COrvoApp\b[^;{]*\{)");
    // The layer that declares the class: the layers below it know nothing of it (a base class of
    // theirs may have a member of the same name).
    int declared = 0;
    for (const std::string& header : ProductFiles(root, layering, ".h"))
        if (std::regex_search(Blanked(ReadFile(root / header)), declaration))
            declared = layering.layerOfFolder.at(FolderOf(header));
    for (const char* ext : {".h", ".cpp"}) {
        for (const std::string& file : ProductFiles(root, layering, ext)) {
            const int layer = layering.layerOfFolder.at(FolderOf(file));
            if (layer < declared)
                continue;
            const std::string text = Blanked(ReadFile(root / file));
            // The class's own declaration names every member.
            if (std::regex_search(text, declaration))
                continue;
            std::set<std::string> seen;
            for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
                const auto member = below.find((*it)[2]);
                if (member == below.end() || member->second.first <= layer)
                    continue;
                // A qualified name is a call only as the application object's own.
                if ((*it)[1].matched) {
                    const size_t at = (size_t)it->position(0);
                    const size_t start = text.find_last_not_of(" \t\r\n", at == 0 ? 0 : at - 1);
                    if (start == std::string::npos || start < 7 || text.compare(start - 7, 8, "COrvoApp") != 0)
                        continue;
                }
                if (seen.insert(member->first).second)
                    faults.push_back(file + " calls COrvoApp::" + member->first + ", defined in " +
                                     member->second.second + "/ of a higher layer");
            }
        }
    }
    return faults;
}

// None of the model, the rules and the generator shows a box or a dialog itself: what they tell
// and ask the user goes through the reporter (common/UserReport.h). Their product files call no
// DoModal, no message box and no modal loop, define no dialog class and include no header of the
// shared dialogs.
std::vector<std::string> DialogFaults(const fs::path& root, const Layering& layering,
                                      const std::vector<std::string>& folders)
{
    std::vector<std::string> faults;
    static const std::regex shows(R"(\b(DoModal|AfxMessageBox|MessageBox|RunModalLoop)\s*\()");
    static const std::regex dialogClass(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:[^;{]*\bC\w*(?:Dialog|Dlg)\b)");
    static const std::regex include(R"re(^\s*#\s*include\s+"(dialogs/[^"]+)")re");
    for (const char* ext : {".h", ".cpp"}) {
        for (const std::string& file : ProductFiles(root, layering, ext)) {
            if (std::find(folders.begin(), folders.end(), FolderOf(file)) == folders.end())
                continue;
            const std::string raw = ReadFile(root / file);
            const std::string text = Blanked(raw);
            std::set<std::string> seen;
            auto note = [&](const std::string& fault) {
                if (seen.insert(fault).second)
                    faults.push_back(file + fault);
            };
            for (std::sregex_iterator it(text.begin(), text.end(), shows), end; it != end; ++it)
                note(" calls " + (*it)[1].str());
            for (std::sregex_iterator it(text.begin(), text.end(), dialogClass), end; it != end; ++it)
                note(" defines the dialog " + (*it)[1].str());
            std::stringstream lines(raw);
            std::string line;
            while (std::getline(lines, line)) {
                std::smatch m;
                if (std::regex_search(line, m, include))
                    note(" includes " + m[1].str());
            }
        }
    }
    return faults;
}

// The model and the rules open no window; the few of their files that draw or read the screen are
// named under the page's heading "What layer 3 draws and reads of the screen". A file of that layer
// that includes a window or drawing header of the platform must be named there (itself or the other
// half of its header and source pair), and every file named there must still include one. The flags
// the reporter takes (message box and file dialog flags) and plain points and rectangles are no
// screen.
std::set<std::string> ScreenSectionPaths(const fs::path& page)
{
    std::set<std::string> paths;
    std::ifstream in(page);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0)
            inSection = line == "## What layer 3 draws and reads of the screen";
        else if (inSection)
            for (const std::string& span : CodeSpans(line)) {
                const fs::path path(span);
                if (span.find('/') != std::string::npos && (path.extension() == ".h" || path.extension() == ".cpp"))
                    paths.insert(span);
            }
    }
    return paths;
}

std::vector<std::string> ScreenFaults(const fs::path& root, const Layering& layering, const std::set<std::string>& listed)
{
    static const std::set<std::string> noScreen = {"platform/ui/MessageBox.h", "platform/ui/FileDialog.h",
                                                   "platform/gdi/Geometry.h"};
    static const std::regex include(R"re(^\s*#\s*include\s+"(platform/(?:ui|gdi)/[^"]+)")re");
    const int layer = layering.layerOfFolder.at("model");
    std::vector<std::string> faults;
    std::set<std::string> used;
    for (const char* ext : {".h", ".cpp"}) {
        for (const std::string& file : ProductFiles(root, layering, ext)) {
            if (layering.layerOfFolder.at(FolderOf(file)) != layer)
                continue;
            const std::string stem = file.substr(0, file.rfind('.'));
            std::stringstream lines(ReadFile(root / file));
            std::string line;
            while (std::getline(lines, line)) {
                std::smatch m;
                if (!std::regex_search(line, m, include) || noScreen.count(m[1]))
                    continue;
                bool named = false;
                for (const std::string& path : {file, stem + ".h", stem + ".cpp"})
                    if (listed.count(path)) {
                        used.insert(path);
                        named = true;
                    }
                if (!named)
                    faults.push_back(file + " includes " + m[1].str() + " but the page does not name it");
            }
        }
    }
    for (const std::string& path : listed)
        if (layering.layerOfFolder.count(FolderOf(path)) && layering.layerOfFolder.at(FolderOf(path)) == layer &&
            !used.count(path))
            faults.push_back("the page names " + path + ", which touches no screen");
    return faults;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

}  // namespace

TEST(Layering, ThePageGivesEveryProductFolderALayer)
{
    const Layering layering = ReadLayering(fs::path(ORVO_SOURCE_DIR) / "docs/dev/architecture.md");
    const std::map<std::string, int>& layers = layering.layerOfFolder;
    for (const char* folder : {"platform", "common", "model", "formrules", "dialogs", "diagram", "workflow",
                               "designer", "forms", "editor", "expression", "browser", "books", "check",
                               "generator", "app"})
        EXPECT_EQ(layers.count(folder), 1u) << folder;
    ASSERT_EQ(layers.count("platform") + layers.count("app"), 2u);
    for (const auto& [folder, layer] : layers) {
        EXPECT_LE(layers.at("platform"), layer) << folder;
        EXPECT_GE(layers.at("app"), layer) << folder;
    }
}

TEST(Layering, NoIncludeRunsUpwardButTheListedExceptions)
{
    const fs::path root = ORVO_SOURCE_DIR;
    const Layering layering = ReadLayering(root / "docs/dev/architecture.md");
    const std::vector<std::string> faults = LayeringFaults(root, layering);
    EXPECT_TRUE(faults.empty()) << "against the layers of docs/dev/architecture.md:" << Lines(faults);
}

TEST(Layering, AnUpwardIncludeAndAStaleExceptionAreFound)
{
    const fs::path root = fs::temp_directory_path() / "orvo-layering";
    fs::remove_all(root);
    fs::create_directories(root / "low/sub");
    fs::create_directories(root / "high/testdata");
    std::ofstream(root / "low/sub/A.cpp") << "#include \"high/B.h\"\n#include \"low/C.h\"\n";
    std::ofstream(root / "low/A_test.cpp") << "#include \"high/B.h\"\n";
    std::ofstream(root / "high/B.h") << "#include \"low/C.h\"\n";
    std::ofstream(root / "high/testdata/D.h") << "#include \"top/E.h\"\n";
    Layering layering;
    layering.layerOfFolder = {{"low", 1}, {"high", 2}};
    std::vector<std::string> faults = LayeringFaults(root, layering);
    ASSERT_EQ(faults.size(), 1u) << Lines(faults);
    EXPECT_EQ(faults[0], (fs::path("low/sub/A.cpp").string() + " includes high/B.h of a higher layer"));

    layering.exceptions[{"low", "high/B.h"}] = " the reason";
    layering.exceptions[{"low", "high/Gone.h"}] = " another";
    faults = LayeringFaults(root, layering);
    ASSERT_EQ(faults.size(), 1u) << Lines(faults);
    EXPECT_NE(faults[0].find("high/Gone.h is no longer needed"), std::string::npos);
    fs::remove_all(root);
}

TEST(Layering, NoDefinitionLiesAboveItsDeclarationButTheListedExceptions)
{
    const fs::path root = ORVO_SOURCE_DIR;
    const Layering layering = ReadLayering(root / "docs/dev/architecture.md");
    const std::vector<std::string> faults = DefinitionFaults(root, layering);
    EXPECT_TRUE(faults.empty()) << "against the layers of docs/dev/architecture.md:" << Lines(faults);
}

TEST(Layering, ADefinitionAboveItsDeclarationAndAStaleExceptionAreFound)
{
    const fs::path root = fs::temp_directory_path() / "orvo-definition-layering";
    fs::remove_all(root);
    fs::create_directories(root / "low");
    fs::create_directories(root / "high");
    std::ofstream(root / "low/Shape.h") << "#pragma once\n// class Comment {\nclass CShape : public CObject\n{\n"
                                            "public:\n    void Draw(int x);\n    int Area() const;\n};\n"
                                            "void FreeShape(CShape* p);\nint Helper(int);\n";
    std::ofstream(root / "low/Shape.cpp") << "#include \"low/Shape.h\"\nint CShape::Area() const { return 1; }\n";
    std::ofstream(root / "high/Drawing.h") << "#pragma once\nint Helper(int, int);\n";
    std::ofstream(root / "high/Drawing.cpp")
        << "#include \"low/Shape.h\"\nnamespace {\nint Helper(int a) { return a; }\n}\n"
           "static int FreeShape(int) { return 0; }\n"
           "const char* text = \"void CShape::Draw(int x) {\";\n"
           "int Helper(int a, int b) { return a + b; }\n"
           "void CShape::Draw(int x)\n{\n    if (x) { Area(); }\n}\n"
           "void FreeShape(CShape* p) { p->Draw(Helper(1)); }\n";
    Layering layering;
    layering.layerOfFolder = {{"low", 1}, {"high", 2}};
    std::vector<std::string> faults = DefinitionFaults(root, layering);
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "high/Drawing.cpp defines members of CShape, declared in low/Shape.h of a lower layer",
                          "high/Drawing.cpp defines FreeShape, declared in low/Shape.h of a lower layer"}))
        << Lines(faults);

    layering.definitionExceptions[{"CShape", "high"}] = " the reason";
    layering.definitionExceptions[{"FreeShape", "high"}] = " another";
    layering.definitionExceptions[{"Helper", "high"}] = " stale";
    faults = DefinitionFaults(root, layering);
    ASSERT_EQ(faults.size(), 1u) << Lines(faults);
    EXPECT_EQ(faults[0], "the exception Helper defined in high/ is no longer needed");
    fs::remove_all(root);
}

TEST(Layering, NoLayerCallsAnApplicationMemberThatAHigherLayerDefines)
{
    const fs::path root = ORVO_SOURCE_DIR;
    const Layering layering = ReadLayering(root / "docs/dev/architecture.md");
    const std::vector<std::string> faults = ApplicationCallFaults(root, layering);
    EXPECT_TRUE(faults.empty()) << "against the layers of docs/dev/architecture.md:" << Lines(faults);
}

TEST(Layering, TheModelTheRulesAndTheGeneratorShowNoBoxOrDialogThemselves)
{
    const fs::path root = ORVO_SOURCE_DIR;
    const Layering layering = ReadLayering(root / "docs/dev/architecture.md");
    const std::vector<std::string> faults = DialogFaults(root, layering, {"model", "formrules", "generator"});
    EXPECT_TRUE(faults.empty()) << "against docs/dev/architecture.md:" << Lines(faults);
}

TEST(Layering, AnApplicationCallFromBelowAndABoxOfTheModelAreFound)
{
    const fs::path root = fs::temp_directory_path() / "orvo-call-layering";
    fs::remove_all(root);
    for (const char* folder : {"base", "low", "mid", "top"})
        fs::create_directories(root / folder);
    std::ofstream(root / "low/App.h") << "#pragma once\nclass COrvoApp\n{\npublic:\n    void Relabel(int id);\n"
                                         "    void Start();\n    CString* Find(int id);\n};\n";
    std::ofstream(root / "mid/Nodes.cpp") << "#include \"low/App.h\"\nvoid COrvoApp::Relabel(int id) { Find(id); }\n"
                                             "CString* COrvoApp::Find(int) { return nullptr; }\n";
    std::ofstream(root / "top/Start.cpp") << "void COrvoApp::Start() { Relabel(1); }\n";
    // A call of a member the shell defines is no fault, nor is a name in a comment or a text.
    std::ofstream(root / "low/Model.cpp")
        << "#include \"low/App.h\"\n#include \"low/Dlg.h\"\nvoid Save()\n{\n    theApp.Start();\n"
           "    // theApp.Relabel(1);\n    const char* code = \"dlg.DoModal(); AfxMessageBox(x);\";\n"
           "    theApp.COrvoApp::Find(2);\n    if (theApp.Relabel(4)) {}\n    CAskDlg dlg;\n    dlg.DoModal();\n}\n";
    std::ofstream(root / "low/Dlg.h") << "#pragma once\nclass CAskDlg : public CDialog\n{\n};\n";
    // Below the class's layer a member of the same name is another class's.
    std::ofstream(root / "base/Thread.cpp") << "void CThread::Run() { Relabel(1); }\n";
    std::ofstream(root / "mid/Report.cpp") << "#include \"dialogs/NameInputDlg.h\"\nint Tell() { return ::MessageBox(0, \"\", \"\", 0); }\n";
    Layering layering;
    layering.layerOfFolder = {{"base", 0}, {"low", 1}, {"mid", 2}, {"top", 3}};
    std::vector<std::string> faults = ApplicationCallFaults(root, layering);
    std::sort(faults.begin(), faults.end());
    EXPECT_EQ(faults, (std::vector<std::string>{"low/Model.cpp calls COrvoApp::Find, defined in mid/ of a higher layer",
                                                "low/Model.cpp calls COrvoApp::Relabel, defined in mid/ of a higher layer"}))
        << Lines(faults);

    faults = DialogFaults(root, layering, {"low", "mid"});
    std::sort(faults.begin(), faults.end());
    EXPECT_EQ(faults, (std::vector<std::string>{"low/Dlg.h defines the dialog CAskDlg", "low/Model.cpp calls DoModal",
                                                "mid/Report.cpp calls MessageBox",
                                                "mid/Report.cpp includes dialogs/NameInputDlg.h"}))
        << Lines(faults);
    fs::remove_all(root);
}

TEST(Layering, OnlyTheFilesThePageNamesOfTheModelAndTheRulesTouchTheScreen)
{
    const fs::path root = ORVO_SOURCE_DIR;
    const fs::path page = root / "docs/dev/architecture.md";
    const std::vector<std::string> faults = ScreenFaults(root, ReadLayering(page), ScreenSectionPaths(page));
    EXPECT_TRUE(faults.empty()) << "against docs/dev/architecture.md:" << Lines(faults);
}

TEST(Layering, AnUnnamedScreenFileAndAStaleNameAreFound)
{
    const fs::path root = fs::temp_directory_path() / "orvo-screen-layering";
    fs::remove_all(root);
    fs::create_directories(root / "model");
    std::ofstream(root / "model/Draw.cpp") << "#include \"platform/gdi/DC.h\"\n";
    std::ofstream(root / "model/List.h") << "class CListBox;\n";
    std::ofstream(root / "model/List.cpp") << "#include \"platform/ui/ListBox.h\"\n";
    std::ofstream(root / "model/Ask.cpp") << "#include \"platform/ui/MessageBox.h\"\n#include \"platform/gdi/Geometry.h\"\n";
    std::ofstream(root / "model/Wait.cpp") << "#include \"platform/ui/Cursor.h\"\n";
    Layering layering;
    layering.layerOfFolder = {{"model", 3}};
    const std::vector<std::string> faults =
        ScreenFaults(root, layering, {"model/Draw.cpp", "model/List.h", "model/Ask.cpp"});
    EXPECT_EQ(faults, (std::vector<std::string>{"model/Wait.cpp includes platform/ui/Cursor.h but the page does not name it",
                                                "the page names model/Ask.cpp, which touches no screen"}))
        << Lines(faults);
    fs::remove_all(root);
}
