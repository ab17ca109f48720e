#include "common/CodeNames.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "common/WebProgramFields.h"
#include "platform/core/ReplacementFile.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// The keywords and alternative tokens of C++20: none of them can name anything.
const char* const kKeywords[] = {
    "alignas",    "alignof",      "and",          "and_eq",     "asm",          "auto",        "bitand",
    "bitor",      "bool",         "break",        "case",       "catch",        "char",        "char8_t",
    "char16_t",   "char32_t",     "class",        "compl",      "concept",      "const",       "consteval",
    "constexpr",  "constinit",    "const_cast",   "continue",   "co_await",     "co_return",   "co_yield",
    "decltype",   "default",      "delete",       "do",         "double",       "dynamic_cast", "else",
    "enum",       "explicit",     "export",       "extern",     "false",        "float",       "for",
    "friend",     "goto",         "if",           "inline",     "int",          "long",        "mutable",
    "namespace",  "new",          "noexcept",     "not",        "not_eq",       "nullptr",     "operator",
    "or",         "or_eq",        "private",      "protected",  "public",       "register",    "reinterpret_cast",
    "requires",   "return",       "short",        "signed",     "sizeof",       "static",      "static_assert",
    "static_cast", "struct",      "switch",       "template",   "this",         "thread_local", "throw",
    "true",       "try",          "typedef",      "typeid",     "typename",     "union",       "unsigned",
    "using",      "virtual",      "void",         "volatile",   "wchar_t",      "while",       "xor",
    "xor_eq",
};

// The macros, global types and global variables of what every generated source includes, listed
// by the build from the compiler's view of the precompiled header (tools/ReservedNames.cpp).
const char* const kProgramNames[] = {
#include "ReservedNames.inc"
};

// Every name declared at global scope in what the generated program includes (listed by the same
// build step), the C and C++ libraries' too ("FILE", "tm", "size_t", "time", the namespace "std"): a
// root class is declared there, where a class of such a name meets the name's own declaration.
const char* const kGlobalNames[] = {
#include "GlobalNames.inc"
};

// The system headers that the generated program includes by their names alone (listed by the same
// build step): the project's folder is searched first, so that a root class's header of such a name
// would stand in for the system's.
const char* const kSystemHeaders[] = {
#include "ReservedHeaders.inc"
};

// The generated program's own global objects outside those headers: the application object is
// declared in the application's header.
const char* const kGeneratedGlobals[] = {"theApp"};

// The classes the frames of every generated program define (CMainFrame, CChildFrame, ...), listed
// by the same build step from the patterns: a root class of such a name would be a second class of
// that name in the program, which the compiler does not see across sources.
const char* const kFrameClasses[] = {
#include "FrameClasses.inc"
};

// The macros the frames' patterns define (listed by the same build step), the guards of the
// frames' headers among them: a root class's header is guarded by a macro made of its name.
const char* const kFrameMacros[] = {
#include "FrameMacros.inc"
};

// The variables and parameters that the generator's own code writes into the generated methods
// ("int iResult = 1;", "CString &sEnterExitState)"), listed by the same build step from the string
// texts of the generator's sources: a process called from a workflow is called from inside such a
// method, where a local of its name hides it.
const char* const kWrittenLocals[] = {
#include "WrittenLocals.inc"
};

// The members (public or protected, their own and inherited) of the classes that generated classes
// derive from, with the class that declares each, listed by the same build step from the headers.
struct CBaseMember
{
    const char* base;
    const char* member;
    const char* declaredBy;
};
const CBaseMember kBaseMembers[] = {
#include "BaseMembers.inc"
};

// A member that a designer's name becomes in a generated class derived from one of those: the
// base, the member's form (prefix, name, ending; "#" in the ending stands for the element's id)
// and the generated class in words. Such a member hides the base's member of its name from the
// code the patterns write into the class (the filters every record set sets, the handlers a form
// view inherits).
struct CMemberForm
{
    const char* base;
    const char* prefix;
    const char* ending;
    const char* english;
    const char* native;
};
// An item of a database table: a member of the table's record set and of the table's class.
const CMemberForm kTableItemMembers[] = {
    {"_CExtRecordset", "m_", "", "the table's record set", "表格的记录集"},
    {"_CExtRecordset", "Column_", "", "the table's record set", "表格的记录集"},
    {"CObject", "", "", "the table's class", "表格的类"},
    {"CObject", "", "_CObList", "the table's class", "表格的类"},
};
// A process of a database table: a method of the table's class.
const CMemberForm kTableProcessMembers[] = {{"CObject", "", "", "the table's class", "表格的类"}};
// An item on a form view or a dialog: its value, its handlers and its control's helpers.
const CMemberForm kFormItemMembers[] = {
    {"CFormView", "", "_#", "the form's view", "表单的视图"},
    {"CFormView", "On", "_#", "the form's view", "表单的视图"},
    {"CFormView", "OnChange", "_#", "the form's view", "表单的视图"},
    {"CFormView", "m_btn", "_#", "the form's view", "表单的视图"},
    {"CFormView", "m_colorizer", "_#", "the form's view", "表单的视图"},
    {"CFormView", "ListAdd_For_", "_#", "the form's view", "表单的视图"},
    {"CScrollDialog", "", "_#", "the dialog's class", "对话框的类"},
    {"CScrollDialog", "On", "_#", "the dialog's class", "对话框的类"},
    {"CScrollDialog", "OnChange", "_#", "the dialog's class", "对话框的类"},
    {"CScrollDialog", "m_btn", "_#", "the dialog's class", "对话框的类"},
    {"CScrollDialog", "m_colorizer", "_#", "the dialog's class", "对话框的类"},
    {"CScrollDialog", "ListAdd_For_", "_#", "the dialog's class", "对话框的类"},
    {"CScrollDialog", "m_nListAdd_", "_#", "the dialog's class", "对话框的类"},
};
// A form view or a dialog: the application's command that opens it.
const CMemberForm kFormViewMembers[] = {{"CWinApp", "On", "_#ViewForm", "the application class", "应用程序类"}};
const CMemberForm kDialogMembers[] = {{"CWinApp", "On", "_#DlgForm", "the application class", "应用程序类"}};

// The longest name a file may have (bytes of one path component on Linux, characters on Windows).
const int kLongestFileName = 255;
// The most that is added to the name of a file of the program: while the file is written, its
// temporary file's ending; the build's object file and its dependencies add ".o.d" only.
constexpr int kFileNameGrowth = std::max(kReplacementFileNameGrowth, (int)sizeof(".o.d") - 1);

// What a table or column name in the program's code cannot hold: the code writes it in brackets
// inside a C++ string, and the database driver takes an apostrophe in a statement for the start
// of a text, even within brackets, and then miscounts the statement's parameters.
const char kUnquotableInColumns[] = "\"\\[]'";

// The names by which SQLite knows a row of any table: a column of such a name takes it over, and
// the record sets address every row they save or delete by it.
const char* const kRowIdNames[] = {"rowid", "oid", "_rowid_"};

// The tables that the program's database holds for itself beside the designer's (the forms and
// their users, the login's addresses), and the start SQLite keeps for its own tables.
const char* const kFrameworkTables[] = {"_formfile_usedby_actor", "_ip_address_user_position"};
const char kDatabaseOwnTablesStart[] = "sqlite_";

// The functions every class of a database table declares (the table class pattern).
const char* const kTableClassMembers[] = {"Load", "Save", "ListSelect", "ListUpdate"};

const std::unordered_set<std::string_view>& ReservedNames()
{
    static const std::unordered_set<std::string_view> names = [] {
        std::unordered_set<std::string_view> all;
        for (const char* name : kKeywords)
            all.insert(name);
        for (const char* name : kProgramNames)
            all.insert(name);
        for (const char* name : kGeneratedGlobals)
            all.insert(name);
        return all;
    }();
    return names;
}

// Where the name holds its first character that a table or column name cannot, -1 for none. The
// characters are plain ASCII, which no byte of a longer character equals, so the bytes are
// searched as they are.
int UnquotableInColumnAt(const CString& name)
{
    const size_t at = std::string_view(name.GetString(), (size_t)name.GetLength()).find_first_of(kUnquotableInColumns);
    return at == std::string_view::npos ? -1 : (int)at;
}

// ASCII letters in small letters: the database compares column names so, and file systems that
// ignore letter case compare file names so.
CString FoldedName(CString name)
{
    for (int i = 0; i < name.GetLength(); ++i)
        if (name[i] >= 'A' && name[i] <= 'Z')
            name.SetAt(i, (char)(name[i] - 'A' + 'a'));
    return name;
}

// A column's name as the database compares it: its blanks at either end dropped, ASCII letters
// small.
CString FoldedColumnName(CString name)
{
    name.Trim();
    return FoldedName(name);
}

// Whether two texts are the same, ASCII letters compared in small letters.
bool SameFolded(std::string_view a, std::string_view b)
{
    auto small = [](char c) { return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return small(x) == small(y); });
}

// Whether the column of the name would be the database's own row id (compared without making a
// text: every field of every table is judged).
BOOL IsRowIdColumn(const CString& name)
{
    std::string_view column(name.GetString(), (size_t)name.GetLength());
    while (!column.empty() && std::isspace((unsigned char)column.front()))
        column.remove_prefix(1);
    while (!column.empty() && std::isspace((unsigned char)column.back()))
        column.remove_suffix(1);
    return std::any_of(std::begin(kRowIdNames), std::end(kRowIdNames),
                       [&](const char* id) { return SameFolded(column, id); });
}

// The generated code names its own parameters and variables "_" and a small letter ("_sFilter",
// "_nSel", "_bFound"), and "__" begins the names C++ keeps for itself and the headers' guards. An
// object's programming name made from its name never has that form (MakeObjectProgrammingName);
// a programming name typed or stored so is refused.
BOOL IsGeneratedLocalName(const CString& name)
{
    return BeginsAsGeneratedLocal(name);
}

BOOL IsGlobalName(const CString& name)
{
    static const std::unordered_set<std::string_view> names(std::begin(kGlobalNames), std::end(kGlobalNames));
    return names.count(std::string_view(name.GetString(), (size_t)name.GetLength())) > 0;
}

// The macros the generator writes into the program's Resource.h for the pictures of its buttons and
// its icons ("IDR_RESOURCE__SAVE__ICON", "IDR_RESOURCE__<PROJECT>__ICON"): every source includes
// them, and a name of that form would be turned into a number.
BOOL IsResourceMacroForm(const CString& name)
{
    return BeginsWith(name, "IDR_RESOURCE__");
}

// Whether a file "<name>.h" would be taken for a system header the program includes. Letter case
// does not count: the build links each project header under its name in small letters, and the
// Windows file systems the project files are also written for ignore it.
BOOL IsSystemHeaderName(const CString& name)
{
    static const std::unordered_set<std::string> headers = [] {
        std::unordered_set<std::string> all;
        for (const char* header : kSystemHeaders)
            all.insert(FoldedName(header).GetString());
        return all;
    }();
    return headers.count(FoldedName(name).GetString()) > 0;
}

BOOL CodeNamesIsDatabaseTable(const CString& dataType)
{
    return BeginsWith(dataType, "Database Table");
}

// An object that stands for a box of a web page: a "Web Element", or a member of a web form or
// page other than a form. The generated web program names the box in the page it serves, in its
// C++ strings and in its pattern data by the object's name as typed.
BOOL IsWebPageBox(const CCodeNameElement& e)
{
    if (e.isProcess)
        return FALSE;
    if (BeginsWith(e.dataType, "Web Element"))
        return TRUE;
    return (BeginsWith(e.ownerDataType, "Web Form") || BeginsWith(e.ownerDataType, "Web Page")) &&
           !BeginsWith(e.dataType, "Web Form");
}

// A button's name is posted only when it is pressed and is no field of the program's data.
BOOL IsWebButtonType(const CString& dataType)
{
    return BeginsWith(dataType, "Button") || dataType == "Submit";
}

// The guard of a root class's header, "__<NAME>_H__", made as the class's files are written.
CString HeaderGuardOf(const CString& name)
{
    CString guard = "__" + name + "_H__";
    guard.MakeUpper();
    return guard;
}

// The programming name as it stands in code.
CString CodeForm(CString programmingName)
{
    programmingName.Replace(' ', '_');
    return programmingName;
}

// Whether the name is one of a table the database keeps for itself or the program's framework
// makes: SQLite refuses a table named "sqlite_..." in any letter case, and so an index named so:
// the index of a table "SQLite" on its key "Code" would be "SQLite_Key_Code". The framework's
// tables are made before the designer's.
BOOL IsDatabaseOwnTableName(const CString& name)
{
    const std::string_view text(name.GetString(), (size_t)name.GetLength());
    const std::string_view start(kDatabaseOwnTablesStart);
    return SameFolded(text.substr(0, std::min(text.size(), start.size())), start) ||
           SameFolded(text, start.substr(0, start.size() - 1)) ||
           std::any_of(std::begin(kFrameworkTables), std::end(kFrameworkTables),
                       [&](const char* table) { return SameFolded(text, table); });
}

// Whether a root class of the name would meet the record set of one of the framework's own tables:
// its class "C<table>Set" or, letter case aside, its files "<table>Set.h" and ".cpp".
BOOL IsFrameworkSetName(const CString& name)
{
    std::string_view text(name.GetString(), (size_t)name.GetLength());
    if (!SameFolded(text.substr(text.size() < 3 ? 0 : text.size() - 3), "set"))
        return FALSE;
    text.remove_suffix(3);
    return std::any_of(std::begin(kFrameworkTables), std::end(kFrameworkTables), [&](const char* table) {
        return SameFolded(text, table) || (!text.empty() && (text[0] == 'C' || text[0] == 'c') && SameFolded(text.substr(1), table));
    });
}

// The names the generated program gives the classes and objects of the model's non-root objects:
// "C<name>__<id>" and "O<name>__<id>". A designer's name of that form would meet one of them,
// unless the id is the element's own: the object of that id is the element itself, whose own
// class and object are named after its whole name. So an element the model names by its id
// ("Object__12", as a name of Chinese characters is named) meets none.
BOOL IsObjectClassOrInstanceName(const CString& name, long ownId)
{
    const std::string_view text(name.GetString(), (size_t)name.GetLength());
    if (text.size() < 5 || (text[0] != 'C' && text[0] != 'O'))
        return FALSE;
    size_t digits = text.size();
    while (digits > 0 && text[digits - 1] >= '0' && text[digits - 1] <= '9')
        --digits;
    if (!(digits < text.size() && digits >= 4 && text.substr(digits - 2, 2) == "__"))
        return FALSE;
    return ownId < 0 || text.substr(digits) != std::to_string(ownId);
}

// Whether the name is the record set of the table that holds the element, "C<table>Set": the
// table's class declares one of that class for every load and save. The owner's class is the
// table's programming name for a root table, "C<name>__<id>" for any other. Compared in place.
BOOL IsRecordSetClassOf(const CString& name, const CCodeNameElement& e)
{
    const std::string_view text(name.GetString(), (size_t)name.GetLength());
    if (text.size() < 5 || text.front() != 'C' || !text.ends_with("Set") || e.ownerClassName.IsEmpty())
        return FALSE;
    std::string_view owner(e.ownerClassName.GetString(), (size_t)e.ownerClassName.GetLength());
    char digits[24];
    const int length = std::snprintf(digits, sizeof digits, "__%ld", e.ownerId);
    if (owner.size() > (size_t)length + 1 && owner.front() == 'C' && owner.ends_with(std::string_view(digits, (size_t)length)))
        owner = owner.substr(1, owner.size() - (size_t)length - 1);
    const std::string_view table = text.substr(1, text.size() - 4);
    return table.size() == owner.size() &&
           std::equal(table.begin(), table.end(), owner.begin(), [](char a, char b) { return a == (b == ' ' ? '_' : b); });
}

// Whether a process's name meets a local of the workflow method that calls it: one the generator
// writes into every such method, or the loop flag "<class>_loop" of its class.
BOOL IsWorkflowMethodLocal(const CString& name, const CCodeNameElement& e)
{
    static const std::unordered_set<std::string_view> locals(std::begin(kWrittenLocals), std::end(kWrittenLocals));
    if (locals.count(std::string_view(name.GetString(), (size_t)name.GetLength())))
        return TRUE;
    return EndsWith(name, "_loop") && !e.ownerClassName.IsEmpty() && name == CodeForm(e.ownerClassName) + "_loop";
}

} // namespace

BOOL IsTakenMacro(const CString& macro)
{
    static const std::unordered_set<std::string_view> frames(std::begin(kFrameMacros), std::end(kFrameMacros));
    return frames.count(std::string_view(macro.GetString(), (size_t)macro.GetLength())) > 0 ||
           IsReservedProgrammingName(macro);
}

int LongestFileStem(const CString& ending)
{
    return kLongestFileName - ending.GetLength() - kFileNameGrowth;
}

namespace {

// A member of a base that a name becomes through a member form: the class that declares it and,
// for a form whose ending holds the element's id ("_#"), the digits of that id.
struct CFormedBaseMember
{
    const char* declaredBy;
    std::string_view id;
};

// The members of each form's base that the form can make of a name, by that name (the member
// without the form's prefix and ending): a name is looked up as it stands, without making a text
// of each member it would become.
using CFormedMembers = std::unordered_multimap<std::string_view, CFormedBaseMember>;

CFormedMembers FormedMembersOf(const CMemberForm& form)
{
    CFormedMembers formed;
    const std::string_view ending(form.ending);
    const size_t mark = ending.find('#');
    const std::string_view beforeId = ending.substr(0, mark == std::string_view::npos ? ending.size() : mark);
    const std::string_view afterId = mark == std::string_view::npos ? std::string_view() : ending.substr(mark + 1);
    for (const CBaseMember& m : kBaseMembers) {
        if (std::string_view(m.base) != form.base)
            continue;
        std::string_view rest(m.member);
        if (!rest.starts_with(form.prefix) || !rest.ends_with(afterId))
            continue;
        rest.remove_prefix(std::string_view(form.prefix).size());
        rest.remove_suffix(afterId.size());
        std::string_view id;
        if (mark != std::string_view::npos) {
            size_t digits = rest.size();
            while (digits > 0 && rest[digits - 1] >= '0' && rest[digits - 1] <= '9')
                --digits;
            if (digits == rest.size())
                continue;
            id = rest.substr(digits);
            rest = rest.substr(0, digits);
        }
        if (!rest.ends_with(beforeId))
            continue;
        rest.remove_suffix(beforeId.size());
        if (!rest.empty())
            formed.emplace(rest, CFormedBaseMember{m.declaredBy, id});
    }
    return formed;
}

// The class that declares the member that the form makes of the name for the element with the id
// (its digits), or null when the form's base has no such member.
const char* BaseMemberDeclarer(const CMemberForm& form, std::string_view name, std::string_view id)
{
    static const std::unordered_map<const CMemberForm*, CFormedMembers> forms = [] {
        std::unordered_map<const CMemberForm*, CFormedMembers> all;
        auto add = [&all](const auto& list) {
            for (const CMemberForm& f : list)
                all.emplace(&f, FormedMembersOf(f));
        };
        add(kTableItemMembers);
        add(kTableProcessMembers);
        add(kFormItemMembers);
        add(kFormViewMembers);
        add(kDialogMembers);
        return all;
    }();
    const auto [first, last] = forms.at(&form).equal_range(name);
    const BOOL withId = std::string_view(form.ending).find('#') != std::string_view::npos;
    for (auto found = first; found != last; ++found)
        if (!withId || found->second.id == id)
            return found->second.declaredBy;
    return nullptr;
}

// What follows the programming name in the longest name of a file that an element's name names
// ("" when it names none): a root class's source, a form's view, a dialog's or web form's class,
// a table's record set; with the element's id ("_<id>") before it or not.
struct CLongestFile
{
    const char* ending;
    BOOL withId;
};

CLongestFile LongestFileOf(const CCodeNameElement& e)
{
    if (e.isProcess)
        return {"", FALSE};
    if (BeginsWith(e.dataType, "Web Form"))
        return {"WebForm.cpp", TRUE};
    if (BeginsWith(e.dataType, "Form"))
        return {"View.cpp", TRUE};
    if (BeginsWith(e.dataType, "Dialog"))
        return {"Dlg.cpp", TRUE};
    if (CodeNamesIsDatabaseTable(e.dataType))
        return {"Set.cpp", FALSE};
    return {e.ownerId < 0 ? ".cpp" : "", FALSE};
}

// The id as it stands in a file's name. A new object has no id yet: it is judged with the widest
// id it may get, so that a name accepted for it stays fit once it has one.
CString FileIdText(long id)
{
    return id < 0 ? CString('9', 10) : IntToText(id);
}

CString LongestFileEnding(const CCodeNameElement& e)
{
    const CLongestFile file = LongestFileOf(e);
    if (!*file.ending)
        return CString();
    return file.withId ? "_" + FileIdText(e.id) + file.ending : CString(file.ending);
}

// The characters of that name with what is added to it while it is written or built, counted
// without making the name.
int LongestFileNameLength(const CCodeNameElement& e)
{
    const CLongestFile file = LongestFileOf(e);
    int idLength = 0;
    if (file.withId) {
        char digits[24];
        idLength = 1 + (e.id < 0 ? 10 : std::snprintf(digits, sizeof digits, "%ld", e.id));
    }
    return e.programmingName.GetLength() + idLength + (int)std::strlen(file.ending) + kFileNameGrowth;
}

// A member of a generated class that a name becomes and that meets a member of the class's base.
struct CMetBaseMember
{
    const CMemberForm* form = nullptr; // null: none meets one
    CString member;
    const char* declaredBy = nullptr;
};

// The first member of a generated class that the element's name becomes and that meets a member
// of that class's base. Any object may stand on a form as an item, buttons too (they have handlers
// and picture members there): every object's name is judged as an item's.
CMetBaseMember FindMetBaseMember(const CCodeNameElement& e, const CString& name)
{
    CMetBaseMember met;
    char digits[24];
    const std::string_view id(digits, (size_t)std::snprintf(digits, sizeof digits, "%ld", e.id));
    const std::string_view code(name.GetString(), (size_t)name.GetLength());
    auto meet = [&](const auto& forms) {
        for (const CMemberForm& form : forms) {
            if (const char* declaredBy = BaseMemberDeclarer(form, code, id)) {
                CString ending = form.ending;
                ending.Replace("#", CString(std::string(id)));
                met = CMetBaseMember{&form, form.prefix + name + ending, declaredBy};
                return TRUE;
            }
        }
        return FALSE;
    };
    const BOOL ofTable = CodeNamesIsDatabaseTable(e.ownerDataType);
    if (e.isProcess) {
        if (ofTable && e.declared)
            meet(kTableProcessMembers);
        return met;
    }
    if ((ofTable && e.declared && meet(kTableItemMembers)) || meet(kFormItemMembers))
        return met;
    if (BeginsWith(e.dataType, "Form"))
        meet(kFormViewMembers);
    else if (BeginsWith(e.dataType, "Dialog"))
        meet(kDialogMembers);
    return met;
}

// The name in a message: the designer's name, and the name in code where it differs.
CString NameInMessage(const CCodeNameElement& e, BOOL native)
{
    CString text = "'" + e.name + "' (";
    const CString code = CodeForm(e.programmingName);
    if (code != e.name)
        text += (native ? "程序名 '" : "programming name '") + code + "', ";
    return text + "ID = " + IntToText(e.id) + ")";
}

// Where the element stands: "the table 'Staff' (ID = 20)" and its kin, or "" without an owner.
CString OwnerInMessage(const CCodeNameElement& e, BOOL native)
{
    if (e.ownerId < 0)
        return CString();
    const CString& type = e.ownerDataType;
    const char* kind = CodeNamesIsDatabaseTable(type)         ? (native ? "表格" : "the table")
                       : BeginsWith(type, "Web Form") ? (native ? "网页表单" : "the web form")
                       : BeginsWith(type, "Form")     ? (native ? "表单" : "the form")
                       : BeginsWith(type, "Dialog")   ? (native ? "对话框" : "the dialog")
                                                      : (native ? "物件" : "the object");
    return CString(kind) + " '" + e.ownerName + "' (ID = " + IntToText(e.ownerId) + ")";
}

// The element's kind and name with where it stands: "the object 'x' (ID = 7) of the table ...".
CString ElementInMessage(const CCodeNameElement& e, BOOL native)
{
    const CString owner = OwnerInMessage(e, native);
    if (native) {
        const CString kind = e.isProcess ? "进程名" : "物件名";
        return (owner.IsEmpty() ? (e.isProcess ? CString() : CString("根")) : owner + " 的") + kind + ": " +
               NameInMessage(e, native);
    }
    CString text = CString(e.isProcess ? "the process " : owner.IsEmpty() ? "the root object " : "the object ") +
                   NameInMessage(e, native);
    return owner.IsEmpty() ? text : text + " of " + owner;
}

CString MemberKindInMessage(const CCodeNameElement& e, BOOL native)
{
    if (native)
        return e.isProcess ? "进程" : "成员";
    return e.isProcess ? "the process" : "the member";
}

} // namespace

BOOL IsFileOrTypeName(const CString& name)
{
    for (int i = 0; i < name.GetLength(); ++i) {
        unsigned char c = (unsigned char)name[i];
        if (c == 255)
            return TRUE;
        BOOL letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        BOOL digit = c >= '0' && c <= '9';
        if (i == 0 && digit)
            return FALSE;
        if (!letter && !digit && c != '_' && c != ' ')
            return FALSE;
    }
    return TRUE;
}

BOOL IsReservedProgrammingName(const CString& name)
{
    return ReservedNames().count(std::string_view(name.GetString(), (size_t)name.GetLength())) > 0;
}

BOOL IsTableClassMemberName(const CString& name)
{
    for (const char* member : kTableClassMembers)
        if (name == member)
            return TRUE;
    // Beside each member the class keeps the list "<member>_CObList", and it loads and saves
    // through its record set with "Load_C<table>Set" and "Save_C<table>Set".
    return EndsWith(name, "_CObList") || ((BeginsWith(name, "Load_C") || BeginsWith(name, "Save_C")) && EndsWith(name, "Set"));
}

BOOL IsFrameClassName(const CString& name)
{
    static const std::unordered_set<std::string_view> names(std::begin(kFrameClasses), std::end(kFrameClasses));
    const std::string_view text(name.GetString(), (size_t)name.GetLength());
    if (names.count(text))
        return TRUE;
    // A class the frames name by an element's id, listed as "WebButton_#": "WebButton_31".
    size_t digits = text.size();
    while (digits > 0 && text[digits - 1] >= '0' && text[digits - 1] <= '9')
        --digits;
    return digits < text.size() && digits > 0 && text[digits - 1] == '_' &&
           names.count(std::string(text.substr(0, digits)) + "#");
}

BOOL BecomesClassMember(const CString& dataType)
{
    return !(BeginsWith(dataType, "Label") || dataType == "GroupBox" || BeginsWith(dataType, "Button"));
}

BOOL BecomesProcessMethod(const CString& category)
{
    return !(category == "Program Command" || category == "Program Coding" || BeginsWith(category, "Program Form") ||
             BeginsWith(category, "Program Dialog"));
}

BOOL IsObjectNameFree(const CString& dataType)
{
    return dataType == "Label" || dataType == "GroupBox" || dataType == "Picture";
}

BOOL IsProcessNameFree(const CString& category, const CString& name)
{
    return category == "Program Coding" || category == "Library Modular" ||
           category == "Modular Coding" || category == "Manual Coding" ||
           (category == "Program Command" && name.Find("::") < 0);
}

ECodeNameFault JudgeCodeName(const CCodeNameElement& element)
{
    const CString name = CodeForm(element.programmingName);
    if (!IsFileOrTypeName(name))
        return ECodeNameFault::NotIdentifier;
    // A box of a page is judged as the capture of a page judges the boxes it reads.
    if (IsWebPageBox(element)) {
        if (IsWebProgramField(element.name))
            return ECodeNameFault::WebProgramField;
        if (!IsWebButtonType(element.dataType) && IsUnwritableWebFieldName(element.name))
            return ECodeNameFault::WebFieldCharacter;
    }
    const BOOL table = !element.isProcess && CodeNamesIsDatabaseTable(element.dataType);
    const BOOL column = !element.isProcess && CodeNamesIsDatabaseTable(element.ownerDataType);
    if ((table || column) && UnquotableInColumnAt(element.name) >= 0)
        return ECodeNameFault::ColumnCharacter;
    if (column && IsRowIdColumn(element.name))
        return ECodeNameFault::RowId;
    if (table && IsDatabaseOwnTableName(name))
        return ECodeNameFault::SystemTable;
    if (*LongestFileOf(element).ending && LongestFileNameLength(element) > kLongestFileName)
        return ECodeNameFault::TooLong;
    if (FindMetBaseMember(element, name).form)
        return ECodeNameFault::BaseMember;
    if (!element.declared)
        return ECodeNameFault::None;
    const BOOL root = !element.isProcess && element.ownerId < 0;
    // A table's record set is written to "<table>Set.h", a root class to "<root>.h".
    if ((root && IsSystemHeaderName(name)) || (table && IsSystemHeaderName(name + "Set")))
        return ECodeNameFault::SystemHeader;
    if (root && IsTakenMacro(HeaderGuardOf(name)))
        return ECodeNameFault::HeaderGuard;
    if (IsReservedProgrammingName(name) || IsGeneratedLocalName(name) || IsTakenMacro(name) ||
        IsObjectClassOrInstanceName(name, element.id) || IsResourceMacroForm(name) ||
        (root && (IsFrameClassName(name) || IsFrameworkSetName(name) || IsGlobalName(name))) ||
        (!element.ownerClassName.IsEmpty() && name == CodeForm(element.ownerClassName)) ||
        (CodeNamesIsDatabaseTable(element.ownerDataType) && (IsTableClassMemberName(name) || IsRecordSetClassOf(name, element))) ||
        (element.isProcess && IsWorkflowMethodLocal(name, element)))
        return ECodeNameFault::Reserved;
    return ECodeNameFault::None;
}

CString CodeNameFaultText(ECodeNameFault fault, const CCodeNameElement& element)
{
    const BOOL native = NativeLanguageMode != 0;
    const CString what = ElementInMessage(element, native);
    if (fault == ECodeNameFault::NotIdentifier) {
        if (native)
            return "出错! " + what + " 不宜作为软件的一个" + (element.isProcess ? "进程名" : "文件或类型名") + ".\n" +
                   "用户定义的文件名或类型使用拉丁字母开头和一些数字，就不会与保留字符相冲突.";
        return "Error! The name of " + what + " is not fit for a " + (element.isProcess ? "function" : "file or type") +
               " name of the program.\n" +
               "A name of your own that begins with a Latin letter and goes on with letters, digits and '_' cannot "
               "collide with a reserved character.";
    }
    if (fault == ECodeNameFault::Reserved) {
        if (native)
            return "出错! " + what + " 是 C++ 或生成的程序自己使用的名字 (关键字, 宏, 类型或生成的类的成员).\n" +
                   "请另起一个名字, 例如以大写字母开头的名字.";
        return "Error! The name of " + what +
               " is a word that C++ or the generated program uses for itself (a keyword, a macro, a type or a "
               "member of the generated classes).\n" +
               "Please give it another name, for example one that begins with a capital letter.";
    }
    if (fault == ECodeNameFault::RowId) {
        const CString column = FoldedColumnName(element.name);
        if (native)
            return "出错! " + what + " 是数据库自己的行号的名字 '" + column +
                   "' (字母大小写不计): 这个列会取代行号, 程序就找不到它保存或删除的记录.\n请另起一个名字.";
        return "Error! The name of " + what + " is '" + column +
               "', the name of the database's own row id (letter case does not count): a column of that name "
               "takes the row id's place, and the program would no longer find the record it saves or "
               "deletes.\nPlease give it another name.";
    }
    if (fault == ECodeNameFault::SystemTable) {
        const CString table = CodeForm(element.programmingName);
        if (native)
            return "出错! " + what + " 的表格名 '" + table +
                   "' 是数据库或程序框架自己的表格的名字 (以 'sqlite_' 开头, 或框架的表格; 字母大小写不计).\n"
                   "请另起一个名字.";
        return "Error! The name of " + what + " makes the table '" + table +
               "', a name that the database or the program's framework keeps for its own tables (one beginning "
               "with 'sqlite_', or a table of the framework; letter case does not count).\nPlease give it "
               "another name.";
    }
    if (fault == ECodeNameFault::SystemHeader) {
        const CString file =
            CodeForm(element.programmingName) + (CodeNamesIsDatabaseTable(element.dataType) ? "Set.h" : ".h");
        if (native)
            return "出错! " + what + " 是它的类的文件名 '" + file + "', 它会顶替程序包含的头文件 <" +
                   FoldedName(file) + "> (文件名不分字母大小写).\n请另起一个名字.";
        return "Error! The name of " + what + " names its class's header '" + file +
               "', which would stand in for the header <" + FoldedName(file) +
               "> that the program includes (letter case does not count in file names).\nPlease give it another name.";
    }
    if (fault == ECodeNameFault::BaseMember) {
        const CMetBaseMember met = FindMetBaseMember(element, CodeForm(element.programmingName));
        if (native)
            return "出错! " + what + " 成为" + met.form->native + "的成员 '" + met.member + "', 它会对生成的代码隐藏基类 " +
                   met.declaredBy + " 的同名成员.\n请另起一个名字.";
        return "Error! The name of " + what + " becomes the member '" + met.member + "' of " + met.form->english +
               ", which would hide the member of that name of its base class " + met.declaredBy +
               " from the generated code.\nPlease give it another name.";
    }
    if (fault == ECodeNameFault::TooLong) {
        const CString ending = LongestFileEnding(element);
        const CString length = IntToText(LongestFileNameLength(element));
        const CString most = IntToText(kLongestFileName);
        const CString longest = IntToText(LongestFileStem(ending));
        if (native)
            return "出错! " + what + " 太长, 不能作为程序的文件名: 以它命名的文件 ('..." + ending +
                   "') 加上写入和编译时添加的部分共有 " + length + " 个字符, 而文件名最多只能有 " + most +
                   " 个字符.\n请把它的程序名缩短到最多 " + longest + " 个字符.";
        return "Error! The name of " + what + " is too long for the program's files: the file named after it ('..." +
               ending + "') would have " + length + " characters with what its writing and the build add to it, and "
               "a file name may have at most " + most + ".\nPlease shorten its programming name to at most " + longest +
               " characters.";
    }
    if (fault == ECodeNameFault::HeaderGuard) {
        const CString guard = HeaderGuardOf(CodeForm(element.programmingName));
        if (native)
            return "出错! " + what + " 使它的类的头文件的保护宏为 '" + guard +
                   "', 程序包含的一个头文件已经定义了它: 程序会看不到这个类.\n请另起一个名字.";
        return "Error! The name of " + what + " gives its class's header the guard '" + guard +
               "', which a header that the program includes defines already: the program would not see the "
               "class.\nPlease give it another name.";
    }
    if (fault == ECodeNameFault::WebProgramField) {
        if (native)
            return "出错! " + what + " 是生成的网页程序为自己写进网页的隐藏字段的名字: 网页上这个名字的框会被程序自己的字段取代.\n" +
                   "请另起一个名字.";
        return "Error! The name of " + what +
               " is the name of a hidden field that a generated web program writes into its pages for itself: the "
               "program's own field would take the place of the page's box of that name.\nPlease give it another "
               "name.";
    }
    if (fault == ECodeNameFault::WebFieldCharacter) {
        if (native)
            return "出错! " + what + " 含有双引号, 反斜杠或分号: 这样命名的网页的框不能成为程序的字段, 程序把这个名字写进它的 C++ 字符串和模式数据.\n" +
                   "请另起一个名字.";
        return "Error! The name of " + what +
               " holds a double quote, a backslash or a semicolon: a box of a web page so named cannot become a field "
               "of the program, which writes the name into its C++ strings and its pattern data.\nPlease give it "
               "another name.";
    }
    if (fault == ECodeNameFault::ColumnCharacter) {
        const char c = element.name[UnquotableInColumnAt(element.name)];
        const struct
        {
            char c;
            const char* english;
            const char* native;
        } kinds[] = {{'"', "a double quote", "双引号"},
                     {'\\', "a backslash", "反斜杠"},
                     {'[', "a bracket", "方括号"},
                     {']', "a bracket", "方括号"},
                     {'\'', "an apostrophe", "单引号"}};
        const auto* kind = std::find_if(std::begin(kinds), std::end(kinds), [c](const auto& k) { return k.c == c; });
        const CString character = " (" + CString(c, 1) + ")";
        if (native)
            return "出错! " + what + " 含有" + kind->native + character + ", 程序的数据库的表格名或列名不能含有它.\n" +
                   "请从名字中去掉它.";
        return "Error! The name of " + what + " holds " + kind->english + character +
               ", which the name of a table or column of the program's database cannot hold.\n" +
               "Please leave it out of the name.";
    }
    return CString();
}

CString JudgeCodeNameInPlaces(std::vector<CCodeNameElement> places, std::vector<CCodeNameElement>& declared)
{
    for (const CCodeNameElement& place : places) {
        const ECodeNameFault fault = JudgeCodeName(place);
        if (fault != ECodeNameFault::None)
            return CodeNameFaultText(fault, place);
    }
    for (CCodeNameElement& place : places)
        if (place.declared && place.ownerId >= 0)
            declared.push_back(std::move(place));
    return CString();
}

namespace {

// A name within its owner, as the clash search keys it.
struct COwnedName
{
    long ownerId;
    std::string name;
    bool operator==(const COwnedName& other) const { return ownerId == other.ownerId && name == other.name; }
};

struct COwnedNameHash
{
    size_t operator()(const COwnedName& key) const
    {
        return std::hash<std::string>()(key.name) ^ (std::hash<long>()(key.ownerId) * 0x9E3779B97F4A7C15ull);
    }
};

} // namespace

std::vector<CCodeNameClash> FindCodeNameClashes(const std::vector<CCodeNameElement>& elements)
{
    std::vector<CCodeNameClash> clashes;
    // The first element of each owner and name: programming names as C++ compares them, and the
    // items of database tables as the database compares their column names.
    std::unordered_map<COwnedName, size_t, COwnedNameHash> byProgrammingName;
    std::unordered_map<COwnedName, size_t, COwnedNameHash> byColumnName;
    byProgrammingName.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        const CCodeNameElement& e = elements[i];
        auto named = byProgrammingName.emplace(COwnedName{e.ownerId, std::move(CodeForm(e.programmingName).Str())}, i);
        if (!named.second) {
            clashes.push_back(CCodeNameClash{named.first->second, i, FALSE});
            continue;
        }
        if (e.isProcess || !CodeNamesIsDatabaseTable(e.ownerDataType))
            continue;
        auto column = byColumnName.emplace(COwnedName{e.ownerId, std::move(FoldedColumnName(e.name).Str())}, i);
        if (!column.second)
            clashes.push_back(CCodeNameClash{column.first->second, i, TRUE});
    }
    return clashes;
}

CString CodeNameClashText(const CCodeNameElement& first, const CCodeNameElement& second, BOOL letterCase)
{
    const BOOL native = NativeLanguageMode != 0;
    const CString owner = OwnerInMessage(first, native);
    if (letterCase) {
        if (native)
            return "出错! " + owner + " 的项目 " + NameInMessage(first, native) + " 和 " + NameInMessage(second, native) +
                   " 只有字母大小写不同: 表格的数据库把它们当作同一列.\n请给其中一个另起名字.";
        return "Error! The items " + NameInMessage(first, native) + " and " + NameInMessage(second, native) + " of " +
               owner + " differ only in letter case: the table's database takes them for one column.\n" +
               "Please give one of them another name.";
    }
    const CString programmingName = CodeForm(second.programmingName);
    if (native)
        return "出错! " + owner + " 的" + MemberKindInMessage(first, native) + " " + NameInMessage(first, native) + " 和" +
               MemberKindInMessage(second, native) + " " + NameInMessage(second, native) + " 有同一个程序名 '" +
               programmingName + "': 它的类不能同时声明两者.\n请给其中一个另起名字.";
    return "Error! " + CString(first.isProcess ? "The process " : "The member ") + NameInMessage(first, native) +
           " and " + MemberKindInMessage(second, native) + " " + NameInMessage(second, native) + " of " + owner +
           " have the same programming name '" + programmingName + "': its class cannot declare both.\n" +
           "Please give one of them another name.";
}

namespace {

// The first object that holds the member, -1 for none.
long CodeNamesFirstOwner(long memberId)
{
    return theModelDatabase.GetOwnerMatterId(IntToText(memberId));
}

// Puts the element in the object with the id as the generator places it.
void PlaceIn(CCodeNameElement& element, long ownerId)
{
    if (ownerId < 0)
        return;
    CMatterSet owner(theModelDatabase.m_pDatabase);
    owner.m_strFilter = "Matter_ID = " + IntToText(ownerId);
    owner.Open();
    if (!owner.IsEOF()) {
        element.ownerId = ownerId;
        element.ownerName = owner.m_Name;
        element.ownerDataType = owner.m_Data_Type;
        // As the generator names the owner's class: a root object's by its programming name
        // alone, any other's "C<name>__<id>".
        CString programmingName = owner.m_Programming_Object_Name;
        programmingName.Trim();
        if (programmingName.IsEmpty() && !HasDoubleByteChars(owner.m_Name))
            MakeObjectProgrammingName(owner.m_Name, programmingName);
        programmingName = CodeForm(programmingName);
        if (!programmingName.IsEmpty())
            element.ownerClassName =
                CodeNamesFirstOwner(ownerId) < 0 ? programmingName : "C" + programmingName + "__" + IntToText(ownerId);
    }
    owner.Close();
}

CString Refusal(const CCodeNameElement& element)
{
    std::vector<CCodeNameElement> declared;
    return JudgeCodeNameInPlaces({element}, declared);
}

// The members of the object that the place names, as the clash search takes them: those declared
// in its class, each in that place, the object with the id leftOut aside (the one being renamed),
// and the processes linked to it that become its class's methods under a programming name of one
// of the typed elements (only they can meet one), the process with the id leftOutProcess aside.
std::vector<CCodeNameElement> DeclaredMembersOf(const CCodeNameElement& place, long leftOut, long leftOutProcess,
                                                const std::vector<CCodeNameElement>& typed)
{
    std::vector<CCodeNameElement> members;
    if (place.ownerId < 0)
        return members;
    for (long id : MemberIdsOf(place.ownerId, leftOut)) {
        CMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "Matter_ID = " + IntToText(id);
        row.Open();
        if (!row.IsEOF() && BecomesClassMember(row.m_Data_Type) && !IsObjectNameFree(row.m_Data_Type)) {
            CCodeNameElement member = place;
            member.id = id;
            member.name = row.m_Name;
            member.programmingName = row.m_Programming_Object_Name;
            member.programmingName.Trim();
            // As the generator names a member without a stored programming name.
            if (member.programmingName.IsEmpty() && !HasDoubleByteChars(row.m_Name))
                MakeObjectProgrammingName(row.m_Name, member.programmingName);
            member.dataType = row.m_Data_Type;
            member.isProcess = FALSE;
            member.declared = TRUE;
            if (!member.programmingName.IsEmpty())
                members.push_back(member);
        }
        row.Close();
    }
    CString codeNames;
    for (const CCodeNameElement& e : typed)
        if (!e.programmingName.IsEmpty())
            codeNames += (codeNames.IsEmpty() ? "'" : ", '") + SqlQuote(CodeForm(e.programmingName)) + "'";
    if (codeNames.IsEmpty())
        return members;
    // A process's name in code: its programming name, or its name where it has none.
    CProcessSet process(theModelDatabase.m_pDatabase);
    process.m_strFilter = "Process_ID IN (SELECT Process_ID FROM PROCESS_MATTER WHERE Matter_ID = " +
                          IntToText(place.ownerId) + ") AND Process_ID <> " + IntToText(leftOutProcess) +
                          " AND (REPLACE(TRIM(COALESCE(Programming_Name, '')), ' ', '_') IN (" + codeNames +
                          ") OR (TRIM(COALESCE(Programming_Name, '')) = '' AND REPLACE(TRIM(Name), ' ', '_') IN (" +
                          codeNames + ")))";
    process.Open();
    for (; !process.IsEOF(); process.MoveNext()) {
        const long id = process.m_Process_ID;
        if (BecomesProcessMethod(process.m_Process_Category) &&
            !IsProcessNameFree(process.m_Process_Category, process.m_Name) && process.m_Name.Find("::") < 0) {
            CCodeNameElement method = place;
            method.id = id;
            method.name = process.m_Name;
            method.programmingName = process.m_Programming_Name;
            method.programmingName.Trim();
            if (method.programmingName.IsEmpty())
                method.programmingName = process.m_Name;
            method.dataType.Empty();
            method.isProcess = TRUE;
            method.declared = TRUE;
            if (!method.programmingName.IsEmpty() && !HasDoubleByteChars(method.programmingName))
                members.push_back(method);
        }
    }
    process.Close();
    return members;
}

// The parts after "<name>_<id>" of the files and classes of a form ("View", "Doc") or a dialog
// ("Dlg") that has an id; none for any other element.
std::vector<const char*> FormFileParts(const CCodeNameElement& e)
{
    if (e.isProcess || e.id < 0)
        return {};
    if (BeginsWith(e.dataType, "Form"))
        return {"View", "Doc"};
    if (BeginsWith(e.dataType, "Dialog"))
        return {"Dlg"};
    return {};
}

// The files that an element's name names by itself: a root object's class "<name>.h", a table's
// record set "<name>Set.h", a form's view and document "<name>_<id>View.h" and "...Doc.h", a
// dialog's "<name>_<id>Dlg.h" (the sources beside them are named alike).
std::vector<CString> OwnFileStems(const CCodeNameElement& e)
{
    std::vector<CString> stems;
    if (e.isProcess || e.programmingName.IsEmpty() || IsObjectNameFree(e.dataType))
        return stems;
    const CString code = CodeForm(e.programmingName);
    if (e.ownerId < 0)
        stems.push_back(code);
    if (CodeNamesIsDatabaseTable(e.dataType))
        stems.push_back(code + "Set");
    for (const char* part : FormFileParts(e))
        stems.push_back(code + "_" + IntToText(e.id) + part);
    return stems;
}

// The classes that an element's name names by itself, one of each file: a root object's class is
// named as its files, a table's record set "C<name>Set", a form's "C<name>_<id>View" and "...Doc",
// a dialog's "...Dlg".
std::vector<CString> OwnClassNames(const CCodeNameElement& e)
{
    std::vector<CString> classes = OwnFileStems(e);
    for (size_t i = e.ownerId < 0 ? 1 : 0; i < classes.size(); ++i)
        classes[i] = "C" + classes[i];
    return classes;
}

// The macros that the program's Resource.h defines for a form or a dialog, which every source
// includes: its template "IDD_<U>_FORM" (a dialog's "..._DIALOG"), "IDR_<U>_TMPL", its command
// "ID_<U>_FORM" and its controls "IDC_<U>_FORM_...", U being "<NAME>_<id>VIEW" or "...DLG".
// Whether the name is one of them, or may be one of its controls.
BOOL IsFormResourceMacro(const CString& name, const CCodeNameElement& form)
{
    const std::vector<const char*> parts = FormFileParts(form);
    if (parts.empty() || form.programmingName.IsEmpty())
        return FALSE;
    const BOOL dialog = CString(parts.front()) == "Dlg";
    CString U = CodeForm(form.programmingName) + "_" + IntToText(form.id) + parts.front();
    U.MakeUpper();
    return name == "IDD_" + U + (dialog ? "_DIALOG" : "_FORM") || name == "IDR_" + U + "_TMPL" ||
           name == "ID_" + U + "_FORM" || BeginsWith(name, "IDC_" + U + "_FORM");
}

// The model's root objects and tables, each as an element with its own files, the object with the
// id leftOut aside.
std::vector<CCodeNameElement> FileOwnersOfModel(long leftOut)
{
    std::unordered_set<long> members;
    {
        CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
        links.Open();
        for (; !links.IsEOF(); links.MoveNext())
            members.insert(links.m_SubMatter_ID);
        links.Close();
    }
    std::vector<CCodeNameElement> owners;
    CMatterSet row(theModelDatabase.m_pDatabase);
    row.Open();
    for (; !row.IsEOF(); row.MoveNext()) {
        const BOOL root = !members.count(row.m_Matter_ID);
        // A captured page's elements stand alone and name no file of their own.
        const BOOL form = BeginsWith(row.m_Data_Type, "Form") || BeginsWith(row.m_Data_Type, "Dialog");
        if (row.m_Matter_ID == leftOut || (!root && !CodeNamesIsDatabaseTable(row.m_Data_Type) && !form) ||
            BeginsWith(row.m_Data_Type, "Web Element"))
            continue;
        CCodeNameElement e;
        e.id = row.m_Matter_ID;
        e.name = row.m_Name;
        e.programmingName = row.m_Programming_Object_Name;
        e.programmingName.Trim();
        if (e.programmingName.IsEmpty() && !HasDoubleByteChars(row.m_Name))
            MakeObjectProgrammingName(row.m_Name, e.programmingName);
        e.dataType = row.m_Data_Type;
        e.ownerId = root ? -1 : 0;
        if (!OwnFileStems(e).empty())
            owners.push_back(e);
    }
    row.Close();
    return owners;
}

// An element of the model that names files, classes or macros of its own, in a message: "the
// table 'Staff' (ID = 20)", "the form ...", "the dialog ...", "the root object ...".
CString FileOwnerInMessage(const CCodeNameElement& other, BOOL native)
{
    const CString& type = other.dataType;
    const char* kind = CodeNamesIsDatabaseTable(type)          ? (native ? "表格" : "the table")
                       : BeginsWith(type, "Form")     ? (native ? "表单" : "the form")
                       : BeginsWith(type, "Dialog")   ? (native ? "对话框" : "the dialog")
                                                              : (native ? "根物件" : "the root object");
    return CString(kind) + " " + NameInMessage(other, native);
}

// The refusal of a typed element whose own file would be that of another (letter case does not
// count in file names: the Windows file systems the project is written for ignore it).
CString FileClashText(const CCodeNameElement& typed, const CString& file, const CCodeNameElement& other,
                      const CString& otherFile)
{
    const BOOL native = NativeLanguageMode != 0;
    const CString what = ElementInMessage(typed, native);
    const CString whose = FileOwnerInMessage(other, native);
    if (native)
        return "出错! " + what + " 命名文件 '" + file + "', 它会是" + whose + " 的文件 '" + otherFile +
               "' (文件名不分字母大小写).\n请另起一个名字.";
    return "Error! The name of " + what + " names the file '" + file + "', which would be the file '" + otherFile +
           "' of " + whose + " (letter case does not count in file names).\nPlease give it another name.";
}

// The refusal of a typed element whose own class would be a second class of that name beside
// another's (`whose` says whose: an element of the model or the project).
CString ClassClashText(const CCodeNameElement& typed, const CString& className, const CString& whose)
{
    const BOOL native = NativeLanguageMode != 0;
    const CString what = ElementInMessage(typed, native);
    if (native)
        return "出错! " + what + " 命名类 '" + className + "', 它会和" + whose + " 的类同名.\n请另起一个名字.";
    return "Error! The name of " + what + " names the class '" + className +
           "', which would be a second class of that name beside the class of " + whose +
           ".\nPlease give it another name.";
}

// The refusal of a typed element named as a macro that Resource.h defines for a form or a dialog.
CString ResourceMacroText(const CCodeNameElement& typed, const CCodeNameElement& form)
{
    const BOOL native = NativeLanguageMode != 0;
    const CString what = ElementInMessage(typed, native);
    const CString macro = CodeForm(typed.programmingName);
    const CString whose = FileOwnerInMessage(form, native);
    if (native)
        return "出错! " + what + " 是程序的 Resource.h 为" + whose + " 定义的宏 '" + macro +
               "': 每个源文件都包含它, 这个名字会变成一个数.\n请另起一个名字.";
    return "Error! The name of " + what + " is the macro '" + macro + "' that the program's Resource.h defines for " +
           whose + ": every source includes it, and the name would be turned into a number.\nPlease give it another "
           "name.";
}

// The classes the project writes for itself under its name ("C<project>App", "...Doc", "...View"),
// by the project name the model keeps (the one the next Generate offers).
std::vector<CString> StoredProjectClasses()
{
    const CString project = CleanProjectName(theModelDatabase.m_projectInfo.m_strProjectName);
    if (project.IsEmpty())
        return {};
    return {"C" + project + "App", "C" + project + "Doc", "C" + project + "View"};
}

// The errors of typed elements that stand in one place: the fault of each, then every clash that
// one of them has with the owner's other members or with another of them, every declared name that
// is a macro Resource.h defines for a form or dialog of the model, every file of a root object or
// table that another root object's, table's, form's or dialog's file would be, and every class of
// theirs that another one's or the project's would be.
std::vector<CString> TypedRefusals(const std::vector<CCodeNameElement>& typed, long leftOut, long leftOutProcess = -1)
{
    std::vector<CString> refusals;
    if (typed.empty())
        return refusals;
    std::vector<CCodeNameElement> declared = DeclaredMembersOf(typed.front(), leftOut, leftOutProcess, typed);
    const size_t members = declared.size();
    std::vector<const CCodeNameElement*> fit;
    for (const CCodeNameElement& element : typed) {
        const CString refusal = JudgeCodeNameInPlaces({element}, declared);
        if (!refusal.IsEmpty())
            refusals.push_back(refusal);
        else
            fit.push_back(&element);
    }
    for (const CCodeNameClash& clash : FindCodeNameClashes(declared))
        if (clash.second >= members)
            refusals.push_back(CodeNameClashText(declared[clash.first], declared[clash.second], clash.letterCase));
    // Only a name that owns files or may be a form's macro ("ID...") needs the model's other elements.
    auto mayBeMacro = [](const CCodeNameElement* e) {
        return e->declared && BeginsWith(CodeForm(e->programmingName), "ID");
    };
    const BOOL ownsFiles = std::any_of(fit.begin(), fit.end(), [](const CCodeNameElement* e) { return !OwnFileStems(*e).empty(); });
    if (!ownsFiles && std::none_of(fit.begin(), fit.end(), mayBeMacro))
        return refusals;
    std::vector<CCodeNameElement> owners = FileOwnersOfModel(leftOut);
    std::vector<const CCodeNameElement*> unmet;
    for (const CCodeNameElement* element : fit) {
        const CString code = CodeForm(element->programmingName);
        const auto form = !mayBeMacro(element) ? owners.end()
                                               : std::find_if(owners.begin(), owners.end(), [&](const CCodeNameElement& o) {
                                                     return IsFormResourceMacro(code, o);
                                                 });
        if (form != owners.end())
            refusals.push_back(ResourceMacroText(*element, *form));
        else
            unmet.push_back(element);
    }
    if (!ownsFiles)
        return refusals;
    // Each file in small letters and each class, with the element that writes it: the model's first
    // (the project's classes among them), then the typed ones, each against those before it.
    const BOOL native = NativeLanguageMode != 0;
    std::unordered_map<std::string, std::pair<const CCodeNameElement*, CString>> files;
    std::unordered_map<std::string, CString> classes;
    for (const CCodeNameElement& owner : owners) {
        for (const CString& stem : OwnFileStems(owner))
            files.emplace(FoldedName(stem).Str(), std::make_pair(&owner, stem + ".h"));
        for (const CString& className : OwnClassNames(owner))
            classes.emplace(className.Str(), FileOwnerInMessage(owner, native));
    }
    for (const CString& className : StoredProjectClasses())
        classes.emplace(className.Str(), (native ? "项目 '" : "the project '") +
                                             CleanProjectName(theModelDatabase.m_projectInfo.m_strProjectName) + "'");
    for (const CCodeNameElement* element : unmet) {
        BOOL refused = FALSE;
        for (const CString& stem : OwnFileStems(*element)) {
            const auto [at, added] = files.emplace(FoldedName(stem).Str(), std::make_pair(element, stem + ".h"));
            if (!added) {
                refusals.push_back(FileClashText(*element, stem + ".h", *at->second.first, at->second.second));
                refused = TRUE;
                break;
            }
        }
        for (const CString& className : refused ? std::vector<CString>() : OwnClassNames(*element)) {
            const auto [at, added] = classes.emplace(className.Str(), FileOwnerInMessage(*element, native));
            if (!added) {
                refusals.push_back(ClassClashText(*element, className, at->second));
                break;
            }
        }
    }
    return refusals;
}

// A new object has no id yet: the messages name it without one.
CString WithoutNewId(CString text)
{
    text.Replace("' (ID = -1)", "'");
    text.Replace(", ID = -1)", ")");
    return text;
}

} // namespace

CString TypedObjectNameRefusal(long matterId, const CString& name, const CString& programmingName,
                               const CString& dataType)
{
    if (IsObjectNameFree(dataType) || programmingName.IsEmpty())
        return CString();
    CCodeNameElement element;
    element.id = matterId;
    element.name = name;
    element.programmingName = programmingName;
    element.dataType = dataType;
    element.declared = BecomesClassMember(dataType);
    PlaceIn(element, CodeNamesFirstOwner(matterId));
    const std::vector<CString> refusals = TypedRefusals({element}, matterId);
    return refusals.empty() ? CString() : refusals.front();
}

std::vector<CString> TypedNewObjectNameRefusals(long ownerId, const std::vector<CString>& names,
                                                const CString& dataType)
{
    if (IsObjectNameFree(dataType))
        return {};
    CCodeNameElement place;
    PlaceIn(place, ownerId);
    std::vector<CCodeNameElement> typed;
    for (CString name : names) {
        name.Trim();
        if (name.IsEmpty() || HasDoubleByteChars(name))
            continue;
        CCodeNameElement element = place;
        element.name = name;
        MakeObjectProgrammingName(name, element.programmingName);
        element.dataType = dataType;
        element.declared = BecomesClassMember(dataType);
        typed.push_back(element);
    }
    std::vector<CString> refusals = TypedRefusals(typed, -1);
    for (CString& refusal : refusals)
        refusal = WithoutNewId(refusal);
    return refusals;
}

CString TypedProcessNameRefusal(long processId, const CString& name, const CString& programmingName,
                                const CString& category)
{
    if (IsProcessNameFree(category, name) || name.Find("::") >= 0 || programmingName.IsEmpty())
        return CString();
    CCodeNameElement element;
    element.id = processId;
    element.name = name;
    element.programmingName = programmingName;
    element.isProcess = TRUE;
    element.declared = BecomesProcessMethod(category);
    // The process is a method of the class of the object it is linked to or, when it is linked to
    // none, of the object of the process whose workflow calls it (and so on up), as the generator
    // places it.
    long objectId = -1;
    std::unordered_set<long> seen;
    for (long id = processId; id >= 0 && objectId < 0 && seen.insert(id).second;) {
        CProcessMatterSet links(theModelDatabase.m_pDatabase);
        links.m_strFilter = "Process_ID = " + IntToText(id);
        links.Open();
        if (!links.IsEOF())
            objectId = links.m_Matter_ID;
        links.Close();
        if (objectId >= 0)
            break;
        CProcessSubProcessSet callers(theModelDatabase.m_pDatabase);
        callers.m_strFilter = "Sub_ID = " + IntToText(id);
        callers.Open();
        id = callers.IsEOF() ? -1 : callers.m_Process_ID;
        callers.Close();
    }
    PlaceIn(element, objectId);
    // A method of the class meets the object's other members and methods.
    const std::vector<CString> refusals =
        element.declared ? TypedRefusals({element}, -1, processId) : std::vector<CString>{Refusal(element)};
    return refusals.empty() ? CString() : refusals.front();
}

CString ProjectNameClashRefusal(const CString& projectName, const std::vector<CString>& projectFiles)
{
    const CString project = CleanProjectName(projectName);
    if (project.IsEmpty())
        return CString();
    const BOOL native = NativeLanguageMode != 0;
    const std::vector<CCodeNameElement> owners = FileOwnersOfModel(-1);
    auto refusal = [&](const CString& english, const CString& chinese) {
        if (native)
            return "出错! 项目名 '" + projectName + "' " + chinese + ".\n请给项目另起一个名字.";
        return "Error! The project name '" + projectName + "' " + english + ".\nPlease give the project another name.";
    };
    // A root object's files are the project name's first check; a table's, a form's and a
    // dialog's are judged here, letter case aside.
    for (const CString& file : projectFiles)
        for (const CCodeNameElement& owner : owners)
            for (const CString& stem : owner.ownerId < 0 ? std::vector<CString>() : OwnFileStems(owner))
                for (const char* ending : {".h", ".cpp"})
                    if (FoldedName(stem + ending) == FoldedName(file)) {
                        const CString whose = FileOwnerInMessage(owner, native);
                        return refusal("would write the project's file '" + file + "' over the file of " + whose,
                                       "的文件 '" + file + "' 会覆盖" + whose + " 的文件");
                    }
    for (const char* part : {"App", "Doc", "View"}) {
        const CString className = "C" + project + part;
        for (const CCodeNameElement& owner : owners)
            for (const CString& ownClass : OwnClassNames(owner))
                if (ownClass == className) {
                    const CString whose = FileOwnerInMessage(owner, native);
                    return refusal("gives the project the class '" + className +
                                       "', which would be a second class of that name beside the class of " + whose,
                                   "使项目的类 '" + className + "' 和" + whose + " 的类同名");
                }
    }
    return CString();
}
