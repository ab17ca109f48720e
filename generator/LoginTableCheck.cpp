// The login table of the generated application: the database table that holds the users'
// passwords and positions, found from the names of its columns.

#include "generator/GenModelLoader.h"

#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "common/DataTypeKinds.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/GenerationReport.h"
#include "model/ModelService.h"
#include "platform/core/ObList.h"
#include "platform/ui/MessageBox.h"

#include <unordered_map>

namespace {

BOOL IsPasswordColumn(CString name)
{
    name.MakeLower();
    return name.Left(8) == "password" || name.Right(8) == "password";
}

BOOL LoginTableCheckIsPositionColumn(const CString& lowerName)
{
    return lowerName == "possition" || lowerName == "position" || lowerName.Right(9) == "_position" ||
           lowerName.Right(10) == "_possition";
}

} // namespace

void CGenModelLoader::CheckLoginTables(CObList* pObjectList, CObList* pLinkList, CString& positionSetName,
                                       CString& positionSetUserName, CString& positionSetUserId,
                                       long& userNameObjectId, long& userIdObjectId, CString& positionSetKey,
                                       int& bUserNameIsKey, int& bUserIdIsKey, CString& positionSetCurrentTime,
                                       CString& positionSetCurrentPage, CString messageTableSet,
                                       int bHasMakeMessageButton, int& bErrorFlag, CString& positionButtonRows)
{
    CRecordView objects = RecordsOf(pObjectList);
    CRecordView links = RecordsOf(pLinkList);
    CFirstRecordIndex objectById(objects);
    CFirstRecordIndex linkOfItem(links, kMemberLinkMemberIdSlot);
    std::unordered_map<long, std::vector<CGenMatterRecord*>> linksOfOwner;
    for (CGenMatterRecord* link : links)
        linksOfOwner[MemberLinkContainerIdOf(*link)].push_back(link);

    // Every table with a password column, once per such column, in the order of the objects.
    std::vector<CGenMatterRecord*> tables;
    for (CGenMatterRecord* object : objects) {
        if (ObjectInTable(*object) != 1 || !IsPasswordColumn(ObjectNameOf(*object)))
            continue;
        CGenMatterRecord* link = linkOfItem.Find(ObjectIdOf(*object));
        if (!link)
            continue;
        if (CGenMatterRecord* owner = objectById.Find(MemberLinkContainerIdOf(*link)))
            tables.push_back(owner);
    }

    for (CGenMatterRecord* table : tables) {
        CString userName, userId, position, ipTime, ipPage;
        long userNameId = -1;
        int nameIsKey = 0, idIsKey = 0;
        for (CGenMatterRecord* link : linksOfOwner[ObjectIdOf(*table)]) {
            if (MemberLinkFlagsOf(*link) != 0)
                continue;
            const CString& name = MemberLinkMemberNameOf(*link);
            CString lower = name;
            lower.MakeLower();
            CGenMatterRecord* item = objectById.Find(MemberLinkMemberIdOf(*link));
            if (theModelService.IsUserNameField(lower, "")) {
                userName = name;
                userNameId = MemberLinkMemberIdOf(*link);
                if (item && IsKeyOrAutoDataType(ObjectDataTypeOf(*item)))
                    nameIsKey = 1;
            } else if (theModelService.IsUserIdField(lower, "")) {
                userId = name;
                if (item && IsKeyOrAutoDataType(ObjectDataTypeOf(*item)))
                    idIsKey = 1;
            } else if (LoginTableCheckIsPositionColumn(lower)) {
                position = name;
            } else if (name == "_IP_Current_Time") {
                ipTime = name;
            } else if (name == "_IP_Current_Page") {
                ipPage = name;
            }
        }
        if (!position.IsEmpty() && userNameId > -1 && !nameIsKey && !idIsKey) {
            CString text = "Error! If you desire the table (name=" + ObjectNameOf(*table) + ") \n" +
                           "as a 'login-password-management' database table for 'Button User By' checking, \n" +
                           "you should set its 'User_Name' or 'User_ID' as database Key word.\n";
            TellUser(text, MB_OK);
            bErrorFlag = 1;
            theApp.WriteLog(text);
        }
        if (position.IsEmpty() || (!nameIsKey && !idIsKey))
            continue;
        positionSetUserName = userName;
        positionSetUserId = userId;
        userNameObjectId = userNameId;
        userIdObjectId = -1;
        positionSetKey = position;
        bUserNameIsKey = nameIsKey;
        bUserIdIsKey = idIsKey;
        positionSetCurrentTime = ipTime;
        positionSetCurrentPage = ipPage;
        positionSetName = ObjectNameOf(*table) + "Set";
    }

    if (!positionSetName.IsEmpty() && !positionSetKey.IsEmpty())
        positionButtonRows += positionSetName + "; " + positionSetKey + "; " + positionSetUserName + "; " +
                              IntToText(userNameObjectId) + "; " + positionSetUserId + "; " +
                              IntToText(userIdObjectId) + ";\r\n";
    if (bHasMakeMessageButton && messageTableSet.IsEmpty()) {
        CString text = CString("Warning! A web page's submit 'Button Make Message' needs:\n") +
                       " a 'Language/build/Submit Data Regulation' file with its one item "
                       "'[Button Make Message:Form_SubMatter]',\n";
        TellUser(text, MB_OK);
        theApp.WriteLog(text);
    }
}
