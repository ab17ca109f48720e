#include "platform/sys/Exit.h"

#include "testing/ProgramExit.h"

#include <gtest/gtest.h>

namespace {

void ReturningHandler(int)
{
}

} // namespace

TEST(Exit, InTestsTheExitHookThrowsWithTheCode)
{
    EXPECT_EQ(CatchProgramExit([] { AfxExitProgram(3); }), 3);
    EXPECT_EQ(CatchProgramExit([] { AfxExitProgram(0); }), 0);
    EXPECT_EQ(CatchProgramExit([] {}), -1);
}

TEST(ExitDeathTest, AfxExitProgramNeverReturns)
{
    // Without a handler the program ends with the code; a handler that returns does not keep
    // it running.
    EXPECT_EXIT(
        {
            AfxSetExitProgramHandler(nullptr);
            AfxExitProgram(5);
        },
        ::testing::ExitedWithCode(5), "");
    EXPECT_EXIT(
        {
            AfxSetExitProgramHandler(&ReturningHandler);
            AfxExitProgram(7);
        },
        ::testing::ExitedWithCode(7), "");
}
