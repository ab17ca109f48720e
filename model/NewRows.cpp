// New process and object rows made without a definition form (by the data-assignment generator
// and the web-page capture), each with its link rows and its directory node.

#include "model/ModelService.h"

#include "common/ModelReadScope.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "model/DirectoryNodes.h"
#include "model/ModelObject.h"
#include "model/ModelRows.h"

void CModelService::CreateProcessRecord(long nInformalNumber, CString name, long* pProcessID, long nParentID,
                                        CString category, long nMatterID, BOOL bAppendID)
{
    CString finalName;
    long id = CModelObject::InsertRecordAndFind<CProcessSet>(
        theModelDatabase.m_pDatabase, "Process_ID", &CProcessSet::m_Process_ID,
        [&](CProcessSet& set) {
            set.m_Name = " ";
            set.m_Programming_Name = name;
            set.m_Process_Category = category;
        },
        [&](CProcessSet& set) {
            finalName = bAppendID ? name + "_" + CModelObject::KeyText(set.m_Process_ID) : name;
            CString programmingName;
            MakeProgrammingName(finalName, programmingName);
            set.Edit();
            set.m_Name = finalName;
            set.m_ProcessShow_Name = finalName;
            set.m_Programming_Name = programmingName;
            set.m_Process_Category = category;
            if (nInformalNumber >= 0)
                set.m_Informal_Spec = CModelObject::KeyText(nInformalNumber);
            set.Update();
        });
    if (id < 0)
        return;
    if (pProcessID != nullptr)
        *pProcessID = id;
    if (nMatterID >= 0) {
        AddModelRow<CProcessMatterSet>([&](CProcessMatterSet& set) {
            set.m_Process_ID = id;
            set.m_Matter_ID = nMatterID;
        });
    }
    if (nParentID >= 0 && !HasRowWhere<CProcessSubProcessSet>("Process_ID = " + CModelObject::KeyText(nParentID) +
                                                                " AND Sub_ID = " + CModelObject::KeyText(id))) {
        AddModelRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& set) {
            set.m_Process_ID = nParentID;
            set.m_Sub_ID = id;
        });
    }
    AddDirectoryNodeUnder(DIRECTORY_CONTAINER_PROCESS, CModelObject::KeyText(id), finalName, name, "Process", nParentID);
}

void CModelService::CreateMemberRecord(CString& name, long* pMatterID, long nOwnerID, CString dataType,
                                       BOOL bAppendID)
{
    const CString givenName = name;
    long id = CModelObject::InsertRecordAndFind<CMatterSet>(
        theModelDatabase.m_pDatabase, "Matter_ID", &CMatterSet::m_Matter_ID,
        [](CMatterSet& set) { set.m_Name = " "; },
        [&](CMatterSet& set) {
            if (bAppendID)
                name = givenName + CModelObject::KeyText(set.m_Matter_ID);
            CString programmingName;
            MakeObjectProgrammingName(name, programmingName);
            set.Edit();
            set.m_Name = name;
            set.m_FormShow_Name = givenName;
            set.m_Programming_Object_Name = programmingName;
            set.m_Data_Type = dataType;
            set.Update();
        });
    if (id < 0)
        return;
    if (pMatterID != nullptr)
        *pMatterID = id;
    DeleteMatterIfUnnamed(id);
    if (nOwnerID >= 0) {
        if (!HasRowWhere<CMatterSubMatterSet>("Matter_ID = " + CModelObject::KeyText(nOwnerID) +
                                              " AND SubMatter_ID = " + CModelObject::KeyText(id))) {
            AddModelRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& set) {
                set.m_Matter_ID = nOwnerID;
                set.m_SubMatter_ID = id;
            });
            if (CModelReadScope* pScope = CModelReadScope::Active())
                pScope->NotePairAdded(nOwnerID, id);
        }
        DeleteMatterIfUnnamed(nOwnerID);
        DeleteMatterIfUnnamed(id);
    }
    AddDirectoryNodeUnder(DIRECTORY_CONTAINER_OBJECT, CModelObject::KeyText(id), name, givenName, "Matter", nOwnerID);
}
