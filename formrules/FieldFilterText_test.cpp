#include "formrules/WebFormModel_test.h"

#include "testing/Golden.h"

#include <gtest/gtest.h>

namespace {

class FieldFilterTextTest : public WebFormTest
{
public:
    void AddType(LPCTSTR dataType, LPCTSTR className)
    {
        m_model.AddRow<CUserDataTypeDefinitionSet>([&](CUserDataTypeDefinitionSet& s) {
            s.m_Data_Type = dataType;
            s.m_Class_Name = className;
        });
    }
};

TEST_F(FieldFilterTextTest, CompatibilityGoesByTheClassesOfTheTypes)
{
    AddType("Amount", "double");
    AddType("Flag", "BOOL");
    AddType("Text", "CString");
    AddType("Count", "long");
    AddType("Date", "CTime");
    AddType("When", "CTime");
    AddType("Owner's Type", "CString");
    const long amount = AddObject("Amount", "Amount");
    const long flag = AddObject("Flag", "Flag");
    const long text = AddObject("Name", "Text");
    const long count = AddObject("Count", "Count");
    const long date = AddObject("Date", "Date");
    const long when = AddObject("When", "When");
    const long loose = AddObject("Loose", "Undefined");
    const long quoted = AddObject("Quoted", "Owner's Type");
    struct Case
    {
        long first, second;
        const char* firstType;
        const char* secondType;
        BOOL compatible;
    };
    const Case cases[] = {
        {amount, flag, "", "", TRUE},
        {count, amount, "", "", TRUE},
        {text, count, "", "", FALSE},
        {date, when, "", "", TRUE},
        {loose, loose, "", "", FALSE},         // no definition row
        {-1, -1, "", "", FALSE},               // nothing to read
        {text, quoted, "", "", TRUE},          // a type with an apostrophe
        {text, count, "Flag", "Count", TRUE},  // given types are used as given
        {-1, -1, "Amount", "Flag", TRUE},
        {-1, date, "Text", "", FALSE},
        {999, -1, "", "Text", FALSE},          // no such object
    };
    for (const Case& c : cases)
        EXPECT_EQ(theModelService.AreDataTypesCompatible(c.first, c.second, c.firstType, c.secondType), c.compatible)
            << c.first << " " << c.second << " " << c.firstType << " " << c.secondType;
}

TEST_F(FieldFilterTextTest, FilterTextsByTheFieldClass)
{
    AddType("Text", "CString");
    AddType("Count", "long");
    AddType("Small", "int");
    AddType("Amount", "double");
    AddType("Letter", "char");
    AddType("Flag", "BOOL");
    AddType("It's", "int");
    const long text = AddObject("Customer", "Text");
    const long count = AddObject("Orders", "Count");
    const long quoted = AddObject("Quoted", "It's");
    const long plain = AddObject("Plain", "long"); // a type without a definition row
    struct Case
    {
        long fieldId;
        const char* fieldIdText;
        const char* fieldName;
        const char* fieldClass;
        long valueId;
        const char* valueText;
        const char* suffix;
        const char* label;
    };
    const Case cases[] = {
        {12, "", "", "CString", 34, "", "", "CString with id texts"},
        {text, "", "Customer", "", 40, "Name:40", " AND ", "CString read from the model"},
        {count, "", "Orders", "", 41, "", "", "long read from the model"},
        {count, "", "Orders", "int", 41, "", "", "int given"},
        {quoted, "", "Quoted", "", 5, "", "", "a type with an apostrophe"},
        {plain, "", "Plain", "", 6, "", "", "long without a definition row"},
        {count, "", "", "double", 1, "", "", "double"},
        {count, "", "", "char", 1, "", "", "char"},
        {count, "", "", "BOOL", 1, "", "", "BOOL"},
        {-1, "", "", "long", 1, "", "", "field id -1"},
        {count, "12a", "", "", 1, "", "", "a field id text that is no id"},
        {999, "", "", "", 1, "", "", "no object row"},
    };
    std::string lines;
    for (const Case& c : cases) {
        const CString filter = theModelService.BuildFieldFilterText(c.fieldId, c.fieldIdText, c.fieldName, c.fieldClass,
                                                                    c.valueId, c.valueText, c.suffix);
        lines += std::string(c.label) + ": [" + filter.GetString() + "]\n";
    }
    EXPECT_GOLDEN(lines, "FieldFilterTexts.txt");
}

} // namespace
