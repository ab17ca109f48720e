#include "common/ModelReadScope.h"

#include "common/OrvoApp.h"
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
