// The object phases of the model preparation: object and member records, names, key kinds and
// filters, the repairs of buttons, orphan items and unnamed objects, the login user and the
// message table.

#include "generator/ObjectRecords.h"
#include "common/CodeNames.h"

#include "dialogs/SelectOneDlg.h"
#include "common/Globals.h"
#include "common/TextConversions.h"
#include "generator/CodeGenerator.h"
#include "generator/MatterRecords.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/OrvoTest.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

class ObjectPreparationTest : public OrvoTest
{
protected:
    void SetUp() override { m_model.EmptyAllTables(); }

    static CGenMatterRecord* FindObject(CObList* objects, long id)
    {
        for (CGenMatterRecord* record : RecordsOf(objects))
            if (ObjectIdOf(*record) == id)
                return record;
        return nullptr;
    }
    static CGenMatterRecord* FindMemberLink(CObList* links, long container, long member)
    {
        for (CGenMatterRecord* record : RecordsOf(links))
            if (MemberLinkContainerIdOf(*record) == container && MemberLinkMemberIdOf(*record) == member)
                return record;
        return nullptr;
    }
    long FormItemTable(long item)
    {
        return m_model.Model().CountRows("FORM_SUBMATTER", "SubMatter_ID = " + IntToText(item) + " AND Run_A_Dialog_Form = 50")
                   ? 50
                   : -1;
    }

    GeneratorFixture m_model;
};

TEST(ObjectNames, TheNameCheckTakesLettersDigitsUnderscoresAndBlanks)
{
    struct Case {
        const char* name;
        BOOL passes;
    } cases[] = {{"Order", TRUE},       {"Sales Order", TRUE}, {"_Order_2", TRUE}, {"", TRUE},
                 {"2024 Sales", FALSE}, {"Order-Line", FALSE}, {"订单", FALSE},    {"Ab\xff-?", TRUE}};
    for (const Case& c : cases)
        EXPECT_EQ(IsFileOrTypeName(c.name), c.passes) << c.name;
}

TEST(ObjectNames, KeyAndMemberKindsComeFromTheDataType)
{
    struct KeyCase {
        const char* dataType;
        const char* codeType;
        long kind;
    } keys[] = {{"Database Key Text", "CString", 1},   {"Database Key", "int", 2},
                {"Database Key Long", "long", 4},      {"Database Auto Key", "int", 32},
                {"Database Auto Key Long", "long", 64}, {"Database Key", "double", 0},
                {"Text", "CString", 0},                {"Database Table Matter", "CMatter", 256},
                {"Database Table Process", "", 512},   {"Database Table Actor", "", 1024}};
    for (const KeyCase& c : keys)
        EXPECT_EQ(KeyKind(c.dataType, c.codeType), c.kind) << c.dataType;
    struct MemberCase {
        const char* dataType;
        long kind;
    } members[] = {{"Label Title", 1}, {"GroupBox", 1}, {"Button Select", 2}, {"Form", 4},     {"Dialog Box", 8},
                   {"Web Form", 16},   {"Web Page", 32}, {"Folder", 256},      {"fold", 256},  {"Folders", 0},
                   {"Text", 0}};
    for (const MemberCase& c : members)
        EXPECT_EQ(MemberKind(c.dataType), c.kind) << c.dataType;
}

TEST_F(ObjectPreparationTest, AnObjectWithoutNamesIsReportedAtEachStepAndKept)
{
    m_model.AddObject(7, "", "Text", "");
    m_model.AddObject(8, "2024 Sales", "Text", "Sales_2024");
    m_model.AddObject(9, "标题", "Label", "Title");
    m_model.AddObject(10, "2nd Item", "Text", "2nd Item");
    auto generator = m_model.Prepare();
    EXPECT_EQ(m_model.BoxTexts(),
              (std::vector<CString>{
                  "Error! the object name '' (ID = 7 )  is not English word !.Please fix it.",
                  "Note! the object programming name '' (ID = 7 )  is not English word !.",
                  "Error! the object name (ID = 7 )  is empty!.Please fix it.",
                  "Error!! A object name (object ID= 7 ) is empty in 'Matter Set.",
                  "Error!, the object (ID = 7) program name is empty.",
                  // The programming name is what becomes code: "Sales_2024" is one, "2nd_Item" not.
                  NameRefusalsBox({CString("出错! 根物件名: '2nd Item' (程序名 '2nd_Item', ID = 10) 不宜作为软件的一个文件或类型名.\n") +
                                   "用户定义的文件名或类型使用拉丁字母开头和一些数字，就不会与保留字符相冲突."}),
              }));
    EXPECT_EQ(generator->m_bDataError, 1);
    ASSERT_EQ(RecordsOf(generator->m_pObjectList).size(), 4u);
    EXPECT_EQ(generator->m_objectIds.size(), 0u) << "released at the end";
}

// A model whose names are judged as code: the database Depot with the table Staff, the object
// Order with its form, a process on the order and a root object.
void AddNamedModel(GeneratorFixture& model)
{
    model.AddObject(40, "Depot", "Database", "Depot");
    model.AddObject(20, "Staff", "Database Table", "Staff");
    model.AddObject(21, "User Name", "Database Key Text", "User_Name");
    model.AddObject(12, "Order", "Object", "Order");
    model.AddObject(30, "Order Form", "Form", "Order_Form");
    AddMemberRow(40, 20);
    AddMemberRow(20, 21);
    AddMemberRow(12, 30);
    model.AddProcess(1, "Sell", "Program Process", "Sell");
    model.AddProcessObject(1, 12);
    AddDataTypeRow("Database Key Text", "CString");
}

// Each name as it becomes code: the programming name is judged, not the name typed; a name that
// is a word of C++ or of the generated program is refused where it would be declared, with its
// table, form or object named, in the interface language.
TEST_F(ObjectPreparationTest, NamesAreJudgedAsTheCodeTheyBecome)
{
    AddNamedModel(m_model);
    struct Item
    {
        long id;
        const char* name;
        const char* programmingName;
        const char* dataType;
        long owner;
    };
    const Item items[] = {
        {60, "Owner's Remark", "Owner_s_Remark", "Text", 30}, // fit: an apostrophe in a form's item
        {61, "客人", "Guest_Name", "Text", 20},                // fit: a Chinese name with its own programming name
        {62, "delete", "delete", "Text", 20},                  // a keyword
        {63, "Load", "Load", "Long", 20},                      // a function of every table class
        {64, "CString", "CString", "Text", 30},                // a type of the platform
        {65, "Load", "Load", "Text", 30},                      // fit: a form's class has no Load
        {66, "delete", "delete", "Button Save", 30},           // fit: a button only labels its control
        {67, "Delete", "Delete", "Text", 30},                  // fit: C++ tells the letter case
        {68, "2nd Item", "2nd_Item", "Text", 30},              // no identifier
        {69, "Depot", "Depot", "Text", 40},                    // the name of its root class
        {70, "EOF", "EOF", "Object", -1},                      // a macro, as a root object's class
        {71, "Size \"XL\"", "Size_XL_", "Text", 20},           // a column name C++ cannot quote
        {72, "Size \"XL\"", "Size_XL_", "Text", 30},           // fit: no column
        {73, "a-b (c) & d%", "a_b_c_d_", "Text", 20},          // fit: any other character
        {74, "Owner's Note", "Owner_s_Note", "Text", 20},      // an apostrophe the database driver misreads
        {75, "time", "time", "Object", -1},                    // its header would be the system's <time.h>
        {76, "String", "String", "Object", -1},                // the same in any letter case: <string.h>
        {77, "Timer", "Timer", "Object", -1},                  // fit
        {78, "time", "time", "Text", 77},                      // fit: a member names no file
        {79, "User Name CObList", "User_Name_CObList", "Text", 20}, // the table class's list of User_Name
        {80, "_note", "_note", "Text", 30},                    // the generated code's own names begin with "_" and a small letter
        {81, "(Note)", "_Note_", "Text", 30},                  // fit
        // The boxes of a web page, judged by their names as typed, as the capture judges them.
        {82, "semi;colon", "semi_colon", "Web Element", -1},   // a semicolon ends a cell of the program's data
        {83, "_orvo_token", "U_orvo_token", "Web Element", -1}, // the web program's own hidden field
    };
    for (const Item& item : items) {
        m_model.AddObject(item.id, item.name, item.dataType, item.programmingName);
        if (item.owner >= 0)
            AddMemberRow(item.owner, item.id);
    }
    m_model.AddProcess(2, "new", "Process", "new");
    m_model.AddProcessObject(2, 12);

    const CString advice = "A name of your own that begins with a Latin letter and goes on with letters, digits and "
                           "'_' cannot collide with a reserved character.";
    const CString reserved = " is a word that C++ or the generated program uses for itself (a keyword, a macro, a type "
                             "or a member of the generated classes).\nPlease give it another name, for example one "
                             "that begins with a capital letter.";
    const std::vector<CString> english = {
        "Error! The name of the object 'delete' (ID = 62) of the table 'Staff' (ID = 20)" + reserved,
        "Error! The name of the object 'Load' (ID = 63) of the table 'Staff' (ID = 20)" + reserved,
        "Error! The name of the object 'CString' (ID = 64) of the form 'Order Form' (ID = 30)" + reserved,
        "Error! The name of the object '2nd Item' (programming name '2nd_Item', ID = 68) of the form 'Order Form' "
        "(ID = 30) is not fit for a file or type name of the program.\n" + advice,
        "Error! The name of the object 'Depot' (ID = 69) of the object 'Depot' (ID = 40)" + reserved,
        "Error! The name of the root object 'EOF' (ID = 70)" + reserved,
        "Error! The name of the object 'Size \"XL\"' (programming name 'Size_XL_', ID = 71) of the table 'Staff' "
        "(ID = 20) holds a double quote (\"), which the name of a table or column of the program's database cannot "
        "hold.\nPlease leave it out of the name.",
        "Error! The name of the object 'Owner's Note' (programming name 'Owner_s_Note', ID = 74) of the table 'Staff' "
        "(ID = 20) holds an apostrophe ('), which the name of a table or column of the program's database cannot "
        "hold.\nPlease leave it out of the name.",
        "Error! The name of the root object 'time' (ID = 75) names its class's header 'time.h', which would stand in "
        "for the header <time.h> that the program includes (letter case does not count in file names).\n"
        "Please give it another name.",
        "Error! The name of the root object 'String' (ID = 76) names its class's header 'String.h', which would stand "
        "in for the header <string.h> that the program includes (letter case does not count in file names).\n"
        "Please give it another name.",
        "Error! The name of the object 'User Name CObList' (programming name 'User_Name_CObList', ID = 79) of the table "
        "'Staff' (ID = 20)" + reserved,
        "Error! The name of the object '_note' (ID = 80) of the form 'Order Form' (ID = 30)" + reserved,
        "Error! The name of the root object 'semi;colon' (programming name 'semi_colon', ID = 82) holds a double "
        "quote, a backslash or a semicolon: a box of a web page so named cannot become a field of the program, which "
        "writes the name into its C++ strings and its pattern data.\nPlease give it another name.",
        "Error! The name of the root object '_orvo_token' (programming name 'U_orvo_token', ID = 83) is the name of a "
        "hidden field that a generated web program writes into its pages for itself: the program's own field would "
        "take the place of the page's box of that name.\nPlease give it another name.",
        "Error! The name of the process 'new' (ID = 2) of the object 'Order' (ID = 12)" + reserved,
    };
    const CString reservedNative = " 是 C++ 或生成的程序自己使用的名字 (关键字, 宏, 类型或生成的类的成员).\n"
                                   "请另起一个名字, 例如以大写字母开头的名字.";
    const std::vector<CString> native = {
        "出错! 表格 'Staff' (ID = 20) 的物件名: 'delete' (ID = 62)" + reservedNative,
        "出错! 表格 'Staff' (ID = 20) 的物件名: 'Load' (ID = 63)" + reservedNative,
        "出错! 表单 'Order Form' (ID = 30) 的物件名: 'CString' (ID = 64)" + reservedNative,
        CString("出错! 表单 'Order Form' (ID = 30) 的物件名: '2nd Item' (程序名 '2nd_Item', ID = 68) "
                "不宜作为软件的一个文件或类型名.\n") +
            "用户定义的文件名或类型使用拉丁字母开头和一些数字，就不会与保留字符相冲突.",
        "出错! 物件 'Depot' (ID = 40) 的物件名: 'Depot' (ID = 69)" + reservedNative,
        "出错! 根物件名: 'EOF' (ID = 70)" + reservedNative,
        "出错! 表格 'Staff' (ID = 20) 的物件名: 'Size \"XL\"' (程序名 'Size_XL_', ID = 71) 含有双引号 (\"), "
        "程序的数据库的表格名或列名不能含有它.\n请从名字中去掉它.",
        "出错! 表格 'Staff' (ID = 20) 的物件名: 'Owner's Note' (程序名 'Owner_s_Note', ID = 74) 含有单引号 ('), "
        "程序的数据库的表格名或列名不能含有它.\n请从名字中去掉它.",
        "出错! 根物件名: 'time' (ID = 75) 是它的类的文件名 'time.h', 它会顶替程序包含的头文件 <time.h> "
        "(文件名不分字母大小写).\n请另起一个名字.",
        "出错! 根物件名: 'String' (ID = 76) 是它的类的文件名 'String.h', 它会顶替程序包含的头文件 <string.h> "
        "(文件名不分字母大小写).\n请另起一个名字.",
        "出错! 表格 'Staff' (ID = 20) 的物件名: 'User Name CObList' (程序名 'User_Name_CObList', ID = 79)" + reservedNative,
        "出错! 表单 'Order Form' (ID = 30) 的物件名: '_note' (ID = 80)" + reservedNative,
        "出错! 根物件名: 'semi;colon' (程序名 'semi_colon', ID = 82) 含有双引号, 反斜杠或分号: 这样命名的网页的框不能成为"
        "程序的字段, 程序把这个名字写进它的 C++ 字符串和模式数据.\n请另起一个名字.",
        "出错! 根物件名: '_orvo_token' (程序名 'U_orvo_token', ID = 83) 是生成的网页程序为自己写进网页的隐藏字段的名字: "
        "网页上这个名字的框会被程序自己的字段取代.\n请另起一个名字.",
        "出错! 物件 'Order' (ID = 12) 的进程名: 'new' (ID = 2)" + reservedNative,
    };
    for (int language : {0, 1}) {
        SavedValue<int> saved(NativeLanguageMode);
        NativeLanguageMode = language;
        m_model.ClearBoxes();
        auto generator = m_model.Prepare();
        EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{NameRefusalsBox(language ? native : english)});
        EXPECT_EQ(generator->m_bDataError, 1);
    }
}

// Two names that would be one in the program: items of a table that differ only in letter case
// (one column to the database), and a member and a process, or two members, of one class with one
// programming name. Each is refused naming both and their owner; the same names in two owners,
// or a button beside a member, are fit.
TEST_F(ObjectPreparationTest, NamesThatWouldBeOneInTheProgramAreRefusedInPairs)
{
    AddNamedModel(m_model);
    m_model.AddObject(22, "Note", "Text", "Note");
    m_model.AddObject(23, "note", "Text", "note");
    m_model.AddObject(24, "Order Line", "Text", "Order_Line");
    m_model.AddObject(25, "Order-Line", "Text", "Order_Line");
    m_model.AddObject(26, "Remark", "Text", "Remark");
    m_model.AddObject(27, "Remark", "Button Save", "Remark");
    m_model.AddObject(50, "Parts", "Database Table", "Parts");
    m_model.AddObject(51, "NOTE", "Text", "NOTE");
    for (auto [owner, member] : {std::pair{20L, 22L}, {20L, 23L}, {12L, 24L}, {30L, 26L}, {30L, 27L}, {40L, 50L},
                                 {50L, 51L}, {50L, 21L}})
        AddMemberRow(owner, member);
    m_model.AddProcess(3, "Order Line", "Process", "Order Line");
    m_model.AddProcessObject(3, 12);
    m_model.AddProcess(4, "Pack", "Process", "Pack");
    m_model.AddSubProcess(1, 4);
    m_model.AddObject(28, "Pack", "Text", "Pack");
    AddMemberRow(12, 28);
    AddMemberRow(30, 25);
    AddMemberRow(30, 24);

    const CString rename = "Please give one of them another name.";
    const std::vector<CString> english = {
        "Error! The items 'Note' (ID = 22) and 'note' (ID = 23) of the table 'Staff' (ID = 20) differ only in letter "
        "case: the table's database takes them for one column.\n" + rename,
        "Error! The member 'Order Line' (programming name 'Order_Line', ID = 24) and the member 'Order-Line' "
        "(programming name 'Order_Line', ID = 25) of the form 'Order Form' (ID = 30) have the same programming "
        "name 'Order_Line': its class cannot declare both.\n" + rename,
        "Error! The member 'Order Line' (programming name 'Order_Line', ID = 24) and the process 'Order Line' "
        "(programming name 'Order_Line', ID = 3) of the object 'Order' (ID = 12) have the same programming name "
        "'Order_Line': its class cannot declare both.\n" + rename,
        "Error! The member 'Pack' (ID = 28) and the process 'Pack' (ID = 4) of the object 'Order' (ID = 12) have the "
        "same programming name 'Pack': its class cannot declare both.\n" + rename,
    };
    SavedValue<int> saved(NativeLanguageMode);
    NativeLanguageMode = 0;
    auto generator = m_model.Prepare();
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{NameRefusalsBox(english)});
    EXPECT_EQ(generator->m_bDataError, 1);

    NativeLanguageMode = 1;
    m_model.ClearBoxes();
    m_model.Prepare();
    ASSERT_EQ(m_model.BoxTexts().size(), 1u);
    const CString box = m_model.BoxTexts()[0];
    EXPECT_EQ(box.Find(NameRefusalsBox({"出错! 表格 'Staff' (ID = 20) 的项目 'Note' (ID = 22) 和 'note' (ID = 23) "
                                        "只有字母大小写不同: 表格的数据库把它们当作同一列.\n请给其中一个另起名字."})),
              0);
    EXPECT_GE(box.Find("\n\n出错! 物件 'Order' (ID = 12) 的成员 'Order Line' (程序名 'Order_Line', ID = 24) "
                       "和进程 'Order Line' (程序名 'Order_Line', ID = 3) 有同一个程序名 'Order_Line': "
                       "它的类不能同时声明两者.\n请给其中一个另起名字."),
              0);
}

TEST_F(ObjectPreparationTest, TheSmallModelGivesItsRecordsFieldByField)
{
    m_model.AddSmallModel();
    AddDataTypeRow("Database Key Text", "CString");
    ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES "
                    "('Static Object Storage Type', 'static'), ('Global Object Storage Type', 'global')");
    ExecuteModelSql("UPDATE Matter SET Object_Storage = 'static', Private_Type = 'public', X = 10, Y = -4 "
                    "WHERE Matter_ID = 12");
    ExecuteModelSql("UPDATE Matter SET Object_Storage = 'global', FormShow_Name = 'The \"order\" form' "
                    "WHERE Matter_ID = 30");
    auto generator = m_model.Prepare();
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{});

    CGenMatterRecord* order = FindObject(generator->m_pObjectList, 12);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(ObjectOwnerOf(*order), 2) << "the last of its processes";
    EXPECT_EQ(ObjectRootIdOf(*order), 12);
    EXPECT_EQ(ObjectXOf(*order), 10);
    EXPECT_EQ(ObjectYOf(*order), 0);
    EXPECT_EQ(ObjectNameOf(*order), "Order");
    EXPECT_EQ(ObjectClassNameOf(*order), "Order") << "a top object's class is its name";
    EXPECT_EQ(ObjectInstanceNameOf(*order), "OOrder__12");
    EXPECT_EQ(ObjectDataTypeOf(*order), "Folder") << "an object with a process";
    EXPECT_EQ(ObjectStorageOf(*order), "global") << "a static top object";

    CGenMatterRecord* form = FindObject(generator->m_pObjectList, 30);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ObjectNameOf(*form), "Order_Form");
    EXPECT_EQ(ObjectClassNameOf(*form), "COrder_Form__30");
    EXPECT_EQ(ObjectRootIdOf(*form), 12);
    EXPECT_EQ(ObjectContainerIdOf(*form), 12);
    EXPECT_EQ(ObjectContainerNameOf(*form), "Order");
    EXPECT_EQ(ObjectStorageOf(*form), "static") << "a global member object";
    EXPECT_EQ(ObjectFormShowNameOf(*form), "The \"order\" form") << "the designer's text, as typed";
    EXPECT_EQ(ObjectShowNameOf(*form), "Order Form");

    CGenMatterRecord* member = FindMemberLink(generator->m_pMemberList, 20, 21);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(MemberLinkContainerNameOf(*member), "Staff");
    EXPECT_EQ(MemberLinkMemberNameOf(*member), "User_Name");
    EXPECT_EQ(MemberLinkContainerIsTable(*member), 1);
    EXPECT_EQ(MemberLinkTableIdOf(*member), 20);
    EXPECT_EQ(MemberLinkKeyFlagsOf(*member), 1);
    EXPECT_EQ(MemberLinkClassNameOf(*member), "Staff");
    EXPECT_EQ(MemberLinkContainerTypeOf(*member), "Database Table");
    CGenMatterRecord* key = FindObject(generator->m_pObjectList, 21);
    EXPECT_EQ(ObjectInTable(*key), 1) << "a column of a table";
    EXPECT_EQ(ObjectClassNameOf(*key), "CString");

    ASSERT_EQ(RecordsOf(generator->m_pTableList).size(), 1u);
    CGenMatterRecord* table = RecordsOf(generator->m_pTableList)[0];
    EXPECT_EQ(TableKeyFilterOf(*table), "::SqlQuoteName(\"User_Name\") + \" = '\" + theCnv.Quote_String(User_Name_21) +  \"'\"");
    EXPECT_EQ(TableSaveFilterOf(*table), "::SqlQuoteName(\"User_Name\") + \" = '\" + theCnv.Quote_String(*User_Name) +  \"'\"");
    CGenMatterRecord* link = RecordsOf(generator->m_pProcessObjectList)[0];
    EXPECT_EQ(ProcessLinkObjectNameOf(*link), "Order");
    EXPECT_EQ(ProcessLinkFormKindOf(*link), -1);
}

TEST_F(ObjectPreparationTest, KeyFiltersJoinTheKeysAndATableWithoutKeyIsReported)
{
    AddDataTypeRow("Database Key Text", "CString");
    AddDataTypeRow("Database Auto Key Long", "long");
    m_model.AddObject(50, "Customer", "Database Table", "Customer");
    m_model.AddObject(51, "Region", "Database Key Text", "Region");
    m_model.AddObject(52, "Code", "Database Key Text", "Code");
    m_model.AddObject(60, "Invoice", "Database Table", "Invoice");
    m_model.AddObject(61, "Number", "Database Auto Key Long", "Number");
    m_model.AddObject(70, "Note", "Database Table", "Note");
    AddMemberRow(50, 51);
    AddMemberRow(50, 52);
    AddMemberRow(60, 61);
    auto generator = m_model.Prepare();
    CRecordView tables = RecordsOf(generator->m_pTableList);
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(TableKeyFilterOf(*tables[0]), "::SqlQuoteName(\"Region\") + \" = '\" + theCnv.Quote_String(Region_51) +  \"'\""
                                            " + \" AND  \" + ::SqlQuoteName(\"Code\") + \" = '\" + theCnv.Quote_String(Code_52) +  \"'\"");
    EXPECT_EQ(TableSaveFilterOf(*tables[0]), "::SqlQuoteName(\"Region\") + \" = '\" + theCnv.Quote_String(*Region) +  \"'\""
                                             " + \" AND  \" + ::SqlQuoteName(\"Code\") + \" = '\" + theCnv.Quote_String(*Code) +  \"'\"");
    EXPECT_EQ(TableKeyFilterOf(*tables[1]), "::SqlQuoteName(\"Number\") + \" = \" + theCnv.Long_To_String(Number_61)");
    EXPECT_EQ(TableSaveFilterOf(*tables[1]), "::SqlQuoteName(\"Number\") + \" = \" + theCnv.Long_To_String(*Number)");
    EXPECT_EQ(m_model.BoxTexts(),
              (std::vector<CString>{"Windows10 system has required each database having key word.\n"
                                    "Please add an auto key word into the database table (ID= 70) !",
                                    "Caution! the table:  Note:70  must have one member with a data type "
                                    "'Database Key',\notherwise saving database record meets trouble in future.\n"
                                    "This coding will be quit soon. You need to fix the problem.\n"}));
    EXPECT_EQ(generator->m_bDataError, 1);
}

TEST_F(ObjectPreparationTest, AButtonTakesTheOnlyTableOfItsFormAndOrphanItemsJoinTheirForms)
{
    AddDataTypeRow("Database Key Text", "CString");
    m_model.AddObject(50, "Customer", "Database Table", "Customer");
    m_model.AddObject(51, "Code", "Database Key Text", "Code");
    m_model.AddObject(52, "City", "Text", "City");
    AddMemberRow(50, 51);
    AddMemberRow(50, 52);
    for (long form : {60, 80}) {
        m_model.AddObject(form, "Pick" + IntToText(form), "Form", "Pick" + IntToText(form));
        m_model.AddObject(form + 1, "Select" + IntToText(form), "Button Select", "Select" + IntToText(form));
        AddFormItemRow(form, 51, "EditBox");
        AddFormItemRow(form, form + 1, "Button Select");
    }
    AddFormItemRow(80, 52, "EditBox");
    // The form store then asks for the table of the button that has no choice: none is given.
    DialogScript dialogs;
    dialogs.Add<CSelectOneDlg>([](CSelectOneDlg&) { UserClick(IDC_SELECT_ONE_CANCEL); });
    m_model.Prepare();
    EXPECT_EQ(FormItemTable(61), 50);
    EXPECT_EQ(FormItemTable(81), -1) << "two fields of the table: no choice";
    EXPECT_EQ(m_model.Model().CountRows("Matter_SubMatter", "Matter_ID = 60 AND SubMatter_ID = 61"), 1);
    EXPECT_EQ(m_model.Model().CountRows("Matter_SubMatter", "Matter_ID = 80 AND SubMatter_ID = 81"), 1);
}

TEST_F(ObjectPreparationTest, OrphanItemsStayWhenNoObjectHasMembers)
{
    m_model.AddObject(60, "Pick", "Form", "Pick");
    m_model.AddObject(61, "Name", "Text", "Name");
    AddFormItemRow(60, 61, "EditBox");
    m_model.Prepare();
    EXPECT_EQ(m_model.Model().CountRows("Matter_SubMatter", "1 = 1"), 0);
}

TEST_F(ObjectPreparationTest, LoginUserMessageTableAndWaitingForms)
{
    AddDataTypeRow("Database Key Text", "CString");
    m_model.AddObject(10, "Shop", "Object", "Shop");
    m_model.AddObject(11, "First User", "Login User Actor", "First User");
    m_model.AddObject(12, "Second User", "Login User Actor", "Second User");
    AddMemberRow(10, 11);
    AddMemberRow(10, 12);
    m_model.AddObject(70, "Queue", "Database Table Message", "Queue");
    m_model.AddObject(71, "Key", "Database Key Text", "Key");
    m_model.AddObject(72, "Data", "Text", "Message_Data");
    AddMemberRow(70, 71);
    AddMemberRow(70, 72);
    AddMemberRow(10, 70);
    m_model.AddProcess(1, "10::Wait", "Program Form Waiting", "Wait");
    m_model.AddProcessObject(1, 10);
    auto generator = m_model.Prepare();
    EXPECT_EQ(generator->m_nLoginUserItemId, 12);
    EXPECT_EQ(generator->m_strLoginUserVariable, "Second_User_12");
    EXPECT_EQ(generator->m_strLoginUserDeclaration, "Shop OShop__10");
    EXPECT_EQ(generator->m_strLoginUserAccess, "*OShop__10.Second_User");
    EXPECT_EQ(generator->m_strLoginUserInclude, "#include \"Shop.h\"");
    EXPECT_EQ(generator->m_nMessageTableId, 70);
    EXPECT_EQ(generator->m_strMessageTableSet, "QueueSet");
    EXPECT_EQ(generator->m_strMessageDataVariable, "Message_Data_72");
    EXPECT_EQ(generator->m_strMessageNameVariable, "");
    EXPECT_EQ(m_model.BoxTexts(),
              (std::vector<CString>{"Error! The 'Meesage File Name' did not get for such 'Button Open Message'.\n"
                                    "Please check your 'Form Message Queue' whether has the data name 'Message File "
                                    "Name'."}));

    // Without the message table the waiting form cannot work.
    ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID >= 70");
    ExecuteModelSql("DELETE FROM Matter_SubMatter WHERE Matter_ID = 70");
    m_model.ClearBoxes();
    generator = m_model.Prepare();
    ASSERT_GE(generator->m_nWaitingFormId, 1);
    EXPECT_EQ(m_model.BoxTexts(),
              (std::vector<CString>{"Error! there are no object whose data type is 'Database Table Message'.\n"
                                    "Without an objet (an message correction table) any waiting form can not work."
                                    "You must add an object whose data type is 'Database Table Message',"
                                    "or to auto-generate it from menu bar 'Components/Form Waiting And Response'."}));
    EXPECT_EQ(generator->m_bDataError, 1);
}

TEST_F(ObjectPreparationTest, MessageVariablesAndTheLoginFormRequirement)
{
    AddDataTypeRow("Database Key Text", "CString");
    m_model.AddObject(70, "Queue", "Database Table", "Form_Message_Queue");
    m_model.AddObject(71, "Key", "Database Key Text", "Key");
    m_model.AddObject(72, "Data", "Text", "MESSAGE_DATA");
    m_model.AddObject(73, "File", "Text", "message_file_name");
    for (long member : {71, 72, 73})
        AddMemberRow(70, member);
    m_model.AddObject(10, "Shop", "Object", "Shop");
    AddMemberRow(10, 70);
    m_model.AddObject(60, "Pick", "Form", "Pick");
    m_model.AddObject(61, "Ok", "Button Select", "Ok");
    AddMemberRow(60, 61);
    AddFormItemRow(60, 61, "Button Select");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Button_Used_By = ' Clerk ' WHERE SubMatter_ID = 61");
    DialogScript dialogs;
    dialogs.Add<CSelectOneDlg>([](CSelectOneDlg&) { UserClick(IDC_SELECT_ONE_CANCEL); });
    auto generator = m_model.Prepare();
    EXPECT_EQ(generator->m_strMessageTableSet, "Form_Message_QueueSet");
    EXPECT_EQ(generator->m_strMessageDataVariable, "MESSAGE_DATA_72");
    EXPECT_EQ(generator->m_strMessageNameVariable, "message_file_name_73");
    EXPECT_EQ(m_model.BoxTexts(),
              (std::vector<CString>{"Error! some box/button's (id=61) 'm_Button_Used_By' in set 'CFormSubMatterSet' is "
                                    "not empty.\nSo, (i) you must build a dialog form for 'login with password', \n"
                                    "and (ii) one of editbox data of the form must chose the data type 'Login User "
                                    "Actor',\n",
                                    // The select button has no table to load its rule from.
                                    "Error ! The 'Button Select' (id = 61) definition did not indicate a database "
                                    "table id for loading select rule.\nMaybe, the button located form or web page "
                                    "did not indicate a database table as ita data source.\n"}));
}

TEST_F(ObjectPreparationTest, AMembershipOfAnUnnamedObjectIsDroppedAndTheObjectDeleted)
{
    m_model.AddObject(1, "Shop", "Object", "Shop");
    m_model.AddObject(2, "", "Text", "");
    AddMemberRow(1, 2);
    auto generator = m_model.Prepare();
    EXPECT_TRUE(RecordsOf(generator->m_pMemberList).empty());
    EXPECT_EQ(m_model.BoxTexts().back(), "A redundant 'MatterSet' record without name.");
    EXPECT_EQ(m_model.Model().CountRows("Matter", "Matter_ID = 2"), 0);
    EXPECT_EQ(m_model.Model().CountRows("Matter_SubMatter"), 0);
    EXPECT_EQ(m_model.Model().CountRows("Matter", "Matter_ID = 1"), 1);
}

TEST_F(ObjectPreparationTest, AMembershipCycleEndsWithOneError)
{
    m_model.AddObject(1, "A", "Object", "A");
    m_model.AddObject(2, "B", "Object", "B");
    m_model.AddObject(3, "C", "Object", "C");
    AddMemberRow(1, 2);
    AddMemberRow(2, 1);
    AddMemberRow(2, 3);
    auto generator = m_model.Prepare();
    std::vector<CString> boxes = m_model.BoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error! the links of the model go round in a cycle (IDs: 1 -> 2 -> 1).\n"
                        "Please remove one of its links.");
    EXPECT_EQ(generator->m_bDataError, 1);
}

} // namespace
