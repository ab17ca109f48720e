#include "common/FileCopier.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageBox.h"
#include "testing/FileSizeLimit.h"
#include "testing/MessageBoxScript.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

std::string Bytes(size_t n)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = char(i * 7 + i / 251);
    return s;
}

class FileCopierTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        m_savedModelPath = theApp.m_strModelPath;
        theApp.m_strModelPath = m_folder.File("Shop.model");
    }
    void TearDown() override { theApp.m_strModelPath = m_savedModelPath; }

    TempFolder m_folder;
    CString m_savedModelPath;
};

// Makes the missing source appear on the first retry, as a user fixing the cause would.
class RetryingCopier : public CFileCopier
{
public:
    explicit RetryingCopier(const TempFolder& folder) : m_folder(folder) {}
    BOOL OnSourceOpenError() override
    {
        ++m_nCalls;
        m_folder.Write("late.bin", "arrived");
        return m_nCalls == 1;
    }
    const TempFolder& m_folder;
    int m_nCalls = 0;
};

} // namespace

TEST_F(FileCopierTest, CopiesWholeBlocksAndTheRest)
{
    for (size_t size : {0, 1, 10240, 10241, 25000}) {
        const std::string content = Bytes(size);
        m_folder.Write("src.bin", content);
        m_folder.Write("dst.bin", "old content that is longer than some copies");
        CFileCopier copier;
        EXPECT_TRUE(copier.Copy(m_folder.File("src.bin"), m_folder.File("dst.bin"))) << size;
        EXPECT_EQ(ReadFileBytes(m_folder.File("dst.bin")), content) << size;
        EXPECT_EQ(copier.m_strSourcePath, m_folder.File("src.bin"));
        EXPECT_EQ(copier.m_strDestinationPath, m_folder.File("dst.bin"));
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(FileCopierTest, MissingSourceAsksItsHandler)
{
    m_folder.Write("dst.bin", "old");
    m_boxes.Answer(IDOK);
    CFileCopier copier;
    EXPECT_FALSE(copier.Copy(m_folder.File("missing.bin"), m_folder.File("dst.bin")));
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, "Cannot open source file.");
    EXPECT_EQ(ReadFileBytes(m_folder.File("dst.bin")), "old");

    RetryingCopier retrying(m_folder);
    EXPECT_TRUE(retrying.Copy(m_folder.File("late.bin"), m_folder.File("dst.bin")));
    EXPECT_EQ(retrying.m_nCalls, 1);
    EXPECT_EQ(ReadFileBytes(m_folder.File("dst.bin")), "arrived");
}

// The box and the log name the file and the system's reason, in the interface's language.
TEST_F(FileCopierTest, UncreatableDestinationIsShownAndLogged)
{
    m_folder.Write("src.bin", "data");
    m_folder.Write("blocker", "");
    const CString destination = m_folder.File("blocker") + "\\dst.bin";
    const CString file = NormalizePath(destination), reason = std::strerror(ENOTDIR);
    struct Case
    {
        int language;
        CString message;
    };
    const Case cases[] = {{0, "The file '" + file + "' could not be written: " + reason + "."},
                          {1, "文件 '" + file + "' 无法写入: " + reason + "。"}};
    SavedValue<int> language(NativeLanguageMode);
    for (const Case& c : cases) {
        NativeLanguageMode = c.language;
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        CFileCopier copier;
        EXPECT_FALSE(copier.Copy(m_folder.File("src.bin"), destination));
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.message});
        std::string log = ReadFileBytes(m_folder.File("Shop.model_Log"));
        EXPECT_EQ(log.substr(log.size() - c.message.GetLength()), c.message.Str());
    }
}

// A copy cut off by a write limit names the file and the system's reason.
TEST_F(FileCopierTest, ACopyThatFailsHalfWayLeavesTheOldFileWhole)
{
    m_folder.Write("src.bin", Bytes(200000));
    m_folder.Write("dst.bin", "old");
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 0;
    m_boxes.Answer(IDOK);
    BOOL copied;
    {
        FileSizeLimit limit(65536);
        copied = CFileCopier().Copy(m_folder.File("src.bin"), m_folder.File("dst.bin"));
    }
    EXPECT_FALSE(copied);
    // The file and the system's reason, not a bare "Disk Full.".
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text,
              "The file '" + NormalizePath(m_folder.File("dst.bin")) + "' could not be written: " + std::strerror(EFBIG) + ".");
    EXPECT_EQ(ReadFileBytes(m_folder.File("dst.bin")), "old");
    // Nothing half-written stays behind (the error log beside the model has the report).
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(m_folder.Path().Str()))
        files += e.path().filename() != "Shop.model_Log";
    EXPECT_EQ(files, 2);
}
