#include "platform/ui/DataExchange.h"

#include "platform/core/NullValues.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include <string>

// The texts a field's box takes: what each reads as, shown again; and the texts it refuses.
TEST(FieldValues, TextsReadAsTheirTypeAndShowInItsOwnForm)
{
    struct Case
    {
        const char* typed;
        const char* shown; // nullptr: refused
    };
    const Case numbers[] = {{" 1500.50 ", "1500.5"}, {"-2.5e3", "-2500"}, {"0.1", "0.1"}, {"", ""},
                            {"1,5", nullptr},       {"inf", nullptr},   {"nan", nullptr}, {"0x10", nullptr},
                            {"1e999", nullptr},     {"5.", "5"},        {"abc", nullptr},
                            {"1e-400", nullptr},    {"-1e-400", nullptr},   {"-1e-300", "-1e-300"},
                            {"1e-310", "1e-310"},   {"0e-400", "0"}};
    for (const Case& c : numbers) {
        double value = 7;
        EXPECT_EQ(AfxReadFieldValue(c.typed, value), c.shown != nullptr) << c.typed;
        if (c.shown) {
            EXPECT_EQ(AfxFieldValueText(value), c.shown) << c.typed;
        }
    }
    const Case wholes[] = {{"-42", "-42"}, {"2147483647", "2147483647"}, {"2147483648", nullptr},
                           {"", ""},       {"12.5", nullptr}};
    for (const Case& c : wholes) {
        long value = 7;
        EXPECT_EQ(AfxReadFieldValue(c.typed, value), c.shown != nullptr) << c.typed;
        if (c.shown) {
            EXPECT_EQ(AfxFieldValueText(value), c.shown) << c.typed;
        }
    }
    const Case characters[] = {{"Q", "Q"}, {" Q ", "Q"}, {"", ""}, {"AB", nullptr}, {"é", nullptr}};
    for (const Case& c : characters) {
        char value = 'z';
        EXPECT_EQ(AfxReadFieldValue(c.typed, value), c.shown != nullptr) << c.typed;
        if (c.shown) {
            EXPECT_EQ(AfxFieldValueText(value), c.shown) << c.typed;
        }
    }
    const Case moments[] = {
        {"5/17/1990", "1990-05-17"},        {"1990/5/17", "1990-05-17"},       {"2/29/2000", "2000-02-29"},
        {"2/29/1900", nullptr},             {"2/29/2001", nullptr},            {"1969-07-20 20:17", "1969-07-20 20:17"},
        {"2040-01-02T03:04:05", "2040-01-02 03:04:05"}, {"18:30", "18:30"}, {"6:30 pm", "18:30"},
        {"12:00 AM", "00:00"},              {"12:00 PM", "12:00"},             {"13:00 PM", nullptr},
        {"24:00", nullptr},                 {"18:60", nullptr},                {"18:5", nullptr},
        {"17/5/1990", nullptr},             {"90-05-17", nullptr},             {"", ""},
        {"1990-05-17 x", nullptr},
    };
    for (const Case& c : moments) {
        CTime value(5);
        EXPECT_EQ(AfxReadFieldValue(c.typed, value), c.shown != nullptr) << c.typed;
        if (c.shown) {
            EXPECT_EQ(AfxFieldValueText(value), c.shown) << c.typed;
        } else {
            EXPECT_EQ(value, CTime(5)) << c.typed;
        }
    }
    EXPECT_EQ(AfxFieldYesNoText(AFX_NULL_BOOL), "");
    const Case yesNo[] = {{"YES", "Yes"}, {"true", "Yes"}, {"1", "Yes"}, {"no", "No"}, {"", "No"}, {"maybe", nullptr}};
    for (const Case& c : yesNo) {
        BOOL value = 5;
        EXPECT_EQ(AfxReadFieldYesNo(c.typed, value), c.shown != nullptr) << c.typed;
        if (c.shown) {
            EXPECT_EQ(AfxFieldYesNoText(value), c.shown) << c.typed;
        }
    }
}

// A wall time the clock skips at the change to summer time is no moment; the hour either side of it
// and the hour the clock repeats in autumn are. The zone is set here (a rule, no zone files), so the
// cases hold wherever the test runs.
TEST(FieldValues, AMomentTheClockSkipsIsRefused)
{
    const char* saved = std::getenv("TZ");
    const std::string before = saved ? saved : "";
    setenv("TZ", "PST8PDT,M3.2.0,M11.1.0", 1);
    tzset();
    struct Case
    {
        const char* typed;
        bool taken;
    };
    const Case cases[] = {{"2024-03-10 02:30", false}, {"2024-03-10 02:00", false}, {"2024-03-10 01:59", true},
                          {"2024-03-10 03:00", true},  {"2024-11-03 01:30", true},  {"2024-03-10", true}};
    for (const Case& c : cases) {
        CTime value(5);
        EXPECT_EQ(AfxReadFieldValue(c.typed, value), c.taken) << c.typed;
        if (c.taken) {
            EXPECT_EQ(AfxFieldValueText(value), c.typed) << c.typed;
        }
    }
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
