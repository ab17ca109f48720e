#include "platform/core/Normalization.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Whether the text is well-formed UTF-8 (no stray or missing continuation byte, no overlong form,
// no surrogate, nothing past U+10FFFF).
bool IsUtf8(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const int32_t length = (int32_t)text.size();
    for (int32_t i = 0; i < length;) {
        UChar32 code;
        U8_NEXT(bytes, i, length, code);
        if (code < 0)
            return false;
    }
    return true;
}

} // namespace

CString AfxNormalizeNfc(const CString& text)
{
    const std::string_view bytes(text.GetString(), (size_t)text.GetLength());
    // Text below U+0300 holds no character that composition or decomposition changes.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c < 0xCC; }))
        return text;
    if (!IsUtf8(bytes))
        return text;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return text;
    std::string out;
    icu::StringByteSink<std::string> sink(&out, (int32_t)bytes.size());
    nfc->normalizeUTF8(0, icu::StringPiece(bytes.data(), (int32_t)bytes.size()), sink, nullptr, status);
    if (U_FAILURE(status))
        return text;
    return CString(out.data(), (int)out.size());
}
