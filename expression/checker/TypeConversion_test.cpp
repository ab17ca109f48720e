// Conversions of an operand to the class its context wants, in both checkers.

#include "common/Globals.h"
#include "expression/checker/ConditionExpressionChecker.h"
#include "expression/checker/ExpressionChecker.h"
#include "testing/SystemEnglishTest.h"

#include <gtest/gtest.h>

namespace {

struct Converted
{
    CString text;
    CString type;
    CString wanted;
    size_t boxes = 0;
};

class TypeConversion : public EnglishTest
{
protected:
    // Converts the operand as the walk does: from its place on the operand stack.
    Converted ConvertWithExpressionChecker(const CString& text, const CString& type, const CString& wanted,
                                           BOOL bConvertDates, int showMessage = 1)
    {
        CExpressionChecker checker;
        checker.m_bShowMessage = showMessage;
        checker.PushOperand(text, type);
        Converted result;
        result.wanted = wanted;
        size_t before = m_boxes.Boxes().size();
        checker.ConvertItemType(0, &checker.m_strOperandText[0], &checker.m_strOperandType[0], &result.wanted,
                                "a + " + text, bConvertDates);
        result.text = checker.m_strOperandText[0];
        result.type = checker.m_strOperandType[0];
        result.boxes = m_boxes.Boxes().size() - before;
        return result;
    }
    Converted ConvertWithConditionChecker(const CString& text, const CString& type, const CString& wanted,
                                          BOOL bConvertDates, int showMessage = 1)
    {
        CConditionExpressionChecker checker;
        checker.m_bShowMessage = showMessage;
        Converted result{text, type, wanted};
        size_t before = m_boxes.Boxes().size();
        checker.ConvertItemType(&result.text, &result.type, &result.wanted, "a + " + text, bConvertDates);
        result.boxes = m_boxes.Boxes().size() - before;
        return result;
    }
};

} // namespace

TEST_F(TypeConversion, WritesTheConversionOfEachPairOfClasses)
{
    struct Case
    {
        const char* text;
        const char* type;
        const char* wanted;
        BOOL dates;
        const char* expressionText;
        const char* expressionType;
        const char* conditionText;
        const char* conditionType;
    };
    const Case cases[] = {
        // The conversion table, one row per pair.
        {"x", "double", "CString", 0, "theCnv.Double_To_String(x)", "CString", "theCnv.Double_To_String(x)", "double"},
        {"x", "double", "long", 0, "theCnv.Double_To_Long(x)", "long", "(long) x", "double"},
        {"x", "double", "int", 0, "theCnv.Double_To_Integer(x)", "int", "(int) x", "double"},
        {"x", "double", "BOOL", 0, "theCnv.Double_To_BOOL(x)", "BOOL", "(BOOL) x", "double"},
        {"x", "double", "char", 0, "theCnv.Double_To_Char(x)", "char", "(char) x", "double"},
        {"x", "long", "CString", 0, "theCnv.Long_To_String(x)", "CString", "theCnv.Long_To_String(x)", "long"},
        {"x", "long", "double", 0, "theCnv.Long_To_Double(x)", "double", "theCnv.Long_To_Double(x)", "long"},
        {"x", "long", "int", 0, "theCnv.Long_To_Integer(x)", "int", "(int) x", "long"},
        {"x", "long", "BOOL", 0, "theCnv.Long_To_BOOL(x)", "BOOL", "(BOOL) x", "long"},
        {"x", "long", "char", 0, "theCnv.Long_To_Char(x)", "char", "(char) x", "long"},
        {"x", "int", "CString", 0, "theCnv.Integer_To_String(x)", "CString", "theCnv.Integer_To_String(x)", "int"},
        {"x", "int", "double", 0, "theCnv.Integer_To_Double(x)", "double", "x", "int"},
        {"x", "int", "long", 0, "theCnv.Integer_To_Long(x)", "long", "x", "int"},
        {"x", "int", "BOOL", 0, "theCnv.Integer_To_BOOL(x)", "BOOL", "(BOOL) x", "int"},
        {"x", "int", "char", 0, "theCnv.Integer_To_Char(x)", "char", "(char) x", "int"},
        {"x", "char", "CString", 0, "theCnv.Char_To_String(x)", "CString", "theCnv.Char_To_String(x)", "char"},
        {"x", "char", "double", 0, "theCnv.Char_To_Double(x)", "double", "theCnv.Char_To_Double(x)", "char"},
        {"x", "char", "long", 0, "theCnv.Char_To_Long(x)", "long", "theCnv.Char_To_Long(x)", "char"},
        {"x", "char", "int", 0, "theCnv.Char_To_Integer(x)", "int", "theCnv.Char_To_Integer(x)", "char"},
        {"x", "char", "BOOL", 0, "theCnv.Char_To_BOOL(x)", "BOOL", "(BOOL) x", "char"},
        {"x", "BOOL", "CString", 0, "theCnv.BOOL_To_String(x)", "CString", "theCnv.BOOL_To_String(x)", "BOOL"},
        {"x", "BOOL", "double", 0, "theCnv.BOOL_To_Double(x)", "double", "theCnv.BOOL_To_Double(x)", "BOOL"},
        {"x", "BOOL", "long", 0, "theCnv.BOOL_To_Long(x)", "long", "theCnv.BOOL_To_Long(x)", "BOOL"},
        {"x", "BOOL", "int", 0, "theCnv.BOOL_To_Integer(x)", "int", "theCnv.BOOL_To_Integer(x)", "BOOL"},
        {"x", "BOOL", "char", 0, "theCnv.BOOL_To_Char(x)", "char", "theCnv.BOOL_To_Char(x)", "BOOL"},
        {"x", "CString", "double", 0, "theCnv.String_To_Double(x)", "double", "theCnv.String_To_Double(x)", "CString"},
        {"x", "CString", "long", 0, "theCnv.String_To_Long(x)", "long", "theCnv.String_To_Long(x)", "CString"},
        {"x", "CString", "int", 0, "theCnv.String_To_Integer(x)", "int", "theCnv.String_To_Integer(x)", "CString"},
        {"x", "CString", "char", 0, "theCnv.String_To_Char(x)", "char", "theCnv.String_To_Char(x)", "CString"},
        {"x", "CString", "BOOL", 0, "theCnv.String_To_BOOL(x)", "BOOL", "theCnv.String_To_BOOL(x)", "CString"},
        {"x", "CString", "CTime", 0, "x", "CTime", "x", "CString"},
        {"x", "CString", "CTime", 1, "theCnv.String_To_DateTime(x)", "CTime", "theCnv.String_To_DateTime(x)", "CString"},
        {"x", "CTime", "CString", 0, "x", "CString", "x", "CTime"},
        {"x", "CTime", "CString", 1, "theCnv.DateTime_To_String(x)", "CString", "theCnv.DateTime_To_String(x)", "CTime"},
        // A number literal keeps its digits where the expression checker widens it.
        {"5", "long", "double", 0, "5", "double", "theCnv.Long_To_Double(5)", "long"},
        {"-5", "long", "int", 0, "-5", "int", "(int) -5", "long"},
        {"42", "int", "long", 0, "42", "long", "42", "int"},
        {"4.5", "int", "double", 0, "4.5", "double", "4.5", "int"},
        {"4.5", "double", "long", 0, "theCnv.Double_To_Long(4.5)", "long", "(long) 4.5", "double"},
        {"5.", "long", "double", 0, "theCnv.Long_To_Double(5.)", "double", "theCnv.Long_To_Double(5.)", "long"},
        // A class word fits a wanted class that begins with it.
        {"s", "char", "char*", 0, "s", "char*", "s", "char"},
        {"s", "CString", "CStringArray", 0, "s", "cstringarray", "s", "CString"},
        // Synonyms: the expression checker understands any case; the condition checker only "bool".
        {"x", "Integer", "long", 0, "theCnv.Integer_To_Long(x)", "long", "x", "Integer"},
        {"x", "String", "DOUBLE", 0, "theCnv.String_To_Double(x)", "double", "x", "String"},
        {"x", "bool", "long", 0, "theCnv.BOOL_To_Long(x)", "long", "theCnv.BOOL_To_Long(x)", "BOOL"},
        {"x", "Boolean", "CString", 0, "theCnv.BOOL_To_String(x)", "CString", "x", "Boolean"},
        {"x", "Statement", "Statement", 0, "x", "statement", "x", "Statement"},
        // Pairs without a conversion.
        {"t", "CTime", "double", 0, "t", "double", "t", "CTime"},
        {"x", "Date", "long", 0, "x", "long", "x", "Date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.type + " -> " + c.wanted + (c.dates ? " with dates" : ""));
        // The messages of the pairs that no conversion serves are tested on their own.
        Converted e = ConvertWithExpressionChecker(c.text, c.type, c.wanted, c.dates, 0);
        EXPECT_EQ(e.text, c.expressionText);
        EXPECT_EQ(e.type, c.expressionType);
        Converted k = ConvertWithConditionChecker(c.text, c.type, c.wanted, c.dates, 0);
        EXPECT_EQ(k.text, c.conditionText);
        EXPECT_EQ(k.type, c.conditionType);
    }
}

TEST_F(TypeConversion, ReportsAClassWithoutConversionOnceAndGivesTheOperandTheWantedClass)
{
    m_boxes.Answer(IDOK).Answer(IDOK).Answer(IDOK);
    Converted e = ConvertWithExpressionChecker("t", "CTime", "double", 0);
    EXPECT_EQ(e.boxes, 1u);
    EXPECT_EQ(m_boxes.LastText(), "Error!  the item  't'  in  an expression  \"a + t\",\n"
                                  "its data type is not in required type set 'double'.");
    // The wanted text is named as the synonyms left it.
    ConvertWithExpressionChecker("x", "Date", "DOUBLE", 0);
    EXPECT_EQ(m_boxes.LastText(), "Error!  the item  'x'  in  an expression  \"a + x\",\n"
                                  "its data type is not in required type set 'double'.");
    Converted k = ConvertWithConditionChecker("x", "Integer", "long", 0);
    EXPECT_EQ(k.type, "Integer");
    EXPECT_EQ(m_boxes.LastText(), "ERrror!  the item  'x'  in  an expression  \"a + x\",\n"
                                  "its data type is not in required type set 'long'.");
    NativeLanguageMode = 1;
    m_boxes.Answer(IDOK).Answer(IDOK);
    ConvertWithConditionChecker("x", "String", "double", 0);
    EXPECT_EQ(m_boxes.LastText(), "错误！该项目的  'x'  在表达句里  \"a + x\",\n其数据类型是不是所需的类型集 'double'.");
    ConvertWithExpressionChecker("t", "CTime", "long", 0);
    EXPECT_EQ(m_boxes.LastText(), "Error!  the item  't'  in  an expression  \"a + t\",\n"
                                  "its data type is not in required type set 'long'.");

    // One message per checker: the second is composed but not shown.
    CExpressionChecker checker;
    CString text = "t", type = "CTime", wanted = "double";
    m_boxes.Answer(IDOK);
    checker.ConvertItemType(-1, &text, &type, &wanted, "t", FALSE);
    type = "CTime";
    wanted = "long";
    checker.ConvertItemType(-1, &text, &type, &wanted, "t", FALSE);
    EXPECT_EQ(type, "long");
    EXPECT_EQ(m_boxes.Boxes().size(), 6u);
}

TEST_F(TypeConversion, NarrowsAWantedClassSetToTheClassesTheOperandHas)
{
    struct Case
    {
        const char* type;
        const char* wanted;
        const char* text;
        const char* resultText;
        const char* resultType;
        const char* resultWanted;
        size_t boxes;
    };
    const Case cases[] = {
        {"long", "int,long,double", "n", "n", "long", "long", 0},
        {"CString", "int,long,double", "s", "theCnv.String_To_Double(s)", "double", "double", 0},
        {"int,long", "double", "n", "n", "double", "double", 1},
        // An empty operand or an empty wanted text changes nothing else.
        {"long", "CString", "  ", "  ", "long", "CString", 0},
        {"long", "  ", "n", "n", "long", "long", 0},
        {"", "int,long", "n", "n", "int,long", "int,long", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " -> " + c.wanted);
        if (c.boxes)
            m_boxes.Answer(IDOK);
        Converted e = ConvertWithExpressionChecker(c.text, c.type, c.wanted, 0);
        EXPECT_EQ(e.text, c.resultText);
        EXPECT_EQ(e.type, c.resultType);
        EXPECT_EQ(e.wanted, c.resultWanted);
        EXPECT_EQ(e.boxes, c.boxes);
    }
}

TEST_F(TypeConversion, IsTypeInTypeSetKeepsTheCommonClassesInTheOperandsOrder)
{
    struct Case
    {
        const char* type;
        const char* wanted;
        BOOL in;
        const char* narrowed;
    };
    const Case cases[] = {
        {"int", "long,int", TRUE, "int"},
        {"CString", "int,long,double", FALSE, "double"},
        {"long , int", " int,double , long ", TRUE, "long,int"},
        {"x", "", TRUE, "x"},
        {"", "int,long", TRUE, "int,long"},
        // Sets longer than the table's own have no limit.
        {"k", "a,b,c,d,e,f,g,h,i,j,k,l", TRUE, "k"},
        {"z", "a,b,c,d,e,f,g,h,i,j,k,l", FALSE, "l"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " in " + c.wanted);
        CString wanted = c.wanted;
        EXPECT_EQ(CExpressionChecker::IsTypeInTypeSet(c.type, &wanted), c.in);
        EXPECT_EQ(wanted, c.narrowed);
    }
}

TEST_F(TypeConversion, TheExpressionCheckerTellsAWalkThatPassedAnotherOperand)
{
    CExpressionChecker checker;
    checker.PushOperand("a", "long");
    CString text = "b", type = "double", wanted = "long";
    m_boxes.Answer(IDOK).Answer(IDOK);
    checker.ConvertItemType(0, &text, &type, &wanted, "a", FALSE);
    EXPECT_EQ(m_boxes.Texts(), (std::vector<CString>{"Item_Error", "ItemType_Error"}));
    // Shown whatever the one-message rule says, and the conversion goes on.
    EXPECT_EQ(checker.m_bShowMessage, 1);
    EXPECT_EQ(text, "theCnv.Double_To_Long(b)");
}
