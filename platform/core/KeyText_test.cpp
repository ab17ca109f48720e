#include "platform/core/KeyText.h"

#include <gtest/gtest.h>

#include <string>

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
        {"Ann\xFF", "Ann\xFF"},                                  // no UTF-8 at the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxTrimKey(c.typed), CString(c.kept)) << c.typed;
}

// Each character that shows nothing, beyond the blanks: after a key and before it it is no part
// of the key, alone it is an empty key.
TEST(KeyText, EveryCharacterThatShowsNothingIsNoPartOfAKey)
{
    const char* const invisible[] = {
        "\xC2\xAD",                                  // U+00AD soft hyphen
        "\xCD\x8F",                                  // U+034F combining grapheme joiner
        "\xD8\x9C",                                  // U+061C Arabic letter mark
        "\xE1\x85\x9F", "\xE1\x85\xA0",              // U+115F, U+1160 Hangul fillers
        "\xE1\xA0\x8B", "\xE1\xA0\x8E",              // U+180B variation selector, U+180E vowel separator
        "\xE2\x80\x8C",                              // U+200C zero-width non-joiner
        "\xE2\x80\x8E", "\xE2\x80\x8F",              // U+200E, U+200F marks of direction
        "\xE2\x80\xAA", "\xE2\x80\xAB", "\xE2\x80\xAC", "\xE2\x80\xAD", "\xE2\x80\xAE", // U+202A to U+202E
        "\xE2\x81\xA0", "\xE2\x81\xA1", "\xE2\x81\xA2", "\xE2\x81\xA3", "\xE2\x81\xA4", // U+2060 to U+2064
        "\xE2\x81\xA6", "\xE2\x81\xAF",              // U+2066 isolate, U+206F nominal digit shapes
        "\xE2\xA0\x80",                              // U+2800 braille blank
        "\xE3\x85\xA4",                              // U+3164 Hangul filler
        "\xEF\xB8\x8F",                              // U+FE0F variation selector
        "\xEF\xBE\xA0",                              // U+FFA0 halfwidth Hangul filler
        "\xF0\x9B\xB2\xA0",                          // U+1BCA0 shorthand letter overlap
        "\xF3\xA0\x80\x81", "\xF3\xA0\x81\xBF",      // U+E0001 language tag, U+E007F cancel tag
    };
    for (const char* character : invisible) {
        const std::string c = character;
        EXPECT_EQ(AfxTrimKey(("Ann" + c).c_str()), CString("Ann")) << c;
        EXPECT_EQ(AfxTrimKey((c + "Ann" + c + " ").c_str()), CString("Ann")) << c;
        EXPECT_EQ(AfxTrimKey((c + c).c_str()), CString("")) << c;
    }
}

// A key is kept in one normal form: typed composed or with combining marks it is one key. Letters
// that only look like others stay what they are.
TEST(KeyText, AKeyIsOneKeyHoweverItsLettersAreComposed)
{
    EXPECT_EQ(AfxTrimKey("Zoe\xCC\x88"), CString("Zo\xC3\xAB"));
    EXPECT_EQ(AfxTrimKey(" Zo\xC3\xAB\xE2\x80\x8E"), CString("Zo\xC3\xAB"));
    EXPECT_EQ(AfxTrimKey("\xEF\xBC\xA1nn"), CString("\xEF\xBC\xA1nn")); // a full-width A
    EXPECT_EQ(AfxTrimKey("\xD0\x90nn"), CString("\xD0\x90nn"));         // a Cyrillic A
}

// A name loses at its ends what a key loses, and keeps its letters as typed: a name is not put
// into a normal form.
TEST(KeyText, ANameIsTrimmedAsAKeyButNotNormalized)
{
    EXPECT_EQ(AfxTrimName("Remark \xE2\x80\x8B"), CString("Remark"));
    EXPECT_EQ(AfxTrimName("\xE2\xA0\x80Zoe\xCC\x88\xC2\xA0"), CString("Zoe\xCC\x88"));
    EXPECT_EQ(AfxTrimName("\xE3\x80\x80"), CString(""));
}
