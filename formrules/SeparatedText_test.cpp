#include "model/ModelService.h"

#include <gtest/gtest.h>

TEST(SeparatedText, BlanksNextToSeparatorsAndControlCharactersGo)
{
    struct Case { const char* text; const char* first; const char* second; const char* clean; };
    const Case cases[] = {
        {"Name ( a ; b )", "(", ")", "Name(a;b)"},
        {"a -->  b  --> c", "-->", "-->", "a-->b-->c"},
        {"", "(", ")", ""},
        {"    ", "(", ")", " "},
        {"a , b ;  c", "(", ")", "a , b;c"},
        {"\xE5\x90\x8D\xE7\xA7\xB0 ( \xE7\x94\xB2 ; \xE4\xB9\x99 )", "(", ")",
         "\xE5\x90\x8D\xE7\xA7\xB0(\xE7\x94\xB2;\xE4\xB9\x99)"},
        {"a\r\nb\tc\x01 d\x1f", "(", ")", "abc d"},
        {"\r\n", "(", ")", ""},
        {"a ; b ( c )", "", "", "a;b ( c )"}, // empty separators replace nothing
    };
    for (const Case& c : cases) {
        CString text = c.text;
        theModelService.NormalizeSeparatedText(text, c.first, c.second);
        EXPECT_EQ(text, c.clean) << c.text;
    }
}
