#include "common/LabelText.h"

#include <gtest/gtest.h>

TEST(LabelText, FindOutsideQuotes)
{
    struct Case { const char* text; const char* name; int position; };
    const Case cases[] = {
        {"a:1", ":", 1},
        {"abc", "x", -1},
        {"abc", "", 0},
        {"'x':1", ":", 3},                        // single quotes delimit nothing
        {"\"a:b\" c:1", ":", 7},                  // first colon inside a string
        {"\"a:b\" \"c:d\"", ":", -1},             // every occurrence inside strings
        {"x:1 \"a:b\"", ":", 1},                  // occurrence before the first string
        {"\"a\\\":b\" c:1", ":", 9},             // an escaped quote does not close the string
        {"\\\"a:1", ":", 3},                      // an escaped quote does not open one either
        {"\"ab\" \"cd:", ":", 8},                 // a string left open still yields the occurrence
        {"\"ab\" cd", "cd", 5},
        {"\"cd\"cd", "cd", 4},
        {"\"a.b\".c", ".", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindOutsideQuotes(c.text, c.name), c.position) << c.text << " / " << c.name;
}
