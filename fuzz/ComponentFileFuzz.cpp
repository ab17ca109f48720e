// Fuzz target component_file: the reader of component files, scrambled ("???" or "MDL" first)
// or plain.
//
// Input: the bytes of a component file (an options line may come first, see FuzzSupport.h). The
// file is read; then what it holds is written back and read again, which must give the same
// text: the reader and the writer are each other's inverse for every text that does not itself
// begin with the scrambled marker (such a text is taken to be scrambled already).

#include "common/OrvoApp.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/Path.h"

#include <cstdlib>

namespace {

FILE* OpenOrAbort(const CString& path, const char* mode)
{
    FILE* file = AfxFopen(path, mode);
    if (!file)
        std::abort();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    const CString path = FuzzFolder() + "component.comp";
    const CString copy = FuzzFolder() + "copy.comp";
    WriteFuzzFile(path, input.Content());
    try {
        CString text;
        if (!theApp.ReadComponentFile(text, OpenOrAbort(path, "rb")))
            std::abort();
        if (text.Find('\0') >= 0)
            std::abort(); // the reader drops NUL bytes
        if (text.Left(3) != "???") {
            if (!theApp.WriteComponentFile(text, OpenOrAbort(copy, "wb")))
                std::abort();
            CString again;
            if (!theApp.ReadComponentFile(again, OpenOrAbort(copy, "rb")) || again != text)
                std::abort();
        }
    } catch (const FuzzProgramExit&) {
    }
    return 0;
}
