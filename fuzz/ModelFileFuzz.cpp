// Fuzz target model_file: the copy of a model file, scrambled ("???" or "MDL" first) or plain,
// to the working database, and back.
//
// Input: the bytes of a model file (an options line may come first, see FuzzSupport.h). It is
// copied to a working database; the working database is copied back to a model file and that
// again to a working database, which must hold the same bytes as the first.

#include "common/FileUtilities.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    const CString model = FuzzFolder() + "model.mdl";
    const CString working = FuzzFolder() + "working.mdb";
    const CString stored = FuzzFolder() + "stored.mdl";
    const CString again = FuzzFolder() + "again.mdb";
    WriteFuzzFile(model, input.Content());
    try {
        if (!CopyFromModelFile(model, working))
            std::abort();
        std::string plain = ReadFuzzFile(working);
        // A working database that itself begins with the scrambled marker would be taken for a
        // scrambled model and copied unchanged; a real database never does.
        if (plain.compare(0, 3, "???") != 0) {
            if (!CopyToModelFile(working, stored) || !CopyFromModelFile(stored, again))
                std::abort();
            if (ReadFuzzFile(again) != plain)
                std::abort();
        }
    } catch (const FuzzProgramExit&) {
    }
    return 0;
}
