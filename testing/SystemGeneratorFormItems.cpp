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
    object->m_nNumber1 = id;
    object->m_nNumber10 = owner;
    object->m_strText1 = programmingName;
    object->m_strText3 = codeType;
    object->m_strText4 = codeType;
    object->m_strText7 = kind;
    object->m_strText9 = name ? name : programmingName;
    generator.m_pObjectList->AddTail(object);
    generator.m_objectIds.push_back(id);
    generator.m_objectNames.push_back(object->m_strText1);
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
        if (object->m_nNumber1 == owner && !ownerObject)
            ownerObject = object;
        if (object->m_nNumber1 == member && !memberObject)
            memberObject = object;
    }
    EXPECT_TRUE(ownerObject && memberObject) << owner << " " << member;
    if (!ownerObject || !memberObject)
        return nullptr;
    auto* record = new CGenMatterRecord;
    record->m_nNumber1 = owner;
    record->m_nNumber2 = member;
    record->m_nNumber7 = ownerObject->m_strText7.Left(14) == "Database Table" ? 1 : 0;
    record->m_strText1 = ownerObject->m_strText1;
    record->m_strText2 = memberObject->m_strText1;
    record->m_strText9 = memberObject->m_strText9;
    record->m_strText10 = memberObject->m_strText4;
    generator.m_pMemberList->AddTail(record);
    memberObject->m_nNumber10 = owner;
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
