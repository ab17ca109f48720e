#include "testing/TempFolder.h"

#include "platform/core/Path.h"

#include <gtest/gtest.h>

TEST(TempFolder, IsMadeUnderTmpAndRemovedWithItsContents)
{
    CString path;
    {
        TempFolder first, second;
        path = first.Path();
        EXPECT_NE(first.Path(), second.Path());
        EXPECT_EQ(path.Find(AfxGetTempFolder() + "/"), 0);
        EXPECT_TRUE(AfxIsDirectory(path));
        CString file = first.Write("sub/deeper/a.bin", std::string("x\0y", 3));
        EXPECT_EQ(file, path + "/sub/deeper/a.bin");
        EXPECT_EQ(ReadFileBytes(file), std::string("x\0y", 3));
    }
    EXPECT_FALSE(AfxFileExists(path));
    EXPECT_EQ(ReadFileBytes(path + "/sub/deeper/a.bin"), "");
}

TEST(TempFolder, WritingWhereAFileStandsForTheFolderFails)
{
    TempFolder folder;
    folder.Write("block", "a file, not a folder");
    EXPECT_FALSE(WriteFileBytes(folder.File("block/inner.txt"), "x"));
}
