// Fuzz target function_sheet: the reader of function sheets (".modular" files of the function
// library) and its writer.
//
// Input: the bytes of a sheet (an options line may come first, see FuzzSupport.h). A sheet that
// reads is written back and read again, which must give every field as it was read: whatever a
// sheet can hold, its texts survive a save and a load.
//
// With the option "fields" the content is the fields of a sheet parted by NUL bytes (parameter
// types, description, program codes, return type, include items, net host; missing ones empty).
// A sheet written with them reads back with its program codes exactly as written and its
// parameter types with no parenthesis lost but the pairs that held the whole list; read, written
// and read again it gives every field as it was read.

#include "editor/sheets/FunctionSheet.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <string>

namespace {

bool SameFields(const FunctionSheet& a, const FunctionSheet& b)
{
    return a.ParameterTypes == b.ParameterTypes && a.Description == b.Description &&
           a.ProgramCodes == b.ProgramCodes && a.ReturnType == b.ReturnType && a.IncludeSources == b.IncludeSources &&
           a.NetHost == b.NetHost;
}

// The parentheses of a text, in order, without anything else.
std::string Parentheses(const CString& text)
{
    std::string marks;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == '(' || text[i] == ')')
            marks += text[i];
    return marks;
}

// Whether every ")" closes a "(" before it.
bool Nests(const std::string& marks)
{
    int depth = 0;
    for (char c : marks)
        if ((depth += c == '(' ? 1 : -1) < 0)
            return false;
    return depth == 0;
}

// The written types' parentheses read back with the same pairs taken off both ends, and a list
// whose parentheses pair up still pairing up: a "(" and ")" that are no pair stay.
bool TypesKeptTheirParentheses(const CString& written, const CString& read)
{
    const std::string before = Parentheses(written), after = Parentheses(read);
    if (after.size() > before.size() || (before.size() - after.size()) % 2 != 0)
        return false;
    const size_t cut = (before.size() - after.size()) / 2;
    if (before.compare(0, cut, std::string(cut, '(')) != 0 || before.compare(before.size() - cut, cut, std::string(cut, ')')) != 0 ||
        before.substr(cut, after.size()) != after)
        return false;
    return !Nests(before) || Nests(after);
}

FunctionSheet SheetOfFields(std::string_view content)
{
    const std::vector<std::string_view> parts = CFuzzInput::SplitAtNul(content);
    FunctionSheet sheet;
    CString* const fields[] = {&sheet.ParameterTypes, &sheet.Description,
                               &sheet.ProgramCodes,   &sheet.ReturnType,
                               &sheet.IncludeSources, &sheet.NetHost};
    for (size_t i = 0; i < 6; ++i)
        *fields[i] = i < parts.size() ? CString(parts[i]) : CString();
    return sheet;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    const CString path = FuzzFolder() + "sheet.modular";
    const CString copy = FuzzFolder() + "copy.modular";
    FunctionSheet sheet;
    if (input.HasOption("fields")) {
        // No text of the program holds the byte 0xFF (it is no byte of UTF-8 or of the older
        // double-byte texts), and the text files' reader ends a text there, as it always has.
        if (input.Content().find('\xff') != std::string_view::npos)
            return 0;
        const FunctionSheet written = SheetOfFields(input.Content());
        if (!WriteFunctionSheet(path, written) || ReadFunctionSheet(path, sheet) != SheetRead)
            std::abort();
        if (sheet.ProgramCodes != written.ProgramCodes ||
            !TypesKeptTheirParentheses(written.ParameterTypes, sheet.ParameterTypes))
            std::abort();
    } else {
        WriteFuzzFile(path, input.Content());
        if (ReadFunctionSheet(path, sheet) != SheetRead)
            return 0;
    }
    if (!WriteFunctionSheet(copy, sheet))
        std::abort();
    FunctionSheet again;
    if (ReadFunctionSheet(copy, again) != SheetRead || !SameFields(again, sheet))
        std::abort();
    return 0;
}
