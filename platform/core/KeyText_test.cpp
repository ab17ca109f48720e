#include "platform/core/KeyText.h"

#include <gtest/gtest.h>

// A key loses what shows nothing at its ends, and only there: ASCII blanks, the blanks of
// Unicode and the zero-width characters, in any mix; a key of nothing else is empty. Characters
// that show, Chinese ones and a space inside the key among them, stay as they are.
TEST(KeyText, AKeyLosesTheCharactersAtItsEndsThatShowNothing)
{
    struct Case
    {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"Ann", "Ann"},
        {" Ann\t", "Ann"},
        {"Ann\xC2\xA0", "Ann"},                                  // a no-break space
        {"\xE2\x80\x8B" "Ann\xE2\x80\x8D", "Ann"},               // zero-width space, joiner
        {"\xE3\x80\x80" "Ann \xEF\xBB\xBF\xE2\x80\xAF", "Ann"},  // ideographic space, byte-order mark, narrow no-break
        {"\xE2\x80\x83\xE2\x81\xA0" "Ann\xE1\x9A\x80\xC2\x85", "Ann"}, // em space, word joiner, Ogham space, next line
        {"Ann Lee", "Ann Lee"},
        {"Ann\xC2\xA0Lee", "Ann\xC2\xA0Lee"},
        {"李雷\xE3\x80\x80", "李雷"},
        {"\xC2\xA0", ""},
        {"\xE2\x80\x8B", ""},
        {"\xE3\x80\x80", ""},
        {" \xE2\x80\x8B\t\xE3\x80\x80\xC2\xA0", ""},
        {"", ""},
        // The last byte of a character (U+00E0, "à") is no blank of its own.
        {"\xC3\xA0", "\xC3\xA0"},
        {"\xE2\x80\x90", "\xE2\x80\x90"},                        // a hyphen, which shows
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxTrimKey(c.typed), CString(c.kept)) << c.typed;
}
