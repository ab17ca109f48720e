#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

void AddObjectWithNames(long id, LPCTSTR name, LPCTSTR programmingName, LPCTSTR formShowName, LPCTSTR dataType)
{
    CString sql;
    sql.Format("INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name, FormShow_Name, Data_Type) "
               "VALUES (%ld, '%s', '%s', '%s', '%s')",
               id, name, programmingName, formShowName, dataType);
    ExecuteModelSql(sql);
}

void AddActorWithNames(long id, LPCTSTR name, LPCTSTR showName, LPCTSTR programmingName)
{
    CString sql;
    sql.Format("INSERT INTO ACTOR (Actor_ID, Name, ActorShow_Name, Programming_Actor_Name) VALUES (%ld, '%s', '%s', '%s')",
               id, name, showName, programmingName);
    ExecuteModelSql(sql);
}

// Objects 5 to 8 and actors 3 and 4 of a small order model.
class IdNameTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddObjectWithNames(5, "Price", "m_price", "Unit price", "Double");
        AddObjectWithNames(6, "Qty", "m_qty", "Quantity", "Integer");
        AddObjectWithNames(7, "Caption", "m_caption", "Caption shown", "Label Static");
        AddObjectWithNames(8, "Remark", "m_remark", "Remark shown", "Text");
        AddActorWithNames(3, "Boss", "老板", "boss");
        AddActorWithNames(4, "Clerk", "", "clerk");
    }

    ModelFixture m_model;
};

} // namespace

TEST_F(IdNameTexts, ObjectLabelsTakeTheCurrentNamesAndMissingObjectsDropOut)
{
    struct Case { BOOL programming; LPCTSTR text; int mode; LPCTSTR expanded; };
    const Case cases[] = {
        {FALSE, "x:5 + y:6", 0, "Price:5 + Qty:6"},
        {TRUE, "x:5 + y:6", 0, "m_price:5 + m_qty:6"},
        // A missing object takes its label and the literal before it along.
        {FALSE, "x:9 + y:6", 0, " + Qty:6"},
        {FALSE, "a:9;b:6", 0, ";Qty:6"},
        // Ids are written back in plain decimal.
        {FALSE, "A:007", 0, "Caption:7"},
        // Mode 1 shows the form display name: a label its Name, anything else its FormShow_Name.
        {FALSE, "a:7;b:8", 1, "Caption:7;Remark shown:8"},
        {TRUE, "b:8", 1, "Remark shown:8"},
        // Full-width colons and semicolons become plain ones, trailing blanks go.
        {FALSE, "x\xEF\xBC\x9A" "5\xEF\xBC\x9B" "y:6  ", 0, "Price:5;Qty:6"},
        {FALSE, "no labels here", 0, "no labels here"},
        {FALSE, "", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theModelService.ExpandMatterIds(c.programming, c.text, c.mode), c.expanded) << c.text << " mode " << c.mode;

    CString text = "x:5";
    theModelService.ConvertIdsToProgrammingNames(text, 0);
    EXPECT_EQ(text, "m_price:5");
    theModelService.ConvertIdsToNames(text, 1);
    EXPECT_EQ(text, "Unit price:5");
    EXPECT_EQ(theModelService.GetTextWithNames("q:6", 0), "Qty:6");
    EXPECT_EQ(theModelService.GetTextWithProgrammingNames("q:6", 0), "m_qty:6");
}

TEST_F(IdNameTexts, ActorLabelsTakeTheNameOfTheMode)
{
    struct Case { int mode; LPCTSTR text; LPCTSTR expanded; };
    const Case cases[] = {
        {0, "a:3;b:4", "Boss:3;Clerk:4"},
        {1, "a:3;b:4", "boss:3;clerk:4"},
        // Mode 2 writes the shown name even when it is empty.
        {2, "a:3;b:4", "老板:3;:4"},
        {0, "a:3;gone:9", "Boss:3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theModelService.ExpandActorIds(c.mode, c.text), c.expanded) << c.text << " mode " << c.mode;

    EXPECT_EQ(theModelService.ExpandActorIdsToNames("(x:3) + (y:4) - (z:9)."), "(Boss) + (Clerk).");
}

TEST_F(IdNameTexts, IdListsTakeTheFormDisplayNames)
{
    struct Case { LPCTSTR list; LPCTSTR refreshed; };
    const Case cases[] = {
        {"A:5; B :6;C", "Unit price:5;Quantity:6;C"},
        {"x:abc", "x:abc"},
        // A lone sign is no id.
        {"x:-;y:+", "x:-;y:+"},
        // An id without an object keeps the id with an empty name; the id text is trimmed.
        {"gone: 99 ", ":99"},
        {"old:7", "Caption:7"},
        // An empty entry between two separators stays; a closing one adds nothing.
        {"  a;;b:8;", "a;;Remark shown:8"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theModelService.RefreshIdListNames(c.list), c.refreshed) << c.list;
}

TEST_F(IdNameTexts, KeepColonPartsDropsTheNames)
{
    struct Case { LPCTSTR list; LPCTSTR kept; };
    const Case cases[] = {
        {"Manager:3;Clerk:7", ":3;:7"},
        {"a;b;c:3", ";:3"},
        {"Name:12", ":12"},
        {"  plain", "plain"},
        {":3;x", ":3;x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theModelService.KeepColonParts(c.list), c.kept) << c.list;
}

TEST_F(IdNameTexts, ProcessReferencesTakeTheCurrentProgrammingName)
{
    ExecuteModelSql("INSERT INTO PROCESS (Process_ID, Name, Programming_Name) VALUES (12, 'Order', 'PlaceOrder')");
    struct Case { LPCTSTR text; LPCTSTR refreshed; };
    const Case cases[] = {
        {"call 12::oldName(a);", "call 12::PlaceOrder(a);"},
        {"12::  a;\n x = 12::b\nend", "12::PlaceOrder;\n x = 12::PlaceOrder\nend"},
        // Without digits, or with an id that has no process, only the blanks after "::" go.
        {"x::  keep;", "x::keep;"},
        {"99:: gone(", "99::gone("},
        {"123456789012345::big;", "123456789012345::big;"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        theModelService.RefreshProcessNames(text);
        EXPECT_EQ(text, c.refreshed) << c.text;
    }
}

TEST_F(IdNameTexts, TextsBeyondTheWorkingCapacitiesAreExpandedWhole)
{
    CString objectLabels, actorLabels, idList, objectExpanded, actorExpanded, idListRefreshed;
    for (int i = 0; i < 1001; ++i) {
        objectLabels += "x:5;";
        objectExpanded += "Price:5;";
    }
    for (int i = 0; i < 101; ++i) {
        actorLabels += "a:3 ";
        actorExpanded += "Boss:3";
        actorExpanded += i < 100 ? " " : "";
    }
    for (int i = 0; i < 501; ++i) {
        idList += i > 0 ? ";q:6" : "q:6";
        idListRefreshed += i > 0 ? ";Quantity:6" : "Quantity:6";
    }
    EXPECT_EQ(theModelService.ExpandMatterIds(FALSE, objectLabels, 0), objectExpanded);
    EXPECT_EQ(theModelService.ExpandActorIds(0, actorLabels), actorExpanded);
    EXPECT_EQ(theModelService.RefreshIdListNames(idList), idListRefreshed);
}
