#include "platform/core/KeyText.h"

#include <string_view>

namespace {

// The characters taken from the ends of a key, in UTF-8. Each is a whole character: a sequence
// that begins with a lead byte (or is ASCII) never ends another character, so a match at the end
// of the text is that character and not the tail of a longer one.
const char* const kInvisibleAtEnds[] = {
    "\t", "\n", "\v", "\f", "\r", " ",
    "\xC2\x85",                                                 // U+0085 next line
    "\xC2\xA0",                                                 // U+00A0 no-break space
    "\xE1\x9A\x80",                                             // U+1680 Ogham space mark
    "\xE1\xA0\x8E",                                             // U+180E Mongolian vowel separator
    "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", // U+2000 to U+200A spaces
    "\xE2\x80\x8B", "\xE2\x80\x8C", "\xE2\x80\x8D",             // U+200B zero-width space, non-joiner, joiner
    "\xE2\x80\xA8", "\xE2\x80\xA9",                             // U+2028 line and U+2029 paragraph separator
    "\xE2\x80\xAF",                                             // U+202F narrow no-break space
    "\xE2\x81\x9F",                                             // U+205F medium mathematical space
    "\xE2\x81\xA0",                                             // U+2060 word joiner
    "\xE3\x80\x80",                                             // U+3000 ideographic space
    "\xEF\xBB\xBF",                                             // U+FEFF zero-width no-break space
};

// The length of the invisible character the text begins with (ends with, when atEnd); 0 for none.
size_t InvisibleLength(std::string_view text, bool atEnd)
{
    for (const char* character : kInvisibleAtEnds) {
        const std::string_view invisible(character);
        if (atEnd ? text.ends_with(invisible) : text.starts_with(invisible))
            return invisible.size();
    }
    return 0;
}

} // namespace

CString AfxTrimKey(const CString& key)
{
    std::string_view text(key.GetString(), (size_t)key.GetLength());
    for (size_t length; (length = InvisibleLength(text, false)) > 0;)
        text.remove_prefix(length);
    for (size_t length; (length = InvisibleLength(text, true)) > 0;)
        text.remove_suffix(length);
    return CString(text.data(), (int)text.size());
}
