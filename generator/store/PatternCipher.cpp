#include "generator/store/PatternCipher.h"

#include <algorithm>
#include <memory>

namespace {

// The digits in the order of their values 0 to 15.
const char kDigitOrder[] = "c3a95f0e71b8d624";
// The value that stands for the pair before the first one.
constexpr unsigned char kChainStart = 0x5B;

unsigned char DigitValue(char c)
{
    for (int v = 0; v < 16; ++v)
        if (kDigitOrder[v] == c)
            return (unsigned char)v;
    return 0;
}

unsigned char KeyByte(const CString& key, int index)
{
    return key.IsEmpty() ? 0 : (unsigned char)key[index % key.GetLength()];
}

} // namespace

CString EncipherPatternText(const CString& text, const CString& key)
{
    CString stored;
    std::string& out = stored.Str();
    out.reserve((size_t)text.GetLength() * 2);
    unsigned char previous = kChainStart;
    for (int i = 0; i < text.GetLength(); ++i) {
        unsigned char pair = (unsigned char)text[i] ^ KeyByte(key, i) ^ previous;
        out += kDigitOrder[pair >> 4];
        out += kDigitOrder[pair & 0x0F];
        previous = pair;
    }
    return stored;
}

CString DecipherPatternText(const CString& stored, const CString& key)
{
    const int pairs = std::min((stored.GetLength() + 1) / 2, kDecipherBufferSize);
    std::unique_ptr<char[]> buffer(new char[(size_t)pairs + 1]);
    unsigned char previous = kChainStart;
    int length = 0;
    for (; length < pairs; ++length) {
        unsigned char pair = (unsigned char)(DigitValue(stored[2 * length]) << 4);
        if (2 * length + 1 < stored.GetLength())
            pair |= DigitValue(stored[2 * length + 1]);
        char byte = (char)(pair ^ KeyByte(key, length) ^ previous);
        previous = pair;
        if (byte == '\0')
            break;
        buffer[length] = byte;
    }
    return CString(buffer.get(), length);
}
