#include "model/UserCalculationLibrary.h"

#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/UserReport.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Lines are read in pieces of at most this many bytes; a longer line counts as several.
constexpr int kLineBuffer = 10000;

// The lines of a file, each with its line end as it stands.
std::vector<CString> ReadLines(FILE* file)
{
    std::vector<CString> lines;
    std::string line;
    int c;
    while ((c = std::fgetc(file)) != EOF) {
        line += (char)c;
        if (c == '\n' || (int)line.size() >= kLineBuffer - 1) {
            lines.emplace_back(line.c_str(), (int)line.size());
            line.clear();
        }
    }
    if (!line.empty())
        lines.emplace_back(line.c_str(), (int)line.size());
    return lines;
}

BOOL WriteText(FILE* file, const CString& text)
{
    return std::fwrite(text.GetString(), 1, text.GetLength(), file) == (size_t)text.GetLength();
}

// The first of the two places of a library file that opens, and its name; the first path when
// neither opens. The files are only read: an installed program folder may be read-only.
FILE* OpenLibraryFile(LPCTSTR fileName, CString* pPath, CString* pSecondPath = nullptr)
{
    CString first = ProgramDirectory + "\\User_Calculation_Lib\\" + fileName;
    CString second = ProgramDirectory + "\\Language\\User_Calculation_Lib\\" + fileName;
    if (pSecondPath)
        *pSecondPath = second;
    for (const CString& path : {first, second})
        if (FILE* file = AfxFopen(path, "rb")) {
            *pPath = path;
            return file;
        }
    *pPath = first;
    return nullptr;
}

CString ReturnClassOf(const CString& returnType)
{
    static const char* const kinds[][2] = {{"void", "void"},     {"int", "Integer"}, {"long", "Long"},
                                           {"CString", "String"}, {"bool", "BOOL"},   {"BOOL", "BOOL"},
                                           {"double", "Double"}, {"char", "Char"},   {"CTime", "Time"}};
    for (const auto& kind : kinds)
        if (returnType.Find(kind[0]) >= 0)
            return kind[1];
    return CString();
}

// The model class of a declared parameter type with its "*" or "&"; other types as declared.
CString ParameterClassOf(const CString& typeWord)
{
    static const char* const kinds[][2] = {{"int", "Integer"},    {"CString", "String"}, {"double", "Double"},
                                           {"char", "Char"},      {"bool", "BOOL"},      {"BOOL", "BOOL"},
                                           {"CObList", "Double_List"}, {"long", "Long"}, {"Long", "Long"},
                                           {"CObject", "Object"}};
    for (const auto& kind : kinds)
        for (const char* mark : {"", "*", "&"})
            if (typeWord == CString(kind[0]) + mark)
                return CString(kind[1]) + mark;
    return typeWord;
}

// The items of a list separated by ",".
std::vector<CString> SplitItems(const CString& text)
{
    std::vector<CString> items;
    int start = 0;
    for (;;) {
        int comma = text.Find(',', start);
        if (comma < 0) {
            items.push_back(text.Mid(start));
            return items;
        }
        items.push_back(text.Mid(start, comma - start));
        start = comma + 1;
    }
}

// A parameter list without its default values: each "=" up to the next "," or ")" goes.
CString WithoutDefaults(const CString& parameters)
{
    CString text;
    BOOL skipping = FALSE;
    for (int i = 0; i < parameters.GetLength(); ++i) {
        char c = parameters[i];
        if (c == '=')
            skipping = TRUE;
        else if (c == ',' || c == ')')
            skipping = FALSE;
        if (!skipping)
            text += c;
    }
    return text;
}

// The names of the parameters of "(" list ")", joined by ",": the last word of each.
CString ArgumentList(const CString& parameters)
{
    CString inner = WithoutDefaults(parameters);
    inner.Replace("*", " ");
    inner.Replace("&", " ");
    if (inner.Left(1) == "(")
        inner = inner.Mid(1);
    int close = inner.ReverseFind(')');
    if (close >= 0)
        inner = inner.Left(close);
    CString plain = inner;
    plain.Trim();
    if (plain.IsEmpty() || plain == "void")
        return "()";
    CString names;
    BOOL first = TRUE;
    for (CString item : SplitItems(inner)) {
        item.Trim();
        int blank = item.ReverseFind(' ');
        int tab = item.ReverseFind('\t');
        CString name = item.Mid(std::max(blank, tab) + 1);
        names += (first ? "" : ",") + name;
        first = FALSE;
    }
    return "(" + names + ")";
}

// One parsed declaration line.
struct UserCalculationLibraryDeclaration
{
    CString returnType;
    CString name;
    CString parameters; // between "(" and ")"
    CString aliases;
};

// A line of the shape: return type, a blank, name, "(", parameters, ")", an optional alias
// comment. The return type must name one of the nine types.
BOOL ParseDeclaration(const CString& line, BOOL headerAliases, UserCalculationLibraryDeclaration& d)
{
    int open = line.Find('(');
    int blank = line.Find(' ');
    if (open < 0 || blank < 0 || blank > open)
        return FALSE;
    int close = line.Find(')', open);
    if (close < 0)
        return FALSE;
    d.returnType = line.Left(blank);
    d.returnType.Trim();
    if (ReturnClassOf(d.returnType).IsEmpty())
        return FALSE;
    d.name = line.Mid(blank + 1, open - blank - 1);
    d.name.Trim();
    d.parameters = line.Mid(open + 1, close - open - 1);
    CString behind = line.Mid(close + 1);
    int slash = behind.ReverseFind('/');
    int semicolon = behind.ReverseFind(';');
    if (slash >= 0)
        d.aliases = behind.Mid(slash + 1);
    else if (headerAliases && semicolon >= 0)
        d.aliases = behind.Mid(semicolon + 1);
    else
        d.aliases.Empty();
    d.aliases.Trim();
    return TRUE;
}

// The description of a line holding "//##": up to "##//" or the end, trimmed.
BOOL ParseDescription(const CString& line, CString& description)
{
    int at = line.Find("//##");
    if (at < 0)
        return FALSE;
    description = line.Mid(at + 4);
    int end = description.Find("##//");
    if (end >= 0)
        description = description.Left(end);
    description.Trim();
    return TRUE;
}

// Rebuilds the parameter classes of entry i from the declared parameters; the aliases that stood
// there are checked against them.
void BuildParameterClasses(int i, const CString& parameterText)
{
    std::vector<CString> aliases = SplitItems(theApp.m_strUserFunctionParamClasses[i]);
    CString& classes = theApp.m_strUserFunctionParamClasses[i];
    classes.Empty();
    const CString check = "Check! its parameters and following parameter alias of function:" +
                          theApp.m_strUserFunctionName[i] + " in the file _User_Calculation.cpp.";
    size_t next = 0;
    for (CString item : SplitItems(parameterText)) {
        item.TrimLeft();
        CString typeWord;
        int blank = item.Find(' ');
        if (blank >= 0) {
            typeWord = item.Left(blank);
            typeWord.TrimRight();
            CString rest = item.Mid(blank);
            rest.TrimLeft();
            for (int k = 0; k < rest.GetLength() && (rest[k] == '*' || rest[k] == '&'); ++k)
                typeWord += rest[k];
        }
        CString modelClass = ParameterClassOf(typeWord);
        CString alias = next < aliases.size() ? aliases[next] : CString();
        ++next;
        alias.Trim();
        if (!alias.IsEmpty() && alias != modelClass && (alias.Right(5) == "_List") != (modelClass.Right(5) == "_List"))
            TellUser(check, MB_OK);
        if (!classes.IsEmpty()) {
            if (modelClass.IsEmpty())
                TellUser(check, MB_OK);
            classes += ",";
        }
        classes += modelClass;
    }
}

// Fills entry i (the current count) from the declaration; the count grows by one.
void AddEntry(const UserCalculationLibraryDeclaration& d, const CString& description, BOOL conversion)
{
    COrvoApp& app = theApp;
    const int i = app.m_nUserFunctionCount;
    app.ReserveUserFunction(i);
    app.m_strUserFunctionDescription[i] = description;
    app.m_strUserFunctionDeclaredName[i] = conversion ? d.name : CString();
    app.m_strUserFunctionParameters[i] = conversion ? "(" + d.parameters + ")" : CString();
    app.m_strUserFunctionReturnType[i] = d.returnType;
    app.m_strUserFunctionReturnClass[i] = ReturnClassOf(d.returnType);
    CString upper = d.name;
    upper.MakeUpper();
    app.m_strUserFunctionName[i] = conversion ? "_" + upper : d.name;
    app.m_strUserFunctionParamClasses[i] = d.aliases;
    BuildParameterClasses(i, d.parameters);
    const CString& classes = app.m_strUserFunctionParamClasses[i];
    app.m_bUserFunctionFullList[i] = classes.Find("_List") >= 0 && app.m_strUserFunctionName[i].Find("_CURRENT_LINE_") < 0;
    int count = 0;
    if (!classes.IsEmpty()) {
        count = 1;
        for (int k = 0; k < classes.GetLength(); ++k)
            count += classes[k] == ',';
    }
    app.m_nUserFunctionParamCount[i] = count;
    app.m_nUserFunctionCount = i + 1;
}

void CloseFile(FILE*& file)
{
    if (file)
        std::fclose(file);
    file = nullptr;
}

} // namespace

void COrvoApp::ReserveUserFunction(int i)
{
    if (i < (int)m_strUserFunctionName.size())
        return;
    size_t size = std::max(m_strUserFunctionName.size() * 2, (size_t)i + 1);
    for (auto* table : {&m_strUserFunctionName, &m_strUserFunctionReturnClass, &m_strUserFunctionParamClasses,
                        &m_strUserFunctionDescription, &m_strUserFunctionDeclaredName, &m_strUserFunctionParameters,
                        &m_strUserFunctionReturnType})
        table->resize(size);
    m_bUserFunctionFullList.resize(size);
    m_nUserFunctionParamCount.resize(size);
}

CString UserCalculationRemainderPath(BOOL bHeader)
{
    return AfxGetUserDataFolder() + "/Language/Project Frames/GeneralApplication/" +
           (bHeader ? "User_CalculationH__REMAIN" : "User_CalculationCPP__REMAIN");
}

void ConvertUserCalculationLibrary()
{
    // 1. The library header.
    CString headerPath;
    FILE* header = OpenLibraryFile("_User_Calculation.h", &headerPath);
    if (!header) {
        TellUser("20. The 'Userself Definided Function' File Does Not Exist And Can Not Be Read: " + CString(kLineEnd) +
                          headerPath + kLineEnd +
                          "So, User Can Not Add Other More Functions To Be Used In Your Designing Dotument! ",
                      MB_OK);
        return;
    }

    // 2. The header remainder. One that cannot be written ends this reading, not the program:
    // the designer keeps the model and its unsaved work.
    const CString headerRemainderPath = UserCalculationRemainderPath(TRUE);
    FILE* headerRemainder = OpenFileCreatingDirectories(headerRemainderPath, "wb");
    if (!headerRemainder) {
        CloseFile(header);
        TellUser("21. And Its Old Copy File Does Not Exist : " + CString(kLineEnd) + headerRemainderPath + kLineEnd +
                          "So, You Can Not Can Continue your Designing Anymore ! ",
                      MB_OK);
        return;
    }

    // 3, 4. The header pass: every line but "#endif" is copied; the declarations become entries.
    theApp.m_nUserFunctionCount = 0;
    BOOL written = TRUE;
    CString description;
    for (const CString& line : ReadLines(header)) {
        CString text = line;
        text.Trim();
        if (text == "#endif")
            continue;
        written &= WriteText(headerRemainder, line);
        UserCalculationLibraryDeclaration d;
        if (ParseDescription(text, description))
            continue;
        if (ParseDeclaration(text, TRUE, d)) {
            AddEntry(d, description, FALSE);
            description.Empty();
        }
    }
    written &= WriteText(headerRemainder, "\n");
    CloseFile(header);

    // 5, 6. The conversion declarations between their marker lines: entries, and in the header
    // remainder a declaration of each wrapper.
    CString convertPath;
    FILE* convert = OpenLibraryFile("_Convert.h", &convertPath);
    if (!convert) {
        CloseFile(headerRemainder);
        TellUser("20. The File Does Not Exist And Can Not Be Read: " + CString(kLineEnd) + convertPath, MB_OK);
        return;
    }
    const int firstConversion = theApp.m_nUserFunctionCount;
    BOOL inside = FALSE;
    description.Empty();
    for (const CString& line : ReadLines(convert)) {
        CString text = line;
        text.Trim();
        if (text == "//Do not remove this beging line") {
            inside = TRUE;
            continue;
        }
        if (text == "//Do not remove this ending line") {
            inside = FALSE;
            continue;
        }
        if (!inside || ParseDescription(text, description))
            continue;
        UserCalculationLibraryDeclaration d;
        if (!ParseDeclaration(text, FALSE, d))
            continue;
        AddEntry(d, description, TRUE);
        description.Empty();
        const int i = theApp.m_nUserFunctionCount - 1;
        written &= WriteText(headerRemainder, theApp.m_strUserFunctionReturnType[i] + " " + theApp.m_strUserFunctionName[i] +
                                                  WithoutDefaults(theApp.m_strUserFunctionParameters[i]) + ";" + kLineEnd +
                                                  kLineEnd);
    }
    CloseFile(convert);
    // 7.
    written &= WriteText(headerRemainder, "#endif\n");
    if (std::fclose(headerRemainder) != 0)
        written = FALSE;
    if (!written) {
        TellUser("23. The File Does Not Exist And Can Not Be Write: " + CString(kLineEnd) + headerRemainderPath, MB_OK);
        return;
    }

    // 8 to 10. The library source, copied whole into the source remainder.
    CString sourcePath, secondSourcePath;
    FILE* source = OpenLibraryFile("_User_Calculation.cpp", &sourcePath, &secondSourcePath);
    if (!source) {
        TellUser("22. The File Does Not Exist And Can Not Be Read: " + CString(kLineEnd) + secondSourcePath, MB_OK);
        return;
    }
    const CString sourceRemainderPath = UserCalculationRemainderPath(FALSE);
    FILE* sourceRemainder = OpenFileCreatingDirectories(sourceRemainderPath, "wb");
    if (!sourceRemainder) {
        TellUser("23. The File Does Not Exist And Can Not Be Write: " + CString(kLineEnd) + sourceRemainderPath, MB_OK);
        CloseFile(source);
        return;
    }
    for (const CString& line : ReadLines(source))
        written &= WriteText(sourceRemainder, line);
    written &= WriteText(sourceRemainder, "\n");
    CloseFile(source);

    // 11. A wrapper per conversion function, through which generated code reaches theCnv.
    for (int i = firstConversion; i < theApp.m_nUserFunctionCount; ++i) {
        CString wrapper = theApp.m_strUserFunctionReturnType[i] + " " + theApp.m_strUserFunctionName[i] +
                          theApp.m_strUserFunctionParameters[i] + " {" + kLineEnd;
        wrapper += theApp.m_strUserFunctionReturnClass[i] == "void" ? "\ttheCnv." : "\treturn theCnv.";
        wrapper += theApp.m_strUserFunctionDeclaredName[i] + ArgumentList(theApp.m_strUserFunctionParameters[i]) + ";" + kLineEnd;
        wrapper += CString("}") + kLineEnd + kLineEnd;
        written &= WriteText(sourceRemainder, wrapper);
    }
    // 12.
    if (std::fclose(sourceRemainder) != 0)
        written = FALSE;
    if (!written)
        TellUser("23. The File Does Not Exist And Can Not Be Write: " + CString(kLineEnd) + sourceRemainderPath, MB_OK);
}

void ReplaceIndexColons(CString& text)
{
    for (int i = 1; i + 1 < text.GetLength(); ++i) {
        if (text[i] != ':')
            continue;
        char before = text[i - 1];
        char after = text[i + 1];
        auto digit = [](char c) { return c >= '0' && c <= '9'; };
        auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        if (digit(after) && (letter(before) || digit(before) || before == '_'))
            text.SetAt(i, '_');
    }
}
