#include "common/OrvoApp.h"

#include "platform/core/Path.h"
#include "platform/sys/Clock.h"
#include "platform/ui/MessageBox.h"
#include "testing/OrvoTest.h"
#include "testing/ProgramExit.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ctime>

namespace {

// Runs each test with the wall clock fixed and the time zone set to UTC by the test itself, so the
// time stamps in the log are known bytes whatever zone the machine runs in.
class ErrorLogTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        m_hadTz = tz != nullptr;
        if (tz)
            m_savedTz = tz;
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        m_savedModelPath = theApp.m_strModelPath;
        theApp.m_strModelPath = m_folder.File("Shop.model");
    }
    void TearDown() override
    {
        theApp.m_strModelPath = m_savedModelPath;
        AfxUseSystemTime();
        if (m_hadTz)
            ::setenv("TZ", m_savedTz.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    static time_t At(int year, int month, int day, int hour, int minute, int second)
    {
        struct tm t = {};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        return ::timegm(&t);
    }

    std::string Log() const { return ReadFileBytes(m_folder.File("Shop.model_Log")); }

    TempFolder m_folder;
    CString m_savedModelPath;
    std::string m_savedTz;
    bool m_hadTz = false;
};

} // namespace

TEST_F(ErrorLogTest, EntriesAreByteExact)
{
    AfxSetFixedTime(At(2003, 3, 5, 14, 7, 9));
    const std::string header = "\r\n==========  05 Mar 2003 02:07:09 PM  ==========\r\n";
    struct Case { const char* message; const char* stored; };
    const Case cases[] = {
        {"A\r\nB", "A\r\nB"},
        {"A\nB", "A\r\nB"},
        {"A\rB", "AB"},
        {"A\n\nB\n", "A\r\n\r\nB\r\n"},
        {"\xE4\xB8\xAD", "\xE4\xB8\xAD"},
    };
    for (const Case& c : cases) {
        std::remove(m_folder.File("Shop.model_Log"));
        theApp.WriteLog(c.message);
        EXPECT_EQ(Log(), header + c.stored) << c.message;
    }
}

TEST_F(ErrorLogTest, EntriesFollowOneAnotherWithoutClosingLineBreak)
{
    AfxSetFixedTime(At(2003, 3, 5, 0, 0, 1));
    theApp.WriteLog("first");
    AfxSetFixedTime(At(2003, 3, 5, 12, 30, 0));
    theApp.WriteLog("second");
    theApp.WriteLog(""); // nothing
    EXPECT_EQ(Log(), "\r\n==========  05 Mar 2003 12:00:01 AM  ==========\r\nfirst"
                     "\r\n==========  05 Mar 2003 12:30:00 PM  ==========\r\nsecond");
}

TEST_F(ErrorLogTest, EmptyMessageCreatesNoLog)
{
    theApp.WriteLog("");
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("Shop.model_Log").Str()));
}

TEST_F(ErrorLogTest, WithoutModelTheLogIsInTheCurrentFolder)
{
    theApp.m_strModelPath.Empty();
    std::remove("_Log");
    theApp.WriteLog("x");
    EXPECT_TRUE(AfxFileExists("_Log"));
    std::remove("_Log");
}

TEST_F(ErrorLogTest, AnUnopenableLogIsReportedOnceAndTheProgramGoesOn)
{
    // A file stands where the model's folder should be.
    m_folder.Write("blocker", "");
    theApp.m_strModelPath = m_folder.File("blocker") + "\\Shop.model";
    m_boxes.Answer(IDOK);
    EXPECT_EQ(CatchProgramExit([] {
                  theApp.WriteLog("first failure");
                  theApp.WriteLog("second failure");
              }),
              -1);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text,
              "19. The File Does Not Exist And Can Not Be Write: \n" + theApp.m_strModelPath + "_Log: " +
                  std::strerror(ENOTDIR));
    EXPECT_EQ(m_boxes.Boxes()[0].type & MB_TYPEMASK, MB_OK);
}

TEST_F(ErrorLogTest, LogStringResourceRemovesTheArgumentMarker)
{
    AfxSetFixedTime(At(2003, 3, 5, 14, 7, 9));
    theApp.LogStringResource(1662);
    EXPECT_EQ(Log(), "\r\n==========  05 Mar 2003 02:07:09 PM  ==========\r\n"
                     "Warning! Cannot create file '', that is possibly a permission problem.");
    // A string that does not exist logs nothing.
    std::remove(m_folder.File("Shop.model_Log"));
    theApp.LogStringResource(65000);
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("Shop.model_Log").Str()));
}
