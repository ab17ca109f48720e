#include "check/ConditionParser.h"
#include "check/ModelChecker.h"

#include "common/HtmlWriter.h"
#include "common/ListText.h"
#include "model/ModelItem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

CModelItem* Item(const char* name, long id)
{
    CModelItem* item = new CModelItem;
    item->m_strName = name;
    item->m_nID = id;
    return item;
}

// Objects Order (1), Order Line (2), Invoice (3), 订单 (4); the member states: Order Line's Open
// and 订单's 新; Invoice has a state Paid that is no member's.
struct ParserFixture
{
    ParserFixture()
    {
        objects.AddTail(Item("Order", 1));
        objects.AddTail(Item("Order Line", 2));
        objects.AddTail(Item("Invoice", 3));
        objects.AddTail(Item("订单", 4));
        states.AddTail(Item("Open", 2));
        states.AddTail(Item("新", 4));
    }
    ~ParserFixture()
    {
        DeleteAllObjects(&objects);
        DeleteAllObjects(&states);
    }

    // The result, and what the check wrote into the report.
    std::pair<BOOL, std::string> Check(const char* text)
    {
        FILE* file = tmpfile();
        CHtmlWriter writer;
        writer.SetFile(file);
        CConditionParser parser(text);
        const BOOL ok = parser.CheckCondition(&objects, &states, "(Order)<Br>Ready", &writer);
        std::string written(ftell(file), '\0');
        rewind(file);
        fread(&written[0], 1, written.size(), file);
        fclose(file);
        return {ok, written};
    }

    CObList objects;
    CObList states;
};

const char* const kRowStart = "<TR><TD VALIGN=\"TOP\" COLSPAN=1 ROWSPAN=1>(Order)<Br>Ready</TD>";

TEST(ConditionParser, ConditionsAndTheirRows)
{
    ParserFixture fixture;
    const struct
    {
        const char* text;
        BOOL ok;
        const char* secondCell; // the report row's second cell, or nullptr for no row
    } cases[] = {
        {"true", TRUE, nullptr},
        {"  TrUe \t\r\n ", TRUE, nullptr},
        {"TRUE ", TRUE, nullptr},
        {"true AND true", FALSE, nullptr},
        {"", FALSE, nullptr},
        {"state-of(Order Line : 2) = Open", TRUE, nullptr},
        {"state-of ( Order Line ) = Open", TRUE, nullptr},
        {"STATE-OF(Order Line)=Open and state-of(Order Line:2)=Open OR State-Of(订单)=新", TRUE, nullptr},
        {"(state-of(Order Line)=Open) aNd ((state-of(:2)=Open))", TRUE, nullptr},
        {"state-of(Order Line : 3) = Open", FALSE, "state-of(Order Line : 3)<Br>= Open"},
        {"state-of(Invoice) = Paid", FALSE, "state-of(Invoice)<Br>= Paid"},
        {"state-of(2) = Open", FALSE, "state-of(2)<Br>= Open"},
        {"state-of(Order Line) = open", FALSE, "state-of(Order Line)<Br>= open"},
        {"state-of(Order).Open", FALSE, nullptr},
        {"(state-of(Order Line) = Open", FALSE, nullptr},
        {"state-of(Order Line) = Open AND", FALSE, nullptr},
        {"state-of(Order Line) = Open junk", FALSE, nullptr},
        {"open(Order Line) = Open", FALSE, nullptr},
        {"state-of() = Open", FALSE, nullptr},
        {"state-of(Order Line) = ", FALSE, nullptr},
        // The first reference that fails ends the parse: one row only.
        {"state-of(Invoice) = Paid OR state-of(Order) = Gone", FALSE, "state-of(Invoice)<Br>= Paid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto [ok, written] = fixture.Check(c.text);
        EXPECT_EQ(ok, c.ok);
        if (!c.secondCell) {
            EXPECT_EQ(written, "");
            continue;
        }
        EXPECT_EQ(written, std::string(kRowStart) + "<TD VALIGN=\"TOP\" COLSPAN=1 ROWSPAN=1>" + c.secondCell +
                               "</TD><TD VALIGN=\"TOP\" COLSPAN=1 ROWSPAN=1>Error</TD>"
                               "<TD VALIGN=\"TOP\" COLSPAN=1 ROWSPAN=1>Invalid State Condition</TD></TR>\n");
    }
}

// Nesting is followed to a fixed depth and no further; long and broken texts end cleanly.
TEST(ConditionParser, DeepNestingLongWordsAndCutCharacters)
{
    ParserFixture fixture;
    auto nested = [](int depth) {
        return std::string(depth, '(') + "state-of(Order Line)=Open" + std::string(depth, ')');
    };
    EXPECT_TRUE(fixture.Check(nested(CConditionParser::kMaxNesting).c_str()).first);
    EXPECT_EQ(fixture.Check(nested(300).c_str()), std::make_pair(FALSE, std::string()));

    std::string chain = "state-of(Order Line)=Open";
    for (int i = 0; i < 20000; ++i)
        chain += " AND state-of(Order Line)=Open";
    EXPECT_TRUE(fixture.Check(chain.c_str()).first);

    const std::string letters(2000, 'a');
    CConditionParser longWord(letters.c_str());
    longWord.ReadWord();
    EXPECT_EQ(strlen(longWord.Token()), 1023u);
    // A word of three-byte characters stops at a whole character.
    std::string wide;
    for (int i = 0; i < 400; ++i)
        wide += "订";
    CConditionParser wideWord(wide.c_str());
    wideWord.ReadWord();
    EXPECT_EQ(strlen(wideWord.Token()), 1023u - 1023u % 3);
    // A character cut by the end of the text.
    const char cut[] = {'s', '\xe8', '\xae', '\0'};
    CConditionParser cutWord(cut);
    cutWord.ReadWord();
    EXPECT_STREQ(cutWord.Token(), cut);
    EXPECT_FALSE(fixture.Check(cut).first);
}

TEST(ConditionParser, QualifiedNames)
{
    const struct
    {
        const char* text;
        const char* name;
        const char* index;
    } cases[] = {
        {"Order Line : 12)", "Order Line", "12"},
        {"Order.Line:7", "Order.Line", "7"},
        {"Order .Line", "Order", ""},
        {"Order Line : x", "Order Line", ""},
        {": 5", "", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CConditionParser parser(c.text);
        parser.ReadQualifiedName();
        EXPECT_EQ(parser.ObjectName(), c.name);
        EXPECT_EQ(parser.Index(), c.index);
    }
}

TEST(ModelCheckNames, ClassifyName)
{
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {
        {"Order Line", 1}, {"Order-Line 2", 1}, {"Order .Line", -1}, {"1/2", -1},   {"", 0},
        {"   ", 0},        {" \t ", 0},         {"订单", 1},         {"Order  ", 1}, {".Order", -1},
        {"a:b", 1},        {"_x", 1},           {"-x", -1},          {"a.b", 1},     {"a\tb", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyName(c.text), c.expected) << c.text;
}

} // namespace
