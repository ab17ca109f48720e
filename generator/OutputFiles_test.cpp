// The opening of generated files while a writing run keeps its folders' listings: the file it
// opens must be the one the case-folded road would open.

#include "generator/OutputFiles.h"

#include "platform/core/Path.h"
#include "testing/FileSizeLimit.h"
#include "testing/SavedValue.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

BOOL WriteThrough(const CString& path, const std::string& bytes, BOOL bMakeFolders = TRUE)
{
    COutputFile output;
    if (!output.Open(path, bMakeFolders))
        return FALSE;
    std::fwrite(bytes.data(), 1, bytes.size(), output.GetStream());
    return output.Close();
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
    ASSERT_TRUE(WriteThrough(folder + "/OLD.txt", "six", FALSE));
    EXPECT_EQ(ReadFileBytes(tmp.File("Out/Old.TXT")), "six");

    EXPECT_EQ(Names(folder), (std::set<std::string>{"Beside.cpp", "New.h", "Old.TXT", "res"}));
}

// A file that could not be written whole (a full disk) is no file of the project: a new one is not
// left behind, empty or cut, and one written over keeps what it held; no temporary file stays. A
// device written to is no file the write made, and stays.
TEST(OutputFiles, AFileThatCouldNotBeWrittenWholeLeavesNothingInItsPlace)
{
    TempFolder tmp;
    const CString folder = tmp.Path() + "/Out";
    ASSERT_TRUE(WriteFileBytes(tmp.File("Out/Old.cpp"), "old"));
    const std::string big(4096, 'x');
    for (bool listed : {false, true}) {
        std::unique_ptr<COutputFolderListings> listings;
        if (listed)
            listings = std::make_unique<COutputFolderListings>();
        for (const char* name : {"/New.cpp", "/Old.cpp", "/sub/Deep.h"}) {
            FileSizeLimit limit(1000);
            errno = 0;
            EXPECT_FALSE(WriteThrough(folder + name, big)) << name << listed;
            EXPECT_EQ(errno, EFBIG) << name << listed;
        }
        EXPECT_EQ(Names(folder), (std::set<std::string>{"Old.cpp", "sub"})) << listed;
        EXPECT_EQ(ReadFileBytes(tmp.File("Out/Old.cpp")), "old");
        EXPECT_TRUE(Names(folder + "/sub").empty());
    }
    // What is no file of the write's making stays: a device that takes no byte.
    EXPECT_FALSE(WriteThrough("/dev/full", big));
    struct stat device;
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
}

std::vector<std::string> SyncedPaths;

// A run syncs the files it wrote by its own list, whatever their times say (a clock set back
// during the run dates them before its start; here their times lie years back), each once
// however often it was written, and then the folders; a file of the folder it did not write is
// not synced, nor one it wrote before the list began.
TEST(OutputFiles, ARunSyncsTheFilesOfItsListWhateverTheirTimes)
{
    TempFolder folder;
    const CString top = folder.Path() + "/program";
    ASSERT_TRUE(WriteThrough(top + "/earlier.h", "earlier"));
    ASSERT_TRUE(WriteThrough(top + "/src/replaced.cpp", "old"));
    SavedValue<void (*)(const CString&)> observer(OutputSyncObserver);
    OutputSyncObserver = [](const CString& path) { SyncedPaths.push_back(path.Str()); };
    SyncedPaths.clear();
    const std::string disk = NormalizePath(top).Str();
    {
        COutputRunFiles run;
        for (const char* name : {"/src/new.cpp", "/src/replaced.cpp", "/src/new.cpp"})
            ASSERT_TRUE(WriteThrough(top + name, "new"));
        const struct timespec longAgo[2] = {{315532800, 0}, {315532800, 0}};
        for (const char* name : {"/src/new.cpp", "/src/replaced.cpp"})
            ASSERT_EQ(::utimensat(AT_FDCWD, (disk + name).c_str(), longAgo, 0), 0);
        EXPECT_EQ(SyncRunFiles(top), "");
    }
    const std::string parent = NormalizePath(folder.Path()).Str();
    EXPECT_EQ(SyncedPaths, (std::vector<std::string>{disk + "/src/new.cpp", disk + "/src/replaced.cpp", disk + "/src",
                                                     disk, parent}));
}
