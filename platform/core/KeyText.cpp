#include "platform/core/KeyText.h"

#include "platform/core/Normalization.h"

#include <cstdint>
#include <string_view>

namespace {

// The characters that show nothing, by ranges of code points: Unicode's White_Space, its
// Default_Ignorable_Code_Point (the zero-width characters, the soft hyphen, the marks of writing
// direction, the invisible operators, the Hangul fillers, the variation selectors, the tags) and
// the braille blank, which looks like a space and is no letter of any word.
struct Range
{
    std::uint32_t first, last;
};
const Range kInvisible[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020},   // tab, line breaks, the blank
    {0x0085, 0x0085},                     // next line
    {0x00A0, 0x00A0},                     // no-break space
    {0x00AD, 0x00AD},                     // soft hyphen
    {0x034F, 0x034F},                     // combining grapheme joiner
    {0x061C, 0x061C},                     // Arabic letter mark
    {0x115F, 0x1160},                     // Hangul choseong and jungseong fillers
    {0x1680, 0x1680},                     // Ogham space mark
    {0x17B4, 0x17B5},                     // Khmer inherent vowels
    {0x180B, 0x180F},                     // Mongolian variation selectors and vowel separator
    {0x2000, 0x200F},                     // the spaces of typesetting, zero-width space to right-to-left mark
    {0x2028, 0x202F},                     // line and paragraph separators, direction embeddings, narrow no-break space
    {0x205F, 0x206F},                     // medium mathematical space, word joiner, invisible operators, direction isolates
    {0x2800, 0x2800},                     // braille pattern blank
    {0x3000, 0x3000},                     // ideographic space
    {0x3164, 0x3164},                     // Hangul filler
    {0xFE00, 0xFE0F},                     // variation selectors
    {0xFEFF, 0xFEFF},                     // zero-width no-break space, the byte-order mark
    {0xFFA0, 0xFFA0},                     // halfwidth Hangul filler
    {0xFFF0, 0xFFF8},                     // unassigned, ignorable by default
    {0x1BCA0, 0x1BCA3},                   // shorthand format controls
    {0x1D173, 0x1D17A},                   // musical symbol format controls
    {0xE0000, 0xE0FFF},                   // tags and variation selectors supplement
};

bool IsInvisible(std::uint32_t code)
{
    for (const Range& range : kInvisible)
        if (code >= range.first && code <= range.last)
            return true;
    return false;
}

// The length of the invisible character the text begins with (ends with, when atEnd); 0 for none.
// At the end, the character begins at the last byte that is no continuation byte.
size_t InvisibleLength(std::string_view text, bool atEnd)
{
    if (text.empty())
        return 0;
    size_t start = 0;
    if (atEnd) {
        start = text.size() - 1;
        while (start > 0 && text.size() - start < 4 && ((unsigned char)text[start] & 0xC0) == 0x80)
            --start;
    }
    size_t length = 0;
    const std::uint32_t code = AfxReadUtf8Char(text.substr(start), length);
    if (length == 0 || (atEnd && start + length != text.size()))
        return 0;
    return IsInvisible(code) ? length : 0;
}

} // namespace

CString AfxTrimKey(const CString& key)
{
    std::string_view text(key.GetString(), (size_t)key.GetLength());
    for (size_t length; (length = InvisibleLength(text, false)) > 0;)
        text.remove_prefix(length);
    for (size_t length; (length = InvisibleLength(text, true)) > 0;)
        text.remove_suffix(length);
    return AfxNormalizeNfc(CString(text.data(), (int)text.size()));
}
