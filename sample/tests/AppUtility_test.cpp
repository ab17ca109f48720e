// The utility routines: number texts, the quote-aware search, the program folder, object lists,
// and the date and time texts, as tables of cases.

#include "AppUtility.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Module.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

TEST(AppUtilityNumbers, ChecksAndConversions)
{
    struct Case { const char* text; BOOL decimal; BOOL integer; int value; };
    const Case cases[] = {
        {" -12.50", TRUE, FALSE, -12},
        {"+ 5", FALSE, FALSE, 0},
        {".5", FALSE, FALSE, 0},
        {"5.", FALSE, FALSE, 0},
        {"1.2.3", FALSE, FALSE, 0},
        {"12 ", TRUE, TRUE, 12},
        {"12 3", FALSE, FALSE, 0},
        {"12\x80", TRUE, FALSE, 12},
        {" 42 ", TRUE, TRUE, 42},
        {"+", FALSE, TRUE, 0},
        {"", FALSE, FALSE, 0},
        {"4 2", FALSE, FALSE, 0},
        {"4.0", TRUE, FALSE, 4},
        {"12.7", TRUE, FALSE, 12},
        {"abc", FALSE, FALSE, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(theAppUtility.IsDecimal(c.text), c.decimal) << "[" << c.text << "]";
        EXPECT_EQ(theAppUtility.IsInteger(c.text), c.integer) << "[" << c.text << "]";
        EXPECT_EQ(theAppUtility.TextToInt(c.text), c.value) << "[" << c.text << "]";
    }
    EXPECT_EQ(theAppUtility.IntToText(-305), "-305");
}

TEST(AppUtilityText, FindOutsideQuotes)
{
    struct Case { const char* text; const char* pattern; int at; };
    const Case cases[] = {
        {"say \"a:b\" then:", ":", 14},   // the first ':' is quoted
        {"a:b:c", ":", 1},                // no quotes
        {"it's a:b", ":", 6},             // a single quote delimits nothing
        {"\"x:y\"", ":", -1},             // only quoted
        {"ab", "", -1},                   // empty pattern
        {"\\\":\"", ":", 2},              // an escaped quote opens nothing
        {"\"a\" \"b\" c:d", ":", 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theAppUtility.FindOutsideQuotes(c.text, c.pattern), c.at) << c.text;
}

TEST(AppUtilityFolder, ProgramFolderSkipsBuildFolders)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::path(std::getenv("TMP") ? std::getenv("TMP") : "/tmp") / "halvane_folders";
    struct Case { const char* folder; const char* expected; };
    const Case cases[] = {
        {"Release", ""}, {"Debug", ""}, {"DEBUG", ""}, {"release", ""},
        {"DeBug", "/DeBug"}, {"Bin", "/Bin"},
    };
    const fs::path before = fs::current_path();
    for (const Case& c : cases) {
        fs::create_directories(root / c.folder);
        AfxSetModuleFileName(((root / c.folder) / "Halvane").c_str());
        CString folder = theAppUtility.GetProgramFolder();
        EXPECT_EQ(folder, CString(root.c_str()) + c.expected) << c.folder;
        EXPECT_EQ(fs::current_path(), fs::path(folder.GetString())) << c.folder;
    }
    // A path without any folder comes back unchanged and the current directory stays.
    fs::current_path(before);
    AfxSetModuleFileName("Halvane");
    EXPECT_EQ(theAppUtility.GetProgramFolder(), "Halvane");
    EXPECT_EQ(fs::current_path(), before);
    AfxSetModuleFileName(nullptr);
}

class Entry : public CObject
{
public:
    explicit Entry(int n, int* alive) : m_n(n), m_alive(alive) { ++*m_alive; }
    ~Entry() override { --*m_alive; }
    int m_n;
    int* m_alive;
};

std::string Numbers(CObList& list)
{
    std::string s;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        s += std::to_string(static_cast<Entry*>(list.GetNext(pos))->m_n);
    return s;
}

TEST(AppUtilityLists, InsertRemoveReplaceAndDelete)
{
    int alive = 0;
    CObList* list = new CObList;
    theAppUtility.InsertAt(list, 0, new Entry(1, &alive));  // empty list: appended
    theAppUtility.InsertAt(list, 1, new Entry(3, &alive));  // index = count: appended
    theAppUtility.InsertAt(list, 1, new Entry(2, &alive));  // between
    theAppUtility.InsertAt(list, 0, new Entry(0, &alive));  // head
    Entry* beyond = new Entry(9, &alive);
    theAppUtility.InsertAt(list, 7, beyond);                // beyond the count: nothing
    EXPECT_EQ(Numbers(*list), "0123");
    delete beyond;

    CObject* got = nullptr;
    theAppUtility.GetAt(list, 2, got);
    EXPECT_EQ(static_cast<Entry*>(got)->m_n, 2);
    theAppUtility.GetAt(list, 4, got);
    EXPECT_EQ(got, nullptr);

    CObject* old = list->GetAt(list->FindIndex(1));
    theAppUtility.ReplaceAt(list, 1, new Entry(7, &alive));
    EXPECT_EQ(Numbers(*list), "0723");
    EXPECT_EQ(alive, 5); // the replaced entry is the caller's
    delete old;
    CObject* removed = list->GetTail();
    theAppUtility.RemoveAt(list, 3);
    EXPECT_EQ(Numbers(*list), "072");
    EXPECT_EQ(alive, 4);

    CObList empty;
    theAppUtility.GetAt(&empty, 0, got);
    EXPECT_EQ(got, nullptr);
    theAppUtility.DeleteAll(nullptr);
    theAppUtility.DeleteAllAndList(nullptr);
    theAppUtility.DeleteAllAndList(list);
    EXPECT_EQ(alive, 1); // the removed entry is still the caller's
    delete removed;
}

struct DateCase
{
    const char* text;
    int year, month, day, hour, minute, second;
};

TEST(AppUtilityDates, ParseDateTime)
{
    AfxSetFixedTime(CTime(2026, 3, 4, 5, 6, 7).GetTime());
    const DateCase cases[] = {
        {"Jul 17 2023 06:52:17 AM", 2023, 7, 17, 6, 52, 17},
        {"07/17/2003 2:05:09 PM", 2003, 7, 17, 14, 5, 9},
        {"12:30:00 AM 07/17/2003", 2003, 7, 17, 0, 30, 0},
        {"07172003", 2003, 7, 17, 0, 0, 0},
        {"07/2003", 2003, 7, 20, 0, 0, 0},
        {"07/03", 2003, 7, 1, 0, 0, 0},
        {"2003/07/17", 2003, 7, 17, 0, 0, 0},
        {"20030717", 2003, 7, 17, 0, 0, 0},
        {"Wed, 17 Jul 2003", 2003, 7, 17, 0, 0, 0},
        {"07/17", 2017, 7, 1, 0, 0, 0},
        {"07/17/1960", 1970, 7, 17, 0, 0, 0},
        // Twelve o'clock without a marker is noon; with AM it is midnight, with PM noon.
        {"07/17/2003 12:10:00", 2003, 7, 17, 12, 10, 0},
        {"07/17/2003 12:10:00 PM", 2003, 7, 17, 12, 10, 0},
        // Years beyond 2037 are kept.
        {"07/17/2050", 2050, 7, 17, 0, 0, 0},
        // A marker inside quotes is not a marker (and the quoted rest is no year).
        {"07/17/2003 3:04:05 \"PM\"", 2026, 7, 17, 3, 4, 5},
        // Without a year the current one.
        {"Jul", 2026, 7, 1, 0, 0, 0},
    };
    for (const DateCase& c : cases) {
        CTime t = theAppUtility.ParseDateTime(c.text);
        EXPECT_EQ(t.GetYear(), c.year) << c.text;
        EXPECT_EQ(t.GetMonth(), c.month) << c.text;
        EXPECT_EQ(t.GetDay(), c.day) << c.text;
        EXPECT_EQ(t.GetHour(), c.hour) << c.text;
        EXPECT_EQ(t.GetMinute(), c.minute) << c.text;
        EXPECT_EQ(t.GetSecond(), c.second) << c.text;
    }
    AfxUseSystemTime();
}

TEST(AppUtilityDates, CheckDateFormat)
{
    struct Case { const char* text; const char* format; const char* message; const char* rewritten; };
    const Case cases[] = {
        {"Jul 17 2023 06:52:17 AM", "Time", "", "JUL 17 2023 6:52:17 AM"},
        {"07/17/2003 18:05:09", "Time", "", "JUL 17 2003 6:5:9 PM"},
        {"07/17/2003", "Time", "Wrong! this is not a time data.", "JUL 17 2003 0:0:0 AM"},
        {"July 17 2003 1:00:00", "Time", "Wrong! this is not a time data.", "JAN 17 2003 1:0:0 AM"},
        {"7/4/03", "mm/dd/yy", "", "07/04/03"},
        {"13-2003", "mm/yyyy", "", "12/2003"},
        {"07/17/03", "mm/yy", "Wrong! the time data must have format mm/yy.", "07/03"},
        {"7/4/2003", "mm-dd-yyyy", "", "07/04/2003"},
        {"7/4/03", "mm/dd/yyyy", "Wrong! the time data must have format mm/dd/yyyy.", "07/04/2003"},
        {"7/2003 1:00", "mm/yyyy", "Wrong! the time data must have format mm/yyyy.", "07/2003"},
        {"02/32/2003 25:70:130", "Time", "", "FEB 28 2003 1:10:10 PM"},
        {"Apl/2/2003 1:2:3 PM", "Time", "", "APR 02 2003 1:2:3 PM"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_EQ(theAppUtility.CheckDateFormat(text, c.format), c.message) << c.text << " " << c.format;
        EXPECT_EQ(text, c.rewritten) << c.text << " " << c.format;
    }
}

} // namespace
