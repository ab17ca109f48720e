// Linked into every test program of the system: before the tests run, the program folder (with
// the files the build installs beside the programs) becomes ProgramDirectory and the script
// editors get the tool's hooks, as start-up does.

#include "common/Globals.h"
#include "editor/ColorEditWnd.h"
#include "platform/core/Path.h"

#include <gtest/gtest.h>

namespace {

class SystemTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ProgramDirectory = AfxGetProgramFolder();
        InstallToolColorEditHooks();
    }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new SystemTestEnvironment);

} // namespace
