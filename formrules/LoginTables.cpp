// Login tables of generated web applications: the columns that name or number a user, whether the
// model has a password table a login can use, and which tables qualify as the login table.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "common/DataTypeKinds.h"
#include "formrules/WebFormHelpers.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The spellings of a user key with the last word given ("name" or "id"): the user or login words
// before it, joined by "_", " " or nothing, in the order the names are tested.
BOOL IsUserKeyVariant(const CString& name, const char* lastWord)
{
    static const char* const patterns[] = {
        "user_%s",       "user %s",       "user%s",       "user_login_%s", "user_login %s", "user login_%s",
        "user login %s", "userlogin%s",   "login_%s",     "login %s",      "login%s",       "login_user_%s",
        "login_user %s", "login user_%s", "login user %s", "loginuser%s",
    };
    for (const char* pattern : patterns) {
        CString variant;
        variant.Format(pattern, lastWord);
        if (name == variant)
            return TRUE;
    }
    return FALSE;
}

} // namespace

BOOL CModelService::IsUserNameField(CString name, CString dataType)
{
    if (IsUserKeyVariant(name, "name"))
        return TRUE;
    return name == "name" && BeginsWith(dataType, "Database Key");
}

BOOL CModelService::IsUserIdField(CString name, CString dataType)
{
    if (IsUserKeyVariant(name, "id"))
        return TRUE;
    return name == "id" && IsKeyDataType(dataType);
}

BOOL CModelService::IsUserKeyField(CString name, CString dataType)
{
    return IsUserNameField(name, dataType) || IsUserIdField(name, dataType);
}

BOOL CModelService::CheckPasswordTableDefined()
{
    std::unordered_set<long> passwordTables, userColumns;
    {
        CMatterSet objects(theModelDatabase.m_pDatabase);
        objects.Open();
        for (; !objects.IsEOF(); objects.MoveNext()) {
            const CString name = LowerCaseText(objects.m_Name);
            if (BeginsWith(objects.m_Data_Type, "Database Table") &&
                (name.Left(8) == "password" || name.Right(8) == "password"))
                passwordTables.insert(objects.m_Matter_ID);
            else if (IsUserKeyField(name, objects.m_Data_Type))
                userColumns.insert(objects.m_Matter_ID);
        }
        objects.Close();
    }
    BOOL found = FALSE;
    if (!passwordTables.empty() && !userColumns.empty()) {
        CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
        links.Open();
        for (; !found && !links.IsEOF(); links.MoveNext())
            found = passwordTables.count(links.m_Matter_ID) && userColumns.count(links.m_SubMatter_ID);
        links.Close();
    }
    if (!found)
        TellUser(CString("Error! You need to build up a 'Password Management' table with a 'User_Name' field.\n") +
                          "Without 'password management form' and 'passowd set', your requirement 'Button Used By' "
                          "can not be impremented in your project.",
                      MB_OK);
    return found;
}

BOOL CModelService::FindPasswordTable(long* tableIds, long* passwordColumnIds, CString* userColumnNames,
                                      long* userColumnIds, int& count)
{
    count = 0;
    std::vector<long> tables;
    std::unordered_set<long> passwordColumns;
    std::unordered_map<long, CString> userColumns;
    {
        CMatterSet objects(theModelDatabase.m_pDatabase);
        objects.Open();
        for (; !objects.IsEOF(); objects.MoveNext()) {
            const CString name = LowerCaseText(objects.m_Name);
            if (BeginsWith(objects.m_Data_Type, "Database Table"))
                tables.push_back(objects.m_Matter_ID);
            else if (objects.m_Data_Type == "Password" && name == "password")
                passwordColumns.insert(objects.m_Matter_ID);
            else if (IsKeyDataType(objects.m_Data_Type) && IsUserKeyField(name, objects.m_Data_Type))
                userColumns.emplace(objects.m_Matter_ID, objects.m_Name);
        }
        objects.Close();
    }

    for (long table : tables) {
        // The caller's arrays are full: a further login table is not listed.
        if (count >= FIND_PASSWORD_TABLE_CAPACITY)
            break;
        int passwords = 0, users = 0;
        long passwordColumn = -1, userColumn = -1;
        CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
        links.m_strFilter = "Matter_ID = " + DecimalText(table);
        links.Open();
        for (; !links.IsEOF(); links.MoveNext()) {
            if (passwordColumns.count(links.m_SubMatter_ID)) {
                passwordColumn = links.m_SubMatter_ID;
                ++passwords;
            } else if (userColumns.count(links.m_SubMatter_ID)) {
                userColumn = links.m_SubMatter_ID;
                ++users;
            }
        }
        links.Close();
        if (passwords != 1 || users != 1)
            continue;
        tableIds[count] = table;
        passwordColumnIds[count] = passwordColumn;
        userColumnIds[count] = userColumn;
        userColumnNames[count] = userColumns[userColumn];
        ++count;
    }
    return TRUE;
}
