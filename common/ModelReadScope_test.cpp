#include "common/ModelReadScope.h"

#include "common/OrvoApp.h"
#include "model/ModelService.h"
#include "testing/OrvoTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

CString Guess(const char* name)
{
    CString className;
    return theApp.GuessDataTypeFromName(name, className);
}

} // namespace

// The data types read once for a scope hold until the outermost scope ends; a guess after it sees
// the table as it is, so a data type added or removed since is never missed.
TEST(ModelReadScope, DataTypesReadOnceLastUntilTheOuterScopeEnds)
{
    ModelFixture model;
    ExecuteModelSql("DELETE FROM User_Data_Type_Definition");
    AddDataTypeRow("Quantity", "long");
    EXPECT_EQ(Guess("Quantity"), "Quantity");
    {
        CModelReadScope outer;
        EXPECT_EQ(CModelReadScope::Active(), &outer);
        EXPECT_EQ(Guess("Quantity"), "Quantity");
        ExecuteModelSql("DELETE FROM User_Data_Type_Definition");
        AddDataTypeRow("Amount Unit", "long");
        {
            CModelReadScope inner;
            EXPECT_EQ(CModelReadScope::Active(), &outer);
        }
        // The inner scope's end leaves the outer one's rows.
        EXPECT_EQ(CModelReadScope::Active(), &outer);
        EXPECT_EQ(Guess("Quantity"), "Quantity");
        EXPECT_EQ(Guess("Amount Unit"), "Text");
    }
    EXPECT_EQ(CModelReadScope::Active(), nullptr);
    EXPECT_EQ(Guess("Quantity"), "Text");
    EXPECT_EQ(Guess("Amount Unit"), "Amount Unit");
}

namespace {

class ModelReadScopeRowsTest : public OrvoTest
{
protected:
    ModelFixture m_model;
};

} // namespace

// The member pairs and submit rows a scope keeps answer as the tables do after the model's own
// writes while it lives: a member made, an unnamed object deleted with its pairs, a submit row
// re-bound to another item.
TEST_F(ModelReadScopeRowsTest, KeptPairsAndSubmitRowsFollowTheModelsWrites)
{
    AddObjectRow(1, "Order Form", "Web Form");
    AddObjectRow(2, "Price", "Text");
    AddObjectRow(3, "", "Text");
    AddObjectRow(5, "Order Page", "Web Page");
    AddMemberRow(1, 2);
    AddMemberRow(1, 3);
    AddSubmitFormRow(5, 1, 2, "Price");
    CModelReadScope scope;
    EXPECT_TRUE(ReadIsMemberPair(1, 2));
    EXPECT_TRUE(ReadIsMemberPair(1, 3));
    EXPECT_FALSE(ReadIsMemberPair(2, 1));

    long member = -1;
    CString name = "Quantity";
    ASSERT_TRUE(theModelService.FindOrCreateMember(1, nullptr, "1", &member, &name, "Quantity", "Integer", "", 0));
    EXPECT_TRUE(ReadIsMemberPair(1, member));

    m_boxes.Answer(IDOK);
    theModelService.DeleteMatterIfUnnamed(3);
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter", "SubMatter_ID = 3"), 0);
    EXPECT_FALSE(ReadIsMemberPair(1, 3));
    EXPECT_TRUE(ReadIsMemberPair(1, 2));

    EXPECT_TRUE(scope.HasSubmitRow(5, 1, 2));
    EXPECT_FALSE(scope.HasSubmitRow(5, 1, 7));
    EXPECT_FALSE(scope.HasSubmitRow(6, 1, 2));
    ASSERT_TRUE(theModelService.UpdateItemSubmitLinks("1", "2", "2", TRUE, "7", FALSE));
    EXPECT_EQ(m_model.CountRows("SUBMIT_FORM", "Submit_Sub_Matter_ID = 7"), 1);
    EXPECT_TRUE(scope.HasSubmitRow(5, 1, 7));
    EXPECT_FALSE(scope.HasSubmitRow(5, 1, 2));
}
