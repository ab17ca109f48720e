// Fuzz target function_sheet: the reader of function sheets (".modular" files of the function
// library) and its writer.
//
// Input: the bytes of a sheet (an options line may come first, see FuzzSupport.h). A sheet that
// reads is written back and read again, which must give every field as it was read: whatever a
// sheet can hold, its texts survive a save and a load.

#include "editor/sheets/FunctionSheet.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    const CString path = FuzzFolder() + "sheet.modular";
    const CString copy = FuzzFolder() + "copy.modular";
    WriteFuzzFile(path, input.Content());
    FunctionSheet sheet;
    if (ReadFunctionSheet(path, sheet) != SheetRead)
        return 0;
    if (!WriteFunctionSheet(copy, sheet))
        std::abort();
    FunctionSheet again;
    if (ReadFunctionSheet(copy, again) != SheetRead)
        std::abort();
    if (again.ParameterTypes != sheet.ParameterTypes || again.Description != sheet.Description ||
        again.ProgramCodes != sheet.ProgramCodes || again.ReturnType != sheet.ReturnType ||
        again.IncludeSources != sheet.IncludeSources || again.NetHost != sheet.NetHost)
        std::abort();
    return 0;
}
