// Linked into every test program of the system: before the tests run, the program folder (with
// the files the build installs beside the programs) becomes ProgramDirectory and the tool's
// services are installed, as start-up does.

#include "app/ToolServices.h"
#include "common/Globals.h"
#include "platform/core/Path.h"

#include <gtest/gtest.h>

namespace {

class SystemTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ProgramDirectory = AfxGetProgramFolder();
        InstallToolServices();
    }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new SystemTestEnvironment);

} // namespace
