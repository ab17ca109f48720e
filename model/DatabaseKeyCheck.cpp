#include "model/ModelService.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <vector>

namespace {

// The most members and table objects one check notes.
constexpr size_t kMaxNoted = 200;

} // namespace

BOOL CModelService::HasDatabaseKeyField(long nTableId)
{
    if (nTableId < 0)
        return FALSE;
    std::vector<long> members;
    CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
    links.m_strFilter = "Matter_ID = " + IntToText((int)nTableId);
    links.Open();
    for (; !links.IsEOF() && members.size() < kMaxNoted; links.MoveNext())
        members.push_back(links.m_SubMatter_ID);
    links.Close();
    if (members.empty())
        return FALSE;

    // Only direct members count: a key of a member's member keys another table.
    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.Open();
    BOOL found = FALSE;
    for (; !objects.IsEOF() && !found; objects.MoveNext()) {
        if (std::find(members.begin(), members.end(), objects.m_Matter_ID) == members.end())
            continue;
        const CString& type = objects.m_Data_Type;
        found = type.Left(13) == "Database Auto" || type.Left(12) == "Database Key";
    }
    objects.Close();
    return found;
}

BOOL CModelService::CheckDatabaseTablesHaveKey()
{
    std::vector<long> tables;
    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.Open();
    for (; !objects.IsEOF() && tables.size() < kMaxNoted; objects.MoveNext()) {
        if (objects.m_Data_Type == "Database Table")
            tables.push_back(objects.m_Matter_ID);
    }
    objects.Close();

    for (long id : tables) {
        if (HasDatabaseKeyField(id))
            continue;
        CString d = IntToText((int)id);
        CString message = NativeLanguageMode
            ? "错误！数据库表（ID = " + d + " ）\n没有数据类型为“数据库自动计数关键词...”或“数据库关键词...”的字段物件。\n请给它加一个关键词字段。"
            : "Error! A database table (ID = " + d + " )  \n did not have a field object which data type is "
              "'Database Auto Key...'  or 'Database Key...' \nPlease fix it.";
        TellUser(message, MB_OK);
        return FALSE;
    }
    return TRUE;
}
