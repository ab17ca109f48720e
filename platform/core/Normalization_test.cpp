#include "platform/core/Normalization.h"

#include <gtest/gtest.h>

// Canonically equal texts come out as one: composed where Unicode composes (also Hangul, by
// arithmetic), the combining marks in the order of their classes, a character that Unicode keeps
// out of composition left decomposed, a singleton replaced by its twin. What only looks alike
// (full-width, Cyrillic) and what is no UTF-8 stays as it is.
TEST(Normalization, CanonicallyEqualTextsBecomeOne)
{
    struct Case
    {
        const char* text;
        const char* composed;
    };
    const Case cases[] = {
        {"Zoe\xCC\x88", "Zo\xC3\xAB"},                           // e and a combining diaeresis
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},
        {"\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", "\xED\x95\x9C"}, // Hangul jamo to a syllable
        {"a\xCC\xA3\xCC\x82", "\xE1\xBA\xAD"},                   // dot below, then circumflex
        {"a\xCC\x82\xCC\xA3", "\xE1\xBA\xAD"},                   // the same marks the other way round
        {"\xE1\xB8\x8B\xCC\xA3", "\xE1\xB8\x8D\xCC\x87"},         // d with dot above, dot below
        {"e\xCC\x81\xCC\x81", "\xC3\xA9\xCC\x81"},               // a second acute is blocked
        {"A\xCC\x84\xCC\x88", "\xC4\x80\xCC\x88"},
        {"\xE0\xA5\x98", "\xE0\xA4\x95\xE0\xA4\xBC"},             // an exclusion stays decomposed
        {"\xE2\x84\xA6", "\xCE\xA9"},                             // the ohm sign is omega
        {"\xE2\x84\xAB", "\xC3\x85"},                             // the angstrom sign is A with a ring
        {"\xE0\xAD\x87\xE0\xAC\xBE", "\xE0\xAD\x8B"},             // two starters that compose
        {"\xEF\xBC\xA1", "\xEF\xBC\xA1"},                         // a full-width A
        {"\xD0\x90", "\xD0\x90"},                                 // a Cyrillic A
        {"\xCC\x88" "a", "\xCC\x88" "a"},                         // a mark with nothing before it
        {"Ann", "Ann"},
        {"", ""},
        {"e\xCC\x88\xFF", "e\xCC\x88\xFF"},                       // no UTF-8
        {"e\xCC", "e\xCC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxNormalizeNfc(c.text), CString(c.composed)) << c.text;
}
