#include "platform/core/Normalization.h"

#include "platform/core/NormalizationData.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The Hangul syllables are composed and decomposed by arithmetic, not by the tables.
const std::uint32_t kHangulFirst = 0xAC00, kLeadFirst = 0x1100, kVowelFirst = 0x1161, kTrailFirst = 0x11A7;
const std::uint32_t kLeadCount = 19, kVowelCount = 21, kTrailCount = 28;
const std::uint32_t kSyllableCount = kLeadCount * kVowelCount * kTrailCount;

// The code points of UTF-8 text; false for text that is no UTF-8.
bool Decode(std::string_view text, std::vector<std::uint32_t>& codes)
{
    for (size_t i = 0, length = 0; i < text.size(); i += length) {
        codes.push_back(AfxReadUtf8Char(text.substr(i), length));
        if (length == 0)
            return false;
    }
    return true;
}

void Encode(std::uint32_t code, std::string& text)
{
    if (code < 0x80) {
        text += (char)code;
    } else if (code < 0x800) {
        text += (char)(0xC0 | code >> 6);
        text += (char)(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += (char)(0xE0 | code >> 12);
        text += (char)(0x80 | ((code >> 6) & 0x3F));
        text += (char)(0x80 | (code & 0x3F));
    } else {
        text += (char)(0xF0 | code >> 18);
        text += (char)(0x80 | ((code >> 12) & 0x3F));
        text += (char)(0x80 | ((code >> 6) & 0x3F));
        text += (char)(0x80 | (code & 0x3F));
    }
}

int CombiningClass(std::uint32_t code)
{
    if (code < 0x300)
        return 0;
    const AfxCombiningRun* end = kAfxCombiningRuns + kAfxCombiningRunCount;
    const AfxCombiningRun* run =
        std::upper_bound(kAfxCombiningRuns, end, code, [](std::uint32_t c, const AfxCombiningRun& r) { return c < r.first; });
    if (run == kAfxCombiningRuns)
        return 0;
    --run;
    return code <= run->last ? run->combiningClass : 0;
}

const AfxDecomposition* DecompositionOf(std::uint32_t code)
{
    const AfxDecomposition* end = kAfxDecompositions + kAfxDecompositionCount;
    const AfxDecomposition* row =
        std::lower_bound(kAfxDecompositions, end, code, [](const AfxDecomposition& d, std::uint32_t c) { return d.code < c; });
    return row != end && row->code == code ? row : nullptr;
}

// Appends the full canonical decomposition of the character.
void Decompose(std::uint32_t code, std::vector<std::uint32_t>& out)
{
    if (code >= kHangulFirst && code < kHangulFirst + kSyllableCount) {
        const std::uint32_t index = code - kHangulFirst;
        out.push_back(kLeadFirst + index / (kVowelCount * kTrailCount));
        out.push_back(kVowelFirst + (index % (kVowelCount * kTrailCount)) / kTrailCount);
        if (index % kTrailCount != 0)
            out.push_back(kTrailFirst + index % kTrailCount);
        return;
    }
    const AfxDecomposition* row = code < 0xC0 ? nullptr : DecompositionOf(code);
    if (!row) {
        out.push_back(code);
        return;
    }
    Decompose(row->first, out);
    if (row->second != 0)
        Decompose(row->second, out);
}

// The character the two compose to; 0 for none.
std::uint32_t Compose(std::uint32_t first, std::uint32_t second)
{
    if (first >= kLeadFirst && first < kLeadFirst + kLeadCount && second >= kVowelFirst &&
        second < kVowelFirst + kVowelCount)
        return kHangulFirst + ((first - kLeadFirst) * kVowelCount + (second - kVowelFirst)) * kTrailCount;
    if (first >= kHangulFirst && first < kHangulFirst + kSyllableCount && (first - kHangulFirst) % kTrailCount == 0 &&
        second > kTrailFirst && second < kTrailFirst + kTrailCount)
        return first + (second - kTrailFirst);
    // The pairs that compose, by their two characters, made once from the decompositions.
    static const std::vector<std::pair<std::uint64_t, std::uint32_t>> pairs = [] {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> made;
        for (int i = 0; i < kAfxDecompositionCount; ++i)
            if (kAfxDecompositions[i].composes)
                made.push_back({(std::uint64_t)kAfxDecompositions[i].first << 32 | kAfxDecompositions[i].second,
                                kAfxDecompositions[i].code});
        std::sort(made.begin(), made.end());
        return made;
    }();
    const std::uint64_t wanted = (std::uint64_t)first << 32 | second;
    auto found = std::lower_bound(pairs.begin(), pairs.end(), std::make_pair(wanted, (std::uint32_t)0));
    return found != pairs.end() && found->first == wanted ? found->second : 0;
}

} // namespace

std::uint32_t AfxReadUtf8Char(std::string_view text, size_t& length)
{
    length = 0;
    if (text.empty())
        return 0;
    const unsigned char lead = (unsigned char)text[0];
    const size_t size = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                      : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (size == 0 || size > text.size())
        return 0;
    std::uint32_t code = size == 1 ? lead : lead & (0xFF >> (size + 1));
    for (size_t k = 1; k < size; ++k) {
        const unsigned char next = (unsigned char)text[k];
        if ((next & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (next & 0x3F);
    }
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[size] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    length = size;
    return code;
}

CString AfxNormalizeNfc(const CString& text)
{
    const std::string_view bytes(text.GetString(), (size_t)text.GetLength());
    // Text below U+0300 holds no character that composition or decomposition changes.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c < 0xCC; }))
        return text;
    std::vector<std::uint32_t> codes;
    if (!Decode(bytes, codes))
        return text;

    // Decomposed whole, then each run of combining marks put in the order of their classes (a
    // stable sort: marks of one class keep their order, which is part of what the text says).
    std::vector<std::uint32_t> chars;
    for (std::uint32_t code : codes)
        Decompose(code, chars);
    for (size_t begin = 0; begin < chars.size();) {
        if (CombiningClass(chars[begin]) == 0) {
            ++begin;
            continue;
        }
        size_t end = begin;
        while (end < chars.size() && CombiningClass(chars[end]) != 0)
            ++end;
        std::stable_sort(chars.begin() + (long)begin, chars.begin() + (long)end,
                         [](std::uint32_t a, std::uint32_t b) { return CombiningClass(a) < CombiningClass(b); });
        begin = end;
    }

    // Composed again: a mark joins the last starter unless a mark of its class or a higher one
    // stands between them (it is blocked), or a starter joins the one right before it.
    size_t starter = 0, kept = 0;
    bool haveStarter = false;
    int lastClass = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::uint32_t code = chars[i];
        const int cls = CombiningClass(code);
        if (haveStarter && (lastClass < cls || (lastClass == 0 && kept == starter + 1))) {
            if (const std::uint32_t composite = Compose(chars[starter], code)) {
                chars[starter] = composite;
                continue;
            }
        }
        if (cls == 0) {
            starter = kept;
            haveStarter = true;
        }
        lastClass = cls;
        chars[kept++] = code;
    }
    chars.resize(kept);

    std::string out;
    out.reserve(bytes.size());
    for (std::uint32_t code : chars)
        Encode(code, out);
    return CString(out.data(), (int)out.size());
}
