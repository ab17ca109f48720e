#include "formrules/FormStore.h"

#include "common/ModelDatabase.h"
#include "platform/gdi/DC.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

void AddWordRow(LPCTSTR useUsedWord, LPCTSTR word, LPCTSTR considerable)
{
    CString sql;
    sql.Format("INSERT INTO User_Word_Matching (Use_Used_Word, Word, Considerable_Words, Verb) VALUES ('%s', '%s', "
               "'%s', 0)",
               useUsedWord, word, considerable);
    ExecuteModelSql(sql);
}

} // namespace

TEST(FormStoreLookups, WordTypesComeFromTheFirstWordMatchThenTheConsiderableWords)
{
    ModelFixture model;
    ExecuteModelSql("DELETE FROM User_Word_Matching");
    ExecuteModelSql("DELETE FROM User_Data_Type_Definition");
    AddDataTypeRow("Number", "double");
    AddDataTypeRow("time", "CTime");
    AddDataTypeRow("Chinese", "CChinese");
    // The first row lists "total" only among its considerable words; the second has it as a word.
    AddWordRow("Time", "date,day", "total,period");
    AddWordRow("NUMBER", "price,total", "");
    AddWordRow("Number", "Amount,weight", "");
    AddWordRow("Unknown Type", "colour", "");
    AddWordRow("Chinese", "金额", "");
    AddWordRow("Verb", "run", "");
    ExecuteModelSql("UPDATE User_Word_Matching SET Verb = 1 WHERE Word = 'run'");

    struct Case
    {
        LPCTSTR word;
        LPCTSTR type;
    };
    const Case cases[] = {
        {"", "CString"},        // no word: no set is read
        {"total", "double"},    // the word match beats an earlier considerable match
        {"Period", "CTime"},    // lowered; a considerable match; types compared without case
        {"PRICE", "double"},    // upper case against a lower-case word
        {"Amount", "CString"},  // a capitalised word never matches the lowered key
        {"weight", "double"},
        {"colour", "CString"},  // the type has no definition
        {"金额", "CChinese"},   // compared as it stands
        {"run", "CString"},     // verbs are not read
        {"pri", "CString"},     // words match whole
    };
    for (const Case& c : cases)
        EXPECT_EQ(theFormStore.GetWordCppType(c.word), CString(c.type)) << c.word;

    // An empty word answers without touching the model.
    theModelDatabase.Close();
    EXPECT_EQ(theFormStore.GetWordCppType(""), CString("CString"));
}

TEST(FormStoreLookups, ObjectClassesTakeTheObjectsTypeWhenItsRowExists)
{
    ModelFixture model;
    AddDataTypeRow("Customer''s Key", "CKey");
    AddDataTypeRow("Money Amount", "CMoney");
    AddObjectRow(40, "Price", "Money Amount");
    AddObjectRow(41, "Note", "");

    struct Case
    {
        long id;
        LPCTSTR dataType;
        LPCTSTR className;
    };
    const Case cases[] = {
        {0, "Customer's Key", "CKey"},    // ids of 0 or less use the given type
        {-1, "Money Amount", "CMoney"},
        {999, "Customer's Key", "CKey"},  // no row: the given type
        {40, "Customer's Key", "CMoney"}, // the row's type wins
        {41, "Money Amount", ""},         // the row's empty type gives no class
        {0, "", ""},
        {0, "No Such Type", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theFormStore.GetObjectClassName(c.id, c.dataType), CString(c.className)) << c.id << " " << c.dataType;
    EXPECT_EQ(theFormStore.GetDataTypeClassName("Customer's Key"), CString("CKey"));
    EXPECT_EQ(theFormStore.GetDataTypeClassName("x' OR '1' = '1"), CString(""));
}

TEST(FormStoreLookups, ArrowHeadsAreFilledPolygonsStraightenedWhenNearlyAxisAligned)
{
    struct Case
    {
        int tipX, tipY, fromX, fromY;
        LPCTSTR points;
    };
    const Case cases[] = {
        {0, 0, 5, 0, "0,0 5,1 5,-1 0,0"},          // as long as the line, half width 1
        {0, 50, 100, 50, "0,50 10,52 10,48 0,50"}, // 10 long, 4 wide: already straight
        {0, 50, 100, 53, "0,50 10,53 10,48 0,50"}, // nearly horizontal: back edge made vertical
        {50, 0, 53, 100, "50,0 48,10 53,10 50,0"}, // nearly vertical: back edge made horizontal
        {0, 0, 60, 80, "0,0 4,9 7,6 0,0"},         // slanted heads stay as computed
    };
    for (const Case& c : cases) {
        CDC dc;
        theFormStore.DrawArrowHead(&dc, c.tipX, c.tipY, c.fromX, c.fromY);
        ASSERT_EQ(dc.GetDisplayList().GetCount(), 1);
        EXPECT_EQ(dc.GetDisplayList().Dump(),
                  "Polygon " + CString(c.points) + " pen=solid/1/#000000 rop=copy brush=solid/#000000\n")
            << c.points;
        // The brush the context had is selected back.
        EXPECT_EQ(dc.GetCurrentBrush(), GetStockObject(WHITE_BRUSH));
    }
}
