// The main of every test program: message boxes are strict (an unanswered box fails the test),
// records and queued answers start empty in each test, and the program's exit hook throws
// ProgramExit instead of ending the process.

#include "platform/sys/Exit.h"
#include "platform/ui/MessageBox.h"
#include "testing/MessageBoxScript.h"
#include "testing/ProgramExit.h"

#include <gtest/gtest.h>

namespace {

[[noreturn]] void ThrowProgramExit(int code)
{
    throw ProgramExit{code};
}

class ClearMessageBoxes : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        CMessageBoxService::Instance().ClearRecords();
        CMessageBoxService::Instance().ClearAnswers();
    }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    AfxSetExitProgramHandler(&ThrowProgramExit);
    InstallStrictMessageBoxes();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearMessageBoxes);
    return RUN_ALL_TESTS();
}
