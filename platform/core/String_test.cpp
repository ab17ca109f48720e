#include "platform/core/String.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

namespace {

// "中文" and "字": three bytes each in UTF-8.
const char* const kZhong = "\xE4\xB8\xAD";
const char* const kWen = "\xE6\x96\x87";
const char* const kZi = "\xE5\xAD\x97";

CString Cat(std::initializer_list<const char*> parts)
{
    CString s;
    for (const char* p : parts)
        s += p;
    return s;
}

} // namespace

TEST(CString, ExtractionClampsItsArguments)
{
    const CString s("abcdef");
    struct Case { int first, count; const char* mid; };
    const Case mids[] = {{0, 3, "abc"}, {2, 100, "cdef"}, {-3, 2, "ab"}, {4, -1, ""}, {6, 1, ""}, {99, 1, ""}};
    for (const Case& c : mids)
        EXPECT_EQ(s.Mid(c.first, c.count), c.mid) << c.first << "," << c.count;
    EXPECT_EQ(s.Mid(4), "ef");
    EXPECT_EQ(s.Mid(-1), "abcdef");
    EXPECT_EQ(s.Mid(10), "");
    struct Side { int n; const char* left; const char* right; };
    const Side sides[] = {{2, "ab", "ef"}, {0, "", ""}, {-1, "", ""}, {10, "abcdef", "abcdef"}};
    for (const Side& c : sides) {
        EXPECT_EQ(s.Left(c.n), c.left) << c.n;
        EXPECT_EQ(s.Right(c.n), c.right) << c.n;
    }
}

TEST(CString, FindReplaceRemoveInsertDelete)
{
    const CString s("a.b.c");
    struct Case { const char* sub; int start; int expected; };
    const Case finds[] = {{".", 0, 1}, {".", 2, 3}, {".", 4, -1}, {"b.c", 0, 2}, {"x", 0, -1},
                          {"a", -5, 0}, {"", 2, 2}, {"c", 5, -1}, {"c", 6, -1}};
    for (const Case& c : finds)
        EXPECT_EQ(s.Find(c.sub, c.start), c.expected) << c.sub << " from " << c.start;
    EXPECT_EQ(s.Find('c', 4), 4);
    EXPECT_EQ(s.Find('c', 5), -1);
    EXPECT_EQ(s.ReverseFind('.'), 3);
    EXPECT_EQ(Cat({"x", kZhong, "y"}).Find("y"), 4);

    struct Rep { const char* text; const char* from; const char* to; int n; const char* result; };
    const Rep reps[] = {{"aaa", "a", "aa", 3, "aaaaaa"}, {"aaaa", "aa", "b", 2, "bb"}, {"abc", "", "x", 0, "abc"},
                        {"a%1b%1", "%1", "", 2, "ab"}, {"abc", "x", "y", 0, "abc"}};
    for (const Rep& r : reps) {
        CString t(r.text);
        EXPECT_EQ(t.Replace(r.from, r.to), r.n) << r.text;
        EXPECT_EQ(t, r.result) << r.text;
    }
    CString t("a-b-c");
    EXPECT_EQ(t.Replace('-', '+'), 2);
    EXPECT_EQ(t.Remove('+'), 2);
    EXPECT_EQ(t, "abc");
    EXPECT_EQ(t.Insert(99, "!"), 4);
    EXPECT_EQ(t.Insert(-1, '>'), 5);
    EXPECT_EQ(t, ">abc!");
    EXPECT_EQ(t.Delete(1, 2), 3);
    EXPECT_EQ(t.Delete(2, 99), 2);
    EXPECT_EQ(t.Delete(9), 2);
    EXPECT_EQ(t, ">c");
}

TEST(CString, TrimmingAndCharacterSetsTakeWholeCharacters)
{
    struct Case { const char* text; const char* targets; const char* left; const char* right; };
    // The last sets share single bytes with the text's characters but no whole character.
    const std::string zhWen = std::string(kZhong) + kWen;
    const std::string zhZi = std::string(kZhong) + kZi;
    const Case cases[] = {
        {" \t\r\nab c \n", nullptr, "ab c \n", " \t\r\nab c"},
        {"xxaxx", "x", "axx", "xxa"},
        {"xyaxy", "yx", "axy", "xya"},
        {zhWen.c_str(), kZhong, kWen, zhWen.c_str()},
        {zhWen.c_str(), kWen, zhWen.c_str(), kZhong},
        // "\xE4" alone is no character of the text, and "\x96\x87" is no whole character either.
        {zhWen.c_str(), "\xE4\x96\x87", zhWen.c_str(), zhWen.c_str()},
    };
    for (const Case& c : cases) {
        CString l(c.text), r(c.text);
        if (c.targets) {
            l.TrimLeft(c.targets);
            r.TrimRight(c.targets);
        } else {
            l.TrimLeft();
            r.TrimRight();
        }
        EXPECT_EQ(l.Str(), std::string(c.left)) << c.text;
        EXPECT_EQ(r.Str(), std::string(c.right)) << c.text;
    }
    CString both("  x  ");
    both.Trim();
    EXPECT_EQ(both, "x");
    CString chars("--x--");
    chars.TrimLeft('-');
    chars.TrimRight('-');
    EXPECT_EQ(chars, "x");

    const CString text(zhZi.c_str());
    EXPECT_EQ(text.SpanIncluding(kZhong).Str(), std::string(kZhong));
    EXPECT_EQ(text.SpanIncluding("\xE4\xB8").Str(), "");
    EXPECT_EQ(text.SpanExcluding(kZi).Str(), std::string(kZhong));
    EXPECT_EQ(text.FindOneOf(kZi), 3);
    EXPECT_EQ(text.FindOneOf("\xAD\x97"), -1);
    EXPECT_EQ(CString("a,b;c").FindOneOf(";,"), 1);
    EXPECT_EQ(CString("abc").SpanExcluding("").Str(), "abc");
}

TEST(CString, CaseIsChangedAndIgnoredForAsciiLettersOnly)
{
    struct Case { const char* a; const char* b; int sign; };
    const Case cases[] = {{"abc", "ABC", 0}, {"abc", "ABD", -1}, {"b", "A", 1}, {"ab", "A", 1},
                          {"\xC3\xA4", "\xC3\x84", 1}, {"_", "a", -1}, {"", "", 0}};
    for (const Case& c : cases) {
        int r = CString(c.a).CompareNoCase(c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
    CString s = Cat({"aZ", kZhong, "\xC3\xA4"});
    s.MakeUpper();
    EXPECT_EQ(s, Cat({"AZ", kZhong, "\xC3\xA4"}));
    s.MakeLower();
    EXPECT_EQ(s, Cat({"az", kZhong, "\xC3\xA4"}));
    EXPECT_LT(CString("B").Compare("a"), 0); // bytewise
}

TEST(CString, BufferAccess)
{
    CString s("abc");
    char* p = s.GetBuffer(10);
    std::strcpy(p, "hello");
    s.ReleaseBuffer();
    EXPECT_EQ(s, "hello");
    EXPECT_EQ(s.GetLength(), 5);
    p = s.GetBuffer(0);
    p[1] = 'E';
    s.ReleaseBuffer(3);
    EXPECT_EQ(s, "hEl");
    p = s.GetBufferSetLength(2);
    s.ReleaseBuffer();
    EXPECT_EQ(s, "hE");
    s.GetBuffer(8);
    s.ReleaseBuffer(0);
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CString, FormatUsesTheCLocaleWhateverTheProcessLocale)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    bool other = false;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_ALL, name)) {
            other = true;
            break;
        }
    CString s;
    s.Format("%.2f|%d|%s|%g", 1.5, -3, "x", 1234567.0);
    EXPECT_STREQ(s, "1.50|-3|x|1.23457e+06");
    s.AppendFormat("[%5.1f]", -2.25);
    EXPECT_STREQ(s, "1.50|-3|x|1.23457e+06[ -2.2]");
    std::setlocale(LC_ALL, saved.c_str());
    if (!other)
        GTEST_SKIP() << "no locale with a decimal comma is installed; checked in the C locale only";
}

TEST(CString, CharacterHelpersOnChineseText)
{
    const CString s = Cat({"a", kZhong, kWen, "b"}); // a 中 文 b: bytes 0, 1-3, 4-6, 7
    struct Step { int pos; int next; int prev; };
    const Step steps[] = {{0, 1, 0}, {1, 4, 0}, {2, 4, 1}, {4, 7, 1}, {7, 8, 4}, {8, 8, 7}, {20, 8, 7}};
    for (const Step& c : steps) {
        EXPECT_EQ(NextCharPos(s, c.pos), c.next) << c.pos;
        EXPECT_EQ(PrevCharPos(s, c.pos), c.prev) << c.pos;
    }
    EXPECT_TRUE(IsLeadByte(s[1]));
    EXPECT_FALSE(IsLeadByte(s[2]));
    EXPECT_FALSE(IsLeadByte('a'));
    EXPECT_EQ(DbcsLength(s), 6);
    EXPECT_EQ(CharCount(s), 4);
    struct Prefix { int max; int expected; };
    const Prefix prefixes[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 4}, {6, 4}, {7, 7}, {8, 8}, {50, 8}};
    for (const Prefix& c : prefixes)
        EXPECT_EQ(WholeCharPrefixLength(s, c.max), c.expected) << c.max;
    CString r = s;
    r.MakeReverse();
    EXPECT_EQ(r, Cat({"b", kWen, kZhong, "a"}));
}

TEST(CString, CharacterHelpersOnBrokenSequences)
{
    // A cut-off character before "x", a stray continuation byte, a lone lead byte at the end.
    const CString s("\xE4\xB8x\x80y\xE4");
    struct Step { int pos; int next; int prev; };
    const Step steps[] = {{0, 2, 0}, {2, 3, 0}, {3, 4, 2}, {4, 5, 3}, {5, 6, 4}, {6, 6, 5}};
    for (const Step& c : steps) {
        EXPECT_EQ(NextCharPos(s, c.pos), c.next) << c.pos;
        EXPECT_EQ(PrevCharPos(s, c.pos), c.prev) << c.pos;
    }
    // Every piece counts as one character of width 2 (non-ASCII) or 1.
    EXPECT_EQ(CharCount(s), 5);
    EXPECT_EQ(DbcsLength(s), 2 + 1 + 2 + 1 + 2);
    EXPECT_EQ(WholeCharPrefixLength(s, 1), 0);
    EXPECT_EQ(WholeCharPrefixLength(s, 5), 5);
    EXPECT_EQ(NextCharPos(nullptr, 0, 0), 0);
}

TEST(CString, PairsOfTextsOrderByTheirBytes)
{
    // Pairs compare through <=>; the texts must not order by their buffers' addresses.
    for (int i = 0; i < 20; ++i) {
        std::pair<CString, CString> a{CString("b"), CString("a")};
        std::pair<CString, CString> b{CString("a"), CString("z")};
        EXPECT_TRUE(b < a);
        EXPECT_FALSE(a < b);
    }
}
