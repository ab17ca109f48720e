// The object phases of the model preparation: object and member records, names, key kinds and
// filters, the repairs of buttons, orphan items and unnamed objects, the login user and the
// message table.

#include "generator/ObjectRecords.h"

#include "dialogs/SelectOneDlg.h"
#include "common/TextConversions.h"
#include "generator/CodeGenerator.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/OrvoTest.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

class ObjectPreparationTest : public OrvoTest
{
protected:
    void SetUp() override { m_model.EmptyAllTables(); }

    static CGenMatterRecord* Find(CObList* list, long id, long member = -1)
    {
        for (CGenMatterRecord* record : RecordsOf(list))
            if (record->m_nNumber1 == id && (member == -1 || record->m_nNumber2 == member))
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
    auto generator = m_model.Prepare();
    const CString year = "2024 Sales";
    EXPECT_EQ(m_model.BoxTexts(),
              (std::vector<CString>{
                  "Error! the object name '' (ID = 7 )  is not English word !.Please fix it.",
                  "Note! the object programming name '' (ID = 7 )  is not English word !.",
                  "Error! the object name (ID = 7 )  is empty!.Please fix it.",
                  "Error!! A object name (object ID= 7 ) is empty in 'Matter Set.",
                  "Error!, the object (ID = 7) program name is empty.",
                  "出错! 此物件名: '" + year + "' 不宜作为软件的一个文件或类型名.\n" +
                      "用户定义的文件名或类型使用拉丁字母开头和一些数字，就不会与保留字符相冲突.",
                  "出错! 此物件根目录名: '" + year + "' 不能用作为软件的一个文件名.\n",
              }));
    EXPECT_EQ(generator->m_bDataError, 1);
    ASSERT_EQ(RecordsOf(generator->m_pObjectList).size(), 3u);
    EXPECT_EQ(generator->m_objectIds.size(), 0u) << "released at the end";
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

    CGenMatterRecord* order = Find(generator->m_pObjectList, 12);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->m_nNumber2, 2) << "the last of its processes";
    EXPECT_EQ(order->m_nNumber4, 12);
    EXPECT_EQ(order->m_nNumber5, 10);
    EXPECT_EQ(order->m_nNumber6, 0);
    EXPECT_EQ(order->m_strText1, "Order");
    EXPECT_EQ(order->m_strText4, "Order") << "a top object's class is its name";
    EXPECT_EQ(order->m_strText5, "OOrder__12");
    EXPECT_EQ(order->m_strText7, "Folder") << "an object with a process";
    EXPECT_EQ(order->m_strText8, "global") << "a static top object";

    CGenMatterRecord* form = Find(generator->m_pObjectList, 30);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_strText1, "Order_Form");
    EXPECT_EQ(form->m_strText4, "COrder_Form__30");
    EXPECT_EQ(form->m_nNumber4, 12);
    EXPECT_EQ(form->m_nNumber10, 12);
    EXPECT_EQ(form->m_strText12, "Order");
    EXPECT_EQ(form->m_strText8, "static") << "a global member object";
    EXPECT_EQ(form->m_strText11, "The 'order' form");
    EXPECT_EQ(form->m_strText9, "Order Form");

    CGenMatterRecord* member = Find(generator->m_pMemberList, 20, 21);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->m_strText1, "Staff");
    EXPECT_EQ(member->m_strText2, "User_Name");
    EXPECT_EQ(member->m_nNumber7, 1);
    EXPECT_EQ(member->m_nNumber10, 20);
    EXPECT_EQ(member->m_nNumber9, 1);
    EXPECT_EQ(member->m_strText5, "Staff");
    EXPECT_EQ(member->m_strText11, "Database Table");
    CGenMatterRecord* key = Find(generator->m_pObjectList, 21);
    EXPECT_EQ(key->m_nNumber7, 1) << "a column of a table";
    EXPECT_EQ(key->m_strText4, "CString");

    ASSERT_EQ(RecordsOf(generator->m_pTableList).size(), 1u);
    CGenMatterRecord* table = RecordsOf(generator->m_pTableList)[0];
    EXPECT_EQ(table->m_strText3, "\"[User_Name] = '\" + theCnv.Quote_String(User_Name_21) +  \"'\"");
    EXPECT_EQ(table->m_strText4, "\"[User_Name] = '\" + theCnv.Quote_String(*User_Name) +  \"'\"");
    CGenMatterRecord* link = RecordsOf(generator->m_pProcessObjectList)[0];
    EXPECT_EQ(link->m_strText2, "Order");
    EXPECT_EQ(link->m_nNumber4, -1);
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
    EXPECT_EQ(tables[0]->m_strText3, "\"[Region] = '\" + theCnv.Quote_String(Region_51) +  \"'\""
                                     " + \" AND  [Code] = '\" + theCnv.Quote_String(Code_52) +  \"'\"");
    EXPECT_EQ(tables[0]->m_strText4, "\"[Region] = '\" + theCnv.Quote_String(*Region) +  \"'\""
                                     " + \" AND  [Code] = '\" + theCnv.Quote_String(*Code) +  \"'\"");
    EXPECT_EQ(tables[1]->m_strText3, "\"[Number] = \" + theCnv.Long_To_String(Number_61)");
    EXPECT_EQ(tables[1]->m_strText4, "\"[Number] = \" + theCnv.Long_To_String(*Number)");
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
