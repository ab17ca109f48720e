#include "common/CodeNames.h"

#include <gtest/gtest.h>

// The reserved words: the keywords, and what the build found in the headers every generated
// source includes (macros of the C library, the platform and the precompiled header; global types
// and variables of the platform and the patterns), letter case counting as in C++. Names declared
// in a namespace, and the C library's own types, take nothing from a designer.
TEST(CodeNames, ReservedWordsAreTheLanguagesAndTheGeneratedPrograms)
{
    struct Case
    {
        const char* name;
        BOOL reserved;
    };
    const Case cases[] = {
        {"delete", TRUE},    {"class", TRUE},     {"co_await", TRUE},  {"Delete", FALSE},
        {"EOF", TRUE},       {"NULL", TRUE},      {"stdout", TRUE},    {"TRUE", TRUE},
        {"afx_msg", TRUE},   {"WM_SAVE_AND_CLOSE_FORM", TRUE},            {"CString", TRUE},
        {"CObList", TRUE},   {"BOOL", TRUE},      {"POSITION", TRUE},  {"CConvert", TRUE},
        {"theCnv", TRUE},    {"theApp", TRUE},    {"Value", FALSE},    {"Kind", FALSE},
        {"FILE", FALSE},     {"linux", FALSE},    {"Load", FALSE},     {"Order", FALSE},
        {"", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsReservedProgrammingName(c.name), c.reserved) << c.name;
    // A table class's own members: its functions, and beside each member the list of its values.
    const Case members[] = {{"ListUpdate", TRUE}, {"load", FALSE},         {"Load_CStaffSet", TRUE},
                            {"Load_Count", FALSE}, {"Hours_CObList", TRUE}, {"CObList_Hours", FALSE}};
    for (const Case& c : members)
        EXPECT_EQ(IsTableClassMemberName(c.name), c.reserved) << c.name;
}
