// The conversions of a generated program (theCnv), compiled from their patterns: each conversion
// both ways, the macro forms and the display formats, as tables of cases.

#include "stdafx.h"
#include "_convert.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string S(const CString& text)
{
    return text.GetString();
}

TEST(GeneratedConvert, QuoteStringDoublesEverySingleQuote)
{
    const struct
    {
        const char* text;
        const char* quoted;
    } cases[] = {{"O'Brien", "O''Brien"}, {"", ""}, {"'", "''"}, {"'''", "''''''"}, {"plain", "plain"}};
    for (const auto& c : cases)
        EXPECT_EQ(S(theCnv.Quote_String(c.text)), c.quoted) << c.text;
}

TEST(GeneratedConvert, TextsAndNumbersBothWays)
{
    EXPECT_EQ(S(theCnv.Long_To_String(-42)), "-42");
    EXPECT_EQ(theCnv.String_To_Long("-42"), -42);
    EXPECT_EQ(theCnv.String_To_Long("12abc"), 12);
    EXPECT_EQ(theCnv.String_To_Long("abc"), 0);
    EXPECT_EQ(S(theCnv.Integer_To_String(7)), "7");
    EXPECT_EQ(theCnv.String_To_Integer("7"), 7);
    EXPECT_EQ(S(theCnv.Double_To_String(2.5)), "2.5");
    EXPECT_DOUBLE_EQ(theCnv.String_To_Double("2.5"), 2.5);
    EXPECT_EQ(S(theCnv.Char_To_String('x')), "x");
    EXPECT_EQ(theCnv.String_To_Char("xyz"), 'x');
    EXPECT_EQ(theCnv.String_To_Char(""), 0);
    EXPECT_EQ(S(theCnv.Char_To_String(0)), "");
}

TEST(GeneratedConvert, TruthValuesBothWays)
{
    const struct
    {
        const char* text;
        BOOL value;
    } texts[] = {{"TRUE", TRUE}, {"true", TRUE}, {"Yes", TRUE}, {"1", TRUE}, {"-2.5", TRUE},
                 {"FALSE", FALSE}, {"no", FALSE}, {"0", FALSE}, {"", FALSE}};
    for (const auto& c : texts)
        EXPECT_EQ(theCnv.String_To_BOOL(c.text), c.value) << c.text;
    EXPECT_EQ(S(theCnv.BOOL_To_String(TRUE)), "TRUE");
    EXPECT_EQ(S(theCnv.Bool_To_String(FALSE)), "FALSE");
    for (BOOL b : {TRUE, FALSE}) {
        EXPECT_EQ(theCnv.String_To_BOOL(theCnv.BOOL_To_String(b)), b);
        EXPECT_EQ(theCnv.Long_To_BOOL(theCnv.BOOL_To_Long(b)), b);
        EXPECT_EQ(theCnv.Integer_To_BOOL(theCnv.BOOL_To_Integer(b)), b);
        EXPECT_EQ(theCnv.Double_To_BOOL(theCnv.BOOL_To_Double(b)), b);
        EXPECT_EQ(theCnv.Char_To_BOOL(theCnv.BOOL_To_Char(b)), b);
    }
}

TEST(GeneratedConvert, NumbersAndCharactersBothWays)
{
    // Whole numbers from numbers are their integral part, towards zero.
    EXPECT_EQ(theCnv.Double_To_Long(2.9), 2);
    EXPECT_EQ(theCnv.Double_To_Integer(-2.9), -2);
    EXPECT_DOUBLE_EQ(theCnv.Long_To_Double(3), 3.0);
    EXPECT_DOUBLE_EQ(theCnv.Integer_To_Double(-3), -3.0);
    EXPECT_EQ(theCnv.Long_To_Integer(5), 5);
    EXPECT_EQ(theCnv.Integer_To_Long(5), 5);
    EXPECT_EQ(theCnv.Char_To_Long(theCnv.Long_To_Char(65)), 65);
    EXPECT_EQ(theCnv.Char_To_Integer(theCnv.Integer_To_Char(66)), 66);
    EXPECT_DOUBLE_EQ(theCnv.Char_To_Double(theCnv.Double_To_Char(67.0)), 67.0);
}

TEST(GeneratedConvert, TimesBothWays)
{
    CTime t = theCnv.String_To_DateTime("2024-03-09 14:30:05");
    EXPECT_EQ(S(theCnv.DateTime_To_String(t)), "2024-03-09 14:30:05");
    EXPECT_EQ(S(theCnv.DateTime_To_String(theCnv.String_To_CTime("2024-03-09"))), "2024-03-09 00:00:00");
    EXPECT_EQ(S(theCnv.DateTime_To_String(theCnv.String_To_DateTime("not a date"))), "");
    EXPECT_EQ(theCnv.Long_To_CTime(theCnv.CTime_To_Long(t)).GetTime(), t.GetTime());
    EXPECT_EQ(theCnv.Integer_To_CTime(theCnv.CTime_To_Integer(t)).GetTime(), t.GetTime());
    EXPECT_EQ(theCnv.Double_To_CTime(theCnv.CTime_To_Double(t)).GetTime(), t.GetTime());
    EXPECT_TRUE(theCnv.CTime_To_BOOL(t));
}

TEST(GeneratedConvert, MacroFormsAndDisplayFormats)
{
    // The forms of Integer with a doubled I; the others are functions of the user calculation
    // library, made from the declarations.
    EXPECT_EQ(S(_IINTEGER_TO_STRING(12)), "12");
    EXPECT_EQ(_IINTEGER_TO_BOOL(0), FALSE);
    EXPECT_EQ(_IINTEGER_TO_CHAR(65), 'A');
    EXPECT_EQ(_IINTEGER_TO_LONG(-4), -4);
    EXPECT_DOUBLE_EQ(_IINTEGER_TO_DOUBLE(3), 3.0);
    EXPECT_EQ(S(_DECIMAL_FORMAT_(3.14159, 2)), "3.14");
    EXPECT_EQ(S(_DECIMAL_FORMAT_S_("2", 4)), "2.0000");
    EXPECT_EQ(S(_TIMEDATE_FORMAT_(theCnv.String_To_DateTime("2024-03-09 14:30:05"), "dd.mm.yyyy hh:nn")), "09.03.2024 14:30");
    EXPECT_EQ(S(_TIMEDATE_FORMAT_S_("2024-03-09 14:30:05", "mmddyy")), "030924");
    EXPECT_EQ(S(_TIMEDATE_FORMAT_S_("2024-03-09", "yyyy/mm/dd")), "2024/03/09");
    EXPECT_EQ(S(_TIMEDATE_FORMAT_S_("never", "mmddyy")), "");
    EXPECT_EQ(S(_STRING_TO_TIMESTRING("2024-03-09")), "2024-03-09 00:00:00");
}

// An object of a list that counts its deletions.
struct Counted : CObject
{
    explicit Counted(int* pDeleted) : m_pDeleted(pDeleted) {}
    ~Counted() override { ++*m_pDeleted; }
    int* m_pDeleted;
};

// A member's object list is made with new in the constructor and given back only through this
// call in the destructor, so the call deletes the list as well (the sanitizer build sees a leak
// otherwise).
TEST(GeneratedConvert, DeleteCObListDeletesEveryObjectAndTheList)
{
    int deleted = 0;
    CObList* pList = new CObList;
    pList->AddTail(new Counted(&deleted));
    pList->AddTail(new Counted(&deleted));
    theCnv.Delete_CObList(pList);
    EXPECT_EQ(deleted, 2);
    theCnv.Delete_CObList(new CObList);
    theCnv.Delete_CObList(nullptr);
}

} // namespace
