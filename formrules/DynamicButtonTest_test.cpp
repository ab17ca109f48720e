#include "formrules/FormStore.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "formrules/FormSubMatterObject.h"
#include "platform/core/ObList.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

namespace {

struct ItemSpec
{
    long id;
    LPCTSTR hiding;
    LPCTSTR unable;
    int state;
};

// A button (id 90) of form 500 with its two value lists, and the form's return variables.
void AddSaveButton(LPCTSTR sameData, LPCTSTR special)
{
    AddFormItemRow(500, 90, "Button Save");
    CString sql;
    sql.Format("UPDATE FORM_SUBMATTER SET Same_Database_Data = '%s', Form_Special = '%s' WHERE SubMatter_ID = 90",
               sameData, special);
    ExecuteModelSql(sql);
}

} // namespace

class DynamicButtonTest : public OrvoTest
{
protected:
    DynamicButtonTest()
    {
        AddObjectRow(57, "Done", "BOOL");
        AddObjectRow(58, "Paid", "BOOL");
        AddObjectRow(61, "Box", "CString");
        AddObjectRow(62, "Other", "CString");
        AddObjectRow(90, "Save", "Button");
        DynamicButtonTestMode = 1;
    }
    ~DynamicButtonTest() override { DeleteAllObjects(&m_items); }
    CFormSubMatterObject* Add(long id, LPCTSTR hiding = "FALSE", LPCTSTR unable = "FALSE", int state = 0)
    {
        auto* item = new CFormSubMatterObject;
        item->SubMatter_ID = id;
        item->Condition_Of_Hiding = hiding;
        item->Condition_Of_Unable = unable;
        item->m_nValueState = state;
        m_items.AddTail(item);
        return item;
    }
    ModelFixture m_model;
    SavedValue<int> m_mode{DynamicButtonTestMode};
    SavedValue<int> m_language{NativeLanguageMode};
    CObList m_items;
};

TEST_F(DynamicButtonTest, PlainAndNegatedReferencesFollowTheValuesAndOtherValuesChangeNoFlag)
{
    struct Case
    {
        LPCTSTR value;
        int state;
        BOOL hiddenPlain, hiddenNegated, hiddenBracket, unablePlain, unableNegated;
    };
    const Case cases[] = {
        {"TRUE", 1, 1, 0, 0, 1, 0},  {"true", 1, 1, 0, 0, 1, 0}, {"1", 1, 1, 0, 0, 1, 0},
        {"FALSE", 0, 0, 1, 1, 0, 1}, {"false", 0, 0, 1, 1, 0, 1}, {"0", 0, 0, 1, 1, 0, 1},
        {"maybe", 5, 5, 5, 5, 5, 5}, // 5: left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        DeleteAllObjects(&m_items);
        CFormSubMatterObject* target = Add(57, "FALSE", "FALSE", 5);
        CFormSubMatterObject* plain = Add(61, "Done:57", "Done:57");
        CFormSubMatterObject* negated = Add(62, "!Done:57", "!Done : 57");
        CFormSubMatterObject* bracket = Add(63, "!( Done:57)");
        for (CFormSubMatterObject* item : {plain, negated, bracket})
            item->m_bHiddenNow = item->m_bUnableNow = 5;
        theFormStore.ApplyButtonValueList("Done:57", "<--", c.value, &m_items);
        EXPECT_EQ(target->m_nValueState, c.state);
        EXPECT_EQ(plain->m_bHiddenNow, c.hiddenPlain);
        EXPECT_EQ(negated->m_bHiddenNow, c.hiddenNegated);
        EXPECT_EQ(bracket->m_bHiddenNow, c.hiddenBracket);
        EXPECT_EQ(plain->m_bUnableNow, c.unablePlain);
        EXPECT_EQ(negated->m_bUnableNow, c.unableNegated);
    }
}

TEST_F(DynamicButtonTest, ThePressedButtonAppliesBothListsOnlyInTheTestMode)
{
    AddReturnVariablesRow(500, "Done:57; Paid:58");
    // "-->": the value list names the targets and the return variables give the values;
    // "<--": the return variables are the targets.
    AddSaveButton("Box:61", "FALSE; TRUE");
    CFormSubMatterObject* done = Add(57, "FALSE", "FALSE", 1);
    CFormSubMatterObject* paid = Add(58);
    CFormSubMatterObject* box = Add(61, "Done:57");
    CFormSubMatterObject* other = Add(62, "Box:61 || Paid:58");
    box->m_bHiddenNow = TRUE;

    DynamicButtonTestMode = 0;
    theFormStore.ApplyButtonHidingRules(500, 90, &m_items);
    EXPECT_EQ(done->m_nValueState, 1);
    EXPECT_EQ(box->m_bHiddenNow, TRUE);

    DynamicButtonTestMode = 1;
    theFormStore.ApplyButtonHidingRules(500, 91, &m_items); // no such button
    theFormStore.ApplyButtonHidingRules(501, 90, &m_items); // no return variables
    EXPECT_EQ(done->m_nValueState, 1);
    theFormStore.ApplyButtonHidingRules(500, 90, &m_items);
    EXPECT_EQ(done->m_nValueState, 0);
    EXPECT_EQ(paid->m_nValueState, 1);
    EXPECT_EQ(box->m_bHiddenNow, FALSE);
    EXPECT_EQ(other->m_bHiddenNow, TRUE);
}

TEST_F(DynamicButtonTest, ToggleAndCompoundConditionsAndUnsettledTargets)
{
    CFormSubMatterObject* done = Add(57, "FALSE", "FALSE", 1);
    CFormSubMatterObject* paid = Add(58, "FALSE", "FALSE", -1);
    CFormSubMatterObject* box = Add(61, "Done:57 && Paid:58");
    CFormSubMatterObject* other = Add(62, "Done:57 || FALSE");

    theFormStore.ApplyButtonValueList("Done:57; Paid:58", "<--", "!:57; !:58", &m_items);
    EXPECT_EQ(done->m_nValueState, 0);
    EXPECT_EQ(paid->m_nValueState, -1); // undecided stays
    EXPECT_EQ(other->m_bHiddenNow, FALSE);
    theFormStore.ApplyButtonValueList("Done:57", "<--", "!:57", &m_items);
    EXPECT_EQ(done->m_nValueState, 1);
    EXPECT_EQ(other->m_bHiddenNow, TRUE); // re-evaluated after a value that is no truth value

    paid->m_nValueState = 1;
    theFormStore.ApplyButtonValueList("Paid:58", "<--", "TRUE", &m_items);
    EXPECT_EQ(box->m_bHiddenNow, TRUE);

    // A target that is no integer ends the list: the first pair changes nothing either.
    theFormStore.ApplyButtonValueList("Done:57; Paid:x", "<--", "FALSE; FALSE", &m_items);
    EXPECT_EQ(done->m_nValueState, 1);
    EXPECT_EQ(paid->m_nValueState, 1);
    // Other directions and empty lists do nothing; an empty value entry is passed over.
    theFormStore.ApplyButtonValueList("Done:57", "->", "FALSE", &m_items);
    theFormStore.ApplyButtonValueList("", "<--", "FALSE", &m_items);
    EXPECT_EQ(done->m_nValueState, 1);
    theFormStore.ApplyButtonValueList("Done:57; Paid:58", "<--", " ; FALSE", &m_items);
    EXPECT_EQ(done->m_nValueState, 1);
    EXPECT_EQ(paid->m_nValueState, 0);
}
