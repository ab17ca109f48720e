#include "model/ModelService.h"

#include "common/Globals.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

namespace {

class DatabaseKeyCheck : public EnglishTest
{
protected:
    ModelFixture m_model;
};

class DataTypeServices : public EnglishTest
{
protected:
    ModelFixture m_model;
};

} // namespace

TEST_F(DatabaseKeyCheck, OnlyExactTablesWithADirectKeyMemberPass)
{
    // No table objects at all.
    EXPECT_TRUE(theModelService.CheckDatabaseTablesHaveKey());
    EXPECT_TRUE(m_boxes.Boxes().empty());

    AddObjectRow(10, "Orders", "Database Table");
    AddObjectRow(11, "Order Id", "Database Key Long");
    AddMemberRow(10, 11);
    AddObjectRow(20, "Clients", "Database Table");
    AddObjectRow(21, "Client No", "Database Auto Key");
    AddMemberRow(20, 21);
    // The other kinds of table are not checked.
    const char* const others[] = {"Database Table Actor", "Database Table Process", "Database Table Matter",
                                  "Database Table Message"};
    long id = 30;
    for (const char* kind : others)
        AddObjectRow(id++, kind, kind);
    EXPECT_TRUE(theModelService.HasDatabaseKeyField(10));
    EXPECT_TRUE(theModelService.HasDatabaseKeyField(20));
    EXPECT_FALSE(theModelService.HasDatabaseKeyField(30));
    EXPECT_FALSE(theModelService.HasDatabaseKeyField(-10));
    EXPECT_TRUE(theModelService.CheckDatabaseTablesHaveKey());

    // A member table is no key, and neither is a key two levels down; only the first is named.
    AddObjectRow(40, "Lines", "Database Table");
    AddObjectRow(41, "Nested", "Database Table");
    AddMemberRow(40, 41);
    AddObjectRow(42, "Line Id", "Database Key Long");
    AddMemberRow(41, 42);
    EXPECT_FALSE(theModelService.HasDatabaseKeyField(40));
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.CheckDatabaseTablesHaveKey());
    EXPECT_EQ(m_boxes.Texts(), (std::vector<CString>{
                                   "Error! A database table (ID = 40 )  \n did not have a field object which data "
                                   "type is 'Database Auto Key...'  or 'Database Key...' \nPlease fix it."}));

    NativeLanguageMode = 1;
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.CheckDatabaseTablesHaveKey());
    EXPECT_EQ(m_boxes.LastText(),
              "错误！数据库表（ID = 40 ）\n没有数据类型为“数据库自动计数关键词...”或“数据库关键词...”的字段物件。\n"
              "请给它加一个关键词字段。");
}

TEST(DataTypeConversions, TheConversionTableOfTheSevenClasses)
{
    ModelFixture model;
    // One object per class; the empty model's types give the classes, "Date Time" is ours.
    AddDataTypeRow("Date Time", "CTime");
    AddDataTypeRow("Small", "int");
    struct Class { const char* className; const char* dataType; long id; };
    const Class classes[] = {{"CString", "Text", 1},  {"long", "Long", 2},    {"double", "Number", 3},
                             {"int", "Small", 4},     {"BOOL", "Boolean", 5}, {"char", "Char", 6},
                             {"CTime", "Date Time", 7}};
    for (const Class& c : classes)
        AddObjectRow(c.id, c.className, c.dataType);

    struct Cell { const char* call; BOOL direct; };
    // Rows: target class, columns: source class, in the order above.
    const Cell table[7][7] = {
        {{"", TRUE}, {"theCnv.Long_To_String", FALSE}, {"theCnv.Double_To_String", FALSE},
         {"theCnv.Integer_To_String", FALSE}, {"theCnv.BOOL_To_String", FALSE}, {"theCnv.Char_To_String", TRUE},
         {"theCnv.DateTime_To_String", FALSE}},
        {{"theCnv.String_To_Long", FALSE}, {"", TRUE}, {"theCnv.Double_To_Long", TRUE},
         {"theCnv.Integer_To_Long", TRUE}, {"theCnv.BOOL_To_Long", TRUE}, {"theCnv.Char_To_Long", TRUE},
         {"theCnv.CTime_To_Long", FALSE}},
        {{"theCnv.String_To_Double", FALSE}, {"theCnv.Long_To_Double", TRUE}, {"", TRUE},
         {"theCnv.Integer_To_Double", TRUE}, {"theCnv.BOOL_To_Double", TRUE}, {"theCnv.Char_To_Double", TRUE},
         {"theCnv.CTime_To_Double", FALSE}},
        {{"theCnv.String_To_Integer", FALSE}, {"theCnv.Long_To_Integer", TRUE}, {"theCnv.Double_To_Integer", TRUE},
         {"", TRUE}, {"theCnv.BOOL_To_Integer", TRUE}, {"theCnv.Char_To_Integer", TRUE},
         {"theCnv.CTime_To_Integer", FALSE}},
        {{"theCnv.String_To_BOOL", FALSE}, {"theCnv.Long_To_BOOL", TRUE}, {"theCnv.Double_To_BOOL", TRUE},
         {"theCnv.Integer_To_BOOL", TRUE}, {"", TRUE}, {"theCnv.Char_To_BOOL", FALSE},
         {"theCnv.CTime_To_BOOL", FALSE}},
        {{"theCnv.String_To_Char", FALSE}, {"theCnv.Long_To_Char", TRUE}, {"theCnv.Double_To_Char", TRUE},
         {"theCnv.Integer_To_Char", TRUE}, {"theCnv.BOOL_To_Char", FALSE}, {"", TRUE},
         {"theCnv.CTime_To_Char", FALSE}},
        {{"theCnv.String_To_CTime", FALSE}, {"theCnv.Long_To_CTime", FALSE}, {"theCnv.Double_To_CTime", FALSE},
         {"theCnv.Integer_To_CTime", FALSE}, {"theCnv.BOOL_To_CTime", FALSE}, {"theCnv.Char_To_CTime", FALSE},
         {"", TRUE}},
    };
    for (int t = 0; t < 7; ++t) {
        for (int s = 0; s < 7; ++s) {
            CString targetType, sourceType, call = "old";
            BOOL direct = theModelService.GetConversionFunction(classes[t].id, classes[s].id, targetType, sourceType, call);
            EXPECT_EQ(call, table[t][s].call) << classes[t].className << " <- " << classes[s].className;
            EXPECT_EQ(direct, table[t][s].direct) << classes[t].className << " <- " << classes[s].className;
            EXPECT_EQ(targetType, classes[t].dataType);
        }
    }

    // Ids below 0 keep the given types; a class outside the seven converts with nothing.
    AddDataTypeRow("Weight", "Double");
    CString targetType = "Long", sourceType = "Weight", call = "old";
    EXPECT_FALSE(theModelService.GetConversionFunction(-1, -1, targetType, sourceType, call));
    EXPECT_EQ(call, "");
    // A missing object leaves its type; an empty type converts nothing.
    targetType = "Long";
    sourceType = "Number";
    EXPECT_TRUE(theModelService.GetConversionFunction(99, -1, targetType, sourceType, call));
    EXPECT_EQ(targetType, "Long");
    EXPECT_EQ(call, "theCnv.Double_To_Long");
    sourceType = "";
    EXPECT_FALSE(theModelService.GetConversionFunction(-1, -1, targetType, sourceType, call));
    EXPECT_EQ(call, "");
}

TEST(DataTypeConversions, AssignableClassesByClassAndLiteral)
{
    struct Case { const char* target; const char* source; const char* literal; BOOL assignable; };
    const Case cases[] = {
        // Numeric targets take any source but texts and times.
        {"long", "int", "", TRUE},
        {"long", "", "", TRUE},
        {"double", "CObList", "", TRUE},
        {"long", "CString", "", FALSE},
        {"char", "CTime", "", FALSE},
        // With a literal and no source: numbers, TRUE and FALSE.
        {"double", "", "TRUE", TRUE},
        {"bool", "", "FALSE", TRUE},
        {"int", "", "3.5", TRUE},
        {"int", "", "\"3\"", FALSE},
        {"int", "", "x", FALSE},
        // With a literal and a source: numbers only.
        {"long", "long", "12", TRUE},
        {"long", "long", "TRUE", FALSE},
        // Texts: a quoted literal, or a text source.
        {"CString", "", "\"a\"", TRUE},
        {"CString", "long", "\"a\"", TRUE},
        {"CString", "CString", "", TRUE},
        {"CString", "long", "", FALSE},
        {"CString", "", "12", FALSE},
        // Times: a time source, or any literal without a source.
        {"CTime", "CTime", "", TRUE},
        {"CTime", "CString", "", FALSE},
        {"CTime", "", "12", TRUE},
        {"CTime", "CTime", "12", FALSE},
        // Other targets take nothing.
        {"CObList", "CObList", "", FALSE},
        {"", "", "", FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(theModelService.IsAssignableClass(c.target, c.source, c.literal), c.assignable)
            << c.target << " <- " << c.source << " / " << c.literal;
    }
}

TEST_F(DataTypeServices, AssignableDataTypesByTheirLastClassRow)
{
    AddDataTypeRow("Amount", "CString");
    AddDataTypeRow("Amount", "double"); // the last row of a type decides
    struct Case { const char* target; const char* source; BOOL assignable; };
    const Case cases[] = {
        {"Amount", "Long", TRUE},  {"Text", "Amount", FALSE}, {"Long", "Text", FALSE},
        {"Text", "Memo", TRUE},    {"Folder", "Label", TRUE}, // both without a class
        {"Unknown", "Unknown", TRUE}, {"Time", "Date", TRUE}, {"Time", "Long", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theModelService.IsAssignableDataType(c.target, c.source, ""), c.assignable) << c.target << " <- " << c.source;
}

TEST_F(DataTypeServices, CanUseDataTypeStrictOrWhenNoProcessUsesTheObject)
{
    AddObjectRow(5, "Total", "");
    AddObjectRow(6, "Used", "");
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (1, 6)");
    AddDataTypeRow("Customer''s Code", "CString");
    struct Case { long id; BOOL strict; const char* type; BOOL usable; };
    const Case cases[] = {
        {5, TRUE, "Folder", TRUE},   // no class
        {5, TRUE, "Unknown", TRUE},  // no row
        {5, TRUE, "Long", FALSE},
        {5, FALSE, "Long", TRUE},
        {6, FALSE, "Long", FALSE},
        {6, FALSE, "Customer's Code", FALSE}, // a quote in the type is only a character
        {5, FALSE, "Customer's Code", TRUE},
        {5, TRUE, "Customer's Code", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theModelService.CanUseDataType(c.id, c.strict, c.type), c.usable) << c.id << " " << c.type;
}

TEST_F(DataTypeServices, BracketReferencesBecomeNames)
{
    AddObjectRow(12, "Customer Name", "Text");
    struct Case { const char* text; const char* expanded; };
    const Case cases[] = {
        {"Total = [Customer:12]", "Total = [Customer Name]"},
        {"x[3]", "x[3]"},
        {"a[Customer:12]", "a[Customer:12]"},
        {"m[1][Customer:12]", "m[1][Customer:12]"}, // after "]" an index too
        {"([Old:99])", "([99])"},                   // no such object: the id stays
        {"[a:b]", "[b]"},                           // no id: the part after ":" stays
        {"[:-]", "[-]"},                            // a lone sign is no id
        {"[plain]", "[plain]"},
        {"open [ rest", "open [] rest"},            // no closing bracket
        {"{{{x}}}", "[x]"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        theModelService.ExpandBracketMatterIds(text);
        EXPECT_EQ(text, c.expanded) << c.text;
    }
}

namespace {

// Form 100 holds an open button 200 that runs dialog form 300; object 12 is a number, 13 a text;
// the function f takes two doubles and returns one.
class AssignmentTypes : public EnglishTest
{
protected:
    void SetUp() override
    {
        EnglishTest::SetUp();
        AddObjectRow(12, "Price", "Number");
        AddObjectRow(13, "Remark", "Text");
        AddFormItemRow(100, 200, "Button Open");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = 300 WHERE SubMatter_ID = 200");
        AddFormItemRow(300, 12, "Edit");
        AddFormItemRow(300, 17, "Edit");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET ResetData = 'x' WHERE FormingMatter_ID = 300 AND SubMatter_ID = 17");
        AddFormItemRow(100, 14, "Edit");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET ResetData = 'x' WHERE FormingMatter_ID = 100 AND SubMatter_ID = 14");
        AddFormItemRow(100, 15, "Edit");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = 16 WHERE FormingMatter_ID = 100 AND SubMatter_ID = 15");
        ExecuteModelSql("INSERT INTO USER_FUNCTION_TYPE_DEFINITION (Function_Name, Return_Value_Class, "
                        "String_To_Parameter_Classes) VALUES ('f', 'Double', 'Double,Double')");
        ExecuteModelSql("INSERT INTO USER_FUNCTION_TYPE_DEFINITION (Function_Name, Return_Value_Class) "
                        "VALUES ('o''f', 'CTime')");
    }

    ModelFixture m_model;
};

} // namespace

TEST_F(AssignmentTypes, ValueExpressionsAreCheckedPartByPart)
{
    struct Case { const char* target; const char* expression; const char* targetClass; const char* english; const char* native; };
    const Case cases[] = {
        // The function's arguments are checked against its parameter classes.
        {"12", "f(:12, 3)", "", nullptr, nullptr},
        {"12", "f(:13, 3)", "",
         "Error: The data (ID= 13) has data type 'CString',\nits value can not be sent to a different data type's object (ID=12)",
         "错误：数据（ID= 13）的数据类型是“CString”，\n它的值不能送给一个不同数据类型的物件（ID=12）"},
        {"12", "f(:12, \"x\")", "",
         "Error: The constant '\"x\"' can not be sent to a different data type's object (ID=12)",
         "Error: The constant '\"x\"' can not be sent to a different data type's object (ID=12)"},
        // After the function's ")" the target's class is expected again.
        // The last part keeps its blanks.
        {"12", "f(1, 2) + \"x\"", "", "Error: The constant ' \"x\"' can not be sent to a different data type's object (ID=12)",
         "Error: The constant ' \"x\"' can not be sent to a different data type's object (ID=12)"},
        {"abc", "f(1, 2)", "CString",
         "Error: The function 'f' has data type 'double',\nits value can not be sent to a data object (ID=abc)",
         "错误：函数“f”的数据类型是“double”，\n它的值不能送给一个数据物件（ID=abc）"},
        // A function named with a quote is found like any other.
        {"12", "o'f(1)", "",
         "Error: The function 'o'f' has data type 'CTime',\nits value can not be sent to a data object (ID=12)",
         "错误：函数“o'f”的数据类型是“CTime”，\n它的值不能送给一个数据物件（ID=12）"},
        {"12", "x ^ 2 + :12", "", nullptr, nullptr}, // the part before "^" is not tested
        {"12", "\"free text\"", "CString", nullptr, nullptr},
    };
    for (int native = 0; native < 2; ++native) {
        NativeLanguageMode = native;
        for (const Case& c : cases) {
            MessageBoxScript boxes;
            if (c.english)
                boxes.Answer(IDOK);
            EXPECT_EQ(theModelService.CheckAssignmentTypes(100, 200, c.target, c.expression, c.targetClass, -1),
                      c.english == nullptr)
                << c.expression;
            EXPECT_EQ(boxes.LastText(), c.english ? (native ? c.native : c.english) : "") << c.expression;
        }
    }
}

TEST_F(AssignmentTypes, TargetsThatKeepTheirValueRefuseASentOne)
{
    struct Case { const char* target; long dialogForm; const char* english; const char* native; };
    const Case cases[] = {
        {"14", -1, "Wrong! the item has resetting value, and can not input other value.",
         "错误！这个项目有复位值，不能再输入别的值。"},
        {"15", -1,
         "Wrong! this Item has defined a 'Equal To' other item, and then manually send a different value unreasonable.",
         "错误！这个项目已定义为“等于”另一个项目，再人工送给它一个不同的值是不合理的。"},
        {"17", -1, "Caution! its value can not be kept in a reset value's object (ID=17)",
         "注意！它的值不能保存在一个有复位值的物件中（ID=17）"},
    };
    for (int native = 0; native < 2; ++native) {
        NativeLanguageMode = native;
        for (const Case& c : cases) {
            MessageBoxScript boxes;
            boxes.Answer(IDOK);
            EXPECT_FALSE(theModelService.CheckAssignmentTypes(100, 200, c.target, "1", "long", c.dialogForm)) << c.target;
            EXPECT_EQ(boxes.LastText(), native ? c.native : c.english);
        }
    }
    // Without a dialog form and a class there is nothing to check against; a lone sign is no id.
    MessageBoxScript boxes;
    EXPECT_FALSE(theModelService.CheckAssignmentTypes(100, -1, "", "1", "", -1));
    EXPECT_TRUE(theModelService.CheckAssignmentTypes(100, -1, "-", "1", "long", 300));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(AssignmentTypes, NestingIsRefusedPastAHundredLevels)
{
    auto nested = [](int depth) { return CString('(', depth) + "1" + CString(')', depth); };
    EXPECT_TRUE(theModelService.CheckAssignmentTypes(100, -1, "", nested(99), "long", -1));
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.CheckAssignmentTypes(100, -1, "", nested(100), "long", -1));
    EXPECT_EQ(m_boxes.LastText(),
              "Error: the value expression has more than 100 levels of parentheses, and can not be checked.");
}
