// The login table check on object and item-link lists made by hand.

#include "generator/GenModelLoader.h"

#include "common/ListText.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "platform/core/ObList.h"
#include "testing/MessageBoxScript.h"
#include "testing/OrvoTest.h"

#include <gtest/gtest.h>

namespace {

const CString kRowsStart = "\r\nButtonUsedBy_Get_Position_From_UserNameID(1,2,3,4,5,6)\r\n";
const CString kMessageWarning = "Warning! A web page's submit 'Button Make Message' needs:\n"
                                " a 'Language/build/Submit Data Regulation' file with its one item "
                                "'[Button Make Message:Form_SubMatter]',\n";

CString KeyError(const CString& table)
{
    return "Error! If you desire the table (name=" + table + ") \n" +
           "as a 'login-password-management' database table for 'Button User By' checking, \n" +
           "you should set its 'User_Name' or 'User_ID' as database Key word.\n";
}

class LoginTableCheckTest : public OrvoTest
{
protected:
    ~LoginTableCheckTest() override
    {
        DeleteAllObjects(&m_objects);
        DeleteAllObjects(&m_links);
    }

    void AddTable(long id, LPCTSTR name) { AddObject(id, name, "Database Table", 0); }
    // A column of a table: its object (marked as a table column) and its item link.
    void AddColumn(long table, long id, LPCTSTR name, LPCTSTR dataType = "Text", long kindFlags = 0)
    {
        AddObject(id, name, dataType, 1);
        auto* link = new CGenMatterRecord;
        SetMemberLinkContainerId(*link, table);
        SetMemberLinkMemberId(*link, id);
        SetMemberLinkMemberName(*link, name);
        SetMemberLinkFlags(*link, kindFlags);
        m_links.AddTail(link);
    }
    void AddObject(long id, LPCTSTR name, LPCTSTR dataType, long columnMark)
    {
        auto* object = new CGenMatterRecord;
        SetObjectId(*object, id);
        SetObjectName(*object, name);
        SetObjectDataType(*object, dataType);
        SetObjectInTable(*object, columnMark);
        m_objects.AddTail(object);
    }
    void Check()
    {
        CGenModelLoader().CheckLoginTables(&m_objects, &m_links, m_setName, m_userName, m_userId, m_userNameId,
                                           m_userIdId, m_key, m_nameIsKey, m_idIsKey, m_time, m_page, m_messageSet,
                                           m_makeMessage, m_error, m_rows);
    }

    CObList m_objects, m_links;
    CString m_setName, m_userName, m_userId, m_key, m_time, m_page, m_messageSet = "QueueSet";
    long m_userNameId = -1, m_userIdId = -1;
    int m_nameIsKey = 0, m_idIsKey = 0, m_makeMessage = 0, m_error = 0;
    CString m_rows = kRowsStart;
    MessageBoxScript m_boxes;
};

TEST_F(LoginTableCheckTest, TheLoginTableGivesItsRow)
{
    AddTable(50, "Staff");
    AddColumn(50, 51, "Password");
    AddColumn(50, 52, "Position");
    AddColumn(50, 57, "User_Name", "Database Key Text");
    AddColumn(50, 58, "User_ID");
    AddColumn(50, 59, "_IP_Current_Time");
    AddColumn(50, 60, "_ip_current_page");
    Check();
    EXPECT_EQ(m_rows, kRowsStart + "StaffSet; Position; User_Name; 57; User_ID; -1;\r\n");
    EXPECT_EQ(m_setName, "StaffSet");
    EXPECT_EQ(m_nameIsKey, 1);
    EXPECT_EQ(m_idIsKey, 0);
    EXPECT_EQ(m_time, "_IP_Current_Time");
    EXPECT_EQ(m_page, "") << "the IP columns match in case";
    EXPECT_TRUE(m_boxes.Texts().empty());
    EXPECT_EQ(m_error, 0);
}

TEST_F(LoginTableCheckTest, TablesThatDoNotQualifyLeaveTheMembers)
{
    struct Case {
        const char* what;
        const char* password;
        const char* position;
        const char* user;
        const char* userType;
        bool error;
    } cases[] = {
        {"no password column", "Secret", "Position", "User_Name", "Database Key Text", false},
        {"no position column", "Password", "Rank", "User_Name", "Database Key Text", false},
        {"a user name that is no key", "User_Password", "Staff_Possition", "User_Name", "Text", true},
        {"a user id that is no key", "PASSWORD_X", "Position", "User_ID", "Text", false},
        {"a bare name with a key type", "Password", "Position", "name", "Database Key Text", false},
    };
    for (const Case& c : cases) {
        DeleteAllObjects(&m_objects);
        DeleteAllObjects(&m_links);
        MessageBoxScript boxes;
        if (c.error)
            boxes.Answer(IDOK);
        m_error = 0;
        AddTable(50, "Staff");
        AddColumn(50, 51, c.password);
        AddColumn(50, 52, c.position);
        AddColumn(50, 53, c.user, c.userType);
        Check();
        EXPECT_EQ(m_setName, "") << c.what;
        EXPECT_EQ(m_rows, kRowsStart) << c.what;
        EXPECT_EQ(m_error, c.error ? 1 : 0) << c.what;
        EXPECT_EQ(boxes.Texts(), c.error ? std::vector<CString>{KeyError("Staff")} : std::vector<CString>{})
            << c.what;
    }
}

TEST_F(LoginTableCheckTest, TheLastQualifyingTableWinsAndEveryPasswordColumnCounts)
{
    AddTable(50, "Staff");
    AddColumn(50, 51, "Password");
    AddColumn(50, 52, "Position");
    AddColumn(50, 53, "User_ID", "Database Auto Key");
    AddTable(60, "Clients");
    AddColumn(60, 61, "Password");
    AddColumn(60, 62, "Position");
    AddColumn(60, 63, "User_Name", "Database Key Text");
    Check();
    EXPECT_EQ(m_rows, kRowsStart + "ClientsSet; Position; User_Name; 63; ; -1;\r\n");
    EXPECT_EQ(m_userId, "");

    // A table with two password columns failing the key check is reported twice.
    AddTable(70, "Guests");
    AddColumn(70, 71, "Password");
    AddColumn(70, 72, "Old_Password");
    AddColumn(70, 73, "Position");
    AddColumn(70, 74, "User_Name");
    m_makeMessage = 1;
    m_messageSet = "";
    m_boxes.Answer(IDOK).Answer(IDOK).Answer(IDOK);
    Check();
    EXPECT_EQ(m_boxes.Texts(), (std::vector<CString>{KeyError("Guests"), KeyError("Guests"), kMessageWarning}));
    EXPECT_EQ(m_error, 1);
}

TEST_F(LoginTableCheckTest, EveryCollectedTableIsExamined)
{
    // More than two hundred password columns: the last table still wins.
    for (long t = 0; t < 201; ++t) {
        long id = 1000 + t * 10;
        AddTable(id, "T" + IntToText(t));
        AddColumn(id, id + 1, "Password");
        AddColumn(id, id + 2, "Position");
        AddColumn(id, id + 3, "User_Name", "Database Key Text");
    }
    Check();
    EXPECT_EQ(m_setName, "T200Set");
}

} // namespace
