// The tidying of a generated project's sources: one line ending per file (the one most lines
// have) and each header included once, whatever the letter case of its name.

#include "generator/project/SourceTidy.h"

#include "platform/core/Path.h"
#include "testing/OrvoTest.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

namespace {

TEST(SourceTidyTest, OneLineEndingAndEachHeaderOnce)
{
    const struct
    {
        const char* title;
        const char* text;
        const char* tidy;
    } cases[] = {
        {"mostly line feeds", "a\r\nb\nc\n", "a\nb\nc\n"},
        {"mostly CR LF, the fixed texts' ending", "a\r\nb\r\nc\n", "a\r\nb\r\nc\r\n"},
        {"a tie keeps CR LF", "a\r\nb\n", "a\r\nb\r\n"},
        {"no break at the end stays so", "a\nb", "a\nb"},
        {"no line break at all", "a", "a"},
        {"one ending throughout, a lone CR inside a line", "a\rb\r\nc\r\n", "a\rb\r\nc\r\n"},
        {"a header twice, in two letter cases",
         "#include \"stdafx.h\"\n#include \"_Convert.h\"\n#include \"StdAfx.h\"\n  #  include \"_convert.h\" // again\nint x;\n",
         "#include \"stdafx.h\"\n#include \"_Convert.h\"\nint x;\n"},
        {"angle brackets count too, other lines stay twice", "#include <math.h>\nx\n#include <math.h>\nx\n",
         "#include <math.h>\nx\nx\n"},
        {"a directive that is no include stays", "#ifndef A\n#define A\n#ifndef A\n", "#ifndef A\n#define A\n#ifndef A\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TidyGeneratedSource(c.text), c.tidy) << c.title;
}

TEST(SourceTidyTest, TheProjectsSourcesAreTidiedAndOtherFilesLeft)
{
    TempFolder folder;
    const std::string mixed = "#include \"a.h\"\r\n#include \"A.h\"\nx\n";
    for (const char* name : {"One.cpp", "Two.H", "Three.rc", "Notes.txt"})
        std::ofstream(NormalizePath(folder.Path() + "/" + name).GetString(), std::ios::binary) << mixed;
    TidyGeneratedSources(folder.Path() + "\\");
    for (const char* name : {"One.cpp", "Two.H", "Three.rc"})
        EXPECT_EQ(ReadFileBytes(folder.Path() + "/" + name), "#include \"a.h\"\nx\n") << name;
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/Notes.txt"), mixed);
}

// A writer of the run hands its whole text over: the file goes in tidy and is passed by when the
// sources are tidied, while it stays as written; a file changed afterwards is tidied whole again,
// and a writer that changes a file gets the text as it was handed over.
TEST(SourceTidyTest, SourcesWrittenTidyArePassedByWhileTheyStayAsWritten)
{
    TempFolder folder;
    auto write = [&](const char* name, const std::string& text) {
        const CString path = folder.Path() + "\\" + name;
        std::string room;
        const BOOL recorded = IsRecordedSource(path);
        const std::string_view written = recorded ? RecordedSourceText(text, room) : std::string_view(text);
        std::ofstream(NormalizePath(path).GetString(), std::ios::binary) << written;
        if (recorded)
            NoteRecordedSource(path, std::string(text), written.data() != text.data());
        return recorded;
    };
    CTidySourceRecord record(folder.Path() + "\\");
    EXPECT_TRUE(write("Kept.cpp", "a\r\nb\r\nc\n"));
    EXPECT_TRUE(write("Changed.h", "a\r\nb\r\nc\n"));
    EXPECT_TRUE(write("Handed.cpp", "#include \"x.h\"\n#include \"X.h\"\n"));
    EXPECT_FALSE(write("Notes.txt", "a\r\nb\n"));
    AfxCreateDirectory(folder.Path() + "/res");
    EXPECT_FALSE(write("res\\Deeper.cpp", "a\r\nb\n"));
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/Kept.cpp"), "a\r\nb\r\nc\r\n");
    // Changed after its writer: three lines of each ending, and a tie keeps CR LF.
    std::ofstream(NormalizePath(folder.Path() + "/Changed.h").GetString(), std::ios::binary | std::ios::app)
        << "d\ne\nf\n";
    std::string handed;
    EXPECT_TRUE(TakeRecordedSourceText(folder.Path() + "\\Handed.cpp", handed));
    EXPECT_EQ(handed, "#include \"x.h\"\n#include \"X.h\"\n");
    EXPECT_TRUE(write("Clean.rc", "a\nb\n"));
    EXPECT_FALSE(TakeRecordedSourceText(folder.Path() + "\\Clean.rc", handed)) << "tidy as handed over";
    TidyGeneratedSources(folder.Path() + "\\");
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/Changed.h"), "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n");
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/Handed.cpp"), "#include \"x.h\"\n");
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/Notes.txt"), "a\r\nb\n");
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/res/Deeper.cpp"), "a\r\nb\n");
}

} // namespace
