// The main of every test program: message boxes are strict (an unanswered box fails the test),
// records and queued answers start empty in each test, and so do dialog scripts and the message
// queue; the window layer is strict and its clock manual (DialogScript.h); the program's exit hook
// throws ProgramExit instead of ending the process.

#include "platform/sys/Exit.h"
#include "platform/ui/MessageBox.h"
#include "testing/DialogScript.h"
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
        ResetUserInterface();
    }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    AfxSetExitProgramHandler(&ThrowProgramExit);
    InstallStrictMessageBoxes();
    InstallStrictUserInterface();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearMessageBoxes);
    return RUN_ALL_TESTS();
}
