// The grammar file reader: the builder's tables, the colorizer's words, and the damaged files it
// reports (message, log) while keeping the rest; the shipped grammar reads without damage.

#include "expression/builder/GrammarFile.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SavedValue.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Table
{
    std::vector<CString> sections;
    std::vector<std::pair<CString, int>> alternatives;
    std::vector<std::pair<CString, int>> rules; // name and first alternative
};

Table Read(const std::string& bytes, const CString& section = "")
{
    CGrammarFile grammar;
    grammar.ReadBytes(bytes);
    CGrammarFile::Tables tables;
    grammar.BuildTables(section, tables);
    Table table;
    table.sections = tables.sections;
    for (const auto& a : tables.alternatives)
        table.alternatives.emplace_back(a.strText, a.nIndex);
    for (const auto& r : tables.rules)
        table.rules.emplace_back(r.strName, r.nFirst);
    return table;
}

std::vector<CString> Words(const std::string& bytes)
{
    CGrammarFile grammar;
    grammar.ReadBytes(bytes);
    bool dropped = false;
    return grammar.Words(1000, dropped);
}

class GrammarFileTest : public EnglishTest
{
protected:
    TempFolder m_folder;
    SavedValue<CString> m_programDirectory{ProgramDirectory};
    SavedValue<CString> m_modelPath{theApp.m_strModelPath};
};

} // namespace

TEST_F(GrammarFileTest, TheTablesFollowTheFileInOrder)
{
    const Table t = Read("[S]\r\n<<statement>>:\r\n<<identifier>> = <<expression>>;|\r\nif (<<condition>>)/\r\n"
                         "   <<statement>>|");
    EXPECT_EQ(t.sections, std::vector<CString>{"[S]"});
    const std::vector<std::pair<CString, int>> alternatives = {{"", -1},
                                                               {"<<identifier>> = <<expression>>;|", 1},
                                                               {"if (<<condition>>)/", 2},
                                                               {"   <<statement>>|", 3},
                                                               {"", -1}};
    EXPECT_EQ(t.alternatives, alternatives);
    EXPECT_EQ(t.rules, (std::vector<std::pair<CString, int>>{{"<<statement>>", 1}}));
    EXPECT_EQ(Words("[S]\r\n<<statement>>:\r\n<<identifier>> = <<expression>>;|\r\nif (<<condition>>)/\r\n"
                    "   <<statement>>|"),
              std::vector<CString>{"if"});

    struct Case
    {
        const char* what;
        std::string file;
        std::vector<CString> sections;
        std::vector<std::pair<CString, int>> rules;
        size_t alternatives;
    };
    const Case cases[] = {
        {"LF only, last line without a line end", "[A]\n<<a>>:\nx|\n[B]\n<<b>>:\ny|", {"[A]", "[B]"}, {{"<<a>>", 1}, {"<<b>>", 3}}, 5},
        {"\"[]\" is not listed", "[]\n<<a>>:\nx|\n", {}, {{"<<a>>", 1}}, 3},
        {"a tab-and-blank rule head keeps its blank", "[A]\n\t <<a>>:\nx|\n", {"[A]"}, {{" <<a>>", 1}}, 3},
        {"a rule without alternatives", "[A]\n<<a>>:\n<<b>>:\ny|\n", {"[A]"}, {{"<<a>>", -1}, {"<<b>>", 2}}, 4},
        {"comments are left out", "note\n[A]\nmore words\n<<a>>:\nx|\n", {"[A]"}, {{"<<a>>", 1}}, 3},
        {"an empty file", "", {}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Table table = Read(c.file);
        EXPECT_EQ(table.sections, c.sections);
        EXPECT_EQ(table.rules, c.rules);
        EXPECT_EQ(table.alternatives.size(), c.alternatives);
    }
    // A requested section lists only itself.
    EXPECT_EQ(Read("[A]\n<<a>>:\nx|\n[B]\n<<b>>:\ny|\n", "[B]").sections, std::vector<CString>{"[B]"});
}

TEST_F(GrammarFileTest, DamagedLinesAreReportedWithTheirNumberAndLeftOut)
{
    ProgramDirectory = m_folder.Path();
    theApp.m_strModelPath = m_folder.File("Model.mdb");
    struct Case
    {
        const char* what;
        std::string file;
        int line;
        const char* words; // of the reason
        std::vector<std::pair<CString, int>> rules;
    };
    const Case cases[] = {
        {"an alternative before any rule", "[A]\nx|\n<<a>>:\ny|\n", 2, "before any rule", {{"<<a>>", 1}}},
        {"a continuation cut short by a head", "<<a>>:\nx /\n<<b>>:\ny|\n", 2, "not closed", {{"<<a>>", -1}, {"<<b>>", 2}}},
        {"a continuation cut short by the end", "<<a>>:\ny|\r\nx /\r\n", 3, "the file ends", {{"<<a>>", 1}}},
        {"an unclosed placeholder", "<<a>>:\nx = <<expr;|\ny << 2|\n", 2, "placeholder", {{"<<a>>", 1}}},
        {"a NUL byte", std::string("<<a>>:\nx\0y|\nz|\n", 15), 2, "NUL", {{"<<a>>", 1}}},
        {"bytes that are not UTF-8", "<<a>>:\nx\xC3(|\nz|\n", 2, "UTF-8", {{"<<a>>", 1}}},
        {"a rule head without a name", "<<a>>:\nx|\n  :\ny|\n", 3, "empty name", {{"<<a>>", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CString path = m_folder.Write("Grammar", c.file);
        CGrammarFile grammar;
        ASSERT_TRUE(grammar.Read(path));
        CGrammarFile::Tables tables;
        grammar.BuildTables("", tables);
        ASSERT_FALSE(grammar.m_Damages.empty());
        EXPECT_EQ(grammar.m_Damages.front().nNumber, c.line);
        EXPECT_NE(grammar.m_Damages.front().strWhat.Find(c.words), -1) << (LPCTSTR)grammar.m_Damages.front().strWhat;
        std::vector<std::pair<CString, int>> rules;
        for (const auto& r : tables.rules)
            rules.emplace_back(r.strName, r.nFirst);
        EXPECT_EQ(rules, c.rules);
        const CString message = grammar.DamageMessage();
        EXPECT_NE(message.Find(path), -1);
        EXPECT_NE(message.Find(CString("line ") + std::to_string(c.line).c_str()), -1) << (LPCTSTR)message;
        grammar.LogDamages();
    }
    const std::string log = ReadFileBytes(theApp.m_strModelPath + "_Log");
    EXPECT_NE(log.find("is damaged at line 2"), std::string::npos);

    // Beyond the table limits: the rules after the 500th are left out and named.
    std::string many;
    for (int i = 0; i < 502; ++i)
        many += "<<r" + std::to_string(i) + ">>:\nx|\n";
    CGrammarFile grammar;
    grammar.ReadBytes(many);
    CGrammarFile::Tables tables;
    grammar.BuildTables("", tables);
    EXPECT_EQ(tables.rules.size(), 500u);
    EXPECT_EQ(grammar.m_Damages.size(), 2u);
    EXPECT_NE(grammar.DamageMessage().Find("1 further"), -1) << (LPCTSTR)grammar.DamageMessage();
}

TEST_F(GrammarFileTest, TheShippedGrammarHasTheSectionsAndPlaceholdersTheBuilderNeeds)
{
    CGrammarFile grammar;
    ASSERT_TRUE(grammar.Read(CGrammarFile::DefaultPath()));
    CGrammarFile::Tables tables;
    grammar.BuildTables("", tables);
    EXPECT_TRUE(grammar.m_Damages.empty()) << (LPCTSTR)grammar.DamageMessage();
    for (const char* section : {"[Statement]", "[Condition]", "[State Checking]"}) {
        bool found = false;
        for (const auto& r : tables.rules)
            found = found || (r.strSection == section && r.strName.Left(2) == "<<");
        EXPECT_TRUE(found) << section;
    }
    for (const char* rule : {"<<identifier>>", "<<integer_constant>>", "<<character_constant>>", "<<floating_constant>>",
                             "<<double_constant>>", "<<long_constant>>", "<<enumeration_constant>>"}) {
        bool found = false;
        for (const auto& r : tables.rules)
            found = found || r.strName == rule;
        EXPECT_TRUE(found) << rule;
    }
}
