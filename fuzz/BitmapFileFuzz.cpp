// Fuzz target bitmap_file: the readers of picture files the program loads, the bitmap decoder and
// the cursor check, each fed the same bytes.
//
// Input: the bytes of a file (an options line may come first, see FuzzSupport.h). A bitmap that
// decodes must hold exactly the pixels its size names, and no more pixels than its bytes can
// describe; everything else is refused without reading past the bytes.

#include "fuzz/FuzzSupport.h"
#include "platform/gdi/BmpFile.h"
#include "platform/ui/CursorFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    const std::string_view bytes = input.Content();
    BitmapPixels pixels;
    if (AfxDecodeBmp(bytes.data(), bytes.size(), pixels)) {
        const size_t count = (size_t)pixels.width * (size_t)pixels.height;
        if (pixels.width <= 0 || pixels.height <= 0 || pixels.pixels.size() != count)
            std::abort();
        // The densest data: one bit a pixel uncompressed, 255 pixels for each two bytes of runs.
        if (count > bytes.size() * 255)
            std::abort();
    } else if (!pixels.pixels.empty()) {
        std::abort();
    }
    AfxIsCursorFile(bytes.data(), bytes.size());
    return 0;
}
