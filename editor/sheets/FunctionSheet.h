#pragma once
// Function sheets: the ".modular" files of the function library under the program folder's
// "\Library\Modular Lib", each describing one reusable function (parameter types, description,
// program codes, return type, include lines and net host). One writer and one reader serve every
// dialog that keeps sheets; the file dialogs and the failure message they share live here too.
//
// A sheet is UTF-8 text with CR LF line ends and no header line:
//
//   [%String Table And Parameter Type List]<CRLF>UINT,CString<CRLF><CRLF>
//   [%Description]<CRLF>...<CRLF><CRLF>
//   [%Program Codes]<CRLF>...<CRLF>
//   [%Return Type]<CRLF>bool<CRLF><CRLF>
//   [%Include Source]<CRLF>item<CRLF>...last item<CRLF><CRLF>
//   [%Net Host]<CRLF>...<CRLF><CRLF>
//   [%End]

#include "platform/core/String.h"

// The largest sheet the reader takes whole; a larger file is refused rather than cut.
#define FUNCTION_SHEET_MAX_BYTES (1024 * 1024)

struct FunctionSheet
{
    CString ParameterTypes; // joined with ","
    CString Description;
    CString ProgramCodes;
    CString ReturnType = "bool";
    CString IncludeSources; // joined with ";"
    CString NetHost;
    // Whether the types stand under the complete "[%String Table And Parameter Type List]"
    // heading (a sheet whose first parameter is a string-table message); set by the reader.
    BOOL StringTableHeading = FALSE;
};

enum FunctionSheetResult
{
    SheetRead,
    SheetCannotOpen, // no such file, not readable, or larger than FUNCTION_SHEET_MAX_BYTES
    SheetRejected,   // a heading the reading needs is missing
};

// Writes the sheet in place of the file: the new bytes go to a temporary file beside it, which
// replaces the file only once it is complete. FALSE (the old file untouched, no temporary file
// left) when the folder is missing, the disk is full or the file may not be replaced.
BOOL WriteFunctionSheet(const CString& path, const FunctionSheet& sheet);

// Reads a whole sheet into the record (every field is set). The program codes come back exactly
// as they were written. A missing "[%Return Type]" or "[%Include Source]" leaves the field before
// it empty ("bool" for the return type) and the reading goes on at the next heading found.
FunctionSheetResult ReadFunctionSheet(const CString& path, FunctionSheet& sheet);

// The library folder, the program folder followed by "\Library\Modular Lib".
CString ModularLibraryFolder();

// The file dialogs of the sheet keepers: saving starts with an empty name, loading with
// "*.modular", both in the library folder. TRUE with the chosen path after OK.
BOOL ChooseSheetFileToSave(CString& path);
BOOL ChooseSheetFileToLoad(CString& path);

// Asks for a file in the library folder and writes the sheet there; a file that cannot be
// written gets message 1662. Nothing happens when the dialog is cancelled.
void SaveFunctionSheetAs(const FunctionSheet& sheet);

// Message 1662 for a sheet file that cannot be written or read, shown and written to the error
// log; a file too large to read is named with its size.
void ReportSheetFileFailure(const CString& path);
