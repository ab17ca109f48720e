#include "common/Globals.h"

#include "platform/core/Path.h"

#include <gtest/gtest.h>

TEST(Globals, ProgramDirectoryIsTheTestProgramsFolder)
{
    EXPECT_EQ(ProgramDirectory, AfxGetProgramFolder());
    EXPECT_EQ(NativeLanguageMode, 1);
    EXPECT_EQ(ModelConnectString, "ODBC;DSN=" + ModelDataSourceName);
}
