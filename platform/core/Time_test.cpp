#include "platform/core/Time.h"

#include "platform/core/CoreTestSupport_test.h"
#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A time zone for the life of the guard (the test programs run with TZ=UTC).
class ZoneGuard
{
public:
    explicit ZoneGuard(const char* zone) : m_env(std::make_unique<EnvGuard>("TZ", zone)) { tzset(); }
    ~ZoneGuard()
    {
        m_env.reset();
        tzset();
    }

private:
    std::unique_ptr<EnvGuard> m_env;
};

} // namespace

TEST(CTime, FieldsAndEpochSecondsAreLocalTime)
{
    ZoneGuard zone("UTC0");
    CTime t(2003, 3, 5, 14, 7, 9);
    EXPECT_EQ(t.GetTime(), (time_t)1046873229);
    EXPECT_EQ(t.GetYear(), 2003);
    EXPECT_EQ(t.GetMonth(), 3);
    EXPECT_EQ(t.GetDay(), 5);
    EXPECT_EQ(t.GetHour(), 14);
    EXPECT_EQ(t.GetMinute(), 7);
    EXPECT_EQ(t.GetSecond(), 9);
    EXPECT_EQ(t.GetDayOfWeek(), 4); // a Wednesday

    ZoneGuard east("XST-8"); // eight hours east of UTC
    EXPECT_EQ(CTime(2003, 3, 5, 14, 7, 9).GetTime(), (time_t)1046873229 - 8 * 3600);
    EXPECT_EQ(t.GetHour(), 22);
}

TEST(CTime, FormatIsInTheCLocale)
{
    // Another locale for the process, when one is installed, must not change month names.
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "zh_CN.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_ALL, name))
            break;
    struct Case { int h, mi, s; const char* expected; };
    const Case cases[] = {{14, 7, 9, "05 Mar 2003 02:07:09 PM"}, {0, 0, 0, "05 Mar 2003 12:00:00 AM"},
                          {12, 30, 0, "05 Mar 2003 12:30:00 PM"}};
    for (const Case& c : cases)
        EXPECT_EQ(CTime(2003, 3, 5, c.h, c.mi, c.s).Format("%d %b %Y %I:%M:%S %p"), c.expected);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(CTime, CurrentTimeFollowsTheClock)
{
    AfxSetFixedTime(1000000);
    EXPECT_EQ(CTime::GetCurrentTime().GetTime(), (time_t)1000000);
    AfxUseSystemTime();
    EXPECT_GT(CTime::GetCurrentTime().GetTime(), (time_t)1000000);
}

TEST(CTime, ArithmeticWithSpans)
{
    CTime a(2020, 2, 28, 23, 0, 0);
    CTime b = a + CTimeSpan(1, 2, 0, 5);
    EXPECT_EQ(b.GetMonth(), 3); // 2020 is a leap year: 29 Feb, then 1 Mar
    EXPECT_EQ(b.GetDay(), 1);
    EXPECT_EQ(b.GetHour(), 1);
    CTimeSpan d = b - a;
    EXPECT_EQ(d.GetTotalSeconds(), 26 * 3600 + 5);
    EXPECT_EQ(d.GetDays(), 1);
    EXPECT_EQ(d.GetHours(), 2);
    EXPECT_EQ(d.GetMinutes(), 0);
    EXPECT_EQ(d.GetSeconds(), 5);
    EXPECT_EQ(d.GetTotalHours(), 26);
    EXPECT_EQ(d.GetTotalMinutes(), 26 * 60);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b - d == a);
    b -= d;
    EXPECT_EQ(b, a);
    a += CTimeSpan(0, 0, 0, -1);
    EXPECT_EQ(a.GetSecond(), 59);
    EXPECT_TRUE(CTimeSpan(-5) < CTimeSpan(0));
    // Fields out of range carry over.
    EXPECT_EQ(CTime(2003, 13, 1, 0, 0, 0).GetYear(), 2004);
}
