// The main of every test program: message boxes are strict (an unanswered box fails the test) and
// the program's exit hook throws ProgramExit instead of ending the process.

#include "platform/sys/Exit.h"
#include "platform/ui/MessageBox.h"
#include "testing/ProgramExit.h"

#include <gtest/gtest.h>

namespace {

[[noreturn]] void ThrowProgramExit(int code)
{
    throw ProgramExit{code};
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    AfxSetExitProgramHandler(&ThrowProgramExit);
    CMessageBoxService::Instance().SetStrict(true, [](const MessageBoxRecord& box) {
        ADD_FAILURE() << "unanswered message box: " << box.text.GetString();
    });
    return RUN_ALL_TESTS();
}
