#include "common/TextConversions.h"

#include "platform/ui/MessageBox.h"
#include "testing/MessageBoxScript.h"
#include "testing/ProgramExit.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>

namespace {

const char* const kChinese = "\xE4\xB8\xAD\xE6\x96\x87"; // two Chinese characters

CString Chinese(const char* before, const char* after = "")
{
    return CString(before) + kChinese + after;
}

} // namespace

TEST(TextConversions, LongToTextWritesSignOnlyInRadix10)
{
    struct Case { long value; int radix; const char* text; };
    const Case cases[] = {
        {0, 10, "0"},
        {-15, 10, "-15"},
        {2147483647, 10, "2147483647"},
        {-2147483647L - 1, 10, "-2147483648"},
        {255, 16, "ff"},
        {35, 36, "z"},
        {-1, 2, "11111111111111111111111111111111"},
        {-1, 16, "ffffffff"},
        {-255, 16, "ffffff01"},
        {5, 2, "101"},
    };
    for (const Case& c : cases) {
        CString text = "old";
        EXPECT_STREQ(LongToText(c.value, c.radix, text), c.text) << c.value << " radix " << c.radix;
        EXPECT_STREQ(text, c.text);
    }
    CString text;
    EXPECT_STREQ(AssignIntText(-42, text), "-42");
    EXPECT_STREQ(IntToText(0), "0");
    EXPECT_STREQ(IntToText(-15), "-15");
}

TEST(TextConversions, NumberAndIntegerTests)
{
    struct Case { CString text; BOOL isNumber; BOOL isInteger; };
    const Case cases[] = {
        {"12", TRUE, TRUE},
        {"+12", TRUE, TRUE},
        {"-12", TRUE, TRUE},
        {"- 12", TRUE, FALSE},
        {"1.5", TRUE, FALSE},
        {"  7  ", TRUE, TRUE},
        {"\t7\r\n", TRUE, TRUE},
        {"12 ", TRUE, TRUE},
        {Chinese("12"), TRUE, FALSE},
        {Chinese("12 ", " "), TRUE, FALSE},
        {Chinese("-", "12"), TRUE, FALSE}, // blank-like characters may stand between sign and digits
        {"", FALSE, FALSE},
        {"   ", FALSE, FALSE},
        {"-", FALSE, TRUE},
        {"+", FALSE, TRUE},
        {".5", FALSE, FALSE},
        {"5.", FALSE, FALSE},
        {"5. ", FALSE, FALSE},
        {"1.2.3", FALSE, FALSE},
        {"1e5", FALSE, FALSE},
        {"0x10", FALSE, FALSE},
        {"5 a", FALSE, FALSE},
        {"12 3", FALSE, FALSE},
        {"4 2", FALSE, FALSE},
        {"12abc", FALSE, FALSE},
        {Chinese(""), FALSE, FALSE},
        {Chinese("12", "x"), FALSE, FALSE},
        {"--1", FALSE, FALSE},
        {"1\x7f", FALSE, FALSE}, // DEL is no blank
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsNumberText(c.text), c.isNumber) << "[" << c.text.GetString() << "]";
        EXPECT_EQ(IsIntegerText(c.text), c.isInteger) << "[" << c.text.GetString() << "]";
    }
}

TEST(TextConversions, IdTextsAreTrimmedDecimalIntegersWithoutALoneSign)
{
    struct Case { const char* text; BOOL isId; const char* trimmed; };
    const Case cases[] = {
        {" 12 ", TRUE, "12"}, {"-1", TRUE, "-1"}, {"-", FALSE, "-"}, {"+5", FALSE, "+5"},
        {"", FALSE, ""}, {"1 2", FALSE, "1 2"}, {"12a", FALSE, "12a"}, {"a'b", FALSE, "a'b"},
        {"12345678901", TRUE, "12345678901"}, {"123456789012", FALSE, "123456789012"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_EQ(IsIdText(text), c.isId) << "[" << c.text << "]";
        EXPECT_STREQ(text.GetString(), c.trimmed);
    }
}

// A node name goes into a filter as its id's decimal text only: whatever else it holds reads as 0.
TEST(TextConversions, ANodeNamesIdTextIsItsNumberAndNothingElse)
{
    struct Case { const char* name; const char* idText; };
    const Case cases[] = {
        {"12", "12"}, {"-4", "-4"}, {"Order", "0"}, {"", "0"}, {"12 OR 1=1", "0"}, {"3000000000", "3000000000"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(GraphicsNameIdText(c.name), c.idText) << c.name;
}

// Only ASCII letters change case: the bytes of a Chinese character stay whole.
TEST(TextConversions, EndingsAndTheSmallLettersOfAText)
{
    EXPECT_STREQ(LowerCaseText("Button SAVE 客"), "button save 客");
    struct Ending { const char* text; const char* ending; BOOL ends; };
    const Ending endings[] = {
        {"Order.h", ".h", TRUE}, {"Order.cpp", ".h", FALSE}, {".h", ".h", TRUE}, {"h", ".h", FALSE}, {"x", "", TRUE},
    };
    for (const Ending& c : endings)
        EXPECT_EQ(EndsWith(c.text, c.ending), c.ends) << c.text << " " << c.ending;
}

TEST(TextConversions, ConversionsOfNumberTextsAskNothing)
{
    MessageBoxScript boxes;
    struct Case { CString text; long value; double dvalue; };
    const Case cases[] = {
        {"12", 12, 12.0},
        {" -7 ", -7, -7.0},
        {"1.9", 1, 1.9},
        {"- 12", 0, 0.0}, // the blank stops the digits of the run-time conversion
        {Chinese("12 "), 12, 12.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToLong(c.text), c.value) << c.text.GetString();
        EXPECT_EQ(TextToInt(c.text), (int)c.value) << c.text.GetString();
        EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.dvalue) << c.text.GetString();
        long value = 99;
        EXPECT_TRUE(TryTextToLong(c.text, value));
        EXPECT_EQ(value, c.value);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(TextConversions, TextsThatAreNoNumberAskTheUser)
{
    const CString texts[] = {"", "-", "5.", ".5", "12 3", Chinese(""), "abc"};
    for (const CString& text : texts) {
        SCOPED_TRACE(text.GetString());
        MessageBoxScript boxes;
        // Quiet conversions report nothing.
        long value = 99;
        EXPECT_FALSE(TryTextToLong(text, value));
        EXPECT_EQ(value, 99);
        EXPECT_EQ(TextToDouble(text), 0.0);
        EXPECT_TRUE(boxes.Boxes().empty());

        // Yes goes on with 0.
        boxes.Answer(IDYES);
        EXPECT_EQ(TextToLong(text), 0);
        boxes.Answer(IDYES);
        EXPECT_EQ(TextToInt(text), 0);
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[0].text,
                  "Error ! The following string does not represent a number: " + text +
                      "\nDo you want continue ?");
        EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, MB_YESNO);

        // No ends the program with code 0.
        boxes.Answer(IDNO);
        EXPECT_EQ(CatchProgramExit([&] { TextToLong(text); }), 0);
        boxes.Answer(IDNO);
        EXPECT_EQ(CatchProgramExit([&] { TextToInt(text); }), 0);
    }
}

TEST(TextConversions, DoubleToText)
{
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {0.0, "0.0"},
        {5.0, "5.0"},
        {0.5, "0.5"},
        {1.5, "1.5"},
        {-2.5, "-2.5"},
        {-0.25, "-0.25"},
        {100.0, "100.0"},
        {-100.0, "-100.0"},
        {3.999999999, "4.0"},
        {-3.999999999, "-4.0"},
        {9.999999999, "10.0"},
        {-9.999999999, "-10.0"},
        {0.9999999999, "1.0"},
        {1.123456780001, "1.12345678"},
        {1.123456789, "1.12345679"},   // nine at the ninth place rounds the eighth up
        {1.1234567, "1.1234567"},
        {123456789012.5, "123456789012.5"},
        {1e25, "10000000000000000906000000.0"}, // past twenty digits: zeros, then the point
        {0.05, "0.05"},
        {-0.001, "-0.001"},
        {0.0123456789, "0.0123456789"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(DoubleToText(c.value), c.text) << c.value;
    // Small values read back as the same value.
    for (double v : {0.1 / 3, 1e-9, 2.5e-300, DBL_MIN})
        EXPECT_EQ(TextToDouble(DoubleToText(v)), v) << DoubleToText(v).GetString();
}

TEST(TextConversions, CopyTextToBufferTerminates)
{
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    CopyTextToBuffer(Chinese("a"), buffer);
    EXPECT_STREQ(buffer, Chinese("a").GetString());
}
