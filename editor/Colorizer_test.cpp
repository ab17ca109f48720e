// The colorizers: the words they mark and the colours they give, and the grammar file reader.

#include "editor/Colorizer.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/gdi/SysColor.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<CString> Words(const CGrammarColorizer& colorizer)
{
    return std::vector<CString>(colorizer.m_GrammarWords.begin(), colorizer.m_GrammarWords.begin() + colorizer.m_nGrammarWordCount);
}

// "k" for a marked keyword cell, "g" for a grammar word cell, "." for plain text.
CString Marks(const CColorVector& fore, const CColorVector& back)
{
    CString marks;
    for (size_t i = 0; i < fore.size(); ++i) {
        if (fore[i] == ColorPlainText && back[i] == GetSysColor(COLOR_INFOBK))
            marks += '.';
        else if (fore[i] == ColorMarkedWord && back[i] == GetSysColor(COLOR_INFOBK))
            marks += 'k';
        else if (fore[i] == ColorMarkedWord && back[i] == ColorGrammarBack)
            marks += 'g';
        else
            marks += '?';
    }
    return marks;
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1))
        ++n;
    return n;
}

class ColorizerTest : public OrvoTest
{
protected:
    TempFolder m_folder;
    SavedValue<CString> m_programDirectory{ProgramDirectory};
    SavedValue<CString> m_modelPath{theApp.m_strModelPath};
};

} // namespace

TEST_F(ColorizerTest, TheGrammarReaderTakesTheWordsOfAlternativeLinesOnly)
{
    std::string many;
    for (int i = 0; i < GrammarWordLimit + 1; ++i)
        many += "w" + std::to_string(i) + (i % 10 == 9 ? "|\r\n" : " ");
    many += "|\r\n";
    struct Case
    {
        const char* what;
        std::string file;
        std::vector<CString> words;
    };
    const Case cases[] = {
        {"a last alternative line", "if else|\r\n", {"if", "else"}},
        {"a continued alternative line", "while x_1 /\r\n", {"while", "x_1"}},
        {"a placeholder alone", "<<Expression>>|\r\n", {}},
        {"a placeholder between outer words", "a<<Expression>>b|\r\n", {"a", "b"}},
        {"a single < before the name", "<name>>|\r\n", {"name"}},
        {"a section head", "[Statements]\r\n", {}},
        {"a rule head", "<<Statement>>:\r\n", {}},
        {"a line without a final mark", "some comment words\r\n", {}},
        {"a last line without a line end", "one|\r\ntwo|", {"one", "two"}},
        {"a tab-led line, trailing blanks", "\treturn x ;| \t\r\n", {"return", "x"}},
        {"a first byte of 0x80 or above is dropped", "\xE4\xB8\xAD" "a|\n", {"a"}},
        {"0xFF ends the file", "one|\n\xFFtwo|\n", {"one"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramDirectory = m_folder.Path();
        m_folder.Write("Language/Builder/Language_Grammar", c.file);
        CGrammarColorizer colorizer;
        EXPECT_EQ(Words(colorizer), c.words);
    }

    // Words past the table's size are dropped, and the log hears of it once.
    theApp.m_strModelPath = m_folder.File("Model.mdb");
    CGrammarColorizer colorizer;
    ASSERT_TRUE(colorizer.ReadGrammarFile(m_folder.Write("Many", many)));
    ASSERT_EQ(colorizer.m_nGrammarWordCount, GrammarWordLimit);
    EXPECT_EQ(colorizer.m_GrammarWords.back(), "w999");
    EXPECT_EQ(Count(ReadFileBytes(theApp.m_strModelPath + "_Log"), "more than 1000 words"), 1u);
}

TEST_F(ColorizerTest, AMissingGrammarFileIsShownOnceAndLoggedEachTime)
{
    ProgramDirectory = m_folder.File("Program");
    theApp.m_strModelPath = m_folder.File("Model.mdb");
    m_boxes.Answer(IDOK);
    CGrammarColorizer first, second;
    CString expected = "Wrong !   There  is  no  such  file 'Language_Grammar'  in  the  current  directory  '" +
                       ProgramDirectory + "\\Language\\Builder'.";
    EXPECT_EQ(m_boxes.Texts(), std::vector<CString>{expected});
    EXPECT_EQ(Count(ReadFileBytes(theApp.m_strModelPath + "_Log"), "no  such  file"), 2u);

    // Without words a line is still coloured anew: plain, with no colour of the text it had.
    CColorVector fore{1, 2}, back{3};
    first.Colorize("if x", fore, back);
    EXPECT_EQ(Marks(fore, back), "....");
}

TEST_F(ColorizerTest, KeywordsAndGrammarWordsAreMarkedByTheirOwnWordRules)
{
    ProgramDirectory = m_folder.Path();
    m_folder.Write("Language/Builder/Language_Grammar", "abc TRUE|\r\n");
    CColorizer keywords;
    keywords.m_Keywords.insert("abc");
    CGrammarColorizer grammar;
    grammar.m_Keywords.insert("for");
    struct Case
    {
        CString line;
        const char* keywordMarks;
        const char* grammarMarks;
    };
    const Case cases[] = {
        {"x+abc*abcd", "..kkk.....", "..ggg....."},
        {"abc_d", "kkk..", "....."},
        {"for(TRUE)", ".........", "kkk.gggg."},
        // Columns: the Chinese character takes two, and ends a word.
        {"\xE4\xB8\xAD" "abc", "..kkk", "..ggg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.GetString());
        CColorVector fore, back;
        keywords.Colorize(c.line, fore, back);
        EXPECT_EQ(Marks(fore, back), c.keywordMarks);
        grammar.Colorize(c.line, fore, back);
        EXPECT_EQ(Marks(fore, back), c.grammarMarks);
    }
    // An empty line gives empty vectors in both.
    CColorVector fore{1}, back{1};
    keywords.Colorize("", fore, back);
    EXPECT_TRUE(fore.empty() && back.empty());
    fore = back = CColorVector{1};
    grammar.Colorize("", fore, back);
    EXPECT_TRUE(fore.empty() && back.empty());
}

TEST_F(ColorizerTest, KeywordFilesAddWordsAndABareNameFallsBackToTheProgramFolder)
{
    CColorizer colorizer;
    colorizer.LoadKeywords(m_folder.Write("Words.txt", "if  while\r\n\tfor " + std::string(512, 'x') + " " +
                                                           std::string(511, 'y')));
    colorizer.LoadKeywords(m_folder.File("Missing.txt"));
    colorizer.LoadKeywords("");
    EXPECT_EQ(colorizer.m_Keywords, (std::set<CString>{"if", "while", "for", CString(std::string(511, 'y').c_str())}));

    // The working folder holds no "Keywords.ini"; the program folder's is read.
    ProgramDirectory = m_folder.Path();
    m_folder.Write("Keywords.ini", "switch case");
    CColorizer fromProgram;
    fromProgram.m_bUpperCase = TRUE;
    fromProgram.LoadKeywords("Keywords.ini");
    EXPECT_EQ(fromProgram.m_Keywords, (std::set<CString>{"SWITCH", "CASE"}));
    EXPECT_TRUE(fromProgram.IsKeyword("Switch"));
}
