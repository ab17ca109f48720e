#include "formrules/WebFormModel_test.h"

#include "model/GenMatterRecord.h"
#include "generator/GenModelRecord.h"
#include "generator/MatterRecords.h"
#include "platform/core/ObList.h"
#include "testing/Golden.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

// The generator's three lists, filled by hand as the model preparation fills them.
class WebFormParameterBlocksTest : public WebFormTest
{
public:
    ~WebFormParameterBlocksTest() override
    {
        for (CObList* list : {&m_objects, &m_members, &m_types})
            while (!list->IsEmpty())
                delete list->RemoveHead();
    }
    CGenMatterRecord* AddObjectRecord(long id, LPCTSTR programmingName, LPCTSTR dataType)
    {
        auto* record = new CGenMatterRecord;
        SetObjectId(*record, id);
        SetObjectName(*record, programmingName);
        SetObjectClassName(*record, "C" + CString(programmingName) + "__" + Id(id));
        SetObjectDataType(*record, dataType);
        m_objects.AddTail(record);
        return record;
    }
    void AddMemberRecord(long holder, long member, LPCTSTR programmingName, LPCTSTR typingName)
    {
        auto* record = new CGenMatterRecord;
        SetMemberLinkContainerId(*record, holder);
        SetMemberLinkMemberId(*record, member);
        SetMemberLinkMemberName(*record, programmingName);
        SetMemberLinkShowName(*record, typingName);
        m_members.AddTail(record);
    }
    void AddTypeRecord(LPCTSTR dataType, LPCTSTR className, LPCTSTR initial)
    {
        auto* record = new CGenModelRecord;
        SetDataTypeName(*record, dataType);
        SetDataTypeClassName(*record, className);
        SetDataTypeInitialValue(*record, initial);
        m_types.AddTail(record);
    }
    void AddTarget(long item, LPCTSTR address, LPCTSTR sent, LPCTSTR targets)
    {
        m_model.AddRow<CSubmitTargetsSet>([&](CSubmitTargetsSet& s) {
            s.m_SubMatterID = item;
            s.m_Target_Address = address;
            s.m_Send_Same_Data_List = sent;
            s.m_Target_Data_List = targets;
        });
    }
    long AddFormRow(long form, long item, LPCTSTR sameData, LPCTSTR formSpecial, long dialogForm = -1)
    {
        return m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
            s.m_FormingMatter_ID = form;
            s.m_SubMatter_ID = item;
            s.m_Same_Database_Data = sameData;
            s.m_Form_Special = formSpecial;
            s.m_Run_A_Dialog_Form = dialogForm;
        });
    }

    CObList m_objects, m_members, m_types;
};

TEST_F(WebFormParameterBlocksTest, Blocks)
{
    const long table = AddObject("Users", "Database Table");
    const long name = AddItem(table, "User Name", "database text");
    const long secret = AddItem(table, "Secret", "Password");
    const long odd = AddItem(table, "Odd", "Unknown");
    AddObjectRecord(table, "Users", "Database Table");
    CGenMatterRecord* nameRecord = AddObjectRecord(name, "User_Name", "database text");
    AddObjectRecord(secret, "Secret", "Password");
    AddObjectRecord(odd, "Odd", "Unknown");
    AddMemberRecord(table, name, "User_Name", "User Name");
    AddMemberRecord(table, secret, "Secret", "Secret");
    AddMemberRecord(table, odd, "Odd", "Odd");
    AddMemberRecord(99, name, "Elsewhere", "Elsewhere");
    AddTypeRecord("Database Text", "CString", "\"\"");
    AddTypeRecord("Password", "CString", "\"secret\"");

    std::string blocks;
    CString text;
    theModelService.BuildUserDataFieldList(-1, &text, &m_objects, &m_members, &m_types);
    blocks += "negative table id:" + std::string(text.GetString());
    text.Empty();
    m_boxes.Answer(IDOK);
    theModelService.BuildUserDataFieldList(table, &text, &m_objects, &m_members, &m_types);
    blocks += "fields of the table:" + std::string(text.GetString());
    EXPECT_EQ(m_boxes.Texts(), std::vector<CString>{"Error !. Please check you user data (id=" + Id(odd) + ").\n" +
                                                    "It is a wrong user data name that will cause some error later."});
    // The generator goes on with the type's name as the model defines it.
    EXPECT_EQ(ObjectDataTypeOf(*nameRecord), "Database Text");

    // A target page of the button: sent references and receiving fields.
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    const long page = AddObject("Result Page", "Web Page");
    const long button = AddObject("Send", "Button Submit");
    AddTarget(button, "Result Page:" + Id(page),
              ("User Name:" + Id(name) + "; plain ;Secret:" + Id(secret) + ";Odd:" + Id(odd)).GetString(),
              ("Login:" + Id(name) + ";Word:" + Id(secret) + ";; Extra:" + Id(odd)).GetString());
    text.Empty();
    EXPECT_EQ(theModelService.BuildFieldNameValueList(button, &text, &m_objects, &m_members, &m_types), page);
    blocks += "field names and values:" + std::string(text.GetString());

    const long badButton = AddObject("Bad", "Button Submit");
    AddTarget(badButton, "page.html:12x", "", "");
    text.Empty();
    m_boxes.Answer(IDOK);
    EXPECT_EQ(theModelService.BuildFieldNameValueList(badButton, &text, &m_objects, &m_members, &m_types), -1);
    EXPECT_EQ(m_boxes.LastText(), "Error of a set id.");
    blocks += "a target id that is no number:" + std::string(text.GetString());
    text.Empty();
    EXPECT_EQ(theModelService.BuildFieldNameValueList(12345, &text, &m_objects, &m_members, &m_types), -1);
    blocks += "no target:" + std::string(text.GetString());

    const long form = AddObject("Order Form", "Web Form");
    AddFormRow(form, button, ("User Name:" + Id(name) + "; loose;Secret:" + Id(secret)).GetString(), "a; b");
    text.Empty();
    theModelService.BuildSameDatabaseDataList(&text, form, button);
    blocks += "same data, shorter special list:" + std::string(text.GetString());
    text.Empty();
    theModelService.BuildSameDatabaseDataList(&text, form, 777);
    blocks += "no such item:" + std::string(text.GetString());

    EXPECT_GOLDEN(blocks, "WebFormParameterBlocks.txt");
}

TEST_F(WebFormParameterBlocksTest, MessageFieldNamesByRole)
{
    const long messages = AddObject("Message Form", "Web Form");
    const long form = AddObject("Order Form", "Web Form");
    const long creator = AddObject("From Who", "Text");
    const long receiver = AddObject("To Who", "Text");
    const long data = AddObject("Body", "Text");
    const long send = AddObject("Send", "Button Message");
    const long none = AddObject("None", "Button Message");
    AddFormRow(form, send,
               ("x:" + Id(creator) + ";x:" + Id(receiver) + ";x:" + Id(data) + ";x:" + Id(data)).GetString(),
               " _Message_Creator ;_Message_Receiver;_Unknown;_Message_Data", messages);
    AddFormRow(form, none, "", "_Message_Data", -1);

    CString outputs[6];
    auto ask = [&](long item) {
        for (CString& output : outputs)
            output = "stale";
        return theModelService.GetMessageFieldNames(item, &outputs[0], &outputs[1], &outputs[2], &outputs[3],
                                                    &outputs[4], &outputs[5]);
    };
    EXPECT_TRUE(ask(send));
    const CString expected[] = {"Message_Form", Id(messages), "", "Body", "From_Who", "To_Who"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(outputs[i], expected[i]) << i;
    EXPECT_FALSE(ask(none));
    for (const CString& output : outputs)
        EXPECT_EQ(output, "");
    EXPECT_TRUE(ask(4242));
    for (const CString& output : outputs)
        EXPECT_EQ(output, "");
}

} // namespace
