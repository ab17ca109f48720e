#include "common/FunctionLibrary.h"

#include "testing/OrvoTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A function sheet: its parameter types and its description.
std::string Sheet(const std::string& types, const std::string& description)
{
    return "[%Parameter Type List]" + types + "\\\\ by value\r\n[%Description]\r\n" + description +
           "\r\n[%Program Codes]\r\nint f() { return 0; }\r\n";
}

struct Result
{
    CString path;
    double score;
};

std::vector<Result> Search(const CString& folder, const char* key, const char* text)
{
    CString paths[LIBRARY_SEARCH_MAX_RESULTS];
    double scores[LIBRARY_SEARCH_MAX_RESULTS] = {};
    int count = 0;
    FindMatchingAlgorithms(folder, key, nullptr, 0, text, &count, paths, scores);
    std::vector<Result> results;
    for (int i = 0; i < count; ++i)
        results.push_back({paths[i], scores[i]});
    return results;
}

class FunctionLibrary : public OrvoTest
{
protected:
    ModelFixture m_model;
    TempFolder m_library;
};

} // namespace

TEST_F(FunctionLibrary, TheTextBecomesSearchWordsAndVerbsWidenThem)
{
    struct Case { const char* text; std::vector<CString> words; };
    const Case cases[] = {
        {"Check the \"customer\" order, then send it", {"check", "order", "then", "send", "it"}},
        {"I say \"hello", {"say", "hello"}},          // a quote without a partner goes alone
        {"a:b c:d;E.f", {"a:b", "c", "d", "e", "f"}}, // ":" ends every piece but the first
        {"check\xEF\xBC\x8Corder", {"check", "order"}}, // a full-width comma
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitSearchWords(c.text), c.words) << c.text;

    std::vector<CString> widened, pairs;
    const std::vector<CString> words = {"check", "order", "update", "it"};
    WidenSearchWords(words, widened, pairs);
    EXPECT_EQ(widened, (std::vector<CString>{"check", "test", "verify", "validate", "compare", "sort", "order",
                                             "arrange", "rank", "save", "store", "write", "record", "keep", "it"}));
    EXPECT_EQ(pairs, (std::vector<CString>{"check order", "test order", "verify order", "validate order",
                                           "compare order", "sort update", "order update", "arrange update",
                                           "rank update", "save it", "store it", "write it", "record it", "keep it"}));

    // Without verb rows the words stay and each is paired with the next.
    ExecuteModelSql("DELETE FROM User_Word_Matching");
    widened.clear();
    pairs.clear();
    WidenSearchWords(SplitSearchWords("Check the \"customer\" order, then send it"), widened, pairs);
    EXPECT_EQ(widened, (std::vector<CString>{"check", "order", "then", "send", "it"}));
    EXPECT_EQ(pairs, (std::vector<CString>{"check order", "order then", "then send", "send it"}));
}

TEST_F(FunctionLibrary, SheetsAreScoredByTheWordsOfTheirDescription)
{
    ExecuteModelSql("DELETE FROM User_Word_Matching");
    const CString root = m_library.Path();
    m_library.Write("a.modular", Sheet("long,CString", "Send the   Orders\r\n\r\n  to customers  "));
    m_library.Write("b.modular", Sheet("long", "Order lines"));
    m_library.Write("c.modular", "send orders now");          // no description marker: the whole text
    m_library.Write("d.txt", Sheet("long,CString", "orders")); // scored, never recorded
    m_library.Write("e.MODULAR", Sheet("long,CString", "orders"));
    m_library.Write("sub/f.modular", Sheet("*long, CString", "sending"));
    chmod(m_library.File("a.modular"), 0444); // only read

    struct Expected { const char* name; int score; int descriptionLength; };
    struct Case { const char* key; const char* text; std::vector<Expected> results; };
    const Case cases[] = {
        // "sending" scores 4 for "send"; "orders" 5 for "orders" or "order". Lines are joined with
        // one blank, runs of blanks become one, a line keeps its leading blank.
        {"?", "sending orders",
         {{"a.modular", 9, 30}, {"b.modular", 5, 12}, {"c.modular", 9, 16}, {"sub\\f.modular", 4, 8}}},
        // "*" and "&" do not count in the comparison of the parameter types.
        {"long,CString&", "sending orders", {{"a.modular", 9, 30}}},
        {"long", "orders", {{"b.modular", 5, 12}}},
        // A pair counts three times its length.
        {"?", "order lines", {{"a.modular", 5, 30}, {"b.modular", 5 + 4 + 3 * 11, 12}, {"c.modular", 5, 16}}},
        {"?", "nothing alike", {}},
    };
    for (const Case& c : cases) {
        std::vector<Result> results = Search(root, c.key, c.text);
        ASSERT_EQ(results.size(), c.results.size()) << c.key << " / " << c.text;
        for (size_t i = 0; i < results.size(); ++i) {
            EXPECT_EQ(results[i].path, root + "\\" + c.results[i].name) << c.key << " / " << c.text;
            EXPECT_DOUBLE_EQ(results[i].score, 100.0 * c.results[i].score / c.results[i].descriptionLength)
                << c.results[i].name << ": " << c.key << " / " << c.text;
        }
    }
}

TEST_F(FunctionLibrary, AnUnreadableFileEndsTheWalkOfItsFolderOnly)
{
    ExecuteModelSql("DELETE FROM User_Word_Matching");
    const CString root = m_library.Path();
    m_library.Write("a/x.modular", Sheet("long", "orders"));
    m_library.Write("a/z.modular", Sheet("long", "orders"));
    // A name with a backslash cannot be reached through the path the walk composes.
    m_library.Write("a/y\\.modular", Sheet("long", "orders"));
    m_library.Write("b.modular", Sheet("long", "orders"));
    // A linked folder is not walked, so the walk cannot loop.
    ASSERT_EQ(symlink(root, m_library.File("loop")), 0);
    m_boxes.Answer(IDOK);
    std::vector<Result> results = Search(root, "?", "orders");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].path, root + "\\a\\x.modular");
    EXPECT_EQ(results[1].path, root + "\\b.modular");
    EXPECT_EQ(m_boxes.Texts(), (std::vector<CString>{"7. The File Does Not Exist Or Can Not Be Read : \ny\\.modular"}));

    // A missing library gives nothing.
    EXPECT_TRUE(Search(root + "/none", "?", "orders").empty());
}

TEST_F(FunctionLibrary, AtMostAHundredResultsAreRecorded)
{
    ExecuteModelSql("DELETE FROM User_Word_Matching");
    for (int i = 0; i < LIBRARY_SEARCH_MAX_RESULTS + 5; ++i)
        m_library.Write(("s" + std::to_string(1000 + i) + ".modular").c_str(), Sheet("long", "orders"));
    EXPECT_EQ(Search(m_library.Path(), "?", "orders").size(), (size_t)LIBRARY_SEARCH_MAX_RESULTS);
}
