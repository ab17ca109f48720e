// Which object a process works on, whether an object lies outside a workflow's owner, and
// whether a process may use an object directly or only through a shared storage type.

#include "model/ModelService.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelLinkCache.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/UserReport.h"
#include "formrules/ObjectUseText.h"
#include "model/ProcessObject.h"
#include "resources/resource.h"

namespace {

// The message of the resource (its native twin in native-language mode when it has one).
CString StorageText(UINT nID, bool hasNative, long matterId, const CString& storage)
{
    CString text;
    AfxFormatString2(text, NativeLanguageMode == 1 && hasNative ? nID + 10000 : nID, DecimalText(matterId), storage);
    return text;
}

BOOL RefuseStorage(long matterId)
{
    const CString text = StorageText(IDS_OBJECT_CANNOT_BE_CALLED, true, matterId, CString());
    theApp.WriteLog(text);
    TellUser(text, MB_OK);
    return FALSE;
}

BOOL ReportTeamLead(long matterId, const CString& storage)
{
    const CString text = StorageText(IDS_OBJECT_STORAGE_TEAM_LEAD, false, matterId, storage);
    TellUser(text, MB_OK);
    theApp.WriteLog(text);
    return RefuseStorage(matterId);
}

// Writes the storage type (and "public" when asked) to the object's row; FALSE when it has gone.
bool WriteStorage(long matterId, const CString& storage, bool makePublic)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(matterId);
    set.Open();
    const bool found = !set.IsEOF();
    if (found) {
        set.Edit();
        set.m_Object_Storage = storage;
        if (makePublic)
            set.m_Private_Type = "public";
        set.Update();
    }
    set.Close();
    return found;
}

// The static question: Yes writes S and "public".
BOOL AskStatic(long matterId)
{
    const CString question = StorageText(IDS_OBJECT_STORAGE_QUESTION, true, matterId, StaticObjectStorageType);
    if (TellUser(question, MB_YESNO) == IDYES && WriteStorage(matterId, StaticObjectStorageType, true))
        return TRUE;
    return RefuseStorage(matterId);
}

} // namespace

CString CModelService::GetOwnerMatterOfProcess(long processId)
{
    return CProcessObject::GetOwnerMatterOfProcess(processId);
}

BOOL CModelService::IsObjectOutsideWorkflowOwner(long* subProcessId, long matterId, long workflowTag)
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    long container = matterId;
    {
        CMatterSubMatterSet set(db);
        set.m_strFilter = "SubMatter_ID = " + DecimalText(matterId);
        set.Open();
        if (!set.IsEOF())
            container = set.m_Matter_ID;
        set.Close();
    }
    long workflow = -1, step = -1;
    {
        CWorkflowSubProcessSet set(db);
        set.m_strFilter = "Tag = " + DecimalText(workflowTag);
        set.Open();
        const bool found = !set.IsEOF();
        if (found) {
            workflow = set.m_WorkflowProcess_ID;
            step = set.m_Sub_Process_ID;
        }
        set.Close();
        if (!found)
            return FALSE;
    }
    if (subProcessId != nullptr)
        *subProcessId = step;
    if (workflow <= 0 || step <= 0)
        return FALSE;
    const CString owner = GetOwnerMatterOfProcess(workflow);
    if (owner == DecimalText(container))
        return FALSE;
    long ownerId = -1;
    if (!TryTextToLong(owner, ownerId))
        return TRUE;
    CMatterSubMatterSet set(db);
    set.m_strFilter = "Matter_ID = " + DecimalText(ownerId) + " AND SubMatter_ID = " + DecimalText(container);
    set.Open();
    const bool member = !set.IsEOF();
    set.Close();
    return member ? FALSE : TRUE;
}

BOOL CModelService::CheckObjectStorageType(BOOL ask, long workflowTag, long processId, long topProcessId,
                                           long matterId, CString privateType, CString storageType)
{
    const CString& S = StaticObjectStorageType;
    const CString& G = GlobalObjectStorageType;
    const bool isPublic = privateType == "public";
    const bool isS = !S.IsEmpty() && storageType == S;
    const bool isG = !G.IsEmpty() && storageType == G;
    const bool needsStatic = (!isS && !isG && !S.IsEmpty()) || !isPublic;

    long top = matterId, topProcessObject = -1;
    {
        CModelLinkCache links;
        long found = -1;
        if (links.IsItemOfProcessMatter(workflowTag, processId, matterId, found))
            return TRUE;
        const BOOL inDatabase = links.IsDatabaseTableMatter(matterId, top);
        if (top == -1 && matterId >= 0)
            top = matterId;
        if (inDatabase) {
            if (isPublic && (isS || isG))
                return TRUE;
        } else if (links.IsItemOfTopProcessMatter(workflowTag, topProcessId, matterId, found)) {
            topProcessObject = found;
        }
    }

    if (topProcessObject > 0) {
        if (needsStatic) {
            if (!ask)
                return ReportTeamLead(matterId, S);
            if (!IsObjectOutsideWorkflowOwner(nullptr, matterId, workflowTag))
                return TRUE;
            return AskStatic(matterId);
        }
        return isS && isPublic ? TRUE : RefuseStorage(matterId);
    }
    if (top > 0 && top == matterId) {
        if (isG)
            return TRUE;
        if (G.IsEmpty())
            return RefuseStorage(matterId);
        if (!ask)
            return ReportTeamLead(matterId, G);
        const CString question = StorageText(IDS_OBJECT_GLOBAL_STORAGE_QUESTION, false, matterId, G);
        theApp.WriteLog(question);
        if (TellUser(question, MB_YESNO) == IDYES && WriteStorage(matterId, G, false))
            return TRUE;
        return RefuseStorage(matterId);
    }
    if (top > 0) {
        if (isS && isPublic)
            return TRUE;
        if (needsStatic)
            return ask ? AskStatic(matterId) : ReportTeamLead(matterId, S);
        return RefuseStorage(matterId);
    }
    return RefuseStorage(matterId);
}
