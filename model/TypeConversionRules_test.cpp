#include "model/ModelService.h"

#include "testing/SystemModelRows.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

TEST(TypeConversionRules, TheStrongerTypeWinsWhenItAcceptsTheOther)
{
    ModelFixture model;
    // Beside the empty model's rules: a type that accepts anything, and one as strong as int.
    ExecuteModelSql("INSERT INTO User_Conversion_Rule (Tag, Priority, Either_Type, Other_Type) VALUES (20, 0, 'Any', '')");
    ExecuteModelSql("INSERT INTO User_Conversion_Rule (Tag, Priority, Either_Type, Other_Type) VALUES (21, 3, 'Tiny', 'int')");
    struct Case { const char* a; const char* b; BOOL convertible; const char* winner; };
    const Case cases[] = {
        {"double", "long", TRUE, "double"},
        {"long", "double", TRUE, "double"},
        {"CString", "char", TRUE, "CString"},
        {"CString", "long", FALSE, ""},   // long is stronger but does not take texts
        {"long", "long", FALSE, ""},      // one type has equal best priorities with itself
        {"Tiny", "int", FALSE, ""},       // equal best priorities, whatever the rows say
        {"Unknown", "long", FALSE, ""},   // no rows
        {"Any", "CTime", TRUE, "Any"},    // an empty Other_Type takes any type
        {"CTime", "Any", TRUE, "Any"},
    };
    for (const Case& c : cases) {
        CString a = c.a, b = c.b, winner = "old";
        EXPECT_EQ(theModelService.AreTypesConvertible(a, b, winner), c.convertible) << c.a << " / " << c.b;
        EXPECT_EQ(winner, c.winner) << c.a << " / " << c.b;
    }
}

TEST(TypeConversionRules, ParametersAreRewrittenByTheFirstMatchingRule)
{
    enum Rules { Seeded, Empty, PrefixAsLongAsClass, PlainWithFixes };
    struct Case { Rules rules; const char* className; const char* direction; const char* parameter; BOOL matches; const char* out; };
    const Case cases[] = {
        {Seeded, "long", ">", "(long) x", TRUE, "(long) x"},
        {Seeded, "double", ">", "(long) x", TRUE, "(double) x"},
        {Seeded, "long", ">", "(double) x", FALSE, "old"},
        {Seeded, "long", "<", "(double) x", TRUE, "(long) x"},
        {Seeded, "long", "=", "(double) x", FALSE, "old"},
        {Seeded, "long*", ">", "(long) x", TRUE, "(long*) &x"},
        {Seeded, "long&", ">", "(long) x", TRUE, "(long&) x"},
        {Seeded, "long", ">", "(long*) p", TRUE, "(long) *p"},
        {Seeded, "unsigned long", ">", "call( unsigned  long ) x ", TRUE, "(unsigned long) x"},
        {Seeded, "long", ">", " x ", FALSE, "old"},
        // Names of double-byte characters only compare as empty.
        {Seeded, "类甲", ">", "(类乙) x", TRUE, "(类甲) x"},
        {Empty, "long", ">", "(long) x", FALSE, "old"},
        {PrefixAsLongAsClass, "long", ">", "(long) x", FALSE, "old"},
        {PrefixAsLongAsClass, "longer", ">", "(er) x", TRUE, "(longer) [x]"},
        {PlainWithFixes, "CString", ">", "(CString) name", TRUE, "(CString) [name]"},
    };
    for (const Case& c : cases) {
        ModelFixture model;
        if (c.rules != Seeded)
            ExecuteModelSql("DELETE FROM Type_Match_Rule");
        if (c.rules == PrefixAsLongAsClass)
            ExecuteModelSql("INSERT INTO Type_Match_Rule (Tag, Class1_Prefix, Parameter_Prefix, Parameter_Postfix) "
                            "VALUES (1, 'long', '[', ']')");
        if (c.rules == PlainWithFixes)
            ExecuteModelSql("INSERT INTO Type_Match_Rule (Tag, Parameter_Prefix, Parameter_Postfix) VALUES (1, '[', ']')");
        CString out = "old";
        EXPECT_EQ(theModelService.MatchParameterClasses(c.className, c.direction, c.parameter, out), c.matches)
            << c.className << " " << c.direction << " " << c.parameter;
        EXPECT_EQ(out, c.out) << c.className << " " << c.direction << " " << c.parameter;
    }
}
