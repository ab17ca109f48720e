// Fuzz target trace_link: the reader of the texts a program sends over the trace link.
//
// Input: the bytes a peer sends. They are read twice, once whole and once in pieces whose sizes
// come from the input's first byte (1 to 256 bytes, varying); both readings must give the same
// texts and the same verdict, and no reading may keep more than one text's header and characters
// or give a text over the link's limit.

#include "common/TraceLinkFrames.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct Reading
{
    std::vector<CString> texts;
    BOOL ok = TRUE;
};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

Reading ReadInPieces(const uint8_t* data, size_t size, uint32_t seed)
{
    Reading reading;
    CTraceTextReader reader;
    size_t at = 0;
    while (at < size && reading.ok) {
        // A small linear congruential walk: pieces of 1 to 256 bytes.
        seed = seed * 1103515245u + 12345u;
        size_t piece = seed == 0 ? size : 1 + ((seed >> 16) % 256);
        piece = std::min(piece, size - at);
        reading.ok = reader.Take(data + at, piece, [&](const CString& text) { reading.texts.push_back(text); });
        Check(reader.PendingSize() <= 7 + kMaxTraceTextLength);
        at += piece;
    }
    return reading;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    uint32_t seed = data[0];
    ++data;
    --size;
    Reading whole;
    CTraceTextReader reader;
    whole.ok = reader.Take(data, size, [&](const CString& text) { whole.texts.push_back(text); });
    Reading pieces = ReadInPieces(data, size, seed);
    // A broken rule ends the reading at the same text, whatever the pieces.
    Check(whole.ok == pieces.ok);
    Check(whole.texts.size() == pieces.texts.size());
    for (size_t i = 0; i < whole.texts.size(); ++i) {
        Check(whole.texts[i] == pieces.texts[i]);
        Check((size_t)whole.texts[i].GetLength() <= kMaxTraceTextLength);
    }
    return 0;
}
