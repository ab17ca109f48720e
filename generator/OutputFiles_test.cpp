// The opening of generated files while a writing run keeps its folders' listings: the file it
// opens must be the one the case-folded road would open.

#include "generator/OutputFiles.h"

#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace {

BOOL WriteThrough(const CString& path, const std::string& bytes)
{
    FILE* file = OpenOutputFile(path, "w+b");
    if (!file)
        return FALSE;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    return std::fclose(file) == 0;
}

std::set<std::string> Names(const CString& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.GetString()))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace

TEST(OutputFiles, KeptListingsOpenTheFileTheCaseFoldedRoadOpens)
{
    TempFolder tmp;
    const CString folder = tmp.Path() + "/Out";
    ASSERT_TRUE(WriteFileBytes(tmp.File("Out/Old.TXT"), "old"));
    COutputFolderListings listings;

    // A name the folder holds in another case is written into that file.
    ASSERT_TRUE(WriteThrough(tmp.Path() + "\\Out\\old.txt", "one"));
    EXPECT_EQ(ReadFileBytes(tmp.File("Out/Old.TXT")), "one");
    // A new name is made; written again in another case, it is the same file.
    ASSERT_TRUE(WriteThrough(folder + "//New.h", "two"));
    ASSERT_TRUE(WriteThrough(folder + "/NEW.H", "three"));
    EXPECT_EQ(ReadFileBytes(tmp.File("Out/New.h")), "three");
    // A file made beside the run (the folder changed since the run saw it) is found too.
    ASSERT_TRUE(WriteFileBytes(tmp.File("Out/Beside.cpp"), "x"));
    ASSERT_TRUE(WriteThrough(folder + "/beside.CPP", "four"));
    EXPECT_EQ(ReadFileBytes(tmp.File("Out/Beside.cpp")), "four");
    // A missing folder is made, as without the listings.
    ASSERT_TRUE(WriteThrough(folder + "/res/Icon.rc2", "five"));
    EXPECT_EQ(ReadFileBytes(tmp.File("Out/res/Icon.rc2")), "five");

    // Opened as it is, too.
    FILE* file = OpenOutputFileAsIs(folder + "/OLD.txt", "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("six", file);
    std::fclose(file);
    EXPECT_EQ(ReadFileBytes(tmp.File("Out/Old.TXT")), "six");

    EXPECT_EQ(Names(folder), (std::set<std::string>{"Beside.cpp", "New.h", "Old.TXT", "res"}));
}
