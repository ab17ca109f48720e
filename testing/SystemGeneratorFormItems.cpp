// The generator fixture's helpers for the form phases: object, member and table records made
// directly in the generator's lists, and the form phases run again over them.

#include "testing/SystemGeneratorFixture.h"

#include "common/ListText.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

void GeneratorFixture::ClearObjectLists(CCodeGenerator& generator)
{
    for (CObList** list : {&generator.m_pObjectList, &generator.m_pTableList, &generator.m_pMemberList}) {
        DeleteAllObjects(*list);
        delete *list;
        *list = new CObList(10);
    }
    generator.m_objectIds.clear();
    generator.m_objectNames.clear();
}

CGenMatterRecord* GeneratorFixture::AddObjectRecord(CCodeGenerator& generator, long id, LPCTSTR programmingName,
                                                    LPCTSTR kind, LPCTSTR codeType, LPCTSTR name, long owner)
{
    auto* object = new CGenMatterRecord;
    SetObjectId(*object, id);
    SetObjectContainerId(*object, owner);
    SetObjectName(*object, programmingName);
    SetObjectCodeType(*object, codeType);
    SetObjectClassName(*object, codeType);
    SetObjectDataType(*object, kind);
    SetObjectShowName(*object, name ? name : programmingName);
    generator.m_pObjectList->AddTail(object);
    generator.m_objectIds.push_back(id);
    generator.m_objectNames.push_back(ObjectNameOf(*object));
    if (CString(kind).Left(14) == "Database Table") {
        auto* table = new CGenMatterRecord;
        SetTableId(*table, id);
        SetTableName(*table, programmingName);
        generator.m_pTableList->AddTail(table);
    }
    return object;
}

CGenMatterRecord* GeneratorFixture::AddMemberRecord(CCodeGenerator& generator, long owner, long member)
{
    CGenMatterRecord *ownerObject = nullptr, *memberObject = nullptr;
    for (CGenMatterRecord* object : Records(generator.m_pObjectList)) {
        if (ObjectIdOf(*object) == owner && !ownerObject)
            ownerObject = object;
        if (ObjectIdOf(*object) == member && !memberObject)
            memberObject = object;
    }
    EXPECT_TRUE(ownerObject && memberObject) << owner << " " << member;
    if (!ownerObject || !memberObject)
        return nullptr;
    auto* record = new CGenMatterRecord;
    SetMemberLinkContainerId(*record, owner);
    SetMemberLinkMemberId(*record, member);
    SetMemberLinkContainerIsTable(*record, ObjectDataTypeOf(*ownerObject).Left(14) == "Database Table" ? 1 : 0);
    SetMemberLinkContainerName(*record, ObjectNameOf(*ownerObject));
    SetMemberLinkMemberName(*record, ObjectNameOf(*memberObject));
    SetMemberLinkShowName(*record, ObjectShowNameOf(*memberObject));
    SetMemberLinkMemberClassName(*record, ObjectClassNameOf(*memberObject));
    generator.m_pMemberList->AddTail(record);
    SetObjectContainerId(*memberObject, owner);
    return record;
}

void GeneratorFixture::RunFormPhases(CCodeGenerator& generator)
{
    for (CObList** list : {&generator.m_pFormTransferList, &generator.m_pFormItemList,
                           &generator.m_pFormItemDetailList, &generator.m_pSubmitTargetList,
                           &generator.m_pWebPageUserList}) {
        DeleteAllObjects(*list);
        delete *list;
        *list = nullptr;
    }
    generator.m_bHasButtonCreate = generator.m_bHasEditWindow = generator.m_bHasButtonWeb = 0;
    generator.m_nDeleteButtonCount = 0;
    generator.m_nDeleteButtonItemIds.clear();
    generator.m_nDeleteButtonFormIds.clear();
    generator.m_nDeleteButtonTargetIds.clear();
    generator.m_strSelfTransferItem.Empty();
    generator.m_bDataError = 0;
    generator.PrepareFormChecks();
    generator.ReadWebPageUsers();
    generator.PrepareFormItems();
    generator.CheckFormItemDefinitions();
    generator.PrepareSubmitTargets();
    generator.ReleaseTemporaryTables();
}

void GeneratorFixture::SetFormItemColumn(long form, long item, LPCTSTR column, const CString& sqlValue)
{
    CString sql;
    sql.Format("UPDATE FORM_SUBMATTER SET [%s] = %s WHERE FormingMatter_ID = %ld AND SubMatter_ID = %ld", column,
               sqlValue.GetString(), form, item);
    ExecuteModelSql(sql);
}

CString GeneratorFixture::SqlText(const CString& text)
{
    CString value(text);
    value.Replace("'", "''");
    return "'" + value + "'";
}
