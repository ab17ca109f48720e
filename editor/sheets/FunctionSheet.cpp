#include "editor/sheets/FunctionSheet.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "common/TextFiles.h"
#include "platform/core/File.h"
#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <cstdio>
#include <cstring>

namespace {

const char kTypesHeading[] = "[%String Table And Parameter Type List]";
const char kTypesHeadingEnd[] = "Parameter Type List]";
const char kDescriptionHeading[] = "[%Description]";
const char kCodesHeading[] = "[%Program Codes]";
const char kReturnTypeHeading[] = "[%Return Type]";
const char kIncludeHeading[] = "[%Include Source]";
const char kNetHostHeading[] = "[%Net Host]";
const char kEndHeading[] = "[%End]";

// The titles of the two file dialogs: English in either language mode.
const char kSaveTitle[] = "Save Modular Into A File";
const char kLoadTitle[] = "Select  A  Modular  From  Our  Modular  Library";

// Finds a heading in text; on success rest becomes what follows it and before what precedes it.
BOOL SplitAtHeading(const CString& text, const char* heading, CString& before, CString& rest)
{
    const int pos = text.Find(heading);
    if (pos < 0)
        return FALSE;
    before = text.Left(pos);
    rest = text.Mid(pos + (int)std::strlen(heading));
    return TRUE;
}

// The size of a file on disk; -1 when it cannot be asked.
long long FileSize(const CString& path)
{
    CFileStatus status;
    return CFile::GetStatus(path, status) ? (long long)status.m_size : -1;
}

// A field's text as the sheet holds it: every heading begins with "[%" and a letter, so a "[%"
// in a text is written with one "%" more, and no text can be taken for a heading. Sheets written
// before hold a "[%%" almost never, and read the same.
CString QuotedHeadings(CString text)
{
    text.Replace("[%", "[%%");
    return text;
}

CString UnquotedHeadings(CString text)
{
    text.Replace("[%%", "[%");
    return text;
}

// Whether the "(" that begins the text closes at its last character: then the pair holds the
// whole text. "(int),(char*)" begins and ends with a parenthesis, but the first one closes after
// "int".
bool EnclosedByOnePair(const CString& text)
{
    if (text.GetLength() < 2 || text[0] != '(' || text[text.GetLength() - 1] != ')')
        return false;
    int depth = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i == text.GetLength() - 1;
    }
    return false;
}

// The parameter types without the parentheses that hold the whole list; a parenthesis without
// its partner is part of a type.
CString WithoutEnclosingParentheses(CString types)
{
    for (types.Trim(); EnclosedByOnePair(types); types.Trim())
        types = types.Mid(1, types.GetLength() - 2);
    return types;
}

// The sheet's bytes, as the layout puts them.
CString SheetBytes(const FunctionSheet& sheet)
{
    const CString types = QuotedHeadings(WithoutEnclosingParentheses(sheet.ParameterTypes));

    CString text = CString(kTypesHeading) + "\r\n" + types + "\r\n\r\n";
    text += CString(kDescriptionHeading) + "\r\n" + QuotedHeadings(sheet.Description) + "\r\n\r\n";
    text += CString(kCodesHeading) + "\r\n" + QuotedHeadings(sheet.ProgramCodes) + "\r\n";
    text += CString(kReturnTypeHeading) + "\r\n" + QuotedHeadings(sheet.ReturnType) + "\r\n\r\n";
    text += CString(kIncludeHeading) + "\r\n";
    // Each item on a line of its own; the last one ends with an empty line (an empty list too).
    CString items = QuotedHeadings(sheet.IncludeSources);
    items.Trim();
    for (int pos = 0;;) {
        const int semicolon = items.Find(';', pos);
        if (semicolon < 0) {
            text += items.Mid(pos) + "\r\n\r\n";
            break;
        }
        text += items.Mid(pos, semicolon - pos) + "\r\n";
        pos = semicolon + 1;
    }
    text += CString(kNetHostHeading) + "\r\n" + QuotedHeadings(sheet.NetHost) + "\r\n\r\n";
    text += kEndHeading;
    return text;
}

// The program codes between their two headings without the line end the writer puts after
// "[%Program Codes]" and the one it puts before "[%Return Type]".
CString CodesBetweenHeadings(CString codes)
{
    if (codes.Left(2) == "\r\n")
        codes = codes.Mid(2);
    else if (codes.Left(1) == "\n")
        codes = codes.Mid(1);
    if (codes.Right(2) == "\r\n")
        codes = codes.Left(codes.GetLength() - 2);
    else if (codes.Right(1) == "\n")
        codes = codes.Left(codes.GetLength() - 1);
    return codes;
}

// The include items of the part before "[%Net Host]": one per line, and a ";" inside a line
// parts items as it does in the field; each trimmed, empty ones dropped. Text after the last line
// feed is not an item.
CString IncludeItems(CString part)
{
    CString items;
    part.TrimLeft();
    for (int lf; (lf = part.Find('\n')) >= 0;) {
        const CString line = part.Left(lf);
        part = part.Mid(lf + 1);
        part.TrimLeft();
        for (int pos = 0; pos <= line.GetLength();) {
            int semicolon = line.Find(';', pos);
            if (semicolon < 0)
                semicolon = line.GetLength();
            CString item = line.Mid(pos, semicolon - pos);
            item.Trim();
            pos = semicolon + 1;
            if (item.IsEmpty())
                continue;
            if (!items.IsEmpty())
                items += ";";
            items += item;
        }
    }
    return items;
}

// The parameter types with every item trimmed and empty items dropped.
CString TidyParameterTypes(const CString& text)
{
    CString types;
    for (int pos = 0; pos <= text.GetLength();) {
        int comma = text.Find(',', pos);
        if (comma < 0)
            comma = text.GetLength();
        CString item = text.Mid(pos, comma - pos);
        item.Trim();
        if (!item.IsEmpty()) {
            if (!types.IsEmpty())
                types += ",";
            types += item;
        }
        pos = comma + 1;
    }
    return types;
}

// The parameter types as the sheet shows them: tidied and without the pairs around the whole
// list, taken off until neither changes the text. Taking a pair off can leave empty items ("(,)"),
// and dropping empty items can leave a pair around the rest (",(a,b),"); a list read once must
// read the same after a save.
CString ReadParameterTypes(CString types)
{
    for (;;) {
        CString next = WithoutEnclosingParentheses(TidyParameterTypes(types));
        if (next == types)
            return next;
        types = next;
    }
}

FunctionSheetResult ParseSheet(const CString& text, FunctionSheet& sheet)
{
    FunctionSheet read;
    CString head, rest;
    if (!SplitAtHeading(text, kDescriptionHeading, head, rest))
        return SheetRejected;
    CString ignored, types;
    if (!SplitAtHeading(head, kTypesHeadingEnd, ignored, types))
        return SheetRejected;
    read.ParameterTypes = UnquotedHeadings(ReadParameterTypes(types));
    read.StringTableHeading = head.Find(kTypesHeading) >= 0;

    CString description;
    if (!SplitAtHeading(rest, kCodesHeading, description, rest))
        return SheetRejected;
    description.Trim();
    read.Description = UnquotedHeadings(description);

    // Each of the next two headings may be missing: the field before it stays empty and the
    // reading goes on at the heading that follows.
    CString codes;
    const BOOL bReturnType = SplitAtHeading(rest, kReturnTypeHeading, codes, rest);
    if (bReturnType)
        read.ProgramCodes = UnquotedHeadings(CodesBetweenHeadings(codes));
    CString returnType;
    const BOOL bInclude = SplitAtHeading(rest, kIncludeHeading, returnType, rest);
    if (bReturnType && bInclude) {
        returnType.Trim();
        if (!returnType.IsEmpty())
            read.ReturnType = UnquotedHeadings(returnType);
    }

    CString includePart;
    if (!SplitAtHeading(rest, kNetHostHeading, includePart, rest))
        return SheetRejected;
    if (bInclude)
        read.IncludeSources = UnquotedHeadings(IncludeItems(includePart));

    CString netHost;
    if (SplitAtHeading(rest, kEndHeading, netHost, rest)) {
        netHost.Trim();
        read.NetHost = UnquotedHeadings(netHost);
    }
    sheet = read;
    return SheetRead;
}

BOOL ChooseSheetFile(BOOL bSave, CString& path)
{
    const CString filter =
        theApp.MakeFileFilter(bSave ? "Software Process Modular" : "Coding File Directory", "modular", "modular");
    CFileDialog dlg(TRUE, "MODULAR", bSave ? "" : "*.modular", OFN_HIDEREADONLY, filter);
    const CString folder = ModularLibraryFolder() + (bSave ? "\\" : "");
    dlg.m_ofn.lpstrInitialDir = folder;
    dlg.m_ofn.lpstrTitle = bSave ? kSaveTitle : kLoadTitle;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    path = dlg.GetPathName();
    return TRUE;
}

} // namespace

BOOL WriteFunctionSheet(const CString& path, const FunctionSheet& sheet)
{
    CReplacementFile file;
    if (!file.Open(path))
        return FALSE;
    if (!WriteTextToFile(SheetBytes(sheet), file.GetStream())) {
        file.Abandon();
        return FALSE;
    }
    return file.Commit();
}

FunctionSheetResult ReadFunctionSheet(const CString& path, FunctionSheet& sheet)
{
    if (FileSize(path) > FUNCTION_SHEET_MAX_BYTES)
        return SheetCannotOpen;
    FILE* file = AfxFopen(path, "rb");
    if (!file)
        return SheetCannotOpen;
    CString text;
    ReadTextFromFile(text, FUNCTION_SHEET_MAX_BYTES, file);
    std::fclose(file);
    return ParseSheet(text, sheet);
}

CString ModularLibraryFolder()
{
    return ProgramDirectory + "\\Library\\Modular Lib";
}

BOOL ChooseSheetFileToSave(CString& path)
{
    return ChooseSheetFile(TRUE, path);
}

BOOL ChooseSheetFileToLoad(CString& path)
{
    return ChooseSheetFile(FALSE, path);
}

void SaveFunctionSheetAs(const FunctionSheet& sheet)
{
    CString path;
    if (!ChooseSheetFileToSave(path))
        return;
    if (!WriteFunctionSheet(path, sheet))
        ReportSheetFileFailure(path);
}

void ReportSheetFileFailure(const CString& path)
{
    CString name = path;
    const long long size = FileSize(path);
    if (size > FUNCTION_SHEET_MAX_BYTES) {
        CString sizeText;
        sizeText.Format(" (%lld bytes, more than the %d a sheet may have)", size, FUNCTION_SHEET_MAX_BYTES);
        name += sizeText;
    }
    CString message;
    AfxFormatString1(message, IDS_CANNOT_CREATE_FILE, name);
    AfxMessageBox(message, MB_OK);
    theApp.WriteLog(message);
}
