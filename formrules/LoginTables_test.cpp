#include "formrules/WebFormModel_test.h"

#include <gtest/gtest.h>

namespace {

const char NoPasswordTable[] =
    "Error! You need to build up a 'Password Management' table with a 'User_Name' field.\n"
    "Without 'password management form' and 'passowd set', your requirement 'Button Used By' can not be "
    "impremented in your project.";

using LoginTablesTest = WebFormTest;

TEST_F(LoginTablesTest, UserNameAndUserIdSpellings)
{
    const char* const names[] = {"user_name",       "user name",       "username",        "user_login_name",
                                 "user_login name", "user login_name", "user login name", "userloginname",
                                 "login_name",      "login name",      "loginname",       "login_user_name",
                                 "login_user name", "login user_name", "login user name", "loginusername"};
    for (const char* name : names) {
        CString id = name;
        id.Replace("name", "id");
        EXPECT_TRUE(theModelService.IsUserNameField(name, "")) << name;
        EXPECT_FALSE(theModelService.IsUserIdField(name, "")) << name;
        EXPECT_TRUE(theModelService.IsUserIdField(id, "")) << id;
        EXPECT_FALSE(theModelService.IsUserNameField(id, "")) << id;
        EXPECT_TRUE(theModelService.IsUserKeyField(id, "")) << id;
    }
    struct Case
    {
        const char* name;
        const char* dataType;
        BOOL isName, isId;
    };
    const Case cases[] = {
        {"User_Name", "", FALSE, FALSE}, // compared exactly, not lowered
        {"login_userid", "", FALSE, FALSE},
        {"name", "Database Key Text", TRUE, FALSE},
        {"name", "Database Auto Key", FALSE, FALSE},
        {"name", "", FALSE, FALSE},
        {"id", "Database Auto Key", FALSE, TRUE},
        {"id", "Database Key", FALSE, TRUE},
        {"id", "Database Text", FALSE, FALSE},
        {" user_id", "", FALSE, FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(theModelService.IsUserNameField(c.name, c.dataType), c.isName) << c.name << " " << c.dataType;
        EXPECT_EQ(theModelService.IsUserIdField(c.name, c.dataType), c.isId) << c.name << " " << c.dataType;
        EXPECT_EQ(theModelService.IsUserKeyField(c.name, c.dataType), c.isName || c.isId) << c.name;
    }
}

TEST_F(LoginTablesTest, ATableNamedForPasswordsWithAUserIdQualifies)
{
    const long table = AddObject("Password_Table", "Database Table");
    AddItem(table, "user_id", "Database Key");
    EXPECT_TRUE(theModelService.CheckPasswordTableDefined());
}

TEST_F(LoginTablesTest, AUserColumnOfATextTypeQualifiesForTheCheck)
{
    const long table = AddObject("staff_password", "Database Table");
    AddItem(table, "User_Name", "Database Text");
    EXPECT_TRUE(theModelService.CheckPasswordTableDefined());
}

TEST_F(LoginTablesTest, ATableNamedUsersFailsTheCheckButIsFoundAsTheLoginTable)
{
    const long table = AddObject("Users", "Database Table");
    AddItem(table, "password", "Password");
    AddItem(table, "username", "Database Key Text");
    const long old = AddObject("old_passwords", "Database Table");
    AddItem(old, "user_name", "Database Key Text");
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theModelService.CheckPasswordTableDefined());
    EXPECT_EQ(m_boxes.Texts(), std::vector<CString>{NoPasswordTable});

    long tables[FIND_PASSWORD_TABLE_CAPACITY], passwords[FIND_PASSWORD_TABLE_CAPACITY];
    long users[FIND_PASSWORD_TABLE_CAPACITY];
    CString userNames[FIND_PASSWORD_TABLE_CAPACITY];
    int count = -1;
    EXPECT_TRUE(theModelService.FindPasswordTable(tables, passwords, userNames, users, count));
    ASSERT_EQ(count, 1);
    EXPECT_EQ(tables[0], table);
    EXPECT_EQ(NameOf(passwords[0]), "password");
    EXPECT_EQ(userNames[0], "username");
    EXPECT_EQ(NameOf(users[0]), "username");
}

TEST_F(LoginTablesTest, FindingListsOnlyTablesWithOnePasswordAndOneUserColumn)
{
    // Two password columns; two user columns; a user column of a text type; then a good table.
    const long twoPasswords = AddObject("A", "Database Table");
    AddItem(twoPasswords, "password", "Password");
    AddItem(twoPasswords, "PASSWORD", "Password");
    AddItem(twoPasswords, "user_id", "Database Key");
    const long twoUsers = AddObject("B", "Database Table");
    AddItem(twoUsers, "password", "Password");
    AddItem(twoUsers, "user_id", "Database Key");
    AddItem(twoUsers, "Login Name", "Database Key Text");
    const long textUser = AddObject("C", "Database Table");
    AddItem(textUser, "password", "Password");
    AddItem(textUser, "user_name", "Database Text");
    const long good = AddObject("D", "Database Table");
    AddItem(good, "Password", "Password");
    AddItem(good, "Login Name", "Database Key Text");

    long tables[FIND_PASSWORD_TABLE_CAPACITY], passwords[FIND_PASSWORD_TABLE_CAPACITY];
    long users[FIND_PASSWORD_TABLE_CAPACITY];
    CString userNames[FIND_PASSWORD_TABLE_CAPACITY];
    int count = -1;
    theModelService.FindPasswordTable(tables, passwords, userNames, users, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(tables[0], good);
    EXPECT_EQ(userNames[0], "Login Name");
}

TEST_F(LoginTablesTest, FindingStopsWhenTheCallersArraysAreFull)
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    db->BeginTrans();
    std::vector<long> made;
    for (int i = 0; i < FIND_PASSWORD_TABLE_CAPACITY + 1; ++i) {
        const long table = AddObject("Login " + IntToText(i), "Database Table");
        AddItem(table, "password", "Password");
        AddItem(table, "user_id", "Database Key");
        made.push_back(table);
    }
    db->CommitTrans();

    // Room for the caller's entries and a guard behind them that must stay untouched.
    std::vector<long> tables(FIND_PASSWORD_TABLE_CAPACITY + 1, -7), passwords(FIND_PASSWORD_TABLE_CAPACITY + 1, -7);
    std::vector<long> users(FIND_PASSWORD_TABLE_CAPACITY + 1, -7);
    std::vector<CString> userNames(FIND_PASSWORD_TABLE_CAPACITY + 1, "guard");
    int count = -1;
    theModelService.FindPasswordTable(tables.data(), passwords.data(), userNames.data(), users.data(), count);
    EXPECT_EQ(count, FIND_PASSWORD_TABLE_CAPACITY);
    EXPECT_EQ(tables[FIND_PASSWORD_TABLE_CAPACITY - 1], made[FIND_PASSWORD_TABLE_CAPACITY - 1]);
    EXPECT_EQ(tables.back(), -7);
    EXPECT_EQ(passwords.back(), -7);
    EXPECT_EQ(users.back(), -7);
    EXPECT_EQ(userNames.back(), "guard");
}

} // namespace
