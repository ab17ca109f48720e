#include "formrules/FormStore.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "testing/OrvoTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

namespace {

CString StoredReturns(long form)
{
    CFormAndTransferSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter.Format("FormingMatter_ID = %ld", form);
    set.Open();
    CString returns = set.IsEOF() ? CString("(no row)") : set.m_Dialog_Return_Variables;
    set.Close();
    return returns;
}

} // namespace

class DialogReturnVariables : public OrvoTest
{
};

TEST_F(DialogReturnVariables, AddingPutsANamelessEntryOnceAndOnlyForAFormWithARow)
{
    ModelFixture model;
    AddReturnVariablesRow(100, "Name:12");
    AddReturnVariablesRow(101, "");
    AddReturnVariablesRow(102, "a:1;");

    struct Case
    {
        long form;
        LPCTSTR item;
        LPCTSTR stored;
    };
    const Case cases[] = {
        {100, "12", "Name:12"},          // listed already, under another name
        {100, " 13", "Name:12;:13"},
        {101, "12", ";:12"},
        {102, "12", "a:1;;:12"},
        {102, "12 OR 1 = 1", "a:1;;:12"}, // no number: nothing happens
        {103, "12", "(no row)"},
    };
    for (const Case& c : cases) {
        theFormStore.AddDialogReturnVariable(c.form, c.item);
        EXPECT_EQ(StoredReturns(c.form), CString(c.stored)) << c.form << " " << c.item;
    }
    EXPECT_EQ(model.CountRows("Form_And_Transfer"), 3);
}

TEST_F(DialogReturnVariables, MatchingAddsOneEmptyEntryPerReturnVariable)
{
    ModelFixture model;
    AddObjectRow(1, "First", "Text");
    AddReturnVariablesRow(110, "a:1;b:2;c:3");

    struct Case
    {
        LPCTSTR reference, keys, values, result;
    };
    const Case cases[] = {
        {"Lookup:110", "k:1", "", ";;"},
        {"Lookup:110", "k:1", "v", "v;;"},
        {"Lookup 110", "k:1", "v", "v"},   // no ":"
        {"Lookup:abc", "k:1", "v", "v"},   // no id: unchanged and nobody is asked
        {"Lookup:110", "", "v", "v"},      // no keys
        {"Lookup:-1", "k:1", "v", "v"},
    };
    for (const Case& c : cases) {
        CString values = c.values;
        const CString returned = theFormStore.MatchDialogReturnVariable(c.reference, c.keys, values);
        EXPECT_EQ(values, CString(c.result)) << c.reference << " " << c.values;
        EXPECT_EQ(returned, values);
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}
