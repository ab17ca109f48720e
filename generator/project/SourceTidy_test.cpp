// The tidying of a generated project's sources: one line ending per file (the one most lines
// have), each header included once, whatever the letter case of its name, and named as its file
// is spelled.

#include "generator/project/SourceTidy.h"

#include "platform/core/Path.h"
#include "testing/FileSizeLimit.h"
#include "testing/OrvoTest.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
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
        {"a name in quotes beside the same in angle brackets stays: the project's own header",
         "#include <math.h>\n#include \"math.h\"\n#include \"Math.h\"\n", "#include <math.h>\n#include \"math.h\"\n"},
        {"a directive that is no include stays", "#ifndef A\n#define A\n#ifndef A\n", "#ifndef A\n#define A\n#ifndef A\n"},
        {"a \"#\" inside a line begins no directive",
         "s = \"#include <a.h>\"; // #include <a.h>\n\t #include <a.h>\r\n#include <A.H>\r\n#\n#",
         "s = \"#include <a.h>\"; // #include <a.h>\r\n\t #include <a.h>\r\n#\r\n#"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TidyGeneratedSource(c.text), c.tidy) << c.title;
}

TEST(SourceTidyTest, IncludeLinesNameTheFilesAsTheyAreSpelled)
{
    const FileSpellings spellings = {{"stdafx.h", "StdAfx.h"}, {"_convert.h", "_Convert.h"}, {"order.h", "Order.h"}};
    const struct
    {
        const char* title;
        const char* text;
        const char* tidy;
    } cases[] = {
        {"the fixed lines and a designer's own",
         "#include \"stdafx.h\"\r\n#include \"_convert.h\"\r\n  #  include \"ORDER.h\" // the order\r\n",
         "#include \"StdAfx.h\"\r\n#include \"_Convert.h\"\r\n  #  include \"Order.h\" // the order\r\n"},
        {"spelled right already", "#include \"StdAfx.h\"\n", "#include \"StdAfx.h\"\n"},
        {"a file the project does not have, and a header of the system",
         "#include \"platform/OrvoPlatform.h\"\n#include <Order.h>\n", "#include \"platform/OrvoPlatform.h\"\n#include <Order.h>\n"},
        {"without a line break", "#include \"order.h\"", "#include \"Order.h\""},
        {"a second line of the same file goes, in any spelling", "#include \"order.h\"\n#include \"Order.h\"\n",
         "#include \"Order.h\"\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TidyGeneratedSource(c.text, spellings), c.tidy) << c.title;
}

TEST(SourceTidyTest, TheProjectsSourcesAreTidiedAndOtherFilesLeft)
{
    TempFolder folder;
    const std::string mixed = "#include \"a.h\"\r\n#include \"A.h\"\nx\n";
    for (const char* name : {"One.cpp", "Two.H", "Three.rc", "Four.dsp", "Notes.txt"})
        std::ofstream(NormalizePath(folder.Path() + "/" + name).GetString(), std::ios::binary) << mixed;
    TidyGeneratedSources(folder.Path() + "\\");
    for (const char* name : {"One.cpp", "Two.H", "Three.rc", "Four.dsp"})
        EXPECT_EQ(ReadFileBytes(folder.Path() + "/" + name), "#include \"a.h\"\nx\n") << name;
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/Notes.txt"), mixed);

    // A disk that fills: the source stays as it was and nothing is left beside it.
    std::string large = "#include \"a.h\"\r\n#include \"A.h\"\n";
    while (large.size() < 20000)
        large += "int x;\n";
    std::ofstream(NormalizePath(folder.Path() + "/Large.cpp").GetString(), std::ios::binary) << large;
    {
        FileSizeLimit limit(8192);
        TidyGeneratedSources(folder.Path() + "\\");
    }
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/Large.cpp"), large);
    EXPECT_FALSE(std::filesystem::exists(NormalizePath(folder.Path() + "/Large.cpp.orvo-new-tidied").GetString()));
}

TEST(SourceTidyTest, IncludeLinesTakeTheSpellingOfTheProjectsFiles)
{
    TempFolder folder;
    const struct
    {
        const char* name;
        const char* text;
    } files[] = {{"StdAfx.h", "#pragma once\n"},
                 {"Main.cpp", "#include \"stdafx.h\"\n#include \"note.h\"\n#include \"order.h\"\n"},
                 {"Order.h", "x\n"},
                 // Two files of one name in two letter cases: a line naming them stays as it is.
                 {"Note.h", "x\n"},
                 {"NOTE.h", "x\n"}};
    // Written by their own names: the platform's paths would find Note.h for NOTE.h.
    const std::string path = NormalizePath(folder.Path()).GetString();
    for (const auto& file : files)
        std::ofstream(path + "/" + file.name, std::ios::binary) << file.text;
    TidyGeneratedSources(folder.Path());
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/Main.cpp"),
              "#include \"StdAfx.h\"\n#include \"note.h\"\n#include \"Order.h\"\n");
}

// Writes a file of the folder as a writer of the run does: a recorded source goes in as
// RecordedSourceText gives it and is noted. TRUE for a recorded source.
BOOL WriteAsTheRun(const TempFolder& folder, const char* name, const std::string& text)
{
    const CString path = folder.Path() + "\\" + name;
    std::string room;
    const BOOL recorded = IsRecordedSource(path);
    const std::string_view written = recorded ? RecordedSourceText(text, room) : std::string_view(text);
    std::ofstream(NormalizePath(path).GetString(), std::ios::binary) << written;
    if (recorded)
        NoteRecordedSource(path, written, std::string(text), written.data() != text.data());
    return recorded;
}

// A writer of the run hands its whole text over: the file goes in tidy and is passed by when the
// sources are tidied, while it stays as written; a file changed afterwards is tidied whole again,
// and a writer that changes a file gets the text as it was handed over. A file that names one
// written after it in other letter cases takes that file's spelling.
TEST(SourceTidyTest, SourcesWrittenTidyArePassedByWhileTheyStayAsWritten)
{
    TempFolder folder;
    auto write = [&](const char* name, const std::string& text) { return WriteAsTheRun(folder, name, text); };
    CTidySourceRecord record(folder.Path() + "\\");
    EXPECT_TRUE(write("Kept.cpp", "a\r\nb\r\nc\n"));
    EXPECT_TRUE(write("Changed.h", "a\r\nb\r\nc\n"));
    EXPECT_TRUE(write("Handed.cpp", "#include \"x.h\"\n#include \"X.h\"\n"));
    EXPECT_TRUE(write("Main.cpp", "#include \"order.h\"\n#include \"Kept.h\"\n"));
    EXPECT_TRUE(write("Order.h", "#pragma once\n"));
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
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/Main.cpp"), "#include \"Order.h\"\n#include \"Kept.h\"\n");
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/Notes.txt"), "a\r\nb\n");
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/res/Deeper.cpp"), "a\r\nb\n");
}

// A source names the files known when it is written (the folder's, those the run expects, those
// it wrote before) as they are spelt, and keeps that unless the project's files are spelt
// otherwise at last: an expected file that never came, one that came in other letter cases, a
// name two files took.
TEST(SourceTidyTest, IncludeLinesTakeTheSpellingsKnownWhenWritten)
{
    TempFolder folder;
    const std::string path = NormalizePath(folder.Path()).GetString();
    for (const char* name : {"Listed.h", "Twice.h", "TWICE.h"})
        std::ofstream(path + "/" + name, std::ios::binary) << "x\n";
    CTidySourceRecord record(folder.Path());
    for (const char* name : {"StdAfx.h", "Missing.h", "Late.h", "Listed.H"})
        record.ExpectFile(name);
    EXPECT_TRUE(WriteAsTheRun(folder, "Early.h", "#pragma once\n"));
    const std::string text = "#include \"stdafx.h\"\n#include \"listed.h\"\n#include \"early.h\"\n"
                             "#include \"twice.h\"\n";
    const std::string spelt = "#include \"StdAfx.h\"\n#include \"Listed.h\"\n#include \"Early.h\"\n"
                              "#include \"twice.h\"\n";
    EXPECT_TRUE(WriteAsTheRun(folder, "Main.cpp", text));
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/Main.cpp"), spelt) << "as written";
    EXPECT_TRUE(WriteAsTheRun(folder, "Other.cpp", "#include \"missing.h\"\r\n#include \"late.h\"\n#include \"LATE.H\"\r\n"));
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/Other.cpp"), "#include \"Missing.h\"\r\n#include \"Late.h\"\r\n");
    // Written by their own names: the platform's paths would find an existing file in any case.
    for (const char* name : {"StdAfx.h", "LATE.h"})
        std::ofstream(path + "/" + name, std::ios::binary) << "x\n";
    TidyGeneratedSources(folder.Path());
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/Main.cpp"), spelt);
    EXPECT_EQ(ReadFileBytes(folder.Path() + "/Other.cpp"), "#include \"missing.h\"\r\n#include \"LATE.h\"\r\n");
    EXPECT_EQ(TidyGeneratedSource("#include \"missing.h\"\r\n#include \"late.h\"\n#include \"LATE.H\"\r\n",
                                  {{"late.h", "LATE.h"}}),
              ReadFileBytes(folder.Path() + "/Other.cpp"))
        << "as the closing tidying alone gives it";
}

} // namespace
