// The form document: a form's rows become items (names restored, owners found) and go back to
// their rows only where the items changed.

#include "designer/FormingMatterView.h"
#include "model/MatterObject.h"
#include "platform/db/SqlQuote.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemDesignerFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FormDocumentTest : public ::testing::Test
{
protected:
    std::unique_ptr<CFormingMatterDoc> Open(long formId)
    {
        auto pDoc = std::make_unique<CFormingMatterDoc>();
        pDoc->m_pFormObject = model.LoadForm(formId);
        EXPECT_EQ(pDoc->LoadForm(), 3);
        return pDoc;
    }
    static CFormSubMatterObject* Item(CFormingMatterDoc& doc, long id)
    {
        for (POSITION pos = doc.m_listItems.GetHeadPosition(); pos;) {
            auto* pItem = static_cast<CFormSubMatterObject*>(doc.m_listItems.GetNext(pos));
            if (pItem->SubMatter_ID == id)
                return pItem;
        }
        return nullptr;
    }
    std::vector<std::string> Rows(const char* sql) { return QueryWithSqlite(model.ModelPath(), sql); }
    std::string Row(long id, const char* columns)
    {
        CString sql;
        sql.Format("SELECT %s FROM FORM_SUBMATTER WHERE FormingMatter_ID = 100 AND SubMatter_ID = %ld", columns, id);
        auto rows = Rows(sql);
        return rows.empty() ? "none" : rows[0];
    }

    DesignerFixture model;
};

TEST_F(FormDocumentTest, RowsBecomeItemsWithNamesOwnersAndTheEnterButton)
{
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Condition_Of_Hiding = '', Condition_Of_Unable = ':103 AND  TRUE', "
                    "Filter_Rule = ':51 > 0' WHERE SubMatter_ID = 101");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Button_Attribute = 'Key VK_RETURN' WHERE SubMatter_ID = 123");
    // An item of a plain object's member, one of a table object's member, and a row whose object is gone.
    AddObjectRow(60, "Group", "Text");
    AddObjectRow(61, "Archive", "Database Table Archive");
    AddObjectRow(70, "Grouped", "Text");
    AddObjectRow(71, "Archived", "Text");
    AddMemberRow(60, 70);
    AddMemberRow(61, 71);
    model.AddItem(100, 70, "EditBox", 0, 0, 10, -10);
    model.AddItem(100, 71, "EditBox", 0, 0, 10, -10);
    model.AddItem(100, 999, "EditBox", 0, 0, 10, -10);
    model.AddItem(100, 100, "Label", 0, 0, 10, -10); // the form's own row

    auto pDoc = Open(100);
    CFormSubMatterObject* pStatus = Item(*pDoc, 101);
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(pStatus->Condition_Of_Hiding, "FALSE");
    EXPECT_EQ(pStatus->Condition_Of_Unable, "Paid:103ANDTRUE");
    EXPECT_EQ(pStatus->Filter_Rule, "Order_No:51 > 0");

    struct Case
    {
        long id;
        long owner;
        BOOL other, table;
    };
    const Case cases[] = {{51, 50, TRUE, TRUE}, {101, 100, FALSE, FALSE}, {70, 60, TRUE, FALSE}, {71, 61, TRUE, TRUE}};
    for (const Case& c : cases) {
        CFormSubMatterObject* pItem = Item(*pDoc, c.id);
        ASSERT_NE(pItem, nullptr) << c.id;
        EXPECT_EQ(pItem->Owner_Matter_ID, c.owner) << c.id;
        EXPECT_EQ(pItem->m_bFromOtherObject, c.other) << c.id;
        EXPECT_EQ(pItem->m_bFromDatabaseTable, c.table) << c.id;
    }
    EXPECT_EQ(Item(*pDoc, 52)->m_strClassName, "CString");
    // The later of the two rows that name the Enter key wins.
    EXPECT_EQ(pDoc->m_nEnterButtonId, 123);
    EXPECT_EQ(pDoc->m_strEnterButtonType, "Button Delete");
    EXPECT_EQ(Item(*pDoc, 999), nullptr);
    EXPECT_EQ(Row(999, "Tag"), "none");
    // The form object keeps the Tag of the form's own row.
    const long ownTag = pDoc->m_pFormObject->m_nFormRowTag;
    EXPECT_EQ(Row(100, "Tag"), ownTag == -1 ? std::string("none") : std::to_string(ownTag));
}

TEST_F(FormDocumentTest, ASaveWritesOnlyWhatChangedAndKeepsTheLineRules)
{
    auto pDoc = Open(100);
    Item(*pDoc, 103)->X1 = 33;
    // Nothing marked modified: nothing is written.
    EXPECT_FALSE(pDoc->SaveToDatabase());
    EXPECT_EQ(Row(103, "X1"), "20");

    Item(*pDoc, 101)->Line_Number = 1;      // a one-line list box
    Item(*pDoc, 110)->Line_Number = 3;      // a password edit box is always one line
    Item(*pDoc, 104)->Condition_Of_Hiding = "Paid:103"; // a name goes back to its id
    POSITION pos = pDoc->m_listItems.Find(Item(*pDoc, 108));
    delete static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetAt(pos));
    pDoc->m_listItems.RemoveAt(pos);
    auto* pNew = new CFormSubMatterObject;
    pNew->SubMatter_ID = 106;
    pNew->Item_Type = "Label";
    pDoc->m_listItems.AddTail(pNew);
    pDoc->m_bModified = TRUE;
    EXPECT_TRUE(pDoc->SaveToDatabase());
    EXPECT_FALSE(pDoc->m_bModified);

    EXPECT_EQ(Row(103, "X1"), "33");
    EXPECT_EQ(Row(101, "Line_Number, RowCharNo"), "4|16");
    EXPECT_EQ(Item(*pDoc, 101)->Line_Number, 4);
    EXPECT_EQ(Item(*pDoc, 101)->RowCharNo, 16);
    EXPECT_EQ(Row(110, "Line_Number"), "1");
    EXPECT_EQ(Row(104, "Condition_Of_Hiding"), ":103");
    EXPECT_EQ(Row(108, "Tag"), "none");
    // The new row's key is read back into the item, so the next save edits that row.
    EXPECT_GT(pNew->FormSubMatter_Tag, 0);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM FORM_SUBMATTER WHERE SubMatter_ID = 106 AND Item_Type = 'Label'"),
              std::vector<std::string>{"1"});
    pNew->X1 = 5;
    pDoc->m_bModified = TRUE;
    pDoc->SaveToDatabase();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM FORM_SUBMATTER WHERE SubMatter_ID = 106"), std::vector<std::string>{"2"});
}

TEST_F(FormDocumentTest, ASecondDocumentOnTheFormKeepsTheFirstOnesChanges)
{
    auto pFirst = Open(100);
    auto pSecond = Open(100);
    Item(*pFirst, 103)->X1 = 44;
    pFirst->m_bModified = TRUE;
    pFirst->SaveToDatabase();
    Item(*pSecond, 104)->X1 = 55;
    pSecond->m_bModified = TRUE;
    pSecond->SaveToDatabase();
    pSecond->WriteItemRectangles();
    EXPECT_EQ(Row(103, "X1"), "44");
    EXPECT_EQ(Row(104, "X1"), "55");
}


// An item's condition naming an object whose name holds quotes, signs of SQL or of patterns, or a
// colon with digits stays as it was typed through saves and loads: the name is stored as the id
// alone.
TEST_F(FormDocumentTest, ConditionsNamingAnyObjectSurviveSavesAndLoads)
{
    const char* const names[] = {"O'Brien", "50% off", "a[b]", "semi:1;", "back\\slash", "say \"hi\"", "x -- y"};
    for (const char* name : names) {
        ExecuteModelSql("UPDATE Matter SET Name = '" + SqlQuote(name) + "' WHERE Matter_ID = 103");
        CString shown = CString(name) + ":103";
        shown.Remove(' '); // the designer shows conditions without blanks
        auto pDoc = Open(100);
        Item(*pDoc, 104)->Condition_Of_Hiding = shown;
        for (int cycle = 0; cycle < 3; ++cycle) {
            pDoc->m_bModified = TRUE;
            pDoc->SaveToDatabase();
            EXPECT_EQ(Row(104, "Condition_Of_Hiding"), ":103") << name << " " << cycle;
            pDoc = Open(100);
            EXPECT_EQ(Item(*pDoc, 104)->Condition_Of_Hiding, shown) << name << " " << cycle;
        }
    }
}

} // namespace
