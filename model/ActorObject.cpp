#include "model/ActorObject.h"

#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "model/DirectoryNodes.h"
#include "model/ModelItem.h"
#include "model/ModelRows.h"
#include "resource.h"

#include <algorithm>
#include <memory>
#include <vector>

CActorObject::~CActorObject()
{
    DeleteAllObjects(&m_subActorList);
    DeleteAllObjects(&m_dutyList);
}

CActorSet* CActorObject::OpenActorSet(long nActorID)
{
    auto pSet = std::make_unique<CActorSet>(theModelDatabase.m_pDatabase);
    pSet->m_strFilter = "Actor_ID = " + KeyText(nActorID);
    pSet->Open();
    return pSet.release();
}

int CActorObject::LoadFromRecord(CActorSet* pSet)
{
    std::unique_ptr<CActorSet> set(pSet);
    if (!set || !set->IsOpen() || set->IsEOF())
        return 0;
    m_nActorID = set->m_Actor_ID;
    m_strDescription = set->m_Description;
    if (!ReadDirectoryNodeLabels(DIRECTORY_CONTAINER_ACTOR, m_nActorID, m_strName, m_strShowName)) {
        // An actor the directory does not hold keeps the names of its row.
        m_strName = set->m_Name;
        m_strShowName = set->m_ActorShow_Name;
    }
    MakeProgrammingName(m_strName, m_strProgrammingName);
    set->Close();
    return 1;
}

void CActorObject::LoadSubActors()
{
    DeleteAllObjects(&m_subActorList);
    CDirectoryNodeView node;
    if (!DirectoryNodeServices().ReadNode(DIRECTORY_CONTAINER_ACTOR, KeyText(m_nActorID), node))
        return;
    for (const CString& childName : node.m_childNames) {
        long nChildID = DirectoryNodeId(childName);
        CDirectoryNodeView child;
        if (!DirectoryNodeServices().ReadNode(DIRECTORY_CONTAINER_ACTOR, KeyText(nChildID), child))
            continue;
        CActorLink* pLink = new CActorLink;
        pLink->m_nActorID = nChildID;
        pLink->m_strName = child.m_strLabel;
        m_subActorList.AddTail(pLink);
    }
}

void CActorObject::LoadDuties()
{
    DeleteAllObjects(&m_dutyList);
    CProcessActorSet duties(theModelDatabase.m_pDatabase);
    duties.m_strFilter = "Actor_ID = " + KeyText(m_nActorID);
    duties.Open();
    for (; !duties.IsEOF(); duties.MoveNext()) {
        auto pLink = std::make_unique<CProcessLink>();
        pLink->m_nTag = duties.m_Tag;
        pLink->m_nProcessID = duties.m_Process_ID;
        CProcessSet process(theModelDatabase.m_pDatabase);
        process.m_strFilter = "Process_ID = " + KeyText(pLink->m_nProcessID);
        process.Open();
        if (!process.IsEOF()) {
            pLink->m_strName = process.m_Name;
            m_dutyList.AddHead(pLink.release());
        } else {
            // The duty of a process that was deleted.
            duties.Delete();
        }
        process.Close();
    }
    duties.Close();
}

void CActorObject::LoadLists()
{
    LoadSubActors();
    LoadDuties();
}

int CActorObject::Load(long nActorID)
{
    return LoadObject(*this, [&] { return LoadFromRecord(OpenActorSet(nActorID)) != 0; });
}

BOOL CActorObject::InsertNewRecord()
{
    try {
        long nKey = InsertRecordAndFind<CActorSet>(theModelDatabase.m_pDatabase, "Actor_ID", &CActorSet::m_Actor_ID,
                                                   [](CActorSet& set) {
                                                       set.m_Name = " ";
                                                       set.m_Programming_Actor_Name.Empty();
                                                       set.m_Description.Empty();
                                                   });
        if (nKey < 0)
            return FALSE;
        m_nActorID = nKey;
    } catch (CDBException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

CActorObject* CActorObject::LoadOrCreate(long& id)
{
    return LoadOrCreateObject<CActorObject>(id, &CActorObject::m_nActorID, &CActorObject::m_bNew);
}

CActorObject* CActorObject::CreateNew()
{
    auto pObject = std::make_unique<CActorObject>();
    return pObject->InsertNewRecord() ? pObject.release() : nullptr;
}

CActorObject* CActorObject::NewIfNull(CActorObject* pObject)
{
    return pObject != nullptr ? pObject : new CActorObject;
}

BOOL CActorObject::Save(CActorObject* pObject)
{
    return SaveObject(pObject);
}

BOOL CActorObject::DeleteFromModel(CActorObject* pObject)
{
    return DeleteObjectFromModel(pObject);
}

BOOL CActorObject::SaveToDatabase()
{
    BOOL bRow = FALSE;
    BOOL bWritten = WriteInTransaction([this, &bRow] {
        std::unique_ptr<CActorSet> pSet(OpenActorSet(m_nActorID));
        bRow = pSet->IsOpen() && !pSet->IsEOF();
        if (bRow) {
            pSet->Edit();
            pSet->m_Name = m_strName;
            pSet->m_ActorShow_Name = m_strShowName;
            MakeProgrammingName(m_strName, m_strProgrammingName);
            pSet->m_Programming_Actor_Name = m_strProgrammingName;
            pSet->m_Description = m_strDescription;
        }
        RelabelOrAddDirectoryNode(DIRECTORY_CONTAINER_ACTOR, m_nActorID, m_strName, m_strShowName, "Actor");
        if (bRow)
            pSet->Update();
        pSet->Close();

        std::vector<long> subActors;
        for (POSITION pos = m_subActorList.GetHeadPosition(); pos != nullptr;)
            subActors.push_back(static_cast<CActorLink*>(m_subActorList.GetNext(pos))->m_nActorID);
        MergeDirectoryChildren(DIRECTORY_CONTAINER_ACTOR, m_nActorID, subActors);

        const long nActorID = m_nActorID;
        WriteLinkRows<CProcessActorSet>(
            "Actor_ID = " + KeyText(nActorID), m_dutyList, [](CModelLink*) { return TRUE; },
            [nActorID](CProcessActorSet& set, CModelLink* pLink) {
                set.m_Actor_ID = nActorID;
                set.m_Process_ID = static_cast<CProcessLink*>(pLink)->m_nProcessID;
            });
    });
    return bWritten && bRow;
}

BOOL CActorObject::DeleteRecords()
{
    const CString id = KeyText(m_nActorID);
    BOOL bDeleted = WriteInTransaction([&id] {
        DeleteRowsWhere<CActorSet>("Actor_ID = " + id, TRUE);
        DeleteRowsWhere<CActorSubActorSet>("Actor_ID = " + id + " OR SubActor_ID = " + id);
        DeleteRowsWhere<CProcessActorSet>("Actor_ID = " + id);
        DeleteRowsWhere<CActorMemberSet>("Actor_ID = " + id);
    });
    if (!bDeleted)
        return FALSE;
    DeleteAllObjects(&m_subActorList);
    DeleteAllObjects(&m_dutyList);
    return TRUE;
}

CObList* CActorObject::ListAllActors()
{
    return ListDirectoryItems(DIRECTORY_CONTAINER_ACTOR);
}

CObList* CActorObject::GetItemList()
{
    return ListAllActors();
}

CModelItemTree* CActorObject::BuildActorTree()
{
    return BuildDirectoryItemTree(DIRECTORY_CONTAINER_ACTOR);
}

BOOL CActorObject::HasSubActors()
{
    return !m_subActorList.IsEmpty();
}

BOOL CActorObject::RemoveSelectedListItem(CListBox* pListBox, CActorObject* pObject, CObList* pList)
{
    if (pObject == nullptr)
        return FALSE;
    return CModelObject::RemoveSelectedListItem(pListBox, pList, IDS_DELETE_ITEM_QUESTION, pObject->m_bModified);
}

CString CActorObject::GetHtmlBookFile()
{
    return FindHtmlPageFile(theActorPageLinks, m_strName, m_nActorID, FALSE);
}
