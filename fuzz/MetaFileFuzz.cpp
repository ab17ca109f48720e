// Fuzz target meta_file: the reader of enhanced metafiles (the pictures the diagram views export
// and preview), the conversion of a picture into a Windows metafile and the replay of its drawing
// that the conversion makes.
//
// Input: the bytes of an ".emf" file (an options line may come first, see FuzzSupport.h). A
// picture the reader calls valid converts; nothing is read outside the file's bytes.

#include "fuzz/FuzzSupport.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/MetaFile.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    const CString path = FuzzFolder() + "picture.emf";
    WriteFuzzFile(path, input.Content());
    const EnhMetaFileInfo info = AfxReadEnhMetaFile(path);
    if (HENHMETAFILE hemf = GetEnhMetaFile(path)) {
        const UINT bytes = GetWinMetaFileBits(hemf, 0, nullptr, MM_TEXT, nullptr);
        if (info.valid && bytes == 0)
            std::abort();
        if (bytes > 0) {
            std::vector<BYTE> bits(bytes);
            if (GetWinMetaFileBits(hemf, bytes, bits.data(), MM_TEXT, nullptr) != bytes)
                std::abort();
        }
        DeleteEnhMetaFile(hemf);
    }
    return 0;
}
