// The expression fragments the form generators share: process references of list texts, the sort
// of definition rows, inverse conversions and item references resolved to variables.

#include "generator/forms/FormWriterTesting.h"

#include <gtest/gtest.h>

namespace {

class ExpressionFragmentsTest : public FormWriterTest
{
protected:
    ~ExpressionFragmentsTest() override
    {
        while (!m_placements.IsEmpty())
            delete m_placements.RemoveHead();
    }
    // Process 1 (Sell) belongs to the class of Order (12), process 2 (Pay) to none.
    void AddPlacements()
    {
        Object(12, "Order", "Object");
        for (long process : {1, 2}) {
            auto* record = new CGenMatterRecord;
            SetProcessClassId(*record, process);
            SetProcessClassObjectId(*record, process == 1 ? 12 : -1);
            SetProcessClassName(*record, process == 1 ? "Order" : "");
            m_placements.AddTail(record);
        }
    }
    CObList m_placements;
};

TEST_F(ExpressionFragmentsTest, ProcessReferencesOfListTexts)
{
    AddPlacements();
    struct Case
    {
        const char* text;
        const char* rows;
        bool include;
    };
    const Case cases[] = {
        {"1::Sell", "Sell; 1; Sell; Order;\r\n ", true},
        {"  2::Pay;1::Sell", "Pay; 2; Pay; ;\r\n Sell; 1; Sell; Order;\r\n ", true},
        {"Sell::1", "", false},
        {"4::Edit Order", "", false},
        {"   ", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CString block = "B", include = "I\r\n";
        G().CollectProcessReferences(c.text, &block, &m_placements, G().m_pObjectList, &include);
        EXPECT_EQ(block, CString("B") + c.rows);
        EXPECT_EQ(include, c.include ? "I\r\n#include \"Order.h\"\r\n" : "I\r\n");
    }
    // A second call adds its row again and the include line not.
    CString block, include;
    G().CollectProcessReferences("1::Sell", &block, &m_placements, G().m_pObjectList, &include);
    G().CollectProcessReferences("1::Sell", &block, &m_placements, G().m_pObjectList, &include);
    EXPECT_EQ(block, "Sell; 1; Sell; Order;\r\n Sell; 1; Sell; Order;\r\n ");
    EXPECT_EQ(include, "#include \"Order.h\"\r\n");
}

CString SortRow(const char* name, const char* reference)
{
    return CString("a;b;c;") + name + ";e;f;" + reference + ";h;i;j;k;\r\n";
}

CString SortedRow(const char* name, const char* reference)
{
    return CString("a;  b;  c;  ") + name + ";  e;  f;  " + reference + ";  h;  i;  j;  k;\r\n";
}

TEST_F(ExpressionFragmentsTest, DefinitionRowsFollowTheRowsTheyReferTo)
{
    struct Case
    {
        const char* what;
        CString block;
        CString sorted;
    };
    const Case cases[] = {
        {"the first refers to the third", "Reset(1,2)\r\n" + SortRow("One", "x + :Three") + SortRow("Two", "") +
                                              SortRow("Three", "5"),
         "Reset(1,2)\r\n" + SortedRow("Two", "") + SortedRow("Three", "5") + SortedRow("One", "x + :Three")},
        {"a name continued by a digit", "H)" + SortRow("One", ":Two2 + :Two") + SortRow("Two", ""),
         "H)\r\n" + SortedRow("One", ":Two2 + :Two") + SortedRow("Two", "")},
        {"the name at the end of the field", "H)" + SortRow("One", ":Two") + SortRow("Two", ""),
         "H)\r\n" + SortedRow("Two", "") + SortedRow("One", ":Two")},
        {"no heading", SortRow("One", ""), "\r\n" + SortedRow("One", "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CString block = c.block;
        EXPECT_EQ(G().SortDefinitionsByReference(block), c.sorted);
        EXPECT_EQ(block, c.sorted);
    }
}

TEST_F(ExpressionFragmentsTest, InverseConversionsRemovedAndKept)
{
    const char* const cases[][2] = {
        {"theCnv.Long_To_String(theCnv.String_To_Long(Amount_5))", "Amount_5"},
        {"x = LONG_TO_STRING( _STRING_TO_LONG(a(b)));", "x = a(b);"},
        {"theCnv.Double_To_String(_STRING_TO_DOUBLE(v)) + DATETIME_TO_STRING(theCnv.String_To_DateTime(d))",
         "v + d"},
        {"f(theCnv.BOOL_To_String(theCnv.String_To_BOOL(b)))", "f(b)"},
        {"theCnv.Long_To_String(theCnv.String_To_Long(Amount_5) + 1)",
         "theCnv.Long_To_String(theCnv.String_To_Long(Amount_5) + 1)"},
        {"theCnv.Long_To_String(theCnv.String_To_Long(Amount_5) )",
         "theCnv.Long_To_String(theCnv.String_To_Long(Amount_5) )"},
        {"theCnv.Long_To_String(theCnv.String_To_Double(v))", "theCnv.Long_To_String(theCnv.String_To_Double(v))"},
        {"(a)", "(a)"},
    };
    for (const auto& c : cases) {
        CString text = c[0];
        G().RemoveInverseConversions(text);
        EXPECT_EQ(text, c[1]) << c[0];
    }
}

TEST_F(ExpressionFragmentsTest, ItemReferencesBecomeVariablesAndConstantsGetTypes)
{
    Object(11, "Qty", "long", "long");
    Object(14, "Price", "double", "double");
    struct Case
    {
        CString text;
        const char* objectName;
        const char* value;
        const char* type;
    };
    CString hundred;
    for (int i = 0; i < 100; ++i)
        hundred += "Qty:11+";
    const Case cases[] = {
        {"Qty:11 * Price:14", "", "Qty_11 * Price_14", "double"},
        {"Qty:11 * Price:14", "OShop__10", "_OShop__10.Qty_11 * _OShop__10.Price_14", "double"},
        {"Lost:99 + 1", "", " + 1", "keep"},
        {"12", "", "12", "long"},
        {"1.5", "", "1.5", "double"},
        {"TRUE", "", "TRUE", "BOOL"},
        {"abc", "", "abc", "keep"},
        {hundred, "", hundred.GetString(), "keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.Left(30));
        CString value, type = "keep";
        if (*c.objectName)
            G().ResolveItemMemberReferenceList(c.text, &value, &type, G().m_pObjectList, c.objectName);
        else
            G().ResolveItemReferenceList(c.text, &value, &type, G().m_pObjectList);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(type, c.type);
    }
}

} // namespace
