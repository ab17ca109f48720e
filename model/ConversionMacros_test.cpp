#include "model/ModelService.h"

#include "common/ModelTables.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

TEST(ConversionMacros, TheMacroOfEachPairOfClasses)
{
    const char* const classes[] = {"double", "long", "int", "char", "BOOL", "CString", "CTime"};
    // Rows: target, columns: source, in the order above; "" leaves the expression as it is.
    const char* const macros[7][7] = {
        {"", "_LONG_TO_DOUBLE(", "_INTEGER_TO_DOUBLE(", "_CHAR_TO_DOUBLE(", "_BOOL_TO_DOUBLE(", "_STRING_TO_DOUBLE(", "_STRING_TO_DOUBLE("},
        {"_DOUBLE_TO_LONG(", "", "_INTEGER_TO_LONG(", "_CHAR_TO_LONG(", "_BOOL_TO_LONG(", "_STRING_TO_LONG(", "_STRING_TO_LONG("},
        {"_DOUBLE_TO_INTEGER(", "_LONG_TO_INTEGER(", "", "_CHAR_TO_INTEGER(", "_BOOL_TO_INTEGER(", "_STRING_TO_INTEGER(", "_STRING_TO_INTEGER("},
        {"_DOUBLE_TO_CHAR(", "_LONG_TO_CHAR(", "_INTEGER_TO_CHAR(", "", "_BOOL_TO_CHAR(", "_STRING_TO_CHAR(", "_STRING_TO_CHAR("},
        {"_DOUBLE_TO_BOOL(", "_LONG_TO_BOOL(", "_INTEGER_TO_BOOL(", "_CHAR_TO_BOOL(", "", "_STRING_TO_BOOL(", "_STRING_TO_BOOL("},
        {"_DOUBLE_TO_STRING(", "_LONG_TO_STRING(", "_INTEGER_TO_STRING(", "_CHAR_TO_STRING(", "_BOOL_TO_STRING(", "", ""},
        {"_DOUBLE_TO_STRING(", "_LONG_TO_STRING(", "_INTEGER_TO_STRING(", "_CHAR_TO_STRING(", "_BOOL_TO_STRING(", "", ""},
    };
    for (int t = 0; t < 7; ++t) {
        for (int s = 0; s < 7; ++s) {
            CString target = classes[t], expression = "x", source = classes[s];
            EXPECT_EQ(theModelService.GetConversionMacro("on", target, expression, source, 0), classes[t]);
            CString expected = *macros[t][s] ? CString(macros[t][s]) + "x)" : CString("x");
            EXPECT_EQ(expression, expected) << classes[t] << " <- " << classes[s];
            EXPECT_EQ(source, classes[t]);
        }
    }
}

TEST(ConversionMacros, SwitchedOffOrUnknownClassesChangeNothing)
{
    struct Case { const char* switchText; const char* target; const char* expression; const char* source;
                  const char* result; const char* expressionAfter; const char* sourceAfter; };
    const Case cases[] = {
        {"", "BOOL", "x", "double", "", "x", "double"},
        {"on", "BOOL", "", "double", "", "", "double"},
        // A source class of the model is not converted, but takes the target's class.
        {"on", "double", "x", "CMoney", "double", "x", "double"},
        {"on", "CTime", "x", "CMoney", "CTime", "x", "CTime"},
        // A target class of the model is only returned.
        {"on", "CMoney", "x", "long", "CMoney", "x", "long"},
    };
    for (const Case& c : cases) {
        CString target = c.target, expression = c.expression, source = c.source;
        EXPECT_EQ(theModelService.GetConversionMacro(c.switchText, target, expression, source, 0), c.result) << c.target;
        EXPECT_EQ(expression, c.expressionAfter) << c.target;
        EXPECT_EQ(source, c.sourceAfter) << c.target;
        EXPECT_EQ(target, c.target);
    }
}

TEST(ConversionMacros, ItemFilterCodeOfTheFormsThatShowTheObject)
{
    ModelFixture model;
    AddDataTypeRow("Small", "int");
    AddObjectRow(7, "Amount", "Long");
    AddFormItemRow(3, 7, "Edit");
    AddFormItemRow(5, 7, "Edit");
    AddFormItemRow(5, 8, "Edit"); // another object on the same form
    const char* const types[] = {"Long", "Small", "Text", "Unlisted"};
    const long formIds[] = {0, 3};
    std::string written;
    for (const char* type : types) {
        for (long formId : formIds) {
            ExecuteModelSql(CString("UPDATE Matter SET Data_Type = '") + type + "' WHERE Matter_ID = 7");
            ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = -1, Filter_Rule = 'old'");
            theModelService.UpdateItemFilterCode(7, formId);
            theModelService.UpdateItemFilterCode(-8, 0);
            CFormSubMatterSet items(theModelDatabase.m_pDatabase);
            items.Open();
            for (; !items.IsEOF(); items.MoveNext()) {
                written += "  form " + std::to_string(items.m_FormingMatter_ID) + " object " +
                           std::to_string(items.m_SubMatter_ID) + ": " + std::to_string(items.m_Equal_To_Data) +
                           " [" + items.m_Filter_Rule.Str() + "]\n";
            }
            items.Close();
        }
    }
    // An object without a row: label ":8" and no code.
    theModelService.UpdateItemFilterCode(8, 0);
    CFormSubMatterSet item(theModelDatabase.m_pDatabase);
    item.m_strFilter = "SubMatter_ID = 8";
    item.Open();
    EXPECT_EQ(item.m_Equal_To_Data, 8);
    EXPECT_EQ(item.m_Filter_Rule, "");
    item.Close();
    // The codes, byte for byte.
    const std::string longCode = "\"[Amount:7] = \" + theCnv.Long_To_String(Amount:7)\r\n\t\t";
    const std::string intCode = "\"[Amount:7] = \" + theCnv.Integer_To_String(Amount:7)\r\n\t\t";
    const std::string textCode = "\"[Amount:7] = '\" + theCnv.Quote_String(Amount:7) +  \"'\"\r\n\t\t";
    std::string expected;
    for (const std::string& code : {longCode, intCode, textCode, std::string()}) {
        expected += "  form 3 object 7: 7 [" + code + "]\n  form 5 object 7: 7 [" + code + "]\n  form 5 object 8: -1 [old]\n";
        expected += "  form 3 object 7: 7 [" + code + "]\n  form 5 object 7: -1 [old]\n  form 5 object 8: -1 [old]\n";
    }
    EXPECT_EQ(written, expected);
}
