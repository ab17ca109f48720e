#include "platform/ui/Resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

// Parses in-memory files (name, text) into a fresh table.
struct ParsedFiles
{
    CResourceTable table;
    BOOL ok = FALSE;

    ParsedFiles(std::initializer_list<std::pair<const char*, const char*>> files)
    {
        std::vector<AfxEmbeddedFile> list;
        for (const auto& [name, text] : files)
            list.push_back({name, text, std::strlen(text)});
        ok = table.Parse(list.data(), list.size());
    }

    std::string Errors() const
    {
        std::string all;
        for (const ResourceError& error : table.GetErrors())
            all += std::string(error.Text().GetString()) + "\n";
        return all;
    }
};

std::string Bytes(const ResCustom* resource)
{
    return resource ? resource->data : std::string("<none>");
}

} // namespace

TEST(Resources, TheProgramsStringTablesAreServedWithNoSetUp)
{
    struct Case { UINT id; const char* text; };
    const Case cases[] = {
        {100, "Hello"},
        {101, "tab\there\nquote \"q\" and \"qq\", back\\slash"},
        {10102, "中文"},
        {201, "next"},          // (IDS_BASE + 1)
        {300, "hex"},           // 0x12C
        {501, "second table"},  // a second STRINGTABLE with braces
        {57344, "Platform Tests"},
    };
    for (const Case& c : cases) {
        CString text;
        EXPECT_TRUE(text.LoadString(c.id)) << c.id;
        EXPECT_EQ(text, c.text) << c.id;
    }
    CString missing("old");
    EXPECT_FALSE(missing.LoadString(999));
    EXPECT_EQ(missing, "");

    CString formatted;
    AfxFormatString1(formatted, 400, "Name");
    EXPECT_EQ(formatted, "Is Name right?");
}

TEST(Resources, LoadStringIntoABufferNeverSplitsACharacter)
{
    char buffer[16];
    EXPECT_EQ(LoadString(AfxGetResourceHandle(), 100, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "Hello");
    EXPECT_EQ(LoadString(AfxGetResourceHandle(), 100, buffer, 3), 2);
    EXPECT_STREQ(buffer, "He");
    // "中文" is six bytes; a buffer of five holds one whole character.
    EXPECT_EQ(LoadString(nullptr, 10102, buffer, 5), 3);
    EXPECT_STREQ(buffer, "中");
    EXPECT_EQ(LoadString(nullptr, 999, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST(Resources, CustomResourcesByTypeAndName)
{
    auto load = [](LPCTSTR name, LPCTSTR type) -> std::string {
        HRSRC found = FindResource(nullptr, name, type);
        if (!found)
            return "<none>";
        HGLOBAL loaded = LoadResource(nullptr, found);
        const char* bytes = static_cast<const char*>(LockResource(loaded));
        std::string data(bytes, SizeofResource(nullptr, found));
        EXPECT_FALSE(FreeResource(loaded));
        return data;
    };
    const std::string pattern = "pattern 3200\nsecond line\n";
    EXPECT_EQ(load(MAKEINTRESOURCE(3200), "TIMELISTINGS"), pattern);
    EXPECT_EQ(load("#3200", "timelistings"), pattern); // names and types ignore ASCII case
    EXPECT_EQ(load("readme", "Texts"), "Read me: caf\xC3\xA9");
    EXPECT_EQ(load(MAKEINTRESOURCE(3201), RT_RCDATA), std::string("AB" "\x43\x44" "\x04\x03\x02\x01" "\0", 9));
    // An icon is found as a group icon and as an icon.
    EXPECT_EQ(load(MAKEINTRESOURCE(1), RT_GROUP_ICON), "Read me: caf\xC3\xA9");
    EXPECT_EQ(load(MAKEINTRESOURCE(1), RT_ICON), "Read me: caf\xC3\xA9");
    EXPECT_EQ(load("#3199", "TIMELISTINGS"), "<none>");
    EXPECT_EQ(load("#3200", RT_RCDATA), "<none>");
    EXPECT_EQ(AfxGetResourceTable().FindCustom("TIMELISTINGS", "#3200")->file, "patterns/3200.txt");
}

TEST(Resources, IdHeadersAreReadBeforeEveryScriptAndMayUseLaterNames)
{
    ParsedFiles parsed({
        {"Strings.rc", "STRINGTABLE BEGIN A \"a\" B \"b\" C, \"c\" END"},
        {"ids.h", "#pragma once\n#define A (B - 1) // one below B\n#define B 0x10 + 2 * 3\n"
                  "#define C ((A | 0x100) & ~1)\n#define GUARD\n"},
    });
    ASSERT_TRUE(parsed.ok) << parsed.Errors();
    EXPECT_EQ(*parsed.table.FindString(21), "a");
    EXPECT_EQ(*parsed.table.FindString(22), "b");
    EXPECT_EQ(*parsed.table.FindString(0x114), "c");
}

TEST(Resources, InlineDataAndNamesOfCustomResources)
{
    ParsedFiles parsed({
        {"ids.h", "#define IDR_X 7\n"},
        {"a.rc", "IDR_X MYTYPE { \"hi\" 1, -1, 65535 , 2L }\n"
                 "Unnamed MYTYPE BEGIN \"x\" END\n"
                 "\"Quoted Name\" 300 BEGIN \"q\" END\n"},
    });
    ASSERT_TRUE(parsed.ok) << parsed.Errors();
    EXPECT_EQ(Bytes(parsed.table.FindCustom("MyType", MAKEINTRESOURCE(7))),
              std::string("hi\x01\x00\xFF\xFF\xFF\xFF\x02\x00\x00\x00", 12));
    EXPECT_EQ(Bytes(parsed.table.FindCustom("MYTYPE", "unnamed")), "x");
    EXPECT_EQ(Bytes(parsed.table.FindCustom(MAKEINTRESOURCE(300), "QUOTED NAME")), "q");
}

TEST(Resources, EveryFaultIsReportedWithFileLineAndReason)
{
    struct Case { const char* script; const char* error; };
    const Case cases[] = {
        {"STRINGTABLE\nBEGIN\n 1 \"open\nEND", "a.rc:3: error: string is not closed on its line"},
        {"STRINGTABLE BEGIN\n 1 \"C:\\ORVO\" END", "a.rc:2: error: unknown escape \\O in a string (write \\\\ for a backslash)"},
        {"STRINGTABLE BEGIN\n IDS_NOWHERE \"x\" END", "a.rc:2: error: unknown name IDS_NOWHERE"},
        {"STRINGTABLE BEGIN 1 \"x\"\n 1 \"y\" END", "a.rc:2: error: string 1 is declared twice (first at a.rc:1)"},
        {"STRINGTABLE BEGIN 1 \"x\" 2 END", "a.rc:1: error: expected a string for string 2, found 'END'"},
        {"STRINGTABLE BEGIN 1 \"x\"", "a.rc:1: error: expected a number, found the end of the file"},
        {"\n\n7 DATA \"missing.bin\"", "a.rc:3: error: file \"missing.bin\" is not in the resource folder"},
        {"7 DATA \"../outside.bin\"", "a.rc:1: error: \"../outside.bin\" lies outside the resource folder"},
        {"7 DATA BEGIN 70000 END", "a.rc:1: error: 70000 does not fit in 16 bits (write it with L)"},
        {"7 DATA BEGIN \"x\" END\n7 DATA BEGIN \"y\" END", "a.rc:2: error: resource DATA #7 is declared twice (first at a.rc:1)"},
        {"#ifdef X\n", "a.rc:1: error: #ifdef is not supported in resource files"},
        {"#include \"nothere.h\"", "a.rc:1: error: file \"nothere.h\" is not in the resource folder"},
        {"IDD_NOWHERE DIALOG 0, 0, 10, 10 BEGIN END", "a.rc:1: error: dialog IDD_NOWHERE: unknown name (not defined in an id header)"},
        {"/* open comment\n", "a.rc:1: error: comment is not closed"},
        {"1 DATA BEGIN 1 / (2 - 2) END", "a.rc:1: error: division by zero"},
        {"STRINGTABLE BEGIN 99999999999 \"x\" END", "a.rc:1: error: number 99999999999 does not fit in 32 bits"},
    };
    for (const Case& c : cases) {
        ParsedFiles parsed({{"a.rc", c.script}});
        EXPECT_FALSE(parsed.ok) << c.script;
        EXPECT_EQ(parsed.Errors(), std::string(c.error) + "\n") << c.script;
    }
}

TEST(Resources, FaultsInIdHeadersPointAtTheHeader)
{
    ParsedFiles parsed({
        {"ids.h", "#define A B\n#define B A\n#define C 1 2\n#define D(x) x\n"},
        {"b.h", "#define C 5\nextern\n"},
    });
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.Errors(),
              "ids.h:4: error: #define D takes arguments; resource files hold plain values\n"
              "b.h:1: error: C is defined twice (first at ids.h:3)\n"
              "ids.h:1: error: A is defined in terms of itself\n"
              "ids.h:3: error: unexpected 2 in the value of C\n");
}

TEST(Resources, ResourcesBeforeAFaultAreKeptAndOtherScriptsStillRead)
{
    ParsedFiles parsed({
        {"a.rc", "STRINGTABLE BEGIN 1 \"one\" END\nSTRINGTABLE BEGIN 2 oops END\nSTRINGTABLE BEGIN 3 \"three\" END"},
        {"b.rc", "STRINGTABLE BEGIN 4 \"four\" END"},
    });
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.table.GetErrors().size(), 1u);
    ASSERT_NE(parsed.table.FindString(1), nullptr);
    EXPECT_EQ(parsed.table.FindString(3), nullptr);
    ASSERT_NE(parsed.table.FindString(4), nullptr);
    EXPECT_EQ(*parsed.table.FindString(4), "four");
}
